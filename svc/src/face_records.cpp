// Face records of the simulated face cameras and passes of the access face
// terminals: how a capture is drawn, compared with the watched persons and
// stored, the record queries and the pictures the records name.

#include "core/smart_channels.h"
#include "svc_face_records.h"
#include "svc_smart.h"

#include "base/log.h"
#include "core/core.h"
#include "face_capture.h"
#include "service_manager.h"
#include "sim/face_pictures.h"
#include "store/keyset_page.h"
#include "svc_codes.h"
#include "svc_errors.h"
#include "svc_event_codes.h"
#include "user_accounts.h"

#include <QDateTime>
#include <QRandomGenerator>

#include <sqlite3.h>

#include <cmath>
#include <map>
#include <mutex>
#include <vector>

using svc::Statement;

namespace {

// A terminal recognises a passer from this similarity on.
constexpr int kPassMatchSimilarity = 85;
// Kinds 0, 1 and 4 are stored in face_records.kind, and faceRecordWhere repeats them as literals
// in its SQL, so a changed number must change there too and would no longer fit the rows already
// stored. Kind 2 is set by readPass on reading; access_passes has no such column in its insert.
constexpr int kKindMatch = 0;
constexpr int kKindNotMatch = 1;
constexpr int kKindAccessPass = 2;
constexpr int kKindSnapshot = 4;

// Prints of stored person pictures, kept while the picture stays the same.
struct CachedPrint
{
    // Size and hash identify the picture the print was made from. A replaced picture differs in
    // them, so the entry is made anew on the next get and nobody has to tell the cache about the
    // change.
    int size = 0;
    uint hash = 0;
    svc::FacePrint print;
};

// Saves computing a person's print again for each capture that is compared with them. Prints are
// handed out by value, so a caller's copy stays good when the map is cleared or the entry is
// replaced by another thread.
class PrintCache
{
public:
    // The hash and the print are computed with the mutex released, so a slow picture does not hold
    // up other captures. Two threads that miss on the same key at once both compute the print, and
    // the later one overwrites the entry.
    svc::FacePrint get(long long key, const QByteArray& bytes)
    {
        const uint hash = qHash(bytes);
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            auto it = m_prints.find(key);
            if (it != m_prints.end() && it->second.size == bytes.size() && it->second.hash == hash)
                return it->second.print;
        }
        CachedPrint made;
        made.size = bytes.size();
        made.hash = hash;
        made.print = svc::facePrint(bytes);
        std::lock_guard<std::mutex> lock(m_mutex);
        // A crude bound on memory: the whole map goes, not single entries. The test runs before
        // the insert, so the map can hold 20001 prints; the next miss empties it and starts again
        // with one.
        if (m_prints.size() > 20000)
            m_prints.clear();
        m_prints[key] = made;
        return made.print;
    }

private:
    std::mutex m_mutex;
    std::map<long long, CachedPrint> m_prints;
};

// One cache for both captureFace and captureAccessPass. The function-local static is built on
// first use, and C++ guarantees that this happens once even when threads arrive together.
PrintCache& printCache()
{
    static PrintCache cache;
    return cache;
}

// Access persons share the cache under negative keys.
long long accessPrintKey(long long personId)
{
    // The ids come from two tables and can be equal: face person 7 has key 7, access person 7 has
    // key -7. With a shared sign the two would keep overwriting each other's print.
    return -personId;
}

// Filled from face_persons by readFacePerson or from access_persons by readAccessPerson; the
// former leaves icNo and number empty. Id 0 means nobody, and an untouched Person is what gets
// stored for an unrecognised face.
struct Person
{
    long long id = 0;
    std::string name;
    std::string idNo;
    std::string icNo;
    QString number;
    long long libId = 0;
    QByteArray picture;
};

// A monitoring task as captureFace needs it: the lowest similarity that counts as a match, and the
// ids of the persons it watches, without duplicates. A task that watches nobody has an empty list
// and cannot match.
struct Task
{
    long long id = 0;
    int type = 0;
    int threshold = 0;
    std::vector<long long> persons;
};

// Both ends are seconds of the local day and both are included. A start after the end spans
// midnight: with 79200 to 21600 (22:00 to 06:00), 82800 is in force because it is past the start,
// 3600 because it is before the end, and 43200 is neither.
bool taskInForce(int start, int end, int secOfDay)
{
    // Equal ends mean the whole day, not a single second.
    if (start == end)
        return true;
    if (start < end)
        return secOfDay >= start && secOfDay <= end;
    return secOfDay >= start || secOfDay <= end; // over midnight
}

// Measured temperature (one decimal, Celsius) and mask state of a capture.
void drawBody(unsigned int seed, bool measured, int& temp100, int& mask)
{
    // Seeding from the capture's seed makes the result repeatable: the same seed gives the same
    // temperature and mask. The unsigned product may wrap, which is well defined.
    QRandomGenerator r(seed * 40503u + 11u);
    const int roll = int(r.bounded(100u));
    // The upper bound of bounded is excluded. Rolls 0 to 84 give 360 to 372 tenths (36.0 to 37.2
    // degrees), the other 15 in a hundred give 373 to 386 (37.3 to 38.6).
    const int tenths = roll < 85 ? 360 + int(r.bounded(13u)) : 373 + int(r.bounded(14u));
    // Hundredths are what the temp100 columns hold: 365 tenths become 3650. An unmeasured capture
    // stores 0, but the draws above were still made, so the mask below does not depend on whether
    // the model measures.
    temp100 = measured ? tenths * 10 : 0;
    const int m = int(r.bounded(100u));
    // Of the hundred values, 0 to 9 give state 0, 10 to 44 give state 1 and 45 to 99 give state 2.
    mask = m < 10 ? 0 : (m < 45 ? 1 : 2);
}

// These ids are the contract with picturePart, which takes the number back out of them. The
// prefixes must stay the same in both places; "face-snap-" and "pass-snap-" must also stay ten
// characters long, since picturePart compares that many to tell a face from a scene.
std::string faceSnapId(long long captureId)
{
    return "face-snap-" + std::to_string(captureId);
}
// Built from the capture's id, not the record's, so a pass-through record and the alarms of the
// same capture name one and the same scene.
std::string faceSceneId(long long captureId)
{
    return "face-scene-" + std::to_string(captureId);
}
std::string passSnapId(long long passId)
{
    return "pass-snap-" + std::to_string(passId);
}
std::string passSceneId(long long passId)
{
    return "pass-scene-" + std::to_string(passId);
}

// A person's varied picture is stored as bytes, while a stranger takes only a number and a seed in
// the row and is drawn from them on each read. Changing how drawFace uses these two would
// therefore change the pictures of old records.
QByteArray snapshotOf(int stranger, unsigned int seed, const QByteArray& stored)
{
    // Stored bytes win over drawing; rows made from a person's picture have stranger -1 and depend
    // on this.
    if (!stored.isEmpty())
        return stored;
    return svc::faceJpeg(svc::drawFace(unsigned(std::max(0, stranger)), seed));
}

// UTC seconds since the epoch, the unit of the time columns and of the time conditions.
qint64 nowSeconds()
{
    return QDateTime::currentSecsSinceEpoch();
}

// Keeps the newest cap rows of a table part: the count a table keeps for it
// tells when there are more, and then the oldest ids go (deleteSql binds the
// part's key and how many).
bool pruneOver(sqlite3* db, const char* countSql, const char* deleteSql, long long key, int cap)
{
    // The count comes from a table and not from COUNT(*), so it must already include the rows just
    // inserted when this runs.
    Statement count(db, countSql);
    count.bind(1, key);
    // No count row for this key means there is nothing to prune, which is success; a failed read
    // is not.
    if (!count.next())
        return !count.failed();
    // With 1003 rows and a cap of 1000 this is 3, and the three lowest ids are deleted. Age goes
    // by id, not by the time column: a capture entered with a past time still counts as new.
    const long long over = count.int64(0) - cap;
    if (over <= 0)
        return true;
    Statement del(db, deleteSql);
    del.bind(1, key).bind(2, over);
    return del.exec();
}

// Keeps the newest cap records of a type, found by walking the ids from the
// oldest on: the two types lie mixed.
bool pruneFaceRecords(sqlite3* db, int type, int cap)
{
    // NOT INDEXED makes SQLite walk the table in id order, so the LIMIT can stop it after the
    // first few rows of the type. The types are capped separately, so that many pass-through
    // records cannot push out the alarms.
    return pruneOver(db, "SELECT n FROM face_record_counts WHERE type = ?",
                     "DELETE FROM face_records WHERE id IN (SELECT id FROM face_records "
                     "NOT INDEXED WHERE type = ?1 ORDER BY id LIMIT ?2)",
                     type, cap);
}

