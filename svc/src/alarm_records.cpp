// Alarm records: how new alarms are stored and reported, the history
// search, acknowledgement, and the pictures kept of an alarm.

#include "alarm_hooks.h"
#include "alarm_linkage.h"
#include "session_hooks.h"
#include "svc_alarms.h"

#include "base/local_time.h"
#include "base/log.h"
#include "core/core.h"
#include "emap_hooks.h"
#include "oplog.h"
#include "service_manager.h"
#include "sim/behaviour_site.h"
#include "store/keyset_page.h"
#include "store/record_codec.h"
#include "svc_codes.h"
#include "svc_errors.h"
#include "user_accounts.h"

#include <QDateTime>
#include <QGuiApplication>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QSaveFile>

#include <sqlite3.h>

#include <memory>
#include <set>

using namespace svc;

CAlarmBean::CAlarmBean()
    : id(0)
    , type(0)
    , subType(0)
    , level(0)
    , aux1(0)
    , sourceId(0)
    , aux2(0)
    , acknowledged(0)
    , aux3(0)
    , hasPicture(0)
{}

bool CAlarmBean::operator==(const CAlarmBean& o) const
{
    return id == o.id && type == o.type && subType == o.subType && level == o.level
           && aux1 == o.aux1 && sourceId == o.sourceId && aux2 == o.aux2 && alarmTime == o.alarmTime
           && sourceName == o.sourceName && sourceDetail == o.sourceDetail
           && acknowledged == o.acknowledged && ackUser == o.ackUser && ackTime == o.ackTime
           && ackRemark == o.ackRemark && aux3 == o.aux3 && hasPicture == o.hasPicture
           && deviceTime == o.deviceTime;
}

