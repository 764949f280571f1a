/*
 * Lists the view sequence plans in a tree and lets the operator play, pause, resume, stop, add,
 * edit and delete them on one screen. The library holds the truth: each report of the plans
 * refills m_plans, rebuilds the tree and tells the page by signal what is playing. Clicks go the
 * other way, through Control to the library, and the tree is then rebuilt from the states the
 * library gives. m_runningPlanId remembers the plan that occupies the screen, playing or paused,
 * and is -1 when there is none.
 */
#include "live/view_plan_panel.h"

#include "common/service.h"
#include "dialogs/my_messag_box.h"
#include "dialogs/pop_info.h"
#include "dialogs/pop_msg.h"
#include "skin/style_sheet.h"
#include "skin/txt_err_code.h"
#include "ui_view_plan_panel.h"
#include "widgets/search_edit.h"
#include "widgets/treemodel.h"
#include "widgets/treeviewex.h"

#include "service_manager.h"

#include <QCursor>
#include <QPushButton>
#include <QToolTip>

#include <algorithm>
#include <list>

namespace {

// Answers of the library's play state of a plan on a screen.
constexpr int kPlaying = 0;
constexpr int kNotRunning = 1;
constexpr int kPaused = 2;

// Commands that Control puts into the request to the library; they are numbered apart from the
// play states above, so 0 is "stop" here but "playing" there.
constexpr int kCmdStop = 0;
constexpr int kCmdStart = 1;
constexpr int kCmdPause = 2;
constexpr int kCmdResume = 3;

// Ids given to the tree's buttons in ResetModel, which come back as the kind in the click and
// hover slots. The play button also pauses and resumes, depending on the plan's state.
constexpr int kButtonPlay = 0;
constexpr int kButtonStop = 1;

constexpr int kMaxPlans = 999999;
// One limit for the whole process, shared by every panel and read anew at each OnAdd.
int g_planLimit = kMaxPlans;

ViewPlanPanel::PlanEditor g_viewPlanPanelEditor;

QString viewPlanPanelSkinStyle(int id)
{
    return StyleSheet::GetInstance()->GetStyle(id);
}

void viewPlanPanelNotify(const QString& text)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(0, text));
}

} // namespace

void ViewPlanPanel::SetPlanEditor(PlanEditor editor)
{
    // Has to be set before a panel is built: the constructor looks at it once to decide whether
    // Add and Edit are shown.
    g_viewPlanPanelEditor = std::move(editor);
}

int ViewPlanPanel::PlanLimit()
{
    return g_planLimit;
}

void ViewPlanPanel::SetPlanLimit(int limit)
{
    g_planLimit = limit;
}

ViewPlanPanel::ViewPlanPanel(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::ViewPlanPanel)
{
    ui->setupUi(this);
    m_bar = ui->frame;
    m_btnAdd = ui->btnAdd;
    m_btnEdit = ui->btnEdit;
    m_btnDel = ui->btnDel;
    m_search = ui->oSearchEdit;
    m_tree = ui->treeView;
    // The names the skins style the bar by.
    m_bar->setObjectName(QStringLiteral("ScenePanelFrame"));
    m_btnAdd->setObjectName(QStringLiteral("ScenebtnAdd"));
    m_btnEdit->setObjectName(QStringLiteral("ScenebtnEdit"));
    m_btnDel->setObjectName(QStringLiteral("ScenebtnDel"));
    m_search->SetInGroup(true);

    m_model = new TreeModel(m_tree, false);
    m_tree->setModel(m_model);
    m_delegate = new TreeItemDelegate(false, false, m_tree);
    m_tree->setItemDelegate(m_delegate);
    m_tree->SetDragEnabled(true, true, false);

    connect(m_tree, &TreeViewEx::click_left_button, this, &ViewPlanPanel::on_pushTreeItemButton);
    connect(m_search, &SearchEdit::input_changed, this, &ViewPlanPanel::on_Filter);
    connect(m_tree, &TreeViewEx::mouse_over_item, this, &ViewPlanPanel::OnMouseOverTreeButtonItem);
    connect(m_btnAdd, &QPushButton::clicked, this, &ViewPlanPanel::OnAdd);
    connect(m_btnEdit, &QPushButton::clicked, this, &ViewPlanPanel::OnEdit);
    connect(m_btnDel, &QPushButton::clicked, this, &ViewPlanPanel::OnDelete);
    // Without the plan editor of the main window there is nothing to add or
    // edit with; the buttons go rather than do nothing.
    m_btnAdd->setVisible(static_cast<bool>(g_viewPlanPanelEditor));
    m_btnEdit->setVisible(static_cast<bool>(g_viewPlanPanelEditor));

    // Nothing is loaded here: the library answers the attachment with a
    // report of the plans, and every later change with another.
    m_events.Attach({EVENT_GROUP_VIEW_PLAN});
}

