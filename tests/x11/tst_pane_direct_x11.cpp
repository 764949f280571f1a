// Playing panes under a real X server (ctest runs this program in xvfb-run
// with a window manager), live or recorded: the library puts the pictures
// into the pane's window itself, so that the screen shows the seconds going
// on while Qt paints the pane no more; while a child of the pane shows
// something over the picture, the GUI paints the pane again and the child
// stays in sight.

#include "base/test_picture.h"
#include "core/core.h"
#include "live/live_form.h"
#include "live_camera.h"
#include "media/frame_engine.h"
#include "media/picture_looks.h"
#include "media/video_reader.h"
#include "picture_strip.h"
#include "service_manager.h"
#include "sim_site.h"
#include "test_env.h"
#include "video/live_video_manager.h"
#include "video/video_play.h"

#include <QDateTime>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QScreen>
#include <QtTest>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

namespace {

// What the screen shows of the widget: read back from the X server.
QImage directPaneOnScreen(QWidget* w)
{
    const QPoint at = w->mapToGlobal(QPoint(0, 0));
    return w->screen()->grabWindow(0, at.x(), at.y(), w->width(), w->height()).toImage();
}

qint64 directPaneSecondOnScreen(QWidget* pane, CHN_ID cam)
{
    const HalvernTest::PictureStrip strip = HalvernTest::readPictureStrip(directPaneOnScreen(pane));
    return strip.valid && strip.chnId == cam ? strip.second : -1;
}

// Counts the paint events of the widget it watches; installed after the
// library's painter, it sees them first.
class DirectPanePaints : public QObject
{
public:
    int count = 0;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            ++count;
        return false;
    }
};

// The System V shared memory segments of the given size this process maps
// (the display's memory of pictures put into windows).
int sharedSegmentsOf(size_t bytes)
{
    const size_t page = size_t(sysconf(_SC_PAGESIZE));
    const size_t mapped = (bytes + page - 1) / page * page;
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return -1;
    int n = 0;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        if (!line.contains("/SYSV"))
            continue;
        const QList<QByteArray> range = line.split(' ').value(0).split('-');
        if (range.size() == 2
            && range[1].toULongLong(nullptr, 16) - range[0].toULongLong(nullptr, 16) == mapped)
            ++n;
    }
    return n;
}

enum class PaneChild { None, EmptyLabel, RedLabel };

} // namespace

Q_DECLARE_METATYPE(PaneChild)

class TestPaneDirectX11 : public QObject
{
    Q_OBJECT

    CServiceManager* svc = nullptr;
    CHN_ID cam = -1;

    // Waits until the screen shows the pane's picture and then the given seconds
    // more than at first, and returns the paint events the pane had
    // meanwhile (-1: the picture did not come or stood still).
    int paintsWhileSecondsPass(QWidget* pane, int seconds)
    {
        qint64 first = -1;
        [&] {
            QTRY_VERIFY_WITH_TIMEOUT((first = directPaneSecondOnScreen(pane, cam)) > 0, 10000);
        }();
        if (first <= 0)
            return -1;
        // Installed once the library paints the pane: it sees the paint
        // events before the library's painter takes them.
        DirectPanePaints paints;
        pane->installEventFilter(&paints);
        [&] {
            QTRY_VERIFY_WITH_TIMEOUT(directPaneSecondOnScreen(pane, cam) >= first + seconds, 20000);
        }();
        pane->removeEventFilter(&paints);
        return QTest::currentTestFailed() ? -1 : paints.count;
    }

