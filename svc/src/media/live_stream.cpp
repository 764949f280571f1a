#include "media/live_stream.h"

#include "base/job_pool.h"
#include "base/log.h"
#include "base/thread_name.h"
#include "base/usable_cores.h"
#include "core/core.h"
#include "media/ffmpeg_lib.h"
#include "media/ffmpeg_stream.h"
#include "media/frame_engine.h"
#include "media/frame_painter.h"
#include "media/heap_return.h"
#include "media/live_sinks.h"
#include "media/live_sound.h"
#include "media/pane_output.h"
#include "media/play_registry.h"
#include "media/rtsp_challenge.h"
#include "media/rtsp_client.h"
#include "media/stream_source.h"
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
#include <functional>
#include <map>
#include <set>
#include <system_error>
#include <thread>
#include <vector>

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

// A stream's arrivals waiting for its turn on the pool: past two seconds of
// pictures (or their bytes), what is queued is dropped up to the newest key
// picture queued, or all of it up to the next to come, so that a pool too
// busy for the streams' rate shows them late and in steps rather than
// holding ever more of them. The sound's packets between them are not
// counted: a camera's G.711 comes in 50 a second, more than its pictures.
constexpr size_t kLiveQueuedMost = 50;
constexpr qint64 kLiveQueuedBytesMost = 4 * 1024 * 1024;
// While the stream is recorded, what is dropped is dropped from the decoding
// only: its recordings are handed it undecoded, which costs the pool next to
// nothing, so that a pane too busy to show every picture records them all.
// Past this much waiting undecoded, a pool that cannot even hand packets on
// lets them go.
constexpr qint64 kLiveUndecodedBytesMost = 8 * 1024 * 1024;
// What a job of one stream handles before the other streams' jobs go first.
constexpr int kLiveItemsPerJob = 16;
// The openings (the endpoint's lookup, the look at the server's challenge)
// wait on the network: a few threads of their own, so that a slow camera
// holds up other openings at most, never another stream's pictures.
constexpr int kLiveOpeners = 3;

// One arrival of a stream's source, in the order it came, or a recording
// that joins (JOIN) or leaves (LEAVE) the stream at that point of its
// arrivals: one started or stopped while the pool is behind the stream takes
// what came from the camera after its start, or before its stop, once the
// stream's job gets there.
struct LiveItem
{
    enum Kind { OPENED, PACKET, ENDED, JOIN, LEAVE };
    Kind kind = PACKET;
    AVPacket* packet = nullptr;           // PACKET: the stream's own reference
    int code = 0;                         // ENDED
    bool picture = false;                 // PACKET: of the video
    bool undecoded = false;               // PACKET: dropped from the decoding
    std::shared_ptr<LivePacketSink> sink; // JOIN, LEAVE
    std::function<void()> left;           // LEAVE: called once it has left
};

class Reopenings;
struct LiveStream;
void beginOpening(const std::shared_ptr<LiveStream>& self);
void handleArrivals(const std::shared_ptr<LiveStream>& self);

struct LiveStream : StreamReceiver, std::enable_shared_from_this<LiveStream>
{
    ~LiveStream() override;

    // The source's calls, on its I/O thread: queued for the stream's job.
    void opened(const AVFormatContext* tracks) override;
    void packet(const AVPacket* packet) override;
    void ended(int code) override;

    // Under mutex: starts the stream's next job where none is queued or
    // runs and there is work for one.
    void kickLocked();
    // Under mutex: the pool is behind the stream; keyArrives: the packet
    // arriving is a key picture.
    void dropBehindLocked(bool keyArrives);
    // Under mutex: whether what is dropped from the decoding waits for a
    // recording, one about to join it among them.
    bool recordedLocked() const { return sinks.taken() || joining > 0; }
    // Under mutex: whether a recording that joins or leaves now waits for
    // the stream's job to reach the arrivals so far.
    bool behindLocked() const { return !stopping && (handling || !queue.empty()); }
    // Under mutex: the sink joins or leaves (kind) where the arrivals so far
    // end, once the stream's job gets there; false, and nothing queued, when
    // nothing waits for it.
    bool queueSinkLocked(LiveItem::Kind kind, const std::shared_ptr<LivePacketSink>& sink,
                         std::function<void()> left = std::function<void()>());

