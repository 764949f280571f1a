#pragma once

// Named codes that the library and the client share: the user rights and the
// stream the library chooses. A header of its own rather than a part of the
// facade, so that a page reading one rebuilds only when these change.

// The user rights that SessionQueryUserPermission tests and the user editor
// stores (SVC_RIGHT_COUNT in svc_rights.h counts them).
namespace SvcRight {
enum : int {
    LIVE_VIEW = 0,
    PLAYBACK = 1,
    ALARM_CONFIG = 2,
    EMAP_EDIT = 3,
    EMAP_PREVIEW = 4,
    TWO_WAY_AUDIO = 5,
    BROADCAST = 6,
    WALL_CONFIG = 7,
    WALL_CONTROL = 8,
    VIEW_EDIT = 9,
    // The live page's saved views; the user editor stores "PTZ Control" of a
    // camera under the same code.
    VIEW_USE = 10,
    SEQUENCE_EDIT = 11,
    SEQUENCE_USE = 12,
    PEOPLE_COUNTING = 13,
    ALARM_HOST_PARTITIONS = 14,
    ALARM_HOST_ZONES = 15,
    DOOR_RECORDS = 16,
    DOOR_CONTROL = 17,
    DOOR_VISITORS = 18,
    DOOR_ACCESS = 19,
    FACE_LIBRARIES = 20,
    FACE_TASKS = 21,
    FACE_LIVE = 22,
    FACE_ALARM_RECORDS = 23,
    FACE_PASS_RECORDS = 24,
    VEHICLE_LIVE = 25,
    VEHICLE_PASS_RECORDS = 26,
    VEHICLE_TASKS = 27,
    VEHICLE_ALARM_RECORDS = 28,
    MIXED_TRAFFIC_LIVE = 29,
    MIXED_TRAFFIC_RECORDS = 30,
    DEVICE_MANAGEMENT = 31,
    USER_MANAGEMENT = 32,
    RECORDING_SCHEDULE = 33,
    ALARM_ACK = 34,
    SYSTEM_CONFIG = 35,
    EXIT = 36,
    BEHAVIOUR_SEARCH = 37,
    ACCESS_CONTROL = 38,
    ACCESS_LIBRARIES = 39,
    ACCESS_RECORDS = 40,
    ACCESS_LIVE = 41,
    // Rights over what the devices themselves do, granted per camera or
    // device by the user editor.
    SNAPSHOT = 42,
    LOCAL_RECORDING = 43,
    PLAY_LOCAL_FILES = 44,
    DOWNLOAD_RECORDING = 45,
    DEVICE_TWO_WAY_AUDIO = 46,
    DEVICE_BROADCAST = 47,
    GROUP_MANAGEMENT = 48,
    ENCODER_MANAGEMENT = 49,
    DECODER_MANAGEMENT = 50,
    STORAGE_MANAGEMENT = 51,
    STREAM_SERVER_MANAGEMENT = 52,
    DEVICE_CONFIG = 53,
    DEVICE_TIME_SYNC = 54,
    DEVICE_ALARM_CONFIG = 55,
};
}

// The stream a pane or view asks for when the library is to choose it (the
// sub stream where the channel offers one, else the main stream).
constexpr int SVC_ANY_STREAM = 255;
