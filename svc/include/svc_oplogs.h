#pragma once

// The operation log: queries over the records that the library's operations
// write.

#include "svc_beans_plan.h"
#include "svc_export.h"
#include "svc_record_page.h"

#include <list>

class HALVERN_SVC_EXPORT SvcOpLogs
{
public:
    // Runs a query. The condition is the text the client's condition builders
    // make (known fields; =, !=, LIKE with ESCAPE, BETWEEN, IN; joined by AND);
    // anything else is refused with INVALID_PARAM. Whatever it says, only the
    // records the logged-in user may see match. total: the number of matches.
    int LogQueryElement(const char* condition, unsigned int* total);
    // count records of the last query from index start (newest first);
    // (0, 0) gives all of them.
    int LogGetElement(int start, unsigned int count, std::list<CLogBean>& records);
    // The same searches without the state of a last query, so that a worker
    // thread can run them while the page reads on: the number of matches,
    // and one page of them fetched by key, newest first (time, then id).
    int LogCountElement(const char* condition, unsigned int* total);
    int LogQueryPage(const char* condition, const CRecordPageQuery& page,
                     std::list<CLogBean>& records, CRecordPageSpan& span);
};
