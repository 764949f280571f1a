// PTZ of the site's cameras, through each camera's driver: moves, presets
// and patrol states are the camera's (the simulated site keeps a simulated
// camera's presets in the store); the routes are the library's records over
// the presets, kept per channel. Only channels whose records carry the PTZ
// ability steer, and a camera that does not answer can neither list nor
// change its presets.

#include "svc_ptz.h"

#include "base/log.h"
#include "core/core.h"
#include "core/device_store.h"
#include "sim/ptz_motion.h"
#include "svc_codes.h"
#include "svc_errors.h"
#include "user_accounts.h"

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

#include <sqlite3.h>

using svc::checkPtzChannel;
using svc::Statement;

namespace {

// What the simulated cameras accept.
constexpr long long kMaxPresetNumber = 255;
// Counted in UTF-16 units by QString, not in UTF-8 bytes: ten Chinese characters take 30 bytes in
// the std::string and still pass.
constexpr int kMaxPresetNameChars = 10;

// Shared range test for preset numbers: 1 and 255 pass, 0 and 256 do not. It takes a long long so
// that a preset's id can be tested before it is narrowed to int.
bool validNumber(long long number)
{
    return number >= 1 && number <= kMaxPresetNumber;
}

} // namespace

// Reading the list needs only a session, while storing, deleting and going to a preset need the
// VIEW_USE right. The driver's code is returned as it is, so an error of the camera reaches the
// caller.
int SvcPtz::PtzGetPresetList(CHN_ID chnId, std::list<CResourceBean>& presets)
{
    if (const int rc = svc::requireSession())
        return rc;
    // Cleared before the driver is asked, so presets of a channel shown earlier do not stay in the
    // list when the call fails.
    presets.clear();
    return svc::driverOf(chnId).ptzPresets(chnId, presets);
}

// Checks number and name here, then leaves the storing to the channel's driver. Only a result of 0
// is logged; any other code goes back to the caller without a log line.
int SvcPtz::PtzSetPreset(CHN_ID chnId, const CResourceBean& preset)
{
    if (const int rc = svc::requireRight(SvcRight::VIEW_USE))
        return rc;
    // Converted to QString first because std::string::size() would count bytes and refuse short
    // names written in non-Latin letters.
    const int nameChars = QString::fromStdString(preset.name).size();
    if (!validNumber(preset.id) || nameChars < 1 || nameChars > kMaxPresetNameChars)
        return SvcErr::INVALID_PARAM;
    // The id fits an int here because validNumber has already limited it to 1 to 255; the cast
    // must stay behind that check.
    const int rc = svc::driverOf(chnId).ptzSetPreset(chnId, int(preset.id), preset.name);
    if (rc == 0) {
        svcLog(2, "svc/ptz", __LINE__,
               QStringLiteral("Preset %1 of channel %2 stored").arg(preset.id).arg(chnId));
    }
    return rc;
}

// Same order as PtzSetPreset: right, range, driver, then the log line on success. Whether the
// preset exists is left to the driver to tell.
int SvcPtz::PtzDelPreset(CHN_ID chnId, int presetId)
{
    if (const int rc = svc::requireRight(SvcRight::VIEW_USE))
        return rc;
    if (!validNumber(presetId))
        return SvcErr::INVALID_PARAM;
    const int rc = svc::driverOf(chnId).ptzRemovePreset(chnId, presetId);
    if (rc == 0) {
        svcLog(2, "svc/ptz", __LINE__,
               QStringLiteral("Preset %1 of channel %2 deleted").arg(presetId).arg(chnId));
    }
    return rc;
}

// ---------------------------------------------------------------------------
// Moving the cameras (sim/ptz_motion.h), their routes, recorded patrol and
// auto guard.

