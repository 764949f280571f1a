// Writes that many threads make at once share one commit: callers lined up
// behind a transaction go into the next one together, each answered only
// when its write is committed, and a write that fails fails alone. Through
// the store itself and through the alarm path, whose concurrent callers
// each get their answer only once their alarm is in the store.

#include "../../svc/src/alarm_hooks.h"
#include "service_manager.h"
#include "sim_site.h"
#include "svc_codes.h"
#include "svc_errors.h"
#include "test_env.h"

#include "core/core.h"
#include "store/store.h"

#include <sqlite3.h>

#include <QSettings>
#include <QtTest>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

// A count over the store's file on a connection of its own: what it finds
// is committed.
long long committedCount(const QString& path, const QByteArray& sql)
{
    // n stays -1 if opening, preparing or stepping fails, so a failure cannot be taken for a count
    // of 0.
    sqlite3* db = nullptr;
    long long n = -1;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr)
        == SQLITE_OK) {
        // Waits up to five seconds for a lock held by the store's writer instead of failing at
        // once.
        sqlite3_busy_timeout(db, 5000);
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, sql.constData(), -1, &st, nullptr) == SQLITE_OK
            && sqlite3_step(st) == SQLITE_ROW)
            n = sqlite3_column_int64(st, 0);
        // The statement has to be finalized before the connection can close. Both calls accept
        // null, so the paths that failed earlier need no branch of their own.
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return n;
}

// Holds the store's writer in a transaction of its own until released, so
// that the writes started meanwhile line up; counts the commits from then on.
class HeldWriter
{
public:
    // Runs a write on a thread of its own that blocks inside its callback, and returns only once
    // that callback has reported in. From then on the writer is busy, and grouped writes that
    // start have to queue.
    explicit HeldWriter(svc::Store& store)
        : m_store(store)
    {
        m_thread = std::thread([this, &store] {
            store.write([this](sqlite3* db) {
                // Set inside the held write, before it commits, so this transaction is the first
                // one counted. With one group behind it the count ends at 2.
                sqlite3_commit_hook(db, &HeldWriter::counted, this);
                std::unique_lock<std::mutex> lock(m_mutex);
                m_holding = true;
                m_changed.notify_all();
                // Waiting gives up the mutex, which lets the constructor see m_holding and
                // release() set its flag. The predicate also covers a release that comes before
                // the wait begins.
                m_changed.wait(lock, [this] { return m_released; });
                return 0;
            });
        });
        std::unique_lock<std::mutex> lock(m_mutex);
        m_changed.wait(lock, [this] { return m_holding; });
    }
    // The held write has to end first, or the write below would wait behind it for ever. That
    // second write takes the hook off the connection, which outlives this object and would
    // otherwise call counted() with a dangling pointer.
    ~HeldWriter()
    {
        release();
        m_store.write([](sqlite3* db) {
            sqlite3_commit_hook(db, nullptr, nullptr);
            return 0;
        });
    }
    // Can be called twice, as the tests call it and the destructor does again: the second time
    // there is no thread left to join. The join is outside the lock because the held thread needs
    // the mutex to wake up. On return the held write has finished.
    void release()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_released = true;
        }
        m_changed.notify_all();
        if (m_thread.joinable())
            m_thread.join();
    }
    // The held transaction's own commit included.
    int commits() const { return m_commits.load(); }

private:
    // SQLite calls this as a transaction is about to commit. Returning 0 lets the commit go on;
    // any other value would turn it into a rollback.
    static int counted(void* self)
    {
        ++static_cast<HeldWriter*>(self)->m_commits;
        return 0;
    }
    svc::Store& m_store;
    std::thread m_thread;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_holding = false;
    bool m_released = false;
    // Raised on whichever thread commits and read from the test's thread, hence atomic.
    std::atomic<int> m_commits{0};
};

// The ways in which the one failing write of a group goes wrong. Code and Exception show while the
// write runs, EndsTransaction pulls the shared transaction away, and RefusedAtCommit looks like a
// success until the commit.
enum class Failure { Code, Exception, EndsTransaction, RefusedAtCommit };

