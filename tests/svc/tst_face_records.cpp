// Face records and terminal passes: captures stored as pass-through records
// with pictures that come back the same, the monitoring tasks' match and
// not-match alarms, the record queries with their conditions and pages, the
// terminal's camera, passes with their event and queries, and deleting
// terminal persons.

#include "../../svc/src/face_capture.h"
#include "../../svc/src/face_hooks.h"
#include "event_recorder.h"
#include "library_under_test.h"
#include "service_manager.h"
#include "sim_site.h"
#include "svc_face_records.h"
#include "test_env.h"

#include <QImage>
#include <QtTest>

#include <memory>
#include <mutex>
#include <vector>

using HalvernTest::lib;

namespace {

// One SvcFaceRecords serves every test of this program. It is built on the first call, which comes
// from a test body and so after initTestCase has started the service.
SvcFaceRecords& records()
{
    static SvcFaceRecords r;
    return r;
}

// The start marker and a full decode are both required: the marker alone would pass a truncated
// picture, and the decode alone would rest on the reader's own format check. Empty bytes fail at
// the marker.
bool isJpeg(const QByteArray& bytes)
{
    QImage img;
    return bytes.startsWith("\xFF\xD8") && img.loadFromData(bytes, "JPG") && !img.isNull();
}

// Keeps the records of events 86 and 97, which the receiver owns.
class RecordEvents : public IObserver<CEventBean>
{
public:
    // Events count from construction on, so an instance has to be declared before the capture it
    // is to see.
    explicit RecordEvents(tagEventGroup group)
        : m_group(group)
    {
        // The members are built before this body runs, so an Update arriving at once already finds
        // the mutex and the vector in place.
        HalvernTest::lib()->AttachServiceEvent(this, m_group);
    }
    // Detaching happens in the body, while the mutex and the vector still exist; they are
    // destroyed after it.
    ~RecordEvents() override { HalvernTest::lib()->DetachServiceEvent(this, m_group); }
    void Update(CEventBean* e) override
    {
        // The event carries the record's address in p2 as a plain number. A zero p2 gives a null
        // pointer, which is not stored and which delete accepts.
        auto* r = reinterpret_cast<CFaceRecordLogInfo*>(e->p2);
        std::lock_guard<std::mutex> lock(m_mutex);
        if (r)
            m_seen.push_back({e->code, *r});
        // The vector took a copy above, so the heap record can go. It is deleted once here;
        // another observer of the same event that also deleted it would free it twice.
        delete r;
    }
    // Returns a copy made under the lock, so a test can read it while further events arrive. Tests
    // that keep a record copy it out of the result, because the returned vector dies at the end of
    // the statement.
    std::vector<std::pair<int, CFaceRecordLogInfo>> seen() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_seen;
    }

private:
    tagEventGroup m_group;
    mutable std::mutex m_mutex;
    std::vector<std::pair<int, CFaceRecordLogInfo>> m_seen;
};

// Values travel as text, numbers too: a temperature is sent as "36.5" and a time as its seconds in
// digits.
CAlarmQueryCondItem item(int key, int op, const std::string& value)
{
    CAlarmQueryCondItem i;
    i.condCode = key;
    i.opCode = op;
    i.value = value;
    return i;
}

// A condition as the record pages send it: the time range first, the
// closing item last.
CAlarmQueryCond timed(qint64 from, qint64 to, const std::list<CAlarmQueryCondItem>& more = {},
                      int pageSize = 0, int start = 0)
{
    // A pageSize of 0 asks for no paging: the tests read 17 and 25 records in one call that way.
    // The start index counts records, not pages.
    CAlarmQueryCond c;
    c.pageSize = pageSize;
    c.startIndex = start;
    // Both time bounds are inclusive. With from 100 and to 110, records at 100 and at 110 are both
    // found.
    c.items.push_back(
        item(SvcFaceRecords::kCondTime, SvcFaceRecords::kOpAtLeast, std::to_string(from)));
    c.items.push_back(
        item(SvcFaceRecords::kCondTime, SvcFaceRecords::kOpAtMost, std::to_string(to)));
    // Extra conditions go in after the time bounds and before the closing item, which keeps that
    // item last.
    for (const CAlarmQueryCondItem& i : more)
        c.items.push_back(i);
    c.items.push_back(item(SvcFaceRecords::kCondTime, SvcFaceRecords::kOpEnd, ""));
    return c;
}

// Runs one query and hands back the records; the total and the return code are optional. A caller
// that passes no rc sees a refused query as an empty list, so tests of the codes call
// FaceAlarmGetElement themselves.
std::list<CFaceRecordLogInfo> faceRecords(const CAlarmQueryCond& cond, tagFaceRecordType type,
                                          unsigned int* total = nullptr, int* rc = nullptr)
{
    unsigned int n = 0;
    std::list<CFaceRecordLogInfo> out;
    const int code = records().FaceAlarmGetElement(cond, type, n, out);
    if (total)
        *total = n;
    if (rc)
        *rc = code;
    return out;
}

