#include "media/picture_looks.h"

#include "base/test_picture.h"

#include <QColor>
#include <QRectF>
#include <QVarLengthArray>
#include <QVector>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <deque>
#include <memory>
#include <mutex>
#include <vector>

namespace svc {
namespace media {

namespace {

inline int clamp255(int v)
{
    return v < 0 ? 0 : (v > 255 ? 255 : v);
}

// One cell of a fisheye layout, in fractions of the picture.
struct Cell
{
    enum Kind { Round, Panorama, Ptz } kind;
    QRectF where;
    int view = 0; // which PTZ view, or which half of a 180 degree panorama
};

QVector<Cell> cellsOf(int mount, int mode)
{
    QVector<Cell> cells;
    const auto ptzRow = [&cells](double top, double height, int count, int first) {
        for (int i = 0; i < count; ++i)
            cells.push_back(
                {Cell::Ptz, QRectF(double(i) / count, top, 1.0 / count, height), first + i});
    };
    if (mount == 2) {
        switch (mode) {
        case 9: cells.push_back({Cell::Panorama, QRectF(0, 0, 1, 1), 0}); break;
        case 10:
            cells.push_back({Cell::Panorama, QRectF(0, 0, 1, 2.0 / 3), 0});
            ptzRow(2.0 / 3, 1.0 / 3, 3, 0);
            break;
        case 11:
            cells.push_back({Cell::Panorama, QRectF(0, 0, 1, 0.5), 0});
            ptzRow(0.5, 0.5, 4, 0);
            break;
        case 12:
            cells.push_back({Cell::Panorama, QRectF(0, 0, 1, 0.5), 0});
            ptzRow(0.5, 0.25, 4, 0);
            ptzRow(0.75, 0.25, 4, 4);
            break;
        default: cells.push_back({Cell::Round, QRectF(0, 0, 1, 1), 0});
        }
        return cells;
    }
    switch (mode) {
    case 1:
        cells.push_back({Cell::Panorama, QRectF(0, 0, 1, 0.5), 1});
        cells.push_back({Cell::Panorama, QRectF(0, 0.5, 1, 0.5), 2});
        break;
    case 2:
        cells.push_back({Cell::Panorama, QRectF(0, 0, 1, 0.5), 0});
        cells.push_back({Cell::Ptz, QRectF(0, 0.5, 1, 0.5), 0});
        break;
    case 3:
        cells.push_back({Cell::Panorama, QRectF(0, 0, 1, 0.5), 0});
        ptzRow(0.5, 0.25, 3, 0);
        ptzRow(0.75, 0.25, 3, 3);
        break;
    case 4:
        cells.push_back({Cell::Round, QRectF(0, 0, 2.0 / 3, 1), 0});
        for (int i = 0; i < 3; ++i)
            cells.push_back({Cell::Ptz, QRectF(2.0 / 3, i / 3.0, 1.0 / 3, 1.0 / 3), i});
        break;
    case 7:
        cells.push_back({Cell::Round, QRectF(0, 0, 0.5, 1), 0});
        for (int i = 0; i < 4; ++i)
            cells.push_back({Cell::Ptz, QRectF(0.5 + (i % 2) * 0.25, (i / 2) * 0.5, 0.25, 0.5), i});
        break;
    case 8: {
        int view = 0;
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c) {
                const QRectF where(c / 3.0, r / 3.0, 1.0 / 3, 1.0 / 3);
                if (r == 1 && c == 1)
                    cells.push_back({Cell::Round, where, 0});
                else
                    cells.push_back({Cell::Ptz, where, view++});
            }
        break;
    }
    default: cells.push_back({Cell::Round, QRectF(0, 0, 1, 1), 0});
    }
    return cells;
}

QRect scaled(const QRectF& f, const QSize& size)
{
    return QRectF(f.x() * size.width(), f.y() * size.height(), f.width() * size.width(),
                  f.height() * size.height())
        .toAlignedRect()
        .intersected(QRect(QPoint(0, 0), size));
}

} // namespace

void adjustPicture(QImage& img, int contrast, int saturation, int sharpness)
{
    contrast = clamp255(contrast);
    saturation = clamp255(saturation);
    sharpness = clamp255(sharpness);
    if (img.isNull() || (contrast == 128 && saturation == 128 && sharpness == 128))
        return;
    if (img.format() != QImage::Format_RGB32 && img.format() != QImage::Format_ARGB32)
        img = img.convertToFormat(QImage::Format_RGB32);
    // Factors in 1/128: 0 flattens, 128 keeps, 255 nearly doubles.
    const int kc = contrast;
    const int ks = saturation;
    const int kh = sharpness - 128; // -128 softens, 127 sharpens
    const int w = img.width();
    std::vector<int> row(size_t(w) * 3);
    for (int y = 0; y < img.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < w; ++x) {
            int r = qRed(line[x]), g = qGreen(line[x]), b = qBlue(line[x]);
            const int grey = (r * 77 + g * 150 + b * 29) >> 8;
            r = grey + (((r - grey) * ks) >> 7);
            g = grey + (((g - grey) * ks) >> 7);
            b = grey + (((b - grey) * ks) >> 7);
            row[size_t(x) * 3] = 128 + (((r - 128) * kc) >> 7);
            row[size_t(x) * 3 + 1] = 128 + (((g - 128) * kc) >> 7);
            row[size_t(x) * 3 + 2] = 128 + (((b - 128) * kc) >> 7);
        }
        for (int x = 0; x < w; ++x) {
            int px[3];
            for (int c = 0; c < 3; ++c) {
                const int v = row[size_t(x) * 3 + c];
                if (kh == 0 || x == 0 || x == w - 1) {
                    px[c] = v;
                    continue;
                }
                // Horizontal edge emphasis (or smoothing below 128).
                const int edge = 2 * v - row[size_t(x - 1) * 3 + c] - row[size_t(x + 1) * 3 + c];
                px[c] = v + ((edge * kh) >> 8);
            }
            line[x] = qRgb(clamp255(px[0]), clamp255(px[1]), clamp255(px[2]));
        }
    }
}

