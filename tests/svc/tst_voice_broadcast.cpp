// The voice family through the facade: the site's audio channels and their
// masks, a broadcast with one result per channel and event 40, the voice
// state reaching its observers, and the real audio path on the null sink:
// what the microphone gives reaches the devices' WAV files at the microphone
// volume, a muted channel's file stops, and two-way audio answers with the
// channel's tone.

#include "event_recorder.h"
#include "library_under_test.h"
#include "service_manager.h"
#include "sim_site.h"
#include "svc_audio.h"
#include "svc_pane_sound.h"
#include "test_env.h"

#include "../../svc/src/voice_hooks.h"

#include <QFile>
#include <QtTest>

#include <atomic>
#include <cmath>
#include <mutex>
#include <vector>

using HalvernTest::lib;

using HalvernTest::deviceNamed;
using HalvernTest::firstChannelOf;

namespace {

// The return code is dropped on purpose of brevity only in the sense that a failed query shows up
// as a list of the wrong size, which each caller checks.
std::list<CChannelBean> audioChannels(DEV_ID dev, unsigned int mask)
{
    std::list<CChannelBean> out;
    lib()->DevGetChannelList(dev, CHANNEL_TYPE_AUDIO, mask, out);
    return out;
}

// The samples of a 16-bit mono WAV file's data chunk.
std::vector<int16_t> wavSamples(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray all = f.readAll();
    // The first 12 bytes are "RIFF", a size and "WAVE"; the chunks start right after them.
    if (all.size() < 12 || !all.startsWith("RIFF") || all.mid(8, 4) != "WAVE")
        return {};
    int pos = 12;
    while (pos + 8 <= all.size()) {
        const QByteArray id = all.mid(pos, 4);
        quint32 size = 0;
        // Copied with memcpy because pos need not be aligned for a 32-bit read. WAV sizes are
        // little-endian, so this relies on a little-endian machine.
        memcpy(&size, all.constData() + pos + 4, 4);
        if (id == "data") {
            // The size in the header can be larger than what the file holds, so it is cut to the
            // bytes present. With 1001 bytes left and a claimed size of 4800, bytes / 2 gives 500
            // samples and the odd byte is dropped.
            const int bytes = std::min<int>(int(size), all.size() - pos - 8);
            std::vector<int16_t> out(std::size_t(bytes / 2));
            memcpy(out.data(), all.constData() + pos + 8, out.size() * 2);
            return out;
        }
        // Chunks are padded to an even length and the size does not include the padding: a chunk
        // of 5 bytes moves pos on by 8 + 5 + 1 = 14.
        pos += 8 + int(size + (size & 1));
    }
    return {};
}

// A microphone that says a known pattern: sample n of the whole talk is
// pattern(n), so a file holds it from its first sample on.
struct PatternMic
{
    // The values run from -16000 to 15999 and fit 16 bits: pattern(0) is -16000 and pattern(1) is
    // -8081. As 7919 shares no factor with 32000, a value returns only after 32000 samples, so a
    // lost or shifted sample shows up at once.
    static int16_t pattern(long long n) { return int16_t((n * 7919) % 32000 - 16000); }
    // Atomic because the tests read it while the microphone source may be running on another
    // thread. It also serves as their clock: it tells how many samples have been taken.
    std::atomic<long long> next{0};
    // Starts the pattern again from sample 0, so a test calls this just before its broadcast to
    // line up the file with pattern(0). The source keeps a pointer to this object, which must stay
    // alive until the source is replaced.
    void install()
    {
        next = 0;
        svc::setVoiceMicSource([this](int16_t* samples, int count) {
            for (int i = 0; i < count; ++i)
                samples[i] = pattern(next++);
        });
    }
};

// Keeps what the speaker gets.
class CaptureSink : public SvcSoundSink
{
public:
    void Start(int rate) override { m_rate = rate; }
    // May be called from an audio thread while the test polls samples(), so both take the lock.
    void Write(const int16_t* samples, int count) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_samples.insert(m_samples.end(), samples, samples + count);
    }
    void SetVolume(int v) override { m_volume = v; }
    int Volume() const override { return m_volume; }
    // Keeps the samples, so that a test can still read them once the talk has ended.
    void Stop() override {}
    // Returns a copy, so the caller can work through it while more samples arrive.
    std::vector<int16_t> samples()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_samples;
    }
    int rate() const { return m_rate; }

private:
    std::mutex m_mutex;
    std::vector<int16_t> m_samples;
    std::atomic<int> m_rate{0};
    int m_volume = 100;
};

