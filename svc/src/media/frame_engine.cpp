#include "media/frame_engine.h"

#include "base/usable_cores.h"
#include "media/heap_return.h"
#include "media/picture_looks.h"
#include "media/play_registry.h"
#include "sim/ptz_motion.h"

#include <QDateTime>
#include <QThread>
#include <QVarLengthArray>

#if defined(__GLIBC__)
#include <pthread.h>
#endif

#include <algorithm>
#include <cstring>
#include <vector>

namespace svc {
namespace media {

using SteadyClock = std::chrono::steady_clock;

namespace {

// Whether the device's image adjustment leaves the picture as it is drawn.
bool unadjusted(const PictureInfo& info)
{
    return info.adjContrast == 128 && info.adjSaturation == 128 && info.adjSharpness == 128;
}

// Whether the slot's still layer was drawn with this PTZ view.
bool stillViewIs(const FrameSlot& s, bool ptz, double pan, double tilt, double zoom, bool ir)
{
    return s.stillPtz == ptz && s.stillPan == pan && s.stillTilt == tilt && s.stillZoom == zoom
           && s.stillIr == ir;
}

// The same with the view the picture's texts carry.
bool stillViewIs(const FrameSlot& s, const PictureInfo& info)
{
    return stillViewIs(s, info.ptz, info.pan, info.tilt, info.zoom, info.ir);
}

// A round with no more pictures to draw than this (a laid-out or adjusted
// pane or two between the once-a-second still layers) is drawn on the clock
// thread and put with the round's other pictures: one wake-up and one wait
// for the display a round, not one more for each drawer.
constexpr size_t kFrameEngineInlineDraws = 2;
// Pictures a drawer is given at least: waking all drawers for a few
// pictures costs more than it saves.
constexpr size_t kFrameEngineDrawsPerJob = 8;
// How far ahead a round asks for the slots it reads.
constexpr size_t kFrameEngineSlotsAhead = 3;

} // namespace

QRect pictureArea(const QSize& pane, const QSize& aspect, bool stretch)
{
    const QRect all(QPoint(0, 0), pane);
    if (stretch || pane.isEmpty() || aspect.isEmpty())
        return all;
    // One side the widget's, the other of the picture's proportions, never
    // below a pixel.
    const qint64 w = pane.width(), h = pane.height();
    const qint64 aw = aspect.width(), ah = aspect.height();
    QSize size;
    if (w * ah <= h * aw)
        size = QSize(int(w), int(qMax<qint64>(1, (w * ah + aw / 2) / aw)));
    else
        size = QSize(int(qMax<qint64>(1, (h * aw + ah / 2) / ah)), int(h));
    size = size.boundedTo(pane);
    return QRect(QPoint((pane.width() - size.width()) / 2, (pane.height() - size.height()) / 2),
                 size);
}

FrameEngine::FrameEngine(Core&)
    // Drawing is cheap next to the desktop's own compositing: half the cores
    // keep 64 panes at their frame rate and leave the rest to the client.
    : m_drawers(std::max(1, usableCores() / 2))
    , m_pool(std::make_unique<JobPool>(m_drawers, "frame-draw"))
    , m_epoch(SteadyClock::now())
{}

FrameEngine::~FrameEngine()
{
    stop();
}

qint64 FrameEngine::deviceNowMs()
{
    return QDateTime::currentMSecsSinceEpoch();
}

void FrameEngine::setSource(N_HWND hWnd, const PictureInfo& info, int fps, qint64 offsetMs,
                            double rate, bool running)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_stopping)
        return;
    std::shared_ptr<FrameSlot>& s = m_slots[hWnd];
    if (!s) {
        s = std::make_shared<FrameSlot>();
        m_round.push_back(s);
    }
    {
        std::lock_guard<std::mutex> slotLock(s->mutex);
        s->info = info;
        ++s->infoSerial;
        s->fps = std::max(1, fps);
        s->offsetMs = offsetMs;
        s->rate = rate;
        s->running = running;
        s->due = SteadyClock::now();
    }
    if (!m_thread.joinable())
        m_thread = std::thread([this] { run(); });
    m_cv.notify_all();
}

std::shared_ptr<FrameSlot> FrameEngine::attachExternal(N_HWND hWnd)
{
    // The play's display ratio, asked before the engine's lock: the
    // registry's callers reach the engine under theirs.
    PlayCtrl play;
    const bool stretch = PlayRegistry::instance().snapshot(hWnd, play) && play.displayRatio == 0;
    std::lock_guard<std::mutex> lock(m_mutex);
    auto s = std::make_shared<FrameSlot>();
    s->external = true;
    s->stretch = stretch;
    if (!m_stopping) {
        // Not in the rounds: its player fills it.
        std::shared_ptr<FrameSlot>& held = m_slots[hWnd];
        if (held)
            dropFromRound(held.get());
        held = s;
    }
    return s;
}

