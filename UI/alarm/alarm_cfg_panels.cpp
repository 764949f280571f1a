/*
 * Decides which nodes the device tree and the camera tree of alarm linkage show, and reports the
 * clicked one. SetFilter stores the caller's filter and reinitialises the tree; the Accept methods
 * then judge each candidate by its linkage ability, the caller's filter and the tree's own
 * conditions. Lists of channels come from the service manager, and its errors are shown to the
 * user. A click runs the base panel's handling first and then emits select_chn with the node's id,
 * or -1 for a node of another kind.
 */
#include "alarm/alarm_cfg_panels.h"

#include "common/client_log.h"
#include "dialogs/pop_info.h"
#include "skin/txt_err_code.h"
#include "skin/txt_rc.h"
#include "widgets/treemodel.h"

#include "service_manager.h"

namespace {

// Used twice for cameras: as the ability asked for when channels are listed, and as the bit tested
// again on each channel in AcceptChannel.
constexpr unsigned int kCameraLinkage = CHN_ABILITY_CAMERA_LINKAGE;
constexpr unsigned int kDeviceLinkage = CHN_ABILITY_DEVICE_LINKAGE;

void showError(int code)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(0, TxtErrCode::GetInstance()->GetErrText(code)));
}

// Keeps the low 32 bits of a channel id and reads them as a signed number: 0x200000005 gives
// device 5, and a low half of 0xffffffff gives -1, not 4294967295.
qint64 alarmCfgPanelsDeviceOfChannel(qint64 id)
{
    return static_cast<qint64>(static_cast<qint32>(id & 0xffffffffLL));
}

// The id of a node of the given kind, -1 for another kind, or nothing when
// the index reaches no node.
bool pickedId(TreeModel* model, const QModelIndex& index, int kind, qint64& id, unsigned line)
{
    // A click that reaches no node returns false, so the callers emit nothing and the listener
    // keeps its last selection.
    if (!index.isValid() || index.row() < 0 || index.column() < 0 || !model)
        return false;
    TreeItem* item = model->ItemOf(index);
    if (!item) {
        UiLog(4, "UI/alarm/alarm_cfg_panels", line, QStringLiteral("pItem is null"));
        return false;
    }
    // Another kind still counts as a pick: clicking a group node makes the callers emit -1, which
    // tells the listener that no usable node is selected.
    id = item->bean.kind == kind ? TreeIdToInt64(item->bean.id) : -1;
    return true;
}

} // namespace

AlarmCfgDevicePanel::AlarmCfgDevicePanel(QWidget* parent)
    : DevicePanel(parent)
{
    m_bShowCount = false;
    InitPanel(false, false, false, false);
    // A changed check mark is passed on as sel_changed, so one connection to sel_changed covers
    // both.
    connect(this, &DevicePanel::check_changed, this, &DevicePanel::sel_changed);
}

void AlarmCfgDevicePanel::SetFilter(bool checkable, bool drag, bool anyStatus, bool parents,
                                    Filter filter)
{
    // Stored before InitPanel, since loading the tree calls AcceptDevice, which reads it. During
    // the constructor's own InitPanel it is still null, and a null filter refuses nothing.
    m_filter = filter;
    InitPanel(checkable, drag, anyStatus, parents);
}

// Appends to the caller's list without clearing it; nodes that are not devices, such as groups,
// are skipped.
void AlarmCfgDevicePanel::GetAllDeviceIds(std::list<qint64>& ids) const
{
    QList<TreeItem*> items;
    Model()->GetAllItems(nullptr, items);
    for (TreeItem* item : items)
        if (item->bean.kind == TREE_NODE_DEVICE)
            ids.push_back(TreeIdToInt64(item->bean.id));
}

void AlarmCfgDevicePanel::onTreeItemLeftClicked(long buttonId, const QModelIndex& index)
{
    DevicePanel::onTreeItemLeftClicked(buttonId, index);
    qint64 id = -1;
    if (pickedId(m_model, index, TREE_NODE_DEVICE, id, __LINE__))
        emit select_chn(id);
}

void AlarmCfgDevicePanel::GetDeviceChannels(const QSet<qint64>&,
                                            std::map<qint64, std::list<CChannelBean>>&)
{
    // Device nodes stand alone: their channels are the camera tab's.
}