namespace {

// What each pixel of a laid-out picture shows: the index of a source pixel
// (y * source width + x), or one of the layout's own colours. Worked out
// once per size, mount and mode, so that a frame costs one pass over its
// pixels instead of clipped and scaled painting.
enum : qint32 { kBlack = -1, kRing = -2, kFrame = -3 };

struct FisheyeMap
{
    QSize size;
    QSize source;
    int mount = 0;
    int mode = 0;
    // What each pixel shows while the map is made, and after it where the
    // layout's cells do not each show the picture through a column and a
    // row table of their own (motion null). Where they do, the map keeps
    // those tables and motion's kinds (a byte a pixel) instead, a quarter of
    // the size: a large pane of a fisheye camera lays out from them once a
    // second, and the tables that lay out only what changed are made from
    // them (forward()) where a pane asks for those.
    std::vector<qint32> at;
    struct CellTables
    {
        QRect to;
        std::vector<int> columns; // the source column each of to's columns shows
        std::vector<int> rows;    // the source row each of to's rows shows
    };
    std::vector<CellTables> cellTables;
    // at, as it is or made again from the cells' tables.
    std::vector<qint32> forward() const;
    // The same read backwards, made when a pane first lays out only what
    // changed: bySource lists the layout's pixels (with the source pixel each
    // shows, so that a frame reads nothing else of the map) in the order of
    // the source pixels they show, and those showing source pixel i are
    // bySource[firstOf[i]] to bySource[firstOf[i + 1] - 1].
    struct Shown
    {
        qint32 at;     // the layout's pixel
        qint32 source; // the source pixel it shows
    };
    mutable std::once_flag backwardsOnce;
    mutable std::vector<qint32> firstOf;
    mutable std::vector<Shown> bySource;
    // The same again column by column of the source, for a part taller than
    // wide (where the bar moved): those showing source column x are
    // byColumn[columnFirst[x]] to byColumn[columnFirst[x + 1] - 1], row by
    // row, each with its source row in source. One run of the map for the
    // whole column, read in one go, instead of a run for each row of it.
    mutable std::vector<qint32> columnFirst;
    mutable std::vector<Shown> byColumn;
    // The cells of kFisheyeAreaCell pixels (row by row of cells) that show
    // anything of each block of kSourceBlock source pixels (row by row of
    // blocks): those of block i are cellsOfBlock[cellsFirst[i]] to
    // cellsOfBlock[cellsFirst[i + 1] - 1]. What fisheyeChangedArea marks,
    // without reading the map pixel by pixel.
    // Made apart from the pixel runs above, which take four times the
    // layout's own table and serve only a pane that lays out every frame:
    // a still look laid out once a second asks only where it changed.
    static constexpr int kSourceBlock = 8;
    mutable std::once_flag areaOnce;
    mutable int blockColumns = 0;
    mutable std::vector<qint32> cellsFirst;
    mutable std::vector<qint32> cellsOfBlock;
    void makeBackwards() const;
    void makeAreaCells() const;
    // How its display draws the moving parts over it; null: it cannot.
    std::shared_ptr<const FisheyeMotion> motion;
};

std::vector<qint32> FisheyeMap::forward() const
{
    if (!at.empty() || !motion)
        return at;
    const int w = size.width();
    const int sw = source.width();
    std::vector<qint32> made(size_t(w) * size_t(size.height()));
    for (int y = 0; y < size.height(); ++y) {
        qint32* line = made.data() + size_t(y) * size_t(w);
        motion->runs(y, 0, w - 1, [line](int x0, int x1, uchar kind) {
            std::fill(line + x0, line + x1 + 1,
                      kind == FisheyeMotion::kShows ? kBlack : -qint32(kind) - 1);
        });
    }
    for (const CellTables& c : cellTables)
        for (int y = c.to.top(); y <= c.to.bottom(); ++y) {
            const qint32 row = c.rows[size_t(y - c.to.top())] * sw;
            qint32* line = made.data() + size_t(y) * size_t(w);
            const int* columns = c.columns.data() - c.to.left();
            motion->runs(y, c.to.left(), c.to.right(), [&](int x0, int x1, uchar kind) {
                if (kind == FisheyeMotion::kShows)
                    for (int x = x0; x <= x1; ++x)
                        line[x] = row + columns[x];
            });
        }
    return made;
}

void FisheyeMap::makeBackwards() const
{
    std::vector<qint32> made;
    const std::vector<qint32>& at = this->at.empty() ? (made = forward()) : this->at;
    const size_t sources = size_t(source.width()) * size_t(source.height());
    firstOf.assign(sources + 1, 0);
    for (const qint32 v : at)
        if (v >= 0)
            ++firstOf[size_t(v) + 1];
    for (size_t i = 0; i < sources; ++i)
        firstOf[i + 1] += firstOf[i];
    bySource.resize(size_t(firstOf[sources]));
    std::vector<qint32> next(firstOf.begin(), firstOf.end() - 1);
    for (size_t d = 0; d < at.size(); ++d)
        if (at[d] >= 0)
            bySource[size_t(next[size_t(at[d])]++)] = {qint32(d), at[d]};
    const int sw = source.width();
    const int sh = source.height();
    byColumn.clear();
    byColumn.reserve(bySource.size());
    columnFirst.assign(size_t(sw) + 1, 0);
    for (int x = 0; x < sw; ++x) {
        columnFirst[size_t(x)] = qint32(byColumn.size());
        for (int y = 0; y < sh; ++y) {
            const size_t i = size_t(y) * size_t(sw) + size_t(x);
            for (qint32 k = firstOf[i]; k < firstOf[i + 1]; ++k)
                byColumn.push_back({bySource[size_t(k)].at, y});
        }
    }
    columnFirst[size_t(sw)] = qint32(byColumn.size());
}

void FisheyeMap::makeAreaCells() const
{
    std::vector<qint32> made;
    const std::vector<qint32>& at = this->at.empty() ? (made = forward()) : this->at;
    const int w = size.width();
    const int sw = source.width();
    const int columns = (w + kFisheyeAreaCell - 1) / kFisheyeAreaCell;
    blockColumns = (sw + kSourceBlock - 1) / kSourceBlock;
    const int blockRows = (source.height() + kSourceBlock - 1) / kSourceBlock;
    std::vector<std::pair<qint32, qint32>> pairs; // (block, cell), each once
    pairs.reserve(size_t(blockColumns) * size_t(blockRows) * 4);
    for (size_t d = 0; d < at.size(); ++d) {
        const qint32 v = at[d];
        if (v < 0)
            continue;
        const qint32 block = (v / sw) / kSourceBlock * blockColumns + (v % sw) / kSourceBlock;
        const qint32 cell = qint32(d / size_t(w)) / kFisheyeAreaCell * columns
                            + qint32(d % size_t(w)) / kFisheyeAreaCell;
        if (pairs.empty() || pairs.back() != std::make_pair(block, cell))
            pairs.emplace_back(block, cell);
    }
    std::sort(pairs.begin(), pairs.end());
    pairs.erase(std::unique(pairs.begin(), pairs.end()), pairs.end());
    const size_t blocks = size_t(blockColumns) * size_t(blockRows);
    cellsFirst.assign(blocks + 1, 0);
    cellsOfBlock.resize(pairs.size());
    for (size_t i = 0; i < pairs.size(); ++i) {
        ++cellsFirst[size_t(pairs[i].first) + 1];
        cellsOfBlock[i] = pairs[i].second;
    }
    for (size_t i = 0; i < blocks; ++i)
        cellsFirst[i + 1] += cellsFirst[i];
}

// Works out what each pixel of a FisheyeMap shows, one cell of the layout at
// a time, and whether its display can draw the moving parts over it.
class FisheyeMapBuilder
{
public:
    explicit FisheyeMapBuilder(FisheyeMap& map)
        : m_map(map)
        , m_w(map.size.width())
        , m_h(map.size.height())
        , m_sw(map.source.width())
        , m_sh(map.source.height())
        , m_image(QPoint(0, 0), map.size)
        , m_whole(0, 0, m_sw, m_sh)
    {
        m_map.at.assign(size_t(m_w) * size_t(m_h), kBlack);
    }

