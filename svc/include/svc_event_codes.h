#pragma once

// The one table of event codes and the groups that carry them. The library
// routes every event, its own and the client's ReportEvent posts, by this table.

#include "svc_types.h"

#include <cstdint>

namespace SvcEvent {
enum Code : int {
    DEVICE_STATUS = 0, // p1 device id, lo32(p2) new status
    DEVICE_CHANGED = 2,
    ALARM_MAIL = 9,           // p2 -> CAlarmBean (library-owned)
    ALARM_PRESET_FAILED = 13, // p1 device id, lo32(p2) result
    ALARM_OUTPUT_FAILED = 14,
    WALL_ALARM_CHANNEL = 23,
    WALL_ERROR = 31,
    OPERATION_LOGS_CHANGED = 32,
    DEVICE_LIST_CHANGED = 34,   // p1 device id, p2 1 deleted / 0 added or changed, p3 kind
    CHANNELS_CHANGED = 35,      // p1 device id when one device is concerned
    ORG_STRUCTURE_CHANGED = 36, // groups, favourites folders, departments
    DEVICE_LINKAGE_CHANGED = 39,
    BROADCAST_STATE = 40,
    DECODER_BINDINGS = 41,
    ALARM_LIVE_VIEW = 42,
    ALARM_VOICE = 43,
    WALL_CHANGED = 44,
    WALL_SCENE_LIST = 45,
    WALL_SCENES = 46,
    WALL_AUDIO_OUT = 47,
    WALL_WINDOWS = 48,
    WALL_LEDS = 49,
    WALL_ALARM_OVER = 51,
    LOGIN_PROGRESS = 52, // p1 step of 28
    SESSION_LOST = 53,   // lo32(p1) relogin reason 0-8
    EMAP_CHANGED = 55,
    EMAP_ALARM_STATE = 56,
    EMAP_RELOAD = 60,
    VIEWS_CHANGED = 61,
    PATROLS_CHANGED = 62,
    PLAY_STATE = 64,
    PLAY_ERROR = 65,
    PLAYBACK_CHANNEL = 66,
    PLAY_HAND_BACK = 67,
    PLAYBACK_CONTINUE = 68,
    LOCAL_RECORD_DONE = 69,
    CENTRAL_RECORD_STOPPED = 70,
    SNAPSHOT_REQUEST = 71,
    TASK_EVENT = 72,
    ALARM_PLANS_CHANGED = 73,
    ALARM_PLANS_CHANGED2 = 74,
    ALARM_WALL_TASKS = 75,
    PATROL_STATE = 79,
    PATROL_STATE2 = 80,
    PERMISSION_GROUPS = 81,
    BLACK_LIST = 82,
    ACCESS_LIB_CHANGED = 83,
    ACCESS_LIB_PERSONS = 84,
    ACCESS_LIB_OTHER = 85,
    ACCESS_PASS = 86, // p2 -> heap CFaceRecordLogInfo (receiver deletes)
    FACE_LIB_CHANGED = 87,
    FACE_PROPERTIES = 88,
    FACE_LIB_PERSONS = 89,
    FACE_LIBS_PERSONS = 90,
    TEMPERATURE_UNIT = 91, // p2 != 0 Celsius
    VEHICLE_LIB_CHANGED = 92,
    VEHICLE_LIB_MEMBERS = 93,
    VEHICLE_LIBS = 94,
    FACE_TASKS = 95,
    FACE_RECORD = 97, // p2 -> heap CFaceRecordLogInfo (receiver deletes)
    VEHICLE_RECORD = 99,
    VEHICLE_TASKS = 100,
    DISK_REMOVED = 101,
    STRUCT_DATA = 104,
    PUSH_SUBSCRIBE = 105,
    ALARM_SUBSCRIBE_LIMIT = 106,
    ERROR_NOTICE = 107, // lo32(p2) result code
    CHANNELS_FULL = 110,
    VIEW_PLANS = 112,
    VIEW_PLAN_SHOW = 114,
    SCENE_PLANS = 115,
    PANE_RECORD_SPACE_LOW = 125,
    PANE_RECORD_STATE = 126,
    UPGRADE_NOTICE = 127,
    UPGRADE_RESULT = 128,
    UPGRADE_TRANSFER = 129,
    UPGRADE_READY = 130,
    UPGRADE_INTERRUPTED = 131,
    UPGRADE_STATISTICS = 132,
    UPGRADE_OVER = 133,
    SKIN_CHANGED = 134, // posted by the client after a skin switch
    // Records of code p1 (97 faces, 99 plates, 104 structured data, 86 door
    // passages) that an observer too slow for them never got: p2 how many
    // since its last such report. They are in the store; the newest arrive.
    RECORDS_DROPPED = 135
};

// Bit mask of the groups (tagEventGroup) that carry a code; 0 for a code that
// travels by pane handle or is unknown.
constexpr uint64_t groupBit(int group)
{
    return uint64_t(1) << group;
}

constexpr uint64_t groupsOf(int code)
{
    switch (code) {
    case DEVICE_STATUS:
    case DEVICE_CHANGED:
    case DEVICE_LIST_CHANGED:
    case CHANNELS_CHANGED:
    case ORG_STRUCTURE_CHANGED:
    case DEVICE_LINKAGE_CHANGED:
    case ALARM_SUBSCRIBE_LIMIT:
    case CHANNELS_FULL: return groupBit(EVENT_GROUP_DEVICE);
    case BROADCAST_STATE: return groupBit(EVENT_GROUP_BROADCAST);
    case WALL_ALARM_CHANNEL:
    case WALL_ERROR:
    case DECODER_BINDINGS: return groupBit(EVENT_GROUP_DECODER);
    case ALARM_PRESET_FAILED:
    case ALARM_OUTPUT_FAILED: return groupBit(EVENT_GROUP_ALARM_LINK_RESULT);
    case ALARM_LIVE_VIEW: return groupBit(EVENT_GROUP_ALARM_LIVE);
    case ALARM_VOICE: return groupBit(EVENT_GROUP_ALARM_VOICE);
    case ALARM_MAIL: return groupBit(EVENT_GROUP_ALARM_MAIL);
    case WALL_CHANGED:
    case WALL_SCENE_LIST:
    case WALL_SCENES:
    case WALL_AUDIO_OUT:
    case WALL_WINDOWS:
    case WALL_LEDS:
    case WALL_ALARM_OVER: return groupBit(EVENT_GROUP_VIDEO_WALL);
    case LOGIN_PROGRESS: return groupBit(EVENT_GROUP_LOGIN_PROGRESS);
    case EMAP_CHANGED:
    case EMAP_ALARM_STATE:
    case EMAP_RELOAD: return groupBit(EVENT_GROUP_EMAP);
    case VIEWS_CHANGED: return groupBit(EVENT_GROUP_VIEW);
    case PATROLS_CHANGED: return groupBit(EVENT_GROUP_PATROL);
    case ALARM_PLANS_CHANGED:
    case ALARM_PLANS_CHANGED2:
    case ALARM_WALL_TASKS: return groupBit(EVENT_GROUP_ALARM_CONFIG);
    case TASK_EVENT: return groupBit(EVENT_GROUP_TASK);
    case PATROL_STATE:
    case PATROL_STATE2: return groupBit(EVENT_GROUP_PTZ_CRUISE);
    case PERMISSION_GROUPS:
    case BLACK_LIST: return groupBit(EVENT_GROUP_VISITOR);
    case FACE_LIB_CHANGED:
    case FACE_PROPERTIES:
    case FACE_LIB_PERSONS:
    case FACE_LIBS_PERSONS: return groupBit(EVENT_GROUP_FACE_LIB);
    case VEHICLE_LIB_CHANGED:
    case VEHICLE_LIB_MEMBERS:
    case VEHICLE_LIBS: return groupBit(EVENT_GROUP_VEHICLE_LIB);
    case VEHICLE_TASKS:
        return groupBit(EVENT_GROUP_VEHICLE_TASK) | groupBit(EVENT_GROUP_VEHICLE_LIB);
    case FACE_RECORD: return groupBit(EVENT_GROUP_FACE_LIVE);
    case FACE_TASKS: return groupBit(EVENT_GROUP_FACE_TASK);
    case TEMPERATURE_UNIT: return groupBit(EVENT_GROUP_TEMPERATURE_UNIT);
    case DISK_REMOVED:
    case ERROR_NOTICE: return groupBit(EVENT_GROUP_SYSTEM_NOTICE);
    case SESSION_LOST:
    case PUSH_SUBSCRIBE: return groupBit(EVENT_GROUP_SESSION);
    case VEHICLE_RECORD: return groupBit(EVENT_GROUP_VEHICLE_LIVE);
    case STRUCT_DATA: return groupBit(EVENT_GROUP_STRUCT_DATA);
    case OPERATION_LOGS_CHANGED: return groupBit(EVENT_GROUP_OPERATION_LOG);
    case UPGRADE_NOTICE:
    case UPGRADE_RESULT:
    case UPGRADE_TRANSFER:
    case UPGRADE_READY:
    case UPGRADE_INTERRUPTED:
    case UPGRADE_STATISTICS:
    case UPGRADE_OVER: return groupBit(EVENT_GROUP_UPGRADE);
    case VIEW_PLANS: return groupBit(EVENT_GROUP_VIEW_PLAN);
    case VIEW_PLAN_SHOW: return groupBit(EVENT_GROUP_VIEW_PLAN_DISPLAY);
    case SCENE_PLANS: return groupBit(EVENT_GROUP_SCENE_PLAN);
    case ACCESS_PASS: return groupBit(EVENT_GROUP_ACCESS_PASS);
    case ACCESS_LIB_CHANGED:
    case ACCESS_LIB_PERSONS:
    case ACCESS_LIB_OTHER: return groupBit(EVENT_GROUP_ACCESS_FACE_LIB);
    case SKIN_CHANGED: return groupBit(EVENT_GROUP_SKIN);
    case RECORDS_DROPPED:
        return groupBit(EVENT_GROUP_FACE_LIVE) | groupBit(EVENT_GROUP_VEHICLE_LIVE)
               | groupBit(EVENT_GROUP_STRUCT_DATA) | groupBit(EVENT_GROUP_ACCESS_PASS);
    default: return 0;
    }
}

// Records a camera or a door reports as they happen, kept in the store: an
// observer that cannot keep up with them misses the oldest, and is told how
// many (RECORDS_DROPPED).
constexpr bool isLiveRecord(int code)
{
    return code == FACE_RECORD || code == VEHICLE_RECORD || code == STRUCT_DATA
           || code == ACCESS_PASS;
}

// Codes whose p2 carries a heap record that the one receiving observer deletes.
constexpr bool isReceiverOwned(int code)
{
    return code == ACCESS_PASS || code == FACE_RECORD;
}
} // namespace SvcEvent
