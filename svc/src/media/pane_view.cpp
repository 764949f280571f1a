/*
 * Keeps one view state per pane handle, changed by mouse and zoom calls and copied out for
 * drawing. The setters check their input, then go through update, which changes the state under
 * one mutex and asks for a repaint once it is released. Mouse button and move calls are first
 * offered to the smart area, and reach the state only when it does not take them. AvAreaZoom
 * stores nothing here: it turns a rectangle into fractions of the display and passes them on to
 * the PTZ side.
 */
#include "media/pane_view.h"

#include "core/core.h"
#include "media/pane_repaint.h"
#include "media/play_registry.h"
#include "media/smart_area.h"
#include "sim/ptz_motion.h"
#include "svc_beans_media.h"
#include "svc_errors.h"

#include <QSizeF>

#include <algorithm>
#include <map>
#include <mutex>

namespace svc {
namespace media {

namespace {

class PaneViews : public FamilyState
{
public:
    explicit PaneViews(Core&) {}
    std::mutex mutex;
    std::map<N_HWND, CPaneViewState> states;
};

PaneViews& views()
{
    return core().family<PaneViews>();
}

// Runs f on the handle's state under the lock, then has the pane repainted.
template<typename F> int update(N_HWND hWnd, F f)
{
    if (!hWnd)
        return SvcErr::INVALID_PARAM;
    PaneViews& v = views();
    {
        std::lock_guard<std::mutex> lock(v.mutex);
        // A handle's first use creates its default state here. A nonzero result from f is returned
        // as the error, without a repaint.
        if (const int rc = f(v.states[hWnd]))
            return rc;
    }
    // Outside the lock, because a repaint that reads the state through paneViewState takes the
    // same mutex.
    repaintPane(hWnd);
    return SvcErr::OK;
}

} // namespace

bool paneViewState(N_HWND hWnd, CPaneViewState& out)
{
    // Reset first, so that a caller who ignores a false result still holds defaults.
    out = CPaneViewState();
    Core* c = existingCore();
    if (!c || !hWnd)
        return false;
    PaneViews& v = c->family<PaneViews>();
    std::lock_guard<std::mutex> lock(v.mutex);
    const auto it = v.states.find(hWnd);
    if (it == v.states.end())
        return false;
    out = it->second;
    return true;
}

void forgetPaneView(N_HWND hWnd)
{
    Core* c = existingCore();
    if (!c)
        return;
    PaneViews& v = c->family<PaneViews>();
    std::lock_guard<std::mutex> lock(v.mutex);
    v.states.erase(hWnd);
}

bool zoomedPart(const CPaneViewState& state, const QSizeF& image, const QRectF& target,
                bool stretch, QRectF& source, QRectF& drawn)
{
    source = drawn = QRectF();
    const QRectF& shown = state.shown;
    if (shown.isNull() || shown.isEmpty() || state.whole.isEmpty() || image.isEmpty()
        || target.isEmpty())
        return false;
    // Where the picture lies in the whole unzoomed.
    QRectF laid = state.whole;
    // For example, a 200x100 image in a 400x400 whole is scaled by min(2, 4) = 2 and laid at y 100
    // to 300. With shown (0, 0, 200, 200) and an 800x800 target, visible is (0, 100, 200, 100),
    // drawn becomes (0, 400, 800, 400) and source (0, 0, 100, 50).
    if (!stretch) {
        const double scale = std::min(laid.width() / image.width(), laid.height() / image.height());
        const QSizeF size = image * scale;
        laid = QRectF(laid.center() - QPointF(size.width(), size.height()) / 2, size);
    }
    const QRectF visible = shown.intersected(laid);
    // Still zoomed, but only onto the bands beside the picture: both results stay empty and the
    // answer is true.
    if (visible.isEmpty())
        return true;
    const double sx = target.width() / shown.width();
    const double sy = target.height() / shown.height();
    drawn = QRectF(target.x() + (visible.x() - shown.x()) * sx,
                   target.y() + (visible.y() - shown.y()) * sy, visible.width() * sx,
                   visible.height() * sy);
    const double ix = image.width() / laid.width();
    const double iy = image.height() / laid.height();
    // Cut to the image, so that rounding cannot make the source reach past its edges.
    source = QRectF((visible.x() - laid.x()) * ix, (visible.y() - laid.y()) * iy,
                    visible.width() * ix, visible.height() * iy)
                 .intersected(QRectF(QPointF(0, 0), image));
    return true;
}

} // namespace media
} // namespace svc

using namespace svc::media;

int SvcPaneView::AvDigitalZoom(N_HWND hWnd, const QRectF& shown, const QRectF& whole)
{
    if (whole.isEmpty() || shown.isEmpty())
        return SvcErr::INVALID_PARAM;
    // A rounding of the caller's may leave a hair outside; more is a fault.
    if (!whole.adjusted(-1, -1, 1, 1).contains(shown))
        return SvcErr::INVALID_PARAM;
    return update(hWnd, [&](CPaneViewState& s) {
        s.whole = whole;
        // The whole picture is stored as a null rectangle, which zoomedPart reads as not zoomed.
        // Otherwise the overhang let through above is cut off: x from -0.5 to 200 becomes 0 to
        // 200.
        s.shown = shown.intersected(whole) == whole ? QRectF() : shown.intersected(whole);
        return 0;
    });
}

