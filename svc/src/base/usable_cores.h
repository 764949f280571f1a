#pragma once

// The cores this process may run on: a process bound to some cores (taskset)
// sees them all in std::thread::hardware_concurrency() and Qt's
// idealThreadCount(), and more threads of work than it may use only take
// turns.

#include <algorithm>
#include <thread>

#if defined(__GLIBC__)
#include <sched.h>
#endif

namespace svc {

inline int usableCores()
{
#if defined(__GLIBC__)
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0 && CPU_COUNT(&set) > 0)
        return CPU_COUNT(&set);
#endif
    return std::max(1, int(std::thread::hardware_concurrency()));
}

} // namespace svc
