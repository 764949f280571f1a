// The face records' cap under a stream of captures: each type keeps its
// newest records, every capture reported stored can be read back until the
// cap takes it, and a subscribed pane's live record carries the very
// snapshot the store gives back for it. The same cap keeps each access
// terminal's newest passes.

#include "../../svc/src/face_capture.h"
#include "service_manager.h"
#include "sim_site.h"
#include "svc_face_records.h"
#include "test_env.h"

#include <QImage>
#include <QtTest>

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

namespace {

CServiceManager* capMgr()
{
    return CServiceManager::GetInstance();
}

constexpr int kCap = 100;
constexpr qint64 kCapDay = 1620000000;

// The records of event 97, which the receiver owns.
class CapLiveRecords : public IObserver<CEventBean>
{
public:
    CapLiveRecords() { capMgr()->AttachServiceEvent(this, EVENT_GROUP_FACE_LIVE); }
    ~CapLiveRecords() override { capMgr()->DetachServiceEvent(this, EVENT_GROUP_FACE_LIVE); }
    void Update(CEventBean* event) override
    {
        if (event->code != SvcEvent::FACE_RECORD)
            return;
        std::unique_ptr<CFaceRecordLogInfo> record(
            reinterpret_cast<CFaceRecordLogInfo*>(static_cast<quintptr>(event->p2)));
        std::lock_guard<std::mutex> lock(m_mutex);
        if (record)
            m_records.push_back(*record);
    }
    std::vector<CFaceRecordLogInfo> records() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_records;
    }

private:
    mutable std::mutex m_mutex;
    std::vector<CFaceRecordLogInfo> m_records;
};

// A search for every record: no condition but the closing item.
CAlarmQueryCond everyRecord()
{
    CAlarmQueryCond all;
    CAlarmQueryCondItem end;
    end.condCode = SvcFaceRecords::kCondTime;
    end.opCode = SvcFaceRecords::kOpEnd;
    all.items.push_back(end);
    return all;
}

template<class List> std::vector<long long> idsOf(const List& list)
{
    std::vector<long long> ids;
    for (const CFaceRecordLogInfo& r : list)
        ids.push_back(r.id);
    return ids;
}

// Every stored record of a type, newest first.
std::vector<long long> storedIds(tagFaceRecordType type)
{
    unsigned int total = 0;
    std::list<CFaceRecordLogInfo> list;
    SvcFaceRecords records;
    if (records.FaceAlarmGetElement(everyRecord(), type, total, list) != 0)
        return {-1};
    return idsOf(list);
}

// Every stored pass of a terminal, newest first.
std::vector<long long> storedPasses(long long terminal)
{
    QList<CFaceRecordLogInfo> list;
    SvcFaceRecords records;
    if (records.GetAccessRcdInfoList(terminal, everyRecord(), list) != 0)
        return {-1};
    return idsOf(list);
}

} // namespace

class FaceRecordCapTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        HalvernTest::writeSite({{"Recorders", 0},
                                {"Cameras", 1},
                                {"FaceCaptureMs", 0},
                                {"AccessPassMs", 0},
                                {"FaceRecordCap", kCap}});
        QCOMPARE(capMgr()->StartupService(), 0);
        QCOMPARE(HalvernTest::loginAdmin(), 0);
        std::list<long long> devices;
        capMgr()->DevGetDeviceList(DEVICE_TYPE_ENCODER, devices);
        QCOMPARE(int(devices.size()), 1);
        std::list<CChannelBean> chans;
        capMgr()->DevGetChannelList(devices.front(), CHANNEL_TYPE_VIDEO, 0, chans);
        QVERIFY(!chans.empty());
        m_chn = chans.front().chnId;
    }

    // Past the cap the oldest records go, one for each new one: the newest
    // kCap stay, readable with their pictures, and a pruned one is gone.
    void capKeepsTheNewestOfEachCapture()
    {
        std::vector<long long> made;
        for (int i = 0; i < kCap + 30; ++i) {
            svc::FaceCaptureSpec spec;
            spec.seed = 100u + unsigned(i);
            spec.stranger = i % svc::kFaceStrangerPool;
            spec.when = kCapDay + i;
            long long id = 0;
            QCOMPARE(svc::captureFace(m_chn, spec, &id), 0);
            QVERIFY(id > 0);
            made.push_back(id);
            // Whatever the count, a capture reported stored reads back.
            QByteArray snap;
            QCOMPARE(svc::pictureOfId("face-snap-" + std::to_string(id), snap), 0);
            QVERIFY(snap.startsWith("\xFF\xD8"));
        }
        const std::vector<long long> newestFirst(made.rbegin(), made.rbegin() + kCap);
        QCOMPARE(storedIds(FACE_RECORD_PASS), newestFirst);
        QByteArray gone;
        QCOMPARE(svc::pictureOfId("face-snap-" + std::to_string(made[29]), gone),
                 int(SvcErr::NOT_FOUND));
        QCOMPARE(svc::pictureOfId("face-snap-" + std::to_string(made[30]), gone), 0);
    }

    // The live record is the stored one, with the snapshot the store draws
    // for it again.
    void liveRecordCarriesTheStoredSnapshot()
    {
        CapLiveRecords live;
        int pane = 0;
        QVERIFY(capMgr()->SmartSubscribe(SMART_SUBSCRIBE_FACE, m_chn, &pane));
        svc::FaceCaptureSpec spec;
        spec.seed = 777;
        spec.stranger = 5;
        long long id = 0;
        QCOMPARE(svc::captureFace(m_chn, spec, &id), 0);
        QTRY_COMPARE(int(live.records().size()), 1);
        QVERIFY(capMgr()->SmartUnsubscribe(SMART_SUBSCRIBE_FACE, &pane));
        const CFaceRecordLogInfo record = live.records().front();
        QCOMPARE(record.id, id);
        QCOMPARE(record.chnId, m_chn);
        QByteArray stored;
        QCOMPARE(svc::pictureOfId(record.snapshot.id, stored), 0);
        QCOMPARE(record.snapshot.bytes, stored);
        QImage face;
        QVERIFY(face.loadFromData(record.snapshot.bytes, "JPG"));
        QCOMPARE(storedIds(FACE_RECORD_PASS).front(), id);
        QCOMPARE(int(storedIds(FACE_RECORD_PASS).size()), kCap);
    }

    // Each terminal keeps its own newest passes: one past the cap loses its
    // oldest, one under it none, though the other's lie among its own.
    void passesKeepTheNewestOfEachTerminal()
    {
        std::list<long long> doors;
        capMgr()->DevGetDeviceList(DEVICE_TYPE_ACCESS, doors);
        QVERIFY(!doors.empty());
        const long long door = doors.front();
        const long long gate = HalvernTest::addTerminal("Gate Terminal", "127.0.0.71");
        QVERIFY(gate > 0);
        std::map<long long, std::vector<long long>> made;
        const auto pass = [&made](long long terminal, int i) {
            svc::FaceCaptureSpec spec;
            spec.seed = 500u + unsigned(i);
            spec.stranger = i % svc::kFaceStrangerPool;
            spec.when = kCapDay + 1000 + i;
            long long id = 0;
            if (svc::captureAccessPass(terminal, spec, &id) != 0 || id <= 0)
                return false;
            made[terminal].push_back(id);
            return true;
        };
        const auto newest = [&made](long long terminal, size_t n) {
            const std::vector<long long>& ids = made[terminal];
            return std::vector<long long>(ids.rbegin(), ids.rbegin() + std::min(n, ids.size()));
        };
        int i = 0;
        for (; i < 2 * kCap + 20; ++i)
            QVERIFY(pass(i % 4 == 3 ? gate : door, i));
        QCOMPARE(storedPasses(door), newest(door, kCap));
        QCOMPARE(storedPasses(gate), newest(gate, kCap));
        QCOMPARE(int(storedPasses(gate).size()), (2 * kCap + 20) / 4);
        for (const int end = i + kCap; i < end; ++i)
            QVERIFY(pass(gate, i));
        QCOMPARE(storedPasses(gate), newest(gate, kCap));
        QCOMPARE(storedPasses(door), newest(door, kCap));
        // A terminal deleted takes its passes; the door's go on as before.
        QCOMPARE(capMgr()->DevDelElement(gate), 0);
        for (const int end = i + 5; i < end; ++i)
            QVERIFY(pass(door, i));
        QCOMPARE(storedPasses(door), newest(door, kCap));
    }

    void cleanupTestCase() { capMgr()->CleanupService(); }

private:
    long long m_chn = -1;
};

HALVERN_TEST_MAIN(FaceRecordCapTest)
#include "tst_face_record_cap.moc"
