#include "core/event_bus.h"
#include "base/thread_name.h"

#include "base/log.h"
#include "svc_beans_task.h"
#include "svc_event_codes.h"

#include <algorithm>
#include <set>

namespace svc {
namespace {

// Delivery threads: started as observers get work, up to this many, so that
// several slow observers at once still leave threads for the others.
constexpr size_t kMaxWorkers = 8;
// A worker idle this long ends, down to one: a burst (64 panes starting, a
// flood of alarms) must not leave its threads behind for the whole session.
constexpr auto kDefaultIdleEnd = std::chrono::seconds(10);
// Calls made for one observer before its queue goes to the back of the line.
constexpr int kBatch = 32;
// At most one line per observer in this interval about dropped events.
constexpr auto kDropLogInterval = std::chrono::seconds(5);

// Events that report only the latest state or progress of something: a newer
// one with the same code and subject makes an older one useless. Alarms,
// records and changes that the client acts upon are never dropped. A payload
// is read only when the library posted it (it then comes with its deleter):
// what a client posts is never dereferenced.
bool supersedeKeyOf(const CEventBean& e, bool libraryPayload, qint64& key)
{
    switch (e.code) {
    case SvcEvent::DEVICE_STATUS:    // the device's status
    case SvcEvent::CHANNELS_CHANGED: // re-read the device's channels
        key = e.p1;
        return true;
    case SvcEvent::LOGIN_PROGRESS:
    case SvcEvent::UPGRADE_TRANSFER:
    case SvcEvent::PLAY_STATE: // panes: one queue per handle already
        key = 0;
        return true;
    case SvcEvent::TASK_EVENT:
        // A download report carries the whole task; batch reports are results.
        if (e.p3 != TASK_EVENT_DOWNLOAD || e.p2 == 0 || !libraryPayload)
            return false;
        key = reinterpret_cast<const CDownloadTaskBean*>(e.p2)->taskId;
        return true;
    default: return false;
    }
}

} // namespace

// The calls queued for one observer of one list.
struct EventBus::Sink
{
    const void* list = nullptr;
    void* observer = nullptr;
    std::vector<quint64> keys; // one entry per attachment
    quint64 seq = 0;           // attach order
    std::deque<Delivery> queue;
    size_t compactAt = 0;
    bool scheduled = false; // waiting for a thread or served by one
    bool running = false;   // a call into the observer is under way
    std::thread::id runner;
    bool closed = false; // detached from everything
    quint64 droppedSinceLog = 0;
    quint64 recordsDroppedSinceLog = 0;
    std::chrono::steady_clock::time_point lastLog;
    // The count of each report of dropped records waiting in the queue, by
    // record code: a further drop adds to it until the report is delivered.
    std::map<int, std::shared_ptr<quint64>> notices;
};

EventBus::EventBus()
    : m_idleEnd(kDefaultIdleEnd)
{}

EventBus::~EventBus()
{
    stop();
}

// --- CEventBean events ------------------------------------------------------

void EventBus::attach(IObserver<CEventBean>* obs, int group)
{
    if (obs && group >= 0 && group < 64)
        add(this, obs, quint64(group));
}

void EventBus::detach(IObserver<CEventBean>* obs, int group)
{
    if (obs)
        remove(this, obs, quint64(group));
}

void EventBus::post(const CEventBean& event, Deleter deleter)
{
    Delivery d;
    d.match = Delivery::Match::Mask;
    d.value = SvcEvent::groupsOf(event.code);
    qint64 key = 0;
    if (supersedeKeyOf(event, deleter != nullptr, key)) {
        d.supersedeCode = event.code;
        d.supersedeKey = key;
    }
    if (SvcEvent::isLiveRecord(event.code))
        d.recordCode = event.code;
    const bool single = SvcEvent::isReceiverOwned(event.code);
    if (single) {
        // The receiver owns the payload once its Update is called.
        d.call = [event](void* obs) {
            CEventBean e = event;
            static_cast<IObserver<CEventBean>*>(obs)->Update(&e);
        };
        if (deleter)
            d.discard = [deleter, event] { deleter(event); };
    } else {
        // The payload lives as long as any queued copy of the event.
        std::shared_ptr<void> hold;
        if (deleter)
            hold = std::shared_ptr<void>(nullptr, [deleter, event](void*) { deleter(event); });
        d.call = [event, hold](void* obs) {
            CEventBean e = event;
            static_cast<IObserver<CEventBean>*>(obs)->Update(&e);
        };
    }
    notify(this, std::move(d), single);
}

// --- observer lists ---------------------------------------------------------

EventBus::SinkPtr EventBus::sinkLocked(const void* list, void* obs)
{
    SinkPtr& s = m_sinks[SinkKey(list, obs)];
    if (!s) {
        s = std::make_shared<Sink>();
        s->list = list;
        s->observer = obs;
        s->seq = ++m_attachSeq;
        s->compactAt = m_bound;
    }
    return s;
}

void EventBus::add(const void* list, void* obs, quint64 key)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    sinkLocked(list, obs)->keys.push_back(key);
}

