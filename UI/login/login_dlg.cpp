/*
 * Takes typed or saved credentials through to an open main window. on_btnLogin_clicked hands the
 * library call to a LoginThread, and OnTaskFinished judges the result and adds the device step of
 * a cloud login. InitLoginProgress then makes or reuses the main window and has a worker thread
 * initialise the library, after which OnLoadFinished shows the window. autoLogin joins this path
 * at InitLoginProgress without showing the dialog. Library events enter through OnReportEvent,
 * which passes a lost session on to OnRelogin by a queued signal. m_nMode is shared by these steps
 * and decides what a press of Login does.
 */
#include "login/login_dlg.h"

#include "app/single_application.h"
#include "common/client_log.h"
#include "common/ini_store.h"
#include "common/module_paths.h"
#include "common/service.h"
#include "common/window_surfaces.h"
#include "dialogs/my_messag_box.h"
#include "frame/auxiliary_monitor_form.h"
#include "frame/frame.h"
#include "frame/frame_statue.h"
#include "live/live_form.h"
#include "login/login_cloud_device.h"
#include "login/login_progress.h"
#include "login/login_verdlg.h"
#include "panels/live_video_chn_panel.h"
#include "playback/playback_form.h"
#include "skin/style_sheet.h"
#include "skin/txt_err_code.h"
#include "texts/login_texts.h"
#include "trees/playback_video_chn_panel.h"
#include "ui_login_dlg.h"
#include "video/widget_form.h"
#include "wall/wall_form.h"
#include "wall/wall_operate_form.h"

#include <QButtonGroup>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTranslator>

namespace {

// Set by instance() and cleared when that same object is destroyed, so a later instance() call
// builds a new dialog.
LoginDlg* g_loginDlg = nullptr;
QTranslator* g_translator = nullptr;

constexpr int kTitleBandHeight = 80;
constexpr int kServerTextMax = 64;

QString fromStd(const std::string& s)
{
    return QString::fromUtf8(s.c_str());
}

std::string toStd(const QString& s)
{
    return s.toUtf8().toStdString();
}

void showMessage(const QString& text)
{
    MyMessagBox::ShowMessage(2, text, QString(), QString());
}

} // namespace

void installTranslation(const QString& code)
{
    // Run-time paths are absolute (ModulePaths), so the working directory is
    // left as the operator started the client.
    if (g_translator) {
        // Taken out of the application before it is deleted; the pointer is kept because this
        // function owns the translator in force.
        QCoreApplication::removeTranslator(g_translator);
        delete g_translator;
    }
    g_translator = new QTranslator;
    // The result is not looked at: when the file cannot be loaded the translator stays empty and
    // tr() gives the source texts.
    g_translator->load(QStringLiteral("lang_%1.qm").arg(code),
                       ModulePaths::File(QStringLiteral("lang/")));
    QCoreApplication::installTranslator(g_translator);
}

// ------------------------------------------------------------- LoginThread

LoginThread::LoginThread(const std::string& user, const std::string& password, int area,
                         quint8 loginType, bool checkOnly)
    : m_strUser(user)
    , m_strPassword(password)
    , m_nArea(area)
    , m_nLoginType(loginType)
    , m_bCheckOnly(checkOnly)
{}

int LoginThread::RunTask()
{
    // Works from the values given to the constructor and touches no widget. A check-only task asks
    // whether the login would be let in; OnTaskFinished then starts a second task for the login
    // itself. Login type 1 takes the cloud calls, which need the area as well.
    if (m_bCheckOnly)
        return m_nLoginType == 1
                   ? svc()->SessionCheckCloudLogin(m_nArea, m_strUser.c_str(),
                                                   m_strPassword.c_str())
                   : svc()->SessionCheckLogin(m_strUser.c_str(), m_strPassword.c_str());
    if (m_nLoginType == 1)
        return svc()->SessionLoginCloud(m_nArea, m_strUser.c_str(), m_strPassword.c_str());
    return svc()->SessionLogin(m_strUser.c_str(), m_strPassword.c_str(), 0);
}

// ---------------------------------------------------- CSwitchUserBackgroud

void CSwitchUserBackgroud::OnSwitchInitSvc()
{
    // Runs on the dialog's worker thread, where this object was moved, so the GUI thread stays
    // free to draw the progress. init_finished takes the result back to OnLoadFinished through a
    // queued connection.
    svc()->SwitchUserInitialize();
    emit init_finished();
}

// -------------------------------------------------------- LoginCbxDelegate

LoginCbxDelegate::LoginCbxDelegate(QObject* parent)
    : QStyledItemDelegate(parent)
{}

QSize LoginCbxDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const
{
    return QSize(114, 25);
}

void LoginCbxDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const
{
    QStyledItemDelegate::paint(painter, option, index);
    if (option.state & QStyle::State_MouseOver) {
        // The cross has to be placed as editorEvent works out its hit area. For a row at 0,0 that
        // is 136 wide and 25 high, right() is 135 and bottom() is 24, so the picture goes to x 121
        // and y 6.
        const QRect& r = option.rect;
        painter->drawPixmap((r.right() - r.left()) - 14, r.top() + (r.bottom() - r.top() - 12) / 2,
                            QPixmap(QStringLiteral(":/piccommon/tab/maintab_close_hover.png")));
    }
}

bool LoginCbxDelegate::editorEvent(QEvent* event, QAbstractItemModel* model,
                                   const QStyleOptionViewItem& option, const QModelIndex& index)
{
    if (event->type() == QEvent::MouseButtonPress) {
        const QPoint pos = static_cast<QMouseEvent*>(event)->pos();
        const QRect& r = option.rect;
        const int top = r.top() + (r.bottom() - r.top() - 12) / 2;
        // The same row gives 136 - 15 = 121 and a top of 6, so this 13 x 13 square starts on the
        // corner of the drawn cross. A change to one of the two sums needs the same change in the
        // other.
        const QRect hit(r.width() - 15, top, 13, 13);
        if (hit.contains(pos))
            emit deleteItem(index);
    }
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}

// ---------------------------------------------------------------- LoginDlg

LoginDlg* LoginDlg::instance()
{
    // The first call builds the dialog in mode 0, the start of the program, without a parent.
    if (!g_loginDlg)
        g_loginDlg = new LoginDlg(0, nullptr);
    return g_loginDlg;
}

