#pragma once

// The sound of the pane whose sound is on (AvStartSound): the library makes
// it for a playing channel that has audio and writes it, as 16-bit signed
// mono PCM, into a sink. The client hands over a sink that plays through the
// machine's output device; without one the library's own null sink takes the
// sound, keeping only what a test or the client needs to know of it. The
// sink's volume follows the speaker volume (AvSetSpeakerVolume, 0 to 255).

#include "svc_export.h"
#include "svc_types.h"

#include <cstdint>

class HALVERN_SVC_EXPORT SvcSoundSink
{
public:
    virtual ~SvcSoundSink() = default;
    // Sound starts at this rate (samples a second); Write follows.
    virtual void Start(int sampleRate) = 0;
    // Called on the library's sound thread.
    virtual void Write(const int16_t* samples, int count) = 0;
    // 0 silent to 255 full; Volume reads back what the sink plays at.
    virtual void SetVolume(int volume) = 0;
    virtual int Volume() const = 0;
    virtual void Stop() = 0;
};

// What the library's sound path does now.
struct SvcSoundOutput
{
    bool nullSink = true; // no sink of the client's: the null sink takes it
    bool running = false; // sound is being made
    CHN_ID chnId = -1;    // the channel it is made for
    int sampleRate = 0;
    int volume = 100;      // the sink's volume, as the sink reports it
    long long samples = 0; // written since the sound started
    int peak = 0;          // the largest sample of the last block written
};

// The client's sink, or null for the null sink. The sink must outlive its
// use: hand over null before destroying it. Free functions with the
// library's prefix rather than a namespace: the client's accessor `svc()`
// (UI/common/service.h) takes that name in every client source.
HALVERN_SVC_EXPORT void SvcSetSoundSink(SvcSoundSink* sink);
HALVERN_SVC_EXPORT SvcSoundOutput SvcGetSoundOutput();
