#include "onvif/event_subscription.h"
#include "base/thread_name.h"

#include "base/log.h"
#include "core/core.h"
#include "onvif/event_link.h"
#include "onvif/reach.h"
#include "onvif/real_state.h"
#include "svc_clock.h"
#include "svc_errors.h"

#include <QSet>

#include <algorithm>
#include <chrono>
#include <functional>

namespace svc {
namespace onvif {
namespace {

// What the library asks of a camera: a subscription of a minute, renewed at
// half its time, pulled for up to ten seconds (less where the camera grants
// less time), up to kMaxMessagesPerPull messages at once.
constexpr int kTerminationSec = 60;
constexpr int kPullSec = 10;
// A camera that answers a pull at once with nothing, however long it was
// asked to hold it (some do), would be asked again at once, as fast as the
// network goes: the next pull after such an answer waits until this long
// after the last one began. Real time, as the camera's answers take.
constexpr auto kLeastEmptyPullGap = std::chrono::seconds(1);

struct AlarmKind
{
    int start;
    int end;
    int level;
};

// The alarm types and levels the simulated site raises for the same states.
AlarmKind alarmKindOf(CameraEventKind kind)
{
    switch (kind) {
    case CameraEventKind::Motion: return {501, 502, 2};
    case CameraEventKind::Tamper: return {503, 504, 1};
    case CameraEventKind::VideoLoss: return {505, 506, 0};
    case CameraEventKind::DigitalInput: return {601, 602, 1};
    }
    return {501, 502, 2};
}

QString kindName(CameraEventKind kind)
{
    switch (kind) {
    case CameraEventKind::Motion: return QStringLiteral("motion");
    case CameraEventKind::Tamper: return QStringLiteral("tampering");
    case CameraEventKind::VideoLoss: return QStringLiteral("video loss");
    case CameraEventKind::DigitalInput: return QStringLiteral("digital input");
    }
    return QString();
}

void subscriberLog(DEV_ID id, int level, const QString& text)
{
    svcLog(level, "svc/onvif", __LINE__, QStringLiteral("Device %1: %2").arg(id).arg(text));
}

// Turns a camera's events into the alarms of its channels. It keeps the
// states the camera reported, by channel and kind: an alarm starts when one
// turns true and ends when it turns false, once each.
class CameraEventPlacer
{
public:
    CameraEventPlacer(Core& core, DEV_ID id)
        : m_core(core)
        , m_id(id)
    {}

    // The device's channels and its source configurations (token, source)
    // for the subscription that follows.
    void subscribed(const RealDevice& device,
                    std::vector<std::pair<QString, QString>> configurations)
    {
        m_device = device;
        m_configurations = std::move(configurations);
    }
    void place(const CameraEvent& e);

private:
    CHN_ID channelOf(const CameraEvent& e) const;
    // Logs text once for what key names (at most a few dozen of them).
    void logOnce(const QString& key, const QString& text, bool bounded);

