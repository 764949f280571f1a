// Plate flood on the real-time vehicle page: four plate cameras play in the
// page's four panes, each subscribed to its camera's plates, while the
// simulator recognises 100 plates a second (25 per camera) for 60 s against
// a library of 10,000 vehicles watched by 20 enabled tasks. Prints how many
// recognitions of those seconds (by the records' own times) were stored, and
// how many the store gained between two counts that far apart, the worst and
// 99th-percentile lateness of a 10 ms
// GUI timer and the growth of the resident memory. Then, over 1,000,000
// passing records written straight into the store, the time the passing
// records page takes to show its first page and to export 10,000 records
// with their pictures. Asserts nothing.
//
//   bench_plate_flood [seconds, default 60] [stored records, default 1000000]
//
// Every run uses a new temporary data folder.

#include "bench_aim.h"
#include "flood_probe.h"
#include "pane_bench_util.h"
#include "service_manager.h"
#include "store_waits.h"
#include "svc_vehicles.h"
#include "vehicle/vehicle_live_form.h"
#include "vehicle/vehicle_record_pages.h"
#include "video/live_video_manager.h"
#include "video/video_play.h"
#include "widgets/page_control_bar.h"

#include <QApplication>
#include <QDateTime>
#include <QDateTimeEdit>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QSettings>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

using FloodProbe::Clock;
using FloodProbe::msSince;
using PaneBench::wait;

CServiceManager* lib()
{
    return CServiceManager::GetInstance();
}

// The records of a kind, or of those whose own times are from..to (whole
// seconds, both counted) when from is set.
unsigned int storedRecords(tagVehicleRecordType kind, qint64 from = -1, qint64 to = -1)
{
    CAlarmQueryCond cond;
    cond.pageSize = 1;
    if (from >= 0) {
        cond.items.push_back({SvcVehicles::kCondTime, SvcVehicles::kOpFrom, std::to_string(from)});
        if (to >= 0)
            cond.items.push_back({SvcVehicles::kCondTime, SvcVehicles::kOpTo, std::to_string(to)});
    }
    unsigned int total = 0;
    std::list<CVehicleRecordLogInfo> page;
    SvcVehicles().VehicleRecordGetElement(cond, kind, total, page);
    return total;
}

std::vector<CHN_ID> plateCameras()
{
    std::vector<CHN_ID> out;
    std::list<long long> devices;
    lib()->DevGetDeviceList(tagDeviceType(0), devices);
    for (long long id : devices) {
        std::list<CChannelBean> chans;
        lib()->DevGetChannelList(id, CHANNEL_TYPE_VIDEO, 0, chans);
        for (const CChannelBean& c : chans)
            if (c.ability & SvcVehicles::kPlateAbility)
                out.push_back(c.chnId);
    }
    return out;
}

bool seedLibrary(int vehicles, int tasks)
{
    SvcVehicles veh;
    CVehicleLibInfo lib;
    lib.strLibName = "Flood";
    if (veh.VehicleAddLib(lib) != 0)
        return false;
    for (int done = 0; done < vehicles;) {
        std::list<CVehicleInfo> batch;
        for (int i = 0; i < 500 && done < vehicles; ++i, ++done) {
            CVehicleInfo v;
            v.strPlateNo = QStringLiteral("FL%1").arg(done, 6, 10, QLatin1Char('0')).toStdString();
            v.nPlateColor = 4;
            batch.push_back(v);
        }
        std::list<CBatchTaskResult> results;
        if (veh.BatchAddVehicle(lib.lLibId, batch, results) != 0)
            return false;
    }
    for (int i = 0; i < tasks; ++i) {
        CVehicleTaskInfo t;
        t.strTaskName = "Flood task " + std::to_string(i + 1);
        t.nStatus = 1;
        t.nStartTime = 978307200; // 2001-01-01
        t.nEndTime = 2114380799;  // 2036-12-31
        t.nAlarmType = i % 2;
        t.nReason = i % 2 ? 65535 : 1 + i % 5;
        t.lLibId = lib.lLibId;
        if (veh.VehicleAddTaskInfo(t) != 0)
            return false;
    }
    return true;
}