ViewPlanPanel::~ViewPlanPanel()
{
    // Detached first, so that no report reaches the panel while its model is being taken apart.
    // The tree then lets go of the model before the model is deleted.
    m_events.Detach();
    m_tree->setModel(nullptr);
    delete m_model;
    delete ui;
}

void ViewPlanPanel::onLibraryEvent(const ServiceEvent& event)
{
    if (event.code == SvcEvent::VIEW_PLANS)
        OnEventReport();
}

void ViewPlanPanel::OnEventReport()
{
    // The order matters: Reload fills m_plans, which both the rebuild and the report to the page
    // go through.
    Reload();
    ResetModel();
    ReportRunningPlan();
}

void ViewPlanPanel::Reload()
{
    m_plans.clear();
    // The library decides which plan runs (or is paused) on the screen, not
    // what this panel last did: a plan stopped elsewhere can start again.
    m_runningPlanId = -1;
    std::list<CPatrolPlanInfo> plans;
    // When the list cannot be read, the panel stays empty with no running plan.
    if (svc()->ViewPlanGetList(plans) != 0)
        return;
    for (const CPatrolPlanInfo& plan : plans) {
        const int id = static_cast<int>(plan.id);
        // A repeated id keeps its first entry, and the repeat is not asked for its state.
        if (!m_plans.emplace(id, plan).second)
            continue;
        const int state = svc()->ViewPlanGetRunningPlan(screenId, plan.id);
        // A playing plan wins over a paused one: with plan 3 paused and plan 5 playing, 3 is taken
        // first and then replaced by 5. In the reverse order the paused plan does not displace the
        // playing one.
        if (state == kPlaying || (state == kPaused && m_runningPlanId < 0))
            m_runningPlanId = id;
    }
}

void ViewPlanPanel::ReportRunningPlan()
{
    const int screen = static_cast<int>(screenId);
    for (const auto& [id, plan] : m_plans) {
        const int state = PlanState(id);
        // Idle plans are passed over; the first one that is not idle settles the matter. If it is
        // paused, neither signal goes out, so the page is told neither to start nor to stop.
        if (state == kNotRunning)
            continue;
        if (state == kPlaying)
            emit signal_PlayViewPlan(screen, plan);
        return;
    }
    // Reached only when no plan is playing or paused; -1 stands for no particular plan.
    emit signal_StopViewPlan(screen, -1);
}

int ViewPlanPanel::PlanState(int id) const
{
    // Asked of the library each time rather than kept, so icons, tips and clicks follow changes
    // made elsewhere.
    return svc()->ViewPlanGetRunningPlan(screenId, id);
}

