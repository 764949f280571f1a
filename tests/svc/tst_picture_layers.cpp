// The simulated decoder's picture in its layers: the moving parts a pane
// paints over the still layer are the pixels the engine would have drawn,
// and a fisheye camera's layouts put the right part of the lens's picture in
// each cell. Library internals, reached through svc/src.

#include "base/test_picture.h"
#include "media/picture_looks.h"
#include "picture_strip.h"

#include <QImage>
#include <QPainter>
#include <QRegion>
#include <QtTest>

#include <thread>

#include "test_env.h"

using namespace svc::media;

namespace {

// A source whose pixel says where it is: red grows left to right, green top
// to bottom.
QImage positions(const QSize& size)
{
    QImage img(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            img.setPixel(x, y,
                         qRgb(x * 255 / (size.width() - 1), y * 255 / (size.height() - 1), 77));
    return img;
}

QImage still(const QSize& size)
{
    QImage img(size, QImage::Format_RGB32);
    PictureInfo info;
    info.chnId = 7;
    info.name = QStringLiteral("Camera 07");
    info.timeMs = 1700000000000;
    drawStill(img, info);
    return img;
}

const QRgb kRing = qRgb(90, 90, 90);
const QRgb kFrame = qRgb(60, 60, 60);

} // namespace

class PictureLayersTest : public QObject
{
    Q_OBJECT
private slots:
    void paintedMotionIsTheDrawnOne_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<qint64>("ms");
        QTest::newRow("64-pane size, start") << QSize(199, 112) << qint64(0);
        QTest::newRow("64-pane size, ball falling") << QSize(199, 112) << qint64(1234);
        QTest::newRow("64-pane size, ball bouncing") << QSize(199, 112) << qint64(2999);
        QTest::newRow("one pane, bar at the end") << QSize(1600, 900) << qint64(3999);
        QTest::newRow("odd size") << QSize(321, 97) << qint64(777);
        QTest::newRow("smaller than the ball") << QSize(7, 5) << qint64(1500);
    }

    // The pane paints the bar and the ball itself over the still layer; what
    // it shows must be the picture snapshots and frame reads make whole.
    void paintedMotionIsTheDrawnOne()
    {
        QFETCH(QSize, size);
        QFETCH(qint64, ms);
        const QImage base = still(size);
        QImage drawn = base.copy();
        drawMotion(drawn, ms);
        QVERIFY(drawn != base || size.height() < 6);
        QImage painted = base.copy();
        {
            QPainter p(&painted);
            paintMotion(p, size, ms);
        }
        QCOMPARE(painted, drawn);
    }

    // The rectangles put back under the moving parts cover all they paint.
    void restoredRectanglesCoverTheMotion()
    {
        const QSize size(199, 112);
        for (qint64 ms = 0; ms < 4000; ms += 37) {
            const QVector<QRect> cover = motionRects(size, ms);
            for (const MotionPart& part : motionParts(size, ms)) {
                QRegion left(part.rect);
                for (const QRect& r : cover)
                    left -= r;
                QVERIFY2(left.isEmpty(), qPrintable(QString::number(ms)));
            }
        }
    }

