#pragma once

// A wall's scene as the store keeps it (its windows, their panes and the
// LEDs, as JSON), shared by the video-wall family and the simulator, which
// seeds its walls with their first scene.

#include "svc_beans_wall.h"

#include <list>
#include <string>

namespace svc {

// A wall's current scene and a task's windows share one encoding.
std::string encodeScene(const std::list<CVideoWallSceneWndBean>& windows,
                        const std::list<CVideoWallLEDBean>& leds = {});
std::string encodeWindows(const std::list<CVideoWallSceneWndBean>& windows);
void decodeScene(const std::string& json, std::list<CVideoWallSceneWndBean>& windows,
                 std::list<CVideoWallLEDBean>* leds = nullptr);
void decodeWindows(const std::string& json, std::list<CVideoWallSceneWndBean>& windows);

// The windows of a new wall: a decoder wall one window over the whole wall
// split in four, other walls one window per screen.
std::list<CVideoWallSceneWndBean> initialWindows(int kind, int cols, int rows);
// The same, encoded as the store keeps a wall's current scene.
std::string initialWallScene(int kind, int cols, int rows);

} // namespace svc