void FrameEngine::setStretch(N_HWND hWnd, bool stretch)
{
    const std::shared_ptr<FrameSlot> s = slot(hWnd);
    if (!s)
        return;
    std::function<void()> reshown;
    {
        std::lock_guard<std::mutex> lock(s->mutex);
        if (s->stretch == stretch)
            return;
        s->stretch = stretch;
        // What the picture left of the window, or covered, is drawn again.
        s->windowWhole = true;
        reshown = s->reshown;
    }
    // A paused player's picture is drawn again in its new place.
    if (reshown)
        reshown();
}

void FrameEngine::framesReady()
{
    std::function<void()> notify;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        notify = m_notify;
    }
    if (notify)
        notify();
}

void FrameEngine::remove(N_HWND hWnd)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto it = m_slots.find(hWnd);
        if (it == m_slots.end())
            return;
        dropFromRound(it->second.get());
        m_slots.erase(it);
    }
    m_cv.notify_all();
    // The slot's pictures are freed into the allocator's pools, which keep
    // them: returned once the removals pause.
    returnFreedHeapSoon();
}

void FrameEngine::dropFromRound(const FrameSlot* slot)
{
    const auto it = std::find_if(
        m_round.begin(), m_round.end(),
        [slot](const std::shared_ptr<FrameSlot>& s) { return s.get() == slot; });
    if (it != m_round.end())
        m_round.erase(it);
}

std::shared_ptr<FrameSlot> FrameEngine::slot(N_HWND hWnd) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_slots.find(hWnd);
    return it == m_slots.end() ? nullptr : it->second;
}

void FrameEngine::setFramesReady(std::function<void()> notify)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_notify = std::move(notify);
}

void FrameEngine::stop()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
        m_slots.clear();
        m_round.clear();
    }
    m_cv.notify_all();
    if (m_thread.joinable())
        m_thread.join();
    m_pool->waitForDone();
}

namespace {

// Waits on cv until woken or until `until`. std::condition_variable's
// wait_until reads the clock once woken to tell a timeout, which the round
// does not need (it reads the clock anyway): a read costs microseconds on
// some virtual machines.
void frameEngineWaitUntil(std::condition_variable& cv, std::unique_lock<std::mutex>& lock,
                          SteadyClock::time_point until)
{
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 30))
    // steady_clock is CLOCK_MONOTONIC's time in libstdc++.
    const auto ns =
        std::chrono::duration_cast<std::chrono::nanoseconds>(until.time_since_epoch()).count();
    timespec ts{};
    ts.tv_sec = time_t(ns / 1000000000);
    ts.tv_nsec = long(ns % 1000000000);
    pthread_cond_clockwait(cv.native_handle(), lock.mutex()->native_handle(), CLOCK_MONOTONIC, &ts);
#else
    cv.wait_until(lock, until);
#endif
}

} // namespace

// What a round of the clock thread works with. The lists are kept from
// round to round: their memory is reused.
struct FrameEngine::Round
{
    std::vector<Frame> due;
    std::vector<Frame> toDraw;
    std::vector<Put> puts;
    std::vector<CHN_ID> dueChannels;
    std::vector<PtzView> dueViews;
    QVarLengthArray<bool, 64> dueViewKnown;
    QVarLengthArray<bool, 64> dueViewStill;
    SteadyClock::time_point now;
    SteadyClock::time_point next; // when the round after is due
    // The device clock read once a round: the round's pictures show one
    // moment.
    qint64 device = 0;
    bool deviceRead = false;
    // A slot's view found still at this generation is its view now.
    quint64 ptzNow = 0;
    bool ticked = false; // a picture went to the GUI
};

namespace {

// Whether the slot's picture at timeMs is its still layer as it is with
// the moving parts over it (a fisheye camera's: its look of it), which
// needs no drawing.
// Where the slot's pictures go in its widget (under the slot's lock).
QRect slotArea(const FrameSlot& s)
{
    return pictureArea(s.size, QSize(s.info.streamWidth, s.info.streamHeight), s.stretch);
}

// The same as the presenter puts it, with the widget's ground around it.
PictureSpot slotSpot(const FrameSlot& s, const QPoint& at)
{
    PictureSpot spot;
    spot.at = at;
    spot.window = s.size;
    spot.ground = s.ground;
    return spot;
}

bool onlyMotionMoves(const FrameSlot& s, qint64 timeMs, quint64 ptzNow)
{
    const PictureInfo& in = s.info;
    // A fisheye camera's look of the still layer, which the display keeps
    // and draws the moving parts over laid out as before, is as current as
    // the still layer (and of its size) when it was laid out from it in the
    // mode asked for: a mode that cannot be laid out leaves the look of the
    // one before.
    const bool lookCurrent = !in.fisheye
                             || (s.window != 0 && s.stillLookMotion
                                 && s.stillLookSerial == s.stillSerial
                                 && s.stillLookMount == in.fisheyeMount
                                 && s.stillLookMode == in.fisheyeMode);
    return s.infoSerial == s.stillInfoSerial && lookCurrent && unadjusted(in)
           && s.viewGeneration == ptzNow && s.viewChn == in.chnId
           && s.stillSize == slotArea(s).size() && s.stillSecond == timeMs / 1000
           && (s.viewKnown ? stillViewIs(s, true, s.viewPan, s.viewTilt, s.viewZoom, s.viewIr)
                           : stillViewIs(s, in));
}

} // namespace

