#pragma once

// The library's store: one SQLite database in the data folder. One connection
// for writes (and for reads inside them), serialised by a recursive mutex;
// every write runs in a transaction. Reads of other threads run on a few
// read-only connections of their own, each in one read transaction, so that
// a reader never waits behind a write's commit or its sync of the disk.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>

#include "svc_export.h"

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <shared_mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace svc {

// Sees the text of every statement the store prepares, so that a benchmark
// can print the plans of the statements a search really runs; nullptr for
// none. Set it before the statements of interest run.
using StatementObserver = void (*)(const char* sql);
HALVERN_SVC_EXPORT void setStatementObserver(StatementObserver observer);

// The template (a sparse image, schema.h) new stores are written from, in
// place of the one built in; an empty array stands for a template that cannot
// be used, and nullptr brings back the built one. The array must outlive its
// use.
HALVERN_SVC_EXPORT void setStoreTemplateForTests(const QByteArray* image);

// Writes the file a sparse image (schema.h) describes to fd, new and empty;
// false with errno set on a write error (EINVAL for an image that is not one,
// nothing written).
bool writeSparseImage(int fd, const unsigned char* image, size_t size);

class Statement
{
public:
    Statement(sqlite3* db, const char* sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool ok() const { return m_stmt != nullptr; }
    Statement& bind(int index, long long value);
    Statement& bind(int index, int value) { return bind(index, static_cast<long long>(value)); }
    Statement& bind(int index, unsigned int value)
    {
        return bind(index, static_cast<long long>(value));
    }
    Statement& bind(int index, const std::string& value);
    Statement& bind(int index, const QString& value);
    Statement& bind(int index, const char* value)
    {
        return bind(index, std::string(value ? value : ""));
    }
    Statement& bind(int index, const QByteArray& value);
    // Binds the text without a copy: it must stay unchanged until the
    // statement has run or its bindings are reset. For bulk writes, whose
    // rows are held until their statement has run.
    Statement& bindInPlace(int index, std::string_view value);
    Statement& bindNull(int index);

    // true while a row is available; false when done or on error (see failed()).
    bool next();
    // Runs a statement that returns no rows; true on success.
    bool exec();
    bool failed() const { return m_failed; }
    void reset();

    long long int64(int col) const;
    int int32(int col) const { return static_cast<int>(int64(col)); }
    std::string text(int col) const;
    // The column's text in place, valid until the next step: for readers that
    // parse it without keeping a copy. Empty for NULL.
    std::string_view textView(int col) const;
    QString qtext(int col) const { return QString::fromStdString(text(col)); }
    QByteArray blob(int col) const;
    bool isNull(int col) const;

private:
    sqlite3_stmt* m_stmt = nullptr;
    bool m_failed = false;
    // Of a connection that keeps its statements: given back when done.
    bool m_cacheable = false;
};

// The pattern of a "contains" search for text, for LIKE ? ESCAPE '\\': the
// text's own wildcards match only themselves.
QString likePattern(const std::string& text);

// A JSON array of ids, bound as one parameter and read with json_each, keeps
// set queries to a single statement whatever the number of ids.
template<class C> std::string idArray(const C& ids)
{
    std::string out = "[";
    for (auto id : ids) {
        if (out.size() > 1)
            out += ',';
        out += std::to_string(static_cast<long long>(id));
    }
    return out + "]";
}

class Store
{
public:
    static constexpr int kSchemaVersion = 44;

    Store() = default;
    ~Store();

    // Opens (or creates) the database and brings its schema up to date. A file
    // that is not a database or fails its integrity check is left as it is.
    // deferCheck: a store whose schema is already current is opened for reading
    // at once and checked by checkIntegrity(), which its first write runs too.
    int open(const QString& path, bool deferCheck = false);
    // The deep check of a store opened with deferCheck (on a connection of its
    // own, so that reads go on meanwhile), once: 0, or DB_EXCEPTION (logged),
    // and the store is closed.
    int checkIntegrity();
    void close();
    bool isOpen() const { return m_db != nullptr; }
    // Counts the changes to the device and channel tables: moved on by each
    // changed row as it is written and again once the write that changed it
    // has ended, so that a copy of those tables read while it was under way
    // is known to be stale whatever it saw.
    unsigned long long siteGeneration() const { return m_siteGeneration.load(); }
    // Called on the writing thread each time a write that changed the device
    // or channel tables has ended (after the count moved), under the store's
    // lock: it may only wake whoever keeps a copy of them. Empty: none.
    void setSiteChangeListener(std::function<void()> listener);
    int openError() const { return m_openError; }
    QString path() const { return m_path; }

    // Runs fn inside one transaction; fn returns 0 to commit, a code to roll back.
    int write(const std::function<int(sqlite3*)>& fn);
    // write() for small writes that many threads make at once: the writes of
    // callers that come while another group commits go into one transaction
    // and one sync, each caller returning when the commit that holds its
    // write has ended, as from write(). A write that fails (its code, an
    // exception, a commit it cannot be part of) fails alone: the others are
    // written again without it. fn may run on another caller's thread, so it
    // must use nothing but db and what its caller holds for it. Inside a
    // transaction of this thread it is write().
    int writeGrouped(const std::function<int(sqlite3*)>& fn);
    // How many grouped writes wait for their commit, for tests that line
    // callers up behind a transaction.
    int groupedWritesWaiting() const;
    // Runs fn on a connection that sees one committed state of the store
    // throughout: a read-only connection of its own in one read transaction,
    // or, inside a write or read of this thread's under the store's lock, that
    // connection (which sees the write's own rows). For read(), write() and
    // the others: db and the statements made on it serve only inside fn, on
    // the thread running it; fn must not write.
    int read(const std::function<int(sqlite3*)>& fn) const;
    // Runs fn on the store's own connection under the store's lock, outside
    // any transaction: for what belongs to that connection and not to the
    // data, such as detaching a file that a write attached to it (which a
    // read, on a connection of its own, does not have). fn neither reads nor
    // writes the store: that is read() and write().
    int onOwnConnection(const std::function<int(sqlite3*)>& fn);
    // The longest the given thread has waited for the store since the last
    // call, in microseconds: for the store's lock, or reading on a
    // connection of its own, for that connection and the file's locks. For
    // benchmarks that print how long the GUI thread waited behind the
    // library's writes. Watching starts with the first call for a thread.
    long long takeLongestLockWaitUs(std::thread::id thread) const;
    // write() for the first filling of a store this open made new: the file
    // is written in place, with the rollback journal in memory and no sync
    // until the end, when it is synced once and goes back to WAL mode. A
    // marker beside it (fillMarker) stands for the filling meanwhile: an open
    // that finds it, the process having died mid-way, makes the store new
    // again, as it held nothing but what the start writes again. On any other
    // store, or inside a transaction, it is write().
    int fillNew(const std::function<int(sqlite3*)>& fn);
    static QString fillMarker(const QString& path);

    long long lastInsertId() const;
    int schemaVersion() const;

    // Gives back what the connection keeps only to be faster next time: the
    // prepared statements none is using and the pages read into its cache.
    // Skipped, returning false, while another thread uses the store: the
    // caller (a page that went) must not wait behind a flood of writes.
    bool releaseIdleMemory();

private:
    // 0 when the database is new and empty or has every table of its schema
    // version; DB_EXCEPTION (logged) for another program's database.
    int checkOwnership(sqlite3* db);
    static QStringList missingTables(sqlite3* db, int version);
    int migrate();
    bool execSql(const char* sql);
    struct GroupedWrite;
    // Writes a group under the store's lock, setting each one's code.
    void commitGroup(const std::vector<GroupedWrite*>& group);
    // Marks the store's lock as held by this thread while user code runs
    // under it (the store's lock must be held).
    class Holding;
    // Whether the database on this connection passes SQLite's quick check.
    static bool passesQuickCheck(sqlite3* db);
    void logDamaged() const;
    // Takes the store's lock, timing the wait of the watched thread.
    void lockTimed() const;
    // Counts a wait of the watched thread towards its longest.
    void noteWait(long long us) const;
    // The checkpoints: the log synced and copied into the file on a thread
    // and connection of their own, never under the store's lock. Stopping
    // waits for a checkpoint under way.
    void startCheckpoints();
    void stopCheckpoints();
    // done: the commits counted as the checkpoints were started; the thread
    // copies the log once a commit is counted past it.
    void checkpointLoop(unsigned long long done);
    static int onWalCommit(void* self, sqlite3* db, const char* name, int pages);
    static void onRowChanged(void* self, int op, const char* dbName, const char* table,
                             long long rowid);
    // The read-only connections: one is taken for a read and given back
    // after it; nullptr when none can be had (the read then runs under the
    // store's lock). closeReaders() waits for the reads under way.
    // Each connection belongs to the generation it was made in; one given
    // back after a close is closed, not kept.
    sqlite3* takeReader(int& generation) const;
    void giveBackReader(sqlite3* db, int generation, bool clean) const;
    void closeReaders();
    // Whether this thread is inside a read on one of the connections.
    bool readingHere() const;

    sqlite3* m_db = nullptr;
    int m_openError = 0;
    QString m_path;
    mutable std::recursive_mutex m_mutex;
    // The thread that runs a write or read under m_mutex, and how deep.
    mutable std::atomic<std::thread::id> m_holder{};
    mutable int m_holdDepth = 0;
    // The grouped writes waiting for a leader, and whether one is leading.
    mutable std::mutex m_groupMutex;
    std::condition_variable m_groupChanged;
    std::vector<GroupedWrite*> m_groupQueue;
    bool m_groupLeading = false;
    // Made by this open and not filled yet: fillNew() may write it unlogged.
    bool m_new = false;
    // Whether reads may take a read-only connection: from a successful open
    // until close, and not while the first filling runs outside WAL mode.
    mutable std::atomic<bool> m_readersAllowed{false};
    // Held shared by each read on a read-only connection, exclusively by
    // whatever closes those connections.
    mutable std::shared_mutex m_readersLife;
    mutable std::mutex m_readersMutex;
    mutable std::vector<sqlite3*> m_idleReaders;
    mutable int m_readersMade = 0;
    mutable int m_readerGeneration = 0;
    static constexpr int kMaxReaders = 4;
    // The thread whose waits for m_mutex are timed, and its longest wait.
    mutable std::atomic<std::thread::id> m_watched{};
    mutable std::atomic<long long> m_longestWaitUs{0};
    // The deep check: done (true for a store opened without deferCheck), its
    // result, and the lock that runs it once.
    std::atomic<bool> m_checked{true};
    std::atomic<int> m_checkResult{0};
    std::mutex m_checkMutex;
    std::thread m_checkpointer;
    std::mutex m_checkpointMutex;
    std::condition_variable m_checkpointWake;
    std::atomic<bool> m_checkpointStop{false};
    // Commits so far, counted at each (the checkpointer skips a quiet period).
    std::atomic<unsigned long long> m_commits{0};
    mutable std::atomic<unsigned long long> m_siteGeneration{0};
    // A row of the site's tables changed under the present hold of the lock.
    mutable std::atomic<bool> m_siteTouched{false};
    mutable std::mutex m_siteListenerMutex;
    std::function<void()> m_siteListener;
    void siteChanged() const;
    // While nothing was committed since its last whole checkpoint the
    // checkpointer waits here, on no timer, for the next commit or the stop;
    // the mutex is held for no more than a look at the count.
    std::mutex m_idleMutex;
    std::condition_variable m_idleWake;
    std::atomic<bool> m_checkpointIdle{false};
};

} // namespace svc
