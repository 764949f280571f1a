// Live video in pane handles, played by the simulated devices: a play checks
// the channel in the store, keeps what the handle plays, reports the play
// state and errors as events of the handle and lets the frame painter draw
// the pictures (frame_engine.h), snapshots and local recordings
// (media_files.cpp). Device calls (play, stop, stream change) arrive on the
// panes' worker threads; status and capability reads on the GUI thread.

#include "svc_media.h"

#include "base/log.h"
#include "core/core.h"
#include "core/device_store.h"
#include "media/frame_painter.h"
#include "media/live_stream.h"
#include "media/local_recording.h"
#include "media/pane_view.h"
#include "media/play_registry.h"
#include "media/player.h"
#include "media/scheduled_recordings.h"
#include "onvif/stream_lookup.h"
#include "sim/channel_kinds.h"
#include "sim/ptz_motion.h"
#include "sim/recordings.h"
#include "store/store.h"
#include "svc_codes.h"
#include "svc_errors.h"
#include "svc_event_codes.h"
#include "user_accounts.h"
#include "voice_pane.h"

#include <QDateTime>
#include <QString>

#include <algorithm>
#include <list>

#include <sqlite3.h>

using namespace svc;
using namespace svc::media;

namespace {

// What a door station reports when its door is opened from a pane: a
// door-access event, sub-type "Remote Door Open", at the lowest level.
constexpr int kDoorAccessAlarm = 801;
constexpr int kRemoteDoorOpen = 100416;
constexpr int kDoorEventLevel = 4;
// Recorded video: what a picture of a recording offers.
constexpr unsigned int kRecordedCaps = PANE_CAP_SNAPSHOT | PANE_CAP_ZOOM | PANE_CAP_CLIP
                                       | PANE_CAP_AUDIO;

struct ChannelFacts
{
    CChannelBean channel;
    int deviceStatus = 0;
    std::string deviceCode;
};

int readChannelFacts(CHN_ID chnId, ChannelFacts& facts)
{
    return core().store().read([&](sqlite3* db) -> int {
        const std::string sql = std::string("SELECT ") + kChannelColumns
                                + ", d.status, d.code FROM channels c "
                                  "JOIN devices d ON d.id = c.device_id WHERE c.id = ?";
        Statement st(db, sql.c_str());
        st.bind(1, chnId);
        if (!st.next())
            return st.failed() ? int(SvcErr::DB_OPERATION_FAILED) : int(SvcErr::NOT_FOUND);
        facts.channel = readChannel(st);
        facts.deviceStatus = st.int32(10);
        facts.deviceCode = st.text(11);
        return 0;
    });
}

// The stream a live play opens: the one asked for when the channel offers
// it, else (and for 255) the channel's first.
int chooseStream(const CChannelBean& c, int wanted)
{
    const auto& s = c.streams;
    if (wanted != SVC_ANY_STREAM && std::find(s.begin(), s.end(), wanted) != s.end())
        return wanted;
    return s.empty() ? 0 : s.front();
}

// Seconds of recordings before now that instant playback plays.
constexpr long long kInstantPlaybackSpan = 330;

// The capability word of a live play of the channel: what every stream
// offers, then what the channel's kind adds.
unsigned int capabilitiesOf(const CChannelBean& c)
{
    unsigned int caps = PANE_CAP_SNAPSHOT | PANE_CAP_LOCAL_RECORD | PANE_CAP_CENTRAL_RECORD
                        | PANE_CAP_ZOOM | PANE_CAP_IMAGE_ENHANCE;
    if (c.ability & CHN_ABILITY_AUDIO)
        caps |= PANE_CAP_AUDIO;
    if (c.ability & kIntercomAbility)
        caps |= PANE_CAP_INTERCOM;
    if (c.ability & CHN_ABILITY_PTZ)
        caps |= PANE_CAP_PTZ;
    if (c.ability & kFisheyeAbility)
        caps |= PANE_CAP_FISHEYE;
    if (c.ability & kTrackingAbility)
        caps |= PANE_CAP_TRACKING;
    if (c.ability & kLinkBallAbility)
        caps |= PANE_CAP_LINK_BALL;
    if (c.ability & kAlarmOutAbility)
        caps |= PANE_CAP_ALARM_OUT;
    if (c.ability & CHN_ABILITY_DOOR)
        caps |= PANE_CAP_DOOR;
    const long long now = QDateTime::currentSecsSinceEpoch();
    if (!simulatedRecordings(c.chnId, SVC_RECORD_SRC_DEVICE, 21, now - kInstantPlaybackSpan, now)
             .empty())
        caps |= PANE_CAP_INSTANT_PLAYBACK;
    return caps;
}

void postState(N_HWND hWnd, int state)
{
    PlayRegistry::instance().post(hWnd, CEventBean(SvcEvent::PLAY_STATE, 0, state, 0));
}

void postError(N_HWND hWnd, int code)
{
    PlayRegistry::instance().post(hWnd, CEventBean(SvcEvent::PLAY_ERROR, 0, code, 0));
}

constexpr int kResumeCode = kStreamResumeCode; // the stream dropped; it resumes by itself

// A play that reopens by itself once its device answers again.
bool waitsForDevice(const PlayCtrl& c)
{
    return c.state == PlayState::LIVE && !c.playing
           && (c.error == SvcErr::DEVICE_OFFLINE || c.error == kResumeCode);
}

// Follows the devices' status on the bus thread: a play whose device stops
// answering stops drawing and tells its pane that the video will resume; a
// pane waiting for its device gets a hand-back event once the device answers
// again, so that its worker, not the bus thread, reopens the stream.
class DeviceWatch : public IObserver<CEventBean>
{
public:
    explicit DeviceWatch(Core& core)
        : m_core(core)
    {}
    ~DeviceWatch() override { stop(); }

