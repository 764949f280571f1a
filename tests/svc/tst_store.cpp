// The store: schema on a fresh folder, and a damaged database makes the start
// fail with a code and a log line while the file stays as it was; its one
// connection shared by threads that read and write at once.

#include "common_util.h"
#include "service_manager.h"
#include "test_env.h"

#include "store/store.h"

#include <sqlite3.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtTest>

#include <atomic>
#include <thread>
#include <vector>

class TestStore : public QObject
{
    Q_OBJECT

private slots:
    void freshFolderStarts()
    {
        CServiceManager* svc = CServiceManager::GetInstance();
        svc->WriteVersionRecord();
        QCOMPARE(svc->StartupService(), 0);
        QVERIFY(QFile::exists(HalvernTest::dataDir() + "halvern.db"));
        svc->CleanupService();
        CServiceManager::DelInstance();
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
