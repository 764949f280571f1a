#pragma once

// What the video-wall family's sources (video_walls.cpp, wall_windows.cpp,
// wall_scenes.cpp, wall_alarm_tasks.cpp) share: a wall's record and its
// decoder's capability read inside a store transaction, and the
// announcements of its changes.

#include "svc_beans_wall.h"

#include <list>
#include <string>

struct sqlite3;

namespace svc {

// Windows of a scene or of an alarm task.
constexpr int kMaxWallWindows = 64;

// Reads the wall's row and its bindings; usable, freeWnd and scene (the
// current scene's JSON) when asked for. NOT_FOUND for an unknown wall.
int readWallRow(sqlite3* db, long long wallId, CVideoWallInfo& wall, int* usable = nullptr,
                int* freeWnd = nullptr, std::string* scene = nullptr);
// What the wall's decoder can do: its model's capability, else the limits of
// a wall stored before walls had devices.
int wallCapability(sqlite3* db, const CVideoWallInfo& wall, int usable, int freeWnd,
                   CADUCapability& cap);

// The first column of the first row of a query with one or two numbers
// bound; -1 for no row.
long long wallCountOf(sqlite3* db, const char* sql, long long a);
long long wallCountOf(sqlite3* db, const char* sql, long long a, long long b);

// kind: 0 added, 1 deleted, 2 modified; the canvases refresh only the items named.
void announceWallItems(int code, long long wallId, const std::list<long long>& ids, int kind);
// The wall's current scene changed: the panes' pictures follow and the
// canvases read it again.
void announceWallScene(long long wallId);

} // namespace svc
