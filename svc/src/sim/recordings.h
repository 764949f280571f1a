#pragma once

// What the simulated cameras have recorded: continuous recording in hour
// segments up to the present (from the time a recording schedule was stored,
// only within its periods), event recordings in the first five minutes of
// each hour, nothing from analytics and nothing on backup storage. The
// centre also holds the finished manual recordings started from panes.

#include "svc_beans_media.h"
#include "svc_beans_plan.h"

#include <QString>

#include <utility>
#include <vector>

namespace svc {

// The present in the time base of the channel's device (seconds).
long long deviceNow(CHN_ID chnId);
// How far the device's time base is from the system clock (seconds). Read
// it once where the system clock is read as well: deviceNow() minus a second
// reading of the clock is a second short whenever a second begins between.
long long deviceClockShift(CHN_ID chnId);

RECORD_LIST simulatedRecordings(CHN_ID chnId, int src, int type, long long start, long long end);

// 0 when the channel's recordings in src can be asked for; NOT_SUPPORTED for
// the device's own storage (device, backup) of a camera whose recordings are
// only what the centre and the panes kept of its streams.
int recordSourceServed(CHN_ID chnId, int src);

// 0 when the channel is a video channel that answers; else the code a search
// or download of its recordings fails with. Recordings of src that the
// library holds itself (the panes' local ones, what the centre kept of a
// camera's stream) are found whether the camera answers or not.
int checkRecordingChannel(CHN_ID chnId, QString* name = nullptr, int src = SVC_RECORD_SRC_DEVICE);

// The channel's stored recording plan and when it was stored (seconds since
// the epoch); false when nothing was stored (the camera then records all day).
bool storedRecordPlan(long long chnId, CLocalRecordPlanBean& plan, long long& storedAt);
// The spans of [from, to) that the plan records, on the wall clock the two
// times are counted in (seconds read as UTC), in order.
std::vector<std::pair<long long, long long>> scheduledSpans(const CLocalRecordPlanBean& plan,
                                                            long long from, long long to);

} // namespace svc