    void ensure()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_attached)
            return;
        m_attached = true;
        m_core.bus().attach(this, EVENT_GROUP_DEVICE);
    }

    void stop()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (!m_attached)
                return;
            m_attached = false;
        }
        m_core.bus().detach(this, EVENT_GROUP_DEVICE);
    }

    void Update(CEventBean* event) override
    {
        if (event->code != SvcEvent::DEVICE_STATUS)
            return;
        const DEV_ID device = event->p1;
        const bool online = SvcIsOnlineStatus(static_cast<int>(event->p2));
        std::list<N_HWND> dropped;
        std::list<N_HWND> retried;
        PlayRegistry& reg = m_core.family<PlayRegistry>();
        {
            std::lock_guard<std::mutex> lock(reg.mutex());
            for (auto& entry : reg.ctrlsLocked()) {
                PlayCtrl& c = entry.second;
                if (c.state != PlayState::LIVE || SvcDeviceOfChannel(c.chnId) != device)
                    continue;
                // A real camera's stream shows by itself whether it comes;
                // once the camera answers again it need not wait for its
                // next try.
                if (liveStreamOf(entry.first)) {
                    if (online)
                        retried.push_back(entry.first);
                    else if (!c.playing && c.error != 0) {
                        // A pane that waits for it says what keeps it away.
                        const int why = svc::onvif::downCodeOfStatus(static_cast<int>(event->p2));
                        reg.downLocked(entry.first, c, why ? why : kStreamResumeCode);
                    }
                    continue;
                }
                if (!online && reg.dropLocked(entry.first, c)) {
                    dropped.push_back(entry.first);
                } else if (online && waitsForDevice(c)) {
                    reg.post(entry.first, CEventBean(SvcEvent::PLAY_HAND_BACK));
                }
            }
        }
        for (N_HWND h : dropped) {
            syncDrawing(h);
            endPaneRecordings(h);
        }
        for (N_HWND h : retried)
            retryLiveStream(h);
    }

private:
    Core& m_core;
    std::mutex m_mutex;
    bool m_attached = false;
};

// The media family's watch on the devices; when the library stops, every
// play ends: nothing is drawn any more.
struct MediaWatch : FamilyState
{
    explicit MediaWatch(Core& core)
        : core(core)
        , devices(core)
    {}

