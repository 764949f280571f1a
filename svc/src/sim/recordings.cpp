#include "sim/recordings.h"

#include "core/core.h"
#include "device_store.h"
#include "svc_beans_device.h"
#include "svc_beans_task.h"
#include "svc_errors.h"

#include <QDateTime>

#include <sqlite3.h>

#include <algorithm>

namespace svc {

namespace {

constexpr int kSegmentSec = 3600;
constexpr int kEventSegmentSec = 300;

// The present in the time base of the channel's device: its clock's offset
// and its time zone on top of the system clock.
long long deviceNow(CHN_ID chnId)
{
    long long shift = 0;
    core().store().read([&](sqlite3* db) {
        Statement st(db, "SELECT clock_offset, time_zone, dst, dst_offset FROM devices "
                         "WHERE id = ?");
        st.bind(1, SvcDeviceOfChannel(chnId));
        if (st.next()) {
            shift = st.int64(0) + (st.int64(1) - 12) * 3600;
            if (st.int64(2))
                shift += st.int64(3) * 60;
        }
        return 0;
    });
    return QDateTime::currentSecsSinceEpoch() + shift;
}

} // namespace

RECORD_LIST simulatedRecordings(CHN_ID chnId, int src, int type, long long start, long long end)
{
    RECORD_LIST found;
    if (src == SVC_RECORD_SRC_BACKUP || type == RECORD_TYPE_VCA)
        return found;
    const long long now = deviceNow(chnId);
    end = std::min(end, now);
    if (end <= start)
        return found;
    const int length = type == RECORD_TYPE_EVENT ? kEventSegmentSec : kSegmentSec;
    // A stored schedule governs continuous recording from when it was stored
    // (in the device's time base); earlier hours keep what was recorded.
    CLocalRecordPlanBean plan;
    long long storedAt = 0;
    const bool scheduled = type != RECORD_TYPE_EVENT && storedRecordPlan(chnId, plan, storedAt);
    if (scheduled)
        storedAt += now - QDateTime::currentSecsSinceEpoch();
    for (long long hour = start - ((start % kSegmentSec) + kSegmentSec) % kSegmentSec; hour < end;
         hour += kSegmentSec) {
        const long long b = std::max(hour, start);
        const long long e = std::min(hour + length, end);
        if (e <= b)
            continue;
        std::vector<std::pair<long long, long long>> pieces;
        if (!scheduled || e <= storedAt) {
            pieces.emplace_back(b, e);
        } else {
            if (b < storedAt)
                pieces.emplace_back(b, storedAt);
            const auto spans = scheduledSpans(plan, std::max(b, storedAt), e);
            pieces.insert(pieces.end(), spans.begin(), spans.end());
        }
        for (const auto& piece : pieces) {
            CRecordBean r;
            r.chnId = chnId;
            r.begin = int(piece.first);
            r.end = int(piece.second);
            r.src = src;
            r.type = type == RECORD_TYPE_EVENT ? RECORD_TYPE_EVENT : RECORD_TYPE_NORMAL;
            r.segmentId = hour / kSegmentSec;
            found.push_back(r);
        }
    }
    return found;
}

int checkRecordingChannel(CHN_ID chnId, QString* name)
{
    ChannelState chn;
    if (const int rc = core().store().read(
            [&](sqlite3* db) { return readChannelState(db, chnId, chn); }))
        return rc;
    if (name)
        *name = QString::fromStdString(chn.name);
    if (chn.type != CHANNEL_TYPE_VIDEO)
        return SvcErr::NOT_SUPPORTED;
    if (!SvcIsOnlineStatus(chn.state))
        return SvcErr::DEVICE_OFFLINE;
    return 0;
}

} // namespace svc
