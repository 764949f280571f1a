// Program entry of the client: prepares the process, keeps the client to one
// copy, loads translation and skin, starts the service library, logs in and
// runs the event loop, then tears everything down in a fixed order.

#include "alarm/alarmrecord_linkpicture.h"
#include "app/client_types.h"
#include "app/single_application.h"
#include "app/start_warmup.h"
#include "app/term_signal.h"
#include "common/camera_call.h"
#include "common/client_log.h"
#include "common/heap_policy.h"
#include "common/sheet_writer.h"
#include "common/window_surfaces.h"
#include "frame/frame.h"
#include "login/login_dlg.h"
#include "service_manager.h"
#include "svc_crash_log.h"
#include "svc_start_gate.h"
#include "wall_client/wall_client_dev_manage_form.h"
#include "wall_client/wall_client_sys_config_dlg.h"

#include <QCommandLineParser>
#include <QPointer>
#include <QScopeGuard>
#include <QThread>
#include <QTimer>

#include <QDebug>
#include <QStyleFactory>

#include <csignal>
#include <cstdio>
#include <functional>
#include <pthread.h>

namespace {

// What the client opens after the login: the main window, or one of the
// wall-client pages in a window of its own.
enum class StartPage { MainWindow, WallClientDevices, WallClientConfig };

// Reads the command line; prints the usage and ends the process on a value
// it does not know.
StartPage parseStartPage(const QCoreApplication& app)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QCoreApplication::translate("main", "Halvern video-surveillance client"));
    parser.addHelpOption();
    const QCommandLineOption wallClient(
        QStringLiteral("wall-client"),
        QCoreApplication::translate("main", "After the login, open the wall-client device "
                                            "manager (devices) or its settings (config) in "
                                            "place of the main window."),
        QStringLiteral("devices|config"));
    parser.addOption(wallClient);
    parser.process(app);
    if (!parser.isSet(wallClient))
        return StartPage::MainWindow;
    const QString page = parser.value(wallClient);
    if (page == QLatin1String("devices"))
        return StartPage::WallClientDevices;
    if (page == QLatin1String("config"))
        return StartPage::WallClientConfig;
    std::fprintf(
        stderr, "%s\n",
        qPrintable(QCoreApplication::translate("main", "Unknown wall-client page: %1").arg(page)));
    parser.showHelp(2);
    return StartPage::MainWindow;
}

// With HALVERN_STARTUP_MARKS set, the client prints a line when main() is
// entered (what the loader and the static initialisers cost comes before it),
// one when its application object is made, one when its login dialog is first
// painted, one when the library's start has ended and one when the main window
// is first painted after a login, for the benchmarks to time the start and to
// know what they measure.
bool startupMarksWanted()
{
    static const bool wanted = !qEnvironmentVariableIsEmpty("HALVERN_STARTUP_MARKS");
    return wanted;
}

void printStartupMark(const char* what)
{
    if (!startupMarksWanted())
        return;
    std::printf("halvern-mark %s\n", what);
    std::fflush(stdout);
}

