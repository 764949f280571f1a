#pragma once

// Settings of the embedded site and its simulated devices, read from
// "simulator.ini" in the data folder. A missing file is written with the
// defaults on first start, so an operator can see and change them; a broken
// value falls back to its default. An operator's file is never rewritten: a
// group it lacks is added as text, comments and order kept, unless a quote
// the file leaves open would take it in; one that is not a regular file of
// sane size is neither read nor replaced.

#include "core/decoder_models.h"

#include <QString>
#include <QStringList>

#include <set>
#include <string>
#include <vector>

namespace svc {

struct SimCloudDevice
{
    std::string id;
    std::string name;
    int online = 1;
    std::string user = "admin";
    int kind = 36869;
};

// A sharing of one of an account's devices with another account.
struct SimCloudShare
{
    std::string serial;
    std::string toUser;
    std::string permission;
    int days = 30; // from the first time the account is seen
};

// A device the cloud knows by its register code but no account holds yet.
struct SimCloudRegisterCode
{
    std::string code;
    std::string model;
    int kind = 36868;
    int channels = 1;
};

struct SimCloudAccount
{
    std::string user;
    int area = 1;
    std::string passwordHash; // argon2id; never a clear password
    std::vector<SimCloudDevice> devices;
    std::vector<SimCloudShare> shares;
};

// A device on the site's network that the site does not hold yet: it answers
// discovery probes and can be added with its credentials.
struct SimDiscoverable
{
    std::string address;
    int port = 80;
    int devClass = 0; // tagDeviceType
    std::string type; // discovery type text: "IPC", "NVR", "ADU", "ACCESS"
    std::string model;
    std::string serial;
    int channelCount = 1;
    // A GB28181 device answers with its device code and no address.
    std::string deviceId;
};

// One stream of every simulated camera.
struct SimStream
{
    int width = 1920;
    int height = 1080;
    int fps = 25;
    int kbps = 4096;
};

struct SiteSettings
{
    // Embedded management server
    int serverPort = 6003;
    QStringList serverAddresses;  // accepted besides this machine's own
    QStringList standbyAddresses; // answer as a secondary server
    std::string serverVersion = "2.3.1.20261201";
    std::string webBase;
    int lowerVersion = 0;

    // Users
    std::string adminUser = "admin";
    int maxFailedAttempts = 5;
    int lockMinutes = 10;

    // Installation
    std::set<int> disabledCapabilities;
    int diskMode = 1;

