// Face monitoring tasks through the facade: adding per channel and over
// devices with the limits, listing, changing and deleting with event 95, and
// the configuration runs the simulated cameras work through on the library's
// clock: progress, per-device results, member states, re-sending and the
// cameras' monitoring capacity.

#include "event_recorder.h"
#include "face_pictures.h"
#include "fake_clock.h"
#include "library_under_test.h"
#include "service_manager.h"
#include "sim_site.h"
#include "test_env.h"

#include <QtTest>

#include <memory>

using HalvernTest::lib;

using HalvernTest::deviceNamed;
using HalvernTest::firstChannelOf;

namespace {

// Gives -1 when the call fails, so a failure can be taken neither for a run at 0 nor for a
// finished one at 100.
int progress()
{
    int percent = -1;
    return HalvernTest::lib()->FaceGetTaskProgress(percent) == 0 ? percent : -1;
}

// A valid task that the tests then bend to their needs. It leaves status alone, and
// addListAndEvents finds it stored as 1, in use. The parameter hides the lib() function, hence the
// qualified calls elsewhere.
CFaceTaskInfo libraryTask(const std::string& name, COMMON_ID lib)
{
    CFaceTaskInfo t;
    t.name = name;
    t.libIds = {lib};
    t.threshold = 80;
    t.monitorType = MONITOR_TYPE_ALL;
    return t;
}

// (device, member name, code) of every member result of the last run.
using Outcome = QList<std::tuple<long long, QString, int>>;

// Flattens the result into one row per device and member, in the order the library gives them, and
// the tests compare that order too. A failed call gives an empty list, which matches none of the
// expected outcomes.
Outcome lastOutcome()
{
    std::list<CFaceTaskDevResultInfo> results;
    Outcome out;
    if (HalvernTest::lib()->FaceGetTaskResult(results) != 0)
        return out;
    for (const CFaceTaskDevResultInfo& d : results)
        for (const CFaceTaskMemberResult& m : d.members)
            out.append(std::make_tuple(d.devId, QString::fromStdString(m.memberName), m.result));
    return out;
}

} // namespace

// The slots run in declared order and some hand tasks on: runOverDevicesWithAnOfflineCamera to
// resendFailedMembers, and capacityOfAFullCamera to modifyAndDisable. The other tests delete their
// tasks, because a task left behind would change the lists and the used capacity that later tests
// check.
class FaceTasksTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void addListAndEvents();
    void addRefusals_data();
    void addRefusals();
    void sixteenTasksPerChannel();
    void deleteResults();
    void runOverDevicesWithAnOfflineCamera();
    void resendFailedMembers();
    void capacityOfAFullCamera();
    void modifyAndDisable();
    void cleanupTestCase();

private:
    // Returns the new library's id, or -1 when the library or its persons could not be added.
    COMMON_ID addLib(DEV_ID dev, const QString& name, const QStringList& persons);
    // Lets the cameras finish whatever run is under way.
    bool finishRun();

    // The clock the service's threads wait on. It stands still except where a test releases time,
    // so a run goes no further than the test allows.
    std::unique_ptr<HalvernTest::FakeClock> m_clock;
    DEV_ID m_cam1 = -1, m_cam2 = -1, m_cam3 = -1, m_cam4 = -1;
    long long m_chn1 = -1, m_chn2 = -1;
    COMMON_ID m_staff = -1; // three persons
    // Task of the device-list kind, left by one test for the next to re-send and delete. It stays
    // at -1 if that test stopped early, which the next one checks.
    long long m_lastTask = -1;
    // The two tasks that fill Camera 01, kept for modifyAndDisable.
    long long m_firstOnCam1 = -1;
    long long m_secondOnCam1 = -1;
};

COMMON_ID FaceTasksTest::addLib(DEV_ID dev, const QString& name, const QStringList& persons)
{
    CFaceLibInfo info;
    info.name = name;
    if (HalvernTest::lib()->FaceAddLib(dev, info) != 0)
        return -1;
    std::list<CFaceInfo> faces;
    for (const QString& p : persons) {
        CFaceInfo f;
        f.name = p.toStdString();
        // The record tests name 10240 bytes as the size a library takes for a face; this is above
        // it.
        f.picture.bytes = HalvernTest::pictureOfSize(12000);
        faces.push_back(f);
    }
    std::list<CBatchTaskResult> results;
    // With no persons the batch call is skipped and the library stays empty. The call's code alone
    // is checked here, not the single persons' results.
    if (!faces.empty() && HalvernTest::lib()->BatchAddFace(info.id, faces, results) != 0)
        return -1;
    return info.id;
}