// Copies each state under a lock instead of keeping the pointer, so the test can read it at any
// later time. Until the first Update, last() returns a default state; count() tells the two apart.
class VoiceRecorder : public IObserver<CVoiceStateInfo>
{
public:
    void Update(CVoiceStateInfo* state) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_last = *state;
        ++m_count;
    }
    CVoiceStateInfo last()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_last;
    }
    int count()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_count;
    }

private:
    std::mutex m_mutex;
    CVoiceStateInfo m_last;
    int m_count = 0;
};

} // namespace

class VoiceBroadcastTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void audioChannelsOfTheSite();
    void broadcastResultsAndEvents();
    void microphoneReachesTheDevices_data();
    void microphoneReachesTheDevices();
    void mutedChannelStops();
    void twoWayAudioAnswersWithTheTone();
    void refusals();
    void cleanupTestCase();

private:
    // Each stays -1 until initTestCase finds its channel. The camera of m_audio3 is offline, which
    // the broadcast and the refusal tests depend on.
    CHN_ID m_audio1 = -1, m_audio2 = -1, m_audio3 = -1, m_audio4 = -1;
    CHN_ID m_video1 = -1;
    DEV_ID m_nvr = -1;
    PatternMic m_mic;
};

void VoiceBroadcastTest::initTestCase()
{
    // Written before the service starts, so that the service comes up with these devices. Camera
    // 03 is offline, and each of the four cameras has an audio channel.
    HalvernTest::writeSite({{"Recorders", 1},
                            {"RecorderChannels", 4},
                            {"RecorderAudioInputs", 2},
                            {"Cameras", 4},
                            {"OfflineCameras", 3},
                            {"AudioCameras", "1,2,3,4"}});
    QCOMPARE(lib()->StartupService(), 0);
    QCOMPARE(HalvernTest::loginAdmin(), 0);
    m_nvr = deviceNamed("NVR 01");
    m_video1 = firstChannelOf("Camera 01");
    // Gives -1 unless the device has exactly one audio channel, so the check below catches a
    // missing device as well as an unexpected second channel.
    auto one = [](const char* name) {
        const auto list = audioChannels(deviceNamed(name), 0);
        return list.size() == 1 ? list.front().chnId : -1;
    };
    m_audio1 = one("Camera 01");
    m_audio2 = one("Camera 02");
    m_audio3 = one("Camera 03");
    m_audio4 = one("Camera 04");
    QVERIFY(m_audio1 > 0 && m_audio2 > 0 && m_audio3 > 0 && m_audio4 > 0);
    m_mic.install();
}

void VoiceBroadcastTest::audioChannelsOfTheSite()
{
    const auto cam = audioChannels(deviceNamed("Camera 01"), SVC_AUDIO_MASK_TALK_ANY);
    QCOMPARE(int(cam.size()), 1);
    QCOMPARE(cam.front().ipcFlag, 1);
    QCOMPARE(cam.front().linkedVideo, m_video1);
    QCOMPARE(cam.front().type, int(CHANNEL_TYPE_AUDIO));

    const auto nvr = audioChannels(m_nvr, SVC_AUDIO_MASK_BROADCAST);
    QCOMPARE(int(nvr.size()), 2);
    for (const CChannelBean& c : nvr) {
        // The recorder's two inputs have ipcFlag 0, where the camera's own microphone has 1 and is
        // linked to its video channel.
        QCOMPARE(c.ipcFlag, 0);
        QVERIFY(c.ability & SVC_AUDIO_MASK_RECORDER);
    }
    // A video channel is no audio channel.
    std::list<CChannelBean> video;
    QCOMPARE(lib()->DevGetChannelList(deviceNamed("Camera 01"), CHANNEL_TYPE_VIDEO, 0, video), 0);
    QCOMPARE(int(video.size()), 1);
}