    void add(const Cell& cell);
    // Each cell's tables, as the map keeps them (before motion()).
    std::vector<FisheyeMap::CellTables> tables() const;
    // How the display draws the moving parts over the map; null: it cannot.
    std::shared_ptr<const FisheyeMotion> motion();

private:
    // A desk mount sees the scene upside down compared with a ceiling mount.
    qint32 sourceAt(int x, int y) const
    {
        x = qBound(0, x, m_sw - 1);
        y = qBound(0, y, m_sh - 1);
        if (m_map.mount == 1)
            y = m_sh - 1 - y;
        return qint32(y * m_sw + x);
    }
    void set(int x, int y, qint32 value)
    {
        if (m_image.contains(x, y))
            m_map.at[size_t(y) * size_t(m_w) + size_t(x)] = value;
    }
    template<typename Inside> void fill(const QRect& to, const QRectF& from, Inside inside);
    // Where each of values starts in at, which is sorted unless the cell is
    // not separable.
    std::vector<int> firstOf(const std::vector<int>& at, int values);
    void addRound(const QRect& target);
    bool separable() const;

    FisheyeMap& m_map;
    const int m_w, m_h;   // the map's
    const int m_sw, m_sh; // the source's
    const QRect m_image;
    const QRectF m_whole;
    std::vector<FisheyeMotion::Cell> m_cells;
    std::vector<std::vector<int>> m_cellColumns; // the picture's column each of a cell's shows
    std::vector<std::vector<int>> m_cellRows;
    bool m_separable = true;
};

// The part `from` of the source fills `to`, nearest pixel, where inside says
// so.
template<typename Inside>
void FisheyeMapBuilder::fill(const QRect& to, const QRectF& from, Inside inside)
{
    const QRect clipped = to.intersected(m_image);
    if (clipped.isEmpty())
        return;
    // The picture's column and row each of the cell's shows, nearest pixel:
    // the map's, and which of them show a moving part.
    std::vector<int> columns;
    for (int x = clipped.left(); x <= clipped.right(); ++x)
        columns.push_back(
            qBound(0, int(std::floor(from.x() + (x - to.left() + 0.5) * from.width() / to.width())),
                   m_sw - 1));
    std::vector<int> rows;
    for (int y = clipped.top(); y <= clipped.bottom(); ++y)
        rows.push_back(qBound(
            0, int(std::floor(from.y() + (y - to.top() + 0.5) * from.height() / to.height())),
            m_sh - 1));
    for (int y = clipped.top(); y <= clipped.bottom(); ++y) {
        const int sy = rows[size_t(y - clipped.top())];
        qint32* row = m_map.at.data() + size_t(y) * size_t(m_w);
        for (int x = clipped.left(); x <= clipped.right(); ++x)
            if (inside(x, y))
                row[x] = sourceAt(columns[size_t(x - clipped.left())], sy);
    }
    FisheyeMotion::Cell cell;
    cell.to = clipped;
    cell.firstColumn = firstOf(columns, m_sw);
    cell.firstRow = firstOf(rows, m_sh);
    m_cells.push_back(std::move(cell));
    m_cellColumns.push_back(std::move(columns));
    m_cellRows.push_back(std::move(rows));
}

std::vector<int> FisheyeMapBuilder::firstOf(const std::vector<int>& at, int values)
{
    std::vector<int> first(size_t(values) + 1);
    int i = 0;
    for (int v = 0; v <= values; ++v) {
        while (i < int(at.size()) && at[size_t(i)] < v)
            ++i;
        first[size_t(v)] = i;
    }
    for (size_t k = 1; k < at.size(); ++k)
        if (at[k] < at[k - 1])
            m_separable = false;
    return first;
}

void FisheyeMapBuilder::addRound(const QRect& target)
{
    const int d = std::min(target.width(), target.height());
    const QRect circle(target.center().x() - d / 2, target.center().y() - d / 2, d, d);
    const double cx = circle.x() + d / 2.0;
    const double cy = circle.y() + d / 2.0;
    const double r2 = d * d / 4.0;
    const auto inCircle = [&](int x, int y) {
        const double dx = x + 0.5 - cx;
        const double dy = y + 0.5 - cy;
        return dx * dx + dy * dy <= r2;
    };
    fill(circle, m_whole, inCircle);
    // The lens's rim: the circle's pixels next to the outside.
    for (int y = circle.top(); y <= circle.bottom(); ++y)
        for (int x = circle.left(); x <= circle.right(); ++x)
            if (inCircle(x, y)
                && (!inCircle(x - 1, y) || !inCircle(x + 1, y) || !inCircle(x, y - 1)
                    || !inCircle(x, y + 1)))
                set(x, y, kRing);
}

void FisheyeMapBuilder::add(const Cell& cell)
{
    const QRect target = scaled(cell.where, m_map.size);
    if (target.isEmpty())
        return;
    const auto everywhere = [](int, int) { return true; };
    switch (cell.kind) {
    case Cell::Round: addRound(target); break;
    case Cell::Panorama: {
        // The whole circle unwrapped, or one half of it for 180 degrees.
        QRectF from = m_whole;
        if (cell.view == 1)
            from.setWidth(m_sw / 2);
        else if (cell.view == 2)
            from.setLeft(m_sw / 2);
        fill(target, from, everywhere);
        break;
    }
    case Cell::Ptz: {
        // A PTZ view looks at one direction of the circle, zoomed in.
        const double angle = cell.view * 45.0 * 3.14159265358979 / 180.0;
        const double cx = 0.5 + 0.25 * std::cos(angle);
        const double cy = 0.5 + 0.25 * std::sin(angle);
        fill(target, QRectF(scaled(QRectF(cx - 0.18, cy - 0.18, 0.36, 0.36), m_map.source)),
             everywhere);
        break;
    }
    }
    for (int x = target.left(); x <= target.right(); ++x) {
        set(x, target.top(), kFrame);
        set(x, target.bottom(), kFrame);
    }
    for (int y = target.top(); y <= target.bottom(); ++y) {
        set(target.left(), y, kFrame);
        set(target.right(), y, kFrame);
    }
}

// Drawn by cells only where every pixel that shows the picture lies in one
// cell and shows what that cell's columns and rows say.
bool FisheyeMapBuilder::separable() const
{
    if (!m_separable)
        return false;
    for (int y = 0; y < m_h; ++y)
        for (int x = 0; x < m_w; ++x) {
            const qint32 v = m_map.at[size_t(y) * size_t(m_w) + size_t(x)];
            if (v < 0)
                continue;
            int in = 0;
            for (size_t k = 0; k < m_cells.size(); ++k) {
                const QRect& to = m_cells[k].to;
                if (!to.contains(x, y))
                    continue;
                ++in;
                int sy = m_cellRows[k][size_t(y - to.top())];
                if (m_map.mount == 1)
                    sy = m_sh - 1 - sy;
                if (v != sy * m_sw + m_cellColumns[k][size_t(x - to.left())])
                    return false;
            }
            if (in != 1)
                return false;
        }
    return true;
}

std::vector<FisheyeMap::CellTables> FisheyeMapBuilder::tables() const
{
    std::vector<FisheyeMap::CellTables> made;
    for (size_t k = 0; k < m_cells.size(); ++k) {
        FisheyeMap::CellTables t;
        t.to = m_cells[k].to;
        t.columns = m_cellColumns[k];
        t.rows = m_cellRows[k];
        if (m_map.mount == 1)
            for (int& r : t.rows)
                r = m_sh - 1 - r;
        made.push_back(std::move(t));
    }
    return made;
}

std::shared_ptr<const FisheyeMotion> FisheyeMapBuilder::motion()
{
    if (!separable())
        return nullptr;
    std::vector<uchar> shows(size_t(m_w) * size_t(m_h));
    for (size_t d = 0; d < shows.size(); ++d)
        shows[d] = m_map.at[d] >= 0 ? FisheyeMotion::kShows : uchar(-m_map.at[d] - 1);
    // Runs of each row, a run under the same run of the row above making its
    // rectangle taller.
    QVector<QRect> shown;
    std::vector<QRect> open;
    std::vector<QRect> reaching;
    for (int y = 0; y <= m_h; ++y) {
        reaching.clear();
        for (int x = 0; y < m_h && x < m_w;) {
            if (shows[size_t(y) * size_t(m_w) + size_t(x)] != FisheyeMotion::kShows) {
                ++x;
                continue;
            }
            int e = x;
            while (e < m_w && shows[size_t(y) * size_t(m_w) + size_t(e)] == FisheyeMotion::kShows)
                ++e;
            QRect run(x, y, e - x, 1);
            for (auto it = open.begin(); it != open.end(); ++it)
                if (it->left() == run.left() && it->width() == run.width()) {
                    run.setTop(it->top());
                    open.erase(it);
                    break;
                }
            reaching.push_back(run);
            x = e;
        }
        for (const QRect& r : open)
            shown.push_back(r);
        std::swap(open, reaching);
    }
    return std::make_shared<FisheyeMotion>(m_map.size, m_map.mount == 1, std::move(m_cells),
                                           std::move(shown), shows);
}

std::shared_ptr<const FisheyeMap> buildMap(const QSize& size, const QSize& source, int mount,
                                           int mode)
{
    auto map = std::make_shared<FisheyeMap>();
    map->size = size;
    map->source = source;
    map->mount = mount;
    map->mode = mode;
    FisheyeMapBuilder builder(*map);
    for (const Cell& cell : cellsOf(mount, mode))
        builder.add(cell);
    std::vector<FisheyeMap::CellTables> tables = builder.tables();
    map->motion = builder.motion();
    if (map->motion) {
        map->cellTables = std::move(tables);
        std::vector<qint32>().swap(map->at);
    }
    return map;
}

// The few layouts in use, newest first: the panes of a fisheye camera share
// theirs, and a snapshot finds the one its pane uses.
std::shared_ptr<const FisheyeMap> mapFor(const QSize& size, const QSize& source, int mount,
                                         int mode)
{
    static std::mutex mutex;
    static std::deque<std::shared_ptr<const FisheyeMap>> maps;
    {
        std::lock_guard<std::mutex> lock(mutex);
        for (auto it = maps.begin(); it != maps.end(); ++it) {
            const FisheyeMap& m = **it;
            if (m.size == size && m.source == source && m.mount == mount && m.mode == mode) {
                auto found = *it;
                maps.erase(it);
                maps.push_front(found);
                return found;
            }
        }
    }
    auto built = buildMap(size, source, mount, mode); // outside the lock: it takes a while
    std::lock_guard<std::mutex> lock(mutex);
    maps.push_front(built);
    while (maps.size() > 8)
        maps.pop_back();
    return built;
}

} // namespace

