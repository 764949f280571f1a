#pragma once

// The items of an alarm record search that the record pages build alike:
// each item a condition code, an operator and a value, in the order the
// pages send them.

#include "svc_beans_core.h"

#include <list>
#include <string>

class AlarmRecordLevel;
class QComboBox;
class QDateTime;

class AlarmQueryItems
{
public:
    explicit AlarmQueryItems(std::list<CAlarmQueryCondItem>& items)
        : m_items(items)
    {}

    void Add(int code, int op, const std::string& value);
    // The handling state chosen (none sent for "All", code 2) and the levels
    // (none sent while every level is chosen).
    void AddStateAndLevels(const QComboBox* state, const AlarmRecordLevel* levels);
    // The time range, its bounds in seconds.
    void AddTimeRange(const QDateTime& start, const QDateTime& end);

private:
    std::list<CAlarmQueryCondItem>& m_items;
};
