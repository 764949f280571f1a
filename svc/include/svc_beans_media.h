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

// Where a recording is kept.
enum tagRecordSrc : int {
    SVC_RECORD_SRC_CENTER = 1,
    SVC_RECORD_SRC_DEVICE = 2,
    SVC_RECORD_SRC_BACKUP = 4,
    SVC_RECORD_SRC_LOCAL = 8   // local recordings; their times are local, never converted
};

// One recording segment of a channel; times in the device's time base
// (local times for SVC_RECORD_SRC_LOCAL).
class CRecordBean
{
public:
    bool operator==(const CRecordBean& o) const
    {
        return chnId == o.chnId && begin == o.begin && end == o.end && src == o.src
               && type == o.type && segmentId == o.segmentId;
    }
    bool operator!=(const CRecordBean& o) const { return !(*this == o); }

    CHN_ID chnId = -1;
    int begin = 0;
    int end = 0;
    int src = SVC_RECORD_SRC_DEVICE;   // tagRecordSrc
    int type = 0;
    long long segmentId = 0;
};

typedef std::list<CRecordBean> RECORD_LIST;
