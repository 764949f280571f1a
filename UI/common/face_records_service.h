#pragma once

// Face and pass record queries as the face and access pages build them.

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
