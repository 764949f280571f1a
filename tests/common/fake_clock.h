#pragma once

// A clock the test moves itself, installed for its lifetime in place of the
// real one (svc_clock.h). Timers of the client fire, in order and on the
// test's thread, as advance() passes their moment. Threads that wait on the
// clock (the library's downloads, the mail thread) stay where they are until
// allowThreads() or runThreads() lets them run: each wait up to the allowed
// moment then passes at once and moves the clock to its end, as if the thread
// were the only work of an idle machine. settle() waits until the threads
// have done what was due up to now, so that a test may check that nothing
// more happens without waiting for it.

#include "svc_clock.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <thread>

namespace HalvernTest {

class FakeClock : public SvcClock
{
public:
    FakeClock()
        : m_now(std::chrono::steady_clock::now())
        , m_limit(m_now)
        , m_start(m_now)
    {
        SvcClock::Install(this);
        std::lock_guard<std::mutex> lock(registryMutex());
        current() = this;
    }
    // Timers still armed start again on the real clock; threads still
    // waiting are let go, without moving the clock, and leave before it goes.
    ~FakeClock() override
    {
        SvcClock::Install(nullptr);
        {
            std::lock_guard<std::mutex> lock(registryMutex());
            if (current() == this)
                current() = nullptr;
        }
        std::map<SvcClockAlarm*, Armed> armed;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            armed.swap(m_alarms);
        }
        for (auto& a : armed)
            a.first->Rehome();
        m_gone = true;
        while (m_inside > 0)
            QThread::yieldCurrentThread();
    }
    FakeClock(const FakeClock&) = delete;
    FakeClock& operator=(const FakeClock&) = delete;

    TimePoint Now() const override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_now;
    }

    // Milliseconds the clock has moved since it was made.
    qint64 elapsedMs() const
    {
        return std::chrono::duration_cast<std::chrono::milliseconds>(Now() - m_start).count();
    }

    bool WaitUntil(std::condition_variable& cv, std::unique_lock<std::mutex>& lock, TimePoint due,
                   const std::function<bool()>& done) override
    {
        // The thread is forgotten when it ends, not while it works between
        // two waits.
        static thread_local ThreadEnd end;
        (void)end;
        const std::thread::id thread = std::this_thread::get_id();
        const int self = ++m_lastWaiter;
        ++m_inside;
        for (;;) {
            if (done() || m_gone)
                break;
            {
                std::lock_guard<std::mutex> guard(m_mutex);
                if (due <= m_now)
                    break;
                if (due <= m_limit) {
                    m_now = due;
                    break;
                }
                m_waiting[self] = due;
                m_threads[thread] = due;
            }
            // Whoever changes what done() reads notifies cv; the clock's own
            // moves are seen at the next look, a millisecond later at most.
            cv.wait_for(lock, std::chrono::milliseconds(1));
            std::lock_guard<std::mutex> guard(m_mutex);
            m_waiting.erase(self);
        }
        {
            std::lock_guard<std::mutex> guard(m_mutex);
            m_waiting.erase(self);
            m_threads[thread] = TimePoint::min(); // at work until its next wait
        }
        const bool result = done();
        --m_inside;
        return result;
    }

    void WaitIdle(std::condition_variable& cv, std::unique_lock<std::mutex>& lock,
                  const std::function<bool()>& done) override
    {
        static thread_local ThreadEnd end;
        (void)end;
        const std::thread::id thread = std::this_thread::get_id();
        if (done())
            return;
        {
            std::lock_guard<std::mutex> guard(m_mutex);
            m_threads[thread] = TimePoint::max();
        }
        cv.wait(lock, done);
        // The clock may have gone while the thread waited.
        std::lock_guard<std::mutex> registry(registryMutex());
        if (current() == this) {
            std::lock_guard<std::mutex> guard(m_mutex);
            m_threads[thread] = TimePoint::min();
        }
    }

    bool Arm(SvcClockAlarm* alarm, TimePoint due) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_alarms[alarm] = Armed{due, ++m_lastArm};
        return true;
    }
    void Disarm(SvcClockAlarm* alarm) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_alarms.erase(alarm);
    }

    // Moves the clock on by ms; timers due meanwhile fire in order of their
    // moment, each seeing the clock at that moment. Threads waiting for a
    // moment up to then go on, as after a hold-up of the machine.
    void advance(qint64 ms) { fireUntil(Now() + std::chrono::milliseconds(ms)); }

    // Timers armed now.
    int armedTimers() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return int(m_alarms.size());
    }

    // Threads inside a wait on the clock, blocked or not.
    int threadsWaiting() const { return m_inside; }

    // Threads waiting for a moment after the one they may run to.
    int blockedThreads() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return int(std::count_if(m_waiting.cbegin(), m_waiting.cend(),
                                 [this](const auto& w) { return w.second > m_limit; }));
    }

    // Lets the threads run ms on from the moment they may run to now, and
    // returns at once.
    void allowThreads(qint64 ms)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_limit = std::max(m_now, m_limit) + std::chrono::milliseconds(ms);
    }
    // Holds the threads at the present moment again.
    void holdThreads()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_limit = m_now;
    }

    // Lets the waiting threads run ms on, then waits (handling events, since
    // some threads need the test's thread to answer them) until the given
    // number of threads waits beyond that moment, and moves the clock there.
    // False when they have not within timeoutMs of real time.
    bool runThreads(qint64 ms, int threads, int timeoutMs = 10000)
    {
        allowThreads(ms);
        TimePoint target;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            target = m_limit;
        }
        if (!waitBlocked(threads, timeoutMs))
            return false;
        fireUntil(target);
        return true;
    }

    // Waits until the given number of threads waits on the clock beyond the
    // moment they may run to, handling events meanwhile.
    bool waitBlocked(int threads, int timeoutMs = 10000) const
    {
        QElapsedTimer timer;
        timer.start();
        while (blockedThreads() != threads) {
            if (timer.elapsed() > timeoutMs)
                return false;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            QThread::yieldCurrentThread();
        }
        return true;
    }

    // Waits, handling events, until every thread that has waited on the
    // clock and still runs waits again, for a moment after the one it may run
    // to or idly: what was due up to now has been done. A thread woken by
    // its own condition rather than by the clock counts as waiting until it
    // looks. False when they have not within timeoutMs of real time.
    bool settle(int timeoutMs = 10000) const
    {
        const auto idle = [this] {
            std::lock_guard<std::mutex> lock(m_mutex);
            return std::all_of(m_threads.cbegin(), m_threads.cend(),
                               [this](const auto& t) { return t.second > m_limit; });
        };
        QElapsedTimer timer;
        timer.start();
        while (!idle()) {
            if (timer.elapsed() > timeoutMs)
                return false;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            QThread::yieldCurrentThread();
        }
        return true;
    }

