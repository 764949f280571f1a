// The real devices while the library runs: their cache, the periodic check
// of each (its clock, and a signed GetDeviceInformation that shows whether
// it still takes the account), and their command threads.

#include "onvif/real_devices.h"
#include "base/thread_name.h"

#include "base/log.h"
#include "core/device_store.h"
#include "onvif/reach.h"
#include "onvif/real_state.h"
#include "onvif/stream_lookup.h"
#include "svc_clock.h"
#include "svc_errors.h"
#include "svc_event_codes.h"

#include <sqlite3.h>

#include <chrono>
#include <cstdlib>
#include <set>

namespace svc {
namespace onvif {

// --- CommandQueue -----------------------------------------------------------

CommandQueue::CommandQueue()
    : m_thread(svc::namedThread("onvif-commands", [this] { run(); }))
{}

CommandQueue::~CommandQueue()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
        m_jobs.clear(); // what is not sent yet is not sent to a device that goes
    }
    m_wake.notify_all();
    if (m_thread.joinable())
        m_thread.join();
}

void CommandQueue::push(std::function<void()> job)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_jobs.push_back(std::move(job));
    }
    m_wake.notify_all();
}

void CommandQueue::run()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_stopping || !m_jobs.empty(); });
        if (m_stopping)
            return;
        std::function<void()> job = std::move(m_jobs.front());
        m_jobs.pop_front();
        lock.unlock();
        job();
        lock.lock();
    }
}

// --- The engine ---------------------------------------------------------------

RealDevices::RealDevices(Core& core)
    : m_state(std::make_unique<State>(core))
{
    m_state->driver = &m_driver;
    // The tests' stand-in cameras are channels of the simulated site whose
    // streams a test names: they are served as real cameras are.
    core.drivers().add(&m_driver, [](CHN_ID chnId) { return testLookupClaims(chnId); });
}

RealDevices::~RealDevices()
{
    stop();
    m_state->core.drivers().remove(&m_driver);
}

int RealDevices::start()
{
    State& s = *m_state;
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        s.stopping = false;
        s.running = true;
    }
    s.load(-1);
    std::lock_guard<std::mutex> lock(s.mutex);
    if (!s.devices.empty())
        s.startChecker();
    return 0;
}

void RealDevices::stop()
{
    State& s = *m_state;
    // Subscriptions end while their devices are still known.
    s.events.stopAll();
    std::thread checker;
    std::map<DEV_ID, std::unique_ptr<CommandQueue>> queues;
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        s.stopping = true;
        s.running = false;
        checker.swap(s.checker);
        queues.swap(s.queues);
    }
    s.wake.notify_all();
    if (checker.joinable())
        checker.join();
    queues.clear();
    s.endPatrols(-1);
    s.reapPatrols(true);
    std::lock_guard<std::mutex> lock(s.mutex);
    s.devices.clear();
    s.owners.clear();
    s.stale.clear();
    s.soon.clear();
    s.awaySince.clear();
    s.restarting.clear();
    s.eventServices.clear();
    s.ioServices.clear();
}

RealDevices::State& realState()
{
    return core().engine<RealDevices>().state();
}

DeviceLink linkOf(const RealDevice& d)
{
    DeviceLink link;
    link.deviceUrl = d.deviceUrl;
    link.mediaUrl = d.mediaUrl;
    link.ptzUrl = d.ptzUrl;
    link.account.user = d.user;
    link.account.password = d.password;
    link.account.clockOffsetSec = d.clockOffsetSec;
    link.account.allowBasic = d.allowBasicAuth;
    link.timeoutMs = core().settings().onvifTimeoutMs;
    return link;
}

// --- The cache ----------------------------------------------------------------

