// Rights kept by the library itself: every operation a right governs refuses
// a session lacking that right and a caller with no session at all, and
// allows one holding it; the other operations need a session. Secrets (device
// passwords, the saved login password, the mail password) reach only the
// session that may see them, and configuration packages carry no login.

#include "service_manager.h"
#include "sim_site.h"
#include "svc_behaviour.h"
#include "svc_codes.h"
#include "svc_errors.h"
#include "svc_face_records.h"
#include "svc_vehicles.h"
#include "test_env.h"

#include <QtTest>

#include <tuple>

#include <functional>
#include <map>

namespace {

constexpr int kUserOffline = 2022; // "The user is offline."

CServiceManager* svc()
{
    return CServiceManager::GetInstance();
}

using Op = std::function<int()>;

// The site's first encoding device and its first video channel, found once
// as the administrator.
long long g_device = -1;
long long g_channel = -1;

QString tempPath(const QString& name)
{
    return HalvernTest::dataDir() + name;
}

} // namespace

Q_DECLARE_METATYPE(Op)

class RightsTest : public QObject
{
    Q_OBJECT

private:
    // Who is logged in now: "" nobody, "admin", or an operator's name.
    QString m_session;
    std::map<QString, bool> m_made;

    void loginAs(const QString& name, const QList<int>& rights);
    void operations();

private slots:
    void initTestCase();
    void refusedWithoutSession_data() { operations(); }
    void refusedWithoutSession();
    void refusedLackingTheRight_data() { operations(); }
    void refusedLackingTheRight();
    void allowedHoldingTheRight_data() { operations(); }
    void allowedHoldingTheRight();
    void refusedDeviceEditsLeaveTheDevice();
    void devicePasswordOnlyToDeviceManagement();
    void mailPasswordOnlyToSystemConfiguration();
    void savedLoginPasswordOnlyBeforeLogin();
    void accountsListedOnlyToUserManagement();
    void cleanupTestCase();
};

// Logs in as an operator holding exactly the rights, made the first time it
// is asked for; "admin" logs the administrator in, "" logs out.
void RightsTest::loginAs(const QString& name, const QList<int>& rights)
{
    if (m_session == name)
        return;
    if (!m_session.isEmpty())
        QCOMPARE(svc()->SessionLogout(), 0);
    m_session.clear();
    if (name.isEmpty())
        return;
    if (name != QLatin1String("admin") && !m_made[name]) {
        QCOMPARE(HalvernTest::loginAdmin(), 0);
        CUserBean u;
        u.name = name.toStdString();
        u.password = "Operator-Pw-1";
        u.level = USER_LEVEL_OPERATOR;
        u.menuRights.assign(rights.begin(), rights.end());
        QCOMPARE(svc()->UserAddElement(u), 0);
        QCOMPARE(svc()->SessionLogout(), 0);
        m_made[name] = true;
    }
    if (name == QLatin1String("admin"))
        QCOMPARE(HalvernTest::loginAdmin(), 0);
    else
        QCOMPARE(svc()->SessionLogin(name.toUtf8().constData(), "Operator-Pw-1", 0), 0);
    m_session = name;
}

void RightsTest::initTestCase()
{
    HalvernTest::writeSite({{"Recorders", 1}, {"Cameras", 2}});
    QCOMPARE(svc()->StartupService(), 0);
    loginAs(QStringLiteral("admin"), {});
    std::list<long long> ids;
    QCOMPARE(svc()->DevGetDeviceList(DEVICE_TYPE_ENCODER, ids), 0);
    QVERIFY(!ids.empty());
    g_device = ids.front();
    std::list<CChannelBean> chans;
    QCOMPARE(svc()->DevGetChannelList(g_device, CHANNEL_TYPE_VIDEO, 0, chans), 0);
    QVERIFY(!chans.empty());
    g_channel = chans.front().chnId;
}

