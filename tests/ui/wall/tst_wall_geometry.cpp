// Where things lie on a wall canvas, without the library: the drawn wall
// keeping the output's aspect, a rectangle of positions in canvas pixels and
// in output pixels and back, on walls of equal screens, of an unknown format
// and of small-pitch LEDs with a narrow last column; and the screen rules a
// new window follows (snapping to screen edges, the decoder's smallest
// window, the whole screens under a window).

#include "test_env.h"
#include "wall/wall_geometry.h"

#include <QtTest>

Q_DECLARE_METATYPE(CVideoWallInfo)

namespace {

CVideoWallInfo wallGeometryWall(int cols, int rows)
{
    CVideoWallInfo wall;
    wall.nCols = cols;
    wall.nRows = rows;
    return wall;
}

} // namespace

class TestWallGeometry : public QObject
{
    Q_OBJECT

private slots:
    void conversions_data()
    {
        QTest::addColumn<CVideoWallInfo>("wall");
        QTest::addColumn<QSize>("screenPixels");
        QTest::addColumn<QSize>("canvas");
        QTest::addColumn<QSize>("drawn");
        QTest::addColumn<QRect>("pos");
        QTest::addColumn<QRect>("onCanvas");
        QTest::addColumn<QRect>("pixels");
        QTest::addColumn<QRect>("back");

        const QRect first(QPoint(0, 0), QPoint(10079, 10079));
        const QRect second(QPoint(10080, 0), QPoint(20159, 10079));
        QTest::newRow("2 x 2 of 1080p, a taller canvas")
            << wallGeometryWall(2, 2) << QSize(1920, 1080) << QSize(800, 800) << QSize(800, 450)
            << first << QRect(QPoint(0, 0), QPoint(399, 224))
            << QRect(QPoint(0, 0), QPoint(1919, 1079)) << QRect(QPoint(0, 0), QPoint(10074, 10070));
        QTest::newRow("2 x 2 of 1080p, a wider canvas")
            << wallGeometryWall(2, 2) << QSize(1920, 1080) << QSize(1000, 300) << QSize(533, 300)
            << second << QRect(QPoint(266, 0), QPoint(532, 149))
            << QRect(QPoint(1920, 0), QPoint(3839, 1079))
            << QRect(QPoint(10080, 0), QPoint(20154, 10070));
        // An unknown format is drawn as 1080p screens.
        QTest::newRow("3 x 2 of an unknown format")
            << wallGeometryWall(3, 2) << QSize() << QSize(960, 360) << QSize(960, 360) << first
            << QRect(QPoint(0, 0), QPoint(319, 179)) << QRect(QPoint(0, 0), QPoint(1919, 1079))
            << QRect(QPoint(0, 0), QPoint(10074, 10070));
        CVideoWallInfo led = wallGeometryWall(2, 1);
        led.bSmallPitchLed = 1;
        led.nLedWidth = 1920;
        led.nLedHeight = 1080;
        led.nSpecLedWidth = 960;
        led.nSpecLedHeight = 1080;
        // The last column is half as wide: it takes a third of the drawn wall.
        QTest::newRow("small-pitch LEDs, a narrow last column")
            << led << QSize(1920, 1080) << QSize(900, 900) << QSize(900, 337) << second
            << QRect(QPoint(600, 0), QPoint(899, 336)) << QRect(QPoint(1920, 0), QPoint(2879, 1079))
            << QRect(QPoint(10080, 0), QPoint(20149, 10070));
    }
    void conversions()
    {
        QFETCH(CVideoWallInfo, wall);
        QFETCH(QSize, screenPixels);
        QFETCH(QSize, canvas);
        QFETCH(QSize, drawn);
        QFETCH(QRect, pos);
        QFETCH(QRect, onCanvas);
        QFETCH(QRect, pixels);
        QFETCH(QRect, back);
        WallGeometry g;
        g.SetWall(wall, screenPixels);
        g.SetCanvasSize(canvas);
        QCOMPARE(g.ExtentX(), wall.nCols * WALL_SCREEN_UNITS);
        QCOMPARE(g.ExtentY(), wall.nRows * WALL_SCREEN_UNITS);
        QCOMPARE(QSize(g.DrawWidth(), g.DrawHeight()), drawn);
        QCOMPARE(g.CanvasRect(pos), onCanvas);
        // The pixel after the drawn rectangle lies past its last position.
        QVERIFY(g.CanvasToPosX(onCanvas.right() + 1) > pos.right());
        QVERIFY(g.CanvasToPosY(onCanvas.bottom() + 1) > pos.bottom());
        QRect px(1, 2, 3, 4);
        g.PosToPixel(pos, px);
        QCOMPARE(px, pixels);
        QRect again;
        g.PixelToPos(pixels, again);
        QCOMPARE(again, back);
    }