LoginDlg::LoginDlg(int mode, QWidget* parent)
    : WaitTaskDialog(parent)
    , ui(new Ui::LoginDlg)
{
    ui->setupUi(this);
    ui->checkAutoLogin->SetText(tr("Auto Login"));
    ui->checkRemPsw->SetText(tr("Save Password"));
    // Names are changed after setupUi, which has by then connected the slots it finds by object
    // name; from here on the names serve the style sheet's selectors.
    ui->frame_User->setObjectName(QStringLiteral("frame_Pwd"));
    ui->BtnIPLogin->setCheckable(true);
    ui->BtnCloudLogin->setCheckable(true);
    ui->BtnIPLogin->setObjectName(QStringLiteral("CustomTabBtn2"));
    ui->BtnCloudLogin->setObjectName(QStringLiteral("CustomTabBtn2"));
    const QString textColor = StyleSheet::GetInstance()->GetStyle(StyleId::SHEET_331);
    ui->checkAutoLogin->setStyleSheet(textColor);
    ui->checkRemPsw->setStyleSheet(textColor);
    ApplySkinPictures();
    setModal(true);
    ui->cbxServer->setFixedWidth(136);
    // The lists are made when first opened: the dialog shows before them.
    m_pDelegate = new LoginCbxDelegate(this);
    ui->cbxServer->SetPlainListView(m_pDelegate);
    ui->cbxLanguage->SetPlainListView();
    ui->cbxSerArea->SetPlainListView();
    m_pTabGroup = new QButtonGroup(this);
    m_pTabGroup->setExclusive(true);
    m_pTabGroup->addButton(ui->BtnIPLogin);
    m_pTabGroup->addButton(ui->BtnCloudLogin);
    ApplyInputKinds();
    ui->lineEdit_Pwd->SetInputType(4, 127, 0);
    if (ui->cbxServer->lineEdit())
        ui->cbxServer->lineEdit()->setMaxLength(kServerTextMax);
    ui->clearPassword->hide();
    ui->cbxSerArea->setEditable(false);
    // setupUi has already connected on_btn_Close_clicked under the form's own name, so the new
    // name does not cut the button off from its slot.
    ui->btn_Close->setObjectName(QStringLiteral("LoginCloseBtn"));
    ui->btnLogin->setDefault(true);
    ui->frame_2->hide();
    // Checked before toggled is connected further down, so onBtnIPClicked does not run here and
    // the frames are set by hand around this line.
    ui->BtnIPLogin->setChecked(true);
    ui->frame_serarea->hide();

    m_pWorkThread = new QThread;
    m_pProgress = new LoginProgress(this);
    m_pProgress->hide();
    // Both are hidden for the whole session once it has begun.
    ReleaseSurfaceWhenHidden(this);
    ReleaseSurfaceWhenHidden(m_pProgress);
    // Made without a parent, because moveToThread refuses an object that has one.
    m_pBackground = new CSwitchUserBackgroud;
    connect(this, &LoginDlg::sig_initSvc, m_pBackground, &CSwitchUserBackgroud::OnSwitchInitSvc,
            Qt::QueuedConnection);
    connect(m_pBackground, &CSwitchUserBackgroud::init_finished, this, &LoginDlg::OnLoadFinished,
            Qt::QueuedConnection);
    // Deletions still pending when a QThread finishes are carried out as it ends, so the object
    // goes when the destructor stops the thread.
    connect(m_pWorkThread, &QThread::finished, m_pBackground, &QObject::deleteLater);
    m_pBackground->moveToThread(m_pWorkThread);
    m_pWorkThread->start(QThread::InheritPriority);

    connect(ui->EditIP, &QLineEdit::textChanged, this, &LoginDlg::onEditIPTextChanged);
    connect(ui->BtnIPLogin, &QPushButton::toggled, this, &LoginDlg::onBtnIPClicked);
    connect(ui->BtnCloudLogin, &QPushButton::toggled, this, &LoginDlg::onBtnCloudClicked);
    connect(m_pDelegate, &LoginCbxDelegate::deleteItem, this, &LoginDlg::OnDeleteItem);
    // textActivated answers to the operator's choice and not to setCurrentIndex, so filling the
    // list below does not switch the translation.
    connect(ui->cbxLanguage, &QComboBox::textActivated, this, &LoginDlg::OnLanguageChanged);
    connect(ui->lineEdit_Pwd, &QLineEdit::textChanged, this, &LoginDlg::OnClearVisable);
    connect(ui->clearPassword, &QPushButton::clicked, this, &LoginDlg::OnClearPwd);
    // Queued although both ends are this dialog: the slot then runs from the event loop, after the
    // library event or login step that raised it has returned.
    connect(this, &LoginDlg::relogin_event, this, &LoginDlg::OnRelogin, Qt::QueuedConnection);
    connect(this, &LoginDlg::switch_style_event, this, &LoginDlg::OnSwitchStyleEvent,
            Qt::QueuedConnection);
    connect(this, &LoginDlg::sig_initLoginProgress, this, &LoginDlg::InitLoginProgress,
            Qt::QueuedConnection);

    // The area list must be filled before SetMode, which selects the saved area by looking it up
    // among the entries.
    InitLanguageAndArea();
    SetMode(mode);

    setObjectName(QStringLiteral("DialogBK"));
    setContentsMargins(1, 1, 1, 1);
    // Attached last, so that no library event meets a dialog whose widgets and connections are
    // half made.
    m_events.Attach({EVENT_GROUP_LOGIN_PROGRESS, EVENT_GROUP_SESSION, EVENT_GROUP_SKIN});
}

LoginDlg::~LoginDlg()
{
    // Events are cut off first. The worker's event loop is then told to quit and waited for, which
    // lasts until an initialisation under way has ended, because destroying a running QThread
    // aborts the program.
    m_events.Detach();
    m_pWorkThread->quit();
    m_pWorkThread->wait();
    delete m_pWorkThread;
    delete m_pDelegate;
    delete m_pCloudDevDlg;
    delete m_pFrame;
    delete ui;
    if (g_loginDlg == this)
        g_loginDlg = nullptr;
}

void LoginDlg::ApplyInputKinds()
{
    // The upper bound comes first: ports run from 1 to 65535.
    ui->editPort->SetNumberRange(65535, 1, nullptr);
    ui->lineEdit_UserName->SetInputType(1, 32, 1);
}

void LoginDlg::InitLanguageAndArea()
{
    ui->cbxLanguage->clear();
    CCustomizedInfo info;
    svc()->GetSysConfig(SysConfigId::CUSTOMIZED, &info);
    const QString langDir = ModulePaths::File(QStringLiteral("lang/"));
    for (const auto& lang : info.languages) {
        const QString code = fromStd(lang.first);
        const QFileInfo file(langDir + QStringLiteral("lang_%1.qm").arg(code));
        // A language is offered when its translation file is there and not empty; the others the
        // library names are left out.
        if (file.exists() && file.size() > 0)
            ui->cbxLanguage->addItem(fromStd(lang.second), code);
    }
    std::string current;
    svc()->GetSysConfig(SysConfigId::LANGUAGE, &current);
    // findData gives -1 when the stored language is not on offer. The box then has no current
    // item, and SaveLanguage leaves the stored value alone.
    ui->cbxLanguage->setCurrentIndex(ui->cbxLanguage->findData(fromStd(current)));

    ui->cbxSerArea->clear();
    // The item data, 1 or 0, is what the login calls receive as the area. A restricted
    // installation gets the one entry with 1; otherwise both are offered and the language code
    // "Chs" starts on the entry with 0.
    if (!info.areaRestriction.empty()) {
        ui->cbxSerArea->addItem(QStringLiteral("International"), 1);
        ui->cbxSerArea->setCurrentIndex(0);
    } else {
        ui->cbxSerArea->addItem(QStringLiteral("International"), 1);
        ui->cbxSerArea->addItem(QStringLiteral("中国服务区"), 0);
        ui->cbxSerArea->setCurrentIndex(info.languageCode == "Chs" ? 1 : 0);
    }
}

