// The live screen with views and sequences: a screen saved as a view and a
// saved view played back, every camera played by device (same-named devices
// both), the default and custom view sequences, and the sequence of one
// pane with its idle retry of a view channel that was not linkable.

#include "fake_clock.h"
#include "library_under_test.h"
#include "sim_site.h"
#include "test_env.h"
#include "video_test_util.h"

#include "common/clock_timer.h"
#include "pane/video_camera_info.h"
#include "pane/video_play_ctrl.h"
#include "pane/video_seq_display.h"
#include "ptz/video_ptz.h"
#include "video/live_video_manager.h"
#include "video/video_play.h"
#include "widgets/widget_title.h"

#include <QDropEvent>
#include <QLayout>
#include <QMimeData>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using HalvernTest::lib;

using VideoTest::channelOf;
using VideoTest::playState;

namespace {

// The channels a pane was asked to play live, in order.
struct PlayLog
{
    // The two lists grow together, so the same index in both describes one request.
    QList<CHN_ID> channels;
    QList<int> types;
    void watch(VideoPlay* pane)
    {
        // The lambda holds a pointer to this log, so the log must not be moved or copied away
        // while the pane can still emit.
        QObject::connect(pane, &VideoPlay::play_live,
                         [this](N_HWND, CHN_ID ch, qint32, bool, bool, PLAY_TYPE_E type) {
                             channels << ch;
                             types << int(type);
                         });
    }
};

long long addDevice(const std::string& name, const std::string& address, const std::string& code)
{
    // The address is made to answer before the device is added. The library writes the new id into
    // d, which is returned, or -1 if it refuses the device.
    HalvernTest::putOnNetwork(QString::fromStdString(address));
    CDeviceBean d;
    d.name = name;
    d.address = address;
    d.port = 8000;
    d.user = "admin";
    d.password = HalvernTest::deviceFactoryPassword().toStdString();
    d.devClass = DEVICE_TYPE_ENCODER;
    d.kind = DEV_SUB_IPC;
    d.channelCount = 1;
    d.code = code;
    return lib()->DevAddElement(d, -1) == 0 ? d.id : -1;
}

// Meant for the devices made by addDevice, which have one channel. A device without channels gives
// -1.
CHN_ID onlyChannel(long long dev)
{
    std::list<CChannelBean> chans;
    lib()->DevGetChannelList(dev, CHANNEL_TYPE_VIDEO, 0, chans);
    return chans.empty() ? -1 : chans.front().chnId;
}

} // namespace

class TestLiveScreen : public QObject
{
    Q_OBJECT

    QList<CHN_ID> cams;

    // Builds a screen with pane 0 selected and a fixed size, but does not show it. Tests that need
    // positions, focus or visibility show it themselves. The library keeps the last state by
    // screen number, so tests that look at it use a number of their own.
    std::unique_ptr<LiveVideoManager> liveScreen(int screen = 0)
    {
        auto m = std::make_unique<LiveVideoManager>();
        m->Init(screen, true, 0);
        m->SetSelPane(0);
        m->resize(800, 600);
        return m;
    }

