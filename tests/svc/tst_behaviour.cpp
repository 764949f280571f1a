// Behaviour searches and structured records through the library: a search
// finds the checked channels' alarms of its type in its range, pages them
// oldest first with the recorded picture of each alarm's second, refuses bad
// conditions and survives a stop during a read; the structured searches
// select by every condition code, insist on a bounded week and page newest
// first with pictures drawn to match; the simulator marks and feeds its cameras.

#include "../../svc/src/sim/recordings.h"
#include "../../svc/src/store/keyset_page.h"
#include "library_under_test.h"
#include "picture_strip.h"
#include "service_manager.h"
#include "sim_site.h"
#include "store_sql.h"
#include "svc_behaviour.h"
#include "test_env.h"

#include <QDateTime>
#include <QImage>
#include <QtTest>

#include <algorithm>
#include <atomic>
#include <thread>

using HalvernTest::lib;

using HalvernTest::firstChannelOf;

// QTest keeps column values in QVariant, so a type used in addColumn and QFETCH has to be a
// declared metatype. The two tables of structured conditions pass whole CAlarmQueryCond values;
// without this line they do not compile.
Q_DECLARE_METATYPE(CAlarmQueryCond)

namespace {

// One SvcBehaviour serves every test. It is a function-local static, built at the first call, and
// initTestCase makes no such call, so the object comes into being after the service has started
// and the admin has logged in.
SvcBehaviour& beh()
{
    static SvcBehaviour b;
    return b;
}

// The days of the stored fixtures, local time: day 10 is three days ago and
// day 11 two, before the day of history the simulator holds and within the
// time alarms are kept.
long long at(int day, int h, int m, int s)
{
    // Day 13 of this calendar is today, so at(10, ...) lies three days back and at(9, ...), used
    // by the paging test, four. Times are built as local time and returned as seconds since the
    // epoch.
    return QDateTime(QDate::currentDate().addDays(day - 13), QTime(h, m, s)).toSecsSinceEpoch();
}

// Fills a behaviour search condition. chnCount is taken from the list so that the two agree, and
// the times are cut to 32 unsigned bits, the width of the condition's fields. Nothing is checked
// here, so the refusal tests can pass an empty list or a reversed range.
CBehaviorStartCond behCond(QList<CHN_ID> chns, long long from, long long to)
{
    CBehaviorStartCond c;
    c.chnCount = chns.size();
    c.chnIds = chns;
    c.begin = uint32_t(from);
    c.end = uint32_t(to);
    return c;
}

// Runs a search to 100 on the real clock; its handle, or NO_HANDLE.
unsigned int runSearch(tagAlarmType type, const CBehaviorStartCond& cond)
{
    // Stays at the "no handle" value when the start is refused. Callers compare the result with
    // SVC_BEHAVIOR_NO_HANDLE and need not tell a refused start from a search that did not end
    // within ten seconds.
    unsigned int handle = SVC_BEHAVIOR_NO_HANDLE;
    if (beh().BehaviorSearchStart(type, cond, handle) != 0)
        return SVC_BEHAVIOR_NO_HANDLE;
    unsigned int progress = 0;
    bool refused = false;
    const bool ended = QTest::qWaitFor(
        [&] {
            // The answer is kept outside the lambda for two reasons: a refused progress query ends
            // the wait at once instead of using up the ten seconds, and the return below can tell
            // that end from a finished search.
            refused = beh().BehaviorGetSearchPro(type, handle, progress) != 0;
            return refused || progress >= 100;
        },
        10000);
    // The wait also ends on a progress above 100, but only exactly 100 counts as finished.
    return ended && !refused && progress == 100 ? handle : SVC_BEHAVIOR_NO_HANDLE;
}

// One condition: the code picks the attribute, the operation how it is compared, and the value is
// text even for numbers. As the tables below use them, operation 0 is equality, 5 is "contains" in
// any case, and 3 and 4 are the lower and upper bound on the time, which is code 5.
CAlarmQueryCondItem item(int code, int op, const std::string& value)
{
    CAlarmQueryCondItem i;
    i.condCode = code;
    i.opCode = op;
    i.value = value;
    return i;
}

// Adds both time bounds to the given items, since a structured search without them is refused.
// Both ends count: from 9:00:00 to 9:04:00 finds the five faces at minutes 0 to 4. The tests for
// missing bounds therefore build their conditions by hand.
CAlarmQueryCond structCond(std::list<CAlarmQueryCondItem> items, long long from, long long to,
                           int pageSize = 20, int start = 0)
{
    CAlarmQueryCond c;
    c.pageSize = pageSize;
    c.startIndex = start;
    c.items = std::move(items);
    c.items.push_back(item(5, 3, std::to_string(from)));
    c.items.push_back(item(5, 4, std::to_string(to)));
    c.items.push_back(item(5, 7, ""));
    return c;
}

// Bytes that do not decode give a null image. Its size is 0x0, so the size comparisons of the
// callers fail on it without a separate check.
QImage jpegImage(const QByteArray& bytes)
{
    return QImage::fromData(bytes, "JPG");
}

} // namespace

// QTest runs the slots in the order they are declared, with initTestCase first and cleanupTestCase
// last, and calls a test once per row of its _data slot. All tests share one running service and
// one store, so rows a test adds stay for those after it; they have to lie outside the other
// tests' time ranges.
class BehaviourTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void camerasCarryTheirFlags();
    void searchPagesAlarmsWithTheirPictures();
    void refusedSearches_data();
    void refusedSearches();
    void stopDuringReadsIsSafe();
    void pagesByKeyEqualTheSearch_data();
    void pagesByKeyEqualTheSearch();
    void pagesByKeyOfNothingAndRefused();
    void historyAndLiveAlarmsAreSearchable();
    void alarmRecordPictureMatchesTheSearch();
    void structuredConditions_data();
    void structuredConditions();
    void refusedStructuredConditions_data();
    void refusedStructuredConditions();
    void structuredPagesNewestFirstWithPictures();
    void simulatedVehicleFoundByPlateAndMake();
    void liveDetectionsAreStored();
    void cleanupTestCase();

private:
    // Channel ids of the simulated site, looked up by name in initTestCase, which demands that
    // each is above 0. The value -1 means not looked up yet.
    CHN_ID m_cam1 = -1, m_cam2 = -1, m_cam3 = -1, m_nvr1 = -1;
};