    N_HWND hWnd = nullptr;
    CHN_ID chnId = -1;
    int wanted = 0; // as asked; SVC_ANY_STREAM: chosen by the pane's size
    unsigned int caps = 0;
    // Read for its recordings alone: no pane shows it, none is told of it.
    bool headless = false;
    JobPool* decoders = nullptr;
    JobPool* openers = nullptr;
    Reopenings* reopenings = nullptr;
    std::atomic<bool> stopping{false};
    // The camera answers again: a stream waiting to be opened again is
    // opened now rather than after its wait.
    std::atomic<bool> retryNow{false};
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
    qint64 decoded = 0;   // across its openings
    int picturesHeld = 0; // the decoder's, in this opening
    int picturesNeeded = 0;
    bool pictureWanted = false;
    // The source's arrivals not yet handled, and what the stream dropped
    // of them (dropping: up to the next key picture). The counts are of
    // those to decode; the bytes of those dropped from the decoding, which
    // wait for the recordings, apart.
    std::deque<LiveItem> queue;
    qint64 queuedBytes = 0;
    size_t queuedPictures = 0;
    qint64 undecodedBytes = 0;
    int joining = 0; // JOIN items queued
    bool dropping = false;
    qint64 dropped = 0;
    std::shared_ptr<AVFormatContext> arrivedTracks;
    int arrivedVideo = -1;
    std::unique_ptr<StreamSource> source;
    // One job of the stream at a time, an opening or the handling of what
    // arrived: the fields below are that job's.
    bool working = false;
    bool handling = false;      // the job is one of handling what arrived
    bool openingWanted = false; // its wait to be opened again is over
    bool openingQueued = false; // an opening waits for an opener's thread

    // The opening's and its play's own.
    std::shared_ptr<AVFormatContext> tracks;
    int videoIndex = -1;
    int soundIndex = -1;
    QString name; // the address, as the log says it
    QSize announced;
    std::unique_ptr<VideoReader> reader;
    std::unique_ptr<LiveSoundDecoder> soundDecoder;
    std::unique_ptr<PaneOutput> output;
    bool open = false; // opened, its decoder made
    bool first = true; // no picture yet of this opening
    bool decodingNow = false;
    qint64 decodedBefore = 0;
    LiveClock::time_point checkedAt;
    // The schedule's: the camera was told the stream is up; no opening
    // tried yet; the wait before the next; since when the camera is away
    // (its stream's first failure after it played, or its first opening).
    bool reported = false;
    bool firstTry = true;
    std::chrono::seconds wait = kLiveFirstRetry;
    SvcClock::TimePoint awaySince;
    bool basicRefusalLogged = false;

    LiveSinks sinks;
};

// Arrivals let go without being handled (the stream dropped or was stopped):
// their packets freed, and the recordings that were to join or leave there
// do so now. Off the stream's lock.
void letGoOf(LiveStream& s, std::deque<LiveItem>& items)
{
    for (LiveItem& item : items) {
        if (item.packet)
            ffmpeg().av_packet_free(&item.packet);
        if (item.kind == LiveItem::JOIN) {
            s.sinks.add(item.sink, false);
        } else if (item.kind == LiveItem::LEAVE) {
            s.sinks.remove(item.sink);
            if (item.left)
                item.left();
        }
    }
    items.clear();
}

void dropOlderThanTwoSeconds(LiveStream& s, LiveClock::time_point now)
{
    const auto since = now - std::chrono::seconds(2);
    while (!s.pictures.empty() && s.pictures.front() < since)
        s.pictures.pop_front();
    while (!s.bytes.empty() && s.bytes.front().first < since)
        s.bytes.pop_front();
}

// Streams that wait to be opened again, on the library's clock, and openings
// under way. Its thread runs only while there are any: a stream that plays
// waits for nothing. While an opening is under way the thread waits without
// the clock, so that a clock that tests move sees the opening as work until
// its next wait is set from its end.
class Reopenings
{
public:
    // Called, off the lock, for a stream whose wait is over; called: ended
    // early by retryLiveStream().
    using Fire = std::function<void(const std::shared_ptr<LiveStream>&, bool called)>;

    explicit Reopenings(Fire fire)
        : m_fire(std::move(fire))
    {}
    ~Reopenings() { stop(); }

