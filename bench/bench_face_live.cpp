// Face live page figures: four subscribed panes of the live face page, each
// camera capturing 25 faces a second for 60 s (captures made on a thread of
// their own, as the simulator's capture thread makes them): the worst
// lateness of a 20 ms GUI timer, the growth of the resident memory and
// whether every capture was stored. Then, over more than 200,000 stored face
// records and as many passes of the door terminal, the filtered count and
// first page of a face record search and a pass page of 12. Prints its
// figures; exits non-zero when no capture was made, stored and shown, or
// when the captures fell more than 5 % short of the rate asked.
//
//   bench_face_live [seconds, default 60] [captures a second per camera, default 25]

#include "bench_aim.h"
#include "face/face_live_form.h"
#include "pane_bench_util.h"
#include "process_status.h"
#include "service_manager.h"

#include "../svc/src/face_capture.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QListWidget>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

#include <sqlite3.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

CServiceManager* service()
{
    return CServiceManager::GetInstance();
}

double msSince(Clock::time_point t)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

CAlarmQueryCondItem item(int key, int op, const std::string& value)
{
    CAlarmQueryCondItem i;
    i.condCode = key;
    i.opCode = op;
    i.value = value;
    return i;
}

// Doubles the rows of a table until it holds at least `rows`.
bool grow(const QString& dbPath, const char* table, const char* columns, long rows)
{
    sqlite3* db = nullptr;
    if (sqlite3_open(QFile::encodeName(dbPath).constData(), &db) != SQLITE_OK)
        return false;
    sqlite3_busy_timeout(db, 20000);
    bool ok = true;
    for (;;) {
        sqlite3_stmt* count = nullptr;
        const std::string countSql = std::string("SELECT COUNT(*) FROM ") + table;
        sqlite3_prepare_v2(db, countSql.c_str(), -1, &count, nullptr);
        long have = sqlite3_step(count) == SQLITE_ROW ? long(sqlite3_column_int64(count, 0)) : 0;
        sqlite3_finalize(count);
        if (have == 0 || have >= rows)
            break;
        const std::string copy = std::string("INSERT INTO ") + table + "(" + columns + ") SELECT "
                                 + columns + " FROM " + table + " LIMIT "
                                 + std::to_string(rows - have);
        ok = sqlite3_exec(db, copy.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
        if (!ok)
            break;
    }
    sqlite3_close(db);
    return ok;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir data;
    qputenv("HALVERN_DATA_DIR", QFile::encodeName(data.path()));
    qputenv("HALVERN_ADMIN_PASSWORD", "Bench-Admin-1");
    {
        QSettings ini(QDir(data.path()).filePath(QStringLiteral("simulator.ini")),
                      QSettings::IniFormat);
        ini.beginGroup(QStringLiteral("Site"));
        ini.setValue(QStringLiteral("Recorders"), 0);
        ini.setValue(QStringLiteral("Cameras"), 8);
        ini.setValue(QStringLiteral("FaceCaptureMs"), 0);
        ini.setValue(QStringLiteral("AccessPassMs"), 0);
        ini.setValue(QStringLiteral("AlarmIntervalSeconds"), 0);
        ini.endGroup();
    }
    QApplication app(argc, argv);
    const int seconds = argc > 1 ? std::atoi(argv[1]) : 60;
    const int rate = argc > 2 ? std::atoi(argv[2]) : 25;
    if (service()->StartupService() != 0
        || service()->SessionLogin("admin", "Bench-Admin-1", 0) != 0) {
        std::fprintf(stderr, "the library did not start\n");
        return 1;
    }
    QList<long long> channels;
    std::list<long long> devices;
    service()->DevGetDeviceList(DEVICE_TYPE_ENCODER, devices);
    for (long long d : devices) {
        CDeviceBean device;
        if (service()->DevGetElement(d, device) != 0 || !(device.capability & DEV_CAPABILITY_FACE))
            continue;
        std::list<CChannelBean> chans;
        service()->DevGetChannelList(d, CHANNEL_TYPE_VIDEO, 0, chans);
        for (const CChannelBean& c : chans)
            if (channels.size() < 4)
                channels << c.chnId;
    }
    if (channels.size() < 4) {
        std::fprintf(stderr, "the site has %d face cameras, not 4\n", int(channels.size()));
        return 1;
    }

    FaceLiveForm page;
    page.resize(1600, 900);
    page.show();
    for (int i = 0; i < 4; ++i)
        page.OnPanelPlayChange(VIDEO_PLAY_LIVE, channels[i],
                               reinterpret_cast<N_HWND>(quintptr(0x7000 + i)));
    // The page's first layout and paint are not the flood's cost: let them
    // happen before the captures and the timer start.
    PaneBench::wait(1000);

    std::atomic<bool> stop{false};
    std::atomic<long> made{0};
    std::atomic<long> failed{0};
    std::thread producer([&] {
        const auto start = Clock::now();
        const auto step = std::chrono::microseconds(1000000 / std::max(1, rate));
        auto next = start;
        unsigned int seed = 1;
        while (!stop) {
            for (long long chn : channels) {
                svc::FaceCaptureSpec spec;
                spec.seed = seed++;
                spec.stranger = int(seed % svc::kFaceStrangerPool);
                if (svc::captureFace(chn, spec) == 0)
                    ++made;
                else
                    ++failed;
            }
            next += step;
            std::this_thread::sleep_until(next);
        }
    });

    const qint64 before = HalvernTest::statusFigure("VmRSS");
    double worst = 0;
    QElapsedTimer tick;
    tick.start();
    QTimer timer;
    timer.setInterval(20);
    QObject::connect(&timer, &QTimer::timeout,
                     [&] { worst = std::max(worst, double(tick.restart()) - 20.0); });
    timer.start();
    QTimer::singleShot(seconds * 1000, &app, &QCoreApplication::quit);
    const auto t0 = Clock::now();
    app.exec();
    stop = true;
    producer.join();
    const double ran = msSince(t0) / 1000.0;
    const qint64 grown = (HalvernTest::statusFigure("VmRSS") - before) / 1024;

    CAlarmQueryCond all;
    all.pageSize = 1;
    unsigned int stored = 0;
    std::list<CFaceRecordLogInfo> scratch;
    service()->FaceAlarmGetElement(all, FACE_RECORD_PASS, stored, scratch);
    std::printf("live page, 4 panes at %d captures a second each for %.0f s:\n", rate, ran);
    std::printf("  captures made %ld (%.0f a second), failed %ld, stored %u (%s)\n", made.load(),
                made.load() / std::max(1.0, ran), failed.load(), stored,
                long(stored) >= made.load() ? "every one" : "some missing");
    printAim("worst GUI timer lateness", worst, "ms", 50);
    printAim("memory growth", double(grown), "MB", 32, AimKind::AtMost,
             "the aim is over ten minutes, bench_face_live 600");
    // The figures are the flood's only when captures were made, stored and
    // reached the page's strip.
    const bool flooded = made.load() > 0 && long(stored) >= made.load()
                         && page.SnapList()->count() > 0;
    if (!flooded)
        std::printf("NOT flooded: no capture made, stored and shown; the figures above are not "
                    "those of a flood\n");
    // Nor are they the named load's when the captures fell behind it.
    const double asked = 4.0 * rate;
    const double reached = made.load() / std::max(1.0, ran);
    const bool atRate = reached >= asked * 0.95;
    std::printf("  captures a second reached %.1f of %.0f asked (%s)\n", reached, asked,
                atRate ? "within 5 %" : "SHORT by more than 5 %: not the load named");

    // Large stores: the records copied until each table holds 200,000 rows.
    svc::FaceCaptureSpec spec;
    spec.seed = 4242;
    std::list<long long> doors;
    service()->DevGetDeviceList(DEVICE_TYPE_ACCESS, doors);
    for (int i = 0; i < 20 && !doors.empty(); ++i) {
        spec.seed = 5000u + unsigned(i);
        spec.stranger = i;
        svc::captureAccessPass(doors.front(), spec);
    }
    const QString db = QDir(data.path()).filePath(QStringLiteral("halvern.db"));
    const auto tg = Clock::now();
    const bool grownOk =
        grow(db, "face_records",
             "type, kind, capture_id, time, chn_id, chn_name, temp100, mask, similarity, "
             "person_id, person_name, id_no, lib_id, stranger, seed, snap",
             200001)
        && grow(db, "access_passes",
                "dev_id, chn_id, chn_name, time, match, similarity, person_id, person_name, "
                "number, id_no, ic_no, lib_id, temp100, mask, flags, stranger, seed, snap",
                200001);
    std::printf("stores filled to 200,000 rows each in %.0f ms%s\n", msSince(tg),
                grownOk ? "" : " (failed)");

    const qint64 now = QDateTime::currentSecsSinceEpoch();
    CAlarmQueryCond faces;
    faces.pageSize = 16;
    faces.items.push_back(item(5, 3, std::to_string(now - 86400)));
    faces.items.push_back(item(5, 4, std::to_string(now + 3600)));
    faces.items.push_back(item(27, 0, "1"));
    faces.items.push_back(item(5, 7, ""));
    for (int run = 0; run < 2; ++run) {
        unsigned int total = 0;
        std::list<CFaceRecordLogInfo> page16;
        const auto t = Clock::now();
        const int rc = service()->FaceAlarmGetElement(faces, FACE_RECORD_PASS, total, page16);
        std::printf("face records without a mask, count and first page of 16: %.1f ms (rc %d, "
                    "%u found; goal < 200)\n",
                    msSince(t), rc, total);
    }
    if (!doors.empty()) {
        CAlarmQueryCond passes;
        passes.pageSize = 12;
        passes.items.push_back(item(5, 3, std::to_string(now - 86400 * 365)));
        passes.items.push_back(item(5, 4, std::to_string(now + 3600)));
        passes.items.push_back(item(5, 7, ""));
        for (int run = 0; run < 2; ++run) {
            QList<CFaceRecordLogInfo> page12;
            const auto t = Clock::now();
            const int rc = service()->GetAccessRcdInfoList(doors.front(), passes, page12);
            std::printf("pass page of 12: %.1f ms (rc %d, %d rows; goal < 100)\n", msSince(t), rc,
                        int(page12.size()));
        }
    }
    for (int i = 0; i < 4; ++i)
        page.OnPanelPlayChange(VIDEO_PLAY_NONE, channels[i],
                               reinterpret_cast<N_HWND>(quintptr(0x7000 + i)));
    service()->CleanupService();
    return !flooded ? 2 : !atRate ? 3 : 0;
}
