#pragma once

// The wall canvas: a wall's screens drawn to scale with the windows of a scene
// over them, each window split into its panes. In mode 2 (offline editing of
// an alarm-to-video-wall task) it only keeps what the operator lays out in the
// scene it holds; nothing reaches the decoder.

#include "svc_beans_wall.h"
#include "svc_types.h"

#include "app/waitingdlg.h"
#include "common/observer_bridge.h"
#include "wall/wall_audio.h"
#include "wall/wall_pane_base.h"

#include <QFrame>
#include <QList>
#include <QWidget>

#include <list>
#include <map>
#include <utility>
#include <vector>

class CViewRes;
class QAction;
class QLabel;
class QMenu;
class QMimeData;
class QPainter;
class ServiceEvent;
class VideoPlay;
class QLabel;
class CustomCheck;
class WallCustomScreen;
class WallGrid;
class WallLedPane;
class WallPaneStatus;
class WallQueryRecord;
class WallScene;
class WallScreen;
class WallScreenStatus;

// One pane of a window. What it plays is started by its own task thread
// under a waiting overlay that covers only the pane.
class WallPane : public WaitTaskWidget
{
    Q_OBJECT
public:
    WallPane(int wndId, int index, QWidget* parent);
    ~WallPane() override;

    // The wall the pane belongs to and the canvas mode (0 read-only, 1 live
    // operation, 2 offline). In modes 0 and 1 the video area shows what the
    // decoder decodes in the pane; mode 2 makes no library call.
    void AttachView(long long wallId, int canvasMode);
    QWidget* VideoArea() const { return m_video; }
    // The pane's record as the library's scene holds it; sequence: its
    // window runs a sequence.
    void SetSubWndInfo(const CVideoWallSceneSubWndInfo& info, bool sequence);
    const CVideoWallSceneSubWndInfo& SubWndInfo() const { return m_info; }
    // Stops what the pane plays: the window's sequence when the window runs
    // one, otherwise by the play type (live, playback, alarm live); 0, or
    // the library's code, shown in a pop-up, with the pane left as it was.
    int OnStop();
    WallPaneStatus* StateStrip() const { return m_stateStrip; }
    WallPaneStatus* CloseStrip() const { return m_closeStrip; }
    // The pane's marks in its top corner keep this far below its top edge
    // (the window's title strip lies over it).
    void SetTopInset(int px);
    // The pane's context menu for its state now.
    void FillContextMenu(QMenu& menu);
    QAction* ActionSetAlarm() const { return m_actSetAlarm; }
    QAction* ActionCancelAlarm() const { return m_actCancelAlarm; }
    QAction* ActionRecover() const { return m_actRecover; }
    QAction* ActionAudio() const { return m_actAudio; }
    QAction* ActionWndInfo() const { return m_actWndInfo; }
    QAction* ActionPreview() const { return m_actPreview; }
    QAction* ActionPtz() const { return m_actPtz; }
    // The local preview of the pane's live channel on this screen, made on
    // the first "Preview" and kept (hidden) until the pane goes; null before.
    VideoPlay* PreviewPlayer() const { return m_preview; }
    // The pane plays live video whose preview is shown and steers a PTZ
    // camera.
    bool IsPtzAvailable() const;
    // The native handle of the shown preview, else null.
    N_HWND GetPreviewHwnd() const;
    // The preview's recording from the time on the record source, seeking
    // within what it loaded when it can; the preview's play time, answered
    // through refresh_play_time.
    void PlayRecordAt(N_TIME_T time, int source);
    void RequestPlayTime();
    // "Turn Audio On" / "Turn Audio Off": the pane's sound goes to the
    // wall's audio output (the operator chooses one when the wall has none
    // yet) or is taken off it; a refusal is shown. Nothing offline.
    void OnAudio();
    // The volume this wall's assignment of the audio output plays at; 50
    // when no pane of the wall uses the output yet.
    int GetAudioVolume(qint64 channel) const;
    // The decoding status of the pane.
    void OnWndInfo();

    int WndId() const { return m_wndId; }
    int Index() const { return m_index; }
    CHN_ID Channel() const { return m_channel; }
    int Stream() const { return m_stream; }
    bool IsSelected() const { return m_selected; }
    QString Text() const { return m_text; }
    // Rights of the bound channel as the library reports them: bit 0 live
    // view, bit 1 playback.
    int Rights() const { return m_rights; }
    // The pane plays live video an alarm started.
    bool IsAlarmLive() const { return m_alarmLive; }

