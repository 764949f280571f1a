#include "core/core.h"
#include "base/thread_name.h"

#include "base/log.h"
#include "base/private_files.h"
#include "common_util.h"
#include "core/data_folder_lock.h"
#include "core/secrets.h"
#include "svc_errors.h"
#include "svc_start_gate.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

#include <cerrno>
#include <condition_variable>
#include <cstring>

namespace svc {
namespace {

constexpr qint64 kMaxFirstRunFileBytes = 4096;

std::mutex g_coreMutex;
Core* g_core = nullptr;

// The library's threads draw pictures with Qt's painter, which needs the
// application object: they end before it goes, also in a program (a test, a
// tool) that leaves without CleanupService. Post routines run first thing in
// the application's destructor.
void stopCoreBeforeTheApplication()
{
    Core* c = existingCore();
    if (!c)
        return;
    SvcReleaseBackgroundStart();
    c->waitBackgroundStart();
    if (c->started())
        c->stop();
}

// The hold on the background start (svc_start_gate.h).
std::mutex g_startGateMutex;
std::condition_variable g_startGateOpened;
bool g_startGateHeld = false;

void waitForStartGate()
{
    std::unique_lock<std::mutex> lock(g_startGateMutex);
    g_startGateOpened.wait(lock, [] { return !g_startGateHeld; });
}

} // namespace

Core& core()
{
    std::lock_guard<std::mutex> lock(g_coreMutex);
    if (!g_core) {
        g_core = new Core;
        qAddPostRoutine(stopCoreBeforeTheApplication);
    }
    return *g_core;
}

Core* existingCore()
{
    std::lock_guard<std::mutex> lock(g_coreMutex);
    return g_core;
}

void destroyCore()
{
    // One teardown at a time; core() stays usable for the library's own
    // threads until each of them has been joined.
    static std::mutex teardown;
    std::lock_guard<std::mutex> once(teardown);
    Core* c = existingCore();
    if (!c)
        return;
    c->shutdown();
    {
        std::lock_guard<std::mutex> lock(g_coreMutex);
        g_core = nullptr;
    }
    delete c;
    // Deleting the facade without CleanupService lets the folder go too.
    unlockDataFolder();
}

Core::Core()
    : m_bus(std::make_unique<EventBus>())
    , m_alarmSound(*m_bus)
    , m_alarmObservers(*m_bus)
{}

void Core::shutdown()
{
    stop();
    // What is still queued is delivered or freed before the state it may
    // refer to goes.
    m_bus->stop();
}

Core::~Core()
{
    shutdown();
    std::vector<FamilyState*> order;
    {
        std::lock_guard<std::recursive_mutex> lock(m_familyMutex);
        order = m_familyOrder;
        // A family's destructor that asks for another family goes through
        // the map, which still holds those not yet destroyed, and nothing is
        // remembered from here on.
        for (KnownFamily& k : m_knownFamilies) {
            k.type.store(nullptr, std::memory_order_relaxed);
            k.state.store(nullptr, std::memory_order_relaxed);
        }
        m_rememberNoMore = true;
    }
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        std::unique_ptr<FamilyState> gone;
        {
            std::lock_guard<std::recursive_mutex> lock(m_familyMutex);
            auto found = m_families.find(std::type_index(typeid(**it)));
            if (found != m_families.end()) {
                gone = std::move(found->second);
                m_families.erase(found);
            }
        }
    }
    std::vector<std::pair<std::type_index, std::unique_ptr<Engine>>> engines;
    {
        std::lock_guard<std::recursive_mutex> lock(m_familyMutex);
        m_familyOrder.clear();
        engines.swap(m_engines);
    }
    while (!engines.empty())
        engines.pop_back();
    m_store.close();
    // A later library may run on another data folder, or on a key file
    // restored meanwhile.
    forgetInstallationKeys();
}

Store& Core::store()
{
    std::call_once(m_storeOnce, [this] {
        m_store.open(CCommonUtil::GetDefaultDataPath() + QStringLiteral("halvern.db"), true);
    });
    return m_store;
}

const SiteSettings& Core::settings()
{
    std::lock_guard<std::mutex> lock(m_settingsMutex);
    if (!m_settings) {
        const QString path = settingsPath();
        // Without a usable first-run password the settings keep no password
        // hash at all (nothing then accepts an empty password); start() refuses.
        std::string pw;
        if (SiteSettings::needsFirstRunPassword(path))
            firstRunPassword(pw);
        m_settings = std::make_unique<SiteSettings>(SiteSettings::load(path, pw));
    }
    return *m_settings;
}