namespace {

// Routes are numbered 1 to 15. Number 0 is kept out of this range because it stands for the
// recorded patrol in PtzGetCruiseList and in the track methods.
constexpr int kMaxRouteNumber = 15;
// Upper limit of points for ordinary devices; checkRoute sets the lower limit of two.
constexpr int kMaxRoutePoints = 32;
// Applied by checkRoute to the two sub door station kinds: a route of nine points is refused there
// and accepted on another kind.
constexpr int kMaxRoutePointsSmall = 8; // device kinds with short routes
// Dwell limits hold for each point of a route and include both ends, so 5 and 1800 are accepted, 4
// and 1801 are not.
constexpr int kMinDwell = 5;
constexpr int kMaxDwell = 1800;
// Route names may be twice as long as preset names and are counted the same way, in UTF-16 units.
constexpr int kMaxRouteNameChars = 20;
// Upper end of the idle time that PtzSetGuard accepts; the lower end is 1.
constexpr int kMaxIdle = 3600;

// The device kind behind a channel (short routes on some kinds).
int deviceKind(sqlite3* db, CHN_ID chnId)
{
    // The kind belongs to the device, not to the channel, hence the join. Without a matching row
    // the result is 0, and checkRoute then compares that 0 with the two door station kinds like
    // any other kind.
    Statement st(db, "SELECT d.kind FROM channels c JOIN devices d ON d.id = c.device_id "
                     "WHERE c.id = ?");
    st.bind(1, chnId);
    return st.next() ? st.int32(0) : 0;
}

// An empty name is refused, so a listed route always passed this test with at least one character
// when it was added or modified through this class.
bool validRouteName(const std::string& name)
{
    const int n = QString::fromStdString(name).size();
    return n >= 1 && n <= kMaxRouteNameChars;
}

// Common check of PtzAddCruise and PtzModifyCruise, run inside their write so that the device kind
// comes from the same database handle as the change. It returns 0 or INVALID_PARAM and does not
// look up whether the presets named by the points exist.
int checkRoute(sqlite3* db, CHN_ID chnId, const CCruiseBean& route)
{
    if (route.id < 1 || route.id > kMaxRouteNumber || !validRouteName(route.name))
        return SvcErr::INVALID_PARAM;
    // Needed only for the point limit. It is read after the cheap checks of number and name, so a
    // request refused by those costs no query.
    const int kind = deviceKind(db, chnId);
    const size_t most = (kind == DEV_SUB_DOOR_STATION || kind == DEV_SUB_CLOUD_DOOR_STATION)
                            ? kMaxRoutePointsSmall
                            : kMaxRoutePoints;
    // A route needs two points at least. With 32 points it passes on an ordinary device, but on a
    // sub door station the limit is 8 and the same route is refused.
    if (route.points.size() < 2 || route.points.size() > most)
        return SvcErr::INVALID_PARAM;
    // One bad point refuses the whole route; nothing is clamped. A point with preset 7 and dwell 5
    // passes, the same point with dwell 4 makes the route invalid.
    for (const CTrackBean& p : route.points) {
        if (p.presetId < 1 || p.presetId > kMaxPresetNumber || p.dwellTime < kMinDwell
            || p.dwellTime > kMaxDwell)
            return SvcErr::INVALID_PARAM;
    }
    return 0;
}

} // namespace

// Only the number's range is tested here; a number in range without a stored preset is for the
// driver to answer.
int SvcPtz::PtzGotoPreset(CHN_ID chnId, int presetId)
{
    if (const int rc = svc::requireRight(SvcRight::VIEW_USE))
        return rc;
    if (!validNumber(presetId))
        return SvcErr::INVALID_PARAM;
    return svc::driverOf(chnId).ptzGotoPreset(chnId, presetId);
}

// The command code is passed on without a check, so which codes are accepted is decided by the
// driver.
int SvcPtz::PtzSetCommand(CHN_ID chnId, int cmd)
{
    if (const int rc = svc::requireRight(SvcRight::VIEW_USE))
        return rc;
    return svc::driverOf(chnId).ptzCommand(chnId, cmd);
}

