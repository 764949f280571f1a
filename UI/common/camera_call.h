#pragma once

// The client's calls that may reach a camera (its presets, a move to one)
// run here, on threads of their own, and never on the GUI thread: a camera
// slow to answer holds one of these threads while the window goes on. The
// answer is handed to the GUI thread, to a callback of the context object,
// and dropped when the context is gone by then.

#include "svc_beans_core.h"
#include "svc_types.h"

#include <QObject>

#include <functional>
#include <list>

namespace CameraCall {

// Runs call off the GUI thread; then, on the GUI thread, then(its code) when
// context still lives. Either may be empty.
void Run(QObject* context, std::function<int()> call, std::function<void(int rc)> then);

// Reads the channel's presets off the GUI thread; then(code, presets) on it.
using PresetsRead = std::function<void(int rc, const std::list<CResourceBean>& presets)>;
void ReadPresets(QObject* context, CHN_ID channel, PresetsRead then);

// Sends the camera to a preset; a failure is left to the library's log.
void GotoPreset(CHN_ID channel, int preset);

// Waits for the calls running and queued (the client's exit).
void WaitForAll();
// The calls not returned yet.
int Outstanding();

} // namespace CameraCall
