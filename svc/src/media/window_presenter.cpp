#include "media/window_presenter.h"

#include "base/test_picture.h"
#include "media/picture_looks.h"

#include <QGuiApplication>
#include <QRect>
#include <QVarLengthArray>
#include <QVector>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <mutex>
#include <vector>

#if defined(HALVERN_HAVE_XCB_SHM)
#include <sys/ipc.h>
#include <sys/shm.h>
#include <xcb/shm.h>
#include <xcb/xcb.h>
#include <xcb/xcbext.h>
#endif

namespace svc {
namespace media {

#if defined(HALVERN_HAVE_XCB_SHM)

struct WindowPresenter::Display
{
    xcb_connection_t* connection = nullptr;
    xcb_window_t root = 0;
    xcb_gcontext_t gc = 0;
    quint8 depth = 0;
    // The requests counted up to the sequence number of the last ask.
    mutable std::mutex countMutex;
    quint64 requests = 0;
    quint32 lastSequence = 0;
    // The newest ask whose answer was read: the display has read every
    // picture put before it.
    std::atomic<quint32> answered{0};
    // The ask out whose answer nobody has read yet (one at a time), under
    // askMutex, which also lets one drawer at a time wait for an answer.
    std::mutex askMutex;
    bool asking = false;
    quint32 askSequence = 0;
    // The same for readers without the lock: SharedPicture::kPutUnread with
    // the sequence while an ask is out, else 0.
    std::atomic<quint64> askOut{0};
    // When a drawer first left its flush to another since the last flush
    // (steady clock, nanoseconds); 0: nothing left.
    std::atomic<qint64> leftSince{0};
    void setAsk(bool on, quint32 sequence = 0)
    {
        asking = on;
        askSequence = sequence;
        askOut.store(on ? SharedPicture::kPutUnread | sequence : 0);
    }
    void noteAnswered(quint32 sequence)
    {
        quint32 was = answered.load();
        while (qint32(sequence - was) > 0 && !answered.compare_exchange_weak(was, sequence)) {
        }
    }
    void count(quint32 sequence)
    {
        std::lock_guard<std::mutex> lock(countMutex);
        // Asked on several threads, an older ask may come late; the
        // numbers wrap at 32 bits.
        const qint32 ahead = qint32(sequence - lastSequence);
        if (ahead > 0) {
            requests += quint64(ahead);
            lastSequence = sequence;
        }
    }
    ~Display()
    {
        if (connection)
            xcb_disconnect(connection);
    }
};

namespace {

// A 32-bit pixel of depth 24 in the order QImage::Format_RGB32 keeps in
// memory on this machine; anything else is left to the GUI.
bool windowPresenterFormatFits(const xcb_setup_t* setup, quint8 depth)
{
    const bool littleEndian = Q_BYTE_ORDER == Q_LITTLE_ENDIAN;
    if ((setup->image_byte_order == XCB_IMAGE_ORDER_LSB_FIRST) != littleEndian || depth != 24)
        return false;
    xcb_format_iterator_t f = xcb_setup_pixmap_formats_iterator(setup);
    for (; f.rem; xcb_format_next(&f))
        if (f.data->depth == depth)
            return f.data->bits_per_pixel == 32;
    return false;
}

// The root window's colours laid out in a pixel as Format_RGB32 lays them
// out: the moving parts are filled with the picture's own colour values.
bool windowPresenterVisualFits(const xcb_screen_t* screen)
{
    for (xcb_depth_iterator_t d = xcb_screen_allowed_depths_iterator(screen); d.rem;
         xcb_depth_next(&d))
        for (xcb_visualtype_iterator_t v = xcb_depth_visuals_iterator(d.data); v.rem;
             xcb_visualtype_next(&v))
            if (v.data->visual_id == screen->root_visual)
                return v.data->_class == XCB_VISUAL_CLASS_TRUE_COLOR
                       && v.data->red_mask == 0xFF0000u && v.data->green_mask == 0xFF00u
                       && v.data->blue_mask == 0xFFu;
    return false;
}

} // namespace

bool WindowPresenter::open()
{
    auto display = std::make_unique<Display>();
    int screenNumber = 0;
    // The display Qt shows on: the same DISPLAY the xcb platform opened.
    display->connection = xcb_connect(nullptr, &screenNumber);
    if (!display->connection || xcb_connection_has_error(display->connection))
        return false;
    xcb_connection_t* c = display->connection;
    xcb_shm_query_version_reply_t* version = xcb_shm_query_version_reply(
        c, xcb_shm_query_version(c), nullptr);
    if (!version)
        return false;
    free(version);
    const xcb_setup_t* setup = xcb_get_setup(c);
    xcb_screen_iterator_t s = xcb_setup_roots_iterator(setup);
    for (int i = 0; i < screenNumber && s.rem; ++i)
        xcb_screen_next(&s);
    if (!s.rem || !windowPresenterFormatFits(setup, s.data->root_depth)
        || !windowPresenterVisualFits(s.data))
        return false;
    display->root = s.data->root;
    display->depth = s.data->root_depth;
    display->gc = xcb_generate_id(c);
    const uint32_t noExposures = 0;
    xcb_create_gc(c, display->gc, display->root, XCB_GC_GRAPHICS_EXPOSURES, &noExposures);
    m_display = std::move(display);
    // A display on another machine cannot read this machine's memory: one
    // picture attached and checked tells.
    return makePicture(QSize(1, 1), 4, 4, false) != nullptr;
}

const std::shared_ptr<WindowPresenter>& WindowPresenter::get()
{
    // Made once, by the first caller, while any other waits.
    static const std::shared_ptr<WindowPresenter> presenter = [] {
        std::shared_ptr<WindowPresenter> p;
        if (QGuiApplication::platformName() == QLatin1String("xcb")) {
            p.reset(new WindowPresenter);
            if (!p->open())
                p.reset();
        }
        return p;
    }();
    return presenter;
}

WindowPresenter::~WindowPresenter() = default;

bool WindowPresenter::accepts(quint32 window)
{
    if (!window)
        return false;
    xcb_connection_t* c = m_display->connection;
    xcb_get_geometry_reply_t* g = xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr);
    if (!g)
        return false;
    const bool fits = g->root == m_display->root && g->depth == m_display->depth;
    free(g);
    return fits;
}

std::unique_ptr<SharedPicture> WindowPresenter::makePicture(const QSize& size, int rowBytes,
                                                            size_t bytes, bool withStill)
{
    xcb_connection_t* c = m_display->connection;
    if (size.isEmpty() || size.width() > 0xFFFF || size.height() > 0xFFFF
        || rowBytes < size.width() * 4 || rowBytes % 4 != 0
        || bytes < size_t(rowBytes) * size_t(size.height()))
        return nullptr;
    std::unique_ptr<SharedPicture> picture(new SharedPicture);
    picture->m_size = size;
    picture->m_rowBytes = rowBytes;
    picture->m_shmId = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
    if (picture->m_shmId < 0)
        return nullptr;
    void* at = shmat(picture->m_shmId, nullptr, 0);
    if (at == reinterpret_cast<void*>(-1)) {
        shmctl(picture->m_shmId, IPC_RMID, nullptr);
        return nullptr;
    }
    picture->m_bits = static_cast<uchar*>(at);
    picture->m_segment = xcb_generate_id(c);
    const xcb_void_cookie_t attached = xcb_shm_attach_checked(c, picture->m_segment,
                                                              uint32_t(picture->m_shmId), 0);
    xcb_void_cookie_t made{};
    if (withStill) {
        picture->m_pixmap = xcb_generate_id(c);
        made = xcb_create_pixmap_checked(c, m_display->depth, picture->m_pixmap, m_display->root,
                                         uint16_t(size.width()), uint16_t(size.height()));
    }
    picture->m_gc = xcb_generate_id(c);
    const uint32_t noExposures = 0;
    xcb_create_gc(c, picture->m_gc, m_display->root, XCB_GC_GRAPHICS_EXPOSURES, &noExposures);
    xcb_generic_error_t* error = xcb_request_check(c, attached);
    xcb_generic_error_t* pixmapError = withStill ? xcb_request_check(c, made) : nullptr;
    // Marked for removal now: the memory goes when both sides let it go,
    // also when the process ends without letting it go.
    shmctl(picture->m_shmId, IPC_RMID, nullptr);
    if (error || pixmapError) {
        if (!error)
            xcb_shm_detach(c, picture->m_segment);
        if (!pixmapError && picture->m_pixmap)
            xcb_free_pixmap(c, picture->m_pixmap);
        xcb_free_gc(c, picture->m_gc);
        xcb_flush(c);
        free(error);
        free(pixmapError);
        shmdt(picture->m_bits);
        picture->m_bits = nullptr;
        picture->m_segment = 0;
        picture->m_pixmap = 0;
        picture->m_gc = 0;
        return nullptr;
    }
    if (weak_from_this().lock())
        picture->m_presenter = shared_from_this();
    return picture;
}

void WindowPresenter::release(SharedPicture& picture)
{
    xcb_connection_t* c = m_display->connection;
    if (picture.m_clipGc)
        xcb_free_gc(c, picture.m_clipGc);
    if (picture.m_gc)
        xcb_free_gc(c, picture.m_gc);
    if (picture.m_pixmap)
        xcb_free_pixmap(c, picture.m_pixmap);
    if (picture.m_segment)
        xcb_shm_detach(c, picture.m_segment);
    if (picture.m_gc || picture.m_pixmap || picture.m_segment)
        xcb_flush(c);
    if (picture.m_bits)
        shmdt(picture.m_bits);
}

void WindowPresenter::fill(SharedPicture& buffer, const QImage& picture)
{
    const QSize size = picture.size();
    const int rowBytes = size.width() * 4;
    if (picture.bytesPerLine() == rowBytes) {
        std::memcpy(buffer.m_bits, picture.constBits(), size_t(rowBytes) * size_t(size.height()));
    } else {
        for (int y = 0; y < size.height(); ++y)
            std::memcpy(buffer.m_bits + y * rowBytes, picture.constScanLine(y), size_t(rowBytes));
    }
}

void WindowPresenter::noteUnread(const SharedPicture& picture, quint32 sequence)
{
    picture.m_putBy.store(SharedPicture::kPutUnread | sequence);
}

void WindowPresenter::putPart(const SharedPicture& buffer, const SharedPicture& read, quint32 to,
                              const QRect& r, const QPoint& at)
{
    const QSize size = buffer.m_size;
    const xcb_void_cookie_t put = xcb_shm_put_image(
        m_display->connection, to, buffer.m_gc, uint16_t(size.width()), uint16_t(size.height()),
        uint16_t(r.x()), uint16_t(r.y()), uint16_t(r.width()), uint16_t(r.height()),
        int16_t(r.x() + at.x()), int16_t(r.y() + at.y()), m_display->depth,
        XCB_IMAGE_FORMAT_Z_PIXMAP, 0, read.m_segment, 0);
    noteUnread(read, put.sequence);
}

void WindowPresenter::fillAround(quint32 window, const SharedPicture& buffer, const QSize& size,
                                 const PictureSpot& spot)
{
    if (spot.window.isEmpty())
        return;
    const QRect shown(spot.at, size);
    const QRect all(QPoint(0, 0), spot.window);
    if (shown.contains(all))
        return;
    // The bands above, below, left and right of the picture.
    QVarLengthArray<xcb_rectangle_t, 4> bands;
    const auto band = [&](int x, int y, int w, int h) {
        if (w > 0 && h > 0)
            bands.push_back({int16_t(x), int16_t(y), uint16_t(w), uint16_t(h)});
    };
    band(0, 0, all.width(), shown.top());
    band(0, shown.bottom() + 1, all.width(), all.height() - shown.bottom() - 1);
    band(0, shown.top(), shown.left(), shown.height());
    band(shown.right() + 1, shown.top(), all.width() - shown.right() - 1, shown.height());
    if (bands.isEmpty())
        return;
    xcb_connection_t* c = m_display->connection;
    const uint32_t pixel = spot.ground & 0xFFFFFFu;
    xcb_change_gc(c, buffer.m_gc, XCB_GC_FOREGROUND, &pixel);
    xcb_poly_fill_rectangle(c, window, buffer.m_gc, uint32_t(bands.size()), bands.data());
}

bool WindowPresenter::put(quint32 window, const QImage& picture, qint64 motionMs, bool whole,
                          std::unique_ptr<SharedPicture>& buffer, const QVector<QRect>* changed,
                          qint64 base, const SharedPicture* in, const FisheyeMotion* layout,
                          const PictureSpot& spot)
{
    if (!window || picture.isNull() || picture.depth() != 32
        || (layout && motionMs >= 0 && layout->size() != picture.size()))
        return false;
    const QSize size = picture.size();
    if (!buffer || buffer->m_size != size) {
        buffer.reset(); // the old memory goes before the new is made
        buffer = makePicture(size, size.width() * 4,
                             size_t(size.width()) * size_t(size.height()) * 4, true);
        if (!buffer)
            return false;
    }
    // Moved in its window, the picture goes whole.
    const QPoint at = spot.at;
    whole = whole || buffer->m_at != at;
    if (whole)
        fillAround(window, *buffer, size, spot);
    buffer->m_at = at;
    if (motionMs < 0) {
        putWholePicture(window, picture, whole, *buffer, changed, base, in, at);
        return true;
    }
    buffer->m_wholeKey = 0;
    bool patched = false;
    const bool kept = keepStill(picture, *buffer, changed, base, patched);
    const quint64 layoutId = layout ? layout->id() : 0;
    if ((kept || patched) && !whole && buffer->m_window == window && buffer->m_motionMs >= 0
        && buffer->m_layout == layoutId)
        putStillBack(window, *buffer, patched ? changed : nullptr, layout, at);
    else
        copyStill(window, *buffer, QRect(QPoint(0, 0), size), at);
    drawMovingParts(window, *buffer, motionMs, layout, at);
    buffer->m_window = window;
    buffer->m_motionMs = motionMs;
    buffer->m_layout = layoutId;
    return true;
}

void WindowPresenter::putWholePicture(quint32 window, const QImage& picture, bool whole,
                                      SharedPicture& buffer, const QVector<QRect>* changed,
                                      qint64 base, const SharedPicture* in, const QPoint& at)
{
    // A whole picture (laid out, adjusted, a player's): through the shared
    // memory, once; where the window shows the picture it was made from,
    // only what changed.
    const QSize size = picture.size();
    const int rowBytes = size.width() * 4;
    if (in
        && (!in->m_segment || in->m_size != size || in->m_rowBytes != rowBytes
            || picture.constBits() != in->m_bits))
        in = nullptr;
    const SharedPicture& read = in ? *in : buffer;
    const QRect bounds(QPoint(0, 0), size);
    if (changed && !whole && base != 0 && buffer.m_wholeKey == base && buffer.m_window == window
        && buffer.m_motionMs < 0) {
        for (const QRect& part : *changed) {
            const QRect r = part.intersected(bounds);
            if (r.isEmpty())
                continue;
            const size_t bytes = size_t(r.width()) * 4;
            if (!in)
                for (int y = r.top(); y <= r.bottom(); ++y)
                    std::memcpy(buffer.m_bits + y * rowBytes + r.left() * 4,
                                picture.constScanLine(y) + r.left() * 4, bytes);
            putPart(buffer, read, window, r, at);
        }
    } else if (in) {
        putPart(buffer, read, window, bounds, at);
    } else {
        fill(buffer, picture);
        putPart(buffer, buffer, window, bounds, at);
    }
    buffer.m_window = window;
    buffer.m_motionMs = -1;
    buffer.m_wholeKey = picture.cacheKey();
}

bool WindowPresenter::keepStill(const QImage& picture, SharedPicture& buffer,
                                const QVector<QRect>* changed, qint64 base, bool& patched)
{
    const qint64 key = picture.cacheKey();
    const bool kept = buffer.m_pixmapKey == key;
    // A new still layer that differs from the one the display keeps only in
    // changed: only that goes.
    patched = !kept && changed && base != 0 && buffer.m_pixmapKey == base;
    const QRect bounds(QPoint(0, 0), picture.size());
    if (patched) {
        const int rowBytes = picture.width() * 4;
        for (const QRect& part : *changed) {
            const QRect r = part.intersected(bounds);
            if (r.isEmpty())
                continue;
            for (int y = r.top(); y <= r.bottom(); ++y)
                std::memcpy(buffer.m_bits + y * rowBytes + r.left() * 4,
                            picture.constScanLine(y) + r.left() * 4, size_t(r.width()) * 4);
            putPart(buffer, buffer, buffer.m_pixmap, r);
        }
        buffer.m_pixmapKey = key;
    } else if (!kept) {
        // A new still layer (once a second): the display keeps it.
        fill(buffer, picture);
        putPart(buffer, buffer, buffer.m_pixmap, bounds);
        buffer.m_pixmapKey = key;
    }
    return kept;
}

void WindowPresenter::copyStill(quint32 window, const SharedPicture& buffer, const QRect& r,
                                const QPoint& at)
{
    xcb_copy_area(m_display->connection, buffer.m_pixmap, window, buffer.m_gc, int16_t(r.x()),
                  int16_t(r.y()), int16_t(r.x() + at.x()), int16_t(r.y() + at.y()),
                  uint16_t(r.width()), uint16_t(r.height()));
}

void WindowPresenter::putStillBack(quint32 window, const SharedPicture& buffer,
                                   const QVector<QRect>* patched, const FisheyeMotion* layout,
                                   const QPoint& at)
{
    // The window shows this still layer, or the one before it: only where
    // the last moving parts were, and what changed, is it put back.
    if (layout) {
        QVarLengthArray<QRect, 32> before;
        layout->rects(buffer.m_motionMs, before);
        for (const QRect& r : qAsConst(before))
            copyStill(window, buffer, r, at);
    } else {
        QRect before[2];
        motionRects(buffer.m_size, buffer.m_motionMs, before);
        for (const QRect& r : before)
            if (!r.isEmpty())
                copyStill(window, buffer, r, at);
    }
    if (patched)
        for (const QRect& part : *patched) {
            const QRect r = part.intersected(QRect(QPoint(0, 0), buffer.m_size));
            if (!r.isEmpty())
                copyStill(window, buffer, r, at);
        }
}

void WindowPresenter::drawMovingParts(quint32 window, SharedPicture& buffer, qint64 motionMs,
                                      const FisheyeMotion* layout, const QPoint& at)
{
    // The moving parts, drawn by the display in runs of one colour, in the
    // order drawMotion draws them. A pixel of depth 24 holds the colour as
    // Format_RGB32 does (see windowPresenterFormatFits).
    xcb_connection_t* c = m_display->connection;
    MotionPartList parts;
    xcb_gcontext_t gc = buffer.m_gc;
    if (layout) {
        layout->parts(motionMs, parts);
        gc = clipToLayout(buffer, *layout, at);
    } else {
        motionParts(buffer.m_size, motionMs, parts);
    }
    QVarLengthArray<xcb_rectangle_t, 128> run;
    for (int i = 0; i < parts.size(); ++i) {
        const QRect& r = parts[i].rect;
        run.push_back({int16_t(r.x() + at.x()), int16_t(r.y() + at.y()), uint16_t(r.width()),
                       uint16_t(r.height())});
        if (i + 1 < parts.size() && parts[i + 1].colour == parts[i].colour)
            continue;
        const uint32_t pixel = parts[i].colour & 0xFFFFFFu;
        xcb_change_gc(c, gc, XCB_GC_FOREGROUND, &pixel);
        xcb_poly_fill_rectangle(c, window, gc, uint32_t(run.size()), run.data());
        run.clear();
    }
}

quint32 WindowPresenter::clipToLayout(SharedPicture& buffer, const FisheyeMotion& layout,
                                      const QPoint& at)
{
    // Not over the layout's rim, frames and black: only the pixels that
    // show the picture, as laying it out would.
    xcb_connection_t* c = m_display->connection;
    if (!buffer.m_clipGc) {
        buffer.m_clipGc = xcb_generate_id(c);
        const uint32_t noExposures = 0;
        xcb_create_gc(c, buffer.m_clipGc, m_display->root, XCB_GC_GRAPHICS_EXPOSURES, &noExposures);
    }
    if (buffer.m_clipLayout != layout.id() || buffer.m_clipAt != at) {
        std::vector<xcb_rectangle_t> clip;
        clip.reserve(size_t(layout.shown().size()));
        for (const QRect& r : layout.shown())
            clip.push_back(
                {int16_t(r.x()), int16_t(r.y()), uint16_t(r.width()), uint16_t(r.height())});
        xcb_set_clip_rectangles(c, XCB_CLIP_ORDERING_UNSORTED, buffer.m_clipGc, int16_t(at.x()),
                                int16_t(at.y()), uint32_t(clip.size()), clip.data());
        buffer.m_clipLayout = layout.id();
        buffer.m_clipAt = at;
    }
    return buffer.m_clipGc;
}

std::shared_ptr<SharedPicture> WindowPresenter::makeFramePicture(const QSize& size, int rowBytes,
                                                                 size_t bytes)
{
    return std::shared_ptr<SharedPicture>(makePicture(size, rowBytes, bytes, false));
}

namespace {

void windowPresenterFrameGone(void* held)
{
    delete static_cast<std::shared_ptr<SharedPicture>*>(held);
}

} // namespace

QImage WindowPresenter::frameImage(const std::shared_ptr<SharedPicture>& frame)
{
    if (!frame || !frame->m_bits)
        return QImage();
    auto* held = new std::shared_ptr<SharedPicture>(frame);
    QImage image(frame->m_bits, frame->m_size.width(), frame->m_size.height(), frame->m_rowBytes,
                 QImage::Format_RGB32, &windowPresenterFrameGone, held);
    if (image.isNull()) // its cleanup is not called
        windowPresenterFrameGone(held);
    return image;
}

bool WindowPresenter::putFrame(quint32 window, const SharedPicture& frame, const PictureSpot& spot)
{
    if (!window || !frame.m_segment)
        return false;
    const QSize size = frame.m_size;
    fillAround(window, frame, size, spot);
    const xcb_void_cookie_t put = xcb_shm_put_image(
        m_display->connection, window, frame.m_gc, uint16_t(frame.m_rowBytes / 4),
        uint16_t(size.height()), 0, 0, uint16_t(size.width()), uint16_t(size.height()),
        int16_t(spot.at.x()), int16_t(spot.at.y()), m_display->depth, XCB_IMAGE_FORMAT_Z_PIXMAP, 0,
        frame.m_segment, 0);
    noteUnread(frame, put.sequence);
    return true;
}

void WindowPresenter::sync()
{
    xcb_connection_t* c = m_display->connection;
    std::lock_guard<std::mutex> lock(m_display->askMutex);
    // This answer comes later and says as much: the one out is not needed.
    if (m_display->asking)
        xcb_discard_reply(c, m_display->askSequence);
    m_display->setAsk(false);
    const xcb_get_input_focus_cookie_t ask = xcb_get_input_focus(c);
    m_display->count(ask.sequence);
    free(xcb_get_input_focus_reply(c, ask, nullptr));
    m_display->noteAnswered(ask.sequence);
    dropEvents();
}

void WindowPresenter::flush()
{
    xcb_connection_t* c = m_display->connection;
    // Before the write: a put left after it is left anew.
    m_display->leftSince.store(0);
    {
        // A drawer waiting for an answer holds the lock: that answer or a
        // later ask serves this put, and the put goes without waiting.
        std::unique_lock<std::mutex> lock(m_display->askMutex, std::try_to_lock);
        if (lock.owns_lock() && !m_display->asking) {
            const xcb_get_input_focus_cookie_t ask = xcb_get_input_focus(c);
            m_display->count(ask.sequence);
            m_display->setAsk(true, ask.sequence);
        }
    }
    xcb_flush(c);
}

namespace {

// How long a put may wait for the flush of another drawer: the rounds of
// sixteen panes' pictures on two cores are decoded within it, and a picture
// this late is shown by the same refresh of the screen.
constexpr qint64 kMostLeftNs = 4000000;

qint64 windowPresenterNowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

} // namespace

bool WindowPresenter::leaveFlush()
{
    const qint64 now = std::max<qint64>(1, windowPresenterNowNs());
    qint64 since = 0;
    if (m_display->leftSince.compare_exchange_strong(since, now))
        return true;
    return now - since < kMostLeftNs;
}

bool WindowPresenter::flushLeft() const
{
    return m_display->leftSince.load(std::memory_order_relaxed) != 0;
}

bool WindowPresenter::answers(quint32 answered, quint64 putBy)
{
    return !(putBy & SharedPicture::kPutUnread) || qint32(answered - quint32(putBy)) > 0;
}

bool WindowPresenter::hasRead(const SharedPicture& picture) const
{
    return answers(m_display->answered.load(), picture.m_putBy.load());
}

bool WindowPresenter::readOrAsked(const SharedPicture& picture) const
{
    const quint64 putBy = picture.m_putBy.load();
    if (answers(m_display->answered.load(), putBy))
        return true;
    const quint64 out = m_display->askOut.load();
    return (out & SharedPicture::kPutUnread) && answers(quint32(out), putBy);
}

bool WindowPresenter::readNow(const SharedPicture& picture)
{
    if (hasRead(picture))
        return true;
    {
        // A drawer waiting for the answer holds the lock: it reads it.
        std::unique_lock<std::mutex> lock(m_display->askMutex, std::try_to_lock);
        if (lock.owns_lock() && m_display->asking) {
            void* reply = nullptr;
            xcb_generic_error_t* error = nullptr;
            if (xcb_poll_for_reply(m_display->connection, m_display->askSequence, &reply, &error)) {
                free(reply);
                free(error);
                const quint32 answered = m_display->askSequence;
                m_display->setAsk(false);
                m_display->noteAnswered(answered);
                dropEvents();
            }
        }
    }
    return hasRead(picture);
}

void WindowPresenter::waitRead(const SharedPicture& picture)
{
    const quint64 putBy = picture.m_putBy.load();
    if (answers(m_display->answered.load(), putBy))
        return;
    xcb_connection_t* c = m_display->connection;
    std::lock_guard<std::mutex> lock(m_display->askMutex);
    // Another drawer may have read an answer meanwhile.
    if (answers(m_display->answered.load(), putBy))
        return;
    // The ask out answers for the put when it went after it; else one that
    // does.
    if (m_display->asking && !answers(m_display->askSequence, putBy)) {
        xcb_discard_reply(c, m_display->askSequence);
        m_display->setAsk(false);
    }
    if (!m_display->asking) {
        const xcb_get_input_focus_cookie_t ask = xcb_get_input_focus(c);
        m_display->count(ask.sequence);
        m_display->setAsk(true, ask.sequence);
    }
    const xcb_get_input_focus_cookie_t cookie{m_display->askSequence};
    free(xcb_get_input_focus_reply(c, cookie, nullptr));
    m_display->setAsk(false);
    m_display->noteAnswered(cookie.sequence);
    dropEvents();
}

quint64 WindowPresenter::requestsSent() const
{
    std::lock_guard<std::mutex> lock(m_display->countMutex);
    return m_display->requests;
}

void WindowPresenter::dropEvents()
{
    // Errors of windows destroyed between a frame's start and its put; the
    // connection asks for no events. Those read with the reply just waited
    // for: a read of the socket for more is a system call a picture.
    while (xcb_generic_event_t* e = xcb_poll_for_queued_event(m_display->connection))
        free(e);
}

SharedPicture::~SharedPicture()
{
    if (m_presenter)
        m_presenter->release(*this);
    else if (m_bits)
        shmdt(m_bits);
}

#else // no shared memory pictures in this build: the GUI paints every pane

struct WindowPresenter::Display
{};

const std::shared_ptr<WindowPresenter>& WindowPresenter::get()
{
    static const std::shared_ptr<WindowPresenter> none;
    return none;
}

WindowPresenter::~WindowPresenter() = default;

bool WindowPresenter::open()
{
    return false;
}

bool WindowPresenter::accepts(quint32)
{
    return false;
}

bool WindowPresenter::put(quint32, const QImage&, qint64, bool, std::unique_ptr<SharedPicture>&,
                          const QVector<QRect>*, qint64, const SharedPicture*, const FisheyeMotion*)
{
    return false;
}

std::shared_ptr<SharedPicture> WindowPresenter::makeFramePicture(const QSize&, int, size_t)
{
    return nullptr;
}

QImage WindowPresenter::frameImage(const std::shared_ptr<SharedPicture>&)
{
    return QImage();
}

bool WindowPresenter::putFrame(quint32, const SharedPicture&)
{
    return false;
}

void WindowPresenter::sync() {}

void WindowPresenter::flush() {}

bool WindowPresenter::leaveFlush()
{
    return false;
}

bool WindowPresenter::flushLeft() const
{
    return false;
}

void WindowPresenter::waitRead(const SharedPicture&) {}

bool WindowPresenter::hasRead(const SharedPicture&) const
{
    return true;
}

bool WindowPresenter::readOrAsked(const SharedPicture&) const
{
    return true;
}

bool WindowPresenter::readNow(const SharedPicture&)
{
    return true;
}

quint64 WindowPresenter::requestsSent() const
{
    return 0;
}

std::unique_ptr<SharedPicture> WindowPresenter::makePicture(const QSize&, int, size_t, bool)
{
    return nullptr;
}

void WindowPresenter::release(SharedPicture&) {}

void WindowPresenter::dropEvents() {}

SharedPicture::~SharedPicture() = default;

#endif

} // namespace media
} // namespace svc
