// Vehicle libraries, vehicles, monitoring tasks and plate records in the
// store. The root library has no member rows: it holds every vehicle. A change
// of the tasks starts a run that applies them to the plate cameras one camera
// at a time, paced by the library's clock.

#include "base/thread_name.h"
#include "svc_vehicles.h"

#include "vehicle_hooks.h"
#include "vehicle_pictures.h"

#include "base/picture_check.h"
#include "core/core.h"
#include "core/text_checks.h"
#include "store/keyset_page.h"
#include "svc_clock.h"
#include "svc_codes.h"
#include "svc_errors.h"
#include "svc_event_codes.h"
#include "user_accounts.h"

#include <sqlite3.h>

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <set>
#include <thread>

using svc::Statement;

namespace {

constexpr int kLibraryFull = SvcErr::LIBRARY_FULL;
constexpr int kInUse = 2128;

// --- events ---------------------------------------------------------------

void postIdList(int code, const std::set<long long>& ids, long long p2 = 0)
{
    auto* list = new std::list<long long>(ids.begin(), ids.end());
    svc::core().bus().postKept(CEventBean(code, reinterpret_cast<long long>(list), p2, -1), list);
}

void postVehicles(const std::set<long long>& vehicles, bool complete)
{
    postIdList(SvcEvent::VEHICLE_LIB_MEMBERS, vehicles, complete ? 1 : 0);
}

void postLibraries(const std::set<long long>& libs)
{
    if (!libs.empty())
        postIdList(SvcEvent::VEHICLE_LIBS, libs);
}

// --- task runs ------------------------------------------------------------

// Applying the tasks to the plate cameras: one step per camera. A change made
// while a run is under way adds its steps to that run.
struct VehicleRuns : svc::FamilyState
{
    std::mutex mutex;
    std::condition_variable cv;
    int total = 0;
    int done = 0;
    bool stopping = false;
    std::thread thread;

    explicit VehicleRuns(svc::Core&) {}
    ~VehicleRuns() override { stop(); }

    void stop() override
    {
        {
            std::lock_guard<std::mutex> lock(mutex);
            stopping = true;
        }
        cv.notify_all();
        if (thread.joinable())
            thread.join();
        std::lock_guard<std::mutex> lock(mutex);
        stopping = false;
        total = done = 0;
    }

    void start(int steps)
    {
        std::lock_guard<std::mutex> lock(mutex);
        if (done >= total)
            total = done = 0;
        total += std::max(1, steps);
        if (!thread.joinable())
            thread = svc::namedThread("vehicles", [this] { run(); });
        cv.notify_all();
    }

    void run()
    {
        std::unique_lock<std::mutex> lock(mutex);
        for (;;) {
            SvcClock::Get().WaitIdle(cv, lock, [&] { return stopping || done < total; });
            if (stopping)
                return;
            const auto pace = std::chrono::milliseconds(svc::core().settings().vehicleTaskMs);
            SvcClock& clock = SvcClock::Get();
            if (clock.WaitUntil(cv, lock, clock.Now() + pace, [&] { return stopping; }))
                return;
            ++done;
        }
    }

    int percent()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return total <= 0 || done >= total ? 100 : done * 100 / total;
    }
};

VehicleRuns& runs()
{
    return svc::core().family<VehicleRuns>();
}

int plateCameraCount()
{
    int n = 0;
    svc::core().store().read([&](sqlite3* db) -> int {
        Statement st(db, "SELECT COUNT(*) FROM channels WHERE (ability & ?) != 0");
        st.bind(1, static_cast<long long>(SvcVehicles::kPlateAbility));
        if (st.next())
            n = st.int32(0);
        return 0;
    });
    return n;
}

void tasksChanged()
{
    svc::postEvent(SvcEvent::VEHICLE_TASKS, 0, 0, -1);
    runs().start(plateCameraCount());
}

// --- libraries and vehicles -----------------------------------------------

bool libraryExists(sqlite3* db, COMMON_ID libId)
{
    Statement st(db, "SELECT 1 FROM vehicle_libs WHERE id = ?");
    st.bind(1, libId);
    return st.next();
}

bool libraryMonitored(sqlite3* db, COMMON_ID libId)
{
    Statement st(db, "SELECT EXISTS(SELECT 1 FROM vehicle_tasks WHERE lib_id = ?)");
    st.bind(1, libId);
    return st.next() && st.int32(0) != 0;
}

int memberCount(sqlite3* db, COMMON_ID libId)
{
    Statement st(db, libId == SvcVehicles::kRootLibraryId
                         ? "SELECT COUNT(*) FROM vehicles WHERE ?1 = ?1"
                         : "SELECT COUNT(*) FROM vehicle_lib_members WHERE lib_id = ?1");
    st.bind(1, libId);
    return st.next() ? st.int32(0) : 0;
}

int readLibrary(sqlite3* db, COMMON_ID libId, CVehicleLibInfo& info)
{
    Statement st(db, "SELECT id, name FROM vehicle_libs WHERE id = ?");
    st.bind(1, libId);
    if (!st.next())
        return st.failed() ? int(SvcErr::DB_OPERATION_FAILED) : int(SvcErr::NOT_FOUND);
    info = CVehicleLibInfo();
    info.lLibId = st.int64(0);
    info.strLibName = st.text(1);
    info.nMonitor = libraryMonitored(db, libId) ? 1 : 0;
    info.nVehicleNum = memberCount(db, libId);
    return 0;
}

int checkName(const std::string& raw, std::string& name, int maxChars)
{
    const QString n = QString::fromStdString(raw).trimmed();
    if (n.isEmpty() || svc::holdsNul(n))
        return SvcErr::NAME_EMPTY;
    if (n.size() > maxChars)
        return SvcErr::NAME_TOO_LONG;
    name = n.toStdString();
    return 0;
}

// A vehicle is watched when a task names it, watches a library holding it, or
// watches the root library.
const char* const kVehicleMonitored =
    "(EXISTS(SELECT 1 FROM vehicle_task_members tm WHERE tm.vehicle_id = v.id) "
    "OR EXISTS(SELECT 1 FROM vehicle_tasks t WHERE t.lib_id = 1) "
    "OR EXISTS(SELECT 1 FROM vehicle_lib_members lm JOIN vehicle_tasks t ON t.lib_id = lm.lib_id "
    "WHERE lm.vehicle_id = v.id))";