// Returns -1 when the device lists no video channel. The list call's own code is not looked at, so
// a failed call that leaves the list empty gives -1 as well.
long long firstChannel(long long dev)
{
    std::list<CChannelBean> chans;
    HalvernTest::lib()->DevGetChannelList(dev, CHANNEL_TYPE_VIDEO, 0, chans);
    return chans.empty() ? -1 : chans.front().chnId;
}

// Times here are whole seconds, as in time_t, so a day is 86400 of them.
constexpr qint64 kDay = 86400;
// Each test captures in its own day of 2021, so that it reads its own records.
constexpr qint64 kStoreDay = 1610000000;
// A day here is a span of 24 hours from 06:13:20 UTC, not a calendar day. The query kQueryDay to
// kQueryDay + kDay includes its upper bound, which is kAlarmDay itself. The alarm test's first
// capture is at kAlarmDay + 1, one second outside, and must stay off the boundary.
constexpr qint64 kQueryDay = kStoreDay + kDay;
constexpr qint64 kAlarmDay = kStoreDay + 2 * kDay;
constexpr qint64 kPassDay = kStoreDay + 3 * kDay;
// The whole-day pass queries end at kPassDay + kDay, which is kStoreDay plus four days. This day
// starts one day after that, so these captures add to no total.
constexpr qint64 kLiveDay = kStoreDay + 5 * kDay; // no query reads it

} // namespace

// Takes the face records of event 97 as a live page does (they are the
// receiver's to delete) and keeps their channels.
class LiveFaces : public IObserver<CEventBean>
{
public:
    // Registered in the constructor: a test that wants to prove that nothing was announced must
    // create this object before it captures.
    LiveFaces() { CServiceManager::GetInstance()->AttachServiceEvent(this, EVENT_GROUP_FACE_LIVE); }
    ~LiveFaces() override
    {
        CServiceManager::GetInstance()->DetachServiceEvent(this, EVENT_GROUP_FACE_LIVE);
    }
    void Update(CEventBean* event) override
    {
        // The code is checked before p2 is touched, because p2 is taken for a record pointer under
        // this one code. Events with other codes keep whatever they carry.
        if (event->code != SvcEvent::FACE_RECORD)
            return;
        // The record is owned before the lock is taken, so it is freed on each way out. Being
        // declared first it is also destroyed last, after the mutex has been released.
        std::unique_ptr<CFaceRecordLogInfo> record(
            reinterpret_cast<CFaceRecordLogInfo*>(static_cast<quintptr>(event->p2)));
        std::lock_guard<std::mutex> lock(m_mutex);
        if (record)
            m_channels.push_back(record->chnId);
    }
    // Hands out a copy for the same reason as RecordEvents::seen: delivery may go on while the
    // test walks through the channels.
    std::vector<long long> channels() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_channels;
    }

private:
    mutable std::mutex m_mutex;
    std::vector<long long> m_channels;
};

// Qt Test runs the private slots in the order of their declaration, on one object and one running
// service, so records pile up from test to test. passQueries needs Ida's pass from
// terminalCameraAndPasses and fails when it is run alone. A new slot must capture in a day of its
// own or it changes the totals of others.
class FaceRecordsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void capturesAreStoredAndDrawnAgainAlike();
    void liveRecordsOnlyForSubscribedChannels();
    void watchedPersonsRaiseAlarms();
    void faceQueries_data();
    void faceQueries();
    void queryRefusals_data();
    void queryRefusals();
    void terminalCameraAndPasses();
    void passQueries();
    void deletingTerminalPersons();

private:
    long long m_thermalChn = -1; // camera 1, a thermal model
    long long m_plainChn = -1;   // camera 2
    // The device that owns m_thermalChn. Libraries are added to the device, captures and tasks go
    // to the channel.
    long long m_thermalDev = -1;
    // The terminal's device id. Passes and pass queries take this id, while the pass records carry
    // the id of the terminal's camera channel.
    long long m_door = -1;
    std::list<CFaceRecordLogInfo> m_queryDay; // the query fixture, newest first
};