int SvcPaneView::AvRefreshDisplay(N_HWND hWnd, int width, int height)
{
    if (width <= 0 || height <= 0)
        return SvcErr::INVALID_PARAM;
    return update(hWnd, [&](CPaneViewState& s) {
        s.width = width;
        s.height = height;
        return 0;
    });
}

int SvcPaneView::AvAreaZoom(N_HWND hWnd, int direction, const QRect& rect, const QRect& display)
{
    if (!hWnd || display.isEmpty())
        return SvcErr::INVALID_PARAM;
    // Normalized first, since a rectangle dragged up or to the left has negative sizes.
    const QRect r = rect.normalized().intersected(display);
    if (r.width() < 1 || r.height() < 1)
        return SvcErr::INVALID_PARAM;
    const int mode = svc::ptzAreaStatus(hWnd);
    if (mode != VIDEO_AREA_3D_POSITION && mode != VIDEO_AREA_LINK_TRACK
        && mode != VIDEO_AREA_LINK_RECT && mode != VIDEO_AREA_LINK_CLICK)
        return SvcErr::NOT_SUPPORTED;
    PlayCtrl ctrl;
    if (!PlayRegistry::instance().snapshot(hWnd, ctrl) || !ctrl.playing || ctrl.chnId == -1)
        return SvcErr::NOT_FOUND;
    const double w = display.width();
    const double h = display.height();
    // Relative to the display's corner and size: (200, 150, 400, 300) in an 800x600 display at the
    // origin gives 0.25, 0.25, 0.5, 0.5.
    return svc::ptzAreaMove(ctrl.chnId, (r.left() - display.left()) / w,
                            (r.top() - display.top()) / h, r.width() / w, r.height() / h,
                            direction == 1);
}

int SvcPaneView::AvMouseLBtnDown(N_HWND hWnd, const QPointF& pt)
{
    if (svc::smartAreaTakesMouse(hWnd))
        return svc::smartAreaMouse(hWnd, svc::SmartAreaMouse::Press, pt);
    return update(hWnd, [&](CPaneViewState& s) {
        s.drawing = true;
        // Starts empty at the press point. Moves set only the bottom right corner, so a drag up or
        // left leaves a negative width or height.
        s.drawn = QRectF(pt, pt);
        return 0;
    });
}

int SvcPaneView::AvMouseMove(N_HWND hWnd, const QPointF& pt)
{
    if (svc::smartAreaTakesMouse(hWnd))
        return svc::smartAreaMouse(hWnd, svc::SmartAreaMouse::Move, pt);
    return update(hWnd, [&](CPaneViewState& s) {
        if (!s.drawing)
            return 0;
        s.drawn.setBottomRight(pt);
        return 0;
    });
}

int SvcPaneView::AvMouseLBtnUp(N_HWND hWnd, const QPointF& pt)
{
    if (svc::smartAreaTakesMouse(hWnd))
        return svc::smartAreaMouse(hWnd, svc::SmartAreaMouse::Release, pt);
    return update(hWnd, [&](CPaneViewState& s) {
        // A release without a press leaves the last rectangle alone; after a drag, the finished
        // one stays in drawn.
        if (s.drawing)
            s.drawn.setBottomRight(pt);
        s.drawing = false;
        return 0;
    });
}

int SvcPaneView::AvMoveMouseEvent(N_HWND hWnd, tagMouseMoveMode mode, int, int delta, QPoint& pt)
{
    if (mode < MOUSE_MOVE_MOVE || mode > MOUSE_MOVE_WHEEL || pt.x() < 0 || pt.x() > 10000
        || pt.y() < 0 || pt.y() > 10000)
        return SvcErr::INVALID_PARAM;
    return update(hWnd, [&](CPaneViewState& s) {
        // Dragging with the button held turns the view; the wheel zooms it.
        switch (mode) {
        case MOUSE_MOVE_MOVE:
            // Adds the step since the last event: from (100, 100) to (130, 90) adds (30, -10). The
            // sum carries on over later drags.
            if (s.mouseMode == MOUSE_MOVE_PRESS)
                s.dragOffset += pt - s.mousePoint;
            else
                s.mouseMode = MOUSE_MOVE_MOVE;
            break;
        case MOUSE_MOVE_WHEEL:
            s.wheel += delta;
            // Turning the wheel during a drag keeps the press mode, or the next move would no
            // longer count as dragging.
            if (s.mouseMode != MOUSE_MOVE_PRESS)
                s.mouseMode = MOUSE_MOVE_WHEEL;
            break;
        default: s.mouseMode = mode; break;
        }
        // Stored last, as the drag step above needs the previous point.
        s.mousePoint = pt;
        return 0;
    });
}

int SvcPaneView::AvSetCtrlPanel(N_HWND hWnd, float bottom, float stripHeight, float stripWidth,
                                float, float)
{
    if (bottom < 0 || stripHeight < 0 || stripWidth < 0)
        return SvcErr::INVALID_PARAM;
    return update(hWnd, [&](CPaneViewState& s) {
        s.coveredBottom = bottom;
        s.stripHeight = stripHeight;
        s.stripWidth = stripWidth;
        return 0;
    });
}

int SvcPaneView::AvGetPaneViewState(N_HWND hWnd, CPaneViewState& state)
{
    if (!hWnd)
        return SvcErr::INVALID_PARAM;
    // The result is dropped on purpose: a handle without a state gets the defaults and OK.
    paneViewState(hWnd, state);
    return SvcErr::OK;
}
