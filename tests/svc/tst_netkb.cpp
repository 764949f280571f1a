// Network keyboard numbers: the lowest free numbers for new entries, refused
// renumbering, the range of each list, entries going with what they number,
// and the device-update channel that tells the tables to reload.

#include "library_under_test.h"
#include "service_manager.h"
#include "sim_site.h"
#include "store_sql.h"
#include "svc_netkb.h"
#include "test_env.h"

#include <QtTest>

#include <mutex>
#include <vector>

using HalvernTest::lib;

namespace {

// The manager is asked on each call and the pointer is not kept, because one test deletes the
// instance and starts the service again midway. A pointer taken before that would dangle.
SvcNetKB* kb()
{
    return CServiceManager::GetInstance();
}

std::list<CNetKBCameraInfo> cameras()
{
    std::list<CNetKBCameraInfo> out;
    kb()->NetKBGetCamera(out);
    return out;
}

// A sequence resource of one camera.
CPatrolBean addPatrol(const std::string& name, long long camera)
{
    CPatrolBean patrol;
    patrol.name = name;
    CPatrolRes item;
    item.chnId = camera;
    patrol.resList.push_back(item);
    // QCOMPARE cannot be used here, as it returns without a value on failure, so a failed add ends
    // the program. Callers number patrol.id, so they need the bean that went through the add.
    if (lib()->PatrolAddElement(patrol) != 0)
        qFatal("cannot add the sequence %s", name.c_str());
    return patrol;
}

// Keyed by camera id, so that two readings compare equal whatever the order of the list. A camera
// without a number reads as 0 through value(), and 0 is refused as a keyboard number, so an absent
// entry cannot pass for a numbered one.
QMap<long long, int> numbersOf(const std::list<CNetKBCameraInfo>& list)
{
    QMap<long long, int> out;
    for (const CNetKBCameraInfo& c : list)
        out[c.cameraId] = c.keyboardNo;
    return out;
}

// Attached for its own lifetime, so it counts the updates sent while it is in scope. Create it
// before the change under test.
class UpdateRecorder : public IObserver<CEventBean>
{
public:
    UpdateRecorder() { kb()->NetKBAttachDeviceUpdateEvent(this); }
    ~UpdateRecorder() override { kb()->NetKBDetachDeviceUpdateEvent(this); }
    void Update(CEventBean* e) override
    {
        // Updates come in on a library thread while the test thread polls count(), so both sides
        // take the lock.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_p3.push_back(e->p3);
        // Latched: a single update delivered on the application's thread makes it false for good.
        // It starts as true, so it proves something only after count() has shown that an update
        // arrived.
        m_onLibraryThread = m_onLibraryThread && QThread::currentThread() != qApp->thread();
    }
    int count(long long p3) const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return int(std::count(m_p3.begin(), m_p3.end(), p3));
    }
    bool onLibraryThread() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_onLibraryThread;
    }

private:
    mutable std::mutex m_mutex;
    std::vector<long long> m_p3;
    bool m_onLibraryThread = true;
};

} // namespace

// Qt runs the slots in the order declared, and they build on each other. The first leaves cameras
// 0, 1, 2 and 3 with the numbers 1, 4, 3 and 2, which the renumbering rows count on. The last one
// deletes a device, so a test that needs camera 2 must stand before it.
class NetKBTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void camerasGetTheLowestFreeNumbers();
    void renumberingIsChecked_data();
    void renumberingIsChecked();
    void groupCamerasAreNumbered();
    void wallsAndSequencesStopAt254();
    void entriesGoWithWhatTheyNumber();
    void cleanupTestCase();

private:
    QList<long long> m_cameras;
};

void NetKBTest::initTestCase()
{
    QCOMPARE(lib()->StartupService(), 0);
    QCOMPARE(HalvernTest::loginAdmin(), 0);
    m_cameras = HalvernTest::onlineCameras(4);
    QCOMPARE(m_cameras.size(), 4);
}

void NetKBTest::cleanupTestCase()
{
    CServiceManager::DelInstance();
}

