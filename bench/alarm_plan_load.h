#pragma once

// The alarm configuration the alarm benches run under: every camera's motion
// alarm shows the next camera for 30 s, and 20 enabled all-day plans of 128
// sources each (the cameras' motion and further alarm types) show one live
// view per source. Needs a logged-in session with the configuration right.

#include "service_manager.h"
#include "svc_alarm_plans.h"

#include <cstdio>
#include <list>
#include <string>
#include <vector>

namespace BenchAlarmLoad {

constexpr int kPlans = 20;

// The video channels of the encoding devices that are on line.
inline std::vector<long long> onlineCameras(CServiceManager* svc)
{
    std::vector<long long> out;
    std::list<long long> devices;
    svc->DevGetDeviceList(tagDeviceType(0), devices);
    for (long long id : devices) {
        std::list<CChannelBean> chans;
        svc->DevGetChannelList(id, CHANNEL_TYPE_VIDEO, 0, chans);
        for (const CChannelBean& c : chans)
            if (c.stateCode == 0)
                out.push_back(c.chnId);
    }
    return out;
}

inline int linkEveryCamera(CServiceManager* svc, const std::vector<long long>& cameras)
{
    for (size_t i = 0; i < cameras.size(); ++i) {
        CAlarmLinkActCfg cfg;
        CAlarmLinkActBean b;
        const long long other = cameras[(i + 1) % cameras.size()];
        b.id = other;
        b.liveSeconds = 30;
        cfg.links[other] = b;
        const long long device = cameras[i] & 0xffffffffLL;
        if (const int rc = svc->AlarmSetLink(device, 501, "", cfg)) {
            std::printf("linkage refused (%d)\n", rc);
            return rc;
        }
    }
    return 0;
}

inline int addPlans(CServiceManager* svc, const std::vector<long long>& cameras)
{
    for (int p = 0; p < kPlans; ++p) {
        CAlarmPlanBean plan;
        plan.name = "Bench plan " + std::to_string(p + 1);
        plan.templateId = 1;
        for (int r = 0; r < SvcAlarmPlans::kMaxSources; ++r) {
            CAlarmLinkRule rule;
            rule.source.alarmType = r < int(cameras.size()) ? 501 : 503;
            rule.source.sourceId = cameras[size_t(r) % cameras.size()];
            CLinkLiveBean live;
            live.channelId = cameras[size_t(r + p + 1) % cameras.size()];
            rule.liveList.push_back(live);
            plan.rules.push_back(rule);
        }
        if (const int rc = svc->AlarmAddPlan(plan)) {
            std::printf("plan refused (%d)\n", rc);
            return rc;
        }
    }
    return 0;
}

} // namespace BenchAlarmLoad
