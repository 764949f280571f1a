// Face libraries of access terminals through the facade: listing, creating,
// renaming and deleting libraries with their events and the terminal's limit;
// adding and editing persons with the terminals' checks; the refusals for
// other devices and users without the module's rights.

#include "event_recorder.h"
#include "face_pictures.h"
#include "library_under_test.h"
#include "service_manager.h"
#include "sim_site.h"
#include "test_env.h"

#include <QtTest>

using HalvernTest::lib;

namespace {

// Builds the record a caller passes in. With id left at 0, AccessAddLib has to fill it, and
// libraryRefusals checks that a refused call does not. Type 3 is what libraryLifecycle expects to
// read back after a rename that never mentions the type.
CFaceLibInfo named(const QString& name, long long id = 0)
{
    CFaceLibInfo lib;
    lib.id = id;
    lib.name = name;
    lib.type = 3;
    return lib;
}

// Smallest picture the terminals take as a JPEG.
QByteArray jpeg(int size = 12000)
{
    return HalvernTest::pictureOfSize(size);
}

// A person who passes the terminal's checks as built, as long as the number and name given do, so
// a test can break a single field and know the cause of a refusal. The item number comes back in
// the person's batch result, which is how addingPersons tells its three answers apart.
CFaceInfo person(const QString& number, const std::string& name, int item = 0)
{
    CFaceInfo p;
    p.nItemNo = item;
    p.number = number;
    p.name = name;
    p.picture.path = QStringLiteral("face.jpg");
    p.picture.bytes = jpeg();
    return p;
}

using Entries = QList<QPair<QString, int>>;

// Names and member counts of a terminal's entries; a failed read shows as one
// entry holding its code.
Entries entries(long long dev)
{
    // The list goes in holding a stale entry. Had AccessGetDevLib appended to it, or left it alone
    // on a refusal, "stale" would show up in the comparison; for the camera the expected result is
    // the failure entry alone.
    QList<CFaceLibInfo> libs{named("stale")};
    const int rc = HalvernTest::lib()->AccessGetDevLib(dev, libs);
    Entries out;
    for (const CFaceLibInfo& l : libs)
        out.append({l.name, l.count});
    if (rc != 0)
        out.append({QStringLiteral("failed"), rc});
    return out;
}

} // namespace

// Qt Test runs the private slots in the order declared here, all against one running service and,
// for most tests, one terminal. Each test therefore deletes the libraries it made:
// libraryLifecycle and libraryRefusals expect the terminal to list nothing but its own "Door
// Controller" entry, and libraryLimit fills whatever room is left. A failed check returns from the
// slot at once, so later tests may then meet leftovers.
class AccessLibsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void libraryLifecycle();
    void libraryRefusals_data();
    void libraryRefusals();
    void libraryLimit();
    void addingPersons();
    void personChecks_data();
    void personChecks();
    void editingPersons();
    void deletedLibraryTakesItsPersons();
    void rights();

private:
    void flush(const EventRecorder* seen = nullptr);

    long long m_door = -1; // online access face terminal of the site
    // First encoder of the site: a device that exists but is of the wrong kind for these calls.
    long long m_camera = -1;
};

// Makes a later count() on a recorder final: everything reported before the call has arrived once
// the probe has. Pass a given recorder once only, because the marker is the same each time and one
// already recorded would end the second wait at once. A wait that times out returns from this
// helper, not from the test that called it.
void AccessLibsTest::flush(const EventRecorder* seen)
{
    // Each observer has its own queue, served in order: a probe event posted
    // after the others reaches an observer after them. The probe is waited for
    // on the recorder the test reads, since another observer's queue may run
    // ahead of it.
    EventRecorder probe(EVENT_GROUP_ACCESS_FACE_LIB);
    const CEventBean marker(SvcEvent::ACCESS_LIB_OTHER, -7);
    HalvernTest::lib()->ReportEvent(marker);
    QTRY_VERIFY(probe.has(marker));
    if (seen)
        QTRY_VERIFY(seen->has(marker));
}

