#pragma once

// The four lists of cloud devices, built on one pattern: the account's own
// devices under local management (DevCloudMine) and the devices shared to it
// under local management (DevCloudShare), both on the cloud page; and the
// management views of all own (DevCloudMineManage) and all shared devices
// (DevCloudShareManage) in the details window. Each owns its rows, a checkable
// table model, a status delegate and the device actions it offers; the page
// that holds it takes the management requests it emits.

#include "app/client_types.h"
#include "device/dev_task_thread.h"
#include "svc_beans_device.h"
#include "svc_cloud.h"
#include "svc_types.h"
#include "widgets/model_ex.h"
#include "widgets/record_table_model.h"
#include "widgets/tableview_ex.h"

#include <QList>
#include <QVector>
#include <QWidget>

#include <memory>

#include <list>

class CustomIconBtn;
class QComboBox;
class QLabel;
class QMenu;
class QPushButton;
class SearchEdit;

class CloudTableModel : public RecordTableModel<CDeviceBean>
{
    Q_OBJECT
public:
    enum Column {
        COL_CHECK,
        COL_CLOUD_NAME,
        COL_LOCAL_NAME,
        COL_MODEL,
        COL_CONFIG,
        COL_ADDRESS,
        COL_STATUS,
        COL_ADDED,
        COL_OWNER,
        COL_VALID_UNTIL,
        COL_OPERATION
    };
    // manage: the management views, which read the cloud's online flag.
    CloudTableModel(TableViewEx* view, QList<CDeviceBean>* rows, const QVector<Column>& columns,
                    const QStringList& labels, bool manage, QObject* parent = nullptr);

    int StatusColumn() const { return m_columns.indexOf(COL_STATUS); }
    const CDeviceBean* DeviceAt(int row) const { return RecordAt(row); }
    bool IsRowOnline(int row) const;
    QString StatusTextOf(int row) const;
    QColor StatusColorOf(int row) const;
    bool IsManageView() const { return m_bManage; }
    // The status filter of the management views: 0 all, 1 online, 2 offline.
    void SetStatusFilter(int which);

    static bool IsOnlineStatus(int status) { return SvcIsOnlineStatus(status); }

private:
    static Columns MakeColumns(const QVector<Column>& ids, const QStringList& labels, bool manage);
    static bool IsOnline(const CDeviceBean& device, bool manage);
    static QString StatusText(const CDeviceBean& device, bool manage);

    QVector<Column> m_columns;
    bool m_bManage;
};

class CloudDevModelEx : public CloudTableModel
{
    Q_OBJECT
public:
    CloudDevModelEx(TableViewEx* view, QList<CDeviceBean>* rows, QObject* parent = nullptr);
};

class CloudDevManageModelEx : public CloudTableModel
{
    Q_OBJECT
public:
    CloudDevManageModelEx(TableViewEx* view, QList<CDeviceBean>* rows, QObject* parent = nullptr);
};

class CloudShareDevModelEx : public CloudTableModel
{
    Q_OBJECT
public:
    CloudShareDevModelEx(TableViewEx* view, QList<CDeviceBean>* rows, QObject* parent = nullptr);
};

class CloudShareDevManageModelEx : public CloudTableModel
{
    Q_OBJECT
public:
    CloudShareDevManageModelEx(TableViewEx* view, QList<CDeviceBean>* rows,
                               QObject* parent = nullptr);
};

// Paints the status cell: a coloured mark and the status text.
class CloudStatusDelegate : public NoFocusDelegate
{
    Q_OBJECT
public:
    CloudStatusDelegate(TableViewEx* view, CloudTableModel* model, bool elide,
                        QObject* parent = nullptr);
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

private:
    CloudTableModel* m_pModel;
    bool m_bElide;
};

class CloudTimeSyncThread : public TimeSyncThread
{};

class DevCloudList : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kMaxManaged = 64;
    static constexpr int kMaxCloudDevices = 1024;

    ~DevCloudList() override;

    tagDevCloudType Kind() const { return m_kind; }
    // Reloads the rows from the library; the checked devices are dropped.
    void LoadDevices();
    // Shows a list read by the caller (the page's status refresh);
    // clearChecked false keeps the checks. managed: the number of cloud
    // devices under local management, which the management views compare
    // with their limit.
    void SetDevices(const std::list<CDeviceBean>& devices, bool clearChecked, int managed = 0);
    void UpdatePermission();
    void SetTableVisible(bool visible);
    bool IsTableVisible() const;

    CloudTableModel* Model() const { return m_pModel; }
    TableViewEx* View() const { return m_pView; }
    const QList<CDeviceBean>& Rows() const { return m_rows; }
    QLabel* CountLabel() const { return m_pCount; }
    int ManagedCount() const { return m_nManaged; }
    // nullptr in the management views, which have no time synchronisation.
    CloudTimeSyncThread* SyncThread() const { return m_pSyncThread; }
    // The context menu a row gets (management views); nullptr when none.
    QMenu* ContextMenuFor(int row);

