#pragma once

// The weekly time templates as the schedules store them, read by the alarm
// plans and by the simulated doors, which pass visitors only within theirs.

#include <QDateTime>

#include <string>

namespace svc {

// Whether a time template (as stored by the schedules) covers the moment:
// one of the periods of the moment's weekday holds it, the end excluded.
bool templateCovers(const std::string& storedPlan, const QDateTime& when);

} // namespace svc
