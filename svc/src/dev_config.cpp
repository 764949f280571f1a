// Remote configuration of the channels. A simulated channel's image,
// encoding, OSD and temperature records are kept in the store (table
// channel_config, one row per record kind) and survive a restart; what a
// channel can do follows its device's model. A write outside the
// capability is refused and stores nothing. A device that keeps its own
// configuration (a real camera) is asked through its driver instead.

#include "svc_dev_config.h"

#include "core/core.h"
#include "core/device_driver.h"
#include "media/channel_look.h"
#include "media/frame_painter.h"
#include "media/play_registry.h"
#include "store/store.h"
#include "svc_codes.h"
#include "svc_errors.h"
#include "svc_types.h"
#include "user_accounts.h"

#include <QByteArray>
#include <QStringList>

#include <algorithm>
#include <cstring>
#include <map>
#include <mutex>
#include <string>
#include <type_traits>
#include <vector>

using svc::Statement;

namespace {

using svc::KIND_ENCODE;
using svc::KIND_IMAGE;
using svc::KIND_OSD_CONTENT;
using svc::KIND_OSD_STYLE;
using svc::KIND_TEMPERATURE;

// The channel as far as configuration cares.
struct ChannelInfo
{
    // Seeds the default OSD text: osdDefaults writes it into the first line of a recorder's area 0
    // or a camera's area 1.
    std::string name;
    // Decides what the channel can do: encodeCapability looks for an 8 in it and
    // temperatureChannel for the HN-T prefix.
    std::string model;
    bool recorder = false; // a channel of a recorder (kinds 1 and 36869)
};

// The driver of a channel whose device keeps its configuration itself (a
// real camera); null where the store keeps it, or nobody does.
svc::DeviceDriver* keptByDevice(CHN_ID chnId)
{
    // Both tests are needed. A driver that does not serve configuration at all also gives null
    // here, and the caller then gets its error code from channelInfo, while a driver that makes up
    // its settings gives null because the store holds them.
    svc::DeviceDriver& driver = svc::driverOf(chnId);
    return driver.serves(svc::DeviceOp::Configuration) && !driver.makesUp(svc::MadeUp::Settings)
               ? &driver
               : nullptr;
}

// 0 and the channel when it is a video channel of an online device whose
// configuration the store keeps.
int channelInfo(CHN_ID chnId, ChannelInfo& out)
{
    // This check runs first, so its code is what the caller sees for a device without
    // configuration; the store is read only after it passes.
    if (const int rc = svc::deviceServes(chnId, svc::DeviceOp::Configuration))
        return rc;
    if (keptByDevice(chnId))
        return SvcErr::NOT_SUPPORTED; // nothing made up stands in for the camera's own
    // The lambda names int as its return type and casts each SvcErr to it, so that all its returns
    // agree. out is filled only after the last check, so a refused channel leaves it untouched.
    return svc::core().store().read([&](sqlite3* db) -> int {
        Statement st(db,
                     "SELECT c.type, c.state, c.name, d.status, d.model, d.kind FROM channels c "
                     "JOIN devices d ON d.id = c.device_id WHERE c.id = ?");
        st.bind(1, static_cast<long long>(chnId));
        // next() is false both for an empty result and for a failed query; failed() tells the two
        // apart, so a database error is not reported as an unknown channel.
        if (!st.next())
            return st.failed() ? int(SvcErr::DB_OPERATION_FAILED) : int(SvcErr::NOT_FOUND);
        // The type is tested before the online states, so a channel that is not video answers
        // NOT_SUPPORTED even while its device is offline.
        if (st.int32(0) != CHANNEL_TYPE_VIDEO)
            return int(SvcErr::NOT_SUPPORTED);
        // Column 3 is the device's status and column 1 the channel's own state; both have to be
        // online, so one dead channel on a live recorder is refused as well. The column numbers
        // follow the order of the SELECT.
        if (!SvcIsOnlineStatus(st.int32(3)) || !SvcIsOnlineStatus(st.int32(1)))
            return int(SvcErr::DEVICE_OFFLINE);
        out.name = st.text(2);
        out.model = st.text(4);
        out.recorder = st.int32(5) == DEV_SUB_NVR || st.int32(5) == DEV_SUB_CLOUD_NVR;
        return 0;
    });
}

// Models name their sensor in megapixels after the letters (HN-B4A, HN-B8A);
// a "T" series is thermal.
bool isEightMegapixel(const std::string& model)
{
    return model.find('8') != std::string::npos;
}

bool isThermal(const std::string& model)
{
    // rfind with position 0 can match only at the start, so this is a prefix test: HN-T4A passes,
    // HN-B4A does not.
    return model.rfind("HN-T", 0) == 0;
}

// The live plays of the channel draw its new look.
void redrawPlays(CHN_ID chnId)
{
    // Only the handles are copied out while the registry is locked. syncDrawing runs after the
    // inner block has released the mutex, so no drawing work is done under the lock and no
    // reference into the map is used outside it.
    std::vector<N_HWND> handles;
    {
        auto& reg = svc::media::PlayRegistry::instance();
        std::lock_guard<std::mutex> lock(reg.mutex());
        for (const auto& entry : reg.ctrlsLocked())
            if (entry.second.chnId == chnId && entry.second.playing
                && entry.second.state == PlayState::LIVE)
                handles.push_back(entry.first);
    }
    for (N_HWND h : handles)
        svc::media::syncDrawing(h);
}

// Inserts or replaces one record of the channel. The caller has to check the values first, since
// nothing here looks at them. The live plays are redrawn only when the write succeeded, after the
// store call has returned.
template<class T> int storeRecord(CHN_ID chnId, int kind, const T& rec)
{
    static_assert(std::is_trivially_copyable<T>::value, "stored as its bytes");
    // The stored blob is the memory image of T, so the struct's layout is the storage format:
    // moving, adding or resizing a field changes how rows already in the table are read.
    const QByteArray data(reinterpret_cast<const char*>(&rec), int(sizeof(T)));
    const int rc = svc::core().store().write([&](sqlite3* db) -> int {
        // The upsert keeps one row per channel and kind, and it needs a unique key over (chn_id,
        // kind) in the table to have a conflict to act on.
        Statement st(db, "INSERT INTO channel_config(chn_id, kind, data) VALUES(?, ?, ?) "
                         "ON CONFLICT(chn_id, kind) DO UPDATE SET data = excluded.data");
        st.bind(1, static_cast<long long>(chnId)).bind(2, kind).bind(3, data);
        return st.exec() ? 0 : int(SvcErr::DB_OPERATION_FAILED);
    });
    if (rc == 0)
        redrawPlays(chnId);
    return rc;
}

// ---- encoding ----------------------------------------------------------

void addResolution(tagVideoStreamCapability& cap, uint32_t w, uint32_t h)
{
    // Appends at the current count and raises it, so the capability must have been zeroed before
    // the first call. The order of the calls is the order in which callers see the sizes.
    tagVideoResolution& r = cap.resolutions[cap.resolutionCount++];
    r.width = w;
    r.height = h;
}

// Builds the encoding limits from the model name alone. The same table is reported by
// DecGetEncodeCapability and enforced by streamFits, so a change here alters both what is offered
// and what is accepted.
tagVideoCapabilityInfo encodeCapability(const std::string& model)
{
    tagVideoCapabilityInfo cap;
    // Zeroing first matters beyond tidiness: the counts start at 0 for addResolution, and a limit
    // that is not set below, such as mjpegMaxFps of the main stream, stays 0.
    std::memset(&cap, 0, sizeof(cap));
    cap.compressionCount = 3;
    cap.compressions[0] = 1; // H.264
    cap.compressions[1] = 2; // H.265
    cap.compressions[2] = 0; // MJPEG (sub stream only)
    cap.gopCount = 2;
    cap.gops[0] = 0;
    cap.gops[1] = 1;
    cap.streamCapCount = 3;

    // The index in streamCaps equals the streamType, which streamFits relies on to find a stream's
    // limits. An HN-B8A gets four main sizes starting at 3840x2160, an HN-B4A three starting at
    // 2560x1440.
    tagVideoStreamCapability& main = cap.streamCaps[0];
    main.streamType = 0;
    if (isEightMegapixel(model))
        addResolution(main, 3840, 2160);
    addResolution(main, 2560, 1440);
    addResolution(main, 1920, 1080);
    addResolution(main, 1280, 720);
    main.smartCapability = 2;

    tagVideoStreamCapability& sub = cap.streamCaps[1];
    sub.streamType = 1;
    addResolution(sub, 704, 576);
    addResolution(sub, 640, 480);
    addResolution(sub, 352, 288);
    // The sub stream is the only one with an MJPEG rate. For the other two the zero left by memset
    // makes streamFits refuse MJPEG, although compression 0 is in the list shared by all streams.
    sub.mjpegMaxFps = 25;
    sub.smartCapability = 1;

    tagVideoStreamCapability& third = cap.streamCaps[2];
    third.streamType = 2;
    addResolution(third, 1280, 720);
    addResolution(third, 704, 576);
    third.smartCapability = 0;
    return cap;
}

// The frame rate ceiling for every compression except MJPEG, and the value DevGetEncodeModeInfo
// reports.
constexpr uint32_t kMaxFps = 30;

// Fills one stream with values that streamFits accepts, so a client can read the defaults, alter
// one field and write the whole list back. Keep them inside the ranges checked there.
tagVideoStreamInfo streamDefaults(uint32_t type, bool enabled, uint32_t w, uint32_t h,
                                  uint32_t kbps)
{
    tagVideoStreamInfo s;
    std::memset(&s, 0, sizeof(s));
    s.enabled = enabled ? 1 : 0;
    s.streamType = type;
    s.compression = 1;
    s.width = w;
    s.height = h;
    s.bitRate = kbps;
    s.bitRateType = 1;
    s.fps = 25;
    s.gop = 0;
    s.iFrameInterval = 50;
    s.quality = 5;
    s.smoothing = 5;
    return s;
}

// Each size here must also be listed for its stream type in encodeCapability. The main stream is
// enabled because DevSetEncodeInfo refuses a merged list in which it is off; the third starts
// disabled.
tagVideoStreamInfoList encodeDefaults()
{
    tagVideoStreamInfoList list;
    std::memset(&list, 0, sizeof(list));
    list.count = 3;
    list.streams[0] = streamDefaults(0, true, 1920, 1080, 4096);
    list.streams[1] = streamDefaults(1, true, 704, 576, 1024);
    list.streams[2] = streamDefaults(2, false, 1280, 720, 2048);
    return list;
}

bool contains(const uint32_t* codes, uint32_t count, uint32_t code)
{
    // Searches only the first count entries, so the unused tail of a fixed array cannot match, and
    // a count of 0 gives false.
    return std::find(codes, codes + count, code) != codes + count;
}

// Checks one stream against the capability of its type and stops at the first field out of range.
// It changes nothing, so the caller can refuse a whole list halfway through.
bool streamFits(const tagVideoCapabilityInfo& cap, const tagVideoStreamInfo& s)
{
    // Has to come before the next step, because streamType is used as the index into streamCaps.
    if (s.streamType >= cap.streamCapCount)
        return false;
    const tagVideoStreamCapability& sc = cap.streamCaps[s.streamType];
    if (s.enabled > 1 || s.bitRateType > 1 || s.gop > 3)
        return false;
    if (!contains(cap.compressions, cap.compressionCount, s.compression))
        return false;
    if (!contains(cap.gops, cap.gopCount, s.gop))
        return false;
    // For the main stream MJPEG gives a maximum of 0, and as fps must be at least 1 every rate
    // fails. On the sub stream 25 passes and 26 fails, while H.264 there may go up to 30.
    const uint32_t maxFps = s.compression == 0 ? sc.mjpegMaxFps : kMaxFps;
    if (s.fps < 1 || s.fps > maxFps)
        return false;
    // Width and height must match the same entry: for the sub stream 704x576 passes, but 704x480
    // fails even though both numbers occur in its list.
    const bool sized = std::any_of(
        sc.resolutions, sc.resolutions + sc.resolutionCount,
        [&](const tagVideoResolution& r) { return r.width == s.width && r.height == s.height; });
    if (!sized)
        return false;
    if (s.bitRate < 32 || s.bitRate > 16384)
        return false;
    if (s.quality < 1 || s.quality > 9 || s.smoothing < 1 || s.smoothing > 9)
        return false;
    if (s.iFrameInterval < 1 || s.iFrameInterval > 400)
        return false;
    // Only a capability of 2 or more opens the smart modes. The main stream has 2 and takes 0 to
    // 2; the sub stream has 1 and the third 0, and both take only 0.
    const uint32_t maxSmart = sc.smartCapability >= 2 ? 2 : 0;
    return s.smart <= maxSmart;
}

// ---- OSD ----------------------------------------------------------------

// Recorders offer the camera name and people counting, which the first
// areas of their content carry.
tagOsdCapabilities osdCapability(bool recorder)
{
    tagOsdCapabilities cap;
    std::memset(&cap, 0, sizeof(cap));
    cap.supported = 1;
    cap.fontSizeSelectable = 1;
    cap.areaCount = 4;
    cap.rowCount = 8;
    cap.tableOffered = 1;
    // Code 0 has to stay in both lists: osdContentFits checks every line of an area, and the lines
    // that the defaults leave zeroed carry type 0. The types that osdDefaults sets must be listed
    // here too.
    const uint32_t cameraTypes[] = {0, 1, 2, 3, 4, 5, 6, 7, 8};
    const uint32_t recorderTypes[] = {0, 1, 2, 12, 14, 16, 17};
    if (recorder) {
        cap.contentTypeCount = sizeof(recorderTypes) / sizeof(recorderTypes[0]);
        std::copy(std::begin(recorderTypes), std::end(recorderTypes), cap.contentTypes);
    } else {
        cap.contentTypeCount = sizeof(cameraTypes) / sizeof(cameraTypes[0]);
        std::copy(std::begin(cameraTypes), std::end(cameraTypes), cap.contentTypes);
    }
    // The time and date lists both contain 0, which is what osdStyleDefaults leaves in the two
    // format fields; without it the default style would fail osdStyleFits.
    const uint32_t times[] = {0, 1, 2, 3, 5, 6};
    cap.timeFormatCount = sizeof(times) / sizeof(times[0]);
    std::copy(std::begin(times), std::end(times), cap.timeFormats);
    const uint32_t dates[] = {0, 1, 100, 101, 102, 103, 104, 105, 106, 107, 108};
    cap.dateFormatCount = sizeof(dates) / sizeof(dates[0]);
    std::copy(std::begin(dates), std::end(dates), cap.dateFormats);
    return cap;
}

void setLineText(tagOsdLine& line, const std::string& text)
{
    // Clearing the whole buffer supplies the terminator, since at most size - 1 bytes are copied,
    // and removes any remains of a longer text.
    std::memset(line.text, 0, sizeof(line.text));
    // Cut on a character boundary so that the text stays valid UTF-8.
    size_t n = std::min(text.size(), sizeof(line.text) - 1);
    // text[n] is the first byte left out; while it is a UTF-8 continuation byte the cut lies
    // inside a character. With 68 bytes of room and 23 characters of three bytes (69 bytes), n
    // starts at 67, byte 67 is a continuation, so n drops to 66 and 22 whole characters remain. A
    // text that fits skips the loop.
    while (n > 0 && n < text.size() && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80)
        --n;
    std::memcpy(line.text, text.data(), n);
}

// Builds the content shown until a client writes its own. Both layouts use four areas, the limit
// in osdCapability, and differ in content types because recorders and cameras offer different
// ones.
tagOsdContent osdDefaults(const std::string& channelName, bool recorder)
{
    tagOsdContent c;
    std::memset(&c, 0, sizeof(c));
    c.areaCount = 4;
    if (recorder) {
        // Fixed areas: the camera name, the time, the people count (off).
        const uint32_t types[] = {12, 2, 14};
        const uint32_t y[] = {9000, 300, 1200};
        for (int a = 0; a < 3; ++a) {
            c.areas[a].shown = a < 2;
            c.areas[a].capacity = 1;
            c.areas[a].x = 300;
            c.areas[a].y = y[a];
            c.areas[a].lines[0].type = int32_t(types[a]);
        }
        setLineText(c.areas[0].lines[0], channelName);
        // The fourth area is a free one with room for two lines; its shown flag stays 0 from the
        // memset.
        c.areas[3].capacity = 2;
        c.areas[3].x = 6000;
        c.areas[3].y = 9000;
        return c;
    }
    // Date and time at the top left, the channel name at the bottom left.
    c.areas[0].shown = 1;
    c.areas[0].capacity = 1;
    c.areas[0].x = 300;
    c.areas[0].y = 300;
    c.areas[0].lines[0].type = 2;
    c.areas[1].shown = 1;
    c.areas[1].capacity = 1;
    c.areas[1].x = 300;
    c.areas[1].y = 9000;
    c.areas[1].lines[0].type = 1;
    setLineText(c.areas[1].lines[0], channelName);
    // Two free areas with room for two lines each.
    c.areas[2].capacity = 2;
    c.areas[2].x = 6000;
    c.areas[2].y = 300;
    c.areas[3].capacity = 2;
    c.areas[3].x = 6000;
    c.areas[3].y = 9000;
    return c;
}

// Everything but the font size stays 0, which osdStyleFits accepts for the date format, the time
// format and each alignment.
tagOsdContentStyle osdStyleDefaults()
{
    tagOsdContentStyle s;
    std::memset(&s, 0, sizeof(s));
    s.fontSize = 2;
    return s;
}

bool osdContentFits(const tagOsdCapabilities& cap, const tagOsdContent& c)
{
    // The fixed limit of 32 holds whatever the capability says, because areaCount bounds the loop
    // over areas below.
    if (c.areaCount > cap.areaCount || c.areaCount > 32)
        return false;
    for (uint32_t a = 0; a < c.areaCount; ++a) {
        const tagOsdArea& area = c.areas[a];
        if (area.shown > 1 || area.capacity > 8 || area.capacity > cap.rowCount)
            return false;
        if (area.x > 9999 || area.y > 9999)
            return false;
        // Goes over all lines of the area, also those beyond its capacity and those of a hidden
        // area, so unused lines must carry an offered type and a terminated text too. Areas past
        // areaCount are not looked at.
        for (const tagOsdLine& line : area.lines) {
            // The sign is tested before the cast, as a negative type would turn into a large
            // unsigned code.
            if (line.type < 0
                || !contains(cap.contentTypes, cap.contentTypeCount, uint32_t(line.type)))
                return false;
            if (std::memchr(line.text, 0, sizeof(line.text)) == nullptr)
                return false; // a text must end within its 68 bytes
        }
    }
    return true;
}

bool osdStyleFits(const tagOsdCapabilities& cap, const tagOsdContentStyle& s)
{
    if (s.fontSize > 3)
        return false;
    if (!contains(cap.dateFormats, cap.dateFormatCount, s.dateFormat)
        || !contains(cap.timeFormats, cap.timeFormatCount, s.timeFormat))
        return false;
    return std::all_of(std::begin(s.align), std::end(s.align), [](uint32_t v) { return v <= 1; });
}

// ---- temperature ------------------------------------------------------

int temperatureChannel(CHN_ID chnId, ChannelInfo& info)
{
    // The gate of all temperature calls. The driver must serve temperature, the channel must pass
    // the configuration checks of channelInfo, and the model must be thermal; an ordinary camera
    // that is online still ends in NOT_SUPPORTED.
    if (const int rc = svc::deviceServes(chnId, svc::DeviceOp::Temperature))
        return rc;
    if (const int rc = channelInfo(chnId, info))
        return rc;
    return isThermal(info.model) ? 0 : int(SvcErr::NOT_SUPPORTED);
}

int readTemperature(CHN_ID chnId, tagTemperatureMeasurement& out)
{
    ChannelInfo info;
    if (const int rc = temperatureChannel(chnId, info))
        return rc;
    // The record is loaded into a local and copied out at the end, so an error return leaves the
    // caller's structure as it was.
    tagTemperatureMeasurement rec;
    svc::loadChannelRecord(chnId, KIND_TEMPERATURE, rec);
    out = rec;
    return 0;
}

// Reads the stored record, lets change() take the fields of one write from
// the caller's record (false = out of range) and stores the result.
template<class F> int updateTemperature(CHN_ID chnId, F change)
{
    ChannelInfo info;
    if (const int rc = temperatureChannel(chnId, info))
        return rc;
    // change() works on this local copy. When it returns false nothing is stored, even if it had
    // already altered some fields.
    tagTemperatureMeasurement rec;
    svc::loadChannelRecord(chnId, KIND_TEMPERATURE, rec);
    if (!change(rec))
        return SvcErr::INVALID_PARAM;
    return storeRecord(chnId, KIND_TEMPERATURE, rec);
}

bool between(float v, float low, float high)
{
    // Both limits are included, so a correction of exactly 10.0 is accepted.
    return v == v && v >= low && v <= high; // NaN fails
}

// ---- preview overlays -------------------------------------------------

class PreviewOverlays : public svc::FamilyState
{
public:
    explicit PreviewOverlays(svc::Core&) {}
    // Guards the map and the overlays in it; hold it for every access, reads included.
    std::mutex mutex;
    // Keyed by play window. An entry appears with the first change to a window, and
    // AvGetPreviewOverlay answers NOT_FOUND until then.
    std::map<N_HWND, CPreviewOverlay> overlays;
};

PreviewOverlays& overlays()
{
    return svc::core().family<PreviewOverlays>();
}

// Applies change to the window's overlay under the lock. The mutex is not recursive, so change
// must not call changeOverlay or AvGetPreviewOverlay, or it would deadlock.
template<class F> int changeOverlay(N_HWND hWnd, F change)
{
    if (!hWnd)
        return SvcErr::INVALID_PARAM;
    PreviewOverlays& o = overlays();
    std::lock_guard<std::mutex> lock(o.mutex);
    // operator[] creates the overlay on first use, so the setters can come in any order and each
    // touches only its own area.
    change(o.overlays[hWnd]);
    return 0;
}

} // namespace