// At a window's first paint: prints its mark, and once the paint is done
// runs what waited for the window to be on screen.
class FirstPaintMark : public QObject
{
public:
    FirstPaintMark(const char* mark, std::function<void()> painted)
        : m_mark(mark)
        , m_painted(std::move(painted))
    {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            printStartupMark(m_mark);
            QMetaObject::invokeMethod(this, m_painted, Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    const char* m_mark;
    std::function<void()> m_painted;
};

} // namespace

int main(int argc, char* argv[])
{
    printStartupMark("main");
    LimitHeapArenas();
    signal(SIGPIPE, SIG_IGN);
    // Before any thread exists, so that every later thread inherits the mask.
    // A fatal signal stays deliverable: blocked, it killed the process at
    // once, past the handler that logs the stack.
    sigset_t all;
    sigfillset(&all);
    SvcCrashLog::RemoveFatalSignals(&all);
    if (pthread_sigmask(SIG_BLOCK, &all, nullptr) != 0)
        qDebug() << "Block SIGPIPE\n";
    // What the login dialog's path needs and can have ahead, on a second
    // core from here on. A command line may end the process at once (its
    // help, a bad option): with one, the store waits for the start proper and
    // the thread ends before the line is read.
    const bool plainStart = argc <= 1;
    StartWarmup::Steps warmupSteps;
    warmupSteps.store = plainStart;
    warmupSteps.plugins = plainStart;
    warmupSteps.lock = plainStart;
    StartWarmup warmup(warmupSteps);

    UseRasterWindowsOnly();
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    RegisterQueuedTypes();

    SingleApplication app(argc, argv,
                          plainStart ? SingleApplication::LockProbe::Ahead
                                     : SingleApplication::LockProbe::Here);
    printStartupMark("application");
    if (plainStart)
        app.TakeProbeAhead(warmup.LockProbed());
    warmup.ApplicationReady(plainStart && !app.IsRunning(), &app);
    // Ended before the application object goes, however main() ends.
    const auto finishWarmup = qScopeGuard([&warmup] { warmup.Finish(); });
    if (!plainStart)
        warmup.Finish();
    const StartPage startPage = parseStartPage(app);
    // A crash leaves its stack in the data folder's log.
    SvcCrashLog::Install();
    QGuiApplication::setQuitOnLastWindowClosed(false);
    if (app.IsRunning())
        return 0;
    // This copy alone uses the data folder now: what a killed one left goes.
    AlarmRecordLinkPicture::RemoveLeftoverFolders();
    SheetWriter::RemoveLeftovers();

    CServiceManager* svc = CServiceManager::GetInstance();
    // A package an import staged applies before the library starts.
    svc->TakeImportCfgEffect();
    // What the login dialog reads (its language, its skin, the saved login)
    // comes from the store, opened for reading at once; the rest of the start
    // (the store's deep check, the simulated site, the first administrator)
    // runs on the library's thread while the dialog shows, and a login waits
    // for it.
    std::string language;
    svc->GetSysConfig(SysConfigId::LANGUAGE, &language);
    installTranslation(QString::fromUtf8(language.c_str()));

    // The skin's colours and pictures now; of its sheet, the dialog's rules
    // first and the rest once the dialog is painted. The warm-up thread has
    // read them meanwhile, which stands unless the skin record it read them
    // from has changed since.
    SingleApplication::SkinSheet ahead;
    CCustomMainColor skin;
    const bool readAhead = warmup.TakeSheet(&ahead);
    if (readAhead)
        svc->GetSysConfig(SysConfigId::MAIN_COLOR, &skin);
    const QString sheet = readAhead && ahead.IsOf(skin) ? app.TakeStyleSheet(ahead)
                                                        : app.ReadStyleSheet();
    QCoreApplication::processEvents();
    warmup.WaitForFonts();
    QApplication::setFont(QApplication::font());
    LoginDlg* login = LoginDlg::instance();
    app.ApplyStyleSheetFirstTo(sheet, login);

    // The start's own thread waits until the dialog is painted (or until a
    // login needs it): on two cores it would take the dialog's processor.
    SvcHoldBackgroundStart();
    int startFailure = svc->StartupServiceBegin();
    if (startFailure != 0) {
        UiLog(5, "UI/main", __LINE__, QStringLiteral("service starup failed"));
        delete login;
        CServiceManager::DelInstance();
        return startFailure;
    }

    // The end of the start, told on the GUI thread. A failure found after the
    // dialog is shown ends the client with the start's code, as one found
    // before it does.
    bool startEnded = false;
    QThread* startWatch = QThread::create(
        [svc, &startFailure] { startFailure = svc->StartupServiceWait(); });
    startWatch->setObjectName(QStringLiteral("start-watch"));
    QObject::connect(startWatch, &QThread::finished, &app, [svc, &startFailure, &startEnded] {
        startEnded = true;
        printStartupMark(startFailure == 0 ? "library-started" : "library-start-failed");
        if (startFailure != 0) {
            UiLog(5, "UI/main", __LINE__, QStringLiteral("service starup failed"));
            QCoreApplication::exit(startFailure);
            return;
        }
        svc->WriteVersionRecord();
    });
    startWatch->start();
    const auto endStart = [&] {
        SvcReleaseBackgroundStart();
        svc->StartupServiceWait();
        startWatch->wait();
        delete startWatch;
        startWatch = nullptr;
    };

    // The held start goes once the dialog is painted; a login that needs it
    // sooner lets it go itself, and a dialog never painted (a hidden screen)
    // holds nothing back for long.
    FirstPaintMark firstPaint("login-dialog-shown", &SvcReleaseBackgroundStart);
    login->installEventFilter(&firstPaint);
    QTimer::singleShot(2000, &firstPaint, &SvcReleaseBackgroundStart);
    QPointer<WallClientDevManageForm> devices;
    if (startPage != StartPage::MainWindow) {
        login->SetMainWindowShown(false);
        QObject::connect(login, &LoginDlg::loginFinished, login, [&devices, startPage, &app] {
            if (startPage == StartPage::WallClientConfig) {
                WallClientSysConfigDlg config(nullptr);
                QCoreApplication::exit(config.exec());
                return;
            }
            if (devices)
                return; // a login after a lost session: the page stays
            devices = new WallClientDevManageForm(nullptr);
            devices->setAttribute(Qt::WA_DeleteOnClose);
            devices->setWindowTitle(
                QCoreApplication::translate("main", "Wall Client Device Management"));
            QObject::connect(devices, &QObject::destroyed, &app, &QCoreApplication::quit);
            app.SetActivationWindow(devices);
            devices->show();
        });
    }
    // The main window's first paint after a login.
    FirstPaintMark mainPaint("main-window-shown", [] {});
    if (startupMarksWanted() && startPage == StartPage::MainWindow) {
        QObject::connect(login, &LoginDlg::loginFinished, &mainPaint, [login, &mainPaint] {
            if (QWidget* frame = login->MainWindow())
                frame->installEventFilter(&mainPaint);
        });
    }
    // A session's log-out ends the client as its own exit does.
    TermSignal term([login = QPointer<LoginDlg>(login)] {
        if (Frame* frame = login ? login->MainWindow() : nullptr)
            frame->LeaveUnasked();
        else
            QCoreApplication::exit(0);
    });
    const bool loggedIn = login->autoLogin();
    // Logged in without the dialog: the main window opens under the whole skin.
    if (loggedIn)
        app.ApplyWholeStyleSheet();
    // A failed auto-login waited for the start: its failure, told meanwhile,
    // must not open the dialog.
    QCoreApplication::processEvents();
    if ((startEnded && startFailure != 0) || (!loggedIn && login->exec() != QDialog::Accepted)) {
        // The dialog detaches its observers through the facade, so it goes first.
        delete login;
        endStart();
        if (startFailure != 0) {
            CServiceManager::DelInstance();
            return startFailure;
        }
        svc->CleanupService();
        CServiceManager::DelInstance();
        return 0;
    }
    if (startPage == StartPage::MainWindow)
        app.SetActivationWindow(login->MainWindow());
    const int result = QApplication::exec();
    delete devices;
    delete login;
    // A camera call still out ends within the library's time limit; it must
    // not outlive the facade.
    CameraCall::WaitForAll();
    endStart();
    if (startFailure != 0) {
        CServiceManager::DelInstance();
        return startFailure;
    }
    svc->CleanupService();
    CServiceManager::DelInstance();
    return startPage == StartPage::WallClientConfig ? result : 0;
}