namespace {

// The source of a layout: 32-bit pixels in rows without padding, as the
// map counts them.
QImage layoutSource(const QImage& img)
{
    QImage source = img;
    if (source.format() != QImage::Format_RGB32 && source.format() != QImage::Format_ARGB32)
        source = source.convertToFormat(QImage::Format_RGB32);
    if (source.bytesPerLine() != source.width() * 4)
        source = source.copy();
    return source;
}

} // namespace

void fisheyeLayout(const QImage& img, int mount, int mode, QImage& out)
{
    if (img.isNull()) {
        out = QImage();
        return;
    }
    const QImage source = layoutSource(img);
    const QSize size = img.size();
    const std::shared_ptr<const FisheyeMap> map = mapFor(size, source.size(), mount, mode);
    if (out.size() != size || out.format() != QImage::Format_RGB32)
        out = QImage(size, QImage::Format_RGB32);
    const QRgb colours[3] = {qRgb(0, 0, 0), qRgb(90, 90, 90), qRgb(60, 60, 60)};
    const auto* pixels = reinterpret_cast<const QRgb*>(source.constBits());
    const int w = size.width();
    if (map->at.empty() && map->motion) {
        // The colours where the picture is not shown, then each cell's
        // pixels that show it, through its tables.
        const FisheyeMotion& motion = *map->motion;
        for (int y = 0; y < size.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
            motion.runs(y, 0, w - 1, [&](int x0, int x1, uchar kind) {
                if (kind != FisheyeMotion::kShows)
                    std::fill(line + x0, line + x1 + 1, colours[kind]);
            });
        }
        const int sw = source.width();
        for (const FisheyeMap::CellTables& c : map->cellTables)
            for (int y = c.to.top(); y <= c.to.bottom(); ++y) {
                auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
                const QRgb* from = pixels + size_t(c.rows[size_t(y - c.to.top())]) * size_t(sw);
                const int* columns = c.columns.data() - c.to.left();
                motion.runs(y, c.to.left(), c.to.right(), [&](int x0, int x1, uchar kind) {
                    if (kind == FisheyeMotion::kShows)
                        for (int x = x0; x <= x1; ++x)
                            line[x] = from[columns[x]];
                });
            }
        return;
    }
    for (int y = 0; y < size.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        const qint32* row = map->at.data() + size_t(y) * size_t(w);
        for (int x = 0; x < w; ++x) {
            const qint32 v = row[x];
            line[x] = v >= 0 ? pixels[v] : colours[-v - 1];
        }
    }
}

