/*
 * Raises simulated alarms from a background thread that sleeps until the earliest of three
 * deadlines: a device alarm, a server alarm or the hourly prune. Starting first stops and joins an
 * earlier thread, then launches the loop, which calls the same two raising methods that can be
 * called directly. The mutex guards only the stop flag and the waiting; it is released while
 * alarms are raised or pruned.
 */
#include "sim/alarm_generator.h"
#include "base/thread_name.h"

#include "core/core.h"
#include "svc_errors.h"
#include "svc_types.h"

#include <QRandomGenerator>

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace svc {
namespace {

struct Kind
{
    int type;
    int level;
};

// Video channel alarms: motion, tampering, video loss.
const Kind kVideoKinds[] = {{501, 2}, {501, 2}, {503, 1}, {505, 0}};
const Kind kInputKind = {601, 1};
// A zone of an alarm control panel that is not bypassed: "Zone Alarm".
const Kind kZoneKind = {701, 3};
constexpr int kZoneAlarmSubType = 100100;
constexpr int kServerFault = 313;
constexpr int kServerFaultCleared = 314;

} // namespace

AlarmGenerator::~AlarmGenerator()
{
    // Destroying a std::thread that is still joinable terminates the process, and the loop uses
    // this object's members.
    stop();
}

void AlarmGenerator::start(int intervalSec, int serverIntervalSec)
{
    stop();
    // Alarms past their retention go at start, then once an hour.
    m_core.pruneAlarms();
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // stop() sets the flag even when no thread ran; left set, it would end the new loop at its
        // first wait.
        m_stopping = false;
    }
    m_thread = svc::namedThread("sim-alarms", &AlarmGenerator::loop, this, intervalSec,
                                serverIntervalSec);
}

void AlarmGenerator::stop()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_all();
    // A thread that joined itself would deadlock, so a call from the loop's own thread only sets
    // the flag.
    if (m_thread.joinable() && m_thread.get_id() != std::this_thread::get_id())
        m_thread.join();
}

int AlarmGenerator::raiseOne()
{
    struct Source
    {
        long long id;
        int type;
    };
    std::vector<Source> sources;
    // The LEFT JOIN keeps channels without an alarm point, but a type 7 channel needs one: its
    // tests on p are not true for NULL.
    const int rc = m_core.store().read([&](sqlite3* db) -> int {
        Statement st(db, "SELECT c.id, c.type FROM channels c JOIN devices d ON d.id = "
                         "c.device_id LEFT JOIN alarm_points p ON p.chn_id = c.id "
                         "WHERE ((c.type IN (0, 2, 10) AND d.dev_class = 0) OR (c.type = 7 AND "
                         "d.dev_class IN (3, 6) AND p.kind = 0 AND p.state <> 2)) "
                         "AND c.state IN (0, 5095, 5116) AND d.status IN (0, 5095, 5116) "
                         "ORDER BY c.id");
        while (st.next())
            if (driverOf(st.int64(0)).makesUp(MadeUp::Alarms))
                sources.push_back({st.int64(0), st.int32(1)});
        // next() also ends the loop on an error, so a failed query is told apart here from one
        // without rows.
        return st.failed() ? int(SvcErr::DB_OPERATION_FAILED) : 0;
    });
    if (rc != 0)
        return rc;
    if (sources.empty())
        return SvcErr::NOT_FOUND;
    QRandomGenerator* rnd = QRandomGenerator::global();
    const Source& s = sources[rnd->bounded(int(sources.size()))];
    if (s.type == 7)
        return m_core.raiseAlarm(kZoneKind.type, s.id, kZoneKind.level, kZoneAlarmSubType);
    // A pressed emergency bell reports like an alarm input.
    const Kind k = s.type == CHANNEL_TYPE_ALARM_IN || s.type == CHANNEL_TYPE_DOORBELL
                       ? kInputKind
                       : kVideoKinds[rnd->bounded(int(sizeof(kVideoKinds) / sizeof(Kind)))];
    // 501 fills two of the four video entries, so it is drawn about half the time, 503 and 505 a
    // quarter each.
    return m_core.raiseAlarm(k.type, s.id, k.level);
}

int AlarmGenerator::raiseServerOne()
{
    // The server's fault and its recovery take turns.
    const bool fault = !m_serverFault;
    const int rc = m_core.raiseServerAlarm(fault ? kServerFault : kServerFaultCleared,
                                           fault ? 0 : 2);
    // Flipped only on success, so a fault that could not be raised is tried again before any
    // recovery.
    if (rc == 0)
        m_serverFault = fault;
    return rc;
}

void AlarmGenerator::loop(int intervalSec, int serverIntervalSec)
{
    using Clock = std::chrono::steady_clock;
    // A gap between half and one and a half of the mean; none when 0.
    const auto gap = [](int meanSec) {
        // For a mean of 60 this gives 30000 ms plus 0 to 60000 ms, so 30 to 90 seconds.
        return std::chrono::milliseconds(500LL * meanSec
                                         + QRandomGenerator::global()->bounded(1000 * meanSec + 1));
    };
    const Clock::time_point never = Clock::time_point::max();
    Clock::time_point nextDevice = intervalSec > 0 ? Clock::now() + gap(intervalSec) : never;
    Clock::time_point nextServer = serverIntervalSec > 0 ? Clock::now() + gap(serverIntervalSec)
                                                         : never;
    Clock::time_point nextPrune = Clock::now() + std::chrono::hours(1);
    std::unique_lock<std::mutex> lock(m_mutex);
    const auto stopping = [this] { return m_stopping; };
    for (;;) {
        // nextPrune is always finite, so the wait has a real deadline even when both alarm kinds
        // are off.
        const Clock::time_point due = std::min({nextDevice, nextServer, nextPrune});
        // The flag is tested before sleeping too, so a stop() that came while the lock was
        // released is not missed.
        if (m_wake.wait_until(lock, due, stopping))
            return;
        const Clock::time_point now = Clock::now();
        lock.unlock();
        if (now >= nextDevice) {
            raiseOne();
            // Counted from now, not from the old deadline: after a delay one alarm is raised, with
            // no burst to catch up.
            nextDevice = now + gap(intervalSec);
        }
        if (now >= nextServer) {
            raiseServerOne();
            nextServer = now + gap(serverIntervalSec);
        }
        if (now >= nextPrune) {
            m_core.pruneAlarms();
            nextPrune = now + std::chrono::hours(1);
        }
        lock.lock();
    }
}

} // namespace svc
