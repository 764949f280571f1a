/*
 * Runs the wall operation page: a side bar with stacked resource panels on the left, the wall
 * canvas with its menu and control panel on the right, and the wiring between them. RefreshPage
 * reads the user's rights and loads the walls; OnSwitchWall then binds the panels to one wall,
 * whose id is kept in m_lCurWallId. Panel commands act on the current canvas and give up when
 * there is none. Service events enter through OnReportEvent, which updates the canvas first and
 * then the panels that read from it. At the end, WallAlarmTasks takes alarm events while the page
 * does not exist, has it made and hands them over.
 */
#include "wall/wall_operate_form.h"

#include "app/waitingdlg.h"
#include "common/client_log.h"
#include "common/clock_timer.h"
#include "dialogs/my_messag_box.h"
#include "dialogs/play_select_stream.h"
#include "dialogs/pop_info.h"
#include "dialogs/pop_msg.h"
#include "ptz/video_ptz.h"
#include "skin/txt_err_code.h"
#include "trees/channel_collect_dialog.h"
#include "trees/collect_panel.h"
#include "trees/device_panel.h"
#include "trees/sidebar.h"
#include "views/patrol_panel.h"
#include "wall/alarm_kv_wall_ini.h"
#include "wall/scene_plan_panel.h"
#include "wall/signal_source_group_import.h"
#include "wall/wall_add_wall_btn.h"
#include "wall/wall_area.h"
#include "wall/wall_chn_panel.h"
#include "wall/wall_config_dlg.h"
#include "wall/wall_ctrl_panel.h"
#include "wall/wall_custom_menu.h"
#include "wall/wall_local_chn.h"
#include "wall/wall_patrol_progress.h"
#include "wall/wall_scene.h"
#include "wall/wall_scene_panel.h"
#include "wall/wall_split_dlg.h"
#include "wall/wall_video_wall.h"
#include "widgets/custom_btn.h"
#include "widgets/custom_menu.h"

#include "service_manager.h"
#include "svc_codes.h"

#include <QAction>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSet>
#include <QSplitter>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// The text is read as Latin-1, so callers pass plain untranslated literals.
void wallOperateLog(const char* text)
{
    UiLog(4, "UI/wall_operateform", __LINE__, QString::fromLatin1(text));
}

} // namespace

