// The power of the walls' screens: how the wall's device reaches them (serial
// port and protocol), their daily switching times and a delayed switch-off,
// all kept in the store; the switching itself runs on one library thread on
// the library's clock, as the device would do it. The screens' power is kept
// with the wall and every switch is written to the library's log.

#include "base/thread_name.h"
#include "svc_video_walls.h"

#include "base/log.h"
#include "core/core.h"
#include "core/site_settings.h"
#include "session_hooks.h"
#include "store/store.h"
#include "svc_clock.h"
#include "svc_codes.h"
#include "svc_errors.h"
#include "user_accounts.h"
#include "wall_store.h"

#include <QDateTime>
#include <QTime>

#include <sqlite3.h>

#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

using namespace svc;

namespace {

using TimePoint = SvcClock::TimePoint;
constexpr int kDaySecs = 24 * 3600;
// Twelve hours. VideoWallDelaySwitchPower takes 1 up to and including this value.
constexpr int kMaxDelayMinutes = 720;

// The screens' power of every wall, switched on the thread below.
class WallPowerFamily : public FamilyState
{
public:
    explicit WallPowerFamily(Core&) {}
    // Destroying a std::thread that is still joinable ends the process, so the thread is joined
    // here even if nobody called stop(). A second stop() finds nothing to join and does no harm.
    ~WallPowerFamily() override { stop(); }

    void stop() override
    {
        {
            // The flag is set under the mutex that run() holds while it tests its wait condition.
            // Without the lock the change could fall between that test and the sleep, and the
            // wake-up would be lost.
            std::lock_guard<std::mutex> lock(mutex);
            stopping = true;
        }
        cv.notify_all();
        // Joined without the mutex, because run() has to take it again before it can leave its
        // loop. Holding it here would deadlock.
        if (thread.joinable())
            thread.join();
        // With the thread gone the family goes back to its initial state, so a later start() works
        // again. Pending delays are dropped, not carried over.
        std::lock_guard<std::mutex> lock(mutex);
        stopping = false;
        delays.clear();
    }

    void start()
    {
        std::lock_guard<std::mutex> lock(mutex);
        // A second call while the thread exists changes nothing, so callers may start it freely.
        // During a stop() no new thread is made either.
        if (thread.joinable() || stopping)
            return;
        // The two readings belong together: run() derives the time of day from startTod plus the
        // seconds elapsed since startedAt. Both must be set before the thread is created.
        startedAt = SvcClock::Get().Now();
        startTod = QDateTime::fromSecsSinceEpoch(clockNow()).time().msecsSinceStartOfDay() / 1000;
        // The first look covers only the time after the start, so a daily time already past is not
        // made up for: started at 09:00:00, a switch at 08:00:00 does not run at once.
        lastTod = startTod;
        thread = svc::namedThread("wall-power", [this] { run(); });
    }

    // Lets the thread see a change of the delays or of the daily times.
    void wake()
    {
        {
            // Takes the mutex itself, and it is not recursive, so a caller must have released it
            // before calling wake().
            std::lock_guard<std::mutex> lock(mutex);
            changed = true;
        }
        cv.notify_all();
    }

    void run();

