#pragma once

// The texts of the behaviour alarms' types, as the behaviour page's table,
// tiles and exports show them. A new text each call, for any thread.
//
// The texts keep the translation context of the behaviour page, where they
// were first written, so that the existing translations still apply.

#include <QString>

namespace BehaviorTexts {

// "Intrusion Detection" (ALARM_TYPE_INTRUSION), "Cross Line Detection"
// (ALARM_TYPE_CROSS_LINE); any other type gives the empty text and one log
// line.
QString AlarmTypeText(int type);

} // namespace BehaviorTexts
