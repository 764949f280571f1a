#pragma once

// Identifiers, times, handles and the library's tag enumerations.
// Ids are 64-bit everywhere. A channel id carries its device id in its low
// 32 bits (sign-extended); a face or access library id carries its device id
// in its high 32 bits.

#include "svc_errors.h"

#include <cstdint>

typedef long long DEV_ID;
typedef long long CHN_ID;
typedef long long COMMON_ID;
typedef long long ORG_ID;
typedef long long WALL_ID;
typedef long long N_TIME_T; // seconds
typedef void* N_HWND;       // native window handle of a pane
typedef int N_BOOL;         // 0 or 1 in flag arrays

// Device id carried by a channel id (low 32 bits, sign-extended).
inline DEV_ID SvcDeviceOfChannel(CHN_ID chnId)
{
    return static_cast<DEV_ID>(static_cast<int32_t>(chnId & 0xffffffffLL));
}

// Channel id made of a device id and a channel slot (high 32 bits).
inline CHN_ID SvcMakeChannelId(DEV_ID devId, int slot)
{
    return (static_cast<CHN_ID>(slot) << 32) | (static_cast<CHN_ID>(devId) & 0xffffffffLL);
}

// Device id carried by a face / access library id (high 32 bits).
inline DEV_ID SvcDeviceOfLibrary(COMMON_ID libId)
{
    return static_cast<DEV_ID>(libId >> 32);
}

// A device or channel status counts as online for these codes only.
inline bool SvcIsOnlineStatus(int status)
{
    return status == SvcErr::OK || status == SvcErr::ONLINE || status == SvcErr::ONLINE_SUBSCRIBED;
}

// Event groups an observer attaches to.
enum tagEventGroup : int {
    EVENT_GROUP_DEVICE = 0,
    EVENT_GROUP_BROADCAST = 1,
    EVENT_GROUP_DECODER = 2,
    EVENT_GROUP_ALARM_LINK_RESULT = 3,
    EVENT_GROUP_ALARM_LIVE = 4,
    EVENT_GROUP_ALARM_VOICE = 5,
    EVENT_GROUP_ALARM_MAIL = 6,
    EVENT_GROUP_VIDEO_WALL = 7,
    EVENT_GROUP_LOGIN_PROGRESS = 8,
    EVENT_GROUP_EMAP = 9,
    EVENT_GROUP_VIEW = 10,
    EVENT_GROUP_PATROL = 11,
    EVENT_GROUP_ALARM_CONFIG = 12,
    EVENT_GROUP_TASK = 14,
    EVENT_GROUP_PTZ_CRUISE = 15,
    EVENT_GROUP_VISITOR = 16,
    EVENT_GROUP_FACE_LIB = 18,
    EVENT_GROUP_VEHICLE_LIB = 19,
    EVENT_GROUP_FACE_LIVE = 20,
    EVENT_GROUP_FACE_TASK = 21,
    EVENT_GROUP_TEMPERATURE_UNIT = 22,
    EVENT_GROUP_SYSTEM_NOTICE = 23,
    EVENT_GROUP_SESSION = 24,
    EVENT_GROUP_VEHICLE_LIVE = 25,
    EVENT_GROUP_VEHICLE_TASK = 26,
    EVENT_GROUP_STRUCT_DATA = 27,
    EVENT_GROUP_OPERATION_LOG = 28,
    EVENT_GROUP_UPGRADE = 29,
    EVENT_GROUP_VIEW_PLAN = 30,
    EVENT_GROUP_VIEW_PLAN_DISPLAY = 32,
    EVENT_GROUP_SCENE_PLAN = 33,
    EVENT_GROUP_ACCESS_PASS = 34,
    EVENT_GROUP_ACCESS_FACE_LIB = 35,
    EVENT_GROUP_SKIN = 36,
    EVENT_GROUP_COUNT = 37
};

// Feature switches of the installation (GetUiCapability).
enum tagUiCapability : int {
    UI_CAP_HOME = 0,
    UI_CAP_LIVE = 1,
    UI_CAP_SEQUENCE = 2,
    UI_CAP_VIEW_CONFIG = 3,
    UI_CAP_PLAYBACK = 4,
    UI_CAP_DEVICES = 5,
    UI_CAP_USERS = 6,
    UI_CAP_VIDEO_WALL = 7,
    UI_CAP_ALARM_CONFIG = 8,
    UI_CAP_ALARM_RECORDS = 9,
    UI_CAP_ALARM_PANEL = 10,
    UI_CAP_AUDIO = 11,
    UI_CAP_PEOPLE_COUNTING = 12,
    UI_CAP_SYSTEM_CONFIG = 13,
    UI_CAP_DOOR_ACCESS = 14,
    UI_CAP_EMAP = 15,
    UI_CAP_RECORD_SCHEDULE = 16,
    UI_CAP_LOGS = 17,
    UI_CAP_FACE = 18,
    UI_CAP_VEHICLE = 19,
    UI_CAP_SCREEN_CONTROL = 20,
    UI_CAP_BEHAVIOR = 21,
    UI_CAP_MIX_DETECTION = 22,
    UI_CAP_ACCESS_FACE = 23,
    UI_CAP_ATTENDANCE = 24,
    UI_CAP_COUNT = 25
};

// Disk mode of the installation; 0 = not set.
enum tagDiskModeType : int { DISK_MODE_NONE = 0, DISK_MODE_LOCAL = 1, DISK_MODE_ARRAY = 2 };

