// PTZ cameras through the facade: steering moves the simulated camera until
// the stop code, presets keep and bring back positions, patrol routes visit
// their presets with their dwell times, the recorded patrol replays what was
// recorded, auto guard sends an idle camera to its target, and the refusals
// for bad routes and cameras without PTZ.

#include "event_recorder.h"
#include "fake_clock.h"
#include "library_under_test.h"
#include "service_manager.h"
#include "sim_site.h"
#include "test_env.h"

#include <QSettings>
#include <QtTest>

using HalvernTest::lib;

using HalvernTest::FakeClock;

namespace {

CHN_ID channelOf(const std::string& name)
{
    std::list<long long> ids;
    lib()->DevGetDeviceList(DEVICE_TYPE_ENCODER, ids);
    for (long long id : ids) {
        CDeviceBean d;
        lib()->DevGetElement(id, d);
        if (d.name != name)
            continue;
        std::list<CChannelBean> chans;
        lib()->DevGetChannelList(d.id, CHANNEL_TYPE_VIDEO, 0, chans);
        return chans.empty() ? -1 : chans.front().chnId;
    }
    return -1;
}

CPtzPosition where(CHN_ID chn)
{
    CPtzPosition p;
    p.pan = p.tilt = p.zoom = -1000; // a failed read compares unequal
    lib()->PtzGetPosition(chn, p);
    return p;
}

CCruiseBean route(int id, const std::string& name, const QList<QPair<int, int>>& points)
{
    CCruiseBean r;
    r.id = id;
    r.name = name;
    int i = 0;
    for (const auto& p : points) {
        CTrackBean t;
        t.index = i++;
        t.presetId = p.first;
        t.dwellTime = p.second;
        r.points.push_back(t);
    }
    return r;
}

CResourceBean preset(int id, const std::string& name)
{
    CResourceBean p;
    p.id = id;
    p.name = name;
    return p;
}

} // namespace

class PtzControlTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void steeringMovesUntilStop_data();
    void steeringMovesUntilStop();
    void switchesAndSpeedAreKept();
    void gotoPresetBringsBackItsPosition();
    void routeVisitsPresetsInOrder();
    void routeRefusals_data();
    void routeRefusals();
    void recordedPatrolReplaysTheCommands();
    void autoGuardReturnsToTarget();
    void videoAreaStatusPerPane();
    void cleanupTestCase();

private:
    // Brings the camera back to pan 0, tilt 0, zoom 1 through a preset.
    void home();

    FakeClock* m_clock = nullptr;
    CHN_ID m_ptz = -1;
    CHN_ID m_ptz2 = -1;
    CHN_ID m_offline = -1;
    CHN_ID m_fixed = -1;
};

void PtzControlTest::initTestCase()
{
    m_clock = new FakeClock;
    QSettings ini(HalvernTest::dataDir() + QStringLiteral("simulator.ini"), QSettings::IniFormat);
    ini.beginGroup(QStringLiteral("Site"));
    ini.setValue(QStringLiteral("Recorders"), 0);
    ini.setValue(QStringLiteral("Cameras"), 12);
    ini.setValue(QStringLiteral("OfflineCameras"), QStringLiteral("12"));
    // No generated alarms: their thread would wait on the test's clock.
    ini.setValue(QStringLiteral("AlarmIntervalSeconds"), 0);
    ini.setValue(QStringLiteral("ServerAlarmIntervalSeconds"), 0);
    ini.endGroup();
    ini.sync();
    QCOMPARE(lib()->StartupService(), 0);
    QCOMPARE(HalvernTest::loginAdmin(), 0);
    m_ptz = channelOf("Camera 04");
    m_ptz2 = channelOf("Camera 08");
    m_offline = channelOf("Camera 12");
    m_fixed = channelOf("Camera 01");
    QVERIFY(m_ptz > 0 && m_ptz2 > 0 && m_offline > 0 && m_fixed > 0);
    // The first read fixes where the camera starts.
    const CPtzPosition p = where(m_ptz);
    QCOMPARE(p.pan, 0.0);
    QCOMPARE(p.zoom, 1.0);
    QCOMPARE(lib()->PtzSetPreset(m_ptz, preset(200, "Home")), 0);
}

