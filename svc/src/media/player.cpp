#include "media/player.h"

#include "base/log.h"
#include "core/core.h"
#include "media/frame_engine.h"
#include "media/heap_return.h"
#include "media/live_stream.h"
#include "media/local_records.h"
#include "media/pane_output.h"
#include "media/picture_pace.h"
#include "media/play_registry.h"
#include "media/recorded_video.h"
#include "media/video_file.h"
#include "media/window_presenter.h"
#include "sim/ptz_motion.h"
#include "svc_errors.h"
#include "svc_event_codes.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <map>
#include <thread>
#include <vector>

namespace svc {
namespace media {

double speedFactor(int speed)
{
    static const std::map<int, double> kFactors = {
        {1, 0.25}, {2, 0.5},   {3, 1},     {4, 2},       {5, 4},      {6, 8},
        {7, 16},   {201, 2},   {202, 4},   {203, 8},     {204, 16},   {205, 32},
        {206, 64}, {207, 128}, {208, 256}, {101, -0.25}, {102, -0.5}, {103, -1},
        {104, -2}, {105, -4},  {106, -8},  {107, -16},   {301, -2},   {302, -4},
        {303, -8}, {304, -16}, {305, -32}, {306, -64},   {307, -128}, {308, -256}};
    auto it = kFactors.find(speed);
    return it == kFactors.end() ? 0 : it->second;
}

namespace {

using Clock = std::chrono::steady_clock;

struct Player
{
    N_HWND hWnd = nullptr;
    PlayRequest req;
    std::shared_ptr<FrameSlot> slot;
    std::thread thread;
    std::mutex mutex;
    std::condition_variable cv;
    // Under mutex:
    bool stop = false;
    bool paused = false;
    bool ended = false;
    double factor = 1;
    double pos = 0;         // the time shown, or asked for by a seek
    bool reposition = true; // pos was set from outside: read from there
    int steps = 0;
    quint64 generation = 0; // counts the moves from outside
    // The time of the picture last drawn, and whether it was drawn since
    // the last move from outside; the same for the first picture decoded
    // from a file since then (not one drawn for a minute not made yet).
    double shown = 0;
    bool shownFresh = false;
    double decodedShown = 0;
    bool decodedFresh = false;
    // The picture last decoded from a file, at the file's size (snapshots).
    std::shared_ptr<AVFrame> decoded;

    // Thread only:
    VideoReader reader;
    QString readerPath;
    double readerBase = 0;
    double readerLength = kSegmentSeconds; // seconds the open file holds
    double frameSec = 0.04;
    // The pictures' way into the pane.
    std::unique_ptr<PaneOutput> output;
    // Pieces of a minute not made yet are made on a thread of their own, so
    // that a seek meanwhile is taken at once: its picture waits for no
    // encoder. Joined before the next piece and when the player ends; a
    // piece given up ends at its next picture.
    std::thread pieceThread;

    ~Player() = default;
};

struct Players : FamilyState
{
    // The recorded minutes' family is made first, so that it stops after
    // the players: a player that reads ahead while it ends finds it still
    // taking wishes, and they are dropped when it stops.
    explicit Players(Core& c) { c.family<RecordedVideo>(); }
    ~Players() override { stop(); }
    void stop() override
    {
        std::map<N_HWND, std::shared_ptr<Player>> all;
        {
            std::lock_guard<std::mutex> lock(mutex);
            all.swap(running);
        }
        for (auto& p : all)
            end(p.second);
        if (Core* c = existingCore())
            c->family<RecordedVideo>().dropAhead();
    }
    static void end(const std::shared_ptr<Player>& p)
    {
        {
            std::lock_guard<std::mutex> lock(p->mutex);
            p->stop = true;
        }
        p->cv.notify_all();
        if (p->thread.joinable())
            p->thread.join();
        if (p->pieceThread.joinable())
            p->pieceThread.join();
    }
    std::shared_ptr<Player> find(N_HWND h)
    {
        std::lock_guard<std::mutex> lock(mutex);
        auto it = running.find(h);
        return it == running.end() ? nullptr : it->second;
    }

