// The widget that draws video itself: its BT.601 conversion, the checks
// that keep a bad frame out of its buffer, its fit modes, digital zoom,
// wheel, 3D-zoom band and grid, and the frames it takes from the library
// for its own native handle.

#include "library_under_test.h"
#include "service_manager.h"
#include "sim_site.h"
#include "test_env.h"
#include "video_test_util.h"

#include "video/video_play_widget.h"

#include <QSignalSpy>
#include <QWheelEvent>
#include <QtTest>

#include <vector>

using HalvernTest::lib;

using VideoTest::channelOf;

namespace {

// Builds a frame of one colour with three tightly packed planes. Chroma has half the luma's width
// and height, rounded up: 5 x 3 gives 15 luma bytes and 3 x 2 = 6 bytes for each chroma plane.
CVideoData plainFrame(int w, int h, char y, char u, char v)
{
    CVideoData f;
    f.nValid = 1;
    f.nWidth = w;
    f.nHeight = h;
    const int cw = (w + 1) / 2;
    const int ch = (h + 1) / 2;
    f.y = QByteArray(w * h, y);
    f.u = QByteArray(cw * ch, u);
    f.v = QByteArray(cw * ch, v);
    return f;
}

// Sends press, one move and release straight to the widget. The move is built by hand so that it
// reports the left button as held, with no button changing.
void drag(QWidget* w, QPoint from, QPoint to)
{
    QTest::mousePress(w, Qt::LeftButton, {}, from);
    QMouseEvent move(QEvent::MouseMove, to, w->mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(w, &move);
    QTest::mouseRelease(w, Qt::LeftButton, {}, to);
}

// Sends one wheel event at a fixed point, handled before the call returns. In the zoom tests a
// negative delta enlarges and a positive one shrinks.
void wheel(QWidget* w, int delta)
{
    QWheelEvent e(QPointF(10, 10), w->mapToGlobal(QPoint(10, 10)), QPoint(), QPoint(0, delta),
                  Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &e);
}

} // namespace

// Conversion and fitting are static functions and are tested on plain data; zoom, band and grid
// need a shown widget of known size. Only the last test plays a stream, and it needs the service
// and login made in initTestCase.
class TestVideoPlayWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QCOMPARE(lib()->StartupService(), 0);
        QCOMPARE(HalvernTest::loginAdmin(), 0);
    }
    void cleanupTestCase()
    {
        lib()->CleanupService();
        CServiceManager::DelInstance();
    }

    void conversion_data()
    {
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("u");
        QTest::addColumn<int>("v");
        QTest::addColumn<int>("r");
        QTest::addColumn<int>("g");
        QTest::addColumn<int>("b");
        QTest::newRow("black") << 16 << 128 << 128 << 0 << 0 << 0;
        // 1.164 x (235 - 16) = 254.9, which is cut to 254, not rounded to 255.
        QTest::newRow("white truncates") << 235 << 128 << 128 << 254 << 254 << 254;
        QTest::newRow("full luma") << 255 << 128 << 128 << 255 << 255 << 255;
        // The extremes of the sums: -277 (blue) and 534 (blue) before clamping.
        QTest::newRow("lowest blue") << 0 << 0 << 128 << 0 << 31 << 0;
        // Green shows the sum below the clamp: 278.2 - 0.391 x 127 = 228.5, cut to 228.
        QTest::newRow("highest blue") << 255 << 255 << 128 << 255 << 228 << 255;
        QTest::newRow("red") << 82 << 90 << 240 << 255 << 0 << 0;
    }
    // YuvToRgb is static but reads tables that the widget's constructor fills, so the otherwise
    // idle widget has to be made before the first conversion.
    void conversion()
    {
        QFETCH(int, y);
        QFETCH(int, u);
        QFETCH(int, v);
        QFETCH(int, r);
        QFETCH(int, g);
        QFETCH(int, b);
        VideoPlayWidget w; // builds the tables
        unsigned char rgb[3] = {};
        VideoPlayWidget::YuvToRgb(y, u, v, rgb);
        QCOMPARE(int(rgb[0]), r);
        QCOMPARE(int(rgb[1]), g);
        QCOMPARE(int(rgb[2]), b);
        // A whole frame converts every pixel the same way.
        std::vector<unsigned char> out(4 * 2 * 3, 7);
        // Values above 127 turn negative where char is signed, so the rows with 235, 240 and 255
        // also check that plane bytes are read as unsigned.
        QVERIFY(VideoPlayWidget::ConvertFrame(plainFrame(4, 2, char(y), char(u), char(v)),
                                              out.data(), qint64(out.size())));
        // The buffer starts out filled with 7, a value no row expects, so a skipped pixel shows
        // up.
        for (size_t i = 0; i < out.size(); i += 3)
            QVERIFY(out[i] == r && out[i + 1] == g && out[i + 2] == b);
    }

    // Regression: frames were converted without a look at their sizes, so a
    // short plane was read past its end and a large frame written past the
    // buffer.
    void badFramesAreRefused_data()
    {
        QTest::addColumn<int>("w");
        QTest::addColumn<int>("h");
        // The cuts are bytes taken off the end of a plane, and the buffer is counted in bytes at
        // three per pixel.
        QTest::addColumn<int>("cutY");
        QTest::addColumn<int>("cutU");
        QTest::addColumn<int>("buffer");
        QTest::addColumn<bool>("ok");
        // 5 x 3 x 3 = 45 bytes, so a buffer that fits exactly is accepted.
        QTest::newRow("odd sizes") << 5 << 3 << 0 << 0 << 45 << true;
        QTest::newRow("zero width") << 0 << 4 << 0 << 0 << 100 << false;
        QTest::newRow("negative height") << 4 << -2 << 0 << 0 << 100 << false;
        QTest::newRow("short luma") << 4 << 4 << 1 << 0 << 48 << false;
        // The chroma plane needs 3 x 3 = 9 bytes and has 8. A check that rounded 5 / 2 down would
        // ask for only 4 and let it through. The buffer of 75 is large enough, so the short plane
        // alone causes the refusal.
        QTest::newRow("short chroma") << 5 << 5 << 0 << 1 << 75 << false;
        // 4 x 4 x 3 = 48 bytes are needed, one more than given.
        QTest::newRow("larger than buffer") << 4 << 4 << 0 << 0 << 47 << false;
    }
    void badFramesAreRefused()
    {
        QFETCH(int, w);
        QFETCH(int, h);
        QFETCH(int, cutY);
        QFETCH(int, cutU);
        QFETCH(int, buffer);
        QFETCH(bool, ok);
        VideoPlayWidget widget;
        // The planes are built for at least one pixel each way, because a negative size makes no
        // sense for them; the row's own width and height are then written over the frame's.
        CVideoData f = plainFrame(std::max(w, 1), std::max(h, 1), char(200), char(128), char(128));
        f.nWidth = w;
        f.nHeight = h;
        f.y.chop(cutY);
        f.u.chop(cutU);
        // A guard after the buffer shows any write past its end.
        std::vector<unsigned char> out(size_t(buffer) + 16, 0xAB);
        QCOMPARE(VideoPlayWidget::ConvertFrame(f, out.data(), buffer), ok);
        for (size_t i = size_t(buffer); i < out.size(); ++i)
            QCOMPARE(int(out[i]), 0xAB);
        // A refusal must come before the first write, so byte 0 still holds the filler. Neutral
        // chroma makes a grey frame with all bytes equal, so on success the last byte matches the
        // first only if the conversion reached the end.
        if (!ok)
            QCOMPARE(int(out[0]), 0xAB);
        else
            QCOMPARE(int(out[size_t(buffer) - 1]), int(out[0]));
    }

    void fitModes_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QSize>("widget");
        QTest::addColumn<QSize>("frame");
        QTest::addColumn<bool>("fitted");
        QTest::addColumn<QSizeF>("size");
        QTest::addColumn<QPointF>("offset");
        QTest::newRow("fill") << 0 << QSize(800, 600) << QSize(1920, 1080) << true
                              << QSizeF(800, 600) << QPointF(0, 0);
        // The height fills the widget: 600 x 1920 / 1080 = 1066 after truncation, and (800 - 1066)
        // / 2 = -133 hides the same amount on both sides.
        QTest::newRow("wide widget cuts the sides")
            << 1 << QSize(800, 600) << QSize(1920, 1080) << true << QSizeF(1066, 600)
            << QPointF(-133, 0);
        // The width fills the widget: 400 x 1080 / 1920 = 225, leaving (600 - 225) / 2 = 187.5
        // above and below. Both widgets are narrower in shape than the frame, so that comparison
        // alone does not decide between cutting and letterboxing.
        QTest::newRow("tall widget letterboxes") << 1 << QSize(400, 600) << QSize(1920, 1080)
                                                 << true << QSizeF(400, 225) << QPointF(0, 187.5);
        // A frame of 0 x 0 has no aspect ratio to divide by, so the widget's size is used and the
        // fit still counts as done.
        QTest::newRow("no frame yet fills")
            << 1 << QSize(800, 600) << QSize(0, 0) << true << QSizeF(800, 600) << QPointF(0, 0);
        QTest::newRow("other mode keeps")
            << 2 << QSize(800, 600) << QSize(1920, 1080) << false << QSizeF(1, 1) << QPointF(5, 5);
    }
    void fitModes()
    {
        QFETCH(int, mode);
        QFETCH(QSize, widget);
        QFETCH(QSize, frame);
        QFETCH(bool, fitted);
        QFETCH(QSizeF, size);
        QFETCH(QPointF, offset);
        // These starting values match the row for the other mode, which must return false and
        // leave both outputs untouched.
        QSizeF gotSize(1, 1);
        QPointF gotOffset(5, 5);
        QCOMPARE(VideoPlayWidget::FitSize(short(mode), widget, frame, gotSize, gotOffset), fitted);
        QCOMPARE(gotSize, size);
        QCOMPARE(gotOffset, offset);
    }

    void zoomByBand_data()
    {
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<double>("factor");
        QTest::addColumn<bool>("zoomed");
        // 800 / 100 = 8 across and 600 / 50 = 12 down; the smaller factor is expected, which keeps
        // the whole band in view.
        QTest::newRow("100 x 50") << QPoint(100, 100) << QPoint(200, 150) << 8.0 << true;
        // The band would ask for 80 across or 60 down, and the factor is held at 20.
        QTest::newRow("10 x 10") << QPoint(300, 300) << QPoint(310, 310) << 20.0 << true;
        // A band without width or height gives no factor, so a plain click leaves the picture as
        // it was.
        QTest::newRow("click") << QPoint(50, 50) << QPoint(50, 50) << 1.0 << false;
    }
    void zoomByBand()
    {
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        QFETCH(double, factor);
        QFETCH(bool, zoomed);
        VideoPlayWidget w;
        w.resize(800, 600);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.OnSetDigitalZoom(true);
        drag(&w, from, to);
        QCOMPARE(w.ZoomFactor(), factor);
        QCOMPARE(w.IsZoomed(), zoomed);
        if (zoomed) {
            QCOMPARE(w.RubberBand(), QRectF());
            // The origin is measured in the enlarged picture: 100 x 8 = 800, with 800 x 8 - 800 =
            // 5600 as the furthest it may go.
            QCOMPARE(w.ZoomOrigin().x(), std::min(from.x() * factor, 800 * factor - 800));
            QCOMPARE(w.cursor().shape(), Qt::OpenHandCursor);
            // Panning moves the window against the mouse, inside the picture.
            const QPointF origin = w.ZoomOrigin();
            // Once zoomed, a drag pans instead of drawing a band: ten pixels to the left move the
            // origin from 800 to 810.
            drag(&w, QPoint(400, 300), QPoint(390, 300));
            QCOMPARE(w.ZoomOrigin().x(), std::min(origin.x() + 10, 800 * factor - 800));
        }
        w.OnSetDigitalZoom(false);
        QCOMPARE(w.ZoomFactor(), 1.0);
        QVERIFY(!w.IsZoomed());
    }

    void wheelStaysWithinLimits()
    {
        VideoPlayWidget w;
        w.resize(800, 600);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        wheel(&w, -120);
        QCOMPARE(w.ZoomFactor(), 1.0); // off: the wheel does nothing
        w.OnSetDigitalZoom(true);
        // The factor is already at its lower limit of 1, so shrinking changes nothing.
        wheel(&w, 120);
        QCOMPARE(w.ZoomFactor(), 1.0);
        wheel(&w, -120);
        QVERIFY(qAbs(w.ZoomFactor() - 1.07) < 1e-9);
        QVERIFY(w.IsZoomed());
        // Enough steps to pass the upper limit even if each adds only 0.07, since 400 x 0.07 = 28.
        for (int i = 0; i < 400; ++i)
            wheel(&w, -120);
        QCOMPARE(w.ZoomFactor(), 20.0);
        // At factor 20 the picture is 16000 wide, so its origin can go no further than 16000 - 800
        // = 800 x 19.
        QVERIFY(w.ZoomOrigin().x() >= 0 && w.ZoomOrigin().x() <= 800 * 19.0);
    }

    void bandFor3DZoom()
    {
        VideoPlayWidget w;
        w.resize(400, 300);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.OnSet3DZoom(true);
        QSignalSpy spy(&w, &VideoPlayWidget::do3DZoomSignal);
        drag(&w, QPoint(20, 30), QPoint(120, 80));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toPoint(), QPoint(20, 30));
        QCOMPARE(spy.at(0).at(1).toPoint(), QPoint(120, 80));
        // The band is only reported through the signal, in widget coordinates; the digital zoom
        // stays as it was.
        QCOMPARE(w.ZoomFactor(), 1.0);
    }

    void gridCellsShareEdges()
    {
        VideoPlayWidget w;
        w.resize(440, 360);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.repaint(); // the cells follow the drawn part of the picture
        w.SetGridEnabled(true);
        // The size gives 22 columns and 18 rows of 20 pixels. QRect counts both corner points as
        // inside, so this cell covers 0 to 20 and the next one starts at 20 as well.
        QCOMPARE(w.CellRect(0, 0), QRect(QPoint(0, 0), QPoint(20, 20)));
        QCOMPARE(w.CellRect(0, 1).left(), w.CellRect(0, 0).right());
        // The row comes first, so this is the last cell. Its far corner would be 440, 360 and is
        // held to the widget's last pixel.
        QCOMPARE(w.CellRect(17, 21).bottomRight(), QPoint(439, 359));
    }

    // The widget polls the library for its own handle and shows the
    // pictures the library draws there.
    void drawsTheLibraryFrames()
    {
        VideoPlayWidget w;
        w.resize(320, 240);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const N_HWND h = reinterpret_cast<N_HWND>(w.winId());
        CVideoData none;
        // Before any play the handle is unknown to the library, and the frame passed in must stay
        // invalid.
        QCOMPARE(lib()->AvGetVideoData(h, none), int(SvcErr::NOT_FOUND));
        QCOMPARE(none.nValid, 0);
        QCOMPARE(lib()->AvPlayLive(channelOf("Camera 01"), h, 0, 0, 0, WND_PLAY_LIVE), 0);
        CVideoData frame;
        // The macro repeats the call itself until the first picture has been decoded, so frame is
        // filled by the attempt that succeeds.
        QTRY_COMPARE(lib()->AvGetVideoData(h, frame), 0);
        QCOMPARE(frame.nValid, 1);
        QVERIFY(frame.nWidth > 0 && frame.nHeight > 0);
        const int cw = (frame.nWidth + 1) / 2;
        const int ch = (frame.nHeight + 1) / 2;
        QCOMPARE(frame.y.size(), frame.nWidth * frame.nHeight);
        QCOMPARE(frame.u.size(), cw * ch);
        QCOMPARE(frame.v.size(), cw * ch);

        w.Start();
        QTRY_VERIFY(w.FrameSize() == QSize(frame.nWidth, frame.nHeight));
        QApplication::processEvents();
        QTRY_VERIFY(VideoTest::colours(&w) > 3);
        // Polling ends first, then the play, then the handle is detached, all while the widget
        // still owns its native window.
        w.Stop();
        QVERIFY(w.IsStopped());
        lib()->AvStopPlay(h);
        lib()->DetachPlayCtrl(h);
    }
};

HALVERN_TEST_MAIN(TestVideoPlayWidget)
#include "tst_video_play_widget.moc"
