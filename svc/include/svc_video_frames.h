#pragma once

// What a pane's picture looks like and what it sounds like, beyond the play
// itself: the newest decoded picture of a handle as planar YUV 4:2:0, the
// fisheye mount and display mode the library lays a fisheye picture out by,
// the image adjustment of a device, the render scale, the VCA rule overlay
// and the pane's sound and two-way audio with the state of pending voice
// requests.

#include "svc_export.h"
#include "svc_types.h"

#include <QByteArray>

// One decoded picture: planar YUV 4:2:0, tightly packed. Y has width x height
// bytes; U (Cb) and V (Cr) have ceil(width / 2) bytes per row and
// ceil(height / 2) rows.
class CVideoData
{
public:
    int nValid = 0; // non-zero when a picture was delivered
    int nWidth = 0;
    int nHeight = 0;
    QByteArray y;
    QByteArray u;
    QByteArray v;
};

// Image adjustment of a device, each 0 to 255; 128 leaves the picture as the
// camera sends it.
class CImageEnhanceInfo
{
public:
    int nBrightness = 128;
    int nContrast = 128;
    int nSaturation = 128;
    int nSharpness = 128;
};

// How a fisheye camera is mounted.
enum tagFisheyePlayerfFixMode : int {
    FISHEYE_FIX_CEIL = 0,
    FISHEYE_FIX_TABLE = 1,
    FISHEYE_FIX_WALL = 2,
};

// How the library lays out a fisheye picture. 5 and 6 are reserved.
enum tagFisheyePlayerPtzMode : int {
    FISHEYE_PTZ_ORIGINAL = 0,
    FISHEYE_PTZ_180 = 1,
    FISHEYE_PTZ_360_1PTZ = 2,
    FISHEYE_PTZ_360_6PTZ = 3,
    FISHEYE_PTZ_FISH_3PTZ = 4,
    FISHEYE_PTZ_FISH_LEFT_4PTZ = 7,
    FISHEYE_PTZ_FISH_8PTZ = 8,
    FISHEYE_PTZ_PANORAMA = 9,
    FISHEYE_PTZ_PANORAMA_3PTZ = 10,
    FISHEYE_PTZ_PANORAMA_4PTZ = 11,
    FISHEYE_PTZ_PANORAMA_8PTZ = 12,
};

// The state of the last voice request: 0 idle, 1 a start is being
// processed, 2 open, 3 a stop is being processed; the channel it concerns.
class CVoiceOpenState
{
public:
    int nState = 0;
    CHN_ID lChnId = -1;
};

class HALVERN_SVC_EXPORT SvcVideoFrames
{
public:
    // The newest picture the library drew into the handle, converted to
    // YUV 4:2:0 at the size it was drawn. 8 = nothing is drawn in the handle
    // (data.nValid is then 0).
    int AvGetVideoData(N_HWND hWnd, CVideoData& data);

    // The fisheye layout of the handle's play; 8 = no fisheye camera plays
    // there (both are then 0).
    int AvGetFishEyePtzFixMode(N_HWND hWnd, tagFisheyePlayerPtzMode& ptzMode,
                               tagFisheyePlayerfFixMode& fixMode);
    // 2 = a mount or mode that does not exist or does not suit the mount;
    // 8 = no fisheye camera plays in the handle.
    int AvSetFishEyePtzFixMode(N_HWND hWnd, tagFisheyePlayerPtzMode ptzMode,
                               tagFisheyePlayerfFixMode fixMode);

    // Image adjustment of a video channel (devId a channel id), or of every
    // video channel of a device (devId the low 32 bits of a channel id): a set
    // changes each one it can, returns the first failure. 8 = no such channel
    // or device, 2 = a value outside 0 to 255 (nothing is changed).
    int GetImageEnhanceInfo(long long devId, CImageEnhanceInfo& info);
    int SetImageEnhanceInfo(long long devId, CImageEnhanceInfo& info);

    // 0 stretched to the pane, 1 kept to the picture's ratio.
    int AvSetRenderScale(N_HWND hWnd, int scale);
    // The VCA rule overlay of the handle's play on or off.
    int AvSetIvaState(N_HWND hWnd, int on);

    // The state of the last voice request.
    int QueryVoiceStatus(CVoiceOpenState& state);
    // The sound of the handle's play; one pane plays sound at a time, and
    // two-way audio ends it. 8 = nothing plays in the handle.
    int AvStartSound(N_HWND hWnd);
    int AvStopSound();
    // Two-way audio with a channel (the channel the handle plays); ends the
    // pane sound. 8 = unknown channel or nothing plays.
    int AvStartIntercom(CHN_ID chnId);
    int AvStartIntercom(N_HWND hWnd);
    int AvStopIntercom();
};