    // Guards the two flags, delays and lastTod, which the library thread shares with the calling
    // threads. It is not held during store access.
    std::mutex mutex;
    std::condition_variable cv;
    bool stopping = false;
    bool changed = false;
    std::thread thread;
    // At most one entry per wall, held in memory alone: unlike the daily times, a delay has no
    // column in wall_power.
    std::map<long long, TimePoint> delays; // wall -> when its screens go off
    TimePoint startedAt;
    long long startTod = 0;
    long long lastTod = 0; // seconds into the day the thread last looked
};

WallPowerFamily& family()
{
    return core().family<WallPowerFamily>();
}

// "08:30:00" gives 30600 and midnight gives 0, so -1 is free to mean a text that is not a valid
// time of day.
int secondsOfDay(const std::string& text)
{
    const QTime t = QTime::fromString(QString::fromStdString(text), QStringLiteral("hh:mm:ss"));
    return t.isValid() ? t.msecsSinceStartOfDay() / 1000 : -1;
}

// Stores the screens' power and logs it; false when the wall is gone.
bool switchPower(long long wallId, int on, const char* why)
{
    const int rc = core().store().write([&](sqlite3* db) -> int {
        // Selecting from video_walls makes a row only for a wall that exists. For an unknown wall
        // nothing is inserted, the update then matches no row, and the change count of 0 becomes
        // NOT_FOUND.
        Statement ensure(db, "INSERT OR IGNORE INTO wall_power(wall_id) "
                             "SELECT id FROM video_walls WHERE id = ?");
        ensure.bind(1, wallId);
        if (!ensure.exec())
            return int(SvcErr::DB_OPERATION_FAILED);
        Statement up(db, "UPDATE wall_power SET power_on = ? WHERE wall_id = ?");
        up.bind(1, on).bind(2, wallId);
        if (!up.exec())
            return int(SvcErr::DB_OPERATION_FAILED);
        return sqlite3_changes(db) > 0 ? 0 : int(SvcErr::NOT_FOUND);
    });
    if (rc == 0)
        svcLog(2, "svc/wall_power", __LINE__,
               QStringLiteral("Screens of video wall %1 switched %2 (%3)")
                   .arg(wallId)
                   .arg(on ? QStringLiteral("on") : QStringLiteral("off"))
                   .arg(QLatin1String(why)));
    // False covers a failed write as well as a missing wall; in both cases no log line is written.
    return rc == 0;
}

// One enabled time of one wall. A wall with both times enabled yields two of these.
struct DailySwitch
{
    long long wallId;
    int at; // seconds into the day
    int on;
};

// Read anew from the store on every pass of the thread, so no cached copy has to be kept in step
// with VideoWallSetTimingSwitchInfo. Enabled times that do not parse are left out.
std::vector<DailySwitch> dailySwitches()
{
    std::vector<DailySwitch> out;
    core().store().read([&](sqlite3* db) -> int {
        Statement st(db, "SELECT wall_id, on_enable, on_time, off_enable, off_time "
                         "FROM wall_power WHERE on_enable <> 0 OR off_enable <> 0");
        while (st.next()) {
            if (st.int32(1)) {
                const int at = secondsOfDay(st.text(2));
                if (at >= 0)
                    out.push_back({st.int64(0), at, 1});
            }
            if (st.int32(3)) {
                const int at = secondsOfDay(st.text(4));
                if (at >= 0)
                    out.push_back({st.int64(0), at, 0});
            }
        }
        return 0;
    });
    return out;
}

// Whether the moment at (seconds into the day) lies in (from, to], the
// stretch of the day the clock passed since the last look.
bool passed(long long from, long long to, int at)
{
    if (to == from)
        return false;
    // The start is excluded and the end included, so consecutive looks do not share a second:
    // 28800 is hit by the look from 28790 to 28800, but not by the next one from 28800 to 28810.
    if (to > from)
        return at > from && at <= to;
    // A smaller end means the day rolled over: from 86390 to 10 takes in 86395 and 5, but not
    // 40000.
    return at > from || at <= to; // past midnight
}

// Each pass collects what fell due, carries it out with the mutex released, then sleeps until the
// nearest coming moment or a wake().
void WallPowerFamily::run()
{
    std::unique_lock<std::mutex> lock(mutex);
    while (!stopping) {
        // Cleared before the delays and the store are read. A wake() that arrives while the mutex
        // is released below sets it again, and the wait condition then holds, so the change gets
        // another pass.
        changed = false;
        const TimePoint now = SvcClock::Get().Now();
        const long long elapsed =
            std::chrono::duration_cast<std::chrono::seconds>(now - startedAt).count();
        // Wraps at midnight: a start at 86000 and 1000 elapsed seconds give 87000 % 86400 = 600,
        // ten past midnight.
        const long long tod = (startTod + elapsed) % kDaySecs;

        std::vector<long long> due;
        for (auto it = delays.begin(); it != delays.end();) {
            if (it->second <= now) {
                due.push_back(it->first);
                // Erased before the switch is made, so a delay fires once. erase() returns the
                // next entry, as the old iterator is no longer valid.
                it = delays.erase(it);
            } else {
                ++it;
            }
        }
        const long long from = lastTod;
        lastTod = tod;
        // Store access may take a while. With the mutex released, stop(), wake() and changes to
        // the delays need not wait for it; from, tod and due are local copies and stay valid.
        lock.unlock();
        for (long long wall : due)
            switchPower(wall, 0, "delayed switch-off");
        const std::vector<DailySwitch> daily = dailySwitches();
        for (const DailySwitch& d : daily)
            if (passed(from, tod, d.at))
                switchPower(d.wallId, d.on, "daily timer");
        lock.lock();

        // The next moment worth a look: the nearest delay or daily time.
        TimePoint next = now + std::chrono::hours(24);
        // Read after the mutex is taken again, so a delay added during the store work already
        // counts here.
        for (const auto& d : delays)
            next = std::min(next, d.second);
        for (const DailySwitch& d : daily) {
            // A time earlier in the day than now falls on the next day: at 82800, a switch at
            // 28800 gives -54000, which becomes a wait of 32400 seconds.
            long long wait = d.at - tod;
            if (wait <= 0)
                wait += kDaySecs;
            next = std::min(next, now + std::chrono::seconds(wait));
        }
        SvcClock::Get().WaitUntil(cv, lock, next, [this] { return stopping || changed; });
    }
}

// The wall's row and its device's serial ports; NOT_FOUND without the wall.
int wallDevice(sqlite3* db, long long wallId, long long& dev)
{
    // Several callers use this only to learn whether the wall exists. On failure dev keeps its old
    // value.
    Statement st(db, "SELECT dev_id FROM video_walls WHERE id = ?");
    st.bind(1, wallId);
    if (!st.next())
        return st.failed() ? int(SvcErr::DB_OPERATION_FAILED) : int(SvcErr::NOT_FOUND);
    dev = st.int64(0);
    return 0;
}

// Appends to ports without clearing it. A device whose model has no entry in the settings succeeds
// with no ports added.
int serialPortsOf(sqlite3* db, long long dev, std::list<CVideoWallComCfgInfo>& ports)
{
    Statement st(db, "SELECT model FROM devices WHERE id = ?");
    st.bind(1, dev);
    if (!st.next())
        return st.failed() ? int(SvcErr::DB_OPERATION_FAILED) : int(SvcErr::NOT_FOUND);
    if (const SimDecoderModel* m = core().settings().decoderModel(st.text(0)))
        for (int i = 0; i < m->serialPorts; ++i) {
            CVideoWallComCfgInfo p;
            p.comPortId = serialPortId(i);
            ports.push_back(p);
        }
    return 0;
}

// readPower fetches these by position, 0 for protocol to 6 for power_on, so a change of order or a
// column added in between must be followed there.
const char* kPowerColumns =
    "protocol, com_port, on_enable, off_enable, on_time, off_time, power_on";

// The wall's power row, or the defaults while it has none; NOT_FOUND
// without the wall.
int readPower(sqlite3* db, long long wallId, CVideoWallScreenCtrlInfo* ctrl,
              CVideoWallTimingSwitchInfo* timing)
{
    long long dev = 0;
    if (const int rc = wallDevice(db, wallId, dev))
        return rc;
    Statement st(
        db,
        (std::string("SELECT ") + kPowerColumns + " FROM wall_power WHERE wall_id = ?").c_str());
    st.bind(1, wallId);
    // No row is not an error: 0 is returned and the caller's structures keep the values they came
    // with, which serve as the defaults.
    if (!st.next())
        return st.failed() ? int(SvcErr::DB_OPERATION_FAILED) : 0;
    if (ctrl) {
        ctrl->ctrlProtocol = st.int32(0);
        // Read as 64 bits because the upper half of the unsigned range, such as 3000000000, does
        // not fit a signed 32-bit number.
        ctrl->comPortId = static_cast<unsigned int>(st.int64(1));
        ctrl->powerOn = st.int32(6);
    }
    if (timing) {
        timing->switchOnEnable = st.int32(2);
        timing->switchOffEnable = st.int32(3);
        timing->switchOnTime = st.text(4);
        timing->switchOffTime = st.text(5);
    }
    return 0;
}

// Writes some columns of the wall's power row, making the row first.
int writePower(long long wallId, const char* assignments,
               const std::function<void(Statement&)>& bind,
               const std::function<int(sqlite3*)>& check = {})
{
    return core().store().write([&](sqlite3* db) -> int {
        long long dev = 0;
        if (const int rc = wallDevice(db, wallId, dev))
            return rc;
        // Runs in the same transaction as the update and before anything is written, so what it
        // verified still holds when the row changes.
        if (check)
            if (const int rc = check(db))
                return rc;
        Statement ensure(db, "INSERT OR IGNORE INTO wall_power(wall_id) VALUES(?)");
        ensure.bind(1, wallId);
        if (!ensure.exec())
            return int(SvcErr::DB_OPERATION_FAILED);
        // The wall's placeholder comes after those in assignments, so bind must bind the wall id
        // last: as number 3 after two columns, as number 5 after four.
        Statement up(
            db,
            (std::string("UPDATE wall_power SET ") + assignments + " WHERE wall_id = ?").c_str());
        bind(up);
        return up.exec() ? 0 : int(SvcErr::DB_OPERATION_FAILED);
    });
}

} // namespace

