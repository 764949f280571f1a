// The simulated site: what a fresh data folder is seeded with, how settings
// shape it, and the status changes the simulator plays.

#include "alarm_recorder.h"
#include "core/device_store.h"
#include "core/secrets.h"
#include "event_recorder.h"
#include "fake_clock.h"
#include "service_manager.h"
#include "sim_site.h"
#include "svc_alarm_points.h"
#include "svc_vehicles.h"
#include "test_env.h"

#include <QCryptographicHash>
#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <sqlite3.h>

#include <algorithm>
#include <memory>
#include <set>

class SimulatorTest : public QObject
{
    Q_OBJECT

private slots:
    void seededSiteMatchesSettings();
    void seedingIsDeterministic();
    void seededStoreKeepsItsRecords_data();
    void seededStoreKeepsItsRecords();
    void unsealableDevicesLeaveNoSite();
    void brokenSettingsFallBackToDefaults();
    void statusFlapPostsStatusThenChannels();
    void alarmsComeFromOnlineSources();
    void emergencyBellsAreExternalAlarms();
    void faceCamerasCaptureInTurn();
    void tenThousandCamerasListed();
    void cleanupTestCase();

private:
    // Restarts the library on a new data folder whose simulator.ini holds the
    // given [Site] values.
    // occupied: names taken in the data folder (as folders) before the start.
    int startFresh(const QVariantMap& site, const QStringList& occupied = {});
    static QString siteSnapshot();
    static QString storeFingerprint(const QString& dbPath);
    static long long orgByName(long long parent, const std::string& name);

    std::vector<std::unique_ptr<QTemporaryDir>> m_dirs;
};

int SimulatorTest::startFresh(const QVariantMap& site, const QStringList& occupied)
{
    CServiceManager::DelInstance();
    m_dirs.push_back(std::make_unique<QTemporaryDir>());
    const QString dir = m_dirs.back()->path();
    for (const QString& name : occupied)
        QDir(dir).mkpath(name);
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
                         {"OfflineCameras", "3"},
                         // One camera of every kind that adds channels or
                         // flags: the flags survive the added channels.
                         {"DoorStationCameras", "5"},
                         {"CountingCameras", "5"},
                         {"PlateCameras", "5"},
                         {"AudioCameras", "5"}}),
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
    const auto station = std::find_if(cameras.begin(), cameras.end(),
                                      [](const CDeviceBean& c) { return c.name == "Camera 05"; });
    QVERIFY(station != cameras.end());
    std::list<CChannelBean> stationVideo, stationOut, stationAudio;
    QCOMPARE(svc->DevGetChannelList(station->id, CHANNEL_TYPE_VIDEO, 0, stationVideo), 0);
    QCOMPARE(svc->DevGetChannelList(station->id, CHANNEL_TYPE_ALARM_OUT, 0, stationOut), 0);
    QCOMPARE(svc->DevGetChannelList(station->id, CHANNEL_TYPE_AUDIO, 0, stationAudio), 0);
    QCOMPARE(int(stationVideo.size()), 1);
    QCOMPARE(int(stationOut.size()), 1);
    QCOMPARE(int(stationAudio.size()), 1);
    QCOMPARE(stationVideo.front().counting, 1);
    QVERIFY(stationVideo.front().ability & svc::kDoorAbility);
    QVERIFY(stationVideo.front().ability & SvcVehicles::kPlateAbility);

    // Each recorder and camera keeps a password of its own, sealed in the store.
    {
        const QString path = m_dirs.back()->path() + QStringLiteral("/halvern.db");
        sqlite3* db = nullptr;
        QCOMPARE(sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY,
                                 nullptr),
                 SQLITE_OK);
        sqlite3_stmt* st = nullptr;
        QCOMPARE(sqlite3_prepare_v2(db,
                                    "SELECT password_enc FROM devices WHERE kind IN (1, 2) "
                                    "ORDER BY id",
                                    -1, &st, nullptr),
                 SQLITE_OK);
        std::set<QString> passwords;
        int sealed = 0;
        while (sqlite3_step(st) == SQLITE_ROW) {
            const QString stored = QString::fromUtf8(
                reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
            QString clear;
            QVERIFY(stored.size() > 12);
            QVERIFY(svc::decryptSecret(stored, clear));
            QCOMPARE(clear.size(), 12);
            passwords.insert(clear);
            ++sealed;
        }
        sqlite3_finalize(st);
        sqlite3_close(db);
        QCOMPARE(sealed, 8);
        QCOMPARE(int(passwords.size()), 8);
    }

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

