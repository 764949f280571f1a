#pragma once

// The simulated PTZ cameras: where each looks (for the live picture), how
// it moves on the operator's commands, its patrols, recorded patrol and auto
// guard. The PTZ family's operations (ptz.cpp) check and store what the
// operator sets, and move the cameras through these calls; each call but the
// checks expects a channel that ptzPrepare() accepted.

#include "svc_beans_ptz.h"
#include "svc_types.h"

#include <QString>

#include <cstddef>
#include <functional>
#include <list>
#include <string>

struct sqlite3;

namespace svc {

struct PtzView
{
    double pan = 0;
    double tilt = 0;
    double zoom = 1;
    bool ir = false;
    bool operator==(const PtzView& o) const
    {
        return pan == o.pan && tilt == o.tilt && zoom == o.zoom && ir == o.ir;
    }
    bool operator!=(const PtzView& o) const { return !(*this == o); }
};

// Makes the camera's state ready when the channel is a PTZ camera (a store
// read: call it when a pane starts playing, not per picture).
void ptzPrepareView(CHN_ID chnId);
// The view now; false for channels without PTZ state (no store access).
bool ptzView(CHN_ID chnId, PtzView& view);
// The views of count channels at one moment, under one lock: known[i] says
// whether chnIds[i] has PTZ state, and views[i] is then its view. The frame
// engine asks for all panes of a round at once. still (optional): still[i]
// says whether the view stays as it is until ptzGeneration() changes (no PTZ
// state, or a camera at rest). Returns ptzGeneration() as of the views.
quint64 ptzViews(const CHN_ID* chnIds, size_t count, PtzView* views, bool* known,
                 bool* still = nullptr);
// Changes whenever any camera's state may have changed (a command, a patrol,
// the guard, a camera added): a view found still at one generation is the
// view for as long as the generation stays. Never 0.
quint64 ptzGeneration();
// The mouse mode (tagVideoAreaStatus) of a pane's handle; 0 when never set.
int ptzAreaStatus(N_HWND hWnd);
// Sends the camera onto a rectangle of its picture (fractions 0 to 1):
// centred on it and zoomed in by how much of the picture it covers, or out
// by as much. 4 = no PTZ camera, 2 = an empty or outside rectangle.
int ptzAreaMove(CHN_ID chnId, double x, double y, double w, double h, bool zoomOut);

// 0 when the channel exists, has PTZ and answers.
int checkPtzChannel(sqlite3* db, CHN_ID chnId);
// The camera's stored auto guard; false when none is stored.
bool readPtzGuard(sqlite3* db, CHN_ID chnId, CWatchBean& out);
// A route's points as the store keeps them.
QString routePointsText(const std::list<CTrackBean>& points);
std::list<CTrackBean> routePointsFrom(const std::string& text);

// checkPtzChannel's code; on 0 the camera's state is ready, its guard loaded
// and an idle guard that is due carried out.
int ptzPrepare(CHN_ID chnId);
// Travels to a stored preset; NOT_FOUND when there is none of that number.
int ptzGotoPreset(CHN_ID chnId, int presetId);
// A move, lens or switch command (PTZ_CMD_*); INVALID_PARAM for others.
int ptzCommand(CHN_ID chnId, int cmd);
void ptzSetSpeed(CHN_ID chnId, int speed);
void ptzPosition(CHN_ID chnId, CPtzPosition& position);
// Starts route routeId, or the recorded patrol (0); OPERATION_FAILED while
// the camera records a patrol.
int ptzStartPatrol(CHN_ID chnId, int routeId);
// Stops the patrol when it is the one running, as an operator's command does.
void ptzStopPatrol(CHN_ID chnId, int routeId);
// The route (or recorded patrol, 0) is gone: a patrol of it ends.
void ptzRouteRemoved(CHN_ID chnId, int routeId);
void ptzStartRecording(CHN_ID chnId);
// Ends the recording: save gets the recorded commands as the store keeps
// them, and a failure of it (its code is returned) leaves the camera
// recording. OPERATION_FAILED when the camera does not record.
int ptzStopRecording(CHN_ID chnId, const std::function<int(const QString& commands)>& save);
struct PtzPatrolState
{
    bool recording = false;
    bool running = false;
    int cruiseId = -1;
    int pointIndex = -1; // the route point a route patrol is on
    bool guardActive = false;
};
PtzPatrolState ptzPatrolState(CHN_ID chnId);
// Stores nothing: the caller has stored the setting.
void ptzSetGuard(CHN_ID chnId, const CWatchBean& watch);

// A pane's PTZ modes, by handle.
enum class PtzPaneMode { AreaStatus, Position3D, DigitalZoom };
void setPtzPaneMode(N_HWND hWnd, PtzPaneMode mode, int value);

} // namespace svc
