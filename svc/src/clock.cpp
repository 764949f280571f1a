/*
 * Gives the service one replaceable clock: Get hands out the installed clock or, while none is
 * installed, one on the steady clock whose inherited methods arm no alarm and wait idle without a
 * deadline.
 */
#include "svc_clock.h"

#include <atomic>

namespace {

class RealClock : public SvcClock
{
public:
    TimePoint Now() const override { return std::chrono::steady_clock::now(); }

    bool WaitUntil(std::condition_variable& cv, std::unique_lock<std::mutex>& lock, TimePoint due,
                   const std::function<bool()>& done) override
    {
        return cv.wait_until(lock, due, done);
    }
};

RealClock g_real;
std::atomic<SvcClock*> g_installed{nullptr};

} // namespace

SvcClockAlarm::~SvcClockAlarm() = default;

SvcClock::~SvcClock() = default;

bool SvcClock::Arm(SvcClockAlarm*, TimePoint)
{
    return false;
}

void SvcClock::Disarm(SvcClockAlarm*) {}

void SvcClock::WaitIdle(std::condition_variable& cv, std::unique_lock<std::mutex>& lock,
                        const std::function<bool()>& done)
{
    cv.wait(lock, done);
}

SvcClock& SvcClock::Get()
{
    SvcClock* clock = g_installed.load(std::memory_order_acquire);
    return clock ? *clock : g_real;
}

// The clock is not owned here: it must outlive its use, and null brings the real clock back.
void SvcClock::Install(SvcClock* clock)
{
    g_installed.store(clock, std::memory_order_release);
}
