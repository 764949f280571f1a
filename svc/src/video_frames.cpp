// The looks of what a pane shows: its newest picture as YUV 4:2:0 for
// widgets that draw video themselves, the fisheye layout of a fisheye
// camera's play, the image adjustment of a device (kept with the channels'
// image settings, so the device configuration dialog shows the same values),
// the render scale and the VCA rule overlay of a play.

#include "svc_video_frames.h"

#include "core/core.h"
#include "media/ffmpeg_lib.h"
#include "media/frame_engine.h"
#include "media/frame_painter.h"
#include "media/play_registry.h"
#include "service_manager.h"
#include "sim/ptz_motion.h"
#include "store/store.h"
#include "svc_codes.h"
#include "svc_errors.h"
#include "user_accounts.h"

#include <QImage>

#include <algorithm>
#include <memory>
#include <mutex>
#include <set>
#include <vector>

#include <sqlite3.h>

using namespace svc;
using namespace svc::media;

namespace {

// The video channels of a device, by slot.
std::vector<CHN_ID> videoChannelsOf(long long devId)
{
    std::vector<CHN_ID> out;
    core().store().read([&](sqlite3* db) -> int {
        Statement st(db, "SELECT id FROM channels WHERE device_id = ? AND type = ? ORDER BY slot");
        st.bind(1, devId).bind(2, int(CHANNEL_TYPE_VIDEO));
        while (st.next())
            out.push_back(st.int64(0));
        return 0;
    });
    return out;
}

// The channel of a channel id, or every video channel of a device id.
std::vector<CHN_ID> videoChannelsFor(long long id)
{
    // An id whose upper 32 bits are all zero or all ones names a device; any other id names a
    // channel. So 5 >> 32 is 0 and -3 >> 32 is -1, both devices, while (7 << 32) + 1 gives 7 and
    // is looked up as a single channel.
    if (id >> 32 == 0 || id >> 32 == -1)
        return videoChannelsOf(id);
    std::vector<CHN_ID> out;
    core().store().read([&](sqlite3* db) -> int {
        // The type test leaves the list empty for a channel of another type, which the callers
        // report as NOT_FOUND just like an unknown id.
        Statement st(db, "SELECT id FROM channels WHERE id = ? AND type = ?");
        st.bind(1, id).bind(2, int(CHANNEL_TYPE_VIDEO));
        if (st.next())
            out.push_back(st.int64(0));
        return 0;
    });
    return out;
}

bool validLevel(int v)
{
    return v >= 0 && v <= 255;
}

// Whether the mode is one the library lays out for the mount.
bool modeSuitsMount(int mount, int mode)
{
    // The original mode is accepted on each of the mounts 0 to 2; which other modes fit depends on
    // the mount.
    if (mode == FISHEYE_PTZ_ORIGINAL)
        return mount >= 0 && mount <= 2;
    if (mount == FISHEYE_FIX_CEIL || mount == FISHEYE_FIX_TABLE) {
        static const std::set<int> modes = {1, 2, 3, 4, 7, 8};
        return modes.count(mode) > 0;
    }
    // This is a range test, so it relies on the order of the enum: a mode added between the two
    // names is accepted for wall mounts at once.
    if (mount == FISHEYE_FIX_WALL)
        return mode >= FISHEYE_PTZ_PANORAMA && mode <= FISHEYE_PTZ_PANORAMA_8PTZ;
    return false;
}

// Changes the live play of the handle; NOT_FOUND when nothing plays there.
template<class F> int changePlay(N_HWND hWnd, F f)
{
    // f runs while the registry's mutex is held. A std::mutex is not recursive, so f should only
    // edit the entry and must not lock the registry again; callers run syncDrawing after this has
    // returned. The result of f is passed on as the result of the call.
    if (!hWnd)
        return SvcErr::INVALID_PARAM;
    PlayRegistry& reg = PlayRegistry::instance();
    std::lock_guard<std::mutex> lock(reg.mutex());
    auto it = reg.ctrlsLocked().find(hWnd);
    if (it == reg.ctrlsLocked().end() || !it->second.playing)
        return SvcErr::NOT_FOUND;
    return f(it->second);
}

} // namespace