// Writes the site before the service starts on it, then looks up the devices the other slots use.
// The one camera is there to supply an encoder for the refusals.
void AccessLibsTest::initTestCase()
{
    HalvernTest::writeSite({{"Recorders", 0}, {"Cameras", 1}});
    QCOMPARE(HalvernTest::lib()->StartupService(), 0);
    QCOMPARE(HalvernTest::loginAdmin(), 0);
    std::list<long long> ids;
    HalvernTest::lib()->DevGetDeviceList(DEVICE_TYPE_ACCESS, ids);
    QCOMPARE(int(ids.size()), 1);
    m_door = ids.front();
    CDeviceBean door;
    QCOMPARE(HalvernTest::lib()->DevGetElement(m_door, door), 0);
    // The capability is a bit mask, so it is tested for the one bit and not compared as a whole.
    QVERIFY(door.capability & DEV_CAPABILITY_ACCESS_FACE);
    // Emptied so that front() below is an encoder, whether or not the listing call clears its list
    // first.
    ids.clear();
    HalvernTest::lib()->DevGetDeviceList(DEVICE_TYPE_ENCODER, ids);
    QVERIFY(!ids.empty());
    m_camera = ids.front();
}

void AccessLibsTest::libraryLifecycle()
{
    // The recorder has to exist before the first library is added, or the events of the two
    // additions would be missed.
    EventRecorder events(EVENT_GROUP_ACCESS_FACE_LIB);
    QCOMPARE(entries(m_door), (Entries{{"Door Controller", 0}}));
    CFaceLibCapacity before;
    QCOMPARE(HalvernTest::lib()->GetAccessLibCap(m_door, before), 0);

    CFaceLibInfo staff = named("Staff");
    QCOMPARE(HalvernTest::lib()->AccessAddLib(m_door, staff), 0);
    // The library id alone leads back to its terminal, which is why renaming, reading and deleting
    // below name no device.
    QCOMPARE(SvcDeviceOfLibrary(staff.id), m_door);
    CFaceLibInfo guests = named("Guests");
    QCOMPARE(HalvernTest::lib()->AccessAddLib(m_door, guests), 0);
    QVERIFY(guests.id != staff.id);
    QCOMPARE(entries(m_door), (Entries{{"Door Controller", 0}, {"Staff", 0}, {"Guests", 0}}));
    CFaceLibCapacity after;
    QCOMPARE(HalvernTest::lib()->GetAccessLibCap(m_door, after), 0);
    // For a terminal, total is the number of libraries that can still be added, not the number
    // present: two additions lower it by two, and libraryLimit sees it reach 0.
    QCOMPARE(after.total, before.total - 2);

    staff.name = QStringLiteral("Lobby(North)");
    QCOMPARE(HalvernTest::lib()->AccessEditLib(staff), 0);
    CFaceLibInfo read;
    QCOMPARE(HalvernTest::lib()->GetAccessLibInfo(staff.id, read), 0);
    QCOMPARE(read.name, QStringLiteral("Lobby(North)"));
    QCOMPARE(read.type, 3);

    // The second argument has to be 1 here; deletedLibraryTakesItsPersons shows that 0 is refused
    // and leaves the library in place.
    QCOMPARE(HalvernTest::lib()->AccessDeleteLib(guests.id, 1), 0);
    QCOMPARE(HalvernTest::lib()->GetAccessLibInfo(guests.id, read), int(SvcErr::NOT_FOUND));
    QCOMPARE(entries(m_door), (Entries{{"Door Controller", 0}, {"Lobby(North)", 0}}));

    flush(&events);
    // Event 83 carries the library id and what happened to it: 0 for added, 1 for deleted, 2 for
    // renamed. The two additions must also arrive in the order they were made.
    QVERIFY(events.indexOf(CEventBean(83, staff.id, 0))
            < events.indexOf(CEventBean(83, guests.id, 0)));
    QVERIFY(events.has(CEventBean(83, staff.id, 2)));
    QVERIFY(events.has(CEventBean(83, guests.id, 1)));
    // Done after the events were checked, only to leave the terminal as it was found.
    QCOMPARE(HalvernTest::lib()->AccessDeleteLib(staff.id, 1), 0);
}

