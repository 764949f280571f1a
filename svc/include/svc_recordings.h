#pragma once

// Recording searches: the recording segments a channel keeps in a span.

#include "svc_beans_task.h"
#include "svc_export.h"

#include <list>

class HALVERN_SVC_EXPORT SvcRecordings
{
public:
    // The channel's recordings between begin and end (device time base), in
    // time order; type 21 finds every type. An empty list is a success.
    int AvSearchRecord(CHN_ID chnId, tagRecordSrc src, tagRecordType type, int begin, int end,
                       std::list<CRecordBean>& records);
};
