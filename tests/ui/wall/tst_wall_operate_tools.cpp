// The operation page's tools around the canvas: the floating PTZ panel that
// follows the selected pane while it is open, scene switches run on a task
// under the page's overlay, the scene-plan strip's stop reading the wall's
// scene again, the favourites (the star of the channel tree, the panel in the
// side bar, a favourite dropped onto a pane) and the signal-source groups.

#include "app/waitingdlg.h"
#include "library_under_test.h"
#include "pane/video_ctrl_panel_btn.h"
#include "pane/video_play_ctrl.h"
#include "pane/video_playbackmgr.h"
#include "pop_reader.h"
#include "ptz/video_ptz.h"
#include "service_manager.h"
#include "shown_wall_page.h"
#include "sim_site.h"
#include "skin/txt_err_code.h"
#include "test_env.h"
#include "timeline/playback_timeline_form.h"
#include "trees/channel_collect_dialog.h"
#include "trees/collect_panel.h"
#include "trees/sidebar.h"
#include "video/video_play.h"
#include "wall/scene_plan_panel.h"
#include "wall/signal_source_group_import.h"
#include "wall/wall_add_wall_btn.h"
#include "wall/wall_area.h"
#include "wall/wall_audio.h"
#include "wall/wall_chn_panel.h"
#include "wall/wall_ctrl_panel.h"
#include "wall/wall_ctrl_window.h"
#include "wall/wall_form.h"
#include "wall/wall_operate_form.h"
#include "wall/wall_pane_status.h"
#include "wall/wall_patrol_progress.h"
#include "wall/wall_scene.h"
#include "wall/wall_scene_panel.h"
#include "when_open.h"
#include "widgets/combo_box_ex.h"
#include "widgets/treemodel.h"
#include "widgets/treeviewex.h"

#include <QAction>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QStackedWidget>
#include <QtTest>

#include <memory>

using HalvernTest::lib;