void EventBus::remove(const void* list, void* obs, quint64 key)
{
    removeKey(list, obs, &key);
}

void EventBus::removeAll(const void* list, void* obs)
{
    removeKey(list, obs, nullptr);
}

void EventBus::removeKey(const void* list, void* obs, const quint64* key)
{
    std::vector<Delivery> gone;
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        const auto it = m_sinks.find(SinkKey(list, obs));
        if (it == m_sinks.end())
            return;
        const SinkPtr s = it->second;
        if (key) {
            for (auto k = s->keys.begin(); k != s->keys.end(); ++k)
                if (*k == *key) {
                    s->keys.erase(k);
                    break;
                }
        } else {
            s->keys.clear();
        }
        if (s->keys.empty()) {
            s->closed = true;
            m_queued -= s->queue.size();
            gone.assign(std::make_move_iterator(s->queue.begin()),
                        std::make_move_iterator(s->queue.end()));
            s->queue.clear();
            s->notices.clear();
            m_sinks.erase(it);
        }
        // Calls still queued for the key removed are skipped when their turn
        // comes; the one under way is waited for.
        waitIdleLocked(lock, s);
        m_changed.notify_all();
    }
    drop(gone);
}

bool EventBus::hasObservers(const void* list) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (auto it = m_sinks.lower_bound(SinkKey(list, nullptr));
         it != m_sinks.end() && it->first.first == list; ++it)
        if (!it->second->keys.empty())
            return true;
    return false;
}

void EventBus::forgetList(const void* list)
{
    std::vector<Delivery> gone;
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        std::vector<SinkPtr> closed;
        for (auto it = m_sinks.lower_bound(SinkKey(list, nullptr));
             it != m_sinks.end() && it->first.first == list;) {
            const SinkPtr s = it->second;
            s->closed = true;
            s->keys.clear();
            m_queued -= s->queue.size();
            for (Delivery& d : s->queue)
                gone.push_back(std::move(d));
            s->queue.clear();
            s->notices.clear();
            closed.push_back(s);
            it = m_sinks.erase(it);
        }
        for (const SinkPtr& s : closed)
            waitIdleLocked(lock, s);
        m_changed.notify_all();
    }
    drop(gone);
}

bool EventBus::matches(const Sink& s, const Delivery& d)
{
    if (s.closed)
        return false;
    for (quint64 k : s.keys) {
        switch (d.match) {
        case Delivery::Match::Any: return true;
        case Delivery::Match::Mask:
            if (k < 64 && (d.value & (quint64(1) << k)))
                return true;
            break;
        case Delivery::Match::Equal:
            if (k == d.value)
                return true;
            break;
        }
    }
    return false;
}

int EventBus::notify(const void* list, Delivery d, bool single)
{
    std::vector<Delivery> dropped;
    int queued = 0;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_stopping) {
            // Only the observers attached now: one that attaches later must
            // not hear of what happened before it.
            SinkPtr first;
            for (auto it = m_sinks.lower_bound(SinkKey(list, nullptr));
                 it != m_sinks.end() && it->first.first == list; ++it) {
                const SinkPtr& s = it->second;
                if (!matches(*s, d))
                    continue;
                if (single) {
                    if (!first || s->seq < first->seq)
                        first = s;
                    continue;
                }
                Delivery copy = d;
                enqueueLocked(s, std::move(copy), dropped);
                ++queued;
            }
            if (first) {
                enqueueLocked(first, std::move(d), dropped);
                d = Delivery();
                queued = 1;
            }
        }
    }
    drop(dropped);
    if (queued == 0 && d.discard)
        d.discard();
    return queued;
}

void EventBus::enqueueLocked(const SinkPtr& s, Delivery&& d, std::vector<Delivery>& dropped)
{
    s->queue.push_back(std::move(d));
    ++m_queued;
    if (s->queue.size() >= s->compactAt)
        compactLocked(*s, dropped);
    scheduleLocked(s);
}