    // The stream is opened at `at` (its opening under way is over).
    void due(const std::shared_ptr<LiveStream>& s, SvcClock::TimePoint at)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_stopping)
            return;
        m_underWay.erase(s.get());
        m_waiting[s.get()] = std::make_pair(s, at);
        changedLocked();
    }
    // The stream's opening is over: it plays, or it was stopped.
    void settled(LiveStream* s)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_underWay.erase(s) || m_waiting.erase(s))
            changedLocked();
    }
    // A stream's retryNow was set.
    void poke()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        changedLocked();
    }
    void stop()
    {
        std::thread ended;
        decltype(m_waiting) waiting; // let go off the lock
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_stopping = true;
            waiting.swap(m_waiting);
            m_underWay.clear();
            m_cv.notify_all();
            ended.swap(m_thread);
        }
        if (ended.joinable())
            ended.join();
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = false;
    }

private:
    void changedLocked()
    {
        m_changed = true;
        m_cv.notify_all();
        if (m_running || m_stopping)
            return;
        // The last thread has left its loop: it ends without the lock.
        if (m_thread.joinable())
            m_thread.join();
        m_running = true;
        m_thread = namedThread("live-reopen", [this] { run(); });
    }
    void run();

    Fire m_fire;
    std::mutex m_mutex;
    std::condition_variable m_cv;
    std::map<LiveStream*, std::pair<std::shared_ptr<LiveStream>, SvcClock::TimePoint>> m_waiting;
    std::set<LiveStream*> m_underWay;
    bool m_changed = false;
    bool m_stopping = false;
    bool m_running = false;
    std::thread m_thread;
};

void Reopenings::run()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    while (!m_stopping && !(m_waiting.empty() && m_underWay.empty())) {
        SvcClock& clock = SvcClock::Get();
        auto next = SvcClock::TimePoint::max();
        bool now = false;
        for (const auto& w : m_waiting) {
            now = now || w.first->retryNow || w.first->stopping;
            next = std::min(next, w.second.second);
        }
        m_changed = false;
        const auto changed = [this] { return m_changed || m_stopping; };
        if (!now && m_underWay.empty()) {
            clock.WaitUntil(m_cv, lock, next, changed);
        } else if (!now) {
            if (next == SvcClock::TimePoint::max() || next <= std::chrono::steady_clock::now())
                m_cv.wait(lock, changed);
            else
                m_cv.wait_until(lock, next, changed);
        }
        if (m_stopping)
            break;
        const auto at = clock.Now();
        std::vector<std::pair<std::shared_ptr<LiveStream>, bool>> fired;
        for (auto it = m_waiting.begin(); it != m_waiting.end();) {
            LiveStream* s = it->first;
            const bool called = s->retryNow;
            if (it->second.second > at && !called && !s->stopping) {
                ++it;
                continue;
            }
            if (!s->stopping) {
                fired.emplace_back(it->second.first, called);
                m_underWay.insert(s);
            }
            it = m_waiting.erase(it);
        }
        if (fired.empty())
            continue;
        lock.unlock();
        for (const auto& f : fired)
            m_fire(f.first, f.second);
        fired.clear();
        lock.lock();
    }
    m_running = false;
}

void fireOpening(const std::shared_ptr<LiveStream>& s, bool called);

struct LiveStreams : FamilyState
{
    // The registry is made first, so that it outlives the streams.
    explicit LiveStreams(Core& c)
        : registry(c.family<PlayRegistry>())
        , decoders(usableCores(), "live-decode")
        , openers(kLiveOpeners, "live-open")
        , reopenings(&fireOpening)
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

    void end(const std::shared_ptr<LiveStream>& s);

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

    // The streams' pictures are decoded and shown here, a job of a stream
    // at a time, on at most the cores.
    JobPool decoders;
    JobPool openers;
    Reopenings reopenings;
};

LiveStreams* liveStreams()
{
    Core* c = existingCore();
    return c ? &c->family<LiveStreams>() : nullptr;
}

