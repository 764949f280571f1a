// Vehicle libraries, vehicles, monitoring tasks and plate records: the
// library rules (names, photo size, full libraries, in-use refusals), the
// searches with their conditions, the runs that apply task changes, and the
// plate cameras' recognitions on the library's clock with their alarms and
// pictures.

#include "event_recorder.h"
#include "face_pictures.h"
#include "fake_clock.h"
#include "service_manager.h"
#include "sim_site.h"
#include "svc_vehicles.h"
#include "test_env.h"

#include <QImage>
#include <QtTest>

#include <memory>
#include <mutex>
#include <set>
#include <vector>

namespace {

SvcVehicles& veh()
{
    static SvcVehicles v;
    return v;
}

CVehicleInfo vehicle(const std::string& plate, int plateColor = 1, int vehicleColor = 2)
{
    CVehicleInfo v;
    v.strPlateNo = plate;
    v.nPlateColor = plateColor;
    v.nPlateType = 3;
    v.nVehicleType = 9;
    v.nVehicleColor = vehicleColor;
    return v;
}

// Adds the plates to the library; their ids in order (-1 for a failure).
QList<long long> addVehicles(COMMON_ID lib, const QStringList& plates)
{
    std::list<CVehicleInfo> list;
    int item = 0;
    for (const QString& p : plates) {
        CVehicleInfo v = vehicle(p.toStdString());
        v.nItemNo = ++item;
        list.push_back(v);
    }
    std::list<CBatchTaskResult> results;
    veh().BatchAddVehicle(lib, list, results);
    QList<long long> ids;
    for (const CBatchTaskResult& r : results)
        ids << (r.nResult == 0 ? r.lId : -1);
    return ids;
}

COMMON_ID addLib(const std::string& name)
{
    CVehicleLibInfo info;
    info.strLibName = name;
    return veh().VehicleAddLib(info) == 0 ? info.lLibId : -1;
}

CAlarmQueryCond cond(int pageSize, int start, std::list<CAlarmQueryCondItem> items = {})
{
    CAlarmQueryCond c;
    c.pageSize = pageSize;
    c.startIndex = start;
    c.items = std::move(items);
    return c;
}

CAlarmQueryCondItem item(int key, int op, const std::string& value)
{
    CAlarmQueryCondItem i;
    i.condCode = key;
    i.opCode = op;
    i.value = value;
    return i;
}

QStringList platesOf(const std::list<CVehicleInfo>& list)
{
    QStringList out;
    for (const CVehicleInfo& v : list)
        out << QString::fromStdString(v.strPlateNo);
    return out;
}

CVehicleTaskInfo libraryTask(const std::string& name, COMMON_ID lib, int alarmType = 0)
{
    CVehicleTaskInfo t;
    t.strTaskName = name;
    t.nStatus = 1;
    t.nStartTime = 0;
    t.nEndTime = 2145916799;
    t.nAlarmType = alarmType;
    t.nReason = 2;
    t.lLibId = lib;
    return t;
}

int progress()
{
    int percent = -1;
    return CServiceManager::GetInstance()->FaceGetTaskProgress(percent) == 0 ? percent : -1;
}

} // namespace

// The channels of the live plates (event 99) as they arrive; the record is
// the library's and lives only during the call.
class LivePlates : public IObserver<CEventBean>
{
public:
    LivePlates()
    {
        CServiceManager::GetInstance()->AttachServiceEvent(this, EVENT_GROUP_VEHICLE_LIVE);
    }
    ~LivePlates() override
    {
        CServiceManager::GetInstance()->DetachServiceEvent(this, EVENT_GROUP_VEHICLE_LIVE);
    }
    void Update(CEventBean* event) override
    {
        const auto* r = reinterpret_cast<const CVehicleRecordLogInfo*>(
            static_cast<quintptr>(event->p2));
        if (event->code != SvcEvent::VEHICLE_RECORD || !r)
            return;
        std::lock_guard<std::mutex> lock(m_mutex);
        m_channels.push_back(r->lChnId);
        m_withPicture = m_withPicture && r->picPlate.bytes.startsWith("\xFF\xD8");
    }
    std::vector<long long> channels() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_channels;
    }
    bool withPicture() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_withPicture;
    }

private:
    mutable std::mutex m_mutex;
    std::vector<long long> m_channels;
    bool m_withPicture = true;
};

class VehiclesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void librariesAndNames_data();
    void librariesAndNames();
    void photoSizeAndFullLibrary();
    void queryPagingAndConditions_data();
    void queryPagingAndConditions();
    void assignRemoveDelete();
    void tasksRulesAndRuns_data();
    void tasksRulesAndRuns();
    void inUseRefusals();
    void recognitionsAlarmsAndPictures();
    void recordSearchConditions_data();
    void recordSearchConditions();
    void livePlatesOnlyForSubscribedChannels();
    void provincesAndMakes(); // last: it ends the fake clock

private:
    bool finishRun();
    std::unique_ptr<HalvernTest::FakeClock> m_clock;
    COMMON_ID m_fleet = -1; // 33 vehicles
};

void VehiclesTest::initTestCase()
{
    HalvernTest::writeSite({{"Recorders", 0},
                            {"Cameras", 3},
                            {"OfflineCameras", QString()},
                            {"PlateCameras", "1,2"},
                            {"PlatesPerMinute", 600},
                            {"VehicleLibrarySize", 40},
                            {"VehicleTaskMs", 100},
                            {"PlateProvinces", "Q,R"},
                            {"VehicleMakes", "Orrin,Pellam"}});
    m_clock = std::make_unique<HalvernTest::FakeClock>();
    QCOMPARE(CServiceManager::GetInstance()->StartupService(), 0);
    QCOMPARE(HalvernTest::loginAdmin(), 0);

    m_fleet = addLib("Fleet");
    QVERIFY(m_fleet > 1);
    QStringList plates;
    for (int i = 1; i <= 33; ++i)
        plates << QStringLiteral("QA%1").arg(i, 5, 10, QLatin1Char('0'));
    const QList<long long> ids = addVehicles(m_fleet, plates);
    QCOMPARE(ids.size(), 33);
    QVERIFY(!ids.contains(-1));
}

bool VehiclesTest::finishRun()
{
    // A step at a time: the plate cameras run on the same clock.
    QElapsedTimer t;
    t.start();
    while (progress() != 100 && t.elapsed() < 10000) {
        m_clock->allowThreads(250);
        if (!m_clock->settle())
            break;
    }
    m_clock->holdThreads();
    return progress() == 100;
}

void VehiclesTest::librariesAndNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("code");
    QTest::newRow("plain") << "Visitors" << 0;
    QTest::newRow("blank") << "   " << int(SvcErr::NAME_EMPTY);
    QTest::newRow("taken") << "Fleet" << int(SvcErr::NAME_EXISTS);
    QTest::newRow("65 characters") << QString(65, QLatin1Char('x')) << int(SvcErr::NAME_TOO_LONG);
    QTest::newRow("64 characters") << QString(64, QLatin1Char('y')) << 0;
    QTest::newRow("quote kept") << "O'Brien's \"cars\"" << 0;
}

void VehiclesTest::librariesAndNames()
{
    QFETCH(QString, name);
    QFETCH(int, code);
    EventRecorder events(EVENT_GROUP_VEHICLE_LIB);
    CVehicleLibInfo info;
    info.strLibName = name.toStdString();
    QCOMPARE(veh().VehicleAddLib(info), code);
    if (code != 0)
        return;
    QTRY_COMPARE(events.count(SvcEvent::VEHICLE_LIBS), 1);

    std::list<CVehicleLibInfo> libs;
    QCOMPARE(veh().VehicleGetAllLib(libs), 0);
    QCOMPARE(libs.front().lLibId, SvcVehicles::kRootLibraryId);
    QCOMPARE(libs.front().nVehicleNum, 33); // the root library holds every vehicle
    const auto it = std::find_if(libs.begin(), libs.end(),
                                 [&](const CVehicleLibInfo& l) { return l.lLibId == info.lLibId; });
    QVERIFY(it != libs.end());
    QCOMPARE(QString::fromStdString(it->strLibName), name.trimmed());

    // Renamed, then deleted: event 92 says it went.
    info.strLibName = "Renamed " + std::to_string(info.lLibId);
    QCOMPARE(veh().VehicleEditLib(info), 0);
    QCOMPARE(veh().VehicleDeleteLib(info.lLibId, 0), 0);
    QTRY_COMPARE(events.count(SvcEvent::VEHICLE_LIB_CHANGED), 1);
    const auto seen = events.seen();
    const auto gone = std::find_if(seen.begin(), seen.end(), [](const auto& s) {
        return s.event.code == SvcEvent::VEHICLE_LIB_CHANGED;
    });
    QCOMPARE(gone->event.p1, info.lLibId);
    QCOMPARE(gone->event.p2, 1LL);
    CVehicleLibInfo back;
    QCOMPARE(veh().VehicleGetLibInfo(info.lLibId, back), int(SvcErr::NOT_FOUND));
}

