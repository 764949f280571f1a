// Face library page figures over a large library: the count and one page of
// 32 persons of a 100,000-member camera library and of the root library, each
// plain and filtered by name, as the library page asks for them; with the
// plans SQLite makes for the filtered statements. The persons are written
// straight into the store, each with a 20 KB picture. Then the import of a
// face-person file of 10,000 rows, each with a 20 KB JPEG picture, as the
// import dialog's worker runs it: persons a second and the growth of the
// resident memory. Prints its figures; it asserts nothing.
//
//   bench_face_libs [persons, default 100000] [import rows, default 10000]

#include "imports/face_person_csv.h"
#include "imports/import_face_background.h"
#include "process_status.h"
#include "service_manager.h"

#include <QBuffer>
#include <QImage>

#include <QCoreApplication>
#include <QDir>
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

void measureImport(const QTemporaryDir& data, COMMON_ID lib, int rows)
{
    // One 20 KB JPEG of noise per row, as a camera snapshot would be.
    QImage image(100, 100, QImage::Format_RGB32);
    quint32 seed = 7;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x) {
            seed = seed * 1103515245u + 12345u;
            image.setPixel(x, y, seed >> 8);
        }
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", 95);
    jpeg.append(QByteArray(std::max(0, 20480 - jpeg.size()), '\0'));
    const QString folder = data.filePath(QStringLiteral("import"));
    QDir().mkpath(folder);
    QFile csv(folder + QStringLiteral("/persons.csv"));
    csv.open(QIODevice::WriteOnly);
    csv.write(
        FacePersonCsv::Header(FacePersonCsv::ColumnKinds(), {}).join(QLatin1Char(',')).toUtf8()
        + "\n");
    for (int i = 0; i < rows; ++i) {
        const QString picture = folder + QStringLiteral("/p%1.jpg").arg(i);
        QFile p(picture);
        p.open(QIODevice::WriteOnly);
        p.write(jpeg);
        csv.write(QStringLiteral("Import %1,Male,19900101,,,,ID Card,%1,%2\n")
                      .arg(i)
                      .arg(picture)
                      .toUtf8());
    }
    csv.close();

    ImportFaceBackground worker(lib, FacePersonCsv::ColumnKinds());
    worker.SetTargetLibs({lib});
    int failed = 0;
    QObject::connect(&worker, &ImportFaceBackground::show_failed_person,
                     [&failed](CFaceInfo, CBatchTaskResult) { ++failed; });
    const qint64 before = HalvernTest::statusFigure("VmRSS");
    const auto t = Clock::now();
    worker.OnImportFile(csv.fileName());
    const double ms = msSince(t);
    std::printf("import of %d rows: %.0f ms, %.0f persons a second, %d failed, memory +%lld MB\n",
                rows, ms, rows * 1000.0 / std::max(1.0, ms), failed,
                static_cast<long long>((HalvernTest::statusFigure("VmRSS") - before) / 1024));
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir data;
    qputenv("HALVERN_DATA_DIR", QFile::encodeName(data.path()));
    qputenv("HALVERN_ADMIN_PASSWORD", "Bench-Admin-1");
    const int persons = argc > 1 ? std::atoi(argv[1]) : 100000;
    const int importRows = argc > 2 ? std::atoi(argv[2]) : 10000;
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

    CFaceLibInfo target;
    target.name = QStringLiteral("Imported");
    if (svc()->FaceAddLib(camera, target) == 0)
        measureImport(data, target.id, importRows);
    svc()->CleanupService();
    CServiceManager::DelInstance();
    return 0;
}
