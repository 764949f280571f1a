// The operation log: records written by the library's operations, the
// client's query conditions parsed into one bound statement, the rights of
// the logged-in user applied to every query, and pruning by retention.

#include "oplog.h"

#include "base/local_time.h"
#include "base/log.h"
#include "core/core.h"
#include "service_manager.h"
#include "session_hooks.h"
#include "store/keyset_page.h"
#include "svc_errors.h"
#include "svc_event_codes.h"
#include "svc_oplogs.h"
#include "svc_sys_config.h"
#include "svc_types.h"
#include "user_accounts.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>

#include <sqlite3.h>

#include <atomic>
#include <climits>
#include <cstdio>
#include <mutex>
#include <set>
#include <vector>

namespace svc {
namespace {

const char* const kTimeFormat = "yyyy-MM-dd hh:mm:ss";
// The time index that also holds every column a log search filters on: a
// count walks it without reading the records.
const char* const kOpLogTimeIndex = "oplog_by_time_filters";
// The index led by the type and the module, which holds every filtered
// column too: where a search holds both to one value, its range is part of
// the time index's.
const char* const kOpLogTypeIndex = "oplog_by_type_filters";

std::string utcText(long long secs)
{
    return QDateTime::fromSecsSinceEpoch(secs, Qt::UTC)
        .toString(QLatin1String(kTimeFormat))
        .toStdString();
}

// The stored UTC text as local time. Exports read hundreds of thousands of
// records, so the zone's offset is not asked per record (localTimeText).
std::string localText(const std::string& utc)
{
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    if (std::sscanf(utc.c_str(), "%d-%d-%d %d:%d:%d", &y, &mo, &d, &h, &mi, &s) != 6 || mo < 1
        || mo > 12 || d < 1 || d > 31)
        return utc;
    return localTimeText(daysFromCivil(y, unsigned(mo), unsigned(d)) * 86400 + h * 3600LL
                         + mi * 60LL + s);
}

// When the operation logs were last pruned; the first record written after
// the library starts prunes them.
struct LastPrune : FamilyState
{
    explicit LastPrune(Core&) {}
    std::atomic<long long> at{0};
};

// ---- Condition parsing ------------------------------------------------

struct Token
{
    enum Kind { End, Word, Number, String, Symbol } kind = End;
    std::string text;
};

class Lexer
{
public:
    explicit Lexer(const std::string& s)
        : m_s(s)
    {}

    bool next(Token& t)
    {
        while (m_pos < m_s.size() && isspace(static_cast<unsigned char>(m_s[m_pos])))
            ++m_pos;
        t = Token();
        if (m_pos >= m_s.size())
            return true;
        const char c = m_s[m_pos];
        if (isalpha(static_cast<unsigned char>(c)) || c == '_') {
            t.kind = Token::Word;
            while (m_pos < m_s.size()
                   && (isalnum(static_cast<unsigned char>(m_s[m_pos])) || m_s[m_pos] == '_'))
                t.text += m_s[m_pos++];
            return true;
        }
        if (isdigit(static_cast<unsigned char>(c)) || c == '-') {
            t.kind = Token::Number;
            t.text += m_s[m_pos++];
            while (m_pos < m_s.size() && isdigit(static_cast<unsigned char>(m_s[m_pos])))
                t.text += m_s[m_pos++];
            return t.text != "-" && t.text.size() <= 11;
        }
        if (c == '\'') {
            t.kind = Token::String;
            ++m_pos;
            while (m_pos < m_s.size()) {
                if (m_s[m_pos] == '\'') {
                    if (m_pos + 1 < m_s.size() && m_s[m_pos + 1] == '\'') {
                        t.text += '\'';
                        m_pos += 2;
                        continue;
                    }
                    ++m_pos;
                    return true;
                }
                t.text += m_s[m_pos++];
            }
            return false; // unterminated
        }
        t.kind = Token::Symbol;
        if (c == '!' && m_pos + 1 < m_s.size() && m_s[m_pos + 1] == '=') {
            t.text = "!=";
            m_pos += 2;
            return true;
        }
        if (c == '=' || c == '(' || c == ')' || c == ',') {
            t.text = std::string(1, c);
            ++m_pos;
            return true;
        }
        return false;
    }

private:
    const std::string m_s;
    size_t m_pos = 0;
};

bool keyword(const Token& t, const char* word)
{
    return t.kind == Token::Word
           && QString::fromStdString(t.text).compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
}

struct Field
{
    const char* name;
    const char* column;
    bool numeric;
};

const Field kFields[] = {
    {"fl_log_type", "type", true},     {"fl_log_module", "module", true},
    {"fl_log_result", "result", true}, {"fl_log_time", "time", false},
    {"fl_log_user", "user", false},    {"fl_log_devname", "devname", false},
};

const Field* findField(const Token& t)
{
    if (t.kind != Token::Word)
        return nullptr;
    for (const Field& f : kFields)
        if (t.text == f.name)
            return &f;
    return nullptr;
}

struct Bound
{
    bool isInt = false;
    long long i = 0;
    std::string s;
};

// The last query: its statement's condition with the values bound to it, the
// newest record it may see (later records do not shift its pages), and where
// the page after the last one read starts, so that reading on page by page
// seeks by id instead of counting past the earlier pages.
struct LastQuery : FamilyState
{
    explicit LastQuery(Core&) {}
    std::mutex mutex;
    bool valid = false;
    long long generation = 0;
    std::string where;
    std::vector<Bound> values;
    // Where pages are read from: the table in id order, or through indexes.
    std::string pageFrom;
    long long nextStart = -1;
    long long nextId = 0;
};

LastQuery& lastQuery()
{
    return core().family<LastQuery>();
}

// How a condition's clauses on the time are written.
enum class TimeClauses {
    Indexed,    // as given
    OutOfIndex, // "+time", so that the other filters' indexes serve
    Apart,      // left out, their range kept apart (see timeRange())
};

// The WHERE part and its values, or false for a text outside the grammar.
class ConditionParser
{
public:
    explicit ConditionParser(const std::string& text, TimeClauses time = TimeClauses::Indexed)
        : m_lex(text)
        , m_time(time)
    {}

