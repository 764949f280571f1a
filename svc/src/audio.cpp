// The client's speaker and microphone switches and volumes, the sound of a
// pane and two-way audio with a channel, kept by the library for the
// lifetime of the process and read back by the panes.

#include "svc_pane_tools.h"
#include "svc_video_frames.h"
#include "svc_voice.h"
#include "voice_pane.h"

#include "core/core.h"
#include "core/device_driver.h"
#include "media/live_stream.h"
#include "media/pane_sound.h"
#include "media/play_registry.h"
#include "media/voice_link.h"
#include "store/store.h"
#include "svc_codes.h"
#include "svc_errors.h"
#include "svc_event_codes.h"
#include "user_accounts.h"
#include "voice_hooks.h"

#include <vector>

#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

using namespace svc;

namespace {

// Set once a voice state was made: until then no pane's sound can be on,
// and a pane that stops does not make one (which looks for the sound
// device, and loads the sound module and its libraries, some 3 MB, for
// nothing).
std::atomic<bool> g_voiceMade{false};

class VoiceState : public FamilyState
{
public:
    explicit VoiceState(Core& core)
        : m_observers(core.bus())
        , m_link(m_sound)
        , m_answerMs(core.settings().voiceAnswerMs)
    {
        g_voiceMade.store(true);
        m_state.bNoSoundDevice = svc::media::VoiceLink::soundDevicePresent() ? 0 : 1;
        m_link.setMic(m_state.bMicOn != 0, m_state.nMicVolume);
    }

    void stop() override
    {
        // A camera's stream, stopped later, hands the sound nothing more.
        svc::media::endLiveSound();
        m_link.stop();
        m_sound.stop();
    }
    svc::media::PaneSound& sound() { return m_sound; }
    svc::media::VoiceLink& link() { return m_link; }
    ObserverList<IObserver<CVoiceStateInfo>>& observers() { return m_observers; }

    template<class F> int update(F f)
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            f(m_state);
            m_link.setMic(m_state.bMicOn != 0, m_state.nMicVolume);
            m_link.setSpeaker(m_state.bSpeakerOn != 0);
        }
        notify();
        return SvcErr::OK;
    }
    // The state and the last request's state together.
    template<class F> int change(F f)
    {
        int rc = 0;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            rc = f(m_state, m_open);
        }
        notify();
        return rc;
    }
    // A device takes this long to answer a start or stop of its voice; the
    // request meanwhile shows as being processed (1 or 3).
    void awaitDevice(int pending, CHN_ID chnId)
    {
        if (m_answerMs <= 0)
            return;
        change([&](CVoiceStateInfo&, CVoiceOpenState& open) {
            open.nState = pending;
            open.lChnId = chnId;
            return 0;
        });
        std::this_thread::sleep_for(std::chrono::milliseconds(m_answerMs));
    }
    // Every observer gets a copy of the state as it is now.
    void notify()
    {
        const CVoiceStateInfo now = read();
        m_observers.notifyAll([now](IObserver<CVoiceStateInfo>* obs) {
            CVoiceStateInfo copy = now;
            obs->Update(&copy);
        });
    }
    CVoiceOpenState request()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_open;
    }
    CVoiceStateInfo read()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_state;
    }

private:
    std::mutex m_mutex;
    CVoiceStateInfo m_state;
    CVoiceOpenState m_open;
    ObserverList<IObserver<CVoiceStateInfo>> m_observers;
    svc::media::PaneSound m_sound;
    svc::media::VoiceLink m_link;
    const int m_answerMs;
};

VoiceState& voice()
{
    return core().family<VoiceState>();
}

bool validVolume(int volume)
{
    return volume >= 0 && volume <= 255;
}

} // namespace

int SvcPaneTools::AvGetVoiceStatus(CVoiceStateInfo& state)
{
    state = voice().read();
    return SvcErr::OK;
}

int SvcPaneTools::AvSpeakerOpen()
{
    return voice().update([](CVoiceStateInfo& s) { s.bSpeakerOn = 1; });
}

int SvcPaneTools::AvSpeakerClose()
{
    return voice().update([](CVoiceStateInfo& s) { s.bSpeakerOn = 0; });
}

int SvcPaneTools::AvMicOpen()
{
    return voice().update([](CVoiceStateInfo& s) { s.bMicOn = 1; });
}

int SvcPaneTools::AvMicClose()
{
    return voice().update([](CVoiceStateInfo& s) { s.bMicOn = 0; });
}

