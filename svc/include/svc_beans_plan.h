#pragma once

// Recording schedules, schedule templates and operation-log records.

#include <list>
#include <string>

// One time period of a day: "hh:mm:ss" texts, the end up to "24:00:00".
class CPlanPeriod
{
public:
    bool operator==(const CPlanPeriod& o) const
    {
        return start == o.start && end == o.end && value == o.value && resource == o.resource;
    }
    bool operator!=(const CPlanPeriod& o) const { return !(*this == o); }

    std::string start = "00:00:00";
    std::string end = "00:00:00";
    int value = 0;
    int resource = -1; // resource bound to the period; -1 none
};

constexpr int PLAN_PERIOD_COUNT = 8;
constexpr int PLAN_DAY_COUNT = 8; // 0 the generic holiday, 1-7 Monday to Sunday
constexpr int PLAN_MAX_HOLIDAYS = 16;

class CDayPlan
{
public:
    bool operator==(const CDayPlan& o) const
    {
        if (value != o.value)
            return false;
        for (int i = 0; i < PLAN_PERIOD_COUNT; ++i)
            if (periods[i] != o.periods[i])
                return false;
        return true;
    }
    bool operator!=(const CDayPlan& o) const { return !(*this == o); }

    int value = 0;
    CPlanPeriod periods[PLAN_PERIOD_COUNT];
};

// A dated holiday with its own periods.
class CExPlanBean
{
public:
    bool operator==(const CExPlanBean& o) const
    {
        if (number != o.number || date != o.date)
            return false;
        for (int i = 0; i < PLAN_PERIOD_COUNT; ++i)
            if (periods[i] != o.periods[i])
                return false;
        return true;
    }
    bool operator!=(const CExPlanBean& o) const { return !(*this == o); }

    int number = 0;
    std::string date; // "yyyy-MM-dd"
    CPlanPeriod periods[PLAN_PERIOD_COUNT];
};

// A week schedule with the generic holiday row and the dated holidays.
class CPlanBean
{
public:
    bool operator==(const CPlanBean& o) const
    {
        if (text != o.text || holidays != o.holidays)
            return false;
        for (int i = 0; i < PLAN_DAY_COUNT; ++i)
            if (days[i] != o.days[i])
                return false;
        return true;
    }
    bool operator!=(const CPlanBean& o) const { return !(*this == o); }

    std::string text;
    CDayPlan days[PLAN_DAY_COUNT];
    std::list<CExPlanBean> holidays; // ascending date, no date twice
};

class CStoreSrcBean
{
public:
    bool operator==(const CStoreSrcBean& o) const
    {
        for (int i = 0; i < 6; ++i)
            if (fields[i] != o.fields[i])
                return false;
        return true;
    }
    bool operator!=(const CStoreSrcBean& o) const { return !(*this == o); }

    int fields[6] = {0, 0, 0, 0, 0, 0};
};

// A channel's local recording plan.
class CLocalRecordPlanBean
{
public:
    bool operator==(const CLocalRecordPlanBean& o) const
    {
        return enabled == o.enabled && capacityFlag == o.capacityFlag
               && holidayFlag == o.holidayFlag && storeSrc == o.storeSrc && plan == o.plan;
    }
    bool operator!=(const CLocalRecordPlanBean& o) const { return !(*this == o); }

    int enabled = 0;
    int capacityFlag = 0;
    int holidayFlag = 0;
    CStoreSrcBean storeSrc;
    CPlanBean plan;
};

// A named schedule template: 1 "All Day", 2 "Work Day", 3-19 further ones.
class CPlanTemplateBean
{
public:
    bool operator==(const CPlanTemplateBean& o) const
    {
        return id == o.id && name == o.name && plan == o.plan;
    }
    bool operator!=(const CPlanTemplateBean& o) const { return !(*this == o); }

    long long id = 0;
    std::string name;
    CPlanBean plan;
};

// Log types and modules of operation-log records.
enum tagLogType { LOG_TYPE_LOGIN = 0, LOG_TYPE_CONFIG = 1, LOG_TYPE_OPERATION = 2 };

enum tagLogModule {
    LOG_MODULE_VIDEO = 0,
    LOG_MODULE_DEVICE = 1,
    LOG_MODULE_STORAGE = 2,
    LOG_MODULE_ALARM = 3,
    LOG_MODULE_USER = 4,
    LOG_MODULE_SYSTEM = 5,
    LOG_MODULE_LOG = 6,
    LOG_MODULE_LOGIN = 7,
    LOG_MODULE_PTZ = 8,
    LOG_MODULE_WALL = 9,
    LOG_MODULE_EMAP = 10
};

// One operation-log record.
class CLogBean
{
public:
    long long id = 0;
    int type = LOG_TYPE_OPERATION; // tagLogType
    int module = 0;                // tagLogModule
    int result = 0;                // 0 success, else the error code
    std::string time;              // local "yyyy-MM-dd hh:mm:ss"
    std::string user;
    int operation = 0; // key of the operation-log text table
    std::string p1;
    std::string p2;
    std::string devName;
};
