// The video pane against the simulated site: its handle, live play drawn by
// the library into the handle, stop, stream changes, the error text of a
// camera that cannot play, the library's events and the pane's end.

#include "library_events.h"
#include "library_under_test.h"
#include "pop_reader.h"
#include "sim_site.h"
#include "test_env.h"
#include "video_test_util.h"

#include "dialogs/pop_info.h"
#include "pane/video_play_ctrl.h"
#include "pane/video_playbackmgr.h"
#include "skin/txt_err_code.h"
#include "video/video_play.h"
#include "widgets/custom_height_label.h"
#include "widgets/custom_slider.h"

#include <QDateTime>
#include <QDir>
#include <QLabel>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>
#include <vector>

using HalvernTest::lib;

using HalvernTest::child;
using HalvernTest::popText;
using VideoTest::channelOf;
using VideoTest::colours;
using VideoTest::playState;

namespace {} // namespace

class TestVideoPlay : public QObject
{
    Q_OBJECT

    QWidget host; // the pop-up's main window
    CHN_ID online = -1;
    CHN_ID offline = -1;

    std::unique_ptr<VideoPlay> shownPane(int index = 0)
    {
        auto pane = std::make_unique<VideoPlay>(true, index, 0);
        pane->resize(640, 360);
        pane->show();
        if (!QTest::qWaitForWindowExposed(pane.get()))
            qFatal("pane not shown");
        return pane;
    }

private slots:
    void initTestCase()
    {
        QCOMPARE(lib()->StartupService(), 0);
        QCOMPARE(HalvernTest::loginAdmin(), 0);
        online = channelOf("Camera 01");
        offline = channelOf("Camera 04");
        QVERIFY(online > 0 && offline > 0);
        host.resize(800, 600);
        PopInfo::GetInstance()->RegisterMainFrame(&host, 1920);
    }

    void cleanupTestCase()
    {
        PopInfo::Release();
        lib()->CleanupService();
        CServiceManager::DelInstance();
    }

