// The store: schema on a fresh folder, a new store written from its template
// the same as the migrations make it, and a damaged database makes the start
// fail with a code and a log line while the file stays as it was; its one
// connection shared by threads that read and write at once; a first filling
// whose pages were written behind it ends whole, committed or rolled back,
// and keeps its write lock on the file while they are.

#include "common_util.h"
#include "service_manager.h"
#include "test_env.h"

#include "base/private_files.h"
#include "store/bulk_load.h"
#include "store/schema.h"
#include "store/store.h"

#include <sqlite3.h>

#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QtTest>

#include <atomic>
#include <future>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

// All that a store file holds, as sorted lines: the settings the file keeps,
// its schema and the rows of every table.
QStringList storeContents(const QString& path)
{
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr)
        != SQLITE_OK) {
        sqlite3_close(db);
        return {QStringLiteral("cannot open ") + path};
    }
    QStringList lines;
    const auto collect = [&](const QString& sql, const QString& prefix) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &st, nullptr) != SQLITE_OK) {
            lines << QStringLiteral("cannot run ") + sql;
            return;
        }
        while (sqlite3_step(st) == SQLITE_ROW) {
            QStringList columns;
            for (int i = 0; i < sqlite3_column_count(st); ++i) {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st, i));
                columns << (text ? QString::fromUtf8(text) : QStringLiteral("NULL"));
            }
            lines << prefix + columns.join(QLatin1Char('|'));
        }
        sqlite3_finalize(st);
    };
    for (const char* setting :
         {"user_version", "journal_mode", "page_size", "auto_vacuum", "encoding", "application_id"})
        collect(QStringLiteral("PRAGMA %1").arg(QLatin1String(setting)),
                QLatin1String(setting) + QLatin1Char(' '));
    collect(QStringLiteral("SELECT type, name, tbl_name, sql FROM sqlite_master"),
            QStringLiteral("schema "));
    QStringList tables;
    {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type = 'table'", -1, &st,
                           nullptr);
        while (sqlite3_step(st) == SQLITE_ROW)
            tables << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
        sqlite3_finalize(st);
    }
    for (const QString& table : tables)
        collect(QStringLiteral("SELECT * FROM \"%1\"").arg(table), table + QStringLiteral(": "));
    sqlite3_close(db);
    lines.sort();
    return lines;
}

// The first column of the first row a query gives, as text; empty on failure.
QString queryValue(const QString& path, const char* sql)
{
    sqlite3* db = nullptr;
    QString value;
    sqlite3_stmt* st = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr)
            == SQLITE_OK
        && sqlite3_prepare_v2(db, sql, -1, &st, nullptr) == SQLITE_OK
        && sqlite3_step(st) == SQLITE_ROW)
        value = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
    sqlite3_finalize(st);
    sqlite3_close(db);
    return value;
}

bool runSql(const QString& path, const char* sql)
{
    sqlite3* db = nullptr;
    const bool ok = sqlite3_open(QFile::encodeName(path).constData(), &db) == SQLITE_OK
                    && sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return ok;
}

QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A path in the data folder where no store is yet.
QString newStorePath(const QString& name)
{
    const QString path = HalvernTest::dataDir() + name + QStringLiteral(".db");
    for (const char* suffix : {"", "-wal", "-shm"})
        QFile::remove(path + QLatin1String(suffix));
    return path;
}

// Whether the store at path was written whole from a template rather than
// made by its migrations, which leave their work in the log until it closes.
bool writtenFromTemplate(const QString& path)
{
    return QFileInfo(path).size() > 0 && QFileInfo(path + QStringLiteral("-wal")).size() == 0;
}

// The contents of a store made by running every migration on an empty file.
QStringList migratedStoreContents()
{
    const QByteArray noTemplate;
    svc::setStoreTemplateForTests(&noTemplate);
    const auto restore = qScopeGuard([] { svc::setStoreTemplateForTests(nullptr); });
    const QString path = newStorePath(QStringLiteral("migrated"));
    svc::Store store;
    if (store.open(path) != 0 || writtenFromTemplate(path))
        return {QStringLiteral("not made by the migrations")};
    store.close();
    return storeContents(path);
}

// The POSIX locks this process holds on a file, as "READ 1073741826
// 1073742335" lines, sorted; SQLite's are among them.
QStringList locksHeldOn(const QString& path)
{
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return {QStringLiteral("no file")};
    const QByteArray pid = QByteArray::number(qint64(::getpid()));
    const QByteArray inode = ':' + QByteArray::number(qulonglong(st.st_ino));
    QFile table(QStringLiteral("/proc/locks"));
    if (!table.open(QIODevice::ReadOnly | QIODevice::Text))
        return {QStringLiteral("no lock table")};
    QStringList held;
    for (const QByteArray& line : table.readAll().split('\n')) {
        // "1: POSIX  ADVISORY  READ 8901 fe:00:11075588 1073741826 1073742335"
        const QList<QByteArray> f = line.simplified().split(' ');
        if (f.size() == 8 && f[1] == "POSIX" && f[4] == pid && f[5].endsWith(inode))
            held << QString::fromLatin1(f[3] + ' ' + f[6] + ' ' + f[7]);
    }
    held.sort();
    return held;
}

} // namespace