void LiveStreams::end(const std::shared_ptr<LiveStream>& s)
{
    s->stopping = true;
    reopenings.settled(s.get());
    std::unique_ptr<StreamSource> source;
    {
        std::unique_lock<std::mutex> lock(s->mutex);
        s->cv.notify_all();
        // An opening still queued behind slow cameras' is not waited for:
        // it sees the stop when it starts, and leaves at once.
        s->cv.wait(lock, [&s] { return !s->working || s->openingQueued; });
        source = std::move(s->source);
    }
    if (source)
        source->close();
    // No job of the stream runs now, and none starts: a recording stopped
    // while it was behind ends here, with what it had been handed.
    std::deque<LiveItem> left;
    {
        std::lock_guard<std::mutex> lock(s->mutex);
        left.swap(s->queue);
        s->joining = 0;
        s->decoding = false;
        s->pictureWanted = false;
    }
    letGoOf(*s, left);
    s->cv.notify_all();
    if (s->output)
        s->output->finish();
    s->output = nullptr;
    s->reader = nullptr;
    s->soundDecoder = nullptr;
}

void logBasicRefusal(LiveStream& s, const QString& name)
{
    if (s.basicRefusalLogged)
        return;
    s.basicRefusalLogged = true;
    svcLog(3, "svc/media", __LINE__,
           QStringLiteral("Live stream of channel [%1]: %2 asks for the password by "
                          "Basic authentication without TLS; not sent (the device's "
                          "record does not allow it)")
               .arg(s.chnId)
               .arg(name));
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
        logBasicRefusal(s, loggedName(ep));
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
        reader.decoderPictures(s.picturesHeld, s.picturesNeeded);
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

LiveStream::~LiveStream()
{
    letGoOf(*this, queue);
}

bool LiveStream::queueSinkLocked(LiveItem::Kind kind, const std::shared_ptr<LivePacketSink>& sink,
                                 std::function<void()> left)
{
    if (!behindLocked())
        return false;
    LiveItem item;
    item.kind = kind;
    item.sink = sink;
    item.left = std::move(left);
    queue.push_back(std::move(item));
    joining += kind == LiveItem::JOIN ? 1 : 0;
    kickLocked();
    return true;
}

void LiveStream::kickLocked()
{
    if (working || stopping)
        return;
    const std::shared_ptr<LiveStream> self = shared_from_this();
    if (openingWanted) {
        openingWanted = false;
        working = true;
        openingQueued = true;
        openers->start([self] { beginOpening(self); });
    } else if (!queue.empty()) {
        working = true;
        handling = true;
        decoders->start([self] { handleArrivals(self); });
    }
}

void LiveStream::opened(const AVFormatContext* arrived)
{
    std::shared_ptr<AVFormatContext> copy = copyTracks(arrived);
    const int video = firstTrackOf(copy.get(), AVMEDIA_TYPE_VIDEO);
    std::lock_guard<std::mutex> lock(mutex);
    if (stopping)
        return;
    arrivedTracks = std::move(copy); // null: the stream cannot be played
    arrivedVideo = video;
    queue.push_back(LiveItem{LiveItem::OPENED, nullptr, 0, false, false, {}, {}});
    kickLocked();
}

void LiveStream::packet(const AVPacket* arrived)
{
    AVPacket* ref = ffmpeg().av_packet_alloc();
    if (ref && ffmpeg().av_packet_ref(ref, arrived) < 0)
        ffmpeg().av_packet_free(&ref);
    const auto now = LiveClock::now();
    std::lock_guard<std::mutex> lock(mutex);
    const bool video = arrived->stream_index == arrivedVideo;
    if (video)
        bytes.emplace_back(now, arrived->size);
    if (!dropping
        && (queuedPictures >= kLiveQueuedMost
            || queuedBytes + arrived->size > kLiveQueuedBytesMost))
        dropBehindLocked(video && (arrived->flags & AV_PKT_FLAG_KEY));
    if (dropping && video && (arrived->flags & AV_PKT_FLAG_KEY))
        dropping = false;
    if (!ref || stopping) {
        ffmpeg().av_packet_free(&ref);
        return;
    }
    if (dropping) {
        ++dropped;
        if (!recordedLocked() || undecodedBytes + ref->size > kLiveUndecodedBytesMost) {
            ffmpeg().av_packet_free(&ref);
            return;
        }
        undecodedBytes += ref->size;
        queue.push_back(LiveItem{LiveItem::PACKET, ref, 0, video, true, {}, {}});
    } else {
        queuedBytes += ref->size;
        queuedPictures += video ? 1 : 0;
        queue.push_back(LiveItem{LiveItem::PACKET, ref, 0, video, false, {}, {}});
    }
    kickLocked();
}

void LiveStream::dropBehindLocked(bool keyArrives)
{
    // Decoding goes on from the newest key picture queued, or from the one
    // arriving; without either (or with nothing before the one queued), from
    // the next.
    size_t from = queue.size();
    size_t firstPacket = queue.size();
    for (size_t i = 0; i < queue.size() && !keyArrives; ++i) {
        if (queue[i].kind != LiveItem::PACKET || queue[i].undecoded)
            continue;
        firstPacket = std::min(firstPacket, i);
        if (queue[i].packet->stream_index == arrivedVideo
            && (queue[i].packet->flags & AV_PKT_FLAG_KEY))
            from = i;
    }
    if (from == firstPacket)
        from = queue.size();
    const bool recorded = recordedLocked();
    std::deque<LiveItem> kept;
    for (size_t i = 0; i < queue.size(); ++i) {
        LiveItem& item = queue[i];
        if (i >= from || item.kind != LiveItem::PACKET || item.undecoded) {
            kept.push_back(item);
            continue;
        }
        queuedBytes -= item.packet->size;
        queuedPictures -= item.picture ? 1 : 0;
        ++dropped;
        if (!recorded || undecodedBytes + item.packet->size > kLiveUndecodedBytesMost) {
            ffmpeg().av_packet_free(&item.packet);
            continue;
        }
        undecodedBytes += item.packet->size;
        item.undecoded = true;
        kept.push_back(item);
    }
    dropping = !keyArrives && from == queue.size();
    queue.swap(kept);
}

void LiveStream::ended(int code)
{
    std::lock_guard<std::mutex> lock(mutex);
    if (stopping)
        return;
    queue.push_back(LiveItem{LiveItem::ENDED, nullptr, code, false, false, {}, {}});
    kickLocked();
}

// The stream's job is over; the next starts where there is work for one.
void jobDone(LiveStream& s)
{
    std::lock_guard<std::mutex> lock(s.mutex);
    s.working = false;
    s.handling = false;
    s.cv.notify_all();
    s.kickLocked();
}

// An opening is over (the stream dropped, or could not be opened, with the
// code its pane is told): the pane shows why, and the next opening is due
// after the stream's wait. played: its pictures came.
void openingOver(const std::shared_ptr<LiveStream>& self, int code, bool played)
{
    LiveStream& s = *self;
    SvcClock& clock = SvcClock::Get();
    if (played) {
        s.wait = kLiveFirstRetry; // it played: the next opening is soon
        s.awaySince = clock.Now();
    }
    if (s.stopping)
        return;
    streamDown(s, s.reported, s.firstTry, code);
    s.firstTry = false;
    // A server that asks for what it may not be given asks for it again at
    // the longest wait, without an account to answer with meanwhile.
    if (code == SvcErr::BASIC_AUTH_REFUSED)
        s.wait = kLiveLastRetry;
    s.reopenings->due(self, clock.Now() + s.wait);
}

// The stream's wait is over: it is opened on the openers' pool.
void fireOpening(const std::shared_ptr<LiveStream>& s, bool called)
{
    if (!s->firstTry) {
        // A camera's services may answer a moment before its stream does: a
        // try its answer called for that fails starts the short waits again
        // instead of waiting the longest one.
        SvcClock& clock = SvcClock::Get();
        if (called)
            s->awaySince = clock.Now();
        s->wait = clock.Now() - s->awaySince < kLiveQuickRetries
                      ? kLiveFirstRetry
                      : std::min<std::chrono::seconds>(s->wait * 2, kLiveLastRetry);
    }
    std::lock_guard<std::mutex> lock(s->mutex);
    s->openingWanted = true;
    s->kickLocked();
}

// An opening: the endpoint looked up and the server asked how it takes the
// account (both may wait on the camera), then the source started; the
// display's memory for the pane is made while the source opens.
void beginOpening(const std::shared_ptr<LiveStream>& self)
{
    LiveStream& s = *self;
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        s.openingQueued = false;
        if (s.stopping) {
            // Its stop did not wait for it: nothing of the stream is its.
            s.working = false;
            s.cv.notify_all();
            return;
        }
    }
    s.retryNow = false; // a call for a try from now on is one after this one
    onvif::StreamEndpoint ep;
    int code = kStreamResumeCode;
    bool withAccount = false;
    const bool found = !s.stopping && endpointFor(s, ep);
    // The library's own client (RTP inside the connection or over UDP)
    // refuses Basic itself, on every request of the connection; FFmpeg's
    // reader, which cannot be told to, is given the account only after a
    // look at how the server asks for it.
    const bool own = found
                     && QString::fromStdString(ep.uri).startsWith(QLatin1String("rtsp://"),
                                                                  Qt::CaseInsensitive);
    if (own) {
        code = SvcErr::OK;
        withAccount = !ep.user.empty();
    } else if (found) {
        code = accountFor(s, ep, withAccount);
    }
    if (code != SvcErr::OK || s.stopping) {
        openingOver(self, code, false);
        jobDone(s);
        return;
    }
    StreamRequest request;
    request.uri = QString::fromStdString(ep.uri);
    request.name = s.name = loggedName(ep);
    if (withAccount) {
        request.user = QString::fromStdString(ep.user);
        request.password = QString::fromStdString(ep.password);
    }
    request.allowBasic = ep.allowBasic;
    request.tcp = ep.transport != 0;
    request.timeoutMs = kLiveSocketTimeoutMs;
    s.announced = QSize(ep.width, ep.height);
    s.output = s.headless ? nullptr : outputFor(s);
    std::unique_ptr<StreamSource> source = own ? openRtspStream(
                                               request,
                                               std::static_pointer_cast<StreamReceiver>(self))
                                               : openFfmpegStream(request, &s);
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        s.source = std::move(source);
    }
    // The display's memory is a round trip to the display server, the
    // opening several to the camera: the two waits overlap.
    if (s.output)
        s.output->prepareWindow();
    jobDone(s);
}