// ---- modes ----------------------------------------------------------------

void LoginDlg::SetMode(int mode)
{
    // Mode 0 is the start of the program, 1 a switch of user, 3 the unlocking of a session and 4 a
    // new login after the session was lost. It is stored first because the tab buttons' slots,
    // which can fire further down, read it in FillCredentialsForTab.
    m_nMode = mode;
    loadServerHistory();
    // Changing the flags of a visible window hides it, so showReloginMessage calls show() after
    // SetMode.
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowMaximizeButtonHint);

    CStartupParam startup;
    svc()->GetSysConfig(SysConfigId::STARTUP, &startup);
    QString server;
    int port = 0;
    if (mode != 0) {
        ui->cbxLanguage->hide();
        // Outside the start, server and port are those the session reached, not those of the saved
        // record.
        CUserBean user;
        svc()->SessionQueryUserInfo(user);
        server = fromStd(user.server);
        port = user.port;
        if (ui->cbxServer->lineEdit())
            ui->cbxServer->lineEdit()->setText(server);
        ui->EditIP->setText(server);
        ui->lblCurAddr->setText(server);
        ui->editPort->setText(QString::number(port));
        ui->checkAutoLogin->SetChecked(startup.autoLogin == 1);
        ui->checkRemPsw->SetChecked(startup.savePassword == 1);
        if (startup.loginType == 1) {
            ui->frame->hide();
            ui->frame_2->hide();
            ui->frame_serarea->show();
        } else {
            ui->frame_IP->show();
            ui->frame->show();
            ui->frame_2->hide();
            ui->frame_serarea->hide();
        }
        // Reset before the tab buttons are switched, because onBtnIPClicked chooses between frame
        // and frame_2 by it.
        m_bServerInputsShown = false;
        // Both buttons are set because the checked one of an exclusive group cannot be unchecked
        // directly: going from cloud to IP, this line changes nothing and the next one does the
        // switch.
        ui->BtnCloudLogin->setChecked(startup.loginType == 1);
        ui->BtnIPLogin->setChecked(startup.loginType != 1);
        SetServiceArea(startup.area);
        ui->frame_TabBar->show();
        ui->lineEdit_UserName->setEnabled(true);
        ui->cbxServer->setEnabled(true);
        ui->editPort->setEnabled(true);
        ui->cbxSerArea->setEnabled(true);
        ui->btnLoginServe->show();
        ui->checkAutoLogin->show();
        ui->checkRemPsw->show();
        ui->btn_Close->show();
        // The credentials are written after the tab buttons, whose slots clear both fields in any
        // mode but 0.
        if (mode == 4 || mode == 3) {
            ui->lineEdit_UserName->setText(startup.loginType == 1 ? fromStd(startup.cloudUser)
                                                                  : fromStd(user.name));
            // The password comes back by itself after a lost session when the operator chose to
            // save it. Unlocking starts with an empty field, as typing the password is the point
            // there.
            if (mode == 4 && startup.savePassword == 1)
                ui->lineEdit_Pwd->setText(fromStd(user.password));
            else
                ui->lineEdit_Pwd->clear();
            ui->lineEdit_Pwd->setFocus(Qt::OtherFocusReason);
            // Unlocking is tied to the user of the running session: name, server, port and area
            // are shut, and the close button goes so that the lock cannot be left that way.
            if (mode == 3) {
                ui->frame_TabBar->hide();
                ui->lineEdit_UserName->setEnabled(false);
                ui->cbxServer->setEnabled(false);
                ui->editPort->setEnabled(false);
                ui->btnLoginServe->hide();
                ui->cbxSerArea->setEnabled(false);
                ui->checkAutoLogin->hide();
                ui->checkRemPsw->hide();
                ui->btn_Close->hide();
            }
        } else {
            ui->lineEdit_UserName->clear();
            ui->lineEdit_Pwd->clear();
            ui->lineEdit_UserName->setFocus(Qt::OtherFocusReason);
        }
    } else {
        server = fromStd(startup.server);
        if (ui->cbxServer->lineEdit())
            ui->cbxServer->lineEdit()->setText(server);
        // A change here also reaches the server box's edit line through onEditIPTextChanged, so
        // the two inputs hold the same address.
        ui->EditIP->setText(server);
        ui->lblCurAddr->setText(server);
        ui->editPort->setText(QString::number(startup.port));
        if (server.isEmpty()) {
            ui->frame_IP->show();
            ui->frame->hide();
            ui->frame_2->show();
            m_bServerInputsShown = true;
        }
        ui->checkAutoLogin->SetChecked(startup.autoLogin == 1);
        ui->checkRemPsw->SetChecked(startup.savePassword == 1);
        // The tab slots fill user name and password from the record.
        ui->BtnCloudLogin->setChecked(startup.loginType == 1);
        ui->BtnIPLogin->setChecked(startup.loginType != 1);
        // toggled is emitted on a change only, and the constructor has already checked the IP tab.
        // For a saved server login the slots can therefore stay silent, and this call fills the
        // fields.
        FillCredentialsForTab();
        SetServiceArea(startup.area);
    }
    ui->frame_TabBar->hide();
    ui->frame_IP->hide();
    ui->frame->hide();
    ui->frame_2->hide();
    ui->frame_serarea->hide();
}

void LoginDlg::onBtnIPClicked(bool checked)
{
    // toggled also comes from the button that loses the check; the slot of the other tab does the
    // work then.
    if (!checked)
        return;
    m_nLoginType = 0;
    ui->frame_IP->show();
    ui->frame->setVisible(!m_bServerInputsShown);
    ui->frame_2->setVisible(m_bServerInputsShown);
    ui->frame_serarea->hide();
    FillCredentialsForTab();
}

void LoginDlg::onBtnCloudClicked(bool checked)
{
    if (!checked)
        return;
    // Set before FillCredentialsForTab, which picks the cloud or the server credentials by it.
    m_nLoginType = 1;
    ui->frame_IP->hide();
    ui->frame->hide();
    ui->frame_2->hide();
    ui->frame_serarea->show();
    FillCredentialsForTab();
}

void LoginDlg::FillCredentialsForTab()
{
    // Outside the start a change of tab empties both fields, so a name typed for one kind of login
    // is not carried over to the other.
    if (m_nMode != 0) {
        ui->lineEdit_UserName->clear();
        ui->lineEdit_Pwd->clear();
        return;
    }
    CStartupParam startup;
    svc()->GetSysConfig(SysConfigId::STARTUP, &startup);
    // The record holds a name and a password for each kind of login. With loginType 1 the fields
    // come from cloudUser and cloudPassword, and switching to the IP tab brings back user and
    // password.
    const bool cloud = m_nLoginType == 1;
    ui->lineEdit_UserName->setText(fromStd(cloud ? startup.cloudUser : startup.user));
    if (startup.savePassword == 1)
        ui->lineEdit_Pwd->setText(fromStd(cloud ? startup.cloudPassword : startup.password));
    else
        ui->lineEdit_Pwd->clear();
}

