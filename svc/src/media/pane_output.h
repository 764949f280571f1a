#pragma once

// A pane's pictures on their way from a decoder (a player's, a live
// stream's) to the screen: each converted at the size the pane draws,
// straight into memory the display reads where the library puts the
// pictures into the pane's window itself, else handed to the GUI to paint.
// One drawer at a time per slot; used on that drawer's thread only.

#include "media/frame_engine.h"
#include "media/video_file.h"
#include "media/window_presenter.h"

#include <QImage>
#include <QSize>

#include <memory>
#include <vector>

namespace svc {
namespace media {

class PaneOutput
{
public:
    explicit PaneOutput(std::shared_ptr<FrameSlot> slot);
    ~PaneOutput();
    PaneOutput(const PaneOutput&) = delete;
    PaneOutput& operator=(const PaneOutput&) = delete;

    const std::shared_ptr<FrameSlot>& slot() const { return m_slot; }
    // The size of the pane; empty while it is hidden.
    QSize size() const;
    // The size a picture of the proportions of picture is drawn at in the
    // pane: its own proportions, or the pane's where it is stretched.
    QSize drawnSize(const QSize& picture) const;

    // A picture on its way to the pane, and the display's memory it is in
    // when it was converted straight into it.
    struct Picture
    {
        QImage image;
        std::shared_ptr<SharedPicture> frame;
    };
    // The reader's decoded picture at the size the pane draws (null while it
    // is hidden): converted straight into memory the display reads when the
    // library puts the pictures into the pane's window, so that putting it
    // copies nothing; else into the reader's own.
    Picture convert(VideoReader& reader);
    // The reader's next picture converted while it is decoded, straight
    // into the display's memory it will be put from (see convert()), where
    // the library puts the pictures into the pane's window: for a play that
    // shows every picture it decodes. convert() then finds it made.
    // reuseShown: into the memory the pane shows, where nothing but the slot
    // holds it (the display has read it by then), rather than a second
    // one; the caller then ends with endConvertingWhileDecoding() where no
    // picture came, which gives it back to the slot.
    void convertWhileDecoding(VideoReader& reader, bool reuseShown = false);
    // Nothing more is converted while it is decoded.
    void endConvertingWhileDecoding(VideoReader& reader);
    // Makes ready, ahead of the first picture of the given size, what its
    // way to the pane needs (the display's memory at the pane's size, the
    // reader's conversion to it), so that the first picture decoded is
    // shown without waiting for them.
    void prepare(VideoReader& reader, const QSize& picture);
    // The display's part of prepare() alone, which waits for the display
    // server: for a thread of its own while the stream is being opened
    // (picture: the proportions expected, where known).
    void prepareWindow(const QSize& picture = QSize());
    // Hands the picture to the pane: the slot's newest, put into the window
    // where the GUI lets the library draw it, else painted by the GUI.
    // flushLater: what was put is sent to the display by flush(), which the
    // drawer calls before it next waits, so that the panes whose pictures
    // fall due together send theirs to the display with one write (the
    // display shows a picture put with the next one sent).
    void show(QImage img, std::shared_ptr<SharedPicture> frame = nullptr, bool flushLater = false);
    // Sends what this drawer put, and what other drawers left to be sent
    // (flushOrLeave()).
    void flush();
    // The same where another drawer's picture is due now (a player at the
    // shared frames, before its next picture's time): that drawer puts its
    // picture next and sends this one's with it, or leaves both to the next
    // due, within the display's bound (WindowPresenter::leaveFlush()).
    void flushOrLeave(bool anotherDue);
    // Waits until the display has read what was put last, so that the next
    // drawer of the slot writes its shared picture at once.
    void finish();
    // For a drawer whose pictures fall due with other panes' (a player at
    // the shared frames): a third memory is made rather than waiting for
    // the display to answer for the free one; the others wait then and keep
    // two.
    void keepSpare() { m_keepSpare = true; }

private:
    // A frame picture of the size that nothing else holds, made when there
    // is none (up to three); null when the display gives none. reuseShown:
    // the one the pane shows, where nothing but the slot holds it, is taken
    // back from the slot first (tookShown says so).
    std::shared_ptr<SharedPicture>* freePicture(WindowPresenter& presenter, const QSize& size,
                                                bool reuseShown = false, bool* tookShown = nullptr);
    // The slot's shown picture of the size, taken from the slot, where
    // nothing else holds it; null when there is none.
    std::shared_ptr<SharedPicture>* shownPicture(const QSize& size);
    // The same as freePicture(), once the display has read it where it was
    // put last.
    std::shared_ptr<SharedPicture>* writablePicture(WindowPresenter& presenter, const QSize& size,
                                                    bool reuseShown = false,
                                                    bool* tookShown = nullptr);
    // The shown picture taken from the slot and not written: shown again,
    // unless the slot shows another meanwhile.
    void giveBackShown(const std::shared_ptr<SharedPicture>& picture);
    // The size the reader's pictures are drawn at, and the pane's window.
    QSize drawnSize(const VideoReader& reader, quint32& window) const;
    // The picture the reader was converting into as it decoded, whether it
    // was taken from the slot and whether the reader wrote it; the reader
    // converts into nothing from here on.
    std::shared_ptr<SharedPicture> takeDecodedInto(VideoReader& reader, bool& shown, bool& written);
    bool putIntoWindow(const QImage& img, const std::shared_ptr<SharedPicture>& frame,
                       const PictureSpot& spot, bool flushLater);

    std::shared_ptr<FrameSlot> m_slot;
    // The memory the display reads pictures from, converted straight into
    // while the library puts the pictures into the pane's window: a picture
    // whose memory a pane or a snapshot still holds is never written, the
    // next free one is, once the display has read what was put through it.
    std::vector<std::shared_ptr<SharedPicture>> m_framePictures;
    // A picture put and not sent yet (show()'s flushLater).
    bool m_unflushed = false;
    bool m_keepSpare = false;
    // The one the reader converts its next picture into as it decodes it:
    // kept from other uses until convert() takes it.
    std::shared_ptr<SharedPicture> m_decodingInto;
    bool m_decodingIntoShown = false; // taken from the slot's latest picture
    int m_reusedInARow = 0;           // pictures written into the one shown
};

} // namespace media
} // namespace svc