// ---- image --------------------------------------------------------------

int SvcDevConfig::DevGetImageInfo(CHN_ID chnId, CImageBean& info)
{
    // The public calls for image, encoding and OSD share this order: the session or right first,
    // then a device that keeps its own settings, and only then the store.
    if (const int rc = svc::requireSession())
        return rc;
    // Must come before channelInfo, which answers NOT_SUPPORTED for just these channels.
    if (svc::DeviceDriver* device = keptByDevice(chnId))
        return device->imageSettings(chnId, info);
    ChannelInfo ch;
    if (const int rc = channelInfo(chnId, ch))
        return rc;
    CImageBean rec;
    svc::loadChannelRecord(chnId, KIND_IMAGE, rec);
    info = rec;
    return 0;
}

int SvcDevConfig::DevSetImageInfo(CHN_ID chnId, CImageBean& info)
{
    // Either of the two rights is enough to write; reading needs only a session.
    if (const int rc = svc::requireAnyRight({SvcRight::DEVICE_MANAGEMENT, SvcRight::DEVICE_CONFIG}))
        return rc;
    if (svc::DeviceDriver* device = keptByDevice(chnId))
        return device->setImageSettings(chnId, info);
    ChannelInfo ch;
    if (const int rc = channelInfo(chnId, ch))
        return rc;
    // The six levels share one range, 0 to 255 inclusive, so they are tested together; rotation
    // has its own, 0 to 5. One bad value refuses the whole record.
    const int32_t levels[] = {info.brightness, info.saturation,       info.contrast,
                              info.sharpness,  info.noiseReduction2D, info.noiseReduction3D};
    if (std::any_of(std::begin(levels), std::end(levels),
                    [](int32_t v) { return v < 0 || v > 255; })
        || info.rotation < 0 || info.rotation > 5)
        return SvcErr::INVALID_PARAM;
    return storeRecord(chnId, KIND_IMAGE, info);
}

