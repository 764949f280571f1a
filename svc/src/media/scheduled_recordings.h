#pragma once

// The centre's recordings that a real camera's stored recording schedule
// asks for: while the library's clock is inside a section of a channel's
// schedule (in its device's time), the channel's main stream is read without
// a pane and kept on the centre as a pane's central recording is
// (kept_recordings.h), piece by piece across drops; the section's end ends
// it. The simulated site makes up its cameras' schedules itself and is left
// alone. A stored edit is looked at at once.

#include "svc_types.h"

namespace svc {
namespace media {

// Made with the library's start (after the streams and the centre's
// recordings, so that it ends before them).
void startScheduledRecordings();
// A channel's stored schedule changed: the schedules are looked at now.
void recordSchedulesChanged();
// Whether the schedule of the channel records it now (its stream is up and
// kept on the centre).
bool scheduleRecords(CHN_ID chnId);

} // namespace media
} // namespace svc
