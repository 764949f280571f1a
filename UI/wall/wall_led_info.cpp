/*
 * Runs a dialog that adds or edits one LED text on a video wall. SetLedInfo has to be called after
 * construction: it takes a working copy of the record, sets the ranges from the wall and the
 * device, and fills the controls. Picked colours go into the copy at once, the other values when
 * OK is pressed. Conversions, LED counts and the area check are asked through signals whose slots
 * write into reference arguments, so they must be connected directly and beforehand. OK checks the
 * entries, sends the copy to the service and closes only on success.
 */
#include "wall/wall_led_info.h"

#include "common/service.h"
#include "common/std_string_conv.h"
#include "dialogs/pop_info.h"
#include "skin/txt_err_code.h"
#include "wall/wall_led_fonts.h"
#include "widgets/combo_box_ex.h"
#include "widgets/custom_btn.h"
#include "widgets/line_edit_ex.h"

#include "service_manager.h"

#include <QColorDialog>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QPainter>
#include <QSlider>
#include <QTextBlock>
#include <QVBoxLayout>

namespace {

CustomBaseComboBox* wallLedCombo(QWidget* parent, const char* name, bool fixedHeight = true)
{
    auto* box = new CustomBaseComboBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setView(new QListView(box));
    if (fixedHeight)
        box->setFixedHeight(25);
    return box;
}

CustomEdit* wallLedEdit(QWidget* parent, const char* name)
{
    auto* e = new CustomEdit(parent);
    e->setObjectName(QLatin1String(name));
    e->setFixedSize(80, 25);
    return e;
}

QLabel* wallLedLabel(QWidget* parent, const char* name, const QString& text)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return l;
}

// The code travels as the item's data, which CodeOf and SelectCode read, so the order of the items
// need not follow the codes.
void wallLedAdd(CustomBaseComboBox* box, const QString& text, int code)
{
    box->addItem(text, code);
}

} // namespace

