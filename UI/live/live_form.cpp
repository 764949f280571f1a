#include "live/live_form.h"

#include "common/service.h"
#include "dialogs/pop_info.h"
#include "dialogs/pop_msg.h"
#include "live/history_panel.h"
#include "live/live_play_ctrl.h"
#include "live/view_plan_panel.h"
#include "pane/video_seq_display.h"
#include "panels/alarm_out_ctrl_dlg.h"
#include "panels/live_video_chn_panel.h"
#include "panels/view_panel.h"
#include "ptz/video_ptz.h"
#include "ptz/video_ptzfixed.h"
#include "skin/style_name.h"
#include "skin/txt_err_code.h"
#include "trees/channel_collect_dialog.h"
#include "trees/collect_panel.h"
#include "ui_live_form.h"
#include "video/live_video_manager.h"
#include "video/play_ctrl_layout.h"
#include "video/playing_windows.h"
#include "video/video_play.h"
#include "views/patrol_panel.h"
#include "views/view_display_name.h"
#include "views/view_save_dlg.h"

#include "service_manager.h"
#include "svc_codes.h"
#include "svc_sys_config.h"

#include <QApplication>
#include <QDesktopWidget>
#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMetaMethod>
#include <QSplitter>
#include <QStackedWidget>
#include <QStyle>
#include <QTimer>

namespace {

// More local recordings than this at once overload the disk; a stored limit
// above it is brought down before recording everything.
constexpr unsigned int kMaxLocalRecordings = 16;

bool g_ptzFloating = true;
LiveForm::PtzModeReader g_ptzReader;
LiveForm::PtzModeWriter g_ptzWriter;

void notify(int type, const QString& text)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(type, text));
}

// Stack pages in the order of the form.
enum StackPage {
    kPageView = 0,
    kPagePatrol,
    kPageHistory,
    kPageCollect,
    kPageGroup,
    kPageViewPlan
};

} // namespace

bool LiveForm::PtzShowModeFloating()
{
    return g_ptzFloating;
}

void LiveForm::SetPtzShowModeFloating(bool floating)
{
    g_ptzFloating = floating;
}

void LiveForm::SetPtzModeStore(PtzModeReader reader, PtzModeWriter writer)
{
    g_ptzReader = std::move(reader);
    g_ptzWriter = std::move(writer);
}

