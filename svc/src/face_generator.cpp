/*
 * Makes up face captures for cameras and passes for access terminals on one background thread,
 * each at its own interval. start() launches the thread, and loop() sleeps until the nearer due
 * time, then runs a capture round, a pass round or both. A round first lists the online devices
 * whose driver makes up captures, then produces one face for each chosen device. The mutex guards
 * the stop flag and is released during a round, so stop() can always set the flag but waits for a
 * running round to end.
 */
#include "face_generator.h"
#include "base/thread_name.h"

#include "core/core.h"
#include "face_capture.h"
#include "svc_types.h"

#include <QRandomGenerator>

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace svc {

namespace {

// The captures of one round at most.
constexpr std::size_t kFaceCapturesPerRound = 16;

} // namespace

// The thread works on this object's members, so it has to be joined before they go.
FaceGenerator::~FaceGenerator()
{
    stop();
}

// Restarts with the new intervals if the thread already runs. An interval of 0 or less turns that
// kind off; with both off, no thread is left.
void FaceGenerator::start(int captureMs, int passMs)
{
    stop();
    if (captureMs <= 0 && passMs <= 0)
        return;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = false;
    }
    m_thread = svc::namedThread("sim-faces", &FaceGenerator::loop, this, captureMs, passMs);
}

void FaceGenerator::stop()
{
    {
        // Set under the mutex so that the change cannot fall between the thread's check of the
        // flag and its sleep, where the wake-up would be lost.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_all();
    // A thread cannot join itself, so a call from within a round only sets the flag.
    if (m_thread.joinable() && m_thread.get_id() != std::this_thread::get_id())
        m_thread.join();
}

void FaceGenerator::captureRound(unsigned int seed)
{
    std::vector<long long> channels;
    m_core.store().read([&](sqlite3* db) {
        Statement st(db, "SELECT c.id FROM channels c JOIN devices d ON d.id = c.device_id "
                         "WHERE c.type = ? AND (d.capability & ?) <> 0 AND c.state IN (0, 5095, "
                         "5116) AND d.status IN (0, 5095, 5116) ORDER BY c.id");
        st.bind(1, int(CHANNEL_TYPE_VIDEO)).bind(2, static_cast<long long>(DEV_CAPABILITY_FACE));
        while (st.next())
            if (driverOf(st.int64(0)).makesUp(MadeUp::Captures))
                channels.push_back(st.int64(0));
        return 0;
    });
    if (channels.empty())
        return;
    // The round goes on from the camera after the last round's last one.
    const std::size_t first = std::size_t(
                                  std::upper_bound(channels.begin(), channels.end(), m_lastCamera)
                                  - channels.begin())
                              % channels.size();
    // With 40 cameras and 16 per round, the rounds take positions 0 to 15, 16 to 31, then 32 to 39
    // and 0 to 7.
    const std::size_t count = std::min(channels.size(), kFaceCapturesPerRound);
    for (std::size_t k = 0; k < count; ++k) {
        const std::size_t i = (first + k) % channels.size();
        FaceCaptureSpec spec;
        spec.seed = seed * 31u + unsigned(i);
        captureFace(channels[i], spec);
        m_lastCamera = channels[i];
    }
}

void FaceGenerator::passRound(unsigned int seed)
{
    std::vector<long long> terminals;
    m_core.store().read([&](sqlite3* db) {
        Statement st(db, "SELECT id FROM devices WHERE dev_class = ? AND kind = ? AND "
                         "(capability & ?) <> 0 AND status IN (0, 5095, 5116) ORDER BY id");
        st.bind(1, int(DEVICE_TYPE_ACCESS))
            .bind(2, int(DEV_SUB_ACCESS_TERMINAL))
            .bind(3, static_cast<long long>(DEV_CAPABILITY_ACCESS_FACE));
        while (st.next())
            if (driverOf(st.int64(0)).makesUp(MadeUp::Captures))
                terminals.push_back(st.int64(0));
        return 0;
    });
    // Passes have no limit per round: each listed terminal gets one.
    for (std::size_t i = 0; i < terminals.size(); ++i) {
        FaceCaptureSpec spec;
        spec.seed = seed * 37u + unsigned(i);
        captureAccessPass(terminals[i], spec);
    }
}

void FaceGenerator::loop(int captureMs, int passMs)
{
    // The real clock paces the faces: tests that move the library's clock
    // count the threads waiting on it, and make their faces themselves.
    using Clock = std::chrono::steady_clock;
    // Stands for a kind that is turned off. start() lets no call through with both off, so the
    // wait below has a real due time.
    const Clock::time_point never = Clock::time_point::max();
    Clock::time_point nextCapture = captureMs > 0
                                        ? Clock::now() + std::chrono::milliseconds(captureMs)
                                        : never;
    Clock::time_point nextPass = passMs > 0 ? Clock::now() + std::chrono::milliseconds(passMs)
                                            : never;
    unsigned int seed = QRandomGenerator::global()->generate();
    std::unique_lock<std::mutex> lock(m_mutex);
    const auto stopping = [this] { return m_stopping; };
    for (;;) {
        // True only when stopping; a timeout gives false and goes on to the rounds.
        if (m_wake.wait_until(lock, std::min(nextCapture, nextPass), stopping))
            return;
        const Clock::time_point now = Clock::now();
        lock.unlock();
        if (now >= nextCapture) {
            captureRound(++seed);
            // A slow round does not pile up rounds behind it.
            nextCapture = std::max(nextCapture + std::chrono::milliseconds(captureMs),
                                   Clock::now());
        }
        if (now >= nextPass) {
            passRound(++seed);
            // With an interval of 1000 ms, a pass due at 5000 and done at 7500 is next due at
            // 7500, not 6000: one round follows at once, not two.
            nextPass = std::max(nextPass + std::chrono::milliseconds(passMs), Clock::now());
        }
        lock.lock();
    }
}

} // namespace svc
