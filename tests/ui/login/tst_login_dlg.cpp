// The login dialog against the embedded default site: logging in and the
// result messages, the start-up record and server history it keeps, the
// modes, automatic login, the language switch and the session events.

#include "../../../svc/src/core/secrets.h"
#include "common/ini_store.h"
#include "common_util.h"
#include "dialogs/my_messag_box.h"
#include "frame/auxiliary_monitor_form.h"
#include "frame/frame.h"
#include "frame/frame_statue.h"
#include "frame/window_state.h"
#include "library_events.h"
#include "login/login_cloud_device.h"
#include "login/login_dlg.h"
#include "login/login_progress.h"
#include "message_answerer.h"
#include "schedule/recplan_form.h"
#include "service_manager.h"
#include "sim_site.h"
#include "skin/style_sheet.h"
#include "skin_switch.h"
#include "svc_beans_plan.h"
#include "svc_codes.h"
#include "task/multi_download_window.h"
#include "test_env.h"
#include "trees/sidebar.h"
#include "video/video_play.h"
#include "video/video_play_dlg.h"
#include "video/widget_form.h"
#include "when_open.h"
#include "widgets/custom_check.h"

#include <QBackingStore>
#include <QComboBox>
#include <QDir>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A login hashes the password and starts the session on a task thread; on a
// busy machine that takes longer than the default five seconds.
constexpr int kLoginWaitMs = 30000;

CServiceManager* manager()
{
    return CServiceManager::GetInstance();
}

CStartupParam startupRecord()
{
    CStartupParam p;
    manager()->GetSysConfig(SysConfigId::STARTUP, &p);
    return p;
}

using HalvernTest::child;

// The module folder of this program alone: the build's bin/, where every
// test program runs, holds a config.ini that others write too (the
// screenshot tests log in through the dialog), and this test removes the
// history and checks its exact contents. The installed run-time files are
// linked into it.
QTemporaryDir& moduleDir()
{
    static QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/halvern-login-module-XXXXXX"));
    return dir;
}

// Empty when the program's module folder is its own now, else why not.
QString useOwnModuleDir()
{
    const QString installed = CCommonUtil::GetModulePath();
    if (!moduleDir().isValid())
        return moduleDir().errorString();
    for (const QString& folder : {QStringLiteral("res"), QStringLiteral("lang")}) {
        QFile target(installed + folder);
        if (!target.link(moduleDir().filePath(folder)))
            return QStringLiteral("%1: %2").arg(target.fileName(), target.errorString());
    }
    qputenv("HALVERN_MODULE_DIR", QFile::encodeName(moduleDir().path() + QLatin1Char('/')));
    return QString();
}

QString historyFile()
{
    return moduleDir().filePath(QStringLiteral("config.ini"));
}

QString storedHistory()
{
    return QSettings(historyFile(), QSettings::IniFormat).value("Login/Servers").toString();
}

// What the history file holds, for a failure's message: a history read as
// empty may be a file that is gone or one whose servers line is.
QString historyFileState()
{
    QFile file(historyFile());
    if (!file.exists())
        return QStringLiteral("%1 does not exist").arg(historyFile());
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("%1 cannot be read").arg(historyFile());
    return QStringLiteral("%1 (%2 bytes, modified %3) holds \"%4\"")
        .arg(historyFile())
        .arg(file.size())
        .arg(QFileInfo(file).lastModified().toString(Qt::ISODateWithMs),
             QString::fromUtf8(file.readAll()).replace(QLatin1Char('\n'), QStringLiteral("\\n")));
}

void setHistory(const QString& value)
{
    QSettings ini(historyFile(), QSettings::IniFormat);
    ini.setValue("Login/Servers", value);
}

} // namespace

class TestLoginDlg : public QObject
{
    Q_OBJECT
    LoginDlg* dlg = nullptr;

    void typeAndLogin(const QString& user, const QString& password)
    {
        child<QLineEdit>(dlg, "lineEdit_UserName")->setText(user);
        child<QLineEdit>(dlg, "lineEdit_Pwd")->setText(password);
        QTest::keyClick(dlg, Qt::Key_Return);
    }

    // The administrator logged in through the dialog with the main window on
    // screen, and an operator of live view added for a switch; the main
    // window, null when the login did not get there.
    Frame* adminInWithOperator(const char* name, const char* password, CUserBean& other)
    {
        other.name = name;
        other.password = password;
        other.level = USER_LEVEL_OPERATOR;
        other.menuRights = {SvcRight::LIVE_VIEW};
        typeAndLogin(QStringLiteral("admin"), QString::fromLatin1(HalvernTest::adminPassword()));
        if (!QTest::qWaitFor([this] { return dlg->MainWindow() && dlg->MainWindow()->isVisible(); },
                             kLoginWaitMs)
            || manager()->UserAddElement(other) != 0)
            return nullptr;
        return dlg->MainWindow();
    }

private slots:
    void initTestCase()
    {
        const QString notOwn = useOwnModuleDir();
        QVERIFY2(notOwn.isEmpty(), qPrintable(notOwn));
        QCOMPARE(manager()->StartupService(), 0);
    }

