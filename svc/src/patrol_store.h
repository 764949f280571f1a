#pragma once

// A sequence resource read for the library's own threads, which hold no
// session.

#include "svc_beans_view.h"

namespace svc {

// 0, NOT_FOUND or DB_OPERATION_FAILED.
int readPatrolResource(long long id, CPatrolBean& patrol);

} // namespace svc
