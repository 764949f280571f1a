#pragma once

// Remote configuration of a channel: image settings, the encoding of its
// streams within the device's capabilities, on-screen display and
// temperature measurement, and what the configuration preview draws over a
// pane. The fixed layouts are those the devices exchange (little-endian).

#include "svc_export.h"
#include "svc_types.h"

#include <QRect>
#include <QSet>
#include <QString>

#include <cstdint>

// Image settings: six levels 0-255 and the rotation (0 normal, 1 flip
// vertical, 2 flip horizontal, 3 180 degrees, 4 90 clockwise, 5 90
// anti-clockwise).
class CImageBean
{
public:
    int32_t brightness = 128;
    int32_t saturation = 128;
    int32_t contrast = 128;
    int32_t sharpness = 128;
    int32_t noiseReduction2D = 128;
    int32_t noiseReduction3D = 128;
    int32_t rotation = 0;
};
static_assert(sizeof(CImageBean) == 28, "CImageBean is seven int32");

// One resolution a stream offers.
struct tagVideoResolution
{
    uint32_t width;
    uint32_t height;
    uint32_t reserved[3];
};
static_assert(sizeof(tagVideoResolution) == 20, "resolution entry is 20 bytes");

// What one stream can do.
struct tagVideoStreamCapability
{
    uint32_t streamType;      // 0 main, 1 sub, 2 third
    uint32_t resolutionCount; // entries used in resolutions
    uint32_t reserved1[2];
    uint32_t mjpegMaxFps; // 0 = no MJPEG
    uint32_t reserved2[16];
    tagVideoResolution resolutions[32];
    uint32_t smartCapability; // 0 none, 1 off only, else off/basic/advanced
    uint32_t reserved3[7];
};
static_assert(sizeof(tagVideoStreamCapability) == 756, "stream capability is 756 bytes");

// Codes of compressions (0 MJPEG, 1 H.264, 2 H.265) and GOP structures
// (0 IP, 1 IBP, 2 IBBP, 3 I) and the streams' capabilities.
struct tagVideoCapabilityInfo
{
    uint32_t reserved1[3];
    uint32_t compressionCount;
    uint32_t compressions[5];
    uint32_t gopCount;
    uint32_t gops[53];
    uint32_t streamCapCount;
    tagVideoStreamCapability streamCaps[16];
    uint32_t reserved2;
};
static_assert(sizeof(tagVideoCapabilityInfo) == 12356, "capability record is 12356 bytes");

// One stream's encoding.
struct tagVideoStreamInfo
{
    uint32_t enabled;
    uint32_t streamType; // 0 main, 1 sub, 2 third
    uint32_t variant;    // 0 = primary
    uint32_t reserved;
    uint32_t compression; // 0 MJPEG, 1 H.264, 2 H.265
    uint32_t width;
    uint32_t height;
    uint32_t bitRate;     // kbps
    uint32_t bitRateType; // 0 CBR, 1 VBR
    uint32_t fps;
    uint32_t gop; // 0 IP, 1 IBP, 2 IBBP, 3 I
    uint32_t iFrameInterval;
    uint32_t quality;   // 1-9
    uint32_t smoothing; // 1-9
    uint32_t smart;     // 0 off, 1 basic, 2 advanced
};
static_assert(sizeof(tagVideoStreamInfo) == 60, "stream entry is 60 bytes");

struct tagVideoStreamInfoList
{
    uint32_t count;
    tagVideoStreamInfo streams[16];
};
static_assert(sizeof(tagVideoStreamInfoList) == 964, "stream list is 964 bytes");

// The encoding mode; maxFps 0 = not given.
struct tagVideoModeInfo
{
    uint32_t mode;
    uint32_t reserved;
    uint32_t maxFps;
};
static_assert(sizeof(tagVideoModeInfo) == 12, "mode record is 12 bytes");

