#pragma once

// The library the tests drive: the one instance of its facade, by one name
// in every test.

#include "service_manager.h"

namespace HalvernTest {

inline CServiceManager* lib()
{
    return CServiceManager::GetInstance();
}

} // namespace HalvernTest
