/*
 * Connects a four-entry side bar to a channel tree: a click is translated into channel types and
 * device kinds, SetFilter() stores them and reloads the tree, and the new types are announced
 * through filter_map. While loading, the panel's overrides use the stored types to query the
 * service and to accept or refuse devices and channels. The order in the MapTreeWdt constructor
 * matters, because selecting the first entry already runs this whole path.
 */
#include "emap/map_side_tree.h"

#include "service_manager.h"
#include "trees/device_kinds.h"

#include <QFrame>
#include <QHBoxLayout>

namespace {

// The queries and DigestRows() both take the mask from here, so they cannot drift apart: 3 for
// video channels, 0 for other types.
unsigned int mapChannelMask(CHN_TYPE_E type)
{
    return type == CHN_TYPE_VIDEO ? 3u : 0u;
}

} // namespace

MapChnPanel::MapChnPanel(QWidget* parent)
    : LogicDevicePanel(parent)
{
    InitPanel(false, false, true, true);
}

void MapChnPanel::SetFilter(const QSet<int>& kinds, const QList<CHN_TYPE_E>& types)
{
    m_kinds = kinds;
    if (types != m_types)
        m_types = types;
    Reload();
}

void MapChnPanel::SetDragEnable(bool on)
{
    // The flag goes into the last three arguments; the constructor starts with the second one off
    // and the last two on.
    InitPanel(false, on, on, on);
}

void MapChnPanel::GetDeviceChannels(const QSet<qint64>& deviceIds,
                                    std::map<qint64, std::list<CChannelBean>>& channelsByDevice)
{
    // Runs one query per type into the same map. An error is shown for its type, and the remaining
    // types are still asked.
    for (CHN_TYPE_E type : m_types) {
        const int rc = CServiceManager::GetInstance()->DevGetChannelList(
            deviceIds, tagChannelType(type), mapChannelMask(type), channelsByDevice);
        if (rc != 0)
            ShowError(rc);
    }
}

bool MapChnPanel::AcceptDevice(const CDeviceBean& device, bool& alwaysShow)
{
    // In a filter for channels, a device of a chosen kind is judged by the base class alone. Other
    // devices must pass the base class and also be in the fixed list below. With the device filter
    // {CHN_TYPE_DEVICE}, a DEV_SUB_NVR therefore takes the second way.
    if (m_kinds.contains(device.kind) && !m_types.contains(CHN_TYPE_DEVICE))
        return DevicePanel::AcceptDevice(device, alwaysShow);
    if (!DevicePanel::AcceptDevice(device, alwaysShow))
        return false;
    static const QSet<int> kWholeDevices = {
        DEV_SUB_UNKNOWN,        DEV_SUB_NVR,       DEV_SUB_IPC,
        DEV_SUB_CLOUD_DEVICE,   DEV_SUB_CLOUD_IPC, DEV_SUB_CLOUD_NVR,
        DEV_SUB_ACCESS_TERMINAL};
    if (!kWholeDevices.contains(device.kind))
        return false;
    // Replaces what the base class put into alwaysShow with the online state of the device.
    alwaysShow = SvcIsOnlineStatus(device.status);
    m_bShowCount = false;
    return true;
}

bool MapChnPanel::AcceptChannel(const CChannelBean& channel, QStringList& overlayPictures)
{
    // Cleared before the type test, so a refused channel leaves no overlay pictures from an
    // earlier call.
    overlayPictures.clear();
    if (!m_types.contains(CHN_TYPE_E(channel.type)))
        return false;
    return DevicePanel::AcceptChannel(channel, overlayPictures);
}

bool MapChnPanel::DigestRows(DigestQuery& query) const
{
    // Names the same types and masks that GetDeviceChannels() queries: the alarm-input filter
    // gives two parts with mask 0, the video filter one part with mask 3. Keep both methods in
    // step.
    query.parts.clear();
    for (CHN_TYPE_E type : m_types)
        query.parts.push_back({int(type), mapChannelMask(type)});
    return true;
}

