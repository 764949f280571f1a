#pragma once

// The numbers by which network keyboards call up cameras, video walls and
// sequence resources. Plain values; a blank record holds -1 in its number and
// its object id.

class CNetKBCameraInfo
{
public:
    int keyboardNo = -1;
    int streamType = 0; // 0 main, 1 sub, 2 third
    // A channel id, or a group camera id (group << 32 | the device's low 32
    // bits) for a camera chosen under a device group.
    long long cameraId = -1;

    bool operator==(const CNetKBCameraInfo& o) const
    {
        return keyboardNo == o.keyboardNo && streamType == o.streamType && cameraId == o.cameraId;
    }
};

class CNetKBWallInfo
{
public:
    long long wallId = -1;
    int keyboardNo = -1;

    bool operator==(const CNetKBWallInfo& o) const
    {
        return wallId == o.wallId && keyboardNo == o.keyboardNo;
    }
};

class CNetKBSeqResInfo
{
public:
    long long seqResId = -1;
    int keyboardNo = -1;

    bool operator==(const CNetKBSeqResInfo& o) const
    {
        return seqResId == o.seqResId && keyboardNo == o.keyboardNo;
    }
};
