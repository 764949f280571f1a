#pragma once

// What the benchmarks of live panes share beside pane_bench_util.h: the
// pictures a pane has shown, whether panes or processes read at their
// stream's rate, and the site's cameras made real ones on the tests' RTSP
// server.

#include "core/core.h"
#include "media/frame_engine.h"
#include "onvif/stream_lookup.h"

#include <QElapsedTimer>
#include <QSize>
#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

namespace LivePanes {

// A count the pane's slot keeps; 0 for a pane without one.
template<class Count> long long slotCount(N_HWND h, Count svc::media::FrameSlot::*count)
{
    auto slot = svc::core().family<svc::media::FrameEngine>().slot(h);
    if (!slot)
        return 0;
    std::lock_guard<std::mutex> lock(slot->mutex);
    return static_cast<long long>((*slot).*count);
}

// The pictures that reached the pane's screen so far: put into its window
// by the library, or painted by the GUI.
inline long long picturesShown(N_HWND h)
{
    return slotCount(h, &svc::media::FrameSlot::shown);
}

// How far a pane's or a process's frame rate may stray from the stream's
// while measured: one that caught up after a stall on the loaded cores read
// more pictures than the other side, and the two are not the same work.
constexpr double kRateLeeway = 0.1;

template<class T> bool atStreamRate(const std::vector<T>& fps, double streamFps)
{
    for (const T f : fps)
        if (double(f) < (1 - kRateLeeway) * streamFps || double(f) > (1 + kRateLeeway) * streamFps)
            return false;
    return !fps.empty();
}

// The pictures made for the pane so far: each new one from its stream.
inline long long picturesMade(N_HWND h)
{
    return slotCount(h, &svc::media::FrameSlot::serial);
}

// Each pane's pictures a second over about ms, the event loop turning
// meanwhile (wait(ms) runs it): those made from its stream, and those that
// reached its screen (a repaint of one counts again, so that alone is no
// measure of new pictures).
struct PaneRates
{
    std::vector<double> made;
    std::vector<double> shown;
};

inline PaneRates paneRates(const std::vector<N_HWND>& panes, int ms,
                           const std::function<void(int)>& wait)
{
    std::vector<long long> made0, shown0;
    for (N_HWND h : panes) {
        made0.push_back(picturesMade(h));
        shown0.push_back(picturesShown(h));
    }
    QElapsedTimer clock;
    clock.start();
    wait(ms);
    const double secs = double(clock.elapsed()) / 1000.0;
    PaneRates out;
    for (size_t i = 0; i < panes.size(); ++i) {
        out.made.push_back(double(picturesMade(panes[i]) - made0[i]) / secs);
        out.shown.push_back(double(picturesShown(panes[i]) - shown0[i]) / secs);
    }
    return out;
}

// Whether every pane made pictures at the stream's rate and showed at least
// as many as that rate allows for.
inline bool showingAtStreamRate(const PaneRates& r, double streamFps)
{
    if (!atStreamRate(r.made, streamFps) || r.shown.size() != r.made.size())
        return false;
    for (const double f : r.shown)
        if (f < (1 - kRateLeeway) * streamFps)
            return false;
    return true;
}

// The site's cameras made real ones: each channel routed is played, as a
// real camera's is, from the stream given it, through the library's lookup
// for tests (no ONVIF device is needed for the media path measured). While
// one lives, the lookup is its; channels it was not told of stay the site's.
class RtspCameras
{
public:
    RtspCameras()
    {
        // The table outlives this where a library thread still holds the
        // lookup as it is taken away.
        svc::onvif::StreamLookupForTests lookup;
        lookup.lookup = [table = m_table](CHN_ID chn, int, svc::onvif::StreamEndpoint& out) {
            std::lock_guard<std::mutex> lock(table->mutex);
            auto it = table->of.find(chn);
            if (it == table->of.end())
                return false;
            out = it->second;
            return true;
        };
        svc::onvif::setStreamLookupForTests(lookup);
    }
    ~RtspCameras() { svc::onvif::setStreamLookupForTests({}); }
    RtspCameras(const RtspCameras&) = delete;
    RtspCameras& operator=(const RtspCameras&) = delete;

    // The first count of channels play url, an H.264 stream of size read
    // over TCP, from their next play on.
    void route(const std::vector<CHN_ID>& channels, int count, const QString& url,
               const QSize& size)
    {
        svc::onvif::StreamEndpoint ep;
        ep.uri = url.toStdString();
        ep.transport = 1;
        ep.width = size.width();
        ep.height = size.height();
        ep.encoding = "H264";
        std::lock_guard<std::mutex> lock(m_table->mutex);
        for (int i = 0; i < count && i < int(channels.size()); ++i)
            m_table->of[channels[size_t(i)]] = ep;
    }

private:
    struct Table
    {
        std::mutex mutex;
        std::map<CHN_ID, svc::onvif::StreamEndpoint> of;
    };
    std::shared_ptr<Table> m_table = std::make_shared<Table>();
};

} // namespace LivePanes
