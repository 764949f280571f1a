#pragma once

// Background tasks: recording downloads, which write a channel's recordings of
// a span into a file on library threads, and batch configurations of several
// devices; both are reported by task event 72 (group 14).

#include "svc_beans_task.h"
#include "svc_export.h"

class HALVERN_SVC_EXPORT SvcDownloads
{
public:
    // Queues a download of the channel's recordings between start and end
    // (device time base); the task is reported waiting at once.
    int AvRecordStartDownload(CHN_ID chnId, tagRecordSrc src, tagRecordType type, int start,
                              int end, tagDownloadSpeed speed);
    // Stops a waiting or running download; the stop is reported as state 2.
    int BatchTaskStop(unsigned int taskId);
    // Forgets a task (stopping it first); an unfinished file is removed.
    int AvRecordDownloadTaskClear(unsigned int taskId);
    // Queues a stopped task again from the start, under the record's file name.
    int AvRecordReDownload(CDownloadTaskBean task);
    // The measured rate of a running download in bits per second.
    int AvGetRecordDownloadSpeed(void* handle, int& rate);
    // Stops a running batch configuration after the device under way; the
    // devices it did not reach are reported failed. 0 also for a batch over.
    int StopCopyRecPlan(int batchId);
};

// Downloads running at once; further tasks wait.
constexpr int SVC_MAX_RUNNING_DOWNLOADS = 4;
