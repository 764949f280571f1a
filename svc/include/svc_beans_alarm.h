#pragma once

// Records of alarms: the alarm record itself, the pictures kept for an alarm,
// and the letters of alarm notifications sent by mail.

#include "svc_export.h"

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