    void stop() override
    {
        devices.stop();
        std::list<N_HWND> stopped;
        {
            // Central recordings running at the end are kept as far as they got.
            std::list<N_HWND> recording;
            {
                PlayRegistry& reg = core.family<PlayRegistry>();
                std::lock_guard<std::mutex> lock(reg.mutex());
                for (const auto& c : reg.ctrlsLocked())
                    if (c.second.centerRecord)
                        recording.push_back(c.first);
            }
            for (N_HWND h : recording)
                endCentralRecording(h);
        }
        {
            PlayRegistry& reg = core.family<PlayRegistry>();
            std::lock_guard<std::mutex> lock(reg.mutex());
            for (const auto& c : reg.ctrlsLocked())
                stopped.push_back(c.first);
            reg.ctrlsLocked().clear();
        }
        for (N_HWND h : stopped)
            syncDrawing(h);
    }

    Core& core;
    DeviceWatch devices;
};

// Starts a real camera's stream in the handle: the stream asked for, or
// (255) the one for the pane's size, chosen now when its size is known.
void startRealStream(N_HWND hWnd, CHN_ID chnId, int wanted, unsigned int caps)
{
    const QSize size = livePaneSize(hWnd);
    const int stream = wanted != SVC_ANY_STREAM || !size.isEmpty()
                           ? chooseRealStream(chnId, wanted, size)
                           : SVC_ANY_STREAM;
    startLiveStream(hWnd, chnId, stream, caps);
}

// A real camera's live play goes to another of its streams (255: the one
// for the pane's size now). A recording of the stream ends with it.
int changeRealStream(N_HWND hWnd, CHN_ID chnId, int stream)
{
    const int count = onvif::realChannelStreamCount(chnId);
    if (stream != SVC_ANY_STREAM && (stream < 0 || stream > 2))
        return SvcErr::INVALID_PARAM;
    if (stream != SVC_ANY_STREAM && stream >= count)
        return SvcErr::NOT_SUPPORTED;
    ChannelFacts facts;
    if (const int rc = readChannelFacts(chnId, facts))
        return rc;
    const unsigned int caps = capabilitiesOf(facts.channel);
    const int chosen = chooseRealStream(chnId, stream, livePaneSize(hWnd));
    PlayRegistry& reg = PlayRegistry::instance();
    {
        std::lock_guard<std::mutex> lock(reg.mutex());
        const PlayCtrl* c = reg.findLocked(hWnd);
        if (!c || c->state != PlayState::LIVE || c->chnId != chnId)
            return SvcErr::NOT_FOUND;
        int running = -1;
        if (c->stream == chosen && liveStreamOf(hWnd, nullptr, &running) && running == chosen)
            return SvcErr::OK;
    }
    endPaneRecordings(hWnd);
    stopPlayer(hWnd);
    {
        std::lock_guard<std::mutex> lock(reg.mutex());
        PlayCtrl* c = const_cast<PlayCtrl*>(reg.findLocked(hWnd));
        if (!c || c->state != PlayState::LIVE || c->chnId != chnId)
            return SvcErr::NOT_FOUND; // stopped or replaced meanwhile
        c->stream = chosen;
        postState(hWnd, PlayState::LIVE);
    }
    startLiveStream(hWnd, chnId, chosen, caps);
    syncDrawing(hWnd);
    return SvcErr::OK;
}

// Why a channel cannot be played now; 0 when it can.
int playableCode(int readCode, const ChannelFacts& facts)
{
    if (readCode != 0)
        return readCode;
    if (facts.channel.type != CHANNEL_TYPE_VIDEO)
        return SvcErr::NOT_SUPPORTED;
    if (!SvcIsOnlineStatus(facts.deviceStatus) || !SvcIsOnlineStatus(facts.channel.stateCode))
        return SvcErr::DEVICE_OFFLINE;
    return 0;
}

} // namespace

int SvcMedia::AttachVideoPlayEvent(IObserver<CEventBean>* observer, N_HWND hWnd)
{
    if (!observer || !hWnd)
        return SvcErr::INVALID_PARAM;
    return PlayRegistry::instance().attach(observer, hWnd);
}

