// Access control through the facade: the site's departments, employees and
// passage history; attendance computed from the passages; searches whose
// values stay values; visitors with their permissions; permission groups and
// the black list with their events; door commands whose state survives a
// restart; the rights each operation needs.

#include "../../svc/src/core/core.h"
#include "../../svc/src/core/device_store.h"
#include "../../svc/src/sim/acs_site.h"
#include "../../svc/src/store/store.h"
#include "batch_items.h"
#include "event_recorder.h"
#include "face_pictures.h"
#include "library_under_test.h"
#include "service_manager.h"
#include "sim_site.h"
#include "test_env.h"

#include <QtTest>

#include <sqlite3.h>

using HalvernTest::lib;

using HalvernTest::items;
using HalvernTest::results;

namespace {

// One search condition: the code names the field and the kind says how to compare. In the searches
// below, kind 0 takes an exact value, 5 looks for contained text, 3 and 4 bound a time from below
// and above, and 9 takes a list separated by commas. Values are text even for numbers and times.
CAlarmQueryCondItem item(int code, int kind, const std::string& value)
{
    CAlarmQueryCondItem i;
    i.condCode = code;
    i.opCode = kind;
    i.value = value;
    return i;
}

// The start is the index of a record, not of a page: pagesAndTotals asks for 20 records from index
// 40 and gets the 41st first. An empty list of conditions finds everything.
CAlarmQueryCond query(std::list<CAlarmQueryCondItem> its, int count = 20, int start = 0)
{
    CAlarmQueryCond c;
    c.pageSize = count;
    c.startIndex = start;
    c.items = std::move(its);
    return c;
}

// A visitor whose name and ID number decide whether the sign-in is accepted. The comma in the
// organization is deliberate: visitorSignIn checks that it comes back as part of the text.
CAcsPersonInfo visitor(const std::string& name, const std::string& idNo)
{
    CAcsPersonInfo p;
    p.name = name;
    p.idNo = idNo;
    p.idType = 2;
    p.phone = "555-0199";
    p.organization = "Acme, Ltd.";
    return p;
}

// Reads one number straight from the store, past the facade and its rights, so that a test can
// check answers against the tables themselves. It gives -1 when the statement yields no row, which
// no COUNT can be mistaken for.
long long sqlNumber(const char* sql)
{
    long long n = -1;
    svc::core().store().read([&](sqlite3* db) {
        svc::Statement st(db, sql);
        if (st.next())
            n = st.int64(0);
        return 0;
    });
    return n;
}

} // namespace

// The slots run in the order declared, on one store that keeps what earlier slots wrote. The order
// matters for the doors: doorCommands expects the first door of the second controller to be
// closed, and doorStateSurvivesRestart leaves it open.
class AcsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void siteDepartmentsAndEmployees();
    void attendanceFollowsPassages();
    void searchesBindTheirValues_data();
    void searchesBindTheirValues();
    void pagesAndTotals();
    void visitorSignIn();
    void visitorRefusals_data();
    void visitorRefusals();
    void permissionGroups();
    void blackList();
    void visitorsPassOnlyThroughTheirDoors();
    void doorCommands();
    void doorStateSurvivesRestart();
    void presetRanges_data();
    void presetRanges();
    void rights_data();
    void rights();

private:
    QList<long long> doors();
    // Id of the second controller as a device. It is not the id of a door, and permissionGroups
    // uses it as an example of a wrong one.
    long long m_controller2 = -1;
};

// Collects door ids controller by controller. With two doors on each, d[0] and d[1] belong to the
// first controller and d[2] and d[3] to the second, and the tests rely on that. Return codes are
// not looked at; a failed listing only makes the result shorter, which initTestCase would notice
// by its count.
QList<long long> AcsTest::doors()
{
    std::list<long long> devs;
    lib()->DevGetDeviceList(DEVICE_TYPE_ACCESS, devs);
    QList<long long> out;
    for (long long d : devs) {
        std::list<CChannelBean> chans;
        lib()->DevGetChannelList(d, CHANNEL_TYPE_DOOR, 128, chans);
        for (const CChannelBean& c : chans)
            out << c.chnId;
    }
    return out;
}

// The figures are tied to later checks: two controllers with two doors make the four doors below,
// and the three departments and five employees are counted in siteDepartmentsAndEmployees.
void AcsTest::initTestCase()
{
    HalvernTest::writeSite({{"Recorders", 0},
                            {"Cameras", 0},
                            {"DoorControllers", 2},
                            {"DoorsPerController", 2},
                            {"Departments", 3},
                            {"Employees", 5}});
    QCOMPARE(lib()->StartupService(), 0);
    QCOMPARE(HalvernTest::loginAdmin(), 0);
    m_controller2 = HalvernTest::deviceNamed("Door Controller 2", DEVICE_TYPE_ACCESS);
    QVERIFY(m_controller2 > 0);
    QCOMPARE(doors().size(), 4);
}

