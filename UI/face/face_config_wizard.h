#pragma once

// The steps of the face monitoring tasks that run over whole devices: the
// chosen single faces (list, picking dialog, step), the device step with the
// cameras' remaining monitoring room, the information step, the "Add
// Monitoring Task" wizard built from them, and the edit dialog of a stored
// task.

#include "dialogs/dialog_ex.h"
#include "trees/device_panel.h"

#include "svc_beans_face.h"

#include <QList>
#include <QWidget>

#include <list>
#include <map>

class CustomDateTimeEdit;
class CustomEdit;
class FaceConfigSelLib;
class QGridLayout;
class FaceLibForm;
class MulitLineEdit;
class QButtonGroup;
class QLabel;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class TreeModel;
class TreeViewEx;

// The faces chosen for a task, one row each with a delete button.
class FaceMonitorList : public QWidget
{
    Q_OBJECT
public:
    explicit FaceMonitorList(QWidget* parent = nullptr);
    ~FaceMonitorList() override;

    void SetMembers(const QList<CFaceInfo>& persons);
    void GetMembers(QList<CFaceInfo>& persons) const;
    TreeModel* Model() const { return m_model; }

public slots:
    void on_pushTreeItemButton(long operation, const QModelIndex& index);
    void OnMouseOverTreeButton(int operation);

private:
    void Rebuild();

    TreeViewEx* m_view = nullptr;
    TreeModel* m_model = nullptr;
    QList<CFaceInfo> m_persons;
};

// "Select Face": the library page in selection use beside the chosen faces.
class FaceSelMemberDlg : public DialogEx
{
    Q_OBJECT
public:
    static constexpr int kMaxFaces = 32;

    explicit FaceSelMemberDlg(QWidget* parent = nullptr);

    void SetMembers(const QList<CFaceInfo>& persons);
    void GetMembers(QList<CFaceInfo>& persons) const;
    FaceLibForm* Library() const { return m_lib; }
    FaceMonitorList* Chosen() const { return m_list; }
    QPushButton* AddButton() const { return m_add; }
    QPushButton* OkButton() const { return m_ok; }

public slots:
    void on_btnAdd_clicked();
    void on_btnOk_clicked();
    void on_btnCancel_clicked();

private:
    FaceLibForm* m_lib = nullptr;
    FaceMonitorList* m_list = nullptr;
    QPushButton* m_add = nullptr;
    QPushButton* m_ok = nullptr;
};

// The step that picks single faces for a task.
class FaceConfigSelFace : public QWidget
{
    Q_OBJECT
public:
    explicit FaceConfigSelFace(QWidget* parent = nullptr);

    void GetSelectedFaceCount(int& count) const;
    void GetSelectedFaces(CFaceTaskInfo& task) const;
    void SetSelectedFaces(const std::map<long long, std::string>& members);
    FaceMonitorList* Chosen() const { return m_list; }
    QPushButton* SelectButton() const { return m_select; }

public slots:
    void on_btnSelFace_clicked();

private:
    FaceMonitorList* m_list = nullptr;
    QPushButton* m_select = nullptr;
};

// The face-capable devices under their organisations, each with its
// remaining monitoring room.
class FaceConfigChnPanel : public DevicePanel
{
    Q_OBJECT
public:
    explicit FaceConfigChnPanel(QWidget* parent = nullptr);

    void SetCheckable(bool on);
    void SetCapacities(const std::list<CDevMonitorCapacityInfo>& capacities);
    void SetDeviceFilter(const QList<qint64>& ids) { m_filter = ids; }
    const QList<qint64>& PlacedDevices() const { return m_placed; }

protected:
    bool AcceptDevice(const CDeviceBean& device, bool& alwaysShow) override;
    TreeItem* CreateOrgItem(const COrgBean& organisation, TreeItem* parent, int& online,
                            int& total) override;
    void LoadTree() override;

private:
    void CreateFaceDeviceItem(const CDeviceBean& device, TreeItem* parent);

    QList<qint64> m_placed;
    std::list<CDevMonitorCapacityInfo> m_capacities;
    QList<qint64> m_filter;
};

// The devices a task runs on: checkable with the count of faces it covers,
// or (fixed use) the stored devices of a task read-only.
class FaceConfigDevice : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kMaxDevices = 5;

    explicit FaceConfigDevice(bool fixed, QWidget* parent = nullptr);

    void SetFaceCount(int count);
    bool GetTaskInfo(CFaceTaskInfo& task);
    void SetTaskInfo(const CFaceTaskInfo& task);
    FaceConfigChnPanel* Panel() const { return m_panel; }
    QLabel* CountLabel() const { return m_count; }
    QLabel* NumberLabel() const { return m_number; }
    QPushButton* Heading() const { return m_heading; }

public slots:
    void SlotGetCapacityFinished(std::list<CDevMonitorCapacityInfo>* capacities);

private:
    bool m_fixed;
    bool m_selectable = true;
    QList<qint64> m_stored;
    FaceConfigChnPanel* m_panel = nullptr;
    QLabel* m_count = nullptr;
    QLabel* m_number = nullptr;
    QPushButton* m_heading = nullptr;
};

