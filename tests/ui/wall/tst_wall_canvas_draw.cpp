// The wall canvas worked with the mouse: windows and LEDs moved and resized
// by their edges, new windows drawn with the right button within what the
// decoder allows (opening mode, bound screens, overlap, pane limit, edge
// snapping and minimum size), window layers, the window-coordinates dialog,
// and the LED panes the canvas makes from its scene with their checks,
// moves, automatic sizing and library commands.

#include "library_events.h"
#include "library_under_test.h"
#include "mouse_input.h"
#include "pop_reader.h"
#include "service_manager.h"
#include "sim_site.h"
#include "skin/style_sheet.h"
#include "test_env.h"
#include "wall/custom_wall.h"
#include "wall/wall_ctrl_panel.h"
#include "wall/wall_ctrl_window.h"
#include "wall/wall_led_info.h"
#include "wall/wall_led_pane.h"
#include "wall/wall_query_record.h"
#include "wall/wall_scene.h"
#include "wall/wall_screen_info.h"
#include "wall_canvas.h"
#include "wall_scene_reads.h"
#include "wall_site.h"
#include "when_open.h"
#include "widgets/custom_btn.h"
#include "widgets/line_edit_ex.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

using HalvernTest::lib;

namespace {

using HalvernTest::sendMouse;

// A screen spans kU positions in both directions whatever its pixel size, so the 3 x 2 test wall
// reaches 30240 x 20160. For a 1080p screen one output pixel is 10080 / 1920 = 5.25 positions
// across and 10080 / 1080 = 9.33 down, which is where most expected numbers below come from.
constexpr int kU = 10080; // positions per screen

// A permissive decoder: windows move, overlap and open anywhere. A test that needs a refusal
// changes just the field it is about, so the refusal can be traced to that field.
CADUCapability baseCap()
{
    CADUCapability cap;
    cap.nMaxWnd = 64;
    cap.nMinWndWidth = 64;
    cap.nMinWndHeight = 64;
    cap.nMaxLed = 8;
    cap.bWndMovable = 1;
    cap.bWndOverlap = 1;
    cap.nWndOpenMode = 3;
    return cap;
}

// Without an explicit number the window's number equals its id. Tests about numbering pass both,
// so that the two can't be mistaken for each other.
CVideoWallSceneWndBean window(int id, const QRect& rect, int layer = 1024, int no = -1)
{
    CVideoWallSceneWndBean w;
    w.nWndId = id;
    w.nWndNo = no < 0 ? id : no;
    w.nLayer = layer;
    w.rcPos = rect;
    return w;
}

// A moveMode of 0 makes a fixed LED and 1 a scrolling one, as the LED counts in
// ledPanesFollowTheScene show.
CVideoWallLEDBean led(long long id, const QRect& area, int moveMode = 0)
{
    CVideoWallLEDBean l;
    l.lLedId = id;
    l.rcArea = area;
    l.font.nMoveMode = moveMode;
    l.strText = "LED";
    return l;
}

// A 3 x 2 wall of 1080p screens on a 960 x 360 canvas (each screen 320 x
// 180 pixels, one pixel 31.5 positions across and 56 down), not stored in
// the library: mode 2 keeps everything on the canvas.
struct Canvas
{
    WallScene canvas{false, nullptr};
    // The size is set before the wall, so the screens are laid out for their final pixels. Screens
    // are numbered from 1, row by row, and screen n is bound to output 100 + n. A number listed in
    // unbound gets no entry in mapBind at all, which is what makes that screen unbound.
    Canvas(CADUCapability cap = baseCap(), int mode = 2, int kind = VIDEO_WALL_KV,
           QList<int> unbound = {}, QSize size = QSize(960, 360))
    {
        canvas.nWorkMode = mode;
        canvas.resize(size);
        CVideoWallInfo wall;
        wall.lWallId = 9001;
        wall.nWallType = kind;
        wall.lDevId = 500;
        wall.nCols = 3;
        wall.nRows = 2;
        wall.nVideoFmt = VIDEO_FMT_1080P25;
        for (int screen = 1; screen <= 6; ++screen)
            if (!unbound.contains(screen))
                wall.mapBind[screen].lChnId = 100 + screen;
        canvas.SetWall(wall, cap);
    }
    // Replaces the whole scene: windows and LEDs not passed again are gone afterwards. The wall id
    // has to match the 9001 given to SetWall in the constructor.
    void setWindows(const QList<CVideoWallSceneWndBean>& windows,
                    const QList<CVideoWallLEDBean>& leds = {})
    {
        CVideoWallScene scene;
        scene.lWallId = 9001;
        for (const CVideoWallSceneWndBean& w : windows)
            scene.listWnd.push_back(w);
        for (const CVideoWallLEDBean& l : leds)
            scene.listLed.push_back(l);
        canvas.SetScene(scene);
    }
    // Read from the canvas's scene records and not from the widgets, so a test sees what would be
    // stored, in positions, rather than rounded pixels.
    QList<QRect> rects()
    {
        QList<QRect> out;
        for (const CVideoWallSceneWndBean& w : canvas.GetScene().listWnd)
            out << w.rcPos;
        return out;
    }
    // A right-button drag on the canvas, in canvas pixels.
    void rightDrag(QPoint from, QPoint to)
    {
        // The last two arguments follow Qt's mouse events: the button that caused the event, then
        // the buttons held after it. A move therefore has no causing button but the right one
        // held, and the release has the right button as its cause and none held.
        sendMouse(&canvas, QEvent::MouseButtonPress, from, Qt::RightButton, Qt::RightButton);
        sendMouse(&canvas, QEvent::MouseMove, to, Qt::NoButton, Qt::RightButton);
        sendMouse(&canvas, QEvent::MouseButtonRelease, to, Qt::RightButton, Qt::NoButton);
    }
};

// A left-button drag sent to a pane, the pointer's edge found by a hover
// first as the real pointer would.
void leftDrag(QWidget* w, QPoint from, QPoint to)
{
    // A resize depends on the edge code found while no button is down. Without this hover the drag
    // would start with the code left by an earlier pointer position.
    HalvernTest::hover(w, from);
    HalvernTest::drag(w, from, to);
}

} // namespace

// Qt Test runs initTestCase first, then the tests in the order they are declared, then
// cleanupTestCase. The live tests share one library and its walls, so what one of them changes
// there is still there for the next. Tests built on Canvas share nothing.
class TestWallCanvasDraw : public QObject
{
    Q_OBJECT
    QWidget host;
    // Ids of the library's KV wall and decoder wall, filled by initTestCase; -1 means not found,
    // and the checks for > 0 catch that.
    qint64 m_kv = -1;
    qint64 m_dc = -1;

private slots:
    void initTestCase()
    {
        HalvernTest::WallSite site;
        // A failed check in initTestCase makes Qt Test skip all the tests, so none of them has to
        // ask whether the library started or the walls exist.
        QVERIFY(HalvernTest::startWallSite(site));
        m_kv = site.kv.lWallId;
        QVERIFY(m_kv > 0);
        for (const CVideoWallInfo& w : site.walls)
            if (w.nWallType == VIDEO_WALL_DC)
                m_dc = w.lWallId;
        QVERIFY(m_dc > 0);
        host.resize(1200, 800);
    }

    // ---- window base: edges, moves, resizes, locks ----

    void edgeUnderThePointer_data()
    {
        // The codes are 0 top, 1 bottom, 2 left, 3 right, 4 top-left, 5 bottom-left, 6
        // bottom-right, 7 top-right and 8 for the inside. The border is three pixels deep: offsets
        // 0 to 2 count as an edge and 3 no longer does. On the far sides of a 320 x 180 window
        // that means x from 317 and y from 177.
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<int>("edge");
        QTest::addColumn<int>("cursor");
        QTest::newRow("top-left pixel") << QPoint(0, 0) << 4 << int(Qt::SizeFDiagCursor);
        QTest::newRow("two inside") << QPoint(2, 2) << 4 << int(Qt::SizeFDiagCursor);
        QTest::newRow("three inside") << QPoint(3, 3) << 8 << int(Qt::ArrowCursor);
        QTest::newRow("bottom-right") << QPoint(319, 179) << 6 << int(Qt::SizeFDiagCursor);
        QTest::newRow("bottom-left") << QPoint(0, 179) << 5 << int(Qt::SizeBDiagCursor);
        QTest::newRow("top-right") << QPoint(319, 0) << 7 << int(Qt::SizeBDiagCursor);
        QTest::newRow("left") << QPoint(1, 90) << 2 << int(Qt::SizeHorCursor);
        QTest::newRow("right") << QPoint(318, 90) << 3 << int(Qt::SizeHorCursor);
        QTest::newRow("top") << QPoint(160, 2) << 0 << int(Qt::SizeVerCursor);
        QTest::newRow("bottom") << QPoint(160, 177) << 1 << int(Qt::SizeVerCursor);
    }
    void edgeUnderThePointer()
    {
        QFETCH(QPoint, at);
        QFETCH(int, edge);
        QFETCH(int, cursor);
        Canvas c;
        // Position and size here: the window covers kU to 2 * kU - 1, the second screen of the top
        // row, which is canvas pixels 320 to 639. The points in the table are relative to this
        // widget.
        c.setWindows({window(1, QRect(kU, 0, kU, kU))});
        WallScreen* w = c.canvas.Windows().first();
        QCOMPARE(w->geometry(), QRect(320, 0, 320, 180));
        HalvernTest::hover(w, at);
        QCOMPARE(w->EdgeCode(), edge);
        QCOMPARE(int(w->cursor().shape()), cursor);
    }