void VehiclesTest::photoSizeAndFullLibrary()
{
    const COMMON_ID lib = addLib("Photos");
    CVehicleInfo fits = vehicle("QB00001");
    fits.picVehicle.path = QStringLiteral("fits.jpg");
    fits.picVehicle.bytes = HalvernTest::pictureOfSize(SvcVehicles::kMaxPhotoBytes);
    CVehicleInfo over = vehicle("QB00002");
    over.picVehicle.bytes = HalvernTest::pictureOfSize(SvcVehicles::kMaxPhotoBytes + 1);
    CVehicleInfo empty = vehicle("  ");
    fits.nItemNo = 1;
    over.nItemNo = 2;
    empty.nItemNo = 3;
    std::list<CVehicleInfo> list = {fits, over, empty};
    std::list<CBatchTaskResult> results;
    QVERIFY(veh().BatchAddVehicle(lib, list, results) != 0);
    QCOMPARE(results.size(), size_t(3));
    auto r = results.begin();
    QCOMPARE(r->nItemNo, 1);
    QCOMPARE(r->nResult, 0);
    const long long fitsId = r->lId;
    QCOMPARE((++r)->nResult, int(SvcErr::IMAGE_TOO_LARGE));
    QCOMPARE((++r)->nResult, int(SvcErr::INVALID_PARAM));

    CVehicleInfo back;
    QCOMPARE(veh().VehicleGetMemberInfo(fitsId, back), 0);
    QCOMPARE(back.picVehicle.bytes.size(), SvcVehicles::kMaxPhotoBytes);
    QCOMPARE(back.picVehicle.path, QStringLiteral("fits.jpg"));
    QCOMPARE(back.libIds, std::list<COMMON_ID>{lib});

    // An edit without photo bytes keeps the photo.
    back.nVehicleColor = 7;
    back.picVehicle.bytes.clear();
    QCOMPARE(veh().VehicleEditMemberInfo(back), 0);
    CVehicleInfo again;
    QCOMPARE(veh().VehicleGetMemberInfo(fitsId, again), 0);
    QCOMPARE(again.nVehicleColor, 7);
    QCOMPARE(again.picVehicle.bytes.size(), SvcVehicles::kMaxPhotoBytes);

    // The site's libraries hold 40: the fleet library (33) takes 7 more, then
    // refuses with 2102 and stops the batch there.
    QStringList more;
    for (int i = 0; i < 9; ++i)
        more << QStringLiteral("QC%1").arg(i, 5, 10, QLatin1Char('0'));
    std::list<CVehicleInfo> batch;
    for (const QString& p : more)
        batch.push_back(vehicle(p.toStdString()));
    QCOMPARE(veh().BatchAddVehicle(m_fleet, batch, results), 2102);
    QCOMPARE(results.size(), size_t(7 + 1));
    QCOMPARE(results.back().nResult, 2102);
    std::list<long long> added;
    for (const CBatchTaskResult& res : results)
        if (res.nResult == 0)
            added.push_back(res.lId);
    QCOMPARE(veh().BatchVehicleDelete(added, results), 0);
    std::list<long long> ids = {fitsId};
    QCOMPARE(veh().BatchVehicleDelete(ids, results), 0);
    QCOMPARE(veh().VehicleDeleteLib(lib, 1), 0);
}

