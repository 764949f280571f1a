#pragma once

// Keeps a copy of every alarm the library reports, with the thread it came
// on, for tests of the alarm observers.

#include "service_manager.h"

#include <QMutex>
#include <QMutexLocker>
#include <QThread>

#include <vector>

class AlarmRecorder : public IObserver<CAlarmBean>
{
public:
    AlarmRecorder() { CServiceManager::GetInstance()->AlarmAttachEvent(this); }
    ~AlarmRecorder() override { CServiceManager::GetInstance()->AlarmDetachEvent(this); }

    void Update(CAlarmBean* alarm) override
    {
        QMutexLocker lock(&m_mutex);
        m_alarms.push_back(*alarm);
        m_threads.push_back(QThread::currentThread());
        // Observers may scribble on their record; the next one must not see it.
        alarm->sourceName = "changed by an observer";
    }
    std::vector<CAlarmBean> alarms() const
    {
        QMutexLocker lock(&m_mutex);
        return m_alarms;
    }
    int count() const
    {
        QMutexLocker lock(&m_mutex);
        return int(m_alarms.size());
    }
    bool allOffThread(QThread* t) const
    {
        QMutexLocker lock(&m_mutex);
        for (QThread* x : m_threads)
            if (x == t)
                return false;
        return true;
    }

private:
    mutable QMutex m_mutex;
    std::vector<CAlarmBean> m_alarms;
    std::vector<QThread*> m_threads;
};