const char* const kVehicleColumns = "v.id, v.plate, v.plate_color, v.plate_type, v.vehicle_type, "
                                    "v.vehicle_color, v.photo_name, v.photo";

CVehicleInfo vehicleFromRow(sqlite3* db, Statement& st)
{
    CVehicleInfo v;
    v.lVehicleId = st.int64(0);
    v.strPlateNo = st.text(1);
    v.nPlateColor = st.int32(2);
    v.nPlateType = st.int32(3);
    v.nVehicleType = st.int32(4);
    v.nVehicleColor = st.int32(5);
    v.picVehicle.path = st.qtext(6);
    v.picVehicle.bytes = st.blob(7);
    v.nMonitor = st.int32(8);
    Statement libs(db,
                   "SELECT lib_id FROM vehicle_lib_members WHERE vehicle_id = ? ORDER BY lib_id");
    libs.bind(1, v.lVehicleId);
    while (libs.next())
        v.libIds.push_back(libs.int64(0));
    return v;
}

// The FROM and WHERE of a library's vehicles with the conditions, and the
// values to bind in order.
struct VehicleFilter
{
    std::string sql;
    std::vector<std::string> texts; // bound after the library id
};

int vehicleFilter(const CAlarmQueryCond& cond, COMMON_ID libId, VehicleFilter& f)
{
    f.sql = libId == SvcVehicles::kRootLibraryId
                ? " FROM vehicles v WHERE ?1 = ?1"
                : " FROM vehicles v JOIN vehicle_lib_members m ON m.vehicle_id = v.id "
                  "WHERE m.lib_id = ?1";
    for (const CAlarmQueryCondItem& item : cond.items) {
        const int n = int(f.texts.size()) + 2;
        const std::string p = "?" + std::to_string(n);
        if (item.condCode == SvcVehicles::kCondPlate && item.opCode == SvcVehicles::kOpContains) {
            f.sql += " AND v.plate LIKE " + p + " ESCAPE '\\'";
            f.texts.push_back(svc::likePattern(item.value).toStdString());
            continue;
        }
        const char* column = nullptr;
        switch (item.condCode) {
        case SvcVehicles::kCondVehicleType: column = "v.vehicle_type"; break;
        case SvcVehicles::kCondPlateColor: column = "v.plate_color"; break;
        case SvcVehicles::kCondPlateType: column = "v.plate_type"; break;
        case SvcVehicles::kCondVehicleColor: column = "v.vehicle_color"; break;
        default: return SvcErr::INVALID_PARAM;
        }
        bool ok = false;
        QString::fromStdString(item.value).toInt(&ok);
        if (item.opCode != SvcVehicles::kOpEqual || !ok)
            return SvcErr::INVALID_PARAM;
        f.sql += std::string(" AND ") + column + " = CAST(" + p + " AS INTEGER)";
        f.texts.push_back(item.value);
    }
    return 0;
}

void bindFilter(Statement& st, COMMON_ID libId, const VehicleFilter& f)
{
    st.bind(1, libId);
    for (size_t i = 0; i < f.texts.size(); ++i)
        st.bind(int(i) + 2, f.texts[i]);
}

int requireLibrary(COMMON_ID libId)
{
    return svc::core().store().read(
        [&](sqlite3* db) -> int { return libraryExists(db, libId) ? 0 : int(SvcErr::NOT_FOUND); });
}

bool vehicleInTask(sqlite3* db, long long vehicleId)
{
    Statement st(db, "SELECT EXISTS(SELECT 1 FROM vehicle_task_members WHERE vehicle_id = ?)");
    st.bind(1, vehicleId);
    return st.next() && st.int32(0) != 0;
}

std::set<long long> librariesOf(sqlite3* db, long long vehicleId)
{
    std::set<long long> libs = {SvcVehicles::kRootLibraryId};
    Statement st(db, "SELECT lib_id FROM vehicle_lib_members WHERE vehicle_id = ?");
    st.bind(1, vehicleId);
    while (st.next())
        libs.insert(st.int64(0));
    return libs;
}

// Puts a stored vehicle into a library (the root library holds it already).
int joinLibrary(sqlite3* db, long long vehicleId, COMMON_ID libId, int size, bool& joined)
{
    joined = false;
    if (libId == SvcVehicles::kRootLibraryId)
        return 0;
    Statement has(db, "SELECT 1 FROM vehicle_lib_members WHERE lib_id = ? AND vehicle_id = ?");
    has.bind(1, libId).bind(2, vehicleId);
    if (has.next())
        return 0;
    if (memberCount(db, libId) >= size)
        return kLibraryFull;
    Statement st(db, "INSERT INTO vehicle_lib_members(lib_id, vehicle_id) VALUES(?, ?)");
    st.bind(1, libId).bind(2, vehicleId);
    if (!st.exec())
        return SvcErr::DB_OPERATION_FAILED;
    joined = true;
    return 0;
}

int checkPhoto(const CPicFile& pic)
{
    // No photo is a vehicle without one; any bytes must be a whole photo.
    return pic.bytes.isEmpty() ? 0 : svc::photoRefusal(pic.bytes, SvcVehicles::kMaxPhotoBytes);
}

// --- tasks ----------------------------------------------------------------

int readTask(sqlite3* db, COMMON_ID taskId, CVehicleTaskInfo& t)
{
    Statement st(db, "SELECT id, status, name, start_sec, end_sec, alarm_type, reason, remark, "
                     "lib_id FROM vehicle_tasks WHERE id = ?");
    st.bind(1, taskId);
    if (!st.next())
        return st.failed() ? int(SvcErr::DB_OPERATION_FAILED) : int(SvcErr::NOT_FOUND);
    t = CVehicleTaskInfo();
    t.lTaskId = st.int64(0);
    t.nStatus = st.int32(1);
    t.strTaskName = st.text(2);
    t.nStartTime = st.int64(3);
    t.nEndTime = st.int64(4);
    t.nAlarmType = st.int32(5);
    t.nReason = st.int32(6);
    t.strRemark = st.text(7);
    t.lLibId = st.int64(8);
    Statement m(db, "SELECT tm.vehicle_id, v.plate FROM vehicle_task_members tm JOIN vehicles v "
                    "ON v.id = tm.vehicle_id WHERE tm.task_id = ? ORDER BY tm.vehicle_id");
    m.bind(1, taskId);
    while (m.next())
        t.mapVehicle[m.int64(0)] = m.text(1);
    t.nVehicleNum = int(t.mapVehicle.size());
    return 0;
}

