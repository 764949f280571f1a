// What a pane makes the devices do: a door station opens its door, a device
// raises its emergency alarm, and a decoder takes over the live stream of a
// pane in a window of a video wall. Each with its refusals: no live video,
// a channel without the ability, a device that does not answer, no session,
// no right to the video wall, and a wall, window or pane that is not there.

#include "alarm_recorder.h"
#include "library_under_test.h"
#include "service_manager.h"
#include "sessions.h"
#include "sim_site.h"
#include "test_env.h"

#include <QtTest>

#include <list>
#include <memory>
#include <mutex>
#include <vector>

using HalvernTest::lib;

namespace {

// winId() creates the native window if the widget has none yet. The handle is of use only as long
// as that window exists.
N_HWND handleOf(QWidget* w)
{
    return reinterpret_cast<N_HWND>(w->winId());
}

// Wall events with a copy of the change list each carries (valid only while
// Update runs).
class WallSceneEvents : public IObserver<CEventBean>
{
public:
    // The mutex and both vectors are constructed before this body runs, so an event may arrive as
    // soon as the observer is attached.
    WallSceneEvents() { lib()->AttachServiceEvent(this, EVENT_GROUP_VIDEO_WALL); }
    // Detaches before the members are destroyed, so the service does not keep a pointer to a dead
    // observer.
    ~WallSceneEvents() override { lib()->DetachServiceEvent(this, EVENT_GROUP_VIDEO_WALL); }
    void Update(CEventBean* e) override
    {
        if (e->code != SvcEvent::WALL_SCENES)
            return;
        std::lock_guard<std::mutex> lock(m_mutex);
        // p1 carries the address of the change list as a number. The wall id is copied out here,
        // with -1 for a missing or empty list.
        const auto* changes = reinterpret_cast<const std::list<CVideoWallChange>*>(e->p1);
        m_walls.push_back(changes && !changes->empty() ? changes->front().v1 : -1);
        // Pushed under the same lock as the wall, so both vectors have equal length and entry i in
        // each belongs to the same event.
        m_kinds.push_back(int(e->p2));
    }
    std::vector<long long> walls() const
    {
        // Returns a copy made under the lock, so the caller can compare it while further events
        // come in.
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_walls;
    }
    std::vector<int> kinds() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_kinds;
    }

private:
    // Mutable so that the const readers can lock it too.
    mutable std::mutex m_mutex;
    std::vector<long long> m_walls;
    std::vector<int> m_kinds;
};

} // namespace

// Drives door, emergency and wall calls through a real widget that serves as the pane.
// initTestCase writes the site, starts the service, logs in and looks up the channel and wall ids
// the tests share. init and cleanup give each test, and each data row, a new pane on which nothing
// plays. Service and session are shared, so a test that logs out or changes the user must end with
// the administrator logged in again.
class PaneDeviceActsTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<QWidget> m_pane;
    CHN_ID m_door = -1;        // Camera 02, a door station
    CHN_ID m_plain = -1;       // Camera 01
    CHN_ID m_offlineDoor = -1; // Camera 04, a door station that does not answer
    long long m_dcWall = -1;
    long long m_kvWall = -1;
    long long m_cardWall = -1;

    N_HWND pane() const { return handleOf(m_pane.get()); }
    // Starts live video in the pane and checks the result code. The offline camera is played with
    // 2019 as the expected code.
    void play(CHN_ID chn, int expected = 0)
    {
        QCOMPARE(lib()->AvPlayLive(chn, pane(), 1, 0, 0, WND_PLAY_LIVE), expected);
    }
