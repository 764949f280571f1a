#pragma once

// The client's main window in this process, brought up as the client does:
// its heap held as the client holds it, the skin's whole sheet on the
// application, the library started, the operator logged in through the
// login dialog, the main window shown. For the benchmarks that measure the
// client's own pages; prepare() comes first in main().

#include "alarm/alarm_view_widget.h"
#include "app/single_application.h"
#include "common/heap_policy.h"
#include "common/window_surfaces.h"
#include "device/guide_adddev.h"
#include "flood_probe.h"
#include "frame/frame.h"
#include "login/login_dlg.h"
#include "service_manager.h"
#include "video/live_video_manager.h"
#include "video/video_play.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLineEdit>
#include <QTimer>

#include <cstdio>
#include <functional>
#include <malloc.h>

namespace BenchClient {

// What the client's main() does first: its heap's arenas limited and its
// windows kept raster surfaces.
inline void prepare()
{
    LimitHeapArenas();
    UseRasterWindowsOnly();
}

using HalvernTest::residentMb;
using HalvernTest::statusMb;

// Threads of this process.
inline int threads()
{
    return int(HalvernTest::statusFigure("Threads"));
}

// The C library's heap in use, in MB (every arena's).
inline double heapInUseMb()
{
    const struct mallinfo2 m = mallinfo2();
    return double(m.uordblks + m.hblkhd) / 1048576.0;
}

// The C library's heap held from the system, in MB: in use and free.
inline double heapHeldMb()
{
    const struct mallinfo2 m = mallinfo2();
    return double(m.arena + m.hblkhd) / 1048576.0;
}

// Runs the event loop until done() or limitMs; true when done() held.
inline bool waitFor(const std::function<bool()>& done, int limitMs)
{
    QElapsedTimer t;
    t.start();
    QEventLoop loop;
    QTimer check;
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
        if (done() || t.elapsed() >= limitMs)
            loop.quit();
    });
    check.start(20);
    if (!done())
        loop.exec();
    return done();
}

inline void settle(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Starts the library and logs in as admin through the login dialog; the
// main window, or null (said on stderr) when it did not show.
inline Frame* logIn(const char* password)
{
    CServiceManager* svc = CServiceManager::GetInstance();
    if (const int rc = svc->StartupService()) {
        std::fprintf(stderr, "the library did not start (%d)\n", rc);
        return nullptr;
    }
    LoginDlg* dlg = LoginDlg::instance();
    dlg->show();
    dlg->findChild<QLineEdit*>(QStringLiteral("lineEdit_UserName"))
        ->setText(QStringLiteral("admin"));
    dlg->findChild<QLineEdit*>(QStringLiteral("lineEdit_Pwd"))
        ->setText(QString::fromLatin1(password));
    dlg->on_btnLogin_clicked();
    if (!waitFor([dlg] { return dlg->MainWindow() && dlg->MainWindow()->isVisible(); }, 60000)) {
        std::fprintf(stderr, "the main window did not show after the login\n");
        return nullptr;
    }
    Frame* frame = dlg->MainWindow();
    if (frame->AddDeviceGuide())
        frame->AddDeviceGuide()->hide();
    // The client idle after the login: the alarm view's panes, made ahead in
    // idle time once the window shows, are there.
    LiveVideoManager* alarmPanes = frame->AlarmView()->VideoManager();
    if (!waitFor([alarmPanes] { return alarmPanes->Pane(AlarmViewWidget::kReadyPanes - 1); },
                 60000)) {
        std::fprintf(stderr, "the alarm view's panes were not made after the login\n");
        return nullptr;
    }
    return frame;
}

// Logs out and ends the library, the main window with the login dialog.
inline void logOut()
{
    delete LoginDlg::instance();
    CServiceManager* svc = CServiceManager::GetInstance();
    svc->CleanupService();
    CServiceManager::DelInstance();
}

} // namespace BenchClient