void MapChnPanel::GetExtChannels(qint64 organisationId, std::list<CChannelBean>& channels)
{
    channels.clear();
    for (CHN_TYPE_E type : m_types) {
        // A fresh list per type keeps the result independent of whether the service call clears
        // the list it is given.
        std::list<CChannelBean> some;
        CServiceManager::GetInstance()->OrgGetExtChnList(organisationId, tagChannelType(type),
                                                         mapChannelMask(type), some);
        channels.insert(channels.end(), some.begin(), some.end());
    }
}

void MapChnPanel::GetOrgChannels(qint64 groupId, std::list<CChannelBean>& channels)
{
    // Groups are asked for video channels whatever m_types holds.
    const int rc = CServiceManager::GetInstance()->OrgGetLogicChnList(groupId, CHANNEL_TYPE_VIDEO,
                                                                      3, channels);
    if (rc != 0)
        ShowError(rc);
}

MapTreeWdt::MapTreeWdt(QWidget* parent)
    : QWidget(parent)
{
    auto* outer = new QVBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("BottomFrame"));
    outer->addWidget(frame);
    auto* row = new QHBoxLayout(frame);
    row->setSpacing(0);
    row->setContentsMargins(0, 0, 0, 0);
    auto* sub = new QFrame(frame);
    sub->setObjectName(QStringLiteral("FrameNoneBorder"));
    row->addWidget(sub);
    auto* subRow = new QHBoxLayout(sub);
    subRow->setSpacing(0);
    subRow->setContentsMargins(0, 0, 0, 0);
    // An empty frame that reserves the left strip. The side bar is not in the layout but lies over
    // this strip, and it is created after the tree, which puts it on top.
    auto* place = new QFrame(sub);
    place->setFixedWidth(Sidebar::kCollapsedWidth);
    subRow->addWidget(place);
    m_tree = new MapChnPanel(sub);
    m_tree->setObjectName(QStringLiteral("oTree"));
    subRow->addWidget(m_tree, 1);
    m_sidebar = new Sidebar(sub);
    m_sidebar->setFixedWidth(Sidebar::kCollapsedWidth);
    // Entries between the first and the last kind that are not named here are hidden.
    for (int kind = SIDEBAR_BTN_GROUP; kind <= SIDEBAR_BTN_ALARMOUTPUT; ++kind)
        m_sidebar->SetItemVisible(SIDEBAR_BTN_E(kind), kind == SIDEBAR_BTN_GROUP
                                                           || kind == SIDEBAR_BTN_ALARMINPUT
                                                           || kind == SIDEBAR_BTN_DEVICE
                                                           || kind == SIDEBAR_BTN_ALARMOUTPUT);
    // Connected before SelectItem(), and after m_tree exists, because the slot calls
    // m_tree->SetFilter(). This first filter_map is emitted during construction, before an owner
    // can connect, so an owner reads the initial types from Tree()->Types().
    connect(m_sidebar, &Sidebar::sigSidebarMousePress, this, &MapTreeWdt::slotSidebarClick);
    // The side bar reports the selection, which applies its filter.
    m_sidebar->SelectItem(SIDEBAR_BTN_GROUP);
}

void MapTreeWdt::SetDragEnable(bool on)
{
    m_tree->SetDragEnable(on);
}

void MapTreeWdt::slotSidebarClick(SIDEBAR_BTN_E item)
{
    QList<CHN_TYPE_E> types;
    QSet<int> kinds;
    switch (item) {
    case SIDEBAR_BTN_GROUP:
        types = {CHN_TYPE_VIDEO};
        kinds = DeviceKinds::Video();
        break;
    case SIDEBAR_BTN_ALARMINPUT:
        types = {CHN_TYPE_ALARM_IN, CHN_TYPE_ACCESS_ALARM_IN};
        kinds = DeviceKinds::AllWithSystem();
        break;
    case SIDEBAR_BTN_DEVICE:
        types = {CHN_TYPE_DEVICE};
        kinds = DeviceKinds::All();
        break;
    case SIDEBAR_BTN_ALARMOUTPUT:
        types = {CHN_TYPE_ALARM_OUT};
        kinds = DeviceKinds::AllWithSystem();
        break;
    // An unknown entry keeps the present filter and emits nothing.
    default: return;
    }
    // The tree takes its copy of the types before the signal, which hands out the local list by
    // non-const reference.
    m_tree->SetFilter(kinds, types);
    emit filter_map(types);
}

#include "moc_map_side_tree.cpp"