// Takes speeds 1 to 9, checks that the camera is ready, keeps the speed in the channel's record
// and tells the driver last. A failure in an earlier step ends the call before the later ones run.
int SvcPtz::PtzSetSpeed(CHN_ID chnId, int speed)
{
    if (const int rc = svc::requireRight(SvcRight::VIEW_USE))
        return rc;
    if (speed < 1 || speed > 9)
        return SvcErr::INVALID_PARAM;
    svc::DeviceDriver& driver = svc::driverOf(chnId);
    // Asked before the write, so a camera that is not ready leaves the kept speed unchanged.
    if (const int rc = driver.ptzReady(chnId))
        return rc;
    // The channel record keeps the speed, so that a panel bound later shows it.
    const int rc = svc::core().store().write([&](sqlite3* db) -> int {
        // json_set changes only the ptzSpeed key and keeps the others in extra, such as the track
        // ability read by checkTrackAbility. The CASE replaces text that is not valid JSON by an
        // empty object, because json_set raises an error on malformed input.
        Statement st(db, "UPDATE channels SET extra = json_set(CASE WHEN json_valid(extra) "
                         "THEN extra ELSE '{}' END, '$.ptzSpeed', ?) WHERE id = ?");
        st.bind(1, speed).bind(2, chnId);
        return st.exec() ? 0 : int(SvcErr::DB_OPERATION_FAILED);
    });
    if (rc)
        return rc;
    return driver.ptzSpeed(chnId, speed);
}

// A query, so a session is enough; the driver fills the position.
int SvcPtz::PtzGetPosition(CHN_ID chnId, CPtzPosition& position)
{
    if (const int rc = svc::requireSession())
        return rc;
    return svc::driverOf(chnId).ptzPosition(chnId, position);
}

// The rectangle goes to the driver unchecked; its limits are the driver's to enforce.
int SvcPtz::PtzPositionArea(CHN_ID chnId, double x, double y, double w, double h)
{
    if (const int rc = svc::requireRight(SvcRight::VIEW_USE))
        return rc;
    return svc::driverOf(chnId).ptzAreaMove(chnId, x, y, w, h);
}

// Builds the list from two tables in one read: the recorded patrol first, if there is one, then
// the routes by number. Both tables are read only after checkPtzChannel has accepted the channel.
int SvcPtz::PtzGetCruiseList(CHN_ID chnId, std::list<CCruiseBean>& routes)
{
    if (const int rc = svc::requireSession())
        return rc;
    routes.clear();
    // Collected apart and swapped in on success, so a read that fails halfway gives the caller an
    // empty list and not a partial one.
    std::list<CCruiseBean> found;
    const int rc = svc::core().store().read([&](sqlite3* db) -> int {
        if (const int check = checkPtzChannel(db, chnId))
            return check;
        // The recorded patrol is listed as route 0.
        Statement track(db, "SELECT name FROM ptz_tracks WHERE chn_id = ?");
        track.bind(1, chnId);
        if (track.next()) {
            CCruiseBean r;
            r.id = 0;
            r.name = track.text(0);
            found.push_back(std::move(r));
        }
        Statement st(db, "SELECT number, name FROM ptz_cruises WHERE chn_id = ? ORDER BY number");
        st.bind(1, chnId);
        while (st.next()) {
            CCruiseBean r;
            r.id = st.int32(0);
            r.name = st.text(1);
            found.push_back(std::move(r));
        }
        // next() returns false at the end of the rows and on an error alike; failed() tells the
        // two apart.
        return st.failed() ? int(SvcErr::DB_OPERATION_FAILED) : 0;
    });
    if (rc == 0)
        routes.swap(found);
    return rc;
}

// Takes route.id as input and fills name and points. PtzStartCruise uses it too, to get the points
// of the route it starts.
int SvcPtz::PtzGetCruise(CHN_ID chnId, CCruiseBean& route)
{
    if (const int rc = svc::requireSession())
        return rc;
    return svc::core().store().read([&](sqlite3* db) -> int {
        if (const int check = checkPtzChannel(db, chnId))
            return check;
        Statement st(db, "SELECT name, points FROM ptz_cruises WHERE chn_id = ? AND number = ?");
        st.bind(1, chnId).bind(2, route.id);
        // The route is written to only after a row was found, so on NOT_FOUND the caller's name
        // and points stay as they were.
        if (!st.next())
            return st.failed() ? int(SvcErr::DB_OPERATION_FAILED) : int(SvcErr::NOT_FOUND);
        route.name = st.text(0);
        // The points are kept as one text column; routePointsFrom reads back what routePointsText
        // wrote in PtzAddCruise or PtzModifyCruise.
        route.points = svc::routePointsFrom(st.text(1));
        return 0;
    });
}