// Every table of the store as the seeding left it: its row count and a digest
// of its rows in id order. What is drawn anew on each start is left out: the
// secrets (random), and of the history made up to the first start's moment,
// the moment itself (the alarms keep their device's clock offset) and the
// detections' attributes drawn from it; the door passages, which follow the
// working days before it; the log of the test's own login.
QString SimulatorTest::storeFingerprint(const QString& dbPath)
{
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(dbPath).constData(), &db, SQLITE_OPEN_READONLY, nullptr)
        != SQLITE_OK) {
        sqlite3_close(db);
        return QStringLiteral("the store did not open");
    }
    const auto rows = [db](const QString& sql, const std::function<void(sqlite3_stmt*)>& each) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &st, nullptr) == SQLITE_OK)
            while (sqlite3_step(st) == SQLITE_ROW)
                each(st);
        sqlite3_finalize(st);
    };
    QStringList tables;
    rows(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"),
         [&](sqlite3_stmt* st) {
             tables << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
         });
    const QMap<QString, QString> columnsOf{
        {QStringLiteral("devices"),
         QStringLiteral("id, org_id, dev_class, kind, name, address, port, user, status, model, "
                        "version, code, reg_code, capability, channel_count, parent_id, extra, "
                        "time_zone, dst, dst_offset, clock_offset")},
        {QStringLiteral("users"),
         QStringLiteral("id, name, level, menu_rights, scoped_rights, enabled, remarks")},
        {QStringLiteral("alarms"),
         QStringLiteral("id, type, sub_type, level, source_id, device_id, "
                        "device_time - alarm_time, source_name, source_detail, acknowledged, "
                        "ack_user, ack_time, ack_remark, has_picture, origin")},
        {QStringLiteral("struct_records"), QStringLiteral("id, kind, chn_id, source")},
    };
    QStringList out;
    const QString leftOut = QStringLiteral("'acs_passages', 'oplog'");
    for (const QString& table : qAsConst(tables)) {
        if (leftOut.contains(QLatin1Char('\'') + table + QLatin1Char('\'')))
            continue;
        int count = 0;
        QCryptographicHash digest(QCryptographicHash::Sha1);
        const QString sql =
            table == QLatin1String("sqlite_sequence")
                ? QStringLiteral("SELECT name, seq FROM sqlite_sequence WHERE name NOT IN (%1) "
                                 "ORDER BY name")
                      .arg(leftOut)
                : QStringLiteral("SELECT %1 FROM \"%2\" ORDER BY rowid")
                      .arg(columnsOf.value(table, QStringLiteral("*")), table);
        rows(sql, [&](sqlite3_stmt* st) {
            ++count;
            for (int c = 0; c < sqlite3_column_count(st); ++c) {
                const char* text = reinterpret_cast<const char*>(sqlite3_column_text(st, c));
                digest.addData(text ? text : "<null>");
                digest.addData("|", 1);
            }
            digest.addData("\n", 1);
        });
        if (count > 0)
            out << QStringLiteral("%1 %2 %3")
                       .arg(table)
                       .arg(count)
                       .arg(QString::fromLatin1(digest.result().toHex().left(12)));
    }
    sqlite3_close(db);
    return out.join(QLatin1Char('\n'));
}

