/*
 * Keeps, for each pane handle, the state of a smart-search grid and the mouse drag over it, and
 * paints both over the pane's picture. The setters and the mouse calls go through change(), which
 * edits the entry under the lock and then asks for a repaint. The painter later reads that entry
 * back, so the map is the only link between the two sides. Nothing is drawn until an entry is both
 * shown and enabled, and these are set by separate calls.
 */
#include "svc_smart_area.h"

#include "core/core.h"
#include "media/pane_repaint.h"
#include "media/smart_area.h"
#include "svc_errors.h"

#include <QColor>
#include <QPainter>
#include <QPen>
#include <QRectF>
#include <QSize>

#include <algorithm>
#include <map>
#include <mutex>

namespace {

class SmartAreas : public svc::FamilyState
{
public:
    explicit SmartAreas(svc::Core&) {}
    std::mutex mutex;
    // Guarded by mutex. An entry appears with the first change to its handle and goes with
    // AvClearSmartArea.
    std::map<N_HWND, CSmartAreaState> panes;
};

SmartAreas& areas()
{
    return svc::core().family<SmartAreas>();
}

// Changes the pane's state and has the pane repainted with it.
template<class F> int change(N_HWND hWnd, F f)
{
    if (!hWnd)
        return SvcErr::INVALID_PARAM;
    {
        SmartAreas& a = areas();
        std::lock_guard<std::mutex> lock(a.mutex);
        // Makes a default entry for a new handle. f runs under the lock, which is not recursive,
        // so it must not call anything here that locks.
        f(a.panes[hWnd]);
    }
    // Outside the lock, because painting takes the same mutex.
    svc::media::repaintPane(hWnd);
    return 0;
}

} // namespace

int SvcSmartArea::AvCirSmartPaneCoord(N_HWND hWnd, const QRect& rect)
{
    if (!rect.isValid())
        return SvcErr::INVALID_PARAM;
    return change(hWnd, [&](CSmartAreaState& s) { s.paneRect = rect; });
}

int SvcSmartArea::AvSetSmartArea(N_HWND hWnd, int enabled, int* cells)
{
    // Only null is caught: the caller's array must hold SVC_SMART_CELLS values.
    if (!cells)
        return SvcErr::INVALID_PARAM;
    return change(hWnd, [&](CSmartAreaState& s) {
        s.enabled = enabled ? 1 : 0;
        for (int i = 0; i < SVC_SMART_CELLS; ++i)
            s.cells[i] = cells[i] ? 1 : 0;
    });
}

int SvcSmartArea::AvSetSmartPaneStatus(N_HWND hWnd, const int (&cells)[SVC_SMART_CELLS])
{
    return change(hWnd, [&](CSmartAreaState& s) {
        for (int i = 0; i < SVC_SMART_CELLS; ++i)
            s.cells[i] = cells[i] ? 1 : 0;
    });
}

int SvcSmartArea::AvSetSmartAreaStatus(N_HWND hWnd, int on)
{
    return change(hWnd, [&](CSmartAreaState& s) {
        s.shown = on ? 1 : 0;
        // A drag cut off by hiding does not reappear when the area is shown again; the cells stay
        // as they were.
        if (!on)
            s.dragging = false;
    });
}

namespace svc {

bool smartAreaTakesMouse(N_HWND hWnd)
{
    SmartAreas& a = areas();
    std::lock_guard<std::mutex> lock(a.mutex);
    const auto it = a.panes.find(hWnd);
    return it != a.panes.end() && it->second.shown;
}

int smartAreaMouse(N_HWND hWnd, SmartAreaMouse phase, QPointF point)
{
    return change(hWnd, [&](CSmartAreaState& s) {
        switch (phase) {
        case SmartAreaMouse::Press:
            s.dragging = true;
            s.dragFrom = point;
            s.dragTo = point;
            break;
        case SmartAreaMouse::Move:
            // A move without a press before it changes no point, though the pane is still
            // repainted.
            if (s.dragging)
                s.dragTo = point;
            break;
        case SmartAreaMouse::Release:
            s.dragTo = point;
            s.dragging = false;
            break;
        }
    });
}

} // namespace svc

int SvcSmartArea::AvGetSmartAreaState(N_HWND hWnd, CSmartAreaState& out) const
{
    SmartAreas& a = areas();
    std::lock_guard<std::mutex> lock(a.mutex);
    const auto it = a.panes.find(hWnd);
    if (it == a.panes.end())
        return SvcErr::NOT_FOUND;
    out = it->second;
    return 0;
}

int SvcSmartArea::AvClearSmartArea(N_HWND hWnd)
{
    {
        SmartAreas& a = areas();
        std::lock_guard<std::mutex> lock(a.mutex);
        if (a.panes.erase(hWnd) == 0)
            return SvcErr::NOT_FOUND;
    }
    svc::media::repaintPane(hWnd);
    return 0;
}

namespace svc {

bool smartAreaShown(N_HWND hWnd)
{
    Core* c = existingCore();
    if (!c)
        return false;
    SmartAreas& a = c->family<SmartAreas>();
    std::lock_guard<std::mutex> lock(a.mutex);
    const auto it = a.panes.find(hWnd);
    return it != a.panes.end() && it->second.shown && it->second.enabled;
}

void paintSmartArea(N_HWND hWnd, QPainter& painter, const QSize& size)
{
    Core* c = existingCore();
    if (!c)
        return;
    // Drawing works on a copy, so the lock is not held while painting.
    CSmartAreaState s;
    {
        SmartAreas& a = c->family<SmartAreas>();
        std::lock_guard<std::mutex> lock(a.mutex);
        const auto it = a.panes.find(hWnd);
        if (it == a.panes.end())
            return;
        s = it->second;
    }
    if (!s.shown || !s.enabled)
        return;
    // Until a rectangle is set, the grid covers the whole pane.
    const QRect area = s.paneRect.isValid() ? s.paneRect : QRect(QPoint(0, 0), size);
    // Cells of at least a pixel: a pane smaller than the grid still gets one.
    const double cw = std::max(1.0, area.width() / double(SVC_SMART_COLUMNS));
    const double ch = std::max(1.0, area.height() / double(SVC_SMART_ROWS));
    painter.save();
    painter.setPen(QPen(QColor(255, 255, 255, 60), 1));
    for (int r = 0; r < SVC_SMART_ROWS; ++r) {
        for (int col = 0; col < SVC_SMART_COLUMNS; ++col) {
            const QRectF cell(area.left() + col * cw, area.top() + r * ch, cw, ch);
            // Cells are stored row by row: row 2, column 3 is at 2 * SVC_SMART_COLUMNS + 3.
            if (s.cells[r * SVC_SMART_COLUMNS + col])
                painter.fillRect(cell, QColor(224, 48, 48, 70));
            painter.drawRect(cell.adjusted(0, 0, -1, -1));
        }
    }
    if (s.dragging) {
        painter.setPen(QPen(QColor(255, 212, 147), 1, Qt::DashLine));
        painter.setBrush(Qt::NoBrush);
        // A drag up or to the left has negative extents: from (80, 60) to (20, 10) becomes a 60 by
        // 50 rectangle at (20, 10).
        painter.drawRect(QRectF(s.dragFrom, s.dragTo).normalized());
    }
    painter.restore();
}

} // namespace svc
