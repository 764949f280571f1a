// Channels spread over many panes of the wall canvas at once (a drop of
// several channels, play to the window or to the wall) on a task under the
// waiting cover, with the live right per channel and sequences ended; and
// the canvas following the library's reports of changed windows and LEDs
// one item at a time.

#include "library_events.h"
#include "library_under_test.h"
#include "pop_reader.h"
#include "service_manager.h"
#include "sim_site.h"
#include "skin/txt_err_code.h"
#include "test_env.h"
#include "wall/wall_add_wall_btn.h"
#include "wall/wall_area.h"
#include "wall/wall_ctrl_panel.h"
#include "wall/wall_ctrl_window.h"
#include "wall/wall_form.h"
#include "wall/wall_led_pane.h"
#include "wall/wall_local_chn.h"
#include "wall/wall_operate_form.h"
#include "wall/wall_scene.h"
#include "wall_scene_reads.h"
#include "wall_site.h"
#include "widgets/custom_check.h"
#include "widgets/treemodel.h"
#include "widgets/treeviewex.h"

#include <QLabel>
#include <QMimeData>
#include <QtTest>

#include <algorithm>
#include <memory>

using HalvernTest::lib;

namespace {

constexpr int kBatchU = 10080; // positions per screen

void batchDropOn(QWidget* target, QMimeData* data)
{
    const QPoint at = target->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &drop);
}

// The channel the library has in a pane; 0 when the pane is empty.
qint64 libraryChannel(long long wallId, int wnd, int sub)
{
    const CVideoWallScene scene = HalvernTest::wallSceneOf(wallId);
    const CVideoWallSceneSubWndInfo* pane = HalvernTest::wallPaneOf(scene, wnd, sub);
    return pane && pane->nPlayType != 0 ? pane->lChnId : 0;
}

} // namespace

class TestWallCanvasBatch : public QObject
{
    Q_OBJECT
    QWidget host;
    qint64 m_kv = -1;
    qint64 m_cam1 = -1;
    qint64 m_cam2 = -1;

    // The KV wall on a live canvas with four windows of two panes each in
    // its first screen, numbered 1 to 4 in canvas order.
    void fourWindows(WallScene& canvas)
    {
        const int h = kBatchU / 2;
        QVERIFY(HalvernTest::openLiveCanvas(
            canvas, m_kv,
            {QRect(0, 0, h, h), QRect(h, 0, h, h), QRect(0, h, h, h), QRect(h, h, h, h)}, 1));
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(canvas.Windows().at(i)->Window().nWndNo, i + 1);
            QCOMPARE(canvas.Windows().at(i)->PaneCount(), 2);
        }
    }

    int wndNo(WallScene& canvas, int no)
    {
        for (WallScreen* w : canvas.Windows())
            if (w->Window().nWndNo == no)
                return w->WndId();
        return -1;
    }

    // The first window shows a sequence through a binding of its own.
    long long bindSequence(WallScene& canvas, int wnd)
    {
        CPatrolBean patrol;
        patrol.name = "Batch sequence " + std::to_string(wnd);
        patrol.interval = 30;
        CPatrolRes res;
        res.chnId = m_cam2;
        patrol.resList.push_back(res);
        if (lib()->PatrolAddElement(patrol) != 0)
            return -1;
        CPatrolSceneWndsBindInfo bind;
        bind.lPatrolId = patrol.id;
        bind.vecWndId = {wnd};
        bind.nWndCount = 1;
        if (lib()->VideoWallStartPatrolToScene(m_kv, bind) != 0)
            return -1;
        canvas.RefreshScene();
        return bind.lBindId;
    }

