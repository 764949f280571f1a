// Face libraries of the simulated face-capable cameras. A camera keeps its
// libraries, their persons and its face-detection switch itself, so the store
// holds them per device; a camera that does not answer can still be read from
// what the library last knew of it, but changes nothing. While a camera's face
// detection is off it refuses every library change.

#include "svc_face_libs.h"

#include "face_devices.h"
#include "face_hooks.h"
#include "svc_face_picture.h"
#include "user_accounts.h"

#include "core/core.h"
#include "core/text_checks.h"
#include "svc_codes.h"
#include "svc_errors.h"
#include "svc_event_codes.h"
#include "user_accounts.h"

#include <QDate>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

#include <sqlite3.h>

#include <algorithm>
#include <mutex>
#include <set>
#include <vector>

using svc::FaceDevice;
using svc::likePattern;
using svc::readFaceDevice;
using svc::Statement;

namespace {

// Who reads the face libraries, their persons (ID numbers and pictures) and
// the cameras' smart functions: the library page, and the monitoring tasks,
// which pick libraries and persons.
int requireFaceLibraryReader()
{
    // Holding either right is enough to read. Changes to libraries and persons ask for
    // FACE_LIBRARIES alone through requireRight, so a user who only has FACE_TASKS can list and
    // query but change nothing.
    return svc::requireAnyRight({SvcRight::FACE_LIBRARIES, SvcRight::FACE_TASKS});
}

// The access pages read the persons of the terminals' libraries through the
// query across every library.
int requireAccessPersonReader()
{
    // Used only by scopePersonQuery, and only for the query across every library. None of these
    // rights opens a single face library.
    return svc::requireAnyRight(
        {SvcRight::ACCESS_LIBRARIES, SvcRight::ACCESS_RECORDS, SvcRight::ACCESS_LIVE});
}

// Any face page: the custom attributes' names show on records and live
// captures, and the page stores the built-in ones when it opens.
int requireFacePage()
{
    // This also admits InitCustomProperty, which is a write. That call only inserts missing rows,
    // so a user without FACE_LIBRARIES cannot rename or switch an attribute through it.
    return svc::requireAnyRight({SvcRight::FACE_LIBRARIES, SvcRight::FACE_TASKS,
                                 SvcRight::FACE_LIVE, SvcRight::FACE_ALARM_RECORDS,
                                 SvcRight::FACE_PASS_RECORDS});
}

// The persons a query across every library (-1) may show: the face persons to
// a reader of the face libraries, the access persons to a reader of the
// terminals' libraries. NO_PERMISSION for neither, and for a face library
// queried without the face right.
int scopePersonQuery(COMMON_ID libId, QString& where)
{
    // Both rights are reduced to yes or no here. The codes of the two checks are dropped, because
    // lacking one of them is no error as long as the other one holds.
    const bool faces = requireFaceLibraryReader() == 0;
    if (libId != -1)
        return faces ? 0 : int(SvcErr::NO_PERMISSION);
    const bool access = requireAccessPersonReader() == 0;
    if (!faces && !access)
        return SvcErr::NO_PERMISSION;
    // In the union built by personSource, access_lib is 0 for a face person and the library id for
    // an access person. The clause goes in ahead of the caller's own conditions and is ANDed with
    // them: a face-only reader asking for access library 7 gets "access_lib = 0 AND access_lib =
    // 7", which matches no row.
    if (!faces)
        where += QStringLiteral(" AND p.access_lib <> 0");
    else if (!access)
        where += QStringLiteral(" AND p.access_lib = 0");
    return 0;
}

// Libraries a simulated camera can hold.
constexpr int kLibrariesPerDevice = 16;
// The attribute ids run from 1 to this value. InitCustomProperty and FaceEditProperty both refuse
// an id outside that range.
constexpr int kMaxCustomProperty = 5;
constexpr int kIdNumberTaken = 2104;
// The root library has no row in face_libs, so readLib supplies its name from here.
const char* const kRootLibraryName = "Root Library";

// Reads the comma-separated form that joinInts writes. Empty parts and parts that are no number
// are skipped without an error: "0, 2,x" gives 0 and 2, and an empty text gives an empty list.
std::list<int> parseInts(const std::string& text)
{
    std::list<int> out;
    for (const QString& part :
         QString::fromStdString(text).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const int v = part.trimmed().toInt(&ok);
        if (ok)
            out.push_back(v);
    }
    return out;
}

// The counterpart of parseInts: {0, 2} becomes "0,2". An empty list becomes an empty text, which
// parseInts reads back as an empty list.
std::string joinInts(const std::list<int>& values)
{
    QStringList parts;
    for (int v : values)
        parts << QString::number(v);
    return parts.join(QLatin1Char(',')).toStdString();
}

// Face detection is on when face detection is among the functions in force.
std::list<int> statesFor(const std::list<int>& functions)
{
    // Function code 0 is face detection. {0, 3} gives the state list {1}; {3} or an empty list
    // gives {0}, the value checkWritable refuses on.
    const bool on = std::find(functions.begin(), functions.end(), 0) != functions.end();
    return {on ? 1 : 0};
}

// A device without a row is no error: it gets the starting values below. Only a failed query
// returns a code, so failed() has to be asked before the defaults are filled in.
int readSmartStatus(sqlite3* db, DEV_ID devId, CDevSmartStatus& out)
{
    Statement st(db, "SELECT functions, states FROM face_smart_status WHERE device_id = ?");
    st.bind(1, devId);
    out.flag = 0;
    if (st.next()) {
        out.functions = parseInts(st.text(0));
        out.states = parseInts(st.text(1));
        return 0;
    }
    if (st.failed())
        return SvcErr::DB_OPERATION_FAILED;
    // A camera starts with face detection in force.
    out.functions = {0};
    out.states = {1};
    return 0;
}

// 0 when the device answers and its face detection is on, so that its
// libraries may change.
int checkWritable(sqlite3* db, DEV_ID devId)
{
    // The checks run from the general to the particular: a stored face device first, then its
    // connection, then its detection state. NOT_SUPPORTED therefore has two sources, a device that
    // readFaceDevice turns down and a camera whose face detection is off.
    FaceDevice dev;
    if (const int rc = readFaceDevice(db, devId, dev))
        return rc;
    if (!SvcIsOnlineStatus(dev.status))
        return SvcErr::DEVICE_OFFLINE;
    CDevSmartStatus smart;
    if (const int rc = readSmartStatus(db, devId, smart))
        return rc;
    // A single 0 among the states is enough to refuse. A camera without a stored row has the state
    // {1} and passes.
    if (std::find(smart.states.begin(), smart.states.end(), 0) != smart.states.end())
        return SvcErr::NOT_SUPPORTED;
    return 0;
}

// A task can watch a library as its main one in face_tasks or as one of several in face_task_libs,
// so both tables are asked. ?1 stands twice in the text but is one parameter, hence the single
// bind.
bool libInUse(sqlite3* db, COMMON_ID libId)
{
    Statement st(db, "SELECT EXISTS(SELECT 1 FROM face_tasks WHERE lib_id = ?1) "
                     "OR EXISTS(SELECT 1 FROM face_task_libs WHERE lib_id = ?1)");
    st.bind(1, libId);
    return st.next() && st.int64(0) != 0;
}

// Counts the persons of one library for the number shown beside its name.
int memberCount(sqlite3* db, COMMON_ID libId)
{
    // The root library holds every person.
    if (libId == SvcFaceLibs::kRootLibraryId) {
        // Joining the root library writes no row in face_lib_members, so counting memberships
        // would miss its persons. The person table itself is counted.
        Statement all(db, "SELECT COUNT(*) FROM face_persons");
        return all.next() ? all.int32(0) : 0;
    }
    Statement st(db, "SELECT COUNT(*) FROM face_lib_members WHERE lib_id = ?");
    st.bind(1, libId);
    return st.next() ? st.int32(0) : 0;
}

// The stored library; NOT_FOUND when there is none.
int readLib(sqlite3* db, COMMON_ID libId, CFaceLibInfo& out)
{
    // Handled before the query because face_libs has no row for the root library and the lookup
    // would end in NOT_FOUND.
    if (libId == SvcFaceLibs::kRootLibraryId) {
        out.id = libId;
        out.name = QString::fromLatin1(kRootLibraryName);
        out.count = memberCount(db, libId);
        out.inUse = libInUse(db, libId);
        return 0;
    }
    Statement st(db, "SELECT name FROM face_libs WHERE id = ?");
    st.bind(1, libId);
    // next() is false both when no row matches and when the query breaks; failed() tells the two
    // apart. The same pattern is used for the lookups below.
    if (!st.next())
        return st.failed() ? int(SvcErr::DB_OPERATION_FAILED) : int(SvcErr::NOT_FOUND);
    out.id = libId;
    out.name = st.qtext(0);
    out.count = memberCount(db, libId);
    out.inUse = libInUse(db, libId);
    return 0;
}

// FaceAddLib compares this with the limit and FaceGetLibCap subtracts it from the limit, so both
// work from the same figure.
int libCount(sqlite3* db, DEV_ID devId)
{
    Statement st(db, "SELECT COUNT(*) FROM face_libs WHERE device_id = ?");
    st.bind(1, devId);
    return st.next() ? st.int32(0) : 0;
}

// The device's entry and its libraries, appended.
int appendDeviceLibs(sqlite3* db, DEV_ID devId, const FaceDevice& dev, QList<CFaceLibInfo>& out)
{
    // The camera itself goes in as an entry with id 0, ahead of its libraries. In the flat list,
    // the libraries that follow such an entry belong to that camera until the next entry with id
    // 0.
    CFaceLibInfo entry;
    entry.id = 0;
    entry.name = QString::fromStdString(dev.name);
    out.append(entry);
    Statement st(db, "SELECT id FROM face_libs WHERE device_id = ? ORDER BY id");
    st.bind(1, devId);
    // The ids are collected first, so the listing query has run to its end before readLib issues
    // its own queries for each library.
    std::vector<COMMON_ID> ids;
    while (st.next())
        ids.push_back(st.int64(0));
    if (st.failed())
        return SvcErr::DB_OPERATION_FAILED;
    for (COMMON_ID id : ids) {
        CFaceLibInfo lib;
        if (const int rc = readLib(db, id, lib))
            return rc;
        out.append(lib);
    }
    return 0;
}

QString trimmedName(const QString& name)
{
    return name.trimmed();
}

// JSON keys are text, so the attribute ids are written as decimal strings: {3: "blue"} becomes
// {"3":"blue"}. An empty map becomes "{}". attributesFromJson reads this form back.
std::string attributesJson(const std::map<long long, std::string>& attributes)
{
    QJsonObject o;
    for (const auto& a : attributes)
        o.insert(QString::number(a.first), QString::fromStdString(a.second));
    return QJsonDocument(o).toJson(QJsonDocument::Compact).toStdString();
}

// Within a library an ID number names one person: a second person holding
// it there is refused (2104, "The ID number already exists."). The root
// library, which holds everyone, is no such library; persons without an ID
// number are not compared.
int checkIdNumberFree(sqlite3* db, const std::string& idNo, COMMON_ID self, COMMON_ID libId)
{
    // self is the person left out of the comparison. An edit passes the person's own id, so that
    // keeping the number unchanged does not clash with the person's own row; a new person has no
    // id yet and passes -1.
    if (idNo.empty() || libId == SvcFaceLibs::kRootLibraryId)
        return 0;
    Statement st(db, "SELECT 1 FROM face_persons p JOIN face_lib_members m ON m.person_id = p.id "
                     "WHERE m.lib_id = ? AND p.id_no = ? AND p.id <> ? LIMIT 1");
    st.bind(1, libId).bind(2, idNo).bind(3, self);
    if (st.next())
        return kIdNumberTaken;
    return st.failed() ? int(SvcErr::DB_OPERATION_FAILED) : 0;
}

// A stored person joins a library with the ID number it has.
int joiningIdNumberFree(sqlite3* db, COMMON_ID personId, COMMON_ID libId)
{
    // A person who is not stored yields 0 here, not an error. The callers look the person up with
    // personExists first and report a missing one themselves.
    Statement cur(db, "SELECT id_no FROM face_persons WHERE id = ?");
    cur.bind(1, personId);
    if (!cur.next())
        return cur.failed() ? int(SvcErr::DB_OPERATION_FAILED) : 0;
    return checkIdNumberFree(db, cur.text(0), personId, libId);
}

bool personExists(sqlite3* db, COMMON_ID id)
{
    Statement st(db, "SELECT 1 FROM face_persons WHERE id = ?");
    st.bind(1, id);
    return st.next();
}

// Stores a new person; its id, or -1 on failure.
long long insertPerson(sqlite3* db, const CFaceInfo& f)
{
    // The bind numbers below follow the order of this column list. A column added in the middle
    // shifts the numbers of all that come after it.
    Statement st(db, "INSERT INTO face_persons(number, name, gender, birth, nationality, "
                     "province, city, id_type, id_no, ic_no, picture_path, picture, remarks, "
                     "attributes) VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    st.bind(1, f.number)
        .bind(2, f.name)
        .bind(3, f.gender)
        .bind(4, f.birth)
        .bind(5, f.nationality)
        .bind(6, f.province)
        .bind(7, f.city)
        .bind(8, f.idType)
        .bind(9, f.idNo)
        .bind(10, f.icNo)
        .bind(11, f.picture.path)
        .bind(12, f.picture.bytes)
        .bind(13, f.remarks)
        .bind(14, attributesJson(f.attributes));
    // The row id belongs to the insert just made on this same connection, so it has to be fetched
    // before another insert runs on it.
    return st.exec() ? sqlite3_last_insert_rowid(db) : -1;
}

// The checks of a person the library stores: a name, a real date of birth or
// none, and (when given) a picture that passes the face-picture check.
int checkPersonFields(const CFaceInfo& f, bool needPicture)
{
    // The first check that fails decides the code. A name made only of blanks counts as missing,
    // and a name or another text holding a NUL character is refused too.
    if (QString::fromStdString(f.name).trimmed().isEmpty() || svc::holdsNul(f.name))
        return 2139;
    if (svc::holdsNul(f.idNo))
        return 2105;
    for (const std::string* text : {&f.birth, &f.nationality, &f.province, &f.city, &f.icNo})
        if (svc::holdsNul(*text))
            return SvcErr::INVALID_PARAM;
    if (svc::holdsNul(f.remarks) || svc::holdsNul(f.number))
        return SvcErr::INVALID_PARAM;
    for (const auto& value : f.attributes)
        if (svc::holdsNul(value.second))
            return SvcErr::INVALID_PARAM;
    // An empty date is accepted as "not given". Otherwise the text must fit the pattern and name a
    // day that exists: "2023-02-28" passes, while "2023-02-30" gives 2143.
    if (!f.birth.empty()
        && !QDate::fromString(QString::fromStdString(f.birth), QStringLiteral("yyyy-MM-dd"))
                .isValid())
        return 2143;
    // Adding a person passes needPicture as true, so even an empty picture goes to the check.
    // Editing passes false: an empty picture there means the stored one stays, and there is
    // nothing to check.
    if (needPicture || !f.picture.bytes.isEmpty())
        return SvcFacePicture::Check(f.picture.bytes);
    return 0;
}

// Text that is no JSON object gives an empty map, and a key that is no number is skipped, so a
// damaged attribute column still lets the rest of the person be read.
std::map<long long, std::string> attributesFromJson(const std::string& json)
{
    std::map<long long, std::string> out;
    const QJsonObject o = QJsonDocument::fromJson(QByteArray::fromStdString(json)).object();
    for (auto it = o.begin(); it != o.end(); ++it) {
        bool ok = false;
        const long long id = it.key().toLongLong(&ok);
        if (ok)
            out[id] = it.value().toString().toStdString();
    }
    return out;
}

// Libraries that a stored task watches; the root library among them puts
// every person in use.
std::set<long long> librariesInUse(sqlite3* db)
{
    // Rows of face_tasks without a main library are left out by the test for ids above 0. UNION
    // and the set both drop repeats, so a library watched by several tasks appears once.
    std::set<long long> out;
    Statement st(db, "SELECT lib_id FROM face_tasks WHERE lib_id > 0 "
                     "UNION SELECT lib_id FROM face_task_libs");
    while (st.next())
        out.insert(st.int64(0));
    return out;
}

// A task can also name persons one by one in face_task_members. Such a person is in use even when
// no library they belong to is watched.
bool taskMember(sqlite3* db, long long personId)
{
    Statement st(db, "SELECT 1 FROM face_task_members WHERE person_id = ? LIMIT 1");
    st.bind(1, personId);
    return st.next();
}

// The device libraries a person belongs to (the root library, which holds
// everyone, first).
std::list<long long> librariesOf(sqlite3* db, long long personId)
{
    // The order matters to callers: the root library always stands first and the device libraries
    // follow by rising id, so back() is the device library with the highest id, or the root
    // library for a person in none.
    std::list<long long> out{SvcFaceLibs::kRootLibraryId};
    Statement st(db, "SELECT lib_id FROM face_lib_members WHERE person_id = ? ORDER BY lib_id");
    st.bind(1, personId);
    while (st.next())
        out.push_back(st.int64(0));
    return out;
}

// Whether a task watches the person, through a library or by name. The watched libraries are
// passed in so that a caller going through many persons reads them once. As libs starts with the
// root library, a task on that library puts everybody in use.
bool personInUse(sqlite3* db, long long personId, const std::list<long long>& libs,
                 const std::set<long long>& usedLibs)
{
    for (long long lib : libs)
        if (usedLibs.count(lib))
            return true;
    return taskMember(db, personId);
}

// The columns a person is read with, face persons and access persons alike.
const char* const kFacePersonColumns =
    "p.id, 0 AS access_lib, p.number, p.name, p.gender, p.birth, p.nationality, p.province, "
    "p.city, p.id_type, p.id_no, p.ic_no, p.picture_path, p.picture, p.remarks, p.attributes";
// readPersonRow reads by position, so this list must keep the same 16 columns in the same order as
// the face list above. Constants stand in for what an access person does not have: gender 0, empty
// birth and address fields, and "{}" for the attributes.
const char* const kAccessPersonColumns =
    "a.id, a.lib_id AS access_lib, a.number, a.name, 0, '', '', '', '', a.id_type, a.id_no, "
    "a.ic_no, a.pic_name, a.pic, a.remarks, '{}'";

// Fills a person from a row selected with either column list. Column 1, the access library, is
// passed over; libId, libIds and inUse are left to the caller, because they depend on the query
// and on other tables.
void readPersonRow(const Statement& st, CFaceInfo& f)
{
    f.id = st.int64(0);
    f.number = st.qtext(2);
    f.name = st.text(3);
    f.gender = st.int32(4);
    f.birth = st.text(5);
    f.nationality = st.text(6);
    f.province = st.text(7);
    f.city = st.text(8);
    f.idType = st.int32(9);
    f.idNo = st.text(10);
    f.icNo = st.text(11);
    f.picture.path = st.qtext(12);
    f.picture.bytes = st.blob(13);
    f.remarks = st.qtext(14);
    f.attributes = attributesFromJson(st.text(15));
}

// The person id of a person query (the person of a pass, say).
constexpr int kFaceLibsCondPerson = 30;

// A person query's conditions turned into SQL with bound values.
struct PersonFilter
{
    QString where; // " AND ..." clauses over the alias p
    // One value for each ? in where, in the same order. bindPersonQuery relies on that match, so a
    // clause and its value must be added together.
    std::vector<std::string> values;
};

// 0, or INVALID_PARAM for a key, operator or value outside the fixed list.
int buildPersonFilter(const CAlarmQueryCond& cond, COMMON_ID libId, PersonFilter& out)
{
    // Each item adds a clause and all of them are ANDed. Only fixed text enters the SQL; what the
    // caller typed goes into values and is bound later.
    for (const CAlarmQueryCondItem& item : cond.items) {
        switch (item.condCode) {
        case SvcFaceLibs::kCondLibrary: {
            bool ok = false;
            const long long id = QString::fromStdString(item.value).toLongLong(&ok);
            if (!ok || item.opCode != SvcFaceLibs::kOpEqual)
                return SvcErr::INVALID_PARAM;
            // The item names the library queried; across every library (-1)
            // it may also name the access library of the persons.
            if (id == libId)
                break;
            // Querying library 5 with an item naming 5 adds nothing, and an item naming 6 is
            // refused. Across every library, an item naming 7 narrows the result to the persons of
            // access library 7.
            if (libId != -1)
                return SvcErr::INVALID_PARAM;
            // The values are bound as text. The cast makes the comparison one between integers,
            // whatever type SQLite attributes to the column.
            out.where += QStringLiteral(" AND p.access_lib = CAST(? AS INTEGER)");
            out.values.push_back(std::to_string(id));
            break;
        }
        case kFaceLibsCondPerson: {
            bool ok = false;
            const long long id = QString::fromStdString(item.value).toLongLong(&ok);
            if (!ok || item.opCode != SvcFaceLibs::kOpEqual)
                return SvcErr::INVALID_PARAM;
            out.where += QStringLiteral(" AND p.id = CAST(? AS INTEGER)");
            out.values.push_back(std::to_string(id));
            break;
        }
        case SvcFaceLibs::kCondName:
        case SvcFaceLibs::kCondIdNo: {
            // The column name comes from these two literals, never from the item, which is why it
            // may be placed into the SQL text.
            const char* column = item.condCode == SvcFaceLibs::kCondName ? "p.name" : "p.id_no";
            if (item.opCode == SvcFaceLibs::kOpContains) {
                // The ESCAPE clause makes the backslash the sign that turns a following % or _ of
                // the pattern into an ordinary character. The pattern from likePattern and this
                // clause belong together.
                out.where +=
                    QStringLiteral(" AND %1 LIKE ? ESCAPE '\\'").arg(QLatin1String(column));
                out.values.push_back(likePattern(item.value).toStdString());
            } else if (item.opCode == SvcFaceLibs::kOpEqual) {
                out.where += QStringLiteral(" AND %1 = ?").arg(QLatin1String(column));
                out.values.push_back(item.value);
            } else {
                return SvcErr::INVALID_PARAM;
            }
            break;
        }
        case SvcFaceLibs::kCondGender: {
            if (item.opCode != SvcFaceLibs::kOpEqual)
                return SvcErr::INVALID_PARAM;
            // A gender of 0 means no restriction, so no clause is added. The only other values
            // accepted are 1 and 2.
            if (item.value == "0")
                break;
            if (item.value != "1" && item.value != "2")
                return SvcErr::INVALID_PARAM;
            out.where += QStringLiteral(" AND p.gender = ?");
            out.values.push_back(item.value);
            break;
        }
        default: return SvcErr::INVALID_PARAM;
        }
    }
    return 0;
}

// The rows a library query selects from, with the alias p and only what the
// conditions read (id, access library, name, ID number, gender): pages are
// chosen by id first, so that no picture is read for the persons skipped.
// Unfiltered device libraries are read from their membership alone.
QString personSource(COMMON_ID libId, const PersonFilter& filter)
{
    // Each source ends in a WHERE that already holds a condition, so the filter's " AND ..."
    // clauses can be appended as they are, or left empty. Access persons carry gender 0 here, so a
    // search for gender 1 or 2 leaves them out.
    if (libId == -1)
        return QStringLiteral("(SELECT id, 0 AS access_lib, name, id_no, gender FROM "
                              "face_persons UNION ALL SELECT id, lib_id, name, id_no, 0 FROM "
                              "access_persons) p WHERE 1");
    if (libId == SvcFaceLibs::kRootLibraryId)
        return QStringLiteral("face_persons p WHERE 1");
    // This short form offers only id and access_lib. It is correct only while the filter is empty:
    // a clause on p.name or p.gender would find no such column, so any filter leads to the form
    // below, which reads face_persons.
    if (filter.where.isEmpty())
        return QStringLiteral("(SELECT person_id AS id, 0 AS access_lib FROM face_lib_members "
                              "WHERE lib_id = ?) p WHERE 1");
    return QStringLiteral("face_persons p WHERE EXISTS(SELECT 1 FROM face_lib_members m "
                          "WHERE m.lib_id = ? AND m.person_id = p.id)");
}

// Binds the library (for a device library) and the filter's values from 1;
// returns the next free index.
int bindPersonQuery(Statement& st, COMMON_ID libId, const PersonFilter& filter)
{
    // The library's ? stands inside the source text, ahead of the filter's clauses, so it is bound
    // first. For library 5 with one name condition, 5 goes to index 1, the pattern to index 2, and
    // 3 is returned for the LIMIT that follows.
    int i = 1;
    // This condition has to mirror personSource: the forms for -1 and for the root library contain
    // no ? for the library, and binding one would shift every value by a place.
    if (libId != -1 && libId != SvcFaceLibs::kRootLibraryId)
        st.bind(i++, libId);
    for (const std::string& v : filter.values)
        st.bind(i++, v);
    return i;
}

// 0 when the library can be queried: -1, the root library or a stored one.
int checkQueriedLibrary(sqlite3* db, COMMON_ID libId)
{
    // Neither of these two has a row in face_libs, so they pass without a lookup. Any other
    // unknown id gives NOT_FOUND rather than an empty result.
    if (libId == -1 || libId == SvcFaceLibs::kRootLibraryId)
        return 0;
    Statement st(db, "SELECT 1 FROM face_libs WHERE id = ?");
    st.bind(1, libId);
    if (st.next())
        return 0;
    return st.failed() ? int(SvcErr::DB_OPERATION_FAILED) : int(SvcErr::NOT_FOUND);
}

// Counts all persons that match, regardless of paging. FaceQueryLib and FaceQueryElement both take
// their total from here, so the two agree for the same conditions.
int countPersons(sqlite3* db, COMMON_ID libId, const PersonFilter& filter, unsigned int& total)
{
    const QString sql =
        QStringLiteral("SELECT COUNT(*) FROM %1%2").arg(personSource(libId, filter), filter.where);
    Statement st(db, sql.toStdString().c_str());
    bindPersonQuery(st, libId, filter);
    if (!st.next())
        return SvcErr::DB_OPERATION_FAILED;
    total = static_cast<unsigned int>(st.int64(0));
    return 0;
}

void postLibraries(const std::set<long long>& libs)
{
    // An empty set posts nothing: a deletion in which every item was refused changes no library.
    if (libs.empty())
        return;
    // The event carries the address of this list as a number, so the list must outlive this
    // function and cannot be a local. It is handed to the bus together with the event and is not
    // deleted here.
    auto* list = new std::list<long long>(libs.begin(), libs.end());
    svc::core().bus().postKept(
        CEventBean(SvcEvent::FACE_LIBS_PERSONS, reinterpret_cast<long long>(list), 0, -1), list);
}

// For the calls that take plain person ids: the id identifies the item. BatchAddFace fills its
// results itself, because it also passes on the caller's item number.
CBatchTaskResult itemResult(long long id, int code)
{
    CBatchTaskResult r;
    r.lId = id;
    r.nResult = code;
    return r;
}

} // namespace

namespace svc {

int readFaceDevice(sqlite3* db, DEV_ID devId, FaceDevice& out)
{
    Statement st(db, "SELECT name, status, capability, dev_class FROM devices WHERE id = ?");
    st.bind(1, devId);
    if (!st.next())
        return st.failed() ? int(SvcErr::DB_OPERATION_FAILED) : int(SvcErr::NOT_FOUND);
    // Both conditions are needed: the face bit among the capabilities and the encoder class. A
    // device with the bit but of another class is turned down as well.
    if ((static_cast<unsigned int>(st.int64(2)) & DEV_CAPABILITY_FACE) == 0
        || st.int32(3) != DEVICE_TYPE_ENCODER)
        return SvcErr::NOT_SUPPORTED;
    // The status is handed out and not judged here. Reading the libraries works for a camera that
    // is offline; callers that need an answering one test the status themselves.
    out.name = st.text(0);
    out.status = st.int32(1);
    return 0;
}

} // namespace svc

// Lists one camera's libraries, or for -1 the root library followed by each face camera with its
// libraries. A refused call leaves the caller's list as it was; a failed read leaves it empty,
// since the result is built aside and swapped in only at the end.
int SvcFaceLibs::FaceGetAllLib(long long devId, QList<CFaceLibInfo>& libs)
{
    if (const int rc = svc::deviceServes(devId, svc::DeviceOp::FaceLibrary))
        return rc;
    if (const int rc = requireFaceLibraryReader())
        return rc;
    libs.clear();
    QList<CFaceLibInfo> found;
    const int rc = svc::core().store().read([&](sqlite3* db) -> int {
        if (devId != -1) {
            FaceDevice dev;
            if (const int r = readFaceDevice(db, devId, dev))
                return r;
            return appendDeviceLibs(db, devId, dev, found);
        }
        CFaceLibInfo root;
        if (const int r = readLib(db, kRootLibraryId, root))
            return r;
        found.append(root);
        Statement st(db, "SELECT id FROM devices WHERE dev_class = ? AND (capability & ?) <> 0 "
                         "ORDER BY id");
        // The query picks by the same class and capability bit that readFaceDevice tests. The two
        // must stay in step: a device listed here but refused there would end the whole listing
        // with an error.
        st.bind(1, int(DEVICE_TYPE_ENCODER)).bind(2, static_cast<long long>(DEV_CAPABILITY_FACE));
        std::vector<DEV_ID> devices;
        while (st.next())
            devices.push_back(st.int64(0));
        if (st.failed())
            return SvcErr::DB_OPERATION_FAILED;
        for (DEV_ID d : devices) {
            FaceDevice dev;
            if (const int r = readFaceDevice(db, d, dev))
                return r;
            if (const int r = appendDeviceLibs(db, d, dev, found))
                return r;
        }
        return 0;
    });
    if (rc == 0)
        libs.swap(found);
    return rc;
}

int SvcFaceLibs::FaceGetLibCap(const qint64& devId, CFaceLibCapacity& capacity)
{
    if (const int rc = svc::deviceServes(devId, svc::DeviceOp::FaceLibrary))
        return rc;
    if (const int rc = requireFaceLibraryReader())
        return rc;
    return svc::core().store().read([&](sqlite3* db) -> int {
        FaceDevice dev;
        if (const int r = readFaceDevice(db, devId, dev))
            return r;
        // With 3 libraries stored the answer is 16 in total and 13 free. The lower bound of 0
        // keeps the free number from going negative. The status is not tested, so an offline
        // camera still reports its capacity.
        capacity.total = kLibrariesPerDevice;
        capacity.free = std::max(0, kLibrariesPerDevice - libCount(db, devId));
        return 0;
    });
}

int SvcFaceLibs::FaceGetLibInfo(COMMON_ID libId, CFaceLibInfo& info)
{
    if (const int rc = requireFaceLibraryReader())
        return rc;
    // Read into a local and copied only on success, so a failure leaves the caller's structure
    // untouched. The other getters here work the same way.
    CFaceLibInfo found;
    const int rc = svc::core().store().read([&](sqlite3* db) { return readLib(db, libId, found); });
    if (rc == 0)
        info = found;
    return rc;
}

// Creates a library on a camera and returns it through info, which is filled in only after the
// write has succeeded. The name is stored trimmed.
int SvcFaceLibs::FaceAddLib(DEV_ID devId, CFaceLibInfo& info)
{
    if (const int rc = svc::requireRight(SvcRight::FACE_LIBRARIES))
        return rc;
    if (const int rc = svc::deviceServes(devId, svc::DeviceOp::FaceLibrary))
        return rc;
    const QString name = trimmedName(info.name);
    if (name.isEmpty() || svc::holdsNul(name))
        return 2139;
    COMMON_ID id = -1;
    const int rc = svc::core().store().write([&](sqlite3* db) -> int {
        // The check of the camera, the limit, the choice of the number and the insert are all made
        // in one write callback, so the id is worked out from the same rows it is added to.
        if (const int r = checkWritable(db, devId))
            return r;
        if (libCount(db, devId) >= kLibrariesPerDevice)
            return 2100;
        // The device numbers its libraries from 1 in the low 32 bits.
        Statement last(db, "SELECT COALESCE(MAX(id & 4294967295), 0) FROM face_libs "
                           "WHERE device_id = ?");
        last.bind(1, devId);
        if (!last.next())
            return int(SvcErr::DB_OPERATION_FAILED);
        // The highest number is used and not the count, so a gap does not lead to an id already
        // taken: with libraries 1 and 3 left, the next is 4, while a count would give 3 again.
        const long long number = last.int64(0) + 1;
        // A number beyond 32 bits would spill into the upper half of the id, which holds the
        // device.
        if (number > 0xffffffffLL)
            return int(SvcErr::RANGE_EXCEEDED);
        // For device 3 whose highest library number is 4, the id is 3 * 4294967296 + 5 =
        // 12884901893. Other methods get the camera back from the id through SvcDeviceOfLibrary,
        // so this layout must not change on its own.
        id = (static_cast<long long>(devId) << 32) | number;
        Statement ins(db, "INSERT INTO face_libs(id, device_id, name) VALUES(?, ?, ?)");
        ins.bind(1, id).bind(2, devId).bind(3, name);
        return ins.exec() ? 0 : int(SvcErr::DB_OPERATION_FAILED);
    });
    if (rc != 0)
        return rc;
    info.id = id;
    info.name = name;
    info.count = 0;
    info.inUse = false;
    // The third argument tells the kind of change: 0 here for a new library, 1 when one is deleted
    // and 2 when one is renamed.
    svc::postEvent(SvcEvent::FACE_LIB_CHANGED, id, 0, -1);
    return 0;
}

int SvcFaceLibs::FaceEditLib(CFaceLibInfo& info)
{
    if (const int rc = svc::requireRight(SvcRight::FACE_LIBRARIES))
        return rc;
    // The root library's name is a constant and no camera holds it, so there is nothing to rename.
    if (info.id == kRootLibraryId)
        return SvcErr::INVALID_PARAM;
    const QString name = trimmedName(info.name);
    if (name.isEmpty() || svc::holdsNul(name))
        return 2139;
    const int rc = svc::core().store().write([&](sqlite3* db) -> int {
        CFaceLibInfo stored;
        // Looks the library up before its device is derived from the id, so that an unknown id
        // gives NOT_FOUND and not an error about some device. The deletion below keeps the same
        // order.
        if (const int r = readLib(db, info.id, stored))
            return r;
        if (const int r = checkWritable(db, SvcDeviceOfLibrary(info.id)))
            return r;
        Statement up(db, "UPDATE face_libs SET name = ? WHERE id = ?");
        up.bind(1, name).bind(2, info.id);
        return up.exec() ? 0 : int(SvcErr::DB_OPERATION_FAILED);
    });
    if (rc != 0)
        return rc;
    info.name = name;
    svc::postEvent(SvcEvent::FACE_LIB_CHANGED, info.id, 2, -1);
    return 0;
}

// With deleteLib 0 the library is emptied but stays; with 1 its row goes too. Any other value is
// refused. Only the memberships are removed in both cases, not the persons.
int SvcFaceLibs::FaceDeleteLib(COMMON_ID libId, int deleteLib)
{
    if (const int rc = svc::requireRight(SvcRight::FACE_LIBRARIES))
        return rc;
    if (libId == kRootLibraryId || (deleteLib != 0 && deleteLib != 1))
        return SvcErr::INVALID_PARAM;
    const int rc = svc::core().store().write([&](sqlite3* db) -> int {
        CFaceLibInfo stored;
        if (const int r = readLib(db, libId, stored))
            return r;
        if (const int r = checkWritable(db, SvcDeviceOfLibrary(libId)))
            return r;
        // Persons stay in the root library when they leave a device library.
        Statement members(db, "DELETE FROM face_lib_members WHERE lib_id = ?");
        members.bind(1, libId);
        if (!members.exec())
            return int(SvcErr::DB_OPERATION_FAILED);
        // Emptying ends here. The memberships are cleared in the same way for both modes, before
        // the library's own row is touched.
        if (deleteLib == 0)
            return 0;
        Statement del(db, "DELETE FROM face_libs WHERE id = ?");
        del.bind(1, libId);
        return del.exec() ? 0 : int(SvcErr::DB_OPERATION_FAILED);
    });
    if (rc != 0)
        return rc;
    // A deleted library is announced as a change of the library list, an emptied one as a change
    // of its persons.
    if (deleteLib == 1)
        svc::postEvent(SvcEvent::FACE_LIB_CHANGED, libId, 1, -1);
    else
        svc::postEvent(SvcEvent::FACE_LIB_PERSONS, libId, 0, -1);
    return 0;
}

bool SvcFaceLibs::isFaceLibMonitor(COMMON_ID libId)
{
    // Only a reader of the libraries learns what the tasks watch.
    if (requireFaceLibraryReader() != 0)
        return false;
    // Stays false when the right is missing or the library is unknown, so false does not prove
    // that the library exists.
    bool inUse = false;
    svc::core().store().read([&](sqlite3* db) -> int {
        inUse = libInUse(db, libId);
        return 0;
    });
    return inUse;
}

int SvcFaceLibs::FaceGetDevSmartStatus(DEV_ID devId, CDevSmartStatus& status)
{
    if (const int rc = svc::deviceServes(devId, svc::DeviceOp::Smart))
        return rc;
    if (const int rc = requireFaceLibraryReader())
        return rc;
    CDevSmartStatus found;
    const int rc = svc::core().store().read([&](sqlite3* db) -> int {
        FaceDevice dev;
        if (const int r = readFaceDevice(db, devId, dev))
            return r;
        // The detection state is asked of an answering camera only, unlike the library list and
        // the capacity, which are given for an offline one too.
        if (!SvcIsOnlineStatus(dev.status))
            return SvcErr::DEVICE_OFFLINE;
        return readSmartStatus(db, devId, found);
    });
    if (rc == 0)
        status = found;
    return rc;
}

int SvcFaceLibs::FaceSetDevSmartStatus(DEV_ID devId, CDevSmartStatus& status)
{
    if (const int rc = svc::requireRight(SvcRight::FACE_LIBRARIES))
        return rc;
    if (const int rc = svc::deviceServes(devId, svc::DeviceOp::Smart))
        return rc;
    // The states are worked out from the functions; whatever states the caller put in are ignored
    // and replaced on success. Functions {3} store the state 0, and from then on checkWritable
    // refuses changes to this camera's libraries.
    const std::list<int> states = statesFor(status.functions);
    const int rc = svc::core().store().write([&](sqlite3* db) -> int {
        FaceDevice dev;
        if (const int r = readFaceDevice(db, devId, dev))
            return r;
        // Only the connection is tested here, not checkWritable: that check refuses a camera whose
        // detection is off, which would make it impossible to switch detection on again.
        if (!SvcIsOnlineStatus(dev.status))
            return SvcErr::DEVICE_OFFLINE;
        // The row is missing until the first change, as readSmartStatus supplies the starting
        // values, so this has to insert or update.
        Statement st(db, "INSERT INTO face_smart_status(device_id, functions, states) "
                         "VALUES(?, ?, ?) ON CONFLICT(device_id) DO UPDATE SET "
                         "functions = excluded.functions, states = excluded.states");
        st.bind(1, devId).bind(2, joinInts(status.functions)).bind(3, joinInts(states));
        return st.exec() ? 0 : int(SvcErr::DB_OPERATION_FAILED);
    });
    if (rc != 0)
        return rc;
    status.flag = 0;
    status.states = states;
    return 0;
}

// Adds new persons or lets stored ones join a library. A refused person gets a code in its own
// result and the rest go on; a failure to store a person or a membership ends the call with an
// error and no results. A return of 0 therefore does not mean that each person was added.
int SvcFaceLibs::BatchAddFace(long long libId, std::list<CFaceInfo>& faces,
                              std::list<CBatchTaskResult>& results)
{
    results.clear();
    if (const int rc = svc::requireRight(SvcRight::FACE_LIBRARIES))
        return rc;
    if (faces.empty())
        return SvcErr::INVALID_PARAM;
    std::list<CBatchTaskResult> out;
    bool added = false;
    const int rc = svc::core().store().write([&](sqlite3* db) -> int {
        // Both are reset inside the callback, so that each run of it starts with an empty outcome.
        out.clear();
        added = false;
        // The root library belongs to no camera, so there is no connection or detection state to
        // test.
        if (libId != kRootLibraryId) {
            CFaceLibInfo stored;
            if (const int r = readLib(db, libId, stored))
                return r;
            if (const int r = checkWritable(db, SvcDeviceOfLibrary(libId)))
                return r;
        }
        // OR IGNORE lets a person who is already a member count as a success.
        Statement join(db, "INSERT OR IGNORE INTO face_lib_members(lib_id, person_id) "
                           "VALUES(?, ?)");
        for (CFaceInfo& face : faces) {
            CBatchTaskResult r;
            r.nItemNo = face.nItemNo;
            r.lId = face.id;
            r.nResult = 0;
            // For a stored person only the membership is added; the other fields in the record are
            // not written. An id that is not stored is treated as a new person, who then gets a
            // new id.
            const bool stored = face.id > 0 && personExists(db, face.id);
            if (!stored) {
                r.nResult = checkPersonFields(face, true);
                // The rows written for earlier persons are already visible here. If two new
                // persons of one batch bring the same ID number into device library 5, the first
                // is stored and the second gets 2104.
                if (r.nResult == 0)
                    r.nResult = checkIdNumberFree(db, face.idNo, -1, libId);
                if (r.nResult == 0) {
                    const long long id = insertPerson(db, face);
                    if (id < 0)
                        return int(SvcErr::DB_OPERATION_FAILED);
                    // The new id is written back into the caller's list, and the membership insert
                    // below needs it.
                    face.id = id;
                    r.lId = id;
                    added = true;
                }
            } else {
                r.nResult = joiningIdNumberFree(db, face.id, libId);
            }
            if (r.nResult == 0 && libId != kRootLibraryId) {
                // SQLite accepts no new values on a statement that has been stepped until it is
                // reset, so the reset must come before the binds.
                join.reset();
                join.bind(1, libId).bind(2, face.id);
                if (!join.exec())
                    return int(SvcErr::DB_OPERATION_FAILED);
                // An ignored insert changes 0 rows, so a person who was a member before does not
                // count as added. The flag is only ever raised, never lowered by a later item.
                added = added || sqlite3_changes(db) > 0;
            }
            if (r.nResult == 0) {
                face.libId = libId;
                if (std::find(face.libIds.begin(), face.libIds.end(), libId) == face.libIds.end())
                    face.libIds.push_back(libId);
            }
            out.push_back(r);
        }
        return 0;
    });
    if (rc != 0)
        return rc;
    results.swap(out);
    // Nothing is posted when no person was stored and no membership was new, for example when
    // persons already stored are added to the root library.
    if (added)
        svc::postEvent(SvcEvent::FACE_LIB_PERSONS, libId, 0, -1);
    return 0;
}

int SvcFaceLibs::GetAllCustomProperty(std::list<CCustomProperty>& properties)
{
    if (const int rc = requireFacePage())
        return rc;
    std::list<CCustomProperty> found;
    const int rc = svc::core().store().read([&](sqlite3* db) -> int {
        Statement st(db, "SELECT id, enabled, name FROM face_custom_props ORDER BY id");
        while (st.next()) {
            CCustomProperty p;
            p.id = st.int32(0);
            p.enabled = st.int32(1);
            p.name = st.text(2);
            found.push_back(p);
        }
        return st.failed() ? int(SvcErr::DB_OPERATION_FAILED) : 0;
    });
    // Emptied whether or not the read succeeded, so the caller never keeps an older list after a
    // failed read. Only a refusal for lack of rights leaves it as it was.
    properties.clear();
    if (rc == 0)
        properties.swap(found);
    return rc;
}

int SvcFaceLibs::InitCustomProperty(std::list<CCustomProperty> properties)
{
    if (const int rc = requireFacePage())
        return rc;
    // All ids are tested before the first one is stored, so one bad id refuses the whole list.
    for (const CCustomProperty& p : properties) {
        if (p.id < 1 || p.id > kMaxCustomProperty)
            return SvcErr::INVALID_PARAM;
    }
    bool stored = false;
    const int rc = svc::core().store().write([&](sqlite3* db) -> int {
        stored = false;
        // OR IGNORE keeps an attribute that is already stored, along with its name and switch as
        // edited since. Opening the page again therefore overwrites nothing, and the event below
        // is not posted either.
        Statement st(db, "INSERT OR IGNORE INTO face_custom_props(id, enabled, name) "
                         "VALUES(?, ?, ?)");
        for (const CCustomProperty& p : properties) {
            st.reset();
            st.bind(1, p.id).bind(2, p.enabled ? 1 : 0).bind(3, p.name);
            if (!st.exec())
                return int(SvcErr::DB_OPERATION_FAILED);
            stored = stored || sqlite3_changes(db) > 0;
        }
        return 0;
    });
    if (rc == 0 && stored)
        svc::postEvent(SvcEvent::FACE_PROPERTIES, 0, 0, -1);
    return rc;
}

// Returns one page of the persons that match, with the total over all pages. It counts first, then
// picks the ids of the page, and only then reads the full records with their pictures. total and
// faces change only when everything has succeeded.
int SvcFaceLibs::FaceQueryLib(COMMON_ID libId, const CAlarmQueryCond& cond, unsigned int& total,
                              QList<CFaceInfo>& faces)
{
    // The clause for the user's rights is written into the filter before the conditions, so the
    // count and the page are both limited by it.
    PersonFilter filter;
    if (const int rc = scopePersonQuery(libId, filter.where))
        return rc;
    if (cond.startIndex < 0 || cond.pageSize < 0)
        return SvcErr::INVALID_PARAM;
    if (const int rc = buildPersonFilter(cond, libId, filter))
        return rc;
    QList<CFaceInfo> found;
    unsigned int count = 0;
    const int rc = svc::core().store().read([&](sqlite3* db) -> int {
        if (const int r = checkQueriedLibrary(db, libId))
            return r;
        if (const int r = countPersons(db, libId, filter, count))
            return r;
        // With 25 matches and a page size of 10, a start at 20 gives the last 5 persons. A start
        // at 30 gives no persons but still the total of 25, and 0 as the result.
        if (unsigned(cond.startIndex) >= count)
            return 0; // nothing on this page: no second search
        // Only the union with the access persons names an access library.
        const QString sql = QStringLiteral("SELECT p.id, %1 FROM %2%3 ORDER BY p.id "
                                           "LIMIT ? OFFSET ?")
                                .arg(libId == -1 ? QStringLiteral("p.access_lib")
                                                 : QStringLiteral("0"),
                                     personSource(libId, filter), filter.where);
        Statement st(db, sql.toStdString().c_str());
        const int next = bindPersonQuery(st, libId, filter);
        // A page size of 0 means all the rest: SQLite reads a negative LIMIT as no limit. The two
        // indexes continue after the ones bindPersonQuery used.
        st.bind(next, cond.pageSize > 0 ? static_cast<long long>(cond.pageSize) : -1LL)
            .bind(next + 1, cond.startIndex);
        std::vector<std::pair<long long, long long>> page; // id, access library or 0
        while (st.next())
            page.emplace_back(st.int64(0), st.int64(1));
        if (st.failed())
            return SvcErr::DB_OPERATION_FAILED;
        const std::string faceSql = std::string("SELECT ") + kFacePersonColumns
                                    + " FROM face_persons p WHERE p.id = ?";
        const std::string accessSql = std::string("SELECT ") + kAccessPersonColumns
                                      + " FROM access_persons a WHERE a.id = ?";
        // One statement for each table, prepared once and reset for each person. The access
        // library kept with the id decides which one is run.
        Statement face(db, faceSql.c_str());
        Statement access(db, accessSql.c_str());
        for (const auto& entry : page) {
            Statement& row = entry.second != 0 ? access : face;
            row.reset();
            row.bind(1, entry.first);
            // The ids come from the query just made in the same read callback, so a missing row
            // counts as a failure and not as a person to skip.
            if (!row.next())
                return SvcErr::DB_OPERATION_FAILED;
            CFaceInfo f;
            readPersonRow(row, f);
            // An access person gets its own library's id; a face person gets the library queried,
            // which is -1 in a query across every library. The loop below uses that difference to
            // tell the two apart.
            f.libId = entry.second != 0 ? entry.second : libId;
            found.append(f);
        }
        // Read once for the whole page instead of once for each person.
        const std::set<long long> used = librariesInUse(db);
        for (CFaceInfo& f : found) {
            if (f.libId != libId && libId == -1) {
                f.libIds = {f.libId}; // an access person: its terminal's library
                continue;
            }
            // Lists the memberships of a face person, whichever library was queried. The flag can
            // therefore be set by a task that watches another library of that person.
            f.libIds = librariesOf(db, f.id);
            f.inUse = personInUse(db, f.id, f.libIds, used) ? 1 : 0;
        }
        return 0;
    });
    if (rc != 0)
        return rc;
    total = count;
    faces.swap(found);
    return 0;
}

// Gives only the number of matches. It applies the same rights and conditions as FaceQueryLib but
// reads no paging values and no person records.
int SvcFaceLibs::FaceQueryElement(COMMON_ID libId, const CAlarmQueryCond& cond, unsigned int& total)
{
    PersonFilter filter;
    if (const int rc = scopePersonQuery(libId, filter.where))
        return rc;
    if (const int rc = buildPersonFilter(cond, libId, filter))
        return rc;
    unsigned int count = 0;
    const int rc = svc::core().store().read([&](sqlite3* db) -> int {
        if (const int r = checkQueriedLibrary(db, libId))
            return r;
        return countPersons(db, libId, filter, count);
    });
    if (rc == 0)
        total = count;
    return rc;
}

int SvcFaceLibs::FaceGetMemberInfo(long long memberId, CFaceInfo& face)
{
    if (const int rc = requireFaceLibraryReader())
        return rc;
    CFaceInfo found;
    const int rc = svc::core().store().read([&](sqlite3* db) -> int {
        const QString sql = QStringLiteral("SELECT %1 FROM face_persons p WHERE p.id = ?")
                                .arg(QLatin1String(kFacePersonColumns));
        Statement st(db, sql.toStdString().c_str());
        st.bind(1, memberId);
        if (!st.next())
            return st.failed() ? int(SvcErr::DB_OPERATION_FAILED) : int(SvcErr::NOT_FOUND);
        // The column list is the one FaceQueryLib uses for face persons, so the same reader fits.
        readPersonRow(st, found);
        found.libIds = librariesOf(db, found.id);
        // The last entry is the device library with the highest id: a person in the root library,
        // 5 and 9 gets 9. A person in no device library gets the root library.
        found.libId = found.libIds.back();
        found.inUse = personInUse(db, found.id, found.libIds, librariesInUse(db)) ? 1 : 0;
        return 0;
    });
    if (rc == 0)
        face = found;
    return rc;
}

// Replaces a stored person's record. Two fields are not simply overwritten: an empty picture and
// an empty attribute map each mean that what is stored stays.
int SvcFaceLibs::FaceEditInfo(const CFaceInfo& face)
{
    if (const int rc = svc::requireRight(SvcRight::FACE_LIBRARIES))
        return rc;
    if (const int rc = checkPersonFields(face, false))
        return rc;
    std::list<long long> libs;
    const int rc = svc::core().store().write([&](sqlite3* db) -> int {
        // Serves two purposes: it shows that the person exists and fetches the attributes that may
        // have to be kept.
        Statement cur(db, "SELECT attributes FROM face_persons WHERE id = ?");
        cur.bind(1, face.id);
        if (!cur.next())
            return cur.failed() ? int(SvcErr::DB_OPERATION_FAILED) : int(SvcErr::NOT_FOUND);
        // A changed ID number must be free in each library the person belongs to, and the first
        // clash refuses the whole edit. The root library is in the list too, but checkIdNumberFree
        // lets it pass.
        for (long long lib : librariesOf(db, face.id))
            if (const int taken = checkIdNumberFree(db, face.idNo, face.id, lib))
                return taken;
        // A record without custom values keeps the stored ones: a dialog that
        // shows no attribute rows must not wipe them.
        const std::string attributes = face.attributes.empty() ? cur.text(0)
                                                               : attributesJson(face.attributes);
        // The picture and its path are written together or not at all. An edit without picture
        // bytes leaves both columns out, even when the record carries a path.
        const bool newPicture = !face.picture.bytes.isEmpty();
        Statement up(db, newPicture
                             ? "UPDATE face_persons SET number = ?, name = ?, gender = ?, "
                               "birth = ?, nationality = ?, province = ?, city = ?, id_type = ?, "
                               "id_no = ?, ic_no = ?, remarks = ?, attributes = ?, "
                               "picture_path = ?, picture = ? WHERE id = ?"
                             : "UPDATE face_persons SET number = ?, name = ?, gender = ?, "
                               "birth = ?, nationality = ?, province = ?, city = ?, id_type = ?, "
                               "id_no = ?, ic_no = ?, remarks = ?, attributes = ? WHERE id = ?");
        // Indexes 1 to 12 are the same in both statements. What follows differs: with a picture,
        // 13 and 14 hold the path and the bytes and 15 the id; without one, the id is 13.
        up.bind(1, face.number)
            .bind(2, face.name)
            .bind(3, face.gender)
            .bind(4, face.birth)
            .bind(5, face.nationality)
            .bind(6, face.province)
            .bind(7, face.city)
            .bind(8, face.idType)
            .bind(9, face.idNo)
            .bind(10, face.icNo)
            .bind(11, face.remarks)
            .bind(12, attributes);
        if (newPicture)
            up.bind(13, face.picture.path).bind(14, face.picture.bytes).bind(15, face.id);
        else
            up.bind(13, face.id);
        if (!up.exec())
            return int(SvcErr::DB_OPERATION_FAILED);
        // The edit shows in each library that holds the person, so all of them go into the event.
        // The root library is always among them, so the event is never skipped for want of a
        // library.
        libs = librariesOf(db, face.id);
        return 0;
    });
    if (rc != 0)
        return rc;
    postLibraries(std::set<long long>(libs.begin(), libs.end()));
    return 0;
}

// Deletes the persons themselves, not just their place in libId; taking someone out of one library
// is FaceWipeFaceCancel. Each id gets its own code, so a return of 0 does not mean that each
// person was deleted.
int SvcFaceLibs::BatchFaceDelete(COMMON_ID libId, std::list<long long>& memberIds,
                                 std::list<CBatchTaskResult>& results)
{
    results.clear();
    if (const int rc = svc::requireRight(SvcRight::FACE_LIBRARIES))
        return rc;
    std::list<CBatchTaskResult> out;
    std::set<long long> touched;
    const int rc = svc::core().store().write([&](sqlite3* db) -> int {
        out.clear();
        touched.clear();
        if (libId != kRootLibraryId) {
            CFaceLibInfo stored;
            if (const int r = readLib(db, libId, stored))
                return r;
            if (const int r = checkWritable(db, SvcDeviceOfLibrary(libId)))
                return r;
        }
        // Read once before the loop: deleting persons changes nothing about which libraries the
        // tasks watch.
        const std::set<long long> used = librariesInUse(db);
        Statement del(db, "DELETE FROM face_persons WHERE id = ?");
        for (long long id : memberIds) {
            int code = 0;
            std::list<long long> libs;
            if (!personExists(db, id)) {
                code = SvcErr::NOT_FOUND;
            } else {
                libs = librariesOf(db, id);
                // The person has to be a member of the library named in the call. For the root
                // library this always holds, as librariesOf puts it into each list.
                if (std::find(libs.begin(), libs.end(), libId) == libs.end())
                    code = SvcErr::NOT_FOUND;
                else if (personInUse(db, id, libs, used))
                    code = 2128;
            }
            if (code == 0) {
                // For the ids 4, 4 and 9, with 9 watched by a task, the codes are 0, NOT_FOUND and
                // 2128: the second 4 no longer finds its person.
                del.reset();
                del.bind(1, id);
                if (!del.exec())
                    return int(SvcErr::DB_OPERATION_FAILED);
                // The libraries were read before the deletion. All of them lose the person, not
                // only libId, and the set names each one once in the event.
                touched.insert(libs.begin(), libs.end());
            }
            out.push_back(itemResult(id, code));
        }
        return 0;
    });
    if (rc != 0)
        return rc;
    results.swap(out);
    postLibraries(touched);
    return 0;
}

namespace {

// Adds the persons to, or takes them out of, a device library.
int changeMembership(COMMON_ID libId, const std::list<long long>& memberIds, bool join,
                     std::list<CBatchTaskResult>& results)
{
    results.clear();
    if (const int rc = svc::requireRight(SvcRight::FACE_LIBRARIES))
        return rc;
    // Everybody is in the root library; it takes no one in and lets no one go.
    if (libId == SvcFaceLibs::kRootLibraryId)
        return SvcErr::INVALID_PARAM;
    // Results are gathered aside and handed over only when the write succeeds; results itself was
    // emptied at the start, so an error leaves it empty.
    std::list<CBatchTaskResult> out;
    bool changed = false;
    const int rc = svc::core().store().write([&](sqlite3* db) -> int {
        out.clear();
        changed = false;
        CFaceLibInfo stored;
        if (const int r = readLib(db, libId, stored))
            return r;
        if (const int r = checkWritable(db, SvcDeviceOfLibrary(libId)))
            return r;
        // Taking persons out of a watched library changes what its task
        // monitors: refused, as deleting is.
        if (!join && libInUse(db, libId))
            return 2128;
        // Both texts take the library first and the person second, so the loop can bind them the
        // same way in either direction.
        Statement st(db, join ? "INSERT OR IGNORE INTO face_lib_members(lib_id, person_id) "
                                "VALUES(?, ?)"
                              : "DELETE FROM face_lib_members WHERE lib_id = ? AND person_id = ?");
        for (long long id : memberIds) {
            int code = 0;
            if (!personExists(db, id)) {
                code = SvcErr::NOT_FOUND;
            } else if (join && (code = joiningIdNumberFree(db, id, libId)) != 0) {
                // A failed query ends the whole call, while 2104 is recorded for this person
                // alone. When the number is free, code is 0 and the branch below does the insert.
                if (code == SvcErr::DB_OPERATION_FAILED)
                    return code;
            } else {
                st.reset();
                st.bind(1, libId).bind(2, id);
                if (!st.exec())
                    return int(SvcErr::DB_OPERATION_FAILED);
                // No changed row means one of two things: on joining, the person was a member
                // already, which is a success; on leaving, there was no membership to remove.
                if (sqlite3_changes(db) > 0)
                    changed = true;
                else if (!join)
                    code = SvcErr::NOT_FOUND; // not a member of the library
            }
            out.push_back(itemResult(id, code));
        }
        return 0;
    });
    if (rc != 0)
        return rc;
    results.swap(out);
    if (changed)
        svc::postEvent(SvcEvent::FACE_LIB_PERSONS, libId, 0, -1);
    return 0;
}

} // namespace

int SvcFaceLibs::FaceWipeFaceInfo(std::list<long long>& memberIds, COMMON_ID libId,
                                  std::list<CBatchTaskResult>& results)
{
    // In spite of its name this adds the persons to the library. They must be stored already; an
    // unknown id gets NOT_FOUND in its result.
    return changeMembership(libId, memberIds, true, results);
}

int SvcFaceLibs::FaceWipeFaceCancel(std::list<long long>& memberIds, COMMON_ID libId,
                                    std::list<CBatchTaskResult>& results)
{
    // Takes the persons out of the library only. They remain stored and stay in the root library
    // and in any other library they belong to.
    return changeMembership(libId, memberIds, false, results);
}

int SvcFaceLibs::FaceGetPropertyInfo(long long id, CCustomProperty& property)
{
    if (const int rc = requireFacePage())
        return rc;
    CCustomProperty found;
    const int rc = svc::core().store().read([&](sqlite3* db) -> int {
        Statement st(db, "SELECT id, enabled, name FROM face_custom_props WHERE id = ?");
        st.bind(1, id);
        // An id that InitCustomProperty has not stored yet gives NOT_FOUND, even when it lies
        // within the allowed range.
        if (!st.next())
            return st.failed() ? int(SvcErr::DB_OPERATION_FAILED) : int(SvcErr::NOT_FOUND);
        found.id = st.int32(0);
        found.enabled = st.int32(1);
        found.name = st.text(2);
        return 0;
    });
    if (rc == 0)
        property = found;
    return rc;
}

int SvcFaceLibs::FaceEditProperty(CCustomProperty& property)
{
    if (const int rc = svc::requireRight(SvcRight::FACE_LIBRARIES))
        return rc;
    // The switch must be exactly 0 or 1 here, whereas InitCustomProperty turns any other non-zero
    // value into 1.
    if (property.id < 1 || property.id > kMaxCustomProperty
        || (property.enabled != 0 && property.enabled != 1))
        return SvcErr::INVALID_PARAM;
    if (QString::fromStdString(property.name).trimmed().isEmpty())
        return 2139;
    const int rc = svc::core().store().write([&](sqlite3* db) -> int {
        Statement st(db, "UPDATE face_custom_props SET enabled = ?, name = ? WHERE id = ?");
        st.bind(1, property.enabled).bind(2, property.name).bind(3, property.id);
        if (!st.exec())
            return int(SvcErr::DB_OPERATION_FAILED);
        // SQLite counts the rows matched, even if their values stay the same, so saving without a
        // change still succeeds. Zero means that no attribute with this id is stored; this call
        // never creates one.
        return sqlite3_changes(db) > 0 ? 0 : int(SvcErr::NOT_FOUND);
    });
    // Carries the id of the edited attribute, while InitCustomProperty posts the same event with 0
    // for the whole list.
    if (rc == 0)
        svc::postEvent(SvcEvent::FACE_PROPERTIES, property.id, 0, -1);
    return rc;
}