// Each row gives the expected return code of AccessAddLib. An empty name and an overlong one have
// separate codes, the same two that personChecks_data expects for a person's name. A device of the
// wrong kind (4) is likewise told apart from one that does not exist (8).
void AccessLibsTest::libraryRefusals_data()
{
    QTest::addColumn<int>("device"); // 0 door, 1 camera, 2 unknown
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("code");
    QTest::newRow("empty name") << 0 << QString() << 2139;
    QTest::newRow("21 characters") << 0 << QString(21, QLatin1Char('x')) << 2140;
    QTest::newRow("camera") << 1 << "Staff" << 4;
    QTest::newRow("unknown device") << 2 << "Staff" << 8;
}

void AccessLibsTest::libraryRefusals()
{
    QFETCH(int, device);
    QFETCH(QString, name);
    QFETCH(int, code);
    // 99999 is an id that no device of this small site is expected to have.
    const long long dev = device == 0 ? m_door : device == 1 ? m_camera : 99999;
    CFaceLibInfo lib = named(name);
    QCOMPARE(HalvernTest::lib()->AccessAddLib(dev, lib), code);
    QCOMPARE(lib.id, 0LL);
    // Rows for the door fail on the name alone, so reading its list still works; for the other
    // devices reading is refused with the same code as adding.
    if (device != 0)
        QCOMPARE(entries(dev), (Entries{{"failed", code}}));
    // Whatever the reason for the refusal, nothing may have been added to the real terminal.
    QCOMPARE(entries(m_door), (Entries{{"Door Controller", 0}}));
}

// Fills the terminal to its limit, checks that one more library is refused, and empties it again.
// The room is read from the terminal, so the test holds for any limit above zero.
void AccessLibsTest::libraryLimit()
{
    QList<long long> made;
    CFaceLibCapacity cap;
    QCOMPARE(HalvernTest::lib()->GetAccessLibCap(m_door, cap), 0);
    const int room = cap.total;
    QVERIFY(room > 0);
    for (int i = 0; i < room; ++i) {
        CFaceLibInfo lib = named(QStringLiteral("L%1").arg(i));
        QCOMPARE(HalvernTest::lib()->AccessAddLib(m_door, lib), 0);
        made << lib.id;
    }
    QCOMPARE(HalvernTest::lib()->GetAccessLibCap(m_door, cap), 0);
    QCOMPARE(cap.total, 0);
    CFaceLibInfo extra = named("one more");
    // A full terminal answers with a code of its own, 2100, although the name itself is fine.
    QCOMPARE(HalvernTest::lib()->AccessAddLib(m_door, extra), 2100);
    for (long long id : made)
        QCOMPARE(HalvernTest::lib()->AccessDeleteLib(id, 1), 0);
    QCOMPARE(HalvernTest::lib()->GetAccessLibCap(m_door, cap), 0);
    // Deleting gives the room back in full, so the limit counts the libraries present and not
    // those ever made.
    QCOMPARE(cap.total, room);
}

