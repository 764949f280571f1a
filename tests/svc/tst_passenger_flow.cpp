// People counting through the facade: the counting cameras' numbers add up
// across units and runs, a search's bad conditions are refused, an offline
// camera's result fails, and a search runs and stops on the library's clock.

#include "fake_clock.h"
#include "library_under_test.h"
#include "service_manager.h"
#include "sim_site.h"
#include "test_env.h"

#include <QDateTime>
#include <QtTest>

#include <memory>

using HalvernTest::lib;

using HalvernTest::firstChannelOf;

namespace {

uint32_t secs(const QDateTime& t)
{
    // The times are built without a zone, so they are local, and the seconds sent depend on the
    // machine's time zone. 32 bits hold such seconds until 2106.
    return uint32_t(t.toSecsSinceEpoch());
}

// Builds the condition each search here starts from, so a test names only channels, unit and span.
// The channels keep the caller's order, which the tests rely on when they match results to cameras
// by position.
CTrafficStatisticsCond condition(std::list<CHN_ID> chns, int unit, const QDateTime& from,
                                 const QDateTime& to)
{
    CTrafficStatisticsCond c;
    c.chnIds = std::move(chns);
    c.nKind = 2;
    c.nUnit = unit;
    c.udwStart = secs(from);
    c.udwEnd = secs(to);
    c.nReportFlag = 1;
    return c;
}

} // namespace

// Qt Test runs initTestCase first, each _data slot before the slot it feeds, and cleanupTestCase
// last. All tests share the one service started at the beginning and the channel ids found there,
// which they only read.
class PassengerFlowTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void bucketsAddUp_data();
    void bucketsAddUp();
    void leftNeverAheadOfEntered();
    void refusedConditions_data();
    void refusedConditions();
    void offlineCameraFails();
    void runsAndStopsOnTheClock();
    void cleanupTestCase();

private:
    // Runs a search to its end on the real clock; the per-channel results.
    std::list<CTrafficStatisticsData> search(CTrafficStatisticsCond cond);

    // -1 stands for a channel not looked up yet; initTestCase accepts only ids above 0.
    CHN_ID m_cam1 = -1, m_cam2 = -1, m_cam3 = -1, m_cam4 = -1;
};

void PassengerFlowTest::initTestCase()
{
    // Cameras 1 to 3 count people, camera 3 is the one the tests expect off line, and camera 4
    // does not count. The site is written before the service starts, and the channels are looked
    // up after the login.
    HalvernTest::writeSite(
        {{"Recorders", 0}, {"Cameras", 4}, {"OfflineCameras", 3}, {"CountingCameras", "1,2,3"}});
    QCOMPARE(lib()->StartupService(), 0);
    QCOMPARE(HalvernTest::loginAdmin(), 0);
    m_cam1 = firstChannelOf("Camera 01");
    m_cam2 = firstChannelOf("Camera 02");
    m_cam3 = firstChannelOf("Camera 03");
    m_cam4 = firstChannelOf("Camera 04");
    // A failure here makes Qt Test skip every test, so none searches with an id of -1.
    QVERIFY(m_cam1 > 0 && m_cam2 > 0 && m_cam3 > 0 && m_cam4 > 0);
}

// A refused start or a refused progress call gives an empty list. Callers therefore check the size
// before they touch an element.
std::list<CTrafficStatisticsData> PassengerFlowTest::search(CTrafficStatisticsCond cond)
{
    long long id = 0;
    if (lib()->AvSearchPassengerFlow(cond, id) != 0)
        return {};
    unsigned progress = 0;
    // The wait ends both on a refusal and at 100, and qWaitFor returns true for either; this flag
    // tells them apart. After a timeout it returns false, and the data is still fetched.
    bool refused = false;
    // A search still under way after the wait gives what it has.
    if (QTest::qWaitFor(
            [&] {
                refused = lib()->AvGetTreafficSearchPro(id, progress) != 0;
                return refused || progress >= 100;
            },
            10000)
        && refused)
        return {};
    std::list<CTrafficStatisticsData> data;
    // The data must be read before the stop, because stopping frees the search and its id is then
    // no longer found.
    lib()->AvGetTrafficData(id, data);
    lib()->AvStopTrafficSearch(id);
    return data;
}

