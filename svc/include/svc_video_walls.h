#pragma once

// Video walls of the site's decoders, their current scenes, and the
// alarm-to-video-wall tasks that alarm plans call up. Task changes post event
// 75 (group 12); a pane of a current scene that gets a stream posts event 46
// (group 7, p1 -> std::list<CVideoWallChange> with v1 the wall, p2 2).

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

    int VideoWallGetList(std::list<CVideoWallInfo>& walls); // by id
    int VideoWallGetWall(long long wallId, CVideoWallInfo& wall);
    // Only wall.lWallId is read.
    int VideoWallGetCap(CVideoWallInfo& wall, CADUCapability& cap);
    int VideoWallGetCurScene(long long wallId, int wallType, CVideoWallScene& scene);
    // The live stream a local pane plays, decoded from now on in pane sub of
    // window wnd of the wall's current scene; taskNo gets the decoder's task
    // number of the new stream. Needs right 8 (video wall). NOT_FOUND: no
    // such wall or window, or the handle plays nothing; NOT_SUPPORTED: the
    // handle plays no live video, or the wall cannot be worked from this
    // client; INVALID_PARAM: the window has no such pane.
    int AvPlayTransByWnd(N_HWND hWnd, long long wallId, int wndId, int subWnd,
                         unsigned int& taskNo);

    int AlarmGetAllTasks(std::list<CVideoWallSceneInfo>& tasks); // by id
    int AlarmGetTask(long long taskId, CVideoWallScene& task);
    // Writes need right 2. Add fills task.lSceneId; the wall must exist, the
    // name be 1 to 64 characters and not taken on that wall (NAME_EXISTS).
    int AlarmAddTask(CVideoWallScene& task);
    int AlarmModifyTask(CVideoWallScene& task);
    // One answer per item (lId the task id): 0 or NOT_FOUND.
    int AlarmDelTask(std::list<CBatchTaskResult>& items);
};
