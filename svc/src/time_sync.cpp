// The devices' periodic time sync (record 201): one library thread that
// waits on the library's clock for the next round and, while the sync is on,
// gives every online device this computer's time.

#include "time_sync.h"
#include "base/thread_name.h"

#include "base/log.h"
#include "core/core.h"
#include "svc_clock.h"
#include "svc_config.h"
#include "svc_devices.h"
#include "svc_errors.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace svc {
namespace {

class TimeSyncState : public FamilyState
{
public:
    explicit TimeSyncState(Core&) {}
    ~TimeSyncState() override { stop(); }

    void start()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_thread.joinable())
            return;
        m_stop = false;
        m_thread = svc::namedThread("time-sync", [this] { run(); });
    }

    void stop() override
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_stop = true;
        }
        m_cv.notify_all();
        if (m_thread.joinable() && m_thread.get_id() != std::this_thread::get_id())
            m_thread.join();
    }

    void changed()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_changed = true;
        }
        m_cv.notify_all();
    }

    int rounds()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_rounds;
    }

private:
    void run()
    {
        bool wasOn = false;
        SvcClock::TimePoint last = SvcClock::Get().Now();
        std::unique_lock<std::mutex> lock(m_mutex);
        while (!m_stop) {
            m_changed = false;
            CServiceParam settings;
            lock.unlock();
            SvcConfig().GetSysConfig(SysConfigId::SERVICE, &settings);
            lock.lock();
            const bool on = settings.autoTimeSync == 1 && settings.syncIntervalMin > 0;
            // Read anew each round: tests install a clock of their own.
            SvcClock& clock = SvcClock::Get();
            if (on && !wasOn)
                last = clock.Now(); // the first round one interval after it is switched on
            wasOn = on;
            if (!on) {
                // Nothing to do until the record changes: an idle wait, not
                // one for a moment of the clock, which tests move for other
                // families.
                clock.WaitIdle(m_cv, lock, [this] { return m_stop || m_changed; });
                continue;
            }
            const auto due = last + std::chrono::minutes(settings.syncIntervalMin);
            clock.WaitUntil(m_cv, lock, due, [this] { return m_stop || m_changed; });
            if (m_stop || m_changed || clock.Now() < due)
                continue;
            lock.unlock();
            syncAll();
            lock.lock();
            ++m_rounds;
            last = SvcClock::Get().Now();
        }
    }

    static void syncAll()
    {
        SvcDevices devices;
        int synced = 0;
        int failed = 0;
        for (tagDeviceType type : {DEVICE_TYPE_ENCODER, DEVICE_TYPE_DECODER, DEVICE_TYPE_ACCESS}) {
            std::list<long long> ids;
            devices.DevGetDeviceList(type, ids);
            for (long long id : ids) {
                const int rc = devices.DevSyncTime(id);
                if (rc == 0)
                    ++synced;
                else if (rc != SvcErr::DEVICE_OFFLINE)
                    ++failed;
            }
        }
        svcLog(failed ? 4 : 2, "svc/time_sync", __LINE__,
               QStringLiteral("Device time sync: %1 devices synced, %2 failed")
                   .arg(synced)
                   .arg(failed));
    }

    std::mutex m_mutex;
    std::condition_variable m_cv;
    std::thread m_thread;
    bool m_stop = false;
    bool m_changed = false;
    int m_rounds = 0;
};

} // namespace

void startTimeSync()
{
    core().family<TimeSyncState>().start();
}

void timeSyncSettingsChanged()
{
    if (Core* c = existingCore())
        c->family<TimeSyncState>().changed();
}

int timeSyncRounds()
{
    return core().family<TimeSyncState>().rounds();
}

} // namespace svc
