#pragma once

// The vehicle operations of the service library, as the vehicle pages reach
// them.

#include "svc_vehicles.h"

inline SvcVehicles& vehicles()
{
    static SvcVehicles family;
    return family;
}