LiveForm::LiveForm(int screen, QWidget* parent)
    : PageForm(parent)
    , m_screen(screen)
    , ui(new Ui::LiveForm)
{
    ui->setupUi(this);
    m_splitter = ui->splitter;
    m_leftPanel = ui->oLeftPanel;
    m_stack = ui->stackedWidget;
    m_viewPage = ui->oView;
    m_patrolPage = ui->oPatrol;
    m_historyPage = ui->oHistory;
    m_collect = ui->oCollect;
    m_tree = ui->oGroup;
    m_viewPlanPage = ui->oViewPlan;
    m_viewPlanPage->screenId = m_screen;
    m_ptzFrame = ui->ptz_frame;
    m_fixedPtz = ui->oVideoPtzFixed;
    m_title = ui->oTitle;
    m_titleText = ui->oTitleText;
    m_liveFrm = ui->LiveFrm;
    m_grid = ui->oVideoPlay;
    m_blankFrame = ui->blankFrame;
    m_playCtrl = ui->oPlayCtrl;
    // The skins address these by the names they get now, not the form's.
    m_title->setAttribute(Qt::WA_StyledBackground);
    SetStyleName(ui->oLeftframe, QStringLiteral("LiveLeftPanel"));
    SetStyleName(ui->oRightPanel, QStringLiteral("LivePanelBackgroud"));
    SetStyleName(m_title, QStringLiteral("LiveTitle"));
    SetStyleName(m_titleText, QStringLiteral("LiveTitleText"));
    SetStyleName(m_blankFrame, QStringLiteral("LiveFormPlayCtrl"));
    m_title->hide();

    m_sidebar = new Sidebar(m_leftPanel);
    ui->oSidebarframe->layout()->addWidget(m_sidebar);
    m_stack->setCurrentIndex(kPageGroup);
    m_tree->setVisible(true);
    m_sidebar->SelectItem(SIDEBAR_BTN_GROUP);

    m_collect->SetCheckable(false);
    m_collect->SetMode(1);
    m_collect->InitPanel(true, false, false);

    m_tree->ShowPlaying(&PlayingWindowsOf(PlayingPage::Live).Channels());
    m_tree->Reload();
    PlayingWindowsOf(PlayingPage::Live).AddTree(m_tree);

    connect(m_tree, &DevicePanel::refresh_device_chn, this, &LiveForm::OnRefreshDeviceChn);
    connect(m_tree, &DevicePanel::open_collect_dialog, this, &LiveForm::OnOpenCollectDialog);
    connect(m_tree, &DevicePanel::del_collect_chn, m_collect, &CollectPanel::OnDeleteOneChn);
    connect(m_tree, &DevicePanel::sigAlarmOutputControl, this, &LiveForm::slotAlarmOutputContrlDlg);
    connect(m_grid, &VideoManager::sigPtzSuspendedShow, this, &LiveForm::slotUpdatePtzMode);
    connect(m_grid, &VideoManager::sigLivePtzShowMode, this, &LiveForm::slotFixedPtzShow);
    connect(m_grid, &VideoManager::sigWindowFixedPtz, this, &LiveForm::slotSwitchWindow);
    connect(m_grid, &VideoManager::sigCloseFixedPtz, this, &LiveForm::slotCloseFixedPtz);
    connect(m_grid, &VideoManager::sigHideFixedPtz, this, &LiveForm::slotHideFixedPtz);
    connect(m_grid, &VideoManager::sig_full_screen, this, &LiveForm::OnFullScreen);

    m_splitter->setStretchFactor(0, 3);
    m_splitter->setStretchFactor(1, 8);
    m_blankFrame->hide();
    ApplyFrameState(false);
    m_playCtrl->installEventFilter(this);
    m_blankFrame->installEventFilter(this);

    m_grid->Init(m_screen, true, 0);
    SetFixedPtzVisible(false);

    // Play connections.
    connect(m_viewPage, &ViewPanel::play_view, this, &LiveForm::OnPlayView);
    connect(m_viewPlanPage, &ViewPlanPanel::signal_PlayViewPlan, this, &LiveForm::OnViewPlanStart);
    connect(m_viewPlanPage, &ViewPlanPanel::signal_StopViewPlan, this, &LiveForm::OnViewPlanStop);
    connect(m_viewPage, &ViewPanel::seq_display_custom_views, m_grid,
            &LiveVideoManager::OnPlayCustomViewSeq);
    connect(m_viewPage, &ViewPanel::seq_display_default_view, m_grid,
            &LiveVideoManager::OnPlayDefaultViewSeq);
    connect(m_viewPage, &ViewPanel::delete_view, this, &LiveForm::OnDeleteView);
    connect(m_grid, &LiveVideoManager::setCurPlayView, m_viewPage, &ViewPanel::setCurView);
    connect(m_patrolPage, &PatrolPanel::play_Patrol, m_grid, &LiveVideoManager::OnPlayPatrol);
    connect(m_grid, &VideoManager::sel_patrol, m_patrolPage, &PatrolPanel::OnSetSelectPatrol);
    connect(m_tree, &LiveVideoChnPanel::play_stream, m_grid, &LiveVideoManager::OnPlayStream);
    connect(m_tree, &LiveVideoChnPanel::play_group, m_grid, &LiveVideoManager::OnPlayGroup);
    // The add-device guide's new device: the tree finds its channels and plays them.
    connect(this, &LiveForm::sigGuidePlayLive, m_tree, &LiveVideoChnPanel::slotGuidePlayLive);
    // A double click in the favourites plays as one in the channel tree.
    connect(m_collect, &CollectPanel::connect_live, m_tree,
            &LiveVideoChnPanel::onTreeItemDoubleClicked);
    connect(m_collect, &CollectPanel::play_stream, m_grid, [this](CHN_ID channel, int stream) {
        m_grid->OnPlayStream(channel, stream, false, false);
    });
    // The play history: what the main window recovers at login and every
    // channel the grid starts go to the library's history.
    connect(this, &LiveForm::recover_history, m_historyPage, &HistoryPanel::AddHistoryItems);
    connect(m_grid, &LiveVideoManager::record_history, m_historyPage,
            &HistoryPanel::AddHistoryItems);
    connect(m_historyPage, &HistoryPanel::play_live, m_grid, &LiveVideoManager::OnPlayHistory);
    connect(m_grid, &LiveVideoManager::sel_chn, m_tree, &DevicePanel::OnSetSelectChn);
    connect(m_grid, &VideoManager::sel_pane_refresh, this, &LiveForm::updatePlayCtrl);
    connect(m_playCtrl->LayoutChooser(), &PlayCtrlLayout::OnClickLayout, m_grid,
            &VideoManager::SetPaneLayout);
    connect(m_playCtrl->btnStop, &QPushButton::clicked, m_grid, &VideoManager::OnCloseAllInThread);
    connect(m_playCtrl->btnSnapAll, &QPushButton::clicked, m_grid, &VideoManager::OnClickSnapAll);
    connect(m_playCtrl->btnSaveAs, &QPushButton::clicked, this, &LiveForm::onSaveAsView);
    connect(m_playCtrl->btnRecAllOpen, &QPushButton::clicked, this, &LiveForm::slotOpenAllRec);
    connect(m_playCtrl->btnRecAllClose, &QPushButton::clicked, this, &LiveForm::slotCloseAllRec);
    connect(m_playCtrl->btnPrev, &QPushButton::clicked, this, &LiveForm::OnPrev);
    connect(m_playCtrl->btnNext, &QPushButton::clicked, this, &LiveForm::OnNext);
    connect(m_playCtrl->btnPause, &QPushButton::clicked, this, &LiveForm::OnPause);
    connect(m_playCtrl->btnResume, &QPushButton::clicked, this, &LiveForm::OnResume);
    connect(m_playCtrl->btnFull, &QPushButton::clicked, this, &LiveForm::OnFullScreen);

    m_grid->SetSelPane(0);
    m_grid->GetPtzPanel();
    m_grid->SetPtzModeBtnVisible(true);
    ConnectFixedPtz();

    if (m_screen == 0) {
        const QString stored = g_ptzReader ? g_ptzReader() : QString();
        if (stored.isEmpty())
            g_ptzFloating = true;
        else
            g_ptzFloating = QVariant(stored).toBool();
    }
    m_grid->SetPtzShowMode(g_ptzFloating);

    m_sidebar->SetItemVisible(SIDEBAR_BTN_GROUP, true);
    m_sidebar->SetItemVisible(SIDEBAR_BTN_VIEW, true);
    m_sidebar->SetItemVisible(SIDEBAR_BTN_PATROL, true);
    connect(m_sidebar, &Sidebar::sigSidebarMousePress, this, &LiveForm::slotSidebarClick);
    m_events.Attach({EVENT_GROUP_VIEW_PLAN_DISPLAY});
    updatePlayCtrl();
}

