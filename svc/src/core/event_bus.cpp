#include "core/event_bus.h"

#include "svc_event_codes.h"

namespace svc {

EventBus::EventBus()
    : m_thread([this] { run(); })
{}

EventBus::~EventBus()
{
    stop();
}

void EventBus::attach(IObserver<CEventBean>* obs, int group)
{
    if (obs)
        m_observers.add(obs, group);
}

void EventBus::detach(IObserver<CEventBean>* obs, int group)
{
    if (obs)
        m_observers.remove(obs, group);
}

void EventBus::post(const CEventBean& event, Deleter deleter)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_stopping) {
            if (deleter)
                deleter(event);
            return;
        }
        m_queue.push_back({event, std::move(deleter), nullptr});
    }
    m_wake.notify_one();
}

void EventBus::postTask(std::function<void()> fn)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_stopping)
            return;
        m_queue.push_back({CEventBean(), nullptr, std::move(fn)});
    }
    m_wake.notify_one();
}

void EventBus::flush()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    if (std::this_thread::get_id() == m_thread.get_id())
        return;
    m_drained.wait(lock, [this] { return (m_queue.empty() && !m_busy) || m_stopping; });
}

void EventBus::stop()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_stopping && !m_thread.joinable())
            return;
        m_stopping = true;
    }
    m_wake.notify_all();
    if (m_thread.joinable() && std::this_thread::get_id() != m_thread.get_id())
        m_thread.join();
    std::deque<Pending> left;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        left.swap(m_queue);
    }
    for (auto& p : left)
        if (p.deleter)
            p.deleter(p.event);
    m_drained.notify_all();
}

void EventBus::run()
{
    for (;;) {
        Pending p;
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_wake.wait(lock, [this] { return m_stopping || !m_queue.empty(); });
            if (m_stopping)
                return;
            p = std::move(m_queue.front());
            m_queue.pop_front();
            m_busy = true;
        }
        deliver(p);
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_busy = false;
        }
        m_drained.notify_all();
    }
}

void EventBus::deliver(Pending& p)
{
    if (p.task) {
        p.task();
        return;
    }
    const uint64_t groups = SvcEvent::groupsOf(p.event.code);
    if (groups == 0) {
        if (p.deleter)
            p.deleter(p.event);
        return;
    }
    const bool single = SvcEvent::isReceiverOwned(p.event.code);
    bool taken = false;
    m_observers.forEach(
        [&](const int& g) {
            return !(single && taken) && g >= 0 && g < 64 && (groups & (uint64_t(1) << g));
        },
        [&](IObserver<CEventBean>* obs) {
            CEventBean e = p.event;
            obs->Update(&e);
            taken = true;
        });
    if (!taken && p.deleter)
        p.deleter(p.event);
}

} // namespace svc