class TestStore : public QObject
{
    Q_OBJECT

private slots:
    void freshFolderStarts()
    {
        CServiceManager* svc = CServiceManager::GetInstance();
        svc->WriteVersionRecord();
        QCOMPARE(svc->StartupService(), 0);
        const QString db = HalvernTest::dataDir() + "halvern.db";
        QVERIFY(QFile::exists(db));
        svc->CleanupService();
        CServiceManager::DelInstance();
        // The seeding filled the new store unlogged, then put it back in WAL
        // mode and took its marker away.
        QVERIFY(!QFile::exists(svc::Store::fillMarker(db)));
        QCOMPARE(queryValue(db, "PRAGMA journal_mode"), QStringLiteral("wal"));
        QVERIFY(queryValue(db, "SELECT COUNT(*) FROM devices").toInt() > 0);
    }

    // A first start that died while it filled the new store left a file torn
    // anywhere and the marker beside it: the next start makes the store again
    // and seeds it. While the marker is locked, a filling goes on in another
    // process: its file is left as it is (and, torn here, stops the start).
    void halfFilledStoreIsMadeAgain_data()
    {
        QTest::addColumn<bool>("fillerAlive");
        QTest::newRow("the filling process died") << false;
        QTest::newRow("the filling process still runs") << true;
    }

    void halfFilledStoreIsMadeAgain()
    {
        QFETCH(bool, fillerAlive);
        const QString db = HalvernTest::dataDir() + "halvern.db";
        const QString marker = svc::Store::fillMarker(db);
        for (const QString& suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")})
            QFile::remove(db + suffix);
        const QByteArray torn = QByteArray("SQLite format 3") + QByteArray(40000, '\x5a');
        {
            QFile f(db);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(torn);
        }
        QFile::remove(marker);
        QCOMPARE(svc::createPrivateFile(marker, QByteArray()), 0);
        QFile held(marker);
        QVERIFY(held.open(QIODevice::ReadOnly));
        // An open file description of its own: the library's lock attempt
        // meets it as another process's.
        if (fillerAlive)
            QCOMPARE(::flock(held.handle(), LOCK_EX | LOCK_NB), 0);

        CServiceManager* svc = CServiceManager::GetInstance();
        const int rc = svc->StartupService();
        svc->CleanupService();
        CServiceManager::DelInstance();
        held.close();

        if (fillerAlive) {
            QCOMPARE(rc, int(SvcErr::DB_EXCEPTION));
            QCOMPARE(readFile(db), torn);
            QVERIFY(QFile::exists(marker));
            QFile::remove(marker);
            return;
        }
        QCOMPARE(rc, 0);
        QVERIFY(!QFile::exists(marker));
        QCOMPARE(queryValue(db, "PRAGMA quick_check"), QStringLiteral("ok"));
        QCOMPARE(queryValue(db, "PRAGMA journal_mode"), QStringLiteral("wal"));
        QVERIFY(queryValue(db, "SELECT COUNT(*) FROM devices").toInt() > 0);
        QFile log(HalvernTest::dataDir() + "log/halvern.log");
        QVERIFY(log.open(QIODevice::ReadOnly));
        QVERIFY(log.readAll().contains("was left half filled by its first start"));
    }

    // A first filling whose pages went to the file before its end (written
    // behind it while it goes on) still ends whole: all of it when it
    // commits, none of it when it fails, the file sound either way.
    void fillingWrittenBehindEndsWhole_data()
    {
        QTest::addColumn<int>("result");
        QTest::newRow("the filling commits") << 0;
        QTest::newRow("the filling fails") << int(SvcErr::DB_OPERATION_FAILED);
    }

    void fillingWrittenBehindEndsWhole()
    {
        QFETCH(int, result);
        const QStringList migrated = migratedStoreContents();
        const QString path = newStorePath(QStringLiteral("behind"));
        const int rows = 5000;
        {
            svc::Store store;
            QCOMPARE(store.open(path), 0);
            const qint64 before = QFileInfo(path).size();
            qint64 during = 0;
            int tempDuring = -1;
            const int rc = store.fillNew([&](sqlite3* db) {
                svc::WriteBehind behind(db);
                svc::Statement add(db, "INSERT INTO orgs(parent_id, type, name, sort) "
                                       "VALUES(0, 1, printf('%0200d', ?1), ?1)");
                for (int i = 1; i <= rows; ++i) {
                    add.reset();
                    add.bind(1, i);
                    if (!add.exec())
                        return int(SvcErr::DB_OPERATION_FAILED);
                    if (i % 1000 == 0)
                        behind.push();
                }
                during = QFileInfo(path).size();
                svc::Statement temp(db, "PRAGMA temp_store");
                tempDuring = temp.next() ? int(temp.int64(0)) : -1;
                return result;
            });
            QCOMPARE(rc, result);
            // The filling sorts through files; everyday writes journal in
            // memory again after it (1 is FILE, 2 MEMORY).
            QCOMPARE(tempDuring, 1);
            int tempAfter = -1;
            store.read([&](sqlite3* db) {
                svc::Statement temp(db, "PRAGMA temp_store");
                tempAfter = temp.next() ? int(temp.int64(0)) : -1;
                return 0;
            });
            QCOMPARE(tempAfter, 2);
            // The rows' pages were in the file before the filling ended.
            QVERIFY2(during > before + rows * 200, qPrintable(QString::number(during)));
            QVERIFY(!QFile::exists(svc::Store::fillMarker(path)));
        }
        QCOMPARE(queryValue(path, "PRAGMA integrity_check"), QStringLiteral("ok"));
        if (result != 0) {
            QCOMPARE(storeContents(path), migrated);
            return;
        }
        QCOMPARE(queryValue(path, "SELECT COUNT(*) || ' ' || SUM(sort) FROM orgs WHERE "
                                  "length(name) = 200"),
                 QStringLiteral("%1 %2").arg(rows).arg(qlonglong(rows) * (rows + 1) / 2));
    }

    // Closing any descriptor of a file lets go of every POSIX lock the
    // process holds on it, SQLite's included: the writes behind a first
    // filling keep to SQLite's own descriptor, and the filling's write lock
    // stays until it commits.
    void writeBehindKeepsTheFillingsLock()
    {
        const QString path = newStorePath(QStringLiteral("locks"));
        svc::Store store;
        QCOMPARE(store.open(path), 0);
        QStringList whileBehind;
        QStringList afterBehind;
        const int rc = store.fillNew([&](sqlite3* db) {
            svc::Statement add(db, "INSERT INTO orgs(parent_id, type, name, sort) "
                                   "VALUES(0, 1, printf('%0200d', ?1), ?1)");
            for (int i = 1; i <= 2000; ++i) {
                add.reset();
                add.bind(1, i);
                if (!add.exec())
                    return int(SvcErr::DB_OPERATION_FAILED);
            }
            {
                svc::WriteBehind behind(db);
                behind.push();
                whileBehind = locksHeldOn(path);
            }
            afterBehind = locksHeldOn(path);
            return 0;
        });
        QCOMPARE(rc, 0);
        QVERIFY2(!whileBehind.filter(QStringLiteral("WRITE")).isEmpty(),
                 qPrintable(whileBehind.join(QStringLiteral(", "))));
        QCOMPARE(afterBehind, whileBehind);
        QCOMPARE(queryValue(path, "SELECT COUNT(*) FROM orgs WHERE length(name) = 200"),
                 QStringLiteral("2000"));
    }

    void newStoreIsWhatTheMigrationsMake_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("fromTemplate");
        QTest::newRow("the built template") << QStringLiteral("built") << true;
        QTest::newRow("no template") << QStringLiteral("empty") << false;
        QTest::newRow("a template that is no database") << QStringLiteral("junk") << false;
        QTest::newRow("a template of an older schema") << QStringLiteral("older") << false;
        // A log left by a deleted store must not be replayed into the new one.
        QTest::newRow("a log left beside") << QStringLiteral("stale log") << false;
    }

