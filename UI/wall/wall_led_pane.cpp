/*
 * Turns an LED record into a styled label and fits its text to the pane. SetLedInfo stores the
 * font and the look, and UpdateFont derives pixel size and letter spacing, asking through
 * cal_RealPointSize for the scale and reading the pane's present width. Relayout therefore places
 * the pane before it fits the font. SetLedInfo writes the LED's colours into m_look and
 * SetEnabled(false) replaces them with grey, so the later of the two calls decides the look.
 * Mouse, resize and coordinate changes all end in UpdateStatusStrip, while the strip's buttons
 * emit requests carrying ledId.
 */
#include "wall/wall_led_pane.h"

#include "wall/wall_led_fonts.h"
#include "widgets/custom_btn.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>

#include <algorithm>

// Codes outside 0 to 6 pass through: code 3 gives 128, while 300 stays 300. A custom size comes
// through here too, so one from 0 to 6 is read as a code.
int LedFontSizeToPixel(int code)
{
    static const int kPixels[] = {48, 64, 96, 128, 192, 256, 512};
    return code >= 0 && code <= 6 ? kPixels[code] : code;
}

// The division comes last and drops the fraction: at 64 pixels code 5 gives 64 * 1 / 4 = 16 and
// code 3 gives 96. Code 10, automatic spacing, has no entry, since UpdateFont handles it before
// calling here.
int LedLetterSpacingToPixel(int code, int px)
{
    // Quarters of the font size, by code in the decoder's order.
    static const int kQuarters[] = {0, 2, 4, 6, 8, 1, 3, 5, 7, 9};
    return code >= 0 && code <= 9 ? px * kQuarters[code] / 4 : code;
}

// Every character outside these sets, '-' and '_' included, is left out and so counts as full
// width in CalcAutoLetterSpacing.
int CountHalfWidthChars(const QString& text)
{
    static const QString kPunctuation = QStringLiteral("~!@#$%^&*():;,./?><'\"\\|");
    int n = 0;
    for (const QChar c : text) {
        const ushort u = c.unicode();
        if ((u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || u == ' '
            || kPunctuation.contains(c))
            ++n;
    }
    return n;
}

int CalcAutoLetterSpacing(const QString& text, int width, int px)
{
    int result = 2048;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        const int n = line.size();
        const int h = CountHalfWidthChars(line);
        // Shares what the line leaves of the width among its n characters: for width 400, size 64
        // and three characters, two of them half width, (400 - 2 * 32 - 64) / 3 = 90. A line of
        // fewer than two characters gives 0, and as the smallest value wins, one such line, even
        // an empty one, sets the whole text's spacing to 0.
        const int g = n < 2 ? 0 : (width - h * (px / 2) - (n - h) * px) / n;
        result = qMin(result, g);
    }
    return result <= 0 ? 0 : result;
}

namespace {

CustomBtn* wallLedPaneBtn(QWidget* parent, const char* name, const QString& tip)
{
    auto* b = new CustomBtn(parent);
    b->setObjectName(QLatin1String(name));
    b->setFixedSize(16, 16);
    b->setToolTip(tip);
    return b;
}

} // namespace

WallPaneLedStatus::WallPaneLedStatus(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("WallPaneLedStatus"));
    resize(60, 20);
    setFixedHeight(20);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("frameBlackBG"));
    frame->setFixedHeight(20);
    grid->addWidget(frame, 0, 0);
    auto* row = new QHBoxLayout(frame);
    row->setSpacing(2);
    row->setContentsMargins(0, 0, 0, 0);
    labelArea = new QLabel(frame);
    labelArea->setObjectName(QStringLiteral("labelWndNo"));
    labelArea->setAlignment(Qt::AlignCenter);
    // The tip stays empty until SetEnabled calls UpdateEnableTip. The button's checked state means
    // the LED is disabled.
    btnDisable = wallLedPaneBtn(frame, "DisableIcon", QString());
    btnDisable->setCheckable(true);
    btnEdit = wallLedPaneBtn(frame, "MiniEditIcon", tr("Edit"));
    btnClose = wallLedPaneBtn(frame, "MiniCloseBtn", tr("Close"));
    row->addWidget(labelArea);
    row->addWidget(btnDisable);
    row->addWidget(btnEdit);
    row->addWidget(btnClose);
}

// The tip names what a click will do, not the present state.
void WallPaneLedStatus::UpdateEnableTip(bool enabled)
{
    btnDisable->setToolTip(enabled ? tr("Disable") : tr("Enable"));
}

WallLedPane::WallLedPane(const WallGeometry* geometry, QWidget* scene)
    : WallPaneBase(geometry, scene)
{
    Build();
}

WallLedPane::WallLedPane(int* wallWidth, int* wallHeight, QWidget* scene)
    : WallPaneBase(wallWidth, wallHeight, scene)
{
    Build();
}

