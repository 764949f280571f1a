// The simulated PTZ cameras' movement. A camera's position is a function of
// the clock: a steady move from where it was when the last command came, a
// travel to a preset, a patrol route or the recorded patrol replayed from its
// start. So a position is worked out when it is asked for, and the camera
// never needs a thread of its own; the guard thread only wakes to send idle
// cameras to their auto guard target at the right moment.

#include "sim/ptz_motion.h"
#include "base/thread_name.h"

#include "core/core.h"
#include "core/device_store.h"
#include "svc_clock.h"
#include "svc_errors.h"
#include "svc_event_codes.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include <sqlite3.h>

using svc::Statement;

namespace {

using TimePoint = SvcClock::TimePoint;

constexpr double kTravelSecs = 2.0; // to a preset, a route point, the track start
constexpr double kAreaTravelSecs = 1.0;
constexpr double kDegreesPerSpeed = 5.0; // pan and tilt, degrees a second per speed step
constexpr double kZoomPerSpeed = 0.4;    // zoom factor a second per speed step
constexpr double kMaxZoom = 30.0;

double secsBetween(TimePoint from, TimePoint to)
{
    return std::chrono::duration<double>(to - from).count();
}

// See ptzGeneration(). Moved on under the family's lock, before the change:
// the frame engine reads it without the lock every round and asks for the
// views again when it moved. Process-wide, so that a family made anew never
// repeats a generation of the one before.
std::atomic<quint64> g_ptzGeneration{1};

void ptzChanging()
{
    g_ptzGeneration.fetch_add(1, std::memory_order_acq_rel);
}

struct Pos
{
    double pan = 0;
    double tilt = 0;
    double zoom = 1;
};

Pos normalised(Pos p)
{
    p.pan = std::fmod(p.pan, 360.0);
    if (p.pan < 0)
        p.pan += 360.0;
    p.tilt = std::clamp(p.tilt, -90.0, 90.0);
    p.zoom = std::clamp(p.zoom, 1.0, kMaxZoom);
    return p;
}

// The way from a to b along the shorter arc of the pan circle.
Pos between(const Pos& a, const Pos& b, double f)
{
    f = std::clamp(f, 0.0, 1.0);
    double dPan = std::fmod(b.pan - a.pan + 540.0, 360.0) - 180.0;
    Pos p;
    p.pan = a.pan + dPan * f;
    p.tilt = a.tilt + (b.tilt - a.tilt) * f;
    p.zoom = a.zoom + (b.zoom - a.zoom) * f;
    return normalised(p);
}

struct Velocity
{
    double pan = 0;
    double tilt = 0;
    double zoom = 0;
};

Pos moved(const Pos& p, const Velocity& v, double secs)
{
    return normalised({p.pan + v.pan * secs, p.tilt + v.tilt * secs, p.zoom + v.zoom * secs});
}

// Applies a move or lens command to a velocity; false for other commands.
bool steer(Velocity& v, int cmd, int speed)
{
    const double d = kDegreesPerSpeed * speed;
    switch (cmd) {
    case PTZ_CMD_UP:
        v.pan = 0;
        v.tilt = d;
        return true;
    case PTZ_CMD_DOWN:
        v.pan = 0;
        v.tilt = -d;
        return true;
    case PTZ_CMD_RIGHT:
        v.pan = d;
        v.tilt = 0;
        return true;
    case PTZ_CMD_LEFT:
        v.pan = -d;
        v.tilt = 0;
        return true;
    case PTZ_CMD_LEFT_UP:
        v.pan = -d;
        v.tilt = d;
        return true;
    case PTZ_CMD_LEFT_DOWN:
        v.pan = -d;
        v.tilt = -d;
        return true;
    case PTZ_CMD_RIGHT_UP:
        v.pan = d;
        v.tilt = d;
        return true;
    case PTZ_CMD_RIGHT_DOWN:
        v.pan = d;
        v.tilt = -d;
        return true;
    case PTZ_CMD_STOP:
        v.pan = 0;
        v.tilt = 0;
        return true;
    case PTZ_CMD_ZOOM_IN: v.zoom = kZoomPerSpeed * speed; return true;
    case PTZ_CMD_ZOOM_OUT: v.zoom = -kZoomPerSpeed * speed; return true;
    case PTZ_CMD_ZOOM_STOP: v.zoom = 0; return true;
    default: return false;
    }
}

struct Leg
{
    Pos to;
    bool known = false; // the point's preset exists
    double dwell = 0;
};

struct TrackCmd
{
    double at = 0; // seconds after the recording began
    int cmd = 0;
    int speed = 5;
};

struct Camera
{
    // Manual motion: the position at baseAt, then either a steady velocity
    // or a travel to travelTo.
    Pos base;
    TimePoint baseAt{};
    Velocity velocity;
    bool travelling = false;
    Pos travelTo;
    double travelSecs = 0;
    int speed = 5;
    int focus = 0; // -1 near, 1 far, 0 still
    int light = 0, wiper = 0, ir = 0, heater = 0, snow = 0;

