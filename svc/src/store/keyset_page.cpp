#include "store/keyset_page.h"

#include <QDateTime>

#include <atomic>

namespace svc {

namespace {

const char* const kKeysetUtcFormat = "yyyy-MM-dd hh:mm:ss";

std::atomic<int> g_keysetDenseBudgetMs{25};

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

} // namespace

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
    if (src.ascending) {
        static const int kKeysetMirror[] = {RECORD_PAGE_OLDEST, RECORD_PAGE_NEWER,
                                            RECORD_PAGE_OLDER, RECORD_PAGE_FIRST};
        move = kKeysetMirror[move];
    }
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
