#pragma once

// Vehicle monitoring tasks: the list (add, edit, switch on or off, delete),
// the settings page that describes a task (name, match or not-match alarm,
// cause, remarks, one library or chosen vehicles), the add and edit dialogs,
// and the following of the run that applies each change to the cameras.

#include "common/observer_bridge.h"
#include "dialogs/dialog_ex.h"

#include "svc_beans_vehicle_lib.h"

#include <QMap>
#include <QWidget>

class ClockTimer;
class CustomBaseComboBox;
class ProgressBarDialog;
class QButtonGroup;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTableWidget;
class TableViewHeaderEx;
class QTextEdit;
class VehicleLibForm;

// The libraries with vehicles, one radio button each.
class VehicleConfigSelLib : public QWidget
{
    Q_OBJECT
public:
    explicit VehicleConfigSelLib(QWidget* parent = nullptr);
    void SetSelectedLib(COMMON_ID libId);
    void RefreshLibList();
    void GetSelectedLib(CVehicleTaskInfo& task) const;
    QList<QRadioButton*> Buttons() const { return m_buttons; }

private:
    QList<CVehicleLibInfo> m_libs;
    QList<QRadioButton*> m_buttons;
    COMMON_ID m_preset = -1;
};

// The vehicles chosen for a task: an add stops at 32, a stored list shows whole.
class VehicleMonitorList : public QWidget
{
    Q_OBJECT
public:
    explicit VehicleMonitorList(QWidget* parent = nullptr);
    // Adds the vehicles not listed yet; false (nothing added) when the list
    // would pass 32.
    bool AddVehicles(const QList<QPair<qint64, QString>>& vehicles);
    // Shows exactly these vehicles (id and plate), however many they are.
    void SetVehicles(const QList<QPair<qint64, QString>>& vehicles);
    QList<QPair<qint64, QString>> Vehicles() const;
    QList<qint64> Ids() const;
    QListWidget* List() const { return m_list; }

private:
    QListWidget* m_list = nullptr;
};

// Picks vehicles from the libraries into the chosen list.
class VehicleConfigSelVehicle : public QWidget
{
    Q_OBJECT
public:
    explicit VehicleConfigSelVehicle(QWidget* parent = nullptr);
    void SetVehicles(const std::map<long long, std::string>& vehicles);
    void GetVehicles(CVehicleTaskInfo& task) const;
    VehicleMonitorList* Chosen() const { return m_chosen; }
    QPushButton* ChooseButton() const { return m_choose; }

private:
    VehicleMonitorList* m_chosen = nullptr;
    QPushButton* m_choose = nullptr;
};

// The member picker: a whole library tab in selection mode beside a list of
// its own. It starts from the caller's vehicles and changes only its copy;
// the caller takes the copy back when the picker is accepted.
class VehicleMemberPicker : public DialogEx
{
    Q_OBJECT
public:
    explicit VehicleMemberPicker(QWidget* parent = nullptr);
    void SetSelectedVehicles(const QList<QPair<qint64, QString>>& vehicles);
    QList<QPair<qint64, QString>> SelectedVehicles() const;
    VehicleLibForm* Library() const { return m_lib; }
    VehicleMonitorList* Chosen() const { return m_chosen; }
    QPushButton* AddButton() const { return m_add; }
    QPushButton* OkButton() const { return m_ok; }
    QPushButton* CancelButton() const { return m_cancel; }

private:
    void OnAdd();
    void OnOk();

    VehicleLibForm* m_lib = nullptr;
    VehicleMonitorList* m_chosen = nullptr;
    QPushButton* m_add = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
};

class VehicleConfigInfo : public QWidget
{
    Q_OBJECT
public:
    explicit VehicleConfigInfo(QWidget* parent = nullptr);

    // Checks the inputs and fills the record; false after a message.
    bool GetTaskInfo(CVehicleTaskInfo& task) const;
    // Shows a stored task (the edit dialog).
    void SetTaskInfo(const CVehicleTaskInfo& task);

    QLineEdit* NameEdit() const { return m_name; }
    QRadioButton* MatchRadio() const { return m_match; }
    QRadioButton* NoMatchRadio() const { return m_noMatch; }
    QRadioButton* LibRadio() const { return m_libRadio; }
    QRadioButton* VehicleRadio() const { return m_vehicleRadio; }
    CustomBaseComboBox* ReasonBox() const { return m_reason; }
    QTextEdit* Remarks() const { return m_remarks; }
    VehicleConfigSelLib* LibList() const { return m_libs; }
    VehicleConfigSelVehicle* VehicleStep() const { return m_vehicles; }

public slots:
    void OnRefreshStack();

private:
    QLineEdit* m_name = nullptr;
    QRadioButton* m_match = nullptr;
    QRadioButton* m_noMatch = nullptr;
    QRadioButton* m_libRadio = nullptr;
    QRadioButton* m_vehicleRadio = nullptr;
    QLabel* m_reasonLabel = nullptr;
    CustomBaseComboBox* m_reason = nullptr;
    QTextEdit* m_remarks = nullptr;
    QStackedWidget* m_stack = nullptr;
    VehicleConfigSelLib* m_libs = nullptr;
    VehicleConfigSelVehicle* m_vehicles = nullptr;
    QButtonGroup* m_kinds = nullptr;
};

// "Add Monitoring Task", or with a task id the edit of that task.
class VehicleConfigDialog : public DialogEx
{
    Q_OBJECT
public:
    explicit VehicleConfigDialog(QWidget* parent = nullptr, COMMON_ID taskId = -1);

    VehicleConfigInfo* Page() const { return m_page; }
    QPushButton* OkButton() const { return m_ok; }

signals:
    void task_start(QString name, COMMON_ID taskId);

private:
    void OnOk();

    VehicleConfigInfo* m_page = nullptr;
    QPushButton* m_ok = nullptr;
    COMMON_ID m_taskId = -1;
    bool m_loaded = true;
    CVehicleTaskInfo m_stored;
};

class VehicleConfigForm : public QWidget
{
    Q_OBJECT
public:
    explicit VehicleConfigForm(QWidget* parent = nullptr);
    ~VehicleConfigForm() override;

    void ResetTaskList();
    QTableWidget* Table() const { return m_table; }
    QPushButton* AddButton() const { return m_add; }
    QPushButton* DeleteButton() const { return m_del; }
    ProgressBarDialog* Progress() const { return m_progress; }
    // The operation cell's buttons of a row: 0 edit, 1 delete, 2 enable.
    QPushButton* RowButton(int row, int which) const;

signals:
    void task_start(QString name, COMMON_ID taskId);

public slots:
    void RefreshTaskList();
    void OnStartProgress(QString name, COMMON_ID taskId);
    void OnRefreshProgress();

private:
    int RowOf(QObject* button) const;
    void OnAdd();
    void OnDeleteChecked();
    void OnClickEdit();
    void OnClickDelete();
    void OnClickEnable();
    void DeleteTasks(std::list<CBatchTaskResult>& items);
    void CheckAll(int column);
    void EndProgress();
    void OnReportEvent(const ServiceEvent& event);

    QTableWidget* m_table = nullptr;
    TableViewHeaderEx* m_checkHeader = nullptr;
    QPushButton* m_add = nullptr;
    QPushButton* m_del = nullptr;
    ClockTimer* m_timer = nullptr;
    ProgressBarDialog* m_progress = nullptr;
    ObserverBridge<CEventBean> m_events{
        this, {SvcEvent::VEHICLE_TASKS}, &VehicleConfigForm::OnReportEvent};
};
