// Access control on the site's door controllers: persons and visitors, their
// permissions, permission groups, the black list, door commands, passages
// and attendance. Searches turn each condition item into a clause over a
// fixed column with its value bound; nothing of a value reaches the SQL text.

#include "svc_acs.h"

#include "base/picture_check.h"
#include "core/core.h"
#include "core/text_checks.h"
#include "service_manager.h"
#include "sim/acs_site.h"
#include "svc_codes.h"
#include "svc_errors.h"
#include "svc_event_codes.h"
#include "user_accounts.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QStringList>

#include <sqlite3.h>

#include <mutex>
#include <set>
#include <vector>

using svc::Statement;

namespace {

// Codes of the access-control family the client shows with their texts.
namespace AcsErr {
// An unscoped enum, so a plain function can return one of these codes as its int result without a
// cast. The lambdas further down still write int(...), because the return statements of a lambda
// without a declared return type must deduce one and the same type.
enum : int {
    PERSON_NOT_FOUND = 2081,
    PERSON_EXISTS = 2082,
    GROUP_IN_USE = 2086,
    NUMBER_LISTED = 2087,
    VISITOR_LISTED = 2088,
    EMPTY_NUMBER = 2103
};
}

// The highest id accepted, 4294967295, is the largest value an unsigned 32-bit field such as an
// entryId or personId can carry. checkId tests ids that come in against it and newId tests ids the
// database has just given out.
constexpr long long kAcsMaxId = 0xFFFFFFFFLL;
// Both limits are compared with QString sizes in tooLong, so they count UTF-16 units and not
// bytes. A name of 64 umlauts takes 128 bytes in UTF-8 and still passes.
constexpr int kAcsMaxNameChars = 64;
constexpr int kAcsMaxTextChars = 128;
// Compared with the size of the std::string, so this limit is in bytes, unlike the two above.
constexpr size_t kAcsMaxCondText = 64 * 1024;
// The same value stands as a literal in the SQL below ("kind = 0", "VALUES(0, ?)"), so a change
// here has to be made there too.
constexpr int kAcsVisitor = 0;

// A search's condition items turned into clauses over fixed columns.
struct AcsColumn
{
    // One searchable column: the condition code the client sends, the SQL it stands for, and
    // whether values are compared as numbers. The column text is pasted into the statement as it
    // is, so it has to be a literal of the program. It may be an expression, such as
    // IFNULL(v.name, '').
    int code;
    const char* column;
    bool numeric;
};

// Collects clauses and their values side by side. The three vectors grow together, one slot per
// clause, and isText tells which of texts and numbers holds the real value of a slot. Both add
// overloads fill the unused one with a placeholder, so one index fits all three.
struct AcsFilter
{
    // Each clause is put in with a leading " AND ", so the text can only follow an existing
    // condition. Statements without a condition of their own therefore end in "WHERE 1" before it
    // is appended.
    std::string where;
    std::vector<std::string> texts;
    std::vector<long long> numbers;
    std::vector<bool> isText;

