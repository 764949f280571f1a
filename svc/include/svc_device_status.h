#pragma once

// What the device status window asks of each device: whether a camera is
// recording now, and how a recorder's disks or a camera's SD card are doing.

#include "svc_export.h"

#include <list>

// One disk of a recorder: its number and state (0 no disk, 3 running,
// 5 abnormal).
class CDiskEntry
{
public:
    int number = 0;
    int state = 0;
};

// A recorder's disks. status: -1 no data, 0 no disk, 1 abnormal, 2 normal.
class CDiskListInfo
{
public:
    int status = -1;
    int totalMB = 0;
    int usedMB = 0;
    std::list<CDiskEntry> disks;
};

// A camera's SD card. Partition figures are in the unit (0 GB, 1 MB); the
// capacity and free space are always MB. status as for disks.
class CSDCardListInfo
{
public:
    int unit = 1;
    int totalMB = 0;
    int freeMB = 0;
    int videoUsed = 0;
    int videoTotal = 0;
    int snapshotUsed = 0;
    int snapshotTotal = 0;
    int smartUsed = 0;
    int smartTotal = 0;
    int status = -1;
    std::list<CDiskEntry> entries;
};

class HALVERN_SVC_EXPORT SvcDeviceStatus
{
public:
    // Whether the camera named by code (a device code, or a video channel id
    // in decimal) records at nowSecs: on line, and within its recording
    // schedule. recording is 0 on any failure.
    int AvIsRecording(const char* devCode, int nowSecs, int& recording);
    // A recorder's disks; 2019 while it is off line, 4 for a device that
    // has none.
    int DevGetDiskStatus(long long devId, CDiskListInfo& info);
    // A camera's SD card state and capacity; 2019 while off line, 4 for a
    // device that takes no card.
    int DevGetSDCardStatus(long long devId, CSDCardListInfo& info);
    // The same, with the partition figures filled.
    int DevGetSDCardInfo(long long devId, CSDCardListInfo& info);
};
