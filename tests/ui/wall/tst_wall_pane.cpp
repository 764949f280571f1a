// One pane of a wall window as the operator works it: a dropped camera plays
// there on the pane's own task after what the pane played stopped (a failed
// stop starts nothing), the close button stops and clears the pane or the
// sequence of its window, alarm-started live video and its end, sequence
// pause and resume, preset and view resource, replay, the stream chosen for
// the automatic choice, the offline canvas, and a double click to full
// screen.

#include "pane/video_playbackmgr.h"
#include "pop_reader.h"
#include "service_manager.h"
#include "sim_site.h"
#include "skin/txt_err_code.h"
#include "svc_beans_view.h"
#include "svc_errors.h"
#include "svc_sys_config.h"
#include "test_env.h"
#include "video/video_play.h"
#include "views/patrol_list.h"
#include "wall/alarm_kv_wall_ini.h"
#include "wall/wall_ctrl_window.h"
#include "wall/wall_grid.h"
#include "wall/wall_pane_status.h"
#include "wall/wall_scene.h"
#include "wall/wall_wnd_info.h"
#include "wall_scene_reads.h"
#include "wall_site.h"
#include "when_open.h"
#include "widgets/custom_btn.h"
#include "widgets/treemodel.h"
#include "widgets/treeviewex.h"

#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

CServiceManager* paneMgr()
{
    return CServiceManager::GetInstance();
}

constexpr int kPaneU = 10080; // positions per screen

void paneDrop(QWidget* target, const QList<qint64>& ids)
{
    std::unique_ptr<QMimeData> data(HalvernTest::checkedChannelsDrag(ids));
    const QPoint at = target->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(at, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &drop);
}

// The pane as the library has it; an empty record when it has none.
CVideoWallSceneSubWndInfo paneInLibrary(long long wallId, int wnd, int sub)
{
    const CVideoWallScene scene = HalvernTest::wallSceneOf(wallId);
    const CVideoWallSceneSubWndInfo* p = HalvernTest::wallPaneOf(scene, wnd, sub);
    return p ? *p : CVideoWallSceneSubWndInfo();
}

// The close button of a pane, as the pointer over the pane shows it.
void clickPaneClose(WallPane* pane)
{
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(pane, &enter);
    QVERIFY(pane->CloseStrip()->isVisibleTo(pane));
    pane->CloseStrip()->btnClose->click();
}

QList<QAction*> paneMenu(WallPane* pane)
{
    QMenu menu;
    pane->FillContextMenu(menu);
    return menu.actions();
}

// What the library plays in a local player's handle.
CPlayStatusBean previewStatus(N_HWND handle)
{
    CPlayStatusBean status;
    paneMgr()->AvPlayGetStatus(handle, status);
    return status;
}

QString paneLabel(WallPane* pane)
{
    return pane->findChild<QLabel*>("labelName")->text();
}

} // namespace

class TestWallPane : public QObject
{
    Q_OBJECT
    QWidget host;
    qint64 m_kv = -1;
    qint64 m_cam1 = -1;
    qint64 m_cam2 = -1;

    // The KV wall on a live canvas with two windows of two panes each in its
    // first screen.
    void twoWindows(WallScene& canvas)
    {
        const int h = kPaneU / 2;
        QVERIFY(
            HalvernTest::openLiveCanvas(canvas, m_kv, {QRect(0, 0, h, h), QRect(h, 0, h, h)}, 1));
        QCOMPARE(canvas.Windows().first()->PaneCount(), 2);
    }

    // A camera dropped on the pane and played by the decoder.
    void playIn(WallScene& canvas, int wnd, int sub, qint64 chn)
    {
        paneDrop(canvas.FindScreen(wnd)->Pane(sub), {chn});
        QTRY_VERIFY_WITH_TIMEOUT(!canvas.FindScreen(wnd)->Pane(sub)->IsBusy(), 10000);
        QCOMPARE(paneInLibrary(m_kv, wnd, sub).lChnId, chn);
        QCOMPARE(canvas.FindScreen(wnd)->Pane(sub)->SubWndInfo().nPlayType, 2);
    }

    long long bindBoth(WallScene& canvas, int w1, int w2)
    {
        CPatrolBean patrol;
        patrol.name = "Pane sequence " + std::to_string(w1);
        patrol.interval = 30;
        CPatrolRes res;
        res.chnId = m_cam2;
        patrol.resList.push_back(res);
        if (paneMgr()->PatrolAddElement(patrol) != 0)
            return -1;
        CPatrolSceneWndsBindInfo bind;
        bind.lPatrolId = patrol.id;
        bind.vecWndId = {w1, w2};
        bind.nWndCount = 2;
        if (paneMgr()->VideoWallStartPatrolToScene(m_kv, bind) != 0
            || paneMgr()->VideoWallPatrolPlayControl(m_kv, bind.lBindId, 1) != 0)
            return -1;
        canvas.RefreshScene();
        return bind.lBindId;
    }

