#pragma once

// Records the library's events of one group with the thread they arrived on,
// for tests that check what an operation announced.
// Update runs on library threads while the test reads: every member is
// guarded by a std::mutex, which ThreadSanitizer sees (a QMutex it does not).

#include "service_manager.h"

#include <QThread>
#include <mutex>

#include <vector>

class EventRecorder : public IObserver<CEventBean>
{
public:
    struct Seen
    {
        CEventBean event;
        QThread* thread;
    };

    explicit EventRecorder(tagEventGroup group = EVENT_GROUP_DEVICE)
        : m_group(group)
    {
        CServiceManager::GetInstance()->AttachServiceEvent(this, m_group);
    }
    ~EventRecorder() override { CServiceManager::GetInstance()->DetachServiceEvent(this, m_group); }

    void Update(CEventBean* event) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_seen.push_back({*event, QThread::currentThread()});
    }

    std::vector<Seen> seen() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_seen;
    }
    void clear()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_seen.clear();
    }
    // Index of the first event equal to the one given at or after from; -1 if none.
    int indexOf(const CEventBean& e, int from = 0) const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (int i = from; i < int(m_seen.size()); ++i)
            if (m_seen[size_t(i)].event == e)
                return i;
        return -1;
    }
    bool has(const CEventBean& e) const { return indexOf(e) >= 0; }
    int count(int code) const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        int n = 0;
        for (const Seen& s : m_seen)
            n += s.event.code == code ? 1 : 0;
        return n;
    }
    // True when every recorded event arrived on a thread other than the caller's.
    bool allOffThread(QThread* caller) const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (const Seen& s : m_seen)
            if (s.thread == caller)
                return false;
        return !m_seen.empty();
    }

private:
    tagEventGroup m_group;
    mutable std::mutex m_mutex;
    std::vector<Seen> m_seen;
};
