#pragma once

// The wall control panel under the canvas: a tool bar of whole-wall commands
// (save scene, audio management, open windows, close all, splice screens,
// LEDs on or off, lock or unlock all, start or stop all decoding, renumber),
// the confirm bar while windows are chosen for a sequence, and three pages:
// the selected window and pane, the wall's virtual LEDs and the running scene
// plan. It keeps copies of the canvas's wall and capability and offers the
// commands they allow; the commands act on the canvas, its selected window or
// pane. "Save Scene", "Splice Screens" and "Renumber Windows" are wired by
// the owner.

#include "app/client_types.h"
#include "pane/video_ctrl_panel_btn.h"
#include "video/layout_manager.h"
#include "widgets/custom_btn.h"

#include "svc_beans_seqplan.h"
#include "svc_beans_wall.h"
#include "svc_types.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <list>

class ClockTimer;
class PlayCtrlLayout;
class QButtonGroup;
class QFrame;
class QLabel;
class QStackedWidget;
class WallCtrlLed;
class WallCtrlScenePlan;
class WallCtrlWindow;
class WallPane;
class WallScene;
class WallScreen;

class WallCtrlPanel : public QWidget
{
    Q_OBJECT
public:
    enum Page { PageWindow = 0, PageLed = 1, PageScenePlan = 2 };

    explicit WallCtrlPanel(QWidget* parent = nullptr);
    ~WallCtrlPanel() override;

    // Binds the panel to a canvas (null: none) and refreshes everything from it.
    void SetScene(WallScene* scene);
    void SetCurPane(WallPane* pane);
    // false: the confirm bar for choosing windows; true: the normal bar.
    void SwitchSelectBar(bool normal);
    void HideLedTab();
    void HideAudioButton();
    // While a plan runs only its page shows, with the wall's current scene.
    void SetScenePlanRunning(bool running);
    // The owner's report of the wall's scene plan: the plan shown on its page
    // while it runs, null when none runs.
    void ShowScenePlan(WALL_ID wallId, const CPatrolPlanInfo* plan);
    void SetPage(int page);
    int CurrentPage() const { return m_page; }

    // The owner's permission to save scenes.
    bool sceneSaveAllowed = true;

    WallPane* CurPane() const { return m_pane.data(); }
    WallCtrlWindow* WindowPage() const { return oWindow; }
    WallCtrlLed* LedPage() const { return oLED; }
    WallCtrlScenePlan* ScenePlanPage() const { return oScenePlan; }
    PlayCtrlLayout* SplitChooser() const { return m_chooser; }

