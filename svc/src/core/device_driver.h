#pragma once

// The seam between the families and the devices. Each device of the site is
// served by one driver, chosen once from its record: the simulated site's
// (sim/) or the ONVIF one (onvif/). The families ask the device's driver and
// never ask what kind of device it is; a driver that cannot do an operation
// answers NOT_SUPPORTED at once. The drivers register themselves with the
// core when their engines are made (Core::drivers()).

#include "svc_beans_core.h"
#include "svc_beans_ptz.h"
#include "svc_dev_config.h"
#include "svc_errors.h"
#include "svc_types.h"

#include <functional>
#include <list>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace svc {

// The families' operations on a device or channel, as a driver serves them
// or not. Operations a driver does itself are its methods below; the rest
// are the library's own records of the device and are done by the family
// once the driver says it serves them.
enum class DeviceOp {
    Live,         // live video, its streams, snapshots and the pane's recordings
    RecordSearch, // the device's own recordings, tags and locks
    Playback,     // playing and downloading recordings
    PtzMove,      // moves, lens, speed
    PtzPresets,
    PtzPatrol, // the library's patrols over the presets, their state
    PtzPosition,
    PtzTrack, // the camera's recorded patrol
    PtzGuard,
    Configuration, // picture, encoding, OSD, image enhancement
    Temperature,
    AlarmInputs, // alarm inputs and outputs, their configuration, emergency
    Storage,     // disks and cards
    Time,
    Restart,
    Voice, // two-way audio, broadcast, intercom
    FaceLibrary,
    AccessRecords,
    Smart, // the device's smart state and subscriptions
    Wall,  // decoding and wall devices
    Cloud, // the device's cloud account
};

// What the simulated site makes up for its channels: no other driver makes
// any of it, and the simulator's generators work for these channels only.
enum class MadeUp {
    Pictures,   // the painted live picture
    Sound,      // the painted live sound
    Recordings, // the device's own recordings and the recorded minutes
    Alarms,
    Captures, // face and plate captures, counts, structured records
    Settings, // the channels' picture, encoding and OSD, kept in the store
};

// The state of a channel's patrol as its driver keeps it.
struct PatrolReport
{
    bool running = false;
    bool recording = false;   // a patrol being recorded (tracks)
    bool guardActive = false; // the camera's guard has taken over
    int routeId = -1;
    int pointIndex = -1;
};

class DeviceDriver
{
public:
    virtual ~DeviceDriver() = default;
    virtual const char* name() const = 0;
    virtual bool serves(DeviceOp op) const = 0;
    virtual bool makesUp(MadeUp what) const = 0;

    // --- The device ---------------------------------------------------------
    virtual int syncTime(DEV_ID) { return SvcErr::NOT_SUPPORTED; }
    virtual int reboot(DEV_ID) { return SvcErr::NOT_SUPPORTED; }
    // The operator asks for the device's state now.
    virtual void refresh(DEV_ID) {}
    // The record's address, port or account changed.
    virtual void edited(DEV_ID, const std::string& /*oldAddress*/, int /*oldPort*/) {}
    // The devices' records are gone.
    virtual void deleted(const std::vector<DEV_ID>&) {}

    // --- Alarm outputs --------------------------------------------------------
    // Sets the output channel's relay; 0 once it is asked (the family keeps
    // the output's state), a driver that reports a later refusal puts the
    // state back itself.
    virtual int switchOutput(CHN_ID, bool /*on*/) { return SvcErr::NOT_SUPPORTED; }