bool FaceTasksTest::finishRun()
{
    // Releases far more time than any run here needs: at 100 ms a member, even 100 members take
    // 10000.
    m_clock->allowThreads(1000000);
    // The limit of 10000 is real milliseconds, not the fake clock's. The worker threads still need
    // real time to get through the released time.
    const bool ended = QTest::qWaitFor([this] { return progress() == 100; }, 10000);
    // Held again whether or not the run ended, so that the next run starts at 0 and stays there
    // until a test releases time.
    m_clock->holdThreads();
    return ended;
}

void FaceTasksTest::initTestCase()
{
    // The capacity of four is one more than the Staff library holds, which the capacity test
    // builds on. Camera 03 is the offline one.
    HalvernTest::writeSite({{"Recorders", 0},
                            {"Cameras", 4},
                            {"OfflineCameras", 3},
                            {"FaceMonitorCapacity", 4},
                            {"FaceMemberMs", 100}});
    // Created before the service starts, so that its threads meet the fake clock from the
    // beginning.
    m_clock = std::make_unique<HalvernTest::FakeClock>();
    QCOMPARE(HalvernTest::lib()->StartupService(), 0);
    QCOMPARE(HalvernTest::loginAdmin(), 0);
    m_cam1 = deviceNamed("Camera 01");
    m_cam2 = deviceNamed("Camera 02");
    m_cam3 = deviceNamed("Camera 03");
    m_cam4 = deviceNamed("Camera 04");
    m_chn1 = firstChannelOf("Camera 01");
    m_chn2 = firstChannelOf("Camera 02");
    QVERIFY(m_cam1 > 0 && m_cam2 > 0 && m_cam3 > 0 && m_cam4 > 0 && m_chn1 > 0 && m_chn2 > 0);
    // The library is added on Camera 01, but tasks on the other cameras use it as well.
    m_staff = addLib(m_cam1, QStringLiteral("Staff"), {"Ann", "Bo", "Cy"});
    QVERIFY(m_staff > 0);
}

void FaceTasksTest::addListAndEvents()
{
    EventRecorder events(EVENT_GROUP_FACE_TASK);
    CFaceTaskInfo t = libraryTask("Gate", m_staff);
    t.remarks = "front";
    // Start and end differ, so a mix-up of the two would show when the task is read back.
    t.start = 3600;
    t.end = 7200;
    QCOMPARE(HalvernTest::lib()->FaceAddTaskInfo(m_chn2, t), 0);
    QVERIFY(t.id > 0);
    QTRY_COMPARE(events.count(SvcEvent::FACE_TASKS), 1);
    // The event names the channel in p1, not the task.
    QCOMPARE(events.seen().front().event.p1, m_chn2);

    CFaceTaskInfo back;
    QCOMPARE(HalvernTest::lib()->FaceGetTaskInfo(t.id, back), 0);
    QCOMPARE(back.name, std::string("Gate"));
    QCOMPARE(back.remarks, std::string("front"));
    QCOMPARE(back.libIds, std::list<long long>{m_staff});
    QCOMPARE(back.monitorType, int(MONITOR_TYPE_ALL));
    QCOMPARE(back.threshold, 80);
    QCOMPARE(back.start, 3600);
    QCOMPARE(back.end, 7200);
    QCOMPARE(back.status, 1);
    // For a task added on a channel, the device list holds that channel's id.
    QCOMPARE(back.devIds, std::list<long long>{m_chn2});
    // The library counts as monitored while a task uses it; the last check of this test shows that
    // this ends with the task.
    QVERIFY(HalvernTest::lib()->isFaceLibMonitor(m_staff));

    std::list<CFaceTaskInfo> tasks;
    QCOMPARE(HalvernTest::lib()->FaceGetTaskList(0, 10, m_chn2, tasks), 0);
    QCOMPARE(int(tasks.size()), 1);
    QCOMPARE(tasks.front().id, t.id);
    // The list still holds the task from the call before, so this also shows that the call
    // replaces the content.
    QCOMPARE(HalvernTest::lib()->FaceGetTaskList(0, 10, m_chn1, tasks), 0);
    QVERIFY(tasks.empty());
    QVERIFY(finishRun());

    std::list<CBatchTaskResult> items{CBatchTaskResult()};
    items.front().lId = t.id;
    QCOMPARE(HalvernTest::lib()->FaceDeleteTaskInfoList(m_chn2, items), 0);
    QVERIFY(!HalvernTest::lib()->isFaceLibMonitor(m_staff));
}

