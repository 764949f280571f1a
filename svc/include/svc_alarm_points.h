#pragma once

// Alarm control panels (device classes 3 and 6): their partitions and zones
// are channels of type 7, each with a point kind and a point state kept by
// the library, armed, disarmed, bypassed and unbypassed by command.

#include "svc_beans_alarm.h"
#include "svc_beans_core.h"
#include "svc_beans_device.h"
#include "svc_export.h"

#include <list>

// Device classes of alarm control panels (CDeviceBean::devClass).
enum tagAlarmPanelClass : int { DEVICE_TYPE_ALARM_PANEL = 3, DEVICE_TYPE_ALARM_PANEL_EX = 6 };

// Channel type of an alarm point (CChannelBean::type).
constexpr int CHANNEL_TYPE_ALARM_POINT = 7;

// State of an alarm point: partitions are armed or disarmed, zones bypassed
// or unbypassed.
enum tagAlarmPointState : int {
    ALARM_POINT_ARMED = 0,
    ALARM_POINT_DISARMED = 1,
    ALARM_POINT_BYPASSED = 2,
    ALARM_POINT_UNBYPASSED = 3
};

// The alarm-point part of a type-7 channel.
class CAlarmPtChannel
{
public:
    bool operator==(const CAlarmPtChannel& o) const { return kind == o.kind && state == o.state; }

    int kind = 0;   // non-zero: a partition; 0: a zone
    int state = -1; // tagAlarmPointState
};

// One alarm point of a panel: its channel record and its point part.
class CAlarmPointBean
{
public:
    CChannelBean channel;
    CAlarmPtChannel point;
};

class HALVERN_SVC_EXPORT SvcAlarmPoints
{
public:
    // The partitions and zones of a panel (or of the panel of a point id), in
    // channel order; NOT_FOUND for an unknown device, NOT_SUPPORTED for a
    // device that is no alarm control panel.
    int AlarmPointGetList(long long dev, std::list<CAlarmPointBean>& points);

    // Arms (0), disarms (1), bypasses (2) or unbypasses (3) each point whose
    // channel id is an item's lId, in one transaction; every item gets its own
    // nResult: 0, NOT_FOUND, NOT_SUPPORTED (a zone armed, a partition
    // bypassed) or DEVICE_OFFLINE. The whole call fails with INVALID_PARAM for
    // an unknown action or an empty list, and NO_PERMISSION without right 14
    // (partitions) or 15 (zones).
    int AlarmPointSetCommand(int action, std::list<CBatchTaskResult>& items);
};
