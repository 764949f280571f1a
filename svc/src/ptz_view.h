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

} // namespace svc