    // --- PTZ ----------------------------------------------------------------
    // 0 when the channel steers now.
    virtual int ptzReady(CHN_ID) { return SvcErr::NOT_SUPPORTED; }
    virtual int ptzCommand(CHN_ID, int /*cmd*/) { return SvcErr::NOT_SUPPORTED; }
    virtual int ptzSpeed(CHN_ID, int /*speed*/) { return SvcErr::NOT_SUPPORTED; }
    virtual int ptzPresets(CHN_ID, std::list<CResourceBean>&) { return SvcErr::NOT_SUPPORTED; }
    virtual int ptzSetPreset(CHN_ID, int /*number*/, const std::string& /*name*/)
    {
        return SvcErr::NOT_SUPPORTED;
    }
    virtual int ptzGotoPreset(CHN_ID, int) { return SvcErr::NOT_SUPPORTED; }
    // The alarm linkage's move to a preset, asked from the alarm's own
    // thread: a driver that waits on its device answers once it has asked
    // and reports a later refusal itself (ALARM_PRESET_FAILED).
    virtual int ptzGotoPresetSoon(CHN_ID chnId, int number) { return ptzGotoPreset(chnId, number); }
    virtual int ptzRemovePreset(CHN_ID, int) { return SvcErr::NOT_SUPPORTED; }
    virtual int ptzPosition(CHN_ID, CPtzPosition&) { return SvcErr::NOT_SUPPORTED; }
    virtual int ptzAreaMove(CHN_ID, double, double, double, double)
    {
        return SvcErr::NOT_SUPPORTED;
    }
    // The route's points as stored; routeId 0 is the recorded track.
    virtual int ptzStartPatrol(CHN_ID, int /*routeId*/, const std::list<CTrackBean>& /*points*/)
    {
        return SvcErr::NOT_SUPPORTED;
    }
    virtual int ptzStopPatrol(CHN_ID, int /*routeId*/) { return SvcErr::NOT_SUPPORTED; }
    // A stored route is gone: a patrol of it ends.
    virtual void ptzRouteRemoved(CHN_ID, int /*routeId*/) {}
    virtual int ptzPatrol(CHN_ID, PatrolReport&) { return SvcErr::NOT_SUPPORTED; }

    // --- Configuration kept by the device itself -----------------------------
    // Asked where the driver does not make up the settings (MadeUp::Settings);
    // the simulated site's are the family's records.
    virtual int imageSettings(CHN_ID, CImageBean&) { return SvcErr::NOT_SUPPORTED; }
    virtual int setImageSettings(CHN_ID, const CImageBean&) { return SvcErr::NOT_SUPPORTED; }
    virtual int encodeCapability(CHN_ID, tagVideoCapabilityInfo&, tagVideoModeInfo&)
    {
        return SvcErr::NOT_SUPPORTED;
    }
    virtual int encodeSettings(CHN_ID, tagVideoStreamInfoList&) { return SvcErr::NOT_SUPPORTED; }
    virtual int setEncodeSettings(CHN_ID, const tagVideoStreamInfoList&)
    {
        return SvcErr::NOT_SUPPORTED;
    }
    // The on-screen display; a write answers with what the device read back.
    virtual int osdCapability(CHN_ID, tagOsdCapabilities&) { return SvcErr::NOT_SUPPORTED; }
    virtual int osdContent(CHN_ID, tagOsdContent&) { return SvcErr::NOT_SUPPORTED; }
    virtual int osdStyle(CHN_ID, tagOsdContentStyle&) { return SvcErr::NOT_SUPPORTED; }
    virtual int setOsdContent(CHN_ID, tagOsdContent&) { return SvcErr::NOT_SUPPORTED; }
    virtual int setOsdStyle(CHN_ID, tagOsdContentStyle&) { return SvcErr::NOT_SUPPORTED; }
};

// Which driver serves which device. The simulated site's driver serves every
// device no other driver has taken; another driver takes its devices as it
// learns them from their records (at the start, when one is added) and lets
// them go when they are deleted.
class DeviceDrivers
{
public:
    void setSite(DeviceDriver* driver);
    // claimsChannel: channels the driver serves although their device is the
    // site's (the tests' stand-in cameras); empty for none.
    void add(DeviceDriver* driver, std::function<bool(CHN_ID)> claimsChannel = {});
    void remove(DeviceDriver* driver);
    void serve(DEV_ID id, DeviceDriver* driver);
    void forget(DEV_ID id);

    // The driver of a device or of a channel (a channel id names its device
    // in its low bits). Never null: without any driver, one that does nothing.
    DeviceDriver& of(long long deviceOrChannelId);
    // 0 when the driver of the device or channel serves op, else NOT_SUPPORTED.
    int check(long long deviceOrChannelId, DeviceOp op);

private:
    std::mutex m_mutex;
    DeviceDriver* m_site = nullptr;
    std::vector<std::pair<DeviceDriver*, std::function<bool(CHN_ID)>>> m_others;
    std::map<DEV_ID, DeviceDriver*> m_devices;
};

// The drivers of the running library (a library not made yet has none).
DeviceDriver& driverOf(long long deviceOrChannelId);
int deviceServes(long long deviceOrChannelId, DeviceOp op);

} // namespace svc