    // Nothing is drawn or converted without screens; an unknown output
    // leaves what is converted into as it was.
    void noWallConvertsNothing()
    {
        WallGeometry g;
        g.SetCanvasSize(QSize(800, 600));
        QCOMPARE(g.DrawWidth(), 0);
        QCOMPARE(g.PosToCanvasX(5000), 0);
        QCOMPARE(g.CanvasToPosY(300), 0);
        QRect kept(1, 2, 3, 4);
        g.PosToPixel(QRect(0, 0, 100, 100), kept);
        g.PixelToPos(QRect(0, 0, 100, 100), kept);
        QCOMPARE(kept, QRect(1, 2, 3, 4));
        QSize least;
        QVERIFY(!g.MinSizeOnCanvas(QSize(64, 64), least));
    }

    // On a 3 x 2 wall of 1080p screens with a smallest window of 480 x 270
    // output pixels (2520 positions each way).
    void screenRules_data()
    {
        QTest::addColumn<QRect>("in");
        QTest::addColumn<QRect>("snapped");
        QTest::addColumn<QRect>("grown");
        QTest::addColumn<QRect>("full");
        QTest::newRow("near the corners of the first screen")
            << QRect(QPoint(300, 200), QPoint(9900, 9950))
            << QRect(QPoint(0, 0), QPoint(10079, 10079))
            << QRect(QPoint(0, 0), QPoint(10079, 10079))
            << QRect(QPoint(0, 0), QPoint(10079, 10079));
        QTest::newRow("small, inside the second screen")
            << QRect(QPoint(11000, 1000), QPoint(12000, 2000))
            << QRect(QPoint(11000, 1000), QPoint(12000, 2000))
            << QRect(QPoint(11000, 1000), QPoint(13520, 3520))
            << QRect(QPoint(10080, 0), QPoint(20159, 10079));
        QTest::newRow("small, at the wall's bottom-right corner")
            << QRect(QPoint(29000, 19000), QPoint(29500, 19500))
            << QRect(QPoint(29000, 19000), QPoint(29500, 19500))
            << QRect(QPoint(27720, 17640), QPoint(30240, 20160))
            << QRect(QPoint(20160, 10080), QPoint(30239, 20159));
    }
    void screenRules()
    {
        QFETCH(QRect, in);
        QFETCH(QRect, snapped);
        QFETCH(QRect, grown);
        QFETCH(QRect, full);
        WallGeometry g;
        g.SetWall(wallGeometryWall(3, 2), QSize(1920, 1080));
        g.SetCanvasSize(QSize(960, 360));
        QCOMPARE(g.ScreenRects().size(), 6);
        QRect r = in;
        g.SnapToScreenEdges(r);
        QCOMPARE(r, snapped);
        g.EnsureMinSize(r, QSize(480, 270));
        QCOMPARE(r, grown);
        QCOMPARE(g.FullScreensRect(in), full);
        QSize least;
        QVERIFY(g.MinSizeOnCanvas(QSize(480, 270), least));
        QCOMPARE(least, QSize(80, 45));
    }
};

HALVERN_TEST_MAIN(TestWallGeometry)
#include "tst_wall_geometry.moc"
