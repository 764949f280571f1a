#pragma once

// A wall's scene as the store keeps it (its windows, their panes and the
// LEDs, as JSON), shared by the video-wall family and the simulator, which
// seeds its walls with their first scene.

#include "svc_beans_wall.h"

#include <list>
#include <map>
#include <string>
#include <vector>

namespace svc {

// What the decoder plays in turn on a scene besides its panes: sequence
// resources bound to windows, the whole-wall sequence display, and a card
// wall's per-window sequence displays. state is 0 stopped, 1 playing, 2
// paused; step counts the dwell times passed since the start.
struct WallSceneSequences
{
    struct Binding
    {
        CPatrolSceneWndsBindInfo info;
        int state = 0;
        long long step = 0;
    };
    struct Display
    {
        long long resource = 0; // the sequence resource
        int state = 0;
        long long step = 0;
    };
    std::vector<Binding> bindings;
    long long nextBindId = 1;
    int groupPatrol = 0; // the whole wall is switched to sequence display
    Display wall;
    std::map<int, Display> windows; // by window id
};

// A wall's current scene and a task's windows share one encoding.
std::string encodeScene(const std::list<CVideoWallSceneWndBean>& windows,
                        const std::list<CVideoWallLEDBean>& leds = {},
                        const WallSceneSequences* sequences = nullptr);
std::string encodeWindows(const std::list<CVideoWallSceneWndBean>& windows);
void decodeScene(const std::string& json, std::list<CVideoWallSceneWndBean>& windows,
                 std::list<CVideoWallLEDBean>* leds = nullptr,
                 WallSceneSequences* sequences = nullptr);
void decodeWindows(const std::string& json, std::list<CVideoWallSceneWndBean>& windows);

// The windows of a new wall: a decoder wall one window over the whole wall
// split in four, other walls one window per screen.
std::list<CVideoWallSceneWndBean> initialWindows(int kind, int cols, int rows);
// The same, encoded as the store keeps a wall's current scene.
std::string initialWallScene(int kind, int cols, int rows);

} // namespace svc