WallOperateForm::WallOperateForm(QWidget* parent)
    : PageForm(parent)
{
    setObjectName(QStringLiteral("WallOperateForm"));
    resize(909, 545);
    auto* outer = new QHBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    m_splitter = new QSplitter(Qt::Horizontal, this);
    m_splitter->setObjectName(QStringLiteral("OperPanel"));
    m_splitter->setFrameShape(QFrame::StyledPanel);
    m_splitter->setFrameShadow(QFrame::Plain);
    m_splitter->setLineWidth(0);
    m_splitter->setOpaqueResize(true);
    m_splitter->setHandleWidth(1);
    outer->addWidget(m_splitter);

    m_leftPanel = new QFrame(m_splitter);
    m_leftPanel->setObjectName(QStringLiteral("PanelBackgroudWall"));
    auto* leftBox = new QHBoxLayout(m_leftPanel);
    leftBox->setSpacing(0);
    leftBox->setContentsMargins(0, 0, 0, 0);
    m_stack = new QStackedWidget(m_leftPanel);
    m_stack->setObjectName(QStringLiteral("stackedWidget"));
    m_chnPanel = new WallChnPanel(m_stack);
    m_chnPanel->setObjectName(QStringLiteral("oChnPanel"));
    // The channel tree belongs to m_chnPanel; the page keeps this pointer to reload the tree, read
    // its checked channels and tell it the wall's type and device.
    oGroup = m_chnPanel->GetChannelPanel();
    m_stack->addWidget(m_chnPanel);
    oScenePanel = new WallScenePanel(m_stack);
    oScenePanel->setObjectName(QStringLiteral("oScenePanel"));
    m_stack->addWidget(oScenePanel);
    oScenePlan = new ScenePlanPanel(m_stack);
    oScenePlan->setObjectName(QStringLiteral("oScenePlan"));
    m_stack->addWidget(oScenePlan);
    oLocalchn = new WallLocalChn(m_stack);
    oLocalchn->setObjectName(QStringLiteral("oLocalchn"));
    m_stack->addWidget(oLocalchn);
    oPatrol = new PatrolPanel(m_stack);
    oPatrol->setObjectName(QStringLiteral("oPatrol"));
    oPatrol->SetWallMode(true);
    // The wall's sequences show no preset column in their editor.
    oPatrol->showPreset = false;
    oPatrol->SetEditButtonsVisible(true);
    m_stack->addWidget(oPatrol);
    // Favourites: channels dragged from them onto a pane play there.
    oCollect = new CollectPanel(m_stack);
    oCollect->setObjectName(QStringLiteral("oCollect"));
    oCollect->SetCheckable(false);
    oCollect->SetMode(CollectPanel::MODE_WALL);
    oCollect->InitPanel(true, false, false);
    m_stack->addWidget(oCollect);
    m_sidebar = new Sidebar(m_leftPanel);
    m_sidebar->SetItemVisible(SIDEBAR_BTN_GROUP, true);
    m_sidebar->SetItemVisible(SIDEBAR_BTN_SIGNALSOURCE, true);
    m_sidebar->SetItemVisible(SIDEBAR_BTN_PATROL, true);
    m_sidebar->SetItemVisible(SIDEBAR_BTN_SCENE, true);
    m_sidebar->SetItemVisible(SIDEBAR_BTN_SCENEPLAN, true);
    m_sidebar->SelectItem(SIDEBAR_BTN_GROUP);
    leftBox->addWidget(m_sidebar);
    leftBox->addWidget(m_stack);

    auto* right = new QFrame(m_splitter);
    right->setObjectName(QStringLiteral("frameWallVideo"));
    auto* rightBox = new QVBoxLayout(right);
    rightBox->setSpacing(0);
    rightBox->setContentsMargins(0, 0, 0, 0);

    m_addWallPanel = new QFrame(right);
    m_addWallPanel->setObjectName(QStringLiteral("AddWallPanel"));
    auto* addGrid = new QGridLayout(m_addWallPanel);
    addGrid->setHorizontalSpacing(40);
    addGrid->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 0);
    addGrid->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 0, 1);
    btnAddWall = new CustomMainBtn(m_addWallPanel);
    btnAddWall->setObjectName(QStringLiteral("btnAddWallADU"));
    btnAddWall->setIconSize(QSize(24, 24));
    btnAddWall->setText(QStringLiteral(" ") + tr("Video Wall"));
    addGrid->addWidget(btnAddWall, 1, 1);
    addGrid->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 2, 1);
    addGrid->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 2);
    rightBox->addWidget(m_addWallPanel);

    m_operatePanel = new QFrame(right);
    m_operatePanel->setObjectName(QStringLiteral("FrameWallOperate"));
    auto* opBox = new QVBoxLayout(m_operatePanel);
    opBox->setSpacing(0);
    opBox->setContentsMargins(0, 0, 0, 0);
    oMenuPanel = new WallCustomMenu(m_operatePanel);
    oMenuPanel->setObjectName(QStringLiteral("oMenuPanel"));
    oMenuPanel->setStyleSheet(QString());
    opBox->addWidget(oMenuPanel);
    oVideoWallPanel = new QWidget(m_operatePanel);
    oVideoWallPanel->setObjectName(QStringLiteral("oVideoWallPanel"));
    oVideoWallPanel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    auto* wallBox = new QVBoxLayout(oVideoWallPanel);
    wallBox->setSpacing(0);
    wallBox->setContentsMargins(0, 0, 0, 0);
    oWallArea = new WallArea(oVideoWallPanel);
    oWallArea->setObjectName(QStringLiteral("oWallArea"));
    oWallArea->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    oWallArea->nWorkMode = 1;
    wallBox->addWidget(oWallArea, 1);
    // Neither strip is added to a layout here: they lie over the canvas as children of the wall
    // area and are raised when shown. The first serves scene plans, the second a sequence that
    // runs on the whole wall, and the two have separate pause and stop handlers.
    m_planCover = new WallPatrolProgress(oWallArea);
    m_pPatrolProgress = new WallPatrolProgress(oWallArea);
    m_pPatrolProgress->setObjectName(QStringLiteral("oWallPatrolProgress"));
    m_pPatrolProgress->hide();
    oCtrlPanel = new WallCtrlPanel(oVideoWallPanel);
    oCtrlPanel->setObjectName(QStringLiteral("oCtrlPanel"));
    oCtrlPanel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    wallBox->addWidget(oCtrlPanel);
    opBox->addWidget(oVideoWallPanel);
    rightBox->addWidget(m_operatePanel);

    // Extra width goes to the canvas when the page is resized, while the resource panel keeps its
    // own.
    m_splitter->setStretchFactor(0, 0);
    m_splitter->setStretchFactor(1, 1);

    // A tool window of the page: it stays over the main window and goes
    // with the page.
    m_pVideoPtz = new VideoPtz(nullptr);
    m_pVideoPtz->hide();
    // The form of setParent that takes flags is needed: with the parent alone, Qt clears the
    // window flags and the panel would become an ordinary child inside the page.
    m_pVideoPtz->setParent(this, m_pVideoPtz->windowFlags());
    connect(oWallArea, &WallArea::show_ptz, this, &WallOperateForm::OnShowPtz);
    connect(oWallArea, &WallArea::finish_playback, oCtrlPanel, &WallCtrlPanel::OnFinishPlayback);
    connect(oWallArea, &WallArea::refresh_play_time, oCtrlPanel, &WallCtrlPanel::OnRefreshPlayTime);
    connect(oCtrlPanel, &WallCtrlPanel::play_record, this, &WallOperateForm::OnPlayRecord);
    connect(oCtrlPanel, &WallCtrlPanel::get_play_time, this, &WallOperateForm::OnGetPlayTime);

    m_addMenu = new CustomMenu(this);
    QAction* kv = m_addMenu->addAction(tr("Add KV Video Wall"));
    QAction* card = m_addMenu->addAction(tr("Add Decoding Card Video Wall"));
    connect(kv, &QAction::triggered, this, &WallOperateForm::OnAddWallKV);
    connect(card, &QAction::triggered, this, &WallOperateForm::OnAddWallCard);
    btnAddWall->setMenu(m_addMenu);

    connect(oMenuPanel, &WallCustomMenu::sig_swichwall, this, &WallOperateForm::OnSwitchWall);
    connect(oMenuPanel, &WallCustomMenu::add_wall_dc, this, &WallOperateForm::OnAddWallDC);
    connect(oMenuPanel, &WallCustomMenu::add_wall_kv, this, &WallOperateForm::OnAddWallKV);
    connect(oMenuPanel, &WallCustomMenu::add_wall_card, this, &WallOperateForm::OnAddWallCard);
    connect(oWallArea, &WallArea::select_changed, this, &WallOperateForm::OnSelChanged);
    connect(oWallArea, &WallArea::sel_chn, oGroup, &WallChannelPanel::SelectChannel);
    connect(m_chnPanel, &WallChnPanel::WallToSel, this, &WallOperateForm::OnPlayToSelScreen);
    connect(m_chnPanel, &WallChnPanel::WallToAll, this, &WallOperateForm::OnPlayToWall);
    connect(oCtrlPanel->btnSortByPos, &QPushButton::clicked, this, &WallOperateForm::OnSortByPos);
    connect(oCtrlPanel->btnSave, &QPushButton::clicked, this, &WallOperateForm::OnSaveScene);
    connect(oCtrlPanel->btnSplitJoint, &QPushButton::clicked, this, &WallOperateForm::OnSplitJoint);
    connect(m_sidebar, &Sidebar::sigSidebarMousePress, this,
            [this](SIDEBAR_BTN_E item) { OnSidebarClick(item); });
    connect(oScenePanel, &WallScenePanel::switch_scene, this, &WallOperateForm::OnSwitchscene);
    connect(oScenePanel, &WallScenePanel::add_scene, this, &WallOperateForm::OnAddScene);
    connect(oScenePanel, &WallScenePanel::edit_scene, this, &WallOperateForm::OnEditScene);
    connect(oScenePanel, &WallScenePanel::del_scene, this, &WallOperateForm::OnDelScene);
    connect(oScenePlan, &ScenePlanPanel::signal_PlayScenePlan, this,
            &WallOperateForm::OnPlayScenesPlan);
    connect(oScenePlan, &ScenePlanPanel::signal_PauseScenePlan, this,
            &WallOperateForm::OnPauseScenesPlan);
    connect(oScenePlan, &ScenePlanPanel::signal_StopScenePlan, this,
            &WallOperateForm::OnStopScenesPlan);
    connect(m_planCover, &WallPatrolProgress::pause_progress, this,
            &WallOperateForm::OnProcessScenePlanPause);
    connect(m_planCover, &WallPatrolProgress::stop_progress, this,
            &WallOperateForm::OnProcessScenePlanStop);
    connect(oWallArea, &WallArea::stop_patrol, this, &WallOperateForm::OnProcessScenePlanStop);
    connect(oWallArea, &WallArea::pause_patrol, this, &WallOperateForm::OnProcessScenePlanPause);
    connect(m_chnPanel, &WallChnPanel::open_collect_dialog, this,
            &WallOperateForm::OnOpenCollectDialog);
    connect(m_chnPanel, &WallChnPanel::del_collect_chn, oCollect, &CollectPanel::OnDeleteOneChn);
    connect(this, &WallOperateForm::hide_chn_col_btn, m_chnPanel, &WallChnPanel::hide_chn_col_btn);
    connect(m_chnPanel, &WallChnPanel::WallGroupManage, this, &WallOperateForm::OnWallGroupManage);

    // A selected window that shows a sequence selects it in the panel.
    connect(oWallArea, &WallArea::sel_patrol, oPatrol,
            [this](qint64 patrolId) { oPatrol->OnSetSelectPatrol(int(patrolId)); });
    connect(oPatrol, &PatrolPanel::play_Patrol, this, &WallOperateForm::OnPlayPatrol);
    connect(oPatrol, &PatrolPanel::PatrolToSel, this, &WallOperateForm::OnPatrolToSelScreen);
    connect(oPatrol, &PatrolPanel::PatrolToAll, this, &WallOperateForm::OnPatrolToWall);
    connect(oCtrlPanel, &WallCtrlPanel::play_WndsPatrol, this, &WallOperateForm::OnPlayWndsPatrol);
    connect(oCtrlPanel, &WallCtrlPanel::hide_CheckBox, this, &WallOperateForm::OnHideCheckBox);
    connect(oCtrlPanel, &WallCtrlPanel::clear_CheckBox, this, &WallOperateForm::OnClearCheckBox);
    connect(oMenuPanel, &WallCustomMenu::sig_check_all, this, &WallOperateForm::OnCheckAll);
    connect(m_pPatrolProgress, &WallPatrolProgress::pause_progress, this,
            &WallOperateForm::OnPausePatrol);
    connect(m_pPatrolProgress, &WallPatrolProgress::stop_progress, this,
            &WallOperateForm::OnStopPatrol);
    // Made without a parent and attached to the top window only when a wait begins, so the page
    // deletes it itself.
    m_pWaitWidget = new WaitWidget(false);
    m_pWaitWidget->hide();
    // Both timers are single-shot. The first ends a wait that no patrol state has ended, the
    // second gathers a burst of channel changes into one refresh.
    m_refreshTimer = new ClockTimer(this);
    m_refreshTimer->setSingleShot(true);
    connect(m_refreshTimer, &ClockTimer::timeout, this, &WallOperateForm::OnRefreshScreen);
    m_chnRefreshTimer = new ClockTimer(this);
    m_chnRefreshTimer->setSingleShot(true);
    connect(m_chnRefreshTimer, &ClockTimer::timeout, this, &WallOperateForm::OnRefreshChn);

    // Attached last, when the widgets and timers that the event handlers use have been made.
    m_events.Attach({EVENT_GROUP_VIDEO_WALL, EVENT_GROUP_DECODER, EVENT_GROUP_DEVICE});
}

