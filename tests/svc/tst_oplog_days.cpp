// The operation log's counts and far jumps that the records' day counts
// answer: each count is the number of records the search lists, and each
// jump gives the rows that counting from the newest gives, over days with
// and without records, several records to a second (at midnight and at
// the last second of a day too), ranges that hold whole days or only parts,
// after records are removed and after a trim by retention; and a store of
// the schema before the day counts gets them from its records.

#include "../../svc/src/core/library_clock.h"
#include "../../svc/src/oplog.h"
#include "../../svc/src/store/keyset_page.h"
#include "../../svc/src/store/store.h"
#include "library_under_test.h"
#include "record_jumps.h"
#include "service_manager.h"
#include "sim_site.h"
#include "store_sql.h"
#include "svc_sys_config.h"
#include "test_env.h"

#include <sqlite3.h>

#include <QDateTime>
#include <QDir>
#include <QtTest>

#include <algorithm>
#include <vector>

using HalvernTest::lib;

namespace {

using HalvernTest::sqlOn;

long long g_daysNow = 0;
long long daysFakeNow()
{
    return g_daysNow;
}

// 2026-03-01 00:00:00 UTC: the first of the five days of the fixture.
const long long kDay0 = 1772323200;

std::string dayText(int day, const char* time)
{
    return QDateTime::fromSecsSinceEpoch(kDay0 + day * 86400LL, Qt::UTC)
               .toString(QStringLiteral("yyyy-MM-dd "))
               .toStdString()
           + time;
}

std::string between(int fromDay, const char* fromTime, int toDay, const char* toTime)
{
    return "fl_log_time BETWEEN '" + dayText(fromDay, fromTime) + "' AND '" + dayText(toDay, toTime)
           + "'";
}

QString storePath()
{
    return HalvernTest::dataDir() + QStringLiteral("halvern.db");
}

// The rows of the day counts that the records do not make, either way.
long long dayCountsAmiss(const QString& path)
{
    return sqlOn(path, "SELECT COUNT(*) FROM (SELECT * FROM (SELECT day, user, type, module, "
                       "result, n FROM oplog_days EXCEPT SELECT substr(time, 1, 10), user, "
                       "type, module, result, COUNT(*) FROM oplog GROUP BY 1, 2, 3, 4, 5) "
                       "UNION ALL SELECT * FROM (SELECT substr(time, 1, 10), user, type, "
                       "module, result, COUNT(*) FROM oplog GROUP BY 1, 2, 3, 4, 5 EXCEPT "
                       "SELECT day, user, type, module, result, n FROM oplog_days))");
}

std::vector<long long> idsOf(const std::list<CLogBean>& rows)
{
    std::vector<long long> ids;
    for (const CLogBean& l : rows)
        ids.push_back(l.id);
    return ids;
}

void writeLog(long long at, int i)
{
    static const char* const users[] = {"admin", "adm1", "op1", "op2", "adm2"};
    g_daysNow = at;
    svc::OpLogEntry e;
    e.type = i % 3;
    e.module = i % 5;
    e.result = i % 4 == 0 ? 2019 : 0;
    e.operation = 4;
    e.user = users[i % 5];
    e.devName = i % 6 == 0 ? "Gate 3" : "Camera " + std::to_string(i % 7);
    svc::logOperation(e);
}

} // namespace

class OpLogDaysTest : public QObject
{
    Q_OBJECT

    int m_stage = 0;

