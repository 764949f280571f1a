#pragma once

// Vehicle libraries, vehicle monitoring tasks and plate records. Every vehicle
// is in the root library (id 1) and in any number of further libraries. The
// plate cameras of the site (channels with kPlateAbility) recognise passing
// vehicles; each recognition is stored as a passing record, and each enabled
// monitoring task in its period adds a match or not-match alarm record.
//
// Events: 92 (group 19) p1 library id, p2 1 when the library was deleted, 0
// when it was emptied; 93 (group 19) p1 points to a std::list<long long> of
// the vehicles that changed, p2 0 when the list is not complete (reload
// regardless), 1 when it is; 94 (group 19) p1 points to a std::list<long long>
// of the libraries that changed; 100 (groups 19 and 26) after task changes;
// 99 (group 25) p2 points to a CVehicleRecordLogInfo, for subscribed channels
// only. Every list and record belongs to the event (valid during the call).

#include "svc_beans_vehicle_lib.h"
#include "svc_export.h"
#include "svc_record_page.h"

#include <QString>

#include <list>
#include <string>

class HALVERN_SVC_EXPORT SvcVehicles
{
public:
    static constexpr COMMON_ID kRootLibraryId = 1;
    static constexpr int kMaxPhotoBytes = 2097152;
    static constexpr int kMaxNameChars = 64;
    static constexpr int kMaxRemarkChars = 128;
    static constexpr int kMaxTaskVehicles = 32;
    // Cause of a task that gives none.
    static constexpr int kNoReason = 65535;
    // Channel ability bit of a camera that recognises plates.
    static constexpr unsigned int kPlateAbility = 0x2000000;
    // Alarm type values of the record searches' type item.
    static constexpr int kMatchAlarmType = 918;
    static constexpr int kNotMatchAlarmType = 923;

    // Keys of the query conditions (CAlarmQueryCondItem::condCode) with the
    // operators they take: source (54, contains; "0" any), alarm type (6,
    // equal; 918 or 923), snapshot time (5: 3 from, 4 to, seconds since 1970;
    // 7 newest first), camera name (4, contains), plate (20, contains), vehicle
    // type (21), plate colour (22), plate type (23), vehicle colour (24) and
    // cause (25), all equal. Other keys and operators are refused.
    static constexpr int kCondCameraName = 4;
    static constexpr int kCondTime = 5;
    static constexpr int kCondAlarmType = 6;
    static constexpr int kCondPlate = 20;
    static constexpr int kCondVehicleType = 21;
    static constexpr int kCondPlateColor = 22;
    static constexpr int kCondPlateType = 23;
    static constexpr int kCondVehicleColor = 24;
    static constexpr int kCondReason = 25;
    static constexpr int kCondSource = 54;
    static constexpr int kOpEqual = 0;
    static constexpr int kOpFrom = 3;
    static constexpr int kOpTo = 4;
    static constexpr int kOpContains = 5;
    static constexpr int kOpNewestFirst = 7;

    // --- libraries -----------------------------------------------------
    // The root library first, then the others by id.
    int VehicleGetAllLib(std::list<CVehicleLibInfo>& libs);
    int VehicleGetLibInfo(COMMON_ID libId, CVehicleLibInfo& info);
    // Fills info.lLibId. 2139 empty name, 2140 too long, 7 name taken.
    int VehicleAddLib(CVehicleLibInfo& info);
    int VehicleEditLib(CVehicleLibInfo& info);
    // withMembers 1 deletes the library's vehicles too; the root library is
    // only emptied (withMembers 1). 2128 when a task uses the library or one
    // of the vehicles to go.
    int VehicleDeleteLib(COMMON_ID libId, int withMembers);
    bool isVehicleLibMonitor(COMMON_ID libId);

