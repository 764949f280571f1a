#include "common/heap_policy.h"

#include <malloc.h>
#include <sched.h>

#include <algorithm>

void LimitHeapArenas()
{
    cpu_set_t cores;
    CPU_ZERO(&cores);
    const int usable = sched_getaffinity(0, sizeof cores, &cores) == 0 ? CPU_COUNT(&cores) : 1;
    mallopt(M_ARENA_MAX, std::max(2, 2 * usable));
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
}

void ReturnFreeHeap()
{
    malloc_trim(0);
}
