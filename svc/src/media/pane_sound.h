#pragma once

// The library's sound path: while a pane's sound is on and its channel has
// audio, a thread of its own makes the channel's tone in blocks of 20 ms and
// writes them into the sink (the client's, or the null sink).

#include "svc_pane_sound.h"

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace svc::media {

class PaneSound
{
public:
    PaneSound();
    ~PaneSound();

    // Makes the channel's tone, replacing any other, for as long as playing
    // answers true (asked once a block, without the sound's locks).
    void start(CHN_ID chnId, std::function<bool()> playing);
    void stop();
    void setVolume(int volume);
    // Sound made elsewhere (a device's voice in two-way audio) goes to the
    // same sink, in place of the pane's: feed starts it on its first block.
    void feed(CHN_ID chnId, const int16_t* samples, int count, int sampleRate);
    void endFeed();
    void setSink(SvcSoundSink* sink);
    SvcSoundOutput output();

private:
    // The null sink: keeps the volume it was given.
    class NullSink : public SvcSoundSink
    {
    public:
        void Start(int) override {}
        void Write(const int16_t*, int) override {}
        void SetVolume(int volume) override { m_volume = volume; }
        int Volume() const override { return m_volume; }
        void Stop() override {}

    private:
        int m_volume = 100;
    };

    void run(CHN_ID chnId, long long generation, std::function<bool()> playing);
    SvcSoundSink* sinkLocked() { return m_sink ? m_sink : &m_null; }
    // Under the control lock.
    void stopLocked();

    // Serialises start, stop and the change of sink; the data lock below is
    // also taken by the sound thread, which a stop waits for.
    std::mutex m_control;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::thread m_thread;
    long long m_generation = 0; // a new start or a stop ends the running thread
    NullSink m_null;
    SvcSoundSink* m_sink = nullptr;
    int m_volume = 100;
    SvcSoundOutput m_out;
};

} // namespace svc::media