int checkTask(sqlite3* db, CVehicleTaskInfo& t, std::string& name)
{
    if (const int rc = checkName(t.strTaskName, name, SvcVehicles::kMaxNameChars))
        return rc;
    if (QString::fromStdString(t.strRemark).size() > SvcVehicles::kMaxRemarkChars)
        return SvcErr::INVALID_PARAM;
    if ((t.nAlarmType != 0 && t.nAlarmType != 1) || (t.nStatus != 0 && t.nStatus != 1)
        || t.nEndTime < t.nStartTime)
        return SvcErr::INVALID_PARAM;
    if (t.lLibId > 0) {
        if (!t.mapVehicle.empty())
            return SvcErr::INVALID_PARAM;
        return libraryExists(db, t.lLibId) ? 0 : int(SvcErr::NOT_FOUND);
    }
    if (t.mapVehicle.empty() || int(t.mapVehicle.size()) > SvcVehicles::kMaxTaskVehicles)
        return SvcErr::INVALID_PARAM;
    for (const auto& v : t.mapVehicle) {
        Statement st(db, "SELECT 1 FROM vehicles WHERE id = ?");
        st.bind(1, v.first);
        if (!st.next())
            return SvcErr::NOT_FOUND;
    }
    return 0;
}

// Writes the task's fields and vehicles under its id (a new id when -1).
int writeTask(sqlite3* db, CVehicleTaskInfo& t, const std::string& name)
{
    const int reason = t.nReason >= 1 && t.nReason <= 5 ? t.nReason : SvcVehicles::kNoReason;
    Statement st(db, t.lTaskId > 0
                         ? "UPDATE vehicle_tasks SET status = ?1, name = ?2, start_sec = ?3, "
                           "end_sec = ?4, alarm_type = ?5, reason = ?6, remark = ?7, lib_id = ?8 "
                           "WHERE id = ?9"
                         : "INSERT INTO vehicle_tasks(status, name, start_sec, end_sec, "
                           "alarm_type, reason, remark, lib_id) VALUES(?1, ?2, ?3, ?4, ?5, ?6, "
                           "?7, ?8)");
    st.bind(1, t.nStatus)
        .bind(2, name)
        .bind(3, static_cast<long long>(t.nStartTime))
        .bind(4, static_cast<long long>(t.nEndTime))
        .bind(5, t.nAlarmType)
        .bind(6, reason)
        .bind(7, t.strRemark)
        .bind(8, t.lLibId > 0 ? t.lLibId : 0LL);
    if (t.lTaskId > 0)
        st.bind(9, t.lTaskId);
    if (!st.exec())
        return SvcErr::DB_OPERATION_FAILED;
    if (t.lTaskId <= 0)
        t.lTaskId = sqlite3_last_insert_rowid(db);
    Statement clear(db, "DELETE FROM vehicle_task_members WHERE task_id = ?");
    clear.bind(1, t.lTaskId);
    if (!clear.exec())
        return SvcErr::DB_OPERATION_FAILED;
    if (t.lLibId <= 0) {
        Statement add(db, "INSERT INTO vehicle_task_members(task_id, vehicle_id) VALUES(?, ?)");
        for (const auto& v : t.mapVehicle) {
            add.reset();
            add.bind(1, t.lTaskId).bind(2, v.first);
            if (!add.exec())
                return SvcErr::DB_OPERATION_FAILED;
        }
    }
    return 0;
}

// --- records --------------------------------------------------------------

struct RecordFilter
{
    std::string where;
    std::vector<std::pair<bool, std::string>> values; // (integer, text)
};

int recordFilter(const CAlarmQueryCond& cond, tagVehicleRecordType type, RecordFilter& f)
{
    f.where = " WHERE kind = ?1";
    auto add = [&](const char* clause, bool integer, const std::string& value) {
        const std::string p = "?" + std::to_string(f.values.size() + 2);
        std::string c = clause;
        const size_t at = c.find('@');
        c.replace(at, 1, p);
        f.where += " AND " + c;
        f.values.emplace_back(integer, value);
    };
    for (const CAlarmQueryCondItem& item : cond.items) {
        const QString value = QString::fromStdString(item.value);
        bool isInt = false;
        const long long n = value.toLongLong(&isInt);
        const int key = item.condCode;
        const int op = item.opCode;
        if (key == SvcVehicles::kCondTime && op == SvcVehicles::kOpNewestFirst) {
            continue; // newest first is the only order
        } else if (key == SvcVehicles::kCondTime
                   && (op == SvcVehicles::kOpFrom || op == SvcVehicles::kOpTo) && isInt) {
            add(op == SvcVehicles::kOpFrom ? "snap_time >= @" : "snap_time <= @", true, item.value);
        } else if (key == SvcVehicles::kCondSource && op == SvcVehicles::kOpContains && isInt) {
            if (n != 0)
                add("chn_id = @", true, item.value);
        } else if (key == SvcVehicles::kCondAlarmType && op == SvcVehicles::kOpEqual
                   && (n == SvcVehicles::kMatchAlarmType || n == SvcVehicles::kNotMatchAlarmType)) {
            add("alarm_type = @", true, n == SvcVehicles::kMatchAlarmType ? "0" : "1");
        } else if (key == SvcVehicles::kCondCameraName && op == SvcVehicles::kOpContains) {
            add("chn_name LIKE @ ESCAPE '\\'", false, svc::likePattern(item.value).toStdString());
        } else if (key == SvcVehicles::kCondPlate && op == SvcVehicles::kOpContains) {
            add("plate LIKE @ ESCAPE '\\'", false, svc::likePattern(item.value).toStdString());
        } else if (op == SvcVehicles::kOpEqual && isInt
                   && (key == SvcVehicles::kCondVehicleType || key == SvcVehicles::kCondPlateColor
                       || key == SvcVehicles::kCondPlateType
                       || key == SvcVehicles::kCondVehicleColor
                       || key == SvcVehicles::kCondReason)) {
            const char* clause = key == SvcVehicles::kCondVehicleType    ? "vehicle_type = @"
                                 : key == SvcVehicles::kCondPlateColor   ? "plate_color = @"
                                 : key == SvcVehicles::kCondPlateType    ? "plate_type = @"
                                 : key == SvcVehicles::kCondVehicleColor ? "vehicle_color = @"
                                                                         : "reason = @";
            add(clause, true, item.value);
        } else {
            return SvcErr::INVALID_PARAM;
        }
    }
    (void)type;
    return 0;
}