void FrameEngine::run()
{
#if defined(__GLIBC__)
    // As profilers and top show it; its drawing threads, started from it, take
    // the name too.
    pthread_setname_np(pthread_self(), "frames");
#endif
    Round round;
    // Made once for the process, and asked for under a lock: once here
    // rather than every round.
    const std::shared_ptr<WindowPresenter> presenter = WindowPresenter::get();
    std::unique_lock<std::mutex> lock(m_mutex);
    while (!m_stopping) {
        round.now = SteadyClock::now();
        round.next = round.now + std::chrono::milliseconds(200);
        round.device = 0;
        round.deviceRead = false;
        round.ptzNow = ptzGeneration();
        round.ticked = false;
        for (size_t i = 0; i < m_round.size(); ++i) {
            // The slots are cold by the next round: the lines the scan
            // reads of a slot a few ahead are asked for now, so that the
            // waits for memory overlap.
            if (i + kFrameEngineSlotsAhead < m_round.size()) {
                const FrameSlot* ahead = m_round[i + kFrameEngineSlotsAhead].get();
                __builtin_prefetch(&ahead->mutex);
                __builtin_prefetch(&ahead->infoSerial);
                __builtin_prefetch(&ahead->due);
                __builtin_prefetch(&ahead->stillInfoSerial);
            }
            scanSlot(m_round[i], round);
        }
        lock.unlock();
        takeViews(round);
        if (round.toDraw.size() <= kFrameEngineInlineDraws) {
            bool wake = false; // the clock looks at every slot again anyway
            if (drawInto(round.toDraw, round.puts, wake))
                round.ticked = true;
            round.toDraw.clear();
        }
        if (!round.puts.empty() && present(presenter.get(), round.puts, false))
            round.ticked = true;
        if (round.ticked)
            framesReady();
        startDrawers(round.toDraw);
        // Nothing of the round is held while waiting (a slot removed
        // meanwhile goes with its pictures).
        round.due.clear();
        round.toDraw.clear();
        round.puts.clear();
        lock.lock();
        if (!m_stopping)
            frameEngineWaitUntil(m_cv, lock, round.next);
    }
}

void FrameEngine::scanSlot(const std::shared_ptr<FrameSlot>& held, Round& round)
{
    FrameSlot& s = *held;
    std::lock_guard<std::mutex> slotLock(s.mutex);
    // A slot being drawn is seen again when its drawer is done (it wakes
    // this thread if the slot is due by then).
    if (s.external || s.busy.load(std::memory_order_acquire) || s.size.isEmpty())
        return;
    if (s.due <= round.now) {
        // One clock for all handles: every stream of a frame rate is due at
        // the same instants, so that one wake-up serves all panes of a round
        // and the GUI shows them with one refresh.
        const qint64 period = 1000000 / s.fps;
        const qint64 since =
            std::chrono::duration_cast<std::chrono::microseconds>(round.now - m_epoch).count();
        s.due = m_epoch + std::chrono::microseconds((since / period + 1) * period);
        qint64 timeMs = s.info.timeMs; // a picture that stands
        if (s.running) {
            if (!round.deviceRead) {
                round.device = deviceNowMs();
                round.deviceRead = true;
            }
            timeMs = s.rate == 1.0 ? round.device + s.offsetMs
                                   : qint64(double(round.device) * s.rate) + s.offsetMs;
        }
        if (onlyMotionMoves(s, timeMs, round.ptzNow)) {
            // Most frames: the still layer is this second's, drawn with
            // these texts and this view; only the moving parts move.
            // Published here under the lock held, with nothing copied out of
            // the slot.
            if (!tick(s, timeMs, round.now, round.puts, s.info.fisheye))
                round.ticked = true;
            round.next = std::min(round.next, s.due);
            return;
        }
        s.busy.store(true, std::memory_order_relaxed); // under the lock
        round.due.push_back(dueFrame(held, round.now, timeMs));
    }
    round.next = std::min(round.next, s.due);
}

