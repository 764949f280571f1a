#pragma once

// The "Manual Control" tab: the access-control devices in a tree, the doors
// of the chosen one in a table with their online and lock states, and the
// commands that open or close one door or every checked door.

#include "trees/device_panel.h"

#include "svc_acs.h"

#include <QList>
#include <QWidget>

class CustomIconBtn;
class CustomTableWdt;
class QPushButton;

// The device tree of the tab: access-control devices only, listed even
// without doors.
class AccessCtrlPanel : public DevicePanel
{
    Q_OBJECT
public:
    explicit AccessCtrlPanel(QWidget* parent = nullptr);

protected:
    bool AcceptDevice(const CDeviceBean& device, bool& alwaysShow) override;
};

class AccessCtrlChnForm : public QWidget
{
    Q_OBJECT
public:
    enum { COL_CHECK, COL_NAME, COL_DEVICE, COL_STATUS, COL_DOOR, COL_OPERATION, COL_COUNT };

    explicit AccessCtrlChnForm(QWidget* parent = nullptr);

    AccessCtrlPanel* Panel() const { return m_panel; }
    CustomTableWdt* Table() const { return m_table; }
    CustomIconBtn* OpenButton() const { return m_btnOpen; }
    CustomIconBtn* CloseButton() const { return m_btnClose; }
    // The row's own open or close button; null when the row has none.
    QPushButton* RowButton(int row, tagDoorAction action) const;

public slots:
    void OnSelChanged();
    void OnBtnOpenClicked();
    void OnBtnCloseClicked();
    void OnClickOpen();
    void OnClickClose();

private:
    void ShowDevice(long long deviceId);
    void AddDoorRow(int row, const CDeviceBean& device, const CChannelBean& door);
    void CommandChecked(tagDoorAction action);
    void CommandRow(tagDoorAction action);
    static void SendDoorCommand(tagDoorAction action, const QList<long long>& doors);

    AccessCtrlPanel* m_panel = nullptr;
    CustomIconBtn* m_btnOpen = nullptr;
    CustomIconBtn* m_btnClose = nullptr;
    CustomTableWdt* m_table = nullptr;
};
