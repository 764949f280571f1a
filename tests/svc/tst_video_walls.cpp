// Video walls of the simulated decoders and the alarm-to-video-wall tasks: a
// task read back with its windows and panes, the refusals, batch delete with
// one answer per task, event 75 on every change, the right writes need, and
// the linkage that sends each channel of a plan's chosen tasks to the wall.

#include "../../svc/src/alarm_hooks.h"
#include "batch_items.h"
#include "event_recorder.h"
#include "library_under_test.h"
#include "service_manager.h"
#include "sim_site.h"
#include "svc_video_walls.h"
#include "test_env.h"

#include <QtTest>

#include <list>

using HalvernTest::lib;

using HalvernTest::items;

namespace {

std::list<CVideoWallInfo> walls()
{
    std::list<CVideoWallInfo> all;
    lib()->VideoWallGetList(all);
    return all;
}

CVideoWallScene task(const std::string& name, long long wallId, QList<long long> channels = {})
{
    CVideoWallScene t;
    t.lWallId = wallId;
    t.strName = name;
    t.strDescription = "lobby";
    CVideoWallSceneWndBean w;
    w.nWndId = -1;
    w.nWndNo = 1;
    w.nLayout = 3; // four panes
    w.rcPos = QRect(QPoint(0, 0), QPoint(20159, 10079));
    for (int i = 0; i < channels.size(); ++i) {
        CVideoWallSceneSubWndInfo p;
        p.nSubWndId = i;
        p.lChnId = channels[i];
        p.nStream = 1;
        p.nPlayType = 2;
        w.mapSubWnd[i] = p;
    }
    t.listWnd.push_back(w);
    return t;
}

} // namespace

class VideoWallsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void simulatedWallsAndTheirScenes();
    void taskReadBackAsWritten();
    void refusals_data();
    void refusals();
    void deleteAnswersPerTask();
    void writesNeedTheAlarmConfigurationRight();
    void planSendsTheTaskChannelsToTheWall();
    void cleanupTestCase();

private:
    long long m_dcWall = -1;
    long long m_kvWall = -1;
};

void VideoWallsTest::initTestCase()
{
    HalvernTest::writeSite({{"Recorders", 1}, {"Cameras", 2}, {"VideoWalls", 3}});
    QCOMPARE(lib()->StartupService(), 0);
    QCOMPARE(HalvernTest::loginAdmin(), 0);
}

void VideoWallsTest::simulatedWallsAndTheirScenes()
{
    const std::list<CVideoWallInfo> all = walls();
    QCOMPARE(int(all.size()), 3);
    QList<int> kinds;
    QList<int> usable;
    for (CVideoWallInfo w : all) {
        kinds << w.nWallType;
        CADUCapability cap;
        QCOMPARE(lib()->VideoWallGetCap(w, cap), 0);
        usable << cap.bUsable;
        if (w.nWallType == VIDEO_WALL_DC) {
            m_dcWall = w.lWallId;
            QVERIFY(cap.nFreeWnd != 0);
        } else if (w.nWallType == VIDEO_WALL_KV) {
            m_kvWall = w.lWallId;
            QCOMPARE(cap.nFreeWnd, 0);
        }
    }
    QCOMPARE(kinds, (QList<int>{0, 1, 2}));
    QCOMPARE(usable, (QList<int>{1, 1, 0}));

    // Seeding again (a second call) adds nothing.
    QCOMPARE(int(walls().size()), 3);

    CVideoWallScene kv;
    QCOMPARE(lib()->VideoWallGetCurScene(m_kvWall, VIDEO_WALL_KV, kv), 0);
    QCOMPARE(int(kv.listWnd.size()), 6); // one window per screen of 2 x 3
    QCOMPARE(kv.listWnd.back().rcPos, QRect(20160, 10080, 10080, 10080));

    CVideoWallInfo none;
    QCOMPARE(lib()->VideoWallGetWall(999999, none), int(SvcErr::NOT_FOUND));
    CVideoWallScene noScene;
    QCOMPARE(lib()->VideoWallGetCurScene(999999, 0, noScene), int(SvcErr::NOT_FOUND));
}

