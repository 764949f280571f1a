#pragma once

// Puts the engine's pictures straight into the panes' X11 windows through
// shared memory, from the engine's own threads: a pane that shows nothing
// over its picture costs the GUI thread no paint, no backing store copy and
// no flush per frame. The library has a display connection of its own (the
// windows are the server's, whichever connection made them), so nothing of
// it runs on the GUI thread after a window is accepted. Without an X11
// display with shared memory (the offscreen platform of the tests, another
// platform, a remote display) there is no presenter and the GUI paints.

#include <QImage>
#include <QRect>
#include <QSize>
#include <QVector>
#include <QtGlobal>

#include <atomic>
#include <memory>

namespace svc {
namespace media {

class WindowPresenter;
class FisheyeMotion;

// Where a picture goes in its window: its top left, and the size of the
// window and the colour of what the picture leaves of it, filled whenever
// the picture goes whole (the window may show anything there).
struct PictureSpot
{
    QPoint at;
    QSize window; // empty: the picture's own
    quint32 ground = 0;
};

// A picture's memory shared with the display server; the drawer of one slot
// owns it (one at a time).
class SharedPicture
{
public:
    ~SharedPicture();
    SharedPicture(const SharedPicture&) = delete;
    SharedPicture& operator=(const SharedPicture&) = delete;
    QSize size() const { return m_size; }
    const uchar* bits() const { return m_bits; }

private:
    friend class WindowPresenter;
    SharedPicture() = default;
    std::shared_ptr<WindowPresenter> m_presenter; // the display outlives its pictures
    QSize m_size;
    int m_rowBytes = 0; // the bytes of a row in the memory
    int m_shmId = -1;
    uchar* m_bits = nullptr;
    quint32 m_segment = 0;
    // The still layer kept by the display server: the moving parts are
    // put back from it and drawn over by the server, so that a frame
    // touches none of the picture's pixels here. Its own graphics context:
    // the drawers of several slots change colours at once.
    quint32 m_pixmap = 0;
    quint32 m_gc = 0;
    qint64 m_pixmapKey = 0; // the picture in m_pixmap; 0: nothing yet
    // What m_window shows: the still layer of m_pixmap with the moving
    // parts of m_motionMs over it; -1: anything else.
    qint64 m_motionMs = -1;
    // The whole picture (motionMs < 0) the memory holds and m_window shows:
    // its cache key; 0: none.
    qint64 m_wholeKey = 0;
    quint32 m_window = 0; // where it went last
    QPoint m_at;          // and where in it
    // The FisheyeMotion::id() m_motionMs was drawn through; 0: none.
    quint64 m_layout = 0;
    // Draws a fisheye layout's moving parts only where the layout shows the
    // picture, that of m_clipLayout.
    quint32 m_clipGc = 0;
    quint64 m_clipLayout = 0;
    QPoint m_clipAt;
    // The request that put the memory last while the display may still read
    // it: kPutUnread with its sequence number in the low bits; 0: read. Set
    // by whoever puts it (the frame engine may put a drawer's picture).
    static constexpr quint64 kPutUnread = quint64(1) << 32;
    mutable std::atomic<quint64> m_putBy{0};
};

class WindowPresenter : public std::enable_shared_from_this<WindowPresenter>
{
public:
    // The presenter of the display the application shows on, opened on the
    // first call (from the GUI thread); null when there is none to use. The
    // same one for the process's life: each pane asks for it several times
    // a picture, and a lock and a count shared by every pane's thread cost
    // each of them a round trip between the cores.
    static const std::shared_ptr<WindowPresenter>& get();

    ~WindowPresenter();
    WindowPresenter(const WindowPresenter&) = delete;
    WindowPresenter& operator=(const WindowPresenter&) = delete;