namespace {

// Whether img can be read through a map of its size as it is: 32-bit pixels
// in rows without padding.
bool fisheyeReadable(const QImage& img)
{
    return !img.isNull() && img.format() == QImage::Format_RGB32
           && img.bytesPerLine() == img.width() * 4;
}

// What fisheyeRelayOut reuses from one rectangle to the next.
using RelayRow = QVarLengthArray<QRgb, 1024>;
using RelayParts = QVarLengthArray<const MotionPart*, 128>;        // over a rectangle, in order
using RelayRuns = QVarLengthArray<std::pair<qint32, qint32>, 512>; // of the map, a row each

// fisheyeRelayOut for a tall narrow part (inside the picture, not empty):
// column by column, each column drawn as it is shown first (the last part
// that covers all of it, and what is drawn over that).
void fisheyeRelayOutColumns(const FisheyeMap& map, const QRgb* pixels, int sw, QRgb* to,
                            const QRect& part, const RelayParts& over, RelayRow& row)
{
    const qint32* columnFirst = map.columnFirst.data();
    const FisheyeMap::Shown* byColumn = map.byColumn.data();
    row.resize(part.height());
    QRgb* column = row.data();
    for (int x = part.left(); x <= part.right(); ++x) {
        // The column's rows of the part, found in its run.
        const FisheyeMap::Shown* begin = byColumn + columnFirst[x];
        const FisheyeMap::Shown* last = byColumn + columnFirst[x + 1];
        const auto rowBelow = [](const FisheyeMap::Shown& e, qint32 y) { return e.source < y; };
        // A part as tall as the moving parts reach (the bar's) holds
        // the column's whole run: its ends are read, not searched for
        // (each step of a search waits for memory cold by the next
        // frame).
        const FisheyeMap::Shown* lo = begin;
        if (lo != last && lo->source < part.top())
            lo = std::lower_bound(begin, last, part.top(), rowBelow);
        const FisheyeMap::Shown* hi = last;
        if (lo != last && (last - 1)->source > part.bottom())
            hi = std::lower_bound(lo, last, part.bottom() + 1, rowBelow);
        const qint32 from = qint32(lo - byColumn);
        const qint32 end = qint32(hi - byColumn);
        if (from == end)
            continue;
        int first = 0; // the parts drawn over what the column starts as
        for (int i = over.size() - 1; i >= 0; --i) {
            const QRect& mr = over[i]->rect;
            if (mr.left() <= x && mr.right() >= x && mr.top() <= part.top()
                && mr.bottom() >= part.bottom()) {
                std::fill_n(column, part.height(), over[i]->colour);
                first = i + 1;
                break;
            }
        }
        if (first == 0)
            for (int y = part.top(); y <= part.bottom(); ++y)
                column[y - part.top()] = pixels[y * sw + x];
        for (int i = first; i < over.size(); ++i) {
            const QRect& mr = over[i]->rect;
            if (mr.left() > x || mr.right() < x)
                continue;
            const int y0 = std::max(mr.top(), part.top());
            const int y1 = std::min(mr.bottom(), part.bottom());
            if (y0 <= y1)
                std::fill(column + (y0 - part.top()), column + (y1 - part.top() + 1),
                          over[i]->colour);
        }
        const qint32 top = part.top();
        for (qint32 k = from; k < end; ++k)
            to[byColumn[k].at] = column[byColumn[k].source - top];
    }
}

// fisheyeRelayOut for any other part (inside the picture, not empty): row
// by row.
void fisheyeRelayOutRows(const FisheyeMap& map, const QRgb* pixels, int sw, QRgb* to,
                         const QRect& part, const RelayParts& over, RelayRow& row, RelayRuns& runs)
{
    const qint32* firstOf = map.firstOf.data();
    const FisheyeMap::Shown* bySource = map.bySource.data();
    // The rows' runs of the backward map first, then the rows: each row
    // reads and writes memory of its own that is cold by the next frame,
    // and what the next rows read is asked for ahead, so that the waits
    // for memory overlap rather than follow one another.
    runs.resize(part.height());
    for (int y = part.top(); y <= part.bottom(); ++y) {
        const int rowStart = y * sw;
        runs[y - part.top()] = {firstOf[rowStart + part.left()],
                                firstOf[rowStart + part.right() + 1]};
    }
    constexpr int kAhead = 3; // rows whose map and source are asked for ahead
    const auto askAhead = [&](int i) {
        if (i >= runs.size())
            return;
        const qint32 from = runs[i].first;
        const qint32 end = runs[i].second;
        if (from == end)
            return;
        __builtin_prefetch(bySource + from);
        __builtin_prefetch(bySource + end - 1);
        __builtin_prefetch(pixels + (part.top() + i) * sw + part.left());
    };
    for (int i = 0; i < kAhead; ++i)
        askAhead(i);
    for (int y = part.top(); y <= part.bottom(); ++y) {
        const int i = y - part.top();
        askAhead(i + kAhead);
        // Where the next row writes: its map was asked for ahead.
        if (i + 1 < runs.size())
            for (qint32 j = runs[i + 1].first; j < runs[i + 1].second; j += 8)
                __builtin_prefetch(to + bySource[j].at, 1);
        // The source pixels of a row of the part are next to each
        // other, and so are the layout's pixels that show them: one run
        // of the backward map, in one loop (a loop for each source
        // pixel, showing none, one or two, mostly guessed its end wrong).
        const int rowStart = y * sw;
        const qint32 from = runs[i].first;
        const qint32 end = runs[i].second;
        if (from == end)
            continue;
        // The row of the part as it is drawn, where anything is drawn
        // over it: read from a copy with the parts painted in.
        bool drawnOver = false;
        for (const MotionPart* m : over) {
            const QRect& mr = m->rect;
            if (y < mr.top() || y > mr.bottom())
                continue;
            if (!drawnOver) {
                row.resize(part.width());
                // Not read where the part covers the row (the bar's
                // stripes): the source's rows are cold by the next frame.
                if (mr.left() > part.left() || mr.right() < part.right())
                    std::copy_n(pixels + rowStart + part.left(), part.width(), row.data());
                drawnOver = true;
            }
            const int x0 = std::max(mr.left(), part.left());
            const int x1 = std::min(mr.right(), part.right());
            std::fill(row.data() + (x0 - part.left()), row.data() + (x1 - part.left() + 1),
                      m->colour);
        }
        if (drawnOver) {
            const QRgb* drawn = row.constData();
            const qint32 first = rowStart + part.left();
            for (qint32 k = from; k < end; ++k)
                to[bySource[k].at] = drawn[bySource[k].source - first];
        } else {
            for (qint32 k = from; k < end; ++k)
                to[bySource[k].at] = pixels[bySource[k].source];
        }
    }
}

// Lays out again, into out (the map's size), the pixels that show the parts
// of source inside rects; parts: what is drawn over source first, in order
// (none: source as it is).
void fisheyeRelayOut(const FisheyeMap& map, const QImage& source, const MotionPartList* parts,
                     const QVector<QRect>& rects, QImage& out)
{
    std::call_once(map.backwardsOnce, [&map] { map.makeBackwards(); });
    const auto* pixels = reinterpret_cast<const QRgb*>(source.constBits());
    auto* to = reinterpret_cast<QRgb*>(out.bits());
    const int sw = source.width();
    const QRect whole(QPoint(0, 0), source.size());
    RelayRow row;
    RelayParts over;
    RelayRuns runs;
    for (const QRect& r : rects) {
        const QRect part = r.intersected(whole);
        if (part.isEmpty())
            continue;
        over.clear();
        // Both rectangles are inside the picture and not empty: compared in
        // line (a call for each part of each rectangle cost as much as the
        // rectangle's pixels).
        if (parts)
            for (const MotionPart& m : *parts)
                if (m.rect.left() <= part.right() && part.left() <= m.rect.right()
                    && m.rect.top() <= part.bottom() && part.top() <= m.rect.bottom())
                    over.push_back(&m);
        if (part.height() >= 4 * part.width())
            fisheyeRelayOutColumns(map, pixels, sw, to, part, over, row);
        else
            fisheyeRelayOutRows(map, pixels, sw, to, part, over, row, runs);
    }
}

} // namespace