    // Whether a clause names a column that leads an index of its own.
    bool filterIndexed() const { return m_filterIndexed; }
    // The columns other than the time the clauses name.
    const std::set<std::string>& columns() const { return m_columns; }
    // Those of them that a clause holds to one value.
    const std::set<std::string>& equalColumns() const { return m_equalColumns; }
    // With the time apart: whether every clause on the time is a BETWEEN, and
    // the range they leave (empty bounds where none is given).
    bool timeRange(std::string& from, std::string& to) const
    {
        from = m_timeFrom;
        to = m_timeTo;
        return !m_timeOther;
    }
    // The clauses on the device name alone, with their values.
    const std::string& devnameWhere() const { return m_devnameWhere; }
    const std::vector<Bound>& devnameValues() const { return m_devnameValues; }

    bool parse(std::string& where, std::vector<Bound>& values)
    {
        if (!advance())
            return false;
        if (m_tok.kind == Token::End)
            return true;
        for (;;) {
            std::string clause;
            if (!parseClause(clause, values))
                return false;
            if (!clause.empty())
                where += (where.empty() ? "" : " AND ") + clause;
            if (m_tok.kind == Token::End)
                return true;
            if (!keyword(m_tok, "AND") || !advance())
                return false;
        }
    }

private:
    bool advance() { return m_lex.next(m_tok); }

    bool takeString(std::string& out)
    {
        if (m_tok.kind != Token::String)
            return false;
        out = m_tok.text;
        return advance();
    }

    bool parseClause(std::string& clause, std::vector<Bound>& values)
    {
        const Field* f = findField(m_tok);
        if (!f || !advance())
            return false;
        const bool isTime = std::string(f->column) == "time";
        const size_t firstValue = values.size();
        if (!parseComparison(*f, clause, values))
            return false;
        if (isTime && m_time == TimeClauses::Apart) {
            if (m_lastWasRange) {
                const std::string& from = values[firstValue].s;
                const std::string& to = values[firstValue + 1].s;
                if (m_timeFrom.empty() || from > m_timeFrom)
                    m_timeFrom = from;
                if (m_timeTo.empty() || to < m_timeTo)
                    m_timeTo = to;
                // A range that no text can fall in, whatever is stored.
                if (from.empty() || to.empty())
                    m_timeOther = true;
            } else {
                m_timeOther = true;
            }
            values.resize(firstValue);
            clause.clear();
        }
        if (std::string(f->column) == "devname") {
            m_devnameWhere += (m_devnameWhere.empty() ? "" : " AND ") + clause;
            m_devnameValues.insert(m_devnameValues.end(), values.begin() + long(firstValue),
                                   values.end());
        }
        return true;
    }

