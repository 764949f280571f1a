#pragma once

// One statement on the library's store while the library is shut down: what
// an old store, or one grown over years, holds that the library's own calls
// would not make quickly or at all. The library starts again afterwards.
// A test using it links SQLite (tests/CMakeLists.txt).

#include "service_manager.h"
#include "test_env.h"

#include <QFile>

#include <sqlite3.h>

namespace HalvernTest {

inline bool runOnStore(const char* sql)
{
    CServiceManager::DelInstance();
    sqlite3* db = nullptr;
    const QByteArray path = QFile::encodeName(dataDir() + "halvern.db");
    const bool ok = sqlite3_open_v2(path.constData(), &db, SQLITE_OPEN_READWRITE, nullptr)
                        == SQLITE_OK
                    && sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return ok && CServiceManager::GetInstance()->StartupService() == 0;
}

} // namespace HalvernTest
