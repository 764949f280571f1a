#pragma once

// Video walls of the site's decoders, their current scenes, the power of
// their screens, and the alarm-to-video-wall tasks that alarm plans call up.
// Task changes post event 75 (group 12); a pane of a current scene that gets
// a stream posts event 46 (group 7, p1 -> std::list<CVideoWallChange> with
// v1 the wall, p2 2). A wall added, deleted or changed posts event 44 (group
// 7, p1 the wall id, p2 0 add, 1 delete, 2 change), and 41 (group 2) when
// the bindings of decoder outputs changed; windows opened or closed post 48
// and LEDs deleted 49 (p1 -> std::list<CVideoWallChange>, v1 the window or
// LED, v2 the wall).

#include "svc_beans_core.h"
#include "svc_beans_wall.h"
#include "svc_export.h"
#include "svc_types.h"

#include <list>

class HALVERN_SVC_EXPORT SvcVideoWalls
{
public:
    static constexpr int kMaxTaskNameChars = 64;
    static constexpr int kMaxTaskRemarkChars = 128;

    static constexpr int kMaxWalls = 20;
    static constexpr int kMaxCardWalls = 2;
    static constexpr int kMaxWallNameChars = 20;

    int VideoWallGetList(std::list<CVideoWallInfo>& walls); // by id
    int VideoWallGetListOfDev(DEV_ID dev, std::list<CVideoWallInfo>& walls);
    int VideoWallGetWall(long long wallId, CVideoWallInfo& wall);
    // Writes need right 7. Add fills wall.lWallId and the number it gave the
    // wall, nWallNo (the lowest free one). RANGE_EXCEEDED: more than
    // 20 walls, 2 card walls, or the device's nMaxWall; INVALID_PARAM: a
    // name, size, kind or binding the wall's device cannot take (a kind 1 or
    // 2 wall binding another device's outputs, an output on two screens).
    int VideoWallAddWall(CVideoWallInfo& wall);
    int VideoWallEditWall(CVideoWallInfo& wall);
    // 0 when the wall is still there and may be edited.
    int VideoWallCheckWallExist(CVideoWallInfo& wall);
    // One answer per item (lId the wall id). A wall goes with its windows,
    // LEDs and power settings; its alarm-to-wall tasks stay.
    int VideoWallDelWall(std::list<CBatchTaskResult>& items);
    // Only wall.lWallId is read: the capability of the wall's device.
    int VideoWallGetCap(CVideoWallInfo& wall, CADUCapability& cap);
    int KvDevGetCap(DEV_ID dev, CADUCapability& cap);
    int VideoWallGetDevWallNum(DEV_ID dev);
    int CheckDecDevWallExist(DEV_ID dev, tagVideoWallType kind); // != 0 exists
    int GetCardVideoWallCount();

    // Windows and LEDs of a wall's current scene.
    int VideoWallGetSceneWndList(long long wallId, std::list<CVideoWallSceneWndBean>& windows);
    // Fills each window's nWndId.
    int VideoWallAddSceneWnds(long long wallId, std::list<CVideoWallSceneWndInfo>& windows);
    int VideoWallDelSceneWnd(long long wallId, std::list<CBatchTaskResult>& items); // lId wnd
    int VideoWallGetLEDList(long long wallId, std::list<CVideoWallLEDBean>& leds);
    int VideoWallDelLED(long long wallId, std::list<CBatchTaskResult>& items); // lId LED

    // The screens' power. Writes need right 7.
    int VideoWallGetComInfoList(DEV_ID dev, std::list<CVideoWallComCfgInfo>& ports);
    int VideoWallGetScreenCtrlInfo(long long wallId, CVideoWallScreenCtrlInfo& info);
    int VideoWallSetScreenCtrlInfo(long long wallId, CVideoWallScreenCtrlInfo& info);
    int VideoWallGetTimingSwitchInfo(long long wallId, CVideoWallTimingSwitchInfo& info);
    int VideoWallSetTimingSwitchInfo(long long wallId, CVideoWallTimingSwitchInfo& info);
    int VideoWallManualSwitchPower(long long wallId, tagScreenSwitchType type);
    // Switches the screens off after info.delayMinutes (1 to 720) unless
    // cancelled; a new delay replaces the pending one.
    int VideoWallDelaySwitchPower(long long wallId, CVideoWallDelaySwitchInfo& info);
    int VideoWallDelDelaySwitchPower(long long wallId);
    int VideoWallGetCurScene(long long wallId, int wallType, CVideoWallScene& scene);
    // The live stream a local pane plays, decoded from now on in pane sub of
    // window wnd of the wall's current scene; taskNo gets the decoder's task
    // number of the new stream. Needs right 8 (video wall). NOT_FOUND: no
    // such wall or window, or the handle plays nothing; NOT_SUPPORTED: the
    // handle plays no live video, or the wall cannot be worked from this
    // client; INVALID_PARAM: the window has no such pane.
    int AvPlayTransByWnd(N_HWND hWnd, long long wallId, int wndId, int subWnd,
                         unsigned int& taskNo);

