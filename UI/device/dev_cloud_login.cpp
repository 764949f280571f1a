#include "device/dev_cloud_login.h"
#include "device/dev_list_common.h"
#include "dialogs/remembered_password.h"

#include "common/ini_store.h"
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

#include "ui_dev_cloud_login.h"

#include <QFrame>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

namespace {

using DevList::Warn;

constexpr int kMaxUser = 64;
constexpr int kMaxPassword = 20;

const QString kCloudGroup = QStringLiteral("DevCloudUser");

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
    const QString path = DevicePagesConfig();
    DevCloudAccount a;
    a.user = IniStore::ReadText(path, kCloudGroup, QStringLiteral("User"));
    a.remember =
        IniStore::ReadValue(path, kCloudGroup, QStringLiteral("RememberPassword"), false).toBool();
    // A password left over from a time the box was off is not used.
    if (a.remember)
        a.password = CCommonUtil::ClearTextDecrypt(
            IniStore::ReadText(path, kCloudGroup, QStringLiteral("Password")));
    return a;
}

void DevCloudAccount::Save(const QString& user, const QString& password, bool remember)
{
    IniStore::WriteValues(DevicePagesConfig(), kCloudGroup,
                          {{QStringLiteral("User"), user},
                           {QStringLiteral("RememberPassword"), remember},
                           {QStringLiteral("Password"),
                            remember ? RememberedPassword(password) : QVariant(QString())}});
}

DevCloudLogin::DevCloudLogin(QWidget* parent)
    : WaitTaskDialog(parent)
    , ui(new Ui::DevCloudLogin)
{
    ui->setupUi(this);
    setWindowTitle(tr("Cloud Login"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setContentsMargins(1, 1, 1, 1);
    ui->widgetTitle->SetTitle(tr("Cloud Login"));
    ui->widgetTitle->HideMaxButton();
    connect(ui->widgetTitle, &WidgetTitle::closeWdtSig, this, &QDialog::close);
    ui->frameBottom->setObjectName(QStringLiteral("BottomFrame"));
    ui->oNameEdit->setTextMargins(6, 0, 0, 0);
    ui->oNameEdit->SetInputType(1, kMaxUser, 1);
    ui->oPasswordEdit->setTextMargins(6, 0, 0, 0);
    ui->oPasswordEdit->SetInputType(5, kMaxPassword, 1);
    ui->cbRemember->SetText(tr("Auto Login"));
    LoadAccount();
}

DevCloudLogin::~DevCloudLogin()
{
    delete ui;
}

CustomEdit* DevCloudLogin::NameEdit() const
{
    return ui->oNameEdit;
}

CustomEdit* DevCloudLogin::PasswordEdit() const
{
    return ui->oPasswordEdit;
}

CustomCheck* DevCloudLogin::RememberBox() const
{
    return ui->cbRemember;
}

void DevCloudLogin::LoadAccount()
{
    const DevCloudAccount a = DevCloudAccount::Load();
    ui->oNameEdit->setText(a.user);
    ui->oPasswordEdit->setText(a.password.left(kMaxPassword));
    ui->cbRemember->SetChecked(a.remember);
}

void DevCloudLogin::SaveAccount()
{
    DevCloudAccount::Save(ui->oNameEdit->text(), ui->oPasswordEdit->text(),
                          ui->cbRemember->IsChecked());
}

void DevCloudLogin::showEvent(QShowEvent* event)
{
    WaitTaskDialog::showEvent(event);
    activateWindow();
    ui->oLogin->setFocus();
    SetDefaultButton(ui->oLogin);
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
    if (ui->oNameEdit->text().isEmpty()) {
        Warn(tr("Please enter the username."));
        return;
    }
    if (ui->oPasswordEdit->text().isEmpty()) {
        Warn(tr("Please enter the password."));
        return;
    }
    StartTask(new DevCloudLoginThread(ui->oNameEdit->text(), ui->oPasswordEdit->text()));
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

#include "moc_dev_cloud_login.cpp"
