#include "audio/audio_form.h"

#include "audio/broadcast_form.h"
#include "audio/intercom_form.h"
#include "common/service.h"

#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

constexpr int kAudioRight = 5;

} // namespace

AudioForm::AudioForm(QWidget* parent)
    : PageForm(parent)
{
    setObjectName(QStringLiteral("AudioForm"));
    auto* box = new QVBoxLayout(this);
    box->setSpacing(0);
    box->setContentsMargins(0, 0, 0, 0);
    // Without a microphone or speaker the talk still runs (into silence and
    // the null sink): the operator must know why nothing is heard.
    m_noSound = new QLabel(
        tr("No sound device found. The audio runs without local microphone and speaker."), this);
    m_noSound->setObjectName(QStringLiteral("labelNoSoundDevice"));
    m_noSound->setWordWrap(true);
    m_noSound->setContentsMargins(8, 4, 8, 4);
    m_noSound->hide();
    box->addWidget(m_noSound);
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("tabWidget"));
    box->addWidget(m_tabs);
    m_intercom = new IntercomForm(m_tabs);
    m_broadcast = new BroadcastForm(m_tabs);
    m_intercom->hide();
    m_broadcast->hide();
    m_voice.Attach(&CServiceManager::AvAttachVoiceTalkManager,
                   &CServiceManager::AvDetachVoiceTalkManager);
    CVoiceStateInfo state;
    if (svc()->AvGetVoiceStatus(state) == 0)
        OnVoiceStatus(state);
}

AudioForm::~AudioForm()
{
    m_voice.Detach();
}

void AudioForm::OnVoiceStatus(const CVoiceStateInfo& state)
{
    CVoiceStateInfo copy = state;
    ShowSoundDevice(copy);
    m_intercom->SetVoiceStatus(&copy);
    m_broadcast->SetVoiceStatus(&copy);
}

void AudioForm::ShowSoundDevice(const CVoiceStateInfo& state)
{
    m_noSound->setVisible(state.bNoSoundDevice != 0);
}

void AudioForm::RefreshPage()
{
    CVoiceStateInfo state;
    if (svc()->AvGetVoiceStatus(state) == 0)
        ShowSoundDevice(state);
    // A new login ends the voice of the session before; the refresh of a
    // page made in this session leaves what runs alone.
    const bool newSession = m_refreshed;
    m_refreshed = true;
    m_intercom->RefreshPage(newSession);
    m_broadcast->RefreshPage(newSession);
    m_tabs->clear();
    if (svc()->SessionQueryUserPermission(kAudioRight)) {
        m_intercom->show();
        m_tabs->addTab(m_intercom, tr("Two-way Audio"));
    } else {
        m_intercom->hide();
    }
    m_broadcast->hide();
    m_tabs->setCurrentIndex(0);
}

void AudioForm::ResetPage()
{
    m_intercom->ResetPage();
    m_broadcast->ResetPage();
}

#include "moc_audio_form.cpp"
