/*
 * Hosts the window, LED and scene plan pages under one tool bar and carries their commands to the
 * current WallScene or, for playback and sound, to the service. The wall, capability, canvas mode
 * and LED list are copied from the scene, and the buttons are shown by these copies, so they have
 * to be renewed after a change. Most handlers follow one path: check that a scene, window or pane
 * exists, run the command, then call AfterWallChange when wall data may differ or RefreshStrip
 * when the current pane is enough. While a scene plan runs, SetPage pins the plan page and hides
 * the tool bar.
 */
#include "wall/wall_ctrl_panel.h"

#include "common/client_log.h"
#include "common/clock_timer.h"
#include "common/service.h"
#include "dialogs/pop_info.h"
#include "pane/video_ctrl_panel_btn.h"
#include "skin/txt_err_code.h"
#include "video/play_ctrl_layout.h"
#include "wall/wall_ctrl_led.h"
#include "wall/wall_ctrl_window.h"
#include "wall/wall_led_info.h"
#include "wall/wall_patrol_progress.h"
#include "wall/wall_query_record.h"
#include "wall/wall_scene.h"

#include "service_manager.h"
#include "widgets/custom_btn.h"

#include <QButtonGroup>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const char* const kWallCtrlPanelLog = "UI/wall_ctrlpanel";

VideoCtrlPanelBtn* wallCtrlPanelToolBtn(QWidget* parent, const char* name, const QString& tip)
{
    auto* b = new VideoCtrlPanelBtn(parent);
    b->setObjectName(QLatin1String(name));
    b->setToolTip(tip);
    b->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    return b;
}

QLabel* wallCtrlPanelDivider(QWidget* parent)
{
    auto* d = new QLabel(parent);
    d->setObjectName(QStringLiteral("PlayCtrlDivider"));
    d->setFixedHeight(40);
    return d;
}

CustomBtn* wallCtrlPanelTab(QWidget* parent, const QString& text)
{
    auto* b = new CustomBtn(parent);
    b->setObjectName(QStringLiteral("btnWindowPanel"));
    b->setText(text);
    b->setCheckable(true);
    b->setFocusPolicy(Qt::StrongFocus);
    return b;
}

} // namespace

