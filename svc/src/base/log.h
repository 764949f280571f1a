#pragma once

#include <QString>

namespace svc {

// One diagnostic line from inside the library (pid and thread id filled in).
void svcLog(unsigned int level, const char* src, unsigned int line, const QString& text);

// Where the log goes; the data folder's "log" folder unless set (tests).
void setLogFolder(const QString& folder);
QString logFilePath();

} // namespace svc

using svc::svcLog;
