#pragma once

// A pane's status record: the last play status the library reported for
// the pane, the flags its capability word grants, its screen and a few
// view flags. From these it shows, hides, checks and labels the buttons of
// the pane's control bar and drives the pane's two strips. It makes no
// service call of its own. It keeps what each part of the bar shows, so that
// the bar can be made when first needed and attached with the right state.

#include "pane/pane_bar_part.h"
#include "pane/video_link_ball.h"
#include "svc_beans_media.h"

#include <QObject>

#include <functional>

class ActionManager;
class QMenu;
class VideoPlayCtrl;
class VideoPlayStatus;
class video_playmanualstatus;

class VideoPlayStatusBean : public QObject
{
    Q_OBJECT

public:
    // The bar may be null: it is then attached once made.
    VideoPlayStatusBean(VideoPlayCtrl* ctrl, VideoPlayStatus* statusStrip,
                        video_playmanualstatus* centralStrip, QObject* parent = nullptr);

    // The strips may be null too: they are then made by the maker when
    // something is to show on them, and attached.
    void SetStripMaker(std::function<void()> make) { m_makeStrips = std::move(make); }
    void AttachStrips(VideoPlayStatus* strip, video_playmanualstatus* central);
    VideoPlayStatus* StatusStrip() const { return statusStrip; }
    // The mouse over the pane: the status strip shows its close button.
    void SetMouseOver(bool on);
    bool IsMouseOver() const { return m_strips.mouseOver; }

    // Gives a newly made bar the state of every part, then keeps it so.
    void AttachBar(VideoPlayCtrl* bar);
    VideoPlayCtrl* Bar() const { return ctrl; }
    // What a part shows, whether or not the bar was made: the bar's own
    // clicks on a checkable button come back here.
    void ShowPart(BarPart part, bool shown);
    void CheckPart(BarPart part, bool checked);
    void TipPart(BarPart part, const QString& tip);
    bool IsPartShown(BarPart part) const { return State(part).shown; }
    bool IsPartChecked(BarPart part) const { return State(part).checked; }
    // The bar's link-ball picture, its "Track" choice and its speed text.
    void SetLinkBall(VIDEO_LINK_BALL_E type);
    void SetIvaState(bool on);
    void SetSpeed(int speed);

    // Screens with the full set of tools (0 to 5, 7, 9 to 12); with the
    // wall preview (13) for PTZ; with the pop-up play dialog (15) for
    // tracking.
    static bool IsToolScreen(int screen);
    static bool IsPtzScreen(int screen);
    static bool IsTrackingScreen(int screen);

    void ApplyCapabilities(unsigned int caps, bool live, int screen);
    void SetStatus(const CPlayStatusBean& record, bool live);
    void UpdatePlayButtons(bool live, int playState);
    void SetLocalRecording(bool on);
    void SetClipping(bool on);
    void SetLockPending(bool on) { lockPending = on; }
    bool IsLockPending() const { return lockPending; }
    void SetAudio(bool on);
    void SetTwoWayAudio(bool on);
    void SetCentralRecording(bool on);
    void SetDigitalZoom(bool on);
    void SetTrackingMode(bool on);
    void SetWallInfo(int type, bool audioEnabled);
    void SetAudioPaneFlags(bool audioPane, bool audioOn);
    // Fills the pane's right-click menu from the record: its play state,
    // screen, capabilities, view flags, the channel's streams and the
    // user's right to the system configuration.
    void BuildContextMenu(QMenu& menu, ActionManager& actions, bool live);

    bool maximised = false;
    bool fullScreen = false;
    bool clipping = false;
    bool lockPending = false;
    bool smartSearch = false;
    bool wallAudioOn = false;
    bool wallAudioPane = false;
    bool wallAudioEnabled = false;
    int wallType = 0;
    int screen = -1;
    CPlayStatusBean status;
    bool canPtz = false;
    bool canZoom = false;
    bool canSnapshot = false;
    bool canLocalRecord = false;
    bool canClip = false;
    bool canIntercomMenu = false;
    bool canAlarmOut = false;
    bool canAudio = false;
    bool canIntercom = false;
    bool canInstantPlayback = false;
    bool canFisheye = false;
    bool canCentralRecord = false;
    bool canImageEnhance = false;
    bool canSnapshotAll = false;
    bool canTracking = false;
    bool canLinkBall = false;
    bool canOpenDoor = false;

private:
    // What the two strips show.
    struct StripFlags
    {
        bool recording = false;
        bool paused = false;
        bool instant = false;
        bool intercom = false;
        bool mouseOver = false;
        bool central = false;
    };
    void SetStripFlag(bool StripFlags::*flag, bool on);
    void ApplyStrips();

    const BarPartState& State(BarPart part) const
    {
        return m_parts[static_cast<std::size_t>(part)];
    }
    BarPartState& State(BarPart part) { return m_parts[static_cast<std::size_t>(part)]; }

    BarPartStates m_parts;
    StripFlags m_strips;
    std::function<void()> m_makeStrips;
    VIDEO_LINK_BALL_E m_linkBall = VIDEO_LINK_BALL_AUTO;
    bool m_ivaOn = false;
    int m_speed = -1;                               // none shown yet
    VideoPlayCtrl* ctrl = nullptr;                  // not owned
    VideoPlayStatus* statusStrip = nullptr;         // not owned
    video_playmanualstatus* centralStrip = nullptr; // not owned
};