void PassengerFlowTest::bucketsAddUp_data()
{
    QTest::addColumn<int>("fineUnit");
    QTest::addColumn<QDateTime>("from");
    QTest::addColumn<QDateTime>("to");
    QTest::addColumn<int>("coarseUnit");
    // A past span: minutes of an hour, hours of a day, days of a month,
    // months of a year.
    const QDate day(2025, 3, 12);
    // In each row the span is exactly one coarse bucket, with the end not counted: 17:00 to 18:00
    // is one hour, not two. A new row must keep to this, since the test compares sums with the
    // first coarse bucket alone.
    QTest::newRow("minutes of an hour") << int(TRAFFIC_UNIT_MINUTE) << QDateTime(day, QTime(17, 0))
                                        << QDateTime(day, QTime(18, 0)) << int(TRAFFIC_UNIT_HOUR);
    QTest::newRow("hours of a day")
        << int(TRAFFIC_UNIT_HOUR) << QDateTime(day, QTime(0, 0))
        << QDateTime(day.addDays(1), QTime(0, 0)) << int(TRAFFIC_UNIT_DAY);
    QTest::newRow("days of a month")
        << int(TRAFFIC_UNIT_DAY) << QDateTime(QDate(2025, 3, 1), QTime(0, 0))
        << QDateTime(QDate(2025, 4, 1), QTime(0, 0)) << int(TRAFFIC_UNIT_MONTH);
    QTest::newRow("months of a year")
        << int(TRAFFIC_UNIT_MONTH) << QDateTime(QDate(2024, 1, 1), QTime(0, 0))
        << QDateTime(QDate(2025, 1, 1), QTime(0, 0)) << int(TRAFFIC_UNIT_YEAR);
}

void PassengerFlowTest::bucketsAddUp()
{
    QFETCH(int, fineUnit);
    QFETCH(QDateTime, from);
    QFETCH(QDateTime, to);
    QFETCH(int, coarseUnit);
    const auto fine = search(condition({m_cam1, m_cam2}, fineUnit, from, to));
    const auto coarse = search(condition({m_cam1, m_cam2}, coarseUnit, from, to));
    // Both sizes are checked first because the loop steps through the two lists together and would
    // otherwise run past the end of the coarse one.
    QCOMPARE(int(fine.size()), 2);
    QCOMPARE(int(coarse.size()), 2);
    auto c = coarse.begin();
    for (const CTrafficStatisticsData& f : fine) {
        QCOMPARE(f.lChnId, c->lChnId);
        QCOMPARE(f.nResult, 1);
        QCOMPARE(c->udwCount, 1u);
        // Sums are 64 bits wide so that adding 32-bit buckets cannot wrap.
        quint64 in = 0, out = 0;
        for (uint32_t b = 0; b < f.udwCount; ++b) {
            in += f.udwEnter[b];
            out += f.udwLeft[b];
        }
        // Without this, counts that were all zero would add up and pass.
        QVERIFY(in > 0);
        QCOMPARE(in, quint64(c->udwEnter[0]));
        QCOMPARE(out, quint64(c->udwLeft[0]));
        ++c;
    }
    // The same past span gives the same numbers again.
    const auto again = search(condition({m_cam1, m_cam2}, fineUnit, from, to));
    QCOMPARE(int(again.size()), 2);
    // The whole array is compared, so the buckets past udwCount must repeat as well.
    for (auto a = again.begin(), f = fine.begin(); a != again.end(); ++a, ++f)
        QVERIFY(std::equal(a->udwEnter, a->udwEnter + SVC_TRAFFIC_MAX_BUCKETS, f->udwEnter));
    // Two channels count differently.
    QVERIFY(!std::equal(fine.front().udwEnter, fine.front().udwEnter + SVC_TRAFFIC_MAX_BUCKETS,
                        fine.back().udwEnter));
}

void PassengerFlowTest::leftNeverAheadOfEntered()
{
    const QDate day(2025, 7, 4);
    const auto hours = search(condition({m_cam1}, TRAFFIC_UNIT_HOUR, QDateTime(day, QTime(0, 0)),
                                        QDateTime(day.addDays(1), QTime(0, 0))));
    QCOMPARE(int(hours.size()), 1);
    QCOMPARE(hours.front().udwCount, 24u);
    quint64 in = 0, out = 0;
    // The totals run on from hour to hour, so a single hour may see more people leave than enter.
    // With 5 and 2 entering and 0 and 6 leaving, the second hour passes, as 6 is not above 7.
    for (int h = 0; h < 24; ++h) {
        in += hours.front().udwEnter[h];
        out += hours.front().udwLeft[h];
        QVERIFY2(out <= in, qPrintable(QStringLiteral("hour %1").arg(h)));
    }
    // The running check alone would let people leave within the first hour, so that is ruled out
    // here.
    QCOMPARE(hours.front().udwLeft[0], 0u);
}

