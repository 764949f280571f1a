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

    DevCloudMineManage* MineView() const { return m_pMine; }
    DevCloudShareManage* ShareView() const { return m_pShare; }

public slots:
    void on_pushButton_clicked();
    void OnDevManage(const std::list<DEV_ID>& devices, bool manage);
    void showMax();

protected:
    void OnTaskFinished(int result, TaskThread* pThread) override;

private:
    DevCloudMineManage* m_pMine = nullptr;
    DevCloudShareManage* m_pShare = nullptr;
    QPushButton* m_pToggle = nullptr;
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

    DevCloudMine* MineList() const { return m_pMine; }
    DevCloudShare* ShareList() const { return m_pShare; }
    DevCloudDetail* Detail() const { return m_pDetail; }
    QWidget* LoginPanel() const { return m_pUnreg; }
    QWidget* AccountPanel() const { return m_pReg; }
    QLabel* AccountLabel() const { return m_pAccount; }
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

    QWidget* m_pUnreg = nullptr;
    QWidget* m_pReg = nullptr;
    QLabel* m_pAccount = nullptr;
    QPushButton* m_pToggle = nullptr;
    DevCloudMine* m_pMine = nullptr;
    DevCloudShare* m_pShare = nullptr;
    DevCloudDetail* m_pDetail = nullptr;
    ClockTimer* m_pTimer = nullptr;
    bool m_bLoggedIn = false;
    bool m_bRefreshPending = false;
    ObserverBridge<CEventBean> m_events{
        this,
        {SvcEvent::DEVICE_STATUS, SvcEvent::DEVICE_CHANGED, SvcEvent::DEVICE_LIST_CHANGED},
        &DevCloud::OnReportEvent};
};
