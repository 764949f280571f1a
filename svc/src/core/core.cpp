#include "core/core.h"

#include "common_util.h"
#include "core/log.h"
#include "core/secrets.h"
#include "sim/simulator.h"
#include "svc_errors.h"

#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <unistd.h>

namespace svc {
namespace {

std::mutex g_coreMutex;
Core* g_core = nullptr;

} // namespace

Core& core()
{
    std::lock_guard<std::mutex> lock(g_coreMutex);
    if (!g_core)
        g_core = new Core;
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
    {
        std::lock_guard<std::recursive_mutex> lock(m_familyMutex);
        m_familyOrder.clear();
    }
    m_sim.reset();
    m_store.close();
}

Store& Core::store()
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    if (!m_storeTried) {
        m_storeTried = true;
        m_store.open(CCommonUtil::GetDefaultDataPath() + QStringLiteral("halvern.db"));
    }
    return m_store;
}

const SiteSettings& Core::settings()
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    if (!m_settings) {
        const QString path = CCommonUtil::GetDefaultDataPath() + QStringLiteral("simulator.ini");
        const bool needed = SiteSettings::needsFirstRunPassword(path);
        m_settings = std::make_unique<SiteSettings>(
            SiteSettings::load(path, needed ? firstRunPassword() : std::string()));
    }
    return *m_settings;
}

Simulator& Core::simulator()
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    if (!m_sim)
        m_sim = std::make_unique<Simulator>(*this);
    return *m_sim;
}

void Core::notifyAlarmSound(int on)
{
    m_alarmSound.notifyAll([on](IObserver<int>* obs) {
        int value = on;
        obs->Update(&value);
    });
}

std::string Core::firstRunPassword()
{
    const QByteArray env = qgetenv("HALVERN_ADMIN_PASSWORD");
    if (!env.isEmpty())
        return env.toStdString();

    const QString path = CCommonUtil::GetDefaultDataPath()
                         + QStringLiteral("first-run-password.txt");
    QFile f(path);
    if (f.exists() && f.open(QIODevice::ReadOnly))
        return f.readAll().trimmed().toStdString();

    const std::string pw = randomPassword(14);
    const QByteArray native = QFile::encodeName(path);
    const int fd = ::open(native.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    if (fd >= 0) {
        const std::string line = pw + "\n";
        const bool ok = ::write(fd, line.data(), line.size()) == ssize_t(line.size());
        ::close(fd);
        if (ok) {
            svcLog(2, "svc/core", __LINE__,
                   QStringLiteral("First-run administrator password written to %1").arg(path));
            return pw;
        }
    }
    // Lost a race with another process: use what it wrote.
    if (f.open(QIODevice::ReadOnly))
        return f.readAll().trimmed().toStdString();
    return pw;
}

int Core::start()
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    if (m_started)
        return 0;
    Store& st = store();
    if (!st.isOpen()) {
        svcLog(
            5, "svc/core", __LINE__,
            QStringLiteral("Store %1 cannot be used (code %2)").arg(st.path()).arg(st.openError()));
        return st.openError() ? st.openError() : int(SvcErr::DB_CONNECT_FAILED);
    }
    settings();
    const int rc = simulator().start();
    if (rc != 0) {
        svcLog(5, "svc/core", __LINE__, QStringLiteral("Simulator start failed (code %1)").arg(rc));
        return rc;
    }
    m_started = true;
    return 0;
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
    stopFamilies();
    Simulator* sim = nullptr;
    {
        std::lock_guard<std::recursive_mutex> lock(m_mutex);
        sim = m_sim.get();
    }
    // The simulator's threads raise alarms through the core: joined unlocked.
    if (sim)
        sim->stop();
    m_bus->flush();
    m_started = false;
}

} // namespace svc
