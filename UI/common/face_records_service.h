#pragma once

// The face and pass records of the service library, reached beside the
// facade until the facade offers them itself.

#include "svc_face_records.h"

// One condition item of a record query.
inline CAlarmQueryCondItem faceQueryItem(int key, int op, const std::string& value)
{
    CAlarmQueryCondItem i;
    i.condCode = key;
    i.opCode = op;
    i.value = value;
    return i;
}