    Core& m_core;
    const DEV_ID m_id;
    RealDevice m_device;
    std::vector<std::pair<QString, QString>> m_configurations;
    std::map<std::pair<CHN_ID, int>, bool> m_active;
    QSet<QString> m_unplaced; // sources named that no channel has, logged once
};

CHN_ID CameraEventPlacer::channelOf(const CameraEvent& e) const
{
    // A digital input names its token: the alarm input channel made of it.
    if (e.kind == CameraEventKind::DigitalInput) {
        for (const RealPort& p : m_device.inputs)
            if (e.sources.contains(p.token))
                return p.id;
        return -1;
    }
    for (const QString& v : e.sources) {
        QString source = v;
        for (const auto& c : m_configurations)
            if (c.first == v)
                source = c.second;
        for (const RealChannel& c : m_device.channels)
            if (c.source == source)
                return c.id;
    }
    // A camera of one source often names none, or only its rule.
    if (m_device.channels.size() == 1)
        return m_device.channels.front().id;
    return -1;
}

void CameraEventPlacer::logOnce(const QString& key, const QString& text, bool bounded)
{
    if (m_unplaced.contains(key) || (bounded && m_unplaced.size() >= 64))
        return;
    m_unplaced.insert(key);
    subscriberLog(m_id, 3, text);
}

void CameraEventPlacer::place(const CameraEvent& e)
{
    const CHN_ID chn = channelOf(e);
    if (chn < 0) {
        const QString named = e.sources.join(QLatin1Char(','));
        logOnce(named,
                QStringLiteral("a %1 event of a source no channel has (%2)")
                    .arg(kindName(e.kind), named),
                true);
        return;
    }
    bool& on = m_active[{chn, int(e.kind)}];
    if (e.active == on)
        return;
    on = e.active;
    const AlarmKind k = alarmKindOf(e.kind);
    const int raised = m_core.raiseAlarm(on ? k.start : k.end, chn, k.level);
    if (raised != 0)
        subscriberLog(m_id, 3,
                      QStringLiteral("a %1 alarm was not stored (code %2)")
                          .arg(kindName(e.kind))
                          .arg(raised));
}

// The camera's event service into link: the one found before, or asked
// for now and kept; NOT_SUPPORTED when it offers none.
int findEventService(RealDevices::State& state, DEV_ID id, EventLink& link)
{
    {
        std::lock_guard<std::mutex> lock(state.mutex);
        auto it = state.eventServices.find(id);
        if (it != state.eventServices.end()) {
            link.eventsUrl = it->second;
            return link.eventsUrl.isEmpty() ? int(SvcErr::NOT_SUPPORTED) : 0;
        }
    }
    const int rc = link.findService();
    if (rc == 0 || rc == SvcErr::NOT_SUPPORTED)
        state.foundEvents(id, link.eventsUrl);
    return rc;
}

// Pulls the subscription's messages, renewing it at half its time, until
// a stop or until the camera drops it. waitUntil waits in real time, false
// on a stop.
void pullWhileSubscribed(
    EventLink& link, const std::atomic<bool>& stopping, CameraEventPlacer& placer,
    const std::function<bool(std::chrono::steady_clock::time_point)>& waitUntil)
{
    SvcClock::TimePoint renewAt = SvcClock::Get().Now()
                                  + std::chrono::seconds(std::max(1, link.secondsLeft / 2));
    while (!stopping) {
        if (SvcClock::Get().Now() >= renewAt) {
            if (link.renew(kTerminationSec) != 0)
                return;
            renewAt = SvcClock::Get().Now()
                      + std::chrono::seconds(std::max(1, link.secondsLeft / 2));
        }
        const int pullSec = std::max(1, std::min(kPullSec, link.secondsLeft / 4));
        std::vector<CameraEvent> events;
        const auto began = std::chrono::steady_clock::now();
        if (link.pullMessages(pullSec, kMaxMessagesPerPull, events) != 0)
            return;
        for (const CameraEvent& e : events)
            placer.place(e);
        if (events.empty() && !waitUntil(began + kLeastEmptyPullGap))
            return;
    }
}

} // namespace

struct EventSubscriptions::Subscriber
{
    DEV_ID id = -1;
    std::mutex mutex;
    std::condition_variable wake;
    bool again = false; // look at the camera now
    std::atomic<bool> stopping{false};
    std::atomic<bool> finished{false};
    std::thread thread;
};

EventSubscriptions::EventSubscriptions(Core& core)
    : m_core(core)
{}

EventSubscriptions::~EventSubscriptions()
{
    stopAll();
}

void EventSubscriptions::watch(DEV_ID id)
{
    reap(false);
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_stopping)
        return;
    std::shared_ptr<Subscriber>& s = m_subscribers[id];
    if (s) {
        {
            std::lock_guard<std::mutex> l(s->mutex);
            s->again = true;
        }
        s->wake.notify_all();
        return;
    }
    s = std::make_shared<Subscriber>();
    s->id = id;
    Subscriber* raw = s.get();
    s->thread = svc::namedThread("onvif-events", [this, raw] {
        run(*raw);
        raw->finished = true;
    });
}

void EventSubscriptions::forget(DEV_ID id)
{
    std::shared_ptr<Subscriber> s;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto it = m_subscribers.find(id);
        if (it == m_subscribers.end())
            return;
        s = it->second;
        m_subscribers.erase(it);
        m_ending.push_back(s);
    }
    {
        std::lock_guard<std::mutex> l(s->mutex);
        s->stopping = true;
    }
    s->wake.notify_all();
    reap(false);
}