private:
    // Tells the clock of the moment that the thread that waited on it ends.
    struct ThreadEnd
    {
        ~ThreadEnd()
        {
            std::lock_guard<std::mutex> lock(registryMutex());
            if (FakeClock* clock = current()) {
                std::lock_guard<std::mutex> guard(clock->m_mutex);
                clock->m_threads.erase(std::this_thread::get_id());
            }
        }
    };
    static std::mutex& registryMutex()
    {
        static std::mutex mutex;
        return mutex;
    }
    static FakeClock*& current()
    {
        static FakeClock* clock = nullptr;
        return clock;
    }

    struct Armed
    {
        TimePoint due;
        quint64 order = 0;
    };

    void fireUntil(TimePoint target)
    {
        for (;;) {
            SvcClockAlarm* next = nullptr;
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                auto first = m_alarms.end();
                for (auto it = m_alarms.begin(); it != m_alarms.end(); ++it) {
                    if (it->second.due > target)
                        continue;
                    if (first == m_alarms.end() || it->second.due < first->second.due
                        || (it->second.due == first->second.due
                            && it->second.order < first->second.order))
                        first = it;
                }
                if (first == m_alarms.end()) {
                    m_now = std::max(m_now, target);
                    m_limit = std::max(m_limit, m_now);
                    return;
                }
                next = first->first;
                m_now = std::max(m_now, first->second.due);
                m_limit = std::max(m_limit, m_now);
                m_alarms.erase(first);
            }
            next->Ring();
        }
    }

    mutable std::mutex m_mutex;
    TimePoint m_now;
    TimePoint m_limit; // waits of threads up to here pass, moving the clock
    const TimePoint m_start;
    std::map<SvcClockAlarm*, Armed> m_alarms;
    quint64 m_lastArm = 0;
    std::map<int, TimePoint> m_waiting; // threads waiting, by turn, and their moment
    // Every thread that waited on the clock: the moment it waits for,
    // TimePoint::max() while it waits to be told, TimePoint::min() while it
    // works.
    std::map<std::thread::id, TimePoint> m_threads;
    std::atomic<int> m_lastWaiter{0};
    std::atomic<int> m_inside{0};
    std::atomic<bool> m_gone{false};
};

} // namespace HalvernTest
