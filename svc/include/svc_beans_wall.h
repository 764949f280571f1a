#pragma once

// Video-wall records: walls of the decoders, what a wall's decoder can do,
// and a wall scene (its windows and panes), which also carries an
// alarm-to-video-wall task. Rectangles are in wall positions: 10080 x 10080
// per physical screen.

#include <QRect>

#include <list>
#include <map>
#include <string>
#include <utility>
#include <vector>

constexpr int WALL_SCREEN_UNITS = 10080;

// Kind of a wall (tagVideoWallType).
enum tagVideoWallType {
    VIDEO_WALL_DC = 0,   // decoder wall
    VIDEO_WALL_KV = 1,   // KV wall, one decoder
    VIDEO_WALL_CARD = 2, // decoding-card wall
};

// Output format of a decoder output (tagVideoFmt): codes 0 to 26 name a
// resolution and frame rate, 27 none (nothing chosen, or any format). Only
// the codes the code itself names are listed.
enum tagVideoFmt : int {
    VIDEO_FMT_576_25 = 1,   // 720 x 576, 25 Hz
    VIDEO_FMT_1080P25 = 14, // 1920 x 1080, 25 Hz progressive
    VIDEO_FMT_1080P50 = 18, // 1920 x 1080, 50 Hz progressive
    VIDEO_FMT_1080P60 = 20, // 1920 x 1080, 60 Hz progressive
    VIDEO_FMT_2160P60 = 26, // 3840 x 2160, 60 Hz
    VIDEO_FMT_COUNT = 27
};
constexpr int VIDEO_FMT_NONE = 27;

// Power switch of a wall's screens.
enum tagScreenSwitchType : int { SCREEN_SWITCH_ON = 0, SCREEN_SWITCH_OFF = 1 };

class CVideoWallBindInfo
{
public:
    long long lChnId = 0; // the decoder output bound to the screen
    int nReserved = 0;
};

class CVideoWallInfo
{
public:
    long long lWallId = -1;
    int nWallType = VIDEO_WALL_DC;
    long long lDevId = 0;
    long long lReserved = 0;
    int nReserved = 0;
    std::string strName; // UTF-8
    int nCols = 1;
    int nRows = 1;
    int nVideoFmt = VIDEO_FMT_NONE;
    int nWallNo = 0;
    std::map<long long, CVideoWallBindInfo> mapBind; // screen number -> output
    std::map<long long, int> mapScreenFmt;
    int bSmallPitchLed = 0;
    int nLedWidth = 0;
    int nLedHeight = 0;
    int nSpecLedWidth = 0;
    int nSpecLedHeight = 0;
};

// What a wall's decoder can do.
class CADUCapability
{
public:
    unsigned char bUsable = 0; // the wall can be operated from this client
    int nMaxWall = 0;
    int nMaxScene = 0;
    int nMaxRow = 0;
    int nMaxCol = 0;
    int nMaxWnd = 0;
    int nMinWndWidth = 0;
    int nMinWndHeight = 0;
    int nMaxLed = 0;
    int nMaxScrollLed = -1;
    int nMaxLedLine = 0;
    int nMaxLedText = 0;
    int nLedFontLimit = -1;
    int nLedSpacingLimit = -1;
    int nMaxStaticLedText = -1;
    int bWndOverlap = 0;
    int bWndMovable = 0;
    int nWndOpenMode = 0;
    int nFreeWnd = 0;   // non-zero: windows are opened freely on the canvas
    int nWndSecond = 0; // windows the decoder opens by itself on each screen
    int nDefVideoFmt = VIDEO_FMT_NONE;
    std::list<int> listVideoFmt;
    // Further format lists by key; a new wall offers those of the last entry.
    std::list<std::pair<int, std::list<int>>> listOutputFmt;
    bool bSupportDecode = true;
};

// One serial port of a wall's device.
class CVideoWallComCfgInfo
{
public:
    unsigned int comPortId = 0;
    int nBaudRate = 9600;
};

