/*
 * Feeds simulated audio devices from one worker thread per run. start and retarget fill the device
 * map, and run scales each microphone block and writes it to the devices' files, feeding the
 * speaker a generated tone when a channel answers. m_mutex guards the settings and the map, so
 * changes made between blocks take effect with the next one. A run lasts as long as m_generation
 * keeps the number it was started with; stop raises that number, joins the thread and only then
 * clears the devices.
 */
#include "media/voice_link.h"
#include "base/thread_name.h"

#include "base/late_library.h"
#include "common_util.h"
#include "media/pane_sound.h"
#include "svc_audio.h"

#include <QDateTime>
#include <QDir>
#include <QFile>

#include <sndfile.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>

namespace svc::media {

namespace {

// Held also while the source is being called: once setSource returns, the previous source is not
// called again. A source must not call setSource itself.
std::mutex g_voiceSourceMutex;
VoiceSource g_voiceSource;

constexpr int kVoiceToneAmplitude = 6000;

// libsndfile, loaded when a first device of a talk or broadcast writes what
// it hears rather than with the library: linked, it brought its codecs' seven
// libraries into every program at start.
struct VoiceSndfile
{
    // decltype takes the signature from the header without referring to the symbol, so nothing has
    // to be linked.
    decltype(&::sf_open) open = nullptr;
    decltype(&::sf_writef_short) writefShort = nullptr;
    decltype(&::sf_command) command = nullptr;
    decltype(&::sf_close) close = nullptr;
    bool loaded() const { return open && writefShort && command && close; }
};

const VoiceSndfile& voiceSndfile()
{
    // Loading is tried once per process, by the first caller; a failed load is kept too, and
    // devices then get no file.
    static const VoiceSndfile lib = [] {
        VoiceSndfile l;
        const char* const purpose = "Voice files of the simulated devices";
        void* handle = svc::openLateLibrary("libsndfile.so.1", purpose);
        if (!handle)
            return l;
        const std::vector<void*> libs{handle};
        const auto sym = [&](const char* name) {
            return svc::lateLibrarySymbol(libs, name, purpose);
        };
        l.open = reinterpret_cast<decltype(l.open)>(sym("sf_open"));
        l.writefShort = reinterpret_cast<decltype(l.writefShort)>(sym("sf_writef_short"));
        l.command = reinterpret_cast<decltype(l.command)>(sym("sf_command"));
        l.close = reinterpret_cast<decltype(l.close)>(sym("sf_close"));
        return l;
    }();
    return lib;
}

} // namespace

// A simulated device of the talk or broadcast: its file and mute switch.
struct VoiceLink::Device
{
    SNDFILE* file = nullptr;
    bool muted = false;
    ~Device()
    {
        // The last owner of the Device closes the file. retarget and stop drop theirs under
        // m_mutex, which run holds while writing, so no block goes to a closed file.
        if (file)
            voiceSndfile().close(file);
    }
};

VoiceLink::VoiceLink(PaneSound& speaker)
    : m_speaker(speaker)
{}

VoiceLink::~VoiceLink()
{
    // Destroying a std::thread that is still joinable ends the program. stop also calls the
    // speaker, so the speaker must outlive the link.
    stop();
}

void VoiceLink::setSource(VoiceSource source)
{
    std::lock_guard<std::mutex> lock(g_voiceSourceMutex);
    g_voiceSource = std::move(source);
}

bool VoiceLink::soundDevicePresent()
{
    SvcAudioDevices* devices = SvcAudio();
    return devices && devices->HasInput() && devices->HasOutput();
}

double VoiceLink::toneOf(CHN_ID chnId)
{
    const unsigned long long id = static_cast<unsigned long long>(chnId);
    // Ten tones from 300 to 750 Hz, so channels can share one. High half 1 and low half 2 give 1 *
    // 7 + 2 = 9, hence 750 Hz.
    return 300.0 + 50.0 * double(((id >> 32) * 7 + (id & 0xffffffffULL)) % 10);
}

std::shared_ptr<VoiceLink::Device> VoiceLink::openDevice(CHN_ID chnId)
{
    // Called with m_mutex held, as it reads m_kind and writes m_files. If the file does not open,
    // the device stays in the map without one and m_files keeps the channel's earlier path.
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
    const VoiceSndfile& sndfile = voiceSndfile();
    if (sndfile.loaded())
        device->file = sndfile.open(QFile::encodeName(path).constData(), SFM_WRITE, &info);
    if (device->file)
        m_files[chnId] = path;
    return device;
}

void VoiceLink::start(const QString& kind, const std::vector<CHN_ID>& channels, CHN_ID answer)
{
    // Before the lock, because stop takes the same non-recursive mutex.
    stop();
    std::lock_guard<std::mutex> lock(m_mutex);
    m_kind = kind;
    for (CHN_ID chn : channels)
        m_devices[chn] = openDevice(chn);
    m_thread = svc::namedThread("voice-link", &VoiceLink::run, this, m_generation, answer);
}

void VoiceLink::retarget(const std::vector<CHN_ID>& channels)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::map<CHN_ID, std::shared_ptr<Device>> next;
    for (CHN_ID chn : channels) {
        auto it = m_devices.find(chn);
        // Going from channels 1 and 2 to 2 and 3, channel 2 keeps its file and mute switch, 3 gets
        // a new file, and 1 is closed when next goes out of scope.
        next[chn] = it != m_devices.end() ? it->second : openDevice(chn);
    }
    m_devices.swap(next);
}