    // Saved scenes: named arrangements of a wall's windows, panes and LEDs,
    // numbered from 1 in the order they were added. Reads need a session;
    // writes right 8 (video wall). A change of a wall's list posts 45 (p1 the
    // wall). NOT_FOUND: no such wall or scene.
    static constexpr int kMaxSceneNameChars = 20;
    // The scene the wall shows now (nState 1); NOT_FOUND when the wall shows
    // no saved scene.
    int VideoWallGetCurSceneInfo(long long wallId, CVideoWallSceneInfo& info);
    // By number; nState is 1 for the scene the wall shows.
    int VideoWallGetSceneList(long long wallId, std::list<CVideoWallSceneInfo>& scenes);
    int VideoWallGetSceneInfo(long long wallId, long long sceneId, CVideoWallSceneInfo& info);
    // A new empty scene; fills info.lSceneId and nSceneNo. INVALID_PARAM: an
    // empty name or one over 20 characters; RANGE_EXCEEDED: the wall holds
    // as many scenes as its decoder allows.
    int VideoWallAddScene(long long wallId, CVideoWallSceneInfo& info);
    // Stores the wall's current windows, panes and LEDs under the scene,
    // which becomes the one the wall shows.
    int VideoWallSaveScene(long long wallId, long long sceneId);
    int VideoWallEditSceneName(long long wallId, CVideoWallSceneInfo& info);
    // One answer per item (lId the scene id): 0 or NOT_FOUND.
    int VideoWallDelScene(long long wallId, std::list<CBatchTaskResult>& items);
    // Switches the wall to the scene: its windows are rebuilt and its panes
    // play again. Posts 45, 46 and 48 (p2 0: every window of the wall).
    int VideoWallEnableScene(long long wallId, long long sceneId);

    int AlarmGetAllTasks(std::list<CVideoWallSceneInfo>& tasks); // by id
    int AlarmGetTask(long long taskId, CVideoWallScene& task);
    // Writes need right 2. Add fills task.lSceneId; the wall must exist, the
    // name be 1 to 64 characters and not taken on that wall (NAME_EXISTS).
    int AlarmAddTask(CVideoWallScene& task);
    int AlarmModifyTask(CVideoWallScene& task);
    // One answer per item (lId the task id): 0 or NOT_FOUND.
    int AlarmDelTask(std::list<CBatchTaskResult>& items);

    // Windows, panes and LEDs of a wall's current scene. Writes need right 8
    // (video wall) and refuse what the wall's decoder cannot do:
    // RANGE_EXCEEDED past nMaxWnd panes or nMaxLed LEDs, INVALID_PARAM for a
    // window below the decoder's smallest size, outside the wall, or over
    // another window (or LED) where the decoder allows no overlap;
    // NOT_FOUND for an unknown wall, window or LED. Window changes post 48,
    // pane changes 46, LED changes 49.
    int VideoWallGetSceneWnd(long long wallId, int wndId, CVideoWallSceneWndBean& window);
    // Fills window.nWndId (and nWndNo when 0 or less).
    int VideoWallAddSceneWnd(long long wallId, CVideoWallSceneWndInfo& window);
    // Moves, resizes or renumbers a window; its panes stay.
    int VideoWallEditSceneWnd(long long wallId, CVideoWallSceneWndInfo& window);
    int VideoWallSetLayer(long long wallId, int wndId, int layer);
    // A new split of a window; panes past the new count stop.
    int VideoWallSetLayout(long long wallId, int wndId, int layout);
    int VideoWallSetLocked(long long wallId, int wndId, int locked);
    // Full screen of a window over the whole screens it touches (nMaxState
    // 2), or of one pane over its window (nMaxState 1, nMaxSubWnd the pane);
    // on 0 restores. Right 8. INVALID_PARAM: no such pane in the split.
    int VideoWallMaxWnd(long long wallId, int wndId, int on);
    int VideoWallMaxSubWnd(long long wallId, int wndId, int subWnd, int on);
    // Decodes a live channel in a pane; needs right 0 (live view) and the
    // channel's live right (bit 0 of its rights) besides right 8.
    int VideoWallRealPlay(CVideoWallLiveParam& param);
    // The same for an alarm: the pane's play type becomes 11 and
    // param.nTaskNo the task number.
    int VideoWallStartLive(CVideoWallLiveParam& param);
    int VideoWallStopPlay(long long wallId, int wndId, int subWnd);
    // Stops an alarm live only while the pane still plays that task.
    int VideoWallStopLinkLive(long long wallId, int wndId, int subWnd, int taskNo);
    int VideoWallGetWndDecodeInfo(long long wallId, int wndId, int subWnd,
                                  CVideoWallWndDeCodeInfo& info);
    // Fills led.lLedId.
    int VideoWallAddLED(long long wallId, CVideoWallLEDBean& led);
    int VideoWallEditLED(long long wallId, CVideoWallLEDBean& led);
    int VideoWallLEDSetEnable(long long wallId, long long ledId, int enable);
};
