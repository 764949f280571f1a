// Persons of the face libraries through the facade: searching and paging,
// editing, deleting, assigning to and removing from libraries, the custom
// attributes, the picture check shared with the access terminals, and the
// events that announce the changes.

#include "event_recorder.h"
#include "face_pictures.h"
#include "library_under_test.h"
#include "service_manager.h"
#include "sim_site.h"
#include "test_env.h"

#include "../../svc/src/face_hooks.h"

#include <QtTest>

#include <functional>
#include <mutex>

using HalvernTest::lib;

using HalvernTest::deviceNamed;
using HalvernTest::pictureOfSize;

namespace {

// Event 90 with the library list it carries, read while the list is valid.
class LibraryListRecorder : public IObserver<CEventBean>
{
public:
    // Only events sent after this point are recorded, so a test builds the recorder after its own
    // setup. The additions that precede it then don't count towards the expected number of lists.
    LibraryListRecorder() { HalvernTest::lib()->AttachServiceEvent(this, EVENT_GROUP_FACE_LIB); }
    ~LibraryListRecorder() override
    {
        // Detaching happens in the destructor body, while the mutex and the lists still exist.
        // Members are destroyed only after it.
        HalvernTest::lib()->DetachServiceEvent(this, EVENT_GROUP_FACE_LIB);
    }
    void Update(CEventBean* e) override
    {
        // The cast below holds for this code alone. Other events of the same group are built from
        // plain numbers, such as FACE_LIB_PERSONS with a library id, and must never be read as a
        // list.
        if (e->code != SvcEvent::FACE_LIBS_PERSONS)
            return;
        const auto* list = reinterpret_cast<const std::list<long long>*>(e->p1);
        std::lock_guard<std::mutex> lock(m_mutex);
        // The list is copied because the pointer may not outlive this call. A null pointer is
        // stored as an empty list, so the event still counts in the size that the tests wait for.
        m_lists.push_back(list ? *list : std::list<long long>());
    }
    std::vector<std::list<long long>> lists() const
    {
        // Returns a copy made under the lock, so a caller can poll and compare it while Update()
        // appends further lists.
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_lists;
    }

private:
    mutable std::mutex m_mutex;
    std::vector<std::list<long long>> m_lists;
};

// Builds a person that the picture check accepts: 12000 bytes lie between the limits of 10240 and
// 524288 that pictureContent() pins down. Tests that want a refusal replace the bytes afterwards.
CFaceInfo person(const std::string& name, int gender = 0, const std::string& idNo = "")
{
    CFaceInfo f;
    f.name = name;
    f.gender = gender;
    f.idNo = idNo;
    f.picture.path = QStringLiteral("face.jpg");
    f.picture.bytes = pictureOfSize(12000);
    return f;
}

// Starts every search with the library condition, which has to name the same library as the call's
// own argument; refusedConditions() shows the mismatch refused. The start is an offset in persons,
// not a page number: the second page of 16 starts at 16.
CAlarmQueryCond query(COMMON_ID lib, int pageSize = 0, int start = 0)
{
    CAlarmQueryCond c;
    c.pageSize = pageSize;
    c.startIndex = start;
    CAlarmQueryCondItem item;
    item.condCode = SvcFaceLibs::kCondLibrary;
    item.opCode = SvcFaceLibs::kOpEqual;
    item.value = std::to_string(lib);
    c.items.push_back(item);
    return c;
}

// Appends without looking for an earlier item of the same key. The items narrow the search
// together: name "Li" with gender 1 leaves out Lin Hua, whose gender is 2.
void addItem(CAlarmQueryCond& c, int key, int op, const std::string& value)
{
    CAlarmQueryCondItem item;
    item.condCode = key;
    item.opCode = op;
    item.value = value;
    c.items.push_back(item);
}

// Keeps the order of the result, so comparing these names checks the sorting of a search as well
// as its content.
QStringList names(const QList<CFaceInfo>& faces)
{
    QStringList out;
    for (const CFaceInfo& f : faces)
        out << QString::fromStdString(f.name);
    return out;
}

} // namespace

class FacePersonsTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs the slots in the order of declaration, and this order matters. pagingAndTotal()
    // counts the five persons added here, and pictureContent() needs the access library that
    // allLibrariesIncludeAccessPersons() leaves in m_doorLib. Run alone, pictureContent() stops at
    // its check of that member. A new slot that leaves persons behind before pagingAndTotal()
    // changes the total expected there.
    void initTestCase();
    void searchConditions_data();
    void searchConditions();
    void pagingAndTotal();
    void refusedConditions();
    void allLibrariesIncludeAccessPersons();
    void pictureContent_data();
    void pictureContent();
    void editKeepsWhatTheRecordLacks();
    void editRefusals();
    void deleteGivesOneResultPerPerson();
    void assignAndRemove();
    void customAttributeEdits();
    void cleanupTestCase();

private:
    COMMON_ID addLib(const QString& name);
    QList<long long> addPersons(COMMON_ID lib, std::list<CFaceInfo> faces);

    DEV_ID m_cam = -1;
    COMMON_ID m_search = -1;  // the search fixture's library
    COMMON_ID m_doorLib = -1; // an access terminal's library
};

// Needs m_cam, so it works only once initTestCase() has found the camera. The id comes back in the
// record passed to FaceAddLib; any failure is reduced to -1.
COMMON_ID FacePersonsTest::addLib(const QString& name)
{
    CFaceLibInfo info;
    info.name = name;
    return HalvernTest::lib()->FaceAddLib(m_cam, info) == 0 ? info.id : -1;
}

// Tells two kinds of failure apart: a refused call gives an empty list, a refused person gives -1
// in its place among the ids. The parameter hides the imported function lib(), which is why the
// calls spell out HalvernTest::lib().
QList<long long> FacePersonsTest::addPersons(COMMON_ID lib, std::list<CFaceInfo> faces)
{
    std::list<CBatchTaskResult> results;
    QList<long long> ids;
    if (HalvernTest::lib()->BatchAddFace(lib, faces, results) != 0)
        return ids;
    for (const CBatchTaskResult& r : results)
        ids << (r.nResult == 0 ? r.lId : -1);
    return ids;
}

void FacePersonsTest::initTestCase()
{
    // The site has to be written before the service starts on it. If a check in this function
    // fails, Qt Test skips all the test functions.
    HalvernTest::writeSite({{"Recorders", 0}, {"Cameras", 2}, {"OfflineCameras", ""}});
    QCOMPARE(HalvernTest::lib()->StartupService(), 0);
    QCOMPARE(HalvernTest::loginAdmin(), 0);
    m_cam = deviceNamed("Camera 01");
    QVERIFY(m_cam > 0);
    m_search = addLib(QStringLiteral("Search"));
    QVERIFY(m_search > 0);
    // The data is picked for the search rows: names that share "Li" in different case, one name
    // holding both SQL wildcards, ID numbers that part after "110", and one person of gender 0.
    // The order counts too, as the expected lists repeat it.
    const QList<long long> ids = addPersons(
        m_search,
        {person("Li Wei", 1, "110101"), person("Lin Hua", 2, "220202"), person("Anna", 2, "330303"),
         person("li_x%", 1, "110999"), person("Bo", 0, "440404")});
    QCOMPARE(ids.size(), 5);
    QVERIFY(!ids.contains(-1));
}