LiveForm::~LiveForm()
{
    if (m_screen == 0 && g_ptzWriter)
        g_ptzWriter(g_ptzFloating);
    PlayingWindowsOf(PlayingPage::Live).RemoveTree(m_tree);
    m_events.Detach();
    // The grid hides with the page as QWidget's destructor takes it down and
    // says so; by then this is no longer a LiveForm to hear it.
    disconnect(m_grid, nullptr, this, nullptr);
    delete ui;
}

void LiveForm::ApplyFrameState(bool active)
{
    m_liveFrm->setProperty("state", active ? "active" : "normal");
    m_liveFrm->style()->unpolish(m_liveFrm);
    m_liveFrm->style()->polish(m_liveFrm);
}

// ---- side bar, rights, reset ----------------------------------------------

void LiveForm::slotSidebarClick(SIDEBAR_BTN_E item)
{
    switch (item) {
    case SIDEBAR_BTN_GROUP: m_stack->setCurrentIndex(kPageGroup); break;
    case SIDEBAR_BTN_COLLECT: m_stack->setCurrentIndex(kPageCollect); break;
    case SIDEBAR_BTN_HISTORY: m_stack->setCurrentIndex(kPageHistory); break;
    case SIDEBAR_BTN_VIEW: m_stack->setCurrentIndex(kPageView); break;
    case SIDEBAR_BTN_PATROL: m_stack->setCurrentIndex(kPagePatrol); break;
    default: break;
    }
}

void LiveForm::OnHideShowCollectPanel(bool show)
{
    m_sidebar->SetItemVisible(SIDEBAR_BTN_COLLECT, show);
}