namespace {

constexpr int kNoPicture = 20;
// The time index that also holds every column a history search filters on.
const char* const kAlarmTimeIndex = "alarms_by_time_filters";
const char* const kAlarmSourceIndex = "alarms_by_source_time";
// The distinct (source name, source detail) pairs of the stored alarms, as
// the table "sources", each found by a seek of the source index.
const char* const kAlarmSources =
    "WITH RECURSIVE names(name) AS ("
    "SELECT MIN(source_name) FROM alarms INDEXED BY alarms_by_source_time UNION ALL "
    "SELECT (SELECT MIN(source_name) FROM alarms INDEXED BY alarms_by_source_time "
    "WHERE source_name > names.name) FROM names WHERE names.name IS NOT NULL), "
    "sources(name, detail) AS ("
    "SELECT name, (SELECT MIN(source_detail) FROM alarms INDEXED BY alarms_by_source_time "
    "WHERE source_name = names.name) FROM names WHERE names.name IS NOT NULL UNION ALL "
    "SELECT name, (SELECT MIN(source_detail) FROM alarms INDEXED BY alarms_by_source_time "
    "WHERE source_name = sources.name AND source_detail > sources.detail) FROM sources "
    "WHERE sources.detail IS NOT NULL) ";
constexpr int kPicturesPerAlarm = 3;

const char* const kColumns =
    "id, type, sub_type, level, source_id, alarm_time, device_time, source_name, "
    "source_detail, acknowledged, ack_user, ack_time, ack_remark, has_picture";

CAlarmBean alarmFrom(const Statement& st)
{
    CAlarmBean a;
    a.id = st.int64(0);
    a.type = st.int32(1);
    a.subType = st.int32(2);
    a.level = st.int32(3);
    a.sourceId = st.int64(4);
    a.alarmTime = localTimeText(st.int64(5));
    a.deviceTime = localTimeText(st.int64(6));
    a.sourceName = st.text(7);
    a.sourceDetail = st.text(8);
    a.acknowledged = st.int32(9);
    a.ackUser = st.text(10);
    a.ackTime = st.text(11);
    a.ackRemark = st.text(12);
    a.hasPicture = st.int32(13);
    return a;
}

// Types of which the simulated cameras keep pictures: video channel and
// intelligent (VCA) alarms.
bool picturedType(int type)
{
    return (type >= 501 && type <= 506) || (type >= 901 && type <= 926);
}

// Reads the plain fields of a stored record; secrets stay as stored.
struct PlainFields
{
    QJsonObject obj;
    void operator()(const char* n, std::string& v, int flag = Plain)
    {
        if (flag == Plain)
            v = obj.value(QLatin1String(n)).toString().toStdString();
    }
    void operator()(const char* n, int& v, int = Plain)
    {
        v = obj.value(QLatin1String(n)).toInt(v);
    }
};

// Mail goes out only when record 202 can deliver it: a server and a recipient.
bool mailConfigured(sqlite3* db)
{
    Statement st(db, "SELECT data FROM config WHERE id = 202");
    if (!st.next())
        return false;
    PlainFields in{QJsonDocument::fromJson(QByteArray::fromStdString(st.text(0))).object()};
    CEmailParam p;
    visitRecord(in, p);
    return !p.smtpServer.empty()
           && !(p.recipient1.empty() && p.recipient2.empty() && p.recipient3.empty());
}

void report(Core& c, const CAlarmBean& alarm, bool mail)
{
    EventBus& bus = c.bus();
    c.alarmObservers().notifyAll([alarm](IObserver<CAlarmBean>* obs) {
        // Each observer gets its own record, so one cannot change what the
        // next sees.
        CAlarmBean copy = alarm;
        obs->Update(&copy);
    });
    if (!mail)
        return;
    // The record is the library's: it lives as long as the queued event, that
    // is until every mail observer has had it.
    auto kept = std::make_shared<CAlarmBean>(alarm);
    bus.post(CEventBean(SvcEvent::ALARM_MAIL, 0, reinterpret_cast<long long>(kept.get()), 0),
             [kept](const CEventBean&) {});
}

// A list of decimal numbers joined by ",", as a JSON array for json_each; an
// empty text is an empty list.
bool numberList(const std::string& text, std::string& json)
{
    json = "[";
    const QStringList parts = QString::fromStdString(text).split(QLatin1Char(','),
                                                                 Qt::SkipEmptyParts);
    for (int i = 0; i < parts.size(); ++i) {
        bool ok = false;
        const long long n = parts[i].trimmed().toLongLong(&ok);
        if (!ok)
            return false;
        if (i)
            json += ",";
        json += std::to_string(n);
    }
    json += "]";
    return true;
}

bool number(const std::string& text, long long& n)
{
    bool ok = false;
    n = QString::fromStdString(text).trimmed().toLongLong(&ok);
    return ok;
}

// The WHERE clause of a history search, with its values bound in order. It is
// kept twice: as written, and with the alarm time kept out of index choice so
// that a page can be read through the index of another filtered column.
struct Filter
{
    std::string where = " WHERE 1";
    std::string byFilter = "1";
    bool filterIndexed = false; // a column other than the time leads an index
    // The columns of the terms besides the time that an index leads, and
    // whether a term has none (a name, a list of ids).
    std::set<std::string> indexedColumns;
    int unindexedTerms = 0;
    // The pattern of a "source contains" term, which a count matches against
    // each of the few distinct sources rather than each record.
    bool sourceContains = false;
    std::string sourcePattern;
    std::vector<std::string> texts; // bound as text
    std::vector<bool> isText;
    std::vector<long long> numbers;
    // The terms besides the time, which the day counts hold every column of
    // (all but the ids), and the time's range.
    bool daysUsable = true;
    std::string daysWhere = "1";
    std::vector<KeysetValue> daysValues;
    long long from = LLONG_MIN;
    long long to = LLONG_MAX;

