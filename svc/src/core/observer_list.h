#pragma once

// A set of observers of one kind (alarms, discovery answers, a pane's
// events, ...) that the library calls on the event bus's threads. A
// notification goes to the observers attached when it is made, each through
// its own queue. Removing an observer waits for a call to it that is under
// way, so that after remove() returns nothing reaches the observer any more;
// a call from inside the observer's own Update does not wait for itself.

#include "core/event_bus.h"

#include <functional>
#include <utility>

namespace svc {

inline quint64 observerKey(int key)
{
    return quint64(qint64(key));
}
template<typename T> quint64 observerKey(T* key)
{
    return quint64(quintptr(key));
}

template<typename Observer, typename Key = int> class ObserverList
{
public:
    explicit ObserverList(EventBus& bus)
        : m_bus(bus)
    {}
    ~ObserverList() { m_bus.forgetList(this); }
    ObserverList(const ObserverList&) = delete;
    ObserverList& operator=(const ObserverList&) = delete;

    void add(Observer* obs, Key key = Key()) { m_bus.add(this, obs, observerKey(key)); }
    void remove(Observer* obs, Key key = Key()) { m_bus.remove(this, obs, observerKey(key)); }
    void removeAll(Observer* obs) { m_bus.removeAll(this, obs); }
    bool empty() const { return !m_bus.hasObservers(this); }

    // Queues fn(observer) for every observer attached now; returns how many.
    int notifyAll(std::function<void(Observer*)> fn)
    {
        return m_bus.notify(this, delivery(std::move(fn), Delivery::Match::Any, 0));
    }

    // Queues fn(observer) for the observers attached under key. A call with
    // a supersedeCode may be dropped for a newer one with the same code
    // while the observer is behind.
    int notifyKey(Key key, std::function<void(Observer*)> fn, int supersedeCode = -1)
    {
        Delivery d = delivery(std::move(fn), Delivery::Match::Equal, observerKey(key));
        d.supersedeCode = supersedeCode;
        return m_bus.notify(this, std::move(d));
    }

private:
    static Delivery delivery(std::function<void(Observer*)> fn, Delivery::Match match,
                             quint64 value)
    {
        Delivery d;
        d.call = [fn = std::move(fn)](void* obs) { fn(static_cast<Observer*>(obs)); };
        d.match = match;
        d.value = value;
        return d;
    }

    EventBus& m_bus;
};

} // namespace svc
