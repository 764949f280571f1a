#pragma once

#include "trees/logic_device_panel.h"

#include "svc_types.h"

#include <QList>

// The channel tree of playback: the devices and channels that can play
// recordings from the chosen record source, a favourite star on each channel,
// a mark on the channels of the current search results, and in the smart
// family a single-choice list that reports the clicked channel.
class PlaybackVideoChnPanel : public LogicDevicePanel
{
    Q_OBJECT
public:
    static constexpr int kLocalSource = 8;

    explicit PlaybackVideoChnPanel(QWidget* parent = nullptr);

    void SetPlaybackFamily(int family);
    int PlaybackFamily() const { return m_family; }
    // Written by the playback page; they take effect at the next tree build.
    void SetRecordSource(int source) { m_recordSource = source; }
    int RecordSource() const { return m_recordSource; }
    void SetSearchedChannels(const QList<CHN_ID>& channels) { m_searchedChns = channels; }
    const QList<CHN_ID>& SearchedChannels() const { return m_searchedChns; }
    bool ShowsFavouriteButtons() const { return m_showCollect; }

signals:
    void select_chn(CHN_ID id);

public slots:
    void OnShowColFlag(bool show);
    void onTreeItemLeftClicked(long buttonId, const QModelIndex& index) override;

protected:
    // For subclasses whose hooks ask other queries: they load the tree
    // themselves once constructed, so the base's own load would be wasted.
    struct DeferLoad
    {};
    PlaybackVideoChnPanel(QWidget* parent, DeferLoad);

    void GetDeviceChannels(const QSet<qint64>& deviceIds,
                           std::map<qint64, std::list<CChannelBean>>& channelsByDevice) override;
    bool AcceptDevice(const CDeviceBean& device, bool& alwaysShow) override;
    bool AcceptChannel(const CChannelBean& channel, QStringList& overlayPictures) override;
    bool GetChannelButtons(const CChannelBean& channel, ButtonList& buttons,
                           QStringList& hoverPictures) override;
    void GetExtChannels(qint64 organisationId, std::list<CChannelBean>& channels) override;
    void GetOrgChannels(qint64 groupId, std::list<CChannelBean>& channels) override;
    bool DigestRows(DigestQuery& query) const override;

    // Local recordings are asked for with their own ability bit.
    unsigned int AbilityMask() const
    {
        return m_recordSource == kLocalSource ? unsigned(CHN_ABILITY_LOCAL_RECORDS) : 6u;
    }

private:
    int m_family = 0;
    bool m_showCollect = true;
    int m_recordSource = 2;
    QList<CHN_ID> m_searchedChns;
};