void FacePersonsTest::searchConditions_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("idNo");
    QTest::addColumn<QString>("gender");
    QTest::addColumn<QStringList>("expected");
    const QStringList all{"Li Wei", "Lin Hua", "Anna", "li_x%", "Bo"};
    QTest::newRow("library only") << ""
                                  << ""
                                  << "" << all;
    // Gender 0 as a condition means no restriction. All five persons are expected, not just Bo,
    // the one stored with gender 0.
    QTest::newRow("gender any") << ""
                                << ""
                                << "0" << all;
    QTest::newRow("name contains, any case") << "Li"
                                             << ""
                                             << "" << QStringList{"Li Wei", "Lin Hua", "li_x%"};
    QTest::newRow("wildcards taken literally") << "_x%"
                                               << ""
                                               << "" << QStringList{"li_x%"};
    // Read as a wildcard, a lone percent sign would match all five names. Taken literally it is
    // found in one.
    QTest::newRow("percent alone") << "%"
                                   << ""
                                   << "" << QStringList{"li_x%"};
    // "1101" is part of 110101 but not of 110999, so one of the two similar numbers matches.
    QTest::newRow("ID number part") << ""
                                    << "1101"
                                    << "" << QStringList{"Li Wei"};
    QTest::newRow("female") << ""
                            << ""
                            << "2" << QStringList{"Lin Hua", "Anna"};
    QTest::newRow("male named Li") << "Li"
                                   << ""
                                   << "1" << QStringList{"Li Wei", "li_x%"};
    // The quote must be treated as plain text: the search succeeds and finds nobody, rather than
    // failing.
    QTest::newRow("quote in a name") << "'"
                                     << ""
                                     << "" << QStringList{};
}

void FacePersonsTest::searchConditions()
{
    QFETCH(QString, name);
    QFETCH(QString, idNo);
    QFETCH(QString, gender);
    QFETCH(QStringList, expected);
    // A page of 16 holds all five persons, so the total and the length of the page must agree in
    // each row. An empty column adds no condition at all, which differs from sending the gender
    // "0".
    CAlarmQueryCond c = query(m_search, 16);
    if (!name.isEmpty())
        addItem(c, SvcFaceLibs::kCondName, SvcFaceLibs::kOpContains, name.toStdString());
    if (!idNo.isEmpty())
        addItem(c, SvcFaceLibs::kCondIdNo, SvcFaceLibs::kOpContains, idNo.toStdString());
    if (!gender.isEmpty())
        addItem(c, SvcFaceLibs::kCondGender, SvcFaceLibs::kOpEqual, gender.toStdString());
    // The total and the list start with wrong content on purpose. A search without a match has to
    // set the total to 0 and empty the list, not merely leave them alone.
    unsigned int total = 99;
    QList<CFaceInfo> faces{CFaceInfo()};
    QCOMPARE(HalvernTest::lib()->FaceQueryLib(m_search, c, total, faces), 0);
    QCOMPARE(names(faces), expected);
    QCOMPARE(total, unsigned(expected.size()));
    unsigned int counted = 99;
    // The count on its own must follow the same conditions as the search, here with no page to
    // fetch.
    QCOMPARE(HalvernTest::lib()->FaceQueryElement(m_search, c, counted), 0);
    QCOMPARE(counted, total);
}

void FacePersonsTest::pagingAndTotal()
{
    const COMMON_ID lib = addLib(QStringLiteral("Paging"));
    std::list<CFaceInfo> faces;
    // The numbers are padded to two digits, P01 to P26, so the names sort in the same order as the
    // persons were added.
    for (int i = 1; i <= 26; ++i)
        faces.push_back(
            person(QStringLiteral("P%1").arg(i, 2, 10, QLatin1Char('0')).toStdString()));
    QCOMPARE(addPersons(lib, faces).size(), 26);

    unsigned int total = 0;
    QList<CFaceInfo> page;
    QCOMPARE(HalvernTest::lib()->FaceQueryLib(lib, query(lib, 16, 16), total, page), 0);
    QCOMPARE(total, 26u);
    // The offset 16 skips P01 to P16. Of 26 persons 10 remain, fewer than the page size, and the
    // first is P17.
    QCOMPARE(names(page).size(), 10);
    QCOMPARE(names(page).first(), QStringLiteral("P17"));
    // A page behind the end is empty, with the total still told.
    QCOMPARE(HalvernTest::lib()->FaceQueryLib(lib, query(lib, 16, 32), total, page), 0);
    QCOMPARE(total, 26u);
    // The list still held ten persons from the call before, so this also shows that a search
    // clears it.
    QVERIFY(page.isEmpty());
    // The root library holds every person, with its library ids.
    QCOMPARE(HalvernTest::lib()->FaceQueryLib(1, query(1, 32), total, page), 0);
    // 5 persons from initTestCase() and 26 from this test make 31, which fit into the page of 32.
    // The first is therefore Li Wei, of the search library.
    QCOMPARE(total, 31u);
    QCOMPARE(page.first().libIds, (std::list<long long>{1, m_search}));
    QVERIFY(!page.first().picture.bytes.isEmpty());
}

