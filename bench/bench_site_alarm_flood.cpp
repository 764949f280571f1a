// Alarm flood: 10,000 alarms in 10 s through the library's own alarm path,
// raised by three cameras, each on its own thread at a third of the pace
// (each call synchronous, as a device's), while the alarm records page
// (latest list shown), the status-bar pop-up with its alarm list and the
// alarm-triggered view are attached, on a site of 128 cameras with linkage
// on every camera and 20 enabled plans of 128 sources. Prints the worst and
// 99th-percentile lateness of a 10 ms GUI timer, resident memory before and
// after, how many alarms were stored, the time the history search takes to
// count the 10,000 and show their first page, and the median time of the
// linkage per alarm: the motion alarms, which linkage and plans answer,
// against the others, which nothing answers. Prints the rate of alarms a
// second the producers reached together beside the rate asked, and exits
// non-zero when it fell more than 5 % short of it (the figures are then not
// those of the load named), or when nothing was raised and stored.
//
//   bench_site_alarm_flood [count] [seconds]    default 10000 alarms in 10 s
//   bench_site_alarm_flood status [rate] [seconds]
//                                               default 10000 a second for 60 s
//
//   bench_site_alarm_flood store [rate] [seconds] [stored]
//                                               default 100 a second for 600 s
//                                               on 100,000 stored alarms
//
// The store mode fills the store with the stored alarms (and half as many
// again older than the alarm retention, which the start prunes), then raises
// alarms at the rate given with the records page, the pop-up and the alarm
// view open; it prints the resident memory before, at its peak and after
// (aim: within 64 MB), and the store's growth beside what the added alarms
// take at the store's own size per alarm.
//
// The status mode floods the live page (its device tree and 16 playing panes)
// with device and channel status events at the rate given, and prints the
// GUI timer's lateness and the resident memory before, at its peak during,
// and after the flood.
//
// Every run uses a new temporary data folder.

#include "../svc/src/alarm_hooks.h"
#include "alarm/alarm_view_widget.h"
#include "alarm/alarmrecord_form.h"
#include "alarm/alarmrecord_history.h"
#include "alarm/alarmrecord_historyrecordinfo.h"
#include "alarm/alarmrecord_latest.h"
#include "alarm/frame_pop.h"
#include "alarm_plan_load.h"
#include "app/client_types.h"
#include "bench_aim.h"
#include "common/record_paged_search.h"
#include "live/live_form.h"
#include "pane_bench_util.h"
#include "service_manager.h"
#include "svc_event_codes.h"
#include "video/live_video_manager.h"
#include "video/video_manager.h"
#include "video/video_play.h"

#include "flood_probe.h"
#include "store_waits.h"

#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStyleFactory>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <functional>
#include <list>
#include <thread>
#include <vector>

#include <sqlite3.h>

namespace {

const char* const kAdminPassword = "Bench-Admin-Pw1";

// The flood's cameras, each raising its alarms on a thread of its own.
constexpr int kProducers = 3;
// The motion alarm, which linkage and plans answer.
constexpr int kLinkedType = 501;

// Each camera raises every type in turn.
int alarmType(int i)
{
    return kLinkedType + 2 * ((i / kProducers) % 3);
}

using HalvernTest::residentMb;

// A 10 ms GUI timer whose lateness shows how a flood weighs on the GUI; each
// tick may also run a probe of its own.
class GuiLateness
{
public:
    explicit GuiLateness(std::function<void()> onTick = {})
    {
        m_clock.start();
        m_tick.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_tick, &QTimer::timeout, [this, onTick] {
            const qint64 now = m_clock.elapsed();
            m_lateness.push_back(double(std::max<qint64>(0, now - m_expected)));
            m_expected = now + 10;
            if (onTick)
                onTick();
        });
        m_tick.start(10);
    }
    void stop() { m_tick.stop(); }
    void print() const
    {
        std::vector<double> sorted = m_lateness;
        std::sort(sorted.begin(), sorted.end());
        const double worst = sorted.empty() ? 0 : sorted.back();
        const double p99 = sorted.empty() ? 0 : sorted[size_t(double(sorted.size() - 1) * 0.99)];
        std::printf("  %-40s %8.1f ms\n", "GUI timer lateness, worst", worst);
        std::printf("  %-40s %8.1f ms\n", "GUI timer lateness, 99th percentile", p99);
    }

private:
    QElapsedTimer m_clock;
    qint64 m_expected = 10;
    QTimer m_tick;
    std::vector<double> m_lateness;
};