// ---- encoding -----------------------------------------------------------

int SvcDevConfig::DecGetEncodeCapability(CHN_ID chnId, tagVideoCapabilityInfo& cap) const
{
    if (const int rc = svc::requireSession())
        return rc;
    if (svc::DeviceDriver* device = keptByDevice(chnId)) {
        // The driver delivers capability and mode in one call; the mode is dropped here, as
        // DevGetEncodeModeInfo drops the capability.
        tagVideoModeInfo mode;
        return device->encodeCapability(chnId, cap, mode);
    }
    ChannelInfo ch;
    if (const int rc = channelInfo(chnId, ch))
        return rc;
    cap = encodeCapability(ch.model);
    return 0;
}

int SvcDevConfig::DevGetEncodeInfo(CHN_ID chnId, tagVideoStreamInfoList& info) const
{
    if (const int rc = svc::requireSession())
        return rc;
    if (svc::DeviceDriver* device = keptByDevice(chnId))
        return device->encodeSettings(chnId, info);
    ChannelInfo ch;
    if (const int rc = channelInfo(chnId, ch))
        return rc;
    // Starts from the full default list, so that the stored record is loaded over valid streams
    // and not over uninitialised memory.
    tagVideoStreamInfoList rec = encodeDefaults();
    svc::loadChannelRecord(chnId, KIND_ENCODE, rec);
    info = rec;
    return 0;
}

