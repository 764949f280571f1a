#pragma once

// The real cameras' events while the library runs: one library thread per
// camera holds a pull-point subscription on its event service (created once
// the camera answers, pulled, renewed on the library clock before the camera
// ends it, made again after a drop once the camera is back, ended at its
// removal and at exit), and turns what the camera reports into the
// library's alarm records, started and ended as the camera's state changes.
// A camera without an event service gets no subscription, and the log says so.

#include "svc_types.h"

#include <atomic>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace svc {

class Core;

namespace onvif {

class EventSubscriptions
{
public:
    explicit EventSubscriptions(Core& core);
    ~EventSubscriptions();
    EventSubscriptions(const EventSubscriptions&) = delete;
    EventSubscriptions& operator=(const EventSubscriptions&) = delete;

    // Starts the camera's subscriber, or lets a running one look again now
    // (the camera came back, or its record changed).
    void watch(DEV_ID id);
    // The camera is gone: its subscriber ends its subscription and leaves,
    // without the caller waiting for the camera.
    void forget(DEV_ID id);
    // Ends every subscriber, each subscription ended first.
    void stopAll();

    struct Subscriber;

private:
    void run(Subscriber& s);
    void reap(bool all);

    Core& m_core;
    std::mutex m_mutex;
    bool m_stopping = false;
    std::map<DEV_ID, std::shared_ptr<Subscriber>> m_subscribers;
    std::vector<std::shared_ptr<Subscriber>> m_ending;
};

} // namespace onvif
} // namespace svc
