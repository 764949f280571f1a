#pragma once

// The painter's side of the smart-search area: draws a pane's grid and drag
// over its newest picture.

#include "svc_types.h"

class QPainter;
class QSize;

namespace svc {

// Draws what the pane's smart-search area shows, if anything (GUI thread).
void paintSmartArea(N_HWND hWnd, QPainter& painter, const QSize& size);

} // namespace svc
