#pragma once

// The numbered configuration records (GetSysConfig / SetSysConfig /
// ResetSysConfig). A default-constructed record holds the record's defaults.

#include "svc_export.h"

#include <QString>

#include <array>
#include <map>
#include <string>

namespace SysConfigId {
enum : int {
    VIDEO = 0,
    AUDIO = 1,
    SNAPSHOT = 2,
    RECORD = 3,
    STARTUP = 100,
    LOG = 102,
    ALARM = 200,
    SERVICE = 201,
    EMAIL = 202,
    PREVENTION = 203,
    ATTRIBUTE = 204,
    CUSTOMIZED = 900, // read only
    LANGUAGE = 901,   // std::string
    WALL = 1000,
    SKIN = 1100,      // int: 0 White, 1 Black
    MAIN_COLOR = 1101 // read only, derived from SKIN
};
}

// 0: live video defaults.
class CVideoParam
{
public:
    bool operator==(const CVideoParam& o) const;
    bool operator!=(const CVideoParam& o) const { return !(*this == o); }

    int processMode = 0;
    int streamType = 255;
    int displayMode = 0;
    int protocol = 1;
    int mainStreamOnMaximize = 1;
    int gpuMode = 0;
    int vcaRule = 0;
    int shortPtz = 1;
    int transmissionPolicy = 0;
};

// 1: audio compression and sampling rate.
class CAudioParam
{
public:
    bool operator==(const CAudioParam& o) const
    {
        return compression == o.compression && sampleRateIndex == o.sampleRateIndex;
    }
    bool operator!=(const CAudioParam& o) const { return !(*this == o); }

    int compression = 2;
    int sampleRateIndex = 0;
};

// 2: snapshots.
class HALVERN_SVC_EXPORT CSnapshotParam
{
public:
    CSnapshotParam();
    bool operator==(const CSnapshotParam& o) const;
    bool operator!=(const CSnapshotParam& o) const { return !(*this == o); }

    int format = 1;
    int burstCount = 3;
    int burstIntervalSec = 1;
    int mode = 0;
    QString folder;
};

// 3: local recording and downloads.
class HALVERN_SVC_EXPORT CRecordParam
{
public:
    CRecordParam();
    bool operator==(const CRecordParam& o) const;
    bool operator!=(const CRecordParam& o) const { return !(*this == o); }

    int localFormat = 0;
    int downloadFormat = 0;
    int downloadSpeed = 1;
    unsigned int maxLocalRecordings = 16;
    int reserved = 0;
    QString localFolder;
    QString downloadFolder;
    unsigned int storageGB = 20;
    unsigned int fileSizeMB = 512;
    int reserved2 = 0;
    int overwriteWhenFull = 1;
};

// 100: login and start-up. Passwords are stored encrypted; in memory they are clear.
class CStartupParam
{
public:
    bool operator==(const CStartupParam& o) const;
    bool operator!=(const CStartupParam& o) const { return !(*this == o); }

    int autoLogin = 0;
    int savePassword = 0;
    int osAutoLogin = 0;
    std::string server;
    int port = 0;
    std::string user;
    std::string password;
    std::string osUser;
    std::string osPassword;
    int loginType = 0; // 0 server address, 1 cloud account
    int area = 1;      // 1 International, 0 China
    std::string cloudUser;
    std::string cloudPassword;
    std::string cloudDevice;
    int restoreWindows = 1;
};

// 102: log retention (0 10 days, 1 30 days, 2 60 days, 3 permanent).
class CLogParam
{
public:
    bool operator==(const CLogParam& o) const
    {
        return operationLogRetention == o.operationLogRetention
               && alarmLogRetention == o.alarmLogRetention && reserved == o.reserved;
    }
    bool operator!=(const CLogParam& o) const { return !(*this == o); }

    int operationLogRetention = 1;
    int alarmLogRetention = 1;
    int reserved = 0;
};