WallOperateForm::~WallOperateForm()
{
    // Detached before anything is deleted, so that no event reaches a page that is being taken
    // down.
    m_events.Detach();
    delete m_pWaitWidget.data();
}

void WallOperateForm::RefreshPage()
{
    CServiceManager* svcMgr = CServiceManager::GetInstance();
    oGroup->Reload();
    // Both flags must be set before ReloadWalls at the end: AddWallButtonFor passes them to the
    // new tab and canvas, and UpdateWallView shows the resource and control panels by the control
    // right.
    m_bConfigRight = svcMgr->SessionQueryUserPermission(SvcRight::WALL_CONFIG) != 0;
    m_bControlRight = svcMgr->SessionQueryUserPermission(SvcRight::WALL_CONTROL) != 0;
    btnAddWall->setVisible(m_bConfigRight);
    oPatrol->SetEditButtonsVisible(svcMgr->SessionQueryUserPermission(SvcRight::SEQUENCE_EDIT)
                                   != 0);
    oScenePanel->SetButtonsVisible(m_bConfigRight);
    oCtrlPanel->sceneSaveAllowed = m_bControlRight;
    // Scene sequences need their right; a wall switch sets the item again by
    // the wall's kind.
    m_sidebar->SetItemVisible(SIDEBAR_BTN_SCENEPLAN,
                              svcMgr->SessionQueryUserPermission(SvcRight::SEQUENCE_USE) != 0);
    oMenuPanel->UpdatePermission();
    ReloadWalls();
}

// Entry point for WallAlarmTasks. An alarm channel takes the same path as an event the page
// received itself; the end of an alarm goes straight to the wall area, since OnReportEvent has no
// case for it. Other codes are ignored.
void WallOperateForm::RunAlarmTask(const ServiceEvent& event)
{
    if (event.code == SvcEvent::WALL_ALARM_CHANNEL)
        OnReportEvent(event);
    else if (event.code == SvcEvent::WALL_ALARM_OVER)
        oWallArea->RestoreAlarmWindows();
}

// Brings the page back to holding no wall. Each button leaves the menu before it is deleted, and
// the control panel lets go of its canvas before the wall area is cleared, so neither is left
// pointing at something dropped. An id of -1 stands for no wall in the page and in both scene
// panels.
void WallOperateForm::ClearWalls()
{
    for (WallAddWallBtn* button : qAsConst(m_mapWallBtn)) {
        oMenuPanel->RemoveWidget(button);
        delete button;
    }
    m_mapWallBtn.clear();
    oMenuPanel->Clear();
    oCtrlPanel->SetScene(nullptr);
    oWallArea->Clear();
    m_lCurWallId = -1;
    oScenePanel->SetWall(-1);
    oScenePlan->SetWall(-1);
}

void WallOperateForm::ReloadWalls()
{
    HidePtz();
    ClearWalls();
    std::list<CVideoWallInfo> walls;
    const int rc = CServiceManager::GetInstance()->VideoWallGetList(walls);
    if (rc != 0) {
        // A failed query is shown and then treated as an empty list, so the page ends on its
        // add-wall view instead of on tabs from the earlier load.
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, TxtErrCode::GetInstance()->GetErrText(rc)));
        walls.clear();
    }
    for (const CVideoWallInfo& wall : walls)
        AddWallButtonFor(wall);
    UpdateWallView();
    // UpdateWallView has already switched to the area's current canvas, whichever that is; this
    // makes the first wall of the list the one shown after a reload.
    if (!walls.empty())
        OnSwitchWall(walls.front());
}

void WallOperateForm::AddWallButtonFor(const CVideoWallInfo& wall)
{
    // A wall made through AddWall can also be announced by a change event. Whichever comes second
    // finds the id in the map and adds no second tab or canvas.
    if (m_mapWallBtn.contains(wall.lWallId))
        return;
    // Without the control right the canvas shows the wall but never reloads by itself.
    oWallArea->AddWall(wall, m_bControlRight);
    auto* button = new WallAddWallBtn(wall, m_bConfigRight, this);
    // The map is still empty for the first wall alone, so that tab starts selected; the insert has
    // to stay below this line.
    button->SetSelected(m_mapWallBtn.isEmpty());
    connect(button, &WallAddWallBtn::sig_EditWall, this, &WallOperateForm::OnEditWall);
    connect(button, &WallAddWallBtn::sig_DelWall, this, &WallOperateForm::OnDelWall);
    connect(button, &WallAddWallBtn::sig_SelWall, this, &WallOperateForm::OnSwitchWall);
    m_mapWallBtn.insert(wall.lWallId, button);
    oMenuPanel->AddWallBtn(button);
}

// Picks between the two faces of the page by the number of walls. With at least one, it also
// switches to the area's current canvas, so callers need not do so after a wall was removed.
// Without the control right the wall is shown on its own, with no resource or control panel.
void WallOperateForm::UpdateWallView()
{
    if (oWallArea->WallCount() > 0) {
        m_addWallPanel->hide();
        oMenuPanel->show();
        oWallArea->show();
        oVideoWallPanel->show();
        m_operatePanel->show();
        oCtrlPanel->setVisible(m_bControlRight);
        ShowResourcePanel(m_bControlRight);
        if (WallScene* canvas = oWallArea->GetCurScene()) {
            const CVideoWallInfo wall = canvas->Wall();
            OnSwitchWall(wall);
        }
    } else {
        m_addWallPanel->show();
        oMenuPanel->hide();
        oWallArea->hide();
        oCtrlPanel->hide();
        ShowResourcePanel(false);
        oVideoWallPanel->hide();
    }
}

void WallOperateForm::ShowResourcePanel(bool show)
{
    // Sizes are worked out for at least 400 pixels, so the right part is never given less than
    // 100: a page 909 wide is split into 300 and 609, one 350 wide is asked for 300 and 100. The
    // splitter scales the figures to its real width.
    const int w = qMax(width(), 400);
    m_splitter->setSizes(show ? QList<int>{300, w - 300} : QList<int>{0, w});
    m_leftPanel->setVisible(show);
}

