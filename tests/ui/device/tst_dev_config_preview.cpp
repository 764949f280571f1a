// The configuration previews: the OSD pane's device/pixel conversion, label
// dragging and what it hands the library; the temperature body's drag and
// its relative units.

#include "device/dev_config_preview.h"
#include "device/dev_config_temp_body.h"
#include "pop_reader.h"
#include "service_manager.h"
#include "sim_site.h"
#include "test_env.h"

#include <QMouseEvent>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Sends one mouse event straight to the widget. sendEvent() returns after the widget has handled
// it, so the tests check the result on the next line. pos is in the widget's own coordinates. As
// in Qt itself, held is the state after the event: a press includes its button, a release no
// longer does, and a move passes NoButton as button.
void mouse(QWidget* w, QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons held)
{
    QMouseEvent e(type, pos, w->mapToGlobal(pos), button, held, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

} // namespace

// The tests share the host widget, the running service and m_cam. Each one builds its own pane or
// body, so no drag or overlay carries over to the next.
class DevConfigPreviewTest : public QObject
{
    Q_OBJECT

    QWidget m_host;
    // Channel of the online camera, set once in initTestCase().
    long long m_cam = 0;

private slots:
    void initTestCase()
    {
        // "Camera 02" is off line on purpose: playFailureIsReported() needs a channel whose stream
        // cannot start.
        HalvernTest::writeSite({{"Recorders", 0}, {"Cameras", 2}, {"OfflineCameras", "2"}});
        QCOMPARE(CServiceManager::GetInstance()->StartupService(), 0);
        QCOMPARE(HalvernTest::loginAdmin(), 0);
        m_cam = HalvernTest::firstChannelOf("Camera 01");
        // A failed check here makes Qt Test skip the test functions, so they can rely on a
        // positive channel.
        QVERIFY(m_cam > 0);
        m_host.resize(800, 600);
        m_host.show();
    }

    // Runs once after the last test. The service is a singleton used by all of them, so no single
    // test may delete it.
    void cleanupTestCase() { CServiceManager::DelInstance(); }

    void deviceToPixels_data()
    {
        QTest::addColumn<QPoint>("device");
        QTest::addColumn<QPoint>("pixel");
        // The largest device value, 9999, lands on the full width and height (366, 206), not on
        // the last pixel inside them (365, 205).
        QTest::newRow("far corner") << QPoint(9999, 9999) << QPoint(366, 206);
        QTest::newRow("middle") << QPoint(5000, 5000) << QPoint(183, 103);
        QTest::newRow("origin") << QPoint(0, 0) << QPoint(0, 0);
    }

    void deviceToPixels()
    {
        QFETCH(QPoint, device);
        QFETCH(QPoint, pixel);
        QCOMPARE(CVideoWidget::DeviceToPixel(device, 366, 206), pixel);
    }

    void dragLabel()
    {
        CVideoWidget pane(&m_host);
        pane.setGeometry(0, 0, 366, 206);
        pane.show();
        pane.SetOsdArea(0, QPoint(1000, 1000), QStringLiteral("Gate"), 1);
        // A hidden area under the same point is never picked.
        pane.SetOsdArea(1, QPoint(1000, 1000), QStringLiteral("Hidden"), 0);
        QSignalSpy moved(&pane, &CVideoWidget::sigAreaPosChanged);

        // The label is grabbed 2 pixels inside its corner, so the test also shows that a drag
        // keeps the distance between pointer and corner.
        const QPoint grab = pane.Area(0).rect.topLeft() + QPoint(2, 2);
        mouse(&pane, QEvent::MouseButtonPress, grab, Qt::LeftButton, Qt::LeftButton);
        // To left 183, top 103.
        const QPoint to = grab + QPoint(183, 103) - pane.Area(0).rect.topLeft();
        // The pointer goes to (185, 105); less the grab offset of 2 the corner must be at (183,
        // 103).
        mouse(&pane, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
        QCOMPARE(pane.Area(0).rect.topLeft(), QPoint(183, 103));
        mouse(&pane, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
        // The whole drag gives one signal, with the area's index and its place in device units:
        // 183 of 366 and 103 of 206 are both the middle, 5000.
        QCOMPARE(moved.count(), 1);
        QCOMPARE(moved.at(0).at(0).value<ulong>(), 0ul);
        QCOMPARE(moved.at(0).at(1).toPoint(), QPoint(5000, 5000));

        // Far past the right and bottom edges the label stops at 336, 190.
        const QPoint from = pane.Area(0).rect.topLeft() + QPoint(1, 1);
        mouse(&pane, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        mouse(&pane, QEvent::MouseMove, from + QPoint(900, 900), Qt::NoButton, Qt::LeftButton);
        // The limits leave 30 pixels to the right edge (366 - 336) and 16 to the bottom (206 -
        // 190).
        QCOMPARE(pane.Area(0).rect.topLeft(), QPoint(336, 190));
        mouse(&pane, QEvent::MouseMove, from - QPoint(900, 900), Qt::NoButton, Qt::LeftButton);
        QCOMPARE(pane.Area(0).rect.topLeft(), QPoint(0, 0));
        // The release comes at (184, 104), yet (0, 0) is reported: what counts is where the last
        // move left the label, not the release point.
        mouse(&pane, QEvent::MouseButtonRelease, from, Qt::LeftButton, Qt::NoButton);
        QCOMPARE(moved.last().at(1).toPoint(), QPoint(0, 0));

        // A right-button press picks the label but does not drag it.
        const QPoint at = pane.Area(0).rect.topLeft() + QPoint(1, 1);
        mouse(&pane, QEvent::MouseButtonPress, at, Qt::RightButton, Qt::RightButton);
        mouse(&pane, QEvent::MouseMove, at + QPoint(50, 50), Qt::NoButton, Qt::RightButton);
        QCOMPARE(pane.Area(0).rect.topLeft(), QPoint(0, 0));
        mouse(&pane, QEvent::MouseButtonRelease, at, Qt::RightButton, Qt::NoButton);
        // The hidden area began at the same point as the dragged one and must still be there after
        // all the drags.
        QCOMPARE(pane.Position(1), QPoint(1000, 1000));
    }

    void playHandsTheLibraryCopies()
    {
        HalvernTest::PopCollector pops(&m_host);
        CVideoWidget pane(&m_host);
        pane.setGeometry(0, 0, 366, 206);
        pane.show();
        // The library knows a preview by its native window handle, so the same value is used to
        // play, to query and to stop.
        void* handle = reinterpret_cast<void*>(pane.winId());
        CPreviewOverlay o;
        // Resizes and area changes before the first play name no window.
        pane.SetOsdArea(2, QPoint(5000, 5000), QStringLiteral("Lobby"), 1);
        QCOMPARE(CServiceManager::GetInstance()->AvGetPreviewOverlay(handle, o),
                 int(SvcErr::NOT_FOUND));
        // Regression: stopping a pane that never played must not call the library.
        pane.Stop(handle);

        QCOMPARE(pane.Play(m_cam, handle), 0);
        QCOMPARE(CServiceManager::GetInstance()->AvGetPreviewOverlay(handle, o), 0);
        // o is a snapshot of the library's overlay; it has to be fetched again after a change
        // before it is compared.
        QCOMPARE(o.playArea.size(), QSize(366, 206));
        QCOMPARE(o.osd[2].text, QStringLiteral("Lobby"));
        QCOMPARE(o.osd[2].rect.topLeft(), QPoint(183, 103));
        // Each later change reaches the library's copy.
        pane.MoveOsdArea(2, QPoint(0, 0));
        QCOMPARE(CServiceManager::GetInstance()->AvGetPreviewOverlay(handle, o), 0);
        QCOMPARE(o.osd[2].rect.topLeft(), QPoint(0, 0));
        QCOMPARE(pops.total(), 0);
        pane.Stop(handle);
    }

    void playFailureIsReported()
    {
        HalvernTest::PopCollector pops(&m_host);
        CVideoWidget pane(&m_host);
        pane.setGeometry(0, 0, 366, 206);
        pane.show();
        void* handle = reinterpret_cast<void*>(pane.winId());
        // Play() returns 0 for the off-line camera too. The failure shows only as a pop-up
        // message, and the overlay is registered all the same, so the pane still has to be
        // stopped.
        QCOMPARE(pane.Play(HalvernTest::firstChannelOf("Camera 02"), handle), 0);
        QCOMPARE(pops.all(), QStringList{QStringLiteral("Media stream not ready.")});
        CPreviewOverlay o;
        QCOMPARE(CServiceManager::GetInstance()->AvGetPreviewOverlay(handle, o), 0);
        pane.Stop(handle);
    }

    void bodyConversions()
    {
        // Built from two corners, a QRect includes both, so this area is 370 by 210 pixels.
        const QRect area(QPoint(0, 0), QPoint(369, 209));
        // 369 * 10000 / 370 is 9972.9 and 209 * 10000 / 210 is 9952.3, both cut to whole numbers.
        // Cutting again on the way back gives 368.9 and 208.9, so the round trip loses a pixel on
        // each axis.
        QCOMPARE(CVideoBackBody::ToRelative(QPoint(369, 209), area), QPoint(9972, 9952));
        QCOMPARE(CVideoBackBody::ToPixels(QPoint(9972, 9952), area), QPoint(368, 208));
        CVideoBackBody body(&m_host);
        QCOMPARE(body.PlayArea(), area);
    }

    void bodyDrag()
    {
        CVideoBackBody body(&m_host);
        body.show();
        body.Play(m_cam);
        void* handle = body.Handle();
        QVERIFY(handle);

        mouse(&body, QEvent::MouseButtonPress, QPoint(300, 150), Qt::LeftButton, Qt::LeftButton);
        mouse(&body, QEvent::MouseMove, QPoint(100, 50), Qt::NoButton, Qt::LeftButton);
        CPreviewOverlay o;
        QCOMPARE(CServiceManager::GetInstance()->AvGetPreviewOverlay(handle, o), 0);
        // The drag runs up and to the left, but the rectangle handed to the library has its
        // corners put in order.
        QCOMPARE(o.editArea, QRect(QPoint(100, 50), QPoint(300, 150)));
        mouse(&body, QEvent::MouseButtonRelease, QPoint(100, 50), Qt::LeftButton, Qt::NoButton);
        int first[2];
        int second[2];
        body.GetTempArea(first, second);
        // GetTempArea() keeps the order of the drag: first is where the button went down, second
        // where it came up. 300 of 370 gives 8108 and 150 of 210 gives 7142.
        QCOMPARE(QPoint(first[0], first[1]), QPoint(8108, 7142));
        QCOMPARE(QPoint(second[0], second[1]), QPoint(2702, 2380));

        // Past the edges the move reaches out; the release is held inside.
        mouse(&body, QEvent::MouseButtonPress, QPoint(10, 10), Qt::LeftButton, Qt::LeftButton);
        mouse(&body, QEvent::MouseMove, QPoint(400, -20), Qt::NoButton, Qt::LeftButton);
        QCOMPARE(CServiceManager::GetInstance()->AvGetPreviewOverlay(handle, o), 0);
        QCOMPARE(o.editArea, QRect(QPoint(10, -20), QPoint(400, 10)));
        mouse(&body, QEvent::MouseButtonRelease, QPoint(400, -20), Qt::LeftButton, Qt::NoButton);
        body.GetTempArea(first, second);
        // The release at (400, -20) is held to (369, 0), the nearest point of the play area.
        QCOMPARE(QPoint(second[0], second[1]),
                 CVideoBackBody::ToRelative(QPoint(369, 0), body.PlayArea()));

        // A right-button press changes nothing.
        mouse(&body, QEvent::MouseButtonPress, QPoint(50, 50), Qt::RightButton, Qt::RightButton);
        int again[2];
        body.GetTempArea(again, second);
        // Had the right button begun a new area, its first x would be 1351 (50 of 370) and no
        // longer 270 (10 of 370).
        QCOMPARE(again[0], first[0]);

        // An area set by the page is sent as given, not normalised.
        const int a[2] = {8000, 8000};
        const int b[2] = {2000, 2000};
        body.SetTempArea(a, b);
        QCOMPARE(CServiceManager::GetInstance()->AvGetPreviewOverlay(handle, o), 0);
        // 8000 of 10000 is 296 of 370 and 168 of 210; 2000 is 74 and 42. The first corner stays
        // first, although that gives a QRect whose right edge lies left of its left edge.
        QCOMPARE(o.editArea, QRect(QPoint(296, 168), QPoint(74, 42)));
        QCOMPARE(o.temperatureArea, body.PlayArea());
        body.Stop();
    }
};

// The moc include after this line is needed because the Q_OBJECT class is defined in a source
// file; without it the class has no meta object and the program does not link.
HALVERN_TEST_MAIN(DevConfigPreviewTest)
#include "tst_dev_config_preview.moc"