WallCtrlPanel::WallCtrlPanel(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("WallCtrlPanel"));
    resize(744, 200);
    setMaximumHeight(220);
    auto* outer = new QVBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);

    toolBar = new QFrame(this);
    toolBar->setObjectName(QStringLiteral("WallPlayCtrlPanel"));
    toolBar->setFixedHeight(42);
    auto* bar = new QHBoxLayout(toolBar);
    bar->setSpacing(0);
    bar->setContentsMargins(0, 0, 0, 0);
    btnSave = wallCtrlPanelToolBtn(toolBar, "btnWallSavePanel", tr("Save Scene"));
    m_divider = wallCtrlPanelDivider(toolBar);
    btnAudioManager = wallCtrlPanelToolBtn(toolBar, "btnAudioManager", tr("Audio Management"));
    m_divider2 = wallCtrlPanelDivider(toolBar);
    btnSplit = wallCtrlPanelToolBtn(toolBar, "btnSplitPanel", tr("Open Window"));
    btnSplit->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    btnOpen = wallCtrlPanelToolBtn(toolBar, "btnOpenWnd", tr("Open Window by Coordinates"));
    btnClose = wallCtrlPanelToolBtn(toolBar, "btnClosePanel", tr("Close All Windows"));
    btnSplitJoint = wallCtrlPanelToolBtn(toolBar, "btnSplitJointPanel", tr("Splice Screens"));
    btnEnable = wallCtrlPanelToolBtn(toolBar, "btnEnalePanel", tr("Enable All LEDs"));
    btnDisable = wallCtrlPanelToolBtn(toolBar, "btnDisablePanel", tr("Disable All LEDs"));
    btnLock = wallCtrlPanelToolBtn(toolBar, "btnLockPanel", tr("Lock All Windows"));
    btnUnlock = wallCtrlPanelToolBtn(toolBar, "btnUnlockPanel", tr("Unlock All Windows"));
    btnPlay = wallCtrlPanelToolBtn(toolBar, "btnPlayPanel", tr("Start All Decoding"));
    btnStop = wallCtrlPanelToolBtn(toolBar, "btnStopPanel", tr("Stop All Decoding"));
    btnSortByPos = wallCtrlPanelToolBtn(toolBar, "btnSortByPosition", tr("Renumber Windows"));
    btnOK = new CustomMainBtn(toolBar);
    // Not "btnOK": a dialog hosting the panel connects its own OK slot by
    // that name, and would find this button first.
    btnOK->setObjectName(QStringLiteral("btnWallOK"));
    btnOK->setText(tr("Ok"));
    btnOK->setToolTip(tr("Ok"));
    btnOK->hide();
    btnCancel = new CustomComBtn(toolBar);
    btnCancel->setObjectName(QStringLiteral("BtnWallCancelBlack"));
    btnCancel->setText(tr("Cancel"));
    btnCancel->setToolTip(tr("Cancel"));
    btnCancel->hide();
    // The casts give the list a single element type; a mix of button and QLabel pointers would not
    // deduce one.
    for (QWidget* w : {static_cast<QWidget*>(btnSave), static_cast<QWidget*>(m_divider),
                       static_cast<QWidget*>(btnAudioManager), static_cast<QWidget*>(m_divider2),
                       static_cast<QWidget*>(btnSplit), static_cast<QWidget*>(btnOpen),
                       static_cast<QWidget*>(btnClose), static_cast<QWidget*>(btnSplitJoint)})
        bar->addWidget(w);
    bar->addStretch();
    for (QWidget* w : {btnEnable, btnDisable, btnLock, btnUnlock, btnPlay, btnStop, btnSortByPos})
        bar->addWidget(w);
    bar->addStretch();
    bar->addWidget(btnOK);
    bar->addSpacing(10);
    bar->addWidget(btnCancel);
    bar->addSpacing(20);
    outer->addWidget(toolBar);

    stackedWidget = new QStackedWidget(this);
    stackedWidget->setObjectName(QStringLiteral("stackedWidget"));
    oWindow = new WallCtrlWindow(stackedWidget);
    oWindow->setObjectName(QStringLiteral("oWindow"));
    oLED = new WallCtrlLed(stackedWidget);
    oLED->setObjectName(QStringLiteral("oLED"));
    oScenePlan = new WallCtrlScenePlan(stackedWidget);
    oScenePlan->setObjectName(QStringLiteral("oScenePlan"));
    // SetPage hands its page value straight to setCurrentIndex, so the pages must be added in the
    // order of the values PageWindow, PageLed and PageScenePlan.
    stackedWidget->addWidget(oWindow);
    stackedWidget->addWidget(oLED);
    stackedWidget->addWidget(oScenePlan);
    outer->addWidget(stackedWidget);

    tabBar = new QFrame(this);
    tabBar->setObjectName(QStringLiteral("WallCtrlPanelFrame"));
    tabBar->setMaximumHeight(28);
    auto* tabs = new QHBoxLayout(tabBar);
    tabs->setSpacing(0);
    tabs->setContentsMargins(0, 0, 0, 0);
    btnWindow = wallCtrlPanelTab(tabBar, tr("Window"));
    btnLED = wallCtrlPanelTab(tabBar, tr("Virtual LED"));
    btnMap = wallCtrlPanelTab(tabBar, tr("Base Map"));
    btnMap->hide();
    tabs->addStretch();
    tabs->addWidget(btnWindow);
    tabs->addWidget(btnLED);
    tabs->addWidget(btnMap);
    tabs->addStretch();
    outer->addWidget(tabBar);
    m_tabGroup = new QButtonGroup(this);
    m_tabGroup->setExclusive(true);
    m_tabGroup->addButton(btnWindow, PageWindow);
    m_tabGroup->addButton(btnLED, PageLed);
    m_tabGroup->addButton(btnMap, PageScenePlan);

    m_chooser = new PlayCtrlLayout(this, false);
    // As a popup the chooser is a window of its own: it closes on a click outside it, and
    // OnSplitScene has to place it in global coordinates.
    m_chooser->setWindowFlags(Qt::Popup);
    m_chooser->SetLayoutList({21, 0, 2, 3, 4, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20});
    m_chooser->hide();

    connect(oWindow, &WallCtrlWindow::set_layout, this, &WallCtrlPanel::OnSetLayout);
    connect(oWindow, &WallCtrlWindow::set_bottom, this, &WallCtrlPanel::OnSetBottom);
    connect(oWindow, &WallCtrlWindow::set_top, this, &WallCtrlPanel::OnSetTop);
    connect(oWindow, &WallCtrlWindow::close_wnd, this, &WallCtrlPanel::OnCloseWnd);
    connect(oWindow, &WallCtrlWindow::set_lock, this, &WallCtrlPanel::OnSetLock);
    connect(oWindow, &WallCtrlWindow::live_view, this, &WallCtrlPanel::OnLiveView);
    connect(oWindow, &WallCtrlWindow::stop_play, this, &WallCtrlPanel::OnStopPlay);
    connect(oWindow, &WallCtrlWindow::play_back, this, &WallCtrlPanel::OnPlayback);
    // play_record and get_play_time are each connected twice, first to the panel's member of the
    // same name and then to the panel's own handler. Qt runs direct connections in the order they
    // were made, so the first is told before the handler asks the service.
    connect(oWindow, &WallCtrlWindow::play_record, this, &WallCtrlPanel::play_record);
    connect(oWindow, &WallCtrlWindow::get_play_time, this, &WallCtrlPanel::get_play_time);
    connect(oWindow, &WallCtrlWindow::play_record, this, &WallCtrlPanel::OnSeekPlayback);
    connect(oWindow, &WallCtrlWindow::get_play_time, this, &WallCtrlPanel::OnGetPlayTime);
    connect(oWindow, &WallCtrlWindow::maximize, this, &WallCtrlPanel::OnMaximize);
    connect(oWindow, &WallCtrlWindow::pause_play, this, &WallCtrlPanel::OnPausePlay);
    connect(oWindow, &WallCtrlWindow::speed_play, this, &WallCtrlPanel::OnSpeedPlay);
    connect(oWindow, &WallCtrlWindow::set_Sound, this, &WallCtrlPanel::OnSetSound);
    connect(oWindow, &WallCtrlWindow::set_SoundVolume, this, &WallCtrlPanel::OnSetSoundVolume);
    connect(oWindow, &WallCtrlWindow::sig_Audio, this, &WallCtrlPanel::OnAudio);
    connect(oWindow, &WallCtrlWindow::patrol_prev, this, &WallCtrlPanel::OnPreviousPatrol);
    connect(oWindow, &WallCtrlWindow::patrol_next, this, &WallCtrlPanel::OnNextPatrol);
    connect(oWindow, &WallCtrlWindow::patrol_pause, this, &WallCtrlPanel::OnPausePatrol);
    connect(btnAudioManager, &QPushButton::clicked, this,
            &WallCtrlPanel::on_btnAudioManager_clicked);
    // The timer is only prepared here. SetCurPane starts it for a pane of kind 4 and stops it for
    // other kinds, so the service is not polled when there is no play time to show.
    m_playTimer = new ClockTimer(this);
    m_playTimer->setInterval(1000);
    connect(m_playTimer, &ClockTimer::timeout, this, &WallCtrlPanel::OnGetPlayTime);
    connect(oLED, &WallCtrlLed::sig_AddLed, this, &WallCtrlPanel::OnAddLed);
    connect(oLED, &WallCtrlLed::sig_EditLed, this, &WallCtrlPanel::OnEditlLed);
    connect(oLED, &WallCtrlLed::sig_DelLed, this, &WallCtrlPanel::OnDellLed);
    connect(oLED, &WallCtrlLed::sig_EnableLed, this, &WallCtrlPanel::OnEnablelLed);
    connect(btnPlay, &QPushButton::clicked, this, &WallCtrlPanel::on_btnPlay_clicked);
    connect(btnStop, &QPushButton::clicked, this, &WallCtrlPanel::on_btnStop_clicked);
    connect(btnLock, &QPushButton::clicked, this, &WallCtrlPanel::on_btnLock_clicked);
    connect(btnUnlock, &QPushButton::clicked, this, &WallCtrlPanel::on_btnUnlock_clicked);
    connect(btnEnable, &QPushButton::clicked, this, &WallCtrlPanel::on_btnEnable_clicked);
    connect(btnDisable, &QPushButton::clicked, this, &WallCtrlPanel::on_btnDisable_clicked);
    connect(btnClose, &QPushButton::clicked, this, &WallCtrlPanel::on_btnClose_clicked);
    connect(btnSplit, &QPushButton::clicked, this, &WallCtrlPanel::OnSplitScene);
    connect(m_chooser, &PlayCtrlLayout::OnClickLayout, this, &WallCtrlPanel::OnSplitLayout);
    connect(btnWindow, &QPushButton::clicked, this, [this] { SwitchTab(PageWindow); });
    connect(btnLED, &QPushButton::clicked, this, [this] { SwitchTab(PageLed); });
    connect(btnMap, &QPushButton::clicked, this, [this] { SwitchTab(PageScenePlan); });
    connect(btnOK, &QPushButton::clicked, this, &WallCtrlPanel::OnConfirm);
    connect(btnCancel, &QPushButton::clicked, this, &WallCtrlPanel::OnCancel);

    connect(btnOpen, &QPushButton::clicked, this, &WallCtrlPanel::OnOpenByCoord);
    // This has to come last: with a null scene it still runs the page, tool bar and strip updates
    // and stops m_playTimer, so the pages, buttons and timer must exist by now. It leaves the
    // panel disabled until a scene is set.
    SetScene(nullptr);
}