    // Fills this pane's window (selectedOnly) or this window and the windows
    // numbered after it, one channel a pane, through the canvas.
    void BatchPlay(QList<CHN_ID>& channels, int stream, bool selectedOnly);
    // Stops the pane, takes its window out of any sequence binding and
    // starts the channel there on the pane's task thread; a failed stop
    // starts nothing and gives its code. A channel of 0 clears the pane.
    int PlayLive(CHN_ID channel, int stream, int channelType);
    // The pane's window shows the sequence resource (WallScreen::StartPatrol);
    // 0 or the code shown.
    int PlayPatrol(COMMON_ID patrolId);
    // The pane's channel, stream and channel type again; ReplayBound does
    // nothing (0) for a pane without a channel.
    void ReplayLive();
    int ReplayBound();
    // A decoder input (signal source) dropped on the pane plays there with
    // its one stream; nothing when the library does not know the input.
    void PlaySignalSource(CHN_ID channel);
    // Live video of an alarm's channel (play type 11) in the pane; the alarm
    // window store is marked alarming only when the decoder took it. 1
    // without a window, else 0: the outcome shows in the pane's status.
    int PlayAlarmLive(CHN_ID channel);
    // Stops the pane; once stopped, the pane holds no channel any more. A
    // failed stop keeps the channel and shows the error.
    void ClearChannel();
    // Pause and resume of the sequence the pane's window runs, else of the
    // preview.
    void OnPause();
    void OnResume();
    // Calls the preset of the channel (not offline) and keeps it as the
    // pane's preset.
    void GotoPreset(CHN_ID channel, int preset);
    // The pane as a view resource: its window's sequence (type 1) or its
    // channel, stream and preset (type 0).
    void GetViewRes(CViewRes& res) const;
    // The live stream of the local pane with the native handle goes on in
    // this pane's decoding window, through the canvas.
    void PlayTransByWnd(N_HWND handle);

    void SetContent(CHN_ID channel, int stream, const QString& text);
    void SetSelected(bool on);
    // The pane's window shares the selected window's sequence binding: the
    // pane gets the dotted border of related windows.
    void SetSelected(bool on, bool related);
    bool IsRelated() const { return m_related; }
    // The pane's name, and after a refusal ":" and the reason.
    void SetStatus(int code);
    int Status() const { return m_status; }
    // The channel list changed: the name is read again and the status shown
    // with it once more.
    void RefreshStatus();
    // The wall's audio assignment for the pane's window: the pane takes its
    // audio when the assignment names this window and pane, else none.
    void SetAudioOut(int wndId, const CVideoWallAudioOut& out);
    WallGrid* Grid() const { return m_grid; }
    // Channels a drop onto a pane carries: the trees' ticked channels or one
    // channel node; false for anything else.
    static bool ReadDrop(const QMimeData* data, QList<CHN_ID>& channels);

    // The recording search for a channel, without the rights test, then the
    // playback it chose.
    void QueryRecord(CHN_ID channel);
    // Plays on the wall, from the dialog's start to the end of its day, the
    // recording the dialog found; 0 or the library's code (shown).
    int PlayRecord(WallQueryRecord* dialog);
    WallQueryRecord* RecordDialog() const { return m_recordDlg; }

public slots:
    // The close button: stops the pane and leaves it empty.
    void OnClose();
    // The recording search for the pane's channel, then a playback by time;
    // nothing without the channel's playback right.
    void OnSearchRecord();
    // "Preview": the pane's live channel plays in a local player that takes
    // the place of the video area; closing it puts the area back.
    void OnPreview();
    void OnHidePreview();
    // "PTZ Control": the page shows the PTZ panel for the preview.
    void OnShowPtz();

signals:
    void batch_play(int wndId, int index, QList<CHN_ID> channels, int stream, bool selectedOnly);
    void play_trans(int wndId, int index, N_HWND handle);
    void pane_pressed(int wndId, int index);
    // The pane stopped and holds nothing now.
    void pane_cleared(int wndId, int index);
    // A sequence resource dropped onto the pane, for its window.
    void play_patrol(int wndId, int index, COMMON_ID patrolId);
    void pane_double_click();
    void start_preview();
    // The PTZ panel for the preview is wanted (true) or goes (false).
    void show_ptz(bool show);
    // The context menu is being built: the window adds its own entries.
    void screen_contextmenuevent(QMenu& menu);
    // The preview's playback ended, or reported its play time.
    void finish_playback(WallPane* pane);
    void refresh_play_time(N_TIME_T time, WallPane* pane);
    // The pane's audio output was assigned: the canvas reads the wall's
    // assignments again.
    void refresh_audioInfo();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void OnTaskFinished(int result, TaskThread* thread) override;

private:
    WallScreen* Window() const;
    // The stream choice, the live right and the request, then the task.
    int StartLive(CHN_ID channel, int stream, int channelType);
    void RefreshStyle();
    void RefreshStatusIcons();
    void PlaceStatus();
    bool HasContent() const { return m_sequence || m_channel > 0; }
    void CreatePreview();
    // Closes a shown preview: the player stops, the video area comes back.
    void ClosePreview();
    // Keeps the library's drawing of the preview clear of the pane's strips.
    void UpdatePreviewCtrlArea();
    int WallKind() const;
    bool WallHasAudioOut() const;

