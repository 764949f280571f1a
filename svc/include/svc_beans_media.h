#pragma once

// Records of recording queries that the client's calendars read: which days
// of a month hold recordings.

#include "svc_types.h"

#include <list>

// A month query: the channels, the record source, the month and the asker.
class CRecMonthInfo
{
public:
    std::list<CHN_ID> chnIds;
    int nSrc = 0;
    int nYear = 0;
    int nMonth = 0;
    long long lRequester = 0;
};

// The answer to a month query: one status per day, indexed by the day of the
// month 1 to 31 (index 0 unused; 0 = nothing, 1 and 2 = kinds of recording),
// with the query's month echoed. A default record names no month at all.
class CRecMonthResult
{
public:
    int nYear = 0;
    int nMonth = 0;
    long long lRequester = 0;
    int nStatus[32] = {};
};
