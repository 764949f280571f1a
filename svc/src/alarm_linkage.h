#pragma once

// The linkage engine: what the library does for an alarm that was just
// stored, from the linkage stored for its device, type and alarm input.

#include "svc_beans_alarm.h"

#include <string>

namespace svc {

class Core;

// Reads the linkage stored for the alarm (its device is the low half of the
// source id; inputName names the alarm input for types 601 and 602) and
// carries it out: live views (event 42), presets (event 13 on failure),
// outputs (event 14 on failure) and the video wall (event 23 per channel).
// Returns whether the linkage asks for the alarm to be mailed.
bool runAlarmLinkage(Core& c, const CAlarmBean& alarm, const std::string& inputName);

} // namespace svc