void EventSubscriptions::stopAll()
{
    std::vector<std::shared_ptr<Subscriber>> all;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
        for (auto& s : m_subscribers)
            all.push_back(s.second);
        m_subscribers.clear();
        for (auto& s : all)
            m_ending.push_back(s);
    }
    for (auto& s : all) {
        {
            std::lock_guard<std::mutex> l(s->mutex);
            s->stopping = true;
        }
        s->wake.notify_all();
    }
    reap(true);
    std::lock_guard<std::mutex> lock(m_mutex);
    m_stopping = false;
}

void EventSubscriptions::reap(bool all)
{
    std::vector<std::shared_ptr<Subscriber>> done;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto keep = std::partition(
            m_ending.begin(), m_ending.end(),
            [all](const std::shared_ptr<Subscriber>& s) { return !(all || s->finished); });
        done.assign(keep, m_ending.end());
        m_ending.erase(keep, m_ending.end());
    }
    for (auto& s : done)
        if (s->thread.joinable())
            s->thread.join();
}

void EventSubscriptions::run(Subscriber& s)
{
    RealDevices::State& state = m_core.engine<RealDevices>().state();
    const auto period = std::chrono::seconds(m_core.settings().onvifCheckSeconds);
    // Waits on the library clock until due, a stop or a call to look now;
    // false on a stop.
    const auto pause = [&s](SvcClock::TimePoint due, bool idle) {
        std::unique_lock<std::mutex> lock(s.mutex);
        const auto done = [&s] { return s.stopping.load() || s.again; };
        if (idle)
            SvcClock::Get().WaitIdle(s.wake, lock, done);
        else
            SvcClock::Get().WaitUntil(s.wake, lock, due, done);
        s.again = false;
        return !s.stopping.load();
    };
    const auto waitUntil = [&s](std::chrono::steady_clock::time_point due) {
        std::unique_lock<std::mutex> lock(s.mutex);
        s.wake.wait_until(lock, due, [&s] { return s.stopping.load(); });
        return !s.stopping.load();
    };
    const auto log = [&s](int level, const QString& text) { subscriberLog(s.id, level, text); };
    CameraEventPlacer placer(m_core, s.id);
    bool toldNone = false;
    while (!s.stopping) {
        RealDevice d;
        if (!state.device(s.id, d))
            return;
        if (!SvcIsOnlineStatus(d.status) || !mayReach(d.deviceUrl.host())) {
            // The device's own check brings it back; its change wakes us.
            if (!pause(SvcClock::Get().Now() + period, false))
                return;
            continue;
        }
        EventLink link;
        link.device = linkOf(d);
        link.cancel = &s.stopping;
        int rc = findEventService(state, s.id, link);
        if (rc == SvcErr::NOT_SUPPORTED) {
            if (!toldNone)
                log(2, QStringLiteral("the camera offers no event service, so no alarms come "
                                      "from it"));
            toldNone = true;
            if (!pause(SvcClock::TimePoint(), true))
                return;
            continue;
        }
        std::vector<std::pair<QString, QString>> configurations;
        if (rc == 0 && link.sourceConfigurations(configurations) != 0)
            configurations.clear(); // notifications naming sources still place
        if (rc == 0)
            rc = link.createPullPoint(kTerminationSec);
        if (rc != 0) {
            if (!s.stopping)
                log(3, QStringLiteral("no event subscription: %1").arg(link.lastDetail()));
            if (!pause(SvcClock::Get().Now() + period, false))
                return;
            continue;
        }
        toldNone = false;
        log(2, QStringLiteral("subscribed to the camera's events"));
        placer.subscribed(d, std::move(configurations));
        pullWhileSubscribed(link, s.stopping, placer, waitUntil);
        if (s.stopping) {
            const int gone = link.unsubscribe();
            log(2, gone == 0 ? QStringLiteral("event subscription ended")
                             : QStringLiteral("event subscription ended without the camera: %1")
                                   .arg(link.lastDetail()));
            return;
        }
        log(3, QStringLiteral("the event subscription dropped: %1").arg(link.lastDetail()));
        // The device's reconnect tells whether it is away; a new subscription
        // follows once it answers.
        state.checkSoon(s.id);
        if (!pause(SvcClock::Get().Now() + std::chrono::seconds(1), false))
            return;
    }
}

} // namespace onvif
} // namespace svc
