#pragma once

// The part of the library's start that runs on a thread of its own (the
// store's deep check, the simulated site, the first administrator) can be
// held back while the client puts its first window on screen: on a machine of
// few cores it otherwise takes the processor the window needs. A login, the
// cleanup and the library's stop let it go at once, so a hold never stops a
// start that something needs; StartupServiceWait() alone does not, so that a
// watch may wait for the end of a start that is still held.

#include "svc_export.h"

// Holds the next start run by StartupServiceBegin() until released.
HALVERN_SVC_EXPORT void SvcHoldBackgroundStart();

// Lets a held start run; nothing when none is held.
HALVERN_SVC_EXPORT void SvcReleaseBackgroundStart();

// Opens the data folder's store now, on the calling thread, as the first call
// that needs it would have: a thread started early may take the open (on a
// fresh folder, the making of the schema) off the path of the first window.
// The calls that need the store meanwhile wait for it; a failed open is kept
// and reported by them and by StartupServiceBegin() as before.
HALVERN_SVC_EXPORT void SvcOpenStoreAhead();
