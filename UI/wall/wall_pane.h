#pragma once

// One pane of a wall window: the decoder's picture of one sub-window with
// the channel's name, its status marks and its menu, drops of channels,
// sequences and signal sources, the local preview with PTZ, the recording
// search, and the pane's sound on the wall's audio output. It reaches its
// window only through WallPaneHost.

#include "svc_beans_wall.h"
#include "svc_types.h"

#include "app/waitingdlg.h"

#include <QList>
#include <QString>

class CViewRes;
class QAction;
class QLabel;
class QMenu;
class QMimeData;
class VideoPlay;
class WallGrid;
class WallPaneHost;
class WallPaneStatus;
class WallQueryRecord;

// One pane of a window. What it plays is started by its own task thread
// under a waiting overlay that covers only the pane.
class WallPane : public WaitTaskWidget
{
    Q_OBJECT
public:
    // host is the window that holds the pane (null outside a window).
    WallPane(int wndId, int index, QWidget* parent, WallPaneHost* host = nullptr);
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

    WallPaneHost* m_host = nullptr;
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

// The text a pane shows for a channel: its name, or its id when unknown.
QString WallChannelText(CHN_ID channel);