// Adds a route under the number the caller chose; it never replaces one. Changing an existing
// route goes through PtzModifyCruise.
int SvcPtz::PtzAddCruise(CHN_ID chnId, CCruiseBean& route)
{
    if (const int rc = svc::requireRight(SvcRight::VIEW_USE))
        return rc;
    return svc::core().store().write([&](sqlite3* db) -> int {
        if (const int check = checkPtzChannel(db, chnId))
            return check;
        if (const int bad = checkRoute(db, chnId, route))
            return bad;
        // DO NOTHING turns a taken number into a statement that succeeds without changing a row,
        // which lets the change count below tell it from a database error.
        Statement st(db, "INSERT INTO ptz_cruises(chn_id, number, name, points) "
                         "VALUES(?, ?, ?, ?) ON CONFLICT(chn_id, number) DO NOTHING");
        st.bind(1, chnId)
            .bind(2, route.id)
            .bind(3, route.name)
            .bind(4, svc::routePointsText(route.points));
        if (!st.exec())
            return int(SvcErr::DB_OPERATION_FAILED);
        // Zero changes means the channel already has a route with this number. The code returned
        // is NAME_EXISTS, although it is the number that is compared; two routes may share a name.
        return sqlite3_changes(db) > 0 ? 0 : int(SvcErr::NAME_EXISTS);
    });
}

// Replaces name and points together, after the same checks as adding. The number identifies the
// route and cannot be changed here.
int SvcPtz::PtzModifyCruise(CHN_ID chnId, CCruiseBean& route)
{
    if (const int rc = svc::requireRight(SvcRight::VIEW_USE))
        return rc;
    return svc::core().store().write([&](sqlite3* db) -> int {
        if (const int check = checkPtzChannel(db, chnId))
            return check;
        if (const int bad = checkRoute(db, chnId, route))
            return bad;
        Statement st(db,
                     "UPDATE ptz_cruises SET name = ?, points = ? WHERE chn_id = ? AND number = ?");
        st.bind(1, route.name)
            .bind(2, svc::routePointsText(route.points))
            .bind(3, chnId)
            .bind(4, route.id);
        if (!st.exec())
            return int(SvcErr::DB_OPERATION_FAILED);
        // SQLite counts a matched row as changed even when the new values equal the old ones, so
        // saving a route unaltered succeeds and zero means there is no such route.
        return sqlite3_changes(db) > 0 ? 0 : int(SvcErr::ROUTE_NOT_FOUND);
    });
}

// Removes the record first and tells the driver only when a row was really deleted.
int SvcPtz::PtzDelCruise(CHN_ID chnId, int routeId)
{
    if (const int rc = svc::requireRight(SvcRight::VIEW_USE))
        return rc;
    const int rc = svc::core().store().write([&](sqlite3* db) -> int {
        if (const int check = checkPtzChannel(db, chnId))
            return check;
        Statement st(db, "DELETE FROM ptz_cruises WHERE chn_id = ? AND number = ?");
        st.bind(1, chnId).bind(2, routeId);
        if (!st.exec())
            return int(SvcErr::DB_OPERATION_FAILED);
        return sqlite3_changes(db) > 0 ? 0 : int(SvcErr::NOT_FOUND);
    });
    // The driver may hold state about this route, so it is told after the write has returned; a
    // failed delete leaves it undisturbed.
    if (rc == 0)
        svc::driverOf(chnId).ptzRouteRemoved(chnId, routeId);
    return rc;
}

// Starts a stored route: the points come from the store and are handed to the driver along with
// the number. Route 0 is refused here, as the recorded patrol starts through
// PtzRecordCruiseTrackStart.
int SvcPtz::PtzStartCruise(CHN_ID chnId, int routeId)
{
    if (const int rc = svc::requireRight(SvcRight::VIEW_USE))
        return rc;
    if (routeId < 1 || routeId > kMaxRouteNumber)
        return SvcErr::INVALID_PARAM;
    svc::DeviceDriver& driver = svc::driverOf(chnId);
    // Readiness comes before the route lookup, so for a camera that is not ready the caller gets
    // that error and not NOT_FOUND.
    if (const int rc = driver.ptzReady(chnId))
        return rc;
    CCruiseBean route;
    route.id = routeId;
    if (const int rc = PtzGetCruise(chnId, route))
        return rc;
    return driver.ptzStartPatrol(chnId, routeId, route.points);
}

