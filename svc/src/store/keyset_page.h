#pragma once

// One page of a newest-first record search, fetched by key: the rows after
// (or before) the key of a row the caller has already shown, in (time, id)
// order, so that the index on the time column finds the page at once however
// deep it lies. Every record search whose list is newest first pages through
// this, and through nothing else.

#include "store/store.h"

#include "svc_errors.h"
#include "svc_export.h"
#include "svc_record_page.h"

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <functional>
#include <list>
#include <string>
#include <vector>

namespace svc {

// A value bound to a search's filter, in the order of its placeholders.
struct KeysetValue
{
    bool isText = false;
    long long number = 0;
    std::string text;

    static KeysetValue of(long long n) { return KeysetValue{false, n, {}}; }
    static KeysetValue of(const std::string& s) { return KeysetValue{true, 0, s}; }
};

// A record table's counts per UTC day, kept by its triggers: a table of the
// day, the columns the searches filter on besides the time, named as in the
// record table, and the records' number n. A far jump sums them to find the
// day its page starts in and walks within that day alone.
struct KeysetDays
{
    // The day counts as the FROM part, with the record table's alias where
    // the filter names one ("face_record_days r"); empty: none kept.
    std::string table;
    bool dayIsText = false; // "yyyy-MM-dd" rather than whole days since 1970
    // The search's filter without its time, on the columns of the day
    // counts, and the time's range (inclusive).
    std::string where = "1";
    std::vector<KeysetValue> values;
    long long from = LLONG_MIN;
    long long to = LLONG_MAX;
};

// The table, its key columns and the search's filter.
struct KeysetSource
{
    std::string table; // the FROM part: the table the key columns are of
    // Tables joined to it for the row's columns (after the time index's choice).
    std::string joins;
    std::string columns;    // the row's columns, before the two key columns
    int columnCount = 0;    // how many they are
    std::string timeColumn; // the key's time
    std::string idColumn = "id";
    bool timeIsUtcText = false; // "yyyy-MM-dd hh:mm:ss" UTC text rather than seconds
    // The time-ordered index to read a dense search through (see readKeysetPage).
    std::string timeIndex;
    std::string where = "1"; // the filter, with ? placeholders
    // The same filter with the time column kept out of index use ("+time"),
    // so that the filter's own indexes serve; empty when the filter has no
    // column an index leads with.
    std::string whereByFilter;
    std::vector<KeysetValue> values;
    // The index the filter's way reads through, where the planner would
    // otherwise take one in time order to spare the sort (empty: its choice).
    std::string filterIndex;
    // The list runs oldest first: FIRST starts at the oldest row, OLDER moves
    // on towards the newest, OLDEST counts from the newest row, and pages
    // come back oldest first.
    bool ascending = false;
    // The day counts that answer the filter (see KeysetDays); the filter
    // then names the table's own columns alone, with plain placeholders.
    KeysetDays days;
    // For a filter few records pass that no day counts answer: the index
    // that leads with its columns and holds every column it names, and the
    // filter written for it (the search's time range within it). A far jump
    // counts each day's matches through it, from the key's day on, until
    // the day the page starts in (days.from and days.to bound the days, and
    // so do the table's first and last time, which an index leading by the
    // time gives at once).
    std::string countIndex;
    std::string countWhere;
    std::vector<KeysetValue> countValues;
};

// How far a page request must jump (rows skipped) before the day counts or
// the filter's index find the day it lands in; tests set 1 so that every jump
// goes that way.
HALVERN_SVC_EXPORT void setKeysetFarJumpForTests(long long rows);

// Turns a far jump into a short one: a request from a key at the edge of the
// day the page starts in, with what is left of the skip. past: the jump
// lands beyond the last match. The request is
// left as it is where no way applies or the page starts in the key's own day.
int keysetFarJump(sqlite3* db, const KeysetSource& src, CRecordPageQuery& page, bool& past);

// Largest page a request may ask for.
constexpr int kKeysetMaxCount = 1000;
// How long a page may be looked for through the time-ordered index before
// the filter's own index is tried instead (25 ms). Tests set 0 to read
// through the filter's index at once, so that both ways are checked.
int keysetDenseBudgetMs();
HALVERN_SVC_EXPORT void setKeysetDenseBudgetForTests(int ms);

// The statement of one page request; false for a request out of range.
bool keysetStatement(const KeysetSource& src, const CRecordPageQuery& page, bool timeOrdered,
                     std::string& sql, std::vector<KeysetValue>& values, bool& reversed);

void bindKeysetValues(Statement& st, const std::vector<KeysetValue>& values);

// The time of a column, in seconds.
long long keysetTimeAt(const Statement& st, int column, bool timeIsUtcText);

// The key of a row read by a keyset statement: its last two columns.
CRecordPageKey keysetRowKey(const Statement& st, int firstKeyColumn, bool timeIsUtcText);

// Runs a statement with a budget of time; false (with the statement left
// unfinished) when the budget ran out first.
class KeysetBudget
{
public:
    KeysetBudget(sqlite3* db, int milliseconds);
    ~KeysetBudget();
    bool exceeded() const { return m_exceeded; }

private:
    static int onProgress(void* self);
    sqlite3* m_db;
    std::chrono::steady_clock::time_point m_deadline;
    bool m_exceeded = false;
};

// Reads one page into rows (in the list's order) with read(statement) making a row
// from the first columns. The page is first read through the time-ordered
// index, which stops as soon as the page is full: right for a filter that
// most rows pass. A filter that few rows pass would walk most of the index
// that way, so past a small budget the page is read again through whatever
// index the filter's own columns offer, which collects the few matches and
// sorts them.
// 0, INVALID_PARAM for a request out of range or DB_OPERATION_FAILED.
template<class Row, class Read>
int readKeysetPage(sqlite3* db, const KeysetSource& src, const CRecordPageQuery& page,
                   std::list<Row>& rows, CRecordPageSpan& span, Read read)
{
    rows.clear();
    span = CRecordPageSpan();
    CRecordPageQuery near = page;
    bool past = false;
    if (const int rc = keysetFarJump(db, src, near, past))
        return rc;
    if (past)
        return 0;
    const int columnCount = src.columnCount;
    const int budgetMs = keysetDenseBudgetMs();
    const bool twoWays = !src.timeIndex.empty() && !src.whereByFilter.empty();
    // (through the time index, budget in ms; 0 for none)
    std::vector<std::pair<bool, int>> ways;
    if (!twoWays)
        ways = {{true, 0}};
    else if (budgetMs > 0)
        // A jump walks past the rows it skips before the page starts: it gets
        // longer before the filter's index is tried.
        ways = {{true, near.skip > 0 ? budgetMs * 20 : budgetMs}, {false, 0}};
    else
        ways = {{false, 0}};
    for (const auto& way : ways) {
        const bool timeOrdered = way.first;
        std::string sql;
        std::vector<KeysetValue> values;
        bool reversed = false;
        if (!keysetStatement(src, near, timeOrdered, sql, values, reversed))
            return SvcErr::INVALID_PARAM;
        std::vector<std::pair<Row, CRecordPageKey>> got;
        Statement st(db, sql.c_str());
        if (!st.ok())
            return SvcErr::DB_OPERATION_FAILED;
        bindKeysetValues(st, values);
        bool outOfTime = false;
        {
            KeysetBudget budget(db, way.second);
            while (st.next())
                got.emplace_back(read(st), keysetRowKey(st, columnCount, src.timeIsUtcText));
            outOfTime = budget.exceeded();
        }
        if (outOfTime)
            continue;
        if (st.failed())
            return SvcErr::DB_OPERATION_FAILED;
        if (reversed)
            std::reverse(got.begin(), got.end());
        for (auto& g : got)
            rows.push_back(std::move(g.first));
        if (!got.empty()) {
            span.first = got.front().second;
            span.last = got.back().second;
        }
        return 0;
    }
    return SvcErr::DB_OPERATION_FAILED; // not reached: the last way has no budget
}

} // namespace svc