namespace svc {

// Covers the daily times already in the store. Times or delays set later start the thread from
// their own calls.
void startWallPower()
{
    // The thread only runs while a wall has a daily time or a delay: an idle
    // site keeps no thread waiting on the clock.
    if (!dailySwitches().empty())
        family().start();
}

void cancelWallPowerDelay(long long wallId)
{
    WallPowerFamily& f = family();
    {
        // Held only for the erase, since wake() locks the same mutex. A wall without a pending
        // delay is simply not found, which is fine.
        std::lock_guard<std::mutex> lock(f.mutex);
        f.delays.erase(wallId);
    }
    f.wake();
}

} // namespace svc

int SvcVideoWalls::VideoWallGetComInfoList(DEV_ID dev, std::list<CVideoWallComCfgInfo>& ports)
{
    if (const int rc = svc::deviceServes(dev, svc::DeviceOp::Wall))
        return rc;
    ports.clear();
    if (const int rc = requireSession())
        return rc;
    // Filled aside and swapped in on success, so a failed read leaves the caller an empty list
    // rather than a partial one.
    std::list<CVideoWallComCfgInfo> found;
    const int rc = core().store().read([&](sqlite3* db) { return serialPortsOf(db, dev, found); });
    if (rc == 0)
        ports.swap(found);
    return rc;
}

