// Play history of live channels: the channels played last, newest first, kept
// in the store up to a fixed length.

#include "svc_history.h"

#include "core/core.h"
#include "svc_errors.h"
#include "user_accounts.h"

#include <sqlite3.h>

using svc::Statement;

namespace {
constexpr int kHistoryLength = 64;
}

int SvcHistory::HisGetHistoryList(std::list<long long>& chnIds)
{
    if (const int rc = svc::requireSession())
        return rc;
    chnIds.clear();
    return svc::core().store().read([&](sqlite3* db) -> int {
        Statement st(db, "SELECT chn_id FROM play_history ORDER BY pos DESC");
        while (st.next())
            chnIds.push_back(st.int64(0));
        return st.failed() ? int(SvcErr::DB_OPERATION_FAILED) : 0;
    });
}

int SvcHistory::HisAddHistoryItems(std::list<long long>& chnIds)
{
    if (const int rc = svc::requireSession())
        return rc;
    // The list is newest first, as HisGetHistoryList gives it, so a saved
    // history added back comes out in the same order. A channel already listed
    // moves to its newest place.
    return svc::core().store().write([&](sqlite3* db) -> int {
        Statement del(db, "DELETE FROM play_history WHERE chn_id = ?");
        Statement ins(db, "INSERT INTO play_history(chn_id) VALUES(?)");
        for (auto it = chnIds.rbegin(); it != chnIds.rend(); ++it) {
            if (*it < 0)
                continue;
            del.reset();
            del.bind(1, *it);
            ins.reset();
            ins.bind(1, *it);
            if (!del.exec() || !ins.exec())
                return int(SvcErr::DB_OPERATION_FAILED);
        }
        Statement trim(db, "DELETE FROM play_history WHERE pos NOT IN "
                           "(SELECT pos FROM play_history ORDER BY pos DESC LIMIT ?)");
        trim.bind(1, kHistoryLength);
        return trim.exec() ? 0 : int(SvcErr::DB_OPERATION_FAILED);
    });
}

int SvcHistory::HisDelHistoryItem(std::list<long long>& chnIds)
{
    if (const int rc = svc::requireSession())
        return rc;
    return svc::core().store().write([&](sqlite3* db) -> int {
        Statement del(db, "DELETE FROM play_history WHERE chn_id = ?");
        for (long long id : chnIds) {
            del.reset();
            del.bind(1, id);
            if (!del.exec())
                return int(SvcErr::DB_OPERATION_FAILED);
        }
        return 0;
    });
}

int SvcHistory::HisDelHistoryAllItems()
{
    if (const int rc = svc::requireSession())
        return rc;
    return svc::core().store().write([](sqlite3* db) -> int {
        Statement del(db, "DELETE FROM play_history");
        return del.exec() ? 0 : int(SvcErr::DB_OPERATION_FAILED);
    });
}