WallLedInfo::WallLedInfo(QWidget* parent)
    : DialogEx(parent)
{
    setObjectName(QStringLiteral("WallLedInfo"));
    resize(481, 602);
    setFocusPolicy(Qt::StrongFocus);
    SetTitle(tr("LED Configuration"));
    SetResizable(false);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    auto* outer = new QVBoxLayout(this);
    outer->setSpacing(20);
    outer->setContentsMargins(0, 45, 0, 0);
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(20);
    grid->setVerticalSpacing(10);
    grid->setContentsMargins(20, 0, 20, 0);

    leLeft = wallLedEdit(this, "leLeft");
    leTop = wallLedEdit(this, "leTop");
    leWidth = wallLedEdit(this, "leWidth");
    leHeight = wallLedEdit(this, "leHeight");
    grid->addWidget(wallLedLabel(this, "label_11", tr("X Coordinate(px)")), 0, 0);
    grid->addWidget(leLeft, 0, 1);
    grid->addWidget(wallLedLabel(this, "label_13", tr("Width(px)")), 0, 3);
    grid->addWidget(leWidth, 0, 4);
    grid->addWidget(wallLedLabel(this, "label_12", tr("Y Coordinate(px)")), 1, 0);
    grid->addWidget(leTop, 1, 1);
    grid->addWidget(wallLedLabel(this, "label_14", tr("Height(px)")), 1, 3);
    grid->addWidget(leHeight, 1, 4);

    ledTxt = new MulitLineEdit(this);
    ledTxt->setObjectName(QStringLiteral("ledTxt"));
    ledTxt->setFixedHeight(65);
    grid->addWidget(wallLedLabel(this, "label", tr("Content")), 2, 0, Qt::AlignTop);
    grid->addWidget(ledTxt, 2, 1, 1, 4);

    cbxShowMode = wallLedCombo(this, "cbxShowMode");
    grid->addWidget(wallLedLabel(this, "label_2", tr("Font")), 3, 0);
    grid->addWidget(cbxShowMode, 3, 1, 1, 4);
    cbxFontSize = wallLedCombo(this, "cbxFontSize");
    grid->addWidget(wallLedLabel(this, "label_6", tr("Font Size")), 5, 0);
    grid->addWidget(cbxFontSize, 5, 1, 1, 4);

    frame_3 = new QFrame(this);
    frame_3->setObjectName(QStringLiteral("frameLedBackParency"));
    frame_3->setFixedHeight(30);
    auto* sizeRow = new QHBoxLayout(frame_3);
    sizeRow->setContentsMargins(0, 0, 0, 0);
    hsFontSize = new QSlider(Qt::Horizontal, frame_3);
    hsFontSize->setObjectName(QStringLiteral("WallLedSlider"));
    hsFontSize->setFixedWidth(214);
    lineEdit = new CustomEdit(frame_3);
    lineEdit->setObjectName(QStringLiteral("lineEdit"));
    lineEdit->setMaximumSize(48, 25);
    sizeRow->addWidget(hsFontSize);
    sizeRow->addWidget(lineEdit);
    // Stays hidden until OnFontSizeChanged sees the custom size, code 8.
    frame_3->hide();
    grid->addWidget(frame_3, 6, 1, 1, 4);

    cbxFontCap = wallLedCombo(this, "cbxFontCap");
    grid->addWidget(wallLedLabel(this, "label_9", tr("Font Spacing")), 7, 0);
    grid->addWidget(cbxFontCap, 7, 1, 1, 4);
    cbxLeftRight = wallLedCombo(this, "cbxLeftRight", false);
    cbxUpDown = wallLedCombo(this, "cbxUpDown");
    grid->addWidget(wallLedLabel(this, "label_10", tr("Font Alignment")), 8, 0);
    grid->addWidget(cbxLeftRight, 8, 1, 1, 2);
    grid->addWidget(cbxUpDown, 8, 3, 1, 2);

    btnFontColor = new QPushButton(this);
    btnFontColor->setObjectName(QStringLiteral("btnFontColor"));
    btnFontColor->setFixedSize(80, 25);
    btnBackColor = new QPushButton(this);
    btnBackColor->setObjectName(QStringLiteral("btnBackColor"));
    btnBackColor->setFixedSize(80, 25);
    grid->addWidget(wallLedLabel(this, "label_7", tr("Font Color")), 10, 0);
    grid->addWidget(btnFontColor, 10, 1);
    grid->addWidget(wallLedLabel(this, "label_8", tr("Background Color")), 10, 3);
    grid->addWidget(btnBackColor, 10, 4);
    cbxTransparent = wallLedCombo(this, "cbxTransparent");
    grid->addWidget(wallLedLabel(this, "label_4", tr("Transparent")), 11, 0);
    grid->addWidget(cbxTransparent, 11, 1, 1, 4);

    label_5 = wallLedLabel(this, "label_5", tr("Scrolling Speed"));
    label_5->setFixedHeight(25);
    frame_2 = new QFrame(this);
    frame_2->setObjectName(QStringLiteral("frameLedBackParency"));
    frame_2->setMinimumHeight(30);
    auto* speedRow = new QHBoxLayout(frame_2);
    speedRow->setContentsMargins(0, 0, 0, 0);
    hsMovingSpeed = new QSlider(Qt::Horizontal, frame_2);
    hsMovingSpeed->setObjectName(QStringLiteral("WallLedSlider"));
    hsMovingSpeed->setFixedWidth(214);
    label_MovingSpeed = new QLabel(frame_2);
    label_MovingSpeed->setObjectName(QStringLiteral("label_MovingSpeed"));
    label_MovingSpeed->setFixedSize(40, 20);
    speedRow->addWidget(hsMovingSpeed);
    speedRow->addWidget(label_MovingSpeed);
    grid->addWidget(label_5, 15, 0);
    grid->addWidget(frame_2, 15, 1, 1, 4);
    label_3 = wallLedLabel(this, "label_3", tr("Scrolling Mode"));
    cbxMoveMode = wallLedCombo(this, "cbxMoveMode");
    grid->addWidget(label_3, 17, 0);
    grid->addWidget(cbxMoveMode, 17, 1, 1, 4);
    outer->addLayout(grid);
    outer->addStretch();

    // Creates both buttons and sets btnOK and btnCancel, so the connections to them have to come
    // after this.
    outer->addWidget(WallDialogButtons(this, btnOK, btnCancel));

    // Lets eventFilter see the keys before the text box does.
    ledTxt->installEventFilter(this);
    connect(btnOK, &QPushButton::clicked, this, &WallLedInfo::on_btnOK_clicked);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnFontColor, &QPushButton::clicked, this, &WallLedInfo::on_btnFontColor_clicked);
    connect(btnBackColor, &QPushButton::clicked, this, &WallLedInfo::on_btnBackColor_clicked);
    connect(hsMovingSpeed, &QSlider::valueChanged, this, &WallLedInfo::setMovingSpeedValue);
    connect(hsFontSize, &QSlider::valueChanged, this, &WallLedInfo::setFontSizeValue);
    connect(lineEdit, &QLineEdit::textChanged, this, &WallLedInfo::setLineEditFontSizeValue);
    connect(lineEdit, &QLineEdit::editingFinished, this, &WallLedInfo::OnLineEditFinished);
    for (CustomEdit* e : {leLeft, leTop, leWidth, leHeight})
        connect(e, &QLineEdit::textChanged, this, &WallLedInfo::OnCoordTextChanged);
    connect(leLeft, &QLineEdit::editingFinished, this, &WallLedInfo::OnStartXEditFinished);
    connect(leTop, &QLineEdit::editingFinished, this, &WallLedInfo::OnStartYEditFinished);
    // Connected before SetLedInfo fills the boxes, so the filling runs these handlers too. They
    // read m_led and m_capability, which SetLedInfo must therefore store first.
    connect(cbxFontSize, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &WallLedInfo::OnFontSizeChanged);
    connect(cbxMoveMode, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &WallLedInfo::OnMoveModeChanged);
}