// The status flood on the live page with 16 playing panes.
int statusFlood(CServiceManager* svc, int rate, int seconds)
{
    std::list<long long> devices;
    svc->DevGetDeviceList(DEVICE_TYPE_ENCODER, devices);
    const std::vector<long long> deviceIds(devices.begin(), devices.end());
    const std::vector<long long> cameras = BenchAlarmLoad::onlineCameras(svc);
    if (deviceIds.empty() || cameras.size() < 16) {
        std::printf("the site has too few cameras on line\n");
        return 1;
    }
    LiveForm page(0);
    page.resize(1600, 900);
    page.RefreshPage();
    page.show();
    page.VideoGrid()->SetLayoutByPaneCount(16);
    for (int i = 0; i < 16; ++i)
        if (VideoPlay* pane = page.VideoGrid()->Pane(i))
            pane->PlayLive(cameras[size_t(i)], 0, false, false, PLAY_TYPE_LIVE);
    PaneBench::wait(3000);
    int playing = 0;
    for (int i = 0; i < 16; ++i)
        if (VideoPlay* pane = page.VideoGrid()->Pane(i))
            playing += pane->GetStatusInfo()->nPlayStatus == 2 ? 1 : 0;
    const double rssBefore = residentMb();

    double rssPeak = rssBefore;
    int ticks = 0;
    GuiLateness tick([&] {
        if (++ticks % 10 == 0)
            rssPeak = std::max(rssPeak, residentMb());
    });

    const long long total = (long long)rate * seconds;
    std::atomic<long long> sent{0};
    const auto start = std::chrono::steady_clock::now();
    std::thread producer([&] {
        for (long long i = 0; i < total; ++i) {
            // In steps of a millisecond: the pace, not one sleep per event.
            if (i % std::max(1, rate / 1000) == 0)
                std::this_thread::sleep_until(start
                                              + std::chrono::microseconds(i * 1000000 / rate));
            const long long device = deviceIds[size_t(i) % deviceIds.size()];
            if (i % 10 == 9)
                svc->ReportEvent(CEventBean(SvcEvent::CHANNELS_CHANGED, device, 0, 0));
            else
                svc->ReportEvent(
                    CEventBean(SvcEvent::DEVICE_STATUS, device, (i / 7) % 2 ? 5095 : 0, 0));
            ++sent;
        }
    });
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (sent.load() == total)
            loop.quit();
    });
    poll.start(50);
    loop.exec();
    const double floodSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    producer.join();
    svc->WaitEventsDelivered();
    PaneBench::wait(1000);
    tick.stop();
    const double rssAfter = residentMb();
    PaneBench::wait(5000);
    const double rssSettled = residentMb();

    std::printf("status events %lld at %d a second for %d s, sent in %.1f s; %d of 16 panes "
                "playing\n",
                total, rate, seconds, floodSeconds, playing);
    tick.print();
    std::printf("  %-40s %8.1f MB\n", "resident memory before", rssBefore);
    std::printf("  %-40s %8.1f MB (growth %.1f MB)\n", "resident memory, peak during", rssPeak,
                rssPeak - rssBefore);
    std::printf("  %-40s %8.1f MB (growth %.1f MB)\n", "resident memory 1 s after", rssAfter,
                rssAfter - rssBefore);
    std::printf("  %-40s %8.1f MB (growth %.1f MB)\n", "resident memory 6 s after", rssSettled,
                rssSettled - rssBefore);
    return 0;
}

qint64 storeBytes(const QString& dataDir)
{
    qint64 bytes = 0;
    for (const char* suffix : {"", "-wal"})
        bytes += QFileInfo(dataDir + QStringLiteral("halvern.db") + QLatin1String(suffix)).size();
    return bytes;
}