// Unlike the start, the number is not checked against 1 to 15, because PtzRecordCruiseTrackStop
// passes 0 through here for the recorded patrol.
int SvcPtz::PtzStopCruise(CHN_ID chnId, int routeId)
{
    if (const int rc = svc::requireRight(SvcRight::VIEW_USE))
        return rc;
    return svc::driverOf(chnId).ptzStopPatrol(chnId, routeId);
}

namespace {

// 0 when the channel's camera can record a patrol.
int checkTrackAbility(CHN_ID chnId)
{
    // Serves only to carry the ability out of the read.
    CChannelBean chn;
    const int rc = svc::core().store().read([&](sqlite3* db) -> int {
        if (const int check = checkPtzChannel(db, chnId))
            return check;
        Statement st(db, "SELECT extra FROM channels WHERE id = ?");
        st.bind(1, chnId);
        if (!st.next())
            return int(SvcErr::NOT_FOUND);
        // Text that is not JSON gives an empty object, and a missing or non-numeric track key
        // gives 0, so a channel without a clear entry counts as unable to record.
        const QJsonObject x =
            QJsonDocument::fromJson(QByteArray::fromStdString(st.text(0))).object();
        chn.trackAbility = x.value(QStringLiteral("track")).toInt();
        return 0;
    });
    if (rc)
        return rc;
    return chn.trackAbility ? 0 : int(SvcErr::NOT_SUPPORTED);
}

} // namespace

// Begins recording the moves. The checks run from general to particular: the user's right, whether
// the device serves patrols at all, the channel's own ability, then the camera's state, which
// ptzPrepare makes ready before recording starts.
int SvcPtz::PtzRecordCruiseTrackRec(CHN_ID chnId, CTrackCruiseBean& track)
{
    if (const int rc = svc::requireRight(SvcRight::VIEW_USE))
        return rc;
    if (const int rc = svc::deviceServes(chnId, svc::DeviceOp::PtzTrack))
        return rc;
    Q_UNUSED(track);
    if (const int rc = checkTrackAbility(chnId))
        return rc;
    if (const int rc = svc::ptzPrepare(chnId))
        return rc;
    svc::ptzStartRecording(chnId);
    return 0;
}

// Ends the recording and stores its commands under the name in track. The write is passed as a
// callback, so its result can travel back through ptzStopRecording.
int SvcPtz::PtzRecordCruiseTrackRecStop(CHN_ID chnId, CTrackCruiseBean& track)
{
    if (const int rc = svc::requireRight(SvcRight::VIEW_USE))
        return rc;
    if (const int rc = svc::deviceServes(chnId, svc::DeviceOp::PtzTrack))
        return rc;
    if (const int rc = svc::ptzPrepare(chnId))
        return rc;
    return svc::ptzStopRecording(chnId, [&](const QString& commands) {
        return svc::core().store().write([&](sqlite3* db) -> int {
            // A channel has one recorded patrol: the conflict on chn_id overwrites name and
            // commands, so a new recording takes the place of the former one.
            Statement st(db, "INSERT INTO ptz_tracks(chn_id, name, commands) VALUES(?, ?, ?) "
                             "ON CONFLICT(chn_id) DO UPDATE SET name = excluded.name, "
                             "commands = excluded.commands");
            st.bind(1, chnId).bind(2, track.name).bind(3, commands);
            return st.exec() ? 0 : int(SvcErr::DB_OPERATION_FAILED);
        });
    });
}

// Plays the recorded patrol, after the same checks as recording it.
int SvcPtz::PtzRecordCruiseTrackStart(CHN_ID chnId, CTrackCruiseBean& track)
{
    if (const int rc = svc::requireRight(SvcRight::VIEW_USE))
        return rc;
    if (const int rc = svc::deviceServes(chnId, svc::DeviceOp::PtzTrack))
        return rc;
    Q_UNUSED(track);
    if (const int rc = checkTrackAbility(chnId))
        return rc;
    if (const int rc = svc::ptzPrepare(chnId))
        return rc;
    // Route 0 is the recorded patrol, the number under which PtzGetCruiseList lists it.
    return svc::ptzStartPatrol(chnId, 0);
}

