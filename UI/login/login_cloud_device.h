#pragma once

// Second step of a cloud-account login: lists the account's VOD devices, lets
// the operator take an online one and opens the device session on it; also
// reports the NAT type between this computer and the cloud.

#include "dialogs/dialog_ex.h"
#include "service_manager.h"

#include <QListWidgetItem>
#include <QThread>

#include <list>

namespace Ui {
class LoginCloudDevice;
}

// A row of the device list carrying a copy of its device record.
class CloudDevListItem : public QListWidgetItem
{
public:
    CloudDevListItem(const CCloudDevBean& device, bool selectable);

    const CCloudDevBean& Device() const { return m_device; }
    bool IsSelectable() const { return m_bSelectable; }

private:
    CCloudDevBean m_device;
    bool m_bSelectable = false;
};

// Asks the library for the NAT type on its own thread.
class GetNatTypeThread : public QThread
{
    Q_OBJECT
public:
    explicit GetNatTypeThread(int area);

signals:
    void nat_type(int type);

protected:
    void run() override;

private:
    int m_nArea = 1;
};

class LoginCloudDevice : public DialogEx
{
    Q_OBJECT
public:
    explicit LoginCloudDevice(QWidget* parent);
    ~LoginCloudDevice() override;

    void SetCloudAccount(const QString& account);
    void SetCloudArea(int area);
    void GetSelectedDevice(CCloudDevBean& device) const;

public slots:
    void onItemClicked(QListWidgetItem* item);
    void onItemDoubleClicked(QListWidgetItem* item);
    void onBtnOkClicked();
    void onBtnCancelClicked();
    void onRefreshDevList();
    void OnCloseWindow() override;
    void OnGetNatType();
    void OnSetNatType(int type);
    // Escape (and any other reject) closes as the title bar does: without
    // it exec() would return 0, which reads as a device login.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void QueryDevices();
    void FillList();

    Ui::LoginCloudDevice* ui;
    QString m_strAccount;
    std::list<CCloudDevBean> m_devices;
    CCloudDevBean m_selected;
    int m_nArea = 1;
    GetNatTypeThread* m_pNatThread = nullptr;
};
