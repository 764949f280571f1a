#include "audio/audio_form.h"

#include "audio/broadcast_form.h"
#include "audio/intercom_form.h"
#include "common/service.h"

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
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("tabWidget"));
    box->addWidget(m_tabs);
    m_intercom = new IntercomForm(m_tabs);
    m_broadcast = new BroadcastForm(m_tabs);
    m_intercom->hide();
    m_broadcast->hide();
    m_voice.Attach(&CServiceManager::AvAttachVoiceTalkManager,
                   &CServiceManager::AvDetachVoiceTalkManager);
}

AudioForm::~AudioForm()
{
    m_voice.Detach();
}

void AudioForm::OnVoiceStatus(const CVoiceStateInfo& state)
{
    CVoiceStateInfo copy = state;
    m_intercom->SetVoiceStatus(&copy);
    m_broadcast->SetVoiceStatus(&copy);
}

void AudioForm::RefreshPage()
{
    m_intercom->RefreshPage();
    m_broadcast->RefreshPage();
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