    bool parseComparison(const Field& field, std::string& clause, std::vector<Bound>& values)
    {
        const Field* f = &field;
        m_lastWasRange = false;
        const bool isTime = std::string(f->column) == "time";
        const std::string col = isTime && m_time == TimeClauses::OutOfIndex ? "+time" : f->column;
        if (!isTime)
            m_columns.insert(f->column);
        // The device name has no index; the others lead one.
        if (!isTime && std::string(f->column) != "devname")
            m_filterIndexed = true;
        if (m_tok.kind == Token::Symbol && (m_tok.text == "=" || m_tok.text == "!=")) {
            const std::string op = m_tok.text == "=" ? " = ?" : " != ?";
            if (!advance())
                return false;
            Bound b;
            if (f->numeric) {
                if (m_tok.kind != Token::Number)
                    return false;
                b.isInt = true;
                b.i = std::stoll(m_tok.text);
                if (!advance())
                    return false;
            } else if (!takeString(b.s)) {
                return false;
            }
            values.push_back(b);
            clause = col + op;
            if (!isTime && op == " = ?")
                m_equalColumns.insert(f->column);
            return true;
        }
        if (keyword(m_tok, "LIKE")) {
            if (f->numeric || !advance())
                return false;
            Bound b;
            if (!takeString(b.s))
                return false;
            values.push_back(b);
            clause = col + " LIKE ?";
            if (keyword(m_tok, "ESCAPE")) {
                std::string esc;
                if (!advance() || !takeString(esc) || esc.size() != 1)
                    return false;
                values.push_back(Bound{false, 0, esc});
                clause += " ESCAPE ?";
            }
            return true;
        }
        if (keyword(m_tok, "BETWEEN")) {
            if (f->numeric || !advance())
                return false;
            Bound a, b;
            if (!takeString(a.s) || !keyword(m_tok, "AND") || !advance() || !takeString(b.s))
                return false;
            values.push_back(a);
            values.push_back(b);
            // As two bounds rather than a BETWEEN: of the bounds on one side
            // of the time, the planner takes the first written for an index
            // range, and a BETWEEN's would come first wherever it stands, so
            // that a page's key or a day's edge written before it could not
            // bound the range.
            clause = "(" + col + " >= ? AND " + col + " <= ?)";
            m_lastWasRange = true;
            return true;
        }
        if (keyword(m_tok, "IN")) {
            if (f->numeric || !advance())
                return false;
            if (m_tok.kind != Token::Symbol || m_tok.text != "(" || !advance())
                return false;
            std::string list;
            for (;;) {
                Bound b;
                if (!takeString(b.s))
                    return false;
                values.push_back(b);
                list += list.empty() ? "?" : ", ?";
                if (m_tok.kind == Token::Symbol && m_tok.text == ",") {
                    if (!advance())
                        return false;
                    continue;
                }
                if (m_tok.kind == Token::Symbol && m_tok.text == ")")
                    break;
                return false;
            }
            if (!advance())
                return false;
            clause = col + " IN (" + list + ")";
            return true;
        }
        return false;
    }

private:
    Lexer m_lex;
    Token m_tok;
    TimeClauses m_time = TimeClauses::Indexed;
    bool m_filterIndexed = false;
    std::set<std::string> m_columns;
    std::set<std::string> m_equalColumns;
    std::string m_timeFrom;
    std::string m_timeTo;
    bool m_timeOther = false;
    bool m_lastWasRange = false;
    std::string m_devnameWhere;
    std::vector<Bound> m_devnameValues;
};

void bindAll(Statement& s, const std::vector<Bound>& values, int first = 1)
{
    int i = first;
    for (const Bound& b : values) {
        if (b.isInt)
            s.bind(i++, b.i);
        else
            s.bind(i++, b.s);
    }
}

CLogBean readLog(const Statement& s)
{
    CLogBean b;
    b.id = s.int64(0);
    b.type = s.int32(1);
    b.module = s.int32(2);
    b.result = s.int32(3);
    b.time = localText(s.text(4));
    b.user = s.text(5);
    b.operation = s.int32(6);
    b.p1 = s.text(7);
    b.p2 = s.text(8);
    b.devName = s.text(9);
    return b;
}

int retentionDays(int retention)
{
    switch (retention) {
    case 0: return 10;
    case 1: return 30;
    case 2: return 60;
    default: return 0; // permanent
    }
}

// A search as the day counts (table oplog_days) and the device names answer
// it: the condition without its time, the rights included, for the days'
// rows; the time range apart; the clauses on the device name alone.
struct LogDays
{
    // The day counts hold every column the condition tests but the time,
    // and the time is a range of stored texts.
    bool usable = false;
    std::string where;
    std::vector<Bound> values;
    std::string from; // empty: open
    std::string to;
    std::string devnameWhere; // empty: no clause on the device name
    std::vector<Bound> devnameValues;
    // The condition tests the device name and the users alone besides the
    // time: the name index holds what a count tests and is the narrowest.
    bool namesAlone = false;
};

// Whether a bound is a time as the log stores them.
bool isStoredTimeText(const std::string& text)
{
    const QDateTime t = QDateTime::fromString(QString::fromStdString(text),
                                              QLatin1String(kTimeFormat));
    return t.isValid() && t.toString(QLatin1String(kTimeFormat)).toStdString() == text;
}

// The seconds of a time as the log stores them (see isStoredTimeText).
long long logSecsOf(const std::string& text)
{
    QDateTime t = QDateTime::fromString(QString::fromStdString(text), QLatin1String(kTimeFormat));
    t.setTimeSpec(Qt::UTC);
    return t.toSecsSinceEpoch();
}

// The statement condition of a client's condition text with the rights of
// the acting user: the text as given (cond), and with the time column out of
// index choice (condByFilter, empty when no other filter has an index).
int buildLogCondition(const char* condition, std::string& cond, std::string& condByFilter,
                      std::vector<Bound>& bound, std::string* countIndex = nullptr,
                      LogDays* days = nullptr)
{
    UserAccount me;
    if (const int rc = actingAccount(me))
        return rc;
    std::string where;
    std::string whereByFilter;
    std::vector<Bound> values;
    std::vector<Bound> unused;
    const std::string text = condition ? std::string(condition) : std::string();
    ConditionParser parser(text);
    ConditionParser byFilter(text, TimeClauses::OutOfIndex);
    std::string whereApart;
    std::vector<Bound> valuesApart;
    ConditionParser apart(text, TimeClauses::Apart);
    if (!parser.parse(where, values) || !byFilter.parse(whereByFilter, unused)
        || !apart.parse(whereApart, valuesApart)) {
        svcLog(3, "svc/oplogs", __LINE__, QStringLiteral("Refused a log condition"));
        return SvcErr::INVALID_PARAM;
    }
    // What the user may see, whatever the condition says.
    std::string rights;
    std::vector<Bound> rightValues;
    if (me.bean.level == USER_LEVEL_ADMIN) {
        // One list, so that the index on the user reads the records of those
        // users in ranges.
        rights = "user IN (SELECT ? UNION ALL SELECT name FROM users WHERE level = ?)";
        rightValues.push_back(Bound{false, 0, me.bean.name});
        rightValues.push_back(Bound{true, USER_LEVEL_OPERATOR, {}});
    } else if (me.bean.level != USER_LEVEL_SUPER_ADMIN) {
        rights = "user = ?";
        rightValues.push_back(Bound{false, 0, me.bean.name});
    }
    cond = "1";
    condByFilter = "1";
    if (!where.empty()) {
        cond += " AND (" + where + ")";
        condByFilter += " AND (" + whereByFilter + ")";
    }
    if (!rights.empty()) {
        cond += " AND " + rights;
        condByFilter += " AND " + rights;
    }
    if (rights.empty() && !byFilter.filterIndexed())
        condByFilter.clear();
    if (countIndex) {
        // A count reads an index in ranges where the condition names the
        // users alone besides the time (the rights always name them): the
        // index of the users and the time holds every column it tests.
        // Where it holds the type and the module to one value each, their
        // index. Otherwise the time index.
        const std::set<std::string>& columns = parser.columns();
        const std::set<std::string>& equal = parser.equalColumns();
        const bool usersAlone = columns.empty() ? !rights.empty()
                                                : columns == std::set<std::string>{"user"};
        const bool typeAndModule = equal.count("type") && equal.count("module");
        *countIndex = usersAlone      ? "oplog_by_user_time"
                      : typeAndModule ? kOpLogTypeIndex
                                      : kOpLogTimeIndex;
    }
    bound = values;
    bound.insert(bound.end(), rightValues.begin(), rightValues.end());
    if (days) {
        *days = LogDays();
        days->devnameWhere = apart.devnameWhere();
        days->devnameValues = apart.devnameValues();
        days->namesAlone = true;
        for (const std::string& c : apart.columns())
            days->namesAlone = days->namesAlone && (c == "devname" || c == "user");
        const bool rangeOnly = apart.timeRange(days->from, days->to);
        days->usable = rangeOnly && days->devnameWhere.empty()
                       && (days->from.empty() || isStoredTimeText(days->from))
                       && (days->to.empty() || isStoredTimeText(days->to));
        days->where = "1";
        if (!whereApart.empty())
            days->where += " AND (" + whereApart + ")";
        if (!rights.empty())
            days->where += " AND " + rights;
        days->values = valuesApart;
        days->values.insert(days->values.end(), rightValues.begin(), rightValues.end());
    }
    return 0;
}

// ---- Counting by days and by device names -----------------------------------

const char* const kLogDayFormat = "yyyy-MM-dd";

std::string logDayAfter(const std::string& day, int days = 1)
{
    return QDate::fromString(QString::fromStdString(day), QLatin1String(kLogDayFormat))
        .addDays(days)
        .toString(QLatin1String(kLogDayFormat))
        .toStdString();
}

// The first and last day every time of which lies in the search's range
// (empty where the range is open); false when the range holds no whole day.
bool logWholeDays(const LogDays& d, std::string& first, std::string& last)
{
    first.clear();
    last.clear();
    if (!d.from.empty())
        first = d.from.compare(11, 8, "00:00:00") == 0 ? d.from.substr(0, 10)
                                                       : logDayAfter(d.from.substr(0, 10));
    if (!d.to.empty())
        last = d.to.compare(11, 8, "23:59:59") == 0 ? d.to.substr(0, 10)
                                                    : logDayAfter(d.to.substr(0, 10), -1);
    return first.empty() || last.empty() || first <= last;
}

// Runs a statement of one number with the values bound in turn.
bool logCountOf(sqlite3* db, const std::string& sql, const std::vector<std::vector<Bound>>& values,
                long long& count)
{
    Statement s(db, sql.c_str());
    if (!s.ok())
        return false;
    int i = 1;
    for (const std::vector<Bound>& v : values) {
        bindAll(s, v, i);
        i += int(v.size());
    }
    if (!s.next())
        return false;
    count = s.int64(0);
    return true;
}

Bound logTextBound(const std::string& text)
{
    return Bound{false, 0, text};
}

// The exact count of a search whose time is a range, from the day counts
// for its whole days and from the log for the days at its ends; false (and
// nothing counted) where the range holds no whole day.
bool countByDays(sqlite3* db, const LogDays& d, const std::string& cond,
                 const std::vector<Bound>& bound, long long& count, bool& failed)
{
    failed = false;
    std::string first, last;
    if (!d.usable || !logWholeDays(d, first, last))
        return false;
    std::string sql = "SELECT IFNULL(SUM(n), 0) FROM oplog_days WHERE ";
    std::vector<Bound> range;
    if (!first.empty()) {
        sql += "day >= ? AND ";
        range.push_back(logTextBound(first));
    }
    if (!last.empty()) {
        sql += "day <= ? AND ";
        range.push_back(logTextBound(last));
    }
    long long whole = 0, before = 0, after = 0;
    const std::string edge = std::string("SELECT COUNT(*) FROM oplog INDEXED BY ") + kOpLogTimeIndex
                             + " WHERE ";
    // A day's texts sort after the day alone and before the day after it.
    failed = !logCountOf(db, sql + d.where, {range, d.values}, whole)
             || (!first.empty()
                 && !logCountOf(db, edge + "time < ? AND " + cond, {{logTextBound(first)}, bound},
                                before))
             || (!last.empty()
                 && !logCountOf(db, edge + "time >= ? AND " + cond,
                                {{logTextBound(logDayAfter(last))}, bound}, after));
    count = whole + before + after;
    return !failed;
}

// The distinct device names of the log that pass the search's clauses on
// the name, found by one step of the name index each.
const char* const kMatchingDevnames =
    "SELECT devname FROM (WITH RECURSIVE names(devname) AS (SELECT (SELECT devname FROM oplog "
    "INDEXED BY oplog_by_devname_time ORDER BY devname LIMIT 1) UNION ALL SELECT (SELECT "
    "o.devname FROM oplog o INDEXED BY oplog_by_devname_time WHERE o.devname > names.devname "
    "ORDER BY o.devname LIMIT 1) FROM names WHERE names.devname IS NOT NULL) SELECT devname "
    "FROM names WHERE devname IS NOT NULL) WHERE ";

// The count of a search: by days where the day counts answer it, by the
// matching device names where it names one, else through the index chosen.
int countLogs(sqlite3* db, const LogDays& d, const std::string& cond,
              const std::vector<Bound>& bound, const std::string& countIndex, long long& count)
{
    bool failed = false;
    if (countByDays(db, d, cond, bound, count, failed))
        return 0;
    if (failed)
        return SvcErr::DB_OPERATION_FAILED;
    if (!d.devnameWhere.empty() && d.namesAlone) {
        const std::string sql = "SELECT COUNT(*) FROM oplog INDEXED BY oplog_by_devname_time "
                                "WHERE devname IN ("
                                + std::string(kMatchingDevnames) + d.devnameWhere + ") AND " + cond;
        return logCountOf(db, sql, {d.devnameValues, bound}, count)
                   ? 0
                   : int(SvcErr::DB_OPERATION_FAILED);
    }
    const std::string sql = "SELECT COUNT(*) FROM oplog INDEXED BY " + countIndex + " WHERE "
                            + cond;
    return logCountOf(db, sql, {bound}, count) ? 0 : int(SvcErr::DB_OPERATION_FAILED);
}

} // namespace

std::string sessionUserName()
{
    SessionState& ss = core().session();
    std::lock_guard<std::mutex> lock(ss.mutex);
    return ss.loggedIn ? ss.userName : std::string();
}

bool writeOpLog(sqlite3* db, const OpLogEntry& e)
{
    Statement s(db, "INSERT INTO oplog(type, module, result, time, user, operation, p1, p2, "
                    "devname) VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?)");
    s.bind(1, e.type).bind(2, e.module).bind(3, e.result).bind(4, utcText(clockNow()));
    s.bind(5, e.user.empty() ? sessionUserName() : e.user);
    s.bind(6, e.operation).bind(7, e.p1).bind(8, e.p2).bind(9, e.devName);
    return s.exec();
}

void logOperation(const OpLogEntry& entry)
{
    Store& st = core().store();
    if (!st.isOpen())
        return;
    // Resolved before the store's lock is taken.
    OpLogEntry e = entry;
    if (e.user.empty())
        e.user = sessionUserName();
    const int rc = st.write(
        [&](sqlite3* db) { return writeOpLog(db, e) ? 0 : int(SvcErr::DB_OPERATION_FAILED); });
    if (rc != 0)
        svcLog(4, "svc/oplogs", __LINE__,
               QStringLiteral("Operation log %1 not written: %2").arg(e.operation).arg(rc));
    // Old records go now and then as new ones come.
    const long long now = clockNow();
    std::atomic<long long>& lastPrune = core().family<LastPrune>().at;
    long long last = lastPrune.load();
    if (now - last >= 3600 && lastPrune.compare_exchange_strong(last, now))
        pruneOpLogs();
}

void logVideoOperation(int operation, const std::string& channelName, int result,
                       const std::string& parameter)
{
    const std::string user = sessionUserName();
    if (user.empty())
        return;
    OpLogEntry e;
    e.type = LOG_TYPE_OPERATION;
    e.module = LOG_MODULE_VIDEO;
    e.result = result;
    e.operation = operation;
    e.p1 = parameter.empty() ? channelName : parameter;
    e.devName = channelName;
    e.user = user;
    logOperation(e);
}

int configLogCode(int recordId)
{
    switch (recordId) {
    case 0: return 102;
    case 1: return 103;
    case 2: return 104;
    case 3: return 105;
    case 100: return 106;
    case 102: return 108;
    case 200: return 109;
    case 201: return 110;
    case 202: return 111;
    case 203: return 112;
    case 901: return 115;
    case 1100: return 116;
    default: return OPLOG_SYSTEM_CONFIG;
    }
}

namespace {

void logSystemConfig(int operation, int result)
{
    const std::string user = sessionUserName();
    if (user.empty())
        return; // the program's own start-up writes
    OpLogEntry e;
    e.type = LOG_TYPE_CONFIG;
    e.module = LOG_MODULE_SYSTEM;
    e.result = result;
    e.operation = operation;
    e.user = user;
    logOperation(e);
}

} // namespace

void logConfigChange(int recordId, int result)
{
    logSystemConfig(configLogCode(recordId), result);
    if (recordId == 102 && result == 0 && !sessionUserName().empty())
        pruneOpLogs();
}

void logConfigImport(int result)
{
    logSystemConfig(OPLOG_SYSTEM_CONFIG, result);
}

int pruneOpLogs()
{
    Store& st = core().store();
    if (!st.isOpen())
        return 0;
    CLogParam param;
    CServiceManager::GetInstance()->GetSysConfig(SysConfigId::LOG, &param);
    const int days = retentionDays(param.operationLogRetention);
    if (days == 0)
        return 0;
    const std::string cutoff = utcText(clockNow() - days * 86400LL);
    int removed = 0;
    st.write([&](sqlite3* db) {
        Statement s(db, "DELETE FROM oplog WHERE time < ?");
        s.bind(1, cutoff);
        if (!s.exec())
            return int(SvcErr::DB_OPERATION_FAILED);
        removed = sqlite3_changes(db);
        return 0;
    });
    core().family<LastPrune>().at = clockNow();
    if (removed > 0) {
        svcLog(
            2, "svc/oplogs", __LINE__,
            QStringLiteral("%1 operation logs older than %2 days removed").arg(removed).arg(days));
        core().bus().post(CEventBean(SvcEvent::OPERATION_LOGS_CHANGED, 0, 0, 0));
    }
    return removed;
}

} // namespace svc

