/*
 * Forwards the device seam's calls for a real camera to the functions of the onvif namespace and
 * keeps no state of its own. Most of those functions share their name with the method that calls
 * them, and inside a method the plain name finds the member first. The onvif:: in front is
 * therefore needed: without it a method such as reboot would call itself without end. Results pass
 * through unchanged except in the patrol methods, which adapt them.
 */
#include "onvif/onvif_driver.h"

#include "onvif/real_devices.h"

namespace svc {
namespace onvif {

// An operation not listed is refused, so a new DeviceOp stays unserved until it is added here.
bool OnvifDriver::serves(DeviceOp op) const
{
    switch (op) {
    case DeviceOp::Live:
    case DeviceOp::RecordSearch: // what the centre and the panes kept of its streams
    case DeviceOp::Playback:
    case DeviceOp::PtzMove:
    case DeviceOp::PtzPresets:
    case DeviceOp::PtzPatrol:
    case DeviceOp::Configuration: // what the camera keeps; refused where it offers none
    case DeviceOp::Time:
    case DeviceOp::Restart: return true;
    default: return false;
    }
}

int OnvifDriver::syncTime(DEV_ID id)
{
    return onvif::syncTime(id);
}

int OnvifDriver::reboot(DEV_ID id)
{
    return onvif::reboot(id);
}

// Returns nothing, so the caller does not learn the outcome of the check here.
void OnvifDriver::refresh(DEV_ID id)
{
    checkSoon(id);
}

void OnvifDriver::edited(DEV_ID id, const std::string& oldAddress, int oldPort)
{
    deviceEdited(id, oldAddress, oldPort);
}

void OnvifDriver::deleted(const std::vector<DEV_ID>& ids)
{
    devicesDeleted(ids);
}

int OnvifDriver::switchOutput(CHN_ID chnId, bool on)
{
    return onvif::switchOutput(chnId, on);
}

int OnvifDriver::ptzReady(CHN_ID chnId)
{
    return onvif::ptzReady(chnId);
}

int OnvifDriver::ptzCommand(CHN_ID chnId, int cmd)
{
    return onvif::ptzCommand(chnId, cmd);
}

// The speed handed in is not used; the result only says whether the channel can take PTZ commands.
int OnvifDriver::ptzSpeed(CHN_ID chnId, int)
{
    // The moves read the channel's stored speed.
    return onvif::ptzReady(chnId);
}

int OnvifDriver::ptzPresets(CHN_ID chnId, std::list<CResourceBean>& presets)
{
    return onvif::ptzPresets(chnId, presets);
}

int OnvifDriver::ptzSetPreset(CHN_ID chnId, int number, const std::string& name)
{
    return onvif::ptzSetPreset(chnId, number, name);
}

int OnvifDriver::ptzGotoPreset(CHN_ID chnId, int number)
{
    return onvif::ptzGotoPreset(chnId, number);
}

int OnvifDriver::ptzGotoPresetSoon(CHN_ID chnId, int number)
{
    return onvif::ptzGotoPresetSoon(chnId, number);
}

int OnvifDriver::ptzRemovePreset(CHN_ID chnId, int number)
{
    return onvif::ptzRemovePreset(chnId, number);
}

int OnvifDriver::ptzStartPatrol(CHN_ID chnId, int routeId, const std::list<CTrackBean>& points)
{
    return onvif::ptzStartPatrol(chnId, routeId, points);
}

// Reports success whatever the stop found, whereas starting a patrol passes on its result.
int OnvifDriver::ptzStopPatrol(CHN_ID chnId, int routeId)
{
    onvif::ptzStopPatrol(chnId, routeId);
    return 0;
}

// Removing a route ends its patrol in the same way as a stop.
void OnvifDriver::ptzRouteRemoved(CHN_ID chnId, int routeId)
{
    onvif::ptzStopPatrol(chnId, routeId);
}

// A channel that is not ready gives its reason and leaves report untouched. Otherwise the state is
// copied field by field into the seam's own type.
int OnvifDriver::ptzPatrol(CHN_ID chnId, PatrolReport& report)
{
    if (const int rc = onvif::ptzReady(chnId))
        return rc;
    const PatrolState state = onvif::ptzPatrol(chnId);
    report.running = state.running;
    report.routeId = state.routeId;
    report.pointIndex = state.pointIndex;
    return 0;
}

// out is filled only on success.
int OnvifDriver::imageSettings(CHN_ID chnId, CImageBean& out)
{
    return onvif::imageSettings(chnId, out);
}

int OnvifDriver::setImageSettings(CHN_ID chnId, const CImageBean& in)
{
    return onvif::setImageSettings(chnId, in);
}

int OnvifDriver::encodeCapability(CHN_ID chnId, tagVideoCapabilityInfo& cap, tagVideoModeInfo& mode)
{
    return onvif::encodeCapability(chnId, cap, mode);
}

int OnvifDriver::encodeSettings(CHN_ID chnId, tagVideoStreamInfoList& out)
{
    return onvif::encodeSettings(chnId, out);
}

// Each stream is checked before the first write, so an invalid one changes nothing. The writes
// then go one by one: if the second fails, the first stays in the camera.
int OnvifDriver::setEncodeSettings(CHN_ID chnId, const tagVideoStreamInfoList& in)
{
    return onvif::setEncodeSettings(chnId, in);
}

int OnvifDriver::osdCapability(CHN_ID chnId, tagOsdCapabilities& out)
{
    return onvif::osdCapability(chnId, out);
}

int OnvifDriver::osdContent(CHN_ID chnId, tagOsdContent& out)
{
    return onvif::osdContent(chnId, out);
}

int OnvifDriver::osdStyle(CHN_ID chnId, tagOsdContentStyle& out)
{
    return onvif::osdStyle(chnId, out);
}

// inOut goes on by reference, so what the call below writes into it reaches the caller.
int OnvifDriver::setOsdContent(CHN_ID chnId, tagOsdContent& inOut)
{
    return onvif::setOsdContent(chnId, inOut);
}

int OnvifDriver::setOsdStyle(CHN_ID chnId, tagOsdContentStyle& inOut)
{
    return onvif::setOsdStyle(chnId, inOut);
}

} // namespace onvif
} // namespace svc
