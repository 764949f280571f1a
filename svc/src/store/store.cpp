#include "store/store.h"

#include "base/log.h"
#include "base/private_files.h"
#include "store/schema.h"
#include "svc_errors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <list>
#include <mutex>
#include <pthread.h>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace svc {

namespace {
std::atomic<StatementObserver> g_statementObserver{nullptr};
std::atomic<const QByteArray*> g_storeTemplateForTests{nullptr};

// The prepared statements of a store's own connection, kept for the next use
// of the same text: the paths that run often (an alarm's insert, its linkage
// and plans) spent a third of their time parsing SQL. A statement in use is
// out of the cache, so a nested use of the same text prepares one of its own.
// Only the store's connection, from its open to its close, has a cache.
struct StatementCache
{
    struct Text
    {
        std::vector<sqlite3_stmt*> idle;
        std::list<const std::string*>::iterator used;
    };
    std::unordered_map<std::string, Text> texts;
    // The texts with idle statements, least recently given back first: a
    // session's many search texts then push out each other, not a fixed
    // statement first used after them.
    std::list<const std::string*> byUse;
    size_t count = 0;

    sqlite3_stmt* take(const char* sql)
    {
        const auto kept = texts.find(sql);
        return kept == texts.end() ? nullptr : takeFrom(kept);
    }

    void giveBack(sqlite3_stmt* stmt)
    {
        const auto [kept, added] = texts.try_emplace(sqlite3_sql(stmt));
        if (added)
            kept->second.used = byUse.insert(byUse.end(), &kept->first);
        else
            byUse.splice(byUse.end(), byUse, kept->second.used);
        kept->second.idle.push_back(stmt);
        if (++count > kStatementCacheMax)
            sqlite3_finalize(takeFrom(texts.find(*byUse.front())));
    }

    void finalizeAll()
    {
        for (auto& text : texts)
            for (sqlite3_stmt* stmt : text.second.idle)
                sqlite3_finalize(stmt);
        texts.clear();
        byUse.clear();
        count = 0;
    }

private:
    sqlite3_stmt* takeFrom(std::unordered_map<std::string, Text>::iterator kept)
    {
        sqlite3_stmt* stmt = kept->second.idle.back();
        kept->second.idle.pop_back();
        if (kept->second.idle.empty()) {
            byUse.erase(kept->second.used);
            texts.erase(kept);
        }
        --count;
        return stmt;
    }

    // Enough for every fixed statement of the library and the searches of
    // the moment; the least recently used beyond it are finalized.
    static constexpr size_t kStatementCacheMax = 256;
};
std::mutex g_statementCacheMutex;
std::unordered_map<sqlite3*, StatementCache> g_statementCaches;

void startStatementCache(sqlite3* db)
{
    std::lock_guard<std::mutex> lock(g_statementCacheMutex);
    g_statementCaches[db];
}

// Before the connection closes: the idle statements go with it; one still in
// use is finalized when its Statement ends (the closed connection lives on
// until then, so its address cannot be taken by another meanwhile).
void endStatementCache(sqlite3* db)
{
    std::lock_guard<std::mutex> lock(g_statementCacheMutex);
    const auto it = g_statementCaches.find(db);
    if (it == g_statementCaches.end())
        return;
    it->second.finalizeAll();
    g_statementCaches.erase(it);
}

// Closes the store's own connection.
void closeStoreConnection(sqlite3* db)
{
    endStatementCache(db);
    sqlite3_close_v2(db);
}

// Makes the file of a new store from the template, so that it opens at the
// current schema with nothing to migrate. Written whole beside it and moved
// into place: another opener never sees half a database, and of two at once
// the second finds the first's whole file. false, nothing made, when the
// template cannot be used: the migrations then make the store.
bool makeStoreFromTemplate(const QString& path)
{
    // SQLite drops a log found beside an empty database file, but would replay
    // one into a database: with such a leftover, the migrations make the store.
    for (const char* suffix : {"-wal", "-shm"}) {
        if (QFileInfo::exists(path + QLatin1String(suffix)))
            return false;
    }
    const QByteArray* forTests = g_storeTemplateForTests.load();
    const auto* image = forTests ? reinterpret_cast<const unsigned char*>(forTests->constData())
                                 : kStoreTemplate;
    const size_t imageSize = forTests ? size_t(forTests->size()) : size_t(kStoreTemplateSize);
    const QByteArray header = sparseImageHead(image, imageSize, 100);
    if (headerSchemaVersion(header.constData(), size_t(header.size())) != Store::kSchemaVersion) {
        svcLog(4, "svc/store", __LINE__,
               QStringLiteral("The template of a new store is not of schema %1; the "
                              "migrations make %2")
                   .arg(Store::kSchemaVersion)
                   .arg(path));
        return false;
    }
    // Synced before anything leans on it: the later writes go to the log,
    // which SQLite syncs, and would be replayed onto a file never synced.
    const int error = createPrivateFile(
        path, [image, imageSize](int fd) { return writeSparseImage(fd, image, imageSize); });
    if (error == 0 || error == EEXIST)
        return true;
    svcLog(4, "svc/store", __LINE__,
           QStringLiteral("Cannot write the new database %1 from its template (%2); the "
                          "migrations make it")
               .arg(path, QString::fromLocal8Bit(std::strerror(error))));
    return false;
}

// Syncs a file, or with O_DIRECTORY a folder's entries; false when it
// cannot be opened or synced.
bool syncPath(const QString& path, int flags)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | flags);
    if (fd < 0)
        return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

// Makes the entry of a file just made or removed in its folder durable.
bool syncFolderOf(const QString& path)
{
    return syncPath(QFileInfo(path).absolutePath(), O_DIRECTORY);
}

