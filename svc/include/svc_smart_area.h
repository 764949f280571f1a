#pragma once

// The smart-search area of a pane: a grid of 22 x 18 cells over the pane's
// recorded video, which the library draws into the pane itself (the client
// never paints over the video). The client keeps the grid it searches with
// and hands it here with the pane's rectangle; a drag is drawn as it goes.
// The family keeps no state of its own: callers may use a temporary.

#include "svc_export.h"
#include "svc_types.h"

#include <QPointF>
#include <QRect>

constexpr int SVC_SMART_COLUMNS = 22;
constexpr int SVC_SMART_ROWS = 18;
constexpr int SVC_SMART_CELLS = SVC_SMART_COLUMNS * SVC_SMART_ROWS;

// What the library draws over one pane's video.
class CSmartAreaState
{
public:
    QRect paneRect;  // the area the grid covers, pane coordinates
    int enabled = 0; // the grid is drawn with its cells
    int shown = 0;   // the pane is in area drawing
    int cells[SVC_SMART_CELLS] = {};
    bool dragging = false;
    QPointF dragFrom;
    QPointF dragTo;
};

class HALVERN_SVC_EXPORT SvcSmartArea
{
public:
    // The rectangle the grid covers. 2 = no handle or an empty rectangle.
    int AvCirSmartPaneCoord(N_HWND hWnd, const QRect& rect);
    // Draws the grid with the given 396 cells (row by row), or stops drawing it.
    int AvSetSmartArea(N_HWND hWnd, int enabled, int* cells);
    // The pane's current cells, as the client holds them.
    int AvSetSmartPaneStatus(N_HWND hWnd, const int (&cells)[SVC_SMART_CELLS]);
    // Area drawing on the pane switched on or off.
    int AvSetSmartAreaStatus(N_HWND hWnd, int on);
    // What is drawn over the pane. 8 = nothing was set for the handle.
    int AvGetSmartAreaState(N_HWND hWnd, CSmartAreaState& out) const;
    // Forgets the pane (its widget went).
    int AvClearSmartArea(N_HWND hWnd);
};