int SvcVideoFrames::AvGetVideoData(N_HWND hWnd, CVideoData& data)
{
    data = CVideoData();
    if (!hWnd)
        return SvcErr::INVALID_PARAM;
    // The shared pointer keeps the slot alive through the copy below, even if the engine drops it
    // in the meantime.
    std::shared_ptr<FrameSlot> slot = core().family<FrameEngine>().slot(hWnd);
    if (!slot)
        return SvcErr::NOT_FOUND;
    QImage picture;
    qint64 motionMs = -1;
    std::shared_ptr<const svc::media::FisheyeMotion> layout;
    {
        // Picture, motion time and layout are taken under one lock so that they belong to the same
        // frame. The slow conversion then works on these copies without holding up whoever fills
        // the slot.
        std::lock_guard<std::mutex> lock(slot->mutex);
        picture = slot->latest; // shared, copied on write by the drawer
        motionMs = slot->latestMotionMs;
        layout = slot->latestLayout;
    }
    picture = wholePicture(picture, motionMs, layout.get());
    // Tested after the layout step, so this also catches a slot that has not received a picture
    // yet.
    if (picture.isNull() || picture.width() < 1 || picture.height() < 1)
        return SvcErr::NOT_FOUND;
    // The scaler is told below that its input is AV_PIX_FMT_RGB32, four bytes a pixel; a picture
    // in another format would be read with wrong colours or a wrong row length.
    if (picture.format() != QImage::Format_RGB32)
        picture = picture.convertToFormat(QImage::Format_RGB32);
    const int w = picture.width();
    const int h = picture.height();
    // Chroma is halved both ways and rounded up, so an odd last column or row keeps its sample. A
    // 5 x 3 picture gives 15 luma samples and 3 x 2 = 6 samples in each of u and v.
    const int cw = (w + 1) / 2;
    const int ch = (h + 1) / 2;
    data.y.resize(w * h);
    data.u.resize(cw * ch);
    data.v.resize(cw * ch);
    if (!ffmpeg().loaded)
        return SvcErr::NOT_SUPPORTED;
    // BT.601, limited range: swscale's default for YUV 4:2:0.
    SwsContext* sws = ffmpeg().sws_getContext(w, h, AV_PIX_FMT_RGB32, w, h, AV_PIX_FMT_YUV420P,
                                              SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!sws)
        return SvcErr::SYSTEM_FAILED;
    // Packed RGB has a single plane. Its stride comes from the image because Qt may pad rows,
    // while the output strides equal the plane widths, which makes the planes exactly as large as
    // the buffers sized above.
    const uint8_t* src[4] = {picture.constBits(), nullptr, nullptr, nullptr};
    const int srcStride[4] = {int(picture.bytesPerLine()), 0, 0, 0};
    uint8_t* dst[4] = {reinterpret_cast<uint8_t*>(data.y.data()),
                       reinterpret_cast<uint8_t*>(data.u.data()),
                       reinterpret_cast<uint8_t*>(data.v.data()), nullptr};
    const int dstStride[4] = {w, cw, cw, 0};
    const int rows = ffmpeg().sws_scale(sws, src, srcStride, 0, h, dst, dstStride);
    // Freed before the result is looked at, so the failure path releases the context too.
    ffmpeg().sws_freeContext(sws);
    // A short conversion would leave planes that are only partly written, so they are dropped. The
    // size and nValid are set only once all rows are there.
    if (rows != h) {
        data = CVideoData();
        return SvcErr::SYSTEM_FAILED;
    }
    data.nWidth = w;
    data.nHeight = h;
    data.nValid = 1;
    return SvcErr::OK;
}

int SvcVideoFrames::AvGetFishEyePtzFixMode(N_HWND hWnd, tagFisheyePlayerPtzMode& ptzMode,
                                           tagFisheyePlayerfFixMode& fixMode)
{
    // The caller gets these two values when the call fails, so they are set before the first test.
    ptzMode = FISHEYE_PTZ_ORIGINAL;
    fixMode = FISHEYE_FIX_CEIL;
    PlayCtrl ctrl;
    if (!hWnd || !PlayRegistry::instance().snapshot(hWnd, ctrl) || !ctrl.playing
        || ctrl.state != PlayState::LIVE || !(ctrl.caps & PANE_CAP_FISHEYE))
        return SvcErr::NOT_FOUND;
    ptzMode = tagFisheyePlayerPtzMode(ctrl.fisheyeMode);
    fixMode = tagFisheyePlayerfFixMode(ctrl.fisheyeMount);
    return SvcErr::OK;
}

int SvcVideoFrames::AvSetFishEyePtzFixMode(N_HWND hWnd, tagFisheyePlayerPtzMode ptzMode,
                                           tagFisheyePlayerfFixMode fixMode)
{
    // Checked before the play is looked up: a mode that does not suit the mount gives
    // INVALID_PARAM even when nothing plays in the pane.
    if (!modeSuitsMount(fixMode, ptzMode))
        return SvcErr::INVALID_PARAM;
    // Mount and mode are written under one hold of the lock, so no other holder of it sees a new
    // mount with an old mode.
    const int rc = changePlay(hWnd, [&](PlayCtrl& c) -> int {
        if (c.state != 2 || !(c.caps & PANE_CAP_FISHEYE))
            return SvcErr::NOT_FOUND;
        c.fisheyeMount = fixMode;
        c.fisheyeMode = ptzMode;
        return SvcErr::OK;
    });
    if (rc != SvcErr::OK)
        return rc;
    // A dewarped view takes the pane's mouse: it steers the view, which the
    // pane learns from the mouse mode. The round picture gives it back.
    if (ptzMode != FISHEYE_PTZ_ORIGINAL)
        setPtzPaneMode(hWnd, PtzPaneMode::AreaStatus, VIDEO_AREA_FISHEYE);
    else if (ptzAreaStatus(hWnd) == VIDEO_AREA_FISHEYE)
        setPtzPaneMode(hWnd, PtzPaneMode::AreaStatus, VIDEO_AREA_NORMAL);
    syncDrawing(hWnd);
    return rc;
}