// Every test must pass. The ability is looked up with the device's own id, and a failed lookup
// counts as a refusal without a message, so one unreadable device does not interrupt the loading
// of the tree.
bool AlarmCfgDevicePanel::AcceptDevice(const CDeviceBean& device, bool& alwaysShow)
{
    CChannelBean caps;
    if (CServiceManager::GetInstance()->GetChnInfo(device.id, caps) != 0
        || (caps.ability & kDeviceLinkage) == 0)
        return false;
    if (m_filter && !m_filter(device))
        return false;
    if (!DevicePanel::AcceptDevice(device, alwaysShow))
        return false;
    // Encoders and decoders that serve something (channels) take a linkage.
    if (device.devClass != DEVICE_TYPE_ENCODER && device.devClass != DEVICE_TYPE_DECODER)
        return false;
    if (device.channelCount == 0)
        return false;
    // Set here only once every test has passed, because this tree gives its devices no channel
    // nodes beneath them.
    alwaysShow = true;
    return true;
}

AlarmCfgCameraPanel::AlarmCfgCameraPanel(QWidget* parent)
    : LogicDevicePanel(parent)
{
    m_bShowCount = true;
    InitPanel(false, false, false, false);
    connect(this, &DevicePanel::check_changed, this, &DevicePanel::sel_changed);
}

void AlarmCfgCameraPanel::SetFilter(bool checkable, bool drag, bool anyStatus, bool parents,
                                    Filter filter)
{
    // As in the device tree, the filter must be in place before the tree loads; the same goes for
    // the excluded channels.
    m_filter = filter;
    InitPanel(checkable, drag, anyStatus, parents);
}

void AlarmCfgCameraPanel::GetAllCameraIds(std::list<qint64>& ids) const
{
    QList<TreeItem*> items;
    Model()->GetAllItems(nullptr, items);
    for (TreeItem* item : items)
        if (item->bean.kind == TREE_NODE_CHANNEL)
            ids.push_back(TreeIdToInt64(item->bean.id));
}

void AlarmCfgCameraPanel::onTreeItemLeftClicked(long buttonId, const QModelIndex& index)
{
    DevicePanel::onTreeItemLeftClicked(buttonId, index);
    qint64 id = -1;
    if (pickedId(m_model, index, TREE_NODE_CHANNEL, id, __LINE__))
        emit select_chn(id);
}

// A failure is shown, but loading goes on with whatever the map holds, so the tree may come up
// without these cameras.
void AlarmCfgCameraPanel::GetDeviceChannels(
    const QSet<qint64>& deviceIds, std::map<qint64, std::list<CChannelBean>>& channelsByDevice)
{
    const int rc = CServiceManager::GetInstance()->DevGetChannelList(
        deviceIds, CHANNEL_TYPE_VIDEO, kCameraLinkage, channelsByDevice);
    if (rc != 0)
        showError(rc);
}

void AlarmCfgCameraPanel::GetOrgChannels(qint64 groupId, std::list<CChannelBean>& channels)
{
    const int rc = CServiceManager::GetInstance()->OrgGetLogicChnList(groupId, CHANNEL_TYPE_VIDEO,
                                                                      kCameraLinkage, channels);
    if (rc != 0)
        showError(rc);
}

// The caller's filter judges devices, not channels, so the owning device is looked up from the
// channel id first. Excluded channels are dropped one by one, which leaves their neighbours on the
// same device in the tree.
bool AlarmCfgCameraPanel::AcceptChannel(const CChannelBean& channel, QStringList& overlayPictures)
{
    CServiceManager* svc = CServiceManager::GetInstance();
    CDeviceBean device;
    svc->DevGetElement(alarmCfgPanelsDeviceOfChannel(channel.chnId), device);
    if (m_excluded.contains(channel.chnId))
        return false;
    CChannelBean caps;
    if (svc->GetChnInfo(channel.chnId, caps) != 0 || (caps.ability & kCameraLinkage) == 0)
        return false;
    // The picture is added for these two device kinds before the filter has its say; it affects
    // the look of the node and not whether it is accepted.
    if (device.kind == DEV_SUB_CLOUD_INTERCOM_36870 || device.kind == DEV_SUB_CLOUD_DOOR_STATION)
        overlayPictures.append(QStringLiteral(":/piccommon/status/cloud_sign.png"));
    return m_filter ? m_filter(device) : true;
}

#include "moc_alarm_cfg_panels.cpp"
