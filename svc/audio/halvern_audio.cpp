// libHalvernAudio: the sound devices through Qt Multimedia (and Qt's speech
// output where the build has it), loaded by the service library on first use
// (svc/include/svc_audio.h). Its one entry point is halvernAudioDevices().

#include "svc_audio.h"

#include <QAudioDeviceInfo>
#include <QAudioFormat>
#include <QAudioInput>
#include <QAudioOutput>
#include <QEventLoop>
#include <QIODevice>
#include <QSound>
#include <QString>

#ifdef HALVERN_HAVE_TTS
#include <QTextToSpeech>
#endif

#include <algorithm>
#include <memory>

namespace {

// One format serves both directions: signed 16-bit little-endian mono PCM, so a sample is exactly
// two bytes. At a rate of 8000 that is 16,000 bytes a second. Capture::Read counts on this size
// when it turns a sample count into bytes.
QAudioFormat monoPcmFormat(int sampleRate)
{
    QAudioFormat f;
    f.setSampleRate(sampleRate);
    f.setChannelCount(1);
    f.setSampleSize(16);
    f.setCodec(QStringLiteral("audio/pcm"));
    f.setByteOrder(QAudioFormat::LittleEndian);
    f.setSampleType(QAudioFormat::SignedInt);
    return f;
}

class Playback : public SvcAudioPlayback
{
public:
    // The output pulls its data from source by itself once started. The source is not owned here
    // and must outlive this object. The volume is set before the start so that the first samples
    // already play at it.
    Playback(QIODevice* source, int sampleRate, double volume)
        : m_output(QAudioDeviceInfo::defaultOutputDevice(), monoPcmFormat(sampleRate))
    {
        m_output.setVolume(volume);
        m_output.start(source);
    }
    ~Playback() override { m_output.stop(); }
    void SetVolume(double volume) override { m_output.setVolume(volume); }

private:
    QAudioOutput m_output;
};

class Capture : public SvcAudioCapture
{
public:
    Capture(const QAudioDeviceInfo& info, int sampleRate)
        : m_input(info, monoPcmFormat(sampleRate))
    {
        // Started without a device of its own, the input hands back one to read from. It belongs
        // to m_input and must not be deleted here.
        m_io = m_input.start();
    }
    ~Capture() override { m_input.stop(); }

    // Fills all count samples whatever the input has ready: the buffer is zeroed first, so a short
    // read leaves silence at its end. With count 160 up to 320 bytes are asked for; if 200 arrive,
    // the last 60 samples stay 0.
    void Read(int16_t* samples, int count) override
    {
        std::fill(samples, samples + count, int16_t(0));
        if (!m_io)
            return;
        // The input's notifications come through this thread's events.
        m_loop.processEvents();
        m_io->read(reinterpret_cast<char*>(samples), qint64(count) * 2);
    }

private:
    QAudioInput m_input;
    QIODevice* m_io = nullptr;
    // Works on the events of the thread that created it, so a Capture is to be created and read on
    // the same thread.
    QEventLoop m_loop;
};

class Clip : public SvcSoundClip
{
public:
    explicit Clip(const QString& file)
        : m_sound(file)
    {}
    QString FileName() const override { return m_sound.fileName(); }
    void Play() override { m_sound.play(); }
    bool IsFinished() const override { return m_sound.isFinished(); }
    void Stop() override { m_sound.stop(); }

private:
    QSound m_sound;
};

class Speech : public SvcSpeech
{
public:
    bool Say(const QString& text) override
    {
#ifdef HALVERN_HAVE_TTS
        // The engine is made on the first text, so a Speech that never speaks costs none. Until
        // then IsSpeaking gives false and Stop does nothing.
        if (!m_tts)
            m_tts = std::make_unique<QTextToSpeech>();
        if (m_tts->state() == QTextToSpeech::BackendError)
            return false;
        m_tts->say(text);
        return true;
#else
        Q_UNUSED(text);
        return false;
#endif
    }

    bool IsSpeaking() const override
    {
#ifdef HALVERN_HAVE_TTS
        return m_tts && m_tts->state() == QTextToSpeech::Speaking;
#else
        return false;
#endif
    }

    void Stop() override
    {
#ifdef HALVERN_HAVE_TTS
        if (m_tts)
            m_tts->stop();
#endif
    }

private:
#ifdef HALVERN_HAVE_TTS
    std::unique_ptr<QTextToSpeech> m_tts;
#endif
};

class Devices : public SvcAudioDevices
{
public:
    bool HasOutput() const override { return !QAudioDeviceInfo::defaultOutputDevice().isNull(); }
    bool HasInput() const override { return !QAudioDeviceInfo::defaultInputDevice().isNull(); }

    // The new object is handed over to the caller; nothing here keeps or deletes it. The same
    // holds for StartCapture, OpenClip and OpenSpeech.
    SvcAudioPlayback* StartPlayback(QIODevice* source, int sampleRate, double volume) override
    {
        if (!source || !HasOutput())
            return nullptr;
        return new Playback(source, sampleRate, volume);
    }

    SvcAudioCapture* StartCapture(int sampleRate) override
    {
        const QAudioDeviceInfo info = QAudioDeviceInfo::defaultInputDevice();
        if (info.isNull() || !info.isFormatSupported(monoPcmFormat(sampleRate)))
            return nullptr;
        return new Capture(info, sampleRate);
    }

    // Without an output device a sound file never ends playing (Qt keeps
    // waiting for the sound server), which held the alarm queue on its first
    // file for good: no clip then, and nothing to wait for.
    SvcSoundClip* OpenClip(const QString& file) override
    {
        return HasOutput() ? new Clip(file) : nullptr;
    }
    void PlayOnce(const QString& file) override
    {
        if (HasOutput())
            QSound::play(file);
    }
    SvcSpeech* OpenSpeech() override { return new Speech; }
};

} // namespace

// C linkage keeps the name unmangled, so it can be looked up by name after loading. The object is
// built on the first call and shared by later ones; callers must not delete it.
extern "C" __attribute__((visibility("default"))) SvcAudioDevices* halvernAudioDevices()
{
    static Devices devices;
    return &devices;
}
