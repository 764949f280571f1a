/*
 * Lists the devices of a cloud account and logs in to the one taken. SetCloudAccount queries the
 * devices and fills the list, a click copies an online row's record into m_selected, and OK opens
 * the device session with that copy. The result of exec() is the library's code, 0 for a login, or
 * -1 when the dialog was closed without one. The NAT probe runs beside this on its own thread and
 * answers through a queued signal.
 */
#include "login/login_cloud_device.h"

#include "dialogs/my_messag_box.h"
#include "login/login_dlg.h"
#include "skin/style_sheet.h"
#include "skin/txt_err_code.h"
#include "skin/txt_rc.h"
#include "texts/login_texts.h"
#include "ui_login_cloud_device.h"

CloudDevListItem::CloudDevListItem(const CCloudDevBean& device, bool selectable)
    : QListWidgetItem(nullptr, QListWidgetItem::Type)
    , m_device(device)
    , m_bSelectable(selectable)
{}

GetNatTypeThread::GetNatTypeThread(int area)
    : QThread(nullptr)
    , m_nArea(area)
{}

void GetNatTypeThread::run()
{
    int type = -1;
    const int rc = CServiceManager::GetInstance()->GetNatType(m_nArea, type);
    // A failed call is reported as type 1, whatever it left in type.
    emit nat_type(rc != 0 ? 1 : type);
}

LoginCloudDevice::LoginCloudDevice(QWidget* parent)
    : DialogEx(parent)
    , ui(new Ui::LoginCloudDevice)
{
    ui->setupUi(this);
    resize(338, 400);
    SetDefaultButton(ui->okBtn);
    ui->label_mess->hide();
    setModal(true);
    connect(ui->cloudDevList, &QListWidget::itemClicked, this, &LoginCloudDevice::onItemClicked);
    connect(ui->cloudDevList, &QListWidget::itemDoubleClicked, this,
            &LoginCloudDevice::onItemDoubleClicked);
    connect(ui->okBtn, &QPushButton::clicked, this, &LoginCloudDevice::onBtnOkClicked);
    connect(ui->IconToolBtn_Refresh, &QPushButton::clicked, this,
            &LoginCloudDevice::onRefreshDevList);
    connect(ui->delect, &QPushButton::clicked, this, &LoginCloudDevice::OnGetNatType);
}

LoginCloudDevice::~LoginCloudDevice()
{
    // A probe still under way is waited for, because destroying a running QThread aborts the
    // program.
    if (m_pNatThread) {
        m_pNatThread->wait();
        delete m_pNatThread;
    }
    delete ui;
}

void LoginCloudDevice::SetCloudAccount(const QString& account)
{
    // Stored before the query, since FillList writes the account into the header row.
    m_strAccount = account;
    QueryDevices();
}

void LoginCloudDevice::SetCloudArea(int area)
{
    m_nArea = area;
}

void LoginCloudDevice::GetSelectedDevice(CCloudDevBean& device) const
{
    device = m_selected;
}

void LoginCloudDevice::onRefreshDevList()
{
    QueryDevices();
}

void LoginCloudDevice::QueryDevices()
{
    m_devices.clear();
    const int rc = CServiceManager::GetInstance()->SessiongGetCloudDeviceInfo(m_devices);
    if (rc != 0)
        MyMessagBox::ShowMessage(2, TxtErrCode::GetInstance()->GetErrText(rc), QString(),
                                 QString());
    FillList();
}

void LoginCloudDevice::FillList()
{
    ui->cloudDevList->clear();
    SetTitle(tr("Select Device"));
    setWindowTitle(tr("Select Device"));
    ui->label->setText(tr("Please select one VOD device."));
    ui->delect->setText(tr("Network Detect"));
    ui->okBtn->setText(tr("OK"));

    // The header shares the row class but is not selectable and has no flags, so its empty device
    // record cannot become m_selected.
    auto* header = new CloudDevListItem(CCloudDevBean(), false);
    header->setText(tr("Cloud Account") + QStringLiteral("  ") + m_strAccount);
    header->setFlags(Qt::NoItemFlags);
    header->setSizeHint(QSize(100, 30));
    ui->cloudDevList->addItem(header);
    for (const CCloudDevBean& device : m_devices) {
        // onItemClicked asks for both the selectable mark and the enabled flag: a device with
        // online 2 gets the mark but no flags, is drawn as offline and cannot be taken.
        auto* row = new CloudDevListItem(device, device.online != 0);
        const bool online = device.online == 1;
        row->setIcon(QIcon(StyleSheet::GetInstance()->GetStyle(
            online ? StyleId::TREE_NODE_DEV_VOD_NORMAL : StyleId::TREE_NODE_DEV_VOD_OFFLINE)));
        row->setFlags(online ? Qt::ItemIsSelectable | Qt::ItemIsEnabled : Qt::NoItemFlags);
        row->setText(QString::fromUtf8(device.name.c_str()));
        row->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        ui->cloudDevList->addItem(row);
    }
}

