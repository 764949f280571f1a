#pragma once

// One statement on the library's store while the library is shut down: what
// an old store, or one grown over years, holds that the library's own calls
// would not make quickly or at all. The library starts again afterwards.
// A test using it links SQLite (tests/CMakeLists.txt).

#include "service_manager.h"
#include "sim_site.h"
#include "test_env.h"

#include <QByteArray>
#include <QFile>

#include <sqlite3.h>

namespace HalvernTest {

// The library is restarted around the change; a test that was logged in is
// logged in again as the administrator, as the rights of its next calls need.
inline bool runOnStore(const char* sql)
{
    const bool wasLoggedIn = CServiceManager::GetInstance()->SessionGetLoginStatus() == 1;
    CServiceManager::DelInstance();
    sqlite3* db = nullptr;
    const QByteArray path = QFile::encodeName(dataDir() + "halvern.db");
    const bool ok = sqlite3_open_v2(path.constData(), &db, SQLITE_OPEN_READWRITE, nullptr)
                        == SQLITE_OK
                    && sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return ok && CServiceManager::GetInstance()->StartupService() == 0
           && (!wasLoggedIn || loginAdmin() == 0);
}

// Damages the page of one table the way a broken disk would, leaving the
// schema (page 1) readable: only the store's deep check finds it.
inline bool damageTablePage(const QString& db, const char* table)
{
    sqlite3* h = nullptr;
    int root = -1;
    int pageSize = -1;
    if (sqlite3_open(QFile::encodeName(db).constData(), &h) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        const QByteArray sql = "SELECT rootpage, (SELECT page_size FROM pragma_page_size) "
                               "FROM sqlite_master WHERE name = '"
                               + QByteArray(table) + "'";
        if (sqlite3_prepare_v2(h, sql.constData(), -1, &st, nullptr) == SQLITE_OK
            && sqlite3_step(st) == SQLITE_ROW) {
            root = sqlite3_column_int(st, 0);
            pageSize = sqlite3_column_int(st, 1);
        }
        sqlite3_finalize(st);
    }
    sqlite3_close(h);
    if (root <= 1 || pageSize <= 0)
        return false;
    QFile f(db);
    if (!f.open(QIODevice::ReadWrite) || !f.seek(qint64(root - 1) * pageSize))
        return false;
    // A page type no b-tree page has, and junk after it.
    return f.write(QByteArray(64, char(0x7f))) == 64;
}

// Runs statements on a store through a connection of its own, beside the
// running library; the first column of the last row of the last statement,
// or -1 on error.
inline long long sqlOn(const QString& path, const char* sql)
{
    sqlite3* db = nullptr;
    long long value = -1;
    if (sqlite3_open(QFile::encodeName(path).constData(), &db) == SQLITE_OK) {
        sqlite3_busy_timeout(db, 5000);
        const char* rest = sql;
        while (rest && *rest) {
            sqlite3_stmt* st = nullptr;
            if (sqlite3_prepare_v2(db, rest, -1, &st, &rest) != SQLITE_OK) {
                value = -1;
                break;
            }
            if (!st)
                break;
            int rc = 0;
            while ((rc = sqlite3_step(st)) == SQLITE_ROW)
                value = sqlite3_column_int64(st, 0);
            if (rc != SQLITE_DONE)
                value = -1;
            sqlite3_finalize(st);
        }
    }
    sqlite3_close(db);
    return value;
}

} // namespace HalvernTest