void WallLedPane::Build()
{
    setObjectName(QStringLiteral("WallLedPane"));
    // On a pane not yet shown this only leaves a resize event pending, so resizeEvent, which uses
    // m_status, does not run before Build has created the strip.
    resize(400, 144);
    setAutoFillBackground(true);
    setMouseTracking(true);
    auto* row = new QHBoxLayout(this);
    row->setSpacing(0);
    row->setContentsMargins(0, 0, 0, 0);
    m_label = new QLabel(this);
    m_label->setObjectName(QStringLiteral("label"));
    m_label->setMouseTracking(true);
    // The label passes the mouse on, so the base can move and resize the LED.
    m_label->setAttribute(Qt::WA_TransparentForMouseEvents);
    row->addWidget(m_label);
    // The strip stays out of the layout, so it floats over the label; UpdateStatusStrip sizes and
    // places it.
    m_status = new WallPaneLedStatus(this);
    m_status->hide();
    connect(m_status->btnClose, &QPushButton::clicked, this, &WallLedPane::OnClose);
    connect(m_status->btnDisable, &QPushButton::clicked, this, &WallLedPane::OnDisable);
    connect(m_status->btnEdit, &QPushButton::clicked, this, &WallLedPane::OnEdit);
    connect(this, &WallPaneBase::pane_moved, this, &WallLedPane::OnLedMoved);
}

void WallLedPane::SetLedInfo(CVideoWallLEDBean led)
{
    m_font = led.font;
    // Carriage returns become line feeds because the fitting code splits the text at line feeds
    // alone.
    m_label->setText(QString::fromUtf8(led.strText.c_str()).replace(QChar(13), QChar(10)));
    const int bg = led.nBgColor & 0xFFFFFF;
    m_look =
        QStringLiteral(
            "QLabel{color: %1;background-color: rgba(%2, %3, %4, %5);border: 1px Dashed #6a6a6a}")
            .arg(QStringLiteral("#%1").arg(led.font.nFontColor & 0xFFFFFF, 6, 16, QLatin1Char('0')))
            .arg((bg >> 16) & 0xFF)
            .arg((bg >> 8) & 0xFF)
            .arg(bg & 0xFF)
            .arg(led.bBackground == 1 ? 255 : 0);
    UpdateFont();
}

void WallLedPane::UpdatePalette(const CVideoWallLEDBean& led)
{
    QPalette pal = palette();
    pal.setBrush(QPalette::Window, QColor(255, 255, 255, led.bBackground == 1 ? 255 : 0));
    setPalette(pal);
}

void WallLedPane::SetAlignment(const CVideoWallLEDBean& led)
{
    // An unknown code adds no flag for its axis.
    Qt::Alignment align;
    switch (led.font.nAlignH) {
    case 0: align |= Qt::AlignLeft; break;
    case 1: align |= Qt::AlignHCenter; break;
    case 2: align |= Qt::AlignRight; break;
    default: break;
    }
    switch (led.font.nAlignV) {
    case 0: align |= Qt::AlignTop; break;
    case 1: align |= Qt::AlignVCenter; break;
    case 2: align |= Qt::AlignBottom; break;
    default: break;
    }
    m_label->setAlignment(align);
}

// Enabling changes only the tip, the flag and the button. The grey look and palette set by
// disabling stay until SetLedInfo and UpdatePalette are called again.
void WallLedPane::SetEnabled(bool enabled)
{
    m_status->UpdateEnableTip(enabled);
    m_enabled = enabled;
    // setChecked emits no clicked signal, so showing the state here does not send a request
    // through OnDisable.
    m_status->btnDisable->setChecked(!enabled);
    if (enabled)
        return;
    QPalette pal = palette();
    pal.setBrush(QPalette::Window, QColor(255, 255, 255, 51));
    setPalette(pal);
    m_look = QStringLiteral("QLabel{color:#6a6a6a;background-color: rgba(0, 0, 0, 80); border: 2px "
                            "Dashed #6a6a6a}");
    UpdateFont();
}