// One row per operation: the rights that allow it (any one; none: a session
// is enough) and whether an operator holding the first of them completes it
// (some refuse operators for their level, not for a right).
void RightsTest::operations()
{
    QTest::addColumn<Op>("op");
    QTest::addColumn<QList<int>>("rights");
    QTest::addColumn<bool>("operatorCompletes");
    using namespace SvcRight;
    const QList<int> session;
    auto row = [](const char* name, const QList<int>& rights, Op op, bool completes = true) {
        QTest::newRow(name) << op << rights << completes;
    };

    // Devices.
    row("DevGetDeviceList", session, [] {
        std::list<long long> ids;
        return svc()->DevGetDeviceList(DEVICE_TYPE_ENCODER, ids);
    });
    row("DevGetElement", session, [] {
        CDeviceBean d;
        return svc()->DevGetElement(g_device, d);
    });
    row("GetChnInfo", session, [] {
        CChannelBean c;
        return svc()->GetChnInfo(g_channel, c);
    });
    row("DevGetChannelList", session, [] {
        std::list<CChannelBean> c;
        return svc()->DevGetChannelList(g_device, CHANNEL_TYPE_VIDEO, 0, c);
    });
    row("DevGetMaxStreamNum", session, [] {
        int count = 0;
        return svc()->DevGetMaxStreamNum(g_device, count);
    });
    row("DevAddElement", {DEVICE_MANAGEMENT}, [] {
        CDeviceBean d;
        d.name = "Intruder";
        d.address = "10.9.9.9";
        d.port = 0; // refused as a bad address once the right is held
        return svc()->DevAddElement(d, 0);
    });
    row("DevModifyElement", {DEVICE_MANAGEMENT}, [] {
        CDeviceBean d;
        d.id = g_device + 1000; // no such device: nothing renamed
        d.name = "Renamed";
        d.address = "10.9.9.9";
        d.port = 80;
        return svc()->DevModifyElement(d);
    });
    row("DevDelElements", {DEVICE_MANAGEMENT}, [] {
        std::list<long long> ids{g_device + 1000};
        return svc()->DevDelElements(ids);
    });
    row("DevDelElement", {DEVICE_MANAGEMENT}, [] { return svc()->DevDelElement(g_device + 1000); });
    row("DevRebootSystem", {DEVICE_MANAGEMENT}, [] {
        std::list<long long> ids{g_device + 1000};
        return svc()->DevRebootSystem(ids);
    });
    row("DevSyncTime", {DEVICE_MANAGEMENT, DEVICE_TIME_SYNC},
        [] { return svc()->DevSyncTime(g_device + 1000); });

    // PTZ: steering, presets, patrols and guard.
    row("PtzGetPresetList", session, [] {
        std::list<CResourceBean> p;
        return svc()->PtzGetPresetList(g_channel, p);
    });
    row("PtzSetCommand", {VIEW_USE}, [] { return svc()->PtzSetCommand(g_channel, 0); });
    row("PtzGotoPreset", {VIEW_USE}, [] { return svc()->PtzGotoPreset(g_channel, 1); });
    row("PtzSetPreset", {VIEW_USE}, [] {
        CResourceBean p;
        return svc()->PtzSetPreset(g_channel, p);
    });
    row("PtzDelPreset", {VIEW_USE}, [] { return svc()->PtzDelPreset(g_channel, 250); });
    row("PtzStartCruise", {VIEW_USE}, [] { return svc()->PtzStartCruise(g_channel, 99); });
    row("PtzSetGuard", {VIEW_USE}, [] {
        CWatchBean w;
        return svc()->PtzSetGuard(g_channel, w);
    });

    // Configuration.
    row("SetSysConfig record folder", session, [] {
        CRecordParam p;
        svc()->GetSysConfig(SysConfigId::RECORD, &p);
        return svc()->SetSysConfig(SysConfigId::RECORD, &p);
    });
    row("SetSysConfig mail", {SYSTEM_CONFIG}, [] {
        CEmailParam p;
        svc()->GetSysConfig(SysConfigId::EMAIL, &p);
        return svc()->SetSysConfig(SysConfigId::EMAIL, &p);
    });
    row("SetSysConfig video", {SYSTEM_CONFIG}, [] {
        CVideoParam p;
        svc()->GetSysConfig(SysConfigId::VIDEO, &p);
        return svc()->SetSysConfig(SysConfigId::VIDEO, &p);
    });
    row("ResetSysConfig", {SYSTEM_CONFIG},
        [] { return svc()->ResetSysConfig(SysConfigId::PREVENTION); });
    row("ExportSysConfig", {SYSTEM_CONFIG},
        [] { return svc()->ExportSysConfig(tempPath(QStringLiteral("rights-export.zip"))); });
    row("ImportSysConfig", {SYSTEM_CONFIG}, [] {
        // A missing file: refused for the right before it is looked for.
        return svc()->ImportSysConfig(tempPath(QStringLiteral("no-such-package.zip")));
    });

    // Device settings, groups, discovery and the cloud.
    row("DevSetImageInfo", {DEVICE_MANAGEMENT, DEVICE_CONFIG}, [] {
        CImageBean image;
        svc()->DevGetImageInfo(g_channel, image);
        return svc()->DevSetImageInfo(g_channel, image);
    });
    row("GroupAddElement", {DEVICE_MANAGEMENT, GROUP_MANAGEMENT}, [] {
        CGroupBean g;
        return svc()->GroupAddElement(g); // nameless: refused once allowed
    });
    row("ModifyChnInfo", {DEVICE_MANAGEMENT}, [] {
        CChannelBean c;
        c.chnId = g_channel + (1000LL << 32); // no such channel
        c.name = "Renamed";
        return svc()->ModifyChnInfo(c);
    });
    row("DevOnvifModifyIpAddr", {DEVICE_MANAGEMENT}, [] {
        CDeviceMarker m;
        m.serial = "no-such-device";
        return svc()->DevOnvifModifyIpAddr(m, "admin", "x", CDeviceAddrBean());
    });
    row("MyCloudRenameDevice", {DEVICE_MANAGEMENT},
        [] { return svc()->MyCloudRenameDevice(g_device + 1000, "Renamed", 0); });
    // People counting: an empty condition, refused past the check.
    row("AvSearchPassengerFlow", {PEOPLE_COUNTING}, [] {
        CTrafficStatisticsCond cond;
        long long id = -1;
        return svc()->AvSearchPassengerFlow(cond, id);
    });
    // Behaviour searches and structured records: empty conditions, refused
    // past the check.
    row("GetBehaviorChannelInfo", session, [] {
        CBehaviorChannelInfo info;
        return SvcBehaviour().GetBehaviorChannelInfo(g_channel, info);
    });
    row("BehaviorSearchStart", {BEHAVIOUR_SEARCH}, [] {
        CBehaviorStartCond cond;
        unsigned int handle = 0;
        return SvcBehaviour().BehaviorSearchStart(ALARM_TYPE_INTRUSION, cond, handle);
    });
    row("BehaviorGetSearchData", {BEHAVIOUR_SEARCH}, [] {
        CBehaviorSearchInfo info;
        info.count = 12;
        CBehaviorSearchResult result;
        return SvcBehaviour().BehaviorGetSearchData(ALARM_TYPE_INTRUSION, info, result);
    });
    row("BehaviorCountRecords", {BEHAVIOUR_SEARCH}, [] {
        unsigned int total = 0;
        return SvcBehaviour().BehaviorCountRecords(ALARM_TYPE_INTRUSION, CBehaviorStartCond(),
                                                   total);
    });
    row("BehaviorGetRecordPage", {BEHAVIOUR_SEARCH}, [] {
        std::list<CBehaviorPicInfo> records;
        CRecordPageSpan span;
        return SvcBehaviour().BehaviorGetRecordPage(ALARM_TYPE_INTRUSION, CBehaviorStartCond(),
                                                    CRecordPageQuery(), records, span);
    });
    row("GetFaceRecordByDetail", {MIXED_TRAFFIC_RECORDS}, [] {
        int total = 0;
        QList<CStructFaceRecordLogInfo> records;
        return SvcBehaviour().GetFaceRecordByDetail(CAlarmQueryCond(), total, records);
    });
    row("GetNonVehicleRecordByDetail", {MIXED_TRAFFIC_RECORDS}, [] {
        int total = 0;
        QList<CStructNoMotorVheicleRecordLogInfo> records;
        return SvcBehaviour().GetNonVehicleRecordByDetail(CAlarmQueryCond(), total, records);
    });
    row("GetVehicleRecordByDetail", {MIXED_TRAFFIC_RECORDS}, [] {
        int total = 0;
        QList<CStructVehicleRecordLogInfo> records;
        return SvcBehaviour().GetVehicleRecordByDetail(CAlarmQueryCond(), total, records);
    });
    row("GetSystemPicture", {MIXED_TRAFFIC_LIVE, MIXED_TRAFFIC_RECORDS}, [] {
        CPicFile picture;
        return SvcBehaviour().GetSystemPicture(CAlarmSnapshotPic(), picture);
    });
    // Face monitoring tasks: reading needs a session, changing the right.
    row("FaceGetTaskList", session, [] {
        std::list<CFaceTaskInfo> tasks;
        return svc()->FaceGetTaskList(0, 0, g_channel, tasks);
    });
    row("FaceAddTaskInfo", {FACE_TASKS}, [] {
        CFaceTaskInfo t; // no name: refused past the check
        return svc()->FaceAddTaskInfo(g_channel, t);
    });
    row("FaceModifyTaskInfo", {FACE_TASKS}, [] {
        CFaceTaskInfo t;
        t.id = 987654; // no such task
        return svc()->FaceModifyTaskInfo(t);
    });
    row("FaceDeleteTaskInfoList", {FACE_TASKS}, [] {
        std::list<CBatchTaskResult> items(1);
        items.front().lId = 987654;
        return svc()->FaceDeleteTaskInfoList(g_channel, items);
    });
    row("FaceIncrementTaskInfo", {FACE_TASKS}, [] {
        std::list<CFaceTaskConfigMemberInfo> members;
        return svc()->FaceIncrementTaskInfo(987654, MONITOR_TYPE_MATCH, members);
    });
    row("FaceGetTaskProgress", session, [] {
        int percent = 0;
        return svc()->FaceGetTaskProgress(percent);
    });
    row("GetDevMonitorCapacity", session, [] {
        std::list<CDevMonitorCapacityInfo> capacities;
        return svc()->GetDevMonitorCapacity(0, {g_device}, capacities);
    });
    // Vehicle libraries need a session; tasks and the two kinds of plate
    // records their own rights.
    row("VehicleGetAllLib", session, [] {
        std::list<CVehicleLibInfo> libs;
        return SvcVehicles().VehicleGetAllLib(libs);
    });
    row("VehicleAddTaskInfo", {VEHICLE_TASKS}, [] {
        CVehicleTaskInfo t; // no name: refused past the check
        return SvcVehicles().VehicleAddTaskInfo(t);
    });
    row("VehicleDeleteTaskInfoList", {VEHICLE_TASKS}, [] {
        std::list<CBatchTaskResult> none;
        return SvcVehicles().VehicleDeleteTaskInfoList(none);
    });
    row("VehicleRecordGetElement alarms", {VEHICLE_ALARM_RECORDS}, [] {
        unsigned int total = 0;
        std::list<CVehicleRecordLogInfo> records;
        return SvcVehicles().VehicleRecordGetElement(CAlarmQueryCond(), VEHICLE_RECORD_ALARM, total,
                                                     records);
    });
    row("VehicleRecordGetElement passing", {VEHICLE_PASS_RECORDS}, [] {
        unsigned int total = 0;
        std::list<CVehicleRecordLogInfo> records;
        return SvcVehicles().VehicleRecordGetElement(CAlarmQueryCond(), VEHICLE_RECORD_PASSING,
                                                     total, records);
    });
    for (const auto& [kind, right, name] :
         {std::make_tuple(VEHICLE_RECORD_ALARM, VEHICLE_ALARM_RECORDS, "alarms"),
          std::make_tuple(VEHICLE_RECORD_PASSING, VEHICLE_PASS_RECORDS, "passing")}) {
        const tagVehicleRecordType k = kind;
        row((QByteArray("VehicleRecordCount ") + name).constData(), {right}, [k] {
            unsigned int total = 0;
            return SvcVehicles().VehicleRecordCount(CAlarmQueryCond(), k, total);
        });
        row((QByteArray("VehicleRecordQueryPage ") + name).constData(), {right}, [k] {
            std::list<CVehicleRecordLogInfo> records;
            CRecordPageSpan span;
            return SvcVehicles().VehicleRecordQueryPage(CAlarmQueryCond(), k, CRecordPageQuery(),
                                                        records, span);
        });
    }

    // Views, patrols and their plans.
    row("ViewQueryElement", session, [] {
        std::list<CViewBean> views;
        return svc()->ViewQueryElement(views, 0);
    });
    row("ViewAddElement", {VIEW_EDIT, VIEW_USE}, [] {
        CViewBean v;
        return svc()->ViewAddElement(v);
    });
    row("PatrolAddElement", {VIEW_EDIT, SEQUENCE_EDIT}, [] {
        CPatrolBean p;
        return svc()->PatrolAddElement(p);
    });
    row("ViewPlanAddElement", {VIEW_EDIT, SEQUENCE_EDIT}, [] {
        CPatrolPlanInfo p;
        return svc()->ViewPlanAddElement(p);
    });

    // Saved scenes and scene plans of a video wall.
    row("VideoWallGetSceneList", session, [] {
        std::list<CVideoWallSceneInfo> scenes;
        return svc()->VideoWallGetSceneList(1, scenes);
    });
    row("VideoWallGetCurSceneInfo", session, [] {
        CVideoWallSceneInfo s;
        return svc()->VideoWallGetCurSceneInfo(1, s);
    });
    row("VideoWallAddScene", {WALL_CONFIG}, [] {
        CVideoWallSceneInfo s;
        s.strName = "Hall";
        return svc()->VideoWallAddScene(1, s);
    });
    row("VideoWallSaveScene", {WALL_CONFIG}, [] { return svc()->VideoWallSaveScene(1, 1); });
    row("VideoWallEditSceneName", {WALL_CONFIG}, [] {
        CVideoWallSceneInfo s;
        s.lSceneId = 1;
        s.strName = "Hall";
        return svc()->VideoWallEditSceneName(1, s);
    });
    row("VideoWallDelScene", {WALL_CONFIG}, [] {
        std::list<CBatchTaskResult> items(1);
        items.front().lId = 1;
        return svc()->VideoWallDelScene(1, items);
    });
    row("VideoWallEnableScene", {WALL_CONTROL}, [] { return svc()->VideoWallEnableScene(1, 1); });
    // What the panes of a video wall show and play beyond live channels.
    row("VideoWallSetPaneView", session,
        [] { return svc()->VideoWallSetPaneView(1, 1, 0, nullptr); });
    row("VideoWallStopPlayback", {WALL_CONTROL},
        [] { return svc()->VideoWallStopPlayback(1, 1, 0, 1); });
    row("VideoWallPausePlayback", {WALL_CONTROL},
        [] { return svc()->VideoWallPausePlayback(1, 1, 0, 1, 1); });
    row("VideoWallSetPlaybackSpeed", {WALL_CONTROL},
        [] { return svc()->VideoWallSetPlaybackSpeed(1, 1, 0, 1, 4); });
    row("VideoWallSeekPlayback", {WALL_CONTROL},
        [] { return svc()->VideoWallSeekPlayback(1, 1, 0, 1, 100); });
    row("VideoWallGetPlaybackState", session, [] {
        CVideoWallPlaybackState st;
        return svc()->VideoWallGetPlaybackState(1, 1, 0, st);
    });
    row("VideoWallMaxWnd", {WALL_CONTROL}, [] { return svc()->VideoWallMaxWnd(1, 1, 1); });
    row("VideoWallMaxSubWnd", {WALL_CONTROL}, [] { return svc()->VideoWallMaxSubWnd(1, 1, 0, 1); });
    row("VideoWallGetAudioOutInfoList", session, [] {
        std::map<long long, std::list<CVideoWallAudioOut>> outs;
        return svc()->VideoWallGetAudioOutInfoList(outs);
    });
    row("VideoWallSetSubWndAudioOut", {WALL_CONTROL}, [] {
        CAudioOutInfo a;
        return svc()->VideoWallSetSubWndAudioOut(1, 1, 0, a);
    });
    row("VideoWallStartPatrolToScene", {WALL_CONTROL}, [] {
        CPatrolSceneWndsBindInfo b;
        return svc()->VideoWallStartPatrolToScene(1, b);
    });
    row("VideoWallPatrolPlayControl", {WALL_CONTROL},
        [] { return svc()->VideoWallPatrolPlayControl(1, 1, 1); });
    row("VideoWallStartSeqDisplay", {WALL_CONTROL},
        [] { return svc()->VideoWallStartSeqDisplay(1, 1, 1, RESOURCE_TYPE_WALL_GROUP); });
    row("GetPatrolStatus", session, [] {
        int running = 0;
        int status = 0;
        return svc()->GetPatrolStatus(1, running, status);
    });
    row("ScenePlanGetList", session, [] {
        std::list<CPatrolPlanInfo> plans;
        return svc()->ScenePlanGetList(1, plans);
    });
    row("ScenePlanAddElement", {WALL_CONTROL}, [] {
        CPatrolPlanInfo p;
        return svc()->ScenePlanAddElement(1, p);
    });
    row("ScenePlanModifyElement", {WALL_CONTROL}, [] {
        CPatrolPlanInfo p;
        return svc()->ScenePlanModifyElement(1, p);
    });
    row("ScenePlanDeleteElement", {WALL_CONTROL},
        [] { return svc()->ScenePlanDeleteElement(1, 1); });
    row("ScenePlanCtrled", {WALL_CONTROL}, [] {
        CSeqPlanPlayCtrlInfo c;
        c.planId = 1;
        c.command = 1;
        return svc()->ScenePlanCtrled(1, c);
    });

    // Video: live, playback, local files, snapshots, recordings, audio.
    row("AvPlayLive", {LIVE_VIEW},
        [] { return svc()->AvPlayLive(g_channel, nullptr, 0, 0, 0, tagWndPlayType(2)); });
    row("AvRecordPlay", {PLAYBACK}, [] {
        CVideoRecordParam p;
        return svc()->AvRecordPlay(nullptr, p);
    });
    row("AvFilePlay", {PLAY_LOCAL_FILES},
        [] { return svc()->AvFilePlay(nullptr, tempPath(QStringLiteral("none.mp4"))); });
    row("AvSnapshot", {SNAPSHOT}, [] {
        QString path;
        return svc()->AvSnapshot(nullptr, 0, path);
    });
    row("AvStartRecord", {LOCAL_RECORDING}, [] { return svc()->AvStartRecord(nullptr); });
    row("AvStartIntercom", {TWO_WAY_AUDIO, DEVICE_TWO_WAY_AUDIO, BROADCAST, DEVICE_BROADCAST},
        [] { return svc()->AvStartIntercom(g_device + 1000); });

    // Alarms and the records of operations.
    row("AlarmAddPlan", {ALARM_CONFIG}, [] {
        CAlarmPlanBean p;
        return svc()->AlarmAddPlan(p);
    });
    row("AlarmQueryElement", session, [] {
        std::list<CAlarmBean> alarms;
        CAlarmQueryCond cond;
        return svc()->AlarmQueryElement(cond, alarms);
    });
    row("AlarmQueryPage", session, [] {
        std::list<CAlarmBean> alarms;
        CRecordPageSpan span;
        return svc()->AlarmQueryPage(CAlarmQueryCond(), CRecordPageQuery(), alarms, span);
    });
    row("HisGetHistoryList", session, [] {
        std::list<long long> items;
        return svc()->HisGetHistoryList(items);
    });

    // Accounts.
    row("UserQueryElement", session, [] {
        std::list<CUserBean> users;
        return svc()->UserQueryElement(users);
    });
    row(
        "UserAddElement", {USER_MANAGEMENT},
        [] {
            CUserBean u;
            u.name = "smuggled";
            u.password = "Smuggled-Pw-1";
            u.level = USER_LEVEL_OPERATOR;
            return svc()->UserAddElement(u);
        },
        false);
    row(
        "UserDelElements", {USER_MANAGEMENT},
        [] {
            std::list<long long> ids{987654}; // nobody: nothing deleted
            return svc()->UserDelElements(ids);
        },
        false);

    // Access terminal persons and passes, face records: unknown ids, refused
    // past the check.
    row("AccessBatchAddFace", {ACCESS_LIBRARIES}, [] {
        std::list<CFaceInfo> persons(1);
        std::list<CBatchTaskResult> results;
        return svc()->AccessBatchAddFace(987654, persons, results);
    });
    row("AccessFaceEditInfo", {ACCESS_LIBRARIES}, [] {
        CFaceInfo p;
        p.id = 987654;
        return svc()->AccessFaceEditInfo(p);
    });
    row("AccessBatchFaceDel", {ACCESS_LIBRARIES}, [] {
        std::list<long long> ids{1};
        std::list<CBatchTaskResult> results;
        return SvcFaceRecords().AccessBatchFaceDel(987654, ids, results);
    });
    row("QueryAccessRcdInfo", {ACCESS_RECORDS}, [] {
        unsigned int total = 0;
        return SvcFaceRecords().QueryAccessRcdInfo(g_device, CAlarmQueryCond(), total);
    });
    row("GetAccessRcdInfoList", {ACCESS_RECORDS}, [] {
        QList<CFaceRecordLogInfo> passes;
        return SvcFaceRecords().GetAccessRcdInfoList(g_device, CAlarmQueryCond(), passes);
    });
    row("GetPersonVerifyPic", {ACCESS_LIBRARIES, ACCESS_RECORDS, ACCESS_LIVE}, [] {
        QString id = QStringLiteral("pass-scene-987654");
        CPicFile pic;
        return SvcFaceRecords().GetPersonVerifyPic(g_device, id, pic);
    });
    row("FaceAlarmGetElement alarms", {FACE_ALARM_RECORDS}, [] {
        unsigned int total = 0;
        std::list<CFaceRecordLogInfo> records;
        return SvcFaceRecords().FaceAlarmGetElement(CAlarmQueryCond(), FACE_RECORD_ALARM, total,
                                                    records);
    });
    row("FaceAlarmGetElement pass-through", {FACE_PASS_RECORDS}, [] {
        unsigned int total = 0;
        std::list<CFaceRecordLogInfo> records;
        return SvcFaceRecords().FaceAlarmGetElement(CAlarmQueryCond(), FACE_RECORD_PASS, total,
                                                    records);
    });
    for (const auto& [kind, right, name] :
         {std::make_tuple(FACE_RECORD_ALARM, FACE_ALARM_RECORDS, "alarms"),
          std::make_tuple(FACE_RECORD_PASS, FACE_PASS_RECORDS, "pass-through")}) {
        const tagFaceRecordType k = kind;
        row((QByteArray("FaceRecordCount ") + name).constData(), {right}, [k] {
            unsigned int total = 0;
            return SvcFaceRecords().FaceRecordCount(CAlarmQueryCond(), k, total);
        });
        row((QByteArray("FaceRecordQueryPage ") + name).constData(), {right}, [k] {
            std::list<CFaceRecordLogInfo> records;
            CRecordPageSpan span;
            return SvcFaceRecords().FaceRecordQueryPage(CAlarmQueryCond(), k, CRecordPageQuery(),
                                                        records, span);
        });
    }
    row("FaceGetBigPicSingle", {FACE_LIVE, FACE_ALARM_RECORDS, FACE_PASS_RECORDS}, [] {
        CPicFile pic;
        return SvcFaceRecords().FaceGetBigPicSingle(987654, FACE_IMAGE_ALARM, pic);
    });
}

