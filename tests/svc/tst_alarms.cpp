// Alarm records through the facade: how a new alarm is stored and reported,
// the history search with its conditions and paging, acknowledgement, the
// mail announcement, the pictures of an alarm and the sub-type look-ups.

#include "../../svc/src/alarm_hooks.h"
#include "../../svc/src/core/device_store.h"
#include "../../svc/src/session_hooks.h"
#include "alarm_recorder.h"
#include "library_under_test.h"
#include "service_manager.h"
#include "sim_site.h"
#include "svc_codes.h"
#include "test_env.h"

#include <QDateTime>
#include <QImage>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <condition_variable>
#include <mutex>

using HalvernTest::lib;

namespace {

// The time the service sees, in seconds since the epoch. It stands still until a test or raise()
// sets it, which makes alarm and acknowledgement times predictable to the second.
long long g_now = 0;
long long fakeNow()
{
    return g_now;
}

// Copies the alarm of every mail announcement while the record is valid.
class MailRecorder : public IObserver<CEventBean>
{
public:
    // Attaching here and detaching in the destructor makes the object's scope the period it
    // listens.
    MailRecorder()
    {
        CServiceManager::GetInstance()->AttachServiceEvent(this, EVENT_GROUP_ALARM_MAIL);
    }
    ~MailRecorder() override
    {
        CServiceManager::GetInstance()->DetachServiceEvent(this, EVENT_GROUP_ALARM_MAIL);
    }
    // The announcement carries the address of the alarm as an integer in p2. The record is copied
    // at once, since the pointer must not be used after this call; a p2 of 0 is kept as a default
    // record so that the three lists stay equally long.
    void Update(CEventBean* e) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_codes.push_back(e->code);
        m_p1.push_back(e->p1);
        m_alarms.push_back(e->p2 ? *reinterpret_cast<CAlarmBean*>(e->p2) : CAlarmBean());
    }
    // Hands out a copy made under the lock, so a test can poll it while announcements are still
    // coming in.
    std::vector<CAlarmBean> alarms() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_alarms;
    }
    std::vector<int> codes() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_codes;
    }

private:
    mutable std::mutex m_mutex;
    std::vector<int> m_codes;
    std::vector<long long> m_p1;
    std::vector<CAlarmBean> m_alarms;
};

// An alarm observer whose first call waits until released.
class StuckObserver : public IObserver<CAlarmBean>
{
public:
    StuckObserver() { CServiceManager::GetInstance()->AlarmAttachEvent(this); }
    ~StuckObserver() override { CServiceManager::GetInstance()->AlarmDetachEvent(this); }
    // Holds up the thread that delivers alarms until release() is called. The wait tests
    // m_released first, so calls after the release return without blocking.
    void Update(CAlarmBean*) override
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_entered = true;
        m_cv.notify_all();
        m_cv.wait(lock, [this] { return m_released; });
    }
    // Gives up after ten seconds and returns false, so a missing delivery fails the test instead
    // of hanging it. If Update was entered earlier, the flag is already set and this returns at
    // once.
    bool waitEntered()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_cv.wait_for(lock, std::chrono::seconds(10), [this] { return m_entered; });
    }
    void release()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_released = true;
        m_cv.notify_all();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_cv;
    bool m_entered = false;
    bool m_released = false;
};

// Formats in the local time zone, as the stored alarm times are expected to be, so the comparisons
// hold in whatever zone the tests run.
std::string localText(long long secs)
{
    return QDateTime::fromSecsSinceEpoch(secs).toString("yyyy-MM-dd HH:mm:ss").toStdString();
}

} // namespace

// The slots share one service and one alarm history, and they are kept apart by time. The two
// search tests expect only the fixture between m_base and m_base + 100, so slots that run before
// them raise their alarms below m_base. The server alarm at m_base + 60 falls inside that range
// and must therefore stay behind them in the order.
class AlarmsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void newAlarmIsStoredAndReportedToEachObserver();
    void raiseRefusesBadSourceAndLevel();
    void alarmsBeforeAttachAreNotReported();
    void querySelectsByCondition_data();
    void querySelectsByCondition();
    void queryPagesNewestFirst();
    void acknowledgeAsTheLoggedInUser();
    void acknowledgeNeedsSessionAndRight();
    void mailAnnouncementOnlyWhenMailIsSetUp();
    void alarmsGoWithTheirDevice();
    void picturesOfVideoAlarms();
    void subTypesAndRecoveryTypes();
    void serverAlarmsAreTheirOwnOrigin();
    void alarmOutputsKeepTheirState();
    void alarmOutputsOfAnOfflineDeviceAreUnknown();
    void retentionPrunesOldAlarms_data();
    void retentionPrunesOldAlarms(); // last: it moves the clock far ahead
    void cleanupTestCase();

private:
    long long raise(int type, long long source, int level, int subType, long long at);
    long long firstChannel(const std::string& device, int type);
    static CAlarmQueryCond condOf(const QString& items);
    std::string names(const std::list<CAlarmBean>& alarms) const;

    long long m_base = 1900000000; // a range no other alarm of the run falls in
    long long m_camChannel = -1;
    long long m_nvrChannel = -1;
    long long m_nvrInput = -1;
    long long m_nvr = -1;
    long long m_door = -1;
    // Lets expected results be written as a1 to a5, since the real ids are known only at run time.
    std::map<long long, std::string> m_names; // fixture alarm id -> a1..a5
};

