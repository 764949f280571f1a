#pragma once

// The few threads that carry every RTSP stream: each an epoll loop over its
// streams' non-blocking sockets, waking when a socket has something or a
// stream's next time-out or keep-alive is due, and never otherwise. They
// start with the first stream and end with the last.

#include <cstdint>
#include <functional>
#include <memory>

namespace svc {
namespace media {

// What a loop carries: one stream's socket and times.
class IoHandler
{
public:
    virtual ~IoHandler() = default;
    // The socket is ready (epoll's events).
    virtual void onIo(uint32_t events) = 0;
    // When the handler next wants to be woken without its socket, on
    // ioNowMs()'s clock; -1: not at all.
    virtual int64_t deadlineMs() const = 0;
    virtual void onTime(int64_t nowMs) = 0;
    // Done: the loop lets go of it.
    virtual bool finished() const = 0;
};

class IoLoop;

// The monotonic milliseconds the loops' time-outs count in.
int64_t ioNowMs();

// The loop's epoll set, for the handler to add its socket to (data.ptr the
// handler) and change or remove it; used on the loop's thread only.
int ioEpollFd(IoLoop* loop);
// Runs work on the loop's thread, in the order posted.
void ioPost(IoLoop* loop, std::function<void()> work);
// Given to the loop (on its thread) until it is finished.
void ioAdopt(IoLoop* loop, std::shared_ptr<IoHandler> handler);
// Whether the calling thread is one of the loops'.
bool onIoThread();

// A place on one of the loops for a new stream (the least busy); the
// threads start with the first. ioRelease gives it back: with the last, the
// threads end once the work posted before has run.
IoLoop* ioAcquire();
void ioRelease(IoLoop* loop);

// The number of loop threads (2).
int ioThreadCount();

} // namespace media
} // namespace svc
