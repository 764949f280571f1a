#pragma once

// The face-capable cameras as the face families read them from the store.

#include "svc_types.h"

#include <string>

struct sqlite3;

namespace svc {

struct FaceDevice
{
    std::string name;
    int status = 0;
};

// 0 when the device exists and recognises faces (its name and status in
// out); NOT_FOUND, NOT_SUPPORTED or a store code otherwise.
int readFaceDevice(sqlite3* db, DEV_ID devId, FaceDevice& out);

} // namespace svc
