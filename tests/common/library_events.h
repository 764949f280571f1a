#pragma once

// Lets a test see the end of what the library's events did: every event
// reported so far reaches its observers, and what they handed to this
// thread runs. A test that checks that an event changes nothing checks after
// this instead of after a pause.

#include "service_manager.h"

#include <QCoreApplication>

namespace HalvernTest {

inline void deliverLibraryEvents()
{
    CServiceManager::GetInstance()->WaitEventsDelivered();
    // Twice: a handler may post one more step to this thread.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
}

} // namespace HalvernTest