// Device class (also CDeviceBean::devClass).
enum tagDeviceType : int {
    DEVICE_TYPE_ENCODER = 0,
    DEVICE_TYPE_DECODER = 1,
    DEVICE_TYPE_ACCESS = 8
};

// Device kind (CDeviceBean::kind). Only the kinds the client tests by number
// are named; any other kind code travels unchanged. Where the client tells a
// family apart and not its members, the members carry the family's name and
// their code.
enum tagDevSubType : int {
    DEV_SUB_NVR = 1,
    DEV_SUB_IPC = 2,
    DEV_SUB_DECODER = 4,
    // A decoder that binds alarms: its online state may say that the binding
    // failed.
    DEV_SUB_ALARM_DECODER = 8,
    DEV_SUB_ENCODER = 16,
    DEV_SUB_SERVER = 32,
    DEV_SUB_ALARM_HOST = 64,
    DEV_SUB_CAMERA_256 = 256,
    DEV_SUB_CAMERA_1024 = 1024,
    DEV_SUB_CAMERA_2048 = 2048,
    DEV_SUB_ALARM_HOST_4096 = 4096,
    DEV_SUB_ALARM_HOST_8192 = 8192,
    // KV controllers ("ADU" decoders), which drive KV walls; a kind-512 one
    // may carry a decoding card instead.
    DEV_SUB_ADU = 128,
    DEV_SUB_ADU_KV = 129,
    DEV_SUB_ADU_CARD = 512,
    DEV_SUB_DECODER_BY_ADDRESS = 130, // a decoder added by its address
    DEV_SUB_ACCESS_TERMINAL = 12288,
    // Intercom units, at the site (36865, 36866) and through the cloud (36870,
    // 36871). A door station carries a camera over its door: its preview of
    // an alarm plays the recording around it, its cameras' names carry an
    // automatic "owner_NNN_" prefix and its PTZ routes are short. The other
    // kind keeps its online and offline alarms under its second id.
    DEV_SUB_DOOR_STATION = 36865,
    DEV_SUB_INTERCOM_36866 = 36866,
    DEV_SUB_CLOUD_INTERCOM_36870 = 36870,
    DEV_SUB_CLOUD_DOOR_STATION = 36871,
    // Kinds from 36867 to 36871 are the cloud's (SvcIsCloudDeviceKind()).
    DEV_SUB_CLOUD_DEVICE = 36867,
    DEV_SUB_CLOUD_IPC = 36868,
    DEV_SUB_CLOUD_NVR = 36869,
    // A device whose kind the library has not read yet: an encoder found by
    // a search before it is added, or a device record that could not be read.
    DEV_SUB_UNKNOWN = -1
};

// Whether a device of this kind is reached through the cloud (the kinds
// 36867 to 36871 of tagDevSubType).
inline bool SvcIsCloudDeviceKind(int kind)
{
    return kind >= DEV_SUB_CLOUD_DEVICE && kind <= DEV_SUB_CLOUD_DOOR_STATION;
}

// Channel type (CChannelBean::type).
enum tagChannelType : int {
    CHANNEL_TYPE_VIDEO = 0,
    CHANNEL_TYPE_DECODER = 1,
    CHANNEL_TYPE_ALARM_IN = 2,
    CHANNEL_TYPE_ALARM_OUT = 3,
    CHANNEL_TYPE_EXTENSION = 4,
    CHANNEL_TYPE_AUDIO = 5,
    CHANNEL_TYPE_ACCESS_POINT = 7,
    CHANNEL_TYPE_DOOR = 8,
    CHANNEL_TYPE_SIGNAL_SOURCE = 9,
    CHANNEL_TYPE_DOORBELL = 10,
    CHANNEL_TYPE_WALL_LOCAL_OUT = 11,
    CHANNEL_TYPE_CARD_OUTPUT = 12 // an output of a decoding card
};

// Organisation kinds (COrgBean::type).
enum tagOrgType : int {
    ORG_TYPE_ORG = 0,
    ORG_TYPE_SUB_ORG = 2,
    ORG_TYPE_FAVORITES = 3,
    ORG_TYPE_CHANNEL_ORG = 4,
    ORG_TYPE_DEPARTMENT = 6
};

// Channel capability bits (CChannelBean::ability), as far as the client tests them.
enum tagChannelAbility : unsigned int {
    CHN_ABILITY_VIDEO = 0x1,
    CHN_ABILITY_AUDIO = 0x2,
    CHN_ABILITY_PTZ = 0x100,
    CHN_ABILITY_DOOR = 0x80,
    CHN_ABILITY_LOCAL_RECORDS = 0x800,   // a channel with local recordings (as a mask bit)
    CHN_ABILITY_CAMERA_LINKAGE = 0x2000, // a camera whose alarm linkage can be set
    CHN_ABILITY_DEVICE_LINKAGE = 0x4000  // a device whose alarm linkage can be set
};

// Device capability bits (CDeviceBean::capability), as far as the client tests them.
enum tagDeviceCapability : unsigned int {
    DEV_CAPABILITY_ACCESS_FACE = 0x4, // an access terminal that recognises faces
    DEV_CAPABILITY_FACE = 0x40000     // face libraries and face monitoring
};

// User levels (CUserBean::level).
enum tagUserLevel : int {
    USER_LEVEL_SUPER_ADMIN = 0,
    USER_LEVEL_ADMIN = 1,
    USER_LEVEL_OPERATOR = 2
};
