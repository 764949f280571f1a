#pragma once

#include "trees/playback_video_chn_panel.h"

// The channel tree of the multi-channel download window: the playback channel
// tree, whose device and organisation channel queries ask for the channels
// that recordings can be downloaded from.
class MultiDownloadChnPanel : public PlaybackVideoChnPanel
{
    Q_OBJECT
public:
    static constexpr unsigned int kDownloadMask = 4;

    explicit MultiDownloadChnPanel(QWidget* parent = nullptr);

protected:
    void GetDeviceChannels(const QSet<qint64>& deviceIds,
                           std::map<qint64, std::list<CChannelBean>>& channelsByDevice) override;
    void GetOrgChannels(qint64 groupId, std::list<CChannelBean>& channels) override;
    bool DigestRows(DigestQuery& query) const override;
};
