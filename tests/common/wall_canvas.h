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

// The first KV wall of the library's list; no wall (lWallId -1) when it has none.
inline CVideoWallInfo firstKvWall()
{
    std::list<CVideoWallInfo> walls;
    if (lib()->VideoWallGetList(walls) != 0)
        return CVideoWallInfo();
    for (const CVideoWallInfo& w : walls)
        if (w.nWallType == VIDEO_WALL_KV && w.lWallId > 0)
            return w;
    return CVideoWallInfo();
}

// A KV wall of 36 rows of three screens on kv's decoder ("Lobby 36 rows"):
// the wall whose screens' texts have the least room. Its id; -1 when the
// library refuses it.
inline long long addTallKvWall(const CVideoWallInfo& kv)
{
    CVideoWallInfo tall;
    tall.nWallType = VIDEO_WALL_KV;
    tall.lDevId = kv.lDevId;
    tall.strName = "Lobby 36 rows";
    tall.nRows = 36;
    tall.nCols = 3;
    tall.nVideoFmt = kv.nVideoFmt;
    if (lib()->VideoWallAddWall(tall) != 0 || tall.lWallId <= 0)
        return -1;
    return tall.lWallId;
}

} // namespace HalvernTest