    QFrame* toolBar = nullptr;
    VideoCtrlPanelBtn* btnSave = nullptr;
    VideoCtrlPanelBtn* btnAudioManager = nullptr;
    VideoCtrlPanelBtn* btnSplit = nullptr;
    VideoCtrlPanelBtn* btnOpen = nullptr;
    VideoCtrlPanelBtn* btnClose = nullptr;
    VideoCtrlPanelBtn* btnSplitJoint = nullptr;
    VideoCtrlPanelBtn* btnEnable = nullptr;
    VideoCtrlPanelBtn* btnDisable = nullptr;
    VideoCtrlPanelBtn* btnLock = nullptr;
    VideoCtrlPanelBtn* btnUnlock = nullptr;
    VideoCtrlPanelBtn* btnPlay = nullptr;
    VideoCtrlPanelBtn* btnStop = nullptr;
    VideoCtrlPanelBtn* btnSortByPos = nullptr;
    CustomMainBtn* btnOK = nullptr;
    CustomComBtn* btnCancel = nullptr;
    QStackedWidget* stackedWidget = nullptr;
    QFrame* tabBar = nullptr;
    CustomBtn* btnWindow = nullptr;
    CustomBtn* btnLED = nullptr;
    CustomBtn* btnMap = nullptr;

signals:
    void play_record(N_TIME_T time, RECORD_SRC_E source);
    void get_play_time();
    void play_WndsPatrol();
    void hide_CheckBox();
    void clear_CheckBox();
    void set_layout(VIDEO_LAYOUT_E layout);

public slots:
    void OnFinishPlayback(WallPane* pane);
    void OnRefreshPlayTime(N_TIME_T time, WallPane* pane);

private slots:
    void OnSetLayout(VIDEO_LAYOUT_E layout);
    void OnSetBottom();
    void OnSetTop();
    void OnCloseWnd();
    void OnSetLock();
    // "Open Window by Coordinates" on the canvas.
    void OnOpenByCoord();
    // The strip's "Playback": the selected pane's recording search.
    void OnPlayback();
    void OnLiveView();
    void OnStopPlay();
    void OnMaximize();
    void OnPausePlay(bool pause);
    void OnSpeedPlay(int speed);
    // A time picked on the strip's timeline: the pane's recording goes on
    // from there.
    void OnSeekPlayback(N_TIME_T time, RECORD_SRC_E source);
    // The strip's timeline follows the pane's recording.
    void OnGetPlayTime();
    void OnSetSound(bool on);
    void OnSetSoundVolume(int volume);
    void OnAudio();
    void OnPreviousPatrol();
    void OnNextPatrol();
    void OnPausePatrol(bool pause);
    void on_btnAudioManager_clicked();
    void OnAddLed();
    void OnEditlLed(COMMON_ID id);
    void OnDellLed(COMMON_ID id);
    void OnEnablelLed(COMMON_ID id, bool enable);
    void on_btnPlay_clicked();
    void on_btnStop_clicked();
    void on_btnLock_clicked();
    void on_btnUnlock_clicked();
    void on_btnEnable_clicked();
    void on_btnDisable_clicked();
    void on_btnClose_clicked();
    void OnSplitScene();
    void OnSplitLayout(VIDEO_LAYOUT_E layout);
    void OnConfirm();
    void OnCancel();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void CopyFromScene();
    void ApplyScene(int page);
    void ApplyToolBarRules();
    void SwitchTab(int page);
    bool CheckWallBound();
    void RefreshStrip();
    // The selected window, or null with the log line the command needs.
    WallScreen* CurWindow(const char* what);
    WallScene* CurScene(const char* what);
    WallPane* CurPaneOrLog();
    // The error text of a refused library call.
    void ShowFailure(int rc);
    // After a change of windows or LEDs: the canvas reads the wall again and
    // the LED page and strip follow it.
    void AfterWallChange();
    // In the alarm-task editor the wall is laid out offline: the change goes
    // into the canvas's scene only. False in the other canvas modes.
    void LockAll(bool lock);
    void EnableAllLeds(bool enable);
    // The pane's recording task, when it plays one; -1 otherwise.
    int PlaybackTask(WallPane* pane) const;
    // The window of the selected pane when it shows a sequence, with a canvas.
    WallScreen* PatrolWindow() const;
    // The pane's audio output with new values; a refusal is shown.
    int ChangePaneAudio(WallPane* pane, const CAudioOutInfo& audio);

    PlayCtrlLayout* m_chooser = nullptr;
    QLabel* m_divider = nullptr;
    QLabel* m_divider2 = nullptr;
    QButtonGroup* m_tabGroup = nullptr;
    WallCtrlWindow* oWindow = nullptr;
    WallCtrlLed* oLED = nullptr;
    WallCtrlScenePlan* oScenePlan = nullptr;
    bool m_wallAudio = false;
    QPointer<WallPane> m_pane;
    QPointer<WallScene> m_scene;
    CVideoWallInfo m_wall;
    CADUCapability m_capability;
    std::list<CVideoWallLEDBean> m_leds;
    int m_canvasMode = 1;
    int m_page = PageWindow;
    bool m_planRunning = false;
    bool m_ledTabHidden = false;
    // Moves the strip's timeline while the selected pane plays a recording.
    ClockTimer* m_playTimer = nullptr;
};