void FaceRecordsTest::initTestCase()
{
    // The site is written before the service starts. The exact totals and event counts below hold
    // as long as nothing but the tests' own calls produces captures and passes.
    HalvernTest::writeSite({{"Recorders", 0},
                            {"Cameras", 2},
                            {"ThermalCameras", "1"},
                            {"FaceCaptureMs", 0},
                            {"AccessPassMs", 0}});
    QCOMPARE(HalvernTest::lib()->StartupService(), 0);
    QCOMPARE(HalvernTest::loginAdmin(), 0);
    std::list<long long> ids;
    HalvernTest::lib()->DevGetDeviceList(DEVICE_TYPE_ENCODER, ids);
    QCOMPARE(int(ids.size()), 2);
    // The thermal camera is camera 1 in the site, so this relies on the device list giving the
    // cameras in site order. Turned round, the temperature checks would look at the wrong camera.
    m_thermalDev = ids.front();
    m_thermalChn = firstChannel(ids.front());
    m_plainChn = firstChannel(ids.back());
    // Emptied before it is used again, so that the size check counts terminals and no leftover
    // cameras.
    ids.clear();
    HalvernTest::lib()->DevGetDeviceList(DEVICE_TYPE_ACCESS, ids);
    QCOMPARE(int(ids.size()), 1);
    m_door = ids.front();
}

// Sends one face with one seed to both cameras and reads it back in three ways: as a list record,
// by record id and by picture id. The bytes have to agree wherever two of these ways reach the
// same picture.
void FaceRecordsTest::capturesAreStoredAndDrawnAgainAlike()
{
    svc::FaceCaptureSpec spec;
    spec.seed = 11;
    spec.stranger = 3;
    spec.when = kStoreDay + 10;
    long long first = 0;
    QCOMPARE(svc::captureFace(m_thermalChn, spec, &first), 0);
    // The capture time alone changes between the two captures. The second is ten seconds later,
    // which puts it first in the list.
    spec.when = kStoreDay + 20;
    long long second = 0;
    QCOMPARE(svc::captureFace(m_plainChn, spec, &second), 0);

    unsigned int total = 0;
    const auto list = faceRecords(timed(kStoreDay, kStoreDay + 100), FACE_RECORD_PASS, &total);
    QCOMPARE(total, 2u);
    QCOMPARE(int(list.size()), 2);
    const CFaceRecordLogInfo& plain = list.front(); // newest first
    const CFaceRecordLogInfo& thermal = list.back();
    QCOMPARE(plain.id, second);
    QCOMPARE(thermal.id, first);
    QCOMPARE(thermal.chnId, m_thermalChn);
    QCOMPARE(thermal.snapFlag, 1);
    // The lower bound is inclusive and the upper one is not: 36.0 passes, 38.7 does not.
    QVERIFY(thermal.temperature >= 36.0f && thermal.temperature < 38.7f);
    // QCOMPARE's tolerance for floats scales with the smaller value, so against 0.0f nothing but
    // an exact zero passes.
    QCOMPARE(plain.temperature, 0.0f); // no thermometer: unmeasured
    // The right edge is bounded as well as the width: left 9000 with width 1000 passes, with width
    // 1001 it fails.
    QVERIFY(thermal.faceWidth > 0 && thermal.faceLeft + thermal.faceWidth <= 10000);

    // One face and seed: the same pictures, on any camera and at any read.
    QVERIFY(isJpeg(thermal.snapshot.bytes));
    QVERIFY(thermal.snapshot.bytes.size() >= 10240); // a library takes it as a face
    QCOMPARE(plain.snapshot.bytes, thermal.snapshot.bytes);
    CPicFile scene1;
    CPicFile scene2;
    // The scene is read twice into separate objects, so a picture that came out differently at
    // each read would show.
    QCOMPARE(records().FaceGetBigPicSingle(first, FACE_IMAGE_SNAPSHOT, scene1), 0);
    QCOMPARE(records().FaceGetBigPicSingle(first, FACE_IMAGE_SNAPSHOT, scene2), 0);
    QVERIFY(isJpeg(scene1.bytes));
    QCOMPARE(scene1.bytes, scene2.bytes);
    QByteArray byId;
    QCOMPARE(svc::pictureOfId(thermal.snapshot.id, byId), 0);
    QCOMPARE(byId, thermal.snapshot.bytes);
    // The list record's scene id must lead to the same bytes as the read by record id above.
    QCOMPARE(svc::pictureOfId(thermal.scene.id, byId), 0);
    QCOMPARE(byId, scene1.bytes);

    CPicFile none;
    // An id this far above the first capture belongs to no record, and the answer is a code, not
    // an empty picture with success.
    QCOMPARE(records().FaceGetBigPicSingle(first + 100000, FACE_IMAGE_ALARM, none),
             int(SvcErr::NOT_FOUND));
    // The prefix looks like a snapshot id, but what follows names no stored picture, so the answer
    // is not found.
    QCOMPARE(svc::pictureOfId("face-snap-../../etc", byId), int(SvcErr::NOT_FOUND));
}

