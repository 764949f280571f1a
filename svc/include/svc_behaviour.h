#pragma once

// Behaviour analysis and structured (mixed-traffic) data.
//
// Behaviour alarms are the stored alarms of types 904 (intrusion) and 905
// (cross line) of the cameras that analyse their scene; a behaviour search
// collects those of some channels over a time range on a library thread
// and is then read page by page, each record with its alarm picture, under
// a numeric handle until it is stopped.
//
// Structured data describes what a camera recognised: faces, persons,
// non-motor vehicles with their riders and motor vehicles, with coded
// attributes. Each detection is stored, and sent as event 104 (a
// CStructDataInfo, valid during the observer's call) to the panes that
// subscribed to structured data of its channel.

#include "svc_beans_alarm.h"
#include "svc_beans_core.h"
#include "svc_export.h"
#include "svc_record_page.h"
#include "svc_types.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <list>
#include <string>

// Alarm kinds of a behaviour search.
enum tagAlarmType : int {
    ALARM_TYPE_INTRUSION = 904,
    ALARM_TYPE_CROSS_LINE = 905,
};

// No search open.
constexpr unsigned int SVC_BEHAVIOR_NO_HANDLE = 0xffffffffu;

// The condition of a behaviour search.
class CBehaviorStartCond
{
public:
    int chnCount = 0;
    QList<CHN_ID> chnIds;
    uint32_t begin = 0; // seconds since 1970
    uint32_t end = 0;
};

// One page asked of an open search.
class CBehaviorSearchInfo
{
public:
    unsigned int handle = SVC_BEHAVIOR_NO_HANDLE;
    int count = 0;
    int start = 0; // 0-based offset of the first record
};

// One found alarm with its picture (path = the picture's name, bytes = JPEG).
// The channel is the whole 64-bit id: its low half alone names the device.
class CBehaviorPicInfo
{
public:
    CHN_ID chnId = -1;
    uint32_t alarmTime = 0; // seconds since 1970
    CPicFile picture;
};

class CBehaviorSearchResult
{
public:
    int total = 0;
    std::list<CBehaviorPicInfo> records;
};

// A found alarm as the client keeps it for its views and its export.
class CBehaviorBean
{
public:
    CHN_ID chnId = -1;
    std::string devName;   // UTF-8
    std::string chnName;   // UTF-8
    std::string alarmTime; // local "yyyy-MM-dd hh:mm:ss"
    int alarmType = ALARM_TYPE_CROSS_LINE;
    CPicFile picture;
};

// The attributes of a person, the block a person record and each rider of a
// non-motor vehicle hold (codes: see the client's attribute texts; 0 unknown).
class CStructPersonAttr
{
public:
    int gender = 0;
    int ageGroup = 0;
    int sleeve = 0;
    int upperColor = 0;
    int lowerKind = 0;
    int lowerColor = 0;
    int hat = 0; // 1 no, 2 yes
    int shoes = 0;
    int hair = 0;
    int bag = 0;
};
using CStructRiderInfo = CStructPersonAttr;

// Live records: the contents of event 104.
class CStructPersonInfo
{
public:
    long long reportId = 0;
    QString source; // the camera's name
    int32_t time = 0;
    long long id = 0; // the snapshot's id within its kind
    CHN_ID chnId = -1;
    int gender = 0;
    int ageGroup = 0;
    int sleeve = 0;
    int upperColor = 0;
    int lowerKind = 0;
    int lowerColor = 0;
    int hat = 0;
    int shoes = 0;
    int hair = 0;
    int bag = 0;
    CPicFile facePic;
    CPicFile personPic;
    CAlarmSnapshotPic scene;
    long long reserved = 0;
};

class CStructFaceInfo
{
public:
    long long reportId = 0;
    QString source;
    int32_t time = 0;
    long long id = 0;
    CHN_ID chnId = -1;
    int ageGroup = 0;
    int gender = 0;
    int mask = 0; // 1 no, 2 yes
    int glasses = 0;
    CPicFile facePic;
    CPicFile personPic;
    CAlarmSnapshotPic scene;
    long long reserved = 0;
};

class CStructNonMotorVehicleInfo
{
public:
    QString source;
    int32_t time = 0;
    long long id = 0;
    CHN_ID chnId = -1;
    int speed = 0;
    int direction = 0;
    int kind = 0;
    int helmet = 0; // 1 no, 2 yes
    QList<CStructRiderInfo> riders;
    CPicFile vehiclePic;
    CAlarmSnapshotPic scene;
    long long reserved = 0;
};

class CStructVehicleInfo
{
public:
    QString source;
    int32_t time = 0;
    long long id = 0;
    CHN_ID chnId = -1;
    int vehicleType = 0;
    int vehicleColor = 0;
    int speed = 0;
    int direction = 0;
    QString logo; // the make's code
    QString plate;
    int plateType = 0;
    int plateColor = 0;
    CPicFile vehiclePic;
    CPicFile platePic;
    CAlarmSnapshotPic scene;
};

// One report of a camera: event 104's payload.
class CStructDataInfo
{
public:
    QString devName;
    long long devId = 0;
    CHN_ID chnId = -1;
    QString chnName;
    QList<CStructFaceInfo> faces;
    QList<CStructPersonInfo> persons;
    QList<CStructNonMotorVehicleInfo> nonMotors;
    QList<CStructVehicleInfo> vehicles;
};

