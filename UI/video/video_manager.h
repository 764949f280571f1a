#pragma once

// The grid of video panes of one screen: creates its panes lazily (up to
// 64), hands their native handles to the library per screen, lets the
// layout manager arrange them, keeps one pane selected, shows one pane alone
// with arrows that step through the layout, swaps and stops panes.

#include "service_manager.h"
#include "svc_codes.h"
#include "video/fisheye_ex.h"
#include "video/layout_manager.h"
#include "video/playing_windows.h"

#include <QPoint>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>

class QLabel;
class QPushButton;
class QThreadPool;
class VideoPlay;
class VideoPtz;
class VideoCameraInfo;

namespace Ui {
class VideoManager;
}

class VideoManager : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kMaxPanes = 64;

    explicit VideoManager(QWidget* parent = nullptr);
    ~VideoManager() override;

    void Init(int screen, bool live, int n);
    void ResetLayout();
    void SetLayoutByPaneCount(int n);
    int GetSelPane() const { return m_selPane; }
    VideoPlay* GetSelPaneWidget() const;
    bool IsValidPane(int index) const;
    void ClosePane(int index);
    void SetPanesFlag(bool fullScreen);
    // The pane a new single channel plays in (live screens).
    int GetPlayPane() const;
    // The screen as a view: its layout and an entry for each of the 64
    // windows, those beyond the layout empty.
    void FillViewResources(CViewBean& view);

    void ResetToStartLayout();
    void CreatePanes(int n);
    // Makes the missing panes up to n one at a time while the event loop is
    // idle: a later layout of that many panes then only places them.
    void PreparePanes(int n);
    // While held, panes asked for ahead are not made: a busy moment (the
    // login making the main window) is no idle time. Released, they follow.
    void HoldPreparing(bool hold);
    // The screen's last layout and view are recorded off the GUI thread, in
    // the order applied, where nothing on the screen reads them back: the
    // alarm view applies its layouts while alarms keep the store's writer
    // busy, and a write there waited tens of milliseconds for its turn.
    void RecordScreenStateAside();
    void LeaveSingleWindow();
    void RestoreStream(int index, bool tip);
    void ReselectStreams();
    // Stops the live video of the panes the current layout does not show.
    void StopPanesOutOfLayout();
    void ShowStepButtons(bool show);

    // Read access for owners and tests.
    VideoPlay* Pane(int index) const;
    N_HWND const* Handles() const { return m_handles; }
    int ScreenId() const { return m_screen; }
    int Layout() const { return m_layout; }
    bool IsMaximized() const { return m_maximized; }
    bool IsLive() const { return m_live; }
    LayoutManager* GetLayoutManager() const { return m_layoutMgr; }
    QPushButton* PrevButton() const { return m_prevBtn; }
    QPushButton* NextButton() const { return m_nextBtn; }
    QLabel* PositionLabel() const { return m_posLabel; }
    static int StartLayout(int screen);

    // The floating PTZ panel that follows the selected pane, and the page's
    // docked one, which the manager only tells what to serve.
    VideoPtz* GetPtzPanel() const;
    // The stream-information window; it follows the selection while shown.
    VideoCameraInfo* GetCameraInfo() const { return m_camInfo; }
    void BindCameraInfo(int index);
    void SetPtzShowMode(bool floating) { m_ptzFloating = floating; }
    bool IsPtzFloating() const { return m_ptzFloating; }
    void SetFixedPtzShown(bool shown) { m_fixedPtzShown = shown; }
    bool IsFixedPtzShown() const { return m_fixedPtzShown; }
    void SetPtzModeBtnVisible(bool visible);
    // Global top-left of a tool window of that frame size next to a pane:
    // below it, else above it, else flush with the manager's bottom edge.
    QPoint PanelPosition(int index, const QSize& frame) const;
    // The fisheye dialog of the screen (made with the manager).
    CFisheyeEx* GetFisheye() const { return m_fisheye; }
    // Runs the system configuration modally over the given parent; set by
    // the main window, which owns the settings dialog. The panes of every
    // grid and of the patrol route editor open it through here.
    static void SetSysConfigOpener(std::function<void(QWidget*)> opener);
    static void OpenSysConfig(QWidget* parent);