void LoginCloudDevice::onItemClicked(QListWidgetItem* item)
{
    auto* row = dynamic_cast<CloudDevListItem*>(item);
    // Offline rows carry no item flags, so only online devices are taken.
    if (row && row->IsSelectable() && (row->flags() & Qt::ItemIsEnabled))
        m_selected = row->Device();
}

void LoginCloudDevice::onItemDoubleClicked(QListWidgetItem* item)
{
    onItemClicked(item);
    onBtnOkClicked();
}

void LoginCloudDevice::onBtnOkClicked()
{
    if (m_selected.id.empty()) {
        MyMessagBox::ShowMessage(2, tr("Please select one device."), QString(), QString());
        return;
    }
    // The session in force is logged out before the device login is tried, so a failed try leaves
    // the client without one.
    LoginDlg::instance()->leaveSession(true);
    CServiceManager* svc = CServiceManager::GetInstance();
    const int rc = svc->SessionLoginCloudDev(m_selected);
    if (rc == 0) {
        CStartupParam startup;
        // Read, changed and written back, so the other startup values stay. autoLogin later looks
        // the device up by this id.
        svc->GetSysConfig(SysConfigId::STARTUP, &startup);
        startup.cloudDevice = m_selected.id;
        startup.user = m_selected.user;
        svc->SetSysConfig(SysConfigId::STARTUP, &startup);
    }
    ui->cloudDevList->setCurrentItem(nullptr);
    // Hiding the dialog ends exec(), which then returns this result; accept() would have returned
    // 1 in place of the library's code.
    setResult(rc);
    hide();
}

void LoginCloudDevice::onBtnCancelClicked()
{
    OnCloseWindow();
}

void LoginCloudDevice::OnCloseWindow()
{
    ui->label_mess->hide();
    setResult(-1);
    hide();
}

void LoginCloudDevice::reject()
{
    OnCloseWindow();
}

void LoginCloudDevice::OnGetNatType()
{
    ui->label_mess->setText(tr("Detecting... Please wait."));
    ui->label_mess->show();
    // Kept disabled until OnSetNatType, so a second click cannot replace m_pNatThread while its
    // thread runs.
    ui->delect->setEnabled(false);
    ui->delect->setIcon(QIcon(QStringLiteral(":/piccommon/button/probe_disable.png")));
    m_pNatThread = new GetNatTypeThread(m_nArea);
    connect(m_pNatThread, &GetNatTypeThread::nat_type, this, &LoginCloudDevice::OnSetNatType,
            Qt::QueuedConnection);
    m_pNatThread->start(QThread::InheritPriority);
}

void LoginCloudDevice::OnSetNatType(int type)
{
    const QString text = LoginTexts::NatTypeText(type);
    if (!text.isEmpty())
        ui->label_mess->setText(text);
    ui->delect->setEnabled(true);
    ui->delect->setIcon(QIcon(QStringLiteral(":/piccommon/button/probe_enable.png")));
    if (m_pNatThread) {
        // The signal is sent from inside run(), so the thread may still be on its way out when
        // this slot is called.
        m_pNatThread->wait();
        delete m_pNatThread;
        m_pNatThread = nullptr;
    }
}

void LoginCloudDevice::showEvent(QShowEvent* event)
{
    DialogEx::showEvent(event);
    const QPoint login = LoginDlg::instance()->pos();
    move(login.x() + 100, login.y());
}

#include "moc_login_cloud_device.cpp"
