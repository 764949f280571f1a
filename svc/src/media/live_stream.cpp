#include "media/live_stream.h"

#include "base/log.h"
#include "core/core.h"
#include "media/ffmpeg_lib.h"
#include "media/frame_engine.h"
#include "media/frame_painter.h"
#include "media/heap_return.h"
#include "media/live_sinks.h"
#include "media/live_sound.h"
#include "media/pane_output.h"
#include "media/play_registry.h"
#include "media/rtsp_challenge.h"
#include "media/video_file.h"
#include "onvif/stream_lookup.h"
#include "svc_clock.h"
#include "svc_codes.h"
#include "svc_errors.h"
#include "svc_event_codes.h"

#include <QUrl>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <future>
#include <map>
#include <system_error>
#include <thread>
#include <vector>

#if defined(__GLIBC__)
#include <pthread.h>
#endif

namespace svc {
namespace media {

namespace {

// What the stream measures of itself (its pictures and bytes a second, the
// moment its pane takes to show) is real time; when it is opened again runs
// on the library's clock, as the rest of the library's schedules do.
using LiveClock = std::chrono::steady_clock;

// The waits between the openings of a stream that dropped or could not be
// opened: a second for the first minute the camera is away (a restart or a
// pulled cable is over in that time, and the pane plays soon after), then
// doubled after each failure up to the longest.
constexpr std::chrono::seconds kLiveFirstRetry(1);
constexpr std::chrono::seconds kLiveLastRetry(30);
constexpr std::chrono::seconds kLiveQuickRetries(60);
// A stream that delivers nothing for longer has lost the camera: its pane
// says so.
constexpr int kLiveSocketTimeoutMs = 3000;
// How long a stream chosen by the pane's size waits for the pane to have one.
constexpr std::chrono::milliseconds kLivePaneSizeWait(250);
// How often a running stream makes sure its pane still shows its slot.
constexpr std::chrono::seconds kLiveSlotCheck(1);
// How long a snapshot of a stream that nothing shows waits for its picture:
// more than a camera's longest distance of key frames.
constexpr std::chrono::seconds kLiveSnapshotWait(5);

struct LiveStream
{
    N_HWND hWnd = nullptr;
    CHN_ID chnId = -1;
    int wanted = 0; // as asked; SVC_ANY_STREAM: chosen by the pane's size
    unsigned int caps = 0;
    // Read for its recordings alone: no pane shows it, none is told of it.
    bool headless = false;
    std::thread thread;
    std::atomic<bool> stopping{false};
    // The camera answers again: a stream waiting to be opened again is
    // opened now rather than after its wait.
    std::atomic<bool> retryNow{false};
    bool basicRefusalLogged = false; // the stream's thread's
    std::mutex mutex;
    std::condition_variable cv;
    // Under mutex:
    int stream = 0; // the one played
    std::shared_ptr<FrameSlot> slot;
    bool up = false;
    QString codec;
    int width = 0;
    int height = 0;
    std::deque<LiveClock::time_point> pictures;              // of the last two seconds
    std::deque<std::pair<LiveClock::time_point, int>> bytes; // of the last two seconds
    std::shared_ptr<AVFrame> newest;                         // the newest decoded picture
    QSize paneSize;
    // Whether its pictures are decoded now (a pane shows them), and how
    // many were; a snapshot of a stream read without decoding asks for
    // one (pictureWanted) and waits on cv.
    bool decoding = false;
    qint64 decoded = 0; // across its openings
    bool pictureWanted = false;

    LiveSinks sinks;
};

void dropOlderThanTwoSeconds(LiveStream& s, LiveClock::time_point now)
{
    const auto since = now - std::chrono::seconds(2);
    while (!s.pictures.empty() && s.pictures.front() < since)
        s.pictures.pop_front();
    while (!s.bytes.empty() && s.bytes.front().first < since)
        s.bytes.pop_front();
}

struct LiveStreams : FamilyState
{
    // The registry is made first, so that it outlives the streams.
    explicit LiveStreams(Core& c)
        : registry(c.family<PlayRegistry>())
    {}
    ~LiveStreams() override { stop(); }