    long long m_wallId = -1;
    int m_mode = 2;
    bool m_viewAttached = false;
    bool m_sequence = false;
    bool m_related = false;
    bool m_hovered = false;
    bool m_alarmLive = false;
    bool m_signalSource = false;
    int m_rights = 0;
    CVideoWallSceneSubWndInfo m_info;
    QWidget* m_video = nullptr;
    QAction* m_actSetAlarm = nullptr;
    QAction* m_actCancelAlarm = nullptr;
    QAction* m_actRecover = nullptr;
    QAction* m_actAudio = nullptr;
    QAction* m_actWndInfo = nullptr;
    QAction* m_actPreview = nullptr;
    QAction* m_actPtz = nullptr;
    VideoPlay* m_preview = nullptr;
    WallPaneStatus* m_stateStrip = nullptr;
    WallPaneStatus* m_closeStrip = nullptr;
    int m_wndId = 0;
    int m_index = 0;
    CHN_ID m_channel = 0;
    int m_stream = 0;
    int m_status = 0;
    int m_topInset = 0;
    bool m_selected = false;
    QString m_text;
    // m_text names m_channel.
    bool m_textKnown = false;
    WallGrid* m_grid = nullptr;
    QLabel* m_label = nullptr;
    // Made on the first search and kept for the next.
    WallQueryRecord* m_recordDlg = nullptr;
};

// The live request of a pane, on its own thread: the decoder is asked to
// play (not offline, where the request succeeds as it stands) and the
// pane's new record is filled for the pane to take.
class WallDropPlayThread : public TaskThread
{
    Q_OBJECT
public:
    WallDropPlayThread(const CVideoWallLiveParam& request, int canvasMode)
        : m_request(request)
        , m_mode(canvasMode)
    {}
    const CVideoWallSceneSubWndInfo& Result() const { return m_result; }

protected:
    int RunTask() override;

private:
    CVideoWallLiveParam m_request;
    CVideoWallSceneSubWndInfo m_result;
    int m_mode = 2;
};

// One window of the scene with its panes placed by the window's layout. It
// lies on its canvas as a movable rectangle; the canvas answers its
// coordinate conversions and stores its moves.
class WallScreen : public WallPaneBase
{
    Q_OBJECT
public:
    // parent is the canvas; a window outside a canvas never has a wall
    // extent and so is never placed.
    WallScreen(const CVideoWallSceneWndBean& window, QWidget* parent, long long wallId = -1,
               int canvasMode = 2);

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
    int StartPatrol(COMMON_ID patrolId);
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
    const CVideoWallSceneWndBean& Window() const { return m_window; }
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
    void UpdatePane(const CVideoWallSceneSubWndInfo& record, int result);
    // Takes the library's record of this window: the panes are rebuilt when
    // the split or the sequence changed, else they take their records.
    void SetWndInfo(const CVideoWallSceneWndBean& window);
    long long WallId() const { return m_wallId; }
    int CanvasMode() const { return m_mode; }