void FacePersonsTest::refusedConditions()
{
    // The value 7 is compared again at the end: none of the four refused calls may touch the
    // caller's total.
    unsigned int total = 7;
    QList<CFaceInfo> faces;
    CAlarmQueryCond unknownKey = query(m_search);
    addItem(unknownKey, 99, 0, "x");
    QCOMPARE(HalvernTest::lib()->FaceQueryLib(m_search, unknownKey, total, faces),
             int(SvcErr::INVALID_PARAM));
    // The condition names another library than the argument does. The call is refused instead of
    // one of the two winning.
    CAlarmQueryCond otherLibrary = query(m_search + 1);
    QCOMPARE(HalvernTest::lib()->FaceQueryLib(m_search, otherLibrary, total, faces),
             int(SvcErr::INVALID_PARAM));
    CAlarmQueryCond badGender = query(m_search);
    // The text begins with a valid gender, yet the whole value has to be a number, so it is
    // refused and not cut down to 1.
    addItem(badGender, SvcFaceLibs::kCondGender, 0, "1 OR 1=1");
    QCOMPARE(HalvernTest::lib()->FaceQueryLib(m_search, badGender, total, faces),
             int(SvcErr::INVALID_PARAM));
    // Argument and condition agree here, so the refusal concerns the library itself, and the code
    // is NOT_FOUND instead of INVALID_PARAM.
    QCOMPARE(HalvernTest::lib()->FaceQueryLib(m_search + 100, query(m_search + 100), total, faces),
             int(SvcErr::NOT_FOUND));
    QCOMPARE(total, 7u);
}

void FacePersonsTest::allLibrariesIncludeAccessPersons()
{
    const long long door = HalvernTest::addTerminal("Door", "192.168.77.10");
    QVERIFY(door > 0);
    CFaceLibInfo lib;
    lib.name = QStringLiteral("Doors");
    lib.type = 3;
    QCOMPARE(HalvernTest::lib()->AccessAddLib(door, lib), 0);
    // Kept for pictureContent(), which adds its persons to this same library.
    m_doorLib = lib.id;
    CFaceInfo p = person("Li Access");
    p.number = QStringLiteral("A7");
    std::list<CFaceInfo> persons{p};
    std::list<CBatchTaskResult> results;
    QCOMPARE(HalvernTest::lib()->AccessBatchAddFace(lib.id, persons, results), 0);
    QCOMPARE(results.front().nResult, 0);

    // Library -1, in the argument and in the condition alike, searches all libraries, those of the
    // access terminals included.
    CAlarmQueryCond c = query(-1, 50);
    // The trailing space matters: "Li " is found in "Li Access" and "Li Wei", but not in "Lin Hua"
    // or "li_x%".
    addItem(c, SvcFaceLibs::kCondName, SvcFaceLibs::kOpContains, "Li ");
    unsigned int total = 0;
    QList<CFaceInfo> faces;
    QCOMPARE(HalvernTest::lib()->FaceQueryLib(-1, c, total, faces), 0);
    QCOMPARE(names(faces), (QStringList{"Li Access", "Li Wei"}));
    // The two kinds of person name their libraries differently: an access person by the single
    // libId, a person of the face libraries by libIds, which includes the root library 1.
    QCOMPARE(faces.first().libId, lib.id);
    QCOMPARE(faces.first().number, QStringLiteral("A7"));
    QCOMPARE(faces.last().libIds, (std::list<long long>{1, m_search}));

    // One access person by its library and id, as a pass names it.
    CAlarmQueryCond one = query(-1, 1);
    // Drops the condition for library -1 that query() put in. The argument of the call stays -1,
    // and the new condition alone picks the access library.
    one.items.clear();
    addItem(one, SvcFaceLibs::kCondLibrary, SvcFaceLibs::kOpEqual, std::to_string(lib.id));
    addItem(one, 30, SvcFaceLibs::kOpEqual, std::to_string(results.front().lId));
    QCOMPARE(HalvernTest::lib()->FaceQueryLib(-1, one, total, faces), 0);
    QCOMPARE(total, 1u);
    QCOMPARE(names(faces), QStringList{"Li Access"});
    // Added after the valid id condition, which stays in the list. One malformed value is enough
    // to refuse the whole search.
    addItem(one, 30, SvcFaceLibs::kOpEqual, "1 OR 1=1");
    QCOMPARE(HalvernTest::lib()->FaceQueryLib(-1, one, total, faces), int(SvcErr::INVALID_PARAM));
}

