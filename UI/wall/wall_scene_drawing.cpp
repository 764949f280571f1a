/*
 * Turns a drag with the right button into the rectangle for a new window. Press notes the start
 * and, outside read-only mode, blocks input to the windows; Move begins the drawing once the drag
 * is long enough and CheckStartDraw agrees. Band gives the frame to show meanwhile, and Release
 * hands back the final rectangle. Finish ends a drag without a result.
 */
#include "wall/wall_scene_drawing.h"

#include "dialogs/pop_info.h"
#include "dialogs/pop_msg.h"
#include "wall/wall_geometry.h"
#include "wall/wall_scene_context.h"
#include "wall/wall_screen.h"

#include <QApplication>
#include <QCoreApplication>
#include <QWidget>

WallSceneDrawing::WallSceneDrawing(WallSceneContext& canvas)
    : m_canvas(canvas)
{}

void WallSceneDrawing::SetRightButtonHeld(bool held)
{
    m_rightHeld = held;
    for (WallScreen* w : m_canvas.Windows())
        w->SetInputBlocked(held);
    m_canvas.Widget()->setCursor(held && m_showType == 0 ? Qt::CrossCursor : Qt::ArrowCursor);
}

QRect WallSceneDrawing::Band() const
{
    if (!m_bandShown)
        return QRect();
    return QRect(m_bandStart, m_curCorner).normalized();
}

// Tests the press point against the drawable area, then, where overlap is not supported, both the
// press point and the latest point against each window.
bool WallSceneDrawing::CheckStartDraw()
{
    const CADUCapability& cap = m_canvas.Capability();
    if (cap.nWndOpenMode == 0) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(
            0, QCoreApplication::translate("WallScene", "Window opening is not supported.")));
        return false;
    }
    const WallGeometry& geo = m_canvas.Geometry();
    const QRect drawn(0, 0, geo.DrawWidth(), geo.DrawHeight());
    if (!drawn.contains(m_pressPoint))
        return false;
    if (cap.bWndOverlap)
        return true;
    for (WallScreen* w : m_canvas.Windows())
        if (w->geometry().contains(m_pressPoint) || w->geometry().contains(m_lastPoint)) {
            PopInfo::GetInstance()->ShowMsg(
                PopMsg(0, QCoreApplication::translate("WallScene",
                                                      "Overlapping windows is not supported.")));
            return false;
        }
    return true;
}

void WallSceneDrawing::Press(const QPoint& at, bool rightButton)
{
    m_pressPoint = at;
    m_bandStart = m_pressPoint;
    m_drawing = false;
    if (m_canvas.CanvasMode() != 0 && rightButton)
        SetRightButtonHeld(true);
}

void WallSceneDrawing::Move(const QPoint& at)
{
    m_lastPoint = at;
    // The check runs again on each move past the drag distance, so dragging onto a window can
    // still end the drawing.
    if ((at - m_pressPoint).manhattanLength() >= QApplication::startDragDistance()
        && (m_showType == 0 || m_showType == 1) && m_rightHeld)
        m_drawing = CheckStartDraw();
    if (m_drawing) {
        const WallGeometry& geo = m_canvas.Geometry();
        m_bandShown = true;
        // Clamped to the drawable area: at width 800, an x of 950 becomes 799.
        m_curCorner = QPoint(qBound(0, at.x(), qMax(0, geo.DrawWidth() - 1)),
                             qBound(0, at.y(), qMax(0, geo.DrawHeight() - 1)));
    }
}

bool WallSceneDrawing::Release(QRect& drawn)
{
    // Saved before m_curCorner is reset below, because the rectangle is built from it.
    m_lastPoint = m_curCorner;
    m_bandShown = false;
    m_bandStart = QPoint();
    m_curCorner = QPoint();
    if (!m_drawing)
        return false;
    drawn = QRect(
        QPoint(qMin(m_pressPoint.x(), m_lastPoint.x()), qMin(m_pressPoint.y(), m_lastPoint.y())),
        QPoint(qMax(m_pressPoint.x(), m_lastPoint.x()), qMax(m_pressPoint.y(), m_lastPoint.y())));
    m_drawing = false;
    SetRightButtonHeld(false);
    return true;
}

void WallSceneDrawing::Finish()
{
    m_drawing = false;
    SetRightButtonHeld(false);
}