    void add(const std::string& clause, const std::string& v)
    {
        where += " AND " + clause;
        texts.push_back(v);
        numbers.push_back(0);
        isText.push_back(true);
    }
    void add(const std::string& clause, long long v)
    {
        where += " AND " + clause;
        texts.emplace_back();
        numbers.push_back(v);
        isText.push_back(false);
    }
    // The clauses with their values: equal keys, equal searches.
    std::string Key() const
    {
        // The clause text alone would be equal for two searches that differ only in their values.
        // A time search from 100 gives " AND time >= ?" followed by the separator and "100", and
        // one from 200 gives a different key.
        std::string k = where;
        for (size_t i = 0; i < isText.size(); ++i)
            k += '\x1f' + (isText[i] ? texts[i] : std::to_string(numbers[i]));
        return k;
    }
    // Binds the values from parameter first on; returns the next free index.
    int bind(Statement& st, int first = 1) const
    {
        // Slots are bound in the order their question marks stand in the clause text. With two
        // clauses and first = 1 the values take parameters 1 and 2 and the result is 3, where
        // callers go on to bind the limit, with the offset at 4.
        for (size_t i = 0; i < isText.size(); ++i, ++first) {
            if (isText[i])
                st.bind(first, texts[i]);
            else
                st.bind(first, numbers[i]);
        }
        return first;
    }
};

// 0, or INVALID_PARAM for a code the search does not know, a kind it does not
// take or a value that is not a number where one is needed. Kinds 6 and 7 are
// markers of the client's and filter nothing.
int buildAcsFilter(const CAlarmQueryCond& cond, std::initializer_list<AcsColumn> columns,
                   AcsFilter& f)
{
    // Conditions are joined by AND, and one item that is refused ends the whole search. The column
    // is looked up before the kind is considered, so even a marker item needs a code from the
    // caller's list.
    for (const CAlarmQueryCondItem& it : cond.items) {
        const AcsColumn* col = nullptr;
        for (const AcsColumn& c : columns)
            if (c.code == it.condCode)
                col = &c;
        if (!col || it.value.size() > kAcsMaxCondText)
            return SvcErr::INVALID_PARAM;
        const std::string column = col->column;
        long long n = 0;
        bool isNumber = false;
        // Parsed for each item, but the outcome matters only to the comparison kinds on numeric
        // columns. A text column takes "12a" as it stands, where a numeric one refuses it.
        n = QString::fromStdString(it.value).trimmed().toLongLong(&isNumber);
        switch (it.opCode) {
        case SvcAcs::kOpEqual:
        case SvcAcs::kOpFrom:
        case SvcAcs::kOpTo: {
            // A range arrives as two items with the same code. From 100 and to 200 on the time
            // column give " AND time >= ? AND time <= ?", with both ends included.
            const char* op = it.opCode == SvcAcs::kOpEqual  ? " = ?"
                             : it.opCode == SvcAcs::kOpFrom ? " >= ?"
                                                            : " <= ?";
            if (col->numeric) {
                if (!isNumber)
                    return SvcErr::INVALID_PARAM;
                f.add(column + op, n);
            } else {
                f.add(column + op, it.value);
            }
            break;
        }
        case SvcAcs::kOpContains:
            if (col->numeric)
                return SvcErr::INVALID_PARAM;
            // The C++ literal '\\' reaches SQLite as a single backslash, which LIKE then treats as
            // the escape character. It has to agree with the one likePattern puts before
            // wildcards.
            f.add(column + " LIKE ? ESCAPE '\\'", svc::likePattern(it.value).toStdString());
            break;
        case SvcAcs::kOpOneOf: {
            // The list is bound as one JSON array, so the statement has a single parameter however
            // many values there are. "3, 5" on a numeric column becomes "[3,5]", and json_each
            // turns that back into rows for the IN. Numbers stay JSON numbers and compare as such.
            QJsonArray values;
            for (const QString& part : QString::fromStdString(it.value).split(QLatin1Char(','))) {
                if (col->numeric) {
                    bool ok = false;
                    const long long v = part.trimmed().toLongLong(&ok);
                    if (!ok)
                        return SvcErr::INVALID_PARAM;
                    values.append(v);
                } else {
                    // Text parts are not trimmed: "A, B" looks for "A" and for " B" with its
                    // leading blank. A comma separates values, so a value that holds one cannot be
                    // searched for with this kind.
                    values.append(part);
                }
            }
            f.add(column + " IN (SELECT value FROM json_each(?))",
                  QJsonDocument(values).toJson(QJsonDocument::Compact).toStdString());
            break;
        }
        case SvcAcs::kOpMarkA:
        case SvcAcs::kOpMarkB: break;
        default: return SvcErr::INVALID_PARAM;
        }
    }
    return 0;
}

// Where the last passage search stood: an export reads its 20-record pages
// one after the other, and each page goes on from the one before.
struct InoutCursor
{
    // Result of AcsFilter::Key for the search this position belongs to. A cursor is used again
    // only if both this and newestId still match.
    std::string key;
    long long newestId = 0;
    unsigned int total = 0;
    // The offset at which a page would carry on directly after the last row read. The starting
    // value -1 matches no request, because pageOf refuses negative offsets.
    long long next = -1;
    // Time and id of the last row read. The pair is needed because several passages can share one
    // second, so the time alone does not mark a place in the order.
    long long lastTime = 0;
    long long lastId = 0;
};

// Kept in the core, so that a library started again begins without one.
struct InoutCursorState : svc::FamilyState
{
    explicit InoutCursorState(svc::Core&) {}
    // Guards cursor. Both helpers below copy the whole struct while holding it, so the query
    // itself runs on a private copy and without the lock.
    std::mutex mutex;
    InoutCursor cursor;
};

// Hands out the kept cursor if it belongs to the same search and no passage has been added since.
// On false, out is left as it was and the caller counts afresh.
bool takeInoutCursor(const std::string& key, long long newestId, InoutCursor& out)
{
    InoutCursorState& state = svc::core().family<InoutCursorState>();
    std::lock_guard<std::mutex> lock(state.mutex);
    if (state.cursor.key != key || state.cursor.newestId != newestId)
        return false;
    out = state.cursor;
    return true;
}

// There is one slot for the whole core, so the search that finishes last wins. Two exports running
// in turn push each other out, which costs them a new count and an OFFSET read but does not change
// their rows.
void keepInoutCursor(const InoutCursor& cursor)
{
    InoutCursorState& state = svc::core().family<InoutCursorState>();
    std::lock_guard<std::mutex> lock(state.mutex);
    state.cursor = cursor;
}

int countRows(Statement& st, unsigned int& total)
{
    // A COUNT query yields a row even over an empty table, so no row here means the statement
    // failed.
    if (!st.next())
        return SvcErr::DB_OPERATION_FAILED;
    total = static_cast<unsigned int>(st.int64(0));
    return 0;
}

int pageOf(const CAlarmQueryCond& cond, long long& limit, long long& offset)
{
    // A page size of 0 is allowed and asks for the count alone: with LIMIT 0 the list queries
    // return no rows, and the passage and attendance searches leave early.
    if (cond.pageSize < 0 || cond.startIndex < 0)
        return SvcErr::INVALID_PARAM;
    limit = cond.pageSize;
    offset = cond.startIndex;
    return 0;
}

// The filter and the page of a query's condition, refused as a whole.
int filterAndPage(const CAlarmQueryCond& cond, std::initializer_list<AcsColumn> columns,
                  AcsFilter& f, long long& limit, long long& offset)
{
    if (const int rc = buildAcsFilter(cond, columns, f))
        return rc;
    return pageOf(cond, limit, offset);
}

int checkId(long long id)
{
    // Id 0 is refused as well, since row ids handed out by newId start at 1.
    return id > 0 && id <= kAcsMaxId ? 0 : int(SvcErr::INVALID_PARAM);
}

// A new row's id, refused when it would not fit the client's 32 bits.
int newId(sqlite3* db, long long& id)
{
    // Has to be called right after the INSERT on the same connection, because the value is
    // replaced by the next successful insert.
    id = sqlite3_last_insert_rowid(db);
    return id > 0 && id <= kAcsMaxId ? 0 : int(SvcErr::RANGE_EXCEEDED);
}

bool tooLong(const std::string& s, int chars)
{
    // Converted from UTF-8 first, so that the limit applies to characters of text and not to
    // bytes. A character outside the basic plane still counts as two.
    return QString::fromStdString(s).size() > chars;
}

bool tooLong(const QString& s, int chars)
{
    return s.size() > chars;
}

// 0 when the ID number is on the black list (any document type counts: the
// guard at the door reads the number).
bool blackListed(sqlite3* db, const std::string& idNo, long long exceptEntry = 0)
{
    // True means a matching entry was found. exceptEntry leaves out the entry being edited, which
    // would otherwise collide with its own number. With 0 no entry is left out, as their ids are
    // positive.
    Statement st(db, "SELECT 1 FROM acs_blacklist WHERE id_no = ? AND id <> ?");
    st.bind(1, idNo).bind(2, exceptEntry);
    return st.next();
}

int personKind(sqlite3* db, long long personId, int& kind)
{
    Statement st(db, "SELECT kind FROM acs_persons WHERE id = ?");
    st.bind(1, personId);
    // An empty result and a failed statement both end next() with false, and failed() tells them
    // apart. The same pattern recurs in the single-row lookups below.
    if (!st.next())
        return st.failed() ? int(SvcErr::DB_OPERATION_FAILED) : int(AcsErr::PERSON_NOT_FOUND);
    kind = st.int32(0);
    return 0;
}

// Runs the checks shared by adding and modifying, inside the caller's write, so the look-ups and
// the later update see the same database. Checks on the fields come before those that need a
// query. self is the visitor's own id when modifying and 0 when adding.
int checkVisitor(sqlite3* db, const CAcsPersonInfo& p, long long self)
{
    if (QString::fromStdString(p.name).trimmed().isEmpty() || tooLong(p.name, kAcsMaxNameChars)
        || svc::holdsNul(p.name))
        return SvcErr::INVALID_PARAM;
    if (p.idNo.empty())
        return AcsErr::EMPTY_NUMBER;
    for (const std::string* text : {&p.idNo, &p.phone})
        if (svc::holdsNul(*text))
            return SvcErr::INVALID_PARAM;
    if (svc::holdsNul(p.organization) || svc::holdsNul(p.remarks))
        return SvcErr::INVALID_PARAM;
    if (tooLong(p.idNo, kAcsMaxNameChars) || tooLong(p.phone, kAcsMaxNameChars)
        || tooLong(p.organization, kAcsMaxTextChars) || tooLong(p.remarks, kAcsMaxTextChars))
        return SvcErr::INVALID_PARAM;
    // majorPhoto is an index into photos: with three pictures 0 to 2 are valid. Without pictures
    // it is not looked at, and writeVisitor stores 0 in its place.
    if (p.photos.size() > SvcAcs::kMaxPhotos
        || (!p.photos.isEmpty() && p.majorPhoto >= unsigned(p.photos.size())))
        return SvcErr::INVALID_PARAM;
    for (const CPicFile& pic : p.photos) {
        if (pic.bytes.isEmpty() || pic.bytes.size() > SvcAcs::kMaxPhotoBytes)
            return SvcErr::INVALID_PARAM;
        if (const int rc = svc::photoRefusal(pic.bytes, SvcAcs::kMaxPhotoBytes))
            return rc;
    }
    // Applies to edits too. Once a number is put on the black list, a visitor already stored with
    // it cannot be saved again until the number is changed.
    if (blackListed(db, p.idNo))
        return AcsErr::VISITOR_LISTED;
    // There is no condition on the kind, so a visitor cannot take the number of an employee
    // either.
    Statement dup(db, "SELECT 1 FROM acs_persons WHERE id_no = ? AND id <> ?");
    dup.bind(1, p.idNo).bind(2, self);
    if (dup.next())
        return AcsErr::PERSON_EXISTS;
    // 0 stands for nobody being visited. For another id the lookup serves only to prove that the
    // person exists; the kind it returns is not used, so the host may be of either kind.
    if (p.visitPersonId != 0) {
        int kind = 0;
        if (const int rc = personKind(db, p.visitPersonId, kind))
            return rc;
    }
    return 0;
}

// Fills a row that already exists. AcsAddPersonInfo inserts a bare row first and then comes here,
// so new and changed visitors go through the same column list. Expects checkVisitor to have
// passed.
int writeVisitor(sqlite3* db, const CAcsPersonInfo& p, long long id)
{
    Statement st(db, "UPDATE acs_persons SET name = ?, gender = ?, id_type = ?, id_no = ?, "
                     "phone = ?, visitors = ?, organization = ?, visit_id = ?, remarks = ?, "
                     "major = ? WHERE id = ?");
    st.bind(1, p.name)
        .bind(2, p.gender)
        .bind(3, p.idType)
        .bind(4, p.idNo)
        .bind(5, p.phone)
        .bind(6, p.visitorCount)
        .bind(7, p.organization)
        .bind(8, p.visitPersonId)
        .bind(9, p.remarks)
        .bind(10, p.photos.isEmpty() ? 0u : p.majorPhoto)
        .bind(11, id);
    if (!st.exec())
        return SvcErr::DB_OPERATION_FAILED;
    // The pictures are replaced as a set. Old ones have to go first, because the new ones are
    // stored again from position 0.
    Statement del(db, "DELETE FROM acs_photos WHERE person_id = ?");
    del.bind(1, id);
    if (!del.exec())
        return SvcErr::DB_OPERATION_FAILED;
    Statement pic(db, "INSERT INTO acs_photos(person_id, pos, bytes) VALUES(?, ?, ?)");
    for (int i = 0; i < p.photos.size(); ++i) {
        pic.reset();
        // pos is the index in the list, the same counting that major uses. The passage search
        // relies on this when it joins f.pos = p.major to find the main picture.
        pic.bind(1, id).bind(2, i).bind(3, p.photos[i].bytes);
        if (!pic.exec())
            return SvcErr::DB_OPERATION_FAILED;
    }
    return 0;
}

int readGroup(sqlite3* db, long long id, CAcsPermissionGroupInfo& g)
{
    Statement st(db, "SELECT name, flag, template_id FROM acs_groups WHERE id = ?");
    st.bind(1, id);
    if (!st.next())
        return st.failed() ? int(SvcErr::DB_OPERATION_FAILED) : int(SvcErr::NOT_FOUND);
    // Starts from an empty group, so doors left in the caller's object are not mixed with those
    // read here.
    g = CAcsPermissionGroupInfo();
    g.groupId = id;
    g.name = st.qtext(0);
    g.flag = st.int32(1);
    g.templateId = static_cast<unsigned int>(st.int64(2));
    Statement doors(db, "SELECT chn_id FROM acs_group_doors WHERE group_id = ? ORDER BY sort");
    doors.bind(1, id);
    while (doors.next())
        g.doors << doors.int64(0);
    return doors.failed() ? int(SvcErr::DB_OPERATION_FAILED) : 0;
}

// Refuses a group with a blank name, without doors, with an unknown template or with a channel
// that is not of type 8. The template row must exist by now, which is why both callers run
// TemplateGetAll before they start their write.
int checkGroup(sqlite3* db, const CAcsPermissionGroupInfo& g)
{
    if (g.name.trimmed().isEmpty() || tooLong(g.name, kAcsMaxNameChars) || svc::holdsNul(g.name)
        || g.doors.isEmpty())
        return SvcErr::INVALID_PARAM;
    Statement tmpl(db, "SELECT 1 FROM plan_templates WHERE id = ?");
    tmpl.bind(1, static_cast<long long>(g.templateId));
    if (!tmpl.next())
        return tmpl.failed() ? int(SvcErr::DB_OPERATION_FAILED) : int(SvcErr::INVALID_PARAM);
    Statement door(db, "SELECT 1 FROM channels WHERE id = ? AND type = 8");
    for (long long d : g.doors) {
        door.reset();
        door.bind(1, d);
        // One unknown door refuses the whole group; none is dropped silently.
        if (!door.next())
            return door.failed() ? int(SvcErr::DB_OPERATION_FAILED) : int(SvcErr::INVALID_PARAM);
    }
    return 0;
}

// Updates an existing row and replaces its doors. AcsAddPermissionGroup inserts a row with just
// the name beforehand, and AcsModifyPermissionGroup has made sure through readGroup that the row
// is there, since an UPDATE that matches nothing is not reported here.
int writeGroup(sqlite3* db, const CAcsPermissionGroupInfo& g, long long id)
{
    Statement st(db, "UPDATE acs_groups SET name = ?, flag = ?, template_id = ? WHERE id = ?");
    st.bind(1, g.name).bind(2, g.flag).bind(3, static_cast<long long>(g.templateId)).bind(4, id);
    Statement del(db, "DELETE FROM acs_group_doors WHERE group_id = ?");
    del.bind(1, id);
    if (!st.exec() || !del.exec())
        return SvcErr::DB_OPERATION_FAILED;
    Statement add(db, "INSERT OR IGNORE INTO acs_group_doors(group_id, chn_id, sort) "
                      "VALUES(?, ?, ?)");
    int sort = 0;
    for (long long d : g.doors) {
        add.reset();
        // sort keeps the caller's order for readGroup. It advances even when OR IGNORE skips a
        // row, so the numbers may have gaps, which does not matter to an ORDER BY.
        add.bind(1, id).bind(2, d).bind(3, sort++);
        if (!add.exec())
            return SvcErr::DB_OPERATION_FAILED;
    }
    return 0;
}

int checkBlackEntry(sqlite3* db, const CAcsBlackListInfo& e, long long self)
{
    if (QString::fromStdString(e.idNo).trimmed().isEmpty())
        return AcsErr::EMPTY_NUMBER;
    if (tooLong(e.idNo, kAcsMaxNameChars) || svc::holdsNul(e.idNo))
        return SvcErr::INVALID_PARAM;
    // self is the entry being changed, or 0 for a new one. Saving an entry with its number
    // unchanged is therefore not taken for a duplicate.
    return blackListed(db, e.idNo, self) ? int(AcsErr::NUMBER_LISTED) : 0;
}

QString clockText(long long secs)
{
    // fromSecsSinceEpoch without a time spec gives local time, so the text shows the clock of the
    // machine the service runs on.
    return QDateTime::fromSecsSinceEpoch(secs).toString(QStringLiteral("hh:mm:ss"));
}

} // namespace