    // 0: as written; 1: every fifth record removed; 2: then the records
    // before noon of the second day trimmed by retention.
    void reachStage(int stage)
    {
        if (m_stage < 1 && stage >= 1) {
            QCOMPARE(sqlOn(storePath(), "DELETE FROM oplog WHERE id % 5 = 0; SELECT changes()") > 0,
                     true);
            m_stage = 1;
        }
        if (m_stage < 2 && stage >= 2) {
            QCOMPARE(HalvernTest::loginAdmin(), 0);
            const long long before = sqlOn(storePath(), "SELECT COUNT(*) FROM oplog");
            g_daysNow = kDay0 + 86400 + 43200 + 10 * 86400;
            CLogParam p;
            QCOMPARE(lib()->GetSysConfig(102, &p), 0);
            p.operationLogRetention = 0; // 10 days
            QCOMPARE(lib()->SetSysConfig(102, &p), 0);
            QVERIFY(sqlOn(storePath(), "SELECT COUNT(*) FROM oplog") < before);
            QCOMPARE(sqlOn(storePath(), ("SELECT COUNT(*) FROM oplog WHERE time < '"
                                         + dayText(1, "12:00:00") + "'")
                                            .c_str()),
                     0LL);
            m_stage = 2;
        }
    }

private slots:
    void initTestCase()
    {
        g_daysNow = kDay0 - 3 * 86400;
        svc::setClockForTests(&daysFakeNow);
        svc::setKeysetFarJumpForTests(1); // every jump through the day counts
        QCOMPARE(lib()->StartupService(), 0);
        QCOMPARE(HalvernTest::loginAdmin(), 0);
        CLogParam p;
        QCOMPARE(lib()->GetSysConfig(102, &p), 0);
        p.operationLogRetention = 3; // kept until the trim
        QCOMPARE(lib()->SetSysConfig(102, &p), 0);
        for (auto [name, level] : {std::pair<const char*, int>{"adm1", USER_LEVEL_ADMIN},
                                   {"adm2", USER_LEVEL_ADMIN},
                                   {"op1", USER_LEVEL_OPERATOR},
                                   {"op2", USER_LEVEL_OPERATOR}}) {
            CUserBean u;
            u.name = name;
            u.password = "Pass-Word-1";
            u.level = level;
            QCOMPARE(lib()->UserAddElement(u), 0);
        }
        // Five days, the third without records; three records to a second at
        // midnight, at the last second of the day and at noon.
        // Written in time order, as the library writes them.
        std::vector<long long> times;
        for (int day : {0, 1, 3, 4}) {
            const long long d = kDay0 + day * 86400LL;
            for (long long at : {d, d, d, d + 1, d + 3600, d + 43200, d + 43200, d + 43200,
                                 d + 86399, d + 86399, d + 86399})
                times.push_back(at);
            for (int k = 1; k <= 24; ++k)
                times.push_back(d + k * 3500);
        }
        std::sort(times.begin(), times.end());
        for (size_t i = 0; i < times.size(); ++i)
            writeLog(times[i], int(i));
        QCOMPARE(dayCountsAmiss(storePath()), 0LL);
    }

    void cleanupTestCase()
    {
        svc::setKeysetFarJumpForTests(1000);
        lib()->SessionLogout();
        lib()->CleanupService();
        CServiceManager::DelInstance();
        svc::setClockForTests(nullptr);
    }

    void searchesMatchTheRecords_data()
    {
        QTest::addColumn<int>("stage");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("condition");
        const std::vector<std::pair<const char*, std::string>> conditions = {
            {"every record", ""},
            {"a type", "fl_log_type= 1"},
            {"a module, failed", "fl_log_module= 2 AND fl_log_result!= 0"},
            {"users containing", "fl_log_user LIKE '%op%'"},
            {"users listed", "fl_log_user IN ('op1','adm1','admin')"},
            {"whole days", between(1, "00:00:00", 4, "23:59:59")},
            {"parts of days at both ends", between(0, "12:00:00", 4, "06:00:00")},
            {"last second to first second", between(0, "23:59:59", 4, "00:00:00")},
            {"within one day", between(1, "00:00:01", 1, "23:59:58")},
            {"two ranges", between(0, "06:00:00", 3, "23:59:59") + " AND "
                               + between(1, "00:00:00", 4, "12:00:00")},
            {"a range the wrong way round", between(3, "00:00:00", 1, "00:00:00")},
            {"one second", "fl_log_time = '" + dayText(3, "23:59:59") + "'"},
            {"bounds not of the stored form", "fl_log_time BETWEEN '2026' AND '2027'"},
            {"a type in parts of days", "fl_log_type= 0 AND fl_log_user LIKE '%d%' AND "
                                            + between(0, "00:00:01", 3, "12:00:00")},
            {"device name containing", "fl_log_devname LIKE '%era 1%'"},
            {"device name and whole days",
             "fl_log_devname = 'Gate 3' AND " + between(1, "00:00:00", 3, "23:59:59")},
            {"a type and a module, device name containing",
             "fl_log_type= 1 AND fl_log_module= 2 AND fl_log_devname LIKE '%era%'"},
            {"a type and a module, device name containing, parts of days",
             "fl_log_type= 1 AND fl_log_module= 2 AND fl_log_devname LIKE '%era%' AND "
                 + between(0, "00:00:01", 4, "23:59:58")},
            {"a type and a module, failed, users and device names containing",
             "fl_log_type= 2 AND fl_log_module= 0 AND fl_log_result!= 0 AND fl_log_user LIKE "
             "'%adm%' AND fl_log_devname LIKE '%a%'"},
        };
        for (int stage : {0, 1, 2}) {
            static const char* const stages[] = {"as written", "after removals", "after a trim"};
            for (const char* user : {"admin", "adm1"}) {
                for (const auto& c : conditions) {
                    const QByteArray row = QByteArray(stages[stage]) + ", " + user + ": " + c.first;
                    QTest::newRow(row.constData())
                        << stage << QString(user) << QString::fromStdString(c.second);
                }
            }
        }
    }