void AcsTest::siteDepartmentsAndEmployees()
{
    COrgBean root;
    QCOMPARE(lib()->GetDeptRoot(root), 0);
    QCOMPARE(root.type, int(ORG_TYPE_DEPARTMENT));
    std::list<COrgBean> depts;
    QCOMPARE(lib()->GetSubDeptOrgList(root.id, ORG_TYPE_DEPARTMENT, depts), 0);
    QStringList names;
    for (const COrgBean& d : depts)
        names << QString::fromStdString(d.name);
    QCOMPARE(names, (QStringList{"Engineering", "Sales", "Administration"}));
    // The call serves department trees only; asked for any other type of organization it must
    // refuse and not answer with an empty list.
    QCOMPARE(lib()->GetSubDeptOrgList(root.id, ORG_TYPE_ORG, depts), int(SvcErr::INVALID_PARAM));

    unsigned int total = 0;
    std::list<CAcsPersonBasicInfo> persons;
    // Condition 33 with value 1 selects the employees, the same value that the passages table
    // holds in person_type.
    QCOMPARE(lib()->AcsFindPersonList(query({item(33, 0, "1")}), total, persons), 0);
    QCOMPARE(total, 5u);
    QCOMPARE(persons.size(), size_t(5));
    for (const CAcsPersonBasicInfo& p : persons)
        QVERIFY(names.contains(QString::fromStdString(p.department)));

    // Thirty days of history: the oldest passage lies 30 days back, each
    // working day holds an in and an out of every employee.
    const long long oldest = sqlNumber("SELECT MIN(time) FROM acs_passages");
    const QDate first = QDateTime::fromSecsSinceEpoch(oldest).date();
    QCOMPARE(first.daysTo(QDate::currentDate()), 30LL);
    int workingDays = 0;
    // Counts from yesterday back to the thirtieth day, leaving out today. Qt numbers Monday as 1
    // and Sunday as 7, so up to 5 is a working day. Thirty days in a row hold 20 to 22 of them.
    for (int back = 1; back <= 30; ++back)
        workingDays += QDate::currentDate().addDays(-back).dayOfWeek() <= 5 ? 1 : 0;
    // Five employees with one entry and one exit each: 22 working days, for example, give 22 * 5 *
    // 2 = 220 passages. A passage written for today would upset the sum.
    QCOMPARE(sqlNumber("SELECT COUNT(*) FROM acs_passages WHERE person_type = 1"),
             workingDays * 5LL * 2);
    QVERIFY(sqlNumber("SELECT COUNT(*) FROM acs_passages WHERE person_type = 2") > 0);
}

// Takes one computed attendance day and derives it again from the raw passages, so both searches
// have to agree about the person, the day and the times.
void AcsTest::attendanceFollowsPassages()
{
    // The first person-day of the search against the passages of that day.
    unsigned int total = 0;
    std::list<CAttendanceRecord> days;
    // A page of one record is asked for, while total still counts all of this employee's days.
    QCOMPARE(lib()->AcsQueryAttendanceRecord(query({item(32, 5, "E0002")}, 1), total, days), 0);
    QVERIFY(total >= 10);
    QCOMPARE(days.size(), size_t(1));
    const CAttendanceRecord day = days.front();
    QCOMPARE(day.personNumber, QStringLiteral("E0002"));

    const QDate date = QDate::fromString(day.date, QStringLiteral("yyyy-MM-dd"));
    QVERIFY(date.isValid());
    std::list<CAcsPersonInoutRrecord> passes;
    // The day runs from local midnight to the next local midnight, written as seconds since the
    // epoch in decimal text.
    const std::string from = std::to_string(QDateTime(date, QTime(0, 0)).toSecsSinceEpoch());
    const std::string to = std::to_string(
        QDateTime(date.addDays(1), QTime(0, 0)).toSecsSinceEpoch());
    QCOMPARE(lib()->AcsFindInoutRecord(
                 query({item(5, 3, from), item(5, 4, to), item(32, 5, "E0002"), item(5, 7, to)}),
                 passes, total),
             0);
    // One entry and one exit. With any other number the assignment by direction in the loop could
    // overwrite a time already taken.
    QCOMPARE(total, 2u);
    unsigned int in = 0;
    unsigned int out = 0;
    for (const CAcsPersonInoutRrecord& p : passes) {
        QCOMPARE(p.personType, 1);
        QCOMPARE(QString::fromStdString(p.department), day.department);
        (p.direction == 0 ? in : out) = p.time;
        // Both photos are real pictures.
        QVERIFY(!QImage::fromData(p.capturedPhoto.bytes, "JPEG").isNull());
        QVERIFY(!QImage::fromData(p.registeredPhoto.bytes, "JPEG").isNull());
    }
    QCOMPARE(day.firstIn, QDateTime::fromSecsSinceEpoch(in).toString("hh:mm:ss"));
    QCOMPARE(day.lastOut, QDateTime::fromSecsSinceEpoch(out).toString("hh:mm:ss"));
    // The duration is in seconds: in at 08:30:00 and out at 17:30:00, for example, make 32400.
    QCOMPARE(day.duration, int(out - in));
    QCOMPARE(day.name, QString::fromStdString(passes.front().name));

    // Departments as a "," list: only the listed ones.
    QCOMPARE(
        lib()->AcsQueryAttendanceRecord(query({item(2, 9, "Sales,Nowhere")}, 200), total, days), 0);
    // Needed because the loop below would pass on an empty list. "Nowhere" matches no department
    // and must neither cause an error nor hide the Sales records.
    QVERIFY(!days.empty());
    for (const CAttendanceRecord& r : days)
        QCOMPARE(r.department, QStringLiteral("Sales"));
}

