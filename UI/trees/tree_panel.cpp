/*
 * Loads the recorders into m_devices, lists them in the combo box and rebuilds the tree for the
 * chosen one. A reload and a service event both run LoadDevices and then FillDeviceCombo, which
 * ends in FillChannelTree; a choice by the user goes straight to FillChannelTree. The choice is
 * remembered by name in m_deviceName, because the map and the combo entries are thrown away and
 * rebuilt on each load.
 */
#include "trees/tree_panel.h"
#include "trees/tree_types.h"

#include "ui_tree_panel.h"

#include "common/clock_timer.h"
#include "dialogs/pop_info.h"
#include "dialogs/pop_msg.h"
#include "service_manager.h"
#include "skin/style_sheet.h"
#include "widgets/treeviewex.h"

#include <QListView>

namespace {

constexpr int kTreePanelRefreshDelayMs = 500;
constexpr int kNoDeviceStatus = 2004;
constexpr unsigned int kTreePanelAllChannels = 0xffffffffu;
constexpr const char* kTreePanelCloudSign = ":/piccommon/status/cloud_sign.png";

} // namespace

TreePanel::TreePanel(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::TreePanel)
{
    RegisterTreeTypes();
    ui->setupUi(this);
    ui->frame->setFrameShape(QFrame::NoFrame);
    ui->cbxDevice->setObjectName(QStringLiteral("BehaviorComBox"));
    ui->cbxDevice->setView(new QListView(ui->cbxDevice));
    m_model = new TreeModel(ui->treeView, true);
    ui->treeView->setModel(m_model);
    m_delegate = new TreeItemDelegate(true, false);
    ui->treeView->setItemDelegate(m_delegate);

    // activated is emitted for the user's choice only, so setCurrentIndex in FillDeviceCombo does
    // not come back through OnDevChanged.
    connect(ui->cbxDevice, QOverload<int>::of(&QComboBox::activated), this,
            &TreePanel::OnDevChanged);
    m_events.Attach({EVENT_GROUP_DEVICE});
}

// Events are detached first, so that none starts a reload on a panel being taken apart, and the
// view lets go of the model before it is deleted. Deleting ui frees only the struct of pointers;
// the widgets go with their parent. The delegate is deleted here because a view does not own it.
TreePanel::~TreePanel()
{
    m_events.Detach();
    disconnect(ui->cbxDevice, nullptr, this, nullptr);
    ui->treeView->setModel(nullptr);
    delete ui;
    ui = nullptr;
    delete m_model;
    delete m_delegate;
}

QComboBox* TreePanel::DeviceCombo() const
{
    return ui->cbxDevice;
}

void TreePanel::Reload()
{
    LoadDevices();
    FillDeviceCombo();
}

void TreePanel::ResetDeviceSelection()
{
    m_deviceName.clear();
    FillDeviceCombo();
}

bool TreePanel::GetSelectedDeviceName(std::string& name) const
{
    name = m_deviceName;
    return !name.empty();
}

// kNoDeviceStatus stands both for an empty combo and for an id that is not in m_devices.
int TreePanel::GetSelectedDeviceStatus() const
{
    if (ui->cbxDevice->currentIndex() < 0)
        return kNoDeviceStatus;
    const qint64 id = ui->cbxDevice->currentData().toLongLong();
    const auto it = m_devices.find(id);
    return it == m_devices.end() ? kNoDeviceStatus : it->second.status;
}

bool TreePanel::GetCheckedChannels(QList<qint64>& ids, bool warn)
{
    ids.clear();
    static const int kKinds[] = {TREE_NODE_CHANNEL,   TREE_NODE_DECODER_CHN, TREE_NODE_ALARM_IN,
                                 TREE_NODE_ALARM_OUT, TREE_NODE_AUDIO,       TREE_NODE_ACCESS_POINT,
                                 TREE_NODE_DOOR};
    // The ids are joined kind by kind in this order, not in tree order. The warn flag decides only
    // whether a message appears; the result is the same.
    for (int kind : kKinds) {
        QList<qint64> part;
        m_model->GetCheckedIds(part, kind, true, true);
        ids += part;
    }
    if (ids.isEmpty() && warn)
        PopInfo::GetInstance()->ShowMsg(PopMsg(1, tr("Please select at least one channel.")));
    return !ids.isEmpty();
}

void TreePanel::OnDevChanged(int index)
{
    Q_UNUSED(index)
    if (ui->cbxDevice->currentIndex() < 0) {
        FillChannelTree(-1, false);
        return;
    }
    const qint64 id = ui->cbxDevice->currentData().toLongLong();
    const auto it = m_devices.find(id);
    if (it != m_devices.end())
        m_deviceName = it->second.name;
    FillChannelTree(id, false);
}

void TreePanel::OnRefreshDevList()
{
    if (m_refreshPending)
        return;
    // A burst of events gives one reload: those arriving in the 500 ms after the first are
    // dropped, since the pending reload will read their changes too.
    m_refreshPending = true;
    ClockTimer::singleShot(kTreePanelRefreshDelayMs, this, &TreePanel::OnRefreshTree);
}

