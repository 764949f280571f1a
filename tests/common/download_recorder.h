#pragma once

// Records every download report the library sends (task event 72), from the
// library's threads, so that tests can follow a task's life or collect the
// tasks a window started.

#include "service_manager.h"

#include <QList>
#include <QtTest>
#include <mutex>

#include <algorithm>
#include <vector>

namespace HalvernTest {

class DownloadRecorder : public IObserver<CEventBean>
{
public:
    DownloadRecorder()
    {
        CServiceManager::GetInstance()->AttachServiceEvent(this, EVENT_GROUP_TASK);
    }
    ~DownloadRecorder() override
    {
        CServiceManager::GetInstance()->DetachServiceEvent(this, EVENT_GROUP_TASK);
    }

    void Update(CEventBean* event) override
    {
        if (event->code != SvcEvent::TASK_EVENT || event->p3 != TASK_EVENT_DOWNLOAD)
            return;
        std::lock_guard<std::mutex> lock(m_mutex);
        m_seen.push_back(*reinterpret_cast<CDownloadTaskBean*>(event->p2));
    }

    // Every report of one task, in order.
    std::vector<CDownloadTaskBean> of(unsigned int id) const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        std::vector<CDownloadTaskBean> out;
        for (const CDownloadTaskBean& t : m_seen)
            if (t.taskId == id)
                out.push_back(t);
        return out;
    }
    // Ids of the tasks in the order they were first reported.
    std::vector<unsigned int> ids() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        std::vector<unsigned int> out;
        for (const CDownloadTaskBean& t : m_seen)
            if (std::find(out.begin(), out.end(), t.taskId) == out.end())
                out.push_back(t.taskId);
        return out;
    }
    CDownloadTaskBean last(unsigned int id) const
    {
        const auto all = of(id);
        return all.empty() ? CDownloadTaskBean() : all.back();
    }
    // Waits until the task's last report is of that state.
    bool waitState(unsigned int id, int state, int ms = 20000) const
    {
        return QTest::qWaitFor(
            [&] {
                const auto all = of(id);
                return !all.empty() && all.back().state == state;
            },
            ms);
    }

    // The first report of each task reported since the last take; the tasks
    // are cleared from the library and forgotten here.
    QList<CDownloadTaskBean> take()
    {
        CServiceManager::GetInstance()->WaitEventsDelivered();
        std::vector<CDownloadTaskBean> seen;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            seen.swap(m_seen);
        }
        QList<CDownloadTaskBean> out;
        for (const CDownloadTaskBean& t : seen) {
            const bool known = std::any_of(out.cbegin(), out.cend(),
                                           [&](const auto& o) { return o.taskId == t.taskId; });
            if (!known)
                out.append(t);
        }
        for (const CDownloadTaskBean& t : out)
            CServiceManager::GetInstance()->AvRecordDownloadTaskClear(t.taskId);
        return out;
    }

private:
    mutable std::mutex m_mutex;
    std::vector<CDownloadTaskBean> m_seen;
};

} // namespace HalvernTest
