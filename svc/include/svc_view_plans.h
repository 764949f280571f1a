#pragma once

// View plans: timed sequences of saved views that the library plays on a live
// screen by itself. Every change of the plans or of their play states is
// reported as event 112; each view a playing plan shows as event 114 (p1 the
// view, p2 the screen).
//
// Scene plans: the same timing over the saved scenes of one video wall,
// played by the same runner, which switches the wall's scene as a switch by
// hand does. Every change of scene plans or of their play states is
// reported as event 115. A plan that plays goes on after a restart.

#include "svc_beans_seqplan.h"
#include "svc_export.h"

#include <list>

class HALVERN_SVC_EXPORT SvcViewPlans
{
public:
    // Every stored view plan, by ascending id; runState 0 when it plays on a
    // screen, 2 when it is paused on one, 1 otherwise.
    int ViewPlanGetList(std::list<CPatrolPlanInfo>& plans);
    // Stores a new plan and fills in its id. 2 = a name empty or over 64
    // characters, remarks over 128, an unknown select mode, no item, an item
    // that is no saved view, an interval outside 1-86400, or a 24-hour entry
    // without a valid "hh:mm:ss"; 14 = 999999 plans are stored already.
    int ViewPlanAddElement(CPatrolPlanInfo& plan);
    // Replaces the plan of that id (checked as for adding); 8 = no such plan.
    // A plan that plays goes on with its new items.
    int ViewPlanModifyElement(CPatrolPlanInfo& plan);
    // Stops the plan wherever it plays and deletes it; 8 = no such plan.
    int ViewPlanDeleteElement(int planId);
    // 0 the plan plays on the screen, 1 it does not, 2 it is paused there;
    // 8 = no such plan.
    int ViewPlanGetRunningPlan(long long screen, long long planId);
    // Command 1 starts the plan on the screen (showing its first view at
    // once); 2 pauses and 3 resumes it; 0 stops it. 8 = no such plan; 2 = an
    // unknown command, a screen below 0, or a pause, resume or stop of a plan
    // that does not play (or is not paused, for a resume) on the screen;
    // 5000 = another plan plays on the screen.
    int ViewPlanCtrled(long long screen, const CSeqPlanPlayCtrlInfo& info);

    // Scene plans of a wall, by ascending id, with their run states. Writes
    // need right 8 (video wall) and check as for view plans, the items being
    // saved scenes of the wall; 8 = no such wall or plan. A plan that plays
    // goes on with its new items.
    int ScenePlanGetList(long long wallId, std::list<CPatrolPlanInfo>& plans);
    int ScenePlanAddElement(long long wallId, CPatrolPlanInfo& plan);
    int ScenePlanModifyElement(long long wallId, CPatrolPlanInfo& plan);
    // Stops the plan when it plays and deletes it.
    int ScenePlanDeleteElement(long long wallId, long long planId);
    // Commands as for view plans, on the wall; 5000 = another plan of the
    // wall plays or is paused.
    int ScenePlanCtrled(long long wallId, const CSeqPlanPlayCtrlInfo& info);
};