// The site and video settings are written before StartupService so that the service starts with
// them. Channel ids can be looked up only after the login, and the fixtures need those ids, so the
// SQL comes last.
void BehaviourTest::initTestCase()
{
    // Later tests count on these numbers. Six alarms an hour over one day of history is about 144
    // per marked camera and kind; 600 detections a minute is ten a second, so the live test sees
    // its five new ones soon. Cameras 1 and 2 carry intrusion, camera 1 also cross-line, camera 2
    // structured data, and camera 3 nothing.
    HalvernTest::writeSite({{"Recorders", 1},
                            {"RecorderChannels", 2},
                            {"IntrusionRecorderChannels", "1"},
                            {"CrossLineRecorderChannels", ""},
                            {"StructuredRecorderChannels", ""},
                            {"Cameras", 4},
                            {"OfflineCameras", ""},
                            {"IntrusionCameras", "1,2"},
                            {"CrossLineCameras", "1"},
                            {"StructuredCameras", "2"},
                            {"BehaviourAlarmsPerHour", 6},
                            {"DetectionsPerMinute", 600},
                            {"BehaviourHistoryDays", 1}});
    // The recorded pictures are 320x180, the size the search test expects of every decoded alarm
    // picture.
    HalvernTest::writeVideo({{"RecordStream", "320x180@10,64"}});
    QCOMPARE(lib()->StartupService(), 0);
    QCOMPARE(HalvernTest::loginAdmin(), 0);
    m_cam1 = firstChannelOf("Camera 01");
    m_cam2 = firstChannelOf("Camera 02");
    m_cam3 = firstChannelOf("Camera 03");
    m_nvr1 = firstChannelOf("NVR 01");
    QVERIFY(m_cam1 > 0 && m_cam2 > 0 && m_cam3 > 0 && m_nvr1 > 0);

    // The fixture week: 25 intrusions of cameras 1 and 2 inside 10 March
    // 12:00 to 13:00, with alarms around them that a search must leave out
    // (other type, other camera, outside the range).
    QString sql = QStringLiteral("BEGIN;");
    // Appends one alarm to the SQL text. The time is used twice, as alarm time and as device time,
    // and the device id is the low 32 bits of the channel id.
    auto alarm = [&](int type, CHN_ID chn, long long t) {
        sql += QStringLiteral("INSERT INTO alarms(type, source_id, device_id, alarm_time, "
                              "device_time, has_picture) VALUES(%1, %2, %3, %4, %4, 1);")
                   .arg(type)
                   .arg(chn)
                   .arg(chn & 0xffffffffLL)
                   .arg(t);
    };
    // Alarms two minutes apart from 12:00:07 to 12:48:07. Even steps go to camera 1 and odd ones
    // to camera 2, which gives 13 and 12; the page test relies on this alternation.
    for (int i = 0; i < 25; ++i)
        alarm(904, i % 2 ? m_cam2 : m_cam1, at(10, 12, 0, 7) + 120 * i);
    // Each of these four misses the search of cameras 1 and 2 for one reason only. The last two
    // lie a single second before and after the hour, so a bound that is off by one changes the
    // total of 25.
    alarm(905, m_cam1, at(10, 12, 30, 0));
    alarm(904, m_cam3, at(10, 12, 30, 0));
    alarm(904, m_cam1, at(10, 11, 59, 59));
    alarm(904, m_cam1, at(10, 13, 0, 1));

    // Structured records of the same week: 25 faces of camera 2 a minute
    // apart (gender 1 for the even ones), persons and non-motor vehicles,
    // and vehicles with known plates and makes.
    auto row = [&](const QString& columns, const QString& values) {
        // The values text has to begin with kind, time, channel and source, followed by the values
        // of the named columns in their order. The two-argument arg() fills both places in one
        // pass, so a percent sign inside the values is not taken for a placeholder.
        sql += QStringLiteral("INSERT INTO struct_records(kind, time, chn_id, source, %1) "
                              "VALUES(%2);")
                   .arg(columns, values);
    };
    // Kind 1, the faces. Even steps have gender 1, which makes 13 of 25. Glasses run 0 to 3 in
    // turn, so the value 2 falls on steps 2, 6, 10, 14, 18 and 22, six faces. The condition table
    // expects these two counts.
    for (int i = 0; i < 25; ++i)
        row(QStringLiteral("gender, age_group, glasses, upper_color, bag"),
            QStringLiteral("1, %1, %2, 'Camera 02', %3, 3, %4, 4, 0")
                .arg(at(11, 9, 0, 0) + 60 * i)
                .arg(m_cam2)
                .arg(i % 2 ? 2 : 1)
                .arg(i % 4));
    // Kind 0, a person. Its source text differs from the other records', so a search for "gate"
    // finds this record alone although the channel is camera 2 as well.
    row(QStringLiteral("gender, sleeve, upper_color, shoes, speed, direction"),
        QStringLiteral("0, %1, %2, 'Gate Camera', 2, 2, 4, 1, 2, 6")
            .arg(at(11, 10, 0, 0))
            .arg(m_cam2));
    // Kind 2, a non-motor vehicle, five minutes after the person. The same search call returns
    // both kinds, and the later time puts this one first in the answer.
    row(QStringLiteral("gender, speed, direction, nonmotor_kind, hair"),
        QStringLiteral("2, %1, %2, 'Camera 02', 1, 3, 7, 5, 1").arg(at(11, 10, 5, 0)).arg(m_cam2));
    // Kind 3, the vehicles. The two records differ in each listed column, so any single condition
    // on type, colour, plate, make or speed picks one of them.
    row(QStringLiteral("vehicle_type, vehicle_color, plate_type, plate_color, plate, logo, speed"),
        QStringLiteral("3, %1, %2, 'Camera 02', 28, 3, 21, 4, 'B7K2Q9', '12', 3")
            .arg(at(11, 11, 0, 0))
            .arg(m_cam2));
    row(QStringLiteral("vehicle_type, vehicle_color, plate_type, plate_color, plate, logo, speed"),
        QStringLiteral("3, %1, %2, 'Camera 02', 9, 0, 1, 5, 'C1D2E3', '7', 2")
            .arg(at(11, 11, 5, 0))
            .arg(m_cam2));
    // BEGIN and COMMIT make the fixtures one transaction, so they appear in the store together
    // while the simulator is already running.
    sql += QStringLiteral("COMMIT;");
    QVERIFY(HalvernTest::runOnStore(sql.toUtf8().constData()));
}

