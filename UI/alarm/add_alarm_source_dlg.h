#pragma once

#include "dialogs/dialog_ex.h"

#include "svc_beans_device.h"

#include <QList>

class AlarmCfgCameraPanel;
class AlarmCfgDevicePanel;
class QTabWidget;

// "Select Camera/Device to Link": check-box trees of cameras and devices that
// can be linked to an alarm, without those already linked.
class AddAlarmSourceDlg : public DialogEx
{
    Q_OBJECT
public:
    AddAlarmSourceDlg(const QList<qint64>& excluded, QWidget* parent = nullptr);

    // The checked cameras, then the checked devices, each once.
    void GetSelectedIds(QList<qint64>& ids) const;
    // The device tree's filter: linkable devices not linked yet.
    static bool AcceptSourceDevice(const CDeviceBean& device);
    // The camera tree's filter: the devices whose cameras may be linked.
    static bool AcceptCameraDevice(const CDeviceBean& device);

    AlarmCfgCameraPanel* CameraPanel() const { return m_cameras; }
    AlarmCfgDevicePanel* DevicePanel() const { return m_devices; }

public slots:
    void on_btnOk_clicked();
    void on_btnCancel_clicked();

private:
    static QList<qint64> s_excluded;
    QTabWidget* m_tabs = nullptr;
    AlarmCfgCameraPanel* m_cameras = nullptr;
    AlarmCfgDevicePanel* m_devices = nullptr;
};