void RealDevices::State::load(DEV_ID only)
{
    std::vector<RealDevice> found;
    const int rc = core.store().read([&](sqlite3* db) { return loadRealDevices(db, found, only); });
    if (rc != 0) {
        svcLog(4, "svc/onvif", __LINE__,
               QStringLiteral("The real devices could not be read (code %1)").arg(rc));
        return;
    }
    std::lock_guard<std::mutex> lock(mutex);
    if (only >= 0) {
        auto it = devices.find(only);
        if (it != devices.end()) {
            for (const RealChannel& c : it->second.channels)
                owners.erase(c.id);
            devices.erase(it);
        }
    } else {
        devices.clear();
        owners.clear();
    }
    // The stored reading is what makes a device ONVIF's: from here on its
    // driver serves it, until its record is deleted.
    std::vector<DEV_ID> loaded;
    for (RealDevice& d : found) {
        for (const RealChannel& c : d.channels)
            owners[c.id] = d.id;
        const DEV_ID id = d.id;
        core.drivers().serve(id, driver);
        devices[id] = std::move(d);
        loaded.push_back(id);
    }
    if (!running)
        return;
    if (!devices.empty())
        startChecker();
    for (DEV_ID id : loaded)
        events.watch(id);
}

void RealDevices::State::forget(DEV_ID id)
{
    std::unique_ptr<CommandQueue> queue;
    {
        std::lock_guard<std::mutex> lock(mutex);
        auto it = devices.find(id);
        if (it != devices.end()) {
            for (const RealChannel& c : it->second.channels)
                owners.erase(c.id);
            devices.erase(it);
        }
        stale.erase(id);
        soon.erase(id);
        awaySince.erase(id);
        restarting.erase(id);
        core.drivers().forget(id);
        eventServices.erase(id);
        ioServices.erase(id);
        auto q = queues.find(id);
        if (q != queues.end()) {
            queue = std::move(q->second);
            queues.erase(q);
        }
    }
    queue.reset();
    endPatrols(id);
    events.forget(id);
}

bool RealDevices::State::device(DEV_ID id, RealDevice& out)
{
    std::lock_guard<std::mutex> lock(mutex);
    auto it = devices.find(id);
    if (it == devices.end())
        return false;
    out = it->second;
    return true;
}

bool RealDevices::State::channel(CHN_ID chnId, RealDevice& dev, RealChannel& chn)
{
    std::lock_guard<std::mutex> lock(mutex);
    auto owner = owners.find(chnId);
    if (owner == owners.end())
        return false;
    auto it = devices.find(owner->second);
    if (it == devices.end())
        return false;
    for (const RealChannel& c : it->second.channels) {
        if (c.id == chnId) {
            dev = it->second;
            chn = c;
            return true;
        }
    }
    return false;
}

void RealDevices::State::setStatus(DEV_ID id, int status)
{
    int before = status;
    QString address;
    {
        std::lock_guard<std::mutex> lock(mutex);
        auto it = devices.find(id);
        if (it == devices.end())
            return;
        before = it->second.status;
        it->second.status = status;
        address = QString::fromStdString(it->second.address);
        if (status != SvcErr::DEVICE_RESTARTING)
            restarting.erase(id);
        else if (before != status)
            restarting[id] = Restart{SvcClock::Get().Now(), false};
        // Away: it does not answer (a refused account answers).
        const bool away = status == kOfflineStatus || status == SvcErr::DEVICE_RESTARTING;
        const bool wasAway = before == kOfflineStatus || before == SvcErr::DEVICE_RESTARTING;
        if (!away) {
            awaySince.erase(id);
        } else if (!wasAway || !awaySince.count(id)) {
            const SvcClock::TimePoint now = SvcClock::Get().Now();
            awaySince[id] = now;
            replanFrom = replan ? std::min(replanFrom, now) : now;
            replan = true;
        }
    }
    wake.notify_all();
    if (before == status)
        return;
    events.watch(id); // back, or away: its subscription follows
    // The store's status and the events a simulated device's change posts.
    svc::setDeviceStatus(core.store(), core.bus(), id, status);
    const QString now = SvcIsOnlineStatus(status)          ? QStringLiteral("online")
                        : status == SvcErr::WRONG_PASSWORD ? QStringLiteral("refusing the account")
                        : status == SvcErr::DEVICE_RESTARTING ? QStringLiteral("restarting")
                                                              : QStringLiteral("offline");
    svcLog(2, "svc/onvif", __LINE__,
           QStringLiteral("Device %1 at %2 is %3").arg(id).arg(address, now));
}