// Sets the clock and then raises, so the alarm bears the time at. The clock stays there
// afterwards; a test that needs another time must set it again. A refused alarm gives -1, which
// the callers catch by asking for an id above 0.
long long AlarmsTest::raise(int type, long long source, int level, int subType, long long at)
{
    g_now = at;
    long long id = 0;
    return svc::raiseAlarm(type, source, level, subType, &id) == 0 ? id : -1;
}

// Finds a device by its exact name and returns its first channel of the given type. A negative
// type asks for the id of the device itself. The result is -1 if the device is not found or has no
// such channel.
long long AlarmsTest::firstChannel(const std::string& device, int type)
{
    for (int cls : {0, 8}) {
        std::list<long long> ids;
        lib()->DevGetDeviceList(tagDeviceType(cls), ids);
        for (long long id : ids) {
            CDeviceBean d;
            lib()->DevGetElement(id, d);
            if (d.name != device)
                continue;
            if (type < 0)
                return d.id;
            std::list<CChannelBean> chans;
            lib()->DevGetChannelList(d.id, tagChannelType(type), 0, chans);
            return chans.empty() ? -1 : chans.front().chnId;
        }
    }
    return -1;
}

// "code:op:value;code:op:value" -> condition items.
CAlarmQueryCond AlarmsTest::condOf(const QString& items)
{
    CAlarmQueryCond c;
    // Empty parts are skipped because querySelectsByCondition appends a range that begins with a
    // semicolon, which for a row without items would leave an empty first part.
    for (const QString& part : items.split(';', Qt::SkipEmptyParts)) {
        const QStringList f = part.split(':');
        CAlarmQueryCondItem it;
        it.condCode = f[0].toInt();
        it.opCode = f[1].toInt();
        // The commas of a value list stay in the value: "6:9:501,505" becomes condition 6,
        // operation 9 and the value "501,505". A missing third field gives an empty value. Colons
        // cannot be part of a value, since the text is split at them.
        it.value = f.value(2).toStdString();
        c.items.push_back(it);
    }
    return c;
}

// An alarm outside the fixture is printed by its id, so an unexpected hit can be seen in the
// failure message.
std::string AlarmsTest::names(const std::list<CAlarmBean>& alarms) const
{
    std::string out;
    for (const CAlarmBean& a : alarms) {
        auto it = m_names.find(a.id);
        const std::string name = it == m_names.end() ? std::to_string(a.id) : it->second;
        out += (out.empty() ? "" : ",") + name;
    }
    return out;
}

void AlarmsTest::initTestCase()
{
    // The clock gets a real time before it is installed and before the service starts, so the
    // service never reads 0.
    g_now = QDateTime::currentSecsSinceEpoch();
    svc::setClockForTests(&fakeNow);
    QSettings ini(HalvernTest::dataDir() + QStringLiteral("simulator.ini"), QSettings::IniFormat);
    ini.beginGroup(QStringLiteral("Site"));
    ini.setValue(QStringLiteral("Recorders"), 1);
    ini.setValue(QStringLiteral("RecorderChannels"), 2);
    ini.setValue(QStringLiteral("Cameras"), 2);
    ini.setValue(QStringLiteral("OfflineCameras"), QString());
    ini.setValue(QStringLiteral("OfflineRecorderChannels"), QString());
    // The tests count alarms exactly, so the simulator's own alarms, which would upset the counts,
    // are kept out by both intervals.
    ini.setValue(QStringLiteral("AlarmIntervalSeconds"), 0);
    ini.setValue(QStringLiteral("ServerAlarmIntervalSeconds"), 0);
    ini.endGroup();
    // Writes the settings to disk now, as the service started next reads them from the file.
    ini.sync();
    QCOMPARE(lib()->StartupService(), 0);
    QCOMPARE(HalvernTest::loginAdmin(), 0);

    m_camChannel = firstChannel("Camera 01", CHANNEL_TYPE_VIDEO);
    m_nvrChannel = firstChannel("NVR 01", CHANNEL_TYPE_VIDEO);
    m_nvrInput = firstChannel("NVR 01", CHANNEL_TYPE_ALARM_IN);
    m_nvr = firstChannel("NVR 01", -1);
    m_door = firstChannel("Door Controller", -1);
    QVERIFY(m_camChannel > 0 && m_nvrChannel > 0 && m_nvrInput > 0 && m_nvr > 0 && m_door > 0);

    // The search fixture: five alarms ten seconds apart, the second acknowledged.
    const long long a1 = raise(501, m_camChannel, 2, 0, m_base + 10);
    // Types, levels and sources are spread so that the search rows tell the five apart: a2, a3 and
    // a4 belong to the recorder, only a5 has a sub-type, and a2 and a4 share level 0.
    const long long a2 = raise(505, m_nvrChannel, 0, 0, m_base + 20);
    const long long a3 = raise(601, m_nvrInput, 1, 0, m_base + 30);
    const long long a4 = raise(19, m_nvr, 0, 0, m_base + 40);
    const long long a5 = raise(801, m_door, 3, 100402, m_base + 50);
    QVERIFY(a1 > 0 && a2 > 0 && a3 > 0 && a4 > 0 && a5 > 0);
    m_names = {{a1, "a1"}, {a2, "a2"}, {a3, "a3"}, {a4, "a4"}, {a5, "a5"}};
    std::list<long long> ids{a2};
    // Done as the administrator logged in above, so the rows on acknowledgement and on the
    // acknowledging user both have a2 as their only hit.
    QCOMPARE(lib()->AlarmCheck(ids, "checked"), 0);
}