// The source opened the stream: its decoder is made and the pane made ready
// for its first picture. False when it cannot be played.
bool beginPlay(LiveStream& s)
{
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        s.tracks = s.arrivedTracks;
    }
    if (!s.output && !s.headless)
        return false;
    s.videoIndex = firstTrackOf(s.tracks.get(), AVMEDIA_TYPE_VIDEO);
    s.soundIndex = firstTrackOf(s.tracks.get(), AVMEDIA_TYPE_AUDIO);
    s.reader = std::make_unique<VideoReader>();
    LiveStream* stream = &s;
    // The tracks outlive the reader (endPlay lets them go after it).
    const AVStream* sound = s.soundIndex >= 0 ? s.tracks->streams[s.soundIndex] : nullptr;
    s.reader->setPacketObserver(
        [stream, sound](const AVPacket* packet, const AVStream* st, const QSize& size) {
            stream->sinks.video(packet, st, size, sound);
        });
    if (s.reader->openPushed(s.tracks.get()) != SvcErr::OK) {
        svcLog(4, "svc/media", __LINE__,
               QStringLiteral("No decoder for the video of %1").arg(s.name));
        return false;
    }
    s.soundDecoder = std::make_unique<LiveSoundDecoder>();
    // While the camera's first key frame is on its way (the display's
    // memory was made while the stream was being opened).
    if (s.output)
        s.output->prepare(*s.reader, s.announced);
    s.first = true;
    s.decodingNow = decodingWanted(s, s.output.get());
    std::lock_guard<std::mutex> lock(s.mutex);
    s.decoding = s.decodingNow;
    s.decodedBefore = s.decoded;
    s.checkedAt = LiveClock::now();
    s.open = true;
    return true;
}

