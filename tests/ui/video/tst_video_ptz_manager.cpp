// The pane's mouse handler: which library call each press, move, release and
// wheel turn makes in every mouse mode. A subclass records the calls instead
// of making them; the clock is a test clock, so the timed rules (the wheel
// zoom stop, the area zoom after a release) are checked without waiting.

#include "fake_clock.h"
#include "test_env.h"

#include "pane/video_play_ctrl.h"
#include "pane/video_play_status.h"
#include "pane/video_play_status_bean.h"
#include "pane/video_ptz_manager.h"
#include "svc_beans_media.h"
#include "svc_beans_ptz.h"

#include <QImage>
#include <QStringList>
#include <QtTest>

namespace {

constexpr CHN_ID kChannel = 4242;

class RecordingManager : public VideoPtzManager
{
public:
    using VideoPtzManager::VideoPtzManager;

    QList<int> commands;  // PTZ commands
    QStringList calls;    // the other library calls, in order
    int areaMode = 0;     // what the library answers for the mode
    bool cruise = false;  // a patrol runs
    bool shortPtz = true; // the short PTZ control switch
    int switchReads = 0;  // times the switch was asked
    int errors = 0;
    int commandResult = 0;

    int count(const QString& prefix) const
    {
        int n = 0;
        for (const QString& c : calls)
            n += c.startsWith(prefix) ? 1 : 0;
        return n;
    }

protected:
    int PtzCommand(CHN_ID, int cmd) override
    {
        commands << cmd;
        return commandResult;
    }
    bool CruiseRunning(CHN_ID) override { return cruise; }
    bool ShortPtzSwitch() override
    {
        ++switchReads;
        return shortPtz;
    }
    int SetAreaStatus(int mode) override
    {
        calls << QStringLiteral("mode %1").arg(mode);
        areaMode = mode;
        return 0;
    }
    int GetAreaStatus(int& mode) override
    {
        mode = areaMode;
        return 0;
    }
    void DigitalZoom(const QRectF& shown, const QRectF&) override
    {
        calls << QStringLiteral("zoom %1,%2 %3x%4")
                     .arg(shown.x())
                     .arg(shown.y())
                     .arg(shown.width())
                     .arg(shown.height());
    }
    void RefreshDisplay(int w, int h) override
    {
        calls << QStringLiteral("refresh %1x%2").arg(w).arg(h);
    }
    void AreaZoom(int direction, const QRect& r, const QRect&) override
    {
        calls << QStringLiteral("area %1 %2,%3 %4x%5")
                     .arg(direction)
                     .arg(r.x())
                     .arg(r.y())
                     .arg(r.width())
                     .arg(r.height());
    }
    void MouseDown(const QPointF& p) override
    {
        calls << QStringLiteral("down %1,%2").arg(p.x()).arg(p.y());
    }
    void MouseMove(const QPointF& p) override
    {
        calls << QStringLiteral("move %1,%2").arg(p.x()).arg(p.y());
    }
    void MouseUp(const QPointF& p) override
    {
        calls << QStringLiteral("up %1,%2").arg(p.x()).arg(p.y());
    }
    void MoveMouseEvent(int mode, int delta, QPoint& p) override
    {
        calls << QStringLiteral("event %1 %2 %3,%4").arg(mode).arg(delta).arg(p.x()).arg(p.y());
    }
    void ShowError(int) override { ++errors; }
};

// A pane's status record with its tools, playing kChannel.
struct Record
{
    VideoPlayCtrl bar{nullptr, true};
    video_playmanualstatus central;
    VideoPlayStatus strip{&central};
    VideoPlayStatusBean bean{&bar, &strip, &central};

    Record(int mode, bool canPtz = true)
    {
        bean.canPtz = canPtz;
        bean.status.nPlayStatus = 2;
        bean.status.nPlaying = 1;
        bean.status.lChnId = kChannel;
        bean.status.nMouseMode = mode;
    }
};

// A manager of a w x h pane, its display set and mouse PTZ evaluated.
std::unique_ptr<RecordingManager> manager(Record& r, int w, int h)
{
    auto m = std::make_unique<RecordingManager>(&r.bean, nullptr, 0);
    const int mode = r.bean.status.nMouseMode;
    m->SetPaneSize(w, h);
    m->SetDisplayRect(QRect(0, 0, w, h)); // ends a digital zoom: mode 0
    r.bean.status.nMouseMode = mode;
    m->areaMode = mode;
    m->RefreshMousePtz();
    m->calls.clear();
    return m;
}

} // namespace

