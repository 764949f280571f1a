#include "alarm/alarm_query_items.h"

#include "alarm/alarm_record_level.h"
#include "common/std_string_conv.h"

#include <QComboBox>
#include <QDateTime>

void AlarmQueryItems::Add(int code, int op, const std::string& value)
{
    CAlarmQueryCondItem it;
    it.condCode = code;
    it.opCode = op;
    it.value = value;
    m_items.push_back(it);
}

void AlarmQueryItems::AddStateAndLevels(const QComboBox* state, const AlarmRecordLevel* levels)
{
    const int status = state->currentData().toInt();
    if (status != 2)
        Add(9, 0, std::to_string(status));
    if (!levels->IsAllSelected()) {
        QString chosen;
        levels->GetSelectedLevels(chosen);
        Add(8, 9, ToStdString(chosen));
    }
}

void AlarmQueryItems::AddTimeRange(const QDateTime& start, const QDateTime& end)
{
    const std::string from = std::to_string(static_cast<unsigned int>(start.toSecsSinceEpoch()));
    const std::string to = std::to_string(static_cast<unsigned int>(end.toSecsSinceEpoch()));
    Add(5, 3, from);
    Add(5, 4, to);
    Add(5, 7, to);
}
