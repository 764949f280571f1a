// The alarm preview under a real X server with a window manager (ctest runs
// this program in xvfb-run with openbox, scripts/run_with_window_manager.sh):
// the live picture of a playing pane keeps changing on the screen, and
// nothing the client does makes the X server report an error.

#include "alarm/frame_pop.h"
#include "alarm/pop_alarm_list.h"
#include "frame/frame.h"
#include "frame/frame_statue.h"
#include "library_events.h"
#include "live_witness.h"
#include "service_manager.h"
#include "sim_site.h"
#include "test_env.h"
#include "video/video_play.h"
#include "video/video_play_dlg.h"
#include "video/widget_form.h"

#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QtTest>

#include <atomic>

namespace {

// Every error the X server reports reaches Qt's log as "XCB error".
std::atomic<int> g_xErrors{0};
QtMessageHandler g_previous = nullptr;

void countXErrors(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (text.contains(QLatin1String("XCB error")))
        ++g_xErrors;
    if (g_previous)
        g_previous(type, context, text);
}

// What the screen shows of the widget now: read back from the X server, not
// from the widget's own painting.
QImage onScreen(QWidget* w)
{
    const QPoint at = w->mapToGlobal(QPoint(0, 0));
    return w->screen()->grabWindow(0, at.x(), at.y(), w->width(), w->height()).toImage();
}

int colours(const QImage& img)
{
    QSet<QRgb> seen;
    for (int y = 0; y < img.height(); y += 2)
        for (int x = 0; x < img.width(); x += 2)
            seen.insert(img.pixel(x, y));
    return seen.size();
}

} // namespace

class TestAlarmPreviewX11 : public QObject
{
    Q_OBJECT

    CServiceManager* svc = nullptr;
    Frame* frame = nullptr;

private slots:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X server: ctest runs it under xvfb-run with a window manager");
        g_previous = qInstallMessageHandler(countXErrors);
        svc = CServiceManager::GetInstance();
        QCOMPARE(svc->StartupService(), 0);
        QCOMPARE(HalvernTest::loginAdmin(), 0);
        frame = new Frame;
        frame->SetQuestionHandler([](const QString&) { return false; });
        frame->createPagesAfterLogin();
        frame->SetLoginState(true);
        QVERIFY(QTest::qWaitForWindowExposed(frame));
    }

    void cleanupTestCase()
    {
        if (!svc)
            return;
        delete frame;
        QCoreApplication::processEvents();
        svc->SessionLogout();
        svc->CleanupService();
        CServiceManager::DelInstance();
        qInstallMessageHandler(g_previous);
        QCOMPARE(g_xErrors.load(), 0);
    }

    // Regression: the preview showed one frame and never changed, while the
    // client drew into windows that no longer existed, with a flood of X
    // errors.
    void previewPictureChanges()
    {
        const qint64 camera = HalvernTest::firstChannelOf("Camera 01");
        QVERIFY(camera > 0);
        FramePop* pop = frame->AlarmPop();
        frame->Statue()->AlarmButton()->click();
        QVERIFY(QTest::qWaitForWindowExposed(pop));
        CAlarmBean alarm;
        alarm.id = 1;
        alarm.type = 501;
        alarm.level = 2;
        alarm.sourceId = camera;
        alarm.sourceName = "Camera 01";
        alarm.alarmTime =
            QDateTime::currentDateTime().toString("yyyy-MM-dd HH:mm:ss").toStdString();
        HalvernTest::deliverEvent(pop->AlarmList(), alarm);
        QTRY_COMPARE(pop->AlarmList()->Model()->rowCount(), 1);

        ALarmRecordModelEx* model = pop->AlarmList()->Model();
        model->openPreviewSlot(0);
        WidgetForm* window = model->PreviewWindows().value(camera);
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        VideoPlay* pane = window->GetPlayDlg()->GetVideoPlay();
        QTRY_COMPARE(pane->GetStatusInfo()->nPlayStatus, 2);
        auto* area = HalvernTest::child<QWidget>(pane, "oVideoPlayArea");
        QTRY_VERIFY(colours(onScreen(area)) > 8); // the picture is there

        const QImage first = onScreen(area);
        QTRY_VERIFY2(onScreen(area) != first, "the picture does not change");
        QCOMPARE(onScreen(area).size(), first.size());
        // Pictures went on meanwhile; the reads were round trips, so the
        // server's errors about what came before them are in.
        QCoreApplication::processEvents();
        QCOMPARE(g_xErrors.load(), 0);

        window->close();
        // As long as a live picture beside it shows a second, the engine has
        // had as many pictures to put.
        QVERIFY(HalvernTest::liveShowsSeconds(camera, 1));
        QGuiApplication::primaryScreen()->grabWindow(0, 0, 0, 1, 1); // a round trip
        QCoreApplication::processEvents();
        QCOMPARE(g_xErrors.load(), 0);
    }
};

HALVERN_TEST_MAIN(TestAlarmPreviewX11)
#include "tst_alarm_preview_x11.moc"
