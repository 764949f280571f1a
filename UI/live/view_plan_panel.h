#pragma once

// The view plans (timed sequences of saved views that the library plays on a
// live screen) as a searchable list: add, edit and delete plans, and start,
// pause, resume and stop the plan of the panel's screen with the buttons that
// show on the hovered row. The panel follows the library's view-plan reports
// and tells its page which plan runs on the screen.

#include "common/observer_bridge.h"
#include "svc_beans_seqplan.h"
#include "svc_types.h"

#include <QModelIndex>
#include <QString>
#include <QWidget>

#include <functional>
#include <map>

class QFrame;
class QPushButton;
class SearchEdit;
class TreeItemDelegate;
class TreeModel;
class TreeViewEx;

namespace Ui {
class ViewPlanPanel;
}

class ViewPlanPanel : public QWidget
{
    Q_OBJECT
public:
    explicit ViewPlanPanel(QWidget* parent = nullptr);
    ~ViewPlanPanel() override;

    // The screen the panel controls plans on; the page sets it after building.
    qint64 screenId = 0;

    // Stops the plan taken as running on the screen; false when the library
    // refuses (the operator is told).
    bool StopRunningPlan();
    int RunningPlanId() const { return m_runningPlanId; }
    const std::map<int, CPatrolPlanInfo>& Plans() const { return m_plans; }

    // The plan editor is the sequence plan dialog's: the main window
    // registers how to run it modally for a view plan (null plan = a new
    // one). It saves the plan in the library itself and answers true with
    // the saved record when the operator confirmed.
    using PlanEditor =
        std::function<bool(QWidget* parent, const CPatrolPlanInfo* plan, CPatrolPlanInfo& saved)>;
    static void SetPlanEditor(PlanEditor editor);
    // Add is refused once the panel holds this many plans: 999999, as many
    // as the library stores. Tests lower it rather than store a million.
    static int PlanLimit();
    static void SetPlanLimit(int limit);

    TreeModel* Model() const { return m_model; }
    TreeViewEx* TreeView() const { return m_tree; }
    QPushButton* AddButton() const { return m_btnAdd; }
    QPushButton* EditButton() const { return m_btnEdit; }
    QPushButton* DeleteButton() const { return m_btnDel; }

signals:
    void signal_PlayViewPlan(int screen, const CPatrolPlanInfo& plan);
    void signal_StopViewPlan(int screen, COMMON_ID plan);

public slots:
    // Reload from the library, rebuild, and report the running plan.
    void OnEventReport();
    void ResetModel();
    void on_pushTreeItemButton(long kind, const QModelIndex& index);
    void OnMouseOverTreeButtonItem(int kind, const QModelIndex& index);
    void OnAdd();
    void OnEdit();
    void OnDelete();
    void on_Filter(QString keyword);

private:
    void onLibraryEvent(const ServiceEvent& event);
    void Reload();
    void ReportRunningPlan();
    int PlanState(int id) const;
    bool Control(int planId, int command, const QString& failure);
    void StartPlan(int id);
    int ItemId(const QModelIndex& index) const;

    std::map<int, CPatrolPlanInfo> m_plans;
    QString m_keyword;
    int m_runningPlanId = -1;

    Ui::ViewPlanPanel* ui;
    QFrame* m_bar = nullptr;
    QPushButton* m_btnAdd = nullptr;
    QPushButton* m_btnEdit = nullptr;
    QPushButton* m_btnDel = nullptr;
    SearchEdit* m_search = nullptr;
    TreeViewEx* m_tree = nullptr;
    TreeModel* m_model = nullptr;
    TreeItemDelegate* m_delegate = nullptr;

    ObserverBridge<CEventBean> m_events{
        this, {SvcEvent::VIEW_PLANS}, &ViewPlanPanel::onLibraryEvent};
};
