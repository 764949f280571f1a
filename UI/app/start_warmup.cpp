#include "app/start_warmup.h"

#include "app/single_application.h"
#include "common_util.h"
#include "svc_start_gate.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QPluginLoader>

#include <fontconfig/fontconfig.h>

#include <unistd.h>

StartWarmup::StartWarmup(Steps steps)
    : m_thread([this, steps] { Run(steps); })
{}

StartWarmup::~StartWarmup()
{
    ApplicationReady(false);
    Finish();
}

void StartWarmup::ApplicationReady(bool go, SingleApplication* app)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_appReady)
            return;
        m_appReady = true;
        m_pluginsWanted = go;
        m_app = go ? app : nullptr;
    }
    m_ready.notify_all();
}

SingleApplication::LockState StartWarmup::LockProbed()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_ready.wait(lock, [this] { return m_lockProbed; });
    return m_lockState;
}

void StartWarmup::WaitForFonts()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_ready.wait(lock, [this] { return m_fontsDone; });
}

bool StartWarmup::TakeSheet(SingleApplication::SkinSheet* sheet)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    if (m_sheetState == SheetState::Waiting) {
        m_sheetState = SheetState::Left; // the caller reads it now
        return false;
    }
    m_ready.wait(lock, [this] { return m_sheetState != SheetState::Reading; });
    if (m_sheetState != SheetState::Read)
        return false;
    m_sheetState = SheetState::Left;
    *sheet = std::move(m_sheet);
    return true;
}

void StartWarmup::Finish()
{
    if (m_thread.joinable())
        m_thread.join();
    if (m_lockThread.joinable())
        m_lockThread.join();
}

bool StartWarmup::LockHeld(const QString& lockName)
{
    // One the probe cannot tell counts as held.
    return SingleApplication::ProbeLock(lockName) != SingleApplication::LockState::Free;
}

void StartWarmup::BindLock(const QString& lockName)
{
    const int socket = SingleApplication::BindLock(lockName);
    SingleApplication* app = nullptr;
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_ready.wait(lock, [this] { return m_appReady; });
        app = m_app;
    }
    if (app)
        QMetaObject::invokeMethod(
            app, [app, socket] { app->ServeOn(socket); }, Qt::QueuedConnection);
    else if (socket >= 0)
        ::close(socket);
}

void StartWarmup::Run(Steps steps)
{
    // The lock first, then the store: the start asks for both right after
    // the application object. A folder another copy owns is not opened at
    // all, not even to read: that copy may be making or changing its schema.
    // The lock's socket is bound on a thread of its own, so that the store
    // does not wait behind the file system's journal.
    SingleApplication::LockState lockState = SingleApplication::LockState::Unknown;
    if (steps.lock || steps.store) {
        const QString lockName = SingleApplication::LockName(CCommonUtil::GetDefaultDataPath());
        lockState = SingleApplication::ProbeLock(lockName);
        if (steps.lock && lockState == SingleApplication::LockState::Free)
            m_lockThread = std::thread([this, lockName] { BindLock(lockName); });
    }
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_lockState = lockState;
        m_lockProbed = true;
    }
    m_ready.notify_all();
    const bool storeOpened = steps.store && lockState == SingleApplication::LockState::Free;
    if (storeOpened)
        SvcOpenStoreAhead();

    // fontconfig's configuration and font caches, which Qt's font database
    // otherwise loads on the GUI thread at the first font it resolves.
    // fontconfig keeps one current configuration per process, made once.
    if (steps.fonts)
        FcInit();
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_fontsDone = true;
    }
    m_ready.notify_all();

    // The skin's sheet, which the GUI thread reads right after it has made
    // the application object: about a tenth of the way to the login dialog
    // where making that object takes long (on a display). Read from the store
    // opened above, so never where another copy runs; left to the GUI thread
    // when it comes for the sheet first.
    bool readSheet = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        readSheet = storeOpened && steps.sheet && m_sheetState == SheetState::Waiting;
        m_sheetState = readSheet ? SheetState::Reading : SheetState::Left;
    }
    if (readSheet) {
        SingleApplication::SkinSheet sheet = SingleApplication::ReadSkinSheet();
        // Read into rules here too: the GUI thread cuts the login dialog's
        // part from them once the dialog is built.
        sheet.rules = StyleSheetRules(sheet.sheet);
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_sheet = std::move(sheet);
            m_sheetState = SheetState::Read;
        }
        m_ready.notify_all();
    }

    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_ready.wait(lock, [this] { return m_appReady; });
        if (!m_pluginsWanted || !steps.plugins)
            return;
    }
    // The picture plugins, which the first picture read loads and asks for
    // their formats; Qt gives their objects to the main thread.
    QImageReader::supportedImageFormats();
    // The icon engines (the dialog's SVG icons): their libraries only, loaded
    // and bound here; the icon loader of the GUI thread finds them in memory.
    const QStringList paths = QCoreApplication::libraryPaths();
    for (const QString& path : paths) {
        const QDir dir(path + QStringLiteral("/iconengines"));
        const QStringList names = dir.entryList(QDir::Files);
        for (const QString& name : names) {
            QPluginLoader plugin(dir.filePath(name));
            plugin.load();
        }
    }
}
