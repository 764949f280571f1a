// Access-control record figures over a large site: 500 employees, 40 doors
// and 1,000,000 passages spread over 90 days, written straight into the
// store. Prints the first page of a 30-day entry/exit search by name, the
// count and first page of 30 days' attendance for everyone, and an export of
// 100,000 passages fetched as the client's export thread does: 1,000 a
// query, each page continuing after the last row of the one before.
// It asserts nothing.
//
//   bench_acs_records [passages, default 1000000]

#include "service_manager.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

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

CAlarmQueryCondItem item(int code, int kind, const std::string& value)
{
    CAlarmQueryCondItem i;
    i.condCode = code;
    i.opCode = kind;
    i.value = value;
    return i;
}

struct Person
{
    long long id;
    std::string name;
    std::string number;
    std::string dept;
};

// Reads the people and doors the library has already stored, then inserts the passages in one
// transaction over its own connection. It therefore has to run after StartupService. False means
// nothing was committed.
bool fill(const QString& dbPath, int passages, long long now)
{
    sqlite3* db = nullptr;
    if (sqlite3_open(QFile::encodeName(dbPath).constData(), &db) != SQLITE_OK)
        return false;
    // Wait up to 10 s for a lock held by another connection instead of failing at once.
    sqlite3_busy_timeout(db, 10000);
    std::vector<Person> staff;
    std::vector<std::pair<long long, std::string>> doors;
    sqlite3_stmt* st = nullptr;
    // IFNULL matters because the LEFT JOIN yields NULL for a person without a matching org, and a
    // std::string cannot be built from a null pointer.
    sqlite3_prepare_v2(db,
                       "SELECT p.id, p.name, p.number, IFNULL(o.name, '') FROM acs_persons p "
                       "LEFT JOIN orgs o ON o.id = p.dept_id WHERE p.kind = 1",
                       -1, &st, nullptr);
    while (sqlite3_step(st) == SQLITE_ROW)
        staff.push_back({sqlite3_column_int64(st, 0),
                         reinterpret_cast<const char*>(sqlite3_column_text(st, 1)),
                         reinterpret_cast<const char*>(sqlite3_column_text(st, 2)),
                         reinterpret_cast<const char*>(sqlite3_column_text(st, 3))});
    sqlite3_finalize(st);
    sqlite3_prepare_v2(db, "SELECT id, name FROM channels WHERE type = 8", -1, &st, nullptr);
    while (sqlite3_step(st) == SQLITE_ROW)
        doors.emplace_back(sqlite3_column_int64(st, 0),
                           reinterpret_cast<const char*>(sqlite3_column_text(st, 1)));
    sqlite3_finalize(st);
    // Both sizes are divisors in the loop below, so an empty list must stop here.
    if (staff.empty() || doors.empty())
        return false;
    // One transaction for all the rows; committing each insert by itself would make the filling
    // far slower.
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_prepare_v2(db,
                       "INSERT INTO acs_passages(time, day, door_id, door_name, direction, "
                       "person_id, person_type, name, number, dept) VALUES(?,?,?,?,?,?,1,?,?,?)",
                       -1, &st, nullptr);
    const long long span = 90LL * 86400;
    bool ok = true;
    for (int i = 0; i < passages && ok; ++i) {
        // Spreads the passages evenly: with 1,000,000 of them they lie 7.776 s apart, from exactly
        // 90 days ago to about 8 s before now. span is 64-bit because the product reaches about
        // 7.8e12.
        const long long t = now - span + span * i / passages;
        const Person& p = staff[size_t(i) % staff.size()];
        // People change with every passage but the door only with every seventh, so passages 0 to
        // 6 share the first door and 7 to 13 the second.
        const auto& door = doors[size_t(i / 7) % doors.size()];
        const std::string day =
            QDateTime::fromSecsSinceEpoch(t).date().toString("yyyy-MM-dd").toStdString();
        // A stepped statement must be reset before it can take new values; the bindings are then
        // all replaced.
        sqlite3_reset(st);
        sqlite3_bind_int64(st, 1, t);
        sqlite3_bind_text(st, 2, day.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int64(st, 3, door.first);
        sqlite3_bind_text(st, 4, door.second.c_str(), -1, SQLITE_TRANSIENT);
        // Direction flips after each full round of the staff: with 500 people, passages 0 to 499
        // get 0 and 500 to 999 get 1, so one person's passages alternate.
        sqlite3_bind_int(st, 5, (i / int(staff.size())) % 2);
        sqlite3_bind_int64(st, 6, p.id);
        sqlite3_bind_text(st, 7, p.name.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 8, p.number.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 9, p.dept.c_str(), -1, SQLITE_TRANSIENT);
        ok = sqlite3_step(st) == SQLITE_DONE;
    }
    sqlite3_finalize(st);
    // After a failed insert the COMMIT is skipped, and closing the connection rolls the open
    // transaction back.
    ok = ok && sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    // Gathers index statistics for SQLite's query planner; its result does not affect the outcome.
    sqlite3_exec(db, "ANALYZE", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return ok;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir data;
    // Both variables are set before the first svc() call, so the library starts on the temporary
    // directory, which is deleted when main returns.
    qputenv("HALVERN_DATA_DIR", QFile::encodeName(data.path()));
    qputenv("HALVERN_ADMIN_PASSWORD", "Bench-Admin-1");
    const int passages = argc > 1 ? std::atoi(argv[1]) : 1000000;
    {
        // The inner scope destroys the QSettings object, which writes the file out before the
        // library starts.
        QSettings ini(data.filePath(QStringLiteral("simulator.ini")), QSettings::IniFormat);
        ini.beginGroup(QStringLiteral("Site"));
        ini.setValue(QStringLiteral("Recorders"), 0);
        ini.setValue(QStringLiteral("Cameras"), 0);
        ini.setValue(QStringLiteral("AlarmIntervalSeconds"), 0);
        ini.setValue(QStringLiteral("ServerAlarmIntervalSeconds"), 0);
        ini.setValue(QStringLiteral("DoorControllers"), 20);
        ini.setValue(QStringLiteral("DoorsPerController"), 2);
        ini.setValue(QStringLiteral("Departments"), 8);
        ini.setValue(QStringLiteral("Employees"), 500);
        ini.setValue(QStringLiteral("PassagesPerHour"), 0);
    }
    // Login is tried only once startup has succeeded. Both come before the filling, which needs
    // the stored staff and doors.
    if (svc()->StartupService() != 0 || svc()->SessionLogin("admin", "Bench-Admin-1", 0) != 0) {
        std::fprintf(stderr, "the library did not start\n");
        return 1;
    }
    const long long now = QDateTime::currentSecsSinceEpoch();
    const auto t0 = Clock::now();
    if (!fill(data.filePath(QStringLiteral("halvern.db")), passages, now)) {
        std::fprintf(stderr, "could not fill the passages\n");
        return 1;
    }
    std::printf("filled %d passages in %.0f ms\n", passages, msSince(t0));

    QDateTime from;
    QDateTime to;
    CCommonUtil::SetDateTimeByType(3, from, to);
    const std::string f = std::to_string(from.toSecsSinceEpoch());
    const std::string e = std::to_string(to.toSecsSinceEpoch());

    CAlarmQueryCond byName;
    byName.pageSize = 20;
    byName.items = {item(5, 3, f), item(5, 4, e), item(1, 5, "Berg"), item(5, 7, e)};
    std::list<CAcsPersonInoutRrecord> page;
    unsigned int total = 0;
    auto t = Clock::now();
    int rc = svc()->AcsFindInoutRecord(byName, page, total);
    std::printf("entry/exit, 30 days, name contains \"Berg\", first page: %.1f ms (rc %d, %u "
                "matches, %zu rows; at most 200 ms)\n",
                msSince(t), rc, total, page.size());

    CAlarmQueryCond days;
    days.pageSize = 20;
    days.items = {item(5, 3, f), item(5, 4, e)};
    std::list<CAttendanceRecord> att;
    t = Clock::now();
    rc = svc()->AcsQueryAttendanceRecord(days, total, att);
    std::printf("attendance, 30 days, everyone, count and first page: %.1f ms (rc %d, %u "
                "person-days, %zu rows; at most 1000 ms)\n",
                msSince(t), rc, total, att.size());

    // The newest 100,000 passages, as an export asks for them.
    CAlarmQueryCond exp;
    // The time of the last filled passage, by the same formula as in fill with i = passages - 1.
    const long long last = now - 90LL * 86400 + 90LL * 86400 * (passages - 1) / passages;
    // The window covers 100,000 passages' share of the 90 days. With 1,000,000 passages that is
    // 777,600 s, or nine days; the + 1 keeps it at that many seconds with both ends included.
    const long long first = last - 90LL * 86400 * 100000 / passages + 1;
    exp.items = {item(5, 3, std::to_string(first)), item(5, 4, std::to_string(last))};
    t = Clock::now();
    // A one-row query first, for the total that bounds the loop below.
    exp.pageSize = 1;
    exp.startIndex = 0;
    rc = svc()->AcsFindInoutRecord(exp, page, total);
    unsigned int written = 0;
    std::string line;
    const unsigned int exportPage = 1000;
    // Requests start at 0, 1000, 2000 and so on, which makes 100 queries for 100,000 passages. A
    // failing query ends the loop through rc.
    for (unsigned int done = 0; rc == 0 && done < total; done += exportPage) {
        exp.pageSize = int(exportPage);
        exp.startIndex = int(done);
        rc = svc()->AcsFindInoutRecord(exp, page, total);
        for (const CAcsPersonInoutRrecord& r : page) {
            // The line is formatted but written nowhere, so the figure covers fetching and
            // formatting without any file output.
            line = r.doorName + "," + r.name + "," + CCommonUtil::GetLocalTimeString3(int(r.time))
                   + "," + r.department + "\n";
            ++written;
        }
    }
    std::printf("export of %u passages, %u a query: %.0f ms (rc %d; at most 10000 ms)\n", written,
                exportPage, msSince(t), rc);
    // The library is shut down before its instance is deleted, and both happen before the
    // temporary directory goes.
    svc()->CleanupService();
    CServiceManager::DelInstance();
    return 0;
}
