// What the stream statistics window and the control bar read of a handle:
// the frame rate measured over the pictures drawn in the last two seconds,
// the stream's bit rate and resolution from the simulated site, and the
// packet loss of the simulated network, counted from the handle's last reset.

#include "media/channel_look.h"
#include "svc_pane_tools.h"

#include "core/core.h"
#include "core/site_settings.h"
#include "media/frame_engine.h"
#include "media/live_stream.h"
#include "media/play_registry.h"
#include "svc_errors.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <map>
#include <mutex>

using namespace svc;
using namespace svc::media;

namespace {

// Per handle: the picture count at the last packet-loss reset.
class LossCounters : public FamilyState
{
public:
    explicit LossCounters(Core&) {}

    quint64 resetAt(N_HWND hWnd)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto it = m_resetAt.find(hWnd);
        return it == m_resetAt.end() ? 0 : it->second;
    }
    void reset(N_HWND hWnd, quint64 serial)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_resetAt[hWnd] = serial;
    }

private:
    std::mutex m_mutex;
    std::map<N_HWND, quint64> m_resetAt;
};

// The settings of the stream the play shows; recordings and files are kept
// at the recorders' size.
SimStream streamOf(const PlayCtrl& ctrl)
{
    const SiteSettings& cfg = core().settings();
    if (ctrl.state != PlayState::LIVE)
        return cfg.recordStream;
    return channelStream(ctrl.chnId, ctrl.stream);
}

// A copy of the handle's play when a stream is open in it.
bool playingCtrl(N_HWND hWnd, PlayCtrl& ctrl)
{
    return hWnd && PlayRegistry::instance().snapshot(hWnd, ctrl) && ctrl.playing;
}

struct Drawn
{
    quint64 serial = 0;
    int lastTwoSeconds = 0;
};

Drawn drawnOf(N_HWND hWnd)
{
    Drawn d;
    if (auto slot = core().family<FrameEngine>().slot(hWnd)) {
        std::lock_guard<std::mutex> lock(slot->mutex);
        const auto now = std::chrono::steady_clock::now();
        d.serial = slot->serial;
        for (const auto& at : slot->drawnAt)
            if (at != std::chrono::steady_clock::time_point()
                && now - at <= std::chrono::seconds(2))
                ++d.lastTwoSeconds;
    }
    return d;
}

} // namespace

int SvcPaneTools::AvVideoGetStatistics(N_HWND hWnd, CStreamStatBean& statistics)
{
    statistics = CStreamStatBean();
    PlayCtrl ctrl;
    if (!playingCtrl(hWnd, ctrl))
        return hWnd ? SvcErr::NOT_FOUND : SvcErr::INVALID_PARAM;
    LiveStatistics live;
    if (ctrl.state == PlayState::LIVE && liveStatistics(hWnd, live)) {
        // A real camera: what its stream brings. Losses are the transport's
        // own (RTP's order is kept by the reader) and not counted here.
        statistics.nFrameRate = live.frameRate;
        statistics.nBitRate = int(std::min<qint64>(live.bitRate, INT_MAX));
        statistics.nPacketLoss = 0;
        return SvcErr::OK;
    }
    const Drawn drawn = drawnOf(hWnd);
    if (ctrl.filePlay) {
        // A file: its own rate; nothing of it is lost on a network.
        statistics.nFrameRate = (drawn.lastTwoSeconds + 1) / 2;
        statistics.nBitRate = int(std::min<qint64>(ctrl.fileBitRate, INT_MAX));
        statistics.nPacketLoss = 0;
        return SvcErr::OK;
    }
    const SimStream st = streamOf(ctrl);
    statistics.nFrameRate = (drawn.lastTwoSeconds + 1) / 2;
    statistics.nBitRate = st.kbps * 1000;

    // Loss only on the network of live streams, at the simulated network's
    // rate, once a picture has come in since the last reset.
    const int rate = ctrl.state == PlayState::LIVE ? core().settings().packetLoss : 0;
    quint64 base = core().family<LossCounters>().resetAt(hWnd);
    if (base > drawn.serial)
        base = 0; // a new picture source since the reset
    statistics.nPacketLoss = drawn.serial > base ? rate : 0;
    return SvcErr::OK;
}

int SvcPaneTools::AvVideoGetEncodeType(N_HWND hWnd, tagVideoEnc& type)
{
    PlayCtrl ctrl;
    if (!playingCtrl(hWnd, ctrl))
        return hWnd ? SvcErr::NOT_FOUND : SvcErr::INVALID_PARAM;
    // The simulated cameras and the recorders both send H.264.
    type = VIDEO_ENC_H264;
    LiveStatistics live;
    if (ctrl.state == PlayState::LIVE && liveStatistics(hWnd, live)
        && live.codec == QLatin1String("H265"))
        type = VIDEO_ENC_H265;
    if (ctrl.filePlay)
        type = ctrl.fileCodec == QLatin1String("H265")    ? VIDEO_ENC_H265
               : ctrl.fileCodec == QLatin1String("MJPEG") ? VIDEO_ENC_MJPEG
                                                          : VIDEO_ENC_H264;
    return SvcErr::OK;
}

int SvcPaneTools::AvVideoGetPictureSize(N_HWND hWnd, int& width, int& height)
{
    PlayCtrl ctrl;
    if (!playingCtrl(hWnd, ctrl))
        return hWnd ? SvcErr::NOT_FOUND : SvcErr::INVALID_PARAM;
    LiveStatistics live;
    if (ctrl.state == PlayState::LIVE && liveStatistics(hWnd, live)) {
        width = live.width;
        height = live.height;
        return live.width > 0 ? int(SvcErr::OK) : int(SvcErr::NOT_FOUND);
    }
    if (ctrl.filePlay) {
        width = ctrl.fileWidth;
        height = ctrl.fileHeight;
        return width > 0 ? int(SvcErr::OK) : int(SvcErr::NOT_FOUND);
    }
    const SimStream st = streamOf(ctrl);
    width = st.width;
    height = st.height;
    return SvcErr::OK;
}

int SvcPaneTools::AvVideoResetLostPacketRate(N_HWND hWnd)
{
    PlayCtrl ctrl;
    if (!playingCtrl(hWnd, ctrl))
        return hWnd ? SvcErr::NOT_FOUND : SvcErr::INVALID_PARAM;
    core().family<LossCounters>().reset(hWnd, drawnOf(hWnd).serial);
    return SvcErr::OK;
}

int SvcPaneTools::AvGetCurStreamID(N_HWND hWnd, int& stream)
{
    PlayCtrl ctrl;
    if (!playingCtrl(hWnd, ctrl) || ctrl.state != PlayState::LIVE)
        return hWnd ? SvcErr::NOT_FOUND : SvcErr::INVALID_PARAM;
    stream = ctrl.stream;
    return SvcErr::OK;
}