void NetKBTest::camerasGetTheLowestFreeNumbers()
{
    UpdateRecorder updates;
    // The fourth camera is held back, to show later which number a newcomer gets.
    std::list<long long> first{m_cameras[0], m_cameras[1], m_cameras[2]};
    QCOMPARE(kb()->NetKBSetCamera(first), 0);
    // The update comes from another thread and may arrive after the call has returned, so it is
    // waited for.
    QTRY_VERIFY(updates.count(SvcNetKB::kCameraUpdate) >= 1);
    QVERIFY(updates.onLibraryThread());
    QMap<long long, int> numbers = numbersOf(cameras());
    QCOMPARE(numbers.value(m_cameras[0]), 1);
    QCOMPARE(numbers.value(m_cameras[2]), 3);
    QCOMPARE(cameras().front().streamType, 0);

    // A gap is filled first; an id numbered already keeps its number, and an
    // unknown id refuses the whole call.
    QCOMPARE(kb()->NetKBRemoveCamera(2), 0);
    // Removal goes by keyboard number and not by camera id. Number 2 was camera 1's, and nothing
    // holds it now.
    QCOMPARE(kb()->NetKBRemoveCamera(2), int(SvcErr::NOT_FOUND));
    // The good id stands first: were entries stored one by one, camera 3 would be in the list when
    // the unknown id is met, and the size would be 3.
    std::list<long long> bad{m_cameras[3], 987654321};
    QCOMPARE(kb()->NetKBSetCamera(bad), int(SvcErr::NOT_FOUND));
    QCOMPARE(int(cameras().size()), 2);
    // Camera 0 keeps 1, camera 3 takes the gap at 2, and camera 1 gets 4 because camera 2 still
    // holds 3. Numbers are given in the order of the ids passed.
    std::list<long long> again{m_cameras[0], m_cameras[3], m_cameras[1]};
    QCOMPARE(kb()->NetKBSetCamera(again), 0);
    numbers = numbersOf(cameras());
    QCOMPARE(numbers.value(m_cameras[0]), 1);
    QCOMPARE(numbers.value(m_cameras[3]), 2);
    QCOMPARE(numbers.value(m_cameras[1]), 4);

    // Numbers survive a restart.
    CServiceManager::DelInstance();
    QCOMPARE(lib()->StartupService(), 0);
    QCOMPARE(HalvernTest::loginAdmin(), 0);
    QCOMPARE(numbersOf(cameras()), numbers);
}

void NetKBTest::renumberingIsChecked_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("stream");
    QTest::addColumn<int>("expected");
    // An entry's own number does not count as taken, so the stream can be changed alone.
    QTest::newRow("own number, new stream") << 1 << 2 << 0;
    QTest::newRow("free number") << 77 << 1 << 0;
    QTest::newRow("highest") << 99999999 << 0 << 0;
    // Camera 3 holds 2 since it filled the gap in the test before.
    QTest::newRow("held by another") << 2 << 0 << int(SvcErr::NAME_EXISTS);
    QTest::newRow("zero") << 0 << 0 << int(SvcErr::INVALID_PARAM);
    QTest::newRow("over the range") << 100000000 << 0 << int(SvcErr::INVALID_PARAM);
    QTest::newRow("unknown stream") << 5 << 3 << int(SvcErr::INVALID_PARAM);
}