    // Simulated site
    std::string siteName = "Headquarters";
    int recorders = 1;
    int recorderChannels = 8;
    int cameras = 4;
    std::set<int> offlineRecorderChannels = {3, 7};
    // Recorders that recognise faces on their channels (by number): a
    // monitoring task of one channel can then be copied to the others.
    std::set<int> faceRecorders = {1};
    std::set<int> offlineCameras = {4};
    // Cameras whose recording schedule is shown read-only.
    std::set<int> readOnlyPlanCameras = {2};
    // Cameras of special kinds, by number: a fisheye camera, a box camera
    // linked with a PTZ dome, and door stations (door, two-way audio and an
    // alarm output).
    std::set<int> fisheyeCameras = {2};
    std::set<int> linkedCameras = {3};
    std::set<int> doorStationCameras;
    // Thermal cameras, which measure temperature.
    std::set<int> thermalCameras;
    // Cameras that count the people passing, and cameras with sound, which
    // get an audio channel beside their video; each recorder has audio
    // inputs of its own. A voice request waits this long for the device.
    std::set<int> countingCameras = {1, 2, 3};
    std::set<int> audioCameras = {1, 3};
    // Behaviour analysis: cameras, and channels (by number) of every
    // recorder, that raise intrusion alarms and cross-line alarms (each kind
    // about BehaviourAlarmsPerHour times an hour) or report structured data
    // (DetectionsPerMinute over all of them, in turn), and the days of both
    // that a fresh site holds.
    std::set<int> intrusionCameras = {1, 2};
    std::set<int> crossLineCameras = {1, 3};
    std::set<int> structuredCameras = {1, 2};
    std::set<int> intrusionRecorderChannels = {1, 2};
    std::set<int> crossLineRecorderChannels = {1, 4};
    std::set<int> structuredRecorderChannels = {2};
    int behaviourAlarmsPerHour = 4;
    int detectionsPerMinute = 6;
    int behaviourHistoryDays = 3;
    int recorderAudioInputs = 2;
    int voiceAnswerMs = 0;
    // Alarm control panels, each with two partitions and six zones; the
    // second and every even one is of the extended class (6).
    int alarmPanels = 1;
    // Emergency bells wired to one bell host: external-alarm channels whose
    // kinds take turns (0 Seho, 1 Hitec). A pressed bell raises an
    // alarm-input alarm.
    int emergencyBells = 0;
    // Video walls of the site's decoders ([Site] VideoWalls): walls 1, 4, ...
    // are decoder walls of 2 x 2 screens whose windows are opened freely,
    // walls 2, 5, ... KV walls of 2 x 3 screens with one window per screen,
    // walls 3, 6, ... decoding-card walls worked only at the decoder.
    int videoWalls = 2;
    // The decoder models ([DecoderModels]); the site's KV controller
    // ("HN-ADU16", kind 129), its decoder added by address ("HN-DEC4", kind
    // 130) and its recorder with a decoding card ("HN-NVR8D") carry the
    // walls above: decoder walls on the decoder, KV walls on the KV
    // controller, at most two card walls on the card.
    std::vector<SimDecoderModel> decoderModels = defaultDecoderModels();
    const SimDecoderModel* decoderModel(const std::string& model) const;
    // Persons the face monitoring tasks of one face-capable camera hold at
    // most ([Site] FaceMonitorCapacity), and how long a camera takes to
    // configure one member of a task ([Site] FaceMemberMs).
    int faceMonitorCapacity = 5000;
    int faceMemberMs = 50;
    // Plate recognition: the cameras that recognise plates (by number), how
    // many vehicles each recognises a minute, the province prefixes of the
    // plates (none when noProvince is set), the vehicle makes the site knows,
    // the vehicles a library holds at most, and how long applying a change of
    // the monitoring tasks takes per plate camera.
    std::set<int> plateCameras = {1, 3};
    int platesPerMinute = 4;
    std::vector<std::string> plateProvinces = {"\u4eac", "\u6caa", "\u7ca4", "\u6d59",
                                               "\u82cf", "\u5ddd", "\u9102", "\u6e58"};
    int noProvince = 0;
    std::vector<std::string> vehicleMakes = {"Arvena", "Brisko",  "Calder", "Dunmore",
                                             "Elvane", "Fenwick", "Garron", "Halsted"};
    int vehicleLibrarySize = 50000;
    int vehicleTaskMs = 200;
    // A round of face captures comes this often, from every on-line face
    // camera of a small site, from the next few in turn on a big one; the site's face
    // terminal sees a passer this often ([Site] FaceCaptureMs, AccessPassMs;
    // 0 none), and the store keeps this many face records of each type and
    // passes of each terminal ([Site] FaceRecordCap), the oldest going first.
    int faceCaptureMs = 20000;
    int accessPassMs = 30000;
    int faceRecordCap = 500000;
    // Access control: door controllers (the first is the site's "Door
    // Controller", also a face terminal) with their doors, the departments
    // under the company's root department, the employees spread over them,
    // and how many passages the doors see per hour (0 none beyond the 30
    // days of history a fresh site holds).
    int doorControllers = 1;
    int doorsPerController = 2;
    int departments = 3;
    int employees = 12;
    int passagesPerHour = 60;
    int statusFlapSeconds = 0; // > 0: one camera goes off and on line by this period
    // Mean time between simulated alarms over the whole site (each gap is
    // drawn between half and one and a half of it); 0 = no alarms.
    int alarmIntervalSeconds = 40;
    // Mean time between the server's own alarms (a fault, then its
    // recovery); 0 = none.
    int serverAlarmIntervalSeconds = 600;

