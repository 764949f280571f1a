#pragma once

// The device tests read the notification pop-up through the shared reader.

#include "pop_reader.h"

namespace DeviceTest {

using HalvernTest::popText;
using HalvernTest::resetPop;

} // namespace DeviceTest
