#pragma once

// A set of observers that the library calls from its own threads. Removing an
// observer waits for a call to it that is under way, so that after remove()
// returns nothing reaches the observer any more. A call from inside the
// observer's own Update (same thread) does not wait for itself.

#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

namespace svc {

template<typename Observer, typename Key = int> class ObserverList
{
public:
    void add(Observer* obs, Key key = Key())
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_entries[obs].keys.push_back(key);
    }

    void remove(Observer* obs, Key key = Key())
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        auto it = m_entries.find(obs);
        if (it == m_entries.end())
            return;
        auto& keys = it->second.keys;
        for (auto k = keys.begin(); k != keys.end(); ++k) {
            if (*k == key) {
                keys.erase(k);
                break;
            }
        }
        waitIdle(lock, obs);
        it = m_entries.find(obs);
        if (it != m_entries.end() && it->second.keys.empty() && it->second.busy == 0)
            m_entries.erase(it);
    }

    void removeAll(Observer* obs)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        auto it = m_entries.find(obs);
        if (it == m_entries.end())
            return;
        it->second.keys.clear();
        waitIdle(lock, obs);
        it = m_entries.find(obs);
        if (it != m_entries.end() && it->second.busy == 0)
            m_entries.erase(it);
    }

    bool empty() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (const auto& e : m_entries)
            if (!e.second.keys.empty())
                return false;
        return true;
    }

    // Calls fn(observer) once for every observer attached under a key that
    // matches; returns the number of observers called.
    int forEach(const std::function<bool(const Key&)>& matches,
                const std::function<void(Observer*)>& fn)
    {
        std::vector<Observer*> targets;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            for (const auto& e : m_entries)
                for (const Key& k : e.second.keys)
                    if (matches(k)) {
                        targets.push_back(e.first);
                        break;
                    }
        }
        int called = 0;
        for (Observer* obs : targets) {
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                auto it = m_entries.find(obs);
                // Detached meanwhile (or re-attached to other keys only).
                bool still = false;
                if (it != m_entries.end())
                    for (const Key& k : it->second.keys)
                        if (matches(k)) {
                            still = true;
                            break;
                        }
                if (!still)
                    continue;
                ++it->second.busy;
                it->second.callers.push_back(std::this_thread::get_id());
            }
            fn(obs);
            ++called;
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                auto it = m_entries.find(obs);
                if (it != m_entries.end()) {
                    --it->second.busy;
                    auto& c = it->second.callers;
                    for (auto ci = c.begin(); ci != c.end(); ++ci)
                        if (*ci == std::this_thread::get_id()) {
                            c.erase(ci);
                            break;
                        }
                }
            }
            m_idle.notify_all();
        }
        return called;
    }

private:
    struct Entry
    {
        std::vector<Key> keys;
        int busy = 0;
        std::vector<std::thread::id> callers;
    };

    void waitIdle(std::unique_lock<std::mutex>& lock, Observer* obs)
    {
        m_idle.wait(lock, [&] {
            auto it = m_entries.find(obs);
            if (it == m_entries.end() || it->second.busy == 0)
                return true;
            // Detaching from inside the observer's own call: don't wait for ourselves.
            for (const auto& id : it->second.callers)
                if (id == std::this_thread::get_id())
                    return it->second.busy == 1;
            return false;
        });
    }

    mutable std::mutex m_mutex;
    std::condition_variable m_idle;
    std::map<Observer*, Entry> m_entries;
};

} // namespace svc