WallLedInfo::~WallLedInfo() = default;

// Makes the button bar for a dialog and hands both buttons back through ok and cancel. The bar
// belongs to the dialog, but the caller still has to put it in a layout and connect the buttons.
QFrame* WallDialogButtons(QWidget* dialog, CustomMainBtn*& ok, CustomComBtn*& cancel)
{
    auto* bottom = new QFrame(dialog);
    bottom->setObjectName(QStringLiteral("BottomFrame"));
    auto* row = new QHBoxLayout(bottom);
    row->setContentsMargins(10, 8, 10, 8);
    row->addStretch();
    ok = new CustomMainBtn(bottom);
    ok->setObjectName(QStringLiteral("btnOK"));
    ok->setText(WallLedInfo::tr("OK"));
    ok->setDefault(true);
    cancel = new CustomComBtn(bottom);
    cancel->setObjectName(QStringLiteral("btnCancel"));
    cancel->setText(WallLedInfo::tr("Cancel"));
    row->addWidget(ok);
    row->addWidget(cancel);
    return bottom;
}

// Gives an invalid colour when the choice is cancelled, which both colour buttons take as no
// change.
QColor WallLedInfo::PickColor(const QColor& initial) const
{
    QColorDialog dlg(initial);
    dlg.setWindowFlags(Qt::Drawer | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint);
    dlg.setOption(QColorDialog::DontUseNativeDialog);
    return m_modal.Run(dlg) == QDialog::Accepted ? dlg.currentColor() : QColor();
}

// Masks off anything above 24 bits and pads to six digits: 255 gives #0000ff, not #ff, which would
// not be a valid colour name.
QString WallLedInfo::ColorName(int rgb)
{
    return QStringLiteral("#%1").arg(rgb & 0xFFFFFF, 6, 16, QLatin1Char('0'));
}

