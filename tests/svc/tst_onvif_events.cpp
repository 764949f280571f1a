// A real camera's events (the test's responder on loopback): its pull-point
// subscription made once it is added, what it notifies stored as alarm
// records that start and end with the camera's state and set the linkage
// going as a simulated camera's alarm does, renewed before the camera ends
// it, made again after the camera drops it or restarts, ended at the
// camera's removal and at exit; a camera without an event service gets none.

#include "alarms_seen.h"
#include "library_under_test.h"
#include "log_lines.h"
#include "onvif_responder.h"
#include "service_manager.h"
#include "sim_site.h"
#include "svc_errors.h"
#include "test_env.h"

#include <QFile>
#include <QtTest>

#include <mutex>
#include <vector>

using HalvernTest::lib;

using HalvernTest::AlarmsSeen;
using HalvernTest::OnvifResponder;

namespace {

// The linkage's pop-up: the live views an alarm asks for (event 42).
class LiveViews : public IObserver<CEventBean>
{
public:
    LiveViews() { lib()->AttachServiceEvent(this, EVENT_GROUP_ALARM_LIVE); }
    ~LiveViews() override { lib()->DetachServiceEvent(this, EVENT_GROUP_ALARM_LIVE); }
    void Update(CEventBean* e) override
    {
        if (e->code != SvcEvent::ALARM_LIVE_VIEW)
            return;
        std::lock_guard<std::mutex> lock(m_mutex);
        m_alarms.push_back(reinterpret_cast<CAlarmBean*>(e->p1)->id);
    }
    std::vector<long long> alarms() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_alarms;
    }

private:
    mutable std::mutex m_mutex;
    std::vector<long long> m_alarms;
};

QString logText()
{
    return HalvernTest::LogMark::All();
}

long long firstVideoChannel(DEV_ID id)
{
    std::list<CChannelBean> out;
    lib()->DevGetChannelList(id, CHANNEL_TYPE_VIDEO, 0, out);
    return out.empty() ? -1 : out.front().chnId;
}

} // namespace

