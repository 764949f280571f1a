// Event delivery figures: how late the last event of a burst reaches a slow
// observer, how long a slow observer holds a fast one, and the throughput to
// one observer. Prints its figures; it asserts nothing.
//
//   bench_event_bus [seconds of the burst, default 10]

#include "service_manager.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <mutex>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

CServiceManager* svc()
{
    return CServiceManager::GetInstance();
}

long long nowUs()
{
    return std::chrono::duration_cast<std::chrono::microseconds>(Clock::now().time_since_epoch())
        .count();
}

// Records when each event arrived; p3 carries the time it was posted (us).
class Timed : public IObserver<CEventBean>
{
public:
    explicit Timed(std::chrono::microseconds cost)
        : m_cost(cost)
    {}
    void Update(CEventBean* e) override
    {
        const long long lag = nowUs() - e->p3;
        if (m_cost.count() > 0) {
            // Busy, like an observer that does real work in Update.
            const auto end = Clock::now() + m_cost;
            while (Clock::now() < end) {
            }
        }
        std::lock_guard<std::mutex> lock(m_mutex);
        ++m_count;
        m_lastLagUs = lag;
        if (lag > m_maxLagUs)
            m_maxLagUs = lag;
        if (e->p1 == kLast)
            m_lastSeen = true;
    }
    long long count()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_count;
    }
    bool lastSeen()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_lastSeen;
    }
    long long lastLagUs()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_lastLagUs;
    }
    long long maxLagUs()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_maxLagUs;
    }

    static constexpr long long kLast = -42;

private:
    std::chrono::microseconds m_cost;
    std::mutex m_mutex;
    long long m_count = 0;
    long long m_lastLagUs = 0;
    long long m_maxLagUs = 0;
    bool m_lastSeen = false;
};

// Set when an observer's last event did not come: its figures measured a
// delivery that never ended, and the program exits non-zero.
bool g_undelivered = false;

void waitFor(Timed& t, double limitSec)
{
    const auto end = Clock::now() + std::chrono::duration<double>(limitSec);
    while (!t.lastSeen() && Clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    if (!t.lastSeen()) {
        std::printf("FAILED: an observer's last event was not delivered in %.0f s\n", limitSec);
        g_undelivered = true;
    }
}

CEventBean status(long long device, int code = SvcEvent::DEVICE_STATUS)
{
    return CEventBean(code, device, 5116, nowUs());
}

// Posts `rate` device-status events a second for `seconds`, spread over
// `devices` devices, then one last event.
long long burst(int rate, double seconds, int devices, int code = SvcEvent::DEVICE_STATUS)
{
    const long long total = static_cast<long long>(rate * seconds);
    const auto start = Clock::now();
    for (long long i = 0; i < total; ++i) {
        const auto due = start + std::chrono::microseconds(i * 1000000 / rate);
        while (Clock::now() < due)
            std::this_thread::sleep_for(std::chrono::microseconds(50));
        svc()->ReportEvent(status(i % devices, code));
    }
    svc()->ReportEvent(status(Timed::kLast, code));
    return total + 1;
}

void slowObserverBurst(double seconds)
{
    Timed slow(std::chrono::microseconds(500));
    svc()->AttachServiceEvent(&slow, EVENT_GROUP_DEVICE);
    const long long posted = burst(10000, seconds, 500);
    waitFor(slow, 600);
    std::printf("slow observer (0.5 ms a call), 10000 status events/s for %.0f s over 500 "
                "devices:\n  last event delivered %.3f s after it was posted; %lld of %lld "
                "delivered (%lld older states replaced by newer ones)\n",
                seconds, slow.lastLagUs() / 1e6, slow.count(), posted, posted - slow.count());
    svc()->DetachServiceEvent(&slow, EVENT_GROUP_DEVICE);
}

void slowObserverDoesNotHoldOthers(double seconds)
{
    // A slow observer of another group, and one of the same group.
    Timed slowOther(std::chrono::microseconds(2000));
    Timed slowSame(std::chrono::microseconds(2000));
    Timed fast(std::chrono::microseconds(0));
    svc()->AttachServiceEvent(&slowOther, EVENT_GROUP_SESSION);
    svc()->AttachServiceEvent(&slowSame, EVENT_GROUP_DEVICE);
    svc()->AttachServiceEvent(&fast, EVENT_GROUP_DEVICE);
    std::thread other([seconds] { burst(2000, seconds, 1, SvcEvent::PUSH_SUBSCRIBE); });
    burst(200, seconds, 50);
    other.join();
    waitFor(fast, 60);
    std::printf("fast device observer beside two slow ones (2 ms a call, one in its group, "
                "one in another group at 2000 events/s):\n  device-status delay max %.3f ms, "
                "last %.3f ms\n",
                fast.maxLagUs() / 1e3, fast.lastLagUs() / 1e3);
    waitFor(slowSame, 600);
    waitFor(slowOther, 600);
    svc()->DetachServiceEvent(&slowOther, EVENT_GROUP_SESSION);
    svc()->DetachServiceEvent(&slowSame, EVENT_GROUP_DEVICE);
    svc()->DetachServiceEvent(&fast, EVENT_GROUP_DEVICE);
}

void throughput()
{
    Timed fast(std::chrono::microseconds(0));
    svc()->AttachServiceEvent(&fast, EVENT_GROUP_SESSION);
    const long long n = 500000;
    const auto start = Clock::now();
    for (long long i = 0; i < n; ++i)
        svc()->ReportEvent(CEventBean(SvcEvent::PUSH_SUBSCRIBE, i, 0, nowUs()));
    svc()->ReportEvent(CEventBean(SvcEvent::PUSH_SUBSCRIBE, Timed::kLast, 0, nowUs()));
    waitFor(fast, 600);
    const double sec = std::chrono::duration<double>(Clock::now() - start).count();
    std::printf("throughput to one observer: %lld events in %.3f s (%.0f events/s)\n", fast.count(),
                sec, fast.count() / sec);
    svc()->DetachServiceEvent(&fast, EVENT_GROUP_SESSION);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Events need no store, but the library must never touch a real data folder.
    QTemporaryDir data;
    qputenv("HALVERN_DATA_DIR", QFile::encodeName(data.path()));
    const double seconds = argc > 1 ? std::atof(argv[1]) : 10.0;

    slowObserverBurst(seconds);
    slowObserverDoesNotHoldOthers(seconds / 2);
    throughput();
    CServiceManager::DelInstance();
    return g_undelivered ? 1 : 0;
}