void fisheyeLayoutChanged(const QImage& img, int mount, int mode, const QVector<QRect>& changed,
                          QImage& out)
{
    if (!fisheyeReadable(img) || out.size() != img.size() || out.format() != QImage::Format_RGB32) {
        fisheyeLayout(img, mount, mode, out);
        return;
    }
    fisheyeRelayOut(*mapFor(img.size(), img.size(), mount, mode), img, nullptr, changed, out);
}

void fisheyeLayoutOver(const QImage& still, qint64 motionMs, int mount, int mode, QImage& out)
{
    fisheyeLayout(still, mount, mode, out);
    if (!fisheyeReadable(still))
        return;
    MotionPartList parts;
    motionParts(still.size(), motionMs, parts);
    fisheyeRelayOut(*mapFor(still.size(), still.size(), mount, mode), still, &parts,
                    motionRects(still.size(), motionMs), out);
}

void fisheyeLayoutOverChanged(const QImage& still, qint64 motionMs, int mount, int mode,
                              const QVector<QRect>& changed, QImage& out)
{
    if (!fisheyeReadable(still) || out.size() != still.size()
        || out.format() != QImage::Format_RGB32) {
        fisheyeLayoutOver(still, motionMs, mount, mode, out);
        return;
    }
    MotionPartList parts;
    motionParts(still.size(), motionMs, parts);
    fisheyeRelayOut(*mapFor(still.size(), still.size(), mount, mode), still, &parts, changed, out);
}

