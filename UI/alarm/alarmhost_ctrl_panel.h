#pragma once

#include "trees/device_panel.h"

#include "svc_beans_device.h"

#include <list>
#include <map>

// The device tree of the alarm control panel page: the organisations with
// their alarm control panels as leaf nodes, no channels under them. Every
// rebuild of the tree also counts as a new selection, so the table beside it
// follows the site.
class AlarmHostCtrlPanel : public DevicePanel
{
    Q_OBJECT
public:
    explicit AlarmHostCtrlPanel(QWidget* parent = nullptr);

protected:
    void GetDeviceChannels(const QSet<qint64>& deviceIds,
                           std::map<qint64, std::list<CChannelBean>>& channelsByDevice) override;
    bool AcceptDevice(const CDeviceBean& device, bool& alwaysShow) override;
};