// A batch is judged person by person: the call returns 0 although one of the three is refused, and
// the reasons stand in the results. Only the two accepted persons show up in the member count and
// in the free space.
void AccessLibsTest::addingPersons()
{
    CFaceLibInfo lib = named("Staff");
    QCOMPARE(HalvernTest::lib()->AccessAddLib(m_door, lib), 0);
    CFaceLibCapacity before;
    QCOMPARE(HalvernTest::lib()->GetAccessLibCap(m_door, before), 0);
    EventRecorder events(EVENT_GROUP_ACCESS_FACE_LIB);

    std::list<CFaceInfo> persons{person("A-1", "Ann", 7), person("B 2", "Bob", 8),
                                 person("C_3", "Cy", 9)};
    persons.back().picture = CPicFile();
    persons.back().icNo = "IC42";
    // Starts with one entry on purpose. Three results afterwards, not four, show that the call
    // replaces the list's content.
    std::list<CBatchTaskResult> results(1);
    QCOMPARE(HalvernTest::lib()->AccessBatchAddFace(lib.id, persons, results), 0);
    QCOMPARE(int(results.size()), 3);
    auto r = results.begin();
    QCOMPARE(r->nItemNo, 7);
    QCOMPARE(r->nResult, 0);
    QVERIFY(r->lId > 0);
    const long long ann = r->lId;
    ++r;
    QCOMPARE(r->nItemNo, 8);
    QCOMPARE(r->nResult, 2108); // a blank is no part of a No.
    ++r;
    QCOMPARE(r->nItemNo, 9);
    QCOMPARE(r->nResult, 0); // an IC card stands in for the picture
    QVERIFY(r->lId > 0 && r->lId != ann);

    QCOMPARE(entries(m_door), (Entries{{"Door Controller", 0}, {"Staff", 2}}));
    CFaceLibCapacity after;
    QCOMPARE(HalvernTest::lib()->GetAccessLibCap(m_door, after), 0);
    // Persons use up free, as libraries use up total: two stored out of three lower it by two.
    QCOMPARE(after.free, before.free - 2);
    flush(&events);
    // The whole batch is reported by a single event 84 carrying the library id, not by one event
    // for each person.
    QCOMPARE(events.count(84), 1);
    QVERIFY(events.has(CEventBean(84, lib.id)));

    // A library that is gone takes nobody, and the results stay untouched.
    QCOMPARE(HalvernTest::lib()->AccessDeleteLib(lib.id, 1), 0);
    // The list still holds three answers from the first batch; emptied, it shows at once whether
    // the refused call wrote anything.
    results.clear();
    QCOMPARE(HalvernTest::lib()->AccessBatchAddFace(lib.id, persons, results),
             int(SvcErr::NOT_FOUND));
    QVERIFY(results.empty());
}

// Each row changes one field of a valid person. For the picture field the value is "png", "none"
// or a size in bytes. Length and forbidden characters have separate codes, as with 2109 and 2108
// for the No.
void AccessLibsTest::personChecks_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("code");
    QTest::newRow("name empty") << "name"
                                << "" << 2139;
    QTest::newRow("name 21") << "name" << QString(21, QChar(0x00e9)) << 2140;
    // Together with the row above this shows that characters are counted, not bytes: twenty of
    // these letters take 40 bytes in UTF-8 and still pass, while twenty-one are refused.
    QTest::newRow("name 20 non-ASCII") << "name" << QString(20, QChar(0x00e9)) << 0;
    QTest::newRow("No. empty") << "number"
                               << "" << 2107;
    QTest::newRow("No. 16") << "number" << QString(16, QLatin1Char('1')) << 2109;
    QTest::newRow("No. comma") << "number"
                               << "1,2" << 2108;
    QTest::newRow("ID No. 21") << "idNo" << QString(21, QLatin1Char('1')) << 2106;
    QTest::newRow("ID No. hyphen") << "idNo"
                                   << "12-3" << 2105;
    QTest::newRow("IC card 21") << "icNo" << QString(21, QLatin1Char('1')) << 2142;
    QTest::newRow("IC card blank") << "icNo"
                                   << "12 3" << 2141;
    QTest::newRow("remarks 21") << "remarks" << QString(21, QLatin1Char('r')) << 2110;
    QTest::newRow("picture not JPEG") << "picture"
                                      << "png" << 2130;
    // The limit is 512 * 1024 = 524288 bytes, and that size itself is still accepted; this row is
    // one byte above it.
    QTest::newRow("picture too large") << "picture"
                                       << "524289" << 2154;
    QTest::newRow("picture at the limit") << "picture"
                                          << "524288" << 0;
    // A person needs a picture or an IC card. Without a picture the card alone is enough, as the
    // third person in addingPersons shows.
    QTest::newRow("neither picture nor card") << "picture"
                                              << "none" << 2171;
}

