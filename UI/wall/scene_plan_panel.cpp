/*
 * Keeps a local map of one wall's scene plans, draws it as a list with play and stop buttons, and
 * turns clicks into service commands. Choosing a wall or receiving a scene-plan report reloads the
 * map, rebuilds the rows and announces the wall's state by signal. A command goes to the service
 * first; only when it succeeds are the local run state, the signal and the rows brought into line.
 * m_curPlanId ties these paths together: it names the plan that is running or paused, or is -1,
 * and it decides what a button does and which plans may be edited or deleted.
 */
#include "wall/scene_plan_panel.h"

#include "common/service.h"
#include "dialogs/my_messag_box.h"
#include "dialogs/pop_info.h"
#include "dialogs/pop_msg.h"
#include "skin/style_ids.h"
#include "skin/style_sheet.h"
#include "skin/txt_err_code.h"
#include "views/patrol_plan_dlg.h"
#include "widgets/custom_btn.h"
#include "widgets/search_edit.h"
#include "widgets/treemodel.h"
#include "widgets/treeviewex.h"

#include "service_manager.h"

#include <QCursor>
#include <QFrame>
#include <QHBoxLayout>
#include <QToolTip>
#include <QVBoxLayout>

#include <list>

namespace {

// Values of a plan's runState. Zero means running, so a zeroed state must not be taken for idle.
constexpr int kPlanRunning = 0;
constexpr int kPlanStopped = 1;
constexpr int kPlanPaused = 2;

// Commands for the service, numbered differently from the run states: 0 is the stop command but
// the running state, so the two sets cannot be interchanged.
constexpr int kPlanCmdStop = 0;
constexpr int kPlanCmdStart = 1;
constexpr int kPlanCmdPause = 2;
constexpr int kPlanCmdResume = 3;

// ResetModel attaches these ids to the row buttons, and the click and hover slots get them back.
constexpr int kPlanPlayButton = 1;
constexpr int kPlanStopButton = 2;

void warnScenePlan(const QString& text)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(0, text));
}

QString scenePlanStyle(int id)
{
    return StyleSheet::GetInstance()->GetStyle(id);
}

} // namespace

ScenePlanPanel::ScenePlanPanel(QWidget* parent)
    : WallListPanel(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("ScenePlanPanel"));
    resize(400, 300);
    auto* outer = new QVBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("LivePanelFrame"));
    BuildButtons(frame, StyleId::SAME_AS_NORMAL);
    outer->addWidget(frame);
    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("framePanel"));
    auto* panelBox = new QVBoxLayout(panel);
    panelBox->setSpacing(2);
    panelBox->setContentsMargins(0, 6, 0, 0);
    BuildList(panelBox);
    oSearchEdit->setMinimumHeight(25);
    outer->addWidget(panel);

    connect(treeView, &TreeViewEx::click_left_button, this, &ScenePlanPanel::on_pushTreeItemButton);
    connect(treeView, &TreeViewEx::mouse_over_item, this, &ScenePlanPanel::OnMouseOverTreeButton);
    connect(treeView, &TreeViewEx::sig_switch_style, this, &ScenePlanPanel::slotSwitchStyle);
    connect(btnAdd, &QPushButton::clicked, this, &ScenePlanPanel::OnAdd);
    connect(btnEdit, &QPushButton::clicked, this, &ScenePlanPanel::OnEdit);
    connect(btnDel, &QPushButton::clicked, this, &ScenePlanPanel::OnDelete);
    m_events.Attach({EVENT_GROUP_SCENE_PLAN});
    ResetModel();
}

ScenePlanPanel::~ScenePlanPanel()
{
    // Detached before the members go away, so that no report reaches a panel that is half
    // destroyed.
    m_events.Detach();
}

void ScenePlanPanel::SetWall(WALL_ID wallId)
{
    // Cleared here because LoadPlans returns early for a negative wall id or a failed query,
    // without touching it; the previous wall's plan would otherwise still count as in use.
    m_curPlanId = -1;
    m_wallId = wallId;
    LoadPlans();
    ResetModel();
    AnnounceState();
}

void ScenePlanPanel::OnEventReport(const ServiceEvent& event)
{
    if (event.code != SvcEvent::SCENE_PLANS || m_wallId < 0)
        return;
    LoadPlans();
    ResetModel();
    AnnounceState();
}

void ScenePlanPanel::LoadPlans()
{
    // Emptied before the query, so a failed load shows no plans rather than outdated ones.
    m_plans.clear();
    std::list<CPatrolPlanInfo> plans;
    if (m_wallId < 0 || svc()->ScenePlanGetList(m_wallId, plans) != 0)
        return;
    m_curPlanId = -1;
    for (const CPatrolPlanInfo& plan : plans) {
        m_plans.emplace(plan.id, plan);
        // Anything but stopped counts as in use, so a paused plan also blocks the start of another
        // one.
        if (plan.runState != kPlanStopped)
            m_curPlanId = plan.id;
    }
}