// Makes a wall the current one and rebinds the panels to it. It may be called again for the wall
// already shown, as UpdateWallView and its callers do, so each step has to bear repeating.
void WallOperateForm::OnSwitchWall(CVideoWallInfo wall)
{
    for (auto it = m_mapWallBtn.begin(); it != m_mapWallBtn.end(); ++it) {
        if (it.key() == wall.lWallId)
            oMenuPanel->SetCurWall(wall.lWallId);
        it.value()->SetSelected(it.key() == wall.lWallId);
    }
    oWallArea->SelectWall(wall);
    // The current wall is read back from the area rather than taken from the argument. If the area
    // has no canvas, m_lCurWallId and the panels stay as they were.
    WallScene* canvas = oWallArea->GetCurScene();
    if (!canvas)
        return;
    m_lCurWallId = canvas->Wall().lWallId;
    // The tree gets its wall type and device before the refresh is requested, so that the refresh
    // works with the new wall's values.
    oGroup->SetWallType(canvas->Wall().nWallType);
    oGroup->SetWallDevice(canvas->Wall().lDevId);
    oGroup->RefreshTreeLater();
    oCtrlPanel->SetScene(canvas);
    // A window picked on another wall is not carried over to this one.
    canvas->ClearSelection();
    // Another wall may have taken the audio output meanwhile.
    canvas->RefreshAudioOut();
    // The two scene panels are loaded again only when the wall really differs, which spares them
    // the repeated calls for the same wall. The local input page below has no such test and is
    // reloaded on each call.
    if (oScenePanel->WallId() != m_lCurWallId)
        oScenePanel->SetWall(m_lCurWallId);
    if (oScenePlan->WallId() != m_lCurWallId)
        oScenePlan->SetWall(m_lCurWallId);
    oLocalchn->SetWall(m_lCurWallId);
    // A decoding-card wall keeps no scenes.
    const bool cardWall = canvas->Wall().nWallType == VIDEO_WALL_CARD;
    m_sidebar->SetItemVisible(SIDEBAR_BTN_SCENE, !cardWall);
    m_sidebar->SetItemVisible(SIDEBAR_BTN_SCENEPLAN, !cardWall);
    RefreshTvwallModel(canvas->Capability().bSupportDecode);
    UpdateWallPatrolState();
    HidePtz();
}

void WallOperateForm::RefreshTvwallModel(bool decodeSupported)
{
    // A wall that decodes no network video plays only its signal sources.
    m_sidebar->SetItemVisible(SIDEBAR_BTN_GROUP, decodeSupported);
    m_sidebar->SetItemVisible(SIDEBAR_BTN_PATROL, decodeSupported);
    const SIDEBAR_BTN_E item = decodeSupported ? SIDEBAR_BTN_GROUP : SIDEBAR_BTN_SIGNALSOURCE;
    // SelectItem marks the entry, and the direct call turns the stack through the handler that a
    // press on the side bar uses, so entry and page agree. As OnSwitchWall ends up here, changing
    // the wall also brings the left side back to the channels or the signal sources.
    m_sidebar->SelectItem(item);
    OnSidebarClick(item);
}

void WallOperateForm::OnPlayScenesPlan(WALL_ID wallId, const CPatrolPlanInfo& plan)
{
    OnScenePlanState(wallId, &plan, false);
}

void WallOperateForm::OnPauseScenesPlan(WALL_ID wallId, const CPatrolPlanInfo& plan)
{
    OnScenePlanState(wallId, &plan, true);
}

void WallOperateForm::OnStopScenesPlan(WALL_ID wallId)
{
    OnScenePlanState(wallId, nullptr, false);
}

// Common end of play, pause and stop: a null plan means stopped, and paused matters only with a
// plan. The steps above the wall id test apply to whichever wall the plan runs on, those below it
// to the current wall alone.
void WallOperateForm::OnScenePlanState(WALL_ID wallId, const CPatrolPlanInfo* plan, bool paused)
{
    // A wall a plan switches is not edited meanwhile: the edit would throw
    // its scenes away under the plan.
    if (WallAddWallBtn* button = m_mapWallBtn.value(wallId))
        button->EnableEdit(!plan);
    // The strip shows whichever wall the plan runs on, so that it can be
    // paused or stopped from here.
    if (!plan) {
        m_planCover->hide();
    } else {
        m_planCover->show();
        m_planCover->raise();
        m_planCover->SetPaused(paused);
        m_planCover->SetPauseDisabled(false);
    }
    // The control panel describes the plan only for the wall it is bound to.
    if (wallId != m_lCurWallId)
        return;
    // A copy is kept because the caller's plan is only lent for this call, while OnReportEvent
    // shows the plan again when a scene changes. There an id of 0 or more counts as a plan.
    m_runningPlan = plan ? *plan : CPatrolPlanInfo();
    oCtrlPanel->ShowScenePlan(wallId, plan);
}

// Maps a side bar entry to its page in the stack. An entry without a case leaves the present page
// showing, so a new entry needs its case here.
void WallOperateForm::OnSidebarClick(int item)
{
    switch (item) {
    case SIDEBAR_BTN_GROUP: m_stack->setCurrentWidget(m_chnPanel); break;
    case SIDEBAR_BTN_SCENE: m_stack->setCurrentWidget(oScenePanel); break;
    case SIDEBAR_BTN_SCENEPLAN: m_stack->setCurrentWidget(oScenePlan); break;
    case SIDEBAR_BTN_SIGNALSOURCE: m_stack->setCurrentWidget(oLocalchn); break;
    case SIDEBAR_BTN_PATROL: m_stack->setCurrentWidget(oPatrol); break;
    case SIDEBAR_BTN_COLLECT: m_stack->setCurrentWidget(oCollect); break;
    default: break;
    }
}

// Turns a service code into a yes or no and shows the error text on the way, so call it once per
// result: a second call for the same code would show the message again.
bool WallOperateForm::Succeeded(int rc)
{
    if (rc != 0)
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, TxtErrCode::GetInstance()->GetErrText(rc)));
    return rc == 0;
}

int SwitchSceneThread::RunTask()
{
    // Any code but 0 counts as a failure in Succeeded, so a negative wall id ends like a refused
    // switch, without asking the service.
    if (m_wallId < 0)
        return 2;
    return CServiceManager::GetInstance()->VideoWallEnableScene(m_wallId, m_sceneId);
}

void WallOperateForm::OnSwitchscene(COMMON_ID sceneId)
{
    if (m_lCurWallId < 0 || !oWallArea->GetCurWall()) {
        UiLog(4, "UI/wall_operateform", __LINE__, QStringLiteral("pWall is null"));
        return;
    }
    // A second switch while one runs is turned away by StartTask.
    StartTask(new SwitchSceneThread(m_lCurWallId, sceneId));
}

void WallOperateForm::OnTaskFinished(int result, TaskThread* thread)
{
    // Results of other kinds of task are left alone. For a scene switch the canvas is reloaded
    // only after success; after a refusal it keeps showing the scene it had.
    if (!qobject_cast<SwitchSceneThread*>(thread))
        return;
    if (Succeeded(result))
        RefreshCurScene();
}

// Shared by the scene commands below, which do nothing more than a log line when no wall is open.
WallVideoWall* WallOperateForm::CurWallPage()
{
    WallVideoWall* page = oWallArea->GetCurWall();
    if (!page)
        wallOperateLog("pCurWall is null");
    return page;
}

void WallOperateForm::OnAddScene(COMMON_ID sceneCount)
{
    if (WallVideoWall* page = CurWallPage())
        page->AddScene(int(sceneCount));
}

void WallOperateForm::OnEditScene(COMMON_ID sceneId)
{
    if (WallVideoWall* page = CurWallPage())
        page->EditScene(sceneId);
}