// The marker of a filling, made whole and locked before it is seen: its
// lock, which the system lets go however the process ends, tells a filling
// going on in another process from one that died. -1 when not made.
int makeFillMarker(const QString& marker)
{
    QByteArray temp = QFile::encodeName(marker) + ".XXXXXX";
    const int fd = ::mkstemp(temp.data()); // 0600
    if (fd < 0)
        return -1;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0 || ::fsync(fd) != 0
        || ::link(temp.constData(), QFile::encodeName(marker).constData()) != 0
        || !syncFolderOf(marker)) {
        ::unlink(temp.constData());
        ::close(fd);
        return -1;
    }
    ::unlink(temp.constData());
    return fd;
}

// A first filling that never ended left a file that may be torn anywhere; it
// held only what a start writes, so the store is made new again. A filling
// that another process still runs (its marker locked) is left alone, and so
// is one that ended while this looked (its marker gone).
void dropUnfinishedFilling(const QString& path)
{
    const QString marker = Store::fillMarker(path);
    const QByteArray native = QFile::encodeName(marker);
    const int fd = ::open(native.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return;
    struct stat held;
    struct stat named;
    const bool dead = ::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &held) == 0
                      && ::stat(native.constData(), &named) == 0 && held.st_ino == named.st_ino
                      && held.st_dev == named.st_dev;
    if (dead) {
        svcLog(
            4, "svc/store", __LINE__,
            QStringLiteral("Database %1 was left half filled by its first start; it is made again")
                .arg(path));
        for (const char* suffix : {"", "-journal", "-wal", "-shm"})
            QFile::remove(path + QLatin1String(suffix));
        if (!QFileInfo::exists(path))
            QFile::remove(marker);
        syncFolderOf(path);
    }
    ::close(fd);
}
} // namespace

void setStatementObserver(StatementObserver observer)
{
    g_statementObserver = observer;
}

bool writeSparseImage(int fd, const unsigned char* image, size_t size)
{
    bool writeFailed = false;
    const bool written = expandSparseImage(image, size, [&](const char* bytes, size_t count) {
        writeFailed = !writeWhole(fd, bytes, count);
        return !writeFailed;
    });
    if (!written && !writeFailed)
        errno = EINVAL;
    return written;
}

void setStoreTemplateForTests(const QByteArray* image)
{
    g_storeTemplateForTests = image;
}

Statement::Statement(sqlite3* db, const char* sql)
{
    if (const StatementObserver observer = g_statementObserver.load())
        observer(sql);
    if (db && sql) {
        std::lock_guard<std::mutex> lock(g_statementCacheMutex);
        const auto cache = g_statementCaches.find(db);
        if (cache != g_statementCaches.end()) {
            m_cacheable = true;
            m_stmt = cache->second.take(sql);
            if (m_stmt)
                return;
        }
    }
    if (!db
        || sqlite3_prepare_v3(db, sql, -1, m_cacheable ? SQLITE_PREPARE_PERSISTENT : 0, &m_stmt,
                              nullptr)
               != SQLITE_OK) {
        if (db)
            svcLog(4, "svc/store", __LINE__,
                   QStringLiteral("Prepare failed: %1").arg(QString::fromUtf8(sqlite3_errmsg(db))));
        m_stmt = nullptr;
        m_failed = true;
    }
}

Statement::~Statement()
{
    if (!m_stmt)
        return;
    if (m_cacheable) {
        // Reset, it holds no read of the store and none of its bound texts.
        sqlite3_reset(m_stmt);
        sqlite3_clear_bindings(m_stmt);
        std::lock_guard<std::mutex> lock(g_statementCacheMutex);
        const auto cache = g_statementCaches.find(sqlite3_db_handle(m_stmt));
        if (cache != g_statementCaches.end()) {
            cache->second.giveBack(m_stmt);
            return;
        }
    }
    sqlite3_finalize(m_stmt);
}

Statement& Statement::bind(int index, long long value)
{
    if (m_stmt)
        sqlite3_bind_int64(m_stmt, index, value);
    return *this;
}

Statement& Statement::bind(int index, const std::string& value)
{
    if (m_stmt)
        sqlite3_bind_text(m_stmt, index, value.data(), static_cast<int>(value.size()),
                          SQLITE_TRANSIENT);
    return *this;
}

Statement& Statement::bindInPlace(int index, std::string_view value)
{
    if (m_stmt)
        sqlite3_bind_text(m_stmt, index, value.data(), static_cast<int>(value.size()),
                          SQLITE_STATIC);
    return *this;
}

Statement& Statement::bind(int index, const QString& value)
{
    return bind(index, value.toStdString());
}

Statement& Statement::bind(int index, const QByteArray& value)
{
    if (m_stmt)
        sqlite3_bind_blob(m_stmt, index, value.constData(), value.size(), SQLITE_TRANSIENT);
    return *this;
}

Statement& Statement::bindNull(int index)
{
    if (m_stmt)
        sqlite3_bind_null(m_stmt, index);
    return *this;
}

bool Statement::next()
{
    if (!m_stmt)
        return false;
    const int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW)
        return true;
    if (rc != SQLITE_DONE) {
        m_failed = true;
        // A statement stopped on purpose (a search out of its time budget)
        // is no fault of the store.
        if (rc == SQLITE_INTERRUPT)
            return false;
        svcLog(4, "svc/store", __LINE__,
               QStringLiteral("Step failed: %1")
                   .arg(QString::fromUtf8(sqlite3_errmsg(sqlite3_db_handle(m_stmt)))));
    }
    return false;
}