void LiveForm::RefreshPage()
{
    m_tree->Reload();
    const bool viewEdit = svc()->SessionQueryUserPermission(SvcRight::VIEW_EDIT) != 0;
    const bool viewUse = svc()->SessionQueryUserPermission(SvcRight::VIEW_USE) != 0;
    const bool patrolEdit = svc()->SessionQueryUserPermission(SvcRight::SEQUENCE_EDIT) != 0;
    const bool patrolUse = svc()->SessionQueryUserPermission(SvcRight::SEQUENCE_USE) != 0;
    m_sidebar->SetItemVisible(SIDEBAR_BTN_VIEW, viewUse);
    m_viewPage->SetEditBarVisible(viewEdit);
    m_sidebar->SetItemVisible(SIDEBAR_BTN_PATROL, patrolUse);
    m_patrolPage->SetEditButtonsVisible(patrolEdit);
    if (IsOpened()) {
        int layout = 3;
        long long viewId = 0;
        svc()->GetLastScreenState(m_screen, layout, viewId);
        RestoreScreenState(layout, viewId);
    }
}

void LiveForm::ResetPage()
{
    m_grid->ResetLayout();
    m_viewPage->ResetFilter();
    m_tree->Reload();
    m_curViewId = -1;
    if (!m_viewSeqName.isEmpty()) {
        m_viewPlanPage->StopRunningPlan();
        if (m_viewPlanPage->screenId == m_screen)
            m_title->hide();
    }
}

// ---- library events and view sequence title ----------------------------

void LiveForm::OnReportEvent(const ServiceEvent& event)
{
    if (event.code != SvcEvent::VIEW_PLAN_SHOW || static_cast<qint32>(event.p2) != m_screen)
        return;
    // The panel marks the view current and plays it through play_view.
    m_viewPage->PlayViewById(static_cast<int>(event.p1));
    CViewBean view;
    const int rc = svc()->ViewGetElement(event.p1, view);
    m_titleText->setText(tr("Current view sequence: ") + m_viewSeqName + tr("    Current view: ")
                         + (rc == 0 ? ViewDisplayName(view) : QString()));
}

void LiveForm::OnViewPlanStart(int screen, const CPatrolPlanInfo& plan)
{
    if (screen != m_screen)
        return;
    m_viewSeqName = QString::fromUtf8(plan.name.c_str());
    m_title->show();
}

void LiveForm::OnViewPlanStop(int screen, COMMON_ID planId)
{
    Q_UNUSED(planId);
    if (screen == m_screen)
        m_title->hide();
}

// ---- tree buttons -----------------------------------------------------

void LiveForm::OnRefreshDeviceChn(DEV_ID device)
{
    svc()->DevRefreshElements(device);
}

void LiveForm::OnOpenCollectDialog(CHN_ID channel)
{
    ChannelCollectDialog dlg(channel, 1, this);
    dlg.exec();
}

void LiveForm::slotAlarmOutputContrlDlg(CHN_ID device)
{
    std::list<CChannelBean> outputs;
    svc()->DevGetChannelList(device, tagChannelType(3), 1, outputs);
    if (outputs.empty()) {
        notify(1, tr("The device has no alarm output."));
        return;
    }
    AlarmOutCtrlDlg dlg(device, this);
    dlg.exec();
}

// ---- docked and floating PTZ panels ------------------------------------

void LiveForm::SetFixedPtzVisible(bool visible)
{
    m_fixedPtz->shown = visible;
    m_fixedPtz->setVisible(visible);
    m_ptzFrame->setVisible(visible);
}