    // The alarm window: the one window an alarm's channel is sent to. Its
    // wall and window and what it showed before the alarm are kept in the
    // alarm window store.
    bool IsAlarmWindow() const { return m_alarmMark; }
    bool ShowsAlarmVideo() const { return m_alarmVideo; }
    void SetAlarmMark(bool on);
    // true records the window as the alarm window; false puts back what an
    // alarm replaced first.
    void SetAlarming(bool on);
    // A pane's "Set Alarming Window": the canvas makes this window the alarm
    // window (alarm_screen_changed).
    void NotifyAlarmScreenChanged();
    // An alarm's channel in the window: what it shows is kept, the window
    // goes to one pane and plays the channel as alarm live. The store is
    // marked alarming only when the decoder took the stream.
    void ShowAlarmVideo(CHN_ID channel);
    // Puts back what the window showed before the alarm. A refused layout
    // leaves the store alarming and the window as the library has it.
    void RestoreAfterAlarm();
    // The window stops being the alarm window, after a restore.
    void ClearAlarm();
    // The alarm live of a pane was stopped: the window shows no alarm video
    // and the alarm window store is no longer alarming.
    void ClearAlarmPlaying();

    // The sequence the window runs: a decoding-card wall's own sequence, or
    // the binding that shows it. Stopping takes the window out of it (the
    // other windows of a binding go on); 0 or the library's code, shown.
    int OnStopPatrol();
    // Pauses (true) or resumes that sequence; a refusal is shown.
    void PauseSequence(bool pause);
    // The sequence resource the window runs, or 0.
    long long RunningPatrolId() const;

    // The wall's audio output as its canvas keeps it: whether one is in use
    // (or chosen) and which (-1 without a canvas); whether the wall has
    // audio outputs at all; and the operator's choice of one, true with the
    // channel when the choice changed it.
    bool HasWallAudioChn() const;
    qint64 GetWallAudioChn() const;
    bool HasAudioOutputs() const;
    bool ChooseAudioChn(qint64& chosen);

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

// "Start All Decoding" and batch plays: each request stops the pane, then
// plays the channel; each result goes back to the canvas.
class WallBatchPlayThread : public TaskThread
{
    Q_OBJECT
public:
    explicit WallBatchPlayThread(const QList<CVideoWallLiveParam>& requests)
        : m_requests(requests)
    {}

signals:
    // The new pane record (the receiver deletes it), the window, the code.
    void play_finished(CVideoWallSceneSubWndInfo* record, int wndId, int result);

protected:
    int RunTask() override;

private:
    QList<CVideoWallLiveParam> m_requests;
};

// "Stop All Decoding": each pane stopped; the last failure is kept for one
// pop-up after the task.
class WallScreenStopAllThread : public TaskThread
{
    Q_OBJECT
public:
    WallScreenStopAllThread(long long wallId, const QList<QPair<int, int>>& panes)
        : m_wallId(wallId)
        , m_panes(panes)
    {}
    int FailureCode() const { return m_failure; }

signals:
    void stop_play_finished(int wndId, int subWndId);

protected:
    int RunTask() override;

private:
    long long m_wallId = -1;
    QList<QPair<int, int>> m_panes;
    int m_failure = 0;
};

// The wall's audio output moved to another channel: every pane with sound
// is set to it (on 1) or loses its sound (on 0), in order, on its own
// thread. The first refusal ends the task with its code and no signal.
class WallBatchOperateAudioThread : public TaskThread
{
    Q_OBJECT
public:
    WallBatchOperateAudioThread(const QList<CVideoWallAudioOut>& outs, int on)
        : m_outs(outs)
        , m_on(on)
    {}
    int On() const { return m_on; }
    // The code of the last library call.
    int Result() const { return m_result; }

signals:
    void opera_audio_finished(int on);

protected:
    int RunTask() override;

private:
    QList<CVideoWallAudioOut> m_outs;
    int m_on = 0;
    int m_result = 0;
};

class WallScene : public WaitTaskWidget
{
    Q_OBJECT
public:
    explicit WallScene(QWidget* parent = nullptr);
    WallScene(bool followCurrentScene, QWidget* parent);

    // 0 read-only selection, 1 live operation, 2 offline editing of a task.
    int nWorkMode = 1;

