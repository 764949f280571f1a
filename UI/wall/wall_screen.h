#pragma once

// One window of a wall scene on the canvas: its record, its panes laid out
// by the split, its title strip, its actions (lock, layer, full screen, the
// alarm window, sequences, audio) and its moves. It reaches the canvas only
// through WallSceneContext.

#include "svc_beans_wall.h"
#include "svc_types.h"

#include "wall/wall_pane_base.h"
#include "wall/wall_pane_host.h"

#include <QList>
#include <QString>

class CustomCheck;
class QAction;
class QLabel;
class QMenu;
class WallPane;
class WallSceneContext;
class WallScreenStatus;

// One window of the scene with its panes placed by the window's layout. It
// lies on its canvas as a movable rectangle; the canvas answers its
// coordinate conversions and stores its moves. Its panes reach it as their
// host.
class WallScreen : public WallPaneBase, public WallPaneHost
{
    Q_OBJECT
public:
    // canvas is the canvas the window lies on (its widget the parent); a
    // window outside a canvas never has a wall extent and so is never placed.
    WallScreen(const CVideoWallSceneWndBean& window, WallSceneContext* canvas,
               long long wallId = -1, int canvasMode = 2);

    // The window record with its panes' records.
    CVideoWallSceneWndInfo CollectPaneInfos() const;
    // With store the rectangle becomes the record's position; then the
    // window is placed on the canvas.
    void SetArea(const QRect& pos, bool store);
    // The lock state: the record's lock, or a decoder whose windows cannot
    // move; and the output-pixel coordinates.
    void RefreshInfo();
    // Every pane shows its channel's name and stored status again.
    void RefreshPaneStatus();
    // Locks an unlocked window, unlocks a locked one: in the library (not on
    // the offline canvas), then in the record; false, with the refusal shown
    // and the record unchanged, when the library refuses.
    bool ToggleLock();
    // The window's split layout: on the decoder in live operation, then in
    // the record, whose panes past the new count go, and the panes are laid
    // out again; false, with the refusal shown, when the decoder refuses.
    bool SetLayout(int layout);
    // Shows a sequence resource in the window: on a decoding-card wall as the
    // window's own sequence, otherwise bound to the window (or to every
    // window of the binding it was in), which the canvas then selects; 0 or
    // the code shown.
    int StartPatrol(COMMON_ID patrolId) override;
    QString CoordText() const;
    // Blocked while the canvas's right-button drag draws a window; passed
    // to the panes.
    void SetInputBlocked(bool held);
    bool IsInputBlocked() const { return m_rightHeld; }
    // Raises the window, then each pane.
    void RaiseWithPanes();
    bool IsSelected() const { return m_selected; }
    void SetSelected(bool on);

    int WndId() const { return m_window.nWndId; }
    const CVideoWallSceneWndBean& Window() const override { return m_window; }
    CVideoWallSceneWndBean& Window() { return m_window; }
    QList<WallPane*> Panes() const { return m_panes; }
    WallPane* Pane(int index) const { return m_panes.value(index); }
    int PaneCount() const { return m_panes.size(); }
    // Rebuilds the panes after the window's layout or panes changed.
    void RefreshLayout();
    // Takes a new record of the same window whose split did not change:
    // the panes stay and take their new records.
    void UpdatePanes(const CVideoWallSceneWndBean& window);
    // One pane takes a new record and shows the code as its status.
    void UpdatePane(const CVideoWallSceneSubWndInfo& record, int result) override;
    // Takes the library's record of this window: the panes are rebuilt when
    // the split or the sequence changed, else they take their records.
    void SetWndInfo(const CVideoWallSceneWndBean& window);
    long long WallId() const { return m_wallId; }
    int CanvasMode() const { return m_mode; }

    // The alarm window: the one window an alarm's channel is sent to. Its
    // wall and window and what it showed before the alarm are kept in the
    // alarm window store.
    bool IsAlarmWindow() const override { return m_alarmMark; }
    bool ShowsAlarmVideo() const override { return m_alarmVideo; }
    void SetAlarmMark(bool on);
    // true records the window as the alarm window; false puts back what an
    // alarm replaced first.
    void SetAlarming(bool on);
    // A pane's "Set Alarming Window": the canvas makes this window the alarm
    // window (alarm_screen_changed).
    void NotifyAlarmScreenChanged() override;
    // An alarm's channel in the window: what it shows is kept, the window
    // goes to one pane and plays the channel as alarm live. The store is
    // marked alarming only when the decoder took the stream.
    void ShowAlarmVideo(CHN_ID channel);
    // Puts back what the window showed before the alarm. A refused layout
    // leaves the store alarming and the window as the library has it.
    void RestoreAfterAlarm() override;
    // The window stops being the alarm window, after a restore.
    void ClearAlarm() override;
    // The alarm live of a pane was stopped: the window shows no alarm video
    // and the alarm window store is no longer alarming.
    void ClearAlarmPlaying() override;