int SvcAcs::AcsFindPersonList(const CAlarmQueryCond& cond, unsigned int& total,
                              std::list<CAcsPersonBasicInfo>& persons)
{
    persons.clear();
    total = 0;
    if (const int rc = svc::requireRight(SvcRight::DOOR_VISITORS))
        return rc;
    AcsFilter f;
    long long limit = 0;
    long long offset = 0;
    if (const int rc = filterAndPage(cond,
                                     {{kCondPersonType, "p.kind", true},
                                      {kCondPersonName, "p.name", false},
                                      {kCondIdNo, "p.id_no", false}},
                                     f, limit, offset))
        return rc;
    // Rows are gathered here and swapped in only on success. A query that breaks off half way
    // leaves the caller with the empty list set at the start, not with part of a page.
    std::list<CAcsPersonBasicInfo> found;
    const int rc = svc::core().store().read([&](sqlite3* db) {
        // The joins of the page query are not needed for counting: the columns that can be
        // searched are in acs_persons, and a LEFT JOIN on an org's id adds no persons.
        Statement count(db, ("SELECT COUNT(*) FROM acs_persons p WHERE 1" + f.where).c_str());
        f.bind(count);
        if (const int crc = countRows(count, total))
            return crc;
        // The id after the name settles the order of persons with equal names. Without it two
        // pages could show the same person or miss one.
        Statement st(db, ("SELECT p.id, p.number, p.id_type, p.id_no, p.phone, p.organization, "
                          "p.name, IFNULL(o.name, '') FROM acs_persons p LEFT JOIN orgs o ON "
                          "o.id = p.dept_id WHERE 1"
                          + f.where + " ORDER BY p.name, p.id LIMIT ? OFFSET ?")
                             .c_str());
        // The filter text is in both statements, so its values are bound once for each.
        const int next = f.bind(st);
        st.bind(next, limit).bind(next + 1, offset);
        while (st.next()) {
            CAcsPersonBasicInfo b;
            b.personId = st.int64(0);
            b.number = st.text(1);
            b.idType = st.int32(2);
            b.idNo = st.text(3);
            b.phone = st.text(4);
            b.organization = st.text(5);
            b.name = st.text(6);
            b.department = st.text(7);
            found.push_back(b);
        }
        return st.failed() ? int(SvcErr::DB_OPERATION_FAILED) : 0;
    });
    if (rc == 0)
        persons.swap(found);
    return rc;
}

