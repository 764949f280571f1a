/*
 * Paints a tip around a label that carries the text. SetText stores the text, has Layout measure
 * it and size the label and the window, and repaints; BoxRect and PointerPolygon then derive the
 * painted shapes from the label's geometry, so the label is the one source of all measures.
 */
#include "common_tip_wdt.h"

#include "skin/style_sheet.h"

#include <QLabel>
#include <QPainter>

CommonTipWdt::CommonTipWdt(int kind, bool textShown, QWidget* parent)
    : QWidget(parent)
    , nKind(kind)
    , bTextShown(textShown)
{
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::BypassWindowManagerHint);
    setAttribute(Qt::WA_TranslucentBackground);
    pLabel = new QLabel(this);
    pLabel->setStyleSheet(StyleSheet::GetInstance()->GetStyle(StyleId::SHEET_533));
    pLabel->hide();
    hide();
}

CommonTipWdt::~CommonTipWdt()
{
    delete pLabel;
}

void CommonTipWdt::SetText(const QString& text)
{
    pLabel->setText(text);
    bTextShown = !text.isEmpty();
    Layout();
    repaint();
}

void CommonTipWdt::SetTextVisible(bool visible)
{
    bTextShown = visible;
}

// Only "\r\n" separates lines. A text 80 wide on one line gives a label of 80 x 15 at (5, 5), a
// box of 90 x 25 and a window of 95 x 30; the 5 extra pixels below the box leave room for the
// pointer. Without a shown text the former size and counts stay.
void CommonTipWdt::Layout()
{
    if (!bTextShown) {
        pLabel->hide();
        return;
    }
    pLabel->setStyleSheet(StyleSheet::GetInstance()->GetStyle(StyleId::SHEET_533));
    pLabel->show();
    const QStringList parts = pLabel->text().split(QStringLiteral("\r\n"), Qt::KeepEmptyParts,
                                                   Qt::CaseSensitive);
    nLineCount = parts.size();
    nTextWidth = 0;
    const QFontMetrics metrics(font());
    for (const QString& part : parts)
        nTextWidth = qMax(nTextWidth, metrics.horizontalAdvance(part));
    if (nKind == TIP_MULTI_LINE) {
        pLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        pLabel->setFixedSize(nTextWidth, 15 * nLineCount);
    } else {
        pLabel->setAlignment(Qt::AlignCenter);
        pLabel->setFixedSize(nTextWidth, 15);
    }
    pLabel->move(5, 5);
    setFixedSize(pLabel->width() + 15, pLabel->height() + 15);
}

void CommonTipWdt::enterEvent(QEvent*)
{
    hide();
}

QRect CommonTipWdt::BoxRect() const
{
    const QRect g = pLabel->geometry();
    return QRect(0, 0, g.width() + 10, g.height() + 10);
}

// The centred pointer follows the box's width, while the left one stays at x 15 to 25. Other kinds
// give an empty polygon, which paintEvent skips.
QPolygon CommonTipWdt::PointerPolygon() const
{
    const QRect box = BoxRect();
    const int w = box.width();
    const int h = box.height();
    QPolygon p;
    if (nKind == TIP_ARROW_CENTER)
        p << QPoint(w / 2 - 3, h) << QPoint(w / 2 + 3, h) << QPoint(w / 2, h + 5);
    else if (nKind == TIP_ARROW_LEFT)
        p << QPoint(15, h) << QPoint(25, h) << QPoint(20, h + 4);
    return p;
}

void CommonTipWdt::paintEvent(QPaintEvent* event)
{
    // Colours are looked up at each paint, so no copy of them has to be refreshed.
    StyleSheet* styles = StyleSheet::GetInstance();
    QPainter painter(this);
    painter.setPen(QPen(QColor(styles->GetStyle(StyleId::COLOR_536)), 1, Qt::SolidLine));
    painter.setBrush(QBrush(QColor(
        styles->GetStyle(nKind == TIP_MULTI_LINE ? StyleId::COLOR_535 : StyleId::COLOR_534))));
    painter.drawRoundedRect(QRectF(BoxRect()), 1.0, 1.0, Qt::AbsoluteSize);
    const QPolygon pointer = PointerPolygon();
    if (!pointer.isEmpty())
        painter.drawPolygon(pointer, Qt::OddEvenFill);
    QWidget::paintEvent(event);
}

#include "moc_common_tip_wdt.cpp"