void RightsTest::refusedWithoutSession()
{
    QFETCH(Op, op);
    QFETCH(QList<int>, rights);
    loginAs(QString(), {});
    const int rc = op();
    // With nobody logged in, the account families answer that the user is
    // offline, the others that the right is missing: both refuse.
    if (rights.isEmpty())
        QCOMPARE(rc, kUserOffline);
    else
        QVERIFY2(rc == SvcErr::NO_PERMISSION || rc == kUserOffline,
                 qPrintable(QString::number(rc)));
}

void RightsTest::refusedLackingTheRight()
{
    QFETCH(Op, op);
    QFETCH(QList<int>, rights);
    if (rights.isEmpty())
        QSKIP("a session is enough");
    // An operator holding every right but the ones that allow the operation.
    QList<int> others;
    for (int r = 0; r < SVC_RIGHT_COUNT; ++r)
        if (!rights.contains(r))
            others << r;
    QStringList tag;
    for (int r : rights)
        tag << QString::number(r);
    loginAs(QStringLiteral("lacks-") + tag.join(QLatin1Char('-')), others);
    QCOMPARE(op(), int(SvcErr::NO_PERMISSION));
}

void RightsTest::allowedHoldingTheRight()
{
    QFETCH(Op, op);
    QFETCH(QList<int>, rights);
    QFETCH(bool, operatorCompletes);
    // With no right asked, an operator holding Live View only.
    const int right = rights.isEmpty() ? int(SvcRight::LIVE_VIEW) : rights.first();
    loginAs(QStringLiteral("holds-%1").arg(right), {right});
    const int rc = op();
    // The session is open (loginAs checks it): an operation may still find the
    // cloud account offline, which is past the rights check.
    if (operatorCompletes) {
        QVERIFY2(rc != SvcErr::NO_PERMISSION, qPrintable(QString::number(rc)));
    } else {
        // Refused for the operator's level; the administrator gets past the check.
        loginAs(QStringLiteral("admin"), {});
        const int asAdmin = op();
        QVERIFY2(asAdmin != SvcErr::NO_PERMISSION, qPrintable(QString::number(asAdmin)));
    }
}