std::vector<Engine*> Core::engines()
{
    std::lock_guard<std::recursive_mutex> lock(m_familyMutex);
    std::vector<Engine*> out;
    for (const auto& e : m_engines)
        out.push_back(e.second.get());
    return out;
}

int Core::raiseAlarm(int type, long long sourceId, int level, int subType)
{
    AlarmSink* sink = m_alarmSink.load();
    return sink ? sink->raise(*this, type, sourceId, level, subType) : int(SvcErr::NOT_SUPPORTED);
}

int Core::raiseServerAlarm(int type, int level)
{
    AlarmSink* sink = m_alarmSink.load();
    return sink ? sink->raiseServer(*this, type, level) : int(SvcErr::NOT_SUPPORTED);
}

int Core::pruneAlarms()
{
    AlarmSink* sink = m_alarmSink.load();
    return sink ? sink->prune(*this) : int(SvcErr::NOT_SUPPORTED);
}

void Core::notifyAlarmSound(int on)
{
    m_alarmSound.notifyAll([on](IObserver<int>* obs) {
        int value = on;
        obs->Update(&value);
    });
}

int Core::firstRunPassword(std::string& out)
{
    out.clear();
    const QByteArray env = qgetenv("HALVERN_ADMIN_PASSWORD");
    if (!env.isEmpty()) {
        out = env.toStdString();
        return 0;
    }

    const QString path = CCommonUtil::GetDefaultDataPath()
                         + QStringLiteral("first-run-password.txt");
    QByteArray bytes;
    FileCheck check = readRegularFile(path, kMaxFirstRunFileBytes, bytes);
    if (check == FileCheck::Missing) {
        // Written whole under a temporary name and renamed into place: a kill
        // part-way leaves no file, or a complete one, never an empty one.
        const std::string pw = randomPassword(14);
        const int err = pw.empty() ? EIO
                                   : createPrivateFile(path, QByteArray::fromStdString(pw + "\n"));
        if (err == 0) {
            svcLog(2, "svc/core", __LINE__,
                   QStringLiteral("First-run administrator password written to %1").arg(path));
            out = pw;
            return 0;
        }
        if (err != EEXIST) {
            svcLog(5, "svc/core", __LINE__,
                   QStringLiteral("Cannot write the first-run password file %1: %2")
                       .arg(path, QString::fromLocal8Bit(strerror(err))));
            return SvcErr::IO_FAILED;
        }
        // Another process was first: use what it wrote.
        check = readRegularFile(path, kMaxFirstRunFileBytes, bytes);
    }
    restrictToOwner(path);
    const QByteArray pw = bytes.trimmed();
    if (check != FileCheck::Ok || pw.isEmpty() || pw.contains('\0')) {
        svcLog(5, "svc/core", __LINE__,
               QStringLiteral("The first-run password file %1 %2; no administrator is created "
                              "with it. Remove the file to have a new password generated, or "
                              "set HALVERN_ADMIN_PASSWORD")
                   .arg(path, check == FileCheck::Ok ? QStringLiteral("holds no password")
                                                     : describe(check)));
        return SvcErr::IO_FAILED;
    }
    out = pw.toStdString();
    return 0;
}

bool Core::needsFirstRunPassword()
{
    if (SiteSettings::needsFirstRunPassword(settingsPath()))
        return true;
    int users = -1;
    store().read([&](sqlite3* db) {
        Statement s(db, "SELECT COUNT(*) FROM users");
        if (s.next())
            users = s.int32(0);
        return 0;
    });
    return users == 0;
}

void Core::checkInstallationKey()
{
    if (!installationKeyMissing())
        return;
    long long held = 0;
    store().read([&](sqlite3* db) {
        Statement s(db, "SELECT (SELECT COUNT(*) FROM devices WHERE password_enc LIKE 'v1:%') "
                        "+ (SELECT COUNT(*) FROM config WHERE data LIKE '%\"v1:%')");
        if (s.next())
            held = s.int64(0);
        return 0;
    });
    if (held > 0)
        svcLog(4, "svc/core", __LINE__,
               QStringLiteral("Key file %1 is missing while %2 stored records hold secrets made "
                              "with it; those secrets cannot be read, and new ones get a new key, "
                              "until the old key file is restored")
                   .arg(CCommonUtil::GetDefaultDataPath() + QStringLiteral("secret.key"),
                        QString::number(held)));
}

QString Core::settingsPath() const
{
    return CCommonUtil::GetDefaultDataPath() + QStringLiteral("simulator.ini");
}

