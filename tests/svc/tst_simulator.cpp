// The simulated site: what a fresh data folder is seeded with, how settings
// shape it, and the status changes the simulator plays.

#include "alarm_recorder.h"
#include "event_recorder.h"
#include "fake_clock.h"
#include "service_manager.h"
#include "sim_site.h"
#include "svc_alarm_points.h"
#include "test_env.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

class SimulatorTest : public QObject
{
    Q_OBJECT

private slots:
    void seededSiteMatchesSettings();
    void seedingIsDeterministic();
    void brokenSettingsFallBackToDefaults();
    void statusFlapPostsStatusThenChannels();
    void alarmsComeFromOnlineSources();
    void emergencyBellsAreExternalAlarms();
    void tenThousandCamerasListed();
    void cleanupTestCase();

private:
    // Restarts the library on a new data folder whose simulator.ini holds the
    // given [Site] values.
    int startFresh(const QVariantMap& site);
    static QString siteSnapshot();
    static long long orgByName(long long parent, const std::string& name);

    std::vector<std::unique_ptr<QTemporaryDir>> m_dirs;
};

int SimulatorTest::startFresh(const QVariantMap& site)
{
    CServiceManager::DelInstance();
    m_dirs.push_back(std::make_unique<QTemporaryDir>());
    const QString dir = m_dirs.back()->path();
    qputenv("HALVERN_DATA_DIR", QFile::encodeName(dir));
    {
        QSettings ini(dir + QStringLiteral("/simulator.ini"), QSettings::IniFormat);
        ini.beginGroup(QStringLiteral("Site"));
        // No door passages, behaviour alarms, detections or plate recognitions
        // unless asked: their threads would move a test's clock.
        ini.setValue(QStringLiteral("PassagesPerHour"), 0);
        ini.setValue(QStringLiteral("BehaviourAlarmsPerHour"), 0);
        ini.setValue(QStringLiteral("DetectionsPerMinute"), 0);
        ini.setValue(QStringLiteral("PlatesPerMinute"), 0);
        for (auto it = site.begin(); it != site.end(); ++it)
            ini.setValue(it.key(), it.value());
        ini.endGroup();
    }
    const int rc = CServiceManager::GetInstance()->StartupService();
    return rc != 0 ? rc : HalvernTest::loginAdmin();
}

long long SimulatorTest::orgByName(long long parent, const std::string& name)
{
    std::list<COrgBean> orgs;
    CServiceManager::GetInstance()->OrgGetOrgList(parent, orgs);
    for (const COrgBean& o : orgs)
        if (o.name == name)
            return o.id;
    return -1;
}

QString SimulatorTest::siteSnapshot()
{
    CServiceManager* svc = CServiceManager::GetInstance();
    QStringList out;
    for (int cls : {0, 1, 8}) {
        std::list<long long> ids;
        svc->DevGetDeviceList(tagDeviceType(cls), ids);
        for (long long id : ids) {
            CDeviceBean d;
            svc->DevGetElement(id, d);
            out << QStringLiteral("D%1 %2 %3 %4 %5")
                       .arg(d.id)
                       .arg(QString::fromStdString(d.name))
                       .arg(d.kind)
                       .arg(d.status)
                       .arg(QString::fromStdString(d.address));
            for (int type : {0, 2, 3, 8}) {
                std::list<CChannelBean> chans;
                svc->DevGetChannelList(id, tagChannelType(type), 0, chans);
                for (const CChannelBean& c : chans)
                    out << QStringLiteral("C%1 %2 %3")
                               .arg(c.chnId)
                               .arg(QString::fromStdString(c.name))
                               .arg(c.stateCode);
            }
        }
    }
    return out.join(QLatin1Char('\n'));
}