bool Statement::exec()
{
    if (!m_stmt)
        return false;
    while (next()) {
    }
    return !m_failed;
}

void Statement::reset()
{
    if (m_stmt) {
        sqlite3_reset(m_stmt);
        sqlite3_clear_bindings(m_stmt);
    }
    m_failed = false;
}

long long Statement::int64(int col) const
{
    return m_stmt ? sqlite3_column_int64(m_stmt, col) : 0;
}

std::string Statement::text(int col) const
{
    if (!m_stmt)
        return {};
    const auto* p = sqlite3_column_text(m_stmt, col);
    const int n = sqlite3_column_bytes(m_stmt, col);
    return p ? std::string(reinterpret_cast<const char*>(p), static_cast<size_t>(n))
             : std::string();
}

std::string_view Statement::textView(int col) const
{
    if (!m_stmt)
        return {};
    const auto* p = sqlite3_column_text(m_stmt, col);
    const int n = sqlite3_column_bytes(m_stmt, col);
    return p ? std::string_view(reinterpret_cast<const char*>(p), size_t(n)) : std::string_view();
}

QByteArray Statement::blob(int col) const
{
    if (!m_stmt)
        return {};
    const void* p = sqlite3_column_blob(m_stmt, col);
    const int n = sqlite3_column_bytes(m_stmt, col);
    return p ? QByteArray(static_cast<const char*>(p), n) : QByteArray();
}

bool Statement::isNull(int col) const
{
    return !m_stmt || sqlite3_column_type(m_stmt, col) == SQLITE_NULL;
}

Store::~Store()
{
    close();
}

namespace {

// SQLite counts every block it takes from the heap under one lock of the
// process, which nothing here reads: a large filling takes millions. Only
// before SQLite has started; later it keeps counting.
void skipSqliteMemoryCounts()
{
    static std::once_flag once;
    std::call_once(once, [] { sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0); });
}

} // namespace

int Store::open(const QString& path, bool deferCheck)
{
    skipSqliteMemoryCounts();
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    close();
    m_path = path;
    QDir().mkpath(QFileInfo(path).absolutePath());
    // The store holds every account's password hash: owner-only, and SQLite
    // gives its journal files the database's permissions.
    const QByteArray native = QFile::encodeName(path);
    dropUnfinishedFilling(path);
    m_new = !QFileInfo::exists(path);
    if (m_new)
        makeStoreFromTemplate(path);
    const int fd = ::open(native.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd >= 0)
        ::close(fd);
    for (const char* suffix : {"", "-wal", "-shm"})
        restrictToOwner(path + QLatin1String(suffix));

    // Every use of the connection and of its statements is under m_mutex, so
    // SQLite's own lock of the connection only doubled it: it was taken and
    // let go around every step, bind and column read, a tenth of reading a
    // big site's channels and more of rebuilding the channel tree.
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(path.toUtf8().constData(), &db,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                                   nullptr);
    if (rc != SQLITE_OK) {
        svcLog(5, "svc/store", __LINE__,
               QStringLiteral("Cannot open database %1: %2")
                   .arg(path, QString::fromUtf8(db ? sqlite3_errmsg(db) : "out of memory")));
        if (db)
            sqlite3_close(db);
        m_openError = SvcErr::DB_CONNECT_FAILED;
        return m_openError;
    }
    sqlite3_busy_timeout(db, 5000);

    // A file that is not a database (or is damaged) fails here; it is kept for
    // the operator to inspect or restore, never replaced. A store of the
    // current schema may be checked later, but before anything writes to it;
    // one that a migration would change is checked first.
    int version = -1;
    {
        Statement v(db, "PRAGMA user_version");
        if (v.next())
            version = v.int32(0);
    }
    const bool deferred = deferCheck && version == kSchemaVersion;
    if (!deferred && !passesQuickCheck(db)) {
        logDamaged();
        sqlite3_close(db);
        m_openError = SvcErr::DB_EXCEPTION;
        return m_openError;
    }

    // Another program's database is neither taken over nor changed: checked
    // before anything (the journal mode included) is written to the file.
    if (const int foreign = checkOwnership(db)) {
        sqlite3_close(db);
        m_openError = foreign;
        return m_openError;
    }

    m_db = db;
    sqlite3_update_hook(db, &Store::onRowChanged, this);
    m_checkResult = 0;
    m_checked = !deferred;
    // A store of the current schema is in WAL mode already: no write.
    execSql("PRAGMA journal_mode=WAL");
    // A commit appends to the log and syncs nothing: the log is synced and
    // copied into the file by the checkpoints, on a thread and connection of
    // their own (startCheckpoints), so that a write never holds the store's
    // lock while a busy disk syncs. A crash of the program loses nothing
    // (the log is in the system's cache); a power cut may lose the commits
    // of the last second, never the file's consistency.
    execSql("PRAGMA synchronous=NORMAL");
    sqlite3_wal_hook(m_db, &Store::onWalCommit, this);
    execSql("PRAGMA foreign_keys=ON");
    // Statement journals in memory: an alarm's insert (its day counts kept
    // by a trigger) journals more than the 64 KB that SQLite keeps in memory
    // before it makes a temporary file, and made one at about every other
    // alarm. The journal of one statement or transaction is held only
    // until it ends.
    execSql("PRAGMA temp_store=MEMORY");
    int mig = migrate();
    if (mig == 0 && !missingTables(m_db, kSchemaVersion).isEmpty()) {
        svcLog(5, "svc/store", __LINE__,
               QStringLiteral("Database %1 lacks tables after its update").arg(path));
        mig = SvcErr::DB_EXCEPTION;
    }
    if (mig != 0) {
        close();
        m_openError = mig;
        return mig;
    }
    m_openError = 0;
    startStatementCache(m_db);
    startCheckpoints();
    m_readersAllowed = true;
    return 0;
}