// Each row is one condition with the return code expected and whether anything should be found.
// Code 2 is a condition refused outright; 0 without records is a valid search that matches
// nothing.
void AcsTest::searchesBindTheirValues_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("rc");
    QTest::addColumn<bool>("some");

    QTest::newRow("door contains") << 4 << 5 << "Door 01" << 0 << true;
    // Put into the statement as SQL, this value would be true for every record; bound as a value
    // it is just a name that nobody has.
    QTest::newRow("quote stays text") << 1 << 5 << "x' OR '1'='1" << 0 << false;
    QTest::newRow("wildcard is literal") << 1 << 5 << "%" << 0 << false;
    // As a wildcard the underscore would stand for any character, so that E_00 would match the
    // E000 in E0002. Taken literally it matches no employee number.
    QTest::newRow("underscore is literal") << 32 << 5 << "E_00" << 0 << false;
    QTest::newRow("direction out") << 35 << 0 << "1" << 0 << true;
    // The direction is compared as a number, so text that merely begins with one is refused, not
    // cut down to its first digit.
    QTest::newRow("direction not a number") << 35 << 0 << "1 OR 1=1" << 2 << false;
    QTest::newRow("marker 6 filters nothing") << 5 << 6 << "" << 0 << true;
    // Unknown kinds and codes are refused. If they were ignored, the search would quietly return
    // more than was asked for.
    QTest::newRow("unknown kind") << 1 << 8 << "a" << 2 << false;
    QTest::newRow("unknown code") << 99 << 0 << "1" << 2 << false;
}

void AcsTest::searchesBindTheirValues()
{
    QFETCH(int, code);
    QFETCH(int, kind);
    QFETCH(QString, value);
    QFETCH(int, rc);
    QFETCH(bool, some);
    const long long before = sqlNumber("SELECT COUNT(*) FROM acs_passages");
    // Starts at 99 so that the call has to set it: a refused search must also leave total at 0.
    unsigned int total = 99;
    std::list<CAcsPersonInoutRrecord> found;
    QCOMPARE(
        lib()->AcsFindInoutRecord(query({item(code, kind, value.toStdString())}), found, total),
        rc);
    QCOMPARE(total > 0, some);
    QCOMPARE(!found.empty(), some);
    // Whatever text a value held, the table has as many rows as before the search.
    QCOMPARE(sqlNumber("SELECT COUNT(*) FROM acs_passages"), before);
}

void AcsTest::pagesAndTotals()
{
    const long long all = sqlNumber("SELECT COUNT(*) FROM acs_passages");
    unsigned int total = 0;
    std::list<CAcsPersonInoutRrecord> page;
    // Total counts every match, not just this page, so without conditions it equals the size of
    // the table.
    QCOMPARE(lib()->AcsFindInoutRecord(query({}, 20, 40), page, total), 0);
    QCOMPARE(qint64(total), all);
    QCOMPARE(page.size(), size_t(20));
    // Newest first, and the pages follow on from each other.
    std::list<CAcsPersonInoutRrecord> one;
    // The same index with a page of one record must lead to the same place, so the page size has
    // no effect on where a page starts.
    QCOMPARE(lib()->AcsFindInoutRecord(query({}, 1, 40), one, total), 0);
    QCOMPARE(one.front().time, page.front().time);
    QVERIFY(page.front().time >= page.back().time);
    // Starts three records before the end. With 240 passages that is index 237, leaving 237, 238
    // and 239: a short last page, not an error.
    QCOMPARE(lib()->AcsFindInoutRecord(query({}, 20, int(all) - 3), page, total), 0);
    QCOMPARE(page.size(), size_t(3));
}

