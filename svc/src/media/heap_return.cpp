#include "media/heap_return.h"

#include "core/core.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <system_error>
#include <thread>

#if defined(__GLIBC__)
#include <malloc.h>
#include <pthread.h>
#endif

namespace svc {
namespace media {

namespace {

using HeapClock = std::chrono::steady_clock;

// How long the stops must pause before the return; what a stopped pane
// held goes with the last of its holders (a drawing thread, a paint) by
// then.
constexpr std::chrono::milliseconds kHeapReturnPause(500);
// And once more this long after: the panes' worker threads end a few idle
// seconds after their last stop, and the layouts' pictures of the old size
// go with the pictures after them, each freeing what the first return could
// not give back.
constexpr std::chrono::milliseconds kHeapReturnLater(6000);

struct HeapReturn : FamilyState
{
    explicit HeapReturn(Core&) {}
    ~HeapReturn() override { stop(); }

    void stop() override
    {
        {
            std::lock_guard<std::mutex> lock(mutex);
            stopping = true;
        }
        cv.notify_all();
        if (thread.joinable())
            thread.join();
    }

    void ask()
    {
        std::lock_guard<std::mutex> lock(mutex);
        if (stopping)
            return;
        due = HeapClock::now() + kHeapReturnPause;
        if (running) {
            cv.notify_all();
            return;
        }
        // The last return's thread is done (or about to be): it sets
        // running under the lock as the last thing it does.
        if (thread.joinable())
            thread.join();
        running = true;
        try {
            thread = std::thread([this] { run(); });
        } catch (const std::system_error&) {
            running = false; // no thread to be had: the next ask tries again
        }
    }

    void run()
    {
#if defined(__GLIBC__)
        pthread_setname_np(pthread_self(), "heap return");
#endif
        std::unique_lock<std::mutex> lock(mutex);
        HeapClock::time_point returnedFor{}; // the due of the last first return
        while (!stopping) {
            const bool first = due != returnedFor;
            const HeapClock::time_point at = first ? due : due + kHeapReturnLater;
            if (HeapClock::now() < at) {
                cv.wait_until(lock, at);
                continue;
            }
            const HeapClock::time_point was = due;
            lock.unlock();
#if defined(__GLIBC__)
            malloc_trim(0);
#endif
            lock.lock();
            if (due != was)
                continue; // asked again meanwhile: returned at its pause first
            if (!first)
                break;
            returnedFor = was;
        }
        running = false;
    }

    std::mutex mutex;
    std::condition_variable cv;
    std::thread thread;
    HeapClock::time_point due;
    bool running = false;
    bool stopping = false;
};

} // namespace

void returnFreedHeapSoon()
{
    if (Core* c = existingCore())
        c->family<HeapReturn>().ask();
}

} // namespace media
} // namespace svc