    void stop() override
    {
        std::map<N_HWND, std::shared_ptr<LiveStream>> all;
        {
            std::lock_guard<std::mutex> lock(mutex);
            all.swap(running);
        }
        for (auto& s : all) {
            registry.setLiveStream(s.first, false);
            end(s.second);
        }
    }

    static void end(const std::shared_ptr<LiveStream>& s)
    {
        s->stopping = true;
        {
            std::lock_guard<std::mutex> lock(s->mutex);
        }
        s->cv.notify_all();
        if (s->thread.joinable())
            s->thread.join();
    }

    std::shared_ptr<LiveStream> find(N_HWND hWnd)
    {
        std::lock_guard<std::mutex> lock(mutex);
        auto it = running.find(hWnd);
        return it == running.end() ? nullptr : it->second;
    }

    PlayRegistry& registry;
    std::mutex mutex;
    std::map<N_HWND, std::shared_ptr<LiveStream>> running;
    std::map<N_HWND, QSize> paneSizes; // the last size each handle's pane drew at

    // The one handle whose sound is on, and where its sound goes. Held while
    // a block is handed over, so that an end waits for the block.
    std::mutex soundMutex;
    N_HWND soundWnd = nullptr;
    std::shared_ptr<LiveSoundTarget> sound;
};

LiveStreams* liveStreams()
{
    Core* c = existingCore();
    return c ? &c->family<LiveStreams>() : nullptr;
}

// The address with the credentials in it, for the stream's reader alone.
QString urlWithCredentials(const onvif::StreamEndpoint& ep)
{
    const QString uri = QString::fromStdString(ep.uri);
    const int scheme = uri.indexOf(QLatin1String("://"));
    if (scheme < 0 || ep.user.empty())
        return uri;
    QString url = uri.left(scheme + 3);
    url += QString::fromLatin1(QUrl::toPercentEncoding(QString::fromStdString(ep.user)));
    url += QLatin1Char(':');
    url += QString::fromLatin1(QUrl::toPercentEncoding(QString::fromStdString(ep.password)));
    url += QLatin1Char('@');
    url += uri.mid(scheme + 3);
    return url;
}

// What the log says for a stream: its address, without any credentials.
QString loggedName(const onvif::StreamEndpoint& ep)
{
    QUrl url(QString::fromStdString(ep.uri));
    url.setUserInfo(QString());
    return url.toString();
}

// Under the registry's lock, the handle's play of this stream's channel
// (live); null when the handle plays something else now.
PlayCtrl* playOf(PlayRegistry& reg, const LiveStream& s)
{
    PlayCtrl* c = const_cast<PlayCtrl*>(reg.findLocked(s.hWnd));
    return c && c->state == PlayState::LIVE && c->chnId == s.chnId ? c : nullptr;
}

// A fresh slot for the pane and the drawing brought in line with it.
std::shared_ptr<FrameSlot> attachSlot(LiveStream& s)
{
    Core* c = existingCore();
    if (!c)
        return nullptr;
    std::shared_ptr<FrameSlot> slot = c->family<FrameEngine>().attachExternal(s.hWnd);
    std::lock_guard<std::mutex> lock(s.mutex);
    s.slot = slot;
    return slot;
}

// The pictures come: the pane plays again where its play dropped.
void streamUp(LiveStream& s)
{
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        s.up = true;
    }
    bool resumed = false;
    if (Core* c = existingCore()) {
        PlayRegistry& reg = c->family<PlayRegistry>();
        std::lock_guard<std::mutex> lock(reg.mutex());
        if (PlayCtrl* ctrl = playOf(reg, s)) {
            if (!ctrl->playing) {
                reg.resumeLocked(s.hWnd, *ctrl, s.caps);
                resumed = true;
            }
        }
    }
    if (resumed)
        syncDrawing(s.hWnd);
}

// The camera answers: said once its first picture is on its way to the
// pane, which neither the device's record nor the log line waits for.
void streamAnswers(LiveStream& s, bool& reported)
{
    if (!reported) {
        onvif::reportRealStreamState(s.chnId, true);
        reported = true;
    }
    svcLog(2, "svc/media", __LINE__,
           QStringLiteral("Live stream of channel [%1] plays").arg(s.chnId));
}

// The stream dropped or could not be opened: recordings end their piece,
// the pane shows why (code: its video resumes by itself, or what keeps it
// away), the camera is reported.
void streamDown(LiveStream& s, bool& reported, bool first, int code)
{
    // A pane whose camera refuses the account, or restarts, says so rather
    // than that its video resumes by itself.
    if (code == kStreamResumeCode) {
        if (const int device = onvif::realDeviceDownCode(s.chnId))
            code = device;
    }
    s.sinks.lost();
    bool dropped = false;
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        s.up = false;
        s.pictures.clear();
        s.bytes.clear();
    }
    if (Core* c = existingCore()) {
        PlayRegistry& reg = c->family<PlayRegistry>();
        std::lock_guard<std::mutex> lock(reg.mutex());
        if (PlayCtrl* ctrl = playOf(reg, s))
            dropped = reg.downLocked(s.hWnd, *ctrl, code);
    }
    if (dropped)
        syncDrawing(s.hWnd); // the slot goes: the pane shows no picture
    if (reported || first) {
        onvif::reportRealStreamState(s.chnId, false);
        reported = false;
    }
}

// Whether the stream's account goes to its reader, asked of the server
// before each opening: 0 and give set for a server that offers Digest (or
// speaks TLS); 0 and give clear for one that asks for no account or cannot
// be asked, so that a server whose challenge changes by the opening finds
// no password to answer with; BASIC_AUTH_REFUSED for one that asks for
// Basic alone, unless the device's record allows it (logged once a stream).
int accountFor(LiveStream& s, const onvif::StreamEndpoint& ep, bool& give)
{
    give = false;
    if (ep.user.empty())
        return SvcErr::OK;
    const QString uri = QString::fromStdString(ep.uri);
    if (uri.startsWith(QLatin1String("rtsps://"), Qt::CaseInsensitive)) {
        give = true;
        return SvcErr::OK;
    }
    switch (probeRtspChallenge(uri, kLiveSocketTimeoutMs, [&s] { return s.stopping.load(); })) {
    case RtspChallenge::DIGEST: give = true; return SvcErr::OK;
    case RtspChallenge::BASIC_ONLY:
        if (ep.allowBasic) {
            give = true;
            return SvcErr::OK;
        }
        if (!s.basicRefusalLogged) {
            s.basicRefusalLogged = true;
            svcLog(3, "svc/media", __LINE__,
                   QStringLiteral("Live stream of channel [%1]: %2 asks for the password by "
                                  "Basic authentication without TLS; not sent (the device's "
                                  "record does not allow it)")
                       .arg(s.chnId)
                       .arg(loggedName(ep)));
        }
        return SvcErr::BASIC_AUTH_REFUSED;
    case RtspChallenge::NONE:
    case RtspChallenge::OTHER:
    case RtspChallenge::NO_ANSWER: break;
    }
    return SvcErr::OK;
}

// Waits for the pane to have a size (a stream chosen by it), at most a
// moment: the pane shows itself right after the play is asked for.
QSize waitForPaneSize(LiveStream& s)
{
    const auto until = LiveClock::now() + kLivePaneSizeWait;
    std::unique_lock<std::mutex> lock(s.mutex);
    for (;;) {
        QSize size;
        if (s.slot) {
            std::lock_guard<std::mutex> slotLock(s.slot->mutex);
            size = s.slot->size;
        }
        if (!size.isEmpty() || s.stopping || LiveClock::now() >= until)
            return size;
        s.cv.wait_for(lock, std::chrono::milliseconds(10));
    }
}

// The stream to open now, and its endpoint; false when the channel has none.
bool endpointFor(LiveStream& s, onvif::StreamEndpoint& ep)
{
    int stream = s.wanted;
    if (s.wanted == SVC_ANY_STREAM) {
        QSize size = waitForPaneSize(s);
        stream = chooseRealStream(s.chnId, SVC_ANY_STREAM, size);
    }
    if (!onvif::realChannelStream(s.chnId, stream, ep))
        return false;
    bool changed = false;
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        changed = s.stream != ep.stream;
        s.stream = ep.stream;
    }
    if (changed)
        if (Core* c = existingCore()) {
            PlayRegistry& reg = c->family<PlayRegistry>();
            std::lock_guard<std::mutex> lock(reg.mutex());
            if (PlayCtrl* ctrl = playOf(reg, s)) {
                ctrl->stream = ep.stream;
                reg.post(s.hWnd, CEventBean(SvcEvent::PLAY_STATE, 0, ctrl->state, 0));
            }
        }
    return true;
}

