/*
 * Looks the label up in the "PatrolList" translation context at each call, so it follows the
 * translators installed then.
 */
#include "skin/stream_type_text.h"

#include <QCoreApplication>

QString StreamTypeText(int type)
{
    switch (type) {
    case 0: return QCoreApplication::translate("PatrolList", "Main");
    case 1: return QCoreApplication::translate("PatrolList", "Sub");
    case 2: return QCoreApplication::translate("PatrolList", "Third");
    default: return QString();
    }
}
