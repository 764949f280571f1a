#pragma once

// The library's shared state behind the facade: the store, the event bus, the
// site settings, the session and the simulator. Every family reaches it
// through svc::core(); it lives from the first facade call to DelInstance.

#include "core/device_driver.h"
#include "core/event_bus.h"
#include "core/observer_list.h"
#include "core/session_state.h"
#include "core/site_settings.h"
#include "store/store.h"
#include "svc_beans_alarm.h"

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <typeindex>
#include <utility>
#include <vector>

namespace svc {

class Core;

// The state of one family of operations (sessions, downloads, upgrade, ...).
// The core creates it on first use and destroys it with itself, so that
// DelInstance leaves nothing of one library to the next.
class FamilyState
{
public:
    virtual ~FamilyState() = default;
    // Ends the family's background work (its threads are joined): called by
    // Core::stop(), newest family first, before the event bus stops.
    virtual void stop() {}
};

// A part of the library above the core that runs threads of its own while
// the library is started (the device simulator). The core cannot name it:
// whoever starts the library has it made first (Core::engine), and the core
// starts the engines in the order they were made and stops them after the
// families.
class Engine
{
public:
    virtual ~Engine() = default;
    virtual const char* name() const = 0; // for the log
    virtual int start() = 0;
    virtual void stop() = 0;
};

// How the parts below the families raise alarms (the simulated devices, a
// pane's door station): the alarm family stores, reports and links them, and
// registers itself here before the library starts. The calls are those of
// alarm_hooks.h.
class AlarmSink
{
public:
    virtual ~AlarmSink() = default;
    virtual int raise(Core& c, int type, long long sourceId, int level, int subType) = 0;
    virtual int raiseServer(Core& c, int type, int level) = 0;
    virtual int prune(Core& c) = 0;
};

class Core
{
public:
    Core();
    ~Core();

    // Opened on first use (records are read before StartupService, by a login
    // dialog among others). A store of the current schema is opened for
    // reading at once: its deep check, which a large store makes slow, is left
    // to start() or to its first write.
    Store& store();
    EventBus& bus() { return *m_bus; }
    const SiteSettings& settings();
    SessionState& session() { return m_session; }
    // Which driver serves which device (device_driver.h).
    DeviceDrivers& drivers() { return m_drivers; }

    // The alarm family's entry; NOT_SUPPORTED from raiseAlarm() while none is set.
    void setAlarmSink(AlarmSink* sink) { m_alarmSink.store(sink); }
    int raiseAlarm(int type, long long sourceId, int level, int subType = 0);
    int raiseServerAlarm(int type, int level);
    int pruneAlarms();

    // Observers of the alarm-sound switch (record 200's soundEnabled).
    ObserverList<IObserver<int>>& alarmSoundObservers() { return m_alarmSound; }
    void notifyAlarmSound(int on);
    // Observers of new alarm records.
    ObserverList<IObserver<CAlarmBean>>& alarmObservers() { return m_alarmObservers; }

    // The state of family T (a FamilyState constructible from Core&),
    // created on first use. Found without a lock once made: the frame engine
    // and the simulator ask for their families many times a round.
    template<class T> T& family()
    {
        if (FamilyState* known = findKnownFamily(typeid(T)))
            return static_cast<T&>(*known);
        std::lock_guard<std::recursive_mutex> lock(m_familyMutex);
        auto it = m_families.find(std::type_index(typeid(T)));
        if (it == m_families.end()) {
            auto made = std::make_unique<T>(*this);
            m_familyOrder.push_back(made.get());
            it = m_families.emplace(std::type_index(typeid(T)), std::move(made)).first;
        }
        rememberFamily(typeid(T), it->second.get());
        return static_cast<T&>(*it->second);
    }

    // Engine T (an Engine constructible from Core&), made on first use; start()
    // starts it from then on.
    template<class T> T& engine()
    {
        std::lock_guard<std::recursive_mutex> lock(m_familyMutex);
        for (const auto& e : m_engines)
            if (e.first == std::type_index(typeid(T)))
                return static_cast<T&>(*e.second);
        m_engines.emplace_back(std::type_index(typeid(T)), std::make_unique<T>(*this));
        return static_cast<T&>(*m_engines.back().second);
    }