int SvcAcs::AcsGetPersonInfo(CAcsPersonInfo& person)
{
    if (const int rc = svc::requireRight(SvcRight::DOOR_VISITORS))
        return rc;
    // person carries the id in and the record out. It is overwritten as a whole on success and
    // left untouched otherwise.
    const long long id = person.personId;
    CAcsPersonInfo out;
    const int rc = svc::core().store().read([&](sqlite3* db) {
        // The table is joined to itself: v is the person being visited, and the department is that
        // person's, not the visitor's. Left joins with IFNULL keep a visitor whose host is unset
        // or gone and give empty texts for the host.
        Statement st(db, "SELECT p.name, p.gender, p.id_type, p.id_no, p.phone, p.visitors, "
                         "p.organization, p.visit_id, p.remarks, p.major, IFNULL(v.name, ''), "
                         "IFNULL(o.name, '') FROM acs_persons p LEFT JOIN acs_persons v ON v.id "
                         "= p.visit_id LEFT JOIN orgs o ON o.id = v.dept_id WHERE p.id = ?");
        st.bind(1, id);
        if (!st.next())
            return st.failed() ? int(SvcErr::DB_OPERATION_FAILED) : int(AcsErr::PERSON_NOT_FOUND);
        out.personId = id;
        out.name = st.text(0);
        out.gender = st.int32(1);
        out.idType = st.int32(2);
        out.idNo = st.text(3);
        out.phone = st.text(4);
        out.visitorCount = st.int32(5);
        out.organization = st.text(6);
        out.visitPersonId = static_cast<unsigned int>(st.int64(7));
        out.remarks = st.text(8);
        out.majorPhoto = static_cast<unsigned int>(st.int64(9));
        out.visitPersonName = st.text(10);
        out.visitPersonDept = st.text(11);
        Statement pics(db, "SELECT bytes FROM acs_photos WHERE person_id = ? ORDER BY pos");
        pics.bind(1, id);
        while (pics.next()) {
            CPicFile pic;
            pic.bytes = pics.blob(0);
            out.photos << pic;
        }
        return pics.failed() ? int(SvcErr::DB_OPERATION_FAILED) : 0;
    });
    if (rc == 0)
        person = out;
    return rc;
}

int SvcAcs::AcsAddPersonInfo(CAcsPersonInfo& person)
{
    if (const int rc = svc::requireRight(SvcRight::DOOR_VISITORS))
        return rc;
    long long id = 0;
    const int rc = svc::core().store().write([&](sqlite3* db) {
        if (const int crc = checkVisitor(db, person, 0))
            return crc;
        // Only kind and name are set here, to obtain an id; writeVisitor fills in the rest in the
        // same write. The literal 0 is kAcsVisitor.
        Statement st(db, "INSERT INTO acs_persons(kind, name) VALUES(0, ?)");
        st.bind(1, person.name);
        if (!st.exec())
            return int(SvcErr::DB_OPERATION_FAILED);
        if (const int irc = newId(db, id))
            return irc;
        return writeVisitor(db, person, id);
    });
    if (rc == 0)
        person.personId = id;
    return rc;
}

int SvcAcs::AcsModifyPersonInfo(const CAcsPersonInfo& person)
{
    if (const int rc = svc::requireRight(SvcRight::DOOR_VISITORS))
        return rc;
    return svc::core().store().write([&](sqlite3* db) {
        int kind = 0;
        if (const int rc = personKind(db, person.personId, kind))
            return rc;
        // Employees belong to the site; the client edits visitors only.
        if (kind != kAcsVisitor)
            return int(AcsErr::PERSON_NOT_FOUND);
        // Passing the person's own id keeps the duplicate check from finding the very row being
        // edited.
        if (const int rc = checkVisitor(db, person, person.personId))
            return rc;
        return writeVisitor(db, person, person.personId);
    });
}

// Each item gets its own result, and one that is not found does not stop the others. The return
// value is 0 even if no item was deleted; a database error ends the batch.
int SvcAcs::AcsBatchDeletePerson(std::list<CBatchTaskResult>& items)
{
    if (const int rc = svc::requireRight(SvcRight::DOOR_VISITORS))
        return rc;
    return svc::core().store().write([&](sqlite3* db) {
        Statement del(db, "DELETE FROM acs_persons WHERE id = ? AND kind = 0");
        for (CBatchTaskResult& it : items) {
            del.reset();
            del.bind(1, it.lId);
            if (!del.exec())
                return int(SvcErr::DB_OPERATION_FAILED);
            // sqlite3_changes counts the rows of the latest statement, so it has to be read before
            // another one runs. An employee's id matches no row because of the kind condition and
            // is reported as not found.
            it.nResult = sqlite3_changes(db) > 0 ? 0 : int(AcsErr::PERSON_NOT_FOUND);
        }
        return 0;
    });
}

