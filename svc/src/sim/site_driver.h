#pragma once

// The simulated site's driver of the device seam: its devices answer from
// the store and the simulator's state, and it serves every operation.

#include "core/device_driver.h"

namespace svc {

class Simulator;

class SiteDriver : public DeviceDriver
{
public:
    explicit SiteDriver(Simulator& simulator)
        : m_simulator(simulator)
    {}

    const char* name() const override { return "simulated site"; }
    bool serves(DeviceOp) const override { return true; }
    bool makesUp(MadeUp) const override { return true; }

    int syncTime(DEV_ID id) override;
    int reboot(DEV_ID id) override;
    // A simulated output is its stored state alone.
    int switchOutput(CHN_ID, bool) override { return 0; }

    int ptzReady(CHN_ID chnId) override;
    int ptzCommand(CHN_ID chnId, int cmd) override;
    int ptzSpeed(CHN_ID chnId, int speed) override;
    int ptzPresets(CHN_ID chnId, std::list<CResourceBean>& presets) override;
    int ptzSetPreset(CHN_ID chnId, int number, const std::string& name) override;
    int ptzGotoPreset(CHN_ID chnId, int number) override;
    int ptzRemovePreset(CHN_ID chnId, int number) override;
    int ptzPosition(CHN_ID chnId, CPtzPosition& position) override;
    int ptzAreaMove(CHN_ID chnId, double x, double y, double w, double h) override;
    int ptzStartPatrol(CHN_ID chnId, int routeId, const std::list<CTrackBean>& points) override;
    int ptzStopPatrol(CHN_ID chnId, int routeId) override;
    void ptzRouteRemoved(CHN_ID chnId, int routeId) override;
    int ptzPatrol(CHN_ID chnId, PatrolReport& report) override;

private:
    Simulator& m_simulator;
};

} // namespace svc
