#pragma once

// One diagnostic line from start-up and login through the library's log.

#include "service_manager.h"

#include <QCoreApplication>

#include <sys/syscall.h>
#include <unistd.h>

inline void AppLog(unsigned int level, const char* src, unsigned int line, const QString& text)
{
    CServiceManager::SysLog(static_cast<unsigned long>(QCoreApplication::applicationPid()),
                            static_cast<unsigned long>(::syscall(SYS_gettid)), level, src, line,
                            text);
}
