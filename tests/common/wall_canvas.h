#pragma once

// A wall canvas set up as the wall page sets it up: one of the library's
// walls, with the decoder's capability, in live mode at the page's size.

#include "library_under_test.h"
#include "wall/wall_scene.h"

namespace HalvernTest {

// The library's wall wallId on canvas in work mode `mode` (1: live), its
// scene shown (refresh) or left for the test to set; false when the library
// gives no such wall or no capability for it.
inline bool showLiveWall(WallScene& canvas, long long wallId, bool refresh = true, int mode = 1)
{
    canvas.nWorkMode = mode;
    canvas.resize(900, 400);
    CVideoWallInfo wall;
    CADUCapability cap;
    if (lib()->VideoWallGetWall(wallId, wall) != 0 || lib()->VideoWallGetCap(wall, cap) != 0)
        return false;
    canvas.SetWall(wall, cap);
    if (refresh)
        canvas.RefreshScene();
    return true;
}

} // namespace HalvernTest
