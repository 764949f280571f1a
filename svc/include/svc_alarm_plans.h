#pragma once

// Alarm plans: named sets of alarm sources, each with its linkage actions,
// armed inside a time template (the recording schedules' templates), with an
// optional alarm sound text. Changes post event 73 (group 12).

#include "svc_beans_alarm.h"
#include "svc_beans_core.h"
#include "svc_export.h"

#include <list>
#include <string>

// One alarm source of a plan: an alarm type (and sub-type) of a device or
// channel.
class CAlarmSrcBean
{
public:
    bool operator==(const CAlarmSrcBean& o) const
    {
        return alarmType == o.alarmType && subType == o.subType && sourceId == o.sourceId;
    }
    bool operator!=(const CAlarmSrcBean& o) const { return !(*this == o); }

    int alarmType = 0;
    int subType = 0;
    long long sourceId = -1; // a device id or a channel id
};

// Moves a camera to a preset.
class CLinkPresetBean : public CLinkActBean
{
public:
    bool operator==(const CLinkPresetBean& o) const
    {
        return channelId == o.channelId && presetNo == o.presetNo && presetText == o.presetText;
    }
    long long channelId = 0;
    int presetNo = 0;
    std::string presetText;
};

// Triggers an alarm output (an alarm-output channel).
class CLinkSwitchBean : public CLinkActBean
{
public:
    bool operator==(const CLinkSwitchBean& o) const
    {
        return channelId == o.channelId && outputValue == o.outputValue
               && outputText == o.outputText;
    }
    long long channelId = 0;
    int outputValue = -1;
    std::string outputText;
};

// Actions the library keeps for other clients; carried unchanged.
class CLinkTvwallBean : public CLinkActBean
{
public:
    bool operator==(const CLinkTvwallBean& o) const { return value == o.value; }
    long long value = 0;
};

class CLinkKVTvwallBean : public CLinkActBean
{
public:
    bool operator==(const CLinkKVTvwallBean& o) const
    {
        return first == o.first && second == o.second && third == o.third;
    }
    long long first = 0;
    long long second = 0;
    int third = 0;
};

class CLinkStoreBean : public CLinkActBean
{
public:
    bool operator==(const CLinkStoreBean&) const { return true; }
};

// One alarm-to-video-wall task of a rule (the lower 32 bits of its id).
class CLinkWallBean
{
public:
    bool operator==(const CLinkWallBean& o) const
    {
        return taskId == o.taskId && playTime == o.playTime;
    }
    int taskId = 0;
    int playTime = 0; // seconds
};

// One alarm source of a plan and what it sets off.
class CAlarmLinkRule
{
public:
    long long id = -1; // -1: new to the library
    CAlarmSrcBean source;
    std::list<CLinkWallBean> wallList;
    std::list<CLinkPresetBean> presetList;
    std::list<CLinkLiveBean> liveList;
    std::list<CLinkSwitchBean> outputList;
    std::list<CLinkTvwallBean> tvwallList;
    std::list<CLinkKVTvwallBean> kvTvwallList;
    std::list<CLinkStoreBean> storeList;
    std::list<std::string> textList;
};

// The head of an alarm plan.
class CAlarmPlanInfo
{
public:
    long long id = -1;
    long long templateId = 1; // "All Day"; -1: its template was deleted
    int enabled = 1;
    int soundEnabled = 0;
    std::string soundText; // UTF-8, tokens ${0} to ${4}
    std::string name;      // UTF-8, unique
    std::string remarks;
};

// A whole plan: its head and one rule per alarm source.
class CAlarmPlanBean : public CAlarmPlanInfo
{
public:
    std::list<CAlarmLinkRule> rules;
};

// A time template as alarm plans name it.
class CPlanTemplateInfo
{
public:
    long long id = -1;
    std::string name;
    std::string description;
};

class HALVERN_SVC_EXPORT SvcAlarmPlans
{
public:
    // Limits a plan keeps.
    static constexpr int kMaxSources = 128;
    static constexpr int kMaxActionsPerRule = 16; // per kind: live, preset, output
    static constexpr int kMaxActionsPerPlan = 256;
    static constexpr int kMaxNameChars = 64;
    static constexpr int kMaxSoundChars = 256;

    int AlarmGetAllPlans(std::list<CAlarmPlanInfo>& plans); // by id
    int AlarmGetPlan(long long planId, CAlarmPlanBean& plan);
    // Writes need right 2. Add fills plan.id and the new rules' ids; Modify
    // replaces the head and the rules (a rule with id -1 is new). A name used
    // by another plan: NAME_EXISTS; limits passed: RANGE_EXCEEDED; an empty
    // or over-long name, a template that does not exist: INVALID_PARAM.
    int AlarmAddPlan(CAlarmPlanBean& plan);
    int AlarmModifyPlan(long long planId, CAlarmPlanBean& plan);
    // One answer per item (lId the plan id): 0 or NOT_FOUND.
    int AlarmDelPlan(std::list<CBatchTaskResult>& items);
    int AlarmEnablePlan(int enable, std::list<CBatchTaskResult>& items);
    // 0 when info.name may be the name of plan info.id; NAME_EXISTS when
    // another plan carries it, NAME_EMPTY when it is blank.
    int CheckAlarmNameExit(const CAlarmPlanInfo& info);

    int TemplateGetAll(std::list<CPlanTemplateInfo>& templates);
    int TempGetInfo(long long templateId, CPlanTemplateInfo& info);
};
