/*
 * Converts between three spaces: wall positions with kUnits to a screen on both axes, pixels of
 * the wall's output, and pixels of the canvas on which the wall is drawn to scale. SetWall derives
 * the output size and extents the other methods rely on, while the drawn size is worked out from
 * m_canvas at each call. On a small-pitch wall the last column and row may differ in size from the
 * rest, so each axis is converted in two straight pieces that meet where the last screen begins.
 * Divisions drop the remainder, so converting there and back can shift a value slightly.
 */
#include "wall/wall_geometry.h"

#include <QFontMetrics>
#include <QtGlobal>

#include <algorithm>

namespace {

// Being long long, it lifts products with int members, such as m_cols * kUnits, to 64 bits before
// they can overflow.
constexpr long long kUnits = WALL_SCREEN_UNITS;

// One axis of the position to canvas conversion, 64-bit throughout: drawn
// pixels times positions pass 32 bits on large walls.
long long wallGeometryToCanvas(long long pos, long long drawn, long long extent, int count,
                               int module, int last, bool smallPitch)
{
    if (extent <= 0)
        return 0;
    // A single module needs no split and would make n zero, a divisor below. Two unknown sizes of
    // 0 are equal and so also take the plain proportion at the end.
    if (smallPitch && last != module && count > 1) {
        const long long n = count - 1;
        // The drawn pixels covered by all modules but the last. For three modules of 400, 400 and
        // 200 drawn 500 wide, p is 800 * 500 / 1000 = 400; position 1 * kUnits gives 200, and 2.5
        // * kUnits gives 400 + 100 / 2 = 450.
        const long long p = (static_cast<long long>(module) * n * drawn) / (last + module * n);
        if (pos > n * kUnits)
            return p + ((pos - n * kUnits) * (drawn - p)) / kUnits;
        return ((pos * p) / n) / kUnits;
    }
    return (drawn * pos) / extent;
}

// One axis of the canvas to position conversion.
long long wallGeometryToPos(long long x, long long drawn, int count, int module, int last,
                            bool smallPitch)
{
    // The inverse of the split in wallGeometryToCanvas: with its example, canvas x 450 gives 50 /
    // 100 of a screen past the second, 2.5 * kUnits. The caller must have ruled out a drawn size
    // of 0.
    if (smallPitch && last != module && count > 1) {
        const long long n = count - 1;
        const long long p = (static_cast<long long>(module) * n * drawn) / (last + module * n);
        // When the leading modules cover no pixel, all of x belongs to the last one; this also
        // keeps p from being a zero divisor below.
        if (x > p || p <= 0) {
            // The last module has no drawn width, so its start is the only answer that avoids
            // dividing by zero.
            if (drawn == p)
                return n * kUnits;
            return ((x - p) * kUnits) / (drawn - p) + count * kUnits - kUnits;
        }
        return (n * x * kUnits) / p;
    }
    return (static_cast<long long>(count) * kUnits * x) / drawn;
}

// One axis of output pixels to positions on a small-pitch wall; keep when
// the module size is unknown.
long long wallGeometryPixelToPos(long long v, long long module, long long last, int count, int keep)
{
    const long long b = (count - 1LL) * module;
    // With a module size of 0, b is 0 and only a negative v comes here. The caller must make sure
    // that last is not 0.
    if (v < b)
        return module == 0 ? static_cast<long long>(keep) : (v * kUnits) / module;
    return ((v - b) * kUnits) / last + static_cast<long long>(count) * kUnits - kUnits;
}

// A point nearer than kSnap positions to an edge of the screen holding it
// jumps onto that edge.
QPoint wallGeometrySnapPoint(QPoint p, const QRect& screen)
{
    constexpr int kSnap = 500;
    if (!screen.contains(p))
        return p;
    // The near edge is tried first, and the comparison is strict: 499 positions away snaps, 500
    // does not. The far edge is QRect's inclusive one, the last position inside the screen.
    if (p.x() - screen.left() < kSnap)
        p.setX(screen.left());
    else if (screen.right() - p.x() < kSnap)
        p.setX(screen.right());
    if (p.y() - screen.top() < kSnap)
        p.setY(screen.top());
    else if (screen.bottom() - p.y() < kSnap)
        p.setY(screen.bottom());
    return p;
}

} // namespace