struct tagOsdCapabilities
{
    uint32_t supported;
    uint32_t fontSizeSelectable;
    uint32_t reserved;
    uint32_t areaCount;
    uint32_t rowCount;
    uint32_t tableOffered;
    uint32_t contentTypeCount; // <= 26
    uint32_t timeFormatCount;  // <= 7
    uint32_t dateFormatCount;  // <= 15
    uint32_t dateFormats[15];
    uint32_t timeFormats[7];
    uint32_t contentTypes[26];
};
static_assert(sizeof(tagOsdCapabilities) == 228, "OSD capability is 228 bytes");

// One line of an OSD area: its content type (0 empty, 1 custom text, 2 and
// on the device's own contents) and, for custom text, the UTF-8 text.
struct tagOsdLine
{
    int32_t type;
    char text[68];
};
static_assert(sizeof(tagOsdLine) == 72, "OSD line is 72 bytes");

struct tagOsdArea
{
    uint32_t shown;
    uint32_t kept;
    uint32_t capacity; // lines used, <= 8
    uint32_t x;        // 0-9999 of the picture's width
    uint32_t y;        // 0-9999 of the picture's height
    tagOsdLine lines[8];
};
static_assert(sizeof(tagOsdArea) == 596, "OSD area is 596 bytes");

struct tagOsdContent
{
    uint32_t areaCount; // <= 32
    tagOsdArea areas[32];
};
static_assert(sizeof(tagOsdContent) == 19076, "OSD content is 19076 bytes");

struct tagOsdContentStyle
{
    uint32_t kept1;
    uint32_t fontSize; // 0 X-large, 1 large, 2 medium, 3 small
    uint32_t kept2;
    uint32_t dateFormat;
    uint32_t timeFormat;
    uint32_t align[8]; // 0 left, 1 right
    uint32_t kept3;
};
static_assert(sizeof(tagOsdContentStyle) == 56, "OSD style is 56 bytes");

// The codes of an OSD's date and time formats (tagOsdContentStyle,
// tagOsdCapabilities) and the texts they stand for; `camera` marks those a
// camera's own overlays spell the same way, the only ones a camera is told.
struct OsdFormatCode
{
    uint32_t code;
    const char* text;
    bool camera;
};

inline constexpr OsdFormatCode kOsdDateFormats[] = {
    {0, "yyyy-MM-dd", true},
    {1, "MM-dd-yyyy", true},
    {100, "dd/MM/yyyy", true},
    {101, "MM/dd/yyyy", true},
    {102, "dd MMMM, yyyy", true},
    {103, "MMMM dd, yyyy", true},
    {104, "dddd, dd MMMM, yyyy", true},
    {105, "dddd, MMMM dd, yyyy", true},
    {106, "yyyy/MM/dd", true},
    {107, "yyyy, MMMM dd", true},
    {108, "dddd, yy, MM dd", false},
};

inline constexpr OsdFormatCode kOsdTimeFormats[] = {
    {0, "HH:mm:ss", true},     {1, "hh:mm:ss t.t.", false}, {2, "hh:mm:ss tt", true},
    {3, "tt hh:mm:ss", false}, {5, "HH:mm:ss.xxx", false},  {6, "hh:mm:ss.xxx tt", false},
};

// One OSD label the preview draws: its rectangle in the pane's pixels.
struct COSDArea
{
    QRect rect;
    QString text;
    int32_t shown = 0;
    int32_t pad = 0;
    int64_t textLength = 0;
};
static_assert(sizeof(void*) != 8 || sizeof(COSDArea) == 40, "OSD label is 40 bytes");

enum tagRuleType {
    RULE_FULL_SCREEN = 0,
    RULE_NORMAL = 1,
    RULE_COMPARISON = 2,
    RULE_MEASURE_FACE = 3,
};

enum tagTemperatureUnit {
    TEMPERATURE_CELSIUS = 0,
    TEMPERATURE_FAHRENHEIT = 1,
};

inline uint qHash(tagRuleType v, uint seed = 0)
{
    return ::qHash(static_cast<int>(v), seed);
}
inline uint qHash(tagTemperatureUnit v, uint seed = 0)
{
    return ::qHash(static_cast<int>(v), seed);
}

