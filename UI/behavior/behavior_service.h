#pragma once

// The behaviour-search and structured-data operations of the service
// library, as the behaviour and mix-detection pages reach them.

#include "svc_behaviour.h"

inline SvcBehaviour& behaviour()
{
    static SvcBehaviour operations;
    return operations;
}