int SvcDevConfig::DevGetEncodeModeInfo(CHN_ID chnId, tagVideoModeInfo& info) const
{
    if (const int rc = svc::requireSession())
        return rc;
    if (svc::DeviceDriver* device = keptByDevice(chnId)) {
        tagVideoCapabilityInfo cap;
        return device->encodeCapability(chnId, cap, info);
    }
    ChannelInfo ch;
    if (const int rc = channelInfo(chnId, ch))
        return rc;
    info.mode = 0;
    info.reserved = 0;
    info.maxFps = kMaxFps;
    return 0;
}

int SvcDevConfig::DevSetEncodeInfo(CHN_ID chnId, tagVideoStreamInfoList& info) const
{
    if (const int rc = svc::requireAnyRight({SvcRight::DEVICE_MANAGEMENT, SvcRight::DEVICE_CONFIG}))
        return rc;
    if (svc::DeviceDriver* device = keptByDevice(chnId))
        return device->setEncodeSettings(chnId, info);
    ChannelInfo ch;
    if (const int rc = channelInfo(chnId, ch))
        return rc;
    const tagVideoCapabilityInfo cap = encodeCapability(ch.model);
    // Checked before the loop because count comes from the caller and bounds the reads from
    // streams; an empty write is refused, not treated as a success.
    if (info.count == 0 || info.count > 16)
        return SvcErr::INVALID_PARAM;
    // The stored list keeps every stream; the write replaces the streams it
    // names by type.
    tagVideoStreamInfoList merged = encodeDefaults();
    // merged is a local copy, and every refusal below returns before storeRecord, so a list with
    // one bad stream changes nothing. For example, a write with only the sub stream replaces one
    // of the three default entries and stores all three.
    svc::loadChannelRecord(chnId, KIND_ENCODE, merged);
    for (uint32_t i = 0; i < info.count; ++i) {
        const tagVideoStreamInfo& s = info.streams[i];
        if (!streamFits(cap, s))
            return SvcErr::INVALID_PARAM;
        bool placed = false;
        for (uint32_t j = 0; j < merged.count; ++j) {
            // Type and variant together identify a stream. If the caller names the same pair
            // twice, the later entry wins.
            if (merged.streams[j].streamType == s.streamType
                && merged.streams[j].variant == s.variant) {
                merged.streams[j] = s;
                placed = true;
                break;
            }
        }
        // A variant not stored yet is appended, up to the 16 entries a list may hold.
        if (!placed) {
            if (merged.count >= 16)
                return SvcErr::INVALID_PARAM;
            merged.streams[merged.count++] = s;
        }
    }
    // The main stream always runs.
    for (uint32_t j = 0; j < merged.count; ++j)
        if (merged.streams[j].streamType == 0 && merged.streams[j].variant == 0
            && !merged.streams[j].enabled)
            return SvcErr::INVALID_PARAM;
    return storeRecord(chnId, KIND_ENCODE, merged);
}

