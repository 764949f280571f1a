#pragma once

// The pane's right-click menu, its display and tool commands and what they
// hand on to the pane's owner and the screen manager.

#include "app/client_types.h"
#include "pane/video_link_ball.h"

#include <QObject>
#include <QPoint>

class ActionManager;
class PaneContext;
class VideoPlayCtrl;
struct PaneTools;
class QMenu;

class PaneMenu : public QObject
{
    Q_OBJECT

public:
    // Connects the context actions, the bar's tool buttons and the worker's
    // stream change, where the context has them.
    explicit PaneMenu(PaneContext& pane, QObject* parent = nullptr);
    // The pane's control bar, once made, to what its buttons ask for.
    void ConnectBar(VideoPlayCtrl& ctrl);
    // The pane's context-menu actions, once made, to what they ask for.
    void ConnectActions(ActionManager& actions);

    // Builds the right-click menu the pane shows (the caller owns it).
    QMenu* CreateContextMenu();
    // Builds and runs the right-click menu where the pane has one; drawing:
    // the right button belongs to the drawing of a smart-search area.
    void ShowContextMenu(const QPoint& global, bool drawing);
    // The owner adds its own items to the context menu.
    void SetScreenMenu(bool on) { m_screenMenu = on; }
    // Flags of the hosting screen: full screen, and this pane shown alone.
    void SetFullScreen(bool on) { m_fullScreen = on; }
    bool IsFullScreen() const { return m_fullScreen; }
    void SetMaximized(bool on) { m_maximized = on; }
    bool IsMaximized() const { return m_maximized; }
    // Copies of a hosting wall's audio settings (wall panes, screen 14).
    void SetWallAudio(bool audioPane, bool audioOn, int wallType, bool audioEnabled);
    // The fixed-PTZ (fisheye) layout of this pane; other panes' indexes are
    // ignored.
    void SetFisheyeFixPtzMode(int pane, int fixMode, int ptzMode);
    // Ends a fisheye drag when the pane loses the selection.
    void ReleaseFisheyeMouse();
    // Back to the whole picture; unless keepMousePtz, mouse PTZ is
    // re-evaluated; then the status is read again.
    void ResetZoom(bool keepMousePtz);

signals:
    void double_click_pane(int paneIndex);
    void show_ptz(int paneIndex);
    void show_fisheye(int paneIndex);
    void set_panestyle(int paneIndex);
    void screen_contextmenuevent(QMenu& menu);
    void download_event(N_TIME_T begin, N_TIME_T end);
    void view_CameraInfo(int paneIndex);
    void show_WndInfo();
    void sig_Audio();

public slots:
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
    void onClickZoom();
    void OnSelLinkType(VIDEO_LINK_BALL_E mode);
    void OnLinkAuto();
    void OnLinkManual();
    void OnLinkClick();
    void OnLinkRect();
    void OnDownload();
    void OnViewCameraInfo();
    void OnWndInfo();
    void OnAudio();

private:
    const PaneTools& Tools() const;

    PaneContext& m_pane;
    bool m_fullScreen = false;
    bool m_maximized = false;
    bool m_screenMenu = false;
    bool m_wallAudioPane = false;
    bool m_wallAudioOn = false;
    int m_wallType = 0;
    bool m_wallAudioEnabled = false;
};
