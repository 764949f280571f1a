#pragma once

// The cloud tab of the device management page: a login panel, or the cloud
// account with its own and shared devices under local management. It logs a
// remembered account in by itself, runs the calls that may block (login,
// logout, refresh, management changes) as tasks under its waiting overlay,
// and folds bursts of device events into one read of the four cloud lists.
// The details window stacks the management views of all own and all shared
// devices.

#include "app/waitingdlg.h"
#include "common/clock_timer.h"
#include "common/observer_bridge.h"
#include "svc_beans_device.h"

#include <QPushButton>

#include <list>

class CustomMenu;
class DevCloudMine;
class DevCloudMineManage;
class DevCloudShare;
class DevCloudShareManage;
class QLabel;

namespace Ui {
class DevCloud;
class DevCloudDetail;
} // namespace Ui

class DevCloudLogoutThread : public TaskThread
{
    Q_OBJECT
protected:
    int RunTask() override;
};

// Reports the library's code, so that a refused change is shown.
class DevCloudManageThread : public TaskThread
{
    Q_OBJECT
public:
    DevCloudManageThread(const std::list<DEV_ID>& devices, bool manage);

protected:
    int RunTask() override;

private:
    std::list<DEV_ID> m_devices;
    bool m_bManage;
};

// A push button that drops its menu down from its lower left corner.
class DevBatchMenu : public QPushButton
{
    Q_OBJECT
public:
    explicit DevBatchMenu(QWidget* parent = nullptr);
    CustomMenu* GetMenu() const { return m_pMenu; }

public slots:
    void popupMenu();

private:
    CustomMenu* m_pMenu;
};

class DevCloudDetail : public WaitTaskDialog
{
    Q_OBJECT
public:
    explicit DevCloudDetail(QWidget* parent = nullptr);
    ~DevCloudDetail() override;

    void RefreshDevList();
    void SetDevLists(const std::list<CDeviceBean>& mine, const std::list<CDeviceBean>& shared,
                     int managed);
    void ShowShareTable(bool show);

    DevCloudMineManage* MineView() const;
    DevCloudShareManage* ShareView() const;

public slots:
    void on_pushButton_clicked();
    void OnDevManage(const std::list<DEV_ID>& devices, bool manage);
    void showMax();

protected:
    void OnTaskFinished(int result, TaskThread* pThread) override;

private:
    Ui::DevCloudDetail* ui;
    bool m_bMaximized = false;
};

class DevCloud : public WaitTaskWidget
{
    Q_OBJECT
public:
    static constexpr int kRefreshMs = 500;

    explicit DevCloud(QWidget* parent = nullptr);
    ~DevCloud() override;

    void UpdatePermission();
    bool IsLoggedIn() const { return m_bLoggedIn; }
    void SetLoginState(bool loggedIn);

    DevCloudMine* MineList() const;
    DevCloudShare* ShareList() const;
    DevCloudDetail* Detail() const { return m_pDetail; }
    QWidget* LoginPanel() const;
    QWidget* AccountPanel() const;
    QLabel* AccountLabel() const;
    ClockTimer* RefreshTimer() const { return m_pTimer; }

signals:
    void update_sig();
    void devDelete_sig(CHN_ID device);

public slots:
    void on_oLoginBtn_clicked();
    void on_oRegBtn_clicked();
    void on_btnLogout_clicked();
    void on_btnSwitchUser_clicked();
    void on_btnDevDetails_clicked();
    void OnUpdate();
    void on_pushButton_clicked();
    void on_btnRefresh_clicked();
    void OnRefreshDevStatus();
    void OnDevManage(const std::list<DEV_ID>& devices, bool manage);
    void OnAddElement();

protected:
    void OnTaskFinished(int result, TaskThread* pThread) override;

private:
    void OnReportEvent(const ServiceEvent& event);
    void Login();

    Ui::DevCloud* ui;
    DevCloudDetail* m_pDetail = nullptr;
    ClockTimer* m_pTimer = nullptr;
    bool m_bLoggedIn = false;
    bool m_bRefreshPending = false;
    ObserverBridge<CEventBean> m_events{
        this,
        {SvcEvent::DEVICE_STATUS, SvcEvent::DEVICE_CHANGED, SvcEvent::DEVICE_LIST_CHANGED},
        &DevCloud::OnReportEvent};
};
