/*
 * Forwards a thread's lock-wait query to the core's store unchanged.
 */
#include "store_hooks.h"

#include "core/core.h"

namespace svc {

long long takeStoreLockWaitUs(std::thread::id thread)
{
    return core().store().takeLongestLockWaitUs(thread);
}

} // namespace svc
