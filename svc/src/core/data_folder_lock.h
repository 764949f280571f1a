#pragma once

// The library's hold on its data folder: one running library per folder,
// whatever program embeds it, so that two processes never write one store.
// The hold is an exclusive lock on a file inside the folder; the system lets
// it go when the process ends, however it ends.

#include <QString>

namespace svc {

// The name of the lock file inside the data folder.
constexpr const char* kDataFolderLockName = "halvern.lock";

// Takes the lock of the folder (ends with a separator). 0 when this process
// holds it now (also when it held it already), DATA_FOLDER_IN_USE with a log
// line when another process does, IO_FAILED when the lock file cannot be
// made. A lock held on another folder is let go first.
int lockDataFolder(const QString& folder);

// Lets the lock go; nothing when none is held.
void unlockDataFolder();

} // namespace svc
