// Recording searches of the simulated site (see sim/recordings.h for what the
// cameras have recorded).

#include "svc_recordings.h"

#include "core/core.h"
#include "media/local_records.h"
#include "sim/recordings.h"
#include "svc_codes.h"
#include "svc_errors.h"
#include "user_accounts.h"

using namespace svc;

// Either of the playback and download rights is enough. After the checks the search takes one of
// two ways: local files written by the panes, or the simulated site's recordings.
int SvcRecordings::AvSearchRecord(CHN_ID chnId, tagRecordSrc src, tagRecordType type, int begin,
                                  int end, std::list<CRecordBean>& records)
{
    if (const int rc = requireAnyRight({SvcRight::PLAYBACK, SvcRight::DOWNLOAD_RECORDING}))
        return rc;
    records.clear();
    // Begin and end must span some time: equal values are refused, not answered with an empty
    // list.
    if (end <= begin
        || (src != SVC_RECORD_SRC_CENTER && src != SVC_RECORD_SRC_DEVICE
            && src != SVC_RECORD_SRC_BACKUP && src != SVC_RECORD_SRC_LOCAL)
        || (type != RECORD_TYPE_NORMAL && type != RECORD_TYPE_EVENT && type != RECORD_TYPE_VCA
            && type != RECORD_TYPE_ALL)) {
        return SvcErr::INVALID_PARAM;
    }
    if (const int rc = checkRecordingChannel(chnId, nullptr, src))
        return rc;
    if (const int rc = recordSourceServed(chnId, src))
        return rc;
    // The panes' local recordings, of any camera: the files they wrote.
    if (src == SVC_RECORD_SRC_LOCAL) {
        // Local files are returned for the normal and all types only. An event or VCA search
        // succeeds with an empty list, since records was cleared above.
        if (type != RECORD_TYPE_EVENT && type != RECORD_TYPE_VCA)
            records = media::localRecordings(chnId, begin, end);
        return 0;
    }
    records = simulatedRecordings(chnId, src, type, begin, end);
    return 0;
}