void WallLedInfo::ShowSwatch(QPushButton* button, const QColor& colour)
{
    // A picture of the colour with a frame of its own: a white text colour on
    // the White skin's white dialog showed an empty box.
    QPixmap swatch(56, 13);
    swatch.fill(colour);
    QPainter painter(&swatch);
    painter.setPen(QColor(0x80, 0x80, 0x80));
    // One pixel less each way, because drawRect with a pen one pixel wide reaches a pixel past the
    // rectangle's size; the right and bottom lines would otherwise fall outside the picture.
    painter.drawRect(swatch.rect().adjusted(0, 0, -1, -1));
    // The painter has to let go of the picture before it is copied into the icon.
    painter.end();
    button->setIcon(QIcon(swatch));
    button->setIconSize(swatch.size());
}

QString WallLedInfo::ButtonStyle(const QString& color)
{
    return QStringLiteral(
               "QPushButton{background-color: %1;border: 1px solid #B2B6B9;border-radius: 2px;}")
        .arg(color);
}

// With nothing selected the code is 0, the same as a real code 0.
int WallLedInfo::CodeOf(CustomBaseComboBox* box)
{
    return box->currentIndex() < 0 ? 0 : box->currentData().toInt();
}

// A code that is not in the box gives index -1 and clears the selection, after which CodeOf reads
// 0.
void WallLedInfo::SelectCode(CustomBaseComboBox* box, int code)
{
    box->setCurrentIndex(box->findData(code));
}

// The limit is held at 1 or more, so a capability of 0 cannot give a maximum below the minimum.
void WallLedInfo::SetContentLimit(int chars)
{
    const int limit = qMax(1, chars);
    ledTxt->SetLengthRange(limit, 1);
    ledTxt->setToolTip(tr("At least 1 character. Up to %1 characters and %2 lines.")
                           .arg(limit)
                           .arg(m_capability.nMaxLedLine));
}