FrameEngine::Frame FrameEngine::dueFrame(const std::shared_ptr<FrameSlot>& held,
                                         SteadyClock::time_point now, qint64 timeMs)
{
    const FrameSlot& s = *held;
    const PictureInfo& in = s.info;
    Frame f;
    f.slot = held;
    f.infoSerial = s.infoSerial;
    if (s.infoSerial == s.stillInfoSerial && !in.fisheye && unadjusted(in)) {
        // A plain picture over the still layer drawn with these texts, of
        // another second or view, or a PTZ camera's view to be asked for.
        // What decides whether it is current.
        f.whole = false;
        f.info.chnId = in.chnId;
        f.info.timeMs = in.timeMs; // a picture that stands
        f.info.stream = in.stream;
        f.info.ptz = in.ptz;
        f.info.pan = in.pan;
        f.info.tilt = in.tilt;
        f.info.zoom = in.zoom;
        f.info.ir = in.ir;
    } else {
        f.info = in;
    }
    const QRect area = slotArea(s);
    f.size = area.size();
    f.at = area.topLeft();
    f.toWindow = s.window != 0;
    f.due = now;
    f.info.timeMs = timeMs;
    return f;
}

void FrameEngine::takeViews(Round& round)
{
    // A plain live picture changes its still layer once a second; the
    // frames between only move the parts the pane paints itself, and are
    // published here rather than handed to a drawing thread each. The PTZ
    // cameras' views of the round's other slots, at one moment and under one
    // lock rather than a lookup for each pane. Not asked for under m_mutex:
    // the PTZ family posts events and reads the store under its own lock.
    std::vector<Frame>& due = round.due;
    round.dueChannels.clear();
    for (const Frame& f : due)
        round.dueChannels.push_back(f.info.chnId);
    round.dueViews.resize(due.size());
    round.dueViewKnown.resize(int(due.size()));
    round.dueViewStill.resize(int(due.size()));
    const quint64 viewGeneration = ptzViews(round.dueChannels.data(), due.size(),
                                            round.dueViews.data(), round.dueViewKnown.data(),
                                            round.dueViewStill.data());
    for (size_t i = 0; i < due.size(); ++i) {
        Frame& f = due[i];
        const PtzView& view = round.dueViews[i];
        // The scan finds the view in the slot from the next frame on, for
        // as long as it stays.
        FrameSlot& s = *f.slot;
        s.viewGeneration = round.dueViewStill[int(i)] ? viewGeneration : 0;
        s.viewChn = f.info.chnId;
        s.viewKnown = round.dueViewKnown[int(i)];
        if (s.viewKnown) {
            s.viewPan = view.pan;
            s.viewTilt = view.tilt;
            s.viewZoom = view.zoom;
            s.viewIr = view.ir;
        }
        if (prepare(f, s.viewKnown ? &view : nullptr)) {
            std::lock_guard<std::mutex> slotLock(s.mutex);
            if (!tick(s, f.info.timeMs, f.due, round.puts))
                round.ticked = true;
        } else {
            round.toDraw.push_back(std::move(f));
        }
    }
}

void FrameEngine::startDrawers(std::vector<Frame>& toDraw)
{
    // One job a drawing thread, not one a picture, and no more jobs than
    // the pictures are worth.
    const size_t jobs = std::min(
        (toDraw.size() + kFrameEngineDrawsPerJob - 1) / kFrameEngineDrawsPerJob, size_t(m_drawers));
    for (size_t j = 0; j < jobs; ++j) {
        auto part = std::make_shared<std::vector<Frame>>();
        for (size_t i = j; i < toDraw.size(); i += jobs)
            part->push_back(std::move(toDraw[i]));
        m_pool->start([this, part] { draw(*part); });
    }
}

namespace {

// The next of the slot's two pictures at ms. A picture still shared with
// the pane (being painted) is copied on its first write, as QImage does.
QImage nextPicture(FrameSlot& slot, qint64 ms)
{
    const int k = slot.nextFrame;
    slot.nextFrame = 1 - k;
    QImage& frame = slot.frames[k];
    if (frame.size() != slot.still.size() || slot.framesStill[k] != slot.stillSerial) {
        // Into the memory it has (nothing else holds a frame): a new
        // picture each second would have its pages faulted in again.
        if (frame.size() == slot.still.size() && frame.format() == slot.still.format()
            && frame.bytesPerLine() == slot.still.bytesPerLine() && frame.isDetached())
            std::memcpy(frame.bits(), slot.still.constBits(), size_t(slot.still.sizeInBytes()));
        else
            frame = slot.still.copy();
        slot.framesStill[k] = slot.stillSerial;
    } else {
        // A few pixels a row: a plain loop, not a call per row. The pictures
        // are 32-bit (the still layer is made so).
        auto* to = reinterpret_cast<QRgb*>(frame.bits());
        const auto* from = reinterpret_cast<const QRgb*>(slot.still.constBits());
        const int stride = frame.bytesPerLine() / 4;
        for (const QRect& r : qAsConst(slot.framesMotion[k]))
            for (int y = r.top(); y <= r.bottom(); ++y)
                std::copy_n(from + y * stride + r.left(), r.width(), to + y * stride + r.left());
    }
    drawMotion(frame, ms);
    slot.framesMotion[k] = motionRects(frame.size(), ms);
    return frame;
}

} // namespace

