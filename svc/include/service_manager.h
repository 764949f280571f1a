/*
 * Joins the operation families into one type by public inheritance, so code holding the single
 * pointer calls an operation of whichever family directly. A call such as
 * CServiceManager::GetInstance()->DoorSetCommand(action, items) runs the member inherited from
 * SvcAcs; no forwarding function stands between. GetInstance gives access to the object and
 * DelInstance is the counterpart that ends its life. The helpers of common_util.h come along with
 * the include but are static members of CCommonUtil, which is not a base, and need no instance.
 */
#pragma once

// The library's facade: one singleton composed of one base per family of
// operations. Every service operation of the client goes through it.

#include "common_util.h"
#include "svc_access.h"
#include "svc_acs.h"
#include "svc_alarm_plans.h"
#include "svc_alarm_points.h"
#include "svc_alarms.h"
#include "svc_behaviour.h"
#include "svc_cloud.h"
#include "svc_config.h"
#include "svc_dev_config.h"
#include "svc_device_status.h"
#include "svc_devices.h"
#include "svc_discovery.h"
#include "svc_downloads.h"
#include "svc_emap.h"
#include "svc_errors.h"
#include "svc_event_codes.h"
#include "svc_export.h"
#include "svc_face_libs.h"
#include "svc_face_records.h"
#include "svc_face_tasks.h"
#include "svc_group_cameras.h"
#include "svc_history.h"
#include "svc_lifetime.h"
#include "svc_media.h"
#include "svc_netkb.h"
#include "svc_oplogs.h"
#include "svc_orgs.h"
#include "svc_pane_tools.h"
#include "svc_pane_view.h"
#include "svc_passenger.h"
#include "svc_ptz.h"
#include "svc_recordings.h"
#include "svc_rights.h"
#include "svc_schedules.h"
#include "svc_sessions.h"
#include "svc_smart.h"
#include "svc_smart_area.h"
#include "svc_upgrade.h"
#include "svc_vehicles.h"
#include "svc_video_frames.h"
#include "svc_video_walls.h"
#include "svc_view_plans.h"
#include "svc_views.h"
#include "svc_voice.h"
#include "svc_wall_pane_ops.h"

// The bases are constructed in the order listed and destroyed in reverse, so SvcLifetime is built
// first and goes last; keep it at the head. Two bases must not declare a member of the same name:
// an unqualified call through this class would be ambiguous even where the parameters differ. A
// new family needs its header above and its base here. Changing the list can change the object's
// layout, so the library and its users have to be rebuilt together. The private constructor and
// destructor keep callers from making or deleting an instance themselves.
class HALVERN_SVC_EXPORT CServiceManager : public SvcLifetime,
                                           public SvcConfig,
                                           public SvcSessions,
                                           public SvcRights,
                                           public SvcOrgs,
                                           public SvcDevices,
                                           public SvcDiscovery,
                                           public SvcPtz,
                                           public SvcHistory,
                                           public SvcAlarms,
                                           public SvcUpgrade,
                                           public SvcDownloads,
                                           public SvcRecordings,
                                           public SvcMedia,
                                           public SvcAccess,
                                           public SvcAcs,
                                           public SvcFaceLibs,
                                           public SvcFaceTasks,
                                           public SvcSchedules,
                                           public SvcOpLogs,
                                           public SvcGroupCameras,
                                           public SvcDeviceStatus,
                                           public SvcViews,
                                           public SvcPaneTools,
                                           public SvcCloud,
                                           public SvcDevConfig,
                                           public SvcAlarmPoints,
                                           public SvcAlarmPlans,
                                           public SvcPaneView,
                                           public SvcViewPlans,
                                           public SvcVideoFrames,
                                           public SvcSmartArea,
                                           public SvcVideoWalls,
                                           public SvcWallPaneOps,
                                           public SvcEmap,
                                           public SvcVoice,
                                           public SvcPassengerFlow,
                                           public SvcNetKB,
                                           public SvcSmart,
                                           public SvcVehicles,
                                           public SvcBehaviour,
                                           public SvcFaceRecords
{
public:
    static CServiceManager* GetInstance();
    static void DelInstance();

    CServiceManager(const CServiceManager&) = delete;
    CServiceManager& operator=(const CServiceManager&) = delete;

private:
    CServiceManager();
    ~CServiceManager();
};
