/*
 * Narrows the shared device tree to alarm panels, shown as leaves, and passes each tree refresh on
 * as a selection change.
 */
#include "alarm/alarmhost_ctrl_panel.h"

#include "svc_alarm_points.h"

AlarmHostCtrlPanel::AlarmHostCtrlPanel(QWidget* parent)
    : DevicePanel(parent)
{
    m_bShowCount = false;
    InitPanel(false, false, false, false);
    // One signal drives the other, so a listener of sel_changed reloads after a rebuild too.
    connect(this, &DevicePanel::tree_refresh, this, &DevicePanel::sel_changed);
}

void AlarmHostCtrlPanel::GetDeviceChannels(const QSet<qint64>& deviceIds,
                                           std::map<qint64, std::list<CChannelBean>>& channels)
{
    // The panels' partitions and zones are listed in the table, not the tree.
    Q_UNUSED(deviceIds)
    Q_UNUSED(channels)
}

bool AlarmHostCtrlPanel::AcceptDevice(const CDeviceBean& device, bool& alwaysShow)
{
    if (device.devClass != DEVICE_TYPE_ALARM_PANEL && device.devClass != DEVICE_TYPE_ALARM_PANEL_EX)
        return false;
    // Written for accepted devices alone; a rejected one leaves the caller's value as it was.
    alwaysShow = true;
    return true;
}

#include "moc_alarmhost_ctrl_panel.cpp"
