#pragma once

// Records of sequence plans: a timed sequence of saved views that the library
// plays on one live screen (a view plan), or of the scenes of a video wall (a
// scene plan), and the command that starts, pauses, resumes or stops one.

#include <list>
#include <string>

// One item of a 24-hour plan: the view or scene and the moment of the day it
// is shown from ("hh:mm:ss"; empty in rows written for an interval plan).
class CPatrolTimeTableInfo
{
public:
    long long itemId = 0;
    std::string startTime;
};

// The interval part: each item in turn for interval seconds.
class CPatrolPlanTimerInfo
{
public:
    int interval = 30;
    std::list<long long> itemIds;
};

// The 24-hour part: one entry per item, in play order.
class CPatrolPlanTimeTableInfo
{
public:
    std::list<CPatrolTimeTableInfo> entries;
    void Clear() { entries.clear(); }
};

class CPatrolPlanInfo
{
public:
    long long id = -1;
    int number = 0;
    std::string name;    // UTF-8
    std::string remarks; // UTF-8
    int runState = 1;    // 0 running, 1 stopped, 2 paused
    int selectMode = 0;  // 0 interval, 1 24-hour plan
    CPatrolPlanTimerInfo timer;
    CPatrolPlanTimeTableInfo timeTable;

    // Empties the plan but keeps its id, so that an edited plan read back
    // from a form is still the same plan.
    void Clear()
    {
        const long long keep = id;
        *this = CPatrolPlanInfo();
        id = keep;
    }
};

// One play-control command for a plan.
class CSeqPlanPlayCtrlInfo
{
public:
    long long planId = -1;
    int command = 0; // 0 stop, 1 start, 2 pause, 3 resume
};