    // The window starts on the second screen. By -1000 pixels its left side would land at 320 -
    // 1000 = -680, so it is held at 0. By +1000 it would land at 1320 and 1000, and is held at 640
    // and 180, the last screen. Two pixels would be 63 positions, yet the record must not change.
    void moveKeepsTheWindowOnTheWall_data()
    {
        QTest::addColumn<QPoint>("by");
        QTest::addColumn<QRect>("stored");
        // Past the left border the window stops at 0, with exactly its size
        // in positions.
        QTest::newRow("past the left")
            << QPoint(-1000, 0) << QRect(QPoint(0, 0), QPoint(kU - 1, kU - 1));
        // Past the right and bottom borders its far side touches the wall.
        QTest::newRow("past the bottom right")
            << QPoint(1000, 1000) << QRect(QPoint(2 * kU, kU), QPoint(3 * kU - 1, 2 * kU - 1));
        // Two pixels are rounding: the window stays where it is stored.
        QTest::newRow("two pixels")
            << QPoint(2, 0) << QRect(QPoint(kU, 0), QPoint(2 * kU - 1, kU - 1));
    }
    void moveKeepsTheWindowOnTheWall()
    {
        QFETCH(QPoint, by);
        QFETCH(QRect, stored);
        Canvas c;
        // QRect built from two points includes both, so the last position is 2 * kU - 1 and the
        // window is exactly kU wide. Ending at 2 * kU would put it one position into the next
        // screen.
        c.setWindows({window(1, QRect(QPoint(kU, 0), QPoint(2 * kU - 1, kU - 1)))});
        WallScreen* w = c.canvas.Windows().first();
        // The point (100, 100) is well inside the three-pixel border, so the drag moves the window
        // and resizes nothing.
        leftDrag(w, QPoint(100, 100), QPoint(100, 100) + by);
        QCOMPARE(c.rects(), QList<QRect>{stored});
        QRect px;
        // The widget must sit where its stored rectangle converts to, otherwise the next scene
        // would make it jump by the rounding difference.
        c.canvas.OnPos2Screen(stored, px);
        QCOMPARE(w->geometry(), px);
    }

    // The drags build on each other: each starts from the geometry the one before left, so their
    // order can't be changed without new numbers.
    void resizeByEdgesAndCorners()
    {
        Canvas c;
        c.setWindows({window(1, QRect(QPoint(kU, 0), QPoint(2 * kU - 1, kU - 1)))});
        WallScreen* w = c.canvas.Windows().first();
        // Minimum: 64 output pixels are 10 x 10 canvas pixels here.
        QCOMPARE(w->minimumSize(), QSize(10, 10));
        // The right side follows the pointer: (800 - 1) px is position 25168.
        leftDrag(w, QPoint(318, 90), QPoint(480, 90));
        // The pointer ends at 320 + 480 = 800 on the canvas, so the last covered pixel is 799, and
        // 799 x 31.5 = 25168.5 is cut to 25168. The other three sides keep their stored positions.
        QCOMPARE(c.rects().first(), QRect(QPoint(kU, 0), QPoint(25168, kU - 1)));
        QRect px;
        c.canvas.OnPos2Screen(c.rects().first(), px);
        QCOMPARE(w->geometry(), px);
        // The top dragged to within the minimum height of the bottom stays.
        const QRect before = w->geometry();
        // With the bottom at 180 and the pointer at 175 just 5 pixels of height would be left,
        // under the minimum of 10, so the top is not moved at all rather than stopped at the
        // minimum.
        leftDrag(w, QPoint(160, 1), QPoint(160, 175));
        QCOMPARE(w->geometry().top(), before.top());
        // A left side dragged past the canvas's border stops at 0.
        leftDrag(w, QPoint(1, 90), QPoint(-500, 90));
        QCOMPARE(w->geometry().left(), 0);
        QCOMPARE(c.rects().first().left(), 0);
        // A resize by the left side must leave the right one alone. Still finding 25168 after the
        // pixel conversions shows that the untouched side is not recomputed from the widget.
        QCOMPARE(c.rects().first().right(), 25168);
    }

    // A window counts as locked for either of two reasons: its own record says so, or the decoder
    // can't move windows. Each row sets just one of them.
    void lockedWindowStaysPut_data()
    {
        QTest::addColumn<int>("locked");
        QTest::addColumn<int>("movable");
        QTest::newRow("locked record") << 1 << 1;
        QTest::newRow("decoder without moves") << 0 << 0;
    }
    void lockedWindowStaysPut()
    {
        QFETCH(int, locked);
        QFETCH(int, movable);
        CADUCapability cap = baseCap();
        cap.bWndMovable = movable;
        Canvas c(cap);
        CVideoWallSceneWndBean bean = window(1, QRect(QPoint(kU, 0), QPoint(2 * kU - 1, kU - 1)));
        bean.bLocked = locked;
        c.setWindows({bean});
        WallScreen* w = c.canvas.Windows().first();
        QVERIFY(w->IsLocked());
        const QRect geometry = w->geometry();
        HalvernTest::hover(w, QPoint(0, 0));
        // The corner would show a diagonal resize cursor on a free window, as in
        // edgeUnderThePointer. A locked one keeps the arrow, so it doesn't offer what it will
        // refuse.
        QCOMPARE(int(w->cursor().shape()), int(Qt::ArrowCursor));
        int moved = 0;
        // Counts the pane's reports of a move. An unchanged geometry alone would not show that a
        // locked window also stays silent towards the canvas.
        connect(w, &WallPaneBase::pane_moved, [&moved](QRect&) { ++moved; });
        // Once from the inside and once from a corner, since moving and resizing are separate ways
        // to change the geometry and the lock has to stop both.
        leftDrag(w, QPoint(100, 100), QPoint(400, 150));
        leftDrag(w, QPoint(0, 0), QPoint(50, 50));
        QCOMPARE(w->geometry(), geometry);
        QCOMPARE(moved, 0);
        QCOMPARE(c.rects().first(), bean.rcPos);
    }

    void paneWithoutAWallIsNotPlaced()
    {
        QWidget parent;
        // The pane is given the addresses of these extents, not their values, so they have to
        // outlive it; declared before the pane, they are destroyed after it. A width of 0 stands
        // for no wall.
        int ex = 0;
        int ey = 20160;
        WallPaneBase pane(&ex, &ey, &parent);
        pane.setGeometry(5, 6, 70, 80);
        int asked = 0;
        // The pane doesn't convert positions itself but asks for it through this signal. With an
        // extent of 0 it must not even ask, and so keeps the geometry set by hand.
        connect(&pane, &WallPaneBase::convert_pos_2_screen,
                [&asked](const QRect&, QRect&) { ++asked; });
        pane.SetPos(QRect(0, 0, 100, 100));
        QCOMPARE(asked, 0);
        QCOMPARE(pane.geometry(), QRect(5, 6, 70, 80));
        ex = 30240; // read at every use: the new extent counts at once
        connect(&pane, &WallPaneBase::convert_pos_2_screen,
                [](const QRect&, QRect& px) { px = QRect(1, 2, 30, 40); });
        // The same rectangle as in the first call. It must be placed now even though the position
        // didn't change, so the pane can't skip a call because it was given the same rectangle
        // before.
        pane.SetPos(QRect(0, 0, 100, 100));
        QCOMPARE(pane.geometry(), QRect(1, 2, 30, 40));
        QCOMPARE(pane.PosRect(), QRect(0, 0, 100, 100));
    }

    // ---- drawing windows with the right button ----

    void rightDragOpensAWindow()
    {
        // The numbers 1, 2 and 4 leave a gap at 3, and the layers end at 1026. The new window
        // should take the lowest free number, 3, and the layer above the highest, 1027. The three
        // windows are tiny and lie at the left border, clear of the drag.
        Canvas c;
        c.setWindows({window(1, QRect(0, 0, 100, 100), 1024, 1),
                      window(2, QRect(0, 200, 100, 100), 1025, 2),
                      window(4, QRect(0, 400, 100, 100), 1026, 4)});
        QSignalSpy selected(&c.canvas, &WallScene::sig_SelectScreen);
        c.rightDrag(QPoint(40, 20), QPoint(200, 120));
        QCOMPARE(c.canvas.Windows().size(), 4);
        const CVideoWallSceneWndBean added = c.canvas.GetScene().listWnd.back();
        // With 31.5 positions per pixel across and 56 down, (40, 20) becomes (1260, 1120) and
        // (200, 120) becomes (6300, 6720). Every side is too far from a screen edge to snap.
        QCOMPARE(added.rcPos, QRect(QPoint(1260, 1120), QPoint(6300, 6720)));
        QCOMPARE(added.nWndNo, 3);
        // A window drawn anywhere isn't tied to one screen's output, so it carries the wall's
        // device id, 500. In the one-screen mode it would carry the output of its screen.
        QCOMPARE(added.lOutputChnId, 500LL);
        QCOMPARE(added.nLayer, 1027);
        QVERIFY(added.nWndId < 0); // offline ids count down
        // The new window becomes the selected one, and this is announced once, not once for adding
        // and once more for selecting.
        QCOMPARE(c.canvas.GetCurScreen()->WndId(), added.nWndId);
        QCOMPARE(selected.count(), 1);
        QVERIFY(!c.canvas.RightButtonHeld());
        QVERIFY(c.canvas.RubberBand().isNull());
    }