int SvcMedia::DetachVideoPlayEvent(N_HWND hWnd)
{
    if (!hWnd)
        return SvcErr::INVALID_PARAM;
    // A pane that goes after DelInstance has nothing left to detach from.
    if (Core* c = existingCore())
        c->family<PlayRegistry>().detach(hWnd);
    return SvcErr::OK;
}

int SvcMedia::AvRemoteOpenDoor(N_HWND hWnd)
{
    // Opening a door is an operator's act, and the door-control right's.
    if (const int rc = requireRight(SvcRight::DOOR_CONTROL))
        return rc;
    if (!hWnd)
        return SvcErr::INVALID_PARAM;
    PlayCtrl ctrl;
    if (!PlayRegistry::instance().snapshot(hWnd, ctrl) || ctrl.state != PlayState::LIVE
        || ctrl.chnId <= 0)
        return SvcErr::NOT_FOUND;
    ChannelFacts facts;
    if (const int rc = readChannelFacts(ctrl.chnId, facts))
        return rc;
    if (!(facts.channel.ability & CHN_ABILITY_DOOR))
        return SvcErr::NOT_SUPPORTED;
    if (!SvcIsOnlineStatus(facts.deviceStatus))
        return SvcErr::DEVICE_OFFLINE;
    // The station reports the opening like any door event of its own.
    return core().raiseAlarm(kDoorAccessAlarm, ctrl.chnId, kDoorEventLevel, kRemoteDoorOpen);
}

int SvcMedia::AvOnReportEvent(N_HWND hWnd, CEventBean* event)
{
    if (!hWnd || !event)
        return SvcErr::INVALID_PARAM;
    if (event->code != SvcEvent::PLAYBACK_CHANNEL && event->code != SvcEvent::PLAY_HAND_BACK)
        return SvcErr::INVALID_PARAM;
    // The only work handed back is reopening a stream whose device answers
    // again; a pane with nothing pending has nothing to do.
    PlayCtrl ctrl;
    if (!PlayRegistry::instance().snapshot(hWnd, ctrl) || !waitsForDevice(ctrl)
        || liveStreamOf(hWnd))
        return SvcErr::OK;
    ChannelFacts facts;
    const int rc = readChannelFacts(ctrl.chnId, facts);
    if (playableCode(rc, facts) != 0)
        return SvcErr::OK; // not yet: the next status change tries again
    // The pictures are painted here or come from the camera's own stream.
    const bool real = !driverOf(ctrl.chnId).makesUp(MadeUp::Pictures);
    int wanted = SVC_ANY_STREAM;
    // Before the registry's lock: it reads the store, and every pane's status
    // read waits for that lock.
    unsigned int caps = capabilitiesOf(facts.channel);

    PlayRegistry& reg = PlayRegistry::instance();
    {
        std::lock_guard<std::mutex> lock(reg.mutex());
        const PlayCtrl* now = reg.findLocked(hWnd);
        if (!now || now->chnId != ctrl.chnId || !waitsForDevice(*now))
            return SvcErr::OK; // stopped or replaced meanwhile
        PlayCtrl& c = reg.ctrlLocked(hWnd);
        c.playing = true;
        c.error = 0;
        c.stream = real ? chooseRealStream(ctrl.chnId, c.wantedStream, livePaneSize(hWnd))
                        : chooseStream(facts.channel, c.wantedStream);
        c.caps = caps;
        c.chnName = facts.channel.name;
        postState(hWnd, 2);
        postError(hWnd, 0);
        wanted = c.wantedStream;
    }
    if (real)
        startRealStream(hWnd, ctrl.chnId, wanted, caps);
    syncDrawing(hWnd);
    return SvcErr::OK;
}

int SvcMedia::DetachPlayCtrl(N_HWND hWnd)
{
    if (!hWnd)
        return SvcErr::INVALID_PARAM;
    endPaneRecordings(hWnd);
    stopPlayer(hWnd);
    PlayRegistry& reg = PlayRegistry::instance();
    {
        std::lock_guard<std::mutex> lock(reg.mutex());
        reg.eraseLocked(hWnd);
    }
    reg.forgetInScreens(hWnd);
    forgetPaneView(hWnd);
    syncDrawing(hWnd);
    return SvcErr::OK;
}

