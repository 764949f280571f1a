// Behaviour search and mixed-traffic detection at scale. 64 recorder channels
// raise intrusion alarms; 100,000 of them over the last week are written
// straight into the store. Prints the time a week's search of all 64 takes
// from its start to 100 %, the worst and median time of a page of 12 with
// pictures, and the time the behaviour page takes to export 1,000 records
// with their pictures. Then two panes of the mixed-traffic live view play
// structured-data cameras while the simulator reports 200 detections a second
// for 60 s: the worst and 99th-percentile lateness of a 10 ms GUI timer and
// the growth of the resident memory. Asserts nothing.
//
//   bench_behaviour_mix [seconds, default 60] [alarms, default 100000]
//
// Every run uses a new temporary data folder.

#include "behavior/behavior_chn_panel.h"
#include "behavior/behavior_form.h"
#include "bench_aim.h"
#include "flood_probe.h"
#include "mix/mix_live_form.h"
#include "pane_bench_util.h"
#include "service_manager.h"
#include "svc_behaviour.h"
#include "trees/tree_types.h"
#include "video/live_video_manager.h"
#include "video/video_play.h"
#include "widgets/page_bar.h"
#include "widgets/scope_select_wgt.h"
#include "widgets/treemodel.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>
#include <vector>

namespace {

using FloodProbe::Clock;
using FloodProbe::msSince;
using PaneBench::wait;

CServiceManager* svc()
{
    return CServiceManager::GetInstance();
}

// The site's channels with the flag asked for (intrusion or structured data).
std::vector<CHN_ID> channelsWith(bool structured)
{
    std::vector<CHN_ID> out;
    std::list<long long> devices;
    svc()->DevGetDeviceList(tagDeviceType(0), devices);
    SvcBehaviour behaviour;
    for (long long id : devices) {
        std::list<CChannelBean> chans;
        svc()->DevGetChannelList(id, CHANNEL_TYPE_VIDEO, 0, chans);
        for (const CChannelBean& c : chans) {
            CBehaviorChannelInfo info;
            if (behaviour.GetBehaviorChannelInfo(c.chnId, info) != 0)
                continue;
            if (structured ? info.structData == 1 : info.intrusion != 0)
                out.push_back(c.chnId);
        }
    }
    return out;
}

bool fillAlarms(const QString& dbPath, const std::vector<CHN_ID>& channels, int count, qint64 from,
                qint64 to)
{
    sqlite3* db = nullptr;
    if (sqlite3_open(QFile::encodeName(dbPath).constData(), &db) != SQLITE_OK)
        return false;
    sqlite3_busy_timeout(db, 10000);
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO alarms(type, source_id, device_id, alarm_time, device_time, "
                       "source_name, has_picture) VALUES(904, ?1, ?2, ?3, ?3, 'Bench', 1)",
                       -1, &st, nullptr);
    bool ok = st != nullptr;
    const qint64 span = std::max<qint64>(1, to - from);
    for (int i = 0; i < count && ok; ++i) {
        const CHN_ID chn = channels[size_t(i) % channels.size()];
        sqlite3_reset(st);
        sqlite3_bind_int64(st, 1, chn);
        sqlite3_bind_int64(st, 2, chn & 0xffffffffLL);
        sqlite3_bind_int64(st, 3, from + span * i / count);
        ok = sqlite3_step(st) == SQLITE_DONE;
    }
    sqlite3_finalize(st);
    ok = ok && sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return ok;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const int seconds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 60;
    const int alarms = argc > 2 ? std::max(1000, std::atoi(argv[2])) : 100000;
    QTemporaryDir data;
    qputenv("HALVERN_DATA_DIR", QFile::encodeName(data.path()));
    qputenv("HALVERN_ADMIN_PASSWORD", "Bench-Admin-1");
    {
        QSettings ini(data.filePath(QStringLiteral("simulator.ini")), QSettings::IniFormat);
        ini.beginGroup(QStringLiteral("Site"));
        ini.setValue(QStringLiteral("Recorders"), 4);
        ini.setValue(QStringLiteral("RecorderChannels"), 16);
        ini.setValue(QStringLiteral("OfflineRecorderChannels"), QString());
        QStringList all;
        for (int i = 1; i <= 16; ++i)
            all << QString::number(i);
        ini.setValue(QStringLiteral("IntrusionRecorderChannels"), all.join(QLatin1Char(',')));
        ini.setValue(QStringLiteral("CrossLineRecorderChannels"), QString());
        ini.setValue(QStringLiteral("Cameras"), 2);
        ini.setValue(QStringLiteral("IntrusionCameras"), QString());
        ini.setValue(QStringLiteral("CrossLineCameras"), QString());
        ini.setValue(QStringLiteral("StructuredCameras"), QStringLiteral("1,2"));
        ini.setValue(QStringLiteral("BehaviourHistoryDays"), 0);
        ini.setValue(QStringLiteral("BehaviourAlarmsPerHour"), 0);
        // One detection of the site at each tick: 200 a second.
        ini.setValue(QStringLiteral("DetectionsPerMinute"), 12000);
        ini.endGroup();
    }
    if (svc()->StartupService() != 0 || svc()->SessionLogin("admin", "Bench-Admin-1", 0) != 0) {
        std::printf("the library did not start\n");
        return 1;
    }
    const std::vector<CHN_ID> channels = channelsWith(false);
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    const qint64 weekAgo = now - 7 * 24 * 3600 + 60;
    if (channels.empty()
        || !fillAlarms(data.filePath(QStringLiteral("halvern.db")), channels, alarms, weekAgo,
                       now - 60)) {
        std::printf("filling the store failed (%zu behaviour channels)\n", channels.size());
        return 1;
    }

    // A week's search of every channel, then its pages.
    SvcBehaviour behaviour;
    CBehaviorStartCond cond;
    cond.chnIds = QList<CHN_ID>(channels.begin(), channels.end());
    cond.chnCount = cond.chnIds.size();
    cond.begin = uint32_t(weekAgo - 60);
    cond.end = uint32_t(now);
    unsigned int handle = SVC_BEHAVIOR_NO_HANDLE;
    auto t = Clock::now();
    int rc = behaviour.BehaviorSearchStart(ALARM_TYPE_INTRUSION, cond, handle);
    unsigned int progress = 0;
    while (rc == 0 && progress < 100) {
        rc = behaviour.BehaviorGetSearchPro(ALARM_TYPE_INTRUSION, handle, progress);
        if (progress < 100)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    const double searchMs = msSince(t);
    std::vector<double> pages;
    int total = 0;
    for (int p = 0; p < 20 && rc == 0; ++p) {
        CBehaviorSearchInfo info;
        info.handle = handle;
        info.count = 12;
        info.start = p * (alarms / 20);
        CBehaviorSearchResult result;
        t = Clock::now();
        rc = behaviour.BehaviorGetSearchData(ALARM_TYPE_INTRUSION, info, result);
        pages.push_back(msSince(t));
        total = result.total;
    }
    behaviour.BehaviorSearchStop(ALARM_TYPE_INTRUSION, handle);
    std::sort(pages.begin(), pages.end());
    std::printf("behaviour search: %zu channels, %d alarms over a week (rc %d)\n", channels.size(),
                total, rc);
    printAim("search from start to 100 %", searchMs, "ms", 2000);
    if (!pages.empty()) {
        printAim("page of 12 with pictures, worst", pages.back(), "ms", 100);
        std::printf("  %-44s %8.1f ms\n", "page of 12 with pictures, median",
                    pages[pages.size() / 2]);
    }

    // The page's export of 1,000 records: the newest of them.
    {
        BehaviorForm page;
        page.RefreshPage();
        qint64 span = (now - 60 - weekAgo) * 1000 / alarms;
        page.ChannelPanel()->Model()->ClearChecked();
        page.ChannelPanel()->Model()->SetCheckedIds(cond.chnIds, TREE_NODE_DECODER_CHN);
        page.IntrusionRadio()->setChecked(true);
        QElapsedTimer waited;
        // The page may search fewer channels than were checked: the range
        // grows until it holds 1,000 records of those it searches.
        for (int round = 0; round < 4; ++round) {
            page.RangeSelector()->SetTimeRange(QDateTime::fromSecsSinceEpoch(now - 60 - span + 1),
                                               QDateTime::fromSecsSinceEpoch(now));
            page.SearchButton()->click();
            waited.start();
            while ((page.IsFetching()) && waited.elapsed() < 60000)
                wait(20);
            const int found = page.PageBar()->GetTotalCount();
            if (found >= 1000 || found <= 0)
                break;
            span = span * 1000 / found + 1;
        }
        QTemporaryDir out;
        const QString outPath = out.path();
        page.Modal().AnswerFiles(
            [outPath](const ModalRunner::FileQuestion&) { return QStringList{outPath}; });
        t = Clock::now();
        page.ExportButton()->click();
        QString csv;
        waited.restart();
        while (csv.isEmpty() && waited.elapsed() < 120000) {
            wait(20);
            const QStringList folders =
                QDir(out.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
            if (!folders.isEmpty()) {
                const QString f = QDir(QDir(out.path()).filePath(folders.first()))
                                      .filePath(QStringLiteral("Behavior Records.csv"));
                if (QFile::exists(f))
                    csv = f;
            }
        }
        const double exportMs = msSince(t);
        const int pictures = csv.isEmpty()
                                 ? 0
                                 : QDir(QFileInfo(csv).absolutePath() + QStringLiteral("/Image"))
                                       .entryList(QDir::Files)
                                       .size();
        page.Modal().AnswerFiles(nullptr);
        const QByteArray note = QStringLiteral("%1 pictures of %2 records")
                                    .arg(pictures)
                                    .arg(page.PageBar()->GetTotalCount())
                                    .toUtf8();
        printAim("export with pictures", exportMs / 1000.0, "s", 10, AimKind::AtMost,
                 note.constData());
    }

    // Structured detections on two playing panes.
    const std::vector<CHN_ID> structured = channelsWith(true);
    if (structured.size() < 2) {
        std::printf("the site has %zu structured-data cameras, not 2\n", structured.size());
        return 1;
    }
    MixDetectionLiveForm live;
    live.resize(1600, 900);
    live.show();
    for (int i = 0; i < 2; ++i)
        if (VideoPlay* pane = live.Grid()->Pane(i))
            pane->PlayLive(structured[size_t(i)], 0, false, false, PLAY_TYPE_LIVE);
    wait(3000);
    FloodProbe::GuiLateness probe;
    wait(seconds * 1000);
    std::printf("structured detections: 2 panes, %d s\n", seconds);
    std::printf("  %-44s %8d faces, %d persons, %d vehicles\n", "newest shown", live.Faces().size(),
                live.Persons().size(), live.Vehicles().size());
    probe.stopAndPrint();
    live.Grid()->OnCloseAllInThread();
    wait(500);
    svc()->CleanupService();
    CServiceManager::DelInstance();
    return 0;
}
