#pragma once

#include "app/page_form.h"
#include "common/observer_bridge.h"

#include "svc_voice.h"

class BroadcastForm;
class IntercomForm;
class QLabel;
class QTabWidget;

// The audio page: two-way audio as its one tab for a user with the audio
// right, and the voice broadcast form, kept in step with every voice state
// and stopped with the page but never shown. The page observes the voice
// state for both forms. The page may be made long after the login: it starts
// from the library's voice state, so that a talk or broadcast already under
// way shows at once.
class AudioForm : public PageForm
{
    Q_OBJECT
public:
    explicit AudioForm(QWidget* parent = nullptr);
    ~AudioForm() override;

    void RefreshPage() override;
    void ResetPage() override;

    QTabWidget* Tabs() const { return m_tabs; }
    IntercomForm* Intercom() const { return m_intercom; }
    BroadcastForm* Broadcast() const { return m_broadcast; }
    // Shown while the library finds no local microphone or speaker.
    QLabel* NoSoundNotice() const { return m_noSound; }

private:
    void OnVoiceStatus(const CVoiceStateInfo& state);
    void ShowSoundDevice(const CVoiceStateInfo& state);

    // Set by the first refresh: the later ones are those of a new login.
    bool m_refreshed = false;

    QLabel* m_noSound = nullptr;
    QTabWidget* m_tabs = nullptr;
    IntercomForm* m_intercom = nullptr;
    BroadcastForm* m_broadcast = nullptr;
    ObserverBridge<CVoiceStateInfo> m_voice{this, &AudioForm::OnVoiceStatus};
};
