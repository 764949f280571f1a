#pragma once

// The page of encoding devices (cameras and recorders) of the device
// management page: the library's encoding devices with their live status in a
// checkable, filterable, sortable table; adding by address or from the
// discovery panel below the table, editing, deleting, restarting, time sync,
// and the device's own web page. The page follows the library's device events
// and reloads at most once per 500 ms.

#include "app/page_form.h"
#include "common/clock_timer.h"
#include "common/observer_bridge.h"
#include "svc_beans_device.h"

#include <QList>
#include <QModelIndex>

class CStatusWindow;
class DevSearchForm;
class EncodeDevModelEx;
class TableViewEx;
class TimeSyncThread;

namespace Ui {
class DevEncode;
}

class DevEncode : public PageForm
{
    Q_OBJECT
public:
    static constexpr int kMaxEncoders = 64;
    static constexpr int kRefreshDelayMs = 500;

    explicit DevEncode(QWidget* parent = nullptr);
    ~DevEncode() override;

    void RefreshPage() override;

    const QList<CDeviceBean>& Devices() const { return m_devices; }
    EncodeDevModelEx* Model() const { return m_pModel; }
    TableViewEx* View() const;
    DevSearchForm* SearchForm() const;
    TimeSyncThread* SyncThread() const { return m_pSyncThread; }
    QString CountText() const;
    int ReloadCount() const { return m_nReloads; }
    // Opens the configuration dialog of the device whose row asked for it.
    // Not a slot: the form has no button of that name for the automatic
    // connections to find, the table's row button is connected by hand.
    void on_oEncConfigBtn_clicked();

signals:
    void dev_status_changed(DEV_ID id, long status);
    void refresh_all();
    void notifyBindedFullChn();

public slots:
    void on_oAddEncDevBtn_clicked();
    void on_oModifyEncDevBtn_clicked();
    void on_oDelBtn_clicked();
    void on_btnTimeSync_clicked();
    void on_btnShowStatus_clicked();
    void on_pushButton_clicked();
    void doRemoteConfig();
    void doRestart();
    void on_oEncTableView_doubleClicked(const QModelIndex& index);
    void mouseEnterEncView(QModelIndex index);
    void onEncTableViewHeaderClicked(int section);
    void onFilter(QString text);
    void addToGroup_slot(ORG_ID group, QList<CDeviceBean>& devices);
    void OnDevStatusChanged(DEV_ID id, long status);
    void OnRefreshAll();
    void OnRefreshAllDelay();
    void OnRefreshDevStatus();
    void TimeSyncfinished();
    void OnNotifyBindedFullChn();

protected:
    void OnTaskFinished(int result, TaskThread* pThread) override;

private:
    void OnReportEvent(const ServiceEvent& event);
    // The one checked device of an operation that needs the right, after
    // telling the operator why not; null also when it is not listed.
    const CDeviceBean* SingleCheckedWithRight();
    int CountEncoders() const;

    Ui::DevEncode* ui;
    QList<CDeviceBean> m_devices;
    EncodeDevModelEx* m_pModel = nullptr;
    TimeSyncThread* m_pSyncThread = nullptr;
    ClockTimer* m_pRefreshTimer = nullptr;
    ClockTimer* m_pStatusTimer = nullptr;
    CStatusWindow* m_pStatusWindow = nullptr; // made on first use, kept hidden
    bool m_bRefreshPending = false;
    bool m_bStatusPending = false;
    int m_nReloads = 0;
    ObserverBridge<CEventBean> m_events{
        this,
        {SvcEvent::DEVICE_STATUS, SvcEvent::DEVICE_LIST_CHANGED, SvcEvent::CHANNELS_FULL},
        &DevEncode::OnReportEvent};
};
