#include "store/keyset_page.h"

#include <QDateTime>

#include <atomic>
#include <climits>

namespace svc {

namespace {

const char* const kKeysetUtcFormat = "yyyy-MM-dd hh:mm:ss";

std::atomic<int> g_keysetDenseBudgetMs{25};
std::atomic<long long> g_keysetFarJump{1000};

const long long kKeysetDaySecs = 86400;

KeysetValue keysetTimeValue(const KeysetSource& src, long long secs)
{
    if (!src.timeIsUtcText)
        return KeysetValue::of(secs);
    return KeysetValue::of(QDateTime::fromSecsSinceEpoch(secs, Qt::UTC)
                               .toString(QLatin1String(kKeysetUtcFormat))
                               .toStdString());
}

// How a filter names its parameters: "?" takes the number after the largest
// one given so far, so plain ones written after a "?N" would bind the wrong
// values. Tells whether it has numbered ones and whether it has plain ones.
void keysetParameterStyle(const std::string& where, bool& numbered, bool& plain)
{
    numbered = plain = false;
    for (size_t i = where.find('?'); i != std::string::npos; i = where.find('?', i + 1)) {
        if (i + 1 < where.size() && where[i + 1] >= '0' && where[i + 1] <= '9')
            numbered = true;
        else
            plain = true;
    }
}

// The whole days since 1970 a time lies in (rounded down before 1970 too,
// as the day counts' triggers round).
long long keysetDayOf(long long secs)
{
    return secs >= 0 ? secs / kKeysetDaySecs : (secs - (kKeysetDaySecs - 1)) / kKeysetDaySecs;
}

KeysetValue keysetDayValue(bool dayIsText, long long day)
{
    if (!dayIsText)
        return KeysetValue::of(day);
    return KeysetValue::of(QDateTime::fromSecsSinceEpoch(day * kKeysetDaySecs, Qt::UTC)
                               .date()
                               .toString(QStringLiteral("yyyy-MM-dd"))
                               .toStdString());
}

// The lower bound of a day's times: for texts the day alone, which sorts
// before every time of the day.
KeysetValue keysetDayStart(const KeysetSource& src, long long day)
{
    return src.timeIsUtcText ? keysetDayValue(true, day) : KeysetValue::of(day * kKeysetDaySecs);
}

bool keysetCountOf(sqlite3* db, const std::string& sql, const std::vector<KeysetValue>& values,
                   long long& count)
{
    Statement st(db, sql.c_str());
    if (!st.ok())
        return false;
    bindKeysetValues(st, values);
    if (!st.next())
        return false;
    count = st.int64(0);
    return true;
}

// The matches of one day, read from the records through the time index, or
// only those past the key in the statement's direction.
bool keysetCountInDay(sqlite3* db, const KeysetSource& src, long long day, bool older,
                      const CRecordPageKey* key, long long& count)
{
    const std::string& t = src.timeColumn;
    std::string sql = "SELECT COUNT(*) FROM " + src.table;
    if (!src.timeIndex.empty())
        sql += " INDEXED BY " + src.timeIndex;
    sql += " WHERE " + t + " >= ? AND " + t + " < ?";
    std::vector<KeysetValue> values{keysetDayStart(src, day), keysetDayStart(src, day + 1)};
    if (key) {
        const char* const op = older ? "<" : ">";
        sql += " AND " + t + " " + op + "= ? AND (" + t + " " + op + " ? OR " + src.idColumn + " "
               + op + " ?)";
        values.push_back(keysetTimeValue(src, key->time));
        values.push_back(keysetTimeValue(src, key->time));
        values.push_back(KeysetValue::of(key->id));
    }
    sql += " AND (" + src.where + ")";
    values.insert(values.end(), src.values.begin(), src.values.end());
    return keysetCountOf(db, sql, values, count);
}

// The list's move of a move in the statement's (newest-first) terms.
int keysetListMove(const KeysetSource& src, int move)
{
    static const int kKeysetMirrorMove[] = {RECORD_PAGE_OLDEST, RECORD_PAGE_NEWER,
                                            RECORD_PAGE_OLDER, RECORD_PAGE_FIRST};
    return src.ascending ? kKeysetMirrorMove[move] : move;
}

// A far jump in the statement's terms: its direction, and the rows it
// skips past the key's own day.
struct KeysetJump
{
    bool older = true;
    bool fromKey = false;
    long long keyDay = 0;
    long long skip = 0;
    bool inKeyDay = false; // the page starts in the key's own day
};

bool keysetJumpOf(sqlite3* db, const KeysetSource& src, const CRecordPageQuery& page, KeysetJump& j)
{
    const int move = keysetListMove(src, page.move); // the same mirror both ways
    j.older = move == RECORD_PAGE_FIRST || move == RECORD_PAGE_OLDER;
    j.fromKey = move == RECORD_PAGE_OLDER || move == RECORD_PAGE_NEWER;
    j.skip = page.skip;
    if (!j.fromKey)
        return true;
    j.keyDay = keysetDayOf(page.key.time);
    long long n = 0;
    if (!keysetCountInDay(db, src, j.keyDay, j.older, &page.key, n))
        return false;
    j.inKeyDay = j.skip < n;
    j.skip -= n;
    return true;
}

// The request from the edge of the day the page starts in.
void keysetLandInDay(const KeysetSource& src, const KeysetJump& j, long long day, long long skip,
                     CRecordPageQuery& page)
{
    const long long start = day * kKeysetDaySecs;
    page.move = keysetListMove(src, j.older ? RECORD_PAGE_OLDER : RECORD_PAGE_NEWER);
    page.key.time = j.older ? start + kKeysetDaySecs - 1 : start;
    page.key.id = j.older ? LLONG_MAX : LLONG_MIN;
    page.skip = skip;
}

int keysetJumpByDays(sqlite3* db, const KeysetSource& src, CRecordPageQuery& page, bool& past)
{
    const KeysetDays& d = src.days;
    KeysetJump j;
    if (!keysetJumpOf(db, src, page, j))
        return SvcErr::DB_OPERATION_FAILED;
    if (j.inKeyDay)
        return 0;
    const bool older = j.older;
    const bool fromKey = j.fromKey;
    const long long keyDay = j.keyDay;
    long long skip = j.skip;
    std::string sql = "SELECT day, SUM(n) FROM " + d.table + " WHERE ";
    std::vector<KeysetValue> values;
    if (d.from != LLONG_MIN) {
        sql += "day >= ? AND ";
        values.push_back(keysetDayValue(d.dayIsText, keysetDayOf(d.from)));
    }
    if (d.to != LLONG_MAX) {
        sql += "day <= ? AND ";
        values.push_back(keysetDayValue(d.dayIsText, keysetDayOf(d.to)));
    }
    if (fromKey) {
        sql += older ? "day < ? AND " : "day > ? AND ";
        values.push_back(keysetDayValue(d.dayIsText, keyDay));
    }
    sql += "(" + d.where + ") GROUP BY day ORDER BY day" + (older ? " DESC" : " ASC");
    values.insert(values.end(), d.values.begin(), d.values.end());
    std::vector<std::pair<long long, long long>> perDay;
    {
        Statement st(db, sql.c_str());
        if (!st.ok())
            return SvcErr::DB_OPERATION_FAILED;
        bindKeysetValues(st, values);
        while (st.next()) {
            long long day = st.int64(0);
            if (d.dayIsText)
                day = QDateTime(QDate::fromString(QString::fromStdString(st.text(0)),
                                                  QStringLiteral("yyyy-MM-dd")),
                                QTime(0, 0), Qt::UTC)
                          .toSecsSinceEpoch()
                      / kKeysetDaySecs;
            perDay.emplace_back(day, st.int64(1));
        }
        if (st.failed())
            return SvcErr::DB_OPERATION_FAILED;
    }
    for (const auto& day : perDay) {
        long long n = day.second;
        // The days at the ends of the range may hold records outside it.
        const long long start = day.first * kKeysetDaySecs;
        const bool part = start < d.from || start + kKeysetDaySecs - 1 > d.to;
        if (part && !keysetCountInDay(db, src, day.first, older, nullptr, n))
            return SvcErr::DB_OPERATION_FAILED;
        if (skip < n) {
            keysetLandInDay(src, j, day.first, skip, page);
            return 0;
        }
        skip -= n;
    }
    past = true;
    return 0;
}

// Far jumps of a filter the day counts do not answer: each day's matches
// counted through the index that leads with the filter's columns, from the
// key's day on, until the day the page starts in.
int keysetJumpByIndexDays(sqlite3* db, const KeysetSource& src, CRecordPageQuery& page, bool& past)
{
    KeysetJump j;
    if (!keysetJumpOf(db, src, page, j))
        return SvcErr::DB_OPERATION_FAILED;
    if (j.inKeyDay)
        return 0;
    const std::string& t = src.timeColumn;
    // The days the table holds, within the search's range.
    long long first = 0;
    long long last = 0;
    {
        // Apart, so that each reads one end of the time index.
        Statement span(db, ("SELECT (SELECT MIN(" + t + ") FROM " + src.table + "), (SELECT MAX("
                            + t + ") FROM " + src.table + ")")
                               .c_str());
        if (!span.next())
            return SvcErr::DB_OPERATION_FAILED;
        if (span.isNull(0)) {
            past = true;
            return 0;
        }
        first = keysetDayOf(std::max(keysetTimeAt(span, 0, src.timeIsUtcText), src.days.from));
        last = keysetDayOf(std::min(keysetTimeAt(span, 1, src.timeIsUtcText), src.days.to));
    }
    std::string sql = "SELECT COUNT(*) FROM " + src.table + " INDEXED BY " + src.countIndex
                      + " WHERE " + t + " >= ? AND " + t + " < ? AND (" + src.countWhere + ")";
    Statement st(db, sql.c_str());
    if (!st.ok())
        return SvcErr::DB_OPERATION_FAILED;
    long long day = j.fromKey ? j.keyDay + (j.older ? -1 : 1) : (j.older ? last : first);
    long long skip = j.skip;
    for (; j.older ? day >= first : day <= last; day += j.older ? -1 : 1) {
        st.reset();
        std::vector<KeysetValue> values{keysetDayStart(src, day), keysetDayStart(src, day + 1)};
        values.insert(values.end(), src.countValues.begin(), src.countValues.end());
        bindKeysetValues(st, values);
        if (!st.next())
            return SvcErr::DB_OPERATION_FAILED;
        const long long n = st.int64(0);
        if (skip < n) {
            keysetLandInDay(src, j, day, skip, page);
            return 0;
        }
        skip -= n;
    }
    past = true;
    return 0;
}

} // namespace

void setKeysetFarJumpForTests(long long rows)
{
    g_keysetFarJump = rows;
}

int keysetFarJump(sqlite3* db, const KeysetSource& src, CRecordPageQuery& page, bool& past)
{
    past = false;
    if (page.count < 1 || page.count > kKeysetMaxCount || page.skip < 1
        || page.skip < g_keysetFarJump.load() || page.move < RECORD_PAGE_FIRST
        || page.move > RECORD_PAGE_OLDEST)
        return 0;
    if (!src.days.table.empty()) {
        bool numbered = false;
        bool plain = false;
        keysetParameterStyle(src.where + " " + src.days.where, numbered, plain);
        if (!numbered)
            return keysetJumpByDays(db, src, page, past);
    }
    if (!src.countIndex.empty())
        return keysetJumpByIndexDays(db, src, page, past);
    return 0;
}

int keysetDenseBudgetMs()
{
    return g_keysetDenseBudgetMs.load();
}

void setKeysetDenseBudgetForTests(int ms)
{
    g_keysetDenseBudgetMs = ms;
}

bool keysetStatement(const KeysetSource& src, const CRecordPageQuery& page, bool timeOrdered,
                     std::string& sql, std::vector<KeysetValue>& values, bool& reversed)
{
    if (page.count < 1 || page.count > kKeysetMaxCount || page.skip < 0)
        return false;
    if (page.move < RECORD_PAGE_FIRST || page.move > RECORD_PAGE_OLDEST)
        return false;
    // Read through the time index, the time column is the plain one; read
    // through the filter's index, it is kept out of index choice.
    const std::string t = (timeOrdered ? "" : "+") + src.timeColumn;
    const std::string& id = src.idColumn;
    sql = "SELECT " + src.columns + ", " + src.timeColumn + ", " + id + " FROM " + src.table;
    if (timeOrdered && !src.timeIndex.empty())
        sql += " INDEXED BY " + src.timeIndex;
    else if (!timeOrdered && !src.filterIndex.empty())
        sql += " INDEXED BY " + src.filterIndex;
    if (!src.joins.empty())
        sql += " " + src.joins;
    // An oldest-first list is a newest-first one read from its other end.
    int move = page.move;
    move = keysetListMove(src, move);
    const bool older = move == RECORD_PAGE_FIRST || move == RECORD_PAGE_OLDER;
    sql += " WHERE ";
    values.clear();
    const std::string& where = timeOrdered ? src.where : src.whereByFilter;
    std::string after;
    if (move == RECORD_PAGE_OLDER || move == RECORD_PAGE_NEWER) {
        // (time, id) past the key. The first term bounds the index range; the
        // second settles rows of the key's own second by id. They come before
        // the filter: of two bounds on one side of the time, the planner takes
        // the first written for the index range, and a filter's own bound on
        // that side would make a jump walk from the range's end to the key.
        bool numbered = false;
        bool plain = false;
        keysetParameterStyle(where, numbered, plain);
        const char* const op = older ? "<" : ">";
        const auto keyTerms = [&](const std::string& p1, const std::string& p2,
                                  const std::string& p3) {
            return t + (older ? " <= " : " >= ") + p1 + " AND (" + t + " " + op + " " + p2 + " OR "
                   + id + " " + op + " " + p3 + ")";
        };
        const std::vector<KeysetValue> key{keysetTimeValue(src, page.key.time),
                                           keysetTimeValue(src, page.key.time),
                                           KeysetValue::of(page.key.id)};
        if (!numbered) {
            sql += keyTerms("?", "?", "?") + " AND ";
            values = key;
            values.insert(values.end(), src.values.begin(), src.values.end());
        } else {
            // A filter with numbered parameters keeps its numbers: the key's
            // come after them, though written first. With plain ones too,
            // only the filter's own order binds right.
            const size_t n = src.values.size();
            if (plain)
                after = " AND " + keyTerms("?", "?", "?");
            else
                sql += keyTerms("?" + std::to_string(n + 1), "?" + std::to_string(n + 2),
                                "?" + std::to_string(n + 3))
                       + " AND ";
            values = src.values;
            values.insert(values.end(), key.begin(), key.end());
        }
    } else {
        values = src.values;
    }
    sql += "(" + where + ")" + after;
    const char* const dir = older ? " DESC" : " ASC";
    sql += " ORDER BY " + src.timeColumn + dir + ", " + id + dir + " LIMIT ? OFFSET ?";
    values.push_back(KeysetValue::of(page.count));
    values.push_back(KeysetValue::of(page.skip));
    // Rows come in the statement's order; the list's may be the other.
    reversed = src.ascending ? older : !older;
    return true;
}

void bindKeysetValues(Statement& st, const std::vector<KeysetValue>& values)
{
    int i = 1;
    for (const KeysetValue& v : values) {
        if (v.isText)
            st.bind(i++, v.text);
        else
            st.bind(i++, v.number);
    }
}

long long keysetTimeAt(const Statement& st, int column, bool timeIsUtcText)
{
    if (!timeIsUtcText)
        return st.int64(column);
    QDateTime t = QDateTime::fromString(QString::fromStdString(st.text(column)),
                                        QLatin1String(kKeysetUtcFormat));
    t.setTimeSpec(Qt::UTC);
    return t.isValid() ? t.toSecsSinceEpoch() : 0;
}

CRecordPageKey keysetRowKey(const Statement& st, int firstKeyColumn, bool timeIsUtcText)
{
    CRecordPageKey k;
    k.time = keysetTimeAt(st, firstKeyColumn, timeIsUtcText);
    k.id = st.int64(firstKeyColumn + 1);
    return k;
}

KeysetBudget::KeysetBudget(sqlite3* db, int milliseconds)
    : m_db(db)
    , m_deadline(std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds))
{
    if (milliseconds > 0)
        sqlite3_progress_handler(m_db, 4000, &KeysetBudget::onProgress, this);
}

KeysetBudget::~KeysetBudget()
{
    sqlite3_progress_handler(m_db, 0, nullptr, nullptr);
}

int KeysetBudget::onProgress(void* self)
{
    auto* b = static_cast<KeysetBudget*>(self);
    if (std::chrono::steady_clock::now() < b->m_deadline)
        return 0;
    b->m_exceeded = true;
    return 1; // interrupts the statement
}

} // namespace svc
