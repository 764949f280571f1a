// Face libraries of the face-capable cameras through the facade: which devices
// hold libraries, library ids and capacity, the changes and their events, the
// face-detection switch, batch adding with its picture rules, monitoring use
// and the custom attributes.

#include "../../svc/src/face_hooks.h"
#include "event_recorder.h"
#include "face_pictures.h"
#include "library_under_test.h"
#include "service_manager.h"
#include "sim_site.h"
#include "test_env.h"

#include <QtTest>

using HalvernTest::lib;

using HalvernTest::deviceNamed;

// Drives the face library calls of the service facade against a simulated site and checks return
// codes, stored data and reported events. QtTest runs the slots in the order declared, and they
// share one service, one admin session and the device ids looked up in initTestCase. Several
// checks rely on exact library counts, so tests delete the libraries they add. Those that log out
// to provoke a refusal log in again, and the one that turns face detection off turns it back on.
class FaceLibsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void faceCapableDevicesOnly();
    void libraryLifecycleAndEvents();
    void libraryRefusals();
    void pictureSizeRules_data();
    void pictureSizeRules();
    void batchAddRefusalsAndJoining();
    void monitoringUse();
    void faceDetectionSwitch();
    void customAttributesAreSeededOnce();
    void cleanupTestCase();

private:
    COMMON_ID addLib(DEV_ID dev, const QString& name);
    static CFaceInfo person(const char* name, int pictureBytes);

    // The ids stay -1 until initTestCase has looked the cameras up by name. Cameras 1 and 2 are
    // online and take the libraries.
    DEV_ID m_cam1 = -1;
    DEV_ID m_cam2 = -1;
    DEV_ID m_cam3 = -1; // offline
};

// Gives the id that FaceAddLib wrote into info, or -1 when the library was refused, so callers
// check the result before using it.
COMMON_ID FaceLibsTest::addLib(DEV_ID dev, const QString& name)
{
    CFaceLibInfo info;
    info.name = name;
    if (HalvernTest::lib()->FaceAddLib(dev, info) != 0)
        return -1;
    return info.id;
}

CFaceInfo FaceLibsTest::person(const char* name, int pictureBytes)
{
    CFaceInfo f;
    f.name = name;
    // A library holds one person per ID number.
    static int serial = 0;
    // The counter is static and runs on through all tests (A1, A2, A3 and so on), so no two
    // persons made here share a number, not even across libraries or data rows.
    f.idNo = "A" + std::to_string(++serial);
    f.picture.path = QStringLiteral("face.jpg");
    f.picture.bytes = HalvernTest::pictureOfSize(pictureBytes);
    return f;
}

void FaceLibsTest::initTestCase()
{
    // OfflineCameras gives the number of the camera that is offline, not how many are: camera 3
    // answers DEVICE_OFFLINE below while 1 and 2 work.
    HalvernTest::writeSite(
        {{"Recorders", 1}, {"RecorderChannels", 2}, {"Cameras", 4}, {"OfflineCameras", 3}});
    QCOMPARE(HalvernTest::lib()->StartupService(), 0);
    QCOMPARE(HalvernTest::loginAdmin(), 0);
    m_cam1 = deviceNamed("Camera 01");
    m_cam2 = deviceNamed("Camera 02");
    m_cam3 = deviceNamed("Camera 03");
    // A failure in initTestCase keeps QtTest from running the other tests, which would be
    // meaningless without these ids.
    QVERIFY(m_cam1 > 0 && m_cam2 > 0 && m_cam3 > 0);
}

void FaceLibsTest::faceCapableDevicesOnly()
{
    // The fixed cameras (online or not) recognise faces; the dome, the
    // recorder and the door controller do not.
    QList<CFaceLibInfo> all;
    all.append(CFaceLibInfo()); // replaced, not appended to
    QCOMPARE(HalvernTest::lib()->FaceGetAllLib(-1, all), 0);
    QVERIFY(!all.isEmpty());
    // For device -1 the list starts with the root library, followed by one entry with id 0 per
    // face-capable device, carrying its name. Taking the root off leaves the device entries for
    // the loop. A library left on any camera would have an id above 0 and fail it.
    QCOMPARE(all.takeFirst().id, SvcFaceLibs::kRootLibraryId);
    QStringList names;
    for (const CFaceLibInfo& l : all) {
        QCOMPARE(l.id, 0LL);
        names << l.name;
    }
    QCOMPARE(names, QStringList({"Camera 01", "Camera 02", "Camera 03"}));

    QList<CFaceLibInfo> one;
    // A device that exists but cannot recognise faces gives NOT_SUPPORTED; an id that no device
    // has gives NOT_FOUND. The list stays empty in each case.
    QCOMPARE(HalvernTest::lib()->FaceGetAllLib(deviceNamed("Camera 04"), one),
             int(SvcErr::NOT_SUPPORTED));
    QCOMPARE(HalvernTest::lib()->FaceGetAllLib(deviceNamed("NVR 01"), one),
             int(SvcErr::NOT_SUPPORTED));
    QCOMPARE(HalvernTest::lib()->FaceGetAllLib(999999, one), int(SvcErr::NOT_FOUND));
    QVERIFY(one.isEmpty());

    CFaceLibCapacity cap;
    QCOMPARE(HalvernTest::lib()->FaceGetLibCap(m_cam2, cap), 0);
    QCOMPARE(cap.total, 16);
    QCOMPARE(cap.free, 16);
}