int SvcVideoFrames::GetImageEnhanceInfo(long long devId, CImageEnhanceInfo& info)
{
    if (const int rc = svc::requireSession())
        return rc;
    if (const int rc = svc::deviceServes(devId, svc::DeviceOp::Configuration))
        return rc;
    const std::vector<CHN_ID> channels = videoChannelsFor(devId);
    if (channels.empty())
        return SvcErr::NOT_FOUND;
    // The first video channel by slot speaks for the whole device; the others may have different
    // values if they were set one by one.
    CImageBean image;
    const int rc = CServiceManager::GetInstance()->DevGetImageInfo(channels.front(), image);
    if (rc)
        return rc;
    info.nBrightness = image.brightness;
    info.nContrast = image.contrast;
    info.nSaturation = image.saturation;
    info.nSharpness = image.sharpness;
    return SvcErr::OK;
}

int SvcVideoFrames::SetImageEnhanceInfo(long long devId, CImageEnhanceInfo& info)
{
    if (const int rc = svc::requireAnyRight({SvcRight::DEVICE_MANAGEMENT, SvcRight::DEVICE_CONFIG}))
        return rc;
    if (const int rc = svc::deviceServes(devId, svc::DeviceOp::Configuration))
        return rc;
    // All four levels are checked before any channel is touched, so a bad value cannot leave a
    // device half changed.
    if (!validLevel(info.nBrightness) || !validLevel(info.nContrast)
        || !validLevel(info.nSaturation) || !validLevel(info.nSharpness))
        return SvcErr::INVALID_PARAM;
    const std::vector<CHN_ID> channels = videoChannelsFor(devId);
    if (channels.empty())
        return SvcErr::NOT_FOUND;
    CServiceManager* svc = CServiceManager::GetInstance();
    // An offline channel of a device does not keep the others from changing.
    int result = SvcErr::OK;
    std::vector<CHN_ID> changed;
    for (CHN_ID chnId : channels) {
        CImageBean image;
        // The current settings are read first and only four fields replaced, so the rest of the
        // channel's image settings is written back as it was.
        int rc = svc->DevGetImageInfo(chnId, image);
        if (rc == 0) {
            image.brightness = info.nBrightness;
            image.contrast = info.nContrast;
            image.saturation = info.nSaturation;
            image.sharpness = info.nSharpness;
            rc = svc->DevSetImageInfo(chnId, image);
        }
        // The first error is kept and the loop goes on. With three channels of which the second
        // fails, the first and third are changed and the second's code is returned, so an error
        // here does not mean that nothing changed.
        if (rc == 0)
            changed.push_back(chnId);
        else if (result == SvcErr::OK)
            result = rc;
    }
    // The live plays of the changed channels draw with the new values.
    std::vector<N_HWND> handles;
    {
        PlayRegistry& reg = PlayRegistry::instance();
        // Handles are only collected under the lock; syncDrawing runs for them once it is
        // released.
        std::lock_guard<std::mutex> lock(reg.mutex());
        for (const auto& [h, c] : reg.ctrlsLocked())
            if (c.playing && c.state == PlayState::LIVE
                && std::find(changed.begin(), changed.end(), c.chnId) != changed.end())
                handles.push_back(h);
    }
    for (N_HWND h : handles)
        syncDrawing(h);
    return result;
}

int SvcVideoFrames::AvSetRenderScale(N_HWND hWnd, int scale)
{
    if (scale != 0 && scale != 1)
        return SvcErr::INVALID_PARAM;
    const int rc = changePlay(hWnd, [&](PlayCtrl& c) -> int {
        c.displayRatio = scale;
        return SvcErr::OK;
    });
    if (rc == SvcErr::OK)
        syncDrawing(hWnd);
    return rc;
}

int SvcVideoFrames::AvSetIvaState(N_HWND hWnd, int on)
{
    // No play gives NOT_FOUND from changePlay, while a play in another state gives NOT_SUPPORTED.
    // Any nonzero value switches the overlay on.
    return changePlay(hWnd, [&](PlayCtrl& c) -> int {
        if (c.state != 2)
            return SvcErr::NOT_SUPPORTED;
        c.iva = on != 0;
        return SvcErr::OK;
    });
}