    // Patrol: route cruiseId (> 0) or the recorded patrol (0).
    bool running = false;
    int cruiseId = -1;
    TimePoint patrolStart{};
    Pos patrolFrom;
    std::vector<Leg> legs;
    std::vector<TrackCmd> track; // the replayed recording
    double trackLength = 0;
    Pos trackHome;

    bool recording = false;
    TimePoint recStart{};
    Pos recHome;
    std::vector<TrackCmd> recCmds;

    // Auto guard.
    bool guardLoaded = false;
    CWatchBean guard;
    TimePoint idleSince{};
    bool guardDone = false; // went to the target since the last command
    bool guardActive = false;
};

Pos manualAt(const Camera& c, TimePoint now)
{
    const double t = std::max(0.0, secsBetween(c.baseAt, now));
    if (c.travelling)
        return between(c.base, c.travelTo, c.travelSecs > 0 ? t / c.travelSecs : 1.0);
    return moved(c.base, c.velocity, t);
}

Pos routeAt(const Camera& c, TimePoint now)
{
    double cycle = 0;
    for (const Leg& l : c.legs)
        cycle += kTravelSecs + l.dwell;
    double e = std::max(0.0, secsBetween(c.patrolStart, now));
    Pos prev = c.patrolFrom;
    if (cycle <= 0)
        return prev;
    if (e >= cycle) {
        e = std::fmod(e, cycle);
        for (const Leg& l : c.legs) {
            if (l.known)
                prev = l.to;
        }
    }
    for (const Leg& l : c.legs) {
        const Pos target = l.known ? l.to : prev;
        if (e < kTravelSecs)
            return between(prev, target, e / kTravelSecs);
        e -= kTravelSecs;
        if (e < l.dwell)
            return target;
        e -= l.dwell;
        prev = target;
    }
    return prev;
}

// The leg of the route the camera is on.
int routePoint(const Camera& c, TimePoint now)
{
    double cycle = 0;
    for (const Leg& l : c.legs)
        cycle += kTravelSecs + l.dwell;
    if (cycle <= 0)
        return -1;
    double e = std::fmod(std::max(0.0, secsBetween(c.patrolStart, now)), cycle);
    for (size_t i = 0; i < c.legs.size(); ++i) {
        e -= kTravelSecs + c.legs[i].dwell;
        if (e < 0)
            return int(i);
    }
    return int(c.legs.size()) - 1;
}

Pos replayed(const Pos& home, const std::vector<TrackCmd>& cmds, double e)
{
    Pos p = home;
    Velocity v;
    double t = 0;
    for (const TrackCmd& cmd : cmds) {
        if (cmd.at > e)
            break;
        p = moved(p, v, cmd.at - t);
        t = cmd.at;
        steer(v, cmd.cmd, cmd.speed);
    }
    return moved(p, v, e - t);
}

Pos trackAt(const Camera& c, TimePoint now)
{
    double e = std::max(0.0, secsBetween(c.patrolStart, now));
    if (e < kTravelSecs)
        return between(c.patrolFrom, c.trackHome, e / kTravelSecs);
    e -= kTravelSecs;
    if (c.trackLength > 0)
        e = std::fmod(e, c.trackLength);
    return replayed(c.trackHome, c.track, e);
}

Pos positionAt(const Camera& c, TimePoint now)
{
    if (c.running)
        return c.cruiseId == 0 ? trackAt(c, now) : routeAt(c, now);
    return manualAt(c, now);
}

// Whether positionAt() gives the same position from now on until the camera
// is changed: no patrol, no steady move, and any travel at its end.
bool restsAt(const Camera& c, TimePoint now)
{
    if (c.running || c.velocity.pan != 0 || c.velocity.tilt != 0 || c.velocity.zoom != 0)
        return false;
    return !c.travelling || c.travelSecs <= 0 || secsBetween(c.baseAt, now) >= c.travelSecs;
}

// The camera holds still where it is now; moves start from here.
void hold(Camera& c, TimePoint now)
{
    c.base = positionAt(c, now);
    c.baseAt = now;
    c.velocity = Velocity();
    c.travelling = false;
}

struct PtzMotion : svc::FamilyState
{
    explicit PtzMotion(svc::Core&) { ptzChanging(); }
    ~PtzMotion() override { stop(); }

