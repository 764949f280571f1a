#pragma once

// Many rows written at once into tables that hold few or none yet, inside the
// caller's transaction: their indexes are set aside meanwhile and made again
// whole afterwards. Building an index over its rows in one sort costs a
// fraction of keeping it up to date row by row, above all for rows that come
// out of the index's order. A transaction that rolls back takes the setting
// aside back with it.

#include <sqlite3.h>

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace svc {

class Statement;

// Rows of one table written many to a statement, in the order they come:
// what a statement costs beside its rows (its run, and for a table of
// AUTOINCREMENT the read and write of its sequence) is paid once a batch.
// The values of a row are added in the order of the columns given.
class BatchInsert
{
public:
    // insertHead: "INSERT INTO t(a, b, c)", columns: how many it names.
    BatchInsert(sqlite3* db, std::string insertHead, int columns, int rowsPerStatement = 64);
    ~BatchInsert();
    BatchInsert(const BatchInsert&) = delete;
    BatchInsert& operator=(const BatchInsert&) = delete;

    BatchInsert& add(long long value);
    BatchInsert& add(int value) { return add(static_cast<long long>(value)); }
    BatchInsert& add(const std::string& value);
    // A text the caller keeps unchanged until the batch is written (its
    // flush() or the endRow() that fills it): bound where it is, uncopied.
    BatchInsert& addKept(const std::string& value);
    // Ends a row (all its columns added); writes the batch once it is full.
    // false when a write failed (the caller rolls back).
    bool endRow();
    // Writes the rows held; false when that failed.
    bool flush();

private:
    bool write(int rows);

    struct Value
    {
        long long number = 0;
        std::string text;
        const std::string* kept = nullptr;
        bool isText = false;
    };
    sqlite3* m_db;
    std::string m_head;
    int m_columns;
    int m_rowsPerStatement;
    std::vector<Value> m_values;
    std::unique_ptr<Statement> m_full; // a whole batch's statement, made once
    bool m_ok = true;
};

class IndexesSetAside
{
public:
    // Drops the indexes of tables that the schema made (those SQLite makes
    // for its own constraints stay), keeping their statements.
    IndexesSetAside(sqlite3* db, const std::vector<std::string>& tables);
    // Makes them again, as restore() does, when restore() was not called.
    ~IndexesSetAside();
    IndexesSetAside(const IndexesSetAside&) = delete;
    IndexesSetAside& operator=(const IndexesSetAside&) = delete;

    // Whether every index was set aside: false, the caller rolls back.
    bool ok() const { return m_ok; }
    // Makes every index set aside again from its own statement; false when
    // one could not be made (the caller rolls back). afterEach, when given,
    // runs after each index made.
    bool restore(const std::function<void()>& afterEach = {});

private:
    sqlite3* m_db;
    std::vector<std::pair<std::string, std::string>> m_indexes; // name, CREATE statement
    bool m_ok = true;
    bool m_restored = false;
};

// A table's counts that its own triggers keep (the records counted per day),
// while many rows go into the table at once: the triggers are set aside and
// the writer adds the counts of the rows it wrote, which it knows as it
// makes them, a fraction of a trigger's update per row (and of a refill's
// sort of the whole table). Set aside only inside the writing transaction,
// so a rollback brings the triggers back with the rows.
class CountTriggersSetAside
{
public:
    // Drops the triggers on table whose names begin with countsTable and
    // "_of_", keeping their statements.
    CountTriggersSetAside(sqlite3* db, const std::string& table, const std::string& countsTable);
    // Makes the triggers again, as restore() does, when restore() was not
    // called.
    ~CountTriggersSetAside();
    CountTriggersSetAside(const CountTriggersSetAside&) = delete;
    CountTriggersSetAside& operator=(const CountTriggersSetAside&) = delete;

    bool ok() const { return m_ok; }
    // Whether triggers keep the table's counts: only then does the writer
    // add those of its rows.
    bool kept() const { return !m_triggers.empty(); }
    // false when a trigger could not be made again (the caller rolls back).
    bool restore();

private:
    sqlite3* m_db;
    std::vector<std::string> m_triggers; // their CREATE statements
    bool m_ok = true;
    bool m_restored = false;
};

// Adds ?11 alarms to the count of the day ?1 and the searched columns ?2 to
// ?10 (type, sub_type, level, acknowledged, ack_user, origin, source_id,
// source_name, source_detail).
extern const char* const kAlarmDaysAdd;
// The day of an alarm's time as the counts per day take it (UTC days, a
// time before 1970 on the day it falls in).
long long alarmDayOf(long long alarmTime);

// A larger page cache for the life of the object, then the one before: for a
// transaction that touches more pages than the usual cache holds.
class PageCacheRaised
{
public:
    PageCacheRaised(sqlite3* db, int megabytes);
    ~PageCacheRaised();
    PageCacheRaised(const PageCacheRaised&) = delete;
    PageCacheRaised& operator=(const PageCacheRaised&) = delete;

private:
    sqlite3* m_db;
    long long m_before = -2000; // SQLite's own default: 2 MB
};

// For a thread that helps a filling and has time to spare: it runs on what
// the filling's own thread leaves of the cores, so that it never holds that
// thread up on a machine of few cores. For the calling thread alone, to its
// end.
void giveWayToFilling();

// The pages a first filling has written so far, taken to the disk on a thread
// of its own while the filling goes on: the sync that ends the filling then
// waits only on what came after the last push(). Only for a connection that
// writes without syncs (a store's first filling, whose marker stands for it
// until that last sync); on any other push() does nothing. Each push()
// writes the cache's changed pages into the file inside the transaction.
class WriteBehind
{
public:
    explicit WriteBehind(sqlite3* db);
    // Waits for the sync under way; starts no other.
    ~WriteBehind();
    WriteBehind(const WriteBehind&) = delete;
    WriteBehind& operator=(const WriteBehind&) = delete;

    void push();

private:
    void syncLoop();

    sqlite3* m_db;
    sqlite3_file* m_file = nullptr;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_pending = false;
    bool m_stop = false;
    std::thread m_thread;
};

} // namespace svc