void FaceRecordsTest::liveRecordsOnlyForSubscribedChannels()
{
    // Attached before the first capture, because that capture is expected to stay unannounced;
    // attached later, the test could not notice a wrong announcement.
    LiveFaces live;
    // The value is never used. Its address names the subscriber, and SmartUnsubscribe has to get
    // the same address as SmartSubscribe.
    int pane = 0;
    svc::FaceCaptureSpec spec;
    spec.seed = 21;
    spec.stranger = 4;
    spec.when = kLiveDay;
    // Nobody watches: the capture is stored, nothing is announced.
    QCOMPARE(svc::captureFace(m_plainChn, spec), 0);
    QVERIFY(HalvernTest::lib()->SmartSubscribe(SMART_SUBSCRIBE_FACE, m_thermalChn, &pane));
    // Now there is a subscriber, but for the other camera, so this capture must stay silent too.
    QCOMPARE(svc::captureFace(m_plainChn, spec), 0);
    spec.when = kLiveDay + 10;
    QCOMPARE(svc::captureFace(m_thermalChn, spec), 0);
    QTRY_VERIFY(!live.channels().empty());
    // The wait above ends at the first record. This one lets the rest arrive, so that a stray
    // record of the plain camera would be in the list before the channels are checked.
    HalvernTest::lib()->WaitEventsDelivered();
    for (long long chn : live.channels())
        QCOMPARE(chn, m_thermalChn);
    QVERIFY(HalvernTest::lib()->SmartUnsubscribe(SMART_SUBSCRIBE_FACE, &pane));
    // The count is taken after unsubscribing, and the further capture on the same channel must
    // leave it unchanged.
    const size_t before = live.channels().size();
    QCOMPARE(svc::captureFace(m_thermalChn, spec), 0);
    HalvernTest::lib()->WaitEventsDelivered();
    QCOMPARE(live.channels().size(), before);
}

// Takes a face through the whole chain: capture, enrolment from the captured snapshot, two tasks
// on one channel, then one capture that matches and one that does not. The first capture comes
// before the tasks exist and so raises no alarm; this is why one hit and one miss are expected,
// not more.
void FaceRecordsTest::watchedPersonsRaiseAlarms()
{
    // A stranger's snapshot, taken into a watched library from its card.
    svc::FaceCaptureSpec spec;
    spec.seed = 21;
    spec.stranger = 7;
    spec.when = kAlarmDay + 1;
    QCOMPARE(svc::captureFace(m_thermalChn, spec), 0);
    const auto snaps = faceRecords(timed(kAlarmDay, kAlarmDay + 10), FACE_RECORD_PASS);
    QCOMPARE(int(snaps.size()), 1);

    // The local name hides the lib() brought in by the using line, so the calls below have to be
    // written as HalvernTest::lib(). Its id is used further down as the new library's id.
    CFaceLibInfo lib;
    lib.name = QStringLiteral("Watch");
    QCOMPARE(HalvernTest::lib()->FaceAddLib(m_thermalDev, lib), 0);
    std::list<CFaceInfo> faces(1);
    faces.front().name = "Eve";
    faces.front().idNo = "E12345";
    faces.front().picture = snaps.front().snapshot;
    std::list<CBatchTaskResult> results;
    QCOMPARE(HalvernTest::lib()->BatchAddFace(lib.id, faces, results), 0);
    // The batch call's own code says nothing about single persons; each has its own result.
    QCOMPARE(results.front().nResult, 0);

    CFaceTaskInfo match;
    match.status = 1;
    match.monitorType = MONITOR_TYPE_MATCH;
    match.threshold = 90;
    match.libId = lib.id;
    QCOMPARE(svc::storeFaceTask(m_thermalChn, match), 0);
    // A copy of the match task with another monitor type, so both tasks watch the same library
    // with the same threshold of 90.
    CFaceTaskInfo strangers = match;
    strangers.monitorType = MONITOR_TYPE_NOT_MATCH;
    QCOMPARE(svc::storeFaceTask(m_thermalChn, strangers), 0);

    // Her next capture matches under her name; another face does not.
    spec.seed = 22;
    // Same stranger, new seed: the match has to go by the face, since this is not the capture that
    // was enrolled.
    spec.when = kAlarmDay + 2;
    QCOMPARE(svc::captureFace(m_thermalChn, spec), 0);
    spec.stranger = 8;
    spec.seed = 23;
    spec.when = kAlarmDay + 3;
    QCOMPARE(svc::captureFace(m_thermalChn, spec), 0);
    // The task over other channels: nothing here.
    QCOMPARE(svc::captureFace(m_plainChn, spec), 0);

    // The kind in a condition is one higher than the kind in a record: "1" finds records of kind
    // 0, the matches, and "2" finds kind 1, the others.
    const CAlarmQueryCond matches = timed(kAlarmDay, kAlarmDay + 10,
                                          {item(SvcFaceRecords::kCondKind, 0, "1")});
    const auto hits = faceRecords(matches, FACE_RECORD_ALARM);
    QCOMPARE(int(hits.size()), 1);
    const CFaceRecordLogInfo& eve = hits.front();
    QCOMPARE(eve.kind, 0);
    // Alarm records carry 0 here, where the plain capture records read in the first test carry 1.
    QCOMPARE(eve.snapFlag, 0);
    QCOMPARE(eve.person.name, std::string("Eve"));
    QCOMPARE(eve.person.idNo, std::string("E12345"));
    QCOMPARE(eve.person.libId, lib.id);
    QVERIFY(eve.similarity >= 90);
    // The alarm's person shows the enrolled picture, taken at kAlarmDay + 1, not the snapshot of
    // the capture that matched.
    QCOMPARE(eve.person.picture.bytes, snaps.front().snapshot.bytes);
    QCOMPARE(eve.time, N_TIME_T(kAlarmDay + 2));

    const auto misses = faceRecords(
        timed(kAlarmDay, kAlarmDay + 10, {item(SvcFaceRecords::kCondKind, 0, "2")}),
        FACE_RECORD_ALARM);
    // The plain camera captured the same unknown face at the same second. One record here, on the
    // thermal channel, shows that the tasks act on their own channel alone.
    QCOMPARE(int(misses.size()), 1);
    QCOMPARE(misses.front().kind, 1);
    QCOMPARE(misses.front().chnId, m_thermalChn);
    QCOMPARE(misses.front().time, N_TIME_T(kAlarmDay + 3));
    QVERIFY(misses.front().similarity < 90);

    // Searching her by name and ID number.
    unsigned int total = 0;
    // The conditions all have to hold together. "ev" finds "Eve", so the text search ignores case,
    // and the stranger's alarm drops out because its similarity is below 90.
    faceRecords(
        timed(kAlarmDay, kAlarmDay + 10,
              {item(SvcFaceRecords::kCondName, 5, "ev"), item(SvcFaceRecords::kCondIdNo, 5, "E12"),
               item(SvcFaceRecords::kCondSimilarity, 3, "90")}),
        FACE_RECORD_ALARM, &total);
    QCOMPARE(total, 1u);
    // The alarms share the capture's scene.
    CPicFile alarmScene;
    QCOMPARE(records().FaceGetBigPicSingle(eve.id, FACE_IMAGE_ALARM, alarmScene), 0);
    QVERIFY(isJpeg(alarmScene.bytes));
}