// Sends at most one signal, for the first plan that is not stopped. If plan 4 is stopped and plan
// 7 paused, only the pause signal for 7 goes out; the stop signal is sent when the loop finds no
// such plan.
void ScenePlanPanel::AnnounceState()
{
    for (const auto& [id, plan] : m_plans) {
        if (plan.runState == kPlanStopped)
            continue;
        if (plan.runState == kPlanRunning)
            emit signal_PlayScenePlan(m_wallId, plan);
        else if (plan.runState == kPlanPaused)
            emit signal_PauseScenePlan(m_wallId, plan);
        return;
    }
    emit signal_StopScenePlan(m_wallId);
}

// Rebuilds all rows from m_plans without asking the service, so callers must update the map first.
void ScenePlanPanel::ResetModel()
{
    m_model->BeginUpdate(false);
    for (const auto& [id, plan] : m_plans) {
        TreeItem item(TreeNode(TREE_NODE_SCENE_PLAN, qlonglong(id),
                               RowName(plan.number, QString::fromUtf8(plan.name.c_str()))));
        QList<QPair<int, QString>> buttons;
        QStringList hovers;
        if (plan.runState == kPlanRunning) {
            item.iconPath = scenePlanStyle(250);
            buttons << qMakePair(kPlanPlayButton, scenePlanStyle(259))
                    << qMakePair(kPlanStopButton, scenePlanStyle(256));
            // Hover pictures are listed in the same order as the buttons they belong to.
            hovers << scenePlanStyle(260) << scenePlanStyle(257);
        } else if (plan.runState == kPlanPaused) {
            item.iconPath = scenePlanStyle(251);
            buttons << qMakePair(kPlanPlayButton, scenePlanStyle(290))
                    << qMakePair(kPlanStopButton, scenePlanStyle(256));
            hovers << scenePlanStyle(291) << scenePlanStyle(257);
        } else {
            // A plan that is neither running nor paused has nothing to stop, so it gets the play
            // button alone.
            item.iconPath = scenePlanStyle(252);
            buttons << qMakePair(kPlanPlayButton, scenePlanStyle(290));
            hovers << scenePlanStyle(291);
        }
        item.SetButtons(buttons);
        item.SetHoverPictures(hovers);
        m_model->AddItem(item);
    }
    m_model->EndUpdate(true, false);
    FilterAgain();
}

void ScenePlanPanel::slotSwitchStyle()
{
    // The rows hold style values fetched when they were built, so a new style needs new rows.
    ResetModel();
}

// Sends one command for a plan of the current wall. A non-zero result shows the failure text and
// returns false; local state is left to the caller, so a refused command changes nothing here.
bool ScenePlanPanel::Control(qint64 planId, int command, const QString& failure)
{
    CSeqPlanPlayCtrlInfo info;
    info.planId = planId;
    info.command = command;
    if (svc()->ScenePlanCtrled(m_wallId, info) != 0) {
        warnScenePlan(failure);
        return false;
    }
    return true;
}

// Changes the local copy first, so that the signal carries the plan with its new state. An id
// missing from the map is ignored and sends no signal.
void ScenePlanPanel::SetRunState(qint64 planId, int state)
{
    const auto it = m_plans.find(planId);
    if (it == m_plans.end())
        return;
    it->second.runState = state;
    if (state == kPlanRunning)
        emit signal_PlayScenePlan(m_wallId, it->second);
    else if (state == kPlanPaused)
        emit signal_PauseScenePlan(m_wallId, it->second);
    else
        emit signal_StopScenePlan(m_wallId);
}

bool ScenePlanPanel::StartPlan(qint64 planId)
{
    if (!Control(planId, kPlanCmdStart, tr("Failed to start scene sequence.")))
        return false;
    // Set before SetRunState emits, so a directly connected slot that asks for CurrentPlanId
    // already gets the new plan.
    m_curPlanId = planId;
    SetRunState(planId, kPlanRunning);
    ResetModel();
    return true;
}

bool ScenePlanPanel::PausePlan()
{
    if (!Control(m_curPlanId, kPlanCmdPause, tr("Failed to pause scene sequence.")))
        return false;
    SetRunState(m_curPlanId, kPlanPaused);
    ResetModel();
    return true;
}

bool ScenePlanPanel::ResumePlan()
{
    if (!Control(m_curPlanId, kPlanCmdResume, tr("Failed to resume scene sequence.")))
        return false;
    SetRunState(m_curPlanId, kPlanRunning);
    ResetModel();
    return true;
}

