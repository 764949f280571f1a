#pragma once

// The panes' local recordings as the playback page finds them: every file a
// pane's local recording finished is listed with its channel and its span
// (seconds since the epoch, the local source's times), so that the page's
// Local source lists the channels that have some, searches a channel's day
// for them and plays across them, for a simulated camera as for a real one.
// A file the operator removed from the folder is no longer found.

#include "media/kept_recordings.h"
#include "svc_beans_media.h"
#include "svc_types.h"

#include <QString>

#include <vector>

namespace svc {
namespace media {

// Lists the finished file of a channel's local recording.
void listLocalRecording(CHN_ID chnId, const QString& path, qint64 beginMs, double seconds);

// The channel's listed files that reach into [from, to), in order, their
// spans exact; files gone from the folder are left out.
std::vector<KeptPiece> localPieces(CHN_ID chnId, double from, double to);

// The same as recordings of the local source (whole seconds; segmentId the
// file's row), for searches and the player's span.
RECORD_LIST localRecordings(CHN_ID chnId, long long from, long long to);

// What a player opens to show time t of the channel's local recordings:
// the file that holds t, or the next after a gap. 0 or NOT_FOUND.
int localPlayable(CHN_ID chnId, double t, QString& path, double& base, double& length);

} // namespace media
} // namespace svc
