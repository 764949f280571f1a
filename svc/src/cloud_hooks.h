#pragma once

// What the device family hands to the cloud family: devices added by register
// code and cloud devices that are not under local management.

#include "svc_beans_device.h"

#include <list>

namespace svc {

// Registers the device of device.regCode to the logged-in cloud account and
// takes it into local management; fills device.id. 2036, 2037, 2022.
int cloudAddByRegisterCode(CDeviceBean& device);

// Unregisters the cloud-range ids of ids from the account. NOT_FOUND when
// there are none.
int cloudDeleteDevices(std::list<long long>& ids);

} // namespace svc