void PtzControlTest::init()
{
    home();
}

void PtzControlTest::cleanup()
{
    CWatchBean off;
    off.targetId = 200;
    lib()->PtzSetGuard(m_ptz, off);
    lib()->PtzSetCommand(m_ptz, PTZ_CMD_STOP);
    lib()->PtzSetCommand(m_ptz, PTZ_CMD_ZOOM_STOP);
}

void PtzControlTest::home()
{
    QCOMPARE(lib()->PtzGotoPreset(m_ptz, 200), 0);
    m_clock->advance(3000);
    const CPtzPosition p = where(m_ptz);
    QCOMPARE(p.pan, 0.0);
    QCOMPARE(p.tilt, 0.0);
    QCOMPARE(p.zoom, 1.0);
}

void PtzControlTest::steeringMovesUntilStop_data()
{
    QTest::addColumn<int>("cmd");
    QTest::addColumn<int>("stop");
    QTest::addColumn<double>("pan");
    QTest::addColumn<double>("tilt");
    QTest::addColumn<double>("zoom");
    // Speed 5: 25 degrees and 2 zoom steps a second, held for 2 seconds.
    QTest::newRow("right") << int(PTZ_CMD_RIGHT) << int(PTZ_CMD_STOP) << 50.0 << 0.0 << 1.0;
    QTest::newRow("left wraps") << int(PTZ_CMD_LEFT) << int(PTZ_CMD_STOP) << 310.0 << 0.0 << 1.0;
    QTest::newRow("up") << int(PTZ_CMD_UP) << int(PTZ_CMD_STOP) << 0.0 << 50.0 << 1.0;
    QTest::newRow("right down") << int(PTZ_CMD_RIGHT_DOWN) << int(PTZ_CMD_STOP) << 50.0 << -50.0
                                << 1.0;
    QTest::newRow("zoom in") << int(PTZ_CMD_ZOOM_IN) << int(PTZ_CMD_ZOOM_STOP) << 0.0 << 0.0 << 5.0;
    // Zoom cannot go below 1.
    QTest::newRow("zoom out") << int(PTZ_CMD_ZOOM_OUT) << int(PTZ_CMD_ZOOM_STOP) << 0.0 << 0.0
                              << 1.0;
}

void PtzControlTest::steeringMovesUntilStop()
{
    QFETCH(int, cmd);
    QFETCH(int, stop);
    QFETCH(double, pan);
    QFETCH(double, tilt);
    QFETCH(double, zoom);
    QCOMPARE(lib()->PtzSetSpeed(m_ptz, 5), 0);
    QCOMPARE(lib()->PtzSetCommand(m_ptz, cmd), 0);
    m_clock->advance(2000);
    QCOMPARE(lib()->PtzSetCommand(m_ptz, stop), 0);
    CPtzPosition p = where(m_ptz);
    QCOMPARE(p.pan, pan);
    QCOMPARE(p.tilt, tilt);
    QCOMPARE(p.zoom, zoom);
    QCOMPARE(p.moving, 0);
    // The stop code holds the camera where it is.
    m_clock->advance(5000);
    p = where(m_ptz);
    QCOMPARE(p.pan, pan);
    QCOMPARE(p.tilt, tilt);
    QCOMPARE(p.zoom, zoom);
}