// --- face cameras --------------------------------------------------------------

struct FaceChannel
{
    // Copied into the record rows, so a renamed channel keeps its former name in old records, and
    // a search by source matches that stored name.
    std::string name;
    long long devId = 0;
    bool thermal = false;
};

// Tells three cases apart: no video channel with this id (or no device behind it) is NOT_FOUND, a
// device without face capability is NOT_SUPPORTED, and a failed statement is a database error.
// Callers can rely on out only when 0 is returned.
int readFaceChannel(sqlite3* db, long long chnId, FaceChannel& out)
{
    Statement st(db, "SELECT c.name, d.id, d.model, d.capability FROM channels c JOIN devices d "
                     "ON d.id = c.device_id WHERE c.id = ? AND c.type = ?");
    st.bind(1, chnId).bind(2, int(CHANNEL_TYPE_VIDEO));
    if (!st.next())
        return st.failed() ? int(SvcErr::DB_OPERATION_FAILED) : int(SvcErr::NOT_FOUND);
    if (!(static_cast<unsigned int>(st.int64(3)) & DEV_CAPABILITY_FACE))
        return SvcErr::NOT_SUPPORTED;
    out.name = st.text(0);
    out.devId = st.int64(1);
    // The thermal models measure the temperature of every face.
    out.thermal = st.text(2).rfind("HN-TB", 0) == 0;
    return 0;
}

// The channel's tasks in force now and the persons each watches.
int readTasks(sqlite3* db, long long chnId, qint64 when, std::vector<Task>& out)
{
    // The schedule is judged at the capture's own time, in local time, and not at the present
    // moment. A capture entered for 03:00 is therefore compared by the tasks in force at 03:00,
    // though their status and members are those of today.
    const QDateTime local = QDateTime::fromSecsSinceEpoch(when);
    const int secOfDay = local.time().msecsSinceStartOfDay() / 1000;
    Statement st(db, "SELECT id, monitor_type, threshold, start_sec, end_sec FROM face_tasks "
                     "WHERE chn_id = ? AND status = 1 ORDER BY id");
    st.bind(1, chnId);
    while (st.next()) {
        if (!taskInForce(st.int32(3), st.int32(4), secOfDay))
            continue;
        Task t;
        t.id = st.int64(0);
        t.type = st.int32(1);
        t.threshold = st.int32(2);
        out.push_back(t);
    }
    if (st.failed())
        return SvcErr::DB_OPERATION_FAILED;
    // UNION drops duplicates, so a person reached through two libraries, or through a library and
    // a direct entry, is compared once per task. The library may be named in the task's own row,
    // where 0 means none, or in face_task_libs.
    Statement members(db, "SELECT m.person_id FROM face_lib_members m WHERE m.lib_id IN "
                          "(SELECT lib_id FROM face_tasks WHERE id = ?1 AND lib_id > 0 UNION "
                          "SELECT lib_id FROM face_task_libs WHERE task_id = ?1) "
                          "UNION SELECT person_id FROM face_task_members WHERE task_id = ?1");
    for (Task& t : out) {
        // One prepared statement serves all tasks. SQLite refuses new bindings on a statement that
        // is still being stepped, so the reset has to come before the bind.
        members.reset();
        members.bind(1, t.id);
        while (members.next())
            t.persons.push_back(members.int64(0));
        if (members.failed())
            return SvcErr::DB_OPERATION_FAILED;
    }
    return 0;
}

// A person may belong to several libraries, but a record has room for one: the lowest library id
// is taken, or 0 for a person in none. captureFace calls this both to pick the face and, inside
// its write, to fill the alarm row.
int readFacePerson(sqlite3* db, long long personId, Person& out)
{
    Statement st(db, "SELECT name, id_no, picture, IFNULL((SELECT lib_id FROM face_lib_members "
                     "WHERE person_id = ?1 ORDER BY lib_id LIMIT 1), 0) FROM face_persons "
                     "WHERE id = ?1");
    st.bind(1, personId);
    if (!st.next())
        return st.failed() ? int(SvcErr::DB_OPERATION_FAILED) : int(SvcErr::NOT_FOUND);
    out.id = personId;
    out.name = st.text(0);
    out.idNo = st.text(1);
    out.picture = st.blob(2);
    out.libId = st.int64(3);
    return 0;
}

// What differs between the records of one capture. Time, channel, temperature, mask and seed are
// common to them and go to insertFaceRow as separate arguments.
struct FaceRow
{
    int type = 0;
    int kind = 0;
    int similarity = 0;
    Person person;
};

