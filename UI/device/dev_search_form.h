#pragma once

// The panel of online devices: asks the library to probe the network while it
// is shown, lists the devices that answer (merged once per probe period after
// the first answers), and hands the checked ones, with the remembered
// credentials of its device kind, to its owner for adding.

#include "app/waitingdlg.h"
#include "common/observer_bridge.h"
#include "svc_beans_device.h"
#include "svc_discovery.h"
#include "widgets/model_ex.h"

#include <QFuture>
#include <QList>
#include <QModelIndex>
#include <QSet>
#include <QUrl>

Q_DECLARE_METATYPE(CDiscoveryBean)

class QAction;
class QTimer;

namespace Ui {
class DevSearchForm;
}

// One row of the online lists.
struct OnlineDevItem
{
    CDiscoveryBean bean;
    bool checked = false;
    bool added = false;

    bool operator==(const OnlineDevItem& o) const { return bean == o.bean; }
    // What operator== compares, as one text for the panel's look-ups.
    QString Key() const;
};

// The probe arguments of one run on the thread pool.
struct SendProbeParam
{
    int automatic = 0;
    int segment = 0;
    QString startAddress;
    QString endAddress;
};

class OnLineDevModelEx : public ModelEx
{
    Q_OBJECT
public:
    OnLineDevModelEx(TableViewEx* view, QList<OnlineDevItem>* rows, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    // Hide-added mode (the add-device guide): no "Added" column, devices the
    // library holds are not listed, new rows arrive checked and at the front.
    void SetHideAdded(bool on);
    bool IsHideAdded() const { return m_bHideAdded; }
    bool IsAllCheckedFlag() const { return m_bAllChecked; }
    void SyncAllChecked();
    void ToggleAllChecked();

public slots:
    void OnChangePos(int a, int b);
    void slotSetAllChecked(bool on);

private:
    void SetAllCheckedFlag(bool on);

    QList<OnlineDevItem>* m_pRows;
    TableViewEx* m_pView;
    bool m_bHideAdded = false;
    bool m_bAllChecked = false;
};

class DevSearchForm : public WaitTaskWidget
{
    Q_OBJECT
public:
    explicit DevSearchForm(QWidget* parent = nullptr);
    ~DevSearchForm() override;

    void SetDeviceKind(int kind);
    int DeviceKind() const { return m_nKind; }
    void HideAddButton();
    OnLineDevModelEx* GetModel() const { return m_pModel; }
    void SetTableVisible(bool visible);
    bool IsTableVisible() const;
    void ApplyRights();
    // The checked rows as device records with the kind's credentials; empty
    // (after telling the operator) when nothing is checked or the credentials
    // prompt was cancelled.
    // The ticked devices, unticked once taken. With askAccount the operator
    // confirms the account they are asked with (empty when cancelled);
    // without it the caller sets the account from fields of its own.
    void GetSelectedDevices(QList<CDeviceBean>& out, bool askAccount = true);
    void RefreshAddedState();
    // Writes the search settings of the kind with their defaults where
    // missing (automatic search on).
    void InitSearchConfig();

    const QList<OnlineDevItem>& ShownRows() const { return m_shown; }
    const QList<OnlineDevItem>& CollectedRows() const { return m_collected; }
    bool IsListening() const { return m_answers.IsAttached(); }
    bool IsLive() const { return m_bLive; }
    QTimer* ProbeTimer() const { return m_pProbeTimer; }
    QString OnlineInfoText() const;

    // The discovery settings ("config.ini" of the data folder) of a kind.
    static QString SearchGroupOf(int kind);
    static QString UserGroupOf(int kind);
    static QString ConfigPath();
    static void SendProbe(SendProbeParam* param);
    // The device's web page "http://address:port"; invalid unless the
    // address is a dotted IPv4 address and the port lies in 1 to 65535.
    static QUrl WebPageUrl(const QString& address, int port);

signals:
    void add_to_group(ORG_ID group, QList<CDeviceBean>& devices);
    void click_title();

public slots:
    void onLineDevUpdate_slot(const CDiscoveryBean& result);
    void mouseEnterOnlineView(QModelIndex index);
    void onOnlineTableViewHeaderClicked(int section);
    void show_OnlineViewContextMenu(QPoint pos);
    void onLineDevFilter(QString text);
    void doBrowseWebPage();
    void addToDefaultGroup_slot();
    void addToGroup_slot();
    void doEditNetworkAddress();
    void OnTimeOut();
    void on_btnRefresh_clicked();
    void on_btnConfig_clicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void OnTaskFinished(int result, TaskThread* pThread) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void Restart();
    void StartProbe();
    void UpdateOnlineInfo();
    void ShowOnlineCount();
    // A round brings up to a few hundred answers: the table is laid out
    // once for those that came in the same moment, not once for each.
    void ScheduleTableRefresh();
    void RefreshTable();
    // What the user acts on is what the table holds: answers still waiting
    // for their layout are shown first.
    void FlushTable();
    CDeviceBean RecordOf(const CDiscoveryBean& bean) const;

    bool m_bLive = false;
    int m_nKind = 0;
    OnLineDevModelEx* m_pModel = nullptr;
    QList<OnlineDevItem> m_shown;
    QList<OnlineDevItem> m_collected;
    QSet<QString> m_shownKeys;
    QSet<QString> m_collectedKeys;
    QTimer* m_pTableTimer = nullptr;
    QAction* m_pWebAction = nullptr;
    QAction* m_pAddressAction = nullptr;
    QTimer* m_pProbeTimer = nullptr;
    // Probes under way on the thread pool: waited for before the form goes,
    // so that none is still calling the library when it shuts down.
    QList<QFuture<void>> m_probes;
    Ui::DevSearchForm* ui = nullptr;
    // Attached while shown: a hidden panel takes no answers.
    ObserverBridge<CDiscoveryBean> m_answers{this, &DevSearchForm::onLineDevUpdate_slot};
};