int SvcMedia::AvSetScreenWnd(int screen, void** handles)
{
    if (!handles || screen < 0 || screen >= kScreenCount)
        return SvcErr::INVALID_PARAM;
    std::array<N_HWND, kScreenPanes> table;
    std::copy(handles, handles + kScreenPanes, table.begin());
    PlayRegistry::instance().setScreen(screen, table);
    return SvcErr::OK;
}

int SvcMedia::AvPlayLive(CHN_ID chnId, N_HWND hWnd, int stream, int openRecord, int closeRecord,
                         tagWndPlayType playType)
{
    if (const int rc = svc::requireRight(SvcRight::LIVE_VIEW))
        return rc;
    if (!hWnd || (stream != SVC_ANY_STREAM && (stream < 0 || stream > 2)))
        return SvcErr::INVALID_PARAM;
    if (!core().started())
        return SvcErr::FAILED;

    ChannelFacts facts;
    int rc = playableCode(readChannelFacts(chnId, facts), facts);
    if (rc == 0)
        rc = deviceServes(chnId, DeviceOp::Live);
    const bool real = rc == 0 && !driverOf(chnId).makesUp(MadeUp::Pictures);
    if (real) {
        onvif::StreamEndpoint endpoint;
        if (!onvif::realChannelStream(chnId, stream == SVC_ANY_STREAM ? 0 : stream, endpoint))
            rc = SvcErr::NOT_FOUND;
    }
    core().family<MediaWatch>().devices.ensure();
    // A new play ends the recording of the one it replaces.
    endPaneRecordings(hWnd);
    stopPlayer(hWnd);

    // Worked out before the registry's lock: the capabilities read the store,
    // which waits behind the library's writes, and every pane's status read
    // waits for that lock.
    const int chosen = rc != 0 ? (stream == SVC_ANY_STREAM ? 0 : stream)
                       : real  ? chooseRealStream(chnId, stream, livePaneSize(hWnd))
                               : chooseStream(facts.channel, stream);
    const unsigned int caps = rc == 0 ? capabilitiesOf(facts.channel) : 0u;
    PlayRegistry& reg = PlayRegistry::instance();
    {
        std::lock_guard<std::mutex> lock(reg.mutex());
        PlayCtrl& c = reg.ctrlLocked(hWnd);
        c = PlayCtrl();
        // A failed play keeps the channel, so that the pane can say which
        // camera it could not open.
        c.state = PlayState::LIVE;
        c.playing = rc == 0;
        c.chnId = chnId;
        c.stream = chosen;
        c.wantedStream = stream;
        c.error = rc;
        c.playType = playType;
        c.openRecord = openRecord ? 1 : 0;
        c.closeRecord = closeRecord ? 1 : 0;
        c.caps = caps;
        c.chnName = facts.channel.name;
        c.regCode = facts.deviceCode;
        // Posted under the lock, so that the events of concurrent plays of
        // one handle keep the order of the plays.
        postState(hWnd, 2);
        if (rc != 0)
            postError(hWnd, rc);
    }
    if (real && rc == 0)
        startRealStream(hWnd, chnId, stream, caps);
    syncDrawing(hWnd);
    if (rc != 0)
        svcLog(4, "svc/media", __LINE__,
               QStringLiteral("Live play of channel [%1] failed (%2)").arg(chnId).arg(rc));
    return rc;
}

int SvcMedia::AvStopPlay(N_HWND hWnd)
{
    if (!hWnd)
        return SvcErr::INVALID_PARAM;
    endPaneRecordings(hWnd);
    stopPlayer(hWnd);
    svc::endSoundOfPane(hWnd);
    PlayRegistry& reg = PlayRegistry::instance();
    {
        std::lock_guard<std::mutex> lock(reg.mutex());
        if (!reg.findLocked(hWnd))
            return SvcErr::OK; // nothing plays: nothing to report
        reg.eraseLocked(hWnd);
        postState(hWnd, PlayState::IDLE);
    }
    syncDrawing(hWnd);
    return SvcErr::OK;
}