    void SetWall(CVideoWallInfo& wall, CADUCapability& capability);
    void SetScene(CVideoWallScene& scene);
    // The held scene with the windows as the canvas shows them now.
    CVideoWallScene& GetScene();
    // The scene's window list becomes the windows' records in canvas order.
    void SyncSceneWindows();
    // Reads the wall's current scene again; nothing in mode 2.
    void RefreshScene();
    WallPane* GetCurPane() const;
    WallScreen* GetCurScreen() const;
    QList<WallScreen*> Windows() const { return m_windows; }
    bool HasNoWindows() const { return m_windows.isEmpty(); }
    // Renumbers the windows by position, top to bottom then left to right;
    // nothing on decoder walls (kind 0).
    void SortWindowsByPos();
    WallScreen* FindScreen(int wndId) const { return WindowById(wndId); }
    // An alarm's channel for this wall's alarm window, if it is on this wall.
    void ShowAlarmChannel(CHN_ID channel);
    // The alarm is over: the alarm window shows again what it replaced.
    void RestoreAlarmWindows();
    // The windows of this wall marked as the alarm window lose the mark and
    // show again what an alarm replaced; except keeps its mark.
    void ClearAlarmWindows(int except = -1);
    // Changes the split of the selected window; its panes beyond the new
    // count lose their channels.
    void SetCurWindowLayout(int layout);
    // The window may take the split layout: a known layout whose panes keep
    // the wall within its pane limit ("No more windows allowed." otherwise).
    bool CanSetScreenLayout(WallScreen* window, int layout);
    void SelectPane(int wndId, int index);
    // No window selected; select_changed tells the panels.
    void ClearSelection() { SelectPane(0, -1); }

    const CVideoWallInfo& Wall() const { return m_wall; }
    const CVideoWallInfo& GetWall() const { return m_wall; }
    const CADUCapability& Capability() const { return m_capability; }
    bool HasWall() const { return m_wall.lWallId > 0; }

    // The wall drawn in the canvas's top-left corner, keeping the aspect of
    // the wall's output pixels.
    int DrawWidth() const;
    int DrawHeight() const;
    int OutputWidth() const { return m_outW; }
    int OutputHeight() const { return m_outH; }
    // Wall positions to canvas pixels and back.
    int PosToCanvasX(int x) const;
    int PosToCanvasY(int y) const;
    int Screen2PosX(int x) const;
    int Screen2PosY(int y) const;
    // Wall positions to the decoder's output pixels and back; out stays as
    // it was while the wall's extent or output size is unknown.
    void OnPos2Pixel(const QRect& pos, QRect& out) const;
    void OnPixel2Pos(const QRect& px, QRect& out) const;
    // The layer the next window opened gets.
    int NextLayer() const { return m_nextLayer; }
    // The smallest window number from 1 up that no window has.
    int NewWindowNo() const;

    // Replaces every window by the windows of a split layout (0 to 20, 21 a
    // custom grid of rows x cols the operator enters in the "Custom" dialog),
    // opened on the decoder in mode 1.
    void SplitByLayout(int layout);
    // Closes every window (on the decoder in mode 1); the library's code.
    int CloseAllWindows();
    // Opens windows at the rectangles, locked and numbered in list order.
    int AddWindows(const QList<QRect>& rects, long long outputChnId);
    // Stops the selected pane.
    int StopCurPane();
    // "Start All Decoding": every pane that holds a channel and does not play
    // it live plays it again, on a task under the waiting overlay (offline:
    // only the records change).
    void StartAllDecoding();
    // "Stop All Decoding": every pane that plays stops and every window that
    // shows a sequence leaves its binding; failures make one pop-up after
    // the task.
    void StopAllDecoding();

    // The wall extent in positions (columns and rows x 10080), read through
    // these pointers by the windows and LEDs at every use.
    int* ExtentX() { return &m_extentX; }
    int* ExtentY() { return &m_extentY; }

    // What a right-button drag draws: 0 a window, 1 an LED.
    void SetShowType(int type);
    int ShowType() const { return m_showType; }
    bool RightButtonHeld() const { return m_rightHeld; }
    bool IsDrawing() const { return m_drawing; }
    // The rubber band of a drag, in canvas pixels; null when none is shown.
    QRect RubberBand() const;

    // Opens a window over a rectangle in positions: snapped to screen edges
    // unless exact, grown to the decoder's minimum, within the pane limit.
    // true when a window was created.
    bool OpenWindow(QRect& pos, qint64 outputChnId, bool exact);
    // May a window open there? Moves the rectangle as the decoder's opening
    // mode asks and gives the output channel to open it on.
    bool CheckOpenArea(QRect& pos, qint64& outputChnId);
    // A corner nearer than 500 positions to its screen's edge jumps onto it.
    void SnapToScreenEdges(QRect& pos) const;
    // The decoder's minimum window size, grown inside the wall.
    void EnsureMinWindowSize(QRect& pos) const;
    // The whole screens under a rectangle.
    QRect FullScreensRect(const QRect& pos) const;
    int TotalPaneCount() const;
    // A corner of the rectangle lies on a screen without a bound output.
    bool IsAreaUnbound(const QRect& pos) const;
    // Window stacking: lowest layer first, renumbered from 1024 when a layer
    // left 10 .. 2048.
    void SortByLayer();
    void SetLayer(WallScreen* window, int layer);
    // Locks or unlocks every window; the first refusal is shown and ends it.
    void LockAllWindows(bool lock);
    // "Open Window by Coordinates": the window-coordinates dialog, then a
    // window over the typed area, exactly.
    void OpenWindowByCoord();
    // Moves a window record: snapped unless noSnap, never below the minimum
    // size; a refusal puts the window back where the scene has it.
    void ApplyWindowMove(CVideoWallSceneWndInfo& window, bool noSnap);

