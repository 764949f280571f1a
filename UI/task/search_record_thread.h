#pragma once

// The recording search of the multi-channel download window: the recordings
// of up to 16 channels over one local time range, grouped by channel, run as
// a task thread under the window's waiting overlay.

#include "app/waitingdlg.h"
#include "widgets/custom_table_wdt.h"

#include "svc_beans_media.h"

#include <QDateTime>
#include <QList>

#include <map>

struct RecordSearchCond
{
    QList<CHN_ID> channels;
    int recordSource = SVC_RECORD_SRC_DEVICE;
    QDateTime start;
    QDateTime end;
};

class SearchRecordThread : public TaskThread
{
    Q_OBJECT
public:
    explicit SearchRecordThread(const RecordSearchCond& cond);

    // Read by the owner once the thread has finished.
    int Found() const { return m_found; }
    const std::map<CHN_ID, RECORD_LIST>& FileResults() const { return m_results; }

protected:
    int RunTask() override;

private:
    RecordSearchCond m_cond;
    int m_found = 0;
    std::map<CHN_ID, RECORD_LIST> m_results;
};

// A result table's item that carries one 64-bit value beside its text (a
// channel id, a time, a length or a record type), read back by the download
// instead of parsing the text.
class ByFileItem : public TableWidgetItemEx
{
public:
    explicit ByFileItem(qint64 value)
        : value(value)
    {}

    qint64 value;
};
