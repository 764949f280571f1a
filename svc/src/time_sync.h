#pragma once

// The periodic time sync of the devices that configuration record 201 asks
// for: while its sync is on, every online device takes this computer's time
// once per interval, on a library thread.

namespace svc {

// Starts the sync thread (StartupService); it stops with the library.
void startTimeSync();
// Record 201 changed: the thread reads it again at once.
void timeSyncSettingsChanged();
// Sync rounds run since the thread started (for tests and the log).
int timeSyncRounds();

} // namespace svc
