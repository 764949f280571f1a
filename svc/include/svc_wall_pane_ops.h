#pragma once

// What a wall's panes show and play beyond live channels: the picture the
// decoder decodes in a pane drawn into the client's pane, recordings played
// in panes, the audio output of panes, and sequence resources played on
// windows or on the whole wall by the library's sequence thread.
//
// Events: pane changes post 46 and 48 as the other pane operations do; an
// audio assignment 47 (p1 -> std::list<CVideoWallChange>, v1 the wall, v2
// the window, v3 the pane); a sequence step that cannot play posts 31 (group
// 2, p1 the wall, p2 2, p3 the error code); the end of an alarm that took a
// wall window over posts 51 (group 7).

#include "svc_beans_wall.h"
#include "svc_export.h"
#include "svc_types.h"

#include <list>
#include <map>
#include <string>

// Play state of a wall's sequence display (tagPatrolStatus).
enum tagPatrolStatus : int {
    PATROL_STATUS_STOPPED = 0,
    PATROL_STATUS_PLAYING = 1,
    PATROL_STATUS_PAUSED = 2
};
// What a sequence display runs on (tagResourceType).
enum tagResourceType : int { RESOURCE_TYPE_WINDOW = 0, RESOURCE_TYPE_WALL_GROUP = 1 };

class HALVERN_SVC_EXPORT SvcWallPaneOps
{
public:
    // The native handle of the client's widget that shows pane sub of window
    // wnd; the library draws into it what the decoder decodes there (nothing
    // while the pane is idle). A null handle detaches the pane. Needs a
    // session; NOT_FOUND for an unknown wall.
    int VideoWallSetPaneView(long long wallId, int wndId, int subWnd, N_HWND hWnd);

    // Plays a channel's recording from nStartTime in a pane; fills nTaskNo.
    // Needs rights 1 (playback) and 8 and the channel's playback right (bit
    // 1 of its rights). INVALID_PARAM: an empty time span or no such pane.
    int VideoWallPlaybackByTime(CVideoWallPlaybackParam& param);
    // Stops the pane's playback while it still plays that task.
    int VideoWallStopPlayback(long long wallId, int wndId, int subWnd, int taskNo);
    // Play control of the recording a pane plays, while it still plays that
    // task: pause (1) or go on (0); a speed (tagPlaybackSpeed: 1 to 7, 101 to
    // 107, 201 to 208, 301 to 308); a jump to a device time within the span
    // asked for. Right 8. NOT_FOUND: the pane plays no such task;
    // INVALID_PARAM: an unknown speed or a time outside the span.
    int VideoWallPausePlayback(long long wallId, int wndId, int subWnd, int taskNo, int pause);
    int VideoWallSetPlaybackSpeed(long long wallId, int wndId, int subWnd, int taskNo, int speed);
    int VideoWallSeekPlayback(long long wallId, int wndId, int subWnd, int taskNo, long long time);
    // The pane's recording now: its time, pause and speed. NOT_FOUND while
    // the pane plays no recording.
    int VideoWallGetPlaybackState(long long wallId, int wndId, int subWnd,
                                  CVideoWallPlaybackState& state);

    // The audio outputs of the wall's decoder, by id.
    int VideoWallGetAudioOutChnlList(long long wallId, std::list<long long>& channels);
    // NOT_FOUND for a channel that is no audio output of the wall's decoder.
    int GetWallAudioChnName(long long wallId, long long chn, std::string& name);
    // The panes that have an audio output, by wall.
    int VideoWallGetAudioOutInfoList(std::map<long long, std::list<CVideoWallAudioOut>>& outs);
    // Gives the pane the audio output; a wall plays one pane's sound on an
    // output at a time, so a pane that had it loses it. Right 8.
    int VideoWallSetSubWndAudioOut(long long wallId, int wndId, int subWnd, CAudioOutInfo& audio);
    int VideoWallDeleteSubWndAudioOut(long long wallId, int wndId, int subWnd,
                                      CAudioOutInfo& audio);

    // Sequence resources bound to windows of the current scene; the panes of
    // the bound windows show the resource's channels in turn, a page of them
    // each dwell time. Right 8. Start fills lBindId; a window is in one
    // binding at a time. NOT_FOUND: an unknown wall, window, binding or
    // resource.
    int VideoWallStartPatrolToScene(long long wallId, CPatrolSceneWndsBindInfo& bind);
    int VideoWallModifyPatrolToScene(long long wallId, CPatrolSceneWndsBindInfo& bind);
    int VideoWallDeletePatrolToScene(long long wallId, long long bindId);
    // 1 play, 2 pause, 3 resume, 4 previous page, 5 next page.
    int VideoWallPatrolPlayControl(long long wallId, long long bindId, int action);

    // The whole wall switched to sequence display (on) or back (off); a
    // sequence display of the wall group needs it on.
    int VideoWallSetGroupPatrolStatus(long long wallId, int seqId, int on);
    // Sequence display of a resource on one window (type 0, id the window)
    // or on the whole wall (type 1, id the scene's lSeqDisplayId).
    int VideoWallStartSeqDisplay(long long wallId, long long id, long long seqId, int type);
    int VideoWallPauseSeqDisplay(long long wallId, long long id, int type);
    int VideoWallResumeSeqDisplay(long long wallId, long long id, int type);
    int VideoWallStopSeqDisplay(long long wallId, long long id, int type);
    // Whether the whole-wall sequence display runs, and its tagPatrolStatus.
    int GetPatrolStatus(long long wallId, int& running, int& status);

    // The stream that suits a window's split layout: main stream up to four
    // panes, sub stream above. The alarm's choice keeps the main stream up
    // to nine panes. 2 = an unknown layout (stream left as it was).
    static int SwitchStreamId(int layout, int& stream);
    static int SwitchWallStreamId(int layout, int& stream);
};