bool Store::passesQuickCheck(sqlite3* db)
{
    Statement check(db, "PRAGMA quick_check");
    return check.ok() && check.next() && check.text(0) == "ok";
}

void Store::logDamaged() const
{
    svcLog(5, "svc/store", __LINE__,
           QStringLiteral("Database %1 is damaged or not a database; it is left untouched")
               .arg(m_path));
}

int Store::checkIntegrity()
{
    if (!m_checked.load()) {
        std::lock_guard<std::mutex> once(m_checkMutex);
        if (!m_checked.load()) {
            // Read-only and apart from the store's own connection: the check
            // of a large store holds no lock that the readers wait for.
            sqlite3* db = nullptr;
            bool healthy = false;
            if (sqlite3_open_v2(QFile::encodeName(m_path).constData(), &db,
                                SQLITE_OPEN_READONLY | SQLITE_OPEN_FULLMUTEX, nullptr)
                == SQLITE_OK) {
                sqlite3_busy_timeout(db, 5000);
                healthy = passesQuickCheck(db);
            }
            if (db)
                sqlite3_close(db);
            if (!healthy)
                logDamaged();
            m_checkResult = healthy ? 0 : int(SvcErr::DB_EXCEPTION);
            m_checked = true;
        }
    }
    const int rc = m_checkResult.load();
    if (rc != 0) {
        std::lock_guard<std::recursive_mutex> lock(m_mutex);
        stopCheckpoints();
        // Reads on connections of their own would go on reading it.
        closeReaders();
        if (m_db) {
            closeStoreConnection(m_db);
            m_db = nullptr;
            m_openError = rc;
        }
    }
    return rc;
}

QStringList Store::missingTables(sqlite3* db, int version)
{
    // The names in one read: a statement a table took some milliseconds at
    // every start, in front of the login dialog.
    std::set<std::string> present;
    {
        Statement st(db, "SELECT name FROM sqlite_master WHERE type = 'table'");
        while (st.next())
            present.insert(st.text(0));
    }
    QStringList missing;
    for (int i = 0; i < kSchemaTableCount; ++i) {
        if (kSchemaTables[i].sinceVersion <= version && present.count(kSchemaTables[i].name) == 0)
            missing << QString::fromLatin1(kSchemaTables[i].name);
    }
    return missing;
}

int Store::checkOwnership(sqlite3* db)
{
    int version = -1;
    long long objects = -1;
    {
        Statement v(db, "PRAGMA user_version");
        if (v.next())
            version = v.int32(0);
        Statement n(db, "SELECT COUNT(*) FROM sqlite_master WHERE name NOT LIKE 'sqlite_%'");
        if (n.next())
            objects = n.int64(0);
    }
    if (version < 0 || objects < 0)
        return SvcErr::DB_EXCEPTION;
    if (version == 0) {
        if (objects == 0)
            return 0; // a new, empty database
        svcLog(5, "svc/store", __LINE__,
               QStringLiteral("Database %1 holds %2 objects of another program and no schema "
                              "version of ours; it is left untouched")
                   .arg(m_path, QString::number(objects)));
        return SvcErr::DB_EXCEPTION;
    }
    if (version > kSchemaVersion)
        return 0; // refused with its own log line by migrate()
    const QStringList missing = missingTables(db, version);
    if (!missing.isEmpty()) {
        svcLog(5, "svc/store", __LINE__,
               QStringLiteral("Database %1 (schema %2) lacks the tables %3; it is left untouched")
                   .arg(m_path, QString::number(version), missing.join(QStringLiteral(", "))));
        return SvcErr::DB_EXCEPTION;
    }
    return 0;
}

void Store::close()
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    stopCheckpoints();
    closeReaders();
    if (m_db) {
        closeStoreConnection(m_db);
        m_db = nullptr;
    }
}

bool Store::execSql(const char* sql)
{
    char* err = nullptr;
    if (sqlite3_exec(m_db, sql, nullptr, nullptr, &err) != SQLITE_OK) {
        svcLog(4, "svc/store", __LINE__,
               QStringLiteral("SQL failed: %1").arg(QString::fromUtf8(err ? err : "?")));
        sqlite3_free(err);
        return false;
    }
    return true;
}

int Store::schemaVersion() const
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    if (!m_db)
        return -1;
    Statement st(m_db, "PRAGMA user_version");
    return st.next() ? st.int32(0) : -1;
}

int Store::migrate()
{
    const int current = schemaVersion();
    if (current < 0)
        return SvcErr::DB_EXCEPTION;
    if (current > kSchemaVersion) {
        svcLog(5, "svc/store", __LINE__,
               QStringLiteral("Database schema %1 is newer than this program (%2)")
                   .arg(current)
                   .arg(kSchemaVersion));
        return SvcErr::DB_EXCEPTION;
    }
    if (current == kSchemaVersion)
        return 0; // nothing to write (the store may await its deep check)
    // Every step in one transaction: a new store is made with one sync, not
    // one per step, and an update that fails part-way leaves the store at the
    // version it had.
    return write([&](sqlite3* db) {
        std::string error;
        if (const int failed = applyMigrations(db, current, &error)) {
            svcLog(5, "svc/store", __LINE__,
                   QStringLiteral("Migration to %1 failed: %2")
                       .arg(failed)
                       .arg(QString::fromStdString(error)));
            return static_cast<int>(SvcErr::DB_OPERATION_FAILED);
        }
        return 0;
    });
}