    void stop() override
    {
        {
            std::lock_guard<std::mutex> lock(mutex);
            stopping = true;
        }
        cv.notify_all();
        if (guardThread.joinable())
            guardThread.join();
        std::lock_guard<std::mutex> lock(mutex);
        stopping = false;
    }

    // Every caller may change the camera (or adds it): the generation moves.
    Camera& camera(CHN_ID chnId)
    {
        ptzChanging();
        return seen(chnId);
    }
    // For a caller that only reads the camera: the generation moves only when
    // the camera is new (a pane's view has PTZ state from then on).
    Camera& seen(CHN_ID chnId)
    {
        auto it = cameras.find(chnId);
        if (it == cameras.end()) {
            ptzChanging();
            it = cameras.emplace(chnId, Camera()).first;
            it->second.baseAt = SvcClock::Get().Now();
            it->second.idleSince = it->second.baseAt;
        }
        return it->second;
    }

    // Starts the guard thread once a guard is armed; wakes it on changes.
    void wakeGuard()
    {
        changed = true;
        if (!guardThread.joinable() && !stopping)
            guardThread = svc::namedThread("ptz-guard", [this] { guardLoop(); });
        cv.notify_all();
    }

    void guardLoop();

    std::mutex mutex;
    std::condition_variable cv;
    bool stopping = false;
    bool changed = false;
    std::thread guardThread;
    std::map<CHN_ID, Camera> cameras;
    std::map<N_HWND, int> areaStatus;
    std::map<N_HWND, int> position3D;
    std::map<N_HWND, int> digitalZoom;
};

PtzMotion& ptz()
{
    return svc::core().family<PtzMotion>();
}

void postPatrolState(CHN_ID chnId, const Camera& c, bool recordedPatrol)
{
    svc::core().bus().post(
        CEventBean(recordedPatrol ? SvcEvent::PATROL_STATE2 : SvcEvent::PATROL_STATE, chnId,
                   c.running ? 1 : 0, c.cruiseId));
}

int presetPosition(sqlite3* db, CHN_ID chnId, int presetId, Pos& out)
{
    Statement st(db, "SELECT pan, tilt, zoom FROM ptz_presets WHERE chn_id = ? AND number = ?");
    st.bind(1, chnId).bind(2, presetId);
    if (!st.next())
        return st.failed() ? int(SvcErr::DB_OPERATION_FAILED) : int(SvcErr::NOT_FOUND);
    out.pan = st.int64(0) / 100.0;
    out.tilt = st.int64(1) / 100.0;
    out.zoom = st.int64(2) / 100.0;
    out = normalised(out);
    return 0;
}

QString trackText(const std::vector<TrackCmd>& cmds, double length, const Pos& home)
{
    QJsonObject o;
    o.insert(QStringLiteral("length"), length);
    o.insert(QStringLiteral("home"), QJsonArray{home.pan, home.tilt, home.zoom});
    QJsonArray a;
    for (const TrackCmd& c : cmds)
        a.append(QJsonArray{c.at, c.cmd, c.speed});
    o.insert(QStringLiteral("commands"), a);
    return QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact));
}