void VoiceBroadcastTest::broadcastResultsAndEvents()
{
    VoiceRecorder observer;
    QCOMPARE(lib()->AvAttachVoiceTalkManager(&observer), 0);
    EventRecorder events(EVENT_GROUP_BROADCAST);
    // The offline channel is in the middle and the ids are not in rising order, so the checks show
    // that results keep the order of the request and that one failure does not stop the channels
    // after it. The call itself still returns 0.
    QCOMPARE(lib()->AvStartBroadcast({m_audio1, m_audio3, m_audio2}), 0);

    CVoiceStateInfo state;
    lib()->AvGetVoiceStatus(state);
    QCOMPARE(state.bBroadcastOn, 1);
    QList<int> results;
    QList<long long> ids;
    for (const CBatchTaskResult& item : state.broadcastChns) {
        ids << item.lId;
        results << item.nResult;
    }
    QCOMPARE(ids, (QList<long long>{m_audio1, m_audio3, m_audio2}));
    QCOMPARE(results, (QList<int>{0, int(SvcErr::DEVICE_OFFLINE), 0}));
    QTRY_VERIFY(observer.count() > 0 && observer.last().bBroadcastOn == 1);
    QTRY_VERIFY(events.count(SvcEvent::BROADCAST_STATE) >= 1);

    // Two-way audio ends the broadcast, which is announced.
    const int before = events.count(SvcEvent::BROADCAST_STATE);
    QCOMPARE(lib()->AvStartIntercom(m_audio4), 0);
    lib()->AvGetVoiceStatus(state);
    QCOMPARE(state.bBroadcastOn, 0);
    QVERIFY(state.broadcastChns.empty());
    QCOMPARE(state.nTalkFlag, 1);
    QCOMPARE(state.lTalkChnId, m_audio4);
    QTRY_VERIFY(events.count(SvcEvent::BROADCAST_STATE) > before);
    QTRY_COMPARE(observer.last().lTalkChnId, m_audio4);
    QCOMPARE(lib()->AvStopIntercom(), 0);
    QTRY_COMPARE(observer.last().nTalkFlag, 0);
    // The observer is a local variable, so the library has to let go of it before it is destroyed.
    lib()->AvDetachVoiceTalkManager(&observer);
}

void VoiceBroadcastTest::microphoneReachesTheDevices_data()
{
    QTest::addColumn<int>("volume");
    QTest::addColumn<bool>("muted");
    QTest::newRow("full volume") << 255 << false;
    QTest::newRow("half volume") << 128 << false;
    QTest::newRow("muted") << 255 << true;
}

void VoiceBroadcastTest::microphoneReachesTheDevices()
{
    QFETCH(int, volume);
    QFETCH(bool, muted);
    QCOMPARE(lib()->AvSetMicVolume(volume), 0);
    QCOMPARE(muted ? lib()->AvMicClose() : lib()->AvMicOpen(), 0);
    // Resets the pattern after the volume and mute state are set, so the first sample of each file
    // is pattern(0).
    m_mic.install();
    const std::list<long long> three{m_audio1, m_audio2, m_audio4};
    QCOMPARE(lib()->AvStartBroadcast(three), 0);
    // At 8000 samples a second, 8000 * 3 / 10 = 2400 samples. The files are read only after the
    // broadcast has been stopped.
    QTRY_VERIFY(m_mic.next > 8000 * 3 / 10); // 300 ms of voice
    QCOMPARE(lib()->AvStopBroadcast(), 0);
    // Opens the microphone again after the muted row, since the setting would otherwise carry over
    // into the next slots.
    lib()->AvMicOpen();

    std::vector<std::vector<int16_t>> files;
    for (long long chn : three)
        files.push_back(wavSamples(svc::voiceFileOf(chn)));
    QVERIFY(files[0].size() >= 2400);
    QVERIFY(files[0] == files[1]);
    QVERIFY(files[0] == files[2]);
    const std::vector<int16_t>& got = files[0];
    for (std::size_t n = 0; n < got.size(); ++n) {
        // A muted microphone gives zeros and not a shorter file. Otherwise the sample is scaled in
        // whole numbers and rounded towards zero: pattern(0) at volume 128 is -16000 * 128 / 255 =
        // -8031.
        const int expected = muted ? 0 : PatternMic::pattern(long(n)) * volume / 255;
        if (got[n] != expected)
            QFAIL(qPrintable(
                QStringLiteral("sample %1: %2, expected %3").arg(n).arg(got[n]).arg(expected)));
    }
}

void VoiceBroadcastTest::mutedChannelStops()
{
    lib()->AvSetMicVolume(255);
    m_mic.install();
    QCOMPARE(lib()->AvStartBroadcast({m_audio1, m_audio2}), 0);
    QTRY_VERIFY(m_mic.next > 800);
    QCOMPARE(lib()->AvCtrlBroadcastVoice(m_audio2, 0), 0);
    // Read after the mute call has returned, so it is an upper limit for what the muted channel's
    // file can hold. Read before the call, it could be too low, as the microphone keeps running
    // meanwhile.
    const long long mutedAt = m_mic.next;
    QTRY_VERIFY(m_mic.next > mutedAt + 2400);
    QCOMPARE(lib()->AvStopBroadcast(), 0);
    const auto kept = wavSamples(svc::voiceFileOf(m_audio1));
    const auto cut = wavSamples(svc::voiceFileOf(m_audio2));
    QVERIFY(long(cut.size()) <= mutedAt);
    // This must come before the comparison below, which reads as many samples from kept as cut
    // has.
    QVERIFY(kept.size() >= cut.size() + 2400);
    QVERIFY(std::equal(cut.begin(), cut.end(), kept.begin()));
    // Only a channel of the running broadcast can be muted.
    QCOMPARE(lib()->AvCtrlBroadcastVoice(m_audio2, 1), int(SvcErr::NOT_FOUND));
}

