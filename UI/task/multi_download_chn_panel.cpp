/*
 * Narrows the playback channel tree to video channels that match kDownloadMask, by putting that
 * type and mask into its channel queries.
 */
#include "task/multi_download_chn_panel.h"

#include "service_manager.h"

MultiDownloadChnPanel::MultiDownloadChnPanel(QWidget* parent)
    : PlaybackVideoChnPanel(parent, DeferLoad())
{
    // Built once, here, where the download queries are this panel's hooks.
    InitPanel(true, false, false, false);
}

bool MultiDownloadChnPanel::DigestRows(DigestQuery& query) const
{
    if (!PlaybackVideoChnPanel::DigestRows(query))
        return false;
    // Replaces whatever parts the base put there. They must name the same channel type and mask as
    // the two list queries below, or the digest would describe other rows than those queries load.
    query.parts = {{CHANNEL_TYPE_VIDEO, kDownloadMask}};
    return true;
}

void MultiDownloadChnPanel::GetDeviceChannels(
    const QSet<qint64>& deviceIds, std::map<qint64, std::list<CChannelBean>>& channelsByDevice)
{
    const int rc = CServiceManager::GetInstance()->DevGetChannelList(
        deviceIds, CHANNEL_TYPE_VIDEO, kDownloadMask, channelsByDevice);
    if (rc != 0)
        ShowError(rc);
}

void MultiDownloadChnPanel::GetOrgChannels(qint64 groupId, std::list<CChannelBean>& channels)
{
    const int rc = CServiceManager::GetInstance()->OrgGetLogicChnList(groupId, CHANNEL_TYPE_VIDEO,
                                                                      kDownloadMask, channels);
    if (rc != 0)
        ShowError(rc);
}

#include "moc_multi_download_chn_panel.cpp"
