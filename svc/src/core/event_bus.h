#pragma once

// Delivers the library's notifications to its observers. Every observer has a
// queue of its own, served by a small pool of library threads, so that a slow
// observer delays only its own events: each observer still sees its events in
// the order they were posted, one call at a time, and only those posted while
// it was attached. A queue that reaches its bound drops older events that a
// newer one of the same kind supersedes (states and progress); when that is
// not enough, it drops its oldest live records (captures, plates, passages,
// which are in the store) and tells the observer how many it missed
// (RECORDS_DROPPED), so that a receiver too slow for a flood of them keeps a
// bounded queue. Other events (alarms, changes the client acts upon) are
// never dropped.
//
// CEventBean events travel by group (svc_event_codes.h); the other observer
// lists of the library (alarms, discovery, panes, ...) queue their calls
// through ObserverList (core/observer_list.h) on the same queues.

#include "svc_beans_core.h"
#include "svc_observer.h"

#include <QtGlobal>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace svc {

// One queued call into an observer.
struct Delivery
{
    // Which attachment the call is for: it is made only while the observer
    // still holds a key that matches (Any: any key; Mask: a key whose bit is
    // set in value; Equal: the key value).
    enum class Match { Any, Mask, Equal };

    std::function<void(void* observer)> call;
    // Frees what the call would have handed over, when the call is not made.
    std::function<void()> discard;
    Match match = Match::Any;
    quint64 value = 0;
    // Event code and subject (device, task) of a state or progress report
    // that a newer one with the same code and subject replaces; -1 = never.
    int supersedeCode = -1;
    qint64 supersedeKey = 0;
    // A live record of this code that may be dropped, oldest first, from a
    // queue at its bound; -1 = never.
    int recordCode = -1;
    // The report of the records of this code dropped from the queue, while it
    // waits in the queue; -1 = not such a report.
    int noticeFor = -1;
};

class EventBus
{
public:
    using Deleter = std::function<void(const CEventBean&)>;

    // Events an observer's queue holds before superseded ones are dropped.
    static constexpr size_t kDefaultBound = 1000;

    EventBus();
    ~EventBus();
    EventBus(const EventBus&) = delete;
    EventBus& operator=(const EventBus&) = delete;

    // --- CEventBean events by group ---------------------------------------
    void attach(IObserver<CEventBean>* obs, int group);
    // Returns once no call into obs is under way (unless called from it).
    void detach(IObserver<CEventBean>* obs, int group);

    // Queues an event for the observers of its groups. The deleter frees the
    // payload: for a receiver-owned code (handed to exactly one observer)
    // only when no observer received it, otherwise once every observer has
    // had the event or it was dropped.
    void post(const CEventBean& event, Deleter deleter = nullptr);

    // An event with a library-owned payload, freed after the last observer.
    template<class T> void postKept(const CEventBean& event, T* payload)
    {
        post(event, [payload](const CEventBean&) { delete payload; });
    }

    // --- observer lists (ObserverList uses these; list tells them apart) ---
    void add(const void* list, void* obs, quint64 key);
    void remove(const void* list, void* obs, quint64 key);
    void removeAll(const void* list, void* obs);
    bool hasObservers(const void* list) const;
    // Queues the delivery for every observer of the list that matches it (or
    // for the first one attached when single); returns how many. A delivery
    // that goes to no observer is discarded at once.
    int notify(const void* list, Delivery d, bool single = false);
    // Drops every observer of a list that is going away.
    void forgetList(const void* list);

    // Blocks until every queued call has been made (tests, shutdown); returns
    // at once on a delivery thread.
    void flush();
    // Makes the calls still queued, then ends the delivery threads; later
    // posts are freed at once. Idempotent.
    void stop();

    // Figures for diagnostics and benchmarks.
    size_t bound() const { return m_bound; }
    void setBound(size_t bound);
    // How long a delivery thread waits for work before it ends (one always
    // stays).
    void setIdleEnd(std::chrono::milliseconds idle);
    quint64 droppedCount() const;
    int threadCount() const;
    // Calls waiting in every queue now.
    size_t queuedCount() const;

private:
    struct Sink;
    using SinkPtr = std::shared_ptr<Sink>;
    using SinkKey = std::pair<const void*, void*>;

    SinkPtr sinkLocked(const void* list, void* obs);
    void removeKey(const void* list, void* obs, const quint64* key);
    void enqueueLocked(const SinkPtr& s, Delivery&& d, std::vector<Delivery>& dropped);
    void compactLocked(Sink& s, std::vector<Delivery>& dropped);
    size_t dropRecordsLocked(Sink& s, std::vector<Delivery>& dropped);
    void scheduleLocked(const SinkPtr& s);
    bool onWorkerThreadLocked() const;
    void waitIdleLocked(std::unique_lock<std::mutex>& lock, const SinkPtr& s);
    void worker();
    void retireLocked();
    static bool matches(const Sink& s, const Delivery& d);
    static void drop(std::vector<Delivery>& items);

    mutable std::mutex m_mutex;
    std::condition_variable m_wake;    // workers: a sink is ready, or stop
    std::condition_variable m_changed; // flush, detach: a call ended, queues drained
    std::map<SinkKey, SinkPtr> m_sinks;
    std::deque<SinkPtr> m_ready;
    quint64 m_attachSeq = 0;
    size_t m_bound = kDefaultBound;
    quint64 m_dropped = 0;
    size_t m_queued = 0; // calls waiting in every queue
    int m_running = 0;   // calls under way
    int m_idle = 0;      // workers waiting for work
    std::list<std::thread> m_workers;
    std::vector<std::thread::id> m_workerIds;
    std::chrono::milliseconds m_idleEnd;
    bool m_stopping = false;
    bool m_stopped = false;
};

} // namespace svc
