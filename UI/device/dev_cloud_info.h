#pragma once

// The small dialogs of the cloud devices: "Device Info", which adds a cloud
// device by its register code or gives one a new name, "Share My Cloud
// Device", which shares an own device with another cloud account for a time,
// and "Sharing Records", which lists the account's sharings and cancels them.
// They call the library on the GUI thread and accept only after it returned 0.

#include "dialogs/dialog_ex.h"
#include "svc_beans_device.h"

#include <QList>

class CustomBaseComboBox;
class CustomCheck;
class CustomDateTimeEdit;
class CustomEdit;
class MulitLineEdit;
class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;

namespace Ui {
class DevCloudInfo;
class DevCloudShareInfo;
class DevCloudShareList;
} // namespace Ui

class DevCloudInfo : public DialogEx
{
    Q_OBJECT
public:
    explicit DevCloudInfo(QWidget* parent = nullptr);
    ~DevCloudInfo() override;

    // nullptr: add mode; a device: edit mode on a copy of it.
    void SetDevice(const CDeviceBean* device);
    bool IsAddMode() const { return m_bAdd; }
    const CDeviceBean& Device() const { return m_device; }

    CustomEdit* NameEdit() const;
    CustomEdit* RegCodeEdit() const;
    CustomCheck* SyncBox() const;

public slots:
    void on_oAddOk_clicked();
    void on_oAddCancel_clicked();

private:
    Ui::DevCloudInfo* ui;
    CDeviceBean m_device;
    bool m_bAdd = true;
};

class DevCloudShareInfo : public DialogEx
{
    Q_OBJECT
public:
    explicit DevCloudShareInfo(QWidget* parent = nullptr);
    ~DevCloudShareInfo() override;

    void SetDevice(const CDeviceBean* device);

    CustomEdit* NameEdit() const;
    CustomEdit* ShareToEdit() const;
    CustomDateTimeEdit* ValidUntilEdit() const;
    QComboBox* RightsBox() const;
    MulitLineEdit* RemarksEdit() const;

public slots:
    void on_btnOk_clicked();
    void on_btnCancel_clicked();

private:
    Ui::DevCloudShareInfo* ui;
    DEV_ID m_devId = -1;
};

class DevCloudShareList : public DialogEx
{
    Q_OBJECT
public:
    explicit DevCloudShareList(QWidget* parent = nullptr);
    ~DevCloudShareList() override;

    void LoadShares();
    QTableWidget* Table() const;
    const QList<CShareDevInfo>& Shares() const { return m_shares; }

public slots:
    // Cancels the sharing of one row.
    void CancelShare(int row);

private:
    Ui::DevCloudShareList* ui;
    QList<CShareDevInfo> m_shares;
};