WallCtrlPanel::~WallCtrlPanel() = default;

// Renews the local copies of what the scene knows. Without a scene only the LED list is emptied;
// the wall, capability and mode keep their last values, which is why ApplyScene tests m_scene as
// well as the wall id.
void WallCtrlPanel::CopyFromScene()
{
    WallScene* scene = m_scene.data();
    if (!scene) {
        m_leds.clear();
        return;
    }
    m_wall = scene->Wall();
    m_capability = scene->Capability();
    m_canvasMode = scene->nWorkMode;
    m_leds = scene->GetScene().listLed;
    oScenePlan->SetWall(m_wall.lWallId);
}

void WallCtrlPanel::SetScene(WallScene* scene)
{
    m_scene = scene;
    // The copy comes first because the audio flag below and the rules in ApplyScene read m_wall,
    // m_capability and m_canvasMode.
    CopyFromScene();
    // The wall offers audio management while its decoder has audio outputs.
    m_wallAudio = scene && m_wall.lWallId > 0 && m_canvasMode != 2 && scene->HasAudioOutputs();
    // The page follows what the canvas shows: another wall may show windows
    // where the last one showed LEDs.
    ApplyScene(scene && scene->ShowType() == 1 ? PageLed : PageWindow);
    SetCurPane(scene ? scene->GetCurPane() : nullptr);
}