void FacePersonsTest::pictureContent_data()
{
    // Both limits are inclusive: 10240 and 524288 bytes pass, one byte less gives 2151 and one
    // byte more 2154. A picture of a recognised but different format gives 2130, and bytes that
    // can't be read as an image give 6.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("face");
    QTest::addColumn<int>("access");
    QTest::newRow("10239 bytes") << pictureOfSize(10239) << 2151 << 2151;
    QTest::newRow("10240 bytes") << pictureOfSize(10240) << 0 << 0;
    QTest::newRow("524288 bytes") << pictureOfSize(524288) << 0 << 0;
    QTest::newRow("524289 bytes") << pictureOfSize(524289) << 2154 << 2154;
    QTest::newRow("PNG") << pictureOfSize(20000, "PNG") << 2130 << 2130;
    // Known by its twelve-byte signature alone: no plug-in here decodes it.
    QTest::newRow("JPEG 2000") << (QByteArray("\x00\x00\x00\x0cjP  \r\n\x87\n", 12)
                                   + QByteArray(20000, '\x11'))
                               << 2130 << 2130;
    // The size of 20004 bytes is within the limits and the first bytes are those of a JPEG, so
    // only an attempt to decode it can tell that it is no picture. It gets the same code as plain
    // text.
    QTest::newRow("JPEG start, then noise")
        << (QByteArray("\xff\xd8\xff\xe0", 4) + QByteArray(20000, '\x11')) << 6 << 6;
    QTest::newRow("no image at all") << QByteArray(20000, 'x') << 6 << 6;
}

void FacePersonsTest::pictureContent()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, face);
    QFETCH(int, access);
    CFaceInfo p = person("Pic");
    p.picture.bytes = bytes;
    std::list<CFaceInfo> faces{p};
    std::list<CBatchTaskResult> results;
    // The call returns 0 even when the person is refused. The reason stands in that person's own
    // result.
    QCOMPARE(HalvernTest::lib()->BatchAddFace(m_search, faces, results), 0);
    QCOMPARE(results.front().nResult, face);
    // An accepted person is taken out again, so the rows leave the search library as they found
    // it. The delete call reuses the results list, so the code for the addition has to be checked
    // before it.
    if (face == 0) {
        std::list<long long> ids{results.front().lId};
        QCOMPARE(HalvernTest::lib()->BatchFaceDelete(m_search, ids, results), 0);
    }

    // The terminals take the same pictures.
    QVERIFY(m_doorLib > 0);
    CFaceInfo a = p;
    a.number = QStringLiteral("N1");
    std::list<CFaceInfo> persons{a};
    // Persons accepted here stay in the access library. Both accepted rows send the number N1, and
    // both expect 0.
    QCOMPARE(HalvernTest::lib()->AccessBatchAddFace(m_doorLib, persons, results), 0);
    QCOMPARE(results.front().nResult, access);
}