void RealDevices::State::checkSoon(DEV_ID id)
{
    {
        std::lock_guard<std::mutex> lock(mutex);
        if (!devices.count(id))
            return;
        soon.insert(id);
        startChecker();
    }
    wake.notify_all();
}

void RealDevices::State::post(DEV_ID id, std::function<void()> job)
{
    std::lock_guard<std::mutex> lock(mutex);
    if (stopping || !devices.count(id))
        return;
    std::unique_ptr<CommandQueue>& q = queues[id];
    if (!q)
        q = std::make_unique<CommandQueue>();
    q->push(std::move(job));
}

// --- The checks ---------------------------------------------------------------

void RealDevices::State::startChecker()
{
    // Under mutex. No thread before the site holds a real device: tests that
    // move the library's clock count the threads that wait on it.
    if (checker.joinable() || stopping || !running)
        return;
    checker = svc::namedThread("onvif-check", [this] { checkLoop(); });
}

namespace {

// How often, and for how long, a device that went away is looked for before
// the period's checks take over; how long a restart may take.
constexpr std::chrono::seconds kAwayCheck(1);
constexpr std::chrono::seconds kAwayQuickChecks(60);
constexpr std::chrono::minutes kLongestRestart(5);

} // namespace

void RealDevices::State::checkLoop()
{
    const auto period = std::chrono::seconds(core.settings().onvifCheckSeconds);
    SvcClock& clock = SvcClock::Get();
    SvcClock::TimePoint due = clock.Now() + period;
    SvcClock::TimePoint quickDue = clock.Now() + kAwayCheck;
    std::unique_lock<std::mutex> lock(mutex);
    // The devices in their first minute away (under mutex).
    const auto quickOnes = [this, &clock] {
        std::set<DEV_ID> out;
        for (const auto& a : awaySince)
            if (clock.Now() - a.second < kAwayQuickChecks && devices.count(a.first))
                out.insert(a.first);
        return out;
    };
    while (!stopping) {
        const bool quick = !quickOnes().empty();
        clock.WaitUntil(wake, lock, quick ? std::min(due, quickDue) : due,
                        [this] { return stopping || !soon.empty() || replan; });
        if (stopping)
            break;
        if (replan) {
            replan = false;
            // A second from when it went away, not from when this thread
            // came to it: the clock may have moved on meanwhile (the thread
            // started late, or a check held it).
            quickDue = std::min(quickDue, replanFrom + kAwayCheck);
            continue;
        }
        std::set<DEV_ID> now;
        if (!soon.empty()) {
            now.swap(soon);
        } else if (clock.Now() >= due) {
            for (const auto& d : devices)
                now.insert(d.first);
            due = clock.Now() + period;
            quickDue = clock.Now() + kAwayCheck;
        } else if (quick && clock.Now() >= quickDue) {
            now = quickOnes();
            quickDue = clock.Now() + kAwayCheck;
        } else {
            continue;
        }
        lock.unlock();
        for (DEV_ID n : now) {
            if (stopping)
                break;
            check(n);
        }
        lock.lock();
    }
}