void WallCtrlPanel::ApplyScene(int page)
{
    setEnabled(m_scene && m_wall.lWallId > 0);
    // The tab needs both conditions: a wall with nMaxLed 0 has no LED tab, and after HideLedTab no
    // wall shows it.
    btnLED->setVisible(!m_ledTabHidden && m_capability.nMaxLed > 0);
    SetPage(page);
    // Canvas mode 0 rules both flags out. With mode 1 and bUsable 1 windowOps is true, while
    // fullScreen depends on the wall being of the KV type and not on bUsable.
    const bool windowOps = m_canvasMode != 0 && m_capability.bUsable != 0;
    const bool fullScreen = m_wall.nWallType == VIDEO_WALL_KV && m_canvasMode != 0;
    oWindow->SetBarState(fullScreen, windowOps, m_wallAudio, m_canvasMode, m_wall.nWallType);
    // A decoder that decodes streams it fetches also plays recordings and
    // takes the pane's choice of stream.
    oWindow->streamFlag = m_capability.bSupportDecode;
    oLED->SetLedList(m_leds);
}

void WallCtrlPanel::SetPage(int page)
{
    // A running plan overrides the requested page and returns before m_page is set, so m_page
    // still names the last normal page. With the tabs disabled, the user cannot leave the plan
    // page through SwitchTab.
    if (m_planRunning) {
        stackedWidget->setCurrentIndex(PageScenePlan);
        btnWindow->setEnabled(false);
        btnLED->setEnabled(false);
        toolBar->hide();
        CVideoWallSceneInfo current;
        svc()->VideoWallGetCurSceneInfo(m_wall.lWallId, current);
        oScenePlan->SetCurrentSceneName(QString::fromUtf8(current.strName.c_str()));
        return;
    }
    m_page = page;
    stackedWidget->setCurrentIndex(page);
    toolBar->show();
    btnWindow->setEnabled(true);
    btnLED->setEnabled(true);
    // The page is often chosen by code and not by a click, so the tab has to be checked here; the
    // exclusive group then unchecks the other one.
    if (page == PageLed)
        btnLED->setChecked(true);
    else if (page == PageWindow)
        btnWindow->setChecked(true);
    // The rules read m_page, so they are applied after it has been updated.
    ApplyToolBarRules();
}

// Decides the buttons from canvas mode, wall type, capability and open page. For example, mode 1
// with bUsable 1 on the window page shows split, open, lock and unlock; on the LED page these go,
// and the two LED buttons take their place. In mode 0 the window page keeps start and stop
// decoding but loses the window operations.
void WallCtrlPanel::ApplyToolBarRules()
{
    const int mode = m_canvasMode;
    const int kind = m_wall.nWallType;
    const bool ops = m_capability.bUsable != 0;
    // Screens are spliced where the decoder opens its windows per screen.
    const bool splice = m_capability.nWndSecond != 0;
    const bool page0 = m_page == PageWindow;
    btnSave->setVisible(mode != 2 && sceneSaveAllowed && kind != VIDEO_WALL_CARD);
    m_divider->setVisible(mode != 2);
    // Four conditions must hold together: mode other than 2, a decoder with audio outputs, the
    // window page and a KV wall. The second divider follows the button so that it does not stand
    // alone.
    const bool audio = mode != 2 && m_wallAudio && page0 && kind == VIDEO_WALL_KV;
    btnAudioManager->setVisible(audio);
    m_divider2->setVisible(audio);
    for (QWidget* w : {btnSplit, btnOpen, btnLock, btnUnlock})
        w->setVisible(ops && page0 && mode != 0);
    // This button does not depend on the page, because on_btnClose_clicked deletes LEDs on the LED
    // page and closes windows otherwise. The tooltip below is chosen from the same m_page and has
    // to stay in step with that handler.
    btnClose->setVisible(ops && mode != 0);
    btnSplitJoint->setVisible(splice && page0 && mode != 0);
    btnSortByPos->setVisible(kind != VIDEO_WALL_DC && page0 && mode != 0);
    btnPlay->setVisible(page0);
    btnStop->setVisible(page0);
    btnEnable->setVisible(m_page == PageLed);
    btnDisable->setVisible(m_page == PageLed);
    if (page0)
        btnClose->setToolTip(tr("Close All Windows"));
    else if (m_page == PageLed)
        btnClose->setToolTip(tr("Delete All LEDs"));
}

void WallCtrlPanel::SwitchTab(int page)
{
    if (!m_scene) {
        UiLog(4, kWallCtrlPanelLog, __LINE__, QStringLiteral("pCurScene is null"));
        return;
    }
    // Clicking the open page's tab folds the page area away; the next click
    // opens it again.
    if (stackedWidget->currentIndex() == page && stackedWidget->isVisible())
        stackedWidget->hide();
    else
        stackedWidget->show();
    // SetPage runs even when the area has just been folded away, so the tool bar and m_page still
    // follow the clicked tab.
    SetPage(page);
    // A right-button drag on the canvas draws what the open page shows.
    m_scene->SetShowType(page == PageLed ? 1 : 0);
}

