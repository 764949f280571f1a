#pragma once

#include "panels/live_video_chn_panel.h"
#include "trees/logic_device_panel.h"

// The checkable tree of the video channels that count people (the report
// tab's).
class PassengerVideoChnPanel : public LogicDevicePanel
{
    Q_OBJECT
public:
    explicit PassengerVideoChnPanel(QWidget* parent = nullptr);

    // The channel look-ups both counting trees make: every video channel of
    // the devices or of a logical group; the library's result, which the
    // calling tree shows (a tree shows one error per build).
    static int LoadDeviceChannels(const QSet<qint64>& deviceIds,
                                  std::map<qint64, std::list<CChannelBean>>& channelsByDevice);
    static int LoadOrgChannels(qint64 groupId, std::list<CChannelBean>& channels);
    static bool IsCountingRecorderClass(int devClass);

protected:
    bool AcceptDevice(const CDeviceBean& device, bool& alwaysShow) override;
    bool AcceptChannel(const CChannelBean& channel, QStringList& overlayPictures) override;
    void GetDeviceChannels(const QSet<qint64>& deviceIds,
                           std::map<qint64, std::list<CChannelBean>>& channelsByDevice) override;
    void GetExtChannels(qint64 organisationId, std::list<CChannelBean>& channels) override;
    void GetOrgChannels(qint64 groupId, std::list<CChannelBean>& channels) override;
};

// The real-time tab's tree: the live page's tree narrowed to counting
// cameras, with check boxes for choosing what to count, a mark on the
// channels being counted and, through the tab's playing registry, on the
// channels its panes play. Double clicks and the stream menu play in the
// tab's own screen.
class PassengerRealChnPanel : public LiveVideoChnPanel
{
    Q_OBJECT
public:
    explicit PassengerRealChnPanel(QWidget* parent = nullptr);

    // The counting marks follow at the next rebuild, 500 ms later.
    void SetCountingChannels(const QList<qint64>& channels);
    const QList<qint64>& CountingChannels() const { return m_counting; }

public slots:
    void OnMain() override;
    void OnSub() override;
    void OnThird() override;

protected:
    void GetDeviceChannels(const QSet<qint64>& deviceIds,
                           std::map<qint64, std::list<CChannelBean>>& channelsByDevice) override;
    bool AcceptDevice(const CDeviceBean& device, bool& alwaysShow) override;
    bool AcceptChannel(const CChannelBean& channel, QStringList& overlayPictures) override;
    bool GetChannelButtons(const CChannelBean& channel, ButtonList& buttons,
                           QStringList& hoverPictures) override;
    bool GetDeviceButtons(const CDeviceBean& device, ButtonList& buttons,
                          QStringList& hoverPictures) override;
    void GetOrgChannels(qint64 groupId, std::list<CChannelBean>& channels) override;
    // It takes the channels that count passengers, a field the site's digest
    // does not keep.
    bool DigestRows(DigestQuery&) const override { return false; }

private:
    QList<qint64> m_counting;
};