// The way to the pane's slot, null when the library is going.
std::unique_ptr<PaneOutput> outputFor(LiveStream& s)
{
    std::shared_ptr<FrameSlot> slot;
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        slot = s.slot;
    }
    if (!slot)
        slot = attachSlot(s);
    return slot ? std::make_unique<PaneOutput>(slot) : nullptr;
}

// The pane may have let the slot go (its play dropped and came back
// meanwhile, or the drawing was brought in line from elsewhere): the
// pictures go to the one it shows.
void followSlot(LiveStream& s, std::unique_ptr<PaneOutput>& output)
{
    Core* c = existingCore();
    if (!c || c->family<FrameEngine>().slot(s.hWnd) == output->slot())
        return;
    PlayCtrl ctrl;
    if (c->family<PlayRegistry>().snapshot(s.hWnd, ctrl) && ctrl.playing && ctrl.chnId == s.chnId
        && ctrl.state == PlayState::LIVE) {
        output->finish();
        output = std::make_unique<PaneOutput>(attachSlot(s));
        syncDrawing(s.hWnd);
    }
}

// A picture came (decoded, or read on without decoding), at now.
// decodedBefore: what the stream decoded before this opening.
void notePicture(LiveStream& s, VideoReader& reader, LiveClock::time_point now, bool decoded,
                 qint64 decodedBefore)
{
    std::lock_guard<std::mutex> lock(s.mutex);
    if (decoded) {
        reader.holdPicture(s.newest);
        s.decoded = decodedBefore + reader.picturesDecoded();
        if (s.pictureWanted) {
            s.pictureWanted = false;
            s.cv.notify_all();
        }
    }
    s.codec = reader.codecName();
    s.width = reader.width();
    s.height = reader.height();
    s.pictures.push_back(now);
    dropOlderThanTwoSeconds(s, now);
}