// Stores one record and reports its id. The first record of a capture is passed captureId 0 and
// the later ones the id it got, which ties them together: a pass-through record 500 and its alarm
// 501 both carry capture_id 500.
bool insertFaceRow(sqlite3* db, const FaceRow& row, long long captureId, qint64 when,
                   long long chnId, const FaceChannel& chn, int temp100, int mask, int stranger,
                   unsigned int seed, const QByteArray& storedSnap, long long& newId)
{
    Statement ins(db,
                  "INSERT INTO face_records(type, kind, capture_id, time, chn_id, chn_name, "
                  "temp100, mask, similarity, person_id, person_name, id_no, lib_id, "
                  "stranger, seed, snap) VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    ins.bind(1, row.type)
        .bind(2, row.kind)
        .bind(3, captureId)
        .bind(4, when)
        .bind(5, chnId)
        .bind(6, chn.name)
        .bind(7, temp100)
        .bind(8, mask)
        .bind(9, row.similarity)
        .bind(10, row.person.id)
        .bind(11, row.person.name)
        .bind(12, row.person.idNo)
        .bind(13, row.person.libId)
        .bind(14, stranger)
        .bind(15, static_cast<long long>(seed));
    // NULL marks a face that has to be drawn from stranger and seed. Alarm rows are NULL as well;
    // the column list fetches the picture from the row that capture_id names.
    if (storedSnap.isEmpty())
        ins.bindNull(16);
    else
        ins.bind(16, storedSnap);
    if (!ins.exec())
        return false;
    // Must be read before another insert runs on this connection, as the value is overwritten by
    // it.
    newId = sqlite3_last_insert_rowid(db);
    // The first row names itself as the capture, which takes a second statement because its id is
    // known only after the insert.
    if (captureId == 0) {
        Statement self(db, "UPDATE face_records SET capture_id = id WHERE id = ?");
        self.bind(1, newId);
        return self.exec();
    }
    return true;
}

// The columns every face record read takes, in the order readFaceRecord expects.
const char* const kFaceRecordColumns =
    "r.id, r.type, r.kind, r.capture_id, r.time, r.chn_id, r.chn_name, r.temp100, r.mask, "
    "r.similarity, r.person_id, r.person_name, r.id_no, r.lib_id, r.stranger, r.seed, "
    "(SELECT snap FROM face_records c WHERE c.id = r.capture_id), p.gender, p.birth, "
    "p.nationality, p.province, p.city, p.picture, p.picture_path, p.number";

// How a record's snapshot is drawn again: its capture's face and seed.
struct FaceSnapSource
{
    // -1 stands for a face taken from a stored person's picture, 0 and up for the number of a
    // drawn stranger.
    int stranger = -1;
    unsigned int seed = 0;
    QByteArray stored;
};

CFaceRecordLogInfo readFaceRecord(const Statement& st, FaceSnapSource* later = nullptr)
{
    CFaceRecordLogInfo r;
    r.id = st.int64(0);
    const int type = st.int32(1);
    r.kind = st.int32(2);
    const long long captureId = st.int64(3);
    r.time = static_cast<N_TIME_T>(st.int64(4));
    r.chnId = st.int64(5);
    // The row holds no device id; it is derived from the channel.
    r.devId = static_cast<int>(SvcDeviceOfChannel(r.chnId));
    r.chnName = st.text(6);
    // Stored hundredths to degrees: 3650 reads as 36.5, and 0 stays 0 for a face that was not
    // measured.
    r.temperature = float(st.int32(7)) / 100.0f;
    r.mask = st.int32(8);
    r.similarity = st.int32(9);
    r.snapFlag = type == FACE_RECORD_PASS ? 1 : 0;
    r.person.id = st.int64(10);
    r.person.name = st.text(11);
    r.person.idNo = st.text(12);
    r.person.libId = st.int64(13);
    const int stranger = st.int32(14);
    const unsigned int seed = static_cast<unsigned int>(st.int64(15));
    // 1 for a match alarm and 2 for the other kinds, pass-through records included. Passes of the
    // terminals use the same two values.
    r.match = r.kind == kKindMatch ? 1 : 2;
    // A page read under a time budget draws its snapshots after the read.
    if (later)
        *later = FaceSnapSource{stranger, seed, st.blob(16)};
    else
        r.snapshot.bytes = snapshotOf(stranger, seed, st.blob(16));
    r.snapshot.id = faceSnapId(captureId);
    r.scene.id = faceSceneId(captureId);
    // The box is computed from the same seed that drawScene is given, so the frame a client draws
    // fits the face in the scene picture. It is not stored, and neither is the scene.
    int box[4];
    svc::sceneBox(seed, box);
    r.faceLeft = box[0];
    r.faceTop = box[1];
    r.faceWidth = box[2];
    r.faceHeight = box[3];
    // These columns come from the LEFT JOIN and show the person as they are now, while name and ID
    // number above are those stored at capture time. If the person has been deleted the joined
    // columns are NULL and the stored ones still name them.
    if (r.kind == kKindMatch && r.person.id > 0) {
        r.person.gender = st.int32(17);
        r.person.birth = st.text(18);
        r.person.nationality = st.text(19);
        r.person.province = st.text(20);
        r.person.city = st.text(21);
        r.person.picture.bytes = st.blob(22);
        r.person.picture.path = st.qtext(23);
        r.person.picture.id = "face-person-" + std::to_string(r.person.id);
        r.person.number = st.qtext(24);
        r.person.libIds = {r.person.libId};
    }
    return r;
}

// The event carries a pointer to a heap copy as an integer in p2, and the function passed along
// with it deletes that copy. A handler that wants the record for longer has to copy it, and must
// not delete it.
void postRecord(int code, const CFaceRecordLogInfo& record)
{
    auto* heap = new CFaceRecordLogInfo(record);
    svc::core().bus().post(
        CEventBean(code, 0, reinterpret_cast<long long>(heap), 0),
        [](const CEventBean& e) { delete reinterpret_cast<CFaceRecordLogInfo*>(e.p2); });
}

// The records of one capture (its pass-through record and the alarms it
// raised), each as event 97 for the panes that subscribed. The capture has
// just drawn its snapshot (snap): the records carry it as it is. Its records
// come after it, so that the read walks ids from the capture's on, not the
// whole table.
void postLiveFaceRecords(long long captureId, const QByteArray& snap)
{
    // The records are collected first and posted after the read has returned, so that no event is
    // sent from inside the store's read.
    std::list<CFaceRecordLogInfo> live;
    const int rc = svc::core().store().read([&](sqlite3* db) -> int {
        const std::string sql = std::string("SELECT ") + kFaceRecordColumns
                                + " FROM face_records r LEFT JOIN face_persons p ON p.id = "
                                  "r.person_id WHERE r.id >= ?1 AND r.capture_id = ?1 ORDER BY "
                                  "r.id";
        Statement st(db, sql.c_str());
        st.bind(1, captureId);
        // Handed in just to keep readFaceRecord from drawing a picture; its content is dropped and
        // the ready snapshot is set instead.
        FaceSnapSource drawn;
        while (st.next()) {
            live.push_back(readFaceRecord(st, &drawn));
            live.back().snapshot.bytes = snap;
        }
        return st.failed() ? int(SvcErr::DB_OPERATION_FAILED) : 0;
    });
    // The capture is already stored at this point, so a failed read costs the live events and does
    // not turn the capture into an error.
    if (rc != 0)
        return;
    for (const CFaceRecordLogInfo& r : live)
        postRecord(SvcEvent::FACE_RECORD, r);
}

// --- conditions ----------------------------------------------------------------

bool numberOf(const std::string& text, double& out)
{
    // Besides text that is no number, the finite check turns away "nan" and "inf", which Qt parses
    // successfully but which llround cannot turn into a meaningful integer.
    bool ok = false;
    out = QString::fromStdString(text).trimmed().toDouble(&ok);
    return ok && std::isfinite(out);
}

// Builds the WHERE part of a query from the condition's items; the column
// names come from the fixed table below, values only as bound parameters.
class CondSql
{
public:
    // Maps a condition code to a column and says how its value is read: as text, as a whole
    // number, or as degrees to be scaled. The column is put into the SQL as it stands, so it may
    // only come from the fixed tables.
    struct Column
    {
        int key;
        const char* column;
        bool text;
        bool temperature;
    };

    // The caller sets where to a first condition without AND, and add appends " AND ..." pieces to
    // it. The question marks in where and the values in binds must keep the same order and number,
    // because binding goes by position.
    QString where;
    std::vector<QVariant> binds;

    // Appends one condition and its value, or returns INVALID_PARAM without changing either. An
    // end item adds nothing.
    int add(const CAlarmQueryCondItem& item, const std::vector<Column>& columns)
    {
        if (item.opCode == SvcFaceRecords::kOpEnd)
            return 0;
        const Column* col = nullptr;
        for (const Column& c : columns)
            if (c.key == item.condCode)
                col = &c;
        // An unknown code is refused and not skipped: dropping the condition would return more
        // records than were asked for.
        if (!col)
            return SvcErr::INVALID_PARAM;
        const char* op = nullptr;
        switch (item.opCode) {
        case SvcFaceRecords::kOpEqual: op = "="; break;
        case SvcFaceRecords::kOpAtLeast: op = ">="; break;
        case SvcFaceRecords::kOpAtMost: op = "<="; break;
        case SvcFaceRecords::kOpContains: op = "LIKE"; break;
        default: return SvcErr::INVALID_PARAM;
        }
        // Text columns take "contains" and "equal"; the orderings are refused for them, just as
        // "contains" is refused for numbers further down.
        if (col->text) {
            if (item.opCode == SvcFaceRecords::kOpContains) {
                where +=
                    QStringLiteral(" AND %1 LIKE ? ESCAPE '\\'").arg(QLatin1String(col->column));
                // The clause declares the backslash as escape sign, so the pattern bound here has
                // to use that same sign for literal % and _.
                binds.push_back(svc::likePattern(item.value));
            } else if (item.opCode == SvcFaceRecords::kOpEqual) {
                where += QStringLiteral(" AND %1 = ?").arg(QLatin1String(col->column));
                binds.push_back(QString::fromStdString(item.value));
            } else {
                return SvcErr::INVALID_PARAM;
            }
            return 0;
        }
        if (item.opCode == SvcFaceRecords::kOpContains)
            return SvcErr::INVALID_PARAM;
        // For a temperature "37.3" becomes 3730 and is compared with temp100; for other columns
        // the value is rounded to a whole number. Rounding matters because 37.3 times 100 need not
        // be exact in binary.
        double v = 0;
        if (!numberOf(item.value, v))
            return SvcErr::INVALID_PARAM;
        // Temperatures are kept in hundredths of a degree.
        const long long n = col->temperature ? std::llround(v * 100.0) : std::llround(v);
        where += QStringLiteral(" AND %1 %2 ?").arg(QLatin1String(col->column), QLatin1String(op));
        binds.push_back(n);
        return 0;
    }

    // Binds the values from parameter number first on, counted from 1 as in SQLite. Strings are
    // bound as text and the rest as integers, which matters because SQLite does not treat the text
    // "1" and the number 1 alike everywhere. Limit and offset follow at binds.size() + 1 and + 2.
    void bindAll(Statement& st, int first) const
    {
        int i = first;
        for (const QVariant& v : binds) {
            if (v.type() == QVariant::String)
                st.bind(i++, v.toString());
            else
                st.bind(i++, v.toLongLong());
        }
    }
};

// Shared by the list, the count, the page and the day counts, so that these agree on what a
// condition means. The text uses the alias r, which each query must give to its table; that is
// also what lets the same text run on face_record_days.
int faceRecordWhere(const CAlarmQueryCond& cond, int type, CondSql& out)
{
    static const std::vector<CondSql::Column> columns = {
        {SvcFaceRecords::kCondTime, "r.time", false, false},
        {SvcFaceRecords::kCondSource, "r.chn_name", true, false},
        {SvcFaceRecords::kCondSimilarity, "r.similarity", false, false},
        {SvcFaceRecords::kCondMask, "r.mask", false, false},
        {SvcFaceRecords::kCondTemperature, "r.temp100", false, true},
        {SvcFaceRecords::kCondName, "r.person_name", true, false},
        {SvcFaceRecords::kCondIdNo, "r.id_no", true, false},
    };
    out.where = QStringLiteral("r.type = ?");
    out.binds.push_back(type);
    // An empty list means every channel. Otherwise the ids travel as one JSON array in a single
    // parameter, so the number of question marks does not grow with the list.
    if (!cond.idList.empty()) {
        out.where += QStringLiteral(" AND r.chn_id IN (SELECT value FROM json_each(?))");
        out.binds.push_back(QString::fromStdString(svc::idArray(cond.idList)));
    }
    for (const CAlarmQueryCondItem& item : cond.items) {
        // Kind does not go through the column table because one value can stand for several stored
        // kinds. Its operator is not looked at here, and "0" adds no condition, since the record
        // type already narrows the search.
        if (item.condCode == SvcFaceRecords::kCondKind) {
            // "1" match alarms, "2" not-match alarms; "0" the pass-through records.
            if (item.value == "1")
                out.where += QStringLiteral(" AND r.kind = 0");
            else if (item.value == "2")
                out.where += QStringLiteral(" AND r.kind IN (1, 4)");
            else if (item.value != "0")
                return SvcErr::INVALID_PARAM;
            continue;
        }
        if (const int rc = out.add(item, columns))
            return rc;
    }
    return 0;
}

// The day counts' part of a face record search: its filter without the
// time, on the columns the counts hold, and the time's range; false where
// the search names a column they do not hold (similarity, temperature, ID).
bool faceRecordDays(const CAlarmQueryCond& cond, int type, svc::KeysetDays& days)
{
    // The time items are taken out and the rest goes through faceRecordWhere again, so the day
    // counts are filtered by the same rules as the rows. The channel list stays in the copy. On
    // false, days may already hold part of a range and must be discarded by the caller.
    CAlarmQueryCond rest = cond;
    rest.items.clear();
    for (const CAlarmQueryCondItem& item : cond.items) {
        if (item.opCode == SvcFaceRecords::kOpEnd)
            continue;
        if (item.condCode == SvcFaceRecords::kCondTime) {
            double v = 0;
            if (!numberOf(item.value, v))
                return false;
            const long long n = std::llround(v);
            // Written as exclusions so that "equal" narrows both ends: time equal to 1000 gives
            // from 1000 and to 1000. Several bounds intersect; "at least 100" with "at least 200"
            // leaves 200.
            if (item.opCode != SvcFaceRecords::kOpAtMost)
                days.from = std::max(days.from, n);
            if (item.opCode != SvcFaceRecords::kOpAtLeast)
                days.to = std::min(days.to, n);
            continue;
        }
        if (item.condCode != SvcFaceRecords::kCondKind
            && item.condCode != SvcFaceRecords::kCondSource
            && item.condCode != SvcFaceRecords::kCondMask
            && item.condCode != SvcFaceRecords::kCondName)
            return false;
        rest.items.push_back(item);
    }
    CondSql where;
    if (faceRecordWhere(rest, type, where) != 0)
        return false;
    // The alias must be r, as the filter text built above names its columns with it.
    days.table = "face_record_days r";
    days.where = where.where.toStdString();
    for (const QVariant& v : where.binds)
        days.values.push_back(v.type() == QVariant::String
                                  ? svc::KeysetValue::of(v.toString().toStdString())
                                  : svc::KeysetValue::of(v.toLongLong()));
    return true;
}

// The terminal's id is the first condition, so no search can reach passes of another terminal.
// Columns carry no alias here, and the channel list of the condition plays no part.
int passWhere(long long devId, const CAlarmQueryCond& cond, CondSql& out)
{
    static const std::vector<CondSql::Column> columns = {
        {SvcFaceRecords::kCondTime, "time", false, false},
        {SvcFaceRecords::kCondIcNo, "ic_no", true, false},
        {26, "lib_id", false, false},
        {SvcFaceRecords::kCondMask, "mask", false, false},
        {SvcFaceRecords::kCondTemperature, "temp100", false, true},
        {30, "person_id", false, false},
        {SvcFaceRecords::kCondResult, "match", false, false},
        {SvcFaceRecords::kCondName, "person_name", true, false},
        {SvcFaceRecords::kCondIdNo, "id_no", true, false},
    };
    out.where = QStringLiteral("dev_id = ?");
    out.binds.push_back(devId);
    for (const CAlarmQueryCondItem& item : cond.items)
        if (const int rc = out.add(item, columns))
            return rc;
    return 0;
}

// --- access terminals -------------------------------------------------------------

struct TerminalCamera
{
    // Stays 0, with an empty name, for a terminal without channels; its passes are stored all the
    // same.
    long long chnId = 0;
    std::string name;
};

// Serves the capture, which needs the camera, and the two pass queries, which use it as a check
// that the device is a terminal with face access. Device class, sub-kind and capability bit must
// all fit, otherwise the answer is NOT_SUPPORTED.
int readTerminalCamera(sqlite3* db, long long devId, TerminalCamera& out)
{
    Statement dev(db, "SELECT dev_class, kind, capability FROM devices WHERE id = ?");
    dev.bind(1, devId);
    if (!dev.next())
        return dev.failed() ? int(SvcErr::DB_OPERATION_FAILED) : int(SvcErr::NOT_FOUND);
    if (dev.int32(0) != DEVICE_TYPE_ACCESS || dev.int32(1) != DEV_SUB_ACCESS_TERMINAL
        || !(static_cast<unsigned int>(dev.int64(2)) & DEV_CAPABILITY_ACCESS_FACE))
        return SvcErr::NOT_SUPPORTED;
    // Its camera, else the first of its channels.
    Statement st(db, "SELECT id, name FROM channels WHERE device_id = ? "
                     "ORDER BY (ability & ?) <> 0 DESC, number LIMIT 1");
    // The ORDER BY expression is 1 for channels with this ability and 0 for others, so descending
    // order puts a matching channel first and the lowest number decides among equals.
    st.bind(1, devId).bind(2, static_cast<long long>(SvcFaceRecords::kAccessTerminalAbility));
    if (st.next()) {
        out.chnId = st.int64(0);
        out.name = st.text(1);
    }
    // Finding no channel is not an error; the caller then gets the defaults of TerminalCamera.
    return st.failed() ? int(SvcErr::DB_OPERATION_FAILED) : 0;
}

// readPass reads these by position. The insert in captureAccessPass has its own list, which lacks
// the id, so its parameter numbers and these positions are counted separately.
const char* const kPassColumns =
    "id, dev_id, chn_id, chn_name, time, match, similarity, person_id, person_name, number, "
    "id_no, ic_no, lib_id, temp100, mask, flags, stranger, seed, snap";

// Turns a pass into the same record type as a camera's face record. The snapshot is drawn or
// copied right here, while the scene and the person's picture are given by id and can be fetched
// through picturePart.
CFaceRecordLogInfo readPass(const Statement& st)
{
    CFaceRecordLogInfo r;
    r.id = st.int64(0);
    r.devId = static_cast<int>(st.int64(1));
    r.chnId = st.int64(2);
    r.chnName = st.text(3);
    r.time = static_cast<N_TIME_T>(st.int64(4));
    r.kind = kKindAccessPass;
    r.match = st.int32(5);
    r.similarity = st.int32(6);
    r.person.id = st.int64(7);
    r.person.name = st.text(8);
    r.person.number = st.qtext(9);
    r.person.idNo = st.text(10);
    r.person.icNo = st.text(11);
    r.person.libId = st.int64(12);
    // Library 0 means no recognised person, and the list is then left empty instead of holding a
    // 0.
    if (r.person.libId)
        r.person.libIds = {r.person.libId};
    if (r.person.id > 0)
        r.person.picture.id = "access-person-" + std::to_string(r.person.id);
    r.temperature = float(st.int32(13)) / 100.0f;
    r.mask = st.int32(14);
    r.flags = st.int32(15);
    const int stranger = st.int32(16);
    const unsigned int seed = static_cast<unsigned int>(st.int64(17));
    r.snapshot.bytes = snapshotOf(stranger, seed, st.blob(18));
    r.snapshot.id = passSnapId(r.id);
    r.scene.id = passSceneId(r.id);
    int box[4];
    svc::sceneBox(seed, box);
    r.faceLeft = box[0];
    r.faceTop = box[1];
    r.faceWidth = box[2];
    r.faceHeight = box[3];
    return r;
}

// The join ties the person to the terminal: someone enrolled in another device's library is
// NOT_FOUND here, even if the id exists.
int readAccessPerson(sqlite3* db, long long personId, long long devId, Person& out)
{
    Statement st(db, "SELECT p.name, p.number, p.id_no, p.ic_no, p.lib_id, p.pic FROM "
                     "access_persons p JOIN access_libs l ON l.id = p.lib_id WHERE p.id = ? "
                     "AND l.device_id = ?");
    st.bind(1, personId).bind(2, devId);
    if (!st.next())
        return st.failed() ? int(SvcErr::DB_OPERATION_FAILED) : int(SvcErr::NOT_FOUND);
    out.id = personId;
    out.name = st.text(0);
    out.number = st.qtext(1);
    out.idNo = st.text(2);
    out.icNo = st.text(3);
    out.libId = st.int64(4);
    out.picture = st.blob(5);
    return 0;
}

int passRights()
{
    return svc::requireAnyRight({SvcRight::ACCESS_RECORDS});
}

// Reads the picture parts of a capture: its face and its seed.
int faceCaptureOf(sqlite3* db, long long captureId, int& stranger, unsigned int& seed,
                  QByteArray& snap)
{
    // The id must be that of the capture's first record, since that row is the one holding the
    // snapshot bytes.
    Statement st(db, "SELECT stranger, seed, snap FROM face_records WHERE id = ?");
    st.bind(1, captureId);
    if (!st.next())
        return st.failed() ? int(SvcErr::DB_OPERATION_FAILED) : int(SvcErr::NOT_FOUND);
    stranger = st.int32(0);
    seed = static_cast<unsigned int>(st.int64(1));
    snap = st.blob(2);
    return 0;
}

int passCaptureOf(sqlite3* db, long long passId, long long devId, int& stranger, unsigned int& seed,
                  QByteArray& snap)
{
    Statement st(db, "SELECT stranger, seed, snap, dev_id FROM access_passes WHERE id = ?");
    st.bind(1, passId);
    if (!st.next())
        return st.failed() ? int(SvcErr::DB_OPERATION_FAILED) : int(SvcErr::NOT_FOUND);
    // A negative devId lifts the limit to one terminal. A pass of another terminal gets the same
    // answer as one that does not exist.
    if (devId >= 0 && st.int64(3) != devId)
        return SvcErr::NOT_FOUND;
    stranger = st.int32(0);
    seed = static_cast<unsigned int>(st.int64(1));
    snap = st.blob(2);
    return 0;
}

// "<prefix><number>": the number, or -1.
long long idAfter(const std::string& text, const char* prefix)
{
    // "face-snap-12" with the prefix "face-snap-" gives 12. A different prefix, an empty or
    // non-numeric rest, a number too large for 64 bits, and 0 or less all give -1, so callers need
    // a single test for > 0.
    const std::string p(prefix);
    if (text.compare(0, p.size(), p) != 0)
        return -1;
    bool ok = false;
    const long long n = QString::fromStdString(text.substr(p.size())).toLongLong(&ok);
    return ok && n > 0 ? n : -1;
}

// Resolves a picture id by its prefix: snapshots and scenes are rebuilt from the capture's row,
// person pictures are read as stored. A devId of 0 or more limits the answer to that terminal; -1
// asks without this limit.
int picturePart(sqlite3* db, const std::string& id, long long devId, QByteArray& out)
{
    int stranger = -1;
    unsigned int seed = 0;
    QByteArray snap;
    long long n = -1;
    // The assignment inside the condition leaves in n the number of whichever prefix fitted. If
    // neither did, n is -1 and the next group tries its own prefixes.
    if ((n = idAfter(id, "face-snap-")) > 0 || (n = idAfter(id, "face-scene-")) > 0) {
        // Face camera captures belong to no access terminal, so a query for one does not find
        // them.
        if (devId >= 0)
            return SvcErr::NOT_FOUND;
        if (const int rc = faceCaptureOf(db, n, stranger, seed, snap))
            return rc;
        const QByteArray face = snapshotOf(stranger, seed, snap);
        // Both pictures start from the same face; the scene is drawn around it on request, with
        // the seed that also gave the record its face box.
        out = id.compare(0, 10, "face-snap-") == 0 ? face : svc::drawScene(face, seed);
        return 0;
    }
    if ((n = idAfter(id, "pass-snap-")) > 0 || (n = idAfter(id, "pass-scene-")) > 0) {
        if (const int rc = passCaptureOf(db, n, devId, stranger, seed, snap))
            return rc;
        const QByteArray face = snapshotOf(stranger, seed, snap);
        out = id.compare(0, 10, "pass-snap-") == 0 ? face : svc::drawScene(face, seed);
        return 0;
    }
    const char* sql = nullptr;
    // The negative case of ?2 switches the device condition off inside the statement, so one SQL
    // text serves both the general and the per-terminal lookup.
    if ((n = idAfter(id, "access-person-")) > 0)
        sql = "SELECT p.pic FROM access_persons p JOIN access_libs l ON l.id = p.lib_id "
              "WHERE p.id = ?1 AND (?2 < 0 OR l.device_id = ?2)";
    else if ((n = idAfter(id, "face-person-")) > 0 && devId < 0)
        sql = "SELECT picture FROM face_persons WHERE id = ?1 AND ?2 < 0";
    // Reached with no statement for an unknown prefix, a bad number, or a library person asked for
    // through a terminal.
    if (!sql)
        return SvcErr::NOT_FOUND;
    // Both statements name ?2, the second just repeating a condition already tested, so that the
    // same two binds fit either of them.
    Statement st(db, sql);
    st.bind(1, n).bind(2, devId);
    if (!st.next())
        return st.failed() ? int(SvcErr::DB_OPERATION_FAILED) : int(SvcErr::NOT_FOUND);
    out = st.blob(0);
    // A person without a picture counts as not found, so a caller that gets 0 has bytes to show.
    return out.isEmpty() ? int(SvcErr::NOT_FOUND) : 0;
}

} // namespace

