#pragma once

// What the simulated cameras have recorded: continuous recording in hour
// segments up to the present, event recordings in the first five minutes of
// each hour, nothing from analytics and nothing on backup storage.

#include "svc_beans_media.h"

#include <QString>

namespace svc {

RECORD_LIST simulatedRecordings(CHN_ID chnId, int src, int type, long long start, long long end);

// 0 when the channel is a video channel that answers; else the code a search
// or download of its recordings fails with.
int checkRecordingChannel(CHN_ID chnId, QString* name = nullptr);

} // namespace svc