void FacePersonsTest::editKeepsWhatTheRecordLacks()
{
    CFaceInfo p = person("Eve", 2, "550505");
    p.attributes = {{1, "Blue"}, {3, "Tall"}};
    p.birth = "1990-05-06";
    const QList<long long> ids = addPersons(m_search, {p});
    QCOMPARE(ids.size(), 1);
    CFaceInfo stored;
    QCOMPARE(HalvernTest::lib()->FaceGetMemberInfo(ids[0], stored), 0);
    // The comparison uses the picture as the store gives it back, not the bytes that were sent in.
    const QByteArray picture = stored.picture.bytes;

    LibraryListRecorder lists;
    // A dialog without attribute rows and without a new picture.
    CFaceInfo edit = stored;
    edit.name = "Eve Rose";
    // Empty fields don't all mean the same in an edit. An empty birth date clears the stored one,
    // while an empty attribute list and an empty picture leave the stored ones in place.
    edit.birth.clear();
    edit.attributes.clear();
    edit.picture = CPicFile();
    QCOMPARE(HalvernTest::lib()->FaceEditInfo(edit), 0);
    CFaceInfo after;
    QCOMPARE(HalvernTest::lib()->FaceGetMemberInfo(ids[0], after), 0);
    QCOMPARE(after.name, std::string("Eve Rose"));
    QCOMPARE(after.birth, std::string());
    QCOMPARE(after.attributes, p.attributes);
    QCOMPARE(after.picture.bytes, picture);
    // The event may arrive after the call has returned, hence the waiting comparison. One edit
    // gives one list, with the root library and the person's own.
    QTRY_COMPARE(int(lists.lists().size()), 1);
    QCOMPARE(lists.lists()[0], (std::list<long long>{1, m_search}));

    // Values and a picture that the record brings replace the stored ones.
    edit.attributes = {{2, "Green"}};
    edit.picture.bytes = pictureOfSize(15000);
    QCOMPARE(HalvernTest::lib()->FaceEditInfo(edit), 0);
    QCOMPARE(HalvernTest::lib()->FaceGetMemberInfo(ids[0], after), 0);
    // The new attributes replace the whole set and are not merged into it: with 2 "Green" sent, 1
    // "Blue" and 3 "Tall" are gone.
    QCOMPARE(after.attributes, edit.attributes);
    QCOMPARE(after.picture.bytes, edit.picture.bytes);
}

void FacePersonsTest::editRefusals()
{
    const QList<long long> ids = addPersons(m_search, {person("Fay")});
    CFaceInfo stored;
    QCOMPARE(HalvernTest::lib()->FaceGetMemberInfo(ids[0], stored), 0);
    struct Case
    {
        const char* what;
        std::function<void(CFaceInfo&)> change;
        int code;
    };
    // Each case breaks a single field of an otherwise valid record, so the code can come from that
    // field alone. Two spaces count as a blank name, a date must exist in the calendar as well as
    // have the dashes, and 9000 bytes lie below the lower limit.
    const Case cases[] = {
        {"blank name", [](CFaceInfo& f) { f.name = "  "; }, 2139},
        {"30 February", [](CFaceInfo& f) { f.birth = "2000-02-30"; }, 2143},
        {"date without dashes", [](CFaceInfo& f) { f.birth = "20000101"; }, 2143},
        {"small picture", [](CFaceInfo& f) { f.picture.bytes = pictureOfSize(9000); }, 2151},
        {"unknown person", [](CFaceInfo& f) { f.id = 12345; }, int(SvcErr::NOT_FOUND)},
    };
    for (const Case& c : cases) {
        // A fresh copy for each case, or the faults of earlier cases would add up and hide the one
        // under test.
        CFaceInfo edit = stored;
        c.change(edit);
        QVERIFY2(HalvernTest::lib()->FaceEditInfo(edit) == c.code, c.what);
    }
    CFaceInfo after;
    QCOMPARE(HalvernTest::lib()->FaceGetMemberInfo(ids[0], after), 0);
    // Compares the whole record: a refused edit must not store even the fields that were valid.
    QCOMPARE(after, stored);
}