    // What changes from one picture to another lies inside the change
    // given for them, which is smaller than both pictures' moving parts
    // once the bar has only moved a little.
    void changeCoversWhatDiffers_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<qint64>("step");
        QTest::newRow("next frame") << QSize(199, 112) << qint64(40);
        QTest::newRow("two frames on") << QSize(398, 224) << qint64(80);
        QTest::newRow("far apart") << QSize(199, 112) << qint64(1700);
        QTest::newRow("backwards") << QSize(160, 90) << qint64(-40);
        QTest::newRow("tiny") << QSize(5, 5) << qint64(40);
    }

    void changeCoversWhatDiffers()
    {
        QFETCH(QSize, size);
        QFETCH(qint64, step);
        const QImage base = still(size);
        bool smaller = false;
        for (qint64 ms = 100; ms < 9000; ms += 173) {
            QImage from = base.copy();
            drawMotion(from, ms);
            QImage to = base.copy();
            drawMotion(to, ms + step);
            const QVector<QRect> change = motionChange(size, ms, ms + step);
            QRegion covered;
            int pixels = 0;
            for (const QRect& r : change) {
                QVERIFY(QRect(QPoint(0, 0), size).contains(r));
                covered += r;
                pixels += r.width() * r.height();
            }
            for (int y = 0; y < size.height(); ++y)
                for (int x = 0; x < size.width(); ++x)
                    if (from.pixel(x, y) != to.pixel(x, y))
                        QVERIFY2(
                            covered.contains(QPoint(x, y)),
                            qPrintable(QStringLiteral("%1 ms: (%2, %3)").arg(ms).arg(x).arg(y)));
            int moving = 0;
            for (const QRect& r : motionRects(size, ms) + motionRects(size, ms + step))
                moving += r.width() * r.height();
            smaller = smaller || pixels < moving;
        }
        QVERIFY(smaller || step > 1000 || size.width() < 10);
    }

    // A still layer drawn through the camera's cache is the one drawn whole,
    // second after second into the two pictures a drawer takes turns with,
    // and after the camera's name, size or view changes; from one second to
    // the next it changes only where the cache says.
    void cachedStillIsTheWholeOne_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("recorded");
        QTest::addColumn<int>("brightness");
        QTest::addColumn<bool>("osd");
        QTest::addColumn<bool>("ptz");
        QTest::addColumn<bool>("ir");
        const QString camera = QStringLiteral("Camera 07");
        QTest::newRow("pane") << QSize(398, 224) << camera << false << 128 << false << false
                              << false;
        QTest::newRow("small pane")
            << QSize(199, 112) << QStringLiteral("Gate") << false << 200 << false << false << false;
        QTest::newRow("recorded") << QSize(640, 360) << QStringLiteral("Yard") << true << 128
                                  << false << false << false;
        QTest::newRow("osd") << QSize(398, 224) << QStringLiteral("Hall") << false << 90 << true
                             << false << false;
        QTest::newRow("ptz") << QSize(398, 224) << camera << false << 128 << false << true << false;
        QTest::newRow("ptz, infrared")
            << QSize(199, 112) << camera << false << 128 << false << true << true;
        QTest::newRow("clipped") << QSize(30, 20) << QStringLiteral("Loading bay") << false << 128
                                 << false << false << false;
        QTest::newRow("long name")
            << QSize(199, 112) << QStringLiteral("North entrance, car park level two, lane C")
            << false << 128 << false << false << false;
        QTest::newRow("other scripts")
            << QSize(398, 224)
            << QStringLiteral("\u05E9\u05E2\u05E8 \u6771\u9580 \u0628\u0627\u0628") << false << 128
            << false << false << false;
        QTest::newRow("one letter")
            << QSize(398, 224) << QStringLiteral("A") << false << 128 << false << false << false;
        QTest::newRow("no name") << QSize(398, 224) << QString() << false << 128 << false << false
                                 << false;
    }

    void cachedStillIsTheWholeOne()
    {
        QFETCH(QSize, size);
        QFETCH(QString, name);
        QFETCH(bool, recorded);
        QFETCH(int, brightness);
        QFETCH(bool, osd);
        QFETCH(bool, ptz);
        QFETCH(bool, ir);
        PictureInfo info;
        info.chnId = 12;
        info.name = name;
        info.recorded = recorded;
        info.brightness = brightness;
        info.ptz = ptz;
        info.ir = ir;
        info.pan = 40;
        if (osd)
            info.osd = {{QStringLiteral("Line 1"), 0.5, 0.7}, {QStringLiteral("Dock"), 0.1, 0.4}};
        const bool split = !osd && !ir
                           && (name.isEmpty() || name.at(0).script() == QChar::Script_Latin);
        StillLayerCache cache;
        StillLayerCache nextCache;
        QImage turns[2] = {QImage(size, QImage::Format_RGB32), QImage(size, QImage::Format_RGB32)};
        QImage nextTurns[2] = {QImage(size, QImage::Format_RGB32),
                               QImage(size, QImage::Format_RGB32)};
        QImage before;
        for (int i = 0; i < 9; ++i) {
            info.timeMs = 1700000000000 + qint64(i) * 1000 + 250;
            bool changed = i == 0;
            if (i == 4) {
                info.name += QStringLiteral(" 2"); // renamed
                changed = true;
            }
            if (i == 6) {
                info.pan = 42.5; // the PTZ camera turned
                changed = ptz;
            }
            if (i == 7) {
                info.stream = 1; // another stream at another size
                size = size * 2;
                for (QImage* turn : {&turns[0], &turns[1], &nextTurns[0], &nextTurns[1]})
                    *turn = QImage(size, QImage::Format_RGB32);
                changed = true;
            }
            QImage& cached = turns[i % 2];
            drawStill(cached, info, cache);
            QImage whole(size, QImage::Format_RGB32);
            drawStill(whole, info);
            QVERIFY2(cached == whole, qPrintable(QString::number(i)));
            // Another camera of the layout at the same second, whose time
            // may come from the first one's drawing.
            PictureInfo next = info;
            next.chnId = 13;
            next.name = info.name.isEmpty() ? QString() : info.name + QStringLiteral(" B");
            QImage& nextCached = nextTurns[i % 2];
            drawStill(nextCached, next, nextCache);
            QImage nextWhole(size, QImage::Format_RGB32);
            drawStill(nextWhole, next);
            QVERIFY2(nextCached == nextWhole, qPrintable(QStringLiteral("next %1").arg(i)));
            if (!split)
                continue;
            // Drawn from the cache, not whole again for want of it (text in
            // other scripts may come out otherwise in two parts: then whole).
            QVERIFY(cache.usable);
            if (changed) {
                QCOMPARE(cache.previous, qint64(0));
            } else {
                QCOMPARE(cache.previous, before.cacheKey());
                QRegion changing;
                for (const QRect& r : qAsConst(cache.changing))
                    changing += r;
                for (int y = 0; y < size.height(); ++y)
                    for (int x = 0; x < size.width(); ++x)
                        if (before.pixel(x, y) != cached.pixel(x, y))
                            QVERIFY2(
                                changing.contains(QPoint(x, y)),
                                qPrintable(QStringLiteral("%1: (%2, %3)").arg(i).arg(x).arg(y)));
            }
            before = cached;
        }
    }

    // Each second's still layer shows that second, in its text and in its
    // strip, whichever seconds were drawn before it (on this thread or
    // another), across the epoch's start too.
    void eachSecondShowsItsOwnTime_data()
    {
        QTest::addColumn<qint64>("ms");
        QTest::newRow("now") << qint64(1700000000500);
        QTest::newRow("before the epoch") << qint64(-1);
    }

    void eachSecondShowsItsOwnTime()
    {
        QFETCH(qint64, ms);
        const QSize size(199, 112);
        const auto drawn = [&size](qint64 at) {
            QImage img(size, QImage::Format_RGB32);
            PictureInfo info;
            info.chnId = 7;
            info.stream = 1;
            info.name = QStringLiteral("Camera 07");
            info.timeMs = at;
            drawStill(img, info);
            return img;
        };
        const QImage first = drawn(ms);
        const QImage next = drawn(ms + 1000);
        const int aboveStrip = size.height() - qMax(4, size.height() / 24);
        QVERIFY(first.copy(0, 0, size.width(), aboveStrip)
                != next.copy(0, 0, size.width(), aboveStrip));
        QImage elsewhere;
        std::thread other([&] { elsewhere = drawn(ms + 1000); });
        other.join();
        QCOMPARE(elsewhere, next);
        QCOMPARE(drawn(ms - 1), first);
        for (const qint64 at : {ms, ms + 1000}) {
            const HalvernTest::PictureStrip strip = HalvernTest::readPictureStrip(drawn(at));
            QVERIFY(strip.valid);
            QCOMPARE(strip.chnId, qint64(7));
            QCOMPARE(strip.stream, 1);
            QCOMPARE(strip.second, (at / 1000) & 0xFFFFFFFF);
        }
    }

    void textsKeepTheirShare_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("one of four panes") << QSize(640, 360);
        QTest::newRow("one of nine panes") << QSize(426, 240);
        QTest::newRow("maximised pane") << QSize(1600, 900);
    }

    // A snapshot is drawn at the stream's size and a pane at its own; a
    // digitally zoomed snapshot puts the enlarged part beside the whole, and
    // that part must be what the pane showed: the on-screen texts take the
    // same share of the picture at every size.
    void textsKeepTheirShare()
    {
        QFETCH(QSize, size);
        const auto textBox = [](const QImage& img) {
            // The white texts over the dark card, above the strip.
            QRect box;
            for (int y = 0; y < img.height() * 3 / 4; ++y)
                for (int x = 0; x < img.width(); ++x) {
                    const QRgb c = img.pixel(x, y);
                    if (qRed(c) > 200 && qGreen(c) > 200 && qBlue(c) > 200)
                        box |= QRect(x, y, 1, 1);
                }
            return box;
        };
        const QRect stream = textBox(still(QSize(1920, 1080)));
        const QRect pane = textBox(still(size));
        QVERIFY(!stream.isEmpty() && !pane.isEmpty());
        const double streamShare = double(stream.height()) / 1080;
        const double paneShare = double(pane.height()) / size.height();
        QVERIFY2(qAbs(streamShare - paneShare) < 0.1 * paneShare,
                 qPrintable(QStringLiteral("%1 of the stream's height, %2 of the pane's")
                                .arg(streamShare)
                                .arg(paneShare)));
        const double widthShare = double(stream.width()) / 1920;
        const double paneWidthShare = double(pane.width()) / size.width();
        QVERIFY(qAbs(widthShare - paneWidthShare) < 0.1 * paneWidthShare);
    }

    void fisheyeLayouts_data()
    {
        QTest::addColumn<int>("mount");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QPoint>("at");        // in the 320x240 layout
        QTest::addColumn<QPointF>("expected"); // where in the source, 0-1
        QTest::addColumn<QRgb>("fixed");       // or a colour of the layout's own
        const QPointF none(-1, -1);
        QTest::newRow("ceiling, round: the centre")
            << 0 << 0 << QPoint(160, 120) << QPointF(0.5, 0.5) << QRgb(0);
        QTest::newRow("ceiling, round: outside the lens is black")
            << 0 << 0 << QPoint(10, 10) << none << qRgb(0, 0, 0);
        QTest::newRow("ceiling, round: the frame") << 0 << 0 << QPoint(0, 0) << none << kFrame;
        QTest::newRow("ceiling, round: the rim") << 0 << 0 << QPoint(39, 119) << none << kRing;
        QTest::newRow("ceiling, round: near the top")
            << 0 << 0 << QPoint(160, 12) << QPointF(0.5, 0.05) << QRgb(0);
        QTest::newRow("desk, round: upside down")
            << 1 << 0 << QPoint(160, 12) << QPointF(0.5, 0.95) << QRgb(0);
        QTest::newRow("unknown mode: round")
            << 0 << 55 << QPoint(160, 120) << QPointF(0.5, 0.5) << QRgb(0);
        QTest::newRow("ceiling, two 180 panoramas: left half on top")
            << 0 << 1 << QPoint(240, 60) << QPointF(0.375, 0.5) << QRgb(0);
        QTest::newRow("ceiling, two 180 panoramas: right half below")
            << 0 << 1 << QPoint(80, 180) << QPointF(0.625, 0.5) << QRgb(0);
        QTest::newRow("wall, panorama: the whole picture")
            << 2 << 9 << QPoint(80, 60) << QPointF(0.25, 0.25) << QRgb(0);
        QTest::newRow("wall, panorama and 3 PTZ: first view's centre")
            << 2 << 10 << QPoint(53, 200) << QPointF(0.75, 0.5) << QRgb(0);
    }

    void fisheyeLayouts()
    {
        QFETCH(int, mount);
        QFETCH(int, mode);
        QFETCH(QPoint, at);
        QFETCH(QPointF, expected);
        QFETCH(QRgb, fixed);
        const QSize size(320, 240);
        const QImage source = positions(size);
        const QImage out = fisheyeLayout(source, mount, mode);
        QCOMPARE(out.size(), size);
        const QRgb px = out.pixel(at);
        if (expected.x() < 0) {
            QCOMPARE(QColor(px), QColor(fixed));
            return;
        }
        // Within three pixels of the spot, by the colour that names it.
        const double x = qRed(px) / 255.0 * (size.width() - 1);
        const double y = qGreen(px) / 255.0 * (size.height() - 1);
        QCOMPARE(qBlue(px), 77);
        QVERIFY2(qAbs(x - expected.x() * (size.width() - 1)) <= 3
                     && qAbs(y - expected.y() * (size.height() - 1)) <= 3,
                 qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));
    }

    // A pane lays out again only what its moving parts changed: frame after
    // frame, the result is the whole layout of the picture; and every pixel
    // that differs from the frame before lies in the changed area, which is
    // what the pane sends the display.
    void changedPartsLaidOut_data()
    {
        QTest::addColumn<int>("mount");
        QTest::addColumn<int>("mode");
        QTest::newRow("ceiling, round") << 0 << 0;
        QTest::newRow("desk, round (upside down)") << 1 << 0;
        QTest::newRow("ceiling, two 180 panoramas") << 0 << 1;
        QTest::newRow("ceiling, strips") << 0 << 3;
        QTest::newRow("wall, panorama and 3 PTZ") << 2 << 10;
        QTest::newRow("unknown mode") << 0 << 55;
    }

    void changedPartsLaidOut()
    {
        QFETCH(int, mount);
        QFETCH(int, mode);
        const QSize size(199, 112);
        const QImage base = still(size);
        QImage look;
        fisheyeLayout(base, mount, mode, look);
        QVector<QRect> before;
        const QVector<QVector<QRect>> frames = {
            {QRect(20, 30, 12, 12), QRect(0, 100, 50, 4)},
            {QRect(24, 40, 12, 12), QRect(0, 100, 60, 4)},
            {QRect(190, 0, 30, 30)}, // partly outside the picture
            {},                      // nothing moves: back to the still layer
            {QRect(90, 50, 20, 20), QRect(95, 55, 5, 5)},
            {},
            {QRect(60, 20, 3, 30)}, // tall and narrow, as where the bar moved
            {QRect(62, 20, 3, 30), QRect(58, 30, 8, 8)},
        };
        int n = 0;
        for (const QVector<QRect>& moving : frames) {
            QImage frame = base.copy();
            QPainter p(&frame);
            for (const QRect& r : moving)
                p.fillRect(r, QColor::fromHsv((n * 70) % 360, 255, 255));
            p.end();
            const QImage previous = look.copy();
            fisheyeLayoutChanged(frame, mount, mode, before + moving, look);
            QVERIFY2(look == fisheyeLayout(frame, mount, mode), qPrintable(QString::number(n)));
            const QVector<QRect> area = fisheyeChangedArea(size, mount, mode, before + moving);
            QRegion covered;
            covered.setRects(area.constData(), area.size());
            for (int y = 0; y < size.height(); ++y)
                for (int x = 0; x < size.width(); ++x)
                    if (previous.pixel(x, y) != look.pixel(x, y))
                        QVERIFY2(covered.contains(QPoint(x, y)),
                                 qPrintable(QStringLiteral("frame %1: (%2, %3) changed outside")
                                                .arg(n)
                                                .arg(x)
                                                .arg(y)));
            int areaPixels = 0;
            for (const QRect& r : area) {
                QVERIFY(QRect(QPoint(0, 0), size).contains(r));
                areaPixels += r.width() * r.height();
            }
            // A part of the picture, not all of it.
            QVERIFY2(areaPixels < size.width() * size.height() / 4,
                     qPrintable(QString::number(areaPixels)));
            before = moving;
            ++n;
        }
        // A look of another size is laid out whole.
        QImage other(QSize(50, 40), QImage::Format_RGB32);
        other.fill(Qt::red);
        fisheyeLayoutChanged(base, mount, mode, {}, other);
        QCOMPARE(other, fisheyeLayout(base, mount, mode));
    }

    // A fisheye pane lays its frames out from the still layer and the
    // moving parts without a whole picture of them: frame after frame
    // (forwards, backwards, a jump, a frame repeated), laid out whole or
    // only where the moving parts changed, the result is the layout of the
    // whole picture.
    void layoutOverStillIsTheWholeOne_data() { changedPartsLaidOut_data(); }

    void layoutOverStillIsTheWholeOne()
    {
        QFETCH(int, mount);
        QFETCH(int, mode);
        for (const QSize& size : {QSize(199, 112), QSize(400, 225)}) {
            const QImage base = still(size);
            QImage whole;
            QImage look;
            qint64 before = -1;
            for (const qint64 ms :
                 {qint64(1700000000000), qint64(1700000000040), qint64(1700000000080),
                  qint64(1700000000040), qint64(1700000001520), qint64(1700000001520),
                  qint64(1700000003990), qint64(1700000004030)}) {
                QImage frame = base.copy();
                drawMotion(frame, ms);
                const QImage expected = fisheyeLayout(frame, mount, mode);
                fisheyeLayoutOver(base, ms, mount, mode, whole);
                QVERIFY2(whole == expected, qPrintable(QString::number(ms)));
                if (before < 0)
                    fisheyeLayoutOver(base, ms, mount, mode, look);
                else
                    fisheyeLayoutOverChanged(base, ms, mount, mode, motionChange(size, before, ms),
                                             look);
                QVERIFY2(look == expected, qPrintable(QString::number(ms)));
                before = ms;
            }
        }
    }

    // A fisheye pane put into its window has the display keep the layout of
    // the still layer and, frame after frame, put it back where the last
    // moving parts were laid out and fill the new ones where the layout
    // shows the picture: the window shows the layout of the whole picture,
    // and so does a snapshot painted from the kept layout.
    void displayDrawsTheLaidOutMotion_data()
    {
        QTest::addColumn<int>("mount");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("drawn");
        QTest::newRow("ceiling, round") << 0 << 0 << QSize(400, 225) << true;
        QTest::newRow("ceiling, round, small") << 0 << 0 << QSize(199, 112) << true;
        QTest::newRow("desk, round (upside down)") << 1 << 0 << QSize(400, 225) << true;
        QTest::newRow("ceiling, two 180 panoramas") << 0 << 1 << QSize(199, 112) << true;
        QTest::newRow("ceiling, strips") << 0 << 3 << QSize(417, 235) << true;
        QTest::newRow("desk, round and 4 PTZ") << 1 << 7 << QSize(400, 225) << true;
        QTest::newRow("ceiling, 3 by 3") << 0 << 8 << QSize(402, 228) << true;
        // The round picture's square reaches into the view above it: the
        // pane lays out every frame.
        QTest::newRow("ceiling, 3 by 3, cells overlap") << 0 << 8 << QSize(401, 226) << false;
        QTest::newRow("wall, panorama and 3 PTZ") << 2 << 10 << QSize(199, 112) << true;
        QTest::newRow("wall, panorama and 8 PTZ") << 2 << 12 << QSize(640, 360) << true;
        QTest::newRow("unknown mode") << 0 << 55 << QSize(199, 112) << true;
    }

    void displayDrawsTheLaidOutMotion()
    {
        QFETCH(int, mount);
        QFETCH(int, mode);
        QFETCH(QSize, size);
        QFETCH(bool, drawn);
        const auto layout = FisheyeMotion::of(size, mount, mode);
        QCOMPARE(bool(layout), drawn);
        if (!layout)
            return;
        QCOMPARE(layout->size(), size);
        QCOMPARE(FisheyeMotion::of(size, mount, mode)->id(), layout->id());
        const QImage base = still(size);
        const QImage kept = fisheyeLayout(base, mount, mode);
        QRegion shown;
        for (const QRect& r : layout->shown()) {
            QVERIFY(!shown.intersects(r));
            shown += r;
        }
        QImage window = kept.copy();
        qint64 before = -1;
        for (const qint64 ms : {qint64(1700000000000), qint64(1700000000040), qint64(1700000000080),
                                qint64(1700000000040), qint64(1700000001520), qint64(1700000001520),
                                qint64(1700000003990), qint64(1700000004030)}) {
            QImage expected;
            fisheyeLayoutOver(base, ms, mount, mode, expected);
            QImage painted = kept.copy();
            layout->paint(painted, ms);
            QVERIFY2(painted == expected, qPrintable(QString::number(ms)));
            if (before >= 0) {
                QVarLengthArray<QRect, 32> back;
                layout->rects(before, back);
                QPainter p(&window);
                for (const QRect& r : qAsConst(back))
                    p.drawImage(r.topLeft(), kept, r);
            }
            MotionPartList parts;
            layout->parts(ms, parts);
            {
                QPainter p(&window);
                p.setClipRegion(shown);
                for (const MotionPart& m : qAsConst(parts))
                    p.fillRect(m.rect, QColor(m.colour));
            }
            QVERIFY2(window == expected, qPrintable(QString::number(ms)));
            before = ms;
        }
        // A picture of another size is left as it is.
        QImage other(QSize(50, 40), QImage::Format_RGB32);
        other.fill(Qt::red);
        const QImage otherBefore = other.copy();
        layout->paint(other, 1700000000000);
        QCOMPARE(other, otherBefore);
        QVERIFY(!FisheyeMotion::of(QSize(), mount, mode));
    }

    // A pane's layout is reused frame after frame; layouts of other sizes
    // and modes kept meanwhile do not leak into it.
    void layoutsKeptApart()
    {
        const QImage small = positions(QSize(160, 90));
        const QImage large = positions(QSize(640, 360));
        const QImage roundSmall = fisheyeLayout(small, 0, 0);
        const QImage stripsLarge = fisheyeLayout(large, 0, 3);
        QImage reused;
        for (int i = 0; i < 12; ++i) { // more layouts than are kept
            fisheyeLayout(small, i % 3, 1 + i % 4, reused);
            QCOMPARE(reused.size(), small.size());
        }
        fisheyeLayout(small, 0, 0, reused);
        QCOMPARE(reused, roundSmall);
        QCOMPARE(fisheyeLayout(large, 0, 3), stripsLarge);
        QVERIFY(fisheyeLayout(QImage(), 0, 0).isNull());
    }
};

HALVERN_TEST_MAIN(PictureLayersTest)
#include "tst_picture_layers.moc"
