#pragma once

// The "Operation" tab of the video wall page: the channel tree on the left;
// on the right the row of wall buttons, one canvas per wall (WallArea) and
// the control panel of the selected canvas. Without any wall the right side
// shows the big "Video Wall" button whose menu adds the first wall.

#include "app/page_form.h"
#include "common/observer_bridge.h"
#include "common/service_event.h"

#include "svc_beans_wall.h"
#include "svc_event_codes.h"
#include "svc_types.h"

#include <QHash>
#include <QPointer>

#include <functional>

class ClockTimer;
class CollectPanel;
class CustomMainBtn;
class CustomMenu;
class PatrolPanel;
class WaitWidget;
class WallChannelPanel;
class WallChnPanel;
class QFrame;
class QSplitter;
class QStackedWidget;
class Sidebar;
class WallAddWallBtn;
class WallArea;
class WallCtrlPanel;
class WallCustomMenu;
class WallLocalChn;
class ScenePlanPanel;
class VideoPtz;
class WallPane;
class WallPatrolProgress;
class WallScenePanel;
class WallVideoWall;
class WallScreen;

// A scene switch: the decoder rebuilds every window and replays its panes,
// which takes a while; the page waits under its overlay meanwhile. The wall
// and scene are copied in, so the thread touches no widget.
class SwitchSceneThread : public TaskThread
{
    Q_OBJECT
public:
    SwitchSceneThread(WALL_ID wallId, COMMON_ID sceneId)
        : m_wallId(wallId)
        , m_sceneId(sceneId)
    {}
    WALL_ID WallId() const { return m_wallId; }
    COMMON_ID SceneId() const { return m_sceneId; }

protected:
    int RunTask() override;

private:
    WALL_ID m_wallId = -1;
    COMMON_ID m_sceneId = -1;
};

class WallOperateForm : public PageForm
{
    Q_OBJECT
public:
    static constexpr int kMaxWalls = 20;
    static constexpr int kMaxCardWalls = 2;

    explicit WallOperateForm(QWidget* parent = nullptr);
    ~WallOperateForm() override;

    void RefreshPage() override;

    // An alarm-to-wall task the page did not observe itself (it was made
    // for it): an alarm's channel for the alarm window, or the end of the
    // alarm.
    void RunAlarmTask(const ServiceEvent& event);