void BehaviourTest::camerasCarryTheirFlags()
{
    struct Expect
    {
        CHN_ID chn;
        int intrusion, crossLine, structured;
    };
    // The expected values mirror the site settings of initTestCase. The recorder's first channel
    // has intrusion only, and camera 3 shows that an unmarked camera reports no flag at all.
    for (const Expect& e : {Expect{m_cam1, 1, 1, 0}, Expect{m_cam2, 1, 0, 1},
                            Expect{m_cam3, 0, 0, 0}, Expect{m_nvr1, 1, 0, 0}}) {
        CBehaviorChannelInfo c;
        QCOMPARE(beh().GetBehaviorChannelInfo(e.chn, c), 0);
        // Intrusion and cross-line are compared as set or not set, so any non-zero value passes.
        // The structured flag below has to be exactly 1 or 0.
        QCOMPARE(c.intrusion != 0, e.intrusion != 0);
        QCOMPARE(c.crossLine != 0, e.crossLine != 0);
        QCOMPARE(c.structData, e.structured);
    }
    CBehaviorChannelInfo none;
    // An id that belongs to no channel is an error, not a channel without flags.
    QCOMPARE(beh().GetBehaviorChannelInfo(0x7fff00000099LL, none), int(SvcErr::NOT_FOUND));
}

void BehaviourTest::searchPagesAlarmsWithTheirPictures()
{
    // Two searches stay open side by side, this one with camera 3 and the next without it. Their
    // totals, 26 and 25, show that each handle keeps its own conditions.
    const unsigned int handle = runSearch(
        ALARM_TYPE_INTRUSION,
        behCond({m_cam1, m_cam2, m_cam3}, at(10, 12, 0, 0), at(10, 13, 0, 0)));
    QVERIFY(handle != SVC_BEHAVIOR_NO_HANDLE);
    // Camera 3's alarm lies in the range too: only the checked channels count.
    const unsigned int only12 = runSearch(
        ALARM_TYPE_INTRUSION, behCond({m_cam1, m_cam2}, at(10, 12, 0, 0), at(10, 13, 0, 0)));
    QVERIFY(only12 != SVC_BEHAVIOR_NO_HANDLE);

    CBehaviorSearchInfo info;
    info.handle = only12;
    info.count = 12;
    QList<long long> times;
    QMap<CHN_ID, long long> shifts;
    // The 25 alarms in pages of 12 give 12, 12 and 1 records, and each page reports the full total
    // of 25.
    for (int start : {0, 12, 24}) {
        info.start = start;
        CBehaviorSearchResult result;
        QCOMPARE(beh().BehaviorGetSearchData(ALARM_TYPE_INTRUSION, info, result), 0);
        QCOMPARE(result.total, 25);
        QCOMPARE(int(result.records.size()), start == 24 ? 1 : 12);
        for (const CBehaviorPicInfo& r : result.records) {
            times << r.alarmTime;
            // The time was appended just before, so the size is odd for the first, third and fifth
            // alarm. Those are the even steps of the fixture loop, which belong to camera 1.
            QCOMPARE(r.chnId, times.size() % 2 ? m_cam1 : m_cam2);
            QVERIFY(!r.picture.path.isEmpty());
            // The picture is the channel's picture of the alarm's second, and
            // it shows that second, whatever the camera's clock says.
            const QImage img = jpegImage(r.picture.bytes);
            QCOMPARE(img.size(), QSize(320, 180));
            const HalvernTest::PictureStrip strip = HalvernTest::readPictureStrip(img);
            QVERIFY(strip.valid);
            // The strip drawn into the picture names its channel and second, so a picture of
            // another camera or moment fails here even if it decodes well.
            QCOMPARE(strip.chnId, r.chnId);
            QCOMPARE(strip.second, qint64(r.alarmTime));
            // Remembers how far each camera's clock is off. The check after the loop needs at
            // least one shift other than zero; with all clocks right, the comparison of seconds
            // above would prove nothing about shifted cameras.
            shifts[r.chnId] = svc::deviceClockShift(r.chnId);
        }
    }
    QCOMPARE(times.first(), at(10, 12, 0, 7));
    QVERIFY(std::is_sorted(times.begin(), times.end()));
    // A camera whose clock runs off the server's was among them.
    QVERIFY(std::any_of(shifts.cbegin(), shifts.cend(), [](long long s) { return s != 0; }));

    // With camera 3 checked as well its alarm in the range is found.
    info.handle = handle;
    info.start = 0;
    CBehaviorSearchResult all;
    QCOMPARE(beh().BehaviorGetSearchData(ALARM_TYPE_INTRUSION, info, all), 0);
    QCOMPARE(all.total, 26);

    // A read past the end answers the total and no records.
    info.handle = only12;
    // Any start from 25 on is past the end; 36 is where a fourth page of 12 would begin.
    info.start = 36;
    CBehaviorSearchResult past;
    QCOMPARE(beh().BehaviorGetSearchData(ALARM_TYPE_INTRUSION, info, past), 0);
    QCOMPARE(past.total, 25);
    QVERIFY(past.records.empty());

    // The cross-line search of camera 1 finds its one alarm only.
    const unsigned int cross = runSearch(ALARM_TYPE_CROSS_LINE,
                                         behCond({m_cam1}, at(10, 12, 0, 0), at(10, 13, 0, 0)));
    info.handle = cross;
    info.start = 0;
    CBehaviorSearchResult crossed;
    QCOMPARE(beh().BehaviorGetSearchData(ALARM_TYPE_CROSS_LINE, info, crossed), 0);
    QCOMPARE(crossed.total, 1);
    // The cross-line alarm at 12:30:00 has the same second as camera 3's intrusion, so only type
    // and channel tell them apart.
    QCOMPARE(qint64(crossed.records.front().alarmTime), at(10, 12, 30, 0));

    // Stopped searches are gone; the type must be the search's own.
    unsigned int progress = 0;
    // Asked while the intrusion search is still open. Only then does "not found" show that the
    // type has to match; after the stop the handle would be unknown under either type.
    QCOMPARE(beh().BehaviorGetSearchPro(ALARM_TYPE_CROSS_LINE, only12, progress),
             int(SvcErr::NOT_FOUND));
    for (unsigned int h : {handle, only12})
        QCOMPARE(beh().BehaviorSearchStop(ALARM_TYPE_INTRUSION, h), 0);
    QCOMPARE(beh().BehaviorSearchStop(ALARM_TYPE_CROSS_LINE, cross), 0);
    QCOMPARE(beh().BehaviorGetSearchPro(ALARM_TYPE_INTRUSION, only12, progress),
             int(SvcErr::NOT_FOUND));
    QCOMPARE(beh().BehaviorGetSearchData(ALARM_TYPE_INTRUSION, info, past), int(SvcErr::NOT_FOUND));
}