// How the wall's device reaches its screens. powerOn is the screens' power
// as the library last switched it (1 on, 0 off); it is read only.
class CVideoWallScreenCtrlInfo
{
public:
    int ctrlProtocol = 0; // 0 UA, 1 UA-A, 2 MODBUS
    unsigned int comPortId = 0;
    int nAddress = 1;
    int powerOn = 1;
};

// The daily automatic switching of a wall's screens; times "hh:mm:ss".
class CVideoWallTimingSwitchInfo
{
public:
    int switchOnEnable = 0;
    int switchOffEnable = 0;
    std::string switchOnTime = "00:00:00";
    std::string switchOffTime = "00:00:00";
};

// A delayed switch-off of a wall's screens.
class CVideoWallDelaySwitchInfo
{
public:
    int delayEnable = 0;
    int delayMinutes = 0; // 1 to 720
};

class CAudioOutInfo
{
public:
    virtual ~CAudioOutInfo() = default;
    long long lAudioChnId = 0;
    int nVolume = 0;
    int bMute = 0;
};

// One entry of the change list that a wall event carries in p1 (events 46,
// 48, 49): v1 the wall (46) or the window or LED changed, v2 its wall.
class CVideoWallChange
{
public:
    long long v1 = 0;
    long long v2 = 0;
    long long v3 = 0;
};

// One pane of a window.
class CVideoWallSceneSubWndInfo
{
public:
    bool operator==(const CVideoWallSceneSubWndInfo& o) const
    {
        return nSubWndId == o.nSubWndId && lChnId == o.lChnId && nChnType == o.nChnType
               && nStream == o.nStream && nPlayType == o.nPlayType;
    }
    int nSubWndId = 0;
    long long lChnId = 0;
    int nChnType = 0;
    int nStream = 0;
    int nPlayType = 0;
    int nTaskNo = 0;
    int nPreset = 0;
    CAudioOutInfo audio;
};

// One window as it is added or edited.
class CVideoWallSceneWndInfo
{
public:
    int nWndId = 0;
    int bDcOnly = 0;
    int nWndNo = 0;
    int bLocked = 0;
    int nLayout = 0; // panes: 1, 4, 9, 16 for 0, 1, 2, 3
    int nLayer = 0;
    QRect rcPos;
    long long lOutputChnId = 0;
    int bNoEdit = 0;
    int nMaxState = 0;
    int nMaxSubWnd = 0;
    std::string strName;
};

// One window with its sequence and panes.
class CVideoWallSceneWndBean : public CVideoWallSceneWndInfo
{
public:
    bool operator==(const CVideoWallSceneWndBean& o) const
    {
        return nWndId == o.nWndId && nWndNo == o.nWndNo && nLayout == o.nLayout && rcPos == o.rcPos
               && lPatrolId == o.lPatrolId && mapSubWnd == o.mapSubWnd;
    }
    long long lPatrolId = 0;
    int nSeqDisplay = 0;
    int bSeqPaused = 0;
    long long lGroupWndId = 0;
    std::map<int, CVideoWallSceneSubWndInfo> mapSubWnd; // by pane index
};

// The wall-group window record of a scene.
class CVideoWallSceneGroupWndBean
{
public:
    long long lGroupId = 0;
    int nState = 0;
};

// The text settings of a virtual LED, as one block.
class CVideoWallFontInfo
{
public:
    int nFontFamily = 0; // 0 .. 3
    int nFontSize = 7;   // 0 .. 6 fixed sizes, 7 automatic, else pixels
    int nCustomFontSize = 0;
    int nFontColor = 0xFFFFFF;
    int nLetterSpacing = 10; // 0 .. 9 fractions of the font size, 10 automatic
    int nAutoLetterSpacing = 0;
    int nAlignH = 1;
    int nAlignV = 1;
    int nMoveMode = 0; // 0 static, 1 .. 4 scrolling directions
    int nMoveSpeed = 5;
};