    // The count is the number of records listed, and every far jump (from a
    // page's key, from the newest and from the oldest record, and past the
    // last match) gives the page that counting from the newest gives.
    void searchesMatchTheRecords()
    {
        QFETCH(int, stage);
        QFETCH(QString, user);
        QFETCH(QString, condition);
        reachStage(stage);
        QCOMPARE(dayCountsAmiss(storePath()), 0LL);
        lib()->SessionLogout();
        if (user == QLatin1String("admin"))
            QCOMPARE(HalvernTest::loginAdmin(), 0);
        else
            QCOMPARE(lib()->SessionLogin(user.toUtf8().constData(), "Pass-Word-1", 0), 0);
        const QByteArray cond = condition.toUtf8();

        unsigned int queried = 0;
        QCOMPARE(lib()->LogQueryElement(cond.constData(), &queried), 0);
        std::list<CLogBean> listed;
        QCOMPARE(lib()->LogGetElement(0, 0, listed), 0);
        const int total = int(listed.size());
        QCOMPARE(int(queried), total);
        unsigned int counted = 12345;
        QCOMPARE(lib()->LogCountElement(cond.constData(), &counted), 0);
        QCOMPARE(int(counted), total);

        std::vector<long long> all;
        for (const CLogBean& l : listed)
            all.push_back(l.id);
        HalvernTest::checkRecordJumps(
            all, 7,
            [&cond](int move, CRecordPageKey key, long long skip, int count,
                    CRecordPageSpan* span) {
                CRecordPageQuery q;
                q.move = move;
                q.key = key;
                q.skip = skip;
                q.count = count;
                std::list<CLogBean> rows;
                CRecordPageSpan s;
                const int rc = lib()->LogQueryPage(cond.constData(), q, rows, s);
                if (span)
                    *span = s;
                return rc == 0 ? idsOf(rows) : std::vector<long long>{-rc};
            });
    }

    // A store of the schema before the day counts gets them from its
    // records, and keeps them with the records written after.
    void olderStoreCountsItsDays()
    {
        const QString path = QDir(HalvernTest::dataDir()).filePath(QStringLiteral("older.db"));
        QCOMPARE(svc::Store().open(path), 0);
        QCOMPARE(sqlOn(path, "INSERT INTO oplog(type, module, result, time, user, operation) "
                             "VALUES(1, 2, 0, '2026-03-01 10:00:00', 'op1', 4), "
                             "(1, 2, 0, '2026-03-01 23:59:59', 'op1', 4), "
                             "(0, 1, 7, '2026-03-02 00:00:00', 'adm1', 4);"
                             "DROP TRIGGER oplog_days_of_insert; DROP TRIGGER oplog_days_of_delete;"
                             "DROP TRIGGER oplog_days_of_update; DROP TABLE oplog_days;"
                             "DROP INDEX oplog_by_devname_time; PRAGMA user_version=37;"
                             "SELECT COUNT(*) FROM oplog"),
                 3LL);
        svc::Store store;
        QCOMPARE(store.open(path), 0);
        QCOMPARE(store.schemaVersion(), svc::Store::kSchemaVersion);
        store.close();
        QCOMPARE(sqlOn(path, "SELECT SUM(n) FROM oplog_days"), 3LL);
        QCOMPARE(dayCountsAmiss(path), 0LL);
        QCOMPARE(sqlOn(path, "INSERT INTO oplog(type, module, result, time, user, operation) "
                             "VALUES(1, 2, 0, '2026-03-01 11:00:00', 'op1', 4);"
                             "UPDATE oplog SET user = 'op2', time = '2026-03-05 01:00:00' "
                             "WHERE time = '2026-03-02 00:00:00';"
                             "DELETE FROM oplog WHERE time = '2026-03-01 10:00:00';"
                             "SELECT SUM(n) FROM oplog_days"),
                 3LL);
        QCOMPARE(dayCountsAmiss(path), 0LL);
    }
};

HALVERN_TEST_MAIN(OpLogDaysTest)
#include "tst_oplog_days.moc"
