#pragma once

// What the vehicle family shares with the rest of the library: the progress
// of the run that applies task changes to the plate cameras (read through
// FaceGetTaskProgress), and the plate records' reading for the simulator.

#include "svc_beans_vehicle.h"

#include <vector>

struct sqlite3;

namespace svc {

// Percent of the run under way; 100 when none runs.
int vehicleRunPercent();

// Turns a stored record row (vehicle_records) into a record with its plate
// picture; the scene snapshot stays empty.
void fillPlatePicture(CVehicleRecordLogInfo& record);

} // namespace svc
