#include "test_env.h"

#include "service_manager.h"
#include "sim_site.h"
#include "skin/txt_rc.h"

#include <QtConcurrent>
#include <QtTest>

#include <atomic>
#include <ctime>

// The device-time helpers of one channel over a counting stand-in for the
// library's time-setting fetch, in a fixed zone of UTC+8.
class TstDevTime : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanupTestCase();
    void cacheAsksOncePerChannel();
    void failedFetchIsNotCached();
    void cacheConsistentAcrossThreads();
    void localSourceIsNotConverted();
    void deviceSourceConverted();
    void recordTimeRangeText();
    void devTimeText_data();
    void devTimeText();

private:
    // Channel ids are their own zone: id 21 gives UTC+9 (zone index 21).
    static int fetch(CHN_ID id, CDevTimeCfg& cfg)
    {
        ++s_fetches;
        if (id == kFailing)
            return 2018;
        cfg.zoneIndex = static_cast<int>(id);
        return 0;
    }
    void setShowDeviceTime(int on)
    {
        CServiceParam p;
        CServiceManager::GetInstance()->GetSysConfig(SysConfigId::SERVICE, &p);
        p.showDeviceTime = on;
        QCOMPARE(CServiceManager::GetInstance()->SetSysConfig(SysConfigId::SERVICE, &p), 0);
    }

    static std::atomic<int> s_fetches;
    static const CHN_ID kFailing = 999;
};

std::atomic<int> TstDevTime::s_fetches{0};

namespace {
const int kMoment = 1797206400; // 2026-12-14 00:00:00 UTC
}

void TstDevTime::init()
{
    // Record 1000 is the system configuration's: an administrator writes it.
    CServiceManager* svc = CServiceManager::GetInstance();
    if (svc->SessionGetLoginStatus() != 1) {
        QCOMPARE(svc->StartupService(), 0);
        QCOMPARE(HalvernTest::loginAdmin(), 0);
    }
    SetDevTimeCfgFetcher(&TstDevTime::fetch);
    s_fetches = 0;
}

void TstDevTime::cleanupTestCase()
{
    SetDevTimeCfgFetcher(nullptr);
}

void TstDevTime::cacheAsksOncePerChannel()
{
    CDevTimeCfg cfg;
    // Before any fetch the cache holds id -1 with the default setting.
    GetDevTimeCfg(-1, cfg);
    QCOMPARE(s_fetches.load(), 0);
    QVERIFY(!cfg.IsValid());

    GetDevTimeCfg(21, cfg);
    GetDevTimeCfg(21, cfg);
    QCOMPARE(s_fetches.load(), 1);
    QCOMPARE(cfg.zoneIndex, 21);
    GetDevTimeCfg(14, cfg);
    GetDevTimeCfg(21, cfg);
    QCOMPARE(s_fetches.load(), 3);
    QCOMPARE(cfg.zoneIndex, 21);
}

void TstDevTime::failedFetchIsNotCached()
{
    CDevTimeCfg cfg;
    GetDevTimeCfg(21, cfg);
    GetDevTimeCfg(kFailing, cfg);
    QVERIFY(!cfg.IsValid());
    GetDevTimeCfg(kFailing, cfg);
    QCOMPARE(s_fetches.load(), 3); // asked again: the failure was not kept
    // The last good setting is still the cached one.
    GetDevTimeCfg(21, cfg);
    QCOMPARE(s_fetches.load(), 3);
    QCOMPARE(cfg.zoneIndex, 21);
}

// Workers asking for different channels at once must always get the setting
// of the channel they asked for, never one torn between two fetches.
void TstDevTime::cacheConsistentAcrossThreads()
{
    std::atomic<int> wrong{0};
    auto worker = [&wrong](CHN_ID id) {
        for (int i = 0; i < 3000; ++i) {
            CDevTimeCfg cfg;
            GetDevTimeCfg(id, cfg);
            if (cfg.zoneIndex != id)
                ++wrong;
        }
    };
    QList<QFuture<void>> runs;
    for (CHN_ID id : {10, 11, 12, 13})
        runs << QtConcurrent::run(worker, id);
    for (auto& run : runs)
        run.waitForFinished();
    QCOMPARE(wrong.load(), 0);
}