    // Waits until the screen shows the pane's picture and the GUI has then
    // painted the pane the given number of times, however slowly a loaded
    // machine paints.
    bool guiPaintsTimes(QWidget* pane, int times)
    {
        if (!QTest::qWaitFor([&] { return directPaneSecondOnScreen(pane, cam) > 0; }, 10000))
            return false;
        DirectPanePaints paints;
        pane->installEventFilter(&paints);
        const bool painted = QTest::qWaitFor([&] { return paints.count >= times; }, 60000);
        pane->removeEventFilter(&paints);
        return painted;
    }

private slots:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X server: ctest runs it under xvfb-run with a window manager");
        // Every camera online and showing its picture strip unwarped: a
        // layout of four plays them all.
        // The fifth a fisheye camera.
        HalvernTest::writeSite({{QStringLiteral("Cameras"), 5},
                                {QStringLiteral("OfflineCameras"), QString()},
                                {QStringLiteral("FisheyeCameras"), 5}});
        svc = CServiceManager::GetInstance();
        QCOMPARE(svc->StartupService(), 0);
        QCOMPARE(HalvernTest::loginAdmin(), 0);
        cam = HalvernTest::firstChannelOf("Camera 01");
        QVERIFY(cam > 0);
    }

    void cleanupTestCase()
    {
        if (!svc)
            return;
        svc->SessionLogout();
        svc->CleanupService();
        CServiceManager::DelInstance();
    }

    void childrenDecideWhoPaints_data()
    {
        QTest::addColumn<PaneChild>("child");
        QTest::addColumn<bool>("guiPaints");
        QTest::newRow("no child") << PaneChild::None << false;
        QTest::newRow("empty label, nothing drawn") << PaneChild::EmptyLabel << false;
        QTest::newRow("label with a background") << PaneChild::RedLabel << true;
    }

    void childrenDecideWhoPaints()
    {
        QFETCH(PaneChild, child);
        QFETCH(bool, guiPaints);
        QWidget window;
        window.resize(640, 400);
        auto* pane = new QWidget(&window);
        pane->setGeometry(10, 10, 480, 270);
        const auto hWnd = reinterpret_cast<N_HWND>(pane->winId());
        QLabel* label = nullptr;
        if (child != PaneChild::None) {
            label = new QLabel(pane);
            label->setGeometry(20, 20, 120, 40);
            if (child == PaneChild::RedLabel) {
                label->setText(QStringLiteral("No signal"));
                label->setAutoFillBackground(true);
                QPalette p = label->palette();
                p.setColor(QPalette::Window, Qt::red);
                label->setPalette(p);
            }
        }
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(svc->AvPlayLive(cam, hWnd, 1, 0, 0, WND_PLAY_LIVE), 0);

        // The GUI paints every picture it shows, far more than the few expose
        // paints of a library-drawn pane while two seconds go by on screen.
        if (guiPaints) {
            QVERIFY(guiPaintsTimes(pane, 25));
        } else {
            const int paints = paintsWhileSecondsPass(pane, 2);
            QVERIFY2(paints >= 0 && paints < 10, qPrintable(QString::number(paints)));
        }
        if (child == PaneChild::RedLabel) {
            // The label stays in sight over the moving picture.
            const QImage shown = directPaneOnScreen(pane);
            QCOMPARE(QColor(shown.pixel(label->geometry().center())), QColor(Qt::red));
        }
        svc->AvStopPlay(hWnd);
        svc->DetachPlayCtrl(hWnd);
    }

    // The child that showed something goes: the library takes the pictures
    // back; it comes again: the GUI paints and the child is in sight.
    void childShownAndHiddenHandsThePaintingOver()
    {
        QWidget window;
        window.resize(640, 400);
        auto* pane = new QWidget(&window);
        pane->setGeometry(10, 10, 480, 270);
        const auto hWnd = reinterpret_cast<N_HWND>(pane->winId());
        auto* label = new QLabel(QStringLiteral("Reconnecting"), pane);
        label->setGeometry(20, 20, 160, 40);
        label->setStyleSheet(QStringLiteral("background: rgb(0, 0, 255); color: white;"));
        label->hide();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(svc->AvPlayLive(cam, hWnd, 1, 0, 0, WND_PLAY_LIVE), 0);
        const int before = paintsWhileSecondsPass(pane, 2);
        QVERIFY2(before >= 0 && before < 10, qPrintable(QString::number(before)));

        label->show();
        QVERIFY(guiPaintsTimes(pane, 25));
        QTRY_COMPARE(QColor(directPaneOnScreen(pane).pixel(label->geometry().center())),
                     QColor(0, 0, 255));

        label->hide();
        // Hiding the child has the pane looked at again at once.
        QCoreApplication::processEvents();
        const int after = paintsWhileSecondsPass(pane, 2);
        QVERIFY2(after >= 0 && after < 10, qPrintable(QString::number(after)));
        // Where the label was, the picture is shown again.
        QTRY_VERIFY(QColor(directPaneOnScreen(pane).pixel(label->geometry().center()))
                    != QColor(0, 0, 255));
        svc->AvStopPlay(hWnd);
        svc->DetachPlayCtrl(hWnd);
    }

    void recordedPlayIsDrawnByTheLibrary_data()
    {
        QTest::addColumn<QSize>("paneSize");
        QTest::newRow("rows a whole block wide") << QSize(480, 270);
        // The display reads rows padded past the picture.
        QTest::newRow("odd width and height") << QSize(417, 235);
    }

    // Recorded video plays the same way: the library puts the player's
    // pictures into the window, and the screen shows the play time.
    void recordedPlayIsDrawnByTheLibrary()
    {
        QFETCH(QSize, paneSize);
        QWidget window;
        window.resize(640, 400);
        auto* pane = new QWidget(&window);
        pane->setGeometry(QRect(QPoint(10, 10), paneSize));
        const auto hWnd = reinterpret_cast<N_HWND>(pane->winId());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const int base = int(QDateTime::currentSecsSinceEpoch() / 60 * 60 - 3600);
        CVideoRecordParam rp;
        rp.chnId = cam;
        rp.begin = base;
        rp.end = base + 119;
        rp.start = base + 3;
        QCOMPARE(svc->AvRecordPlay(hWnd, rp), 0);
        const int paints = paintsWhileSecondsPass(pane, 2);
        QVERIFY2(paints >= 0 && paints < 10, qPrintable(QString::number(paints)));
        int before = 0;
        int after = 0;
        QCOMPARE(svc->AvGetPlayTime(hWnd, before), 0);
        const qint64 shown = directPaneSecondOnScreen(pane, cam);
        QCOMPARE(svc->AvGetPlayTime(hWnd, after), 0);
        QVERIFY2(shown >= before - 1 && shown <= after,
                 qPrintable(QStringLiteral("%1 against %2").arg(shown - base).arg(before - base)));
        svc->AvStopPlay(hWnd);
        svc->DetachPlayCtrl(hWnd);
    }

    // Recorded panes playing the same span fall due together, and a player
    // may leave sending its picture to the display to another of them: every
    // pane's pictures still reach the screen as the play goes on, and once
    // all pause at once, each shows the second it paused at.
    void recordedPanesInStepReachTheScreen()
    {
        QWidget window;
        window.resize(1000, 600);
        std::vector<QWidget*> panes;
        for (int i = 0; i < 4; ++i) {
            auto* pane = new QWidget(&window);
            pane->setGeometry(10 + (i % 2) * 490, 10 + (i / 2) * 290, 480, 270);
            panes.push_back(pane);
        }
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const auto handle = [&](int i) {
            return reinterpret_cast<N_HWND>(panes[size_t(i)]->winId());
        };
        const int base = int(QDateTime::currentSecsSinceEpoch() / 60 * 60 - 3600);
        for (int i = 0; i < 4; ++i) {
            CVideoRecordParam rp;
            rp.chnId = cam;
            rp.begin = base;
            rp.end = base + 119;
            rp.start = base + 3;
            QCOMPARE(svc->AvRecordPlay(handle(i), rp), 0);
        }
        std::vector<qint64> first(4, -1);
        for (int i = 0; i < 4; ++i)
            QTRY_VERIFY_WITH_TIMEOUT(
                (first[size_t(i)] = directPaneSecondOnScreen(panes[size_t(i)], cam)) > 0, 10000);
        for (int i = 0; i < 4; ++i)
            QTRY_VERIFY_WITH_TIMEOUT(
                directPaneSecondOnScreen(panes[size_t(i)], cam) >= first[size_t(i)] + 2, 20000);
        for (int i = 0; i < 4; ++i)
            QCOMPARE(svc->AvPausePlay(handle(i), 1), 0);
        for (int i = 0; i < 4; ++i) {
            int paused = 0;
            // The pause is taken at the player's next picture.
            QTRY_VERIFY_WITH_TIMEOUT(svc->AvGetPlayTime(handle(i), paused) == 0
                                         && directPaneSecondOnScreen(panes[size_t(i)], cam)
                                                == paused,
                                     10000);
        }
        for (int i = 0; i < 4; ++i) {
            svc->AvStopPlay(handle(i));
            svc->DetachPlayCtrl(handle(i));
        }
    }

    // A fisheye pane's pictures go to the screen laid out, frame after frame
    // and second after second, only where they changed: what the screen
    // shows is the layout of one moment's whole picture.
    void fisheyePaneShowsItsLayoutOnScreen()
    {
        const CHN_ID fisheye = HalvernTest::firstChannelOf("Camera 05");
        QVERIFY(fisheye > 0);
        QWidget window;
        window.resize(640, 400);
        auto* pane = new QWidget(&window);
        pane->setGeometry(10, 10, 417, 235);
        const auto hWnd = reinterpret_cast<N_HWND>(pane->winId());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(svc->AvPlayLive(fisheye, hWnd, 1, 0, 0, WND_PLAY_LIVE), 0);
        QCOMPARE(svc->AvSetFishEyePtzFixMode(hWnd, tagFisheyePlayerPtzMode(3),
                                             tagFisheyePlayerfFixMode(0)),
                 0);
        const auto slot = svc::core().family<svc::media::FrameEngine>().slot(hWnd);
        QVERIFY(slot);
        // A picture of the pane taken meanwhile (a snapshot's) stays the
        // moment it was taken while the pane goes on.
        QImage held;
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                std::lock_guard<std::mutex> lock(slot->mutex);
                held = slot->latest;
                return !held.isNull();
            }(),
            10000);
        const QImage heldAsTaken = held.copy();
        // A grab may fall between two parts of a frame: grabbed again until
        // it shows one moment, over the next seconds.
        std::map<qint64, QImage> stills;
        const auto showsAMoment = [&](QSet<qint64>& seconds) {
            const QImage screen = directPaneOnScreen(pane).convertToFormat(QImage::Format_RGB32);
            svc::media::PictureInfo info;
            {
                std::lock_guard<std::mutex> lock(slot->mutex);
                info = slot->info;
            }
            const qint64 until = svc::media::FrameEngine::deviceNowMs();
            for (qint64 ms = until; ms > until - 400; --ms) {
                QImage& still = stills[ms / 1000];
                if (still.isNull()) {
                    info.timeMs = ms;
                    still = QImage(screen.size(), QImage::Format_RGB32);
                    svc::media::drawStill(still, info);
                }
                QImage whole = still.copy();
                svc::media::drawMotion(whole, ms);
                if (svc::media::fisheyeLayout(whole, info.fisheyeMount, info.fisheyeMode)
                    == screen) {
                    seconds.insert(ms / 1000);
                    return true;
                }
            }
            return false;
        };
        QSet<qint64> seconds;
        for (int i = 0; i < 3; ++i)
            QTRY_VERIFY_WITH_TIMEOUT(showsAMoment(seconds) && seconds.size() > i, 10000);
        QVERIFY(held == heldAsTaken);
        // What a snapshot or a paint of the pane makes of its latest picture
        // is the layout of the moment the screen showed.
        quint64 serial = 0;
        for (int i = 0; i < 3; ++i) {
            const auto made = [&] {
                std::lock_guard<std::mutex> lock(slot->mutex);
                return slot->serial;
            };
            QTRY_VERIFY_WITH_TIMEOUT(made() != serial, 10000); // a picture after the last
            QImage latest;
            qint64 motionMs = -1;
            std::shared_ptr<const svc::media::FisheyeMotion> layout;
            svc::media::PictureInfo info;
            {
                std::lock_guard<std::mutex> lock(slot->mutex);
                serial = slot->serial;
                latest = slot->latest;
                motionMs = slot->latestMotionMs;
                layout = slot->latestLayout;
                info = slot->info;
            }
            const QImage picture = svc::media::wholePicture(latest, motionMs, layout.get());
            QVERIFY(!picture.isNull());
            if (motionMs < 0) // laid out whole: its moment is not told
                continue;
            info.timeMs = motionMs;
            QImage whole(picture.size(), QImage::Format_RGB32);
            svc::media::drawStill(whole, info);
            svc::media::drawMotion(whole, motionMs);
            QVERIFY(svc::media::fisheyeLayout(whole, info.fisheyeMount, info.fisheyeMode)
                    == picture);
        }
        // Another layout asked for while it plays: the screen shows it from
        // then on, not the moving parts laid out as before over the old look.
        QCOMPARE(svc->AvSetFishEyePtzFixMode(hWnd, FISHEYE_PTZ_180, tagFisheyePlayerfFixMode(0)),
                 0);
        for (int i = 0; i < 2; ++i) {
            seconds.clear();
            QTRY_VERIFY_WITH_TIMEOUT(showsAMoment(seconds), 10000);
        }
        {
            std::lock_guard<std::mutex> lock(slot->mutex);
            QCOMPARE(slot->info.fisheyeMode, int(FISHEYE_PTZ_180));
        }
        svc->AvStopPlay(hWnd);
        svc->DetachPlayCtrl(hWnd);
    }

    // A layout's panes are played one after the other on the GUI thread:
    // each pane's pictures reach its window while the GUI thread is still
    // busy, not once it is back in its event loop.
    void panesPlayedInARowDrawBeforeTheGuiReturns()
    {
        QWidget window;
        window.resize(1000, 600);
        std::vector<QWidget*> panes;
        std::vector<CHN_ID> cams;
        for (int i = 0; i < 4; ++i) {
            auto* pane = new QWidget(&window);
            pane->setGeometry(10 + (i % 2) * 490, 10 + (i / 2) * 290, 480, 270);
            panes.push_back(pane);
            cams.push_back(HalvernTest::firstChannelOf("Camera 0" + std::to_string(i + 1)));
            QVERIFY(cams.back() > 0);
        }
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        for (int i = 0; i < 4; ++i)
            QCOMPARE(svc->AvPlayLive(cams[size_t(i)],
                                     reinterpret_cast<N_HWND>(panes[size_t(i)]->winId()), 1, 0, 0,
                                     WND_PLAY_LIVE),
                     0);
        // Waited for without running the event loop: only the library's own
        // threads can bring the pictures to the screen meanwhile.
        QElapsedTimer clock;
        clock.start();
        std::vector<bool> shown(4, false);
        while (std::count(shown.begin(), shown.end(), true) < 4 && clock.elapsed() < 20000) {
            for (int i = 0; i < 4; ++i) {
                if (shown[size_t(i)])
                    continue;
                const HalvernTest::PictureStrip strip = HalvernTest::readPictureStrip(
                    directPaneOnScreen(panes[size_t(i)]));
                shown[size_t(i)] = strip.valid && strip.chnId == cams[size_t(i)];
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        QCOMPARE(std::count(shown.begin(), shown.end(), true), 4);
        for (QWidget* pane : panes) {
            svc->AvStopPlay(reinterpret_cast<N_HWND>(pane->winId()));
            svc->DetachPlayCtrl(reinterpret_cast<N_HWND>(pane->winId()));
        }
    }

    // The live page's pane: its children (the message label, the no-video
    // picture) show nothing while it plays, so the library draws it.
    void livePagePaneIsDrawnByTheLibrary()
    {
        LiveForm page(2);
        page.resize(1200, 800);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        page.VideoGrid()->OnPlayStream(cam, 1, false, false);
        VideoPlay* pane = page.VideoGrid()->Pane(0);
        QTRY_COMPARE(pane->GetStatusInfo()->nPlayStatus, 2);
        QWidget* area = QWidget::find(WId(reinterpret_cast<quintptr>(pane->GetHwnd())));
        QVERIFY(area);
        const int paints = paintsWhileSecondsPass(area, 2);
        QVERIFY2(paints >= 0 && paints < 10, qPrintable(QString::number(paints)));
    }

    // A real camera's pane: its pictures go into the window through one
    // picture of the display's memory, written again once the display has
    // read it, and between pictures the pane's slot keeps the one shown for
    // the GUI to paint on an expose. Resized, it holds one of its new size
    // and none of the old.
    void realCameraPaneHoldsOneSharedPicture()
    {
        using namespace HalvernTest;
        RtspServer server({{QStringLiteral("/live"),
                            QStringLiteral("h264"),
                            QSize(640, 360),
                            25,
                            QStringLiteral("red"),
                            {}}});
        QVERIFY2(server.start(), server.errors().constData());
        FakeOnvif onvif;
        const CHN_ID real = firstChannelOf("Camera 02");
        onvif.set(real, {endpointOf(server, QStringLiteral("/live"), QSize(640, 360))});
        // Wider than the picture at its proportions: the window's own
        // memory is of another size than the picture's.
        LivePane live(QSize(330, 180));
        QVERIFY(QTest::qWaitForWindowExposed(&live.widget));
        int rowBytes = 0;
        size_t bytes = 0;
        svc::media::VideoReader::pictureLayout(QSize(320, 180), rowBytes, bytes);
        const int before = sharedSegmentsOf(bytes);
        QCOMPARE(svc->AvPlayLive(real, live.h, 0, 0, 0, WND_PLAY_LIVE), 0);
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                const QImage shown = directPaneOnScreen(&live.widget);
                return nearColour(shown.pixelColor(shown.width() / 2, shown.height() / 2), Qt::red);
            }(),
            15000);
        const auto slot = svc::core().family<svc::media::FrameEngine>().slot(live.h);
        QVERIFY(slot);
        const auto shown = [&slot] {
            std::lock_guard<std::mutex> lock(slot->mutex);
            return static_cast<unsigned long long>(slot->shown);
        };
        const auto from = shown();
        int looks = 0;
        int empty = 0;
        QVERIFY(QTest::qWaitFor(
            [&] {
                {
                    std::lock_guard<std::mutex> lock(slot->mutex);
                    ++looks;
                    empty += slot->latest.isNull() ? 1 : 0;
                }
                return shown() >= from + 25;
            },
            15000));
        QVERIFY2(empty * 4 < looks, qPrintable(QStringLiteral("%1 of %2").arg(empty).arg(looks)));
        // A second one made while the first pictures came faster than the
        // display read them goes once they come at the stream's pace.
        QTRY_COMPARE_WITH_TIMEOUT(sharedSegmentsOf(bytes) - before, 1, 10000);

        size_t smaller = 0;
        svc::media::VideoReader::pictureLayout(QSize(256, 144), rowBytes, smaller);
        QVERIFY(smaller != bytes);
        const int beforeSmaller = sharedSegmentsOf(smaller);
        const auto resizedFrom = shown();
        live.widget.resize(256, 144);
        QTRY_VERIFY_WITH_TIMEOUT(shown() >= resizedFrom + 25, 15000);
        const QImage resized = directPaneOnScreen(&live.widget);
        QCOMPARE(resized.size(), QSize(256, 144));
        QVERIFY(nearColour(resized.pixelColor(128, 72), Qt::red));
        QTRY_COMPARE_WITH_TIMEOUT(sharedSegmentsOf(smaller) - beforeSmaller, 1, 10000);
        QCOMPARE(sharedSegmentsOf(bytes), before);
    }

    // Regression: a dialog closed over playing panes left black holes where
    // it was until the library happened to put a whole picture again (up to
    // seconds later): the display's expose was answered with what Qt kept
    // for the pane, which the library's pictures never went through. The
    // dialog covers the left end of the picture's strip, which never changes
    // from one picture to the next.
    void dialogClosedOverPaneLeavesNoHole_data()
    {
        QTest::addColumn<bool>("livePage");
        QTest::newRow("pane alone") << false;
        QTest::newRow("live page") << true;
    }

    void dialogClosedOverPaneLeavesNoHole()
    {
        QFETCH(bool, livePage);
        QWidget window;
        window.resize(1200, 800);
        QWidget* area = nullptr;
        LiveForm* page = nullptr;
        if (livePage) {
            page = new LiveForm(2, &window);
            page->resize(window.size());
        } else {
            area = new QWidget(&window);
            area->setGeometry(10, 10, 640, 360);
            area->winId();
        }
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        if (page) {
            page->VideoGrid()->OnPlayStream(cam, 1, false, false);
            VideoPlay* pane = page->VideoGrid()->Pane(0);
            QTRY_COMPARE(pane->GetStatusInfo()->nPlayStatus, 2);
            area = QWidget::find(WId(reinterpret_cast<quintptr>(pane->GetHwnd())));
            QVERIFY(area);
        } else {
            QCOMPARE(svc->AvPlayLive(cam, reinterpret_cast<N_HWND>(area->winId()), 1, 0, 0,
                                     WND_PLAY_LIVE),
                     0);
        }
        QVERIFY(paintsWhileSecondsPass(area, 1) >= 0);

        QDialog dialog(&window);
        dialog.setWindowTitle(QStringLiteral("Add Sequence"));
        const QPoint at = area->mapToGlobal(QPoint(0, area->height() / 2));
        dialog.setGeometry(QRect(at, QSize(area->width() / 2, area->height() / 2 + 40)));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // Covered: the strip cannot be read on screen.
        QTRY_VERIFY(!HalvernTest::readPictureStrip(directPaneOnScreen(area)).valid);

        // Where the dialog was, in the pane's own pixels.
        const QRect covered = dialog.frameGeometry()
                                  .translated(-area->mapToGlobal(QPoint(0, 0)))
                                  .intersected(area->rect());
        QVERIFY(covered.width() > 50 && covered.height() > 50);
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QVERIFY(dialog.isHidden());
        // A second of pictures later (however slowly they come), the screen
        // shows the picture there: all but its moving parts as the newest
        // picture has it.
        const qint64 closedMs = svc::media::FrameEngine::deviceNowMs();
        QTRY_VERIFY_WITH_TIMEOUT(svc::media::FrameEngine::deviceNowMs() > closedMs + 1000, 10000);
        QCoreApplication::processEvents();
        const QImage shown = directPaneOnScreen(area).convertToFormat(QImage::Format_RGB32);
        const auto slot = svc::core().family<svc::media::FrameEngine>().slot(
            reinterpret_cast<N_HWND>(area->winId()));
        QVERIFY(slot);
        QImage latest;
        qint64 motionMs = -1;
        {
            std::lock_guard<std::mutex> lock(slot->mutex);
            latest = slot->latest;
            motionMs = slot->latestMotionMs;
        }
        const QImage picture = svc::media::wholePicture(latest, motionMs, nullptr)
                                   .convertToFormat(QImage::Format_RGB32);
        // At its own proportions the picture has its place in the pane.
        const QRect place = svc::media::pictureArea(shown.size(), picture.size(), false);
        QCOMPARE(picture.size(), place.size());
        const QRect compared = covered.intersected(place);
        QVERIFY(compared.width() > 50 && compared.height() > 50);
        int differ = 0;
        for (int y = compared.top(); y <= compared.bottom(); ++y)
            for (int x = compared.left(); x <= compared.right(); ++x) {
                const QRgb a = shown.pixel(x, y);
                const QRgb b = picture.pixel(x - place.x(), y - place.y());
                differ += qAbs(qRed(a) - qRed(b)) + qAbs(qGreen(a) - qGreen(b))
                              + qAbs(qBlue(a) - qBlue(b))
                          > 24;
            }
        const int all = compared.width() * compared.height();
        QVERIFY2(differ * 4 < all,
                 qPrintable(QStringLiteral("%1 of %2 pixels").arg(differ).arg(all)));
        if (!page) {
            svc->AvStopPlay(reinterpret_cast<N_HWND>(area->winId()));
            svc->DetachPlayCtrl(reinterpret_cast<N_HWND>(area->winId()));
        }
    }
};

HALVERN_TEST_MAIN(TestPaneDirectX11)
#include "tst_pane_direct_x11.moc"
