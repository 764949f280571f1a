/*
 * Drags a window by the pointer's distance since the last event: Press sets the start point and
 * Move advances it.
 */
#include "widgets/title_drag.h"

#include <QMouseEvent>
#include <QWidget>

void TitleDrag::Press(const QMouseEvent* event)
{
    m_lastPos = event->globalPos();
    m_bPressed = true;
}

void TitleDrag::Move(const QMouseEvent* event, QWidget* window, bool maximized,
                     const std::function<void()>& restore)
{
    if (!(event->buttons() & Qt::LeftButton) || !m_bPressed || !window)
        return;
    const QPoint global = event->globalPos();
    if (!maximized) {
        window->move(window->pos() + global - m_lastPos);
    } else {
        // Read before restore() changes it. With the pointer at 960 in a window 1920 wide,
        // restored to 800, the offset is 400.
        const int oldWidth = window->width();
        restore();
        const int newWidth = window->width();
        const int inBar = event->pos().x();
        const int offset = oldWidth > 0 ? inBar * newWidth / oldWidth : inBar;
        window->move(global.x() - offset, global.y() - event->pos().y());
    }
    m_lastPos = global;
}
