#include "common/serial_work.h"

#include <QThreadPool>

#include <pthread.h>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

// Shared with the pool task that drains it, which may still be leaving the
// lock when End() has seen it finish.
struct SerialWork::Lane
{
    const char* name = nullptr;
    std::mutex mutex;
    std::condition_variable idle;
    std::deque<std::function<void()>> jobs;
    bool draining = false; // a pool task runs or is queued for this lane
    bool ended = false;
    std::thread::id runner; // the thread inside a job, none between jobs
};

SerialWork::SerialWork(QThreadPool& pool, const char* threadName)
    : m_pool(pool)
    , m_lane(std::make_shared<Lane>())
{
    m_lane->name = threadName;
}

SerialWork::~SerialWork()
{
    End();
}

bool SerialWork::Post(std::function<void()> job)
{
    bool start = false;
    {
        std::lock_guard<std::mutex> lock(m_lane->mutex);
        if (m_lane->ended)
            return false; // the job's captures go outside the lock
        m_lane->jobs.push_back(std::move(job));
        start = !m_lane->draining;
        m_lane->draining = true;
    }
    if (start) {
        std::shared_ptr<Lane> lane = m_lane;
        m_pool.start([lane] { Drain(lane); });
    }
    return true;
}

void SerialWork::End()
{
    std::deque<std::function<void()>> dropped;
    std::unique_lock<std::mutex> lock(m_lane->mutex);
    m_lane->ended = true;
    dropped.swap(m_lane->jobs);
    // Only a job that runs is waited for: a pool task still queued for this
    // lane (every pool thread busy) finds nothing left when it starts.
    if (m_lane->runner != std::this_thread::get_id())
        m_lane->idle.wait(lock, [this] { return m_lane->runner == std::thread::id(); });
    lock.unlock();
    // dropped goes here, outside the lock: a job's captures may be large.
}

void SerialWork::Drain(const std::shared_ptr<Lane>& lane)
{
    // The pool's threads carry the name of the work they run, for a look at
    // the process's threads.
    thread_local const char* named = nullptr;
    if (named != lane->name) {
        pthread_setname_np(pthread_self(), lane->name);
        named = lane->name;
    }
    std::unique_lock<std::mutex> lock(lane->mutex);
    while (!lane->jobs.empty()) {
        std::function<void()> job = std::move(lane->jobs.front());
        lane->jobs.pop_front();
        lane->runner = std::this_thread::get_id();
        lock.unlock();
        job();
        job = nullptr; // its captures go before the lock is taken again
        lock.lock();
        lane->runner = std::thread::id();
        lane->idle.notify_all();
    }
    lane->draining = false;
}