    // A new store is written from the template the build makes of the
    // migrations; one that cannot be used leaves the migrations to make the
    // store. Either way the store is the one the migrations make, owner-only.
    void newStoreIsWhatTheMigrationsMake()
    {
        QFETCH(QString, kind);
        QFETCH(bool, fromTemplate);
        const QStringList migrated = migratedStoreContents();
        QVERIFY(migrated.contains(QStringLiteral("views: 1|0||0||NULL")));

        QByteArray image;
        QByteArray staleLog;
        if (kind == QLatin1String("junk")) {
            image = svc::sparseImage(QByteArray(8192, 'x'));
        } else if (kind == QLatin1String("older")) {
            const QString built = newStorePath(QStringLiteral("built"));
            QCOMPARE(svc::Store().open(built), 0);
            QByteArray database = readFile(built);
            QVERIFY(database.size() > 100);
            database[63] = char(svc::Store::kSchemaVersion - 1);
            image = svc::sparseImage(database);
        } else if (kind == QLatin1String("stale log")) {
            // A committed row still in the log of a store whose file then went.
            const QString gone = newStorePath(QStringLiteral("gone"));
            svc::Store store;
            QCOMPARE(store.open(gone), 0);
            QCOMPARE(store.write([](sqlite3* db) {
                return svc::Statement(db, "INSERT INTO config(id, data) VALUES(77, 'stale')").exec()
                           ? 0
                           : 1;
            }),
                     0);
            staleLog = readFile(gone + QStringLiteral("-wal"));
            QVERIFY(!staleLog.isEmpty());
        }
        if (kind != QLatin1String("built") && kind != QLatin1String("stale log"))
            svc::setStoreTemplateForTests(&image);
        const auto restore = qScopeGuard([] { svc::setStoreTemplateForTests(nullptr); });

        const QString path = newStorePath(QStringLiteral("new"));
        if (!staleLog.isEmpty()) {
            QFile log(path + QStringLiteral("-wal"));
            QVERIFY(log.open(QIODevice::WriteOnly));
            log.write(staleLog);
        }
        svc::Store store;
        QCOMPARE(store.open(path, true), 0);
        QCOMPARE(writtenFromTemplate(path), fromTemplate);
        QCOMPARE(store.schemaVersion(), svc::Store::kSchemaVersion);
        QCOMPARE(store.checkIntegrity(), 0);
        store.close();

        const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther
                                          | QFile::WriteOther;
        QCOMPARE(QFile::permissions(path) & others, QFile::Permissions());
        QCOMPARE(storeContents(path), migrated);
    }

