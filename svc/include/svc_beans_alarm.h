#pragma once

// Records of alarms: the alarm record itself, the pictures kept for an alarm,
// and the letters of alarm notifications sent by mail.

#include "svc_export.h"

#include <map>
#include <string>

// The library's record of one alarm. Fields keep this order; the client
// copies it member-wise, the library constructs and compares it.
class HALVERN_SVC_EXPORT CAlarmBean
{
public:
    CAlarmBean();
    bool operator==(const CAlarmBean& o) const;
    bool operator!=(const CAlarmBean& o) const { return !(*this == o); }

    long long id;
    int type;    // tagAlarmType
    int subType; // panel (701) and door-access (801) alarms
    int level;   // 0-4
    int aux1;
    long long sourceId; // device or channel
    int aux2;
    std::string alarmTime; // local time "yyyy-MM-dd HH:mm:ss"
    std::string sourceName;
    std::string sourceDetail;
    int acknowledged;
    std::string ackUser;
    std::string ackTime;
    std::string ackRemark;
    int aux3;
    int hasPicture;
    std::string deviceTime;
};

// A reference to one picture the library keeps: the first part is the
// picture's address (handed to AlarmSaveSnapshotFile), the second a detail
// of the reference that callers hand back unread.
class CAlarmSnapshotPic
{
public:
    bool operator==(const CAlarmSnapshotPic& o) const
    {
        return address == o.address && detail == o.detail;
    }

    std::string address;
    std::string detail;
};

// One e-mail for the mail sender: subject, HTML body (lines joined with
// "<br>") and the ids of the pictures to attach (empty when none).
class CEmailLetter
{
public:
    std::string subject;
    std::string body;
    std::string snapPicId;
    std::string personPicId;
};

// One linkage action of an alarm rule.
class CLinkActBean
{
public:
    virtual ~CLinkActBean() = default;

    long long idA = 0;
    long long idB = 0;
    long long idC = 0;
    int code = 0;
    std::string text;
};

// Live video linked to an alarm: the channel plays for playTime seconds.
class CLinkLiveBean : public CLinkActBean
{
public:
    long long channelId = -1;
    int playTime = 30;
};

// One linked device of an alarm's linkage: what it does when the alarm occurs.
// A field left at its "no action" value (-1, 0 or empty) asks for nothing.
class CAlarmLinkActBean
{
public:
    virtual ~CAlarmLinkActBean() = default;
    bool operator==(const CAlarmLinkActBean& o) const
    {
        return id == o.id && toWall == o.toWall && preset == o.preset
               && liveSeconds == o.liveSeconds && output == o.output && presetName == o.presetName
               && outputName == o.outputName;
    }
    bool operator!=(const CAlarmLinkActBean& o) const { return !(*this == o); }

    long long id = -1;      // the linked device or camera
    int toWall = 0;         // 1: its video goes to the video wall's alarm window
    int preset = -1;        // preset number to go to
    int liveSeconds = -1;   // live view for this many seconds
    int output = -1;        // alarm output number to trigger
    std::string presetName; // UTF-8
    std::string outputName; // UTF-8
};

// The alarm linkage stored per (device, alarm type, alarm input name).
class CAlarmLinkActCfg
{
public:
    void Clear()
    {
        sendMail = 0;
        links.clear();
    }
    bool operator==(const CAlarmLinkActCfg& o) const
    {
        return sendMail == o.sendMail && links == o.links;
    }
    bool operator!=(const CAlarmLinkActCfg& o) const { return !(*this == o); }

    int sendMail = 0; // 1: the alarm is mailed (with the mail settings, record 202)
    std::map<long long, CAlarmLinkActBean> links; // linked id -> its actions
};

// Settings of one alarm input of a device.
enum tagAlarmInputStatus { ALARM_INPUT_NO = 1, ALARM_INPUT_NC = 2 };

struct tagAlarmInputParam
{
    bool operator==(const tagAlarmInputParam& o) const
    {
        return enable == o.enable && reserved == o.reserved && status == o.status
               && alarmName == o.alarmName && alarmId == o.alarmId && switchInNo == o.switchInNo;
    }

    int enable = 1;
    int reserved = 0;
    int status = ALARM_INPUT_NO; // tagAlarmInputStatus
    std::string alarmName;       // UTF-8, at most 32 characters
    std::string alarmId;         // UTF-8, digits, at most 8
    long long switchInNo = 0;    // the input's number on its device
};

// What AlarmPointSetCommand does to partitions (arm, disarm) and zones
// (bypass, unbypass) of an alarm control panel.
enum tagAlarmPointAction {
    ALARM_POINT_ARM = 0,
    ALARM_POINT_DISARM = 1,
    ALARM_POINT_BYPASS = 2,
    ALARM_POINT_UNBYPASS = 3
};