// Stored records: the results of the three record searches.
class CStructFaceRecordLogInfo
{
public:
    long long id = 0;
    int32_t time = 0;
    QString source;
    int ageGroup = 0;
    int gender = 0;
    int mask = 0;
    int glasses = 0;
    int hat = 0;
    int reserved1 = 0;
    int sleeve = 0;
    int upperColor = 0;
    int lowerKind = 0;
    int lowerColor = 0;
    int reserved2 = 0;
    int shoes = 0;
    int hair = 0;
    int bag = 0;
    CPicFile facePic;
    CPicFile personPic;
    CAlarmSnapshotPic scene;
    CHN_ID chnId = -1;
};

// A person (kind 0, its attributes as the one rider) or a non-motor
// vehicle (kind > 0) with its riders.
class CStructNoMotorVheicleRecordLogInfo
{
public:
    long long id = 0;
    int32_t time = 0;
    QString source;
    int speed = 0;
    int direction = 0;
    int kind = 0;
    int helmet = 0;
    QList<CStructRiderInfo> riders;
    CPicFile picture;
    CAlarmSnapshotPic scene;
    CHN_ID chnId = -1;
};

class CStructVehicleRecordLogInfo
{
public:
    long long id = 0;
    int32_t time = 0;
    QString source;
    std::string plate; // UTF-8
    int plateColor = 0;
    int plateType = 0;
    int vehicleType = 0;
    int vehicleColor = 0;
    float speedValue = 0;
    int speedUnit = 0; // 0 km/h, 1 mph
    int speed = 0;
    int direction = 0;
    QString logo;
    CPicFile vehiclePic;
    CPicFile platePic;
    CAlarmSnapshotPic scene;
    CHN_ID chnId = -1;
};

// What a channel analyses: non-zero when it raises intrusion or cross-line
// alarms; 1 when it delivers structured (mixed-traffic) data.
class CBehaviorChannelInfo
{
public:
    CHN_ID chnId = -1;
    int intrusion = 0;
    int crossLine = 0;
    int structData = 0;
};

// Condition codes of the structured record searches (CAlarmQueryCondItem):
// 4 channel name (operator 5, contains), 5 time (operator 3 from, 4 to, 7
// newest first), 17 gender, 20 plate (5, contains), 21 vehicle type, 22
// plate colour, 23 plate type, 24 vehicle colour, 40 direction, 41 age
// group, 42 glasses, 43 sleeve, 44 upper colour, 45 lower garment, 46 lower
// colour, 48 shoes, 49 hair, 50 bag, 51 speed, 52 non-motor kind, 53 make
// code, 54 record origin (5, "1" = structured data). Codes other than 4, 5,
// 20 and 54 take operator 0 (equal). Both time bounds are required and span
// at most a week.
constexpr int SVC_STRUCT_MAX_SPAN = 7 * 24 * 3600;

class HALVERN_SVC_EXPORT SvcBehaviour
{
public:
    // The channel's behaviour and structured-data flags. 8 = no such channel.
    int GetBehaviorChannelInfo(CHN_ID chnId, CBehaviorChannelInfo& info);

    // Opens a search of the channels' alarms of that type over [begin, end]
    // and writes its handle; the search runs on a library thread. 2 = no
    // channel, an end before the begin or another type; 8 = a channel that
    // does not exist.
    int BehaviorSearchStart(tagAlarmType type, const CBehaviorStartCond& cond,
                            unsigned int& handle);
    // The search's progress in percent; 100 = done. 8 = no such search.
    int BehaviorGetSearchPro(tagAlarmType type, unsigned int handle, unsigned int& progress);
    // One page of the found alarms, oldest first, each with its picture; the
    // total counts all found so far. From any thread.
    int BehaviorGetSearchData(tagAlarmType type, const CBehaviorSearchInfo& info,
                              CBehaviorSearchResult& result);
    // Ends the search and frees its handle; a read under way finishes first.
    int BehaviorSearchStop(tagAlarmType type, unsigned int handle);

    // The same search without a handle, for a page that reads it page by
    // page on a worker: the number of the channels' alarms of that type over
    // [begin, end], and one page of them by key, oldest first (a FIRST page
    // starts at the oldest alarm, OLDER moves on towards the newest), each
    // with its picture. Conditions and rights as BehaviorSearchStart's;
    // 2 also for a page request out of range.
    int BehaviorCountRecords(tagAlarmType type, const CBehaviorStartCond& cond,
                             unsigned int& total);
    int BehaviorGetRecordPage(tagAlarmType type, const CBehaviorStartCond& cond,
                              const CRecordPageQuery& page, std::list<CBehaviorPicInfo>& records,
                              CRecordPageSpan& span);

    // The stored records that match, the page the condition asks for (newest
    // first) and the number of all matches.
    int GetFaceRecordByDetail(const CAlarmQueryCond& cond, int& total,
                              QList<CStructFaceRecordLogInfo>& records);
    int GetNonVehicleRecordByDetail(const CAlarmQueryCond& cond, int& total,
                                    QList<CStructNoMotorVheicleRecordLogInfo>& records);
    int GetVehicleRecordByDetail(const CAlarmQueryCond& cond, int& total,
                                 QList<CStructVehicleRecordLogInfo>& records);
    // The full-frame picture a structured record refers to (JPEG bytes).
    int GetSystemPicture(const CAlarmSnapshotPic& reference, CPicFile& picture);
};
