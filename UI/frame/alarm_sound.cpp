/*
 * Plays queued alarm sounds one repetition at a time, driven by two timers. A request turns the
 * current settings into an item at the tail of the queue and starts playback itself only when the
 * queue was empty. After that the poll timer detects the end of a repetition and starts the pause
 * timer, whose timeout goes back to playNext for the next repetition or the next item.
 */
#include "frame/alarm_sound.h"

#include "common/client_log.h"
#include "dialogs/pop_info.h"
#include "service_manager.h"
#include "skin/txt_err_code.h"
#include "svc_audio.h"

namespace {

// The sound module is loaded at the first sound, not with the main window.
class DefaultOutput : public AlarmSoundOutput
{
public:
    ~DefaultOutput() override { Stop(); }

    void PlayFile(const QString& file) override
    {
        m_speaking = false;
        // One clip per file, as the file rarely changes between plays.
        if (!m_clip || m_clip->FileName() != file) {
            SvcAudioDevices* devices = SvcAudio();
            m_clip.reset(devices ? devices->OpenClip(file) : nullptr);
        }
        if (m_clip)
            m_clip->Play();
    }

    void Speak(const QString& text) override
    {
        // Without the clip, IsFinished() asks the speech object instead of an earlier file's clip.
        m_clip.reset();
        if (!m_speech) {
            SvcAudioDevices* devices = SvcAudio();
            m_speech.reset(devices ? devices->OpenSpeech() : nullptr);
        }
        // Stays false when there is no speech object or Say() fails; IsFinished() then reports
        // true and the repetition passes silently.
        m_speaking = m_speech && m_speech->Say(text);
    }

    bool IsFinished() const override
    {
        if (m_clip)
            return m_clip->IsFinished();
        if (m_speaking && m_speech)
            return !m_speech->IsSpeaking();
        return true;
    }

    void Stop() override
    {
        if (m_clip)
            m_clip->Stop();
        if (m_speech)
            m_speech->Stop();
        m_speaking = false;
    }

private:
    std::unique_ptr<SvcSoundClip> m_clip;
    std::unique_ptr<SvcSpeech> m_speech;
    bool m_speaking = false;
};

} // namespace

AlarmSoundOutput* CreateDefaultAlarmSoundOutput()
{
    return new DefaultOutput;
}

PlaySoundHandle::PlaySoundHandle(QObject* parent, AlarmSoundOutput* output)
    : QObject(parent)
    , m_output(output ? output : CreateDefaultAlarmSoundOutput())
    , m_readSettings([](CAlarmParam& param) {
        return CServiceManager::GetInstance()->GetSysConfig(SysConfigId::ALARM, &param);
    })
{
    // A timer rather than a sleep: the GUI keeps running during the pause.
    m_pause.setSingleShot(true);
    m_pause.setInterval(1000);
    connect(&m_pause, &ClockTimer::timeout, this, &PlaySoundHandle::playNext);
}

PlaySoundHandle::~PlaySoundHandle()
{
    m_pause.stop();
    delete m_pTimer;
    m_output->Stop();
}

void PlaySoundHandle::SetSettingsReader(SettingsReader reader)
{
    m_readSettings = std::move(reader);
}

void PlaySoundHandle::SetIntervals(int pollMs, int pauseMs)
{
    // Read only when playNext creates a poll timer, so a timer that already exists keeps its old
    // interval; the pause changes at once.
    m_nPollMs = pollMs;
    m_pause.setInterval(pauseMs);
}

void PlaySoundHandle::OnPlayAlarmSound(QString text)
{
    CAlarmParam param;
    const int ret = m_readSettings(param);
    if (ret != 0) {
        // The operator must learn why an alarm stays silent, not only the log.
        UiLog(4, "UI/alarm_sound", __LINE__,
              QString("Read alarm sound settings failed [%1]").arg(ret));
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, TxtErrCode::GetInstance()->GetErrText(ret)));
        return;
    }
    if (param.soundEnabled != 1)
        return;

    auto item = std::make_unique<AlarmSoundItem>();
    item->count = param.repeatTimes;
    if (param.soundKind == 1 && !text.isEmpty()) {
        item->isFile = false;
        item->text = text;
    } else {
        item->isFile = true;
        item->file = QString::fromUtf8(param.soundFile.c_str());
    }
    m_queue.push_back(std::move(item));
    // The playing item stays at the head, even during pauses, so size 1 means that nothing was in
    // progress.
    if (m_queue.size() == 1)
        playNext();
}

void PlaySoundHandle::playNext()
{
    while (!m_queue.empty()) {
        AlarmSoundItem& head = *m_queue.front();
        // With repeatTimes 2 the count goes 2, 1, 0 over two repetitions, and the item is removed
        // on the third call, after the last pause. An item that arrives with 0 or less is removed
        // without sounding.
        if (head.count < 1) {
            m_output->Stop();
            // playNext runs from the pause timer or a new request, so the poll timer is not
            // deleted inside its own timeout.
            delete m_pTimer;
            m_pTimer = nullptr;
            m_bPlaying = false;
            m_queue.pop_front();
            continue;
        }
        if (head.isFile)
            m_output->PlayFile(head.file);
        else
            m_output->Speak(head.text);
        if (!m_pTimer) {
            m_pTimer = new ClockTimer;
            m_pTimer->setInterval(m_nPollMs);
            connect(m_pTimer, &ClockTimer::timeout, this, &PlaySoundHandle::OnTimeout);
        }
        m_pTimer->start();
        m_bPlaying = true;
        --head.count;
        return;
    }
}

void PlaySoundHandle::OnTimeout()
{
    if (!m_bPlaying || !m_output->IsFinished())
        return;
    m_bPlaying = false;
    if (m_pTimer)
        m_pTimer->stop();
    m_pause.start();
}

#include "moc_alarm_sound.cpp"