    WallArea* Area() const { return oWallArea; }
    WallCtrlPanel* CtrlPanel() const { return oCtrlPanel; }
    WallCustomMenu* MenuPanel() const { return oMenuPanel; }
    WallChannelPanel* ChannelPanel() const { return oGroup; }
    WallChnPanel* ChannelSidePanel() const { return m_chnPanel; }
    WallScenePanel* ScenePanel() const { return oScenePanel; }
    ScenePlanPanel* PlanPanel() const { return oScenePlan; }
    WallLocalChn* LocalChannels() const { return oLocalchn; }
    WallPatrolProgress* PlanCover() const { return m_planCover; }
    PatrolPanel* SequencePanel() const { return oPatrol; }
    CollectPanel* FavouritesPanel() const { return oCollect; }
    // The floating PTZ panel; its open flag is set while it follows the
    // selected pane.
    VideoPtz* PtzPanel() const { return m_pVideoPtz; }
    // The strip over the canvas while a sequence plays on the whole wall.
    WallPatrolProgress* PatrolCover() const { return m_pPatrolProgress; }
    // The overlay over the top-level window after a whole-wall sequence stopped.
    WaitWidget* WaitOverlay() const { return m_pWaitWidget; }
    bool IsWallPatrolShown() const { return m_bWallPatrolShown; }
    // Channel changes arrived and the panes are renamed when the timer ends.
    bool IsChnRefreshPending() const { return m_bChnRefreshPending; }
    Sidebar* SideBar() const { return m_sidebar; }
    CustomMainBtn* AddWallButton() const { return btnAddWall; }
    QFrame* AddWallPanel() const { return m_addWallPanel; }
    WallAddWallBtn* WallButton(WALL_ID wallId) const { return m_mapWallBtn.value(wallId); }
    WALL_ID CurWallId() const { return m_lCurWallId; }

public slots:
    void OnSwitchWall(CVideoWallInfo wall);
    void OnAddWallDC();
    void OnAddWallKV();
    void OnAddWallCard();
    void OnEditWall(WALL_ID wallId);
    void OnDelWall(WALL_ID wallId);
    void OnSelChanged();
    void OnSortByPos();
    // "Save Scene": the wall's content into its current scene, or as a
    // scene of a new or existing name.
    void OnSaveScene();
    void OnSplitJoint();
    // The ticked channels on the selected window (selectedOnly), or from it
    // on across the wall.
    void OnPlayToSelScreen();
    void OnPlayToWall();
    void PlayToWindows(bool selectedOnly);
    // The requests of the scene list, carried out on the wall shown.
    void OnSwitchscene(COMMON_ID sceneId);
    void OnAddScene(COMMON_ID sceneCount);
    void OnEditScene(COMMON_ID sceneId);
    void OnDelScene(COMMON_ID sceneId);
    // A sequence resource in the selected window, or in every window that
    // shares its binding.
    void OnPlayPatrol(COMMON_ID patrolId);
    // "Play on Screen": on a decoding-card wall the selected window plays
    // the sequence; on the other walls the windows are chosen by their check
    // boxes and confirmed on the control panel.
    void OnPatrolToSelScreen();
    void OnPlayWndsPatrol();
    void OnHideCheckBox();
    void OnClearCheckBox();
    void OnCheckAll(bool checked);
    // "Play on Wall": the selected sequence resource across the whole wall.
    void OnPatrolToWall();
    void OnPausePatrol(bool pause);
    void OnStopPatrol();
    // After a stopped whole-wall sequence: the overlay goes and the scene is
    // read again, unless a patrol state came first.
    void OnRefreshScreen();
    // The channel-change timer ran out: every pane shows its name again.
    void OnRefreshChn();
    // The resource side bar for a wall that decodes network video (video
    // channels and sequences) or only its signal sources.
    void RefreshTvwallModel(bool decodeSupported);
    // The whole-wall sequence's strip after a wall switch or a scene event.
    void SetWallPatrolState(bool running, int status);
    // The current wall's canvas reads its scene again.
    void RefreshCurScene();
    // The scene-plan strip's stop and pause; after a stop the wall's scene
    // as the plan left it is read again.
    void OnProcessScenePlanStop();
    void OnProcessScenePlanPause(bool pause);
    // A scene sequence of a wall started, paused or stopped.
    void OnPlayScenesPlan(WALL_ID wallId, const CPatrolPlanInfo& plan);
    void OnPauseScenesPlan(WALL_ID wallId, const CPatrolPlanInfo& plan);
    void OnStopScenesPlan(WALL_ID wallId);

    // The control panel takes the pane (null: the current wall's selected
    // pane); the PTZ panel, while open, moves to a pane that can steer its
    // camera and hides over one that cannot.
    void SelectPane(WallPane* pane);
    // Shows the PTZ panel under the window for its selected pane's camera;
    // anything else closes it.
    void OnShowPtz(WallScreen* window, bool show);

    // The selected pane plays the channel live and the PTZ panel follows it;
    // the selected pane's recording search for the channel, then its
    // playback on the wall.
    void OnPlayStream(CHN_ID lChnId, int lStream);
    void OnPlayback(CHN_ID lChnId);
    // The control panel's time bar: the selected pane's preview plays from
    // the time, or tells its play time.
    void OnPlayRecord(N_TIME_T time, RECORD_SRC_E source);
    void OnGetPlayTime();

    // Favourites: the dialog that files a channel, and the side-bar item
    // shown while the user has a favourites root.
    void OnOpenCollectDialog(CHN_ID channel);
    void OnHideShowCollectPanel(bool show);
    // "Group Management" of the signal sources.
    void OnWallGroupManage();

signals:
    // The login dialog's favourites flag, relayed to the channel tree.
    void hide_chn_col_btn(bool show);

protected:
    void OnTaskFinished(int result, TaskThread* thread) override;
    void hideEvent(QHideEvent* event) override;

private:
    void ReloadWalls();
    void ClearWalls();
    void AddWallButtonFor(const CVideoWallInfo& wall);
    void UpdateWallView();
    void ShowResourcePanel(bool show);
    void AddWall(int kind);
    void OnWallChanged(WALL_ID wallId, int change);
    void OnReportEvent(const ServiceEvent& event);
    void OnSidebarClick(int item);
    void OnScenePlanState(WALL_ID wallId, const CPatrolPlanInfo* plan, bool paused);
    // Shows the error text of a failed library call; true on success.
    bool Succeeded(int rc);
    void UpdateWallPatrolState();
    // A wall's current scene changed: its canvas reads it again and, for
    // the current wall, the whole-wall sequence strip follows.
    void OnSceneChanged(WALL_ID wallId, int change);
    void HidePtz();
    // The current wall's page, or null with the log line.
    WallVideoWall* CurWallPage();
    // The current wall's selected pane, or null with the log line.
    WallPane* SelectedPane() const;
    // While windows are chosen for a sequence the operator stays on this wall.
    void ShowOtherWallButtons(bool show);

