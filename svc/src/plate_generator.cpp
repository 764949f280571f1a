/*
 * Each wake of a worker thread makes one round of recognitions and stores it, then announces it.
 * loop waits on the clock and calls tick, which runs recognisePlate for the cameras inside a
 * single store write and posts events only after that write has succeeded. An error code from any
 * helper ends the round before anything is posted. The random generator lives on the thread and is
 * passed down by reference, so it needs no lock; m_mutex guards the m_stopping flag, through which
 * stop ends the wait.
 */
#include "plate_generator.h"
#include "base/thread_name.h"

#include "base/log.h"
#include "core/core.h"
#include "core/site_settings.h"
#include "core/smart_channels.h"
#include "svc_clock.h"
#include "svc_errors.h"
#include "svc_event_codes.h"
#include "svc_smart.h"
#include "svc_vehicles.h"
#include "vehicle_hooks.h"
#include "vehicle_pictures.h"

#include <sqlite3.h>

#include <ctime>

namespace svc {
namespace {

struct PlateCamera
{
    CHN_ID id = 0;
    std::string name;
};

std::vector<PlateCamera> onlinePlateCameras(sqlite3* db)
{
    std::vector<PlateCamera> out;
    // ability is a bit mask, so the plate bit may stand among others. State and driver are judged
    // by C++ helpers, hence row by row below.
    Statement st(db, "SELECT id, name, state FROM channels WHERE (ability & ?) != 0 ORDER BY id");
    st.bind(1, static_cast<long long>(SvcVehicles::kPlateAbility));
    while (st.next())
        if (SvcIsOnlineStatus(st.int32(2)) && driverOf(st.int64(0)).makesUp(MadeUp::Captures))
            out.push_back({st.int64(0), st.text(1)});
    return out;
}

int draw(std::mt19937& rng, int lo, int hi)
{
    return std::uniform_int_distribution<int>(lo, hi)(rng);
}

// An invented plate: the province prefix (unless the site's plates carry
// none), a letter and five letters or digits.
std::string inventPlate(const SiteSettings& s, std::mt19937& rng)
{
    static const char kLetters[] = "ABCDEFGHJKLMNPQRSTUVWXYZ";
    static const char kAlnum[] = "0123456789ABCDEFGHJKLMNPQRSTUVWXYZ";
    std::string plate;
    if (!s.noProvince && !s.plateProvinces.empty())
        plate = s.plateProvinces[size_t(draw(rng, 0, int(s.plateProvinces.size()) - 1))];
    // sizeof counts the terminating zero, so less two is the last index: 24 letters give 25, and
    // the draw runs from 0 to 23.
    plate += kLetters[draw(rng, 0, int(sizeof(kLetters)) - 2)];
    for (int i = 0; i < 5; ++i)
        plate += kAlnum[draw(rng, 0, int(sizeof(kAlnum)) - 2)];
    return plate;
}

bool insertRecord(sqlite3* db, CVehicleRecordLogInfo& r)
{
    Statement st(db, "INSERT INTO vehicle_records(kind, alarm_type, chn_id, chn_name, vehicle_id, "
                     "snap_time, reason, plate, plate_color, plate_type, vehicle_type, "
                     "vehicle_color, speed, speed_unit) VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                     "?, ?, ?)");
    st.bind(1, r.bPassing ? int(VEHICLE_RECORD_PASSING) : int(VEHICLE_RECORD_ALARM))
        .bind(2, r.nAlarmType)
        .bind(3, r.lChnId)
        .bind(4, r.strChnName)
        .bind(5, r.lVehicleId)
        .bind(6, static_cast<long long>(r.nSnapTime))
        .bind(7, r.nReason)
        .bind(8, r.strPlateNo)
        .bind(9, r.nPlateColor)
        .bind(10, r.nPlateType)
        .bind(11, r.nVehicleType)
        .bind(12, r.nVehicleColor)
        .bind(13, std::to_string(r.fSpeed))
        .bind(14, r.nSpeedUnit);
    if (!st.exec())
        return false;
    // SQLite keeps this id per connection, so it is read before another insert replaces it; tick
    // names the picture after it.
    r.lRecordId = sqlite3_last_insert_rowid(db);
    return true;
}

// Whether the task's library or vehicles hold the vehicle.
bool taskHolds(sqlite3* db, long long taskId, long long libId, long long vehicleId)
{
    // Zero stands for a plate without a stored vehicle, so not even the root library holds it.
    if (vehicleId <= 0)
        return false;
    if (libId == SvcVehicles::kRootLibraryId)
        return true;
    Statement st(db, libId > 0 ? "SELECT EXISTS(SELECT 1 FROM vehicle_lib_members WHERE lib_id = "
                                 "?1 AND vehicle_id = ?2)"
                               : "SELECT EXISTS(SELECT 1 FROM vehicle_task_members WHERE task_id "
                                 "= ?1 AND vehicle_id = ?2)");
    // The numbered parameters let both queries share these bindings; a task without a library is
    // checked against its own members.
    st.bind(1, libId > 0 ? libId : taskId).bind(2, vehicleId);
    return st.next() && st.int32(0) != 0;
}

} // namespace

// Returns 0 or an error code. After an error, out may already hold records, so the caller has to
// disregard it.
int recognisePlate(sqlite3* db, const SiteSettings& s, CHN_ID chnId, const std::string& chnName,
                   N_TIME_T when, std::mt19937& rng, std::vector<CVehicleRecordLogInfo>& out)
{
    CVehicleRecordLogInfo r;
    r.bPassing = true;
    r.nAlarmType = -1;
    r.lChnId = chnId;
    r.strChnName = chnName;
    r.nSnapTime = when;
    r.nPlateColor = draw(rng, 0, 18);
    r.nPlateType = draw(rng, 0, 21);
    r.nVehicleType = draw(rng, 0, 27);
    r.nVehicleColor = draw(rng, 0, 18);
    r.fSpeed = float(draw(rng, 150, 1200)) / 10.0f;
    r.nSpeedUnit = 0;
    // Now and then a vehicle of the libraries passes: one drawn from the range
    // of ids, which costs two index look-ups however large the libraries are.
    long long known = 0;
    if (draw(rng, 0, 2) == 0) {
        Statement range(db, "SELECT MIN(id), MAX(id) FROM vehicles");
        // Over an empty table MIN and MAX still return one row, of nulls; this check then leaves
        // known at 0.
        if (range.next() && !range.isNull(0)) {
            const long long low = range.int64(0);
            const long long high = range.int64(1);
            // Ids may have gaps, so the first one at or above the draw is taken: with ids 3, 4 and
            // 10, a draw of 6 gives 10.
            Statement v(db, "SELECT id, plate, plate_color, plate_type, vehicle_type, "
                            "vehicle_color FROM vehicles WHERE id >= ? ORDER BY id LIMIT 1");
            v.bind(1, std::uniform_int_distribution<long long>(low, high)(rng));
            if (v.next()) {
                known = v.int64(0);
                r.strPlateNo = v.text(1);
                r.nPlateColor = v.int32(2);
                r.nPlateType = v.int32(3);
                r.nVehicleType = v.int32(4);
                r.nVehicleColor = v.int32(5);
            }
        }
    }
    if (known == 0) {
        r.strPlateNo = inventPlate(s, rng);
        // An invented plate may happen to be a stored one; without this look-up the tasks would
        // treat it as unknown.
        Statement v(db, "SELECT id FROM vehicles WHERE plate = ?");
        v.bind(1, r.strPlateNo);
        if (v.next())
            known = v.int64(0);
    }
    if (!insertRecord(db, r))
        return SvcErr::DB_OPERATION_FAILED;
    out.push_back(r);

    Statement tasks(db, "SELECT id, alarm_type, reason, lib_id FROM vehicle_tasks WHERE status = 1 "
                        "AND start_sec <= ?1 AND end_sec >= ?1 ORDER BY id");
    tasks.bind(1, static_cast<long long>(when));
    struct Task
    {
        long long id, lib;
        int type, reason;
    };
    std::vector<Task> list;
    while (tasks.next())
        list.push_back({tasks.int64(0), tasks.int64(3), tasks.int32(1), tasks.int32(2)});
    for (const Task& t : list) {
        const bool held = taskHolds(db, t.id, t.lib, known);
        // Type 0 alarms on a held vehicle, the other types on one not held. With known at 0, type
        // 0 tasks are skipped and the others in their period each add an alarm.
        if ((t.type == 0) != held)
            continue;
        // The copy brings the passing record's id along, which insertRecord replaces with the
        // alarm's own.
        CVehicleRecordLogInfo a = r;
        a.bPassing = false;
        a.nAlarmType = t.type;
        a.lVehicleId = held ? known : 0;
        a.nReason = t.reason;
        if (!insertRecord(db, a))
            return SvcErr::DB_OPERATION_FAILED;
        out.push_back(a);
    }
    return 0;
}

PlateGenerator::~PlateGenerator()
{
    stop();
}

void PlateGenerator::start(int perMinute)
{
    stop();
    if (perMinute <= 0)
        return;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = false;
    }
    m_thread = svc::namedThread("sim-plates", &PlateGenerator::loop, this, perMinute);
}

