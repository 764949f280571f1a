#pragma once

// Records of devices, channels, organisations, groups and cloud devices.

#include "svc_types.h"

#include <list>
#include <map>
#include <string>
#include <vector>

// A device of the site (also the upgrade record of GetCheckUpgradeInfo).
class CDeviceBean
{
public:
    bool operator==(const CDeviceBean& o) const
    {
        return id == o.id && parentId == o.parentId && name == o.name && address == o.address
               && port == o.port && user == o.user && password == o.password
               && devClass == o.devClass && kind == o.kind && status == o.status && model == o.model
               && version == o.version && regCode == o.regCode && capability == o.capability
               && upgradeFlag == o.upgradeFlag && deviceId == o.deviceId && protocol == o.protocol
               && transport == o.transport && ptzMode == o.ptzMode
               && allowBasicAuth == o.allowBasicAuth;
    }
    bool operator!=(const CDeviceBean& o) const { return !(*this == o); }

    DEV_ID id = -1;
    DEV_ID parentId = 0;
    ORG_ID orgId = 0; // the organisation that holds the device
    std::string name;
    std::string prefixName;
    std::string address;
    std::string address2;
    int port = 0;
    std::string user;
    std::string password;               // held in memory only while a caller needs it
    int devClass = DEVICE_TYPE_ENCODER; // tagDeviceType
    int kind = DEV_SUB_IPC;             // tagDevSubType
    int addrType = 0;                   // 0 IP, 1 domain, 2 register code
    int status = 5012;                  // 0, 5095, 5116 = online
    std::string model;
    std::string config;
    std::string version;
    std::string code; // serial / device code
    std::string regCode;
    unsigned int capability = 0;
    int channelCount = 0;
    int upgradeFlag = 0; // non-zero: a firmware upgrade is available

    // How the wall client reaches the device
    std::string deviceId;    // GB28181 device code; a device with one is a GB28181 device
    int protocol = 0;        // 0 ONVIF, 1 Private, 2 GB28181
    int transport = 0;       // 0 UDP, 1 TCP
    int initTransport = 0;   // the transport first offered for an ONVIF or Private device
    int initGbTransport = 0; // the transport first offered for a GB28181 device
    int ptzMode = 0;         // 0 not supported, 1 supported, 2 automatic
    // A real camera that asks for HTTP or RTSP Basic authentication on a
    // connection without TLS is given the password only when this is set:
    // Basic sends it readable to anyone on the way.
    bool allowBasicAuth = false;

    // Cloud devices
    int cloudOnline = 0;
    int managed = 0;
    std::string permissionChoices;
    std::string shareUser;
    unsigned int shareValidUntil = 0;
    std::string shareRemarks;

    // Upgrade record (GetCheckUpgradeInfo)
    int upgradeStatus = 0;
    std::string upgradeKind; // "halvern" for the client package
    std::string newVersion;
    std::string releaseTime;
    std::string packageName;
    std::string changeLog;
    std::string checksum; // SHA-256 of the package, hex
    char statusChar = 0;  // '$' progress, '%' done, '&' failed
    int percent = 0;

    // The library's view of the link: 0, 5095 and 5116 connected; 2 connecting,
    // 3 wrong user name or password, 4 not supported, 5 no answer, 255 failed
    int connState = 2;
};

// A channel: video, audio, alarm input and output, door and decoder channels.
class CChannelBean
{
public:
    bool operator==(const CChannelBean& o) const
    {
        return chnId == o.chnId && deviceId == o.deviceId && name == o.name && type == o.type
               && number == o.number && stateCode == o.stateCode && streams == o.streams
               && rights == o.rights && ability == o.ability;
    }
    bool operator!=(const CChannelBean& o) const { return !(*this == o); }

    CHN_ID chnId = -1;
    DEV_ID deviceId = -1;
    std::string name;
    int type = CHANNEL_TYPE_VIDEO; // tagChannelType
    int number = 0;
    int stateCode = 5012;              // 0, 5095, 5116 = online
    std::list<int> streams;            // 0 main, 1 sub, 2 third
    unsigned int rights = 0xffffffffu; // bit 4 download, 15 config, 16 time sync
    unsigned int ability = 0;          // tagChannelAbility bits
    int ptzFlag = 0;
    int ptzSpeed = 5;
    int trackAbility = 0; // the PTZ camera can record and replay a patrol
    int fisheye = 0;
    int multiLens = 0; // several lenses behind one channel
    int audio = 0;
    int smart = 0;
    int counting = 0;
    // An audio channel (type 5): 1 a camera's own, 0 a recorder's; and the
    // video channel it sounds with (-1 none).
    int ipcFlag = 0;
    CHN_ID linkedVideo = -1;
    int favourite = 0;
    int doorState = 0;
    int alarmOutState = 2; // 0 triggered, 1 cleared, 2 unknown
    std::string regCode;
    int deviceKind = 0; // tagDevSubType of the owning device
    // The emergency-bell kind of an external-alarm channel (type 10): 0 Seho,
    // 1 Hitec; -1 on every other channel.
    int extAlarmKind = -1;
    // A decoder output (type 1 or 12): the output formats it supports and
    // the one it runs (tagVideoFmt, 27 none). A local input of a decoder
    // (type 9): its interface, "BNC", "VGA", "HDMI", "DVI-D", "DVI-I", "DP"
    // or "SDI"; empty on other channels.
    std::list<int> videoFmts;
    int curVideoFmt = 27;
    std::string inputInterface;
};

