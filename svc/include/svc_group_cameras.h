#pragma once

// The cameras of device groups and the devices they are chosen from: what the
// Group tab's camera list and import dialog read and change.

#include "svc_beans_device.h"
#include "svc_export.h"

#include <list>
#include <map>
#include <string>

class HALVERN_SVC_EXPORT SvcGroupCameras
{
public:
    // Puts cameras into a group. Each camera's key text names it: a video
    // channel id in decimal, or a camera device's code (its first video
    // channel). A group holds one entry per camera device; importing a camera
    // again renames it. An unknown camera refuses the whole list (8).
    int GroupImportCamera(long long groupId, std::list<CCameraInfo>& cameras);
    // Renames a camera in every group holding it; the low 32 bits of the id
    // name its device.
    int GroupSetCamera(long long cameraId, const std::string& nameUtf8);
    // Takes cameras out of their groups; key = group << 32 | device id.
    // 8 when none of the keys was in a group.
    int GroupDeleteCamera(std::list<long long>& keys);
    // Every recorder, camera device and access device (by id) with, when asked,
    // its video channels as cameras: key = the channel id in decimal, status
    // 1 online / 0 offline.
    int DevGetAllDevAndCameraMap(std::map<long long, std::list<CCameraInfo>>& devices,
                                 bool withCameras);
};