    std::mutex mutex;
    std::map<N_HWND, std::shared_ptr<Player>> running;
};

Players* players()
{
    Core* c = existingCore();
    return c ? &c->family<Players>() : nullptr;
}

// Asks for the recorded minutes that playing reaches next, in the direction
// it goes, to be made while this one plays.
void readAhead(const Player& p, double base, double factor)
{
    Core* c = existingCore();
    if (p.req.file || p.req.local || !c)
        return;
    const int count = std::fabs(factor) >= 4 ? 2 : 1;
    const qint64 minute = qint64(std::floor(base / kSegmentSeconds)) * kSegmentSeconds;
    for (int i = 1; i <= count; ++i) {
        const qint64 next = factor > 0 ? minute + i * kSegmentSeconds
                                       : minute - i * kSegmentSeconds;
        if (next >= p.req.end || next + kSegmentSeconds <= p.req.begin)
            return;
        c->family<RecordedVideo>().makeAhead(p.req.chnId, next);
    }
}

// Whether the player was moved from outside (or stopped) since its thread
// last took its position: what it is making or reading now is not wanted.
bool movedMeanwhile(Player& p)
{
    std::lock_guard<std::mutex> lock(p.mutex);
    return p.stop || p.reposition;
}

// What the player opens to show time t of its channel (RecordedVideo::
// playable): a minute made, or a piece made now on the player's piece
// thread. False when there is none, or when the player was moved from
// outside or stopped meanwhile: it goes to the move at once and leaves the
// piece behind (it is given up at its next picture).
bool playableFor(Player& p, double t, bool soon, QString& path, double& base, double& length)
{
    Core* c = existingCore();
    if (!c)
        return false;
    struct Piece
    {
        bool done = false; // under the player's mutex
        int rc = SvcErr::FAILED;
        QString path;
        double base = 0;
        double length = 0;
    };
    quint64 generation = 0;
    {
        std::lock_guard<std::mutex> lock(p.mutex);
        if (p.stop)
            return false;
        generation = p.generation;
    }
    // A piece given up before ends at its next picture.
    if (p.pieceThread.joinable())
        p.pieceThread.join();
    auto piece = std::make_shared<Piece>();
    Player* player = &p; // outlives the thread: joined before the player goes
    const CHN_ID channel = p.req.chnId;
    const bool local = p.req.local;
    p.pieceThread = std::thread([c, player, piece, generation, channel, local, t, soon] {
        const auto moved = [player, generation] {
            std::lock_guard<std::mutex> lock(player->mutex);
            return player->stop || player->generation != generation;
        };
        QString path;
        double base = 0;
        double length = 0;
        const int rc = local ? localPlayable(channel, t, path, base, length)
                             : c->family<RecordedVideo>().playable(channel, t, soon, path, base,
                                                                   length, moved);
        {
            std::lock_guard<std::mutex> lock(player->mutex);
            piece->rc = rc;
            piece->path = path;
            piece->base = base;
            piece->length = length;
            piece->done = true;
        }
        player->cv.notify_all();
    });
    std::unique_lock<std::mutex> lock(p.mutex);
    p.cv.wait(lock, [&] { return piece->done || p.stop || p.generation != generation; });
    if (!piece->done || piece->rc != SvcErr::OK)
        return false;
    path = piece->path;
    base = piece->base;
    length = piece->length;
    return true;
}

// Opens the file that holds time t (recorded minute or the local file) and
// seeks there: from the key frame at or before t, decoding up to t. The file
// that is open already stays open. soon: the picture at t is to be shown at
// once (a seek, a step), not played on into.
bool openFor(Player& p, double t, double factor, bool soon)
{
    QString path;
    double base = 0;
    double length = kSegmentSeconds;
    if (p.req.file) {
        path = p.req.path;
    } else if (!p.readerPath.isEmpty() && t >= p.readerBase && t < p.readerBase + p.readerLength) {
        path = p.readerPath;
        base = p.readerBase;
        length = p.readerLength;
    } else if (!playableFor(p, t, soon, path, base, length)) {
        return false;
    }
    if (path != p.readerPath || base != p.readerBase) {
        if (p.reader.open(path) != SvcErr::OK) {
            p.readerPath.clear();
            return false;
        }
        p.readerPath = path;
        p.readerBase = base;
        p.readerLength = length;
        readAhead(p, base, factor);
        if (!p.req.file && !p.req.local && length < kSegmentSeconds) {
            // A piece: its own minute is made before the ones after it.
            if (Core* c = existingCore())
                c->family<RecordedVideo>().makeAhead(
                    p.req.chnId, qint64(std::floor(base / kSegmentSeconds)) * kSegmentSeconds);
        }
    }
    if (p.reader.seek(t - base) == SvcErr::OK)
        return true;
    p.readerPath.clear(); // opened again by the next try
    return false;
}

// Decodes the next picture, at or after the position sought, and gives its
// time; moves to the next recorded minute at the end of one. The picture
// itself is converted only when it is shown.
bool nextPicture(Player& p, double& t, double factor)
{
    double sec = 0;
    bool got = p.reader.decode(sec);
    if (!got && !p.req.file) {
        // The next minute may take a while to open: the last picture goes.
        p.output->flush();
        const double next = p.readerBase + p.readerLength;
        got = next < p.req.end && openFor(p, next, factor, false) && p.reader.decode(sec);
    }
    if (!got)
        return false;
    t = p.readerBase + sec;
    // Into the frame kept before where no snapshot holds it meanwhile.
    std::lock_guard<std::mutex> lock(p.mutex);
    p.reader.holdPicture(p.decoded);
    return true;
}

QSize drawnSize(Player& p)
{
    std::lock_guard<std::mutex> lock(p.slot->mutex);
    return p.slot->size;
}

// The decoded picture at the size the pane draws; null while it is hidden.
QImage convert(Player& p)
{
    const QSize size = drawnSize(p);
    return size.isEmpty() ? QImage() : p.reader.picture(size);
}

// Hands the picture of time at to the pane, unless the player was moved
// from outside since it was decoded (generation). The time counts as shown
// once the picture is on the screen or handed to the GUI to paint. drawn:
// the picture was drawn for a minute not made yet, not decoded.
void present(Player& p, QImage img, double at, quint64 generation,
             std::shared_ptr<SharedPicture> frame = nullptr, bool drawn = false,
             bool flushLater = false)
{
    {
        std::lock_guard<std::mutex> lock(p.mutex);
        if (p.generation != generation)
            return;
        p.pos = at;
    }
    const bool shown = !img.isNull();
    p.output->show(std::move(img), std::move(frame), flushLater);
    std::lock_guard<std::mutex> lock(p.mutex);
    if (p.generation == generation) {
        p.shown = at;
        p.shownFresh = true;
        if (!drawn && shown && !p.decodedFresh) {
            p.decodedShown = at;
            p.decodedFresh = true;
        }
    }
}

void reachedEnd(Player& p, double at)
{
    {
        std::lock_guard<std::mutex> lock(p.mutex);
        p.ended = true;
        p.pos = at;
    }
    // The pane decides where playing goes on.
    if (Core* c = existingCore())
        c->family<PlayRegistry>().post(
            p.hWnd, CEventBean(SvcEvent::PLAYBACK_CONTINUE, 0, 0, static_cast<long long>(at)));
}

// Decodes the picture shown at time t (the first at or after it).
bool pictureAt(Player& p, double t, double& shownAt, double factor)
{
    t = std::max<double>(p.req.begin, std::min<double>(t, p.req.end - 0.001));
    return openFor(p, t, factor, true) && nextPicture(p, shownAt, factor);
}

// The picture at or after t when its recorded minute is not made yet and the
// file open does not hold it: drawn as the minute will hold it, at the size
// the pane draws (null while it is hidden), instead of a one-picture piece
// encoded and decoded first. False when it is read from a file.
bool unmadePictureAt(Player& p, double t, QImage& img, double& shownAt)
{
    if (p.req.file || p.req.local)
        return false;
    t = std::max<double>(p.req.begin, std::min<double>(t, p.req.end - 0.001));
    if (!p.readerPath.isEmpty() && t >= p.readerBase && t < p.readerBase + p.readerLength)
        return false;
    Core* c = existingCore();
    const QSize size = drawnSize(p);
    QImage drawn;
    if (!c || c->family<RecordedVideo>().unmadePicture(p.req.chnId, t, size, drawn, shownAt) != 0)
        return false;
    img = size.isEmpty() ? QImage() : drawn;
    return true;
}

// The times the players wait for, their next pictures' (on the shared
// frames), so that a player that goes to wait while another's picture is
// due leaves the display's flush to it: the last player of a round sends
// the round's pictures in one write. A player without a place (more than
// kPlaces at once) flushes its own.
class PlayerDues
{
public:
    static constexpr int kPlaces = 256;
    // A place of the calling player's, or -1.
    int take()
    {
        for (int i = 0; i < kPlaces; ++i) {
            qint64 free = kFree;
            if (m_due[i].compare_exchange_strong(free, kAwake)) {
                int top = m_top.load();
                while (top < i + 1 && !m_top.compare_exchange_weak(top, i + 1)) {
                }
                return i;
            }
        }
        return -1;
    }
    void give(int place)
    {
        if (place >= 0)
            m_due[place].store(kFree);
    }
    // The player at place waits until due; awake again.
    void waiting(int place, Clock::time_point due)
    {
        if (place >= 0)
            m_due[place].store(std::max<qint64>(1, due.time_since_epoch().count()));
    }
    void awake(int place)
    {
        if (place >= 0)
            m_due[place].store(kAwake);
    }
    // Whether another player's picture is due by now: it puts it next.
    bool anotherDue(int place, Clock::time_point now) const
    {
        if (place < 0)
            return false;
        const qint64 by = now.time_since_epoch().count();
        const int top = m_top.load(std::memory_order_relaxed);
        for (int i = 0; i < top; ++i) {
            const qint64 due = m_due[i].load(std::memory_order_relaxed);
            if (i != place && due > 0 && due <= by)
                return true;
        }
        return false;
    }

private:
    static constexpr qint64 kFree = 0;
    static constexpr qint64 kAwake = -1;
    std::atomic<qint64> m_due[kPlaces] = {};
    std::atomic<int> m_top{0};
};

PlayerDues& playerDues()
{
    static PlayerDues dues;
    return dues;
}

// The play of one player, from the thread that runs it: what it asks for
// (the round's state, read under the player's lock), the picture it shows
// next, and the clock the pictures fall due by.
struct PlayerLoop
{
    explicit PlayerLoop(Player& player)
        : p(player)
    {}