void VideoWallsTest::taskReadBackAsWritten()
{
    EventRecorder events(EVENT_GROUP_ALARM_CONFIG);
    CVideoWallScene t = task("Entrance", m_dcWall, {0x100000003LL, 0x7fffffff00000004LL});
    QCOMPARE(lib()->AlarmAddTask(t), 0);
    QVERIFY(t.lSceneId > 0);
    QTRY_COMPARE(events.count(SvcEvent::ALARM_WALL_TASKS), 1);

    CVideoWallScene back;
    QCOMPARE(lib()->AlarmGetTask(t.lSceneId, back), 0);
    QCOMPARE(back.lSceneId, t.lSceneId);
    QCOMPARE(back.lWallId, m_dcWall);
    QCOMPARE(back.strName, t.strName);
    QCOMPARE(back.strDescription, t.strDescription);
    QCOMPARE(int(back.listWnd.size()), 1);
    QVERIFY(back.listWnd.front() == t.listWnd.front());

    back.strName = "Entrance 2";
    back.listWnd.front().mapSubWnd.erase(1);
    QCOMPARE(lib()->AlarmModifyTask(back), 0);
    QTRY_COMPARE(events.count(SvcEvent::ALARM_WALL_TASKS), 2);
    std::list<CVideoWallSceneInfo> all;
    QCOMPARE(lib()->AlarmGetAllTasks(all), 0);
    QCOMPARE(int(all.size()), 1);
    QCOMPARE(all.front().strName, std::string("Entrance 2"));
    QCOMPARE(all.front().lWallId, m_dcWall);
    CVideoWallScene again;
    QCOMPARE(lib()->AlarmGetTask(t.lSceneId, again), 0);
    QCOMPARE(int(again.listWnd.front().mapSubWnd.size()), 1);

    CVideoWallScene gone;
    QCOMPARE(lib()->AlarmGetTask(t.lSceneId + 100, gone), int(SvcErr::NOT_FOUND));
}

void VideoWallsTest::refusals_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("wall"); // 0 the decoder wall, 1 a wall that does not exist
    QTest::addColumn<int>("layout");
    QTest::addColumn<int>("pane");
    QTest::addColumn<int>("expected");
    QTest::newRow("empty name") << "  " << 0 << 1 << 0 << 2;
    QTest::newRow("name of 65") << QString(65, 'n') << 0 << 1 << 0 << 2;
    QTest::newRow("name taken on the wall") << "Entrance 2" << 0 << 1 << 0 << 7;
    QTest::newRow("no such wall") << "Lost" << 1 << 1 << 0 << 2;
    QTest::newRow("layout out of range") << "Odd" << 0 << 21 << 0 << 2;
    QTest::newRow("pane beyond the layout") << "Odd" << 0 << 0 << 1 << 2;
}

void VideoWallsTest::refusals()
{
    QFETCH(QString, name);
    QFETCH(int, wall);
    QFETCH(int, layout);
    QFETCH(int, pane);
    QFETCH(int, expected);
    CVideoWallScene t = task(name.toStdString(), wall == 0 ? m_dcWall : 999999, {5});
    t.listWnd.front().nLayout = layout;
    auto p = t.listWnd.front().mapSubWnd.begin()->second;
    t.listWnd.front().mapSubWnd.clear();
    t.listWnd.front().mapSubWnd[pane] = p;
    QCOMPARE(lib()->AlarmAddTask(t), expected);
    std::list<CVideoWallSceneInfo> all;
    QCOMPARE(lib()->AlarmGetAllTasks(all), 0);
    QCOMPARE(int(all.size()), 1);
    // The same name on another wall is fine.
    if (expected == 7) {
        t.lWallId = m_kvWall;
        QCOMPARE(lib()->AlarmAddTask(t), 0);
        auto del = items({t.lSceneId});
        QCOMPARE(lib()->AlarmDelTask(del), 0);
    }
}

