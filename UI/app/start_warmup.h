#pragma once

// Work of the client's start that the login dialog's path needs but does not
// have to do itself (or must not wait for), run on a thread of its own from
// the first line of main() so that it overlaps the application object's
// set-up and the dialog's build on a second core: the single-copy lock probed
// and bound, the store opened (on a fresh data folder, made), the skin's
// sheet read from it, the system's font configuration loaded, and
// Qt's picture and icon plugins loaded. Each piece hands over through what
// already guards it (the library's store opens once, fontconfig and Qt's
// plugin loaders lock; the sheet is taken from the thread under its lock), so
// the GUI thread takes whatever is ready and does the rest itself as before.

#include "app/single_application.h"

#include <QString>

#include <condition_variable>
#include <mutex>
#include <thread>

class StartWarmup
{
public:
    // What the thread does; everything by default.
    struct Steps
    {
        bool store = true;
        bool sheet = true; // with the store only
        bool fonts = true;
        bool plugins = true;
        // The single-copy lock probed (also with the store, which it guards)
        // and, where no copy answers, bound on a thread of its own.
        bool lock = true;
    };

    // Starts the thread. While another copy holds the data folder's
    // single-copy lock (SingleApplication::LockName), the store is left to
    // the copy that owns the folder.
    explicit StartWarmup(Steps steps);
    ~StartWarmup();

    StartWarmup(const StartWarmup&) = delete;
    StartWarmup& operator=(const StartWarmup&) = delete;

    // The application object exists: the plugins may load (their loaders
    // read its library paths). With go false the thread skips them. With go
    // and app, app serves the lock bound ahead (SingleApplication::ServeOn,
    // queued to app's thread once bound); otherwise the bound socket closes.
    void ApplicationReady(bool go = true, SingleApplication* app = nullptr);
    // The single-copy lock as the thread probed it: waits for the probe, the
    // thread's first step.
    SingleApplication::LockState LockProbed();
    // Waits until the font configuration is loaded (at once when the thread
    // does not load it): a second load on the GUI thread meanwhile would
    // make a configuration of its own and throw one of the two away.
    void WaitForFonts();
    // The skin's sheet the thread read: waits while it reads it, and hands it
    // over. False when it did not read it, or has not begun to: then it
    // leaves it to the caller.
    bool TakeSheet(SingleApplication::SkinSheet* sheet);
    // Waits for the thread's end; the process may then tear Qt down.
    void Finish();

    // Whether a copy of the client holds the lock of that name: it accepts a
    // connection on it (one it cannot tell counts as held); an empty name is
    // no lock.
    static bool LockHeld(const QString& lockName);

private:
    void Run(Steps steps);
    void BindLock(const QString& lockName);

    std::mutex m_mutex;
    std::condition_variable m_ready;
    bool m_appReady = false;
    bool m_pluginsWanted = true;
    SingleApplication* m_app = nullptr;
    bool m_lockProbed = false;
    SingleApplication::LockState m_lockState = SingleApplication::LockState::Unknown;
    enum class SheetState { Waiting, Reading, Read, Left };
    SheetState m_sheetState = SheetState::Waiting;
    SingleApplication::SkinSheet m_sheet;
    bool m_fontsDone = false;
    std::thread m_lockThread; // started by m_thread, so made before it
    std::thread m_thread;     // last: it starts running what the rest holds
};
