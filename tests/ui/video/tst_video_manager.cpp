// The screen manager against the simulated site: start layouts and lazy
// panes with their handle table, layout changes, selection, single-window
// stepping, swapping, closing, and the live manager's choice of pane and
// channel lists (play states read from the library).

#include "library_events.h"
#include "library_under_test.h"
#include "sim_site.h"
#include "test_env.h"
#include "video_test_util.h"

#include "pane/video_play_status_bean.h"
#include "svc_codes.h"
#include "video/live_video_manager.h"
#include "video/playing_windows.h"
#include "video/video_play.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using HalvernTest::lib;

using VideoTest::channelOf;
using VideoTest::playState;

namespace {

int paneCount(const VideoManager& m)
{
    int n = 0;
    for (int i = 0; i < VideoManager::kMaxPanes; ++i)
        n += m.Pane(i) ? 1 : 0;
    return n;
}

int shownPanes(const VideoManager& m)
{
    int n = 0;
    for (int i = 0; i < VideoManager::kMaxPanes; ++i)
        n += m.Pane(i) && m.Pane(i)->isVisibleTo(&m) ? 1 : 0;
    return n;
}

bool selectedFrame(VideoPlay* pane)
{
    return pane->styleSheet().contains(QLatin1String("2px"));
}

} // namespace

class TestVideoManager : public QObject
{
    Q_OBJECT

    QList<CHN_ID> cams;

    std::unique_ptr<LiveVideoManager> liveScreen(int screen = 0)
    {
        auto m = std::make_unique<LiveVideoManager>();
        m->Init(screen, true, 0);
        m->SetSelPane(0);
        m->resize(800, 600);
        return m;
    }

private slots:
    void initTestCase()
    {
        QCOMPARE(lib()->StartupService(), 0);
        QCOMPARE(HalvernTest::loginAdmin(), 0);
        for (const char* name : {"Camera 01", "Camera 02", "Camera 03"})
            cams << channelOf(name);
        QVERIFY(cams.at(0) > 0 && cams.at(1) > 0 && cams.at(2) > 0);
    }
    void cleanupTestCase()
    {
        lib()->CleanupService();
        CServiceManager::DelInstance();
    }

    void startLayout_data()
    {
        QTest::addColumn<int>("screen");
        QTest::addColumn<int>("layout");
        QTest::addColumn<int>("panes");
        QTest::newRow("face page") << 9 << 0 << 1;
        QTest::newRow("mixed traffic") << 10 << 1 << 2;
        QTest::newRow("access page") << 16 << 2 << 3;
        QTest::newRow("live view") << 0 << 3 << 4;
        QTest::newRow("alarm view") << 5 << 3 << 4;
    }
    void startLayout()
    {
        QFETCH(int, screen);
        QFETCH(int, layout);
        QFETCH(int, panes);
        VideoManager m;
        m.Init(screen, true, 0);
        QCOMPARE(m.Layout(), layout);
        QCOMPARE(paneCount(m), panes);
        for (int i = 0; i < VideoManager::kMaxPanes; ++i)
            QCOMPARE(m.Handles()[i], i < panes ? m.Pane(i)->GetHwnd() : nullptr);
    }

    void initWithCountCreatesMorePanes()
    {
        VideoManager m;
        m.Init(1, false, 16);
        QCOMPARE(paneCount(m), 16);
        QCOMPARE(shownPanes(m), 4);
        QVERIFY(m.Handles()[15] != nullptr);
    }

    // Panes made ahead while the loop is idle are made one a turn, inside
    // the screen and hidden; the layout that needs them later takes them as
    // they are.
    void preparedPanesWaitHidden()
    {
        VideoManager m;
        m.resize(800, 600);
        m.Init(0, true, 0);
        m.show();
        QCOMPARE(paneCount(m), 4);
        m.PreparePanes(16);
        QCOMPARE(paneCount(m), 4); // nothing before the loop turns
        QCoreApplication::processEvents();
        QVERIFY(paneCount(m) <= 5); // one a turn
        QTRY_COMPARE(paneCount(m), 16);
        QCOMPARE(shownPanes(m), 4);
        QVERIFY(m.Handles()[15] == m.Pane(15)->GetHwnd());
        QWidget* const screen = m.Pane(0)->parentWidget();
        QList<VideoPlay*> made;
        for (int i = 4; i < 16; ++i) {
            QCOMPARE(m.Pane(i)->parentWidget(), screen);
            QVERIFY(!m.Pane(i)->isVisible());
            made << m.Pane(i);
        }
        m.SetLayoutByPaneCount(16);
        QCOMPARE(shownPanes(m), 16);
        for (int i = 4; i < 16; ++i)
            QCOMPARE(m.Pane(i), made.at(i - 4));
        m.PreparePanes(80); // at most the screen's 64
        QTRY_COMPARE(paneCount(m), VideoManager::kMaxPanes);
    }