bool trackFrom(const std::string& text, std::vector<TrackCmd>& cmds, double& length, Pos& home)
{
    const QJsonObject o = QJsonDocument::fromJson(QByteArray::fromStdString(text)).object();
    if (o.isEmpty())
        return false;
    length = o.value(QStringLiteral("length")).toDouble();
    const QJsonArray h = o.value(QStringLiteral("home")).toArray();
    home = normalised({h.at(0).toDouble(), h.at(1).toDouble(), h.at(2).toDouble(1)});
    cmds.clear();
    for (const QJsonValue& v : o.value(QStringLiteral("commands")).toArray()) {
        const QJsonArray f = v.toArray();
        cmds.push_back({f.at(0).toDouble(), f.at(1).toInt(), f.at(2).toInt(5)});
    }
    return true;
}

// Reads route routeId into legs; 0 or NOT_FOUND.
int loadRoute(sqlite3* db, CHN_ID chnId, int routeId, std::vector<Leg>& legs)
{
    Statement st(db, "SELECT points FROM ptz_cruises WHERE chn_id = ? AND number = ?");
    st.bind(1, chnId).bind(2, routeId);
    if (!st.next())
        return st.failed() ? int(SvcErr::DB_OPERATION_FAILED) : int(SvcErr::NOT_FOUND);
    legs.clear();
    for (const CTrackBean& p : svc::routePointsFrom(st.text(0))) {
        Leg l;
        l.known = presetPosition(db, chnId, p.presetId, l.to) == 0;
        l.dwell = p.dwellTime;
        legs.push_back(l);
    }
    return 0;
}

int loadTrack(sqlite3* db, CHN_ID chnId, Camera& c)
{
    Statement st(db, "SELECT commands FROM ptz_tracks WHERE chn_id = ?");
    st.bind(1, chnId);
    if (!st.next())
        return st.failed() ? int(SvcErr::DB_OPERATION_FAILED) : int(SvcErr::NOT_FOUND);
    return trackFrom(st.text(0), c.track, c.trackLength, c.trackHome) ? 0 : int(SvcErr::NOT_FOUND);
}

// Starts a route (> 0) or the recorded patrol (0) at moment `at`; the
// caller holds the family's lock.
int startPatrol(CHN_ID chnId, Camera& c, int routeId, TimePoint at)
{
    std::vector<Leg> legs;
    Camera replay = c;
    const int rc = svc::core().store().read([&](sqlite3* db) -> int {
        return routeId == 0 ? loadTrack(db, chnId, replay) : loadRoute(db, chnId, routeId, legs);
    });
    if (rc)
        return rc;
    const bool wasRunning = c.running;
    const int wasId = c.cruiseId;
    hold(c, at);
    if (routeId == 0) {
        c.track = replay.track;
        c.trackLength = replay.trackLength;
        c.trackHome = replay.trackHome;
    } else {
        c.legs = legs;
    }
    c.patrolFrom = c.base;
    c.patrolStart = at;
    c.running = true;
    c.cruiseId = routeId;
    if (wasRunning && wasId != routeId) {
        Camera ended;
        ended.cruiseId = wasId;
        postPatrolState(chnId, ended, wasId == 0);
    }
    postPatrolState(chnId, c, routeId == 0);
    return 0;
}

// Ends a running patrol where the camera is now.
void endPatrol(CHN_ID chnId, Camera& c, TimePoint now)
{
    if (!c.running)
        return;
    hold(c, now);
    c.running = false;
    postPatrolState(chnId, c, c.cruiseId == 0);
}

