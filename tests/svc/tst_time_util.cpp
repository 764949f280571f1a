/*
 * Checks the conversions between UTC seconds and a device's own time base, which is UTC seconds
 * shifted by the device's offset. One fixed moment, kMoment, runs through the tests, so each
 * expected value is that moment plus or minus whole hours. main sets the process zone before any
 * test runs, because the local-time expectations depend on it.
 */
#include "test_env.h"

#include "common_util.h"
#include "svc_beans_device.h"
#include "svc_beans_media.h"

#include <QtTest>

#include <ctime>

// Lets QTest carry the struct in a data column and QFETCH read it back.
Q_DECLARE_METATYPE(CDevTimeCfg)

// Device-time conversions, run in a fixed zone of UTC+8 without daylight saving.
class TstTimeUtil : public QObject
{
    Q_OBJECT

private slots:
    void switchBothWays_data();
    void switchBothWays();
    void dayBounds();
    void texts();
};

namespace {

CDevTimeCfg zone(int hoursFromUtc, int dstMinutes = 0)
{
    CDevTimeCfg cfg;
    // Index 12 is UTC: zone(9) gives 21 and zone(-5) gives 7.
    cfg.zoneIndex = hoursFromUtc + 12;
    cfg.dst = dstMinutes != 0;
    cfg.dstOffsetMin = dstMinutes;
    return cfg;
}

// 2026-12-14 00:00:00 UTC
const int kMoment = 1797206400;

} // namespace

void TstTimeUtil::switchBothWays_data()
{
    QTest::addColumn<CDevTimeCfg>("cfg");
    QTest::addColumn<int>("deviceOffset");
    QTest::addColumn<QString>("clockText"); // of kMoment on the device's clock
    QTest::newRow("UTC+9, east of this computer")
        << zone(9) << 9 * 3600 << QStringLiteral("2026-12-14 09:00:00");
    // The offsets add up: -5 h + 60 min = -4 h, which also moves the date back a day.
    QTest::newRow("UTC-5 with DST, west of it")
        << zone(-5, 60) << -4 * 3600 << QStringLiteral("2026-12-13 20:00:00");
    QTest::newRow("UTC") << zone(0) << 0 << QStringLiteral("2026-12-14 00:00:00");
    QTest::newRow("invalid: this computer's zone")
        << CDevTimeCfg() << 8 * 3600 << QStringLiteral("2026-12-14 08:00:00");
}

void TstTimeUtil::switchBothWays()
{
    QFETCH(CDevTimeCfg, cfg);
    QFETCH(int, deviceOffset);
    int t = kMoment;
    CCommonUtil::SwitchTimeToDev(cfg, t);
    QCOMPARE(t, kMoment + deviceOffset);
    CCommonUtil::SwitchTimeToLocal(cfg, t);
    QCOMPARE(t, kMoment);
    // The device's wall clock of a time in its base is that time read as UTC.
    QFETCH(QString, clockText);
    const QDateTime clock = CCommonUtil::GetDevDateTime(cfg, kMoment + deviceOffset);
    QCOMPARE(clock.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")), clockText);
    // The returned value still names the true instant; only its displayed clock is shifted.
    QCOMPARE(clock.toSecsSinceEpoch(), qint64(kMoment));
    QCOMPARE(QString::fromStdString(CCommonUtil::GetDevTimeString(cfg, kMoment + deviceOffset)),
             clockText);
}

void TstTimeUtil::dayBounds()
{
    int begin = 0;
    int end = 0;
    const QDate day(2026, 12, 14);
    // Device bounds are in the device's base, where midnight is the date read as UTC, so the 9
    // hours don't appear.
    CCommonUtil::GetDayBeginEndTime(zone(9), day, begin, end, SVC_RECORD_SRC_DEVICE);
    QCOMPARE(begin, kMoment);
    // The end is the day's last second, inclusive.
    QCOMPARE(end, kMoment + 86399);
    CCommonUtil::GetDayBeginEndTime(zone(9), day, begin, end, SVC_RECORD_SRC_LOCAL);
    // Local midnight at UTC+8 falls 8 hours before UTC midnight.
    QCOMPARE(begin, kMoment - 8 * 3600);
    QCOMPARE(end, kMoment - 8 * 3600 + 86399);
}

void TstTimeUtil::texts()
{
    QCOMPARE(CCommonUtil::GetLocalTimeString(kMoment), QStringLiteral("2026-12-14 08:00:00"));
    QCOMPARE(CCommonUtil::AscLocalTime2SysTime("2026-12-14 08:00:00"),
             std::string("2026-12-14 00:00:00"));
    // Text without seconds, or not a time at all, gives an empty string.
    QCOMPARE(CCommonUtil::AscLocalTime2SysTime("2026-12-14 08:00"), std::string());
    QCOMPARE(CCommonUtil::AscLocalTime2SysTime("' OR 1=1 --"), std::string());
}

int main(int argc, char** argv)
{
    // POSIX writes the sign reversed: CST-8 is 8 hours ahead of UTC.
    qputenv("TZ", "CST-8");
    tzset();
    HalvernTest::prepareEnvironment();
    QCoreApplication app(argc, argv);
    TstTimeUtil tc;
    return QTest::qExec(&tc, argc, argv);
}
#include "tst_time_util.moc"