QVector<QRect> fisheyeChangedArea(const QSize& size, int mount, int mode,
                                  const QVector<QRect>& changed)
{
    QVector<QRect> area;
    if (size.isEmpty())
        return area;
    const std::shared_ptr<const FisheyeMap> map = mapFor(size, size, mount, mode);
    std::call_once(map->areaOnce, [&map] { map->makeAreaCells(); });
    constexpr int kCell = kFisheyeAreaCell;
    const int w = size.width();
    const int columns = (w + kCell - 1) / kCell;
    const int rows = (size.height() + kCell - 1) / kCell;
    QVarLengthArray<uchar, 2048> marked(columns * rows);
    std::fill(marked.begin(), marked.end(), uchar(0));
    const qint32* cellsFirst = map->cellsFirst.data();
    const qint32* cellsOfBlock = map->cellsOfBlock.data();
    const int block = FisheyeMap::kSourceBlock;
    const QRect whole(QPoint(0, 0), size);
    bool any = false;
    for (const QRect& r : changed) {
        const QRect part = r.intersected(whole);
        if (part.isEmpty())
            continue;
        for (int by = part.top() / block; by <= part.bottom() / block; ++by)
            for (int bx = part.left() / block; bx <= part.right() / block; ++bx) {
                const int b = by * map->blockColumns + bx;
                for (qint32 i = cellsFirst[b]; i < cellsFirst[b + 1]; ++i)
                    marked[cellsOfBlock[i]] = 1;
                any = any || cellsFirst[b] < cellsFirst[b + 1];
            }
    }
    if (!any)
        return area;
    // Runs of marked cells along each row; a run under one of the same
    // columns that reached the row above makes that rectangle taller.
    // On the stack: a frame's area is a few rectangles.
    QVarLengthArray<QRect, 64> runs[2];
    QVarLengthArray<QRect, 64>* open = &runs[0]; // those that reach the row above
    QVarLengthArray<QRect, 64>* reaching = &runs[1];
    for (int row = 0; row < rows; ++row) {
        reaching->clear();
        for (int c = 0; c < columns;) {
            if (!marked[row * columns + c]) {
                ++c;
                continue;
            }
            int e = c;
            while (e < columns && marked[row * columns + e])
                ++e;
            QRect run(c * kCell, row * kCell, (e - c) * kCell, kCell);
            for (int i = 0; i < open->size(); ++i)
                if ((*open)[i].left() == run.left() && (*open)[i].width() == run.width()) {
                    run.setTop((*open)[i].top());
                    open->remove(i);
                    break;
                }
            reaching->push_back(run);
            c = e;
        }
        for (const QRect& r : *open) // ended at the row above
            area.push_back(r);
        std::swap(open, reaching);
    }
    for (const QRect& r : *open)
        area.push_back(r);
    for (QRect& r : area)
        r = r.intersected(whole);
    return area;
}

