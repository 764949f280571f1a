#pragma once

// The library's shared state behind the facade: the store, the event bus, the
// site settings, the session and the simulator. Every family reaches it
// through svc::core(); it lives from the first facade call to DelInstance.

#include "core/event_bus.h"
#include "core/session_state.h"
#include "sim/site_settings.h"
#include "store/store.h"
#include "svc_beans_alarm.h"

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace svc {

class Simulator;

class Core
{
public:
    Core();
    ~Core();

    // Opened on first use (records are read before StartupService).
    Store& store();
    EventBus& bus() { return *m_bus; }
    const SiteSettings& settings();
    SessionState& session() { return m_session; }
    Simulator& simulator();

    // Observers of the alarm-sound switch (record 200's soundEnabled).
    ObserverList<IObserver<int>>& alarmSoundObservers() { return m_alarmSound; }
    void notifyAlarmSound(int on);
    // Observers of new alarm records.
    ObserverList<IObserver<CAlarmBean>>& alarmObservers() { return m_alarmObservers; }

    // Password of the first-run administrator: the HALVERN_ADMIN_PASSWORD
    // setting, else the one in "first-run-password.txt" in the data folder,
    // generated and written owner-only when the file does not exist. 0, or
    // IO_FAILED (logged) when the file is empty, unreadable or not a file:
    // never an empty password.
    int firstRunPassword(std::string& out);

    // A family's background work (threads) that must end before the library
    // stops; run by stop(), in the order added, and kept for later stops.
    void addStopHook(std::function<void()> fn);

    int start();
    void stop();
    bool started() const { return m_started; }

private:
    // Whether the settings or the store still lack what the first-run
    // password makes (password hashes, the administrator).
    bool needsFirstRunPassword();
    QString settingsPath() const;
    // Logs when the key file is gone while the store holds secrets made with it.
    void checkInstallationKey();

    std::recursive_mutex m_mutex;
    Store m_store;
    bool m_storeTried = false;
    std::unique_ptr<EventBus> m_bus;
    std::unique_ptr<SiteSettings> m_settings;
    std::unique_ptr<Simulator> m_sim;
    SessionState m_session;
    ObserverList<IObserver<int>> m_alarmSound;
    ObserverList<IObserver<CAlarmBean>> m_alarmObservers;
    std::vector<std::function<void()>> m_stopHooks;
    bool m_started = false;
};

Core& core();
void destroyCore();

// A family's stop work, registered with the running core once: again after a
// stop, since a later start may run on a new core. Registered outside the
// family's own lock, because stopping the core waits for event deliveries.
class StopHookOnce
{
public:
    explicit StopHookOnce(std::function<void()> stop)
        : m_stop(std::move(stop))
    {}
    void ensure();

private:
    std::mutex m_mutex;
    Core* m_hooked = nullptr;
    std::function<void()> m_stop;
};

} // namespace svc
