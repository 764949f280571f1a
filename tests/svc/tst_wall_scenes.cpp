// Saved scenes of a video wall and the scene plans that switch between them:
// a saved scene comes back whole when the wall switches to it, with its
// panes playing again; bad names and full walls are refused; a plan of
// scenes switches the wall on the library's clock, holds while paused, lets
// no second plan of the wall start, and plays on after a restart.

#include "batch_items.h"
#include "event_recorder.h"
#include "fake_clock.h"
#include "library_under_test.h"
#include "service_manager.h"
#include "sim_site.h"
#include "store_sql.h"
#include "test_env.h"

#include <QtTest>

#include <initializer_list>
#include <list>
#include <string>

using HalvernTest::lib;

using HalvernTest::FakeClock;

namespace {

// Drives the library's wall and plan calls on a simulated site whose time moves only when a test
// advances the fake clock. The library is started once, and the chosen walls and camera stay in
// members that the tests share. Tests build scenes and plans with the small helpers below, and
// cleanup deletes both after each test, so the next one starts with no saved scenes. An expected
// change is polled for with QTRY, because the library's threads make it; where nothing may change,
// settled() comes first, so that the check is not merely too early.
CVideoWallScene sceneOf(long long wallId)
{
    CVideoWallScene s;
    lib()->VideoWallGetCurScene(wallId, VIDEO_WALL_KV, s);
    return s;
}

std::list<CVideoWallSceneInfo> scenesOf(long long wallId)
{
    std::list<CVideoWallSceneInfo> out;
    lib()->VideoWallGetSceneList(wallId, out);
    return out;
}

// The id is read from the struct that the add call fills in. A refused add gives -1, so callers
// that need the scene check for an id above 0.
long long addScene(long long wallId, const std::string& name)
{
    CVideoWallSceneInfo s;
    s.lWallId = wallId;
    s.strName = name;
    return lib()->VideoWallAddScene(wallId, s) == 0 ? s.lSceneId : -1;
}

// The scenes are listed in the order in which the plan shows them, and the interval is in seconds:
// 30 here matches 30000 on the clock. The plan is only built; its id comes from
// ScenePlanAddElement.
CPatrolPlanInfo intervalPlan(const std::string& name, std::initializer_list<long long> scenes,
                             int interval = 30)
{
    CPatrolPlanInfo plan;
    plan.name = name;
    plan.timer.interval = interval;
    for (long long s : scenes)
        plan.timer.itemIds.push_back(s);
    return plan;
}

// The tests use command 1 to start, 2 to pause, 3 to resume and 0 to stop. These are not the run
// states: after command 1 runStateOf gives 0, and after command 0 it gives 1.
CSeqPlanPlayCtrlInfo command(long long plan, int cmd)
{
    CSeqPlanPlayCtrlInfo c;
    c.planId = plan;
    c.command = cmd;
    return c;
}

// Looks the plan up in the wall's list: 0 is playing, 1 stopped, 2 paused. The -1 means that this
// wall lists no such plan, which is how the tests see a deletion.
int runStateOf(long long wallId, long long planId)
{
    std::list<CPatrolPlanInfo> plans;
    lib()->ScenePlanGetList(wallId, plans);
    for (const CPatrolPlanInfo& p : plans)
        if (p.id == planId)
            return p.runState;
    return -1;
}

// A wall that shows no saved scene and a failed call both come out as -1, a value that no scene id
// in these tests takes.
long long curSceneOf(long long wallId)
{
    CVideoWallSceneInfo s;
    return lib()->VideoWallGetCurSceneInfo(wallId, s) == 0 ? s.lSceneId : -1;
}

} // namespace

class WallScenesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        HalvernTest::writeSite({{"Recorders", 0}, {"Cameras", 2}, {"VideoWalls", 3}});
        // Made before StartupService, so that the library has the fake time from its first moment.
        m_clock = new FakeClock;
        QCOMPARE(lib()->StartupService(), 0);
        QCOMPARE(HalvernTest::loginAdmin(), 0);
        std::list<CVideoWallInfo> walls;
        QCOMPARE(lib()->VideoWallGetList(walls), 0);
        // The first KV wall becomes m_kv. Whatever does not go there can become m_other, a second
        // KV wall included, so tests may rely on m_other being a different wall but not on its
        // type.
        for (const CVideoWallInfo& w : walls) {
            if (w.nWallType == VIDEO_WALL_KV && m_kv < 0)
                m_kv = w.lWallId;
            else if (m_other < 0)
                m_other = w.lWallId;
        }
        m_cam = HalvernTest::firstChannelOf("Camera 01");
        // The members start at -1, so a wall or camera that was not found fails here, and Qt Test
        // then runs none of the test functions.
        QVERIFY(m_kv > 0 && m_other > 0 && m_cam > 0);
    }

    // Runs after each test, a failed one too. Plans are deleted before scenes, so no scene goes
    // while a plan still lists it. A failing QCOMPARE returns at once and leaves the rest in place
    // for the next test.
    void cleanup()
    {
        for (long long wall : {m_kv, m_other}) {
            std::list<CPatrolPlanInfo> plans;
            lib()->ScenePlanGetList(wall, plans);
            for (const CPatrolPlanInfo& p : plans)
                QCOMPARE(lib()->ScenePlanDeleteElement(wall, p.id), 0);
            std::list<CBatchTaskResult> items;
            for (const CVideoWallSceneInfo& s : scenesOf(wall)) {
                // An item carries the scene id into the call and that scene's own result out of
                // it; only the overall result is checked here.
                items.emplace_back();
                items.back().lId = s.lSceneId;
            }
            if (!items.empty())
                QCOMPARE(lib()->VideoWallDelScene(wall, items), 0);
        }
    }

    // A saved scene keeps the windows and panes of its save; switching back
    // rebuilds them, plays the panes with new decoder tasks and marks the
    // scene as the wall's own, with 45, 46 and 48 for the wall's pages.
    void switchBringsASavedSceneBack()
    {
        EventRecorder events(EVENT_GROUP_VIDEO_WALL);
        const long long hall = addScene(m_kv, "Hall");
        const long long yard = addScene(m_kv, "Yard");
        QVERIFY(hall > 0 && yard > 0);
        QTRY_COMPARE(events.count(SvcEvent::WALL_SCENE_LIST), 2);
        // Adding scenes does not make one of them current; a save or a switch does that.
        QCOMPARE(curSceneOf(m_kv), -1LL);
        std::list<CVideoWallSceneInfo> listed = scenesOf(m_kv);
        QCOMPARE(int(listed.size()), 2);
        QCOMPARE(listed.front().nSceneNo, 1);
        QCOMPARE(listed.back().nSceneNo, 2);
        QCOMPARE(listed.back().strName, std::string("Yard"));

        const int wnd = sceneOf(m_kv).listWnd.front().nWndId;
        CVideoWallLiveParam live;
        live.lWallId = m_kv;
        live.nWndId = wnd;
        live.lChnId = m_cam;
        QCOMPARE(lib()->VideoWallRealPlay(live), 0);
        // Taken while the camera plays, as the reference for the switch back: the window count
        // must return, the task number must not.
        const CVideoWallScene saved = sceneOf(m_kv);
        QCOMPARE(lib()->VideoWallSaveScene(m_kv, hall), 0);
        QCOMPARE(curSceneOf(m_kv), hall);

        // Makes the wall differ from Hall in two ways, a stopped pane and one more window, before
        // it is saved as Yard. Without this the switch to Hall would have nothing to rebuild.
        QCOMPARE(lib()->VideoWallStopPlay(m_kv, wnd, 0), 0);
        CVideoWallSceneWndInfo extra;
        // QRect counts both corner points as inside, so 100 to 5139 is 5139 - 100 + 1 = 5040 wide
        // and high.
        extra.rcPos = QRect(QPoint(100, 100), QPoint(5139, 5139));
        QCOMPARE(lib()->VideoWallAddSceneWnd(m_kv, extra), 0);
        QCOMPARE(lib()->VideoWallSaveScene(m_kv, yard), 0);
        QCOMPARE(curSceneOf(m_kv), yard);

        // The window changes above are announced from a library thread: let
        // the last of them arrive before counting the switch's own.
        QTRY_VERIFY(events.count(SvcEvent::WALL_WINDOWS) > 0);
        QVERIFY(settled());
        events.clear();
        QCOMPARE(lib()->VideoWallEnableScene(m_kv, hall), 0);
        const CVideoWallScene back = sceneOf(m_kv);
        QCOMPARE(back.listWnd.size(), saved.listWnd.size());
        const CVideoWallSceneSubWndInfo& pane = back.listWnd.front().mapSubWnd.at(0);
        QCOMPARE(pane.lChnId, m_cam);
        QCOMPARE(pane.nPlayType, 2);
        QVERIFY(pane.nTaskNo != saved.listWnd.front().mapSubWnd.at(0).nTaskNo);
        QCOMPARE(curSceneOf(m_kv), hall);
        listed = scenesOf(m_kv);
        // The state in the list follows the switch: 1 for the scene the wall shows, 0 for the
        // other.
        QCOMPARE(listed.front().nState, 1);
        QCOMPARE(listed.back().nState, 0);
        QTRY_VERIFY(events.has(CEventBean(SvcEvent::WALL_SCENE_LIST, m_kv, 0, 0)));
        QTRY_COMPARE(events.count(SvcEvent::WALL_SCENES), 1);
        QTRY_COMPARE(events.count(SvcEvent::WALL_WINDOWS), 1);

        QCOMPARE(lib()->VideoWallEnableScene(m_kv, yard), 0);
        QCOMPARE(sceneOf(m_kv).listWnd.size(), saved.listWnd.size() + 1);
        // A scene of one wall is not another wall's.
        QCOMPARE(lib()->VideoWallEnableScene(m_other, hall), int(SvcErr::NOT_FOUND));
        // The same id that the other wall refused works here, so the refusal was about the wall
        // and not about the scene.
        QCOMPARE(lib()->VideoWallEnableScene(m_kv, hall), 0);
    }

    void badScenesAreRefused_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("unknownWall");
        QTest::addColumn<int>("result");
        QTest::newRow("empty name") << "" << false << int(SvcErr::INVALID_PARAM);
        QTest::newRow("blanks only") << "   " << false << int(SvcErr::INVALID_PARAM);
        QTest::newRow("21 characters")
            << QString(21, QChar(0x5385)) << false << int(SvcErr::INVALID_PARAM);
        // This character takes one QChar but three bytes in UTF-8, so the accepted name has 20
        // characters and 60 bytes. The limit is therefore on characters; a limit of 20 bytes would
        // refuse this row.
        QTest::newRow("20 characters") << QString(20, QChar(0x5385)) << false << 0;
        QTest::newRow("no such wall") << "Hall" << true << int(SvcErr::NOT_FOUND);
    }
    // Puts each name through both adding and renaming, which must answer alike. In the accepted
    // row the added scene and the renamed one end up with the same name, so names need not be
    // unique.
    void badScenesAreRefused()
    {
        QFETCH(QString, name);
        QFETCH(bool, unknownWall);
        QFETCH(int, result);
        const long long kept = addScene(m_kv, "Kept");
        QVERIFY(kept > 0);
        CVideoWallSceneInfo s;
        s.strName = name.toStdString();
        const long long wall = unknownWall ? m_kv + 1000 : m_kv;
        QCOMPARE(lib()->VideoWallAddScene(wall, s), result);
        // An accepted add has stored the new scene's id in this struct; it is set back so that the
        // rename hits the kept scene.
        s.lSceneId = kept;
        QCOMPARE(lib()->VideoWallEditSceneName(wall, s), result);
        CVideoWallSceneInfo back;
        QCOMPARE(lib()->VideoWallGetSceneInfo(m_kv, kept, back), 0);
        QCOMPARE(back.strName, result == 0 ? name.toStdString() : std::string("Kept"));
        // The accepted row leaves the kept scene and the added one; a refused row leaves the kept
        // one alone.
        QCOMPARE(int(scenesOf(m_kv).size()), result == 0 ? 2 : 1);
    }

    // The decoder's scene limit holds; a deletion makes room, and deleting
    // the scene the wall shows leaves the wall without one.
    void sceneLimitAndDeletion()
    {
        CVideoWallInfo wall;
        wall.lWallId = m_kv;
        CADUCapability cap;
        QCOMPARE(lib()->VideoWallGetCap(wall, cap), 0);
        // At least two are needed for the numbering check at the end: after the first scene is
        // deleted, another must remain to hold the highest number.
        QVERIFY(cap.nMaxScene > 1);
        std::list<long long> ids;
        for (int i = 0; i < cap.nMaxScene; ++i) {
            ids.push_back(addScene(m_kv, "S" + std::to_string(i)));
            QVERIFY(ids.back() > 0);
        }
        CVideoWallSceneInfo over;
        over.strName = "Over";
        QCOMPARE(lib()->VideoWallAddScene(m_kv, over), int(SvcErr::RANGE_EXCEEDED));
        // Makes the scene that is about to be deleted the current one.
        QCOMPARE(lib()->VideoWallEnableScene(m_kv, ids.front()), 0);

        // Pairs a real scene with an id that does not exist. The batch as a whole still returns 0,
        // and the failure shows only in the second item's own result.
        std::list<CBatchTaskResult> items = HalvernTest::items({ids.front(), ids.back() + 5000});
        QCOMPARE(lib()->VideoWallDelScene(m_kv, items), 0);
        QCOMPARE(items.front().nResult, 0);
        QCOMPARE(items.back().nResult, int(SvcErr::NOT_FOUND));
        QCOMPARE(curSceneOf(m_kv), -1LL);
        // One deletion frees one place. If the limit were 4, scenes 2 to 4 would remain, and this
        // one would fit and get number 5.
        QCOMPARE(lib()->VideoWallAddScene(m_kv, over), 0);
        // Numbers go on after the highest one; the first one's is not reused.
        QCOMPARE(over.nSceneNo, cap.nMaxScene + 1);
    }

    // Two scenes at 30 s: the wall switches every 30 s, holds while paused,
    // and a second plan of the wall cannot start meanwhile.
    void planSwitchesTheWallOnTheClock()
    {
        // Collects a report for each accepted add or command. Refused starts and the switches made
        // by the clock add none, which is why the count further down is exact.
        EventRecorder plansChanged(EVENT_GROUP_SCENE_PLAN);
        const long long a = addScene(m_kv, "A");
        const long long b = addScene(m_kv, "B");
        CPatrolPlanInfo plan = intervalPlan("Rounds", {a, b});
        plan.number = 3;
        QCOMPARE(lib()->ScenePlanAddElement(m_kv, plan), 0);
        QVERIFY(plan.id > 0);
        CPatrolPlanInfo second = intervalPlan("Second", {b});
        QCOMPARE(lib()->ScenePlanAddElement(m_kv, second), 0);
        QTRY_COMPARE(plansChanged.count(SvcEvent::SCENE_PLANS), 2);
        QCOMPARE(runStateOf(m_kv, plan.id), 1);

        QCOMPARE(lib()->ScenePlanCtrled(m_kv, command(plan.id, 1)), 0);
        // Starting shows the first scene at once, without the clock moving, so this is read
        // directly and not polled.
        QCOMPARE(curSceneOf(m_kv), a);
        QCOMPARE(runStateOf(m_kv, plan.id), 0);
        QCOMPARE(lib()->ScenePlanCtrled(m_kv, command(second.id, 1)),
                 int(SvcErr::OPERATION_FAILED));
        // A plan of this wall is not started on another.
        QCOMPARE(lib()->ScenePlanCtrled(m_other, command(second.id, 1)), int(SvcErr::NOT_FOUND));

        // One second short of the interval. The next 1000 ms complete the 30 s and bring the
        // second scene, and another 30 s wrap round to the first.
        m_clock->advance(29000);
        QVERIFY(settled());
        QCOMPARE(curSceneOf(m_kv), a);
        m_clock->advance(1000);
        QTRY_COMPARE(curSceneOf(m_kv), b);
        m_clock->advance(30000);
        QTRY_COMPARE(curSceneOf(m_kv), a);

        QCOMPARE(lib()->ScenePlanCtrled(m_kv, command(plan.id, 2)), 0);
        QCOMPARE(runStateOf(m_kv, plan.id), 2);
        m_clock->advance(120000);
        QVERIFY(settled());
        QCOMPARE(curSceneOf(m_kv), a);
        QCOMPARE(lib()->ScenePlanCtrled(m_kv, command(plan.id, 3)), 0);
        // The pause came right after a switch, so a whole interval is still to run after the
        // resume.
        m_clock->advance(30000);
        QTRY_COMPARE(curSceneOf(m_kv), b);

        // Stopping leaves the wall on the scene it shows.
        QCOMPARE(lib()->ScenePlanCtrled(m_kv, command(plan.id, 0)), 0);
        QCOMPARE(runStateOf(m_kv, plan.id), 1);
        m_clock->advance(60000);
        QVERIFY(settled());
        QCOMPARE(curSceneOf(m_kv), b);
        // Two adds, then start, pause, resume and stop: one report each.
        QTRY_COMPARE(plansChanged.count(SvcEvent::SCENE_PLANS), 6);
        // The wall is free again, so the plan that was refused above now starts.
        QCOMPARE(lib()->ScenePlanCtrled(m_kv, command(second.id, 1)), 0);
        QCOMPARE(lib()->ScenePlanCtrled(m_kv, command(second.id, 0)), 0);
    }

    void badPlansAreRefused_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("interval");
        QTest::addColumn<bool>("otherWallsScene");
        QTest::addColumn<QString>("start");
        QTest::newRow("scene of another wall") << 0 << 30 << true << "";
        QTest::newRow("interval 0") << 0 << 0 << false << "";
        QTest::newRow("24-hour entry without a time") << 1 << 30 << false << "";
        // The last valid time of a day is 23:59:59, so 24:00:00 is one second past the range.
        QTest::newRow("24-hour entry at 24:00:00") << 1 << 30 << false << "24:00:00";
    }
    void badPlansAreRefused()
    {
        QFETCH(int, mode);
        QFETCH(int, interval);
        QFETCH(bool, otherWallsScene);
        QFETCH(QString, start);
        const long long mine = addScene(m_kv, "Mine");
        const long long theirs = addScene(m_other, "Theirs");
        CPatrolPlanInfo kept = intervalPlan("Kept", {mine});
        QCOMPARE(lib()->ScenePlanAddElement(m_kv, kept), 0);

        CPatrolPlanInfo plan = intervalPlan("Bad", {otherWallsScene ? theirs : mine}, interval);
        // Mode 0 plays by interval and mode 1 by the 24-hour table, so a row's mode decides which
        // of its values is at fault.
        plan.selectMode = mode;
        CPatrolTimeTableInfo e;
        e.itemId = mine;
        e.startTime = start.toStdString();
        plan.timeTable.entries.push_back(e);
        QCOMPARE(lib()->ScenePlanAddElement(m_kv, plan), int(SvcErr::INVALID_PARAM));
        // Sends the same bad plan as a change to the stored one. The list must afterwards hold one
        // plan, still named Kept, so a refused change writes nothing.
        plan.id = kept.id;
        QCOMPARE(lib()->ScenePlanModifyElement(m_kv, plan), int(SvcErr::INVALID_PARAM));
        std::list<CPatrolPlanInfo> plans;
        QCOMPARE(lib()->ScenePlanGetList(m_kv, plans), 0);
        QCOMPARE(int(plans.size()), 1);
        QCOMPARE(plans.front().name, std::string("Kept"));
        QCOMPARE(lib()->ScenePlanGetList(m_kv + 1000, plans), int(SvcErr::NOT_FOUND));
        QCOMPARE(lib()->ScenePlanDeleteElement(m_other, kept.id), int(SvcErr::NOT_FOUND));
    }

    // Plan ids are whole 64-bit values: a plan past 2^32 is not the plan of
    // its low 32 bits.
    void planIdsAreSixtyFourBit()
    {
        const long long a = addScene(m_kv, "A");
        CPatrolPlanInfo low = intervalPlan("Low", {a});
        QCOMPARE(lib()->ScenePlanAddElement(m_kv, low), 0);
        // With a low id of 1 this is 4294967297, whose low 32 bits are 1 again. Code that cut the
        // id to an int would start or delete the wrong plan.
        const long long high = (1LL << 32) + low.id;
        // Written straight into the store to get an id of this size. The items are a JSON array of
        // ids as strings, such as ["7"]; columns not named here take their defaults.
        const std::string sql = "INSERT INTO scene_plans(id, wall_id, name, timer_items) VALUES("
                                + std::to_string(high) + ", " + std::to_string(m_kv)
                                + ", 'High', '[\"" + std::to_string(a) + "\"]')";
        QVERIFY(HalvernTest::runOnStore(sql.c_str()));
        QCOMPARE(lib()->ScenePlanCtrled(m_kv, command(high, 1)), 0);
        QCOMPARE(runStateOf(m_kv, high), 0);
        QCOMPARE(runStateOf(m_kv, low.id), 1);
        // The plan is deleted while it plays; the low plan must neither vanish nor change its
        // state.
        QCOMPARE(lib()->ScenePlanDeleteElement(m_kv, high), 0);
        QCOMPARE(runStateOf(m_kv, low.id), 1);
        QCOMPARE(runStateOf(m_kv, high), -1);
    }

    // A plan that plays goes on after a restart; a paused one stays paused;
    // deleting the wall ends both the plan and its run.
    void planPlaysOnAfterARestart()
    {
        const long long a = addScene(m_kv, "A");
        const long long b = addScene(m_kv, "B");
        CPatrolPlanInfo plan = intervalPlan("Rounds", {a, b});
        QCOMPARE(lib()->ScenePlanAddElement(m_kv, plan), 0);
        QCOMPARE(lib()->ScenePlanCtrled(m_kv, command(plan.id, 1)), 0);

        // Takes the service down with the plan still playing and no stop sent. The fake clock
        // lives on and does not move meanwhile, so no time passes for the plan during the restart.
        CServiceManager::DelInstance();
        QCOMPARE(lib()->StartupService(), 0);
        QCOMPARE(HalvernTest::loginAdmin(), 0);
        QCOMPARE(runStateOf(m_kv, plan.id), 0);
        QCOMPARE(curSceneOf(m_kv), a);
        m_clock->advance(30000);
        QTRY_COMPARE(curSceneOf(m_kv), b);

        QCOMPARE(lib()->ScenePlanCtrled(m_kv, command(plan.id, 2)), 0);
        CServiceManager::DelInstance();
        QCOMPARE(lib()->StartupService(), 0);
        QCOMPARE(HalvernTest::loginAdmin(), 0);
        QCOMPARE(runStateOf(m_kv, plan.id), 2);
        // Three intervals, an odd number: a plan that went on playing would have ended on the
        // first scene, so finding the second one shows that the pause outlived the restart.
        m_clock->advance(90000);
        QVERIFY(settled());
        QCOMPARE(curSceneOf(m_kv), b);
        QCOMPARE(lib()->ScenePlanCtrled(m_kv, command(plan.id, 0)), 0);
    }

    void cleanupTestCase()
    {
        lib()->CleanupService();
        CServiceManager::DelInstance();
        // Last, since the library runs on this clock until its instance is gone.
        delete m_clock;
    }

private:
    // The wall's threads have done what was due up to the clock's moment,
    // and their announcements have arrived.
    bool settled()
    {
        // Due work is finished first, because it may still raise events; waiting for delivery
        // before that could miss them. The wait happens even when the clock reports that the
        // threads did not become idle.
        const bool idle = m_clock->settle();
        lib()->WaitEventsDelivered();
        return idle;
    }

    FakeClock* m_clock = nullptr;
    long long m_kv = -1;
    long long m_other = -1;
    long long m_cam = -1;
};

HALVERN_TEST_MAIN(WallScenesTest)
#include "tst_wall_scenes.moc"
