#include "device/dev_cloud_login.h"

#include "common_util.h"
#include "dialogs/pop_info.h"
#include "dialogs/pop_msg.h"
#include "service_manager.h"
#include "skin/txt_err_code.h"
#include "skin/txt_rc.h"
#include "widgets/custom_btn.h"
#include "widgets/custom_check.h"
#include "widgets/line_edit_ex.h"
#include "widgets/widget_title.h"

#include <QFrame>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QSettings>
#include <QVBoxLayout>

namespace {

constexpr int kMaxUser = 64;
constexpr int kMaxPassword = 20;

QString ConfigPath()
{
    return CCommonUtil::GetDefaultDataPath() + QStringLiteral("config.ini");
}

void Warn(const QString& text)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(0, text));
}

} // namespace

DevCloudLoginThread::DevCloudLoginThread(const QString& user, const QString& password)
    : m_user(user)
    , m_password(password)
{}

int DevCloudLoginThread::RunTask()
{
    return CServiceManager::GetInstance()->MyCloudLogin(m_user.toUtf8().constData(),
                                                        m_password.toUtf8().constData());
}

int DevCloudRefreshThread::RunTask()
{
    return CServiceManager::GetInstance()->MyCloudRefresh();
}

DevCloudAccount DevCloudAccount::Load()
{
    QSettings ini(ConfigPath(), QSettings::IniFormat);
    ini.beginGroup(QStringLiteral("DevCloudUser"));
    DevCloudAccount a;
    a.user = ini.value(QStringLiteral("User")).toString();
    a.remember = ini.value(QStringLiteral("RememberPassword"), false).toBool();
    // A password left over from a time the box was off is not used.
    if (a.remember)
        a.password = CCommonUtil::ClearTextDecrypt(
            ini.value(QStringLiteral("Password")).toString());
    return a;
}

void DevCloudAccount::Save(const QString& user, const QString& password, bool remember)
{
    QSettings ini(ConfigPath(), QSettings::IniFormat);
    ini.beginGroup(QStringLiteral("DevCloudUser"));
    ini.setValue(QStringLiteral("User"), user);
    ini.setValue(QStringLiteral("RememberPassword"), remember);
    ini.setValue(QStringLiteral("Password"),
                 remember ? CCommonUtil::ClearTextEncrypt(password) : QString());
    ini.endGroup();
    ini.sync();
}

