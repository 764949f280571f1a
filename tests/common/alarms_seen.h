#pragma once

// The alarms the library reports from now on, as it stored them, by their
// source: what a test of a camera's events waits for.

#include "service_manager.h"

#include <QList>

#include <mutex>
#include <vector>

namespace HalvernTest {

class AlarmsSeen : public IObserver<CAlarmBean>
{
public:
    AlarmsSeen() { CServiceManager::GetInstance()->AlarmAttachEvent(this); }
    ~AlarmsSeen() override { CServiceManager::GetInstance()->AlarmDetachEvent(this); }
    void Update(CAlarmBean* a) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_seen.push_back(*a);
    }
    std::vector<CAlarmBean> of(long long source) const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        std::vector<CAlarmBean> out;
        for (const CAlarmBean& a : m_seen)
            if (a.sourceId == source)
                out.push_back(a);
        return out;
    }
    QList<int> typesOf(long long source) const
    {
        QList<int> out;
        for (const CAlarmBean& a : of(source))
            out << a.type;
        return out;
    }

private:
    mutable std::mutex m_mutex;
    std::vector<CAlarmBean> m_seen;
};

} // namespace HalvernTest