// The mode asked for here is not quite the one SetMode gets: 2, the choice of another device of
// the cloud account, runs as mode 1 and opens the device list in place of this dialog. A mode
// outside 1 to 4 does nothing.
int LoginDlg::showReloginMessage(int mode, int reason)
{
    switch (mode) {
    case 1:
        SetMode(1);
        show();
        break;
    case 2: {
        SetMode(1);
        bool quit = false;
        int rc = chooseCloudDevice(true);
        // -1 means the operator closed the list. Other results are a login or an error that
        // checkLoginResult has told, after which the list opens again.
        while (rc != -1) {
            if (checkLoginResult(rc, &quit)) {
                InitLoginProgress();
                return 0;
            }
            if (quit) {
                QCoreApplication::exit(0);
                return 0;
            }
            rc = chooseCloudDevice(true);
        }
        // A device login that failed has already ended the earlier session, and then this dialog
        // is needed to get back in. If the list was closed before a try, the session is still in
        // force and nothing is shown.
        if (svc()->SessionGetLoginStatus() != 1)
            show();
        break;
    }
    case 3:
        SetMode(3);
        show();
        break;
    case 4: {
        SetMode(4);
        // A device list left open belongs to the session that was lost. Closing it makes its
        // exec() return -1, the same as a cancel.
        if (m_pCloudDevDlg && m_pCloudDevDlg->isVisible())
            m_pCloudDevDlg->OnCloseWindow();
        show();
        // An unknown reason has no text and goes to the log; the dialog is up for a new login
        // either way.
        const QString text = LoginTexts::ReloginReasonText(reason);
        if (text.isEmpty())
            UiLog(4, "UI/login_dlg", __LINE__,
                  QStringLiteral("Invalid relogin reason %1").arg(reason));
        else
            showMessage(text);
        break;
    }
    default: break;
    }
    return 0;
}

// ---- login ------------------------------------------------------------------

void LoginDlg::on_btnLogin_clicked()
{
    // A press that arrives once the dialog is hidden, for example after a login was accepted, must
    // not start another one.
    if (isHidden())
        return;
    const QByteArray user = ui->lineEdit_UserName->text().toUtf8();
    if (user.isEmpty()) {
        showMessage(tr("Please enter the username."));
        return;
    }
    const QByteArray password = ui->lineEdit_Pwd->text().toUtf8();
    // Kept beyond this call: the second step of a user switch logs in with this copy of the
    // credentials, and the version dialog is given it too.
    m_loginInfo.user = user.toStdString();
    m_loginInfo.server = ui->cbxServer->lineEdit() ? toStd(ui->cbxServer->lineEdit()->text())
                                                   : std::string();
    m_loginInfo.password = password.toStdString();
    bool ok = false;
    // Text that is not a number, an empty field included, gives port 0.
    const int port = ui->editPort->text().toInt(&ok);
    m_loginInfo.port = ok ? port : 0;

    const int area = ui->cbxSerArea->currentData().toInt();
    if (m_nMode == 1) {
        // A switch of user keeps the session in force, and the main window,
        // until the new login is known to be let in: a mistyped password
        // leaves the current user working.
        StartTask(
            new LoginThread(m_loginInfo.user, m_loginInfo.password, area, m_nLoginType, true));
        return;
    }
    // After a lost session the remains of the old one are logged out before the new login starts.
    // Mode 0 has no session to leave and goes straight on.
    if (m_nMode == 4) {
        leaveSession(true);
    } else if (m_nMode == 3) {
        // Unlocking checks the password against the running session on the spot, without a task,
        // and the session goes on when it fits.
        if (svc()->SessionUnlock(password.constData()) != 0)
            showMessage(tr("Incorrect password."));
        else
            accept();
        return;
    }
    StartTask(new LoginThread(user.toStdString(), password.toStdString(), area, m_nLoginType));
}

void LoginDlg::OnTaskFinished(int result, TaskThread* task)
{
    bool quit = false;
    auto* login = qobject_cast<LoginThread*>(task);
    // The answer to the check made for a switch of user. On a refusal the message is shown and the
    // present session goes on untouched, since nothing has been logged out yet.
    if (login && login->IsCheckOnly()) {
        if (result != 0) {
            if (m_nLoginType != 0)
                showMessage(TxtErrCode::GetInstance()->GetErrText(result));
            else
                checkLoginResult(result, &quit);
            return;
        }
        // The finished task is still the dialog's while this runs: the login
        // itself starts once it has gone.
        const int area = ui->cbxSerArea->currentData().toInt();
        // The area is read now and carried along in the lambda, while name and password come from
        // m_loginInfo.
        QMetaObject::invokeMethod(
            this,
            [this, area] {
                leaveSession(true);
                StartTask(
                    new LoginThread(m_loginInfo.user, m_loginInfo.password, area, m_nLoginType));
            },
            Qt::QueuedConnection);
        return;
    }
    if (m_nLoginType != 0) {
        if (result != 0) {
            showMessage(TxtErrCode::GetInstance()->GetErrText(result));
            return;
        }
        // The account login alone opens no device. The list returns after each failed device login
        // until one succeeds; closing it (-1) leaves this dialog open with nothing saved.
        for (;;) {
            const int rc = chooseCloudDevice(false);
            if (rc == -1)
                return;
            if (checkLoginResult(rc, &quit))
                break;
            if (quit) {
                QCoreApplication::exit(0);
                return;
            }
        }
    } else if (!checkLoginResult(result, &quit)) {
        if (quit)
            QCoreApplication::exit(0);
        return;
    }
    // Saved while the dialog still holds the input that has just been let in. The signal after it
    // is queued, so InitLoginProgress runs from the event loop once accept() has closed the
    // dialog.
    saveLoginParams();
    emit sig_initLoginProgress();
    accept();
}

int LoginDlg::chooseCloudDevice(bool centreOnMainWindow)
{
    // Made when a cloud login first asks for it: most starts never do.
    if (!m_pCloudDevDlg)
        m_pCloudDevDlg = new LoginCloudDevice(nullptr);
    QString account;
    // The device list places itself beside this dialog's position when it is shown, so this dialog
    // is moved even while hidden. The account comes from the saved record here, because the name
    // field may have been cleared by SetMode(1).
    if (centreOnMainWindow) {
        if (m_pFrame)
            MoveToMainWindowCenter();
        CStartupParam startup;
        svc()->GetSysConfig(SysConfigId::STARTUP, &startup);
        account = fromStd(startup.cloudUser);
    } else {
        account = ui->lineEdit_UserName->text();
    }
    // This call already queries the devices, so a query error is told before the list appears.
    m_pCloudDevDlg->SetCloudAccount(account);
    m_pCloudDevDlg->SetCloudArea(ui->cbxSerArea->currentData().toInt());
    return m_pCloudDevDlg->exec();
}

