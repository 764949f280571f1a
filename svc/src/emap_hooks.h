#pragma once

// How the alarm records reach the e-map: a new alarm of a source placed on a
// map announces the map's changed alarm state (event 56).

struct sqlite3;

namespace svc {

class Core;

// Whether a map holds the alarm's source (its channel or device), read on the
// store's connection under its lock, with the alarm's own write.
bool emapShowsSource(sqlite3* db, long long sourceId);

// Announces the change for an alarm of a source a map shows.
void emapAlarmRaised(Core& c, bool shown);

} // namespace svc