void WallOperateForm::OnDelScene(COMMON_ID sceneId)
{
    if (WallVideoWall* page = CurWallPage())
        page->DelScene(sceneId);
}

void WallOperateForm::OnSaveScene()
{
    if (WallVideoWall* page = CurWallPage())
        page->SaveScene();
}

void WallOperateForm::OnPlayToSelScreen()
{
    PlayToWindows(true);
}

void WallOperateForm::OnPlayToWall()
{
    PlayToWindows(false);
}

// Sends the checked channels to the canvas, either into the selected pane's window alone or onward
// from it. The conditions are tested before the stream dialog opens, so the user is not asked for
// a stream that has nowhere to go.
void WallOperateForm::PlayToWindows(bool selectedOnly)
{
    QList<qint64> ids;
    if (!oGroup->GetCheckedChannels(ids, true))
        return;
    // Both commands start at the selected pane: "Play on Screen" fills its
    // window, "Play on Wall" goes on through the windows numbered after it.
    if (!oWallArea->GetCurPane(false)) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, tr("Please select a window.")));
        return;
    }
    PlaySelectStream dlg(this);
    if (dlg.exec() != QDialog::Accepted)
        return;
    // Wall events during the dialog may have rebuilt the canvas's panes.
    WallPane* pane = oWallArea->GetCurPane(false);
    if (!pane)
        return;
    QList<CHN_ID> channels;
    for (qint64 id : qAsConst(ids))
        channels << id;
    pane->BatchPlay(channels, dlg.GetStreamType(), selectedOnly);
    // The checks are cleared after the channels were handed over; cancelling the dialog keeps them
    // for another try.
    oGroup->ClearChecked();
}

void WallOperateForm::OnSplitJoint()
{
    WallScene* canvas = oWallArea->GetCurScene();
    if (!canvas)
        return;
    // The dialog is given a local copy of the scene, not the canvas's own, which is why the canvas
    // has to reload once the dialog is accepted.
    CVideoWallScene scene = canvas->GetScene();
    WallSplitDlg dlg(scene, 1, this);
    if (dlg.exec() == QDialog::Accepted)
        canvas->RefreshScene();
}

void WallOperateForm::OnSelChanged()
{
    // Null makes SelectPane ask the canvas for its current pane, which is what is wanted after the
    // panes may have been rebuilt.
    SelectPane(nullptr);
}

void WallOperateForm::OnSortByPos()
{
    if (WallScene* canvas = oWallArea->GetCurScene())
        canvas->SortWindowsByPos();
}

// Both limits are tested before the dialog opens, and reaching the limit already refuses: with
// kMaxWalls walls on the page no further one is offered. The total is counted on the page, the
// decoding-card walls by the service.
void WallOperateForm::AddWall(int kind)
{
    if (oWallArea->WallCount() >= kMaxWalls) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(1, tr("No more video walls allowed.")));
        return;
    }
    if (kind == VIDEO_WALL_CARD
        && CServiceManager::GetInstance()->GetCardVideoWallCount() >= kMaxCardWalls) {
        PopInfo::GetInstance()->ShowMsg(
            PopMsg(1, tr("No more decoding card video walls allowed.")));
        return;
    }
    WallConfigDlg dlg(kind, nullptr, -1, this);
    if (dlg.exec() != QDialog::Accepted)
        return;
    const CVideoWallInfo wall = dlg.Wall();
    // The tab and the canvas must exist before the wall can be selected. UpdateWallView switches
    // to the area's current canvas, which may still be the earlier wall, so the last call is
    // needed to bring up the new one.
    AddWallButtonFor(wall);
    UpdateWallView();
    OnSwitchWall(wall);
}

void WallOperateForm::OnAddWallDC()
{
    AddWall(VIDEO_WALL_DC);
}

void WallOperateForm::OnAddWallKV()
{
    AddWall(VIDEO_WALL_KV);
}

void WallOperateForm::OnAddWallCard()
{
    AddWall(VIDEO_WALL_CARD);
}

void WallOperateForm::OnEditWall(WALL_ID wallId)
{
    // The wall is looked up by its id because the tab's command may belong to a wall other than
    // the one shown.
    WallVideoWall* page = oWallArea->GetWall(wallId);
    WallScene* canvas = page ? page->Canvas() : nullptr;
    if (!canvas)
        return;
    // Only the answer 1 goes on to the dialog; any other leaves the wall and its settings as they
    // are.
    if (MyMessagBox::ShowMessage(
            0, tr("When the video wall is modified, all current settings of the video wall will "
                  "be lost. Click OK to continue, or click Cancel to return."))
        != 1)
        return;
    WallConfigDlg dlg(canvas->Wall().nWallType, canvas, wallId, this);
    dlg.exec();
}

void WallOperateForm::OnDelWall(WALL_ID wallId)
{
    // The service takes a batch, here of one wall. A nonzero rc means the call itself failed;
    // otherwise the outcome for the wall is in the item, which ShowBatchResult reads. The tab and
    // the canvas are not touched here but in OnWallChanged, when the removal is reported.
    std::list<CBatchTaskResult> items(1);
    items.front().lId = wallId;
    const int rc = CServiceManager::GetInstance()->VideoWallDelWall(items);
    if (rc != 0) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, TxtErrCode::GetInstance()->GetErrText(rc)));
        return;
    }
    PopInfo::GetInstance()->ShowBatchResult(items, false);
}

void WallOperateForm::OnWallChanged(WALL_ID wallId, int change)
{
    CVideoWallInfo wall;
    // A change of 0 adds a wall, 1 removes it and 2 takes over its new settings; other values are
    // ignored. For 0 and 2 the wall is read afresh, and if that fails the page stays as it was.
    switch (change) {
    case 0:
        if (CServiceManager::GetInstance()->VideoWallGetWall(wallId, wall) == 0) {
            AddWallButtonFor(wall);
            UpdateWallView();
        }
        break;
    case 1:
        if (WallAddWallBtn* button = m_mapWallBtn.value(wallId)) {
            oMenuPanel->RemoveWallBtn(button);
            button->hide();
            m_mapWallBtn.remove(wallId);
        }
        // When the removed wall is the one on screen, the control panel lets go of its canvas
        // before RemoveWall drops it. UpdateWallView then turns to the canvas that is current
        // afterwards, or to the add-wall view after the last wall.
        if (oWallArea->GetWall(wallId) == oWallArea->GetCurWall())
            oCtrlPanel->SetScene(nullptr);
        oWallArea->RemoveWall(wallId);
        UpdateWallView();
        break;
    case 2:
        if (CServiceManager::GetInstance()->VideoWallGetWall(wallId, wall) == 0) {
            oWallArea->UpdateWall(wall);
            if (WallAddWallBtn* button = m_mapWallBtn.value(wallId)) {
                button->OnEditWallInfo(wall);
                oMenuPanel->Refresh();
            }
            // The control panel is bound again only if the changed wall is the one on screen; a
            // change to a wall in the background must not pull the panel away from the current
            // canvas.
            if (WallScene* canvas = oWallArea->GetCurScene())
                if (canvas->Wall().lWallId == wallId)
                    oCtrlPanel->SetScene(canvas);
        }
        break;
    default: break;
    }
}

