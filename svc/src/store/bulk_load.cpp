#include "store/bulk_load.h"

#include "base/log.h"
#include "store/store.h"

namespace svc {

IndexesSetAside::IndexesSetAside(sqlite3* db, const std::vector<std::string>& tables)
    : m_db(db)
{
    for (const std::string& table : tables) {
        Statement list(db, "SELECT name, sql FROM sqlite_master WHERE type = 'index' AND "
                           "tbl_name = ? AND sql IS NOT NULL ORDER BY name");
        list.bind(1, table);
        while (list.next())
            m_indexes.emplace_back(list.text(0), list.text(1));
        if (list.failed())
            m_ok = false;
    }
    for (const auto& index : m_indexes) {
        // The name comes from the schema itself, quoted as an identifier.
        std::string quoted = "\"";
        for (char c : index.first)
            quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
        quoted += '"';
        if (sqlite3_exec(db, ("DROP INDEX " + quoted).c_str(), nullptr, nullptr, nullptr)
            != SQLITE_OK)
            m_ok = false;
    }
}

IndexesSetAside::~IndexesSetAside()
{
    if (!m_restored && !restore())
        svcLog(4, "svc/store", __LINE__,
               QStringLiteral("Indexes set aside for a bulk write could not be made again"));
}

bool IndexesSetAside::restore()
{
    m_restored = true;
    bool all = true;
    for (const auto& index : m_indexes)
        all = sqlite3_exec(m_db, index.second.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK
              && all;
    return all;
}

PageCacheRaised::PageCacheRaised(sqlite3* db, int megabytes)
    : m_db(db)
{
    Statement get(db, "PRAGMA cache_size");
    if (get.next())
        m_before = get.int64(0);
    // A negative size is in KiB.
    Statement set(db, ("PRAGMA cache_size = " + std::to_string(-1024LL * megabytes)).c_str());
    set.next();
}

PageCacheRaised::~PageCacheRaised()
{
    Statement set(m_db, ("PRAGMA cache_size = " + std::to_string(m_before)).c_str());
    set.next();
}

} // namespace svc