unsigned int storedAlarms(CServiceManager* svc)
{
    CAlarmQueryCond all;
    unsigned int stored = 0;
    svc->AlarmQueryElement(all, stored);
    return stored;
}

// Writes `count` alarms of the last 25 days and `count / 2` of 35 to 60 days
// ago (past the default 30-day retention) straight into the store, while the
// library is shut down.
bool fillStoredAlarms(const QString& dataDir, const std::vector<long long>& cameras, int count)
{
    sqlite3* db = nullptr;
    if (sqlite3_open(QFile::encodeName(dataDir + QStringLiteral("halvern.db")).constData(), &db)
        != SQLITE_OK) {
        sqlite3_close(db);
        return false;
    }
    sqlite3_stmt* st = nullptr;
    bool ok = sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK
              && sqlite3_prepare_v2(db,
                                    "INSERT INTO alarms(type, level, source_id, device_id, "
                                    "alarm_time, device_time, source_name) "
                                    "VALUES(?1, ?2, ?3, 0, ?4, ?4, 'Bench camera')",
                                    -1, &st, nullptr)
                     == SQLITE_OK;
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    const int old = count / 2;
    for (int i = 0; ok && i < count + old; ++i) {
        const qint64 when = i < count ? now - 60 - qint64(i) * 25 * 86400 / count
                                      : now - 35 * 86400 - qint64(i - count) * 25 * 86400 / old;
        sqlite3_bind_int(st, 1, 501 + 2 * (i % 3));
        sqlite3_bind_int(st, 2, i % 5);
        sqlite3_bind_int64(st, 3, cameras[size_t(i) % cameras.size()]);
        sqlite3_bind_int64(st, 4, when);
        ok = sqlite3_step(st) == SQLITE_DONE;
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
    ok = ok && sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return ok;
}

// The long flood on a store that already holds many alarms.
int storeFlood(const QString& dataDir, int rate, int seconds, int count)
{
    CServiceManager* svc = CServiceManager::GetInstance();
    std::vector<long long> cameras = BenchAlarmLoad::onlineCameras(svc);
    if (cameras.empty()) {
        std::printf("no camera on line\n");
        return 1;
    }
    const int seeded = int(storedAlarms(svc)); // what the site's first start made
    svc->SessionLogout();
    svc->CleanupService();
    CServiceManager::DelInstance();
    QElapsedTimer fill;
    fill.start();
    if (!fillStoredAlarms(dataDir, cameras, count)) {
        std::printf("the store could not be filled\n");
        return 1;
    }
    const int written = count + count / 2;
    std::printf("%d alarms written in %.1f s, %d of them past the retention\n", written,
                fill.elapsed() / 1000.0, count / 2);
    svc = CServiceManager::GetInstance();
    if (const int rc = svc->StartupService()) {
        std::printf("the library did not start again (%d)\n", rc);
        return rc;
    }
    if (const int rc = svc->SessionLogin("admin", kAdminPassword, 0)) {
        std::printf("login failed (%d)\n", rc);
        return rc;
    }
    const unsigned int before = storedAlarms(svc);
    const qint64 bytesBefore = storeBytes(dataDir);
    std::printf("  %-44s %8u of %d (%d pruned by the start)\n", "alarms stored after the start",
                before, seeded + written, seeded + written - int(before));

    int result = 0;
    {
        AlarmRecordForm page;
        page.resize(1280, 800);
        page.RefreshPage();
        page.show();
        FramePop pop;
        pop.show();
        AlarmViewWidget view(5);
        view.show();
        QCoreApplication::processEvents();
        const double rssBefore = residentMb();
        double rssPeak = rssBefore;
        int ticks = 0;
        GuiLateness tick([&] {
            if (++ticks % 100 == 0)
                rssPeak = std::max(rssPeak, residentMb());
        });

        const long long total = (long long)rate * seconds;
        std::atomic<long long> raised{0};
        std::atomic<long long> failed{0};
        const auto start = std::chrono::steady_clock::now();
        std::thread producer([&] {
            for (long long i = 0; i < total; ++i) {
                std::this_thread::sleep_until(start
                                              + std::chrono::microseconds(i * 1000000 / rate));
                const int rc = svc::raiseAlarm(501 + 2 * int(i % 3),
                                               cameras[size_t(i) % cameras.size()], int(i % 5));
                (rc == 0 ? raised : failed)++;
            }
        });
        QEventLoop loop;
        QTimer poll;
        int lastMinute = 0;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            const int minute = int(std::chrono::duration_cast<std::chrono::seconds>(
                                       std::chrono::steady_clock::now() - start)
                                       .count()
                                   / 60);
            if (minute > lastMinute) {
                lastMinute = minute;
                std::printf("  minute %2d: %lld raised, resident %.1f MB, store %.1f MB\n", minute,
                            raised.load(), residentMb(), storeBytes(dataDir) / 1048576.0);
                std::fflush(stdout);
            }
            if (raised + failed == total)
                loop.quit();
        });
        poll.start(100);
        loop.exec();
        producer.join();
        svc->WaitEventsDelivered();
        QTimer::singleShot(1000, &loop, &QEventLoop::quit);
        loop.exec();
        tick.stop();
        const double rssAfter = residentMb();
        const unsigned int after = storedAlarms(svc);
        const qint64 bytesAfter = storeBytes(dataDir);

        std::printf("alarms raised %lld at %d a second for %d s (%lld refused)\n", raised.load(),
                    rate, seconds, failed.load());
        tick.print();
        const double growth = std::max(rssPeak, rssAfter) - rssBefore;
        std::printf("  %-44s %8.1f MB\n", "resident memory before", rssBefore);
        std::printf("  %-44s %8.1f MB, after %.1f MB\n", "resident memory, peak during", rssPeak,
                    rssAfter);
        printAim("resident memory growth", growth, "MB", 64);
        const long long added = (long long)after - (long long)before;
        const double perAlarm = before > 0 ? double(bytesBefore) / before : 0;
        const double held = perAlarm * double(std::max(0LL, added));
        const double grown = double(bytesAfter - bytesBefore);
        std::printf("  %-44s %8u (%lld added)\n", "alarms stored after the flood", after, added);
        std::printf("  %-44s %8.1f MB (store %.1f MB before, %.0f bytes an alarm)\n",
                    "store growth", grown / 1048576.0, bytesBefore / 1048576.0, perAlarm);
        std::printf("  %-44s %8.1f MB\n", "what the added alarms take at that size",
                    held / 1048576.0);
        printAim("store growth, times what the added alarms take", held > 0 ? grown / held : 0, "x",
                 1.25);
        if (growth > 64 || grown > held * 1.25)
            result = 2;
    }
    svc->SessionLogout();
    svc->CleanupService();
    CServiceManager::DelInstance();
    return result;
}

} // namespace

