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

// The rights as the user editor numbers its rows (PERMISSION_CAPABILITY_SET
// lists them in order); CCommonUtil::ConvertPermToNormal turns one into the
// SvcRight code it is stored under, by one table.
namespace EditorRight {
enum : int {
    LIVE_VIEW = 100,
    PTZ_CONTROL = 101,
    SNAPSHOT = 102,
    LOCAL_RECORDING = 103,
    PLAY_LOCAL_FILES = 200,
    PLAY_REMOTE_RECORDING = 201,
    DOWNLOAD_RECORDING = 202,
    EMAP_EDIT = 300,
    VIDEO_WALL = 400,
    TWO_WAY_AUDIO = 500,
    BROADCAST = 501,
    GROUP_MANAGEMENT = 600,
    ENCODER_MANAGEMENT = 601,
    DECODER_MANAGEMENT = 602,
    STORAGE_MANAGEMENT = 603,
    STREAM_SERVER_MANAGEMENT = 604,
    DEVICE_MANAGEMENT = 605,
    DEVICE_CONFIG = 700,
    DEVICE_TIME_SYNC = 701,
    ALARM_CONFIG = 800,
    ALARM_ACK = 801,
    RECORDING_SCHEDULE = 900,
    USER_MANAGEMENT = 1000,
    SYSTEM_CONFIG = 1100,
    EXIT = 1101,
    PEOPLE_COUNTING = 1200,
    BEHAVIOUR_SEARCH = 1300,
    FACE_LIBRARIES = 1401,
    FACE_TASKS = 1402,
    FACE_LIVE = 1403,
    FACE_ALARM_RECORDS = 1404,
    FACE_PASS_RECORDS = 1405,
    ACCESS_CONTROL = 1500,
    ACCESS_LIBRARIES = 1501,
    ACCESS_LIVE = 1502,
    ACCESS_RECORDS = 1503
};
}

// The stream a pane or view asks for when the library is to choose it (the
// sub stream where the channel offers one, else the main stream).
constexpr int SVC_ANY_STREAM = 255;
