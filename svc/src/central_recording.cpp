// Manual recording on the centre, asked for from a pane: the centre records
// the channel the pane shows until the pane stops it or stops showing the
// channel. Finished spans join the centre's recordings of the channel, which
// searches, playback and downloads then find like any other.

#include "svc_media.h"

#include "base/log.h"
#include "core/core.h"
#include "media/kept_recordings.h"
#include "media/live_stream.h"
#include "media/local_recording.h"
#include "media/play_registry.h"
#include "media/scheduled_recordings.h"
#include "oplog.h"
#include "sim/recordings.h"
#include "store/store.h"
#include "svc_errors.h"
#include "svc_event_codes.h"
#include "user_accounts.h"

#include <sqlite3.h>

using namespace svc;
using namespace svc::media;

namespace {

// Keeps the span with the centre's recordings; a span of no length is
// nothing the centre holds.
void keepSpan(CHN_ID chnId, long long begin, long long end)
{
    if (end <= begin)
        return;
    const int rc = core().store().write([&](sqlite3* db) -> int {
        Statement st(db, "INSERT INTO central_records(chn_id, begin, end) "
                         "SELECT id, ?, ? FROM channels WHERE id = ?");
        st.bind(1, begin).bind(2, end).bind(3, chnId);
        return st.exec() ? 0 : int(SvcErr::DB_OPERATION_FAILED);
    });
    if (rc != 0)
        svcLog(
            4, "svc/media", __LINE__,
            QStringLiteral("Central recording of channel [%1] not kept (%2)").arg(chnId).arg(rc));
}

// Clears the handle's central recording; false when none ran.
bool takeRecording(N_HWND hWnd, CHN_ID& chnId, long long& begin, std::string* name = nullptr)
{
    PlayRegistry& reg = PlayRegistry::instance();
    std::lock_guard<std::mutex> lock(reg.mutex());
    PlayCtrl* c = const_cast<PlayCtrl*>(reg.findLocked(hWnd));
    if (!c || !c->centerRecord)
        return false;
    c->centerRecord = false;
    chnId = c->chnId;
    begin = c->centerBegin;
    if (name)
        *name = c->chnName;
    return true;
}

} // namespace

void svc::media::endCentralRecording(N_HWND hWnd)
{
    if (!existingCore())
        return;
    CHN_ID chnId = -1;
    long long begin = 0;
    if (!takeRecording(hWnd, chnId, begin))
        return;
    // A real camera's pieces are listed as they are written.
    if (!endKeptRecording(hWnd))
        keepSpan(chnId, begin, deviceNow(chnId));
    PlayRegistry::instance().post(hWnd, CEventBean(SvcEvent::CENTRAL_RECORD_STOPPED));
}

void svc::media::endPaneRecordings(N_HWND hWnd)
{
    endCentralRecording(hWnd);
    endLocalRecording(hWnd);
}

int SvcMedia::AvStartManualRec(N_HWND hWnd)
{
    if (const int rc = svc::requireSession())
        return rc;
    if (!hWnd)
        return SvcErr::INVALID_PARAM;
    PlayCtrl ctrl;
    if (!PlayRegistry::instance().snapshot(hWnd, ctrl) || ctrl.state != PlayState::LIVE
        || !ctrl.playing)
        return SvcErr::NOT_FOUND;
    if (!(ctrl.caps & PANE_CAP_CENTRAL_RECORD)) {
        logVideoOperation(OPLOG_START_REMOTE_RECORD, ctrl.chnName, SvcErr::NOT_SUPPORTED);
        return SvcErr::NOT_SUPPORTED;
    }
    if (const int rc = checkRecordingChannel(ctrl.chnId)) {
        logVideoOperation(OPLOG_START_REMOTE_RECORD, ctrl.chnName, rc);
        return rc;
    }
    // A real camera's stream is kept as it comes; the span is what it holds.
    const bool real = liveStreamOf(hWnd);
    if (real && !startKeptRecording(hWnd, ctrl.chnId))
        return SvcErr::NOT_FOUND;
    bool started = false;
    const long long begin = deviceNow(ctrl.chnId);
    PlayRegistry& reg = PlayRegistry::instance();
    {
        std::lock_guard<std::mutex> lock(reg.mutex());
        PlayCtrl* c = const_cast<PlayCtrl*>(reg.findLocked(hWnd));
        // The play may have ended or changed since it was looked at.
        if (!c || !c->playing || c->state != PlayState::LIVE || c->chnId != ctrl.chnId) {
            if (real)
                endKeptRecording(hWnd);
            return SvcErr::NOT_FOUND;
        }
        if (!c->centerRecord) {
            c->centerRecord = true;
            c->centerBegin = begin;
            started = true;
        }
    }
    // A start of a recording that runs already is no new operation.
    if (started)
        logVideoOperation(OPLOG_START_REMOTE_RECORD, ctrl.chnName, SvcErr::OK);
    svcLog(2, "svc/media", __LINE__,
           QStringLiteral("Central recording of channel [%1] started").arg(ctrl.chnId));
    return SvcErr::OK;
}

int SvcMedia::AvStopManualRec(N_HWND hWnd)
{
    if (!hWnd)
        return SvcErr::INVALID_PARAM;
    CHN_ID chnId = -1;
    long long begin = 0;
    std::string name;
    if (!takeRecording(hWnd, chnId, begin, &name)) {
        // What the channel's schedule records is the schedule's to end: a
        // pane cannot leave a gap in it.
        PlayCtrl ctrl;
        if (PlayRegistry::instance().snapshot(hWnd, ctrl) && ctrl.state == PlayState::LIVE
            && scheduleRecords(ctrl.chnId))
            return SvcErr::NOT_SUPPORTED;
        return SvcErr::NOT_FOUND;
    }
    // Its last piece takes what the stream received before the stop.
    if (!stopKeptRecording(hWnd))
        keepSpan(chnId, begin, deviceNow(chnId));
    // The schedule records on: the pane shows its mark again.
    if (scheduleRecords(chnId))
        PlayRegistry::instance().refreshLivePlaysOf(chnId);
    logVideoOperation(OPLOG_STOP_REMOTE_RECORD, name, SvcErr::OK);
    svcLog(2, "svc/media", __LINE__,
           QStringLiteral("Central recording of channel [%1] stopped").arg(chnId));
    return SvcErr::OK;
}
