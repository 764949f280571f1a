#include "device/dev_cloud.h"

#include "app/client_types.h"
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

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

CServiceManager* svc()
{
    return CServiceManager::GetInstance();
}

void ShowError(int code)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(0, TxtErrCode::GetInstance()->GetErrText(code)));
}

bool IgnoredKind(long long kind)
{
    return kind == 36865 || kind == 36866 || kind == 36870 || kind == 36871;
}

// The divider with its collapse button between two lists.
QFrame* Divider(QWidget* parent, QPushButton*& toggle)
{
    auto* frame = new QFrame(parent);
    frame->setObjectName(QStringLiteral("SearchDivider"));
    frame->setFrameShape(QFrame::NoFrame);
    auto* row = new QHBoxLayout(frame);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    toggle = new QPushButton(frame);
    toggle->setObjectName(QStringLiteral("DeviceLiveHideBtn"));
    toggle->setFixedSize(80, 10);
    toggle->setCheckable(true);
    toggle->setChecked(true);
    row->addStretch();
    row->addWidget(toggle);
    row->addStretch();
    return frame;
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
{
    setWindowTitle(tr("Device Details"));
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setContentsMargins(1, 1, 1, 1);
    resize(1058, 600);
    setMinimumSize(960, 550);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* title = new WidgetTitle(this);
    title->setObjectName(QStringLiteral("widgetTitle"));
    title->setFixedHeight(30);
    title->SetTitle(tr("Device Details"));
    layout->addWidget(title);
    m_pMine = new DevCloudMineManage(this);
    m_pMine->setObjectName(QStringLiteral("oMineM"));
    layout->addWidget(m_pMine, 1);
    layout->addWidget(Divider(this, m_pToggle));
    m_pShare = new DevCloudShareManage(this);
    m_pShare->setObjectName(QStringLiteral("oShareM"));
    layout->addWidget(m_pShare, 1);
    ShowShareTable(true);

    connect(m_pToggle, &QPushButton::clicked, this, &DevCloudDetail::on_pushButton_clicked);
    connect(m_pShare, &DevCloudList::click_title, this, &DevCloudDetail::on_pushButton_clicked);
    connect(m_pMine, &DevCloudList::devManage_sig, this, &DevCloudDetail::OnDevManage);
    connect(m_pShare, &DevCloudList::devManage_sig, this, &DevCloudDetail::OnDevManage);
    connect(title, &WidgetTitle::closeWdtSig, this, &QDialog::close);
    connect(title, &WidgetTitle::maxWdtSig, this, &DevCloudDetail::showMax);
}

DevCloudDetail::~DevCloudDetail() = default;

void DevCloudDetail::RefreshDevList()
{
    m_pMine->LoadDevices();
    m_pShare->LoadDevices();
}

void DevCloudDetail::SetDevLists(const std::list<CDeviceBean>& mine,
                                 const std::list<CDeviceBean>& shared, int managed)
{
    m_pMine->SetDevices(mine, false, managed);
    m_pShare->SetDevices(shared, false, managed);
}

void DevCloudDetail::ShowShareTable(bool show)
{
    m_pShare->SetTableVisible(show);
    m_pToggle->setChecked(show);
}

void DevCloudDetail::on_pushButton_clicked()
{
    ShowShareTable(!m_pShare->IsTableVisible());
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
        ShowError(result);
}

// ---------------------------------------------------------------------------

DevCloud::DevCloud(QWidget* parent)
    : WaitTaskWidget(parent, false, false)
{
    RegisterQueuedTypes();
    resize(693, 402);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    m_pUnreg = new QWidget(this);
    m_pUnreg->setObjectName(QStringLiteral("oUnregPanel"));
    auto* unreg = new QVBoxLayout(m_pUnreg);
    unreg->setContentsMargins(0, 0, 0, 0);
    auto* loginRow = new QHBoxLayout;
    loginRow->setSpacing(10);
    loginRow->setContentsMargins(1, 8, 9, 9);
    auto* loginBtn = new CustomMainBtn(m_pUnreg);
    loginBtn->setObjectName(QStringLiteral("oLoginBtn"));
    loginBtn->setText(tr("Login"));
    loginBtn->setFixedSize(100, 25);
    auto* regBtn = new CustomSecBtn(m_pUnreg);
    regBtn->setObjectName(QStringLiteral("oRegBtn"));
    regBtn->setText(tr("Register"));
    regBtn->setFixedSize(100, 25);
    loginRow->addWidget(loginBtn);
    loginRow->addWidget(regBtn);
    loginRow->addStretch();
    unreg->addLayout(loginRow);
    unreg->addStretch();
    layout->addWidget(m_pUnreg);

    m_pReg = new QWidget(this);
    m_pReg->setObjectName(QStringLiteral("oRegPanel"));
    auto* reg = new QVBoxLayout(m_pReg);
    reg->setContentsMargins(0, 0, 0, 0);
    reg->setSpacing(0);
    auto* account = new QFrame(m_pReg);
    account->setObjectName(QStringLiteral("ToolPanel3"));
    account->setMinimumHeight(27);
    auto* accountRow = new QHBoxLayout(account);
    accountRow->setContentsMargins(9, 0, 9, 0);
    accountRow->setSpacing(10);
    accountRow->addWidget(new QLabel(tr("Cloud Account:"), account));
    m_pAccount = new QLabel(account);
    m_pAccount->setObjectName(QStringLiteral("lblAccount"));
    accountRow->addWidget(m_pAccount);
    auto* links = new QHBoxLayout;
    links->setSpacing(20);
    links->setContentsMargins(15, 0, 0, 0);
    const struct
    {
        const char* name;
        QString text;
        void (DevCloud::*slot)();
    } kLinks[] = {
        {"btnRefresh", tr("Refresh"), &DevCloud::on_btnRefresh_clicked},
        {"btnSwitchUser", tr("Switch Account"), &DevCloud::on_btnSwitchUser_clicked},
        {"btnDevDetails", tr("Device Details"), &DevCloud::on_btnDevDetails_clicked},
        {"btnLogout", tr("Exit"), &DevCloud::on_btnLogout_clicked},
    };
    for (const auto& l : kLinks) {
        auto* b = new CustomLinkBtn(account);
        b->setObjectName(QLatin1String(l.name));
        b->setText(l.text);
        links->addWidget(b);
        connect(b, &QPushButton::clicked, this, l.slot);
    }
    accountRow->addLayout(links);
    accountRow->addStretch();
    reg->addWidget(account);
    m_pMine = new DevCloudMine(m_pReg);
    m_pMine->setObjectName(QStringLiteral("oMine"));
    reg->addWidget(m_pMine, 1);
    reg->addWidget(Divider(m_pReg, m_pToggle));
    m_pShare = new DevCloudShare(m_pReg);
    m_pShare->setObjectName(QStringLiteral("oShare"));
    reg->addWidget(m_pShare, 1);
    layout->addWidget(m_pReg);

    m_pDetail = new DevCloudDetail(nullptr);
    m_bLoggedIn = false;
    m_pUnreg->show();
    m_pReg->hide();
    m_pShare->SetTableVisible(true);
    m_pToggle->setChecked(true);

    connect(loginBtn, &QPushButton::clicked, this, &DevCloud::on_oLoginBtn_clicked);
    connect(regBtn, &QPushButton::clicked, this, &DevCloud::on_oRegBtn_clicked);
    connect(m_pToggle, &QPushButton::clicked, this, &DevCloud::on_pushButton_clicked);
    connect(m_pShare, &DevCloudList::click_title, this, &DevCloud::on_pushButton_clicked);
    connect(this, &DevCloud::update_sig, this, &DevCloud::OnUpdate, Qt::QueuedConnection);
    connect(m_pMine, &DevCloudList::click_AddBtn, this, &DevCloud::OnAddElement);
    connect(m_pMine, &DevCloudList::devManage_sig, this, &DevCloud::OnDevManage);
    connect(m_pShare, &DevCloudList::devManage_sig, this, &DevCloud::OnDevManage);
    connect(this, &DevCloud::devDelete_sig, m_pMine, &DevCloudList::upateCheckedList);
    connect(this, &DevCloud::devDelete_sig, m_pShare, &DevCloudList::upateCheckedList);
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
}

void DevCloud::UpdatePermission()
{
    m_pMine->UpdatePermission();
    m_pShare->UpdatePermission();
    m_pDetail->MineView()->UpdatePermission();
    m_pDetail->ShareView()->UpdatePermission();
}

void DevCloud::SetLoginState(bool loggedIn)
{
    m_bLoggedIn = loggedIn;
    m_pUnreg->setVisible(!loggedIn);
    m_pReg->setVisible(loggedIn);
    if (!loggedIn)
        return;
    m_pDetail->RefreshDevList();
    m_pMine->LoadDevices();
    m_pShare->LoadDevices();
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
        ShowError(rc);
        return;
    }
    SetLoginState(true);
    m_pAccount->setText(QString::fromStdString(name));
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
    const bool visible = m_pShare->IsTableVisible();
    m_pShare->SetTableVisible(!visible);
    m_pToggle->setChecked(!visible);
}

void DevCloud::OnAddElement()
{
    DevCloudInfo dlg(this);
    dlg.SetDevice(nullptr);
    if (dlg.exec() == QDialog::Accepted)
        m_pMine->LoadDevices();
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
        m_pAccount->setText(QString::fromStdString(name));
    } else if (qobject_cast<DevCloudLogoutThread*>(pThread)) {
        if (result != 0) {
            ShowError(result);
            return;
        }
        SetLoginState(false);
    } else if (qobject_cast<DevCloudRefreshThread*>(pThread)) {
        if (result != 0) {
            ShowError(result);
            return;
        }
        m_pMine->LoadDevices();
        m_pShare->LoadDevices();
    } else if (qobject_cast<DevCloudManageThread*>(pThread)) {
        if (result != 0)
            ShowError(result);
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
    m_pMine->SetDevices(mineManaged, false, managed);
    m_pShare->SetDevices(sharedManaged, false, managed);
}
