#pragma once

// User rights, installation capabilities, disk mode and version flags.

#include "svc_beans_device.h"
#include "svc_export.h"

class HALVERN_SVC_EXPORT SvcRights
{
public:
    int SessionQueryUserPermission(int right); // non-zero (1): granted
    int GetUiCapability(tagUiCapability cap);  // non-zero: present
    int GetDiskMode(bool refresh, tagDiskModeType& mode);
    int GetDevVersion(CDeviceVerInfo& info);
};

// Number of user right codes (0 .. SVC_RIGHT_COUNT - 1): 0-41 are the rights
// the client's modules test, 42-55 the stored codes of the rights the user
// editor grants for what the devices themselves do (snapshots, downloads,
// device management and configuration).
constexpr int SVC_RIGHT_COUNT = 56;
