// The wall canvas: the drawn area and the conversions between wall
// positions, canvas pixels and output pixels; the layer of new windows;
// splitting the wall by a layout and the split of a window within the
// decoder's pane limit; the pane frame's split lines; and, on a live wall,
// a camera dropped onto a pane decoding there, or refused without the live
// right.

#include "common/service.h"
#include "library_events.h"
#include "library_under_test.h"
#include "picture_strip.h"
#include "pop_reader.h"
#include "screen_looks.h"
#include "service_manager.h"
#include "sim_site.h"
#include "test_env.h"
#include "wall/alarm_kv_wall_ini.h"
#include "wall/wall_audio.h"
#include "wall/wall_cells.h"
#include "wall/wall_grid.h"
#include "wall/wall_pane_status.h"
#include "wall/wall_scene.h"
#include "wall/wall_wnd_info.h"
#include "wall_canvas.h"
#include "wall_scene_reads.h"
#include "wall_site.h"
#include "when_open.h"
#include "widgets/combo_box_ex.h"
#include "widgets/custom_btn.h"
#include "widgets/treemodel.h"
#include "widgets/treeviewex.h"

#include <QHelpEvent>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QToolTip>
#include <QtTest>

using HalvernTest::lib;

namespace {

// The 1080P25 output format gives each screen 1920 x 1080 pixels, so a wall's shape is (cols x
// 1920) : (rows x 1080): 2 x 2 is 16:9 and 3 x 2 is 8:3. The expected sizes and pixels in the
// offline tests follow from this.
CVideoWallInfo offlineWall(int cols, int rows)
{
    CVideoWallInfo wall;
    wall.lWallId = 9001;
    wall.nWallType = VIDEO_WALL_DC;
    wall.nCols = cols;
    wall.nRows = rows;
    wall.nVideoFmt = VIDEO_FMT_1080P25;
    return wall;
}

// Window number and id are the same value, so a test can look a window up by either. The window
// carries no pane records; with layout 0 it counts as one pane.
CVideoWallSceneWndBean window(int id, const QRect& rect, int layout = 0, int layer = 0)
{
    CVideoWallSceneWndBean w;
    w.nWndId = id;
    w.nWndNo = id;
    w.nLayout = layout;
    w.nLayer = layer;
    w.rcPos = rect;
    return w;
}

// A canvas of its own size showing a wall offline (nothing reaches the library).
struct OfflineCanvas
{
    // Built with false and no parent, while the live tests pass true and the host widget.
    WallScene canvas{false, nullptr};
    OfflineCanvas(int cols, int rows, QSize size, int maxWnd = 64, int mode = 2)
    {
        // Mode and size are in place before SetWall hands over the wall and the decoder's limits.
        // The default limit of 64 leaves room for the largest split used here, 32 windows; tests
        // of the limit pass 16.
        canvas.nWorkMode = mode;
        canvas.resize(size);
        CVideoWallInfo wall = offlineWall(cols, rows);
        CADUCapability cap;
        cap.nMaxWnd = maxWnd;
        canvas.SetWall(wall, cap);
    }
};

// The rectangles come in the scene's own list order, which the split test compares as well as
// their values.
QList<QRect> windowRects(WallScene& canvas)
{
    QList<QRect> out;
    for (const CVideoWallSceneWndBean& w : canvas.GetScene().listWnd)
        out << w.rcPos;
    return out;
}

// A drag of a sequence from the resource tree. What is dragged travels as dynamic properties of
// the QMimeData object, not as a MIME format, so it has a meaning only inside this process. The
// caller owns the result; drag and drop events do not take it over.
QMimeData* sequenceNode(long long patrolId)
{
    auto* data = new QMimeData;
    data->setProperty("type", int(TreeViewEx::DRAG_TYPE_NODE));
    data->setProperty("lNodeType", int(TREE_NODE_SEQUENCE));
    data->setProperty("id", patrolId);
    return data;
}

// Renders the pane's video area off screen and reads the strip painted into the picture. The
// result's valid flag is false when no strip is found, which the tests take as a pane showing no
// picture.
HalvernTest::PictureStrip shownIn(WallPane* pane)
{
    return HalvernTest::readPictureStrip(pane->VideoArea()->grab().toImage());
}

// Asks the library anew on each call, so the result is what the decoder holds and not what the
// canvas believes. The pointer leads into the one static scene, which the next call overwrites:
// use it before calling again, and fetch it again after an action. It is null when the scene has
// no such pane, so callers test it first.
const CVideoWallSceneSubWndInfo* libraryPane(long long wallId, int wnd, int sub)
{
    static CVideoWallScene scene;
    scene = HalvernTest::wallSceneOf(wallId);
    return HalvernTest::wallPaneOf(scene, wnd, sub);
}

// Dropped on a pane; with wait, until the pane's play task handed over its
// result (the decoder may have answered before the pane took it).
void dropOn(WallPane* target, QMimeData* data, bool wait = true)
{
    // The drop follows an accepted drag enter, as it would from a real mouse. Both events only
    // borrow data, so the caller keeps it alive until this returns.
    const QPoint at = target->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &enter);
    QVERIFY(enter.isAccepted());
    // A dropped sequence binds the window, whose panes are made anew: the
    // target may be gone when the drop returns.
    const QPointer<WallPane> guard(target);
    // Once the drop is sent, only the guard may be asked about the target: it turns null when the
    // pane is deleted, and a deleted pane counts as finished just like one that is no longer busy.
    QDropEvent drop(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &drop);
    if (wait)
        QTRY_VERIFY_WITH_TIMEOUT(!guard || !guard->IsBusy(), 10000);
}

} // namespace

// The tests share one running service and one KV wall and run in the order they are declared. A
// test that starts a stream therefore stops it at its end, since later ones begin with an idle
// first pane. Each live canvas is a local child of host, so it is destroyed and leaves its parent
// before host goes.
class TestWallCanvas : public QObject
{
    Q_OBJECT
    QWidget host;
    // Both ids stay -1 until initTestCase fills them from the started site.
    qint64 m_kv = -1;
    qint64 m_cam1 = -1;

