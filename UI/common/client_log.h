#pragma once

// One diagnostic line from the client through the library's log, under the
// name of the source that wrote it. The thread is the kernel's id, as the
// library's own lines give it, so that a thread can be followed through both.

#include "service_manager.h"

#include <QCoreApplication>

#include <sys/syscall.h>
#include <unistd.h>

inline void UiLog(unsigned int level, const char* src, unsigned int line, const QString& text)
{
    CServiceManager::SysLog(static_cast<unsigned long>(QCoreApplication::applicationPid()),
                            static_cast<unsigned long>(::syscall(SYS_gettid)), level, src, line,
                            text);
}
