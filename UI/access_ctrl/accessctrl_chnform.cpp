#include "access_ctrl/accessctrl_chnform.h"

#include "common/client_log.h"
#include "common/service.h"
#include "dialogs/page_messages.h"
#include "widgets/custom_btn.h"
#include "widgets/custom_check.h"
#include "widgets/custom_table_wdt.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

#include <list>

namespace {

constexpr const char* kChnFormLog = "AccessCtrlChnForm";
// Door channels as the devices report them.
constexpr unsigned int kDoorAbilityMask = 128;

QPushButton* doorStatusButton(const QString& text, const QString& picture)
{
    auto* b = new QPushButton(text);
    b->setObjectName(QStringLiteral("StatusInTable"));
    if (!picture.isEmpty())
        b->setIcon(QIcon(picture));
    return b;
}

} // namespace

AccessCtrlPanel::AccessCtrlPanel(QWidget* parent)
    : DevicePanel(parent)
{
    InitPanel(false, false, false, false);
    m_bShowCount = false;
    // Every rebuild reloads the door table, which is how new door states show.
    connect(this, &DevicePanel::tree_refresh, this, &DevicePanel::sel_changed);
}

bool AccessCtrlPanel::AcceptDevice(const CDeviceBean& device, bool& alwaysShow)
{
    // The site's door controllers carry the access-control class.
    if (device.devClass != DEVICE_TYPE_ACCESS)
        return false;
    alwaysShow = true;
    return true;
}