// Each row's text picks a branch in faceQueries. A row without a branch there would run with the
// keep-everything default, so a new filter needs both.
void FaceRecordsTest::faceQueries_data()
{
    QTest::addColumn<QString>("filter");

    QTest::newRow("whole day") << "all";
    QTest::newRow("part of the day") << "range";
    QTest::newRow("mask worn") << "mask2";
    QTest::newRow("mask unknown") << "mask0";
    QTest::newRow("temperature range") << "temperature";
    QTest::newRow("channel name") << "source";
    QTest::newRow("one channel") << "channel";
}

// 17 captures over both cameras; each filter's result is checked against the
// records read unfiltered.
void FaceRecordsTest::faceQueries()
{
    QFETCH(QString, filter);
    // The slot runs once per row on the same object, so the captures are made in the first row and
    // reused by the others. Made again, they would double the totals.
    if (m_queryDay.empty()) {
        for (int i = 0; i < 17; ++i) {
            svc::FaceCaptureSpec spec;
            spec.seed = 100u + unsigned(i);
            spec.stranger = i % 5;
            // One capture a minute, from 0 to 960 seconds into the day. Even numbers go to the
            // thermal camera, odd ones to the plain one, which gives nine and eight.
            spec.when = kQueryDay + 60 * i;
            QCOMPARE(svc::captureFace(i % 2 ? m_plainChn : m_thermalChn, spec), 0);
        }
        unsigned int total = 0;
        m_queryDay = faceRecords(timed(kQueryDay, kQueryDay + kDay), FACE_RECORD_PASS, &total);
        QCOMPARE(total, 17u);
        QCOMPARE(int(m_queryDay.size()), 17);
    }
    std::list<CAlarmQueryCondItem> items;
    std::list<long long> channels;
    qint64 from = kQueryDay;
    qint64 to = kQueryDay + kDay;
    std::function<bool(const CFaceRecordLogInfo&)> keep = [](const CFaceRecordLogInfo&) {
        return true;
    };
    // The bounds fall exactly on captures: 180 is number 3 and 480 is number 8, so six are
    // expected, both ends included.
    if (filter == "range") {
        from = kQueryDay + 180;
        to = kQueryDay + 480;
    } else if (filter.startsWith("mask")) {
        const int mask = filter.endsWith('2') ? 2 : 0;
        items.push_back(item(SvcFaceRecords::kCondMask, 0, std::to_string(mask)));
        keep = [mask](const CFaceRecordLogInfo& r) { return r.mask == mask; };
    } else if (filter == "temperature") {
        items.push_back(item(SvcFaceRecords::kCondTemperature, 3, "36.5"));
        items.push_back(item(SvcFaceRecords::kCondTemperature, 4, "37.59"));
        // The float times 100 may land a little beside the whole number, hence the slack of one
        // hundredth on each side. The plain camera's unmeasured 0 stays far below the range and
        // drops out.
        keep = [](const CFaceRecordLogInfo& r) {
            return r.temperature * 100 >= 3650 - 1 && r.temperature * 100 <= 3759 + 1;
        };
    } else if (filter == "source") {
        // A part of the name that has to pick out the second camera alone.
        items.push_back(item(SvcFaceRecords::kCondSource, 5, "a 02"));
        const long long chn = m_plainChn;
        keep = [chn](const CFaceRecordLogInfo& r) { return r.chnId == chn; };
    } else if (filter == "channel") {
        // Channels are chosen through the condition's idList, not through an item. The other rows
        // leave it empty and expect records of both cameras.
        channels = {m_thermalChn};
        const long long chn = m_thermalChn;
        keep = [chn](const CFaceRecordLogInfo& r) { return r.chnId == chn; };
    }
    // Follows the order of m_queryDay, newest first, so the comparison with the paged result
    // checks the order as well as the content.
    std::vector<long long> expected;
    for (const CFaceRecordLogInfo& r : m_queryDay)
        if (r.time >= from && r.time <= to && keep(r))
            expected.push_back(r.id);

    // Paged at 16 as the record pages ask.
    std::vector<long long> got;
    unsigned int total = 0;
    // Starts at 0, 16 and 32. With 17 records the pages hold 16, 1 and 0. The total kept is that
    // of the last page, so it must count the whole result even when the page itself is empty.
    for (int start = 0; start < 40; start += 16) {
        CAlarmQueryCond cond = timed(from, to, items, 16, start);
        cond.idList = channels;
        for (const CFaceRecordLogInfo& r : faceRecords(cond, FACE_RECORD_PASS, &total))
            got.push_back(r.id);
    }
    QCOMPARE(total, unsigned(expected.size()));
    QCOMPARE(got, expected);
    if (filter == "all") {
        unsigned int n = 0;
        QCOMPARE(int(faceRecords(timed(from, to, {}, 16, 0), FACE_RECORD_PASS, &n).size()), 16);
        QCOMPARE(int(faceRecords(timed(from, to, {}, 16, 16), FACE_RECORD_PASS, &n).size()), 1);
    }
}

