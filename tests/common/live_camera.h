#pragma once

// A real camera for tests that have no ONVIF device: channels of the
// simulated site are made to play, record and be recorded from RTSP
// endpoints the test names (the library's test lookup), and a pane widget
// whose play events are watched. Tests that include it add svc/src to their
// include path.

#include "onvif/stream_lookup.h"
#include "rtsp_server.h"
#include "service_manager.h"

#include <QStringList>
#include <QWidget>
#include <QtTest>

#include <algorithm>
#include <map>
#include <mutex>
#include <vector>

namespace HalvernTest {

inline CServiceManager* manager()
{
    return CServiceManager::GetInstance();
}

// The play events of a handle, as the pane's observer sees them.
class LiveEvents : public IObserver<CEventBean>
{
public:
    void Update(CEventBean* event) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_seen.append({event->code, event->p2});
    }
    // p2 -1: any.
    int count(int code, long long p2) const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        int n = 0;
        for (const auto& e : m_seen)
            n += e.first == code && (p2 == -1 || e.second == p2);
        return n;
    }
    int size() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_seen.size();
    }
    // The events from the from-th on, as code/p2, for a failure message.
    QString listFrom(int from) const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        QStringList out;
        for (int i = std::max(0, from); i < m_seen.size(); ++i)
            out << QStringLiteral("%1/%2").arg(m_seen.at(i).first).arg(m_seen.at(i).second);
        return out.isEmpty() ? QStringLiteral("nothing") : out.join(QLatin1String(", "));
    }

private:
    mutable std::mutex m_mutex;
    QList<QPair<int, long long>> m_seen;
};

// Which channels the test makes real cameras, with their streams, and the
// up and down reports the library sends their devices.
class FakeOnvif
{
public:
    FakeOnvif()
    {
        svc::onvif::StreamLookupForTests lookup;
        lookup.lookup = [this](CHN_ID chn, int stream, svc::onvif::StreamEndpoint& out) {
            std::lock_guard<std::mutex> lock(m_mutex);
            auto it = m_streams.find(chn);
            if (it == m_streams.end() || it->second.empty())
                return false;
            out = it->second.at(
                std::min<size_t>(size_t(std::max(0, stream)), it->second.size() - 1));
            return true;
        };
        lookup.count = [this](CHN_ID chn) {
            std::lock_guard<std::mutex> lock(m_mutex);
            return int(m_streams[chn].size());
        };
        lookup.report = [this](CHN_ID chn, bool up) {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_reports.append({chn, up});
        };
        svc::onvif::setStreamLookupForTests(lookup);
    }
    ~FakeOnvif() { svc::onvif::setStreamLookupForTests({}); }

    void set(CHN_ID chn, std::vector<svc::onvif::StreamEndpoint> streams)
    {
        for (size_t i = 0; i < streams.size(); ++i)
            streams[i].stream = int(i);
        std::lock_guard<std::mutex> lock(m_mutex);
        m_streams[chn] = std::move(streams);
    }
    int reports(CHN_ID chn, bool up) const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        int n = 0;
        for (const auto& r : m_reports)
            n += r.first == chn && r.second == up;
        return n;
    }

private:
    mutable std::mutex m_mutex;
    std::map<CHN_ID, std::vector<svc::onvif::StreamEndpoint>> m_streams;
    QList<QPair<CHN_ID, bool>> m_reports;
};

inline svc::onvif::StreamEndpoint endpointOf(const RtspServer& server, const QString& path,
                                             const QSize& size, int transport = 1,
                                             const std::string& codec = "H264")
{
    svc::onvif::StreamEndpoint ep;
    ep.uri = server.url(path).toStdString();
    ep.transport = transport;
    ep.width = size.width();
    ep.height = size.height();
    ep.encoding = codec;
    return ep;
}

// The colour in the middle of the pane, as the GUI paints it.
inline QColor liveMiddle(QWidget& pane)
{
    const QImage shown = pane.grab().toImage();
    return shown.pixelColor(shown.width() / 2, shown.height() / 2);
}

// The fixture's colours, as it serves them.
inline QColor servedColour(const QString& name)
{
    if (name == QLatin1String("green"))
        return QColor(0, 255, 0);
    return QColor(name);
}

inline bool nearColour(const QColor& a, const QColor& b)
{
    return qAbs(a.red() - b.red()) < 40 && qAbs(a.green() - b.green()) < 40
           && qAbs(a.blue() - b.blue()) < 40;
}

// A pane widget with its play events watched; whatever it plays stops with it.
struct LivePane
{
    explicit LivePane(const QSize& size)
    {
        widget.resize(size);
        widget.show();
        h = reinterpret_cast<N_HWND>(widget.winId());
        manager()->AttachVideoPlayEvent(&events, h);
    }
    ~LivePane()
    {
        manager()->AvStopPlay(h);
        manager()->DetachPlayCtrl(h);
        manager()->DetachVideoPlayEvent(h);
    }
    QWidget widget;
    N_HWND h = nullptr;
    LiveEvents events;
};

inline CPlayStatusBean liveStatus(N_HWND h)
{
    CPlayStatusBean st;
    manager()->AvPlayGetStatus(h, st);
    return st;
}

} // namespace HalvernTest
