#pragma once

#include "dialogs/dialog_ex.h"

#include <QList>

class AlarmCfgCameraPanel;
class AlarmCfgDevicePanel;

// "Copy To": the devices (device mode) or cameras (camera mode) to copy an
// alarm linkage to, each chosen by its check box.
class CopyAlarmCfgDlg : public DialogEx
{
    Q_OBJECT
public:
    explicit CopyAlarmCfgDlg(QWidget* parent = nullptr);

    void SetCopyMode(bool deviceMode);
    // The checked nodes of the visible tree, each once, in tree order.
    void GetTargetIds(QList<qint64>& ids) const;

    AlarmCfgCameraPanel* CameraPanel() const { return m_cameras; }
    AlarmCfgDevicePanel* DevicePanel() const { return m_devices; }

public slots:
    void on_btnOk_clicked();
    void on_btnCancel_clicked();

private:
    bool m_deviceMode = false;
    AlarmCfgCameraPanel* m_cameras = nullptr;
    AlarmCfgDevicePanel* m_devices = nullptr;
};