// 200: alarm sound and alarm preview.
class HALVERN_SVC_EXPORT CAlarmParam
{
public:
    CAlarmParam();
    bool operator==(const CAlarmParam& o) const;
    bool operator!=(const CAlarmParam& o) const { return !(*this == o); }

    int soundEnabled = 1;
    int reserved1 = 0;
    int reserved2 = 0;
    int recordBeforeSeconds = 10;
    int recordAfterSeconds = 10;
    int reserved3 = 0;
    std::string soundFile;
    int soundKind = 0;   // 1 speak the voice text, 0 play soundFile
    int repeatTimes = 1; // 1, 3, 5, 10
    std::string alarmInputSoundFile;
    std::string deviceOfflineSoundFile;
    std::string tamperingSoundFile;
    std::string motionSoundFile;
    std::string otherAlarmSoundFile;
};

// 201: device time sync.
class CServiceParam
{
public:
    bool operator==(const CServiceParam& o) const;
    bool operator!=(const CServiceParam& o) const { return !(*this == o); }

    int autoTimeSync = 0;
    int showDeviceTime = 0;
    int syncIntervalMin = 60;
    int reserved = 0;
    std::string text1;
    std::string text2;
    std::string text3;
    std::string text4;
};

// 202: SMTP settings.
class CEmailParam
{
public:
    bool operator==(const CEmailParam& o) const;
    bool operator!=(const CEmailParam& o) const { return !(*this == o); }

    std::string smtpServer;
    int port = 25;
    int encryption = 0;
    int useAuth = 1;
    std::string user;
    std::string password;
    std::string sender;
    std::string recipient1;
    std::string recipient2;
    std::string recipient3;
};

// 203: mask and temperature alarms.
class CPreventionParam
{
public:
    bool operator==(const CPreventionParam& o) const;
    bool operator!=(const CPreventionParam& o) const { return !(*this == o); }

    int maskDetection = 0;
    int temperatureDetection = 0;
    int alarmSound = 0;
    int popupWindow = 1;
    int temperatureUnit = 1; // 1 Celsius, 0 Fahrenheit
    int sendMail = 0;
    QString threshold = QStringLiteral("37.3");
};

// 204: face-card attribute flags, 1 = show.
class CAttributeParam
{
public:
    CAttributeParam() { flags.fill(1); }
    bool operator==(const CAttributeParam& o) const { return flags == o.flags; }
    bool operator!=(const CAttributeParam& o) const { return !(*this == o); }

    std::array<int, 15> flags;
};

// 900: installation customisation (read only).
class CCustomizedInfo
{
public:
    std::string productName = "Halvern";
    std::string webAddress;
    std::string webLinkText;
    std::string clientVersionText;
    std::map<std::string, std::string> languages; // code -> display name
    std::string languageCode = "Eng";
    std::string areaRestriction;
    int updateCheck = 1;
    int configWizard = 0;
    int licenceEntry = 0;
    int mobileApp = 0;
    int addDeviceGuide = 1;
    int paneRecordFlag = 1;
    int cloudDevices = 1;
    int networkKeyboard = 1;
    std::string domainServiceCaption;
    std::string smartEncodingName = "Smart Encoding";
};

// 1000: wall canvas option.
class CWallParam
{
public:
    bool operator==(const CWallParam& o) const
    {
        return selectedWindowOnTop == o.selectedWindowOnTop;
    }
    bool operator!=(const CWallParam& o) const { return !(*this == o); }

    int selectedWindowOnTop = 1;
};

// 1101: files and colours of the current skin (read only, derived from 1100).
class CCustomMainColor
{
public:
    std::string skinName = "White";
    QString styleSheetFile = QStringLiteral("style_white.qss");
    std::map<std::string, std::string> colorKeys;    // "CustomColor1".. -> "RRGGBB"
    std::map<std::string, std::string> moduleColors; // "ModuleColor0".. -> "c1,c2,c3,text"
};
