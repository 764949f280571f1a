// A playing live pane under a real X server with a window manager (ctest runs
// this program in xvfb-run with openbox): the pointer resting on the pane
// brings up its strips over the video, which the screen shows over the
// picture, and the X server reports no error meanwhile.

#include "live/live_form.h"
#include "live_witness.h"
#include "pane/video_play_status.h"
#include "picture_strip.h"
#include "service_manager.h"
#include "sim_site.h"
#include "test_env.h"
#include "video/live_video_manager.h"
#include "video/smart_search.h"
#include "video/video_play.h"
#include "widgets/custom_btn.h"

#include <QCursor>
#include <QScreen>
#include <QSet>
#include <QtTest>

#include <atomic>

namespace {

// Every error the X server reports reaches Qt's log as "XCB error".
std::atomic<int> g_paneXErrors{0};
QtMessageHandler g_paneOldHandler = nullptr;

void countPaneXErrors(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (text.contains(QLatin1String("XCB error")))
        ++g_paneXErrors;
    if (g_paneOldHandler)
        g_paneOldHandler(type, context, text);
}

// What the screen shows of the widget: read back from the X server.
QImage shownOnScreen(QWidget* w)
{
    const QPoint at = w->mapToGlobal(QPoint(0, 0));
    return w->screen()->grabWindow(0, at.x(), at.y(), w->width(), w->height()).toImage();
}

// Waits until the screen shows the pane's picture of the given number of
// seconds after the one it shows first: that much video has been put on the
// screen meanwhile, however busy the machine.
bool screenShowsSeconds(QWidget* pane, int seconds)
{
    qint64 first = -1;
    const auto shown = [&] {
        const HalvernTest::PictureStrip s = HalvernTest::readPictureStrip(shownOnScreen(pane));
        return s.valid ? s.second : qint64(-1);
    };
    if (!QTest::qWaitFor([&] { return (first = shown()) >= 0; }, 10000))
        return false;
    return QTest::qWaitFor([&] { return shown() >= first + seconds; }, 30000);
}

int colourCount(const QImage& img)
{
    QSet<QRgb> seen;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            seen.insert(img.pixel(x, y));
    return seen.size();
}

// The pane's picture area, the window the library puts the pictures into.
QWidget* videoArea(VideoPlay* pane)
{
    return pane->findChild<QWidget*>(QStringLiteral("oVideoPlayArea"));
}

} // namespace

class TestPaneOverlaysX11 : public QObject
{
    Q_OBJECT

    CServiceManager* svc = nullptr;
    CHN_ID cam = -1;

private slots:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X server: ctest runs it under xvfb-run with a window manager");
        g_paneOldHandler = qInstallMessageHandler(countPaneXErrors);
        HalvernTest::writeSite({{QStringLiteral("Cameras"), 4}});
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
        qInstallMessageHandler(g_paneOldHandler);
    }

    // Regression: about 25 X errors a second (BadMatch of the shared-memory
    // picture put) while the pointer rested on a playing pane, and its
    // close/record strip drawn black or with a patch of another pane.
    void pointerOnPlayingPaneShowsStripsWithoutXError()
    {
        LiveForm page(2);
        page.resize(1200, 800);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        page.VideoGrid()->OnPlayStream(cam, 1, false, false);
        VideoPlay* pane = page.VideoGrid()->Pane(0);
        QTRY_COMPARE(pane->GetStatusInfo()->nPlayStatus, 2);
        QVERIFY(screenShowsSeconds(videoArea(pane), 0));
        const int before = g_paneXErrors.load();

        // The real pointer, so that the X server sends the pane its crossing.
        QCursor::setPos(pane->mapToGlobal(pane->rect().center()));
        VideoPlayStatus* strip = pane->GetStatusStrip();
        QTRY_VERIFY_WITH_TIMEOUT(strip->isVisible() && strip->CloseButton()->isVisible(), 10000);
        // The strip's icons and the video go on repainting; the strip covers
        // the picture's own seconds, so a window beside the page counts them.
        QVERIFY(HalvernTest::liveShowsSeconds(cam, 2, 30000,
                                              page.frameGeometry().bottomRight() + QPoint(20, 20)));
        QCoreApplication::processEvents();
        QCOMPARE(g_paneXErrors.load() - before, 0);

        // The screen shows the strip over the picture, not a black patch.
        const QImage shown = shownOnScreen(strip);
        QVERIFY(!shown.isNull());
        QVERIFY2(colourCount(shown) > 4, "the pane's strip is drawn as a flat patch");

        QCursor::setPos(page.screen()->geometry().bottomRight());
        QVERIFY(screenShowsSeconds(videoArea(pane), 1));
        QCoreApplication::processEvents();
        QCOMPARE(g_paneXErrors.load() - before, 0);
    }

    // The smart-search layer over a playing pane: the same native overlay.
    void smartAreaLayerOverPlayingPaneRaisesNoXError()
    {
        // The pointer away from the pane: only the layer lies over the video.
        QCursor::setPos(QGuiApplication::primaryScreen()->geometry().bottomRight());
        LiveForm page(2);
        page.resize(1200, 800);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        page.VideoGrid()->OnPlayStream(cam, 1, false, false);
        VideoPlay* pane = page.VideoGrid()->Pane(0);
        QTRY_COMPARE(pane->GetStatusInfo()->nPlayStatus, 2);
        QVERIFY(screenShowsSeconds(videoArea(pane), 0));
        const int before = g_paneXErrors.load();

        // Stretched over the pane, as the playback page has it for the smart
        // search: the layer's grid lies over the picture only.
        QCOMPARE(svc->AvSetRenderScale(pane->GetHwnd(), 0), 0);
        CSmartSearch drawer;
        drawer.SetPane(pane->GetStatusBean(), pane);
        drawer.SetEnabled(true);
        QVERIFY(screenShowsSeconds(videoArea(pane), 2));
        QCoreApplication::processEvents();
        QCOMPARE(g_paneXErrors.load() - before, 0);
        // The video stays in sight under the layer.
        QVERIFY2(colourCount(shownOnScreen(pane).scaled(200, 120)) > 8,
                 "the layer hides the video");
        drawer.SetPane(nullptr, nullptr);
    }
};

HALVERN_TEST_MAIN(TestPaneOverlaysX11)
#include "tst_pane_overlays_x11.moc"