void PtzControlTest::switchesAndSpeedAreKept()
{
    QCOMPARE(lib()->PtzSetCommand(m_ptz, PTZ_CMD_IR_ON), 0);
    QCOMPARE(lib()->PtzSetCommand(m_ptz, PTZ_CMD_LIGHT_ON), 0);
    QCOMPARE(lib()->PtzSetCommand(m_ptz, PTZ_CMD_LIGHT_OFF), 0);
    QCOMPARE(lib()->PtzSetCommand(m_ptz, PTZ_CMD_FOCUS_FAR), 0);
    CPtzPosition p = where(m_ptz);
    QCOMPARE(p.ir, 1);
    QCOMPARE(p.light, 0);
    QCOMPARE(p.focus, 1);
    QCOMPARE(lib()->PtzSetCommand(m_ptz, PTZ_CMD_FOCUS_STOP), 0);
    QCOMPARE(lib()->PtzSetCommand(m_ptz, PTZ_CMD_IR_OFF), 0);
    QCOMPARE(where(m_ptz).focus, 0);
    QCOMPARE(lib()->PtzSetCommand(m_ptz, 0x7777), int(SvcErr::INVALID_PARAM));

    // The channel record keeps the speed; a faster camera moves further.
    QCOMPARE(lib()->PtzSetSpeed(m_ptz, 9), 0);
    CChannelBean chn;
    QCOMPARE(lib()->GetChnInfo(m_ptz, chn), 0);
    QCOMPARE(chn.ptzSpeed, 9);
    QCOMPARE(chn.trackAbility, 1);
    QCOMPARE(lib()->PtzSetCommand(m_ptz, PTZ_CMD_RIGHT), 0);
    m_clock->advance(1000);
    QCOMPARE(where(m_ptz).pan, 45.0);
    QCOMPARE(lib()->PtzSetSpeed(m_ptz, 0), int(SvcErr::INVALID_PARAM));
    QCOMPARE(lib()->PtzSetSpeed(m_ptz, 10), int(SvcErr::INVALID_PARAM));
    QCOMPARE(lib()->PtzSetSpeed(m_ptz, 5), 0);

    QCOMPARE(lib()->PtzSetCommand(m_fixed, PTZ_CMD_RIGHT), int(SvcErr::NOT_SUPPORTED));
    QCOMPARE(lib()->PtzSetCommand(m_offline, PTZ_CMD_RIGHT), int(SvcErr::DEVICE_OFFLINE));
}

void PtzControlTest::gotoPresetBringsBackItsPosition()
{
    QCOMPARE(lib()->PtzSetSpeed(m_ptz, 5), 0);
    QCOMPARE(lib()->PtzSetCommand(m_ptz, PTZ_CMD_LEFT_UP), 0);
    m_clock->advance(1000);
    QCOMPARE(lib()->PtzSetCommand(m_ptz, PTZ_CMD_STOP), 0);
    QCOMPARE(lib()->PtzSetPreset(m_ptz, preset(7, "Door")), 0);
    QCOMPARE(lib()->PtzSetCommand(m_ptz, PTZ_CMD_RIGHT), 0);
    m_clock->advance(3000);
    QCOMPARE(lib()->PtzSetCommand(m_ptz, PTZ_CMD_STOP), 0);
    QCOMPARE(where(m_ptz).pan, 50.0);

    QCOMPARE(lib()->PtzGotoPreset(m_ptz, 7), 0);
    m_clock->advance(1000); // on its way
    CPtzPosition p = where(m_ptz);
    QVERIFY(p.pan > 335.0 || p.pan < 50.0);
    QCOMPARE(p.moving, 1);
    m_clock->advance(1500);
    p = where(m_ptz);
    QCOMPARE(p.pan, 335.0);
    QCOMPARE(p.tilt, 25.0);
    QCOMPARE(p.moving, 0);

    QCOMPARE(lib()->PtzGotoPreset(m_ptz, 8), int(SvcErr::NOT_FOUND));
    QCOMPARE(lib()->PtzGotoPreset(m_ptz, 0), int(SvcErr::INVALID_PARAM));
    QCOMPARE(lib()->PtzGotoPreset(m_fixed, 7), int(SvcErr::NOT_SUPPORTED));
    QCOMPARE(lib()->PtzDelPreset(m_ptz, 7), 0);
}