void bindRecordFilter(Statement& st, tagVehicleRecordType type, const RecordFilter& f)
{
    st.bind(1, int(type));
    for (size_t i = 0; i < f.values.size(); ++i) {
        if (f.values[i].first)
            st.bind(int(i) + 2, QString::fromStdString(f.values[i].second).toLongLong());
        else
            st.bind(int(i) + 2, f.values[i].second);
    }
}

const char* const kRecordColumns = "id, kind, alarm_type, chn_id, chn_name, vehicle_id, snap_time, "
                                   "reason, plate, plate_color, plate_type, vehicle_type, "
                                   "vehicle_color, speed, speed_unit";

CVehicleRecordLogInfo recordFromRow(Statement& st)
{
    CVehicleRecordLogInfo r;
    r.lRecordId = st.int64(0);
    r.bPassing = st.int32(1) == VEHICLE_RECORD_PASSING;
    r.nAlarmType = st.int32(2);
    r.lChnId = st.int64(3);
    r.strChnName = st.text(4);
    r.lVehicleId = st.int64(5);
    r.nSnapTime = st.int64(6);
    r.nReason = st.int32(7);
    r.strPlateNo = st.text(8);
    r.nPlateColor = st.int32(9);
    r.nPlateType = st.int32(10);
    r.nVehicleType = st.int32(11);
    r.nVehicleColor = st.int32(12);
    r.fSpeed = static_cast<float>(QString::fromStdString(st.text(13)).toDouble());
    r.nSpeedUnit = st.int32(14);
    return r;
}

// The vehicle page opens for any of its rights, and its library tab for
// everybody who opens it: the libraries and their vehicles are the page's.
int requireLprPage()
{
    return svc::requireAnyRight({SvcRight::VEHICLE_LIVE, SvcRight::VEHICLE_PASS_RECORDS,
                                 SvcRight::VEHICLE_TASKS, SvcRight::VEHICLE_ALARM_RECORDS});
}

// The record pictures show on the live tab and on both record tabs.
int requireRecordReader()
{
    return svc::requireAnyRight(
        {SvcRight::VEHICLE_LIVE, SvcRight::VEHICLE_PASS_RECORDS, SvcRight::VEHICLE_ALARM_RECORDS});
}

int recordRight(tagVehicleRecordType type)
{
    return svc::requireRight(type == VEHICLE_RECORD_ALARM ? SvcRight::VEHICLE_ALARM_RECORDS
                                                          : SvcRight::VEHICLE_PASS_RECORDS);
}

} // namespace

namespace svc {

int vehicleRunPercent()
{
    return runs().percent();
}

void fillPlatePicture(CVehicleRecordLogInfo& record)
{
    record.picPlate.bytes = platePicture(record.strPlateNo, record.nPlateColor);
    record.picPlate.path = QStringLiteral("plate_%1.jpg").arg(record.lRecordId);
}

} // namespace svc

// --- libraries -------------------------------------------------------------

int SvcVehicles::VehicleGetAllLib(std::list<CVehicleLibInfo>& libs)
{
    libs.clear();
    if (const int rc = requireLprPage())
        return rc;
    return svc::core().store().read([&](sqlite3* db) -> int {
        Statement st(db, "SELECT id FROM vehicle_libs ORDER BY id");
        std::vector<long long> ids;
        while (st.next())
            ids.push_back(st.int64(0));
        if (st.failed())
            return SvcErr::DB_OPERATION_FAILED;
        for (long long id : ids) {
            CVehicleLibInfo info;
            if (readLibrary(db, id, info) == 0)
                libs.push_back(info);
        }
        return 0;
    });
}

int SvcVehicles::VehicleGetLibInfo(COMMON_ID libId, CVehicleLibInfo& info)
{
    if (const int rc = requireLprPage())
        return rc;
    return svc::core().store().read([&](sqlite3* db) { return readLibrary(db, libId, info); });
}

int SvcVehicles::VehicleAddLib(CVehicleLibInfo& info)
{
    if (const int rc = requireLprPage())
        return rc;
    std::string name;
    if (const int rc = checkName(info.strLibName, name, kMaxNameChars))
        return rc;
    long long id = -1;
    const int rc = svc::core().store().write([&](sqlite3* db) -> int {
        Statement dup(db, "SELECT 1 FROM vehicle_libs WHERE name = ?");
        dup.bind(1, name);
        if (dup.next())
            return SvcErr::NAME_EXISTS;
        Statement st(db, "INSERT INTO vehicle_libs(name) VALUES(?)");
        st.bind(1, name);
        if (!st.exec())
            return SvcErr::DB_OPERATION_FAILED;
        id = sqlite3_last_insert_rowid(db);
        return 0;
    });
    if (rc != 0)
        return rc;
    info.lLibId = id;
    info.strLibName = name;
    info.nMonitor = 0;
    info.nVehicleNum = 0;
    postLibraries({id});
    return 0;
}