int SvcPaneTools::AvSetSpeakerVolume(int volume)
{
    if (!validVolume(volume))
        return SvcErr::INVALID_PARAM;
    const int rc = voice().update([volume](CVoiceStateInfo& s) { s.nSpeakerVolume = volume; });
    voice().sound().setVolume(volume);
    return rc;
}

int SvcPaneTools::AvSetMicVolume(int volume)
{
    if (!validVolume(volume))
        return SvcErr::INVALID_PARAM;
    return voice().update([volume](CVoiceStateInfo& s) { s.nMicVolume = volume; });
}

// ---- pane sound and two-way audio ------------------------------------------

namespace {

using svc::media::PlayCtrl;
using svc::media::PlayRegistry;

// Sets the sound and talk flags of every play as the voice state has them
// and tells the panes whose flags changed to refresh. Under the voice lock.
void markPlays(const CVoiceStateInfo& s)
{
    std::vector<std::pair<N_HWND, int>> changed;
    PlayRegistry& reg = PlayRegistry::instance();
    {
        std::lock_guard<std::mutex> lock(reg.mutex());
        for (auto& [h, c] : reg.ctrlsLocked()) {
            const bool audio = s.nAudioFlag && h == s.hAudioWnd;
            const bool talk = s.nTalkFlag && c.playing && c.chnId == s.lTalkChnId;
            if (audio != c.audio || talk != c.talk) {
                c.audio = audio;
                c.talk = talk;
                changed.emplace_back(h, c.state);
            }
        }
    }
    for (const auto& [h, state] : changed)
        reg.post(h, CEventBean(SvcEvent::PLAY_STATE, 0, state, 0));
}

bool playingChannel(N_HWND hWnd, CHN_ID& chnId)
{
    PlayCtrl ctrl;
    if (!hWnd || !PlayRegistry::instance().snapshot(hWnd, ctrl) || !ctrl.playing)
        return false;
    chnId = ctrl.chnId;
    return true;
}

bool hasAudio(CHN_ID chnId)
{
    unsigned int ability = 0;
    core().store().read([&](sqlite3* db) -> int {
        Statement st(db, "SELECT ability FROM channels WHERE id = ?");
        st.bind(1, static_cast<long long>(chnId));
        if (st.next())
            ability = static_cast<unsigned int>(st.int32(0));
        return 0;
    });
    return (ability & CHN_ABILITY_AUDIO) != 0;
}

bool channelOnline(int state)
{
    return state == 0 || state == SvcErr::ONLINE || state == SvcErr::ONLINE_SUBSCRIBED;
}

// A real camera's pane: its sound is the camera's own, as its stream brings
// it.
class CameraSound : public svc::media::LiveSoundTarget
{
public:
    explicit CameraSound(CHN_ID chnId)
        : m_chnId(chnId)
    {}
    void sound(const int16_t* samples, int count, int sampleRate) override
    {
        voice().sound().feed(m_chnId, samples, count, sampleRate);
    }
    void ended() override { voice().sound().endFeed(); }

private:
    const CHN_ID m_chnId;
};

// The pane's sound ends, whether made here or the camera's.
void stopPaneSound()
{
    svc::media::endLiveSound();
    voice().sound().stop();
}

// Ends the talk or broadcast that runs, as a new sound, talk or broadcast
// takes the microphone and speaker.
void endVoiceLink()
{
    voice().link().stop();
    bool hadBroadcast = false;
    voice().change([&](CVoiceStateInfo& s, CVoiceOpenState& open) {
        hadBroadcast = s.bBroadcastOn != 0;
        s.bBroadcastOn = 0;
        s.broadcastChns.clear();
        if (s.nTalkFlag) {
            s.nTalkFlag = 0;
            s.lTalkChnId = -1;
            if (!s.nAudioFlag)
                open = CVoiceOpenState();
            markPlays(s);
        }
        return 0;
    });
    if (hadBroadcast)
        postEvent(SvcEvent::BROADCAST_STATE);
}

// One item per channel: 0 when its device takes the broadcast, else why not.
std::list<CBatchTaskResult> broadcastItems(const std::list<long long>& chnIds)
{
    std::list<CBatchTaskResult> items;
    core().store().read([&](sqlite3* db) -> int {
        Statement st(db, "SELECT c.type, CASE WHEN d.status IN (0, 5095, 5116) THEN c.state "
                         "ELSE d.status END, c.ability FROM channels c JOIN devices d "
                         "ON d.id = c.device_id WHERE c.id = ?");
        int no = 0;
        for (long long id : chnIds) {
            CBatchTaskResult item;
            item.nItemNo = no++;
            item.lId = id;
            st.reset();
            st.bind(1, id);
            if (!st.next() || st.int32(0) != CHANNEL_TYPE_AUDIO
                || !(static_cast<unsigned int>(st.int64(2)) & SVC_AUDIO_MASK_BROADCAST))
                item.nResult = st.failed() ? int(SvcErr::DB_OPERATION_FAILED)
                                           : int(SvcErr::NOT_FOUND);
            else if (!channelOnline(st.int32(1)))
                item.nResult = SvcErr::DEVICE_OFFLINE;
            items.push_back(item);
        }
        return 0;
    });
    return items;
}

std::vector<CHN_ID> reachable(const std::list<CBatchTaskResult>& items)
{
    std::vector<CHN_ID> out;
    for (const CBatchTaskResult& item : items) {
        if (item.nResult == 0)
            out.push_back(item.lId);
    }
    return out;
}

bool validBroadcastList(const std::list<long long>& chnIds)
{
    return !chnIds.empty() && chnIds.size() <= std::size_t(SVC_BROADCAST_MAX_CHANNELS);
}

} // namespace