// Whether the stream's pictures are decoded now: while its pane shows them,
// or a snapshot waits for one. A pane that is hidden, and a stream read for
// its recordings alone, pass its packets on undecoded.
bool decodingWanted(LiveStream& s, const PaneOutput* output)
{
    if (output && !output->size().isEmpty())
        return true;
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.pictureWanted;
}

// Reads and shows the opened stream until it drops or the stream is stopped;
// announced: the pictures' size as the camera's profile gives it.
void playOpened(LiveStream& s, VideoReader& reader, bool& reported, const QSize& announced,
                std::unique_ptr<PaneOutput> output)
{
    if (!output && !s.headless)
        return;
    // While the camera's first key frame is on its way (the display's
    // memory was made while the stream was being opened).
    if (output)
        output->prepare(reader, announced);
    bool first = true;
    bool decoding = decodingWanted(s, output.get());
    qint64 decodedBefore = 0;
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        s.decoding = decoding;
        decodedBefore = s.decoded;
    }
    auto checkedAt = LiveClock::now();
    double sec = 0;
    while (!s.stopping) {
        if (output && LiveClock::now() - checkedAt >= kLiveSlotCheck) {
            checkedAt = LiveClock::now();
            followSlot(s, output);
        }
        const bool wanted = decodingWanted(s, output.get());
        if (wanted != decoding) {
            // Shown again: decoding goes on from the last key frame, whose
            // packets the reader kept, instead of waiting for the next.
            if (wanted)
                reader.resumeDecoding();
            decoding = wanted;
            std::lock_guard<std::mutex> lock(s.mutex);
            s.decoding = decoding;
        }
        if (!(decoding ? reader.decode(sec) : reader.pass()))
            break;
        notePicture(s, reader, LiveClock::now(), decoding, decodedBefore);
        if (first) {
            streamUp(s);
        }
        // Hidden (no size): decoded for a snapshot only.
        const QSize size = decoding && output ? output->size() : QSize();
        if (!size.isEmpty()) {
            {
                std::lock_guard<std::mutex> lock(s.mutex);
                s.paneSize = size;
            }
            PaneOutput::Picture picture = output->convert(reader);
            output->show(std::move(picture.image), std::move(picture.frame));
        }
        if (first) {
            first = false;
            streamAnswers(s, reported);
        }
    }
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        s.decoding = false;
        s.pictureWanted = false;
    }
    s.cv.notify_all();
    if (output)
        output->finish();
}

