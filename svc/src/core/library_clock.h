#pragma once

// The library's clock of record times and lock expiry, in seconds since the
// epoch; tests replace it to move time themselves.

#include "svc_export.h"

namespace svc {

using ClockFn = long long (*)();

HALVERN_SVC_EXPORT long long clockNow();
// The same in milliseconds (a replaced clock's seconds, at their start).
HALVERN_SVC_EXPORT long long clockNowMs();
// Replaces the clock (nullptr restores the system clock).
HALVERN_SVC_EXPORT void setClockForTests(ClockFn fn);

} // namespace svc
