#include "common/ini_store.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QThreadPool>

#include <condition_variable>
#include <mutex>

namespace {

// One read-modify-write of an INI file at a time, whichever thread asks: two
// edits of one file at once would each replace it with their own copy.
std::mutex& iniStoreEditLock()
{
    static std::mutex lock;
    return lock;
}

std::mutex& iniStoreHooksLock()
{
    static std::mutex lock;
    return lock;
}

IniStore::EditHooks& iniStoreHooks()
{
    static IniStore::EditHooks hooks;
    return hooks;
}

IniStore::EditHooks currentHooks()
{
    std::lock_guard<std::mutex> hold(iniStoreHooksLock());
    return iniStoreHooks();
}

// The thread of the write-behind files: one, so that the writes of one file
// land in the order they were given.
QThreadPool& iniStoreWriters()
{
    static QThreadPool pool;
    static const bool once = [] {
        pool.setMaxThreadCount(1);
        return true;
    }();
    Q_UNUSED(once)
    return pool;
}

// Runs edit on a QSettings over a temporary copy of path, then moves the copy's
// bytes over path through QSaveFile.
template<typename Edit> bool editCopy(const QString& path, Edit edit, bool keepOld = true)
{
    const IniStore::EditHooks hooks = currentHooks();
    std::unique_lock<std::mutex> hold(iniStoreEditLock(), std::try_to_lock);
    if (!hold.owns_lock()) {
        if (hooks.waiting)
            hooks.waiting(path);
        hold.lock();
    }
    QTemporaryDir tmp;
    if (!tmp.isValid())
        return false;
    const QString copy = tmp.filePath(QStringLiteral("edit.ini"));
    if (keepOld && QFile::exists(path) && !QFile::copy(path, copy))
        return false;
    {
        QSettings ini(copy, QSettings::IniFormat);
        edit(ini);
        ini.sync();
        if (ini.status() == QSettings::AccessError)
            return false;
    }
    if (hooks.copied)
        hooks.copied(path);
    // Settings with nothing in them write no file: the result is then empty.
    QByteArray bytes;
    if (QFile::exists(copy)) {
        QFile in(copy);
        if (!in.open(QIODevice::ReadOnly))
            return false;
        bytes = in.readAll();
    }
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    out.write(bytes);
    return out.commit();
}

} // namespace

namespace IniStore {

QVariant ReadValue(const QString& path, const QString& group, const QString& key,
                   const QVariant& fallback)
{
    QSettings ini(path, QSettings::IniFormat);
    ini.beginGroup(group);
    return ini.value(key, fallback);
}

QString ReadText(const QString& path, const QString& group, const QString& key)
{
    const QVariant v = ReadValue(path, group, key);
    // A hand-edited list ("a, b") reads back as a string list: keep its text.
    if (v.type() == QVariant::StringList)
        return v.toStringList().join(QLatin1Char(','));
    return v.toString();
}

bool WriteValues(const QString& path, const QString& group, const QMap<QString, QVariant>& values)
{
    return editCopy(path, [&](QSettings& ini) {
        ini.beginGroup(group);
        for (auto it = values.begin(); it != values.end(); ++it) {
            if (it.value().isValid())
                ini.setValue(it.key(), it.value());
            else
                ini.remove(it.key());
        }
        ini.endGroup();
    });
}

bool ReplaceGroups(const QString& path, const QString& prefix,
                   const QMap<QString, QMap<QString, QVariant>>& groups)
{
    return editCopy(path, [&](QSettings& ini) {
        for (const QString& g : ini.childGroups())
            if (g.startsWith(prefix))
                ini.remove(g);
        for (auto it = groups.begin(); it != groups.end(); ++it) {
            ini.beginGroup(it.key());
            for (auto kv = it.value().begin(); kv != it.value().end(); ++kv)
                ini.setValue(kv.key(), kv.value());
            ini.endGroup();
        }
    });
}

bool Rewrite(const QString& path, const std::function<void(QSettings&)>& fill)
{
    return editCopy(path, fill, false);
}

struct WriteBehind::Shared
{
    QString path;
    QString group;
    std::mutex lock;
    std::condition_variable idle;
    QMap<QString, QVariant> pending;
    bool hasPending = false;
    bool running = false;
    bool lastOk = true;

    // On the writers' thread: writes until nothing waits.
    void drain()
    {
        std::unique_lock<std::mutex> hold(lock);
        while (hasPending) {
            const QMap<QString, QVariant> values = pending;
            hasPending = false;
            hold.unlock();
            const bool ok = WriteValues(path, group, values);
            hold.lock();
            lastOk = ok;
        }
        running = false;
        idle.notify_all();
    }
};

WriteBehind::WriteBehind(const QString& path, const QString& group)
    : m_shared(std::make_shared<Shared>())
{
    m_shared->path = path;
    m_shared->group = group;
}

WriteBehind::~WriteBehind()
{
    Flush();
}

void WriteBehind::Write(const QMap<QString, QVariant>& values)
{
    std::lock_guard<std::mutex> hold(m_shared->lock);
    m_shared->pending = values;
    m_shared->hasPending = true;
    if (m_shared->running)
        return;
    m_shared->running = true;
    // The task holds the state, so that it outlives a writer destroyed
    // while the task waits for its thread.
    std::shared_ptr<Shared> shared = m_shared;
    iniStoreWriters().start([shared] { shared->drain(); });
}

bool WriteBehind::Flush()
{
    std::unique_lock<std::mutex> hold(m_shared->lock);
    m_shared->idle.wait(hold, [this] { return !m_shared->running; });
    return m_shared->lastOk;
}

void SetEditHooks(const EditHooks& hooks)
{
    std::lock_guard<std::mutex> hold(iniStoreHooksLock());
    iniStoreHooks() = hooks;
}

} // namespace IniStore