    // The scene's LEDs as panes on the canvas.
    QList<WallLedPane*> LedPanes() const { return m_leds; }
    WallLedPane* FindLed(COMMON_ID ledId) const;
    void AddOrUpdateLed(const CVideoWallLEDBean& led);
    bool RemoveLed(COMMON_ID ledId);
    // Refuses (shown) an area with a corner on an unbound screen or whose
    // inside meets another LED.
    bool CheckLedArea(COMMON_ID ledId, const QRect& area);
    void DeleteAllLeds();
    void EnableAllLeds(bool enable);
    bool IsLedEditing() const { return m_ledEditing; }
    WallCustomScreen* AreaPreview() const { return m_preview; }
    // Full screen of the window, or of its selected pane when it is split,
    // and back; offline (mode 2) a split window becomes one pane and a
    // single pane takes the whole screens it touches.
    void MaxWindow(WallScreen* window);

    // A library event of groups 7 and 11: a changed scene reloads, changed
    // windows and LEDs are refreshed one by one.
    void OnServiceEvent(const ServiceEvent& event);
    // (item id, wall id) pairs of a window or LED change; wall 0 is any wall.
    using ItemPairs = std::list<std::pair<qint64, qint64>>;
    // kind 0 added, 1 deleted, 2 modified; true when the canvas changed.
    bool RefreshWindows(const ItemPairs& windows, int kind);
    bool RefreshWallLeds(const ItemPairs& leds, int kind, bool deviceWide);
    // The decoder's bindings changed: the screens are drawn again.
    void UpdateScreens();
    // Every pane of every window shows its channel's name and status again.
    void RefreshPaneStatus();
    // The wall's audio outputs. The current channel is the one this wall's
    // panes send their sound to (or the one the operator chose while none
    // does), 0 when none; a channel is marked taken while it carries sound.
    // Read again with every scene shown.
    qint64 CurAudioChannel() const { return m_curAudioChn; }
    // The wall has audio outputs (false after a failed or empty query).
    bool HasAudioOutputs() const { return m_audioConfigured; }
    const std::list<qint64>& AudioChannels() const { return m_audioChns; }
    const std::map<qint64, WallAudioChannel>& AudioChannelMap() const { return m_audioChnMap; }
    // The panes take the library's assignments, then the current channel and
    // the taken marks follow what carries sound now.
    void RefreshAudioOut();
    // "Audio Management": the operator's choice of the wall's audio output,
    // applied to every pane with sound on a task under the waiting overlay.
    void ConfigAudioOut();
    // The same choice for a pane: true with the channel when it changed.
    bool ChooseAudioChannel(qint64& chosen);
    // The current channel is taken off another wall that uses it too.
    void ReleaseAudioChannelElsewhere();
    // Places a window where the library has it (a maximised one over its
    // whole screens) and lays its panes out again.
    void RefreshScreenArea(WallScreen* window);