// Each row names the one thing addRefusals spoils in an otherwise valid task, and the code
// expected for it.
void FaceTasksTest::addRefusals_data()
{
    QTest::addColumn<QString>("what");
    QTest::addColumn<int>("code");
    QTest::newRow("blank name") << "name" << 2139;
    QTest::newRow("nothing watched") << "nothing" << int(SvcErr::INVALID_PARAM);
    QTest::newRow("unknown library") << "library" << int(SvcErr::NOT_FOUND);
    QTest::newRow("unknown person") << "person" << int(SvcErr::NOT_FOUND);
    QTest::newRow("threshold 101") << "threshold" << int(SvcErr::INVALID_PARAM);
    QTest::newRow("unknown channel") << "channel" << int(SvcErr::NOT_FOUND);
    QTest::newRow("channel without faces") << "no faces" << int(SvcErr::NOT_SUPPORTED);
    QTest::newRow("no devices") << "no devices" << int(SvcErr::INVALID_PARAM);
    QTest::newRow("six devices") << "six devices" << int(SvcErr::INVALID_PARAM);
}

void FaceTasksTest::addRefusals()
{
    QFETCH(QString, what);
    QFETCH(int, code);
    CFaceTaskInfo t = libraryTask("T", m_staff);
    long long chn = m_chn1;
    if (what == "name")
        t.name = " ";
    else if (what == "nothing")
        t.libIds.clear();
    else if (what == "library")
        t.libIds = {m_staff + 50};
    else if (what == "person")
        t.members = {{987654, "ghost"}};
    else if (what == "threshold")
        t.threshold = 101;
    else if (what == "channel")
        chn = m_chn1 + (7LL << 32);
    else if (what == "no faces")
        chn = firstChannelOf("Camera 04");
    else if (what == "no devices")
        chn = -1;
    else if (what == "six devices") {
        // A channel of -1 means that the task goes to the devices in devIds. Six of them are
        // refused, and the row before shows that an empty list is refused too.
        chn = -1;
        t.devIds = {m_cam1, m_cam2, m_cam3, m_chn1, m_chn2, m_cam1 + (2LL << 32)};
    }
    QCOMPARE(HalvernTest::lib()->FaceAddTaskInfo(chn, t), code);
    // A refused task gets no id; the value is the one it had before the call.
    QCOMPARE(t.id, -1LL);
    std::list<CFaceTaskInfo> tasks;
    // Listing succeeds even for the unknown channel and for -1. The list is empty only because the
    // test before has deleted its own task.
    QCOMPARE(HalvernTest::lib()->FaceGetTaskList(0, 0, chn, tasks), 0);
    QVERIFY(tasks.empty());
}

// Fills one channel to its limit. The later numbers 6, 10 and 16 are written out for a limit of 16
// and have to follow if kMaxTasksPerChannel changes.
void FaceTasksTest::sixteenTasksPerChannel()
{
    QList<long long> ids;
    for (int i = 0; i < SvcFaceTasks::kMaxTasksPerChannel; ++i) {
        CFaceTaskInfo t = libraryTask("T" + std::to_string(i), m_staff);
        QCOMPARE(HalvernTest::lib()->FaceAddTaskInfo(m_chn1, t), 0);
        ids << t.id;
    }
    CFaceTaskInfo more = libraryTask("T16", m_staff);
    QCOMPARE(HalvernTest::lib()->FaceAddTaskInfo(m_chn1, more), 2161);
    // Another channel still takes tasks.
    QCOMPARE(HalvernTest::lib()->FaceAddTaskInfo(m_chn2, more), 0);
    ids << more.id;

    std::list<CFaceTaskInfo> page;
    // Skips ten of sixteen and asks for ten, so six come back, the oldest of them first.
    QCOMPARE(HalvernTest::lib()->FaceGetTaskList(10, 10, m_chn1, page), 0);
    QCOMPARE(int(page.size()), 6);
    QCOMPARE(page.front().id, ids[10]);
    QVERIFY(finishRun());

    // The first sixteen ids belong to the first channel and the last one to the second. Each has
    // to be deleted on its own channel, or it is answered as not found.
    for (int i = 0; i < ids.size(); ++i) {
        std::list<CBatchTaskResult> items{CBatchTaskResult()};
        items.front().lId = ids[i];
        QCOMPARE(HalvernTest::lib()->FaceDeleteTaskInfoList(i < 16 ? m_chn1 : m_chn2, items), 0);
        QCOMPARE(items.front().nResult, 0);
    }
}