void LiveForm::ConnectFixedPtz()
{
    // The docked panel's buttons drive the floating panel of the same grid,
    // which owns the binding to the pane; its mode and close buttons reach
    // the page.
    VideoPtzFixed* fixed = m_fixedPtz;
    VideoPtz* floating = m_grid->GetPtzPanel();
    connect(fixed, &VideoPtzFixed::sigSwitchPtzMode, this, &LiveForm::slotUpdatePtzMode);
    connect(fixed, &VideoPtzFixed::sigCloseFixedPtz, this, &LiveForm::slotCloseFixedPtz);
    connect(m_grid, &VideoManager::sigMgrSet3DStatus, fixed, &VideoPtzFixed::slotSet3DState);
    connect(m_grid, &VideoManager::sigUpdatePtzInfo, fixed, &VideoPtzFixed::slotSetInfo);
    if (!floating)
        return;
    const std::pair<void (VideoPtzFixed::*)(), void (VideoPtz::*)()> pairs[] = {
        {&VideoPtzFixed::sigReleased, &VideoPtz::OnBtnReleased},
        {&VideoPtzFixed::sigBtnEPressed, &VideoPtz::on_btnE_pressed},
        {&VideoPtzFixed::sigBtnWPressed, &VideoPtz::on_btnW_pressed},
        {&VideoPtzFixed::sigBtnNWPressed, &VideoPtz::on_btnNW_pressed},
        {&VideoPtzFixed::sigBtnNPressed, &VideoPtz::on_btnN_pressed},
        {&VideoPtzFixed::sigBtnNEPressed, &VideoPtz::on_btnNE_pressed},
        {&VideoPtzFixed::sigBtnSEPressed, &VideoPtz::on_btnSE_pressed},
        {&VideoPtzFixed::sigBtnSPressed, &VideoPtz::on_btnS_pressed},
        {&VideoPtzFixed::sigBtnSWPressed, &VideoPtz::on_btnSW_pressed},
        {&VideoPtzFixed::sigBtnFocusPlusPressed, &VideoPtz::on_btnFocusPlus_pressed},
        {&VideoPtzFixed::sigBtnFocusSubPressed, &VideoPtz::on_btnFocusSub_pressed},
        {&VideoPtzFixed::sigBtnZoomPlusPressed, &VideoPtz::on_btnZoomPlus_pressed},
        {&VideoPtzFixed::sigBtnZoomSubPressed, &VideoPtz::on_btnZoomSub_pressed},
        {&VideoPtzFixed::sigBtnStopClicked, &VideoPtz::on_btnStop_clicked},
        {&VideoPtzFixed::sigBtn3DOffClicked, &VideoPtz::on_btn3DOff_clicked},
        {&VideoPtzFixed::sigBtn3DClicked, &VideoPtz::on_btn3D_clicked},
        {&VideoPtzFixed::sigBtnLightOn_2Clicked, &VideoPtz::on_btnLightOn_2_clicked},
        {&VideoPtzFixed::sigBtnLightOff_2Clicked, &VideoPtz::on_btnLightOff_2_clicked},
        {&VideoPtzFixed::sigBtnIROn_2Clicked, &VideoPtz::on_btnIROn_2_clicked},
        {&VideoPtzFixed::sigBtnIROff_2Clicked, &VideoPtz::on_btnIROff_2_clicked},
        {&VideoPtzFixed::sigBtnWiperOn_2Clicked, &VideoPtz::on_btnWiperOn_2_clicked},
        {&VideoPtzFixed::sigBtnWiperOff_2Clicked, &VideoPtz::on_btnWiperOff_2_clicked},
        {&VideoPtzFixed::sigBtnHeatOn_2Clicked, &VideoPtz::on_btnHeatOn_2_clicked},
        {&VideoPtzFixed::sigBtnHeatOff_2Clicked, &VideoPtz::on_btnHeatOff_2_clicked},
        {&VideoPtzFixed::sigBtnSnowOn_2Clicked, &VideoPtz::on_btnSnowOn_2_clicked},
        {&VideoPtzFixed::sigBtnSnowOff_2_clicked, &VideoPtz::on_btnSnowOff_2_clicked},
        {&VideoPtzFixed::sigBtnWatch_Clicked, &VideoPtz::on_btnWatch_clicked},
    };
    for (const auto& pair : pairs)
        connect(fixed, pair.first, floating, pair.second);
    // Closing the docked panel ends PTZ control in the panes just as
    // closing the floating one does.
    connect(fixed, &VideoPtzFixed::sigCloseFixedPtz, floating, &VideoPtz::ptzClosed);
}

void LiveForm::slotUpdatePtzMode(bool floating)
{
    g_ptzFloating = floating;
    m_fixedPtzShown = !floating;
    SetFixedPtzVisible(!floating);
    m_grid->SetFixedPtzShown(m_fixedPtzShown);
    m_grid->SetPtzShowMode(g_ptzFloating);
    m_grid->OnShowPtz(m_grid->GetSelPane());
}

