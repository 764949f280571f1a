#pragma once

#include "svc_types.h"

namespace svc {
namespace media {

// Ends the handle's local recording, if one runs: its file is finished and
// reported by event 69. Called when what the handle plays stops or changes.
void endLocalRecording(N_HWND hWnd);

// Ends the handle's manual recording on the centre, if one runs: its span
// is kept with the centre's recordings and event 70 tells the pane.
void endCentralRecording(N_HWND hWnd);

// Both of the above: what the handle plays stops or changes.
void endPaneRecordings(N_HWND hWnd);

} // namespace media
} // namespace svc