void WallCtrlPanel::SetCurPane(WallPane* pane)
{
    m_pane = pane;
    oWindow->SetCurPane(pane);
    // The kind is asked after the strip has received the pane, so the timer follows the new pane
    // and not the previous one.
    if (oWindow->PaneKind() == 4)
        m_playTimer->start();
    else
        m_playTimer->stop();
}

void WallCtrlPanel::RefreshStrip()
{
    // A command may have made the canvas rebuild its windows and panes.
    if (m_scene)
        m_pane = m_scene->GetCurPane();
    // Going through SetCurPane even for an unchanged pane lets a command that began or ended a
    // playback start or stop the timer as well.
    SetCurPane(m_pane.data());
}

// False reduces the bar to OK and Cancel; true brings the normal bar back. In the second case the
// listed buttons are all shown first and ApplyToolBarRules then hides those that do not apply, so
// the rules must run last. A page area that SwitchTab had folded away is opened again too.
void WallCtrlPanel::SwitchSelectBar(bool normal)
{
    tabBar->setVisible(normal);
    stackedWidget->setVisible(normal);
    for (QWidget* w : {btnSave, btnSplit, btnClose, btnLock, btnPlay, btnStop, btnOpen, btnUnlock,
                       btnEnable, btnDisable, btnSortByPos, btnSplitJoint, btnAudioManager})
        w->setVisible(normal);
    btnOK->setVisible(!normal);
    btnCancel->setVisible(!normal);
    // The normal bar offers only what the wall and page allow.
    if (normal)
        ApplyToolBarRules();
}

void WallCtrlPanel::HideLedTab()
{
    // The flag makes the hiding last: without it the next ApplyScene would show the tab again for
    // a wall with nMaxLed above 0.
    m_ledTabHidden = true;
    btnLED->hide();
    oLED->hide();
    if (m_page == PageLed)
        SetPage(PageWindow);
}

void WallCtrlPanel::HideAudioButton()
{
    oWindow->SetAudioButtonVisible(false);
}

void WallCtrlPanel::SetScenePlanRunning(bool running)
{
    // SetPage tests this flag, so it is set before either branch leads there.
    m_planRunning = running;
    if (running) {
        SetPage(PageScenePlan);
        return;
    }
    // When the plan ends, the copies are renewed before the rules are applied, and the page comes
    // from what the canvas shows, not from the page open before the plan.
    CopyFromScene();
    ApplyScene(m_scene && m_scene->ShowType() == 1 ? PageLed : PageWindow);
}

// A null plan ends the plan display and returns to the normal pages. The wall is set in both
// cases, and a given plan is filled in before its page is brought up.
void WallCtrlPanel::ShowScenePlan(WALL_ID wallId, const CPatrolPlanInfo* plan)
{
    oScenePlan->SetWall(wallId);
    if (plan)
        oScenePlan->ShowPlan(wallId, *plan);
    SetScenePlanRunning(plan != nullptr);
}

// Returns the current scene or null; a missing scene is logged with the caller's text and the
// caller has to stop.
WallScene* WallCtrlPanel::CurScene(const char* what)
{
    if (!m_scene)
        UiLog(4, kWallCtrlPanelLog, __LINE__, QLatin1String(what));
    return m_scene.data();
}

// The window is found as the parent of the current pane. With no pane, or a parent that is not a
// WallScreen, the text is logged and null returned.
WallScreen* WallCtrlPanel::CurWindow(const char* what)
{
    WallScreen* window = m_pane ? qobject_cast<WallScreen*>(m_pane->parentWidget()) : nullptr;
    if (!window)
        UiLog(4, kWallCtrlPanelLog, __LINE__, QLatin1String(what));
    return window;
}

WallPane* WallCtrlPanel::CurPaneOrLog()
{
    if (!m_pane)
        UiLog(4, kWallCtrlPanelLog, __LINE__, QStringLiteral("pCurPane is null"));
    return m_pane.data();
}

// Code 0 means success and shows nothing, so callers can pass a service result straight in.
void WallCtrlPanel::ShowFailure(int rc)
{
    if (rc != 0)
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, TxtErrCode::GetInstance()->GetErrText(rc)));
}

// Brings the panel in line after a command. The order matters: in canvas mode 1 the scene is
// refreshed first, the copies are then taken from it, and the LED rows are built from those
// copies. The strip comes last because the refresh may have replaced the panes.
void WallCtrlPanel::AfterWallChange()
{
    if (m_scene && m_canvasMode == 1)
        m_scene->RefreshScene();
    CopyFromScene();
    oLED->SetLedList(m_leds);
    RefreshStrip();
}

