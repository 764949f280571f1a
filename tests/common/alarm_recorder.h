#pragma once

// Keeps a copy of every alarm the library reports, with the thread it came
// on, for tests of the alarm observers.
// Update runs on library threads while the test reads: every member is
// guarded by a std::mutex, which ThreadSanitizer sees (a QMutex it does not).

#include "service_manager.h"

#include <QThread>
#include <mutex>

#include <vector>

class AlarmRecorder : public IObserver<CAlarmBean>
{
public:
    AlarmRecorder() { CServiceManager::GetInstance()->AlarmAttachEvent(this); }
    ~AlarmRecorder() override { CServiceManager::GetInstance()->AlarmDetachEvent(this); }

    void Update(CAlarmBean* alarm) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_alarms.push_back(*alarm);
        m_threads.push_back(QThread::currentThread());
        // Observers may scribble on their record; the next one must not see it.
        alarm->sourceName = "changed by an observer";
    }
    std::vector<CAlarmBean> alarms() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_alarms;
    }
    int count() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return int(m_alarms.size());
    }
    bool allOffThread(QThread* t) const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (QThread* x : m_threads)
            if (x == t)
                return false;
        return true;
    }

private:
    mutable std::mutex m_mutex;
    std::vector<CAlarmBean> m_alarms;
    std::vector<QThread*> m_threads;
};