signals:
    void click_AddBtn();
    void click_title();
    void devManage_sig(const std::list<DEV_ID>& devices, bool manage);

public slots:
    // Every form has these two; the buttons of one kind only are connected
    // by the slots of the derived classes.
    void on_oCancelManageBtn_clicked();
    void on_oTableView_doubleClicked(const QModelIndex& index);
    void TimeSyncfinished();
    void doConfig();
    void doRemoteConfig();
    void doRestart();
    void mouseEnterView(const QModelIndex& index);
    void onTableViewHeaderClicked(int section);
    void onFilter(const QString& keyword);
    void upateCheckedList(CHN_ID device);
    void show_ViewContextMenu(const QPoint& pos);

protected:
    DevCloudList(tagDevCloudType kind, QWidget* parent);
    // Finishes the construction once the derived class has laid out its
    // form, so that the form finds the derived class's slots.
    void Build(std::shared_ptr<void> form);
    bool eventFilter(QObject* watched, QEvent* event) override;

    // The actions behind the buttons.
    void AddDevice();
    void EditChecked();
    void DeleteChecked();
    void ShareChecked();
    void ShowShareRecords();
    void CancelShareChecked();
    void BatchManage();
    void TimeSync();

private:
    bool Mine() const { return m_kind == DEV_CLOUD_MINE || m_kind == DEV_CLOUD_MINE_MANAGED; }
    bool Manage() const { return m_kind == DEV_CLOUD_MINE || m_kind == DEV_CLOUD_SHARED; }
    // The one checked device, or nullptr after the warning.
    const CDeviceBean* SingleChecked();
    // The same for an operation that needs the right.
    const CDeviceBean* SingleCheckedWithRight();
    // refreshed: the lists' count reads "Added" after a status refresh.
    void UpdateCount(bool refreshed);
    // Gives a button of the form its text and pictures.
    void SetUpButton(CustomIconBtn* button);

    tagDevCloudType m_kind;
    // The Designer form of the list's kind (one per derived class).
    std::shared_ptr<void> m_form;
    QList<CDeviceBean> m_rows;
    CloudTableModel* m_pModel = nullptr;
    TableViewEx* m_pView = nullptr;
    QLabel* m_pCount = nullptr;
    SearchEdit* m_pSearch = nullptr;
    QComboBox* m_pStatus = nullptr;
    CloudTimeSyncThread* m_pSyncThread = nullptr;
    QList<CustomIconBtn*> m_rightButtons;
    QMenu* m_pMenu = nullptr;
    int m_nManaged = 0;
};

// The account's own devices under local management.
class DevCloudMine : public DevCloudList
{
    Q_OBJECT
public:
    explicit DevCloudMine(QWidget* parent = nullptr);

public slots:
    void on_oAddBtn_clicked() { AddDevice(); }
    void on_oModifyBtn_clicked() { EditChecked(); }
    void on_oDelBtn_clicked() { DeleteChecked(); }
    void on_oShareBtn_clicked() { ShareChecked(); }
    void on_oRecordBtn_clicked() { ShowShareRecords(); }
    void on_btnTimeSync_clicked() { TimeSync(); }
};

// The devices shared to the account under local management.
class DevCloudShare : public DevCloudList
{
    Q_OBJECT
public:
    explicit DevCloudShare(QWidget* parent = nullptr);

public slots:
    void on_oRenameBtn_clicked() { EditChecked(); }
    void on_oCancelShareBtn_clicked() { CancelShareChecked(); }
    void on_btnTimeSync_clicked() { TimeSync(); }
};

// All of the account's own devices, to take into or out of local management.
class DevCloudMineManage : public DevCloudList
{
    Q_OBJECT
public:
    explicit DevCloudMineManage(QWidget* parent = nullptr);

public slots:
    void on_oBatchManageBtn_clicked() { BatchManage(); }
    void on_oAddBtn_clicked() { AddDevice(); }
    void on_oModifyBtn_clicked() { EditChecked(); }
    void on_oDelBtn_clicked() { DeleteChecked(); }
    void on_oShareBtn_clicked() { ShareChecked(); }
    void on_oRecordBtn_clicked() { ShowShareRecords(); }
};

// All devices shared to the account.
class DevCloudShareManage : public DevCloudList
{
    Q_OBJECT
public:
    explicit DevCloudShareManage(QWidget* parent = nullptr);

public slots:
    void on_oBatchManageBtn_clicked() { BatchManage(); }
    void on_oRenameBtn_clicked() { EditChecked(); }
    void on_oCancelShareBtn_clicked() { CancelShareChecked(); }
};
