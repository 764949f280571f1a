#pragma once

// A pane's repaint, asked for by the parts that keep what is drawn over its
// picture (its zoom and dragged rectangle, its smart area). The painting side
// sits above them and installs how a repaint is done once it shows a
// picture: until then no pane has one to repaint.

#include "svc_types.h"

namespace svc {
namespace media {

using PaneRepainter = void (*)(N_HWND hWnd);
void setPaneRepainter(PaneRepainter repainter);

// Has the handle's widget repainted (its zoom, drawn rectangle or smart area
// changed). Callable from any thread; nothing happens for a handle that shows
// no picture.
void repaintPane(N_HWND hWnd);

} // namespace media
} // namespace svc