int SvcVoice::AvAttachVoiceTalkManager(IObserver<CVoiceStateInfo>* observer)
{
    if (!observer)
        return SvcErr::INVALID_PARAM;
    voice().observers().add(observer);
    return SvcErr::OK;
}

int SvcVoice::AvDetachVoiceTalkManager(IObserver<CVoiceStateInfo>* observer)
{
    // A detach after the library's end needs no library.
    if (observer && existingCore())
        voice().observers().removeAll(observer);
    return SvcErr::OK;
}

namespace {

// A broadcast speaks through the chosen devices: only a user holding the
// broadcast right (the menu's, or a device's) starts, changes or ends one.
int requireBroadcaster()
{
    return svc::requireAnyRight({SvcRight::BROADCAST, SvcRight::DEVICE_BROADCAST});
}

} // namespace

int SvcVoice::AvStartBroadcast(std::list<long long> chnIds)
{
    if (const int rc = requireBroadcaster())
        return rc;
    if (!validBroadcastList(chnIds))
        return SvcErr::INVALID_PARAM;
    for (long long chn : chnIds)
        if (const int rc = deviceServes(chn, DeviceOp::Voice))
            return rc;
    const int pending = voice().request().nState;
    if (pending == 1 || pending == 3)
        return SvcErr::FAILED;
    std::list<CBatchTaskResult> items = broadcastItems(chnIds);
    endVoiceLink();
    stopPaneSound();
    voice().awaitDevice(1, -1);
    voice().link().start(QStringLiteral("broadcast"), reachable(items), -1);
    voice().change([&](CVoiceStateInfo& s, CVoiceOpenState& open) {
        if (s.nAudioFlag) {
            s.nAudioFlag = 0;
            s.lAudioChnId = -1;
            s.hAudioWnd = nullptr;
            markPlays(s);
        }
        s.bBroadcastOn = 1;
        s.broadcastChns = items;
        open = CVoiceOpenState();
        return 0;
    });
    postEvent(SvcEvent::BROADCAST_STATE);
    return SvcErr::OK;
}

int SvcVoice::AvStopBroadcast()
{
    if (const int rc = requireBroadcaster())
        return rc;
    if (!voice().read().bBroadcastOn)
        return SvcErr::OK;
    voice().awaitDevice(3, -1);
    endVoiceLink();
    voice().change([](CVoiceStateInfo&, CVoiceOpenState& open) {
        open = CVoiceOpenState();
        return 0;
    });
    return SvcErr::OK;
}

int SvcVoice::AvModifyBroadcast(std::list<long long> chnIds)
{
    if (const int rc = requireBroadcaster())
        return rc;
    if (!validBroadcastList(chnIds))
        return SvcErr::INVALID_PARAM;
    for (long long chn : chnIds)
        if (const int rc = deviceServes(chn, DeviceOp::Voice))
            return rc;
    if (!voice().read().bBroadcastOn)
        return SvcErr::NOT_FOUND;
    std::list<CBatchTaskResult> items = broadcastItems(chnIds);
    voice().link().retarget(reachable(items));
    voice().change([&](CVoiceStateInfo& s, CVoiceOpenState&) {
        s.broadcastChns = items;
        return 0;
    });
    postEvent(SvcEvent::BROADCAST_STATE);
    return SvcErr::OK;
}