void FaceLibsTest::libraryLifecycleAndEvents()
{
    // Set up before the first change, so that the events of both additions are caught.
    EventRecorder events(EVENT_GROUP_FACE_LIB);
    const COMMON_ID a = addLib(m_cam1, QStringLiteral("Staff"));
    // The blanks around the name are trimmed when it is stored; the listing below expects plain
    // "Visitors".
    const COMMON_ID b = addLib(m_cam1, QStringLiteral("  Visitors "));
    QVERIFY(a > 0 && b > 0);
    QCOMPARE(SvcDeviceOfLibrary(a), m_cam1);
    // The low 32 bits of a library id number the libraries within their camera, and the device can
    // be found from the id. Staff gets 1 and Visitors 2 because no earlier test added a library to
    // camera 1.
    QCOMPARE(a & 0xffffffffLL, 1LL);
    QCOMPARE(b & 0xffffffffLL, 2LL);

    QList<CFaceLibInfo> libs;
    QCOMPARE(HalvernTest::lib()->FaceGetAllLib(m_cam1, libs), 0);
    // The camera's own entry with id 0 comes first, then its two libraries in the order they were
    // added.
    QCOMPARE(libs.size(), 3);
    QCOMPARE(libs[0].id, 0LL);
    QCOMPARE(libs[0].name, QStringLiteral("Camera 01"));
    QCOMPARE(libs[1].name, QStringLiteral("Staff"));
    QCOMPARE(libs[2].name, QStringLiteral("Visitors"));
    CFaceLibCapacity cap;
    QCOMPARE(HalvernTest::lib()->FaceGetLibCap(m_cam1, cap), 0);
    // 16 places less the two libraries added above.
    QCOMPARE(cap.free, 14);

    CFaceLibInfo info;
    // Read first, so that info carries the library's id and its other fields when only the name is
    // changed.
    QCOMPARE(HalvernTest::lib()->FaceGetLibInfo(b, info), 0);
    info.name = QStringLiteral("Guests");
    QCOMPARE(HalvernTest::lib()->FaceEditLib(info), 0);
    QCOMPARE(HalvernTest::lib()->FaceGetLibInfo(b, info), 0);
    QCOMPARE(info.name, QStringLiteral("Guests"));

    // The second argument 1 removes the library itself; 0 would only empty it, as
    // batchAddRefusalsAndJoining shows.
    QCOMPARE(HalvernTest::lib()->FaceDeleteLib(b, 1), 0);
    QCOMPARE(HalvernTest::lib()->FaceGetLibInfo(b, info), int(SvcErr::NOT_FOUND));
    // Code 87 carries the library id, then 0 for added, 2 for edited or 1 for deleted. The
    // deletion was reported last, so once it has arrived the earlier ones can be checked without
    // waiting.
    QTRY_VERIFY(events.has(CEventBean(87, b, 1, -1)));
    QVERIFY(events.has(CEventBean(87, a, 0, -1)));
    QVERIFY(events.has(CEventBean(87, b, 0, -1)));
    QVERIFY(events.has(CEventBean(87, b, 2, -1)));
    QCOMPARE(HalvernTest::lib()->FaceDeleteLib(a, 1), 0);
}

