#pragma once

// What the library does to a drawn picture before a pane shows it: the
// device's image adjustment and the layout of a fisheye camera's picture.

#include "base/test_picture.h"

#include <QImage>
#include <QRect>
#include <QVarLengthArray>
#include <QVector>

#include <algorithm>
#include <memory>
#include <vector>

namespace svc {
namespace media {

// Contrast, saturation and sharpness, each 0-255 with 128 leaving the
// picture unchanged; img is Format_RGB32 and changed in place.
void adjustPicture(QImage& img, int contrast, int saturation, int sharpness);

// The fisheye lens's round picture made from img and laid out as the mount
// (0 ceiling, 1 desk, 2 wall) and display mode ask: 0 the round picture,
// the others panoramic strips and PTZ views cut from it. The result has
// img's size; an unknown mode shows the round picture.
QImage fisheyeLayout(const QImage& img, int mount, int mode);
// The same into out, whose pixels are reused when it has img's size and is
// not shared: a pane's layout every frame.
void fisheyeLayout(const QImage& img, int mount, int mode, QImage& out);
// The same where out already holds the layout (same mount and mode) of a
// picture that differs from img only inside changed: only the pixels that
// show those parts are laid out again. A pane's frames differ from the one
// before only where the moving parts were and are.
void fisheyeLayoutChanged(const QImage& img, int mount, int mode, const QVector<QRect>& changed,
                          QImage& out);
// The layout of the still layer with the moving parts of motionMs over it
// (drawMotion), made without that picture: a pane of a fisheye camera lays
// out every frame. The second where out already holds the layout (same
// mount and mode) of a picture that differs from this one only inside
// changed: only the pixels that show those parts are laid out again.
void fisheyeLayoutOver(const QImage& still, qint64 motionMs, int mount, int mode, QImage& out);
void fisheyeLayoutOverChanged(const QImage& still, qint64 motionMs, int mount, int mode,
                              const QVector<QRect>& changed, QImage& out);
// Where a layout of a picture of size shows the parts changed of the
// picture: rectangles of whole cells of kFisheyeAreaCell pixels (cut at the
// picture's edge) that hold every pixel laid out from them. A pane sends the
// display only these of a frame.
constexpr int kFisheyeAreaCell = 16;
QVector<QRect> fisheyeChangedArea(const QSize& size, int mount, int mode,
                                  const QVector<QRect>& changed);

// Where a fisheye layout shows the moving parts over its still layer: every
// cell of a layout shows a part of the picture scaled, so a solid rectangle
// of the picture is a solid rectangle of each cell, cut to the pixels that
// show the picture (not the rim, the frames or the black around the round
// picture). A pane of a fisheye camera has the display keep the layout of
// its still layer and draw these over it, as a plain pane's display draws
// the moving parts, instead of laying out every frame.
class FisheyeMotion
{
public:
    // Null where a layout cannot be drawn so (its cells would overlap where
    // they show the picture).
    static std::shared_ptr<const FisheyeMotion> of(const QSize& size, int mount, int mode);

    QSize size() const { return m_size; }
    // Tells layouts apart for as long as the process runs.
    quint64 id() const { return m_id; }
    // What drawMotion paints at ms, laid out: each part's rectangle in
    // every cell, in painting order, to be drawn only on shown().
    void parts(qint64 ms, MotionPartList& parts) const;
    // Where the layout shows motionRects(size, ms).
    void rects(qint64 ms, QVarLengthArray<QRect, 32>& rects) const;
    // The pixels that show the picture, in rectangles that do not overlap.
    const QVector<QRect>& shown() const { return m_shown; }
    // Paints the moving parts of ms over look, the layout of a still layer
    // of size(): the layout of the still layer with them drawn over it.
    void paint(QImage& look, qint64 ms) const;
    // What each pixel of the layout is: kShows where it shows the picture;
    // otherwise 0 black, 1 the lens's rim, 2 a cell's frame. Kept as runs of
    // one kind along each row (a few a row, where a byte a pixel cost as
    // much as a quarter of a picture).
    static constexpr uchar kShows = 3;
    struct KindRun
    {
        int start; // the run's first column
        int end;   // the one after its last
        uchar kind;
    };
    // Calls f(first, last, kind) for the runs of row y between columns
    // first and last (inclusive), cut to them, left to right.
    template<typename F> void runs(int y, int first, int last, F f) const
    {
        const KindRun* run = m_runs.data() + m_rowFirst[size_t(y)];
        const KindRun* end = m_runs.data() + m_rowFirst[size_t(y) + 1];
        for (; run != end && run->end <= first; ++run) {
        }
        for (; run != end && run->start <= last; ++run)
            f(std::max(run->start, first), std::min(run->end - 1, last), run->kind);
    }

    // kinds: a byte a pixel, row by row.
    // How one cell shows the picture: the pixels of `to` show the columns
    // and rows of the picture (clamped to it; rows counted from the bottom
    // for a desk mount) the tables name. firstColumn[x]: the first of to's
    // columns that shows column x or one to its right (to.width(): none).
    struct Cell
    {
        QRect to;
        std::vector<int> firstColumn; // of the picture's width + 1
        std::vector<int> firstRow;    // of its height + 1
    };
    FisheyeMotion(const QSize& size, bool upsideDown, std::vector<Cell> cells, QVector<QRect> shown,
                  const std::vector<uchar>& kinds);

private:
    void add(const QRect& part, QRgb colour, MotionPartList* parts,
             QVarLengthArray<QRect, 32>* rects) const;
    QSize m_size;
    bool m_upsideDown = false;
    quint64 m_id = 0;
    std::vector<Cell> m_cells;
    QVector<QRect> m_shown;
    std::vector<KindRun> m_runs;    // row by row
    std::vector<size_t> m_rowFirst; // where each row's runs start in m_runs, and the end
};

} // namespace media
} // namespace svc