// Follows a visitor from sign-in to sign-out: granting a group, signing in, setting the
// permission, reading everything back, changing the record and leaving. The group made first is
// deleted last, because it cannot go while a visitor holds it.
void AcsTest::visitorSignIn()
{
    // Groups to grant, on two doors.
    const QList<long long> d = doors();
    CAcsPermissionGroupInfo g;
    g.name = QStringLiteral("Lobby");
    g.flag = 1;
    g.templateId = 1;
    g.doors = {d[0], d[1]};
    QCOMPARE(lib()->AcsAddPermissionGroup(g), 0);

    unsigned int total = 0;
    std::list<CAcsPersonBasicInfo> staff;
    // The search has to yield exactly one employee, since front() is then used as the person
    // visited and again for the attempted deletion.
    QCOMPARE(lib()->AcsFindPersonList(query({item(33, 0, "1"), item(34, 5, "Li")}), total, staff),
             0);
    QCOMPARE(total, 1u);

    CAcsPersonInfo p = visitor("Zoë Ångström", "P123456");
    p.visitPersonId = static_cast<unsigned int>(staff.front().personId);
    for (int i = 0; i < 2; ++i) {
        CPicFile pic;
        // The two pictures differ in size, so comparing the second one below also shows that their
        // order was kept.
        pic.bytes = HalvernTest::pictureOfSize(12000 + i);
        p.photos << pic;
    }
    // An index into photos counted from 0, so this is the second picture.
    p.majorPhoto = 1;
    QCOMPARE(lib()->AcsAddPersonInfo(p), 0);
    // The permission calls take the person's id as an unsigned int, so an id beyond 32 bits would
    // be cut off in the casts below.
    QVERIFY(p.personId > 0 && p.personId <= 0xFFFFFFFFLL);

    CAcsPersonPermissionInfo perm;
    perm.personId = p.personId;
    // Valid from an hour ago for 86400 seconds, which leaves 23 hours from now.
    perm.validStart = unsigned(QDateTime::currentSecsSinceEpoch() - 3600);
    perm.validEnd = perm.validStart + 86400;
    perm.groups << CAcsPermissionGroup{g.groupId, g.name};
    QCOMPARE(lib()->AcsSetPersonPermission(perm), 0);

    CAcsPersonInfo back;
    // The call takes the id from the same record that it fills, so it has to be set first.
    back.personId = p.personId;
    QCOMPARE(lib()->AcsGetPersonInfo(back), 0);
    QCOMPARE(back.name, p.name);
    QCOMPARE(back.organization, std::string("Acme, Ltd."));
    QCOMPARE(back.photos.size(), 2);
    QCOMPARE(back.photos[1].bytes, p.photos[1].bytes);
    QCOMPARE(back.majorPhoto, 1u);
    // Only the id of the person visited was sent; the name and department are filled in from that
    // employee when the record is read.
    QCOMPARE(back.visitPersonName, staff.front().name);
    QCOMPARE(back.visitPersonDept, staff.front().department);
    CAcsPersonPermissionInfo permBack;
    QCOMPARE(lib()->AcsGetPersonPermission(unsigned(p.personId), permBack), 0);
    QCOMPARE(permBack.validEnd, perm.validEnd);
    QCOMPARE(permBack.groups, perm.groups);

    std::list<CAcsPersonRegisterRecord> regs;
    // "Li W" is no part of the visitor's own name, so condition 38 finds the register entry
    // through the person visited.
    QCOMPARE(lib()->AcsFindPersonRegisterRecord(query({item(38, 5, "Li W")}), regs, total), 0);
    QCOMPARE(total, 1u);
    QCOMPARE(regs.front().personId, unsigned(p.personId));
    QCOMPARE(regs.front().name, p.name);

    // Modify replaces; the ID number stays the visitor's own.
    back.phone = "555-0200";
    back.photos.removeFirst();
    // With the first photo gone a single one is left, at index 0; the old index 1 would point past
    // the end.
    back.majorPhoto = 0;
    QCOMPARE(lib()->AcsModifyPersonInfo(back), 0);
    CAcsPersonInfo again;
    again.personId = p.personId;
    QCOMPARE(lib()->AcsGetPersonInfo(again), 0);
    QCOMPARE(again.phone, std::string("555-0200"));
    QCOMPARE(again.photos.size(), 1);

    // The group is held now: it cannot go until the visitor has signed out.
    auto del = items({g.groupId});
    QCOMPARE(lib()->AcsDeleteAcsPermissionGroup(del), 0);
    // The call itself succeeds and the refusal stands with the item: 2086 is the answer for a
    // group that somebody still holds.
    QCOMPARE(results(del), QList<int>{2086});
    auto out = items({p.personId, staff.front().personId});
    QCOMPARE(lib()->AcsBatchDeletePerson(out), 0);
    // The visitor is signed out, while the employee in the same batch is refused with 2081, the
    // code also given for a visitor who is no longer there. One bad item does not stop the others.
    QCOMPARE(results(out), (QList<int>{0, 2081}));
    QCOMPARE(lib()->AcsGetPersonInfo(again), 2081);
    // A new list, since the old one still carries the 2086 of the first attempt.
    del = items({g.groupId});
    QCOMPARE(lib()->AcsDeleteAcsPermissionGroup(del), 0);
    QCOMPARE(results(del), QList<int>{0});
}