void WallCtrlPanel::OnSetLayout(VIDEO_LAYOUT_E layout)
{
    // Both lookups run before the test, so a missing window and a missing scene are each logged.
    // The window serves only as a check; the scene applies the layout to its own current window.
    WallScreen* window = CurWindow("pCurScreen is null");
    WallScene* scene = CurScene("pCurScene is null");
    if (!window || !scene)
        return;
    scene->SetCurWindowLayout(layout);
    RefreshStrip();
}

void WallCtrlPanel::OnSetTop()
{
    WallScreen* window = CurWindow("pCurScreen is null");
    if (!window || !m_scene)
        return;
    m_scene->OnScreenToTop(window);
    AfterWallChange();
}

void WallCtrlPanel::OnSetBottom()
{
    WallScreen* window = CurWindow("pCurScreen is null");
    if (!window || !m_scene)
        return;
    m_scene->OnScreenToBottom(window);
    AfterWallChange();
}

void WallCtrlPanel::OnCloseWnd()
{
    WallScreen* window = CurWindow("pCurScreen is null");
    if (!window || !m_scene)
        return;
    m_scene->OnScreenClosed(window);
    // The pane of the closed window must not stay current, so the scene's new choice replaces it
    // before anything is refreshed.
    m_pane = m_scene->GetCurPane();
    AfterWallChange();
}

void WallCtrlPanel::OnSetLock()
{
    WallScreen* window = CurWindow("pCurScreen is null");
    if (!window || !m_scene)
        return;
    // The scene's windows are synchronised only when the toggle returns true, but the panel is
    // refreshed in both cases so that the strip shows the actual state.
    if (window->ToggleLock())
        m_scene->SyncSceneWindows();
    AfterWallChange();
}

void WallCtrlPanel::OnLiveView()
{
    WallPane* pane = CurPaneOrLog();
    if (!pane)
        return;
    // The pane's own channel type: a signal source replays as one.
    pane->ReplayLive();
    RefreshStrip();
}

void WallCtrlPanel::OnOpenByCoord()
{
    WallScene* scene = CurScene("pCurScene is null");
    if (!scene)
        return;
    scene->OpenWindowByCoord();
    AfterWallChange();
}

void WallCtrlPanel::OnPlayback()
{
    WallPane* pane = CurPaneOrLog();
    if (!pane)
        return;
    pane->OnSearchRecord();
    AfterWallChange();
}

void WallCtrlPanel::OnStopPlay()
{
    WallPane* pane = CurPaneOrLog();
    if (!pane || !m_scene)
        return;
    m_scene->StopCurPane();
    RefreshStrip();
}

void WallCtrlPanel::OnMaximize()
{
    WallScreen* window = CurWindow("pCurScreen is null");
    if (!window)
        return;
    if (!m_scene) {
        UiLog(4, kWallCtrlPanelLog, __LINE__, QStringLiteral("m_pCurScene is null"));
        return;
    }
    m_scene->MaxWindow(window);
    RefreshStrip();
}

// Gives the task number by which the service addresses the pane's playback, or -1 for a null pane
// or a play type other than 4. Task 0 counts as valid, since callers test against zero with < 0 or
// >= 0.
int WallCtrlPanel::PlaybackTask(WallPane* pane) const
{
    if (!pane || pane->SubWndInfo().nPlayType != 4)
        return -1;
    return pane->SubWndInfo().nTaskNo;
}

void WallCtrlPanel::OnPausePlay(bool pause)
{
    WallPane* pane = CurPaneOrLog();
    if (!pane)
        return;
    // The patrol is tested first, so a pane inside a patrol window pauses the window's sequence
    // even if it also has a playback task. A pane with neither sends no command, and the strip is
    // still refreshed.
    if (WallScreen* window = PatrolWindow()) {
        // A card wall's sequence is the window's own display, not a binding.
        window->PauseSequence(pause);
    } else if (PlaybackTask(pane) >= 0) {
        ShowFailure(svc()->VideoWallPausePlayback(m_wall.lWallId, pane->WndId(), pane->Index(),
                                                  PlaybackTask(pane), pause ? 1 : 0));
    }
    RefreshStrip();
}

void WallCtrlPanel::OnSpeedPlay(int speed)
{
    WallPane* pane = CurPaneOrLog();
    if (!pane || PlaybackTask(pane) < 0)
        return;
    ShowFailure(svc()->VideoWallSetPlaybackSpeed(m_wall.lWallId, pane->WndId(), pane->Index(),
                                                 PlaybackTask(pane), speed));
}

void WallCtrlPanel::OnSeekPlayback(N_TIME_T time, RECORD_SRC_E)
{
    // The pane is taken without CurPaneOrLog, so having no pane here is an ordinary case and
    // leaves no log entry.
    WallPane* pane = m_pane.data();
    if (!pane || PlaybackTask(pane) < 0)
        return;
    ShowFailure(svc()->VideoWallSeekPlayback(m_wall.lWallId, pane->WndId(), pane->Index(),
                                             PlaybackTask(pane), time));
    // Asks for the position at once, so the display need not wait up to a second for the next
    // timer tick.
    OnGetPlayTime();
}

