// The operation log: what the library's operations write, the condition
// texts it accepts and refuses, the rights of the logged-in user over the
// results, paging, and pruning by retention (event 32 only then).

#include "../../svc/src/alarm_hooks.h"
#include "../../svc/src/session_hooks.h"
#include "event_recorder.h"
#include "library_under_test.h"
#include "service_manager.h"
#include "svc_sys_config.h"
#include "test_env.h"

#include <QDir>
#include <QTemporaryDir>
#include <QWidget>
#include <QtTest>

#include <algorithm>
#include <vector>

using HalvernTest::lib;

namespace {

// The library's present time in seconds since the epoch. It stands still unless a test moves it,
// so records written between two moves share one second and their order shows in the ids, not in
// the times.
long long g_now = 0;
long long fakeNow()
{
    return g_now;
}

// Logs out whoever is in the session first and ignores that result, so it also works with nobody
// logged in. Switching users thus leaves a log-out and a log-in record, which the counts in later
// tests include. A failed QCOMPARE returns from this helper, not from the test that called it.
void login(const char* user, const char* password)
{
    lib()->SessionLogout();
    QCOMPARE(lib()->SessionLogin(user, password, 0), 0);
}

void loginAdmin()
{
    login("admin", HalvernTest::adminPassword());
}

// Runs the condition and reads its whole result: start 0 with count 0 asks for all rows. A refused
// condition also gives an empty list, so a caller that must tell it from "no match" passes rc. The
// call replaces the last query, the one that LogGetElement pages through.
std::list<CLogBean> query(const char* condition, int* rc = nullptr)
{
    unsigned int total = 12345;
    const int r = lib()->LogQueryElement(condition, &total);
    if (rc)
        *rc = r;
    std::list<CLogBean> out;
    if (r == 0)
        lib()->LogGetElement(0, 0, out);
    return out;
}

// Both values must be on the same record. The result is not looked at, so a failed operation
// counts as well.
bool anyOf(const std::list<CLogBean>& logs, int operation, const std::string& user)
{
    for (const CLogBean& l : logs)
        if (l.operation == operation && l.user == user)
            return true;
    return false;
}

} // namespace