void VehiclesTest::queryPagingAndConditions_data()
{
    QTest::addColumn<int>("perPage");
    QTest::addColumn<int>("start");
    QTest::addColumn<QList<int>>("keys"); // key, op pairs with the values below
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<int>("total");
    QTest::addColumn<QStringList>("plates");
    QTest::newRow("first of 16") << 16 << 0 << QList<int>() << QStringList() << 33
                                 << QStringList{"QA00001", "QA00002", "QA00003", "QA00004",
                                                "QA00005", "QA00006", "QA00007", "QA00008",
                                                "QA00009", "QA00010", "QA00011", "QA00012",
                                                "QA00013", "QA00014", "QA00015", "QA00016"};
    QTest::newRow("third of 16") << 16 << 32 << QList<int>() << QStringList() << 33
                                 << QStringList{"QA00033"};
    QTest::newRow("plate part, any case")
        << 16 << 0 << QList<int>{20, 5} << QStringList{"a0002"} << 10
        << QStringList{"QA00020", "QA00021", "QA00022", "QA00023", "QA00024",
                       "QA00025", "QA00026", "QA00027", "QA00028", "QA00029"};
    QTest::newRow("wildcards are text")
        << 16 << 0 << QList<int>{20, 5} << QStringList{"%"} << 0 << QStringList();
    QTest::newRow("quote is text")
        << 16 << 0 << QList<int>{20, 5} << QStringList{"' OR '1'='1"} << 0 << QStringList();
    QTest::newRow("colours match")
        << 16 << 0 << QList<int>{22, 0, 24, 0} << QStringList{"1", "2"} << 33 << QStringList();
    QTest::newRow("colour differs")
        << 16 << 0 << QList<int>{22, 0} << QStringList{"5"} << 0 << QStringList();
}

void VehiclesTest::queryPagingAndConditions()
{
    QFETCH(int, perPage);
    QFETCH(int, start);
    QFETCH(QList<int>, keys);
    QFETCH(QStringList, values);
    QFETCH(int, total);
    QFETCH(QStringList, plates);
    std::list<CAlarmQueryCondItem> items;
    for (int i = 0; i < values.size(); ++i)
        items.push_back(item(keys[2 * i], keys[2 * i + 1], values[i].toStdString()));
    for (COMMON_ID lib : {m_fleet, SvcVehicles::kRootLibraryId}) {
        int n = -1;
        std::list<CVehicleInfo> page;
        QCOMPARE(veh().VehicleQueryLib(cond(perPage, start, items), lib, n, page), 0);
        QCOMPARE(n, total);
        if (!plates.isEmpty() || total == 0)
            QCOMPARE(platesOf(page), plates);
        int count = -1;
        QCOMPARE(veh().VehicleQueryElement(cond(perPage, start, items), lib, count), 0);
        QCOMPARE(count, total);
    }
}

void VehiclesTest::assignRemoveDelete()
{
    EventRecorder events(EVENT_GROUP_VEHICLE_LIB);
    const COMMON_ID vip = addLib("VIP");
    std::list<CVehicleInfo> firstTwo;
    QCOMPARE(veh().VehicleGetElement(0, 2, m_fleet, firstTwo), 0);
    std::list<long long> ids = {firstTwo.front().lVehicleId, firstTwo.back().lVehicleId, 999999};
    std::list<CBatchTaskResult> results;
    QVERIFY(veh().VehicleWipeVehicleInfo(ids, vip, results) != 0);
    QCOMPARE(results.back().nResult, int(SvcErr::NOT_FOUND));
    CVehicleLibInfo info;
    QCOMPARE(veh().VehicleGetLibInfo(vip, info), 0);
    QCOMPARE(info.nVehicleNum, 2);
    QTRY_VERIFY(events.count(SvcEvent::VEHICLE_LIB_MEMBERS) >= 1);

    // Taken out of VIP they stay in the fleet; the root library refuses.
    ids.pop_back();
    QCOMPARE(veh().VehicleWipeInfoCancel(ids, vip, results), 0);
    QCOMPARE(veh().VehicleGetLibInfo(vip, info), 0);
    QCOMPARE(info.nVehicleNum, 0);
    QCOMPARE(veh().VehicleWipeInfoCancel(ids, SvcVehicles::kRootLibraryId, results),
             int(SvcErr::NOT_SUPPORTED));
    QCOMPARE(veh().VehicleGetLibInfo(m_fleet, info), 0);
    QCOMPARE(info.nVehicleNum, 33);

    // Deleting a library with its members deletes the vehicles everywhere.
    const QList<long long> temp = addVehicles(vip, {"QD00001", "QD00002"});
    QCOMPARE(veh().VehicleDeleteLib(vip, 1), 0);
    CVehicleInfo v;
    QCOMPARE(veh().VehicleGetMemberInfo(temp.front(), v), int(SvcErr::NOT_FOUND));
    QCOMPARE(veh().VehicleGetLibInfo(SvcVehicles::kRootLibraryId, info), 0);
    QCOMPARE(info.nVehicleNum, 33);
}