void PtzControlTest::routeVisitsPresetsInOrder()
{
    EventRecorder events(EVENT_GROUP_PTZ_CRUISE);
    QCOMPARE(lib()->PtzSetCommand(m_ptz, PTZ_CMD_RIGHT), 0);
    m_clock->advance(2000);
    QCOMPARE(lib()->PtzSetCommand(m_ptz, PTZ_CMD_STOP), 0);
    QCOMPARE(lib()->PtzSetPreset(m_ptz, preset(1, "East")), 0); // pan 50
    QCOMPARE(lib()->PtzSetCommand(m_ptz, PTZ_CMD_UP), 0);
    m_clock->advance(2000);
    QCOMPARE(lib()->PtzSetCommand(m_ptz, PTZ_CMD_STOP), 0);
    QCOMPARE(lib()->PtzSetPreset(m_ptz, preset(2, "High")), 0); // pan 50, tilt 50
    home();

    CCruiseBean r = route(3, "Round", {{1, 5}, {2, 8}});
    QCOMPARE(lib()->PtzAddCruise(m_ptz, r), 0);
    std::list<CCruiseBean> routes;
    QCOMPARE(lib()->PtzGetCruiseList(m_ptz, routes), 0);
    QCOMPARE(int(routes.size()), 1);
    QCOMPARE(routes.front().name, std::string("Round"));
    CCruiseBean read;
    read.id = 3;
    QCOMPARE(lib()->PtzGetCruise(m_ptz, read), 0);
    QCOMPARE(read.points, r.points);

    QCOMPARE(lib()->PtzStartCruise(m_ptz, 3), 0);
    CCruiseStatus status;
    QCOMPARE(lib()->GetCruiseStatus(m_ptz, status), 0);
    QCOMPARE(status.running, 1);
    QCOMPARE(status.cruiseId, 3);
    // 2 s to the first preset, 5 s there, 2 s on to the second, 8 s there.
    m_clock->advance(2500);
    QCOMPARE(where(m_ptz).pan, 50.0);
    QCOMPARE(where(m_ptz).tilt, 0.0);
    CIpcCruiseStatus ipc;
    QCOMPARE(lib()->PtzGetCruiseStatus(m_ptz, ipc), 0);
    QCOMPARE(ipc.pointIndex, 0);
    m_clock->advance(4000); // 6.5 s: still dwelling
    QCOMPARE(where(m_ptz).tilt, 0.0);
    m_clock->advance(3000); // 9.5 s: at the second preset
    QCOMPARE(where(m_ptz).tilt, 50.0);
    m_clock->advance(7000); // 16.5 s: dwelling at the second
    QCOMPARE(where(m_ptz).tilt, 50.0);
    m_clock->advance(3000); // 19.5 s: around again, back at the first
    QCOMPARE(where(m_ptz).tilt, 0.0);
    QCOMPARE(where(m_ptz).pan, 50.0);

    QCOMPARE(lib()->PtzStopCruise(m_ptz, 3), 0);
    QCOMPARE(lib()->UpdateCruiseStatus(m_ptz, status), 0);
    QCOMPARE(status.running, 0);
    QTRY_VERIFY(events.has(CEventBean(SvcEvent::PATROL_STATE, m_ptz, 1, 3)));
    QTRY_VERIFY(events.has(CEventBean(SvcEvent::PATROL_STATE, m_ptz, 0, 3)));
    const CPtzPosition stopped = where(m_ptz);
    m_clock->advance(5000);
    QCOMPARE(where(m_ptz).pan, stopped.pan);

    // A steering command ends a running patrol.
    QCOMPARE(lib()->PtzStartCruise(m_ptz, 3), 0);
    QCOMPARE(lib()->PtzSetCommand(m_ptz, PTZ_CMD_STOP), 0);
    QCOMPARE(lib()->GetCruiseStatus(m_ptz, status), 0);
    QCOMPARE(status.running, 0);

    CCruiseBean renamed = route(3, "Loop", {{2, 5}, {1, 5}, {2, 5}});
    QCOMPARE(lib()->PtzModifyCruise(m_ptz, renamed), 0);
    QCOMPARE(lib()->PtzDelCruise(m_ptz, 3), 0);
    QCOMPARE(lib()->PtzModifyCruise(m_ptz, renamed), 5040);
    QCOMPARE(lib()->PtzStartCruise(m_ptz, 3), int(SvcErr::NOT_FOUND));
    QCOMPARE(lib()->PtzDelPreset(m_ptz, 1), 0);
    QCOMPARE(lib()->PtzDelPreset(m_ptz, 2), 0);
}

