#include "media/pane_output.h"

#include "core/core.h"

#include <algorithm>

namespace svc {
namespace media {

PaneOutput::PaneOutput(std::shared_ptr<FrameSlot> slot)
    : m_slot(std::move(slot))
{}

PaneOutput::~PaneOutput() = default;

QSize PaneOutput::size() const
{
    std::lock_guard<std::mutex> lock(m_slot->mutex);
    return m_slot->size;
}

namespace {

// Pictures in a row written into the one shown before the others go.
constexpr int kSettledPictures = 25;

} // namespace

std::shared_ptr<SharedPicture>* PaneOutput::shownPicture(const QSize& size)
{
    std::lock_guard<std::mutex> lock(m_slot->mutex);
    // Held by the slot's latest picture alone (one reference of its memory,
    // no copy of the image anywhere): a paint or a snapshot that holds it
    // holds a copy of the image, and it is not taken.
    if (m_slot->latest.isNull() || !m_slot->latest.isDetached())
        return nullptr;
    for (std::shared_ptr<SharedPicture>& p : m_framePictures) {
        if (p->size() == size && p.use_count() == 2 && p.get() != m_decodingInto.get()
            && p->bits() == m_slot->latest.constBits()) {
            // An expose meanwhile paints black for the moment the next
            // picture takes to be decoded and converted.
            m_slot->latest = QImage();
            return &p;
        }
    }
    return nullptr;
}

std::shared_ptr<SharedPicture>* PaneOutput::freePicture(WindowPresenter& presenter,
                                                        const QSize& size, bool reuseShown,
                                                        bool* tookShown)
{
    if (tookShown)
        *tookShown = false;
    // The one the pane shows is written again once the display has read it,
    // rather than a second picture made and written beside it: the display
    // copies what is put into the window's own pixels, and the next picture
    // comes a frame's time later. Not read and not asked yet (pictures that
    // come in a burst), another is written rather than the drawer waiting
    // for a round trip; the others go once a second of pictures went
    // through the one.
    std::shared_ptr<SharedPicture>* shown = nullptr;
    if (reuseShown) {
        const std::shared_ptr<SharedPicture>* candidate = nullptr;
        {
            std::lock_guard<std::mutex> lock(m_slot->mutex);
            for (const std::shared_ptr<SharedPicture>& p : m_framePictures)
                if (p->bits() == m_slot->latest.constBits())
                    candidate = &p;
        }
        if (candidate && (presenter.readOrAsked(**candidate) || presenter.readNow(**candidate)))
            shown = shownPicture(size);
    }
    if (shown) {
        if (tookShown)
            *tookShown = true;
        if (m_reusedInARow < kSettledPictures)
            return shown;
        const SharedPicture* kept = shown->get();
        m_framePictures.erase(std::remove_if(m_framePictures.begin(), m_framePictures.end(),
                                             [kept](const std::shared_ptr<SharedPicture>& p) {
                                                 return p.get() != kept && p.use_count() == 1;
                                             }),
                              m_framePictures.end());
        for (std::shared_ptr<SharedPicture>& p : m_framePictures)
            if (p.get() == kept)
                return &p;
        return nullptr;
    }
    // Held by nobody else (the slot's latest picture is the one put last):
    // free to be written, best one the display has read or will soon say it
    // has (those put longest ago come first, see putIntoWindow()). Those of
    // another size go.
    std::shared_ptr<SharedPicture>* free = nullptr;
    std::shared_ptr<SharedPicture>* ready = nullptr;
    for (auto it = m_framePictures.begin(); it != m_framePictures.end();) {
        if (it->use_count() == 1 && (*it)->size() != size) {
            it = m_framePictures.erase(it);
            continue;
        }
        if (it->use_count() == 1) {
            if (!free)
                free = &*it;
            if (!ready && presenter.readOrAsked(**it))
                ready = &*it;
        }
        ++it;
    }
    if (ready || (free && !m_keepSpare))
        return ready ? ready : free;
    // Rather than a round trip to the display for it each picture, another
    // is made (keepSpare()). Three at most: the one shown, the one converted
    // now, and one the display or a paint or a snapshot holds for a moment.
    if (m_framePictures.size() < 3) {
        int bytesPerLine = 0;
        size_t bytes = 0;
        VideoReader::pictureLayout(size, bytesPerLine, bytes);
        if (std::shared_ptr<SharedPicture> made = presenter.makeFramePicture(size, bytesPerLine,
                                                                             bytes)) {
            m_framePictures.push_back(std::move(made));
            free = &m_framePictures.back();
        }
    }
    return free;
}

QSize PaneOutput::drawnSize(const QSize& picture) const
{
    std::lock_guard<std::mutex> lock(m_slot->mutex);
    return pictureArea(m_slot->size, picture, m_slot->stretch).size();
}

void PaneOutput::prepareWindow(const QSize& picture)
{
    QSize size;
    quint32 window = 0;
    {
        std::lock_guard<std::mutex> lock(m_slot->mutex);
        size = pictureArea(m_slot->size, picture, m_slot->stretch).size();
        window = m_slot->window;
    }
    if (size.isEmpty())
        return;
    // Making the display's memory is a round trip to the display server.
    if (WindowPresenter* presenter = window ? WindowPresenter::get().get() : nullptr)
        freePicture(*presenter, size);
}

void PaneOutput::prepare(VideoReader& reader, const QSize& picture)
{
    prepareWindow(picture);
    const QSize size = drawnSize(picture);
    if (!size.isEmpty())
        reader.prepareConversion(picture, size);
}

std::shared_ptr<SharedPicture>* PaneOutput::writablePicture(WindowPresenter& presenter,
                                                            const QSize& size, bool reuseShown,
                                                            bool* tookShown)
{
    std::shared_ptr<SharedPicture>* free = freePicture(presenter, size, reuseShown, tookShown);
    // The display may still be reading what was put through it.
    if (free)
        presenter.waitRead(**free);
    return free;
}

QSize PaneOutput::drawnSize(const VideoReader& reader, quint32& window) const
{
    std::lock_guard<std::mutex> lock(m_slot->mutex);
    window = m_slot->window;
    return pictureArea(m_slot->size, QSize(reader.width(), reader.height()), m_slot->stretch)
        .size();
}

void PaneOutput::convertWhileDecoding(VideoReader& reader, bool reuseShown)
{
    endConvertingWhileDecoding(reader);
    quint32 window = 0;
    const QSize size = drawnSize(reader, window);
    WindowPresenter* presenter = window && !size.isEmpty() ? WindowPresenter::get().get() : nullptr;
    bool shown = false;
    std::shared_ptr<SharedPicture>* free = presenter ? writablePicture(*presenter, size, reuseShown,
                                                                       &shown)
                                                     : nullptr;
    const QImage image = free ? WindowPresenter::frameImage(*free) : QImage();
    if (image.isNull()) {
        if (shown)
            giveBackShown(*free);
        reader.convertWhileDecoding(nullptr, 0, QSize());
        return;
    }
    m_decodingInto = *free;
    m_decodingIntoShown = shown;
    // Its own memory, which the image over it does not outlive.
    reader.convertWhileDecoding(const_cast<uchar*>(image.constBits()), int(image.bytesPerLine()),
                                image.size());
}

void PaneOutput::giveBackShown(const std::shared_ptr<SharedPicture>& picture)
{
    const QImage image = WindowPresenter::frameImage(picture);
    std::lock_guard<std::mutex> lock(m_slot->mutex);
    if (m_slot->latest.isNull())
        m_slot->latest = image;
}

std::shared_ptr<SharedPicture> PaneOutput::takeDecodedInto(VideoReader& reader, bool& shown,
                                                           bool& written)
{
    std::shared_ptr<SharedPicture> into = std::move(m_decodingInto);
    m_decodingInto.reset();
    shown = m_decodingIntoShown;
    m_decodingIntoShown = false;
    written = into && reader.convertedWhileDecoding();
    reader.convertWhileDecoding(nullptr, 0, QSize());
    return into;
}

void PaneOutput::endConvertingWhileDecoding(VideoReader& reader)
{
    bool shown = false;
    bool written = false;
    const std::shared_ptr<SharedPicture> into = takeDecodedInto(reader, shown, written);
    // Taken from the slot and not written: the pane shows it again.
    if (into && shown && !written)
        giveBackShown(into);
}

PaneOutput::Picture PaneOutput::convert(VideoReader& reader)
{
    Picture out;
    quint32 window = 0;
    const QSize size = drawnSize(reader, window);
    // The picture converted while it was decoded, unless the pane changed
    // its size meanwhile; nothing is converted into it from here on.
    bool intoShown = false;
    bool intoWritten = false;
    std::shared_ptr<SharedPicture> decodedInto = takeDecodedInto(reader, intoShown, intoWritten);
    if (size.isEmpty())
        return out;
    WindowPresenter* presenter = window ? WindowPresenter::get().get() : nullptr;
    if (presenter) {
        bool shown = false;
        if (decodedInto && decodedInto->size() == size) {
            out.frame = std::move(decodedInto);
            shown = intoShown;
        } else if (std::shared_ptr<SharedPicture>* free = writablePicture(*presenter, size, true,
                                                                          &shown)) {
            out.frame = *free;
        }
        m_reusedInARow = shown ? m_reusedInARow + 1 : 0;
        if (out.frame) {
            out.image = WindowPresenter::frameImage(out.frame);
            if (!out.image.isNull() && reader.pictureInto(out.image))
                return out;
            out = Picture();
        }
    }
    out.image = reader.picture(size);
    return out;
}

// Puts the picture into the pane's window where the GUI lets the library
// draw it (nothing shown over it, see frame_painter.cpp): no paint and no
// backing store copy on the GUI thread. False when it did not go there.
bool PaneOutput::putIntoWindow(const QImage& img, const std::shared_ptr<SharedPicture>& frame,
                               const PictureSpot& spot, bool flushLater)
{
    quint32 window = 0;
    {
        std::lock_guard<std::mutex> lock(m_slot->mutex);
        window = m_slot->window;
    }
    if (!window)
        return false;
    const std::shared_ptr<WindowPresenter>& presenter = WindowPresenter::get();
    // The drawer is the slot's only one: its shared picture is ours. A frame
    // picture was written once the display had read it (writablePicture());
    // the slot's own is written by the put, so it waits here.
    bool put = false;
    if (presenter && frame && frame->size() == img.size()) {
        put = presenter->putFrame(window, *frame, spot);
        // Last in the list: the next written are those put before.
        const auto it = std::find(m_framePictures.begin(), m_framePictures.end(), frame);
        if (it != m_framePictures.end())
            std::rotate(it, it + 1, m_framePictures.end());
    } else if (presenter) {
        if (m_slot->windowPicture)
            presenter->waitRead(*m_slot->windowPicture);
        put = presenter->put(window, img, -1, true, m_slot->windowPicture, nullptr, 0, nullptr,
                             nullptr, spot);
    }
    if (put && flushLater)
        m_unflushed = true;
    else if (put)
        presenter->flush();
    else if (presenter)
        presenter->sync(); // the errors of a window gone meanwhile
    std::lock_guard<std::mutex> lock(m_slot->mutex);
    // What the slot's own shared picture last put is no longer shown: the
    // next drawer of the slot puts its picture whole.
    if (put && frame)
        m_slot->windowWhole = true;
    if (put)
        ++m_slot->shown;
    else if (m_slot->window == window)
        m_slot->window = 0; // the GUI paints, until it hands the window over again
    return put;
}

void PaneOutput::show(QImage img, std::shared_ptr<SharedPicture> frame, bool flushLater)
{
    if (img.isNull())
        return;
    PictureSpot spot;
    {
        std::lock_guard<std::mutex> lock(m_slot->mutex);
        // Converted at its own proportions, the picture fits its place in
        // the pane exactly; the pane resized since, it is scaled to it.
        const QRect area = pictureArea(m_slot->size, img.size(), m_slot->stretch);
        if (img.size() != area.size() && !m_slot->size.isEmpty()) {
            img = img.scaled(area.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
            frame.reset();
        }
        spot.at = area.topLeft();
        spot.window = m_slot->size;
        spot.ground = m_slot->ground;
        m_slot->latest = img; // shared: what the GUI paints on an expose
        m_slot->latestMotionMs = -1;
        m_slot->latestLayout.reset();
        m_slot->noteDrawn();
    }
    if (!putIntoWindow(img, frame, spot, flushLater))
        if (Core* c = existingCore())
            c->family<FrameEngine>().framesReady();
}

void PaneOutput::flush()
{
    const std::shared_ptr<WindowPresenter>& presenter = WindowPresenter::get();
    if (!m_unflushed && !(presenter && presenter->flushLeft()))
        return;
    m_unflushed = false;
    if (presenter)
        presenter->flush();
}

void PaneOutput::flushOrLeave(bool anotherDue)
{
    const std::shared_ptr<WindowPresenter>& presenter = WindowPresenter::get();
    if (anotherDue && presenter && (m_unflushed || presenter->flushLeft())) {
        if (presenter->leaveFlush()) {
            m_unflushed = false;
            return;
        }
    }
    flush();
}

void PaneOutput::finish()
{
    flush();
    const std::shared_ptr<WindowPresenter>& presenter = WindowPresenter::get();
    if (!presenter)
        return;
    for (const std::shared_ptr<SharedPicture>& picture : m_framePictures)
        presenter->waitRead(*picture);
    if (m_slot->windowPicture)
        presenter->waitRead(*m_slot->windowPicture);
}

} // namespace media
} // namespace svc
