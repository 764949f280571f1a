#pragma once

// Hooks of the session family for the rest of the library (and its tests):
// the clock that lock times are measured with, and the server-side events
// that end a session or ask the client to renew its push subscription.
// Self-contained on purpose: it includes only the public export header.

#include "svc_export.h"

namespace svc {

// Seconds since the epoch. Lock expiry is measured with this clock.
using ClockFn = long long (*)();

HALVERN_SVC_EXPORT long long clockNow();
// Replaces the clock (nullptr restores the system clock).
HALVERN_SVC_EXPORT void setClockForTests(ClockFn fn);

// The server dropped the session: it ends, and when the client registered
// its session callback, event 53 with the reason (0-8) reaches group 24.
HALVERN_SVC_EXPORT void loseSession(int reason);

// The server asks for a new push subscription: event 105 to group 24 when
// a session with a registered callback exists.
HALVERN_SVC_EXPORT void requestPushSubscription();

} // namespace svc
