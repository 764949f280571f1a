// The client's speaker and microphone switches and volumes, the sound of a
// pane and two-way audio with a channel, kept by the library for the
// lifetime of the process and read back by the panes.

#include "svc_pane_tools.h"
#include "svc_video_frames.h"

#include "core/core.h"
#include "media/pane_sound.h"
#include "media/play_registry.h"
#include "store/store.h"
#include "svc_codes.h"
#include "svc_errors.h"
#include "svc_event_codes.h"
#include "user_accounts.h"
#include "voice_hooks.h"

#include <vector>

#include <sqlite3.h>

#include <mutex>

using namespace svc;

namespace {

class VoiceState : public FamilyState
{
public:
    explicit VoiceState(Core&) {}

    void stop() override { m_sound.stop(); }
    svc::media::PaneSound& sound() { return m_sound; }

    template<class F> int update(F f)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        f(m_state);
        return SvcErr::OK;
    }
    // The state and the last request's state together.
    template<class F> int change(F f)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return f(m_state, m_open);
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
    svc::media::PaneSound m_sound;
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

} // namespace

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
    // The sound is made only for a channel that has audio; the others' sound
    // is on and silent, as the device sends none.
    if (hasAudio(chnId)) {
        voice().sound().setVolume(voice().read().nSpeakerVolume);
        voice().sound().start(chnId, [hWnd, chnId] {
            CHN_ID now = -1;
            return playingChannel(hWnd, now) && now == chnId;
        });
    } else {
        voice().sound().stop();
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

int SvcVideoFrames::AvStopSound()
{
    voice().sound().stop();
    return voice().change([&](CVoiceStateInfo& s, CVoiceOpenState& open) {
        if (!s.nAudioFlag)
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

int SvcVideoFrames::AvStartIntercom(CHN_ID chnId)
{
    if (const int rc = svc::requireAnyRight({SvcRight::TWO_WAY_AUDIO,
                                             SvcRight::DEVICE_TWO_WAY_AUDIO, SvcRight::BROADCAST,
                                             SvcRight::DEVICE_BROADCAST}))
        return rc;
    const int found = core().store().read([&](sqlite3* db) -> int {
        Statement st(db, "SELECT type FROM channels WHERE id = ?");
        st.bind(1, static_cast<long long>(chnId));
        if (!st.next())
            return st.failed() ? int(SvcErr::DB_OPERATION_FAILED) : int(SvcErr::NOT_FOUND);
        return 0;
    });
    if (found)
        return found;
    voice().sound().stop();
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

void setVoiceBroadcast(bool on, const std::list<CHN_ID>& channels)
{
    voice().change([&](CVoiceStateInfo& s, CVoiceOpenState&) {
        s.bBroadcastOn = on ? 1 : 0;
        s.broadcastChns = on ? channels : std::list<CHN_ID>();
        return 0;
    });
}

} // namespace svc

void svc::setSoundSink(SvcSoundSink* sink)
{
    // Taking a sink back needs no library that is not there (the client's
    // ending, after the library's).
    if (!sink && !existingCore())
        return;
    voice().sound().setSink(sink);
}

SvcSoundOutput svc::soundOutput()
{
    return voice().sound().output();
}
