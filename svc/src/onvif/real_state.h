#pragma once

// The real devices' engine state, shared by the sources of this folder
// (real_devices.cpp: cache and checks; real_ptz.cpp: PTZ and patrols;
// real_operations.cpp: adding, editing, deleting, device operations). Its
// mutex guards the maps only: no store access and no exchange with a device
// happens under it.

#include "onvif/discovery_probe.h"
#include "onvif/event_subscription.h"
#include "onvif/real_devices_engine.h"
#include "onvif/real_store.h"
#include "svc_clock.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

namespace svc {
namespace onvif {

// A device's PTZ commands, sent in order on a thread of its own: a camera
// that is slow to answer holds up only its own commands.
class CommandQueue
{
public:
    CommandQueue();
    ~CommandQueue();
    void push(std::function<void()> job);

private:
    void run();

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::function<void()>> m_jobs;
    bool m_stopping = false;
    std::thread m_thread;
};

struct Patrol
{
    CHN_ID chnId = -1;
    int routeId = -1;
    std::mutex mutex;
    std::condition_variable wake;
    bool stopping = false;
    std::atomic<int> point{-1};
    std::atomic<bool> finished{false};
    std::thread thread;
};

struct RealDevices::State
{
    explicit State(Core& c)
        : core(c)
        , events(c)
    {}

    Core& core;
    DeviceDriver* driver = nullptr; // the engine's: it serves every device here
    std::mutex mutex;
    std::map<DEV_ID, RealDevice> devices;
    std::map<CHN_ID, DEV_ID> owners;
    // Devices whose addresses may have changed: read again once they answer.
    std::map<DEV_ID, bool> stale;

    // The checks: on the period, and those asked for now.
    std::thread checker;
    std::condition_variable wake;
    bool running = false;
    std::atomic<bool> stopping{false};
    std::set<DEV_ID> soon;
    // Devices away since then (library clock): checked every second for
    // their first minute away. replan: one went away (the first of them at
    // replanFrom), the checks' wait is made again.
    std::map<DEV_ID, SvcClock::TimePoint> awaySince;
    bool replan = false;
    SvcClock::TimePoint replanFrom;
    // Devices restarted by the operator: "restarting" until they answer
    // after they went away (a camera answers a moment longer before it
    // goes), or until they have been away too long for a restart.
    struct Restart
    {
        SvcClock::TimePoint since;
        bool wentAway = false;
    };
    std::map<DEV_ID, Restart> restarting;

    std::map<DEV_ID, std::unique_ptr<CommandQueue>> queues;
    std::map<CHN_ID, std::shared_ptr<Patrol>> patrols;
    std::vector<std::shared_ptr<Patrol>> ending;

    // What recent probes found, by address and port.
    std::map<QString, ProbeAnswer> answers;

    // The devices' event services as their last reading found them (empty:
    // none), and their subscriptions (which read the devices above).
    std::map<DEV_ID, QUrl> eventServices;
    EventSubscriptions events;
    void foundEvents(DEV_ID id, const QUrl& url)
    {
        std::lock_guard<std::mutex> lock(mutex);
        eventServices[id] = url;
    }
    // Their DeviceIO services likewise (empty: the device service's relays).
    std::map<DEV_ID, QUrl> ioServices;

    // --- real_devices.cpp
    void load(DEV_ID only);
    void forget(DEV_ID id);
    bool device(DEV_ID id, RealDevice& out);
    bool channel(CHN_ID chnId, RealDevice& dev, RealChannel& chn);
    void setStatus(DEV_ID id, int status);
    void checkSoon(DEV_ID id);
    void startChecker();
    void checkLoop();
    void check(DEV_ID id);
    void post(DEV_ID id, std::function<void()> job);

    // --- real_ptz.cpp
    // Ends the channel's patrol (of that route, or any) and says so.
    void stopPatrol(CHN_ID chnId, int routeId, bool anyRoute);
    void endPatrols(DEV_ID id); // -1: all
    // Joins the ended patrols' threads: those that are done, or all.
    void reapPatrols(bool all);
};

RealDevices::State& realState();

// A link to the device with its stored account and the setting's time limit.
DeviceLink linkOf(const RealDevice& d);

} // namespace onvif
} // namespace svc