bool LoginDlg::autoLogin()
{
    CStartupParam startup;
    // The return value is kept for the check further down: a record that was read only in part can
    // still have autoLogin set.
    const int read = svc()->GetSysConfig(SysConfigId::STARTUP, &startup);
    if (startup.autoLogin != 1) {
        UiLog(2, "UI/login_dlg", __LINE__, QStringLiteral("Auto-login is false"));
        return false;
    }
    // A saved password the installation's key no longer opens reads as
    // empty: trying it would only count failed logins towards the lock.
    if (read != 0) {
        UiLog(3, "UI/login_dlg", __LINE__,
              QStringLiteral("Auto-login skipped: the saved login cannot be read (%1)").arg(read));
        return false;
    }
    if (startup.loginType == 1) {
        // The three cloud steps run one after the other on the calling thread: account login,
        // device query, device login. A failure ends the attempt with false and without a message
        // to the operator.
        if (svc()->SessionLoginCloud(startup.area, startup.cloudUser.c_str(),
                                     startup.cloudPassword.c_str())
            != 0)
            return false;
        std::list<CCloudDevBean> devices;
        if (svc()->SessiongGetCloudDeviceInfo(devices) != 0)
            return false;
        // The saved device has to be in the account's present list. Its online state is not tested
        // here; a device that is offline shows in the result of the login below.
        auto it = std::find_if(devices.begin(), devices.end(),
                               [&](const CCloudDevBean& d) { return d.id == startup.cloudDevice; });
        if (it == devices.end())
            return false;
        CCloudDevBean device = *it;
        if (svc()->SessionLoginCloudDev(device) != 0)
            return false;
    } else if (svc()->SessionLogin(startup.server.c_str(), startup.port, startup.user.c_str(),
                                   startup.password.c_str())
               != 0) {
        return false;
    }
    // This dialog was not shown, so the progress window is placed by itself, and InitLoginProgress
    // is called directly, as there is no accept() to wait for.
    m_pProgress->MoveToScreenCenter();
    InitLoginProgress();
    return true;
}

void LoginDlg::leaveSession(bool logout)
{
    // There is no main window before the first login. Where there is one, it learns of the logout
    // before the library call is made.
    if (m_pFrame)
        m_pFrame->SetLoginState(false);
    if (logout)
        svc()->SessionLogout();
}

bool LoginDlg::checkLoginResult(int code, bool* quit)
{
    if (quit)
        *quit = false;
    if (code == 0)
        return true;
    // Only a refused name or password reads as wrong credentials; an
    // unreachable server or a locked account says what happened.
    if (code == SvcErr::USER_NOT_FOUND) {
        showMessage(tr("Incorrect username or password."));
        return false;
    }
    if (code == SvcErr::WRONG_PASSWORD) {
        CUserBean user;
        svc()->SessionQueryUserInfo(user);
        // With both counters at 0 the library has told nothing about a lock, and the plain message
        // is shown. Otherwise showLoginError adds the attempts left or the minutes of the lock.
        if (user.remainingAttempts == 0 && user.lockMinutes == 0) {
            showMessage(tr("Incorrect username or password."));
            return false;
        }
    }
    return showLoginError(code, quit);
}

bool LoginDlg::checkStandby(int code)
{
    // A refusal because of the server's standby role ends the session here. Below, a standby
    // server that does take logins brings a warning, and the result stays true.
    if (code == SvcErr::STANDBY_SERVER) {
        showMessage(tr("Login failed. You cannot log in to a slave or secondary server."));
        leaveSession(true);
        return false;
    }
    if (svc()->IsStandby() != 0)
        showMessage(tr("The primary server is down, and you are logging in to the secondary "
                       "server. For service stability, please restore the primary server as soon "
                       "as possible."));
    return true;
}

bool LoginDlg::handleLoginResult(int code, bool* quit)
{
    if (quit)
        *quit = false;
    if (!checkStandby(code))
        return false;
    CUserBean user;
    svc()->SessionQueryUserInfo(user);
    if (user.lowerVersion) {
        // Offers the newer client through LoginVerDlg, for the server typed or the device chosen.
        // A result of 1 asks the caller to end the program; the session is left whatever the
        // result.
        auto download = [&]() {
            CCloudDevBean device;
            if (m_pCloudDevDlg)
                m_pCloudDevDlg->GetSelectedDevice(device);
            LoginVerDlg dlg(m_loginInfo, device, m_nLoginType == 1, this);
            if (dlg.exec() == 1) {
                if (quit)
                    *quit = true;
                reject();
            }
            leaveSession(true);
        };
        if (code == SvcErr::CLIENT_VERSION_LOW) {
            download();
            return false;
        }
        LoginLowerVerDlg lower(this);
        // Choice 0 goes to the download, 1 keeps the session with the present client and 2 leaves
        // it. Another value falls through to showLoginError, where code 0 still counts as a
        // success.
        const int choice = lower.exec();
        if (choice == 0) {
            download();
            return false;
        }
        if (choice == 1)
            return true;
        if (choice == 2) {
            leaveSession(true);
            return false;
        }
    }
    return showLoginError(code, quit);
}

bool LoginDlg::showLoginError(int code, bool* quit)
{
    if (quit)
        *quit = false;
    if (code == 0)
        return true;
    CUserBean user;
    svc()->SessionQueryUserInfo(user);
    // Built ahead because two branches use it: a locked account, and the wrong password that used
    // up the last attempt.
    const QString locked =
        tr("The user has been locked. Please try again in %1 minutes.").arg(user.lockMinutes);
    if (code == SvcErr::USER_LOCKED) {
        showMessage(locked);
    } else if (code == SvcErr::WRONG_PASSWORD) {
        // With 3 attempts remaining the text says the user is locked after 3 failed attempts. With
        // 0 remaining and a lock of 10 minutes it asks to try again in 10 minutes.
        if (user.remainingAttempts != 0)
            showMessage(tr("Incorrect username or password. Locked after %1 failed attempts.")
                            .arg(user.remainingAttempts));
        else
            showMessage(locked);
    } else {
        showMessage(TxtErrCode::GetInstance()->GetErrText(code));
    }
    return false;
}

// ---- after login ------------------------------------------------------------

void LoginDlg::saveLoginParams()
{
    CStartupParam startup;
    svc()->GetSysConfig(SysConfigId::STARTUP, &startup);
    QLineEdit* serverEdit = ui->cbxServer->lineEdit();
    if (serverEdit && serverEdit->text().isEmpty() && m_nLoginType == 0) {
        // The default server takes no address; keep the one the session
        // reached so that the next automatic login finds it again.
        CUserBean user;
        svc()->SessionQueryUserInfo(user);
        // Written to the widgets before the record is filled, because startup.server and
        // startup.port are read back from them below.
        serverEdit->setText(fromStd(user.server));
        ui->EditIP->setText(fromStd(user.server));
        ui->lblCurAddr->setText(fromStd(user.server));
        ui->editPort->setText(QString::number(user.port));
    }
    // An automatic login needs the password even if Save Password is off. With auto login 1 and
    // save 0 the password is stored, but FillCredentialsForTab goes by savePassword and leaves the
    // field empty.
    const bool keepPassword = ui->checkAutoLogin->IsChecked() || ui->checkRemPsw->IsChecked();
    startup.autoLogin = ui->checkAutoLogin->IsChecked() ? 1 : 0;
    startup.savePassword = ui->checkRemPsw->IsChecked() ? 1 : 0;
    startup.server = serverEdit ? toStd(serverEdit->text()) : std::string();
    startup.port = ui->editPort->text().toInt();
    startup.loginType = m_nLoginType;
    const std::string password = keepPassword ? toStd(ui->lineEdit_Pwd->text()) : std::string();
    // The fields of the kind in use are replaced, so the name and password saved for the other tab
    // survive.
    if (m_nLoginType == 1) {
        startup.area = ui->cbxSerArea->currentData().toInt();
        startup.cloudUser = toStd(ui->lineEdit_UserName->text());
        startup.cloudPassword = password;
    } else {
        startup.user = toStd(ui->lineEdit_UserName->text());
        startup.password = password;
    }
    svc()->SetSysConfig(SysConfigId::STARTUP, &startup);
    saveServerHistory();
}

