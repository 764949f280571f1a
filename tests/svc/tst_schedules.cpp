// Recording schedules and templates in the store: defaults, storing and
// reading back, refused plans, the read-only camera, copies as a batch task,
// the period-time helper, and the rights table behind the user editor.

#include "common_util.h"
#include "event_recorder.h"
#include "library_under_test.h"
#include "service_manager.h"
#include "sim_site.h"
#include "svc_codes.h"
#include "test_env.h"

#include <QtTest>

using HalvernTest::lib;

namespace {

// Video channels carrying a schedule: the recorder's channels, then cameras.
std::list<CChannelBean> scheduleChannels()
{
    // Devices are walked in the order the library lists them, and splice moves each device's
    // channels to the end of the result, so channels of one device stay together.
    std::list<long long> devices;
    lib()->DevGetDeviceList(DEVICE_TYPE_ENCODER, devices);
    std::list<CChannelBean> out;
    for (long long dev : devices) {
        std::list<CChannelBean> chans;
        lib()->DevGetChannelList(dev, CHANNEL_TYPE_VIDEO, 4096, chans);
        out.splice(out.end(), chans);
    }
    return out;
}

// Returns a copy of the first channel with this name, or a default CChannelBean when none matches.
// A caller that needs the channel to exist has to check chnId itself.
CChannelBean channelNamed(const std::string& name)
{
    for (const CChannelBean& c : scheduleChannels())
        if (c.name == name)
            return c;
    return CChannelBean();
}

// Fills the first period of days 1 to 5 only. The days array is used from index 1 (day 7 is read
// elsewhere), and days 6 and 7 keep whatever a default CPlanBean holds.
CPlanBean workPlan(const char* start, const char* end)
{
    CPlanBean p;
    for (int d = 1; d <= 5; ++d) {
        p.days[d].periods[0].start = start;
        p.days[d].periods[0].end = end;
    }
    return p;
}

} // namespace