void AlarmsTest::newAlarmIsStoredAndReportedToEachObserver()
{
    // This recorder outlives the one in the inner block, which detaches at the closing brace. The
    // second alarm then reaches one observer only.
    AlarmRecorder first;
    long long id = 0;
    {
        AlarmRecorder second;
        id = raise(501, m_camChannel, 2, 0, m_base - 1000);
        QVERIFY(id > 0);
        QTRY_COMPARE(first.count(), 1);
        QTRY_COMPARE(second.count(), 1);
        // Each observer got the stored record, untouched by the other one.
        CAlarmBean stored;
        QCOMPARE(lib()->AlarmGetElement(id, stored), 0);
        QVERIFY(first.alarms()[0] == stored);
        QVERIFY(second.alarms()[0] == stored);
        // Observers are called on a thread other than the test's, which is why the recorders are
        // polled and not read straight after raising.
        QVERIFY(first.allOffThread(QThread::currentThread()));

        // Alarm ids go beyond 32 bits, so one passed through an int anywhere would no longer
        // match.
        QVERIFY(id > (1LL << 32));
        QCOMPARE(stored.type, 501);
        QCOMPARE(stored.level, 2);
        QCOMPARE(stored.sourceId, m_camChannel);
        QCOMPARE(stored.alarmTime, localText(m_base - 1000));
        QCOMPARE(stored.sourceName, std::string("Camera 01"));
        QVERIFY(!stored.sourceDetail.empty());
        QCOMPARE(stored.acknowledged, 0);
        QCOMPARE(stored.hasPicture, 1);
        // Only the form of the device's time is checked, not its value.
        QVERIFY(
            QDateTime::fromString(QString::fromStdString(stored.deviceTime), "yyyy-MM-dd HH:mm:ss")
                .isValid());
    }
    // A detached observer hears no more; a device alarm has no second name part.
    const long long device = raise(19, m_nvr, 0, 0, m_base - 999);
    QTRY_COMPARE(first.count(), 2);
    const CAlarmBean d = first.alarms()[1];
    QCOMPARE(d.id, device);
    QCOMPARE(d.sourceName, std::string("NVR 01"));
    QCOMPARE(d.sourceDetail, std::string());
    QCOMPARE(d.hasPicture, 0);
    CAlarmBean missing;
    // An id a million past the newest one has not been given out.
    QCOMPARE(lib()->AlarmGetElement(device + 1000000, missing), int(SvcErr::NOT_FOUND));
}

void AlarmsTest::raiseRefusesBadSourceAndLevel()
{
    AlarmRecorder seen;
    unsigned int before = 0;
    // A condition without items counts the whole history.
    QCOMPARE(lib()->AlarmQueryElement(CAlarmQueryCond(), before), 0);
    // The levels 5 and -1 are refused with 2, an unknown source with 8.
    QCOMPARE(svc::raiseAlarm(501, m_camChannel, 5), 2);
    QCOMPARE(svc::raiseAlarm(501, m_camChannel, -1), 2);
    QCOMPARE(svc::raiseAlarm(501, 987654321, 1), 8);
    // Reports keep their order, so once this one is in no other came.
    QVERIFY(raise(502, m_camChannel, 2, 0, m_base - 998) > 0);
    QTRY_COMPARE(seen.count(), 1);
    QCOMPARE(seen.alarms()[0].type, 502);
    unsigned int after = 0;
    QCOMPARE(lib()->AlarmQueryElement(CAlarmQueryCond(), after), 0);
    // Only the alarm of type 502 was added, so the three refused ones left no record either.
    QCOMPARE(after, before + 1);
}

// Regression (flaky under load): an alarm still waiting for delivery reached
// observers that attached after it was raised.
void AlarmsTest::alarmsBeforeAttachAreNotReported()
{
    StuckObserver stuck;
    // This alarm occupies the delivery thread inside the stuck observer.
    QVERIFY(raise(501, m_camChannel, 2, 0, m_base - 997) > 0);
    // Without this wait the next alarm could be raised before delivery has stopped, and the case
    // under test would arise only now and then.
    QVERIFY(stuck.waitEntered());
    // Raised while delivery is held up and before the late observer exists: this is the one it
    // must not hear of.
    QVERIFY(raise(502, m_camChannel, 2, 0, m_base - 996) > 0);
    AlarmRecorder late;
    QVERIFY(raise(503, m_camChannel, 2, 0, m_base - 995) > 0);
    // Must come before the wait below, since nothing reaches the late observer while delivery is
    // blocked.
    stuck.release();
    QTRY_COMPARE(late.count(), 1);
    // Delivery keeps the order, so had the waiting 502 been passed on, it would be first here.
    QCOMPARE(late.alarms()[0].type, 503);
}