// One opening of the stream, played until it drops or is stopped; the code
// its pane is told once it is down. played: pictures came.
int openAndPlay(LiveStream& s, LiveStreams* all, bool& reported, bool& played)
{
    played = false;
    onvif::StreamEndpoint ep;
    if (!endpointFor(s, ep))
        return kStreamResumeCode;
    bool withAccount = false;
    if (const int rc = accountFor(s, ep, withAccount))
        return rc;
    LiveSoundDecoder soundDecoder; // outlives the reader that calls it
    VideoReader reader;
    LiveSource source;
    source.url = withAccount ? urlWithCredentials(ep) : QString::fromStdString(ep.uri);
    source.name = loggedName(ep);
    source.tcp = ep.transport != 0;
    source.timeoutMs = kLiveSocketTimeoutMs;
    source.stopped = [&s] { return s.stopping.load(); };
    LiveStream* stream = &s;
    reader.setPacketObserver(
        [stream](const AVPacket* packet, const AVStream* st, const QSize& size) {
            {
                std::lock_guard<std::mutex> lock(stream->mutex);
                stream->bytes.emplace_back(LiveClock::now(), packet->size);
            }
            stream->sinks.video(packet, st, size);
        });
    reader.setSoundObserver(
        [all, stream, &soundDecoder](const AVPacket* packet, const AVStream* st) {
            stream->sinks.sound(packet, st);
            if (!all)
                return;
            std::lock_guard<std::mutex> lock(all->soundMutex);
            if (all->soundWnd != stream->hWnd || !all->sound)
                return; // decoded only while heard
            LiveSoundTarget* target = all->sound.get();
            soundDecoder.decode(packet, st, [target](const int16_t* samples, int count, int rate) {
                target->sound(samples, count, rate);
            });
        });
    // The display's memory for the pane is a round trip to the display
    // server, the opening several to the camera: the two waits overlap
    // rather than add up.
    std::unique_ptr<PaneOutput> output = s.headless ? nullptr : outputFor(s);
    std::future<void> windowReady;
    if (output) {
        PaneOutput* out = output.get();
        try {
            windowReady = std::async(std::launch::async, [out] { out->prepareWindow(); });
        } catch (const std::system_error&) {
            // No thread to be had: prepared after the opening instead.
        }
    }
    const int openRc = reader.openLive(source);
    if (windowReady.valid())
        windowReady.wait();
    if (openRc == SvcErr::OK) {
        playOpened(s, reader, reported, QSize(ep.width, ep.height), std::move(output));
        played = reported;
    }
    // A server that refuses the account: the pane says so.
    return openRc == SvcErr::WRONG_PASSWORD ? int(SvcErr::WRONG_PASSWORD) : kStreamResumeCode;
}

void runLive(std::shared_ptr<LiveStream> self)
{
    LiveStream& s = *self;
#if defined(__GLIBC__)
    pthread_setname_np(pthread_self(), "live");
#endif
    SvcClock& clock = SvcClock::Get();
    auto wait = std::chrono::seconds(kLiveFirstRetry);
    bool reported = false; // the camera was told the stream is up
    bool first = true;     // no opening tried yet
    // Since when the camera is away: its stream's first failure after it
    // played (or its first opening).
    SvcClock::TimePoint awaySince = clock.Now();
    LiveStreams* all = liveStreams();
    while (!s.stopping) {
        s.retryNow = false; // a call for a try from now on is one after this one
        bool played = false;
        const int code = openAndPlay(s, all, reported, played);
        if (played) {
            wait = kLiveFirstRetry; // it played: the next opening is soon
            awaySince = clock.Now();
        }
        if (s.stopping)
            break;
        streamDown(s, reported, first, code);
        first = false;
        // A server that asks for what it may not be given asks for it again
        // at the longest wait, without an account to answer with meanwhile.
        if (code == SvcErr::BASIC_AUTH_REFUSED)
            wait = kLiveLastRetry;
        bool called = false;
        {
            std::unique_lock<std::mutex> lock(s.mutex);
            called = clock.WaitUntil(s.cv, lock, clock.Now() + wait,
                                     [&s] { return s.stopping.load() || s.retryNow.load(); });
        }
        // A camera's services may answer a moment before its stream does: a
        // try its answer called for that fails starts the short waits again
        // instead of waiting the longest one.
        if (called)
            awaySince = clock.Now();
        wait = clock.Now() - awaySince < kLiveQuickRetries
                   ? kLiveFirstRetry
                   : std::min<std::chrono::seconds>(wait * 2, kLiveLastRetry);
    }
}

} // namespace

