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
// Where a zoomed pane draws its picture: the part of an image of the given
// size that the state shows (source) and the place in target it takes
// (drawn). Zoom enlarges what the pane shows unzoomed, so a picture kept to
// its proportions (not stretch) keeps them, and the bands beside it that the
// part takes in stay the pane's ground: drawn is then less than target, or
// empty when the part holds none of the picture. False when nothing is
// zoomed.
bool zoomedPart(const CPaneViewState& state, const QSizeF& image, const QRectF& target,
                bool stretch, QRectF& source, QRectF& drawn);

} // namespace media
} // namespace svc
