#pragma once

// Access control: the persons of the door controllers (employees, whom the
// site keeps, and visitors signed in at the client), their permissions, the
// permission groups of doors, the black list of identity documents, the
// passages through the doors and the attendance computed from them.
//
// Every operation needs a session and its right: records 16, doors 17,
// visitors 18, permission groups and the black list 19. Changes of the
// permission groups are announced with event 81, of the black list with 82
// (group 16); a door command announces the doors' new states with event 35.
// Ids handed out here stay below 2^32, as the client carries them in 32 bits.

#include "svc_alarm_plans.h"
#include "svc_beans_core.h"
#include "svc_beans_device.h"
#include "svc_export.h"

#include <QList>
#include <QString>

#include <list>
#include <string>

// One person of the access-control system.
class CAcsPersonInfo
{
public:
    long long personId = 0;
    std::string name;
    int gender = 255; // 1 male, 2 female, 255 not given
    int idType = 0;   // 0 ID card, 2 passport, 3 driver's licence, 99 other
    std::string idNo;
    std::string phone;
    int visitorCount = 1;
    std::string organization;
    unsigned int visitPersonId = 0;
    std::string remarks;
    QList<CPicFile> photos; // at most six; only the bytes count
    unsigned int majorPhoto = 0;
    std::string visitPersonName;
    std::string visitPersonDept;
};

// One person found by AcsFindPersonList.
class CAcsPersonBasicInfo
{
public:
    long long personId = 0;
    std::string number; // the person number
    int idType = 0;
    std::string idNo;
    std::string phone;
    std::string organization;
    std::string name;
    std::string department;
};

class CAcsPermissionGroup
{
public:
    bool operator==(const CAcsPermissionGroup& o) const
    {
        return groupId == o.groupId && groupName == o.groupName;
    }

    long long groupId = 0;
    QString groupName;
};

class CAcsPersonPermissionInfo
{
public:
    long long personId = 0;
    unsigned int validStart = 0;
    unsigned int validEnd = 0;
    QList<CAcsPermissionGroup> groups;
};

class CAcsPermissionGroupInfo
{
public:
    long long groupId = 0;
    QString name;
    int flag = 0;
    unsigned int templateId = 0;
    QList<long long> doors; // door channel ids
};

class CAcsBlackListInfo
{
public:
    unsigned int entryId = 0;
    int idType = 0;
    std::string idNo;
};

// One registered visitor.
class CAcsPersonRegisterRecord
{
public:
    int registerId = 0;
    unsigned int personId = 0;
    std::string name;
    std::string organization;
    std::string phone;
    std::string idNo;
    std::string visitPersonName;
    std::string visitPersonDept;
};

// One passage through a door.
class CAcsPersonInoutRrecord
{
public:
    std::string doorName;
    std::string deviceName;
    int direction = 0; // 0 in, 1 out
    std::string name;
    int personType = 2; // 0 visitor, 1 employee, 2 unidentified
    int personId = 0;
    unsigned int time = 0;
    std::string number;
    std::string phone;
    std::string department;
    std::string idNo;
    std::string organization;
    CPicFile capturedPhoto;
    CPicFile registeredPhoto;
};

// One person's attendance on one day.
class CAttendanceRecord
{
public:
    QString date; // "yyyy-MM-dd"
    QString name;
    QString personNumber;
    QString department;
    QString door;
    QString firstIn;
    QString lastOut;
    int duration = 0; // seconds between first in and last out
};

// Door commands.
enum tagDoorAction { DOOR_ACTION_OPEN = 0, DOOR_ACTION_CLOSE = 1 };

