// Operation-log query figures over a large log: an administrator's query with
// every filter of the log page (its count, then its first page), the whole
// log's count and pages read on one after the other and from the middle, and
// reading 100,000 matches and writing them as CSV lines; with the plans SQLite
// makes for the count and the page statements. Prints its figures; it asserts
// nothing.
//
//   bench_oplog_query [records, default 1000000]

#include "bench_aim.h"
#include "service_manager.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <cstring>

namespace {

using Clock = std::chrono::steady_clock;

CServiceManager* svc()
{
    return CServiceManager::GetInstance();
}

double msSince(Clock::time_point t)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

bool addUser(const char* name, int level)
{
    CUserBean u;
    u.name = name;
    u.password = "Bench-Pass-1";
    u.level = level;
    return svc()->UserAddElement(u) == 0;
}

// Fills the log straight into the store file: records of an administrator,
// another administrator and five operators over the last 60 days. op1 gets
// 100,000 of them, the export's matches. seenByAdm1 is set to how many of
// them adm1 may see (its own and the operators'), what the whole log's count
// must find. False unless every record was written.
bool fill(const QString& dbPath, int records, long long& seenByAdm1)
{
    seenByAdm1 = 0;
    sqlite3* db = nullptr;
    if (sqlite3_open(QFile::encodeName(dbPath).constData(), &db) != SQLITE_OK)
        return false;
    sqlite3_busy_timeout(db, 10000);
    sqlite3_stmt* st = nullptr;
    if (sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr) != SQLITE_OK
        || sqlite3_prepare_v2(db,
                              "INSERT INTO oplog(type, module, result, time, user, operation, "
                              "p1, p2, devname) VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?)",
                              -1, &st, nullptr)
               != SQLITE_OK) {
        std::fprintf(stderr, "could not write the log: %s\n", sqlite3_errmsg(db));
        sqlite3_close(db);
        return false;
    }
    const char* const others[] = {"adm1", "adm2", "op2", "op3", "op4", "op5"};
    const qint64 start = QDateTime::currentSecsSinceEpoch() - 60LL * 86400;
    const int op1Share = records / 10;
    int written = 0;
    for (int i = 0; i < records; ++i) {
        const char* user = i % 10 == 0 && i / 10 < op1Share ? "op1" : others[i % 6];
        const QByteArray time = QDateTime::fromSecsSinceEpoch(start + i * (60LL * 86400) / records,
                                                              Qt::UTC)
                                    .toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"))
                                    .toLatin1();
        const QByteArray dev = QByteArray("Camera ") + QByteArray::number(i % 200);
        sqlite3_reset(st);
        sqlite3_bind_int(st, 1, i % 3);
        sqlite3_bind_int(st, 2, i % 11);
        sqlite3_bind_int(st, 3, i % 7 == 0 ? 2019 : 0);
        sqlite3_bind_text(st, 4, time.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 5, user, -1, SQLITE_STATIC);
        sqlite3_bind_int(st, 6, 4);
        sqlite3_bind_text(st, 7, dev.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 8, "192.168.1.10", -1, SQLITE_STATIC);
        sqlite3_bind_text(st, 9, dev.constData(), -1, SQLITE_TRANSIENT);
        if (sqlite3_step(st) != SQLITE_DONE) {
            std::fprintf(stderr, "insert failed: %s\n", sqlite3_errmsg(db));
            break;
        }
        ++written;
        if (std::strcmp(user, "adm2") != 0)
            ++seenByAdm1;
    }
    sqlite3_finalize(st);
    const bool ok = sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return ok && written == records;
}