void LoginDlg::SaveLanguage()
{
    // Without a current item there is no choice to store.
    if (ui->cbxLanguage->currentIndex() < 0)
        return;
    std::string stored;
    svc()->GetSysConfig(SysConfigId::LANGUAGE, &stored);
    const QString current = GetLanguage();
    // An unchanged language is not written again. After a change the code is stored first and the
    // alarm subtypes are set up afterwards.
    if (current != fromStd(stored)) {
        std::string code = toStd(current);
        svc()->SetSysConfig(SysConfigId::LANGUAGE, &code);
        svc()->AlarmInitSubType();
    }
}

void LoginDlg::InitLoginProgress()
{
    // A failure does not stop the login here: the result is held until OnLoadFinished, which
    // treats it as a lost session.
    m_nCallBackResult = svc()->SessionSetCallBack();
    SaveLanguage();
    m_pProgress->ShowStart();
    // Lets the progress window paint before the main window and its pages are built, which
    // occupies this thread.
    QCoreApplication::processEvents();
    // The main window is made at the first login and used again by later ones, so these
    // connections are made once.
    if (!m_pFrame) {
        m_pFrame = new Frame(nullptr);
        m_pFrame->SetShownAtLogin(m_bShowMainWindow);
        auto* app = qobject_cast<SingleApplication*>(QCoreApplication::instance());
        if (app && m_bShowMainWindow)
            app->SetActivationWindow(m_pFrame);
        connect(m_pFrame, &Frame::loginProgress, this, &LoginDlg::ReportLoginProgress);
        connect(m_pFrame, &Frame::reloginRequested, this,
                [this](int mode, int reason) { showReloginMessage(mode, reason); });
        // The status bar's recording download window follows the favourites,
        // made or not.
        FrameStatue* statusBar = m_pFrame->Statue();
        connect(this, &LoginDlg::hide_collect, statusBar, &FrameStatue::OnHideShowCollectPanel);
        connect(this, &LoginDlg::hide_chn_col_btn, statusBar, &FrameStatue::OnShowColFlag);
        connect(m_pFrame, &Frame::pageMade, this, &LoginDlg::WireCollectFlags);
    }
    // The pages come after the connections above, so their progress steps and pageMade signals
    // reach this dialog. The rest of the work then goes to the worker thread, and OnLoadFinished
    // completes the login.
    m_pFrame->createPagesAfterLogin();
    emit sig_initSvc();
}

void LoginDlg::WireCollectFlags(int page)
{
    // The live pages and the playback page offer the favourites only while
    // the user has them; a page made after the login's flags were sent takes
    // them now.
    const bool known = m_collectHidden >= 0;
    // m_collectHidden is negative until RefreshCollectFlags has asked the library, then 1 for
    // hidden and 0 for shown. While it is negative the page is connected but given no state; the
    // signals bring it later.
    const bool hide = m_collectHidden == 1;
    if (auto* live = qobject_cast<LiveForm*>(m_pFrame->MadePage(page))) {
        // Unique connections keep the slots from running twice should the same page be reported
        // again.
        connect(this, &LoginDlg::hide_collect, live, &LiveForm::OnHideShowCollectPanel,
                Qt::UniqueConnection);
        connect(this, &LoginDlg::hide_chn_col_btn, live->ChannelTree(),
                &LiveVideoChnPanel::OnShowColFlag, Qt::UniqueConnection);
        if (known) {
            live->OnHideShowCollectPanel(hide);
            live->ChannelTree()->OnShowColFlag(hide);
        }
    } else if (auto* playback = qobject_cast<PlayBackForm*>(m_pFrame->MadePage(page))) {
        connect(this, &LoginDlg::hide_collect, playback, &PlayBackForm::OnHideShowCollectPanel,
                Qt::UniqueConnection);
        connect(this, &LoginDlg::hide_chn_col_btn, playback->ChannelPanel(),
                &PlaybackVideoChnPanel::OnShowColFlag, Qt::UniqueConnection);
        if (known) {
            playback->OnHideShowCollectPanel(hide);
            playback->ChannelPanel()->OnShowColFlag(hide);
        }
    } else if (auto* wall = qobject_cast<WallForm*>(m_pFrame->MadePage(page))) {
        // On the wall page the favourites belong to the operate page inside it. The button flag is
        // handed on there as a signal of that page, which is why it is emitted and not called as a
        // slot below.
        if (auto* operate = qobject_cast<WallOperateForm*>(wall->OperatePage())) {
            connect(this, &LoginDlg::hide_collect, operate,
                    &WallOperateForm::OnHideShowCollectPanel, Qt::UniqueConnection);
            connect(this, &LoginDlg::hide_chn_col_btn, operate, &WallOperateForm::hide_chn_col_btn,
                    Qt::UniqueConnection);
            if (known) {
                operate->OnHideShowCollectPanel(hide);
                emit operate->hide_chn_col_btn(hide);
            }
        }
    }
}

void LoginDlg::OnLoadFinished()
{
    // The flags go out before the window is shown, so the favourites are in their right state when
    // the operator first sees the pages.
    RefreshCollectFlags();
    if (m_pFrame)
        m_pFrame->SetLoginState(true);
    m_pProgress->Finish();
    if (m_pFrame && m_bShowMainWindow) {
        m_pFrame->show();
        m_pFrame->ShowAddDeviceGuide();
    }
    if (m_nCallBackResult != 0) {
        // The library cannot call back: as if it had reported a lost session.
        OnReportEvent(ServiceEvent(CEventBean(SvcEvent::SESSION_LOST, 7, 0, -1)));
    }
    // Emitted after a failed callback registration too, when the relogin it led to may still be
    // waiting in the event queue.
    emit loginFinished();
}

void LoginDlg::RefreshCollectFlags()
{
    long long id = -1;
    // A result of 0 hides the favourites. The id is needed for the call and not used afterwards.
    const bool hide = svc()->GetCollectRoot(id) == 0;
    // Remembered as well as sent, because a page made later has missed the signals and gets its
    // state from WireCollectFlags.
    m_collectHidden = hide ? 1 : 0;
    emit hide_collect(hide);
    emit hide_chn_col_btn(hide);
}

void LoginDlg::ReportLoginProgress(int step)
{
    if (m_pProgress)
        m_pProgress->OnEventReport(step);
}