// The task fields the information step and the edit dialog share: name,
// the (hidden) monitoring period, match or not-match alarm and whether a
// library or single faces are watched.
struct FaceTaskFields
{
    // Builds the rows into the grid; the object row at objectRow.
    void Build(QWidget* owner, QGridLayout* grid, int objectRow);
    // "Please enter a task name." or the period's message; false after it.
    bool CheckNameAndPeriod() const;
    // The period and the name into the record.
    void WriteTo(CFaceTaskInfo& task) const;

    CustomEdit* name = nullptr;
    CustomDateTimeEdit* start = nullptr;
    CustomDateTimeEdit* end = nullptr;
    QRadioButton* match = nullptr;
    QRadioButton* noMatch = nullptr;
    QPushButton* help = nullptr;
    QRadioButton* libRadio = nullptr;
    QRadioButton* faceRadio = nullptr;
};

// The name, type, remarks and watched library or faces of a new task.
class FaceConfigInfo : public QWidget
{
    Q_OBJECT
public:
    explicit FaceConfigInfo(QWidget* parent = nullptr);

    bool GetTaskInfo(CFaceTaskInfo& task);
    void GetFaceCount(int& count);
    CustomEdit* NameEdit() const { return m_fields.name; }
    QRadioButton* MatchRadio() const { return m_fields.match; }
    QRadioButton* NoMatchRadio() const { return m_fields.noMatch; }
    QRadioButton* LibRadio() const { return m_fields.libRadio; }
    QRadioButton* FaceRadio() const { return m_fields.faceRadio; }
    FaceConfigSelLib* LibStep() const { return m_libs; }
    FaceConfigSelFace* FaceStep() const { return m_faces; }
    QStackedWidget* Stack() const { return m_stack; }
    QPushButton* HelpButton() const { return m_fields.help; }

public slots:
    void OnRefreshStack();

private:
    FaceTaskFields m_fields;
    MulitLineEdit* m_remarks = nullptr;
    QStackedWidget* m_stack = nullptr;
    FaceConfigSelLib* m_libs = nullptr;
    FaceConfigSelFace* m_faces = nullptr;
};

// "Add Monitoring Task" over up to five devices: information, then devices.
class FaceConfigDialog : public DialogEx
{
    Q_OBJECT
public:
    explicit FaceConfigDialog(QWidget* parent = nullptr);

    FaceConfigInfo* InfoStep() const { return m_info; }
    FaceConfigDevice* DeviceStep() const { return m_device; }
    QStackedWidget* Stack() const { return m_stack; }
    QPushButton* PrevButton() const { return m_prev; }
    QPushButton* NextButton() const { return m_next; }
    QPushButton* OkButton() const { return m_ok; }

signals:
    void task_start(QString name, COMMON_ID taskId);

public slots:
    void on_btnPre_clicked();
    void on_btnNext_clicked();
    void on_btnOK_clicked();
    void on_btnCancel_clicked();

private:
    QStackedWidget* m_stack = nullptr;
    FaceConfigInfo* m_info = nullptr;
    FaceConfigDevice* m_device = nullptr;
    QPushButton* m_prev = nullptr;
    QPushButton* m_next = nullptr;
    QPushButton* m_ok = nullptr;
};

// "Edit Monitoring Task": name and remarks of any task, and the faces and
// devices of a task that watches single faces.
class FaceConfigModify : public DialogEx
{
    Q_OBJECT
public:
    FaceConfigModify(COMMON_ID taskId, QWidget* parent = nullptr);

    MulitLineEdit* RemarksEdit() const { return m_remarks; }
    CustomEdit* NameEdit() const { return m_fields.name; }
    QRadioButton* MatchRadio() const { return m_fields.match; }
    QRadioButton* NoMatchRadio() const { return m_fields.noMatch; }
    QRadioButton* LibRadio() const { return m_fields.libRadio; }
    QRadioButton* FaceRadio() const { return m_fields.faceRadio; }
    FaceConfigSelLib* LibStep() const { return m_libs; }
    FaceConfigSelFace* FaceStep() const { return m_faces; }
    FaceConfigDevice* DeviceStep() const { return m_device; }
    QPushButton* OkButton() const { return m_ok; }

signals:
    void task_start(QString taskName, COMMON_ID taskId);

public slots:
    void setTaskInfo(CFaceTaskInfo task);
    void on_btnok_clicked();
    void on_btncancel_clicked();

private:
    FaceTaskFields m_fields;
    MulitLineEdit* m_remarks = nullptr;
    QStackedWidget* m_stack = nullptr;
    FaceConfigSelLib* m_libs = nullptr;
    FaceConfigSelFace* m_faces = nullptr;
    FaceConfigDevice* m_device = nullptr;
    QPushButton* m_ok = nullptr;
    COMMON_ID m_taskId = -1;
    bool m_inUse = false;
    int m_type = MONITOR_TYPE_MATCH;
    // Kept from the loaded task and sent back unchanged.
    CFaceTaskInfo m_loaded;
};