// Sends the same changed person through both ways in, first as a new person and then as an edit of
// a stored one, and expects the same code from each.
void AccessLibsTest::personChecks()
{
    QFETCH(QString, field);
    QFETCH(QString, value);
    QFETCH(int, code);
    CFaceInfo p = person("P1", "Pat", 1);
    // Any field name without a branch of its own ends up as a picture row, with its value read as
    // a byte count, so a new field in the data needs a new branch here.
    if (field == "name")
        p.name = value.toStdString();
    else if (field == "number")
        p.number = value;
    else if (field == "idNo")
        p.idNo = value.toStdString();
    else if (field == "icNo")
        p.icNo = value.toStdString();
    else if (field == "remarks")
        p.remarks = value;
    else if (value == "png")
        p.picture.bytes = HalvernTest::pictureOfSize(20000, "PNG");
    else if (value == "none")
        p.picture = CPicFile();
    else
        p.picture.bytes = jpeg(value.toInt());

    CFaceLibInfo lib = named("Checks");
    QCOMPARE(HalvernTest::lib()->AccessAddLib(m_door, lib), 0);
    std::list<CFaceInfo> persons{p};
    std::list<CBatchTaskResult> results;
    // The call succeeds even when its only person is refused; the code of the row is found in the
    // result.
    QCOMPARE(HalvernTest::lib()->AccessBatchAddFace(lib.id, persons, results), 0);
    QCOMPARE(int(results.size()), 1);
    QCOMPARE(results.front().nResult, code);

    // Editing applies the same checks to a stored person.
    std::list<CFaceInfo> good{person("P2", "Pam")};
    results.clear();
    QCOMPARE(HalvernTest::lib()->AccessBatchAddFace(lib.id, good, results), 0);
    QCOMPARE(results.front().nResult, 0);
    // Pointing p at Pam's id turns the next call into an edit of her record. An edit returns the
    // check's code directly, having no result list. In the accepted rows P1 is already stored in
    // this library, so the edit gives a second person that number, and it still returns 0.
    p.id = results.front().lId;
    QCOMPARE(HalvernTest::lib()->AccessFaceEditInfo(p), code);
    QCOMPARE(HalvernTest::lib()->AccessDeleteLib(lib.id, 1), 0);
}

