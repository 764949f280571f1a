#pragma once

// The audio of two-way audio and of a voice broadcast: a thread of the
// library takes the local microphone in blocks of 20 ms (8 kHz, 16-bit mono),
// at the microphone volume, to every device of the talk or broadcast; the
// simulated device writes what it receives to a WAV file of its own in the
// data folder and, in two-way audio, answers with a tone of its channel that
// goes to the speaker (the pane sound's sink).

#include "svc_types.h"

#include <QString>

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace svc::media {

class PaneSound;

constexpr int kVoiceSampleRate = 8000;
constexpr int kVoiceBlock = kVoiceSampleRate / 50; // 20 ms

// Fills count samples of the microphone.
using VoiceSource = std::function<void(int16_t* samples, int count)>;

class VoiceLink
{
public:
    explicit VoiceLink(PaneSound& speaker);
    ~VoiceLink();

    // Starts the audio to the channels, ending what ran before; answer is
    // the channel whose voice comes back (two-way audio), -1 none. The
    // channels' files are named after kind ("talk", "broadcast").
    void start(const QString& kind, const std::vector<CHN_ID>& channels, CHN_ID answer);
    // The running audio goes to these channels from now on.
    void retarget(const std::vector<CHN_ID>& channels);
    void stop();
    bool running();

    void setMute(CHN_ID chnId, bool muted);
    void setMic(bool on, int volume);
    void setSpeaker(bool on);
    // The microphone the link reads; null = the machine's, silence without one.
    static void setSource(VoiceSource source);
    // Whether the machine has a microphone and a speaker.
    static bool soundDevicePresent();
    // The file the channel's device writes or wrote last; empty = none.
    QString fileOf(CHN_ID chnId);
    // The frequency of the tone a channel's device answers with.
    static double toneOf(CHN_ID chnId);

private:
    struct Device;
    void run(long long generation, CHN_ID answer);
    std::shared_ptr<Device> openDevice(CHN_ID chnId);

    PaneSound& m_speaker;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::thread m_thread;
    long long m_generation = 0;
    QString m_kind;
    std::map<CHN_ID, std::shared_ptr<Device>> m_devices;
    std::map<CHN_ID, QString> m_files;
    bool m_micOn = true;
    int m_micVolume = 128;
    bool m_speakerOn = true;
};

} // namespace svc::media
