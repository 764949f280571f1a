#include "media/voice_link.h"

#include "common_util.h"
#include "media/pane_sound.h"

#include <QAudioDeviceInfo>
#include <QAudioFormat>
#include <QAudioInput>
#include <QDateTime>
#include <QDir>
#include <QEventLoop>
#include <QFile>

#include <sndfile.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>

namespace svc::media {

namespace {

std::mutex g_voiceSourceMutex;
VoiceSource g_voiceSource;

constexpr int kVoiceToneAmplitude = 6000;

QAudioFormat voiceFormat()
{
    QAudioFormat f;
    f.setSampleRate(kVoiceSampleRate);
    f.setChannelCount(1);
    f.setSampleSize(16);
    f.setCodec(QStringLiteral("audio/pcm"));
    f.setByteOrder(QAudioFormat::LittleEndian);
    f.setSampleType(QAudioFormat::SignedInt);
    return f;
}

// The machine's microphone, read on the link's thread.
class VoiceMicrophone
{
public:
    VoiceMicrophone()
    {
        const QAudioDeviceInfo info = QAudioDeviceInfo::defaultInputDevice();
        if (info.isNull() || !info.isFormatSupported(voiceFormat()))
            return;
        m_input = std::make_unique<QAudioInput>(info, voiceFormat());
        m_io = m_input->start();
    }
    ~VoiceMicrophone()
    {
        if (m_input)
            m_input->stop();
    }
    // What the microphone gave since the last call, silence where it gave none.
    void read(int16_t* samples, int count)
    {
        std::fill(samples, samples + count, int16_t(0));
        if (!m_io)
            return;
        m_loop.processEvents();
        m_io->read(reinterpret_cast<char*>(samples), qint64(count) * 2);
    }

private:
    std::unique_ptr<QAudioInput> m_input;
    QIODevice* m_io = nullptr;
    QEventLoop m_loop;
};

} // namespace

// A simulated device of the talk or broadcast: its file and mute switch.
struct VoiceLink::Device
{
    SNDFILE* file = nullptr;
    bool muted = false;
    ~Device()
    {
        if (file)
            sf_close(file);
    }
};

VoiceLink::VoiceLink(PaneSound& speaker)
    : m_speaker(speaker)
{}

VoiceLink::~VoiceLink()
{
    stop();
}

void VoiceLink::setSource(VoiceSource source)
{
    std::lock_guard<std::mutex> lock(g_voiceSourceMutex);
    g_voiceSource = std::move(source);
}

bool VoiceLink::soundDevicePresent()
{
    return !QAudioDeviceInfo::defaultInputDevice().isNull()
           && !QAudioDeviceInfo::defaultOutputDevice().isNull();
}

double VoiceLink::toneOf(CHN_ID chnId)
{
    const unsigned long long id = static_cast<unsigned long long>(chnId);
    return 300.0 + 50.0 * double(((id >> 32) * 7 + (id & 0xffffffffULL)) % 10);
}

std::shared_ptr<VoiceLink::Device> VoiceLink::openDevice(CHN_ID chnId)
{
    auto device = std::make_shared<Device>();
    const QString folder = CCommonUtil::GetDefaultDataPath() + QStringLiteral("voice/");
    QDir().mkpath(folder);
    const QString path = folder
                         + QStringLiteral("%1-%2-%3.wav")
                               .arg(m_kind)
                               .arg(chnId)
                               .arg(QDateTime::currentDateTime().toString(
                                   QStringLiteral("yyyyMMdd-HHmmsszzz")));
    SF_INFO info = {};
    info.samplerate = kVoiceSampleRate;
    info.channels = 1;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    device->file = sf_open(QFile::encodeName(path).constData(), SFM_WRITE, &info);
    if (device->file)
        m_files[chnId] = path;
    return device;
}

void VoiceLink::start(const QString& kind, const std::vector<CHN_ID>& channels, CHN_ID answer)
{
    stop();
    std::lock_guard<std::mutex> lock(m_mutex);
    m_kind = kind;
    for (CHN_ID chn : channels)
        m_devices[chn] = openDevice(chn);
    m_thread = std::thread(&VoiceLink::run, this, m_generation, answer);
}

void VoiceLink::retarget(const std::vector<CHN_ID>& channels)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::map<CHN_ID, std::shared_ptr<Device>> next;
    for (CHN_ID chn : channels) {
        auto it = m_devices.find(chn);
        next[chn] = it != m_devices.end() ? it->second : openDevice(chn);
    }
    m_devices.swap(next);
}