    // What the player is asked for, read once a round.
    struct Asked
    {
        double pos = 0;
        double factor = 1;
        int steps = 0;
        bool paused = false;
        quint64 generation = 0;
    };
    // Waits until there is something to do; false: the player stops.
    bool wait(Asked& asked);
    // A paused player's picture, or a step's: the one at pos (after a seek).
    void showStill(const Asked& asked);
    // Starts playing from pos (after a seek, a step or a pause); false when
    // there is nothing to play from.
    bool start(Asked& asked);
    // The next picture, forward (decoded: still the reader's) or backward;
    // false at the end.
    bool next(const Asked& asked, double& at, QImage& img, bool& decoded);
    // When the picture at `at` is due; false when it is not to be shown (late,
    // or replaced before a refresh would show it).
    bool dueTime(const Asked& asked, double at, Clock::time_point& due);

    Player& p;
    bool fresh = true;
    PicturePace pace{p.frameSec};
    // Backward: the pictures of one second, read forward and shown last first.
    std::vector<std::pair<double, QImage>> backward;
};

bool PlayerLoop::wait(Asked& asked)
{
    std::unique_lock<std::mutex> lock(p.mutex);
    const auto go = [&] {
        return p.stop || p.reposition || p.steps != 0 || (!p.paused && !p.ended);
    };
    if (!go()) {
        lock.unlock();
        p.output->flush(); // the last picture goes before the wait
        lock.lock();
    }
    p.cv.wait(lock, go);
    if (p.stop)
        return false;
    asked.pos = p.pos;
    asked.factor = p.factor;
    asked.steps = p.steps;
    asked.paused = p.paused;
    asked.generation = p.generation;
    p.steps = 0;
    if (p.reposition) {
        p.reposition = false;
        fresh = true;
        backward.clear();
    }
    return true;
}

void PlayerLoop::showStill(const Asked& asked)
{
    double at = 0;
    const int steps = asked.steps;
    const double target = asked.pos + steps * p.frameSec - (steps < 0 ? 0.001 : 0);
    QImage drawn;
    if (unmadePictureAt(p, steps == 0 ? asked.pos : target, drawn, at))
        present(p, std::move(drawn), at, asked.generation, nullptr, true);
    else if (pictureAt(p, steps == 0 ? asked.pos : target, at, asked.factor))
        present(p, convert(p), at, asked.generation);
    fresh = true;
    backward.clear();
}

bool PlayerLoop::start(Asked& asked)
{
    p.output->flush(); // opening a minute may take a while

    // A minute not made yet: its picture at pos is shown at once, and
    // playing goes on from the next one, read from a piece made now.
    double drawnAt = 0;
    QImage drawn;
    const bool shownFirst = asked.factor > 0 && unmadePictureAt(p, asked.pos, drawn, drawnAt);
    if (shownFirst) {
        present(p, std::move(drawn), drawnAt, asked.generation, nullptr, true);
        asked.pos = drawnAt + p.frameSec / 2;
        if (asked.pos >= p.req.end) {
            if (!movedMeanwhile(p))
                reachedEnd(p, p.req.end);
            return false;
        }
    }
    if (asked.factor > 0 && !openFor(p, asked.pos, asked.factor, !shownFirst)) {
        // A piece given up for a seek is no end.
        if (!movedMeanwhile(p))
            reachedEnd(p, asked.pos);
        return false;
    }
    // After the file is open: making a recorded minute takes a while. The
    // picture shown first stands for its time, the next follow at the pace
    // of the play.
    pace.start(PicturePace::onFrameGrid(Clock::now(), p.frameSec), shownFirst ? drawnAt : asked.pos,
               shownFirst);
    fresh = false;
    return true;
}

bool PlayerLoop::next(const Asked& asked, double& at, QImage& img, bool& decoded)
{
    if (asked.factor > 0) {
        if (!nextPicture(p, at, asked.factor) || at >= p.req.end) {
            if (!movedMeanwhile(p))
                reachedEnd(p, p.req.end);
            return false;
        }
        decoded = true;
        return true;
    }
    if (backward.empty()) {
        // The pictures of the second before pos, read forward. Their grid
        // need not meet the seconds' (a camera's pieces start where its
        // stream did): when none lies between the second's start and pos,
        // the second before is read with it.
        double from = std::floor(asked.pos - 0.001);
        for (int tries = 0; backward.empty() && tries < 2 && from >= p.req.begin;
             ++tries, from -= 1) {
            double bt = 0;
            if (openFor(p, from, asked.factor, false))
                while (nextPicture(p, bt, asked.factor) && bt < asked.pos - 0.001)
                    backward.emplace_back(bt, convert(p));
        }
        if (backward.empty()) {
            if (!movedMeanwhile(p))
                reachedEnd(p, p.req.begin);
            return false;
        }
    }
    at = backward.back().first;
    img = std::move(backward.back().second);
    backward.pop_back();
    return true;
}

bool PlayerLoop::dueTime(const Asked& asked, double at, Clock::time_point& due)
{
    if (pace.due(at, asked.factor, Clock::now(), due))
        return true;
    std::lock_guard<std::mutex> lock(p.mutex);
    if (p.generation == asked.generation)
        p.pos = at;
    return false;
}

void run(std::shared_ptr<Player> self)
{
    Player& p = *self;
    // The next drawer of the slot (another player, the live pictures) writes
    // its shared picture at once: the display has read the last one first.
    struct SyncAtEnd
    {
        Player& p;
        int place;
        ~SyncAtEnd()
        {
            playerDues().give(place);
            p.output->finish();
        }
    } syncAtEnd{p, playerDues().take()};
    const int place = syncAtEnd.place;
    PlayerLoop loop(p);
    PlayerLoop::Asked asked;
    while (loop.wait(asked)) {
        if (asked.paused || asked.steps != 0) {
            loop.showStill(asked);
            if (asked.paused)
                continue;
        }
        if (loop.fresh && !loop.start(asked))
            continue;
        double at = 0;
        QImage img;
        std::shared_ptr<SharedPicture> frame; // the display's memory img is in
        bool decoded = false;                 // img not converted yet: the reader holds it
        Clock::time_point due;
        // Played forward at its pace or slower, every picture decoded is
        // shown: it is converted while it is decoded.
        if (asked.factor > 0 && asked.factor <= 1)
            p.output->convertWhileDecoding(p.reader);
        if (!loop.next(asked, at, img, decoded) || !loop.dueTime(asked, at, due))
            continue;
        // Converted before the wait, so that it is shown on time.
        if (decoded) {
            PaneOutput::Picture converted = p.output->convert(p.reader);
            img = std::move(converted.image);
            frame = std::move(converted.frame);
        }
        p.output->flushOrLeave(playerDues().anotherDue(place, Clock::now()));
        {
            std::unique_lock<std::mutex> lock(p.mutex);
            playerDues().waiting(place, due);
            const bool moved = p.cv.wait_until(lock, due,
                                               [&] { return p.stop || p.reposition || p.paused; });
            playerDues().awake(place);
            if (moved)
                continue;
        }
        loop.pace.shown(due, Clock::now());
        // Sent to the display before the thread next waits (below, or in
        // loop.wait()), after the next picture is decoded: the players whose
        // pictures fell due together have put theirs by then.
        present(p, std::move(img), at, asked.generation, std::move(frame), false, true);
    }
}

} // namespace

int startPlayer(N_HWND hWnd, const PlayRequest& request)
{
    Players* all = players();
    if (!all)
        return SvcErr::FAILED;
    stopPlayer(hWnd);
    auto p = std::make_shared<Player>();
    p->hWnd = hWnd;
    p->req = request;
    p->factor = speedFactor(request.speed);
    if (p->factor == 0)
        p->factor = 1;
    p->pos = double(request.start);
    p->slot = core().family<FrameEngine>().attachExternal(hWnd);
    {
        std::lock_guard<std::mutex> lock(p->slot->mutex);
        p->slot->reshown = [hWnd] { playerRedrawPaused(hWnd); };
    }
    p->output = std::make_unique<PaneOutput>(p->slot);
    p->output->keepSpare(); // the players' pictures fall due together
    {
        std::lock_guard<std::mutex> lock(all->mutex);
        all->running[hWnd] = p;
    }
    p->thread = std::thread(run, p);
    return SvcErr::OK;
}

void stopPlayer(N_HWND hWnd)
{
    // Every play of a handle ends or is replaced here; a dewarped fisheye
    // view belongs to its play, and so does the mouse mode it took, and a
    // real camera's live stream.
    if (ptzAreaStatus(hWnd) == VIDEO_AREA_FISHEYE)
        setPtzPaneMode(hWnd, PtzPaneMode::AreaStatus, VIDEO_AREA_NORMAL);
    stopLiveStream(hWnd);
    Players* all = players();
    if (!all)
        return;
    std::shared_ptr<Player> p;
    bool last = false;
    {
        std::lock_guard<std::mutex> lock(all->mutex);
        auto it = all->running.find(hWnd);
        if (it == all->running.end())
            return;
        p = it->second;
        all->running.erase(it);
        last = all->running.empty();
    }
    Players::end(p);
    returnFreedHeapSoon(); // the player's decoder and pictures
    // Nothing plays: the minutes wished for ahead are not made.
    if (last)
        if (Core* c = existingCore())
            c->family<RecordedVideo>().dropAhead();
}

namespace {

template<class F> int withPlayer(N_HWND hWnd, F change)
{
    Players* all = players();
    std::shared_ptr<Player> p = all ? all->find(hWnd) : nullptr;
    if (!p)
        return SvcErr::NOT_FOUND;
    {
        std::lock_guard<std::mutex> lock(p->mutex);
        if (const int rc = change(*p))
            return rc;
    }
    p->cv.notify_all();
    return SvcErr::OK;
}

} // namespace

int playerSeek(N_HWND hWnd, qint64 time)
{
    return withPlayer(hWnd, [time](Player& p) {
        if (time < p.req.begin || time > p.req.end)
            return int(SvcErr::INVALID_PARAM);
        p.pos = double(time);
        p.reposition = true;
        p.ended = false;
        ++p.generation;
        p.shownFresh = false;
        p.decodedFresh = false;
        return 0;
    });
}

int playerPause(N_HWND hWnd, bool pause)
{
    return withPlayer(hWnd, [pause](Player& p) {
        if (p.paused != pause) {
            p.reposition = true; // playing resumes from the picture shown
            ++p.generation;
        }
        p.paused = pause;
        return 0;
    });
}

int playerSpeed(N_HWND hWnd, int speed)
{
    const double f = speedFactor(speed);
    if (f == 0)
        return SvcErr::INVALID_PARAM;
    return withPlayer(hWnd, [f](Player& p) {
        p.factor = f;
        p.reposition = true;
        p.ended = false;
        ++p.generation;
        return 0;
    });
}

int playerStep(N_HWND hWnd, int direction)
{
    return withPlayer(hWnd, [direction](Player& p) {
        // Stepping pauses: one picture per step. Steps add up from the
        // picture shown, so a step is not a move from outside: counting it
        // as one threw away the picture of a step taken just before it,
        // and with it that step (two steps back moved one picture).
        p.paused = true;
        p.steps += direction > 0 ? 1 : -1;
        return 0;
    });
}

int playerRedrawPaused(N_HWND hWnd)
{
    return withPlayer(hWnd, [](Player& p) {
        if (p.paused) {
            p.reposition = true; // the picture at the position, made again
            ++p.generation;
        }
        return 0;
    });
}

int playerTime(N_HWND hWnd, int& time)
{
    return withPlayer(hWnd, [&time](Player& p) {
        time = int(std::floor(p.pos + 1e-6));
        return 0;
    });
}

int playerShownTime(N_HWND hWnd, int& time)
{
    return withPlayer(hWnd, [&time](Player& p) {
        if (!p.shownFresh)
            return int(SvcErr::NOT_FOUND);
        time = int(std::floor(p.shown + 1e-6));
        return 0;
    });
}

QImage playerPicture(N_HWND hWnd)
{
    std::shared_ptr<AVFrame> decoded;
    withPlayer(hWnd, [&decoded](Player& p) {
        decoded = p.decoded;
        return 0;
    });
    return pictureOf(decoded.get());
}

int playerDecodedShownTime(N_HWND hWnd, double& time)
{
    return withPlayer(hWnd, [&time](Player& p) {
        if (!p.decodedFresh)
            return int(SvcErr::NOT_FOUND);
        time = p.decodedShown;
        return 0;
    });
}

} // namespace media
} // namespace svc