void VideoWallsTest::deleteAnswersPerTask()
{
    CVideoWallScene a = task("A", m_kvWall);
    CVideoWallScene b = task("B", m_kvWall);
    QCOMPARE(lib()->AlarmAddTask(a), 0);
    QCOMPARE(lib()->AlarmAddTask(b), 0);
    EventRecorder events(EVENT_GROUP_ALARM_CONFIG);
    auto list = items({a.lSceneId, 999999, b.lSceneId});
    QCOMPARE(lib()->AlarmDelTask(list), 0);
    QList<int> results;
    for (const CBatchTaskResult& r : list)
        results << r.nResult;
    QCOMPARE(results, (QList<int>{0, 8, 0}));
    QTRY_COMPARE(events.count(SvcEvent::ALARM_WALL_TASKS), 1);
    auto none = items({999999});
    QCOMPARE(lib()->AlarmDelTask(none), 0);
    lib()->WaitEventsDelivered();
    QCOMPARE(events.count(SvcEvent::ALARM_WALL_TASKS), 1);
    std::list<CBatchTaskResult> empty;
    QCOMPARE(lib()->AlarmDelTask(empty), int(SvcErr::INVALID_PARAM));
}

void VideoWallsTest::writesNeedTheAlarmConfigurationRight()
{
    CUserBean u;
    u.name = "viewer";
    u.password = "Viewer-Pw-1";
    u.level = USER_LEVEL_OPERATOR;
    u.menuRights = {1};
    QCOMPARE(lib()->UserAddElement(u), 0);
    QCOMPARE(lib()->SessionLogout(), 0);
    QCOMPARE(lib()->SessionLogin("viewer", "Viewer-Pw-1", 0), 0);
    std::list<CVideoWallSceneInfo> all;
    QCOMPARE(lib()->AlarmGetAllTasks(all), 0);
    CVideoWallScene t = task("Viewer's", m_dcWall);
    QCOMPARE(lib()->AlarmAddTask(t), int(SvcErr::NO_PERMISSION));
    CVideoWallScene mine;
    QCOMPARE(lib()->AlarmGetTask(all.front().lSceneId, mine), 0);
    QCOMPARE(lib()->AlarmModifyTask(mine), int(SvcErr::NO_PERMISSION));
    auto list = items({mine.lSceneId});
    QCOMPARE(lib()->AlarmDelTask(list), int(SvcErr::NO_PERMISSION));
    QCOMPARE(lib()->SessionLogout(), 0);
    QVERIFY(lib()->AlarmGetAllTasks(all) != 0);
    QCOMPARE(HalvernTest::loginAdmin(), 0);
}

void VideoWallsTest::planSendsTheTaskChannelsToTheWall()
{
    const long long cam1 = HalvernTest::firstChannelOf("Camera 01");
    const long long cam2 = HalvernTest::firstChannelOf("Camera 02");
    QVERIFY(cam1 > 0 && cam2 > 0);
    CVideoWallScene t = task("Alarm view", m_kvWall, {cam2, cam1, cam2});
    QCOMPARE(lib()->AlarmAddTask(t), 0);

    CAlarmPlanBean p;
    p.name = "To the wall";
    CAlarmLinkRule r;
    r.source.alarmType = 501;
    r.source.sourceId = cam1;
    CLinkWallBean w;
    w.taskId = int(t.lSceneId);
    w.playTime = 60;
    r.wallList.push_back(w);
    CLinkWallBean gone;
    gone.taskId = int(t.lSceneId) + 500; // a deleted task sends nothing
    r.wallList.push_back(gone);
    p.rules.push_back(r);
    QCOMPARE(lib()->AlarmAddPlan(p), 0);

    EventRecorder events(EVENT_GROUP_DECODER);
    QCOMPARE(svc::raiseAlarm(501, cam1, 2), 0);
    QTRY_COMPARE(events.count(SvcEvent::WALL_ALARM_CHANNEL), 2);
    lib()->WaitEventsDelivered();
    QList<long long> sent;
    for (const auto& seen : events.seen())
        if (seen.event.code == SvcEvent::WALL_ALARM_CHANNEL)
            sent << ((seen.event.p1 & 0xffffffffLL) | ((seen.event.p2 & 0xffffffffLL) << 32));
    QCOMPARE(sent, (QList<long long>{cam2, cam1}));
}

void VideoWallsTest::cleanupTestCase()
{
    lib()->CleanupService();
    CServiceManager::DelInstance();
}

HALVERN_TEST_MAIN(VideoWallsTest)
#include "tst_video_walls.moc"
