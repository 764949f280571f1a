#pragma once

// What the rest of the library needs of the video-wall family: the power
// switching of the walls' screens, which runs on a library thread from the
// start of the service, and the scene switches of the scene plans.

#include <string>

namespace svc {

// Starts the thread that switches the screens at their daily times and
// after their delays; stopped with the library.
void startWallPower();
// Forgets the pending delayed switch-off of a wall (a wall deleted).
void cancelWallPowerDelay(long long wallId);

// Switches a wall to one of its saved scenes, as the scene plans do it
// (no session needed): 0, or NOT_FOUND for an unknown wall or scene.
int switchWallScene(long long wallId, long long sceneId);

// Starts again the scene plans that played or were paused when the library
// last stopped.
void resumeScenePlans();

} // namespace svc