class TestVideoPtzManager : public QObject
{
    Q_OBJECT

private slots:
    void regionCommand_data()
    {
        QTest::addColumn<int>("w");
        QTest::addColumn<int>("h");
        QTest::addColumn<QPoint>("pt");
        QTest::addColumn<int>("code");
        QTest::newRow("upper left") << 400 << 300 << QPoint(50, 20) << 0x702;
        QTest::newRow("top") << 400 << 300 << QPoint(200, 20) << 0x402;
        QTest::newRow("upper right") << 400 << 300 << QPoint(350, 20) << 0x802;
        QTest::newRow("left") << 400 << 300 << QPoint(20, 150) << 0x504;
        QTest::newRow("right") << 400 << 300 << QPoint(380, 150) << 0x502;
        QTest::newRow("lower left") << 400 << 300 << QPoint(50, 280) << 0x704;
        QTest::newRow("bottom") << 400 << 300 << QPoint(200, 280) << 0x404;
        QTest::newRow("lower right") << 400 << 300 << QPoint(350, 280) << 0x804;
        QTest::newRow("centre") << 400 << 300 << QPoint(200, 150) << 0x908;
        QTest::newRow("edge of the top region") << 400 << 300 << QPoint(299, 74) << 0x402;
        QTest::newRow("first centre row") << 400 << 300 << QPoint(200, 75) << 0x908;
        // 10 wide: regions end at x = 8 (7 + 2 - 1), the last column is no region.
        QTest::newRow("odd column of a narrow pane") << 10 << 300 << QPoint(9, 150) << 0x908;
        QTest::newRow("outside") << 400 << 300 << QPoint(-3, 20) << 0x908;
    }

    void regionCommand()
    {
        QFETCH(int, w);
        QFETCH(int, h);
        QFETCH(QPoint, pt);
        QFETCH(int, code);
        QCOMPARE(VideoPtzManager::RegionCommand(pt, w, h), code);
    }

    void enableRule_data()
    {
        QTest::addColumn<bool>("canPtz");
        QTest::addColumn<bool>("shortPtz");
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("all set") << true << true << 0 << true;
        QTest::newRow("no PTZ") << false << true << 0 << false;
        QTest::newRow("short PTZ off") << true << false << 0 << false;
        QTest::newRow("digital zoom") << true << true << 2 << false;
        QTest::newRow("linkage track") << true << true << 5 << false;
    }

    void enableRule()
    {
        QFETCH(bool, canPtz);
        QFETCH(bool, shortPtz);
        QFETCH(int, mode);
        QFETCH(bool, enabled);
        Record r(mode, canPtz);
        RecordingManager m(&r.bean, nullptr, 0);
        m.shortPtz = shortPtz;
        QVERIFY(!m.IsTimerActive());
        m.RefreshMousePtz();
        QCOMPARE(m.IsMousePtzEnabled(), enabled);
        // An idle pane does not tick (every pane refreshes on its status).
        QVERIFY(!m.IsTimerActive());
        m.OnMouseLeave();
        QVERIFY(!m.IsTimerActive());
    }

    // A status event asks the switch again only where what mouse PTZ depends
    // on changed; the mouse entering asks it always.
    void statusRefreshAsksTheSwitchOnChange()
    {
        Record r(VIDEO_AREA_NORMAL);
        RecordingManager m(&r.bean, nullptr, 0);
        m.OnPlayStatusRefreshed();
        QVERIFY(m.IsMousePtzEnabled());
        m.OnPlayStatusRefreshed();
        QCOMPARE(m.switchReads, 1);
        m.shortPtz = false;
        m.OnPlayStatusRefreshed();
        QVERIFY(m.IsMousePtzEnabled());
        m.OnMouseEnter();
        QVERIFY(!m.IsMousePtzEnabled());
        QCOMPARE(m.switchReads, 2);
        m.shortPtz = true;
        r.bean.status.lChnId = kChannel + 1; // another channel
        m.OnPlayStatusRefreshed();
        QVERIFY(m.IsMousePtzEnabled());
        QCOMPARE(m.switchReads, 3);
        // Turned off meanwhile: the status evaluates it again.
        m.DisableMousePtz();
        m.OnPlayStatusRefreshed();
        QVERIFY(m.IsMousePtzEnabled());
        QCOMPARE(m.switchReads, 4);
        // Another mouse mode, then no PTZ: off, and the switch not asked.
        r.bean.status.nMouseMode = VIDEO_AREA_ZOOMED;
        m.OnPlayStatusRefreshed();
        QVERIFY(!m.IsMousePtzEnabled());
        r.bean.status.nMouseMode = VIDEO_AREA_NORMAL;
        r.bean.canPtz = false;
        m.OnPlayStatusRefreshed();
        QVERIFY(!m.IsMousePtzEnabled());
        QCOMPARE(m.switchReads, 4);
    }