void LiveForm::slotSuspendPtzStatus(int pane)
{
    m_grid->OnShowPtz(pane);
}

void LiveForm::slotFixedPtzShow(int pane)
{
    if (pane == -1) {
        SetFixedPtzVisible(false);
        m_fixedPtzShown = false;
    } else {
        m_grid->SetPtzShowMode(g_ptzFloating);
        if (g_ptzFloating || m_fixedPtzShown) {
            SetFixedPtzVisible(false);
            m_fixedPtzShown = false;
        } else {
            SetFixedPtzVisible(true);
            m_fixedPtzShown = true;
        }
    }
    m_grid->SetFixedPtzShown(m_fixedPtzShown);
}

void LiveForm::slotCloseFixedPtz()
{
    SetFixedPtzVisible(false);
    m_fixedPtzShown = false;
    m_grid->SetFixedPtzShown(false);
}

void LiveForm::slotSwitchWindow(bool show)
{
    SetFixedPtzVisible(show);
}

void LiveForm::slotHideFixedPtz()
{
    SetFixedPtzVisible(false);
}

// ---- full screen ------------------------------------------------------

void LiveForm::OnFullScreen()
{
    if (!m_fullScreen) {
        const QRect screen = QApplication::desktop()->screenGeometry(this);
        const int barHeight = m_playCtrl->height();
        m_blankFrame->show();
        ApplyFrameState(true);
        m_leftPanel->hide();
        m_playCtrl->hide();
        m_playCtrl->setGeometry(screen.left(), screen.height() - barHeight, screen.width(),
                                barHeight);
        setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
        g_ptzFloating = true;
        m_grid->SetPtzShowMode(true);
        if (m_fixedPtzShown) {
            SetFixedPtzVisible(false);
            m_fixedPtzShown = false;
            m_grid->SetFixedPtzShown(false);
        }
        m_grid->SetPtzModeBtnVisible(false);
        QTimer::singleShot(100, this, &LiveForm::OnFullScreenTimeout);
        m_fullScreen = true;
    } else {
        setWindowFlags(Qt::SubWindow);
        setWindowFlags(windowFlags() & ~Qt::FramelessWindowHint);
        showNormal();
        m_grid->SetPtzModeBtnVisible(true);
        emit sig_full_screen(GetPageId(), false);
        m_blankFrame->hide();
        ApplyFrameState(false);
        m_leftPanel->show();
        m_playCtrl->show();
        m_fullScreen = false;
    }
    m_playCtrl->SetFullScreen(m_fullScreen);
    m_grid->SetPanesFlag(m_fullScreen);
}

void LiveForm::OnFullScreenTimeout()
{
    // Left in the meantime: nothing to show full screen any more.
    if (!m_fullScreen)
        return;
    showFullScreen();
    setGeometry(QApplication::desktop()->screenGeometry(parentWidget() ? parentWidget() : this));
    emit sig_full_screen(GetPageId(), true);
}

bool LiveForm::eventFilter(QObject* watched, QEvent* event)
{
    if (m_fullScreen) {
        if (watched == m_playCtrl
            && (event->type() == QEvent::WindowDeactivate || event->type() == QEvent::Leave)
            && !m_playCtrl->LayoutChooser()->isVisible()) {
            m_playCtrl->hide();
        } else if (watched == m_blankFrame && event->type() == QEvent::Enter) {
            m_playCtrl->show();
        }
    }
    return PageForm::eventFilter(watched, event);
}

void LiveForm::keyReleaseEvent(QKeyEvent* event)
{
    if (m_fullScreen && event->key() == Qt::Key_Escape) {
        OnFullScreen();
        return;
    }
    PageForm::keyReleaseEvent(event);
}

// ---- play orchestration -------------------------------------------------

void LiveForm::OnPlayView(CViewBean& view)
{
    m_curViewId = view.id;
    m_grid->OnPlayView(view);
}

void LiveForm::GetCurrentView(CViewBean& view)
{
    m_grid->FillViewResources(view);
}

void LiveForm::EmitRecoverHistory(std::list<CHN_ID>& channels)
{
    emit recover_history(channels);
}

void LiveForm::RestoreScreenState(int layout, long long viewId)
{
    m_grid->SetPaneLayout(VIDEO_LAYOUT_E(layout));
    CViewBean view;
    if (svc()->ViewGetElement(viewId, view) == 0) {
        m_viewPage->setCurView(view);
        m_curViewId = view.id;
    }
}