int main(int argc, char** argv)
{
    const bool statusMode = argc > 1 && qstrcmp(argv[1], "status") == 0;
    const bool storeMode = argc > 1 && qstrcmp(argv[1], "store") == 0;
    const int first = statusMode || storeMode ? 2 : 1;
    const int count = argc > first ? std::max(1, atoi(argv[first])) : (storeMode ? 100 : 10000);
    const int seconds = argc > first + 1 ? std::max(1, atoi(argv[first + 1]))
                                         : (statusMode  ? 60
                                            : storeMode ? 600
                                                        : 10);
    const int stored = argc > first + 2 ? std::max(1, atoi(argv[first + 2])) : 100000;
    QTemporaryDir data;
    if (!data.isValid()) {
        std::printf("no temporary folder\n");
        return 1;
    }
    const QString dataDir = data.path() + QLatin1Char('/');
    qputenv("HALVERN_DATA_DIR", QFile::encodeName(dataDir));
    qputenv("HALVERN_ADMIN_PASSWORD", kAdminPassword);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    {
        QSettings ini(dataDir + QStringLiteral("simulator.ini"), QSettings::IniFormat);
        ini.setValue(QStringLiteral("Site/AlarmIntervalSeconds"), 0);
        ini.setValue(QStringLiteral("Site/ServerAlarmIntervalSeconds"), 0);
        ini.setValue(QStringLiteral("Site/Cameras"), 128);
        ini.setValue(QStringLiteral("Site/OfflineCameras"), QString());
    }
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    RegisterQueuedTypes();
    QApplication app(argc, argv);
    if (qEnvironmentVariableIsEmpty("HALVERN_MODULE_DIR"))
        qputenv("HALVERN_MODULE_DIR",
                QFile::encodeName(QCoreApplication::applicationDirPath() + QLatin1Char('/')));

    CServiceManager* svc = CServiceManager::GetInstance();
    if (const int rc = svc->StartupService()) {
        std::printf("the library did not start (%d)\n", rc);
        return rc;
    }
    if (const int rc = svc->SessionLogin("admin", kAdminPassword, 0)) {
        std::printf("login failed (%d)\n", rc);
        return rc;
    }
    if (storeMode)
        return storeFlood(dataDir, count, seconds, stored);
    // The status flood needs no alarm linkage or plans.
    if (statusMode) {
        const int rc = statusFlood(svc, count, seconds);
        svc->SessionLogout();
        svc->CleanupService();
        CServiceManager::DelInstance();
        return rc;
    }

    const std::vector<long long> cameras = BenchAlarmLoad::onlineCameras(svc);
    if (cameras.size() < size_t(kProducers)) {
        std::printf("fewer than %d cameras on line\n", kProducers);
        return 1;
    }
    const std::vector<long long> producerCameras(cameras.begin(), cameras.begin() + kProducers);
    if (const int rc = BenchAlarmLoad::linkEveryCamera(svc, cameras))
        return rc;
    if (const int rc = BenchAlarmLoad::addPlans(svc, cameras))
        return rc;

    int result = 0;
    {
        AlarmRecordForm page;
        page.resize(1280, 800);
        page.RefreshPage();
        page.show();
        FramePop pop;
        pop.show();
        AlarmViewWidget view(5);
        view.show();
        app.processEvents();
        const double rssBefore = residentMb();

        FloodProbe::DiskLoad disk(data.path());
        FloodProbe::StoreWaits storeWaits;
        GuiLateness tick;

        std::atomic<int> raised{0};
        std::atomic<int> failed{0};
        std::vector<double> alarmMs(size_t(count), 0.0); // the producers' own
        const auto start = std::chrono::steady_clock::now();
        // Each camera raises its own alarms on its own thread, as the devices
        // of a site do, at its share of the pace: alarm i comes from camera
        // i % 3 at the i-th step of the whole flood, each call synchronous.
        std::vector<double> producerEnd(kProducers, 0.0); // each written by its own producer
        std::vector<std::thread> producers;
        for (int p = 0; p < kProducers; ++p) {
            producers.emplace_back([&, p] {
                for (int i = p; i < count; i += kProducers) {
                    std::this_thread::sleep_until(
                        start
                        + std::chrono::microseconds((long long)seconds * 1000000 * i / count));
                    const auto before = std::chrono::steady_clock::now();
                    const int rc = svc::raiseAlarm(alarmType(i), producerCameras[size_t(p)], i % 5);
                    alarmMs[size_t(i)] = std::chrono::duration<double, std::milli>(
                                             std::chrono::steady_clock::now() - before)
                                             .count();
                    if (rc == 0)
                        ++raised;
                    else
                        ++failed;
                }
                producerEnd[size_t(p)] =
                    std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            });
        }
        // The GUI runs until every alarm is raised and handed over (the
        // producer may fall behind its pace on a busy machine), then one more
        // second for the last refresh.
        const auto floodStart = std::chrono::steady_clock::now();
        QEventLoop loop;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (raised + failed == count)
                loop.quit();
        });
        poll.start(50);
        loop.exec();
        // The poll would end the second second at once.
        poll.stop();
        QTimer::singleShot(1000, &loop, &QEventLoop::quit);
        loop.exec();
        tick.stop();
        const bool diskLoaded = disk.running();
        const double floodSeconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - floodStart).count();
        for (std::thread& producer : producers)
            producer.join();
        const double producerSeconds = *std::max_element(producerEnd.begin(), producerEnd.end());
        svc->WaitEventsDelivered();
        app.processEvents();
        const double rssAfter = residentMb();

        CAlarmQueryCond all;
        unsigned int stored = 0;
        svc->AlarmQueryElement(all, stored);

        // History: count and show the first page of everything stored.
        page.SetCurrentTab(1);
        app.processEvents();
        AlarmRecordHistory* history = page.History();
        QElapsedTimer search;
        search.start();
        CAlarmQueryCond cond;
        AlarmRecordHistoryRecordInfo* records = history->RecordInfo();
        bool counted = false;
        bool firstPage = false;
        const QMetaObject::Connection countWatch = QObject::connect(
            records->Searcher(), &RecordPagedSearch::counted, [&counted] { counted = true; });
        const QMetaObject::Connection pageWatch = QObject::connect(
            records->Searcher(), &RecordPagedSearch::pageRead, [&firstPage] { firstPage = true; });
        records->Search(cond);
        // The search runs on its thread: the figure is the time until both
        // the count and the first page are on the page.
        const bool ended = PaneBench::waitUntil(
            [&] { return counted && firstPage && !records->IsBusy(); }, 60000);
        const qint64 searchMs = search.elapsed();
        QObject::disconnect(countWatch);
        QObject::disconnect(pageWatch);

        std::printf("alarms raised %d at a pace of %d s, done in %.1f s (%d refused; GUI "
                    "watched %.1f s)\n",
                    raised.load(), seconds, producerSeconds, failed.load(), floodSeconds);
        tick.print();
        storeWaits.print(diskLoaded);
        std::printf("  %-40s %8.1f MB\n", "resident memory before", rssBefore);
        std::printf("  %-40s %8.1f MB (growth %.1f MB)\n", "resident memory after", rssAfter,
                    rssAfter - rssBefore);
        std::printf("  %-40s %8u\n", "alarms stored", stored);
        const unsigned int shownTotal = records->Total();
        const int shownRows = int(records->Records().size());
        if (!ended || shownTotal == 0 || shownRows == 0) {
            std::printf("  history count and first page: the search %s (total %u, %d rows "
                        "shown)\n",
                        ended ? "found nothing" : "did not end in a minute", shownTotal, shownRows);
            result = 1;
        } else {
            std::printf("  %-40s %8lld ms (total %u, %d rows shown)\n",
                        "history count and first page", (long long)searchMs, shownTotal, shownRows);
        }
        if (raised.load() == 0 || stored == 0) {
            std::printf("  no alarm was raised or stored: the figures above measure nothing\n");
            result = 1;
        }
        std::printf("  %-40s %8d\n", "latest list kept", int(page.Latest()->Alarms().size()));
        std::vector<double> linked;
        std::vector<double> plain;
        for (int i = 0; i < count; ++i)
            (alarmType(i) == kLinkedType ? linked : plain).push_back(alarmMs[size_t(i)]);
        const auto median = [](std::vector<double>& ms) {
            std::sort(ms.begin(), ms.end());
            return ms.empty() ? 0.0 : ms[ms.size() / 2];
        };
        const double linkedMs = median(linked);
        const double plainMs = median(plain);
        std::printf("  %-40s %8.3f ms\n", "alarm answered by linkage, median", linkedMs);
        std::printf("  %-40s %8.3f ms\n", "alarm answered by nothing, median", plainMs);
        std::printf("  %-40s %8.3f ms\n", "linkage per alarm, median", linkedMs - plainMs);
        // The figures are the named load's only when the producer kept its pace.
        const double asked = double(count) / seconds;
        const double reached = (raised.load() + failed.load()) / std::max(1e-3, producerSeconds);
        const bool atRate = reached >= asked * 0.95;
        std::printf("  alarms a second reached %.0f of %.0f asked (%s)\n", reached, asked,
                    atRate ? "within 5 %" : "SHORT by more than 5 %: not the load named");
        if (!atRate)
            result = 1;
    }
    svc->SessionLogout();
    svc->CleanupService();
    CServiceManager::DelInstance();
    return result;
}
