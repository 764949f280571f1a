// Program entry of the client: prepares the process, keeps the client to one
// copy, loads translation and skin, starts the service library, logs in and
// runs the event loop, then tears everything down in a fixed order.

#include "alarm/alarmrecord_linkpicture.h"
#include "app/client_types.h"
#include "app/single_application.h"
#include "common/client_log.h"
#include "frame/frame.h"
#include "login/login_dlg.h"
#include "service_manager.h"
#include "svc_crash_log.h"

#include <QDebug>
#include <QStyleFactory>

#include <csignal>
#include <pthread.h>

int main(int argc, char* argv[])
{
    signal(SIGPIPE, SIG_IGN);
    // Before any thread exists, so that every later thread inherits the mask.
    // A fatal signal stays deliverable: blocked, it killed the process at
    // once, past the handler that logs the stack.
    sigset_t all;
    sigfillset(&all);
    SvcCrashLog::RemoveFatalSignals(&all);
    if (pthread_sigmask(SIG_BLOCK, &all, nullptr) != 0)
        qDebug() << "Block SIGPIPE\n";

    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    RegisterQueuedTypes();

    SingleApplication app(argc, argv);
    // A crash leaves its stack in the data folder's log.
    SvcCrashLog::Install();
    QGuiApplication::setQuitOnLastWindowClosed(false);
    if (app.IsRunning())
        return 0;
    // This copy alone uses the data folder now: what a killed one left goes.
    AlarmRecordLinkPicture::RemoveLeftoverFolders();

    CServiceManager::GetInstance()->WriteVersionRecord();
    CServiceManager::GetInstance()->TakeImportCfgEffect();

    std::string language;
    CServiceManager::GetInstance()->GetSysConfig(SysConfigId::LANGUAGE, &language);
    installTranslation(QString::fromUtf8(language.c_str()));

    app.LoadStyleSheet();
    QCoreApplication::processEvents();
    QApplication::setFont(QApplication::font());

    CServiceManager* svc = CServiceManager::GetInstance();
    const int rc = svc ? svc->StartupService() : 1;
    if (rc != 0) {
        UiLog(5, "UI/main", __LINE__, QStringLiteral("service starup failed"));
        CServiceManager::DelInstance();
        return rc;
    }

    LoginDlg* login = LoginDlg::instance();
    if (login->autoLogin() || login->exec() == QDialog::Accepted) {
        app.SetActivationWindow(login->MainWindow());
        QApplication::exec();
        delete login;
        svc->CleanupService();
        CServiceManager::DelInstance();
        return 0;
    }
    // The dialog detaches its observers through the facade, so it goes first.
    delete login;
    svc->CleanupService();
    CServiceManager::DelInstance();
    return 0;
}
