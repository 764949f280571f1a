#pragma once

// The device search of the wall-client device manager: asks the library to
// search the network (everywhere, or one range of addresses), lists what it
// found with a mark for the devices the site holds, filters by that mark and
// by device type, and adds the checked devices, one set through the device
// form or many at once with common credentials on a task thread.

#include "app/waitingdlg.h"
#include "common/observer_bridge.h"
#include "svc_discovery.h"
#include "wall_client/wall_client_common.h"
#include "widgets/model_ex.h"
#include "widgets/tableview_ex.h"

#include <QList>
#include <QMutex>
#include <QVector>

#include <list>

class CustomBaseComboBox;
class CustomIconBtn;
class IpAddress;
class QLabel;
class QPushButton;

// A found device as the table shows it.
class OnLineDevItem
{
public:
    CDiscoveryBean bean;
    bool checked = false;
    bool added = false;
};

class WallClientDevSearchView : public TableViewEx
{
    Q_OBJECT
public:
    explicit WallClientDevSearchView(QWidget* parent = nullptr);

    // Where the add icon of a row starts, as its delegate drew it; -1 when
    // the row has none. Kept for every row of the model.
    int IconLeft(int row) const
    {
        return row >= 0 && row < m_iconLeft.size() ? m_iconLeft[row] : -1;
    }
    void SetIconLeft(int row, int left);
    int IconState(int row) const
    {
        return row >= 0 && row < m_iconState.size() ? m_iconState[row] : 0;
    }
    static constexpr int kIconSize = 24;

signals:
    void sigDevAdd();
    void sigIsAdded(int row, bool& added);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void FitRows();

    QVector<int> m_iconLeft;
    QVector<int> m_iconState;
    int m_lastRow = 0;
};

class WallClientOnlineDevModel : public ModelEx
{
    Q_OBJECT
public:
    WallClientOnlineDevModel(WallClientDevSearchView* view, QList<OnLineDevItem>* rows,
                             QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

public slots:
    void OnChangePos(int a, int b);

private:
    QList<OnLineDevItem>* m_rows;
};

class DevServerDelegate : public NoFocusDelegate
{
    Q_OBJECT
public:
    explicit DevServerDelegate(WallClientDevSearchView* view);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

private:
    WallClientDevSearchView* m_searchView;
};

class SendProbeThread : public TaskThread
{
public:
    SendProbeThread(const DevSearchCond& cond, const std::list<CDiscoveryBean>& initial);
    int RunTask() override;
    std::list<CDiscoveryBean> Results() const;

private:
    mutable QMutex m_mutex;
    std::list<CDiscoveryBean> m_results;
    DevSearchCond m_cond;
};

class DevBatchAddThread : public TaskThread
{
public:
    explicit DevBatchAddThread(const std::list<CDeviceBean>& devices);
    int RunTask() override;
    const WallClient::ListOutcome& Outcome() const { return m_outcome; }

private:
    std::list<CDeviceBean> m_devices;
    WallClient::ListOutcome m_outcome;
};

class WallClientDevSearchForm : public WaitTaskDialog
{
    Q_OBJECT
public:
    explicit WallClientDevSearchForm(QWidget* parent = nullptr);
    ~WallClientDevSearchForm() override;

    void StartSearch();
    void SetSearchResult(std::list<CDiscoveryBean>& found);
    void GetCheckedDevices(std::list<CDeviceBean>& out);
    void FilterFound(int status, int type, std::list<CDiscoveryBean>& out) const;
    void FillRows(const std::list<CDiscoveryBean>& list);

    WallClientDevSearchView* View() const { return m_pView; }
    WallClientOnlineDevModel* Model() const { return m_pModel; }
    const QList<OnLineDevItem>& Rows() const { return m_rows; }
    IpAddress* StartAddress() const { return oStartAddress; }
    IpAddress* EndAddress() const { return oEndAddress; }
    CustomBaseComboBox* StatusBox() const { return comStatus; }
    CustomBaseComboBox* TypeBox() const { return comType; }
    CustomIconBtn* SearchButton() const { return btnSearch; }
    CustomIconBtn* BatchAddButton() const { return btnBatchAdd; }
    // The condition of the last search started.
    const DevSearchCond& LastCondition() const { return m_lastCond; }

public slots:
    void on_btn_Close_clicked();
    void on_btnBatchAdd_clicked();
    void on_btnSearch_clicked();
    void doDevAdd();
    void onOnlineTableViewHeaderClicked(int section);
    void mouseEnterOnlineView(const QModelIndex& index);
    void StatusChanged();
    void TypeChanged();
    void IsAdded(int row, bool& added);
    void OnStartChanged(const QString& a, const QString& b, const QString& c, const QString& d);
    void OnEndChanged(const QString& a, const QString& b, const QString& c, const QString& d);
    void OnRefresh();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    using WaitTaskDialog::OnTaskFinished;
    void OnTaskFinished(int result, TaskThread* pThread) override;

private:
    void ApplyFilters();

    WallClientOnlineDevModel* m_pModel = nullptr;
    WallClientDevSearchView* m_pView = nullptr;
    QList<OnLineDevItem> m_rows;
    bool m_bUserDriven = false;
    QPoint m_dragOrigin;
    bool m_bDragging = false;
    int m_nStatus = 2;
    int m_nType = 0;
    std::list<CDiscoveryBean> m_found;
    bool m_bNextCheckAll = true;
    DevSearchCond m_lastCond;
    QWidget* m_pTitle = nullptr;
    IpAddress* oStartAddress = nullptr;
    IpAddress* oEndAddress = nullptr;
    CustomBaseComboBox* comStatus = nullptr;
    CustomBaseComboBox* comType = nullptr;
    CustomIconBtn* btnSearch = nullptr;
    CustomIconBtn* btnBatchAdd = nullptr;
    QPushButton* btn_Close = nullptr;
    ObserverBridge<CEventBean> m_events{
        this, {SvcEvent::DEVICE_LIST_CHANGED}, &WallClientDevSearchForm::OnRefresh};
};