// The opening is over: its source closed, what it left behind let go.
void endPlay(const std::shared_ptr<LiveStream>& self, int code)
{
    LiveStream& s = *self;
    std::unique_ptr<StreamSource> source;
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        source = std::move(s.source);
    }
    if (source)
        source->close();
    std::deque<LiveItem> left;
    {
        // What its source left queued goes with it; a recording stopped
        // meanwhile ends with what it was handed, before the drop's end of
        // the others' pieces.
        std::lock_guard<std::mutex> lock(s.mutex);
        left.swap(s.queue);
        s.joining = 0;
        s.queuedBytes = 0;
        s.queuedPictures = 0;
        s.undecodedBytes = 0;
        s.dropping = false;
        s.decoding = false;
        s.pictureWanted = false;
        s.arrivedTracks = nullptr;
        s.arrivedVideo = -1;
    }
    letGoOf(s, left);
    s.cv.notify_all();
    if (s.output)
        s.output->finish();
    s.output = nullptr;
    s.reader = nullptr;
    s.soundDecoder = nullptr;
    const bool played = s.open && s.reported;
    s.open = false;
    if (code == SvcErr::BASIC_AUTH_REFUSED)
        logBasicRefusal(s, s.name);
    // A server that refuses the account, or asks for it by Basic alone: the
    // pane says so.
    if (code != SvcErr::WRONG_PASSWORD && code != SvcErr::BASIC_AUTH_REFUSED)
        code = kStreamResumeCode;
    openingOver(self, code, played);
    // The sinks have let go of what they held of these tracks.
    s.tracks = nullptr;
}

