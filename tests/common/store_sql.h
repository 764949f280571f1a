#pragma once

// One statement on the library's store while the library is shut down: what
// an old store, or one grown over years, holds that the library's own calls
// would not make quickly or at all. The library starts again afterwards.
// A test using it links SQLite (tests/CMakeLists.txt).

#include "service_manager.h"
#include "sim_site.h"
#include "test_env.h"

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

} // namespace HalvernTest