// Fills the dialog for one LED, where an lLedId of -1 means a new one. The wall's size is read
// through the pointers once and not followed afterwards; a null pointer counts as 0.
void WallLedInfo::SetLedInfo(WALL_ID wallId, const CVideoWallLEDBean& led,
                             const CADUCapability& capability, int* wallWidth, int* wallHeight)
{
    m_wallId = wallId;
    // The copy and the capability are stored before any box is filled, because filling sets off
    // handlers that read them.
    m_led = led;
    m_capability = capability;
    m_wallWidth = wallWidth ? *wallWidth : 0;
    m_wallHeight = wallHeight ? *wallHeight : 0;
    const bool ext = HasLedExtension();

    // The left and top edges may go only so far that kMinSide pixels of wall remain beyond them.
    leLeft->SetNumberRange(quint64(qMax(0, m_wallWidth - kMinSide)), 0);
    leTop->SetNumberRange(quint64(qMax(0, m_wallHeight - kMinSide)), 0);
    leWidth->SetNumberRange(quint64(qMax(kMinSide, m_wallWidth)), kMinSide);
    leHeight->SetNumberRange(quint64(qMax(kMinSide, m_wallHeight)), kMinSide);

    // A third of the device's limit is taken as characters, so 300 allows 100. The text is stored
    // as UTF-8, where a Chinese character commonly takes three bytes.
    SetContentLimit(
        (ext && led.font.nMoveMode == 0 ? capability.nMaxStaticLedText : capability.nMaxLedText)
        / 3);
    // Past this limit Qt removes blocks from the start of the document, so one Enter too many
    // would delete the first line; eventFilter stops that key.
    ledTxt->document()->setMaximumBlockCount(capability.nMaxLedLine);

    CDeviceVerInfo version;
    svc()->GetDevVersion(version);
    cbxShowMode->clear();
    // The fonts the system has for the codes the device knows.
    for (const WallLedFont& f :
         WallLedFonts(version.edition != 0, led.lLedId != -1 ? led.font.nFontFamily : -1))
        wallLedAdd(cbxShowMode, f.family, f.code);
    // A new LED keeps the first font in the list, which Qt selects when an item is added to an
    // empty box.
    if (led.lLedId != -1)
        SelectCode(cbxShowMode, led.font.nFontFamily);

    cbxFontSize->clear();
    // With the extension nFontSize holds either 7 for Auto or the size itself, so a value other
    // than 7 selects Custom and OnFontSizeChanged shows the number. Without it the value is a code
    // from 0 to 7, where code 2 reads 3x.
    if (ext) {
        wallLedAdd(cbxFontSize, tr("Auto"), 7);
        wallLedAdd(cbxFontSize, tr("Custom"), 8);
        cbxFontSize->setCurrentIndex(led.font.nFontSize == 7 ? 0 : 1);
    } else {
        for (int i = 0; i < 7; ++i)
            wallLedAdd(cbxFontSize, QStringLiteral("%1x").arg(i + 1), i);
        wallLedAdd(cbxFontSize, tr("Auto"), 7);
        SelectCode(cbxFontSize, led.font.nFontSize);
    }

    cbxFontCap->clear();
    if (ext) {
        wallLedAdd(cbxFontCap, tr("Auto"), 10);
        // The codes do not rise with the spacing: 1x is code 0, 2x is code 5 and 3x is code 1. The
        // box's index must not be stored in place of the code.
        const int codes[] = {0, 5, 1, 6, 2, 7, 3, 8, 4, 9};
        for (int i = 0; i < 10; ++i)
            wallLedAdd(cbxFontCap, QStringLiteral("%1x").arg(i + 1), codes[i]);
    } else {
        for (int i = 0; i < 5; ++i)
            wallLedAdd(cbxFontCap, QStringLiteral("%1x").arg(i + 1), i);
    }
    SelectCode(cbxFontCap, led.font.nLetterSpacing);

    cbxLeftRight->clear();
    wallLedAdd(cbxLeftRight, tr("Align Left"), 0);
    wallLedAdd(cbxLeftRight, tr("Align Center"), 1);
    wallLedAdd(cbxLeftRight, tr("Align Right"), 2);
    SelectCode(cbxLeftRight, led.font.nAlignH);
    cbxUpDown->clear();
    wallLedAdd(cbxUpDown, tr("Align Top"), 0);
    wallLedAdd(cbxUpDown, tr("Align Center"), 1);
    wallLedAdd(cbxUpDown, tr("Align Bottom"), 2);
    SelectCode(cbxUpDown, led.font.nAlignV);

    // The codes do not follow the order shown: left to right is 2 and right to left is 1.
    cbxMoveMode->clear();
    wallLedAdd(cbxMoveMode, tr("Static"), 0);
    wallLedAdd(cbxMoveMode, tr("From Left to Right"), 2);
    wallLedAdd(cbxMoveMode, tr("From Right to Left"), 1);
    wallLedAdd(cbxMoveMode, tr("From Top to Bottom"), 4);
    wallLedAdd(cbxMoveMode, tr("From Bottom to Top"), 3);
    SelectCode(cbxMoveMode, led.font.nMoveMode);

    cbxTransparent->clear();
    // The box asks about transparency but its code goes into bBackground, so Yes is 0 and No is 1.
    wallLedAdd(cbxTransparent, tr("Yes"), 0);
    wallLedAdd(cbxTransparent, tr("No"), 1);
    SelectCode(cbxTransparent, led.bBackground);

    hsMovingSpeed->setRange(1, 10);
    hsMovingSpeed->setPageStep(1);
    hsMovingSpeed->setValue(led.font.nMoveSpeed);
    // Called directly because the slider emits nothing when its value does not change, which would
    // leave the label empty. Reading the value back from the slider shows it within 1 to 10.
    setMovingSpeedValue(hsMovingSpeed->value());

    // The record separates lines with carriage returns and the text box with line feeds; OK turns
    // them back.
    ledTxt->setPlainText(QString::fromUtf8(led.strText.c_str()).replace(QChar(13), QChar(10)));

    btnFontColor->setStyleSheet(ButtonStyle(ColorName(led.font.nFontColor)));
    btnBackColor->setStyleSheet(ButtonStyle(ColorName(led.nBgColor)));
    ShowSwatch(btnFontColor, QColor(ColorName(led.font.nFontColor)));
    ShowSwatch(btnBackColor, QColor(ColorName(led.nBgColor)));

    QRect pixel(0, 0, -1, -1);
    // The connected slot fills pixel before emit returns.
    emit convert_pos_2_pixel(led.rcArea, pixel);
    leLeft->setText(QString::number(pixel.left()));
    leTop->setText(QString::number(pixel.top()));
    // The right edge lies one past the last pixel here, so the width is the plain difference: 100
    // to 740 gives 640, while QRect::width() would give 641. OnCoordTextChanged and OK build their
    // rectangles the same way.
    leWidth->setText(QString::number(pixel.right() - pixel.left()));
    leHeight->setText(QString::number(pixel.bottom() - pixel.top()));

    const bool scrolling = capability.nMaxScrollLed > 0;
    // A device with the extension but no scrolling LEDs hides the speed and mode rows. The hidden
    // mode box still supplies the mode on OK.
    if (scrolling || ext) {
        for (QWidget* w : {static_cast<QWidget*>(label_5), static_cast<QWidget*>(frame_2),
                           static_cast<QWidget*>(label_3), static_cast<QWidget*>(cbxMoveMode)})
            w->setVisible(scrolling);
    }
}