bool FrameEngine::prepare(Frame& frame, const PtzView* view)
{
    PictureInfo& info = frame.info;
    if (view) {
        info.ptz = true;
        info.pan = view->pan;
        info.tilt = view->tilt;
        info.zoom = view->zoom;
        info.ir = view->ir;
    }
    frame.plain = !info.fisheye && unadjusted(info);
    FrameSlot& s = *frame.slot;
    const bool stillCurrent = s.stillSize == frame.size && s.stillSecond == info.timeMs / 1000
                              && (frame.whole
                                      ? s.stillName == info.name && s.stillStream == info.stream
                                      : s.stillInfoSerial == frame.infoSerial)
                              && stillViewIs(s, info);
    if (stillCurrent && frame.whole)
        s.stillInfoSerial = frame.infoSerial; // its texts are the still layer's
    if (frame.plain && stillCurrent)
        return true;
    if (!frame.whole) {
        // To be drawn: with the slot's texts, its time and view as they are.
        PictureInfo whole;
        {
            std::lock_guard<std::mutex> lock(s.mutex);
            whole = s.info;
            frame.infoSerial = s.infoSerial;
        }
        whole.timeMs = info.timeMs;
        whole.ptz = info.ptz;
        whole.pan = info.pan;
        whole.tilt = info.tilt;
        whole.zoom = info.zoom;
        whole.ir = info.ir;
        info = std::move(whole);
        frame.whole = true;
        frame.plain = !info.fisheye && unadjusted(info);
    }
    return false;
}

bool FrameEngine::tick(FrameSlot& s, qint64 motionMs, SteadyClock::time_point at,
                       std::vector<Put>& puts, bool laidOut)
{
    QImage& picture = laidOut ? s.stillLook : s.still; // data_ptr() below reads, never detaches
    if (laidOut) {
        // The look the frame before published, as a rule: a drawer lays it
        // out again only once it is no one's but latest's.
        if (s.latest.constBits() != s.stillLook.constBits())
            s.latest = s.stillLook;
        s.latestStill = 0;
        if (s.latestLayout != s.stillLookMotion)
            s.latestLayout = s.stillLookMotion;
    } else {
        // Shared: the drawer replaces still, never changes it. Mostly the
        // same picture as the frame before, whose count need not be touched.
        if (s.latestStill != s.stillSerial) {
            s.latest = s.still;
            s.latestStill = s.stillSerial;
        }
        if (s.latestLayout)
            s.latestLayout.reset();
    }
    s.latestMotionMs = motionMs;
    const QPoint spotAt = slotArea(s).topLeft();
    s.noteDrawn(at);
    if (!s.window) {
        s.busy.store(false, std::memory_order_relaxed); // under the lock
        return false;
    }
    // Busy while the engine puts it (one published in the round's scan is
    // not busy yet): its shared memory is the drawer's own until the display
    // has read it. What the put reads first of the memory and of the
    // picture is asked for now, so that the waits for them overlap with the
    // round's other slots instead of following one another in present().
    // The picture's header spans two lines (its cache key is on the second).
    __builtin_prefetch(s.windowPicture.get());
    __builtin_prefetch(reinterpret_cast<const char*>(s.windowPicture.get()) + 64);
    __builtin_prefetch(picture.data_ptr());
    __builtin_prefetch(reinterpret_cast<const char*>(picture.data_ptr()) + 64);
    s.busy.store(true, std::memory_order_relaxed); // under the lock
    puts.push_back({&s,
                    s.window,
                    &picture,
                    nullptr,
                    motionMs,
                    s.windowWhole,
                    {},
                    0,
                    laidOut ? s.stillLookMotion.get() : nullptr,
                    slotSpot(s, spotAt)});
    s.windowWhole = false;
    return true;
}

