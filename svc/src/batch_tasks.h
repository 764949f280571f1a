#pragma once

// Batch tasks of the library: one piece of work carried out for several
// devices in turn on a library thread, announced as task event 72 (sub-kind 2
// with the device ids, then sub-kind 3 with each device's result). Families
// that configure many devices at once (recording schedule copies) run their
// work through it; StopCopyRecPlan stops a batch. Self-contained on purpose:
// it includes only public headers.

#include "svc_export.h"
#include "svc_types.h"

#include <functional>
#include <list>

namespace svc {

// Starts a batch and returns its id (> 0). work is called for each device in
// list order and returns the device's result code (0 = done).
HALVERN_SVC_EXPORT int startBatch(const std::list<long long>& deviceIds,
                                  std::function<int(DEV_ID)> work);

// Result reported for the devices a stopped batch did not reach.
constexpr int kBatchStoppedResult = 1;

} // namespace svc
