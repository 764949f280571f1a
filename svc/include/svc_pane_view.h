#pragma once

// What the mouse does to the picture of a pane: the part of the picture
// shown (digital zoom), the rectangle drawn while the operator drags in a
// drawing mode, the area zoom of a PTZ camera by a dragged rectangle, and
// the mouse input of fisheye and tracking views. Points are in the pane's
// own pixels, except for AvMoveMouseEvent (1/10000 of the pane).

#include "svc_export.h"
#include "svc_types.h"

#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QRectF>

// What AvMoveMouseEvent reports.
enum tagMouseMoveMode : int {
    MOUSE_MOVE_MOVE = 0,
    MOUSE_MOVE_PRESS = 1,
    MOUSE_MOVE_RELEASE = 2,
    MOUSE_MOVE_WHEEL = 3
};

// The library's view of a pane's mouse state, for the pane's tools.
class CPaneViewState
{
public:
    QRectF shown;  // the part of the picture shown; null = all of it
    QRectF whole;  // the picture it is a part of
    int width = 0; // display size given by AvRefreshDisplay
    int height = 0;
    bool drawing = false; // a rectangle is being dragged
    QRectF drawn;         // the rectangle dragged (pane pixels)
    int mouseMode = -1;   // last AvMoveMouseEvent mode; -1 none yet
    QPoint mousePoint;    // its point (1/10000 of the pane)
    int wheel = 0;        // wheel deltas summed in fisheye and tracking views
    QPoint dragOffset;    // view offset dragged in fisheye and tracking views (1/10000)
    // The parts of the pane its overlays cover (AvSetCtrlPanel), in pixels.
    float coveredBottom = 0;
    float stripHeight = 0;
    float stripWidth = 0;
};

class HALVERN_SVC_EXPORT SvcPaneView
{
public:
    // Shows the part shown of the picture whole (both in the pane's pixels)
    // in the pane; shown == whole shows all of it. 2 = an empty whole, or a
    // part outside the whole.
    int AvDigitalZoom(N_HWND hWnd, const QRectF& shown, const QRectF& whole);
    // The size the pane shows the picture at. 2 = not positive.
    int AvRefreshDisplay(N_HWND hWnd, int width, int height);
    // Steers the PTZ camera the pane shows onto the dragged rectangle of the
    // display: direction 0 zooms in on it, 1 zooms out by as much. Acts in
    // the 3D positioning and box-dome linkage modes; 4 = the camera has no
    // PTZ, 8 = nothing plays, 2 = an empty display or rectangle.
    int AvAreaZoom(N_HWND hWnd, int direction, const QRect& rect, const QRect& display);
    // The rectangle of a drawing mode: pressed, dragged, released. The pane
    // draws it until the release. While the pane shows its smart-search
    // area, the drag is that area's.
    int AvMouseLBtnDown(N_HWND hWnd, const QPointF& pt);
    int AvMouseMove(N_HWND hWnd, const QPointF& pt);
    int AvMouseLBtnUp(N_HWND hWnd, const QPointF& pt);
    // Mouse input of a fisheye or tracking view: mode (tagMouseMoveMode),
    // value unused, delta the wheel's (mode 3), pt in 1/10000 of the pane.
    // 2 = a mode or point out of range.
    int AvMoveMouseEvent(N_HWND hWnd, tagMouseMoveMode mode, int value, int delta, QPoint& pt);
    // The parts of the pane that its overlays cover: the height at the
    // bottom (control bar and slider) and the status strip's size at the top
    // right; the library keeps its own texts clear of them. 2 = negative.
    int AvSetCtrlPanel(N_HWND hWnd, float bottom, float stripHeight, float stripWidth,
                       float stripHeight2, float reserved);
    // What the calls above left for the handle.
    int AvGetPaneViewState(N_HWND hWnd, CPaneViewState& state);
};