void FacePersonsTest::deleteGivesOneResultPerPerson()
{
    const COMMON_ID watched = addLib(QStringLiteral("Watched"));
    const COMMON_ID plain = addLib(QStringLiteral("Plain"));
    const QList<long long> w = addPersons(watched, {person("W1")});
    const QList<long long> p = addPersons(plain, {person("P1"), person("P2")});
    // The task makes "Watched" a library in use, which blocks the deletion of its person further
    // down. It doesn't affect "Plain".
    CFaceTaskInfo task;
    task.name = "watch";
    task.libIds = {watched};
    long long taskId = -1;
    QCOMPARE(svc::storeFaceTask(HalvernTest::firstChannelOf("Camera 01"), task, &taskId), 0);

    LibraryListRecorder lists;
    // Mixes members with a person of another library and an unknown id, and puts a member last.
    // The results must follow this order, and the two failures in the middle must not stop P2 from
    // being deleted.
    std::list<long long> ids{p[0], w[0], 424242, p[1]};
    std::list<CBatchTaskResult> results;
    QCOMPARE(HalvernTest::lib()->BatchFaceDelete(plain, ids, results), 0);
    QList<QPair<long long, int>> got;
    for (const CBatchTaskResult& r : results)
        got.append({r.lId, r.nResult});
    // W1 is not in "Plain"; an unknown id neither.
    QCOMPARE(got, (QList<QPair<long long, int>>{{p[0], 0}, {w[0], 8}, {424242, 8}, {p[1], 0}}));
    CFaceInfo gone;
    QCOMPARE(HalvernTest::lib()->FaceGetMemberInfo(p[0], gone), int(SvcErr::NOT_FOUND));
    // The batch is announced once, not once per person, and the list names the root library beside
    // "Plain" because the persons left both.
    QTRY_COMPARE(int(lists.lists().size()), 1);
    QCOMPARE(lists.lists()[0], (std::list<long long>{1, plain}));

    // A person of a watched library is in use, from whichever library.
    std::list<long long> watchedIds{w[0]};
    QCOMPARE(HalvernTest::lib()->BatchFaceDelete(1, watchedIds, results), 0);
    QCOMPARE(results.front().nResult, 2128);
    QCOMPARE(HalvernTest::lib()->FaceGetMemberInfo(w[0], gone), 0);
    QCOMPARE(gone.inUse, 1);
    // Once the task is gone the same person can be deleted, so the 2128 above came from the task
    // alone.
    QCOMPARE(svc::removeFaceTask(taskId), 0);
    QCOMPARE(HalvernTest::lib()->BatchFaceDelete(watched, watchedIds, results), 0);
    QCOMPARE(results.front().nResult, 0);
}