    void newPane_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("picture");
        QTest::newRow("audio page") << int(TAB_PAGE_AUDIO) << "NoAudio";
        QTest::newRow("no page") << int(TAB_PAGE_COUNT) << "NoVideo";
        QTest::newRow("live page") << int(TAB_PAGE_LIVE1) << "NoVideo";
    }

    void newPane()
    {
        QFETCH(int, page);
        QFETCH(QString, picture);
        VideoPlay pane(true, 2, 0, nullptr, 3, TAB_PAGE_E(page));
        auto* area = child<QWidget>(&pane, "oVideoPlayArea");
        QCOMPARE(pane.GetHwnd(), reinterpret_cast<N_HWND>(area->winId()));
        QCOMPARE(QWidget::find(area->winId()), area);
        QVERIFY(pane.findChild<QLabel*>(picture));
        QCOMPARE(pane.objectName(), QStringLiteral("VideoPlay"));
        QCOMPARE(pane.GetStatusInfo()->nPlayStatus, 0);
        QVERIFY(child<QLabel>(&pane, "VideoPlayLabel")->isHidden());
        QVERIFY(!child<QWidget>(&pane, "oNoVideo")->isHidden());
        QVERIFY(child<QWidget>(&pane, "oPlayRec")->isHidden());

        // The tool tip counts windows from 1; indexes beyond the screen are ignored.
        QCOMPARE(pane.toolTip(), QStringLiteral("Window3"));
        pane.SetPaneIndex(64);
        pane.SetPaneIndex(-1);
        QCOMPARE(pane.toolTip(), QStringLiteral("Window3"));
        pane.SetPaneIndex(63);
        QCOMPARE(pane.toolTip(), QStringLiteral("Window64"));
    }

    void handleSurvivesPlacingThePane()
    {
        // Screen managers create panes without parent and place them later.
        auto* pane = new VideoPlay(true, 0, 0);
        const N_HWND before = pane->GetHwnd();
        QWidget screen;
        auto* layout = new QVBoxLayout(&screen);
        layout->addWidget(pane);
        screen.resize(300, 200);
        screen.show();
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        auto* area = child<QWidget>(pane, "oVideoPlayArea");
        QCOMPARE(reinterpret_cast<N_HWND>(area->winId()), before);
        QCOMPARE(pane->GetHwnd(), before);
    }

    void livePlayIsDrawnIntoTheHandle()
    {
        auto pane = shownPane(1);
        auto* area = child<QWidget>(pane.get(), "oVideoPlayArea");
        QSignalSpy refreshed(pane.get(), &VideoPlay::refresh_status);
        QCOMPARE(colours(area), 1);

        pane->PlayLive(online, 1, false, false, PLAY_TYPE_LIVE);
        QTRY_COMPARE(pane->GetStatusInfo()->nPlayStatus, 2);
        QCOMPARE(pane->GetStatusInfo()->lChnId, online);
        QCOMPARE(pane->GetStatusInfo()->nStream, 1);
        QCOMPARE(refreshed.count(), 1);
        QCOMPARE(refreshed.first().first().toInt(), 1);
        QCOMPARE(pane->toolTip(), QStringLiteral("Camera 01"));
        QVERIFY(!child<QLabel>(pane.get(), "VideoPlayLabel")->isHidden());
        QVERIFY(child<QWidget>(pane.get(), "oNoVideo")->isHidden());
        // The library paints the pictures; the label stays empty over them.
        QTRY_VERIFY(colours(area) > 20);
        QCOMPARE(child<QLabel>(pane.get(), "VideoPlayLabel")->text(), QString());

        // The stream actions work while live video plays.
        pane->OnClickMainStream();
        QTRY_COMPARE(pane->GetStatusInfo()->nStream, 0);
        pane->ChangeStream(2, false);
        QTRY_COMPARE(pane->GetStatusInfo()->nStream, 2);

        QSignalSpy stops(pane.get(), &VideoPlay::stop_play);
        pane->StopPlay();
        QCOMPARE(stops.count(), 1);
        QTRY_COMPARE(pane->GetStatusInfo()->nPlayStatus, 0);
        QTRY_COMPARE(colours(area) <= 2, true);
        QVERIFY(!child<QWidget>(pane.get(), "oNoVideo")->isHidden());
        QCOMPARE(pane->toolTip(), QStringLiteral("Window2"));
    }

    void streamRequestsOnlyWhileLiveVideoPlays()
    {
        auto pane = shownPane();
        QSignalSpy changes(pane.get(), &VideoPlay::change_stream);
        QSignalSpy stops(pane.get(), &VideoPlay::stop_play);
        pane->OnClickMainStream();
        pane->OnClickSubStream();
        pane->OnClickThirdStream();
        pane->ChangeStream(1, true);
        // An idle pane has nothing to stop, yet its error text goes.
        pane->StopPlay();
        QCOMPARE(changes.count(), 0);
        QCOMPARE(stops.count(), 0);

        CPlayStatusBean* st = pane->GetStatusInfo();
        st->nPlayStatus = 4; // instant playback in a live pane
        pane->ChangeStream(1, true);
        QCOMPARE(changes.count(), 0);

        st->nPlayStatus = 2;
        st->nLocalRecord = 1;
        pane->ChangeStream(255, true); // would cut the recording
        QCOMPARE(changes.count(), 0);
        pane->ChangeStream(1, true);
        QCOMPARE(changes.count(), 1);
        QCOMPARE(changes.first().at(1).toInt(), 1);
        QCOMPARE(changes.first().at(2).toBool(), true);
        st->nLocalRecord = 0;
        pane->hide();
        pane->ChangeStream(255, true);
        QCOMPARE(changes.count(), 1);
        pane->show();
        pane->ChangeStream(255, false);
        QCOMPARE(changes.count(), 2);
    }

    void errorTextNamesTheChannel_data()
    {
        QTest::addColumn<QString>("which");
        QTest::addColumn<int>("libraryCode");
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("named");
        QTest::newRow("camera offline")
            << "offline" << int(SvcErr::DEVICE_OFFLINE) << int(SvcErr::DEVICE_OFFLINE) << true;
        QTest::newRow("video resumes")
            << "offline" << int(SvcErr::DEVICE_OFFLINE) << int(SvcErr::STREAM_RESUMING) << false;
        QTest::newRow("unknown channel")
            << "unknown" << int(SvcErr::NOT_FOUND) << int(SvcErr::NOT_FOUND) << false;
        QTest::newRow("unknown channel, other code")
            << "unknown" << int(SvcErr::NOT_FOUND) << int(SvcErr::DEVICE_OFFLINE) << false;
    }

    void errorTextNamesTheChannel()
    {
        QFETCH(QString, which);
        QFETCH(int, libraryCode);
        QFETCH(int, code);
        QFETCH(bool, named);
        auto pane = shownPane();
        auto* label = child<QLabel>(pane.get(), "VideoPlayLabel");
        const bool known = which == QLatin1String("offline");
        const CHN_ID chn = known ? offline : SvcMakeChannelId(9999, 1);
        TxtErrCode* texts = TxtErrCode::GetInstance();
        const QString prefix = known ? QStringLiteral("Camera 04:") : QString();

        // The library's own error arrives as an event of the handle.
        pane->PlayLive(chn, 1, false, false, PLAY_TYPE_LIVE);
        QTRY_COMPARE(label->text(), prefix + texts->GetErrTextInline(libraryCode));
        QCOMPARE(pane->GetStatusInfo()->lChnId, chn);
        QVERIFY(!label->isHidden());
        QVERIFY(child<QWidget>(pane.get(), "oNoVideo")->isHidden());

        pane->setErrMsg(code);
        const QString bare = texts->GetErrTextInline(code);
        QCOMPARE(label->text(), named ? prefix + bare : bare);

        pane->setErrMsg(0);
        QCOMPARE(label->text(), QString());
        pane->setErrMsg(code);
        pane->StopPlay();
        QCOMPARE(label->text(), QString());
        QTRY_VERIFY(label->isHidden());
    }

    // An error shown on the pane takes the place of its control bar.
    void errorHidesTheControlBar()
    {
        auto pane = shownPane();
        pane->PlayLive(online, 1, false, false, PLAY_TYPE_LIVE);
        QTRY_COMPARE(pane->GetStatusInfo()->nPlayStatus, 2);
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(pane.get(), &enter);
        VideoPlayCtrl* bar = pane->GetPlayCtrl();
        QVERIFY(bar->isVisible());
        HalvernTest::deliverEvent(pane.get(), CEventBean(65, 0, 2019, 0));
        auto* label = child<QLabel>(pane.get(), "VideoPlayLabel");
        QTRY_VERIFY(!label->text().isEmpty());
        QVERIFY(!bar->isVisible());
        QVERIFY(bar->IsHidden());
        // The pane entered again shows the bar again.
        QApplication::sendEvent(pane.get(), &enter);
        QVERIFY(bar->isVisible());
    }

    // Regression: a long message was cut to a width measured with another
    // font than the label's, and small panes showed it clipped at both ends.
    // Fault guarded: the cut was measured with the application's font while
    // the label draws with the skin's, so the text lost words at both ends.
    void longErrorTextIsShortenedInTheMiddle()
    {
        auto pane = shownPane();
        auto* label = child<QLabel>(pane.get(), "VideoPlayLabel");
        QFont big = label->font();
        big.setPointSize(big.pointSize() + 6);
        label->setFont(big);
        pane->PlayLive(offline, 1, false, false, PLAY_TYPE_LIVE);
        QTRY_VERIFY(!label->text().isEmpty());
        pane->resize(600, 300);
        QTRY_VERIFY(!label->text().contains(QChar(0x2026)));
        const QString full = label->text();

        pane->resize(120, 100);
        QTRY_VERIFY(label->text().contains(QChar(0x2026)));
        const QString shortened = label->text();
        QVERIFY(shortened.startsWith(full.left(2)));
        QVERIFY(shortened.endsWith(full.right(1)));
        QVERIFY(QFontMetrics(label->font()).horizontalAdvance(shortened) <= 120 - 10);
        QCOMPARE(label->toolTip(), full);
        pane->resize(600, 300);
        QTRY_COMPARE(label->text(), full);
    }

    void libraryEvents()
    {
        auto pane = shownPane(5);
        QSignalSpy handedBack(pane.get(), &VideoPlay::play_event);

        PopInfo::Release();
        PopInfo::GetInstance()->RegisterMainFrame(&host, 1920);
        // A finished recording without a file says nothing.
        const QString empty;
        HalvernTest::deliverEvent(pane.get(),
                                  CEventBean(69, 0, reinterpret_cast<long long>(&empty), 0));
        HalvernTest::deliverLibraryEvents();
        QCOMPARE(popText(), QString());

        // "$" gets a blank before it.
        const QString path = QStringLiteral("/tmp/rec/cam$1.mp4");
        HalvernTest::deliverEvent(pane.get(),
                                  CEventBean(69, 0, reinterpret_cast<long long>(&path), 0));
        QTRY_COMPARE(popText(), QStringLiteral("Recording succeeded (cam $1.mp4)."));
        PopInfo::Release();
        PopInfo::GetInstance()->RegisterMainFrame(&host, 1920);

        // A silent refusal of a local recording shows nothing; a loud one does.
        HalvernTest::deliverEvent(pane.get(), CEventBean(126, 0, 1, 23));
        QCOMPARE(popText(), QString());
        HalvernTest::deliverEvent(pane.get(), CEventBean(126, 0, 0, 24));
        QTRY_COMPARE(popText(),
                     QStringLiteral("The maximum local recording channels has been exceeded."));
        PopInfo::Release();
        PopInfo::GetInstance()->RegisterMainFrame(&host, 1920);

        // Hand-back events return to the library through the worker.
        HalvernTest::deliverEvent(pane.get(), CEventBean(67, 0, 5, 6));
        QTRY_COMPARE(handedBack.count(), 1);
        QCOMPARE(handedBack.first().at(0).value<void*>(), pane->GetHwnd());
        QCOMPARE(handedBack.first().at(1).value<CEventBean>(), CEventBean(67, 0, 5, 6));

        // Codes the pane does not know are dropped; the pane stays as it was.
        HalvernTest::deliverEvent(pane.get(), CEventBean(72, 0, 1, 1));
        QCOMPARE(pane->GetStatusInfo()->nPlayStatus, 0);
    }

    void closingStopsAndTellsTheOwner()
    {
        auto pane = shownPane(7);
        pane->PlayLive(online, 0, false, false, PLAY_TYPE_LIVE);
        QTRY_COMPARE(pane->GetStatusInfo()->nPlayStatus, 2);
        QSignalSpy closed(pane.get(), &VideoPlay::close_wnd);
        pane->OnClickClose();
        QCOMPARE(closed.count(), 1);
        QCOMPARE(closed.first().first().toInt(), 7);
        QTRY_COMPARE(pane->GetStatusInfo()->nPlayStatus, 0);
    }

    void stopRightAfterPlayStops()
    {
        // The stop comes before the play's status event: it must not be lost.
        auto pane = shownPane();
        QSignalSpy stops(pane.get(), &VideoPlay::stop_play);
        pane->PlayLive(online, 0, false, false, PLAY_TYPE_LIVE);
        pane->StopPlay();
        QCOMPARE(stops.count(), 1);
        QTRY_COMPARE(playState(pane->GetHwnd()), 0);
        HalvernTest::deliverLibraryEvents();
        QCOMPARE(playState(pane->GetHwnd()), 0);
        QCOMPARE(pane->GetStatusInfo()->nPlayStatus, 0);
    }

    void destroyedPaneIsForgottenByTheLibrary()
    {
        auto pane = shownPane();
        const N_HWND h = pane->GetHwnd();
        pane->PlayLive(online, 1, false, false, PLAY_TYPE_LIVE);
        QTRY_COMPARE(playState(h), 2);
        // Whatever the worker still does before its thread ends, the library
        // forgets the handle once the pane is gone.
        pane->PlayLive(online, 0, false, false, PLAY_TYPE_LIVE);
        pane.reset();
        QCOMPARE(playState(h), 0);
        HalvernTest::deliverLibraryEvents();
        QCOMPARE(playState(h), 0);
    }

    // A full screen of panes: building them starts no thread of their own,
    // and in each the play and the stop right after it run in that order,
    // although the panes share the worker threads.
    // Fault guarded: a thread a pane; a stop overtaking its play.
    void fullScreenSharesTheWorkerThreads()
    {
        auto threads = [] { return int(QDir(QStringLiteral("/proc/self/task")).count()) - 2; };
        const int before = threads();
        std::vector<std::unique_ptr<VideoPlay>> panes;
        for (int i = 0; i < 64; ++i)
            panes.push_back(std::make_unique<VideoPlay>(true, i, 0));
        QVERIFY2(threads() <= before,
                 qPrintable(QStringLiteral("%1 threads, %2 before").arg(threads()).arg(before)));
        for (int i = 0; i < 64; ++i) {
            panes[size_t(i)]->PlayLive(online, 0, false, false, PLAY_TYPE_LIVE);
            if (i % 2 == 0)
                panes[size_t(i)]->StopPlay();
        }
        auto settled = [&] {
            for (int i = 0; i < 64; ++i)
                if (playState(panes[size_t(i)]->GetHwnd()) != (i % 2 == 0 ? 0 : 2))
                    return false;
            return true;
        };
        QTRY_VERIFY_WITH_TIMEOUT(settled(), 20000);
        HalvernTest::deliverLibraryEvents();
        QVERIFY(settled());
        for (int i = 0; i < 64; ++i)
            QCOMPARE(panes[size_t(i)]->GetStatusInfo()->nPlayStatus, i % 2 == 0 ? 0 : 2);
    }

    // A played record shows the progress slider over the pane: resting the
    // mouse on it asks for a preview of the time under the mouse, a click
    // seeks there, and stopping takes the slider away.
    void recordSliderSeeksAndAsksForPreviews()
    {
        // Recordings play for a user with the right to them.
        QCOMPARE(HalvernTest::loginAdmin(), 0);
        auto pane = std::make_unique<VideoPlay>(false, 0, 1);
        pane->resize(640, 360);
        pane->show();
        QVERIFY(QTest::qWaitForWindowExposed(pane.get()));
        // A pane that has played no recording has no slider to keep.
        QVERIFY(!pane->MadeProgressSlider());

        const QDate yesterday = QDate::currentDate().addDays(-1);
        CRecordBean record;
        record.chnId = online;
        record.begin = int(QDateTime(yesterday, QTime(9, 0)).toSecsSinceEpoch());
        record.end = record.begin + 100;
        record.src = SVC_RECORD_SRC_DEVICE;
        VideoPlaybackMgr* engine = pane->GetPlaybackMgr();
        engine->PlayRecord(record, 0);
        // The first recorded minute is made before the answer comes.
        QTRY_VERIFY_WITH_TIMEOUT(
            pane->MadeProgressSlider() && !pane->MadeProgressSlider()->isHidden(), 30000);
        CustomSlider* slider = pane->MadeProgressSlider();
        QCOMPARE(slider->objectName(), QStringLiteral("playbackInVideoSlider"));
        QCOMPARE(slider->maximum(), 1000);
        QVERIFY(slider->y() + slider->height() <= pane->height());
        QCOMPARE(slider->width(), pane->width() - 2);

        QSignalSpy preview(engine, &VideoPlaybackMgr::playback_preview);
        QSignalSpy hide(engine, &VideoPlaybackMgr::playback_preview_hide);
        const QPoint at(slider->width() / 4, slider->height() / 2);
        QMouseEvent move(QEvent::MouseMove, at, slider->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(slider, &move);
        QCOMPARE(hide.count(), 1);
        QVERIFY(preview.wait(5000));
        const int position = CustomSlider::PositionAt(at.x(), slider->width());
        QCOMPARE(preview[0][0].value<N_TIME_T>(), N_TIME_T(record.begin + 100 * position / 1000));
        QCOMPARE(preview[0][1].toPoint(), slider->mapToGlobal(at));

        // A click three quarters along plays from there.
        const QPoint click(slider->width() * 3 / 4, slider->height() / 2);
        QTest::mouseRelease(slider, Qt::LeftButton, {}, click);
        const int wanted = record.begin
                           + 100 * CustomSlider::PositionAt(click.x(), slider->width()) / 1000;
        QTRY_VERIFY_WITH_TIMEOUT(qAbs(VideoTest::playTime(pane->GetHwnd()) - wanted) <= 2, 20000);

        pane->StopPlay();
        QTRY_VERIFY_WITH_TIMEOUT(slider->isHidden(), 10000);
    }
};

HALVERN_TEST_MAIN(TestVideoPlay)
#include "tst_video_play.moc"