void ViewPlanPanel::ResetModel()
{
    // The selected plan stays selected across the rebuild, so that a report
    // arriving while the operator answers a question does not leave Edit or
    // Delete without their plan.
    m_model->BeginUpdate(true);
    for (const auto& [id, plan] : m_plans) {
        TreeItem item(TreeNode(TREE_NODE_VIEW_PLAN, id, QString::fromUtf8(plan.name.c_str())));
        const int state = PlanState(id);
        QList<QPair<int, QString>> buttons;
        QStringList hovers;
        // Buttons and hover pictures are parallel lists: the first hover picture belongs to the
        // first button, so both must be filled in the same order. An idle plan gets no stop
        // button.
        if (state == kPlaying) {
            item.iconPath = viewPlanPanelSkinStyle(255);
            buttons << qMakePair(kButtonPlay, viewPlanPanelSkinStyle(259))
                    << qMakePair(kButtonStop, viewPlanPanelSkinStyle(256));
            hovers << viewPlanPanelSkinStyle(258) << viewPlanPanelSkinStyle(257);
        } else if (state == kPaused) {
            item.iconPath = viewPlanPanelSkinStyle(254);
            buttons << qMakePair(kButtonPlay, viewPlanPanelSkinStyle(290))
                    << qMakePair(kButtonStop, viewPlanPanelSkinStyle(256));
            hovers << viewPlanPanelSkinStyle(290) << viewPlanPanelSkinStyle(257);
        } else {
            item.iconPath = viewPlanPanelSkinStyle(253);
            buttons << qMakePair(kButtonPlay, viewPlanPanelSkinStyle(290));
            hovers << viewPlanPanelSkinStyle(290);
        }
        item.SetButtons(buttons);
        item.SetHoverPictures(hovers);
        m_model->AddItem(item);
    }
    m_model->EndUpdate(false, true);
    m_model->ExpandAll();
    // The rows are new, so the keyword kept by on_Filter is applied again; otherwise a report
    // would bring back the rows the operator had filtered out.
    if (!m_keyword.isEmpty())
        m_model->Filter(m_keyword);
}

void ViewPlanPanel::on_Filter(QString keyword)
{
    m_keyword = keyword;
    m_model->Filter(keyword);
}

bool ViewPlanPanel::Control(int planId, int command, const QString& failure)
{
    CSeqPlanPlayCtrlInfo info;
    info.planId = planId;
    info.command = command;
    // Zero is success. A refusal is shown to the operator here, so callers need only look at the
    // result.
    if (svc()->ViewPlanCtrled(screenId, info) != 0) {
        viewPlanPanelNotify(failure);
        return false;
    }
    return true;
}

void ViewPlanPanel::StartPlan(int id)
{
    if (!Control(id, kCmdStart, tr("Failed to start view sequence.")))
        return;
    // Set only after the library has accepted the start, so a failed start leaves the screen free
    // for another plan.
    m_runningPlanId = id;
    const auto it = m_plans.find(id);
    emit signal_PlayViewPlan(static_cast<int>(screenId),
                             it != m_plans.end() ? it->second : CPatrolPlanInfo());
}

bool ViewPlanPanel::StopRunningPlan()
{
    // Closing a page after its plan ended elsewhere has nothing to stop.
    if (m_runningPlanId < 0)
        return true;
    // A failed stop keeps m_runningPlanId, so the plan still counts as running and the stop can be
    // tried again.
    if (!Control(m_runningPlanId, kCmdStop, tr("Failed to stop view sequence.")))
        return false;
    m_runningPlanId = -1;
    return true;
}

int ViewPlanPanel::ItemId(const QModelIndex& index) const
{
    TreeItem* item = m_model->ItemOf(index);
    if (!item)
        return -1;
    // -1 means there is no item under the index, and callers give up on it; an item whose id is
    // not a number yields 0.
    bool ok = false;
    const int id = item->bean.id.toInt(&ok);
    return ok ? id : 0;
}

void ViewPlanPanel::on_pushTreeItemButton(long kind, const QModelIndex& index)
{
    const int id = ItemId(index);
    if (id < 0)
        return;
    if (kind == kButtonPlay) {
        if (id == m_runningPlanId) {
            // The state is fetched at the click, because the plan may have been paused or have
            // ended since the last report. A plan that has ended is simply started again; pause
            // and resume leave m_runningPlanId as it is and send the page no signal.
            switch (PlanState(m_runningPlanId)) {
            case kPaused:
                Control(m_runningPlanId, kCmdResume, tr("Failed to resume view sequence."));
                break;
            case kNotRunning: StartPlan(id); break;
            case kPlaying:
                Control(m_runningPlanId, kCmdPause, tr("Failed to pause view sequence."));
                break;
            default: break;
            }
        } else if (m_runningPlanId > 0) {
            // One plan at a time on a screen: pressing play on plan 7 while plan 5 is remembered
            // as running, even if paused, is refused until 5 is stopped.
            viewPlanPanelNotify(tr("View sequence is already started."));
            return;
        } else {
            StartPlan(id);
        }
    } else if (kind == kButtonStop) {
        // StopRunningPlan comes last in the condition, so the library is asked only for the plan
        // that is running, and the page hears of the stop only if it succeeded.
        if (m_runningPlanId > 0 && m_runningPlanId == id && StopRunningPlan())
            emit signal_StopViewPlan(static_cast<int>(screenId), id);
    } else {
        return;
    }
    // Redraws icons and buttons to the new state, also after a command that failed.
    ResetModel();
}

