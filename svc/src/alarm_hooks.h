#pragma once

// How alarms enter the library: the device simulator raises them, and tests
// raise them on demand. Self-contained: it includes only the export header.

#include "svc_export.h"

namespace svc {

class AlarmSink;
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

// Raises one alarm of the server itself (group 5001: 300-314), stored with
// the server as its origin, reported and mailed as device alarms are.
HALVERN_SVC_EXPORT int raiseServerAlarm(int type, int level, long long* newId = nullptr);
int raiseServerAlarmIn(Core& c, int type, int level, long long* newId = nullptr);

// Removes the stored alarms older than record 102's alarm retention (10, 30
// or 60 days; "permanent" keeps them). *removed gets the number removed.
HALVERN_SVC_EXPORT int pruneAlarms();
int pruneAlarmsIn(Core& c, int* removed = nullptr);

// The calls above for the parts below the families, which reach them through
// the core (Core::setAlarmSink).
AlarmSink& alarmSink();

} // namespace svc