    // Password of the first-run administrator: the HALVERN_ADMIN_PASSWORD
    // setting, else the one in "first-run-password.txt" in the data folder,
    // generated and written owner-only when the file does not exist. 0, or
    // IO_FAILED (logged) when the file is empty, unreadable or not a file:
    // never an empty password.
    int firstRunPassword(std::string& out);

    int start();
    // Runs rest (the start's own work) on a library thread; stop() joins it.
    void startInBackground(std::function<int()> rest);
    // The code of the last start run by startInBackground() once it has run;
    // 0 when none ran or a start succeeded since.
    int waitBackgroundStart();
    // Ends every library thread (families, engines) and delivers the events
    // queued so far; the core can start again.
    void stop();
    // stop(), then the event bus delivers what is queued and ends its threads.
    void shutdown();
    bool started() const { return m_started.load(); }

private:
    // Whether the settings or the store still lack what the first-run
    // password makes (password hashes, the administrator).
    bool needsFirstRunPassword();
    QString settingsPath() const;
    // Logs when the key file is gone while the store holds secrets made with it.
    void checkInstallationKey();
    void stopFamilies();
    void joinBackgroundStart();
    std::vector<Engine*> engines();

    std::recursive_mutex m_mutex;
    // The store is opened once, and the settings read once, each under a lock
    // of its own: a store write whose work reads the settings or the store
    // again never waits for the core's lock, which a start holds while it
    // opens and reads the store.
    Store m_store;
    std::once_flag m_storeOnce;
    std::mutex m_settingsMutex;
    std::unique_ptr<EventBus> m_bus;
    std::unique_ptr<SiteSettings> m_settings;
    SessionState m_session;
    DeviceDrivers m_drivers;
    ObserverList<IObserver<int>> m_alarmSound;
    ObserverList<IObserver<CAlarmBean>> m_alarmObservers;
    FamilyState* findKnownFamily(const std::type_info& type) const
    {
        const std::size_t start = knownFamilySlot(type);
        for (std::size_t i = 0; i < kKnownFamilies; ++i) {
            const KnownFamily& k = m_knownFamilies[(start + i) % kKnownFamilies];
            const std::type_info* key = k.type.load(std::memory_order_acquire);
            if (key == &type)
                return k.state.load(std::memory_order_relaxed);
            if (!key)
                return nullptr;
        }
        return nullptr;
    }
    // Under m_familyMutex. A family reached through another copy of its
    // type's info (a test or tool built apart from the library) is found by
    // name in m_families and remembered under that copy too.
    void rememberFamily(const std::type_info& type, FamilyState* state);
    static std::size_t knownFamilySlot(const std::type_info& type)
    {
        return (reinterpret_cast<std::uintptr_t>(&type) >> 4) % kKnownFamilies;
    }

    // Entries are only added (under m_familyMutex, the state before its
    // type is published) until the core's destructor forgets them all
    // before the families go.
    struct KnownFamily
    {
        std::atomic<const std::type_info*> type{nullptr};
        std::atomic<FamilyState*> state{nullptr};
    };
    static constexpr std::size_t kKnownFamilies = 256;
    KnownFamily m_knownFamilies[kKnownFamilies];
    bool m_rememberNoMore = false; // under m_familyMutex

    std::recursive_mutex m_familyMutex;
    std::map<std::type_index, std::unique_ptr<FamilyState>> m_families;
    // Both in creation order.
    std::vector<FamilyState*> m_familyOrder;
    std::vector<std::pair<std::type_index, std::unique_ptr<Engine>>> m_engines;
    std::atomic<AlarmSink*> m_alarmSink{nullptr};
    std::atomic<bool> m_started{false};
    std::mutex m_backgroundMutex;
    std::condition_variable m_backgroundDone;
    std::thread m_background;
    bool m_backgroundRunning = false;
    int m_backgroundResult = 0;
};

// The library's core, created on first use.
Core& core();

// Posts a notification to the library's observers (p3 -1: no pane).
inline void postEvent(int code, long long p1 = 0, long long p2 = 0, long long p3 = 0)
{
    core().bus().post(CEventBean(code, p1, p2, p3));
}
// The core when one exists: detach operations use it, so that a widget that
// detaches after DelInstance does not start a new library.
Core* existingCore();
// Stops and destroys the core (DelInstance); the next core() starts afresh.
void destroyCore();

} // namespace svc