// A virtual LED: its area in wall positions, its background (0xRRGGBB,
// painted when bBackground is 1), its text settings and its content, whose
// lines a carriage return separates.
class CVideoWallLEDBean
{
public:
    long long lLedId = -1;
    int bEnable = 1;
    int nReserved = 0;
    QRect rcArea;
    int nBgColor = 0;
    int bBackground = 0;
    CVideoWallFontInfo font;
    std::string strText;
};

class CPatrolSceneWndsBindInfo
{
public:
    long long lBindId = -1;
    long long lPatrolId = 0;
    int nPatrolParam = 0;
    int nWndCount = 0;
    std::vector<int> vecWndId;
};

// An entry of a wall's scene list; also one alarm-to-video-wall task.
class CVideoWallSceneInfo
{
public:
    long long lSceneId = -1;
    long long lWallId = -1;
    std::string strName;
    std::string strDescription;
    int nState = 0;   // non-zero: the wall shows this scene now
    int nSceneNo = 0; // 0: no number
};

// A wall's scene, or an alarm-to-video-wall task (lSceneId the task id).
class CVideoWallScene
{
public:
    long long lSceneId = -1;
    long long lWallId = -1;
    std::string strName;
    std::string strDescription;
    long long lSeqDisplayId = 0;
    int nWndPatrolMode = 0;
    long long lWndPatrolId = 0;
    CVideoWallSceneGroupWndBean groupWnd;
    int nPatrolBindCount = 0;
    std::vector<CPatrolSceneWndsBindInfo> vecPatrolBind;
    std::list<CVideoWallLEDBean> listLed;
    std::list<CVideoWallSceneWndBean> listWnd;
};

// A request to decode a live channel in a pane.
class CVideoWallLiveParam
{
public:
    long long lWallId = -1;
    int nWndId = 0;
    int nSubWndId = 0;
    long long lChnId = 0;
    int nStream = 0; // 0 main, 1 sub, 2 third
    std::string strText1;
    std::string strText2;
    std::string strText3;
    int nTaskNo = -1;  // filled by the library
    int nPlayType = 2; // 2 live, 11 alarm live, 12 signal source
    int nChnType = 0;
};

// A request to play a recording in a pane, from nStartTime to nEndTime
// (device time, seconds).
class CVideoWallPlaybackParam
{
public:
    long long lWallId = -1;
    int nWndId = 0;
    int nSubWndId = 0;
    long long lChnId = 0;
    long long nStartTime = 0;
    long long nEndTime = 0;
    int nPlayType = 21;
    int nRecordSrc = 0;
    int nTaskNo = -1; // filled by the library
};

// Where a pane's recording is: the device time it shows (seconds), whether
// it stands, and its speed (tagPlaybackSpeed).
class CVideoWallPlaybackState
{
public:
    int nTaskNo = -1;
    long long nTime = 0;
    long long nStartTime = 0;
    long long nEndTime = 0;
    int bPaused = 0;
    int nSpeed = 3;
};

// What one pane decodes, as the window information dialog shows it.
class CVideoWallWndDeCodeInfo
{
public:
    int nWndId = -1;
    int nSplitId = -1;
    int nTaskId = 0;
    int nSrcPort = 0;
    std::string strEncodeDev;
    std::string strStreamSrc;
    std::string strEncodeChn;
    std::string strDecodeDev;
    std::string strAudio;
    std::string strVideo;
    std::string strStreamType;
    int nFrameRate = 0;
    int nWidth = -1;
    int nHeight = -1;
    // 0 no stream, 1 established, 2 establishing, 3 reestablishing,
    // 4 failed, 5 the decoder's capacity is exceeded.
    int nStreamStatus = 0;
    float fPacketLossRate = 0.0f;
    std::string strProtocol;
    int nDstPort = 0;
};

// One pane's audio output as the library lists the assignments.
class CVideoWallAudioOut
{
public:
    virtual ~CVideoWallAudioOut() = default;
    long long lWallId = -1;
    int nWndId = 0;
    int nSubWndId = 0;
    CAudioOutInfo audio;
};