// A picture came (decoded, or passed on undecoded): counted, shown where
// the pane shows it.
void pictureCame(LiveStream& s, bool decoded)
{
    notePicture(s, *s.reader, LiveClock::now(), decoded, s.decodedBefore);
    if (s.first)
        streamUp(s);
    // Hidden (no size): decoded for a snapshot only.
    const QSize size = decoded && s.output ? s.output->size() : QSize();
    if (!size.isEmpty()) {
        {
            std::lock_guard<std::mutex> lock(s.mutex);
            s.paneSize = size;
        }
        PaneOutput::Picture picture = s.output->convert(*s.reader);
        s.output->show(std::move(picture.image), std::move(picture.frame));
    }
    if (s.first) {
        s.first = false;
        streamAnswers(s, s.reported);
        s.reopenings->settled(&s);
    }
}

void videoCame(LiveStream& s, const AVPacket* packet)
{
    if (s.output && LiveClock::now() - s.checkedAt >= kLiveSlotCheck) {
        s.checkedAt = LiveClock::now();
        followSlot(s, s.output);
    }
    const bool wanted = decodingWanted(s, s.output.get());
    if (wanted != s.decodingNow) {
        // Shown again: decoding goes on from the last key frame, whose
        // packets the reader kept, instead of waiting for the next.
        if (wanted)
            s.reader->resumeDecoding();
        s.decodingNow = wanted;
        std::lock_guard<std::mutex> lock(s.mutex);
        s.decoding = wanted;
    }
    s.reader->push(packet);
    double sec = 0;
    if (!s.decodingNow) {
        if (s.reader->pass())
            pictureCame(s, false);
        return;
    }
    // Every picture decoded is shown: converted into the pane's picture
    // as its rows are decoded, while they are in the cache.
    // Into the memory the pane shows, once the display has read it: one
    // picture of the display's memory a pane. Only for a packet to decode:
    // the decode that finds none (just after the last picture was put, not
    // read yet) takes no memory of the pane's.
    for (;;) {
        if (s.output && s.reader->packetWaiting())
            s.output->convertWhileDecoding(*s.reader, true);
        if (!s.reader->decode(sec))
            break;
        pictureCame(s, true);
    }
    if (s.output)
        s.output->endConvertingWhileDecoding(*s.reader);
}

// undecoded: dropped from the decoding, for the recordings alone.
void soundCame(LiveStream& s, AVPacket* packet, bool undecoded)
{
    // Read without a parser, no decoding time is filled in: a sound's is
    // its showing time.
    if (packet->dts == AV_NOPTS_VALUE)
        packet->dts = packet->pts;
    const AVStream* st = s.tracks->streams[s.soundIndex];
    s.sinks.sound(packet, st);
    LiveStreams* all = undecoded ? nullptr : liveStreams();
    if (!all)
        return;
    std::lock_guard<std::mutex> lock(all->soundMutex);
    if (all->soundWnd != s.hWnd || !all->sound)
        return; // decoded only while heard
    LiveSoundTarget* target = all->sound.get();
    s.soundDecoder->decode(packet, st, [target](const int16_t* samples, int count, int rate) {
        target->sound(samples, count, rate);
    });
}

