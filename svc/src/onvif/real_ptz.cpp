// PTZ of the real cameras: moves by ContinuousMove and Stop at the channel's
// speed, presets kept by the camera (the store knows their tokens under the
// library's numbers), and the library's own patrols over those presets.

#include "base/thread_name.h"
#include "onvif/real_devices.h"

#include "base/log.h"
#include "core/core.h"
#include "core/device_store.h"
#include "core/text_checks.h"
#include "onvif/real_state.h"
#include "svc_clock.h"
#include "svc_errors.h"
#include "svc_event_codes.h"

#include <sqlite3.h>

#include <chrono>
#include <set>

namespace svc {
namespace onvif {
namespace {

// Upper end, inclusive, of the numbers ptzPresets() hands out; camera presets beyond that many are
// left out of its list.
constexpr int kMaxPresetNumber = 255;
constexpr int kDefaultPtzSpeed = 5;
// A double, so that dividing the int speed by it keeps the fraction: speed 5 gives about 0.56,
// speed 9 gives 1.0.
constexpr double kTopSpeed = 9.0;

// Reads ptzSpeed from the channel's JSON extras on each call, so a changed setting applies to the
// next command. A missing row, a missing key or a value outside 1 to 9 gives the default, so
// callers can divide by kTopSpeed and stay within 0 to 1.
int channelSpeed(CHN_ID chnId)
{
    int speed = kDefaultPtzSpeed;
    core().store().read([&](sqlite3* db) {
        // json_extract raises an error on malformed JSON. Putting '{}' in place of invalid or NULL
        // extras makes the result NULL instead, which the isNull() test below turns into the
        // default.
        Statement st(db, "SELECT json_extract(CASE WHEN json_valid(extra) THEN extra ELSE '{}' "
                         "END, '$.ptzSpeed') FROM channels WHERE id = ?");
        st.bind(1, chnId);
        if (st.next() && !st.isNull(0))
            speed = st.int32(0);
        return 0;
    });
    return speed >= 1 && speed <= 9 ? speed : kDefaultPtzSpeed;
}

// The channel's device and PTZ profile when it steers, else the reason.
int steering(CHN_ID chnId, RealDevice& dev, RealChannel& chn)
{
    // The order of the tests decides which reason the caller sees: an unknown channel first, then
    // one without PTZ, then a device that is offline. dev and chn are meant for use only when 0
    // comes back.
    if (!realState().channel(chnId, dev, chn))
        return SvcErr::NOT_FOUND;
    if (chn.ptzProfile.isEmpty() || dev.ptzUrl.isEmpty())
        return SvcErr::NOT_SUPPORTED;
    if (!SvcIsOnlineStatus(dev.status))
        return SvcErr::DEVICE_OFFLINE;
    return 0;
}

void logPtzFailure(CHN_ID chnId, const DeviceLink& link)
{
    svcLog(3, "svc/onvif", __LINE__,
           QStringLiteral("PTZ of channel %1: %2").arg(chnId).arg(link.lastDetail()));
}

void postPatrol(CHN_ID chnId, bool running, int routeId)
{
    core().bus().post(CEventBean(SvcEvent::PATROL_STATE, chnId, running ? 1 : 0, routeId));
}

// An empty result means that no token is stored for this number; the callers test for that rather
// than for an error.
QString storedToken(CHN_ID chnId, int number)
{
    QString token;
    core().store().read([&](sqlite3* db) {
        Statement st(db, "SELECT token FROM ptz_presets WHERE chn_id = ? AND number = ?");
        st.bind(1, chnId).bind(2, number);
        if (st.next())
            token = st.qtext(0);
        return 0;
    });
    return token;
}

// Body of a patrol's thread. The Patrol is held by State's patrols or ending list until this
// thread is joined, and points is the thread function's own copy. points must not be empty,
// because the index is taken modulo its size; ptzStartPatrol() refuses an empty route.
void patrolLoop(Patrol* p, const std::vector<CTrackBean>& points)
{
    size_t i = 0;
    std::unique_lock<std::mutex> lock(p->mutex);
    while (!p->stopping) {
        // i keeps counting and the modulo wraps it: with 3 points, i = 4 is point 1 on the second
        // round.
        const CTrackBean& point = points[i % points.size()];
        p->point = int(i % points.size());
        // The exchange with the camera runs unlocked, so stopPatrol() can set the flag without
        // waiting for a slow answer.
        lock.unlock();
        RealDevice dev;
        RealChannel chn;
        // Looked up anew at each point, so changes to the device are picked up. While it can't be
        // steered the move is skipped but the dwell still passes, and the patrol carries on once
        // the device is back.
        if (steering(p->chnId, dev, chn) == 0) {
            const QString token = storedToken(p->chnId, point.presetId);
            DeviceLink link = linkOf(dev);
            if (token.isEmpty())
                svcLog(3, "svc/onvif", __LINE__,
                       QStringLiteral("Patrol %1 of channel %2: no preset %3")
                           .arg(p->routeId)
                           .arg(p->chnId)
                           .arg(point.presetId));
            else if (link.gotoPreset(chn.ptzProfile, token) != 0)
                logPtzFailure(p->chnId, link);
        }
        lock.lock();
        // A stop that arrived during the exchange ends the loop here, before another dwell begins.
        if (p->stopping)
            break;
        SvcClock& clock = SvcClock::Get();
        // The dwell is counted from the end of the exchange, not from its start. At least one
        // second is kept, so a dwellTime of 0 can't turn the loop into a stream of moves.
        const auto due = clock.Now() + std::chrono::seconds(std::max(1, point.dwellTime));
        clock.WaitUntil(p->wake, lock, due, [p] { return p->stopping; });
        ++i;
    }
    // Set as the thread's last step, so a join after seeing it is short. The lock is released
    // after this line, which is why the Patrol must live until the join.
    p->finished = true;
}

} // namespace

// Takes the patrol out of the running map, signals its thread and returns without waiting for it;
// reapPatrols() does the join. When nothing runs, or another route does and anyRoute is false,
// nothing changes and no event is posted.
void RealDevices::State::stopPatrol(CHN_ID chnId, int routeId, bool anyRoute)
{
    std::shared_ptr<Patrol> p;
    {
        std::lock_guard<std::mutex> lock(mutex);
        auto it = patrols.find(chnId);
        if (it == patrols.end() || (!anyRoute && it->second->routeId != routeId))
            return;
        p = it->second;
        patrols.erase(it);
        // The list keeps the Patrol alive while its thread winds up. Dropping the last pointer
        // before a join would destroy a joinable std::thread, which terminates the process.
        ending.push_back(p);
    }
    {
        // Set under the patrol's own mutex, so the change can't fall between the loop's test of
        // the flag and its going to sleep, where the wake-up would be lost. State's mutex is
        // already released, so the two are not held together here.
        std::lock_guard<std::mutex> lock(p->mutex);
        p->stopping = true;
    }
    p->wake.notify_all();
    postPatrol(chnId, false, p->routeId);
}

void RealDevices::State::endPatrols(DEV_ID id)
{
    // The channels are collected first because stopPatrol() locks the same non-recursive mutex and
    // erases from the map being walked. A patrol that ends in between does no harm: stopPatrol()
    // then finds no entry.
    std::vector<CHN_ID> chans;
    {
        std::lock_guard<std::mutex> lock(mutex);
        for (const auto& p : patrols)
            if (id < 0 || SvcDeviceOfChannel(p.first) == id)
                chans.push_back(p.first);
    }
    for (CHN_ID c : chans)
        stopPatrol(c, -1, true);
}

// Joins threads from the ending list only, so patrols still running must go through stopPatrol()
// or endPatrols() first. With all set it may wait for a camera's answer; otherwise it takes just
// the finished ones.
void RealDevices::State::reapPatrols(bool all)
{
    std::vector<std::shared_ptr<Patrol>> done;
    {
        std::lock_guard<std::mutex> lock(mutex);
        for (auto it = ending.begin(); it != ending.end();) {
            if (all || (*it)->finished) {
                done.push_back(*it);
                it = ending.erase(it);
            } else {
                ++it;
            }
        }
    }
    // Joined after the mutex is released, so a thread still busy with its camera doesn't block
    // users of the maps. Each entry was erased under the lock, so no two callers join the same
    // thread.
    for (const std::shared_ptr<Patrol>& p : done)
        if (p->thread.joinable())
            p->thread.join();
}

int ptzReady(CHN_ID chnId)
{
    RealDevice dev;
    RealChannel chn;
    return steering(chnId, dev, chn);
}

// For moves and stops, 0 means that the command was queued, not that the camera obeyed; a later
// failure shows up in the log. Lens and auxiliary commands return early and leave a running patrol
// alone.
int ptzCommand(CHN_ID chnId, int cmd)
{
    // The lens is the imaging service's, which cameras without PTZ offer too.
    if (cmd == PTZ_CMD_FOCUS_NEAR || cmd == PTZ_CMD_FOCUS_FAR || cmd == PTZ_CMD_FOCUS_STOP)
        return lensCommand(chnId, cmd, channelSpeed(chnId) / kTopSpeed);
    RealDevice dev;
    RealChannel chn;
    if (const int rc = steering(chnId, dev, chn))
        return rc;
    if (cmd == PTZ_CMD_WIPER_ON || cmd == PTZ_CMD_WIPER_OFF || cmd == PTZ_CMD_LIGHT_ON
        || cmd == PTZ_CMD_LIGHT_OFF)
        return auxiliaryCommand(chnId, cmd);
    // At speed 5, v is about 0.56, so PTZ_CMD_LEFT_UP becomes pan -0.56, tilt 0.56, zoom 0.
    const double v = channelSpeed(chnId) / kTopSpeed;
    double pan = 0;
    double tilt = 0;
    double zoom = 0;
    bool stopPanTilt = false;
    bool stopZoom = false;
    switch (cmd) {
    case PTZ_CMD_UP: tilt = v; break;
    case PTZ_CMD_DOWN: tilt = -v; break;
    case PTZ_CMD_LEFT: pan = -v; break;
    case PTZ_CMD_RIGHT: pan = v; break;
    case PTZ_CMD_LEFT_UP:
        pan = -v;
        tilt = v;
        break;
    case PTZ_CMD_LEFT_DOWN:
        pan = -v;
        tilt = -v;
        break;
    case PTZ_CMD_RIGHT_UP:
        pan = v;
        tilt = v;
        break;
    case PTZ_CMD_RIGHT_DOWN:
        pan = v;
        tilt = -v;
        break;
    case PTZ_CMD_ZOOM_IN: zoom = v; break;
    case PTZ_CMD_ZOOM_OUT: zoom = -v; break;
    // Each stop names its own axes: this one leaves a zoom in progress, and the zoom stop leaves
    // pan and tilt moving.
    case PTZ_CMD_STOP: stopPanTilt = true; break;
    case PTZ_CMD_ZOOM_STOP: stopZoom = true; break;
    default:
        // The heater, infrared and snow switches have no ONVIF operation.
        return SvcErr::NOT_SUPPORTED;
    }
    RealDevices::State& s = realState();
    // The operator takes the camera over from a patrol.
    s.stopPatrol(chnId, -1, true);
    // Joins just the patrols already done, so the operator's command doesn't wait for the one
    // stopped a line above.
    s.reapPatrols(false);
    const QString profile = chn.ptzProfile;
    const DEV_ID id = dev.id;
    // The job runs later on the device's queue, in order, so a stop follows the move it ends. It
    // captures values only and reads the device again when it runs; if the device has gone by
    // then, the job does nothing.
    s.post(id, [id, chnId, profile, pan, tilt, zoom, stopPanTilt, stopZoom] {
        RealDevice d;
        if (!realState().device(id, d))
            return;
        DeviceLink link = linkOf(d);
        const int rc = stopPanTilt || stopZoom ? link.stop(profile, stopPanTilt, stopZoom)
                                               : link.continuousMove(profile, pan, tilt, zoom);
        if (rc != 0)
            logPtzFailure(chnId, link);
    });
    return 0;
}

// Also brings the stored numbers in line with the camera, which ptzGotoPreset() relies on. The
// camera is asked before the store's write begins, so a slow answer doesn't hold the store. On an
// error from steering or the camera the list comes back empty.
int ptzPresets(CHN_ID chnId, std::list<CResourceBean>& presets)
{
    presets.clear();
    RealDevice dev;
    RealChannel chn;
    if (const int rc = steering(chnId, dev, chn))
        return rc;
    DeviceLink link = linkOf(dev);
    std::vector<PtzPreset> onDevice;
    if (const int rc = link.getPresets(chn.ptzProfile, onDevice)) {
        logPtzFailure(chnId, link);
        return rc;
    }
    // The device's presets under the library's numbers: a known token keeps
    // its number, a new one takes its own value when that is a free number,
    // else the lowest free one; a preset the device no longer has goes.
    return core().store().write([&](sqlite3* db) -> int {
        std::vector<StoredPreset> stored;
        if (const int rc = loadPresets(db, chnId, stored))
            return rc;
        std::map<QString, int> numberOf;
        // Holds the numbers of vanished presets too, so they are not reused in this pass. With 1 =
        // "a" and 2 = "b" stored and the camera listing "b" and "c", "b" keeps 2, "c" gets 3, and
        // 1 is deleted below.
        std::set<int> taken;
        for (const StoredPreset& p : stored) {
            numberOf[p.token] = p.number;
            taken.insert(p.number);
        }
        std::set<QString> present;
        Statement upsert(db, "INSERT INTO ptz_presets(chn_id, number, name, token) "
                             "VALUES(?, ?, ?, ?) ON CONFLICT(chn_id, number) DO UPDATE SET "
                             "name = excluded.name, token = excluded.token");
        for (const PtzPreset& p : onDevice) {
            present.insert(p.token);
            int number = 0;
            auto known = numberOf.find(p.token);
            if (known != numberOf.end() && !p.token.isEmpty()) {
                number = known->second;
            } else {
                bool ok = false;
                // Token "7" gets number 7 if it is free; "300" is out of range and "home" is no
                // number, so both fall to the search below.
                const int own = p.token.toInt(&ok);
                if (ok && own >= 1 && own <= kMaxPresetNumber && !taken.count(own))
                    number = own;
                // The number == 0 condition skips the search when the token's own value was taken
                // and stops it at the first free number.
                for (int n = 1; number == 0 && n <= kMaxPresetNumber; ++n)
                    if (!taken.count(n))
                        number = n;
                if (number == 0)
                    continue; // more presets than the library numbers
                taken.insert(number);
                numberOf[p.token] = number;
            }
            // A preset without a name shows its token, cleaned as any name of
            // the camera's; the token itself goes back to the camera as it came.
            const QString name = p.name.isEmpty() ? networkText(p.token, kNetworkNameChars)
                                                  : p.name;
            upsert.reset();
            upsert.bind(1, chnId).bind(2, number).bind(3, name).bind(4, p.token);
            if (!upsert.exec())
                return int(SvcErr::DB_OPERATION_FAILED);
        }
        Statement gone(db, "DELETE FROM ptz_presets WHERE chn_id = ? AND number = ?");
        for (const StoredPreset& p : stored) {
            if (present.count(p.token))
                continue;
            gone.reset();
            gone.bind(1, chnId).bind(2, p.number);
            if (!gone.exec())
                return int(SvcErr::DB_OPERATION_FAILED);
        }
        Statement list(db, "SELECT number, name FROM ptz_presets WHERE chn_id = ? ORDER BY number");
        list.bind(1, chnId);
        while (list.next()) {
            CResourceBean r;
            r.id = list.int64(0);
            r.name = list.text(1);
            presets.push_back(std::move(r));
        }
        // next() returns false at the end of the rows and on an error alike; failed() tells them
        // apart.
        return list.failed() ? int(SvcErr::DB_OPERATION_FAILED) : 0;
    });
}

int ptzSetPreset(CHN_ID chnId, int number, const std::string& name)
{
    RealDevice dev;
    RealChannel chn;
    if (const int rc = steering(chnId, dev, chn))
        return rc;
    // An existing token makes the camera overwrite that preset, an empty one makes it create a new
    // one. The variable is not const: its value after setPreset() is what gets stored.
    QString token = storedToken(chnId, number);
    DeviceLink link = linkOf(dev);
    if (const int rc = link.setPreset(chn.ptzProfile, QString::fromStdString(name), token)) {
        logPtzFailure(chnId, link);
        return rc;
    }
    return core().store().write([&](sqlite3* db) -> int {
        // A token the device gave again belongs to this number alone.
        Statement other(db,
                        "DELETE FROM ptz_presets WHERE chn_id = ? AND token = ? AND number <> ?");
        other.bind(1, chnId).bind(2, token).bind(3, number);
        if (!other.exec())
            return int(SvcErr::DB_OPERATION_FAILED);
        Statement st(db, "INSERT INTO ptz_presets(chn_id, number, name, token) VALUES(?, ?, ?, ?) "
                         "ON CONFLICT(chn_id, number) DO UPDATE SET name = excluded.name, "
                         "token = excluded.token");
        st.bind(1, chnId).bind(2, number).bind(3, name).bind(4, token);
        return st.exec() ? 0 : int(SvcErr::DB_OPERATION_FAILED);
    });
}

// Waits for the camera and returns its result. A running patrol is stopped only once a token is
// found, so an unknown number leaves it going.
int ptzGotoPreset(CHN_ID chnId, int number)
{
    RealDevice dev;
    RealChannel chn;
    if (const int rc = steering(chnId, dev, chn))
        return rc;
    QString token = storedToken(chnId, number);
    if (token.isEmpty()) {
        // Set at the camera itself since the list was read.
        std::list<CResourceBean> fresh;
        // Called for its effect on the store; the list itself is not used.
        if (const int rc = ptzPresets(chnId, fresh))
            return rc;
        token = storedToken(chnId, number);
        if (token.isEmpty())
            return SvcErr::NOT_FOUND;
    }
    RealDevices::State& s = realState();
    s.stopPatrol(chnId, -1, true);
    s.reapPatrols(false);
    DeviceLink link = linkOf(dev);
    if (const int rc = link.gotoPreset(chn.ptzProfile, token)) {
        logPtzFailure(chnId, link);
        return rc;
    }
    return 0;
}

// Steering is tested here so the caller learns at once of a channel that can't move, and again
// inside the job, as the state may have changed. A failure in the job reaches others through the
// log and the event, since the caller has long had its 0.
int ptzGotoPresetSoon(CHN_ID chnId, int number)
{
    RealDevice dev;
    RealChannel chn;
    if (const int rc = steering(chnId, dev, chn))
        return rc;
    const DEV_ID id = dev.id;
    realState().post(id, [id, chnId, number] {
        const int rc = ptzGotoPreset(chnId, number);
        if (rc == 0)
            return;
        svcLog(3, "svc/onvif", __LINE__,
               QStringLiteral("Preset %1 of channel %2 not gone to (%3)")
                   .arg(number)
                   .arg(chnId)
                   .arg(rc));
        core().bus().post(CEventBean(SvcEvent::ALARM_PRESET_FAILED, id, rc, 0));
    });
    return 0;
}

int ptzRemovePreset(CHN_ID chnId, int number)
{
    RealDevice dev;
    RealChannel chn;
    if (const int rc = steering(chnId, dev, chn))
        return rc;
    const QString token = storedToken(chnId, number);
    if (token.isEmpty())
        return SvcErr::NOT_FOUND;
    DeviceLink link = linkOf(dev);
    // The camera goes first: if it refuses, the row stays and the preset remains usable. If the
    // delete from the store fails afterwards, the next ptzPresets() drops the row, as its token is
    // no longer listed.
    if (const int rc = link.removePreset(chn.ptzProfile, token)) {
        logPtzFailure(chnId, link);
        return rc;
    }
    return core().store().write([&](sqlite3* db) -> int {
        Statement st(db, "DELETE FROM ptz_presets WHERE chn_id = ? AND number = ?");
        st.bind(1, chnId).bind(2, number);
        return st.exec() ? 0 : int(SvcErr::DB_OPERATION_FAILED);
    });
}

int ptzStartPatrol(CHN_ID chnId, int routeId, const std::list<CTrackBean>& points)
{
    RealDevice dev;
    RealChannel chn;
    if (const int rc = steering(chnId, dev, chn))
        return rc;
    // Tested before stopPatrol(), so a refused request leaves the current patrol running.
    if (points.empty())
        return SvcErr::INVALID_PARAM;
    RealDevices::State& s = realState();
    s.stopPatrol(chnId, -1, true);
    s.reapPatrols(false);
    auto p = std::make_shared<Patrol>();
    p->chnId = chnId;
    p->routeId = routeId;
    const std::vector<CTrackBean> route(points.begin(), points.end());
    {
        // The map entry and the thread are set under one hold of the lock, so whoever finds the
        // patrol in the map also finds its thread assigned and can have it joined.
        std::lock_guard<std::mutex> lock(s.mutex);
        if (s.stopping)
            return SvcErr::SYSTEM_FAILED;
        s.patrols[chnId] = p;
        // The patrol outlives its thread: stopPatrol() keeps it until joined.
        Patrol* raw = p.get();
        p->thread = svc::namedThread("ptz-patrol", [raw, route] { patrolLoop(raw, route); });
    }
    postPatrol(chnId, true, routeId);
    svcLog(2, "svc/onvif", __LINE__,
           QStringLiteral("Patrol %1 of channel %2 started").arg(routeId).arg(chnId));
    return 0;
}

void ptzStopPatrol(CHN_ID chnId, int routeId)
{
    RealDevices::State& s = realState();
    // Ends the patrol only if it is on this route: a stop for route 2 while route 5 runs does
    // nothing.
    s.stopPatrol(chnId, routeId, false);
    s.reapPatrols(false);
}

// Reports a patrol as over as soon as stopPatrol() takes it from the map, even if its thread is
// still finishing. pointIndex counts from 0 and is -1 until the thread has picked its first point.
PatrolState ptzPatrol(CHN_ID chnId)
{
    PatrolState out;
    RealDevices::State& s = realState();
    std::lock_guard<std::mutex> lock(s.mutex);
    auto it = s.patrols.find(chnId);
    if (it == s.patrols.end())
        return out;
    out.running = true;
    out.routeId = it->second->routeId;
    out.pointIndex = it->second->point;
    return out;
}

} // namespace onvif
} // namespace svc
