#pragma once

// What benchmarks ask of the library's store beside the facade: how long a
// thread (the GUI thread) waited for the store's lock.

#include "svc_export.h"

#include <thread>

namespace svc {

// The longest the thread has waited for the store's lock since the last call,
// in microseconds; the first call for a thread starts watching it (and
// answers 0).
HALVERN_SVC_EXPORT long long takeStoreLockWaitUs(std::thread::id thread);

} // namespace svc
