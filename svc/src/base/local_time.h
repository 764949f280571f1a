#pragma once

// Times as the local text the records show ("yyyy-MM-dd hh:mm:ss"), for the
// paths that turn many records' times at once: an alarm flood, an export.
// Qt's local time asks the C library, which looks at /etc/localtime again at
// every call; here the zone's offset is asked once a quarter hour of the
// times turned (each thread keeps its own), so a changed zone shows within
// that quarter hour.

#include <string>

namespace svc {

// Seconds since 1970 (UTC) as local text.
std::string localTimeText(long long secs);

// Days since 1970-01-01 of a civil date (proleptic Gregorian).
long long daysFromCivil(long long y, unsigned m, unsigned d);

} // namespace svc