void FaceTasksTest::deleteResults()
{
    CFaceTaskInfo a = libraryTask("A", m_staff);
    CFaceTaskInfo b = libraryTask("B", m_staff);
    QCOMPARE(HalvernTest::lib()->FaceAddTaskInfo(m_chn1, a), 0);
    QCOMPARE(HalvernTest::lib()->FaceAddTaskInfo(m_chn2, b), 0);
    QVERIFY(finishRun());
    // Attached after both tasks were added and their runs had ended, so that the single event
    // expected below is the deletion's.
    EventRecorder events(EVENT_GROUP_FACE_TASK);
    std::list<CBatchTaskResult> items(3);
    auto it = items.begin();
    (it++)->lId = a.id;
    (it++)->lId = b.id; // another channel's task stays
    it->lId = 999999;
    // The call succeeds although two of three items fail. A task of another channel gets the same
    // code, 2122, as one that does not exist.
    QCOMPARE(HalvernTest::lib()->FaceDeleteTaskInfoList(m_chn1, items), 0);
    QList<int> codes;
    for (const CBatchTaskResult& r : items)
        codes << r.nResult;
    QCOMPARE(codes, (QList<int>{0, 2122, 2122}));
    // One event for the whole batch, not one for each item.
    QTRY_COMPARE(events.count(SvcEvent::FACE_TASKS), 1);
    CFaceTaskInfo gone;
    QCOMPARE(HalvernTest::lib()->FaceGetTaskInfo(a.id, gone), 2122);
    QCOMPARE(HalvernTest::lib()->FaceGetTaskInfo(b.id, gone), 0);
    items.resize(1);
    items.front().lId = b.id;
    QCOMPARE(HalvernTest::lib()->FaceDeleteTaskInfoList(m_chn2, items), 0);
}

void FaceTasksTest::runOverDevicesWithAnOfflineCamera()
{
    // With no run under way the progress stands at 100, so the 0 further down can come only from
    // the new run.
    QCOMPARE(progress(), 100);
    CFaceTaskInfo t = libraryTask("Over devices", m_staff);
    t.devIds = {m_cam2, m_cam3};
    QCOMPARE(HalvernTest::lib()->FaceAddTaskInfo(-1, t), 0);
    QVERIFY(t.id > 0);
    // Three members on two cameras, one member every 100 ms.
    QCOMPARE(progress(), 0);
    // Six member results are due, three on each of two cameras. In 250 ms two of them are done,
    // and 2 of 6 is 33 percent, rounded down.
    m_clock->allowThreads(250);
    QTRY_COMPARE(progress(), 33);
    QVERIFY(finishRun());

    // The offline camera does not stop the run: its members each get 2019 and the run still
    // reaches 100.
    const Outcome outcome = lastOutcome();
    const Outcome expected{{m_cam2, "Ann", 0},    {m_cam2, "Bo", 0},    {m_cam2, "Cy", 0},
                           {m_cam3, "Ann", 2019}, {m_cam3, "Bo", 2019}, {m_cam3, "Cy", 2019}};
    QCOMPARE(outcome, expected);

    int total = 0;
    QCOMPARE(HalvernTest::lib()->FaceTaskConfigQueryElement(CAlarmQueryCond(), MONITOR_TYPE_MATCH,
                                                            t.id, total),
             0);
    // Counts persons, not pairs of person and device: three, although there were six results.
    QCOMPARE(total, 3);
    std::list<CFaceTaskConfigMemberInfo> members;
    // Starts at index 1 and takes two, so Ann is skipped and Bo comes first.
    QCOMPARE(HalvernTest::lib()->FaceTaskConfigGetElement(1, 2, MONITOR_TYPE_MATCH, t.id, members),
             0);
    QCOMPARE(int(members.size()), 2);
    const CFaceTaskConfigMemberInfo& bo = members.front();
    QCOMPARE(bo.name, std::string("Bo"));
    QCOMPARE(bo.status, 0); // not on every device
    QCOMPARE(int(bo.devices.size()), 2);
    // The devices stand in the order of the task's devIds, the online camera first.
    QCOMPARE(bo.devices.front().devId, m_cam2);
    QCOMPARE(bo.devices.front().devName, std::string("Camera 02"));
    QCOMPARE(bo.devices.front().status, 1);
    QCOMPARE(bo.devices.back().status, 0);
    m_lastTask = t.id;
}

