// A real camera's alarm inputs and outputs through the alarm pages (the
// test's responder on loopback): its relays are its alarm output channels,
// which the output control's buttons and the linkage's output action switch
// on the camera, a refusal putting the output back and saying so; its
// digital inputs are its alarm input channels, whose notifications start and
// end alarm records; its motion reaches the alarm view with its linked live
// view as a simulated camera's does, and its linkage's preset turns the
// camera to that preset of its own (or says why not); inputs and relays the
// camera gains after it is added are its alarm channels after an Edit.

#include "alarm/alarm_view_widget.h"
#include "alarms_seen.h"
#include "library_under_test.h"
#include "log_lines.h"
#include "onvif_responder.h"
#include "panels/alarm_out_ctrl_dlg.h"
#include "panels/batch_process_wdt.h"
#include "service_manager.h"
#include "sim_site.h"
#include "svc_errors.h"
#include "svc_event_codes.h"
#include "test_env.h"

#include <QPushButton>
#include <QtTest>

#include <list>
#include <mutex>
#include <vector>

using HalvernTest::lib;

using HalvernTest::AlarmsSeen;
using HalvernTest::OnvifResponder;

namespace {

// The linkage's results the frame shows (ALARM_OUTPUT_FAILED, or the
// failure code asked for).
class OutputFailures : public IObserver<CEventBean>
{
public:
    explicit OutputFailures(int code = SvcEvent::ALARM_OUTPUT_FAILED)
        : m_code(code)
    {
        lib()->AttachServiceEvent(this, EVENT_GROUP_ALARM_LINK_RESULT);
    }
    ~OutputFailures() override { lib()->DetachServiceEvent(this, EVENT_GROUP_ALARM_LINK_RESULT); }
    void Update(CEventBean* e) override
    {
        if (e->code != m_code)
            return;
        std::lock_guard<std::mutex> lock(m_mutex);
        m_codes << int(e->p2);
    }
    QList<int> codes() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_codes;
    }

private:
    const int m_code;
    mutable std::mutex m_mutex;
    QList<int> m_codes;
};

std::list<CChannelBean> channelsOf(DEV_ID id, tagChannelType type)
{
    std::list<CChannelBean> out;
    lib()->DevGetChannelList(id, type, 0, out);
    return out;
}

int storedState(long long chn)
{
    CChannelBean c;
    c.chnId = chn;
    std::list<CChannelBean> l{c};
    lib()->GetAlarmOutputStatus(l);
    return l.front().alarmOutState;
}

// The relay states the camera was asked for, in order, as "token=state".
QStringList relayCalls(const OnvifResponder& camera)
{
    QStringList out;
    for (const QJsonObject& o : camera.calls(QStringLiteral("SetRelayOutputState")))
        out << o.value("token").toString() + QLatin1Char('=') + o.value("state").toString();
    return out;
}

} // namespace