// The items are in the notation condOf reads. The fixture is the only thing within the searched
// range, so each expected list can be worked out from the five alarms in initTestCase.
void AlarmsTest::querySelectsByCondition_data()
{
    QTest::addColumn<QString>("items");
    QTest::addColumn<QString>("expected"); // fixture names, newest first; "error N"
    QTest::newRow("whole range") << ""
                                 << "a5,a4,a3,a2,a1";
    QTest::newRow("device origin") << "0:0:0"
                                   << "a5,a4,a3,a2,a1";
    // The fixture consists of device alarms only, so the server origin finds nothing.
    QTest::newRow("server origin") << "0:0:1"
                                   << "";
    QTest::newRow("origin not a number") << "0:0:x"
                                         << "error 2";
    QTest::newRow("types") << "6:9:501,505"
                           << "a2,a1";
    QTest::newRow("one type") << "6:0:601"
                              << "a3";
    // Finds the recorder's own alarm as well as those of its channels.
    QTest::newRow("source contains") << "7:5:NVR"
                                     << "a4,a3,a2";
    QTest::newRow("source by channel name") << "7:5:Alarm Input"
                                            << "a3";
    // Taken as a pattern, the percent sign would match all five; as plain text it occurs in no
    // source name.
    QTest::newRow("wildcards are plain text") << "7:5:%"
                                              << "";
    // The quote has to stay part of the text searched for. If it ended the string in the
    // statement, the condition would be true for every alarm.
    QTest::newRow("quote in source") << "7:5:x' OR '1'='1"
                                     << "";
    QTest::newRow("levels") << "8:9:0,3"
                            << "a5,a4,a2";
    // An empty list of levels selects nothing; it does not mean that the level is ignored.
    QTest::newRow("no level checked") << "8:9:"
                                      << "";
    QTest::newRow("acknowledged") << "9:0:1"
                                  << "a2";
    QTest::newRow("not acknowledged") << "9:0:0"
                                      << "a5,a4,a3,a1";
    QTest::newRow("acknowledging user") << "10:0:admin"
                                        << "a2";
    QTest::newRow("sub-type") << "14:9:100402,100100"
                              << "a5";
    // The placeholders become m_base + 15 and m_base + 35, which leaves a2 at 20 and a3 at 30.
    QTest::newRow("narrower time") << "5:3:{from};5:4:{to}"
                                   << "a3,a2";
    // Conditions narrow each other: the types leave a2, a3 and a4, unacknowledged drops a2, and
    // level 0 drops a3.
    QTest::newRow("combined") << "6:9:505,601,19;9:0:0;8:9:0"
                              << "a4";
    QTest::newRow("unknown condition") << "99:0:1"
                                       << "error 2";
    QTest::newRow("type not a number") << "6:9:501,x"
                                       << "error 2";
    QTest::newRow("time not a number") << "5:3:soon"
                                       << "error 2";
    // Operation 5 is valid for the source but not for the type, so a known operation alone is not
    // enough.
    QTest::newRow("unknown match") << "6:5:501"
                                   << "error 2";
    // Regression: a huge "contains" text reached SQLite and failed with 1001.
    QTest::newRow("source contains 1,000,000 bytes")
        << "7:5:" + QString(1000000, QLatin1Char('N')) << "error 2";
    // A text of this length is still accepted and simply finds nothing, in contrast to the row
    // above, which is refused.
    QTest::newRow("source of 1,024 bytes") << "7:5:" + QString(1024, QLatin1Char('N')) << "";
}

void AlarmsTest::querySelectsByCondition()
{
    QFETCH(QString, items);
    QFETCH(QString, expected);
    // Every row searches the fixture's range; its own items come first.
    const QString range = QStringLiteral(";5:3:%1;5:4:%2;5:7:%2").arg(m_base).arg(m_base + 100);
    // The rows without placeholders pass through unchanged.
    items.replace("{from}", QString::number(m_base + 15));
    items.replace("{to}", QString::number(m_base + 35));
    CAlarmQueryCond cond = condOf(items + range);
    cond.pageSize = 20;
    std::list<CAlarmBean> page;
    // Starts at a value no row expects, so a count that is never written is noticed.
    unsigned int count = 99;
    // The type of the second argument picks the overload: a number receives the count of hits, a
    // list receives one page of them. Both must judge the condition alike.
    const int rcCount = lib()->AlarmQueryElement(cond, count);
    const int rcPage = lib()->AlarmQueryElement(cond, page);
    if (expected.startsWith("error")) {
        // Skips the six characters of "error " and reads the code behind them.
        QCOMPARE(rcCount, expected.mid(6).toInt());
        QCOMPARE(rcPage, expected.mid(6).toInt());
        QVERIFY(page.empty());
        return;
    }
    QCOMPARE(rcCount, 0);
    QCOMPARE(rcPage, 0);
    QCOMPARE(QString::fromStdString(names(page)), expected);
    // With at most five hits and a page size of 20 the page holds them all, so the two numbers
    // must agree.
    QCOMPARE(int(count), int(page.size()));
}

void AlarmsTest::queryPagesNewestFirst()
{
    CAlarmQueryCond cond = condOf(QStringLiteral("5:3:%1;5:4:%2").arg(m_base).arg(m_base + 100));
    cond.pageSize = 2;
    QStringList pages;
    // The start index counts alarms, not pages: with a page size of 2, start 4 gives the last one,
    // a1, and start 5 lies past the end, which is an empty page and no error.
    for (int start : {0, 2, 4, 5}) {
        cond.startIndex = start;
        std::list<CAlarmBean> page;
        QCOMPARE(lib()->AlarmQueryElement(cond, page), 0);
        pages << QString::fromStdString(names(page));
    }
    QCOMPARE(pages, QStringList({"a5,a4", "a3,a2", "a1", ""}));

    // Unlike a start past the end, a negative one is refused.
    cond.startIndex = -1;
    std::list<CAlarmBean> page;
    QCOMPARE(lib()->AlarmQueryElement(cond, page), int(SvcErr::INVALID_PARAM));
    // The id list narrows the search too.
    cond.startIndex = 0;
    // A page size of 0 sets no limit of zero hits: both alarms of the id list come back.
    cond.pageSize = 0;
    for (const auto& n : m_names)
        if (n.second == "a1" || n.second == "a3")
            cond.idList.push_back(n.first);
    QCOMPARE(lib()->AlarmQueryElement(cond, page), 0);
    QCOMPARE(names(page), std::string("a3,a1"));
}