void LoginDlg::OnReportEvent(const ServiceEvent& event)
{
    // The skin and relogin cases answer with queued signals, so no window is opened or closed
    // while the library's event is still being delivered.
    switch (event.code) {
    case SvcEvent::SKIN_CHANGED: emit switch_style_event(); break;
    case SvcEvent::PUSH_SUBSCRIBE:
        // A subscription that can be made again ends the matter; one that fails is handled as a
        // lost session by falling through.
        if (svc()->SubscribePushInfo() == 0)
            break;
        Q_FALLTHROUGH();
    case SvcEvent::SESSION_LOST:
        // A new login is asked for when the logout succeeds; otherwise the event ends here. The
        // reason is the low 32 bits of p1, so a p1 of 0x100000004 gives reason 4.
        if (svc()->SessionLogout() == 0)
            emit relogin_event(static_cast<int>(event.p1 & 0xffffffff));
        break;
    default: break;
    }
}

void LoginDlg::OnRelogin(int reason)
{
    // The call returns a list of its own, so windows closed in the loop do not change what it
    // walks through.
    const QWidgetList tops = QApplication::topLevelWidgets();
    for (QWidget* w : tops) {
        // The auxiliary windows stay too: the main window's logout saves
        // their layout before it closes them.
        if (w == m_pFrame || w == this || qobject_cast<AuxiliaryMonitorForm*>(w))
            continue;
        // A page that opens in place of the main window stays as it does.
        auto* app = qobject_cast<SingleApplication*>(QCoreApplication::instance());
        if (app && w == app->ActivationWindow())
            continue;
        // Floating video windows stay open; only their video stops.
        if (auto* floating = qobject_cast<WidgetForm*>(w)) {
            floating->StopPlay();
            continue;
        }
        if (w->isVisible())
            w->close();
    }
    // A page shown full screen keeps the main window hidden while logged in:
    // the session decides whether to ask for a new login.
    if (m_pFrame && m_pFrame->IsLoggedIn()) {
        // The login state is dropped once the new login has been asked for. A further report then
        // finds the window logged out and ends at the log line, without a second dialog.
        showReloginMessage(4, reason);
        m_pFrame->SetLoginState(false);
        return;
    }
    UiLog(4, "UI/login_dlg", __LINE__,
          QStringLiteral("NetWork Disconnect or system permission change, user has logout."));
}

// ---- server history ---------------------------------------------------------

QString LoginDlg::ServerHistoryFile()
{
    return ModulePaths::File(QStringLiteral("config.ini"));
}

void LoginDlg::loadServerHistory()
{
    // The history is one text with $ between the addresses: "east$west" gives the two entries east
    // and west.
    const QString stored = IniStore::ReadText(ServerHistoryFile(), QStringLiteral("Login"),
                                              QStringLiteral("Servers"));
    if (!stored.isEmpty()) {
        const QString current = ui->cbxServer->lineEdit() ? ui->cbxServer->lineEdit()->text()
                                                          : QString();
        // Clearing and filling the box also changes its edit line, so the address in it is saved
        // before and put back after.
        ui->cbxServer->clear();
        ui->cbxServer->addItems(stored.split(QLatin1Char('$')));
        if (ui->cbxServer->lineEdit())
            ui->cbxServer->lineEdit()->setText(current);
        // With a history the box with its list is shown, without one the plain input. Login reads
        // the box's edit line in both cases.
        ui->EditIP->hide();
        ui->cbxServer->show();
    } else {
        ui->cbxServer->hide();
        ui->EditIP->show();
    }
}

void LoginDlg::saveServerHistory()
{
    const QString address = ui->cbxServer->lineEdit() ? ui->cbxServer->lineEdit()->text()
                                                      : QString();
    // Through the client's INI writes, which take their turns: a write of
    // another group of config.ini on their thread (the face counters') would
    // otherwise replace the file with a copy made before this one.
    QString stored = IniStore::ReadText(ServerHistoryFile(), QStringLiteral("Login"),
                                        QStringLiteral("Servers"));
    // An address already present is not added again. Splitting an empty history gives one empty
    // entry, so an empty address counts as present then and nothing is written.
    if (stored.split(QLatin1Char('$')).contains(address))
        return;
    // The separator goes between entries and not before the first: an empty history becomes
    // "east", and "east" then becomes "east$west".
    if (!stored.isEmpty())
        stored += QLatin1Char('$');
    stored += address;
    IniStore::WriteValues(ServerHistoryFile(), QStringLiteral("Login"),
                          {{QStringLiteral("Servers"), stored}});
}

void LoginDlg::OnDeleteItem(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    // Read before the row is removed, since the index no longer points at this entry afterwards.
    const QString text = index.data().toString();
    ui->cbxServer->removeItem(index.row());
    QStringList entries = IniStore::ReadText(ServerHistoryFile(), QStringLiteral("Login"),
                                             QStringLiteral("Servers"))
                              .split(QLatin1Char('$'));
    // Repeated copies of the address go together, and the file is written only if one was found.
    if (entries.removeAll(text) > 0)
        IniStore::WriteValues(ServerHistoryFile(), QStringLiteral("Login"),
                              {{QStringLiteral("Servers"), entries.join(QLatin1Char('$'))}});
    // With the last entry gone the plain input takes the box's place, as loadServerHistory does
    // for an empty history.
    if (ui->cbxServer->count() == 0) {
        ui->cbxServer->hide();
        ui->EditIP->clear();
        ui->EditIP->show();
        ui->EditIP->setFocus();
    }
}

void LoginDlg::onEditIPTextChanged(const QString& text)
{
    // Keeps the hidden box's edit line in step, because login, saving and the history read the
    // address from there.
    if (ui->cbxServer->lineEdit())
        ui->cbxServer->lineEdit()->setText(text);
}

void LoginDlg::on_btnLoginServe_clicked()
{
    ui->frame_IP->show();
    ui->frame->hide();
    ui->frame_2->show();
    // Remembered so that a return to the IP tab brings the inputs back instead of the current
    // server's line.
    m_bServerInputsShown = true;
}

// ---- language, style, small slots ---------------------------------------------

void LoginDlg::OnLanguageChanged(const QString&)
{
    // The translator must be in place before the tr() calls below. The choice is not stored here;
    // SaveLanguage writes it once a login has succeeded.
    installTranslation(ui->cbxLanguage->currentData().toString());
    ui->lblCurSvr->setText(tr("Current Server:"));
    ui->lblPort->setText(tr("Port"));
    ui->lblSvr->setText(tr("Server"));
    ui->btnLogin->setText(tr("Login"));
    ui->checkAutoLogin->SetText(tr("Auto Login"));
    ui->checkRemPsw->SetText(tr("Save Password"));
    ui->BtnIPLogin->setText(tr("IP/Domain"));
    ui->BtnCloudLogin->setText(tr("Cloud"));
    ApplyInputKinds();
    // Released after the change of translator, so that texts these objects hold from the old
    // language are not used further.
    MyMessagBox::Release();
    TxtErrCode::Release();
}

QString LoginDlg::GetLanguage() const
{
    return ui->cbxLanguage->currentData().toString();
}

