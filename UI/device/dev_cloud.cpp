#include "device/dev_cloud.h"
#include "device/dev_list_common.h"

#include "app/client_types.h"
#include "common/service.h"
#include "device/dev_cloud_info.h"
#include "device/dev_cloud_list.h"
#include "device/dev_cloud_login.h"
#include "dialogs/pop_info.h"
#include "dialogs/pop_msg.h"
#include "service_manager.h"
#include "skin/txt_err_code.h"
#include "widgets/custom_btn.h"
#include "widgets/custom_menu.h"
#include "widgets/widget_title.h"

#include "ui_dev_cloud.h"
#include "ui_dev_cloud_detail.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

using DevList::IgnoredKind;

void devCloudShowError(int code)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(0, TxtErrCode::GetInstance()->GetErrText(code)));
}

} // namespace

int DevCloudLogoutThread::RunTask()
{
    return svc()->MyCloudLogout();
}

DevCloudManageThread::DevCloudManageThread(const std::list<DEV_ID>& devices, bool manage)
    : m_devices(devices)
    , m_bManage(manage)
{}

int DevCloudManageThread::RunTask()
{
    return svc()->DevUpdateManageState(m_devices, m_bManage ? 1 : 0);
}

DevBatchMenu::DevBatchMenu(QWidget* parent)
    : QPushButton(parent)
    , m_pMenu(new CustomMenu(this))
{
    connect(this, &QPushButton::clicked, this, &DevBatchMenu::popupMenu);
}

void DevBatchMenu::popupMenu()
{
    m_pMenu->exec(mapToGlobal(QPoint(0, height())));
}

// ---------------------------------------------------------------------------

DevCloudDetail::DevCloudDetail(QWidget* parent)
    : WaitTaskDialog(parent)
    , ui(new Ui::DevCloudDetail)
{
    ui->setupUi(this);
    ui->Divider->setObjectName(QStringLiteral("SearchDivider"));
    ui->pushButton->setObjectName(QStringLiteral("DeviceLiveHideBtn"));
    ui->widgetTitle->SetTitle(tr("Device Details"));
    setWindowTitle(tr("Device Details"));
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setContentsMargins(1, 1, 1, 1);
    ShowShareTable(true);

    connect(ui->oShareM, &DevCloudList::click_title, this, &DevCloudDetail::on_pushButton_clicked);
    connect(ui->oMineM, &DevCloudList::devManage_sig, this, &DevCloudDetail::OnDevManage);
    connect(ui->oShareM, &DevCloudList::devManage_sig, this, &DevCloudDetail::OnDevManage);
    connect(ui->widgetTitle, &WidgetTitle::closeWdtSig, this, &QDialog::close);
    connect(ui->widgetTitle, &WidgetTitle::maxWdtSig, this, &DevCloudDetail::showMax);
}

DevCloudDetail::~DevCloudDetail()
{
    delete ui;
}

DevCloudMineManage* DevCloudDetail::MineView() const
{
    return ui->oMineM;
}

DevCloudShareManage* DevCloudDetail::ShareView() const
{
    return ui->oShareM;
}

void DevCloudDetail::RefreshDevList()
{
    ui->oMineM->LoadDevices();
    ui->oShareM->LoadDevices();
}

void DevCloudDetail::SetDevLists(const std::list<CDeviceBean>& mine,
                                 const std::list<CDeviceBean>& shared, int managed)
{
    ui->oMineM->SetDevices(mine, false, managed);
    ui->oShareM->SetDevices(shared, false, managed);
}

void DevCloudDetail::ShowShareTable(bool show)
{
    ui->oShareM->SetTableVisible(show);
    ui->pushButton->setChecked(show);
}

void DevCloudDetail::on_pushButton_clicked()
{
    ShowShareTable(!ui->oShareM->IsTableVisible());
}

void DevCloudDetail::showMax()
{
    if (m_bMaximized)
        showNormal();
    else
        showMaximized();
    m_bMaximized = !m_bMaximized;
}