void AlarmsTest::acknowledgeAsTheLoggedInUser()
{
    const long long big = raise(503, m_camChannel, 1, 0, m_base + 500);
    const long long other = raise(601, m_nvrInput, 1, 0, m_base + 501);
    QVERIFY(big > (1LL << 32) && other > 0);

    // The clock moves on from the alarm's time, so an acknowledgement stamped with the alarm time
    // would be noticed.
    g_now = m_base + 600;
    std::list<long long> ids{big};
    QCOMPARE(lib()->AlarmCheck(ids, "Seen on camera, guard sent"), 0);
    CAlarmBean a;
    QCOMPARE(lib()->AlarmGetElement(big, a), 0);
    QCOMPARE(a.acknowledged, 1);
    QCOMPARE(a.ackUser, std::string("admin"));
    QCOMPARE(a.ackRemark, std::string("Seen on camera, guard sent"));
    QCOMPARE(a.ackTime, localText(m_base + 600));

    // The first acknowledgement stands.
    g_now = m_base + 700;
    // Acknowledging twice succeeds but changes nothing, neither the remark nor the time.
    QCOMPARE(lib()->AlarmCheck(ids, "again"), 0);
    QCOMPARE(lib()->AlarmGetElement(big, a), 0);
    QCOMPARE(a.ackRemark, std::string("Seen on camera, guard sent"));
    QCOMPARE(a.ackTime, localText(m_base + 600));

    // An unknown id fails the whole call; the known one stays open.
    std::list<long long> mixed{other, big + 1000000};
    // The known id stands first in the list, so the call may not acknowledge as it goes along and
    // stop at the unknown one.
    QCOMPARE(lib()->AlarmCheck(mixed, "x"), int(SvcErr::NOT_FOUND));
    QCOMPARE(lib()->AlarmGetElement(other, a), 0);
    QCOMPARE(a.acknowledged, 0);
    std::list<long long> none;
    QCOMPARE(lib()->AlarmCheck(none, "x"), int(SvcErr::INVALID_PARAM));
    // A null remark is an empty one.
    std::list<long long> one{other};
    QCOMPARE(lib()->AlarmCheck(one, nullptr), 0);
    QCOMPARE(lib()->AlarmGetElement(other, a), 0);
    QCOMPARE(a.acknowledged, 1);
    QCOMPARE(a.ackRemark, std::string());
}

void AlarmsTest::acknowledgeNeedsSessionAndRight()
{
    const long long id = raise(501, m_camChannel, 2, 0, m_base + 800);
    std::list<long long> ids{id};
    CUserBean u;
    u.name = "viewer";
    u.password = "Viewer-Pw-1";
    u.level = USER_LEVEL_OPERATOR;
    // These rights do not include acknowledging alarms.
    u.menuRights = {1, 2};
    QCOMPARE(lib()->UserAddElement(u), 0);

    QCOMPARE(lib()->SessionLogout(), 0);
    // Tried with nobody logged in first, then below as a user who lacks the right; both get the
    // same code.
    QCOMPARE(lib()->AlarmCheck(ids, "x"), int(SvcErr::NO_PERMISSION));
    QCOMPARE(lib()->SessionLogin("viewer", "Viewer-Pw-1", 0), 0);
    // Here 0 is the answer no and not a success code: the user does not have the right.
    QCOMPARE(lib()->SessionQueryUserPermission(SvcRight::ALARM_ACK), 0);
    QCOMPARE(lib()->AlarmCheck(ids, "x"), int(SvcErr::NO_PERMISSION));
    CAlarmBean a;
    QCOMPARE(lib()->AlarmGetElement(id, a), 0);
    QCOMPARE(a.acknowledged, 0);
    QCOMPARE(lib()->SessionLogout(), 0);
    // The following tests change settings and devices and rely on this session.
    QCOMPARE(HalvernTest::loginAdmin(), 0);
}