void PassengerFlowTest::refusedConditions_data()
{
    QTest::addColumn<int>("unit");
    QTest::addColumn<int>("minutes");
    QTest::addColumn<bool>("noChannel");
    // The one accepted row: 60 minute buckets are allowed, and the next row is one too many.
    QTest::newRow("60 minutes") << int(TRAFFIC_UNIT_MINUTE) << 60 << false;
    QTest::newRow("61 minutes") << int(TRAFFIC_UNIT_MINUTE) << 61 << false;
    QTest::newRow("end at the start") << int(TRAFFIC_UNIT_HOUR) << 0 << false;
    QTest::newRow("no unit") << 4 << 60 << false;
    QTest::newRow("no channel") << int(TRAFFIC_UNIT_DAY) << 60 << true;
}

void PassengerFlowTest::refusedConditions()
{
    QFETCH(int, unit);
    QFETCH(int, minutes);
    QFETCH(bool, noChannel);
    const QDateTime from(QDate(2025, 3, 12), QTime(10, 0));
    CTrafficStatisticsCond c = condition(noChannel ? std::list<CHN_ID>()
                                                   : std::list<CHN_ID>{m_cam1},
                                         unit, from, from.addSecs(60 * minutes));
    long long id = 0;
    const int rc = lib()->AvSearchPassengerFlow(c, id);
    // Restates which row is valid, so another accepted row needs a change here too.
    const bool valid = unit == TRAFFIC_UNIT_MINUTE && minutes == 60 && !noChannel;
    QCOMPARE(rc, valid ? 0 : int(SvcErr::INVALID_PARAM));
    // An accepted search is under way, so it is stopped rather than left to the next test.
    if (valid)
        QCOMPARE(lib()->AvStopTrafficSearch(id), 0);
}

void PassengerFlowTest::offlineCameraFails()
{
    const QDate day(2025, 3, 12);
    // The offline camera comes first, to show that its failure neither ends the search nor moves
    // the other results. Two days by the day give the two buckets checked below.
    const auto data = search(condition({m_cam3, m_cam1, m_cam4}, TRAFFIC_UNIT_DAY,
                                       QDateTime(day, QTime(0, 0)),
                                       QDateTime(day.addDays(2), QTime(0, 0))));
    QCOMPARE(int(data.size()), 3);
    auto it = data.begin();
    QCOMPARE(it->lChnId, m_cam3);
    QCOMPARE(it->nResult, int(SvcErr::DEVICE_OFFLINE)); // off line
    QCOMPARE(it->udwEnter[0], 0u);
    ++it;
    QCOMPARE(it->nResult, 1);
    QCOMPARE(it->udwCount, 2u);
    QCOMPARE(it->strChnName, std::string("Camera 01"));
    ++it;
    QVERIFY(it->nResult != 1); // camera 4 does not count people
}

void PassengerFlowTest::runsAndStopsOnTheClock()
{
    HalvernTest::FakeClock clock;
    const QDate day(2025, 3, 12);
    CTrafficStatisticsCond c = condition({m_cam1, m_cam2}, TRAFFIC_UNIT_HOUR,
                                         QDateTime(day, QTime(8, 0)), QDateTime(day, QTime(12, 0)));
    long long id = 0;
    QCOMPARE(lib()->AvSearchPassengerFlow(c, id), 0);
    // Starts at 1 so that the 0 expected next must have been written by the call.
    unsigned progress = 1;
    QCOMPARE(lib()->AvGetTreafficSearchPro(id, progress), 0);
    QCOMPARE(progress, 0u);
    // One camera answered: half done, its result is there.
    QVERIFY(clock.runThreads(5, 1));
    // The comma expression asks for the progress again on each retry and compares the fresh value.
    // One of two channels done makes 50.
    QTRY_COMPARE((lib()->AvGetTreafficSearchPro(id, progress), progress), 50u);
    std::list<CTrafficStatisticsData> data;
    QCOMPARE(lib()->AvGetTrafficData(id, data), 0);
    QCOMPARE(int(data.size()), 1);
    // 08:00 to 12:00 by the hour is four buckets.
    QCOMPARE(data.front().udwCount, 4u);
    // A stop ends it while the clock stands, and frees it.
    QCOMPARE(lib()->AvStopTrafficSearch(id), 0);
    QCOMPARE(lib()->AvGetTreafficSearchPro(id, progress), int(SvcErr::NOT_FOUND));
    QCOMPARE(lib()->AvGetTrafficData(id, data), int(SvcErr::NOT_FOUND));
}

void PassengerFlowTest::cleanupTestCase()
{
    CServiceManager::DelInstance();
}

HALVERN_TEST_MAIN(PassengerFlowTest)
#include "tst_passenger_flow.moc"