void TstDevTime::localSourceIsNotConverted()
{
    const QDateTime local = DevTimeToLocal(21, kMoment, SVC_RECORD_SRC_LOCAL);
    QCOMPARE(local.toSecsSinceEpoch(), qint64(kMoment));
    QCOMPARE(LocalToDevTime(21, local, SVC_RECORD_SRC_LOCAL), kMoment);
    QCOMPARE(s_fetches.load(), 0);
}

void TstDevTime::deviceSourceConverted()
{
    // Channel 21 is a device at UTC+9: its base runs 9 h ahead of UTC.
    const int devTime = kMoment + 9 * 3600;
    const QDateTime local = DevTimeToLocal(21, devTime, SVC_RECORD_SRC_DEVICE);
    QCOMPARE(local.toSecsSinceEpoch(), qint64(kMoment));
    QCOMPARE(local.toString(QStringLiteral("hh:mm")), QStringLiteral("08:00"));
    QCOMPARE(LocalToDevTime(21, local, SVC_RECORD_SRC_CENTER), devTime);

    int begin = 0;
    int end = 0;
    GetDevDayRange(21, QDate(2026, 12, 14), begin, end, SVC_RECORD_SRC_DEVICE);
    QCOMPARE(begin, kMoment);
    QCOMPARE(end, kMoment + 86399);
    GetDevDayRange(21, QDate(2026, 12, 14), begin, end, SVC_RECORD_SRC_LOCAL);
    QCOMPARE(begin, kMoment - 8 * 3600);
    QCOMPARE(s_fetches.load(), 1);
}

void TstDevTime::recordTimeRangeText()
{
    CRecordBean local;
    local.chnId = 21;
    local.src = SVC_RECORD_SRC_LOCAL;
    local.begin = kMoment;
    local.end = kMoment + 60;
    QCOMPARE(GetRecordTimeRangeText(local),
             QStringLiteral("2026/12/14  08:00:00~2026/12/14  08:01:00"));

    CRecordBean device = local;
    device.src = SVC_RECORD_SRC_DEVICE;
    device.begin = kMoment + 9 * 3600;
    device.end = device.begin + 60;
    // Shown on the device's own clock.
    QCOMPARE(GetRecordTimeRangeText(device),
             QStringLiteral("2026/12/14  09:00:00~2026/12/14  09:01:00"));
}

// A lock's, tag's or recording's time is in its device's base; its text is
// the device's clock or this computer's, for a device east or west of it.
void TstDevTime::devTimeText_data()
{
    QTest::addColumn<CHN_ID>("channel");
    QTest::addColumn<int>("deviceTime");
    QTest::addColumn<int>("showDeviceTime");
    QTest::addColumn<QString>("text");
    const int east = kMoment + 9 * 3600; // channel 21, UTC+9
    const int west = kMoment - 5 * 3600; // channel 7, UTC-5
    QTest::newRow("east, on its clock")
        << CHN_ID(21) << east << 1 << QStringLiteral("2026-12-14 09:00:00");
    QTest::newRow("east, on this computer's")
        << CHN_ID(21) << east << 0 << QStringLiteral("2026-12-14 08:00:00");
    QTest::newRow("west, on its clock")
        << CHN_ID(7) << west << 1 << QStringLiteral("2026-12-13 19:00:00");
    QTest::newRow("west, on this computer's")
        << CHN_ID(7) << west << 0 << QStringLiteral("2026-12-14 08:00:00");
    // A device without a valid setting is taken for one of this computer's zone.
    QTest::newRow("no setting") << CHN_ID(kFailing) << kMoment + 8 * 3600 << 1
                                << QStringLiteral("2026-12-14 08:00:00");
}

void TstDevTime::devTimeText()
{
    QFETCH(CHN_ID, channel);
    QFETCH(int, deviceTime);
    QFETCH(int, showDeviceTime);
    QFETCH(QString, text);
    setShowDeviceTime(showDeviceTime);
    QVERIFY(GetDevTimeText(-1, deviceTime).isEmpty());
    QVERIFY(GetDevTimeText(channel, 0).isEmpty());
    QCOMPARE(s_fetches.load(), 0);
    QCOMPARE(GetDevTimeText(channel, unsigned(deviceTime)), text);
}

int main(int argc, char** argv)
{
    qputenv("TZ", "CST-8");
    tzset();
    HalvernTest::prepareEnvironment();
    QApplication app(argc, argv);
    TstDevTime tc;
    return QTest::qExec(&tc, argc, argv);
}
#include "tst_dev_time.moc"
