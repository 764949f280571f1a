#include "texts/log_texts.h"

#include <QCoreApplication>

#include <iterator>

namespace {

const char* const kLogTypes[] = {
    QT_TRANSLATE_NOOP("LogForm", "Login/Logout"),
    QT_TRANSLATE_NOOP("LogForm", "Configuration"),
    QT_TRANSLATE_NOOP("LogForm", "Operation"),
};

const char* const kLogModules[] = {
    QT_TRANSLATE_NOOP("LogForm", "Video Playing"),
    QT_TRANSLATE_NOOP("LogForm", "Device Management"),
    QT_TRANSLATE_NOOP("LogForm", "Storage"),
    QT_TRANSLATE_NOOP("LogForm", "Alarm"),
    QT_TRANSLATE_NOOP("LogForm", "User Management"),
    QT_TRANSLATE_NOOP("LogForm", "System Configuration"),
    QT_TRANSLATE_NOOP("LogForm", "Log Management"),
    QT_TRANSLATE_NOOP("LogForm", "Login/Logout"),
    QT_TRANSLATE_NOOP("LogForm", "PTZ"),
    QT_TRANSLATE_NOOP("LogForm", "Video Wall"),
    QT_TRANSLATE_NOOP("LogForm", "E-map"),
};

template<size_t N> QString logTableText(const char* const (&table)[N], int code)
{
    // Compared unsigned: a negative code is just another unlisted one.
    return unsigned(code) < N ? QCoreApplication::translate("LogForm", table[code]) : QString();
}

} // namespace

QString LogTexts::LogTypeText(int type)
{
    return logTableText(kLogTypes, type);
}

QString LogTexts::ModuleText(int module)
{
    return logTableText(kLogModules, module);
}
