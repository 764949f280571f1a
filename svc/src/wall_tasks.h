#pragma once

// The alarm-to-video-wall tasks' part of the linkage engine.

#include <vector>

struct sqlite3;

namespace svc {

// The channels that the task's panes show, in window and pane order, each
// once; the task named by the lower 32 bits of its id (as a plan's rule
// keeps it). No channel when the task is gone.
int wallTaskChannels(sqlite3* db, int taskIdLow, std::vector<long long>& channels);

} // namespace svc