void PtzControlTest::routeRefusals_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("points");
    QTest::addColumn<int>("dwell");
    QTest::addColumn<int>("presetId");
    QTest::addColumn<int>("code");
    QTest::newRow("number 0") << 0 << "A" << 2 << 10 << 1 << 2;
    QTest::newRow("number 16") << 16 << "A" << 2 << 10 << 1 << 2;
    QTest::newRow("one point") << 1 << "A" << 1 << 10 << 1 << 2;
    QTest::newRow("33 points") << 1 << "A" << 33 << 10 << 1 << 2;
    QTest::newRow("dwell 4") << 1 << "A" << 2 << 4 << 1 << 2;
    QTest::newRow("dwell 1801") << 1 << "A" << 2 << 1801 << 1 << 2;
    QTest::newRow("preset 256") << 1 << "A" << 2 << 10 << 256 << 2;
    QTest::newRow("empty name") << 1 << "" << 2 << 10 << 1 << 2;
    QTest::newRow("21 characters") << 1 << QString(21, QLatin1Char('x')) << 2 << 10 << 1 << 2;
    QTest::newRow("32 points, 20 characters")
        << 15 << QString(20, QLatin1Char('x')) << 32 << 1800 << 255 << 0;
}

void PtzControlTest::routeRefusals()
{
    QFETCH(int, id);
    QFETCH(QString, name);
    QFETCH(int, points);
    QFETCH(int, dwell);
    QFETCH(int, presetId);
    QFETCH(int, code);
    QList<QPair<int, int>> list;
    for (int i = 0; i < points; ++i)
        list.append({presetId, dwell});
    CCruiseBean r = route(id, name.toStdString(), list);
    QCOMPARE(lib()->PtzAddCruise(m_ptz2, r), code);
    std::list<CCruiseBean> routes;
    QCOMPARE(lib()->PtzGetCruiseList(m_ptz2, routes), 0);
    QCOMPARE(int(routes.size()), code == 0 ? 1 : 0);
    if (code == 0) {
        QCOMPARE(lib()->PtzAddCruise(m_ptz2, r), int(SvcErr::NAME_EXISTS)); // the number is taken
        QCOMPARE(lib()->PtzDelCruise(m_ptz2, id), 0);
    }
    CCruiseBean ok = route(1, "A", {{1, 10}, {2, 10}});
    QCOMPARE(lib()->PtzAddCruise(m_fixed, ok), int(SvcErr::NOT_SUPPORTED));
    QCOMPARE(lib()->PtzAddCruise(m_offline, ok), int(SvcErr::DEVICE_OFFLINE));
    QCOMPARE(lib()->PtzGetCruiseList(m_fixed, routes), int(SvcErr::NOT_SUPPORTED));
}

