#pragma once

// Media records: recording queries that the client's calendars read (which
// days of a month hold recordings), recording segments, and the play status
// of a pane's native handle.

#include "svc_play_state.h"
#include "svc_types.h"

#include <list>
#include <string>

// Capability bits of what plays in a pane (AvPlayGetCapability).
enum PaneCapability : unsigned int {
    PANE_CAP_FISHEYE = 0x1,
    PANE_CAP_ZOOM = 0x4,
    PANE_CAP_SNAPSHOT = 0x20,
    PANE_CAP_LOCAL_RECORD = 0x40,
    PANE_CAP_PTZ = 0x80,
    PANE_CAP_CLIP = 0x100,
    PANE_CAP_INTERCOM = 0x200,
    PANE_CAP_ALARM_OUT = 0x400,
    PANE_CAP_AUDIO = 0x800,
    PANE_CAP_INSTANT_PLAYBACK = 0x1000,
    PANE_CAP_CENTRAL_RECORD = 0x2000,
    PANE_CAP_IMAGE_ENHANCE = 0x4000,
    PANE_CAP_TRACKING = 0x8000,
    PANE_CAP_LINK_BALL = 0x10000,
    PANE_CAP_DOOR = 0x20000
};

// A month query: the channels, the record source, the month and the asker.
class CRecMonthInfo
{
public:
    std::list<CHN_ID> chnIds;
    int nSrc = 0;
    int nYear = 0;
    int nMonth = 0;
    long long lRequester = 0;
};

// The answer to a month query: one status per day, indexed by the day of the
// month 1 to 31 (index 0 unused; 0 = nothing, 1 and 2 = kinds of recording),
// with the query's month echoed. A default record names no month at all.
class CRecMonthResult
{
public:
    int nYear = 0;
    int nMonth = 0;
    long long lRequester = 0;
    int nStatus[32] = {};
};

// Where a recording is kept.
enum tagRecordSrc : int {
    SVC_RECORD_SRC_CENTER = 1,
    SVC_RECORD_SRC_DEVICE = 2,
    SVC_RECORD_SRC_BACKUP = 4,
    SVC_RECORD_SRC_LOCAL = 8 // local recordings; their times are local, never converted
};

// One recording segment of a channel; times in the device's time base
// (local times for SVC_RECORD_SRC_LOCAL).
class CRecordBean
{
public:
    bool operator==(const CRecordBean& o) const
    {
        return chnId == o.chnId && begin == o.begin && end == o.end && src == o.src
               && type == o.type && segmentId == o.segmentId;
    }
    bool operator!=(const CRecordBean& o) const { return !(*this == o); }

    CHN_ID chnId = -1;
    int begin = 0;
    int end = 0;
    int src = SVC_RECORD_SRC_DEVICE; // tagRecordSrc
    int type = 0;
    long long segmentId = 0;
};

typedef std::list<CRecordBean> RECORD_LIST;

// How a pane plays live video (the client's PLAY_TYPE_E carries the same values).
enum tagWndPlayType : int {
    WND_PLAY_SEQUENCE_ITEM = 0,
    WND_PLAY_CUSTOM_SEQUENCE = 1,
    WND_PLAY_DEFAULT_SEQUENCE = 2,
    WND_PLAY_LIVE = 3,
    WND_PLAY_VIEW = 5
};

// Mouse mode of a pane's video area.
enum tagVideoAreaStatus : int {
    VIDEO_AREA_NORMAL = 0,
    VIDEO_AREA_3D_POSITION = 1,
    VIDEO_AREA_ZOOM_ON = 2,
    VIDEO_AREA_ZOOMED = 3,
    VIDEO_AREA_SMART_DRAW = 4,
    VIDEO_AREA_LINK_TRACK = 5,
    VIDEO_AREA_LINK_RECT = 6,
    VIDEO_AREA_LINK_CLICK = 7,
    VIDEO_AREA_FISHEYE = 8,
    VIDEO_AREA_TRACKING = 9
};

// What a pane's native handle plays, as the library reports it.
// Playback speeds: 3 normal; 1, 2 slower and 4 to 7 (201 to 208) faster
// forward; 101 to 107 (301 to 308) the same backward.
enum tagPlaybackSpeed : int {
    PLAYBACK_SPEED_QUARTER = 1,
    PLAYBACK_SPEED_HALF = 2,
    PLAYBACK_SPEED_NORMAL = 3,
    PLAYBACK_SPEED_DOUBLE = 4,
    PLAYBACK_SPEED_BACK_NORMAL = 103,
    PLAYBACK_SPEED_BACK_DOUBLE = 104,
};

// A recording play request: the span [begin, end] of the channel's
// recordings, playing from start (device seconds).
class CVideoRecordParam
{
public:
    unsigned int segmentId = 0;
    CHN_ID chnId = -1;
    int begin = 0;
    int end = 0;
    int start = 0;
    int src = SVC_RECORD_SRC_DEVICE;
    int type = 21;
    int smart = 0;
    int speed = PLAYBACK_SPEED_NORMAL;
    std::list<CRecordBean> records;
};

class CPlayStatusBean
{
public:
    int nPlayStatus = PlayState::IDLE; // PlayState::
    int nPlaying = 0;                  // non-zero while a stream is open
    int nPause = 0;
    int nLocalRecord = 0;
    int nCenterRecord = 0;
    CHN_ID lChnId = -1;
    int nStream = 0;       // 0 main, 1 sub, 2 third
    int nTalk = 0;         // two-way audio runs in the pane
    int nIva = 0;          // VCA rule display on
    int nAudio = 0;        // the pane's sound is on
    int nDisplayRatio = 0; // 0 stretched, 1 kept to the picture's ratio
    int nBeginTime = 0;    // span of the loaded recording (device seconds)
    int nEndTime = 0;
    int nSmart = 0;                     // smart (motion) playback
    int nPlaySpeed = 3;                 // tagPlaybackSpeed; 3 = normal speed
    int nMouseMode = VIDEO_AREA_NORMAL; // tagVideoAreaStatus
    std::string strRegCode;             // device key of the channel
    long long lReserved = 0;
};
