#pragma once

// Where a simulated PTZ camera looks, for the live picture.

#include "svc_types.h"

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
// The mouse mode (tagVideoAreaStatus) of a pane's handle; 0 when never set.
int ptzAreaStatus(N_HWND hWnd);
// Sends the camera onto a rectangle of its picture (fractions 0 to 1):
// centred on it and zoomed in by how much of the picture it covers, or out
// by as much. 4 = no PTZ camera, 2 = an empty or outside rectangle.
int ptzAreaMove(CHN_ID chnId, double x, double y, double w, double h, bool zoomOut);

} // namespace svc