void FacePersonsTest::assignAndRemove()
{
    const COMMON_ID from = addLib(QStringLiteral("From"));
    const COMMON_ID to = addLib(QStringLiteral("To"));
    const QList<long long> ids = addPersons(from, {person("A1"), person("A2")});
    EventRecorder events(EVENT_GROUP_FACE_LIB);
    // 777 is the id of no person. It gets the code 8 in its own result, while the other two are
    // still assigned.
    std::list<long long> members{ids[0], ids[1], 777};
    std::list<CBatchTaskResult> results;
    QCOMPARE(HalvernTest::lib()->FaceWipeFaceInfo(members, to, results), 0);
    QList<int> codes;
    for (const CBatchTaskResult& r : results)
        codes << r.nResult;
    QCOMPARE(codes, (QList<int>{0, 0, 8}));
    // Assigning again adds no duplicate.
    QCOMPARE(HalvernTest::lib()->FaceWipeFaceInfo(members, to, results), 0);
    CFaceLibInfo info;
    QCOMPARE(HalvernTest::lib()->FaceGetLibInfo(to, info), 0);
    // Two calls with the same members leave a count of 2, not 4.
    QCOMPARE(info.count, 2);
    const CEventBean joined(SvcEvent::FACE_LIB_PERSONS, to, 0, -1);
    QTRY_VERIFY(events.has(joined));
    // Looks for a second such event behind the first. The repeated assignment changed nothing, so
    // it must announce nothing.
    QCOMPARE(events.indexOf(joined, events.indexOf(joined) + 1), -1);

    std::list<long long> one{ids[0]};
    QCOMPARE(HalvernTest::lib()->FaceWipeFaceCancel(one, to, results), 0);
    QCOMPARE(results.front().nResult, 0);
    QCOMPARE(HalvernTest::lib()->FaceWipeFaceCancel(one, to, results), 0);
    QCOMPARE(results.front().nResult, 8); // no longer a member
    QCOMPARE(HalvernTest::lib()->FaceGetLibInfo(to, info), 0);
    QCOMPARE(info.count, 1);
    CFaceInfo still;
    QCOMPARE(HalvernTest::lib()->FaceGetMemberInfo(ids[0], still), 0); // the person stays

    // The root library takes part in neither operation. Each person belongs to it anyway, and
    // leaving it is a matter of deleting the person.
    QCOMPARE(HalvernTest::lib()->FaceWipeFaceInfo(one, 1, results), int(SvcErr::INVALID_PARAM));
    QCOMPARE(HalvernTest::lib()->FaceWipeFaceCancel(one, 1, results), int(SvcErr::INVALID_PARAM));
    CFaceTaskInfo task;
    task.name = "t";
    task.libId = to;
    long long taskId = -1;
    QCOMPARE(svc::storeFaceTask(HalvernTest::firstChannelOf("Camera 01"), task, &taskId), 0);
    std::list<long long> other{ids[1]};
    // Here the call itself returns 2128 and not the result of the one person, unlike
    // BatchFaceDelete, which returns 0 and puts the code into the results.
    QCOMPARE(HalvernTest::lib()->FaceWipeFaceCancel(other, to, results), 2128);
    QCOMPARE(svc::removeFaceTask(taskId), 0);
}

void FacePersonsTest::customAttributeEdits()
{
    std::list<CCustomProperty> seed;
    for (int id = 1; id <= 5; ++id) {
        CCustomProperty p;
        p.id = id;
        p.name = "Attribute" + std::to_string(id);
        seed.push_back(p);
    }
    QCOMPARE(HalvernTest::lib()->InitCustomProperty(seed), 0);
    // Attached after the attributes are set up, so an event for attribute 3 can stem only from the
    // edit below.
    EventRecorder events(EVENT_GROUP_FACE_LIB);
    CCustomProperty p;
    QCOMPARE(HalvernTest::lib()->FaceGetPropertyInfo(3, p), 0);
    QCOMPARE(p.name, std::string("Attribute3"));
    p.name = "Hair";
    p.enabled = 0;
    QCOMPARE(HalvernTest::lib()->FaceEditProperty(p), 0);
    CCustomProperty back;
    QCOMPARE(HalvernTest::lib()->FaceGetPropertyInfo(3, back), 0);
    QCOMPARE(back, p);
    QTRY_VERIFY(events.has(CEventBean(SvcEvent::FACE_PROPERTIES, 3, 0, -1)));

    CCustomProperty bad = p;
    // Editing can't create an attribute: 6 lies just past the five set up above and is refused
    // with INVALID_PARAM. Reading an unknown id gives NOT_FOUND instead.
    bad.id = 6;
    QCOMPARE(HalvernTest::lib()->FaceEditProperty(bad), int(SvcErr::INVALID_PARAM));
    bad = p;
    // A blank name gives the same code, 2139, as the blank name of a person in editRefusals().
    bad.name = " ";
    QCOMPARE(HalvernTest::lib()->FaceEditProperty(bad), 2139);
    QCOMPARE(HalvernTest::lib()->FaceGetPropertyInfo(9, back), int(SvcErr::NOT_FOUND));
}

void FacePersonsTest::cleanupTestCase()
{
    // The service is shut down while its manager still exists, and the instance is deleted last.
    // The recorders are local to their tests, so they have detached before this point.
    HalvernTest::lib()->CleanupService();
    CServiceManager::DelInstance();
}

HALVERN_TEST_MAIN(FacePersonsTest)
#include "tst_face_persons.moc"