class TestOnvifEvents : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The simulated site raises no alarm of its own (writeSite).
        HalvernTest::writeSite({{"Recorders", 0}, {"Cameras", 1}});
        HalvernTest::writeOnvif();
        QCOMPARE(lib()->StartupService(), 0);
        QCOMPARE(HalvernTest::loginAdmin(), 0);
    }

    void cleanupTestCase() { CServiceManager::DelInstance(); }

    void notificationsBecomeAlarmsThatStartAndEnd_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<bool>("reference");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end");
        QTest::newRow("motion alarm") << "motion"
                                      << "tns1" << false << 501 << 502;
        // A vendor's prefix for the topics' namespace, declared on the topic,
        // and subscriptions told apart by a reference parameter.
        QTest::newRow("cell motion, vendor prefix") << "cellmotion"
                                                    << "vnd" << true << 501 << 502;
        QTest::newRow("tamper") << "tamper"
                                << "tns1" << false << 503 << 504;
        QTest::newRow("global scene change") << "scene"
                                             << "ev" << false << 503 << 504;
        QTest::newRow("signal loss") << "signalloss"
                                     << "tns1" << true << 505 << 506;
    }

    void notificationsBecomeAlarmsThatStartAndEnd()
    {
        QFETCH(QString, kind);
        QFETCH(QString, prefix);
        QFETCH(bool, reference);
        QFETCH(int, start);
        QFETCH(int, end);
        OnvifResponder::Options o;
        o.events = true;
        o.topicPrefix = prefix;
        o.eventReference = reference;
        o.sources = 2;
        OnvifResponder camera(o);
        QVERIFY(camera.start());
        AlarmsSeen alarms;
        LiveViews views;
        CDeviceBean d = HalvernTest::cameraRecord(camera, "Events " + kind.toStdString());
        QCOMPARE(lib()->DevAddElement(d, -1), 0);
        std::list<CChannelBean> channels;
        lib()->DevGetChannelList(d.id, CHANNEL_TYPE_VIDEO, 0, channels);
        QCOMPARE(int(channels.size()), 2);
        const long long first = channels.front().chnId;
        const long long second = channels.back().chnId;
        // The start of this type shows the second camera's live view.
        CAlarmLinkActCfg cfg;
        CAlarmLinkActBean live;
        live.id = second;
        live.liveSeconds = 10;
        cfg.links[live.id] = live;
        QCOMPARE(lib()->AlarmSetLink(d.id, start, "", cfg), 0);

        QTRY_COMPARE(camera.callCount("CreatePullPointSubscription"), 1);
        // The state the camera reports first (no motion) is no alarm.
        QTRY_VERIFY(camera.requestCount("PullMessages") >= 2);
        QVERIFY(alarms.of(first).empty());

        // The notification names the second source's configuration.
        camera.sendEvent(kind, QStringLiteral("vsc_vs2"), true);
        QTRY_COMPARE(alarms.typesOf(second), QList<int>{start});
        const long long alarmId = alarms.of(second).front().id;
        QTRY_COMPARE(views.alarms(), std::vector<long long>{alarmId});
        QVERIFY(alarms.of(first).empty());
        // The same state again is no new alarm; its end is one.
        camera.sendEvent(kind, QStringLiteral("vsc_vs2"), true);
        camera.sendEvent(kind, QStringLiteral("vsc_vs2"), false);
        QTRY_COMPARE(alarms.typesOf(second), (QList<int>{start, end}));
        // A property the camera deletes ends what it reported.
        camera.sendEvent(kind, QStringLiteral("vsc_vs1"), true, QStringLiteral("Initialized"));
        QTRY_COMPARE(alarms.typesOf(first), QList<int>{start});
        camera.sendEvent(kind, QStringLiteral("vsc_vs1"), true, QStringLiteral("Deleted"));
        QTRY_COMPARE(alarms.typesOf(first), (QList<int>{start, end}));
        QCOMPARE(alarms.typesOf(second), (QList<int>{start, end}));

        // Each is stored once, as the alarm pages read them.
        for (const CAlarmBean& a : alarms.of(second)) {
            CAlarmBean stored;
            QCOMPARE(lib()->AlarmGetElement(a.id, stored), 0);
            QCOMPARE(stored.type, a.type);
            QCOMPARE(stored.sourceId, second);
        }

        CAlarmLinkActCfg none;
        QCOMPARE(lib()->AlarmSetLink(d.id, start, "", none), 0);
        QCOMPARE(lib()->DevDelElement(d.id), 0);
        QTRY_COMPARE(camera.callCount("Unsubscribe"), 1);
        // Nothing of the camera comes after its removal.
        camera.sendEvent(kind, QStringLiteral("vsc_vs2"), true);
        QTRY_COMPARE(camera.calls("Notify").last().value("subscriptions").toInt(), 0);
    }

    void renewedAndMadeAgainAfterADrop()
    {
        OnvifResponder::Options o;
        o.events = true;
        o.terminationMax = 4; // the camera grants four seconds at a time
        OnvifResponder camera(o);
        QVERIFY(camera.start());
        AlarmsSeen alarms;
        CDeviceBean d = HalvernTest::cameraRecord(camera, "Renewed");
        QCOMPARE(lib()->DevAddElement(d, -1), 0);
        const long long chn = firstVideoChannel(d.id);

        // Renewed before the camera would end it: one subscription throughout.
        QTRY_VERIFY_WITH_TIMEOUT(camera.callCount("Renew") >= 3, 30000);
        QCOMPARE(camera.callCount("CreatePullPointSubscription"), 1);
        QCOMPARE(camera.callCount("Expired"), 0);
        camera.sendEvent(QStringLiteral("motion"), QStringLiteral("vsc_vs1"), true);
        QTRY_COMPARE(alarms.typesOf(chn), QList<int>{501});

        // The camera's event service forgets it: a new one follows, whose
        // first report (no motion) ends the alarm the camera can no longer end.
        camera.dropSubscriptions();
        QTRY_COMPARE_WITH_TIMEOUT(camera.callCount("CreatePullPointSubscription"), 2, 15000);
        QTRY_COMPARE(alarms.typesOf(chn), (QList<int>{501, 502}));

        // The camera restarts: the device's reconnect, then a new subscription.
        camera.stop();
        QVERIFY(camera.start());
        QTRY_COMPARE_WITH_TIMEOUT(camera.callCount("CreatePullPointSubscription"), 3, 20000);
        camera.sendEvent(QStringLiteral("motion"), QStringLiteral("vsc_vs1"), true);
        QTRY_COMPARE(alarms.typesOf(chn), (QList<int>{501, 502, 501}));

        // At exit the subscription ends; the next start makes a new one.
        CServiceManager::DelInstance();
        QTRY_COMPARE(camera.callCount("Unsubscribe"), 1);
        QCOMPARE(lib()->StartupService(), 0);
        QCOMPARE(HalvernTest::loginAdmin(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(camera.callCount("CreatePullPointSubscription"), 4, 15000);
        QCOMPARE(lib()->DevDelElement(d.id), 0);
    }

    // A camera that answers every pull at once with nothing is asked again a
    // second after the last pull began, not as fast as the network goes; the
    // events it has still come at the next pull.
    void pullAnsweredAtOnceIsAskedAgainASecondLater()
    {
        OnvifResponder::Options o;
        o.events = true;
        o.pullAtOnce = true;
        OnvifResponder camera(o);
        QVERIFY(camera.start());
        AlarmsSeen alarms;
        CDeviceBean d = HalvernTest::cameraRecord(camera, "Hasty");
        QCOMPARE(lib()->DevAddElement(d, -1), 0);
        const long long chn = firstVideoChannel(d.id);
        QTRY_VERIFY_WITH_TIMEOUT(camera.callCount("PullMessages") >= 5, 30000);
        const QList<QJsonObject> pulls = camera.calls(QStringLiteral("PullMessages"));
        // The first pull takes the camera's report of its present states.
        for (int i = 2; i < 5; ++i) {
            const double gap = pulls[i].value(QStringLiteral("at")).toDouble()
                               - pulls[i - 1].value(QStringLiteral("at")).toDouble();
            QVERIFY2(gap >= 0.9, qPrintable(QStringLiteral("pull %1 after %2 s").arg(i).arg(gap)));
        }
        camera.sendEvent(QStringLiteral("motion"), QStringLiteral("vsc_vs1"), true);
        QTRY_COMPARE(alarms.typesOf(chn), QList<int>{501});
        QCOMPARE(lib()->DevDelElement(d.id), 0);
    }

    void cameraWithoutEventServiceIsNotSubscribed()
    {
        OnvifResponder::Options o; // no event service
        OnvifResponder camera(o);
        QVERIFY(camera.start());
        CDeviceBean d = HalvernTest::cameraRecord(camera, "No events");
        QCOMPARE(lib()->DevAddElement(d, -1), 0);
        QTRY_VERIFY(logText().contains(
            QStringLiteral("Device %1: the camera offers no event service").arg(d.id)));
        QCOMPARE(camera.requestCount("CreatePullPointSubscription"), 0);
        QCOMPARE(lib()->DevDelElement(d.id), 0);
    }
};

HALVERN_TEST_MAIN(TestOnvifEvents)
#include "tst_onvif_events.moc"
