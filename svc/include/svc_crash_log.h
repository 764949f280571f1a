#pragma once

// A process that dies of a fatal signal (a bad memory access, an abort, a
// failed arithmetic) leaves a last line and its stack in the diagnostic log of
// the data folder before it ends, and then ends as the signal says (with a
// core file where the limits allow one).

#include "svc_export.h"

namespace SvcCrashLog {

// Installs the handlers for SIGSEGV, SIGBUS, SIGFPE, SIGILL and SIGABRT and
// unblocks those signals in the calling thread (threads made afterwards
// inherit the mask). Call early in main, after the data folder is known.
HALVERN_SVC_EXPORT void Install();

// The signals Install handles: a caller that blocks signals for its threads
// leaves these deliverable.
HALVERN_SVC_EXPORT void RemoveFatalSignals(void* sigset);

} // namespace SvcCrashLog