int chooseRealStream(CHN_ID chnId, int wanted, const QSize& paneSize)
{
    const int count = onvif::realChannelStreamCount(chnId);
    if (wanted != SVC_ANY_STREAM && wanted >= 0 && wanted < std::max(1, count))
        return wanted;
    if (paneSize.isEmpty() || count <= 1)
        return 0;
    int best = 0;
    qint64 bestArea = -1;
    for (int i = 0; i < count; ++i) {
        onvif::StreamEndpoint ep;
        if (!onvif::realChannelStream(chnId, i, ep) || ep.stream != i || ep.width <= 0
            || ep.height <= 0)
            continue;
        const qint64 area = qint64(ep.width) * ep.height;
        if (ep.width >= paneSize.width() && ep.height >= paneSize.height()
            && (bestArea < 0 || area < bestArea)) {
            best = i;
            bestArea = area;
        }
    }
    return best;
}

// Ends the handle's stream, keeping its sound for the one that follows.
void endLiveStreamOf(LiveStreams* all, N_HWND hWnd);

namespace {

// Starts a stream under the handle, replacing any; headless: no pane shows it.
void startStream(N_HWND hWnd, CHN_ID chnId, int stream, unsigned int caps, bool headless)
{
    LiveStreams* all = liveStreams();
    if (!all)
        return;
    endLiveStreamOf(all, hWnd);
    auto s = std::make_shared<LiveStream>();
    s->hWnd = hWnd;
    s->chnId = chnId;
    s->wanted = headless && stream == SVC_ANY_STREAM ? 0 : stream;
    s->stream = s->wanted == SVC_ANY_STREAM ? 0 : s->wanted;
    s->caps = caps;
    s->headless = headless;
    // The pane draws from the start, and has its size for the choice.
    if (!headless)
        attachSlot(*s);
    {
        std::lock_guard<std::mutex> lock(all->mutex);
        all->running[hWnd] = s;
    }
    if (!headless)
        all->registry.setLiveStream(hWnd, true);
    s->thread = std::thread(runLive, s);
}

} // namespace

void startLiveStream(N_HWND hWnd, CHN_ID chnId, int stream, unsigned int caps)
{
    startStream(hWnd, chnId, stream, caps, false);
}

void startHeadlessStream(N_HWND key, CHN_ID chnId, int stream)
{
    startStream(key, chnId, stream, 0, true);
}

void stopLiveStream(N_HWND hWnd)
{
    LiveStreams* all = liveStreams();
    if (!all)
        return;
    endLiveStreamOf(all, hWnd);
    std::shared_ptr<LiveSoundTarget> ended;
    {
        std::lock_guard<std::mutex> lock(all->soundMutex);
        if (all->soundWnd == hWnd) {
            ended = std::move(all->sound);
            all->soundWnd = nullptr;
        }
    }
    if (ended)
        ended->ended();
}

void setLiveSound(N_HWND hWnd, const std::shared_ptr<LiveSoundTarget>& target)
{
    LiveStreams* all = liveStreams();
    if (!all)
        return;
    std::lock_guard<std::mutex> lock(all->soundMutex);
    all->soundWnd = target ? hWnd : nullptr;
    all->sound = target;
}

void endLiveSound()
{
    setLiveSound(nullptr, nullptr);
}

void endLiveStreamOf(LiveStreams* all, N_HWND hWnd)
{
    std::shared_ptr<LiveStream> s;
    {
        std::lock_guard<std::mutex> lock(all->mutex);
        auto it = all->running.find(hWnd);
        if (it == all->running.end())
            return;
        s = it->second;
        all->running.erase(it);
    }
    if (!s->headless)
        all->registry.setLiveStream(hWnd, false);
    LiveStreams::end(s);
    QSize size;
    {
        std::lock_guard<std::mutex> lock(s->mutex);
        size = s->paneSize;
    }
    if (!size.isEmpty()) {
        std::lock_guard<std::mutex> lock(all->mutex);
        all->paneSizes[hWnd] = size;
    }
    // The stream's decoder and pictures went with its thread, which may end
    // after its pane's slot did.
    returnFreedHeapSoon();
}