// Sets the text limit that goes with the mode. An index of -1, as when the box is cleared, has no
// data and counts as mode 0.
void WallLedInfo::OnMoveModeChanged(int index)
{
    const int mode = cbxMoveMode->itemData(index).toInt();
    if (HasLedExtension() && mode == 0) {
        SetContentLimit(m_capability.nMaxStaticLedText / 3);
        return;
    }
    const int limit = qMax(1, m_capability.nMaxLedText / 3);
    SetContentLimit(limit);
    // The limit for scrolling text can be lower than the one before, so text already entered is
    // cut: with a limit of 100, a text of 140 characters loses its last 40.
    const QString text = ledTxt->toPlainText();
    if (text.size() > limit)
        ledTxt->setPlainText(text.left(limit));
}

bool WallLedInfo::eventFilter(QObject* watched, QEvent* event)
{
    // Each Enter adds a block. Once there are nMaxLedLine of them the key is swallowed here, while
    // all other keys reach the text box as usual.
    if (watched == ledTxt && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter)
            && ledTxt->document()->blockCount() >= m_capability.nMaxLedLine)
            return true;
    }
    return DialogEx::eventFilter(watched, event);
}

void WallLedInfo::OnFontSizeChanged(int index)
{
    // Code 8 is offered only with the extension, so without it the custom size row stays hidden.
    if (cbxFontSize->itemData(index).toInt() != 8) {
        frame_3->hide();
        return;
    }
    frame_3->show();
    hsFontSize->setRange(kMinCustomSize, kMaxCustomSize);
    hsFontSize->setPageStep(1);
    lineEdit->SetNumberRange(kMaxCustomSize, kMinCustomSize);
    lineEdit->setToolTip(tr("Please enter an even number in the range of %1-%2")
                             .arg(kMinCustomSize)
                             .arg(kMaxCustomSize));
    // Starts from the record's size each time, so going to Auto and back drops a size set in
    // between. A stored value outside the range, which may be a code and not a size, is moved to
    // the nearest bound.
    const int size = qBound(kMinCustomSize, m_led.font.nFontSize, kMaxCustomSize);
    hsFontSize->setValue(size);
    // Needed when the slider already stood at this value and so emitted nothing to fill the field.
    lineEdit->setText(QString::number(size));
}

void WallLedInfo::setFontSizeValue(int value)
{
    // The slider and the field update each other, and m_lastCustomSize ends the round: it is set
    // before the other side changes, whose handler then finds nothing new.
    if (value == m_lastCustomSize)
        return;
    m_lastCustomSize = value;
    lineEdit->setText(QString::number(value));
}

