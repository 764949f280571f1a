#pragma once

// The scene plans of the wall the operation page shows: add, edit and delete
// plans (not the one in use), and start, pause, resume and stop the wall's
// plan with the buttons of its row. At most one plan of the wall is in use.
// The panel follows the library's scene-plan reports and tells the page
// whether a plan plays, is paused or none runs, so that the page covers its
// canvas while one does.

#include "common/observer_bridge.h"
#include "svc_beans_seqplan.h"
#include "svc_types.h"

#include <QModelIndex>
#include <QString>
#include <QWidget>

#include <map>

class CustomTranPicBtn;
class QPushButton;
class SearchEdit;
class TreeModel;
class TreeViewEx;

class ScenePlanPanel : public QWidget
{
    Q_OBJECT
public:
    explicit ScenePlanPanel(QWidget* parent = nullptr);
    ~ScenePlanPanel() override;

    // The panel refuses Add once it lists this many plans.
    static constexpr int kMaxPlans = 999999;

    void SetWall(WALL_ID wallId);
    WALL_ID WallId() const { return m_wallId; }
    bool StartPlan(qint64 planId);
    bool PausePlan();
    bool ResumePlan();
    bool StopPlan();
    qint64 CurrentPlanId() const { return m_curPlanId; }
    const std::map<qint64, CPatrolPlanInfo>& Plans() const { return m_plans; }

    TreeModel* Model() const { return m_model; }
    TreeViewEx* TreeView() const { return treeView; }
    QPushButton* AddButton() const;
    QPushButton* EditButton() const;
    QPushButton* DeleteButton() const;

signals:
    void signal_PlayScenePlan(WALL_ID wallId, const CPatrolPlanInfo& plan);
    void signal_PauseScenePlan(WALL_ID wallId, const CPatrolPlanInfo& plan);
    void signal_StopScenePlan(WALL_ID wallId);

public slots:
    void on_pushTreeItemButton(long button, const QModelIndex& index);
    void OnMouseOverTreeButton(int button, const QModelIndex& index);
    void on_Filter(QString keyword);
    void OnAdd();
    void OnEdit();
    void OnDelete();
    void ResetModel();
    void slotSwitchStyle();

private:
    void OnEventReport(const ServiceEvent& event);
    void LoadPlans();
    void AnnounceState();
    bool Control(qint64 planId, int command, const QString& failure);
    void SetRunState(qint64 planId, int state);
    qint64 PlanIdOf(const QModelIndex& index) const;
    qint64 CurrentRowPlanId() const;

    CustomTranPicBtn* btnAdd = nullptr;
    CustomTranPicBtn* btnEdit = nullptr;
    CustomTranPicBtn* btnDel = nullptr;
    SearchEdit* oSearchEdit = nullptr;
    TreeViewEx* treeView = nullptr;
    TreeModel* m_model = nullptr;
    QString m_keyword;
    WALL_ID m_wallId = -1;
    qint64 m_curPlanId = -1;
    std::map<qint64, CPatrolPlanInfo> m_plans;

    ObserverBridge<CEventBean> m_events{
        this, {SvcEvent::SCENE_PLANS}, &ScenePlanPanel::OnEventReport};
};
