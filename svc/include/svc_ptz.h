#pragma once

// PTZ cameras: steering, presets (numbered, named positions), patrol routes,
// the recorded patrol and auto guard, kept per channel; the video-area mode
// of a pane (3D positioning).

#include "svc_beans_core.h"
#include "svc_beans_media.h"
#include "svc_beans_ptz.h"
#include "svc_export.h"
#include "svc_types.h"

#include <list>

class HALVERN_SVC_EXPORT SvcPtz
{
public:
    // The channel's presets by number. 4 = the camera has no PTZ.
    int PtzGetPresetList(CHN_ID chnId, std::list<CResourceBean>& presets);
    // Creates preset id at the camera's present position, or renames it and
    // stores the position again when it exists.
    int PtzSetPreset(CHN_ID chnId, const CResourceBean& preset);
    int PtzDelPreset(CHN_ID chnId, int presetId);
    // Moves the camera to the stored position of the preset.
    int PtzGotoPreset(CHN_ID chnId, int presetId);

    // A move or lens command (tagPtzCmd) runs until its stop code; a switch
    // keeps its state.
    int PtzSetCommand(CHN_ID chnId, int cmd);
    // 1 to 9; the speed of the next moves.
    int PtzSetSpeed(CHN_ID chnId, int speed);
    // Where the camera looks now.
    int PtzGetPosition(CHN_ID chnId, CPtzPosition& position);
    // Centres the camera on a rectangle of its picture (fractions 0 to 1 of
    // the picture) and zooms by how much of the picture it covers.
    int PtzPositionArea(CHN_ID chnId, double x, double y, double w, double h);

    int PtzGetCruiseList(CHN_ID chnId, std::list<CCruiseBean>& routes);
    int PtzGetCruise(CHN_ID chnId, CCruiseBean& route);
    int PtzAddCruise(CHN_ID chnId, CCruiseBean& route);
    // SvcErr::ROUTE_NOT_FOUND = the route no longer exists.
    int PtzModifyCruise(CHN_ID chnId, CCruiseBean& route);
    int PtzDelCruise(CHN_ID chnId, int routeId);
    int PtzStartCruise(CHN_ID chnId, int routeId);
    int PtzStopCruise(CHN_ID chnId, int routeId);

    // The recorded patrol: recorded commands replayed in a loop.
    int PtzRecordCruiseTrackRec(CHN_ID chnId, CTrackCruiseBean& track);
    int PtzRecordCruiseTrackRecStop(CHN_ID chnId, CTrackCruiseBean& track);
    int PtzRecordCruiseTrackStart(CHN_ID chnId, CTrackCruiseBean& track);
    int PtzRecordCruiseTrackStop(CHN_ID chnId, CTrackCruiseBean& track);
    int PtzRecordCruiseTrackDel(CHN_ID chnId, CTrackCruiseBean& track);

    int GetCruiseStatus(CHN_ID chnId, CCruiseStatus& status);
    int UpdateCruiseStatus(CHN_ID chnId, CCruiseStatus& status);
    int PtzGetCruiseStatus(CHN_ID chnId, CIpcCruiseStatus& status);

    // Auto guard. 4 = not supported.
    int PtzGetGuard(CHN_ID chnId, CWatchBean& watch);
    int PtzSetGuard(CHN_ID chnId, CWatchBean& watch);
    // 0 when the camera supports auto guard.
    int PtzGetPresetCruiseCap(CHN_ID chnId);

    // The mouse mode of a pane's video area (tagVideoAreaStatus).
    int AvGetVideoAreaStatus(N_HWND hWnd, tagVideoAreaStatus& status);
    int AvSetVideoAreaStatus(N_HWND hWnd, tagVideoAreaStatus status);
    // 3D positioning by mouse on the pane on (1) or off (0).
    int AvSet3DPosition(N_HWND hWnd, int on);
    int AvSetDigitalZoom(N_HWND hWnd, int on);
};