void WallGeometry::SetWall(const CVideoWallInfo& wall, const QSize& screenPixels)
{
    m_cols = qMax(0, wall.nCols);
    m_rows = qMax(0, wall.nRows);
    m_smallPitch = wall.bSmallPitchLed != 0;
    m_ledW = wall.nLedWidth;
    m_ledH = wall.nLedHeight;
    m_lastW = wall.nSpecLedWidth;
    m_lastH = wall.nSpecLedHeight;
    // An empty size is stored as the null size, which EnsureMinSize and MinSizeOnCanvas take as
    // unknown.
    m_screenPx = screenPixels.isEmpty() ? QSize() : screenPixels;
    if (m_smallPitch) {
        // Three columns of 400 with a last one of 200 give 2 * 400 + 200 = 1000 output pixels.
        m_outW = (m_cols - 1) * m_ledW + m_lastW;
        m_outH = (m_rows - 1) * m_ledH + m_lastH;
    } else if (!m_screenPx.isEmpty()) {
        m_outW = m_cols * m_screenPx.width();
        m_outH = m_rows * m_screenPx.height();
    } else if (m_outW <= 0 || m_outH <= 0) {
        // A wall without a known format is drawn as 1080p screens.
        m_outW = m_cols * 1920;
        m_outH = m_rows * 1080;
    }
    // The extents are int members, so they are capped at 2^30, which leaves room to add to a
    // position without overflow.
    m_extentX = int(qBound(0LL, m_cols * kUnits, 1LL << 30));
    m_extentY = int(qBound(0LL, m_rows * kUnits, 1LL << 30));
}

int WallGeometry::DrawWidth() const
{
    if (m_outW <= 0 || m_outH <= 0 || m_cols <= 0 || m_rows <= 0)
        return 0;
    const long long W = m_canvas.width();
    const long long H = m_canvas.height();
    // Compares the proportions by cross-multiplying, without fractions: true means the width
    // limits the drawing. An output of 3840 x 2160 on a 1000 x 600 canvas fills the width of 1000;
    // on 1000 x 500 the height limits it and the width becomes 888.
    if (H * m_outW > static_cast<long long>(m_outH) * W)
        return int(W);
    return int(((H - H % m_rows) * m_outW) / m_outH);
}

int WallGeometry::DrawHeight() const
{
    if (m_outW <= 0 || m_outH <= 0 || m_cols <= 0 || m_rows <= 0)
        return 0;
    const long long W = m_canvas.width();
    const long long H = m_canvas.height();
    // This must stay the same test as in DrawWidth, so that one side fills the canvas and the
    // other follows from it. For the 1000 x 600 canvas the height is 1000 * 2160 / 3840 = 562.
    if (H * m_outW > static_cast<long long>(m_outH) * W)
        return int(((W - W % m_cols) * m_outH) / m_outW);
    return int(H);
}

int WallGeometry::PosToCanvasX(int x) const
{
    return int(wallGeometryToCanvas(x, DrawWidth(), m_cols * kUnits, m_cols, m_ledW, m_lastW,
                                    m_smallPitch));
}

int WallGeometry::PosToCanvasY(int y) const
{
    return int(wallGeometryToCanvas(y, DrawHeight(), m_rows * kUnits, m_rows, m_ledH, m_lastH,
                                    m_smallPitch));
}

int WallGeometry::CanvasToPosX(int x) const
{
    const long long drawn = DrawWidth();
    if (drawn <= 0)
        return 0;
    return int(wallGeometryToPos(x, drawn, m_cols, m_ledW, m_lastW, m_smallPitch));
}

int WallGeometry::CanvasToPosY(int y) const
{
    const long long drawn = DrawHeight();
    if (drawn <= 0)
        return 0;
    return int(wallGeometryToPos(y, drawn, m_rows, m_ledH, m_lastH, m_smallPitch));
}