// Each row gives the name, the ID number, the number of photos and the size of each, with the
// expected return code. The number BL-1 is the one visitorRefusals puts on the black list.
void AcsTest::visitorRefusals_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("idNo");
    QTest::addColumn<int>("photos");
    QTest::addColumn<int>("photoBytes");
    QTest::addColumn<int>("rc");

    QTest::newRow("listed document") << "Ann"
                                     << "BL-1" << 0 << 0 << 2088;
    QTest::newRow("empty number") << "Ann"
                                  << "" << 0 << 0 << 2103;
    // A name made of blanks alone counts as empty.
    QTest::newRow("empty name") << " "
                                << "X1" << 0 << 0 << 2;
    QTest::newRow("seven photos") << "Ann"
                                  << "X2" << 7 << 1000 << 2;
    QTest::newRow("photo over 512 K") << "Ann"
                                      << "X3" << 1 << 524289 << 2;
    // 512 * 1024 = 524288 bytes is still accepted; the row above is one byte larger.
    QTest::newRow("photo of 512 K") << "Ann"
                                    << "X4" << 1 << 524288 << 0;
}

void AcsTest::visitorRefusals()
{
    QFETCH(QString, name);
    QFETCH(QString, idNo);
    QFETCH(int, photos);
    QFETCH(int, photoBytes);
    QFETCH(int, rc);
    QList<CAcsBlackListInfo> listed;
    lib()->AcsGetBlackListList(listed);
    // Runs once for every data row, so the entry is added only while the list is empty; a second
    // attempt would be refused as a duplicate.
    if (listed.isEmpty()) {
        CAcsBlackListInfo e;
        // The entry has type 0 while visitor() uses type 2, and the sign-in is refused all the
        // same: a different document type does not get a listed number through.
        e.idType = 0;
        e.idNo = "BL-1";
        QCOMPARE(lib()->AcsAddPersonBlackList(e), 0);
    }
    CAcsPersonInfo p = visitor(name.toStdString(), idNo.toStdString());
    for (int i = 0; i < photos; ++i) {
        CPicFile pic;
        pic.bytes = HalvernTest::pictureOfSize(photoBytes);
        p.photos << pic;
    }
    const long long before = sqlNumber("SELECT COUNT(*) FROM acs_persons");
    QCOMPARE(lib()->AcsAddPersonInfo(p), rc);
    // A refused sign-in must leave no row behind. The count is taken afresh for each data row, so
    // what earlier rows left in the table does not matter.
    QCOMPARE(sqlNumber("SELECT COUNT(*) FROM acs_persons"), before + (rc == 0 ? 1 : 0));
    if (rc == 0) {
        auto out = items({p.personId});
        QCOMPARE(lib()->AcsBatchDeletePerson(out), 0);
    }
}