void FaceTasksTest::resendFailedMembers()
{
    // Stops here with a clear failure if the test before did not get as far as leaving its task.
    QVERIFY(m_lastTask > 0);
    // Re-sending one member to the offline camera fails again, and only that.
    CFaceTaskConfigMemberInfo m;
    std::list<CFaceTaskConfigMemberInfo> members;
    QCOMPARE(
        HalvernTest::lib()->FaceTaskConfigGetElement(0, 1, MONITOR_TYPE_MATCH, m_lastTask, members),
        0);
    // The request needs no more than the member's id and the device; the first member is Ann.
    m.id = members.front().id;
    CFaceTaskConfigDevInfo d;
    d.devId = m_cam3;
    m.devices = {d};
    std::list<CFaceTaskConfigMemberInfo> request{m};
    QCOMPARE(HalvernTest::lib()->FaceIncrementTaskInfo(m_lastTask, MONITOR_TYPE_MATCH, request), 0);
    QVERIFY(finishRun());
    // The result is that of the latest run alone: one row, where the run before had six.
    QCOMPARE(lastOutcome(), (Outcome{{m_cam3, "Ann", 2019}}));

    QCOMPARE(HalvernTest::lib()->FaceIncrementTaskInfo(424242, MONITOR_TYPE_MATCH, request), 2122);
    std::list<CBatchTaskResult> items{CBatchTaskResult()};
    items.front().lId = m_lastTask;
    // A task over devices belongs to no channel and is deleted with -1, the same value it was
    // added with.
    QCOMPARE(HalvernTest::lib()->FaceDeleteTaskInfoList(-1, items), 0);
    QCOMPARE(items.front().nResult, 0);
}

void FaceTasksTest::capacityOfAFullCamera()
{
    // Camera 01 monitors four persons at most: Staff takes three.
    CFaceTaskInfo first = libraryTask("Staff", m_staff);
    QCOMPARE(HalvernTest::lib()->FaceAddTaskInfo(m_chn1, first), 0);
    QVERIFY(finishRun());
    std::list<CDevMonitorCapacityInfo> caps;
    // The first two ids are a channel and the device it belongs to, which count as one camera.
    // Camera 04 has no face channel and is left out, so two entries remain.
    QCOMPARE(HalvernTest::lib()->GetDevMonitorCapacity(0, {m_chn1, m_cam1, m_cam4, m_cam2}, caps),
             0);
    QCOMPARE(int(caps.size()), 2); // once per face camera
    QCOMPARE(caps.front().devId, m_cam1);
    QCOMPARE(caps.front().capacity, 4);
    QCOMPARE(caps.front().used, 3);
    QCOMPARE(caps.back().devId, m_cam2);
    QCOMPARE(caps.back().used, 0);

    // A second task with the same persons takes no further room, new ones do.
    const COMMON_ID visitors = addLib(m_cam1, QStringLiteral("Visitors"), {"Dan", "Eve"});
    CFaceTaskInfo second = libraryTask("Both", visitors);
    // Staff comes second in the task, but its persons come first in the outcome: they are on the
    // camera already. Dan takes the fourth and last place, and Eve finds the camera full and gets
    // 2119.
    second.libIds.push_back(m_staff);
    QCOMPARE(HalvernTest::lib()->FaceAddTaskInfo(m_chn1, second), 0);
    QVERIFY(finishRun());
    QCOMPARE(lastOutcome(), (Outcome{{m_cam1, "Ann", 0},
                                     {m_cam1, "Bo", 0},
                                     {m_cam1, "Cy", 0},
                                     {m_cam1, "Dan", 0},
                                     {m_cam1, "Eve", 2119}}));
    QCOMPARE(HalvernTest::lib()->GetDevMonitorCapacity(0, {m_cam1}, caps), 0);
    // Four different persons, though two tasks name Staff: a person counts once per camera.
    QCOMPARE(caps.front().used, 4);
    QCOMPARE(HalvernTest::lib()->GetDevMonitorCapacity(1, {m_cam1}, caps),
             int(SvcErr::NOT_SUPPORTED));
    // Both tasks stay on the camera on purpose; the next test pauses one and shrinks the other.
    m_firstOnCam1 = first.id;
    m_secondOnCam1 = second.id;
}

