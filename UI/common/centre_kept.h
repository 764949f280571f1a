#pragma once

// A real camera's own storage is not reached: a search or download of its
// device source answers "Function not supported.", and what there is of it is
// what the centre kept of its streams. Where the client asks a channel's
// device source, such a camera's centre is asked instead.

#include "svc_beans_media.h"
#include "svc_errors.h"

// Whether a call on the source that answered code is made again on the centre.
inline bool AskCentreInstead(int source, int code)
{
    return code == SvcErr::NOT_SUPPORTED && source == SVC_RECORD_SRC_DEVICE;
}
