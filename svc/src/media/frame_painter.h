#pragma once

// The simulated decoder's picture: while a handle plays, the library paints a
// moving test picture (channel name, stream, time) into the widget behind the
// handle, a few times a second. Client and library share one process, so the
// handle is resolved to its widget on the GUI thread; the client never sees
// the pictures.

#include "svc_types.h"

namespace svc {
namespace media {

// Brings the drawing of the handle in line with what the registry says it
// plays (start, update or stop). Callable from any thread; the work is done
// on the GUI thread, later. Without a widget application nothing is drawn.
void syncDrawing(N_HWND hWnd);

// Frames per second of the test picture.
constexpr int kFramesPerSecond = 10;

} // namespace media
} // namespace svc