    void pressDragAndReleaseSteer()
    {
        Record r(VIDEO_AREA_NORMAL);
        auto m = manager(r, 400, 300);
        m->OnMousePress(QPoint(50, 20));
        QCOMPARE(m->commands, QList<int>{0x702});
        // Every move sends its region again, also when it stays the same.
        QVERIFY(m->OnMouseMove(QPoint(10, 150)));
        QVERIFY(m->OnMouseMove(QPoint(12, 160)));
        QVERIFY(m->OnMouseMove(QPoint(200, 10)));
        QVERIFY(!m->OnMouseMove(QPoint(200, 150))); // centre: nothing
        QCOMPARE(m->commands, (QList<int>{0x702, 0x504, 0x504, 0x402}));
        m->OnMouseRelease(QPoint(200, 150));
        QCOMPARE(m->commands.mid(4), QList<int>{0x908});
        // A press in the centre sends nothing, its release the stop.
        m->commands.clear();
        m->OnMousePress(QPoint(200, 150));
        QVERIFY(m->commands.isEmpty());
        m->OnMouseRelease(QPoint(200, 150));
        QCOMPARE(m->commands, QList<int>{0x908});
        // A running patrol is not stopped by a release.
        m->commands.clear();
        m->cruise = true;
        m->OnMousePress(QPoint(200, 20));
        m->OnMouseRelease(QPoint(200, 20));
        QCOMPARE(m->commands, QList<int>{0x402});
    }

    void paneWithoutChannelSendsNoRegion()
    {
        Record r(VIDEO_AREA_NORMAL);
        r.bean.status.lChnId = -1;
        r.bean.status.nPlaying = 0;
        auto m = manager(r, 400, 300);
        m->OnMousePress(QPoint(50, 20));
        QVERIFY(m->commands.isEmpty());
        m->OnMouseRelease(QPoint(50, 20));
        QCOMPARE(m->commands, QList<int>{0x908}); // the stop still goes
    }

    void wheelZoomStopsAfterTheLastTurn()
    {
        HalvernTest::FakeClock clock;
        Record r(VIDEO_AREA_NORMAL);
        auto m = manager(r, 400, 300);
        QVERIFY(!m->IsTimerActive());
        for (int i = 0; i < 3; ++i) {
            m->OnWheel(QPoint(200, 150), 120);
            clock.advance(50);
        }
        QCOMPARE(m->commands, QList<int>{0x302});
        clock.advance(250); // 300 ms after the last turn
        QCOMPARE(m->commands, QList<int>{0x302});
        QVERIFY(m->IsTimerActive());
        clock.advance(150); // the 100 ms tick passes 400 ms
        QCOMPARE(m->commands, (QList<int>{0x302, 0x909}));
        QVERIFY(!m->IsTimerActive()); // no tick once the zoom stopped
        clock.advance(1000);
        QCOMPARE(m->commands.size(), 2);

        // Backward in between turns the zoom round at once.
        m->commands.clear();
        m->OnWheel(QPoint(200, 150), 120);
        m->OnWheel(QPoint(200, 150), -120);
        QCOMPARE(m->commands, (QList<int>{0x302, 0x304}));

        // Leaving stops it at once; the next turn starts a new zoom.
        m->OnMouseLeave();
        QCOMPARE(m->commands.last(), 0x909);
        m->RefreshMousePtz();
        m->OnWheel(QPoint(200, 150), -120);
        QCOMPARE(m->commands.last(), 0x304);

        // A refused zoom is shown to the operator.
        m->OnMouseLeave();
        m->commandResult = 5000;
        m->OnWheel(QPoint(200, 150), 120);
        QCOMPARE(m->errors, 1);
    }

    void dragZoomsToTheRectangle_data()
    {
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<float>("factor");
        QTest::addColumn<QRect>("zoom");
        QTest::newRow("100x50") << QPoint(100, 100) << QPoint(200, 150) << 10.0f
                                << QRect(100, 100, 100, 50);
        QTest::newRow("dragged backwards")
            << QPoint(200, 150) << QPoint(100, 100) << 10.0f << QRect(100, 100, 100, 50);
        QTest::newRow("20x20 is held at 20")
            << QPoint(100, 100) << QPoint(120, 120) << 20.0f << QRect(100, 100, 50, 25);
        // Near the right edge the shown part is cut to the picture.
        QTest::newRow("at the edge")
            << QPoint(950, 100) << QPoint(1000, 125) << 20.0f << QRect(950, 100, 50, 25);
    }