void PlateGenerator::stop()
{
    {
        // Set under the mutex, so the loop cannot miss it between testing the flag and going to
        // sleep.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_all();
    // A thread cannot join itself, so a call from the loop's own thread just leaves the flag set.
    if (m_thread.joinable() && m_thread.get_id() != std::this_thread::get_id())
        m_thread.join();
}

void PlateGenerator::tick(std::mt19937& rng)
{
    const SiteSettings& s = m_core.settings();
    std::vector<CVehicleRecordLogInfo> made;
    const N_TIME_T now = std::time(nullptr);
    const int rc = m_core.store().write([&](sqlite3* db) -> int {
        for (const PlateCamera& c : onlinePlateCameras(db))
            if (const int rc = recognisePlate(db, s, c.id, c.name, now, rng, made))
                return rc;
        return 0;
    });
    if (rc != 0) {
        svcLog(4, "svc/simulator", __LINE__,
               QStringLiteral("Storing a plate recognition failed (code %1)").arg(rc));
        return;
    }
    // Live plates only for the panes that asked; the records are kept either
    // way. A recognition's alarms show the same plate as its passing record:
    // the picture is drawn once and shared.
    QByteArray picture;
    std::string picturePlate;
    int pictureColour = 0;
    for (const CVehicleRecordLogInfo& r : made) {
        if (!smartSubscribed(SMART_SUBSCRIBE_VEHICLE, r.lChnId))
            continue;
        // Records of one recognition lie next to each other in made, so remembering the last
        // picture is enough.
        if (picture.isNull() || r.strPlateNo != picturePlate || r.nPlateColor != pictureColour) {
            picture = platePicture(r.strPlateNo, r.nPlateColor);
            picturePlate = r.strPlateNo;
            pictureColour = r.nPlateColor;
        }
        auto* live = new CVehicleRecordLogInfo(r);
        live->picPlate.bytes = picture;
        live->picPlate.path = QStringLiteral("plate_%1.jpg").arg(r.lRecordId);
        m_core.bus().postKept(
            CEventBean(SvcEvent::VEHICLE_RECORD, 0, reinterpret_cast<long long>(live), 0), live);
    }
}

void PlateGenerator::loop(int perMinute)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    // perMinute counts ticks: 40 gives a gap of 1.5 s and, with three cameras, 120 passing records
    // a minute. start has ruled out zero.
    const auto gap = std::chrono::microseconds(60000000LL / perMinute);
    std::mt19937 rng(std::random_device{}());
    // Ticks keep to a schedule, so the time a tick takes does not lower the
    // rate; a thread that fell far behind (a stalled machine) or a clock that
    // was replaced starts afresh instead of making up for it in a burst.
    auto due = SvcClock::Get().Now() + gap;
    while (!SvcClock::Get().WaitUntil(m_wake, lock, due, [this] { return m_stopping; })) {
        // Unlocked during the tick, so stop can set the flag while the store is being written.
        lock.unlock();
        tick(rng);
        lock.lock();
        due += gap;
        const auto now = SvcClock::Get().Now();
        // With a gap of 1.5 s, a due time more than 1.5 s ahead means the clock went back, and one
        // more than 1 s past means the thread fell behind.
        if (now - due > std::chrono::seconds(1) || due - now > gap)
            due = now + gap;
    }
}

} // namespace svc
