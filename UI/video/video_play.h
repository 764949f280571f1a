#pragma once

// One rectangle of video: a pane hands the native handle of its video area
// to the library, which draws into it. The pane sends its blocking media
// calls to its worker, off the GUI thread, observes the library's events
// of its handle, mirrors the play status and shows errors and the no-video
// picture.

#include "app/client_types.h"
#include "common/observer_bridge.h"
#include "pane/video_link_ball.h"
#include "svc_beans_media.h"
#include "video/playing_windows.h"

#include <QMetaType>
#include <QPoint>
#include <QString>
#include <QWidget>

#include <list>
#include <memory>

class QDropEvent;
class QLabel;
class QTime;
class QTimer;
class ActionManager;
class CSmartSearch;
class CustomSlider;
class QMenu;
class VideoBackground;
class VideoSeqDisplay;
class VideoPlayCtrl;
class VideoPlayStatus;
class VideoPlayStatusBean;
class VideoPlaybackMgr;
class VideoPtzManager;
class PaneAudio;
class PaneCapture;
class PaneMenu;
class PaneMouse;
class PaneOverlay;
class PanePlayback;
class PaneSequence;
class video_playmanualstatus;

namespace Ui {
class VideoPlay;
}

// Events handed back to the library travel to the worker by value.
Q_DECLARE_METATYPE(CEventBean)

class VideoPlay : public QWidget
{
    Q_OBJECT

public:
    // live: plays live video (else recordings); paneIndex: place in its screen
    // (0-63); screenId: the screen the pane belongs to; wallAudioMode: audio
    // mode of a hosting wall canvas (3 elsewhere); page: the hosting page,
    // which names the no-video picture ("NoAudio" on the audio page).
    VideoPlay(bool live, int paneIndex, int screenId, QWidget* parent = nullptr,
              int wallAudioMode = 3, TAB_PAGE_E page = TAB_PAGE_COUNT);
    ~VideoPlay() override;

    // The native handle of the video area; fixed for the pane's life.
    N_HWND GetHwnd() const { return m_hWnd; }
    CPlayStatusBean* GetStatusInfo() { return &m_status; }
    // Whether a new play may take the pane: it is idle, or its play was
    // stopped here and the library's word of the stop is still on its way
    // (right after "close all", the panes' states are still the old ones).
    bool IsFree() const { return m_stopAsked || m_status.nPlayStatus == PlayState::IDLE; }
    // Ignores indexes outside 0 to 63.
    void SetPaneIndex(int index);

    // Stops nothing first. Asked again for the live channel and stream it was
    // last asked for and plays, the pane keeps its picture running.
    void PlayLive(CHN_ID channel, int stream, bool bOpenRecord, bool bCloseRecord,
                  PLAY_TYPE_E type);
    void StopAndPlayLive(CHN_ID channel, int stream, bool bOpenRecord, bool bCloseRecord,
                         PLAY_TYPE_E type);
    void StopPlay();
    // Only while live video plays; 255 lets the library re-choose, except
    // while the pane records.
    void ChangeStream(int stream, bool tip);
    // Plays the channel's recordings of the list from start (device
    // seconds) on the pane's worker; end bounds what the owner shows.
    void PlayRecordList(CHN_ID channel, const RECORD_LIST& records, N_TIME_T start, N_TIME_T end);
    // The channel and stream instant playback returns to; -1 and 255 before.
    CHN_ID ReturnChannel() const;
    int ReturnStream() const;

    // The tool tip names the channel shown: read from the library now, or
    // (fresh false) the name known (ChannelNames).
    void RefreshToolTip(bool fresh = true);

    int GetPaneIndex() const { return m_paneIndex; }
    // Flags of the hosting screen: full screen, and this pane shown alone.
    void SetFullScreen(bool on);
    bool IsFullScreen() const;
    void SetMaximized(bool on);
    bool IsMaximized() const;

