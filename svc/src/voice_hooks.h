#pragma once

// Voice states that the simulated site reaches only briefly or through
// other clients: a start or stop request still being processed, and a voice
// broadcast to channels. Tests set them on demand.

#include "svc_export.h"
#include "svc_types.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <list>

namespace svc {

// The state of the last voice request (0 idle, 1 starting, 2 open, 3
// stopping) and its channel, as QueryVoiceStatus reports them.
HALVERN_SVC_EXPORT void setVoiceRequest(int state, CHN_ID chnId);
// A voice broadcast to the channels on or off, as AvGetVoiceStatus reports it.
HALVERN_SVC_EXPORT void setVoiceBroadcast(bool on, const std::list<CHN_ID>& channels);
// The microphone of two-way audio and broadcast: source fills the samples
// (8 kHz, 16-bit mono) block by block; null = the machine's.
HALVERN_SVC_EXPORT void setVoiceMicSource(std::function<void(int16_t*, int)> source);
// The WAV file a channel's simulated device writes, or wrote last, of what it
// heard; empty = none yet.
HALVERN_SVC_EXPORT QString voiceFileOf(CHN_ID chnId);
// The tone a channel's device answers with in two-way audio, in hertz.
HALVERN_SVC_EXPORT double voiceToneOf(CHN_ID chnId);

} // namespace svc