// Spreads service events over the page. In the scene and window cases the wall area handles the
// event before the selection is read again, because the control panel has to be given a pane from
// the updated canvas, not one from before.
void WallOperateForm::OnReportEvent(const ServiceEvent& event)
{
    switch (event.code) {
    case SvcEvent::WALL_CHANGED:
        if (event.p1 > 0)
            OnWallChanged(event.p1, int(event.p2));
        break;
    case SvcEvent::WALL_SCENES:
        // A plan switching the wall changes the scene the panel names.
        if (m_runningPlan.id >= 0 && oScenePlan->CurrentPlanId() >= 0)
            oCtrlPanel->ShowScenePlan(m_lCurWallId, &m_runningPlan);
        oWallArea->OnServiceEvent(event);
        OnSelChanged();
        UpdateWallPatrolState();
        break;
    case SvcEvent::WALL_WINDOWS:
    case SvcEvent::WALL_LEDS:
        // The canvas takes in the event first, since SetScene and OnSelChanged below read its new
        // state. While a plan runs, the control panel describes the plan, so an LED change does
        // not bind it to the canvas again.
        oWallArea->OnServiceEvent(event);
        // The LED page lists what the canvas now holds.
        if (event.code == SvcEvent::WALL_LEDS && m_runningPlan.id < 0)
            if (WallScene* canvas = oWallArea->GetCurScene())
                oCtrlPanel->SetScene(canvas);
        OnSelChanged();
        break;
    case SvcEvent::WALL_ALARM_CHANNEL: {
        // An alarm sends its channel to the alarm window, on whichever wall.
        const CHN_ID channel = (event.p2 << 32) | (event.p1 & 0xffffffffLL);
        // The id joins two 32-bit halves: p2 = 1 and p1 = 7 give 4294967296 + 7 = 4294967303. The
        // mask keeps a negative p1 from filling the upper half with ones.
        oWallArea->PlayAlarmChannel(channel);
        break;
    }
    case SvcEvent::WALL_ERROR:
        // Errors with another p2 are not shown. The code is the low 32 bits of p3, and Succeeded
        // is called just for its message, so a code of 0 shows nothing.
        if (event.p2 == 2)
            Succeeded(int(event.p3 & 0xffffffffLL));
        break;
    case SvcEvent::CHANNELS_CHANGED:
        // The screens show their outputs' state.
        if (WallScene* canvas = oWallArea->GetCurScene())
            canvas->update();
        // A burst of channel changes (a whole device, a site) renames the
        // panes once.
        if (!m_bChnRefreshPending) {
            // The flag stays set until OnRefreshChn clears it, and later changes do not restart
            // the timer. Changes at 0, 300 and 900 ms thus give one refresh at 1000 ms, and a
            // steady stream of them cannot put it off.
            m_bChnRefreshPending = true;
            m_chnRefreshTimer->start(1000);
        }
        break;
    case SvcEvent::DECODER_BINDINGS: oWallArea->OnServiceEvent(event); break;
    case SvcEvent::WALL_AUDIO_OUT: {
        // A pane that took a wall's output took it from another pane.
        QSet<WALL_ID> walls;
        // The set drops repeated walls: changes for walls 3, 3 and 5 lead to two refreshes.
        for (const CVideoWallChange& change : event.wallChanges)
            walls.insert(change.v1);
        for (WALL_ID wallId : qAsConst(walls))
            oWallArea->RefreshAudioOut(wallId);
        break;
    }
    default: break;
    }
}

// ---------------------------------------------------------------------------
// Sequence resources on the wall.

void WallOperateForm::OnPlayPatrol(COMMON_ID patrolId)
{
    WallScene* canvas = oWallArea->GetCurScene();
    if (!canvas)
        return;
    WallScreen* window = canvas->GetCurScreen();
    if (!window)
        return;
    // The canvas replaces the binding the window was in and selects the
    // window with its group marked.
    window->StartPatrol(patrolId);
}

// Takes one of two ways by the wall's type. On a decoding-card wall the sequence plays at once in
// the selected pane; on other walls the page enters a mode where windows are ticked,
// OnPlayWndsPatrol starts the sequence in them, and OnHideCheckBox ends the mode.
void WallOperateForm::OnPatrolToSelScreen()
{
    if (m_lCurWallId < 0)
        return;
    CVideoWallInfo wall;
    if (CServiceManager::GetInstance()->VideoWallGetWall(m_lCurWallId, wall) != 0)
        return;
    WallScene* canvas = oWallArea->GetCurScene();
    if (wall.nWallType == VIDEO_WALL_CARD) {
        COMMON_ID patrolId = -1;
        if (!oPatrol->GetSelectedPatrol(patrolId, true))
            return;
        WallPane* pane = canvas ? canvas->GetCurPane() : nullptr;
        if (!pane) {
            PopInfo::GetInstance()->ShowMsg(PopMsg(0, tr("Please select a window.")));
            return;
        }
        pane->PlayPatrol(patrolId);
        return;
    }
    if (!canvas) {
        wallOperateLog("pScene is null");
        return;
    }
    if (canvas->HasNoWindows()) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, tr("Please open window(s) first.")));
        return;
    }
    // Everything switched from here to the end of the method is switched back in OnHideCheckBox; a
    // step added to one needs its counterpart in the other. The other tabs and the sequence
    // buttons are put away so that the wall and the choice of sequence stay put meanwhile.
    canvas->SetSelectMode(true);
    canvas->ShowCheckBoxes();
    oCtrlPanel->SwitchSelectBar(false);
    oMenuPanel->SetAddMode(false);
    ShowOtherWallButtons(false);
    oPatrol->SetButtonsEnabled(false);
}

void WallOperateForm::ShowOtherWallButtons(bool show)
{
    if (WallAddWallBtn* button = m_mapWallBtn.value(m_lCurWallId))
        button->SetMenuButtonVisible(show);
    oMenuPanel->ShowOnlyCurrent(!show);
}

// Starts the chosen sequence in the ticked windows. The steps depend on each other: the windows
// leave their old bindings, the service accepts the new one, the canvas records and marks it, and
// only then is it set playing. A failure stops the chain at that point, and having no window
// ticked ends it without a message.
void WallOperateForm::OnPlayWndsPatrol()
{
    COMMON_ID patrolId = -1;
    if (!oPatrol->GetSelectedPatrol(patrolId, true))
        return;
    WallScene* canvas = oWallArea->GetCurScene();
    if (!canvas)
        return;
    if (canvas->HasNoWindows()) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, tr("Please open window(s) first.")));
        return;
    }
    const QList<WallScreen*> checked = canvas->GetCheckedWindows();
    if (checked.isEmpty())
        return;
    // The chosen windows leave the bindings they were in; a refusal (shown)
    // leaves them where they were and starts nothing.
    if (canvas->DetachWindowsFromPatrols(checked) != 0)
        return;
    CPatrolSceneWndsBindInfo bind;
    bind.lPatrolId = patrolId;
    canvas->FillBindingWindows(bind, checked);
    CServiceManager* svcMgr = CServiceManager::GetInstance();
    if (!Succeeded(svcMgr->VideoWallStartPatrolToScene(m_lCurWallId, bind)))
        return;
    // The canvas learns of the binding after the service has accepted it, so a refusal leaves no
    // mark on the windows. If only the play command below fails, the binding stays recorded, as
    // the service has it by then.
    canvas->AddPatrolBind(bind);
    canvas->MarkBoundWindows(bind.lBindId, checked);
    if (!Succeeded(svcMgr->VideoWallPatrolPlayControl(m_lCurWallId, bind.lBindId, 1)))
        return;
    // The selected window shows its new group marked.
    if (WallScreen* window = canvas->GetCurScreen()) {
        WallPane* pane = canvas->GetCurPane();
        // Selects the same pane once more, so that the selection is drawn with the new group;
        // without a current pane the window's first one, index 0, is taken.
        canvas->SelectPane(window->WndId(), pane ? pane->Index() : 0);
    }
}

