#include "device/dev_access.h"

#include "common/service.h"
#include "ui_dev_access.h"

#include "app/client_types.h"
#include "common/std_string_conv.h"
#include "device/dev_encode_info.h"
#include "device/dev_list_common.h"
#include "device/dev_search_form.h"
#include "device/dev_table_model.h"
#include "dialogs/my_messag_box.h"
#include "dialogs/pop_info.h"
#include "dialogs/pop_msg.h"
#include "service_manager.h"
#include "skin/txt_err_code.h"
#include "skin/txt_rc.h"
#include "widgets/search_edit.h"
#include "widgets/tableview_ex.h"

#include <QHeaderView>

namespace {

using DevList::ErrText;
using DevList::IgnoredKind;
using DevList::Inform;
using DevList::Warn;

const int kColumnWidths[] = {25, 250, 150, 250, 150, 100};

} // namespace

DevAccess::DevAccess(QWidget* parent)
    : WaitTaskWidget(parent, true, false)
    , ui(new Ui::DevAccess)
{
    RegisterQueuedTypes(); // the status signal carries a DEV_ID across a queue
    ui->setupUi(this);
    ui->oSearch->SetDeviceKind(8);
    ui->Divider->setObjectName(QStringLiteral("SearchDivider"));
    ui->btnHideDown->setObjectName(QStringLiteral("DeviceLiveHideBtn"));
    ui->btnHideDown->setCheckable(true);
    ui->btnHideDown->setChecked(true);
    ui->oAddEncDevBtn->SetIcons(12, 13, 14);
    ui->oModifyEncDevBtn->SetIcons(15, 16, 17);
    ui->oDelBtn->SetIcons(18, 19, 20);
    ui->oCfgBtn->SetIcons(400, 401, 402);
    ui->btnTimeSync->SetIcons(56, 57, 671);

    TableViewEx* view = ui->oEncTableView;
    m_pModel = new AccessDevModelEx(view, &m_devices, nullptr);
    view->setItemDelegate(new AccessDelegate(view, m_pModel, this));
    view->setModel(m_pModel);
    for (int c = 0; c < 6; ++c)
        view->setColumnWidth(c, kColumnWidths[c]);
    if (auto* header = qobject_cast<TableViewHeaderEx*>(view->horizontalHeader()))
        connect(m_pModel, &ModelEx::AllCheckedChanged, header, &TableViewHeaderEx::setbCheckedType);

    m_pSyncThread = new DevTimeSyncThread;
    m_bRefreshPending = false;
    m_bStatusPending = false;
    ui->oSearch->SetTableVisible(true);
    slotRefreshAllDelay();

    m_pRefreshTimer = new ClockTimer(this);
    m_pRefreshTimer->setSingleShot(true);
    connect(m_pRefreshTimer, &ClockTimer::timeout, this, &DevAccess::slotRefreshAllDelay);
    m_pStatusTimer = new ClockTimer(this);
    m_pStatusTimer->setSingleShot(true);
    connect(m_pStatusTimer, &ClockTimer::timeout, this, &DevAccess::slotRefreshDevStatus);
    m_pRebindTimer = new ClockTimer(this);
    connect(m_pRebindTimer, &ClockTimer::timeout, this, &DevAccess::slotSubscribeAlarm);

    connect(ui->oAddEncDevBtn, &QPushButton::clicked, this, &DevAccess::slotAddAccessDev);
    connect(ui->oModifyEncDevBtn, &QPushButton::clicked, this, &DevAccess::slotModifyAccessDev);
    connect(ui->oDelBtn, &QPushButton::clicked, this, &DevAccess::slotDelAccessDev);
    connect(ui->oCfgBtn, &QPushButton::clicked, this, &DevAccess::slotCfgAccessDev);
    connect(ui->btnTimeSync, &QPushButton::clicked, this, &DevAccess::slotTimeSyncAccessDev);
    connect(view, &QAbstractItemView::doubleClicked, this, &DevAccess::slotDobuleClickedTableView);
    connect(view, &QAbstractItemView::entered, this, &DevAccess::slotMouseEnterTableView);
    connect(view->horizontalHeader(), &QHeaderView::sectionPressed, this,
            &DevAccess::slotClickTableViewHeader);
    connect(ui->oEncSearch, &SearchEdit::input_changed, this, &DevAccess::slotFilterCondition);
    connect(ui->btnHideDown, &QPushButton::clicked, this, &DevAccess::slotSwitchOnlineTable);
    connect(ui->oSearch, &DevSearchForm::click_title, this, &DevAccess::slotSwitchOnlineTable);
    connect(ui->oSearch, &DevSearchForm::add_to_group, this, &DevAccess::slotAddToGroup);
    connect(this, &DevAccess::sigDevStatusChanged, this, &DevAccess::slotDevStatusChanged,
            Qt::QueuedConnection);
    connect(this, &DevAccess::sigRefreshAll, this, &DevAccess::slotRefreshAll,
            Qt::QueuedConnection);
    connect(this, &DevAccess::sigNotifyBindedFullChn, this, &DevAccess::slotNotifyBindedFullChn);
    connect(this, &DevAccess::sigSubscribeAlarmOverLimit, this,
            &DevAccess::slotSubscribeAlarmOverLimit);
    connect(m_pSyncThread, &QThread::finished, this, &DevAccess::slotTimeSyncfinished,
            Qt::QueuedConnection);
    m_events.Attach({EVENT_GROUP_DEVICE});
}