void FaceLibsTest::libraryRefusals()
{
    CFaceLibInfo blank;
    blank.name = QStringLiteral("   ");
    // A name of nothing but blanks counts as no name and has its own code.
    QCOMPARE(HalvernTest::lib()->FaceAddLib(m_cam2, blank), 2139);
    CFaceLibInfo offline;
    offline.name = QStringLiteral("Gate");
    QCOMPARE(HalvernTest::lib()->FaceAddLib(m_cam3, offline), int(SvcErr::DEVICE_OFFLINE));
    CFaceLibInfo root;
    QCOMPARE(HalvernTest::lib()->FaceGetLibInfo(SvcFaceLibs::kRootLibraryId, root), 0);
    // The root library can be read, but neither edited nor deleted.
    QCOMPARE(HalvernTest::lib()->FaceEditLib(root), int(SvcErr::INVALID_PARAM));
    QCOMPARE(HalvernTest::lib()->FaceDeleteLib(SvcFaceLibs::kRootLibraryId, 1),
             int(SvcErr::INVALID_PARAM));

    // A full camera refuses a 17th library with "No more libraries allowed."
    QList<COMMON_ID> made;
    // Needs camera 2 to hold no library at the start: all 16 places are filled here. addLib gives
    // -1 for a refusal, so the check after the loop shows that none of the 16 failed.
    for (int i = 0; i < 16; ++i)
        made << addLib(m_cam2, QStringLiteral("L%1").arg(i));
    QVERIFY(!made.contains(-1));
    CFaceLibInfo more;
    more.name = QStringLiteral("More");
    QCOMPARE(HalvernTest::lib()->FaceAddLib(m_cam2, more), 2100);
    // Frees the places again; with the camera still full, the refusal below could not be put down
    // to the missing session.
    for (COMMON_ID id : made)
        QCOMPARE(HalvernTest::lib()->FaceDeleteLib(id, 1), 0);

    // Without a session nothing changes.
    HalvernTest::lib()->SessionLogout();
    CFaceLibInfo late;
    late.name = QStringLiteral("Late");
    QCOMPARE(HalvernTest::lib()->FaceAddLib(m_cam2, late), int(SvcErr::NO_PERMISSION));
    // The tests that follow need the session back.
    QCOMPARE(HalvernTest::loginAdmin(), 0);
}

void FaceLibsTest::pictureSizeRules_data()
{
    QTest::addColumn<int>("bytes");
    QTest::addColumn<int>("code");
    // Both limits are inclusive: 10 * 1024 = 10240 and 512 * 1024 = 524288 bytes are accepted, and
    // one byte beyond either gets its own code. A missing picture is told apart from one that is
    // too small.
    QTest::newRow("no picture") << 0 << 6;
    QTest::newRow("one byte too small") << 10239 << 2151;
    QTest::newRow("smallest") << 10240 << 0;
    QTest::newRow("largest") << 524288 << 0;
    QTest::newRow("one byte too large") << 524289 << 2154;
}

void FaceLibsTest::pictureSizeRules()
{
    QFETCH(int, bytes);
    QFETCH(int, code);
    // This local hides the lib() function, so calls in this test have to be written
    // HalvernTest::lib().
    const COMMON_ID lib = addLib(m_cam1, QStringLiteral("Pictures"));
    QVERIFY(lib > 0);
    EventRecorder events(EVENT_GROUP_FACE_LIB);
    // The person under test between two good ones: each gets its own result.
    std::list<CFaceInfo> faces{person("Ann", 20000), person("Test", bytes), person("Bo", 20000)};
    int n = 0;
    // The item number comes back in each result and ties it to its person.
    for (CFaceInfo& f : faces)
        f.nItemNo = ++n;
    std::list<CBatchTaskResult> results;
    // The call returns 0 even when a person is refused; the outcome for each is in results.
    QCOMPARE(HalvernTest::lib()->BatchAddFace(lib, faces, results), 0);
    QCOMPARE(int(results.size()), 3);
    auto r = results.begin();
    QCOMPARE(r->nItemNo, 1);
    QCOMPARE(r->nResult, 0);
    ++r;
    QCOMPARE(r->nItemNo, 2);
    QCOMPARE(r->nResult, code);
    // The new id is written back into the caller's list, and only for a person who was stored.
    QCOMPARE(std::next(faces.begin())->id > 0, code == 0);
    ++r;
    QCOMPARE(r->nResult, 0);
    QVERIFY(r->lId > 0xffffffffLL); // person ids use the full width
    QCOMPARE(r->lId, faces.back().id);

    CFaceLibInfo info;
    QCOMPARE(HalvernTest::lib()->FaceGetLibInfo(lib, info), 0);
    QCOMPARE(info.count, code == 0 ? 3 : 2);
    QTRY_VERIFY(events.has(CEventBean(89, lib, 0, -1)));
    // One event 89 stands for the whole batch, not one per person.
    QCOMPARE(events.count(89), 1);
    QCOMPARE(HalvernTest::lib()->FaceDeleteLib(lib, 1), 0);
}

