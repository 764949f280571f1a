#pragma once

// A hook into device discovery for tests: it runs at the start of every
// probe, on the thread that asked for it, so that a test can make a probe
// take as long as one on a real network. Beside it, what the device family
// asks of the simulated network.

#include "svc_export.h"

#include <string>

namespace svc {

struct SimDiscoverable;

// The discoverable device answering at this address now (devices can be
// moved by DevOnvifModifyIpAddr); false when none.
bool discoverableAt(const std::string& address, SimDiscoverable& out);
// The discoverable GB28181 device with this device code; false when none.
bool discoverableWithId(const std::string& deviceId, SimDiscoverable& out);

using ProbeHook = void (*)();
// nullptr removes the hook.
HALVERN_SVC_EXPORT void setProbeHookForTests(ProbeHook hook);

} // namespace svc