AccessCtrlChnForm::AccessCtrlChnForm(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("AccessCtrlChnForm"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(5, 5, 5, 5);
    auto* splitter = new QSplitter(Qt::Horizontal, this);
    outer->addWidget(splitter);

    auto* left = new QWidget(splitter);
    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    auto* caption = new QPushButton(tr("Device"), left);
    caption->setObjectName(QStringLiteral("PanelCtrl"));
    m_panel = new AccessCtrlPanel(left);
    m_panel->setObjectName(QStringLiteral("oDevicePanel"));
    leftLayout->addWidget(caption);
    leftLayout->addWidget(m_panel);

    auto* right = new QWidget(splitter);
    auto* rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    auto* buttons = new QHBoxLayout;
    m_btnOpen = new CustomIconBtn(right);
    m_btnOpen->setObjectName(QStringLiteral("btnDoorOpen"));
    m_btnOpen->setText(tr("Open Door"));
    m_btnClose = new CustomIconBtn(right);
    m_btnClose->setObjectName(QStringLiteral("btnDoorClose"));
    m_btnClose->setText(tr("Close Door"));
    buttons->addWidget(m_btnOpen);
    buttons->addWidget(m_btnClose);
    buttons->addStretch();
    rightLayout->addLayout(buttons);

    m_table = new CustomTableWdt(right);
    m_table->setObjectName(QStringLiteral("tableWidget"));
    m_table->SetCheckable(true);
    m_table->setColumnCount(COL_COUNT);
    m_table->SetHeaderLabels({QStringLiteral("\u221A"), tr("Channel Name"), tr("Device"),
                              tr("Status"), tr("Door Status"), tr("Operation")});
    m_table->verticalHeader()->hide();
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    const int widths[] = {30, 200, 200, 150, 150};
    for (int c = 0; c < 5; ++c)
        m_table->setColumnWidth(c, widths[c]);
    m_table->horizontalHeader()->setStretchLastSection(true);
    rightLayout->addWidget(m_table);
    splitter->setSizes({100, 400});

    connect(m_panel, &DevicePanel::sel_changed, this, &AccessCtrlChnForm::OnSelChanged);
    connect(m_btnOpen, &QPushButton::clicked, this, &AccessCtrlChnForm::OnBtnOpenClicked);
    connect(m_btnClose, &QPushButton::clicked, this, &AccessCtrlChnForm::OnBtnCloseClicked);
}

QPushButton* AccessCtrlChnForm::RowButton(int row, tagDoorAction action) const
{
    QWidget* cell = m_table->cellWidget(row, COL_OPERATION);
    if (!cell)
        return nullptr;
    return cell->findChild<QPushButton*>(action == DOOR_ACTION_OPEN
                                             ? QStringLiteral("Action_Open")
                                             : QStringLiteral("Action_Close"));
}

void AccessCtrlChnForm::OnSelChanged()
{
    ShowDevice(m_panel->GetCurrentItemId(TREE_NODE_DEVICE));
}

void AccessCtrlChnForm::ShowDevice(long long deviceId)
{
    CDeviceBean device;
    std::list<CChannelBean> doors;
    if (deviceId > 0) {
        svc()->DevGetElement(deviceId, device);
        svc()->DevGetChannelList(deviceId, CHANNEL_TYPE_DOOR, kDoorAbilityMask, doors);
    }
    m_btnOpen->setEnabled(!doors.empty());
    m_btnClose->setEnabled(!doors.empty());
    m_table->clearContents();
    m_table->setRowCount(0);
    for (const CChannelBean& door : doors) {
        const int row = m_table->rowCount();
        m_table->setRowCount(row + 1);
        AddDoorRow(row, device, door);
    }
}

void AccessCtrlChnForm::AddDoorRow(int row, const CDeviceBean& device, const CChannelBean& door)
{
    m_table->setCellWidget(row, COL_CHECK, new CustomCenterCheck);
    auto* name = new TableWidgetItemEx(QString::fromStdString(door.name));
    name->setData(Qt::UserRole, QVariant::fromValue<qlonglong>(door.chnId));
    m_table->setItem(row, COL_NAME, name);
    m_table->setItem(row, COL_DEVICE, new TableWidgetItemEx(QString::fromStdString(device.name)));
    const bool online = SvcIsOnlineStatus(door.stateCode);
    m_table->setCellWidget(
        row, COL_STATUS,
        online ? doorStatusButton(tr("Online"),
                                  QStringLiteral(":/piccommon/tree_node/chn_da_door.png"))
               : doorStatusButton(tr("Offline"),
                                  QStringLiteral(":/piccommon/tree_node/chn_da_door_offline.png")));
    // An offline door shows no state and offers no row buttons: nothing it
    // reports can be trusted until it answers again.
    if (!online)
        return;
    m_table->setCellWidget(row, COL_DOOR,
                           door.doorState == 0 ? doorStatusButton(tr("Open"), QString())
                           : door.doorState == 1
                               ? doorStatusButton(tr("Closed"), QString())
                               : doorStatusButton(QStringLiteral("--"), QString()));
    auto* ops = new QWidget;
    auto* layout = new QHBoxLayout(ops);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setAlignment(Qt::AlignCenter);
    auto* open = new QPushButton(ops);
    open->setObjectName(QStringLiteral("Action_Open"));
    open->setToolTip(tr("Open Door"));
    auto* close = new QPushButton(ops);
    close->setObjectName(QStringLiteral("Action_Close"));
    close->setToolTip(tr("Close Door"));
    layout->addWidget(open);
    layout->addWidget(close);
    open->setVisible(door.doorState != 0);
    close->setVisible(door.doorState != 1);
    connect(open, &QPushButton::clicked, this, &AccessCtrlChnForm::OnClickOpen);
    connect(close, &QPushButton::clicked, this, &AccessCtrlChnForm::OnClickClose);
    m_table->setCellWidget(row, COL_OPERATION, ops);
}

void AccessCtrlChnForm::OnBtnOpenClicked()
{
    CommandChecked(DOOR_ACTION_OPEN);
}

void AccessCtrlChnForm::OnBtnCloseClicked()
{
    CommandChecked(DOOR_ACTION_CLOSE);
}

void AccessCtrlChnForm::OnClickOpen()
{
    CommandRow(DOOR_ACTION_OPEN);
}

void AccessCtrlChnForm::OnClickClose()
{
    CommandRow(DOOR_ACTION_CLOSE);
}

void AccessCtrlChnForm::CommandChecked(tagDoorAction action)
{
    if (m_table->rowCount() == 0)
        return;
    QList<long long> ids;
    for (int row = 0; row < m_table->rowCount(); ++row) {
        auto* check = qobject_cast<CustomCenterCheck*>(m_table->cellWidget(row, COL_CHECK));
        QTableWidgetItem* item = m_table->item(row, COL_NAME);
        if (check && check->IsChecked() && item)
            ids << item->data(Qt::UserRole).toLongLong();
    }
    SendDoorCommand(action, ids);
}

void AccessCtrlChnForm::CommandRow(tagDoorAction action)
{
    auto* button = qobject_cast<QPushButton*>(sender());
    if (!button || !button->parentWidget())
        return;
    const QPoint corner = button->parentWidget()->mapTo(m_table->viewport(), QPoint(0, 0));
    const int row = m_table->rowAt(corner.y());
    if (row < 0) {
        UiLog(3, kChnFormLog, __LINE__, QStringLiteral("Invalid row [%1]").arg(row));
        return;
    }
    QTableWidgetItem* item = m_table->item(row, COL_NAME);
    if (!item) {
        UiLog(4, kChnFormLog, __LINE__, QStringLiteral("pItem is null"));
        return;
    }
    SendDoorCommand(action, {item->data(Qt::UserRole).toLongLong()});
}

void AccessCtrlChnForm::SendDoorCommand(tagDoorAction action, const QList<long long>& doors)
{
    if (doors.isEmpty()) {
        PageMessages::ShowPop(0, tr("Please select at least one item."));
        return;
    }
    std::list<CBatchTaskResult> items;
    for (long long id : doors) {
        CBatchTaskResult r;
        r.lId = id;
        items.push_back(r);
    }
    const int rc = svc()->DoorSetCommand(action, items);
    if (rc != 0) {
        PageMessages::ShowError(rc);
        return;
    }
    PageMessages::ShowBatchResult(items);
}

#include "moc_accessctrl_chnform.cpp"