    // --- Views and sequences (PaneSequence) ---
    // The pane's sequence of a sequence resource, made on first use.
    VideoSeqDisplay* GetSeqDisplay();
    // The same, null while none was needed yet.
    VideoSeqDisplay* SeqDisplay() const;
    // Runs the sequence resource in this pane.
    void PlayPatrol(COMMON_ID id);
    // One window of a view: a sequence resource (kind 1) runs in the pane; a
    // channel (kind 0) plays once the library has linked it, otherwise the
    // pane shows it offline (play state 1) and the idle tick retries it.
    void PlayViewRes(const CViewRes& res, PLAY_TYPE_E type);
    // What the pane shows, as a view window; res is left as it is when the
    // pane shows nothing.
    void GetViewRes(CViewRes& res) const;
    // Plays the offline view channel once the library can link it.
    void RetryOfflineChannel();
    // --- end of views and sequences ---
    // The pane's tools: control bar, status and central-recording strips,
    // and the status record that sets them. The bar is made when first asked
    // for here, by what shows it or clicks it: most panes are never hovered,
    // and what the bar shows lives in the status record until then.
    VideoPlayCtrl* GetPlayCtrl();
    // The bar if it was made, else null, for what only looks at it.
    VideoPlayCtrl* MadePlayCtrl() const { return m_ctrl; }
    // The progress slider over the bottom edge while recordings play, made
    // if the pane had none.
    CustomSlider* GetProgressSlider();
    // The slider if made (null until a recording first moves it).
    CustomSlider* MadeProgressSlider() const { return m_slider; }
    // The strips, made together when first asked for here or when they have
    // something to show (the mouse over the pane, a recording, a pause).
    VideoPlayStatus* GetStatusStrip();
    video_playmanualstatus* GetCentralStrip();
    VideoPlayStatus* MadeStatusStrip() const { return m_statusStrip; }
    VideoPlayStatusBean* GetStatusBean() const { return m_statusBean; }
    // The pane's playback engine: records, tags and locks per date, and the
    // requests that play them in this pane.
    VideoPlaybackMgr* GetPlaybackMgr() const { return m_playback; }
    // The pane's worker, which makes the media calls that may wait, off the
    // GUI thread.
    VideoBackground* GetWorker() const { return m_worker; }
    // One frame back or forward on the pane's worker.
    void StepBack();
    void StepForward();
    // The context menu's actions, made with the first menu: few panes
    // ever show one.
    ActionManager* GetActions();
    // Builds the right-click menu the pane shows (the caller owns it).
    QMenu* CreateContextMenu();
    int GetScreenId() const { return m_screenId; }
    bool IsLive() const { return m_live; }