    void add(const std::string& clause, long long v, bool indexed = false,
             const std::string& byFilterClause = std::string())
    {
        append(clause, indexed, byFilterClause);
        isText.push_back(false);
        numbers.push_back(v);
        texts.emplace_back();
        if (clause.rfind("alarm_time ", 0) == 0) {
            const std::string op = clause.substr(11, 2);
            if (op != "<=")
                from = std::max(from, v);
            if (op != ">=")
                to = std::min(to, v);
        } else {
            forDays(clause, KeysetValue::of(v));
        }
    }
    void add(const std::string& clause, const std::string& v, bool indexed = false)
    {
        append(clause, indexed, std::string());
        isText.push_back(true);
        numbers.push_back(0);
        texts.push_back(v);
        forDays(clause, KeysetValue::of(v));
    }
    void forDays(const std::string& clause, const KeysetValue& v)
    {
        daysUsable = daysUsable && clause.rfind("id ", 0) != 0;
        daysWhere += " AND " + clause;
        daysValues.push_back(v);
    }
    // Marks the term added last as one on a column that leads an index.
    void ledBy(const char* column)
    {
        indexedColumns.insert(column);
        --unindexedTerms;
    }
    void append(const std::string& clause, bool indexed, const std::string& byFilterClause)
    {
        if (byFilterClause.empty())
            ++unindexedTerms; // until ledBy() says otherwise
        where += " AND " + clause;
        byFilter += " AND " + (byFilterClause.empty() ? clause : byFilterClause);
        filterIndexed = filterIndexed || indexed;
    }
    void bind(Statement& st) const
    {
        for (size_t i = 0; i < isText.size(); ++i) {
            if (isText[i])
                st.bind(int(i) + 1, texts[i]);
            else
                st.bind(int(i) + 1, numbers[i]);
        }
    }
    std::vector<KeysetValue> values() const
    {
        std::vector<KeysetValue> out;
        for (size_t i = 0; i < isText.size(); ++i)
            out.push_back(isText[i] ? KeysetValue::of(texts[i]) : KeysetValue::of(numbers[i]));
        return out;
    }
};

// The index a count of the filter reads: that of the filter's most selective
// column whose index holds the filter's other columns, else the time index.
std::string alarmCountIndex(const Filter& f)
{
    struct ColumnIndex
    {
        const char* column;
        const char* index;
        std::set<std::string> carried; // columns the index holds after the time
    };
    static const ColumnIndex kIndexes[] = {
        {"ack_user", "alarms_by_ack_user_time", {"type", "acknowledged"}},
        {"sub_type", "alarms_by_sub_type_time", {"type", "acknowledged"}},
        {"level", "alarms_by_level_time", {"type", "acknowledged"}},
        {"acknowledged", "alarms_by_ack_time", {"type"}},
        {"type", "alarms_by_type_time", {}},
        {"origin", "alarms_by_origin", {}},
    };
    if (f.unindexedTerms > 0 || f.indexedColumns.empty())
        return kAlarmTimeIndex;
    for (const ColumnIndex& c : kIndexes) {
        if (!f.indexedColumns.count(c.column))
            continue;
        bool held = true;
        for (const std::string& other : f.indexedColumns)
            held = held && (other == c.column || c.carried.count(other) > 0);
        if (held)
            return c.index;
    }
    return kAlarmTimeIndex;
}

// Condition codes: 0 record origin (0 device, 1 server), 5 alarm
// time, 6 type, 7 source name, 8 level, 9 acknowledged, 10 acknowledging
// user, 14 sub-type. Match codes: 0 equal, 3 at least, 4 at most, 5
// contains, 7 at most (the newest-first bound of a time range), 9 one of a
// list. Values are bound, never written into the statement.
constexpr size_t kMaxConditionText = 1024;
constexpr size_t kMaxConditionList = 64 * 1024;

int buildFilter(const CAlarmQueryCond& cond, Filter& f)
{
    if (!cond.idList.empty())
        f.add("id IN (SELECT value FROM json_each(?))", svc::idArray(cond.idList), true);
    for (const CAlarmQueryCondItem& it : cond.items) {
        // Names and users are short texts; lists hold ids. Anything longer is
        // a caller's mistake, not a query for the store (SQLite refuses long
        // patterns with an error of its own).
        const size_t limit = (it.condCode == 7 || it.condCode == 10) ? kMaxConditionText
                                                                     : kMaxConditionList;
        if (it.value.size() > limit)
            return SvcErr::INVALID_PARAM;
        long long n = 0;
        std::string list;
        const char* column = nullptr;
        switch (it.condCode) {
        case 0:
            // Origin: 0 devices and channels, 1 the server's own alarms.
            if (it.opCode != 0 || !number(it.value, n))
                return SvcErr::INVALID_PARAM;
            f.add("origin = ?", n, true);
            f.ledBy("origin");
            continue;
        case 5:
            if (!number(it.value, n))
                return SvcErr::INVALID_PARAM;
            if (it.opCode == 3)
                f.add("alarm_time >= ?", n, false, "+alarm_time >= ?");
            else if (it.opCode == 4 || it.opCode == 7)
                f.add("alarm_time <= ?", n, false, "+alarm_time <= ?");
            else if (it.opCode == 0)
                f.add("alarm_time = ?", n, false, "+alarm_time = ?");
            else
                return SvcErr::INVALID_PARAM;
            continue;
        case 6: column = "type"; break;
        case 8: column = "level"; break;
        case 14: column = "sub_type"; break;
        case 7:
            if (it.opCode == 5) {
                std::string pattern = "%";
                for (char c : it.value) {
                    if (c == '%' || c == '_' || c == '\\')
                        pattern += '\\';
                    pattern += c;
                }
                f.add("(source_name || ' ' || source_detail) LIKE ? ESCAPE '\\'", pattern + "%");
                f.sourceContains = true;
                f.sourcePattern = pattern + "%";
            } else if (it.opCode == 0) {
                f.add("source_name = ?", it.value);
            } else {
                return SvcErr::INVALID_PARAM;
            }
            continue;
        case 9:
            if (it.opCode != 0 || !number(it.value, n))
                return SvcErr::INVALID_PARAM;
            // Acknowledging writes 1, so the plain column (and its index) serves.
            f.add("acknowledged = ?", n != 0 ? 1LL : 0LL, true);
            f.ledBy("acknowledged");
            continue;
        case 10:
            if (it.opCode != 0)
                return SvcErr::INVALID_PARAM;
            f.add("ack_user = ?", it.value, true);
            f.ledBy("ack_user");
            continue;
        default: return SvcErr::INVALID_PARAM;
        }
        // Numeric columns: equal or one of a list.
        if (it.opCode == 9) {
            if (!numberList(it.value, list))
                return SvcErr::INVALID_PARAM;
            f.add(std::string(column) + " IN (SELECT value FROM json_each(?))", list, true);
            f.ledBy(column);
        } else if (it.opCode == 0) {
            if (!number(it.value, n))
                return SvcErr::INVALID_PARAM;
            f.add(std::string(column) + " = ?", n, true);
            f.ledBy(column);
        } else {
            return SvcErr::INVALID_PARAM;
        }
    }
    return 0;
}

} // namespace