private slots:
    void initTestCase()
    {
        // Has to be written before StartupService. Cameras 02 and 04 are door stations and 04 is
        // also offline, which leaves 01 as the camera without a door; the names looked up below
        // must match this.
        HalvernTest::writeSite({{"Recorders", 0},
                                {"Cameras", 4},
                                {"DoorStationCameras", "2,4"},
                                {"OfflineCameras", "4"},
                                {"VideoWalls", 3}});
        QCOMPARE(lib()->StartupService(), 0);
        QCOMPARE(HalvernTest::loginAdmin(), 0);
        m_plain = HalvernTest::firstChannelOf("Camera 01");
        m_door = HalvernTest::firstChannelOf("Camera 02");
        m_offlineDoor = HalvernTest::firstChannelOf("Camera 04");
        QVERIFY(m_plain > 0 && m_door > 0 && m_offlineDoor > 0);
        std::list<CVideoWallInfo> walls;
        QCOMPARE(lib()->VideoWallGetList(walls), 0);
        for (const CVideoWallInfo& w : walls) {
            // The reference picks the member to fill by wall type, and a type that is neither DC
            // nor KV goes to the card wall. The check after the loop fails if one of the three
            // stayed at -1.
            long long& id = w.nWallType == VIDEO_WALL_DC   ? m_dcWall
                            : w.nWallType == VIDEO_WALL_KV ? m_kvWall
                                                           : m_cardWall;
            id = w.lWallId;
        }
        QVERIFY(m_dcWall > 0 && m_kvWall > 0 && m_cardWall > 0);
    }
    void init()
    {
        m_pane = std::make_unique<QWidget>();
        m_pane->resize(320, 240);
        m_pane->show();
        // Waits until the window is really on screen, so that tests do not play into a pane that
        // is not yet shown.
        QVERIFY(QTest::qWaitForWindowExposed(m_pane.get()));
    }
    void cleanup()
    {
        // Playback is stopped and the control detached while the widget still exists, since both
        // calls need its window handle.
        lib()->AvStopPlay(pane());
        lib()->DetachPlayCtrl(pane());
        m_pane.reset();
    }
    void cleanupTestCase()
    {
        lib()->CleanupService();
        CServiceManager::DelInstance();
    }

    void doorStationOpensItsDoor()
    {
        AlarmRecorder alarms;
        play(m_door);
        QCOMPARE(lib()->AvRemoteOpenDoor(pane()), 0);
        QTRY_COMPARE(alarms.count(), 1);
        const CAlarmBean a = alarms.alarms().front();
        QCOMPARE(a.type, 801);
        QCOMPARE(a.subType, 100416);
        // The source is the channel, whereas an emergency alarm names the device.
        QCOMPARE(a.sourceId, m_door);
        std::string name;
        QCOMPARE(lib()->AlarmGetSubTypeName(a.subType, name), 0);
        QCOMPARE(name, std::string("Remote Door Open"));
    }

    void doorRefusals()
    {
        AlarmRecorder alarms;
        // Depends on the new pane from init; the steps after it then change what the same pane
        // plays.
        QCOMPARE(lib()->AvRemoteOpenDoor(pane()), int(SvcErr::NOT_FOUND)); // nothing plays
        play(m_plain);
        QCOMPARE(lib()->AvRemoteOpenDoor(pane()), int(SvcErr::NOT_SUPPORTED)); // no door
        play(m_offlineDoor, 2019);
        // DEVICE_OFFLINE instead of NOT_FOUND shows that the pane keeps its channel even though
        // starting the video failed.
        QCOMPARE(lib()->AvRemoteOpenDoor(pane()), int(SvcErr::DEVICE_OFFLINE));
        QCOMPARE(lib()->AvRemoteOpenDoor(nullptr), int(SvcErr::INVALID_PARAM));
        // A door station that answers is playing now, so the missing session is all that stands in
        // the way.
        play(m_door);
        lib()->SessionLogout();
        QCOMPARE(lib()->AvRemoteOpenDoor(pane()), int(SvcErr::NO_PERMISSION));
        QCOMPARE(HalvernTest::loginAdmin(), 0);
        // That nothing was raised cannot be polled for. Waiting for pending events first keeps the
        // count of 0 from being read too early.
        lib()->WaitEventsDelivered();
        QCOMPARE(alarms.count(), 0);
    }

    void emergencyAlarmOfTheDevice()
    {
        AlarmRecorder alarms;
        const long long device = SvcDeviceOfChannel(m_door);
        // The pane hands the device id; a channel id names the same device.
        QCOMPARE(lib()->AlarmTriggerEmergency(device), 0);
        QCOMPARE(lib()->AlarmTriggerEmergency(m_door), 0);
        QTRY_COMPARE(alarms.count(), 2);
        for (const CAlarmBean& a : alarms.alarms()) {
            QCOMPARE(a.type, 1200);
            QCOMPARE(a.level, 0);
            // Both alarms must name the device, although the second call was given the channel id.
            QCOMPARE(a.sourceId, device);
        }
    }

    void emergencyRefusals()
    {
        AlarmRecorder alarms;
        QCOMPARE(lib()->AlarmTriggerEmergency(-1), int(SvcErr::NOT_FOUND));
        QCOMPARE(lib()->AlarmTriggerEmergency(99999), int(SvcErr::NOT_FOUND));
        QCOMPARE(lib()->AlarmTriggerEmergency(SvcDeviceOfChannel(m_offlineDoor)),
                 int(SvcErr::DEVICE_OFFLINE));
        lib()->SessionLogout();
        // The same device raised its alarm in the test before, so the refusal comes from the
        // logout.
        QCOMPARE(lib()->AlarmTriggerEmergency(SvcDeviceOfChannel(m_door)),
                 int(SvcErr::NO_PERMISSION));
        QCOMPARE(HalvernTest::loginAdmin(), 0);
        lib()->WaitEventsDelivered();
        QCOMPARE(alarms.count(), 0);
    }

    void liveStreamGoesToAWallPane()
    {
        WallSceneEvents events;
        play(m_door);
        unsigned int first = 0;
        unsigned int second = 0;
        QCOMPARE(lib()->AvPlayTransByWnd(pane(), m_dcWall, 1, 2, first), 0);
        QCOMPARE(lib()->AvPlayTransByWnd(pane(), m_dcWall, 1, 3, second), 0);
        // Each transfer gets a task number of its own, which the scene must show again in the
        // matching pane.
        QVERIFY(first > 0 && second != first);
        QTRY_COMPARE(int(events.walls().size()), 2);
        QCOMPARE(events.walls(), (std::vector<long long>{m_dcWall, m_dcWall}));
        // Can be read without another wait: each event stores wall and kind together, and two
        // walls have already been seen.
        QCOMPARE(events.kinds(), (std::vector<int>{2, 2}));

        CVideoWallScene scene;
        QCOMPARE(lib()->VideoWallGetCurScene(m_dcWall, VIDEO_WALL_DC, scene), 0);
        const CVideoWallSceneWndBean& w = scene.listWnd.front();
        QCOMPARE(w.nWndId, 1);
        const CVideoWallSceneSubWndInfo& p = w.mapSubWnd.at(2);
        QCOMPARE(p.lChnId, m_door);
        QCOMPARE(p.nStream, 1);
        QCOMPARE(p.nPlayType, 2);
        QCOMPARE(p.nTaskNo, int(first));
        QCOMPARE(w.mapSubWnd.at(3).nTaskNo, int(second));
        // Pane 0 was given no stream and therefore has no entry in the map.
        QVERIFY(!w.mapSubWnd.count(0));

        // A KV wall: one window per screen, each a single pane.
        unsigned int task = 0;
        // Window 6 is expected as the last one of the scene, and its one pane has index 0.
        QCOMPARE(lib()->AvPlayTransByWnd(pane(), m_kvWall, 6, 0, task), 0);
        QCOMPARE(lib()->VideoWallGetCurScene(m_kvWall, VIDEO_WALL_KV, scene), 0);
        QCOMPARE(scene.listWnd.back().mapSubWnd.at(0).lChnId, m_door);
    }

    void wallRefusals_data()
    {
        QTest::addColumn<int>("play"); // 0 nothing, 1 live, 2 an offline camera
        QTest::addColumn<int>("wall"); // 0 decoder, 1 card, 2 none
        QTest::addColumn<int>("wnd");
        QTest::addColumn<int>("sub");
        QTest::addColumn<int>("code");
        QTest::newRow("idle pane") << 0 << 0 << 1 << 0 << int(SvcErr::NOT_FOUND);
        QTest::newRow("no stream") << 2 << 0 << 1 << 0 << int(SvcErr::NOT_SUPPORTED);
        QTest::newRow("card wall") << 1 << 1 << 1 << 0 << int(SvcErr::NOT_SUPPORTED);
        QTest::newRow("unknown wall") << 1 << 2 << 1 << 0 << int(SvcErr::NOT_FOUND);
        QTest::newRow("unknown window") << 1 << 0 << 9 << 0 << int(SvcErr::NOT_FOUND);
        // Panes count from 0. Pane 3 of this window is accepted in liveStreamGoesToAWallPane, so 4
        // is the first one outside.
        QTest::newRow("pane beyond the split") << 1 << 0 << 1 << 4 << int(SvcErr::INVALID_PARAM);
        QTest::newRow("negative pane") << 1 << 0 << 1 << -1 << int(SvcErr::INVALID_PARAM);
    }
    void wallRefusals()
    {
        QFETCH(int, play);
        QFETCH(int, wall);
        QFETCH(int, wnd);
        QFETCH(int, sub);
        QFETCH(int, code);
        // The fetched column hides the method of the same name, hence this->play. With 0 nothing
        // is started and the pane stays idle.
        if (play == 1)
            this->play(m_plain);
        else if (play == 2)
            this->play(m_offlineDoor, 2019);
        // The scene may still hold panes filled by an earlier test, so the later state is compared
        // with this one and not with an empty wall.
        CVideoWallScene before;
        QCOMPARE(lib()->VideoWallGetCurScene(m_dcWall, VIDEO_WALL_DC, before), 0);
        const long long wallId = wall == 0 ? m_dcWall : wall == 1 ? m_cardWall : 999999;
        // Any value that is not 0 would do: finding 77 again proves that a refused call leaves the
        // output alone.
        unsigned int task = 77;
        QCOMPARE(lib()->AvPlayTransByWnd(pane(), wallId, wnd, sub, task), code);
        QCOMPARE(task, 77u);
        CVideoWallScene after;
        QCOMPARE(lib()->VideoWallGetCurScene(m_dcWall, VIDEO_WALL_DC, after), 0);
        QVERIFY(after.listWnd == before.listWnd);
    }

    void wallNeedsTheVideoWallRight()
    {
        CUserBean u;
        u.name = "guard";
        u.password = "Guard-Pw-1";
        u.level = USER_LEVEL_OPERATOR;
        // With these rights the user can log in and is refused at the wall.
        u.menuRights = {1};
        QCOMPARE(lib()->UserAddElement(u), 0);
        // Started while the administrator is logged in. The pane keeps its stream through the
        // logins and the logout below, since the last call succeeds without playing again.
        play(m_plain);
        unsigned int task = 0;
        QCOMPARE(HalvernTest::loginAs("guard", "Guard-Pw-1"), 0);
        QCOMPARE(lib()->AvPlayTransByWnd(pane(), m_dcWall, 1, 0, task), int(SvcErr::NO_PERMISSION));
        lib()->SessionLogout();
        QCOMPARE(lib()->AvPlayTransByWnd(pane(), m_dcWall, 1, 0, task), int(SvcErr::NO_PERMISSION));
        QCOMPARE(HalvernTest::loginAs("admin", HalvernTest::adminPassword()), 0);
        // The arguments are the same as in the two refused calls, so the session alone makes the
        // difference.
        QCOMPARE(lib()->AvPlayTransByWnd(pane(), m_dcWall, 1, 0, task), 0);
    }
};

// As the class is defined in this source file, its moc output is included after it.
HALVERN_TEST_MAIN(PaneDeviceActsTest)
#include "tst_pane_device_acts.moc"
