#pragma once

// The editor of one sequence plan: its name, whether it plays its items by
// interval or by start times within the day, the items in order (picked from
// the saved views), and remarks. "OK" checks the plan and saves it in the
// library; the caller reads the saved record (with its id after an add).

#include "dialogs/dialog_ex.h"
#include "svc_beans_seqplan.h"

class CustomEdit;
class MulitLineEdit;
class PatrolPlanCheckPanel;
class PatrolPlanList;
class QPushButton;
class QRadioButton;

namespace Ui {
class PatrolPlanDlg;
}

class PatrolPlanDlg : public DialogEx
{
    Q_OBJECT
public:
    // A null plan opens an empty plan to add; kind 1 a view plan, 0 a scene
    // plan of the wall; viewOnly hides "OK".
    PatrolPlanDlg(CPatrolPlanInfo* plan, qint64 wallId, QWidget* parent, int kind, bool viewOnly);
    ~PatrolPlanDlg() override;

    CPatrolPlanInfo planInfo;

    // True when the start times of a 24-hour plan rise strictly within the
    // day that begins at the first item's start time.
    static bool CheckTimeTable(const CPatrolPlanInfo& plan);

    CustomEdit* oNameEdit = nullptr;
    QRadioButton* radioInterval = nullptr;
    QRadioButton* radioDay = nullptr;
    CustomEdit* oInterval = nullptr;
    PatrolPlanCheckPanel* oChn = nullptr;
    PatrolPlanList* oList = nullptr;
    QPushButton* btnAdd = nullptr;
    MulitLineEdit* oDescEdit = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;

public slots:
    void on_btnOK_clicked();
    void on_btnCancel_clicked();
    void on_btnAdd_clicked();
    void SelectModeChanged();
    void slotChangebtnAddType();

private:
    void ShowPlanInfo();
    void GetPlanInfo();

    bool m_adding = true;
    qint64 m_wallId = -1;
    int m_kind = 1;
    Ui::PatrolPlanDlg* ui;
};