int SvcAcs::AcsGetPersonPermission(unsigned int personId, CAcsPersonPermissionInfo& permission)
{
    if (const int rc = svc::requireRight(SvcRight::DOOR_VISITORS))
        return rc;
    CAcsPersonPermissionInfo out;
    out.personId = personId;
    const int rc = svc::core().store().read([&](sqlite3* db) {
        int kind = 0;
        if (const int krc = personKind(db, personId, kind))
            return krc;
        Statement st(db, "SELECT valid_start, valid_end FROM acs_permissions WHERE person_id = ?");
        st.bind(1, personId);
        // A person without a stored permission is no error: the dates keep the values a new
        // CAcsPersonPermissionInfo has, and the groups are still read.
        if (st.next()) {
            out.validStart = static_cast<unsigned int>(st.int64(0));
            out.validEnd = static_cast<unsigned int>(st.int64(1));
        }
        Statement g(db, "SELECT g.id, g.name FROM acs_person_groups pg JOIN acs_groups g ON g.id "
                        "= pg.group_id WHERE pg.person_id = ? ORDER BY g.id");
        g.bind(1, personId);
        while (g.next()) {
            CAcsPermissionGroup grp;
            grp.groupId = g.int64(0);
            grp.groupName = g.qtext(1);
            out.groups << grp;
        }
        return st.failed() || g.failed() ? int(SvcErr::DB_OPERATION_FAILED) : 0;
    });
    if (rc == 0)
        permission = out;
    return rc;
}

// Stores the validity and replaces the whole list of groups, so a group missing from permission is
// taken away. The kind is not tested, unlike in AcsModifyPersonInfo, so employees can be given
// permissions too.
int SvcAcs::AcsSetPersonPermission(const CAcsPersonPermissionInfo& permission)
{
    if (const int rc = svc::requireRight(SvcRight::DOOR_VISITORS))
        return rc;
    // The period must not be empty: 100 to 100 is refused, 100 to 101 is accepted. The list of
    // groups must not be empty either, so this call cannot be used to withdraw the last one.
    if (permission.validStart >= permission.validEnd || permission.groups.isEmpty())
        return SvcErr::INVALID_PARAM;
    return svc::core().store().write([&](sqlite3* db) {
        int kind = 0;
        if (const int rc = personKind(db, permission.personId, kind))
            return rc;
        Statement st(db, "INSERT OR REPLACE INTO acs_permissions(person_id, valid_start, "
                         "valid_end) VALUES(?, ?, ?)");
        st.bind(1, permission.personId).bind(2, permission.validStart).bind(3, permission.validEnd);
        Statement del(db, "DELETE FROM acs_person_groups WHERE person_id = ?");
        del.bind(1, permission.personId);
        if (!st.exec() || !del.exec())
            return int(SvcErr::DB_OPERATION_FAILED);
        Statement exists(db, "SELECT 1 FROM acs_groups WHERE id = ?");
        Statement add(db, "INSERT OR IGNORE INTO acs_person_groups(person_id, group_id) "
                          "VALUES(?, ?)");
        for (const CAcsPermissionGroup& g : permission.groups) {
            exists.reset();
            exists.bind(1, g.groupId);
            if (!exists.next())
                return exists.failed() ? int(SvcErr::DB_OPERATION_FAILED) : int(SvcErr::NOT_FOUND);
            add.reset();
            add.bind(1, permission.personId).bind(2, g.groupId);
            if (!add.exec())
                return int(SvcErr::DB_OPERATION_FAILED);
        }
        return 0;
    });
}

int SvcAcs::AcsFindPersonRegisterRecord(const CAlarmQueryCond& cond,
                                        std::list<CAcsPersonRegisterRecord>& records,
                                        unsigned int& total)
{
    records.clear();
    total = 0;
    if (const int rc = svc::requireRight(SvcRight::DOOR_VISITORS))
        return rc;
    AcsFilter f;
    long long limit = 0;
    long long offset = 0;
    // The host's name is wrapped in IFNULL because a visitor without a host has NULL there, and a
    // comparison with NULL is not true. As an empty text it takes part in the search like other
    // names.
    if (const int rc = buildAcsFilter(
            cond, {{kCondName, "p.name", false}, {kCondVisitName, "IFNULL(v.name, '')", false}}, f))
        return rc;
    if (const int rc = pageOf(cond, limit, offset))
        return rc;
    // Count and page share this text. The count needs the joins here, because the filter may refer
    // to v.name.
    const std::string from = " FROM acs_persons p LEFT JOIN acs_persons v ON v.id = p.visit_id "
                             "LEFT JOIN orgs o ON o.id = v.dept_id WHERE p.kind = 0";
    std::list<CAcsPersonRegisterRecord> found;
    const int rc = svc::core().store().read([&](sqlite3* db) {
        Statement count(db, ("SELECT COUNT(*)" + from + f.where).c_str());
        f.bind(count);
        if (const int crc = countRows(count, total))
            return crc;
        Statement st(db, ("SELECT p.id, p.name, p.organization, p.phone, p.id_no, "
                          "IFNULL(v.name, ''), IFNULL(o.name, '')"
                          + from + f.where + " ORDER BY p.id DESC LIMIT ? OFFSET ?")
                             .c_str());
        const int next = f.bind(st);
        st.bind(next, limit).bind(next + 1, offset);
        while (st.next()) {
            CAcsPersonRegisterRecord r;
            // Both ids come from the same column: a visitor's row is its own register record, so
            // there is one record per visitor and the newest comes first.
            r.registerId = st.int32(0);
            r.personId = static_cast<unsigned int>(st.int64(0));
            r.name = st.text(1);
            r.organization = st.text(2);
            r.phone = st.text(3);
            r.idNo = st.text(4);
            r.visitPersonName = st.text(5);
            r.visitPersonDept = st.text(6);
            found.push_back(r);
        }
        return st.failed() ? int(SvcErr::DB_OPERATION_FAILED) : 0;
    });
    if (rc == 0)
        records.swap(found);
    return rc;
}

int SvcAcs::AcsGetPermissionGroupList(QList<CAcsPermissionGroupInfo>& groups)
{
    groups.clear();
    if (const int rc = svc::requireAnyRight({SvcRight::DOOR_ACCESS, SvcRight::DOOR_VISITORS}))
        return rc;
    QList<CAcsPermissionGroupInfo> found;
    const int rc = svc::core().store().read([&](sqlite3* db) {
        Statement st(db, "SELECT id FROM acs_groups ORDER BY id");
        // The ids are gathered first and the groups read afterwards, so the list statement has run
        // to its end before readGroup opens its own. An error in one group refuses the whole list.
        std::vector<long long> ids;
        while (st.next())
            ids.push_back(st.int64(0));
        for (long long id : ids) {
            CAcsPermissionGroupInfo g;
            if (const int grc = readGroup(db, id, g))
                return grc;
            found << g;
        }
        return st.failed() ? int(SvcErr::DB_OPERATION_FAILED) : 0;
    });
    if (rc == 0)
        groups.swap(found);
    return rc;
}

int SvcAcs::AcsGetPermissionGroupInfo(unsigned int groupId, CAcsPermissionGroupInfo& group)
{
    if (const int rc = svc::requireAnyRight({SvcRight::DOOR_ACCESS, SvcRight::DOOR_VISITORS}))
        return rc;
    CAcsPermissionGroupInfo out;
    const int rc = svc::core().store().read(
        [&](sqlite3* db) { return readGroup(db, groupId, out); });
    if (rc == 0)
        group = out;
    return rc;
}

