#include "passenger/passenger_chn_panel.h"

#include "common/service.h"

PassengerVideoChnPanel::PassengerVideoChnPanel(QWidget* parent)
    : LogicDevicePanel(parent)
{
    InitPanel(true, false, false, false);
}

bool PassengerVideoChnPanel::AcceptDevice(const CDeviceBean& device, bool& alwaysShow)
{
    switch (device.devClass) {
    case 0:
    case 4:
    case 5:
    case 8: return LogicDevicePanel::AcceptDevice(device, alwaysShow);
    default: return false;
    }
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
    const int rc = svc()->DevGetChannelList(deviceIds, CHANNEL_TYPE_VIDEO, 0xffffffffu,
                                            channelsByDevice);
    if (rc != 0)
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
    const int rc = svc()->OrgGetLogicChnList(groupId, CHANNEL_TYPE_VIDEO, 0xffffffffu, channels);
    if (rc != 0)
        ShowError(rc);
}

#include "moc_passenger_chn_panel.cpp"
