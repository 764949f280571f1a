#pragma once

// Records of face libraries and of face and access recognition: persons,
// libraries, custom attributes, monitoring tasks and recognition or pass
// records. Plain values, copied member by member (strings, maps and lists are
// duplicated).

#include "svc_beans_core.h"
#include "svc_types.h"

#include <QString>

#include <list>
#include <map>
#include <string>

// One person of a face library or of an access terminal's library.
class CFaceInfo
{
public:
    bool operator==(const CFaceInfo& o) const
    {
        return nItemNo == o.nItemNo && id == o.id && libId == o.libId && number == o.number
               && name == o.name && gender == o.gender && birth == o.birth
               && nationality == o.nationality && province == o.province && city == o.city
               && idType == o.idType && idNo == o.idNo && icNo == o.icNo && picture == o.picture
               && remarks == o.remarks && attributes == o.attributes && inUse == o.inUse
               && libIds == o.libIds;
    }
    bool operator!=(const CFaceInfo& o) const { return !(*this == o); }

    int nItemNo = 0;  // number within a batch call, echoed by its result
    COMMON_ID id = 0; // 0 or less: not stored yet
    COMMON_ID libId = 0;
    QString number;   // person number (required for access persons)
    std::string name; // UTF-8
    int gender = 0;
    std::string birth; // "yyyy-MM-dd"
    std::string nationality;
    std::string province;
    std::string city;
    int idType = 0;
    std::string idNo;
    std::string icNo;
    CPicFile picture; // the face picture
    QString remarks;
    std::map<long long, std::string> attributes; // custom attribute id -> value
    int inUse = 0;                               // non-zero: used by a monitoring task
    std::list<long long> libIds;
};

// One face recognition or access pass record.
class CFaceRecordLogInfo
{
public:
    COMMON_ID id = 0;
    N_TIME_T time = 0; // seconds
    int kind = 0;      // 0 pass, 1 alarm, 2 stranger, 4 access
    int snapFlag = 0;
    int flags = 0; // source bits
    int reserved = 0;
    float temperature = 0.0f; // degrees Celsius
    int mask = 0;             // 0 not determined, 1 no mask, 2 mask
    std::string chnName;      // UTF-8
    CHN_ID chnId = 0;
    int devId = 0;
    int similarity = 0;
    int match = 0; // 1 matched a library person, 2 stranger
    CPicFile scene;
    CPicFile snapshot;
    int faceLeft = 0; // face box in ten-thousandths of the scene picture
    int faceTop = 0;
    int faceWidth = 0;
    int faceHeight = 0;
    CFaceInfo person;
};

// A face library of a face device or an access terminal. Its id carries its
// device's id in the upper 32 bits; id 1 is the root library of a face
// device. A device's own entry in library lists has id 0 and the device's name.
class CFaceLibInfo
{
public:
    bool operator==(const CFaceLibInfo& o) const
    {
        return id == o.id && name == o.name && count == o.count && inUse == o.inUse
               && type == o.type;
    }
    bool operator!=(const CFaceLibInfo& o) const { return !(*this == o); }

    COMMON_ID id = 0;
    QString name;
    int count = 0;      // members
    bool inUse = false; // used by a monitoring task
    int type = 0;       // library kind; 3 = library of an access terminal
};

// What a device can still take: libraries that may still be created (0 = no
// further library) and free places for persons.
class CFaceLibCapacity
{
public:
    int total = 0;
    int free = 0;
};

// Smart functions of a camera as far as face libraries depend on them.
class CDevSmartStatus
{
public:
    int flag = 0;             // non-zero: no face-detection notice
    std::list<int> functions; // smart functions in force; 0 = face detection
    std::list<int> states;    // face-detection states; an entry 0 = detection off
};

// One of the five custom person attributes.
class CCustomProperty
{
public:
    bool operator==(const CCustomProperty& o) const
    {
        return id == o.id && enabled == o.enabled && name == o.name;
    }

    int id = 0; // 1 to 5
    int enabled = 1;
    std::string name; // UTF-8
};

// Monitoring type of a face task (tagMonitorType).
enum tagMonitorType : int {
    MONITOR_TYPE_MATCH = 0,
    MONITOR_TYPE_NOT_MATCH = 1,
    MONITOR_TYPE_ALL = 2
};

// A face monitoring task of a channel.
class CFaceTaskInfo
{
public:
    COMMON_ID id = -1;
    int status = 0; // 1 in use
    std::list<long long> libIds;
    int monitorType = MONITOR_TYPE_MATCH;
    std::string name;
    std::string remarks;
    int threshold = 0;
    int start = 0; // seconds of the day
    int end = 0;
    COMMON_ID libId = -1; // above 0: the one library watched; else single persons
    std::map<long long, std::string> members; // member id -> name
    std::list<long long> devIds;
};

// A device's state for one task member.
class CFaceTaskConfigDevInfo
{
public:
    DEV_ID devId = 0;
    std::string devName;
    int status = 0; // 0 = not active there
};

// A task member with its state per device.
class CFaceTaskConfigMemberInfo
{
public:
    COMMON_ID id = 0;
    std::string name;
    std::list<CFaceTaskConfigDevInfo> devices;
    int status = 0;
};

// One row of a task table: a member or a device under it.
class CFaceTaskConfigShowInfo
{
public:
    COMMON_ID id = 0;
    std::string name;
    DEV_ID devId = 0;
    std::string devName;
    int status = 0;
    int expanded = 0;
    int rowKind = 0; // 1 member, 0 device
    int errorCode = 0;
    std::string errorText;
};

// Result of one member on one device after a configuration run.
class CFaceTaskMemberResult
{
public:
    long long value = 0;
    COMMON_ID memberId = 0;
    int result = 0;
    std::string memberName;
};

// Results of a configuration run on one device.
class CFaceTaskDevResultInfo
{
public:
    DEV_ID devId = 0;
    int value = 0;
    std::list<CFaceTaskMemberResult> members;
};

// A camera's room for monitored faces: how many persons its monitoring tasks
// can hold and how many they hold now.
class CDevMonitorCapacityInfo
{
public:
    DEV_ID devId = 0;
    int capacity = 0;
    int used = 0;
};