// Temperature measurement; temperatures are always degrees Celsius, the
// black-body area in 1/10000 of the picture.
struct tagTemperatureMeasurement
{
    int32_t ruleType = RULE_NORMAL;
    int32_t mode = 0; // 0 internal, 1 body surface
    int32_t unit = TEMPERATURE_CELSIUS;
    int32_t reserved = 0;
    float blackBody = 35.0f;
    float correction = 0.0f;
    float environment = 25.0f;
    int32_t blackBodyArea[4] = {4500, 4500, 5500, 5500}; // left, top, right, bottom
};
static_assert(sizeof(tagTemperatureMeasurement) == 44, "temperature record is 44 bytes");

// What the library draws over a configuration preview.
struct CPreviewOverlay
{
    QRect playArea;
    QRect temperatureArea;
    QRect editArea;
    COSDArea osd[8];
};

class HALVERN_SVC_EXPORT SvcDevConfig
{
public:
    // Every read and write below: 8 for an unknown channel, 4 for a channel
    // that is not video or lacks the function, 2019 while the device is off
    // line, 2 for a value outside the device's capability (nothing stored).
    int DevGetImageInfo(CHN_ID chnId, CImageBean& info);
    int DevSetImageInfo(CHN_ID chnId, CImageBean& info);

    int DecGetEncodeCapability(CHN_ID chnId, tagVideoCapabilityInfo& cap) const;
    int DevGetEncodeInfo(CHN_ID chnId, tagVideoStreamInfoList& info) const;
    int DevGetEncodeModeInfo(CHN_ID chnId, tagVideoModeInfo& info) const;
    int DevSetEncodeInfo(CHN_ID chnId, tagVideoStreamInfoList& info) const;

    int DecGetOsdCapability(CHN_ID chnId, tagOsdCapabilities& cap);
    int DevGetOsdContentInfo(CHN_ID chnId, tagOsdContent& info);
    int DevGetOsdContentStyleInfo(CHN_ID chnId, tagOsdContentStyle& info);
    int DevSetOsdContentInfo(CHN_ID chnId, tagOsdContent& info);
    int DevSetOsdContentStyleInfo(CHN_ID chnId, tagOsdContentStyle& info);

    int GetTempertureRuleTypeCap(CHN_ID chnId, QSet<tagRuleType>& rules,
                                 QSet<tagTemperatureUnit>& units);
    int GetRuleTypeConfig(CHN_ID chnId, tagTemperatureMeasurement& info);
    int SetRuleTypeConfig(CHN_ID chnId, tagTemperatureMeasurement& info);
    int GetBlackBodyConfig(CHN_ID chnId, tagTemperatureMeasurement& info);
    int SetBlackBodyConfig(CHN_ID chnId, tagTemperatureMeasurement& info);
    int GetCorrectConfig(CHN_ID chnId, tagTemperatureMeasurement& info);
    int SetCorrectConfig(CHN_ID chnId, tagTemperatureMeasurement& info);
    int GetTemUnitConfig(CHN_ID chnId, tagTemperatureMeasurement& info);
    int SetTemUnitConfig(CHN_ID chnId, tagTemperatureMeasurement& info);

    // The preview's overlays, kept per pane handle until the next call:
    // the rectangle the picture is drawn in, the temperature preview's play
    // area and drawn rectangle, and a copy of the eight OSD labels.
    int AvSetPlayAreaRect(N_HWND hWnd, QRect rect);
    int AvSetTempertureRect(N_HWND hWnd, QRect playArea);
    int TempDetectSetEditArea(N_HWND hWnd, QRect rect);
    int AvSetOSDAreaRect(N_HWND hWnd, COSDArea (*areas)[8]);
    // What is kept for the handle; 8 when nothing was set.
    int AvGetPreviewOverlay(N_HWND hWnd, CPreviewOverlay& out) const;
};
