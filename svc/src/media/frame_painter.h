#pragma once

// Shows the simulated decoders' pictures: while a handle plays, the frame
// engine's threads draw its pictures at the size of the widget behind the
// handle, and the GUI thread paints the newest one into that widget when it
// changes. Client and library share one process, so the handle is resolved
// to its widget on the GUI thread; the client never sees the pictures.

#include "base/test_picture.h"
#include "svc_types.h"

namespace svc {
namespace media {

// Brings the drawing of the handle in line with what the registry says it
// plays (start, update or stop). Callable from any thread; the widget is
// reached on the GUI thread, later. Without a widget application nothing is
// drawn.
void syncDrawing(N_HWND hWnd);
// Draws into the handle what a decoder decodes there, apart from any player:
// the picture info at fps, its time the device clock moved by offsetMs (a
// recording), or nothing for a null info. Callable from any thread.
void showDecoded(N_HWND hWnd, const PictureInfo* info, int fps, qint64 offsetMs, double rate = 1.0,
                 bool running = true);

} // namespace media
} // namespace svc
