#pragma once

// Files the library writes over time (local recordings, downloads) are
// written under a temporary name and take their final name only when whole.
// Each is listed in the store while it is written, so that one left behind
// by a kill is found at the next start: a file that plays up to where it
// stopped is finished under its final name (cut to its last whole transport
// packet or fragment), any other is removed, each with a log line. No file under a final name ever lacks its end.

#include <QString>
#include <QStringList>

namespace svc {

enum class UnfinishedKind {
    // A transport stream plays up to its last packet: finished at the next start.
    PlayableToTheCut = 1,
    // An MP4 without its index, or a download: removed at the next start.
    UnusableWhenCut = 2,
    // An MP4 in fragments: cut to its last whole fragment and finished at the
    // next start, removed when it has none.
    PlayableFragments = 3,
};

// The temporary name of a file to be written as finalPath.
QString temporaryNameOf(const QString& finalPath);

// Lists the temporary file before it is written. 0 or a store code.
int beginUnfinished(const QString& temporaryPath, const QString& finalPath, UnfinishedKind kind);
// The file is whole and renamed, or removed: no longer listed.
void endUnfinished(const QString& temporaryPath);

// At the start: settles every file a stopped process left listed; gives the
// final names of those kept.
QStringList settleUnfinishedFiles();

} // namespace svc
