/*
 * Sends sound into one sink, either a channel's tone made by a thread or blocks handed to feed.
 * m_out records what the sink was last started for, and feed restarts the sink when the channel or
 * rate differs from it. Raising m_generation is what tells the thread to end. Where both locks are
 * held, m_control is taken before m_mutex; run itself takes only m_mutex, so a stop can join it
 * while holding m_control.
 */
#include "media/pane_sound.h"
#include "base/thread_name.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace svc::media {

namespace {

constexpr int kSampleRate = 16000;
constexpr int kBlockMs = 20;
constexpr int kAmplitude = 8000;

// Each channel its own pitch, so that two channels are told apart by ear.
double toneOf(CHN_ID chnId)
{
    // Pitches go from 440 to 825 Hz in steps of 55, so ids eight apart share one: 3 and 11 both
    // give 605 Hz.
    return 440.0 + 55.0 * double(std::llabs(chnId) % 8);
}

} // namespace

PaneSound::PaneSound() = default;

PaneSound::~PaneSound()
{
    stop();
}

void PaneSound::start(CHN_ID chnId, std::function<bool()> playing)
{
    std::lock_guard<std::mutex> control(m_control);
    // Comes before m_mutex is taken, as stopLocked locks it itself and a std::mutex cannot be
    // locked twice.
    stopLocked();
    std::lock_guard<std::mutex> lock(m_mutex);
    m_out = SvcSoundOutput();
    m_out.running = true;
    m_out.chnId = chnId;
    m_out.sampleRate = kSampleRate;
    SvcSoundSink* sink = sinkLocked();
    sink->SetVolume(m_volume);
    sink->Start(kSampleRate);
    m_thread = svc::namedThread("pane-sound", &PaneSound::run, this, chnId, m_generation,
                                std::move(playing));
}

void PaneSound::stop()
{
    std::lock_guard<std::mutex> control(m_control);
    stopLocked();
}

void PaneSound::stopLocked()
{
    bool wasRunning = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        wasRunning = m_out.running;
        // Raised under the lock, so that the thread cannot test the old number and then sleep
        // through the notify.
        ++m_generation;
    }
    m_wake.notify_all();
    // A thread that ended by itself is still joined here.
    if (m_thread.joinable())
        m_thread.join();
    // Taken again only after the join: the thread needs this mutex to see the new generation and
    // leave.
    std::lock_guard<std::mutex> lock(m_mutex);
    if (wasRunning)
        sinkLocked()->Stop();
    m_out.running = false;
}

void PaneSound::setVolume(int volume)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_volume = volume;
    sinkLocked()->SetVolume(volume);
}

void PaneSound::feed(CHN_ID chnId, const int16_t* samples, int count, int sampleRate)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    SvcSoundSink* sink = sinkLocked();
    // A change of channel or rate restarts the sink and begins the sample count again from zero.
    if (!m_out.running || m_out.chnId != chnId || m_out.sampleRate != sampleRate) {
        if (m_out.running)
            sink->Stop();
        m_out = SvcSoundOutput();
        m_out.running = true;
        m_out.chnId = chnId;
        m_out.sampleRate = sampleRate;
        sink->SetVolume(m_volume);
        sink->Start(sampleRate);
    }
    int peak = 0;
    for (int i = 0; i < count; ++i)
        peak = std::max(peak, std::abs(int(samples[i])));
    sink->Write(samples, count);
    m_out.samples += count;
    m_out.peak = peak;
}

void PaneSound::endFeed()
{
    std::lock_guard<std::mutex> control(m_control);
    stopLocked();
}

void PaneSound::setSink(SvcSoundSink* sink)
{
    std::lock_guard<std::mutex> control(m_control);
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_out.running)
        sinkLocked()->Stop();
    m_sink = sink;
    SvcSoundSink* now = sinkLocked();
    now->SetVolume(m_volume);
    if (m_out.running)
        now->Start(m_out.sampleRate);
}

SvcSoundOutput PaneSound::output()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    SvcSoundOutput out = m_out;
    out.nullSink = m_sink == nullptr;
    out.volume = sinkLocked()->Volume();
    return out;
}

void PaneSound::run(CHN_ID chnId, long long generation, std::function<bool()> playing)
{
    const int block = kSampleRate * kBlockMs / 1000;
    std::vector<int16_t> samples(std::size_t(block), 0);
    const double step = 2.0 * M_PI * toneOf(chnId) / kSampleRate;
    double phase = 0.0;
    auto next = std::chrono::steady_clock::now();
    std::unique_lock<std::mutex> lock(m_mutex);
    while (m_generation == generation) {
        lock.unlock();
        const bool on = playing();
        lock.lock();
        // The generation may have moved on while playing ran unlocked; stopping the sink is then
        // up to stopLocked.
        if (m_generation != generation)
            break;
        if (!on) {
            // The pane no longer plays the channel: its sound ends with it.
            sinkLocked()->Stop();
            m_out.running = false;
            break;
        }
        int peak = 0;
        for (int16_t& s : samples) {
            s = int16_t(std::lround(kAmplitude * std::sin(phase)));
            peak = std::max(peak, std::abs(int(s)));
            phase += step;
            if (phase > 2.0 * M_PI)
                phase -= 2.0 * M_PI;
        }
        sinkLocked()->Write(samples.data(), block);
        m_out.samples += block;
        m_out.peak = peak;
        // Counted from the last due time, not from now, so that late wake-ups do not add up.
        next += std::chrono::milliseconds(kBlockMs);
        m_wake.wait_until(lock, next, [&] { return m_generation != generation; });
    }
}

} // namespace svc::media