int SvcVoice::AvRefreshBroadcastStatus()
{
    if (const int rc = requireBroadcaster())
        return rc;
    const CVoiceStateInfo now = voice().read();
    if (!now.bBroadcastOn)
        return SvcErr::OK;
    std::list<long long> ids;
    for (const CBatchTaskResult& item : now.broadcastChns)
        ids.push_back(item.lId);
    std::list<CBatchTaskResult> items = broadcastItems(ids);
    const auto sameResult = [](const CBatchTaskResult& a, const CBatchTaskResult& b) {
        return a.lId == b.lId && a.nResult == b.nResult;
    };
    // Only a change is announced: the broadcast form refreshes on the event.
    if (std::equal(items.begin(), items.end(), now.broadcastChns.begin(), now.broadcastChns.end(),
                   sameResult))
        return SvcErr::OK;
    voice().link().retarget(reachable(items));
    voice().change([&](CVoiceStateInfo& s, CVoiceOpenState&) {
        s.broadcastChns = items;
        return 0;
    });
    postEvent(SvcEvent::BROADCAST_STATE);
    return SvcErr::OK;
}

int SvcVoice::AvCtrlBroadcastVoice(CHN_ID chnId, int on)
{
    if (const int rc = svc::deviceServes(chnId, svc::DeviceOp::Voice))
        return rc;
    if (const int rc = requireBroadcaster())
        return rc;
    const CVoiceStateInfo now = voice().read();
    bool listed = false;
    for (const CBatchTaskResult& item : now.broadcastChns)
        listed = listed || (item.lId == chnId && item.nResult == 0);
    if (!now.bBroadcastOn || !listed)
        return SvcErr::NOT_FOUND;
    voice().link().setMute(chnId, on == 0);
    return SvcErr::OK;
}

int SvcVideoFrames::QueryVoiceStatus(CVoiceOpenState& state)
{
    state = voice().request();
    return SvcErr::OK;
}

int SvcVideoFrames::AvStartSound(N_HWND hWnd)
{
    CHN_ID chnId = -1;
    if (!playingChannel(hWnd, chnId))
        return SvcErr::NOT_FOUND;
    endVoiceLink();
    // The sound is made only for a channel that has audio; the others' sound
    // is on and silent, as the device sends none. A real camera's comes with
    // its stream, where the camera sends one.
    stopPaneSound();
    if (svc::media::liveStreamOf(hWnd)) {
        voice().sound().setVolume(voice().read().nSpeakerVolume);
        svc::media::setLiveSound(hWnd, std::make_shared<CameraSound>(chnId));
    } else if (hasAudio(chnId) && svc::driverOf(chnId).makesUp(svc::MadeUp::Sound)) {
        // (A real camera's recordings keep its video alone: nothing to hear.)
        voice().sound().setVolume(voice().read().nSpeakerVolume);
        voice().sound().start(chnId, [hWnd, chnId] {
            CHN_ID now = -1;
            return playingChannel(hWnd, now) && now == chnId;
        });
    }
    return voice().change([&](CVoiceStateInfo& s, CVoiceOpenState& open) {
        // One sound at a time, and never together with two-way audio.
        s.nTalkFlag = 0;
        s.lTalkChnId = -1;
        s.nAudioFlag = 1;
        s.lAudioChnId = chnId;
        s.hAudioWnd = hWnd;
        open.nState = 2;
        open.lChnId = chnId;
        markPlays(s);
        return int(SvcErr::OK);
    });
}

namespace {

// Ends the pane sound; with a handle, only when that pane's sound is on.
int stopSoundOfPane(N_HWND only)
{
    if (only) {
        if (!g_voiceMade.load())
            return SvcErr::OK;
        const CVoiceStateInfo now = voice().read();
        if (!now.nAudioFlag || now.hAudioWnd != only)
            return SvcErr::OK;
    }
    stopPaneSound();
    return voice().change([&](CVoiceStateInfo& s, CVoiceOpenState& open) {
        if (!s.nAudioFlag || (only && s.hAudioWnd != only))
            return int(SvcErr::OK);
        s.nAudioFlag = 0;
        s.lAudioChnId = -1;
        s.hAudioWnd = nullptr;
        if (!s.nTalkFlag)
            open = CVoiceOpenState();
        markPlays(s);
        return int(SvcErr::OK);
    });
}

} // namespace

int SvcVideoFrames::AvStopSound()
{
    return stopSoundOfPane(nullptr);
}

namespace svc {

void endSoundOfPane(N_HWND hWnd)
{
    stopSoundOfPane(hWnd);
}

} // namespace svc

