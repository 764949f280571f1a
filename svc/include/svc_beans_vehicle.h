#pragma once

// Records of plate recognition: one recognition made by a camera, a passing
// snapshot and/or a matched or not-matched alarm. Plain values, copied member
// by member (strings and pictures are duplicated; QByteArray detaches on write,
// so a copy's picture bytes never change the original's).

#include "svc_beans_core.h"
#include "svc_types.h"

#include <string>

// One plate recognition: live as the payload of the plate-recognition event,
// stored as a passing or alarm record.
class CVehicleRecordLogInfo
{
public:
    bool bPassing = false; // a vehicle passed the camera
    // 0 matched a monitored plate, 1 not matched, any other value: no alarm.
    // A record that nobody filled claims no alarm.
    int nAlarmType = -1;
    CHN_ID lChnId = 0; // camera channel that took the snapshot
    COMMON_ID lRecordId = 0;
    long long lVehicleId = 0; // library vehicle whose plate matched
    N_TIME_T nSnapTime = 0;   // seconds since 1970
    std::string strChnName;   // UTF-8
    int nReason = 0;          // why the vehicle is monitored
    std::string strPlateNo;   // UTF-8
    int nPlateColor = 0;
    int nPlateType = 0;
    int nVehicleType = 0;
    int nVehicleColor = 0;
    float fSpeed = 0.0f; // in nSpeedUnit
    int nSpeedUnit = 0;  // 0 km/h, 1 mph, other: no unit
    CPicFile picPlate;   // bytes: the encoded plate image; path: its file name
    CPicFile picBig;     // scene snapshot; may stay empty until fetched
};