void VoiceBroadcastTest::twoWayAudioAnswersWithTheTone()
{
    CaptureSink sink;
    SvcSetSoundSink(&sink);
    QCOMPARE(lib()->AvStartIntercom(m_audio1), 0);
    QTRY_VERIFY(sink.samples().size() >= 8000 / 2);
    QCOMPARE(lib()->AvStopIntercom(), 0);
    // Taken out only after the talk has stopped and before the local sink is destroyed.
    SvcSetSoundSink(nullptr);
    QCOMPARE(sink.rate(), 8000);
    const auto got = sink.samples();
    // Frequency from the rising zero crossings.
    int first = -1, last = -1, crossings = 0;
    for (std::size_t i = 1; i < got.size(); ++i) {
        // The signal rises through zero once in each period, so counting just this direction
        // counts each period once.
        if (got[i - 1] < 0 && got[i] >= 0) {
            if (first < 0)
                first = int(i);
            last = int(i);
            ++crossings;
        }
    }
    // Also guards the division below: with more than one crossing, last is greater than first.
    QVERIFY(crossings > 10);
    // Between the first and last crossing lie crossings - 1 periods. Three crossings at samples
    // 10, 30 and 50 would give 2 * 8000 / 40 = 400 Hz.
    const double measured = (crossings - 1) * 8000.0 / double(last - first);
    const double tone = svc::voiceToneOf(m_audio1);
    QVERIFY2(std::abs(measured - tone) <= tone * 0.02,
             qPrintable(QStringLiteral("%1 Hz, expected %2 Hz").arg(measured).arg(tone)));
    // The talk's own file has the microphone.
    QVERIFY(!wavSamples(svc::voiceFileOf(m_audio1)).empty());
    CVoiceStateInfo state;
    lib()->AvGetVoiceStatus(state);
    QCOMPARE(state.nTalkFlag, 0);
    // The sound module loads from beside the library, and the state tells
    // what it finds on this machine.
    SvcAudioDevices* devices = SvcAudio();
    QVERIFY(devices);
    // The flag is set when either the input or the output is missing, so the check holds on
    // machines with and without sound hardware.
    QCOMPARE(state.bNoSoundDevice != 0, !(devices->HasInput() && devices->HasOutput()));
}

void VoiceBroadcastTest::refusals()
{
    std::list<long long> tooMany;
    // The <= adds one channel more than the limit allows.
    for (int i = 0; i <= SVC_BROADCAST_MAX_CHANNELS; ++i)
        tooMany.push_back(m_audio1);
    QCOMPARE(lib()->AvStartBroadcast(tooMany), int(SvcErr::INVALID_PARAM));
    QCOMPARE(lib()->AvStartBroadcast({}), int(SvcErr::INVALID_PARAM));
    // No broadcast is running at this point, since the earlier slots stopped theirs, so there is
    // nothing to modify.
    QCOMPARE(lib()->AvModifyBroadcast({m_audio1}), int(SvcErr::NOT_FOUND));
    // Two-way audio has a single partner, so an offline device fails the call itself, where a
    // broadcast reports it in that channel's result.
    QCOMPARE(lib()->AvStartIntercom(m_audio3), int(SvcErr::DEVICE_OFFLINE));
    // A request still being processed refuses a broadcast.
    svc::setVoiceRequest(1, m_audio1);
    QCOMPARE(lib()->AvStartBroadcast({m_audio1}), int(SvcErr::FAILED));
    // Clears the pending request, which would otherwise go on refusing broadcasts.
    svc::setVoiceRequest(0, -1);
}

void VoiceBroadcastTest::cleanupTestCase()
{
    // The source points to m_mic, so it is removed before the service is taken down and this
    // object is destroyed.
    svc::setVoiceMicSource(nullptr);
    CServiceManager::DelInstance();
}

HALVERN_TEST_MAIN(VoiceBroadcastTest)
#include "tst_voice_broadcast.moc"