void BehaviourTest::refusedSearches_data()
{
    // Each row spoils one thing. The begin is the end plus beginOffset, so 10 puts it ten seconds
    // after the end, while 0 makes both equal. Equal bounds are a valid range of one second, as
    // the alarm record test uses, so the other rows are refused for their channel or type alone.
    QTest::addColumn<int>("type");
    QTest::addColumn<QList<CHN_ID>>("channels");
    QTest::addColumn<int>("beginOffset");
    QTest::addColumn<int>("expected");
    QTest::newRow("no channel") << 904 << QList<CHN_ID>() << 0 << int(SvcErr::INVALID_PARAM);
    QTest::newRow("end before begin")
        << 904 << QList<CHN_ID>{1} << 10 << int(SvcErr::INVALID_PARAM);
    QTest::newRow("another alarm type")
        << 501 << QList<CHN_ID>{1} << 0 << int(SvcErr::INVALID_PARAM);
    QTest::newRow("unknown channel")
        << 905 << QList<CHN_ID>{0x7fff00000099LL} << 0 << int(SvcErr::NOT_FOUND);
}

void BehaviourTest::refusedSearches()
{
    QFETCH(int, type);
    QFETCH(QList<CHN_ID>, channels);
    QFETCH(int, beginOffset);
    QFETCH(int, expected);
    // Row channels of 1 stand for camera 1.
    for (CHN_ID& c : channels)
        if (c == 1)
            c = m_cam1;
    const long long end = at(10, 13, 0, 0);
    // A value no start has given out, to show that a refused start leaves the caller's handle as
    // it was.
    unsigned int handle = 77;
    QCOMPARE(beh().BehaviorSearchStart(tagAlarmType(type),
                                       behCond(channels, end + beginOffset, end), handle),
             expected);
    QCOMPARE(handle, 77u);

    // Pages of no size or before the start are refused too.
    const unsigned int open = runSearch(ALARM_TYPE_INTRUSION,
                                        behCond({m_cam1}, at(10, 12, 0, 0), end));
    CBehaviorSearchInfo info;
    info.handle = open;
    CBehaviorSearchResult r;
    // Each pair has one bad half: no records from a good start, or a good size from -1. The search
    // itself is open and valid, so the refusal can come only from the page.
    for (auto [count, start] : {std::pair<int, int>{0, 0}, {12, -1}}) {
        info.count = count;
        info.start = start;
        QCOMPARE(beh().BehaviorGetSearchData(ALARM_TYPE_INTRUSION, info, r),
                 int(SvcErr::INVALID_PARAM));
    }
    QCOMPARE(beh().BehaviorSearchStop(ALARM_TYPE_INTRUSION, open), 0);
}

// Pages read on other threads while the search is stopped: each read ends
// with its page or with "no such search", and the stop waits for nothing.
void BehaviourTest::stopDuringReadsIsSafe()
{
    // Several rounds, because the stop meets the reads at a different point each time.
    for (int round = 0; round < 5; ++round) {
        const unsigned int handle = runSearch(
            ALARM_TYPE_INTRUSION, behCond({m_cam1, m_cam2}, at(10, 12, 0, 0), at(10, 13, 0, 0)));
        QVERIFY(handle != SVC_BEHAVIOR_NO_HANDLE);
        // The readers only count. A failed QCOMPARE merely returns from the function it stands in,
        // so the verdict is left to the main thread, which looks at the counter after the join.
        std::atomic<int> bad{0};
        std::atomic<int> read{0};
        std::vector<std::thread> readers;
        for (int t = 0; t < 3; ++t) {
            // t is captured by copy because the loop changes it while the threads start. The other
            // captures are references, which is why the threads have to be joined before the round
            // ends.
            readers.emplace_back([&, t] {
                CBehaviorSearchInfo info;
                info.handle = handle;
                info.count = 12;
                // Starts 0, 12 and 24 lie within the 25 alarms, so the readers fetch all three
                // pages, the last holding a single record.
                info.start = 12 * t;
                for (;;) {
                    CBehaviorSearchResult r;
                    const int rc = beh().BehaviorGetSearchData(ALARM_TYPE_INTRUSION, info, r);
                    // The only way out of the loop. A reader keeps asking for its page until the
                    // stop has removed the search.
                    if (rc == int(SvcErr::NOT_FOUND))
                        return;
                    if (rc != 0 || r.total != 25)
                        ++bad;
                    ++read;
                }
            });
        }
        // The stop comes while the readers are at work.
        while (read.load() < 3)
            std::this_thread::yield();
        // By now at least three reads are done, counted over all readers and perhaps all by one of
        // them. The joins below return because every later read is told that the search is gone.
        QCOMPARE(beh().BehaviorSearchStop(ALARM_TYPE_INTRUSION, handle), 0);
        for (std::thread& t : readers)
            t.join();
        QCOMPARE(bad.load(), 0);
    }
}

void BehaviourTest::pagesByKeyEqualTheSearch_data()
{
    // The test expects 36 rows. Pages of 4 and 12 divide them evenly, so the walk ends with a full
    // page and then an empty one; pages of 7 leave a single row over. With 4, the first edge falls
    // among seven alarms of one second, where the time alone could not say which rows come next.
    QTest::addColumn<int>("pageSize");
    QTest::addColumn<int>("budgetMs");
    // Page edges inside the seconds that several alarms share; read through
    // the type's time index and through the cameras' own index.
    QTest::newRow("4, time index") << 4 << 25;
    QTest::newRow("4, cameras' index") << 4 << 0;
    QTest::newRow("12, time index") << 12 << 25;
    QTest::newRow("7, cameras' index") << 7 << 0;
}