    // --- Mouse, overlays and tool commands (PaneMouse, PaneOverlay,
    // PaneMenu) ---
    // The handler of PTZ, digital zoom, drawing, fisheye and tracking by mouse.
    VideoPtzManager* GetPtzManager() const { return m_ptzMgr; }
    // Hides the overlays and the texts before the pane is reused elsewhere.
    void HideOverlays();
    // Back to the whole picture; unless keepMousePtz, mouse PTZ is
    // re-evaluated; then the status is read again.
    void ResetZoom(bool keepMousePtz);
    void StopIntercom();
    void StartIntercomOnHandle();
    void StartSoundOnHandle();
    // A snapshot of the shown picture; its path, empty on failure.
    QString SnapshotPath();
    // The review flag of the pane's snapshots, for a review of all panes run
    // by the screen manager.
    void SetSnapReview(bool on);
    // --- end of mouse, overlays and tool commands ---
    // --- Audio and two-way audio (PaneAudio) ---
    // True when a voice start or stop request is still being processed (the
    // operator has been told so).
    bool IsVoiceRequestPending();
    // Asks the operator about audio in the way of this pane's sound (mode
    // 0) or two-way audio (mode 1); true = go ahead.
    bool ConfirmAudioConflicts(int mode);
    // Two-way audio with a channel, for the intercom page.
    void StartIntercom(CHN_ID channel);
    // --- Context menu and tool hand-offs (PaneMenu) ---
    // The fixed-PTZ (fisheye) layout of this pane; other panes' indexes are
    // ignored.
    void SetFisheyeFixPtzMode(int pane, int fixMode, int ptzMode);
    // The owner adds its own items to the context menu
    // (screen_contextmenuevent).
    void SetScreenMenu(bool on);
    // Copies of a hosting wall's audio settings (wall panes, screen 14).
    void SetWallAudio(bool audioPane, bool audioOn, int wallType, bool audioEnabled);
    // The playback page's smart-search drawer, bound to this pane (on) or
    // forgotten (off); the status record's smart-search flag follows.
    void SetSmartSearch(bool on, CSmartSearch* drawer);
    CSmartSearch* SmartSearch() const { return m_smart; }
    // Shows or hides the grid of the bound drawer over the picture.
    void ShowSmartArea(bool on);
    // Ends a fisheye drag when the pane loses the selection.
    void ReleaseFisheyeMouse();
    // After a stop: forgets a channel whose device is gone from the site.
    void ForgetMissingDevice();
    // A saved view's channel that cannot play yet, named as offline.
    void SetOfflineViewRes(const CViewRes& res);
    // The channel's camera goes to the preset on the pane's worker.
    void GotoPreset(CHN_ID channel, int preset);

signals:
    void close_wnd(int paneIndex);
    // Requests to the screen manager.
    void click_pane(int paneIndex);
    void double_click_pane(int paneIndex);
    void swap_wnd(int from, int to);
    void full_screen();
    void close_all_inthread();
    void refresh_status(int paneIndex);
    // After each status refresh of a pane of the face, mixed-traffic,
    // vehicle and access pages, which follow their panes by it.
    void playstatus_changed(VIDEO_PLAY_TYPE_E state, CHN_ID channel, N_HWND hWnd);
    void play_event(N_HWND hWnd, CEventBean event);
    void play_live(N_HWND hWnd, CHN_ID nChnId, qint32 nStream, bool bOpenRecord, bool bCloseRecord,
                   PLAY_TYPE_E enPlayType);
    void change_stream(N_HWND hWnd, qint32 nStream, bool bTip);
    void stop_play(N_HWND hWnd);
    // The camera of a view window goes to its preset once it plays.
    void goto_preset(CHN_ID chnId, qint32 preset);
    // Hand-offs to the screen manager: the stream statistics window and
    // the system configuration.
    void show_camera_info(int paneIndex);
    void sys_config();
    // Snapshots, recordings and playback of the pane (PaneCapture,
    // PanePlayback).
    void snap_finished(QString& path);
    // The pane's "Snapshot All" action; the screen manager answers it.
    void snap_all();
    // Start (true) or end (false) of a clip span in the pane with this
    // index; the playback page that owns the screen answers it.
    void record_cut(bool cutting, int paneIndex);
    void instant_playback(N_HWND hWnd, CHN_ID nChnId, qint32 nSpeed);
    void play_file(N_HWND hWnd, QString path);
    void play_record(CHN_ID lChnId, RECORD_LIST records, N_TIME_T lPlayTime, quint32 enSrc,
                     qint32 enType, N_HWND pPlayWnd, qint32 nSpeed, bool bSmart);
    void step_back(N_HWND hWnd);
    void step_forward(N_HWND hWnd);
    // Instant playback asks the screen about its view sequences and pauses
    // them (the live screen manager answers).
    void sigGetMultiSeqStatus(bool& running, bool& paused);
    void sigSetMultiSeqStatus(bool run, bool pause);
    // Mouse input and drops (PaneMouse).
    void mouse_move_in_pane(QPoint pos);
    void play_videochn(int paneIndex, CHN_ID chnId, N_BOOL flag);
    void play_group(std::list<CHN_ID>& channels);
    void play_audio(CHN_ID chnId);
    void video_play_dropevent(QDropEvent* event);
    // Overlays (PaneOverlay).
    void size_changed(int paneIndex);
    void sigRecStatusChanged();
    // Tool commands (PaneMenu).
    void download_event(N_TIME_T begin, N_TIME_T end);
    void view_CameraInfo(int paneIndex);
    void show_WndInfo();
    void sig_Audio();
    // Sound and two-way audio, queued to the worker.
    void start_sound(N_HWND hWnd);
    void stop_sound();
    void start_intercom(N_HWND hWnd);
    void start_intercom(CHN_ID chnId);
    void stop_intercom();
    // Tool hand-offs to the screen manager and the owner.
    void show_ptz(int paneIndex);
    void show_fisheye(int paneIndex);
    void set_panestyle(int paneIndex);
    void screen_contextmenuevent(QMenu& menu);

public slots:
    void OnClickClose();
    void OnClickMainStream();
    void OnClickSubStream();
    void OnClickThirdStream();
    void RefreshPlayStatus(int state);
    void RefreshPlayStatus();
    void OnReportEvent(const ServiceEvent& event);
    void setErrMsg(int code);
    void resetErrorMsg();
    void ResetPanel();
    void Ondisplay();
    // Keep the strips in the top corners and the bar at the bottom.
    void ResizeCtrlStatus();
    void ResizeCtrlManual();

