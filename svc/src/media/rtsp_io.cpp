#include "media/rtsp_io.h"

#include "base/log.h"

#include <pthread.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

namespace svc {
namespace media {

namespace {

constexpr int kThreads = 2;
constexpr int kEventsAtOnce = 64;

thread_local IoLoop* t_currentLoop = nullptr;

} // namespace

int64_t ioNowMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

class IoLoop
{
public:
    IoLoop()
        : m_epoll(epoll_create1(EPOLL_CLOEXEC))
        , m_wake(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC))
    {
        epoll_event ev{};
        ev.events = EPOLLIN;
        ev.data.ptr = nullptr; // the wake-up
        epoll_ctl(m_epoll, EPOLL_CTL_ADD, m_wake, &ev);
    }
    ~IoLoop()
    {
        ::close(m_wake);
        ::close(m_epoll);
    }

    void start()
    {
        m_thread = std::thread([this] { run(); });
    }
    std::thread takeThread() { return std::move(m_thread); }

    void post(std::function<void()> work)
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_work.push_back(std::move(work));
        }
        const uint64_t one = 1;
        while (::write(m_wake, &one, sizeof one) < 0 && errno == EINTR) {
        }
    }
    void quit()
    {
        post([this] { m_quit = true; });
    }
    void adopt(std::shared_ptr<IoHandler> handler) { m_handlers.push_back(std::move(handler)); }
    int epollFd() const { return m_epoll; }

    int streams = 0; // under the pool's lock

private:
    void runWork()
    {
        uint64_t count = 0;
        while (::read(m_wake, &count, sizeof count) < 0 && errno == EINTR) {
        }
        std::vector<std::function<void()>> work;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            work.swap(m_work);
        }
        for (auto& w : work)
            w();
    }

    int waitMs() const
    {
        int64_t next = -1;
        for (const auto& h : m_handlers) {
            const int64_t d = h->deadlineMs();
            if (d >= 0 && (next < 0 || d < next))
                next = d;
        }
        if (next < 0)
            return -1;
        return int(std::max<int64_t>(0, std::min<int64_t>(next - ioNowMs(), 60 * 60 * 1000)));
    }

    void run()
    {
        pthread_setname_np(pthread_self(), "rtsp-io");
        t_currentLoop = this;
        epoll_event events[kEventsAtOnce];
        while (!m_quit) {
            const int n = epoll_wait(m_epoll, events, kEventsAtOnce, waitMs());
            if (n < 0 && errno != EINTR) {
                svcLog(4, "svc/media", __LINE__,
                       QStringLiteral("RTSP loop: epoll_wait failed (%1)").arg(errno));
                break;
            }
            // A handler finished by an earlier event of the batch stays held
            // (it is let go below) for a later event to find.
            for (int i = 0; i < n; ++i) {
                auto* handler = static_cast<IoHandler*>(events[i].data.ptr);
                if (!handler)
                    runWork();
                else if (!handler->finished())
                    handler->onIo(events[i].events);
            }
            const int64_t now = ioNowMs();
            for (const auto& h : m_handlers) {
                const int64_t d = h->deadlineMs();
                if (!h->finished() && d >= 0 && d <= now)
                    h->onTime(now);
            }
            m_handlers.erase(
                std::remove_if(m_handlers.begin(), m_handlers.end(),
                               [](const std::shared_ptr<IoHandler>& h) { return h->finished(); }),
                m_handlers.end());
        }
        // Ended with the last stream: what is left lets go of its socket.
        m_handlers.clear();
        t_currentLoop = nullptr;
    }

    int m_epoll;
    int m_wake;
    std::thread m_thread;
    std::mutex m_mutex;
    std::vector<std::function<void()>> m_work;
    std::vector<std::shared_ptr<IoHandler>> m_handlers; // the loop's thread's
    bool m_quit = false;                                // the loop's thread's
};

namespace {

struct Pool
{
    std::mutex mutex;
    std::vector<std::unique_ptr<IoLoop>> loops;
    int streams = 0;
    // Loops told to end, with their threads, joined by a later call that is
    // not on one of them.
    std::vector<std::pair<std::unique_ptr<IoLoop>, std::thread>> ending;
};

Pool& pool()
{
    static Pool* p = new Pool; // left to the process's end: loops may outlive statics
    return *p;
}

} // namespace

int ioEpollFd(IoLoop* loop)
{
    return loop->epollFd();
}

void ioPost(IoLoop* loop, std::function<void()> work)
{
    loop->post(std::move(work));
}

void ioAdopt(IoLoop* loop, std::shared_ptr<IoHandler> handler)
{
    loop->adopt(std::move(handler));
}

bool onIoThread()
{
    return t_currentLoop != nullptr;
}

int ioThreadCount()
{
    return kThreads;
}

namespace {

// Joins the ended loops' threads, outside the pool's lock. On a loop's own
// thread (a stream closed from within its receiver's call) that thread
// cannot be joined: it is kept for a later start to join.
void joinEnded(Pool& p, std::vector<std::pair<std::unique_ptr<IoLoop>, std::thread>>& toJoin)
{
    std::vector<std::pair<std::unique_ptr<IoLoop>, std::thread>> kept;
    for (auto& e : toJoin) {
        if (e.second.get_id() == std::this_thread::get_id())
            kept.push_back(std::move(e));
        else if (e.second.joinable())
            e.second.join();
    }
    if (!kept.empty()) {
        std::lock_guard<std::mutex> lock(p.mutex);
        for (auto& e : kept)
            p.ending.push_back(std::move(e));
    }
}

} // namespace

IoLoop* ioAcquire()
{
    Pool& p = pool();
    std::vector<std::pair<std::unique_ptr<IoLoop>, std::thread>> toJoin;
    IoLoop* chosen = nullptr;
    {
        std::lock_guard<std::mutex> lock(p.mutex);
        if (p.loops.empty()) {
            for (int i = 0; i < kThreads; ++i) {
                p.loops.push_back(std::make_unique<IoLoop>());
                p.loops.back()->start();
            }
        }
        for (auto& loop : p.loops)
            if (!chosen || loop->streams < chosen->streams)
                chosen = loop.get();
        ++chosen->streams;
        ++p.streams;
        // Threads of loops ended earlier, joined outside the lock.
        for (auto& e : p.ending)
            toJoin.push_back(std::move(e));
        p.ending.clear();
    }
    joinEnded(p, toJoin);
    return chosen;
}

void ioRelease(IoLoop* loop)
{
    Pool& p = pool();
    std::vector<std::pair<std::unique_ptr<IoLoop>, std::thread>> toJoin;
    {
        std::lock_guard<std::mutex> lock(p.mutex);
        --loop->streams;
        if (--p.streams > 0)
            return;
        for (auto& l : p.loops) {
            l->quit();
            std::thread t = l->takeThread();
            toJoin.emplace_back(std::move(l), std::move(t));
        }
        p.loops.clear();
    }
    joinEnded(p, toJoin);
}

} // namespace media
} // namespace svc