namespace svc {

int raiseAlarm(int type, long long sourceId, int level, int subType, long long* newId)
{
    return raiseAlarmIn(core(), type, sourceId, level, subType, newId);
}

int raiseAlarmIn(Core& c, int type, long long sourceId, int level, int subType, long long* newId)
{
    if (level < 0 || level > 4)
        return SvcErr::INVALID_PARAM;
    Store& st = c.store();
    if (!st.isOpen())
        return SvcErr::DB_CONNECT_FAILED;
    const long long now = clockNow();
    CAlarmBean alarm;
    bool mail = false;
    AlarmLinkage linkage;
    bool shownOnMap = false;
    const int rc = st.writeGrouped([&](sqlite3* db) -> int {
        long long device = sourceId;
        std::string detail;
        int channelType = -1;
        {
            Statement c(db, "SELECT device_id, name, type FROM channels WHERE id = ?");
            c.bind(1, sourceId);
            if (c.next()) {
                device = c.int64(0);
                detail = c.text(1);
                channelType = c.int32(2);
            }
        }
        Statement d(db, "SELECT name, clock_offset FROM devices WHERE id = ?");
        d.bind(1, device);
        if (!d.next())
            return d.failed() ? int(SvcErr::DB_OPERATION_FAILED) : int(SvcErr::NOT_FOUND);
        const std::string name = d.text(0);
        const long long offset = d.int64(1);
        const int pictured = channelType == CHANNEL_TYPE_VIDEO && picturedType(type) ? 1 : 0;
        Statement ins(db, "INSERT INTO alarms(type, sub_type, level, source_id, device_id, "
                          "alarm_time, device_time, source_name, source_detail, has_picture) "
                          "VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
        ins.bind(1, type).bind(2, subType).bind(3, level).bind(4, sourceId).bind(5, device);
        ins.bind(6, now).bind(7, now + offset).bind(8, name).bind(9, detail).bind(10, pictured);
        if (!ins.exec())
            return SvcErr::DB_OPERATION_FAILED;
        const long long id = sqlite3_last_insert_rowid(db);
        Statement back(db,
                       (std::string("SELECT ") + kColumns + " FROM alarms WHERE id = ?").c_str());
        back.bind(1, id);
        if (!back.next())
            return SvcErr::DB_OPERATION_FAILED;
        alarm = alarmFrom(back);
        mail = mailConfigured(db);
        // What the alarm sets going is read here too: a read of its own
        // after the commit would wait for the store once more, behind the
        // next group's sync.
        linkage = readAlarmLinkage(db, alarm, alarm.sourceDetail);
        shownOnMap = emapShowsSource(db, alarm.sourceId);
        return 0;
    });
    if (rc != 0)
        return rc;
    if (newId)
        *newId = alarm.id;
    // Only an alarm whose linkage asks for it is mailed, and only when mail is set up.
    const bool mailAsked = carryOutAlarmLinkage(c, alarm, linkage);
    report(c, alarm, mail && mailAsked);
    emapAlarmRaised(c, shownOnMap);
    return 0;
}

int raiseServerAlarm(int type, int level, long long* newId)
{
    return raiseServerAlarmIn(core(), type, level, newId);
}

int raiseServerAlarmIn(Core& c, int type, int level, long long* newId)
{
    // Only the server's own group (5001) is raised by the server.
    if (level < 0 || level > 4 || type < 300 || type > 314)
        return SvcErr::INVALID_PARAM;
    Store& st = c.store();
    if (!st.isOpen())
        return SvcErr::DB_CONNECT_FAILED;
    const long long now = clockNow();
    const std::string name = c.settings().siteName;
    CAlarmBean alarm;
    bool mail = false;
    const int rc = st.writeGrouped([&](sqlite3* db) -> int {
        Statement ins(db, "INSERT INTO alarms(type, sub_type, level, source_id, device_id, "
                          "alarm_time, device_time, source_name, source_detail, origin) "
                          "VALUES(?, 0, ?, 0, 0, ?, ?, ?, ?, 1)");
        ins.bind(1, type).bind(2, level).bind(3, now).bind(4, now).bind(5, name);
        ins.bind(6, std::string("Server"));
        if (!ins.exec())
            return SvcErr::DB_OPERATION_FAILED;
        Statement back(db,
                       (std::string("SELECT ") + kColumns + " FROM alarms WHERE id = ?").c_str());
        back.bind(1, sqlite3_last_insert_rowid(db));
        if (!back.next())
            return SvcErr::DB_OPERATION_FAILED;
        alarm = alarmFrom(back);
        return 0;
    });
    if (rc != 0)
        return rc;
    if (newId)
        *newId = alarm.id;
    // The server's own alarms have no device linkage that could ask for mail.
    report(c, alarm, mail);
    return 0;
}

int pruneAlarms()
{
    return pruneAlarmsIn(core());
}

int pruneAlarmsIn(Core& c, int* removed)
{
    Store& st = c.store();
    if (!st.isOpen())
        return SvcErr::DB_CONNECT_FAILED;
    const long long now = clockNow();
    return st.write([&](sqlite3* db) -> int {
        CLogParam p;
        Statement cfg(db, "SELECT data FROM config WHERE id = 102");
        if (cfg.next()) {
            PlainFields in{
                QJsonDocument::fromJson(QByteArray::fromStdString(cfg.text(0))).object()};
            visitRecord(in, p);
        }
        static const int kDays[] = {10, 30, 60};
        if (p.alarmLogRetention < 0 || p.alarmLogRetention > 2)
            return 0; // 3: kept for ever (other values were refused when stored)
        const long long limit = now - 86400LL * kDays[p.alarmLogRetention];
        Statement del(db, "DELETE FROM alarms WHERE alarm_time < ?");
        del.bind(1, limit);
        if (!del.exec())
            return SvcErr::DB_OPERATION_FAILED;
        if (removed)
            *removed = sqlite3_changes(db);
        return 0;
    });
}

namespace {

class AlarmEntry : public AlarmSink
{
public:
    int raise(Core& c, int type, long long sourceId, int level, int subType) override
    {
        return raiseAlarmIn(c, type, sourceId, level, subType);
    }
    int raiseServer(Core& c, int type, int level) override
    {
        return raiseServerAlarmIn(c, type, level);
    }
    int prune(Core& c) override { return pruneAlarmsIn(c); }
};

} // namespace

AlarmSink& alarmSink()
{
    // No state of its own: one serves every core.
    static AlarmEntry entry;
    return entry;
}

} // namespace svc

int SvcAlarms::AlarmAttachEvent(IObserver<CAlarmBean>* observer)
{
    if (!observer)
        return SvcErr::INVALID_PARAM;
    core().alarmObservers().add(observer);
    return 0;
}

int SvcAlarms::AlarmDetachEvent(IObserver<CAlarmBean>* observer)
{
    if (!observer)
        return SvcErr::INVALID_PARAM;
    // An observer that goes after DelInstance has nothing left to detach from.
    if (Core* c = existingCore())
        c->alarmObservers().removeAll(observer);
    return 0;
}

int SvcAlarms::AlarmGetElement(long long alarmId, CAlarmBean& alarm)
{
    if (const int rc = svc::requireSession())
        return rc;
    Store& st = core().store();
    if (!st.isOpen())
        return SvcErr::DB_CONNECT_FAILED;
    return st.read([&](sqlite3* db) -> int {
        Statement s(db, (std::string("SELECT ") + kColumns + " FROM alarms WHERE id = ?").c_str());
        s.bind(1, alarmId);
        if (!s.next())
            return s.failed() ? int(SvcErr::DB_OPERATION_FAILED) : int(SvcErr::NOT_FOUND);
        alarm = alarmFrom(s);
        return 0;
    });
}

int SvcAlarms::AlarmQueryElement(const CAlarmQueryCond& cond, unsigned int& count)
{
    if (const int rc = svc::requireSession())
        return rc;
    Filter f;
    if (const int rc = buildFilter(cond, f))
        return rc;
    Store& st = core().store();
    if (!st.isOpen())
        return SvcErr::DB_CONNECT_FAILED;
    return st.read([&](sqlite3* db) -> int {
        // Counted on the time index, which holds every filtered column: the
        // count reads no record, whatever the filter. A filter that a column's
        // index holds whole is counted on that index instead, in ranges of its
        // column and the time: fewer and shorter entries. A list of ids is
        // counted through the ids themselves.
        std::string from;
        if (cond.idList.empty())
            from = std::string(" INDEXED BY ") + alarmCountIndex(f);
        std::string sql = "SELECT COUNT(*) FROM alarms" + from + f.where;
        if (cond.idList.empty() && f.sourceContains) {
            // The sources that contain the text are found among the distinct
            // ones (a seek each through the source index), then only their
            // records are counted, in ranges of that index.
            sql = std::string(kAlarmSources) + "SELECT COUNT(*) FROM alarms INDEXED BY "
                  + kAlarmSourceIndex + f.where
                  + " AND (source_name, source_detail) IN (SELECT name, detail FROM sources WHERE "
                    "(name || ' ' || detail) LIKE ? ESCAPE '\\')";
        }
        Statement s(db, sql.c_str());
        f.bind(s);
        if (cond.idList.empty() && f.sourceContains)
            s.bind(int(f.isText.size()) + 1, f.sourcePattern);
        if (!s.next())
            return SvcErr::DB_OPERATION_FAILED;
        count = static_cast<unsigned int>(s.int64(0));
        return 0;
    });
}

int SvcAlarms::AlarmQueryElement(const CAlarmQueryCond& cond, std::list<CAlarmBean>& alarms)
{
    if (const int rc = svc::requireSession())
        return rc;
    alarms.clear();
    if (cond.startIndex < 0)
        return SvcErr::INVALID_PARAM;
    Filter f;
    if (const int rc = buildFilter(cond, f))
        return rc;
    Store& st = core().store();
    if (!st.isOpen())
        return SvcErr::DB_CONNECT_FAILED;
    // A page size of 0 or less asks for every match from the start index on.
    const std::string sql = std::string("SELECT ") + kColumns + " FROM alarms" + f.where
                            + " ORDER BY alarm_time DESC, id DESC LIMIT "
                            + std::to_string(cond.pageSize > 0 ? cond.pageSize : -1) + " OFFSET "
                            + std::to_string(cond.startIndex);
    return st.read([&](sqlite3* db) -> int {
        Statement s(db, sql.c_str());
        f.bind(s);
        while (s.next())
            alarms.push_back(alarmFrom(s));
        if (s.failed()) {
            alarms.clear();
            return SvcErr::DB_OPERATION_FAILED;
        }
        return 0;
    });
}

int SvcAlarms::AlarmQueryPage(const CAlarmQueryCond& cond, const CRecordPageQuery& page,
                              std::list<CAlarmBean>& alarms, CRecordPageSpan& span)
{
    if (const int rc = svc::requireSession())
        return rc;
    alarms.clear();
    span = CRecordPageSpan();
    Filter f;
    if (const int rc = buildFilter(cond, f))
        return rc;
    Store& st = core().store();
    if (!st.isOpen())
        return SvcErr::DB_CONNECT_FAILED;
    KeysetSource src;
    src.table = "alarms";
    src.columns = kColumns;
    src.columnCount = 14;
    src.timeColumn = "alarm_time";
    src.timeIndex = kAlarmTimeIndex;
    src.where = f.where.substr(7); // without " WHERE "
    if (f.filterIndexed)
        src.whereByFilter = f.byFilter;
    src.values = f.values();
    if (f.daysUsable) {
        src.days.table = "alarm_days";
        src.days.where = f.daysWhere;
        src.days.values = f.daysValues;
        src.days.from = f.from;
        src.days.to = f.to;
    }
    return st.read([&](sqlite3* db) -> int {
        return readKeysetPage(db, src, page, alarms, span,
                              [](const Statement& row) { return alarmFrom(row); });
    });
}

int SvcAlarms::AlarmCheck(std::list<long long>& alarmIds, const char* remark)
{
    if (const int rc = requireRight(SvcRight::ALARM_ACK))
        return rc;
    if (alarmIds.empty())
        return SvcErr::INVALID_PARAM;
    // Acknowledging is an operator's act: it needs a session and the right.
    std::string user;
    {
        SessionState& ss = core().session();
        std::lock_guard<std::mutex> lock(ss.mutex);
        if (!ss.loggedIn)
            return SvcErr::NO_PERMISSION;
        user = ss.userName;
    }
    if (const int rc = requireRight(SvcRight::ALARM_ACK))
        return rc;
    const std::string when = localTimeText(clockNow());
    const std::string text = remark ? remark : "";
    return core().store().write([&](sqlite3* db) -> int {
        // The first acknowledgement of an alarm stands; all ids or none.
        Statement s(db, "UPDATE alarms SET acknowledged = 1, ack_user = ?, ack_time = ?, "
                        "ack_remark = ? WHERE id = ? AND acknowledged = 0");
        Statement known(db, "SELECT source_name FROM alarms WHERE id = ?");
        for (long long id : alarmIds) {
            known.reset();
            known.bind(1, id);
            if (!known.next())
                return known.failed() ? int(SvcErr::DB_OPERATION_FAILED) : int(SvcErr::NOT_FOUND);
            const std::string source = known.text(0);
            s.reset();
            s.bind(1, user).bind(2, when).bind(3, text).bind(4, id);
            if (!s.exec())
                return SvcErr::DB_OPERATION_FAILED;
            if (sqlite3_changes(db) > 0) {
                OpLogEntry e;
                e.type = LOG_TYPE_OPERATION;
                e.module = LOG_MODULE_ALARM;
                e.operation = OPLOG_ACK_ALARM;
                e.devName = source;
                e.user = user;
                if (!writeOpLog(db, e))
                    return SvcErr::DB_OPERATION_FAILED;
            }
        }
        return 0;
    });
}

int SvcAlarms::IsRecoverAlarm(int alarmType)
{
    switch (alarmType) {
    case 2:
    case 6:
    case 8:
    case 10:
    case 11:
    case 13:
    case 15:
    case 17:
    case 18:
    case 24:
    case 26:
    case 27:
    case 29:
    case 31:
    case 33:
    case 302:
    case 312:
    case 314:
    case 502:
    case 504:
    case 506:
    case 507:
    case 602:
    case 902:
    case 907:
    case 910:
    case 912:
    case 916:
    case 919:
    case 924: return 1;
    default: return 0;
    }
}

int SvcAlarms::AlarmFindAlarmSnapShotURL(long long sourceId, int alarmTime, int alarmType,
                                         int subType, std::list<CAlarmSnapshotPic>& pictures)
{
    if (const int rc = svc::requireSession())
        return rc;
    pictures.clear();
    Store& st = core().store();
    if (!st.isOpen())
        return SvcErr::DB_CONNECT_FAILED;
    long long id = 0;
    const int rc = st.read([&](sqlite3* db) -> int {
        Statement s(db, "SELECT id FROM alarms WHERE source_id = ? AND alarm_time = ? "
                        "AND type = ? AND sub_type = ? AND has_picture <> 0 "
                        "ORDER BY id LIMIT 1");
        s.bind(1, sourceId).bind(2, alarmTime).bind(3, alarmType).bind(4, subType);
        if (s.next())
            id = s.int64(0);
        return s.failed() ? int(SvcErr::DB_OPERATION_FAILED) : 0;
    });
    if (rc != 0)
        return rc;
    if (id == 0)
        return kNoPicture;
    for (int n = 1; n <= kPicturesPerAlarm; ++n) {
        CAlarmSnapshotPic p;
        p.address = "alarm/" + std::to_string(id) + "/" + std::to_string(n);
        p.detail = std::to_string(n);
        pictures.push_back(p);
    }
    return 0;
}

int SvcAlarms::AlarmSaveSnapshotFile(std::string reference, const QString& path)
{
    if (const int rc = svc::requireSession())
        return rc;
    // References are "alarm/<id>/<n>"; anything else names no picture.
    const QStringList parts = QString::fromStdString(reference).split(QLatin1Char('/'));
    bool okId = false;
    bool okN = false;
    const long long id = parts.size() == 3 ? parts[1].toLongLong(&okId) : 0;
    const int n = parts.size() == 3 ? parts[2].toInt(&okN) : 0;
    if (parts.size() != 3 || parts[0] != QLatin1String("alarm") || !okId || !okN || n < 1
        || n > kPicturesPerAlarm || path.isEmpty())
        return SvcErr::INVALID_PARAM;
    CAlarmBean alarm;
    if (const int rc = AlarmGetElement(id, alarm))
        return rc;
    if (!alarm.hasPicture)
        return kNoPicture;
    // A behaviour alarm's picture is the recorded picture of its second.
    if (alarm.type == ALARM_TYPE_INTRUSION || alarm.type == ALARM_TYPE_CROSS_LINE) {
        const QByteArray bytes = behaviourAlarmPicture(id);
        QSaveFile f(path + QStringLiteral(".jpg"));
        if (bytes.isEmpty() || !f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()
            || !f.commit())
            return SvcErr::IO_FAILED;
        return 0;
    }

    // The simulated camera's frame: a dim scene with a marked area that moves
    // from picture to picture, and the source and time when fonts are at hand.
    QImage img(640, 360, QImage::Format_RGB32);
    img.fill(QColor(0x20, 0x28, 0x30));
    {
        QPainter p(&img);
        p.fillRect(0, 240, 640, 120, QColor(0x38, 0x40, 0x48));
        p.setPen(QPen(QColor(0xF8, 0x30, 0x30), 3));
        p.drawRect(80 + 140 * (n - 1), 120, 120, 160);
        if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
            p.setPen(Qt::white);
            p.drawText(12, 24, QString::fromStdString(alarm.sourceName + " " + alarm.sourceDetail));
            p.drawText(12, 44, QString::fromStdString(alarm.alarmTime));
        }
    }
    QSaveFile f(path + QStringLiteral(".jpg"));
    if (!f.open(QIODevice::WriteOnly) || !img.save(&f, "JPG") || !f.commit())
        return SvcErr::IO_FAILED;
    return 0;
}