void WallCtrlPanel::OnGetPlayTime()
{
    // The timer calls this every second; reading m_pane directly keeps a missing pane from filling
    // the log.
    WallPane* pane = m_pane.data();
    if (!pane || PlaybackTask(pane) < 0)
        return;
    CVideoWallPlaybackState state;
    // The answer is used only if it names the task the pane holds now. If the pane holds task 5
    // and the service reports task 4, the time belongs to another playback and is dropped.
    if (svc()->VideoWallGetPlaybackState(m_wall.lWallId, pane->WndId(), pane->Index(), state) == 0
        && state.nTaskNo == PlaybackTask(pane))
        oWindow->SetPlayTime(N_TIME_T(state.nTime));
}

// Sends the pane's sound settings to the service and returns its code, with a failure already
// shown to the user. The service works on a copy, so the caller's value is left alone; after
// success in canvas mode 1 the scene is reloaded to pick up the change.
int WallCtrlPanel::ChangePaneAudio(WallPane* pane, const CAudioOutInfo& audio)
{
    CAudioOutInfo changed = audio;
    const int rc = svc()->VideoWallSetSubWndAudioOut(m_wall.lWallId, pane->WndId(), pane->Index(),
                                                     changed);
    ShowFailure(rc);
    if (rc == 0 && m_scene && m_canvasMode == 1)
        m_scene->RefreshScene();
    return rc;
}

void WallCtrlPanel::OnSetSound(bool on)
{
    WallPane* pane = CurPaneOrLog();
    if (!pane)
        return;
    CAudioOutInfo audio = pane->SubWndInfo().audio;
    // A pane without an audio channel borrows the scene's current one. If that is not above 0
    // either, there is no output to switch and nothing is sent.
    if (audio.lAudioChnId <= 0 && m_scene)
        audio.lAudioChnId = m_scene->CurAudioChannel();
    if (audio.lAudioChnId <= 0)
        return;
    // The flag is inverted: sound on is stored as bMute 0, sound off as 1.
    audio.bMute = on ? 0 : 1;
    if (ChangePaneAudio(pane, audio) == 0)
        RefreshStrip();
}

void WallCtrlPanel::OnSetSoundVolume(int volume)
{
    WallPane* pane = CurPaneOrLog();
    if (!pane || pane->SubWndInfo().audio.lAudioChnId <= 0)
        return;
    CAudioOutInfo audio = pane->SubWndInfo().audio;
    // An unchanged volume is not sent again, which spares a service call and a possible scene
    // refresh. Unlike OnSetSound, this handler borrows no channel: a pane without one is left as
    // it is.
    if (audio.nVolume == volume)
        return;
    audio.nVolume = volume;
    ChangePaneAudio(pane, audio);
}

void WallCtrlPanel::OnAudio()
{
    WallPane* pane = CurPaneOrLog();
    if (!pane)
        return;
    pane->OnAudio();
    RefreshStrip();
}

// Returns the current window only if it has a patrol id above 0 and a scene is set. Callers rely
// on the second condition and use m_scene without testing it. Nothing is logged, as a window
// without a patrol is a normal case.
WallScreen* WallCtrlPanel::PatrolWindow() const
{
    WallScreen* window = m_pane ? qobject_cast<WallScreen*>(m_pane->parentWidget()) : nullptr;
    if (!window || window->Window().lPatrolId <= 0 || !m_scene)
        return nullptr;
    return window;
}

void WallCtrlPanel::OnPreviousPatrol()
{
    if (WallScreen* window = PatrolWindow())
        m_scene->PreviousPatrol(window);
}

void WallCtrlPanel::OnNextPatrol()
{
    if (WallScreen* window = PatrolWindow())
        m_scene->NextPatrol(window);
}

void WallCtrlPanel::OnPausePatrol(bool pause)
{
    if (WallScreen* window = PatrolWindow()) {
        window->PauseSequence(pause);
        RefreshStrip();
    }
}

void WallCtrlPanel::on_btnAudioManager_clicked()
{
    if (!CurScene("pCurScene is null"))
        return;
    // The panes' sound moves on a task of the canvas, which refreshes them.
    m_scene->ConfigAudioOut();
    // Setting the same scene again works out m_wallAudio anew, which AfterWallChange does not do,
    // and with it the audio button.
    SetScene(m_scene.data());
}

void WallCtrlPanel::OnFinishPlayback(WallPane* pane)
{
    // The null test is needed because m_pane may be null as well, and two nulls would compare
    // equal. Notices about panes other than the current one are ignored.
    if (pane && pane == m_pane)
        oWindow->SetCurPane(pane);
}

void WallCtrlPanel::OnRefreshPlayTime(N_TIME_T time, WallPane* pane)
{
    if (pane && pane == m_pane)
        oWindow->SetPlayTime(time);
}

void WallCtrlPanel::OnAddLed()
{
    WallScene* scene = CurScene("pCurScene is null");
    if (!scene)
        return;
    // An empty area: the canvas proposes a strip across the wall's top.
    QRect area(QPoint(0, 0), QPoint(0, 0));
    scene->OnAddLed(area);
    AfterWallChange();
}

