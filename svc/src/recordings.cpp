// Recording searches of the simulated site (see sim/recordings.h for what the
// cameras have recorded).

#include "svc_recordings.h"

#include "core/core.h"
#include "sim/recordings.h"
#include "svc_errors.h"

using namespace svc;

int SvcRecordings::AvSearchRecord(CHN_ID chnId, tagRecordSrc src, tagRecordType type, int begin,
                                  int end, std::list<CRecordBean>& records)
{
    records.clear();
    if (end <= begin
        || (src != SVC_RECORD_SRC_CENTER && src != SVC_RECORD_SRC_DEVICE
            && src != SVC_RECORD_SRC_BACKUP)
        || (type != RECORD_TYPE_NORMAL && type != RECORD_TYPE_EVENT && type != RECORD_TYPE_VCA
            && type != RECORD_TYPE_ALL)) {
        return SvcErr::INVALID_PARAM;
    }
    {
        SessionState& s = core().session();
        std::lock_guard<std::mutex> lock(s.mutex);
        if (!s.loggedIn)
            return SvcErr::NO_PERMISSION;
    }
    if (const int rc = checkRecordingChannel(chnId))
        return rc;
    records = simulatedRecordings(chnId, src, type, begin, end);
    return 0;
}