using namespace svc;

int SvcOpLogs::LogQueryElement(const char* condition, unsigned int* total)
{
    if (total)
        *total = 0;
    std::string matches;
    std::string unusedByFilter;
    std::vector<Bound> values;
    std::string countIndex;
    LogDays days;
    if (const int rc = buildLogCondition(condition, matches, unusedByFilter, values, &countIndex,
                                         &days))
        return rc;
    // Records written after the query stay out of its count and its pages.
    const std::string cond = "id <= ? AND " + matches;
    std::vector<Bound> bound{Bound{true, 0, {}}};
    bound.insert(bound.end(), values.begin(), values.end());
    long long count = 0;
    long long rows = 0;
    const int rc = core().store().read([&](sqlite3* db) {
        Statement newest(db, "SELECT IFNULL(MAX(id), 0) FROM oplog");
        if (!newest.next())
            return int(SvcErr::DB_OPERATION_FAILED);
        bound.front().i = newest.int64(0);
        // Under the store's lock no record comes after the newest just read:
        // the count needs no bound by id.
        if (const int counted = countLogs(db, days, matches, values, countIndex, count))
            return counted;
        // MIN and MAX in one SELECT make SQLite walk the whole table; each in
        // its own reads one end of the primary key.
        Statement span(db, "SELECT IFNULL((SELECT MAX(id) FROM oplog) - (SELECT MIN(id) FROM "
                           "oplog) + 1, 0)");
        if (span.next())
            rows = span.int64(0);
        return 0;
    });
    if (rc != 0)
        return rc;
    if (total)
        *total = static_cast<unsigned int>(count);
    LastQuery& q = lastQuery();
    std::lock_guard<std::mutex> lock(q.mutex);
    ++q.generation;
    q.where = cond;
    // Pages are read newest first. Where the matches are a good part of the
    // log, reading it backwards in id order finds a page at once; through an
    // index every match would be collected and sorted first.
    q.pageFrom = count * 20 > rows ? "oplog NOT INDEXED" : "oplog";
    q.values = bound;
    q.nextStart = -1;
    q.valid = true;
    return 0;
}