void ViewPlanPanel::OnMouseOverTreeButtonItem(int kind, const QModelIndex& index)
{
    const int id = ItemId(index);
    if (id < 0)
        return;
    QString tip;
    if (kind == kButtonPlay) {
        tip = tr("Play");
        // The tip names what a click would do now, matching the cases in on_pushTreeItemButton; a
        // plan other than the remembered one keeps "Play".
        if (id == m_runningPlanId) {
            const int state = PlanState(id);
            if (state == kPaused)
                tip = tr("Resume");
            else if (state == kPlaying)
                tip = tr("Pause");
        }
    } else if (kind == kButtonStop) {
        tip = tr("Stop");
    } else {
        return;
    }
    QToolTip::showText(QCursor::pos(), tip);
}

void ViewPlanPanel::OnAdd()
{
    // A negative limit counts as 0 and refuses every plan. Without the max, -1 would turn into a
    // huge size_t and lift the limit altogether.
    if (m_plans.size() >= static_cast<size_t>(std::max(g_planLimit, 0))) {
        viewPlanPanelNotify(tr("No more view sequence plans allowed."));
        return;
    }
    if (!g_viewPlanPanelEditor)
        return;
    CPatrolPlanInfo saved;
    // The null plan tells the editor that this is a new one; false means nothing was saved.
    if (!g_viewPlanPanelEditor(this, nullptr, saved))
        return;
    // emplace leaves an existing entry alone, for instance one that a report has already brought
    // in under the same id.
    m_plans.emplace(static_cast<int>(saved.id), saved);
    ResetModel();
}

void ViewPlanPanel::OnEdit()
{
    TreeItem* item = m_tree->CurrentItem();
    if (!item) {
        viewPlanPanelNotify(tr("Please select one item."));
        return;
    }
    const auto it = m_plans.find(item->bean.id.toInt());
    if (it == m_plans.end() || !g_viewPlanPanelEditor)
        return;
    CPatrolPlanInfo saved;
    if (!g_viewPlanPanelEditor(this, &it->second, saved))
        return;
    // Found again by the saved id; a plan no longer in the map is not put back.
    const auto same = m_plans.find(static_cast<int>(saved.id));
    if (same != m_plans.end())
        same->second = saved;
    ResetModel();
}

void ViewPlanPanel::OnDelete()
{
    TreeItem* item = m_tree->CurrentItem();
    if (!item) {
        viewPlanPanelNotify(tr("Please select one item."));
        return;
    }
    // Taken before the question is asked: a report arriving while the box is open rebuilds the
    // tree, and the item may then be gone.
    const int id = item->bean.id.toInt();
    if (MyMessagBox::ShowMessage(1, tr("Are you sure you want to delete it?")) != 1)
        return;
    // The page hides the plan's title before the plan goes.
    if (id >= 0 && id == m_runningPlanId)
        emit signal_StopViewPlan(static_cast<int>(screenId), id);
    // On failure the row stays and the operator sees the text for the error code; on success the
    // entry is removed at once, without waiting for the next report.
    const int rc = svc()->ViewPlanDeleteElement(id);
    if (rc != 0) {
        viewPlanPanelNotify(TxtErrCode::GetInstance()->GetErrText(rc));
    } else {
        m_plans.erase(id);
        ResetModel();
    }
    m_runningPlanId = -1;
}

#include "moc_view_plan_panel.cpp"