// Takes one group through adding, changing and deleting, each of which must raise one event. The
// refusals in between must raise none, so the count goes 1, 2, 2, 3.
void AcsTest::permissionGroups()
{
    std::list<CPlanTemplateInfo> templates;
    QCOMPARE(lib()->GetAllAcsTemplate(templates), 0);
    QVERIFY(templates.size() >= 2);
    QCOMPARE(templates.front().name, std::string("All Day"));
    QCOMPARE(std::next(templates.begin())->name, std::string("Work Day"));

    const QList<long long> d = doors();
    EventRecorder events(EVENT_GROUP_VISITOR);
    CAcsPermissionGroupInfo g;
    g.name = QStringLiteral("Stores, night");
    g.flag = 1;
    g.templateId = 2;
    g.doors = {d[2], d[3]};
    QCOMPARE(lib()->AcsAddPermissionGroup(g), 0);
    QVERIFY(g.groupId > 0 && g.groupId <= 0xFFFFFFFFLL);
    // Events arrive after the call has returned, so the count is waited for. The next check makes
    // sure that they were delivered on a thread other than the test's.
    QTRY_COMPARE(events.count(SvcEvent::PERMISSION_GROUPS), 1);
    QVERIFY(events.allOffThread(QThread::currentThread()));

    // Changing a group replaces its doors: from d[2] and d[3] only d[3] may remain when it is read
    // back.
    g.doors = {d[3]};
    g.name = QStringLiteral("Stores");
    QCOMPARE(lib()->AcsModifyPermissionGroup(g), 0);
    CAcsPermissionGroupInfo back;
    QCOMPARE(lib()->AcsGetPermissionGroupInfo(unsigned(g.groupId), back), 0);
    QCOMPARE(back.name, QStringLiteral("Stores"));
    QCOMPARE(back.doors, QList<long long>{d[3]});
    QCOMPARE(back.templateId, 2u);
    QTRY_COMPARE(events.count(SvcEvent::PERMISSION_GROUPS), 2);

    // Refused: no door, no name, a door that is no door, an unknown template.
    CAcsPermissionGroupInfo bad = g;
    bad.doors.clear();
    QCOMPARE(lib()->AcsModifyPermissionGroup(bad), int(SvcErr::INVALID_PARAM));
    bad = g;
    bad.name.clear();
    QCOMPARE(lib()->AcsAddPermissionGroup(bad), int(SvcErr::INVALID_PARAM));
    bad = g;
    // The id exists but belongs to a controller. A group takes the ids of door channels only.
    bad.doors = {m_controller2};
    QCOMPARE(lib()->AcsAddPermissionGroup(bad), int(SvcErr::INVALID_PARAM));
    bad = g;
    bad.templateId = 999;
    QCOMPARE(lib()->AcsAddPermissionGroup(bad), int(SvcErr::INVALID_PARAM));
    QCOMPARE(events.count(SvcEvent::PERMISSION_GROUPS), 2);

    // The second id is unknown and gets its own NOT_FOUND; the first group is deleted regardless.
    auto del = items({g.groupId, 987654});
    QCOMPARE(lib()->AcsDeleteAcsPermissionGroup(del), 0);
    QCOMPARE(results(del), (QList<int>{0, int(SvcErr::NOT_FOUND)}));
    QTRY_COMPARE(events.count(SvcEvent::PERMISSION_GROUPS), 3);
    QCOMPARE(lib()->AcsGetPermissionGroupInfo(unsigned(g.groupId), back), int(SvcErr::NOT_FOUND));
}

void AcsTest::blackList()
{
    EventRecorder events(EVENT_GROUP_VISITOR);
    CAcsBlackListInfo e;
    e.idType = 3;
    e.idNo = "DL-77";
    QCOMPARE(lib()->AcsAddPersonBlackList(e), 0);
    QVERIFY(e.entryId > 0);
    QTRY_COMPARE(events.count(SvcEvent::BLACK_LIST), 1);
    // A copy of the stored entry with the same type and number; listing a document twice gives
    // 2087.
    CAcsBlackListInfo dup = e;
    QCOMPARE(lib()->AcsAddPersonBlackList(dup), 2087);
    // Blanks alone count as no number, with the same code that an empty number gets at a visitor's
    // sign-in.
    dup.idNo = "  ";
    QCOMPARE(lib()->AcsAddPersonBlackList(dup), 2103);

    CAcsBlackListInfo other;
    other.idType = 99;
    other.idNo = "Z-1";
    QCOMPARE(lib()->AcsAddPersonBlackList(other), 0);
    other.idNo = "DL-77";
    // A change is held to the same rule as an addition. The types differ here, 99 against 3, so it
    // is the number alone that must not occur twice.
    QCOMPARE(lib()->AcsModifyPersonBlackList(other), 2087);
    other.idNo = "Z-2";
    QCOMPARE(lib()->AcsModifyPersonBlackList(other), 0);
    QList<CAcsBlackListInfo> all;
    QCOMPARE(lib()->AcsGetBlackListList(all), 0);
    // Relies on the newest entry being listed last, since entries from earlier tests may still be
    // in front of it.
    QCOMPARE(all.last().idNo, std::string("Z-2"));
    QCOMPARE(all.last().idType, 99);

    auto del = items({e.entryId, other.entryId});
    QCOMPARE(lib()->AcsDeletePersonBlackList(del), 0);
    QCOMPARE(results(del), (QList<int>{0, 0}));
    // Four events: two additions, one accepted change, and one for the deletion of both entries
    // together. The refused calls add none.
    QTRY_COMPARE(events.count(SvcEvent::BLACK_LIST), 4);
    QVERIFY(events.allOffThread(QThread::currentThread()));
}