bool ScenePlanPanel::StopPlan()
{
    if (!Control(m_curPlanId, kPlanCmdStop, tr("Failed to stop scene sequence.")))
        return false;
    // The id is cleared only after this call, which needs it to find the plan; with -1 the lookup
    // would fail and no stop signal would be sent.
    SetRunState(m_curPlanId, kPlanStopped);
    m_curPlanId = -1;
    ResetModel();
    return true;
}

// The play button means start, pause or resume depending on the plan's state. With plan 7 running,
// play on row 7 pauses it, while play on row 9 only warns, because 7 must be stopped first.
void ScenePlanPanel::on_pushTreeItemButton(long button, const QModelIndex& index)
{
    const qint64 id = IdOf(index, -1);
    if (id < 0)
        return;
    if (button == kPlanPlayButton) {
        if (id == m_curPlanId) {
            const auto it = m_plans.find(id);
            // A plan missing from the map gives -1, which matches none of the states below, so no
            // command is sent.
            const int state = it != m_plans.end() ? it->second.runState : -1;
            if (state == kPlanPaused)
                ResumePlan();
            else if (state == kPlanStopped)
                StartPlan(id);
            else if (state == kPlanRunning)
                PausePlan();
        } else if (m_curPlanId > 0) {
            warnScenePlan(tr("Scene sequence is already started."));
            return;
        } else {
            StartPlan(id);
        }
    } else if (button == kPlanStopButton) {
        if (m_curPlanId > 0 && id == m_curPlanId)
            StopPlan();
    } else {
        return;
    }
    ResetModel();
}

void ScenePlanPanel::OnMouseOverTreeButton(int button, const QModelIndex& index)
{
    QString tip;
    if (button == kPlanStopButton) {
        tip = tr("Stop");
    } else if (button == kPlanPlayButton) {
        // Play stays the tip for a row that is not the current plan, even while another plan runs.
        tip = tr("Play");
        const qint64 id = IdOf(index, -1);
        const auto it = m_plans.find(id);
        if (id == m_curPlanId && it != m_plans.end()) {
            if (it->second.runState == kPlanRunning)
                tip = tr("Pause");
            else if (it->second.runState == kPlanPaused)
                tip = tr("Resume");
        }
    } else {
        return;
    }
    QToolTip::showText(QCursor::pos(), tip);
}

void ScenePlanPanel::OnAdd()
{
    if (m_plans.size() >= size_t(kMaxPlans)) {
        warnScenePlan(tr("No more scene sequence plans allowed."));
        return;
    }
    PatrolPlanDlg dlg(nullptr, m_wallId, this, 0, false);
    if (dlg.exec() != QDialog::Accepted)
        return;
    // The dialog's plan is taken over with its id. If a report has already loaded that plan while
    // the dialog was open, emplace keeps the loaded entry.
    m_plans.emplace(dlg.planInfo.id, dlg.planInfo);
    ResetModel();
}

void ScenePlanPanel::OnEdit()
{
    const qint64 id = CurrentId();
    if (id < 0) {
        warnScenePlan(tr("Please select one item."));
        return;
    }
    if (id == m_curPlanId) {
        warnScenePlan(tr("Cannot edit a scene sequence that is in use."));
        return;
    }
    const auto it = m_plans.find(id);
    if (it == m_plans.end())
        return;
    PatrolPlanDlg dlg(&it->second, m_wallId, this, 0, false);
    if (dlg.exec() != QDialog::Accepted)
        return;
    // Looked up again because the dialog runs an event loop: a report may have refilled m_plans
    // meanwhile, which would leave the earlier iterator invalid.
    const auto same = m_plans.find(dlg.planInfo.id);
    if (same != m_plans.end())
        same->second = dlg.planInfo;
    ResetModel();
}

void ScenePlanPanel::OnDelete()
{
    const qint64 id = CurrentId();
    if (id < 0) {
        warnScenePlan(tr("Please select one item."));
        return;
    }
    if (id == m_curPlanId) {
        warnScenePlan(tr("Cannot delete a scene sequence that is in use."));
        return;
    }
    if (MyMessagBox::ShowMessage(1, tr("Are you sure you want to delete it?")) != 1)
        return;
    // The service deletes first; on an error its text is shown and the row stays.
    const int rc = svc()->ScenePlanDeleteElement(m_wallId, id);
    if (rc != 0) {
        warnScenePlan(TxtErrCode::GetInstance()->GetErrText(rc));
        return;
    }
    m_plans.erase(id);
    ResetModel();
}

#include "moc_scene_plan_panel.cpp"
