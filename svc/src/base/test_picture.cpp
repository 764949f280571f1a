#include "base/test_picture.h"

#include <QDateTime>
#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPair>
#include <QPen>
#include <QRegion>
#include <QTextLayout>
#include <QVarLengthArray>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <limits>
#include <mutex>
#include <vector>

namespace svc {
namespace media {

QString streamName(int stream)
{
    switch (stream) {
    case 0: return QStringLiteral("Main stream");
    case 1: return QStringLiteral("Sub stream");
    case 2: return QStringLiteral("Third stream");
    default: return QStringLiteral("Stream %1").arg(stream);
    }
}

namespace {

// Qt lays text out through fontconfig and HarfBuzz, whose caches do not
// bear use from several threads at once; pictures are drawn on many threads
// (panes, recordings, recorded minutes), their text one thread at a time.
std::mutex& textMutex()
{
    static std::mutex m;
    return m;
}

// The background of a still layer: the same for every second of a camera,
// and for all cameras of one size and brightness. Painted into img (of that
// size and format); a small one is painted once and copied after (a
// gradient costs several times the copy), the last few kept: the panes of a
// layout share one or two sizes. A large one is painted each time: a few
// large panes paint it only when their text changes, and keeping it beside
// theirs cost as much memory as another pane.
constexpr qsizetype kKeptBackgroundBytes = qsizetype(1) << 20;

void paintTestPictureBackground(QImage& img, int lift, bool recorded)
{
    struct Kept
    {
        QSize size;
        QImage::Format format;
        int lift;
        bool recorded;
        QImage picture;
    };
    static std::mutex mutex;
    static std::vector<Kept> kept;
    const QSize size = img.size();
    const QImage::Format format = img.format();
    const auto copyFrom = [&img](const QImage& from) {
        if (from.bytesPerLine() == img.bytesPerLine()) {
            std::memcpy(img.bits(), from.constBits(), size_t(from.sizeInBytes()));
            return;
        }
        QPainter p(&img);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(0, 0, from);
    };
    const bool keep = img.sizeInBytes() <= kKeptBackgroundBytes;
    if (keep) {
        std::lock_guard<std::mutex> lock(mutex);
        for (const Kept& k : kept)
            if (k.size == size && k.format == format && k.lift == lift && k.recorded == recorded) {
                copyFrom(k.picture);
                return;
            }
    }
    const auto shade = [lift](int r, int g, int b) {
        return QColor(qBound(0, r + lift, 255), qBound(0, g + lift, 255), qBound(0, b + lift, 255));
    };
    {
        QPainter p(&img);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        QLinearGradient bg(0, 0, size.width(), size.height());
        if (recorded) {
            bg.setColorAt(0, shade(48, 24, 64));
            bg.setColorAt(1, shade(16, 48, 72));
        } else {
            bg.setColorAt(0, shade(16, 32, 64));
            bg.setColorAt(1, shade(8, 64, 48));
        }
        p.fillRect(0, 0, size.width(), size.height(), bg);
    }
    if (!keep)
        return;
    std::lock_guard<std::mutex> lock(mutex);
    kept.insert(kept.begin(), Kept{size, format, lift, recorded, img.copy()});
    if (kept.size() > 8)
        kept.pop_back();
}

// The strip's cells in runs of one colour, each handed to fill(rect, white).
template<typename Fill> void testPictureStrip(int w, int h, const PictureInfo& info, Fill fill)
{
    const int stripH = qMax(4, h / 24);
    const int top = h - stripH;
    bool bits[kStripCells];
    int n = 0;
    const auto put = [&](quint64 value, int count) {
        for (int i = count - 1; i >= 0; --i)
            bits[n++] = (value >> i) & 1u;
    };
    put(kStripMarker, 4);
    put(static_cast<quint64>(info.chnId), 64);
    put(static_cast<quint64>(info.stream) & 0xF, 4);
    put(static_cast<quint64>(info.timeMs / 1000) & 0xFFFFFFFFu, 32);
    for (int i = 0; i < kStripCells;) {
        // Cell edges from the whole width, so that the cells fill it exactly
        // whatever the pane's size; the cells of a run of one colour in one
        // fill.
        int end = i + 1;
        while (end < kStripCells && bits[end] == bits[i])
            ++end;
        const int x0 = i * w / kStripCells;
        const int x1 = end * w / kStripCells;
        fill(QRect(x0, top, x1 - x0, stripH), bits[i]);
        i = end;
    }
}

void drawStrip(QPainter& p, int w, int h, const PictureInfo& info)
{
    testPictureStrip(w, h, info, [&p](const QRect& r, bool white) {
        p.fillRect(r, white ? Qt::white : Qt::black);
    });
}

// The same straight into an opaque 32-bit picture's pixels.
void drawStripPixels(QImage& img, const PictureInfo& info)
{
    const QRect bounds(QPoint(0, 0), img.size());
    testPictureStrip(img.width(), img.height(), info, [&](const QRect& cells, bool white) {
        const QRect r = cells.intersected(bounds);
        for (int y = r.top(); y <= r.bottom(); ++y)
            std::fill_n(reinterpret_cast<QRgb*>(img.scanLine(y)) + r.left(), r.width(),
                        white ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
    });
}

// The time's lines as they come out over a picture's background, shared by
// the cameras whose pictures have the same size, background and lines (the
// panes of a layout show the same second): laid out and drawn once a second
// for all of them, not once for each.
struct TestPictureBand
{
    QSize size;
    QImage::Format format;
    int lift;
    bool recorded;
    QRect rect;
    int top;
    QString tail;
    QImage pixels; // of rect
};

std::mutex& testPictureBandMutex()
{
    static std::mutex m;
    return m;
}

constexpr qsizetype kKeptBandBytes = qsizetype(256) << 10;

std::vector<TestPictureBand>& testPictureBands()
{
    static std::vector<TestPictureBand> bands;
    return bands;
}

// The device clock's time as the picture shows it: the panes of a round
// show the same second, and the local time's conversion costs more than
// the rest of the text's preparing, so each thread formats a second once.
QString testPictureTimeText(qint64 ms)
{
    static thread_local qint64 second = std::numeric_limits<qint64>::min();
    static thread_local QString text;
    const qint64 s = ms >= 0 ? ms / 1000 : (ms - 999) / 1000;
    if (s != second) {
        text = QDateTime::fromMSecsSinceEpoch(ms).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
        second = s;
    }
    return text;
}

// The scene around a PTZ camera: a horizon, a post every 30 degrees with its
// bearing, and a few buildings, seen through a field of view of 60 by 34
// degrees divided by the zoom.
void drawScene(QPainter& p, int w, int h, const PictureInfo& info)
{
    const double hfov = 60.0 / info.zoom;
    const double vfov = 34.0 / info.zoom;
    const auto xOf = [&](double bearing) {
        const double d = std::fmod(bearing - info.pan + 540.0, 360.0) - 180.0;
        return w / 2.0 + d * w / hfov;
    };
    const auto yOf = [&](double elevation) { return h / 2.0 - (elevation - info.tilt) * h / vfov; };
    const double horizon = yOf(0);
    p.fillRect(QRectF(0, 0, w, std::max(0.0, horizon)), QColor(70, 110, 160));
    p.fillRect(QRectF(0, horizon, w, h), QColor(60, 90, 50));
    p.setPen(QPen(Qt::white, 1));
    std::lock_guard<std::mutex> text(textMutex());
    QFont f(QStringLiteral("DejaVu Sans"));
    // In proportion to the picture, as a camera's burnt-in text: a pane draws
    // at its own size and a snapshot at the stream's, and a zoomed part of
    // either must look the same.
    f.setPixelSize(qMax(7, h / 18));
    p.setFont(f);
    for (int b = 0; b < 360; b += 30) {
        const double x = xOf(b);
        if (x < -w || x > 2 * w)
            continue;
        p.drawLine(QPointF(x, yOf(-5)), QPointF(x, yOf(5)));
        p.drawText(QPointF(x + 3, yOf(5)), QStringLiteral("%1").arg(b));
    }
    static const struct
    {
        double bearing, width, height;
        QRgb colour;
    } buildings[] = {{20, 12, 8, qRgb(180, 80, 60)},     {75, 20, 14, qRgb(200, 190, 170)},
                     {140, 8, 20, qRgb(90, 90, 120)},    {200, 25, 6, qRgb(160, 120, 60)},
                     {260, 10, 12, qRgb(120, 160, 170)}, {320, 16, 10, qRgb(190, 150, 150)}};
    for (const auto& bld : buildings) {
        const double x0 = xOf(bld.bearing - bld.width / 2);
        const double x1 = xOf(bld.bearing + bld.width / 2);
        if (x1 < x0 || x1 < 0 || x0 > w)
            continue;
        p.fillRect(QRectF(QPointF(x0, yOf(bld.height)), QPointF(x1, horizon)), QColor(bld.colour));
    }
    p.setPen(QPen(QColor(255, 255, 255, 160), 1));
    p.drawLine(QPointF(w / 2.0 - 8, h / 2.0), QPointF(w / 2.0 + 8, h / 2.0));
    p.drawLine(QPointF(w / 2.0, h / 2.0 - 8), QPointF(w / 2.0, h / 2.0 + 8));
}

} // namespace

namespace {

// The camera's brightness shifts the whole background.
int testPictureLift(const PictureInfo& info)
{
    return (qBound(0, info.brightness, 255) - 128) * 3 / 2;
}

// The text's font for a picture of height h, and its margin.
QFont testPictureFont(int h)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(qMax(7, h / 14)); // in proportion, as the scene's bearings
    return f;
}

int testPictureMargin(int h)
{
    return qMax(2, h / 60);
}

// The lines above the time: the name, and the stream with its size.
QString testPictureHead(const PictureInfo& info)
{
    return info.name + QLatin1Char('\n') + streamName(info.stream)
           + QStringLiteral(" %1x%2").arg(info.streamWidth).arg(info.streamHeight);
}

// The time's line, and what follows it: on a recorded picture, and a PTZ
// camera's view.
QString testPictureTail(const PictureInfo& info, bool scene)
{
    return testPictureTimeText(info.timeMs)
           + (info.recorded ? QStringLiteral(" (recorded)") : QString())
           + (scene ? QStringLiteral("\nPan %1  Tilt %2  Zoom %3x")
                          .arg(info.pan, 0, 'f', 1)
                          .arg(info.tilt, 0, 'f', 1)
                          .arg(info.zoom, 0, 'f', 1)
                    : QString());
}

// Where a line after text starts, as QPainter::drawText lays its lines out
// one below the other (each on a whole pixel, the font's leading between).
int testPictureLineAfter(const QString& text, const QFont& font, int width)
{
    QString lines = text;
    lines.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(lines, font);
    QTextOption option(Qt::AlignLeft);
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    const qreal leading = QFontMetricsF(font).leading();
    qreal height = -leading;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        height = std::ceil(height + leading);
        line.setPosition(QPointF(0, height));
        height += line.height();
    }
    layout.endLayout();
    return int(std::ceil(height + leading));
}

} // namespace

void drawStill(QImage& img, const PictureInfo& info, StillLayerCache& cache)
{
    const bool scene = info.ptz && !info.recorded;
    cache.previous = 0;
    if (img.isNull() || (scene && info.ir) || img.depth() != 32) {
        drawStill(img, info); // infrared turns the whole picture grey
        return;
    }
    const int w = img.width();
    const int h = img.height();
    const int lift = testPictureLift(info);
    const QString head = testPictureHead(info);
    const int margin = testPictureMargin(h);
    const QString tail = testPictureTail(info, scene);
    if (cache.size != img.size() || cache.format != img.format() || cache.head != head
        || cache.scene != scene) {
        // Another layout of the text: compared again.
        cache.checked = false;
        cache.usable = false;
        cache.baseBands.clear();
    }
    // The scene and the text above the time, painted over the background
    // in img; paintBase: the background too.
    const auto paintOver = [&](const QFont& f) {
        QPainter p(&img);
        if (scene)
            drawScene(p, w, h, info);
        p.setPen(Qt::white);
        std::lock_guard<std::mutex> textLock(textMutex());
        p.setFont(f);
        p.drawText(QRect(margin, margin, w - 2 * margin, h - 2 * margin),
                   Qt::AlignLeft | Qt::AlignTop, head);
    };
    const auto paintBase = [&](const QFont& f) {
        paintTestPictureBackground(img, lift, info.recorded);
        paintOver(f);
    };
    const auto font = [h] {
        std::lock_guard<std::mutex> textLock(textMutex());
        return testPictureFont(h);
    };
    bool rebuilt = false;
    QImage wholeBase; // while the first layer is compared
    if (cache.baseBands.isEmpty() || cache.lift != lift || cache.recorded != info.recorded
        || (scene
            && (cache.pan != info.pan || cache.tilt != info.tilt || cache.zoom != info.zoom))) {
        rebuilt = true;
        cache.size = img.size();
        cache.format = img.format();
        cache.lift = lift;
        cache.recorded = info.recorded;
        cache.scene = scene;
        cache.pan = info.pan;
        cache.tilt = info.tilt;
        cache.zoom = info.zoom;
        cache.head = head;
        cache.drawn[0] = cache.drawn[1] = 0;
        const int stripH = qMax(4, h / 24);
        const QRect bounds(QPoint(0, 0), img.size());
        std::unique_lock<std::mutex> textLock(textMutex());
        const QFont f = testPictureFont(h);
        const int width = qMax(0, w - 2 * margin);
        cache.timeTop = testPictureLineAfter(head, f, width);
        // The time's lines, with a row either side for the glyphs' edges,
        // and the strip.
        const int tailEnd = testPictureLineAfter(head + QLatin1Char('\n') + tail, f, width);
        textLock.unlock();
        cache.changing = {QRect(0, margin + cache.timeTop - 1, w, tailEnd - cache.timeTop + 2)
                              .intersected(bounds),
                          QRect(0, h - stripH, w, stripH).intersected(bounds)};
        const QRect& band = cache.changing[0];
        // The background's rows where the time goes, kept to tell whether
        // the text above reaches down into them.
        paintTestPictureBackground(img, lift, info.recorded);
        const QImage background = band.isEmpty() ? QImage() : img.copy(band);
        paintOver(f);
        cache.baseBands.clear();
        for (const QRect& r : qAsConst(cache.changing))
            cache.baseBands.push_back(img.copy(r));
        if (!cache.checked)
            wholeBase = img.copy();
        // Nothing but the background where the time goes (no scene, no
        // text above reaching down): the time's lines can be shared.
        cache.bandPlain = !band.isEmpty();
        for (int y = band.top(); y <= band.bottom() && cache.bandPlain; ++y)
            cache.bandPlain = std::memcmp(img.constScanLine(y) + band.left() * 4,
                                          background.constScanLine(y - band.top()),
                                          size_t(band.width()) * 4)
                              == 0;
    }
    if (cache.checked && !cache.usable) {
        drawStill(img, info);
        return;
    }
    const qint64 before = img.cacheKey();
    const bool again = before != 0 && (before == cache.drawn[0] || before == cache.drawn[1])
                       && info.osd.isEmpty();
    if (again) {
        // img is a picture drawn from the base: only what changes is put
        // back.
        for (int i = 0; i < cache.changing.size() && i < cache.baseBands.size(); ++i) {
            const QRect& r = cache.changing[i];
            const QImage& kept = cache.baseBands[i];
            for (int y = r.top(); y <= r.bottom(); ++y)
                std::memcpy(img.scanLine(y) + r.left() * 4, kept.constScanLine(y - r.top()),
                            size_t(r.width()) * 4);
        }
    } else if (!rebuilt) {
        paintBase(font());
    }
    const int top = margin + cache.timeTop;
    const QRect& band = cache.changing[0];
    // Shared once the first picture drawn from this cache has been compared.
    const bool shared = cache.checked && cache.bandPlain && info.osd.isEmpty();
    const auto sameBand = [&](const TestPictureBand& b) {
        return b.size == img.size() && b.format == img.format() && b.lift == lift
               && b.recorded == info.recorded && b.rect == band && b.top == top && b.tail == tail;
    };
    bool fromShared = false;
    if (shared) {
        std::lock_guard<std::mutex> lock(testPictureBandMutex());
        for (const TestPictureBand& b : testPictureBands())
            if (sameBand(b)) {
                for (int y = 0; y < band.height(); ++y)
                    std::memcpy(img.scanLine(band.top() + y) + band.left() * 4,
                                b.pixels.constScanLine(y), size_t(band.width()) * 4);
                fromShared = true;
                break;
            }
    }
    if (!fromShared) {
        QPainter p(&img);
        p.setPen(Qt::white);
        std::lock_guard<std::mutex> textLock(textMutex());
        p.setFont(testPictureFont(h));
        // The time's line alone, where the whole text would have put it:
        // its glyphs go over what the lines above left, as they did.
        p.drawText(QRect(margin, top, w - 2 * margin, h - margin - top),
                   Qt::AlignLeft | Qt::AlignTop, tail);
        for (const PictureInfo::OsdLabel& label : info.osd) {
            const QPoint at(int(label.x * w), int(label.y * h));
            p.drawText(QRect(at, QSize(w, h)), Qt::AlignLeft | Qt::AlignTop, label.text);
        }
    }
    if (shared && !fromShared) {
        std::lock_guard<std::mutex> lock(testPictureBandMutex());
        std::vector<TestPictureBand>& bands = testPictureBands();
        bands.insert(bands.begin(), TestPictureBand{img.size(), img.format(), lift, info.recorded,
                                                    band, top, tail, img.copy(band)});
        // A round's panes share a band or two: the rest of a few large
        // panes' bands are dropped rather than kept eight deep.
        qsizetype bytes = 0;
        size_t keep = 0;
        while (keep < bands.size() && keep < 8
               && (keep < 2 || bytes + bands[keep].pixels.sizeInBytes() <= kKeptBandBytes))
            bytes += bands[keep++].pixels.sizeInBytes();
        bands.erase(bands.begin() + std::ptrdiff_t(keep), bands.end());
    }
    drawStripPixels(img, info);
    if (!cache.checked) {
        // Drawn in two parts the text could come out otherwise (a line
        // clipped at the bottom, a name in another script), or reach out of
        // the rows that are drawn again: compared once.
        QImage whole(img.size(), img.format());
        drawStill(whole, info);
        cache.checked = true;
        cache.usable = whole == img;
        QRegion kept(QRect(QPoint(0, 0), img.size()));
        for (const QRect& r : qAsConst(cache.changing))
            kept -= r;
        for (const QRect& r : kept)
            for (int y = r.top(); y <= r.bottom() && cache.usable && !wholeBase.isNull(); ++y)
                cache.usable = std::memcmp(img.constScanLine(y) + r.left() * 4,
                                           wholeBase.constScanLine(y) + r.left() * 4,
                                           size_t(r.width()) * 4)
                               == 0;
        if (!cache.usable) {
            img = whole;
            return;
        }
    }
    const qint64 key = img.cacheKey();
    if (!rebuilt && info.osd.isEmpty() && (cache.drawn[0] || cache.drawn[1]))
        cache.previous = cache.drawn[0];
    if (info.osd.isEmpty()) {
        cache.drawn[1] = cache.drawn[0];
        cache.drawn[0] = key;
    } else {
        cache.drawn[0] = cache.drawn[1] = 0;
    }
}

void drawStill(QImage& img, const PictureInfo& info)
{
    if (img.isNull())
        return;
    const int w = img.width();
    const int h = img.height();
    const int lift = testPictureLift(info);
    paintTestPictureBackground(img, lift, info.recorded);
    QPainter p(&img);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    const bool scene = info.ptz && !info.recorded;
    if (scene)
        drawScene(p, w, h, info);
    const QString text = testPictureHead(info) + QLatin1Char('\n') + testPictureTail(info, scene);
    p.setPen(Qt::white);
    {
        std::lock_guard<std::mutex> textLock(textMutex());
        p.setFont(testPictureFont(h));
        const int margin = testPictureMargin(h);
        p.drawText(QRect(margin, margin, w - 2 * margin, h - 2 * margin),
                   Qt::AlignLeft | Qt::AlignTop, text);
        for (const PictureInfo::OsdLabel& label : info.osd) {
            const QPoint at(int(label.x * w), int(label.y * h));
            p.drawText(QRect(at, QSize(w, h)), Qt::AlignLeft | Qt::AlignTop, label.text);
        }
    }
    drawStrip(p, w, h, info);
    p.end();
    if (scene && info.ir) {
        // Infrared: the camera sees in black and white.
        img = img.convertToFormat(QImage::Format_Grayscale8).convertToFormat(QImage::Format_RGB32);
    }
}

namespace {

// The ball's rows for a picture of size: the columns [first, second) each
// covers, the same for every frame of a size, so worked out once (a pane's
// thread draws one size after another, mostly the same). d: its height.
struct TestPictureBallRows
{
    int w = -1;
    int d = -1;
    QVarLengthArray<QPair<int, int>, 128> spans;
};

const TestPictureBallRows& testPictureBallRows(int w, int d)
{
    static thread_local TestPictureBallRows ball;
    if (ball.w != w || ball.d != d) {
        ball.w = w;
        ball.d = d;
        ball.spans.clear();
        const double r = d / 2.0;
        const double cx = w * 2 / 3;
        for (int i = 0; i < d; ++i) {
            const double dy = i + 0.5 - r;
            const double half = std::sqrt(std::max(0.0, r * r - dy * dy));
            ball.spans.push_back({int(std::lround(cx - half)), int(std::lround(cx + half))});
        }
    }
    return ball;
}

// What the moving parts may cover of a picture of size: all but the strip
// along its bottom.
QRect testPictureMotionBounds(const QSize& size)
{
    const int h = size.height();
    return QRect(0, 0, size.width(), qMax(0, h - qMax(4, h / 24)));
}

// Where the ball's top row is at ms, and its height, for a picture of size
// (not empty).
int testPictureBallTop(const QSize& size, qint64 ms, int& d)
{
    const int w = size.width();
    const int h = size.height();
    const int stripH = qMax(4, h / 24);
    d = qMax(6, qMin(w, h) / 6);
    const int travel = qMax(1, h - d - stripH);
    const qint64 phase = (ms % 3000) * 2 * travel / 3000;
    return int(phase < travel ? phase : 2 * travel - phase);
}

// The parts of motionParts appended to parts: a pane paints them for every
// frame, so they go into whatever container the caller keeps at hand.
template<typename Parts> void testPictureMotionParts(const QSize& size, qint64 ms, Parts& parts)
{
    const int w = size.width();
    const int h = size.height();
    if (w <= 0 || h <= 0)
        return;
    const int stripH = qMax(4, h / 24);
    // A bar sweeping across once every four seconds and a ball bouncing once
    // every three: the picture changes with every frame, in both directions
    // of time alike. Both keep off the strip.
    const QRect bounds(0, 0, w, h - stripH);
    const auto add = [&](const QRect& r, QRgb colour) {
        const QRect in = r.intersected(bounds);
        if (!in.isEmpty())
            parts.push_back({in, colour});
    };
    const int barW = qMax(4, w / 40);
    const int barX = int((ms % 4000) * (w - barW) / 4000);
    add(QRect(barX, 0, barW, h), qRgb(230, 200, 40));
    int d = 0;
    const int top = testPictureBallTop(size, ms, d);
    const TestPictureBallRows& ball = testPictureBallRows(w, d);
    for (int i = 0; i < d; ++i) {
        const QPair<int, int>& span = ball.spans[i];
        add(QRect(span.first, top + i, span.second - span.first, 1), qRgb(220, 60, 60));
    }
}

using TestPictureMotion = MotionPartList;

} // namespace

void motionParts(const QSize& size, qint64 ms, MotionPartList& parts)
{
    parts.clear();
    testPictureMotionParts(size, ms, parts);
}

QVector<MotionPart> motionParts(const QSize& size, qint64 ms)
{
    QVector<MotionPart> parts;
    testPictureMotionParts(size, ms, parts);
    return parts;
}

void drawMotion(QImage& img, qint64 ms)
{
    if (img.isNull() || img.depth() != 32)
        return;
    // Written straight into the pixels: this runs for every picture of a
    // pane whose picture is laid out or adjusted.
    auto* pixels = reinterpret_cast<QRgb*>(img.bits());
    const int stride = img.bytesPerLine() / 4;
    TestPictureMotion parts;
    testPictureMotionParts(img.size(), ms, parts);
    for (const MotionPart& part : parts)
        for (int y = part.rect.top(); y <= part.rect.bottom(); ++y)
            std::fill_n(pixels + y * stride + part.rect.left(), part.rect.width(), part.colour);
}

void paintMotion(QPainter& p, const QSize& size, qint64 ms)
{
    // Every pane paints this for every frame on the GUI thread: solid fills
    // of its own, which leave the painter's pen, brush and saved states
    // alone, and no allocation.
    TestPictureMotion parts;
    testPictureMotionParts(size, ms, parts);
    for (const MotionPart& part : parts)
        p.fillRect(part.rect, QColor(part.colour));
}

QVector<QRect> motionRects(const QSize& size, qint64 ms)
{
    QRect rects[2];
    motionRects(size, ms, rects);
    return {rects[0], rects[1]};
}

void motionRects(const QSize& size, qint64 ms, QRect (&rects)[2])
{
    // The same geometry as drawMotion's, with the ball's bounding square
    // widened by a pixel for rounding.
    const int w = size.width();
    const int h = size.height();
    const int barW = qMax(4, w / 40);
    const int barX = int((ms % 4000) * (w - barW) / 4000);
    int d = 0;
    const int top = testPictureBallTop(size, ms, d);
    const int cx = w * 2 / 3;
    const QRect bounds = testPictureMotionBounds(size);
    rects[0] = QRect(barX, 0, barW, h).intersected(bounds);
    rects[1] = QRect(cx - d / 2 - 1, top, d + 3, d).intersected(bounds);
}

namespace {

// Adds to changed where the ball of fromMs and that of toMs differ, in
// blocks of rows: in each, what only one of the two covers at the left, and
// likewise at the right, inside bounds.
void testPictureBallChange(const QSize& size, qint64 fromMs, qint64 toMs, const QRect& bounds,
                           QVector<QRect>& changed)
{
    int d = 0;
    const int topA = testPictureBallTop(size, fromMs, d);
    const int topB = testPictureBallTop(size, toMs, d);
    const QVarLengthArray<QPair<int, int>, 128>& spans = testPictureBallRows(size.width(), d).spans;
    constexpr int kBlockRows = 4;
    const int first = qMin(topA, topB);
    const int last = qMax(topA, topB) + d; // past the end
    const auto add = [&](int left, int right, int top, int bottom) {
        // An empty side is still at its INT_MIN start: no rectangle of it.
        if (left >= right)
            return;
        const QRect r = QRect(QPoint(left, top), QPoint(right - 1, bottom)).intersected(bounds);
        if (!r.isEmpty())
            changed.push_back(r);
    };
    for (int block = first; block < last; block += kBlockRows) {
        const int end = qMin(last, block + kBlockRows);
        int leftFrom = INT_MAX, leftTo = INT_MIN, rightFrom = INT_MAX, rightTo = INT_MIN;
        for (int y = block; y < end; ++y) {
            const bool inA = y >= topA && y < topA + d;
            const bool inB = y >= topB && y < topB + d;
            int l0 = 0, l1 = 0, r0 = 0, r1 = 0; // [l0, l1) and [r0, r1)
            if (inA && inB) {
                const QPair<int, int>& sa = spans[y - topA];
                const QPair<int, int>& sb = spans[y - topB];
                l0 = qMin(sa.first, sb.first);
                l1 = qMax(sa.first, sb.first);
                r0 = qMin(sa.second, sb.second);
                r1 = qMax(sa.second, sb.second);
            } else if (inA || inB) {
                const QPair<int, int>& one = spans[inA ? y - topA : y - topB];
                l0 = one.first;
                l1 = one.second;
            }
            if (l0 < l1) {
                leftFrom = qMin(leftFrom, l0);
                leftTo = qMax(leftTo, l1);
            }
            if (r0 < r1) {
                rightFrom = qMin(rightFrom, r0);
                rightTo = qMax(rightTo, r1);
            }
        }
        if (leftFrom < leftTo && rightFrom < rightTo && rightFrom <= leftTo) {
            add(qMin(leftFrom, rightFrom), qMax(leftTo, rightTo), block, end - 1); // they meet
        } else {
            add(leftFrom, leftTo, block, end - 1);
            add(rightFrom, rightTo, block, end - 1);
        }
    }
}

} // namespace

QVector<QRect> motionChange(const QSize& size, qint64 fromMs, qint64 toMs)
{
    QRect from[2];
    QRect to[2];
    motionRects(size, fromMs, from);
    motionRects(size, toMs, to);
    QVector<QRect> changed;
    changed.reserve(32); // the bar's two strips and the ball's rim in blocks of rows
    const auto add = [&changed](const QRect& r) {
        if (!r.isEmpty())
            changed.push_back(r);
    };
    // The bar is one colour and the balls are painted over it: a pixel both
    // bars cover changed only where a ball is or was. Both bars span the
    // same rows, so what one of them covers is at most a strip either side.
    const QRect& a = from[0];
    const QRect& b = to[0];
    if (a.isEmpty() || b.isEmpty() || a.top() != b.top() || a.bottom() != b.bottom()
        || !a.intersects(b)) {
        add(a);
        add(b);
    } else {
        add(QRect(QPoint(qMin(a.left(), b.left()), a.top()),
                  QPoint(qMax(a.left(), b.left()) - 1, a.bottom())));
        add(QRect(QPoint(qMin(a.right(), b.right()) + 1, a.top()),
                  QPoint(qMax(a.right(), b.right()), a.bottom())));
    }
    // Both balls, where they overlap (the same columns): only what one of
    // the two covers, the balls' rows in blocks. A pixel both cover is the
    // ball's colour in both, and one neither covers changed only where the
    // bar did (above); from one frame to the next the ball moves a few rows,
    // so what changed is its upper and lower rim, a small part of the
    // rectangle around both.
    const QRect& c = from[1];
    const QRect& d = to[1];
    if (!c.isEmpty() && !d.isEmpty() && c.left() == d.left() && c.right() == d.right()
        && c.top() <= d.bottom() + 1 && d.top() <= c.bottom() + 1) {
        testPictureBallChange(size, fromMs, toMs, testPictureMotionBounds(size), changed);
    } else {
        add(c);
        add(d);
    }
    return changed;
}

void drawTestPicture(QImage& img, const PictureInfo& info)
{
    drawStill(img, info);
    drawMotion(img, info.timeMs);
}

} // namespace media
} // namespace svc