    // Sequence bindings of the scene's windows. Binding and sequence ids are
    // 64-bit throughout; -1 is none.
    long long GetBindingOfWindow(int wndId) const;
    // Every window of the binding that shows the window, itself included.
    void GetBoundWindows(WallScreen* window, QList<WallScreen*>& out) const;
    int GetPatrolBind(long long bindId, CPatrolSceneWndsBindInfo& out) const;
    bool HasPatrolBind(const CPatrolSceneWndsBindInfo& bind) const;
    void AddPatrolBind(const CPatrolSceneWndsBindInfo& bind);
    void UpdatePatrolBind(const CPatrolSceneWndsBindInfo& bind);
    // Deleted in the library, then in the scene; a refusal is shown and
    // the binding kept (false).
    bool DeletePatrolBind(long long bindId);
    // The same, giving 0 or the library's code.
    int DropPatrolBind(long long bindId);
    // Copies of the bindings that show a sequence, in list order.
    void GetBindsOfPatrol(long long patrolId, std::vector<CPatrolSceneWndsBindInfo>& out) const;
    // A deleted sequence (-1): the bindings left without one are deleted.
    void RemoveOrphanBindings(long long patrolId);
    // A changed sequence: its bindings take its dwell time and start again.
    void ReapplySequenceBindings(long long patrolId);
    void FillBindingWindows(CPatrolSceneWndsBindInfo& bind,
                            const QList<WallScreen*>& windows) const;
    void MarkBoundWindows(long long bindId, const QList<WallScreen*>& windows);
    // Takes the windows out of their bindings: a binding left without windows
    // is deleted, the others are changed and played again. The first refusal
    // is shown and ends it; 0 or that code.
    int DetachWindowsFromPatrols(const QList<WallScreen*>& windows);
    // Play control of the window's binding; failures are shown.
    void PreviousPatrol(WallScreen* window);
    void NextPatrol(WallScreen* window);
    void PausePatrol(WallScreen* window, bool pause);
    // The whole-wall sequence display of the scene; true on success.
    bool SetGroupPatrolStatus(bool running);
    bool StartWallSeqDisplay(COMMON_ID patrolId);
    bool PauseWallSeqDisplay(bool pause);
    bool StopWallSeqDisplay();

    // Choosing several windows by their check boxes.
    void SetSelectMode(bool on) { m_selectMode = on; }
    bool IsSelectMode() const { return m_selectMode; }
    void ShowCheckBoxes();
    void HideCheckBoxes();
    void ClearCheckBoxes();
    void CheckAllWindows(bool checked);
    // The checked windows in ascending window number.
    QList<WallScreen*>& GetCheckedWindows();

public slots:
    // Canvas pixels to wall positions and back, answered during the
    // emission of the windows' and LEDs' conversion signals.
    void OnScreen2PosX(const int& x, qint32& pos);
    void OnScreen2PosY(const int& y, qint32& pos);
    void OnPos2Screen(const QRect& pos, QRect& px);
    void OnScreenMoved(CVideoWallSceneWndInfo& window);
    void OnEditScreen(CVideoWallSceneWndInfo& window);
    void OnScreenClosed(WallScreen* window);
    void OnScreenToTop(WallScreen* window);
    void OnScreenToBottom(WallScreen* window);
    // The area typed in a coordinate dialog (output pixels) previewed on
    // the canvas; an empty area hides the preview's size.
    void OnWndAreaChanged(QRect& px);
    // The LED dialog for a new LED over an area in positions.
    void OnAddLed(QRect& area);
    void OnEditlLed(COMMON_ID ledId);
    void OnDellLed(COMMON_ID ledId);
    void OnEnablelLed(COMMON_ID ledId, bool enable);
    void OnCheckLedArea(COMMON_ID ledId, QRect& area, bool& ok);
    void OnDLedCount(qint32& scrolling, qint32& fixed);
    void OnCalRealPointSize(qint32 px, double& out);
    void onLedPaneMoved(COMMON_ID ledId, QRect& area);
    // The automatic font size and letter spacing of an LED, and its area
    // fitted to the text.
    void OnCalcAutoSize(CVideoWallLEDBean& led);
    // Every pane takes its audio assignment; the scene's windows follow.
    void OnRefreshAudioInfo();

signals:
    void select_changed();
    void sel_chn(CHN_ID channel);
    void sig_SelectScreen(WallScreen* previous, WallScreen* current);
    // A window of this wall is about to become the alarm window: there is
    // one for all walls, so the other walls give up theirs first.
    void alarm_window_changing();
    // A newly selected window shows this sequence resource.
    void sel_patrol(qint64 patrolId);
    // A window's pane asked for the PTZ panel (show) or closed it.
    void show_ptz(WallScreen* window, bool show);
    void finish_playback(WallPane* pane);
    void refresh_play_time(N_TIME_T time, WallPane* pane);
    // The windows show their coordinates (while a window is drawn or set).
    void show_screen_coord(bool show);
    void show_led_coord(bool show);

protected:
    void OnTaskFinished(int result, TaskThread* thread) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void PaintDrawHint(QPainter& painter, int drawnWidth);
    // Runs the "Custom" dialog offering the wall's own grid; false when the
    // decoder gives no minimum window or the operator cancels.
    bool AskCustomGrid(int& rows, int& cols);

private slots:
    void OnPlayFinished(CVideoWallSceneSubWndInfo* record, int wndId, int result);
    void OnStopPlayFinished(int wndId, int subWndId);
    void OnBatchPlay(int wndId, int index, QList<CHN_ID> channels, int stream, bool selectedOnly);
    // A double click on a pane: the window to full screen and back.
    void OnPaneDoubleClicked(WallScreen* window);
    // The library hands the local pane's stream to the wall window; a
    // refusal is shown with its error text.
    void OnPlayTrans(int wndId, int index, N_HWND handle);
    // The batch audio task set every pane (on 1) or took their sound (on 0).
    void OnOperateFinished(int on);

private:
    void RebuildWindows();
    WallScreen* CreateScreenWidget(CVideoWallSceneWndBean bean);
    WallLedPane* CreateLedWidget(const CVideoWallLEDBean& led);
    // The LED panes follow the scene's LED list.
    void SyncLeds();
    void SetScreenMinSize(WallScreen* window);
    void SetRightButtonHeld(bool held);
    // May a right-button drag start drawing here?
    bool CheckStartDraw();
    void FinishDraw(const QRect& px);
    // The wall's screens in positions, row by row, with their outputs.
    struct ScreenCell
    {
        QRect pos;
        long long output = 0;
    };
    QList<ScreenCell> ScreenCells() const;
    // Runs the LED dialog over the canvas for a record.
    void RunLedDialog(const CVideoWallLEDBean& led);
    // The scene's windows are those shown, in the same places and splits:
    // only their panes changed.
    bool SameWindows(const CVideoWallScene& scene) const;
    void PlaceWindows();
    QRect CanvasRect(const QRect& wallRect) const;
    void StorePane(WallScreen* window, int index, CHN_ID channel, int stream, int channelType);
    WallScreen* WindowById(int wndId) const;
    // A library code shown as a pop-up; true for 0.
    static bool ShowResult(int rc);

