#pragma once

// The group of an alarm output, as its device reports it: the output's number
// counts on from 100 times its group (output 305 of group 3 is the group's
// output 5). The store keeps the group with the output's channel.

#include "svc_export.h"

namespace SvcAlarmOutputs {

// 0 and the output's group (0 when its device reports none), or NOT_FOUND
// for a channel that is no alarm output, or a store code.
HALVERN_SVC_EXPORT int OutputGroup(long long chnId, int& group);

} // namespace SvcAlarmOutputs