    void init()
    {
        manager()->SessionLogout();
        dlg = LoginDlg::instance();
        dlg->show();
    }

    void cleanup() { delete dlg; }

    void cleanupTestCase()
    {
        QFile::remove(historyFile());
        manager()->CleanupService();
        CServiceManager::DelInstance();
    }

    void emptyUserNameAsksForIt()
    {
        HalvernTest::MessageAnswerer catcher;
        typeAndLogin(QString(), QStringLiteral("secret"));
        QTRY_COMPARE(catcher.texts, QStringList{QStringLiteral("Please enter the username.")});
        QVERIFY(!dlg->IsBusy());
        QCOMPARE(manager()->SessionGetLoginStatus(), 0);
    }

    void wrongPasswordKeepsDialogWithMessage()
    {
        HalvernTest::MessageAnswerer catcher;
        typeAndLogin(QStringLiteral("admin"), QStringLiteral("wrong"));
        QTRY_COMPARE(catcher.texts.size(), 1);
        QVERIFY2(
            catcher.texts.first().startsWith(QStringLiteral("Incorrect username or password.")),
            qPrintable(catcher.texts.first()));
        QVERIFY(dlg->isVisible());
        QCOMPARE(child<QLineEdit>(dlg, "lineEdit_UserName")->text(), QStringLiteral("admin"));
        QCOMPARE(manager()->SessionGetLoginStatus(), 0);
    }

    // Regression: every failed login read "Incorrect username or password.",
    // an unreachable server and a locked account included.
    void resultCheckNamesWhatHappened()
    {
        HalvernTest::MessageAnswerer catcher;
        QVERIFY(LoginDlg::checkLoginResult(0, nullptr));
        QVERIFY(catcher.texts.isEmpty());
        bool quit = true;
        QVERIFY(!LoginDlg::checkLoginResult(SvcErr::SERVER_UNREACHABLE, &quit));
        QVERIFY(!quit);
        QVERIFY(!LoginDlg::checkLoginResult(SvcErr::USER_NOT_FOUND, &quit));
        QTRY_COMPARE(catcher.texts.size(), 2);
        QVERIFY(!catcher.texts.at(0).contains(QStringLiteral("Incorrect username or password")));
        QCOMPARE(catcher.texts.at(1), QStringLiteral("Incorrect username or password."));
    }

    void loginSavesRecordAndHistoryAndShowsMainWindow_data()
    {
        QTest::addColumn<bool>("savePassword");
        QTest::addColumn<bool>("autoLogin");
        QTest::newRow("nothing kept") << false << false;
        QTest::newRow("save password") << true << false;
        QTest::newRow("auto login") << false << true;
    }

    void loginSavesRecordAndHistoryAndShowsMainWindow()
    {
        QFETCH(bool, savePassword);
        QFETCH(bool, autoLogin);
        CStartupParam before = startupRecord();
        before.server.clear();
        before.autoLogin = 0;
        before.savePassword = 0;
        manager()->SetSysConfig(SysConfigId::STARTUP, &before);
        QFile::remove(historyFile());
        dlg->SetMode(0);
        child<CustomCheck>(dlg, "checkRemPsw")->SetChecked(savePassword);
        child<CustomCheck>(dlg, "checkAutoLogin")->SetChecked(autoLogin);

        typeAndLogin(QStringLiteral("admin"), QString::fromLatin1(HalvernTest::adminPassword()));
        QTRY_VERIFY_WITH_TIMEOUT(!dlg->isVisible(), kLoginWaitMs);
        QCOMPARE(dlg->result(), int(QDialog::Accepted));
        QTRY_VERIFY_WITH_TIMEOUT(dlg->MainWindow() && dlg->MainWindow()->isVisible(), kLoginWaitMs);
        QVERIFY(!dlg->Progress()->isVisible());

        // The status bar's download window follows the login's favourites flag.
        Sidebar* side = dlg->MainWindow()->Statue()->MultiDownload()->SideBar();
        for (const bool shown : {false, true}) {
            emit dlg->hide_collect(shown);
            QCOMPARE(side->Info(SIDEBAR_BTN_COLLECT).visible, shown);
        }

        const CStartupParam after = startupRecord();
        CUserBean session;
        manager()->SessionQueryUserInfo(session);
        QCOMPARE(after.user, std::string("admin"));
        QCOMPARE(after.loginType, 0);
        QCOMPARE(after.savePassword, savePassword ? 1 : 0);
        QCOMPARE(after.autoLogin, autoLogin ? 1 : 0);
        // The password is kept only when it is to be filled in or used again;
        // the library gives it out only before a login, to the login dialog.
        QCOMPARE(after.password, std::string());
        manager()->SessionLogout();
        QCOMPARE(startupRecord().password, savePassword || autoLogin
                                               ? std::string(HalvernTest::adminPassword())
                                               : std::string());
        QCOMPARE(HalvernTest::loginAdmin(), 0);
        // The default server takes no address; the record keeps the one reached.
        QCOMPARE(after.server, session.server);
        QCOMPARE(after.port, session.port);
        const QString history = storedHistory();
        if (history != QString::fromStdString(session.server))
            qWarning("history after the login: %s", qPrintable(historyFileState()));
        QCOMPARE(history, QString::fromStdString(session.server));
    }