int SvcVehicles::VehicleEditLib(CVehicleLibInfo& info)
{
    if (const int rc = requireLprPage())
        return rc;
    if (info.lLibId == kRootLibraryId)
        return SvcErr::NOT_SUPPORTED;
    std::string name;
    if (const int rc = checkName(info.strLibName, name, kMaxNameChars))
        return rc;
    const int rc = svc::core().store().write([&](sqlite3* db) -> int {
        if (!libraryExists(db, info.lLibId))
            return SvcErr::NOT_FOUND;
        Statement dup(db, "SELECT 1 FROM vehicle_libs WHERE name = ? AND id != ?");
        dup.bind(1, name).bind(2, info.lLibId);
        if (dup.next())
            return SvcErr::NAME_EXISTS;
        Statement st(db, "UPDATE vehicle_libs SET name = ? WHERE id = ?");
        st.bind(1, name).bind(2, info.lLibId);
        return st.exec() ? 0 : int(SvcErr::DB_OPERATION_FAILED);
    });
    if (rc != 0)
        return rc;
    info.strLibName = name;
    postLibraries({info.lLibId});
    return 0;
}

int SvcVehicles::VehicleDeleteLib(COMMON_ID libId, int withMembers)
{
    if (const int rc = requireLprPage())
        return rc;
    const bool root = libId == kRootLibraryId;
    if (root && withMembers != 1)
        return SvcErr::INVALID_PARAM;
    std::set<long long> gone;
    std::set<long long> touched = {kRootLibraryId, libId};
    const int rc = svc::core().store().write([&](sqlite3* db) -> int {
        if (!libraryExists(db, libId))
            return SvcErr::NOT_FOUND;
        if (libraryMonitored(db, libId))
            return kInUse;
        if (withMembers == 1) {
            Statement members(db, root ? "SELECT id FROM vehicles WHERE ?1 = ?1"
                                       : "SELECT vehicle_id FROM vehicle_lib_members "
                                         "WHERE lib_id = ?1");
            members.bind(1, libId);
            while (members.next())
                gone.insert(members.int64(0));
            for (long long v : gone) {
                if (vehicleInTask(db, v))
                    return kInUse;
                for (long long l : librariesOf(db, v))
                    touched.insert(l);
            }
            Statement del(db, "DELETE FROM vehicles WHERE id IN (SELECT value FROM json_each(?))");
            del.bind(1, svc::idArray(gone));
            if (!del.exec())
                return SvcErr::DB_OPERATION_FAILED;
        }
        if (!root) {
            Statement st(db, "DELETE FROM vehicle_libs WHERE id = ?");
            st.bind(1, libId);
            if (!st.exec())
                return SvcErr::DB_OPERATION_FAILED;
        }
        return 0;
    });
    if (rc != 0)
        return rc;
    svc::postEvent(SvcEvent::VEHICLE_LIB_CHANGED, libId, root ? 0 : 1, -1);
    if (!gone.empty())
        postVehicles(gone, false);
    if (!root)
        touched.erase(libId);
    postLibraries(touched);
    return 0;
}

bool SvcVehicles::isVehicleLibMonitor(COMMON_ID libId)
{
    if (requireLprPage() != 0)
        return false;
    bool used = false;
    svc::core().store().read([&](sqlite3* db) -> int {
        used = libraryMonitored(db, libId);
        return 0;
    });
    return used;
}

// --- vehicles -------------------------------------------------------------

int SvcVehicles::VehicleQueryLib(const CAlarmQueryCond& cond, COMMON_ID libId, int& total,
                                 std::list<CVehicleInfo>& vehicles)
{
    vehicles.clear();
    total = 0;
    if (const int rc = requireLprPage())
        return rc;
    if (libId == -1)
        return 0;
    VehicleFilter f;
    if (const int rc = vehicleFilter(cond, libId, f))
        return rc;
    if (cond.startIndex < 0 || cond.pageSize < 0)
        return SvcErr::INVALID_PARAM;
    return svc::core().store().read([&](sqlite3* db) -> int {
        if (!libraryExists(db, libId))
            return SvcErr::NOT_FOUND;
        Statement count(db, ("SELECT COUNT(*)" + f.sql).c_str());
        bindFilter(count, libId, f);
        if (!count.next())
            return SvcErr::DB_OPERATION_FAILED;
        total = count.int32(0);
        const std::string limit = " LIMIT " + std::to_string(cond.pageSize > 0 ? cond.pageSize : -1)
                                  + " OFFSET " + std::to_string(cond.startIndex);
        Statement st(db, (std::string("SELECT ") + kVehicleColumns + ", " + kVehicleMonitored
                          + f.sql + " ORDER BY v.id" + limit)
                             .c_str());
        bindFilter(st, libId, f);
        while (st.next())
            vehicles.push_back(vehicleFromRow(db, st));
        return st.failed() ? int(SvcErr::DB_OPERATION_FAILED) : 0;
    });
}

int SvcVehicles::VehicleQueryElement(const CAlarmQueryCond& cond, COMMON_ID libId, int& count)
{
    count = 0;
    CAlarmQueryCond c = cond;
    c.pageSize = 1;
    c.startIndex = 0;
    std::list<CVehicleInfo> page;
    return VehicleQueryLib(c, libId, count, page);
}

int SvcVehicles::VehicleGetElement(int start, int count, COMMON_ID libId,
                                   std::list<CVehicleInfo>& vehicles)
{
    CAlarmQueryCond c;
    c.startIndex = start;
    c.pageSize = count;
    int total = 0;
    if (count <= 0) {
        vehicles.clear();
        if (const int rc = requireLprPage())
            return rc;
        return SvcErr::INVALID_PARAM;
    }
    return VehicleQueryLib(c, libId, total, vehicles);
}

int SvcVehicles::VehicleGetMemberInfo(long long vehicleId, CVehicleInfo& info)
{
    if (const int rc = requireLprPage())
        return rc;
    return svc::core().store().read([&](sqlite3* db) -> int {
        Statement st(db, (std::string("SELECT ") + kVehicleColumns + ", " + kVehicleMonitored
                          + " FROM vehicles v WHERE v.id = ?")
                             .c_str());
        st.bind(1, vehicleId);
        if (!st.next())
            return st.failed() ? int(SvcErr::DB_OPERATION_FAILED) : int(SvcErr::NOT_FOUND);
        info = vehicleFromRow(db, st);
        return 0;
    });
}

