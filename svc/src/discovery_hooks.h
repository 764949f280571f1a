#pragma once

// A hook into device discovery for tests: it runs at the start of every
// probe, on the thread that asked for it, so that a test can make a probe
// take as long as one on a real network. Self-contained: it includes only the
// export header.

#include "svc_export.h"

namespace svc {

using ProbeHook = void (*)();
// nullptr removes the hook.
HALVERN_SVC_EXPORT void setProbeHookForTests(ProbeHook hook);

} // namespace svc