    void stopAll(WallScene& canvas)
    {
        canvas.StopAllDecoding();
        QTRY_VERIFY_WITH_TIMEOUT(!canvas.IsBusy(), 10000);
    }

    // The first window's second pane playing the first camera, 80 px wide
    // and height high (a screen of a wall of many rows), with the pointer on
    // it; wnd: that window.
    WallPane* hoveredPane(WallScene& canvas, int height, int& wnd)
    {
        twoWindows(canvas);
        wnd = canvas.Windows().first()->WndId();
        playIn(canvas, wnd, 1, m_cam1);
        WallPane* pane = canvas.FindScreen(wnd)->Pane(1);
        pane->resize(80, height);
        QEvent enter(QEvent::Enter);
        QCoreApplication::sendEvent(pane, &enter);
        return pane;
    }

private slots:
    void initTestCase()
    {
        HalvernTest::WallSite site;
        QVERIFY(HalvernTest::startWallSite(site));
        m_kv = site.kv.lWallId;
        m_cam1 = site.cam1;
        m_cam2 = site.cam2;
        host.resize(1200, 800);
    }

    // A camera dropped on a playing pane replaces what it played, on the
    // pane's own task: the pane is busy until the decoder answered.
    void droppedCameraReplacesWhatThePanePlays()
    {
        WallScene canvas(true, &host);
        twoWindows(canvas);
        const int wnd = canvas.Windows().first()->WndId();
        playIn(canvas, wnd, 1, m_cam1);
        const int firstTask = paneInLibrary(m_kv, wnd, 1).nTaskNo;

        WallPane* pane = canvas.FindScreen(wnd)->Pane(1);
        paneDrop(pane, {m_cam2});
        QVERIFY(pane->IsBusy());
        QTRY_VERIFY_WITH_TIMEOUT(!pane->IsBusy(), 10000);
        const CVideoWallSceneSubWndInfo now = paneInLibrary(m_kv, wnd, 1);
        QCOMPARE(now.lChnId, m_cam2);
        QCOMPARE(now.nPlayType, 2);
        QVERIFY(now.nTaskNo != firstTask);
        QCOMPARE(pane->Channel(), m_cam2);
        QCOMPARE(canvas.GetCurPane(), pane);
        QVERIFY(pane->StateStrip()->labelStatus->styleSheet().contains("wall-live-status"));
        stopAll(canvas);
    }

    // The pointer on a playing pane shows its close button inside the pane,
    // in the low panes of a wall of many rows too, and the button closes.
    void closeButtonFitsThePane_data()
    {
        QTest::addColumn<int>("height");
        QTest::newRow("12 px") << 12;
        QTest::newRow("14 px") << 14;
        QTest::newRow("40 px") << 40;
    }
    void closeButtonFitsThePane()
    {
        QFETCH(int, height);
        WallScene canvas(true, &host);
        int wnd = 0;
        WallPane* pane = hoveredPane(canvas, height, wnd);
        WallPaneStatus* strip = pane->CloseStrip();
        QVERIFY(strip->isVisibleTo(pane));
        const QRect button(strip->btnClose->mapTo(pane, QPoint(0, 0)), strip->btnClose->size());
        QVERIFY2(pane->rect().contains(strip->geometry()) && pane->rect().contains(button),
                 qPrintable(QStringLiteral("a %1 x %2 button at %3, %4 in a %5 x %6 pane")
                                .arg(button.width())
                                .arg(button.height())
                                .arg(button.x())
                                .arg(button.y())
                                .arg(pane->width())
                                .arg(pane->height())));
        QCOMPARE(button.height(), qMin(16, height - 2));
        strip->btnClose->click();
        QTRY_VERIFY_WITH_TIMEOUT(!pane->IsBusy(), 10000);
        QCOMPARE(paneInLibrary(m_kv, wnd, 1).nPlayType, 0);
        stopAll(canvas);
    }