    // Snapshots and local recording (PaneCapture).
    void onClickSnap();
    void onClickContinuousSnap();
    void Snap();
    void ClickContinuousSnap();
    void ClickConSnap();
    void onClickRec(bool checked);
    void OnRec();
    // Starts or stops central recording by the status record.
    void OnManualRec();

    // Instant playback and local files (PanePlayback).
    void OnClickPlayback();
    // The control bar's pause/resume and back-to-live buttons.
    void OnPlayClicked(bool checked);
    void OnStopClicked();
    void OnFinishInstantPlayback(qint32 code, bool found);
    void OnPlayLocalVideo();
    void PlayLocalFile(const QString& path);
    void OnFinishFilePlay(qint32 code, QString path);
    void OnNoRecord();
    // Mouse input (PaneMouse): every move over the label.
    void mouseMoveSlot(QPoint pos);
    // Overlays (PaneOverlay): tells the library what they cover.
    void OnSetCtrlPanel();
    // Tool commands (PaneMenu).
    void onClickZoom();
    void OnSelLinkType(VIDEO_LINK_BALL_E mode);
    void OnLinkAuto();
    void OnLinkManual();
    void OnLinkClick();
    void OnLinkRect();
    void OnToggleInstant();
    void OnToggleIntercom();
    void OnDownload();
    void OnViewCameraInfo();
    void OnWndInfo();
    void OnAudio();
    // The speed chosen in the bar's speed pop-up.
    void OnSetPlaySpeed(int speed);
    // The engine's slider position (0-1000), or below 0 when none shows.
    void OnRefreshSlider(int value);
    // The clip button: starts or ends marking a clip of the playing recording.
    void onClickCut(bool checked);
    // The context menu's clip actions: the opposite of what the pane does.
    void OnCut();
    // A marked clip: the "Clip" dialog turns it into a download task.
    void OnRecordCut(N_TIME_T begin, N_TIME_T end);
    // The recording clock's text ("hh:mm:ss").
    QString RecordingClockText() const;