    // The KV wall on a canvas of live operation, its current scene read.
    void showLiveWall(WallScene& canvas)
    {
        // The qualified name is needed: unqualified, the lookup would stop at this member, which
        // takes one argument.
        QVERIFY(HalvernTest::showLiveWall(canvas, m_kv));
        QVERIFY(!canvas.Windows().isEmpty());
    }

private slots:
    // Runs once before the tests; when a check here fails, Qt Test runs none of them. The later
    // tests can thus rely on a wall and a camera that exist.
    void initTestCase()
    {
        HalvernTest::WallSite site;
        QVERIFY(HalvernTest::startWallSite(site));
        m_kv = site.kv.lWallId;
        m_cam1 = site.cam1;
        QVERIFY(m_kv > 0 && m_cam1 > 0);
        host.resize(1200, 800);
    }

    void drawnAreaKeepsTheOutputsAspect_data()
    {
        // A 2 x 2 wall is 3840 x 2160 pixels, 16:9. In 800 x 800 the width decides: 800 * 9 / 16 =
        // 450. In 1000 x 300 the height decides: 300 * 16 / 9 = 533.3, cut to 533.
        QTest::addColumn<QSize>("widget");
        QTest::addColumn<QSize>("drawn");
        QTest::newRow("taller widget") << QSize(800, 800) << QSize(800, 450);
        QTest::newRow("wider widget") << QSize(1000, 300) << QSize(533, 300);
    }
    void drawnAreaKeepsTheOutputsAspect()
    {
        QFETCH(QSize, widget);
        QFETCH(QSize, drawn);
        OfflineCanvas c(2, 2, widget);
        QCOMPARE(QSize(c.canvas.DrawWidth(), c.canvas.DrawHeight()), drawn);
        // Outside the drawn wall the canvas is black.
        const QImage shot = c.canvas.grab().toImage();
        // The wall is drawn from the top left corner, so the free area lies below it or to its
        // right. The probe stands 5 pixels past the edge: (400, 455) in the taller widget, (538,
        // 150) in the wider one.
        const QPoint outside = drawn.height() < widget.height()
                                   ? QPoint(widget.width() / 2, drawn.height() + 5)
                                   : QPoint(drawn.width() + 5, widget.height() / 2);
        QCOMPARE(QColor(shot.pixel(outside)), QColor(Qt::black));
        // A quarter of each side is the middle of the first screen, away from the lines between
        // the cells and from the outer edge.
        QVERIFY(QColor(shot.pixel(drawn.width() / 4, drawn.height() / 4)) != QColor(Qt::black));
    }

