#pragma once

// The alarm plans' part of the linkage engine: which rules of enabled plans
// an alarm sets off at its moment.

#include "core/time_templates.h"
#include "svc_alarm_plans.h"
#include "svc_beans_alarm.h"

#include <QDateTime>

#include <list>
#include <string>

struct sqlite3;

namespace svc {

// The rules of every enabled plan with a rule for the alarm's source (its
// type, sub-type and source id, or the source's device) whose time template
// covers the moment, and the sound texts of those plans with sound on.
// A plan whose template is gone (-1 or deleted) is never armed.
int matchingPlanRules(sqlite3* db, const CAlarmBean& alarm, const QDateTime& when,
                      std::list<CAlarmLinkRule>& rules, std::list<std::string>& sounds);

} // namespace svc
