#pragma once

// People counting: the cameras with a counting function report the people
// who entered and left; a search sums them per channel over up to 60 time
// buckets of a minute, an hour, a day, a month or a year.

#include "svc_export.h"
#include "svc_types.h"

#include <cstdint>
#include <list>
#include <string>

// The most buckets one search returns.
constexpr int SVC_TRAFFIC_MAX_BUCKETS = 60;

// Bucket units of a search.
enum tagTrafficUnit : int {
    TRAFFIC_UNIT_MINUTE = 0,
    TRAFFIC_UNIT_HOUR = 1,
    TRAFFIC_UNIT_DAY = 2,
    TRAFFIC_UNIT_MONTH = 3,
    // 4 is a cleared record's: no unit.
    TRAFFIC_UNIT_YEAR = 5,
};

// The condition of a search. The values below are those of a cleared record.
class CTrafficStatisticsCond
{
public:
    std::list<CHN_ID> chnIds;
    int nKind = 3;                   // 2 = people counting
    int nUnit = 4;                   // tagTrafficUnit
    uint32_t udwStart = 0xffffffffu; // first bucket's start, seconds since 1970
    uint32_t udwEnd = 0xffffffffu;   // end of the last bucket, exclusive
    int nReportFlag = 0;             // 1 for a report search
};

// One channel's result: bucket i (1-based) has udwEnter[i-1] and udwLeft[i-1].
class CTrafficStatisticsData
{
public:
    CHN_ID lChnId = -1;
    std::string strChnName;
    uint32_t udwCount = 0; // buckets with values
    int nResult = 0;       // 1 = counted; else the channel failed
    uint32_t udwEnter[SVC_TRAFFIC_MAX_BUCKETS] = {};
    uint32_t udwLeft[SVC_TRAFFIC_MAX_BUCKETS] = {};
};

// Today's totals of the channels counted in real time.
class CPassengerRealData
{
public:
    uint32_t m_ulTotalEnter = 0;
    uint32_t m_ulTotalLeft = 0;
    uint32_t m_ulRemainPass = 0;
    std::string strTime; // local time of the sum
};

class HALVERN_SVC_EXPORT SvcPassengerFlow
{
public:
    // Starts a search on a library thread and writes its id. 2 = no channel,
    // a unit other than those of tagTrafficUnit, an end not after the start or more than 60
    // buckets; 8 = a channel that does not exist or does not count people.
    int AvSearchPassengerFlow(CTrafficStatisticsCond& cond, long long& searchId);
    // The search's progress in percent; 100 = complete. 8 = no such search.
    int AvGetTreafficSearchPro(long long searchId, unsigned& progress);
    // One result per channel, in the condition's order, as far as counted.
    int AvGetTrafficData(long long searchId, std::list<CTrafficStatisticsData>& data);
    // Ends the search at once and frees it.
    int AvStopTrafficSearch(long long searchId);
};
