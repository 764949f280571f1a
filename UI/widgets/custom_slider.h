#pragma once

// The thin progress slider over the bottom of a pane that plays recordings.
// Its value is the play position in per mille of the span shown. A click
// asks for the position under the mouse; resting the mouse on it for a
// moment asks for a preview picture of that position, and moving on takes
// the preview away.

#include "common/clock_timer.h"

#include <QPoint>
#include <QSlider>

class CustomSlider : public QSlider
{
    Q_OBJECT

public:
    static constexpr int kHoverMs = 750;

    CustomSlider(Qt::Orientation orientation, QWidget* parent = nullptr);

    // Per mille of the width for a local x (rounded to a pixel); 0 for a
    // slider without width.
    static int PositionAt(double x, int width);

    QPoint HoverPoint() const { return m_hoverPoint; }
    int HoverPosition() const { return m_hoverPosition; }
    bool HoverPending() const { return m_hover.isActive(); }

signals:
    void moveToPos(int position);
    void sliderTimeout(QPoint globalPoint, int position);
    void mousemove();
    void setCtrlPanel();

public slots:
    void OnTimeOut();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    ClockTimer m_hover;
    QPoint m_hoverPoint;
    int m_hoverPosition = 0;
};