void SimulatorTest::seededSiteMatchesSettings()
{
    QCOMPARE(startFresh({{"Name", "Riverside"},
                         {"Recorders", 2},
                         {"RecorderChannels", 4},
                         {"Cameras", 6},
                         {"OfflineRecorderChannels", "2,4"},
                         {"OfflineCameras", "3"}}),
             0);
    CServiceManager* svc = CServiceManager::GetInstance();

    std::list<COrgBean> top;
    QCOMPARE(svc->OrgGetOrgList(0, top), 0);
    QCOMPARE(int(top.size()), 1);
    QCOMPARE(top.front().name, std::string("Riverside"));
    QCOMPARE(top.front().type, 0);

    QList<CDeviceBean> recorders;
    QCOMPARE(svc->DevQueryListByType({0}, {1}, recorders), 0);
    QCOMPARE(recorders.size(), 2);
    QList<CDeviceBean> cameras;
    QCOMPARE(svc->DevQueryListByType({0}, {2}, cameras), 0);
    QCOMPARE(cameras.size(), 6);
    std::list<long long> doors;
    QCOMPARE(svc->DevGetDeviceList(DEVICE_TYPE_ACCESS, doors), 0);
    QCOMPARE(int(doors.size()), 1);
    std::list<CChannelBean> doorChannels;
    QCOMPARE(svc->DevGetChannelList(doors.front(), CHANNEL_TYPE_DOOR, 0x80, doorChannels), 0);
    QVERIFY(!doorChannels.empty());

    for (const CDeviceBean& r : recorders) {
        QVERIFY(SvcIsOnlineStatus(r.status));
        std::list<CChannelBean> video;
        QCOMPARE(svc->DevGetChannelList(r.id, CHANNEL_TYPE_VIDEO, 0, video), 0);
        QCOMPARE(int(video.size()), 4);
        for (const CChannelBean& c : video) {
            QCOMPARE(SvcDeviceOfChannel(c.chnId), r.id);
            QCOMPARE(SvcIsOnlineStatus(c.stateCode), c.number != 2 && c.number != 4);
        }
        std::list<CChannelBean> inputs;
        std::list<CChannelBean> outputs;
        svc->DevGetChannelList(r.id, CHANNEL_TYPE_ALARM_IN, 0, inputs);
        svc->DevGetChannelList(r.id, CHANNEL_TYPE_ALARM_OUT, 0, outputs);
        QCOMPARE(int(inputs.size()), 1);
        QCOMPARE(int(outputs.size()), 1);
    }

    int offline = 0;
    for (const CDeviceBean& c : cameras) {
        std::list<CChannelBean> video;
        QCOMPARE(svc->DevGetChannelList(c.id, CHANNEL_TYPE_VIDEO, 0, video), 0);
        QCOMPARE(int(video.size()), 1);
        // A camera that does not answer shows its channel off line too.
        QCOMPARE(SvcIsOnlineStatus(video.front().stateCode), SvcIsOnlineStatus(c.status));
        if (!SvcIsOnlineStatus(c.status)) {
            ++offline;
            QCOMPARE(c.name, std::string("Camera 03"));
        }
    }
    QCOMPARE(offline, 1);

    long long favourites = -1;
    QCOMPARE(svc->GetCollectRoot(favourites), 0);
    COrgBean root;
    QCOMPARE(svc->OrgGetOrgBean(favourites, root), 0);
    QCOMPARE(root.type, 3);
}

void SimulatorTest::seedingIsDeterministic()
{
    const QVariantMap site{
        {"Recorders", 1}, {"RecorderChannels", 6}, {"Cameras", 5}, {"OfflineCameras", "1,5"}};
    QCOMPARE(startFresh(site), 0);
    const QString first = siteSnapshot();
    QVERIFY(first.count(QLatin1Char('\n')) > 10);
    QCOMPARE(startFresh(site), 0);
    QCOMPARE(siteSnapshot(), first);
    // A second start on the same folder does not seed again.
    CServiceManager::GetInstance()->CleanupService();
    QCOMPARE(CServiceManager::GetInstance()->StartupService(), 0);
    QCOMPARE(HalvernTest::loginAdmin(), 0);
    QCOMPARE(siteSnapshot(), first);
}

void SimulatorTest::brokenSettingsFallBackToDefaults()
{
    QCOMPARE(startFresh({{"Recorders", "many"},
                         {"RecorderChannels", 9999},
                         {"Cameras", -5},
                         {"OfflineCameras", "x,1"},
                         {"StatusFlapSeconds", "soon"}}),
             0);
    CServiceManager* svc = CServiceManager::GetInstance();
    QList<CDeviceBean> recorders;
    svc->DevQueryListByType({0}, {1}, recorders);
    QCOMPARE(recorders.size(), 1);
    std::list<CChannelBean> video;
    svc->DevGetChannelList(recorders.front().id, CHANNEL_TYPE_VIDEO, 0, video);
    QCOMPARE(int(video.size()), 8);
    QList<CDeviceBean> cameras;
    svc->DevQueryListByType({0}, {2}, cameras);
    QCOMPARE(cameras.size(), 4);
    // Default off-line camera is the fourth, not the first of the broken list.
    QVERIFY(SvcIsOnlineStatus(cameras[0].status));
    QVERIFY(!SvcIsOnlineStatus(cameras[3].status));
}

