#pragma once

// What a pane of a wall window reaches of the window that holds it (and,
// through the window, of the canvas): the window's record and lock, its
// alarm-window state, the wall's audio output, the sequence it shows and
// the pane's new records. The window is the host; a pane includes nothing
// of it.

#include "svc_beans_wall.h"
#include "svc_types.h"

class WallPaneHost
{
public:
    virtual ~WallPaneHost() = default;

    // --- The window ---
    virtual const CVideoWallSceneWndBean& Window() const = 0;
    virtual bool IsWindowLocked() const = 0;
    // The kind of the canvas's wall; 0 outside a canvas.
    virtual int WallKind() const = 0;
    // The pane's new record, and the code its status shows.
    virtual void UpdatePane(const CVideoWallSceneSubWndInfo& record, int result) = 0;
    // The canvas selects the pane (without ticking the window's box).
    virtual void SelectPane(int index) = 0;

    // --- The alarm window ---
    virtual bool IsAlarmWindow() const = 0;
    virtual bool ShowsAlarmVideo() const = 0;
    virtual void NotifyAlarmScreenChanged() = 0;
    virtual void ClearAlarm() = 0;
    virtual void RestoreAfterAlarm() = 0;
    virtual void ClearAlarmPlaying() = 0;

    // --- The wall's audio output ---
    virtual bool HasAudioOutputs() const = 0;
    virtual bool HasWallAudioChn() const = 0;
    virtual qint64 GetWallAudioChn() const = 0;
    virtual bool ChooseAudioChn(qint64& chosen) = 0;

    // --- The window's sequence ---
    virtual long long RunningPatrolId() const = 0;
    virtual int OnStopPatrol() = 0;
    virtual int StartPatrol(COMMON_ID patrolId) = 0;
    virtual void PauseSequence(bool pause) = 0;
    // The window leaves any sequence binding (a channel put in by hand).
    virtual void LeaveSequenceBinding() = 0;
};