void LiveForm::onSaveAsView()
{
    CViewBean view;
    if (m_curViewId != -1)
        svc()->ViewGetElement(m_curViewId, view);
    m_grid->FillViewResources(view);
    ViewSaveDlg dlg(this);
    dlg.setWindowTitle(tr("Save View"));
    dlg.SetTitle(tr("Save View"));
    dlg.SetView(view.kind == 1 ? m_curViewId : -1, QString::fromUtf8(view.name.c_str()));
    if (dlg.exec() != QDialog::Accepted)
        return;
    QString name;
    int rc = 0;
    if (dlg.GetNewName(name)) {
        view.id = -1;
        view.name = name.toUtf8().toStdString();
        view.kind = 1;
        rc = svc()->ViewAddElement(view);
    } else {
        rc = svc()->ViewModifyElement(view);
    }
    if (rc != 0) {
        notify(0, TxtErrCode::GetInstance()->GetErrText(rc));
        return;
    }
    notify(1, tr("View saved successfully."));
    m_curViewId = view.id;
}

void LiveForm::OnDeleteView(int id)
{
    if (id == m_curViewId)
        m_curViewId = -1;
}

void LiveForm::slotOpenAllRec()
{
    CRecordParam param;
    svc()->GetSysConfig(SysConfigId::RECORD, &param);
    if (param.maxLocalRecordings > kMaxLocalRecordings) {
        param.maxLocalRecordings = kMaxLocalRecordings;
        svc()->SetSysConfig(SysConfigId::RECORD, &param);
    }
    unsigned int started = 0;
    int refused = 0;
    // A copy: a start may refresh a pane, which updates the registry.
    const PlayingChannelMap playing = PlayingWindowsOf(PlayingPage::Live).Channels();
    for (const auto& entry : playing) {
        if (started >= param.maxLocalRecordings)
            break;
        if (entry.second.isEmpty())
            continue;
        const int rc = svc()->AvStartRecord(*entry.second.begin());
        if (rc == 0)
            ++started;
        else if (refused == 0)
            refused = rc;
    }
    // None started (an operator without the right, say): the reason is told.
    if (started == 0 && refused != 0)
        notify(0, TxtErrCode::GetInstance()->GetErrText(refused));
}

void LiveForm::slotCloseAllRec()
{
    const PlayingChannelMap playing = PlayingWindowsOf(PlayingPage::Live).Channels();
    for (const auto& entry : playing)
        if (!entry.second.isEmpty())
            svc()->AvStopRecord(*entry.second.begin());
}

namespace {

VideoSeqDisplay* paneSequence(LiveVideoManager* grid)
{
    VideoPlay* pane = grid->GetSelPaneWidget();
    return pane ? pane->SeqDisplay() : nullptr;
}

} // namespace

void LiveForm::OnNext()
{
    if (m_grid->IsViewSeqRunning())
        m_grid->NextViewSeqStep();
    else if (VideoSeqDisplay* seq = paneSequence(m_grid))
        seq->Next();
}

void LiveForm::OnPrev()
{
    if (m_grid->IsViewSeqRunning())
        m_grid->PrevViewSeqStep();
    else if (VideoSeqDisplay* seq = paneSequence(m_grid))
        seq->Prev();
}

void LiveForm::OnPause()
{
    if (m_grid->IsViewSeqRunning())
        m_grid->PauseResumeViewSeq();
    else if (VideoSeqDisplay* seq = paneSequence(m_grid))
        seq->PauseResume();
}

void LiveForm::OnResume()
{
    OnPause();
}

void LiveForm::updatePlayCtrl()
{
    VideoPlay* pane = m_grid->GetSelPaneWidget();
    VideoSeqDisplay* seq = pane ? pane->SeqDisplay() : nullptr;
    bool enabled = false;
    bool paused = false;
    if (seq && seq->Id() > 0) {
        enabled = true;
        paused = seq->IsPaused();
    } else if (m_grid->IsViewSeqRunning()) {
        enabled = true;
        paused = m_grid->IsViewSeqPaused();
    }
    m_playCtrl->UpdateSeqButtons(enabled, paused);
}

#include "moc_live_form.cpp"