void WallOperateForm::OnHideCheckBox()
{
    WallScene* canvas = oWallArea->GetCurScene();
    if (!canvas) {
        wallOperateLog("pScene is null");
        return;
    }
    canvas->HideCheckBoxes();
    canvas->SetSelectMode(false);
    oMenuPanel->SetAddMode(true);
    ShowOtherWallButtons(true);
    oPatrol->SetButtonsEnabled(true);
    // Reloaded after select mode is off, so the canvas and the control panel return to the
    // ordinary view of the scene.
    RefreshCurScene();
}

void WallOperateForm::OnClearCheckBox()
{
    if (WallScene* canvas = oWallArea->GetCurScene())
        canvas->ClearCheckBoxes();
}

void WallOperateForm::OnCheckAll(bool checked)
{
    if (WallScene* canvas = oWallArea->GetCurScene())
        canvas->CheckAllWindows(checked);
}

void WallOperateForm::OnPatrolToWall()
{
    COMMON_ID patrolId = -1;
    if (!oPatrol->GetSelectedPatrol(patrolId, true) || m_lCurWallId < 0)
        return;
    WallScene* canvas = oWallArea->GetCurScene();
    if (!canvas) {
        wallOperateLog("pScene is null");
        return;
    }
    if (canvas->HasNoWindows()) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, tr("Please open window(s) first.")));
        return;
    }
    // The group status is changed before anything on the page, so a refusal leaves the strip
    // hidden and the tab editable.
    if (!canvas->SetGroupPatrolStatus(true))
        return;
    m_pPatrolProgress->show();
    m_pPatrolProgress->raise();
    if (WallAddWallBtn* button = m_mapWallBtn.value(m_lCurWallId))
        button->SetEditVisible(false);
    m_bWallPatrolShown = true;
    // The strip first appears paused with its pause button disabled, because nothing plays yet. It
    // turns to the playing look once StartWallSeqDisplay reports success, and otherwise keeps this
    // one.
    m_pPatrolProgress->SetPaused(true);
    m_pPatrolProgress->SetPauseDisabled(true);
    if (canvas->StartWallSeqDisplay(patrolId)) {
        m_pPatrolProgress->SetPaused(false);
        m_pPatrolProgress->SetPauseDisabled(false);
    }
}

void WallOperateForm::OnPausePatrol(bool pause)
{
    if (!oWallArea->GetCurScene()) {
        wallOperateLog(m_lCurWallId < 0 ? "pCurWall is null" : "pScene is null");
        return;
    }
    // The strip takes the look once the decoder did it.
    if (oWallArea->GetCurScene()->PauseWallSeqDisplay(pause))
        m_pPatrolProgress->SetPaused(pause);
}

void WallOperateForm::OnStopPatrol()
{
    WallScene* canvas = oWallArea->GetCurScene();
    if (!canvas) {
        wallOperateLog(m_lCurWallId < 0 ? "pCurWall is null" : "pScene is null");
        return;
    }
    // The group status is reset only after the display has stopped, since || skips the second call
    // when the first fails. If either fails, the strip stays up and the tab stays closed to
    // editing, so the user can stop it again.
    if (!canvas->StopWallSeqDisplay() || !canvas->SetGroupPatrolStatus(false))
        return;
    // The decoder takes a while to put the windows back: the page waits
    // under the overlay for the next patrol state, five seconds at most.
    QWidget* top = window();
    m_pWaitWidget->AttachTo(top);
    m_pWaitWidget->setGeometry(0, 0, top->width(), top->height());
    m_pWaitWidget->show();
    m_pWaitWidget->raise();
    // Tells the two ways out of the wait apart: SetWallPatrolState clears the flag when a patrol
    // state arrives, and OnRefreshScreen does nothing if it is already cleared when the timer
    // fires.
    m_bWaitShown = true;
    m_pPatrolProgress->hide();
    if (WallAddWallBtn* button = m_mapWallBtn.value(m_lCurWallId))
        button->SetEditVisible(true);
    m_bWallPatrolShown = false;
    m_refreshTimer->start(5000);
}

void WallOperateForm::OnRefreshChn()
{
    // Cleared before the refresh, so that a channel change from here on starts a new one-second
    // wait.
    m_bChnRefreshPending = false;
    oWallArea->RefreshPaneStatus();
}

void WallOperateForm::OnRefreshScreen()
{
    if (!m_bWaitShown)
        return;
    m_pWaitWidget->hide();
    m_bWaitShown = false;
    // No patrol state came in time, so the scene is read again to show what the wall holds now.
    RefreshCurScene();
}

void WallOperateForm::UpdateWallPatrolState()
{
    if (m_lCurWallId < 0)
        return;
    int running = 0;
    // The starting values matter only if the query succeeds without setting them: they mean not
    // running and, as 255 is not 1, paused. A failed query leaves the strip and the tab untouched.
    int status = 255;
    if (CServiceManager::GetInstance()->GetPatrolStatus(m_lCurWallId, running, status) == 0)
        SetWallPatrolState(running != 0, status);
}

void WallOperateForm::SetWallPatrolState(bool running, int status)
{
    // A running scene plan has its own strip, so this one appears only while no plan is current
    // (-1); otherwise the two would lie over each other.
    const bool shown = running && oScenePlan->CurrentPlanId() == -1;
    m_pPatrolProgress->setVisible(shown);
    if (shown)
        m_pPatrolProgress->raise();
    if (WallAddWallBtn* button = m_mapWallBtn.value(m_lCurWallId))
        button->SetEditVisible(!shown);
    m_bWallPatrolShown = shown;
    // Any patrol state ends the wait that OnStopPatrol began, whether or not a sequence is running
    // now.
    if (m_bWaitShown) {
        m_pWaitWidget->hide();
        m_bWaitShown = false;
    }
    // Status 1 is the playing state; any other value gives the paused look, so 1 leads to
    // SetPaused(false) and 255 to SetPaused(true).
    m_pPatrolProgress->SetPaused(status != 1);
    m_pPatrolProgress->SetPauseDisabled(false);
}

// Reloads the current canvas and then what depends on it. The control panel and the selection come
// last because reloading may replace the panes they refer to.
void WallOperateForm::RefreshCurScene()
{
    WallScene* canvas = oWallArea->GetCurScene();
    if (m_lCurWallId < 0) {
        wallOperateLog("pWall is null");
        return;
    }
    if (!canvas) {
        wallOperateLog("pScene is null");
        return;
    }
    canvas->RefreshScene();
    // The scene shown may send its sound to an output another wall uses:
    // this wall takes it.
    canvas->ReleaseAudioChannelElsewhere();
    oCtrlPanel->SetScene(canvas);
    OnSelChanged();
}

// Acts on change 2 alone, the value OnProcessScenePlanStop passes too. The canvas of the named
// wall is reloaded even when another wall is on screen, but the sequence strip is updated for the
// current wall only.
void WallOperateForm::OnSceneChanged(WALL_ID wallId, int change)
{
    if (change != 2)
        return;
    if (WallVideoWall* page = oWallArea->GetWall(wallId))
        page->Canvas()->RefreshScene();
    if (wallId == m_lCurWallId && oWallArea->GetCurWall())
        UpdateWallPatrolState();
}

