#pragma once

// How alarms enter the library: the device simulator raises them, and tests
// raise them on demand. Self-contained: it includes only the export header.

#include "svc_export.h"

namespace svc {

class Core;

// Raises one alarm of a device or channel at the library's clock: stores
// it, reports it to every alarm observer and, when mail is set up (record
// 202 names a server and a recipient), posts it for mailing (event 9).
// 0 and the new id in *newId, or a code: unknown source, level outside 0-4.
HALVERN_SVC_EXPORT int raiseAlarm(int type, long long sourceId, int level, int subType = 0,
                                  long long* newId = nullptr);
// The same on a given core: the library's own threads, which must not reach
// the core through svc::core() while it is being destroyed.
int raiseAlarmIn(Core& c, int type, long long sourceId, int level, int subType = 0,
                 long long* newId = nullptr);

} // namespace svc