int SvcVideoFrames::AvStartIntercom(CHN_ID chnId)
{
    if (const int rc = svc::deviceServes(chnId, svc::DeviceOp::Voice))
        return rc;
    if (const int rc = svc::requireAnyRight({SvcRight::TWO_WAY_AUDIO,
                                             SvcRight::DEVICE_TWO_WAY_AUDIO, SvcRight::BROADCAST,
                                             SvcRight::DEVICE_BROADCAST}))
        return rc;
    int type = -1;
    int state = 0;
    const int found = core().store().read([&](sqlite3* db) -> int {
        Statement st(db, "SELECT c.type, CASE WHEN d.status IN (0, 5095, 5116) THEN c.state "
                         "ELSE d.status END FROM channels c JOIN devices d ON d.id = c.device_id "
                         "WHERE c.id = ?");
        st.bind(1, static_cast<long long>(chnId));
        if (!st.next())
            return st.failed() ? int(SvcErr::DB_OPERATION_FAILED) : int(SvcErr::NOT_FOUND);
        type = st.int32(0);
        state = st.int32(1);
        return 0;
    });
    if (found)
        return found;
    // An audio channel's device must answer to talk.
    if (type == CHANNEL_TYPE_AUDIO && !channelOnline(state))
        return SvcErr::DEVICE_OFFLINE;
    endVoiceLink();
    stopPaneSound();
    voice().awaitDevice(1, chnId);
    voice().link().start(QStringLiteral("talk"), {chnId}, chnId);
    return voice().change([&](CVoiceStateInfo& s, CVoiceOpenState& open) {
        s.nAudioFlag = 0;
        s.lAudioChnId = -1;
        s.hAudioWnd = nullptr;
        s.nTalkFlag = 1;
        s.lTalkChnId = chnId;
        open.nState = 2;
        open.lChnId = chnId;
        markPlays(s);
        return int(SvcErr::OK);
    });
}

int SvcVideoFrames::AvStartIntercom(N_HWND hWnd)
{
    if (const int rc = svc::requireAnyRight({SvcRight::TWO_WAY_AUDIO,
                                             SvcRight::DEVICE_TWO_WAY_AUDIO, SvcRight::BROADCAST,
                                             SvcRight::DEVICE_BROADCAST}))
        return rc;
    CHN_ID chnId = -1;
    if (!playingChannel(hWnd, chnId))
        return SvcErr::NOT_FOUND;
    return AvStartIntercom(chnId);
}

int SvcVideoFrames::AvStopIntercom()
{
    const CVoiceStateInfo now = voice().read();
    if (!now.nTalkFlag)
        return SvcErr::OK;
    voice().awaitDevice(3, now.lTalkChnId);
    voice().link().stop();
    return voice().change([&](CVoiceStateInfo& s, CVoiceOpenState& open) {
        if (!s.nTalkFlag)
            return int(SvcErr::OK);
        s.nTalkFlag = 0;
        s.lTalkChnId = -1;
        if (!s.nAudioFlag)
            open = CVoiceOpenState();
        markPlays(s);
        return int(SvcErr::OK);
    });
}

namespace svc {

void setVoiceRequest(int state, CHN_ID chnId)
{
    voice().change([&](CVoiceStateInfo&, CVoiceOpenState& open) {
        open.nState = state;
        open.lChnId = chnId;
        return 0;
    });
}

void setVoiceMicSource(std::function<void(int16_t*, int)> source)
{
    svc::media::VoiceLink::setSource(std::move(source));
}

QString voiceFileOf(CHN_ID chnId)
{
    return voice().link().fileOf(chnId);
}

double voiceToneOf(CHN_ID chnId)
{
    return svc::media::VoiceLink::toneOf(chnId);
}

void setVoiceBroadcast(bool on, const std::list<CHN_ID>& channels)
{
    voice().change([&](CVoiceStateInfo& s, CVoiceOpenState&) {
        s.bBroadcastOn = on ? 1 : 0;
        s.broadcastChns.clear();
        if (on) {
            for (CHN_ID id : channels) {
                CBatchTaskResult item;
                item.lId = id;
                s.broadcastChns.push_back(item);
            }
        }
        return 0;
    });
}

} // namespace svc

void SvcSetSoundSink(SvcSoundSink* sink)
{
    // Taking a sink back needs no library that is not there (the client's
    // ending, after the library's).
    if (!sink && !existingCore())
        return;
    voice().sound().setSink(sink);
}

SvcSoundOutput SvcGetSoundOutput()
{
    return voice().sound().output();
}
