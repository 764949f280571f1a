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

KeysetValue keysetDayValue(const KeysetDays& days, long long day)
{
    if (!days.dayIsText)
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
    return src.timeIsUtcText ? keysetDayValue(src.days, day)
                             : KeysetValue::of(day * kKeysetDaySecs);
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

int keysetJumpByDays(sqlite3* db, const KeysetSource& src, CRecordPageQuery& page, bool& past)
{
    const KeysetDays& d = src.days;
    const int move = keysetListMove(src, page.move); // the same mirror both ways
    const bool older = move == RECORD_PAGE_FIRST || move == RECORD_PAGE_OLDER;
    const bool fromKey = move == RECORD_PAGE_OLDER || move == RECORD_PAGE_NEWER;
    long long skip = page.skip;
    long long keyDay = 0;
    if (fromKey) {
        keyDay = keysetDayOf(page.key.time);
        long long inKeyDay = 0;
        if (!keysetCountInDay(db, src, keyDay, older, &page.key, inKeyDay))
            return SvcErr::DB_OPERATION_FAILED;
        if (skip < inKeyDay)
            return 0;
        skip -= inKeyDay;
    }
    std::string sql = "SELECT day, SUM(n) FROM " + d.table + " WHERE ";
    std::vector<KeysetValue> values;
    if (d.from != LLONG_MIN) {
        sql += "day >= ? AND ";
        values.push_back(keysetDayValue(d, keysetDayOf(d.from)));
    }
    if (d.to != LLONG_MAX) {
        sql += "day <= ? AND ";
        values.push_back(keysetDayValue(d, keysetDayOf(d.to)));
    }
    if (fromKey) {
        sql += older ? "day < ? AND " : "day > ? AND ";
        values.push_back(keysetDayValue(d, keyDay));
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
            page.move = keysetListMove(src, older ? RECORD_PAGE_OLDER : RECORD_PAGE_NEWER);
            page.key.time = older ? start + kKeysetDaySecs - 1 : start;
            page.key.id = older ? LLONG_MAX : LLONG_MIN;
            page.skip = skip;
            return 0;
        }
        skip -= n;
    }
    past = true;
    return 0;
}

int keysetJumpByAnchor(sqlite3* db, const KeysetSource& src, CRecordPageQuery& page, bool& past)
{
    KeysetSource a = src;
    a.columns = "0";
    a.columnCount = 1;
    a.joins.clear();
    // Read as a time-ordered way of its own: the key's time bounds each
    // range of the anchor's index, which leads with the filter's columns.
    a.where = src.anchorWhere;
    a.values = src.anchorValues;
    a.timeIndex = src.anchorIndex;
    CRecordPageQuery last = page;
    last.count = 1;
    last.skip = page.skip - 1;
    std::string sql;
    std::vector<KeysetValue> values;
    bool reversed = false;
    if (!keysetStatement(a, last, true, sql, values, reversed))
        return SvcErr::INVALID_PARAM;
    Statement st(db, sql.c_str());
    if (!st.ok())
        return SvcErr::DB_OPERATION_FAILED;
    bindKeysetValues(st, values);
    if (!st.next()) {
        if (st.failed())
            return SvcErr::DB_OPERATION_FAILED;
        past = true;
        return 0;
    }
    page.key = keysetRowKey(st, 1, src.timeIsUtcText);
    if (page.move == RECORD_PAGE_FIRST)
        page.move = RECORD_PAGE_OLDER;
    else if (page.move == RECORD_PAGE_OLDEST)
        page.move = RECORD_PAGE_NEWER;
    page.skip = 0;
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
    if (!src.anchorIndex.empty())
        return keysetJumpByAnchor(db, src, page, past);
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

CRecordPageKey keysetRowKey(const Statement& st, int firstKeyColumn, bool timeIsUtcText)
{
    CRecordPageKey k;
    if (timeIsUtcText) {
        QDateTime t = QDateTime::fromString(QString::fromStdString(st.text(firstKeyColumn)),
                                            QLatin1String(kKeysetUtcFormat));
        t.setTimeSpec(Qt::UTC);
        k.time = t.isValid() ? t.toSecsSinceEpoch() : 0;
    } else {
        k.time = st.int64(firstKeyColumn);
    }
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