// A live-view operator once renamed and deleted devices.
void RightsTest::refusedDeviceEditsLeaveTheDevice()
{
    loginAs(QStringLiteral("admin"), {});
    CDeviceBean before;
    QCOMPARE(svc()->DevGetElement(g_device, before), 0);

    loginAs(QStringLiteral("holds-0"), {SvcRight::LIVE_VIEW});
    CDeviceBean renamed = before;
    renamed.name = "Renamed by an operator";
    QCOMPARE(svc()->DevModifyElement(renamed), int(SvcErr::NO_PERMISSION));
    QCOMPARE(svc()->DevDelElement(g_device), int(SvcErr::NO_PERMISSION));

    loginAs(QStringLiteral("admin"), {});
    CDeviceBean after;
    QCOMPARE(svc()->DevGetElement(g_device, after), 0);
    QCOMPARE(after.name, before.name);
    std::list<CChannelBean> chans;
    QCOMPARE(svc()->DevGetChannelList(g_device, CHANNEL_TYPE_VIDEO, 0, chans), 0);
    QVERIFY(!chans.empty());
}

void RightsTest::devicePasswordOnlyToDeviceManagement()
{
    loginAs(QStringLiteral("admin"), {});
    CDeviceBean d;
    QCOMPARE(svc()->DevGetElement(g_device, d), 0);
    // The device editor shows the password to who manages devices.
    QVERIFY(!d.password.empty());
    const std::string name = d.name;

    for (const QString& who : {QStringLiteral("holds-0"), QStringLiteral("lacks-31")}) {
        loginAs(who,
                who == QLatin1String("holds-0") ? QList<int>{SvcRight::LIVE_VIEW} : QList<int>{});
        CDeviceBean seen;
        QCOMPARE(svc()->DevGetElement(g_device, seen), 0);
        QCOMPARE(seen.name, name);
        QVERIFY2(seen.password.empty(), qPrintable(who));
        // A channel id names its device too.
        QCOMPARE(svc()->DevGetElement(g_channel, seen), 0);
        QVERIFY(seen.password.empty());
    }
    loginAs(QStringLiteral("holds-31"), {SvcRight::DEVICE_MANAGEMENT});
    CDeviceBean manager;
    QCOMPARE(svc()->DevGetElement(g_device, manager), 0);
    QCOMPARE(manager.password, d.password);
}