// Follows one person through a chain of edits in which each step depends on what the step before
// stored, above all on whether a picture is held. Their order cannot be changed.
void AccessLibsTest::editingPersons()
{
    CFaceLibInfo lib = named("Edits");
    QCOMPARE(HalvernTest::lib()->AccessAddLib(m_door, lib), 0);
    std::list<CFaceInfo> persons{person("E1", "Eve")};
    persons.front().icNo = "C1";
    std::list<CBatchTaskResult> results;
    QCOMPARE(HalvernTest::lib()->AccessBatchAddFace(lib.id, persons, results), 0);
    CFaceInfo eve = persons.front();
    // The batch hands out the new id in its result, so it is copied over by hand before the person
    // can be edited.
    eve.id = results.front().lId;
    eve.libId = lib.id;
    // Lets the batch's own event 84 pass before the recorder below is made; otherwise it could be
    // counted among the edits.
    flush();

    EventRecorder events(EVENT_GROUP_ACCESS_FACE_LIB);
    eve.name = "Eve Adams";
    eve.remarks = QStringLiteral("night shift");
    QCOMPARE(HalvernTest::lib()->AccessFaceEditInfo(eve), 0);

    // Without bytes, and without the stored picture's id, the picture is
    // removed; the IC card keeps the person valid.
    eve.picture = CPicFile();
    QCOMPARE(HalvernTest::lib()->AccessFaceEditInfo(eve), 0);
    // The removal was stored: naming a picture id no longer keeps one.
    eve.icNo.clear();
    eve.picture.id = "access-person-" + std::to_string(eve.id);
    // With the card gone and no stored picture behind the id, nothing is left to identify the
    // person by, hence the code for neither picture nor card.
    QCOMPARE(HalvernTest::lib()->AccessFaceEditInfo(eve), 2171);
    eve.picture.bytes = jpeg();
    QCOMPARE(HalvernTest::lib()->AccessFaceEditInfo(eve), 0);
    // Now the stored picture is kept by its id alone.
    eve.picture.bytes.clear();
    QCOMPARE(HalvernTest::lib()->AccessFaceEditInfo(eve), 0);

    flush(&events);
    // Five edits were sent and four accepted: the new name, the picture removed, the new picture,
    // and the picture kept by id. The refused one must report nothing.
    QCOMPARE(events.count(84), 4);
    QVERIFY(events.has(CEventBean(84, lib.id)));

    CFaceInfo nobody = eve;
    nobody.id = eve.id + 1000;
    QCOMPARE(HalvernTest::lib()->AccessFaceEditInfo(nobody), int(SvcErr::NOT_FOUND));
    QCOMPARE(HalvernTest::lib()->AccessDeleteLib(lib.id, 1), 0);
}

// Works on a terminal of its own, because it ends by removing the device and the other tests still
// need m_door.
void AccessLibsTest::deletedLibraryTakesItsPersons()
{
    const long long dev = HalvernTest::addTerminal("Gate Terminal", "10.0.0.61");
    QVERIFY(dev > 0);
    CFaceLibInfo lib = named("Visitors");
    QCOMPARE(HalvernTest::lib()->AccessAddLib(dev, lib), 0);
    std::list<CFaceInfo> persons{person("V1", "Vic")};
    std::list<CBatchTaskResult> results;
    QCOMPARE(HalvernTest::lib()->AccessBatchAddFace(lib.id, persons, results), 0);
    CFaceInfo vic = persons.front();
    vic.id = results.front().lId;
    // Shows that this very edit works while the library exists, so the NOT_FOUND further down can
    // only come from the deletion.
    QCOMPARE(HalvernTest::lib()->AccessFaceEditInfo(vic), 0);

    // The refused deletion must leave the library in place, or the next call could not succeed.
    QCOMPARE(HalvernTest::lib()->AccessDeleteLib(lib.id, 0), int(SvcErr::INVALID_PARAM));
    QCOMPARE(HalvernTest::lib()->AccessDeleteLib(lib.id, 1), 0);
    QCOMPARE(HalvernTest::lib()->AccessFaceEditInfo(vic), int(SvcErr::NOT_FOUND));

    // Removing the terminal removes its libraries.
    CFaceLibInfo other = named("Other");
    QCOMPARE(HalvernTest::lib()->AccessAddLib(dev, other), 0);
    QCOMPARE(HalvernTest::lib()->DevDelElement(dev), 0);
    CFaceLibInfo read;
    QCOMPARE(HalvernTest::lib()->GetAccessLibInfo(other.id, read), int(SvcErr::NOT_FOUND));
}