// Keeps, of the events that a newer one supersedes, only the newest of each
// code and subject. When what is left still fills the queue (events that are
// never dropped), the queue grows and says so.
void EventBus::compactLocked(Sink& s, std::vector<Delivery>& dropped)
{
    std::set<std::pair<int, qint64>> newer;
    std::deque<Delivery> kept;
    size_t n = 0;
    for (auto it = s.queue.rbegin(); it != s.queue.rend(); ++it) {
        if (it->supersedeCode >= 0
            && !newer.insert(std::make_pair(it->supersedeCode, it->supersedeKey)).second) {
            dropped.push_back(std::move(*it));
            ++n;
        } else {
            kept.push_front(std::move(*it));
        }
    }
    s.queue.swap(kept);
    m_queued -= n;
    m_dropped += n;
    s.droppedSinceLog += n;
    if (s.queue.size() >= m_bound) {
        const size_t records = dropRecordsLocked(s, dropped);
        m_dropped += records;
        s.recordsDroppedSinceLog += records;
    }

    const auto now = std::chrono::steady_clock::now();
    const bool logDue = now - s.lastLog >= kDropLogInterval;
    if (s.queue.size() >= m_bound) {
        s.compactAt = s.queue.size() + m_bound / 2;
        if (logDue)
            svcLog(4, "svc/event_bus", __LINE__,
                   QStringLiteral("Observer %1 is behind by %2 events that are never dropped")
                       .arg(quintptr(s.observer), 0, 16)
                       .arg(s.queue.size()));
    } else {
        s.compactAt = m_bound;
    }
    const auto logDropped = [&](quint64& count, const char* what) {
        if (!logDue || count == 0)
            return;
        svcLog(3, "svc/event_bus", __LINE__,
               QStringLiteral("Observer %1 is slow: dropped %2 %3")
                   .arg(quintptr(s.observer), 0, 16)
                   .arg(count)
                   .arg(QLatin1String(what)));
        count = 0;
    };
    logDropped(s.droppedSinceLog, "state and progress events that newer ones replaced");
    logDropped(s.recordsDroppedSinceLog, "of its oldest live records, which are in the store");
    if (logDue)
        s.lastLog = now;
}

// Drops the oldest live records until a quarter of the bound is free again
// (or no record is left), so that a flood compacts the queue once in a while
// rather than at every post. Where the first record of a code went, a report
// of how many went takes its place, unless one is waiting already: that one
// counts them. Returns how many records went.
size_t EventBus::dropRecordsLocked(Sink& s, std::vector<Delivery>& dropped)
{
    const size_t target = m_bound - m_bound / 4;
    if (s.queue.size() <= target)
        return 0;
    size_t excess = s.queue.size() - target;
    size_t gone = 0;
    std::deque<Delivery> kept;
    for (Delivery& d : s.queue) {
        if (excess == 0 || d.recordCode < 0) {
            kept.push_back(std::move(d));
            continue;
        }
        const int code = d.recordCode;
        dropped.push_back(std::move(d));
        ++gone;
        --excess;
        std::shared_ptr<quint64>& count = s.notices[code];
        if (count) {
            ++*count;
            continue;
        }
        count = std::make_shared<quint64>(1);
        Delivery notice;
        notice.match = Delivery::Match::Mask;
        notice.value = SvcEvent::groupsOf(code);
        notice.noticeFor = code;
        notice.call = [code, count](void* obs) {
            CEventBean e(SvcEvent::RECORDS_DROPPED, code, qint64(*count), 0);
            static_cast<IObserver<CEventBean>*>(obs)->Update(&e);
        };
        kept.push_back(std::move(notice));
        ++excess; // the report takes a place of its own
    }
    const size_t before = s.queue.size();
    s.queue.swap(kept);
    m_queued -= before - s.queue.size();
    return gone;
}

void EventBus::scheduleLocked(const SinkPtr& s)
{
    if (s->scheduled || s->closed || s->queue.empty() || m_stopped)
        return;
    s->scheduled = true;
    m_ready.push_back(s);
    if (m_ready.size() > size_t(m_idle) && m_workers.size() < kMaxWorkers) {
        m_workers.push_back(svc::namedThread("event-bus", [this] { worker(); }));
        m_workerIds.push_back(m_workers.back().get_id());
    } else {
        m_wake.notify_one();
    }
}

bool EventBus::onWorkerThreadLocked() const
{
    const auto self = std::this_thread::get_id();
    for (const auto& id : m_workerIds)
        if (id == self)
            return true;
    return false;
}

void EventBus::waitIdleLocked(std::unique_lock<std::mutex>& lock, const SinkPtr& s)
{
    // Detaching from inside the observer's own call does not wait for itself.
    const auto self = std::this_thread::get_id();
    m_changed.wait(lock, [&] { return !s->running || s->runner == self; });
}