// Sends an idle camera to its guard target once its idle time has passed.
// The caller holds the family's lock.
void settleGuard(CHN_ID chnId, Camera& c, TimePoint now)
{
    if (!c.guardLoaded || !c.guard.enable || c.guardDone || c.running || c.recording)
        return;
    const TimePoint due = c.idleSince + std::chrono::seconds(c.guard.idleTime);
    if (now < due)
        return;
    ptzChanging(); // the guard thread's change comes without camera()
    c.guardDone = true;
    c.guardActive = true;
    if (c.guard.mode == 0) {
        Pos target;
        const int rc = svc::core().store().read(
            [&](sqlite3* db) { return presetPosition(db, chnId, c.guard.targetId, target); });
        if (rc == 0) {
            hold(c, due);
            c.travelling = true;
            c.travelTo = target;
            c.travelSecs = kTravelSecs;
        }
    } else {
        startPatrol(chnId, c, c.guard.mode == 1 ? c.guard.targetId : 0, due);
    }
}

void PtzMotion::guardLoop()
{
    std::unique_lock<std::mutex> lock(mutex);
    while (!stopping) {
        TimePoint due = TimePoint::max();
        for (auto& [chn, c] : cameras) {
            if (c.guardLoaded && c.guard.enable && !c.guardDone && !c.running && !c.recording)
                due = std::min(due, c.idleSince + std::chrono::seconds(c.guard.idleTime));
        }
        if (due == TimePoint::max())
            due = SvcClock::Get().Now() + std::chrono::hours(24);
        changed = false;
        SvcClock::Get().WaitUntil(cv, lock, due, [this] { return stopping || changed; });
        if (stopping)
            break;
        const TimePoint now = SvcClock::Get().Now();
        for (auto& [chn, c] : cameras)
            settleGuard(chn, c, now);
    }
}

// The channel is a usable PTZ camera; its camera state is ready, guard
// setting loaded and idle guard settled. Returns the check's code.
int prepare(CHN_ID chnId)
{
    CWatchBean guard;
    bool found = false;
    const int rc = svc::core().store().read([&](sqlite3* db) -> int {
        if (const int check = svc::checkPtzChannel(db, chnId))
            return check;
        found = svc::readPtzGuard(db, chnId, guard);
        return 0;
    });
    if (rc)
        return rc;
    PtzMotion& f = ptz();
    // Every PTZ call of the library comes through here first: the camera's
    // view changes only when the guard acts (settleGuard says so itself).
    std::lock_guard<std::mutex> lock(f.mutex);
    Camera& c = f.seen(chnId);
    if (!c.guardLoaded) {
        c.guardLoaded = true;
        if (found) {
            c.guard = guard;
            f.wakeGuard();
        }
    }
    settleGuard(chnId, c, SvcClock::Get().Now());
    return 0;
}

// A command from the operator: the camera is no longer idle, and a patrol
// or guard travel ends.
void touched(CHN_ID chnId, Camera& c, TimePoint now)
{
    endPatrol(chnId, c, now);
    c.idleSince = now;
    c.guardDone = false;
    c.guardActive = false;
    if (c.guardLoaded && c.guard.enable)
        ptz().wakeGuard();
}

} // namespace