// ---- OSD ----------------------------------------------------------------

int SvcDevConfig::DecGetOsdCapability(CHN_ID chnId, tagOsdCapabilities& cap)
{
    if (const int rc = svc::requireSession())
        return rc;
    if (svc::DeviceDriver* device = keptByDevice(chnId))
        return device->osdCapability(chnId, cap);
    ChannelInfo ch;
    if (const int rc = channelInfo(chnId, ch))
        return rc;
    // Depends only on whether the channel belongs to a recorder; the model plays no part.
    cap = osdCapability(ch.recorder);
    return 0;
}

int SvcDevConfig::DevGetOsdContentInfo(CHN_ID chnId, tagOsdContent& info)
{
    if (const int rc = svc::requireSession())
        return rc;
    if (svc::DeviceDriver* device = keptByDevice(chnId))
        return device->osdContent(chnId, info);
    ChannelInfo ch;
    if (const int rc = channelInfo(chnId, ch))
        return rc;
    // The defaults are built on each read and not stored, so until a client writes its own content
    // the text follows the channel's current name.
    if (!svc::loadChannelRecord(chnId, KIND_OSD_CONTENT, info))
        info = osdDefaults(ch.name, ch.recorder);
    return 0;
}

int SvcDevConfig::DevGetOsdContentStyleInfo(CHN_ID chnId, tagOsdContentStyle& info)
{
    if (const int rc = svc::requireSession())
        return rc;
    if (svc::DeviceDriver* device = keptByDevice(chnId))
        return device->osdStyle(chnId, info);
    ChannelInfo ch;
    if (const int rc = channelInfo(chnId, ch))
        return rc;
    if (!svc::loadChannelRecord(chnId, KIND_OSD_STYLE, info))
        info = osdStyleDefaults();
    return 0;
}