void FaceLibsTest::batchAddRefusalsAndJoining()
{
    const COMMON_ID a = addLib(m_cam1, QStringLiteral("A"));
    const COMMON_ID b = addLib(m_cam1, QStringLiteral("B"));
    std::list<CFaceInfo> faces{person("Cy", 30000)};
    std::list<CBatchTaskResult> results;
    // A stale entry, to show that results is cleared even when the call is refused.
    results.push_back(CBatchTaskResult());
    // Setting the low 15 bits keeps the camera's part of the id but raises the library number to
    // at least 32767, which this camera does not have. So the device is found and the library is
    // not.
    QCOMPARE(HalvernTest::lib()->BatchAddFace(a | 0x7fff, faces, results), int(SvcErr::NOT_FOUND));
    QVERIFY(results.empty());
    std::list<CFaceInfo> none;
    QCOMPARE(HalvernTest::lib()->BatchAddFace(a, none, results), int(SvcErr::INVALID_PARAM));

    HalvernTest::lib()->SessionLogout();
    QCOMPARE(HalvernTest::lib()->BatchAddFace(a, faces, results), int(SvcErr::NO_PERMISSION));
    QCOMPARE(HalvernTest::loginAdmin(), 0);
    CFaceLibInfo info;
    // None of the three refused calls may have stored the person.
    QCOMPARE(HalvernTest::lib()->FaceGetLibInfo(a, info), 0);
    QCOMPARE(info.count, 0);

    // The same list sent to a second library: the stored person joins it.
    QCOMPARE(HalvernTest::lib()->BatchAddFace(a, faces, results), 0);
    // The first add wrote this id into faces. Sending the same list again therefore names a stored
    // person, who keeps the id and gets b added after a in libIds.
    const COMMON_ID personId = faces.front().id;
    QVERIFY(personId > 0);
    QCOMPARE(HalvernTest::lib()->BatchAddFace(b, faces, results), 0);
    QCOMPARE(results.front().lId, personId);
    QCOMPARE(faces.front().libIds, std::list<long long>({a, b}));
    QCOMPARE(HalvernTest::lib()->FaceGetLibInfo(b, info), 0);
    QCOMPARE(info.count, 1);

    // Emptying keeps the library and the person (in the root library).
    CFaceLibInfo root;
    QCOMPARE(HalvernTest::lib()->FaceGetLibInfo(SvcFaceLibs::kRootLibraryId, root), 0);
    // Compared with itself before and after, not with a fixed number, since the count may include
    // persons from earlier tests.
    const int everyone = root.count;
    QCOMPARE(HalvernTest::lib()->FaceDeleteLib(a, 0), 0);
    QCOMPARE(HalvernTest::lib()->FaceGetLibInfo(a, info), 0);
    QCOMPARE(info.count, 0);
    QCOMPARE(HalvernTest::lib()->FaceGetLibInfo(SvcFaceLibs::kRootLibraryId, root), 0);
    QCOMPARE(root.count, everyone);
    QCOMPARE(HalvernTest::lib()->FaceDeleteLib(a, 1), 0);
    QCOMPARE(HalvernTest::lib()->FaceDeleteLib(b, 1), 0);
}

void FaceLibsTest::monitoringUse()
{
    const COMMON_ID watched = addLib(m_cam1, QStringLiteral("Watched"));
    const COMMON_ID listed = addLib(m_cam1, QStringLiteral("Listed"));
    const COMMON_ID idle = addLib(m_cam1, QStringLiteral("Idle"));
    QVERIFY(!HalvernTest::lib()->isFaceLibMonitor(watched));

    CFaceTaskInfo one;
    // A task can name its library in libId or in the libIds list, as the second task does; both
    // have to count as use.
    one.libId = watched;
    long long t1 = -1;
    QCOMPARE(svc::storeFaceTask(SvcMakeChannelId(m_cam1, 1), one, &t1), 0);
    CFaceTaskInfo two;
    two.libIds = {listed};
    long long t2 = -1;
    QCOMPARE(svc::storeFaceTask(SvcMakeChannelId(m_cam1, 1), two, &t2), 0);

    QVERIFY(HalvernTest::lib()->isFaceLibMonitor(watched));
    QVERIFY(HalvernTest::lib()->isFaceLibMonitor(listed));
    QVERIFY(!HalvernTest::lib()->isFaceLibMonitor(idle));
    QList<CFaceLibInfo> libs;
    QCOMPARE(HalvernTest::lib()->FaceGetAllLib(m_cam1, libs), 0);
    // The listing must agree with isFaceLibMonitor. The loop also covers the camera's own entry
    // with id 0, which is not in use.
    for (const CFaceLibInfo& l : libs)
        QCOMPARE(l.inUse, l.id == watched || l.id == listed);

    QCOMPARE(svc::removeFaceTask(t1), 0);
    QCOMPARE(svc::removeFaceTask(t2), 0);
    // A task can be removed once; its id is unknown afterwards.
    QCOMPARE(svc::removeFaceTask(t2), int(SvcErr::NOT_FOUND));
    QVERIFY(!HalvernTest::lib()->isFaceLibMonitor(watched));
    for (COMMON_ID id : {watched, listed, idle})
        QCOMPARE(HalvernTest::lib()->FaceDeleteLib(id, 1), 0);
}

