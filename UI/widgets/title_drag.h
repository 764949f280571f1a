#pragma once

// Moving a frameless window by dragging its title bar with the left button;
// a drag that starts on a maximised window first restores it and puts it
// under the pointer at the same relative place along the bar.

#include <QPoint>

#include <functional>

class QMouseEvent;
class QWidget;

class TitleDrag
{
public:
    void Press(const QMouseEvent* event);
    void Release() { m_bPressed = false; }
    // window: the window the bar moves; restore: takes it out of the
    // maximised state (back to its normal size) before it is placed.
    void Move(const QMouseEvent* event, QWidget* window, bool maximized,
              const std::function<void()>& restore);

private:
    QPoint m_lastPos;
    bool m_bPressed = false;
};
