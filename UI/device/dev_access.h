#pragma once

// The page of access-control devices of the device management page: the
// library's access devices (at most 32) with their live status, added by
// address or from the discovery panel, edited, deleted, time-synced and
// opened in their own web page. A device whose alarm subscription another
// client holds is kept (and its subscription taken back every ten minutes)
// or removed, as the operator answers.

#include "app/waitingdlg.h"
#include "common/clock_timer.h"
#include "common/observer_bridge.h"
#include "device/dev_task_thread.h"
#include "svc_beans_device.h"

#include <QList>
#include <QModelIndex>

class AccessDevModelEx;
class DevSearchForm;
class TableViewEx;

namespace Ui {
class DevAccess;
}

class AccessDevAddThread : public DevAddThread
{
    Q_OBJECT
public:
    AccessDevAddThread(const QList<CDeviceBean>& devices, ORG_ID group, int freeSlots)
        : DevAddThread(devices, group, freeSlots)
    {}
};

class AccessDevDeleteThread : public DevDeleteThread
{
    Q_OBJECT
public:
    explicit AccessDevDeleteThread(const QList<qint64>& ids)
        : DevDeleteThread(ids)
    {}
};

class DevTimeSyncThread : public TimeSyncThread
{};

class DevAccess : public WaitTaskWidget
{
    Q_OBJECT
public:
    static constexpr int kMaxAccess = 32;
    static constexpr int kRebindMs = 600000;

    explicit DevAccess(QWidget* parent = nullptr);
    ~DevAccess() override;

    void RefreshRights();
    void SetOnlineTableVisible(bool visible);

    const QList<CDeviceBean>& Devices() const { return m_devices; }
    AccessDevModelEx* Model() const { return m_pModel; }
    DevSearchForm* SearchForm() const;
    ClockTimer* RebindTimer() const { return m_pRebindTimer; }
    QString CountText() const;

signals:
    void sigDevStatusChanged(DEV_ID id, long status);
    void sigRefreshAll();
    void sigNotifyBindedFullChn();
    void sigSubscribeAlarmOverLimit(DEV_ID id);

public slots:
    void slotDobuleClickedTableView(const QModelIndex& index);
    void slotAddAccessDev();
    void slotModifyAccessDev();
    void slotDelAccessDev();
    void slotCfgAccessDev();
    void slotTimeSyncAccessDev();
    void slotRefreshAll();
    void slotRefreshAllDelay();
    void slotRefreshDevStatus();
    void slotDevStatusChanged(DEV_ID id, long status);
    void slotTimeSyncfinished();
    void slotNotifyBindedFullChn();
    void slotMouseEnterTableView(QModelIndex index);
    void slotSwitchOnlineTable();
    void slotClickTableViewHeader(int section);
    void slotFilterCondition(QString text);
    void slotAddToGroup(ORG_ID group, QList<CDeviceBean>& devices);
    void slotSubscribeAlarmOverLimit(DEV_ID id);
    void slotSubscribeAlarm();

protected:
    void OnTaskFinished(int result, TaskThread* pThread) override;

private:
    void OnReportEvent(const ServiceEvent& event);

    Ui::DevAccess* ui;
    QList<CDeviceBean> m_devices;
    AccessDevModelEx* m_pModel = nullptr;
    DevTimeSyncThread* m_pSyncThread = nullptr;
    ClockTimer* m_pRefreshTimer = nullptr;
    ClockTimer* m_pStatusTimer = nullptr;
    ClockTimer* m_pRebindTimer = nullptr;
    bool m_bRefreshPending = false;
    bool m_bStatusPending = false;
    ObserverBridge<CEventBean> m_events{this,
                                        {SvcEvent::DEVICE_STATUS, SvcEvent::DEVICE_LIST_CHANGED,
                                         SvcEvent::ALARM_SUBSCRIBE_LIMIT, SvcEvent::CHANNELS_FULL},
                                        &DevAccess::OnReportEvent};
};
