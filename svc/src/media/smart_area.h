#pragma once

// The painter's side of the smart-search area: draws a pane's grid and drag
// over its newest picture.

#include "svc_types.h"

#include <QPointF>

class QPainter;
class QSize;

namespace svc {

// Draws what the pane's smart-search area shows, if anything (GUI thread).
void paintSmartArea(N_HWND hWnd, QPainter& painter, const QSize& size);
// Whether paintSmartArea paints anything for the handle now.
bool smartAreaShown(N_HWND hWnd);

// While a pane draws its smart-search area, the pane's mouse calls draw the
// area's drag instead of the pane's own rectangle.
bool smartAreaTakesMouse(N_HWND hWnd);
enum class SmartAreaMouse { Press, Move, Release };
int smartAreaMouse(N_HWND hWnd, SmartAreaMouse phase, QPointF point);

} // namespace svc