// Compares three sessions on one library: nobody logged in, "guard" with right 41, who may only
// read, and "clerk" with right 1, who may not even do that. The administrator comes back in
// between to store what the others then try to change.
void AccessLibsTest::rights()
{
    CFaceLibInfo lib = named("Rights");
    QCOMPARE(HalvernTest::lib()->AccessAddLib(m_door, lib), 0);
    CUserBean u;
    u.name = "guard";
    u.password = "Guard-Pw-1";
    u.level = USER_LEVEL_OPERATOR;
    u.menuRights = {41};
    QCOMPARE(HalvernTest::lib()->UserAddElement(u), 0);
    // Copied from guard, so the clerk logs in with the same password; only the name and the rights
    // differ.
    CUserBean none = u;
    none.name = "clerk";
    none.menuRights = {1};
    QCOMPARE(HalvernTest::lib()->UserAddElement(none), 0);

    QCOMPARE(HalvernTest::lib()->SessionLogout(), 0);
    QCOMPARE(entries(m_door), (Entries{{"failed", 2025}}));
    CFaceLibInfo read;
    QCOMPARE(HalvernTest::lib()->GetAccessLibInfo(lib.id, read), int(SvcErr::NO_PERMISSION));

    // Realtime monitoring reads the libraries, but neither enrols nor edits
    // persons nor manages libraries.
    QCOMPARE(HalvernTest::lib()->SessionLogin("guard", "Guard-Pw-1", 0), 0);
    QCOMPARE(HalvernTest::lib()->GetAccessLibInfo(lib.id, read), 0);
    std::list<CFaceInfo> persons{person("G1", "Gil")};
    std::list<CBatchTaskResult> results;
    QCOMPARE(HalvernTest::lib()->AccessBatchAddFace(lib.id, persons, results),
             int(SvcErr::NO_PERMISSION));
    QCOMPARE(HalvernTest::lib()->SessionLogout(), 0);
    QCOMPARE(HalvernTest::loginAdmin(), 0);
    // The administrator stores Gil so that guard has an existing person to edit. Otherwise a
    // missing person could be the reason for the refusal.
    QCOMPARE(HalvernTest::lib()->AccessBatchAddFace(lib.id, persons, results), 0);
    QCOMPARE(results.front().nResult, 0);
    QCOMPARE(HalvernTest::lib()->SessionLogout(), 0);
    QCOMPARE(HalvernTest::lib()->SessionLogin("guard", "Guard-Pw-1", 0), 0);
    CFaceInfo edited = persons.front();
    edited.id = results.front().lId;
    QCOMPARE(HalvernTest::lib()->AccessFaceEditInfo(edited), int(SvcErr::NO_PERMISSION));
    CFaceLibInfo extra = named("Guard's");
    QCOMPARE(HalvernTest::lib()->AccessAddLib(m_door, extra), int(SvcErr::NO_PERMISSION));
    // This record was filled by guard's own successful read, so it names a real library and only
    // the right is lacking.
    read.name = QStringLiteral("Renamed");
    QCOMPARE(HalvernTest::lib()->AccessEditLib(read), int(SvcErr::NO_PERMISSION));
    QCOMPARE(HalvernTest::lib()->AccessDeleteLib(lib.id, 1), int(SvcErr::NO_PERMISSION));

    QCOMPARE(HalvernTest::lib()->SessionLogout(), 0);
    QCOMPARE(HalvernTest::lib()->SessionLogin("clerk", "Guard-Pw-1", 0), 0);
    CFaceLibCapacity cap;
    QCOMPARE(HalvernTest::lib()->GetAccessLibCap(m_door, cap), int(SvcErr::NO_PERMISSION));
    QCOMPARE(HalvernTest::lib()->AccessBatchAddFace(lib.id, persons, results),
             int(SvcErr::NO_PERMISSION));
    CFaceInfo gil = persons.front();
    // The id still comes from the administrator's batch: the clerk's refused call above must have
    // left the results alone.
    gil.id = results.front().lId;
    QCOMPARE(HalvernTest::lib()->AccessFaceEditInfo(gil), int(SvcErr::NO_PERMISSION));

    QCOMPARE(HalvernTest::lib()->SessionLogout(), 0);
    QCOMPARE(HalvernTest::loginAdmin(), 0);
    QCOMPARE(HalvernTest::lib()->AccessDeleteLib(lib.id, 1), 0);
}

// The .moc include below is needed because the Q_OBJECT class is defined in this source file and
// not in a header.
HALVERN_TEST_MAIN(AccessLibsTest)
#include "tst_access_libs.moc"
