#pragma once

#include "app/page_form.h"

class AlarmCfgCameraPanel;
class AlarmCfgDevicePanel;
class AlarmConfigForm;
class AlarmConfigLinkCfg;
class QPushButton;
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
    QPushButton* AlarmPlanButton() const { return m_planButton; }
    // The alarm plan window, made at its first opening; null before.
    AlarmConfigForm* PlanWindow() const { return m_planWindow; }

public slots:
    // The tab bar's corner button: the alarm plans in a window of their own.
    void OpenAlarmPlans();

private:
    QTabWidget* m_tabs = nullptr;
    AlarmCfgCameraPanel* m_cameraPanel = nullptr;
    AlarmCfgDevicePanel* m_devicePanel = nullptr;
    AlarmConfigLinkCfg* m_cameraLink = nullptr;
    AlarmConfigLinkCfg* m_deviceLink = nullptr;
    QPushButton* m_planButton = nullptr;
    AlarmConfigForm* m_planWindow = nullptr;
};
