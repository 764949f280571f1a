/*
 * Answers device operations for the simulated site from the store's tables, the simulator and the
 * free PTZ functions of the svc namespace. Most PTZ calls first pass through ptzPrepare and hand
 * any nonzero code back unchanged, so the motion code runs only after a zero. The speed, area move
 * and route removal calls go straight to the motion code, while listing and removing presets check
 * the channel inside their own store access. Presets live in ptz_presets, keyed by channel and
 * number.
 */
#include "sim/site_driver.h"

#include "core/core.h"
#include "core/device_store.h"
#include "sim/ptz_motion.h"
#include "sim/simulator.h"
#include "svc_codes.h"

#include <sqlite3.h>

#include <cmath>

namespace svc {

int SiteDriver::syncTime(DEV_ID id)
{
    // The simulated device takes the library's clock and zone.
    return core().store().write([&](sqlite3* db) -> int {
        // The status is read in the same store write as the update, and an offline device returns
        // before its clock or zone is touched.
        Statement st(db, "SELECT status FROM devices WHERE id = ?");
        st.bind(1, id);
        // No row can mean an unknown id or a failed query; failed() tells them apart.
        if (!st.next())
            return st.failed() ? int(SvcErr::DB_OPERATION_FAILED) : int(SvcErr::NOT_FOUND);
        if (!SvcIsOnlineStatus(st.int32(0)))
            return int(SvcErr::DEVICE_OFFLINE);
        Statement up(db, "UPDATE devices SET clock_offset = 0, time_zone = ? WHERE id = ?");
        up.bind(1, localZoneIndex()).bind(2, id);
        return up.exec() ? 0 : int(SvcErr::DB_OPERATION_FAILED);
    });
}

int SiteDriver::reboot(DEV_ID id)
{
    return m_simulator.restartDevice(id);
}

int SiteDriver::ptzReady(CHN_ID chnId)
{
    return ptzPrepare(chnId);
}

int SiteDriver::ptzCommand(CHN_ID chnId, int cmd)
{
    if (const int rc = ptzPrepare(chnId))
        return rc;
    // The svc:: prefix is needed: inside the class the plain name finds this method, which would
    // call itself without end.
    return svc::ptzCommand(chnId, cmd);
}

int SiteDriver::ptzSpeed(CHN_ID chnId, int speed)
{
    // No ptzPrepare here, and 0 comes back whatever the channel.
    ptzSetSpeed(chnId, speed);
    return 0;
}

int SiteDriver::ptzPresets(CHN_ID chnId, std::list<CResourceBean>& presets)
{
    // The simulated camera keeps its presets in the store.
    std::list<CResourceBean> found;
    const int rc = core().store().read([&](sqlite3* db) -> int {
        if (const int check = checkPtzChannel(db, chnId))
            return check;
        Statement st(db, "SELECT number, name FROM ptz_presets WHERE chn_id = ? ORDER BY number");
        st.bind(1, chnId);
        while (st.next()) {
            CResourceBean p;
            p.id = st.int64(0);
            p.name = st.text(1);
            found.push_back(std::move(p));
        }
        // The loop ends alike on the last row and on an error, so this check keeps a broken read
        // from passing as a short or empty list.
        return st.failed() ? int(SvcErr::DB_OPERATION_FAILED) : 0;
    });
    // The caller's list is replaced only on success; after an error it keeps what it held.
    if (rc == 0)
        presets.swap(found);
    return rc;
}

int SiteDriver::ptzSetPreset(CHN_ID chnId, int number, const std::string& name)
{
    CPtzPosition at;
    // This is the method below, not the free function, so ptzPrepare runs before the position is
    // taken. It is done ahead of the write, which then checks the channel for itself.
    if (const int rc = ptzPosition(chnId, at))
        return rc;
    return core().store().write([&](sqlite3* db) -> int {
        if (const int check = checkPtzChannel(db, chnId))
            return check;
        // Saving under a number already in use overwrites that preset's name and position instead
        // of failing.
        Statement st(db, "INSERT INTO ptz_presets(chn_id, number, name, pan, tilt, zoom) "
                         "VALUES(?, ?, ?, ?, ?, ?) ON CONFLICT(chn_id, number) DO UPDATE SET "
                         "name = excluded.name, pan = excluded.pan, tilt = excluded.tilt, "
                         "zoom = excluded.zoom");
        st.bind(1, chnId).bind(2, number).bind(3, name);
        // Positions are stored as whole hundredths, rounded to the nearest: a pan of 45.678 is
        // kept as 4568.
        st.bind(4, std::llround(at.pan * 100)).bind(5, std::llround(at.tilt * 100));
        st.bind(6, std::llround(at.zoom * 100));
        return st.exec() ? 0 : int(SvcErr::DB_OPERATION_FAILED);
    });
}

int SiteDriver::ptzGotoPreset(CHN_ID chnId, int number)
{
    if (const int rc = ptzPrepare(chnId))
        return rc;
    return svc::ptzGotoPreset(chnId, number);
}

int SiteDriver::ptzRemovePreset(CHN_ID chnId, int number)
{
    return core().store().write([&](sqlite3* db) -> int {
        if (const int check = checkPtzChannel(db, chnId))
            return check;
        Statement st(db, "DELETE FROM ptz_presets WHERE chn_id = ? AND number = ?");
        st.bind(1, chnId).bind(2, number);
        if (!st.exec())
            return int(SvcErr::DB_OPERATION_FAILED);
        // A delete that matches no row still succeeds in SQLite, so the change count is what
        // reveals a preset that was not there.
        return sqlite3_changes(db) > 0 ? 0 : int(SvcErr::NOT_FOUND);
    });
}

int SiteDriver::ptzPosition(CHN_ID chnId, CPtzPosition& position)
{
    if (const int rc = ptzPrepare(chnId))
        return rc;
    svc::ptzPosition(chnId, position);
    return 0;
}

int SiteDriver::ptzAreaMove(CHN_ID chnId, double x, double y, double w, double h)
{
    return svc::ptzAreaMove(chnId, x, y, w, h, false);
}

int SiteDriver::ptzStartPatrol(CHN_ID chnId, int routeId, const std::list<CTrackBean>&)
{
    // The simulated camera reads its routes from the store itself.
    if (const int rc = ptzPrepare(chnId))
        return rc;
    return svc::ptzStartPatrol(chnId, routeId);
}

int SiteDriver::ptzStopPatrol(CHN_ID chnId, int routeId)
{
    if (const int rc = ptzPrepare(chnId))
        return rc;
    svc::ptzStopPatrol(chnId, routeId);
    return 0;
}

void SiteDriver::ptzRouteRemoved(CHN_ID chnId, int routeId)
{
    svc::ptzRouteRemoved(chnId, routeId);
}

int SiteDriver::ptzPatrol(CHN_ID chnId, PatrolReport& report)
{
    if (const int rc = ptzPrepare(chnId))
        return rc;
    // One state is taken and all fields are filled from it; after a failed ptzPrepare the report
    // is left as it was.
    const PtzPatrolState state = ptzPatrolState(chnId);
    report.running = state.running;
    report.recording = state.recording;
    report.guardActive = state.guardActive;
    report.routeId = state.cruiseId;
    report.pointIndex = state.pointIndex;
    return 0;
}

} // namespace svc
