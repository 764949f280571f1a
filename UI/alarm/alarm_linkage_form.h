#pragma once

#include "app/page_form.h"

class AlarmCfgCameraPanel;
class AlarmCfgDevicePanel;
class AlarmConfigLinkCfg;
class QTabWidget;

// The main window's alarm configuration page: the alarm linkage of cameras
// ("Camera Alarm") and of devices ("Device Alarm"), each tab a tree of what
// can be configured beside the linkage editor of the node picked.
class AlarmLinkageForm : public PageForm
{
    Q_OBJECT
public:
    explicit AlarmLinkageForm(QWidget* parent = nullptr);

    void RefreshPage() override;

    QTabWidget* Tabs() const { return m_tabs; }
    AlarmCfgCameraPanel* CameraPanel() const { return m_cameraPanel; }
    AlarmCfgDevicePanel* DevicePanel() const { return m_devicePanel; }
    AlarmConfigLinkCfg* CameraLinkCfg() const { return m_cameraLink; }
    AlarmConfigLinkCfg* DeviceLinkCfg() const { return m_deviceLink; }

private:
    QTabWidget* m_tabs = nullptr;
    AlarmCfgCameraPanel* m_cameraPanel = nullptr;
    AlarmCfgDevicePanel* m_devicePanel = nullptr;
    AlarmConfigLinkCfg* m_cameraLink = nullptr;
    AlarmConfigLinkCfg* m_deviceLink = nullptr;
};