FisheyeMotion::FisheyeMotion(const QSize& size, bool upsideDown, std::vector<Cell> cells,
                             QVector<QRect> shown, const std::vector<uchar>& kinds)
    : m_size(size)
    , m_upsideDown(upsideDown)
    , m_cells(std::move(cells))
    , m_shown(std::move(shown))
{
    const int w = size.width();
    m_rowFirst.reserve(size_t(size.height()) + 1);
    for (int y = 0; y < size.height(); ++y) {
        m_rowFirst.push_back(m_runs.size());
        const uchar* row = kinds.data() + size_t(y) * size_t(w);
        for (int x = 0; x < w;) {
            int e = x + 1;
            while (e < w && row[e] == row[x])
                ++e;
            m_runs.push_back({x, e, row[x]});
            x = e;
        }
    }
    m_rowFirst.push_back(m_runs.size());
    m_runs.shrink_to_fit();
    static std::atomic<quint64> ids(0);
    m_id = ++ids;
}

std::shared_ptr<const FisheyeMotion> FisheyeMotion::of(const QSize& size, int mount, int mode)
{
    if (size.isEmpty())
        return nullptr;
    return mapFor(size, size, mount, mode)->motion;
}

void FisheyeMotion::add(const QRect& r, QRgb colour, MotionPartList* parts,
                        QVarLengthArray<QRect, 32>* rects) const
{
    const QRect part = r.intersected(QRect(QPoint(0, 0), m_size));
    if (part.isEmpty())
        return;
    const int h = m_size.height();
    const int top = m_upsideDown ? h - 1 - part.bottom() : part.top();
    const int bottom = m_upsideDown ? h - 1 - part.top() : part.bottom();
    for (const Cell& c : m_cells) {
        const int x0 = c.firstColumn[size_t(part.left())];
        const int x1 = c.firstColumn[size_t(part.right()) + 1];
        const int y0 = c.firstRow[size_t(top)];
        const int y1 = c.firstRow[size_t(bottom) + 1];
        if (x0 >= x1 || y0 >= y1)
            continue;
        const QRect to(c.to.left() + x0, c.to.top() + y0, x1 - x0, y1 - y0);
        if (parts)
            parts->push_back({to, colour});
        else
            rects->push_back(to);
    }
}

void FisheyeMotion::parts(qint64 ms, MotionPartList& parts) const
{
    MotionPartList drawn;
    motionParts(m_size, ms, drawn);
    parts.clear();
    for (const MotionPart& m : qAsConst(drawn))
        add(m.rect, m.colour, &parts, nullptr);
}

void FisheyeMotion::rects(qint64 ms, QVarLengthArray<QRect, 32>& rects) const
{
    QRect drawn[2];
    motionRects(m_size, ms, drawn);
    rects.clear();
    for (const QRect& r : drawn)
        add(r, 0, nullptr, &rects);
}

void FisheyeMotion::paint(QImage& look, qint64 ms) const
{
    if (look.size() != m_size || look.depth() != 32)
        return;
    MotionPartList laid;
    parts(ms, laid);
    for (const MotionPart& m : qAsConst(laid))
        for (int y = m.rect.top(); y <= m.rect.bottom(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(look.scanLine(y));
            runs(y, m.rect.left(), m.rect.right(), [&](int x0, int x1, uchar kind) {
                if (kind == kShows)
                    std::fill(line + x0, line + x1 + 1, m.colour);
            });
        }
}

QImage fisheyeLayout(const QImage& img, int mount, int mode)
{
    QImage out;
    fisheyeLayout(img, mount, mode, out);
    return out;
}

} // namespace media
} // namespace svc