// Each row is built to be refused for one reason. Rows of type 0 are tried on the pass query as
// well.
void FaceRecordsTest::queryRefusals_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("op");
    QTest::addColumn<QString>("value");

    QTest::newRow("unknown key") << 0 << 99 << 0 << "1";
    QTest::newRow("temperature not a number") << 0 << 28 << 3 << "warm";
    QTest::newRow("contains on a number") << 0 << 27 << 5 << "1";
    QTest::newRow("unknown operator") << 0 << 27 << 9 << "1";
    QTest::newRow("unknown kind") << 1 << 6 << 0 << "3";
    QTest::newRow("unknown record type") << 2 << 27 << 0 << "1";
}

void FaceRecordsTest::queryRefusals()
{
    QFETCH(int, type);
    QFETCH(int, key);
    QFETCH(int, op);
    QFETCH(QString, value);
    int rc = 0;
    // The odd total and the single list entry are markers: a refused query has to leave both as
    // they were.
    unsigned int total = 77;
    std::list<CFaceRecordLogInfo> out(1);
    const CAlarmQueryCond cond = timed(0, kQueryDay + kDay, {item(key, op, value.toStdString())});
    rc = records().FaceAlarmGetElement(cond, tagFaceRecordType(type), total, out);
    QCOMPARE(rc, int(SvcErr::INVALID_PARAM));
    QCOMPARE(total, 77u);
    QCOMPARE(int(out.size()), 1);
    // The pass query takes no record type, so the rows whose point is the type or the alarm kind
    // are left out.
    if (type == 0) {
        QCOMPARE(records().QueryAccessRcdInfo(m_door, cond, total), int(SvcErr::INVALID_PARAM));
    }
}