// SQLite's plan for a statement on the store, one line a step.
void printPlan(const QString& dbPath, const char* title, const std::string& sql)
{
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(dbPath).constData(), &db, SQLITE_OPEN_READONLY, nullptr)
        != SQLITE_OK) {
        sqlite3_close(db);
        return;
    }
    sqlite3_stmt* st = nullptr;
    const std::string explain = "EXPLAIN QUERY PLAN " + sql;
    std::printf("plan of %s:\n", title);
    if (sqlite3_prepare_v2(db, explain.c_str(), -1, &st, nullptr) == SQLITE_OK)
        while (sqlite3_step(st) == SQLITE_ROW)
            std::printf("  %s\n", reinterpret_cast<const char*>(sqlite3_column_text(st, 3)));
    else
        std::printf("  (%s)\n", sqlite3_errmsg(db));
    sqlite3_finalize(st);
    sqlite3_close(db);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir data;
    qputenv("HALVERN_DATA_DIR", QFile::encodeName(data.path()));
    qputenv("HALVERN_ADMIN_PASSWORD", "Bench-Admin-1");
    const int records = argc > 1 ? std::atoi(argv[1]) : 1000000;

    if (svc()->StartupService() != 0 || svc()->SessionLogin("admin", "Bench-Admin-1", 0) != 0) {
        std::fprintf(stderr, "the library did not start\n");
        return 1;
    }
    bool users = addUser("adm1", 1) && addUser("adm2", 1);
    for (const char* op : {"op1", "op2", "op3", "op4", "op5"})
        users = users && addUser(op, 2);
    const auto t0 = Clock::now();
    long long seenByAdm1 = 0;
    if (!users || !fill(data.filePath(QStringLiteral("halvern.db")), records, seenByAdm1)) {
        std::fprintf(stderr, "could not fill the log\n");
        return 1;
    }
    std::printf("filled %d records in %.0f ms\n", records, msSince(t0));
    svc()->SessionLogout();
    if (svc()->SessionLogin("adm1", "Bench-Pass-1", 0) != 0) {
        std::fprintf(stderr, "adm1 could not log in\n");
        return 1;
    }

    // The log page's condition with every filter, as its builders write it.
    const QDateTime from = QDateTime::currentDateTime().addDays(-30);
    const QDateTime to = QDateTime::currentDateTime();
    const auto utc = [](const QDateTime& t) {
        return t.toUTC().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    };
    const QByteArray condition =
        QStringLiteral("fl_log_type= 1 AND fl_log_module= 4 AND fl_log_user LIKE '%op%'AND "
                       "fl_log_result!= 0 AND fl_log_devname LIKE '%Camera 1%'AND fl_log_time "
                       "BETWEEN '%1' AND '%2' AND fl_log_user IN ('adm1','op1','op2','op3','op4',"
                       "'op5')")
            .arg(utc(from), utc(to))
            .toUtf8();
    unsigned int total = 0;
    std::list<CLogBean> page;
    auto t = Clock::now();
    int rc = svc()->LogQueryElement(condition.constData(), &total);
    std::printf("filtered query: %u matches counted in %.1f ms (rc %d)\n", total, msSince(t), rc);
    t = Clock::now();
    rc = rc ? rc : svc()->LogGetElement(0, 10, page);
    std::printf("filtered query: first page of %zu in %.1f ms (rc %d)\n", page.size(), msSince(t),
                rc);

    // The statements of that query as the library writes them for an
    // administrator (its own records and the operators').
    const std::string rights = "(user = ? OR user IN (SELECT name FROM users WHERE level = ?))";
    const std::string filtered =
        "id <= ? AND (type = ? AND module = ? AND user LIKE ? AND result != ? AND devname LIKE ? "
        "AND time BETWEEN ? AND ? AND user IN (?, ?, ?, ?, ?, ?)) AND "
        + rights;
    const QString dbPath = data.filePath(QStringLiteral("halvern.db"));
    printPlan(dbPath, "the filtered count",
              "SELECT COUNT(*) FROM oplog WHERE " + std::string(filtered));
    printPlan(dbPath, "the filtered first page",
              "SELECT * FROM oplog WHERE " + filtered + " ORDER BY id DESC LIMIT 10 OFFSET 0");

    t = Clock::now();
    rc = svc()->LogQueryElement("", &total);
    const double wholeMs = msSince(t);
    std::printf("whole log: %u records counted (rc %d)\n", total, rc);
    // A count that failed, or missed what was written, timed nothing of the
    // kind: no figure. The library's own records of this run (logins, users
    // added) may come on top.
    if (rc != 0 || total < seenByAdm1 || total > seenByAdm1 + 100) {
        std::fprintf(stderr, "the whole log's count found %u of the %lld records adm1 may see\n",
                     total, seenByAdm1);
        return 1;
    }
    printAim("whole log: count", wholeMs, "ms", 100, AimKind::AtMost,
             "the aim is set at 5,000,000 records");
    printPlan(dbPath, "the whole log's count",
              "SELECT COUNT(*) FROM oplog WHERE id <= ? AND " + rights);
    t = Clock::now();
    for (int start = 0; start < 30 * 20; start += 30) {
        page.clear();
        rc = rc ? rc : svc()->LogGetElement(start, 30, page);
    }
    std::printf("whole log: first 20 pages of 30, one after the other, in %.1f ms (rc %d)\n",
                msSince(t), rc);
    // The whole log's matches are most of it: its pages read the table backwards.
    printPlan(dbPath, "the next page",
              "SELECT * FROM oplog NOT INDEXED WHERE id < ? AND id <= ? AND " + rights
                  + " ORDER BY id DESC LIMIT 30");
    t = Clock::now();
    page.clear();
    rc = rc ? rc : svc()->LogGetElement(int(total / 2), 30, page);
    std::printf("later page (30 of %u from the middle) in %.2f ms (rc %d)\n", total, msSince(t),
                rc);

    rc = svc()->LogQueryElement("fl_log_user = 'op1' ", &total);
    t = Clock::now();
    std::list<CLogBean> all;
    rc = rc ? rc : svc()->LogGetElement(0, 0, all);
    QFile out(data.filePath(QStringLiteral("export.csv")));
    out.open(QIODevice::WriteOnly);
    out.write("\xEF\xBB\xBFLog Time,Username,Log Description\n");
    for (const CLogBean& l : all)
        out.write(QStringLiteral("%1,%2,\"edit device(%3)(%4)\"\n")
                      .arg(QString::fromStdString(l.time), QString::fromStdString(l.user),
                           QString::fromStdString(l.p1), QString::fromStdString(l.p2))
                      .toUtf8());
    out.close();
    std::printf("export of %zu matches in %.0f ms (rc %d)\n", all.size(), msSince(t), rc);

    svc()->SessionLogout();
    svc()->CleanupService();
    CServiceManager::DelInstance();
    return 0;
}
