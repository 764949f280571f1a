#pragma once

// Recording schedules of channels and the schedule templates.

#include "svc_beans_plan.h"
#include "svc_export.h"

#include <list>

class HALVERN_SVC_EXPORT SvcSchedules
{
public:
    // 0: the channel's stored plan (or its default before anything was
    // stored); 4: a plan the channel only shows, read-only.
    int CameraGetLocalRecordPlan(long long channelId, CLocalRecordPlanBean& plan) const;
    int CameraSetLocalRecordPlan(long long channelId, CLocalRecordPlanBean& plan) const;
    // The channel's default plan, written into plan in place.
    int CameraGetDefaultLocalRecordPlan(long long channelId, CLocalRecordPlanBean& plan) const;
    // Stores the plan on every listed channel as a batch task (event 72, one
    // result per device); mode 0 is the only mode.
    int CopyRecplan(std::list<long long>& channelIds, CLocalRecordPlanBean& plan, int mode);

    int TempQueryElement(std::list<long long>& ids) const;
    int TempGetElement(long long id, CPlanTemplateBean& tmpl) const;
    int TempModifyElement(CPlanTemplateBean& tmpl);
};