void retryLiveStream(N_HWND hWnd)
{
    LiveStreams* all = liveStreams();
    const std::shared_ptr<LiveStream> s = all ? all->find(hWnd) : nullptr;
    if (!s)
        return;
    {
        std::lock_guard<std::mutex> lock(s->mutex);
        if (s->up)
            return;
        s->retryNow = true;
    }
    s->cv.notify_all();
}

bool liveStreamOf(N_HWND hWnd, CHN_ID* chnId, int* stream)
{
    LiveStreams* all = liveStreams();
    const std::shared_ptr<LiveStream> s = all ? all->find(hWnd) : nullptr;
    if (!s)
        return false;
    std::lock_guard<std::mutex> lock(s->mutex);
    if (chnId)
        *chnId = s->chnId;
    if (stream)
        *stream = s->stream;
    return true;
}

bool liveStatistics(N_HWND hWnd, LiveStatistics& out)
{
    out = LiveStatistics();
    LiveStreams* all = liveStreams();
    const std::shared_ptr<LiveStream> s = all ? all->find(hWnd) : nullptr;
    if (!s)
        return false;
    std::lock_guard<std::mutex> lock(s->mutex);
    dropOlderThanTwoSeconds(*s, LiveClock::now());
    out.up = s->up;
    out.codec = s->codec;
    out.width = s->width;
    out.height = s->height;
    out.frameRate = int((s->pictures.size() + 1) / 2);
    out.decoded = s->decoded;
    qint64 bytes = 0;
    for (const auto& b : s->bytes)
        bytes += b.second;
    out.bitRate = bytes * 8 / 2;
    return true;
}

QImage liveSnapshot(N_HWND hWnd)
{
    LiveStreams* all = liveStreams();
    const std::shared_ptr<LiveStream> s = all ? all->find(hWnd) : nullptr;
    if (!s)
        return QImage();
    std::shared_ptr<AVFrame> newest;
    {
        std::unique_lock<std::mutex> lock(s->mutex);
        if (!s->up)
            return QImage();
        if (!s->decoding) {
            // Nothing shows its pictures: the stream decodes from its last
            // key frame to its newest picture for this one, which takes a
            // moment (a key frame's distance of pictures at most, or the
            // next key frame when none is kept).
            s->pictureWanted = true;
            s->cv.notify_all();
            const bool came = s->cv.wait_for(lock, kLiveSnapshotWait, [&s] {
                return !s->pictureWanted || !s->up || s->stopping.load();
            });
            if (!came || s->pictureWanted || !s->up) {
                s->pictureWanted = false;
                return QImage();
            }
        }
        newest = s->newest;
    }
    return pictureOf(newest.get());
}

QSize livePaneSize(N_HWND hWnd)
{
    LiveStreams* all = liveStreams();
    if (!all)
        return QSize();
    if (const std::shared_ptr<LiveStream> s = all->find(hWnd)) {
        std::lock_guard<std::mutex> lock(s->mutex);
        if (!s->paneSize.isEmpty())
            return s->paneSize;
    }
    std::lock_guard<std::mutex> lock(all->mutex);
    auto it = all->paneSizes.find(hWnd);
    return it == all->paneSizes.end() ? QSize() : it->second;
}

bool addLiveSink(N_HWND hWnd, const std::shared_ptr<LivePacketSink>& sink, bool replay)
{
    LiveStreams* all = liveStreams();
    const std::shared_ptr<LiveStream> s = all ? all->find(hWnd) : nullptr;
    if (!s || !sink)
        return false;
    s->sinks.add(sink, replay);
    return true;
}

void removeLiveSink(N_HWND hWnd, const std::shared_ptr<LivePacketSink>& sink)
{
    LiveStreams* all = liveStreams();
    const std::shared_ptr<LiveStream> s = all ? all->find(hWnd) : nullptr;
    if (!s)
        return;
    s->sinks.remove(sink);
}

} // namespace media
} // namespace svc