void RealDevices::State::check(DEV_ID id)
{
    RealDevice d;
    bool wasStale = false;
    {
        std::lock_guard<std::mutex> lock(mutex);
        auto it = devices.find(id);
        if (it == devices.end())
            return;
        d = it->second;
        wasStale = stale.count(id) > 0;
    }
    if (!mayReach(d.deviceUrl.host())) {
        setStatus(id, kOfflineStatus);
        return;
    }
    // A device deleted while its check waited on it is asked nothing more:
    // after each of its calls the check looks whether the device is still
    // there before it goes on.
    const auto known = [this, id] {
        std::lock_guard<std::mutex> lock(mutex);
        return devices.count(id) > 0;
    };
    DeviceLink link = linkOf(d);
    long long offset = d.clockOffsetSec;
    const int clockRc = readClockOffset(link, offset);
    if (!known())
        return;
    int status = kOnlineStatus;
    if (clockRc == SvcErr::NETWORK_ERROR || clockRc == SvcErr::NOT_ONVIF) {
        status = kOfflineStatus;
    } else {
        if (clockRc == 0) {
            link.account.clockOffsetSec = offset;
            if (std::llabs(offset - d.clockOffsetSec) > 1) {
                core.store().write([&](sqlite3* db) {
                    Statement st(db, "UPDATE devices SET clock_offset = ? WHERE id = ?");
                    st.bind(1, offset).bind(2, id);
                    return st.exec() ? 0 : int(SvcErr::DB_OPERATION_FAILED);
                });
                std::lock_guard<std::mutex> lock(mutex);
                auto it = devices.find(id);
                if (it != devices.end())
                    it->second.clockOffsetSec = offset;
            }
        }
        // The clock needs no account on most cameras: each check also makes
        // a signed call, so a password changed on the camera shows within
        // one period. A fault other than a refusal is still an answer: the
        // device's service is there.
        DeviceInformation info;
        const int rc = link.getDeviceInformation(info);
        if (!known())
            return;
        const bool refused = rc == SvcErr::WRONG_PASSWORD || rc == SvcErr::BASIC_AUTH_REFUSED;
        status = refused                                                  ? rc
                 : rc == SvcErr::NETWORK_ERROR || rc == SvcErr::NOT_ONVIF ? kOfflineStatus
                                                                          : kOnlineStatus;
        if (rc != 0 && rc != d.status)
            svcLog(3, "svc/onvif", __LINE__,
                   QStringLiteral("Device %1: %2").arg(id).arg(link.lastDetail()));
        if (status == kOnlineStatus && wasStale) {
            DeviceReading reading;
            if (readDeviceAt(d.deviceUrl, link.account, link.timeoutMs, reading) == 0) {
                bool portsAdded = false;
                const int rc = core.store().write(
                    [&](sqlite3* db) { return updateReading(db, id, reading, &portsAdded); });
                if (rc == 0) {
                    {
                        std::lock_guard<std::mutex> lock(mutex);
                        stale.erase(id);
                        eventServices[id] = reading.eventsUrl;
                        ioServices[id] = reading.deviceIoUrl;
                    }
                    load(id);
                    svcLog(2, "svc/onvif", __LINE__,
                           QStringLiteral("Device %1 read again at its address").arg(id));
                    // Its new alarm inputs and outputs are listed as they are.
                    if (portsAdded)
                        core.bus().post(CEventBean(SvcEvent::CHANNELS_CHANGED, id, 0, 0));
                }
            }
        }
    }
    if (d.status == SvcErr::DEVICE_RESTARTING) {
        std::lock_guard<std::mutex> lock(mutex);
        auto it = restarting.find(id);
        const auto since = it != restarting.end() ? SvcClock::Get().Now() - it->second.since
                                                  : SvcClock::Duration::max();
        if (status == kOfflineStatus && since < kLongestRestart) {
            status = SvcErr::DEVICE_RESTARTING;
            it->second.wentAway = true;
        } else if (SvcIsOnlineStatus(status) && since < kAwayQuickChecks && !it->second.wentAway) {
            // Still up before it goes down for its restart.
            status = SvcErr::DEVICE_RESTARTING;
        }
    }
    setStatus(id, status);
}

// --- The families' entry ------------------------------------------------------

void checkSoon(DEV_ID id)
{
    realState().checkSoon(id);
}

} // namespace onvif
} // namespace svc