void VehiclesTest::tasksRulesAndRuns_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("onLibrary");
    QTest::addColumn<int>("vehicles");
    QTest::addColumn<int>("alarmType");
    QTest::addColumn<int>("code");
    QTest::newRow("library") << "Gate" << true << 0 << 0 << 0;
    QTest::newRow("32 vehicles") << "Watch" << false << 32 << 1 << 0;
    QTest::newRow("33 vehicles") << "Too many" << false << 33 << 0 << int(SvcErr::INVALID_PARAM);
    QTest::newRow("nothing watched") << "Empty" << false << 0 << 0 << int(SvcErr::INVALID_PARAM);
    QTest::newRow("no name") << " " << true << 0 << 0 << int(SvcErr::NAME_EMPTY);
    QTest::newRow("long name") << QString(65, QLatin1Char('n')) << true << 0 << 0
                               << int(SvcErr::NAME_TOO_LONG);
    QTest::newRow("alarm type") << "Odd" << true << 0 << 2 << int(SvcErr::INVALID_PARAM);
}

void VehiclesTest::tasksRulesAndRuns()
{
    QFETCH(QString, name);
    QFETCH(bool, onLibrary);
    QFETCH(int, vehicles);
    QFETCH(int, alarmType);
    QFETCH(int, code);
    EventRecorder events(EVENT_GROUP_VEHICLE_TASK);
    CVehicleTaskInfo t = libraryTask(name.toStdString(), onLibrary ? m_fleet : 0, alarmType);
    std::list<CVehicleInfo> fleet;
    QCOMPARE(veh().VehicleGetElement(0, vehicles > 0 ? vehicles : 1, m_fleet, fleet), 0);
    if (vehicles > 0)
        for (const CVehicleInfo& v : fleet)
            t.mapVehicle[v.lVehicleId] = std::string();
    QCOMPARE(veh().VehicleAddTaskInfo(t), code);
    if (code != 0) {
        QCOMPARE(t.lTaskId, -1LL);
        return;
    }
    QVERIFY(t.lTaskId > 0);
    QTRY_COMPARE(events.count(SvcEvent::VEHICLE_TASKS), 1);
    // The run applies the task to the two plate cameras on the clock.
    QVERIFY(progress() < 100);
    QVERIFY(finishRun());

    CVehicleTaskInfo back;
    QCOMPARE(veh().VehicleGetTaskInfo(t.lTaskId, back), 0);
    QCOMPARE(back.strTaskName, t.strTaskName);
    QCOMPARE(back.nVehicleNum, vehicles);
    if (vehicles > 0)
        QCOMPARE(QString::fromStdString(back.mapVehicle.begin()->second),
                 QStringLiteral("QA00001")); // the library names the plates
    QCOMPARE(back.nReason, 2);

    // Switched off, then deleted.
    back.nStatus = 0;
    QCOMPARE(veh().VehicleModifyTaskInfo(back), 0);
    QCOMPARE(veh().VehicleGetTaskInfo(t.lTaskId, back), 0);
    QCOMPARE(back.nStatus, 0);
    std::list<CBatchTaskResult> items(2);
    items.front().lId = t.lTaskId;
    items.back().lId = 987654;
    QCOMPARE(veh().VehicleDeleteTaskInfoList(items), int(SvcErr::FAILED));
    QCOMPARE(items.front().nResult, 0);
    QCOMPARE(items.back().nResult, int(SvcErr::NOT_FOUND));
    QVERIFY(finishRun());
}