int Core::start()
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    if (m_started)
        return 0;
    Store& st = store();
    if (!st.isOpen()) {
        svcLog(5, "svc/core", __LINE__,
               QStringLiteral("Store %1 cannot be used (code %2)")
                   .arg(st.path(), QString::number(st.openError())));
        return st.openError() ? st.openError() : int(SvcErr::DB_CONNECT_FAILED);
    }
    // A store opened without its deep check is checked before the start
    // writes anything to it.
    if (const int rc = st.checkIntegrity())
        return rc;
    // A start that would need the first-run password and cannot read it ends
    // here, before any account or password hash is made from it.
    if (needsFirstRunPassword()) {
        std::string pw;
        if (const int rc = firstRunPassword(pw))
            return rc;
    }
    checkInstallationKey();
    settings();
    for (Engine* engine : engines()) {
        if (const int rc = engine->start()) {
            svcLog(5, "svc/core", __LINE__,
                   QStringLiteral("%1 start failed (code %2)")
                       .arg(QString::fromLatin1(engine->name()))
                       .arg(rc));
            return rc;
        }
    }
    m_started = true;
    {
        // A start that succeeds supersedes an earlier one that failed.
        std::lock_guard<std::mutex> bg(m_backgroundMutex);
        if (!m_backgroundRunning)
            m_backgroundResult = 0;
    }
    return 0;
}

void Core::startInBackground(std::function<int()> rest)
{
    joinBackgroundStart();
    std::lock_guard<std::mutex> lock(m_backgroundMutex);
    m_backgroundRunning = true;
    m_backgroundResult = 0;
    m_background = svc::namedThread("core-start", [this, rest = std::move(rest)] {
        waitForStartGate();
        const int rc = rest();
        {
            std::lock_guard<std::mutex> done(m_backgroundMutex);
            m_backgroundResult = rc;
            m_backgroundRunning = false;
        }
        m_backgroundDone.notify_all();
    });
}

int Core::waitBackgroundStart()
{
    std::unique_lock<std::mutex> lock(m_backgroundMutex);
    // The start itself never waits for its own end.
    if (m_background.get_id() == std::this_thread::get_id())
        return 0;
    m_backgroundDone.wait(lock, [this] { return !m_backgroundRunning; });
    return m_backgroundResult;
}

void Core::joinBackgroundStart()
{
    std::thread running;
    {
        std::lock_guard<std::mutex> lock(m_backgroundMutex);
        if (m_background.get_id() == std::this_thread::get_id())
            return;
        running.swap(m_background);
    }
    if (running.joinable()) {
        // A start held back must run to its end before it can be joined.
        SvcReleaseBackgroundStart();
        running.join();
    }
}

void Core::rememberFamily(const std::type_info& type, FamilyState* state)
{
    if (m_rememberNoMore)
        return;
    const std::size_t start = knownFamilySlot(type);
    for (std::size_t i = 0; i < kKnownFamilies; ++i) {
        KnownFamily& k = m_knownFamilies[(start + i) % kKnownFamilies];
        const std::type_info* key = k.type.load(std::memory_order_relaxed);
        if (key == &type)
            return;
        if (!key) {
            k.state.store(state, std::memory_order_relaxed);
            k.type.store(&type, std::memory_order_release);
            return;
        }
    }
    // More families than slots: the rest are found under the lock.
    m_rememberNoMore = true;
}

void Core::stopFamilies()
{
    std::vector<FamilyState*> order;
    {
        std::lock_guard<std::recursive_mutex> lock(m_familyMutex);
        order = m_familyOrder;
    }
    // Outside the locks: a family joins threads that may still call into the core.
    for (auto it = order.rbegin(); it != order.rend(); ++it)
        (*it)->stop();
}

void Core::stop()
{
    // A start still running on its thread ends first: it makes the families
    // and starts the engines stopped below.
    joinBackgroundStart();
    stopFamilies();
    // The engines' threads raise alarms through the core: joined unlocked.
    const std::vector<Engine*> order = engines();
    for (auto it = order.rbegin(); it != order.rend(); ++it)
        (*it)->stop();
    m_bus->flush();
    m_started = false;
}

} // namespace svc

void SvcHoldBackgroundStart()
{
    std::lock_guard<std::mutex> lock(svc::g_startGateMutex);
    svc::g_startGateHeld = true;
}

void SvcReleaseBackgroundStart()
{
    {
        std::lock_guard<std::mutex> lock(svc::g_startGateMutex);
        svc::g_startGateHeld = false;
    }
    svc::g_startGateOpened.notify_all();
}

void SvcOpenStoreAhead()
{
    svc::core().store();
}