signals:
    void sel_chn(CHN_ID chnId);
    void sel_patrol(int id);
    void sig_full_screen();
    // Relayed from the panes of the screens that announce their play state.
    void playstatus_changed(VIDEO_PLAY_TYPE_E state, CHN_ID channel, N_HWND hWnd);
    void sel_pane_refresh();
    void close_all_panel();
    void sigCloseFixedPtz();
    void ptzOpened();
    void sigLivePtzShowMode(int index);
    void sigWindowFixedPtz(bool serving);
    void sigUpdatePtzInfo(QString title, CHN_ID chnId, int index, N_HWND hWnd);
    void sigHideFixedPtz();
    void sigPtzSuspendedShow(bool docked);
    void sigMgrSet3DStatus(bool on);

public slots:
    void SetSelPane(int nPaneId);
    void OnDoubleClickPane(int index);
    void OnCloseAllInThread();
    // Every playing pane takes a snapshot; with manual review (record 2)
    // inside the Manual Snapshot dialog, which starts them.
    void OnClickSnapAll();
    void SnapAll();
    void SetPaneLayout(VIDEO_LAYOUT_E id);
    void OnSwapWnd(int a, int b);
    void OnCloseWnd(int nWndId);
    void OnRefreshPlayStatus(int nId);
    void UpdatePaneSelStatus(int nPaneId);
    void OnPre();
    void OnNext();
    void OnMouseMoveInPane(QPoint pos);
    void OnShowPtz(int nId);
    void OnViewCameraInfo(int nId);
    // A pane's "System Configuration" entry.
    void OnSysCfg();
    void resetPtzPos(int paneId);
    void resetPtzPos();
    // The fisheye dialog: toggled for a pane by its fisheye button, it then
    // follows the selection while it is open (video_manager_fisheye.cpp).
    void onShowFisheye(int index);
    void OnSetFisheyeFixPtzMode(int lWndId, FISHEYE_FIX_MODE_E lFixMode,
                                FISHEYE_PTZ_MODE_E lPtzMode, bool bisFisheye);
    virtual void ConnectPane(int index);
    virtual void ResetAfterCloseAll();

protected:
    void leaveEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool PaneCanPtz(int index) const;
    void BindPtzPanel(int index);
    void PlacePtzPanel(int index);
    void UpdatePtzForSelection(int index, int playState);
    int ClampedPaneCount(int layout) const;
    // The library's SetLastScreenState for this screen (its result is not
    // read), on the thread of RecordScreenStateAside where that was asked.
    void RecordScreenState(int layout, long long viewId);
    void CreatePane(int index);
    // Creates panes 0 to n-1 that are missing; sends the table once if any.
    void EnsurePanes(int n);
    void PrepareNextPane();
    void SendHandles();
    void HandPanesToLayout();
    void SwitchToMainStream(int index, bool tip);
    void PlaceStepButtons();
    void SetPositionText(int current, int count, int extra);
    // One pane forwards (1) or backwards (-1) in single-window mode.
    void StepSingleWindow(int step);

    Ui::VideoManager* ui;
    QPushButton* m_prevBtn = nullptr;
    QPushButton* m_nextBtn = nullptr;
    QLabel* m_posLabel = nullptr;
    LayoutManager* m_layoutMgr = nullptr;
    QTimer* m_prepareTimer = nullptr;
    int m_prepareUpTo = 0;
    bool m_prepareHeld = false;
    VideoCameraInfo* m_camInfo = nullptr;
    VideoPlay* m_panes[kMaxPanes] = {};
    N_HWND m_handles[kMaxPanes] = {};
    int m_selPane = -1;
    int m_screen = -1;
    VIDEO_LAYOUT_E m_layout = -1;
    bool m_maximized = false;
    bool m_live = true;
    QThreadPool* m_stateWriter = nullptr; // one thread; null: written in place
    int m_streamBeforeMax = SVC_ANY_STREAM;
    // Parented to the page, which may go first.
    QPointer<VideoPtz> m_ptz;
    bool m_fixedPtzShown = false;
    bool m_ptzFloating = true;
    // The fisheye dialog and how it follows the selected pane.
    void CreateFisheye();
    bool PaneCanFisheye(int index) const;
    void BindFisheye(int index);
    void PlaceFisheye(int index);
    void UpdateFisheyeForSelection(int playState);
    QPointer<CFisheyeEx> m_fisheye;
};
