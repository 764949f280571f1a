#pragma once

// The alarm window on a canvas's wall: the one window (for all walls) that
// an alarm's channel is sent to. The canvas's windows keep what the window
// showed before the alarm in the alarm window store; this section finds the
// window for an alarm's channel and gives back what alarms replaced.

#include "svc_types.h"

class WallSceneContext;

class WallSceneAlarms
{
public:
    explicit WallSceneAlarms(WallSceneContext& canvas);

    // The alarm is over: the alarm window shows again what it replaced.
    void RestoreAlarmWindows();
    // The windows marked as the alarm window lose the mark and show again
    // what an alarm replaced; except keeps its mark.
    void ClearAlarmWindows(int except = -1);
    // The window becomes this wall's alarm window.
    void MarkAlarmWindow(int wndId);
    // An alarm's channel for this wall's alarm window, if it is on this wall.
    void ShowAlarmChannel(CHN_ID channel);

private:
    WallSceneContext& m_canvas;
};