    // The badge at the top of the wall that says how windows (LEDs on the
    // LED page) are opened: on operating canvases of a decoder that moves
    // windows only.
    void drawingHintBadge_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("movable");
        QTest::addColumn<bool>("shown");
        QTest::newRow("operation page") << 1 << 1 << true;
        QTest::newRow("alarm task editor") << 2 << 1 << true;
        QTest::newRow("configuration canvas") << 0 << 1 << false;
        QTest::newRow("fixed windows") << 1 << 0 << false;
    }
    void drawingHintBadge()
    {
        // The badge needs both conditions: mode 1 or 2, and a decoder that lets windows move. The
        // last two rows each take one of them away.
        QFETCH(int, mode);
        QFETCH(int, movable);
        QFETCH(bool, shown);
        WallScene canvas(false, nullptr);
        canvas.nWorkMode = mode;
        canvas.resize(800, 450);
        CVideoWallInfo wall = offlineWall(2, 2);
        wall.nWallType = VIDEO_WALL_KV;
        CADUCapability cap;
        cap.bWndMovable = movable;
        canvas.SetWall(wall, cap);
        // The badge's dark run along its middle row.
        auto badgeWidth = [&canvas] {
            // Counts the pixels of exactly this grey in row 12 over the whole width. They need not
            // touch, so the text crossing the row lowers the count but does not end it.
            const QImage shot = canvas.grab().toImage();
            int run = 0;
            for (int x = 0; x < shot.width(); ++x)
                run += QColor(shot.pixel(x, 12)) == QColor(0x444444) ? 1 : 0;
            return run;
        };
        const int windows = badgeWidth();
        // More than 40 such pixels count as a badge. A hidden one is held to the stricter zero
        // below, since a few stray pixels would still pass here.
        QCOMPARE(windows > 40, shown);
        if (!shown) {
            QCOMPARE(windows, 0);
            return;
        }
        // The LED page's longer text widens the badge.
        canvas.SetShowType(1);
        // Compared with the width measured before the switch, so the test depends on no font's
        // exact text width.
        QVERIFY(badgeWidth() > windows);
    }

    // Regression: on a wall of 36 rows the screens' names ran over the cells
    // above and below and beside, unreadable. Each name stands inside its own
    // cell: next to every line between cells no pixel of a name is drawn.
    void namesOfATallWallStayInTheirCells()
    {
        // Three columns by 36 rows are 5760 x 38880 pixels. In a canvas 500 high the wall is only
        // about 74 wide, so a cell is some 24 x 13 pixels, far too small for a full name.
        WallScene canvas(false, nullptr);
        canvas.nWorkMode = 0;
        canvas.resize(900, 500);
        CVideoWallInfo wall = offlineWall(3, 36);
        wall.nWallType = VIDEO_WALL_KV;
        CADUCapability cap;
        canvas.SetWall(wall, cap);
        canvas.show();
        QVERIFY(QTest::qWaitForWindowExposed(&canvas));
        // One known pixel format keeps the colours read below independent of what the platform's
        // grab returns.
        const QImage shot = canvas.grab().toImage().convertToFormat(QImage::Format_RGB32);
        // A name's pixels (smoothed, of many shades) are those lighter than
        // the cell's ground.
        int named = 0; // cells with a name (shortened to fit, at least its ellipsis)
        for (int r = 0; r < 36; ++r) {
            int pixels = 0;
            // The middle column is examined because it has a neighbour on both sides, so a name
            // running over from either would be seen.
            const QRect cell = canvas.Geometry().CanvasRect(canvas.Geometry().ScreenRect(r, 1));
            // The ground is taken from the cell less 2 pixels on each side, so the lines between
            // cells do not count towards it.
            const int ground = HalvernTest::groundOf(shot, cell.adjusted(2, 2, -2, -2)).lightness();
            const auto isName = [&](int x, int y) {
                return QColor(shot.pixel(x, y)).lightness() > ground + 24;
            };
            // QRect's right and bottom are the last pixels inside it. The line itself is left out;
            // the rows just within it, top + 1 and bottom - 1, must be free of text, and the name
            // is looked for from top + 2 to bottom - 2.
            for (int x = cell.left() + 1; x < cell.right(); ++x) {
                QVERIFY2(!isName(x, cell.top() + 1) && !isName(x, cell.bottom() - 1),
                         qPrintable(QStringLiteral("row %1, x %2").arg(r).arg(x)));
                for (int y = cell.top() + 2; y < cell.bottom() - 1; ++y)
                    pixels += isName(x, y) ? 1 : 0;
            }
            // Without this count the test would also pass on a canvas that draws no names at all.
            named += pixels > 0 ? 1 : 0;
            for (int y = cell.top() + 1; y < cell.bottom(); ++y)
                QVERIFY2(!isName(cell.left() + 1, y) && !isName(cell.right() - 1, y),
                         qPrintable(QStringLiteral("row %1, y %2").arg(r).arg(y)));
        }
        QCOMPARE(named, 36);
        // Shortened on the canvas, a screen's name is whole in its tip.
        const QRect cell = canvas.Geometry().CanvasRect(canvas.Geometry().ScreenRect(4, 1));
        // The tip is asked for by a direct event, so neither the mouse nor the hover delay
        // matters. The first position is the canvas's own and selects the cell; the global one
        // belongs to the same point on the desktop.
        QHelpEvent tip(QEvent::ToolTip, cell.center(), canvas.mapToGlobal(cell.center()));
        QApplication::sendEvent(&canvas, &tip);
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), QStringLiteral("Not Bound"));
        // The tool tip is shared by the whole application and would otherwise stay up into the
        // next test.
        QToolTip::hideText();
    }

    // Canvas pixels of a 2 x 1 wall drawn 800 pixels wide, to wall
    // positions; past the drawn wall the same rule goes on unclamped.
    void canvasPixelsToPositions_data()
    {
        // Two screens are 20160 units wide, 25.2 to a pixel at 800 pixels. The result is cut, not
        // rounded: 799 * 25.2 = 20134.8 gives 20134. Pixel 900 gives 22680, beyond the wall's
        // 20160.
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("pos");
        QTest::newRow("left edge") << 0 << 0;
        QTest::newRow("middle") << 400 << 10080;
        QTest::newRow("last pixel") << 799 << 20134;
        QTest::newRow("past the wall") << 900 << 22680;
    }
    void canvasPixelsToPositions()
    {
        QFETCH(int, x);
        QFETCH(int, pos);
        OfflineCanvas c(2, 1, QSize(800, 800));
        // The expected positions hold only for a wall drawn 800 pixels wide, so that is checked
        // first.
        QCOMPARE(c.canvas.DrawWidth(), 800);
        // The start value is no expected result; a conversion that leaves it untouched fails even
        // in the row that expects 0.
        qint32 out = -1;
        c.canvas.OnScreen2PosX(x, out);
        QCOMPARE(out, pos);
    }

    void positionsToOutputPixelsAndBack()
    {
        OfflineCanvas c(2, 2, QSize(800, 800));
        // Filled with other numbers first, so a rectangle that was never written cannot pass.
        QRect px(1, 2, 3, 4);
        // Corners are inclusive: the first screen ends at unit 10079. Cut down, 10079 * 1920 /
        // 10080 is 1919 and 10079 * 1080 / 10080 is 1079, the last pixel of that screen each way.
        c.canvas.OnPos2Pixel(QRect(QPoint(0, 0), QPoint(10079, 10079)), px);
        QCOMPARE(px, QRect(QPoint(0, 0), QPoint(1919, 1079)));
        QRect pos;
        // Back again a pixel is 5.25 units wide and 9.33 high. Pixel 1920 gives 10080 exactly, but
        // 3839 * 5.25 = 20154.75 is cut to 20154, so the right edge stops short of the wall's last
        // unit, 20159.
        c.canvas.OnPixel2Pos(QRect(QPoint(1920, 1080), QPoint(3839, 2159)), pos);
        QCOMPARE(pos, QRect(QPoint(10080, 10080), QPoint(20154, 20150)));
        // The bottom-right screen of 2 x 3 and the canvas pixels of a large
        // wall, where positions times pixels pass 32 bits.
        OfflineCanvas big(36, 36, QSize(4000, 2250));
        // The position just past the last screen, 362880, maps to the drawn width itself, one past
        // the last pixel.
        QCOMPARE(big.canvas.PosToCanvasX(36 * WALL_SCREEN_UNITS), big.canvas.DrawWidth());
        QRect out;
        // The last screen of the top row. Its right edge, 362879, times the wall's 69120 output
        // pixels is about 25 billion, while a signed 32-bit number ends near 2.1 billion.
        big.canvas.OnPos2Pixel(QRect(QPoint(35 * 10080, 0), QPoint(36 * 10080 - 1, 10079)), out);
        QCOMPARE(out.left(), 35 * 1920);
        QCOMPARE(out.right(), 36 * 1920 - 1);
    }

    void nextLayerFollowsTheScene_data()
    {
        // The next layer is one above the highest in the scene, but never below 11: {3, 15} gives
        // 16, while {1, 2} and an empty scene both give 11.
        QTest::addColumn<QList<int>>("layers");
        QTest::addColumn<int>("next");
        QTest::newRow("3 and 15") << QList<int>{3, 15} << 16;
        QTest::newRow("only low layers") << QList<int>{1, 2} << 11;
        QTest::newRow("no window") << QList<int>{} << 11;
    }
    void nextLayerFollowsTheScene()
    {
        QFETCH(QList<int>, layers);
        QFETCH(int, next);
        OfflineCanvas c(2, 2, QSize(800, 450));
        CVideoWallScene scene;
        int id = 1;
        for (int layer : layers)
            scene.listWnd.push_back(window(id++, QRect(0, 0, 10080, 10080), 0, layer));
        c.canvas.SetScene(scene);
        QCOMPARE(c.canvas.NextLayer(), next);
    }

    void splitByLayout()
    {
        // Collects the messages popped up during the test, so that a refusal can be checked by its
        // text and a silent success by an empty list.
        HalvernTest::PopCollector pops(&host);
        OfflineCanvas c(3, 2, QSize(640, 240));
        // Layout 1 halves the wall. The 3 x 2 wall fills the 640 x 240 canvas exactly, 47.25 units
        // to a pixel, so the middle at pixel 320 is unit 15120. Both windows have that value as an
        // edge: neighbours share the coordinate instead of ending one unit apart.
        c.canvas.SplitByLayout(1);
        QCOMPARE(windowRects(c.canvas),
                 (QList<QRect>{QRect(QPoint(0, 0), QPoint(15120, 20160)),
                               QRect(QPoint(15120, 0), QPoint(30240, 20160))}));
        QList<int> numbers;
        for (const CVideoWallSceneWndBean& w : c.canvas.GetScene().listWnd) {
            QCOMPARE(w.bLocked, 1);
            QVERIFY(w.nWndId < 0); // offline windows
            numbers << w.nWndNo;
        }
        // Numbers start at 1 and follow the order of the layout's cells.
        QCOMPARE(numbers, (QList<int>{1, 2}));

        // Layout 5 has no table: nothing is closed or opened.
        c.canvas.SplitByLayout(5);
        QCOMPARE(c.canvas.GetScene().listWnd.size(), size_t(2));

        // A split replaces the windows that are there: the count becomes 32, not 2 + 32.
        c.canvas.SplitByLayout(18);
        // A copy of the scene, so the iterator below walks one list that stays put while the
        // canvas is asked for positions.
        const CVideoWallScene scene = c.canvas.GetScene();
        QCOMPARE(int(scene.listWnd.size()), 32);
        // Window 10 is the 3 x 3 block from cell (2, 2) of the 7 x 7 grid.
        auto it = scene.listWnd.begin();
        std::advance(it, 9);
        QCOMPARE(it->nWndNo, 10);
        // The grid is divided in canvas pixels first and only then turned into wall units: 640 * 2
        // / 7 is pixel 182 and 640 * 5 / 7 is pixel 457. Dividing the wall's units by 7 instead
        // would give slightly different edges.
        QCOMPARE(it->rcPos.left(), c.canvas.Screen2PosX(c.canvas.DrawWidth() * 2 / 7));
        QCOMPARE(it->rcPos.right(), c.canvas.Screen2PosX(c.canvas.DrawWidth() * 5 / 7));
        QVERIFY(pops.all().isEmpty());

        // Seventeen panes are more than a decoder of 16 allows.
        OfflineCanvas small(3, 2, QSize(640, 240), 16);
        // Four windows fit into 16 and are opened. The refused layout after it must leave exactly
        // these four, so the limit is checked before anything is closed.
        small.canvas.SplitByLayout(3);
        small.canvas.SplitByLayout(16);
        QCOMPARE(pops.all(), QStringList{"No more windows allowed."});
        QCOMPARE(small.canvas.GetScene().listWnd.size(), size_t(4));
    }

    void windowSplitWithinThePaneLimit_data()
    {
        // Splitting a window trades its one pane for the new ones. Of 15 panes, a split into 4
        // makes 15 - 1 + 4 = 18, over the limit of 16; a split into 2 makes exactly 16, which is
        // still allowed.
        QTest::addColumn<int>("layout");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("1 to 4 panes") << 3 << false;
        QTest::newRow("1 to 2 panes") << 1 << true;
    }
    void windowSplitWithinThePaneLimit()
    {
        QFETCH(int, layout);
        QFETCH(bool, allowed);
        HalvernTest::PopCollector pops(&host);
        // 15 panes on a decoder of 16, worked without the library (mode 0).
        OfflineCanvas c(3, 2, QSize(640, 240), 16, 0);
        CVideoWallScene scene;
        // Fifteen windows of 2000 units side by side end at 30000, just inside the 30240 units of
        // three columns.
        for (int i = 0; i < 15; ++i)
            scene.listWnd.push_back(window(i + 1, QRect(i * 2000, 0, 2000, 2000)));
        c.canvas.SetScene(scene);
        // The new layout goes to the current window, so one has to be selected first.
        c.canvas.SelectPane(1, 0);
        c.canvas.SetCurWindowLayout(layout);
        // A refused split leaves the window with its single pane, and the user is told why.
        QCOMPARE(c.canvas.GetCurScreen()->PaneCount(), allowed ? 2 : 1);
        QCOMPARE(pops.all(), allowed ? QStringList() : QStringList{"No more windows allowed."});
    }

    void paneGridLines_data()
    {
        // Three panes in a width of 101 are split at 33 and 66. Cutting 2 * 101 / 3 would give 67,
        // so the second line pins down how the width is divided.
        QTest::addColumn<int>("layout");
        QTest::addColumn<QList<int>>("xs");
        QTest::newRow("two panes") << 1 << QList<int>{50};
        QTest::newRow("three panes") << 2 << QList<int>{33, 66};
        QTest::newRow("32 panes draw none") << 18 << QList<int>{};
        QTest::newRow("custom draws none") << 21 << QList<int>{};
    }
    void paneGridLines()
    {
        QFETCH(int, layout);
        QFETCH(QList<int>, xs);
        QList<int> vertical;
        // Vertical lines are those whose ends share an x; horizontal ones are passed over here.
        for (const QLine& l : WallGridLines(layout, 101, 60))
            if (l.x1() == l.x2())
                vertical << l.x1();
        QCOMPARE(vertical, xs);

        // The frame draws them only while its window runs a sequence.
        WallGrid grid;
        grid.resize(101, 60);
        grid.nLayout = layout;
        grid.setStyleSheet(WallGrid::StyleFor(false, false, false));
        // The same frame is painted twice and only bDrawLines changes in between, so every
        // difference between the pictures comes from the split lines.
        const QImage plain = grid.grab().toImage();
        grid.bDrawLines = true;
        const QImage lined = grid.grab().toImage();
        // A line may be painted on the computed column or the one before it, so either will do.
        // Rows 20 to 39 keep away from the frame's own border.
        for (int x : qAsConst(xs)) {
            bool drawn = false;
            for (int px = x - 1; px <= x; ++px)
                for (int y = 20; y < 40; ++y)
                    drawn = drawn || plain.pixel(px, y) != lined.pixel(px, y);
            QVERIFY2(drawn, qPrintable(QString::number(x)));
        }
        // For a layout without lines the switch must not change a single pixel.
        if (xs.isEmpty())
            QCOMPARE(lined, plain);
    }

    void windowInfoShowsTheRecord_data()
    {
        QTest::addColumn<int>("playType");
        QTest::addColumn<int>("task");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("status");
        // Each row holds the expected texts in this order. Task 42 is shown as eight hex digits,
        // 0x0000002a, and the loss rate is already a percentage: 0.25 becomes 0.25%. Unknown
        // values are left blank, and one unknown side blanks the whole resolution. With play type
        // 0 the task, size and loss stay blank although the record has them.
        QTest::addColumn<QStringList>("shown"); // task, resolution, status, loss
        QTest::newRow("playing, capacity exceeded")
            << 2 << 42 << 1920 << 5
            << QStringList{"0x0000002a", "1920X1080", "Insufficient decoding capacity", "0.25%"};
        QTest::newRow("no task, one side unknown, unknown status")
            << 2 << -1 << -1 << 7 << QStringList{"", "", "", "0.25%"};
        QTest::newRow("idle pane shows only the ids")
            << 0 << 42 << 1920 << 1 << QStringList{"", "", "No Stream", ""};
    }
    void windowInfoShowsTheRecord()
    {
        QFETCH(int, playType);
        QFETCH(int, task);
        QFETCH(int, width);
        QFETCH(int, status);
        QFETCH(QStringList, shown);
        CVideoWallSceneSubWndInfo pane;
        pane.nSubWndId = 3;
        pane.nPlayType = playType;
        CVideoWallSceneWndInfo window;
        window.nWndId = 7;
        window.nLayout = 3;
        CVideoWallWndDeCodeInfo info;
        // The decode record carries no ids here, so the 7 and 3 expected below can only come from
        // the window and the pane.
        info.nWndId = -1;
        info.nSplitId = -1;
        info.nTaskId = task;
        info.nWidth = width;
        info.nHeight = 1080;
        info.nStreamStatus = status;
        info.fPacketLossRate = 0.25f;
        WallWndInfo dlg(m_kv, pane, info, window);
        QCOMPARE(dlg.Value("lWindowID")->text(), QString("7"));
        QCOMPARE(dlg.Value("lScreenID")->text(), QString("3"));
        QCOMPARE(
            QStringList({dlg.Value("lTaskID")->text(), dlg.Value("lResolution")->text(),
                         dlg.Value("lStreamStatus")->text(), dlg.Value("lPacketLossRate")->text()}),
            shown);
        // The dialog is never shown, so plain isVisible would be false in any case; isVisibleTo
        // tells whether the box would appear with it.
        QVERIFY(!dlg.PaneCombo()->isVisibleTo(&dlg));
    }

    void windowInfoRefreshQueriesThePane()
    {
        CVideoWallScene scene;
        QCOMPARE(lib()->VideoWallGetCurScene(m_kv, VIDEO_WALL_KV, scene), 0);
        // A reference into the local scene, which therefore has to outlive both dialogs.
        const CVideoWallSceneWndBean& w = scene.listWnd.front();
        CVideoWallLiveParam p;
        p.lWallId = m_kv;
        p.nWndId = w.nWndId;
        p.lChnId = m_cam1;
        // Played straight through the library. The call leaves the new task's number in p, which
        // the dialog's text is compared with below.
        QCOMPARE(lib()->VideoWallRealPlay(p), 0);
        CVideoWallSceneSubWndInfo pane;
        // Play type 2 marks the pane as playing; for an idle one the dialog leaves the task blank.
        // The decode record passed in is empty, so the values can only come from the refresh.
        pane.nPlayType = 2;
        WallWndInfo dlg(m_kv, pane, CVideoWallWndDeCodeInfo(), w);
        dlg.RefreshButton()->click();
        QCOMPARE(dlg.Value("lTaskID")->text(),
                 QStringLiteral("0x%1").arg(p.nTaskNo, 8, 16, QLatin1Char('0')));
        QCOMPARE(dlg.Value("lStreamStatus")->text(), QString("Established"));
        QVERIFY(!dlg.Value("lResolution")->text().isEmpty());

        // A window running a sequence chooses its pane in the combo box.
        WallWndInfo seq(m_kv, pane, CVideoWallWndDeCodeInfo(), w, 5);
        QVERIFY(seq.PaneCombo()->isVisibleTo(&seq));
        QCOMPARE(seq.PaneCombo()->count(), 1);
        QCOMPARE(lib()->VideoWallStopPlay(m_kv, w.nWndId, 0), 0);
    }

    // A scene shown anew has no pane selected until the user clicks one; a
    // refresh of the same scene keeps the pick.
    void aNewSceneSelectsNothingUntilAPaneIsClicked()
    {
        WallScene canvas(true, &host);
        // Connected before the wall is shown, so the signal sent while the scene is first set up
        // is counted too.
        QSignalSpy changed(&canvas, &WallScene::select_changed);
        showLiveWall(canvas);
        QVERIFY(changed.count() > 0);
        QVERIFY(canvas.Windows().size() >= 2);
        QVERIFY(!canvas.GetCurPane());
        for (WallScreen* w : canvas.Windows()) {
            QVERIFY(!w->IsSelected());
            for (WallPane* p : w->Panes())
                QVERIFY(!p->IsSelected());
        }

        WallScreen* second = canvas.Windows().at(1);
        // Forgets the signals of the setup, so the count below comes from the click.
        changed.clear();
        QTest::mouseClick(second->Pane(0), Qt::LeftButton);
        QCOMPARE(canvas.GetCurPane(), second->Pane(0));
        QVERIFY(second->IsSelected() && second->Pane(0)->IsSelected());
        QVERIFY(!canvas.Windows().first()->IsSelected());
        QVERIFY(changed.count() > 0);

        canvas.RefreshScene();
        // The pane is looked up again, since a refresh may make the windows' widgets anew; what
        // has to survive is which pane is picked, not the pointer.
        QCOMPARE(canvas.GetCurPane(), canvas.Windows().at(1)->Pane(0));
    }

    void droppedCameraDecodesInThePane()
    {
        WallScene canvas(true, &host);
        showLiveWall(canvas);
        QVERIFY(!canvas.Windows().isEmpty());
        WallScreen* first = canvas.Windows().first();
        std::unique_ptr<QMimeData> data(HalvernTest::checkedChannelsDrag({m_cam1}));
        // Does not wait, because the busy state checked next would be over by then.
        dropOn(first->Pane(0), data.get(), false);
        // The pane's own task asks the decoder, under the pane's overlay.
        QVERIFY(first->Pane(0)->IsBusy());
        QTRY_VERIFY_WITH_TIMEOUT(!first->Pane(0)->IsBusy(), 10000);

        // The result is checked on both sides: first what the decoder plays, then what the canvas
        // shows. The drop has also made the pane the current one.
        CVideoWallScene scene;
        QCOMPARE(lib()->VideoWallGetCurScene(m_kv, VIDEO_WALL_KV, scene), 0);
        const CVideoWallSceneSubWndInfo& pane = scene.listWnd.front().mapSubWnd.at(0);
        QCOMPARE(pane.lChnId, m_cam1);
        QCOMPARE(pane.nPlayType, 2);
        QVERIFY(pane.nTaskNo > 0);
        QCOMPARE(canvas.GetCurPane(), canvas.Windows().first()->Pane(0));
        QCOMPARE(canvas.GetCurPane()->Channel(), m_cam1);
        QCOMPARE(canvas.GetCurPane()->SubWndInfo().nPlayType, 2);
        // Leaves the wall idle for the next test.
        QCOMPARE(lib()->VideoWallStopPlay(m_kv, first->WndId(), 0), 0);
    }

    void droppedCameraShowsItsPictureInThePane()
    {
        // A child widget is only visible while its parent is, so host has to be on screen before
        // the canvas can be.
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        WallScene canvas(true, &host);
        showLiveWall(canvas);
        canvas.show();
        WallScreen* first = canvas.Windows().first();
        // Kept as a number, because the widget may be replaced when the scene is read again.
        const int wnd = first->WndId();
        QVERIFY(!shownIn(first->Pane(0)).valid);
        std::unique_ptr<QMimeData> data(HalvernTest::checkedChannelsDrag({m_cam1}));
        dropOn(first->Pane(0), data.get());
        // The scene is read again after the library's events: the new pane
        // shows the picture the decoder decodes, the live view's second.
        HalvernTest::PictureStrip strip;
        // The pane is fetched anew on each try, as a refresh may replace it meanwhile. The
        // assignment inside the condition keeps the strip that passed for the checks below.
        QTRY_VERIFY_WITH_TIMEOUT((strip = shownIn(canvas.Windows().first()->Pane(0))).valid, 1000);
        QCOMPARE(strip.chnId, m_cam1);
        // Two seconds are allowed for the time between decoding, painting and reading the clock.
        QVERIFY(qAbs(strip.second - QDateTime::currentSecsSinceEpoch()) <= 2);
        // A later second proves that the picture runs on and is no still image.
        QTRY_VERIFY_WITH_TIMEOUT(shownIn(canvas.Windows().first()->Pane(0)).second > strip.second,
                                 3000);
        QCOMPARE(lib()->VideoWallStopPlay(m_kv, wnd, 0), 0);
        QTRY_VERIFY(!shownIn(canvas.Windows().first()->Pane(0)).valid);
        host.hide();
    }

    void closeButtonStopsWhatThePanePlays()
    {
        WallScene canvas(true, &host);
        showLiveWall(canvas);
        WallScreen* first = canvas.Windows().first();
        const int wnd = first->WndId();
        std::unique_ptr<QMimeData> data(HalvernTest::checkedChannelsDrag({m_cam1}));
        dropOn(first->Pane(0), data.get());
        // Waits for the decoder itself, then refreshes, so that the pane's state strip reflects a
        // stream that is known to play.
        QTRY_VERIFY(libraryPane(m_kv, wnd, 0) && libraryPane(m_kv, wnd, 0)->nPlayType == 2);
        canvas.RefreshScene();
        WallPane* pane = canvas.Windows().first()->Pane(0);
        // Playing: the state strip shows the live mark.
        QVERIFY(pane->StateStrip()->labelStatus->isVisibleTo(pane));
        QVERIFY(pane->StateStrip()->labelStatus->styleSheet().contains("wall-live-status"));
        QVERIFY(!pane->CloseStrip()->isVisibleTo(pane));
        // The close strip appears only under the mouse; a sent Enter event stands for the pointer
        // moving in.
        QEvent enter(QEvent::Enter);
        QCoreApplication::sendEvent(pane, &enter);
        QVERIFY(pane->CloseStrip()->isVisibleTo(pane));
        pane->CloseStrip()->btnClose->click();
        // The library may drop the pane's record or keep an empty one; both mean that nothing
        // plays. The canvas's own scene must have lost the record.
        const CVideoWallSceneSubWndInfo* after = libraryPane(m_kv, wnd, 0);
        QVERIFY(!after || (after->lChnId == 0 && after->nPlayType == 0));
        QCOMPARE(canvas.GetScene().listWnd.front().mapSubWnd.count(0), size_t(0));
    }

    void droppedSequencePlaysOnTheWindow()
    {
        CPatrolBean patrol;
        patrol.name = "Canvas sequence";
        patrol.interval = 30;
        CPatrolRes res;
        res.chnId = m_cam1;
        patrol.resList.push_back(res);
        // Adding the sequence also sets its id, which the drag data below needs.
        QCOMPARE(lib()->PatrolAddElement(patrol), 0);

        WallScene canvas(true, &host);
        showLiveWall(canvas);
        const int wnd = canvas.Windows().first()->WndId();
        std::unique_ptr<QMimeData> data(sequenceNode(patrol.id));
        dropOn(canvas.Windows().first()->Pane(0), data.get());
        const long long bind = canvas.GetBindingOfWindow(wnd);
        QVERIFY(bind > 0);
        // A pane missing from the library's scene counts as channel 0, so the wait goes on until
        // the sequence's first camera arrives.
        QTRY_COMPARE(libraryPane(m_kv, wnd, 0) ? libraryPane(m_kv, wnd, 0)->lChnId : 0, m_cam1);
        canvas.RefreshScene();
        QCOMPARE(canvas.GetBindingOfWindow(wnd), bind);
        WallPane* pane = canvas.Windows().first()->Pane(0);
        QVERIFY(pane->StateStrip()->labelStatus->styleSheet().contains("wall-seq-status"));

        // The windows of one binding: selecting one marks the others.
        QVERIFY(canvas.Windows().size() >= 3);
        // A second binding puts the first two windows together; the third stays outside it.
        // Starting it fills in lBindId, which is needed to delete it below.
        CPatrolSceneWndsBindInfo both;
        both.lPatrolId = patrol.id;
        const int second = canvas.Windows().at(1)->WndId();
        both.vecWndId = {wnd, second};
        QCOMPARE(svc()->VideoWallStartPatrolToScene(m_kv, both), 0);
        // The binding was made past the canvas, which learns of it by reading the scene again.
        canvas.RefreshScene();
        canvas.SelectPane(wnd, 0);
        QVERIFY(canvas.FindScreen(second)->Pane(0)->IsRelated());
        // The selected window itself is not marked as related, only its partner; the partner's
        // frame shows this as a dotted line.
        QVERIFY(!canvas.FindScreen(wnd)->Pane(0)->IsRelated());
        QVERIFY(canvas.FindScreen(second)->Pane(0)->Grid()->styleSheet().contains("dotted"));
        // Selecting a window outside the binding has to take the mark away again.
        canvas.SelectPane(canvas.Windows().at(2)->WndId(), 0);
        QVERIFY(!canvas.FindScreen(second)->Pane(0)->IsRelated());
        QVERIFY(!canvas.FindScreen(second)->Pane(0)->Grid()->styleSheet().contains("dotted"));
        QCOMPARE(svc()->VideoWallDeletePatrolToScene(m_kv, both.lBindId), 0);
        canvas.RefreshScene();
        // Fetched again, because the refreshes since may have replaced the pane.
        pane = canvas.Windows().first()->Pane(0);

        // A camera dropped on the window ends its sequence.
        std::unique_ptr<QMimeData> cam(HalvernTest::checkedChannelsDrag({m_cam1}));
        dropOn(pane, cam.get());
        // -1 stands for a window without a binding.
        QCOMPARE(canvas.GetBindingOfWindow(wnd), -1LL);
        CVideoWallScene scene;
        QCOMPARE(lib()->VideoWallGetCurScene(m_kv, VIDEO_WALL_KV, scene), 0);
        QCOMPARE(scene.nPatrolBindCount, 0);
        QTRY_VERIFY(libraryPane(m_kv, wnd, 0) && libraryPane(m_kv, wnd, 0)->nPlayType == 2);
        QCOMPARE(lib()->VideoWallStopPlay(m_kv, wnd, 0), 0);
    }

    void alarmTakesTheAlarmWindowAndGivesItBack()
    {
        const qint64 cam2 = HalvernTest::firstChannelOf("Camera 02");
        WallScene canvas(true, &host);
        showLiveWall(canvas);
        const int wnd = canvas.Windows().first()->WndId();
        std::unique_ptr<QMimeData> data(HalvernTest::checkedChannelsDrag({m_cam1}));
        dropOn(canvas.Windows().first()->Pane(0), data.get());
        QTRY_VERIFY(libraryPane(m_kv, wnd, 0) && libraryPane(m_kv, wnd, 0)->nPlayType == 2);
        canvas.RefreshScene();
        WallPane* pane = canvas.Windows().first()->Pane(0);
        QMenu menu;
        // Filling the menu also offers the pane's alarm action. It is triggered directly, so the
        // menu never has to open.
        pane->FillContextMenu(menu);
        QVERIFY(menu.actions().contains(pane->ActionSetAlarm()));
        pane->ActionSetAlarm()->trigger();
        QVERIFY(canvas.FindScreen(wnd)->IsAlarmWindow());
        CAlarmKVWallIni* ini = CAlarmKVWallIni::GetInstance();

        // A channel the decoder refuses: the store is not marked alarming.
        canvas.ShowAlarmChannel(987654321);
        // The store is read again before each check, so the test sees what was saved and not what
        // the object still holds.
        ini->Load(CAlarmKVWallIni::ALL);
        QCOMPARE(ini->bIsAlarming, false);
        QVERIFY(!canvas.FindScreen(wnd)->ShowsAlarmVideo());
        canvas.RefreshScene();
        // Plays the first camera again, so the pane has something to give back after the real
        // alarm, whatever the refused one left behind. The reset also deletes the earlier drag
        // data.
        data.reset(HalvernTest::checkedChannelsDrag({m_cam1}));
        dropOn(canvas.FindScreen(wnd)->Pane(0), data.get());
        QTRY_VERIFY(libraryPane(m_kv, wnd, 0) && libraryPane(m_kv, wnd, 0)->nPlayType == 2);

        // A window in full screen leaves it for the alarm.
        const QRect placed = canvas.FindScreen(wnd)->geometry();
        canvas.MaxWindow(canvas.FindScreen(wnd));
        CVideoWallSceneWndBean shown;
        QCOMPARE(lib()->VideoWallGetSceneWnd(m_kv, wnd, shown), 0);
        QVERIFY(shown.nMaxState != 0);

        canvas.ShowAlarmChannel(cam2);
        // The library and the canvas each keep the full screen state, so both are checked, along
        // with the widget's place.
        QCOMPARE(lib()->VideoWallGetSceneWnd(m_kv, wnd, shown), 0);
        QCOMPARE(shown.nMaxState, 0);
        QCOMPARE(canvas.FindScreen(wnd)->Window().nMaxState, 0);
        QCOMPARE(canvas.FindScreen(wnd)->geometry(), placed);
        const CVideoWallSceneSubWndInfo* p = libraryPane(m_kv, wnd, 0);
        QVERIFY(p);
        QCOMPARE(p->lChnId, cam2);
        // Play type 11 is an alarm's picture, while a dropped camera plays as 2.
        QCOMPARE(p->nPlayType, 11);
        ini->Load(CAlarmKVWallIni::ALL);
        QCOMPARE(ini->bIsAlarming, true);
        QCOMPARE(ini->nTaskNo, p->nTaskNo);
        // The store keeps the camera the alarm pushed aside; this is the one shown again when the
        // alarm ends.
        QCOMPARE(ini->mapPanes.at(0).lChnId, m_cam1);

        // The library says the alarm is over: the window shows its camera again.
        HalvernTest::deliverEvent(&canvas, CEventBean(SvcEvent::WALL_ALARM_OVER, 0, 0, 0));
        // Fetched again: p still leads to the scene as it was read before the event.
        p = libraryPane(m_kv, wnd, 0);
        QVERIFY(p);
        QCOMPARE(p->lChnId, m_cam1);
        QCOMPARE(p->nPlayType, 2);
        ini->Load(CAlarmKVWallIni::ALL);
        QCOMPARE(ini->bIsAlarming, false);

        // Ends the window's role as alarm window and saves that as window id -1, so later tests do
        // not find it set.
        canvas.FindScreen(wnd)->ClearAlarm();
        ini->Load(CAlarmKVWallIni::ALL);
        QCOMPARE(ini->wnd.lWndId, -1LL);
        QCOMPARE(lib()->VideoWallStopPlay(m_kv, wnd, 0), 0);
    }

    void paneAudioFromItsMenu()
    {
        WallScene canvas(true, &host);
        showLiveWall(canvas);
        const int wnd = canvas.Windows().first()->WndId();
        WallPane* pane = canvas.Windows().first()->Pane(0);
        QMenu menu;
        pane->FillContextMenu(menu);
        QVERIFY(menu.actions().contains(pane->ActionAudio()));
        QCOMPARE(pane->ActionAudio()->text(), QString("Turn Audio On"));
        {
            // The wall has no output in use yet: the operator picks the first.
            HalvernTest::WhenOpen<WallAudioInfo> choose([](WallAudioInfo* d) {
                d->Combo()->setCurrentIndex(1);
                d->OkButton()->click();
            });
            // The handler above has to be in place before this, since the trigger opens the dialog
            // that it answers. Index 1 is the first real output in the box.
            pane->ActionAudio()->trigger();
            QVERIFY(choose.opened);
        }
        const CVideoWallSceneSubWndInfo* p = libraryPane(m_kv, wnd, 0);
        QVERIFY(p && p->audio.lAudioChnId > 0);
        QVERIFY(pane->StateStrip()->labelAudioOut->isVisibleTo(pane));
        // The action's text is set while the menu is filled, so the menu is built again to see it
        // change from on to off.
        menu.clear();
        pane->FillContextMenu(menu);
        QCOMPARE(pane->ActionAudio()->text(), QString("Turn Audio Off"));
        pane->ActionAudio()->trigger();
        p = libraryPane(m_kv, wnd, 0);
        QVERIFY(!p || p->audio.lAudioChnId == 0);
        QVERIFY(!pane->StateStrip()->labelAudioOut->isVisibleTo(pane));
    }

    void withoutTheLiveRightNothingIsSent()
    {
        // An operator whose menu rights are only 7 and 8, without the one for live video. The
        // service has one session, so the administrator is logged out first.
        CUserBean u;
        u.name = "walls";
        u.password = "Walls-Pw-12";
        u.level = USER_LEVEL_OPERATOR;
        u.menuRights = {7, 8};
        QCOMPARE(lib()->UserAddElement(u), 0);
        QCOMPARE(lib()->SessionLogout(), 0);
        QCOMPARE(lib()->SessionLogin("walls", "Walls-Pw-12", 0), 0);

        WallScene canvas(true, &host);
        showLiveWall(canvas);
        WallPane* pane = canvas.Windows().first()->Pane(0);
        std::unique_ptr<QMimeData> data(HalvernTest::checkedChannelsDrag({m_cam1}));
        dropOn(pane, data.get());
        CChannelBean chn;
        QCOMPARE(lib()->GetChnInfo(m_cam1, chn), 0);
        // The refusal is shown in the pane's own name label, with the camera's name in front.
        QCOMPARE(pane->findChild<QLabel*>("labelName")->text(),
                 QString::fromStdString(chn.name)
                     + ":you do not have device or operate permission");
        CVideoWallScene scene;
        QCOMPARE(lib()->VideoWallGetCurScene(m_kv, VIDEO_WALL_KV, scene), 0);
        const auto& panes = scene.listWnd.front().mapSubWnd;
        // Nothing reached the decoder: the first window has no record for pane 0, or one without a
        // channel.
        QVERIFY(panes.find(0) == panes.end() || panes.at(0).lChnId == 0);

        // Gives the shared service back to the administrator.
        QCOMPARE(lib()->SessionLogout(), 0);
        QCOMPARE(HalvernTest::loginAdmin(), 0);
    }

    // The service is shut down through the library first; only then is the manager's instance
    // deleted.
    void cleanupTestCase()
    {
        lib()->CleanupService();
        CServiceManager::DelInstance();
    }
};

// The class with Q_OBJECT lives in this source file and not in a header, so the generated moc code
// has to be included after it.
HALVERN_TEST_MAIN(TestWallCanvas)
#include "tst_wall_canvas.moc"
