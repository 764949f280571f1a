#include "views/patrol_chn_panel.h"

#include "skin/style_sheet.h"

#include "service_manager.h"

PatrolChnPanel::PatrolChnPanel(QWidget* parent)
    : LogicDevicePanel(parent)
{
    InitPanel(true, false, false, false);
    SetThemeColor(StyleSheet::GetInstance()->GetStyle(StyleId::COLOR_94));
}

bool PatrolChnPanel::AcceptDevice(const CDeviceBean& device, bool& alwaysShow)
{
    switch (device.devClass) {
    case 0:
    case 4:
    case 5: return LogicDevicePanel::AcceptDevice(device, alwaysShow);
    default: return false;
    }
}

void PatrolChnPanel::GetDeviceChannels(const QSet<qint64>& deviceIds,
                                       std::map<qint64, std::list<CChannelBean>>& channelsByDevice)
{
    const int rc = CServiceManager::GetInstance()->DevGetChannelList(deviceIds, CHANNEL_TYPE_VIDEO,
                                                                     1, channelsByDevice);
    if (rc != 0)
        ShowError(rc);
}

void PatrolChnPanel::GetExtChannels(qint64 organisationId, std::list<CChannelBean>& channels)
{
    channels.clear();
    CServiceManager::GetInstance()->OrgGetExtChnList(organisationId, CHANNEL_TYPE_VIDEO, 1,
                                                     channels);
}

void PatrolChnPanel::GetOrgChannels(qint64 groupId, std::list<CChannelBean>& channels)
{
    const int rc = CServiceManager::GetInstance()->OrgGetLogicChnList(groupId, CHANNEL_TYPE_VIDEO,
                                                                      1, channels);
    if (rc != 0)
        ShowError(rc);
}

#include "moc_patrol_chn_panel.cpp"