// Gives two visitors the same group and lets only the period differ, then has the site generate
// passages. Those found must all belong to the visitor whose period covers the present, at the one
// door of the group.
void AcsTest::visitorsPassOnlyThroughTheirDoors()
{
    const QList<long long> d = doors();
    CAcsPermissionGroupInfo g;
    g.name = QStringLiteral("Door 4 only");
    g.flag = 1;
    g.templateId = 1;
    // The fourth door overall is the second door of the second controller, which is why the names
    // below end in "Door 02" and "Controller 2".
    g.doors = {d[3]};
    QCOMPARE(lib()->AcsAddPermissionGroup(g), 0);
    CAcsPersonInfo now = visitor("Valid Vera", "VV-1");
    CAcsPersonInfo late = visitor("Expired Ed", "EE-1");
    QCOMPARE(lib()->AcsAddPersonInfo(now), 0);
    QCOMPARE(lib()->AcsAddPersonInfo(late), 0);
    const unsigned int t = unsigned(QDateTime::currentSecsSinceEpoch());
    CAcsPersonPermissionInfo perm;
    perm.groups << CAcsPermissionGroup{g.groupId, g.name};
    perm.personId = now.personId;
    perm.validStart = t - 60;
    perm.validEnd = t + 3600;
    QCOMPARE(lib()->AcsSetPersonPermission(perm), 0);
    perm.personId = late.personId;
    // This period ended an hour ago, so Ed holds the group but may not pass at the present time.
    perm.validStart = t - 7200;
    perm.validEnd = t - 3600;
    QCOMPARE(lib()->AcsSetPersonPermission(perm), 0);

    // One passage for each seed from 1 to 60. Many are written because a single one need not be a
    // visitor's, and each write must report success.
    for (unsigned int seed = 1; seed <= 60; ++seed)
        QCOMPARE(svc::core().store().write([&](sqlite3* db) {
            return svc::writeSitePassage(db, QDateTime::currentDateTime(), seed);
        }),
                 0);
    unsigned int total = 0;
    std::list<CAcsPersonInoutRrecord> found;
    QCOMPARE(lib()->AcsFindInoutRecord(query({item(33, 0, "0")}, 100), found, total), 0);
    // Without this the loop would pass if no visitor had gone through at all. Value 0 of condition
    // 33 selects the visitors, and a page of 100 has room for all 60 new passages.
    QVERIFY(total > 0);
    for (const CAcsPersonInoutRrecord& r : found) {
        QCOMPARE(r.name, std::string("Valid Vera"));
        QVERIFY(QString::fromStdString(r.doorName).endsWith(QStringLiteral("Door 02")));
        QVERIFY(QString::fromStdString(r.deviceName).endsWith(QStringLiteral("Controller 2")));
    }
}

// Sends one command to several doors whose answers differ, then reads the states back: doorState 0
// is open and 1 is closed.
void AcsTest::doorCommands()
{
    const QList<long long> d = doors();
    EventRecorder events(EVENT_GROUP_DEVICE);
    QCOMPARE(svc::setDeviceStatus(m_controller2, 2019), 0);
    auto open = items({d[0], d[1], d[2], 424242});
    QCOMPARE(lib()->DoorSetCommand(DOOR_ACTION_OPEN, open), 0);
    // The status set on the controller comes back as the result for its door, and an unknown id
    // gets NOT_FOUND, while the first two doors are opened and the call as a whole returns 0.
    QCOMPARE(results(open), (QList<int>{0, 0, 2019, int(SvcErr::NOT_FOUND)}));
    // The event names the controller, not the single door, so a listener has to read the
    // controller's channels again.
    QTRY_VERIFY(
        events.has(CEventBean(SvcEvent::CHANNELS_CHANGED,
                              HalvernTest::deviceNamed("Door Controller", DEVICE_TYPE_ACCESS))));
    std::list<long long> devs;
    lib()->DevGetDeviceList(DEVICE_TYPE_ACCESS, devs);
    std::list<CChannelBean> chans;
    QCOMPARE(lib()->DevGetChannelList(devs.front(), CHANNEL_TYPE_DOOR, 128, chans), 0);
    QCOMPARE(chans.front().doorState, 0);
    QCOMPARE(chans.back().doorState, 0);
    // The status is put back because later tests send commands to this controller.
    QCOMPARE(svc::setDeviceStatus(m_controller2, 0), 0);
    QCOMPARE(lib()->DevGetChannelList(m_controller2, CHANNEL_TYPE_DOOR, 128, chans), 0);
    // The refused command must not have changed the stored state: the door is still closed.
    QCOMPARE(chans.front().doorState, 1);

    auto close = items({d[1]});
    QCOMPARE(lib()->DoorSetCommand(DOOR_ACTION_CLOSE, close), 0);
    QCOMPARE(results(close), QList<int>{0});
    // An unknown action fails the whole call, unlike an unknown door, which fails only its own
    // item.
    QCOMPARE(lib()->DoorSetCommand(7, close), int(SvcErr::INVALID_PARAM));
}

