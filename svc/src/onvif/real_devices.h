#pragma once

// The real (ONVIF) devices of the site as the families of operations reach
// them: adding one (read from the device, then stored in the caller's
// transaction), the device operations (time, reboot, a new address), PTZ
// (moves, presets, the library's own patrols over the presets), and their
// on/off state, which a library thread checks by the [Onvif] setting's
// period. A device of the simulated site is never one of these.

#include "onvif/device_reading.h"
#include "svc_beans_core.h"
#include "svc_beans_device.h"
#include "svc_beans_ptz.h"
#include "svc_dev_config.h"
#include "svc_discovery.h"
#include "svc_types.h"

#include <list>
#include <string>
#include <vector>

struct sqlite3;

namespace svc {
namespace onvif {

// --- The devices ------------------------------------------------------------

// Reads a new device at the record's address, port and account (blocking,
// bounded by the setting's time limit); 0 or the failure's code.
int readNewDevice(const CDeviceBean& record, DeviceReading& out);
// What the reading makes of the new record: model, firmware, kind, channel
// count, and the shape of its channels (streams, PTZ) once they are made,
// its alarm input and output channels after them.
void describeNewDevice(const DeviceReading& reading, CDeviceBean& record);
void shapeChannels(const DeviceReading& reading, const CDeviceBean& record,
                   std::vector<CChannelBean>& channels);
// Stores the reading beside the new device and its channels, inside the
// caller's transaction (channels as DeviceWriter filled their ids).
int storeReading(sqlite3* db, DEV_ID id, const DeviceReading& reading,
                 const std::vector<CChannelBean>& channels);
// After the transaction: the device is known from now on and checked.
void deviceStored(DEV_ID id);
// The record's address, port or account changed (DevModifyElement): the
// services move with the address, and the device is asked again.
void deviceEdited(DEV_ID id, const std::string& oldAddress, int oldPort);
// The devices are gone: their patrols and queued commands end.
void devicesDeleted(const std::vector<DEV_ID>& ids);
// Asks the device now rather than at the next period.
void checkSoon(DEV_ID id);

// --- Device operations ------------------------------------------------------

int syncTime(DEV_ID id);
int reboot(DEV_ID id);
// Switches the relay of an alarm output channel, on the device's own thread:
// the caller does not wait for the camera. A refusal puts the output's
// stored state back and is announced (ALARM_OUTPUT_FAILED).
int switchOutput(CHN_ID chnId, bool on);

// The real device found at the marker's address by a recent probe; its
// address changed (SetNetworkInterfaces) and, when the site holds it, the
// record follows it there. 0; 8 no such device; a device's failure code.
bool foundByProbe(const CDeviceMarker& marker);
int modifyAddress(const CDeviceMarker& marker, const std::string& user, const std::string& password,
                  const CDeviceAddrBean& address);
// Its default gateway (GetNetworkDefaultGateway) with the account, or none.
int readGateway(const CDeviceMarker& marker, const std::string& user, const std::string& password,
                std::string& gateway);

// --- PTZ --------------------------------------------------------------------

// 0 when the channel steers: NOT_SUPPORTED without a PTZ service,
// DEVICE_OFFLINE while its device does not answer.
int ptzReady(CHN_ID chnId);
// Moves and lens commands at the channel's stored speed, sent in order on
// the device's own thread: the caller does not wait for the camera.
int ptzCommand(CHN_ID chnId, int cmd);
int ptzPresets(CHN_ID chnId, std::list<CResourceBean>& presets);
int ptzSetPreset(CHN_ID chnId, int number, const std::string& name);
int ptzGotoPreset(CHN_ID chnId, int number);
// As ptzGotoPreset, in order with the device's other commands: 0 once asked;
// a refusal is logged and posted as ALARM_PRESET_FAILED.
int ptzGotoPresetSoon(CHN_ID chnId, int number);
int ptzRemovePreset(CHN_ID chnId, int number);
// The library's patrol: the route's presets in turn, each held for its
// dwell time, until stopped (by the operator, a move, the device's removal).
int ptzStartPatrol(CHN_ID chnId, int routeId, const std::list<CTrackBean>& points);
void ptzStopPatrol(CHN_ID chnId, int routeId);
struct PatrolState
{
    bool running = false;
    int routeId = -1;
    int pointIndex = -1;
};
PatrolState ptzPatrol(CHN_ID chnId);

// --- Configuration --------------------------------------------------------

// The channel's picture levels and its streams' encoding as the camera keeps
// them (blocking): NOT_SUPPORTED where it offers no such service or setting,
// DEVICE_OFFLINE while it does not answer, else the camera's answer's code.
int imageSettings(CHN_ID chnId, CImageBean& out);
// The channel's text overlays as the media service keeps them, one area
// each (blocking); the writes answer with what the camera read back.
int osdCapability(CHN_ID chnId, tagOsdCapabilities& out);
int osdContent(CHN_ID chnId, tagOsdContent& out);
int osdStyle(CHN_ID chnId, tagOsdContentStyle& out);
int setOsdContent(CHN_ID chnId, tagOsdContent& inOut);
int setOsdStyle(CHN_ID chnId, tagOsdContentStyle& inOut);
int setImageSettings(CHN_ID chnId, const CImageBean& in);
int encodeCapability(CHN_ID chnId, tagVideoCapabilityInfo& cap, tagVideoModeInfo& mode);
int encodeSettings(CHN_ID chnId, tagVideoStreamInfoList& out);
int setEncodeSettings(CHN_ID chnId, const tagVideoStreamInfoList& in);
// Focus near, far or stop at a speed of 0 to 1, sent in order on the
// device's own thread.
int lensCommand(CHN_ID chnId, int cmd, double speed);
// Light and wiper by the PTZ node's auxiliary commands, sent in the same way.
int auxiliaryCommand(CHN_ID chnId, int cmd);

// --- Discovery --------------------------------------------------------------

// What a probe found, kept for a later change of address.
void rememberProbeAnswer(const struct ProbeAnswer& answer);

} // namespace onvif
} // namespace svc
