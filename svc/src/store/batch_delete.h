#pragma once

// Deletes rows by id for a batch call: one transaction, one answer per item
// (0 deleted, NOT_FOUND when no row had the id). The caller's list is answered
// only when the whole transaction commits.

#include "store/store.h"
#include "svc_beans_core.h"
#include "svc_errors.h"

#include <sqlite3.h>

#include <list>

namespace svc {

// sql deletes one row and binds the id as its only parameter. Returns the
// store's result; anyDeleted tells whether at least one row went.
inline int deleteBatchById(Store& store, const char* sql, std::list<CBatchTaskResult>& items,
                           bool& anyDeleted)
{
    std::list<CBatchTaskResult> answered = items;
    bool any = false;
    const int rc = store.write([&](sqlite3* db) -> int {
        Statement del(db, sql);
        for (CBatchTaskResult& item : answered) {
            del.reset();
            del.bind(1, item.lId);
            if (!del.exec())
                return int(SvcErr::DB_OPERATION_FAILED);
            item.nResult = sqlite3_changes(db) > 0 ? 0 : int(SvcErr::NOT_FOUND);
            any = any || item.nResult == 0;
        }
        return 0;
    });
    if (rc != 0)
        return rc;
    items.swap(answered);
    anyDeleted = any;
    return 0;
}

} // namespace svc