namespace svc {

// Runs in stages: read the channel, tasks and pictures, make the face, compare it, write the
// records, then post them. Drawing and comparing lie between the store calls and not inside them.
// An error up to the comparison leaves nothing stored.
int captureFace(long long chnId, const FaceCaptureSpec& spec, long long* recordId)
{
    const qint64 when = spec.when > 0 ? spec.when : nowSeconds();
    FaceChannel chn;
    std::vector<Task> tasks;
    Person chosen;
    int stranger = spec.stranger;
    // Keyed by person, so a picture is read once however many tasks watch them. The map's order by
    // id also fixes the order of the pool below, without which one seed could pick different
    // persons.
    std::map<long long, QByteArray> watched;
    int rc = core().store().read([&](sqlite3* db) -> int {
        if (const int r = readFaceChannel(db, chnId, chn))
            return r;
        if (const int r = readTasks(db, chnId, when, tasks))
            return r;
        Statement pic(db, "SELECT picture FROM face_persons WHERE id = ?");
        for (const Task& t : tasks)
            for (long long p : t.persons) {
                if (watched.count(p))
                    continue;
                pic.reset();
                pic.bind(1, p);
                // An id without a person row gets no entry here, and the comparison passes over
                // it.
                if (pic.next())
                    watched[p] = pic.blob(0);
            }
        // A person named in the spec comes first, then a given stranger number; the seed decides
        // only when neither is set.
        if (spec.personId > 0)
            return readFacePerson(db, spec.personId, chosen);
        if (spec.stranger >= 0)
            return 0;
        // A third of the faces are watched persons (or, with none watched,
        // persons of the libraries), the others returning strangers.
        QRandomGenerator r(spec.seed * 69069u + 5u);
        std::vector<long long> pool;
        for (const auto& w : watched)
            if (!w.second.isEmpty())
                pool.push_back(w.first);
        // With no usable watched picture the pool falls back to the first 64 library persons that
        // have one, so faces of known persons also turn up on a channel without tasks.
        if (pool.empty()) {
            Statement any(db, "SELECT id FROM face_persons WHERE length(picture) > 0 "
                              "ORDER BY id LIMIT 64");
            while (any.next())
                pool.push_back(any.int64(0));
        }
        // The order of draws is part of the outcome. With an empty pool the one-in-three draw is
        // skipped and the first number goes to the stranger, so the same seed can give another
        // stranger once the pool has somebody in it.
        if (!pool.empty() && r.bounded(3u) == 0)
            return readFacePerson(db, pool[r.bounded(quint32(pool.size()))], chosen);
        stranger = int(r.bounded(quint32(kFaceStrangerPool)));
        return 0;
    });
    if (rc != 0)
        return rc;

    QByteArray storedSnap;
    QByteArray snap;
    if (chosen.id > 0) {
        // The seed varies the stored picture, so a person's captures differ and their similarity
        // has to be measured. A null image means there is no usable picture, and the capture is
        // refused.
        const QImage varied = varyFace(chosen.picture, spec.seed);
        if (varied.isNull())
            return SvcErr::INVALID_PARAM;
        storedSnap = faceJpeg(varied);
        snap = storedSnap;
        stranger = -1;
    } else {
        // Folds a number from the spec into 0 to kFaceStrangerPool - 1. Negative values are raised
        // to 0 first because % keeps the sign in C++.
        stranger = std::max(0, stranger) % kFaceStrangerPool;
        snap = snapshotOf(stranger, spec.seed, QByteArray());
    }
    int temp100 = 0;
    int mask = 0;
    drawBody(spec.seed, chn.thermal, temp100, mask);

    // Each task compares the face with the persons it watches.
    const FacePrint print = facePrint(snap);
    // Gathers the best match over all tasks, so a capture raises at most one match alarm.
    // Similarity -1 means none so far, and the write below tests for it.
    FaceRow matchRow;
    matchRow.type = FACE_RECORD_ALARM;
    matchRow.kind = kKindMatch;
    matchRow.similarity = -1;
    bool notMatch = false;
    int notMatchBest = 0;
    for (const Task& t : tasks) {
        int best = 0;
        long long bestId = 0;
        for (long long p : t.persons) {
            auto it = watched.find(p);
            if (it == watched.end() || it->second.isEmpty())
                continue;
            const int s = faceSimilarity(print, printCache().get(p, it->second));
            // Strictly greater, so a tie keeps the person who came first in the list, and a
            // similarity of 0 never names anybody.
            if (s > best) {
                best = s;
                bestId = p;
            }
        }
        // The id test matters for a threshold of 0: without it a task with nobody to compare would
        // count as matched. With threshold 80, similarities 72 and 86 match on 86, while a best of
        // 79 does not match.
        const bool matched = bestId > 0 && best >= t.threshold;
        // A task of the not-match type raises no match alarm. Between tasks the higher similarity
        // wins, and on a tie the task with the lower id, as they were read in that order.
        if (matched && t.type != MONITOR_TYPE_NOT_MATCH && best > matchRow.similarity) {
            matchRow.similarity = best;
            matchRow.person.id = bestId;
        }
        // Tasks are judged one by one, so a face can match in one and fail in another, and the
        // capture then gets both alarms. Several failing tasks share one record with the highest
        // similarity among them.
        if (!matched && t.type != MONITOR_TYPE_MATCH) {
            notMatch = true;
            notMatchBest = std::max(notMatchBest, best);
        }
    }

    const int cap = core().settings().faceRecordCap;
    long long stored = 0;
    rc = core().store().write([&](sqlite3* db) -> int {
        // The pass-through row must stay first: its id becomes the capture id and it carries the
        // picture. Up to two alarm rows follow.
        std::vector<FaceRow> rows;
        FaceRow pass;
        pass.type = FACE_RECORD_PASS;
        pass.kind = kKindSnapshot;
        rows.push_back(pass);
        if (matchRow.similarity >= 0) {
            // Read again inside the write so that the record takes the person's current details.
            // If the person has been deleted since the comparison, this returns before any row is
            // inserted.
            if (const int r = readFacePerson(db, matchRow.person.id, matchRow.person))
                return r;
            rows.push_back(matchRow);
        }
        if (notMatch) {
            FaceRow row;
            row.type = FACE_RECORD_ALARM;
            row.kind = kKindNotMatch;
            row.similarity = notMatchBest;
            rows.push_back(row);
        }
        long long captureId = 0;
        for (const FaceRow& row : rows) {
            long long id = 0;
            // captureId is 0 just for the first row, which decides both that the row names itself
            // and that it gets the stored picture.
            if (!insertFaceRow(db, row, captureId, when, chnId, chn, temp100, mask, stranger,
                               spec.seed, captureId == 0 ? storedSnap : QByteArray(), id))
                return SvcErr::DB_OPERATION_FAILED;
            if (captureId == 0)
                captureId = id;
        }
        // Runs after the inserts, so the new rows are part of the count; their ids are the highest
        // and therefore the last to be pruned.
        for (int type : {int(FACE_RECORD_PASS), int(FACE_RECORD_ALARM)})
            if (!pruneFaceRecords(db, type, cap))
                return SvcErr::DB_OPERATION_FAILED;
        stored = captureId;
        if (recordId)
            *recordId = captureId;
        return 0;
    });
    // Posting waits until the write has succeeded, and without a subscriber for the channel the
    // extra read is spared.
    if (rc == 0 && smartSubscribed(SMART_SUBSCRIBE_FACE, chnId))
        postLiveFaceRecords(stored, snap);
    return rc;
}

// The terminal's counterpart of captureFace. There are no tasks: the face is compared with the
// enrolled persons of this terminal's libraries and yields a single row, matched or not. The event
// is posted without asking for a subscription.
int captureAccessPass(long long devId, const FaceCaptureSpec& spec, long long* passId)
{
    const qint64 when = spec.when > 0 ? spec.when : nowSeconds();
    TerminalCamera camera;
    Person chosen;
    int stranger = spec.stranger;
    std::vector<Person> members;
    int rc = core().store().read([&](sqlite3* db) -> int {
        if (const int r = readTerminalCamera(db, devId, camera))
            return r;
        // Persons without a picture are left out, as they cannot be recognised. The order by id
        // keeps the seeded choice below repeatable.
        Statement st(db, "SELECT p.id, p.pic FROM access_persons p JOIN access_libs l ON "
                         "l.id = p.lib_id WHERE l.device_id = ? AND length(p.pic) > 0 "
                         "ORDER BY p.id");
        st.bind(1, devId);
        while (st.next()) {
            Person m;
            m.id = st.int64(0);
            m.picture = st.blob(1);
            members.push_back(m);
        }
        if (st.failed())
            return SvcErr::DB_OPERATION_FAILED;
        if (spec.personId > 0)
            return readAccessPerson(db, spec.personId, devId, chosen);
        if (spec.stranger >= 0)
            return 0;
        // Half of the passers are enrolled, the others strangers.
        QRandomGenerator r(spec.seed * 69069u + 3u);
        // With nobody enrolled the first draw is skipped, and the stranger number comes from it
        // instead.
        if (!members.empty() && r.bounded(2u) == 0)
            return readAccessPerson(db, members[r.bounded(quint32(members.size()))].id, devId,
                                    chosen);
        stranger = int(r.bounded(quint32(kFaceStrangerPool)));
        return 0;
    });
    if (rc != 0)
        return rc;
    QByteArray storedSnap;
    QByteArray snap;
    // A person named in the spec may have no picture. Unlike on a face camera that is no refusal:
    // the passer is drawn as a stranger, with number 0 if the spec gives none.
    if (chosen.id > 0 && !chosen.picture.isEmpty()) {
        const QImage varied = varyFace(chosen.picture, spec.seed);
        if (varied.isNull())
            return SvcErr::INVALID_PARAM;
        storedSnap = faceJpeg(varied);
        snap = storedSnap;
        stranger = -1;
    } else {
        stranger = std::max(0, stranger) % kFaceStrangerPool;
        snap = snapshotOf(stranger, spec.seed, QByteArray());
    }
    int temp100 = 0;
    int mask = 0;
    // The temperature is measured at every terminal, so the flag is fixed here.
    drawBody(spec.seed, true, temp100, mask);
    const FacePrint print = facePrint(snap);
    int best = 0;
    long long bestId = 0;
    for (const Person& m : members) {
        const int s = faceSimilarity(print, printCache().get(accessPrintKey(m.id), m.picture));
        if (s > best) {
            best = s;
            bestId = m.id;
        }
    }
    // Recognition rests on the comparison and not on who was chosen above. A best of 85 stores
    // match 1 with the person; 84 stores match 2 and similarity 84 but no name.
    const bool matched = bestId > 0 && best >= kPassMatchSimilarity;
    CFaceRecordLogInfo record;
    // Stays empty for an unrecognised passer, so the insert writes person id 0 and empty texts.
    Person who;
    const int cap = core().settings().faceRecordCap;
    rc = core().store().write([&](sqlite3* db) -> int {
        // Read at write time to get current details; a person removed from this terminal meanwhile
        // ends the pass before anything is stored.
        if (matched)
            if (const int r = readAccessPerson(db, bestId, devId, who))
                return r;
        Statement ins(db, "INSERT INTO access_passes(dev_id, chn_id, chn_name, time, match, "
                          "similarity, person_id, person_name, number, id_no, ic_no, lib_id, "
                          "temp100, mask, flags, stranger, seed, snap) VALUES(?, ?, ?, ?, ?, ?, "
                          "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
        ins.bind(1, devId)
            .bind(2, camera.chnId)
            .bind(3, camera.name)
            .bind(4, when)
            .bind(5, matched ? 1 : 2)
            .bind(6, best)
            .bind(7, who.id)
            .bind(8, who.name)
            .bind(9, who.number)
            .bind(10, who.idNo)
            .bind(11, who.icNo)
            .bind(12, who.libId)
            .bind(13, temp100)
            .bind(14, mask)
            .bind(15, SvcFaceRecords::kPassLive | SvcFaceRecords::kPassRecord)
            .bind(16, stranger)
            .bind(17, static_cast<long long>(spec.seed));
        if (storedSnap.isEmpty())
            ins.bindNull(18);
        else
            ins.bind(18, storedSnap);
        if (!ins.exec())
            return SvcErr::DB_OPERATION_FAILED;
        const long long id = sqlite3_last_insert_rowid(db);
        // The cap applies per terminal, so a busy door does not push out another's passes. INDEXED
        // BY makes SQLite fail the statement if that index is missing instead of quietly choosing
        // another plan.
        if (!pruneOver(db, "SELECT n FROM access_pass_counts WHERE dev_id = ?",
                       "DELETE FROM access_passes WHERE id IN (SELECT id FROM access_passes "
                       "INDEXED BY access_passes_by_device WHERE dev_id = ?1 ORDER BY id "
                       "LIMIT ?2)",
                       devId, cap))
            return SvcErr::DB_OPERATION_FAILED;
        // The row is read back and turned into a record by readPass, so the live event shows the
        // same values as a later query of the list.
        const std::string sql = std::string("SELECT ") + kPassColumns
                                + " FROM access_passes WHERE id = ?";
        Statement read(db, sql.c_str());
        read.bind(1, id);
        if (!read.next())
            return SvcErr::DB_OPERATION_FAILED;
        record = readPass(read);
        if (passId)
            *passId = id;
        return 0;
    });
    if (rc != 0)
        return rc;
    // The live page shows both pictures at once.
    record.scene.bytes = drawScene(record.snapshot.bytes, spec.seed);
    // readPass fills in just the picture's id. For an unrecognised passer the bytes stay empty.
    record.person.picture.bytes = who.picture;
    postRecord(SvcEvent::ACCESS_PASS, record);
    return 0;
}

// Looks a picture up with no limit to one terminal. The caller's bytes are replaced on success and
// left alone otherwise.
int pictureOfId(const std::string& id, QByteArray& bytes)
{
    QByteArray out;
    const int rc = core().store().read([&](sqlite3* db) { return picturePart(db, id, -1, out); });
    if (rc == 0)
        bytes = out;
    return rc;
}

} // namespace svc

// Pages by offset and reports the total as well. Type, right, paging values and conditions are
// checked before the store is touched, and total and records keep their former content on any
// error.
int SvcFaceRecords::FaceAlarmGetElement(const CAlarmQueryCond& cond, const tagFaceRecordType& type,
                                        unsigned int& total, std::list<CFaceRecordLogInfo>& records)
{
    if (type != FACE_RECORD_PASS && type != FACE_RECORD_ALARM)
        return SvcErr::INVALID_PARAM;
    if (const int rc = svc::requireRight(type == FACE_RECORD_ALARM ? SvcRight::FACE_ALARM_RECORDS
                                                                   : SvcRight::FACE_PASS_RECORDS))
        return rc;
    if (cond.pageSize < 0 || cond.startIndex < 0)
        return SvcErr::INVALID_PARAM;
    CondSql where;
    if (const int rc = faceRecordWhere(cond, type, where))
        return rc;
    unsigned int count = 0;
    std::list<CFaceRecordLogInfo> found;
    const int rc = svc::core().store().read([&](sqlite3* db) -> int {
        // Count and page use the same WHERE text and values within one read call, so the total
        // belongs to the filter of the page.
        const QString countSql = QStringLiteral("SELECT COUNT(*) FROM face_records r WHERE ")
                                 + where.where;
        Statement c(db, countSql.toUtf8().constData());
        where.bindAll(c, 1);
        if (!c.next())
            return SvcErr::DB_OPERATION_FAILED;
        count = static_cast<unsigned int>(c.int64(0));
        // The id breaks ties between records of the same second; without it their order could
        // change from one page to the next and records would be repeated or skipped.
        const QString sql = QStringLiteral("SELECT %1 FROM face_records r LEFT JOIN face_persons p "
                                           "ON p.id = r.person_id WHERE %2 ORDER BY r.time DESC, "
                                           "r.id DESC LIMIT ? OFFSET ?")
                                .arg(QLatin1String(kFaceRecordColumns), where.where);
        Statement st(db, sql.toUtf8().constData());
        where.bindAll(st, 1);
        // Page size 0 asks for everything: SQLite takes a negative LIMIT as no limit. The two
        // numbers follow the filter's values, hence the positions after binds.size().
        st.bind(int(where.binds.size()) + 1, cond.pageSize > 0 ? cond.pageSize : -1)
            .bind(int(where.binds.size()) + 2, cond.startIndex);
        while (st.next())
            found.push_back(readFaceRecord(st));
        return st.failed() ? int(SvcErr::DB_OPERATION_FAILED) : 0;
    });
    if (rc != 0)
        return rc;
    total = count;
    records.swap(found);
    return 0;
}

namespace {

// Alarms and pass-through records are guarded by different rights, so the type has to be valid
// before the right can be chosen.
int faceRecordSearchable(const tagFaceRecordType& type)
{
    if (type != FACE_RECORD_PASS && type != FACE_RECORD_ALARM)
        return SvcErr::INVALID_PARAM;
    return svc::requireRight(type == FACE_RECORD_ALARM ? SvcRight::FACE_ALARM_RECORDS
                                                       : SvcRight::FACE_PASS_RECORDS);
}

// Whether the search names a column that leads an index of its own (kind,
// mask or channels), so that a search few records pass can read them alone.
bool faceRecordFilterIndexed(const CAlarmQueryCond& cond)
{
    if (!cond.idList.empty())
        return true;
    for (const CAlarmQueryCondItem& item : cond.items) {
        // Value "0" adds no condition to the SQL, so it offers no index to read by.
        if (item.condCode == SvcFaceRecords::kCondKind && item.value != "0")
            return true;
        if (item.condCode == SvcFaceRecords::kCondMask && item.opCode == SvcFaceRecords::kOpEqual)
            return true;
    }
    return false;
}

} // namespace

// Total is set to 0 at the start, so after a failure it reads 0 and not an earlier count.
int SvcFaceRecords::FaceRecordCount(const CAlarmQueryCond& cond, const tagFaceRecordType& type,
                                    unsigned int& total)
{
    total = 0;
    if (const int rc = faceRecordSearchable(type))
        return rc;
    CondSql where;
    if (const int rc = faceRecordWhere(cond, type, where))
        return rc;
    return svc::core().store().read([&](sqlite3* db) -> int {
        const QString sql = QStringLiteral("SELECT COUNT(*) FROM face_records r WHERE ")
                            + where.where;
        Statement c(db, sql.toUtf8().constData());
        where.bindAll(c, 1);
        if (!c.next())
            return SvcErr::DB_OPERATION_FAILED;
        total = static_cast<unsigned int>(c.int64(0));
        return 0;
    });
}

// Hands the filter to readKeysetPage, which walks by time and id instead of an offset. The outputs
// are cleared first, so a refused or failed call leaves no records of an earlier page behind.
int SvcFaceRecords::FaceRecordQueryPage(const CAlarmQueryCond& cond, const tagFaceRecordType& type,
                                        const CRecordPageQuery& page,
                                        std::list<CFaceRecordLogInfo>& records,
                                        CRecordPageSpan& span)
{
    records.clear();
    span = CRecordPageSpan();
    if (const int rc = faceRecordSearchable(type))
        return rc;
    CondSql where;
    if (const int rc = faceRecordWhere(cond, type, where))
        return rc;
    svc::KeysetSource src;
    src.table = "face_records r";
    src.joins = "LEFT JOIN face_persons p ON p.id = r.person_id";
    src.columns = kFaceRecordColumns;
    // Must equal the number of columns in kFaceRecordColumns, which readFaceRecord reads as 0 to
    // 24.
    src.columnCount = 25;
    src.timeColumn = "r.time";
    src.idColumn = "r.id";
    src.timeIndex = "face_records_by_time_filters";
    src.where = where.where.toStdString();
    if (faceRecordFilterIndexed(cond)) {
        // The time bounds kept out of index choice: the kind, mask or channel
        // index is read instead.
        QString byFilter = where.where;
        // A leading plus changes no value, but SQLite will not use an index for such a term:
        // "r.time >= ?" becomes "+r.time >= ?". The space in the search text fits the form that
        // add writes. The question marks stay the same, so both texts share src.values.
        byFilter.replace(QLatin1String("r.time "), QLatin1String("+r.time "));
        src.whereByFilter = byFilter.toStdString();
    }
    // The order must be that of the question marks in where; type comes first, then the channel
    // list, if any, and the items.
    for (const QVariant& v : where.binds)
        src.values.push_back(v.type() == QVariant::String
                                 ? svc::KeysetValue::of(v.toString().toStdString())
                                 : svc::KeysetValue::of(v.toLongLong()));
    // faceRecordDays can fail with part of the range already set, so the days are reset to their
    // empty state and not used half filled.
    if (!faceRecordDays(cond, type, src.days))
        src.days = svc::KeysetDays();
    // The snapshots are drawn once the page is read: drawing them while the
    // statement steps would spend the time budget of the index walk.
    std::list<std::pair<CFaceRecordLogInfo, FaceSnapSource>> rows;
    const int rc = svc::core().store().read([&](sqlite3* db) -> int {
        return svc::readKeysetPage(db, src, page, rows, span, [](const Statement& row) {
            FaceSnapSource snap;
            CFaceRecordLogInfo r = readFaceRecord(row, &snap);
            return std::make_pair(std::move(r), std::move(snap));
        });
    });
    if (rc != 0)
        return rc;
    for (auto& row : rows) {
        // Draws strangers from their number and seed, or takes the stored picture, and keeps the
        // page's order.
        row.first.snapshot.bytes = snapshotOf(row.second.stranger, row.second.seed,
                                              row.second.stored);
        records.push_back(std::move(row.first));
    }
    return 0;
}

// Gives the scene picture for a pass-through record or an alarm. Both image types are accepted and
// lead to the same picture.
int SvcFaceRecords::FaceGetBigPicSingle(qint64 recordId, tagFaceImageType type, CPicFile& picture)
{
    if (type != FACE_IMAGE_SNAPSHOT && type != FACE_IMAGE_ALARM)
        return SvcErr::INVALID_PARAM;
    if (const int rc = svc::requireAnyRight(
            {SvcRight::FACE_LIVE, SvcRight::FACE_ALARM_RECORDS, SvcRight::FACE_PASS_RECORDS}))
        return rc;
    QByteArray bytes;
    long long captureId = 0;
    const int rc = svc::core().store().read([&](sqlite3* db) -> int {
        // An alarm has no picture of its own, so its capture is looked up first and the scene is
        // built from that row. Both steps run in one read.
        Statement st(db, "SELECT capture_id FROM face_records WHERE id = ?");
        st.bind(1, recordId);
        if (!st.next())
            return st.failed() ? int(SvcErr::DB_OPERATION_FAILED) : int(SvcErr::NOT_FOUND);
        captureId = st.int64(0);
        return picturePart(db, faceSceneId(captureId), -1, bytes);
    });
    if (rc != 0)
        return rc;
    picture.bytes = bytes;
    picture.id = faceSceneId(captureId);
    // A CPicFile used before could still hold a path to another picture.
    picture.path.clear();
    return 0;
}

// Deletes persons from one library and reports on each id. A missing library or an offline device
// refuses the whole call, and a database error ends it; an id not in the library is just marked in
// its own result. The results are handed over on success.
int SvcFaceRecords::AccessBatchFaceDel(const long long& libId, std::list<long long>& personIds,
                                       std::list<CBatchTaskResult>& results)
{
    if (const int rc = svc::requireRight(SvcRight::ACCESS_LIBRARIES))
        return rc;
    std::list<CBatchTaskResult> out;
    int deleted = 0;
    const int rc = svc::core().store().write([&](sqlite3* db) -> int {
        Statement lib(db, "SELECT device_id FROM access_libs WHERE id = ?");
        lib.bind(1, libId);
        if (!lib.next())
            return lib.failed() ? int(SvcErr::DB_OPERATION_FAILED) : int(SvcErr::NOT_FOUND);
        Statement dev(db, "SELECT status FROM devices WHERE id = ?");
        dev.bind(1, lib.int64(0));
        if (!dev.next())
            return SvcErr::NOT_FOUND;
        if (!SvcIsOnlineStatus(dev.int32(0)))
            return SvcErr::DEVICE_OFFLINE;
        // The library is part of the condition, so an id that belongs to another library is not
        // deleted.
        Statement del(db, "DELETE FROM access_persons WHERE id = ? AND lib_id = ?");
        int item = 0;
        for (long long id : personIds) {
            CBatchTaskResult r;
            r.nItemNo = item++;
            r.lId = id;
            del.reset();
            del.bind(1, id).bind(2, libId);
            if (!del.exec())
                return SvcErr::DB_OPERATION_FAILED;
            // Counts the rows of the delete just run: 1 for a person who was there, 0 otherwise.
            // An id listed twice is deleted at its first place and reported NOT_FOUND at its
            // second.
            if (sqlite3_changes(db) == 1)
                ++deleted;
            else
                r.nResult = SvcErr::NOT_FOUND;
            out.push_back(r);
        }
        return 0;
    });
    if (rc != 0)
        return rc;
    results.swap(out);
    // Listeners are told once per call, and not at all when nothing was deleted.
    if (deleted > 0) {
        svcLog(2, "svc/access", __LINE__,
               QStringLiteral("%1 persons deleted from library %2").arg(deleted).arg(libId));
        svc::postEvent(SvcEvent::ACCESS_LIB_PERSONS, libId);
    }
    return 0;
}

int SvcFaceRecords::QueryAccessRcdInfo(const long long& devId, const CAlarmQueryCond& cond,
                                       unsigned int& total)
{
    if (const int rc = svc::deviceServes(devId, svc::DeviceOp::AccessRecords))
        return rc;
    if (const int rc = passRights())
        return rc;
    CondSql where;
    if (const int rc = passWhere(devId, cond, where))
        return rc;
    unsigned int count = 0;
    const int rc = svc::core().store().read([&](sqlite3* db) -> int {
        TerminalCamera camera;
        // The camera itself is not used; the call refuses a device that is no face access terminal
        // before anything is counted.
        if (const int r = readTerminalCamera(db, devId, camera))
            return r;
        const QString sql = QStringLiteral("SELECT COUNT(*) FROM access_passes WHERE ")
                            + where.where;
        Statement st(db, sql.toUtf8().constData());
        where.bindAll(st, 1);
        if (!st.next())
            return SvcErr::DB_OPERATION_FAILED;
        count = static_cast<unsigned int>(st.int64(0));
        return 0;
    });
    if (rc == 0)
        total = count;
    return rc;
}

// Lists passes newest first with the same filter as QueryAccessRcdInfo, so the two fit together
// for paging. Page size 0 returns all from the start index on, and records is replaced on success
// only.
int SvcFaceRecords::GetAccessRcdInfoList(const long long& devId, const CAlarmQueryCond& cond,
                                         QList<CFaceRecordLogInfo>& records)
{
    if (const int rc = svc::deviceServes(devId, svc::DeviceOp::AccessRecords))
        return rc;
    if (const int rc = passRights())
        return rc;
    if (cond.pageSize < 0 || cond.startIndex < 0)
        return SvcErr::INVALID_PARAM;
    CondSql where;
    if (const int rc = passWhere(devId, cond, where))
        return rc;
    QList<CFaceRecordLogInfo> found;
    const int rc = svc::core().store().read([&](sqlite3* db) -> int {
        TerminalCamera camera;
        if (const int r = readTerminalCamera(db, devId, camera))
            return r;
        // The id settles the order of passes within the same second, which keeps consecutive pages
        // from overlapping.
        const QString sql = QStringLiteral("SELECT %1 FROM access_passes WHERE %2 ORDER BY time "
                                           "DESC, id DESC LIMIT ? OFFSET ?")
                                .arg(QLatin1String(kPassColumns), where.where);
        Statement st(db, sql.toUtf8().constData());
        where.bindAll(st, 1);
        st.bind(int(where.binds.size()) + 1, cond.pageSize > 0 ? cond.pageSize : -1)
            .bind(int(where.binds.size()) + 2, cond.startIndex);
        while (st.next())
            found.append(readPass(st));
        return st.failed() ? int(SvcErr::DB_OPERATION_FAILED) : 0;
    });
    if (rc == 0)
        records.swap(found);
    return rc;
}

// Fetches a picture that a pass record names by id: snapshot, scene or enrolled person. The
// terminal's id goes along to picturePart, so an id belonging to another terminal is answered with
// NOT_FOUND.
int SvcFaceRecords::GetPersonVerifyPic(const long long& devId, QString& pictureId,
                                       CPicFile& picture)
{
    if (const int rc = svc::deviceServes(devId, svc::DeviceOp::AccessRecords))
        return rc;
    if (const int rc = svc::requireAnyRight(
            {SvcRight::ACCESS_LIBRARIES, SvcRight::ACCESS_RECORDS, SvcRight::ACCESS_LIVE}))
        return rc;
    const std::string id = pictureId.toStdString();
    QByteArray bytes;
    const int rc = svc::core().store().read(
        [&](sqlite3* db) { return picturePart(db, id, devId, bytes); });
    if (rc != 0)
        return rc;
    picture.bytes = bytes;
    picture.id = id;
    picture.path.clear();
    return 0;
}