void SimulatorTest::statusFlapPostsStatusThenChannels()
{
    HalvernTest::FakeClock clock; // the flapping follows it
    QCOMPARE(
        startFresh(
            {{"Recorders", 0}, {"Cameras", 2}, {"OfflineCameras", ""}, {"StatusFlapSeconds", 1}}),
        0);
    CServiceManager* svc = CServiceManager::GetInstance();
    QList<CDeviceBean> cameras;
    svc->DevQueryListByType({0}, {2}, cameras);
    QCOMPARE(cameras.size(), 2);
    const long long flapping = cameras.front().id;

    EventRecorder events;
    QVERIFY(clock.runThreads(999, 1));
    svc->WaitEventsDelivered();
    QCOMPARE(events.indexOf(CEventBean(0, flapping, 2019)), -1);
    // A second on, the camera goes off line: its status, then its channels.
    QVERIFY(clock.runThreads(1, 1));
    svc->WaitEventsDelivered();
    const int down = events.indexOf(CEventBean(0, flapping, 2019));
    QVERIFY(down >= 0);
    QVERIFY(events.indexOf(CEventBean(35, flapping), down) > down);
    CDeviceBean d;
    QCOMPARE(svc->DevGetElement(flapping, d), 0);
    QVERIFY(!SvcIsOnlineStatus(d.status));

    // Another second, and it is back.
    QVERIFY(clock.runThreads(1000, 1));
    svc->WaitEventsDelivered();
    QVERIFY(events.indexOf(CEventBean(0, flapping, 0), down) > down);
    QVERIFY(events.allOffThread(QThread::currentThread()));
    for (const auto& s : events.seen())
        QVERIFY(s.event.p1 == flapping);

    // Stopping the library stops the flapping: nothing waits on the clock.
    svc->CleanupService();
    QCOMPARE(clock.threadsWaiting(), 0);
    const int seen = int(events.seen().size());
    clock.allowThreads(10000);
    svc->WaitEventsDelivered();
    QCOMPARE(int(events.seen().size()), seen);
}

void SimulatorTest::alarmsComeFromOnlineSources()
{
    QCOMPARE(startFresh({{"Recorders", 1},
                         {"RecorderChannels", 2},
                         {"Cameras", 2},
                         {"OfflineCameras", "2"},
                         {"OfflineRecorderChannels", "2"},
                         {"AlarmPanels", 1},
                         {"EmergencyBells", 2},
                         {"AlarmIntervalSeconds", 1}}),
             0);
    CServiceManager* svc = CServiceManager::GetInstance();
    // Sources that may raise alarms: on-line video channels, alarm inputs and
    // emergency bells.
    std::map<long long, int> online;
    std::list<long long> devices;
    svc->DevGetDeviceList(DEVICE_TYPE_ENCODER, devices);
    for (long long dev : devices) {
        CDeviceBean d;
        svc->DevGetElement(dev, d);
        for (int type : {CHANNEL_TYPE_VIDEO, CHANNEL_TYPE_ALARM_IN, CHANNEL_TYPE_DOORBELL}) {
            std::list<CChannelBean> chans;
            svc->DevGetChannelList(dev, tagChannelType(type), 0, chans);
            for (const CChannelBean& c : chans)
                if (SvcIsOnlineStatus(d.status) && SvcIsOnlineStatus(c.stateCode))
                    online[c.chnId] = type;
        }
    }
    // Camera 1, recorder channel 1, the recorder's input and the two bells.
    QCOMPARE(int(online.size()), 5);
    // The zones of alarm control panels that answer and are not bypassed.
    std::list<long long> panels;
    svc->DevGetDeviceList(tagDeviceType(DEVICE_TYPE_ALARM_PANEL), panels);
    QCOMPARE(int(panels.size()), 1);
    std::list<CAlarmPointBean> points;
    QCOMPARE(CServiceManager::GetInstance()->AlarmPointGetList(panels.front(), points), 0);
    for (const CAlarmPointBean& p : points)
        if (p.point.kind == 0 && p.point.state != ALARM_POINT_BYPASSED
            && SvcIsOnlineStatus(p.channel.stateCode))
            online[p.channel.chnId] = CHANNEL_TYPE_ALARM_POINT;
    QCOMPARE(int(online.size()), 5 + 4); // zones 1, 3, 4 and 5

    AlarmRecorder alarms;
    QTRY_VERIFY_WITH_TIMEOUT(alarms.count() >= 3, 10000);
    for (const CAlarmBean& a : alarms.alarms()) {
        QVERIFY2(online.count(a.sourceId), a.sourceName.c_str());
        // A pressed bell reports as an alarm input does.
        const bool input = online[a.sourceId] == CHANNEL_TYPE_ALARM_IN
                           || online[a.sourceId] == CHANNEL_TYPE_DOORBELL;
        if (online[a.sourceId] == CHANNEL_TYPE_ALARM_POINT)
            QVERIFY(a.type == 701 && a.subType == 100100);
        else
            QVERIFY(input ? a.type == 601 : (a.type == 501 || a.type == 503 || a.type == 505));
        CAlarmBean stored;
        QCOMPARE(svc->AlarmGetElement(a.id, stored), 0);
        QVERIFY(stored == a);
    }

    // Stopping the library stops the alarms: its generator's thread has ended
    // when CleanupService returns, so once what it raised before has been
    // delivered, none follows.
    svc->CleanupService();
    svc->WaitEventsDelivered();
    const int seen = alarms.count();
    QCoreApplication::processEvents();
    svc->WaitEventsDelivered();
    QCOMPARE(alarms.count(), seen);
}