    // The cameras' main, sub and third streams, and the recorded video the
    // simulated recorders keep: made per channel and minute when first read,
    // cached in the data folder up to recordCacheMB.
    SimStream streams[3] = {{1920, 1080, 25, 4096}, {640, 360, 25, 1024}, {320, 180, 15, 256}};
    SimStream recordStream = {640, 360, 25, 256};
    int recordCacheMB = 256;
    // Packets the simulated network loses of every live stream, in
    // hundredths of a percent (0 to 10000); shown by the stream statistics.
    int packetLoss = 0;
    // How long a restarted device stays away before it answers again.
    int restartSeconds = 5;
    // Channels the site binds at most; an add beyond it is announced (event 110).
    int maxChannels = 512;
    // Encoding devices the site holds at most; an add beyond it is refused.
    int maxEncodingDevices = 64;

    // Devices that answer discovery, and the credentials they all accept
    int discoveryCameras = 3;
    int discoveryRecorders = 1;
    int discoveryDecoders = 1;
    int discoveryAccess = 1;
    int discoveryGb28181 = 0; // GB28181 cameras, found by device code
    std::string discoveryUser = "admin";
    std::string discoveryPasswordHash; // argon2id; never a clear password
    std::vector<SimDiscoverable> discoverable;
    // Access devices whose alarm subscription another client holds.
    std::set<std::string> boundElsewhere;

    // Real (ONVIF) cameras ([Onvif]): where the library may reach them at
    // all, which is also where its discovery probes go: nowhere (the
    // embedded site alone), this machine's loopback addresses (127.0.0.0/8)
    // or any address, with multicast probes on each IPv4 interface. A
    // device is checked by this period, each exchange with it waits this
    // long at most, and a probe takes answers for this long.
    enum class OnvifReach { Off, Loopback, Network };
    OnvifReach onvifReach = OnvifReach::Off;
    int onvifCheckSeconds = 30;
    int onvifTimeoutMs = 5000;
    int onvifProbeWaitMs = 3000;

    // Cloud
    std::vector<SimCloudAccount> cloudAccounts;
    std::vector<SimCloudRegisterCode> cloudRegisterCodes = {
        {"RC4H7K2M9P", "HN-B4A", 36868, 1},
        {"RC8W3N5T1Q", "HN-B6D", 36868, 1},
        {"RC2F6J8L4X", "HN-NVR4", 36869, 4},
    };
    // The permissions a cloud device offers for sharing, separated by ";".
    std::string cloudPermissions = "Live View;Live View and Playback;Full Control";
    std::string cloudRegisterUrl = "https://cloud.halvern.example/register";
    std::string cloudForgotUrl = "https://cloud.halvern.example/forgot-password";

    // Client update offer
    int upgradeOffered = 0;
    std::string upgradeVersion;
    QString upgradePackage;      // file the simulated server serves
    std::string upgradeChecksum; // SHA-256 hex of that file
    std::string upgradeChangeLog;
    std::string upgradeReleaseTime;

    QString filePath;

    // Reads the file (writing it first when missing). firstRunPassword is used
    // for the hash of the default cloud account only when the file is created,
    // and for the discovered devices' password when the file has none yet
    // (it is then added).
    static SiteSettings load(const QString& path, const std::string& firstRunPassword);
    // Whether the file lacks what load() needs the first-run password for.
    static bool needsFirstRunPassword(const QString& path);
    // The discoverable device at this address, or null.
    const SimDiscoverable* discoverableAt(const std::string& address) const;

    // Further devices on the site's network, from the [Network] group of the
    // file ("address=device class"); read at each call, so devices can be
    // put on the network while the library runs. -1 when none answers there.
    int networkDeviceClassAt(const std::string& address) const;
    // Every device of the [Network] group: its address and device class.
    std::vector<std::pair<std::string, int>> networkDevices() const;
    // The class of the site's own device at this address, -1 when none.
    int siteDeviceClassAt(const std::string& address) const;

    // The account the devices leave the factory with ([DeviceDefaults] of
    // res/customization.ini beside the program); empty when none is shipped.
    static void factoryAccount(std::string& user, std::string& password);
};

} // namespace svc
