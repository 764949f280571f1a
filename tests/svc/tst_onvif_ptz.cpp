// PTZ of a real ONVIF camera (the test's responder): moves at the channel's
// speed and their stops in order, presets kept by the camera under the
// library's numbers, the library's patrols over them on the library's clock,
// and a channel without PTZ that refuses rather than sends nothing.

#include "event_recorder.h"
#include "fake_clock.h"
#include "library_under_test.h"
#include "onvif_responder.h"
#include "service_manager.h"
#include "sim_site.h"
#include "svc_errors.h"
#include "test_env.h"

#include <QtTest>

#include <cmath>

using HalvernTest::lib;

using HalvernTest::FakeClock;
using HalvernTest::OnvifResponder;

namespace {

// Absolute tolerance for speeds read back from the camera's calls. The expected values are whole
// ninths, about 0.111 apart, so 0.002 absorbs rounding without taking one speed for its neighbour:
// 5/9 passes from about 0.5536 to 0.5576.
bool near(double a, double b)
{
    return std::abs(a - b) < 0.002;
}

} // namespace

// One camera and one library instance serve all the tests, which Qt Test runs in the order they
// are declared, and the calls the camera has noted pile up. Tests therefore count from a baseline
// taken just before they act. The preset tests also depend on the order: the first expects no
// earlier SetPreset at all, the next a camera left without presets, and the patrol leaves its two
// behind.
class TestOnvifPtz : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The clock is in place before the library starts and is deleted only after the library
        // has gone, so the service runs on it from start to end.
        m_clock = new FakeClock;
        HalvernTest::writeSite({{"Recorders", 0}, {"Cameras", 1}});
        HalvernTest::writeOnvif();
        QCOMPARE(lib()->StartupService(), 0);
        QCOMPARE(HalvernTest::loginAdmin(), 0);
        OnvifResponder::Options o;
        o.ptz = true;
        // Two video sources give two channels from one camera: the first can be steered, the
        // second is the one without PTZ.
        o.sources = 2;
        m_camera = new OnvifResponder(o);
        QVERIFY(m_camera->start());
        CDeviceBean d = HalvernTest::cameraRecord(*m_camera, "Dome");
        QCOMPARE(lib()->DevAddElement(d, -1), 0);
        m_device = d.id;
        std::list<CChannelBean> chans;
        lib()->DevGetChannelList(d.id, CHANNEL_TYPE_VIDEO, 0, chans);
        QCOMPARE(int(chans.size()), 2);
        // The roles rest on the order of the list: the front channel's moves arrive under profile
        // vs1_main, and the back one reports ptzFlag 0.
        m_ptz = chans.front().chnId;
        m_fixed = chans.back().chnId;
    }

    void cleanupTestCase()
    {
        // The library goes first, while the camera and the clock it works with still exist. Qt
        // Test runs this even when initTestCase failed; a pointer still null is then deleted
        // without effect.
        CServiceManager::DelInstance();
        delete m_camera;
        delete m_clock;
    }

    void pressMovesAtTheChannelsSpeed_data()
    {
        QTest::addColumn<int>("speed");
        QTest::addColumn<int>("cmd");
        QTest::addColumn<double>("pan");
        QTest::addColumn<double>("tilt");
        QTest::addColumn<double>("zoom");
        // Expected velocities are the channel's speed divided by 9, with right, up and zoom in
        // positive. Speed 3 to the lower left gives -3/9 on both pan and tilt; speed 1 zooming out
        // gives -1/9.
        QTest::newRow("up, fastest") << 9 << int(PTZ_CMD_UP) << 0.0 << 1.0 << 0.0;
        QTest::newRow("left down, 3") << 3 << int(PTZ_CMD_LEFT_DOWN) << -1.0 / 3 << -1.0 / 3 << 0.0;
        QTest::newRow("right, 5") << 5 << int(PTZ_CMD_RIGHT) << 5.0 / 9 << 0.0 << 0.0;
        QTest::newRow("zoom in, 9") << 9 << int(PTZ_CMD_ZOOM_IN) << 0.0 << 0.0 << 1.0;
        QTest::newRow("zoom out, 1") << 1 << int(PTZ_CMD_ZOOM_OUT) << 0.0 << 0.0 << -1.0 / 9;
    }

    void pressMovesAtTheChannelsSpeed()
    {
        QFETCH(int, speed);
        QFETCH(int, cmd);
        QFETCH(double, pan);
        QFETCH(double, tilt);
        QFETCH(double, zoom);
        QCOMPARE(lib()->PtzSetSpeed(m_ptz, speed), 0);
        // Baselines, because the earlier rows' moves and stops are still counted.
        const int moves = m_camera->callCount("ContinuousMove");
        const int stops = m_camera->callCount("Stop");
        QCOMPARE(lib()->PtzSetCommand(m_ptz, cmd), 0);
        // Zoom has a stop command of its own, so the release has to match the press.
        const bool zooming = cmd == PTZ_CMD_ZOOM_IN || cmd == PTZ_CMD_ZOOM_OUT;
        QCOMPARE(lib()->PtzSetCommand(m_ptz, zooming ? PTZ_CMD_ZOOM_STOP : PTZ_CMD_STOP), 0);
        // Sent in order: the move, then its stop.
        QTRY_COMPARE(m_camera->callCount("Stop"), stops + 1);
        // Compared without waiting: the stop has already arrived, so a move sent after it would
        // still be lacking here.
        QCOMPARE(m_camera->callCount("ContinuousMove"), moves + 1);
        const QJsonObject move = m_camera->calls("ContinuousMove").last();
        QCOMPARE(move.value("profile").toString(), QString("vs1_main"));
        QVERIFY2(near(move.value("pan").toDouble(), pan),
                 qPrintable(QString::number(move.value("pan").toDouble())));
        QVERIFY(near(move.value("tilt").toDouble(), tilt));
        QVERIFY(near(move.value("zoom").toDouble(), zoom));
        const QJsonObject stop = m_camera->calls("Stop").last();
        // The stop names just the axes that were moving: a pan or tilt press stops panTilt and
        // leaves zoom alone, a zoom press the reverse.
        QCOMPARE(stop.value("panTilt").toBool(), !zooming);
        QCOMPARE(stop.value("zoom").toBool(), zooming);
        QVERIFY(m_camera->calls("ContinuousMove").last().value("at").toDouble()
                <= stop.value("at").toDouble());
    }

    // The lens is the imaging service's (Move, Stop on the channel's video
    // source); the light and wiper are the PTZ node's auxiliary commands.
    void lensAndSwitchesReachTheCamera_data()
    {
        // Each row gives a command, the name under which the responder notes the resulting call,
        // and the one field of that call to check. A value of "+" or "-" stands for a numeric
        // speed of 1.0 or -1.0; others are compared as text.
        QTest::addColumn<int>("cmd");
        QTest::addColumn<QString>("op");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        QTest::newRow("focus far") << int(PTZ_CMD_FOCUS_FAR) << "FocusMove"
                                   << "speed"
                                   << "+";
        QTest::newRow("focus near") << int(PTZ_CMD_FOCUS_NEAR) << "FocusMove"
                                    << "speed"
                                    << "-";
        QTest::newRow("focus stop") << int(PTZ_CMD_FOCUS_STOP) << "FocusStop"
                                    << "source"
                                    << "vs1";
        QTest::newRow("wiper on") << int(PTZ_CMD_WIPER_ON) << "SendAuxiliaryCommand"
                                  << "data"
                                  << "tt:Wiper|On";
        QTest::newRow("wiper off") << int(PTZ_CMD_WIPER_OFF) << "SendAuxiliaryCommand"
                                   << "data"
                                   << "tt:Wiper|Off";
        QTest::newRow("light on") << int(PTZ_CMD_LIGHT_ON) << "SendAuxiliaryCommand"
                                  << "data"
                                  << "tt:IRLamp|On";
    }

    void lensAndSwitchesReachTheCamera()
    {
        QFETCH(int, cmd);
        QFETCH(QString, op);
        QFETCH(QString, field);
        QFETCH(QString, value);
        // The speed test's last row leaves the channel at speed 1. The focus rows expect a full
        // 1.0 or -1.0, so the speed is set to 9 first.
        QCOMPARE(lib()->PtzSetSpeed(m_ptz, 9), 0);
        const int before = m_camera->callCount(op);
        QCOMPARE(lib()->PtzSetCommand(m_ptz, cmd), 0);
        QTRY_COMPARE(m_camera->callCount(op), before + 1);
        const QJsonValue got = m_camera->calls(op).last().value(field);
        // The sign rows are told apart by their value alone, so a text row must not expect a bare
        // "+" or "-".
        if (value == "+" || value == "-")
            QVERIFY2(near(got.toDouble(), value == "+" ? 1.0 : -1.0),
                     qPrintable(QString::number(got.toDouble())));
        else
            QCOMPARE(got.toString(), value);
    }

    void whatThePtzServiceLacksIsRefused()
    {
        // Read again after the refusals: an unchanged count shows that the library answered them
        // without asking the camera.
        const int asked = m_camera->callCount("request");
        QCOMPARE(lib()->PtzSetCommand(m_ptz, PTZ_CMD_HEATER_ON), int(SvcErr::NOT_SUPPORTED));
        QCOMPARE(lib()->PtzSetCommand(m_ptz, PTZ_CMD_SNOW_ON), int(SvcErr::NOT_SUPPORTED));
        CWatchBean guard;
        guard.mode = 0;
        guard.targetId = 1;
        guard.idleTime = 30;
        QCOMPARE(lib()->PtzSetGuard(m_ptz, guard), int(SvcErr::NOT_SUPPORTED));
        CPtzPosition at;
        QCOMPARE(lib()->PtzGetPosition(m_ptz, at), int(SvcErr::NOT_SUPPORTED));
        QCOMPARE(m_camera->callCount("request"), asked);
    }

    void channelWithoutPtzRefusesAndSendsNothing()
    {
        CChannelBean chn;
        QCOMPARE(lib()->GetChnInfo(m_fixed, chn), 0);
        QCOMPARE(chn.ptzFlag, 0);
        const int asked = m_camera->callCount("request");
        QCOMPARE(lib()->PtzSetCommand(m_fixed, PTZ_CMD_UP), int(SvcErr::NOT_SUPPORTED));
        std::list<CResourceBean> presets;
        // Even reading the list is refused; an empty list returned with success would look like a
        // camera that has PTZ but no presets yet.
        QCOMPARE(lib()->PtzGetPresetList(m_fixed, presets), int(SvcErr::NOT_SUPPORTED));
        CResourceBean p;
        p.id = 1;
        p.name = "Door";
        QCOMPARE(lib()->PtzSetPreset(m_fixed, p), int(SvcErr::NOT_SUPPORTED));
        QCOMPARE(lib()->PtzGotoPreset(m_fixed, 1), int(SvcErr::NOT_SUPPORTED));
        QCOMPARE(lib()->PtzStartCruise(m_fixed, 1), int(SvcErr::NOT_SUPPORTED));
        QCOMPARE(m_camera->callCount("request"), asked);
    }

    void presetsAreTheCamerasOwn()
    {
        CResourceBean gate;
        // Number 3 for the only preset shows that the library keeps the caller's number and does
        // not count places in the camera's list.
        gate.id = 3;
        gate.name = "Gate";
        QCOMPARE(lib()->PtzSetPreset(m_ptz, gate), 0);
        QList<QJsonObject> set = m_camera->calls("SetPreset");
        QCOMPARE(set.size(), 1);
        QCOMPARE(set.last().value("name").toString(), QString("Gate"));
        // The token is the camera's name for the preset. Going to it, storing it again and
        // removing it must all arrive with this same token, though the caller gives only the
        // number 3.
        const QString token = set.last().value("token").toString();
        QVERIFY(!token.isEmpty());
        // Listed from the camera under the library's number.
        std::list<CResourceBean> presets;
        QCOMPARE(lib()->PtzGetPresetList(m_ptz, presets), 0);
        QCOMPARE(int(presets.size()), 1);
        QCOMPARE(presets.front().id, 3LL);
        QCOMPARE(presets.front().name, std::string("Gate"));
        QCOMPARE(lib()->PtzGotoPreset(m_ptz, 3), 0);
        QCOMPARE(m_camera->calls("GotoPreset").last().value("token").toString(), token);
        // An unknown number on a channel with PTZ is NOT_FOUND, as distinct from the NOT_SUPPORTED
        // of a channel without it.
        QCOMPARE(lib()->PtzGotoPreset(m_ptz, 4), int(SvcErr::NOT_FOUND));
        // Stored again under its own token.
        gate.name = "Gate 2";
        QCOMPARE(lib()->PtzSetPreset(m_ptz, gate), 0);
        set = m_camera->calls("SetPreset");
        QCOMPARE(set.size(), 2);
        QCOMPARE(set.last().value("token").toString(), token);
        // The same list object is passed again and must be refilled, not added to: otherwise
        // front() would still be the old "Gate", and the list would not be empty after the
        // removal.
        QCOMPARE(lib()->PtzGetPresetList(m_ptz, presets), 0);
        QCOMPARE(presets.front().name, std::string("Gate 2"));
        // Besides testing removal, this leaves the camera without presets, which the next test
        // relies on when it expects a list of exactly one.
        QCOMPARE(lib()->PtzDelPreset(m_ptz, 3), 0);
        QCOMPARE(m_camera->calls("RemovePreset").last().value("token").toString(), token);
        QCOMPARE(lib()->PtzGetPresetList(m_ptz, presets), 0);
        QVERIFY(presets.empty());
        QCOMPARE(lib()->PtzDelPreset(m_ptz, 3), int(SvcErr::NOT_FOUND));
    }

    // A preset set at the camera itself, without a name, shows its token
    // cleaned as any name of the camera's, and is gone to by the token as
    // the camera gave it.
    void aNamelessPresetShowsItsTokenCleaned()
    {
        // U+202E reverses the display of what follows, so "gpj.exe" would read as "exe.jpg". With
        // the 100 letters after it the token has 108 characters.
        const QString token = QString(QChar(0x202E)) + QStringLiteral("gpj.exe")
                              + QString(100, QLatin1Char('x'));
        QVERIFY(m_camera->addPreset(token));
        std::list<CResourceBean> presets;
        QCOMPARE(lib()->PtzGetPresetList(m_ptz, presets), 0);
        QCOMPARE(int(presets.size()), 1);
        // The shown name has lost the override character and is cut to 64 characters: 7 of
        // "gpj.exe" and 57 of the 100 x's.
        QCOMPARE(QString::fromStdString(presets.front().name),
                 QStringLiteral("gpj.exe") + QString(57, QLatin1Char('x')));
        // This preset was not stored through the library, so its number is taken from the list and
        // not assumed.
        const int number = int(presets.front().id);
        QCOMPARE(lib()->PtzGotoPreset(m_ptz, number), 0);
        // The whole token of 108 characters goes back, override included; the cleaned name is for
        // display and would not match the camera's preset.
        QCOMPARE(m_camera->calls("GotoPreset").last().value("token").toString(), token);
        QCOMPARE(lib()->PtzDelPreset(m_ptz, number), 0);
    }

    void patrolVisitsThePresetsInTurn()
    {
        for (int n : {1, 2}) {
            CResourceBean p;
            p.id = n;
            p.name = "Point " + std::to_string(n);
            QCOMPARE(lib()->PtzSetPreset(m_ptz, p), 0);
        }
        std::map<int, QString> tokenOf;
        // The number is read from behind "Point ", six characters: "Point 2" gives 2. The earlier
        // test's "Gate" and "Gate 2" are still among the calls, but have nothing from position 6
        // on, so they fall under key 0 and do not disturb 1 and 2.
        for (const QJsonObject& s : m_camera->calls("SetPreset"))
            tokenOf[s.value("name").toString().mid(6).toInt()] = s.value("token").toString();
        CCruiseBean route;
        route.id = 1;
        route.name = "Round";
        for (int n : {1, 2}) {
            CTrackBean t;
            // Points are indexed from 0 while presets are numbered from 1: point 0 goes to preset
            // 1, point 1 to preset 2.
            t.index = n - 1;
            t.presetId = n;
            t.dwellTime = 10;
            route.points.push_back(t);
        }
        QCOMPARE(lib()->PtzAddCruise(m_ptz, route), 0);
        // Listening begins before the patrol does, so its start event cannot be missed.
        EventRecorder events(EVENT_GROUP_PTZ_CRUISE);
        const int before = m_camera->callCount("GotoPreset");
        QCOMPARE(lib()->PtzStartCruise(m_ptz, 1), 0);
        // The value after the channel is the state: 1 when the patrol starts, 0 when it ends.
        QTRY_VERIFY(events.has(CEventBean(SvcEvent::PATROL_STATE, m_ptz, 1, 1)));
        CCruiseStatus status;
        QCOMPARE(lib()->GetCruiseStatus(m_ptz, status), 0);
        QCOMPARE(status.running, 1);
        QCOMPARE(status.cruiseId, 1);
        // The first point is gone to at once: this test has not moved the clock yet.
        QTRY_COMPARE(m_camera->callCount("GotoPreset"), before + 1);
        // Each point held for its dwell time on the library's clock, then round again.
        QTRY_VERIFY_WITH_TIMEOUT(
            (m_clock->advance(1000), m_camera->callCount("GotoPreset") >= before + 3), 20000);
        // Skips the earlier tests' calls and takes exactly three, as the clock moves on at each
        // poll and more may have come. Presets 1, 2, 1 show that the route starts over after its
        // last point.
        const QList<QJsonObject> gone = m_camera->calls("GotoPreset").mid(before, 3);
        QCOMPARE(gone.at(0).value("token").toString(), tokenOf[1]);
        QCOMPARE(gone.at(1).value("token").toString(), tokenOf[2]);
        QCOMPARE(gone.at(2).value("token").toString(), tokenOf[1]);
        QVERIFY(gone.at(1).value("at").toDouble() > gone.at(0).value("at").toDouble());
        // The operator's move takes the camera over.
        QCOMPARE(lib()->PtzSetCommand(m_ptz, PTZ_CMD_LEFT), 0);
        QTRY_VERIFY(events.has(CEventBean(SvcEvent::PATROL_STATE, m_ptz, 0, 1)));
        QCOMPARE(lib()->GetCruiseStatus(m_ptz, status), 0);
        QCOMPARE(status.running, 0);
        QCOMPARE(lib()->PtzSetCommand(m_ptz, PTZ_CMD_STOP), 0);
        // Started again and stopped as asked; deleting the route ends it too.
        events.clear();
        // The recorder was emptied just before; otherwise the end event from the operator's move
        // would satisfy the wait below even if PtzStopCruise sent none.
        QCOMPARE(lib()->PtzStartCruise(m_ptz, 1), 0);
        QCOMPARE(lib()->PtzStopCruise(m_ptz, 1), 0);
        QTRY_VERIFY(events.has(CEventBean(SvcEvent::PATROL_STATE, m_ptz, 0, 1)));
        QCOMPARE(lib()->PtzStartCruise(m_ptz, 1), 0);
        QCOMPARE(lib()->PtzDelCruise(m_ptz, 1), 0);
        // Read without waiting: the patrol must have ended by the time PtzDelCruise returns.
        QCOMPARE(lib()->GetCruiseStatus(m_ptz, status), 0);
        QCOMPARE(status.running, 0);
    }

    void offlineCameraIsNotSteered()
    {
        m_camera->stop();
        // Each poll moves the library's clock on by 1000 before reading the status, so that work
        // due on that clock comes up during the wait. The outer parentheses keep the comma
        // expression a single macro argument.
        QTRY_VERIFY_WITH_TIMEOUT((m_clock->advance(1000),
                                  [this] {
                                      CDeviceBean d;
                                      return lib()->DevGetElement(m_device, d) == 0
                                             && d.status == 2019;
                                  }()),
                                 20000);
        // The channel does have PTZ, so the refusal names the device's state and not a missing
        // ability.
        QCOMPARE(lib()->PtzSetCommand(m_ptz, PTZ_CMD_UP), int(SvcErr::DEVICE_OFFLINE));
        QVERIFY(m_camera->start());
        QTRY_VERIFY_WITH_TIMEOUT((m_clock->advance(1000),
                                  [this] {
                                      CDeviceBean d;
                                      return lib()->DevGetElement(m_device, d) == 0
                                             && d.status == 0;
                                  }()),
                                 20000);
        const int stops = m_camera->callCount("Stop");
        // The channel id from before the outage still works: the device came back by itself and
        // was not added again.
        QCOMPARE(lib()->PtzSetCommand(m_ptz, PTZ_CMD_UP), 0);
        QCOMPARE(lib()->PtzSetCommand(m_ptz, PTZ_CMD_STOP), 0);
        QTRY_COMPARE(m_camera->callCount("Stop"), stops + 1);
    }

private:
    // Both objects are created in initTestCase and owned by this class until cleanupTestCase
    // deletes them.
    FakeClock* m_clock = nullptr;
    OnvifResponder* m_camera = nullptr;
    // The ids stay -1 until initTestCase has added the camera and read its channels.
    DEV_ID m_device = -1;
    CHN_ID m_ptz = -1;
    CHN_ID m_fixed = -1;
};

HALVERN_TEST_MAIN(TestOnvifPtz)
#include "tst_onvif_ptz.moc"