void AlarmsTest::mailAnnouncementOnlyWhenMailIsSetUp()
{
    MailRecorder mails;
    AlarmRecorder seen;
    // The recorder's video-loss alarms ask for mail; the camera's motion alarms do not.
    CAlarmLinkActCfg ask;
    ask.sendMail = 1;
    // The link is stored for the low 32 bits of the channel id, so the upper half is masked off.
    QCOMPARE(lib()->AlarmSetLink(m_nvrChannel & 0xffffffffLL, 505, "", ask), 0);
    CEmailParam mail;
    // Reads the whole setting first, so that the changes below alter single fields and write the
    // rest back as it was.
    QCOMPARE(lib()->GetSysConfig(202, &mail), 0);
    mail.smtpServer = "mail.example.com";
    QCOMPARE(lib()->SetSysConfig(202, &mail), 0); // no recipient yet
    // The link asks for mail and a server is set, but without a recipient no announcement may
    // follow.
    QVERIFY(raise(505, m_nvrChannel, 2, 0, m_base - 901) > 0);

    // One recipient is enough, and it need not be in the first field.
    mail.recipient2 = "ops@example.com";
    QCOMPARE(lib()->SetSysConfig(202, &mail), 0);
    // Regression: every alarm used to be mailed once a mail server was set up.
    QVERIFY(raise(501, m_camChannel, 2, 0, m_base - 900) > 0);
    // The only one of the alarms here that meets both conditions: its link asks for mail, and
    // server and recipient are set.
    const long long id = raise(505, m_nvrChannel, 0, 0, m_base - 899);
    QTRY_COMPARE(int(mails.alarms().size()), 1);
    CAlarmBean stored;
    QCOMPARE(lib()->AlarmGetElement(id, stored), 0);
    QCOMPARE(mails.codes()[0], 9);
    QVERIFY(mails.alarms()[0] == stored);
    // Mail settings have no influence on the ordinary observers, which have heard of all three
    // alarms so far.
    QTRY_COMPARE(seen.count(), 3);

    // The link still asks for mail after this, so the next alarm shows that missing mail settings
    // alone are enough to stop it.
    QCOMPARE(lib()->ResetSysConfig(202), 0);
    QVERIFY(raise(505, m_nvrChannel, 2, 0, m_base - 898) > 0);
    QTRY_COMPARE(seen.count(), 4);
    // That no further mail comes can be said only after everything waiting has been delivered.
    lib()->WaitEventsDelivered();
    QCOMPARE(int(mails.alarms().size()), 1);
    CAlarmLinkActCfg none;
    // Writes an empty link, so the recorder's channel does not ask for mail in the tests that
    // follow.
    QCOMPARE(lib()->AlarmSetLink(m_nvrChannel & 0xffffffffLL, 505, "", none), 0);
}

void AlarmsTest::alarmsGoWithTheirDevice()
{
    // Uses a camera of its own, because deleting it must not take away the channels the other
    // tests hold on to.
    CDeviceBean d;
    d.name = "Gate Camera";
    d.address = "192.168.7.7";
    d.port = 80;
    d.user = "admin";
    d.password = "Gate-Pw-1";
    d.devClass = DEVICE_TYPE_ENCODER;
    d.kind = DEV_SUB_IPC;
    d.channelCount = 1;
    // The simulated network has to know the address before the device is added.
    HalvernTest::putOnNetwork(QString::fromStdString(d.address), d.devClass);
    // Adding fills in d.id, which the alarm on the device and the deletion below depend on.
    QCOMPARE(lib()->DevAddElement(d, -1), 0);
    const long long chn = firstChannel("Gate Camera", CHANNEL_TYPE_VIDEO);
    const long long onChannel = raise(501, chn, 2, 0, m_base - 800);
    const long long onDevice = raise(19, d.id, 0, 0, m_base - 799);
    const long long kept = raise(501, m_camChannel, 2, 0, m_base - 798);
    QVERIFY(onChannel > 0 && onDevice > 0 && kept > 0);
    QCOMPARE(lib()->DevDelElement(d.id), 0);
    CAlarmBean a;
    QCOMPARE(lib()->AlarmGetElement(onChannel, a), int(SvcErr::NOT_FOUND));
    QCOMPARE(lib()->AlarmGetElement(onDevice, a), int(SvcErr::NOT_FOUND));
    // Only the alarms of the deleted device and its channel are gone; one raised in the same
    // seconds on another camera stays.
    QCOMPARE(lib()->AlarmGetElement(kept, a), 0);
}

void AlarmsTest::picturesOfVideoAlarms()
{
    std::list<CAlarmSnapshotPic> pics;
    // Pictures are looked up by channel, time and type instead of the alarm id; these are the
    // values of a1. The time is passed as an int, and m_base + 10 still fits below 2147483647.
    QCOMPARE(lib()->AlarmFindAlarmSnapShotURL(m_camChannel, int(m_base + 10), 501, 0, pics), 0);
    QCOMPARE(int(pics.size()), 3);
    QTemporaryDir dir;
    // Given without an extension; the call adds .jpg, as the next lines rely on.
    const QString path = dir.filePath("first");
    QCOMPARE(lib()->AlarmSaveSnapshotFile(pics.front().address, path), 0);
    const QImage img(path + ".jpg");
    QCOMPARE(img.size(), QSize(640, 360));

    // Alarm-input alarms and unknown alarms have none.
    QCOMPARE(lib()->AlarmFindAlarmSnapShotURL(m_nvrInput, int(m_base + 30), 601, 0, pics), 20);
    // The list still held the three pictures of the search before, so a search without result must
    // clear it.
    QVERIFY(pics.empty());
    // One second beside a1 finds nothing: the time has to match exactly.
    QCOMPARE(lib()->AlarmFindAlarmSnapShotURL(m_camChannel, int(m_base + 11), 501, 0, pics), 20);
    // An address that is not of the expected form is refused as a parameter and never tried as a
    // path. The one below has the right form but names no picture, hence the other code.
    QCOMPARE(lib()->AlarmSaveSnapshotFile("../../etc/passwd", path), int(SvcErr::INVALID_PARAM));
    QCOMPARE(lib()->AlarmSaveSnapshotFile("alarm/1/1", path), int(SvcErr::NOT_FOUND));
}

