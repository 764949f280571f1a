#pragma once

// Hooks of the session family for the rest of the library (and its tests):
// the clock that lock times are measured with (kept in the core, where the
// simulator reads it too), and the server-side events that end a session or
// ask the client to renew its push subscription.
// Self-contained on purpose: it includes only the export header and the clock.

#include "core/library_clock.h"
#include "svc_export.h"

namespace svc {

// The server dropped the session: it ends, and when the client registered
// its session callback, event 53 with the reason (0-8) reaches group 24.
HALVERN_SVC_EXPORT void loseSession(int reason);

// The server asks for a new push subscription: event 105 to group 24 when
// a session with a registered callback exists.
HALVERN_SVC_EXPORT void requestPushSubscription();

} // namespace svc