    // Sound and two-way audio (PaneAudio).
    void OnSetSound(bool on);
    void OnSetIntercom(bool on);
    void OnFinishPlaySound(int code);
    // Context menu and tool hand-offs (PaneMenu).
    void OnStretch();
    void onScale();
    void onClickPtz();
    void onClickFisheye();
    void onClick5ePTZ();
    void OnImageEnhance();
    void OnClickIva();
    void OnFinishChangeStream(int stream);
    void OnMaximize();
    void OnAlarmOut();
    // The emergency alarm of the pane's device.
    void onClickAlarm();
    // Opens the door of the door station the pane shows.
    void slotBtnAccessClicked();
    // A 3D zoom drawn from one point to another, as if by the mouse.
    void do3DZoom(QPoint from, QPoint to);
    // The pane's live stream to a wall window the operator chooses.
    void OnPlayToVideoWall();
    // A smart-search play succeeded: its area drawing opens.
    void OnOpenSmartAreaDrea();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // Back from recorded video to the live picture of the channel it came
    // from; the pane's own sequence, paused for the recording, goes on.
    void ReturnToLive(CHN_ID channel, int stream);
    // The channel whose name the pane shows: what the library plays in it.
    CHN_ID ShownChannel() const;
    void ShowPopup(int kind, const QString& text, const QString& folder = QString(),
                   const QString& file = QString());
    // The bar and the close button while the mouse is over a playing pane.
    void ShowTools();
    // Creates the mouse handler and routes the children's mouse input.
    void InitMouseInput();
    // Places the overlays (the pane's size or a strip's changed).
    void PlaceOverlays(bool statusStripLayout);
    // Makes the sections once the tools and the worker exist.
    void MakeSections();
    void MakeStrips();

    Ui::VideoPlay* ui;
    int m_paneIndex = 0;
    int m_screenId = 0;
    CHN_ID m_toolTipChannel = -1; // the channel the tool tip was last made for
    bool m_live = true;
    int m_wallAudioMode = 3;
    N_HWND m_hWnd = nullptr;
    QLabel* m_noVideo = nullptr;
    CPlayStatusBean m_status;
    unsigned int m_capabilities = 0; // the library's word for what plays
    VideoBackground* m_worker = nullptr;
    QString m_errText;
    // A play asked of the worker whose status event has not come back yet.
    bool m_playRequested = false;
    // A stop asked of the worker, and no play since, whose idle state has not
    // come back yet.
    bool m_stopAsked = false;
    // The live channel and stream of the last PlayLive, -1 after a stop.
    CHN_ID m_liveRequested = -1;
    int m_liveStreamRequested = 0;
    // The sections, children of the pane, and what they see of it.
    class Context;
    std::unique_ptr<Context> m_context;
    PaneSequence* m_sequence = nullptr;
    PaneAudio* m_audio = nullptr;
    PaneCapture* m_capture = nullptr;
    PanePlayback* m_playbackSection = nullptr;
    PaneOverlay* m_overlay = nullptr;
    PaneMouse* m_mouse = nullptr;
    PaneMenu* m_menu = nullptr;
    VideoPlayCtrl* m_ctrl = nullptr;
    VideoPlayStatus* m_statusStrip = nullptr;
    video_playmanualstatus* m_centralStrip = nullptr;
    VideoPlayStatusBean* m_statusBean = nullptr;
    VideoPlaybackMgr* m_playback = nullptr;
    CustomSlider* m_slider = nullptr;
    ActionManager* m_actions = nullptr;
    // The handler of PTZ, zoom, drawing and fisheye by mouse.
    VideoPtzManager* m_ptzMgr = nullptr;
    CSmartSearch* m_smart = nullptr; // the playback page's, not owned
    ObserverBridge<CEventBean> m_events{
        this,
        {SvcEvent::PLAY_STATE, SvcEvent::PLAY_ERROR, SvcEvent::PLAYBACK_CHANNEL,
         SvcEvent::PLAY_HAND_BACK, SvcEvent::PLAYBACK_CONTINUE, SvcEvent::LOCAL_RECORD_DONE,
         SvcEvent::CENTRAL_RECORD_STOPPED, SvcEvent::SNAPSHOT_REQUEST,
         SvcEvent::PANE_RECORD_SPACE_LOW, SvcEvent::PANE_RECORD_STATE},
        &VideoPlay::OnReportEvent};
};
