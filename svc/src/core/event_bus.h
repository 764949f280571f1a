#pragma once

// Delivers CEventBean events to the observers of their groups, on the bus's
// own thread, in the order they were posted.

#include "core/observer_list.h"
#include "svc_beans_core.h"
#include "svc_observer.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace svc {

class EventBus
{
public:
    using Deleter = std::function<void(const CEventBean&)>;

    EventBus();
    ~EventBus();

    void attach(IObserver<CEventBean>* obs, int group);
    void detach(IObserver<CEventBean>* obs, int group);

    // Queues an event for its groups. For receiver-owned payloads, deleter
    // frees the payload when no observer takes it.
    void post(const CEventBean& event, Deleter deleter = nullptr);

    // Queues an event that carries a library-owned payload: the payload is
    // freed once every observer has seen the event.
    template<class T> void postKept(const CEventBean& event, T* payload)
    {
        post(event);
        postTask([payload] { delete payload; });
    }

    // Runs fn on the bus thread after the events queued before it (the
    // specific observer lists deliver through this).
    void postTask(std::function<void()> fn);

    // Blocks until every event posted so far has been delivered (tests, shutdown).
    void flush();
    void stop();

private:
    struct Pending
    {
        CEventBean event;
        Deleter deleter;
        std::function<void()> task;
    };

    void run();
    void deliver(Pending& p);

    ObserverList<IObserver<CEventBean>, int> m_observers;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_drained;
    std::deque<Pending> m_queue;
    bool m_busy = false;
    bool m_stopping = false;
    std::thread m_thread;
};

} // namespace svc
