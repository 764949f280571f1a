#pragma once

// The page of decoding devices of the device management page: the library's
// decoders (at most 32) in a checkable, filterable table, added by hand or
// from the discovery panel below the table, edited one at a time, deleted,
// and opened in their own web page. Every device event reloads the list.

#include "app/waitingdlg.h"
#include "common/observer_bridge.h"
#include "device/dev_task_thread.h"
#include "svc_beans_device.h"

#include <QList>
#include <QModelIndex>

class DecoderDevModelEx;
class DevSearchForm;
class QAction;
class TableViewEx;

namespace Ui {
class DevDecoder;
}

// Adds discovered decoders, into no group, up to an allowance.
class DevAddDcThread : public DevAddThread
{
    Q_OBJECT
public:
    DevAddDcThread(const QList<CDeviceBean>& devices, int allowed)
        : DevAddThread(devices, -1, allowed)
    {}
};

class DevDecoder : public WaitTaskWidget
{
    Q_OBJECT
public:
    static constexpr int kMaxDecoders = 32;

    explicit DevDecoder(QWidget* parent = nullptr);
    ~DevDecoder() override;

    void UpdatePermission();
    void RefreshDeviceList();

    const QList<CDeviceBean>& Devices() const { return m_devices; }
    DecoderDevModelEx* Model() const { return m_pModel; }
    TableViewEx* View() const;
    DevSearchForm* SearchForm() const;
    QAction* ConfigAction() const { return m_pCfgAction; }
    // The context menu's entries for a row (empty for an offline device).
    QList<QAction*> ContextActions(int row) const;
    QString CountText() const;

signals:
    void update_signal();

public slots:
    void OnUpdate();
    void on_btnAdd_clicked();
    void on_btnEdit_clicked();
    void on_btnDel_clicked();
    void on_btnCfg_clicked();
    void on_remoteCfg();
    void on_oTableView_doubleClicked(const QModelIndex& index);
    void show_ViewContextMenu(QPoint pos);
    void mouseEnterRecView(QModelIndex index);
    void onTableViewHeaderClicked(int section);
    void onFilter(QString text);
    void on_pushButton_clicked();
    void addToGroup_slot(ORG_ID group, QList<CDeviceBean>& devices);

protected:
    void OnTaskFinished(int result, TaskThread* pThread) override;

private:
    void OnReportEvent(const ServiceEvent& event);
    // The one checked device of an operation that needs the right, after
    // telling the operator why not; null also when it is not listed.
    const CDeviceBean* SingleCheckedWithRight();

    Ui::DevDecoder* ui;
    QList<CDeviceBean> m_devices;
    DecoderDevModelEx* m_pModel = nullptr;
    QAction* m_pCfgAction = nullptr;
    ObserverBridge<CEventBean> m_events{
        this, {SvcEvent::DEVICE_STATUS, SvcEvent::DEVICE_LIST_CHANGED}, &DevDecoder::OnReportEvent};
};
