/*
 * Shows a slider's value in a floating tip while the slider is held. A press shows and places the
 * tip, a value change moves it as long as it is visible, and a release hides it.
 */
#include "slider_display.h"

#include "common_tip_wdt.h"

#include <QMouseEvent>
#include <QWheelEvent>

SliderDisplay::SliderDisplay(QWidget* parent, bool showTip)
    : QSlider(parent)
    , pTip(new CommonTipWdt(TIP_ARROW_CENTER, false, nullptr))
    , bShowTip(showTip)
{
    pTip->SetTextVisible(true);
    connect(this, &QSlider::valueChanged, this, &SliderDisplay::slotValueChanged);
}

SliderDisplay::~SliderDisplay()
{
    delete pTip;
}

// With width 200, range 0 to 100, value 50 and a text 14 wide, offset is 100 and x is origin.x() +
// 100 - 17, so the text plus 20 pixels is centred on that point.
QPoint SliderDisplay::TipPosition(const QPoint& origin, int width, int value, int minimum,
                                  int maximum, int textWidth)
{
    // In 64 bits: the span of a full int range does not fit in an int. An
    // empty range has its one value at the left end, where the handle sits.
    const qint64 span = qint64(maximum) - minimum;
    qint64 offset = 0;
    if (span > 0)
        offset = qint64(width) * (qint64(value) - minimum) / span;
    const int x = int(origin.x() + offset - (textWidth + 20) / 2);
    return QPoint(x, origin.y() - 40);
}

void SliderDisplay::PlaceTip()
{
    const QString text = QStringLiteral("%1").arg(value());
    pTip->SetText(text);
    const QPoint origin = mapToGlobal(QPoint(0, 0));
    pTip->move(TipPosition(origin, width(), value(), minimum(), maximum(),
                           fontMetrics().horizontalAdvance(text)));
}

void SliderDisplay::mousePressEvent(QMouseEvent* event)
{
    if (bShowTip) {
        // The tip is up before the base class handles the press, so a value change made by that
        // press already passes the isVisible() test in slotValueChanged.
        pTip->show();
        PlaceTip();
    }
    QSlider::mousePressEvent(event);
}

void SliderDisplay::mouseReleaseEvent(QMouseEvent* event)
{
    if (bShowTip)
        pTip->hide();
    QSlider::mouseReleaseEvent(event);
}

void SliderDisplay::slotValueChanged()
{
    if (bShowTip && pTip->isVisible())
        PlaceTip();
}

ImageSlider::ImageSlider(QWidget* parent, bool showTip)
    : SliderDisplay(parent, showTip)
{}

void ImageSlider::wheelEvent(QWheelEvent* event)
{
    event->accept();
}

#include "moc_slider_display.cpp"