    // The press decides whether a drag draws. The first row starts in the margin and ends on the
    // wall, and still nothing may be drawn.
    void dragsThatDrawNothing_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("button");
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        QTest::newRow("from the black margin")
            << 2 << int(Qt::RightButton) << QPoint(100, 400) << QPoint(300, 300);
        QTest::newRow("left button")
            << 2 << int(Qt::LeftButton) << QPoint(40, 20) << QPoint(200, 120);
        QTest::newRow("read-only canvas")
            << 0 << int(Qt::RightButton) << QPoint(40, 20) << QPoint(200, 120);
    }
    void dragsThatDrawNothing()
    {
        QFETCH(int, mode);
        QFETCH(int, button);
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        HalvernTest::PopCollector pops(&host);
        // The canvas is 450 high here, but a 3 x 2 wall of 16:9 screens as wide as 960 needs just
        // 360. That leaves the margin below the wall, where the press at y = 400 falls.
        Canvas c(baseCap(), mode, VIDEO_WALL_KV, {}, QSize(960, 450));
        const auto b = Qt::MouseButton(button);
        sendMouse(&c.canvas, QEvent::MouseButtonPress, from, b, b);
        sendMouse(&c.canvas, QEvent::MouseMove, to, Qt::NoButton, b);
        // Checked between the move and the release, while a drawing in progress would have a
        // rectangle. After the release it would be null in either case.
        QVERIFY(c.canvas.RubberBand().isNull());
        sendMouse(&c.canvas, QEvent::MouseButtonRelease, to, b, Qt::NoButton);
        QVERIFY(c.canvas.Windows().isEmpty());
        // These drags are ignored rather than refused: the user gets no message, unlike in
        // drawingRefusals.
        QCOMPARE(pops.all(), QStringList());
    }

    void rightPressOnAWindowNeverReachesTheCanvas()
    {
        Canvas c;
        c.setWindows({window(1, QRect(0, 0, kU, kU))});
        WallScreen* w = c.canvas.Windows().first();
        // Sent to the pane inside the window. Qt passes an unhandled mouse event on to the parent
        // widget, so without the window stopping it this press would reach the canvas and start a
        // drawing.
        sendMouse(w->Pane(0), QEvent::MouseButtonPress, QPoint(50, 50), Qt::RightButton,
                  Qt::RightButton);
        QVERIFY(!c.canvas.RightButtonHeld());
        sendMouse(w->Pane(0), QEvent::MouseButtonRelease, QPoint(50, 50), Qt::RightButton,
                  Qt::NoButton);
        sendMouse(&c.canvas, QEvent::MouseButtonPress, QPoint(500, 50), Qt::RightButton,
                  Qt::RightButton);
        QVERIFY(c.canvas.RightButtonHeld());
        // While the canvas draws, its windows take no input, so a drag that passes over one stays
        // with the canvas. The release has to lift this again, or the windows would stay dead to
        // the mouse.
        QVERIFY(w->IsInputBlocked());
        QCOMPARE(c.canvas.cursor().shape(), Qt::CrossCursor);
        sendMouse(&c.canvas, QEvent::MouseButtonRelease, QPoint(500, 50), Qt::RightButton,
                  Qt::NoButton);
        QVERIFY(!w->IsInputBlocked());
    }

    // Every drag starts at (400, 20) on the second screen, which is free and bound, so the refusal
    // comes from the capability or from where the drag ends. The first screen is already filled by
    // a window.
    void drawingRefusals_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("openMode");
        QTest::addColumn<int>("overlap");
        QTest::addColumn<int>("maxWnd");
        QTest::addColumn<QList<int>>("unbound");
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<QString>("message");
        const QList<int> none;
        QTest::newRow("opening not supported")
            << int(VIDEO_WALL_KV) << 0 << 1 << 64 << none << QPoint(600, 100)
            << "Window opening is not supported.";
        // x = 100 is left of 320, so the drag runs back into the window on the first screen, and
        // this decoder has overlap switched off.
        QTest::newRow("into a window")
            << int(VIDEO_WALL_KV) << 3 << 0 << 64 << none << QPoint(100, 100)
            << "Overlapping windows is not supported.";
        // Screen 3 covers x from 640 to 959 in the top row. The drag starts on a bound screen, but
        // its far corner at x = 700 lies on this one, and one corner is enough for a refusal.
        QTest::newRow("corner on an unbound screen")
            << int(VIDEO_WALL_KV) << 3 << 1 << 64 << QList<int>{3} << QPoint(700, 100)
            << "Window opening is not allowed on areas that are not bound to any decoding "
               "channel.";
        // Mode 2 is used because a decoder wall opens nothing in mode 3, as anywhereNeedsAKvWall
        // shows. The limit of 1 is used up by the window already there.
        QTest::newRow("pane limit") << int(VIDEO_WALL_DC) << 2 << 1 << 1 << none << QPoint(600, 100)
                                    << "No more windows allowed.";
    }
    void drawingRefusals()
    {
        QFETCH(int, kind);
        QFETCH(int, openMode);
        QFETCH(int, overlap);
        QFETCH(int, maxWnd);
        QFETCH(QList<int>, unbound);
        QFETCH(QPoint, to);
        QFETCH(QString, message);
        HalvernTest::PopCollector pops(&host);
        CADUCapability cap = baseCap();
        cap.nWndOpenMode = openMode;
        cap.bWndOverlap = overlap;
        cap.nMaxWnd = maxWnd;
        Canvas c(cap, 2, kind, unbound);
        c.setWindows({window(1, QRect(QPoint(0, 0), QPoint(kU - 1, kU - 1)))});
        c.rightDrag(QPoint(400, 20), to);
        // The count stays at the one window from before: a refused drawing must not leave a
        // half-made window in the list.
        QCOMPARE(c.canvas.Windows().size(), 1);
        QVERIFY(pops.all().contains(message));
    }

    // One drag gives three results. It runs from (400, 20) on screen 2 to (700, 200) on screen 6,
    // so mode 1 takes screen 2, mode 2 takes the block from screen 2 to screen 6, and mode 3 takes
    // the drawn rectangle: 400 x 31.5 = 12600 and 200 x 56 = 11200.
    void openingModesPlaceTheWindow_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("openMode");
        QTest::addColumn<QRect>("rect");
        // Output 102 is what screen 2 is bound to (100 + 2). A window that may cover several
        // screens has no single output and gets the device id, 500.
        QTest::addColumn<qint64>("output");
        // One screen: exactly the screen under the top-left corner, on its
        // output.
        QTest::newRow("one screen")
            << int(VIDEO_WALL_DC) << 1 << QRect(QPoint(kU, 0), QPoint(2 * kU - 1, kU - 1))
            << qint64(102);
        // Whole screens: from the first screen's corner to the last one's.
        QTest::newRow("whole screens")
            << int(VIDEO_WALL_DC) << 2 << QRect(QPoint(kU, 0), QPoint(3 * kU - 1, 2 * kU - 1))
            << qint64(500);
        // Anywhere, on a KV wall: where it was drawn.
        QTest::newRow("anywhere") << int(VIDEO_WALL_KV) << 3
                                  << QRect(QPoint(12600, 1120), QPoint(22050, 11200))
                                  << qint64(500);
    }
    void openingModesPlaceTheWindow()
    {
        QFETCH(int, kind);
        QFETCH(int, openMode);
        QFETCH(QRect, rect);
        QFETCH(qint64, output);
        CADUCapability cap = baseCap();
        cap.nWndOpenMode = openMode;
        Canvas c(cap, 2, kind);
        c.rightDrag(QPoint(400, 20), QPoint(700, 200));
        QCOMPARE(c.rects(), QList<QRect>{rect});
        QCOMPARE(c.canvas.GetScene().listWnd.front().lOutputChnId, output);
    }

    // The same drag with the same open mode makes a window on a KV wall in the test above, so the
    // wall's type alone makes the difference here.
    void anywhereNeedsAKvWall()
    {
        CADUCapability cap = baseCap();
        cap.nWndOpenMode = 3;
        Canvas c(cap, 2, VIDEO_WALL_DC);
        c.rightDrag(QPoint(400, 20), QPoint(700, 200));
        QVERIFY(c.canvas.Windows().isEmpty());
    }

    // A side that snaps goes to the border on its own side of the boundary. Coming from above kU
    // it lands on kU (kU + 300), and coming from below on the last position before it (9700
    // becomes kU - 1, and 2 * kU - 300 becomes 2 * kU - 1).
    void snapAndMinimumSize_data()
    {
        QTest::addColumn<QRect>("in");
        QTest::addColumn<QRect>("snapped");
        QTest::addColumn<QRect>("grown");
        QTest::newRow("300 from an edge snaps")
            << QRect(QPoint(kU + 300, 9700), QPoint(2 * kU - 300, 15000))
            << QRect(QPoint(kU, kU - 1), QPoint(2 * kU - 1, 15000))
            << QRect(QPoint(kU, kU - 1), QPoint(2 * kU - 1, 15000));
        // At 600 nothing snaps. The width is 1599 - 600 = 999, below 2520, so the right side moves
        // to 600 + 2520 = 3120 past kU. The height of 4400 is enough and stays.
        QTest::newRow("600 from an edge stays")
            << QRect(QPoint(kU + 600, 600), QPoint(kU + 1599, 5000))
            << QRect(QPoint(kU + 600, 600), QPoint(kU + 1599, 5000))
            << QRect(QPoint(kU + 600, 600), QPoint(kU + 3120, 5000));
        // Growing to the right would need 29000 + 2520 = 31520, beyond the wall's 30240. So the
        // right side goes to the wall's end and the left to 30240 - 2520 = 27720. The height still
        // grows downwards, from 2000 to 4520, where there is room.
        QTest::newRow("at the right end it grows to the left")
            << QRect(QPoint(29000, 2000), QPoint(29600, 3000))
            << QRect(QPoint(29000, 2000), QPoint(29600, 3000))
            << QRect(QPoint(30240 - 2520, 2000), QPoint(30240, 4520));
    }
    void snapAndMinimumSize()
    {
        QFETCH(QRect, in);
        QFETCH(QRect, snapped);
        QFETCH(QRect, grown);
        CADUCapability cap = baseCap();
        // 480 x 5.25 and 270 x 9.33 both give 2520, so one number serves for the width and the
        // height in the table.
        cap.nMinWndWidth = 480; // 2520 x 2520 positions on 1080p screens
        cap.nMinWndHeight = 270;
        Canvas c(cap);
        QRect r = in;
        c.canvas.SnapToScreenEdges(r);
        QCOMPARE(r, snapped);
        // Works on the already snapped rectangle. The order matters, since snapping can shorten a
        // rectangle and a check made before it could let one through that is too small.
        c.canvas.EnsureMinWindowSize(r);
        QCOMPARE(r, grown);
        // Starts at the left end of the wall, where there is room on the right: 1000 + 2520 =
        // 3520, and the left side stays.
        QRect small(QPoint(1000, 0), QPoint(1999, 5000));
        c.canvas.EnsureMinWindowSize(small);
        QCOMPARE(small.right(), 3520);
    }

    void windowByCoordinatesOpensExactly()
    {
        Canvas c;
        QSignalSpy coords(&c.canvas, &WallScene::show_screen_coord);
        bool previewShown = false;
        // Set up before the call that opens the dialog, because that call returns after the dialog
        // has closed. The callback fills in and confirms the dialog while it is open.
        HalvernTest::WhenOpen<WallScreenInfo> fill([&](WallScreenInfo* dlg) {
            dlg->edit_X->setText("50");
            dlg->edit_Y->setText("20");
            dlg->edit_Width->setText("600");
            dlg->edit_Height->setText("400");
            // The canvas itself is not on screen, so isVisible() would be false for all its
            // children. isVisibleTo() asks whether the preview would show if the canvas did. The
            // width is checked too, because an empty preview would count as shown.
            previewShown = c.canvas.AreaPreview()->isVisibleTo(&c.canvas)
                           && c.canvas.AreaPreview()->width() > 0;
            dlg->btnOk->click();
        });
        c.canvas.OpenWindowByCoord();
        QVERIFY(fill.opened);
        QVERIFY(previewShown);
        QVERIFY(!c.canvas.AreaPreview()->isVisibleTo(&c.canvas));
        // Expected rectangle: 20 x 9.33 = 186.7 is cut to 186, the right side is (50 + 600) x 5.25
        // = 3412.5, cut to 3412, and the bottom is (20 + 400) x 9.33 = 3920. Coordinates typed by
        // hand are kept as typed, where a drawing that close to the edge would have snapped.
        QCOMPARE(coords.count(), 2);
        // 50 output pixels are 262 positions: not snapped to the edge.
        QCOMPARE(c.rects(), QList<QRect>{QRect(QPoint(262, 186), QPoint(3412, 3920))});
    }

    // ---- layers ----

    void layersToTopAndBottom()
    {
        Canvas c;
        c.setWindows({window(1, QRect(0, 0, 5000, 5000), 1024),
                      window(2, QRect(2000, 2000, 5000, 5000), 1025)});
        // The next layer is one above the highest in use, so it follows the scene and needs no
        // counter of its own.
        QCOMPARE(c.canvas.NextLayer(), 1026);
        WallScreen* first = c.canvas.FindScreen(1);
        WallScreen* second = c.canvas.FindScreen(2);
        c.canvas.OnScreenToTop(first);
        QCOMPARE(first->Window().nLayer, 1026);
        // Windows() is in stacking order, bottom first, so the topmost window is the last one. The
        // tests below rely on this as well.
        QCOMPARE(c.canvas.Windows().last(), first);
        // The topmost window is on top already.
        c.canvas.OnScreenToTop(first);
        // Raising the topmost window again must not use up a layer. Otherwise repeated clicks
        // would drive the numbers up without changing anything on the canvas.
        QCOMPARE(first->Window().nLayer, 1026);
        QCOMPARE(c.canvas.NextLayer(), 1027);

        Canvas low;
        low.setWindows(
            {window(1, QRect(0, 0, 5000, 5000), 11), window(2, QRect(2000, 2000, 5000, 5000), 12)});
        WallScreen* a = low.canvas.FindScreen(1);
        WallScreen* b = low.canvas.FindScreen(2);
        low.canvas.OnScreenToBottom(b);
        // The bottom takes one below the lowest layer in use: 11 - 1 = 10, which is still allowed.
        QCOMPARE(b->Window().nLayer, 10);
        QCOMPARE(low.canvas.Windows().first(), b);
        // Below 10: every window renumbered from 1024 in stacking order.
        low.canvas.OnScreenToBottom(a);
        // Going below 10 would give the first window layer 9, so all are renumbered instead: it
        // goes to the bottom with 1024 and the other follows with 1025. The widgets stay the same
        // objects, which is why pointers can be compared.
        QCOMPARE(low.canvas.Windows(), (QList<WallScreen*>{a, b}));
        QCOMPARE(a->Window().nLayer, 1024);
        QCOMPARE(b->Window().nLayer, 1025);
        QCOMPARE(low.canvas.NextLayer(), 1026);
        Q_UNUSED(second);
    }

    // "Bottom" of the control panel's window strip on the live decoder wall,
    // whose windows move and overlap: the library keeps the selected window
    // below the other, and the canvas shows the other window where they
    // overlap, also once the library's events about the change have been
    // handled ("Selected window always on top" is on).
    void bottomSendsTheSelectedWindowBelowTheOthers()
    {
        WallScene canvas(true, &host);
        // The windows cover 0 to 5999 and 3000 to 8999 both ways, so they share the square from
        // 3000 to 5999. The point tested below, 4500, lies in its middle.
        QVERIFY(HalvernTest::openLiveCanvas(
            canvas, m_dc, {QRect(0, 0, 6000, 6000), QRect(3000, 3000, 6000, 6000)}, 0));
        QVERIFY(canvas.Capability().bWndMovable && canvas.Capability().bWndOverlap);
        WallCtrlPanel panel;
        panel.SetScene(&canvas);
        // As the operation page does: the strip follows the selected pane.
        connect(&canvas, &WallScene::select_changed, &panel,
                [&] { panel.SetCurPane(canvas.GetCurPane()); });
        const int under = canvas.Windows().first()->WndId();
        const int over = canvas.Windows().last()->WndId();
        const QPoint overlap(canvas.PosToCanvasX(4500), canvas.PosToCanvasY(4500));
        // childAt() gives the innermost widget at the point, which may be a pane or a label, so
        // the loop climbs through the parents until it meets a window. The result is 0 when there
        // is no window at that point.
        auto windowAt = [&](const QPoint& at) {
            for (QWidget* w = canvas.childAt(at); w; w = w->parentWidget())
                if (auto* window = qobject_cast<WallScreen*>(w))
                    return window->WndId();
            return 0;
        };
        QCOMPARE(windowAt(overlap), over);
        WallPane* pane = canvas.FindScreen(over)->Pane(0);
        // Clicking through the real pane makes the canvas select the window and tell the panel.
        // Setting the selection directly would skip the connection that enables the strip's
        // buttons.
        QTest::mouseClick(pane, Qt::LeftButton, {}, pane->mapFrom(&canvas, overlap));
        QCOMPARE(canvas.GetCurScreen()->WndId(), over);
        QVERIFY(panel.WindowPage()->btnBottom->isEnabled());
        panel.WindowPage()->btnBottom->click();
        // The library reports the layer change through events that arrive later. They are handled
        // here, before the checks, since handling them could bring the selected window to the
        // front again.
        HalvernTest::deliverLibraryEvents();
        // Read from the library and not from the canvas, so the check can't pass on a change that
        // was made on the canvas alone.
        const CVideoWallScene stored = HalvernTest::wallSceneOf(m_dc);
        QCOMPARE(int(stored.listWnd.size()), 2);
        QMap<int, int> layers;
        for (const CVideoWallSceneWndBean& w : stored.listWnd)
            layers[w.nWndId] = w.nLayer;
        QVERIFY(layers.value(over) < layers.value(under));
        // The window sent down stays selected, and even so the other one is seen at the overlap.
        // Being selected must not undo the user's choice of "bottom".
        QCOMPARE(canvas.GetCurScreen()->WndId(), over);
        QCOMPARE(windowAt(overlap), under);
    }

    // The windows can still be moved here; what is switched off is overlap. Without overlap there
    // is no stacking to change, so OnScreenToTop leaves layer 1024 although the other window has
    // 1025.
    void layersNeedAMovableDecoder()
    {
        CADUCapability cap = baseCap();
        cap.bWndOverlap = 0;
        Canvas c(cap);
        c.setWindows(
            {window(1, QRect(0, 0, 5000, 5000), 1024), window(2, QRect(kU, 0, 5000, 5000), 1025)});
        c.canvas.OnScreenToTop(c.canvas.FindScreen(1));
        QCOMPARE(c.canvas.FindScreen(1)->Window().nLayer, 1024);
    }

    // By id, the windows sit at the lower left, the upper right of it and the upper left, so the
    // order by position is 3, 2, 1. On a KV wall window 3 gets number 1 and window 1 gets number
    // 3. A decoder wall keeps the numbers it had.
    void renumberByPosition_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QList<int>>("numbers");
        // Top edge first, then left to right on one top edge.
        QTest::newRow("KV wall") << int(VIDEO_WALL_KV) << QList<int>{3, 2, 1};
        QTest::newRow("decoder wall") << int(VIDEO_WALL_DC) << QList<int>{1, 2, 3};
    }
    void renumberByPosition()
    {
        QFETCH(int, kind);
        QFETCH(QList<int>, numbers);
        Canvas c(baseCap(), 2, kind);
        c.setWindows({window(1, QRect(0, kU, 5000, 5000), 1024, 1),
                      window(2, QRect(kU, 0, 5000, 5000), 1025, 2),
                      window(3, QRect(0, 0, 5000, 5000), 1026, 3)});
        c.canvas.SortWindowsByPos();
        QList<int> got;
        for (int id : {1, 2, 3})
            got << c.canvas.FindScreen(id)->Window().nWndNo;
        QCOMPARE(got, numbers);
    }

    void renumberReachesTheLibrary()
    {
        HalvernTest::PopCollector pops(&host);
        WallScene canvas(true, &host);
        QVERIFY(HalvernTest::showLiveWall(canvas, m_kv));
        // With a single window every order is the right one, and the test would prove nothing.
        QVERIFY(canvas.Windows().size() >= 2);
        // Numbers the wrong way round: renumbering puts them back in place.
        CVideoWallScene scene;
        QCOMPARE(lib()->VideoWallGetCurScene(m_kv, VIDEO_WALL_KV, scene), 0);
        const int count = int(scene.listWnd.size());
        int no = count;
        for (CVideoWallSceneWndBean& w : scene.listWnd) {
            w.nWndNo = no--;
            // The scene holds window beans while the edit call takes the window info, so the info
            // part is copied out first.
            CVideoWallSceneWndInfo info = w;
            QCOMPARE(lib()->VideoWallEditSceneWnd(m_kv, info), 0);
        }
        // The edits went to the library directly, so the canvas still holds the old numbers.
        // Without this refresh it would sort on what it read before.
        canvas.RefreshScene();
        canvas.SortWindowsByPos();
        QCOMPARE(lib()->VideoWallGetCurScene(m_kv, VIDEO_WALL_KV, scene), 0);
        // Copied to a vector because std::stable_sort needs random access. The expected order is
        // worked out here on its own, by top edge and then by left edge, and not taken from the
        // canvas.
        std::vector<CVideoWallSceneWndBean> byPos(scene.listWnd.begin(), scene.listWnd.end());
        std::stable_sort(byPos.begin(), byPos.end(), [](const auto& a, const auto& b) {
            return a.rcPos.top() != b.rcPos.top() ? a.rcPos.top() < b.rcPos.top()
                                                  : a.rcPos.left() < b.rcPos.left();
        });
        for (int i = 0; i < int(byPos.size()); ++i)
            QCOMPARE(byPos[size_t(i)].nWndNo, i + 1);
        QCOMPARE(pops.all(), QStringList());
    }

    // ---- window-coordinates dialog ----

    void coordinateDialogArea()
    {
        int minW = 64;
        int minH = 64;
        int wallW = 1920;
        int wallH = 1080;
        WallScreenInfo dlg(minW, minH, wallW, wallH);
        QRect area(1, 1, 1, 1);
        // The area starts as a rectangle the dialog wouldn't report for this input, so the zero
        // rectangle expected below can only come from this signal.
        connect(&dlg, &WallScreenInfo::sig_AreaChanged, [&area](QRect& r) { area = r; });
        dlg.edit_X->setText("10");
        // With three fields still empty there is no area yet, so an all-zero one is reported
        // rather than a partly filled one. Whoever shows the preview must be ready for it.
        QCOMPARE(area, QRect(QPoint(0, 0), QPoint(0, 0)));
        dlg.edit_Y->setText("20");
        dlg.edit_Width->setText("300");
        dlg.edit_Height->setText("200");
        // The far corner is X + Width = 310 and Y + Height = 220, not one less as QRect's own
        // width would have it. GetArea uses the same convention, so both ways of reading the
        // dialog agree.
        QCOMPARE(area, QRect(QPoint(10, 20), QPoint(310, 220)));
        QRect back;
        dlg.GetArea(back);
        QCOMPARE(back, QRect(QPoint(10, 20), QPoint(310, 220)));
        // Filling from a rectangle narrows no range.
        dlg.SetArea(QRect(QPoint(1000, 0), QPoint(1100, 100)));
        dlg.edit_Width->setText("1900");
        // setText() doesn't emit editingFinished, so leaving the field is imitated by hand. If
        // SetArea had narrowed the range for X = 1000, Width would now be cut to 1920 - 1000 =
        // 920.
        emit dlg.edit_Width->editingFinished();
        QCOMPARE(dlg.edit_Width->text(), QString("1900"));
    }

    void coordinateDialogChecks_data()
    {
        // The fields are listed as X, Y, Width, Height. When finishX is set, X and then Width are
        // left as a user would leave them, which runs their range checks; otherwise the text is
        // merely typed.
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<bool>("finishX");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("width");
        // What a number moved into its range says as the field is left.
        QTest::addColumn<QString>("notice");
        QTest::newRow("all empty")
            << QStringList{"", "", "", ""} << false << "Please complete the settings."
            << ""
            << "";
        // Width typed before X changed is not clamped again: OK refuses.
        QTest::newRow("too wide") << QStringList{"100", "0", "1900", "100"} << false
                                  << "Width/height exceeds the range."
                                  << "1900"
                                  << "";
        // X finished at 100 limits Width to 1820.
        QTest::newRow("clamped") << QStringList{"100", "0", "1900", "100"} << true << ""
                                 << "1820"
                                 << "1900 is outside the range 64 to 1820; 1820 is used instead.";
        // 1720 + 200 = 1920 and 0 + 1080 = 1080: an area that ends exactly at the wall's border is
        // accepted.
        QTest::newRow("touching the edge") << QStringList{"1720", "0", "200", "1080"} << false << ""
                                           << "200"
                                           << "";
        QTest::newRow("below the minimum")
            << QStringList{"0", "0", "10", "100"} << true << ""
            << "64"
            << "10 is outside the range 64 to 1920; 64 is used instead.";
    }
    void coordinateDialogChecks()
    {
        QFETCH(QStringList, fields);
        QFETCH(bool, finishX);
        QFETCH(QString, message);
        QFETCH(QString, width);
        QFETCH(QString, notice);
        HalvernTest::PopCollector pops(&host);
        int minW = 64;
        int minH = 64;
        int wallW = 1920;
        int wallH = 1080;
        WallScreenInfo dlg(minW, minH, wallW, wallH);
        // Width goes in before X on purpose, so it is typed while the full 1920 is still allowed.
        // That is how 100 + 1900 = 2000 can get as far as the OK button.
        dlg.edit_Width->setText(fields.at(2));
        dlg.edit_X->setText(fields.at(0));
        dlg.edit_Y->setText(fields.at(1));
        dlg.edit_Height->setText(fields.at(3));
        if (finishX) {
            // X has to finish first, because that sets the limit 1920 - 100 = 1820 which Width is
            // then checked against. The other way round Width would be checked against 1920 and
            // keep its 1900.
            emit dlg.edit_X->editingFinished();
            emit dlg.edit_Width->editingFinished();
        }
        QCOMPARE(dlg.edit_Width->text(), width);
        dlg.show();
        dlg.btnOk->click();
        // The expected messages in the order they appear: the notice comes as the field is left,
        // the refusal when OK is clicked.
        QStringList said;
        if (!notice.isEmpty())
            said << notice;
        if (!message.isEmpty())
            said << message;
        QCOMPARE(pops.all(), said);
        // A dialog that refuses stays open without a result, which reads as 0; one that accepts
        // its fields reports Accepted.
        QCOMPARE(dlg.result(), message.isEmpty() ? int(QDialog::Accepted) : 0);
    }

    // ---- LEDs on the canvas ----

    void ledPanesFollowTheScene()
    {
        Canvas c;
        const QRect a(QPoint(0, 0), QPoint(kU - 1, 2000));
        c.setWindows({}, {led(1, a), led(2, QRect(QPoint(kU, 0), QPoint(2 * kU, 2000)), 1),
                          led(3, QRect(QPoint(0, kU), QPoint(kU, kU + 2000)))});
        QCOMPARE(c.canvas.LedPanes().size(), 3);
        WallLedPane* first = c.canvas.FindLed(1);
        QVERIFY(first);
        QRect px;
        c.canvas.OnPos2Screen(a, px);
        QCOMPARE(first->geometry(), px);
        // Filled with -1 so that a count of 0 at the end is known to have been written, not left
        // over.
        qint32 scrolling = -1;
        qint32 fixed = -1;
        c.canvas.OnDLedCount(scrolling, fixed);
        QCOMPARE(scrolling, 1);
        QCOMPARE(fixed, 2);
        // The scene now has two: the third pane goes, the others stay.
        c.setWindows({}, {led(1, a), led(2, QRect(QPoint(kU, 0), QPoint(2 * kU, 2000)), 1)});
        QCOMPARE(c.canvas.LedPanes().size(), 2);
        // The pane must be the same object as before. Updating a scene reuses the panes by LED id,
        // so pointers to surviving panes stay valid and just the vanished LED's pane is removed.
        QCOMPARE(c.canvas.FindLed(1), first);
        QVERIFY(!c.canvas.FindLed(3));
        c.setWindows({}, {});
        c.canvas.OnDLedCount(scrolling, fixed);
        QCOMPARE(scrolling, 0);
        QCOMPARE(fixed, 0);
    }

    void ledAreaCheck_data()
    {
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QString>("message");
        // The LED already there ends at kU and this one starts at kU. They share that one
        // position, and it still counts as touching, not overlapping. Its right side at 2 * kU - 1
        // stays off the unbound screen 3.
        QTest::newRow("edge to edge") << QRect(QPoint(kU, 0), QPoint(2 * kU - 1, 2000)) << "";
        QTest::newRow("overlapping")
            << QRect(QPoint(5000, 1000), QPoint(15000, 3000)) << "Cannot overlap LEDs.";
        QTest::newRow("on an unbound screen")
            << QRect(QPoint(2 * kU + 100, 0), QPoint(2 * kU + 3000, 2000))
            << "Cannot create LED on areas not bound to a decoding channel.";
    }
    void ledAreaCheck()
    {
        QFETCH(QRect, area);
        QFETCH(QString, message);
        HalvernTest::PopCollector pops(&host);
        Canvas c(baseCap(), 2, VIDEO_WALL_KV, {3});
        c.setWindows({}, {led(1, QRect(QPoint(0, 0), QPoint(kU, 2000)))});
        // No LED in the scene has id 7, so this is checked like a new one against all the others.
        // The result and the message belong together: a refusal gives exactly one message and an
        // accepted area none.
        QCOMPARE(c.canvas.CheckLedArea(7, area), message.isEmpty());
        // An LED never collides with itself.
        QVERIFY(c.canvas.CheckLedArea(1, QRect(QPoint(0, 0), QPoint(kU, 2000))));
        QCOMPARE(pops.all(), message.isEmpty() ? QStringList() : QStringList{message});
    }

    void ledEnableChecksTheArea()
    {
        // Mode 1 on a wall the library does not know: any library call
        // answers with an error text (the audio outputs read with the scene
        // too, before the collector).
        Canvas c(baseCap(), 1);
        c.setWindows({}, {led(1, QRect(QPoint(0, 0), QPoint(kU, 2000))),
                          led(2, QRect(QPoint(5000, 1000), QPoint(15000, 3000)))});
        HalvernTest::PopCollector pops(&host);
        // The two LEDs share the area from 5000 to kU across and 1000 to 2000 down. One message
        // means that the check came first and the library wasn't called, because that call would
        // have added its own error.
        c.canvas.OnEnablelLed(2, true);
        QCOMPARE(pops.all(), QStringList{"Cannot overlap LEDs."});
        // Disabling, and an LED the scene does not hold, go to the library.
        c.canvas.OnEnablelLed(2, false);
        // Each of these two calls adds one error text from the library, 1 + 2 = 3 in all. An LED
        // the scene doesn't hold has no area to check, so it is passed on.
        c.canvas.OnEnablelLed(42, true);
        QCOMPARE(pops.all().size(), 3);
        QVERIFY(!pops.all().mid(1).contains("Cannot overlap LEDs."));
    }

    void ledDraggedOntoAnotherGoesBack()
    {
        Canvas c(baseCap(), 1);
        const QRect stored(QPoint(kU, kU), QPoint(2 * kU - 1, kU + 3000));
        c.setWindows({}, {led(1, QRect(QPoint(0, 0), QPoint(kU - 1, 3000))), led(2, stored)});
        // After the scene: the library does not know the wall's audio outputs.
        HalvernTest::PopCollector pops(&host);
        WallLedPane* pane = c.canvas.FindLed(2);
        const QRect before = pane->geometry();
        // The pointer moves by (-320, -180), exactly one screen left and one up, which puts the
        // LED from screen 5 onto the one on screen 1.
        leftDrag(pane, QPoint(50, 20), QPoint(-270, -160));
        QCOMPARE(pops.all(), QStringList{"Cannot overlap LEDs."});
        QCOMPARE(pane->geometry(), before);
        // Both the widget and its stored position go back. If the position alone kept the new
        // value, the next placement would move the LED there after all.
        QCOMPARE(pane->PosRect(), stored);
    }

    void ledFontToCanvasPixels()
    {
        // 2 rows of 1080p outputs (2160) drawn 540 high.
        Canvas c(baseCap(), 2, VIDEO_WALL_KV, {}, QSize(1440, 540));
        double out = -1;
        c.canvas.OnCalRealPointSize(64, out);
        // 540 drawn pixels for 2160 output pixels is a scale of 1/4, so 64 becomes 16.
        QCOMPARE(out, 16.0);
        WallScene bare(false, nullptr);
        // Without a wall there is no output height to divide by. The result is set to 0 and
        // doesn't keep the 16 from the call before.
        bare.OnCalRealPointSize(64, out);
        QCOMPARE(out, 0.0);
    }

    // A row of 1080 output pixels is 10080 positions, so 3734 / 9.33 = 400.07 gives 400 pixels and
    // 3733 / 9.33 = 399.96 gives 399. One position less is enough to drop to the next smaller size
    // code.
    void ledAutomaticFontSize_data()
    {
        QTest::addColumn<int>("y2");
        QTest::addColumn<int>("code");
        // 400 output pixels: 8 + 3 x 128 + 8 fits; 399 does not.
        QTest::newRow("400 px") << 3734 << 3;
        QTest::newRow("399 px") << 3733 << 2;
    }
    void ledAutomaticFontSize()
    {
        QFETCH(int, y2);
        QFETCH(int, code);
        Canvas c;
        CVideoWallLEDBean l = led(1, QRect(QPoint(0, 0), QPoint(kU - 1, y2)));
        l.font.nFontSize = 7;
        l.font.nLetterSpacing = 0;
        // A carriage return separates the lines of an LED text, so this is three lines, the 3 in 8
        // + 3 x 128 + 8.
        l.strText = "one\rtwo\rthree";
        c.canvas.OnCalcAutoSize(l);
        QCOMPARE(l.font.nCustomFontSize, code);
        QCOMPARE(l.font.nAutoLetterSpacing, 0);
    }

    void newLedDialogOverTheCanvas()
    {
        Canvas c;
        QSignalSpy coords(&c.canvas, &WallScene::show_led_coord);
        CVideoWallLEDBean proposed;
        bool editing = false;
        HalvernTest::WhenOpen<WallLedInfo> read([&](WallLedInfo* dlg) {
            dlg->GetLedInfo(proposed);
            editing = c.canvas.IsLedEditing() && c.canvas.AreaPreview()->isVisibleTo(&c.canvas);
            dlg->reject();
        });
        // A rectangle from (0, 0) to (0, 0) means that no area was drawn, so the dialog is given a
        // default one: the full width of the wall, 30240, and half a screen high, 5040.
        QRect empty(QPoint(0, 0), QPoint(0, 0));
        c.canvas.OnAddLed(empty);
        QVERIFY(read.opened);
        QCOMPARE(proposed.rcArea, QRect(QPoint(0, 0), QPoint(30240, 5040)));
        QVERIFY(editing);
        // Cancelling has to end the editing state and hide the preview just as confirming would,
        // or the canvas would go on showing an LED that doesn't exist.
        QVERIFY(!c.canvas.IsLedEditing());
        QVERIFY(!c.canvas.AreaPreview()->isVisibleTo(&c.canvas));
        QCOMPARE(coords.count(), 2);
        // The last of the two signals carries false, so a listener that shows the coordinates is
        // told to stop when the dialog closes.
        QCOMPARE(coords.last().at(0).toBool(), false);
    }

    // While the right button draws, the new window's rectangle is a black
    // box with a dotted grey outline; it goes with the release.
    void rubberBandWhileDrawing()
    {
        Canvas c;
        const QColor dots(0x646464);
        // Taken first to show that the spot isn't black to begin with. The pixel (170, 265) is the
        // centre of the band drawn from (40, 200) to (300, 330), away from its outline.
        const QImage before = c.canvas.grab().toImage();
        QVERIFY(QColor(before.pixel(170, 265)) != QColor(Qt::black));
        sendMouse(&c.canvas, QEvent::MouseButtonPress, QPoint(40, 200), Qt::RightButton,
                  Qt::RightButton);
        sendMouse(&c.canvas, QEvent::MouseMove, QPoint(300, 330), Qt::NoButton, Qt::RightButton);
        const QImage band = c.canvas.grab().toImage();
        QCOMPARE(QColor(band.pixel(170, 265)), QColor(Qt::black));
        int grey = 0;
        int dark = 0;
        // Walks down the band's left side at x = 40, leaving out five pixels at each end where the
        // corners are. Of the 120 pixels more than 20 have to be of each colour, which leaves room
        // for different dot patterns.
        for (int y = 205; y < 325; ++y) {
            const QColor edge(band.pixel(40, y));
            grey += edge == dots ? 1 : 0;
            dark += edge == QColor(Qt::black) ? 1 : 0;
        }
        // Dots, not a solid line: grey and black alternate along the edge.
        QVERIFY2(grey > 20 && dark > 20, qPrintable(QStringLiteral("%1 %2").arg(grey).arg(dark)));
        // The canvas draws the band itself, so it has to be repainted without it. The check that
        // follows looks at the same left side for any grey left behind.
        sendMouse(&c.canvas, QEvent::MouseButtonRelease, QPoint(300, 330), Qt::RightButton,
                  Qt::NoButton);
        // The window opened there now covers the spot; no band is left over it.
        QVERIFY(QColor(c.canvas.grab().toImage().pixel(40, 265)) != dots);
    }

    // The screens take the skin's colours: bound and online the wall colour,
    // unbound or offline the darker one; the canvas's own background is the
    // wall colour too.
    void screensInTheSkinColours()
    {
        const QColor online = StyleSheet::GetInstance()->GetColor(426);
        const QColor offline = StyleSheet::GetInstance()->GetColor(427);
        // If the skin gave the same colour for both states, the comparisons below would pass
        // whichever one was painted.
        QVERIFY(online.isValid() && offline.isValid() && online != offline);
        // A wall from the library is used because the colour depends on the output channel's
        // state, and the made-up channels of Canvas are not known there.
        CVideoWallInfo wall;
        QCOMPARE(lib()->VideoWallGetWall(m_kv, wall), 0);
        QVERIFY(wall.nCols * wall.nRows >= 2);
        QVERIFY(wall.mapBind.count(1) == 1);
        CChannelBean output;
        QCOMPARE(lib()->GetChnInfo(wall.mapBind[1].lChnId, output), 0);
        // The second screen is shown unbound.
        wall.mapBind.erase(2);
        // The binding is removed from this local copy alone; the library's wall keeps its second
        // screen.
        CADUCapability cap = baseCap();
        WallScene canvas(false, nullptr);
        canvas.nWorkMode = 2;
        canvas.resize(900, 400);
        canvas.SetWall(wall, cap);
        QCOMPARE(canvas.palette().color(QPalette::Window), online);
        const QImage shot = canvas.grab().toImage();
        QRect first;
        QRect second;
        canvas.OnPos2Screen(QRect(QPoint(0, 0), QPoint(kU - 1, kU - 1)), first);
        canvas.OnPos2Screen(QRect(QPoint(kU, 0), QPoint(2 * kU - 1, kU - 1)), second);
        // On a wall with one column there is no second screen to the right, so the one below it is
        // taken; screen 2 is then the first of the second row.
        if (wall.nCols < 2)
            canvas.OnPos2Screen(QRect(QPoint(0, kU), QPoint(kU - 1, 2 * kU - 1)), second);
        // Near a corner, away from the centred texts and the badge.
        const QPoint in1 = first.bottomLeft() + QPoint(4, -4);
        const QPoint in2 = second.bottomLeft() + QPoint(4, -4);
        // The first output may be online or offline on the test site, so the expected colour
        // follows the state that was just read. The second screen is dark in either case, since it
        // is unbound.
        QCOMPARE(QColor(shot.pixel(in1)), output.stateCode == 0 ? online : offline);
        QCOMPARE(QColor(shot.pixel(in2)), offline);
        // Outlined in black.
        QCOMPARE(QColor(shot.pixel(second.left(), second.center().y())), QColor(Qt::black));
    }

    // The LED page hides the window widgets and shows the LEDs; the windows
    // are outlined on the wall instead, with their output pixels while an
    // LED is edited. Back on the window page the widgets come back.
    void ledPageOutlinesTheWindows_data()
    {
        // Type 0 is the window page and 1 the LED page. Any other value shows neither windows nor
        // LEDs, and draws no outlines either.
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("windowsShown");
        QTest::addColumn<bool>("ledsShown");
        QTest::addColumn<bool>("outlined");
        QTest::newRow("windows") << 0 << true << false << false;
        QTest::newRow("LEDs") << 1 << false << true << true;
        QTest::newRow("invalid") << 2 << false << false << false;
    }
    void ledPageOutlinesTheWindows()
    {
        QFETCH(int, type);
        QFETCH(bool, windowsShown);
        QFETCH(bool, ledsShown);
        QFETCH(bool, outlined);
        Canvas c; // its screens are offline
        // A window in the middle of the first screen, an LED on the second row.
        c.setWindows({window(1, QRect(QPoint(kU / 4, kU / 4), QPoint(3 * kU / 4, 3 * kU / 4)))},
                     {led(1, QRect(QPoint(0, kU + 2000), QPoint(kU, kU + 4000)))});
        // Set after the first scene and followed by a second one, because a scene update touches
        // the widgets again and could make the hidden ones visible.
        c.canvas.SetShowType(type);
        QCOMPARE(c.canvas.Windows().first()->isVisibleTo(&c.canvas), windowsShown);
        QCOMPARE(c.canvas.LedPanes().first()->isVisibleTo(&c.canvas), ledsShown);
        // A new scene keeps the page's choice.
        c.setWindows({window(1, QRect(QPoint(kU / 4, kU / 4), QPoint(3 * kU / 4, 3 * kU / 4)))},
                     {led(1, QRect(QPoint(0, kU + 2000), QPoint(kU, kU + 4000)))});
        QCOMPARE(c.canvas.Windows().first()->isVisibleTo(&c.canvas), windowsShown);
        QCOMPARE(c.canvas.LedPanes().first()->isVisibleTo(&c.canvas), ledsShown);
        // The window covers canvas pixels (80, 45) to (240, 135).
        const QImage shot = c.canvas.grab().toImage();
        // The pixel (80, 100) lies on the window's left side, which is where an outline would run.
        // With the windows hidden and no outline the screen's own colour shows there. On the
        // window page the widget covers the spot, so nothing is compared.
        if (outlined)
            QCOMPARE(QColor(shot.pixel(80, 100)), QColor(Qt::black));
        else if (!windowsShown)
            QCOMPARE(QColor(shot.pixel(80, 100)), StyleSheet::GetInstance()->GetColor(427));
        if (type != 1)
            return;
        // While an LED is edited the outline carries the window's output pixels.
        QImage editing;
        HalvernTest::WhenOpen<WallLedInfo> read([&](WallLedInfo* dlg) {
            editing = c.canvas.grab().toImage();
            dlg->reject();
        });
        // On the LED page a right drag opens the LED dialog. The picture has to be taken inside
        // the callback, because the size text is gone once the dialog is closed.
        c.rightDrag(QPoint(40, 200), QPoint(200, 300));
        QVERIFY(read.opened);
        int text = 0;
        // Counts pixels in the text colour in a strip along the top of the outlined window, just
        // inside its border. The same strip in the earlier picture has none, so the text belongs
        // to the editing and isn't always there.
        for (int y = 46; y < 70; ++y)
            for (int x = 81; x < 235; ++x)
                text += QColor(editing.pixel(x, y)) == QColor(0xA6A6A6) ? 1 : 0;
        QVERIFY2(text > 10, qPrintable(QString::number(text)));
        int before = 0;
        for (int y = 46; y < 70; ++y)
            for (int x = 81; x < 235; ++x)
                before += QColor(shot.pixel(x, y)) == QColor(0xA6A6A6) ? 1 : 0;
        QCOMPARE(before, 0);
    }

    // A decoder wall has no LED page: a new wall puts the windows back.
    void decoderWallShowsWindows()
    {
        Canvas c;
        c.setWindows({window(1, QRect(QPoint(0, 0), QPoint(kU, kU)))});
        c.canvas.SetShowType(1);
        QVERIFY(!c.canvas.Windows().first()->isVisibleTo(&c.canvas));
        CVideoWallInfo wall = c.canvas.GetWall();
        wall.nWallType = VIDEO_WALL_DC;
        CADUCapability cap = baseCap();
        // The same wall and scene with another type. SetWall itself has to go back to the window
        // page, as otherwise the windows would stay hidden with no page to switch them on from.
        c.canvas.SetWall(wall, cap);
        QCOMPARE(c.canvas.ShowType(), 0);
        QVERIFY(c.canvas.Windows().first()->isVisibleTo(&c.canvas));
    }

    // The same drag as in rightDragOpensAWindow and the same resulting rectangle. The page shown
    // decides whether it becomes an LED or a window.
    void rightDragDrawsAnLed()
    {
        HalvernTest::PopCollector pops(&host);
        CADUCapability cap = baseCap();
        // A limit of 1 lets the first drag through to the dialog, and as that is rejected no LED
        // counts towards it. The scene set afterwards holds one LED and uses the limit up.
        cap.nMaxLed = 1;
        Canvas c(cap);
        c.canvas.SetShowType(1);
        CVideoWallLEDBean proposed;
        HalvernTest::WhenOpen<WallLedInfo> read([&](WallLedInfo* dlg) {
            dlg->GetLedInfo(proposed);
            dlg->reject();
        });
        c.rightDrag(QPoint(40, 20), QPoint(200, 120));
        QVERIFY(read.opened);
        QCOMPARE(proposed.rcArea, QRect(QPoint(1260, 1120), QPoint(6300, 6720)));
        QVERIFY(c.canvas.Windows().isEmpty());
        // At the limit: refused before any dialog.
        c.setWindows({}, {led(1, QRect(QPoint(0, kU), QPoint(kU, kU + 2000)))});
        c.rightDrag(QPoint(40, 20), QPoint(200, 120));
        QCOMPARE(pops.all(), QStringList{"No more LEDs allowed."});
    }

    // ---- the live wall ----

    void liveLedsAndWindows()
    {
        HalvernTest::PopCollector pops(&host);
        WallScene canvas(true, &host);
        QVERIFY(HalvernTest::showLiveWall(canvas, m_kv));

        // An LED of the library becomes a pane; its close button deletes it.
        CVideoWallLEDBean l;
        l.rcArea = QRect(QPoint(0, 0), QPoint(kU - 1, 3000));
        l.strText = "Hall";
        QCOMPARE(lib()->VideoWallAddLED(m_kv, l), 0);
        // The LED was added behind the canvas's back, so it has to read the scene again before
        // there is a pane for it.
        canvas.RefreshScene();
        QCOMPARE(canvas.LedPanes().size(), 1);
        WallLedPane* pane = canvas.LedPanes().first();
        QCOMPARE(pane->Label()->text(), QString("Hall"));
        pane->Status()->btnClose->click();
        // The library's own list is asked, since a pane that vanished would not prove that the LED
        // was deleted.
        std::list<CVideoWallLEDBean> leds;
        QCOMPARE(lib()->VideoWallGetLEDList(m_kv, leds), 0);
        QVERIFY(leds.empty());
        canvas.RefreshScene();
        QVERIFY(canvas.LedPanes().isEmpty());

        // Lock all and the layer commands reach the library.
        canvas.LockAllWindows(true);
        CVideoWallScene scene;
        QCOMPARE(lib()->VideoWallGetCurScene(m_kv, VIDEO_WALL_KV, scene), 0);
        for (const CVideoWallSceneWndBean& w : scene.listWnd)
            QCOMPARE(w.bLocked, 1);
        // Unlocking is checked the same way and also leaves the windows movable for the live tests
        // that follow on this wall.
        canvas.LockAllWindows(false);
        QCOMPARE(lib()->VideoWallGetCurScene(m_kv, VIDEO_WALL_KV, scene), 0);
        for (const CVideoWallSceneWndBean& w : scene.listWnd)
            QCOMPARE(w.bLocked, 0);
        QCOMPARE(pops.all(), QStringList());
    }

    // "Playback" of a pane: the recording search for its channel, then the
    // chosen day plays on the wall from the chosen start; without the
    // playback right no search opens.
    void paneRecordSearchPlaysOnTheWall()
    {
        HalvernTest::PopCollector pops(&host);
        const qint64 cam = HalvernTest::firstChannelOf("Camera 01");
        WallScene canvas(true, &host);
        QVERIFY(HalvernTest::showLiveWall(canvas, m_kv));
        QVERIFY(!canvas.Windows().isEmpty());
        const int wnd = canvas.Windows().first()->WndId();
        CVideoWallLiveParam live;
        live.lWallId = m_kv;
        live.nWndId = wnd;
        live.lChnId = cam;
        // The pane needs a channel before its recordings can be searched, so live video is started
        // on it and the canvas then reads the result.
        QCOMPARE(lib()->VideoWallRealPlay(live), 0);
        canvas.RefreshScene();
        WallPane* pane = canvas.FindScreen(wnd)->Pane(0);
        QCOMPARE(pane->Channel(), cam);

        // Accepting the dialog untouched takes the day and start it proposes.
        HalvernTest::WhenOpen<WallQueryRecord> take([](WallQueryRecord* dlg) { dlg->accept(); });
        pane->OnSearchRecord();
        QVERIFY(take.opened);
        CVideoWallScene scene;
        QCOMPARE(lib()->VideoWallGetCurScene(m_kv, VIDEO_WALL_KV, scene), 0);
        // Points into the scene read above, so it is valid as long as that scene is neither
        // changed nor read again. It stays null if the window or its first pane is missing, which
        // the check below catches.
        const CVideoWallSceneSubWndInfo* played = nullptr;
        for (const CVideoWallSceneWndBean& w : scene.listWnd)
            if (w.nWndId == wnd && w.mapSubWnd.count(0))
                played = &w.mapSubWnd.at(0);
        QVERIFY(played);
        // Play type 4 is playback. The live video started above has type 2, so this shows that the
        // pane switched and didn't just keep its channel.
        QCOMPARE(played->nPlayType, 4);
        QCOMPARE(played->lChnId, cam);
        QCOMPARE(pops.all(), QStringList());

        CUserBean u;
        u.name = "walls-live";
        u.password = "Walls-Pw-12";
        u.level = USER_LEVEL_OPERATOR;
        // An operator whose menu rights leave out playback. The pane has to notice this itself,
        // since it is the same pane that opened the search for the administrator.
        u.menuRights = {0, 7, 8};
        QCOMPARE(lib()->UserAddElement(u), 0);
        QCOMPARE(lib()->SessionLogout(), 0);
        QCOMPARE(lib()->SessionLogin("walls-live", "Walls-Pw-12", 0), 0);
        // Should the dialog open after all, it is rejected at once, so that the test fails at the
        // check below instead of waiting for a user.
        HalvernTest::WhenOpen<WallQueryRecord> refused([](WallQueryRecord* dlg) { dlg->reject(); });
        pane->OnSearchRecord();
        QVERIFY(!refused.opened);
        QCOMPARE(lib()->SessionLogout(), 0);
        // The session is shared by all live tests, and those that follow need the administrator's
        // rights again.
        QCOMPARE(HalvernTest::loginAdmin(), 0);
    }

    // "Stop All Decoding" stops every playing pane on a task and reports a
    // failure once; "Start All Decoding" plays the stopped channels again.
    void stopAndStartAllDecoding()
    {
        HalvernTest::PopCollector pops(&host);
        const qint64 cam = HalvernTest::firstChannelOf("Camera 01");
        WallScene canvas(true, &host);
        QVERIFY(HalvernTest::showLiveWall(canvas, m_kv));
        QVERIFY(canvas.Windows().size() >= 2);
        QList<int> wnds;
        for (WallScreen* w : canvas.Windows().mid(0, 2)) {
            CVideoWallLiveParam live;
            live.lWallId = m_kv;
            live.nWndId = w->WndId();
            live.lChnId = cam;
            QCOMPARE(lib()->VideoWallRealPlay(live), 0);
            wnds << w->WndId();
        }
        canvas.RefreshScene();
        // A pane the decoder does not know: its stop fails.
        CVideoWallScene scene = canvas.GetScene();
        // Added to the canvas's scene alone and marked as playing live, so "stop all" includes it
        // and the library refuses its stop. That gives one sure failure beside two stops that
        // work.
        CVideoWallSceneWndBean ghost = window(9999, QRect(0, 0, 5000, 5000), 2000, 99);
        ghost.mapSubWnd[0].lChnId = cam;
        ghost.mapSubWnd[0].nPlayType = 2;
        scene.listWnd.push_back(ghost);
        canvas.SetScene(scene);
        // Asks the library afresh on each call. A window or pane that isn't found counts as 0, the
        // same as stopped.
        const auto playType = [&](int wnd) {
            const CVideoWallScene now = HalvernTest::wallSceneOf(m_kv);
            for (const CVideoWallSceneWndBean& w : now.listWnd)
                if (w.nWndId == wnd && w.mapSubWnd.count(0))
                    return w.mapSubWnd.at(0).nPlayType;
            return 0;
        };

        canvas.StopAllDecoding();
        // The stops run on a task, so nothing may be checked until the canvas is no longer busy.
        // The macro keeps handling events while it waits, for up to ten seconds.
        QTRY_VERIFY_WITH_TIMEOUT(!canvas.IsBusy(), 10000);
        QCOMPARE(playType(wnds[0]), 0);
        QCOMPARE(playType(wnds[1]), 0);
        QCOMPARE(pops.all().size(), 1);
        QCOMPARE(canvas.FindScreen(wnds[0])->Pane(0)->SubWndInfo().nPlayType, 0);
        // A pane whose stop failed keeps its play type, so the canvas doesn't claim it has
        // stopped. The two others are at 0 in the library and on the canvas.
        QCOMPARE(canvas.FindScreen(9999)->Pane(0)->SubWndInfo().nPlayType, 2);

        canvas.RefreshScene();
        // Starting needs a pane that is stopped but still knows its channel. The refresh took over
        // what the library holds, so the channel is put back on each pane with play type 0.
        for (int wnd : wnds) {
            CVideoWallSceneWndBean bean = canvas.FindScreen(wnd)->Window();
            bean.mapSubWnd[0].lChnId = cam;
            bean.mapSubWnd[0].nPlayType = 0;
            canvas.FindScreen(wnd)->UpdatePanes(bean);
        }
        canvas.StartAllDecoding();
        QTRY_VERIFY_WITH_TIMEOUT(!canvas.IsBusy(), 10000);
        QCOMPARE(playType(wnds[0]), 2);
        QCOMPARE(playType(wnds[1]), 2);
        QCOMPARE(canvas.FindScreen(wnds[0])->Pane(0)->SubWndInfo().nPlayType, 2);
    }

    void offlineStopAndStartChangeOnlyRecords()
    {
        Canvas c;
        CVideoWallSceneWndBean w = window(1, QRect(0, 0, kU, kU));
        // A channel the library needn't know: in this mode the canvas changes its own records and
        // asks nobody.
        w.mapSubWnd[0].lChnId = 77;
        w.mapSubWnd[0].nPlayType = 2;
        c.setWindows({w});
        c.canvas.StopAllDecoding();
        // Without library calls there is no task, so the change is complete as soon as the call
        // returns and no waiting is needed.
        QVERIFY(!c.canvas.IsBusy());
        QCOMPARE(c.canvas.GetScene().listWnd.front().mapSubWnd.at(0).nPlayType, 0);
        // Stopping clears the play type but keeps the channel. Without it the start below would
        // have nothing to play.
        QCOMPARE(c.canvas.GetScene().listWnd.front().mapSubWnd.at(0).lChnId, 77LL);
        c.canvas.StartAllDecoding();
        QVERIFY(!c.canvas.IsBusy());
        QCOMPARE(c.canvas.GetScene().listWnd.front().mapSubWnd.at(0).nPlayType, 2);
    }

    void cleanupTestCase()
    {
        // Runs after the last test, when the canvases, which are all local to their tests, are
        // gone and can no longer call the library.
        lib()->CleanupService();
        CServiceManager::DelInstance();
    }
};

// The test class is declared in this source file and uses Q_OBJECT, so the code moc makes for it
// has to be included at the end, after the class.
HALVERN_TEST_MAIN(TestWallCanvasDraw)
#include "tst_wall_canvas_draw.moc"
