#include "texts/behavior_texts.h"

#include "common/client_log.h"

#include "svc_behaviour.h"

#include <QCoreApplication>

QString BehaviorTexts::AlarmTypeText(int type)
{
    switch (type) {
    case ALARM_TYPE_INTRUSION:
        return QCoreApplication::translate("BehaviorForm", "Intrusion Detection");
    case ALARM_TYPE_CROSS_LINE:
        return QCoreApplication::translate("BehaviorForm", "Cross Line Detection");
    default:
        UiLog(4, "UI/behavior_form", __LINE__, QStringLiteral("Invalid alarm type [%1]").arg(type));
        return QString();
    }
}