void SimulatorTest::seededStoreKeepsItsRecords_data()
{
    QTest::addColumn<QVariantMap>("site");
    QTest::addColumn<QString>("fingerprint");
    // The scratch stores beside the store whose names are taken.
    QTest::addColumn<QStringList>("occupied");
    QTest::newRow("the default site") << QVariantMap()
                                      << QStringLiteral("acs_persons 12 305748eb712c\n"
                                                        "alarm_points 8 ea127c2a1ed2\n"
                                                        "behaviour_channels 6 e01970f06877\n"
                                                        "channels 60 6e6d4a41d35a\n"
                                                        "custom_layouts 8 c9c245791b33\n"
                                                        "device_groups 1 5d58985d4774\n"
                                                        "devices 9 de63197f6c31\n"
                                                        "group_cameras 4 bbd2b88d7e86\n"
                                                        "orgs 8 23f2387de054\n"
                                                        "rec_plans 1 870e70d634eb\n"
                                                        "sqlite_sequence 11 fd26cb127c3b\n"
                                                        "struct_records 1296 6c249957d775\n"
                                                        "users 1 0cb99ef20663\n"
                                                        "vehicle_libs 1 f0324521ba89\n"
                                                        "video_walls 2 4185b0ca8328\n"
                                                        "views 5 4fe86f00e0dd\n"
                                                        "wall_binds 10 f8b3a129bc08")
                                      << QStringList();
    const QVariantMap harbour{{"Name", "Harbour"},
                              {"Recorders", 3},
                              {"RecorderChannels", 24},
                              {"RecorderAudioInputs", 2},
                              {"Cameras", 40},
                              {"OfflineCameras", "3,7"},
                              {"OfflineRecorderChannels", "5"},
                              {"IntrusionRecorderChannels", "1,2,9"},
                              {"CrossLineRecorderChannels", "2,3"},
                              {"StructuredRecorderChannels", "4"},
                              {"IntrusionCameras", "1,5"},
                              {"StructuredCameras", "6"},
                              {"AudioCameras", "2,8"},
                              {"BehaviourAlarmsPerHour", 30}};
    const QString harbourRecords = QStringLiteral("acs_persons 12 305748eb712c\n"
                                                  "alarm_points 8 c15da170508b\n"
                                                  "alarms 38930 a75f5653b615\n"
                                                  "behaviour_channels 19 33860c17a2d4\n"
                                                  "channels 168 9bb1b30b6c01\n"
                                                  "custom_layouts 8 c9c245791b33\n"
                                                  "device_groups 1 5d58985d4774\n"
                                                  "devices 47 bf3ac1173825\n"
                                                  "group_cameras 40 2df8f2ba02c0\n"
                                                  "orgs 8 c4d6ecde841f\n"
                                                  "rec_plans 1 bc7ebf0123b2\n"
                                                  "sqlite_sequence 11 a92995cb650e\n"
                                                  "struct_records 1733 c1539b4a0e1f\n"
                                                  "users 1 0cb99ef20663\n"
                                                  "vehicle_libs 1 f0324521ba89\n"
                                                  "video_walls 2 cff7ac18d53b\n"
                                                  "views 5 4fe86f00e0dd\n"
                                                  "wall_binds 10 1260df91b22f");
    QTest::newRow("recorders with audio and behaviour, cameras")
        << harbour << harbourRecords << QStringList();
    // The detections and the devices are made in files beside the store
    // while the alarms go in; where a name is taken, what it would have held
    // is made in the store, the same.
    QTest::newRow("the same, no room for the detections")
        << harbour << harbourRecords << QStringList{QStringLiteral("halvern.db-detections")};
    QTest::newRow("the same, no room for the devices")
        << harbour << harbourRecords << QStringList{QStringLiteral("halvern.db-devices")};
    QTest::newRow("the same, no room beside the store")
        << harbour << harbourRecords
        << QStringList{QStringLiteral("halvern.db-detections"),
                       QStringLiteral("halvern.db-devices")};
}

// The records a first start writes stay those it wrote before its seeding
// was made faster: the same rows, ids and names in every table.
void SimulatorTest::seededStoreKeepsItsRecords()
{
    QFETCH(QVariantMap, site);
    QFETCH(QString, fingerprint);
    QFETCH(QStringList, occupied);
    QCOMPARE(startFresh(site, occupied), 0);
    CServiceManager::GetInstance()->CleanupService();
    const QString path = m_dirs.back()->path() + QStringLiteral("/halvern.db");
    // Nothing the detections or the devices were made in stays beside the
    // store (a name taken before stays taken).
    for (const QString& name :
         {QStringLiteral("halvern.db-detections"), QStringLiteral("halvern.db-devices")})
        QCOMPARE(QFileInfo::exists(m_dirs.back()->path() + QLatin1Char('/') + name),
                 occupied.contains(name));
    const QString got = storeFingerprint(path);
    QCOMPARE(got, fingerprint);

    // The alarms' counts per day, made whole after the history went in, are
    // those the alarms themselves give.
    sqlite3* db = nullptr;
    QCOMPARE(
        sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr),
        SQLITE_OK);
    const auto number = [db](const char* sql) {
        sqlite3_stmt* st = nullptr;
        long long n = -1;
        if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) == SQLITE_OK
            && sqlite3_step(st) == SQLITE_ROW)
            n = sqlite3_column_int64(st, 0);
        sqlite3_finalize(st);
        return n;
    };
    const char* const grouped =
        "SELECT CASE WHEN alarm_time >= 0 THEN alarm_time / 86400 ELSE (alarm_time - 86399) / "
        "86400 END, type, sub_type, level, acknowledged, ack_user, origin, source_id, "
        "source_name, source_detail, COUNT(*) FROM alarms GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10";
    const char* const kept = "SELECT day, type, sub_type, level, acknowledged, ack_user, origin, "
                             "source_id, source_name, source_detail, n FROM alarm_days";
    const QByteArray onlyKept = QByteArray("SELECT COUNT(*) FROM (") + kept + " EXCEPT " + grouped
                                + ")";
    const QByteArray onlyGrouped = QByteArray("SELECT COUNT(*) FROM (") + grouped + " EXCEPT "
                                   + kept + ")";
    const long long alarms = number("SELECT COUNT(*) FROM alarms");
    const long long counted = number("SELECT COALESCE(SUM(n), 0) FROM alarm_days");
    const long long extra = number(onlyKept.constData());
    const long long missing = number(onlyGrouped.constData());
    sqlite3_close(db);
    QCOMPARE(counted, alarms);
    QCOMPARE(extra, 0LL);
    QCOMPARE(missing, 0LL);
}