// The stream's job on the pool: what its source sent, in order.
void handleArrivals(const std::shared_ptr<LiveStream>& self)
{
    LiveStream& s = *self;
    for (int handled = 0;; ++handled) {
        LiveItem item;
        {
            std::lock_guard<std::mutex> lock(s.mutex);
            if (s.stopping || s.queue.empty())
                break;
            if (handled == kLiveItemsPerJob) {
                // The other streams' jobs go first; this one goes on after.
                s.decoders->start([self] { handleArrivals(self); });
                return;
            }
            item = std::move(s.queue.front());
            s.queue.pop_front();
            if (item.kind == LiveItem::JOIN) {
                --s.joining;
            } else if (item.packet && item.undecoded) {
                s.undecodedBytes -= item.packet->size;
            } else if (item.packet) {
                s.queuedBytes -= item.packet->size;
                s.queuedPictures -= item.picture ? 1 : 0;
            }
        }
        if (item.kind == LiveItem::OPENED) {
            if (!s.open && !beginPlay(s))
                endPlay(self, kStreamResumeCode);
        } else if (item.kind == LiveItem::ENDED) {
            endPlay(self, item.code);
        } else if (item.kind == LiveItem::JOIN) {
            s.sinks.add(item.sink, false);
        } else if (item.kind == LiveItem::LEAVE) {
            s.sinks.remove(item.sink);
            if (item.left)
                item.left();
        } else if (s.open && item.packet->stream_index == s.videoIndex) {
            if (item.undecoded)
                s.reader->skip(item.packet);
            else
                videoCame(s, item.packet);
        } else if (s.open && item.packet->stream_index == s.soundIndex) {
            soundCame(s, item.packet, item.undecoded);
        }
        if (item.packet)
            ffmpeg().av_packet_free(&item.packet);
    }
    jobDone(s);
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
    s->decoders = &all->decoders;
    s->openers = &all->openers;
    s->reopenings = &all->reopenings;
    s->awaySince = SvcClock::Get().Now();
    // The pane draws from the start, and has its size for the choice.
    if (!headless)
        attachSlot(*s);
    {
        std::lock_guard<std::mutex> lock(all->mutex);
        all->running[hWnd] = s;
    }
    if (!headless)
        all->registry.setLiveStream(hWnd, true);
    all->reopenings.due(s, SvcClock::Get().Now());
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
    all->end(s);
    QSize size;
    {
        std::lock_guard<std::mutex> lock(s->mutex);
        size = s->paneSize;
    }
    if (!size.isEmpty()) {
        std::lock_guard<std::mutex> lock(all->mutex);
        all->paneSizes[hWnd] = size;
    }
    // The stream's decoder and pictures went with its end, which may come
    // after its pane's slot went.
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
    all->reopenings.poke();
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
    out.dropped = s->dropped;
    out.picturesHeld = s->picturesHeld;
    out.picturesNeeded = s->picturesNeeded;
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
    if (!replay) {
        std::lock_guard<std::mutex> lock(s->mutex);
        if (s->queueSinkLocked(LiveItem::JOIN, sink))
            return true;
    }
    s->sinks.add(sink, replay);
    return true;
}

void removeLiveSink(N_HWND hWnd, const std::shared_ptr<LivePacketSink>& sink)
{
    LiveStreams* all = liveStreams();
    const std::shared_ptr<LiveStream> s = all ? all->find(hWnd) : nullptr;
    if (!s)
        return;
    {
        // Nor does one that was still to join.
        std::lock_guard<std::mutex> lock(s->mutex);
        for (auto it = s->queue.begin(); it != s->queue.end();) {
            if (it->kind == LiveItem::JOIN && it->sink == sink) {
                --s->joining;
                it = s->queue.erase(it);
            } else {
                ++it;
            }
        }
    }
    s->sinks.remove(sink);
}

void leaveLiveStream(N_HWND hWnd, const std::shared_ptr<LivePacketSink>& sink,
                     std::function<void()> left)
{
    LiveStreams* all = liveStreams();
    const std::shared_ptr<LiveStream> s = all ? all->find(hWnd) : nullptr;
    if (s && sink) {
        std::lock_guard<std::mutex> lock(s->mutex);
        if (s->queueSinkLocked(LiveItem::LEAVE, sink, left))
            return;
    }
    if (s)
        s->sinks.remove(sink);
    if (left)
        left();
}

} // namespace media
} // namespace svc
