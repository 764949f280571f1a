#pragma once

// The wall-client device management page: the devices the library holds with
// address, name, type, protocol, model and connection state; Auto Search, Add,
// Delete and Status above the table, and edit and remote configuration in each
// row. It follows the library's device events: a status change repaints the
// table at most once per 500 ms, a list change reloads it.

#include "app/page_form.h"
#include "common/observer_bridge.h"
#include "svc_beans_device.h"
#include "wall_client/wall_client_common.h"
#include "widgets/model_ex.h"
#include "widgets/tableview_ex.h"

#include <QList>

class ClockTimer;
class CustomIconBtn;
class QLabel;

class WallClientDevManageView : public TableViewEx
{
    Q_OBJECT
public:
    explicit WallClientDevManageView(QWidget* parent = nullptr);
};

class WallClientDevManageModel : public ModelEx
{
    Q_OBJECT
public:
    WallClientDevManageModel(WallClientDevManageView* view, QList<CDeviceBean>* devices,
                             QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    qint64 RowId(int row) const override;

    static QString ProtocolText(int protocol);
    static QString TypeText(const CDeviceBean& device);

public slots:
    void OnChangePos(int a, int b);

private:
    QString CellText(const CDeviceBean& d, int column) const;

    QList<CDeviceBean>* m_devices;
};

class WallClientDevDeleteThread : public TaskThread
{
public:
    explicit WallClientDevDeleteThread(const QList<qint64>& ids);
    int RunTask() override;
    const WallClient::ListOutcome& Outcome() const { return m_outcome; }

private:
    QList<qint64> m_ids;
    WallClient::ListOutcome m_outcome;
};

class WallClientDevManageForm : public PageForm
{
    Q_OBJECT
public:
    explicit WallClientDevManageForm(QWidget* parent = nullptr);
    ~WallClientDevManageForm() override;

    void RefreshPage() override {}

    WallClientDevManageView* View() const { return m_pView; }
    WallClientDevManageModel* Model() const { return m_pModel; }
    const QList<CDeviceBean>& Devices() const { return m_devices; }
    QLabel* NumberLabel() const { return m_pNum; }
    CustomIconBtn* AutoSearchButton() const { return btnAutoSearch; }
    CustomIconBtn* AddButton() const { return btnAdd; }
    CustomIconBtn* DeleteButton() const { return btnDel; }
    CustomIconBtn* StatusButton() const { return btnStaust; }
    // Repaints of the table caused by status changes so far.
    int StatusRepaints() const { return m_nStatusRepaints; }

public slots:
    void on_btnAutoSearch_clicked();
    void on_btnAdd_clicked();
    void on_btnDel_clicked();
    void on_btnStaust_clicked();
    void on_oModifyEncDevBtn_clicked();
    void doRemoteConfig();
    void OnNotifyBindedFullChn();
    void OnDevStatusChanged(DEV_ID id, long status);
    void OnRefresh();
    void OnRefreshDevStatus();
    void on_oEncTableView_doubleClicked(const QModelIndex& index);
    void mouseEnterRecView(const QModelIndex& index);

protected:
    using PageForm::OnTaskFinished;
    void OnTaskFinished(int result, TaskThread* pThread) override;

private:
    void OnReportEvent(const ServiceEvent& event);
    // The first listed device, in display order, whose row is checked; -1.
    int FirstCheckedRow() const;

    QList<CDeviceBean> m_devices;
    WallClientDevManageModel* m_pModel = nullptr;
    WallClientDevManageView* m_pView = nullptr;
    QLabel* m_pNum = nullptr;
    CustomIconBtn* btnAutoSearch = nullptr;
    CustomIconBtn* btnAdd = nullptr;
    CustomIconBtn* btnDel = nullptr;
    CustomIconBtn* btnStaust = nullptr;
    ClockTimer* m_pRefreshTimer = nullptr;
    bool m_bRefreshPending = false;
    int m_nStatusRepaints = 0;
    ObserverBridge<CEventBean> m_events{
        this,
        {SvcEvent::DEVICE_STATUS, SvcEvent::DEVICE_LIST_CHANGED, SvcEvent::CHANNELS_FULL},
        &WallClientDevManageForm::OnReportEvent};
};