int SvcVideoWalls::VideoWallGetScreenCtrlInfo(long long wallId, CVideoWallScreenCtrlInfo& info)
{
    if (const int rc = requireSession())
        return rc;
    // info is assigned only on success. A wall that has no power row yet yields this structure as
    // constructed.
    CVideoWallScreenCtrlInfo found;
    const int rc = core().store().read(
        [&](sqlite3* db) { return readPower(db, wallId, &found, nullptr); });
    if (rc == 0)
        info = found;
    return rc;
}

int SvcVideoWalls::VideoWallSetScreenCtrlInfo(long long wallId, CVideoWallScreenCtrlInfo& info)
{
    if (const int rc = requireRight(SvcRight::WALL_CONFIG))
        return rc;
    if (info.ctrlProtocol < 0 || info.ctrlProtocol > 2)
        return SvcErr::INVALID_PARAM;
    const CVideoWallScreenCtrlInfo set = info;
    // powerOn in info is not stored: the screens' power changes only through switchPower.
    return writePower(
        wallId, "protocol = ?, com_port = ?",
        [&](Statement& up) {
            up.bind(1, set.ctrlProtocol)
                .bind(2, static_cast<long long>(set.comPortId))
                .bind(3, wallId);
        },
        [&](sqlite3* db) -> int {
            // A port the wall's device has, or none.
            if (set.comPortId == 0)
                return 0;
            long long dev = 0;
            std::list<CVideoWallComCfgInfo> ports;
            // writePower has already found the wall in this transaction, so the usual way to fail
            // here is a device that is gone; without its ports the choice cannot be confirmed.
            if (wallDevice(db, wallId, dev) != 0 || serialPortsOf(db, dev, ports) != 0)
                return int(SvcErr::INVALID_PARAM);
            for (const CVideoWallComCfgInfo& p : ports)
                if (p.comPortId == set.comPortId)
                    return 0;
            return int(SvcErr::INVALID_PARAM);
        });
}

