/*
 * Works out on demand which stretches of a channel's footage exist in a time window, and whether a
 * search for them may be made at all. Nothing is kept between calls: the list is computed from the
 * clock, the device's settings, the stored plan and the centre's records. The window is first cut
 * at the device's present, then walked hour by hour, and the centre's manual recordings are fitted
 * into what is left uncovered. Window and results are in the device's time base, so the system
 * clock and the plan's storing time are shifted before they are compared.
 */
#include "sim/recordings.h"

#include "core/core.h"
#include "core/device_driver.h"
#include "core/device_store.h"
#include "svc_beans_device.h"
#include "svc_beans_task.h"
#include "svc_errors.h"

#include <QDateTime>

#include <sqlite3.h>

#include <algorithm>

namespace svc {

namespace {

// Also the divisor of segment ids, so changing it renumbers the segments.
constexpr int kSegmentSec = 3600;
constexpr int kEventSegmentSec = 300;

// The centre's manual recordings of the channel within [start, end), where
// the continuous recording already found leaves gaps; found stays in order.
void addCentralSpans(CHN_ID chnId, long long start, long long end, RECORD_LIST& found)
{
    std::vector<std::pair<long long, long long>> spans;
    core().store().read([&](sqlite3* db) {
        Statement st(db, "SELECT begin, end FROM central_records WHERE chn_id = ? AND end > ? "
                         "AND begin < ? ORDER BY begin");
        st.bind(1, chnId).bind(2, start).bind(3, end);
        while (st.next()) {
            const long long b = std::max(st.int64(0), start);
            const long long e = std::min(st.int64(1), end);
            if (e <= b)
                continue;
            // The rows come ordered by begin, so comparing with the last span is enough. Touching
            // spans join too: [0, 100) and [100, 150) become [0, 150).
            if (!spans.empty() && b <= spans.back().second)
                spans.back().second = std::max(spans.back().second, e);
            else
                spans.emplace_back(b, e);
        }
        return 0;
    });
    if (spans.empty())
        return;
    // Cuts each found recording out of the spans. A span [100, 500) against a recording [200, 300)
    // leaves [100, 200) and [300, 500); the strict comparisons below keep empty pieces out.
    for (const CRecordBean& r : found) {
        std::vector<std::pair<long long, long long>> left;
        for (const auto& s : spans) {
            if (r.end <= s.first || r.begin >= s.second) {
                left.push_back(s);
                continue;
            }
            if (s.first < r.begin)
                left.emplace_back(s.first, r.begin);
            if (r.end < s.second)
                left.emplace_back(r.end, s.second);
        }
        spans.swap(left);
    }
    for (const auto& s : spans) {
        CRecordBean r;
        r.chnId = chnId;
        r.begin = int(s.first);
        r.end = int(s.second);
        r.src = SVC_RECORD_SRC_CENTER;
        r.type = RECORD_TYPE_NORMAL;
        r.segmentId = s.first / kSegmentSec;
        found.push_back(r);
    }
    // The gap pieces were appended at the end, so the order by begin has to be restored.
    found.sort([](const CRecordBean& a, const CRecordBean& b) { return a.begin < b.begin; });
}

} // namespace

// The channel's device's clock offset and time zone, on top of the system
// clock.
long long deviceClockShift(CHN_ID chnId)
{
    long long shift = 0;
    core().store().read([&](sqlite3* db) {
        Statement st(db, "SELECT clock_offset, time_zone, dst, dst_offset FROM devices "
                         "WHERE id = ?");
        st.bind(1, SvcDeviceOfChannel(chnId));
        if (st.next()) {
            // Zone 12 adds nothing; zone 20 adds 8 * 3600 = 28800 seconds. The daylight saving
            // offset is in minutes, the clock offset in seconds. Without a device row the shift
            // stays 0.
            shift = st.int64(0) + (st.int64(1) - 12) * 3600;
            if (st.int64(2))
                shift += st.int64(3) * 60;
        }
        return 0;
    });
    return shift;
}

long long deviceNow(CHN_ID chnId)
{
    return QDateTime::currentSecsSinceEpoch() + deviceClockShift(chnId);
}

RECORD_LIST simulatedRecordings(CHN_ID chnId, int src, int type, long long start, long long end)
{
    RECORD_LIST found;
    if (src == SVC_RECORD_SRC_BACKUP || type == RECORD_TYPE_VCA)
        return found;
    const long long shift = deviceClockShift(chnId);
    const long long now = QDateTime::currentSecsSinceEpoch() + shift;
    end = std::min(end, now);
    if (end <= start)
        return found;
    // A real camera has recorded nothing of its own here: the centre holds
    // what it kept of its stream.
    if (!driverOf(chnId).makesUp(MadeUp::Recordings)) {
        if (src == SVC_RECORD_SRC_CENTER && type != RECORD_TYPE_EVENT)
            addCentralSpans(chnId, start, end, found);
        return found;
    }
    const int length = type == RECORD_TYPE_EVENT ? kEventSegmentSec : kSegmentSec;
    // A stored schedule governs continuous recording from when it was stored
    // (in the device's time base); earlier hours keep what was recorded.
    CLocalRecordPlanBean plan;
    long long storedAt = 0;
    const bool scheduled = type != RECORD_TYPE_EVENT && storedRecordPlan(chnId, plan, storedAt);
    if (scheduled)
        storedAt += shift;
    // Rounds start down to its hour, for negative times as well: 4000 gives 3600, -100 gives
    // -3600. With start 4000 an event segment would end at 3900, before the window, and is skipped
    // below.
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
            // An hour in which the plan was stored is split: with storedAt 5000, [3600, 5000) is
            // kept whole and the plan decides only on [5000, 7200).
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
            // Taken from the full hour, not the clipped begin, so a segment keeps its id whatever
            // window is asked for, and pieces of one hour share it.
            r.segmentId = hour / kSegmentSec;
            found.push_back(r);
        }
    }
    if (src == SVC_RECORD_SRC_CENTER && type != RECORD_TYPE_EVENT)
        addCentralSpans(chnId, start, end, found);
    return found;
}

int recordSourceServed(CHN_ID chnId, int src)
{
    if ((src == SVC_RECORD_SRC_DEVICE || src == SVC_RECORD_SRC_BACKUP)
        && !driverOf(chnId).makesUp(MadeUp::Recordings))
        return SvcErr::NOT_SUPPORTED;
    return 0;
}

int checkRecordingChannel(CHN_ID chnId, QString* name, int src)
{
    ChannelState chn;
    if (const int rc = core().store().read(
            [&](sqlite3* db) { return readChannelState(db, chnId, chn); }))
        return rc;
    // Filled before the type and state checks, so the caller has the name even when one of them
    // fails.
    if (name)
        *name = QString::fromStdString(chn.name);
    if (chn.type != CHANNEL_TYPE_VIDEO)
        return SvcErr::NOT_SUPPORTED;
    // For the centre this depends on the driver: where the recordings are made up, the camera must
    // still be on line.
    const bool heldHere = src == SVC_RECORD_SRC_LOCAL
                          || (src == SVC_RECORD_SRC_CENTER
                              && !driverOf(chnId).makesUp(MadeUp::Recordings));
    if (!heldHere && !SvcIsOnlineStatus(chn.state))
        return SvcErr::DEVICE_OFFLINE;
    return 0;
}

} // namespace svc