int SvcDevConfig::DevSetOsdContentInfo(CHN_ID chnId, tagOsdContent& info)
{
    if (const int rc = svc::requireAnyRight({SvcRight::DEVICE_MANAGEMENT, SvcRight::DEVICE_CONFIG}))
        return rc;
    if (svc::DeviceDriver* device = keptByDevice(chnId))
        return device->setOsdContent(chnId, info);
    ChannelInfo ch;
    if (const int rc = channelInfo(chnId, ch))
        return rc;
    // Checked against the same capability that DecGetOsdCapability reports: type 12 is accepted on
    // a recorder's channel and refused on a camera's.
    if (!osdContentFits(osdCapability(ch.recorder), info))
        return SvcErr::INVALID_PARAM;
    return storeRecord(chnId, KIND_OSD_CONTENT, info);
}

int SvcDevConfig::DevSetOsdContentStyleInfo(CHN_ID chnId, tagOsdContentStyle& info)
{
    if (const int rc = svc::requireAnyRight({SvcRight::DEVICE_MANAGEMENT, SvcRight::DEVICE_CONFIG}))
        return rc;
    if (svc::DeviceDriver* device = keptByDevice(chnId))
        return device->setOsdStyle(chnId, info);
    ChannelInfo ch;
    if (const int rc = channelInfo(chnId, ch))
        return rc;
    if (!osdStyleFits(osdCapability(ch.recorder), info))
        return SvcErr::INVALID_PARAM;
    return storeRecord(chnId, KIND_OSD_STYLE, info);
}