void RightsTest::mailPasswordOnlyToSystemConfiguration()
{
    loginAs(QStringLiteral("admin"), {});
    CEmailParam mail;
    mail.smtpServer = "mail.example.org";
    mail.user = "alarms";
    mail.password = "Smtp-Secret-9";
    QCOMPARE(svc()->SetSysConfig(SysConfigId::EMAIL, &mail), 0);

    loginAs(QStringLiteral("holds-0"), {SvcRight::LIVE_VIEW});
    CEmailParam seen;
    QCOMPARE(svc()->GetSysConfig(SysConfigId::EMAIL, &seen), 0);
    QCOMPARE(seen.smtpServer, std::string("mail.example.org"));
    QVERIFY(seen.password.empty());
    loginAs(QString(), {});
    QCOMPARE(svc()->GetSysConfig(SysConfigId::EMAIL, &seen), 0);
    QVERIFY(seen.password.empty());

    loginAs(QStringLiteral("holds-35"), {SvcRight::SYSTEM_CONFIG});
    QCOMPARE(svc()->GetSysConfig(SysConfigId::EMAIL, &seen), 0);
    QCOMPARE(seen.password, std::string("Smtp-Secret-9"));
}

// The login dialog fills in the saved password before anybody logs in; a
// session, the administrator's included, never reads it, and nobody keeps
// another account's saved password under new choices such as "Auto Login".
void RightsTest::savedLoginPasswordOnlyBeforeLogin()
{
    loginAs(QStringLiteral("admin"), {});
    CStartupParam saved;
    saved.savePassword = 1;
    saved.user = "admin";
    saved.password = HalvernTest::adminPassword();
    QCOMPARE(svc()->SetSysConfig(SysConfigId::STARTUP, &saved), 0);
    CStartupParam seen;
    QCOMPARE(svc()->GetSysConfig(SysConfigId::STARTUP, &seen), 0);
    QCOMPARE(seen.user, std::string("admin"));
    QVERIFY(seen.password.empty());
    // Written back as read (the start-up settings page does so): kept.
    seen.restoreWindows = 0;
    QCOMPARE(svc()->SetSysConfig(SysConfigId::STARTUP, &seen), 0);

    loginAs(QString(), {});
    QCOMPARE(svc()->GetSysConfig(SysConfigId::STARTUP, &seen), 0);
    QCOMPARE(seen.password, std::string(HalvernTest::adminPassword()));
    QCOMPARE(seen.restoreWindows, 0);

    loginAs(QStringLiteral("holds-35"), {SvcRight::SYSTEM_CONFIG});
    QCOMPARE(svc()->GetSysConfig(SysConfigId::STARTUP, &seen), 0);
    QVERIFY(seen.password.empty());
    seen.autoLogin = 1; // the administrator's saved login, turned into an automatic one
    QCOMPARE(svc()->SetSysConfig(SysConfigId::STARTUP, &seen), 0);

    loginAs(QString(), {});
    QCOMPARE(svc()->GetSysConfig(SysConfigId::STARTUP, &seen), 0);
    QCOMPARE(seen.user, std::string("admin"));
    QVERIFY(seen.password.empty());
}

void RightsTest::accountsListedOnlyToUserManagement()
{
    loginAs(QStringLiteral("holds-0"), {SvcRight::LIVE_VIEW});
    std::list<CUserBean> users;
    QCOMPARE(svc()->UserQueryElement(users), 0);
    QCOMPARE(int(users.size()), 1);
    QCOMPARE(users.front().name, std::string("holds-0"));
    CUserBean one;
    QCOMPARE(svc()->UserGetElement(users.front().id, one), 0);
    QCOMPARE(svc()->UserGetElement(1, one), int(SvcErr::NO_PERMISSION));

    loginAs(QStringLiteral("holds-32"), {SvcRight::USER_MANAGEMENT});
    QCOMPARE(svc()->UserQueryElement(users), 0);
    QVERIFY(users.size() > 2);
    QCOMPARE(svc()->UserGetElement(1, one), 0);
}

void RightsTest::cleanupTestCase()
{
    svc()->CleanupService();
    CServiceManager::DelInstance();
}

HALVERN_TEST_MAIN(RightsTest)
#include "tst_rights.moc"
