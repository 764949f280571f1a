// The alarm-triggered view fed as the library feeds it (event 42 with an
// alarm and its live links): repeated alarms, bursts folded into one
// refresh, the 300-alarm limit, 64 links and the layout, timed closing of
// panes (on a clock the test moves, or ticks driven directly), the view locks, the link-view switch,
// "Locate on Map" and ClearAll. Play states come from the simulated site.

#include "../../../svc/src/alarm_hooks.h"
#include "../video/video_test_util.h"
#include "fake_clock.h"
#include "library_events.h"
#include "library_under_test.h"
#include "sim_site.h"
#include "test_env.h"

#include "alarm/alarm_view_widget.h"
#include "dialogs/pop_info.h"
#include "video/live_video_manager.h"
#include "video/video_play.h"
#include "widgets/custom_check.h"
#include "widgets/custom_height_label.h"
#include "widgets/widget_title.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using HalvernTest::lib;

using VideoTest::channelOf;
using VideoTest::playState;

namespace {

CAlarmBean alarmOf(long long id, int type = 501, long long source = 0)
{
    CAlarmBean a;
    a.id = id;
    a.type = type;
    a.sourceId = source;
    a.sourceName = "Source " + std::to_string(id);
    a.alarmTime = "2026-12-14 10:00:00";
    return a;
}

std::list<CLinkLiveBean> linksOf(const QList<CHN_ID>& channels, const QList<int>& times = {})
{
    std::list<CLinkLiveBean> out;
    for (int i = 0; i < channels.size(); ++i) {
        CLinkLiveBean l;
        l.channelId = channels.at(i);
        if (i < times.size())
            l.playTime = times.at(i);
        out.push_back(l);
    }
    return out;
}

// As the library reports it: both stay the caller's.
void report(AlarmViewWidget& view, const CAlarmBean& alarm, const std::list<CLinkLiveBean>& links)
{
    HalvernTest::deliverEvent(&view, CEventBean(42, reinterpret_cast<long long>(&alarm),
                                                reinterpret_cast<long long>(&links)));
}

} // namespace

class TestAlarmViewWidget : public QObject
{
    Q_OBJECT

    QWidget host;
    QList<CHN_ID> cams;
    std::unique_ptr<HalvernTest::FakeClock> clock;
    std::unique_ptr<AlarmViewWidget> view;

    VideoPlay* pane(int i) { return view->VideoManager()->Pane(i); }

private slots:
    void initTestCase()
    {
        // The site raises no alarm of its own: those the test raises are all.
        HalvernTest::writeSite({});
        QCOMPARE(lib()->StartupService(), 0);
        QCOMPARE(HalvernTest::loginAdmin(), 0);
        for (const char* name : {"Camera 01", "Camera 02", "Camera 03"})
            cams << channelOf(name);
        QVERIFY(cams.at(0) > 0 && cams.at(1) > 0 && cams.at(2) > 0);
        host.resize(800, 600);
        PopInfo::GetInstance()->RegisterMainFrame(&host, 1920);
    }
    void cleanupTestCase()
    {
        view.reset();
        PopInfo::Release();
        lib()->CleanupService();
        CServiceManager::DelInstance();
    }
    void init()
    {
        clock = std::make_unique<HalvernTest::FakeClock>();
        view = std::make_unique<AlarmViewWidget>(5, nullptr);
    }
    void cleanup()
    {
        view.reset();
        clock.reset();
    }

    void burstRepeatAndOneRefresh()
    {
        QSignalSpy shown(view.get(), &AlarmViewWidget::show_alarm_view);
        QSignalSpy resets(view->AlarmModel(), &QAbstractItemModel::modelReset);
        const CAlarmBean a = alarmOf(11);
        const CAlarmBean b = alarmOf(12);
        report(*view, a, linksOf({cams.at(0), cams.at(1)}));
        report(*view, b, linksOf({cams.at(2)}));
        report(*view, a, linksOf({cams.at(2), cams.at(2), cams.at(2)})); // repeat
        QCOMPARE(shown.count(), 3);
        QTRY_COMPARE(view->Alarms().size(), 2);
        QCOMPARE(view->Alarms().first().id, 12LL); // newest first
        QCOMPARE(view->LinksOf(11).size(), 2);     // first links kept
        QCOMPARE(view->LinksOf(11).at(1).channelId, cams.at(1));

        // One refresh a second later plays the last alarm's links only.
        clock->advance(999);
        QCOMPARE(resets.count(), 0);
        clock->advance(1);
        QCOMPARE(resets.count(), 1);
        QCOMPARE(view->LinkChannels(), QList<CHN_ID>{cams.at(2)});
        QTRY_COMPARE(view->VideoManager()->Layout(), 0);
        QTRY_COMPARE(playState(pane(0)->GetHwnd()), 2);
        QTRY_COMPARE(pane(0)->GetStatusInfo()->lChnId, cams.at(2));
        QCOMPARE(
            view->LinkModel()->data(view->LinkModel()->index(0, 1), Qt::UserRole + 2).toString(),
            QStringLiteral("Camera 03"));
        clock->advance(5000);
        QCOMPARE(resets.count(), 1);

        // A click on the older alarm plays its links again.
        view->RefreshWindow(view->AlarmModel()->index(1, 0));
        QCOMPARE(view->CurrentAlarm().id, 11LL);
        QTRY_COMPARE(view->VideoManager()->Layout(), 3);
        QTRY_COMPARE(pane(1)->GetStatusInfo()->lChnId, cams.at(1));
        view->RefreshWindow(QModelIndex()); // empty part of the table
        QCOMPARE(view->CurrentAlarm().id, 11LL);
    }