// A device whose password cannot be sealed (no readable installation key)
// ends the seeding with the error: nothing of the site stays, and the next
// start, with the key readable, seeds the whole site as a first start does.
void SimulatorTest::unsealableDevicesLeaveNoSite()
{
    const QVariantMap site{{"Recorders", 2}, {"RecorderChannels", 4}, {"Cameras", 30}};
    QCOMPARE(startFresh(site), 0);
    const QString whole = siteSnapshot();
    QVERIFY(whole.count(QLatin1Char('\n')) > 40);

    QCOMPARE(startFresh(site, {QStringLiteral("secret.key")}), int(SvcErr::IO_FAILED));
    CServiceManager::GetInstance()->CleanupService();
    const QString dir = m_dirs.back()->path();
    QVERIFY(QDir(dir + QStringLiteral("/secret.key")).removeRecursively());
    QCOMPARE(CServiceManager::GetInstance()->StartupService(), 0);
    QCOMPARE(HalvernTest::loginAdmin(), 0);
    QCOMPARE(siteSnapshot(), whole);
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

// A big site's face cameras take turns: a round captures from a few of them,
// the next round goes on after the last, and no camera captures twice before
// every one has captured once.
void SimulatorTest::faceCamerasCaptureInTurn()
{
    QCOMPARE(startFresh({{"Recorders", 0},
                         {"Cameras", 40},
                         {"OfflineCameras", ""},
                         {"FaceCaptureMs", 20},
                         {"AccessPassMs", 0}}),
             0);
    CServiceManager* svc = CServiceManager::GetInstance();
    QSet<qint64> faceCameras;
    QList<CDeviceBean> cameras;
    QCOMPARE(svc->DevQueryListByType({0}, {2}, cameras), 0);
    for (const CDeviceBean& d : qAsConst(cameras)) {
        if (!(d.capability & DEV_CAPABILITY_FACE))
            continue;
        std::list<CChannelBean> video;
        QCOMPARE(svc->DevGetChannelList(d.id, CHANNEL_TYPE_VIDEO, 0, video), 0);
        faceCameras.insert(video.front().chnId);
    }
    QCOMPARE(faceCameras.size(), 30); // every fourth camera is a PTZ one, without faces

    const QString dbPath = m_dirs.back()->path() + QStringLiteral("/halvern.db");
    // The channels of the captures so far, in the order they came.
    const auto captures = [&dbPath] {
        QList<qint64> out;
        sqlite3* db = nullptr;
        if (sqlite3_open_v2(QFile::encodeName(dbPath).constData(), &db, SQLITE_OPEN_READONLY,
                            nullptr)
            == SQLITE_OK) {
            sqlite3_busy_timeout(db, 5000);
            sqlite3_stmt* st = nullptr;
            if (sqlite3_prepare_v2(db,
                                   "SELECT chn_id FROM face_records WHERE id = capture_id "
                                   "ORDER BY id",
                                   -1, &st, nullptr)
                == SQLITE_OK)
                while (sqlite3_step(st) == SQLITE_ROW)
                    out << sqlite3_column_int64(st, 0);
            sqlite3_finalize(st);
        }
        sqlite3_close(db);
        return out;
    };
    QTRY_VERIFY_WITH_TIMEOUT(captures().size() >= 40, 60000);
    svc->CleanupService();
    const QList<qint64> got = captures();
    const QList<qint64> firstTurn = got.mid(0, 30);
    QCOMPARE(QSet<qint64>(firstTurn.begin(), firstTurn.end()), faceCameras);
    // The second turn starts where the first did.
    QCOMPARE(got.mid(30, 10), got.mid(0, 10));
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
