#pragma once

// Client-side enumerations that travel through queued signals, and the
// registration of every type that crosses threads that way.

#include "svc_beans_device.h"
#include "svc_types.h"

#include <QMetaType>

#include <list>

// The module pages of the main window; TAB_PAGE_COUNT (26) marks a page that
// has not been placed yet.
enum TAB_PAGE_E : int {
    TAB_PAGE_HOME = 0,
    TAB_PAGE_LIVE1 = 1,
    TAB_PAGE_LIVE2 = 2,
    TAB_PAGE_LIVE3 = 3,
    TAB_PAGE_LIVE4 = 4,
    TAB_PAGE_PLAYBACK = 5,
    TAB_PAGE_EMAP = 6,
    TAB_PAGE_WALL = 7,
    TAB_PAGE_WALL_CONFIG = 8,
    TAB_PAGE_VIEW_CONFIG = 9,
    TAB_PAGE_ALARM_CONFIG = 10,
    TAB_PAGE_ALARM_RECORD = 11,
    TAB_PAGE_PATROL = 12,
    TAB_PAGE_AUDIO = 13,
    TAB_PAGE_PASSENGER = 14,
    TAB_PAGE_ALARM_HOST = 15,
    TAB_PAGE_ACCESS_CTRL = 16,
    TAB_PAGE_FACE = 17,
    TAB_PAGE_VEHICLE = 18,
    TAB_PAGE_BEHAVIOR = 19,
    TAB_PAGE_DEV_MANAGE = 20,
    TAB_PAGE_USER = 21,
    TAB_PAGE_REC_PLAN = 22,
    TAB_PAGE_LOG = 23,
    TAB_PAGE_MIX_DETECTION = 24,
    TAB_PAGE_ACCESS = 25,
    TAB_PAGE_COUNT = 26
};

// Play type of a live play (the library's window play type).
enum PLAY_TYPE_E : int {
    PLAY_TYPE_SEQUENCE_ITEM = 0,
    PLAY_TYPE_CUSTOM_SEQUENCE = 1,
    PLAY_TYPE_DEFAULT_SEQUENCE = 2,
    PLAY_TYPE_LIVE = 3,
    PLAY_TYPE_VIEW = 5
};

// Source of recordings; values are bits so that a mask can name several.
enum RECORD_SRC_E : int {
    RECORD_SRC_CENTER = 1,
    RECORD_SRC_DEVICE = 2,
    RECORD_SRC_BACKUP = 4,
    RECORD_SRC_LOCAL = 8
};

Q_DECLARE_METATYPE(TAB_PAGE_E)
Q_DECLARE_METATYPE(PLAY_TYPE_E)
Q_DECLARE_METATYPE(RECORD_SRC_E)
Q_DECLARE_METATYPE(CDeviceBean)
// Lists of device or channel ids (DEV_ID, CHN_ID) in queued signals.
Q_DECLARE_METATYPE(std::list<long long>)

// Registers, in this order, the id aliases CHN_ID, N_TIME_T, COMMON_ID, N_HWND,
// DEV_ID and the types PLAY_TYPE_E, RECORD_SRC_E, CDeviceBean, TAB_PAGE_E.
void RegisterQueuedTypes();