void TreePanel::OnRefreshTree()
{
    LoadDevices();
    FillDeviceCombo();
    m_refreshPending = false;
}

bool TreePanel::AcceptChannel(const CChannelBean& channel)
{
    Q_UNUSED(channel)
    return true;
}

void TreePanel::LoadDevices()
{
    m_devices.clear();
    QList<CDeviceBean> devices;
    CServiceManager::GetInstance()->DevQueryListByType({0, 4}, {DEV_SUB_NVR, DEV_SUB_CLOUD_NVR},
                                                       devices);
    bool found = false;
    for (const CDeviceBean& device : qAsConst(devices)) {
        m_devices.emplace(device.id, device);
        if (!m_deviceName.empty() && device.name == m_deviceName)
            found = true;
    }
    // Also sent when no device has been chosen yet, as found then stays false.
    if (!found)
        emit clear_query_results();
}

void TreePanel::FillDeviceCombo()
{
    ui->cbxDevice->clear();
    qint64 selected = -1;
    // The map is ordered by id, so of two devices with the same name the lower id is selected.
    // findText takes the first match as well, which keeps the combo and the tree on the same
    // device.
    for (const auto& entry : m_devices) {
        const QString name = QString::fromStdString(entry.second.name);
        ui->cbxDevice->addItem(QIcon(), name, QVariant::fromValue<qlonglong>(entry.first));
        if (selected < 0 && !m_deviceName.empty() && entry.second.name == m_deviceName)
            selected = entry.first;
    }
    if (selected >= 0) {
        ui->cbxDevice->setCurrentIndex(
            ui->cbxDevice->findText(QString::fromStdString(m_deviceName)));
        FillChannelTree(selected, true);
    } else if (!m_devices.empty()) {
        // The remembered device is gone or none was chosen, so the first one takes over and its
        // name replaces the old one. With no devices at all the name is kept, and the recorder is
        // found again if it returns.
        const auto& first = *m_devices.begin();
        m_deviceName = first.second.name;
        ui->cbxDevice->setCurrentIndex(0);
        FillChannelTree(first.first, true);
    } else {
        FillChannelTree(-1, true);
    }
}

void TreePanel::FillChannelTree(qint64 id, bool keepState)
{
    // Paired with EndUpdate at the end, so no path may return in between. An id that is not in the
    // map, such as -1, leaves the tree empty.
    m_model->BeginUpdate(keepState);
    const auto it = m_devices.find(id);
    if (it != m_devices.end()) {
        CreateDeviceItem(it->second);
        // The device is the only top-level row, so it sits at row 0. Its channels are read only
        // while it is online; otherwise, or when the query fails, the device row stands alone.
        TreeItem* deviceItem = m_model->ItemOf(m_model->index(0, 0));
        if (deviceItem && IsOnlineStatus(it->second.status)) {
            m_channels.clear();
            const int rc = CServiceManager::GetInstance()->DevGetChannelList(
                id, CHANNEL_TYPE_VIDEO, kTreePanelAllChannels, m_channels);
            if (rc == 0) {
                for (const CChannelBean& channel : m_channels) {
                    if (AcceptChannel(channel))
                        CreateChannelItem(channel, it->second.kind, deviceItem);
                }
            }
        }
    }
    m_model->EndUpdate(true, keepState);
}

void TreePanel::CreateDeviceItem(const CDeviceBean& device)
{
    const bool online = IsOnlineStatus(device.status);
    int picture = online ? 186 : 187;
    if (device.kind == DEV_SUB_CLOUD_NVR)
        picture = online ? 173 : 174;
    else if (device.kind == DEV_SUB_NVR)
        picture = online ? 166 : 167;
    TreeItem item(TreeNode(TREE_NODE_DEVICE, QVariant::fromValue<qlonglong>(device.id),
                           QString::fromStdString(device.name), device.status));
    item.iconPath = StyleSheet::GetInstance()->GetStyle(picture);
    m_model->AddItem(item, nullptr);
}

void TreePanel::CreateChannelItem(const CChannelBean& channel, int deviceKind, TreeItem* parent)
{
    const bool online = IsOnlineStatus(channel.stateCode);
    const bool ptz = channel.ptzFlag != 0;
    // For example, an offline channel with ptzFlag 1 takes 199.
    const int picture = online ? (ptz ? 198 : 169) : (ptz ? 199 : 170);
    TreeItem item(TreeNode(TREE_NODE_DECODER_CHN, QVariant::fromValue<qlonglong>(channel.chnId),
                           QString::fromStdString(channel.name), 0, channel.number));
    item.iconPath = StyleSheet::GetInstance()->GetStyle(picture);
    if (deviceKind == DEV_SUB_CLOUD_DOOR_STATION)
        item.overlayPictures.append(QString::fromLatin1(kTreePanelCloudSign));
    m_model->AddItem(item, parent);
}

#include "moc_tree_panel.cpp"
