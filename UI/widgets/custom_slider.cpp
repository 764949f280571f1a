/*
 * Turns moves, rests and releases of the mouse into signals that carry positions computed by
 * PositionAt. Each move stores the point and position and starts the single-shot wait again; when
 * it runs out, OnTimeOut sends what the last move stored.
 */
#include "custom_slider.h"

#include <QMouseEvent>

#include <cmath>

CustomSlider::CustomSlider(Qt::Orientation orientation, QWidget* parent)
    : QSlider(orientation, parent)
{
    m_hover.setSingleShot(true);
    connect(&m_hover, &ClockTimer::timeout, this, &CustomSlider::OnTimeOut);
    // Without tracking, move events come only while a button is held, and resting would go
    // unnoticed.
    setMouseTracking(true);
}

int CustomSlider::PositionAt(double x, int width)
{
    if (width <= 0)
        return 0;
    // The fraction is cut, not rounded: pixel 1 of width 3 gives 333.
    return int(std::lround(x) / double(width) * 1000);
}

void CustomSlider::mouseReleaseEvent(QMouseEvent* event)
{
    emit moveToPos(PositionAt(event->localPos().x(), width()));
    QSlider::mouseReleaseEvent(event);
}

void CustomSlider::mouseMoveEvent(QMouseEvent* event)
{
    m_hoverPosition = PositionAt(event->localPos().x(), width());
    m_hoverPoint = event->globalPos();
    m_hover.start(kHoverMs);
    emit mousemove();
    QSlider::mouseMoveEvent(event);
}

void CustomSlider::enterEvent(QEvent* event)
{
    setCursor(Qt::ArrowCursor);
    QSlider::enterEvent(event);
}

void CustomSlider::leaveEvent(QEvent* event)
{
    if (m_hover.isActive()) {
        m_hover.stop();
        emit mousemove();
    }
    QSlider::leaveEvent(event);
}

void CustomSlider::showEvent(QShowEvent* event)
{
    setCursor(Qt::ArrowCursor);
    emit setCtrlPanel();
    QSlider::showEvent(event);
}

void CustomSlider::OnTimeOut()
{
    emit sliderTimeout(m_hoverPoint, m_hoverPosition);
}

#include "moc_custom_slider.cpp"
