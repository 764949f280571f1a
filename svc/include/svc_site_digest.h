#pragma once

// The site's devices and channels in a compact copy for trees: what a tree
// shows of each row and decides on, without the records' other fields.

#include "svc_export.h"

#include <QString>

#include <vector>

struct SvcSiteDigest
{
    struct Device
    {
        long long id = 0;
        long long orgId = 0;
        int devClass = 0; // tagDeviceType
        int kind = 0;     // tagDevSubType
        int status = 0;
        int upgradeFlag = 0;
        // The device's channels: channels[firstChannel, firstChannel + channelCount).
        int firstChannel = 0;
        int channelCount = 0;
        QString name;
    };
    struct Channel
    {
        long long id = 0;
        long long deviceId = 0;
        int type = 0; // tagChannelType
        int number = 0;
        // As stored: a channel of a device off line reads as the device's
        // status (see state()).
        int stateCode = 0;
        unsigned int ability = 0;
        int ptzFlag = 0;
        int fisheye = 0;
        int multiLens = 0;
        int smart = 0;
        QString name;
    };
    // Devices by id; channels by device, then by slot.
    std::vector<Device> devices;
    std::vector<Channel> channels;
};

// Whether a channel of these ability bits is one that a channel query of the
// mask lists (the local recordings' bit aside, which no ability holds).
HALVERN_SVC_EXPORT bool SvcChannelMatchesMask(unsigned int ability, unsigned int mask);