int SvcOpLogs::LogGetElement(int start, unsigned int count, std::list<CLogBean>& records)
{
    if (const int rc = svc::requireSession())
        return rc;
    records.clear();
    if (start < 0)
        return SvcErr::INVALID_PARAM;
    std::string sql = "SELECT id, type, module, result, time, user, operation, p1, p2, devname "
                      "FROM ";
    std::vector<Bound> values;
    long long generation = 0;
    {
        LastQuery& q = lastQuery();
        std::lock_guard<std::mutex> lock(q.mutex);
        if (!q.valid)
            return SvcErr::NOT_FOUND;
        generation = q.generation;
        values = q.values;
        if (start == 0 && count == 0) {
            sql += "oplog WHERE " + q.where + " ORDER BY id DESC";
        } else if (start == q.nextStart) {
            // The page after the one read last: on from its last record.
            sql += q.pageFrom + " WHERE id < ? AND " + q.where + " ORDER BY id DESC LIMIT ?";
            values.insert(values.begin(), Bound{true, q.nextId, {}});
            values.push_back(Bound{true, count, {}});
        } else {
            sql += q.pageFrom + " WHERE " + q.where + " ORDER BY id DESC LIMIT ? OFFSET ?";
            values.push_back(Bound{true, count, {}});
            values.push_back(Bound{true, start, {}});
        }
    }
    const int rc = core().store().read([&](sqlite3* db) {
        Statement s(db, sql.c_str());
        if (!s.ok())
            return int(SvcErr::DB_OPERATION_FAILED);
        bindAll(s, values);
        while (s.next())
            records.push_back(readLog(s));
        return s.failed() ? int(SvcErr::DB_OPERATION_FAILED) : 0;
    });
    if (rc != 0 || count == 0 || records.empty())
        return rc;
    LastQuery& q = lastQuery();
    std::lock_guard<std::mutex> lock(q.mutex);
    if (q.generation == generation) {
        q.nextStart = start + static_cast<long long>(records.size());
        q.nextId = records.back().id;
    }
    return 0;
}