// ---- temperature ------------------------------------------------------

int SvcDevConfig::GetTempertureRuleTypeCap(CHN_ID chnId, QSet<tagRuleType>& rules,
                                           QSet<tagTemperatureUnit>& units)
{
    if (const int rc = svc::requireSession())
        return rc;
    // Cleared before the channel is checked, so a channel without temperature support leaves both
    // sets empty and no earlier answer remains in them.
    rules.clear();
    units.clear();
    ChannelInfo ch;
    if (const int rc = temperatureChannel(chnId, ch))
        return rc;
    // Keep these in step with SetRuleTypeConfig and SetTemUnitConfig, which check against their
    // own limits and not against these sets.
    rules << RULE_NORMAL << RULE_COMPARISON << RULE_MEASURE_FACE;
    units << TEMPERATURE_CELSIUS << TEMPERATURE_FAHRENHEIT;
    return 0;
}

int SvcDevConfig::GetRuleTypeConfig(CHN_ID chnId, tagTemperatureMeasurement& info)
{
    if (const int rc = svc::requireSession())
        return rc;
    // Returns the complete temperature record, not just the rule type; the getters for black body,
    // correction and unit do the same.
    return readTemperature(chnId, info);
}

int SvcDevConfig::SetRuleTypeConfig(CHN_ID chnId, tagTemperatureMeasurement& info)
{
    if (const int rc = svc::requireAnyRight({SvcRight::DEVICE_MANAGEMENT, SvcRight::DEVICE_CONFIG}))
        return rc;
    // Takes over only the rule type. The caller's other fields are ignored, so each temperature
    // setter leaves the others' values in the record alone.
    return updateTemperature(chnId, [&](tagTemperatureMeasurement& rec) {
        if (info.ruleType < RULE_NORMAL || info.ruleType > RULE_MEASURE_FACE)
            return false;
        rec.ruleType = info.ruleType;
        return true;
    });
}