void LoginDlg::SetServiceArea(int area)
{
    // An area that is not on the list leaves the selection as it is: a saved 0 in a restricted
    // installation stays on the entry with 1.
    const int index = ui->cbxSerArea->findData(area);
    if (index >= 0)
        ui->cbxSerArea->setCurrentIndex(index);
}

void LoginDlg::MoveToMainWindowCenter()
{
    if (!m_pFrame)
        return;
    // A main window at left 100 and 1000 wide puts a dialog 400 wide at 100 + 500 - 200 = 400.
    const QRect main = m_pFrame->geometry();
    move(main.left() + main.width() / 2 - width() / 2,
         main.top() + main.height() / 2 - height() / 2);
}

void LoginDlg::OnSwitchStyleEvent()
{
    const QString textColor = StyleSheet::GetInstance()->GetStyle(StyleId::SHEET_331);
    ui->checkAutoLogin->setStyleSheet(textColor);
    ui->checkRemPsw->setStyleSheet(textColor);
    ApplySkinPictures();
}

// The dialog's own pictures sit in the static library; link them in.
static void initLoginPictures()
{
    // The macro declares a function at global scope and cannot be used inside a namespace, so it
    // has a function of its own here.
    Q_INIT_RESOURCE(piclogin);
}

void LoginDlg::ApplySkinPictures()
{
    initLoginPictures();
    // The skin's style sheet styles push buttons as wide text buttons; the
    // row pictures stay 30 x 30 icons of the current skin.
    CCustomMainColor color;
    svc()->GetSysConfig(SysConfigId::MAIN_COLOR, &color);
    // A skin other than "Black" takes the white pictures.
    const QString skin = color.skinName == "Black" ? QStringLiteral("black")
                                                   : QStringLiteral("white");
    const QString plain = QStringLiteral(
        "QPushButton { border: none; background: transparent; padding: 0px; min-width: 30px; "
        "max-width: 30px; min-height: 30px; max-height: 30px; }");
    // The first argument is the folder and the second the picture: black and user give
    // :/piclogin/black/user.svg.
    const QString icon = QStringLiteral(":/piclogin/%1/%2.svg");
    for (QPushButton* row : {ui->btnInputUser, ui->btnInputPwd}) {
        row->setStyleSheet(plain);
        row->setIconSize(QSize(22, 22));
    }
    ui->btnInputUser->setIcon(QIcon(icon.arg(skin, QStringLiteral("user"))));
    ui->btnInputPwd->setIcon(QIcon(icon.arg(skin, QStringLiteral("password"))));
    // One arg() call fills both %1 places, so the normal and the hover picture come from the same
    // skin.
    ui->clearPassword->setStyleSheet(
        QStringLiteral(
            "QPushButton { border: none; background-color: transparent; "
            "background-position: center; background-repeat: no-repeat; "
            "background-image: url(:/pic%1/button/clear_normal.png); padding: 0px; "
            "min-width: 24px; max-width: 24px; min-height: 24px; max-height: 24px; } "
            "QPushButton:hover { background-image: url(:/pic%1/button/clear_active.png); }")
            .arg(skin));

    // The product logo is drawn for the skin's coloured panels.
    QString panel = QStringLiteral(
        "#oLogoFrm { background-color: #$CustomColor3$; border: none; }");
    // The $...$ key is not a colour Qt can parse, so it is replaced before the sheet is set.
    StyleSheet::GetInstance()->ReplaceColorKeys(panel);
    ui->oLogoFrm->setStyleSheet(panel);
    // A picture that cannot be read gives a null pixmap, and the label stays empty.
    const QPixmap logo(ModulePaths::File(QStringLiteral("res/custom/mainFrame_logo.png")));
    ui->logoLbl->setPixmap(logo);
    ui->logoLbl->setAlignment(Qt::AlignCenter);
}

void LoginDlg::OnClearVisable(const QString& text)
{
    ui->clearPassword->setVisible(!text.isEmpty());
}

void LoginDlg::OnClearPwd()
{
    ui->lineEdit_Pwd->clear();
}

void LoginDlg::on_btn_Close_clicked()
{
    // While a session is in force, closing gives up the switch of user and goes back to it.
    // Without one there is nothing to return to, and the program ends.
    if (svc()->SessionGetLoginStatus() == 1)
        reject();
    else
        QCoreApplication::exit(0);
}

// ---- window behaviour -----------------------------------------------------------

void LoginDlg::mousePressEvent(QMouseEvent* event)
{
    const QPoint pos = event->localPos().toPoint();
    // A drag starts in the top band: a press at y 80 still counts, one at 81 does not.
    if (pos.y() <= kTitleBandHeight)
        m_titleDrag.Press(event);
    WaitTaskDialog::mousePressEvent(event);
}

void LoginDlg::mouseMoveEvent(QMouseEvent* event)
{
    m_titleDrag.Move(event, this, false, {});
    WaitTaskDialog::mouseMoveEvent(event);
}

void LoginDlg::mouseReleaseEvent(QMouseEvent* event)
{
    m_titleDrag.Release();
    WaitTaskDialog::mouseReleaseEvent(event);
}

void LoginDlg::keyPressEvent(QKeyEvent* event)
{
    // The base class is not called, so Escape cannot reject the dialog. Enter logs in from
    // whichever field passes the key on.
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: on_btnLogin_clicked(); break;
    case Qt::Key_Escape: break;
    default: event->ignore(); break;
    }
}

void LoginDlg::paintEvent(QPaintEvent* event)
{
    // The background comes from the skin's style sheet, not from a colour fill.
    QDialog::paintEvent(event);
    if (!m_windowIconSet) {
        // Set before the call is posted, so that repaints in the meantime do not post it again.
        m_windowIconSet = true;
        // The program's icon, a 256-pixel picture decoded in full, once the
        // dialog is on screen: the window list shows it a moment later and
        // the dialog comes sooner. From the module folder: a path relative to
        // the working folder found nothing, and each miss had Qt load every
        // picture plugin to try the name with their suffixes.
        QMetaObject::invokeMethod(
            this,
            [this] {
                setWindowIcon(QIcon(ModulePaths::File(QStringLiteral("res/custom/app_icon.png"))));
            },
            Qt::QueuedConnection);
    }
}

void LoginDlg::closeEvent(QCloseEvent* event)
{
    // Close requests from the window system are refused; the dialog is left by a login, by an
    // unlock or through its own close button.
    event->ignore();
}

void LoginDlg::showEvent(QShowEvent* event)
{
    WaitTaskDialog::showEvent(event);
    // Modes 1 to 4 belong to a main window and are centred on it each time the dialog is shown, as
    // that window may have moved.
    if (m_nMode >= 1 && m_nMode <= 4 && m_pFrame) {
        MoveToMainWindowCenter();
    } else if (m_nMode == 0 && !m_pFrame) {
        // At start there is no main window to centre on: the screen's middle.
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            const QRect area = screen->availableGeometry();
            move(area.left() + area.width() / 2 - width() / 2,
                 area.top() + area.height() / 2 - height() / 2);
        }
    }
}

#include "moc_login_dlg.cpp"
