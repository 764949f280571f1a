#pragma once

// The scene plans of the wall the operation page shows: add, edit and delete
// plans (not the one in use), and start, pause, resume and stop the wall's
// plan with the buttons of its row. At most one plan of the wall is in use.
// The panel follows the library's scene-plan reports and tells the page
// whether a plan plays, is paused or none runs, so that the page covers its
// canvas while one does.

#include "common/observer_bridge.h"
#include "wall/wall_list_panel.h"

#include "svc_beans_seqplan.h"
#include "svc_types.h"

#include <QModelIndex>
#include <QString>
#include <QWidget>

#include <map>

class ScenePlanPanel : public WallListPanel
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

signals:
    void signal_PlayScenePlan(WALL_ID wallId, const CPatrolPlanInfo& plan);
    void signal_PauseScenePlan(WALL_ID wallId, const CPatrolPlanInfo& plan);
    void signal_StopScenePlan(WALL_ID wallId);

public slots:
    void on_pushTreeItemButton(long button, const QModelIndex& index);
    void OnMouseOverTreeButton(int button, const QModelIndex& index);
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

    WALL_ID m_wallId = -1;
    qint64 m_curPlanId = -1;
    std::map<qint64, CPatrolPlanInfo> m_plans;

    ObserverBridge<CEventBean> m_events{
        this, {SvcEvent::SCENE_PLANS}, &ScenePlanPanel::OnEventReport};
};
