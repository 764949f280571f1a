/*
 * Fills a voice text template by five replacements in a row, each working on the result of the one
 * before.
 */
#include "frame/alarm_voice.h"

QString FillAlarmVoiceText(const QString& tpl, const AlarmVoiceValues& v)
{
    // With the device "Gate", "at${1}now" becomes "at Gate now"; an empty value still leaves two
    // blanks.
    auto framed = [](const QString& value) { return QLatin1Char(' ') + value + QLatin1Char(' '); };
    QString text = tpl;
    text.replace(QLatin1String("${4}"), framed(v.type), Qt::CaseSensitive);
    text.replace(QLatin1String("${0}"), framed(v.organisation), Qt::CaseSensitive);
    text.replace(QLatin1String("${1}"), framed(v.device), Qt::CaseSensitive);
    text.replace(QLatin1String("${3}"), framed(v.time), Qt::CaseSensitive);
    text.replace(QLatin1String("${2}"), framed(v.source), Qt::CaseSensitive);
    return text;
}