bool FrameEngine::present(WindowPresenter* presenter, const std::vector<Put>& puts, bool wakeIfDue)
{
    QVarLengthArray<char, 128> done(int(puts.size()));
    for (size_t i = 0; i < puts.size(); ++i) {
        const Put& p = puts[i];
        done[i] = presenter
                  && presenter->put(p.window, *p.picture, p.motionMs, p.whole,
                                    p.slot->windowPicture, p.base ? &p.changed : nullptr, p.base,
                                    p.shared, p.layout, p.spot);
    }
    if (presenter)
        presenter->sync();
    bool toGui = false;
    bool wake = false;
    // A read of the clock costs microseconds on some virtual machines.
    const auto now = wakeIfDue ? SteadyClock::now() : SteadyClock::time_point();
    for (size_t i = 0; i < puts.size(); ++i) {
        FrameSlot& s = *puts[i].slot;
        if (done[i]) {
            ++s.shown;
        } else {
            std::lock_guard<std::mutex> lock(s.mutex);
            s.window = 0; // the GUI paints this one, and until it asks again
            toGui = true;
        }
        // due is set only while the slot is not busy.
        if (wakeIfDue && s.due <= now)
            wake = true;
        // Last, without the lock: what the put changed of the slot goes
        // with it to the next round's reader.
        s.busy.store(false, std::memory_order_release);
    }
    if (wake) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_cv.notify_all();
    }
    return toGui;
}

void FrameEngine::draw(const std::vector<Frame>& frames)
{
    bool wake = false;
    std::vector<Put> puts;
    bool toGui = drawInto(frames, puts, wake);
    if (!puts.empty() && present(WindowPresenter::get().get(), puts))
        toGui = true;
    if (toGui)
        framesReady();
    if (wake) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_cv.notify_all();
    }
}