    void layoutChanges()
    {
        VideoManager m;
        m.Init(0, true, 0);
        m.SetSelPane(3);
        m.SetPaneLayout(30); // invalid: nothing changes
        QCOMPARE(m.Layout(), 3);
        m.SetPaneLayout(24); // unknown custom layout: the 3 x 3 grid
        QCOMPARE(paneCount(m), 9);
        QCOMPARE(m.GetLayoutManager()->currentLayout(), 11);
        m.SetSelPane(5);
        QSignalSpy refresh(&m, &VideoManager::sel_pane_refresh);
        m.SetLayoutByPaneCount(3); // four panes: the selection falls back to 0
        QCOMPARE(m.Layout(), 3);
        QCOMPARE(m.GetSelPane(), 0);
        QVERIFY(selectedFrame(m.Pane(0)));
        QVERIFY(!selectedFrame(m.Pane(5)));
        QCOMPARE(refresh.count(), 1);
        QCOMPARE(paneCount(m), 9); // panes only grow
        m.SetLayoutByPaneCount(0); // no layout for no panes
        QCOMPARE(m.Layout(), 3);
    }

    void invalidPanes()
    {
        VideoManager m;
        m.Init(0, true, 0);
        QSignalSpy sel(&m, &VideoManager::sel_chn);
        m.SetSelPane(64);
        m.SetSelPane(7); // not created
        QCOMPARE(sel.count(), 0);
        QCOMPARE(m.GetSelPane(), -1);
        QVERIFY(!m.IsValidPane(-1));
        QVERIFY(m.GetSelPaneWidget() == nullptr);
    }

    // The pane that loses the selection ends a fisheye drag; others are left.
    void deselectedFisheyePaneReleasesTheMouse()
    {
        VideoManager m;
        m.Init(0, true, 0);
        m.SetSelPane(0);
        m.Pane(0)->GetStatusBean()->status.nMouseMode = VIDEO_AREA_FISHEYE;
        m.SetSelPane(1);
        m.SetSelPane(2);
        CPaneViewState view;
        lib()->AvGetPaneViewState(m.Pane(0)->GetHwnd(), view);
        QCOMPARE(view.mouseMode, 0);
        lib()->AvGetPaneViewState(m.Pane(1)->GetHwnd(), view);
        QCOMPARE(view.mouseMode, -1);
    }

    void singleWindowStepping()
    {
        auto m = liveScreen();
        m->SetPaneLayout(11);
        m->OnDoubleClickPane(2);
        QVERIFY(m->IsMaximized());
        QCOMPARE(shownPanes(*m), 1);
        QVERIFY(m->Pane(2)->isVisibleTo(m.get()));
        QVERIFY(m->Pane(0)->IsMaximized());
        QCOMPARE(m->PositionLabel()->text(), QStringLiteral("3/9"));
        QCOMPARE(m->GetSelPane(), 2);

        m->OnNext();
        QCOMPARE(m->GetSelPane(), 3);
        QCOMPARE(m->PositionLabel()->text(), QStringLiteral("4/9"));
        QVERIFY(m->Pane(3)->isVisibleTo(m.get()));
        QCOMPARE(shownPanes(*m), 1);
        for (int i = 0; i < 3; ++i)
            m->OnPre();
        QCOMPARE(m->GetSelPane(), 0);
        m->OnPre();
        QCOMPARE(m->GetSelPane(), 8);
        QCOMPARE(m->PositionLabel()->text(), QStringLiteral("9/9"));

        // Arrows only in the outer quarters while maximised.
        m->OnMouseMoveInPane(QPoint(10, 300));
        QVERIFY(m->NextButton()->isVisible());
        m->OnMouseMoveInPane(QPoint(400, 300));
        QVERIFY(!m->NextButton()->isVisible());
        m->OnMouseMoveInPane(QPoint(700, 300));
        QVERIFY(m->PrevButton()->isVisible());

        m->OnDoubleClickPane(8); // restore
        QVERIFY(!m->IsMaximized());
        QVERIFY(!m->Pane(0)->IsMaximized());
        QCOMPARE(shownPanes(*m), 9);
        QVERIFY(!m->NextButton()->isVisible());
        m->OnMouseMoveInPane(QPoint(10, 300));
        QVERIFY(!m->NextButton()->isVisible());

        // A layout change leaves single-window mode.
        m->OnDoubleClickPane(1);
        m->SetPaneLayout(11);
        QVERIFY(!m->IsMaximized());
        QCOMPARE(shownPanes(*m), 9);
    }