// Pages by key, forwards from the oldest, backwards from the newest and by
// jumps, give the rows of the search by handle in its order.
void BehaviourTest::pagesByKeyEqualTheSearch()
{
    QFETCH(int, pageSize);
    QFETCH(int, budgetMs);
    // The function runs once per data row but the store keeps its alarms, so a second insert would
    // raise the expected 36 rows to 46.
    static bool seeded = false;
    if (!seeded) {
        // Seven alarms of one second and three of the next, both cameras.
        QString sql = QStringLiteral("BEGIN;");
        // Steps 0, 3, 6 and 9 go to camera 1 and the other six to camera 2. Steps 0 to 6 fall on
        // 12:00:00 and 7 to 9 on 12:00:01 of day 9, so shared seconds mix both cameras.
        for (int i = 0; i < 10; ++i)
            sql += QStringLiteral("INSERT INTO alarms(type, source_id, device_id, alarm_time, "
                                  "device_time, has_picture) VALUES(904, %1, %2, %3, %3, 1);")
                       .arg(i % 3 ? m_cam2 : m_cam1)
                       .arg((i % 3 ? m_cam2 : m_cam1) & 0xffffffffLL)
                       .arg(at(9, 12, 0, i < 7 ? 0 : 1));
        sql += QStringLiteral("COMMIT;");
        QVERIFY(HalvernTest::runOnStore(sql.toUtf8().constData()));
        seeded = true;
    }
    // The budget decides which index the page read goes through: the row names pair 25 with the
    // type's time index and 0 with the cameras' own. Both ways have to give the same rows.
    svc::setKeysetDenseBudgetForTests(budgetMs);
    const CBehaviorStartCond cond = behCond({m_cam1, m_cam2}, at(9, 11, 0, 0), at(10, 13, 0, 0));
    const unsigned int handle = runSearch(ALARM_TYPE_INTRUSION, cond);
    QVERIFY(handle != SVC_BEHAVIOR_NO_HANDLE);
    CBehaviorSearchInfo info;
    info.handle = handle;
    // More than the 36 rows, so a single read by handle gives the whole list as the reference for
    // the pages by key.
    info.count = 1000;
    CBehaviorSearchResult byHandle;
    QCOMPARE(beh().BehaviorGetSearchData(ALARM_TYPE_INTRUSION, info, byHandle), 0);
    QCOMPARE(beh().BehaviorSearchStop(ALARM_TYPE_INTRUSION, handle), 0);
    QStringList expected;
    // Rows are compared as text of channel, time and picture path, so results of different calls
    // can be joined, cut and compared as plain string lists.
    auto rowText = [](const CBehaviorPicInfo& r) {
        return QStringLiteral("%1 %2 %3").arg(r.chnId).arg(r.alarmTime).arg(r.picture.path);
    };
    for (const CBehaviorPicInfo& r : byHandle.records)
        expected << rowText(r);
    QCOMPARE(expected.size(), 36); // 10 + the day's 25 + camera 1's at 11:59:59

    unsigned int total = 0;
    // The count without a handle has to agree with the rows the search found under the same
    // condition.
    QCOMPARE(beh().BehaviorCountRecords(ALARM_TYPE_INTRUSION, cond, total), 0);
    QCOMPARE(int(total), expected.size());

    // Reads one page and leaves its rows as text and its first and last keys with the caller. A
    // failed check returns from this lambda only, not from the test, so the rows are filled in
    // before the checks; an empty answer clears them and so ends the caller's loop.
    auto read = [&](int move, const CRecordPageKey& key, long long skip, QStringList& rows,
                    CRecordPageSpan& span) {
        CRecordPageQuery q;
        q.move = move;
        q.key = key;
        q.skip = skip;
        q.count = pageSize;
        std::list<CBehaviorPicInfo> got;
        const int rc = beh().BehaviorGetRecordPage(ALARM_TYPE_INTRUSION, cond, q, got, span);
        rows.clear();
        for (const CBehaviorPicInfo& r : got)
            rows << rowText(r);
        // The first row's picture is decoded to show that a page by key delivers the pictures too,
        // not only their paths.
        if (!got.empty()) {
            QVERIFY(!jpegImage(got.front().picture.bytes).isNull());
        }
        QCOMPARE(rc, 0);
    };
    // Forwards from the oldest.
    QStringList forwards;
    QStringList page;
    CRecordPageSpan span;
    // The move names follow the place in the list, not the time. Alarms are listed oldest first,
    // so FIRST reads the oldest ones and OLDER goes on behind span.last to later alarms; OLDEST
    // reads the end of the list, the newest alarms, and NEWER goes back before span.first.
    read(RECORD_PAGE_FIRST, CRecordPageKey(), 0, page, span);
    // Kept because every read overwrites span, and the jump at the end starts from the first
    // page's last key.
    const CRecordPageSpan firstSpan = span;
    while (!page.isEmpty()) {
        forwards += page;
        read(RECORD_PAGE_OLDER, span.last, 0, page, span);
    }
    QCOMPARE(forwards, expected);
    // Backwards from the newest: the last page first.
    QStringList backwards;
    read(RECORD_PAGE_OLDEST, CRecordPageKey(), 0, page, span);
    // The last page is counted back from the end and is full, not the remainder of a forward walk.
    // With pages of 7 it holds rows 30 to 36, and the walk back ends with a page of one row at the
    // front.
    QCOMPARE(page, expected.mid(expected.size() - pageSize));
    while (!page.isEmpty()) {
        // Rows within a page are oldest first in this direction too, so each page goes in front of
        // what is already there.
        backwards = page + backwards;
        read(RECORD_PAGE_NEWER, span.first, 0, page, span);
    }
    QCOMPARE(backwards, expected);
    // A jump over a page from the first, and the third page counted from the start.
    read(RECORD_PAGE_OLDER, firstSpan.last, pageSize, page, span);
    QCOMPARE(page, expected.mid(2 * pageSize, pageSize));
    read(RECORD_PAGE_FIRST, CRecordPageKey(), 2 * pageSize, page, span);
    QCOMPARE(page, expected.mid(2 * pageSize, pageSize));
    // Puts back 25, the value the time index rows use, so the tests that follow do not run on the
    // budget of the last row.
    svc::setKeysetDenseBudgetForTests(25);
}