void DevCloudDetail::OnDevManage(const std::list<DEV_ID>& devices, bool manage)
{
    StartTask(new DevCloudManageThread(devices, manage));
}

void DevCloudDetail::OnTaskFinished(int result, TaskThread* pThread)
{
    // The views follow through the device events; a refusal is shown.
    if (pThread && result != 0)
        devCloudShowError(result);
}

// ---------------------------------------------------------------------------

DevCloud::DevCloud(QWidget* parent)
    : WaitTaskWidget(parent, false, false)
    , ui(new Ui::DevCloud)
{
    RegisterQueuedTypes();
    ui->setupUi(this);
    ui->oAccount->setObjectName(QStringLiteral("ToolPanel3"));
    ui->Divider->setObjectName(QStringLiteral("SearchDivider"));
    ui->pushButton->setObjectName(QStringLiteral("DeviceLiveHideBtn"));

    m_pDetail = new DevCloudDetail(nullptr);
    m_bLoggedIn = false;
    ui->oUnregPanel->show();
    ui->oRegPanel->hide();
    ui->oShare->SetTableVisible(true);
    ui->pushButton->setChecked(true);

    connect(ui->oShare, &DevCloudList::click_title, this, &DevCloud::on_pushButton_clicked);
    connect(this, &DevCloud::update_sig, this, &DevCloud::OnUpdate, Qt::QueuedConnection);
    connect(ui->oMine, &DevCloudList::click_AddBtn, this, &DevCloud::OnAddElement);
    connect(ui->oMine, &DevCloudList::devManage_sig, this, &DevCloud::OnDevManage);
    connect(ui->oShare, &DevCloudList::devManage_sig, this, &DevCloud::OnDevManage);
    connect(this, &DevCloud::devDelete_sig, ui->oMine, &DevCloudList::upateCheckedList);
    connect(this, &DevCloud::devDelete_sig, ui->oShare, &DevCloudList::upateCheckedList);
    m_events.Attach({EVENT_GROUP_DEVICE});

    m_bRefreshPending = false;
    m_pTimer = new ClockTimer(this);
    m_pTimer->setSingleShot(true);
    connect(m_pTimer, &ClockTimer::timeout, this, &DevCloud::OnRefreshDevStatus);

    // A remembered account logs in by itself; the stored password is only
    // read, never written again here.
    const DevCloudAccount remembered = DevCloudAccount::Load();
    if (remembered.remember)
        StartTask(new DevCloudLoginThread(remembered.user, remembered.password));
}

DevCloud::~DevCloud()
{
    m_events.Detach();
    delete m_pDetail;
    delete ui;
}

DevCloudMine* DevCloud::MineList() const
{
    return ui->oMine;
}

DevCloudShare* DevCloud::ShareList() const
{
    return ui->oShare;
}

QWidget* DevCloud::LoginPanel() const
{
    return ui->oUnregPanel;
}

QWidget* DevCloud::AccountPanel() const
{
    return ui->oRegPanel;
}

QLabel* DevCloud::AccountLabel() const
{
    return ui->lblAccount;
}

void DevCloud::UpdatePermission()
{
    ui->oMine->UpdatePermission();
    ui->oShare->UpdatePermission();
    m_pDetail->MineView()->UpdatePermission();
    m_pDetail->ShareView()->UpdatePermission();
}

void DevCloud::SetLoginState(bool loggedIn)
{
    m_bLoggedIn = loggedIn;
    ui->oUnregPanel->setVisible(!loggedIn);
    ui->oRegPanel->setVisible(loggedIn);
    if (!loggedIn)
        return;
    m_pDetail->RefreshDevList();
    ui->oMine->LoadDevices();
    ui->oShare->LoadDevices();
    UpdatePermission();
}

