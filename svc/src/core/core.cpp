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

void destroyCore()
{
    Core* c = nullptr;
    {
        std::lock_guard<std::mutex> lock(g_coreMutex);
        c = g_core;
        g_core = nullptr;
    }
    delete c;
}

Core::Core()
    : m_bus(std::make_unique<EventBus>())
{}

Core::~Core()
{
    stop();
    m_bus->stop();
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
    // Delivered on the bus thread like every other notification.
    bus().postTask([this, on] {
        m_alarmSound.forEach([](const int&) { return true; },
                             [on](IObserver<int>* obs) {
                                 int value = on;
                                 obs->Update(&value);
                             });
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

void StopHookOnce::ensure()
{
    Core* c = &core();
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_hooked == c)
            return;
        m_hooked = c;
    }
    c->addStopHook([this] {
        m_stop();
        std::lock_guard<std::mutex> lock(m_mutex);
        m_hooked = nullptr;
    });
}

void Core::addStopHook(std::function<void()> fn)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    m_stopHooks.push_back(std::move(fn));
}

void Core::stop()
{
    std::vector<std::function<void()>> hooks;
    {
        std::lock_guard<std::recursive_mutex> lock(m_mutex);
        hooks = m_stopHooks;
    }
    // Outside the lock: a hook joins threads that may still call into the core.
    for (auto& h : hooks)
        h();
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    if (m_sim)
        m_sim->stop();
    m_bus->flush();
    m_started = false;
}

} // namespace svc
