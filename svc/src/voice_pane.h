#pragma once

#include "svc_types.h"

namespace svc {

// A pane's play ended: its sound, when on, ends with it, so that the next
// play of any pane starts with the sound off.
void endSoundOfPane(N_HWND hWnd);

} // namespace svc
