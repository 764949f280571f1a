#include "base/job_pool.h"

#include <algorithm>

#include "base/thread_name.h"

namespace svc {

JobPool::JobPool(int maxThreads, const char* name)
    : m_max(std::max(1, maxThreads))
    , m_name(name)
{}

JobPool::~JobPool()
{
    waitForDone();
}

void JobPool::start(std::function<void()> job)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_jobs.push_back(std::move(job));
    if (int(m_jobs.size()) > m_idle && int(m_threads.size()) < m_max)
        m_threads.emplace_back([this] { work(); });
    m_cv.notify_one();
}

void JobPool::waitForDone()
{
    std::vector<std::thread> threads;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_ending = true;
        threads.swap(m_threads);
    }
    m_cv.notify_all();
    for (std::thread& t : threads)
        t.join();
    std::lock_guard<std::mutex> lock(m_mutex);
    m_ending = false;
    m_idle = 0;
}

void JobPool::work()
{
    if (m_name)
        nameThisThread(m_name);
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        if (!m_jobs.empty()) {
            std::function<void()> job = std::move(m_jobs.front());
            m_jobs.pop_front();
            lock.unlock();
            job();
            job = nullptr; // its captures go before the lock is taken again
            lock.lock();
            continue;
        }
        if (m_ending)
            return;
        ++m_idle;
        m_cv.wait(lock, [this] { return !m_jobs.empty() || m_ending; });
        --m_idle;
    }
}

} // namespace svc