int SvcVehicles::BatchAddVehicle(COMMON_ID libId, std::list<CVehicleInfo>& vehicles,
                                 std::list<CBatchTaskResult>& results)
{
    results.clear();
    if (const int rc = requireLprPage())
        return rc;
    if (const int rc = requireLibrary(libId))
        return rc;
    const int size = svc::core().settings().vehicleLibrarySize;
    std::set<long long> changed;
    int failures = 0;
    for (CVehicleInfo& v : vehicles) {
        CBatchTaskResult r;
        r.nItemNo = v.nItemNo;
        const std::string plate = QString::fromStdString(v.strPlateNo).trimmed().toStdString();
        int code = plate.empty() || svc::holdsNul(plate) ? int(SvcErr::INVALID_PARAM)
                                                         : checkPhoto(v.picVehicle);
        if (code == 0) {
            code = svc::core().store().write([&](sqlite3* db) -> int {
                long long id = -1;
                Statement find(db, "SELECT id FROM vehicles WHERE plate = ?");
                find.bind(1, plate);
                if (find.next()) {
                    id = find.int64(0);
                } else {
                    // The root library holds every vehicle: only the
                    // library named takes the site's library size.
                    if (memberCount(db, libId) >= size)
                        return kLibraryFull;
                    Statement st(db, "INSERT INTO vehicles(plate, plate_color, plate_type, "
                                     "vehicle_type, vehicle_color, photo_name, photo) "
                                     "VALUES(?, ?, ?, ?, ?, ?, ?)");
                    st.bind(1, plate)
                        .bind(2, v.nPlateColor)
                        .bind(3, v.nPlateType)
                        .bind(4, v.nVehicleType)
                        .bind(5, v.nVehicleColor)
                        .bind(6, v.picVehicle.path)
                        .bind(7, v.picVehicle.bytes);
                    if (!st.exec())
                        return SvcErr::DB_OPERATION_FAILED;
                    id = sqlite3_last_insert_rowid(db);
                }
                bool joined = false;
                if (const int rc = joinLibrary(db, id, libId, size, joined))
                    return rc;
                r.lId = id;
                return 0;
            });
        }
        r.nResult = code;
        if (code == 0) {
            v.lVehicleId = r.lId;
            changed.insert(r.lId);
        } else {
            ++failures;
        }
        results.push_back(r);
        if (code == kLibraryFull)
            break; // a full library takes no further vehicle
    }
    if (!changed.empty()) {
        postVehicles(changed, true);
        postLibraries({kRootLibraryId, libId});
    }
    if (failures == 0)
        return 0;
    return results.back().nResult == kLibraryFull ? kLibraryFull
           : results.size() == 1                  ? results.front().nResult
                                                  : int(SvcErr::FAILED);
}

int SvcVehicles::BatchVehicleDelete(std::list<long long>& vehicleIds,
                                    std::list<CBatchTaskResult>& results)
{
    results.clear();
    if (const int rc = requireLprPage())
        return rc;
    std::set<long long> gone;
    std::set<long long> libs;
    int failures = 0;
    for (long long id : vehicleIds) {
        CBatchTaskResult r;
        r.lId = id;
        r.nResult = svc::core().store().write([&](sqlite3* db) -> int {
            Statement has(db, "SELECT 1 FROM vehicles WHERE id = ?");
            has.bind(1, id);
            if (!has.next())
                return SvcErr::NOT_FOUND;
            if (vehicleInTask(db, id))
                return kInUse;
            const std::set<long long> of = librariesOf(db, id);
            Statement st(db, "DELETE FROM vehicles WHERE id = ?");
            st.bind(1, id);
            if (!st.exec())
                return SvcErr::DB_OPERATION_FAILED;
            libs.insert(of.begin(), of.end());
            return 0;
        });
        if (r.nResult == 0)
            gone.insert(id);
        else
            ++failures;
        results.push_back(r);
    }
    if (!gone.empty()) {
        postVehicles(gone, true);
        postLibraries(libs);
    }
    return failures == 0 ? 0 : int(SvcErr::FAILED);
}

int SvcVehicles::VehicleEditMemberInfo(CVehicleInfo& info)
{
    if (const int rc = requireLprPage())
        return rc;
    if (const int rc = checkPhoto(info.picVehicle))
        return rc;
    const std::string plate = QString::fromStdString(info.strPlateNo).trimmed().toStdString();
    if (svc::holdsNul(plate))
        return SvcErr::INVALID_PARAM;
    std::set<long long> libs;
    const int rc = svc::core().store().write([&](sqlite3* db) -> int {
        Statement has(db, "SELECT 1 FROM vehicles WHERE id = ?");
        has.bind(1, info.lVehicleId);
        if (!has.next())
            return SvcErr::NOT_FOUND;
        if (!plate.empty()) {
            Statement dup(db, "SELECT 1 FROM vehicles WHERE plate = ? AND id != ?");
            dup.bind(1, plate).bind(2, info.lVehicleId);
            if (dup.next())
                return SvcErr::NAME_EXISTS;
        }
        Statement st(db, "UPDATE vehicles SET plate = CASE WHEN ?1 = '' THEN plate ELSE ?1 END, "
                         "plate_color = ?2, plate_type = ?3, vehicle_type = ?4, "
                         "vehicle_color = ?5, photo_name = CASE WHEN ?7 IS NULL THEN photo_name "
                         "ELSE ?6 END, photo = COALESCE(?7, photo) WHERE id = ?8");
        st.bind(1, plate)
            .bind(2, info.nPlateColor)
            .bind(3, info.nPlateType)
            .bind(4, info.nVehicleType)
            .bind(5, info.nVehicleColor)
            .bind(6, info.picVehicle.path);
        if (info.picVehicle.bytes.isEmpty())
            st.bindNull(7);
        else
            st.bind(7, info.picVehicle.bytes);
        st.bind(8, info.lVehicleId);
        if (!st.exec())
            return SvcErr::DB_OPERATION_FAILED;
        libs = librariesOf(db, info.lVehicleId);
        return 0;
    });
    if (rc != 0)
        return rc;
    postVehicles({info.lVehicleId}, true);
    return 0;
}