int SvcOpLogs::LogCountElement(const char* condition, unsigned int* total)
{
    if (total)
        *total = 0;
    std::string cond;
    std::string unusedByFilter;
    std::vector<Bound> bound;
    std::string countIndex;
    LogDays days;
    if (const int rc = buildLogCondition(condition, cond, unusedByFilter, bound, &countIndex,
                                         &days))
        return rc;
    return core().store().read([&](sqlite3* db) {
        long long count = 0;
        if (const int rc = countLogs(db, days, cond, bound, countIndex, count))
            return rc;
        if (total)
            *total = static_cast<unsigned int>(count);
        return 0;
    });
}

int SvcOpLogs::LogQueryPage(const char* condition, const CRecordPageQuery& page,
                            std::list<CLogBean>& records, CRecordPageSpan& span)
{
    records.clear();
    span = CRecordPageSpan();
    KeysetSource src;
    std::vector<Bound> bound;
    LogDays days;
    std::string countIndex;
    if (const int rc = buildLogCondition(condition, src.where, src.whereByFilter, bound,
                                         &countIndex, &days))
        return rc;
    src.table = "oplog";
    src.columns = "id, type, module, result, time, user, operation, p1, p2, devname";
    src.columnCount = 10;
    src.timeColumn = "time";
    src.timeIsUtcText = true;
    src.timeIndex = kOpLogTimeIndex;
    for (const Bound& b : bound)
        src.values.push_back(b.isInt ? KeysetValue::of(b.i) : KeysetValue::of(b.s));
    // A far jump finds the day it lands in from the day counts, or, by
    // device name, by counting each day's records of the matching names.
    if (days.usable) {
        src.days.table = "oplog_days";
        src.days.dayIsText = true;
        src.days.where = days.where;
        for (const Bound& b : days.values)
            src.days.values.push_back(b.isInt ? KeysetValue::of(b.i) : KeysetValue::of(b.s));
        if (!days.from.empty())
            src.days.from = logSecsOf(days.from);
        if (!days.to.empty())
            src.days.to = logSecsOf(days.to);
    }
    // A far jump that no day counts answer counts each day's matches through
    // an index: the type and module's where the search holds both, whatever
    // else it names; else, where it names device names, the names' index.
    const bool farByType = !days.usable && countIndex == kOpLogTypeIndex && page.skip > 0;
    const bool farByNames = !days.usable && !farByType && !days.devnameWhere.empty()
                            && page.skip > 0;
    if (farByType || farByNames) {
        if (isStoredTimeText(days.from))
            src.days.from = logSecsOf(days.from);
        if (isStoredTimeText(days.to))
            src.days.to = logSecsOf(days.to);
    }
    if (farByType) {
        src.countIndex = countIndex;
        src.countWhere = src.where;
        src.countValues = src.values;
    }
    return core().store().read([&](sqlite3* db) {
        if (farByNames) {
            // The few distinct names that match, found first: each day's
            // records of them are then counted in ranges of the names' index.
            QJsonArray names;
            {
                const std::string sql = std::string(kMatchingDevnames) + days.devnameWhere;
                Statement s(db, sql.c_str());
                if (!s.ok())
                    return int(SvcErr::DB_OPERATION_FAILED);
                bindAll(s, days.devnameValues);
                while (s.next())
                    names.append(QString::fromStdString(s.text(0)));
                if (s.failed())
                    return int(SvcErr::DB_OPERATION_FAILED);
            }
            src.countIndex = "oplog_by_devname_time";
            src.countWhere = "devname IN (SELECT value FROM json_each(?)) AND (" + src.where + ")";
            src.countValues = {
                KeysetValue::of(QJsonDocument(names).toJson(QJsonDocument::Compact).toStdString())};
            src.countValues.insert(src.countValues.end(), src.values.begin(), src.values.end());
        }
        return readKeysetPage(db, src, page, records, span,
                              [](const Statement& row) { return readLog(row); });
    });
}
