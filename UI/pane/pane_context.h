#pragma once

// What a section of a video pane (capture, playback, menu, overlay, mouse,
// audio, sequence) reaches of the pane that owns it: the handle that names
// the pane to the library and its place, the play status with the tools
// that show it, the few things only the pane itself does, and its worker.
// A section sees nothing else of the pane, so that it can be built and
// tested against a small context of its own.

#include "app/client_types.h"
#include "svc_beans_media.h"

#include <QString>

class ActionManager;
class CustomSlider;
class QLabel;
class QWidget;
class VideoBackground;
class VideoPlayCtrl;
class VideoPlayStatus;
class VideoPlayStatusBean;
class VideoPlaybackMgr;
class VideoPtzManager;
class video_playmanualstatus;

// The pane's tools, all owned by the pane. A context made for a test may
// leave out those its section does not use (null). The control bar, the
// strips, the actions and the progress slider are null until the pane makes
// them on first use (PaneContext::PlayCtrl, PaneContext::StatusStrip,
// PaneContext::Actions, PaneContext::ProgressSlider; the status record makes
// the strips when they have something to show).
struct PaneTools
{
    ActionManager* actions = nullptr;
    VideoPlayCtrl* ctrl = nullptr;
    VideoPlayStatusBean* bean = nullptr;
    VideoPlayStatus* statusStrip = nullptr;
    video_playmanualstatus* centralStrip = nullptr;
    CustomSlider* slider = nullptr;
    VideoPtzManager* ptz = nullptr;
    VideoPlaybackMgr* playback = nullptr;
    // The native child the library draws into, and the error-text label.
    QWidget* videoArea = nullptr;
    QLabel* message = nullptr;
};

class PaneContext
{
public:
    virtual ~PaneContext() = default;

    // --- Handle: what names the pane ---
    // The pane as a widget: parent of its dialogs, its size and cursor.
    virtual QWidget* Widget() = 0;
    virtual N_HWND Handle() const = 0;
    virtual int PaneIndex() const = 0;
    virtual int ScreenId() const = 0;
    virtual bool IsLive() const = 0;

    // --- Status: the pane's mirror of the library's play status, and the
    // tools that show it ---
    virtual CPlayStatusBean& Status() = 0;
    virtual const PaneTools& Tools() const = 0;
    // The control bar, made if the pane had none: for what shows it.
    virtual VideoPlayCtrl* PlayCtrl() { return Tools().ctrl; }
    // The status strip, made if the pane had none: for what writes on it.
    virtual VideoPlayStatus* StatusStrip() { return Tools().statusStrip; }
    // The context menu's actions, made if the pane had none: for the menu.
    virtual ActionManager* Actions() { return Tools().actions; }
    // The progress slider, made if the pane had none: for what shows it.
    virtual CustomSlider* ProgressSlider() { return Tools().slider; }

    // --- Actions: what only the pane does ---
    // Clears the error text and asks the worker to play live video.
    virtual void PlayLive(CHN_ID channel, int stream, bool openRecord, bool closeRecord,
                          PLAY_TYPE_E type) = 0;
    // A play of any kind went out to the worker (true) or will not come
    // back with a status (false).
    virtual void SetPlayRequested(bool requested) = 0;
    // The camera goes to the preset on the worker.
    virtual void GotoPreset(CHN_ID channel, int preset) = 0;
    // Reads the play status again; state -1 keeps the one read.
    virtual void RefreshPlayStatus(int state) = 0;
    // The error text of a library code over the video (0 clears it).
    virtual void ShowError(int code) = 0;
    // A pop-up message: kind 0 error, 1 information, 2 success with the
    // folder and file it names.
    virtual void ShowPopup(int kind, const QString& text, const QString& folder = QString(),
                           const QString& file = QString());

    // --- Worker: the object that makes the blocking library calls off the
    // GUI thread, in the order the pane asked for them (VideoBackground::Serve) ---
    virtual VideoBackground* Worker() = 0;
};
