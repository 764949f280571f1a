#pragma once

#include "trees/logic_device_panel.h"

// The checkable tree of the video channels that count people.
class PassengerVideoChnPanel : public LogicDevicePanel
{
    Q_OBJECT
public:
    explicit PassengerVideoChnPanel(QWidget* parent = nullptr);

protected:
    bool AcceptDevice(const CDeviceBean& device, bool& alwaysShow) override;
    bool AcceptChannel(const CChannelBean& channel, QStringList& overlayPictures) override;
    void GetDeviceChannels(const QSet<qint64>& deviceIds,
                           std::map<qint64, std::list<CChannelBean>>& channelsByDevice) override;
    void GetExtChannels(qint64 organisationId, std::list<CChannelBean>& channels) override;
    void GetOrgChannels(qint64 groupId, std::list<CChannelBean>& channels) override;
};
