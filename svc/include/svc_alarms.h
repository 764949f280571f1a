#pragma once

// Alarm type look-ups (the alarm records and plans join this family later).

#include "svc_export.h"
#include "svc_observer.h"
#include "svc_types.h"

#include <list>

class HALVERN_SVC_EXPORT SvcAlarms
{
public:
    int AlarmInitSubType();
    int GetAlarmType(int group, std::list<long long>& types);   // group 5000-5008
    int InitAlarmSubType(std::list<long long>& panelSet, std::list<long long>& doorSet);
    int IsDeviceAlarm(int alarmType, long long sourceId);       // non-zero: device source

    // The alarm-sound switch (record 200): Update(int*) with the new value,
    // non-zero = on, whenever the switch changes, the client's own writes included.
    int AlarmSoundAttachEvent(IObserver<int>* observer);
    int AlarmSoundDetachEvent(IObserver<int>* observer);
};