namespace {

// Draws the slot's still layer again for info at size when the one it has
// is of another second, size, picture or view; changed and base: what the
// display, which keeps the one before, is sent of it (the time and the
// strip), or left as they are when it goes whole.
void redrawStillIfStale(FrameSlot& slot, const PictureInfo& info, const QSize& size,
                        QVector<QRect>& changed, qint64& base)
{
    const qint64 second = info.timeMs / 1000;
    if (slot.still.size() == size && slot.stillSecond == second && slot.stillName == info.name
        && slot.stillStream == info.stream && stillViewIs(slot, info))
        return;
    // The still layer before last is drawn over when nothing holds it any
    // more (the pane let it go with the picture after it): a new picture
    // every second for every pane made the allocator hand back and fault in
    // its pages again and again.
    // A still layer nothing else holds (a fisheye camera's, whose look is
    // what is shown) is drawn over in place, and no spare is kept for it.
    if (slot.still.size() == size && slot.still.isDetached()) {
        slot.stillSpare = QImage();
    } else {
        QImage fresh = slot.stillSpare.size() == size && slot.stillSpare.isDetached()
                           ? std::move(slot.stillSpare)
                           : QImage(size, QImage::Format_RGB32);
        slot.stillSpare = std::move(slot.still);
        slot.still = std::move(fresh);
    }
    drawStill(slot.still, info, slot.stillCache);
    if (!slot.stillSize.isEmpty() && slot.stillSize != size) {
        // At another size the spare is no use: it goes with the picture
        // shown now, and what the old size held goes back to the system
        // once the panes' sizes settle (a layout changed them all).
        if (slot.stillSpare.size() != size)
            slot.stillSpare = QImage();
        returnFreedHeapSoon();
    }
    if (slot.stillCache.previous) {
        changed = slot.stillCache.changing;
        base = slot.stillCache.previous;
    }
    slot.stillSecond = second;
    slot.stillName = info.name;
    slot.stillStream = info.stream;
    slot.stillPtz = info.ptz;
    slot.stillPan = info.pan;
    slot.stillTilt = info.tilt;
    slot.stillZoom = info.zoom;
    slot.stillIr = info.ir;
    slot.stillSize = size;
    ++slot.stillSerial;
}

// A fisheye camera's look of the still layer, which the display keeps and
// draws the moving parts over through layout, brought to the still layer
// (see FrameSlot::stillLook); changed and base as for the still layer.
QImage& layOutStillLook(FrameSlot& slot, const PictureInfo& info,
                        const std::shared_ptr<const FisheyeMotion>& layout, QVector<QRect>& changed,
                        qint64& base)
{
    QImage& look = slot.stillLook;
    if (slot.stillLookSerial == slot.stillSerial && slot.stillLookMotion == layout
        && look.size() == slot.still.size())
        return look;
    {
        // Laid out again in place: a copy of it held elsewhere (a
        // snapshot's) is copied on the write.
        std::lock_guard<std::mutex> latestLock(slot.mutex);
        if (slot.latest.constBits() == look.constBits())
            slot.latest = QImage();
    }
    const qint64 before = look.cacheKey();
    // From one second to the next only the time's lines and the strip
    // change, and only there is the display sent the look. It is laid out
    // whole all the same: once a second that costs less than the tables
    // that lay out only what changed, four times the size of the layout's
    // own, which a large pane would keep for nothing else.
    const bool fromBefore = slot.stillLookMotion == layout && look.size() == slot.still.size()
                            && slot.stillLookSerial + 1 == slot.stillSerial && slot.stillLookFrom
                            && slot.stillLookFrom == slot.stillCache.previous;
    fisheyeLayout(slot.still, info.fisheyeMount, info.fisheyeMode, look);
    if (fromBefore) {
        changed = fisheyeChangedArea(look.size(), info.fisheyeMount, info.fisheyeMode,
                                     slot.stillCache.changing);
        base = before;
    }
    slot.stillLookSerial = slot.stillSerial;
    slot.stillLookFrom = slot.still.cacheKey();
    slot.stillLookMotion = layout;
    slot.stillLookMount = info.fisheyeMount;
    slot.stillLookMode = info.fisheyeMode;
    return look;
}

// Where look j differs from the layout of this frame, in the still layer's
// terms: where the moving parts changed since, and where the still layer did
// when j was laid out from the one before it (from one second to the next:
// the time's lines and the strip). False: j is no layout to build on.
bool lookChangedSince(const FrameSlot& slot, int j, const PictureInfo& info, QVector<QRect>& area)
{
    const QSize stillSize = slot.still.size();
    if (slot.looks[j].size() != stillSize || slot.looksMount[j] != info.fisheyeMount
        || slot.looksMode[j] != info.fisheyeMode)
        return false;
    if (slot.looksStill[j] == slot.stillSerial) {
        area = motionChange(stillSize, slot.looksMs[j], info.timeMs);
        return true;
    }
    if (slot.looksStill[j] + 1 == slot.stillSerial && slot.looksStillKey[j]
        && slot.looksStillKey[j] == slot.stillCache.previous) {
        area = motionChange(stillSize, slot.looksMs[j], info.timeMs);
        area += slot.stillCache.changing;
        return true;
    }
    return false;
}

// A fisheye camera's look last put into the window is laid out again in
// place, only where it differs from this frame's, when nothing but the
// slot's latest picture holds it (a snapshot or a paint of it has its own
// copy): half the pixels of laying out the one before it, two frames old.
// Returns whether it is; then lock is held, and area says where it differs.
bool takeLastLook(FrameSlot& slot, const PictureInfo& info, std::unique_lock<std::mutex>& lock,
                  QVector<QRect>& area)
{
    const int last = 1 - slot.nextLook;
    if (!slot.looksKey[last] || !slot.looksShared[last]
        || slot.looks[last].constBits() != slot.looksShared[last]->bits()
        || !lookChangedSince(slot, last, info, area))
        return false;
    lock.lock();
    QImage& look = slot.looks[last];
    if (slot.latest.constBits() == look.constBits())
        slot.latest = QImage();
    if (look.isDetached())
        return true;
    slot.latest = look;
    lock.unlock();
    return false;
}

// A fisheye camera's look k laid out from the still layer and the moving
// parts as they are (not from a whole picture of them made first), into
// the memory the display reads while the engine puts the looks (shared:
// that memory; null: the heap's). changed and base: where it differs from
// the look before it.
void layOutLook(FrameSlot& slot, int k, const PictureInfo& info, WindowPresenter* presenter,
                bool adjusted, QVector<QRect>& changed, qint64& base, const SharedPicture*& shared)
{
    const QSize stillSize = slot.still.size();
    QImage& look = slot.looks[k];
    // A look that is not in the shared memory any more (a copy of it was
    // held when it was written, or the window went) is laid out whole.
    std::shared_ptr<SharedPicture>& memory = slot.looksShared[k];
    if (!presenter) {
        memory.reset();
    } else if (!memory || memory->size() != stillSize || look.constBits() != memory->bits()) {
        memory = presenter->makeFramePicture(stillSize, stillSize.width() * 4,
                                             size_t(stillSize.width()) * size_t(stillSize.height())
                                                 * 4);
        look = WindowPresenter::frameImage(memory);
        slot.looksMount[k] = -1;
    }
    if (memory && look.constBits() == memory->bits())
        shared = memory.get();
    QVector<QRect> area;
    if (lookChangedSince(slot, k, info, area))
        fisheyeLayoutOverChanged(slot.still, info.timeMs, info.fisheyeMount, info.fisheyeMode, area,
                                 look);
    else
        fisheyeLayoutOver(slot.still, info.timeMs, info.fisheyeMount, info.fisheyeMode, look);
    // The display is sent only where the look differs from the one before
    // it (an adjusted look goes whole).
    const int before = 1 - k;
    if (!adjusted && slot.looksKey[before] && lookChangedSince(slot, before, info, area)) {
        changed = fisheyeChangedArea(stillSize, info.fisheyeMount, info.fisheyeMode, area);
        base = slot.looksKey[before];
    }
}

// A picture laid out (fisheye) or adjusted: drawn into one of the slot's two
// looks, so that the drawn one stays the still layer plus the moving parts.
// changed, base and shared as for layOutLook; lock: held when the look is the
// one the slot's latest picture was, laid out again in place.
QImage& drawLook(FrameSlot& slot, const PictureInfo& info, bool toWindow,
                 std::unique_lock<std::mutex>& lock, QVector<QRect>& changed, qint64& base,
                 const SharedPicture*& shared)
{
    const bool adjusted = !unadjusted(info);
    const std::shared_ptr<WindowPresenter> presenter = info.fisheye && toWindow
                                                           ? WindowPresenter::get()
                                                           : nullptr;
    QVector<QRect> area;
    const bool inPlace = presenter && !adjusted && takeLastLook(slot, info, lock, area);
    const int k = inPlace ? 1 - slot.nextLook : slot.nextLook;
    if (!inPlace)
        slot.nextLook = 1 - k;
    QImage& look = slot.looks[k];
    if (inPlace) {
        shared = slot.looksShared[k].get();
        const qint64 before = slot.looksKey[k];
        fisheyeLayoutOverChanged(slot.still, info.timeMs, info.fisheyeMount, info.fisheyeMode, area,
                                 look);
        changed = fisheyeChangedArea(slot.still.size(), info.fisheyeMount, info.fisheyeMode, area);
        base = before;
    } else if (info.fisheye) {
        layOutLook(slot, k, info, presenter.get(), adjusted, changed, base, shared);
    } else {
        const QImage drawn = nextPicture(slot, info.timeMs);
        if (look.size() != drawn.size() || look.format() != drawn.format())
            look = drawn.copy();
        else
            std::memcpy(look.bits(), drawn.constBits(), size_t(drawn.sizeInBytes()));
    }
    if (info.fisheye) {
        slot.looksStill[k] = slot.stillSerial;
        slot.looksStillKey[k] = slot.still.cacheKey();
        slot.looksMs[k] = info.timeMs;
        // An adjusted look is no layout to build on.
        slot.looksMount[k] = adjusted ? -1 : info.fisheyeMount;
        slot.looksMode[k] = adjusted ? -1 : info.fisheyeMode;
    } else {
        slot.looksMount[k] = -1;
    }
    if (adjusted)
        adjustPicture(look, info.adjContrast, info.adjSaturation, info.adjSharpness);
    slot.looksKey[k] = look.cacheKey();
    return look;
}

} // namespace