    void dragZoomsToTheRectangle()
    {
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        QFETCH(float, factor);
        QFETCH(QRect, zoom);
        Record r(VIDEO_AREA_ZOOM_ON);
        auto m = manager(r, 1000, 500);
        QVERIFY(!m->IsMousePtzEnabled());
        m->OnMousePress(from);
        QVERIFY(m->OnMouseMove((from + to) / 2));
        m->OnMouseRelease(to);
        QCOMPARE(m->GetZoomFactor(), factor);
        QCOMPARE(m->GetZoomRect(), zoom);
        QCOMPARE(m->areaMode, int(VIDEO_AREA_ZOOMED));
        QCOMPARE(m->count("down"), 1);
        QCOMPARE(m->count("move"), 1);
        QCOMPARE(m->count("up"), 1);
        QCOMPARE(m->count("zoom"), 1);
        QVERIFY(m->commands.isEmpty());
    }

    void clickAndDoubleClickDoNotZoom()
    {
        Record r(VIDEO_AREA_ZOOM_ON);
        auto m = manager(r, 1000, 500);
        m->OnMousePress(QPoint(100, 100));
        m->OnMouseRelease(QPoint(100, 100)); // no size: no zoom
        QCOMPARE(m->count("zoom"), 0);
        QCOMPARE(m->GetZoomFactor(), 1.0f);
        // Qt's order: press, release, double click, release.
        m->OnMouseDoubleClick();
        m->OnMouseRelease(QPoint(300, 300));
        QCOMPARE(m->count("zoom"), 0);
        QCOMPARE(m->count("refresh 1000x500"), 1);
        QCOMPARE(m->GetZoomFactor(), 1.0f);
    }

    void panMovesTheZoomedPart()
    {
        Record r(VIDEO_AREA_ZOOM_ON);
        auto m = manager(r, 1000, 500);
        m->OnMousePress(QPoint(100, 100));
        m->OnMouseRelease(QPoint(200, 150)); // factor 10 at (100, 100)
        // The record follows the library: the next press pans.
        QCOMPARE(r.bean.status.nMouseMode, int(VIDEO_AREA_ZOOMED));
        m->OnMousePress(QPoint(500, 250));
        QVERIFY(m->OnMouseMove(QPoint(450, 230))); // 50 left, 20 up: the part moves by 5, 2
        QCOMPARE(m->GetZoomRect(), QRect(105, 102, 100, 50));
        // It never leaves the picture.
        QVERIFY(m->OnMouseMove(QPoint(5000, 5000)));
        QCOMPARE(m->GetZoomRect().topLeft(), QPoint(0, 0));
        QVERIFY(m->OnMouseMove(QPoint(-20000, -20000)));
        QCOMPARE(m->GetZoomRect().bottomRight(), QPoint(999, 499));
    }

    void wheelZoomsThePicture()
    {
        Record r(VIDEO_AREA_ZOOM_ON);
        auto m = manager(r, 1000, 500);
        m->OnWheel(QPoint(500, 250), 120);
        QCOMPARE(m->GetZoomFactor(), 1.07f);
        QCOMPARE(m->areaMode, int(VIDEO_AREA_ZOOMED));
        QVERIFY(!m->IsZoomRectWhole());
        // The point under the mouse stays: the centre stays the centre.
        const QRectF z = m->GetRealZoomRect();
        QVERIFY(qAbs(z.center().x() - 500) < 1 && qAbs(z.center().y() - 250) < 1);
        QCOMPARE(r.bean.status.nMouseMode, int(VIDEO_AREA_ZOOMED));
        m->OnWheel(QPoint(500, 250), -120);
        QCOMPARE(m->GetZoomFactor(), 1.0f);
        QCOMPARE(m->areaMode, int(VIDEO_AREA_ZOOM_ON));
        QVERIFY(m->IsZoomRectWhole());
        QVERIFY(m->commands.isEmpty());

        // Nothing while no stream is open.
        r.bean.status.nPlaying = 0;
        m->calls.clear();
        m->OnWheel(QPoint(500, 250), 120);
        QVERIFY(m->calls.isEmpty());
    }

    void newDisplayEndsDigitalZoom()
    {
        Record r(VIDEO_AREA_ZOOMED);
        auto m = manager(r, 1000, 500);
        m->SetDisplayRect(QRect(0, 0, 800, 400));
        QCOMPARE(m->calls, (QStringList{"mode 0", "zoom 0,0 800x400", "refresh 800x400"}));
        QCOMPARE(r.bean.status.nMouseMode, 0);
        QVERIFY(m->IsZoomRectWhole());
    }