    // --- vehicles ------------------------------------------------------
    // One page of the library's vehicles matching the conditions (from
    // cond.startIndex, cond.pageSize of them, 0 = all), in id order, and how
    // many match in all. Library -1 holds nothing.
    int VehicleQueryLib(const CAlarmQueryCond& cond, COMMON_ID libId, int& total,
                        std::list<CVehicleInfo>& vehicles);
    int VehicleQueryElement(const CAlarmQueryCond& cond, COMMON_ID libId, int& count);
    // Vehicles of the library by index, in id order, with their photos.
    int VehicleGetElement(int start, int count, COMMON_ID libId, std::list<CVehicleInfo>& vehicles);
    int VehicleGetMemberInfo(long long vehicleId, CVehicleInfo& info);
    // Adds the vehicles to the library: one result per vehicle (its nItemNo,
    // the vehicle id in lId). A plate already stored joins the library with
    // its stored vehicle. 2097 photo over kMaxPhotoBytes, 2 empty plate, 2102
    // the library is full (the site's library size).
    int BatchAddVehicle(COMMON_ID libId, std::list<CVehicleInfo>& vehicles,
                        std::list<CBatchTaskResult>& results);
    // Deletes the vehicles from the store; 2128 for one a task names.
    int BatchVehicleDelete(std::list<long long>& vehicleIds, std::list<CBatchTaskResult>& results);
    // Stores the codes (and the plate and photo when given) by lVehicleId.
    int VehicleEditMemberInfo(CVehicleInfo& info);
    // Puts stored vehicles into a library, or takes them out of one (not out
    // of the root library); one result per id.
    int VehicleWipeVehicleInfo(std::list<long long>& vehicleIds, COMMON_ID libId,
                               std::list<CBatchTaskResult>& results);
    int VehicleWipeInfoCancel(std::list<long long>& vehicleIds, COMMON_ID libId,
                              std::list<CBatchTaskResult>& results);

    // --- site vocabulary -----------------------------------------------
    int VehicleGetPlateProvince(std::list<std::string>& prefixes);
    int VehicleGetCarLogoIdList(std::list<QString>& makeIds);
    int VehicleGetCarLogoName(QString makeId, QString& name);

    // --- monitoring tasks ----------------------------------------------
    // A change starts a run that applies the tasks to the plate cameras; its
    // progress is read with FaceGetTaskProgress.
    int VehicleGetTaskList(std::list<CVehicleTaskInfo>& tasks);
    int VehicleGetTaskInfo(COMMON_ID taskId, CVehicleTaskInfo& task);
    // Fills task.lTaskId. 2139 / 2140 for the name, 2 for a task without a
    // library or vehicles, more than kMaxTaskVehicles or an unknown one.
    int VehicleAddTaskInfo(CVehicleTaskInfo& task);
    int VehicleModifyTaskInfo(CVehicleTaskInfo& task);
    // Deletes the tasks named by the items' lId; one result each.
    int VehicleDeleteTaskInfoList(std::list<CBatchTaskResult>& items);

    // --- records -------------------------------------------------------
    // The records of the kind matching the conditions, newest first: how
    // many in all and one page (cond.pageSize 0: all), with plate pictures.
    int VehicleRecordGetElement(const CAlarmQueryCond& cond, tagVehicleRecordType type,
                                unsigned int& total, std::list<CVehicleRecordLogInfo>& records);
    // The same search in two parts, so that a page can count on its search
    // thread while it shows its first page: the number of matches, and one
    // page fetched by key (snap time, then id; cond's paging fields are not
    // read), with plate pictures.
    int VehicleRecordCount(const CAlarmQueryCond& cond, tagVehicleRecordType type,
                           unsigned int& total);
    int VehicleRecordQueryPage(const CAlarmQueryCond& cond, tagVehicleRecordType type,
                               const CRecordPageQuery& page,
                               std::list<CVehicleRecordLogInfo>& records, CRecordPageSpan& span);
    // Fills record.picBig with the scene snapshot of record.lRecordId.
    int VehicleGetRecordPicSingle(CVehicleRecordLogInfo& record);
};