void DevCloud::Login()
{
    DevCloudLogin dlg(this);
    connect(&dlg, &DevCloudLogin::sig_Finish, this,
            [this](int result, TaskThread* thread) { OnTaskFinished(result, thread); });
    if (dlg.exec() != QDialog::Accepted)
        return;
    std::string name;
    const int rc = svc()->MyCloudGetLoginUser(name);
    if (rc != 0) {
        devCloudShowError(rc);
        return;
    }
    SetLoginState(true);
    ui->lblAccount->setText(QString::fromStdString(name));
}

void DevCloud::on_oLoginBtn_clicked()
{
    Login();
}

void DevCloud::on_btnSwitchUser_clicked()
{
    Login();
}

void DevCloud::on_oRegBtn_clicked()
{
    svc()->MyCloudGotoWebUrl(0);
}

void DevCloud::on_btnLogout_clicked()
{
    StartTask(new DevCloudLogoutThread);
}

void DevCloud::on_btnRefresh_clicked()
{
    StartTask(new DevCloudRefreshThread);
}

void DevCloud::on_btnDevDetails_clicked()
{
    m_pDetail->exec();
}

void DevCloud::on_pushButton_clicked()
{
    const bool visible = ui->oShare->IsTableVisible();
    ui->oShare->SetTableVisible(!visible);
    ui->pushButton->setChecked(!visible);
}

void DevCloud::OnAddElement()
{
    DevCloudInfo dlg(this);
    dlg.SetDevice(nullptr);
    if (dlg.exec() == QDialog::Accepted)
        ui->oMine->LoadDevices();
}

void DevCloud::OnDevManage(const std::list<DEV_ID>& devices, bool manage)
{
    StartTask(new DevCloudManageThread(devices, manage));
}

void DevCloud::OnTaskFinished(int result, TaskThread* pThread)
{
    if (!pThread)
        return;
    if (qobject_cast<DevCloudLoginThread*>(pThread)) {
        if (result != 0) {
            SetLoginState(false);
            return;
        }
        std::string name;
        svc()->MyCloudGetLoginUser(name);
        SetLoginState(true);
        ui->lblAccount->setText(QString::fromStdString(name));
    } else if (qobject_cast<DevCloudLogoutThread*>(pThread)) {
        if (result != 0) {
            devCloudShowError(result);
            return;
        }
        SetLoginState(false);
    } else if (qobject_cast<DevCloudRefreshThread*>(pThread)) {
        if (result != 0) {
            devCloudShowError(result);
            return;
        }
        ui->oMine->LoadDevices();
        ui->oShare->LoadDevices();
    } else if (qobject_cast<DevCloudManageThread*>(pThread)) {
        if (result != 0)
            devCloudShowError(result);
    }
}

void DevCloud::OnReportEvent(const ServiceEvent& event)
{
    switch (event.code) {
    case SvcEvent::DEVICE_STATUS:
    case SvcEvent::DEVICE_CHANGED: emit update_sig(); break;
    case SvcEvent::DEVICE_LIST_CHANGED:
        if (event.p2 == 1) {
            emit devDelete_sig(event.p1);
            emit update_sig();
        } else if (!(event.p2 == 0 && IgnoredKind(event.p3))) {
            emit update_sig();
        }
        break;
    default: break;
    }
}

void DevCloud::OnUpdate()
{
    if (m_bRefreshPending)
        return;
    m_bRefreshPending = true;
    m_pTimer->start(kRefreshMs);
}

void DevCloud::OnRefreshDevStatus()
{
    m_bRefreshPending = false;
    std::list<CDeviceBean> mine, shared, mineManaged, sharedManaged;
    svc()->DevGetCloudDeviceList(mine, shared, mineManaged, sharedManaged);
    const int managed = int(mineManaged.size() + sharedManaged.size());
    m_pDetail->SetDevLists(mine, shared, managed);
    ui->oMine->SetDevices(mineManaged, false, managed);
    ui->oShare->SetDevices(sharedManaged, false, managed);
}

#include "moc_dev_cloud.cpp"