void NetKBTest::renumberingIsChecked()
{
    QFETCH(int, number);
    QFETCH(int, stream);
    QFETCH(int, expected);
    const QMap<long long, int> before = numbersOf(cameras());
    CNetKBCameraInfo c;
    c.cameraId = m_cameras[0];
    c.keyboardNo = number;
    c.streamType = stream;
    QCOMPARE(kb()->NetKBModifyCamera(c), expected);
    QMap<long long, int> after = numbersOf(cameras());
    // A refused change must leave every entry as it was, not just this one, so the whole maps are
    // compared.
    if (expected != 0) {
        QCOMPARE(after, before);
        return;
    }
    QCOMPARE(after.value(m_cameras[0]), number);
    for (const CNetKBCameraInfo& e : cameras())
        if (e.cameraId == m_cameras[0])
            QCOMPARE(e.streamType, stream);
    // Back to number 1 and stream 0, so that each row starts from the same state. Otherwise the
    // row after "free number" would find the camera at 77.
    c.keyboardNo = 1;
    c.streamType = 0;
    QCOMPARE(kb()->NetKBModifyCamera(c), 0);
    CNetKBCameraInfo ghost;
    ghost.cameraId = 5555;
    // 9 is in range and free, so the unknown camera id is the one reason left for the refusal.
    ghost.keyboardNo = 9;
    QCOMPARE(kb()->NetKBModifyCamera(ghost), int(SvcErr::NOT_FOUND));
}

void NetKBTest::groupCamerasAreNumbered()
{
    CGroupBean group;
    group.name = "Keyboard group";
    CGroupCamera member;
    member.key = m_cameras[2];
    member.name = "member";
    group.cameras.push_back(member);
    QCOMPARE(lib()->GroupAddElement(group), 0);
    // A camera within a group has an id of its own: the group id in the upper 32 bits, the
    // channel's low 32 bits below. Group 5 with channel 12 gives 5 * 4294967296 + 12 =
    // 21474836492.
    const long long groupCamera = (group.id << 32) | (m_cameras[2] & 0xffffffffLL);
    std::list<long long> ids{groupCamera};
    QCOMPARE(kb()->NetKBSetCamera(ids), 0);
    QVERIFY(numbersOf(cameras()).contains(groupCamera));
    // Not a member of that group: refused.
    std::list<long long> stranger{((group.id + 50) << 32) | (m_cameras[2] & 0xffffffffLL)};
    // The lower half is a real camera, so the refusal shows that the group half is checked too.
    QCOMPARE(kb()->NetKBSetCamera(stranger), int(SvcErr::NOT_FOUND));
}

void NetKBTest::wallsAndSequencesStopAt254()
{
    std::list<CVideoWallInfo> walls;
    lib()->VideoWallGetList(walls);
    QVERIFY(walls.size() >= 2);
    const long long wallA = walls.front().lWallId;
    const long long wallB = (++walls.begin())->lWallId;

    // Numbers 1 to 253 are taken by filler entries: the one left goes to the
    // first wall, and the second wall finds none; nothing is stored then.
    QVERIFY(HalvernTest::runOnStore(
        "WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < 253) "
        "INSERT INTO netkb_walls(keyboard_no, wall_id) SELECT x, -x FROM n"));
    QCOMPARE(HalvernTest::loginAdmin(), 0);
    std::list<long long> both{wallA, wallB};
    // One number is free for two walls. The count of 253 below shows that the first wall was not
    // stored either.
    QCOMPARE(kb()->NetKBSetWall(both), int(SvcErr::RANGE_EXCEEDED));
    std::list<CNetKBWallInfo> numbered;
    QCOMPARE(kb()->NetKBGetWall(numbered), 0);
    QCOMPARE(int(numbered.size()), 253);
    std::list<long long> one{wallA};
    QCOMPARE(kb()->NetKBSetWall(one), 0);
    numbered.clear();
    kb()->NetKBGetWall(numbered);
    // The list comes in the order of the numbers, so the entry just added is the last.
    QCOMPARE(numbered.back().keyboardNo, 254);
    QCOMPARE(numbered.back().wallId, wallA);
    CNetKBWallInfo w = numbered.back();
    w.keyboardNo = 255;
    QCOMPARE(kb()->NetKBModifyWall(w), int(SvcErr::INVALID_PARAM));
    // Filler 3 still holds this number. Once the fillers are deleted, the same change is accepted.
    w.keyboardNo = 3;
    QCOMPARE(kb()->NetKBModifyWall(w), int(SvcErr::NAME_EXISTS));
    // The fillers have negative wall ids, number 7 being wall -7, and are picked out by that.
    QVERIFY(HalvernTest::runOnStore("DELETE FROM netkb_walls WHERE wall_id < 0"));
    QCOMPARE(HalvernTest::loginAdmin(), 0);
    QCOMPARE(kb()->NetKBModifyWall(w), 0);

    const CPatrolBean patrol = addPatrol("Keyboard tour", m_cameras[0]);
    std::list<long long> seq{patrol.id};
    QCOMPARE(kb()->NetKBSetSeqRes(seq), 0);
    std::list<long long> noSeq{patrol.id + 1000};
    QCOMPARE(kb()->NetKBSetSeqRes(noSeq), int(SvcErr::NOT_FOUND));
    std::list<CNetKBSeqResInfo> seqs;
    QCOMPARE(kb()->NetKBGetSeqRes(seqs), 0);
    QCOMPARE(int(seqs.size()), 1);
    // Each list counts for itself: the sequence gets 1 although camera 0 has that number as well.
    QCOMPARE(seqs.front().keyboardNo, 1);
    CNetKBSeqResInfo s = seqs.front();
    s.keyboardNo = 254;
    QCOMPARE(kb()->NetKBModifySeqRes(s), 0);
    // Removing by the new number also proves that the renumbering was stored.
    QCOMPARE(kb()->NetKBRemoveSeqRes(254), 0);
    seqs.clear();
    kb()->NetKBGetSeqRes(seqs);
    QVERIFY(seqs.empty());
}