DevAccess::~DevAccess()
{
    m_events.Detach();
    delete m_pRefreshTimer;
    delete m_pStatusTimer;
    delete m_pRebindTimer;
    delete ui;
    delete m_pModel;
    m_pSyncThread->Stop();
    m_pSyncThread->wait();
    delete m_pSyncThread;
}

DevSearchForm* DevAccess::SearchForm() const
{
    return ui->oSearch;
}

QString DevAccess::CountText() const
{
    return ui->lblNum->text();
}

void DevAccess::RefreshRights()
{
    const bool right = DevList::HasRight();
    TxtRc::SetRightEnabled(ui->oAddEncDevBtn, right);
    TxtRc::SetRightEnabled(ui->oDelBtn, right);
    TxtRc::SetRightEnabled(ui->oCfgBtn, right);
    ui->oSearch->ApplyRights();
}

void DevAccess::SetOnlineTableVisible(bool visible)
{
    ui->oSearch->SetTableVisible(visible);
}

void DevAccess::OnReportEvent(const ServiceEvent& event)
{
    switch (event.code) {
    case SvcEvent::DEVICE_STATUS: emit sigDevStatusChanged(event.p1, long(event.p2)); break;
    case SvcEvent::DEVICE_LIST_CHANGED:
        if (!(event.p2 == 0 && IgnoredKind(event.p3)))
            emit sigRefreshAll();
        break;
    case SvcEvent::ALARM_SUBSCRIBE_LIMIT:
        emit sigDevStatusChanged(event.p1, long(event.p2));
        emit sigSubscribeAlarmOverLimit(event.p1);
        break;
    case SvcEvent::CHANNELS_FULL: emit sigNotifyBindedFullChn(); break;
    default: break;
    }
}

void DevAccess::slotRefreshAll()
{
    if (m_bRefreshPending)
        return;
    m_bRefreshPending = true;
    m_pRefreshTimer->start(500);
}

void DevAccess::slotRefreshAllDelay()
{
    m_bRefreshPending = false;
    const int rc = DevList::ReadDevices(DEVICE_TYPE_ACCESS, m_devices);
    m_pModel->RefreshModel();
    m_pModel->PruneChecked();
    if (rc != 0) {
        Warn(ErrText(rc));
        return;
    }
    ui->lblNum->setText(tr("Managed Device(%1)").arg(m_devices.size()));
}

void DevAccess::slotDevStatusChanged(DEV_ID id, long status)
{
    Q_UNUSED(status);
    if (DevList::RereadDevice(m_devices, id) && !m_bStatusPending) {
        m_bStatusPending = true;
        m_pStatusTimer->start(500);
    }
}

void DevAccess::slotRefreshDevStatus()
{
    m_bStatusPending = false;
    ui->oEncTableView->viewport()->update();
}

void DevAccess::slotAddAccessDev()
{
    if (!DevList::RequireRight(DevList::HasRight()))
        return;
    std::list<long long> ids;
    svc()->DevGetDeviceList(DEVICE_TYPE_ACCESS, ids);
    if (ids.size() > kMaxAccess - 1) {
        Inform(tr("The number of devices reached the upper limit."));
        return;
    }
    DevEncodeInfo dlg(true, this);
    dlg.SetDomainModeVisible(false);
    dlg.exec();
}