int SvcAcs::AcsAddPermissionGroup(CAcsPermissionGroupInfo& group)
{
    if (const int rc = svc::requireRight(SvcRight::DOOR_ACCESS))
        return rc;
    // The templates are seeded when first asked for.
    std::list<CPlanTemplateInfo> templates;
    CServiceManager::GetInstance()->TemplateGetAll(templates);
    long long id = 0;
    const int rc = svc::core().store().write([&](sqlite3* db) {
        if (const int crc = checkGroup(db, group))
            return crc;
        Statement st(db, "INSERT INTO acs_groups(name) VALUES(?)");
        st.bind(1, group.name);
        if (!st.exec())
            return int(SvcErr::DB_OPERATION_FAILED);
        if (const int irc = newId(db, id))
            return irc;
        return writeGroup(db, group, id);
    });
    if (rc != 0)
        return rc;
    group.groupId = id;
    // Posted after the write has returned without an error, so a listener that reads the group
    // back on this event is not told of one that was refused.
    svc::postEvent(SvcEvent::PERMISSION_GROUPS, id);
    return 0;
}

int SvcAcs::AcsModifyPermissionGroup(CAcsPermissionGroupInfo& group)
{
    if (const int rc = svc::requireRight(SvcRight::DOOR_ACCESS))
        return rc;
    if (const int rc = checkId(group.groupId))
        return rc;
    std::list<CPlanTemplateInfo> templates;
    CServiceManager::GetInstance()->TemplateGetAll(templates);
    const int rc = svc::core().store().write([&](sqlite3* db) {
        // Read only to find out that the group exists; its contents are not used. Without this an
        // unknown id would get as far as writeGroup, whose UPDATE would match nothing.
        CAcsPermissionGroupInfo old;
        if (const int grc = readGroup(db, group.groupId, old))
            return grc;
        if (const int crc = checkGroup(db, group))
            return crc;
        return writeGroup(db, group, group.groupId);
    });
    if (rc == 0)
        svc::postEvent(SvcEvent::PERMISSION_GROUPS, group.groupId);
    return rc;
}

int SvcAcs::AcsDeleteAcsPermissionGroup(std::list<CBatchTaskResult>& items)
{
    if (const int rc = svc::requireRight(SvcRight::DOOR_ACCESS))
        return rc;
    int deleted = 0;
    const int rc = svc::core().store().write([&](sqlite3* db) {
        Statement used(db, "SELECT 1 FROM acs_person_groups WHERE group_id = ? LIMIT 1");
        Statement del(db, "DELETE FROM acs_groups WHERE id = ?");
        for (CBatchTaskResult& it : items) {
            used.reset();
            used.bind(1, it.lId);
            // A group still given to somebody is kept, and the reason goes into its own item. The
            // loop continues with the next one.
            if (used.next()) {
                it.nResult = AcsErr::GROUP_IN_USE;
                continue;
            }
            del.reset();
            del.bind(1, it.lId);
            if (!del.exec())
                return int(SvcErr::DB_OPERATION_FAILED);
            const bool gone = sqlite3_changes(db) > 0;
            it.nResult = gone ? 0 : int(SvcErr::NOT_FOUND);
            deleted += gone ? 1 : 0;
        }
        return 0;
    });
    // One event for the whole batch, without an id, and none if no group was really removed.
    if (rc == 0 && deleted > 0)
        svc::postEvent(SvcEvent::PERMISSION_GROUPS);
    return rc;
}

int SvcAcs::GetAllAcsTemplate(std::list<CPlanTemplateInfo>& templates)
{
    templates.clear();
    if (const int rc = svc::requireAnyRight({SvcRight::DOOR_ACCESS, SvcRight::DOOR_VISITORS}))
        return rc;
    std::list<CPlanTemplateInfo> all;
    if (const int rc = CServiceManager::GetInstance()->TemplateGetAll(all))
        return rc;
    // Unnamed slots are templates nobody has set up yet.
    for (const CPlanTemplateInfo& t : all)
        if (!t.name.empty())
            templates.push_back(t);
    return 0;
}

int SvcAcs::AcsGetBlackListList(QList<CAcsBlackListInfo>& entries)
{
    entries.clear();
    if (const int rc = svc::requireRight(SvcRight::DOOR_ACCESS))
        return rc;
    QList<CAcsBlackListInfo> found;
    const int rc = svc::core().store().read([&](sqlite3* db) {
        Statement st(db, "SELECT id, id_type, id_no FROM acs_blacklist ORDER BY id");
        while (st.next()) {
            CAcsBlackListInfo e;
            e.entryId = static_cast<unsigned int>(st.int64(0));
            e.idType = st.int32(1);
            e.idNo = st.text(2);
            found << e;
        }
        return st.failed() ? int(SvcErr::DB_OPERATION_FAILED) : 0;
    });
    if (rc == 0)
        entries.swap(found);
    return rc;
}

int SvcAcs::AcsAddPersonBlackList(CAcsBlackListInfo& entry)
{
    if (const int rc = svc::requireRight(SvcRight::DOOR_ACCESS))
        return rc;
    long long id = 0;
    const int rc = svc::core().store().write([&](sqlite3* db) {
        if (const int crc = checkBlackEntry(db, entry, 0))
            return crc;
        Statement st(db, "INSERT INTO acs_blacklist(id_type, id_no) VALUES(?, ?)");
        st.bind(1, entry.idType).bind(2, entry.idNo);
        if (!st.exec())
            return int(SvcErr::DB_OPERATION_FAILED);
        return newId(db, id);
    });
    if (rc != 0)
        return rc;
    entry.entryId = static_cast<unsigned int>(id);
    svc::postEvent(SvcEvent::BLACK_LIST, id);
    return 0;
}

int SvcAcs::AcsModifyPersonBlackList(const CAcsBlackListInfo& entry)
{
    if (const int rc = svc::requireRight(SvcRight::DOOR_ACCESS))
        return rc;
    const int rc = svc::core().store().write([&](sqlite3* db) {
        // The entry's own id is left out of the duplicate test, so changing just the document type
        // works.
        if (const int crc = checkBlackEntry(db, entry, entry.entryId))
            return crc;
        Statement st(db, "UPDATE acs_blacklist SET id_type = ?, id_no = ? WHERE id = ?");
        st.bind(1, entry.idType).bind(2, entry.idNo).bind(3, entry.entryId);
        if (!st.exec())
            return int(SvcErr::DB_OPERATION_FAILED);
        // SQLite counts rows the WHERE matched, also when the new values equal the old. Saving an
        // entry unchanged thus gives 1 and succeeds, and 0 means there is no such entry.
        return sqlite3_changes(db) > 0 ? 0 : int(SvcErr::NOT_FOUND);
    });
    if (rc == 0)
        svc::postEvent(SvcEvent::BLACK_LIST, entry.entryId);
    return rc;
}