// Starts the callers one after the other, each once the one before waits in
// the store's queue: the group then holds them in that order.
void startInTurn(svc::Store& store, std::vector<std::thread>& callers, int count,
                 const std::function<void(int)>& call)
{
    // The store's writer has to be held and its queue empty beforehand. For four callers the count
    // is then seen to go 1, 2, 3, 4; without a held writer the writes could finish before they
    // were counted.
    for (int i = 0; i < count; ++i) {
        callers.emplace_back(call, i);
        QTRY_COMPARE(store.groupedWritesWaiting(), i + 1);
    }
}

} // namespace
// Lets the enum be a test data column, and has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Failure)

class GroupedWritesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void waitingWritesShareOneCommit();
    void failingWriteFailsAlone_data();
    void failingWriteFailsAlone();
    void concurrentAlarmsAnsweredOnceStored();
    void cleanupTestCase();

private:
    svc::Store m_store;
    QString m_path;
    // A test takes four values at a time. In a full run the first test uses 0 to 3 and the rows of
    // the next one 4 to 7, 8 to 11 and so on, which keeps the UNIQUE column satisfied and lets "v
    // >= first" count just the current group.
    int m_next = 0; // values of rows written, unique over the run
};

void GroupedWritesTest::initTestCase()
{
    m_path = HalvernTest::dataDir() + QStringLiteral("grouped.db");
    QCOMPARE(m_store.open(m_path), 0);
    // The deferred reference lets an insert that names a missing parent succeed and fail later, as
    // long as the connection enforces foreign keys. RefusedAtCommit depends on this.
    QCOMPARE(m_store.write([](sqlite3* db) {
        return sqlite3_exec(db,
                            "CREATE TABLE parents(id INTEGER PRIMARY KEY);"
                            "CREATE TABLE rows(v INTEGER NOT NULL UNIQUE, parent INTEGER "
                            "REFERENCES parents(id) DEFERRABLE INITIALLY DEFERRED)",
                            nullptr, nullptr, nullptr)
                       == SQLITE_OK
                   ? 0
                   : int(SvcErr::DB_OPERATION_FAILED);
    }),
             0);
}

void GroupedWritesTest::waitingWritesShareOneCommit()
{
    const int first = m_next;
    m_next += 4;
    std::vector<int> codes(4, -1);
    // What a separate connection finds for each caller's row right after its answer. The vectors
    // have their full size from the start and each thread writes only its own element, so they
    // need no lock; they are read after the joins.
    std::vector<long long> seenOnAnswer(4, -1);
    std::atomic<int> answered{0};
    std::vector<std::thread> callers;
    {
        HeldWriter held(m_store);
        startInTurn(m_store, callers, 4, [&](int i) {
            const int v = first + i;
            codes[size_t(i)] = m_store.writeGrouped([v](sqlite3* db) {
                svc::Statement ins(db, "INSERT INTO rows(v) VALUES(?)");
                ins.bind(1, v);
                return ins.exec() ? 0 : int(SvcErr::DB_OPERATION_FAILED);
            });
            // Runs on the caller's thread as soon as writeGrouped returns. An answer given before
            // the commit would show here as 0, since other connections do not see uncommitted
            // rows.
            seenOnAnswer[size_t(i)] = committedCount(m_path, "SELECT COUNT(*) FROM rows WHERE v = "
                                                                 + QByteArray::number(v));
            ++answered;
        });
        // All four are in the queue by now, and none may be answered while the transaction before
        // theirs is open.
        QCOMPARE(answered.load(), 0);
        held.release();
        for (std::thread& t : callers)
            t.join();
        // The held transaction's commit, then one for the four.
        QCOMPARE(held.commits(), 2);
    }
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(codes[size_t(i)], 0);
        QCOMPARE(seenOnAnswer[size_t(i)], 1LL);
    }
    QCOMPARE(
        committedCount(m_path, "SELECT COUNT(*) FROM rows WHERE v >= " + QByteArray::number(first)),
        4LL);
}

void GroupedWritesTest::failingWriteFailsAlone_data()
{
    // The code is what the failing caller must receive. In the last two rows its callback returns
    // 0, so the store itself has to find out that the write did not last.
    QTest::addColumn<Failure>("failure");
    QTest::addColumn<int>("code");
    QTest::newRow("its own code") << Failure::Code << int(SvcErr::NOT_FOUND);
    QTest::newRow("an exception") << Failure::Exception << int(SvcErr::DB_EXCEPTION);
    QTest::newRow("ends the transaction")
        << Failure::EndsTransaction << int(SvcErr::DB_OPERATION_FAILED);
    QTest::newRow("refused at the commit")
        << Failure::RefusedAtCommit << int(SvcErr::DB_OPERATION_FAILED);
}