void FaceRecordsTest::terminalCameraAndPasses()
{
    // The terminal's camera channel carries the terminal mark.
    std::list<CChannelBean> chans;
    QCOMPARE(HalvernTest::lib()->DevGetChannelList(m_door, CHANNEL_TYPE_VIDEO, 0, chans), 0);
    QCOMPARE(int(chans.size()), 1);
    // Tests the one bit, since the channel may have other abilities too.
    QVERIFY(chans.front().ability & SvcFaceRecords::kAccessTerminalAbility);
    const long long camera = chans.front().chnId;

    // Created before the first pass, whose event would otherwise be missed.
    RecordEvents events(EVENT_GROUP_ACCESS_PASS);
    svc::FaceCaptureSpec spec;
    spec.seed = 31;
    spec.stranger = 12;
    spec.when = kPassDay + 1;
    long long strangerPass = 0;
    QCOMPARE(svc::captureAccessPass(m_door, spec, &strangerPass), 0);
    // The event may be delivered after captureAccessPass has returned, so the check is repeated
    // until it holds or times out.
    QTRY_COMPARE(int(events.seen().size()), 1);
    const CFaceRecordLogInfo stranger = events.seen().front().second;
    QCOMPARE(events.seen().front().first, int(SvcEvent::ACCESS_PASS));
    QCOMPARE(stranger.id, strangerPass);
    // Passes have a kind of their own beside the alarms' 0 and 1. In the match field 2 marks a
    // passer who was not recognised and 1 one who was, as Ida's pass shows below.
    QCOMPARE(stranger.kind, 2);
    QCOMPARE(stranger.match, 2);
    // Compared as a whole, so any further flag would fail the test.
    QCOMPARE(stranger.flags, SvcFaceRecords::kPassLive | SvcFaceRecords::kPassRecord);
    QCOMPARE(stranger.chnId, camera);
    QVERIFY(stranger.temperature > 35.0f);
    QVERIFY(isJpeg(stranger.snapshot.bytes));
    QVERIFY(isJpeg(stranger.scene.bytes));

    // Enrolled from that snapshot, the passer is recognised next time.
    CFaceLibInfo lib;
    lib.name = QStringLiteral("Gate");
    QCOMPARE(HalvernTest::lib()->AccessAddLib(m_door, lib), 0);
    std::list<CFaceInfo> persons(1);
    persons.front().name = "Ida";
    persons.front().number = "A7";
    persons.front().icNo = "C77";
    persons.front().picture = stranger.snapshot;
    std::list<CBatchTaskResult> results;
    QCOMPARE(HalvernTest::lib()->AccessBatchAddFace(lib.id, persons, results), 0);
    QCOMPARE(results.front().nResult, 0);
    spec.seed = 32;
    spec.when = kPassDay + 2;
    QCOMPARE(svc::captureAccessPass(m_door, spec), 0);
    // The recorder keeps the first pass, so the second one brings the count to two and stands at
    // the back.
    QTRY_COMPARE(int(events.seen().size()), 2);
    const CFaceRecordLogInfo ida = events.seen().back().second;
    QCOMPARE(ida.match, 1);
    QCOMPARE(ida.person.name, std::string("Ida"));
    QCOMPARE(ida.person.id, results.front().lId);
    QCOMPARE(ida.person.libId, lib.id);
    // As with the alarms, the person's picture is the enrolled one, not the snapshot of this pass.
    QCOMPARE(ida.person.picture.bytes, stranger.snapshot.bytes);

    // The pass records page fetches the scene by its id, on that terminal only.
    QString sceneId = QString::fromStdString(stranger.scene.id);
    CPicFile scene;
    QCOMPARE(records().GetPersonVerifyPic(m_door, sceneId, scene), 0);
    QCOMPARE(scene.bytes, stranger.scene.bytes);
    // The same picture id asked of another device id is not found, although the picture exists.
    QCOMPARE(records().GetPersonVerifyPic(m_door + 1, sceneId, scene), int(SvcErr::NOT_FOUND));
    QString personId = QString::fromStdString(ida.person.picture.id);
    QCOMPARE(records().GetPersonVerifyPic(m_door, personId, scene), 0);
    QCOMPARE(scene.bytes, stranger.snapshot.bytes);
    // A face camera is no terminal.
    unsigned int total = 0;
    // The time range covers captures of this camera, but the device kind decides first and the
    // query is refused.
    QCOMPARE(records().QueryAccessRcdInfo(m_thermalDev, timed(0, kPassDay + kDay), total),
             int(SvcErr::NOT_SUPPORTED));
}