    // The wall-client edition's page opens in place of the main window: a
    // login shows neither the main window nor the auxiliary windows the last
    // session left.
    void pageInPlaceOfTheMainWindow()
    {
        CStartupParam startup = startupRecord();
        startup.restoreWindows = 1;
        manager()->SetSysConfig(SysConfigId::STARTUP, &startup);
        const QString group = WindowState::UserGroup(QStringLiteral("127.0.0.1"),
                                                     QStringLiteral("admin"));
        QVERIFY(IniStore::WriteValues(
            Frame::configPath(), group,
            {{WindowState::kLastOpenPage, QStringLiteral("0%9")},
             {WindowState::kCurrentPage, QStringLiteral("0%9")},
             {WindowState::kLastScreenPos, QStringLiteral("0_0_0_1%0_100_100_0")}}));
        dlg->SetMainWindowShown(false);
        QWidget page;
        connect(dlg, &LoginDlg::loginFinished, &page, [&page] { page.show(); });
        typeAndLogin(QStringLiteral("admin"), QString::fromLatin1(HalvernTest::adminPassword()));
        QTRY_VERIFY_WITH_TIMEOUT(page.isVisible(), kLoginWaitMs);
        QVERIFY(dlg->MainWindow());
        QVERIFY(!dlg->MainWindow()->isVisible());
        QVERIFY(dlg->MainWindow()->AuxWindows().isEmpty());
        QWidgetList shown;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible())
                shown << w;
        QCOMPARE(shown, QWidgetList{&page});
        QVERIFY(!dlg->MainWindow()->MadePage(9));
        // The main window's stored layout is the main window's to restore.
        dlg->MainWindow()->SetLoginState(false);
        QCOMPARE(IniStore::ReadText(Frame::configPath(), group, WindowState::kLastOpenPage),
                 QStringLiteral("0%9"));
        QVERIFY(IniStore::WriteValues(Frame::configPath(), group,
                                      {{WindowState::kLastOpenPage, QString()},
                                       {WindowState::kCurrentPage, QString()},
                                       {WindowState::kLastScreenPos, QString()}}));
    }

    void serverHistoryIsAppendedOnceAndDeletedByValue()
    {
        setHistory(QStringLiteral("a$b$a"));
        dlg->SetMode(0);
        auto* combo = child<QComboBox>(dlg, "cbxServer");
        QCOMPARE(combo->count(), 3);
        dlg->OnDeleteItem(combo->model()->index(0, 0));
        QCOMPARE(combo->count(), 2);
        QCOMPARE(storedHistory(), QStringLiteral("b"));

        combo->lineEdit()->setText(QStringLiteral("b"));
        dlg->saveServerHistory();
        QCOMPARE(storedHistory(), QStringLiteral("b"));
        combo->lineEdit()->setText(QStringLiteral("B"));
        dlg->saveServerHistory();
        QCOMPARE(storedHistory(), QStringLiteral("b$B"));

        setHistory(QString());
        dlg->SetMode(0);
        child<QLineEdit>(dlg, "EditIP")->setText(QStringLiteral("10.0.0.9"));
        QCOMPARE(combo->lineEdit()->text(), QStringLiteral("10.0.0.9"));
        QFile::remove(historyFile());
    }

    void serverListDeletesTheEntryWhoseCrossIsClicked()
    {
        setHistory(QStringLiteral("10.0.0.1$10.0.0.2"));
        dlg->SetMode(0);
        QVERIFY(QTest::qWaitForWindowExposed(dlg));
        auto* combo = child<QComboBox>(dlg, "cbxServer");
        combo->showPopup();
        auto* list = qobject_cast<QListView*>(combo->view());
        QVERIFY(list);
        QTRY_VERIFY(list->isVisible());
        const QRect row = list->visualRect(combo->model()->index(0, 0));
        // The cross sits at the row's right end, drawn while the mouse is over it.
        const QPoint cross(row.width() - 9, row.top() + (row.bottom() - row.top() - 12) / 2 + 6);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cross);
        QTRY_COMPARE(combo->count(), 1);
        QCOMPARE(combo->itemText(0), QStringLiteral("10.0.0.2"));
        QCOMPARE(storedHistory(), QStringLiteral("10.0.0.2"));
        combo->hidePopup();
        QFile::remove(historyFile());
    }

    void autoLoginFromRecordSkipsDialog()
    {
        delete dlg;
        dlg = nullptr;
        QVERIFY(HalvernTest::loginAdmin() == 0);
        CUserBean session;
        manager()->SessionQueryUserInfo(session);
        manager()->SessionLogout();
        CStartupParam p = startupRecord();
        p.autoLogin = 1;
        p.loginType = 0;
        p.server = session.server;
        p.port = session.port;
        p.user = "admin";
        p.password = HalvernTest::adminPassword();
        manager()->SetSysConfig(SysConfigId::STARTUP, &p);

        dlg = LoginDlg::instance();
        QVERIFY(dlg->autoLogin());
        QVERIFY(!dlg->isVisible());
        QCOMPARE(manager()->SessionGetLoginStatus(), 1);
        QTRY_VERIFY_WITH_TIMEOUT(dlg->MainWindow() && dlg->MainWindow()->isVisible(), kLoginWaitMs);

        p.autoLogin = 0;
        manager()->SetSysConfig(SysConfigId::STARTUP, &p);
        manager()->SessionLogout();
        QVERIFY(!dlg->autoLogin());
    }

    // Regression: a saved password the key no longer opened was tried as an
    // empty one, and five starts locked the account.
    void autoLoginWithUnreadablePasswordShowsTheDialog()
    {
        if (manager()->SessionGetLoginStatus() != 1)
            QCOMPARE(HalvernTest::loginAdmin(), 0);
        CStartupParam p = startupRecord();
        p.autoLogin = 1;
        p.loginType = 0;
        p.user = "admin";
        p.password = HalvernTest::adminPassword();
        QCOMPARE(manager()->SetSysConfig(SysConfigId::STARTUP, &p), 0);
        manager()->SessionLogout();

        // Another key in place of the one the password was saved with.
        const QString keyPath = HalvernTest::dataDir() + "secret.key";
        QFile key(keyPath);
        QVERIFY(key.open(QIODevice::ReadWrite));
        const QByteArray original = key.readAll();
        QCOMPARE(original.size(), 32);
        key.seek(0);
        key.write(QByteArray(32, 'x'));
        key.close();
        svc::forgetInstallationKeys();

        const QString logPath = HalvernTest::dataDir() + "log/halvern.log";
        const qint64 logBefore = QFileInfo(logPath).size();
        QVERIFY(!dlg->autoLogin());
        QCOMPARE(manager()->SessionGetLoginStatus(), 0);
        QFile log(logPath);
        QVERIFY(log.open(QIODevice::ReadOnly));
        log.seek(logBefore);
        const QByteArray lines = log.readAll();
        QVERIFY(!lines.contains("Failed login"));
        QVERIFY(lines.contains("Auto-login skipped"));

        QVERIFY(key.open(QIODevice::WriteOnly | QIODevice::Truncate));
        key.write(original);
        key.close();
        svc::forgetInstallationKeys();
        QCOMPARE(HalvernTest::loginAdmin(), 0);
        p.autoLogin = 0;
        QCOMPARE(manager()->SetSysConfig(SysConfigId::STARTUP, &p), 0);
        manager()->SessionLogout();
    }

    void lockModeUnlocksOnlyWithRightPassword()
    {
        QCOMPARE(HalvernTest::loginAdmin(), 0);
        HalvernTest::MessageAnswerer catcher;
        dlg->hide();
        dlg->showReloginMessage(3, -1);
        QVERIFY(dlg->isVisible());
        QVERIFY(!child<QLineEdit>(dlg, "lineEdit_UserName")->isEnabled());
        QCOMPARE(child<QLineEdit>(dlg, "lineEdit_UserName")->text(), QStringLiteral("admin"));
        QTest::keyClick(dlg, Qt::Key_Escape);
        QVERIFY(dlg->isVisible());
        typeAndLogin(QStringLiteral("admin"), QStringLiteral("wrong"));
        QTRY_COMPARE(catcher.texts, QStringList{QStringLiteral("Incorrect password.")});
        QVERIFY(dlg->isVisible());
        child<QLineEdit>(dlg, "lineEdit_Pwd")
            ->setText(QString::fromLatin1(HalvernTest::adminPassword()));
        QTest::keyClick(dlg, Qt::Key_Return);
        QVERIFY(!dlg->isVisible());
        QCOMPARE(manager()->SessionGetLoginStatus(), 1);
    }

    void sessionLossOpensReloginWithReason_data()
    {
        QTest::addColumn<int>("reason");
        QTest::addColumn<QString>("message");
        QTest::newRow("disconnected") << 3 << "Disconnected from server. Please log in again.";
        QTest::newRow("alarm subscription") << 7
                                            << "An alarm subscription exception has occurred. "
                                               "Please log in again.";
        QTest::newRow("unknown reason") << 9 << QString();
    }

    void sessionLossOpensReloginWithReason()
    {
        QFETCH(int, reason);
        QFETCH(QString, message);
        typeAndLogin(QStringLiteral("admin"), QString::fromLatin1(HalvernTest::adminPassword()));
        QTRY_VERIFY_WITH_TIMEOUT(dlg->MainWindow() && dlg->MainWindow()->isVisible(), kLoginWaitMs);

        HalvernTest::MessageAnswerer catcher;
        HalvernTest::deliverEvent(dlg, CEventBean(SvcEvent::SESSION_LOST, reason, 0, -1));
        QTRY_VERIFY_WITH_TIMEOUT(dlg->isVisible(), kLoginWaitMs);
        QCOMPARE(dlg->GetMode(), 4);
        QTRY_VERIFY_WITH_TIMEOUT(!dlg->MainWindow()->isVisible(), kLoginWaitMs);
        QCOMPARE(catcher.texts, message.isEmpty() ? QStringList() : QStringList{message});
        QCOMPARE(manager()->SessionGetLoginStatus(), 0);
    }

    // Hidden through the session, the dialog and its progress keep no
    // picture of themselves (a surface of a pixel); shown again for a lost session, the dialog's
    // surface is its size again and holds what it paints.
    void dialogHiddenThroughTheSessionKeepsNoSurface()
    {
        QVERIFY(QTest::qWaitForWindowExposed(dlg));
        QTRY_COMPARE(dlg->backingStore()->size(), dlg->size());
        typeAndLogin(QStringLiteral("admin"), QString::fromLatin1(HalvernTest::adminPassword()));
        QTRY_VERIFY_WITH_TIMEOUT(dlg->MainWindow() && dlg->MainWindow()->isVisible(), kLoginWaitMs);
        QVERIFY(!dlg->isVisible());
        QCOMPARE(dlg->backingStore()->size(), QSize(1, 1));
        auto* progress = dlg->findChild<LoginProgress*>();
        QVERIFY(progress && progress->backingStore() && !progress->isVisible());
        QCOMPARE(progress->backingStore()->size(), QSize(1, 1));

        HalvernTest::MessageAnswerer catcher;
        HalvernTest::deliverEvent(dlg, CEventBean(SvcEvent::SESSION_LOST, 3, 0, -1));
        QTRY_VERIFY_WITH_TIMEOUT(dlg->isVisible(), kLoginWaitMs);
        QVERIFY(QTest::qWaitForWindowExposed(dlg));
        QTRY_COMPARE(dlg->backingStore()->size(), dlg->size());
        auto* shown = dynamic_cast<QImage*>(dlg->backingStore()->paintDevice());
        QVERIFY(shown);
        const QImage drawn = dlg->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage onScreen = shown->convertToFormat(QImage::Format_RGB32);
        for (const char* name : {"btnLogin", "lineEdit_UserName"}) {
            auto* w = child<QWidget>(dlg, name);
            const QPoint at = w->mapTo(dlg, QPoint(w->width() / 2, w->height() / 4));
            QCOMPARE(onScreen.pixel(at), drawn.pixel(at));
        }
    }

    void sessionLossStopsFloatingVideoAndClosesOtherWindows()
    {
        if (manager()->SessionGetLoginStatus() != 1)
            QCOMPARE(HalvernTest::loginAdmin(), 0);
        const CHN_ID camera = HalvernTest::firstChannelOf("Camera 01");
        QVERIFY(camera > 0);
        WidgetForm floating(true);
        floating.show();
        QWidget other;
        other.show();
        QVERIFY(QTest::qWaitForWindowExposed(&floating));
        floating.GetPlayDlg()->PlayLive(camera);
        VideoPlay* pane = floating.GetPlayDlg()->GetVideoPlay();
        QTRY_COMPARE(pane->GetStatusInfo()->nPlayStatus, 2);

        dlg->OnRelogin(3);
        QVERIFY(floating.isVisible());
        QVERIFY(!other.isVisible());
        QTRY_COMPARE(pane->GetStatusInfo()->nPlayStatus, 0);
    }

    // Regression: a lost session closed the auxiliary windows before the
    // logout saved the window layout, so the next login brought none back.
    void sessionLossKeepsAuxiliaryWindowsForTheNextLogin()
    {
        typeAndLogin(QStringLiteral("admin"), QString::fromLatin1(HalvernTest::adminPassword()));
        QTRY_VERIFY_WITH_TIMEOUT(dlg->MainWindow() && dlg->MainWindow()->isVisible(), kLoginWaitMs);
        Frame* frame = dlg->MainWindow();
        const QString group = frame->userGroup();
        frame->OnDragTabOut(TAB_PAGE_VIEW_CONFIG);
        QCOMPARE(frame->AuxWindows().size(), 1);

        HalvernTest::MessageAnswerer catcher;
        HalvernTest::deliverEvent(dlg, CEventBean(SvcEvent::SESSION_LOST, 3, 0, -1));
        QTRY_VERIFY_WITH_TIMEOUT(!frame->isVisible(), kLoginWaitMs);
        QCOMPARE(catcher.texts,
                 QStringList{QStringLiteral("Disconnected from server. Please log in again.")});
        const QStringList windows = IniStore::ReadText(Frame::configPath(), group,
                                                       WindowState::kLastOpenPage)
                                        .split(QLatin1Char('%'));
        QCOMPARE(windows.size(), 2);
        QCOMPARE(windows.last(), QStringLiteral("9"));
        QTRY_VERIFY(frame->AuxWindows().isEmpty());

        typeAndLogin(QStringLiteral("admin"), QString::fromLatin1(HalvernTest::adminPassword()));
        QTRY_VERIFY_WITH_TIMEOUT(frame->isVisible(), kLoginWaitMs);
        QCOMPARE(frame->AuxWindows().size(), 1);
        QCOMPARE(frame->AuxWindows().first()->GetTabPages(),
                 QList<TAB_PAGE_E>{TAB_PAGE_VIEW_CONFIG});
    }

    // Regression: Escape in the device choice ended it with 0, taken for a
    // device login: record 100 was written and the main window built with no
    // device session.
    void escapeInCloudDeviceChoiceKeepsTheLoginOpen()
    {
        const CStartupParam before = startupRecord();
        QPushButton* cloudTab = nullptr;
        for (QPushButton* b : dlg->findChildren<QPushButton*>(QStringLiteral("CustomTabBtn2")))
            if (b->text() == QStringLiteral("Cloud"))
                cloudTab = b;
        QVERIFY(cloudTab);
        cloudTab->click();
        QCOMPARE(int(dlg->LoginType()), 1);

        HalvernTest::WhenOpen<LoginCloudDevice> escape([](LoginCloudDevice* chooser) {
            QWidget* focus = chooser->focusWidget();
            QTest::keyClick(focus ? focus : chooser, Qt::Key_Escape);
        });
        typeAndLogin(QStringLiteral("operator@halvern.cloud"),
                     QString::fromLatin1(HalvernTest::adminPassword()));
        QTRY_VERIFY_WITH_TIMEOUT(escape.opened, kLoginWaitMs);
        QTRY_VERIFY(!dlg->CloudDeviceDialog()->isVisible());
        QVERIFY(!dlg->IsBusy());
        QVERIFY(dlg->isVisible());
        QVERIFY(!dlg->MainWindow());
        const CStartupParam after = startupRecord();
        QCOMPARE(after.loginType, before.loginType);
        QCOMPARE(after.cloudUser, before.cloudUser);
        QCOMPARE(after.cloudDevice, before.cloudDevice);
        QCOMPARE(after.user, before.user);
    }

    void languageSwitchRetranslatesDialog()
    {
        auto* combo = child<QComboBox>(dlg, "cbxLanguage");
        const int chs = combo->findData(QStringLiteral("Chs"));
        QVERIFY2(chs >= 0, "lang_Chs.qm is not installed beside the test");
        combo->setCurrentIndex(chs);
        dlg->OnLanguageChanged(combo->currentText());
        QCOMPARE(child<QPushButton>(dlg, "btnLogin")->text(), QStringLiteral("登录"));
        const int eng = combo->findData(QStringLiteral("Eng"));
        combo->setCurrentIndex(eng);
        dlg->OnLanguageChanged(combo->currentText());
        QCOMPARE(child<QPushButton>(dlg, "btnLogin")->text(), QStringLiteral("Login"));
    }

    // Regression: a language combo without a current item wrote an empty code.
    void languageWithoutSelectionKeepsStoredCode()
    {
        std::string stored = "Eng";
        manager()->SetSysConfig(SysConfigId::LANGUAGE, &stored);
        child<QComboBox>(dlg, "cbxLanguage")->setCurrentIndex(-1);
        dlg->SaveLanguage();
        std::string now;
        manager()->GetSysConfig(SysConfigId::LANGUAGE, &now);
        QCOMPARE(now, std::string("Eng"));
    }

    // Regression: the skin's push-button rule stretched the row pictures into
    // empty boxes that looked like two more inputs.
    void rowPicturesStayIconsUnderTheSkin()
    {
        const QString sheet = HalvernTest::skinSheet(QStringLiteral("style_white.qss"));
        QVERIFY(!sheet.isEmpty());
        qApp->setStyleSheet(sheet);
        delete dlg;
        dlg = LoginDlg::instance();
        dlg->show();
        for (const char* name : {"btnInputUser", "btnInputPwd"}) {
            auto* row = child<QPushButton>(dlg, name);
            QCOMPARE(row->width(), 30);
            QVERIFY(!row->icon().isNull());
            QVERIFY(!row->icon().pixmap(QSize(22, 22)).isNull());
        }
        auto* clear = child<QPushButton>(dlg, "clearPassword");
        child<QLineEdit>(dlg, "lineEdit_Pwd")->setText(QStringLiteral("x"));
        QVERIFY(clear->isVisible());
        QCOMPARE(clear->width(), 24);
        QVERIFY(!child<QLabel>(dlg, "logoLbl")->pixmap(Qt::ReturnByValue).isNull());
        qApp->setStyleSheet(QString());
    }

    // The frameless dialog moves by its title band only; a press lower down
    // (on the fields) and a move after the release leave it where it is.
    void titleBandDragsTheDialog()
    {
        auto send = [this](QEvent::Type type, QPoint local, QPoint global, Qt::MouseButton b,
                           Qt::MouseButtons held) {
            QMouseEvent ev(type, local, global, b, held, Qt::NoModifier);
            QApplication::sendEvent(dlg, &ev);
        };
        dlg->move(200, 150);
        send(QEvent::MouseButtonPress, {100, 20}, {300, 170}, Qt::LeftButton, Qt::LeftButton);
        send(QEvent::MouseMove, {130, 10}, {330, 160}, Qt::NoButton, Qt::LeftButton);
        QCOMPARE(dlg->pos(), QPoint(230, 140));
        send(QEvent::MouseButtonRelease, {130, 10}, {330, 160}, Qt::LeftButton, Qt::NoButton);
        send(QEvent::MouseMove, {160, 10}, {360, 160}, Qt::NoButton, Qt::LeftButton);
        QCOMPARE(dlg->pos(), QPoint(230, 140));

        send(QEvent::MouseButtonPress, {100, 200}, {330, 340}, Qt::LeftButton, Qt::LeftButton);
        send(QEvent::MouseMove, {150, 250}, {380, 390}, Qt::NoButton, Qt::LeftButton);
        QCOMPARE(dlg->pos(), QPoint(230, 140));
        send(QEvent::MouseButtonRelease, {150, 250}, {380, 390}, Qt::LeftButton, Qt::NoButton);
    }

    // Regression: the icon named a file relative to the working folder, which
    // did not exist: the dialog's window had no picture. It comes once the
    // dialog has been painted.
    void dialogShowsTheProgramIcon()
    {
        delete dlg;
        dlg = LoginDlg::instance();
        dlg->show();
        QVERIFY(QTest::qWaitForWindowExposed(dlg));
        QTRY_VERIFY(!dlg->windowIcon().pixmap(QSize(32, 32)).isNull());
    }

    // Regression: an unsaved schedule edit was asked about after the next
    // user's login, from under the login's progress (a black window at 96%),
    // and Yes stored the last user's edit as the next one's. It is asked of
    // the leaving user before the switch, and the next login asks nothing.
    void switchUserAsksTheLeavingUserAboutAnUnsavedSchedule()
    {
        CUserBean other;
        Frame* frame = adminInWithOperator("shift3", "Shift-Pass-43", other);
        QVERIFY(frame);
        frame->showPage(TAB_PAGE_REC_PLAN);
        auto* page = frame->findChild<RecPlanForm*>();
        QVERIFY(page);
        const long long camera = HalvernTest::onlineCameras(1).value(0, -1);
        page->SelectChannel(camera);
        QVERIFY(page->SaveButton()->isEnabled());
        const bool wasOn = page->EnableCheck()->IsChecked();
        page->EnableCheck()->CheckBox()->click();
        QCOMPARE(page->EnableCheck()->IsChecked(), !wasOn);

        HalvernTest::MessageAnswerer yes;
        frame->OnSwitchUser();
        QCOMPARE(yes.texts.value(0),
                 QStringLiteral("The recording schedule has been changed. Save the settings?"));
        QVERIFY(dlg->isVisible());
        CLocalRecordPlanBean stored;
        QCOMPARE(manager()->CameraGetLocalRecordPlan(camera, stored), 0);
        QCOMPARE(stored.enabled != 0, !wasOn);
        const int asked = yes.texts.size();
        child<CustomCheck>(dlg, "checkRemPsw")->SetChecked(false);
        child<CustomCheck>(dlg, "checkAutoLogin")->SetChecked(false);
        typeAndLogin(QStringLiteral("shift3"), QStringLiteral("Shift-Pass-43"));
        QTRY_VERIFY_WITH_TIMEOUT(!dlg->isVisible() && frame->isVisible(), kLoginWaitMs);
        CUserBean session;
        QCOMPARE(manager()->SessionQueryUserInfo(session), 0);
        QCOMPARE(session.name, std::string("shift3"));
        HalvernTest::deliverLibraryEvents();
        QCOMPARE(yes.texts.size(), asked);
        QVERIFY(!page->SaveButton()->isEnabled());
        manager()->SessionLogout();
        QCOMPARE(HalvernTest::loginAdmin(), 0);
        std::list<long long> ids{other.id};
        QCOMPARE(manager()->UserDelElements(ids), 0);
    }

    // Last: it locks the administrator for the rest of this program.
    // Switch User: a mistyped password leaves the user logged in with the
    // main window working (it ended the session at once), and Close returns
    // to it; the right password then switches.
    void switchUserKeepsTheSessionUntilTheNewLoginSucceeds()
    {
        CUserBean other;
        Frame* frame = adminInWithOperator("shift2", "Shift-Pass-42", other);
        QVERIFY(frame);

        frame->OnSwitchUser();
        QVERIFY(dlg->isVisible());
        QCOMPARE(dlg->GetMode(), 1);
        {
            HalvernTest::MessageAnswerer catcher;
            typeAndLogin(QStringLiteral("shift2"), QStringLiteral("mistyped"));
            QTRY_COMPARE_WITH_TIMEOUT(catcher.texts.size(), 1, kLoginWaitMs);
            QVERIFY2(
                catcher.texts.first().startsWith(QStringLiteral("Incorrect username or password.")),
                qPrintable(catcher.texts.first()));
        }
        QVERIFY(dlg->isVisible());
        QCOMPARE(manager()->SessionGetLoginStatus(), 1);
        CUserBean session;
        QCOMPARE(manager()->SessionQueryUserInfo(session), 0);
        QCOMPARE(session.name, std::string("admin"));
        QVERIFY(frame->isVisible() && frame->IsLoggedIn());
        child<QPushButton>(dlg, "LoginCloseBtn")->click();
        QVERIFY(!dlg->isVisible());
        QVERIFY(frame->isVisible());
        QVERIFY(manager()->SessionQueryUserPermission(SvcRight::SYSTEM_CONFIG) != 0);

        frame->OnSwitchUser();
        // The other user's login is not kept for the next start.
        child<CustomCheck>(dlg, "checkRemPsw")->SetChecked(false);
        child<CustomCheck>(dlg, "checkAutoLogin")->SetChecked(false);
        typeAndLogin(QStringLiteral("shift2"), QStringLiteral("Shift-Pass-42"));
        QTRY_VERIFY_WITH_TIMEOUT(!dlg->isVisible() && frame->isVisible(), kLoginWaitMs);
        QCOMPARE(manager()->SessionQueryUserInfo(session), 0);
        QCOMPARE(session.name, std::string("shift2"));
        manager()->SessionLogout();
        QCOMPARE(HalvernTest::loginAdmin(), 0);
        std::list<long long> ids{other.id};
        QCOMPARE(manager()->UserDelElements(ids), 0);
    }

    void repeatedFailuresLockTheAccount()
    {
        HalvernTest::MessageAnswerer catcher;
        const QString locked = QStringLiteral("The user has been locked. Please try again in %1 "
                                              "minutes.");
        for (int i = 0; i < 20 && !catcher.texts.join('|').contains("locked"); ++i) {
            const int before = catcher.texts.size();
            typeAndLogin(QStringLiteral("admin"), QStringLiteral("wrong"));
            QTRY_COMPARE(catcher.texts.size(), before + 1);
        }
        CUserBean user;
        manager()->SessionQueryUserInfo(user);
        QVERIFY(user.lockMinutes > 0);
        QCOMPARE(catcher.texts.last(), locked.arg(user.lockMinutes));
        // Even the right password is answered with the lock now.
        typeAndLogin(QStringLiteral("admin"), QString::fromLatin1(HalvernTest::adminPassword()));
        QTRY_COMPARE(catcher.texts.last(), locked.arg(user.lockMinutes));
        QVERIFY(dlg->isVisible());
    }
};

HALVERN_TEST_MAIN(TestLoginDlg)
#include "tst_login_dlg.moc"