    void positioningNeedsThePtzPanel()
    {
        HalvernTest::FakeClock clock;
        Record r(VIDEO_AREA_3D_POSITION);
        auto m = manager(r, 400, 300);
        // Panel closed: nothing drawn, no area zoom.
        m->OnMousePress(QPoint(100, 100));
        m->OnMouseMove(QPoint(150, 150));
        m->OnMouseRelease(QPoint(200, 200));
        clock.advance(300);
        QVERIFY(m->calls.isEmpty());

        m->ptzOpenedSlot();
        m->OnMousePress(QPoint(100, 100));
        QVERIFY(m->OnMouseMove(QPoint(150, 500))); // held inside the picture
        m->OnMouseRelease(QPoint(200, 50));
        QCOMPARE(m->calls, (QStringList{"down 100,100", "move 150,300", "up 200,50"}));
        clock.advance(150);
        QCOMPARE(m->count("area"), 0);
        clock.advance(100);
        // Dragged upwards: direction 1 (zoom out).
        QCOMPARE(m->calls.last(), QStringLiteral("area 1 100,50 101x51"));
        m->ptzClosedSlot();
    }

    void linkageModesZoomTheArea_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("forwarded");
        QTest::newRow("track") << int(VIDEO_AREA_LINK_TRACK) << false;
        QTest::newRow("drag to zoom") << int(VIDEO_AREA_LINK_RECT) << true;
        QTest::newRow("link") << int(VIDEO_AREA_LINK_CLICK) << false;
    }

    void linkageModesZoomTheArea()
    {
        QFETCH(int, mode);
        QFETCH(bool, forwarded);
        HalvernTest::FakeClock clock;
        Record r(mode);
        auto m = manager(r, 400, 300);
        m->OnMousePress(QPoint(10, 10));
        m->OnMouseRelease(QPoint(110, 60));
        QCOMPARE(m->count("down") == 1, forwarded);
        clock.advance(200);
        QCOMPARE(m->calls.last(), QStringLiteral("area 0 10,10 101x51"));
        QCOMPARE(m->count("area"), 1);
    }

    void fisheyeAndTrackingGetNormalisedPoints()
    {
        Record r(VIDEO_AREA_TRACKING);
        auto m = manager(r, 400, 300);
        QVERIFY(m->SendMouseMove5ePtz(QPoint(200, 150)));
        m->OnMousePress(QPoint(-5, 30));
        QVERIFY(m->OnMouseMove(QPoint(100, 75)));
        m->OnWheel(QPoint(500, 400), -120);
        m->OnMouseRelease(QPoint(400, 300));
        QCOMPARE(m->calls,
                 (QStringList{"event 0 0 5000,5000", "event 1 0 0,1000", "event 0 0 2500,2500",
                              "event 3 -120 10000,10000", "event 2 0 10000,10000"}));
        r.bean.status.nMouseMode = VIDEO_AREA_FISHEYE;
        QVERIFY(!m->SendMouseMove5ePtz(QPoint(200, 150))); // hover only in tracking
        QVERIFY(m->commands.isEmpty());
    }

    void cursorFollowsModeAndRegion()
    {
        Record r(VIDEO_AREA_NORMAL);
        auto m = manager(r, 400, 300);
        QCOMPARE(m->UpdateCursor(QPoint(200, 150)).shape(), Qt::OpenHandCursor);
        // A border shows the arrow picture of its direction, hot spot in the middle.
        const QCursor up = m->UpdateCursor(QPoint(200, 10));
        QCOMPARE(up.shape(), Qt::BitmapCursor);
        QCOMPARE(
            up.pixmap().toImage(),
            QImage(":/piccommon/ptz/ptz_up.png").convertToFormat(up.pixmap().toImage().format()));
        QCOMPARE(up.hotSpot(), QPoint(16, 16));
        r.bean.canPtz = false;
        m->RefreshMousePtz();
        QCOMPARE(m->UpdateCursor(QPoint(200, 10)).shape(), Qt::OpenHandCursor);
        r.bean.status.nPlaying = 0;
        QCOMPARE(m->UpdateCursor(QPoint(200, 10)).shape(), Qt::ArrowCursor);
        r.bean.status.nMouseMode = VIDEO_AREA_ZOOMED;
        QCOMPARE(m->UpdateCursor(QPoint(200, 10)).shape(), Qt::OpenHandCursor);
        r.bean.status.nMouseMode = VIDEO_AREA_SMART_DRAW;
        QCOMPARE(m->UpdateCursor(QPoint(200, 10)).shape(), Qt::ArrowCursor);
    }
};

HALVERN_TEST_MAIN(TestVideoPtzManager)
#include "tst_video_ptz_manager.moc"
