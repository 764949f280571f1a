#pragma once

// Voice broadcast to audio channels, and the observers of the client's voice
// state (two-way audio, broadcast and the pane sound share one state).

#include "svc_export.h"
#include "svc_observer.h"
#include "svc_pane_tools.h"
#include "svc_types.h"

#include <list>

// Query masks of the audio channels (channel type 5), as the audio trees pass
// them to the channel lists: a channel matches when it has one of the bits.
// 0x10: the channel talks both ways with the client.
constexpr unsigned int SVC_AUDIO_MASK_TALK = 0x10;
// 0x20: the channel takes a voice broadcast (it has a speaker).
constexpr unsigned int SVC_AUDIO_MASK_BROADCAST = 0x20;
// 0x20000: an audio input of a recorder's own (IPC flag 0).
constexpr unsigned int SVC_AUDIO_MASK_RECORDER = 0x20000;
// 0x20010: every two-way audio channel, cameras' and recorders' own.
constexpr unsigned int SVC_AUDIO_MASK_TALK_ANY = SVC_AUDIO_MASK_TALK | SVC_AUDIO_MASK_RECORDER;

// The most channels one broadcast reaches.
constexpr int SVC_BROADCAST_MAX_CHANNELS = 128;

class HALVERN_SVC_EXPORT SvcVoice
{
public:
    // The observer gets a copy of the voice state on a library thread after
    // every change, from attach to detach; a detach waits for a call under way.
    int AvAttachVoiceTalkManager(IObserver<CVoiceStateInfo>* observer);
    int AvDetachVoiceTalkManager(IObserver<CVoiceStateInfo>* observer);

    // Starts a broadcast of the local microphone to the channels, ending
    // two-way audio and the pane sound. Every channel gets its item in the
    // state's broadcast list: 0 when it takes the voice, else its error
    // (2019 off line, 8 unknown). 2 = no channel or more than 128; 25 = a
    // voice request is still being processed.
    int AvStartBroadcast(std::list<long long> chnIds);
    int AvStopBroadcast();
    // The running broadcast goes to these channels from now on; 2 as above,
    // 8 = no broadcast runs.
    int AvModifyBroadcast(std::list<long long> chnIds);
    // Asks every channel of the broadcast again and reports the state.
    int AvRefreshBroadcastStatus();
    // Mutes (0) or unmutes (1) one channel of the running broadcast; 8 = the
    // channel is not in it.
    int AvCtrlBroadcastVoice(CHN_ID chnId, int on);
};