void Store::onRowChanged(void* self, int, const char* dbName, const char* table, long long)
{
    if (std::strcmp(dbName, "main") != 0)
        return;
    if (std::strcmp(table, "channels") != 0 && std::strcmp(table, "devices") != 0)
        return;
    auto* store = static_cast<Store*>(self);
    store->m_siteTouched = true;
    ++store->m_siteGeneration;
}

void Store::setSiteChangeListener(std::function<void()> listener)
{
    std::lock_guard<std::mutex> lock(m_siteListenerMutex);
    m_siteListener = std::move(listener);
}

void Store::siteChanged() const
{
    std::lock_guard<std::mutex> lock(m_siteListenerMutex);
    if (m_siteListener)
        m_siteListener();
}

class Store::Holding
{
public:
    explicit Holding(const Store& store)
        : m_store(store)
    {
        if (m_store.m_holdDepth++ == 0)
            m_store.m_holder = std::this_thread::get_id();
    }
    ~Holding()
    {
        if (--m_store.m_holdDepth == 0) {
            // Committed or rolled back by now: a copy read since sees the end.
            if (m_store.m_siteTouched.exchange(false)) {
                ++m_store.m_siteGeneration;
                m_store.siteChanged();
            }
            m_store.m_holder = std::thread::id();
        }
    }
    Holding(const Holding&) = delete;
    Holding& operator=(const Holding&) = delete;

private:
    const Store& m_store;
};

struct Store::GroupedWrite
{
    const std::function<int(sqlite3*)>* fn = nullptr;
    int rc = 0;
    bool done = false;
};

namespace {
int runStoreWrite(const std::function<int(sqlite3*)>& fn, sqlite3* db)
{
    try {
        return fn(db);
    } catch (...) {
        return SvcErr::DB_EXCEPTION;
    }
}
} // namespace

int Store::write(const std::function<int(sqlite3*)>& fn)
{
    // Nothing is written to a store before it has passed its deep check.
    if (const int rc = checkIntegrity())
        return rc;
    lockTimed();
    std::lock_guard<std::recursive_mutex> lock(m_mutex, std::adopt_lock);
    if (!m_db)
        return m_openError ? m_openError : SvcErr::DB_CONNECT_FAILED;
    const Holding held(*this);
    // Nested writes (a family calling another inside its transaction) join the
    // outer transaction.
    const bool outer = sqlite3_get_autocommit(m_db) != 0;
    if (outer && !execSql("BEGIN IMMEDIATE"))
        return SvcErr::DB_OPERATION_FAILED;
    const int rc = runStoreWrite(fn, m_db);
    if (outer) {
        if (rc == 0) {
            if (!execSql("COMMIT")) {
                execSql("ROLLBACK");
                return SvcErr::DB_OPERATION_FAILED;
            }
        } else {
            execSql("ROLLBACK");
        }
    }
    return rc;
}

int Store::writeGrouped(const std::function<int(sqlite3*)>& fn)
{
    // Inside this thread's own transaction (or read) the lock is held here:
    // waiting for another leader would wait for ourselves.
    if (m_holder.load() == std::this_thread::get_id())
        return write(fn);
    if (const int rc = checkIntegrity())
        return rc;
    GroupedWrite mine;
    mine.fn = &fn;
    std::unique_lock<std::mutex> queue(m_groupMutex);
    m_groupQueue.push_back(&mine);
    m_groupChanged.wait(queue, [&] { return mine.done || !m_groupLeading; });
    if (mine.done)
        return mine.rc;
    // The leader takes every write queued by the time it holds the store:
    // those that came while the last group synced, and those that came
    // while this waited for the lock.
    m_groupLeading = true;
    queue.unlock();
    std::vector<GroupedWrite*> group;
    {
        lockTimed();
        std::lock_guard<std::recursive_mutex> lock(m_mutex, std::adopt_lock);
        const Holding held(*this);
        {
            std::lock_guard<std::mutex> take(m_groupMutex);
            group.swap(m_groupQueue);
        }
        commitGroup(group);
    }
    queue.lock();
    for (GroupedWrite* w : group)
        w->done = true;
    m_groupLeading = false;
    queue.unlock();
    m_groupChanged.notify_all();
    return mine.rc;
}

void Store::commitGroup(const std::vector<GroupedWrite*>& group)
{
    // No savepoint per write: a savepoint journals every page the write
    // touches a second time. A failed write instead rolls the group back,
    // and the others are written again without it; failures are rare.
    std::vector<GroupedWrite*> pending = group;
    while (!pending.empty()) {
        if (!m_db || !execSql("BEGIN IMMEDIATE")) {
            const int rc = m_db ? int(SvcErr::DB_OPERATION_FAILED)
                                : (m_openError ? m_openError : int(SvcErr::DB_CONNECT_FAILED));
            for (GroupedWrite* w : pending)
                w->rc = rc;
            return;
        }
        size_t failed = pending.size();
        for (size_t i = 0; i < pending.size() && failed == pending.size(); ++i) {
            pending[i]->rc = runStoreWrite(*pending[i]->fn, m_db);
            // A write may also have ended the transaction itself.
            if (pending[i]->rc == 0 && sqlite3_get_autocommit(m_db) != 0)
                pending[i]->rc = SvcErr::DB_OPERATION_FAILED;
            if (pending[i]->rc != 0)
                failed = i;
        }
        if (failed == pending.size()) {
            if (execSql("COMMIT"))
                return;
            execSql("ROLLBACK");
            // The commit refused the group (a deferred constraint, the disk):
            // each is tried alone, so that only what cannot be committed fails.
            if (pending.size() == 1) {
                pending.front()->rc = SvcErr::DB_OPERATION_FAILED;
                return;
            }
            for (GroupedWrite* w : pending)
                w->rc = write(*w->fn);
            return;
        }
        if (sqlite3_get_autocommit(m_db) == 0)
            execSql("ROLLBACK");
        pending.erase(pending.begin() + std::ptrdiff_t(failed));
    }
}

