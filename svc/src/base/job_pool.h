#pragma once

// A fixed set of library threads that run queued jobs. Unlike QThreadPool its
// hand-over is a std::mutex and a condition variable, which ThreadSanitizer
// sees, so the jobs' own data stays checked in a sanitizer run.

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace svc {

class JobPool
{
public:
    // name: what the threads are called (at most 15 characters), where the
    // thread list of a process should tell them apart; else the name of the
    // thread that starts them.
    explicit JobPool(int maxThreads, const char* name = nullptr);
    ~JobPool();
    JobPool(const JobPool&) = delete;
    JobPool& operator=(const JobPool&) = delete;

    // Queues a job; a thread is started for it while fewer than the maximum
    // run and the idle ones are all spoken for.
    void start(std::function<void()> job);
    // Runs what is queued to its end and ends the threads; later jobs start
    // new ones.
    void waitForDone();

private:
    void work();

    const int m_max;
    const char* const m_name;
    std::mutex m_mutex;
    std::condition_variable m_cv;
    std::deque<std::function<void()>> m_jobs;
    std::vector<std::thread> m_threads;
    int m_idle = 0;
    bool m_ending = false;
};

} // namespace svc