// Ends the calling worker, which holds the lock. Its thread is let go: a
// join here or in a later post would hold the lock, or the poster (the GUI
// thread among them), while a descheduled thread finishes its exit. The
// lock's release on the way out is the thread's last touch of the bus, and
// a mutex may go as soon as it is released.
void EventBus::retireLocked()
{
    const auto self = std::this_thread::get_id();
    for (auto it = m_workers.begin(); it != m_workers.end(); ++it)
        if (it->get_id() == self) {
            it->detach();
            m_workers.erase(it);
            break;
        }
    m_workerIds.erase(std::remove(m_workerIds.begin(), m_workerIds.end(), self), m_workerIds.end());
}

void EventBus::worker()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        if (m_ready.empty()) {
            if (m_stopping)
                return;
            const auto wanted = [this] { return m_stopping || !m_ready.empty(); };
            ++m_idle;
            // The last worker waits without a timeout: an idle bus wakes
            // nothing.
            const bool woken = m_workers.size() > 1 ? m_wake.wait_for(lock, m_idleEnd, wanted)
                                                    : (m_wake.wait(lock, wanted), true);
            --m_idle;
            if (!woken && m_workers.size() > 1) {
                retireLocked();
                return;
            }
            continue;
        }
        const SinkPtr s = m_ready.front();
        m_ready.pop_front();
        for (int budget = kBatch; budget > 0 && !s->closed && !s->queue.empty(); --budget) {
            Delivery d = std::move(s->queue.front());
            s->queue.pop_front();
            --m_queued;
            // A report on its way counts no further drops: the next drop
            // starts a new one.
            if (d.noticeFor >= 0)
                s->notices.erase(d.noticeFor);
            if (s->queue.size() < m_bound)
                s->compactAt = m_bound;
            const bool wanted = matches(*s, d);
            if (wanted) {
                s->running = true;
                s->runner = std::this_thread::get_id();
                ++m_running;
            }
            lock.unlock();
            if (wanted)
                d.call(s->observer);
            else if (d.discard)
                d.discard();
            // Payloads are released outside the lock, before the next call.
            d = Delivery();
            lock.lock();
            if (wanted) {
                s->running = false;
                --m_running;
                m_changed.notify_all();
            }
        }
        s->scheduled = false;
        scheduleLocked(s);
        if (m_queued == 0 && m_running == 0)
            m_changed.notify_all();
    }
}

void EventBus::drop(std::vector<Delivery>& items)
{
    for (Delivery& d : items)
        if (d.discard)
            d.discard();
    items.clear();
}

// --- flush and stop ----------------------------------------------------------

void EventBus::flush()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    if (onWorkerThreadLocked())
        return;
    m_changed.wait(lock, [this] { return m_queued == 0 && m_running == 0; });
}

void EventBus::stop()
{
    std::list<std::thread> workers;
    std::vector<Delivery> left;
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        if (m_stopped)
            return;
        m_stopping = true;
        m_wake.notify_all();
        // The calls already queued are made; nothing new is queued.
        if (!onWorkerThreadLocked())
            m_changed.wait(lock, [this] { return m_queued == 0 && m_running == 0; });
        m_stopped = true;
        workers.swap(m_workers);
        for (auto& entry : m_sinks) {
            Sink& s = *entry.second;
            s.closed = true;
            for (Delivery& d : s.queue)
                left.push_back(std::move(d));
            s.queue.clear();
            s.notices.clear();
        }
        m_queued = 0;
        m_ready.clear();
    }
    m_wake.notify_all();
    for (std::thread& t : workers) {
        if (t.get_id() == std::this_thread::get_id())
            t.detach(); // stopped from one of its own calls: it ends after it
        else if (t.joinable())
            t.join();
    }
    drop(left);
    std::lock_guard<std::mutex> lock(m_mutex);
    m_sinks.clear();
    m_workerIds.clear();
    m_changed.notify_all();
}

// --- figures -----------------------------------------------------------------

void EventBus::setBound(size_t bound)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_bound = bound < 2 ? 2 : bound;
    for (auto& entry : m_sinks)
        entry.second->compactAt = m_bound;
}

void EventBus::setIdleEnd(std::chrono::milliseconds idle)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_idleEnd = idle < std::chrono::milliseconds(1) ? std::chrono::milliseconds(1) : idle;
}

quint64 EventBus::droppedCount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_dropped;
}

size_t EventBus::queuedCount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_queued;
}

int EventBus::threadCount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return int(m_workers.size());
}

} // namespace svc