bool FrameEngine::drawInto(const std::vector<Frame>& frames, std::vector<Put>& puts, bool& wake)
{
    bool toGui = false;
    for (const Frame& frame : frames) {
        FrameSlot* slot = frame.slot.get();
        const PictureInfo& info = frame.info;
        QVector<QRect> changed; // of a look, since the one before; of a still layer, likewise
        qint64 base = 0;
        redrawStillIfStale(*slot, info, frame.size, changed, base);
        // The still layer is this info's now (drawn with it, or found
        // current with its texts).
        slot->stillInfoSerial = frame.infoSerial;
        QImage* img = nullptr; // the slot's own, unchanged until it is put
        const SharedPicture* shared = nullptr;
        // Held while the look that is the slot's latest picture is laid out
        // again in place, and on until it is published.
        std::unique_lock<std::mutex> lock(slot->mutex, std::defer_lock);
        qint64 motionMs = frame.plain ? info.timeMs : -1;
        std::shared_ptr<const FisheyeMotion> layout;
        if (!frame.plain && info.fisheye && frame.toWindow && unadjusted(info)
            && WindowPresenter::get())
            layout = FisheyeMotion::of(slot->still.size(), info.fisheyeMount, info.fisheyeMode);
        if (frame.plain) {
            img = &slot->still; // the drawer replaces still, never changes it
        } else if (layout) {
            changed.clear();
            base = 0;
            img = &layOutStillLook(*slot, info, layout, changed, base);
            motionMs = info.timeMs;
        } else {
            changed.clear();
            base = 0;
            img = &drawLook(*slot, info, frame.toWindow, lock, changed, base, shared);
        }
        if (!lock.owns_lock())
            lock.lock();
        slot->latest = *img;
        slot->latestStill = frame.plain ? slot->stillSerial : 0;
        slot->latestMotionMs = motionMs;
        slot->latestLayout = layout;
        slot->noteDrawn(frame.due);
        if (slot->window) {
            // Busy until put: see tick().
            puts.push_back({slot, slot->window, img, shared, motionMs, slot->windowWhole,
                            std::move(changed), base, layout.get(), slotSpot(*slot, frame.at)});
            slot->windowWhole = false;
            continue;
        }
        toGui = true;
        slot->busy.store(false, std::memory_order_relaxed); // under the lock
        if (slot->due <= SteadyClock::now())
            wake = true;
    }
    return toGui;
}

} // namespace media
} // namespace svc