// Moves the slider while a size is being typed. An empty field counts as the minimum and a number
// above the maximum as the maximum, but one below the minimum is ignored, since it may be only
// half typed.
void WallLedInfo::setLineEditFontSizeValue()
{
    const QString text = lineEdit->text();
    int v = text.isEmpty() ? kMinCustomSize : text.toInt();
    v = qMin(v, kMaxCustomSize);
    if (v != m_lastCustomSize && v >= kMinCustomSize) {
        m_lastCustomSize = v;
        hsFontSize->setValue(v);
    }
}

void WallLedInfo::OnLineEditFinished()
{
    int v = lineEdit->text().toInt();
    // An odd size goes down to the even one below, 41 to 40, before the bounds apply. Setting the
    // text then moves the slider as well.
    v -= v % 2;
    v = qBound(kMinCustomSize, v, kMaxCustomSize);
    lineEdit->setText(QString::number(v));
}

void WallLedInfo::OnCoordTextChanged()
{
    // While one of the four fields is empty the signal carries an empty rectangle, so a listener
    // must expect one.
    QRect area(0, 0, 0, 0);
    if (!leLeft->text().isEmpty() && !leTop->text().isEmpty() && !leWidth->text().isEmpty()
        && !leHeight->text().isEmpty()) {
        const int x = leLeft->text().toInt();
        const int y = leTop->text().toInt();
        area = QRect(QPoint(x, y),
                     QPoint(x + leWidth->text().toInt(), y + leHeight->text().toInt()));
    }
    emit sig_AreaChanged(area);
}

// Limits the width to what the wall has left: with a wall 1920 wide and a left edge at 1280 it is
// 640. Near the edge, or past it, the limit stays at kMinSide to keep the range valid, so OK still
// has to check the sum.
void WallLedInfo::OnStartXEditFinished()
{
    const int d = m_wallWidth - leLeft->text().toInt();
    leWidth->SetNumberRange(quint64(d > 0 ? qMax(d, kMinSide) : kMinSide), kMinSide);
}

void WallLedInfo::OnStartYEditFinished()
{
    // The same for the height, from the top edge down.
    const int d = m_wallHeight - leTop->text().toInt();
    leHeight->SetNumberRange(quint64(d > 0 ? qMax(d, kMinSide) : kMinSide), kMinSide);
}

void WallLedInfo::on_btnFontColor_clicked()
{
    const QColor c = PickColor(QColor(QRgb(m_led.font.nFontColor)));
    if (!c.isValid())
        return;
    // Packed as ColorName reads it, red highest: red 255, green 153 and blue 51 give 16750899, or
    // #ff9933. Only the working copy changes, and it is not sent before OK.
    m_led.font.nFontColor = c.red() * 65536 + c.green() * 256 + c.blue();
    btnFontColor->setStyleSheet(
        ButtonStyle(QStringLiteral("rgb(%1,%2,%3)").arg(c.red()).arg(c.green()).arg(c.blue())));
    ShowSwatch(btnFontColor, c);
}

void WallLedInfo::on_btnBackColor_clicked()
{
    const QColor c = PickColor(QColor(QRgb(m_led.nBgColor)));
    if (!c.isValid())
        return;
    // Packed like the font colour and also kept in the working copy until OK.
    m_led.nBgColor = c.red() * 65536 + c.green() * 256 + c.blue();
    btnBackColor->setStyleSheet(
        ButtonStyle(QStringLiteral("rgb(%1,%2,%3)").arg(c.red()).arg(c.green()).arg(c.blue())));
    ShowSwatch(btnBackColor, c);
}

void WallLedInfo::setMovingSpeedValue(int value)
{
    label_MovingSpeed->setText(QStringLiteral("%1x").arg(value));
}

// Shows the reason and leaves the dialog open. It returns nothing, which lets a check end its
// function with "return Refuse(...)".
void WallLedInfo::Refuse(const QString& text)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(0, text));
}