int SvcVehicles::VehicleWipeVehicleInfo(std::list<long long>& vehicleIds, COMMON_ID libId,
                                        std::list<CBatchTaskResult>& results)
{
    results.clear();
    if (const int rc = requireLprPage())
        return rc;
    if (const int rc = requireLibrary(libId))
        return rc;
    const int size = svc::core().settings().vehicleLibrarySize;
    std::set<long long> joinedIds;
    int failures = 0;
    for (long long id : vehicleIds) {
        CBatchTaskResult r;
        r.lId = id;
        r.nResult = svc::core().store().write([&](sqlite3* db) -> int {
            Statement has(db, "SELECT 1 FROM vehicles WHERE id = ?");
            has.bind(1, id);
            if (!has.next())
                return SvcErr::NOT_FOUND;
            bool joined = false;
            const int code = joinLibrary(db, id, libId, size, joined);
            if (joined)
                joinedIds.insert(id);
            return code;
        });
        if (r.nResult != 0)
            ++failures;
        results.push_back(r);
    }
    if (!joinedIds.empty()) {
        postVehicles(joinedIds, true);
        postLibraries({libId});
    }
    return failures == 0 ? 0 : int(SvcErr::FAILED);
}

int SvcVehicles::VehicleWipeInfoCancel(std::list<long long>& vehicleIds, COMMON_ID libId,
                                       std::list<CBatchTaskResult>& results)
{
    results.clear();
    if (const int rc = requireLprPage())
        return rc;
    if (libId == kRootLibraryId)
        return SvcErr::NOT_SUPPORTED;
    if (const int rc = requireLibrary(libId))
        return rc;
    std::set<long long> left;
    int failures = 0;
    for (long long id : vehicleIds) {
        CBatchTaskResult r;
        r.lId = id;
        r.nResult = svc::core().store().write([&](sqlite3* db) -> int {
            Statement st(db, "DELETE FROM vehicle_lib_members WHERE lib_id = ? AND vehicle_id = ?");
            st.bind(1, libId).bind(2, id);
            if (!st.exec())
                return SvcErr::DB_OPERATION_FAILED;
            return sqlite3_changes(db) > 0 ? 0 : int(SvcErr::NOT_FOUND);
        });
        if (r.nResult == 0)
            left.insert(id);
        else
            ++failures;
        results.push_back(r);
    }
    if (!left.empty()) {
        postVehicles(left, true);
        postLibraries({libId});
    }
    return failures == 0 ? 0 : int(SvcErr::FAILED);
}

// --- site vocabulary ------------------------------------------------------

int SvcVehicles::VehicleGetPlateProvince(std::list<std::string>& prefixes)
{
    prefixes.clear();
    if (const int rc = svc::requireSession())
        return rc;
    const svc::SiteSettings& s = svc::core().settings();
    if (!s.noProvince)
        prefixes.assign(s.plateProvinces.begin(), s.plateProvinces.end());
    return 0;
}

int SvcVehicles::VehicleGetCarLogoIdList(std::list<QString>& makeIds)
{
    makeIds.clear();
    if (const int rc = svc::requireSession())
        return rc;
    const int n = int(svc::core().settings().vehicleMakes.size());
    for (int i = 1; i <= n; ++i)
        makeIds.push_back(QString::number(i));
    return 0;
}

int SvcVehicles::VehicleGetCarLogoName(QString makeId, QString& name)
{
    if (const int rc = svc::requireSession())
        return rc;
    const std::vector<std::string>& makes = svc::core().settings().vehicleMakes;
    bool ok = false;
    const int i = makeId.toInt(&ok);
    if (!ok || i < 1 || i > int(makes.size()))
        return SvcErr::NOT_FOUND;
    name = QString::fromStdString(makes[size_t(i - 1)]);
    return 0;
}

// --- tasks ----------------------------------------------------------------

int SvcVehicles::VehicleGetTaskList(std::list<CVehicleTaskInfo>& tasks)
{
    tasks.clear();
    if (const int rc = svc::requireRight(SvcRight::VEHICLE_TASKS))
        return rc;
    return svc::core().store().read([&](sqlite3* db) -> int {
        Statement st(db, "SELECT id FROM vehicle_tasks ORDER BY id");
        std::vector<long long> ids;
        while (st.next())
            ids.push_back(st.int64(0));
        if (st.failed())
            return SvcErr::DB_OPERATION_FAILED;
        for (long long id : ids) {
            CVehicleTaskInfo t;
            if (const int rc = readTask(db, id, t))
                return rc;
            tasks.push_back(t);
        }
        return 0;
    });
}

int SvcVehicles::VehicleGetTaskInfo(COMMON_ID taskId, CVehicleTaskInfo& task)
{
    if (const int rc = svc::requireRight(SvcRight::VEHICLE_TASKS))
        return rc;
    return svc::core().store().read([&](sqlite3* db) { return readTask(db, taskId, task); });
}

int SvcVehicles::VehicleAddTaskInfo(CVehicleTaskInfo& task)
{
    if (const int rc = svc::requireRight(SvcRight::VEHICLE_TASKS))
        return rc;
    CVehicleTaskInfo t = task;
    t.lTaskId = -1;
    const int rc = svc::core().store().write([&](sqlite3* db) -> int {
        std::string name;
        if (const int rc = checkTask(db, t, name))
            return rc;
        return writeTask(db, t, name);
    });
    if (rc != 0)
        return rc;
    task.lTaskId = t.lTaskId;
    task.nVehicleNum = int(task.mapVehicle.size());
    tasksChanged();
    return 0;
}

int SvcVehicles::VehicleModifyTaskInfo(CVehicleTaskInfo& task)
{
    if (const int rc = svc::requireRight(SvcRight::VEHICLE_TASKS))
        return rc;
    if (task.lTaskId <= 0)
        return SvcErr::INVALID_PARAM;
    const int rc = svc::core().store().write([&](sqlite3* db) -> int {
        CVehicleTaskInfo stored;
        if (const int rc = readTask(db, task.lTaskId, stored))
            return rc;
        std::string name;
        if (const int rc = checkTask(db, task, name))
            return rc;
        return writeTask(db, task, name);
    });
    if (rc != 0)
        return rc;
    tasksChanged();
    return 0;
}

