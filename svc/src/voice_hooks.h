#pragma once

// Voice states that the simulated site reaches only briefly or through
// other clients: a start or stop request still being processed, and a voice
// broadcast to channels. Tests set them on demand.

#include "svc_export.h"
#include "svc_types.h"

#include <list>

namespace svc {

// The state of the last voice request (0 idle, 1 starting, 2 open, 3
// stopping) and its channel, as QueryVoiceStatus reports them.
HALVERN_SVC_EXPORT void setVoiceRequest(int state, CHN_ID chnId);
// A voice broadcast to the channels on or off, as AvGetVoiceStatus reports it.
HALVERN_SVC_EXPORT void setVoiceBroadcast(bool on, const std::list<CHN_ID>& channels);

} // namespace svc