int SvcDevConfig::GetBlackBodyConfig(CHN_ID chnId, tagTemperatureMeasurement& info)
{
    if (const int rc = svc::requireSession())
        return rc;
    return readTemperature(chnId, info);
}

int SvcDevConfig::SetBlackBodyConfig(CHN_ID chnId, tagTemperatureMeasurement& info)
{
    if (const int rc = svc::requireAnyRight({SvcRight::DEVICE_MANAGEMENT, SvcRight::DEVICE_CONFIG}))
        return rc;
    return updateTemperature(chnId, [&](tagTemperatureMeasurement& rec) {
        const int32_t* a = info.blackBodyArea;
        if (!between(info.blackBody, 20.0f, 50.0f))
            return false;
        for (int i = 0; i < 4; ++i)
            if (a[i] < 0 || a[i] > 10000)
                return false;
        // The first pair must lie strictly below the second in both directions: {0, 0, 10000,
        // 10000} passes, while {1000, 1000, 1000, 5000} has no width and is refused.
        if (a[0] >= a[2] || a[1] >= a[3])
            return false;
        rec.blackBody = info.blackBody;
        std::copy(a, a + 4, rec.blackBodyArea);
        return true;
    });
}

int SvcDevConfig::GetCorrectConfig(CHN_ID chnId, tagTemperatureMeasurement& info)
{
    if (const int rc = svc::requireSession())
        return rc;
    return readTemperature(chnId, info);
}

int SvcDevConfig::SetCorrectConfig(CHN_ID chnId, tagTemperatureMeasurement& info)
{
    if (const int rc = svc::requireAnyRight({SvcRight::DEVICE_MANAGEMENT, SvcRight::DEVICE_CONFIG}))
        return rc;
    return updateTemperature(chnId, [&](tagTemperatureMeasurement& rec) {
        // All three values are checked before the first is assigned, so they are accepted or
        // refused together.
        if (!between(info.correction, -10.0f, 10.0f) || !between(info.environment, -40.0f, 80.0f)
            || info.mode < 0 || info.mode > 1)
            return false;
        rec.correction = info.correction;
        rec.environment = info.environment;
        rec.mode = info.mode;
        return true;
    });
}

int SvcDevConfig::GetTemUnitConfig(CHN_ID chnId, tagTemperatureMeasurement& info)
{
    if (const int rc = svc::requireSession())
        return rc;
    return readTemperature(chnId, info);
}

int SvcDevConfig::SetTemUnitConfig(CHN_ID chnId, tagTemperatureMeasurement& info)
{
    if (const int rc = svc::requireAnyRight({SvcRight::DEVICE_MANAGEMENT, SvcRight::DEVICE_CONFIG}))
        return rc;
    return updateTemperature(chnId, [&](tagTemperatureMeasurement& rec) {
        if (info.unit != TEMPERATURE_CELSIUS && info.unit != TEMPERATURE_FAHRENHEIT)
            return false;
        // Only the unit field changes; temperatures already in the record keep their numbers.
        rec.unit = info.unit;
        return true;
    });
}

// ---- preview overlays -------------------------------------------------

int SvcDevConfig::AvSetPlayAreaRect(N_HWND hWnd, QRect rect)
{
    return changeOverlay(hWnd, [&](CPreviewOverlay& o) { o.playArea = rect; });
}

int SvcDevConfig::AvSetTempertureRect(N_HWND hWnd, QRect playArea)
{
    return changeOverlay(hWnd, [&](CPreviewOverlay& o) { o.temperatureArea = playArea; });
}

int SvcDevConfig::TempDetectSetEditArea(N_HWND hWnd, QRect rect)
{
    return changeOverlay(hWnd, [&](CPreviewOverlay& o) { o.editArea = rect; });
}

int SvcDevConfig::AvSetOSDAreaRect(N_HWND hWnd, COSDArea (*areas)[8])
{
    // Tested before changeOverlay, so a null table neither creates an overlay nor is dereferenced
    // in the copy loop.
    if (!areas)
        return SvcErr::INVALID_PARAM;
    // The caller's table may change or go right after the call: keep a copy.
    return changeOverlay(hWnd, [&](CPreviewOverlay& o) {
        for (int i = 0; i < 8; ++i)
            o.osd[i] = (*areas)[i];
    });
}

int SvcDevConfig::AvGetPreviewOverlay(N_HWND hWnd, CPreviewOverlay& out) const
{
    PreviewOverlays& o = overlays();
    std::lock_guard<std::mutex> lock(o.mutex);
    // Uses find and not operator[], so that asking about a window does not create an overlay for
    // it. A null handle ends in NOT_FOUND, as changeOverlay refuses to store one.
    const auto it = o.overlays.find(hWnd);
    if (it == o.overlays.end())
        return SvcErr::NOT_FOUND;
    // Copied while the lock is held, so the caller gets a consistent snapshot that later changes
    // do not touch.
    out = it->second;
    return 0;
}