int SvcAcs::AcsDeletePersonBlackList(std::list<CBatchTaskResult>& items)
{
    if (const int rc = svc::requireRight(SvcRight::DOOR_ACCESS))
        return rc;
    int deleted = 0;
    const int rc = svc::core().store().write([&](sqlite3* db) {
        Statement del(db, "DELETE FROM acs_blacklist WHERE id = ?");
        for (CBatchTaskResult& it : items) {
            del.reset();
            del.bind(1, it.lId);
            if (!del.exec())
                return int(SvcErr::DB_OPERATION_FAILED);
            const bool gone = sqlite3_changes(db) > 0;
            it.nResult = gone ? 0 : int(SvcErr::NOT_FOUND);
            deleted += gone ? 1 : 0;
        }
        return 0;
    });
    if (rc == 0 && deleted > 0)
        svc::postEvent(SvcEvent::BLACK_LIST);
    return rc;
}

// Reads one page of passages, newest first, with their pictures. The total and the place where the
// last page ended are kept between calls, so an export that reads page after page counts once and
// does not walk over the rows it has already had.
int SvcAcs::AcsFindInoutRecord(const CAlarmQueryCond& cond,
                               std::list<CAcsPersonInoutRrecord>& records, unsigned int& total)
{
    records.clear();
    total = 0;
    if (const int rc = svc::requireRight(SvcRight::DOOR_RECORDS))
        return rc;
    AcsFilter f;
    long long limit = 0;
    long long offset = 0;
    if (const int rc = filterAndPage(cond,
                                     {{kCondName, "name", false},
                                      {kCondDoor, "door_name", false},
                                      {kCondTime, "time", true},
                                      {kCondPersonNumber, "number", false},
                                      {kCondPersonType, "person_type", true},
                                      {kCondDirection, "direction", true}},
                                     f, limit, offset))
        return rc;
    std::list<CAcsPersonInoutRrecord> found;
    const int rc = svc::core().store().read([&](sqlite3* db) {
        // Passages are only ever added: the newest id tells whether a kept
        // count and page position still hold.
        Statement newest(db, "SELECT IFNULL(MAX(id), 0) FROM acs_passages");
        if (!newest.next())
            return int(SvcErr::DB_OPERATION_FAILED);
        const std::string key = f.Key();
        InoutCursor cursor;
        const bool known = takeInoutCursor(key, newest.int64(0), cursor);
        if (known) {
            total = cursor.total;
        } else {
            Statement count(db, ("SELECT COUNT(*) FROM acs_passages WHERE 1" + f.where).c_str());
            f.bind(count);
            if (const int crc = countRows(count, total))
                return crc;
            // A fresh cursor has next = -1, so a search seen for the first time cannot be taken
            // for a continuation, whatever its offset.
            cursor = InoutCursor();
            cursor.total = total;
        }
        cursor.key = key;
        cursor.newestId = newest.int64(0);
        // Only the count is wanted. Keeping the cursor saves the following page request from
        // counting again, and for a known search the position of the last page is kept along with
        // it.
        if (limit == 0) {
            keepInoutCursor(cursor);
            return 0;
        }
        // A page that follows the last one read continues after its last
        // row instead of skipping all rows before it again.
        const bool follows = known && cursor.next == offset && offset > 0;
        Statement st(db, ("SELECT id, door_name, dev_name, direction, name, person_type, "
                          "person_id, time, number, phone, dept FROM acs_passages WHERE 1"
                          + f.where
                          // The bound on time alone lets the time index start
                          // at the last row instead of passing every newer one.
                          + (follows ? " AND time <= ? AND (time < ? OR id < ?)"
                                       " ORDER BY time DESC, id DESC LIMIT ?"
                                     : " ORDER BY time DESC, id DESC LIMIT ? OFFSET ?"))
                             .c_str());
        // The two forms of the statement take a different number of parameters after the filter:
        // four when following, two otherwise. The binds below have to match the text chosen above.
        int next = f.bind(st);
        if (follows) {
            // After a last row with time 500 and id 40, this lets in (500, 39) and (499, 90) but
            // not (500, 41). That is just the part of the descending order by time and id that
            // comes after that row.
            st.bind(next, cursor.lastTime)
                .bind(next + 1, cursor.lastTime)
                .bind(next + 2, cursor.lastId);
            st.bind(next + 3, limit);
        } else {
            st.bind(next, limit).bind(next + 1, offset);
        }
        long long rows = 0;
        // Prepared once and reset for each visitor on the page. Its join picks the picture whose
        // position is the person's major index, as writeVisitor stored it.
        Statement major(db, "SELECT f.bytes FROM acs_persons p JOIN acs_photos f ON "
                            "f.person_id = p.id AND f.pos = p.major WHERE p.id = ?");
        while (st.next()) {
            CAcsPersonInoutRrecord r;
            r.doorName = st.text(1);
            r.deviceName = st.text(2);
            r.direction = st.int32(3);
            r.name = st.text(4);
            r.personType = st.int32(5);
            r.personId = st.int32(6);
            r.time = static_cast<unsigned int>(st.int64(7));
            r.number = st.text(8);
            r.phone = st.text(9);
            r.department = st.text(10);
            // The picture taken at the door belongs to the passage and is looked up by the
            // passage's id. The registered one belongs to the person and is looked up by person
            // id, from a source that depends on the person type.
            r.capturedPhoto.bytes = svc::passagePhoto(st.int64(0));
            if (r.personType == 0) {
                major.reset();
                major.bind(1, st.int64(6));
                if (major.next())
                    r.registeredPhoto.bytes = major.blob(0);
            } else if (r.personType == 1) {
                r.registeredPhoto.bytes = svc::enrolledPhoto(st.int64(6));
            }
            found.push_back(r);
            // Overwritten with each row, so after the loop they describe the last one of the page.
            cursor.lastTime = st.int64(7);
            cursor.lastId = st.int64(0);
            ++rows;
        }
        if (st.failed())
            return int(SvcErr::DB_OPERATION_FAILED);
        // Counts the rows really read and not the limit: a last page of 7 rows at offset 40 leaves
        // 47.
        cursor.next = offset + rows;
        keepInoutCursor(cursor);
        return 0;
    });
    if (rc == 0)
        records.swap(found);
    return rc;
}