void GroupedWritesTest::failingWriteFailsAlone()
{
    QFETCH(Failure, failure);
    QFETCH(int, code);
    const int first = m_next;
    m_next += 4;
    constexpr int kFailing = 1; // with a write before it in the group and after it
    std::vector<int> codes(4, -1);
    std::vector<long long> seenOnAnswer(4, -1);
    std::vector<std::thread> callers;
    {
        // Starting the callers in turn makes caller 1 the second in the group, so each kind of
        // failure has one write ahead of it and two behind.
        HeldWriter held(m_store);
        startInTurn(m_store, callers, 4, [&](int i) {
            const int v = first + i;
            codes[size_t(i)] = m_store.writeGrouped([&, v, i](sqlite3* db) {
                svc::Statement ins(db, "INSERT INTO rows(v, parent) VALUES(?, ?)");
                ins.bind(1, v);
                // A parent that does not exist is refused only at the commit.
                if (i == kFailing && failure == Failure::RefusedAtCommit)
                    ins.bind(2, 999999);
                else
                    ins.bindNull(2);
                // The failing write inserts its row as well and goes wrong only afterwards.
                // Finding no such row later therefore shows that it was undone, not that it was
                // never made.
                if (!ins.exec())
                    return int(SvcErr::DB_OPERATION_FAILED);
                if (i != kFailing)
                    return 0;
                switch (failure) {
                case Failure::Code: return int(SvcErr::NOT_FOUND);
                case Failure::Exception: throw std::runtime_error("failed");
                case Failure::EndsTransaction:
                    // This also throws away what earlier writes put into the same transaction, yet
                    // their callers must still get 0 and find their rows committed.
                    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
                    return 0;
                case Failure::RefusedAtCommit: return 0;
                }
                return 0;
            });
            seenOnAnswer[size_t(i)] = committedCount(m_path, "SELECT COUNT(*) FROM rows WHERE v = "
                                                                 + QByteArray::number(v));
        });
        held.release();
        for (std::thread& t : callers)
            t.join();
    }
    for (int i = 0; i < 4; ++i) {
        // With first at 4, for example, caller 1 gets the failure's code and value 5 is missing,
        // while 4, 6 and 7 are answered 0 and found.
        QCOMPARE(codes[size_t(i)], i == kFailing ? code : 0);
        QCOMPARE(seenOnAnswer[size_t(i)], i == kFailing ? 0LL : 1LL);
    }
    // The store holds exactly the writes answered 0.
    QCOMPARE(
        committedCount(m_path, "SELECT COUNT(*) FROM rows WHERE v >= " + QByteArray::number(first)),
        3LL);
    // A store that goes on taking writes as before.
    QCOMPARE(m_store.writeGrouped([](sqlite3* db) {
        // SQLite reports 0 here while a transaction is open, so this shows that a later write gets
        // a transaction again, even after one was ended from inside.
        return sqlite3_get_autocommit(db) == 0 ? 0 : int(SvcErr::DB_OPERATION_FAILED);
    }),
             0);
}

