#pragma once

// The work of one owner (a video pane's device calls) run one job at a time,
// in the order posted, on the threads of a pool that many owners share. A
// job of one owner never overtakes an earlier one of the same owner, and an
// owner waiting for a device holds one pool thread while the others go on.
// An owner with nothing to do holds no thread.

#include <functional>
#include <memory>

class QThreadPool;

class SerialWork
{
public:
    // threadName: what a pool thread is called while it runs this work (at
    // most 15 characters, kept as given: a literal).
    SerialWork(QThreadPool& pool, const char* threadName);
    // As End().
    ~SerialWork();
    SerialWork(const SerialWork&) = delete;
    SerialWork& operator=(const SerialWork&) = delete;

    // Queues a job after those posted before it; false (and the job dropped)
    // once the work has ended. Any thread may post.
    bool Post(std::function<void()> job);
    // Drops the jobs not started, waits for the one running to return, and
    // refuses later ones. Called from a job of this work, it does not wait.
    // It never waits for a free pool thread.
    void End();

private:
    struct Lane;
    static void Drain(const std::shared_ptr<Lane>& lane);

    QThreadPool& m_pool;
    std::shared_ptr<Lane> m_lane;
};