// Opens one door, takes the service down and starts it again. The ids collected before the restart
// are compared with those read after it, so the channels must keep their ids as well as their
// states.
void AcsTest::doorStateSurvivesRestart()
{
    const QList<long long> d = doors();
    auto open = items({d[2]});
    QCOMPARE(lib()->DoorSetCommand(DOOR_ACTION_OPEN, open), 0);
    // Ends the running instance. After that the service has to be started and the administrator
    // logged in anew before the facade can be used.
    CServiceManager::DelInstance();
    QCOMPARE(lib()->StartupService(), 0);
    QCOMPARE(HalvernTest::loginAdmin(), 0);
    std::list<CChannelBean> chans;
    QCOMPARE(lib()->DevGetChannelList(m_controller2, CHANNEL_TYPE_DOOR, 128, chans), 0);
    QCOMPARE(chans.front().chnId, d[2]);
    QCOMPARE(chans.front().doorState, 0);
    // The neighbouring door was not touched and must come back closed, which shows that states are
    // kept door by door.
    QCOMPARE(chans.back().doorState, 1);
}

// The ranges count the present day in: seven days up to 10 March begin on 4 March. For 90 days it
// is 21 in December, 31 in January, 28 in February and 10 in March.
void AcsTest::presetRanges_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QDate>("start");
    QTest::newRow("today") << 0 << QDate(2023, 3, 10);
    QTest::newRow("last 7 days") << 2 << QDate(2023, 3, 4);
    QTest::newRow("last 30 days") << 3 << QDate(2023, 2, 9);
    QTest::newRow("last 90 days") << 4 << QDate(2022, 12, 11);
}

void AcsTest::presetRanges()
{
    QFETCH(int, type);
    QFETCH(QDate, start);
    QDateTime from;
    QDateTime to;
    // The day is passed in, so the result does not depend on the clock. The range ends at the
    // midnight after that day, so that the whole of it is covered.
    CCommonUtil::SetDateTimeByType(type, QDate(2023, 3, 10), from, to);
    QCOMPARE(from, QDateTime(start, QTime(0, 0)));
    QCOMPARE(to, QDateTime(QDate(2023, 3, 11), QTime(0, 0)));
}

// Each row is an operator with a single right, and the answers follow the order in which rights()
// makes its calls. Right 19 opens two areas, the permission groups and the black list.
void AcsTest::rights_data()
{
    QTest::addColumn<int>("right");
    QTest::addColumn<QList<int>>("answers"); // records, doors, visitors, groups, black list
    QTest::newRow("records") << 16 << QList<int>{0, 2025, 2025, 2025, 2025};
    QTest::newRow("doors") << 17 << QList<int>{2025, 0, 2025, 2025, 2025};
    QTest::newRow("visitors") << 18 << QList<int>{2025, 2025, 0, 2025, 2025};
    QTest::newRow("config") << 19 << QList<int>{2025, 2025, 2025, 0, 0};
}

void AcsTest::rights()
{
    QFETCH(int, right);
    QFETCH(QList<int>, answers);
    CUserBean u;
    // The name carries the right, such as "acs16", so the users made by the four rows do not
    // clash. The ID numbers below are kept apart in the same way.
    u.name = "acs" + std::to_string(right);
    u.password = "Acs-Pw-12";
    u.level = USER_LEVEL_OPERATOR;
    u.menuRights = {right};
    QCOMPARE(HalvernTest::loginAdmin(), 0);
    QCOMPARE(lib()->UserAddElement(u), 0);
    QCOMPARE(lib()->SessionLogout(), 0);
    QCOMPARE(lib()->SessionLogin(u.name.c_str(), "Acs-Pw-12", 0), 0);

    unsigned int total = 0;
    std::list<CAcsPersonInoutRrecord> recs;
    // Already runs in the operator's session, so listing devices and doors has to work with any
    // one of the four rights.
    auto door = items({doors().first()});
    CAcsPersonInfo p = visitor("Rights", "R-" + std::to_string(right));
    CAcsPermissionGroupInfo g;
    g.name = QStringLiteral("R");
    g.templateId = 1;
    g.doors = {doors().first()};
    CAcsBlackListInfo e;
    e.idNo = "RB-" + std::to_string(right);
    // The elements of a braced list are evaluated from left to right, so the calls run in the
    // order of the expected answers. Every request is valid in itself, which leaves the right as
    // the only reason for a refusal.
    const QList<int> got{lib()->AcsFindInoutRecord(query({}), recs, total),
                         lib()->DoorSetCommand(DOOR_ACTION_CLOSE, door), lib()->AcsAddPersonInfo(p),
                         lib()->AcsAddPermissionGroup(g), lib()->AcsAddPersonBlackList(e)};
    QCOMPARE(got, answers);
    QCOMPARE(lib()->SessionLogout(), 0);
    QList<CAcsBlackListInfo> listed;
    // Without a session even reading the black list is refused.
    QCOMPARE(lib()->AcsGetBlackListList(listed), 2025);
    QCOMPARE(HalvernTest::loginAdmin(), 0);
}

HALVERN_TEST_MAIN(AcsTest)
#include "tst_acs.moc"
