#pragma once

// A pane's status record: the last play status the library reported for
// the pane, the flags its capability word grants, its screen and a few
// view flags. From these it shows, hides, checks and labels the buttons of
// the pane's control bar and drives the pane's two strips. It makes no
// service call of its own.

#include "svc_beans_media.h"

#include <QObject>

class ActionManager;
class QMenu;
class VideoPlayCtrl;
class VideoPlayStatus;
class video_playmanualstatus;

class VideoPlayStatusBean : public QObject
{
    Q_OBJECT

public:
    VideoPlayStatusBean(VideoPlayCtrl* ctrl, VideoPlayStatus* statusStrip,
                        video_playmanualstatus* centralStrip, QObject* parent = nullptr);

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
    VideoPlayCtrl* ctrl = nullptr;                  // not owned
    VideoPlayStatus* statusStrip = nullptr;         // not owned
    video_playmanualstatus* centralStrip = nullptr; // not owned
};