int Store::groupedWritesWaiting() const
{
    std::lock_guard<std::mutex> queue(m_groupMutex);
    return int(m_groupQueue.size());
}

QString Store::fillMarker(const QString& path)
{
    return path + QStringLiteral("-filling");
}

int Store::fillNew(const std::function<int(sqlite3*)>& fn)
{
    std::unique_lock<std::recursive_mutex> lock(m_mutex);
    if (!m_db || !m_new || sqlite3_get_autocommit(m_db) == 0)
        return write(fn);
    m_new = false;
    const QString marker = fillMarker(m_path);
    const int markerFd = makeFillMarker(marker);
    if (markerFd < 0)
        return write(fn);
    // Leaving WAL mode needs the file to itself.
    stopCheckpoints();
    struct Resume
    {
        Store* store;
        ~Resume()
        {
            if (store->m_db)
                store->startCheckpoints();
        }
    } resume{this};
    // Leaving WAL mode needs the file to itself, and readers would meet a
    // rollback journal: reads wait for the lock meanwhile.
    closeReaders();
    struct AtEnd
    {
        std::function<void()> run;
        ~AtEnd() { run(); }
    } readersBack{[this] { m_readersAllowed = m_db != nullptr; }};
    const auto journalMode = [this](const char* mode) {
        Statement st(m_db, (std::string("PRAGMA journal_mode=") + mode).c_str());
        return st.next() && st.text(0) == mode;
    };
    long long synchronous = 2;
    {
        Statement st(m_db, "PRAGMA synchronous");
        if (st.next())
            synchronous = st.int64(0);
    }
    // Leaving WAL mode moves what the log holds into the file first.
    if (!journalMode("memory")) {
        QFile::remove(marker);
        syncFolderOf(marker);
        ::close(markerFd);
        return write(fn);
    }
    execSql("PRAGMA synchronous=OFF");
    // The first filling builds its indexes through SQLite's sorter, which
    // spills to temporary storage: held in memory that took a site of
    // 40,000 channels 3.3-4.4 s to seed against 2.4-3.0 s through files.
    // Everyday writes keep their statement journals in memory after it.
    execSql("PRAGMA temp_store=FILE");
    const int rc = write(fn);
    execSql("PRAGMA temp_store=MEMORY");
    execSql(("PRAGMA synchronous=" + std::to_string(synchronous)).c_str());
    // The marker goes before its lock: another open that takes the lock
    // then finds no marker. The sync's own descriptor, closed, would let go
    // of the process's POSIX locks on the file; none is held here: back in
    // WAL mode the connection takes its lasting shared lock at its next read.
    const bool unmarked = journalMode("wal") && syncPath(m_path, 0) && QFile::remove(marker)
                          && syncFolderOf(marker);
    ::close(markerFd);
    if (unmarked)
        return rc;
    // Unlogged writes must not go on: the next open makes the store again.
    svcLog(5, "svc/store", __LINE__,
           QStringLiteral("Database %1 could not be synced after its first filling").arg(m_path));
    closeStoreConnection(m_db);
    m_db = nullptr;
    m_openError = SvcErr::DB_EXCEPTION;
    return m_openError;
}

namespace {

// The read-only connection this thread reads on, and of which store: a read
// inside a read keeps its connection and its snapshot.
struct ThreadReading
{
    const void* store = nullptr;
    sqlite3* db = nullptr;
};
thread_local ThreadReading t_reading;

// The time this thread's read has slept in its connection's busy handler.
thread_local long long t_readerBusyUs = 0;

long long microsecondsSince(std::chrono::steady_clock::time_point from)
{
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now()
                                                                 - from)
        .count();
}

// A read connection's busy handler: SQLite's own steps up to the store's
// five seconds, the time slept counted for the read under way, so that the
// watched thread's waits there count as waits for the store.
int readerBusy(void*, int count)
{
    static constexpr int kDelaysMs[] = {1, 2, 5, 10, 15, 20, 25, 25, 25, 50, 50, 100};
    constexpr int kSteps = int(sizeof kDelaysMs / sizeof kDelaysMs[0]);
    constexpr int kTotalMs = 5000;
    int slept = 0;
    for (int i = 0; i < count && i < kSteps; ++i)
        slept += kDelaysMs[i];
    if (count >= kSteps)
        slept += (count - kSteps) * kDelaysMs[kSteps - 1];
    if (slept >= kTotalMs)
        return 0;
    const int delay = std::min(kDelaysMs[std::min(count, kSteps - 1)], kTotalMs - slept);
    sqlite3_sleep(delay);
    t_readerBusyUs += delay * 1000LL;
    return 1;
}

// Whether a read connection ends its read holding nothing: no transaction,
// no statement under way (one still stepping would keep its snapshot, and
// every later read on the connection would see the store as it was then).
bool endsClean(sqlite3* db)
{
    if (sqlite3_get_autocommit(db) == 0
        && sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr) != SQLITE_OK)
        return false;
    for (sqlite3_stmt* st = sqlite3_next_stmt(db, nullptr); st; st = sqlite3_next_stmt(db, st)) {
        if (sqlite3_stmt_busy(st))
            return false;
    }
    return true;
}