QRect WallGeometry::CanvasRect(const QRect& pos) const
{
    const int left = PosToCanvasX(pos.left());
    const int top = PosToCanvasY(pos.top());
    // QRect's right and bottom are inclusive, so the position one past the edge is converted and
    // one pixel taken off afterwards. Windows that adjoin on the wall thus adjoin on the canvas,
    // without gap or overlap.
    const int right = PosToCanvasX(pos.right() + 1);
    const int bottom = PosToCanvasY(pos.bottom() + 1);
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

void WallGeometry::PosToPixel(const QRect& pos, QRect& out) const
{
    const long long ex = m_cols * kUnits;
    const long long ey = m_rows * kUnits;
    // A wall without rows or columns leaves out as it was, so callers should fill it beforehand.
    if (ex == 0 || ey == 0)
        return;
    const long long x1 = pos.left();
    const long long y1 = pos.top();
    const long long x2 = pos.right();
    const long long y2 = pos.bottom();
    if (m_smallPitch) {
        const long long m = m_ledW;
        const long long l = m_lastW;
        const long long mh = m_ledH;
        const long long lh = m_lastH;
        const long long bx = (m_cols - 1LL) * kUnits;
        const long long by = (m_rows - 1LL) * kUnits;
        // At the start of the last column both formulas give m * (m_cols - 1), so the differing
        // comparisons for left and right edges do not matter. With modules of 400, 400 and 200,
        // position 2.5 * kUnits becomes 100 + 800 = 900.
        const long long ox1 = x1 < bx ? (x1 * m) / kUnits
                                      : ((x1 - bx) * l) / kUnits + m * (m_cols - 1);
        const long long ox2 = x2 > bx ? ((x2 - bx) * l) / kUnits + (m_cols - 1) * m
                                      : (m * x2) / kUnits;
        const long long oy1 = y1 < by ? (y1 * mh) / kUnits
                                      : ((y1 - by) * lh) / kUnits + mh * (m_rows - 1);
        const long long oy2 = y2 > by ? ((y2 - by) * lh) / kUnits + (m_rows - 1) * mh
                                      : (mh * y2) / kUnits;
        out = QRect(QPoint(int(ox1), int(oy1)), QPoint(int(ox2), int(oy2)));
        return;
    }
    out = QRect(QPoint(int((x1 * m_outW) / ex), int((m_outH * y1) / ey)),
                QPoint(int((m_outW * x2) / ex), int((m_outH * y2) / ey)));
}

void WallGeometry::PixelToPos(const QRect& px, QRect& out) const
{
    if (m_outW == 0 || m_outH == 0)
        return;
    const long long ex = m_cols * kUnits;
    const long long ey = m_rows * kUnits;
    if (m_smallPitch) {
        if (m_lastW == 0 || m_lastH == 0)
            return;
        // The old coordinates of out are passed as the values to keep, so out must hold something
        // meaningful on entry.
        out = QRect(
            QPoint(int(wallGeometryPixelToPos(px.left(), m_ledW, m_lastW, m_cols, out.left())),
                   int(wallGeometryPixelToPos(px.top(), m_ledH, m_lastH, m_rows, out.top()))),
            QPoint(
                int(wallGeometryPixelToPos(px.right(), m_ledW, m_lastW, m_cols, out.right())),
                int(wallGeometryPixelToPos(px.bottom(), m_ledH, m_lastH, m_rows, out.bottom()))));
        return;
    }
    out = QRect(QPoint(int((px.left() * ex) / m_outW), int((px.top() * ey) / m_outH)),
                QPoint(int((ex * px.right()) / m_outW), int((ey * px.bottom()) / m_outH)));
}

QRect WallGeometry::ScreenRect(int row, int col) const
{
    return QRect(col * WALL_SCREEN_UNITS, row * WALL_SCREEN_UNITS, WALL_SCREEN_UNITS,
                 WALL_SCREEN_UNITS);
}

QList<QRect> WallGeometry::ScreenRects() const
{
    QList<QRect> out;
    for (int r = 0; r < m_rows; ++r)
        for (int c = 0; c < m_cols; ++c)
            out << ScreenRect(r, c);
    return out;
}

void WallGeometry::SnapToScreenEdges(QRect& pos) const
{
    // Screens do not overlap, so each corner is moved by at most one of them; a corner outside the
    // wall stays where it is. The two corners snap independently, which can change the size of the
    // rectangle.
    for (const QRect& screen : ScreenRects()) {
        pos.setTopLeft(wallGeometrySnapPoint(pos.topLeft(), screen));
        pos.setBottomRight(wallGeometrySnapPoint(pos.bottomRight(), screen));
    }
}

QRect WallGeometry::FullScreensRect(const QRect& pos) const
{
    QRect out = pos;
    bool tl = false;
    bool br = false;
    for (const QRect& screen : ScreenRects()) {
        // Testing one position further in ignores an overlap of a single position. A left edge
        // snapped to kUnits - 1, the last position of the first screen, counts as starting on the
        // second; a right edge at kUnits counts as ending on the first.
        if (!tl && screen.contains(pos.left() + 1, pos.top() + 1)) {
            out.setTopLeft(screen.topLeft());
            tl = true;
        }
        if (!br && screen.contains(pos.right() - 1, pos.bottom() - 1)) {
            out.setBottomRight(screen.bottomRight());
            br = true;
        }
    }
    return out;
}

void WallGeometry::EnsureMinSize(QRect& pos, const QSize& minPixels) const
{
    const int minW = minPixels.width();
    const int minH = minPixels.height();
    if (minW == 0 || minH == 0 || m_screenPx.isEmpty())
        return;
    if (m_smallPitch) {
        // Widening is done in output pixels, since on such a wall a pixel is not worth the same
        // number of positions on every screen.
        QRect px = pos;
        PosToPixel(pos, px);
        if (px.right() - px.left() + 1 < minW) {
            // The left edge stays and the right one moves; past the output's end the whole
            // rectangle shifts back. With an output of 1000, a minimum of 300 and a left edge at
            // 900, the right edge would be 1200, so the result runs from 699 to 999.
            px.setRight(px.left() + minW);
            if (px.right() > m_outW) {
                px.setRight(m_outW - 1);
                px.setLeft(m_outW - 1 - minW);
            }
        }
        if (px.bottom() - px.top() + 1 < minH) {
            px.setBottom(px.top() + minH);
            if (px.bottom() > m_outH) {
                px.setBottom(m_outH - 1);
                px.setTop(m_outH - 1 - minH);
            }
        }
        // Both axes are converted back even if neither was widened, so the rectangle returns
        // rounded to pixels.
        PixelToPos(px, pos);
        return;
    }
    // The minimum as a share of one screen: 480 pixels on a screen 1920 wide are a quarter of
    // kUnits.
    const int mw = int(static_cast<long long>(minW) * kUnits / m_screenPx.width());
    const int mh = int(static_cast<long long>(minH) * kUnits / m_screenPx.height());
    if (pos.right() - pos.left() + 1 < mw) {
        const int x1 = pos.left();
        pos.setRight(x1 + mw);
        if (pos.right() > m_extentX) {
            pos.setRight(m_extentX);
            pos.setLeft(m_extentX - mw);
        }
    }
    if (pos.bottom() - pos.top() + 1 < mh) {
        const int y1 = pos.top();
        pos.setBottom(y1 + mh);
        if (pos.bottom() > m_extentY) {
            pos.setBottom(m_extentY);
            pos.setTop(m_extentY - mh);
        }
    }
}

bool WallGeometry::MinSizeOnCanvas(const QSize& minPixels, QSize& out) const
{
    if (minPixels.width() == 0 || minPixels.height() == 0 || m_screenPx.isEmpty() || m_outW <= 0
        || m_outH <= 0)
        return false;
    // Scales by the ratio of drawn to output size: a minimum of 480 on an output of 3840 drawn
    // 1000 wide is 125 canvas pixels.
    out = QSize(int(static_cast<long long>(minPixels.width()) * DrawWidth() / m_outW),
                int(static_cast<long long>(minPixels.height()) * DrawHeight() / m_outH));
    return true;
}

int WallLineHeight(const QFont& font, const QString& text)
{
    const QFontMetrics fm(font);
    if (text.isEmpty())
        return fm.height();
    // Glyphs can need more room than the font's nominal height, so the larger value counts. The
    // huge box keeps the text from being limited.
    return std::max(fm.height(), fm.boundingRect(QRect(0, 0, 100000, 100000), 0, text).height());
}

QFont WallFontFittingHeight(QFont font, int height, const QString& text)
{
    // A font sized in points reports a pixel size of -1; the size is changed in the unit the font
    // already uses.
    const bool inPixels = font.pixelSize() > 0;
    qreal size = inPixels ? font.pixelSize() : font.pointSizeF();
    constexpr qreal kSmallest = 6;
    // Shrinks by one unit at a time and stops at 6 even if the text is still too tall: 7.5 points
    // become 6.5, then 6. A font already at 6 or smaller comes back unchanged.
    while (WallLineHeight(font, text) > height && size > kSmallest) {
        size = std::max(kSmallest, size - 1);
        if (inPixels)
            font.setPixelSize(int(size));
        else
            font.setPointSizeF(size);
    }
    return font;
}
