// Pictures of playing panes in the White and in the Black skin: a pane
// recording locally, with its control bar and strips shown as the mouse over
// it shows them; the stream statistics window bound to it; the manual
// snapshot dialog holding two of its snapshots; a live screen of 16 panes;
// and a pane playing a recording. The pictures go to
// HALVERN_SCREENSHOT_DIR when it is set (scripts/screenshot.sh), else to the
// test's own data folder.

#include "app/single_application.h"
#include "library_events.h"
#include "library_under_test.h"
#include "pane/manual_snap.h"
#include "pane/video_camera_info.h"
#include "pane/video_play_ctrl.h"
#include "pane/video_play_status.h"
#include "screen_looks.h"
#include "service_manager.h"
#include "sim_site.h"
#include "skin_switch.h"
#include "test_env.h"
#include "video/live_video_manager.h"
#include "video/video_play.h"
#include "video/video_play_dlg.h"

#include <QDir>
#include <QtTest>

using HalvernTest::lib;

class TestPaneScreenshot : public QObject
{
    Q_OBJECT
    SingleApplication* app = nullptr;
    QString outDir;
    CHN_ID camera = -1;
    void save(QWidget& w, const QString& file)
    {
        QVERIFY2(!HalvernTest::saveScreenshot(w, outDir, file).isNull(), qPrintable(file));
    }

public:
    explicit TestPaneScreenshot(SingleApplication* application)
        : app(application)
    {}

private slots:
    void initTestCase()
    {
        outDir = HalvernTest::screenshotDir();
        QVERIFY(!outDir.isEmpty());
        // Enough cameras on line for a screen of 16.
        HalvernTest::writeSite(
            {{QStringLiteral("Cameras"), 16}, {QStringLiteral("OfflineCameras"), QString()}});
        QCOMPARE(lib()->StartupService(), 0);
        QCOMPARE(HalvernTest::loginAdmin(), 0);
        camera = HalvernTest::firstChannelOf("Camera 01");
        QVERIFY(camera > 0);
    }
    void cleanupTestCase()
    {
        lib()->CleanupService();
        CServiceManager::DelInstance();
    }
    void shots_data() { HalvernTest::addSkinRows(); }
    void shots()
    {
        QFETCH(int, skin);
        QFETCH(QString, name);
        QVERIFY(HalvernTest::switchSkin(app, skin));
        VideoPlay pane(true, 0, 0);
        pane.resize(640, 360);
        pane.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pane));
        pane.PlayLive(camera, 1, false, false, PLAY_TYPE_LIVE);
        QTRY_VERIFY_WITH_TIMEOUT(pane.GetStatusInfo()->nPlaying != 0, 10000);
        pane.onClickRec(true);
        QTRY_VERIFY(pane.GetStatusInfo()->nLocalRecord != 0);
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(&pane, &enter);
        QTRY_VERIFY(pane.GetPlayCtrl()->isVisible());
        QVERIFY(pane.GetStatusStrip()->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(HalvernTest::showsPicture(pane.GetHwnd()), 60000);
        save(pane, QStringLiteral("pane_playing_%1.png").arg(name));

        VideoCameraInfo info;
        info.show();
        info.ShowPaneInfo(camera, pane.GetHwnd(), 0, 1);
        save(info, QStringLiteral("pane_stream_statistics_%1.png").arg(name));

        ManualSnap dialog(1);
        QStringList taken;
        connect(&pane, &VideoPlay::snap_finished, &dialog, [&](QString& path) { taken << path; });
        pane.SetSnapReview(true);
        pane.onClickSnap();
        pane.onClickSnap();
        pane.SetSnapReview(false);
        QCOMPARE(taken.size(), 2);
        for (QString& path : taken)
            dialog.OnGetSnapItem(path);
        save(dialog, QStringLiteral("pane_manual_snapshot_%1.png").arg(name));
        pane.onClickRec(false);
        pane.StopPlay();

        // A live screen of 16 panes, each playing a camera of the site.
        LiveVideoManager screen;
        screen.resize(1280, 720);
        screen.Init(0, true, 16);
        screen.SetLayoutByPaneCount(16);
        screen.show();
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        QList<CHN_ID> cameras = HalvernTest::onlineCameras(16);
        QCOMPARE(cameras.size(), 16);
        screen.PlayChannelList(cameras);
        for (int i = 0; i < 16; ++i) {
            QTRY_VERIFY_WITH_TIMEOUT(screen.Pane(i)->GetStatusInfo()->nPlaying != 0, 10000);
            QTRY_VERIFY_WITH_TIMEOUT(HalvernTest::showsPicture(screen.Pane(i)->GetHwnd()), 60000);
        }
        save(screen, QStringLiteral("live_16_panes_%1.png").arg(name));
        screen.OnCloseAllInThread();

        // A pane playing yesterday's recording.
        VideoPlayDlg recorded(false);
        recorded.resize(640, 360);
        recorded.show();
        QVERIFY(QTest::qWaitForWindowExposed(&recorded));
        const QDate day = QDate::currentDate().addDays(-1);
        const int from = int(QDateTime(day, QTime(9, 0), Qt::UTC).toSecsSinceEpoch());
        std::list<CRecordBean> records;
        QCOMPARE(lib()->AvSearchRecord(camera, SVC_RECORD_SRC_DEVICE, RECORD_TYPE_ALL, from,
                                       from + 3600, records),
                 0);
        QVERIFY(!records.empty());
        recorded.PlayRecord(camera, from + 600, from + 1200, records);
        QTRY_VERIFY_WITH_TIMEOUT(recorded.GetVideoPlay()->GetStatusInfo()->nPlaying != 0, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(HalvernTest::showsPicture(recorded.GetVideoPlay()->GetHwnd()),
                                 60000);
        save(recorded, QStringLiteral("pane_recording_%1.png").arg(name));
        recorded.Stop();
    }
};

HALVERN_SCREENSHOT_MAIN(TestPaneScreenshot)
#include "tst_pane_screenshot.moc"