// Qt Test runs the slots in the order they are declared, and they all share one log, session and
// clock. The exact counts in conditions come from the log-ins of initTestCase, and
// restartedLibraryPrunesAgain needs the 10-day retention that retentionPrunesAndAnnounces sets.
// Moving a slot, or adding one that logs in as another user, can change these results.
class OpLogsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        g_now = QDateTime::currentSecsSinceEpoch();
        // Set before the library starts, so that the first records already carry the test's time.
        svc::setClockForTests(&fakeNow);
        QCOMPARE(lib()->StartupService(), 0);
        loginAdmin();
        // Two administrators and two operators besides the super administrator.
        for (auto [name, level] : {std::pair<const char*, int>{"adm1", USER_LEVEL_ADMIN},
                                   {"adm2", USER_LEVEL_ADMIN},
                                   {"op1", USER_LEVEL_OPERATOR},
                                   {"op2", USER_LEVEL_OPERATOR}}) {
            CUserBean u;
            u.name = name;
            u.password = "Pass-Word-1";
            u.level = level;
            QCOMPARE(lib()->UserAddElement(u), 0);
        }
        // login() logs the previous user out, and the logout after the loop ends op2's session, so
        // each of the four leaves one log-in and one log-out. The rows of conditions_data that
        // expect 2 and 4 matches count these.
        for (const char* name : {"adm1", "adm2", "op1", "op2"})
            login(name, "Pass-Word-1");
        lib()->SessionLogout();
        // Tried with nobody logged in, so no log-out goes with it. This is op1's single failed
        // record, which the "like and result" row and the check for attempts left look for.
        QCOMPARE(lib()->SessionLogin("op1", "wrong", 0), int(SvcErr::WRONG_PASSWORD));
        loginAdmin();
    }
    // The session ends while the library still runs, and the test clock goes last, after the
    // instance that reads it.
    void cleanupTestCase()
    {
        lib()->SessionLogout();
        lib()->CleanupService();
        CServiceManager::DelInstance();
        svc::setClockForTests(nullptr);
    }

    // Makes a device edit and an acknowledged alarm here. The log-in, log-out and user records it
    // looks for were written by initTestCase.
    void operationsWriteTheirRecords()
    {
        // Listens before the first operation, so that an event posted by any of them would be
        // counted.
        EventRecorder logEvents(EVENT_GROUP_OPERATION_LOG);
        std::list<long long> devices;
        lib()->DevGetDeviceList(DEVICE_TYPE_ENCODER, devices);
        CDeviceBean dev;
        // Reads the whole device first, so that the save below starts from its present values.
        QCOMPARE(lib()->DevGetElement(devices.back(), dev), 0);
        dev.name = "Gate Camera";
        dev.password.clear();
        QCOMPARE(lib()->DevModifyElement(dev), 0);

        std::list<CChannelBean> chans;
        lib()->DevGetChannelList(dev.id, CHANNEL_TYPE_VIDEO, 0, chans);
        long long alarmId = -1;
        // Raises the alarm through the service's own hook, which hands back the id that the
        // acknowledgement needs.
        QCOMPARE(svc::raiseAlarm(1, chans.front().chnId, 1, 0, &alarmId), 0);
        std::list<long long> ids{alarmId};
        QCOMPARE(lib()->AlarmCheck(ids, "seen"), 0);

        const std::list<CLogBean> logs = query("");
        QVERIFY(anyOf(logs, 0, "op1"));    // log-in
        QVERIFY(anyOf(logs, 2, "op1"));    // log-out
        QVERIFY(anyOf(logs, 9, "admin"));  // user added
        QVERIFY(anyOf(logs, 20, "admin")); // alarm acknowledged
        // The checks in the loop run only on matching records and would pass if there were none.
        // These flags make a missing record fail the test.
        bool failed = false, edited = false;
        for (const CLogBean& l : logs) {
            if (l.operation == 1 && l.user == "op1") {
                failed = true;
                QCOMPARE(l.type, 0);
                QCOMPARE(l.result, int(SvcErr::WRONG_PASSWORD));
                QCOMPARE(l.p1, std::string("op1"));
                QCOMPARE(l.p2, std::string("4")); // attempts left
            }
            if (l.operation == 4) {
                edited = true;
                QCOMPARE(l.module, 1);
                // The new name stands in both fields, so the record shows the device as it is
                // after the edit.
                QCOMPARE(l.p1, std::string("Gate Camera"));
                QCOMPARE(l.devName, std::string("Gate Camera"));
            }
        }
        QVERIFY(failed);
        QVERIFY(edited);
        // Newest first, local times.
        QVERIFY(logs.front().id > logs.back().id);
        // fromString gives an invalid time for text that departs from the pattern, so this checks
        // the form of the text, not which time zone it is in.
        QVERIFY(
            QDateTime::fromString(QString::fromStdString(logs.front().time), "yyyy-MM-dd hh:mm:ss")
                .isValid());
        // A new record posts nothing: the log page would query in a loop.
        lib()->WaitEventsDelivered();
        // Zero counts as proof because the wait above lets pending events arrive first.
        QCOMPARE(logEvents.count(SvcEvent::OPERATION_LOGS_CHANGED), 0);
    }

    // A row has -1 where the number of matches depends on what earlier tests wrote. Refused
    // conditions expect 0 because query() returns an empty list for them.
    void conditions_data()
    {
        QTest::addColumn<QString>("condition");
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("matches"); // -1: any
        QTest::newRow("empty") << "" << 0 << -1;
        QTest::newRow("type") << "fl_log_type= 0 " << 0 << -1;
        // op2's log-in and log-out from initTestCase.
        QTest::newRow("user equal") << "fl_log_user = 'op2' " << 0 << 2;
        // AND follows the closing quote without a space and must still be read as a keyword. The
        // one match is op1's attempt with the wrong password.
        QTest::newRow("like and result")
            << "fl_log_type= 0 AND fl_log_user LIKE '%op%'AND fl_log_result!= 0 " << 0 << 1;
        // Two records each for op2 and adm2.
        QTest::newRow("in list") << "fl_log_user IN ('op2','adm2')" << 0 << 4;
        // In the condition itself this reads '%\%%' ESCAPE '\': any user name that holds a real
        // percent sign. Were the escape ignored, the pattern would not ask for that sign at all.
        QTest::newRow("escaped wildcard") << "fl_log_user LIKE '%\\%%' ESCAPE '\\'" << 0 << 0;
        // Two quotes inside the text stand for one, so this looks for the user o'p. It is accepted
        // and finds nobody, unlike the open quote further down, which is refused.
        QTest::newRow("quote doubled") << "fl_log_user = 'o''p' " << 0 << 0;
        QTest::newRow("time range")
            << "fl_log_time BETWEEN '2000-01-01 00:00:00' AND '2999-01-01 00:00:00' " << 0 << -1;
        // Were OR let through, "1= 1" would make the condition true for every record.
        QTest::newRow("or") << "fl_log_user = 'x' OR 1= 1" << int(SvcErr::INVALID_PARAM) << 0;
        QTest::newRow("unknown field") << "pwhash = 'x'" << int(SvcErr::INVALID_PARAM) << 0;
        QTest::newRow("statement end") << "fl_log_type= 1; DELETE FROM oplog" << 2 << 0;
        QTest::newRow("open quote") << "fl_log_user = 'x" << int(SvcErr::INVALID_PARAM) << 0;
        // A number field takes a bare number: the same value in quotes is refused, not converted.
        QTest::newRow("number as text") << "fl_log_type= '1'" << int(SvcErr::INVALID_PARAM) << 0;
        QTest::newRow("like on number")
            << "fl_log_type LIKE '1'" << int(SvcErr::INVALID_PARAM) << 0;
        QTest::newRow("empty in") << "fl_log_user IN )" << int(SvcErr::INVALID_PARAM) << 0;
        // The list after IN takes values, not a statement that reads another table.
        QTest::newRow("subquery") << "fl_log_user IN (SELECT name FROM users)"
                                  << int(SvcErr::INVALID_PARAM) << 0;
        QTest::newRow("comment") << "fl_log_type= 1 -- x" << int(SvcErr::INVALID_PARAM) << 0;
    }
    void conditions()
    {
        QFETCH(QString, condition);
        QFETCH(int, result);
        QFETCH(int, matches);
        int rc = -1;
        const std::list<CLogBean> logs = query(condition.toUtf8().constData(), &rc);
        QCOMPARE(rc, result);
        if (matches >= 0)
            QCOMPARE(int(logs.size()), matches);
        // Applies to the two rows that begin with this text, "type" and "like and result". The
        // trailing space is part of the match.
        for (const CLogBean& l : logs)
            if (condition.startsWith("fl_log_type= 0 "))
                QCOMPARE(l.type, 0);
    }

    void eachLevelSeesItsOwnShare()
    {
        // Whatever the condition asks, an administrator sees the own records
        // and the operators', an operator only the own.
        login("adm1", "Pass-Word-1");
        // A set, because the test asks whose records appear and not how many there are.
        QSet<QString> users;
        for (const CLogBean& l : query("fl_log_user IN ('admin','adm2','adm1','op1')"))
            users << QString::fromStdString(l.user);
        // The condition also named admin and adm2. Their records are left out without an error, so
        // rights narrow the result and do not refuse the query.
        QCOMPARE(users, QSet<QString>({"adm1", "op1"}));
        users.clear();
        for (const CLogBean& l : query(""))
            users << QString::fromStdString(l.user);
        QCOMPARE(users, QSet<QString>({"adm1", "op1", "op2"}));

        login("op2", "Pass-Word-1");
        users.clear();
        // The pattern matches any user name, so what keeps the result to op2 is the level alone.
        for (const CLogBean& l : query("fl_log_user LIKE '%'"))
            users << QString::fromStdString(l.user);
        QCOMPARE(users, QSet<QString>({"op2"}));

        lib()->SessionLogout();
        // Starts at 7 to show that a query with nobody logged in sets the count to 0 and does not
        // leave the caller's value in place.
        unsigned int total = 7;
        QCOMPARE(lib()->LogQueryElement("", &total), 2022);
        QCOMPARE(total, 0u);
        loginAdmin();
    }

    // Regression: snapshots, local recordings, playback and downloads left no
    // trace in the log.
    void videoOperationsAreLogged()
    {
        loginAdmin();
        std::list<long long> devices;
        lib()->DevGetDeviceList(DEVICE_TYPE_ENCODER, devices);
        std::list<CChannelBean> chans;
        long long camera = -1;
        std::string name;
        // Keeps the first device whose first channel has state 0. Clearing the list each time
        // makes sure that a device without channels cannot pass off the previous one's.
        for (long long dev : devices) {
            chans.clear();
            lib()->DevGetChannelList(dev, CHANNEL_TYPE_VIDEO, 0, chans);
            if (camera < 0 && !chans.empty() && chans.front().stateCode == 0) {
                camera = chans.front().chnId;
                name = chans.front().name;
            }
        }
        QVERIFY(camera > 0);
        QWidget pane;
        pane.resize(320, 180);
        pane.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pane));
        // The native window handle ties the calls below together: playing, snapshot and recording
        // all name the pane by it. It is good as long as the pane exists.
        const N_HWND h = reinterpret_cast<N_HWND>(pane.winId());
        QCOMPARE(lib()->AvPlayLive(camera, h, 1, 0, 0, WND_PLAY_LIVE), 0);
        QString path;
        QCOMPARE(lib()->AvSnapshot(h, 0, path), 0);
        QCOMPARE(lib()->AvStartRecord(h), 0);
        QCOMPARE(lib()->AvStopRecord(h), 0);
        QCOMPARE(lib()->AvStartManualRec(h), 0);
        QCOMPARE(lib()->AvStartManualRec(h), 0); // running already: no second record
        QCOMPARE(lib()->AvStopManualRec(h), 0);
        lib()->AvStopPlay(h);
        const int now = int(QDateTime::currentSecsSinceEpoch());
        CVideoRecordParam play;
        play.chnId = camera;
        play.begin = now - 3600;
        play.end = now - 60;
        play.start = play.begin;
        // The result is kept and not required to be 0, because the test is about the log: the
        // playback record must carry the same result as the call returned.
        const int played = lib()->AvRecordPlay(h, play);
        lib()->AvStopPlay(h);
        QCOMPARE(lib()->AvRecordStartDownload(camera, SVC_RECORD_SRC_DEVICE, RECORD_TYPE_ALL,
                                              now - 600, now - 300, DOWNLOAD_SPEED_NORMAL),
                 0);

        struct Seen
        {
            int operation;
            int result;
        };
        // Taken over for this camera and for admin only, so that other records of the same module
        // cannot satisfy the checks.
        std::vector<Seen> seen;
        for (const CLogBean& l : query("fl_log_module= 0 "))
            if (l.user == "admin" && l.devName == name)
                seen.push_back({l.operation, l.result});
        const auto logged = [&](int operation, int result) {
            return std::any_of(seen.begin(), seen.end(), [&](const Seen& s) {
                return s.operation == operation && s.result == result;
            });
        };
        QVERIFY(logged(52, 0)); // snapshot
        QVERIFY(logged(53, 0)); // local recording started
        QVERIFY(logged(54, 0)); // and stopped
        QVERIFY(logged(45, played));
        QVERIFY(logged(50, 0)); // download
        // Counted exactly, since the second start above also returned 0 but must not add a record.
        // QCOMPARE needs one type on both sides, hence 1L for the long that count_if gives here.
        QCOMPARE(std::count_if(seen.begin(), seen.end(),
                               [](const Seen& s) { return s.operation == 55 && s.result == 0; }),
                 1L);           // central recording started
        QVERIFY(logged(56, 0)); // and stopped
    }

    // The playback's record names its channel and span as "name/b<begin>/e<end>",
    // the channel's name as text: a "%1" in it takes no number.
    void playbackRecordKeepsTheChannelsName()
    {
        loginAdmin();
        std::list<long long> devices;
        lib()->DevGetDeviceList(DEVICE_TYPE_ENCODER, devices);
        // Holds the channel as found and serves to put the name back after the playback.
        CChannelBean camera;
        for (long long dev : devices) {
            std::list<CChannelBean> chans;
            lib()->DevGetChannelList(dev, CHANNEL_TYPE_VIDEO, 0, chans);
            if (camera.chnId <= 0 && !chans.empty() && chans.front().stateCode == 0)
                camera = chans.front();
        }
        QVERIFY(camera.chnId > 0);
        CChannelBean renamed = camera;
        // QString::arg fills the lowest-numbered marker left. With a pattern "%1/b%2/e%3" filled
        // one value at a time, this name would bring in a new %1, and the begin time would land
        // inside the name.
        renamed.name = "Yard %1";
        QCOMPARE(lib()->ModifyChnInfo(renamed), 0);
        QWidget pane;
        pane.resize(320, 180);
        pane.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pane));
        const N_HWND h = reinterpret_cast<N_HWND>(pane.winId());
        const int now = int(QDateTime::currentSecsSinceEpoch());
        CVideoRecordParam play;
        play.chnId = camera.chnId;
        play.begin = now - 3600;
        play.end = now - 60;
        play.start = play.begin;
        lib()->AvRecordPlay(h, play);
        lib()->AvStopPlay(h);
        // The name goes back before the log is read, so a failed comparison below does not leave
        // the channel renamed.
        QCOMPARE(lib()->ModifyChnInfo(camera), 0);
        QStringList p1s;
        // The channel has its old name again by now, yet the record is found under "Yard %1": it
        // keeps the name as text from the time of writing. Playbacks logged under the old name are
        // passed over.
        for (const CLogBean& l : query("fl_log_module= 0 "))
            if (l.operation == 45 && l.devName == renamed.name)
                p1s << QString::fromStdString(l.p1);
        // Comparing whole lists also proves that there is exactly one such record. A begin of
        // 1772323200 has its end 3540 seconds later and gives "Yard %1/b1772323200/e1772326740".
        QCOMPARE(p1s, QStringList{QStringLiteral("Yard %1/b") + QString::number(play.begin)
                                  + QStringLiteral("/e") + QString::number(play.end)});
    }

    // Regression: manual alarms, configuration imports and leaving the program
    // left no trace, while a download that only remembered its usual speed was
    // logged as a change of the recording settings.
    void operatorActionsAreLogged()
    {
        loginAdmin();
        // Gives -1 for a failed query, which cannot be mistaken for a condition without matches.
        const auto count = [](const char* condition) {
            unsigned int n = 0;
            return lib()->LogQueryElement(condition, &n) == 0 ? int(n) : -1;
        };
        std::list<long long> devices;
        lib()->DevGetDeviceList(DEVICE_TYPE_ENCODER, devices);
        QCOMPARE(lib()->AlarmTriggerEmergency(devices.front()), 0);
        const std::list<CLogBean> alarms = query("fl_log_module= 3 ");
        QVERIFY(std::any_of(alarms.begin(), alarms.end(), [](const CLogBean& l) {
            return l.operation == 19 && l.result == 0 && l.user == "admin" && !l.devName.empty();
        }));

        const int recordingChanges = count("fl_log_type= 1 ");
        CRecordParam r;
        QCOMPARE(lib()->GetSysConfig(SysConfigId::RECORD, &r), 0);
        QCOMPARE(lib()->SetSysConfig(SysConfigId::RECORD, &r), 0); // as it was
        QCOMPARE(count("fl_log_type= 1 "), recordingChanges);
        // Picks a value that surely differs from the stored one, 0 becoming 1 and anything else 0,
        // so that this save is a real change and adds one record.
        r.downloadSpeed = r.downloadSpeed == 0 ? 1 : 0;
        QCOMPARE(lib()->SetSysConfig(SysConfigId::RECORD, &r), 0);
        QCOMPARE(count("fl_log_type= 1 "), recordingChanges + 1);

        QTemporaryDir dir;
        const QString package = dir.filePath("config.zip");
        QCOMPARE(lib()->ExportSysConfig(package), 0);
        QCOMPARE(lib()->ImportSysConfig(package), 0);
        // An import that fails is logged too, with its error as the result.
        QCOMPARE(lib()->ImportSysConfig(dir.filePath("missing.zip")), int(SvcErr::NOT_FOUND));
        std::vector<int> imports;
        for (const CLogBean& l : query("fl_log_type= 1 "))
            if (l.operation == 40)
                imports.push_back(l.result);
        QCOMPARE(imports, (std::vector<int>{int(SvcErr::NOT_FOUND), 0})); // newest first
        // Removed before the restart below, so that the library does not find this file in its
        // data directory when it starts.
        QDir().remove(HalvernTest::dataDir() + QStringLiteral("config_import.zip"));

        // Leaving the program logs the operator out.
        const int logouts = count("fl_log_type= 0 AND fl_log_user = 'admin' ");
        // No SessionLogout comes before this, so the log-out record has to come from shutting the
        // library down. The later loginAdmin() finds no open session, which is why the count grows
        // by two and not three.
        lib()->CleanupService();
        CServiceManager::DelInstance();
        QCOMPARE(lib()->StartupService(), 0);
        loginAdmin();
        QCOMPARE(count("fl_log_type= 0 AND fl_log_user = 'admin' "), logouts + 2); // out, in
        std::list<CLogBean> last;
        // Reads the second row of the query that count() has just made: row 0 is the new log-in,
        // row 1 the log-out before it. Another query in between would change what this returns.
        QCOMPARE(lib()->LogGetElement(1, 1, last), 0);
        QCOMPARE(last.front().operation, 2);
    }

    void pagesOfTheLastQuery()
    {
        unsigned int total = 0;
        QCOMPARE(lib()->LogQueryElement("", &total), 0);
        std::list<CLogBean> all, first, second, past;
        QCOMPARE(lib()->LogGetElement(0, 0, all), 0);
        QCOMPARE(unsigned(all.size()), total);
        // Makes both pages of three full and leaves records after them.
        QVERIFY(total > 6);
        QCOMPARE(lib()->LogGetElement(0, 3, first), 0);
        QCOMPARE(lib()->LogGetElement(3, 3, second), 0);
        QCOMPARE(int(first.size()), 3);
        // The iterator runs on from the first page into the second, so a row repeated or skipped
        // between them shows as a wrong id.
        auto it = all.begin();
        for (const CLogBean& l : first)
            QCOMPARE(l.id, (it++)->id);
        for (const CLogBean& l : second)
            QCOMPARE(l.id, (it++)->id);
        // A start just past the last record is no error and gives an empty page; a negative start
        // is refused.
        QCOMPARE(lib()->LogGetElement(int(total), 10, past), 0);
        QVERIFY(past.empty());
        QCOMPARE(lib()->LogGetElement(-1, 10, past), int(SvcErr::INVALID_PARAM));

        // A record written after the query shifts none of its pages, read on
        // in order or in any order.
        CLogParam p;
        QCOMPARE(lib()->GetSysConfig(102, &p), 0);
        p.operationLogRetention = p.operationLogRetention == 2 ? 3 : 2; // nothing this new goes
        QCOMPARE(lib()->SetSysConfig(102, &p), 0);
        unsigned int grown = 0;
        QCOMPARE(lib()->LogQueryElement("", &grown), 0);
        QCOMPARE(grown, total + 1);
        QCOMPARE(lib()->LogQueryElement("", &total), 0);
        QCOMPARE(lib()->LogGetElement(0, 0, all), 0);
        lib()->SetSysConfig(102, &p); // written after the query
        const std::vector<CLogBean> expected(all.begin(), all.end());
        // Compares a page with the same stretch of the list read before the log grew. start must
        // not lie past the end of that list, or the subtraction of sizes would wrap round.
        const auto samePage = [&](int start, unsigned int count) {
            std::list<CLogBean> page;
            if (lib()->LogGetElement(start, count, page) != 0)
                return false;
            // Cuts the page at the end of the result: with 30 records, start 4 and count 100 give
            // end 30 and thus 26 rows. The length is checked before the ids, which keeps the index
            // below within the list.
            const size_t end = std::min(expected.size(), size_t(start) + count);
            if (page.size() != end - size_t(start))
                return false;
            size_t i = size_t(start);
            for (const CLogBean& l : page)
                if (l.id != expected[i++].id)
                    return false;
            return true;
        };
        QVERIFY(samePage(0, 2));
        QVERIFY(samePage(2, 2));
        QVERIFY(samePage(4, 2));
        // Goes back and overlaps pages already read, so the library cannot rely on being read
        // forward.
        QVERIFY(samePage(1, 3));
        QVERIFY(samePage(4, 100));
        QVERIFY(samePage(0, 100));
        std::list<CLogBean> again;
        QCOMPARE(lib()->LogGetElement(0, 0, again), 0);
        QCOMPARE(again.size(), all.size());
    }

    void retentionPrunesAndAnnounces()
    {
        EventRecorder logEvents(EVENT_GROUP_OPERATION_LOG);
        // Everything so far is 11 days old when the clock moves on.
        g_now += 11 * 86400;
        CLogParam p;
        QCOMPARE(lib()->GetSysConfig(102, &p), 0);
        p.operationLogRetention = 1; // 30 days: nothing goes
        QCOMPARE(lib()->SetSysConfig(102, &p), 0);
        lib()->WaitEventsDelivered();
        QCOMPARE(logEvents.count(SvcEvent::OPERATION_LOGS_CHANGED), 0);
        unsigned int before = 0;
        lib()->LogQueryElement("", &before);

        p.operationLogRetention = 0; // 10 days
        QCOMPARE(lib()->SetSysConfig(102, &p), 0);
        // The event comes some time after the call returns, so this waits for it. The records are
        // 11 days old, one day over the new limit, while the limit of 30 days above left them
        // alone.
        QTRY_COMPARE(logEvents.count(SvcEvent::OPERATION_LOGS_CHANGED), 1);
        unsigned int after = 0;
        lib()->LogQueryElement("", &after);
        // Only the two records of the retention changes themselves are left.
        QCOMPARE(after, 2u);
        QVERIFY(before > after);
    }

    // Regression: the time of the last prune outlived the library, so a
    // library restarted within the hour kept records past their retention.
    void restartedLibraryPrunesAgain()
    {
        // Retention is 10 days (above); records 20 days old arrive a minute
        // after the last prune.
        const long long now = g_now;
        // The log-out and log-in written at this time are the expired records. The clock then goes
        // to one minute past the old present, well within the hour between prunes.
        g_now = now - 20 * 86400;
        loginAdmin();
        g_now = now + 60;
        // Local time, the form in which the records keep theirs. It lies ten days after the
        // expired records and ten days before the others, so the condition picks out just the
        // expired ones.
        const QByteArray cutoff = QDateTime::fromSecsSinceEpoch(now - 10 * 86400)
                                      .toString("yyyy-MM-dd hh:mm:ss")
                                      .toUtf8();
        const QByteArray expired = "fl_log_time BETWEEN '2000-01-01 00:00:00' AND '" + cutoff + "'";
        // A failed query gives 999, so that it cannot pass for the 0 expected at the end.
        const auto expiredCount = [&] {
            unsigned int n = 0;
            return lib()->LogQueryElement(expired.constData(), &n) == 0 ? n : 999u;
        };
        const unsigned int expiredRecords = expiredCount();
        QVERIFY(expiredRecords > 0);
        // The same library prunes at most once an hour.
        loginAdmin();
        // The log-in just made is a chance to prune, yet the records stay. Without this check, the
        // 0 below could come from any log-in and would not show that the restart matters.
        QCOMPARE(expiredCount(), expiredRecords);

        CServiceManager::DelInstance();
        QCOMPARE(lib()->StartupService(), 0);
        loginAdmin(); // the new library's first record
        // The clock has not moved since the check above, so it is the new instance, with no
        // earlier prune of its own, that removes them.
        QCOMPARE(expiredCount(), 0u);
    }
};

HALVERN_TEST_MAIN(OpLogsTest)
#include "tst_oplogs.moc"
