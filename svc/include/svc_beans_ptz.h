#pragma once

// Records of PTZ cameras: steering commands, patrol routes and their points,
// the recorded patrol, patrol state, auto guard and the camera's position.

#include <list>
#include <string>

// Commands of PtzSetCommand: moves, lens, switches. A move or a lens command
// runs until its stop code.
enum tagPtzCmd : int {
    PTZ_CMD_FOCUS_STOP = 0x201,
    PTZ_CMD_FOCUS_NEAR = 0x202,
    PTZ_CMD_FOCUS_FAR = 0x204,
    PTZ_CMD_ZOOM_IN = 0x302,
    PTZ_CMD_ZOOM_OUT = 0x304,
    PTZ_CMD_UP = 0x402,
    PTZ_CMD_DOWN = 0x404,
    PTZ_CMD_RIGHT = 0x502,
    PTZ_CMD_LEFT = 0x504,
    PTZ_CMD_LEFT_UP = 0x702,
    PTZ_CMD_LEFT_DOWN = 0x704,
    PTZ_CMD_RIGHT_UP = 0x802,
    PTZ_CMD_RIGHT_DOWN = 0x804,
    PTZ_CMD_STOP = 0x908,
    PTZ_CMD_ZOOM_STOP = 0x909,
    PTZ_CMD_WIPER_ON = 0xA01,
    PTZ_CMD_WIPER_OFF = 0xA02,
    PTZ_CMD_LIGHT_ON = 0xB01,
    PTZ_CMD_LIGHT_OFF = 0xB02,
    PTZ_CMD_HEATER_ON = 0xC01,
    PTZ_CMD_HEATER_OFF = 0xC02,
    PTZ_CMD_IR_ON = 0xD01,
    PTZ_CMD_IR_OFF = 0xD02,
    PTZ_CMD_SNOW_ON = 0x1301,
    PTZ_CMD_SNOW_OFF = 0x1302,
};

// One point of a patrol route.
class CTrackBean
{
public:
    bool operator==(const CTrackBean& o) const
    {
        return index == o.index && dwellTime == o.dwellTime && speed == o.speed
               && presetId == o.presetId && reserved == o.reserved;
    }
    bool operator!=(const CTrackBean& o) const { return !(*this == o); }

    int index = 0;      // 0-based position in the route
    int dwellTime = 10; // seconds at the preset
    int speed = 5;      // travel speed to the preset, 1 to 9
    int presetId = 1;
    int reserved = 0;
};

// A patrol route of a camera: numbered, named, its points in patrol order.
class CCruiseBean
{
public:
    int id = 0;
    std::string name; // UTF-8
    std::list<CTrackBean> points;
};

// The recorded patrol (a replayed sequence of commands) of a camera.
class CTrackCruiseBean
{
public:
    int trackNo = 0;
    std::string name; // UTF-8
};

// The library's view of a channel's patrol.
class CCruiseStatus
{
public:
    int recording = 0; // the recorded patrol is being recorded
    int running = 0;   // a patrol runs
    int cruiseId = -1; // the running (or last) patrol; 0 = the recorded patrol
    long long chnId = -1;
};

// The camera's own patrol state.
class CIpcCruiseStatus
{
public:
    int running = 0;
    int cruiseId = -1;   // 0 = the recorded patrol
    int pointIndex = -1; // the route point the camera is at or heading to
    int guardActive = 0; // the camera went to its auto guard target
};

// Auto guard: after idleTime seconds without a command the camera goes to
// its target.
class CWatchBean
{
public:
    int enable = 0;
    int mode = 0;     // 0 preset, 1 patrol route, 2 recorded patrol
    int targetId = 0; // preset, route number, 0 for the recorded patrol
    int idleTime = 10;
};

// Where a simulated camera looks: pan 0 to 360 degrees, tilt -90 to 90
// degrees, zoom 1 to 30 times; the switches' states.
class CPtzPosition
{
public:
    double pan = 0;
    double tilt = 0;
    double zoom = 1;
    int focus = 0;
    int light = 0;
    int wiper = 0;
    int ir = 0;
    int heater = 0;
    int snow = 0;
    int moving = 0;
};
