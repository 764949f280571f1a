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

    CustomEdit* NameEdit() const { return m_pName; }
    CustomEdit* RegCodeEdit() const { return m_pRegCode; }
    CustomCheck* SyncBox() const { return m_pSync; }

public slots:
    void on_oAddOk_clicked();
    void on_oAddCancel_clicked();

private:
    CustomEdit* m_pName = nullptr;
    CustomEdit* m_pRegCode = nullptr;
    QLabel* m_pRegLabel = nullptr;
    CustomCheck* m_pSync = nullptr;
    QPushButton* m_pOk = nullptr;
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

    CustomEdit* NameEdit() const { return m_pName; }
    CustomEdit* ShareToEdit() const { return m_pShareTo; }
    CustomDateTimeEdit* ValidUntilEdit() const { return m_pValid; }
    QComboBox* RightsBox() const;
    MulitLineEdit* RemarksEdit() const { return m_pRemarks; }

public slots:
    void on_btnOk_clicked();
    void on_btnCancel_clicked();

private:
    CustomEdit* m_pName = nullptr;
    CustomEdit* m_pShareTo = nullptr;
    CustomDateTimeEdit* m_pValid = nullptr;
    CustomBaseComboBox* m_pRights = nullptr;
    MulitLineEdit* m_pRemarks = nullptr;
    DEV_ID m_devId = -1;
};

class DevCloudShareList : public DialogEx
{
    Q_OBJECT
public:
    explicit DevCloudShareList(QWidget* parent = nullptr);
    ~DevCloudShareList() override;

    void LoadShares();
    QTableWidget* Table() const { return m_pTable; }
    const QList<CShareDevInfo>& Shares() const { return m_shares; }

public slots:
    // Cancels the sharing of one row.
    void CancelShare(int row);

private:
    QTableWidget* m_pTable = nullptr;
    QList<CShareDevInfo> m_shares;
};
