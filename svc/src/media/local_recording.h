#pragma once

#include "svc_types.h"

namespace svc {
namespace media {

// Ends the handle's local recording, if one runs: its file is finished and
// reported by event 69. Called when what the handle plays stops or changes.
void endLocalRecording(N_HWND hWnd);

} // namespace media
} // namespace svc