void DevAccess::slotAddToGroup(ORG_ID group, QList<CDeviceBean>& devices)
{
    if (!DevList::RequireRight(DevList::HasRight()))
        return;
    std::list<long long> ids;
    svc()->DevGetDeviceList(DEVICE_TYPE_ACCESS, ids);
    const int count = int(ids.size());
    if (!DevList::HasRoom(count, devices.size(), kMaxAccess,
                          tr("The number of devices reached the upper limit.")))
        return;
    StartTask(new AccessDevAddThread(devices, group, kMaxAccess - count));
}

void DevAccess::slotModifyAccessDev()
{
    const QList<qint64> ids = DevList::CheckedWithRight(*m_pModel,
                                                        tr("Please select at least one device."));
    if (ids.isEmpty())
        return;
    DevList::EditDevices(this, ids, QStringLiteral("AccessUserInfo"), true);
}

void DevAccess::slotDobuleClickedTableView(const QModelIndex& index)
{
    if (index.column() == 0 || !ui->oAddEncDevBtn->isEnabled())
        return;
    slotModifyAccessDev();
}

void DevAccess::slotDelAccessDev()
{
    DevList::DeleteCheckedByTask(
        *m_pModel, tr("Please select at least one device."),
        [this](const QList<qint64>& ids) { StartTask(new AccessDevDeleteThread(ids)); });
}

void DevAccess::OnTaskFinished(int result, TaskThread* pThread)
{
    Q_UNUSED(result);
    if (auto* add = qobject_cast<DevAddThread*>(pThread))
        DevList::FinishAdd(*add, QStringLiteral("AccessUserInfo"));
    if (qobject_cast<AccessDevDeleteThread*>(pThread))
        ui->oSearch->RefreshAddedState();
}

void DevAccess::slotCfgAccessDev()
{
    if (!DevList::RequireRight(DevList::HasRight()))
        return;
    const QList<qint64> ids = m_pModel->GetCheckedIds();
    if (ids.size() != 1) {
        Warn(tr("Please select a device."));
        return;
    }
    svc()->DevGotoRemoteConfig(ids.first(), 0);
}

void DevAccess::slotTimeSyncAccessDev()
{
    DevList::SyncCheckedTime(
        *m_pModel, m_pSyncThread, tr("Please select at least one device."),
        tr("Time sync is in progress."), tr("The device time will sync with your PC. Continue?"),
        [](long long id, const CDeviceBean& d) {
            CChannelBean c;
            svc()->GetChnInfo(static_cast<quint32>(id), c);
            return DevTableModel::IsOnline(d.status) && (c.rights & (1u << 16));
        });
}

void DevAccess::slotTimeSyncfinished()
{
    DevList::TimeSyncFinished(*m_pSyncThread);
}

void DevAccess::slotNotifyBindedFullChn()
{
    Inform(tr("No more channels are allowed."));
}

void DevAccess::slotSubscribeAlarmOverLimit(DEV_ID id)
{
    if (!isActiveWindow())
        return;
    if (MyMessagBox::ShowMessage(
            1, tr("The device has been added on multiple clients. You can continue adding the "
                  "device but cannot view pass-through records on the realtime monitoring page. "
                  "Still add the device?"))
        == 1) {
        m_pRebindTimer->start(kRebindMs);
        return;
    }
    svc()->DevDelElement(id);
}

void DevAccess::slotSubscribeAlarm()
{
    for (const CDeviceBean& d : qAsConst(m_devices))
        if (d.status == SvcErr::ONLINE_SUBSCRIBED)
            svc()->DevBindPersonCheckNotify(d.id);
}

void DevAccess::slotMouseEnterTableView(QModelIndex index)
{
    m_pModel->SetHoverRow(index.row());
}

void DevAccess::slotSwitchOnlineTable()
{
    const bool visible = ui->oSearch->IsTableVisible();
    ui->oSearch->SetTableVisible(!visible);
    ui->btnHideDown->setChecked(!visible);
}

void DevAccess::slotClickTableViewHeader(int section)
{
    if (section == 0)
        m_pModel->ToggleCheckAll();
}

void DevAccess::slotFilterCondition(QString text)
{
    m_pModel->SetFilter(text);
}

#include "moc_dev_access.cpp"