void WallOperateForm::OnProcessScenePlanStop()
{
    // If the plan cannot be stopped, the strip stays so that the user can try again.
    if (!oScenePlan->StopPlan())
        return;
    m_planCover->hide();
    WallVideoWall* page = oWallArea->GetWall(m_lCurWallId);
    WallScene* canvas = page ? page->Canvas() : nullptr;
    if (!canvas)
        return;
    // The plan left the wall on whichever scene it showed last.
    CVideoWallScene scene;
    // The service knows which scene the wall was left on; its wall id is passed on with change 2
    // to reload that canvas.
    if (CServiceManager::GetInstance()->VideoWallGetCurScene(m_lCurWallId, canvas->Wall().nWallType,
                                                             scene)
        == 0)
        OnSceneChanged(scene.lWallId, 2);
}

void WallOperateForm::OnProcessScenePlanPause(bool pause)
{
    // True pauses and false resumes; the strip changes its look only if the plan did what was
    // asked.
    if (pause ? oScenePlan->PausePlan() : oScenePlan->ResumePlan())
        m_planCover->SetPaused(pause);
}

// ---------------------------------------------------------------------------
// The selected pane and the PTZ panel.

void WallOperateForm::HidePtz()
{
    // The flag records that the user wants the panel, apart from whether it is visible. Clearing
    // it here closes the panel for good, whereas a plain hide(), as in SelectPane, lets it return
    // over the next pane with PTZ control.
    m_pVideoPtz->shown = false;
    m_pVideoPtz->hide();
}

// Points the control panel, and the PTZ panel if it is wanted, at a pane. Null means the canvas's
// current pane; when there is none, the control panel is given null and the PTZ panel stays
// hidden.
void WallOperateForm::SelectPane(WallPane* pane)
{
    WallScene* canvas = oWallArea->GetCurScene();
    if (!pane) {
        pane = canvas ? canvas->GetCurPane() : nullptr;
        m_pVideoPtz->hide();
    }
    oCtrlPanel->SetCurPane(pane);
    if (!pane || !m_pVideoPtz->shown)
        return;
    if (pane->IsPtzAvailable() && canvas)
        OnShowPtz(canvas->FindScreen(pane->WndId()), true);
    else
        m_pVideoPtz->hide();
}

void WallOperateForm::OnShowPtz(WallScreen* window, bool show)
{
    WallScene* canvas = oWallArea->GetCurScene();
    WallPane* pane = canvas && window && show ? canvas->GetCurPane() : nullptr;
    // The current pane has to lie in the window the request came from, or the panel would steer a
    // camera other than the one it is placed under. A null window or show set to false has already
    // made pane null.
    if (!pane || pane->WndId() != window->WndId()) {
        HidePtz();
        return;
    }
    // The panel refuses a camera without PTZ control and keeps its old one:
    // it then stays closed over this pane, ready for the next.
    m_pVideoPtz->SetInfo(QStringLiteral("Window"), pane->Channel(), 0, pane->GetPreviewHwnd());
    m_pVideoPtz->shown = true;
    if (m_pVideoPtz->Channel() != pane->Channel()) {
        m_pVideoPtz->hide();
        return;
    }
    const QPoint corner = window->mapToGlobal(QPoint(0, window->height()));
    // Moving a window takes screen coordinates, moving a child takes the page's own. With the
    // corner at (500, 400) on the screen and the page at (100, 50), a window goes to (500, 400)
    // and a child to (400, 350).
    m_pVideoPtz->move(m_pVideoPtz->isWindow() ? corner : mapFromGlobal(corner));
    m_pVideoPtz->show();
    m_pVideoPtz->raise();
}

WallPane* WallOperateForm::SelectedPane() const
{
    WallPane* pane = oWallArea->GetCurPane(false);
    if (!pane)
        wallOperateLog("pSelPane is null");
    return pane;
}

void WallOperateForm::OnPlayStream(CHN_ID lChnId, int lStream)
{
    WallPane* pane = SelectedPane();
    if (!pane)
        return;
    pane->PlayLive(lChnId, lStream, 0);
    // Selected again after the channel has changed, so that the control panel and an open PTZ
    // panel take up the new channel.
    SelectPane(pane);
}

void WallOperateForm::OnPlayback(CHN_ID lChnId)
{
    if (WallPane* pane = SelectedPane())
        pane->QueryRecord(lChnId);
}

void WallOperateForm::OnPlayRecord(N_TIME_T time, RECORD_SRC_E source)
{
    WallScene* canvas = oWallArea->GetCurScene();
    if (WallPane* pane = canvas ? canvas->GetCurPane() : nullptr)
        pane->PlayRecordAt(time, source);
}

void WallOperateForm::OnGetPlayTime()
{
    WallScene* canvas = oWallArea->GetCurScene();
    if (WallPane* pane = canvas ? canvas->GetCurPane() : nullptr)
        pane->RequestPlayTime();
}

void WallOperateForm::hideEvent(QHideEvent* event)
{
    // Qt does not hide a separate window along with its parent widget, so the PTZ panel is closed
    // here. Its flag goes too, and it does not come back by itself when the page is shown again.
    HidePtz();
    PageForm::hideEvent(event);
}

// ---------------------------------------------------------------------------
// Favourites and signal-source groups.

void WallOperateForm::OnOpenCollectDialog(CHN_ID channel)
{
    if (channel < 0)
        return;
    ChannelCollectDialog dlg(channel, CollectPanel::MODE_WALL, this);
    dlg.exec();
}

void WallOperateForm::OnHideShowCollectPanel(bool show)
{
    m_sidebar->SetItemVisible(SIDEBAR_BTN_COLLECT, show);
}

void WallOperateForm::OnWallGroupManage()
{
    SignalSourceGroupImport dlg(this);
    dlg.exec();
}

// ---- alarm-to-wall tasks before the page exists ----------------------------

WallAlarmTasks::WallAlarmTasks(std::function<WallOperateForm*()> madePage,
                               std::function<WallOperateForm*()> makePage, QObject* parent)
    : QObject(parent)
    , m_madePage(std::move(madePage))
    , m_makePage(std::move(makePage))
{}

WallAlarmTasks::~WallAlarmTasks()
{
    m_events.Detach();
}

void WallAlarmTasks::Attach()
{
    // The test lets Attach be called repeatedly without subscribing twice.
    if (!m_events.IsAttached())
        m_events.Attach({EVENT_GROUP_DECODER, EVENT_GROUP_VIDEO_WALL});
}

void WallAlarmTasks::Detach()
{
    m_events.Detach();
}

void WallAlarmTasks::OnReportEvent(const ServiceEvent& event)
{
    // A page that exists gets the alarm channel through its own bridge; handing it over as well
    // would play it twice.
    if (m_madePage && m_madePage())
        return;
    // Only a configured alarm window takes an alarm's channel, and only a
    // window still alarming has anything to give back.
    CAlarmKVWallIni* ini = CAlarmKVWallIni::GetInstance();
    // Read again for each event, so that a changed alarm window or alarm state counts at once.
    ini->Load(CAlarmKVWallIni::ALL);
    // A wall id of 0 or less means that no alarm window is set, and the page is not built for
    // nothing.
    if (ini->wnd.lWallId <= 0)
        return;
    if (event.code == SvcEvent::WALL_ALARM_OVER && !ini->bIsAlarming)
        return;
    WallOperateForm* page = m_makePage ? m_makePage() : nullptr;
    if (!page)
        return;
    // Counts the events really handed to a page, not those dropped above.
    ++m_handedOver;
    page->RunAlarmTask(event);
}

#include "moc_wall_operate_form.cpp"