    void swapExchangesPanesAndHandles()
    {
        auto m = liveScreen();
        m->SetPaneLayout(8);
        VideoPlay* p1 = m->Pane(1);
        VideoPlay* p4 = m->Pane(4);
        m->OnSwapWnd(1, 4);
        QCOMPARE(m->Pane(1), p4);
        QCOMPARE(m->Pane(4), p1);
        QCOMPARE(m->Handles()[1], p4->GetHwnd());
        QCOMPARE(m->Handles()[4], p1->GetHwnd());
        QCOMPARE(p1->GetPaneIndex(), 4);
        QCOMPARE(m->GetSelPane(), 4);
        // The library now plays position 4 into the former pane 1.
        m->Pane(4)->PlayLive(cams.at(0), 255, false, true, PLAY_TYPE_LIVE);
        QTRY_COMPARE(playState(p1->GetHwnd()), 2);
        QTRY_COMPARE(p1->GetStatusInfo()->nPlayStatus, 2);
        m->ClosePane(4);
        QTRY_COMPARE(playState(p1->GetHwnd()), 0);
    }

    void panesAndFlagsRelay()
    {
        auto m = liveScreen();
        QSignalSpy full(m.get(), &VideoManager::sig_full_screen);
        emit m->Pane(2)->full_screen();
        QCOMPARE(full.count(), 1);
        m->SetPanesFlag(true);
        QVERIFY(m->Pane(3)->IsFullScreen());
        emit m->Pane(1)->click_pane(1);
        QCOMPARE(m->GetSelPane(), 1);
    }

    // Each page that shows video keeps its own list of what its panes play:
    // a pane is listed there, and there alone, while it plays, and the panes
    // of the face, mixed-traffic, vehicle and access pages announce every
    // change of state through their screen.
    void pagesFollowTheirPanes_data()
    {
        QTest::addColumn<int>("screen");
        QTest::addColumn<int>("page"); // -1: no page keeps the screen's panes
        QTest::addColumn<bool>("announces");
        QTest::newRow("live view") << 0 << int(PlayingPage::Live) << false;
        QTest::newRow("fourth live screen") << 4 << int(PlayingPage::Live) << false;
        QTest::newRow("people counting") << 7 << int(PlayingPage::PeopleCounting) << false;
        QTest::newRow("face page") << 9 << int(PlayingPage::Face) << true;
        QTest::newRow("mixed traffic") << 10 << int(PlayingPage::MixedTraffic) << true;
        QTest::newRow("vehicle page") << 12 << int(PlayingPage::Vehicle) << true;
        QTest::newRow("access page") << 16 << int(PlayingPage::Access) << true;
        QTest::newRow("alarm view") << 5 << -1 << false;
    }
    void pagesFollowTheirPanes()
    {
        QFETCH(int, screen);
        QFETCH(int, page);
        QFETCH(bool, announces);
        const CHN_ID cam = cams.at(1);
        // The pages whose registry lists the pane under the camera.
        auto listedIn = [cam](N_HWND pane) {
            QList<int> pages;
            for (int p = int(PlayingPage::Live); p <= int(PlayingPage::Access); ++p) {
                const PlayingChannelMap& map = PlayingWindowsOf(PlayingPage(p)).Channels();
                const auto it = map.find(cam);
                if (it != map.end() && it->second.contains(pane))
                    pages << p;
            }
            return pages;
        };
        const QList<int> own = page < 0 ? QList<int>{} : QList<int>{page};

        auto m = std::make_unique<VideoManager>();
        m->Init(screen, true, 0);
        m->resize(800, 600);
        QSignalSpy said(m.get(), &VideoManager::playstatus_changed);
        VideoPlay* pane = m->Pane(0);
        const N_HWND hwnd = pane->GetHwnd();
        pane->PlayLive(cam, 255, false, true, PLAY_TYPE_LIVE);
        QTRY_COMPARE(pane->GetStatusInfo()->nPlayStatus, 2);
        QCOMPARE(listedIn(hwnd), own);
        if (announces) {
            QVERIFY(!said.isEmpty());
            QCOMPARE(said.last().at(0).value<VIDEO_PLAY_TYPE_E>(), VIDEO_PLAY_LIVE);
            QCOMPARE(said.last().at(1).value<CHN_ID>(), cam);
            QCOMPARE(said.last().at(2).value<N_HWND>(), hwnd);
        } else {
            QCOMPARE(said.count(), 0);
        }

        // A state 0 forced on the pane while its stream is open: the bar
        // goes, the registry keeps following the library's playing flag.
        said.clear();
        pane->RefreshPlayStatus(0);
        QCOMPARE(listedIn(hwnd), own);
        QCOMPARE(said.count(), announces ? 1 : 0);
        if (announces)
            QCOMPARE(said.last().at(0).value<VIDEO_PLAY_TYPE_E>(), VIDEO_PLAY_NONE);

        said.clear();
        m->ClosePane(0);
        QTRY_COMPARE(playState(hwnd), 0);
        QTRY_COMPARE(listedIn(hwnd), QList<int>{});
        if (announces) {
            QVERIFY(!said.isEmpty());
            QCOMPARE(said.last().at(0).value<VIDEO_PLAY_TYPE_E>(), VIDEO_PLAY_NONE);
            QCOMPARE(said.last().at(2).value<N_HWND>(), hwnd);
        } else {
            QCOMPARE(said.count(), 0);
        }

        // A pane that goes away while it plays leaves no trace behind.
        pane->PlayLive(cam, 255, false, true, PLAY_TYPE_LIVE);
        QTRY_COMPARE(pane->GetStatusInfo()->nPlayStatus, 2);
        QCOMPARE(listedIn(hwnd), own);
        m.reset();
        QCOMPARE(listedIn(hwnd), QList<int>{});
    }