private slots:
    void initTestCase()
    {
        HalvernTest::WallSite site;
        QVERIFY(HalvernTest::startWallSite(site));
        m_kv = site.kv.lWallId;
        m_cam1 = site.cam1;
        m_cam2 = site.cam2;
        QVERIFY(m_kv > 0 && m_cam1 > 0 && m_cam2 > 0);
        host.resize(1200, 800);
    }

    // Play to the wall from the second pane of window 2: that pane, then
    // windows 3 and 4 in number order; window 1 and the panes past the
    // channels keep what they had.
    void playToTheWallFillsWindowsInNumberOrder()
    {
        HalvernTest::PopCollector pops(&host);
        WallScene canvas(true, &host);
        fourWindows(canvas);
        const int w1 = wndNo(canvas, 1), w2 = wndNo(canvas, 2), w3 = wndNo(canvas, 3),
                  w4 = wndNo(canvas, 4);
        QList<CHN_ID> channels{m_cam1, m_cam2, m_cam1, m_cam2};
        canvas.FindScreen(w2)->Pane(1)->BatchPlay(channels, 0, false);
        QVERIFY(canvas.IsBusy());
        QTRY_VERIFY_WITH_TIMEOUT(!canvas.IsBusy(), 10000);

        QCOMPARE(libraryChannel(m_kv, w1, 0), 0LL);
        QCOMPARE(libraryChannel(m_kv, w2, 0), 0LL);
        QCOMPARE(libraryChannel(m_kv, w2, 1), m_cam1);
        QCOMPARE(libraryChannel(m_kv, w3, 0), m_cam2);
        QCOMPARE(libraryChannel(m_kv, w3, 1), m_cam1);
        QCOMPARE(libraryChannel(m_kv, w4, 0), m_cam2);
        QCOMPARE(libraryChannel(m_kv, w4, 1), 0LL);
        // Each pane shows what its result brought back.
        QCOMPARE(canvas.FindScreen(w3)->Pane(0)->Channel(), m_cam2);
        QCOMPARE(canvas.FindScreen(w4)->Pane(0)->SubWndInfo().nPlayType, 2);
        QCOMPARE(canvas.FindScreen(w1)->Pane(0)->Channel(), 0LL);
        QCOMPARE(pops.all(), QStringList());
        canvas.StopAllDecoding();
        QTRY_VERIFY_WITH_TIMEOUT(!canvas.IsBusy(), 10000);
    }

    // Several channels dropped on a pane fill that window only, from that
    // pane on, and end the sequence the window showed.
    void droppedChannelsFillTheirWindowAndEndItsSequence()
    {
        WallScene canvas(true, &host);
        fourWindows(canvas);
        const int w1 = wndNo(canvas, 1), w2 = wndNo(canvas, 2);
        const long long bind = bindSequence(canvas, w1);
        QVERIFY(bind > 0);
        QCOMPARE(canvas.GetBindingOfWindow(w1), bind);

        std::unique_ptr<QMimeData> data(HalvernTest::checkedChannelsDrag({m_cam1, m_cam2, m_cam1}));
        batchDropOn(canvas.FindScreen(w1)->Pane(0), data.get());
        QCOMPARE(canvas.GetBindingOfWindow(w1), -1LL);
        QVERIFY(canvas.FindScreen(w1)->Window().lPatrolId <= 0);
        QTRY_VERIFY_WITH_TIMEOUT(!canvas.IsBusy(), 10000);
        QCOMPARE(canvas.FindScreen(w1)->PaneCount(), 2);
        QCOMPARE(libraryChannel(m_kv, w1, 0), m_cam1);
        QCOMPARE(libraryChannel(m_kv, w1, 1), m_cam2);
        QCOMPARE(libraryChannel(m_kv, w2, 0), 0LL);
        QCOMPARE(HalvernTest::wallSceneOf(m_kv).nPatrolBindCount, 0);
        canvas.StopAllDecoding();
        QTRY_VERIFY_WITH_TIMEOUT(!canvas.IsBusy(), 10000);
    }

    // A batch asked for while another wall task runs is dropped whole: the
    // window keeps its sequence and its binding.
    void batchRefusedWhileATaskRunsChangesNothing()
    {
        WallScene canvas(true, &host);
        fourWindows(canvas);
        const int w1 = wndNo(canvas, 1), w2 = wndNo(canvas, 2);
        const long long bind = bindSequence(canvas, w1);
        QVERIFY(bind > 0);
        CVideoWallSceneWndBean held = canvas.FindScreen(w2)->Window();
        held.mapSubWnd[0].nSubWndId = 0;
        held.mapSubWnd[0].lChnId = m_cam1;
        held.mapSubWnd[0].nPlayType = 0;
        canvas.FindScreen(w2)->UpdatePanes(held);
        canvas.StartAllDecoding();
        QVERIFY(canvas.IsBusy());

        QList<CHN_ID> channels{m_cam1, m_cam2};
        canvas.FindScreen(w1)->Pane(0)->BatchPlay(channels, 0, true);
        QCOMPARE(canvas.GetBindingOfWindow(w1), bind);
        QTRY_VERIFY_WITH_TIMEOUT(!canvas.IsBusy(), 10000);
        QCOMPARE(HalvernTest::wallSceneOf(m_kv).nPatrolBindCount, 1);
        QCOMPARE(libraryChannel(m_kv, w2, 0), m_cam1);
        QCOMPARE(lib()->VideoWallDeletePatrolToScene(m_kv, bind), 0);
        canvas.StopAllDecoding();
        QTRY_VERIFY_WITH_TIMEOUT(!canvas.IsBusy(), 10000);
    }

    // A decoder input dragged from the signal-source panel onto a pane plays
    // there as a signal source, on its one stream.
    void droppedSignalSourcePlaysInThePane()
    {
        WallScene canvas(true, &host);
        fourWindows(canvas);
        const int w2 = wndNo(canvas, 2);
        WallLocalChn inputs(&host);
        inputs.SetWall(m_kv);
        QTRY_VERIFY([&] {
            QList<TreeItem*> items;
            inputs.Model()->GetAllItems(nullptr, items);
            return std::any_of(items.begin(), items.end(), [](TreeItem* i) {
                return i->bean.kind == TREE_NODE_WALL_LOCAL_OUTPUT;
            });
        }());
        QList<TreeItem*> items;
        inputs.Model()->GetAllItems(nullptr, items);
        TreeItem* input = *std::find_if(items.begin(), items.end(), [](TreeItem* i) {
            return i->bean.kind == TREE_NODE_WALL_LOCAL_OUTPUT;
        });
        const qint64 source = TreeIdToInt64(input->bean.id);
        inputs.Tree()->setCurrentIndex(inputs.Model()->IndexOfItem(input));
        QString picture;
        bool checked = false;
        std::unique_ptr<QMimeData> data(inputs.Tree()->CreateDragData(picture, checked));
        QVERIFY(data);
        batchDropOn(canvas.FindScreen(w2)->Pane(1), data.get());
        QTRY_VERIFY_WITH_TIMEOUT(!canvas.FindScreen(w2)->Pane(1)->IsBusy(), 10000);

        const CVideoWallScene sourceScene = HalvernTest::wallSceneOf(m_kv);
        const CVideoWallSceneSubWndInfo* pane = HalvernTest::wallPaneOf(sourceScene, w2, 1);
        QVERIFY(pane);
        QCOMPARE(pane->lChnId, source);
        QCOMPARE(pane->nPlayType, 12);
        QCOMPARE(pane->nStream, 0);
        QCOMPARE(canvas.FindScreen(w2)->Pane(1)->Channel(), source);
        QCOMPARE(libraryChannel(m_kv, w2, 0), 0LL);

        // The control panel's "Live View" plays the pane again as what it
        // is: a signal source on its one stream.
        WallPane* played = canvas.FindScreen(w2)->Pane(1);
        WallCtrlPanel panel;
        panel.SetScene(&canvas);
        canvas.SelectPane(w2, 1);
        panel.SetCurPane(played);
        QCOMPARE(lib()->VideoWallStopPlay(m_kv, w2, 1), 0);
        panel.WindowPage()->btnLive->click();
        QTRY_VERIFY_WITH_TIMEOUT(!played->IsBusy(), 10000);
        const CVideoWallScene again = HalvernTest::wallSceneOf(m_kv);
        const CVideoWallSceneSubWndInfo* replayed = HalvernTest::wallPaneOf(again, w2, 1);
        QVERIFY(replayed);
        QCOMPARE(replayed->lChnId, source);
        QCOMPARE(replayed->nPlayType, 12);
        QCOMPARE(replayed->nChnType, int(CHANNEL_TYPE_SIGNAL_SOURCE));
        QCOMPARE(replayed->nStream, 0);
        QCOMPARE(played->Status(), 0);
        canvas.StopAllDecoding();
        QTRY_VERIFY_WITH_TIMEOUT(!canvas.IsBusy(), 10000);
    }

    // "Live View" plays the selected pane again as the library has it: the
    // channel's type and stream the pane plays, not what a look-up of the id
    // alone says. A real decoder numbers its inputs apart from the cameras,
    // so an input can share a camera's id; the first camera's id stands for
    // such an input here.
    void liveViewReplaysThePaneAsRecorded_data()
    {
        QTest::addColumn<bool>("asInput");
        QTest::addColumn<int>("stream");
        QTest::addColumn<int>("wantStream");
        QTest::newRow("input sharing a camera's id") << true << 1 << 0;
        QTest::newRow("camera on its sub stream") << false << 1 << 1;
    }

    void liveViewReplaysThePaneAsRecorded()
    {
        QFETCH(bool, asInput);
        QFETCH(int, stream);
        QFETCH(int, wantStream);
        CChannelBean camera;
        QCOMPARE(lib()->GetChnInfo(m_cam1, camera), 0);
        QVERIFY(camera.type != CHANNEL_TYPE_SIGNAL_SOURCE);
        const int wantType = asInput ? int(CHANNEL_TYPE_SIGNAL_SOURCE) : camera.type;
        const int wantPlay = asInput ? 12 : 2;

        WallScene canvas(true, &host);
        fourWindows(canvas);
        const int w3 = wndNo(canvas, 3);
        CVideoWallLiveParam param;
        param.lWallId = m_kv;
        param.nWndId = w3;
        param.nSubWndId = 0;
        param.lChnId = m_cam1;
        param.nChnType = wantType;
        param.nPlayType = asInput ? 12 : 0;
        param.nStream = stream;
        QCOMPARE(lib()->VideoWallRealPlay(param), 0);
        canvas.RefreshScene();
        WallPane* pane = canvas.FindScreen(w3)->Pane(0);
        QCOMPARE(pane->Channel(), m_cam1);

        WallCtrlPanel panel;
        panel.SetScene(&canvas);
        canvas.SelectPane(w3, 0);
        panel.SetCurPane(pane);
        const CVideoWallScene before = HalvernTest::wallSceneOf(m_kv);
        const CVideoWallSceneSubWndInfo* played = HalvernTest::wallPaneOf(before, w3, 0);
        QVERIFY(played);
        const int taskBefore = played->nTaskNo;
        panel.WindowPage()->btnLive->click();
        QTRY_VERIFY_WITH_TIMEOUT(!pane->IsBusy(), 10000);
        const CVideoWallScene again = HalvernTest::wallSceneOf(m_kv);
        const CVideoWallSceneSubWndInfo* replayed = HalvernTest::wallPaneOf(again, w3, 0);
        QVERIFY(replayed);
        QVERIFY(replayed->nTaskNo != taskBefore);
        QCOMPARE(replayed->lChnId, m_cam1);
        QCOMPARE(replayed->nChnType, wantType);
        QCOMPARE(replayed->nPlayType, wantPlay);
        QCOMPARE(replayed->nStream, wantStream);
        QCOMPARE(pane->Status(), 0);
        canvas.StopAllDecoding();
        QTRY_VERIFY_WITH_TIMEOUT(!canvas.IsBusy(), 10000);
    }

    // Taking windows out of their bindings stops at the first refusal: a
    // binding the library no longer knows is refused, and the binding after
    // it keeps its window on the decoder and on the canvas; closing every
    // window stops there too and the windows stay open.
    void detachingStopsAtTheFirstRefusal()
    {
        HalvernTest::PopCollector pops(&host);
        WallScene canvas(true, &host);
        fourWindows(canvas);
        const int w1 = wndNo(canvas, 1), w2 = wndNo(canvas, 2), w3 = wndNo(canvas, 3);
        const long long gone = bindSequence(canvas, w1);
        QVERIFY(gone > 0);
        CPatrolSceneWndsBindInfo pair;
        QCOMPARE(canvas.GetPatrolBind(gone, pair), 0);
        pair.vecWndId = {w1, w2};
        pair.nWndCount = 2;
        QCOMPARE(lib()->VideoWallModifyPatrolToScene(m_kv, pair), 0);
        const long long kept = bindSequence(canvas, w3);
        QVERIFY(kept > 0);
        QCOMPARE(canvas.GetBindingOfWindow(w2), gone);
        // Dropped behind the canvas's back: no event is let through before
        // the canvas acts.
        QCOMPARE(lib()->VideoWallDeletePatrolToScene(m_kv, gone), 0);

        const int rc = canvas.DetachWindowsFromPatrols(
            {canvas.FindScreen(w1), canvas.FindScreen(w3)});
        QVERIFY(rc != 0);
        QCOMPARE(pops.all(), QStringList{TxtErrCode::GetInstance()->GetErrText(rc)});
        QCOMPARE(canvas.GetBindingOfWindow(w3), kept);
        CVideoWallScene scene = HalvernTest::wallSceneOf(m_kv);
        QCOMPARE(scene.nPatrolBindCount, 1);
        QCOMPARE(scene.vecPatrolBind.front().lBindId, kept);

        QVERIFY(canvas.CloseAllWindows() != 0);
        QCOMPARE(canvas.Windows().size(), 4);
        QCOMPARE(int(HalvernTest::wallSceneOf(m_kv).listWnd.size()), 4);
        QCOMPARE(lib()->VideoWallDeletePatrolToScene(m_kv, kept), 0);
    }

    // Without the live right a batch names the channels in their panes with
    // the refusal and sends nothing.
    void withoutTheLiveRightABatchSendsNothing()
    {
        WallScene canvas(true, &host);
        fourWindows(canvas);
        const int w1 = wndNo(canvas, 1);
        CUserBean u;
        u.name = "batch-walls";
        u.password = "Walls-Pw-12";
        u.level = USER_LEVEL_OPERATOR;
        u.menuRights = {7, 8};
        QCOMPARE(lib()->UserAddElement(u), 0);
        QCOMPARE(lib()->SessionLogout(), 0);
        QCOMPARE(lib()->SessionLogin("batch-walls", "Walls-Pw-12", 0), 0);

        QList<CHN_ID> channels{m_cam1, m_cam2};
        canvas.FindScreen(w1)->Pane(0)->BatchPlay(channels, 0, true);
        QVERIFY(!canvas.IsBusy());
        CChannelBean chn;
        QCOMPARE(lib()->GetChnInfo(m_cam2, chn), 0);
        QCOMPARE(canvas.FindScreen(w1)->Pane(1)->findChild<QLabel*>("labelName")->text(),
                 QString::fromStdString(chn.name)
                     + ":you do not have device or operate permission");
        QCOMPARE(lib()->SessionLogout(), 0);
        QCOMPARE(HalvernTest::loginAdmin(), 0);
        QCOMPARE(libraryChannel(m_kv, w1, 0), 0LL);
        QCOMPARE(libraryChannel(m_kv, w1, 1), 0LL);
    }

    // Windows and LEDs changed by another client reach the operation page
    // one by one: the other windows keep their widgets.
    void libraryChangesRefreshOnlyTheirItems()
    {
        auto* operate = new WallOperateForm;
        WallForm page(operate, &host);
        page.RefreshPage();
        operate->WallButton(m_kv)->TextButton()->click();
        WallScene* canvas = operate->Area()->GetCurScene();
        QCOMPARE(canvas->Wall().lWallId, m_kv);
        QCOMPARE(canvas->CloseAllWindows(), 0);
        const int h = kBatchU / 2;
        QCOMPARE(canvas->AddWindows({QRect(0, 0, h, h), QRect(h, 0, h, h)}, -1), 0);
        QCOMPARE(canvas->Windows().size(), 2);
        WallScreen* first = canvas->Windows().at(0);
        WallScreen* second = canvas->Windows().at(1);
        canvas->SelectPane(second->WndId(), 0);

        // Added elsewhere: a new window joins, the others stay.
        CVideoWallSceneWndInfo added;
        added.rcPos = QRect(0, h, h, h);
        QCOMPARE(lib()->VideoWallAddSceneWnd(m_kv, added), 0);
        QTRY_COMPARE(canvas->Windows().size(), 3);
        QVERIFY(canvas->FindScreen(added.nWndId));
        QCOMPARE(canvas->FindScreen(first->WndId()), first);

        // Moved elsewhere: that window follows, in place.
        CVideoWallSceneWndBean moved = first->Window();
        moved.rcPos = QRect(h, h, h, h);
        CVideoWallSceneWndInfo info = moved;
        QCOMPARE(lib()->VideoWallEditSceneWnd(m_kv, info), 0);
        QTRY_COMPARE(first->Window().rcPos, QRect(h, h, h, h));
        QCOMPARE(canvas->FindScreen(first->WndId()), first);
        QCOMPARE(canvas->FindScreen(second->WndId()), second);

        // The selected window deleted elsewhere: it goes with the selection.
        std::list<CBatchTaskResult> items(1);
        items.front().lId = second->WndId();
        const int gone = second->WndId();
        QCOMPARE(lib()->VideoWallDelSceneWnd(m_kv, items), 0);
        QTRY_VERIFY(!canvas->FindScreen(gone));
        QCOMPARE(canvas->GetCurScreen(), nullptr);
        QCOMPARE(canvas->FindScreen(first->WndId()), first);
        QCOMPARE(int(canvas->GetScene().listWnd.size()), 2);

        // LEDs: added, changed and deleted elsewhere.
        CVideoWallLEDBean led;
        led.rcArea = QRect(QPoint(0, 0), QPoint(kBatchU - 1, 3000));
        led.strText = "Entrance";
        QCOMPARE(lib()->VideoWallAddLED(m_kv, led), 0);
        QTRY_COMPARE(canvas->LedPanes().size(), 1);
        WallLedPane* pane = canvas->LedPanes().first();
        QCOMPARE(pane->Label()->text(), QString("Entrance"));
        led.strText = "Exit";
        QCOMPARE(lib()->VideoWallEditLED(m_kv, led), 0);
        QTRY_COMPARE(pane->Label()->text(), QString("Exit"));
        QCOMPARE(canvas->LedPanes().first(), pane);
        std::list<CBatchTaskResult> leds(1);
        leds.front().lId = led.lLedId;
        QCOMPARE(lib()->VideoWallDelLED(m_kv, leds), 0);
        QTRY_VERIFY(canvas->LedPanes().isEmpty());
    }

    // Choosing windows: while the boxes show, a click on a pane ticks its
    // window; the chosen windows come in window-number order. A decoder
    // wall's windows have no box.
    void checkBoxesChooseWindowsInNumberOrder()
    {
        for (int kind : {int(VIDEO_WALL_KV), int(VIDEO_WALL_DC)}) {
            WallScene canvas(false, nullptr);
            canvas.nWorkMode = 2;
            canvas.resize(900, 300);
            CVideoWallInfo wall;
            wall.lWallId = 9100;
            wall.nWallType = kind;
            wall.nCols = 3;
            wall.nRows = 1;
            wall.nVideoFmt = VIDEO_FMT_1080P25;
            for (int screen = 1; screen <= 3; ++screen)
                wall.mapBind[screen].lChnId = 200 + screen;
            CADUCapability cap;
            cap.nMaxWnd = 16;
            canvas.SetWall(wall, cap);
            CVideoWallScene scene;
            scene.lWallId = 9100;
            const int numbers[] = {9, 5, 2};
            for (int i = 0; i < 3; ++i) {
                CVideoWallSceneWndBean w;
                w.nWndId = i + 1;
                w.nWndNo = numbers[i];
                w.nLayer = 1024 + i;
                w.rcPos = QRect(i * kBatchU, 0, kBatchU, kBatchU);
                scene.listWnd.push_back(w);
            }
            canvas.SetScene(scene);
            canvas.show();
            QVERIFY(QTest::qWaitForWindowExposed(&canvas));
            const QList<WallScreen*> windows = canvas.Windows();
            QCOMPARE(windows.size(), 3);
            const auto chosen = [&canvas] {
                QList<int> out;
                for (WallScreen* w : canvas.GetCheckedWindows())
                    out << w->Window().nWndNo;
                return out;
            };

            canvas.ShowCheckBoxes();
            QTest::mouseClick(windows.at(0)->Pane(0), Qt::LeftButton);
            QTest::mouseClick(windows.at(2)->Pane(0), Qt::LeftButton);
            if (kind == VIDEO_WALL_DC) {
                QVERIFY(!windows.at(0)->CheckBox());
                canvas.CheckAllWindows(true);
                QCOMPARE(chosen(), QList<int>());
                continue;
            }
            QVERIFY(windows.at(0)->CheckBox()->isVisibleTo(&canvas));
            QCOMPARE(chosen(), (QList<int>{2, 9}));
            // A second click clears the box again.
            QTest::mouseClick(windows.at(0)->Pane(0), Qt::LeftButton);
            QCOMPARE(chosen(), QList<int>{2});
            // A right click selects the pane for its menu but chooses nothing.
            QTest::mouseClick(windows.at(1)->Pane(0), Qt::RightButton);
            QCOMPARE(canvas.GetCurPane(), windows.at(1)->Pane(0));
            QCOMPARE(chosen(), QList<int>{2});
            canvas.CheckAllWindows(true);
            QCOMPARE(chosen(), (QList<int>{2, 5, 9}));
            canvas.ClearCheckBoxes();
            QCOMPARE(chosen(), QList<int>());
            canvas.HideCheckBoxes();
            QVERIFY(!windows.at(1)->CheckBox()->isVisibleTo(&canvas));
            QTest::mouseClick(windows.at(1)->Pane(0), Qt::LeftButton);
            QCOMPARE(chosen(), QList<int>());
        }
    }

    void cleanupTestCase()
    {
        lib()->CleanupService();
        CServiceManager::DelInstance();
    }
};

HALVERN_TEST_MAIN(TestWallCanvasBatch)
#include "tst_wall_canvas_batch.moc"
