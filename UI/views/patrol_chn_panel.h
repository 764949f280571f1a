#pragma once

#include "trees/logic_device_panel.h"

// The checkable tree of the video channels that a sequence resource can
// show: encoders, recorders and their kin with their video channels, in the
// site's logical organisation.
class PatrolChnPanel : public LogicDevicePanel
{
    Q_OBJECT
public:
    explicit PatrolChnPanel(QWidget* parent = nullptr);

protected:
    bool AcceptDevice(const CDeviceBean& device, bool& alwaysShow) override;
    void GetDeviceChannels(const QSet<qint64>& deviceIds,
                           std::map<qint64, std::list<CChannelBean>>& channelsByDevice) override;
    void GetExtChannels(qint64 organisationId, std::list<CChannelBean>& channels) override;
    void GetOrgChannels(qint64 groupId, std::list<CChannelBean>& channels) override;
};