void VoiceLink::stop()
{
    bool wasRunning = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        ++m_generation;
        wasRunning = m_thread.joinable();
    }
    m_wake.notify_all();
    if (m_thread.joinable())
        m_thread.join();
    std::lock_guard<std::mutex> lock(m_mutex);
    m_devices.clear();
    if (wasRunning)
        m_speaker.endFeed();
}

bool VoiceLink::running()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_thread.joinable();
}

void VoiceLink::setMute(CHN_ID chnId, bool muted)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_devices.find(chnId);
    if (it != m_devices.end())
        it->second->muted = muted;
}

void VoiceLink::setMic(bool on, int volume)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_micOn = on;
    m_micVolume = std::clamp(volume, 0, 255);
}

void VoiceLink::setSpeaker(bool on)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_speakerOn = on;
}

QString VoiceLink::fileOf(CHN_ID chnId)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_files.find(chnId);
    return it == m_files.end() ? QString() : it->second;
}

void VoiceLink::run(long long generation, CHN_ID answer)
{
    std::unique_ptr<VoiceMicrophone> machineMic;
    std::vector<int16_t> mic(kVoiceBlock);
    std::vector<int16_t> sent(kVoiceBlock);
    std::vector<int16_t> heard(kVoiceBlock);
    const double step = answer >= 0 ? 2.0 * M_PI * toneOf(answer) / kVoiceSampleRate : 0.0;
    double phase = 0.0;
    long long blocks = 0;
    auto next = std::chrono::steady_clock::now();
    std::unique_lock<std::mutex> lock(m_mutex);
    while (m_generation == generation) {
        lock.unlock();
        {
            std::lock_guard<std::mutex> source(g_voiceSourceMutex);
            if (g_voiceSource) {
                g_voiceSource(mic.data(), kVoiceBlock);
            } else {
                if (!machineMic)
                    machineMic = std::make_unique<VoiceMicrophone>();
                machineMic->read(mic.data(), kVoiceBlock);
            }
        }
        lock.lock();
        if (m_generation != generation)
            break;
        // Full volume passes the microphone unchanged; a muted one sends silence.
        for (int i = 0; i < kVoiceBlock; ++i)
            sent[std::size_t(i)] = m_micOn ? int16_t(int(mic[std::size_t(i)]) * m_micVolume / 255)
                                           : int16_t(0);
        // Once a second each file's header catches up with its length, so
        // that a file plays while it grows; every block would cost a seek.
        const bool headerDue = ++blocks % 50 == 0;
        for (auto& [chn, device] : m_devices) {
            if (!device->muted && device->file) {
                sf_writef_short(device->file, sent.data(), kVoiceBlock);
                if (headerDue)
                    sf_command(device->file, SFC_UPDATE_HEADER_NOW, nullptr, 0);
            }
        }
        if (answer >= 0) {
            for (int16_t& s : heard) {
                s = m_speakerOn ? int16_t(std::lround(kVoiceToneAmplitude * std::sin(phase))) : 0;
                phase += step;
                if (phase > 2.0 * M_PI)
                    phase -= 2.0 * M_PI;
            }
            m_speaker.feed(answer, heard.data(), kVoiceBlock, kVoiceSampleRate);
        }
        next += std::chrono::milliseconds(20);
        m_wake.wait_until(lock, next, [&] { return m_generation != generation; });
    }
}

} // namespace svc::media
