#pragma once

// The device simulator of the embedded site: it seeds the store with the site
// of the settings on a fresh data folder, and plays the devices' behaviour
// (status changes) on a library thread.

#include "core/core.h"
#include "sim/acs_site.h"
#include "sim/alarm_generator.h"
#include "sim/behaviour_site.h"
#include "sim/site_driver.h"
#include "svc_types.h"

#include <atomic>
#include <condition_variable>
#include <list>
#include <mutex>
#include <thread>

namespace svc {

// An engine of the core (Core::engine<Simulator>()): it starts and stops with
// the library.
class Simulator : public Engine
{
public:
    explicit Simulator(Core& core);
    ~Simulator() override;

    const char* name() const override { return "Simulator"; }
    // Seeds a store that holds no site yet, then starts the status thread
    // when the settings ask for one.
    int start() override;
    void stop() override;

    // Stores a device's new status and announces it (events 0, then 35).
    int setDeviceStatus(DEV_ID id, int status);

    // Restarts an online device: it goes off line at once and comes back
    // with its former status after the settings' restart time, on the
    // simulator's restart thread. 8 no such device, 2019 not on line.
    int restartDevice(DEV_ID id);

    // Fills an empty store with the site of the settings, in one transaction.
    // Same settings give the same ids, names and states. seeded: whether the
    // store was empty (false: it held a site already, which stays).
    static int seed(Store& store, const SiteSettings& settings, bool* seeded = nullptr);

    // How long the last start's seeding took (ms); -1: the site was there.
    double seedMs() const { return m_seedMs.load(); }

private:
    void flapLoop(Store* store, EventBus* bus, DEV_ID camera, int periodSec);
    void restartLoop();

    struct PendingRestart
    {
        DEV_ID id;
        int status;
        std::chrono::steady_clock::time_point due;
    };

    Core& m_core;
    std::atomic<double> m_seedMs{-1};
    std::thread m_thread;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_stopping = false;
    AlarmGenerator m_alarms;
    PassageGenerator m_passages;
    BehaviourGenerator m_behaviour;
    SiteDriver m_driver;
    // Restarts waiting for their device to come back; the thread runs while
    // any does.
    std::mutex m_restartMutex;
    std::condition_variable m_restartWake;
    std::list<PendingRestart> m_restarts;
    bool m_restartStopping = false;
    std::thread m_restartThread;
};

} // namespace svc