void PtzControlTest::recordedPatrolReplaysTheCommands()
{
    EventRecorder events(EVENT_GROUP_PTZ_CRUISE);
    CTrackCruiseBean track;
    track.name = "Recorded Patrol";
    QCOMPARE(lib()->PtzRecordCruiseTrackStart(m_ptz, track),
             int(SvcErr::NOT_FOUND)); // nothing recorded yet
    QCOMPARE(lib()->PtzRecordCruiseTrackRec(m_ptz, track), 0);
    CCruiseStatus status;
    QCOMPARE(lib()->GetCruiseStatus(m_ptz, status), 0);
    QCOMPARE(status.recording, 1);
    m_clock->advance(1000);
    QCOMPARE(lib()->PtzSetCommand(m_ptz, PTZ_CMD_RIGHT), 0); // at 1 s
    m_clock->advance(2000);
    QCOMPARE(lib()->PtzSetCommand(m_ptz, PTZ_CMD_STOP), 0); // at 3 s, pan 50
    m_clock->advance(1000);
    QCOMPARE(lib()->PtzRecordCruiseTrackRecStop(m_ptz, track), 0); // 4 s long
    QCOMPARE(lib()->GetCruiseStatus(m_ptz, status), 0);
    QCOMPARE(status.recording, 0);
    QCOMPARE(lib()->PtzRecordCruiseTrackRecStop(m_ptz, track), int(SvcErr::OPERATION_FAILED));

    QCOMPARE(lib()->PtzRecordCruiseTrackStart(m_ptz, track), 0);
    QCOMPARE(lib()->GetCruiseStatus(m_ptz, status), 0);
    QCOMPARE(status.running, 1);
    QCOMPARE(status.cruiseId, 0);
    m_clock->advance(2000); // back at the start of the recording
    QCOMPARE(where(m_ptz).pan, 0.0);
    m_clock->advance(2000); // 2 s into the replay: 1 s of the move
    QCOMPARE(where(m_ptz).pan, 25.0);
    m_clock->advance(1500); // 3.5 s: the move ended at 3 s
    QCOMPARE(where(m_ptz).pan, 50.0);
    m_clock->advance(2500); // 6 s = 2 s of the second round
    QCOMPARE(where(m_ptz).pan, 25.0);
    QCOMPARE(lib()->PtzRecordCruiseTrackStop(m_ptz, track), 0);
    QCOMPARE(lib()->GetCruiseStatus(m_ptz, status), 0);
    QCOMPARE(status.running, 0);
    QTRY_VERIFY(events.has(CEventBean(SvcEvent::PATROL_STATE2, m_ptz, 1, 0)));
    QTRY_VERIFY(events.has(CEventBean(SvcEvent::PATROL_STATE2, m_ptz, 0, 0)));

    QCOMPARE(lib()->PtzRecordCruiseTrackDel(m_ptz, track), 0);
    QCOMPARE(lib()->PtzRecordCruiseTrackStart(m_ptz, track), int(SvcErr::NOT_FOUND));
    QCOMPARE(lib()->PtzRecordCruiseTrackRec(m_fixed, track), int(SvcErr::NOT_SUPPORTED));
}