    void playChannelListAndCloseAll()
    {
        auto m = liveScreen(5);
        m->SetPaneLayout(11);
        // Channel slots live in the high half of the id: all 64 bits count.
        QList<CHN_ID> list{cams.at(0), cams.at(1), cams.at(2)};
        QVERIFY(cams.at(1) > 0xffffffffLL);
        m->PlayChannelList(list);
        for (int i = 0; i < 3; ++i) {
            QTRY_COMPARE(playState(m->Pane(i)->GetHwnd()), 2);
            QTRY_COMPARE(m->Pane(i)->GetStatusInfo()->lChnId, cams.at(i));
        }
        QCOMPARE(playState(m->Pane(3)->GetHwnd()), 0);

        // A shorter list stops the panes after it.
        QList<CHN_ID> one{cams.at(2)};
        m->PlayChannelList(one);
        QTRY_COMPARE(m->Pane(0)->GetStatusInfo()->lChnId, cams.at(2));
        QTRY_COMPARE(playState(m->Pane(1)->GetHwnd()), 0);
        QTRY_COMPARE(playState(m->Pane(2)->GetHwnd()), 0);

        m->ClosePane(0);
        QTRY_COMPARE(playState(m->Pane(0)->GetHwnd()), 0);
        m->PlayChannelList(list);
        QTRY_COMPARE(m->Pane(2)->GetStatusInfo()->nPlayStatus, 2);
        emit m->Pane(1)->close_all_inthread();
        for (int i = 0; i < 3; ++i)
            QTRY_COMPARE(playState(m->Pane(i)->GetHwnd()), 0);
    }

