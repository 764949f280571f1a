#pragma once

// The clock that paced work reads: the library's downloads, and the client's
// timers and pacing threads. The program runs on the real monotonic clock; a
// test installs a clock it moves itself, so that rules that depend on time
// are checked against what that clock says instead of against wall time.

#include "svc_export.h"

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>

// A client timer that a clock other than the real one fires as it moves.
class HALVERN_SVC_EXPORT SvcClockAlarm
{
public:
    virtual ~SvcClockAlarm();
    virtual void Ring() = 0;
    // The clock that holds the alarm goes: the alarm arms again, on the clock
    // installed by then.
    virtual void Rehome() = 0;
};

class HALVERN_SVC_EXPORT SvcClock
{
public:
    using TimePoint = std::chrono::steady_clock::time_point;
    using Duration = std::chrono::steady_clock::duration;

    virtual ~SvcClock();

    virtual TimePoint Now() const = 0;

    // Waits on cv, with lock held on entry and on return, until done() holds
    // or the clock reaches due; returns done(). Whoever changes what done()
    // reads notifies cv, as with std::condition_variable::wait_until.
    virtual bool WaitUntil(std::condition_variable& cv, std::unique_lock<std::mutex>& lock,
                           TimePoint due, const std::function<bool()>& done) = 0;

    // Waits on cv, with lock held on entry and on return, until done() holds,
    // however long that takes: a thread with nothing due until it is told.
    // A clock that tests move counts the thread as idle meanwhile.
    virtual void WaitIdle(std::condition_variable& cv, std::unique_lock<std::mutex>& lock,
                          const std::function<bool()>& done);

    // Lets the clock fire alarm at due on the thread that armed it. False
    // when the clock leaves client timers to Qt's own (the real clock).
    virtual bool Arm(SvcClockAlarm* alarm, TimePoint due);
    // Forgets an armed alarm; harmless when it is not armed.
    virtual void Disarm(SvcClockAlarm* alarm);

    // The installed clock; the real one unless a test installed another.
    static SvcClock& Get();
    // Installs clock, or the real one again for nullptr. The caller keeps
    // ownership and installs before anything reads the clock it replaces.
    static void Install(SvcClock* clock);
};