void WallCtrlPanel::OnEditlLed(COMMON_ID id)
{
    WallScene* scene = CurScene("pCurScene is null");
    if (!scene)
        return;
    scene->OnEditlLed(id);
    AfterWallChange();
}

void WallCtrlPanel::OnDellLed(COMMON_ID id)
{
    WallScene* scene = CurScene("pCurScene is null");
    if (!scene)
        return;
    scene->OnDellLed(id);
    AfterWallChange();
}

void WallCtrlPanel::OnEnablelLed(COMMON_ID id, bool enable)
{
    WallScene* scene = CurScene("pCurScene is null");
    if (!scene)
        return;
    scene->OnEnablelLed(id, enable);
    AfterWallChange();
}

void WallCtrlPanel::on_btnPlay_clicked()
{
    WallScene* scene = CurScene("pCurScene is null");
    if (!scene)
        return;
    scene->StartAllDecoding();
    // Only the pane and strip are renewed; the LED rows and wall copies are left as they are.
    RefreshStrip();
}

void WallCtrlPanel::on_btnStop_clicked()
{
    WallScene* scene = CurScene("pCurScene is null");
    if (!scene)
        return;
    scene->StopAllDecoding();
    RefreshStrip();
}

void WallCtrlPanel::LockAll(bool lock)
{
    WallScene* scene = CurScene("pCurScene is null");
    if (!scene)
        return;
    scene->LockAllWindows(lock);
    AfterWallChange();
}

void WallCtrlPanel::on_btnLock_clicked()
{
    LockAll(true);
}

void WallCtrlPanel::on_btnUnlock_clicked()
{
    LockAll(false);
}

void WallCtrlPanel::EnableAllLeds(bool enable)
{
    WallScene* scene = CurScene("pCurScene is null");
    if (!scene)
        return;
    scene->EnableAllLeds(enable);
    AfterWallChange();
}

void WallCtrlPanel::on_btnEnable_clicked()
{
    EnableAllLeds(true);
}

void WallCtrlPanel::on_btnDisable_clicked()
{
    EnableAllLeds(false);
}

void WallCtrlPanel::on_btnClose_clicked()
{
    WallScene* scene = CurScene("pCurScene is null");
    if (!scene)
        return;
    // The choice follows the open page, just as the button's tooltip does in ApplyToolBarRules.
    if (m_page == PageLed)
        scene->DeleteAllLeds();
    else
        scene->CloseAllWindows();
    AfterWallChange();
}

void WallCtrlPanel::OnSplitScene()
{
    // The button works as a toggle: a click while the chooser is visible just hides it.
    if (m_chooser->isVisible()) {
        m_chooser->hide();
        return;
    }
    const QPoint top = btnSplit->mapToGlobal(QPoint(0, 0));
    // The size is settled before the move because the position is worked out from the height. With
    // the button's top at y = 500 and a chooser 200 high, it goes to y = 295, leaving a gap of 5
    // pixels above the button.
    m_chooser->adjustSize();
    m_chooser->move(top.x(), top.y() - m_chooser->height() - 5);
    m_chooser->show();
    m_chooser->raise();
}

bool WallCtrlPanel::CheckWallBound()
{
    // The copies are renewed first so that the count uses the scene's present bindings.
    CopyFromScene();
    // There must be at least one binding per screen: 3 columns by 2 rows need 6 entries, and with
    // 5 the split is refused with a message. The 64-bit product keeps large values from
    // overflowing int.
    if (qint64(m_wall.mapBind.size()) >= qint64(m_wall.nCols) * m_wall.nRows)
        return true;
    PopInfo::GetInstance()->ShowMsg(
        PopMsg(0, tr("Window opening is not allowed on areas that are not bound to any decoding "
                     "channel.")));
    return false;
}

void WallCtrlPanel::OnSplitLayout(VIDEO_LAYOUT_E layout)
{
    // The chooser closes before the checks, so it is gone even when the split is refused and does
    // not cover the message.
    m_chooser->hide();
    WallScene* scene = CurScene("pCurScene is null");
    if (!scene || !CheckWallBound())
        return;
    scene->SplitByLayout(layout);
    RefreshStrip();
}

// Restores the normal bar and then starts the patrol of the chosen windows. That signal goes out
// before the one that clears the check boxes, so a directly connected receiver runs while they are
// still set. OnCancel sends the other two signals without it.
void WallCtrlPanel::OnConfirm()
{
    SwitchSelectBar(true);
    emit play_WndsPatrol();
    emit hide_CheckBox();
    emit clear_CheckBox();
}

void WallCtrlPanel::OnCancel()
{
    SwitchSelectBar(true);
    emit hide_CheckBox();
    emit clear_CheckBox();
}

void WallCtrlPanel::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    btnOK->setDefault(true);
}

void WallCtrlPanel::hideEvent(QHideEvent* event)
{
    // The chooser is a separate window and would otherwise stay on screen after the panel is
    // hidden.
    m_chooser->hide();
    QWidget::hideEvent(event);
}

#include "moc_wall_ctrl_panel.cpp"
