/*
 * Builds the two trees that offer people-counting channels, by narrowing what their base trees
 * accept. PassengerVideoChnPanel lends its static look-ups and device test to
 * PassengerRealChnPanel, which has another base class and so cannot inherit them. The Get
 * functions fetch channels from the service, and the Accept functions filter devices and channels
 * before the base class has its say. The real-time tree also keeps the list of channels being
 * counted, and AcceptChannel marks them.
 */
#include "passenger/passenger_chn_panel.h"

#include "common/service.h"

namespace {

constexpr const char* kCountingPicture = ":/piccommon/status/chn_counting.png";

} // namespace

PassengerVideoChnPanel::PassengerVideoChnPanel(QWidget* parent)
    : LogicDevicePanel(parent)
{
    InitPanel(true, false, false, false);
}

// The class numbers both trees take. The report's tree lets class 8 through as well in its own
// AcceptDevice; the real-time tree refuses it.
bool PassengerVideoChnPanel::IsCountingRecorderClass(int devClass)
{
    return devClass == 0 || devClass == 4 || devClass == 5;
}

int PassengerVideoChnPanel::LoadDeviceChannels(
    const QSet<qint64>& deviceIds, std::map<qint64, std::list<CChannelBean>>& channelsByDevice)
{
    return svc()->DevGetChannelList(deviceIds, CHANNEL_TYPE_VIDEO, 0xffffffffu, channelsByDevice);
}

int PassengerVideoChnPanel::LoadOrgChannels(qint64 groupId, std::list<CChannelBean>& channels)
{
    return svc()->OrgGetLogicChnList(groupId, CHANNEL_TYPE_VIDEO, 0xffffffffu, channels);
}

bool PassengerVideoChnPanel::AcceptDevice(const CDeviceBean& device, bool& alwaysShow)
{
    if (!IsCountingRecorderClass(device.devClass) && device.devClass != 8)
        return false;
    return LogicDevicePanel::AcceptDevice(device, alwaysShow);
}

bool PassengerVideoChnPanel::AcceptChannel(const CChannelBean& channel,
                                           QStringList& overlayPictures)
{
    if (!channel.counting || channel.type != CHANNEL_TYPE_VIDEO)
        return false;
    return LogicDevicePanel::AcceptChannel(channel, overlayPictures);
}

void PassengerVideoChnPanel::GetDeviceChannels(
    const QSet<qint64>& deviceIds, std::map<qint64, std::list<CChannelBean>>& channelsByDevice)
{
    if (const int rc = LoadDeviceChannels(deviceIds, channelsByDevice))
        ShowError(rc);
}

void PassengerVideoChnPanel::GetExtChannels(qint64 organisationId,
                                            std::list<CChannelBean>& channels)
{
    channels.clear();
    svc()->OrgGetExtChnList(organisationId, CHANNEL_TYPE_VIDEO, 0, channels);
}

void PassengerVideoChnPanel::GetOrgChannels(qint64 groupId, std::list<CChannelBean>& channels)
{
    if (const int rc = LoadOrgChannels(groupId, channels))
        ShowError(rc);
}

// --- real-time tree -------------------------------------------------------------

PassengerRealChnPanel::PassengerRealChnPanel(QWidget* parent)
    : LiveVideoChnPanel(parent)
{
    InitPanel(true, true, false, true);
}

// Stores the list before asking for the rebuild, since AcceptChannel reads m_counting for the
// marks. It is a copy, so the caller's list may go away.
void PassengerRealChnPanel::SetCountingChannels(const QList<qint64>& channels)
{
    m_counting = channels;
    RefreshTreeLater();
}

// The tab's panes keep their recordings' closing to the pane: the stream
// menu asks for it, unlike the live page's.
void PassengerRealChnPanel::OnMain()
{
    // The second argument picks the stream: 0 here, 1 in OnSub and 2 in OnThird.
    emit play_stream(SelectedId(), 0, false, true);
}

void PassengerRealChnPanel::OnSub()
{
    emit play_stream(SelectedId(), 1, false, true);
}

void PassengerRealChnPanel::OnThird()
{
    emit play_stream(SelectedId(), 2, false, true);
}

void PassengerRealChnPanel::GetDeviceChannels(
    const QSet<qint64>& deviceIds, std::map<qint64, std::list<CChannelBean>>& channelsByDevice)
{
    if (const int rc = PassengerVideoChnPanel::LoadDeviceChannels(deviceIds, channelsByDevice))
        ShowError(rc);
}

bool PassengerRealChnPanel::AcceptDevice(const CDeviceBean& device, bool& alwaysShow)
{
    if (!PassengerVideoChnPanel::IsCountingRecorderClass(device.devClass))
        return false;
    // Goes straight to DevicePanel, past LiveVideoChnPanel, so a device rule of the live tree
    // would not apply here.
    return DevicePanel::AcceptDevice(device, alwaysShow);
}

bool PassengerRealChnPanel::AcceptChannel(const CChannelBean& channel, QStringList& overlayPictures)
{
    if (!channel.counting)
        return false;
    // Drops whatever pictures came in, so DevicePanel is handed exactly the counting mark for a
    // counted channel and an empty list for another.
    overlayPictures.clear();
    if (m_counting.contains(channel.chnId))
        overlayPictures.append(QLatin1String(kCountingPicture));
    return DevicePanel::AcceptChannel(channel, overlayPictures);
}

bool PassengerRealChnPanel::GetChannelButtons(const CChannelBean&, ButtonList&, QStringList&)
{
    // Leaves both lists as they came, so this tree adds no buttons to a channel's row;
    // GetDeviceButtons does the same for devices.
    return false;
}

bool PassengerRealChnPanel::GetDeviceButtons(const CDeviceBean&, ButtonList&, QStringList&)
{
    return false;
}

// Cameras grouped under logical organisations are offered here as in the
// report tab, so that either tree can count them.
void PassengerRealChnPanel::GetOrgChannels(qint64 groupId, std::list<CChannelBean>& channels)
{
    if (const int rc = PassengerVideoChnPanel::LoadOrgChannels(groupId, channels))
        ShowError(rc);
}

#include "moc_passenger_chn_panel.cpp"
