#pragma once

// The alarm text tables: every place of the client that shows an alarm turns
// its type, group, level, level colour, acknowledged flag and emergency-bell
// kind into words here, so they read the same everywhere.
//
// The texts are translated at the time of the call and returned by value, so
// that two calls in one expression give two texts.

#include <QColor>
#include <QString>

#include <string>

// Types 701 (alarm control panel) and 801 (door access) take their name from
// the sub-type; callers without a sub-type pass -1. Unknown types give the
// empty text and one log line.
QString GetAlarmTypeText(int type, qint64 subTypeId);
// Groups 5000 to 5008; any other value gives the empty text.
QString GetAlarmGroupText(int group);
// "Level 1" to "Level 5" for levels 0 to 4; others give the empty text and
// one log line.
QString GetAlarmLevelText(int level);
// The colour of a level; white for levels outside 0 to 4.
QColor GetAlarmLevelColor(int level);
QString GetAlarmCheckText(bool acknowledged);
QString GetEmergencyBellText(int kind);
// An alarm's source as the records show and export it: the device, and in
// brackets the channel or zone that alarmed when the record names one.
QString GetAlarmSourceText(const std::string& name, const std::string& detail);