    void oldestAlarmPushedOutAndLinkViewOff()
    {
        view->m_bLinkView = false;
        QSignalSpy resets(view->AlarmModel(), &QAbstractItemModel::modelReset);
        for (int i = 1; i <= 301; ++i)
            report(*view, alarmOf(i), linksOf({cams.at(i % 3)}));
        QTRY_COMPARE(view->Alarms().size(), 300);
        QCOMPARE(view->Alarms().first().id, 301LL);
        QCOMPARE(view->Alarms().last().id, 2LL);
        QVERIFY(view->LinksOf(1).isEmpty());
        QCOMPARE(view->LinksOf(2).size(), 1);
        // Stored, but nothing refreshed or played.
        clock->advance(5000);
        QCOMPARE(resets.count(), 0);
        QVERIFY(view->LinkChannels().isEmpty());
        QVERIFY(!view->TimerRunning());
    }

    void seventyLinksPlaySixtyFour()
    {
        QList<CHN_ID> many;
        for (int i = 0; i < 70; ++i)
            many << cams.at(i % 3);
        const CAlarmBean a = alarmOf(21);
        report(*view, a, linksOf(many));
        QTRY_COMPARE(view->Alarms().size(), 1);
        view->OnRefresh();
        QCOMPARE(view->LinkChannels().size(), 64);
        QCOMPARE(view->PlayTimes().size(), 64);
        QTRY_COMPARE(view->VideoManager()->Layout(), 20);
        QTRY_COMPARE(playState(pane(63)->GetHwnd()), 2);

        // Locked, the layout stays whatever the count.
        view->findChild<CustomCheck*>(QStringLiteral("ckLock"))->SetChecked(true);
        view->RefreshWindow(view->AlarmModel()->index(0, 0));
        QCOMPARE(view->VideoManager()->Layout(), 20);
    }

    void playTimesClosePanes()
    {
        const CAlarmBean a = alarmOf(31);
        report(*view, a,
               linksOf({cams.at(0), cams.at(1), cams.at(2), cams.at(0)}, {10, 30, 30, 0}));
        QTRY_COMPARE(view->Alarms().size(), 1);
        view->OnRefresh();
        QVERIFY(view->TimerRunning());
        for (int i = 0; i < 4; ++i)
            QTRY_COMPARE(pane(i)->GetStatusInfo()->nPlayStatus, 2);

        // The timer ticks once a second: ten seconds close the first pane.
        clock->advance(9999);
        QCOMPARE(playState(pane(0)->GetHwnd()), 2);
        clock->advance(1);
        QTRY_COMPARE(playState(pane(0)->GetHwnd()), 0);
        QCOMPARE(playState(pane(1)->GetHwnd()), 2);

        // "Lock Current Live View": ticks close nothing, the count waits.
        auto* lockView = view->findChild<CustomCheck*>(QStringLiteral("ckRefresh"));
        lockView->SetChecked(true);
        QVERIFY(!view->TimerRunning());
        for (int s = 0; s < 25; ++s)
            view->OnTimeout();
        QCOMPARE(view->Elapsed(), 10);
        const CAlarmBean b = alarmOf(32);
        report(*view, b, linksOf({cams.at(2)}));
        QTRY_COMPARE(view->Alarms().size(), 2);
        view->OnRefresh();
        QCOMPARE(view->CurrentAlarm().id, 31LL); // current alarm and panes stay
        QCOMPARE(view->LinkChannels().size(), 4);
        lockView->SetChecked(false);
        QVERIFY(view->TimerRunning());

        for (int s = 10; s < 29; ++s)
            view->OnTimeout();
        QCOMPARE(playState(pane(1)->GetHwnd()), 2);
        view->OnTimeout(); // 30 s
        QTRY_COMPARE(playState(pane(1)->GetHwnd()), 0);
        QTRY_COMPARE(playState(pane(2)->GetHwnd()), 0);
        QCOMPARE(playState(pane(3)->GetHwnd()), 2); // 0 s: never closed by time
        QVERIFY(!view->TimerRunning());
        QCOMPARE(view->Elapsed(), 0);
    }