int SvcVideoWalls::VideoWallGetTimingSwitchInfo(long long wallId, CVideoWallTimingSwitchInfo& info)
{
    if (const int rc = requireSession())
        return rc;
    CVideoWallTimingSwitchInfo found;
    const int rc = core().store().read(
        [&](sqlite3* db) { return readPower(db, wallId, nullptr, &found); });
    if (rc == 0)
        info = found;
    return rc;
}

int SvcVideoWalls::VideoWallSetTimingSwitchInfo(long long wallId, CVideoWallTimingSwitchInfo& info)
{
    if (const int rc = requireRight(SvcRight::WALL_CONFIG))
        return rc;
    const CVideoWallTimingSwitchInfo set = info;
    // A disabled time is not parsed; 0 and 1 merely stand in for it to pass the tests below.
    // Enabled times must be valid and must differ: 08:00:00 for both is 28800 twice and is
    // refused.
    const int on = set.switchOnEnable ? secondsOfDay(set.switchOnTime) : 0;
    const int off = set.switchOffEnable ? secondsOfDay(set.switchOffTime) : 1;
    if (on < 0 || off < 0 || (set.switchOnEnable && set.switchOffEnable && on == off))
        return SvcErr::INVALID_PARAM;
    const int rc = writePower(wallId, "on_enable = ?, off_enable = ?, on_time = ?, off_time = ?",
                              [&](Statement& up) {
                                  up.bind(1, set.switchOnEnable ? 1 : 0)
                                      .bind(2, set.switchOffEnable ? 1 : 0)
                                      .bind(3, set.switchOnTime)
                                      .bind(4, set.switchOffTime)
                                      .bind(5, wallId);
                              });
    if (rc == 0) {
        if (set.switchOnEnable || set.switchOffEnable)
            family().start();
        // The thread may be asleep until a moment worked out from the old times, so it must look
        // again, also when both were just disabled.
        family().wake();
    }
    return rc;
}

int SvcVideoWalls::VideoWallManualSwitchPower(long long wallId, tagScreenSwitchType type)
{
    if (const int rc = requireRight(SvcRight::WALL_CONFIG))
        return rc;
    if (type != SCREEN_SWITCH_ON && type != SCREEN_SWITCH_OFF)
        return SvcErr::INVALID_PARAM;
    if (!switchPower(wallId, type == SCREEN_SWITCH_ON ? 1 : 0, "switched by hand"))
        return SvcErr::NOT_FOUND;
    // Switching by hand replaces a pending delayed switch-off.
    cancelWallPowerDelay(wallId);
    return 0;
}

int SvcVideoWalls::VideoWallDelaySwitchPower(long long wallId, CVideoWallDelaySwitchInfo& info)
{
    if (const int rc = requireRight(SvcRight::WALL_CONFIG))
        return rc;
    // Only a request to set a delay is accepted; removing one goes through
    // VideoWallDelDelaySwitchPower.
    if (info.delayEnable != 1 || info.delayMinutes < 1 || info.delayMinutes > kMaxDelayMinutes)
        return SvcErr::INVALID_PARAM;
    long long dev = 0;
    // Only the wall's existence matters here, dev is not used further. It keeps delays from being
    // entered for unknown walls.
    if (const int rc = core().store().read(
            [&](sqlite3* db) { return wallDevice(db, wallId, dev); }))
        return rc;
    WallPowerFamily& f = family();
    // The thread may already be waiting before the delay below is entered; the wake() after it
    // makes the thread take the new moment into account.
    f.start();
    {
        std::lock_guard<std::mutex> lock(f.mutex);
        // A second request for the same wall overwrites the first, so the delay counts from the
        // latest call.
        f.delays[wallId] = SvcClock::Get().Now() + std::chrono::minutes(info.delayMinutes);
    }
    f.wake();
    svcLog(2, "svc/wall_power", __LINE__,
           QStringLiteral("Screens of video wall %1 switch off in %2 min")
               .arg(wallId)
               .arg(info.delayMinutes));
    return 0;
}

int SvcVideoWalls::VideoWallDelDelaySwitchPower(long long wallId)
{
    if (const int rc = requireRight(SvcRight::WALL_CONFIG))
        return rc;
    long long dev = 0;
    if (const int rc = core().store().read(
            [&](sqlite3* db) { return wallDevice(db, wallId, dev); }))
        return rc;
    // Succeeds also when no delay was pending. The screens keep their present power.
    cancelWallPowerDelay(wallId);
    return 0;
}
