#pragma once

// The pane sound through the machine's output device (svc_audio.h). The
// library's sound thread writes blocks of PCM here; the audio output pulls
// them on the GUI thread. Without an output device the client hands the
// library nothing, and the library's null sink takes the sound.

#include "svc_pane_sound.h"

#include <QByteArray>
#include <QIODevice>

#include <atomic>
#include <memory>
#include <mutex>

class SvcAudioPlayback;

class PaneSoundOutput : public QIODevice, public SvcSoundSink
{
    Q_OBJECT

public:
    // True when the machine has an audio output device.
    static bool HasDevice();
    // Hands the client's output to the library where the machine has a
    // device; true then. The output lives as long as the application.
    static bool Install();

    ~PaneSoundOutput() override;

    // SvcSoundSink, called on the library's threads.
    void Start(int sampleRate) override;
    void Write(const int16_t* samples, int count) override;
    void SetVolume(int volume) override;
    int Volume() const override { return m_volume; }
    void Stop() override;

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 maxSize) override;

private:
    explicit PaneSoundOutput(QObject* parent);
    // On the GUI thread.
    void StartOutput(int sampleRate);
    void StopOutput();

    std::unique_ptr<SvcAudioPlayback> m_output;
    std::atomic<int> m_volume{100};
    std::mutex m_mutex;
    QByteArray m_pending; // written, not yet pulled
};