void FaceLibsTest::faceDetectionSwitch()
{
    CDevSmartStatus st;
    QCOMPARE(HalvernTest::lib()->FaceGetDevSmartStatus(m_cam2, st), 0);
    QCOMPARE(st.flag, 0);
    QCOMPARE(st.functions, std::list<int>({0}));
    QCOMPARE(st.states, std::list<int>({1}));
    QCOMPARE(HalvernTest::lib()->FaceGetDevSmartStatus(m_cam3, st), int(SvcErr::DEVICE_OFFLINE));

    // Added while face detection is still on, so that the delete refused below concerns a library
    // that exists and fails only because of the switch.
    const COMMON_ID lib = addLib(m_cam2, QStringLiteral("Door"));
    // Another smart function in force: face detection is off and the camera
    // refuses library changes until it is back on.
    CDevSmartStatus other;
    other.functions = {3};
    QCOMPARE(HalvernTest::lib()->FaceSetDevSmartStatus(m_cam2, other), 0);
    // The call fills in states in the object passed to it; the test sets only functions.
    QCOMPARE(other.states, std::list<int>({0}));
    CFaceLibInfo more;
    more.name = QStringLiteral("More");
    QCOMPARE(HalvernTest::lib()->FaceAddLib(m_cam2, more), int(SvcErr::NOT_SUPPORTED));
    std::list<CFaceInfo> faces{person("Di", 30000)};
    std::list<CBatchTaskResult> results;
    QCOMPARE(HalvernTest::lib()->BatchAddFace(lib, faces, results), int(SvcErr::NOT_SUPPORTED));
    QCOMPARE(HalvernTest::lib()->FaceDeleteLib(lib, 1), int(SvcErr::NOT_SUPPORTED));

    CDevSmartStatus face;
    face.functions = {0};
    QCOMPARE(HalvernTest::lib()->FaceSetDevSmartStatus(m_cam2, face), 0);
    QCOMPARE(HalvernTest::lib()->FaceGetDevSmartStatus(m_cam2, st), 0);
    QCOMPARE(st.states, std::list<int>({1}));
    // Works only now that function 0 is back in force; the same call was refused above.
    QCOMPARE(HalvernTest::lib()->FaceDeleteLib(lib, 1), 0);
}

void FaceLibsTest::customAttributesAreSeededOnce()
{
    EventRecorder events(EVENT_GROUP_FACE_LIB);
    std::list<CCustomProperty> seed;
    for (int i = 1; i <= 5; ++i) {
        CCustomProperty p;
        p.id = i;
        p.name = "Attribute" + std::to_string(i);
        // Only attribute 4 is disabled, which is the entry three steps past the first in the check
        // below.
        p.enabled = i != 4;
        seed.push_back(p);
    }
    QCOMPARE(HalvernTest::lib()->InitCustomProperty(seed), 0);
    seed.front().name = "Renamed";
    // Seeding again succeeds but changes nothing: the first name read back is still "Attribute1",
    // not "Renamed".
    QCOMPARE(HalvernTest::lib()->InitCustomProperty(seed), 0); // stored ones stay
    std::list<CCustomProperty> stored;
    QCOMPARE(HalvernTest::lib()->GetAllCustomProperty(stored), 0);
    QCOMPARE(int(stored.size()), 5);
    QCOMPARE(stored.front().name, std::string("Attribute1"));
    QCOMPARE(std::next(stored.begin(), 3)->enabled, 0);
    // One event for the five attributes together, and none expected from the second seeding.
    QTRY_COMPARE(events.count(88), 1);

    CCustomProperty bad;
    bad.id = 6;
    // An attribute with id 6 and no name set is refused as a bad parameter, not skipped.
    QCOMPARE(HalvernTest::lib()->InitCustomProperty({bad}), int(SvcErr::INVALID_PARAM));
}

void FaceLibsTest::cleanupTestCase()
{
    HalvernTest::lib()->CleanupService();
    CServiceManager::DelInstance();
}

HALVERN_TEST_MAIN(FaceLibsTest)
#include "tst_face_libs.moc"
