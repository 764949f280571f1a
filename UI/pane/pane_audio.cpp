#include "pane/pane_audio.h"

#include "dialogs/my_messag_box.h"
#include "pane/action_manager.h"
#include "pane/pane_context.h"
#include "pane/pane_sound_output.h"
#include "pane/video_background.h"
#include "pane/video_play_ctrl.h"
#include "pane/video_play_status_bean.h"
#include "service_manager.h"
#include "skin/txt_err_code.h"

#include <QAction>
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

PaneAudio::PaneAudio(PaneContext& pane, QObject* parent)
    : QObject(parent)
    , m_pane(pane)
{
    if (VideoPlayCtrl* ctrl = pane.Tools().ctrl)
        ConnectBar(*ctrl);
    if (ActionManager* a = pane.Tools().actions)
        ConnectActions(*a);
    VideoBackground* worker = pane.Worker();
    if (!worker)
        return;
    worker->Serve(this, &PaneAudio::start_sound, &VideoBackground::OnStartSound);
    worker->Serve(this, &PaneAudio::stop_sound, &VideoBackground::OnStopSound);
    worker->Serve(this, qOverload<N_HWND>(&PaneAudio::start_intercom),
                  qOverload<N_HWND>(&VideoBackground::OnStartIntercom));
    worker->Serve(this, qOverload<CHN_ID>(&PaneAudio::start_intercom),
                  qOverload<CHN_ID>(&VideoBackground::OnStartIntercom));
    worker->Serve(this, &PaneAudio::stop_intercom, &VideoBackground::OnStopIntercom);
    connect(worker, &VideoBackground::finish_playsound, this, &PaneAudio::OnFinishPlaySound,
            Qt::QueuedConnection);
}

void PaneAudio::ConnectBar(VideoPlayCtrl& ctrl)
{
    connect(&ctrl, &VideoPlayCtrl::set_sound, this, &PaneAudio::OnSetSound);
    connect(&ctrl, &VideoPlayCtrl::set_intercom, this, &PaneAudio::OnSetIntercom);
}

void PaneAudio::ConnectActions(ActionManager& a)
{
    connect(a.actIntercom, &QAction::triggered, this, &PaneAudio::OnToggleIntercom);
}

bool PaneAudio::IsVoiceRequestPending()
{
    CVoiceOpenState state;
    CServiceManager::GetInstance()->QueryVoiceStatus(state);
    if (state.nState != 1 && state.nState != 3)
        return false;
    QString name;
    if (channelName(state.lChnId, name)) {
        const QString text =
            state.nState == 1
                ? tr("Still processing the request to start audio from %1. Please wait.")
                : tr("Still processing the request to close audio from %1. Please wait.");
        MyMessagBox::ShowMessage(2, text.arg(name));
    }
    return true;
}

bool PaneAudio::ConfirmAudioConflicts(int mode)
{
    QString own;
    if (!channelName(m_pane.Status().lChnId, own))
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
    return ConfirmTalkOver(info, [this](const QString& text) { m_pane.ShowPopup(0, text); });
}

bool PaneAudio::ConfirmTalkOver(const CVoiceStateInfo& info,
                                const std::function<void(const QString&)>& showError)
{
    CServiceManager* svc = CServiceManager::GetInstance();
    if (info.bBroadcastOn && !info.broadcastChns.empty()) {
        if (MyMessagBox::ShowMessage(1, tr("Broadcast is in use. Stop now?")) != 1)
            return false;
    }
    if (!info.nAudioFlag)
        return true;
    CPlayStatusBean audioPane;
    svc->AvPlayGetStatus(info.hAudioWnd, audioPane);
    QString question;
    if (audioPane.nPlayStatus == PlayState::RECORDED_SPEED) {
        question = tr("Audio is playing. Stop now?");
    } else {
        CChannelBean channel;
        const int rc = svc->GetChnInfo(info.lAudioChnId, channel);
        if (rc != 0) {
            showError(TxtErrCode::GetInstance()->GetErrText(rc));
            return false;
        }
        question =
            tr("Audio is playing for %1, Stop now?").arg(QString::fromStdString(channel.name));
    }
    return MyMessagBox::ShowMessage(1, question) == 1;
}

void PaneAudio::StartIntercom(CHN_ID channel)
{
    if (!IsVoiceRequestPending())
        emit start_intercom(channel);
}

void PaneAudio::OnSetSound(bool on)
{
    if (IsVoiceRequestPending()) {
        m_pane.Tools().bean->SetAudio(false);
        return;
    }
    if (!on) {
        emit stop_sound();
        return;
    }
    if (ConfirmAudioConflicts(0)) {
        PrepareOutput();
        emit start_sound(m_pane.Handle());
    } else
        m_pane.Tools().bean->SetAudio(false);
}

void PaneAudio::OnSetIntercom(bool on)
{
    if (IsVoiceRequestPending()) {
        // The switch shows what the pending request is heading for.
        CVoiceOpenState state;
        CServiceManager::GetInstance()->QueryVoiceStatus(state);
        m_pane.Tools().bean->SetTwoWayAudio(state.nState == 1 || state.nState == 2);
        return;
    }
    if (!on) {
        emit stop_intercom();
        return;
    }
    if (ConfirmAudioConflicts(1))
        emit start_intercom(m_pane.Handle());
    else
        m_pane.Tools().bean->SetTwoWayAudio(false);
}

void PaneAudio::OnFinishPlaySound(int code)
{
    if (code != 0)
        m_pane.ShowPopup(0, TxtErrCode::GetInstance()->GetErrText(code));
}

void PaneAudio::OnToggleIntercom()
{
    OnSetIntercom(m_pane.Tools().bean->status.nTalk == 0);
}

void PaneAudio::StopIntercom()
{
    emit stop_intercom();
}

void PaneAudio::StartIntercomOnHandle()
{
    emit start_intercom(m_pane.Handle());
}

void PaneAudio::StartSoundOnHandle()
{
    PrepareOutput();
    emit start_sound(m_pane.Handle());
}

void PaneAudio::PrepareOutput()
{
    // The library makes the sound all the same (into its null sink), so
    // that the pane's state and the volume behave as with a device.
    if (!PaneSoundOutput::Install())
        m_pane.ShowPopup(1, tr("No audio output device was found. The sound cannot be heard."));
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

#include "moc_pane_audio.cpp"