void VehiclesTest::inUseRefusals()
{
    CVehicleTaskInfo t = libraryTask("Guard", m_fleet);
    QCOMPARE(veh().VehicleAddTaskInfo(t), 0);
    QVERIFY(veh().isVehicleLibMonitor(m_fleet));
    QVERIFY(!veh().isVehicleLibMonitor(SvcVehicles::kRootLibraryId));
    QCOMPARE(veh().VehicleDeleteLib(m_fleet, 0), 2128);
    std::list<CVehicleLibInfo> libs;
    QCOMPARE(veh().VehicleGetAllLib(libs), 0);
    for (const CVehicleLibInfo& l : libs)
        QCOMPARE(l.nMonitor, l.lLibId == m_fleet ? 1 : 0);
    int total = 0;
    std::list<CVehicleInfo> page;
    QCOMPARE(veh().VehicleQueryLib(cond(1, 0), m_fleet, total, page), 0);
    QCOMPARE(page.front().nMonitor, 1);

    // A vehicle a task names cannot be deleted, nor the root library emptied.
    CVehicleTaskInfo single = libraryTask("One car", 0);
    single.mapVehicle[page.front().lVehicleId] = std::string();
    QCOMPARE(veh().VehicleAddTaskInfo(single), 0);
    std::list<long long> ids = {page.front().lVehicleId};
    std::list<CBatchTaskResult> results;
    QVERIFY(veh().BatchVehicleDelete(ids, results) != 0);
    QCOMPARE(results.front().nResult, 2128);
    QCOMPARE(veh().VehicleDeleteLib(SvcVehicles::kRootLibraryId, 1), 2128);

    std::list<CBatchTaskResult> items(2);
    items.front().lId = t.lTaskId;
    items.back().lId = single.lTaskId;
    QCOMPARE(veh().VehicleDeleteTaskInfoList(items), 0);
    QVERIFY(!veh().isVehicleLibMonitor(m_fleet));
    QVERIFY(finishRun());
}

void VehiclesTest::recognitionsAlarmsAndPictures()
{
    // One vehicle of its own library under a match task and a not-match task
    // over the fleet: every recognition of that vehicle raises a match alarm
    // naming it.
    const COMMON_ID wanted = addLib("Wanted");
    const QList<long long> ids = addVehicles(wanted, {"QB77777"});
    QVERIFY(ids.front() > 0);
    CVehicleTaskInfo match = libraryTask("Wanted cars", wanted, 0);
    match.nReason = 3;
    QCOMPARE(veh().VehicleAddTaskInfo(match), 0);
    CVehicleTaskInfo notMatch = libraryTask("Strangers", m_fleet, 1);
    QCOMPARE(veh().VehicleAddTaskInfo(notMatch), 0);
    QVERIFY(finishRun());

    // Records of the tests before carry earlier seconds of the wall clock.
    const qint64 t0 = QDateTime::currentSecsSinceEpoch() + 2;
    QTRY_VERIFY_WITH_TIMEOUT(QDateTime::currentSecsSinceEpoch() >= t0, 5000);
    const CAlarmQueryCondItem since = item(5, 3, std::to_string(t0));

    // At 600 a minute per camera a library vehicle passes now and then.
    CAlarmQueryCond c = cond(500, 0, {item(6, 0, "918"), since});
    std::list<CVehicleRecordLogInfo> alarms;
    unsigned int total = 0;
    for (int i = 0; i < 400 && total == 0; ++i) {
        m_clock->allowThreads(2000);
        QVERIFY(m_clock->settle());
        QCOMPARE(veh().VehicleRecordGetElement(c, VEHICLE_RECORD_ALARM, total, alarms), 0);
    }
    m_clock->holdThreads();
    // A recognition already under way still stores its records (all of a
    // round in one transaction): let the cameras and the tasks finish what
    // was due before counting alarms against the stored passing records.
    QVERIFY(m_clock->settle());
    const auto passingCount = [&] {
        unsigned int n = 0;
        std::list<CVehicleRecordLogInfo> rows;
        veh().VehicleRecordGetElement(cond(1, 0, {since}), VEHICLE_RECORD_PASSING, n, rows);
        return n;
    };
    QVERIFY(total > 0);
    QCOMPARE(veh().VehicleRecordGetElement(c, VEHICLE_RECORD_ALARM, total, alarms), 0);
    for (const CVehicleRecordLogInfo& a : alarms) {
        QCOMPARE(a.nAlarmType, 0);
        QVERIFY(!a.bPassing);
        QCOMPARE(a.lVehicleId, ids.front());
        QCOMPARE(a.strPlateNo, std::string("QB77777"));
        QCOMPARE(a.nReason, 3);
    }

    // Passing records of the fleet's vehicles raised no not-match alarm;
    // every other passing record raised one.
    // The two counts come from one state of the store: read again while a
    // round that was already under way was stored between them.
    unsigned int passing = 0, notMatched = 0;
    std::list<CVehicleRecordLogInfo> all, nm;
    for (int round = 0; round < 20; ++round) {
        QCOMPARE(veh().VehicleRecordGetElement(cond(0, 0, {since}), VEHICLE_RECORD_PASSING, passing,
                                               all),
                 0);
        QCOMPARE(veh().VehicleRecordGetElement(cond(0, 0, {item(6, 0, "923"), since}),
                                               VEHICLE_RECORD_ALARM, notMatched, nm),
                 0);
        if (passingCount() == passing)
            break;
    }
    QCOMPARE(unsigned(all.size()), passing);
    // A stranger is a plate outside the fleet: an invented plate may start
    // as the fleet's do.
    std::list<CVehicleInfo> fleet;
    QCOMPARE(veh().VehicleGetElement(0, 1000, m_fleet, fleet), 0);
    std::set<std::string> fleetPlates;
    for (const CVehicleInfo& v : fleet)
        fleetPlates.insert(v.strPlateNo);
    QCOMPARE(int(fleetPlates.size()), 33);
    int strangers = 0;
    for (const CVehicleRecordLogInfo& p : all) {
        QVERIFY(p.bPassing);
        if (!fleetPlates.count(p.strPlateNo))
            ++strangers;
    }
    QCOMPARE(int(notMatched), strangers);
    QVERIFY(strangers > 0);

    // Plate picture and scene snapshot are JPEG pictures of the record.
    CVehicleRecordLogInfo a = alarms.front();
    QVERIFY(a.picPlate.bytes.startsWith("\xFF\xD8"));
    QVERIFY(!QImage::fromData(a.picPlate.bytes, "JPG").isNull());
    QVERIFY(a.picBig.bytes.isEmpty());
    QCOMPARE(veh().VehicleGetRecordPicSingle(a), 0);
    const QImage scene = QImage::fromData(a.picBig.bytes, "JPG");
    QCOMPARE(scene.size(), QSize(640, 360));
    CVehicleRecordLogInfo missing;
    missing.lRecordId = 99999999;
    QCOMPARE(veh().VehicleGetRecordPicSingle(missing), int(SvcErr::NOT_FOUND));

    std::list<CBatchTaskResult> items(2);
    items.front().lId = match.lTaskId;
    items.back().lId = notMatch.lTaskId;
    QCOMPARE(veh().VehicleDeleteTaskInfoList(items), 0);
    QVERIFY(finishRun());
}

