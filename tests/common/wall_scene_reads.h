#pragma once

// A wall's current scene as the library answers it, and one pane of it.

#include "service_manager.h"

namespace HalvernTest {

inline CVideoWallScene wallSceneOf(long long wallId)
{
    CVideoWallScene s;
    CServiceManager::GetInstance()->VideoWallGetCurScene(wallId, VIDEO_WALL_KV, s);
    return s;
}

// Null when the window has no record of the pane.
inline const CVideoWallSceneSubWndInfo* wallPaneOf(const CVideoWallScene& s, int wnd, int sub)
{
    for (const CVideoWallSceneWndBean& w : s.listWnd)
        if (w.nWndId == wnd) {
            auto it = w.mapSubWnd.find(sub);
            return it == w.mapSubWnd.end() ? nullptr : &it->second;
        }
    return nullptr;
}

// The pane points into the scene: a scene read in the same call would be gone
// before the pane is read.
const CVideoWallSceneSubWndInfo* wallPaneOf(CVideoWallScene&& s, int wnd, int sub) = delete;

} // namespace HalvernTest
