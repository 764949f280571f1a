#pragma once

// The per-item lists that the library's batch operations take and fill in.

#include "svc_beans_core.h"

#include <QList>

#include <initializer_list>
#include <list>

namespace HalvernTest {

// One item per id, its result set to a value no operation answers, so that an
// item the library leaves alone shows.
inline std::list<CBatchTaskResult> items(std::initializer_list<long long> ids)
{
    std::list<CBatchTaskResult> out;
    for (long long id : ids) {
        CBatchTaskResult r;
        r.lId = id;
        r.nResult = -5;
        out.push_back(r);
    }
    return out;
}

// The results of the items, in their order.
inline QList<int> results(const std::list<CBatchTaskResult>& list)
{
    QList<int> out;
    for (const CBatchTaskResult& r : list)
        out << r.nResult;
    return out;
}

} // namespace HalvernTest
