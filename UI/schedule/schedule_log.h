#pragma once

// One diagnostic line from the schedule, user and log pages through the
// library's log.

#include "service_manager.h"

#include <QCoreApplication>
#include <QThread>

inline void ScheduleLog(unsigned int level, const char* src, unsigned int line, const QString& text)
{
    CServiceManager::SysLog(static_cast<unsigned long>(QCoreApplication::applicationPid()),
                            reinterpret_cast<unsigned long>(QThread::currentThreadId()), level, src,
                            line, text);
}