void PtzControlTest::autoGuardReturnsToTarget()
{
    CWatchBean read;
    QCOMPARE(lib()->PtzGetGuard(m_ptz, read), 0);
    QCOMPARE(lib()->PtzGetPresetCruiseCap(m_ptz), 0);
    QCOMPARE(lib()->PtzGetPresetCruiseCap(m_fixed), int(SvcErr::NOT_SUPPORTED));
    QCOMPARE(lib()->PtzGetGuard(m_fixed, read), int(SvcErr::NOT_SUPPORTED));

    CWatchBean guard;
    guard.enable = 1;
    guard.mode = 0;
    guard.targetId = 200;
    guard.idleTime = 10;
    QCOMPARE(lib()->PtzSetGuard(m_ptz, guard), 0);
    QCOMPARE(lib()->PtzGetGuard(m_ptz, read), 0);
    QCOMPARE(read.enable, 1);
    QCOMPARE(read.targetId, 200);
    QCOMPARE(read.idleTime, 10);

    QCOMPARE(lib()->PtzSetCommand(m_ptz, PTZ_CMD_RIGHT), 0);
    m_clock->advance(1000);
    QCOMPARE(lib()->PtzSetCommand(m_ptz, PTZ_CMD_STOP), 0); // idle from here, pan 25
    m_clock->advance(9000);
    QCOMPARE(where(m_ptz).pan, 25.0);
    // A command restarts the idle time.
    QCOMPARE(lib()->PtzSetCommand(m_ptz, PTZ_CMD_STOP), 0);
    m_clock->advance(9000);
    QCOMPARE(where(m_ptz).pan, 25.0);
    m_clock->advance(1000 + 2500); // idle time over, travel done
    QCOMPARE(where(m_ptz).pan, 0.0);
    CIpcCruiseStatus ipc;
    QCOMPARE(lib()->PtzGetCruiseStatus(m_ptz, ipc), 0);
    QCOMPARE(ipc.guardActive, 1);

    // A route as the target: the patrol starts by itself.
    CCruiseBean r = route(2, "Guard", {{200, 5}, {200, 5}});
    QCOMPARE(lib()->PtzAddCruise(m_ptz, r), 0);
    guard.mode = 1;
    guard.targetId = 2;
    guard.idleTime = 5;
    QCOMPARE(lib()->PtzSetGuard(m_ptz, guard), 0);
    m_clock->advance(6000);
    CCruiseStatus status;
    QCOMPARE(lib()->GetCruiseStatus(m_ptz, status), 0);
    QCOMPARE(status.running, 1);
    QCOMPARE(status.cruiseId, 2);
    QCOMPARE(lib()->PtzStopCruise(m_ptz, 2), 0);
    QCOMPARE(lib()->PtzDelCruise(m_ptz, 2), 0);

    guard.mode = 2;
    QCOMPARE(lib()->PtzSetGuard(m_ptz, guard),
             int(SvcErr::INVALID_PARAM)); // the recorded patrol has target 0
    guard.targetId = 0;
    guard.idleTime = 3601;
    QCOMPARE(lib()->PtzSetGuard(m_ptz, guard), int(SvcErr::INVALID_PARAM));
}

void PtzControlTest::videoAreaStatusPerPane()
{
    int paneA = 0;
    int paneB = 0;
    tagVideoAreaStatus status = VIDEO_AREA_ZOOMED;
    QCOMPARE(lib()->AvGetVideoAreaStatus(&paneA, status), 0);
    QCOMPARE(status, VIDEO_AREA_NORMAL);
    QCOMPARE(lib()->AvSetVideoAreaStatus(&paneA, VIDEO_AREA_3D_POSITION), 0);
    QCOMPARE(lib()->AvGetVideoAreaStatus(&paneA, status), 0);
    QCOMPARE(status, VIDEO_AREA_3D_POSITION);
    QCOMPARE(lib()->AvGetVideoAreaStatus(&paneB, status), 0);
    QCOMPARE(status, VIDEO_AREA_NORMAL);
    QCOMPARE(lib()->AvSetVideoAreaStatus(nullptr, VIDEO_AREA_NORMAL), int(SvcErr::INVALID_PARAM));
    QCOMPARE(lib()->AvSetVideoAreaStatus(&paneA, tagVideoAreaStatus(10)),
             int(SvcErr::INVALID_PARAM));

    // A rectangle right of the centre turns the camera right and zooms in.
    QCOMPARE(lib()->PtzPositionArea(m_ptz, 0.5, 0.25, 0.5, 0.5), 0);
    m_clock->advance(1500);
    const CPtzPosition p = where(m_ptz);
    QCOMPARE(p.pan, 15.0);
    QCOMPARE(p.tilt, 0.0);
    QCOMPARE(p.zoom, 2.0);
    QCOMPARE(lib()->PtzPositionArea(m_ptz, 0.8, 0, 0.5, 0.5), int(SvcErr::INVALID_PARAM));
}

void PtzControlTest::cleanupTestCase()
{
    lib()->CleanupService();
    CServiceManager::DelInstance();
    delete m_clock; // after the library's guard thread has ended
}

HALVERN_TEST_MAIN(PtzControlTest)
#include "tst_ptz_control.moc"