void FaceRecordsTest::passQueries()
{
    for (int i = 0; i < 30; ++i) {
        svc::FaceCaptureSpec spec;
        spec.seed = 200u + unsigned(i);
        spec.stranger = 20 + i % 10;
        // One pass a second. The strangers are numbered 20 to 29, three passes each, so none of
        // them is Ida's face, number 12.
        spec.when = kPassDay + 1000 + i;
        QCOMPARE(svc::captureAccessPass(m_door, spec), 0);
    }
    const qint64 from = kPassDay + 1000;
    const qint64 to = kPassDay + 1024; // 25 of them
    unsigned int total = 0;
    QCOMPARE(records().QueryAccessRcdInfo(m_door, timed(from, to), total), 0);
    QCOMPARE(total, 25u);
    QList<int> pages;
    QList<long long> seen;
    // Starts at 0, 12 and 24, which gives pages of 12, 12 and 1 for 25 passes.
    for (int start = 0; start < 25; start += 12) {
        QList<CFaceRecordLogInfo> page;
        QCOMPARE(records().GetAccessRcdInfoList(m_door, timed(from, to, {}, 12, start), page), 0);
        pages << page.size();
        for (const CFaceRecordLogInfo& r : page) {
            QVERIFY(r.flags & SvcFaceRecords::kPassRecord);
            QVERIFY(isJpeg(r.snapshot.bytes));
            // An id seen before would mean that two pages overlap; together with the page sizes
            // this shows that each pass comes once.
            QVERIFY(!seen.contains(r.id));
            seen << r.id;
        }
    }
    QCOMPARE(pages, (QList<int>{12, 12, 1}));

    // Recognised passers by name and card: Ida's pass of the test before.
    const CAlarmQueryCond recognised = timed(kPassDay, kPassDay + kDay,
                                             {item(SvcFaceRecords::kCondName, 0, "Ida"),
                                              item(SvcFaceRecords::kCondIcNo, 0, "C77"),
                                              item(SvcFaceRecords::kCondResult, 0, "1")});
    QCOMPARE(records().QueryAccessRcdInfo(m_door, recognised, total), 0);
    QCOMPARE(total, 1u);
    // The 30 passes above count here, and so does the unrecognised first pass of the test before,
    // so the check is a lower bound.
    QCOMPARE(records().QueryAccessRcdInfo(
                 m_door,
                 timed(kPassDay, kPassDay + kDay, {item(SvcFaceRecords::kCondResult, 0, "2")}),
                 total),
             0);
    QVERIFY(total >= 30u);
    // Temperature bounds are inclusive, in hundredths.
    QList<CFaceRecordLogInfo> all;
    QCOMPARE(records().GetAccessRcdInfoList(m_door, timed(from, to), all), 0);
    int warm = 0;
    // The limit lies half a hundredth below 37.30, so a float just under 3730 still counts while
    // 37.29, at about 3729, does not.
    for (const CFaceRecordLogInfo& r : all)
        warm += r.temperature * 100 >= 3729.5f ? 1 : 0;
    QCOMPARE(
        records().QueryAccessRcdInfo(
            m_door, timed(from, to, {item(SvcFaceRecords::kCondTemperature, 3, "37.3")}), total),
        0);
    QCOMPARE(int(total), warm);
}

void FaceRecordsTest::deletingTerminalPersons()
{
    CFaceLibInfo lib;
    lib.name = QStringLiteral("Leavers");
    QCOMPARE(HalvernTest::lib()->AccessAddLib(m_door, lib), 0);
    std::list<CFaceInfo> persons(2);
    int n = 0;
    for (CFaceInfo& p : persons) {
        p.nItemNo = n;
        p.name = "Leaver " + std::to_string(n);
        // The counter moves on in this last use, so item number, name and number of one person
        // agree: 0, "Leaver 0", "L0".
        p.number = QStringLiteral("L%1").arg(n++);
        // Both persons get the same card number and no picture, and both are stored: one is left
        // after one deletion.
        p.icNo = "1234";
    }
    std::list<CBatchTaskResult> added;
    QCOMPARE(HalvernTest::lib()->AccessBatchAddFace(lib.id, persons, added), 0);
    QCOMPARE(int(added.size()), 2);

    EventRecorder libEvents(EVENT_GROUP_ACCESS_FACE_LIB);
    // One person just added and one id that does not exist, to get a success and a failure from a
    // single call.
    std::list<long long> ids{added.front().lId, 987654};
    std::list<CBatchTaskResult> results;
    // The call succeeds although one id fails; the failure shows in that id's result, and the
    // results keep the order of the ids.
    QCOMPARE(records().AccessBatchFaceDel(lib.id, ids, results), 0);
    QCOMPARE(int(results.size()), 2);
    QCOMPARE(results.front().nResult, 0);
    QCOMPARE(results.back().nResult, int(SvcErr::NOT_FOUND));
    CFaceLibInfo after;
    QCOMPARE(HalvernTest::lib()->GetAccessLibInfo(lib.id, after), 0);
    QCOMPARE(after.count, 1);
    QTRY_VERIFY(libEvents.has(CEventBean(SvcEvent::ACCESS_LIB_PERSONS, lib.id)));
    // An unknown library, by contrast, fails the call as a whole.
    QCOMPARE(records().AccessBatchFaceDel(lib.id + 1000, ids, results), int(SvcErr::NOT_FOUND));
}

HALVERN_TEST_MAIN(FaceRecordsTest)
#include "tst_face_records.moc"