    // Alarms with the same links keep the streams that still play and open
    // again only what their times closed: a burst does not restart every
    // pane once a second.
    void sameLinksKeepTheirStreams()
    {
        const CAlarmBean a = alarmOf(35);
        report(*view, a, linksOf({cams.at(0), cams.at(1)}, {10, 30}));
        QTRY_COMPARE(view->Alarms().size(), 1);
        view->OnRefresh();
        QTRY_COMPARE(playState(pane(0)->GetHwnd()), 2);
        QTRY_COMPARE(playState(pane(1)->GetHwnd()), 2);
        for (int s = 0; s < 10; ++s)
            view->OnTimeout();
        QTRY_COMPARE(playState(pane(0)->GetHwnd()), 0);

        QSignalSpy restarted(pane(1), &VideoPlay::play_live);
        QSignalSpy stopped(pane(1), &VideoPlay::stop_play);
        QSignalSpy reopened(pane(0), &VideoPlay::play_live);
        const CAlarmBean b = alarmOf(36);
        report(*view, b, linksOf({cams.at(0), cams.at(1)}, {10, 30}));
        QTRY_COMPARE(view->Alarms().size(), 2);
        view->OnRefresh();
        QCOMPARE(view->CurrentAlarm().id, 36LL);
        QCOMPARE(reopened.count(), 1);
        QTRY_COMPARE(playState(pane(0)->GetHwnd()), 2);
        QCOMPARE(restarted.count(), 0);
        QCOMPARE(stopped.count(), 0);
        QCOMPARE(playState(pane(1)->GetHwnd()), 2);
        // The times count again from the new alarm.
        QCOMPARE(view->Elapsed(), 0);
        QVERIFY(view->TimerRunning());
    }

    // New links start their panes in a later turn, with the latest list:
    // ClearAll before then starts nothing, and a newer list starts only once.
    void panesOfNewLinksStartOnce()
    {
        QSignalSpy started(pane(0), &VideoPlay::play_live);
        const CAlarmBean a = alarmOf(51);
        report(*view, a, linksOf({cams.at(0)}));
        QTRY_COMPARE(view->Alarms().size(), 1);
        view->OnRefresh();
        view->ClearAll();
        bool turned = false; // a timer of the same length, started after
        QTimer::singleShot(1, view.get(), [&turned] { turned = true; });
        QTRY_VERIFY(turned);
        QCOMPARE(started.count(), 0);
        QCOMPARE(playState(pane(0)->GetHwnd()), 0);

        const CAlarmBean b = alarmOf(52);
        const CAlarmBean c = alarmOf(53);
        report(*view, b, linksOf({cams.at(1)}));
        QTRY_COMPARE(view->Alarms().size(), 1);
        view->OnRefresh();
        report(*view, c, linksOf({cams.at(2)}));
        QTRY_COMPARE(view->Alarms().size(), 2);
        view->OnRefresh();
        QCOMPARE(view->LinkChannels(), QList<CHN_ID>{cams.at(2)});
        QTRY_COMPARE(playState(pane(0)->GetHwnd()), 2);
        QTRY_COMPARE(pane(0)->GetStatusInfo()->lChnId, cams.at(2));
        QCOMPARE(started.count(), 1);
    }

    // The view's layouts are recorded for its screen in the order applied,
    // the last one kept once the view is gone.
    void layoutsRecordedInOrder()
    {
        LiveVideoManager* grid = view->VideoManager();
        grid->SetLayoutByPaneCount(9);
        grid->SetLayoutByPaneCount(16);
        grid->SetLayoutByPaneCount(4);
        const int last = grid->Layout();
        view.reset();
        int layout = -1;
        long long viewId = 0;
        QCOMPARE(lib()->GetLastScreenState(5, layout, viewId), 0);
        QCOMPARE(layout, last);
        QCOMPARE(viewId, -1LL);
    }

    void noPositiveTimeKeepsTicking()
    {
        const CAlarmBean a = alarmOf(41);
        report(*view, a, linksOf({cams.at(0)}, {0}));
        QTRY_COMPARE(view->Alarms().size(), 1);
        view->OnRefresh();
        QTRY_COMPARE(pane(0)->GetStatusInfo()->nPlayStatus, 2);
        for (int s = 0; s < 40; ++s)
            view->OnTimeout();
        QVERIFY(view->TimerRunning());
        QCOMPARE(playState(pane(0)->GetHwnd()), 2);
        view->ClearAll();
        QVERIFY(!view->TimerRunning());
        QVERIFY(view->Alarms().isEmpty());
        QVERIFY(view->LinksOf(41).isEmpty());
        QCOMPARE(view->CurrentAlarm().id, -1LL);
        QTRY_COMPARE(playState(pane(0)->GetHwnd()), 0);
    }

