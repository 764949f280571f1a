// Face library page figures over a large library: the count and one page of
// 32 persons of a 100,000-member camera library and of the root library, each
// plain and filtered by name, as the library page asks for them; with the
// plans SQLite makes for the filtered statements. The persons are written
// straight into the store, each with a 20 KB picture. Prints its figures; it
// asserts nothing.
//
//   bench_face_libs [persons, default 100000]

#include "service_manager.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

CServiceManager* svc()
{
    return CServiceManager::GetInstance();
}

double msSince(Clock::time_point t)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

bool fill(const QString& dbPath, COMMON_ID lib, int persons)
{
    sqlite3* db = nullptr;
    if (sqlite3_open(QFile::encodeName(dbPath).constData(), &db) != SQLITE_OK)
        return false;
    sqlite3_busy_timeout(db, 10000);
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* person = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO face_persons(name, gender, id_no, picture_path, picture) "
                       "VALUES(?, ?, ?, 'face.jpg', zeroblob(20480))",
                       -1, &person, nullptr);
    sqlite3_stmt* member = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO face_lib_members(lib_id, person_id) VALUES(?, ?)", -1,
                       &member, nullptr);
    const char* const family[] = {"Li", "Wang", "Zhang", "Liu", "Chen", "Yang", "Huang", "Zhao"};
    bool ok = true;
    for (int i = 0; i < persons && ok; ++i) {
        const std::string name = std::string(family[i % 8]) + " " + std::to_string(i);
        const std::string idNo = std::to_string(110000000 + i);
        sqlite3_reset(person);
        sqlite3_bind_text(person, 1, name.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int(person, 2, 1 + i % 2);
        sqlite3_bind_text(person, 3, idNo.c_str(), -1, SQLITE_TRANSIENT);
        ok = sqlite3_step(person) == SQLITE_DONE;
        sqlite3_reset(member);
        sqlite3_bind_int64(member, 1, lib);
        sqlite3_bind_int64(member, 2, sqlite3_last_insert_rowid(db));
        ok = ok && sqlite3_step(member) == SQLITE_DONE;
    }
    sqlite3_finalize(person);
    sqlite3_finalize(member);
    ok = ok && sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return ok;
}

CAlarmQueryCond condition(COMMON_ID lib, const char* name, int page)
{
    CAlarmQueryCond c;
    c.pageSize = 32;
    c.startIndex = 32 * page;
    CAlarmQueryCondItem item;
    item.condCode = SvcFaceLibs::kCondLibrary;
    item.value = std::to_string(lib);
    c.items.push_back(item);
    if (name) {
        item.condCode = SvcFaceLibs::kCondName;
        item.opCode = SvcFaceLibs::kOpContains;
        item.value = name;
        c.items.push_back(item);
    }
    return c;
}

void measure(const char* title, COMMON_ID lib, const char* name, int page)
{
    unsigned int total = 0;
    QList<CFaceInfo> faces;
    const auto t = Clock::now();
    const int rc = svc()->FaceQueryLib(lib, condition(lib, name, page), total, faces);
    std::printf("%-44s %6.1f ms  (%d persons of %u, rc %d)\n", title, msSince(t), faces.size(),
                total, rc);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir data;
    qputenv("HALVERN_DATA_DIR", QFile::encodeName(data.path()));
    qputenv("HALVERN_ADMIN_PASSWORD", "Bench-Admin-1");
    const int persons = argc > 1 ? std::atoi(argv[1]) : 100000;
    if (svc()->StartupService() != 0 || svc()->SessionLogin("admin", "Bench-Admin-1", 0) != 0) {
        std::fprintf(stderr, "the library did not start\n");
        return 1;
    }
    QList<CFaceLibInfo> libs;
    svc()->FaceGetAllLib(-1, libs);
    DEV_ID camera = -1;
    std::list<long long> devices;
    svc()->DevGetDeviceList(DEVICE_TYPE_ENCODER, devices);
    for (long long d : devices) {
        CFaceLibCapacity cap;
        if (svc()->FaceGetLibCap(d, cap) == 0) {
            camera = d;
            break;
        }
    }
    CFaceLibInfo lib;
    lib.name = QStringLiteral("Everybody");
    if (camera < 0 || svc()->FaceAddLib(camera, lib) != 0) {
        std::fprintf(stderr, "no face library could be made\n");
        return 1;
    }
    const auto t0 = Clock::now();
    if (!fill(data.filePath(QStringLiteral("halvern.db")), lib.id, persons)) {
        std::fprintf(stderr, "could not fill the library\n");
        return 1;
    }
    std::printf("filled %d persons in %.0f ms\n", persons, msSince(t0));

    measure("camera library, first page", lib.id, nullptr, 0);
    measure("camera library, page 1000", lib.id, nullptr, 1000);
    measure("camera library, name contains \"Li 9\"", lib.id, "Li 9", 0);
    measure("camera library, name contains \"nobody\"", lib.id, "nobody", 0);
    measure("root library, first page", SvcFaceLibs::kRootLibraryId, nullptr, 0);
    measure("root library, name contains \"Li 9\"", SvcFaceLibs::kRootLibraryId, "Li 9", 0);
    svc()->CleanupService();
    CServiceManager::DelInstance();
    return 0;
}