// Checks the entries from the cheapest to those that ask others, then fills the record and sends
// it. Each refusal leaves the dialog open for another try.
void WallLedInfo::on_btnOK_clicked()
{
    if (leLeft->text().isEmpty() || leTop->text().isEmpty() || leWidth->text().isEmpty()
        || leHeight->text().isEmpty())
        return Refuse(tr("Please complete the settings."));
    if (ledTxt->toPlainText().isEmpty())
        return Refuse(tr("The content cannot be empty."));

    const int mode = CodeOf(cbxMoveMode);
    qint32 scrolling = 0;
    qint32 fixed = 0;
    // A slot writes both counts through the references; without an answer they stay 0 and the
    // limits below are compared with that.
    emit sign_getDLEDCount(scrolling, fixed);
    const bool ext = HasLedExtension();
    // Without the extension one scrolling LED is allowed and the static ones may use the whole
    // nMaxLed. With it the two kinds share the total: 8 LEDs of which 3 may scroll leave 5 static.
    const int scrollLimit = ext ? m_capability.nMaxScrollLed : 1;
    const int staticLimit = ext ? m_capability.nMaxLed - m_capability.nMaxScrollLed
                                : m_capability.nMaxLed;
    const bool exists = m_led.lLedId != -1;
    // An LED already of the kind it keeps is counted among the LEDs already.
    if (mode != 0 && scrolling >= scrollLimit && !(exists && m_led.font.nMoveMode != 0))
        return Refuse(tr("No more Scrolling LEDs allowed."));
    // An existing LED that was scrolling needs a free static place, just as a new one does.
    if (mode == 0 && fixed >= staticLimit && !(exists && m_led.font.nMoveMode == 0))
        return Refuse(tr("No more static LEDs allowed."));

    const int x = leLeft->text().toInt();
    const int y = leTop->text().toInt();
    const int w = leWidth->text().toInt();
    const int h = leHeight->text().toInt();
    // Reaching the wall's edge exactly is allowed: 1280 and 640 fit a width of 1920, 1280 and 642
    // do not.
    if (x + w > m_wallWidth || y + h > m_wallHeight)
        return Refuse(tr("Width/height exceeds the range."));

    // Undoes the line ending change made by SetLedInfo.
    m_led.strText = ToStdString(ledTxt->toPlainText().replace(QChar(10), QChar(13)));
    if (ext)
        m_led.font.nFontSize = CodeOf(cbxFontSize) == 7 ? 7 : hsFontSize->value() / 2 * 2;
    else
        m_led.font.nFontSize = CodeOf(cbxFontSize);
    m_led.font.nFontFamily = CodeOf(cbxShowMode);
    m_led.font.nMoveMode = mode;
    m_led.font.nLetterSpacing = CodeOf(cbxFontCap);
    m_led.font.nAlignH = CodeOf(cbxLeftRight);
    m_led.font.nAlignV = CodeOf(cbxUpDown);
    m_led.bBackground = CodeOf(cbxTransparent);
    m_led.font.nMoveSpeed = hsMovingSpeed->value();
    m_led.nReserved = 0;

    // The corner is one past the last pixel, matching how SetLedInfo worked out the width and
    // height.
    emit convert_pixel_2_pos(QRect(QPoint(x, y), QPoint(x + w, y + h)), m_led.rcArea);
    bool ok = false;
    // The answer starts as false, so an area no slot approves is not sent. No message is shown
    // from here in that case.
    emit sign_CheckLedArea(m_led.lLedId, m_led.rcArea, ok);
    if (!ok)
        return;
    // Emitted only now because the text, the font and the area all have to be in m_led first, and
    // before the record is sent.
    emit sign_CalcAutoSize(m_led);

    // An LED that already has an id is edited in place, otherwise a new one is added. A result
    // other than 0 is shown as text and the dialog stays open with the entries.
    const int rc = exists ? svc()->VideoWallEditLED(m_wallId, m_led)
                          : svc()->VideoWallAddLED(m_wallId, m_led);
    if (rc != 0)
        return Refuse(TxtErrCode::GetInstance()->GetErrText(rc));
    accept();
}

#include "moc_wall_led_info.cpp"
