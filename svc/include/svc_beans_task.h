#pragma once

// Records of background tasks: recording downloads and batch configurations
// of several devices, as the task events (72) report them.

#include "svc_beans_media.h"

#include <QString>

// Kinds of recording a download asks for.
enum tagRecordType : int {
    RECORD_TYPE_NORMAL = 0,
    RECORD_TYPE_EVENT = 1,
    RECORD_TYPE_VCA = 11,
    RECORD_TYPE_ALL = 21
};

// Pace of a download; the last choice is kept in configuration record 3.
enum tagDownloadSpeed : int {
    DOWNLOAD_SPEED_NORMAL = 0,
    DOWNLOAD_SPEED_HIGH = 1,
    DOWNLOAD_SPEED_TOP = 2
};

// States of a download task.
enum tagDownloadState : int {
    DOWNLOAD_STATE_DOWNLOADING = 0,
    DOWNLOAD_STATE_FINISHED = 1,
    DOWNLOAD_STATE_STOPPED = 2,
    DOWNLOAD_STATE_WAITING = 3,
    DOWNLOAD_STATE_NO_RECORDING = 4
};

// Sub-kinds of task event 72 (third parameter).
enum tagTaskEventKind : int {
    TASK_EVENT_DOWNLOAD = 1,    // p2 -> CDownloadTaskBean
    TASK_EVENT_BATCH_START = 2, // lo32(p1) batch id, p2 -> std::list<long long> device ids
    TASK_EVENT_BATCH_RESULT = 3 // p2 -> CNewSubRecplanBean
};

// What every background task record shares.
class CBatchTaskInfoBean
{
public:
    virtual ~CBatchTaskInfoBean() = default;

    unsigned int taskId = 0;
    int progress = 0; // percent, 0 to 100
    int state = DOWNLOAD_STATE_WAITING;
};

// One recording download: a channel's span written into one file.
class CDownloadTaskBean : public CBatchTaskInfoBean
{
public:
    void* handle = nullptr; // identifies a running download (speed query)
    CHN_ID chnId = -1;
    N_TIME_T start = 0;
    N_TIME_T end = 0;
    int segIndex = 0; // recording of the span being written
    int retries = 0;  // runs of this task before the current one
    QString folder;   // ends with a separator
    QString fileName;
    RECORD_LIST records; // the recordings of the span
};

// One device's answer within a batch configuration.
class CNewSubRecplanBean
{
public:
    int batchId = 0;
    DEV_ID deviceId = -1;
    int result = 0;
};