    void choiceOfPane()
    {
        auto m = liveScreen();
        QList<size_t> history;
        connect(m.get(), &LiveVideoManager::record_history,
                [&history](std::list<CHN_ID>& l) { history << l.size(); });
        m->SetSelPane(2);
        m->OnPlayStream(cams.at(0), 255, false, false);
        QTRY_COMPARE(m->Pane(2)->GetStatusInfo()->nPlayStatus, 2);
        QCOMPARE(history.count(), 1);
        m->OnPlayStream(cams.at(1), 255, false, false); // first idle pane
        QTRY_COMPARE(m->Pane(0)->GetStatusInfo()->lChnId, cams.at(1));
        m->OnPlayStream(cams.at(2), 255, false, false);
        QTRY_COMPARE(m->Pane(1)->GetStatusInfo()->lChnId, cams.at(2));
        m->OnPlayStream(cams.at(0), 255, false, false);
        QTRY_COMPARE(m->Pane(3)->GetStatusInfo()->nPlayStatus, 2);
        m->OnPlayStream(cams.at(1), 255, false, false); // all busy: the selected one
        QTRY_COMPARE(m->Pane(2)->GetStatusInfo()->lChnId, cams.at(1));

        // Selecting by channel finds the pane without playing again.
        m->slotSetSelPaneByChn(cams.at(2), SVC_ANY_STREAM);
        QCOMPARE(m->GetSelPane(), 1);
        QCOMPARE(history.count(), 5);

        // A group fills the layout and stops the rest; the whole list is recorded.
        std::list<CHN_ID> group{cams.at(2), cams.at(1), cams.at(0), cams.at(2), cams.at(1)};
        m->SetPaneLayout(15);
        m->Pane(6)->PlayLive(cams.at(0), 255, false, true, PLAY_TYPE_LIVE);
        QTRY_COMPARE(playState(m->Pane(6)->GetHwnd()), 2);
        m->SetPaneLayout(3);
        m->OnPlayGroup(group);
        QTRY_COMPARE(m->Pane(0)->GetStatusInfo()->lChnId, cams.at(2));
        QTRY_COMPARE(m->Pane(3)->GetStatusInfo()->lChnId, cams.at(2));
        QTRY_COMPARE(playState(m->Pane(6)->GetHwnd()), 0);
        QCOMPARE(history.last(), size_t(5));
    }

    // "Close all" frees the panes at once: the next channel goes to the
    // selected pane while the library's word of the stops is still on its
    // way. Regression: the closed panes still said they played, and the
    // channel went to the first pane after them.
    void closeAllFreesThePanesAtOnce()
    {
        auto m = liveScreen();
        m->OnPlayStream(cams.at(0), 255, false, false);
        QTRY_COMPARE(m->Pane(0)->GetStatusInfo()->nPlayStatus, 2);
        m->OnCloseAllInThread();
        m->OnPlayStream(cams.at(1), 255, false, false);
        QTRY_COMPARE(m->Pane(0)->GetStatusInfo()->lChnId, cams.at(1));
        QTRY_COMPARE(playState(m->Pane(0)->GetHwnd()), 2);
        QCOMPARE(playState(m->Pane(1)->GetHwnd()), 0);
        m->OnCloseAllInThread();
    }

    // Regression: after 16 panes went back to 4, the panes no longer shown
    // kept playing, and their cameras kept the tree's "playing" mark.
    void fewerPanesStopTheVideoOfTheHiddenOnes()
    {
        auto m = liveScreen(0);
        m->SetPaneLayout(15); // 16 panes
        m->Pane(0)->PlayLive(cams.at(0), 1, false, false, PLAY_TYPE_LIVE);
        m->Pane(5)->PlayLive(cams.at(1), 1, false, false, PLAY_TYPE_LIVE);
        m->Pane(12)->PlayLive(cams.at(2), 1, false, false, PLAY_TYPE_LIVE);
        for (int i : {0, 5, 12})
            QTRY_COMPARE(m->Pane(i)->GetStatusInfo()->nPlayStatus, 2);
        PlayingWindows* marks = PlayingWindowsOfScreen(0);
        QVERIFY(marks);
        QTRY_VERIFY(marks->IsPlaying(cams.at(1)) && marks->IsPlaying(cams.at(2)));

        m->SetPaneLayout(3); // 4 panes: the first plays on, the others stop
        QTRY_COMPARE(playState(m->Pane(5)->GetHwnd()), 0);
        QTRY_COMPARE(playState(m->Pane(12)->GetHwnd()), 0);
        QTRY_VERIFY(!marks->IsPlaying(cams.at(1)) && !marks->IsPlaying(cams.at(2)));
        QCOMPARE(playState(m->Pane(0)->GetHwnd()), 2);
        QVERIFY(marks->IsPlaying(cams.at(0)));

        // Maximising one pane is no layout change: the others play on.
        m->SetPaneLayout(15);
        m->Pane(5)->PlayLive(cams.at(1), 1, false, false, PLAY_TYPE_LIVE);
        QTRY_COMPARE(playState(m->Pane(5)->GetHwnd()), 2);
        m->OnDoubleClickPane(0);
        QVERIFY(m->IsMaximized());
        HalvernTest::deliverLibraryEvents();
        QCOMPARE(playState(m->Pane(5)->GetHwnd()), 2);
        m->OnCloseAllInThread();
    }
};

HALVERN_TEST_MAIN(TestVideoManager)
#include "tst_video_manager.moc"