void AlarmsTest::subTypesAndRecoveryTypes()
{
    std::list<long long> list;
    QCOMPARE(lib()->AlarmGetSubTypeList(list), 0);
    QVERIFY(std::count(list.begin(), list.end(), 100400LL) == 1);
    QVERIFY(std::count(list.begin(), list.end(), 100100LL) == 1);
    // Whatever the list offers must also have a name, so a sub-type added to the list without one
    // fails here.
    for (long long id : list) {
        std::string name;
        QCOMPARE(lib()->AlarmGetSubTypeName(id, name), 0);
        QVERIFY(!name.empty());
    }
    std::string name;
    QCOMPARE(lib()->AlarmGetSubTypeName(100402, name), 0);
    QCOMPARE(name, std::string("Door Forced Open"));
    // A number close to the real ones but not in use, and a negative one, are both refused.
    QVERIFY(lib()->AlarmGetSubTypeName(100999, name) != 0);
    QVERIFY(lib()->AlarmGetSubTypeName(-1, name) != 0);

    // Recovery types cannot be told by being even: 1200 below is even and no recovery.
    for (int t : {2, 18, 302, 502, 506, 602, 902})
        QVERIFY2(lib()->IsRecoverAlarm(t) != 0, qPrintable(QString::number(t)));
    for (int t : {1, 19, 301, 501, 505, 601, 701, 801, 1200})
        QVERIFY2(lib()->IsRecoverAlarm(t) == 0, qPrintable(QString::number(t)));
}

void AlarmsTest::serverAlarmsAreTheirOwnOrigin()
{
    // Ten seconds after a5, so the one-second range searched below holds no alarm of the fixture.
    const long long at = m_base + 60;
    g_now = at;
    AlarmRecorder seen;
    long long fault = 0;
    QCOMPARE(svc::raiseServerAlarm(313, 0, &fault), 0);
    // A device type and a second argument of 5 are refused. Neither may leave an alarm, which the
    // page size of 1 further down confirms.
    QVERIFY(svc::raiseServerAlarm(501, 0) != 0); // not a server type
    QVERIFY(svc::raiseServerAlarm(313, 5) != 0);
    QTRY_COMPARE(int(seen.alarms().size()), 1);
    QCOMPARE(seen.alarms()[0].id, fault);
    QCOMPARE(seen.alarms()[0].type, 313);

    // Both limits are the same second, and the alarm is still found, so the range includes its two
    // ends.
    const QString range = QStringLiteral("5:3:%1;5:4:%2;5:7:%2").arg(at).arg(at);
    std::list<CAlarmBean> page;
    CAlarmQueryCond server = condOf("0:0:1;" + range);
    QCOMPARE(lib()->AlarmQueryElement(server, page), 0);
    QCOMPARE(int(page.size()), 1);
    QCOMPARE(page.front().id, fault);
    CAlarmQueryCond devices = condOf("0:0:0;" + range);
    QCOMPARE(lib()->AlarmQueryElement(devices, page), 0);
    // The page held the server alarm from the search before and must come back empty.
    QVERIFY(page.empty());
    // The history page sends no origin: it lists the server's alarms too.
    CAlarmQueryCond all = condOf(range);
    QCOMPARE(lib()->AlarmQueryElement(all, page), 0);
    QCOMPARE(int(page.size()), 1);
}

void AlarmsTest::alarmOutputsKeepTheirState()
{
    const long long output = firstChannel("NVR 01", CHANNEL_TYPE_ALARM_OUT);
    QVERIFY(output > 0);
    CChannelBean out;
    out.chnId = output;
    out.type = CHANNEL_TYPE_ALARM_OUT;
    std::list<CChannelBean> list{out};
    QCOMPARE(lib()->GetAlarmOutputStatus(list), 0);
    QCOMPARE(list.front().alarmOutState, int(ALARM_OUT_CLEARED));

    QCOMPARE(lib()->SetAlarmOutputStatus(ALARM_OUT_ACTION_TRIGGER, list), 0);
    QCOMPARE(list.front().alarmOutState, int(ALARM_OUT_TRIGGERED)); // updated in place
    // Overwritten so that the state compared next can only come from the query.
    list.front().alarmOutState = ALARM_OUT_UNKNOWN;
    QCOMPARE(lib()->GetAlarmOutputStatus(list), 0);
    QCOMPARE(list.front().alarmOutState, int(ALARM_OUT_TRIGGERED));
    // Action 2 reads the state back without changing it.
    QCOMPARE(lib()->SetAlarmOutputStatus(ALARM_OUT_ACTION_OTHER, list), 0);
    QCOMPARE(list.front().alarmOutState, int(ALARM_OUT_TRIGGERED));

    // A video channel among the outputs: it reads unknown, the output is
    // cleared all the same and the call says something was not an output.
    CChannelBean video;
    video.chnId = m_camChannel;
    list.push_back(video);
    QCOMPARE(lib()->SetAlarmOutputStatus(ALARM_OUT_ACTION_CLEAR, list), int(SvcErr::NOT_FOUND));
    QCOMPARE(list.front().alarmOutState, int(ALARM_OUT_CLEARED));
    QCOMPARE(list.back().alarmOutState, int(ALARM_OUT_UNKNOWN));
    // A query reports the video channel with the same code as a command does, and still fills in
    // the state of the real output.
    QCOMPARE(lib()->GetAlarmOutputStatus(list), int(SvcErr::NOT_FOUND));
    QCOMPARE(list.front().alarmOutState, int(ALARM_OUT_CLEARED));

    std::list<CChannelBean> none;
    QCOMPARE(lib()->GetAlarmOutputStatus(none), int(SvcErr::INVALID_PARAM));
    QCOMPARE(lib()->SetAlarmOutputStatus(ALARM_OUT_ACTION_TRIGGER, none),
             int(SvcErr::INVALID_PARAM));
    std::list<CChannelBean> one{out};
    // The list is valid this time, so the refusal is due to the action number.
    QCOMPARE(lib()->SetAlarmOutputStatus(7, one), int(SvcErr::INVALID_PARAM));
}