void WallLedPane::UpdateFont()
{
    QFont font;
    const QString family = WallLedFamily(m_font.nFontFamily);
    if (!family.isEmpty())
        font.setFamily(family);
    const int size = m_font.nFontSize == 7 ? m_font.nCustomFontSize : m_font.nFontSize;
    const int px = LedFontSizeToPixel(size);
    double out = 0.0;
    // The receiver must fill out during the emit, through a direct connection. With none connected
    // out stays 0, and the label keeps its default size.
    emit cal_RealPointSize(px, out);
    // A wall drawn very small scales the text below one pixel, which no font
    // has: the label keeps the default size then.
    int textPx = int(out);
    if (textPx > 0)
        font.setPixelSize(textPx);
    double spacing = 0.0;
    if (m_font.nLetterSpacing == 10) {
        const QRect r = geometry();
        // Width and size are both in canvas pixels here, so the result needs no scaling. The coded
        // spacing below is in output pixels and is scaled through the signal.
        spacing = CalcAutoLetterSpacing(m_label->text(), r.right() - r.left() + 1, int(out));
    } else {
        emit cal_RealPointSize(LedLetterSpacingToPixel(m_font.nLetterSpacing, px), spacing);
    }
    font.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
    // The label fills the pane, whose width is already the new one while the
    // label's follows only at the next layout.
    const int room = contentsRect().width() - 6; // the dashed border and a margin
    // Auto size fits the lines into the pane's width as well: the size found
    // from its height alone cut a long line's first and last letters. A pane
    // not placed yet has no width to fit into.
    if (m_font.nFontSize == 7 && textPx > 0 && room > 0) {
        const QStringList lines = m_label->text().split(QLatin1Char('\n'));
        // Auto spacing spreads the letters over what the fitted size leaves;
        // kept from the first size, it pushed the text down to a pixel.
        const bool spread = m_font.nLetterSpacing == 10;
        if (spread)
            font.setLetterSpacing(QFont::AbsoluteSpacing, 0);
        // Steps down a pixel at a time until the widest line fits, ending at 1 even if it still
        // does not. A fixed letter spacing is part of the measured width.
        for (; textPx > 1; --textPx) {
            font.setPixelSize(textPx);
            const QFontMetrics metrics(font);
            int widest = 0;
            for (const QString& line : lines)
                widest = std::max(widest, metrics.horizontalAdvance(line));
            if (widest <= room)
                break;
        }
        if (spread) {
            const QFontMetrics metrics(font);
            // Each line may only lower the spacing: with 394 pixels of room, a line of 4
            // characters measuring 300 allows 94 / 4 = 23.5.
            for (const QString& line : lines)
                if (line.size() > 1)
                    spacing = std::min(spacing, double(room - metrics.horizontalAdvance(line))
                                                    / line.size());
            font.setLetterSpacing(QFont::AbsoluteSpacing, std::max(0.0, spacing));
        }
    }
    m_label->setFont(font);
    // The size is repeated in the style sheet because a font size from a style sheet takes
    // precedence over setFont.
    m_label->setStyleSheet(
        textPx > 0 ? m_look + QStringLiteral("QLabel{font-size: %1px;}").arg(textPx) : m_look);
}

void WallLedPane::Relayout()
{
    ApplyPos();
    UpdateFont();
}

void WallLedPane::UpdateStatusStrip()
{
    if (m_showCoord) {
        QRect r(QPoint(0, 0), QPoint(-1, -1));
        emit convert_pos_2_pixel(PosRect(), r);
        m_status->labelArea->setText(QStringLiteral("(X1:%1,Y1:%2),(X2:%3,Y2:%4)")
                                         .arg(r.left())
                                         .arg(r.top())
                                         .arg(r.right())
                                         .arg(r.bottom()));
        m_status->labelArea->show();
        m_status->btnClose->hide();
        m_status->btnEdit->hide();
        m_status->btnDisable->hide();
        m_status->show();
    } else {
        m_status->labelArea->hide();
        m_status->btnClose->show();
        m_status->btnEdit->show();
        m_status->btnDisable->show();
        // Without coordinates the strip follows the mouse; with them it stays visible wherever the
        // mouse is.
        m_status->setVisible(m_mouseOver);
    }
    // Showing and hiding parts changes the size hint, so the strip is resized before its width is
    // used to align it right. In a pane narrower than the strip x turns negative and the left end
    // is cut off, leaving the close button in view.
    m_status->resize(m_status->sizeHint());
    m_status->move(width() - m_status->width(), 0);
    m_status->raise();
}

void WallLedPane::OnLedMoved(QRect& wallRect)
{
    emit led_moved(ledId, wallRect);
}

void WallLedPane::OnClose()
{
    emit led_closed(ledId);
}

void WallLedPane::OnEdit()
{
    emit led_edited(ledId);
}

void WallLedPane::OnDisable()
{
    // The click has already toggled the button when this runs: clicking on an enabled LED leaves
    // it checked, so the request carries false.
    emit led_enabled(ledId, !m_status->btnDisable->isChecked());
}

void WallLedPane::OnShowCoord(bool show)
{
    m_showCoord = show;
    UpdateStatusStrip();
}

void WallLedPane::enterEvent(QEvent* event)
{
    m_mouseOver = true;
    UpdateStatusStrip();
    QWidget::enterEvent(event);
}

void WallLedPane::leaveEvent(QEvent* event)
{
    m_mouseOver = false;
    UpdateStatusStrip();
    QWidget::leaveEvent(event);
}

void WallLedPane::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    UpdateStatusStrip();
}

#include "moc_wall_led_pane.cpp"
