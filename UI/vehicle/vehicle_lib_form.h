#pragma once

// The vehicle library tab: the library tree on the left, the plate and code
// conditions, a paged, checkable table of the chosen library's vehicles and
// the member operations. In selection mode (a task's vehicle picker) the
// operations are hidden and the checked vehicles are what the picker takes.
// The tab never re-reads after its own changes: the library's events 93, 94
// and 100 bring them.

#include "app/waitingdlg.h"
#include "common/observer_bridge.h"

#include "svc_beans_vehicle_lib.h"

#include <QAbstractTableModel>
#include <QList>
#include <QWidget>

class CommonPageControlWdt;
class CustomBaseComboBox;
class QFrame;
class QPushButton;
class QTableView;
class VehicleLibList;
class VehiclePlate;

class VehicleLibMemberModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum { COL_CHECK, COL_PLATE, COL_PLATE_COLOR, COL_PLATE_TYPE, COL_COLOR, COL_STATUS, COL_OP };
    explicit VehicleLibMemberModel(const QList<CVehicleInfo>* members, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation o, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    void Refresh();
    QList<qint64> checkedIds;

private:
    const QList<CVehicleInfo>* m_members;
};

class VehicleLibForm : public WaitTaskWidget
{
    Q_OBJECT
public:
    explicit VehicleLibForm(QWidget* parent = nullptr);
    ~VehicleLibForm() override;

    void ResetQuery();
    void SetManageMode(bool manage);
    void GetCheckedMembers(QList<CVehicleInfo>& out) const;
    void ClearCheckedMembers();

    COMMON_ID CurrentLib() const { return m_currentLib; }
    const QList<CVehicleInfo>& Members() const { return m_members; }
    VehicleLibList* Tree() const { return m_tree; }
    VehicleLibMemberModel* Model() const { return m_model; }
    QTableView* Table() const { return m_table; }
    CommonPageControlWdt* PageBar() const { return m_pageBar; }
    VehiclePlate* Plate() const { return m_plate; }
    QPushButton* Button(const QString& objectName) const;

public slots:
    void OnQueryLib(COMMON_ID libId);
    void slot_OnDelLib(COMMON_ID libId);
    void OnRefreshLater(bool busy, bool refresh);
    void slot_OnWipeVehicleLib(QList<COMMON_ID>& members, QList<COMMON_ID>& libraries);
    void OnEditMember(int row);
    void OnDelMember(int row);

private:
    void InitCondition(bool reload);
    void BuildCondition(CAlarmQueryCond& cond) const;
    void QueryPage(quint32 start, quint32 perPage);
    bool ConfirmDropSelection();
    void ShowRowButtons();
    // Ids of the checked members, in page order; warns with noneText when there are none.
    bool CheckedIds(std::list<long long>& ids, const QString& noneText);
    // false when the current library feeds a monitoring task and the operator backs out.
    bool ConfirmLibInUse();
    void OnReportEvent(const ServiceEvent& event);
    void OnDelete();
    void OnRemove();
    void OnAssign();
    void OnBatchAdd();
    void OnExport();
    void OnDownloadTemplate();
    void OnImport();

protected:
    void OnTaskFinished(int result, TaskThread* thread) override;

    VehicleLibList* m_tree = nullptr;
    VehiclePlate* m_plate = nullptr;
    CustomBaseComboBox* m_plateType = nullptr;
    CustomBaseComboBox* m_vehType = nullptr;
    CustomBaseComboBox* m_vehColor = nullptr;
    CustomBaseComboBox* m_plateColor = nullptr;
    QFrame* m_line = nullptr;
    QFrame* m_ops = nullptr;
    QTableView* m_table = nullptr;
    VehicleLibMemberModel* m_model = nullptr;
    CommonPageControlWdt* m_pageBar = nullptr;
    QList<CVehicleInfo> m_members;
    COMMON_ID m_currentLib = -1;
    bool m_manage = true;
    bool m_suspended = false;
    ObserverBridge<CEventBean> m_events{
        this,
        {SvcEvent::VEHICLE_LIB_MEMBERS, SvcEvent::VEHICLE_LIBS, SvcEvent::VEHICLE_TASKS},
        &VehicleLibForm::OnReportEvent};
};