void BehaviourTest::pagesByKeyOfNothingAndRefused()
{
    // A range without alarms: no count, an empty page with empty keys.
    const CBehaviorStartCond empty = behCond({m_cam3}, at(10, 14, 0, 0), at(10, 15, 0, 0));
    // Starts at 99 so that the zero below is known to be written by the call.
    unsigned int total = 99;
    QCOMPARE(beh().BehaviorCountRecords(ALARM_TYPE_CROSS_LINE, empty, total), 0);
    QCOMPARE(total, 0u);
    std::list<CBehaviorPicInfo> rows;
    CRecordPageSpan span;
    QCOMPARE(
        beh().BehaviorGetRecordPage(ALARM_TYPE_CROSS_LINE, empty, CRecordPageQuery(), rows, span),
        0);
    QVERIFY(rows.empty());
    QVERIFY(span.first == CRecordPageKey() && span.last == CRecordPageKey());

    // Conditions refused as a search's start is, and pages out of range.
    const CBehaviorStartCond good = behCond({m_cam1}, at(10, 12, 0, 0), at(10, 13, 0, 0));
    QCOMPARE(beh().BehaviorCountRecords(ALARM_TYPE_INTRUSION,
                                        behCond({m_cam1}, at(10, 13, 0, 0), at(10, 12, 0, 0)),
                                        total),
             int(SvcErr::INVALID_PARAM));
    QCOMPARE(beh().BehaviorCountRecords(tagAlarmType(501), good, total),
             int(SvcErr::INVALID_PARAM));
    QCOMPARE(beh().BehaviorCountRecords(
                 ALARM_TYPE_INTRUSION,
                 behCond({0x7fff00000099LL}, at(10, 12, 0, 0), at(10, 13, 0, 0)), total),
             int(SvcErr::NOT_FOUND));
    CRecordPageQuery q;
    // Sizes on either side of what a page may hold. The condition is a valid one, so the refusal
    // comes from the count alone.
    for (int count : {0, 1001}) {
        q.count = count;
        QCOMPARE(beh().BehaviorGetRecordPage(ALARM_TYPE_INTRUSION, good, q, rows, span),
                 int(SvcErr::INVALID_PARAM));
    }
}

// A fresh site holds a day of behaviour alarms of its marked cameras, and
// the live ones the simulator raises are found the same way.
void BehaviourTest::historyAndLiveAlarmsAreSearchable()
{
    const long long now = QDateTime::currentSecsSinceEpoch();
    // The range reaches a minute beyond the day at both ends, which leaves room for history laid
    // down at startup and for alarms raised while the test runs.
    const unsigned int handle = runSearch(
        ALARM_TYPE_INTRUSION, behCond({m_cam1, m_cam2, m_cam3}, now - 86400 - 60, now + 60));
    QVERIFY(handle != SVC_BEHAVIOR_NO_HANDLE);
    CBehaviorSearchInfo info;
    info.handle = handle;
    info.count = 1000;
    CBehaviorSearchResult r;
    QCOMPARE(beh().BehaviorGetSearchData(ALARM_TYPE_INTRUSION, info, r), 0);
    // About six an hour per camera and kind, on cameras 1 and 2 only.
    QVERIFY2(r.total > 24 && r.total < 24 * 6 * 2 * 3, qPrintable(QString::number(r.total)));
    QSet<CHN_ID> seen;
    for (const CBehaviorPicInfo& p : r.records)
        seen.insert(p.chnId);
    // Equality of sets checks both sides: each marked camera has alarms, and camera 3, though
    // asked for, has none.
    QCOMPARE(seen, (QSet<CHN_ID>{m_cam1, m_cam2}));
    QCOMPARE(beh().BehaviorSearchStop(ALARM_TYPE_INTRUSION, handle), 0);

    // Camera 3 is not marked: nothing of its own in the history.
    const unsigned int none = runSearch(ALARM_TYPE_CROSS_LINE,
                                        behCond({m_cam3}, now - 86400 - 60, now + 60));
    CBehaviorSearchResult empty;
    info.handle = none;
    QCOMPARE(beh().BehaviorGetSearchData(ALARM_TYPE_CROSS_LINE, info, empty), 0);
    QCOMPARE(empty.total, 0);
    QCOMPARE(beh().BehaviorSearchStop(ALARM_TYPE_CROSS_LINE, none), 0);
}