int SvcPtz::PtzRecordCruiseTrackStop(CHN_ID chnId, CTrackCruiseBean& track)
{
    if (const int rc = svc::requireRight(SvcRight::VIEW_USE))
        return rc;
    if (const int rc = svc::deviceServes(chnId, svc::DeviceOp::PtzTrack))
        return rc;
    return PtzStopCruise(chnId, track.trackNo == 0 ? 0 : track.trackNo);
}

// Deletes the recorded patrol of the channel; NOT_FOUND when none was stored.
int SvcPtz::PtzRecordCruiseTrackDel(CHN_ID chnId, CTrackCruiseBean& track)
{
    if (const int rc = svc::requireRight(SvcRight::VIEW_USE))
        return rc;
    if (const int rc = svc::deviceServes(chnId, svc::DeviceOp::PtzTrack))
        return rc;
    Q_UNUSED(track);
    if (const int rc = checkTrackAbility(chnId))
        return rc;
    // The PTZ check is not repeated in this write, because checkTrackAbility has already made it.
    const int rc = svc::core().store().write([&](sqlite3* db) -> int {
        Statement st(db, "DELETE FROM ptz_tracks WHERE chn_id = ?");
        st.bind(1, chnId);
        if (!st.exec())
            return int(SvcErr::DB_OPERATION_FAILED);
        return sqlite3_changes(db) > 0 ? 0 : int(SvcErr::NOT_FOUND);
    });
    // Reported as route 0 after the row is gone, as PtzDelCruise does for numbered routes.
    if (rc == 0)
        svc::ptzRouteRemoved(chnId, 0);
    return rc;
}

// Translates the driver's patrol report into the caller's structure, with flags as 1 or 0. On an
// error the structure is left untouched.
int SvcPtz::GetCruiseStatus(CHN_ID chnId, CCruiseStatus& status)
{
    if (const int rc = svc::requireSession())
        return rc;
    svc::PatrolReport state;
    if (const int rc = svc::driverOf(chnId).ptzPatrol(chnId, state))
        return rc;
    status.recording = state.recording ? 1 : 0;
    status.running = state.running ? 1 : 0;
    status.cruiseId = state.routeId;
    status.chnId = chnId;
    return 0;
}

int SvcPtz::UpdateCruiseStatus(CHN_ID chnId, CCruiseStatus& status)
{
    if (const int rc = svc::requireSession())
        return rc;
    // The simulated camera answers at once, so the fresh state is the kept one.
    return GetCruiseStatus(chnId, status);
}

// Takes the same report as GetCruiseStatus but passes on other parts of it: the point index and
// the guard flag in place of the recording flag.
int SvcPtz::PtzGetCruiseStatus(CHN_ID chnId, CIpcCruiseStatus& status)
{
    if (const int rc = svc::requireSession())
        return rc;
    svc::PatrolReport state;
    if (const int rc = svc::driverOf(chnId).ptzPatrol(chnId, state))
        return rc;
    status.running = state.running ? 1 : 0;
    status.cruiseId = state.routeId;
    status.pointIndex = state.pointIndex;
    status.guardActive = state.guardActive ? 1 : 0;
    return 0;
}

// Reads the guard setting from the store, on devices that serve auto guard.
int SvcPtz::PtzGetGuard(CHN_ID chnId, CWatchBean& watch)
{
    if (const int rc = svc::requireSession())
        return rc;
    if (const int rc = svc::deviceServes(chnId, svc::DeviceOp::PtzGuard))
        return rc;
    return svc::core().store().read([&](sqlite3* db) -> int {
        if (const int check = checkPtzChannel(db, chnId))
            return check;
        // Filled apart and then assigned, so fields the record does not set have the bean's
        // defaults and not the caller's old values.
        CWatchBean w;
        svc::readPtzGuard(db, chnId, w);
        watch = w;
        return 0;
    });
}