void VehiclesTest::recordSearchConditions_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<int>("code");
    QTest::newRow("page items") << 0 << QList<int>{54, 5, 5, 3, 5, 4, 5, 7}
                                << QStringList{"0", "0", "4102444800", ""} << 0;
    QTest::newRow("camera name") << 0 << QList<int>{4, 5} << QStringList{"Camera 02"} << 0;
    QTest::newRow("plate") << 1 << QList<int>{20, 5} << QStringList{"B777"} << 0;
    QTest::newRow("codes") << 0 << QList<int>{21, 0, 22, 0, 24, 0} << QStringList{"9", "1", "2"}
                           << 0;
    QTest::newRow("cause") << 1 << QList<int>{6, 0, 25, 0} << QStringList{"918", "3"} << 0;
    QTest::newRow("unknown key") << 0 << QList<int>{77, 0} << QStringList{"1"}
                                 << int(SvcErr::INVALID_PARAM);
    QTest::newRow("unknown alarm type")
        << 1 << QList<int>{6, 0} << QStringList{"5"} << int(SvcErr::INVALID_PARAM);
    QTest::newRow("time not a number")
        << 0 << QList<int>{5, 3} << QStringList{"1 OR 1"} << int(SvcErr::INVALID_PARAM);
}

void VehiclesTest::recordSearchConditions()
{
    QFETCH(int, kind);
    QFETCH(QList<int>, keys);
    QFETCH(QStringList, values);
    QFETCH(int, code);
    std::list<CAlarmQueryCondItem> items;
    for (int i = 0; i < values.size(); ++i)
        items.push_back(item(keys[2 * i], keys[2 * i + 1], values[i].toStdString()));
    const auto type = tagVehicleRecordType(kind);
    unsigned int total = 0, all = 0;
    std::list<CVehicleRecordLogInfo> page, every;
    QCOMPARE(veh().VehicleRecordGetElement(cond(20, 0, items), type, total, page), code);
    if (code != 0)
        return;
    // The filter is what the records say: count them over all records.
    QCOMPARE(veh().VehicleRecordGetElement(cond(0, 0), type, all, every), 0);
    unsigned int expected = 0;
    N_TIME_T last = std::numeric_limits<N_TIME_T>::max();
    for (const CVehicleRecordLogInfo& r : every) {
        QVERIFY(r.nSnapTime <= last); // newest first
        last = r.nSnapTime;
        bool ok = true;
        for (const CAlarmQueryCondItem& i : items) {
            const QString v = QString::fromStdString(i.value);
            switch (i.condCode) {
            case 4:
                ok &= QString::fromStdString(r.strChnName).contains(v, Qt::CaseInsensitive);
                break;
            case 20:
                ok &= QString::fromStdString(r.strPlateNo).contains(v, Qt::CaseInsensitive);
                break;
            case 21: ok &= r.nVehicleType == v.toInt(); break;
            case 22: ok &= r.nPlateColor == v.toInt(); break;
            case 24: ok &= r.nVehicleColor == v.toInt(); break;
            case 25: ok &= r.nReason == v.toInt(); break;
            case 6: ok &= r.nAlarmType == (v == QLatin1String("918") ? 0 : 1); break;
            default: break;
            }
        }
        expected += ok ? 1 : 0;
    }
    QCOMPARE(total, expected);
    QCOMPARE(int(page.size()), int(std::min(20u, expected)));
}