    // Whether pictures can go into window (it exists on this display's
    // screen, at its depth). One round trip: ask once a window.
    bool accepts(quint32 window);
    // Puts picture into window at its top left, with the moving parts of
    // motionMs over it (motionMs < 0: the picture is whole), through buffer,
    // which is made or remade to the picture's size. A still layer goes to
    // the display once; while the window shows it, a frame only has the
    // display put back what the last moving parts covered and draw the new
    // ones (no pixels copied here); whole: the window may show anything (Qt
    // painted it). False when it could not (the GUI paints the picture
    // instead). buffer must not be written again before sync() returns.
    // changed, for a whole picture: where it differs from the picture whose
    // cache key is base; while window shows that one through buffer, only
    // these parts go (a laid-out picture changes where its moving parts
    // were and are). For a still layer likewise: while the display keeps
    // the one whose key is base, only these parts of the new one go (from
    // one second to the next the time and the strip change).
    // in, for a whole picture: the frame picture (makeFramePicture) whose
    // memory picture is, with rows of the picture's width; the display reads
    // it there and buffer only keeps what the window shows. The same rule as
    // for buffer for writing it again.
    // layout, with motionMs: picture is a fisheye layout's still layer, and
    // the moving parts go over it laid out as layout shows them.
    // spot: where in the window the picture goes, and what is around it.
    bool put(quint32 window, const QImage& picture, qint64 motionMs, bool whole,
             std::unique_ptr<SharedPicture>& buffer, const QVector<QRect>* changed = nullptr,
             qint64 base = 0, const SharedPicture* in = nullptr,
             const FisheyeMotion* layout = nullptr, const PictureSpot& spot = PictureSpot());
    // A picture's memory for a drawer that writes its pictures straight
    // into it (no copy on the way to the display): rows of rowBytes, bytes
    // in all (at least rowBytes times the height). Null when it cannot be
    // made.
    std::shared_ptr<SharedPicture> makeFramePicture(const QSize& size, int rowBytes, size_t bytes);
    // The frame picture's memory as a picture of its size; the picture
    // keeps the memory while any copy of it is held. Writing it while a copy
    // is held elsewhere is the drawer's to avoid (use_count() of the frame
    // picture is 1 once no picture of it is held).
    static QImage frameImage(const std::shared_ptr<SharedPicture>& frame);
    // Puts the frame picture whole into window at spot (its top left by
    // default): the display reads the memory as it is. The same rule as put()
    // for writing it again.
    bool putFrame(quint32 window, const SharedPicture& frame,
                  const PictureSpot& spot = PictureSpot());
    // Returns once the display has read everything put before the call, and
    // drops the errors of windows gone meanwhile.
    void sync();
    // For drawers that put one picture at a time and write the next into
    // another memory: flush() sends what was put, with an ask for the
    // display's answer when none is out (one ask answers for every picture
    // put before it, whichever drawer put it); waitRead() returns once the
    // display has read what was put through picture, at once where an answer
    // already read says so (a drawer with two pictures or more writes the
    // one it put a picture's time before or earlier: some drawer has read an
    // answer since), else after the answer to an ask sent after the put.
    void flush();
    // A drawer whose picture falls due with other drawers' leaves its
    // flush() to the last of them, so that a round of pictures goes to the
    // display in one write rather than one a drawer: true when it may (the
    // next flush() of any drawer sends what it put), false when what was
    // left waits too long already and the drawer flushes now. flushLeft():
    // whether something left waits for the next flush().
    bool leaveFlush();
    bool flushLeft() const;
    void waitRead(const SharedPicture& picture);
    // Whether an answer read says the display has read what was put through
    // picture (nothing put through it: true).
    bool hasRead(const SharedPicture& picture) const;
    // The same, or an ask out sent after the put will say so: waitRead()
    // then waits for no round trip (its answer is on its way or there).
    bool readOrAsked(const SharedPicture& picture) const;
    // hasRead(), once an answer to the ask out that has come is read,
    // without waiting for one.
    bool readNow(const SharedPicture& picture);
    // The requests sent to the display up to the last ask: what a benchmark
    // sets beside a plain X program's.
    quint64 requestsSent() const;

private:
    friend class SharedPicture;
    WindowPresenter() = default;
    bool open();
    // withStill: the still layer the display keeps (see put()).
    std::unique_ptr<SharedPicture> makePicture(const QSize& size, int rowBytes, size_t bytes,
                                               bool withStill);
    void release(SharedPicture& picture);
    void dropEvents();
    // The steps of put(). A whole picture (motionMs < 0) into window.
    void putWholePicture(quint32 window, const QImage& picture, bool whole, SharedPicture& buffer,
                         const QVector<QRect>* changed, qint64 base, const SharedPicture* in,
                         const QPoint& at);
    // Brings the still layer the display keeps to picture; returns whether
    // it was picture already, patched: whether only changed went.
    bool keepStill(const QImage& picture, SharedPicture& buffer, const QVector<QRect>* changed,
                   qint64 base, bool& patched);
    // The kept still layer put back where the last moving parts were, and
    // where patched says it changed.
    void putStillBack(quint32 window, const SharedPicture& buffer, const QVector<QRect>* patched,
                      const FisheyeMotion* layout, const QPoint& at);
    void copyStill(quint32 window, const SharedPicture& buffer, const QRect& r, const QPoint& at);
    void drawMovingParts(quint32 window, SharedPicture& buffer, qint64 motionMs,
                         const FisheyeMotion* layout, const QPoint& at);
    // The graphics context that draws only where layout shows the picture
    // put at at.
    quint32 clipToLayout(SharedPicture& buffer, const FisheyeMotion& layout, const QPoint& at);
    // What a picture of size at spot leaves of its window, in spot's ground.
    void fillAround(quint32 window, const SharedPicture& buffer, const QSize& size,
                    const PictureSpot& spot);
    // The picture into buffer's memory, whole; part r of the memory of
    // segment into drawable to (at at there).
    static void fill(SharedPicture& buffer, const QImage& picture);
    // The put reads the memory of read.
    void putPart(const SharedPicture& buffer, const SharedPicture& read, quint32 to, const QRect& r,
                 const QPoint& at = QPoint());
    // Notes that the display reads picture for the request of sequence.
    static void noteUnread(const SharedPicture& picture, quint32 sequence);
    // Whether the answer to the ask of sequence answered says the display has
    // read what the request of putBy (SharedPicture::m_putBy) put.
    static bool answers(quint32 answered, quint64 putBy);

    struct Display;
    std::unique_ptr<Display> m_display;
};

} // namespace media
} // namespace svc