class HALVERN_SVC_EXPORT SvcAcs
{
public:
    // Codes of the query condition items.
    static constexpr int kCondName = 1;
    static constexpr int kCondDepartments = 2;
    static constexpr int kCondDoor = 4;
    static constexpr int kCondTime = 5;
    static constexpr int kCondPersonNumber = 32;
    static constexpr int kCondPersonType = 33;
    static constexpr int kCondPersonName = 34;
    static constexpr int kCondDirection = 35;
    static constexpr int kCondVisitName = 38;
    static constexpr int kCondIdNo = 39;
    // Comparison kinds: equal, from, to, contains, either-or (no condition;
    // a client sends them as markers), one of a "," list.
    static constexpr int kOpEqual = 0;
    static constexpr int kOpFrom = 3;
    static constexpr int kOpTo = 4;
    static constexpr int kOpContains = 5;
    static constexpr int kOpMarkA = 6;
    static constexpr int kOpMarkB = 7;
    static constexpr int kOpOneOf = 9;

    static constexpr int kMaxPhotos = 6;
    static constexpr int kMaxPhotoBytes = 524288;

    // Persons (employees and visitors) by the items 33, 34 and 39: total
    // matches and the page.
    int AcsFindPersonList(const CAlarmQueryCond& cond, unsigned int& total,
                          std::list<CAcsPersonBasicInfo>& persons);
    int AcsGetPersonInfo(CAcsPersonInfo& person);
    // Adds a visitor; writes its id into person.personId. 2088 when its ID
    // number is on the black list, 2082 when a person has that ID number.
    int AcsAddPersonInfo(CAcsPersonInfo& person);
    int AcsModifyPersonInfo(const CAcsPersonInfo& person);
    // Visitors only: an employee belongs to the site and answers 2081.
    int AcsBatchDeletePerson(std::list<CBatchTaskResult>& items);
    int AcsGetPersonPermission(unsigned int personId, CAcsPersonPermissionInfo& permission);
    int AcsSetPersonPermission(const CAcsPersonPermissionInfo& permission);
    // Visitors by the items 1 (name) and 38 (person to visit).
    int AcsFindPersonRegisterRecord(const CAlarmQueryCond& cond,
                                    std::list<CAcsPersonRegisterRecord>& records,
                                    unsigned int& total);

    int AcsGetPermissionGroupList(QList<CAcsPermissionGroupInfo>& groups);
    int AcsGetPermissionGroupInfo(unsigned int groupId, CAcsPermissionGroupInfo& group);
    int AcsAddPermissionGroup(CAcsPermissionGroupInfo& group);
    int AcsModifyPermissionGroup(CAcsPermissionGroupInfo& group);
    // One answer per item: 0, 2086 for a group a person holds, or NOT_FOUND.
    int AcsDeleteAcsPermissionGroup(std::list<CBatchTaskResult>& items);
    int GetAllAcsTemplate(std::list<CPlanTemplateInfo>& templates);

    int AcsGetBlackListList(QList<CAcsBlackListInfo>& entries);
    // 2087 when the document is listed already, 2103 for an empty number.
    int AcsAddPersonBlackList(CAcsBlackListInfo& entry);
    int AcsModifyPersonBlackList(const CAcsBlackListInfo& entry);
    int AcsDeletePersonBlackList(std::list<CBatchTaskResult>& items);

    // Passages by the items 1, 4, 5 (3 from, 4 to), 32, 33 and 35, newest first.
    int AcsFindInoutRecord(const CAlarmQueryCond& cond, std::list<CAcsPersonInoutRrecord>& records,
                           unsigned int& total);
    // Person-days of the employees by the items 1, 2 (kind 9), 5 and 32.
    int AcsQueryAttendanceRecord(const CAlarmQueryCond& cond, unsigned int& total,
                                 std::list<CAttendanceRecord>& records);

    // Opens (0) or closes (1) each listed door; one answer per item: 0, the
    // device's offline code or NOT_FOUND. The call's own code is 0 when it was
    // carried out.
    int DoorSetCommand(int action, std::list<CBatchTaskResult>& items);
    int GetDeptRoot(COrgBean& root);
    int GetSubDeptOrgList(long long parentId, int orgType, std::list<COrgBean>& departments);
};