int SvcVehicles::VehicleDeleteTaskInfoList(std::list<CBatchTaskResult>& items)
{
    if (const int rc = svc::requireRight(SvcRight::VEHICLE_TASKS))
        return rc;
    int deleted = 0;
    int failures = 0;
    for (CBatchTaskResult& item : items) {
        item.nResult = svc::core().store().write([&](sqlite3* db) -> int {
            Statement st(db, "DELETE FROM vehicle_tasks WHERE id = ?");
            st.bind(1, item.lId);
            if (!st.exec())
                return SvcErr::DB_OPERATION_FAILED;
            return sqlite3_changes(db) > 0 ? 0 : int(SvcErr::NOT_FOUND);
        });
        if (item.nResult == 0)
            ++deleted;
        else
            ++failures;
    }
    if (deleted > 0)
        tasksChanged();
    return failures == 0 ? 0 : int(SvcErr::FAILED);
}

// --- records --------------------------------------------------------------

int SvcVehicles::VehicleRecordGetElement(const CAlarmQueryCond& cond, tagVehicleRecordType type,
                                         unsigned int& total,
                                         std::list<CVehicleRecordLogInfo>& records)
{
    records.clear();
    total = 0;
    if (type != VEHICLE_RECORD_ALARM && type != VEHICLE_RECORD_PASSING)
        return SvcErr::INVALID_PARAM;
    if (const int rc = recordRight(type))
        return rc;
    if (cond.startIndex < 0 || cond.pageSize < 0)
        return SvcErr::INVALID_PARAM;
    RecordFilter f;
    if (const int rc = recordFilter(cond, type, f))
        return rc;
    const int rc = svc::core().store().read([&](sqlite3* db) -> int {
        Statement count(db, ("SELECT COUNT(*) FROM vehicle_records" + f.where).c_str());
        bindRecordFilter(count, type, f);
        if (!count.next())
            return SvcErr::DB_OPERATION_FAILED;
        total = static_cast<unsigned int>(count.int64(0));
        const std::string sql = std::string("SELECT ") + kRecordColumns + " FROM vehicle_records"
                                + f.where + " ORDER BY snap_time DESC, id DESC LIMIT "
                                + std::to_string(cond.pageSize > 0 ? cond.pageSize : -1)
                                + " OFFSET " + std::to_string(cond.startIndex);
        Statement st(db, sql.c_str());
        bindRecordFilter(st, type, f);
        while (st.next()) {
            records.push_back(recordFromRow(st));
        }
        return st.failed() ? int(SvcErr::DB_OPERATION_FAILED) : 0;
    });
    if (rc != 0)
        return rc;
    for (CVehicleRecordLogInfo& r : records)
        svc::fillPlatePicture(r);
    return 0;
}

int SvcVehicles::VehicleRecordCount(const CAlarmQueryCond& cond, tagVehicleRecordType type,
                                    unsigned int& total)
{
    total = 0;
    if (type != VEHICLE_RECORD_ALARM && type != VEHICLE_RECORD_PASSING)
        return SvcErr::INVALID_PARAM;
    if (const int rc = recordRight(type))
        return rc;
    RecordFilter f;
    if (const int rc = recordFilter(cond, type, f))
        return rc;
    return svc::core().store().read([&](sqlite3* db) -> int {
        Statement count(db, ("SELECT COUNT(*) FROM vehicle_records" + f.where).c_str());
        bindRecordFilter(count, type, f);
        if (!count.next())
            return SvcErr::DB_OPERATION_FAILED;
        total = static_cast<unsigned int>(count.int64(0));
        return 0;
    });
}

int SvcVehicles::VehicleRecordQueryPage(const CAlarmQueryCond& cond, tagVehicleRecordType type,
                                        const CRecordPageQuery& page,
                                        std::list<CVehicleRecordLogInfo>& records,
                                        CRecordPageSpan& span)
{
    records.clear();
    span = CRecordPageSpan();
    if (type != VEHICLE_RECORD_ALARM && type != VEHICLE_RECORD_PASSING)
        return SvcErr::INVALID_PARAM;
    if (const int rc = recordRight(type))
        return rc;
    RecordFilter f;
    if (const int rc = recordFilter(cond, type, f))
        return rc;
    svc::KeysetSource src;
    src.table = "vehicle_records";
    src.columns = kRecordColumns;
    src.columnCount = 15;
    src.timeColumn = "snap_time";
    // The kind leads the index, then the time: the search's own order.
    src.timeIndex = "vehicle_records_by_time";
    src.where = f.where.substr(7); // without " WHERE "
    src.values.push_back(svc::KeysetValue::of(static_cast<long long>(type)));
    for (const auto& v : f.values)
        src.values.push_back(
            v.first ? svc::KeysetValue::of(QString::fromStdString(v.second).toLongLong())
                    : svc::KeysetValue::of(v.second));
    const int rc = svc::core().store().read([&](sqlite3* db) -> int {
        return svc::readKeysetPage(db, src, page, records, span,
                                   [](Statement& row) { return recordFromRow(row); });
    });
    if (rc != 0)
        return rc;
    for (CVehicleRecordLogInfo& r : records)
        svc::fillPlatePicture(r);
    return 0;
}

int SvcVehicles::VehicleGetRecordPicSingle(CVehicleRecordLogInfo& record)
{
    if (const int rc = requireRecordReader())
        return rc;
    CHN_ID chn = 0;
    std::string chnName, plate;
    N_TIME_T when = 0;
    int colour = 0;
    const int rc = svc::core().store().read([&](sqlite3* db) -> int {
        Statement st(db, "SELECT chn_id, chn_name, snap_time, plate, plate_color "
                         "FROM vehicle_records WHERE id = ?");
        st.bind(1, record.lRecordId);
        if (!st.next())
            return st.failed() ? int(SvcErr::DB_OPERATION_FAILED) : int(SvcErr::NOT_FOUND);
        chn = st.int64(0);
        chnName = st.text(1);
        when = st.int64(2);
        plate = st.text(3);
        colour = st.int32(4);
        return 0;
    });
    if (rc != 0)
        return rc;
    record.picBig.bytes = svc::scenePicture(chn, chnName, when, plate, colour);
    record.picBig.path = QStringLiteral("scene_%1.jpg").arg(record.lRecordId);
    return 0;
}