class TestAlarmOnvif : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        HalvernTest::writeSite({{"Recorders", 0}, {"Cameras", 1}});
        HalvernTest::writeOnvif();
        QCOMPARE(lib()->StartupService(), 0);
        QCOMPARE(HalvernTest::loginAdmin(), 0);
    }

    void cleanupTestCase() { CServiceManager::DelInstance(); }

    void outputButtonsSwitchTheCamerasRelays()
    {
        OnvifResponder::Options o;
        o.relays = 2;
        OnvifResponder camera(o);
        QVERIFY(camera.start());
        CDeviceBean d = HalvernTest::cameraRecord(camera, "Relay camera");
        QCOMPARE(lib()->DevAddElement(d, -1), 0);
        const std::list<CChannelBean> outputs = channelsOf(d.id, CHANNEL_TYPE_ALARM_OUT);
        QCOMPARE(int(outputs.size()), 2);
        QCOMPARE(outputs.front().name, std::string("Relay camera Alarm Output 01"));
        QCOMPARE(int(channelsOf(d.id, CHANNEL_TYPE_VIDEO).size()), 1);

        AlarmOutCtrlDlg dlg(d.id);
        BatchProcessWdt* panel = dlg.Panel();
        QCOMPARE(panel->Channels().size(), 2);
        QCOMPARE(panel->Model()->data(panel->Model()->index(0, 3), ModelEx::TEXT_ROLE).toString(),
                 QStringLiteral("Cleared"));
        panel->Button("oActiveBtn")->click(); // both are ticked at first
        QTRY_COMPARE(relayCalls(camera), (QStringList{QStringLiteral("relay1=active"),
                                                      QStringLiteral("relay2=active")}));
        QCOMPARE(panel->Model()->data(panel->Model()->index(1, 3), ModelEx::TEXT_ROLE).toString(),
                 QStringLiteral("Triggered"));

        // A pane's menu row switches one.
        CChannelBean first = outputs.front();
        first.alarmOutState = storedState(first.chnId);
        AlarmOutActionWdt row(first);
        QCOMPARE(row.OperationButton()->text(), QStringLiteral("Clear"));
        row.OperationButton()->click();
        QTRY_COMPARE(relayCalls(camera).size(), 3);
        QCOMPARE(relayCalls(camera).last(), QStringLiteral("relay1=inactive"));
        QCOMPARE(storedState(first.chnId), int(ALARM_OUT_CLEARED));
        QCOMPARE(lib()->DevDelElement(d.id), 0);
    }

    // The camera refuses the account's switch: the output is as it was,
    // and the refusal is announced as the linkage's failures are.
    void refusedSwitchPutsTheOutputBack()
    {
        OnvifResponder::Options o;
        o.relays = 1;
        o.refuse = QStringList{QStringLiteral("SetRelayOutputState")};
        OnvifResponder camera(o);
        QVERIFY(camera.start());
        CDeviceBean d = HalvernTest::cameraRecord(camera, "Refusing relay");
        QCOMPARE(lib()->DevAddElement(d, -1), 0);
        const long long out = channelsOf(d.id, CHANNEL_TYPE_ALARM_OUT).front().chnId;
        OutputFailures failures;
        AlarmOutCtrlDlg dlg(d.id);
        dlg.Panel()->Button("oActiveBtn")->click();
        QTRY_COMPARE(failures.codes(), QList<int>{int(SvcErr::WRONG_PASSWORD)});
        QTRY_COMPARE(storedState(out), int(ALARM_OUT_CLEARED));
        QCOMPARE(camera.requestCount(QStringLiteral("SetRelayOutputState")), 1);
        QCOMPARE(lib()->DevDelElement(d.id), 0);
    }

    // A digital input's notifications start and end alarms of its alarm
    // input channel, and a motion alarm linked to the camera's output
    // switches its relay.
    void inputsAlarmAndLinkageSwitchesTheRelay()
    {
        OnvifResponder::Options o;
        o.relays = 1;
        o.inputs = 2;
        o.events = true;
        OnvifResponder camera(o);
        QVERIFY(camera.start());
        AlarmsSeen alarms;
        CDeviceBean d = HalvernTest::cameraRecord(camera, "Input camera");
        QCOMPARE(lib()->DevAddElement(d, -1), 0);
        const std::list<CChannelBean> inputs = channelsOf(d.id, CHANNEL_TYPE_ALARM_IN);
        QCOMPARE(int(inputs.size()), 2);
        QCOMPARE(inputs.back().name, std::string("Input camera Alarm Input 02"));
        const long long second = inputs.back().chnId;
        const long long video = channelsOf(d.id, CHANNEL_TYPE_VIDEO).front().chnId;

        CAlarmLinkActCfg cfg;
        CAlarmLinkActBean output;
        output.id = d.id;
        output.output = 1;
        cfg.links[output.id] = output;
        QCOMPARE(lib()->AlarmSetLink(d.id, 501, "", cfg), 0);

        QTRY_COMPARE(camera.callCount("CreatePullPointSubscription"), 1);
        QTRY_VERIFY(camera.requestCount("PullMessages") >= 2);
        camera.sendEvent(QStringLiteral("input"), QStringLiteral("input2"), true);
        QTRY_COMPARE(alarms.typesOf(second), QList<int>{601});
        camera.sendEvent(QStringLiteral("input"), QStringLiteral("input2"), false);
        QTRY_COMPARE(alarms.typesOf(second), (QList<int>{601, 602}));
        CAlarmBean stored;
        QCOMPARE(lib()->AlarmGetElement(alarms.of(second).front().id, stored), 0);
        QCOMPARE(stored.sourceId, second);
        QVERIFY(alarms.of(inputs.front().chnId).empty());
        QVERIFY(alarms.of(video).empty());
        QVERIFY(relayCalls(camera).isEmpty());

        camera.sendEvent(QStringLiteral("motion"), QStringLiteral("vsc_vs1"), true);
        QTRY_COMPARE(alarms.typesOf(video), QList<int>{501});
        QTRY_COMPARE(relayCalls(camera), QStringList{QStringLiteral("relay1=active")});
        QCOMPARE(storedState(channelsOf(d.id, CHANNEL_TYPE_ALARM_OUT).front().chnId),
                 int(ALARM_OUT_TRIGGERED));

        CAlarmLinkActCfg none;
        QCOMPARE(lib()->AlarmSetLink(d.id, 501, "", none), 0);
        QCOMPARE(lib()->DevDelElement(d.id), 0);
    }

    // A scripted motion start becomes an alarm record, which the alarm view
    // (the linkage's pop-up) lists with the live view its linkage asks for.
    void motionReachesTheAlarmViewWithItsLinkage()
    {
        OnvifResponder::Options o;
        o.events = true;
        OnvifResponder camera(o);
        QVERIFY(camera.start());
        CDeviceBean d = HalvernTest::cameraRecord(camera, "Motion camera");
        QCOMPARE(lib()->DevAddElement(d, -1), 0);
        const long long video = channelsOf(d.id, CHANNEL_TYPE_VIDEO).front().chnId;
        CAlarmLinkActCfg cfg;
        CAlarmLinkActBean live;
        live.id = video;
        live.liveSeconds = 10;
        cfg.links[live.id] = live;
        QCOMPARE(lib()->AlarmSetLink(d.id, 501, "", cfg), 0);
        AlarmViewWidget view(5, nullptr);

        QTRY_COMPARE(camera.callCount("CreatePullPointSubscription"), 1);
        QTRY_VERIFY(camera.requestCount("PullMessages") >= 2);
        QVERIFY(view.Alarms().isEmpty());
        camera.sendEvent(QStringLiteral("motion"), QStringLiteral("vsc_vs1"), true);
        QTRY_COMPARE(view.Alarms().size(), 1);
        const CAlarmBean shown = view.Alarms().first();
        QCOMPARE(shown.type, 501);
        QCOMPARE(shown.sourceId, video);
        QCOMPARE(view.LinksOf(shown.id).size(), 1);
        QCOMPARE(view.LinksOf(shown.id).first().channelId, video);
        QCOMPARE(view.LinksOf(shown.id).first().playTime, 10);
        CAlarmBean stored;
        QCOMPARE(lib()->AlarmGetElement(shown.id, stored), 0);
        QCOMPARE(stored.type, 501);
        QCOMPARE(stored.sourceId, video);

        CAlarmLinkActCfg none;
        QCOMPARE(lib()->AlarmSetLink(d.id, 501, "", none), 0);
        QCOMPARE(lib()->DevDelElement(d.id), 0);
    }

    void portsGainedShowAfterAnEdit()
    {
        OnvifResponder::Options o;
        o.relays = 1;
        OnvifResponder camera(o);
        QVERIFY(camera.start());
        CDeviceBean d = HalvernTest::cameraRecord(camera, "Growing camera");
        QCOMPARE(lib()->DevAddElement(d, -1), 0);
        QCOMPARE(int(channelsOf(d.id, CHANNEL_TYPE_ALARM_OUT).size()), 1);
        QVERIFY(channelsOf(d.id, CHANNEL_TYPE_ALARM_IN).empty());
        const long long first = channelsOf(d.id, CHANNEL_TYPE_ALARM_OUT).front().chnId;

        // An I/O module later: a second relay and an input.
        camera.stop();
        camera.setPorts(1, 2);
        QVERIFY(camera.start());
        CDeviceBean edited;
        QCOMPARE(lib()->DevGetElement(d.id, edited), 0);
        QCOMPARE(lib()->DevModifyElement(edited), 0);
        QTRY_COMPARE_WITH_TIMEOUT(int(channelsOf(d.id, CHANNEL_TYPE_ALARM_OUT).size()), 2, 15000);
        const std::list<CChannelBean> outputs = channelsOf(d.id, CHANNEL_TYPE_ALARM_OUT);
        QCOMPARE(outputs.front().chnId, first);
        QCOMPARE(outputs.back().name, std::string("Growing camera Alarm Output 02"));
        QCOMPARE(channelsOf(d.id, CHANNEL_TYPE_ALARM_IN).front().name,
                 std::string("Growing camera Alarm Input 01"));

        // The new relay switches from the output control as the first does.
        AlarmOutCtrlDlg dlg(d.id);
        QCOMPARE(dlg.Panel()->Channels().size(), 2);
        dlg.Panel()->Button("oActiveBtn")->click();
        QTRY_COMPARE(relayCalls(camera), (QStringList{QStringLiteral("relay1=active"),
                                                      QStringLiteral("relay2=active")}));
        // Read again, nothing more is added.
        const HalvernTest::LogMark mark;
        QCOMPARE(lib()->DevModifyElement(edited), 0);
        QTRY_VERIFY_WITH_TIMEOUT(
            !mark.From(QStringLiteral("svc/onvif"), QStringLiteral("read again")).isEmpty(), 15000);
        QCOMPARE(int(channelsOf(d.id, CHANNEL_TYPE_ALARM_OUT).size()), 2);
        QCOMPARE(lib()->DevDelElement(d.id), 0);
    }

    void motionTurnsTheCameraToItsLinkedPreset_data()
    {
        QTest::addColumn<bool>("refused");
        QTest::newRow("goes") << false;
        QTest::newRow("camera refuses") << true;
    }

    // A motion alarm whose linkage names a preset of the camera sends the
    // camera to it by the camera's own token; a camera that refuses the
    // move has the linkage's failure announced with the reason.
    void motionTurnsTheCameraToItsLinkedPreset()
    {
        QFETCH(bool, refused);
        OnvifResponder::Options o;
        o.events = true;
        o.ptz = true;
        if (refused)
            o.refuse = QStringList{QStringLiteral("GotoPreset")};
        OnvifResponder camera(o);
        QVERIFY(camera.start());
        CDeviceBean d = HalvernTest::cameraRecord(camera, "Preset camera");
        QCOMPARE(lib()->DevAddElement(d, -1), 0);
        const long long video = channelsOf(d.id, CHANNEL_TYPE_VIDEO).front().chnId;
        CResourceBean gate;
        gate.id = 3;
        gate.name = "Gate";
        QCOMPARE(lib()->PtzSetPreset(video, gate), 0);
        const QString token = camera.calls("SetPreset").last().value("token").toString();
        QVERIFY(!token.isEmpty());
        CAlarmLinkActCfg cfg;
        CAlarmLinkActBean preset;
        preset.id = video;
        preset.preset = 3;
        cfg.links[preset.id] = preset;
        QCOMPARE(lib()->AlarmSetLink(d.id, 501, "", cfg), 0);
        OutputFailures failures(SvcEvent::ALARM_PRESET_FAILED);
        AlarmsSeen alarms;

        QTRY_COMPARE(camera.callCount("CreatePullPointSubscription"), 1);
        QTRY_VERIFY(camera.requestCount("PullMessages") >= 2);
        QCOMPARE(camera.requestCount(QStringLiteral("GotoPreset")), 0);
        camera.sendEvent(QStringLiteral("motion"), QStringLiteral("vsc_vs1"), true);
        QTRY_COMPARE(alarms.typesOf(video), QList<int>{501});
        QTRY_COMPARE(camera.requestCount(QStringLiteral("GotoPreset")), 1);
        if (refused) {
            QTRY_COMPARE(failures.codes(), QList<int>{int(SvcErr::WRONG_PASSWORD)});
        } else {
            QTRY_COMPARE(camera.callCount("GotoPreset"), 1);
            QCOMPARE(camera.calls("GotoPreset").last().value("token").toString(), token);
            QCOMPARE(failures.codes(), QList<int>());
        }

        CAlarmLinkActCfg none;
        QCOMPARE(lib()->AlarmSetLink(d.id, 501, "", none), 0);
        QCOMPARE(lib()->DevDelElement(d.id), 0);
    }
};

HALVERN_TEST_MAIN(TestAlarmOnvif)
#include "tst_alarm_onvif.moc"
