#pragma once

// The right mouse button's rubber band on a wall canvas: held down (in live
// operation and offline editing) it blocks the windows' own mouse handling,
// and dragged far enough over the drawn wall it draws an area, for a new
// window on the windows page or a new LED on the LED page. The canvas opens
// what the area asks for; this part keeps the band and the page drawn on.

#include <QPoint>
#include <QRect>

class WallSceneContext;

class WallSceneDrawing
{
public:
    explicit WallSceneDrawing(WallSceneContext& canvas);

    // 0 the windows page, 1 the LED page.
    int ShowType() const { return m_showType; }
    void SetShowType(int type) { m_showType = type; }
    bool RightButtonHeld() const { return m_rightHeld; }
    bool IsDrawing() const { return m_drawing; }
    // Blocks or frees the windows' input; the cross cursor while held on the
    // windows page.
    void SetRightButtonHeld(bool held);
    // The band being drawn (canvas pixels); empty when none shows.
    QRect Band() const;

    void Press(const QPoint& at, bool rightButton);
    void Move(const QPoint& at);
    // The button went up: true with the area drawn (canvas pixels) when a
    // drag drew one. Finish() ends the press after the canvas opened it.
    bool Release(QRect& drawn);
    void Finish();

private:
    // May a right-button drag start drawing here? Says why not.
    bool CheckStartDraw();

    WallSceneContext& m_canvas;
    int m_showType = 0;
    bool m_rightHeld = false;
    bool m_drawing = false;
    bool m_bandShown = false;
    QPoint m_pressPoint;
    QPoint m_bandStart;
    QPoint m_curCorner;
    QPoint m_lastPoint;
};