    void OnReportEvent(const ServiceEvent& event);
    // Sequence resources changed: the bindings follow, then the scene.
    void OnPatrolEvent(const ServiceEvent& event);
    void MarkAlarmWindow(int wndId);
    bool RefreshWindow(int wndId, int kind);
    bool RefreshLed(COMMON_ID ledId, int kind);

    using AudioOuts = std::map<long long, std::list<CVideoWallAudioOut>>;
    // The channels of the wall's decoder, their names and who uses them.
    void RefreshAudioChannels();
    // The first pane of the canvas whose sound goes to the channel.
    bool FindAudioUseHere(qint64 channel, CVideoWallAudioOut& use) const;
    // The first assignment of another wall to the channel.
    bool FindAudioUseElsewhere(qint64 channel, const AudioOuts& outs,
                               CVideoWallAudioOut& use) const;
    // Taken exactly for the channel, when it is above 0.
    void MarkAudioTaken(qint64 channel);
    void ApplyAudioChannel(int on);

    bool m_follow = true;
    int m_extentX = 0;
    int m_extentY = 0;
    int m_showType = 0;
    bool m_rightHeld = false;
    bool m_drawing = false;
    bool m_bandShown = false;
    bool m_ledEditing = false;
    QPoint m_pressPoint;
    QPoint m_bandStart;
    QPoint m_curCorner;
    QPoint m_lastPoint;
    QList<WallLedPane*> m_leds;
    WallCustomScreen* m_preview = nullptr;
    int m_outW = 0;
    int m_outH = 0;
    int m_nextLayer = 1024;
    CVideoWallInfo m_wall;
    CADUCapability m_capability;
    CVideoWallScene m_scene;
    QList<WallScreen*> m_windows;
    QList<WallScreen*> m_checked;
    bool m_selectMode = false;
    qint64 m_curAudioChn = 0;
    bool m_audioConfigured = true;
    std::list<qint64> m_audioChns;
    std::map<qint64, WallAudioChannel> m_audioChnMap;
    int m_selWnd = 0;
    int m_selPane = -1;
    // The end of an alarm that took a window over (live operation only).
    ObserverBridge<CEventBean> m_events{
        this, {SvcEvent::WALL_ALARM_OVER}, &WallScene::OnReportEvent};
    ObserverBridge<CEventBean> m_patrolEvents{
        this, {SvcEvent::PATROLS_CHANGED}, &WallScene::OnPatrolEvent};
};

// The text a pane shows for a channel: its name, or its id when unknown.
QString WallChannelText(CHN_ID channel);