    // A file written from its sparse image has the bytes the image was made
    // of, zeros and all; an image cut short or with its runs out of order
    // writes no file at all.
    void sparseImageWritesTheFileItWasMadeOf_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QByteArray mixed(70000, 0);
        mixed[0] = 'S';
        mixed[5] = 1;  // a short gap stays in the run
        mixed[40] = 2; // a long gap splits it
        mixed[4096 * 7 + 3] = 3;
        mixed[69999] = 4;
        QByteArray trailing("head");
        trailing.append(QByteArray(9000, 0));
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("zeros only") << QByteArray(8192, 0);
        QTest::newRow("no zeros") << QByteArray(5000, 'x');
        QTest::newRow("runs and gaps") << mixed;
        QTest::newRow("zeros at the end") << trailing;
    }

    void sparseImageWritesTheFileItWasMadeOf()
    {
        QFETCH(QByteArray, bytes);
        const QByteArray image = svc::sparseImage(bytes);
        const auto* data = reinterpret_cast<const unsigned char*>(image.constData());
        QCOMPARE(svc::sparseImageHead(data, size_t(image.size()), 100), bytes.left(100));
        const QString path = newStorePath(QStringLiteral("sparse"));
        QCOMPARE(svc::createPrivateFile(
                     path,
                     [&](int fd) { return svc::writeSparseImage(fd, data, size_t(image.size())); }),
                 0);
        QCOMPARE(readFile(path), bytes);

        const QString cut = newStorePath(QStringLiteral("cut"));
        const QByteArray shorter = image.left(image.size() - 1);
        const auto* shortData = reinterpret_cast<const unsigned char*>(shorter.constData());
        QVERIFY(svc::sparseImageHead(shortData, size_t(shorter.size()), 100).isEmpty());
        QCOMPARE(svc::createPrivateFile(cut,
                                        [&](int fd) {
                                            return svc::writeSparseImage(fd, shortData,
                                                                         size_t(shorter.size()));
                                        }),
                 EINVAL);
        QVERIFY(!QFileInfo::exists(cut));
        QCOMPARE(QDir(QFileInfo(cut).path()).entryList({QStringLiteral("cut*")}), QStringList());

        // Two runs of "ab", at 10 and then at 0.
        const QByteArray backwards = QByteArray::fromHex("14000000"
                                                         "0a000000020000006162"
                                                         "00000000020000006162");
        const auto* backwardsData = reinterpret_cast<const unsigned char*>(backwards.constData());
        QVERIFY(svc::sparseImageHead(backwardsData, size_t(backwards.size()), 100).isEmpty());
        errno = 0;
        QVERIFY(!svc::writeSparseImage(-1, backwardsData, size_t(backwards.size())));
        QCOMPARE(errno, EINVAL);
    }

    // Openers of one new store at once: each finds a whole database (none
    // half-written by another), and no partial file is left behind.
    void newStoreOpenedAtOnceIsWholeForEach()
    {
        const QStringList migrated = migratedStoreContents();
        const QString path = newStorePath(QStringLiteral("together"));
        std::vector<int> results(4, -1);
        std::vector<std::thread> openers;
        for (size_t i = 0; i < results.size(); ++i)
            openers.emplace_back([&path, &results, i] {
                svc::Store store;
                results[i] = store.open(path);
            });
        for (std::thread& opener : openers)
            opener.join();
        for (const int rc : results)
            QCOMPARE(rc, 0);
        QCOMPARE(storeContents(path), migrated);
        const QStringList partial =
            QDir(QFileInfo(path).absolutePath()).entryList({QStringLiteral("together.db.*")});
        QVERIFY2(partial.isEmpty(), qPrintable(partial.join(QLatin1Char(' '))));
    }

    // A store of an older schema takes the steps it lacks, its rows kept.
    void olderStoreTakesTheStepsItLacks()
    {
        const QString path = newStorePath(QStringLiteral("older"));
        QCOMPARE(svc::Store().open(path), 0);
        // As the schema before the last step had it.
        QVERIFY(runSql(path, "DROP TRIGGER onvif_devices_of_device;"
                             "DROP TRIGGER onvif_channels_of_channel;"
                             "DROP TABLE onvif_channels;"
                             "DROP TABLE onvif_devices;"
                             "ALTER TABLE ptz_presets DROP COLUMN token;"
                             "INSERT INTO config(id, data) VALUES(77, 'kept');"
                             "PRAGMA user_version=35;"));
        svc::Store store;
        QCOMPARE(store.open(path), 0);
        QCOMPARE(store.schemaVersion(), svc::Store::kSchemaVersion);
        store.close();
        QStringList expected = migratedStoreContents();
        expected << QStringLiteral("config: 77|kept");
        expected.sort();
        QCOMPARE(storeContents(path), expected);
    }

    void damagedDatabaseFailsTheStart()
    {
        const QString db = HalvernTest::dataDir() + "halvern.db";
        for (const QString& suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")})
            QFile::remove(db + suffix);
        QByteArray junk(64 * 1024, '\0');
        for (int i = 0; i < junk.size(); ++i)
            junk[i] = char((i * 131 + 7) & 0xff);
        {
            QFile f(db);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(junk);
        }

        CServiceManager* svc = CServiceManager::GetInstance();
        CStartupParam p;
        p.port = 1234;
        QVERIFY(svc->GetSysConfig(SysConfigId::STARTUP, &p) != 0);
        QCOMPARE(p.port, 1234); // untouched on failure
        const int rc = svc->StartupService();
        QVERIFY(rc != 0);
        QCOMPARE(rc, int(SvcErr::DB_EXCEPTION));
        svc->CleanupService();
        CServiceManager::DelInstance();

        QFile f(db);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), junk); // never silently replaced

        QFile log(HalvernTest::dataDir() + "log/halvern.log");
        QVERIFY(log.open(QIODevice::ReadOnly));
        const QByteArray text = log.readAll();
        QVERIFY(text.contains("damaged or not a database"));
        QVERIFY(text.contains(" L5 "));
    }

    // The connection leaves its locking to the store: threads writing rows
    // in transactions while others count them must all succeed and lose
    // nothing.
    void threadsShareTheConnection()
    {
        const QString path = HalvernTest::dataDir() + "threads.db";
        svc::Store store;
        QCOMPARE(store.open(path), 0);
        QCOMPARE(store.write([](sqlite3* db) {
            return svc::Statement(db, "CREATE TABLE t (n INTEGER NOT NULL)").exec() ? 0 : 1;
        }),
                 0);
        constexpr int kThreads = 4;
        constexpr int kRows = 100;
        std::atomic<int> failures{0};
        std::atomic<int> shrank{0};
        std::vector<std::thread> threads;
        for (int t = 0; t < kThreads; ++t) {
            threads.emplace_back([&, t] {
                long long seen = 0;
                for (int i = 0; i < kRows; ++i) {
                    const int w = store.write([&](sqlite3* db) {
                        svc::Statement st(db, "INSERT INTO t (n) VALUES (?)");
                        st.bind(1, t * kRows + i);
                        return st.exec() ? 0 : 1;
                    });
                    long long count = -1;
                    const int r = store.read([&](sqlite3* db) {
                        svc::Statement st(db, "SELECT count(*), sum(n) FROM t");
                        if (!st.next())
                            return 1;
                        count = st.int64(0);
                        return 0;
                    });
                    if (w != 0 || r != 0)
                        ++failures;
                    if (count < seen)
                        ++shrank;
                    seen = count;
                }
            });
        }
        for (std::thread& thread : threads)
            thread.join();
        QCOMPARE(failures.load(), 0);
        QCOMPARE(shrank.load(), 0);
        long long rows = 0;
        long long sum = 0;
        QCOMPARE(store.read([&](sqlite3* db) {
            svc::Statement st(db, "SELECT count(*), sum(n) FROM t");
            if (!st.next())
                return 1;
            rows = st.int64(0);
            sum = st.int64(1);
            return 0;
        }),
                 0);
        constexpr long long kAll = kThreads * kRows;
        QCOMPARE(rows, kAll);
        QCOMPARE(sum, kAll * (kAll - 1) / 2);
        store.close();
    }

    // The store keeps its prepared statements for the next use of the same
    // text: each use must still start as a new statement would, on its own
    // store, nested or not, and one in use when the store closes must end
    // without harm.
    void keptStatementsStartAfresh()
    {
        svc::Store first;
        svc::Store second;
        QCOMPARE(first.open(newStorePath(QStringLiteral("kept1"))), 0);
        QCOMPARE(second.open(newStorePath(QStringLiteral("kept2"))), 0);
        const auto fill = [](svc::Store& store, std::vector<int> rows) {
            return store.write([&rows](sqlite3* db) {
                if (!svc::Statement(db, "CREATE TABLE t (n INTEGER NOT NULL)").exec())
                    return 1;
                for (const int n : rows)
                    if (!svc::Statement(db, "INSERT INTO t (n) VALUES (?)").bind(1, n).exec())
                        return 1;
                return 0;
            });
        };
        QCOMPARE(fill(first, {1, 2, 3}), 0);
        QCOMPARE(fill(second, {7}), 0);
        const char* const all = "SELECT n FROM t ORDER BY n";
        const auto rowsOf = [all](svc::Store& store) {
            QList<long long> rows;
            store.read([&](sqlite3* db) {
                svc::Statement st(db, all);
                while (st.next())
                    rows << st.int64(0);
                return 0;
            });
            return rows;
        };
        QCOMPARE(rowsOf(first), (QList<long long>{1, 2, 3}));
        // The same text on another store reads that store.
        QCOMPARE(rowsOf(second), (QList<long long>{7}));
        QCOMPARE(first.read([all](sqlite3* db) {
            // Left after its first row: the next use starts at the first again.
            {
                svc::Statement st(db, all);
                if (!st.next() || st.int64(0) != 1)
                    return 1;
            }
            svc::Statement outer(db, all);
            if (!outer.next() || outer.int64(0) != 1 || !outer.next() || outer.int64(0) != 2)
                return 2;
            // The same text inside: a statement of its own, from the start.
            svc::Statement inner(db, all);
            if (!inner.next() || inner.int64(0) != 1)
                return 3;
            if (!outer.next() || outer.int64(0) != 3)
                return 4;
            return 0;
        }),
                 0);
        // Bindings go with the use that made them.
        QCOMPARE(first.read([](sqlite3* db) {
            const char* const unbound = "SELECT ?1 IS NULL";
            {
                svc::Statement st(db, unbound);
                st.bind(1, 5);
                if (!st.next() || st.int64(0) != 0)
                    return 1;
            }
            svc::Statement st(db, unbound);
            return st.next() && st.int64(0) == 1 ? 0 : 2;
        }),
                 0);
        // In use as its store closes: it ends on its own, and the store
        // opened again reads as before.
        const QString path = first.path();
        bool stepped = false;
        first.read([&](sqlite3* db) {
            svc::Statement st(db, all);
            stepped = st.next();
            first.close();
            return 0;
        });
        QVERIFY(stepped);
        QCOMPARE(first.open(path), 0);
        QCOMPARE(rowsOf(first), (QList<long long>{1, 2, 3}));
        QCOMPARE(rowsOf(second), (QList<long long>{7}));
        first.close();
        second.close();
    }

    // A session's many texts used once (its searches) push out the least
    // recently used, never one used since: a fixed statement used now and
    // then, or first used after them all, stays prepared.
    void keptStatementsAreTheLastUsed()
    {
        svc::Store store;
        QCOMPARE(store.open(newStorePath(QStringLiteral("kept3"))), 0);
        const auto run = [&store](const std::string& sql) {
            return store.read([&sql](sqlite3* db) {
                svc::Statement st(db, sql.c_str());
                return st.next() ? 0 : 1;
            });
        };
        const auto search = [](int n) { return "SELECT " + std::to_string(n); };
        // What the connection holds prepared while none is in use.
        std::multiset<std::string> kept;
        const auto look = [&] {
            kept.clear();
            store.read([&kept](sqlite3* db) {
                for (sqlite3_stmt* st = sqlite3_next_stmt(db, nullptr); st;
                     st = sqlite3_next_stmt(db, st))
                    kept.insert(sqlite3_sql(st));
                return 0;
            });
        };
        const std::string often = "SELECT 'often'";
        const std::string late = "SELECT 'late'";
        QCOMPARE(run(often), 0);
        for (int n = 0; n < 600; ++n) {
            QCOMPARE(run(search(n)), 0);
            if (n % 100 == 99)
                QCOMPARE(run(often), 0);
        }
        QCOMPARE(run(late), 0);
        look();
        QCOMPARE(kept.count(often), size_t(1));
        QCOMPARE(kept.count(late), size_t(1));
        QCOMPARE(kept.count(search(599)), size_t(1));
        QCOMPARE(kept.count(search(0)), size_t(0));
        // Bounded all the same: prepared again, the oldest goes, once.
        QVERIFY(kept.size() <= 256);
        const size_t before = kept.size();
        QCOMPARE(run(search(0)), 0);
        look();
        QCOMPARE(kept.size(), before);
        QCOMPARE(kept.count(search(0)), size_t(1));
        QCOMPARE(kept.count(often), size_t(1));
        store.close();
    }

    // Every commit reaches the file itself by the store's own checkpoints,
    // while the store stays open: one after a quiet time too, while the
    // checkpointer slept on no timer.
    void commitsAreCheckpointedIntoTheFile()
    {
        svc::Store store;
        const QString path = newStorePath(QStringLiteral("checkpointed"));
        QCOMPARE(store.open(path), 0);
        for (int round = 0; round < 3; ++round) {
            QCOMPARE(store.write([round](sqlite3* db) {
                if (!svc::Statement(db, "CREATE TABLE IF NOT EXISTS t (pad TEXT)").exec())
                    return 1;
                return svc::Statement(db, "INSERT INTO t (pad) VALUES (?)")
                               .bind(1, std::string(300000, char('a' + round)))
                               .exec()
                           ? 0
                           : 1;
            }),
                     0);
            const QByteArray written(1000, char('a' + round));
            QTRY_VERIFY2(
                readFile(path).contains(written),
                qPrintable(
                    QStringLiteral("commit %1 of 3 is not in the file after 5 s").arg(round + 1)));
        }
        store.close();
    }

    // What the connection keeps only for speed goes when asked, and what is
    // used again is made again; while another thread uses the store the
    // asker is not held up and nothing is taken from under the user.
    void idleMemoryIsGivenBack()
    {
        svc::Store store;
        QCOMPARE(store.open(newStorePath(QStringLiteral("idle"))), 0);
        QCOMPARE(store.write([](sqlite3* db) {
            if (!svc::Statement(db, "CREATE TABLE t (n INTEGER NOT NULL, pad TEXT)").exec())
                return 1;
            for (int n = 0; n < 2000; ++n)
                if (!svc::Statement(db, "INSERT INTO t (n, pad) VALUES (?, ?)")
                         .bind(1, n)
                         .bind(2, std::string(200, 'x'))
                         .exec())
                    return 1;
            return 0;
        }),
                 0);
        const char* const sum = "SELECT sum(n) FROM t";
        const auto runSum = [&] {
            long long total = -1;
            store.read([&](sqlite3* db) {
                svc::Statement st(db, sum);
                total = st.next() ? st.int64(0) : -1;
                return 0;
            });
            return total;
        };
        struct Held
        {
            int statements = 0;
            int cacheBytes = 0;
        };
        const auto held = [&store] {
            Held h;
            store.read([&h](sqlite3* db) {
                for (sqlite3_stmt* st = sqlite3_next_stmt(db, nullptr); st;
                     st = sqlite3_next_stmt(db, st))
                    ++h.statements;
                int high = 0;
                sqlite3_db_status(db, SQLITE_DBSTATUS_CACHE_USED, &h.cacheBytes, &high, 0);
                return 0;
            });
            return h;
        };
        QCOMPARE(runSum(), 1999LL * 2000 / 2);
        // The reads' own connection keeps the sum's statement.
        const Held before = held();
        QVERIFY(before.statements >= 1);
        QVERIFY(before.cacheBytes > 0);

        QVERIFY(store.releaseIdleMemory());
        const Held after = held();
        QCOMPARE(after.statements, 0);
        QVERIFY2(
            after.cacheBytes < before.cacheBytes,
            qPrintable(QStringLiteral("%1 -> %2").arg(before.cacheBytes).arg(after.cacheBytes)));
        QCOMPARE(runSum(), 1999LL * 2000 / 2);
        QCOMPARE(held().statements, 1);

        // Busy: a writer on another thread holds the store, midway through
        // its transaction; a reader's own connection is not given back
        // while it reads.
        std::promise<void> inside;
        std::promise<void> letGo;
        std::shared_future<void> released = letGo.get_future().share();
        long long readerTotal = -1;
        std::thread reader([&] {
            store.read([&](sqlite3* db) {
                svc::Statement st(db, "SELECT n FROM t ORDER BY n");
                st.next();
                inside.set_value();
                released.wait();
                while (st.next())
                    readerTotal = st.int64(0);
                return 0;
            });
        });
        inside.get_future().wait();
        QVERIFY(store.releaseIdleMemory());
        letGo.set_value();
        reader.join();
        QCOMPARE(readerTotal, 1999LL);
        QCOMPARE(held().statements, 2);
        std::promise<void> writing;
        std::promise<void> endWrite;
        std::shared_future<void> writeEnds = endWrite.get_future().share();
        std::thread writer([&] {
            store.write([&](sqlite3*) {
                writing.set_value();
                writeEnds.wait();
                return 0;
            });
        });
        writing.get_future().wait();
        QVERIFY(!store.releaseIdleMemory());
        endWrite.set_value();
        writer.join();
        store.close();
        QVERIFY(!store.releaseIdleMemory());
    }

    // Regression: a read of the GUI thread waited for the lock while a
    // library thread's write synced the disk (hundreds of ms on a busy disk).
    // A read now has a connection of its own and sees the last commit.
    void readsDoNotWaitForAWrite()
    {
        svc::Store store;
        QCOMPARE(store.open(newStorePath(QStringLiteral("readers"))), 0);
        QCOMPARE(store.write([](sqlite3* db) {
            return svc::Statement(db, "CREATE TABLE t (n INTEGER NOT NULL)").exec()
                           && svc::Statement(db, "INSERT INTO t (n) VALUES (1)").exec()
                       ? 0
                       : 1;
        }),
                 0);
        const auto count = [&store] {
            long long n = -1;
            const int rc = store.read([&](sqlite3* db) {
                svc::Statement st(db, "SELECT count(*) FROM t");
                n = st.next() ? st.int64(0) : -1;
                // A read inside a read keeps the connection and its snapshot.
                long long again = -2;
                store.read([&](sqlite3* inner) {
                    svc::Statement st2(inner, "SELECT count(*) FROM t");
                    again = st2.next() ? st2.int64(0) : -1;
                    return inner == db ? 0 : 1;
                });
                return again == n ? 0 : 1;
            });
            return rc == 0 ? n : -3;
        };
        std::promise<void> written;
        std::promise<void> commit;
        std::shared_future<void> mayCommit = commit.get_future().share();
        long long seenInside = -1;
        std::thread writer([&] {
            store.write([&](sqlite3* db) {
                svc::Statement(db, "INSERT INTO t (n) VALUES (2)").exec();
                // The writer's own reads see its uncommitted row.
                store.read([&](sqlite3* same) {
                    svc::Statement st(same, "SELECT count(*) FROM t");
                    seenInside = st.next() ? st.int64(0) : -1;
                    return 0;
                });
                written.set_value();
                mayCommit.wait();
                return 0;
            });
        });
        written.get_future().wait();
        // The write holds the store's lock until it is let go: a read that
        // waited for it would never come back here.
        QCOMPARE(count(), 1LL);
        QCOMPARE(store.takeLongestLockWaitUs(std::this_thread::get_id()), 0LL);
        commit.set_value();
        writer.join();
        QCOMPARE(seenInside, 2LL);
        QCOMPARE(count(), 2LL);
        store.close();
        QCOMPARE(store.read([](sqlite3*) { return 0; }), int(SvcErr::DB_CONNECT_FAILED));
    }

    // Regression: the first filling's scratch files were detached through a
    // read, which now runs on a connection of its own that never had them;
    // the files were removed from under the store's connection, and every
    // write after it failed (a disk I/O error, and no login at all).
    void aFileAWriteAttachedIsDetachedOnTheStoresConnection()
    {
        svc::Store store;
        const QString path = newStorePath(QStringLiteral("attached"));
        QCOMPARE(store.open(path), 0);
        const auto run = [](sqlite3* db, const std::string& sql) {
            return sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK ? 0 : 1;
        };
        QCOMPARE(store.write([&](sqlite3* db) { return run(db, "CREATE TABLE t (n INTEGER)"); }),
                 0);
        const QString scratch = path + QStringLiteral("-scratch");
        {
            sqlite3* db = nullptr;
            QCOMPARE(sqlite3_open(QFile::encodeName(scratch).constData(), &db), SQLITE_OK);
            QCOMPARE(run(db, "CREATE TABLE s (n INTEGER); INSERT INTO s VALUES (7)"), 0);
            sqlite3_close(db);
        }
        const auto count = [&store] {
            long long n = -1;
            store.read([&](sqlite3* db) {
                svc::Statement st(db, "SELECT count(*) FROM t");
                n = st.next() ? st.int64(0) : -1;
                return 0;
            });
            return n;
        };
        QCOMPARE(count(), 0LL);
        QCOMPARE(store.write([&](sqlite3* db) {
            svc::Statement attach(db, "ATTACH ? AS scratch");
            attach.bind(1, scratch.toStdString());
            return attach.exec() ? run(db, "INSERT INTO main.t SELECT n FROM scratch.s") : 1;
        }),
                 0);
        QCOMPARE(count(), 1LL);
        // A read's connection has no such file to let go of.
        QCOMPARE(store.read([&](sqlite3* db) { return run(db, "DETACH scratch"); }), 1);
        // Nor can a write's transaction let go of it.
        QCOMPARE(store.write([&](sqlite3*) {
            return store.onOwnConnection([&](sqlite3* db) { return run(db, "DETACH scratch"); });
        }),
                 int(SvcErr::DB_OPERATION_FAILED));
        QCOMPARE(store.onOwnConnection([&](sqlite3* db) { return run(db, "DETACH scratch"); }), 0);
        QVERIFY(QFile::remove(scratch));
        QCOMPARE(store.write([&](sqlite3* db) { return run(db, "INSERT INTO t VALUES (8)"); }), 0);
        QCOMPARE(count(), 2LL);
        store.close();
        QCOMPARE(store.onOwnConnection([](sqlite3*) { return 0; }), int(SvcErr::DB_CONNECT_FAILED));
    }

    void logLinesCarryTheirFields()
    {
        CServiceManager::SysLog(4242, 77, 3, "UI/test", 12,
                                QStringLiteral("Invalid pane [%1]\nforged").arg(3));
        QFile log(HalvernTest::dataDir() + "log/halvern.log");
        QVERIFY(log.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = log.readAll().split('\n');
        QByteArray mine;
        for (const QByteArray& l : lines)
            if (l.contains("UI/test"))
                mine = l;
        QVERIFY(mine.contains(" 4242 77 L3 UI/test:12 Invalid pane [3] forged"));
    }

    void logRotatesBySize()
    {
        const QString path = HalvernTest::dataDir() + "log/halvern.log";
        const QString big(32 * 1024, QLatin1Char('x'));
        for (int i = 0; i < 200; ++i)
            CServiceManager::SysLog(1, 1, 2, "UI/test", i, big);
        QVERIFY(QFileInfo(path).size() <= 4 * 1024 * 1024);
        QVERIFY(QFileInfo::exists(path + ".1"));
        QVERIFY(QFileInfo(path + ".1").size() > 3 * 1024 * 1024);
        QVERIFY(!QFileInfo::exists(path + ".4")); // a bounded number of old files
    }
};

HALVERN_TEST_MAIN(TestStore)
#include "tst_store.moc"