// The alarm records page shows the same picture of a behaviour alarm.
void BehaviourTest::alarmRecordPictureMatchesTheSearch()
{
    CAlarmQueryCond cond;
    cond.pageSize = 1;
    cond.items.push_back(item(6, 0, "904"));
    // Both bounds are the same second, 12:00:07, which only the first fixture alarm of camera 1
    // has.
    cond.items.push_back(item(5, 3, std::to_string(at(10, 12, 0, 7))));
    cond.items.push_back(item(5, 4, std::to_string(at(10, 12, 0, 7))));
    std::list<CAlarmBean> alarms;
    QCOMPARE(lib()->AlarmQueryElement(cond, alarms), 0);
    QCOMPARE(int(alarms.size()), 1);
    std::list<CAlarmSnapshotPic> pics;
    const CAlarmBean& a = alarms.front();
    QCOMPARE(
        lib()->AlarmFindAlarmSnapShotURL(a.sourceId, int(at(10, 12, 0, 7)), 904, a.subType, pics),
        0);
    QVERIFY(!pics.empty());
    // The name is passed without an extension, and the file is then read back with .jpg added.
    const QString path = HalvernTest::dataDir() + QStringLiteral("behaviour_alarm");
    QCOMPARE(lib()->AlarmSaveSnapshotFile(pics.front().address, path), 0);
    QFile f(path + QStringLiteral(".jpg"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray saved = f.readAll();

    const unsigned int handle = runSearch(ALARM_TYPE_INTRUSION,
                                          behCond({m_cam1}, at(10, 12, 0, 7), at(10, 12, 0, 7)));
    CBehaviorSearchInfo info;
    info.handle = handle;
    info.count = 12;
    CBehaviorSearchResult r;
    QCOMPARE(beh().BehaviorGetSearchData(ALARM_TYPE_INTRUSION, info, r), 0);
    QCOMPARE(r.total, 1);
    // Compared byte for byte, so both ways have to deliver the very same JPEG, not just a similar
    // picture.
    QCOMPARE(saved, r.records.front().picture.bytes);
    QCOMPARE(beh().BehaviorSearchStop(ALARM_TYPE_INTRUSION, handle), 0);
}

void BehaviourTest::structuredConditions_data()
{
    // The search column picks the call, as each kind of record has its own function and result
    // type. The totals follow from the fixtures of day 11, and the ranges end before the
    // simulator's day of history, so its records do not add to them.
    QTest::addColumn<int>("search"); // 0 face, 1 person and non-motor, 2 vehicle
    QTest::addColumn<CAlarmQueryCond>("cond");
    QTest::addColumn<int>("total");
    const long long from = at(11, 0, 0, 0);
    const long long to = at(11, 23, 59, 59);
    QTest::newRow("faces, all") << 0 << structCond({}, from, to) << 25;
    QTest::newRow("faces, male") << 0 << structCond({item(17, 0, "1")}, from, to) << 13;
    QTest::newRow("faces, glasses 2") << 0 << structCond({item(42, 0, "2")}, from, to) << 6;
    QTest::newRow("faces, channel text") << 0 << structCond({item(4, 5, "era 02")}, from, to) << 25;
    // A percent sign taken as a wildcard would match all 25 faces; taken as text it matches none.
    QTest::newRow("faces, wildcard is literal")
        << 0 << structCond({item(4, 5, "%")}, from, to) << 0;
    QTest::newRow("faces, first five minutes")
        << 0 << structCond({}, at(11, 9, 0, 0), at(11, 9, 4, 0)) << 5;
    QTest::newRow("persons and non-motor, all") << 1 << structCond({}, from, to) << 2;
    QTest::newRow("person by sleeve and shoes")
        << 1 << structCond({item(43, 0, "2"), item(48, 0, "1")}, from, to) << 1;
    QTest::newRow("non-motor by kind 5") << 1 << structCond({item(52, 0, "5")}, from, to) << 1;
    QTest::newRow("by direction 7") << 1 << structCond({item(40, 0, "7")}, from, to) << 1;
    QTest::newRow("person, channel text") << 1 << structCond({item(4, 5, "gate")}, from, to) << 1;
    // Code 54 separates vehicles of structured cameras from those of plate recognition. Both
    // fixture vehicles are of the first kind, so "1" finds two and "0" none.
    QTest::newRow("vehicles, structured only")
        << 2 << structCond({item(54, 5, "1")}, from, to) << 2;
    QTest::newRow("vehicles of plate recognition")
        << 2 << structCond({item(54, 5, "0")}, from, to) << 0;
    QTest::newRow("vehicle type unknown (28)")
        << 2 << structCond({item(54, 5, "1"), item(21, 0, "28")}, from, to) << 1;
    // The stored plate is B7K2Q9, so "k2q" matches only inside the text and only if case is
    // ignored.
    QTest::newRow("plate contains, any case")
        << 2 << structCond({item(54, 5, "1"), item(20, 5, "k2q")}, from, to) << 1;
    QTest::newRow("make 7 and plate colour 5")
        << 2 << structCond({item(53, 0, "7"), item(22, 0, "5")}, from, to) << 1;
    QTest::newRow("plate type, colour and speed")
        << 2 << structCond({item(23, 0, "21"), item(24, 0, "3"), item(51, 0, "3")}, from, to) << 1;
    // 604800 seconds is seven days exactly, the longest range accepted; the table of refusals has
    // the same range with one second more.
    QTest::newRow("exactly a week") << 2 << structCond({}, to - 604800, to) << 2;
}

void BehaviourTest::structuredConditions()
{
    QFETCH(int, search);
    QFETCH(CAlarmQueryCond, cond);
    QFETCH(int, total);
    // Starts at -1 so that a call which leaves the total unwritten cannot pass for one that found
    // nothing.
    int found = -1;
    int listed = 0;
    if (search == 0) {
        QList<CStructFaceRecordLogInfo> records;
        QCOMPARE(beh().GetFaceRecordByDetail(cond, found, records), 0);
        listed = records.size();
    } else if (search == 1) {
        QList<CStructNoMotorVheicleRecordLogInfo> records;
        QCOMPARE(beh().GetNonVehicleRecordByDetail(cond, found, records), 0);
        listed = records.size();
    } else {
        QList<CStructVehicleRecordLogInfo> records;
        QCOMPARE(beh().GetVehicleRecordByDetail(cond, found, records), 0);
        listed = records.size();
    }
    QCOMPARE(found, total);
    // The total counts all matches while the list holds one page: for 25 faces and the page size
    // of 20, 20 are listed.
    QCOMPARE(listed, qMin(total, cond.pageSize));
}

void BehaviourTest::refusedStructuredConditions_data()
{
    QTest::addColumn<int>("search");
    QTest::addColumn<CAlarmQueryCond>("cond");
    const long long to = at(11, 23, 59, 59);
    CAlarmQueryCond noBounds;
    // Built without structCond, which would add the time bounds this row has to lack.
    noBounds.pageSize = 20;
    QTest::newRow("no time bounds") << 0 << noBounds;
    CAlarmQueryCond oneBound = noBounds;
    oneBound.items.push_back(item(5, 3, std::to_string(to - 60)));
    QTest::newRow("no end") << 1 << oneBound;
    QTest::newRow("a week and a second") << 2 << structCond({}, to - 604801, to);
    QTest::newRow("end before start") << 0 << structCond({}, to, to - 1);
    // From here on the range is a valid minute, so each refusal has a single cause: an attribute
    // the search does not have, text for a number, or a bad page.
    QTest::newRow("glasses in a vehicle search")
        << 2 << structCond({item(42, 0, "1")}, to - 60, to);
    QTest::newRow("plate in a face search") << 0 << structCond({item(20, 5, "A")}, to - 60, to);
    QTest::newRow("text for a number") << 1 << structCond({item(17, 0, "male")}, to - 60, to);
    QTest::newRow("page of none") << 0 << structCond({}, to - 60, to, 0);
    QTest::newRow("negative start") << 1 << structCond({}, to - 60, to, 20, -1);
}

void BehaviourTest::refusedStructuredConditions()
{
    QFETCH(int, search);
    QFETCH(CAlarmQueryCond, cond);
    int total = 99;
    int rc = 0;
    if (search == 0) {
        QList<CStructFaceRecordLogInfo> records;
        rc = beh().GetFaceRecordByDetail(cond, total, records);
    } else if (search == 1) {
        QList<CStructNoMotorVheicleRecordLogInfo> records;
        rc = beh().GetNonVehicleRecordByDetail(cond, total, records);
    } else {
        QList<CStructVehicleRecordLogInfo> records;
        rc = beh().GetVehicleRecordByDetail(cond, total, records);
    }
    QCOMPARE(rc, int(SvcErr::INVALID_PARAM));
}

void BehaviourTest::structuredPagesNewestFirstWithPictures()
{
    const long long from = at(11, 0, 0, 0);
    const long long to = at(11, 23, 59, 59);
    QList<CStructFaceRecordLogInfo> faces;
    int total = 0;
    // Records 20 to 24 of 25, in pages of 20. The newest face is of 9:24, so this page runs from
    // 9:04 down to 9:00.
    QCOMPARE(beh().GetFaceRecordByDetail(structCond({}, from, to, 20, 20), total, faces), 0);
    QCOMPARE(total, 25);
    QCOMPARE(faces.size(), 5);
    // Newest first: the 20th to 24th newest are the five oldest.
    QCOMPARE(qint64(faces.first().time), at(11, 9, 4, 0));
    QCOMPARE(qint64(faces.last().time), at(11, 9, 0, 0));
    QCOMPARE(faces.first().source, QStringLiteral("Camera 02"));
    QCOMPARE(faces.first().upperColor, 4);
    QVERIFY(!jpegImage(faces.first().facePic.bytes).isNull());
    const QImage body = jpegImage(faces.first().personPic.bytes);
    QCOMPARE(body.size(), QSize(100, 200));
    // Upper colour 4 is red: the garment's middle is drawn red.
    const QColor torso = body.pixelColor(50, 80);
    // Wide thresholds instead of an exact colour, since JPEG does not keep pixel values exactly.
    QVERIFY2(torso.red() > 150 && torso.green() < 90 && torso.blue() < 90,
             qPrintable(torso.name()));

    // The scene picture is the camera's recorded picture of that second.
    CPicFile scene;
    QCOMPARE(beh().GetSystemPicture(faces.first().scene, scene), 0);
    const HalvernTest::PictureStrip strip = HalvernTest::readPictureStrip(jpegImage(scene.bytes));
    QVERIFY(strip.valid);
    QCOMPARE(strip.chnId, qint64(m_cam2));
    CAlarmSnapshotPic bad;
    // A well-formed address without a record is "not found", while one that does not have the
    // expected form is a bad parameter.
    bad.address = "struct/999999999";
    QCOMPARE(beh().GetSystemPicture(bad, scene), int(SvcErr::NOT_FOUND));
    bad.address = "../struct/1";
    QCOMPARE(beh().GetSystemPicture(bad, scene), int(SvcErr::INVALID_PARAM));

    // A person's rider block carries its attributes; a vehicle its plate.
    QList<CStructNoMotorVheicleRecordLogInfo> persons;
    QCOMPARE(beh().GetNonVehicleRecordByDetail(structCond({}, from, to), total, persons), 0);
    // Newest first, so the non-motor vehicle of 10:05 is first and the person of 10:00 last. The
    // vehicles below are ordered the same way, with plate B7K2Q9 of 11:00 last.
    QCOMPARE(persons.size(), 2);
    QCOMPARE(persons.last().kind, 0);
    QCOMPARE(persons.last().riders.size(), 1);
    QCOMPARE(persons.last().riders.first().sleeve, 2);
    QCOMPARE(persons.first().kind, 5);
    QCOMPARE(persons.first().riders.first().hair, 1);
    QList<CStructVehicleRecordLogInfo> vehicles;
    QCOMPARE(
        beh().GetVehicleRecordByDetail(structCond({item(54, 5, "1")}, from, to), total, vehicles),
        0);
    QCOMPARE(vehicles.size(), 2);
    QCOMPARE(vehicles.last().plate, std::string("B7K2Q9"));
    QCOMPARE(vehicles.last().logo, QStringLiteral("12"));
    QCOMPARE(vehicles.last().vehicleType, 28);
    QCOMPARE(jpegImage(vehicles.last().platePic.bytes).size(), QSize(160, 48));
    QCOMPARE(jpegImage(vehicles.last().vehiclePic.bytes).size(), QSize(240, 160));
}

// The history the simulator stored holds vehicles: one of them is found again
// by its plate and its make.
void BehaviourTest::simulatedVehicleFoundByPlateAndMake()
{
    // Read once, so that the second search covers the same range as the first.
    const long long now = QDateTime::currentSecsSinceEpoch();
    QList<CStructVehicleRecordLogInfo> vehicles;
    int total = 0;
    QCOMPARE(beh().GetVehicleRecordByDetail(structCond({item(54, 5, "1")}, now - 86400, now), total,
                                            vehicles),
             0);
    QVERIFY(total > 0);
    const CStructVehicleRecordLogInfo v = vehicles.first();
    QCOMPARE(v.chnId, m_cam2);
    QVERIFY(!v.plate.empty());
    QList<CStructVehicleRecordLogInfo> again;
    // The second search takes plate and make from the record just found. Detections keep coming
    // and others may match as well, so the total is only required to be at least one and the
    // record is recognised by its id.
    QCOMPARE(beh().GetVehicleRecordByDetail(structCond({item(54, 5, "1"), item(20, 5, v.plate),
                                                        item(53, 0, v.logo.toStdString())},
                                                       now - 86400, now),
                                            total, again),
             0);
    QVERIFY(total >= 1);
    bool same = false;
    for (const CStructVehicleRecordLogInfo& r : again)
        same = same || r.id == v.id;
    QVERIFY(same);
}

// New detections of the structured camera keep coming and are stored.
void BehaviourTest::liveDetectionsAreStored()
{
    // Adds up the totals of all three kinds over the last ten minutes. A page of one record is
    // enough because only the totals are used, and a kind whose read fails counts as nothing.
    auto stored = [] {
        const long long now = QDateTime::currentSecsSinceEpoch();
        int all = 0;
        int total = 0;
        QList<CStructFaceRecordLogInfo> faces;
        QList<CStructNoMotorVheicleRecordLogInfo> persons;
        QList<CStructVehicleRecordLogInfo> vehicles;
        const CAlarmQueryCond cond = structCond({}, now - 600, now + 60, 1);
        if (beh().GetFaceRecordByDetail(cond, total, faces) == 0)
            all += total;
        if (beh().GetNonVehicleRecordByDetail(cond, total, persons) == 0)
            all += total;
        if (beh().GetVehicleRecordByDetail(cond, total, vehicles) == 0)
            all += total;
        return all;
    };
    const int before = stored();
    // The lambda reads the clock anew at each try, so the range moves along with the new records.
    // At ten detections a second, five more are due in about half a second; the ten seconds are a
    // generous limit.
    QTRY_VERIFY_WITH_TIMEOUT(stored() >= before + 5, 10000);
    const long long now = QDateTime::currentSecsSinceEpoch();
    QList<CStructFaceRecordLogInfo> faces;
    int total = 0;
    // The five new records may all be persons or vehicles, so a face is waited for separately.
    QTRY_VERIFY_WITH_TIMEOUT(
        beh().GetFaceRecordByDetail(structCond({}, now - 60, now + 60, 1), total, faces) == 0
            && !faces.isEmpty(),
        10000);
    QCOMPARE(faces.first().chnId, m_cam2);
    QVERIFY(!QImage::fromData(faces.first().facePic.bytes, "JPG").isNull());
}

// The service is stopped first and the instance deleted after it, as the stop still goes through
// the library. No test may call the library after this slot.
void BehaviourTest::cleanupTestCase()
{
    lib()->CleanupService();
    CServiceManager::DelInstance();
}

HALVERN_TEST_MAIN(BehaviourTest)
#include "tst_behaviour.moc"