void VehiclesTest::provincesAndMakes()
{
    std::list<std::string> provinces;
    QCOMPARE(veh().VehicleGetPlateProvince(provinces), 0);
    QCOMPARE(provinces, (std::list<std::string>{"Q", "R"}));
    std::list<QString> makes;
    QCOMPARE(veh().VehicleGetCarLogoIdList(makes), 0);
    QCOMPARE(makes.size(), size_t(2));
    QString name;
    QCOMPARE(veh().VehicleGetCarLogoName(makes.back(), name), 0);
    QCOMPARE(name, QStringLiteral("Pellam"));
    QCOMPARE(veh().VehicleGetCarLogoName(QStringLiteral("9"), name), int(SvcErr::NOT_FOUND));
    CDeviceVerInfo ver;
    QCOMPARE(CServiceManager::GetInstance()->GetDevVersion(ver), 0);
    QCOMPARE(ver.noProvince, 0);
    m_clock.reset();
}

void VehiclesTest::livePlatesOnlyForSubscribedChannels()
{
    const long long watched = HalvernTest::firstChannelOf("Camera 01");
    QVERIFY(watched > 0);
    LivePlates live;
    int pane = 0;
    QVERIFY(
        CServiceManager::GetInstance()->SmartSubscribe(SMART_SUBSCRIBE_VEHICLE, watched, &pane));
    for (int i = 0; i < 400 && live.channels().empty(); ++i) {
        m_clock->allowThreads(2000);
        QVERIFY(m_clock->settle());
        CServiceManager::GetInstance()->WaitEventsDelivered();
    }
    m_clock->holdThreads();
    QVERIFY(m_clock->settle());
    CServiceManager::GetInstance()->WaitEventsDelivered();
    QVERIFY(!live.channels().empty());
    // Camera 02 recognises plates too, but no pane asked for it.
    for (long long chn : live.channels())
        QCOMPARE(chn, watched);
    QVERIFY(live.withPicture());

    QVERIFY(CServiceManager::GetInstance()->SmartUnsubscribe(SMART_SUBSCRIBE_VEHICLE, &pane));
    const size_t before = live.channels().size();
    for (int i = 0; i < 50; ++i) {
        m_clock->allowThreads(2000);
        QVERIFY(m_clock->settle());
    }
    m_clock->holdThreads();
    QVERIFY(m_clock->settle());
    CServiceManager::GetInstance()->WaitEventsDelivered();
    QCOMPARE(live.channels().size(), before);
}

HALVERN_TEST_MAIN(VehiclesTest)
#include "tst_vehicles.moc"