int runStoreRead(const std::function<int(sqlite3*)>& fn, sqlite3* db)
{
    try {
        return fn(db);
    } catch (...) {
        return SvcErr::DB_EXCEPTION;
    }
}

} // namespace

int Store::read(const std::function<int(sqlite3*)>& fn) const
{
    if (t_reading.store == this && t_reading.db)
        return runStoreRead(fn, t_reading.db);
    // Inside this thread's own write or read under the lock: that connection,
    // which sees what the write has written.
    if (m_holder.load() != std::this_thread::get_id() && m_readersAllowed.load()) {
        std::shared_lock<std::shared_mutex> life(m_readersLife);
        if (m_readersAllowed.load()) {
            const bool watched = m_watched.load() == std::this_thread::get_id();
            const auto from = watched ? std::chrono::steady_clock::now()
                                      : std::chrono::steady_clock::time_point();
            int generation = 0;
            if (sqlite3* db = takeReader(generation)) {
                long long waitedUs = watched ? microsecondsSince(from) : 0;
                t_readerBusyUs = 0;
                int rc = SvcErr::DB_OPERATION_FAILED;
                // One transaction: every statement of fn sees the same commit.
                if (sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK) {
                    t_reading = ThreadReading{this, db};
                    rc = runStoreRead(fn, db);
                    t_reading = ThreadReading();
                    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
                }
                if (watched)
                    noteWait(waitedUs + t_readerBusyUs);
                giveBackReader(db, generation, endsClean(db));
                return rc;
            }
        }
    }
    lockTimed();
    std::lock_guard<std::recursive_mutex> lock(m_mutex, std::adopt_lock);
    if (!m_db)
        return m_openError ? m_openError : SvcErr::DB_CONNECT_FAILED;
    const Holding held(*this);
    return runStoreRead(fn, m_db);
}

int Store::onOwnConnection(const std::function<int(sqlite3*)>& fn)
{
    lockTimed();
    std::lock_guard<std::recursive_mutex> lock(m_mutex, std::adopt_lock);
    if (!m_db)
        return m_openError ? m_openError : SvcErr::DB_CONNECT_FAILED;
    // Inside a transaction the connection is the write's, and a detach
    // would fail there anyway.
    if (sqlite3_get_autocommit(m_db) == 0)
        return SvcErr::DB_OPERATION_FAILED;
    const Holding held(*this);
    return runStoreRead(fn, m_db);
}

sqlite3* Store::takeReader(int& generation) const
{
    {
        std::lock_guard<std::mutex> lock(m_readersMutex);
        generation = m_readerGeneration;
        if (!m_idleReaders.empty()) {
            sqlite3* db = m_idleReaders.back();
            m_idleReaders.pop_back();
            return db;
        }
        if (m_readersMade >= kMaxReaders)
            return nullptr;
        ++m_readersMade;
    }
    // Made outside the list's lock: opening reads the file's header.
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(m_path.toUtf8().constData(), &db,
                        SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr)
        != SQLITE_OK) {
        if (db)
            sqlite3_close(db);
        std::lock_guard<std::mutex> lock(m_readersMutex);
        if (generation == m_readerGeneration)
            --m_readersMade;
        return nullptr;
    }
    sqlite3_busy_handler(db, &readerBusy, nullptr);
    // The log is the store's connection's to copy and remove at its close: a
    // read-only one trying it at its own would ask for a write lock that its
    // file cannot take.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_exec(db, "PRAGMA temp_store=MEMORY", nullptr, nullptr, nullptr);
    // Pages read in place from the system's cache instead of copied by a
    // read call each: a big site's channel list reads tens of megabytes on a
    // connection whose own cache starts empty.
    sqlite3_exec(db, "PRAGMA mmap_size=268435456", nullptr, nullptr, nullptr);
    startStatementCache(db);
    return db;
}

void Store::giveBackReader(sqlite3* db, int generation, bool clean) const
{
    std::unique_lock<std::mutex> lock(m_readersMutex);
    if (clean && generation == m_readerGeneration && m_readersAllowed.load()) {
        m_idleReaders.push_back(db);
        return;
    }
    // Taken before the store was closed (or reopened): it goes with that
    // open; one left holding a read goes too, for a new one.
    if (generation == m_readerGeneration)
        --m_readersMade;
    lock.unlock();
    closeStoreConnection(db);
}

void Store::closeReaders()
{
    m_readersAllowed = false;
    // Waits for the reads under way, unless this thread is inside one (a
    // close from within a read): the connections still in use then close
    // as they are given back.
    std::unique_lock<std::shared_mutex> life(m_readersLife, std::defer_lock);
    if (!readingHere())
        life.lock();
    std::lock_guard<std::mutex> lock(m_readersMutex);
    for (sqlite3* db : m_idleReaders)
        closeStoreConnection(db);
    m_idleReaders.clear();
    m_readersMade = 0;
    ++m_readerGeneration;
}

bool Store::readingHere() const
{
    return t_reading.store == this;
}

void Store::lockTimed() const
{
    if (m_watched.load() != std::this_thread::get_id()) {
        m_mutex.lock();
        return;
    }
    if (m_mutex.try_lock())
        return;
    const auto from = std::chrono::steady_clock::now();
    m_mutex.lock();
    noteWait(microsecondsSince(from));
}

void Store::noteWait(long long us) const
{
    long long was = m_longestWaitUs.load();
    while (us > was && !m_longestWaitUs.compare_exchange_weak(was, us)) {
    }
}

long long Store::takeLongestLockWaitUs(std::thread::id thread) const
{
    if (m_watched.exchange(thread) != thread)
        m_longestWaitUs = 0;
    return m_longestWaitUs.exchange(0);
}

