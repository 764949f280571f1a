#pragma once

// How the alarm records reach the e-map: a new alarm of a source placed on a
// map announces the map's changed alarm state (event 56).

namespace svc {

class Core;

// sourceId: the alarm's channel or device.
void emapAlarmRaised(Core& c, long long sourceId);

} // namespace svc