// Passing records of the last days, written in one transaction.
bool fillPassing(const QString& dbPath, CHN_ID channel, int count)
{
    sqlite3* db = nullptr;
    if (sqlite3_open(QFile::encodeName(dbPath).constData(), &db) != SQLITE_OK)
        return false;
    sqlite3_busy_timeout(db, 10000);
    const std::string sql =
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < "
        + std::to_string(count)
        + ") INSERT INTO vehicle_records(kind, alarm_type, chn_id, chn_name, snap_time, plate, "
          "plate_color, speed, speed_unit) SELECT 0, -1, "
        + std::to_string(channel)
        + ", 'Plate Camera', strftime('%s','now') - 600 - i / 4, 'PS' || i, 4, 50, 0 FROM n";
    const bool ok = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return ok;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const int seconds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 60;
    const int stored = argc > 2 ? std::max(10000, std::atoi(argv[2])) : 1000000;
    QTemporaryDir data;
    qputenv("HALVERN_DATA_DIR", QFile::encodeName(data.path()));
    qputenv("HALVERN_ADMIN_PASSWORD", "Bench-Admin-1");
    {
        QSettings ini(data.filePath(QStringLiteral("simulator.ini")), QSettings::IniFormat);
        ini.beginGroup(QStringLiteral("Site"));
        ini.setValue(QStringLiteral("Cameras"), 4);
        ini.setValue(QStringLiteral("PlateCameras"), QStringLiteral("1,2,3,4"));
        // One recognition per camera a tick: 25 ticks a second for 100 plates.
        ini.setValue(QStringLiteral("PlatesPerMinute"), 1500);
        ini.setValue(QStringLiteral("VehicleLibrarySize"), 20000);
        ini.setValue(QStringLiteral("VehicleTaskMs"), 0);
        ini.endGroup();
    }
    if (lib()->StartupService() != 0 || lib()->SessionLogin("admin", "Bench-Admin-1", 0) != 0) {
        std::printf("the library did not start\n");
        return 1;
    }
    if (!seedLibrary(10000, 20)) {
        std::printf("seeding the library failed\n");
        return 1;
    }
    const std::vector<CHN_ID> cameras = plateCameras();
    if (cameras.size() < 4) {
        std::printf("the site has %zu plate cameras, not 4\n", cameras.size());
        return 1;
    }

    VehicleLiveForm live;
    live.resize(1600, 900);
    live.show();
    live.Grid()->SetLayoutByPaneCount(4);
    for (int i = 0; i < 4; ++i)
        if (VideoPlay* pane = live.Grid()->Pane(i))
            pane->PlayLive(cameras[size_t(i)], 0, false, false, PLAY_TYPE_LIVE);
    wait(3000);
    FloodProbe::DiskLoad disk(data.path());
    FloodProbe::StoreWaits storeWaits;
    FloodProbe::GuiLateness probe;
    // The seconds counted are whole seconds of the records' own times, from
    // the next one on: the simulator keeps its 25 rounds a second to a
    // schedule, so each second holds 100 recognitions whatever the phase of
    // its rounds, where a count of the store between two moments falls a
    // round or two either side with the moments.
    const unsigned int before = storedRecords(VEHICLE_RECORD_PASSING);
    const qint64 first = QDateTime::currentSecsSinceEpoch() + 1;
    const qint64 last = first + seconds - 1;
    wait(seconds * 1000);
    const unsigned int after = storedRecords(VEHICLE_RECORD_PASSING);
    // The rounds run one after another on one thread: once a record of a
    // later second is stored, every round of the counted ones is written or
    // has failed.
    const bool settled = PaneBench::waitUntil(
        [&] {
            return QDateTime::currentSecsSinceEpoch() > last
                   && storedRecords(VEHICLE_RECORD_PASSING, last + 1) > 0;
        },
        30000);
    const bool diskLoaded = disk.running();
    const unsigned int counted = storedRecords(VEHICLE_RECORD_PASSING, first, last);
    std::printf("plate flood: 4 panes, %d s, 10000 vehicles, 20 tasks\n", seconds);
    if (!settled) {
        std::printf("no recognition was stored in the 30 s after the %d s counted\n", seconds);
        return 1;
    }
    printAim("recognitions stored", double(counted), "records", 100.0 * seconds, AimKind::AtLeast,
             "those of the seconds counted, by their own times");
    std::printf("  %-44s %9u records\n", "stored between two counts that far apart",
                after - before);
    std::printf("  %-44s %8zu matched, %zu unmatched shown\n", "live lists",
                size_t(live.Matched().size()), size_t(live.Unmatched().size()));
    probe.stopAndPrint();
    storeWaits.print(diskLoaded);
    live.ResetPage();
    live.hide();
    wait(500);

    // A million passing records: the first page and an export of 10,000.
    if (!fillPassing(data.filePath(QStringLiteral("halvern.db")), cameras.front(), stored)) {
        std::printf("filling the store failed\n");
        return 1;
    }
    VehicleRecordPassing page(nullptr);
    page.ClearPage();
    page.StartEdit()->setDateTime(QDateTime::currentDateTime().addDays(-7));
    page.EndEdit()->setDateTime(QDateTime::currentDateTime().addSecs(60));
    // The search runs on the page's search thread: the first page shows
    // before the count is in.
    const auto searchAndWait = [&page](double* firstPageMs, double* countedMs) {
        const auto started = Clock::now();
        page.SearchButton()->click();
        QElapsedTimer waited;
        waited.start();
        PaneBench::waitUntil([&] { return page.Table()->rowCount() != 0 || !page.IsSearching(); },
                             int(std::max<qint64>(0, 60000 - waited.elapsed())));
        if (firstPageMs)
            *firstPageMs = msSince(started);
        PaneBench::waitUntil([&] { return !page.IsSearching(); },
                             int(std::max<qint64>(0, 60000 - waited.elapsed())));
        if (countedMs)
            *countedMs = msSince(started);
    };
    double firstPageMs = 0;
    double countedMs = 0;
    searchAndWait(&firstPageMs, &countedMs);
    std::printf("passing records: %u stored\n", storedRecords(VEHICLE_RECORD_PASSING));
    const QByteArray rowsNote = QStringLiteral("%1 rows").arg(page.Table()->rowCount()).toUtf8();
    printAim("first page", firstPageMs, "ms", 200, AimKind::AtMost, rowsNote.constData());
    printAim("count", countedMs, "ms", 1000, AimKind::AtMost, "off the GUI thread");
    // The newest 10,000: from the time of the 10,000th newest on.
    CAlarmQueryCond newest;
    newest.pageSize = 1;
    newest.startIndex = 9999;
    unsigned int total = 0;
    std::list<CVehicleRecordLogInfo> nth;
    SvcVehicles().VehicleRecordGetElement(newest, VEHICLE_RECORD_PASSING, total, nth);
    if (!nth.empty())
        page.StartEdit()->setDateTime(QDateTime::fromSecsSinceEpoch(nth.front().nSnapTime));
    searchAndWait(nullptr, nullptr);
    QDir().mkpath(data.filePath(QStringLiteral("export")));
    int outcome = -1;
    bool ended = false;
    QObject::connect(&page, &VehicleRecordPage::exportEnded, [&](int o) {
        outcome = o;
        ended = true;
    });
    const auto t = Clock::now();
    page.StartExport(data.filePath(QStringLiteral("export/passing.csv")));
    QElapsedTimer waited;
    waited.start();
    while (!ended && waited.elapsed() < 600000)
        wait(20);
    const int pictures =
        QDir(data.filePath(QStringLiteral("export/Image"))).entryList(QDir::Files).size();
    // The export counts its records again when it starts: recognitions keep
    // arriving after the search, so its file may hold a few more.
    int rows = -1; // the header
    QFile csv(data.filePath(QStringLiteral("export/passing.csv")));
    if (csv.open(QIODevice::ReadOnly))
        while (!csv.atEnd())
            rows += csv.readLine().trimmed().isEmpty() ? 0 : 1;
    const QByteArray exportNote = QStringLiteral("outcome %1, %2 pictures, %3 rows, %4 found "
                                                 "by the search")
                                      .arg(outcome)
                                      .arg(pictures)
                                      .arg(rows)
                                      .arg(page.PageBar()->GetTotalCount())
                                      .toUtf8();
    printAim("export with pictures", msSince(t) / 1000.0, "s", 15, AimKind::AtMost,
             exportNote.constData());
    lib()->CleanupService();
    CServiceManager::DelInstance();
    return 0;
}