// Emergency bells are the site's external alarms: their kinds take turns and
// are read back with the channels, and the site offers external alarms only
// while it holds a bell.
void SimulatorTest::emergencyBellsAreExternalAlarms()
{
    QCOMPARE(startFresh({{"Recorders", 1}, {"Cameras", 1}}), 0);
    CServiceManager* svc = CServiceManager::GetInstance();
    CDeviceVerInfo version;
    QCOMPARE(svc->GetDevVersion(version), 0);
    QCOMPARE(version.externalAlarm, 0);

    QCOMPARE(startFresh({{"Recorders", 1}, {"Cameras", 1}, {"EmergencyBells", 3}}), 0);
    svc = CServiceManager::GetInstance();
    QCOMPARE(svc->GetDevVersion(version), 0);
    QCOMPARE(version.externalAlarm, 1);
    QList<CDeviceBean> hosts;
    QCOMPARE(svc->DevQueryListByType({0}, {4}, hosts), 0);
    QCOMPARE(hosts.size(), 1);
    std::list<CChannelBean> bells;
    QCOMPARE(svc->DevGetChannelList(hosts.front().id, CHANNEL_TYPE_DOORBELL, 0, bells), 0);
    QList<int> kinds;
    for (const CChannelBean& b : bells)
        kinds << b.extAlarmKind;
    QCOMPARE(kinds, (QList<int>{0, 1, 0}));
    CChannelBean one;
    QCOMPARE(svc->GetChnInfo(bells.back().chnId, one), 0);
    QCOMPARE(one.extAlarmKind, 0);
    // Other channels carry no bell kind.
    std::list<CChannelBean> video;
    QCOMPARE(svc->DevGetChannelList(hosts.front().id, CHANNEL_TYPE_VIDEO, 0, video), 0);
    QVERIFY(video.empty());
    QList<CDeviceBean> cameras;
    QCOMPARE(svc->DevQueryListByType({0}, {2}, cameras), 0);
    QCOMPARE(svc->DevGetChannelList(cameras.front().id, CHANNEL_TYPE_VIDEO, 0, video), 0);
    QCOMPARE(video.front().extAlarmKind, -1);
}

// A site of 10,000 cameras is seeded whole and listed the three ways the trees
// read it; how long that takes is bench_site's to print.
void SimulatorTest::tenThousandCamerasListed()
{
    QCOMPARE(startFresh({{"Recorders", 1}, {"Cameras", 10000}}), 0);

    CServiceManager* svc = CServiceManager::GetInstance();
    std::list<COrgBean> top;
    svc->OrgGetOrgList(0, top);
    QCOMPARE(int(top.size()), 1);
    const long long perimeter = orgByName(top.front().id, "Perimeter");
    QVERIFY(perimeter > 0);

    std::list<CChannelBean> channels;
    QCOMPARE(svc->OrgGetLogicChnList(perimeter, CHANNEL_TYPE_VIDEO, 0xffffffffu, channels), 0);
    std::list<CDeviceBean> devices;
    QCOMPARE(svc->OrgGetDevList(perimeter, devices), 0);
    QSet<qint64> ids;
    for (const CDeviceBean& d : devices)
        ids.insert(d.id);
    std::map<long long, std::list<CChannelBean>> byDevice;
    QCOMPARE(svc->DevGetChannelList(ids, CHANNEL_TYPE_VIDEO, 1, byDevice), 0);
    QCOMPARE(int(channels.size()), 10000);
    QCOMPARE(int(devices.size()), 10000);
    QCOMPARE(int(byDevice.size()), 10000);
}

void SimulatorTest::cleanupTestCase()
{
    CServiceManager::DelInstance();
}

HALVERN_TEST_MAIN(SimulatorTest)
#include "tst_simulator.moc"
