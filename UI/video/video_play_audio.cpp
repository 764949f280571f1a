// The pane's sound and two-way audio: before a request goes out to the
// pane's worker the pane checks that no voice request is still being
// processed and asks the operator about the audio that is in the way. The
// library starts and stops the audio; the status record mirrors it.

#include "video/video_play.h"

#include "dialogs/my_messag_box.h"
#include "service_manager.h"
#include "skin/txt_err_code.h"
#include "video/video_background.h"
#include "video/video_play_status_bean.h"

#include <QString>

namespace {

// The channel's name, or false when the library has no record of it.
bool channelName(CHN_ID chnId, QString& name)
{
    CChannelBean channel;
    if (CServiceManager::GetInstance()->GetChnInfo(chnId, channel) != 0)
        return false;
    name = QString::fromStdString(channel.name);
    return true;
}

} // namespace

// States 1 (starting) and 3 (closing) count as pending; any other state returns false without a
// word. Callers must drop their request on true, because the operator has already been shown the
// message here.
bool VideoPlay::IsVoiceRequestPending()
{
    CVoiceOpenState state;
    CServiceManager::GetInstance()->QueryVoiceStatus(state);
    if (state.nState != 1 && state.nState != 3)
        return false;
    QString name;
    // If the library has no record of the channel, the message is skipped but the request still
    // counts as pending.
    if (channelName(state.lChnId, name)) {
        const QString text =
            state.nState == 1
                ? tr("Still processing the request to start audio from %1. Please wait.")
                : tr("Still processing the request to close audio from %1. Please wait.");
        MyMessagBox::ShowMessage(2, text.arg(name));
    }
    return true;
}

// Only asks and returns the answer; it stops nothing itself. Mode 0 looks at two-way audio alone,
// mode 1 at a broadcast and then at playing sound, and any other mode passes. A pane whose channel
// the library does not know passes without a question.
bool VideoPlay::ConfirmAudioConflicts(int mode)
{
    QString own;
    if (!channelName(m_status.lChnId, own))
        return true;
    CServiceManager* svc = CServiceManager::GetInstance();
    CVoiceStateInfo info;
    info.nSpeakerVolume = 100;
    info.nMicVolume = 100;
    svc->AvGetVoiceStatus(info);
    if (mode == 0) {
        if (info.lTalkChnId > 0 && info.nTalkFlag) {
            QString name;
            if (!channelName(info.lTalkChnId, name))
                return true;
            return MyMessagBox::ShowMessage(
                       1, tr("Two-way audio is in use with channel %1. Stop now?").arg(name))
                   == 1;
        }
        return true;
    }
    if (mode != 1)
        return true;
    // A yes here does not end the check: with a broadcast on and sound playing, the operator
    // answers two questions, and a no to either one refuses.
    if (info.bBroadcastOn && !info.broadcastChns.empty()) {
        if (MyMessagBox::ShowMessage(1, tr("Broadcast is in use. Stop now?")) != 1)
            return false;
    }
    if (!info.nAudioFlag)
        return true;
    CPlayStatusBean audioPane;
    svc->AvPlayGetStatus(info.hAudioWnd, audioPane);
    QString question;
    // In state 5 the question names no channel, so the lookup below, which can fail, is not
    // needed.
    if (audioPane.nPlayStatus == 5) {
        question = tr("Audio is playing. Stop now?");
    } else {
        CChannelBean channel;
        const int rc = svc->GetChnInfo(info.lAudioChnId, channel);
        // Unlike the lookups above, a failure here refuses the request and shows the library's
        // error text.
        if (rc != 0) {
            ShowPopup(0, TxtErrCode::GetInstance()->GetErrText(rc));
            return false;
        }
        question =
            tr("Audio is playing for %1, Stop now?").arg(QString::fromStdString(channel.name));
    }
    return MyMessagBox::ShowMessage(1, question) == 1;
}

// Goes by channel instead of pane handle, and asks nothing about conflicting audio.
void VideoPlay::StartIntercom(CHN_ID channel)
{
    if (!IsVoiceRequestPending())
        emit start_intercom(channel);
}

void VideoPlay::OnSetSound(bool on)
{
    if (IsVoiceRequestPending()) {
        // The status record is set back to off whenever a start is not sent, so that it does not
        // show sound that was never requested.
        m_statusBean->SetAudio(false);
        return;
    }
    if (!on) {
        emit stop_sound();
        return;
    }
    if (ConfirmAudioConflicts(0))
        emit start_sound(m_hWnd);
    else
        m_statusBean->SetAudio(false);
}

// Same order as OnSetSound: pending check first, then a stop without questions, and a start only
// after the mode 1 questions.
void VideoPlay::OnSetIntercom(bool on)
{
    if (IsVoiceRequestPending()) {
        m_statusBean->SetTwoWayAudio(false);
        return;
    }
    if (!on) {
        emit stop_intercom();
        return;
    }
    if (ConfirmAudioConflicts(1))
        emit start_intercom(m_hWnd);
    else
        m_statusBean->SetTwoWayAudio(false);
}

void VideoPlay::OnFinishPlaySound(int code)
{
    if (code != 0)
        ShowPopup(0, TxtErrCode::GetInstance()->GetErrText(code));
}

// ---- the worker's side ----------------------------------------------------

void VideoBackground::OnStartSound(N_HWND pPlayWnd)
{
    CServiceManager::GetInstance()->AvStartSound(pPlayWnd);
}

void VideoBackground::OnStopSound()
{
    CServiceManager::GetInstance()->AvStopSound();
}

// The library's result goes out as a signal once the call returns; OnFinishPlaySound treats 0 as
// success and stays silent.
void VideoBackground::OnStartIntercom(N_HWND pPlayWnd)
{
    emit finish_playsound(CServiceManager::GetInstance()->AvStartIntercom(pPlayWnd));
}

void VideoBackground::OnStartIntercom(CHN_ID lChnId)
{
    emit finish_playsound(CServiceManager::GetInstance()->AvStartIntercom(lChnId));
}

void VideoBackground::OnStopIntercom()
{
    emit finish_playsound(CServiceManager::GetInstance()->AvStopIntercom());
}