void AlarmsTest::alarmOutputsOfAnOfflineDeviceAreUnknown()
{
    const long long output = firstChannel("NVR 01", CHANNEL_TYPE_ALARM_OUT);
    CChannelBean out;
    out.chnId = output;
    std::list<CChannelBean> list{out};
    QCOMPARE(lib()->SetAlarmOutputStatus(ALARM_OUT_ACTION_TRIGGER, list), 0);
    // Takes the recorder off line while its output is triggered.
    QCOMPARE(svc::setDeviceStatus(m_nvr, 2019), 0);
    // Asking about an offline device succeeds and answers unknown, whereas the command below fails
    // with the offline code.
    QCOMPARE(lib()->GetAlarmOutputStatus(list), 0);
    QCOMPARE(list.front().alarmOutState, int(ALARM_OUT_UNKNOWN));
    QCOMPARE(lib()->SetAlarmOutputStatus(ALARM_OUT_ACTION_CLEAR, list),
             int(SvcErr::DEVICE_OFFLINE));
    QCOMPARE(list.front().alarmOutState, int(ALARM_OUT_UNKNOWN));
    // Back on line the output has kept the state it had.
    QCOMPARE(svc::setDeviceStatus(m_nvr, 0), 0);
    QCOMPARE(lib()->GetAlarmOutputStatus(list), 0);
    // Triggered and not cleared: the command refused while offline was not saved up and carried
    // out later.
    QCOMPARE(list.front().alarmOutState, int(ALARM_OUT_TRIGGERED));
    // Leaves the output cleared, as the test found it.
    QCOMPARE(lib()->SetAlarmOutputStatus(ALARM_OUT_ACTION_CLEAR, list), 0);
}

void AlarmsTest::retentionPrunesOldAlarms_data()
{
    QTest::addColumn<int>("retention");
    QTest::addColumn<int>("keptDays"); // alarms younger than this stay
    // 100000 days is far more than the oldest age used, so this row keeps everything.
    QTest::newRow("permanent") << 3 << 100000;
    QTest::newRow("60 days") << 2 << 60;
    // Of the ages 5, 20, 45 and 90 days, this row keeps 5 and 20.
    QTest::newRow("30 days") << 1 << 30;
    QTest::newRow("10 days") << 0 << 10;
}

void AlarmsTest::retentionPrunesOldAlarms()
{
    QFETCH(int, retention);
    QFETCH(int, keptDays);
    // Far after every other alarm of the run, ages 5, 20, 45 and 90 days.
    static long long now = m_base + 1000LL * 86400;
    // Static, so each row starts 1000 days after the last and well away from its alarms. From the
    // second row on, the time lies above 2147483647 and fits only in 64 bits.
    now += 1000LL * 86400;
    CLogParam p;
    QCOMPARE(lib()->GetSysConfig(102, &p), 0);
    // A different retention first, so that the next write is a change.
    g_now = now;
    // Permanent is used as the other value, except for the permanent row itself, which starts from
    // 30 days. It is written before the row's alarms exist, so it cannot remove them.
    p.alarmLogRetention = retention == 3 ? 1 : 3;
    QCOMPARE(lib()->SetSysConfig(102, &p), 0);
    std::vector<std::pair<int, long long>> ids;
    for (int age : {5, 20, 45, 90})
        ids.emplace_back(age, raise(501, m_camChannel, 2, 0, now - age * 86400LL));
    // raise() has left the clock at the last alarm, 90 days back. Pruning from there with 10 days
    // to keep would put the limit 100 days before now, and nothing would be removed.
    g_now = now;
    p.alarmLogRetention = retention;
    QCOMPARE(lib()->SetSysConfig(102, &p), 0);
    for (const auto& [age, id] : ids) {
        CAlarmBean a;
        const int rc = lib()->AlarmGetElement(id, a);
        // Checks both directions: a younger alarm must still be found and an older one must be
        // gone.
        QCOMPARE(rc == 0, age < keptDays);
    }
    // Pruning again (as the simulator does each hour) finds nothing more.
    QCOMPARE(svc::pruneAlarms(), 0);
    for (const auto& [age, id] : ids) {
        CAlarmBean a;
        QCOMPARE(lib()->AlarmGetElement(id, a) == 0, age < keptDays);
    }
}

void AlarmsTest::cleanupTestCase()
{
    lib()->SessionLogout();
    lib()->CleanupService();
    CServiceManager::DelInstance();
    // The real clock returns only after the service has been shut down, so the service does not
    // see the time jump while running.
    svc::setClockForTests(nullptr);
}

HALVERN_TEST_MAIN(AlarmsTest)
#include "tst_alarms.moc"
