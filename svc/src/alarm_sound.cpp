// Observers of the alarm-sound switch.

#include "svc_alarms.h"

#include "core/core.h"
#include "svc_errors.h"

// Adds and removes observers in a list the core holds; both calls refuse null, and a detach with
// no existing core does nothing and still returns 0.
int SvcAlarms::AlarmSoundAttachEvent(IObserver<int>* observer)
{
    if (!observer)
        return SvcErr::INVALID_PARAM;
    svc::core().alarmSoundObservers().add(observer);
    return 0;
}

int SvcAlarms::AlarmSoundDetachEvent(IObserver<int>* observer)
{
    if (!observer)
        return SvcErr::INVALID_PARAM;
    if (svc::Core* c = svc::existingCore())
        c->alarmSoundObservers().removeAll(observer);
    return 0;
}
