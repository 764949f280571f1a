// The client's speaker and microphone switches and volumes, kept by the
// library for the lifetime of the process and read back by the panes.

#include "svc_pane_tools.h"

#include "core/core.h"
#include "svc_errors.h"

#include <mutex>

using namespace svc;

namespace {

class VoiceState : public FamilyState
{
public:
    explicit VoiceState(Core&) {}

    template<class F> int update(F f)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        f(m_state);
        return SvcErr::OK;
    }
    CVoiceStateInfo read()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_state;
    }

private:
    std::mutex m_mutex;
    CVoiceStateInfo m_state;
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
    return voice().update([volume](CVoiceStateInfo& s) { s.nSpeakerVolume = volume; });
}

int SvcPaneTools::AvSetMicVolume(int volume)
{
    if (!validVolume(volume))
        return SvcErr::INVALID_PARAM;
    return voice().update([volume](CVoiceStateInfo& s) { s.nMicVolume = volume; });
}
