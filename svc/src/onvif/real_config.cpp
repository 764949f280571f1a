// The configuration pages of the real cameras: the picture levels by the
// imaging service, the streams' encoding by the video encoder configurations
// of Media2 where the camera offers it (H.265, a constant bit rate), else of
// the media service, the lens focus by the imaging service's moves and
// the light and wiper by the PTZ node's auxiliary commands. What the camera
// keeps is what the pages read: nothing here is stored by the library.

#include "onvif/config_link.h"
#include "onvif/real_devices.h"
#include "onvif/real_state.h"

#include "base/log.h"
#include "core/device_store.h"
#include "svc_errors.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <mutex>

namespace svc {
namespace onvif {
namespace {

// The page's levels run from 0 to 255, its quality from 1 to 9.
constexpr int kTopLevel = 255;
constexpr int kNeutralLevel = 128;
constexpr int kTopQuality = 9;
// What the page shows for what the camera has no say in: no smoothing of
// its own; no smart encoding. The media service's bit-rate limit is a
// variable rate; Media2 says which it is.
constexpr uint32_t kConstantRate = 0;
constexpr uint32_t kVariableRate = 1;
constexpr uint32_t kShownSmoothing = 5;
constexpr uint32_t kGopIp = 0;  // no B-frames: the Baseline profile
constexpr uint32_t kGopIbp = 1; // B-frames allowed: Main, High, Extended
constexpr uint32_t kCodecMjpeg = 0;
constexpr uint32_t kCodecH264 = 1;
constexpr uint32_t kCodecH265 = 2;
constexpr int kTopFps = 120;

void logConfigFailure(CHN_ID chnId, const char* what, const DeviceLink& link)
{
    svcLog(3, "svc/onvif", __LINE__,
           QStringLiteral("%1 of channel %2: %3")
               .arg(QLatin1String(what))
               .arg(chnId)
               .arg(link.lastDetail()));
}

// The channel's device when it answers, else the reason.
int reachable(CHN_ID chnId, RealDevice& dev, RealChannel& chn)
{
    if (!realState().channel(chnId, dev, chn))
        return SvcErr::NOT_FOUND;
    if (!SvcIsOnlineStatus(dev.status))
        return SvcErr::DEVICE_OFFLINE;
    return 0;
}

// The imaging services found, by device and the device service's address
// they were found at: a camera at another address is asked again, and one
// whose imaging call failed is too.
struct FoundImaging
{
    QUrl deviceUrl;
    QUrl imagingUrl;
};

std::mutex foundImagingMutex;
std::map<DEV_ID, FoundImaging> foundImaging;

void forgetImaging(DEV_ID id)
{
    std::lock_guard<std::mutex> lock(foundImagingMutex);
    foundImaging.erase(id);
}

// A link that knows the camera's imaging service, or the reason it has none.
int imagingLink(const RealDevice& dev, CHN_ID chnId, DeviceLink& link)
{
    link = linkOf(dev);
    {
        std::lock_guard<std::mutex> lock(foundImagingMutex);
        const auto it = foundImaging.find(dev.id);
        if (it != foundImaging.end() && it->second.deviceUrl == dev.deviceUrl) {
            link.imagingUrl = it->second.imagingUrl;
            return 0;
        }
    }
    if (const int rc = link.getServices()) {
        logConfigFailure(chnId, "Imaging", link);
        return rc;
    }
    // The stored addresses are those the streams were read by.
    link.mediaUrl = dev.mediaUrl;
    link.ptzUrl = dev.ptzUrl;
    if (link.imagingUrl.isEmpty())
        return SvcErr::NOT_SUPPORTED;
    std::lock_guard<std::mutex> lock(foundImagingMutex);
    foundImaging[dev.id] = FoundImaging{dev.deviceUrl, link.imagingUrl};
    return 0;
}

// The Media2 services found, as the imaging ones are: an empty address
// where the camera names none.
std::mutex foundMedia2Mutex;
std::map<DEV_ID, FoundImaging> foundMedia2;

void forgetMedia2(DEV_ID id)
{
    std::lock_guard<std::mutex> lock(foundMedia2Mutex);
    foundMedia2.erase(id);
}

// A link with the camera's Media2 address, empty where it offers none.
int media2Link(const RealDevice& dev, CHN_ID chnId, DeviceLink& link)
{
    link = linkOf(dev);
    {
        std::lock_guard<std::mutex> lock(foundMedia2Mutex);
        const auto it = foundMedia2.find(dev.id);
        if (it != foundMedia2.end() && it->second.deviceUrl == dev.deviceUrl) {
            link.media2Url = it->second.imagingUrl;
            return 0;
        }
    }
    if (const int rc = link.getMedia2Service()) {
        logConfigFailure(chnId, "Encoding", link);
        return rc;
    }
    std::lock_guard<std::mutex> lock(foundMedia2Mutex);
    foundMedia2[dev.id] = FoundImaging{dev.deviceUrl, link.media2Url};
    return 0;
}

int toLevel(double v, const ValueRange& r)
{
    const double at = (std::min(std::max(v, r.min), r.max) - r.min) / (r.max - r.min);
    return int(std::lround(at * kTopLevel));
}

double fromLevel(int level, const ValueRange& r)
{
    return r.min + (r.max - r.min) * double(level) / kTopLevel;
}

struct Picture
{
    ImagingLevels levels;
    ImagingOptions options;
    bool offered(int i) const { return levels.given[i] && options.range[i].spans(); }
};

int readPicture(CHN_ID chnId, const RealChannel& chn, DeviceLink& link, Picture& out)
{
    ConfigLink config(link);
    int rc = config.getImagingOptions(chn.source, out.options);
    if (rc == 0)
        rc = config.getImagingSettings(chn.source, out.levels);
    if (rc != 0) {
        logConfigFailure(chnId, "Imaging", link);
        forgetImaging(SvcDeviceOfChannel(chnId));
        return rc;
    }
    for (int i = 0; i < LevelCount; ++i)
        if (out.offered(i))
            return 0;
    return SvcErr::NOT_SUPPORTED; // an imaging service without these levels
}

// The channel, a link to its camera's imaging service and its picture.
int pictureOf(CHN_ID chnId, RealChannel& chn, DeviceLink& link, Picture& out)
{
    RealDevice dev;
    if (const int rc = reachable(chnId, dev, chn))
        return rc;
    if (const int rc = imagingLink(dev, chnId, link))
        return rc;
    return readPicture(chnId, chn, link, out);
}

int32_t* levelField(CImageBean& image, int i)
{
    switch (i) {
    case LevelBrightness: return &image.brightness;
    case LevelSaturation: return &image.saturation;
    case LevelContrast: return &image.contrast;
    default: return &image.sharpness;
    }
}

CImageBean shownPicture(const Picture& p)
{
    CImageBean image;
    for (int i = 0; i < LevelCount; ++i)
        *levelField(image, i) = p.offered(i) ? toLevel(p.levels.value[i], p.options.range[i])
                                             : kNeutralLevel;
    return image;
}

// --- encoding

struct StreamSetup
{
    QString profile;
    EncoderConfig config;
    EncoderOptions options;
    bool media2 = false; // read from, and written to, the Media2 service
};

uint32_t codeOf(const QString& encoding)
{
    if (encoding == QLatin1String("JPEG"))
        return kCodecMjpeg;
    return encoding == QLatin1String("H265") ? kCodecH265 : kCodecH264;
}

QString encodingOf(uint32_t code)
{
    switch (code) {
    case kCodecMjpeg: return QStringLiteral("JPEG");
    case kCodecH264: return QStringLiteral("H264");
    case kCodecH265: return QStringLiteral("H265");
    default: return QString();
    }
}

bool shownEncoding(const QString& encoding, bool media2)
{
    return encoding == QLatin1String("JPEG") || encoding == QLatin1String("H264")
           || (media2 && encoding == QLatin1String("H265"));
}

bool bFrames(const QString& profile)
{
    return !profile.isEmpty() && profile.compare(QLatin1String("Baseline"), Qt::CaseInsensitive);
}

// The channel's streams by one service's profiles and configurations: the
// media service's, or Media2's where media2 is set.
int readFrom(CHN_ID chnId, const RealChannel& chn, DeviceLink& link, bool media2,
             std::vector<StreamSetup>& out)
{
    out.clear();
    ConfigLink config(link);
    std::vector<MediaProfile> profiles;
    int rc = media2 ? config.getProfiles2(profiles) : link.getProfiles(profiles);
    std::vector<EncoderConfig> configs;
    if (rc == 0)
        rc = media2 ? config.getEncoderConfigurations2(configs)
                    : config.getEncoderConfigurations(configs);
    if (rc != 0) {
        logConfigFailure(chnId, "Encoding", link);
        return rc;
    }
    for (const StreamProfile& s : chn.streams) {
        const auto profile = std::find_if(
            profiles.begin(), profiles.end(),
            [&](const MediaProfile& p) { return p.token == s.token; });
        if (profile == profiles.end() || profile->encoderToken.isEmpty())
            continue;
        const auto found = std::find_if(
            configs.begin(), configs.end(),
            [&](const EncoderConfig& c) { return c.token == profile->encoderToken; });
        if (found == configs.end() || !shownEncoding(found->encoding, media2))
            continue;
        StreamSetup setup;
        setup.profile = s.token;
        setup.config = *found;
        setup.media2 = media2;
        rc = media2 ? config.getEncoderOptions2(found->token, s.token, setup.options)
                    : config.getEncoderOptions(found->token, s.token, setup.options);
        if (rc != 0) {
            logConfigFailure(chnId, "Encoding", link);
            return rc;
        }
        if (setup.options.codecs.empty() || !setup.options.codec(found->encoding))
            continue;
        out.push_back(setup);
        if (out.size() >= 3)
            break;
    }
    return out.empty() ? int(SvcErr::NOT_SUPPORTED) : 0;
}

// Media2 where the camera offers it, else the media service; a Media2 that
// says it has no such call leaves the media service to answer. link is the
// one the setups were read by, for their writes.
int readStreams(CHN_ID chnId, const RealDevice& dev, const RealChannel& chn, DeviceLink& link,
                std::vector<StreamSetup>& out)
{
    out.clear();
    if (const int rc = media2Link(dev, chnId, link))
        return rc;
    link.mediaUrl = dev.mediaUrl;
    if (!link.media2Url.isEmpty()) {
        const int rc = readFrom(chnId, chn, link, true, out);
        if (rc == 0)
            return 0;
        if (rc != SvcErr::NOT_SUPPORTED) {
            forgetMedia2(dev.id); // asked again next time
            return rc;
        }
        // A Media2 without these calls: the media service answers from now
        // on. One whose profiles name none of the channel's streams (tokens
        // of their own) leaves this read to the media service.
        if (!link.lastDetail().isEmpty()) {
            std::lock_guard<std::mutex> lock(foundMedia2Mutex);
            foundMedia2[dev.id] = FoundImaging{dev.deviceUrl, QUrl()};
        }
        link.media2Url = QUrl();
    }
    return readFrom(chnId, chn, link, false, out);
}

int readSetups(CHN_ID chnId, std::vector<StreamSetup>& out)
{
    RealDevice dev;
    RealChannel chn;
    if (const int rc = reachable(chnId, dev, chn))
        return rc;
    DeviceLink link;
    return readStreams(chnId, dev, chn, link, out);
}

ValueRange qualityRange(const StreamSetup& s)
{
    const CodecOptions* c = s.options.codec(s.config.encoding);
    return c ? c->quality : ValueRange();
}

uint32_t shownQuality(const StreamSetup& s)
{
    const ValueRange r = qualityRange(s);
    if (!r.spans())
        return (kTopQuality + 1) / 2;
    const double at = (std::min(std::max(s.config.quality, r.min), r.max) - r.min)
                      / (r.max - r.min);
    return 1 + uint32_t(std::lround(at * (kTopQuality - 1)));
}

tagVideoStreamInfo shownStream(const StreamSetup& s, uint32_t type)
{
    tagVideoStreamInfo out;
    std::memset(&out, 0, sizeof(out));
    const EncoderConfig& c = s.config;
    out.enabled = 1;
    out.streamType = type;
    out.compression = codeOf(c.encoding);
    out.width = uint32_t(c.width);
    out.height = uint32_t(c.height);
    out.bitRate = uint32_t(c.kbps);
    out.bitRateType = c.constantBitRate ? kConstantRate : kVariableRate;
    out.fps = uint32_t(c.fps);
    out.gop = out.compression == kCodecH264 && bFrames(c.profile) ? kGopIbp : kGopIp;
    if (out.compression == kCodecH265 && c.anchorFrameDistance > 1)
        out.gop = kGopIbp;
    out.iFrameInterval = uint32_t(std::max(1, c.govLength));
    out.quality = shownQuality(s);
    out.smoothing = kShownSmoothing;
    out.smart = 0;
    return out;
}

bool within(double v, const ValueRange& r, double low, double high)
{
    return r.given ? v >= r.min && v <= r.max : v >= low && v <= high;
}

// The codec's profile and anchor frames for the page's GOP. H.264's
// profile says whether B-frames are allowed: the camera's own where it
// fits, else the first offered that does (B-frames: Main, High, Extended;
// none: Baseline). H.265's profiles say nothing of them: Media2's anchor
// frame distance does, up to what its options allow.
int takeProfile(const CodecOptions& codec, uint32_t gop, EncoderConfig& out)
{
    if (gop != kGopIp && gop != kGopIbp)
        return SvcErr::INVALID_PARAM;
    const bool wantB = gop == kGopIbp;
    const bool offered = codec.profiles.isEmpty() || codec.profiles.contains(out.profile);
    if (out.encoding == QLatin1String("H265")) {
        if (wantB && codec.maxAnchor < 2)
            return SvcErr::NOT_SUPPORTED;
        if (wantB)
            out.anchorFrameDistance = std::min(codec.maxAnchor,
                                               std::max(2, out.anchorFrameDistance));
        else if (out.anchorFrameDistance > 1 || codec.maxAnchor > 0)
            out.anchorFrameDistance = 1;
        if (!out.profile.isEmpty() && offered)
            return 0;
        const QString main = QStringLiteral("Main");
        out.profile = codec.profiles.isEmpty() || codec.profiles.contains(main)
                          ? main
                          : codec.profiles.front();
        return 0;
    }
    if (!wantB && out.anchorFrameDistance > 1)
        out.anchorFrameDistance = 1;
    if (!out.profile.isEmpty() && offered && bFrames(out.profile) == wantB)
        return 0;
    const QStringList order = wantB ? QStringList{QStringLiteral("Main"), QStringLiteral("High"),
                                                  QStringLiteral("Extended")}
                                    : QStringList{QStringLiteral("Baseline")};
    for (const QString& p : order)
        if (codec.profiles.isEmpty() || codec.profiles.contains(p)) {
            out.profile = p;
            return 0;
        }
    return SvcErr::INVALID_PARAM;
}

// The camera's configuration with the page's stream in it; 0, else the
// reason nothing is written. What the camera's options do not offer (H.265
// or a constant bit rate where only the media service answers) is "not
// supported"; a value outside what they offer is an invalid one.
int takeStream(const StreamSetup& s, const tagVideoStreamInfo& in, EncoderConfig& out)
{
    out = s.config;
    if (in.enabled != 1 || in.smart != 0 || in.smoothing != kShownSmoothing)
        return SvcErr::NOT_SUPPORTED; // the camera's profiles have no such settings
    if (in.bitRateType != kConstantRate && in.bitRateType != kVariableRate)
        return SvcErr::INVALID_PARAM;
    const QString encoding = encodingOf(in.compression);
    if (encoding.isEmpty() || (encoding == QLatin1String("H265") && !s.media2))
        return SvcErr::NOT_SUPPORTED;
    const CodecOptions* codec = s.options.codec(encoding);
    if (!codec)
        return encoding == QLatin1String("H265") ? int(SvcErr::NOT_SUPPORTED)
                                                 : int(SvcErr::INVALID_PARAM);
    const bool constant = in.bitRateType == kConstantRate;
    if (constant && (!s.media2 || !codec->constantBitRate || encoding == QLatin1String("JPEG")))
        return SvcErr::NOT_SUPPORTED;
    const QSize size(int(in.width), int(in.height));
    if (std::find(codec->sizes.begin(), codec->sizes.end(), size) == codec->sizes.end())
        return SvcErr::INVALID_PARAM;
    if (!within(in.fps, codec->fps, 1, kTopFps) || !within(in.bitRate, codec->kbps, 16, 1000000))
        return SvcErr::INVALID_PARAM;
    if (!codec->fpsList.empty()
        && std::find(codec->fpsList.begin(), codec->fpsList.end(), int(in.fps))
               == codec->fpsList.end())
        return SvcErr::INVALID_PARAM;
    if (in.quality < 1 || in.quality > kTopQuality)
        return SvcErr::INVALID_PARAM;
    out.encoding = encoding;
    out.width = size.width();
    out.height = size.height();
    out.fps = int(in.fps);
    out.kbps = int(in.bitRate);
    out.constantBitRate = constant;
    if (in.quality != shownQuality(s)) {
        const ValueRange& r = codec->quality;
        if (!r.spans())
            return SvcErr::NOT_SUPPORTED;
        out.quality = r.min + (r.max - r.min) * double(in.quality - 1) / (kTopQuality - 1);
    }
    if (encoding == QLatin1String("JPEG"))
        return 0;
    if (!within(in.iFrameInterval, codec->gov, 1, 1000))
        return SvcErr::INVALID_PARAM;
    out.govLength = int(in.iFrameInterval);
    return takeProfile(*codec, in.gop, out);
}

bool sameConfig(const EncoderConfig& a, const EncoderConfig& b)
{
    return a.encoding == b.encoding && a.width == b.width && a.height == b.height && a.fps == b.fps
           && a.kbps == b.kbps && a.quality == b.quality && a.govLength == b.govLength
           && a.profile == b.profile && a.constantBitRate == b.constantBitRate
           && a.anchorFrameDistance == b.anchorFrameDistance;
}

} // namespace

int imageSettings(CHN_ID chnId, CImageBean& out)
{
    RealChannel chn;
    DeviceLink link;
    Picture p;
    if (const int rc = pictureOf(chnId, chn, link, p))
        return rc;
    out = shownPicture(p);
    return 0;
}

int setImageSettings(CHN_ID chnId, const CImageBean& in)
{
    RealChannel chn;
    DeviceLink link;
    Picture p;
    if (const int rc = pictureOf(chnId, chn, link, p))
        return rc;
    const CImageBean shown = shownPicture(p);
    // What the camera does not offer can only stay as the page showed it.
    if (in.noiseReduction2D != shown.noiseReduction2D
        || in.noiseReduction3D != shown.noiseReduction3D || in.rotation != shown.rotation)
        return SvcErr::NOT_SUPPORTED;
    ImagingLevels write;
    bool changed = false;
    CImageBean asked = in;
    for (int i = 0; i < LevelCount; ++i) {
        const int level = *levelField(asked, i);
        if (level < 0 || level > kTopLevel)
            return SvcErr::INVALID_PARAM;
        if (!p.offered(i)) {
            if (level != kNeutralLevel)
                return SvcErr::NOT_SUPPORTED;
            continue;
        }
        write.given[i] = true;
        write.value[i] = level == toLevel(p.levels.value[i], p.options.range[i])
                             ? p.levels.value[i]
                             : fromLevel(level, p.options.range[i]);
        changed = changed || write.value[i] != p.levels.value[i];
    }
    if (!changed)
        return 0;
    ConfigLink config(link);
    if (const int rc = config.setImagingSettings(chn.source, write)) {
        logConfigFailure(chnId, "Imaging", link);
        forgetImaging(SvcDeviceOfChannel(chnId));
        return rc;
    }
    return 0;
}

int encodeCapability(CHN_ID chnId, tagVideoCapabilityInfo& cap, tagVideoModeInfo& mode)
{
    std::vector<StreamSetup> setups;
    if (const int rc = readSetups(chnId, setups))
        return rc;
    std::memset(&cap, 0, sizeof(cap));
    std::memset(&mode, 0, sizeof(mode));
    bool h264 = false;
    bool h265 = false;
    bool jpeg = false;
    bool baseline = false;
    bool withB = false;
    double topFps = 0;
    cap.streamCapCount = uint32_t(setups.size());
    for (size_t i = 0; i < setups.size(); ++i) {
        tagVideoStreamCapability& sc = cap.streamCaps[i];
        sc.streamType = uint32_t(i);
        for (const CodecOptions& c : setups[i].options.codecs) {
            const bool isJpeg = c.encoding == QLatin1String("JPEG");
            const bool isH265 = c.encoding == QLatin1String("H265");
            jpeg = jpeg || isJpeg;
            h265 = h265 || isH265;
            h264 = h264 || (!isJpeg && !isH265);
            if (!isJpeg && !isH265)
                for (const QString& p : c.profiles) {
                    baseline = baseline || !bFrames(p);
                    withB = withB || bFrames(p);
                }
            // H.265's B-frames are Media2's anchor frames.
            if (isH265 || (!isJpeg && c.profiles.isEmpty()))
                baseline = true;
            if (isH265 && c.maxAnchor >= 2)
                withB = true;
            const double fps = c.fps.given ? std::min<double>(c.fps.max, kTopFps) : 30;
            if (isJpeg)
                sc.mjpegMaxFps = uint32_t(std::max(1.0, fps));
            else
                topFps = std::max(topFps, fps);
            for (const QSize& size : c.sizes) {
                const bool known = std::any_of(sc.resolutions, sc.resolutions + sc.resolutionCount,
                                               [&](const tagVideoResolution& r) {
                                                   return int(r.width) == size.width()
                                                          && int(r.height) == size.height();
                                               });
                if (!known && sc.resolutionCount < 32) {
                    tagVideoResolution& r = sc.resolutions[sc.resolutionCount++];
                    r.width = uint32_t(size.width());
                    r.height = uint32_t(size.height());
                }
            }
        }
    }
    if (h264)
        cap.compressions[cap.compressionCount++] = kCodecH264;
    if (h265)
        cap.compressions[cap.compressionCount++] = kCodecH265;
    if (jpeg)
        cap.compressions[cap.compressionCount++] = kCodecMjpeg;
    if (baseline || !withB)
        cap.gops[cap.gopCount++] = kGopIp;
    if (withB)
        cap.gops[cap.gopCount++] = kGopIbp;
    mode.maxFps = uint32_t(std::max(1.0, topFps > 0 ? topFps : 30.0));
    return 0;
}

int encodeSettings(CHN_ID chnId, tagVideoStreamInfoList& out)
{
    std::vector<StreamSetup> setups;
    if (const int rc = readSetups(chnId, setups))
        return rc;
    std::memset(&out, 0, sizeof(out));
    for (size_t i = 0; i < setups.size(); ++i)
        out.streams[out.count++] = shownStream(setups[i], uint32_t(i));
    return 0;
}

int setEncodeSettings(CHN_ID chnId, const tagVideoStreamInfoList& in)
{
    if (in.count == 0 || in.count > 16)
        return SvcErr::INVALID_PARAM;
    RealDevice dev;
    RealChannel chn;
    if (const int rc = reachable(chnId, dev, chn))
        return rc;
    std::vector<StreamSetup> setups;
    DeviceLink link;
    if (const int rc = readStreams(chnId, dev, chn, link, setups))
        return rc;
    // Every stream is checked before the first is written.
    std::vector<std::pair<EncoderConfig, bool>> writes;
    for (uint32_t i = 0; i < in.count; ++i) {
        const tagVideoStreamInfo& s = in.streams[i];
        if (s.variant != 0 || s.streamType >= setups.size())
            return SvcErr::NOT_SUPPORTED;
        EncoderConfig next;
        if (const int rc = takeStream(setups[s.streamType], s, next))
            return rc;
        if (!sameConfig(next, setups[s.streamType].config))
            writes.emplace_back(next, setups[s.streamType].media2);
    }
    ConfigLink config(link);
    for (const auto& w : writes) {
        const int rc = w.second ? config.setEncoderConfiguration2(w.first)
                                : config.setEncoderConfiguration(w.first);
        if (rc != 0) {
            logConfigFailure(chnId, "Encoding", link);
            return rc;
        }
    }
    return 0;
}

int lensCommand(CHN_ID chnId, int cmd, double speed)
{
    RealDevice dev;
    RealChannel chn;
    if (const int rc = reachable(chnId, dev, chn))
        return rc;
    const QString source = chn.source;
    const DEV_ID id = dev.id;
    const double velocity = cmd == PTZ_CMD_FOCUS_NEAR ? -speed : speed;
    // In order with the device's other commands; the caller does not wait.
    realState().post(id, [id, chnId, cmd, source, velocity] {
        RealDevice d;
        if (!realState().device(id, d))
            return;
        DeviceLink link;
        int rc = imagingLink(d, chnId, link);
        if (rc == 0) {
            ConfigLink config(link);
            rc = cmd == PTZ_CMD_FOCUS_STOP ? config.focusStop(source)
                                           : config.focusMove(source, velocity);
        }
        if (rc == SvcErr::NOT_SUPPORTED && link.lastDetail().isEmpty())
            svcLog(3, "svc/onvif", __LINE__,
                   QStringLiteral("Focus of channel %1: the camera offers no imaging service")
                       .arg(chnId));
        else if (rc != 0) {
            logConfigFailure(chnId, "Focus", link);
            forgetImaging(id);
        }
    });
    return 0;
}

int auxiliaryCommand(CHN_ID chnId, int cmd)
{
    RealDevice dev;
    RealChannel chn;
    if (const int rc = reachable(chnId, dev, chn))
        return rc;
    if (chn.ptzProfile.isEmpty() || chn.ptzNode.isEmpty() || dev.ptzUrl.isEmpty())
        return SvcErr::NOT_SUPPORTED;
    QStringList names;
    QString state;
    switch (cmd) {
    case PTZ_CMD_WIPER_ON:
    case PTZ_CMD_WIPER_OFF: names << QStringLiteral("Wiper"); break;
    case PTZ_CMD_LIGHT_ON:
    case PTZ_CMD_LIGHT_OFF: names << QStringLiteral("Light") << QStringLiteral("IRLamp"); break;
    default: return SvcErr::NOT_SUPPORTED;
    }
    state = cmd == PTZ_CMD_WIPER_ON || cmd == PTZ_CMD_LIGHT_ON ? QStringLiteral("On")
                                                               : QStringLiteral("Off");
    const QString profile = chn.ptzProfile;
    const QString node = chn.ptzNode;
    const DEV_ID id = dev.id;
    // The node's commands are read afresh: a camera's firmware may change
    // them. The caller does not wait for the camera.
    realState().post(id, [id, chnId, names, state, profile, node] {
        RealDevice d;
        if (!realState().device(id, d))
            return;
        DeviceLink link = linkOf(d);
        ConfigLink config(link);
        QStringList offered;
        if (config.getAuxiliaryCommands(node, offered) != 0) {
            logConfigFailure(chnId, "Auxiliary command", link);
            return;
        }
        // The node's own spelling, with or without the tt: prefix.
        QString command;
        for (const QString& name : names)
            for (const QString& o : offered)
                if (command.isEmpty()
                    && o.section(QLatin1Char(':'), -1)
                               .compare(name + QLatin1Char('|') + state, Qt::CaseInsensitive)
                           == 0)
                    command = o;
        if (command.isEmpty())
            svcLog(3, "svc/onvif", __LINE__,
                   QStringLiteral("%1 %2 of channel %3: the PTZ node offers no such auxiliary "
                                  "command")
                       .arg(names.front(), state)
                       .arg(chnId));
        else if (config.sendAuxiliaryCommand(profile, command) != 0)
            logConfigFailure(chnId, "Auxiliary command", link);
    });
    return 0;
}

} // namespace onvif
} // namespace svc
