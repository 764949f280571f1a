#include "media/frame_engine.h"

#include "media/picture_looks.h"
#include "sim/ptz_motion.h"

#include <QDateTime>
#include <QThread>

#include <algorithm>
#include <cstring>
#include <vector>

namespace svc {
namespace media {

using SteadyClock = std::chrono::steady_clock;

FrameEngine::FrameEngine(Core&)
    // Drawing is cheap next to the desktop's own compositing: half the cores
    // keep 64 panes at their frame rate and leave the rest to the client.
    : m_pool(std::make_unique<JobPool>(std::max(1, QThread::idealThreadCount() / 2)))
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
    if (!s)
        s = std::make_shared<FrameSlot>();
    {
        std::lock_guard<std::mutex> slotLock(s->mutex);
        s->info = info;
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
    std::lock_guard<std::mutex> lock(m_mutex);
    auto s = std::make_shared<FrameSlot>();
    s->external = true;
    if (!m_stopping)
        m_slots[hWnd] = s;
    return s;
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
    std::lock_guard<std::mutex> lock(m_mutex);
    m_slots.erase(hWnd);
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
    }
    m_cv.notify_all();
    if (m_thread.joinable())
        m_thread.join();
    m_pool->waitForDone();
}

void FrameEngine::run()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    while (!m_stopping) {
        const auto now = SteadyClock::now();
        auto next = now + std::chrono::milliseconds(200);
        std::vector<std::pair<N_HWND, std::shared_ptr<FrameSlot>>> due;
        for (auto& entry : m_slots) {
            FrameSlot& s = *entry.second;
            std::lock_guard<std::mutex> slotLock(s.mutex);
            if (s.external)
                continue;
            if (s.due <= now && !s.busy && !s.size.isEmpty()) {
                s.busy = true;
                // One clock for all handles: every stream of a frame rate
                // is due at the same instants, so that one wake-up draws all
                // panes of a round and the GUI shows them with one refresh.
                const qint64 period = 1000000 / s.fps;
                const qint64 since =
                    std::chrono::duration_cast<std::chrono::microseconds>(now - m_epoch).count();
                s.due = m_epoch + std::chrono::microseconds((since / period + 1) * period);
                due.emplace_back(entry.first, entry.second);
            }
            if (!s.size.isEmpty())
                next = std::min(next, s.due);
        }
        for (auto& d : due) {
            N_HWND h = d.first;
            std::shared_ptr<FrameSlot> s = d.second;
            m_pool->start([this, h, s] { draw(h, s); });
        }
        m_cv.wait_until(lock, next);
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

void FrameEngine::draw(N_HWND, std::shared_ptr<FrameSlot> slot)
{
    PictureInfo info;
    QSize size;
    bool running = true;
    qint64 offsetMs = 0;
    double rate = 1.0;
    {
        std::lock_guard<std::mutex> lock(slot->mutex);
        info = slot->info;
        size = slot->size;
        running = slot->running;
        offsetMs = slot->offsetMs;
        rate = slot->rate;
    }
    if (running)
        info.timeMs = rate == 1.0 ? deviceNowMs() + offsetMs
                                  : qint64(double(deviceNowMs()) * rate) + offsetMs;
    PtzView view;
    if (ptzView(info.chnId, view)) {
        info.ptz = true;
        info.pan = view.pan;
        info.tilt = view.tilt;
        info.zoom = view.zoom;
        info.ir = view.ir;
    }
    const bool plain = !info.fisheye && info.adjContrast == 128 && info.adjSaturation == 128
                       && info.adjSharpness == 128;
    QImage img;
    if (!size.isEmpty()) {
        const qint64 second = info.timeMs / 1000;
        if (slot->still.size() != size || slot->stillSecond != second
            || slot->stillName != info.name || slot->stillStream != info.stream
            || slot->stillPtz != info.ptz || slot->stillPan != info.pan
            || slot->stillTilt != info.tilt || slot->stillZoom != info.zoom
            || slot->stillIr != info.ir) {
            slot->still = QImage(size, QImage::Format_RGB32);
            drawStill(slot->still, info);
            slot->stillSecond = second;
            slot->stillName = info.name;
            slot->stillStream = info.stream;
            slot->stillPtz = info.ptz;
            slot->stillPan = info.pan;
            slot->stillTilt = info.tilt;
            slot->stillZoom = info.zoom;
            slot->stillIr = info.ir;
            ++slot->stillSerial;
        }
        if (plain) {
            img = slot->still; // shared: the drawer replaces still, never changes it
        } else {
            img = nextPicture(*slot, info.timeMs);
            // Laid out or adjusted into a picture of its own, so that the
            // drawn one stays the still layer plus the moving parts.
            QImage& look = slot->looks[slot->nextLook];
            slot->nextLook = 1 - slot->nextLook;
            if (info.fisheye)
                fisheyeLayout(img, info.fisheyeMount, info.fisheyeMode, look);
            else if (look.size() != img.size() || look.format() != img.format())
                look = img.copy();
            else
                std::memcpy(look.bits(), img.constBits(), size_t(img.sizeInBytes()));
            adjustPicture(look, info.adjContrast, info.adjSaturation, info.adjSharpness);
            img = look;
        }
    }
    {
        std::lock_guard<std::mutex> lock(slot->mutex);
        if (!img.isNull()) {
            slot->latest = std::move(img);
            slot->latestMotionMs = plain ? info.timeMs : -1;
            slot->noteDrawn();
        }
        slot->busy = false;
    }
    std::function<void()> notify;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        notify = m_notify;
    }
    if (notify)
        notify();
}

} // namespace media
} // namespace svc