void NetKBTest::entriesGoWithWhatTheyNumber()
{
    UpdateRecorder updates;
    std::list<CVideoWallInfo> walls;
    lib()->VideoWallGetList(walls);
    // The wall numbered in the test before was the first of the list, so the last one is new to
    // the table.
    const long long wall = walls.back().lWallId;
    std::list<long long> w{wall};
    QCOMPARE(kb()->NetKBSetWall(w), 0);
    QTRY_VERIFY(updates.count(SvcNetKB::kWallUpdate) >= 1);
    // Setting the number has already sent an update, so the deletion has to raise the count above
    // this.
    const int wallUpdates = updates.count(SvcNetKB::kWallUpdate);

    std::list<CBatchTaskResult> gone(1);
    gone.front().lId = wall;
    QCOMPARE(lib()->VideoWallDelWall(gone), 0);
    std::list<CNetKBWallInfo> left;
    kb()->NetKBGetWall(left);
    for (const CNetKBWallInfo& e : left)
        QVERIFY(e.wallId != wall);
    QTRY_VERIFY(updates.count(SvcNetKB::kWallUpdate) > wallUpdates);

    const CPatrolBean patrol = addPatrol("Short tour", m_cameras[0]);
    std::list<long long> seq{patrol.id};
    QCOMPARE(kb()->NetKBSetSeqRes(seq), 0);
    std::list<CBatchTaskResult> seqGone(1);
    seqGone.front().lId = patrol.id;
    QCOMPARE(lib()->PatrolDelElements(seqGone), 0);
    std::list<CNetKBSeqResInfo> seqs;
    kb()->NetKBGetSeqRes(seqs);
    for (const CNetKBSeqResInfo& e : seqs)
        QVERIFY(e.seqResId != patrol.id);

    // Deleting a device takes its cameras' numbers, group cameras included.
    const long long device = SvcDeviceOfChannel(m_cameras[2]);
    const int before = updates.count(SvcNetKB::kCameraUpdate);
    // Without a number beforehand, finding none after the deletion would prove nothing.
    QVERIFY(numbersOf(cameras()).contains(m_cameras[2]));
    QCOMPARE(lib()->DevDelElement(device), 0);
    // Comparing the low halves catches entries made through a group as well, since their upper
    // half holds the group id.
    for (const CNetKBCameraInfo& c : cameras())
        QVERIFY((c.cameraId & 0xffffffffLL) != (device & 0xffffffffLL));
    QTRY_VERIFY(updates.count(SvcNetKB::kCameraUpdate) > before);
}

HALVERN_TEST_MAIN(NetKBTest)
#include "tst_netkb.moc"
