#pragma once

// What the wall pane operations (wall_pane_ops.cpp) share with the rest of
// the video-wall family: the scene of a wall changed in one transaction with
// its sequences, the pane announcements, and the pictures of the panes that
// follow every change.

#include "core/wall_scene_codec.h"
#include "svc_beans_wall.h"

#include <functional>
#include <list>

namespace svc {

// Panes of a wall window's split layout; 0 for an unknown layout.
int wallLayoutPanes(int layout);
// A new task number of the simulated decoders.
int nextWallStreamTask();

using WallSceneEdit = std::function<int(const CVideoWallInfo&, const CADUCapability&,
                                        std::list<CVideoWallSceneWndBean>&,
                                        std::list<CVideoWallLEDBean>&, WallSceneSequences&)>;
// Reads, changes and writes back a wall's current scene in one transaction.
int editWallScene(long long wallId, const WallSceneEdit& edit);
// Posts 46 for the wall and 48 for the windows (none: no 48).
void announceWallPanes(long long wallId, const std::list<long long>& windows);

// The pictures drawn into the panes' views follow the wall's current scene.
void wallPanesChanged(long long wallId);
// Plays again the sequences that played when the library last stopped.
void resumeWallSequences();
// An alarm sent a channel to the wall's alarm window: 51 follows when its
// linkage time is over.
void wallAlarmTookWindow(int seconds);

} // namespace svc