    // A playing pane's play status mark lies inside the pane at every
    // height (a screen of a wall of 36 rows is 13 px high), beside the close
    // button the pointer brings, and shows the whole picture scaled to its
    // side: a 16 px mark 2 px down ran past a low pane's bottom edge.
    void statusMarkFitsThePane_data()
    {
        QTest::addColumn<int>("height");
        QTest::newRow("13 px") << 13;
        QTest::newRow("17 px") << 17;
        QTest::newRow("40 px") << 40;
    }
    void statusMarkFitsThePane()
    {
        QFETCH(int, height);
        WallScene canvas(true, &host);
        int wnd = 0;
        WallPane* pane = hoveredPane(canvas, height, wnd);
        WallPaneStatus* strip = pane->StateStrip();
        QLabel* mark = strip->labelStatus;
        QTRY_VERIFY(mark->isVisibleTo(pane));
        const QRect shown(mark->mapTo(pane, QPoint(0, 0)), mark->size());
        const QRect close = pane->CloseStrip()->geometry();
        QVERIFY2(pane->rect().contains(strip->geometry()) && pane->rect().contains(shown)
                     && !shown.intersects(close),
                 qPrintable(QStringLiteral("a %1 x %2 mark at %3, %4 in a %5 x %6 pane")
                                .arg(shown.width())
                                .arg(shown.height())
                                .arg(shown.x())
                                .arg(shown.y())
                                .arg(pane->width())
                                .arg(pane->height())));
        const int side = qMin(16, height - 2);
        QCOMPARE(shown.size(), QSize(side, side));
        // The mark shows the live picture whole: its coloured pixels reach
        // as far across and down as the picture's own, scaled to the side.
        const QImage icon = QImage(QStringLiteral(":/piccommon/status/wall-live-status.png"))
                                .scaled(side, side, Qt::IgnoreAspectRatio,
                                        Qt::SmoothTransformation);
        QVERIFY(!icon.isNull());
        const auto extent = [](const QImage& image, QRgb ground) {
            QRect r;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x) {
                    const QRgb c = image.pixel(x, y);
                    if (qAlpha(c) > 128 && qAbs(qGray(c) - qGray(ground)) > 40)
                        r |= QRect(x, y, 1, 1);
                }
            return r;
        };
        const QRect want = extent(icon.convertToFormat(QImage::Format_ARGB32), qRgb(0, 0, 0));
        QPixmap ground(mark->size());
        ground.fill(Qt::black);
        {
            QPainter painter(&ground);
            mark->render(&painter);
        }
        const QRect got = extent(ground.toImage(), qRgb(0, 0, 0));
        QVERIFY2(qAbs(got.width() - want.width()) <= 2 && qAbs(got.height() - want.height()) <= 2,
                 qPrintable(QStringLiteral("%1 x %2 of the picture drawn, %3 x %4 wanted")
                                .arg(got.width())
                                .arg(got.height())
                                .arg(want.width())
                                .arg(want.height())));
        stopAll(canvas);
    }

    // When the decoder cannot stop the pane (its window went behind the
    // canvas's back) a drop starts nothing and the close button keeps the
    // channel: the stop's error pop-up is the only message.
    void failedStopStartsNothing_data()
    {
        QTest::addColumn<bool>("byDrop");
        QTest::newRow("camera dropped") << true;
        QTest::newRow("close button") << false;
    }
    void failedStopStartsNothing()
    {
        QFETCH(bool, byDrop);
        WallScene canvas(true, &host);
        twoWindows(canvas);
        const int wnd = canvas.Windows().first()->WndId();
        playIn(canvas, wnd, 0, m_cam1);
        WallPane* pane = canvas.FindScreen(wnd)->Pane(0);
        const QString shown = paneLabel(pane);
        QVERIFY(!shown.isEmpty());

        HalvernTest::PopCollector pops(&host);
        std::list<CBatchTaskResult> gone(1);
        gone.front().lId = wnd;
        QCOMPARE(paneMgr()->VideoWallDelSceneWnd(m_kv, gone), 0);
        if (byDrop)
            paneDrop(pane, {m_cam2});
        else
            clickPaneClose(pane);
        QVERIFY(!pane->IsBusy());
        QCOMPARE(pops.total(), 1);
        QCOMPARE(pops.all().first(), TxtErrCode::GetInstance()->GetErrText(SvcErr::NOT_FOUND));
        QCOMPARE(pane->Channel(), m_cam1);
        QCOMPARE(pane->SubWndInfo().nPlayType, 2);
        QCOMPARE(paneLabel(pane), shown);
        // Nothing reached the decoder for the other camera.
        for (const CVideoWallSceneWndBean& w : HalvernTest::wallSceneOf(m_kv).listWnd)
            for (const auto& kv : w.mapSubWnd)
                QVERIFY(kv.second.lChnId != m_cam2);
        stopAll(canvas);
    }

    // "Window Info" opens the window's decoding details only when the decoder
    // answered: a window gone behind the canvas's back says so instead.
    void windowInfoNeedsTheDecodersAnswer()
    {
        WallScene canvas(true, &host);
        twoWindows(canvas);
        const int wnd = canvas.Windows().first()->WndId();
        playIn(canvas, wnd, 0, m_cam1);
        WallPane* pane = canvas.FindScreen(wnd)->Pane(0);
        {
            HalvernTest::WhenOpen<WallWndInfo> shown([](WallWndInfo* d) { d->reject(); });
            pane->ActionWndInfo()->trigger();
            QVERIFY(shown.opened);
        }
        HalvernTest::PopCollector pops(&host);
        std::list<CBatchTaskResult> gone(1);
        gone.front().lId = wnd;
        QCOMPARE(paneMgr()->VideoWallDelSceneWnd(m_kv, gone), 0);
        HalvernTest::WhenOpen<WallWndInfo> stale([](WallWndInfo* d) { d->reject(); });
        pane->ActionWndInfo()->trigger();
        QCoreApplication::processEvents();
        QVERIFY(!stale.opened);
        QCOMPARE(pops.all(), QStringList{TxtErrCode::GetInstance()->GetErrText(SvcErr::NOT_FOUND)});
        stopAll(canvas);
    }

    // The close button of a pane whose window shows a bound sequence takes
    // that window out of the binding; the other window goes on with it.
    void closeStopsTheWindowsSequence()
    {
        WallScene canvas(true, &host);
        twoWindows(canvas);
        const int w1 = canvas.Windows().at(0)->WndId();
        const int w2 = canvas.Windows().at(1)->WndId();
        const long long bind = bindBoth(canvas, w1, w2);
        QVERIFY(bind > 0);
        QTRY_COMPARE(paneInLibrary(m_kv, w1, 0).lChnId, m_cam2);
        canvas.RefreshScene();
        WallPane* pane = canvas.FindScreen(w1)->Pane(0);
        QVERIFY(pane->StateStrip()->labelStatus->styleSheet().contains("wall-seq-status"));

        clickPaneClose(pane);
        QCOMPARE(canvas.GetBindingOfWindow(w1), -1LL);
        QCOMPARE(canvas.GetBindingOfWindow(w2), bind);
        const CVideoWallScene scene = HalvernTest::wallSceneOf(m_kv);
        QCOMPARE(scene.nPatrolBindCount, 1);
        QCOMPARE(scene.vecPatrolBind.front().vecWndId, std::vector<int>{w2});
        QVERIFY(canvas.FindScreen(w1)->RunningPatrolId() <= 0);
        QVERIFY(!canvas.FindScreen(w1)->Pane(0)->Grid()->bDrawLines);
        QVERIFY(!canvas.FindScreen(w1)->Pane(0)->StateStrip()->labelStatus->isVisibleTo(
            canvas.FindScreen(w1)->Pane(0)));
        // The closed pane shows nothing, on the wall nor on the canvas.
        QCOMPARE(paneInLibrary(m_kv, w1, 0).nPlayType, 0);
        QCOMPARE(pane->Channel(), 0LL);
        QCOMPARE(paneMgr()->VideoWallDeletePatrolToScene(m_kv, bind), 0);
        stopAll(canvas);
    }

    // Pause and resume of a pane act on its window's sequence binding.
    void pauseAndResumeTheWindowsSequence()
    {
        WallScene canvas(true, &host);
        twoWindows(canvas);
        const int w1 = canvas.Windows().at(0)->WndId();
        const int w2 = canvas.Windows().at(1)->WndId();
        const long long bind = bindBoth(canvas, w1, w2);
        QVERIFY(bind > 0);
        WallPane* pane = canvas.FindScreen(w2)->Pane(0);
        CPatrolSceneWndsBindInfo b;
        pane->OnPause();
        QCOMPARE(canvas.GetPatrolBind(bind, b), 0);
        QCOMPARE(b.nPatrolParam, 2);
        pane->OnResume();
        QCOMPARE(canvas.GetPatrolBind(bind, b), 0);
        QCOMPARE(b.nPatrolParam, 3);
        // The pane is the sequence as a view resource.
        CViewRes res;
        pane->GetViewRes(res);
        QCOMPARE(res.resType, 1);
        QCOMPARE(res.patrolId, int(b.lPatrolId));
        QCOMPARE(paneMgr()->VideoWallDeletePatrolToScene(m_kv, bind), 0);
        stopAll(canvas);
    }

    // An alarm's channel handed to the alarm window plays in its pane as
    // alarm live: the store is alarming with the decoder's task; the close
    // button stops it and the store follows.
    void alarmLiveStartsAndStops()
    {
        WallScene canvas(true, &host);
        twoWindows(canvas);
        const int wnd = canvas.Windows().first()->WndId();
        WallPane* pane = canvas.FindScreen(wnd)->Pane(0);
        QMenu menu;
        pane->FillContextMenu(menu);
        QVERIFY(menu.actions().contains(pane->ActionSetAlarm()));
        pane->ActionSetAlarm()->trigger();
        QVERIFY(canvas.FindScreen(wnd)->IsAlarmWindow());
        CAlarmKVWallIni* ini = CAlarmKVWallIni::GetInstance();

        // Refused by the decoder: the code in the pane, the store untouched.
        canvas.ShowAlarmChannel(987654321);
        pane = canvas.FindScreen(wnd)->Pane(0);
        QVERIFY(!pane->IsAlarmLive());
        QCOMPARE(pane->SubWndInfo().nPlayType, 0);
        QVERIFY(paneLabel(pane).contains(":"));
        ini->Load(CAlarmKVWallIni::ALL);
        QCOMPARE(ini->bIsAlarming, false);

        canvas.ShowAlarmChannel(m_cam2);
        pane = canvas.FindScreen(wnd)->Pane(0);
        const CVideoWallSceneSubWndInfo live = paneInLibrary(m_kv, wnd, 0);
        QCOMPARE(live.lChnId, m_cam2);
        QCOMPARE(live.nPlayType, 11);
        QVERIFY(pane->IsAlarmLive());
        QVERIFY(canvas.FindScreen(wnd)->ShowsAlarmVideo());
        QCOMPARE(pane->SubWndInfo().nTaskNo, live.nTaskNo);
        QVERIFY(pane->StateStrip()->labelAlarming->isVisibleTo(pane));
        ini->Load(CAlarmKVWallIni::ALL);
        QCOMPARE(ini->bIsAlarming, true);
        QCOMPARE(ini->nTaskNo, live.nTaskNo);

        clickPaneClose(pane);
        QCOMPARE(paneInLibrary(m_kv, wnd, 0).nPlayType, 0);
        QVERIFY(!pane->IsAlarmLive());
        QCOMPARE(pane->Channel(), 0LL);
        QVERIFY(!pane->StateStrip()->labelAlarming->isVisibleTo(pane));
        QVERIFY(!canvas.FindScreen(wnd)->ShowsAlarmVideo());
        ini->Load(CAlarmKVWallIni::ALL);
        QCOMPARE(ini->bIsAlarming, false);
        canvas.FindScreen(wnd)->ClearAlarm();
        stopAll(canvas);
    }

    // A restore after an alarm stops the alarm's video first; when the
    // decoder then refuses the old split the store stays alarming, so the
    // restore can be tried again.
    void refusedRestoreLeavesTheStoreAlarming()
    {
        HalvernTest::PopCollector pops(&host);
        WallScene canvas(true, &host);
        twoWindows(canvas);
        const int wnd = canvas.Windows().first()->WndId();
        canvas.FindScreen(wnd)->Pane(0)->ActionSetAlarm()->trigger();
        canvas.ShowAlarmChannel(m_cam2);
        QVERIFY(canvas.FindScreen(wnd)->ShowsAlarmVideo());
        CAlarmKVWallIni* ini = CAlarmKVWallIni::GetInstance();
        ini->Load(CAlarmKVWallIni::ALL);
        QCOMPARE(ini->bIsAlarming, true);
        ini->wnd.nPaneLayout = 99; // no split the decoder knows
        ini->Save(CAlarmKVWallIni::ALL);

        canvas.FindScreen(wnd)->RestoreAfterAlarm();
        QCOMPARE(paneInLibrary(m_kv, wnd, 0).nPlayType, 0);
        QCOMPARE(pops.all().last(), TxtErrCode::GetInstance()->GetErrText(SvcErr::INVALID_PARAM));
        ini->Load(CAlarmKVWallIni::ALL);
        QCOMPARE(ini->bIsAlarming, true);
        canvas.FindScreen(wnd)->ClearAlarm();
        ini->Load(CAlarmKVWallIni::ALL);
        QCOMPARE(ini->bIsAlarming, false);
        stopAll(canvas);
    }

    // What a pane takes at drag enter: the trees' ticked channels, or one
    // channel, sequence resource or signal source; no other tree item.
    void dragEnterTakesPlayableItems_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("nodeType");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("ticked channels") << int(TreeViewEx::DRAG_TYPE_CHECKED) << 0 << true;
        QTest::newRow("channel") << int(TreeViewEx::DRAG_TYPE_NODE) << int(TREE_NODE_CHANNEL)
                                 << true;
        QTest::newRow("sequence") << int(TreeViewEx::DRAG_TYPE_NODE) << int(TREE_NODE_SEQUENCE)
                                  << true;
        QTest::newRow("signal source")
            << int(TreeViewEx::DRAG_TYPE_NODE) << int(TREE_NODE_WALL_LOCAL_OUTPUT) << true;
        QTest::newRow("alarm input")
            << int(TreeViewEx::DRAG_TYPE_NODE) << int(TREE_NODE_ALARM_IN) << false;
        QTest::newRow("device") << int(TreeViewEx::DRAG_TYPE_NODE) << int(TREE_NODE_DEVICE)
                                << false;
    }
    void dragEnterTakesPlayableItems()
    {
        QFETCH(int, type);
        QFETCH(int, nodeType);
        QFETCH(bool, accepted);
        WallScene canvas(true, &host);
        twoWindows(canvas);
        WallPane* pane = canvas.Windows().first()->Pane(0);
        QMimeData data;
        data.setProperty("type", type);
        if (type == TreeViewEx::DRAG_TYPE_CHECKED) {
            data.setProperty("id", QVariantList{m_cam1});
        } else {
            data.setProperty("lNodeType", nodeType);
            data.setProperty("id", nodeType == TREE_NODE_CHANNEL ? m_cam1 : qint64(1));
        }
        QDragEnterEvent enter(pane->rect().center(), Qt::CopyAction, &data, Qt::LeftButton,
                              Qt::NoModifier);
        QCoreApplication::sendEvent(pane, &enter);
        QCOMPARE(enter.isAccepted(), accepted);
    }

    // The preset called on a playing pane is kept with it; the pane as a view
    // resource is its channel, stream and preset; replaying brings back
    // what the decoder lost, and an empty pane has nothing to replay.
    void presetViewResourceAndReplay()
    {
        WallScene canvas(true, &host);
        twoWindows(canvas);
        const int wnd = canvas.Windows().first()->WndId();
        playIn(canvas, wnd, 1, m_cam1);
        WallPane* pane = canvas.FindScreen(wnd)->Pane(1);
        // The preset chosen in the control window's list for the pane.
        WallCtrlWindow ctrl;
        ctrl.SetCurPane(pane);
        emit ctrl.oPatrolList->change_preset(pane, m_cam1, 3);
        CViewRes res;
        pane->GetViewRes(res);
        QCOMPARE(res.resType, 0);
        QCOMPARE(res.chnId, m_cam1);
        QCOMPARE(res.streamType, pane->SubWndInfo().nStream);
        QCOMPARE(res.preset, 3);

        // Stopped behind the canvas's back: the pane replays its channel.
        QCOMPARE(paneMgr()->VideoWallStopPlay(m_kv, wnd, 1), 0);
        QCOMPARE(paneInLibrary(m_kv, wnd, 1).nPlayType, 0);
        pane->ReplayLive();
        QTRY_VERIFY_WITH_TIMEOUT(!pane->IsBusy(), 10000);
        QCOMPARE(paneInLibrary(m_kv, wnd, 1).lChnId, m_cam1);
        QCOMPARE(paneInLibrary(m_kv, wnd, 1).nPlayType, 2);

        WallPane* empty = canvas.FindScreen(wnd)->Pane(0);
        QCOMPARE(empty->ReplayBound(), 0);
        QVERIFY(!empty->IsBusy());
        QCOMPARE(paneInLibrary(m_kv, wnd, 0).nPlayType, 0);
        stopAll(canvas);
    }

    // The automatic stream: configuration record 0's fixed stream, or, when
    // that is automatic too, the stream that suits the window's split.
    void automaticStreamChoice_data()
    {
        QTest::addColumn<int>("configured");
        QTest::addColumn<int>("played");
        int byLayout = 0;
        SvcWallPaneOps::SwitchStreamId(1, byLayout);
        QTest::newRow("fixed stream 1") << 1 << 1;
        QTest::newRow("automatic") << 255 << byLayout;
    }
    void automaticStreamChoice()
    {
        QFETCH(int, configured);
        QFETCH(int, played);
        CVideoParam video;
        QCOMPARE(paneMgr()->GetSysConfig(0, &video), 0);
        const CVideoParam kept = video;
        video.streamType = configured;
        QCOMPARE(paneMgr()->SetSysConfig(0, &video), 0);
        WallScene canvas(true, &host);
        twoWindows(canvas);
        const int wnd = canvas.Windows().first()->WndId();
        playIn(canvas, wnd, 0, m_cam1);
        QCOMPARE(paneInLibrary(m_kv, wnd, 0).nStream, played);
        CVideoParam back = kept;
        QCOMPARE(paneMgr()->SetSysConfig(0, &back), 0);
        stopAll(canvas);
    }

    // Offline (the alarm task editor) a drop still runs the pane's task,
    // which asks nothing of the library; the canvas's scene holds the
    // channel as playing.
    void offlineDropFillsTheHeldScene()
    {
        const CVideoWallScene before = HalvernTest::wallSceneOf(m_kv);
        WallScene canvas(false, &host);
        canvas.nWorkMode = 2;
        canvas.resize(600, 300);
        CVideoWallInfo wall;
        QCOMPARE(paneMgr()->VideoWallGetWall(m_kv, wall), 0);
        CADUCapability cap;
        cap.nMaxWnd = 64;
        canvas.SetWall(wall, cap);
        CVideoWallScene scene;
        CVideoWallSceneWndBean w;
        w.nWndId = 1;
        w.nWndNo = 1;
        w.rcPos = QRect(0, 0, kPaneU, kPaneU);
        scene.listWnd.push_back(w);
        canvas.SetScene(scene);
        WallPane* pane = canvas.Windows().first()->Pane(0);
        paneDrop(pane, {m_cam1});
        QTRY_VERIFY_WITH_TIMEOUT(!pane->IsBusy(), 10000);
        const CVideoWallScene held = canvas.GetScene();
        QCOMPARE(held.listWnd.front().mapSubWnd.at(0).lChnId, m_cam1);
        QCOMPARE(held.listWnd.front().mapSubWnd.at(0).nPlayType, 2);
        QCOMPARE(pane->Status(), 0);
        QCOMPARE(HalvernTest::wallSceneOf(m_kv).listWnd.size(), before.listWnd.size());
    }

    // A double click on a pane of a split window puts that pane over its
    // window on the wall, and a second one gives the window back.
    void doubleClickTogglesFullScreen()
    {
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        WallScene canvas(true, &host);
        twoWindows(canvas);
        canvas.show();
        const int wnd = canvas.Windows().at(1)->WndId();
        WallPane* pane = canvas.FindScreen(wnd)->Pane(1);
        QTest::mouseClick(pane, Qt::LeftButton);
        QTest::mouseDClick(pane, Qt::LeftButton);
        CVideoWallSceneWndBean w;
        QCOMPARE(paneMgr()->VideoWallGetSceneWnd(m_kv, wnd, w), 0);
        QCOMPARE(w.nMaxState, 1);
        QCOMPARE(w.nMaxSubWnd, 1);
        QCOMPARE(canvas.FindScreen(wnd)->Window().nMaxState, 1);
        QTest::mouseDClick(canvas.FindScreen(wnd)->Pane(1), Qt::LeftButton);
        QCOMPARE(paneMgr()->VideoWallGetSceneWnd(m_kv, wnd, w), 0);
        QCOMPARE(w.nMaxState, 0);
        QCOMPARE(canvas.FindScreen(wnd)->Window().nMaxState, 0);
        host.hide();
    }

    // A right click selects the pane whose menu it opens: that menu's "Full
    // Screen" puts that pane over its window, not the pane selected before.
    void rightClickFullScreensItsPane()
    {
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        WallScene canvas(true, &host);
        QVERIFY(HalvernTest::openLiveCanvas(canvas, m_kv, {QRect(0, 0, kPaneU, kPaneU)}, 3));
        canvas.show();
        WallScreen* window = canvas.Windows().first();
        QCOMPARE(window->PaneCount(), 4);
        const int wnd = window->WndId();
        QTest::mouseClick(window->Pane(0), Qt::LeftButton);
        QTest::mouseClick(window->Pane(3), Qt::RightButton);
        QAction* full = nullptr;
        for (QAction* a : paneMenu(window->Pane(3)))
            if (a->text() == QStringLiteral("Full Screen"))
                full = a;
        QVERIFY(full);
        full->trigger();
        CVideoWallSceneWndBean w;
        QCOMPARE(paneMgr()->VideoWallGetSceneWnd(m_kv, wnd, w), 0);
        QCOMPARE(w.nMaxState, 1);
        QCOMPARE(w.nMaxSubWnd, 3);
        host.hide();
    }

    // "Preview" plays the pane's camera in a local player in place of the
    // video area, whose engine takes the pane's pause and resume. The close
    // button closes the preview while the wall plays on; a second "Preview"
    // shows the same player again, and stopping the pane closes it.
    void previewTakesThePlaceOfTheVideoArea()
    {
        WallScene canvas(true, &host);
        twoWindows(canvas);
        const int wnd = canvas.Windows().first()->WndId();
        playIn(canvas, wnd, 0, m_cam1);
        WallPane* pane = canvas.FindScreen(wnd)->Pane(0);
        QCOMPARE(pane->GetPreviewHwnd(), N_HWND(nullptr));
        QSignalSpy started(pane, &WallPane::start_preview);
        QSignalSpy ptz(pane, &WallPane::show_ptz);
        QVERIFY(paneMenu(pane).contains(pane->ActionPreview()));
        pane->ActionPreview()->trigger();
        VideoPlay* player = pane->PreviewPlayer();
        QVERIFY(player);
        QVERIFY(player->isVisibleTo(pane));
        QVERIFY(!pane->VideoArea()->isVisibleTo(pane));
        QCOMPARE(started.count(), 1);
        QVERIFY(player->GetHwnd() != nullptr);
        QCOMPARE(pane->GetPreviewHwnd(), player->GetHwnd());
        QTRY_VERIFY(previewStatus(player->GetHwnd()).nPlayStatus == 2
                    && previewStatus(player->GetHwnd()).lChnId == m_cam1);
        // A fixed camera: no second preview and no PTZ while it shows.
        QVERIFY(!paneMenu(pane).contains(pane->ActionPreview()));
        QVERIFY(!paneMenu(pane).contains(pane->ActionPtz()));
        QVERIFY(!pane->IsPtzAvailable());

        // The pane's pause and resume reach the preview's engine.
        QSignalSpy pauses(player->GetPlaybackMgr(), &VideoPlaybackMgr::pause_play);
        pane->OnPause();
        pane->OnResume();
        QCOMPARE(pauses.count(), 2);
        for (int i = 0; i < 2; ++i) {
            QCOMPARE(pauses.at(i).at(0).value<N_HWND>(), player->GetHwnd());
            QCOMPARE(pauses.at(i).at(1).toBool(), i == 0);
        }

        // A press on the preview selects the pane.
        QSignalSpy pressed(pane, &WallPane::pane_pressed);
        QTest::mouseClick(player, Qt::LeftButton);
        QVERIFY(pressed.count() >= 1);

        pane->CloseStrip()->btnClose->click();
        QVERIFY(player->isHidden());
        QVERIFY(pane->VideoArea()->isVisibleTo(pane));
        QCOMPARE(ptz.count(), 1);
        QCOMPARE(ptz.at(0).at(0).toBool(), false);
        QCOMPARE(pane->GetPreviewHwnd(), N_HWND(nullptr));
        QCOMPARE(paneInLibrary(m_kv, wnd, 0).nPlayType, 2);
        QCOMPARE(pane->Channel(), m_cam1);
        QTRY_COMPARE(previewStatus(player->GetHwnd()).nPlayStatus, 0);

        pane->ActionPreview()->trigger();
        QCOMPARE(pane->PreviewPlayer(), player);
        QVERIFY(player->isVisibleTo(pane));
        QCOMPARE(started.count(), 2);
        pane->ClearChannel();
        QCOMPARE(paneInLibrary(m_kv, wnd, 0).nPlayType, 0);
        QVERIFY(player->isHidden());
        QVERIFY(pane->VideoArea()->isVisibleTo(pane));
        QCOMPARE(ptz.count(), 2);
        stopAll(canvas);
    }

    // Only live video has a local preview: not a recording, not a decoder
    // input (signal source), not an idle pane.
    void previewOfferedForLiveVideoOnly_data()
    {
        QTest::addColumn<int>("playType");
        QTest::addColumn<int>("chnType");
        QTest::addColumn<bool>("offered");
        QTest::newRow("live") << 2 << 0 << true;
        QTest::newRow("alarm live") << 11 << 0 << true;
        QTest::newRow("recording") << 4 << 0 << false;
        QTest::newRow("signal source") << 12 << int(CHANNEL_TYPE_SIGNAL_SOURCE) << false;
        QTest::newRow("idle") << 0 << 0 << false;
    }
    void previewOfferedForLiveVideoOnly()
    {
        QFETCH(int, playType);
        QFETCH(int, chnType);
        QFETCH(bool, offered);
        WallScene canvas(true, &host);
        twoWindows(canvas);
        WallPane* pane = canvas.Windows().first()->Pane(0);
        CVideoWallSceneSubWndInfo record;
        record.nSubWndId = 0;
        record.lChnId = m_cam1;
        record.nPlayType = playType;
        record.nChnType = chnType;
        pane->SetSubWndInfo(record, false);
        QCOMPARE(paneMenu(pane).contains(pane->ActionPreview()), offered);
        QVERIFY(!paneMenu(pane).contains(pane->ActionPtz()));
        pane->ActionPreview()->trigger();
        QCOMPARE(pane->PreviewPlayer() != nullptr, offered);
        QCOMPARE(pane->GetPreviewHwnd() != nullptr, offered);
    }

    // A right click on a pane of a KV wall offers its window's entries too.
    void windowEntriesInThePaneMenu()
    {
        WallScene canvas(true, &host);
        twoWindows(canvas);
        WallScreen* window = canvas.Windows().first();
        const int wnd = window->WndId();
        auto entry = [&](const QString& text) -> QAction* {
            for (QAction* a : paneMenu(canvas.FindScreen(wnd)->Pane(0)))
                if (a->text() == text)
                    return a;
            return nullptr;
        };
        QVERIFY(entry("Top"));
        QVERIFY(entry("Bottom"));

        QSignalSpy toTop(window, &WallScreen::wnd_to_top);
        entry("Top")->trigger();
        QCOMPARE(toTop.count(), 1);

        auto lockedInLibrary = [&] {
            const CVideoWallScene scene = HalvernTest::wallSceneOf(m_kv);
            for (const CVideoWallSceneWndBean& w : scene.listWnd)
                if (w.nWndId == wnd)
                    return w.bLocked != 0;
            return false;
        };
        const bool lockedAtFirst = lockedInLibrary();
        const QString lockText = QStringLiteral("Lock");
        const QString unlockText = QStringLiteral("Unlock");
        for (bool lock : {!lockedAtFirst, lockedAtFirst}) {
            QAction* toggle = entry(lock ? lockText : unlockText);
            QVERIFY(toggle);
            QVERIFY(!entry(lock ? unlockText : lockText));
            toggle->trigger();
            QTRY_COMPARE(lockedInLibrary(), lock);
        }

        QVERIFY(entry("Full Screen"));
        entry("Full Screen")->trigger();
        QVERIFY(canvas.FindScreen(wnd)->Window().nMaxState != 0);
        // A window in full screen offers its way back and no lock.
        QVERIFY(entry("Exit Full Screen"));
        QVERIFY(!entry("Lock") && !entry("Unlock"));
        entry("Exit Full Screen")->trigger();
        QCOMPARE(canvas.FindScreen(wnd)->Window().nMaxState, 0);
    }

    void cleanupTestCase()
    {
        paneMgr()->CleanupService();
        CServiceManager::DelInstance();
    }
};

HALVERN_TEST_MAIN(TestWallPane)
#include "tst_wall_pane.moc"