void FaceTasksTest::modifyAndDisable()
{
    QVERIFY(m_firstOnCam1 > 0 && m_secondOnCam1 > 0);
    EventRecorder events(EVENT_GROUP_FACE_TASK);
    CFaceTaskInfo t;
    // The stored task is read first and then changed, because FaceModifyTaskInfo takes the whole
    // task and not single fields.
    QCOMPARE(HalvernTest::lib()->FaceGetTaskInfo(m_secondOnCam1, t), 0);
    // Taken out of use: its run takes the members off the camera.
    t.status = 0;
    t.name = "Both, paused";
    t.devIds = {m_cam2}; // a channel's task stays on its channel
    QCOMPARE(HalvernTest::lib()->FaceModifyTaskInfo(t), 0);
    QTRY_COMPARE(events.count(SvcEvent::FACE_TASKS), 1);
    QCOMPARE(events.seen().front().event.p1, m_chn1);
    QVERIFY(finishRun());
    CFaceTaskInfo back;
    QCOMPARE(HalvernTest::lib()->FaceGetTaskInfo(t.id, back), 0);
    QCOMPARE(back.name, std::string("Both, paused"));
    QCOMPARE(back.status, 0);
    QCOMPARE(back.devIds, std::list<long long>{m_chn1});
    std::list<CDevMonitorCapacityInfo> caps;
    // The first task still holds Staff on the camera.
    QCOMPARE(HalvernTest::lib()->GetDevMonitorCapacity(0, {m_cam1}, caps), 0);
    // The paused task gives up Dan alone, so the count goes from four to three.
    QCOMPARE(caps.front().used, 3);

    // Single persons instead of libraries.
    std::list<CFaceTaskConfigMemberInfo> members;
    QCOMPARE(HalvernTest::lib()->FaceTaskConfigGetElement(0, 0, MONITOR_TYPE_MATCH, m_firstOnCam1,
                                                          members),
             0);
    QCOMPARE(HalvernTest::lib()->FaceGetTaskInfo(m_firstOnCam1, t), 0);
    // Emptied so that the single member below is the whole task; with the library still in place,
    // Bo and Cy would stay watched.
    t.libIds.clear();
    t.members = {{members.front().id, members.front().name}};
    QCOMPARE(HalvernTest::lib()->FaceModifyTaskInfo(t), 0);
    QVERIFY(finishRun());
    int total = 0;
    QCOMPARE(HalvernTest::lib()->FaceTaskConfigQueryElement(CAlarmQueryCond(), MONITOR_TYPE_MATCH,
                                                            t.id, total),
             0);
    QCOMPARE(total, 1);
    QCOMPARE(HalvernTest::lib()->GetDevMonitorCapacity(0, {m_cam1}, caps), 0);
    // The run took the two persons who are no longer in the task off the camera: three became one.
    QCOMPARE(caps.front().used, 1);

    CFaceTaskInfo missing = t;
    missing.id = 5555555;
    QCOMPARE(HalvernTest::lib()->FaceModifyTaskInfo(missing), 2122);
}

void FaceTasksTest::cleanupTestCase()
{
    // The service is shut down and its instance deleted before the clock goes, because its threads
    // wait on that clock until they end.
    HalvernTest::lib()->CleanupService();
    CServiceManager::DelInstance();
    m_clock.reset();
}

HALVERN_TEST_MAIN(FaceTasksTest)
#include "tst_face_tasks.moc"
