#pragma once

// Face monitoring tasks of the face-capable cameras' channels. A task watches
// the persons of its libraries (or single persons) on its devices; adding,
// changing or re-sending a task starts a configuration run, in which the
// simulated cameras take the members one by one; its progress and its
// per-device results are read while and after it runs. Changes are announced
// as event 95 (group 21) with the channel id (-1: a task over devices).

#include "svc_beans_core.h"
#include "svc_beans_face.h"
#include "svc_export.h"

#include <QtGlobal>

#include <list>

class HALVERN_SVC_EXPORT SvcFaceTasks
{
public:
    // Tasks a channel holds at most (2161 beyond).
    static constexpr int kMaxTasksPerChannel = 16;
    // Devices a task over devices names at most.
    static constexpr int kMaxTaskDevices = 5;

    // The channel's tasks from start, count of them (0 or less: all).
    int FaceGetTaskList(int start, int count, const long long& chnId,
                        std::list<CFaceTaskInfo>& tasks);
    // Deletes the channel's tasks named by the items' lId; one result each.
    int FaceDeleteTaskInfoList(long long chnId, std::list<CBatchTaskResult>& items);
    int FaceGetTaskInfo(long long taskId, CFaceTaskInfo& task);
    // Adds a task to the channel, or with -1 a task over the record's devices
    // (task.devIds: device or channel ids); fills task.id and starts its run.
    int FaceAddTaskInfo(long long chnId, CFaceTaskInfo& task);
    // Replaces the stored task with the record's fields and starts its run.
    int FaceModifyTaskInfo(CFaceTaskInfo& task);

    // Members of a task (the same for every monitoring type): how many, and
    // one page with each member's state on each device.
    int FaceTaskConfigQueryElement(const CAlarmQueryCond& cond, const tagMonitorType& type,
                                   const long long& taskId, int& total);
    int FaceTaskConfigGetElement(int start, int count, const tagMonitorType& type, long long taskId,
                                 std::list<CFaceTaskConfigMemberInfo>& members);
    // Sends the listed members to the listed devices again (a member without
    // devices: to every device of the task).
    int FaceIncrementTaskInfo(long long taskId, const tagMonitorType& type,
                              std::list<CFaceTaskConfigMemberInfo>& members);
    // Percent of the configuration run under way; 100 when none runs.
    int FaceGetTaskProgress(int& percent);
    // Per-device results of the last run, devices in the order it met them.
    int FaceGetTaskResult(std::list<CFaceTaskDevResultInfo>& results);
    // Capacity and use of the devices (kind 0: face monitoring); one record
    // per face-capable device among the ids (device or channel ids).
    int GetDevMonitorCapacity(int kind, std::list<qint64> devIds,
                              std::list<CDevMonitorCapacityInfo>& capacities);
};