int SvcMedia::AvRealPlayChangeStream(N_HWND hWnd, int stream)
{
    CHN_ID liveChn = -1;
    if (hWnd && liveStreamOf(hWnd, &liveChn))
        return changeRealStream(hWnd, liveChn, stream);
    if (!hWnd || stream < 0 || stream > 2)
        return SvcErr::INVALID_PARAM;
    CHN_ID chnId = -1;
    {
        PlayCtrl ctrl;
        if (!PlayRegistry::instance().snapshot(hWnd, ctrl) || ctrl.state != PlayState::LIVE
            || !ctrl.playing)
            return SvcErr::NOT_FOUND;
        chnId = ctrl.chnId;
    }
    ChannelFacts facts;
    if (const int rc = readChannelFacts(chnId, facts))
        return rc;
    const auto& s = facts.channel.streams;
    if (std::find(s.begin(), s.end(), stream) == s.end())
        return SvcErr::NOT_SUPPORTED;

    PlayRegistry& reg = PlayRegistry::instance();
    {
        std::lock_guard<std::mutex> lock(reg.mutex());
        PlayCtrl& c = reg.ctrlLocked(hWnd);
        if (c.chnId != chnId || !c.playing)
            return SvcErr::NOT_FOUND; // stopped or replaced meanwhile
        c.stream = stream;
        postState(hWnd, 2);
    }
    syncDrawing(hWnd);
    return SvcErr::OK;
}

int SvcMedia::AvPlayGetStatus(N_HWND hWnd, CPlayStatusBean& status)
{
    status = CPlayStatusBean();
    if (!hWnd)
        return SvcErr::INVALID_PARAM;
    PlayCtrl ctrl;
    if (!PlayRegistry::instance().snapshot(hWnd, ctrl))
        return SvcErr::OK;
    status.nPlayStatus = ctrl.state;
    status.nPlaying = ctrl.playing ? 1 : 0;
    status.lChnId = ctrl.chnId;
    status.nStream = ctrl.stream;
    status.nLocalRecord = ctrl.localRecord ? 1 : 0;
    // The centre records what the pane shows, by hand from a pane or by the
    // channel's schedule.
    status.nCenterRecord = ctrl.centerRecord
                                   || (ctrl.state == PlayState::LIVE && ctrl.playing
                                       && scheduleRecords(ctrl.chnId))
                               ? 1
                               : 0;
    status.nPause = ctrl.paused ? 1 : 0;
    status.nPlaySpeed = ctrl.speed;
    status.nBeginTime = ctrl.recBegin;
    status.nEndTime = ctrl.recEnd;
    status.strRegCode = ctrl.regCode;
    status.nMouseMode = svc::ptzAreaStatus(hWnd);
    status.nDisplayRatio = ctrl.displayRatio;
    status.nIva = ctrl.iva ? 1 : 0;
    status.nAudio = ctrl.audio ? 1 : 0;
    status.nTalk = ctrl.talk ? 1 : 0;
    return SvcErr::OK;
}

int SvcMedia::AvPlayGetCapability(N_HWND hWnd, unsigned int* caps)
{
    if (!hWnd || !caps)
        return SvcErr::INVALID_PARAM;
    PlayCtrl ctrl;
    PlayRegistry::instance().snapshot(hWnd, ctrl);
    if (!ctrl.playing)
        *caps = 0u;
    else if (ctrl.state == PlayState::LIVE) {
        *caps = ctrl.caps;
        // While the channel's schedule alone records it there is nothing the
        // pane can start (the centre records already) nor stop (the section
        // is the schedule's to end): the pane offers neither.
        if (!ctrl.centerRecord && scheduleRecords(ctrl.chnId))
            *caps &= ~PANE_CAP_CENTRAL_RECORD;
    } else
        *caps = ctrl.filePlay ? (kRecordedCaps & ~PANE_CAP_CLIP) : kRecordedCaps;
    return SvcErr::OK;
}