    // The sequence the window runs: a decoding-card wall's own sequence, or
    // the binding that shows it. Stopping takes the window out of it (the
    // other windows of a binding go on); 0 or the library's code, shown.
    int OnStopPatrol() override;
    // Pauses (true) or resumes that sequence; a refusal is shown.
    void PauseSequence(bool pause) override;
    // The sequence resource the window runs, or 0.
    long long RunningPatrolId() const override;

    // The wall's audio output as its canvas keeps it: whether one is in use
    // (or chosen) and which (-1 without a canvas); whether the wall has
    // audio outputs at all; and the operator's choice of one, true with the
    // channel when the choice changed it.
    bool HasWallAudioChn() const override;
    qint64 GetWallAudioChn() const override;
    bool HasAudioOutputs() const override;
    bool ChooseAudioChn(qint64& chosen) override;

    // What the panes ask of their window besides.
    bool IsWindowLocked() const override { return IsLocked(); }
    int WallKind() const override;
    void SelectPane(int index) override;
    void LeaveSequenceBinding() override;

    // The title strip along the window's top: edit, lock and close while a
    // pane of the window is selected, the window's corners in the wall's
    // pixels while the canvas asks for coordinates.
    WallScreenStatus* Title() const { return m_title; }
    void UpdateTitle();
    // The window became the selected one (or stopped being it); the strip
    // shows where the wall allows window operations.
    void SetTitleSelected(bool selected);
    // The lock icon for a locked window; the edit button while the window
    // is not in full screen.
    void SetLockIcon(bool locked);
    // The alarm-window mark beside the window number (not on DC walls).
    void UpdateAlarmMark();
    QWidget* AlarmMark() const { return m_alarmMarkBtn; }
    // Whether the window (or a pane of it) is in full screen, and whether
    // full screen is offered: a single pane when the window may be operated
    // and is unlocked; a split window on a KV wall while it shows no
    // sequence.
    void GetMaxState(bool& maximised, bool& offered) const;
    // Normal becomes full screen (of the pane sub in a split window, else of
    // the window); full screen becomes normal.
    void ToggleMaxState(int sub);

    // The box that chooses several windows (KV and decoding-card walls
    // only; none on a decoder wall, where IsChecked is false). While shown,
    // a click on a pane toggles it.
    void ShowCheckBox();
    void HideCheckBox();
    void SetChecked(bool on);
    void Uncheck();
    bool IsChecked() const;
    CustomCheck* CheckBox() const { return m_check; }

public slots:
    // The strip's buttons: the canvas closes the window; edits its record.
    void OnClose();
    void OnEdit();
    // Appends the window's entries (layer, lock, full screen) to a pane's or
    // its preview's context menu, on a KV wall that allows window operations.
    void OnContextMenu(QMenu& menu);

signals:
    void pane_pressed(int wndId, int index);
    void batch_play(int wndId, int index, QList<CHN_ID> channels, int stream, bool selectedOnly);
    void play_trans(int wndId, int index, N_HWND handle);
    void play_patrol(int wndId, int index, COMMON_ID patrolId);
    // A pane of the window was double-clicked.
    void pane_double_click(WallScreen* window);
    // A pane asked to make this window the alarm window.
    void alarm_screen_changed(int wndId);
    // The window was moved or resized by 100 positions or more.
    void screen_moved(CVideoWallSceneWndInfo& window);
    // Window actions, for the canvas.
    void close_screen(WallScreen* window);
    void wnd_to_top(WallScreen* window);
    void wnd_to_bottom(WallScreen* window);
    void edit_screen(CVideoWallSceneWndInfo& window);
    // A pane of the window asked for the PTZ panel (show) or closed it.
    void show_ptz(WallScreen* window, bool show);
    // A pane's preview ended its playback or reported its play time.
    void finish_playback(WallPane* pane);
    void refresh_play_time(N_TIME_T time, WallPane* pane);
    // A pane's audio output was assigned.
    void refresh_audioInfo();

public slots:
    // The base's drag result: moves under 100 positions on every side are
    // rounding and are dropped.
    void OnScreenMoved(QRect& pos);
    // While the coordinate dialog is open the window shows its coordinates.
    void OnShowCoord(bool show);

private:
    void LoadAlarmState();
    WallSceneContext* m_canvas = nullptr;
    QAction* m_actTop = nullptr;
    QAction* m_actBottom = nullptr;
    QAction* m_actLock = nullptr;
    QAction* m_actFull = nullptr;
    // Reads the window again from the library and lays its panes out.
    void ReloadWindow();

    long long m_wallId = -1;
    int m_mode = 2;
    bool m_alarmMark = false;
    bool m_alarmVideo = false;
    // A restore after an alarm runs: the panes' stops leave the store to it.
    bool m_restoring = false;
    bool m_rightHeld = false;
    bool m_selected = false;
    bool m_showCoord = false;
    CVideoWallSceneWndBean m_window;
    QList<WallPane*> m_panes;
    QLabel* m_number = nullptr;

    void BuildTitle();
    // The strip over the top edge; the panes keep below it while it shows.
    void PlaceTitle();
    bool HasSelectedPane() const;
    WallScreenStatus* m_title = nullptr;
    QWidget* m_alarmMarkBtn = nullptr;
    CustomCheck* m_check = nullptr;
};
