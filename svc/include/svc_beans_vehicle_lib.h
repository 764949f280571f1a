#pragma once

// Records of the vehicle libraries: the libraries of vehicles known by their
// plates, the vehicles, and the monitoring tasks that compare recognised
// plates with them. Plain values, copied member by member.

#include "svc_beans_vehicle.h"

#include <list>
#include <map>
#include <string>

// Which plate records a search reads.
enum tagVehicleRecordType : int { VEHICLE_RECORD_PASSING = 0, VEHICLE_RECORD_ALARM = 1 };

// One vehicle library. Library 1 is the root library, which holds every vehicle.
class CVehicleLibInfo
{
public:
    COMMON_ID lLibId = -1;
    std::string strLibName; // UTF-8
    int nMonitor = 0;       // 1 while a monitoring task watches the library
    int nVehicleNum = 0;
};

// One vehicle as a library member.
class CVehicleInfo
{
public:
    int nItemNo = 0;           // position within a batch; results refer to it
    COMMON_ID lVehicleId = -1; // given by the library
    std::string strPlateNo;    // UTF-8: province prefix (if any) and plate text
    int nPlateColor = 0;
    int nPlateType = 0;
    int nVehicleType = 0;
    int nVehicleColor = 0;
    CPicFile picVehicle;         // path: the file's name only; bytes: the JPEG file
    int nMonitor = 0;            // 1 while a monitoring task watches the vehicle
    std::list<COMMON_ID> libIds; // the libraries besides the root that hold it
};

// One vehicle monitoring task: it watches one library (lLibId above 0) or the
// single vehicles of mapVehicle (lLibId 0).
class CVehicleTaskInfo
{
public:
    COMMON_ID lTaskId = -1; // -1 for a new task
    int nStatus = 0;        // 1 in use, 0 not
    std::string strTaskName;
    N_TIME_T nStartTime = 0;
    N_TIME_T nEndTime = 0;
    int nAlarmType = 0; // 0 alarm on a match, 1 alarm on no match
    int nReason = 0;    // cause of a match alarm: 1 to 5, 65535 none
    std::string strRemark;
    COMMON_ID lLibId = -1;
    int nVehicleNum = 0;
    // Vehicle id to its plate number (the library fills the plates).
    std::map<long long, std::string> mapVehicle;
};
