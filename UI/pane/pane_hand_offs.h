#pragma once

// Windows that a pane opens but that belong to folders above the panes (the
// alarm pages, the video wall). Each such folder registers how its window is
// run when the client's library loads; a pane asks here and never includes
// them. Unregistered: the pane logs that the window is missing.

#include "svc_types.h"

#include <functional>

class QWidget;

namespace PaneHandOffs {

// Runs the alarm output control of a device modally over parent.
using AlarmOutRunner = std::function<void(int deviceId, QWidget* parent)>;
// Lets the operator choose a wall window and plays the stream of the pane
// with the native handle there.
using WallPlayRunner = std::function<void(N_HWND handle)>;

void SetAlarmOutRunner(AlarmOutRunner runner);
const AlarmOutRunner& AlarmOut();
void SetWallPlayRunner(WallPlayRunner runner);
const WallPlayRunner& WallPlay();

} // namespace PaneHandOffs