namespace {

// Checkpoints are asked for once the log holds this many pages (SQLite's own
// default), and made at least every kCheckpointPeriod while commits come.
constexpr int kCheckpointPages = 1000;
constexpr auto kCheckpointPeriod = std::chrono::milliseconds(1000);

} // namespace

int Store::onWalCommit(void* self, sqlite3*, const char*, int pages)
{
    auto* store = static_cast<Store*>(self);
    ++store->m_commits;
    // Called under the store's lock at a commit: the checkpointer's mutex may
    // be held through a long sync, so it is not taken here (a wake-up that
    // is missed waits for the period).
    if (pages >= kCheckpointPages)
        store->m_checkpointWake.notify_one();
    // The first commit after a quiet time wakes the checkpointer, which sets
    // its mark before it looks at the count: one of the two sees the other.
    if (store->m_checkpointIdle.load()) {
        {
            std::lock_guard<std::mutex> idle(store->m_idleMutex);
        }
        store->m_idleWake.notify_one();
    }
    return SQLITE_OK;
}

void Store::startCheckpoints()
{
    std::lock_guard<std::mutex> lock(m_checkpointMutex);
    if (m_checkpointer.joinable())
        return;
    m_checkpointStop = false;
    // The count is read here, not by the thread: a thread that starts late
    // would take the commits made meanwhile for copied already, and sleep
    // on them until a later commit.
    const unsigned long long done = m_commits.load();
    m_checkpointer = std::thread([this, done] { checkpointLoop(done); });
}

void Store::stopCheckpoints()
{
    {
        std::lock_guard<std::mutex> lock(m_checkpointMutex);
        if (!m_checkpointer.joinable())
            return;
        m_checkpointStop = true;
    }
    m_checkpointWake.notify_one();
    {
        std::lock_guard<std::mutex> idle(m_idleMutex);
    }
    m_idleWake.notify_one();
    m_checkpointer.join();
    m_checkpointer = std::thread();
}

void Store::checkpointLoop(unsigned long long done)
{
    pthread_setname_np(pthread_self(), "store-checkpt");
    sqlite3* db = nullptr;
    bool failedBefore = false;
    std::unique_lock<std::mutex> lock(m_checkpointMutex);
    while (!m_checkpointStop) {
        if (m_commits.load() == done) {
            // Nothing to copy: no timer until a commit comes, so that an idle
            // store's thread never wakes.
            lock.unlock();
            {
                std::unique_lock<std::mutex> idle(m_idleMutex);
                m_checkpointIdle = true;
                m_idleWake.wait(idle, [&] { return m_checkpointStop || m_commits.load() != done; });
                m_checkpointIdle = false;
            }
            lock.lock();
            if (m_checkpointStop)
                break;
        }
        m_checkpointWake.wait_for(lock, kCheckpointPeriod);
        const unsigned long long commits = m_commits.load();
        if (m_checkpointStop || commits == done)
            continue;
        if (!db) {
            if (sqlite3_open_v2(QFile::encodeName(m_path).constData(), &db,
                                SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr)
                != SQLITE_OK) {
                sqlite3_close(db);
                db = nullptr;
                continue;
            }
            sqlite3_busy_timeout(db, 5000);
            // A connection that has read nothing has not met the log yet: its
            // checkpoints copy nothing and answer "not in WAL mode".
            if (sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr)
                != SQLITE_OK) {
                sqlite3_close(db);
                db = nullptr;
                continue;
            }
        }
        // Passive: copies what no reader still needs and never makes a
        // writer or reader wait; the rest goes at the next.
        // Only a checkpoint that took the whole log counts: what a busy one
        // left is tried again at the next period, not only after the next
        // commit, or the last commits would wait for one unsynced.
        int logFrames = 0;
        int copied = 0;
        const int rc = sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, &logFrames,
                                                 &copied);
        if (rc == SQLITE_OK && logFrames >= 0 && copied >= logFrames) {
            done = commits;
            failedBefore = false;
        } else if (rc != SQLITE_OK && rc != SQLITE_BUSY && !failedBefore) {
            failedBefore = true;
            svcLog(4, "svc/store", __LINE__,
                   QStringLiteral("Checkpoint of %1 failed: %2")
                       .arg(m_path, QString::fromUtf8(sqlite3_errmsg(db))));
        }
    }
    if (db)
        sqlite3_close(db);
}

bool Store::releaseIdleMemory()
{
    std::unique_lock<std::recursive_mutex> lock(m_mutex, std::try_to_lock);
    if (!lock.owns_lock() || !m_db)
        return false;
    {
        // The idle read-only connections go whole; a read makes one again.
        std::lock_guard<std::mutex> readers(m_readersMutex);
        for (sqlite3* db : m_idleReaders)
            closeStoreConnection(db);
        m_readersMade -= int(m_idleReaders.size());
        m_idleReaders.clear();
    }
    {
        std::lock_guard<std::mutex> caches(g_statementCacheMutex);
        const auto cache = g_statementCaches.find(m_db);
        if (cache != g_statementCaches.end())
            cache->second.finalizeAll();
    }
    sqlite3_db_release_memory(m_db);
    return true;
}

long long Store::lastInsertId() const
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    return m_db ? sqlite3_last_insert_rowid(m_db) : 0;
}

QString likePattern(const std::string& text)
{
    QString v = QString::fromStdString(text);
    v.replace(QLatin1Char('\\'), QStringLiteral("\\\\"))
        .replace(QLatin1Char('%'), QStringLiteral("\\%"))
        .replace(QLatin1Char('_'), QStringLiteral("\\_"));
    return QLatin1Char('%') + v + QLatin1Char('%');
}

} // namespace svc