// An organisation folder: organisations, favourites folders, channel
// organisations and departments.
class COrgBean
{
public:
    bool operator==(const COrgBean& o) const
    {
        return id == o.id && parentId == o.parentId && type == o.type && name == o.name
               && text2 == o.text2;
    }

    ORG_ID id = -1;
    ORG_ID parentId = 0;
    int type = ORG_TYPE_ORG; // tagOrgType
    std::string name;
    std::string text2;
};

// One camera of a device group, or a camera to import into one.
class CCameraInfo
{
public:
    bool operator==(const CCameraInfo& o) const
    {
        return key == o.key && name == o.name && status == o.status && chnId == o.chnId;
    }

    std::string key; // group << 32 + device id, as text
    std::string name;
    int status = 0;
    CHN_ID chnId = -1;
};

class CGroupCamera
{
public:
    bool operator==(const CGroupCamera& o) const
    {
        return key == o.key && name == o.name && value == o.value;
    }

    long long key = 0;
    std::string name;
    long long value = 0;
};

// A device group and its cameras.
class CGroupBean
{
public:
    bool operator==(const CGroupBean& o) const
    {
        return id == o.id && name == o.name && cameras == o.cameras;
    }

    long long id = -1;
    std::string name;
    std::list<CGroupCamera> cameras;
};

class CDeviceVerEntry
{
public:
    int code = 0;
    std::string name;
    std::string version;
};

// Edition and version flags of the installation.
class CDeviceVerInfo
{
public:
    std::list<CDeviceVerEntry> entries;
    int edition = 0;
    int externalAlarm = 0;
    int noProvince = 0;
    int customerService = 0; // non-zero: a customer-service line is offered
    int userManual = 0;      // non-zero: a user manual is installed
};

// A device's time zone and daylight-saving setting.
class CDevTimeCfg
{
public:
    bool IsValid() const { return zoneIndex >= 0; }
    bool operator==(const CDevTimeCfg& o) const
    {
        return zoneIndex == o.zoneIndex && dst == o.dst && dstOffsetMin == o.dstOffsetMin;
    }

    int zoneIndex = -1;
    unsigned char dst = 0;
    int dstOffsetMin = 0;
};

// A device of a cloud account.
class CCloudDevBean
{
public:
    bool operator==(const CCloudDevBean& o) const
    {
        return id == o.id && name == o.name && online == o.online && user == o.user;
    }

    std::string id; // cloud identifier (serial)
    std::string name;
    int online = 0;
    std::string user; // login user of the device
    std::string password;
    int kind = DEV_SUB_CLOUD_NVR;
};

// Which cloud devices a list holds: all of the account's own, all shared to
// it, and those of each under local management.
enum tagDevCloudType {
    DEV_CLOUD_MINE = 0,
    DEV_CLOUD_SHARED = 1,
    DEV_CLOUD_MINE_MANAGED = 2,
    DEV_CLOUD_SHARED_MANAGED = 3,
};

// One sharing of a cloud device: in a share request and the account's sharing
// records the user is the account shared to; in the shared-device lists it is
// the owner.
class CShareDevInfo
{
public:
    bool operator==(const CShareDevInfo& o) const
    {
        return name == o.name && text2 == o.text2 && user == o.user && permissions == o.permissions
               && validUntil == o.validUntil && remarks == o.remarks;
    }

    std::string name;
    std::string text2; // the device's cloud serial in records the library hands out
    std::string user;
    std::string permissions;
    unsigned int validUntil = 0; // seconds since 1970, UTC
    std::string remarks;
};

// Where a login went: server, port and credentials.
class CLoginInfo
{
public:
    std::string server;
    int port = 0;
    std::string user;
    std::string password;
};

// The server's version answer to a client.
class CVMSVerInfo
{
public:
    std::string serverVersion;
    std::string clientVersion;
    std::string downloadBase;
    int lowerVersion = 0;
};
