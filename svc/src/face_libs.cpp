// Face libraries of the simulated face-capable cameras. A camera keeps its
// libraries, their persons and its face-detection switch itself, so the store
// holds them per device; a camera that does not answer can still be read from
// what the library last knew of it, but changes nothing. While a camera's face
// detection is off it refuses every library change.

#include "svc_face_libs.h"

#include "face_hooks.h"

#include "core/core.h"
#include "svc_errors.h"
#include "svc_event_codes.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

#include <sqlite3.h>

#include <algorithm>
#include <mutex>
#include <vector>

using svc::Statement;

namespace {

// Libraries a simulated camera can hold.
constexpr int kLibrariesPerDevice = 16;
constexpr int kMaxCustomProperty = 5;
const char* const kRootLibraryName = "Root Library";

struct FaceDevice
{
    std::string name;
    int status = 0;
};

bool loggedIn()
{
    svc::SessionState& ss = svc::core().session();
    std::lock_guard<std::mutex> lock(ss.mutex);
    return ss.loggedIn;
}

// 0 when the device exists and recognises faces.
int readFaceDevice(sqlite3* db, DEV_ID devId, FaceDevice& out)
{
    Statement st(db, "SELECT name, status, capability, dev_class FROM devices WHERE id = ?");
    st.bind(1, devId);
    if (!st.next())
        return st.failed() ? int(SvcErr::DB_OPERATION_FAILED) : int(SvcErr::NOT_FOUND);
    if ((static_cast<unsigned int>(st.int64(2)) & DEV_CAPABILITY_FACE) == 0
        || st.int32(3) != DEVICE_TYPE_ENCODER)
        return SvcErr::NOT_SUPPORTED;
    out.name = st.text(0);
    out.status = st.int32(1);
    return 0;
}

std::list<int> parseInts(const std::string& text)
{
    std::list<int> out;
    for (const QString& part :
         QString::fromStdString(text).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const int v = part.trimmed().toInt(&ok);
        if (ok)
            out.push_back(v);
    }
    return out;
}

std::string joinInts(const std::list<int>& values)
{
    QStringList parts;
    for (int v : values)
        parts << QString::number(v);
    return parts.join(QLatin1Char(',')).toStdString();
}

// Face detection is on when face detection is among the functions in force.
std::list<int> statesFor(const std::list<int>& functions)
{
    const bool on = std::find(functions.begin(), functions.end(), 0) != functions.end();
    return {on ? 1 : 0};
}

int readSmartStatus(sqlite3* db, DEV_ID devId, CDevSmartStatus& out)
{
    Statement st(db, "SELECT functions, states FROM face_smart_status WHERE device_id = ?");
    st.bind(1, devId);
    out.flag = 0;
    if (st.next()) {
        out.functions = parseInts(st.text(0));
        out.states = parseInts(st.text(1));
        return 0;
    }
    if (st.failed())
        return SvcErr::DB_OPERATION_FAILED;
    // A camera starts with face detection in force.
    out.functions = {0};
    out.states = {1};
    return 0;
}

// 0 when the device answers and its face detection is on, so that its
// libraries may change.
int checkWritable(sqlite3* db, DEV_ID devId)
{
    FaceDevice dev;
    if (const int rc = readFaceDevice(db, devId, dev))
        return rc;
    if (!SvcIsOnlineStatus(dev.status))
        return SvcErr::DEVICE_OFFLINE;
    CDevSmartStatus smart;
    if (const int rc = readSmartStatus(db, devId, smart))
        return rc;
    if (std::find(smart.states.begin(), smart.states.end(), 0) != smart.states.end())
        return SvcErr::NOT_SUPPORTED;
    return 0;
}

bool libInUse(sqlite3* db, COMMON_ID libId)
{
    Statement st(db, "SELECT EXISTS(SELECT 1 FROM face_tasks WHERE lib_id = ?1) "
                     "OR EXISTS(SELECT 1 FROM face_task_libs WHERE lib_id = ?1)");
    st.bind(1, libId);
    return st.next() && st.int64(0) != 0;
}

int memberCount(sqlite3* db, COMMON_ID libId)
{
    // The root library holds every person.
    if (libId == SvcFaceLibs::kRootLibraryId) {
        Statement all(db, "SELECT COUNT(*) FROM face_persons");
        return all.next() ? all.int32(0) : 0;
    }
    Statement st(db, "SELECT COUNT(*) FROM face_lib_members WHERE lib_id = ?");
    st.bind(1, libId);
    return st.next() ? st.int32(0) : 0;
}

// The stored library; NOT_FOUND when there is none.
int readLib(sqlite3* db, COMMON_ID libId, CFaceLibInfo& out)
{
    if (libId == SvcFaceLibs::kRootLibraryId) {
        out.id = libId;
        out.name = QString::fromLatin1(kRootLibraryName);
        out.count = memberCount(db, libId);
        out.inUse = libInUse(db, libId);
        return 0;
    }
    Statement st(db, "SELECT name FROM face_libs WHERE id = ?");
    st.bind(1, libId);
    if (!st.next())
        return st.failed() ? int(SvcErr::DB_OPERATION_FAILED) : int(SvcErr::NOT_FOUND);
    out.id = libId;
    out.name = st.qtext(0);
    out.count = memberCount(db, libId);
    out.inUse = libInUse(db, libId);
    return 0;
}

int libCount(sqlite3* db, DEV_ID devId)
{
    Statement st(db, "SELECT COUNT(*) FROM face_libs WHERE device_id = ?");
    st.bind(1, devId);
    return st.next() ? st.int32(0) : 0;
}

// The device's entry and its libraries, appended.
int appendDeviceLibs(sqlite3* db, DEV_ID devId, const FaceDevice& dev, QList<CFaceLibInfo>& out)
{
    CFaceLibInfo entry;
    entry.id = 0;
    entry.name = QString::fromStdString(dev.name);
    out.append(entry);
    Statement st(db, "SELECT id FROM face_libs WHERE device_id = ? ORDER BY id");
    st.bind(1, devId);
    std::vector<COMMON_ID> ids;
    while (st.next())
        ids.push_back(st.int64(0));
    if (st.failed())
        return SvcErr::DB_OPERATION_FAILED;
    for (COMMON_ID id : ids) {
        CFaceLibInfo lib;
        if (const int rc = readLib(db, id, lib))
            return rc;
        out.append(lib);
    }
    return 0;
}

QString trimmedName(const QString& name)
{
    return name.trimmed();
}

int pictureCheck(const CPicFile& picture)
{
    const int size = picture.bytes.size();
    if (size == 0)
        return SvcErr::IO_FAILED;
    if (size < SvcFaceLibs::kMinPictureBytes)
        return 2151;
    if (size > SvcFaceLibs::kMaxPictureBytes)
        return 2154;
    return 0;
}

std::string attributesJson(const std::map<long long, std::string>& attributes)
{
    QJsonObject o;
    for (const auto& a : attributes)
        o.insert(QString::number(a.first), QString::fromStdString(a.second));
    return QJsonDocument(o).toJson(QJsonDocument::Compact).toStdString();
}

bool personExists(sqlite3* db, COMMON_ID id)
{
    Statement st(db, "SELECT 1 FROM face_persons WHERE id = ?");
    st.bind(1, id);
    return st.next();
}

// Stores a new person; its id, or -1 on failure.
long long insertPerson(sqlite3* db, const CFaceInfo& f)
{
    Statement st(db, "INSERT INTO face_persons(number, name, gender, birth, nationality, "
                     "province, city, id_type, id_no, ic_no, picture_path, picture, remarks, "
                     "attributes) VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    st.bind(1, f.number)
        .bind(2, f.name)
        .bind(3, f.gender)
        .bind(4, f.birth)
        .bind(5, f.nationality)
        .bind(6, f.province)
        .bind(7, f.city)
        .bind(8, f.idType)
        .bind(9, f.idNo)
        .bind(10, f.icNo)
        .bind(11, f.picture.path)
        .bind(12, f.picture.bytes)
        .bind(13, f.remarks)
        .bind(14, attributesJson(f.attributes));
    return st.exec() ? sqlite3_last_insert_rowid(db) : -1;
}

} // namespace

int SvcFaceLibs::FaceGetAllLib(long long devId, QList<CFaceLibInfo>& libs)
{
    libs.clear();
    QList<CFaceLibInfo> found;
    const int rc = svc::core().store().read([&](sqlite3* db) -> int {
        if (devId != -1) {
            FaceDevice dev;
            if (const int r = readFaceDevice(db, devId, dev))
                return r;
            return appendDeviceLibs(db, devId, dev, found);
        }
        CFaceLibInfo root;
        if (const int r = readLib(db, kRootLibraryId, root))
            return r;
        found.append(root);
        Statement st(db, "SELECT id FROM devices WHERE dev_class = ? AND (capability & ?) <> 0 "
                         "ORDER BY id");
        st.bind(1, int(DEVICE_TYPE_ENCODER)).bind(2, static_cast<long long>(DEV_CAPABILITY_FACE));
        std::vector<DEV_ID> devices;
        while (st.next())
            devices.push_back(st.int64(0));
        if (st.failed())
            return SvcErr::DB_OPERATION_FAILED;
        for (DEV_ID d : devices) {
            FaceDevice dev;
            if (const int r = readFaceDevice(db, d, dev))
                return r;
            if (const int r = appendDeviceLibs(db, d, dev, found))
                return r;
        }
        return 0;
    });
    if (rc == 0)
        libs.swap(found);
    return rc;
}

int SvcFaceLibs::FaceGetLibCap(const qint64& devId, CFaceLibCapacity& capacity)
{
    return svc::core().store().read([&](sqlite3* db) -> int {
        FaceDevice dev;
        if (const int r = readFaceDevice(db, devId, dev))
            return r;
        capacity.total = kLibrariesPerDevice;
        capacity.free = std::max(0, kLibrariesPerDevice - libCount(db, devId));
        return 0;
    });
}

int SvcFaceLibs::FaceGetLibInfo(COMMON_ID libId, CFaceLibInfo& info)
{
    CFaceLibInfo found;
    const int rc = svc::core().store().read([&](sqlite3* db) { return readLib(db, libId, found); });
    if (rc == 0)
        info = found;
    return rc;
}

int SvcFaceLibs::FaceAddLib(DEV_ID devId, CFaceLibInfo& info)
{
    if (!loggedIn())
        return SvcErr::NO_PERMISSION;
    const QString name = trimmedName(info.name);
    if (name.isEmpty())
        return 2139;
    COMMON_ID id = -1;
    const int rc = svc::core().store().write([&](sqlite3* db) -> int {
        if (const int r = checkWritable(db, devId))
            return r;
        if (libCount(db, devId) >= kLibrariesPerDevice)
            return 2100;
        // The device numbers its libraries from 1 in the low 32 bits.
        Statement last(db, "SELECT COALESCE(MAX(id & 4294967295), 0) FROM face_libs "
                           "WHERE device_id = ?");
        last.bind(1, devId);
        if (!last.next())
            return int(SvcErr::DB_OPERATION_FAILED);
        const long long number = last.int64(0) + 1;
        if (number > 0xffffffffLL)
            return int(SvcErr::RANGE_EXCEEDED);
        id = (static_cast<long long>(devId) << 32) | number;
        Statement ins(db, "INSERT INTO face_libs(id, device_id, name) VALUES(?, ?, ?)");
        ins.bind(1, id).bind(2, devId).bind(3, name);
        return ins.exec() ? 0 : int(SvcErr::DB_OPERATION_FAILED);
    });
    if (rc != 0)
        return rc;
    info.id = id;
    info.name = name;
    info.count = 0;
    info.inUse = false;
    svc::postEvent(SvcEvent::FACE_LIB_CHANGED, id, 0, -1);
    return 0;
}

int SvcFaceLibs::FaceEditLib(CFaceLibInfo& info)
{
    if (!loggedIn())
        return SvcErr::NO_PERMISSION;
    if (info.id == kRootLibraryId)
        return SvcErr::INVALID_PARAM;
    const QString name = trimmedName(info.name);
    if (name.isEmpty())
        return 2139;
    const int rc = svc::core().store().write([&](sqlite3* db) -> int {
        CFaceLibInfo stored;
        if (const int r = readLib(db, info.id, stored))
            return r;
        if (const int r = checkWritable(db, SvcDeviceOfLibrary(info.id)))
            return r;
        Statement up(db, "UPDATE face_libs SET name = ? WHERE id = ?");
        up.bind(1, name).bind(2, info.id);
        return up.exec() ? 0 : int(SvcErr::DB_OPERATION_FAILED);
    });
    if (rc != 0)
        return rc;
    info.name = name;
    svc::postEvent(SvcEvent::FACE_LIB_CHANGED, info.id, 2, -1);
    return 0;
}

int SvcFaceLibs::FaceDeleteLib(COMMON_ID libId, int deleteLib)
{
    if (!loggedIn())
        return SvcErr::NO_PERMISSION;
    if (libId == kRootLibraryId || (deleteLib != 0 && deleteLib != 1))
        return SvcErr::INVALID_PARAM;
    const int rc = svc::core().store().write([&](sqlite3* db) -> int {
        CFaceLibInfo stored;
        if (const int r = readLib(db, libId, stored))
            return r;
        if (const int r = checkWritable(db, SvcDeviceOfLibrary(libId)))
            return r;
        // Persons stay in the root library when they leave a device library.
        Statement members(db, "DELETE FROM face_lib_members WHERE lib_id = ?");
        members.bind(1, libId);
        if (!members.exec())
            return int(SvcErr::DB_OPERATION_FAILED);
        if (deleteLib == 0)
            return 0;
        Statement del(db, "DELETE FROM face_libs WHERE id = ?");
        del.bind(1, libId);
        return del.exec() ? 0 : int(SvcErr::DB_OPERATION_FAILED);
    });
    if (rc != 0)
        return rc;
    if (deleteLib == 1)
        svc::postEvent(SvcEvent::FACE_LIB_CHANGED, libId, 1, -1);
    else
        svc::postEvent(SvcEvent::FACE_LIB_PERSONS, libId, 0, -1);
    return 0;
}

bool SvcFaceLibs::isFaceLibMonitor(COMMON_ID libId)
{
    bool inUse = false;
    svc::core().store().read([&](sqlite3* db) -> int {
        inUse = libInUse(db, libId);
        return 0;
    });
    return inUse;
}

int SvcFaceLibs::FaceGetDevSmartStatus(DEV_ID devId, CDevSmartStatus& status)
{
    CDevSmartStatus found;
    const int rc = svc::core().store().read([&](sqlite3* db) -> int {
        FaceDevice dev;
        if (const int r = readFaceDevice(db, devId, dev))
            return r;
        if (!SvcIsOnlineStatus(dev.status))
            return SvcErr::DEVICE_OFFLINE;
        return readSmartStatus(db, devId, found);
    });
    if (rc == 0)
        status = found;
    return rc;
}

int SvcFaceLibs::FaceSetDevSmartStatus(DEV_ID devId, CDevSmartStatus& status)
{
    if (!loggedIn())
        return SvcErr::NO_PERMISSION;
    const std::list<int> states = statesFor(status.functions);
    const int rc = svc::core().store().write([&](sqlite3* db) -> int {
        FaceDevice dev;
        if (const int r = readFaceDevice(db, devId, dev))
            return r;
        if (!SvcIsOnlineStatus(dev.status))
            return SvcErr::DEVICE_OFFLINE;
        Statement st(db, "INSERT INTO face_smart_status(device_id, functions, states) "
                         "VALUES(?, ?, ?) ON CONFLICT(device_id) DO UPDATE SET "
                         "functions = excluded.functions, states = excluded.states");
        st.bind(1, devId).bind(2, joinInts(status.functions)).bind(3, joinInts(states));
        return st.exec() ? 0 : int(SvcErr::DB_OPERATION_FAILED);
    });
    if (rc != 0)
        return rc;
    status.flag = 0;
    status.states = states;
    return 0;
}

int SvcFaceLibs::BatchAddFace(long long libId, std::list<CFaceInfo>& faces,
                              std::list<CBatchTaskResult>& results)
{
    results.clear();
    if (!loggedIn())
        return SvcErr::NO_PERMISSION;
    if (faces.empty())
        return SvcErr::INVALID_PARAM;
    std::list<CBatchTaskResult> out;
    bool added = false;
    const int rc = svc::core().store().write([&](sqlite3* db) -> int {
        out.clear();
        added = false;
        if (libId != kRootLibraryId) {
            CFaceLibInfo stored;
            if (const int r = readLib(db, libId, stored))
                return r;
            if (const int r = checkWritable(db, SvcDeviceOfLibrary(libId)))
                return r;
        }
        Statement join(db, "INSERT OR IGNORE INTO face_lib_members(lib_id, person_id) "
                           "VALUES(?, ?)");
        for (CFaceInfo& face : faces) {
            CBatchTaskResult r;
            r.nItemNo = face.nItemNo;
            r.lId = face.id;
            r.nResult = 0;
            const bool stored = face.id > 0 && personExists(db, face.id);
            if (!stored) {
                r.nResult = pictureCheck(face.picture);
                if (r.nResult == 0) {
                    const long long id = insertPerson(db, face);
                    if (id < 0)
                        return int(SvcErr::DB_OPERATION_FAILED);
                    face.id = id;
                    r.lId = id;
                    added = true;
                }
            }
            if (r.nResult == 0 && libId != kRootLibraryId) {
                join.reset();
                join.bind(1, libId).bind(2, face.id);
                if (!join.exec())
                    return int(SvcErr::DB_OPERATION_FAILED);
                added = added || sqlite3_changes(db) > 0;
            }
            if (r.nResult == 0) {
                face.libId = libId;
                if (std::find(face.libIds.begin(), face.libIds.end(), libId) == face.libIds.end())
                    face.libIds.push_back(libId);
            }
            out.push_back(r);
        }
        return 0;
    });
    if (rc != 0)
        return rc;
    results.swap(out);
    if (added)
        svc::postEvent(SvcEvent::FACE_LIB_PERSONS, libId, 0, -1);
    return 0;
}

int SvcFaceLibs::GetAllCustomProperty(std::list<CCustomProperty>& properties)
{
    std::list<CCustomProperty> found;
    const int rc = svc::core().store().read([&](sqlite3* db) -> int {
        Statement st(db, "SELECT id, enabled, name FROM face_custom_props ORDER BY id");
        while (st.next()) {
            CCustomProperty p;
            p.id = st.int32(0);
            p.enabled = st.int32(1);
            p.name = st.text(2);
            found.push_back(p);
        }
        return st.failed() ? int(SvcErr::DB_OPERATION_FAILED) : 0;
    });
    properties.clear();
    if (rc == 0)
        properties.swap(found);
    return rc;
}

int SvcFaceLibs::InitCustomProperty(std::list<CCustomProperty> properties)
{
    if (!loggedIn())
        return SvcErr::NO_PERMISSION;
    for (const CCustomProperty& p : properties) {
        if (p.id < 1 || p.id > kMaxCustomProperty)
            return SvcErr::INVALID_PARAM;
    }
    bool stored = false;
    const int rc = svc::core().store().write([&](sqlite3* db) -> int {
        stored = false;
        Statement st(db, "INSERT OR IGNORE INTO face_custom_props(id, enabled, name) "
                         "VALUES(?, ?, ?)");
        for (const CCustomProperty& p : properties) {
            st.reset();
            st.bind(1, p.id).bind(2, p.enabled ? 1 : 0).bind(3, p.name);
            if (!st.exec())
                return int(SvcErr::DB_OPERATION_FAILED);
            stored = stored || sqlite3_changes(db) > 0;
        }
        return 0;
    });
    if (rc == 0 && stored)
        svc::postEvent(SvcEvent::FACE_PROPERTIES, 0, 0, -1);
    return rc;
}

namespace svc {

int storeFaceTask(long long chnId, const CFaceTaskInfo& task, long long* newId)
{
    long long id = -1;
    const int rc = core().store().write([&](sqlite3* db) -> int {
        Statement ins(db, "INSERT INTO face_tasks(chn_id, status, lib_id, monitor_type, name, "
                          "remarks, threshold, start_sec, end_sec) "
                          "VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?)");
        ins.bind(1, chnId)
            .bind(2, task.status)
            .bind(3, task.libId > 0 ? task.libId : -1LL)
            .bind(4, task.monitorType)
            .bind(5, task.name)
            .bind(6, task.remarks)
            .bind(7, task.threshold)
            .bind(8, task.start)
            .bind(9, task.end);
        if (!ins.exec())
            return int(SvcErr::DB_OPERATION_FAILED);
        id = sqlite3_last_insert_rowid(db);
        Statement lib(db, "INSERT OR IGNORE INTO face_task_libs(task_id, lib_id) VALUES(?, ?)");
        for (long long libId : task.libIds) {
            lib.reset();
            lib.bind(1, id).bind(2, libId);
            if (!lib.exec())
                return int(SvcErr::DB_OPERATION_FAILED);
        }
        return 0;
    });
    if (rc == 0 && newId)
        *newId = id;
    return rc;
}

int removeFaceTask(long long taskId)
{
    return core().store().write([&](sqlite3* db) -> int {
        Statement del(db, "DELETE FROM face_tasks WHERE id = ?");
        del.bind(1, taskId);
        if (!del.exec())
            return int(SvcErr::DB_OPERATION_FAILED);
        return sqlite3_changes(db) > 0 ? 0 : int(SvcErr::NOT_FOUND);
    });
}

} // namespace svc
