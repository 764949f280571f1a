#include "store/bulk_load.h"
#include "base/thread_name.h"

#include "base/log.h"
#include "store/store.h"

#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>

namespace svc {

namespace {

// A name from the schema itself, quoted as an identifier.
std::string bulkLoadQuoted(const std::string& name)
{
    std::string quoted = "\"";
    for (char c : name)
        quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + '"';
}

} // namespace

const char* const kAlarmDaysAdd =
    "INSERT INTO alarm_days(day, type, sub_type, level, acknowledged, ack_user, origin, "
    "source_id, source_name, source_detail, n) VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) "
    "ON CONFLICT(day, type, sub_type, level, acknowledged, ack_user, origin, source_id, "
    "source_name, source_detail) DO UPDATE SET n = n + excluded.n";

long long alarmDayOf(long long alarmTime)
{
    return alarmTime >= 0 ? alarmTime / 86400 : (alarmTime - 86399) / 86400;
}

CountTriggersSetAside::CountTriggersSetAside(sqlite3* db, const std::string& table,
                                             const std::string& countsTable)
    : m_db(db)
{
    std::vector<std::string> names;
    Statement list(db, "SELECT name, sql FROM sqlite_master WHERE type = 'trigger' AND "
                       "tbl_name = ? AND substr(name, 1, ?) = ? ORDER BY name");
    const std::string prefix = countsTable + "_of_";
    list.bind(1, table).bind(2, static_cast<long long>(prefix.size())).bind(3, prefix);
    while (list.next()) {
        names.push_back(list.text(0));
        m_triggers.push_back(list.text(1));
    }
    if (list.failed())
        m_ok = false;
    for (const std::string& name : names) {
        if (sqlite3_exec(db, ("DROP TRIGGER " + bulkLoadQuoted(name)).c_str(), nullptr, nullptr,
                         nullptr)
            != SQLITE_OK)
            m_ok = false;
    }
}

CountTriggersSetAside::~CountTriggersSetAside()
{
    if (!m_restored && !restore())
        svcLog(4, "svc/store", __LINE__,
               QStringLiteral("Counts set aside for a bulk write could not be made again"));
}

bool CountTriggersSetAside::restore()
{
    m_restored = true;
    bool all = m_ok;
    for (const std::string& create : m_triggers)
        all = sqlite3_exec(m_db, create.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK && all;
    return all;
}

IndexesSetAside::IndexesSetAside(sqlite3* db, const std::vector<std::string>& tables)
    : m_db(db)
{
    for (const std::string& table : tables) {
        Statement list(db, "SELECT name, sql FROM sqlite_master WHERE type = 'index' AND "
                           "tbl_name = ? AND sql IS NOT NULL ORDER BY name");
        list.bind(1, table);
        while (list.next())
            m_indexes.emplace_back(list.text(0), list.text(1));
        if (list.failed())
            m_ok = false;
    }
    for (const auto& index : m_indexes) {
        if (sqlite3_exec(db, ("DROP INDEX " + bulkLoadQuoted(index.first)).c_str(), nullptr,
                         nullptr, nullptr)
            != SQLITE_OK)
            m_ok = false;
    }
}

IndexesSetAside::~IndexesSetAside()
{
    if (!m_restored && !restore())
        svcLog(4, "svc/store", __LINE__,
               QStringLiteral("Indexes set aside for a bulk write could not be made again"));
}

bool IndexesSetAside::restore(const std::function<void()>& afterEach)
{
    m_restored = true;
    bool all = true;
    for (const auto& index : m_indexes) {
        all = sqlite3_exec(m_db, index.second.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK
              && all;
        if (afterEach)
            afterEach();
    }
    return all;
}

BatchInsert::BatchInsert(sqlite3* db, std::string insertHead, int columns, int rowsPerStatement)
    : m_db(db)
    , m_head(std::move(insertHead))
    , m_columns(columns)
    , m_rowsPerStatement(std::max(1, rowsPerStatement))
{
    m_values.reserve(size_t(m_columns) * size_t(m_rowsPerStatement));
}

BatchInsert::~BatchInsert() = default;

BatchInsert& BatchInsert::add(long long value)
{
    Value v;
    v.number = value;
    m_values.push_back(std::move(v));
    return *this;
}

BatchInsert& BatchInsert::add(const std::string& value)
{
    Value v;
    v.text = value;
    v.isText = true;
    m_values.push_back(std::move(v));
    return *this;
}

BatchInsert& BatchInsert::addKept(const std::string& value)
{
    Value v;
    v.kept = &value;
    v.isText = true;
    m_values.push_back(std::move(v));
    return *this;
}

bool BatchInsert::endRow()
{
    if (m_values.size() % size_t(m_columns) != 0) {
        m_ok = false;
        return false;
    }
    const int rows = int(m_values.size() / size_t(m_columns));
    return rows < m_rowsPerStatement || write(rows);
}

bool BatchInsert::flush()
{
    return endRow() && (m_values.empty() || write(int(m_values.size() / size_t(m_columns))));
}

bool BatchInsert::write(int rows)
{
    if (!m_ok)
        return false;
    std::string group = "(";
    for (int c = 0; c < m_columns; ++c)
        group += c == 0 ? "?" : ", ?";
    group += ")";
    const auto sqlFor = [&](int n) {
        std::string sql = m_head + " VALUES";
        for (int r = 0; r < n; ++r)
            sql += (r == 0 ? " " : ", ") + group;
        return sql;
    };
    // The last, shorter batch gets a statement of its own.
    std::unique_ptr<Statement> tail;
    Statement* st = nullptr;
    if (rows == m_rowsPerStatement) {
        if (!m_full)
            m_full = std::make_unique<Statement>(m_db, sqlFor(rows).c_str());
        st = m_full.get();
    } else {
        tail = std::make_unique<Statement>(m_db, sqlFor(rows).c_str());
        st = tail.get();
    }
    st->reset();
    // The texts are bound where the batch holds them, which it keeps until
    // the statement has run: a copy of each was a good part of a row's cost.
    for (size_t i = 0; i < m_values.size(); ++i) {
        const Value& v = m_values[i];
        if (v.isText)
            st->bindInPlace(int(i) + 1, v.kept ? *v.kept : v.text);
        else
            st->bind(int(i) + 1, v.number);
    }
    m_ok = st->exec();
    // Nothing of the rows about to go may stay bound.
    st->reset();
    m_values.clear();
    return m_ok;
}

PageCacheRaised::PageCacheRaised(sqlite3* db, int megabytes)
    : m_db(db)
{
    Statement get(db, "PRAGMA cache_size");
    if (get.next())
        m_before = get.int64(0);
    // A negative size is in KiB.
    Statement set(db, ("PRAGMA cache_size = " + std::to_string(-1024LL * megabytes)).c_str());
    set.next();
}

PageCacheRaised::~PageCacheRaised()
{
    Statement set(m_db, ("PRAGMA cache_size = " + std::to_string(m_before)).c_str());
    set.next();
}

void giveWayToFilling()
{
    // Linux takes a thread's id for the process's here: the least weight
    // the scheduler gives, for this thread only. Failing leaves it as it was.
    setpriority(PRIO_PROCESS, id_t(::syscall(SYS_gettid)), 19);
}

WriteBehind::WriteBehind(sqlite3* db)
    : m_db(db)
{
    Statement synchronous(db, "PRAGMA synchronous");
    const char* path = sqlite3_db_filename(db, "main");
    if (!synchronous.next() || synchronous.int64(0) != 0 || !path || !*path)
        return;
    // Through SQLite's own descriptor: closing one of ours would let go of
    // every POSIX lock the process holds on the file, the filling's write
    // lock among them, while SQLite goes on as if it held it.
    sqlite3_file* file = nullptr;
    if (sqlite3_file_control(db, "main", SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK || !file
        || !file->pMethods)
        return;
    m_file = file;
    m_thread = svc::namedThread("write-behind", &WriteBehind::syncLoop, this);
}

WriteBehind::~WriteBehind()
{
    if (m_thread.joinable()) {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_stop = true;
        }
        m_wake.notify_one();
        m_thread.join();
    }
}

void WriteBehind::push()
{
    if (!m_thread.joinable() || sqlite3_db_cacheflush(m_db) != SQLITE_OK)
        return;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_pending = true;
    }
    m_wake.notify_one();
}

void WriteBehind::syncLoop()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_pending || m_stop; });
        if (m_stop)
            return;
        m_pending = false;
        lock.unlock();
        // A failure here is the final sync's to find and report. The unix
        // file's sync reads no more of it than its descriptor, so it may run
        // beside the filling's writes as an fdatasync of the descriptor did.
        m_file->pMethods->xSync(m_file, SQLITE_SYNC_NORMAL | SQLITE_SYNC_DATAONLY);
        lock.lock();
    }
}

} // namespace svc