void VoiceLink::stop()
{
    bool wasRunning = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Raised under the lock, so run cannot miss the change between testing its condition and
        // going to sleep.
        ++m_generation;
        wasRunning = m_thread.joinable();
    }
    m_wake.notify_all();
    // Joined without m_mutex, since run needs it to finish its block and see the new generation.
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
    // The upper bound keeps the scaled sample in run within 16 bits.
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
    // The machine's microphone, opened on this thread at the first block that
    // needs it; none (silence) when the machine has no microphone.
    std::unique_ptr<SvcAudioCapture> machineMic;
    bool machineMicOpened = false;
    std::vector<int16_t> mic(kVoiceBlock);
    std::vector<int16_t> sent(kVoiceBlock);
    std::vector<int16_t> heard(kVoiceBlock);
    const double step = answer >= 0 ? 2.0 * M_PI * toneOf(answer) / kVoiceSampleRate : 0.0;
    double phase = 0.0;
    long long blocks = 0;
    auto next = std::chrono::steady_clock::now();
    std::unique_lock<std::mutex> lock(m_mutex);
    while (m_generation == generation) {
        // Reading the microphone may take time; without the lock, setters and stop need not wait
        // for it. The generation is therefore tested again afterwards.
        lock.unlock();
        {
            std::lock_guard<std::mutex> source(g_voiceSourceMutex);
            if (g_voiceSource) {
                g_voiceSource(mic.data(), kVoiceBlock);
            } else {
                if (!machineMicOpened) {
                    // Set before the attempt, so a machine without a microphone is asked once per
                    // run, not at every block.
                    machineMicOpened = true;
                    if (SvcAudioDevices* devices = SvcAudio())
                        machineMic.reset(devices->StartCapture(kVoiceSampleRate));
                }
                if (machineMic)
                    machineMic->Read(mic.data(), kVoiceBlock);
                else
                    std::fill(mic.begin(), mic.end(), int16_t(0));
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
        // A muted device's file gets nothing and grows shorter than the talk, whereas a
        // switched-off microphone writes silence and keeps the time.
        for (auto& [chn, device] : m_devices) {
            if (!device->muted && device->file) {
                voiceSndfile().writefShort(device->file, sent.data(), kVoiceBlock);
                if (headerDue)
                    voiceSndfile().command(device->file, SFC_UPDATE_HEADER_NOW, nullptr, 0);
            }
        }
        if (answer >= 0) {
            for (int16_t& s : heard) {
                s = m_speakerOn ? int16_t(std::lround(kVoiceToneAmplitude * std::sin(phase))) : 0;
                phase += step;
                // A step is at most about 0.59 (750 Hz at 8000 samples a second), so one
                // subtraction is enough.
                if (phase > 2.0 * M_PI)
                    phase -= 2.0 * M_PI;
            }
            m_speaker.feed(answer, heard.data(), kVoiceBlock, kVoiceSampleRate);
        }
        // Counted from the previous deadline, not from now, so delays do not add up; after a late
        // block the wait returns at once until the pace is regained.
        next += std::chrono::milliseconds(20);
        m_wake.wait_until(lock, next, [&] { return m_generation != generation; });
    }
}

} // namespace svc::media
