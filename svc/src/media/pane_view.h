#pragma once

// The mouse state of each pane handle (digital zoom, the dragged rectangle,
// fisheye and tracking input) that the painter reads on every paint.

#include "svc_pane_view.h"
#include "svc_types.h"

namespace svc {
namespace media {

// A copy of the handle's state; false (and a default copy) when none.
bool paneViewState(N_HWND hWnd, CPaneViewState& out);
// The handle goes away.
void forgetPaneView(N_HWND hWnd);
// The part of an image of the given size that the state shows (the whole
// image when nothing is zoomed).
QRectF shownPart(const CPaneViewState& state, const QSizeF& image);

} // namespace media
} // namespace svc