namespace {

QModelIndex channelIndex(TreeModel* model, qint64 channel)
{
    return model->FindIndexById(QVariant::fromValue<qlonglong>(channel), TREE_NODE_CHANNEL);
}

// Drags the current item of a tree onto a pane, as the mouse does.
bool dropOnPane(TreeViewEx* view, WallPane* pane)
{
    QString picture;
    bool checked = false;
    std::unique_ptr<QMimeData> data(view->CreateDragData(picture, checked));
    if (!data)
        return false;
    const QPoint at(pane->width() / 2, pane->height() / 2);
    QDragEnterEvent enter(at, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(pane, &enter);
    QDropEvent drop(at, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(pane, &drop);
    return drop.isAccepted();
}

QList<qint64> folderChannels(long long folder)
{
    std::list<CChannelBean> chans;
    lib()->OrgGetLogicChnList(folder, CHANNEL_TYPE_VIDEO, 0, chans);
    QList<qint64> out;
    for (const CChannelBean& c : chans)
        out << c.chnId;
    return out;
}

// The wall button's menu offers "Edit".
bool offersEdit(WallAddWallBtn* button)
{
    return !button->EditAction()->associatedWidgets().isEmpty();
}

QModelIndex rowOfId(TreeModel* model, long long id)
{
    for (int r = 0; r < model->rowCount(); ++r)
        if (model->ItemOf(model->index(r, 0))->bean.id.toLongLong() == id)
            return model->index(r, 0);
    return QModelIndex();
}

QModelIndex findFolder(TreeModel* model, const QString& name,
                       const QModelIndex& parent = QModelIndex())
{
    for (int row = 0; row < model->rowCount(parent); ++row) {
        const QModelIndex idx = model->index(row, 0, parent);
        if (model->ItemOf(idx)->bean.name == name)
            return idx;
        const QModelIndex below = findFolder(model, name, idx);
        if (below.isValid())
            return below;
    }
    return QModelIndex();
}

} // namespace

class TestWallOperateTools : public QObject
{
    Q_OBJECT
    QWidget host;
    CVideoWallInfo m_kv;
    CVideoWallInfo m_dc;
    qint64 m_fixed = -1;
    qint64 m_ptz = -1;

    // The page on a wall whose canvas holds the given windows, in positions.
    WallScene* openWall(WallOperateForm* operate, const CVideoWallInfo& wall,
                        const QList<QRect>& windows)
    {
        operate->WallButton(wall.lWallId)->TextButton()->click();
        WallScene* canvas = operate->Area()->GetCurScene();
        if (!canvas || canvas->Wall().lWallId != wall.lWallId || canvas->CloseAllWindows() != 0
            || canvas->AddWindows(windows, -1) != 0)
            return nullptr;
        operate->RefreshCurScene();
        return canvas;
    }

    // The channel tree's camera, dropped onto the pane.
    void playByDrop(WallOperateForm* operate, qint64 channel, WallPane* pane)
    {
        WallChannelPanel* tree = operate->ChannelPanel();
        QTRY_VERIFY(channelIndex(tree->Model(), channel).isValid());
        tree->View()->setCurrentIndex(channelIndex(tree->Model(), channel));
        QVERIFY(dropOnPane(tree->View(), pane));
        QTRY_COMPARE(pane->Channel(), channel);
    }

    static QList<QAction*> menuOf(WallPane* pane)
    {
        QMenu menu;
        pane->FillContextMenu(menu);
        return menu.actions();
    }

    // The pane's "Preview" from its menu.
    void openPreview(WallPane* pane)
    {
        QVERIFY(menuOf(pane).contains(pane->ActionPreview()));
        pane->ActionPreview()->trigger();
        QVERIFY(pane->PreviewPlayer());
        QVERIFY(pane->PreviewPlayer()->isVisible());
    }

    // Selected, previewed (a shown preview stays), then "PTZ Control" once
    // the preview offers it.
    void openPtz(WallPane* pane)
    {
        QTest::mouseClick(pane, Qt::LeftButton);
        if (!pane->PreviewPlayer() || pane->PreviewPlayer()->isHidden())
            openPreview(pane);
        QTRY_VERIFY(menuOf(pane).contains(pane->ActionPtz()));
        pane->ActionPtz()->trigger();
    }

private slots:
    void initTestCase()
    {
        // Camera 04 is a dome with PTZ control, on line here for the
        // preview; Camera 01 is fixed.
        HalvernTest::writeSite(
            {{"Recorders", 0}, {"Cameras", 4}, {"OfflineCameras", 3}, {"VideoWalls", 3}});
        QCOMPARE(lib()->StartupService(), 0);
        QCOMPARE(HalvernTest::loginAdmin(), 0);
        std::list<CVideoWallInfo> walls;
        QCOMPARE(lib()->VideoWallGetList(walls), 0);
        for (const CVideoWallInfo& w : walls) {
            if (w.nWallType == VIDEO_WALL_KV)
                m_kv = w;
            if (w.nWallType == VIDEO_WALL_DC)
                m_dc = w;
        }
        QVERIFY(m_kv.lWallId > 0 && m_dc.lWallId > 0);
        m_fixed = HalvernTest::firstChannelOf("Camera 01");
        m_ptz = HalvernTest::firstChannelOf("Camera 04");
        QVERIFY(m_fixed > 0 && m_ptz > 0);
        host.resize(1400, 900);
        host.show();
    }

    // The pane's "Preview", then its "PTZ Control": the panel sits under
    // that pane's window and steers the preview's camera; while open it
    // follows the selection, closing over a pane that shows no PTZ preview
    // and coming back over one that does. Closing the preview, stopping the
    // pane, its close button, another wall and hiding the page end it.
    void ptzPanelFollowsTheSelectedPane()
    {
        ShownWallPage wallPage(&host);
        WallOperateForm* operate = wallPage.operate;
        const int h = WALL_SCREEN_UNITS / 2;
        WallScene* canvas = openWall(operate, m_kv,
                                     {QRect(0, 0, h, h), QRect(h, 0, h, h), QRect(0, h, h, h)});
        QVERIFY(canvas);
        QCOMPARE(canvas->Windows().size(), 3);
        WallScreen* domeWnd = canvas->Windows().at(0);
        WallScreen* fixedWnd = canvas->Windows().at(1);
        WallScreen* emptyWnd = canvas->Windows().at(2);
        playByDrop(operate, m_ptz, domeWnd->Pane(0));
        playByDrop(operate, m_fixed, fixedWnd->Pane(0));
        VideoPtz* ptz = operate->PtzPanel();
        QVERIFY(!ptz->isVisible());

        // Selecting panes does not open the panel by itself, nor does the
        // preview.
        QTest::mouseClick(domeWnd->Pane(0), Qt::LeftButton);
        QCOMPARE(canvas->GetCurPane(), domeWnd->Pane(0));
        openPreview(domeWnd->Pane(0));
        QTRY_VERIFY(domeWnd->Pane(0)->IsPtzAvailable());
        QVERIFY(!ptz->isVisible());
        QVERIFY(menuOf(domeWnd->Pane(0)).contains(domeWnd->Pane(0)->ActionPtz()));
        openPreview(fixedWnd->Pane(0));
        QTest::mouseClick(domeWnd->Pane(0), Qt::LeftButton);

        domeWnd->Pane(0)->ActionPtz()->trigger();
        QVERIFY(ptz->isVisible());
        QVERIFY(ptz->IsOpen());
        QCOMPARE(ptz->Channel(), m_ptz);
        QCOMPARE(ptz->Handle(), domeWnd->Pane(0)->PreviewPlayer()->GetHwnd());
        QCOMPARE(ptz->Title(), QString("Window"));
        QCOMPARE(ptz->pos(), domeWnd->mapToGlobal(QPoint(0, domeWnd->height())));

        struct Step
        {
            WallScreen* window;
            bool shown;
        };
        for (const Step& step : {Step{fixedWnd, false}, Step{domeWnd, true}, Step{emptyWnd, false},
                                 Step{domeWnd, true}}) {
            QTest::mouseClick(step.window->Pane(0), Qt::LeftButton);
            QCOMPARE(canvas->GetCurPane(), step.window->Pane(0));
            QCOMPARE(ptz->isVisible(), step.shown);
            QVERIFY(ptz->IsOpen());
        }
        QCOMPARE(ptz->Channel(), m_ptz);
        QCOMPARE(ptz->pos(), domeWnd->mapToGlobal(QPoint(0, domeWnd->height())));

        // The pane's close button closes the preview, and the panel with it;
        // the wall goes on showing the camera.
        WallPane* dome = domeWnd->Pane(0);
        dome->CloseStrip()->btnClose->click();
        QVERIFY(dome->PreviewPlayer()->isHidden());
        QVERIFY(dome->VideoArea()->isVisibleTo(dome));
        QVERIFY(!ptz->isVisible());
        QVERIFY(!ptz->IsOpen());
        QCOMPARE(dome->Channel(), m_ptz);
        QCOMPARE(dome->SubWndInfo().nPlayType, 2);
        QTest::mouseClick(dome, Qt::LeftButton);
        QVERIFY(!ptz->isVisible());

        // A stopped pane leaves nothing to steer.
        openPtz(dome);
        QVERIFY(ptz->isVisible());
        operate->CtrlPanel()->WindowPage()->btnStop->click();
        QTRY_COMPARE(dome->SubWndInfo().nPlayType, 0);
        QVERIFY(dome->PreviewPlayer()->isHidden());
        QVERIFY(!ptz->isVisible());
        QVERIFY(!ptz->IsOpen());
        QVERIFY(!menuOf(dome).contains(dome->ActionPreview()));
        playByDrop(operate, m_ptz, dome);
        openPtz(dome);
        QVERIFY(ptz->isVisible());

        // Closed by its own button, the panel stays closed over the dome.
        ptz->CloseButton()->click();
        QVERIFY(!ptz->IsOpen());
        QTest::mouseClick(fixedWnd->Pane(0), Qt::LeftButton);
        QTest::mouseClick(dome, Qt::LeftButton);
        QVERIFY(!ptz->isVisible());

        // A request from a pane that is not the selected one shuts it too.
        dome->ActionPtz()->trigger();
        QVERIFY(ptz->isVisible());
        fixedWnd->Pane(0)->ActionPtz()->trigger();
        QVERIFY(!ptz->isVisible());
        QVERIFY(!ptz->IsOpen());

        dome->ActionPtz()->trigger();
        QVERIFY(ptz->isVisible());
        operate->WallButton(m_dc.lWallId)->TextButton()->click();
        QVERIFY(!ptz->isVisible());
        QVERIFY(!ptz->IsOpen());

        operate->WallButton(m_kv.lWallId)->TextButton()->click();
        canvas = operate->Area()->GetCurScene();
        openPtz(canvas->Windows().at(0)->Pane(0));
        QVERIFY(ptz->isVisible());
        wallPage.page.hide();
        QVERIFY(!ptz->isVisible());
        QVERIFY(!ptz->IsOpen());
        wallPage.page.show();
    }

    // A right click selects the pane whose menu it opens: "PTZ Control" then
    // steers that pane's camera, not the one of the pane selected before. On
    // a locked window the preview takes the click itself.
    void rightClickSelectsThePaneOfTheMenu_data()
    {
        QTest::addColumn<bool>("locked");
        QTest::newRow("unlocked window") << false;
        QTest::newRow("locked window") << true;
    }
    void rightClickSelectsThePaneOfTheMenu()
    {
        QFETCH(bool, locked);
        ShownWallPage wallPage(&host);
        WallOperateForm* operate = wallPage.operate;
        const int h = WALL_SCREEN_UNITS / 2;
        WallScene* canvas = openWall(operate, m_kv, {QRect(0, 0, h, h), QRect(h, 0, h, h)});
        QVERIFY(canvas);
        WallPane* dome = canvas->Windows().at(0)->Pane(0);
        WallPane* fixed = canvas->Windows().at(1)->Pane(0);
        playByDrop(operate, m_ptz, dome);
        playByDrop(operate, m_fixed, fixed);
        if (!locked) {
            // The site's decoder keeps its windows in place, which locks them
            // all; one that moves them leaves them to the operator's lock.
            CVideoWallInfo wall = canvas->Wall();
            CADUCapability cap = canvas->Capability();
            cap.bWndMovable = 1;
            canvas->SetWall(wall, cap);
        }
        QPushButton* lock = locked ? operate->CtrlPanel()->btnLock
                                   : operate->CtrlPanel()->btnUnlock;
        lock->click();
        QCOMPARE(canvas->Windows().at(0)->IsLocked(), locked);
        openPreview(dome);
        QTRY_VERIFY(menuOf(dome).contains(dome->ActionPtz()));

        QTest::mouseClick(fixed, Qt::LeftButton);
        QCOMPARE(canvas->GetCurPane(), fixed);
        QTest::mouseClick(dome->PreviewPlayer(), Qt::RightButton);
        QCOMPARE(canvas->GetCurPane(), dome);
        dome->ActionPtz()->trigger();
        VideoPtz* ptz = operate->PtzPanel();
        QVERIFY(ptz->isVisible());
        QCOMPARE(ptz->Channel(), m_ptz);
    }

    // The scene list's play button switches the wall on a task under the
    // page's overlay: a second switch meanwhile is turned away, the canvas
    // shows the scene once the task is done, and a refusal is said.
    void sceneSwitchRunsAsATask()
    {
        ShownWallPage wallPage(&host);
        WallOperateForm* operate = wallPage.operate;
        const int h = WALL_SCREEN_UNITS / 2;
        WallScene* canvas = openWall(operate, m_kv, {QRect(0, 0, h, h)});
        QVERIFY(canvas);
        CVideoWallSceneInfo one;
        one.strName = "One";
        QCOMPARE(lib()->VideoWallAddScene(m_kv.lWallId, one), 0);
        QCOMPARE(lib()->VideoWallSaveScene(m_kv.lWallId, one.lSceneId), 0);
        canvas = openWall(operate, m_kv, {QRect(0, 0, h, h), QRect(h, 0, h, h), QRect(0, h, h, h)});
        QVERIFY(canvas);
        CVideoWallSceneInfo three;
        three.strName = "Three";
        QCOMPARE(lib()->VideoWallAddScene(m_kv.lWallId, three), 0);
        QCOMPARE(lib()->VideoWallSaveScene(m_kv.lWallId, three.lSceneId), 0);
        QCOMPARE(canvas->Windows().size(), 3);

        WallScenePanel* panel = operate->ScenePanel();
        QTRY_VERIFY(panel->Model()->rowCount() >= 2);
        auto rowOf = [&](long long id) { return rowOfId(panel->Model(), id); };
        HalvernTest::PopCollector pops(&host);
        emit panel->TreeView()->click_left_button(0, rowOf(one.lSceneId));
        // The switch has not ended in the GUI thread: the page waits on it.
        QVERIFY(operate->IsBusy());
        emit panel->TreeView()->click_left_button(0, rowOf(three.lSceneId));
        QTRY_VERIFY_WITH_TIMEOUT(!operate->IsBusy(), 10000);
        QTRY_COMPARE(canvas->Windows().size(), 1);
        CVideoWallSceneInfo current;
        QCOMPARE(lib()->VideoWallGetCurSceneInfo(m_kv.lWallId, current), 0);
        QCOMPARE(current.lSceneId, one.lSceneId);
        QCOMPARE(pops.all(), QStringList());

        // A scene that went meanwhile.
        std::list<CBatchTaskResult> gone(1);
        gone.front().lId = three.lSceneId;
        QCOMPARE(lib()->VideoWallDelScene(m_kv.lWallId, gone), 0);
        const int refused = lib()->VideoWallEnableScene(m_kv.lWallId, three.lSceneId);
        QVERIFY(refused != 0);
        operate->OnSwitchscene(three.lSceneId);
        QTRY_VERIFY_WITH_TIMEOUT(!operate->IsBusy(), 10000);
        QTRY_COMPARE(pops.all(), QStringList{TxtErrCode::GetInstance()->GetErrText(refused)});
        QCOMPARE(canvas->Windows().size(), 1);
    }

    // While a scene plan runs its wall offers no "Edit"; the strip's stop
    // gives it back and the canvas shows the scene the plan left the wall on.
    void scenePlanStopReadsTheWallsScene()
    {
        ShownWallPage wallPage(&host);
        WallOperateForm* operate = wallPage.operate;
        const int h = WALL_SCREEN_UNITS / 2;
        WallScene* canvas = openWall(operate, m_kv, {QRect(0, 0, h, h), QRect(h, 0, h, h)});
        QVERIFY(canvas);
        CVideoWallSceneInfo two;
        two.strName = "Two";
        QCOMPARE(lib()->VideoWallAddScene(m_kv.lWallId, two), 0);
        QCOMPARE(lib()->VideoWallSaveScene(m_kv.lWallId, two.lSceneId), 0);
        CPatrolPlanInfo plan;
        plan.name = "Loop";
        plan.number = 7;
        plan.timer.itemIds = {two.lSceneId};
        QCOMPARE(lib()->ScenePlanAddElement(m_kv.lWallId, plan), 0);
        ScenePlanPanel* plans = operate->PlanPanel();
        QTRY_VERIFY(rowOfId(plans->Model(), plan.id).isValid());
        WallAddWallBtn* button = operate->WallButton(m_kv.lWallId);
        QVERIFY(offersEdit(button));

        emit plans->TreeView()->click_left_button(1, rowOfId(plans->Model(), plan.id));
        WallPatrolProgress* cover = operate->PlanCover();
        QVERIFY(cover->isVisibleTo(operate));
        QVERIFY(!offersEdit(button));

        // Behind the page's back the wall shows one window less.
        std::list<CBatchTaskResult> closed(1);
        closed.front().lId = canvas->Windows().last()->WndId();
        QCOMPARE(lib()->VideoWallDelSceneWnd(m_kv.lWallId, closed), 0);
        cover->StopButton()->click();
        QVERIFY(!cover->isVisibleTo(operate));
        QVERIFY(offersEdit(button));
        CVideoWallScene scene;
        QCOMPARE(lib()->VideoWallGetCurScene(m_kv.lWallId, VIDEO_WALL_KV, scene), 0);
        QCOMPARE(canvas->Windows().size(), int(scene.listWnd.size()));
        QCOMPARE(lib()->ScenePlanDeleteElement(m_kv.lWallId, plan.id), 0);
    }

    // A scene plan's run state in the library: 0 running, 1 stopped, 2 paused.
    int planState(qint64 wallId, qint64 planId)
    {
        std::list<CPatrolPlanInfo> plans;
        if (lib()->ScenePlanGetList(wallId, plans) != 0)
            return -1;
        for (const CPatrolPlanInfo& p : plans)
            if (p.id == planId)
                return p.runState;
        return -1;
    }

    // A plan of the wall with one saved scene.
    qint64 addPlan(qint64 wallId, const char* name)
    {
        CVideoWallSceneInfo scene;
        scene.strName = name;
        if (lib()->VideoWallAddScene(wallId, scene) != 0
            || lib()->VideoWallSaveScene(wallId, scene.lSceneId) != 0)
            return -1;
        CPatrolPlanInfo plan;
        plan.name = name;
        plan.timer.itemIds = {scene.lSceneId};
        return lib()->ScenePlanAddElement(wallId, plan) == 0 ? plan.id : -1;
    }

    // The wall area's own sequence strip stays hidden, yet its pause, resume
    // and stop reach the running scene plan as the page's strip does.
    void areaStripPausesAndStopsTheScenePlan()
    {
        ShownWallPage wallPage(&host);
        WallOperateForm* operate = wallPage.operate;
        const int h = WALL_SCREEN_UNITS / 2;
        QVERIFY(openWall(operate, m_kv, {QRect(0, 0, h, h)}));
        const qint64 planId = addPlan(m_kv.lWallId, "Area strip");
        QVERIFY(planId > 0);
        ScenePlanPanel* plans = operate->PlanPanel();
        QTRY_VERIFY(rowOfId(plans->Model(), planId).isValid());
        emit plans->TreeView()->click_left_button(1, rowOfId(plans->Model(), planId));
        QCOMPARE(planState(m_kv.lWallId, planId), 0);
        WallPatrolProgress* cover = operate->PlanCover();
        QVERIFY(cover->isVisibleTo(operate));

        WallPatrolProgress* areaStrip = operate->Area()->PatrolProgress();
        QVERIFY(areaStrip);
        QVERIFY(!areaStrip->isVisibleTo(operate));
        QTest::mousePress(areaStrip->PauseButton(), Qt::LeftButton);
        QCOMPARE(planState(m_kv.lWallId, planId), 2);
        QVERIFY(cover->PauseButton()->isChecked());
        areaStrip->PauseButton()->setChecked(true);
        QTest::mousePress(areaStrip->PauseButton(), Qt::LeftButton);
        QCOMPARE(planState(m_kv.lWallId, planId), 0);
        QVERIFY(!cover->PauseButton()->isChecked());

        areaStrip->StopButton()->click();
        QCOMPARE(planState(m_kv.lWallId, planId), 1);
        QVERIFY(!cover->isVisibleTo(operate));
        QVERIFY(offersEdit(operate->WallButton(m_kv.lWallId)));
        QCOMPARE(lib()->ScenePlanDeleteElement(m_kv.lWallId, planId), 0);
    }

    // A scene plan announced for a wall the page does not show covers the
    // canvas all the same and takes "Edit" from that wall only; its stop
    // gives "Edit" back.
    void scenePlanOfAnotherWallShowsTheStrip()
    {
        ShownWallPage wallPage(&host);
        WallOperateForm* operate = wallPage.operate;
        const int h = WALL_SCREEN_UNITS / 2;
        QVERIFY(openWall(operate, m_kv, {QRect(0, 0, h, h)}));
        const qint64 planId = addPlan(m_dc.lWallId, "Other wall");
        QVERIFY(planId > 0);
        CSeqPlanPlayCtrlInfo start;
        start.planId = planId;
        start.command = 1;
        QCOMPARE(lib()->ScenePlanCtrled(m_dc.lWallId, start), 0);
        QCOMPARE(planState(m_dc.lWallId, planId), 0);

        // The plan panel reads the other wall, as a wall switch has it do.
        operate->PlanPanel()->SetWall(m_dc.lWallId);
        WallPatrolProgress* cover = operate->PlanCover();
        QVERIFY(cover->isVisibleTo(operate));
        QVERIFY(!cover->PauseButton()->isChecked());
        QVERIFY(!offersEdit(operate->WallButton(m_dc.lWallId)));
        QVERIFY(offersEdit(operate->WallButton(m_kv.lWallId)));

        cover->StopButton()->click();
        QCOMPARE(planState(m_dc.lWallId, planId), 1);
        QVERIFY(!cover->isVisibleTo(operate));
        QVERIFY(offersEdit(operate->WallButton(m_dc.lWallId)));
        operate->PlanPanel()->SetWall(m_kv.lWallId);
        QCOMPARE(lib()->ScenePlanDeleteElement(m_dc.lWallId, planId), 0);
    }

    // The control panel's time line steers the selected pane's preview: a
    // time picked on it replays the recording from there in the preview,
    // and the panel's time request comes back as the preview's play time.
    void timelineSteersTheSelectedPanesPreview()
    {
        ShownWallPage wallPage(&host);
        WallOperateForm* operate = wallPage.operate;
        const int h = WALL_SCREEN_UNITS / 2;
        WallScene* canvas = openWall(operate, m_kv, {QRect(0, 0, h, h)});
        QVERIFY(canvas);
        WallPane* pane = canvas->Windows().first()->Pane(0);
        playByDrop(operate, m_fixed, pane);
        QTest::mouseClick(pane, Qt::LeftButton);
        QCOMPARE(canvas->GetCurPane(), pane);
        PlayBackTimelineForm* timeline = operate->CtrlPanel()->WindowPage()->oTimeline;

        // Without a preview the time line has nothing to steer.
        emit timeline->playRecord(N_TIME_T(QDateTime::currentSecsSinceEpoch() - 600),
                                  RECORD_SRC_DEVICE);
        emit timeline->get_play_time();
        QVERIFY(!pane->PreviewPlayer());

        openPreview(pane);
        VideoPlay* player = pane->PreviewPlayer();
        const N_HWND hwnd = player->GetHwnd();
        QTRY_COMPARE(player->GetStatusInfo()->nPlayStatus, 2);
        // The preview's own instant playback loads the camera's recordings.
        player->GetPlayCtrl()->btnPlayBack->click();
        QTRY_COMPARE_WITH_TIMEOUT(player->GetStatusInfo()->nPlayStatus, 4, 10000);
        // The pane's playback manager learns what it replays after the
        // library has started it: until then a time picked is not taken.
        VideoPlaybackMgr* playback = player->GetPlaybackMgr();
        QTRY_VERIFY_WITH_TIMEOUT(playback->Channel() == m_fixed && playback->RecordSource() > 0
                                     && playback->RecordSource() != 0xFFFF,
                                 10000);
        const int source = playback->RecordSource();

        // Elsewhere in the replayed minutes: the preview seeks there.
        // The span is asked of the library: the pane's own copy of its status
        // is the one its last status event left, which may predate the span.
        // The time shown must be one of the replayed span's: just after the
        // switch it can still be the live picture's, past the span's end.
        // The recording loaded is one hour's part of the replayed minutes:
        // in the first minutes of an hour the part before it may be short,
        // so the seek goes the way that has room, and a part too short for
        // either is waited out.
        int shown = 0;
        int target = 0;
        CPlayStatusBean st;
        QTRY_VERIFY2_WITH_TIMEOUT(
            [&] {
                st = CPlayStatusBean();
                if (lib()->AvGetPlayTime(hwnd, shown) != 0 || shown <= 0
                    || lib()->AvPlayGetStatus(hwnd, st) != 0 || shown < st.nBeginTime
                    || shown >= st.nEndTime)
                    return false;
                const int ahead = st.nEndTime - shown;
                const int behind = shown - st.nBeginTime;
                const int room = std::max(ahead, behind) - 10;
                if (room < 30)
                    return false;
                target = ahead >= behind ? shown + std::min(150, room)
                                         : shown - std::min(150, room);
                return true;
            }(),
            qPrintable(QStringLiteral("shown %1, span %2 to %3, status %4")
                           .arg(shown)
                           .arg(st.nBeginTime)
                           .arg(st.nEndTime)
                           .arg(st.nPlayStatus)),
            60000);
        // Where the time line stands before the seek: the preview's time
        // request (the panel's own, or its timer's once a second) moves it.
        const int before = timeline->PlayPos();
        QVERIFY(qAbs(before - target) > 15);
        emit timeline->playRecord(N_TIME_T(target), RECORD_SRC_E(source));
        int now = 0;
        QTRY_VERIFY2_WITH_TIMEOUT(
            lib()->AvGetPlayTime(hwnd, now) == 0 && qAbs(now - target) <= 15,
            qPrintable(QStringLiteral("shown %1 then %2, target %3, span %4 to %5")
                           .arg(shown)
                           .arg(now)
                           .arg(target)
                           .arg(st.nBeginTime)
                           .arg(st.nEndTime)),
            20000);
        QCOMPARE(pane->Channel(), m_fixed);

        emit timeline->get_play_time();
        QTRY_VERIFY(qAbs(timeline->PlayPos() - target) <= 15);
    }

    // The wall's audio output follows the last pane whose sound was turned
    // on: the pane that had it shows it off again, without a reload.
    void audioTakenByAnotherPaneLeavesTheFirst()
    {
        ShownWallPage wallPage(&host);
        WallOperateForm* operate = wallPage.operate;
        const int h = WALL_SCREEN_UNITS / 2;
        WallScene* canvas = openWall(operate, m_kv, {QRect(0, 0, h, h), QRect(h, 0, h, h)});
        QVERIFY(canvas);
        WallPane* first = canvas->Windows().at(0)->Pane(0);
        WallPane* second = canvas->Windows().at(1)->Pane(0);
        playByDrop(operate, m_fixed, first);
        playByDrop(operate, m_fixed, second);
        auto soundOn = [](WallPane* pane) {
            QVERIFY(menuOf(pane).contains(pane->ActionAudio()));
            QCOMPARE(pane->ActionAudio()->text(), QString("Turn Audio On"));
            pane->ActionAudio()->trigger();
            QVERIFY(pane->SubWndInfo().audio.lAudioChnId > 0);
            QVERIFY(pane->StateStrip()->labelAudioOut->isVisibleTo(pane));
        };
        {
            // The wall has no output in use yet: the operator picks the first,
            // which the second pane then takes without a question.
            HalvernTest::WhenOpen<WallAudioInfo> choose([](WallAudioInfo* d) {
                d->Combo()->setCurrentIndex(1);
                d->OkButton()->click();
            });
            soundOn(first);
            QVERIFY(choose.opened);
        }
        soundOn(second);
        QTRY_COMPARE(first->SubWndInfo().audio.lAudioChnId, 0LL);
        QVERIFY(!first->StateStrip()->labelAudioOut->isVisibleTo(first));
        QVERIFY(second->StateStrip()->labelAudioOut->isVisibleTo(second));
        menuOf(first);
        QCOMPARE(first->ActionAudio()->text(), QString("Turn Audio On"));
        second->ActionAudio()->trigger();
        QCOMPARE(second->SubWndInfo().audio.lAudioChnId, 0LL);
    }

    // The star of the channel tree files a channel in a favourites folder
    // and takes it out again; the favourites panel shows in the side bar
    // while the user has favourites, and a favourite dropped onto a pane
    // plays there.
    void favouritesFileAndPlayChannels()
    {
        long long root = -1;
        QCOMPARE(lib()->GetCollectRoot(root), 0);
        COrgBean desk;
        desk.parentId = root;
        desk.type = ORG_TYPE_FAVORITES;
        desk.name = "Desk";
        QCOMPARE(lib()->AddOrgInfo(desk), 0);

        ShownWallPage wallPage(&host);
        WallOperateForm* operate = wallPage.operate;
        Sidebar* sidebar = operate->SideBar();
        QVERIFY(sidebar->Item(SIDEBAR_BTN_COLLECT)->isHidden());
        operate->OnHideShowCollectPanel(true);
        QVERIFY(!sidebar->Item(SIDEBAR_BTN_COLLECT)->isHidden());

        WallChannelPanel* tree = operate->ChannelPanel();
        QTRY_VERIFY(channelIndex(tree->Model(), m_fixed).isValid());
        int mode = -1;
        {
            HalvernTest::WhenOpen<ChannelCollectDialog> dialog([&](ChannelCollectDialog* dlg) {
                mode = dlg->Panel()->Mode();
                CollectPanel* folders = dlg->Panel();
                folders->ResetModel();
                folders->View()->setCurrentIndex(findFolder(folders->Model(), "Desk"));
                dlg->OnAddItem();
            });
            emit tree->View()->click_left_button(0, channelIndex(tree->Model(), m_fixed));
            QVERIFY(dialog.opened);
        }
        QCOMPARE(mode, int(CollectPanel::MODE_WALL));
        QCOMPARE(folderChannels(desk.id), QList<qint64>{m_fixed});

        // The favourites panel, and a drop from it.
        sidebar->SelectItem(SIDEBAR_BTN_COLLECT);
        CollectPanel* favourites = operate->FavouritesPanel();
        QCOMPARE(qobject_cast<QStackedWidget*>(favourites->parentWidget())->currentWidget(),
                 static_cast<QWidget*>(favourites));
        favourites->ResetModel();
        QModelIndex fav;
        QTRY_VERIFY((fav = channelIndex(favourites->Model(), m_fixed)).isValid());
        const int h = WALL_SCREEN_UNITS / 2;
        WallScene* canvas = openWall(operate, m_kv, {QRect(0, 0, h, h)});
        QVERIFY(canvas);
        favourites->View()->setCurrentIndex(fav);
        WallPane* pane = canvas->Windows().first()->Pane(0);
        QVERIFY(dropOnPane(favourites->View(), pane));
        QTRY_COMPARE(pane->Channel(), m_fixed);
        CVideoWallScene scene;
        QCOMPARE(lib()->VideoWallGetCurScene(m_kv.lWallId, VIDEO_WALL_KV, scene), 0);
        QCOMPARE(scene.listWnd.front().mapSubWnd[0].lChnId, m_fixed);

        // The orange star takes the channel out of the favourites.
        emit tree->View()->click_left_button(1, channelIndex(tree->Model(), m_fixed));
        QTRY_COMPARE(folderChannels(desk.id), QList<qint64>());
    }

    // The channel panel's "Group Management" opens the signal-source groups.
    void groupManagementOpensTheGroups()
    {
        ShownWallPage wallPage(&host);
        WallOperateForm* operate = wallPage.operate;
        WallChnPanel* side = operate->ChannelSidePanel();
        QVERIFY(side->btnGroupManage->isHidden());
        side->ShowGroupManage();
        HalvernTest::WhenOpen<SignalSourceGroupImport> dialog(
            [](SignalSourceGroupImport* dlg) { dlg->reject(); });
        QTest::mouseClick(side->btnGroupManage, Qt::LeftButton);
        QVERIFY(dialog.opened);
    }

    void cleanupTestCase()
    {
        lib()->CleanupService();
        CServiceManager::DelInstance();
    }
};

HALVERN_TEST_MAIN(TestWallOperateTools)
#include "tst_wall_operate_tools.moc"