// Checks the setting, stores it and then hands it to the running camera state, so that the stored
// and the active guard agree.
int SvcPtz::PtzSetGuard(CHN_ID chnId, CWatchBean& watch)
{
    if (const int rc = svc::requireRight(SvcRight::VIEW_USE))
        return rc;
    if (watch.mode < 0 || watch.mode > 2 || watch.idleTime < 1 || watch.idleTime > kMaxIdle)
        return SvcErr::INVALID_PARAM;
    // The target's range depends on the mode: 0 takes a preset number, 1 a route number, 2 only
    // target 0, the recorded patrol's number. Target 16 is therefore valid in mode 0 but refused
    // in mode 1, where routes end at 15.
    if ((watch.mode == 0 && !validNumber(watch.targetId))
        || (watch.mode == 1 && (watch.targetId < 1 || watch.targetId > kMaxRouteNumber))
        || (watch.mode == 2 && watch.targetId != 0))
        return SvcErr::INVALID_PARAM;
    // Auto guard is the simulated cameras' own; a real camera keeps its own.
    if (const int rc = svc::deviceServes(chnId, svc::DeviceOp::PtzGuard))
        return rc;
    // Must come before the guard is set below, which works on the state prepared here; failing
    // here also keeps the store unchanged.
    if (const int rc = svc::ptzPrepare(chnId))
        return rc;
    const int rc = svc::core().store().write([&](sqlite3* db) -> int {
        // One guard row per channel: a second call updates all four settings of the existing row.
        Statement st(db, "INSERT INTO ptz_guards(chn_id, enable, mode, target, idle) "
                         "VALUES(?, ?, ?, ?, ?) ON CONFLICT(chn_id) DO UPDATE SET "
                         "enable = excluded.enable, mode = excluded.mode, "
                         "target = excluded.target, idle = excluded.idle");
        st.bind(1, chnId).bind(2, watch.enable ? 1 : 0).bind(3, watch.mode);
        st.bind(4, watch.targetId).bind(5, watch.idleTime);
        return st.exec() ? 0 : int(SvcErr::DB_OPERATION_FAILED);
    });
    if (rc)
        return rc;
    // Reached only after the write succeeded, so a database error does not leave a guard active
    // that is not stored.
    svc::ptzSetGuard(chnId, watch);
    return 0;
}

// The return code is the answer: 0 when the device serves recorded patrols and the channel passes
// the PTZ check, otherwise the reason as an error code.
int SvcPtz::PtzGetPresetCruiseCap(CHN_ID chnId)
{
    if (const int rc = svc::requireSession())
        return rc;
    if (const int rc = svc::deviceServes(chnId, svc::DeviceOp::PtzTrack))
        return rc;
    return svc::core().store().read([&](sqlite3* db) { return checkPtzChannel(db, chnId); });
}

// Reads the mouse mode of a pane; a handle whose mode was never set gives 0.
int SvcPtz::AvGetVideoAreaStatus(N_HWND hWnd, tagVideoAreaStatus& status)
{
    if (const int rc = svc::requireSession())
        return rc;
    if (!hWnd)
        return SvcErr::INVALID_PARAM;
    status = static_cast<tagVideoAreaStatus>(svc::ptzAreaStatus(hWnd));
    return 0;
}

int SvcPtz::AvSetVideoAreaStatus(N_HWND hWnd, tagVideoAreaStatus status)
{
    if (const int rc = svc::requireSession())
        return rc;
    // The range test relies on VIDEO_AREA_NORMAL and VIDEO_AREA_TRACKING being the first and last
    // values of the enum; a mode added outside them would be refused.
    if (!hWnd || status < VIDEO_AREA_NORMAL || status > VIDEO_AREA_TRACKING)
        return SvcErr::INVALID_PARAM;
    svc::setPtzPaneMode(hWnd, svc::PtzPaneMode::AreaStatus, status);
    return 0;
}

// Needs the VIEW_USE right, like the calls that steer, whereas AvSetDigitalZoom needs just a
// session. Any nonzero value switches it on and is kept as 1.
int SvcPtz::AvSet3DPosition(N_HWND hWnd, int on)
{
    if (const int rc = svc::requireRight(SvcRight::VIEW_USE))
        return rc;
    if (!hWnd)
        return SvcErr::INVALID_PARAM;
    svc::setPtzPaneMode(hWnd, svc::PtzPaneMode::Position3D, on ? 1 : 0);
    return 0;
}

int SvcPtz::AvSetDigitalZoom(N_HWND hWnd, int on)
{
    if (const int rc = svc::requireSession())
        return rc;
    if (!hWnd)
        return SvcErr::INVALID_PARAM;
    svc::setPtzPaneMode(hWnd, svc::PtzPaneMode::DigitalZoom, on ? 1 : 0);
    return 0;
}