// All tests share one running service and its store, and Qt Test runs the slots in the order they
// are declared. The checks for defaults therefore have to stand before the tests that store
// something: template 3 is read as empty before it is renamed, and Camera 01 is read before a
// schedule is stored or copied to it.
class SchedulesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The service has to be up before the login, and the tests rely on this admin session. A
        // test that logs in as someone else logs the admin in again at its end.
        QCOMPARE(lib()->StartupService(), 0);
        QCOMPARE(HalvernTest::loginAdmin(), 0);
    }
    void cleanupTestCase()
    {
        // Teardown runs in the reverse order of the setup: session first, then the service, and
        // the manager instance last.
        lib()->SessionLogout();
        lib()->CleanupService();
        CServiceManager::DelInstance();
    }

    void templatesStartWithTheTwoBuiltInOnes()
    {
        std::list<long long> ids;
        QCOMPARE(lib()->TempQueryElement(ids), 0);
        // There are 19 slots numbered 1 to 19. Two are filled from the start, and slot 3 can be
        // read although its name is still empty.
        QCOMPARE(int(ids.size()), 19);
        QCOMPARE(ids.front(), 1LL);
        QCOMPARE(ids.back(), 19LL);
        CPlanTemplateBean allDay, workDay, third;
        QCOMPARE(lib()->TempGetElement(1, allDay), 0);
        QCOMPARE(lib()->TempGetElement(2, workDay), 0);
        QCOMPARE(lib()->TempGetElement(3, third), 0);
        QCOMPARE(allDay.name, std::string("All Day"));
        QCOMPARE(allDay.plan.days[7].periods[0].end, std::string("24:00:00"));
        QCOMPARE(workDay.plan.days[1].periods[0].start, std::string("08:00:00"));
        // Day 6 is outside the working week. Nothing lies before 00:00:00, so a first period
        // ending there covers no time.
        QCOMPARE(workDay.plan.days[6].periods[0].end, std::string("00:00:00"));
        QVERIFY(third.name.empty());
        // 20 is the first id past the last slot.
        QCOMPARE(lib()->TempGetElement(20, third), int(SvcErr::NOT_FOUND));
    }

    void templateModifiedIsReadBack()
    {
        CPlanTemplateBean t;
        QCOMPARE(lib()->TempGetElement(3, t), 0);
        t.name = "Nights";
        t.plan = workPlan("20:00:00", "24:00:00");
        CExPlanBean h;
        h.date = "2026-12-25";
        // Only the end is set, so the holiday also shows that a default start survives storing.
        h.periods[0].end = "12:00:00";
        t.plan.holidays.push_back(h);
        QCOMPARE(lib()->TempModifyElement(t), 0);
        CPlanTemplateBean back;
        QCOMPARE(lib()->TempGetElement(3, back), 0);
        // Compares the whole bean, so the name, the weekly plan and the holiday list must all come
        // back unchanged.
        QVERIFY(back == t);
        // The built-in templates stay as they are.
        CPlanTemplateBean allDay;
        lib()->TempGetElement(1, allDay);
        allDay.name = "Mine";
        QCOMPARE(lib()->TempModifyElement(allDay), int(SvcErr::NOT_SUPPORTED));
    }

    void badPlansAreRefused_data()
    {
        // The number picks the case in the switch of badPlansAreRefused, so a new row needs a
        // matching case there.
        QTest::addColumn<int>("fault");
        QTest::newRow("start past the day") << 0;
        QTest::newRow("end past 24:00:00") << 1;
        QTest::newRow("not a time") << 2;
        QTest::newRow("seventeen holidays") << 3;
        QTest::newRow("holiday twice") << 4;
        QTest::newRow("holidays out of order") << 5;
    }
    void badPlansAreRefused()
    {
        QFETCH(int, fault);
        CPlanTemplateBean t;
        QCOMPARE(lib()->TempGetElement(4, t), 0);
        // Kept to prove that a refused plan leaves the stored template untouched. For the same
        // reason every row starts from the same template 4.
        const CPlanTemplateBean before = t;
        CExPlanBean h;
        switch (fault) {
        // 24:00:00 is accepted as the end of a period but not as its start, since no time is left
        // after it.
        case 0: t.plan.days[1].periods[0].start = "24:00:00"; break;
        case 1: t.plan.days[1].periods[0].end = "24:00:01"; break;
        case 2: t.plan.days[1].periods[0].end = "8 o'clock"; break;
        case 3:
            // The dates run from 2027-01-01 to 2027-01-17, all different and rising, so only their
            // number can be the reason for the refusal.
            for (int i = 0; i < 17; ++i) {
                h.date = QDate(2027, 1, 1).addDays(i).toString("yyyy-MM-dd").toStdString();
                t.plan.holidays.push_back(h);
            }
            break;
        case 4:
            h.date = "2027-01-01";
            t.plan.holidays = {h, h};
            break;
        // Both dates are valid and differ, which leaves their order as the only fault.
        case 5: {
            CExPlanBean later = h;
            later.date = "2027-05-01";
            h.date = "2027-01-01";
            t.plan.holidays = {later, h};
            break;
        }
        }
        QCOMPARE(lib()->TempModifyElement(t), int(SvcErr::INVALID_PARAM));
        CPlanTemplateBean back;
        lib()->TempGetElement(4, back);
        QVERIFY(back == before);
    }

    void planIsStoredAndReadBack()
    {
        const CChannelBean chn = channelNamed("Camera 01");
        QVERIFY(chn.chnId > 0);
        CLocalRecordPlanBean plan;
        QCOMPARE(lib()->CameraGetLocalRecordPlan(chn.chnId, plan), 0);
        // Before anything was stored: the default, all day.
        QCOMPARE(plan.enabled, 1);
        QCOMPARE(plan.plan.days[3].periods[0].end, std::string("24:00:00"));

        // Day 3 now ends at 12:00:00 instead of the default 24:00:00, so the stored plan and the
        // default can be told apart below.
        plan.plan = workPlan("08:00:00", "12:00:00");
        plan.enabled = 0; // a switched-off schedule keeps its plan
        QCOMPARE(lib()->CameraSetLocalRecordPlan(chn.chnId, plan), 0);
        CLocalRecordPlanBean back;
        QCOMPARE(lib()->CameraGetLocalRecordPlan(chn.chnId, back), 0);
        QVERIFY(back == plan);

        // Starts as a copy of the stored plan, whose day 3 ends at 12:00:00. Reading 24:00:00
        // afterwards shows that the call overwrote it with the default and not with the stored
        // schedule.
        CLocalRecordPlanBean def = back;
        QCOMPARE(lib()->CameraGetDefaultLocalRecordPlan(chn.chnId, def), 0);
        QCOMPARE(def.plan.days[3].periods[0].end, std::string("24:00:00"));
    }

    void readOnlyAndOfflineCameras()
    {
        // Camera 02 keeps a schedule of its own: 4, and storing is refused.
        const CChannelBean ro = channelNamed("Camera 02");
        CLocalRecordPlanBean plan;
        QCOMPARE(lib()->CameraGetLocalRecordPlan(ro.chnId, plan), int(SvcErr::NOT_SUPPORTED));
        QCOMPARE(lib()->CameraSetLocalRecordPlan(ro.chnId, plan), int(SvcErr::NOT_SUPPORTED));
        // Camera 04 is offline.
        const CChannelBean off = channelNamed("Camera 04");
        // Reading works while the camera is offline; only storing needs the device.
        QCOMPARE(lib()->CameraGetLocalRecordPlan(off.chnId, plan), 0);
        QCOMPARE(lib()->CameraSetLocalRecordPlan(off.chnId, plan), int(SvcErr::DEVICE_OFFLINE));
        QCOMPARE(lib()->CameraGetLocalRecordPlan(987654321, plan), int(SvcErr::NOT_FOUND));
    }

    void copyRunsAsOneBatchItemPerDevice()
    {
        // Created before the copy starts so that no task event is missed.
        EventRecorder tasks(EVENT_GROUP_TASK);
        std::list<long long> targets;
        QList<DEV_ID> devices;
        for (const char* name : {"Camera 01", "Camera 03"}) {
            const CChannelBean c = channelNamed(name);
            targets.push_back(c.chnId);
            devices << c.deviceId;
        }
        // Two channels of the recorder: one device, one item.
        int recorderChannels = 0;
        // Takes at most two online channels with CH0 in their name. The post-increment is 0 only
        // for the first, so the recorder enters devices once although it adds two targets.
        for (const CChannelBean& c : scheduleChannels())
            if (c.stateCode == 0 && c.name.find("CH0") != std::string::npos
                && recorderChannels < 2) {
                targets.push_back(c.chnId);
                if (recorderChannels++ == 0)
                    devices << c.deviceId;
            }
        // Two cameras and two recorder channels. This stops the test early if the site offers
        // fewer channels than the event count below assumes.
        QCOMPARE(int(targets.size()), 4);
        CLocalRecordPlanBean plan;
        plan.enabled = 1;
        plan.plan = workPlan("06:00:00", "09:30:00");
        QCOMPARE(lib()->CopyRecplan(targets, plan, 0), 0);
        // The copy goes on after CopyRecplan has returned, so the test waits for the events. With
        // Camera 01, Camera 03 and the recorder in devices, 1 + 3 = 4 are expected: one per device
        // and one more for the task. Reading the plans back sooner could still find the old ones.
        QTRY_COMPARE(tasks.count(SvcEvent::TASK_EVENT), 1 + devices.size());
        for (long long chn : targets) {
            CLocalRecordPlanBean back;
            QCOMPARE(lib()->CameraGetLocalRecordPlan(chn, back), 0);
            QVERIFY(back.plan == plan.plan);
        }
        // The same targets and plan were accepted with 0, so the last argument alone causes this
        // refusal.
        QCOMPARE(lib()->CopyRecplan(targets, plan, 1), int(SvcErr::INVALID_PARAM));
    }

    void recorderFollowsTheStoredSchedule()
    {
        const CChannelBean chn = channelNamed("Camera 03");
        // Gives the end of the last recording in the list, or -1 when there is none. The window of
        // two days either side of now is worked out anew on each call, so repeated calls can see a
        // recording grow.
        const auto lastEnd = [&] {
            const int now = int(QDateTime::currentSecsSinceEpoch());
            std::list<CRecordBean> found;
            lib()->AvSearchRecord(chn.chnId, tagRecordSrc(SVC_RECORD_SRC_DEVICE),
                                  tagRecordType(RECORD_TYPE_NORMAL), now - 2 * 86400,
                                  now + 2 * 86400, found);
            return found.empty() ? -1 : found.back().end;
        };
        // A schedule without periods: nothing is recorded after it was stored,
        // the hours before keep their recording.
        CLocalRecordPlanBean none;
        // The schedule stays switched on, so it is the empty plan that stops the recording and not
        // the enabled flag.
        none.enabled = 1;
        QCOMPARE(lib()->CameraSetLocalRecordPlan(chn.chnId, none), 0);
        const int stopped = lastEnd();
        // Also rules out the -1 of an empty search, which would make the later comparisons
        // meaningless.
        QVERIFY(stopped > 0);
        // The recorder's spans are in seconds of its own clock: two of them on.
        const N_TIME_T then = lib()->DevGetCurrentTime(chn.deviceId);
        QVERIFY(then > 0);
        QTRY_VERIFY(lib()->DevGetCurrentTime(chn.deviceId) >= then + 2);
        QCOMPARE(lastEnd(), stopped);
        // All day again: recording goes on up to the present.
        CLocalRecordPlanBean allDay;
        QCOMPARE(lib()->CameraGetDefaultLocalRecordPlan(chn.chnId, allDay), 0);
        QCOMPARE(lib()->CameraSetLocalRecordPlan(chn.chnId, allDay), 0);
        // The end must move at least two seconds past the stop.
        QTRY_VERIFY(lastEnd() > stopped + 1);
    }

    void periodTimes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("secs");
        // secs is the expected count, with -1 for text that is not a valid time. For 13:45:30 it
        // is 13 * 3600 + 45 * 60 + 30 = 49530.
        QTest::newRow("midnight") << "00:00:00" << 0;
        QTest::newRow("end of day") << "24:00:00" << 86400;
        QTest::newRow("afternoon") << "13:45:30" << 49530;
        QTest::newRow("past the day") << "24:00:01" << -1;
        QTest::newRow("minutes 60") << "10:60:00" << -1;
        QTest::newRow("two parts") << "10:00" << -1;
        QTest::newRow("letters") << "aa:bb:cc" << -1;
    }
    void periodTimes()
    {
        QFETCH(QString, text);
        QFETCH(int, secs);
        // The helper gets the buffer of a local copy, so text itself is still intact for the
        // comparison below.
        QByteArray bytes = text.toLatin1();
        QCOMPARE(CCommonUtil::TimeStringToSecCount2(bytes.data()), secs);
        // Valid times must also convert back to exactly the same text, including 24:00:00, which
        // must not wrap to 00:00:00. The -1 rows have nothing to convert back.
        if (secs >= 0) {
            std::string back;
            CCommonUtil::SecCountToString2(secs, back);
            QCOMPARE(QString::fromStdString(back), text);
        }
    }

    // Regression: the codes stored for the device-side rights (42 and up)
    // were answered 0 by the session whatever the editor granted.
    void deviceSideRightsAnswerAsGranted_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("form");
        // code and form are the two arguments of ConvertPermToNormal. The first two rows use form
        // 0 and the device rows form 1.
        QTest::newRow("Snapshot") << 102 << 0;
        QTest::newRow("Download Remote Recording") << 202 << 0;
        QTest::newRow("Device Configuration") << 700 << 1;
        QTest::newRow("Alarm Configuration of devices") << 800 << 1;
    }

    void deviceSideRightsAnswerAsGranted()
    {
        QFETCH(int, code);
        QFETCH(int, form);
        const int right = CCommonUtil::ConvertPermToNormal(code, form);
        QVERIFY(right >= 42 && right < SVC_RIGHT_COUNT);
        CUserBean op;
        // Users of earlier rows stay in the store, so the code is added to keep names unique, for
        // example devop102 and devop202.
        op.name = "devop" + std::to_string(code);
        op.password = "Dev-Op-1";
        op.level = USER_LEVEL_OPERATOR;
        CUserPermissionParam scope;
        // The right is given twice, as the key of the map and inside the scope entry.
        scope.code = right;
        op.scopedRights[right] = scope;
        // Nothing here sets the user's id, so the UserModifyElement call below relies on this call
        // to fill it in.
        QCOMPARE(lib()->UserAddElement(op), 0);
        lib()->SessionLogout();
        QCOMPARE(lib()->SessionLogin(op.name.c_str(), "Dev-Op-1", 0), 0);
        QCOMPARE(lib()->SessionQueryUserPermission(right), 1);
        lib()->SessionLogout();
        QCOMPARE(HalvernTest::loginAdmin(), 0);
        op.scopedRights.clear();
        // An empty password in a modify keeps the stored one: the login after it still succeeds
        // with Dev-Op-1.
        op.password.clear();
        QCOMPARE(lib()->UserModifyElement(op), 0);
        lib()->SessionLogout();
        // A fresh login, so the answer comes from the rights as they are stored now.
        QCOMPARE(lib()->SessionLogin(op.name.c_str(), "Dev-Op-1", 0), 0);
        QCOMPARE(lib()->SessionQueryUserPermission(right), 0);
        lib()->SessionLogout();
        QCOMPARE(HalvernTest::loginAdmin(), 0);
    }

    // Regression: "Access Control Realtime Monitoring" was stored as the right
    // the access page reads for its records tab, and the records right as
    // its realtime tab.
    void editorRightsAreTheOnesThePagesRead_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("right");
        QTest::newRow("Device Management") << 605 << int(SvcRight::DEVICE_MANAGEMENT);
        QTest::newRow("Alarm Acknowledgement") << 801 << int(SvcRight::ALARM_ACK);
        QTest::newRow("User Management") << 1000 << int(SvcRight::USER_MANAGEMENT);
        QTest::newRow("Exit") << 1101 << int(SvcRight::EXIT);
        QTest::newRow("Face Realtime Monitoring") << 1403 << int(SvcRight::FACE_LIVE);
        // The three access codes must give three different rights; swapping any two would open the
        // wrong tab.
        QTest::newRow("Access Library Management") << 1501 << int(SvcRight::ACCESS_LIBRARIES);
        QTest::newRow("Access Realtime Monitoring") << 1502 << int(SvcRight::ACCESS_LIVE);
        QTest::newRow("Access Entry/Exit Records") << 1503 << int(SvcRight::ACCESS_RECORDS);
    }

    void editorRightsAreTheOnesThePagesRead()
    {
        QFETCH(int, code);
        QFETCH(int, right);
        QCOMPARE(CCommonUtil::ConvertPermToNormal(code, 0), right);
    }

    void rightsTableMatchesTheSessionsChecks()
    {
        // Every listed right has a camera form; the menu rights are the ones
        // without a scope.
        for (int i = 0; i < PERMISSION_CAPABILITY_COUNT; ++i) {
            // The code is passed as the failure message, since the loop index alone would not tell
            // which right has no mapping.
            const int code = PERMISSION_CAPABILITY_SET[i];
            QVERIFY2(CCommonUtil::ConvertPermToNormal(code, 0) >= 0,
                     qPrintable(QString::number(code)));
        }
        // Code 500 exists in both forms and each has a right of its own, while 100 has no form 1
        // and gives -1, as does the unknown code 4242.
        QCOMPARE(CCommonUtil::ConvertPermToNormal(500, 1) >= 0, true);
        QVERIFY(CCommonUtil::ConvertPermToNormal(500, 1)
                != CCommonUtil::ConvertPermToNormal(500, 0));
        QCOMPARE(CCommonUtil::ConvertPermToNormal(100, 1), -1);
        QCOMPARE(CCommonUtil::ConvertPermToNormal(4242, 0), -1);
        QVERIFY(CCommonUtil::IsMenuPermissionType(801) != 0);
        QCOMPARE(CCommonUtil::IsMenuPermissionType(100), 0);

        // Alarm acknowledgement given and taken in the editor's terms.
        CUserBean op;
        op.name = "ackop";
        op.password = "Ack-Op-1";
        op.level = USER_LEVEL_OPERATOR;
        // Menu rights are stored as converted rights, not as editor codes, so 801 goes through the
        // same conversion as in the editor.
        op.menuRights = {CCommonUtil::ConvertPermToNormal(801, 0)};
        QCOMPARE(lib()->UserAddElement(op), 0);
        lib()->SessionLogout();
        QCOMPARE(lib()->SessionLogin("ackop", "Ack-Op-1", 0), 0);
        QCOMPARE(lib()->SessionQueryUserPermission(SvcRight::ALARM_ACK), 1);
        lib()->SessionLogout();
        QCOMPARE(HalvernTest::loginAdmin(), 0);
        op.menuRights.clear();
        op.password.clear();
        QCOMPARE(lib()->UserModifyElement(op), 0);
        lib()->SessionLogout();
        QCOMPARE(lib()->SessionLogin("ackop", "Ack-Op-1", 0), 0);
        QCOMPARE(lib()->SessionQueryUserPermission(SvcRight::ALARM_ACK), 0);

        // The operator changes their own password without the user right,
        // but never their own name, level or rights.
        CUserBean self;
        // The session still belongs to ackop, who holds no rights at this point. The id was filled
        // in when the admin added the user.
        QCOMPARE(lib()->UserGetElement(op.id, self), 0);
        self.password = "Ack-Op-2";
        self.menuRights = {34};
        // The password change is accepted, but the rights sent along with it grant nothing: the
        // acknowledgement right still answers 0.
        QCOMPARE(lib()->UserModifyElement(self), 0);
        QCOMPARE(lib()->SessionQueryUserPermission(SvcRight::ALARM_ACK), 0);
        self.name = "renamed";
        QCOMPARE(lib()->UserModifyElement(self), int(SvcErr::NO_PERMISSION));
        // The name is put back so that the level is the only forbidden change in the next attempt.
        self.name = "ackop";
        self.level = USER_LEVEL_ADMIN;
        QCOMPARE(lib()->UserModifyElement(self), int(SvcErr::NO_PERMISSION));
        lib()->SessionLogout();
        // Shows that the new password was stored and that the refused rename left the login name
        // as it was.
        QCOMPARE(lib()->SessionLogin("ackop", "Ack-Op-2", 0), 0);
        lib()->SessionLogout();
        QCOMPARE(HalvernTest::loginAdmin(), 0);
    }
};

// The Q_OBJECT class is declared in a .cpp file, so the moc output has to be included here for its
// meta-object code to be compiled.
HALVERN_TEST_MAIN(SchedulesTest)
#include "tst_schedules.moc"