    // The channels are played in list order, each for interval seconds. Returns the id that the
    // library gave the new sequence, or -1 if it was refused.
    long long addPatrol(const std::string& name, QList<CHN_ID> channels, int interval)
    {
        CPatrolBean p;
        p.name = name;
        p.interval = interval;
        for (CHN_ID ch : channels) {
            CPatrolRes r;
            r.chnId = ch;
            p.resList.push_back(r);
        }
        return lib()->PatrolAddElement(p) == 0 ? p.id : -1;
    }

private slots:
    void initTestCase()
    {
        // Cameras 04 and 08 turn; all answer.
        HalvernTest::writeSite(
            {{QStringLiteral("Cameras"), 8}, {QStringLiteral("OfflineCameras"), QString()}});
        // The site has been written by now, so the service starts with all eight cameras
        // answering.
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

    void cameraInfoFollowsTheSelection()
    {
        auto m = liveScreen();
        m->SetPaneLayout(VIDEO_LAYOUT_E(3));
        m->show();
        QVERIFY(QTest::qWaitForWindowExposed(m.get()));
        for (int i = 0; i < 2; ++i) {
            m->Pane(i)->PlayLive(cams.at(i), 1, false, false, PLAY_TYPE_LIVE);
            QTRY_COMPARE(m->Pane(i)->GetStatusInfo()->nPlayStatus, 2);
        }
        VideoCameraInfo* info = m->GetCameraInfo();
        QVERIFY(info->isHidden());
        m->Pane(0)->OnViewCameraInfo(); // the pane's "Camera Info"
        QVERIFY(info->isVisible());
        QCOMPARE(info->Title()->GetTitle(), QStringLiteral("Camera 01"));
        // With the information open, a change of selection is enough to make it describe the other
        // pane's camera.
        m->SetSelPane(1);
        QCOMPARE(info->Title()->GetTitle(), QStringLiteral("Camera 02"));
        m->hide();
        QVERIFY(info->isHidden());
    }

    void dropsOnPanesPlayAndSwap()
    {
        auto m = liveScreen();
        m->SetPaneLayout(VIDEO_LAYOUT_E(3)); // four panes
        m->show();
        QVERIFY(QTest::qWaitForWindowExposed(m.get()));
        // Sends the two events of a real drag in order. The pane has to accept the drag as it
        // enters, otherwise a real drop would not reach it. The details travel as properties of
        // the mime data object and not as data formats.
        const auto dropOn = [](VideoPlay* pane, QMimeData& data) {
            QDragEnterEvent enter(QPoint(5, 5), Qt::MoveAction, &data, Qt::LeftButton,
                                  Qt::NoModifier);
            QApplication::sendEvent(pane, &enter);
            QVERIFY(enter.isAccepted());
            QDropEvent drop(QPointF(5, 5), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(pane, &drop);
        };
        // A channel from the tree plays in the pane it is dropped on.
        QMimeData channel;
        // Both drops from the tree carry type 1002 and differ in the node type, 3 for a channel
        // and 20 for a group. A dragged pane carries type 1001.
        channel.setProperty("type", 1002);
        channel.setProperty("lNodeType", 3);
        channel.setProperty("id", QVariant::fromValue<qlonglong>(cams.at(1)));
        dropOn(m->Pane(2), channel);
        QTRY_COMPARE(m->Pane(2)->GetStatusInfo()->lChnId, cams.at(1));
        QCOMPARE(m->Pane(2)->GetStatusInfo()->nPlayStatus, 2);

        // A group plays its channels from the first free pane on.
        QMimeData group;
        group.setProperty("type", 1002);
        group.setProperty("lNodeType", 20);
        group.setProperty("chnList", QVariantList{QVariant::fromValue<qlonglong>(cams.at(0)),
                                                  QVariant::fromValue<qlonglong>(cams.at(2))});
        dropOn(m->Pane(0), group);
        // The lambda is called inside the macro, so each retry looks at the panes afresh. It
        // checks that both cameras appear somewhere among the four, whatever panes they land in.
        QTRY_VERIFY([&] {
            QList<CHN_ID> shown;
            for (int i = 0; i < 4; ++i)
                shown << m->Pane(i)->GetStatusInfo()->lChnId;
            return shown.contains(cams.at(0)) && shown.contains(cams.at(2));
        }());

        // Pane 2 dragged onto pane 3 changes places with it.
        VideoPlay* moved = m->Pane(2);
        // Keeps the widgets themselves, because after the drop the same indexes lead to different
        // ones. Both the screen's order and the index each pane knows of itself have to change.
        VideoPlay* other = m->Pane(3);
        QMimeData pane;
        pane.setProperty("type", 1001);
        pane.setProperty("screenId", 0);
        pane.setProperty("id", 2);
        dropOn(m->Pane(3), pane);
        QCOMPARE(m->Pane(3), moved);
        QCOMPARE(m->Pane(2), other);
        QCOMPARE(moved->GetPaneIndex(), 3);
        QCOMPARE(other->GetPaneIndex(), 2);
    }

    void screenSavedAsViewAndPlayedBack()
    {
        auto m = liveScreen(2);
        int layout = -1;
        long long viewId = 0;
        // Before anything is played the library reports four panes and no view for this screen.
        // The later check on screen 3 shows what playing a view changes.
        QCOMPARE(lib()->GetLastScreenState(2, layout, viewId), 0);
        QCOMPARE(layout, 3);
        QCOMPARE(viewId, -1LL);

        // No pane is named in these calls: the first stream goes to the selected pane 0 and the
        // next one to pane 1.
        m->OnPlayStream(cams.at(0), 1, false, false);
        QTRY_COMPARE(m->Pane(0)->GetStatusInfo()->nPlayStatus, 2);
        m->OnPlayStream(cams.at(1), 255, false, false);
        QTRY_COMPARE(m->Pane(1)->GetStatusInfo()->nPlayStatus, 2);
        const long long patrol = addPatrol("Doors", {cams.at(2), cams.at(0)}, 20);
        QVERIFY(patrol > 0);
        // Pane 2 is passed over on purpose, so that the saved view holds cameras, an idle window
        // and a sequence.
        m->Pane(3)->PlayPatrol(patrol);

        CViewBean view;
        view.name = "Saved";
        m->FillViewResources(view);
        QCOMPARE(view.layout, 3);
        // A view has 64 windows whatever its layout, and those beyond the four panes stay empty.
        QCOMPARE(int(view.resources.size()), 64);
        QCOMPARE(view.resources[0].chnId, cams.at(0));
        QCOMPARE(view.resources[1].chnId, cams.at(1));
        QCOMPARE(view.resources[2].chnId, 0LL); // idle pane: an empty window
        // Resource type 1 marks a window that plays a sequence, which is then named by patrolId in
        // place of a channel.
        QCOMPARE(view.resources[3].resType, 1);
        QCOMPARE(view.resources[3].patrolId, int(patrol));
        QCOMPARE(view.resources[10].chnId, 0LL);
        QCOMPARE(lib()->ViewAddElement(view), 0);

        // Played back in a nine-pane screen that shows other video.
        auto other = liveScreen(3);
        other->SetPaneLayout(11);
        // Pane 2 is inside the four-pane view but empty there, and pane 5 is outside it. Both have
        // to be playing first, or their stopping would prove nothing.
        other->Pane(2)->PlayLive(cams.at(2), 255, false, true, PLAY_TYPE_LIVE);
        other->Pane(5)->PlayLive(cams.at(2), 255, false, true, PLAY_TYPE_LIVE);
        QTRY_COMPARE(playState(other->Pane(5)->GetHwnd()), 2);
        CViewBean stored;
        // Plays the copy read back from the library, so the test also covers what was stored and
        // not just what was filled in.
        QCOMPARE(lib()->ViewGetElement(view.id, stored), 0);
        other->OnPlayView(stored);
        QCOMPARE(other->Layout(), 3);
        QTRY_COMPARE(other->Pane(0)->GetStatusInfo()->lChnId, cams.at(0));
        QTRY_COMPARE(other->Pane(1)->GetStatusInfo()->lChnId, cams.at(1));
        QTRY_COMPARE(playState(other->Pane(2)->GetHwnd()), 0); // empty window stops
        QTRY_COMPARE(playState(other->Pane(5)->GetHwnd()), 0); // outside the layout
        QVERIFY(other->Pane(3)->SeqDisplay() && other->Pane(3)->SeqDisplay()->Id() == patrol);
        // The sequence starts with its first camera, the one added first to "Doors".
        QTRY_COMPARE(other->Pane(3)->GetStatusInfo()->lChnId, cams.at(2));
        QCOMPARE(lib()->GetLastScreenState(3, layout, viewId), 0);
        QCOMPARE(layout, 3);
        QCOMPARE(viewId, view.id);

        // Selecting the sequence pane names its sequence resource.
        QSignalSpy patrolSel(other.get(), &VideoManager::sel_patrol);
        other->SetSelPane(3);
        QCOMPARE(patrolSel.count(), 1);
        QCOMPARE(patrolSel.at(0).at(0).toLongLong(), patrol);
    }

    // Regression: play-all keyed devices by name, so of two devices with
    // the same name only one played.
    void playAllPlaysSameNamedDevices()
    {
        const long long a = addDevice("AAA Twin", "10.77.0.1", "");
        const long long b = addDevice("AAA Twin", "10.77.0.2", "");
        QVERIFY(a > 0 && b > 0);
        const CHN_ID ca = onlyChannel(a);
        const CHN_ID cb = onlyChannel(b);
        const QList<CHN_ID> order = AllCamerasInPlayOrder();
        QVERIFY(order.contains(ca) && order.contains(cb));
        // The second twin directly follows the first, so neither has replaced the other in the
        // list.
        QCOMPARE(order.indexOf(cb), order.indexOf(ca) + 1); // one name, ordered by id

        // The smallest default view that holds both.
        auto m = liveScreen(4);
        std::list<CViewBean> views;
        lib()->ViewQueryElement(views, 1);
        CViewBean all;
        for (const CViewBean& v : views) {
            // The view needs more windows than the index of the second twin: at index 4 that is at
            // least five. The search ends at the first match, so it finds the smallest as long as
            // the views are listed in rising size.
            if (v.kind == 0 && CCommonUtil::GetWndCountByViewLayout(v.layout) > order.indexOf(cb)) {
                all = v;
                break;
            }
        }
        QVERIFY(all.id > 0);
        m->OnPlayView(all);
        const int n = CCommonUtil::GetWndCountByViewLayout(all.layout);
        // A default view puts the cameras into its panes in play order, so an index in the list is
        // also a pane number.
        for (int i = 0; i < n && i < order.size(); ++i)
            QTRY_COMPARE(m->Pane(i)->GetStatusInfo()->lChnId, order.at(i));
        QTRY_COMPARE(playState(m->Pane(order.indexOf(ca))->GetHwnd()), 2);
        QTRY_COMPARE(playState(m->Pane(order.indexOf(cb))->GetHwnd()), 2);

        // All tests of this class share one site, so the twins are removed to keep them out of the
        // later camera lists.
        std::list<long long> del{a, b};
        lib()->DevDelElements(del);
    }

    void defaultViewSequencePages()
    {
        // Declared before the screen, so it is in place when the sequence timers are made and is
        // destroyed after them. Time then moves only through advance().
        HalvernTest::FakeClock clock;
        auto m = liveScreen();
        const QList<CHN_ID> all = AllCamerasInPlayOrder();
        const int n = all.size();
        // With four cameras or fewer a single page would hold them all and there would be nothing
        // to turn.
        QVERIFY(n > 4);
        QList<QList<CHN_ID>> pages;
        connect(m->DefaultSequence(), &DefaultVideoSeqDisplay::defalutseq_play_chnlist,
                [&pages](CViewBean, std::list<CHN_ID> l) {
                    pages << QList<CHN_ID>(l.begin(), l.end());
                });
        // The four cameras a page should hold, counted on from position and wrapping at the end.
        // With ten cameras, position 8 gives 8, 9, 0 and 1.
        auto page = [&](int position) {
            QList<CHN_ID> p;
            for (int j = 0; j < 4 && j < n; ++j)
                p << all.at((n + j + position) % n);
            return p;
        };
        CViewBean view;
        view.id = 2;
        view.layout = 3;
        m->OnPlayDefaultViewSeq(view, 5);
        QVERIFY(m->IsViewSeqRunning());
        QCOMPARE(m->DefaultSequence()->Timer()->interval(), 5000);
        // The first page comes with the start itself, before the clock has moved.
        QCOMPARE(pages.size(), 1);
        QCOMPARE(pages.last(), page(0));
        QTRY_COMPARE(m->Pane(3)->GetStatusInfo()->lChnId, all.at(3));

        clock.advance(5000);
        QCOMPARE(pages.size(), 2);
        QCOMPARE(pages.last(), page(4));
        m->PrevViewSeqStep();
        m->PrevViewSeqStep(); // back past the first page: the last cameras
        // Two steps back from position 4 lead to 0 and then to -4, which wraps to the last four
        // cameras. With ten cameras (20 - 4) % 10 = 6, that is cameras 6 to 9.
        QCOMPARE(pages.last(), page((2 * n - 4) % n));

        // Paused: no tick; a step shows the next page and stays paused.
        m->PauseResumeViewSeq();
        QVERIFY(m->IsViewSeqPaused());
        clock.advance(20000);
        // Four pages so far: the start, one tick and two steps back. The twenty seconds spent
        // paused add none.
        QCOMPARE(pages.size(), 4);
        m->NextViewSeqStep();
        QCOMPARE(pages.size(), 5);
        QCOMPARE(pages.last(), page(0));
        QVERIFY(!m->DefaultSequence()->Timer()->isActive());
        m->PauseResumeViewSeq();
        // Resuming starts a whole interval of five seconds, so nothing happens after 4999 ms and
        // the page turns with the last one.
        clock.advance(4999);
        QCOMPARE(pages.size(), 5);
        clock.advance(1);
        QCOMPARE(pages.size(), 6);

        // A channel played by hand stops the sequence.
        m->OnPlayStream(cams.at(0), 255, false, false);
        QVERIFY(!m->IsViewSeqRunning());
        clock.advance(10000);
        QCOMPARE(pages.size(), 6);
    }

    void defaultSequenceWithFewCamerasStays()
    {
        DefaultVideoSeqDisplay seq;
        QList<int> sizes;
        connect(&seq, &DefaultVideoSeqDisplay::defalutseq_play_chnlist,
                [&sizes](CViewBean, std::list<CHN_ID> l) { sizes << int(l.size()); });
        CViewBean view;
        view.layout = 20; // 64 panes: every camera of the site on one page
        seq.Start(view, 5);
        // The page holds each camera once and is not filled up to 64 by starting over.
        QCOMPARE(sizes, QList<int>{AllCamerasInPlayOrder().size()});
        seq.Next();
        QCOMPARE(sizes.size(), 1); // nothing to page through
        seq.Stop();
        QVERIFY(!seq.IsRunning());
    }

    void customViewSequence()
    {
        HalvernTest::FakeClock clock;
        // Only this test's views exist besides the default ones.
        HalvernTest::deleteCustomViews();
        QList<long long> ids;
        // Three views of one pane, each with a different camera, so the pane shows which view is
        // on.
        for (int k = 0; k < 3; ++k) {
            CViewBean v;
            v.name = "Seq " + std::to_string(k);
            v.layout = 0;
            v.resources[0].chnId = cams.at(k);
            QCOMPARE(lib()->ViewAddElement(v), 0);
            ids << v.id;
        }
        auto m = liveScreen();
        QList<long long> shown;
        connect(m.get(), &LiveVideoManager::setCurPlayView,
                [&shown](CViewBean v) { shown << v.id; });
        QList<int> list;
        // The list names no view, and all the custom views are played in the order they were
        // added. That is why left-over views had to be deleted first.
        m->OnPlayCustomViewSeq(list, 5);
        QCOMPARE(shown, QList<long long>{ids.at(0)});
        QCOMPARE(m->Layout(), 0);
        QTRY_COMPARE(m->Pane(0)->GetStatusInfo()->lChnId, cams.at(0));
        clock.advance(5000);
        clock.advance(5000);
        clock.advance(5000);
        // The start and three ticks make four entries, the last of them back at the first view.
        QCOMPARE(shown, (QList<long long>{ids.at(0), ids.at(1), ids.at(2), ids.at(0)}));
        m->PrevViewSeqStep();
        QCOMPARE(shown.last(), ids.at(2));

        // A view removed while the sequence runs leaves the cycle.
        std::list<CBatchTaskResult> gone(1);
        gone.front().lId = ids.at(1);
        lib()->ViewDelElements(gone);
        m->NextViewSeqStep();
        m->NextViewSeqStep();
        // Entries 0 to 4 come from the start, the ticks and the step back. From 5 on they belong
        // to the two steps after the removal, which have to pass over the deleted view.
        QVERIFY(!shown.mid(5).contains(ids.at(1)));

        // Both flags start with the opposite of what is expected, so a call that left them
        // untouched would fail.
        bool running = false;
        bool paused = true;
        m->GetMultiSeqStatus(running, paused);
        QVERIFY(running && !paused);
        QSignalSpy refresh(m.get(), &VideoManager::sel_pane_refresh);
        m->SetMultiSeqStatus(true, true);
        QVERIFY(m->IsViewSeqPaused());
        m->SetMultiSeqStatus(false, false);
        QVERIFY(!m->IsViewSeqRunning());
        // One refresh for the pause and one for the stop.
        QCOMPARE(refresh.count(), 2);
    }

    void paneSequenceCycles()
    {
        HalvernTest::FakeClock clock;
        auto m = liveScreen();
        VideoPlay* pane = m->Pane(1);
        PlayLog log;
        log.watch(pane);
        const long long id = addPatrol("Three", {cams.at(0), cams.at(1), cams.at(2)}, 5);
        m->SetSelPane(1);
        // The sequence goes to the selected pane, which is why pane 1 is selected just before.
        m->OnPlayPatrol(id);
        VideoSeqDisplay* seq = pane->SeqDisplay();
        QVERIFY(seq && seq->IsRunning());
        for (int k = 0; k < 3; ++k)
            clock.advance(5000);
        // The first camera plays at once and the three ticks bring the second, the third and then
        // the first again.
        QCOMPARE(log.channels, (QList<CHN_ID>{cams.at(0), cams.at(1), cams.at(2), cams.at(0)}));
        QCOMPARE(log.types.first(), int(PLAY_TYPE_SEQUENCE_ITEM));
        QTRY_COMPARE(pane->GetStatusInfo()->lChnId, cams.at(0));

        seq->Prev(); // at 0: the last one
        QCOMPARE(log.channels.last(), cams.at(2));
        seq->PauseResume();
        clock.advance(30000);
        // Five requests so far: the four above and the step back. The pause of thirty seconds adds
        // none.
        QCOMPARE(log.channels.size(), 5);
        seq->Next(); // steps while paused, stays paused
        QCOMPARE(log.channels.last(), cams.at(0));
        QVERIFY(seq->IsPaused());
        seq->PauseResume(); // a full dwell interval before the next
        clock.advance(4999);
        QCOMPARE(log.channels.size(), 6);
        clock.advance(1);
        QCOMPARE(log.channels.last(), cams.at(1));

        // A resource that cannot be read leaves the pane's video alone.
        QTRY_COMPARE(playState(pane->GetHwnd()), 2);
        seq->Start(987654);
        QVERIFY(!seq->IsRunning());
        QCOMPARE(playState(pane->GetHwnd()), 2);

        // A hand-played channel ends the pane's sequence.
        seq->Start(id);
        QVERIFY(seq->IsRunning());
        m->OnPlayDragVideoChn(1, cams.at(2), false);
        QVERIFY(!seq->IsRunning());
        // Counted after the camera was played by hand, so only a request from a sequence that is
        // still running could add to it.
        const int before = log.channels.size();
        clock.advance(10000);
        QCOMPARE(log.channels.size(), before);
    }

    // Instant playback pauses the pane's own sequence, which would otherwise
    // play its next camera over the recording; stopping it resumes the
    // sequence from the live picture.
    void instantPlaybackHoldsThePaneSequence()
    {
        HalvernTest::FakeClock clock;
        auto m = liveScreen();
        VideoPlay* pane = m->Pane(1);
        PlayLog log;
        log.watch(pane);
        const long long id = addPatrol("Held", {cams.at(0), cams.at(1)}, 5);
        m->SetSelPane(1);
        m->OnPlayPatrol(id);
        VideoSeqDisplay* seq = pane->SeqDisplay();
        QVERIFY(seq && seq->IsRunning());
        QTRY_COMPARE(pane->GetStatusInfo()->nPlayStatus, 2);
        QCOMPARE(pane->GetStatusInfo()->lChnId, cams.at(0));

        pane->GetPlayCtrl()->btnPlayBack->click();
        // In these tests status 2 is live video and status 4 is a recording.
        QTRY_COMPARE(pane->GetStatusInfo()->nPlayStatus, 4);
        QTRY_VERIFY(seq->IsPaused());
        QVERIFY(seq->IsRunning());
        // Three intervals pass during playback. A sequence still running would have asked for the
        // next camera by then.
        clock.advance(15000);
        QCOMPARE(log.channels, QList<CHN_ID>{cams.at(0)});
        QCOMPARE(playState(pane->GetHwnd()), 4);

        pane->GetPlayCtrl()->btnStop->click();
        QVERIFY(seq->IsRunning());
        QVERIFY(!seq->IsPaused());
        QTRY_COMPARE(pane->GetStatusInfo()->nPlayStatus, 2);
        // The sequence takes up again with the camera it was held at, and moves to the second one
        // after a full interval.
        QCOMPARE(pane->GetStatusInfo()->lChnId, cams.at(0));
        clock.advance(5000);
        QCOMPARE(log.channels.last(), cams.at(1));
        QTRY_COMPARE(pane->GetStatusInfo()->lChnId, cams.at(1));
    }

    // Instant playback of a live PTZ camera: the floating PTZ panel that
    // served the pane closes, and the two-way audio that ran on the live
    // video is asked for again over the recording.
    void instantPlaybackClosesThePtzPanelAndKeepsTalking()
    {
        const CHN_ID ptzCamera = channelOf("Camera 04");
        auto m = liveScreen();
        m->show();
        QVERIFY(QTest::qWaitForWindowExposed(m.get()));
        VideoPlay* pane = m->Pane(0);
        pane->PlayLive(ptzCamera, 255, false, true, PLAY_TYPE_LIVE);
        QTRY_COMPARE(pane->GetStatusInfo()->nPlayStatus, 2);
        VideoPtz* ptz = m->GetPtzPanel();
        pane->GetPlayCtrl()->btnPtz->click();
        QVERIFY(ptz->isVisible());
        pane->GetPlayCtrl()->btnIntercom->click();
        QTRY_COMPARE(pane->GetStatusInfo()->nTalk, 1);
        // Created once talking on the live video is established, so it counts only the request
        // made for the recording. The signal is overloaded, and qOverload picks the form that
        // carries the pane's handle.
        QSignalSpy talk(pane, qOverload<N_HWND>(&VideoPlay::start_intercom));

        pane->GetPlayCtrl()->btnPlayBack->click();
        QTRY_COMPARE(pane->GetStatusInfo()->nPlayStatus, 4);
        QVERIFY(!ptz->isVisible());
        QVERIFY(!ptz->IsOpen());
        QTRY_COMPARE(talk.count(), 1);
        QCOMPARE(talk.at(0).at(0).value<N_HWND>(), pane->GetHwnd());
        // The request runs on the pane's worker: the library talks once it
        // has been served.
        CVoiceStateInfo voice;
        // The comma expression fetches the state anew at each retry before it is tested. A single
        // call before the macro would compare the same old value until the time ran out.
        QTRY_VERIFY_WITH_TIMEOUT((lib()->AvGetVoiceStatus(voice), voice.nTalkFlag == 1), 10000);
        QCOMPARE(voice.lTalkChnId, ptzCamera);

        pane->GetPlayCtrl()->btnStop->click();
        QTRY_COMPARE(pane->GetStatusInfo()->nPlayStatus, 2);
        // The intercom belongs to the library and not to this screen, so it is ended here, before
        // the next test.
        lib()->AvStopIntercom();
    }

    void idlePaneRetriesItsOfflineCamera()
    {
        HalvernTest::FakeClock clock;
        auto m = liveScreen();
        VideoPlay* pane = m->Pane(2);
        PlayLog log;
        log.watch(pane);
        // A view window of a camera not on the site yet.
        CViewRes res;
        // The channel id belongs to no device on the site, so the camera can only be recognised by
        // its registration code. That is the code of the device, a dash and the channel number,
        // matching the device added below.
        res.chnId = SvcMakeChannelId(7777, 1);
        res.regCode = "HVT0000042-1";
        res.streamType = 1;
        pane->PlayViewRes(res, PLAY_TYPE_VIEW);
        // Status 1 is a pane that waits: it has something to play, but no request has been made
        // yet.
        QCOMPARE(pane->GetStatusInfo()->nPlayStatus, 1);
        QVERIFY(log.channels.isEmpty());
        // The first tick finds no such device and asks for nothing. The pane keeps waiting and
        // tries again at the next one.
        clock.advance(VideoSeqDisplay::kIdleTickMs);
        QVERIFY(log.channels.isEmpty());

        const long long dev = addDevice("Returned", "10.77.0.9", "HVT0000042");
        QVERIFY(dev > 0);
        clock.advance(VideoSeqDisplay::kIdleTickMs);
        // The request carries the channel id of the new device, not the one in the view, so the
        // camera was found by its code.
        QCOMPARE(log.channels, QList<CHN_ID>{onlyChannel(dev)});
        QTRY_COMPARE(pane->GetStatusInfo()->nPlayStatus, 2);
        QCOMPARE(pane->GetStatusInfo()->lChnId, onlyChannel(dev));
        std::list<long long> del{dev};
        lib()->DevDelElements(del);
    }

    void floatingPtzPanelFollowsTheSelection()
    {
        const CHN_ID ptzTop = channelOf("Camera 04");
        const CHN_ID ptzBottom = channelOf("Camera 08");
        auto m = liveScreen();
        m->show();
        QVERIFY(QTest::qWaitForWindowExposed(m.get()));
        // The four panes cover the cases: PTZ cameras in the top and the bottom row, one camera
        // without PTZ and an empty pane.
        m->Pane(0)->PlayLive(ptzTop, 255, false, true, PLAY_TYPE_LIVE);
        m->Pane(1)->PlayLive(cams.at(0), 255, false, true, PLAY_TYPE_LIVE);
        m->Pane(3)->PlayLive(ptzBottom, 255, false, true, PLAY_TYPE_LIVE);
        for (int i : {0, 1, 3})
            QTRY_COMPARE(m->Pane(i)->GetStatusInfo()->nPlayStatus, 2);
        VideoPtz* ptz = m->GetPtzPanel();
        QSignalSpy opened(m.get(), &VideoManager::ptzOpened);

        m->OnShowPtz(0);
        QVERIFY(ptz->isVisible());
        QCOMPARE(ptz->Title(), QStringLiteral("Window1"));
        QCOMPARE(ptz->PaneIndex(), 0);
        QVERIFY(opened.count() >= 1);
        const QPoint top0 = m->Pane(0)->mapToGlobal(QPoint(0, 0));
        // For a pane in the top row the panel hangs below it, with its left edge on the pane's and
        // its top where the pane ends.
        QCOMPARE(ptz->pos(), QPoint(top0.x(), top0.y() + m->Pane(0)->height()));

        m->SetSelPane(1); // no PTZ: hidden, still asked for
        QVERIFY(!ptz->isVisible());
        // IsOpen() tells whether the panel is asked for and isVisible() whether it is on the
        // screen now. The two differ while the selected pane has no PTZ, and the panel comes back
        // once a suitable pane is selected.
        QVERIFY(ptz->IsOpen());
        m->SetSelPane(2); // plays nothing
        QVERIFY(!ptz->isVisible());
        m->SetSelPane(3); // bottom row: above the pane
        QVERIFY(ptz->isVisible());
        QCOMPARE(ptz->Title(), QStringLiteral("Window4"));
        const QPoint top3 = m->Pane(3)->mapToGlobal(QPoint(0, 0));
        QCOMPARE(ptz->pos(), QPoint(top3.x(), top3.y() - ptz->frameGeometry().height()));

        // Maximised by a double click, the pane is as tall as the screen:
        // the panel sits flush with its bottom edge. Restored, it goes above
        // the pane again.
        QTest::mouseDClick(m->Pane(3), Qt::LeftButton, Qt::NoModifier, QPoint(30, 30));
        // The new size arrives with the layout pass, after the double click has been handled, so
        // it is waited for before the panel's position is compared.
        QTRY_COMPARE(m->Pane(3)->height(), m->height());
        const int bottom = m->mapToGlobal(QPoint(0, 0)).y() + m->height();
        QTRY_COMPARE(ptz->pos(), QPoint(m->mapToGlobal(QPoint(0, 0)).x(),
                                        bottom - ptz->frameGeometry().height()));
        QTest::mouseDClick(m->Pane(3), Qt::LeftButton, Qt::NoModifier, QPoint(30, 30));
        QTRY_VERIFY(m->Pane(3)->height() < m->height());
        // A lambda so that each retry works out the place again, as the pane may still be moving
        // back when the first comparison is made.
        const auto aboveRestored = [&] {
            const QPoint at = m->mapToGlobal(m->Pane(3)->mapTo(m.get(), QPoint(0, 0)));
            return at - QPoint(0, ptz->frameGeometry().height());
        };
        QTRY_COMPARE(ptz->pos(), aboveRestored());

        // Closing the served pane hides it; its PTZ button toggles it.
        QSignalSpy hidden(m.get(), &VideoManager::sigHideFixedPtz);
        m->OnCloseWnd(3);
        QCOMPARE(hidden.count(), 1);
        QVERIFY(!ptz->isVisible());
        m->OnShowPtz(3);
        QVERIFY(ptz->isVisible());
        // The second press on the same pane withdraws the request itself, unlike a change of
        // selection, so selecting the PTZ pane 0 afterwards does not bring the panel back.
        m->OnShowPtz(3);
        QVERIFY(!ptz->isVisible());
        QVERIFY(!ptz->IsOpen());
        m->SetSelPane(0); // not asked for any more
        QVERIFY(!ptz->isVisible());

        // Docked mode: the page's panel serves the pane, the floating one stays hidden.
        m->SetPtzShowMode(false);
        m->SetFixedPtzShown(true);
        // The spies are created after the switch to docked mode, so they record what showing the
        // PTZ of pane 3 reports and not the signals of the switch.
        QSignalSpy serving(m.get(), &VideoManager::sigWindowFixedPtz);
        QSignalSpy info(m.get(), &VideoManager::sigUpdatePtzInfo);
        m->OnShowPtz(3);
        QVERIFY(!ptz->isVisible());
        QCOMPARE(serving.last().at(0).toBool(), true);
        QCOMPARE(info.last().at(0).toString(), QStringLiteral("Window4"));
        // Closing all panes withdraws the request for the panel in docked mode too.
        m->OnCloseAllInThread();
        QVERIFY(!ptz->IsOpen());
    }
};

HALVERN_TEST_MAIN(TestLiveScreen)
#include "tst_live_screen.moc"