void GroupedWritesTest::concurrentAlarmsAnsweredOnceStored()
{
    // The settings are written out before the service starts. The totals at the end leave room
    // only for the alarms this test raises, hence both intervals at 0.
    QSettings ini(HalvernTest::dataDir() + QStringLiteral("simulator.ini"), QSettings::IniFormat);
    ini.setValue(QStringLiteral("Site/Cameras"), 3);
    ini.setValue(QStringLiteral("Site/OfflineCameras"), QString());
    ini.setValue(QStringLiteral("Site/AlarmIntervalSeconds"), 0);
    ini.setValue(QStringLiteral("Site/ServerAlarmIntervalSeconds"), 0);
    ini.sync();
    CServiceManager* svc = CServiceManager::GetInstance();
    QCOMPARE(svc->StartupService(), 0);
    QCOMPARE(HalvernTest::loginAdmin(), 0);
    std::list<long long> devices;
    svc->DevGetDeviceList(tagDeviceType(0), devices);
    std::vector<long long> cameras;
    for (long long id : devices) {
        std::list<CChannelBean> chans;
        svc->DevGetChannelList(id, CHANNEL_TYPE_VIDEO, 0, chans);
        for (const CChannelBean& c : chans)
            cameras.push_back(c.chnId);
    }
    QVERIFY(cameras.size() >= 3);
    // The running service's own store, not m_store: raiseAlarm writes there, so that is the writer
    // to hold.
    svc::Store& store = svc::core().store();
    const QString path = store.path();
    const QByteArray countAlarms = "SELECT COUNT(*) FROM alarms";
    const long long before = committedCount(path, countAlarms);
    QVERIFY(before >= 0);

    // Three cameras and one source that does not exist, each on its thread,
    // several rounds each; the first round lined up behind a transaction.
    constexpr int kCallers = 4;
    // Four callers with five rounds make 20 calls, of which the three cameras' 15 are stored and
    // the unknown source's 5 are refused.
    constexpr int kRounds = 5;
    constexpr long long kNoSource = 987654321;
    std::vector<std::vector<int>> codes(kCallers);
    std::vector<std::vector<long long>> seenOnAnswer(kCallers);
    std::atomic<int> started{0};
    std::atomic<bool> go{false};
    std::vector<std::thread> callers;
    {
        HeldWriter held(store);
        for (int c = 0; c < kCallers; ++c) {
            callers.emplace_back([&, c] {
                const long long source = c < 3 ? cameras[size_t(c)] : kNoSource;
                for (int round = 0; round < kRounds; ++round) {
                    // Reaching round 1 means that the first alarm has been answered. Each caller
                    // reports that and spins until all may go on, so the later rounds run against
                    // each other without a held writer.
                    if (round == 1) {
                        ++started;
                        while (!go.load())
                            std::this_thread::yield();
                    }
                    long long id = -1;
                    // id keeps its -1 unless an alarm was stored, and a refused call then notes 0
                    // without a query.
                    codes[size_t(c)].push_back(svc::raiseAlarm(505, source, 1, 0, &id));
                    seenOnAnswer[size_t(c)].push_back(
                        id > 0 ? committedCount(path, "SELECT COUNT(*) FROM alarms WHERE id = "
                                                          + QByteArray::number(id))
                               : 0);
                }
            });
        }
        // The order of arrival does not matter here, only that the first calls are all waiting,
        // the unknown source's included.
        QTRY_VERIFY(store.groupedWritesWaiting() >= kCallers);
        QCOMPARE(started.load(), 0);
        held.release();
        // Opens the later rounds only after each caller has its first answer, so the held round
        // and the free ones do not mix.
        QTRY_COMPARE(started.load(), kCallers);
        go = true;
        for (std::thread& t : callers)
            t.join();
    }
    int stored = 0;
    for (int c = 0; c < kCallers; ++c) {
        for (int round = 0; round < kRounds; ++round) {
            const int rc = codes[size_t(c)][size_t(round)];
            QCOMPARE(rc, c < 3 ? 0 : int(SvcErr::NOT_FOUND));
            QCOMPARE(seenOnAnswer[size_t(c)][size_t(round)], rc == 0 ? 1LL : 0LL);
            stored += rc == 0 ? 1 : 0;
        }
    }
    // Compared with the count taken before, so alarms already in the store do not matter: before +
    // 15 if each call went as expected.
    QCOMPARE(committedCount(path, countAlarms), before + stored);
    QCOMPARE(committedCount(path, "SELECT COUNT(*) FROM alarms WHERE source_id = "
                                      + QByteArray::number(kNoSource)),
             0LL);
}

void GroupedWritesTest::cleanupTestCase()
{
    // Closes the test's own store; the service, with a store of its own, is then logged out and
    // cleaned up before its instance is deleted.
    m_store.close();
    CServiceManager* svc = CServiceManager::GetInstance();
    svc->SessionLogout();
    svc->CleanupService();
    CServiceManager::DelInstance();
}

HALVERN_TEST_MAIN(GroupedWritesTest)
#include "tst_grouped_writes.moc"