    void locateOnMap()
    {
        QSignalSpy locate(view.get(), &AlarmViewWidget::locate_chn_on_map);
        view->on_btnGotoMap_clicked(); // no current alarm
        QCOMPARE(locate.count(), 0);

        const CAlarmBean devAlarm = alarmOf(51, 300, SvcDeviceOfChannel(cams.at(0)));
        report(*view, devAlarm, linksOf({cams.at(0)}));
        QTRY_COMPARE(view->Alarms().size(), 1);
        view->on_btnGotoMap_clicked();
        QCOMPARE(locate.count(), 0);
        QCOMPARE(PopInfo::GetInstance()->MessageLabel()->FittedText(),
                 QStringLiteral("Cannot locate device on map."));

        const CAlarmBean chnAlarm = alarmOf(52, 501, cams.at(1));
        report(*view, chnAlarm, linksOf({cams.at(1)}));
        QTRY_COMPARE(view->Alarms().size(), 2);
        view->on_btnGotoMap_clicked();
        QCOMPARE(locate.count(), 1);
        // The whole 64-bit id: its low half alone names the device.
        QCOMPARE(locate.at(0).at(0).toLongLong(), cams.at(1));
    }

    void escapeOnlyLeavesFullScreen()
    {
        view->show();
        QTest::keyClick(view.get(), Qt::Key_Escape);
        QVERIFY(!view->IsFullScreenState());
        emit view->VideoManager()->sig_full_screen();
        QVERIFY(view->IsFullScreenState());
        QVERIFY(pane(0)->IsFullScreen());
        QTest::keyClick(view.get(), Qt::Key_Escape);
        QVERIFY(!view->IsFullScreenState());
        QVERIFY(!pane(0)->IsFullScreen());
    }

    // The title's maximise button follows the window through maximise and
    // restore, and the restored window has its size back.
    void maximiseAndRestore()
    {
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view.get()));
        const QSize normal = view->size();
        QPushButton* max =
            HalvernTest::child<WidgetTitle>(view.get(), "titleWidget")->GetMaxButton();
        view->OnMaximize();
        QVERIFY(max->isChecked());
        view->OnMaximize();
        QVERIFY(!max->isChecked());
        QTRY_COMPARE(view->size(), normal);
    }

    // End to end on the simulated site: Camera 01's motion is linked to a
    // live view of Camera 02 for 30 s. The library's alarm opens it in the
    // view, which closes it 30 s on; another type of the camera, linked to
    // nothing, brings nothing.
    void linkedCameraAlarmPlaysItsLiveViewForItsTime()
    {
        QCOMPARE(HalvernTest::loginAdmin(), 0);
        CAlarmLinkActCfg cfg;
        CAlarmLinkActBean live;
        live.id = cams.at(1);
        live.liveSeconds = 30;
        cfg.links[live.id] = live;
        const long long camera = SvcDeviceOfChannel(cams.at(0));
        QCOMPARE(lib()->AlarmSetLink(camera, 501, "", cfg), 0);

        QCOMPARE(svc::raiseAlarm(502, cams.at(0), 2), 0);
        long long alarmId = -1;
        QCOMPARE(svc::raiseAlarm(501, cams.at(0), 2, 0, &alarmId), 0);
        QTRY_COMPARE(view->Alarms().size(), 1);
        QCOMPARE(view->Alarms().first().id, alarmId);
        QCOMPARE(view->LinksOf(alarmId).size(), 1);
        QCOMPARE(view->LinksOf(alarmId).first().playTime, 30);

        clock->advance(1000); // the refresh that folds a burst
        QCOMPARE(view->LinkChannels(), QList<CHN_ID>{cams.at(1)});
        QTRY_COMPARE(playState(pane(0)->GetHwnd()), 2);
        QTRY_COMPARE(pane(0)->GetStatusInfo()->lChnId, cams.at(1));
        clock->advance(29999);
        QCOMPARE(playState(pane(0)->GetHwnd()), 2);
        clock->advance(1);
        QTRY_COMPARE(playState(pane(0)->GetHwnd()), 0);
        QCOMPARE(view->Alarms().size(), 1);

        CAlarmLinkActCfg none;
        QCOMPARE(lib()->AlarmSetLink(camera, 501, "", none), 0);
        lib()->SessionLogout();
    }
};

HALVERN_TEST_MAIN(TestAlarmViewWidget)
#include "tst_alarm_view_widget.moc"