    bool m_bControlRight = true;
    bool m_bConfigRight = true;
    WALL_ID m_lCurWallId = -1;
    QHash<WALL_ID, WallAddWallBtn*> m_mapWallBtn;

    QSplitter* m_splitter = nullptr;
    QFrame* m_leftPanel = nullptr;
    QStackedWidget* m_stack = nullptr;
    Sidebar* m_sidebar = nullptr;
    WallChnPanel* m_chnPanel = nullptr;
    WallChannelPanel* oGroup = nullptr;
    WallScenePanel* oScenePanel = nullptr;
    ScenePlanPanel* oScenePlan = nullptr;
    WallLocalChn* oLocalchn = nullptr;
    WallPatrolProgress* m_planCover = nullptr;
    PatrolPanel* oPatrol = nullptr;
    CollectPanel* oCollect = nullptr;
    VideoPtz* m_pVideoPtz = nullptr;
    WallPatrolProgress* m_pPatrolProgress = nullptr;
    bool m_bWallPatrolShown = false;
    // Lent to the top-level window while shown; deleted with the page.
    QPointer<WaitWidget> m_pWaitWidget;
    bool m_bWaitShown = false;
    ClockTimer* m_refreshTimer = nullptr;
    ClockTimer* m_chnRefreshTimer = nullptr;
    bool m_bChnRefreshPending = false;
    // The running or paused scene plan of the shown wall (id -1: none).
    CPatrolPlanInfo m_runningPlan;
    QFrame* m_addWallPanel = nullptr;
    CustomMainBtn* btnAddWall = nullptr;
    CustomMenu* m_addMenu = nullptr;
    QFrame* m_operatePanel = nullptr;
    WallCustomMenu* oMenuPanel = nullptr;
    QWidget* oVideoWallPanel = nullptr;
    WallArea* oWallArea = nullptr;
    WallCtrlPanel* oCtrlPanel = nullptr;

    ObserverBridge<CEventBean> m_events{
        this,
        {SvcEvent::WALL_ALARM_CHANNEL, SvcEvent::WALL_ERROR, SvcEvent::CHANNELS_CHANGED,
         SvcEvent::DECODER_BINDINGS, SvcEvent::WALL_CHANGED, SvcEvent::WALL_SCENES,
         SvcEvent::WALL_AUDIO_OUT, SvcEvent::WALL_WINDOWS, SvcEvent::WALL_LEDS},
        &WallOperateForm::OnReportEvent};
};

// The alarm-to-wall tasks of the session while the video wall page has not
// been made yet: an alarm sending a channel to the alarm window, or the end
// of an alarm that a window still shows, makes the page and hands it the
// task, so that none is lost because nobody opened the page. Once the page
// exists its own observers take them. An installation without an alarm
// window has no such task: the page is not made for it.
class WallAlarmTasks : public QObject
{
    Q_OBJECT
public:
    // madePage: the page's operation tab if it has been made; makePage: the
    // same, made now if need be (null without a wall page).
    WallAlarmTasks(std::function<WallOperateForm*()> madePage,
                   std::function<WallOperateForm*()> makePage, QObject* parent = nullptr);
    ~WallAlarmTasks() override;

    void Attach();
    void Detach();
    bool IsAttached() const { return m_events.IsAttached(); }
    // Tasks that made the page and were handed to it.
    int TasksHandedOver() const { return m_handedOver; }

    void OnReportEvent(const ServiceEvent& event);

private:
    std::function<WallOperateForm*()> m_madePage;
    std::function<WallOperateForm*()> m_makePage;
    int m_handedOver = 0;
    ObserverBridge<CEventBean> m_events{this,
                                        {SvcEvent::WALL_ALARM_CHANNEL, SvcEvent::WALL_ALARM_OVER},
                                        &WallAlarmTasks::OnReportEvent};
};
