#include "media/window_presenter.h"

#include "base/test_picture.h"

#include <QGuiApplication>
#include <QRect>
#include <QVector>

#include <cstring>
#include <mutex>

#if defined(HALVERN_HAVE_XCB_SHM)
#include <sys/ipc.h>
#include <sys/shm.h>
#include <xcb/shm.h>
#include <xcb/xcb.h>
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
    if (!s.rem || !windowPresenterFormatFits(setup, s.data->root_depth))
        return false;
    display->root = s.data->root;
    display->depth = s.data->root_depth;
    display->gc = xcb_generate_id(c);
    const uint32_t noExposures = 0;
    xcb_create_gc(c, display->gc, display->root, XCB_GC_GRAPHICS_EXPOSURES, &noExposures);
    m_display = std::move(display);
    // A display on another machine cannot read this machine's memory: one
    // picture attached and checked tells.
    return makePicture(QSize(1, 1)) != nullptr;
}

std::shared_ptr<WindowPresenter> WindowPresenter::get()
{
    static std::mutex mutex;
    static std::shared_ptr<WindowPresenter> presenter;
    static bool tried = false;
    std::lock_guard<std::mutex> lock(mutex);
    if (!tried) {
        tried = true;
        if (QGuiApplication::platformName() == QLatin1String("xcb")) {
            std::shared_ptr<WindowPresenter> p(new WindowPresenter);
            if (p->open())
                presenter = std::move(p);
        }
    }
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

std::unique_ptr<SharedPicture> WindowPresenter::makePicture(const QSize& size)
{
    xcb_connection_t* c = m_display->connection;
    const size_t bytes = size_t(size.width()) * size_t(size.height()) * 4;
    std::unique_ptr<SharedPicture> picture(new SharedPicture);
    picture->m_size = size;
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
    xcb_generic_error_t* error = xcb_request_check(
        c, xcb_shm_attach_checked(c, picture->m_segment, uint32_t(picture->m_shmId), 0));
    // Marked for removal now: the memory goes when both sides let it go,
    // also when the process ends without letting it go.
    shmctl(picture->m_shmId, IPC_RMID, nullptr);
    if (error) {
        free(error);
        shmdt(picture->m_bits);
        picture->m_bits = nullptr;
        picture->m_segment = 0;
        return nullptr;
    }
    if (weak_from_this().lock())
        picture->m_presenter = shared_from_this();
    return picture;
}

void WindowPresenter::release(SharedPicture& picture)
{
    if (picture.m_segment) {
        xcb_shm_detach(m_display->connection, picture.m_segment);
        xcb_flush(m_display->connection);
    }
    if (picture.m_bits)
        shmdt(picture.m_bits);
}

bool WindowPresenter::put(quint32 window, const QImage& picture, qint64 motionMs, bool whole,
                          std::unique_ptr<SharedPicture>& buffer)
{
    if (!window || picture.isNull() || picture.depth() != 32)
        return false;
    const QSize size = picture.size();
    if (!buffer || buffer->m_size != size) {
        buffer.reset(); // the old memory goes before the new is made
        buffer = makePicture(size);
        if (!buffer)
            return false;
    }
    const int rowBytes = size.width() * 4;
    QImage over(buffer->m_bits, size.width(), size.height(), rowBytes, QImage::Format_RGB32);
    xcb_connection_t* c = m_display->connection;
    const auto putPart = [&](const QRect& r) {
        xcb_shm_put_image(c, window, m_display->gc, uint16_t(size.width()), uint16_t(size.height()),
                          uint16_t(r.x()), uint16_t(r.y()), uint16_t(r.width()),
                          uint16_t(r.height()), int16_t(r.x()), int16_t(r.y()), m_display->depth,
                          XCB_IMAGE_FORMAT_Z_PIXMAP, 0, buffer->m_segment, 0);
    };
    const qint64 key = picture.cacheKey();
    if (!whole && motionMs >= 0 && buffer->m_motionMs >= 0 && buffer->m_key == key
        && buffer->m_window == window) {
        // The same still layer as the window shows: the moving parts of the
        // last picture are put back to it and the new ones drawn, a few
        // rectangles instead of the whole picture.
        const QVector<QRect> before = motionRects(size, buffer->m_motionMs);
        for (const QRect& r : before)
            for (int y = r.top(); y <= r.bottom(); ++y)
                std::memcpy(buffer->m_bits + y * rowBytes + r.left() * 4,
                            picture.constScanLine(y) + r.left() * 4, size_t(r.width()) * 4);
        drawMotion(over, motionMs);
        buffer->m_motionMs = motionMs;
        for (const QRect& r : before)
            if (!r.isEmpty())
                putPart(r);
        for (const QRect& r : motionRects(size, motionMs))
            if (!r.isEmpty())
                putPart(r);
        return true;
    }
    if (picture.bytesPerLine() == rowBytes) {
        std::memcpy(buffer->m_bits, picture.constBits(), size_t(rowBytes) * size_t(size.height()));
    } else {
        for (int y = 0; y < size.height(); ++y)
            std::memcpy(buffer->m_bits + y * rowBytes, picture.constScanLine(y), size_t(rowBytes));
    }
    if (motionMs >= 0)
        drawMotion(over, motionMs);
    buffer->m_key = key;
    buffer->m_motionMs = motionMs;
    buffer->m_window = window;
    putPart(QRect(QPoint(0, 0), size));
    return true;
}

void WindowPresenter::sync()
{
    xcb_connection_t* c = m_display->connection;
    free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    dropEvents();
}

quint32 WindowPresenter::syncAsk()
{
    xcb_connection_t* c = m_display->connection;
    const xcb_get_input_focus_cookie_t ask = xcb_get_input_focus(c);
    xcb_flush(c);
    return ask.sequence;
}

void WindowPresenter::syncWait(quint32 ask)
{
    const xcb_get_input_focus_cookie_t cookie{ask};
    free(xcb_get_input_focus_reply(m_display->connection, cookie, nullptr));
    dropEvents();
}

void WindowPresenter::dropEvents()
{
    // Errors of windows destroyed between a frame's start and its put; the
    // connection asks for no events.
    while (xcb_generic_event_t* e = xcb_poll_for_event(m_display->connection))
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

std::shared_ptr<WindowPresenter> WindowPresenter::get()
{
    return nullptr;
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

bool WindowPresenter::put(quint32, const QImage&, qint64, bool, std::unique_ptr<SharedPicture>&)
{
    return false;
}

void WindowPresenter::sync() {}

quint32 WindowPresenter::syncAsk()
{
    return 0;
}

void WindowPresenter::syncWait(quint32) {}

std::unique_ptr<SharedPicture> WindowPresenter::makePicture(const QSize&)
{
    return nullptr;
}

void WindowPresenter::release(SharedPicture&) {}

void WindowPresenter::dropEvents() {}

SharedPicture::~SharedPicture() = default;

#endif

} // namespace media
} // namespace svc
