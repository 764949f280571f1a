#pragma once

// The ONVIF driver of the device seam: a real camera is served by what it
// answers over ONVIF and RTSP, and by nothing the simulated site makes up.
// What the library does not ask of a real camera answers NOT_SUPPORTED.

#include "core/device_driver.h"

namespace svc {
namespace onvif {

class OnvifDriver : public DeviceDriver
{
public:
    const char* name() const override { return "ONVIF"; }
    bool serves(DeviceOp op) const override;
    bool makesUp(MadeUp) const override { return false; }

    int syncTime(DEV_ID id) override;
    int reboot(DEV_ID id) override;
    void refresh(DEV_ID id) override;
    void edited(DEV_ID id, const std::string& oldAddress, int oldPort) override;
    void deleted(const std::vector<DEV_ID>& ids) override;
    int switchOutput(CHN_ID chnId, bool on) override;

    int ptzReady(CHN_ID chnId) override;
    int ptzCommand(CHN_ID chnId, int cmd) override;
    int ptzSpeed(CHN_ID chnId, int speed) override;
    int ptzPresets(CHN_ID chnId, std::list<CResourceBean>& presets) override;
    int ptzSetPreset(CHN_ID chnId, int number, const std::string& name) override;
    int ptzGotoPreset(CHN_ID chnId, int number) override;
    int ptzGotoPresetSoon(CHN_ID chnId, int number) override;
    int ptzRemovePreset(CHN_ID chnId, int number) override;
    int ptzStartPatrol(CHN_ID chnId, int routeId, const std::list<CTrackBean>& points) override;
    int ptzStopPatrol(CHN_ID chnId, int routeId) override;
    void ptzRouteRemoved(CHN_ID chnId, int routeId) override;
    int ptzPatrol(CHN_ID chnId, PatrolReport& report) override;

    int imageSettings(CHN_ID chnId, CImageBean& out) override;
    int setImageSettings(CHN_ID chnId, const CImageBean& in) override;
    int encodeCapability(CHN_ID chnId, tagVideoCapabilityInfo& cap,
                         tagVideoModeInfo& mode) override;
    int encodeSettings(CHN_ID chnId, tagVideoStreamInfoList& out) override;
    int setEncodeSettings(CHN_ID chnId, const tagVideoStreamInfoList& in) override;
    int osdCapability(CHN_ID chnId, tagOsdCapabilities& out) override;
    int osdContent(CHN_ID chnId, tagOsdContent& out) override;
    int osdStyle(CHN_ID chnId, tagOsdContentStyle& out) override;
    int setOsdContent(CHN_ID chnId, tagOsdContent& inOut) override;
    int setOsdStyle(CHN_ID chnId, tagOsdContentStyle& inOut) override;
};

} // namespace onvif
} // namespace svc
