#pragma once

// The client's one service library instance, as the pages reach it.

#include "service_manager.h"

inline CServiceManager* svc()
{
    return CServiceManager::GetInstance();
}
