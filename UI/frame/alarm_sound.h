#pragma once

// The alarm sound queue: each announced alarm text becomes one item (the
// configured sound file or the text itself, repeated the configured number of
// times); items play strictly one after another, in arrival order, with a 1 s
// pause after every repetition. Lives and works on the GUI thread.

#include "common/clock_timer.h"
#include "svc_sys_config.h"

#include <QObject>
#include <QString>

#include <functional>
#include <list>
#include <memory>

// Where the queue's sounds go. The queue polls isFinished() once a second.
class AlarmSoundOutput
{
public:
    virtual ~AlarmSoundOutput() = default;
    virtual void PlayFile(const QString& file) = 0;
    virtual void Speak(const QString& text) = 0;
    virtual bool IsFinished() const = 0;
    virtual void Stop() = 0;
};

// WAV files and voice texts through the sound module (svc_audio.h); texts
// pass silently where the machine cannot speak.
AlarmSoundOutput* CreateDefaultAlarmSoundOutput();

struct AlarmSoundItem
{
    int count = 0;
    bool isFile = true;
    QString file;
    QString text;
};

class PlaySoundHandle : public QObject
{
    Q_OBJECT
public:
    // output: taken over; null means the default output.
    explicit PlaySoundHandle(QObject* parent, AlarmSoundOutput* output = nullptr);
    ~PlaySoundHandle() override;

    // Shorter poll and pause for tests; the client keeps 1000 ms for both.
    void SetIntervals(int pollMs, int pauseMs);
    // Where the alarm settings (record 200) come from; the library by default.
    using SettingsReader = std::function<int(CAlarmParam&)>;
    void SetSettingsReader(SettingsReader reader);
    int PendingItems() const { return int(m_queue.size()); }

public slots:
    void OnPlayAlarmSound(QString text);
    void OnTimeout();

private:
    void playNext();

    std::list<std::unique_ptr<AlarmSoundItem>> m_queue;
    std::unique_ptr<AlarmSoundOutput> m_output;
    ClockTimer* m_pTimer = nullptr; // poll of the current repetition
    ClockTimer m_pause;             // the pause after a repetition
    bool m_bPlaying = false;        // the head item has a repetition started
    int m_nPollMs = 1000;
    SettingsReader m_readSettings;
};