namespace svc {

int checkPtzChannel(sqlite3* db, CHN_ID chnId)
{
    ChannelState chn;
    if (const int rc = readChannelState(db, chnId, chn))
        return rc;
    if ((chn.ability & CHN_ABILITY_PTZ) == 0)
        return SvcErr::NOT_SUPPORTED;
    if (!SvcIsOnlineStatus(chn.state))
        return SvcErr::DEVICE_OFFLINE;
    return 0;
}

bool readPtzGuard(sqlite3* db, CHN_ID chnId, CWatchBean& out)
{
    Statement st(db, "SELECT enable, mode, target, idle FROM ptz_guards WHERE chn_id = ?");
    st.bind(1, chnId);
    if (!st.next())
        return false;
    out.enable = st.int32(0);
    out.mode = st.int32(1);
    out.targetId = st.int32(2);
    out.idleTime = st.int32(3);
    return true;
}

QString routePointsText(const std::list<CTrackBean>& points)
{
    QJsonArray a;
    for (const CTrackBean& p : points)
        a.append(QJsonArray{p.index, p.dwellTime, p.speed, p.presetId, p.reserved});
    return QString::fromUtf8(QJsonDocument(a).toJson(QJsonDocument::Compact));
}

std::list<CTrackBean> routePointsFrom(const std::string& text)
{
    std::list<CTrackBean> out;
    const QJsonArray a = QJsonDocument::fromJson(QByteArray::fromStdString(text)).array();
    for (const QJsonValue& v : a) {
        const QJsonArray f = v.toArray();
        if (f.size() < 5)
            continue;
        CTrackBean p;
        p.index = f.at(0).toInt();
        p.dwellTime = f.at(1).toInt();
        p.speed = f.at(2).toInt();
        p.presetId = f.at(3).toInt();
        p.reserved = f.at(4).toInt();
        out.push_back(p);
    }
    return out;
}

int ptzPrepare(CHN_ID chnId)
{
    return prepare(chnId);
}

int ptzGotoPreset(CHN_ID chnId, int presetId)
{
    Pos target;
    if (const int rc = core().store().read(
            [&](sqlite3* db) { return presetPosition(db, chnId, presetId, target); }))
        return rc;
    PtzMotion& f = ptz();
    std::lock_guard<std::mutex> lock(f.mutex);
    Camera& c = f.camera(chnId);
    const TimePoint now = SvcClock::Get().Now();
    touched(chnId, c, now);
    hold(c, now);
    c.travelling = true;
    c.travelTo = target;
    c.travelSecs = kTravelSecs;
    return 0;
}

int ptzCommand(CHN_ID chnId, int cmd)
{
    PtzMotion& f = ptz();
    std::lock_guard<std::mutex> lock(f.mutex);
    Camera& c = f.camera(chnId);
    const TimePoint now = SvcClock::Get().Now();
    Velocity v = c.velocity;
    if (steer(v, cmd, c.speed)) {
        touched(chnId, c, now);
        const Velocity keep = v;
        hold(c, now);
        c.velocity = keep;
        if (c.recording)
            c.recCmds.push_back({secsBetween(c.recStart, now), cmd, c.speed});
        return 0;
    }
    switch (cmd) {
    case PTZ_CMD_FOCUS_NEAR: c.focus = -1; break;
    case PTZ_CMD_FOCUS_FAR: c.focus = 1; break;
    case PTZ_CMD_FOCUS_STOP: c.focus = 0; break;
    case PTZ_CMD_LIGHT_ON: c.light = 1; break;
    case PTZ_CMD_LIGHT_OFF: c.light = 0; break;
    case PTZ_CMD_WIPER_ON: c.wiper = 1; break;
    case PTZ_CMD_WIPER_OFF: c.wiper = 0; break;
    case PTZ_CMD_HEATER_ON: c.heater = 1; break;
    case PTZ_CMD_HEATER_OFF: c.heater = 0; break;
    case PTZ_CMD_IR_ON: c.ir = 1; break;
    case PTZ_CMD_IR_OFF: c.ir = 0; break;
    case PTZ_CMD_SNOW_ON: c.snow = 1; break;
    case PTZ_CMD_SNOW_OFF: c.snow = 0; break;
    default: return SvcErr::INVALID_PARAM;
    }
    c.idleSince = now;
    return 0;
}

void ptzSetSpeed(CHN_ID chnId, int speed)
{
    PtzMotion& f = ptz();
    std::lock_guard<std::mutex> lock(f.mutex);
    f.camera(chnId).speed = speed;
}

void ptzPosition(CHN_ID chnId, CPtzPosition& position)
{
    PtzMotion& f = ptz();
    std::lock_guard<std::mutex> lock(f.mutex);
    const Camera& c = f.seen(chnId);
    const TimePoint now = SvcClock::Get().Now();
    const Pos p = positionAt(c, now);
    position.pan = p.pan;
    position.tilt = p.tilt;
    position.zoom = p.zoom;
    position.focus = c.focus;
    position.light = c.light;
    position.wiper = c.wiper;
    position.ir = c.ir;
    position.heater = c.heater;
    position.snow = c.snow;
    const Pos later = positionAt(c, now + std::chrono::milliseconds(100));
    position.moving = (std::abs(later.pan - p.pan) > 1e-6 || std::abs(later.tilt - p.tilt) > 1e-6
                       || std::abs(later.zoom - p.zoom) > 1e-6)
                          ? 1
                          : 0;
}

int ptzStartPatrol(CHN_ID chnId, int routeId)
{
    PtzMotion& f = ptz();
    std::lock_guard<std::mutex> lock(f.mutex);
    Camera& c = f.camera(chnId);
    if (c.recording)
        return SvcErr::OPERATION_FAILED;
    const TimePoint now = SvcClock::Get().Now();
    c.idleSince = now;
    c.guardDone = true; // the operator chose a patrol: the guard waits for the next command
    c.guardActive = false;
    return startPatrol(chnId, c, routeId, now);
}

void ptzStopPatrol(CHN_ID chnId, int routeId)
{
    PtzMotion& f = ptz();
    std::lock_guard<std::mutex> lock(f.mutex);
    Camera& c = f.camera(chnId);
    if (c.running && c.cruiseId == routeId)
        touched(chnId, c, SvcClock::Get().Now());
}

void ptzRouteRemoved(CHN_ID chnId, int routeId)
{
    PtzMotion& f = ptz();
    std::lock_guard<std::mutex> lock(f.mutex);
    Camera& c = f.camera(chnId);
    if (c.running && c.cruiseId == routeId)
        endPatrol(chnId, c, SvcClock::Get().Now());
}

void ptzStartRecording(CHN_ID chnId)
{
    PtzMotion& f = ptz();
    std::lock_guard<std::mutex> lock(f.mutex);
    Camera& c = f.camera(chnId);
    const TimePoint now = SvcClock::Get().Now();
    touched(chnId, c, now);
    hold(c, now);
    c.recording = true;
    c.recStart = now;
    c.recHome = c.base;
    c.recCmds.clear();
    postPatrolState(chnId, c, true);
}

int ptzStopRecording(CHN_ID chnId, const std::function<int(const QString& commands)>& save)
{
    PtzMotion& f = ptz();
    std::unique_lock<std::mutex> lock(f.mutex);
    Camera& c = f.camera(chnId);
    if (!c.recording)
        return SvcErr::OPERATION_FAILED;
    const TimePoint now = SvcClock::Get().Now();
    std::vector<TrackCmd> cmds = c.recCmds;
    // The recording ends with the camera held still where it is.
    cmds.push_back({secsBetween(c.recStart, now), PTZ_CMD_STOP, c.speed});
    cmds.push_back({secsBetween(c.recStart, now), PTZ_CMD_ZOOM_STOP, c.speed});
    const double length = std::max(1.0, secsBetween(c.recStart, now));
    if (const int rc = save(trackText(cmds, length, c.recHome)))
        return rc; // still recording: the operator may try again
    hold(c, now);
    c.recording = false;
    c.recCmds.clear();
    c.idleSince = now;
    postPatrolState(chnId, c, true);
    return 0;
}

PtzPatrolState ptzPatrolState(CHN_ID chnId)
{
    PtzMotion& f = ptz();
    std::lock_guard<std::mutex> lock(f.mutex);
    const Camera& c = f.seen(chnId);
    PtzPatrolState out;
    out.recording = c.recording;
    out.running = c.running;
    out.cruiseId = c.cruiseId;
    out.pointIndex = c.running && c.cruiseId > 0 ? routePoint(c, SvcClock::Get().Now()) : -1;
    out.guardActive = c.guardActive;
    return out;
}

void ptzSetGuard(CHN_ID chnId, const CWatchBean& watch)
{
    PtzMotion& f = ptz();
    std::lock_guard<std::mutex> lock(f.mutex);
    Camera& c = f.camera(chnId);
    c.guard = watch;
    c.guard.enable = watch.enable ? 1 : 0;
    c.guardLoaded = true;
    c.idleSince = SvcClock::Get().Now();
    c.guardDone = false;
    f.wakeGuard();
}

void setPtzPaneMode(N_HWND hWnd, PtzPaneMode mode, int value)
{
    PtzMotion& f = ptz();
    std::lock_guard<std::mutex> lock(f.mutex);
    switch (mode) {
    case PtzPaneMode::AreaStatus: f.areaStatus[hWnd] = value; break;
    case PtzPaneMode::Position3D: f.position3D[hWnd] = value; break;
    case PtzPaneMode::DigitalZoom: f.digitalZoom[hWnd] = value; break;
    }
}

void ptzPrepareView(CHN_ID chnId)
{
    prepare(chnId);
}

bool ptzView(CHN_ID chnId, PtzView& view)
{
    bool known = false;
    ptzViews(&chnId, 1, &view, &known);
    return known;
}

quint64 ptzGeneration()
{
    return g_ptzGeneration.load(std::memory_order_acquire);
}

quint64 ptzViews(const CHN_ID* chnIds, size_t count, PtzView* views, bool* known, bool* still)
{
    if (count == 0)
        return ptzGeneration();
    PtzMotion& f = ptz();
    std::lock_guard<std::mutex> lock(f.mutex);
    const quint64 generation = ptzGeneration();
    bool timed = false;
    TimePoint now{};
    for (size_t i = 0; i < count; ++i) {
        const auto it = f.cameras.find(chnIds[i]);
        known[i] = it != f.cameras.end();
        if (still)
            still[i] = true;
        if (!known[i])
            continue;
        if (!timed) {
            now = SvcClock::Get().Now();
            timed = true;
        }
        const Camera& c = it->second;
        if (still)
            still[i] = restsAt(c, now);
        const Pos p = positionAt(c, now);
        // Rounded, so that a still camera keeps its picture.
        PtzView& view = views[i];
        view.pan = std::round(p.pan * 10) / 10;
        view.tilt = std::round(p.tilt * 10) / 10;
        view.zoom = std::round(p.zoom * 100) / 100;
        view.ir = c.ir != 0;
    }
    return generation;
}

int ptzAreaStatus(N_HWND hWnd)
{
    PtzMotion& f = ptz();
    std::lock_guard<std::mutex> lock(f.mutex);
    const auto it = f.areaStatus.find(hWnd);
    return it == f.areaStatus.end() ? 0 : it->second;
}

int ptzAreaMove(CHN_ID chnId, double x, double y, double w, double h, bool zoomOut)
{
    if (!(w > 0 && h > 0 && x >= 0 && y >= 0 && x + w <= 1.0001 && y + h <= 1.0001))
        return SvcErr::INVALID_PARAM;
    if (const int rc = prepare(chnId))
        return rc;
    PtzMotion& f = ptz();
    std::lock_guard<std::mutex> lock(f.mutex);
    Camera& c = f.camera(chnId);
    const TimePoint now = SvcClock::Get().Now();
    touched(chnId, c, now);
    hold(c, now);
    // The picture spans 60 by 34 degrees at zoom 1; the rectangle's centre
    // becomes the picture's centre.
    Pos target = c.base;
    target.pan += (x + w / 2 - 0.5) * 60.0 / c.base.zoom;
    target.tilt -= (y + h / 2 - 0.5) * 34.0 / c.base.zoom;
    const double part = std::max(w, h);
    target.zoom = zoomOut ? c.base.zoom * part : c.base.zoom / part;
    c.travelling = true;
    c.travelTo = normalised(target);
    c.travelSecs = kAreaTravelSecs;
    return 0;
}

} // namespace svc