DevCloudLogin::DevCloudLogin(QWidget* parent)
    : WaitTaskDialog(parent)
{
    setWindowTitle(tr("Cloud Login"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setContentsMargins(1, 1, 1, 1);
    resize(366, 270);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* title = new WidgetTitle(this);
    title->setObjectName(QStringLiteral("widgetTitle"));
    title->setFixedHeight(30);
    title->SetTitle(tr("Cloud Login"));
    connect(title, &WidgetTitle::closeWdtSig, this, &QDialog::close);
    layout->addWidget(title);

    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("frame"));
    auto* grid = new QGridLayout(frame);
    grid->setContentsMargins(20, 20, 20, 0);
    grid->setColumnMinimumWidth(0, 22);
    auto* lblName = new QLabel(tr("Username"), frame);
    lblName->setObjectName(QStringLiteral("lblName"));
    m_pName = new CustomEdit(frame);
    m_pName->setObjectName(QStringLiteral("oNameEdit"));
    m_pName->setFixedHeight(25);
    m_pName->SetInputType(1, kMaxUser, 1);
    auto* lblPassword = new QLabel(tr("Password"), frame);
    lblPassword->setObjectName(QStringLiteral("lblPassword"));
    m_pPassword = new CustomEdit(frame);
    m_pPassword->setObjectName(QStringLiteral("oPasswordEdit"));
    m_pPassword->setFixedHeight(25);
    m_pPassword->SetInputType(5, kMaxPassword, 1);
    m_pRemember = new CustomCheck(frame);
    m_pRemember->setObjectName(QStringLiteral("cbRemember"));
    m_pRemember->SetText(tr("Auto Login"));
    auto* reg = new CustomLinkBtn(frame);
    reg->setObjectName(QStringLiteral("btnReg"));
    reg->setText(tr("Apply for a new account"));
    auto* forget = new CustomLinkBtn(frame);
    forget->setObjectName(QStringLiteral("btnForget"));
    forget->setText(tr("Forgot Password?"));
    forget->setMinimumHeight(20);
    grid->addWidget(lblName, 0, 1);
    grid->addWidget(m_pName, 0, 2);
    grid->addWidget(lblPassword, 1, 1);
    grid->addWidget(m_pPassword, 1, 2);
    grid->addWidget(m_pRemember, 2, 0, 1, 3);
    grid->addWidget(reg, 3, 1, 1, 2);
    grid->addWidget(forget, 4, 1, 1, 2);
    layout->addWidget(frame, 1);

    auto* bottom = new QFrame(this);
    bottom->setObjectName(QStringLiteral("BottomFrame"));
    auto* row = new QHBoxLayout(bottom);
    row->setContentsMargins(10, 10, 10, 10);
    row->addStretch();
    m_pLogin = new CustomMainBtn(bottom);
    m_pLogin->setObjectName(QStringLiteral("oLogin"));
    m_pLogin->setText(tr("Login"));
    m_pLogin->setMinimumWidth(65);
    row->addWidget(m_pLogin);
    layout->addWidget(bottom);

    connect(reg, &QPushButton::clicked, this, &DevCloudLogin::on_btnReg_clicked);
    connect(forget, &QPushButton::clicked, this, &DevCloudLogin::on_btnForget_clicked);
    connect(m_pLogin, &QPushButton::clicked, this, &DevCloudLogin::on_oLogin_clicked);
    LoadAccount();
}

DevCloudLogin::~DevCloudLogin() = default;

void DevCloudLogin::LoadAccount()
{
    const DevCloudAccount a = DevCloudAccount::Load();
    m_pName->setText(a.user);
    m_pPassword->setText(a.password.left(kMaxPassword));
    m_pRemember->SetChecked(a.remember);
}

void DevCloudLogin::SaveAccount()
{
    DevCloudAccount::Save(m_pName->text(), m_pPassword->text(), m_pRemember->IsChecked());
}

void DevCloudLogin::showEvent(QShowEvent* event)
{
    WaitTaskDialog::showEvent(event);
    activateWindow();
    m_pLogin->setFocus();
    SetDefaultButton(m_pLogin);
}

void DevCloudLogin::keyPressEvent(QKeyEvent* event)
{
    // The dialog closes only through its title bar: Escape would leave the
    // page unsure whether the login in progress counts.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    WaitTaskDialog::keyPressEvent(event);
}

void DevCloudLogin::on_oLogin_clicked()
{
    if (m_pName->text().isEmpty()) {
        Warn(tr("Please enter the username."));
        return;
    }
    if (m_pPassword->text().isEmpty()) {
        Warn(tr("Please enter the password."));
        return;
    }
    StartTask(new DevCloudLoginThread(m_pName->text(), m_pPassword->text()));
}

void DevCloudLogin::OnTaskFinished(int result, TaskThread* pThread)
{
    if (result == 0) {
        SaveAccount();
        accept();
        return;
    }
    Warn(TxtErrCode::GetInstance()->GetErrText(result));
    emit sig_Finish(result, pThread);
}

void DevCloudLogin::on_btnReg_clicked()
{
    CServiceManager::GetInstance()->MyCloudGotoWebUrl(0);
}

void DevCloudLogin::on_btnForget_clicked()
{
    CServiceManager::GetInstance()->MyCloudGotoWebUrl(1);
}

void DevCloudLogin::on_oCancel_clicked()
{
    reject();
}