int SvcAcs::AcsQueryAttendanceRecord(const CAlarmQueryCond& cond, unsigned int& total,
                                     std::list<CAttendanceRecord>& records)
{
    records.clear();
    total = 0;
    if (const int rc = svc::requireRight(SvcRight::DOOR_RECORDS))
        return rc;
    AcsFilter f;
    long long limit = 0;
    long long offset = 0;
    if (const int rc = filterAndPage(cond,
                                     {{kCondName, "name", false},
                                      {kCondDepartments, "dept", false},
                                      {kCondTime, "time", true},
                                      {kCondPersonNumber, "number", false}},
                                     f, limit, offset))
        return rc;
    // One row per employee and day. The CASE without ELSE gives NULL for the other direction, and
    // MIN and MAX skip NULL. Passages in at 08:00, out at 12:00, in at 13:00 and out at 17:00 give
    // first_in 08:00 and last_out 17:00. The filter acts before the grouping.
    const std::string days = "SELECT person_id, day, MAX(name) AS name, MAX(number) AS number, "
                             "MAX(dept) AS dept, MIN(CASE WHEN direction = 0 THEN time END) AS "
                             "first_in, MAX(CASE WHEN direction = 1 THEN time END) AS last_out "
                             "FROM acs_passages WHERE person_type = 1"
                             + f.where + " GROUP BY person_id, day";
    std::list<CAttendanceRecord> found;
    const int rc = svc::core().store().read([&](sqlite3* db) {
        // Used in two places: when no page is wanted, and when the page turns out to have no rows.
        const auto countDays = [&] {
            Statement count(db, ("SELECT COUNT(*) FROM (" + days + ")").c_str());
            f.bind(count);
            return countRows(count, total);
        };
        if (limit == 0)
            return countDays();
        // The page carries the count of every person-day with it, so the
        // days are grouped once, not once for the count and once for the page.
        Statement st(db, ("SELECT a.day, a.name, a.number, a.dept, a.first_in, a.last_out, "
                          "(SELECT q.door_name FROM acs_passages q WHERE q.person_id = "
                          "a.person_id AND q.day = a.day ORDER BY q.direction, q.time LIMIT 1), "
                          "COUNT(*) OVER () FROM ("
                          + days + ") a ORDER BY a.day DESC, a.number LIMIT ? OFFSET ?")
                             .c_str());
        const int next = f.bind(st);
        st.bind(next, limit).bind(next + 1, offset);
        bool counted = false;
        while (st.next()) {
            total = static_cast<unsigned int>(st.int64(7));
            counted = true;
            CAttendanceRecord r;
            r.date = st.qtext(0);
            r.name = st.qtext(1);
            r.personNumber = st.qtext(2);
            r.department = st.qtext(3);
            r.door = st.qtext(6);
            // A day may have passages in one direction only. The missing side is NULL and must not
            // be read as a time, as 0 would show up as a clock time from 1970.
            const bool in = !st.isNull(4);
            const bool out = !st.isNull(5);
            r.firstIn = in ? clockText(st.int64(4)) : QString();
            r.lastOut = out ? clockText(st.int64(5)) : QString();
            // The span from first entry to last exit in seconds, with breaks included: 08:00 to
            // 17:00 gives 32400. It is left at the record's initial value if one side is missing
            // or the exit is not later than the entry.
            if (in && out && st.int64(5) > st.int64(4))
                r.duration = static_cast<int>(st.int64(5) - st.int64(4));
            found.push_back(r);
        }
        if (st.failed())
            return int(SvcErr::DB_OPERATION_FAILED);
        // A page past the last one has no row to carry the count.
        return counted ? 0 : countDays();
    });
    if (rc == 0)
        records.swap(found);
    return rc;
}

int SvcAcs::DoorSetCommand(int action, std::list<CBatchTaskResult>& items)
{
    if (const int rc = svc::requireRight(SvcRight::DOOR_CONTROL))
        return rc;
    if (action != DOOR_ACTION_OPEN && action != DOOR_ACTION_CLOSE)
        return SvcErr::INVALID_PARAM;
    // Collects the controllers concerned. Being a set, it leads to one event per controller even
    // if several of its doors were switched.
    std::set<long long> devices;
    const int rc = svc::core().store().write([&](sqlite3* db) {
        // The controller's status comes first: unless it is one of the three values listed, it
        // replaces the door's own state. The online test below thus sees the controller's trouble
        // even when the channel's state looks fine. An id that is not a door on such a device
        // yields no row.
        Statement find(db, "SELECT c.device_id, CASE WHEN d.status IN (0, 5095, 5116) THEN "
                           "c.state ELSE d.status END FROM channels c JOIN devices d ON d.id = "
                           "c.device_id WHERE c.id = ? AND c.type = 8 AND d.dev_class = 8");
        // Changes the one key and keeps the rest of the JSON in extra. json_set fails on malformed
        // text, so contents that are invalid or NULL are replaced by an empty object first.
        Statement set(db, "UPDATE channels SET extra = json_set(CASE WHEN json_valid(extra) "
                          "THEN extra ELSE '{}' END, '$.door', ?) WHERE id = ?");
        for (CBatchTaskResult& it : items) {
            find.reset();
            find.bind(1, it.lId);
            if (!find.next()) {
                if (find.failed())
                    return int(SvcErr::DB_OPERATION_FAILED);
                it.nResult = SvcErr::NOT_FOUND;
                continue;
            }
            const int state = find.int32(1);
            // An offline door is reported in its item and its stored state is left alone; the
            // other doors are still handled.
            if (!SvcIsOnlineStatus(state)) {
                it.nResult = SvcErr::DEVICE_OFFLINE;
                continue;
            }
            set.reset();
            // The stored value is 0 for open and 1 for closed, independent of the numbers of the
            // action constants.
            set.bind(1, action == DOOR_ACTION_OPEN ? 0 : 1).bind(2, it.lId);
            if (!set.exec())
                return int(SvcErr::DB_OPERATION_FAILED);
            it.nResult = 0;
            devices.insert(find.int64(0));
        }
        return 0;
    });
    if (rc != 0)
        return rc;
    // Sent after the write has ended, so that a client that reloads the channels on the event
    // finds the new door state.
    for (long long dev : devices)
        svc::postEvent(SvcEvent::CHANNELS_CHANGED, dev);
    return 0;
}

int SvcAcs::GetDeptRoot(COrgBean& root)
{
    if (const int rc = svc::requireRight(SvcRight::DOOR_RECORDS))
        return rc;
    COrgBean out;
    const int rc = svc::core().store().read([&](sqlite3* db) {
        // Departments at the top have parent_id 0. If there are several, the one with the lowest
        // id is taken, so the answer stays the same from call to call.
        Statement st(db, "SELECT id, name, text2 FROM orgs WHERE type = ? AND parent_id = 0 "
                         "ORDER BY id LIMIT 1");
        st.bind(1, int(ORG_TYPE_DEPARTMENT));
        if (!st.next())
            return st.failed() ? int(SvcErr::DB_OPERATION_FAILED) : int(SvcErr::NOT_FOUND);
        out.id = st.int64(0);
        out.parentId = 0;
        out.type = ORG_TYPE_DEPARTMENT;
        out.name = st.text(1);
        out.text2 = st.text(2);
        return 0;
    });
    if (rc == 0)
        root = out;
    return rc;
}

// Gives the direct children of one department; a client builds the tree by asking again for each
// of them. A parent without children, or one that does not exist, gives an empty list and 0.
int SvcAcs::GetSubDeptOrgList(long long parentId, int orgType, std::list<COrgBean>& departments)
{
    departments.clear();
    if (const int rc = svc::requireRight(SvcRight::DOOR_RECORDS))
        return rc;
    if (orgType != ORG_TYPE_DEPARTMENT)
        return SvcErr::INVALID_PARAM;
    std::list<COrgBean> found;
    const int rc = svc::core().store().read([&](sqlite3* db) {
        // Departments with the same sort value fall back to their id, which keeps their order
        // fixed.
        Statement st(db, "SELECT id, name, text2 FROM orgs WHERE type = ? AND parent_id = ? "
                         "ORDER BY sort, id");
        st.bind(1, orgType).bind(2, parentId);
        while (st.next()) {
            COrgBean o;
            o.id = st.int64(0);
            o.parentId = parentId;
            o.type = orgType;
            o.name = st.text(1);
            o.text2 = st.text(2);
            found.push_back(o);
        }
        return st.failed() ? int(SvcErr::DB_OPERATION_FAILED) : 0;
    });
    if (rc == 0)
        departments.swap(found);
    return rc;
}
