/*
 * Buffers the library's sound between two threads: blocks are appended under a mutex as they come,
 * and the audio output pulls them out through the read side of this device. Starting, stopping and
 * volume changes of the output are queued to the object's own thread, while the buffer and the
 * volume value change at once on the caller's. A guarded pointer holds the one instance, which the
 * application object owns.
 */
#include "pane/pane_sound_output.h"

#include "svc_audio.h"

#include <QCoreApplication>
#include <QPointer>

#include <cstring>

namespace {

constexpr int kMaxVolume = 255;
// What may wait for the device: a second at the highest rate; older sound
// goes, so that the sound stays with the picture.
constexpr int kMaxPendingBytes = 48000 * 2;

QPointer<PaneSoundOutput>& installed()
{
    static QPointer<PaneSoundOutput> output;
    return output;
}

} // namespace

bool PaneSoundOutput::HasDevice()
{
    SvcAudioDevices* devices = SvcAudio();
    return devices && devices->HasOutput();
}

bool PaneSoundOutput::Install()
{
    if (!HasDevice() || !QCoreApplication::instance())
        return false;
    QPointer<PaneSoundOutput>& output = installed();
    if (!output)
        output = new PaneSoundOutput(QCoreApplication::instance());
    // Again each time: a library started anew has forgotten it.
    SvcSetSoundSink(output.data());
    return true;
}

PaneSoundOutput::PaneSoundOutput(QObject* parent)
    : QIODevice(parent)
{
    open(QIODevice::ReadOnly);
}

PaneSoundOutput::~PaneSoundOutput()
{
    SvcSetSoundSink(nullptr);
}

void PaneSoundOutput::Start(int sampleRate)
{
    {
        // Emptied here and not in the queued start, so that blocks written right after this call
        // are kept.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_pending.clear();
    }
    QMetaObject::invokeMethod(
        this, [this, sampleRate] { StartOutput(sampleRate); }, Qt::QueuedConnection);
}

void PaneSoundOutput::Write(const int16_t* samples, int count)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_pending.append(reinterpret_cast<const char*>(samples), count * int(sizeof(int16_t)));
    // Drops from the front: 95000 bytes waiting plus 1000 new samples make 97000, so the oldest
    // 1000 bytes go.
    if (m_pending.size() > kMaxPendingBytes)
        m_pending.remove(0, m_pending.size() - kMaxPendingBytes);
}

void PaneSoundOutput::SetVolume(int volume)
{
    m_volume = qBound(0, volume, kMaxVolume);
    QMetaObject::invokeMethod(
        this,
        [this] {
            // m_volume is read when this runs, so of several quick changes the last one counts; an
            // output started later takes its volume from there too.
            if (m_output)
                m_output->SetVolume(double(m_volume) / kMaxVolume);
        },
        Qt::QueuedConnection);
}

void PaneSoundOutput::Stop()
{
    QMetaObject::invokeMethod(
        this, [this] { StopOutput(); }, Qt::QueuedConnection);
}

void PaneSoundOutput::StartOutput(int sampleRate)
{
    StopOutput();
    if (SvcAudioDevices* devices = SvcAudio())
        m_output.reset(devices->StartPlayback(this, sampleRate, double(m_volume) / kMaxVolume));
}

void PaneSoundOutput::StopOutput()
{
    m_output.reset();
}

qint64 PaneSoundOutput::readData(char* data, qint64 maxSize)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // With 1000 bytes waiting and 4096 asked for, 1000 are copied, 3096 zeroed and 4096 reported.
    const qint64 n = qMin<qint64>(maxSize, m_pending.size());
    std::memcpy(data, m_pending.constData(), size_t(n));
    m_pending.remove(0, int(n));
    // A late block is silence rather than the end of the sound.
    if (n < maxSize)
        std::memset(data + n, 0, size_t(maxSize - n));
    return maxSize;
}

qint64 PaneSoundOutput::writeData(const char*, qint64)
{
    return -1;
}

#include "moc_pane_sound_output.cpp"
