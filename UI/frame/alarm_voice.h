#pragma once

// Alarm voice texts: the templates of an alarm plan with the placeholders
// ${0} organisation, ${1} device, ${2} alarm source, ${3} alarm time and
// ${4} alarm type.

#include <QString>

struct AlarmVoiceValues
{
    QString type;
    QString organisation;
    QString device;
    QString time;
    QString source;
};

// Each value is framed by one blank on either side. The replacements run in
// the order ${4}, ${0}, ${1}, ${3}, ${2}, so a value that itself reads like a
// later placeholder is replaced again, while one that reads like an earlier
// placeholder stays.
QString FillAlarmVoiceText(const QString& tpl, const AlarmVoiceValues& values);
