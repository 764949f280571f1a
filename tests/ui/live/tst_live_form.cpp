// The live-view page: its play bar, the registry of what plays live, the
// view-sequence title of event 114, the docked and floating PTZ modes,
// saving the screen as a view and recording everything that plays.

#include "fake_clock.h"
#include "library_events.h"
#include "library_under_test.h"
#include "pop_reader.h"
#include "test_env.h"

#include "live/live_form.h"
#include "live/live_play_ctrl.h"
#include "live/view_plan_panel.h"
#include "pane/video_play_ctrl.h"
#include "pane/video_play_status_bean.h"
#include "pane/video_ptz_manager.h"
#include "ptz/video_ptz.h"
#include "ptz/video_ptzfixed.h"
#include "trees/sidebar.h"
#include "video/live_video_manager.h"
#include "video/play_ctrl_layout.h"
#include "video/playing_windows.h"
#include "video/video_play.h"
#include "views/view_save_dlg.h"
#include "widgets/line_edit_ex.h"
#include "widgets/treemodel.h"

#include "sim_site.h"
#include "svc_sys_config.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

using HalvernTest::lib;

namespace {

// Runs what a modal dialog needs once it is open.
void whenDialogOpens(std::function<void(ViewSaveDlg*)> act)
{
    // A modal dialog blocks the code that opens it, so the action is set up before that call. The
    // timer then fires inside the dialog's own event loop and looks every 20 ms for a visible
    // ViewSaveDlg.
    auto* timer = new QTimer;
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* dlg = qobject_cast<ViewSaveDlg*>(w);
            if (dlg && dlg->isVisible()) {
                // Stopped before act runs: act may start an event loop of its own, where another
                // tick would find the dialog still visible and run act a second time. The timer
                // goes by deleteLater because this code runs from its own signal, and the captured
                // act lives in that connection.
                timer->stop();
                timer->deleteLater();
                act(dlg);
                return;
            }
        }
    });
    timer->start();
}

// Stores a custom view (kind 1) without setting a camera and returns its id, or -1 when the
// library refuses it; callers check for an id above 0. The view stays in the library after the
// test that added it.
long long addView(const std::string& name)
{
    CViewBean v;
    v.name = name;
    v.kind = 1;
    v.layout = 3;
    // ViewAddElement writes the new id into v, so v.id is read only after the call has returned 0.
    return lib()->ViewAddElement(v) == 0 ? v.id : -1;
}

} // namespace

// One service, site and login serve the whole class, and Qt Test runs the slots in the order of
// their declaration. Stored views, the record settings, the registry of playing panes and the
// static PTZ mode carry over from one test to the next. Tests that change the PTZ mode therefore
// end with it floating, and a test that adds a plan deletes it.
class TestLiveForm : public QObject
{
    Q_OBJECT

    CHN_ID cam = -1;

private slots:
    // The site is written before the service starts, and the camera is looked up after the login.
    // When a check fails here Qt Test runs none of the tests, so they can rely on cam being a
    // valid id.
    void initTestCase()
    {
        // Camera 04, a PTZ camera, on line.
        HalvernTest::writeSite(
            {{QStringLiteral("Cameras"), 4}, {QStringLiteral("OfflineCameras"), QString()}});
        QCOMPARE(lib()->StartupService(), 0);
        QCOMPARE(HalvernTest::loginAdmin(), 0);
        cam = HalvernTest::firstChannelOf("Camera 01");
        QVERIFY(cam > 0);
    }
    void cleanupTestCase()
    {
        // The service is shut down first, while the service manager's instance still exists.
        lib()->CleanupService();
        CServiceManager::DelInstance();
    }

    void playBarButtonsFollowTheirState()
    {
        LivePlayCtrl bar;
        // The skins know the buttons by other names than the form's.
        const QList<QPair<QPushButton*, QString>> looks{
            {bar.btnLayout, "btnSplitPanel"}, {bar.btnSaveAs, "btnSaveViewAs"},
            {bar.btnStop, "btnClosePanel"},   {bar.btnPrev, "liveBtnPrevious"},
            {bar.btnNext, "liveBtnNext"},     {bar.btnFull, "btnFullScreen"}};
        for (const auto& look : looks)
            QCOMPARE(look.first->objectName(), look.second);
        bar.show();
        QVERIFY(!bar.LayoutChooser()->isVisible());
        bar.btnLayout->click();
        QVERIFY(bar.LayoutChooser()->isVisible());
        bar.btnLayout->click();
        QVERIFY(!bar.LayoutChooser()->isVisible());
        // Opened once more so that hiding the bar has an open chooser to close; the chooser must
        // not stay on the screen without its bar.
        bar.btnLayout->click();
        bar.hide();
        QVERIFY(!bar.LayoutChooser()->isVisible());

        // isVisible() is false for a child of a hidden widget, so the bar has to be shown again
        // before its buttons are checked.
        bar.show();
        // The second argument is the paused state. Pause and Resume take each other's place:
        // (false, false) shows a disabled Pause, (true, true) shows Resume and enables Next.
        bar.UpdateSeqButtons(false, false);
        for (QPushButton* b : {bar.btnPrev, bar.btnPause, bar.btnNext})
            QVERIFY(!b->isEnabled());
        QVERIFY(bar.btnPause->isVisible());
        QVERIFY(!bar.btnResume->isVisible());
        bar.UpdateSeqButtons(true, true);
        QVERIFY(bar.btnNext->isEnabled());
        QVERIFY(bar.btnResume->isVisible());
        QVERIFY(!bar.btnPause->isVisible());
        // The bar leaves the paused state on the click by itself; nothing calls UpdateSeqButtons
        // in between.
        bar.btnResume->click();
        QVERIFY(!bar.IsPaused());
        QVERIFY(bar.btnPause->isVisible());

        bar.SetFullScreen(true);
        QVERIFY(bar.btnFull->isChecked());
        QCOMPARE(bar.btnFull->toolTip(), QString("Exit Full Screen"));
        bar.SetFullScreen(false);
        QCOMPARE(bar.btnFull->toolTip(), QString("Full Screen"));
    }

    // The registry keeps the panes of each camera and repaints when a camera's mark changes, not
    // when a pane does. With three panes on one camera the first start gives one repaint (before +
    // 1), the other two starts and the first two stops give none, and the last stop gives the
    // second (before + 2).
    void cameraStaysMarkedUntilItsLastPaneStops()
    {
        const PlayingWindows& live = PlayingWindowsOf(PlayingPage::Live);
        // The addresses of these ints serve as three distinct pane handles; no real pane or stream
        // takes part.
        int panes[3];
        const CHN_ID ch = 0x700000001LL;
        // The registry is shared by the whole process, so repaints are counted from this value and
        // not from zero.
        const int before = live.RepaintCount();
        for (int& p : panes)
            AddLivePlayingChannel(ch, &p);
        QVERIFY(live.IsPlaying(ch));
        QCOMPARE(live.RepaintCount(), before + 1);
        RemoveLivePlayingPane(&panes[0]);
        RemoveLivePlayingPane(&panes[1]);
        QVERIFY(live.IsPlaying(ch));
        QCOMPARE(live.RepaintCount(), before + 1);
        // A pane that plays nothing changes nothing.
        int idle;
        RemoveLivePlayingPane(&idle);
        QCOMPARE(live.RepaintCount(), before + 1);
        RemoveLivePlayingPane(&panes[2]);
        QVERIFY(!live.IsPlaying(ch));
        QCOMPARE(live.RepaintCount(), before + 2);
    }

    void livePanesFeedTheRegistry()
    {
        LiveForm page(2);
        page.resize(1200, 800);
        page.VideoGrid()->OnPlayStream(cam, 1, false, false);
        VideoPlay* pane = page.VideoGrid()->Pane(0);
        QTRY_COMPARE(pane->GetStatusInfo()->nPlayStatus, 2);
        // The registry gets a wait of its own, as it may be filled a moment after the pane reports
        // status 2, the status of a pane that plays live.
        QTRY_VERIFY(PlayingWindowsOf(PlayingPage::Live).IsPlaying(cam));
        QVERIFY(PlayingWindowsOf(PlayingPage::Live).Channels().at(cam).contains(pane->GetHwnd()));
        // Closing does not finish within this call, hence the wait below. That wait also makes
        // sure that the camera is out of the shared registry before the next test.
        page.VideoGrid()->OnCloseAllInThread();
        QTRY_VERIFY(!PlayingWindowsOf(PlayingPage::Live).IsPlaying(cam));
    }

    // Four live pages at once: a view sequence showing a view on screen 3
    // retitles only that screen's page.
    void viewSequenceTitlesOnlyItsScreen()
    {
        const long long view = addView("Lobby");
        QVERIFY(view > 0);
        std::vector<std::unique_ptr<LiveForm>> pages;
        // Indexes and screens differ: pages[0] to pages[3] are screens 0, 2, 3 and 4, so pages[2]
        // is the page of screen 3.
        for (int screen : {0, 2, 3, 4})
            pages.push_back(std::make_unique<LiveForm>(screen));
        CPatrolPlanInfo plan;
        plan.name = "Night";
        // With a single view in the plan, the view that the title has to name is certain.
        plan.timer.itemIds = {view};
        QCOMPARE(lib()->ViewPlanAddElement(plan), 0);
        // The pages were built before the plan was stored. Their panels are brought up to date by
        // the library's events, so these are delivered before the plan's row is looked up.
        HalvernTest::deliverLibraryEvents();
        // Started from screen 3's panel, the library shows the plan's view
        // there.
        ViewPlanPanel* panel = pages[2]->ViewPlans();
        QCOMPARE(panel->screenId, qint64(3));
        const QModelIndex row = panel->Model()->FindIndexById(int(plan.id), TREE_NODE_VIEW_PLAN);
        QVERIFY(row.isValid());
        panel->on_pushTreeItemButton(0, row);
        QTRY_COMPARE(pages[2]->TitleText()->text(),
                     QString("Current view sequence: Night    Current view: Lobby"));
        QCOMPARE(pages[2]->TitleText()->text(),
                 QString("Current view sequence: Night    Current view: Lobby"));
        QCOMPARE(pages[2]->CurrentViewId(), qint64(view));
        QVERIFY(!pages[2]->TitleLine()->isHidden());
        for (int i : {0, 1, 3}) {
            // The event names screen 3 and is handed straight to the pages of screens 0, 2 and 4.
            // A page has to compare the event's screen with its own, or all four would take the
            // title.
            HalvernTest::deliverEvent(pages[i].get(),
                                      CEventBean(SvcEvent::VIEW_PLAN_SHOW, view, 3));
            QVERIFY(pages[i]->TitleText()->text().isEmpty());
            QVERIFY(pages[i]->TitleLine()->isHidden());
        }
        // A view that is gone still names the sequence.
        HalvernTest::deliverEvent(pages[2].get(), CEventBean(SvcEvent::VIEW_PLAN_SHOW, 999999, 3));
        QCOMPARE(pages[2]->TitleText()->text(),
                 QString("Current view sequence: Night    Current view: "));
        QVERIFY(panel->StopRunningPlan());
        // The page is told of the stop by a direct call, with its own screen and the plan's id, so
        // the title is checked without waiting for an event.
        pages[2]->OnViewPlanStop(3, plan.id);
        QVERIFY(pages[2]->TitleLine()->isHidden());
        QCOMPARE(lib()->ViewPlanDeleteElement(int(plan.id)), 0);
    }

    // Closing the page stops the plan running on its screen and hides the
    // title; the plan can then be started again.
    void closingThePageStopsItsPlan()
    {
        const long long view = addView("Yard");
        QVERIFY(view > 0);
        CPatrolPlanInfo plan;
        plan.name = "Evening";
        plan.timer.itemIds = {view};
        QCOMPARE(lib()->ViewPlanAddElement(plan), 0);
        LiveForm page(2);
        HalvernTest::deliverLibraryEvents();
        ViewPlanPanel* panel = page.ViewPlans();
        // The checks after this press have no wait: the plan has to run on screen 2 and the title
        // has to show by the time the slot returns.
        panel->on_pushTreeItemButton(
            0, panel->Model()->FindIndexById(int(plan.id), TREE_NODE_VIEW_PLAN));
        QCOMPARE(lib()->ViewPlanGetRunningPlan(2, plan.id), 0);
        QVERIFY(!page.TitleLine()->isHidden());
        page.ResetPage();
        // The call returned 0 while the plan ran on screen 2; 1 means that it no longer runs
        // there.
        QCOMPARE(lib()->ViewPlanGetRunningPlan(2, plan.id), 1);
        QVERIFY(page.TitleLine()->isHidden());
        HalvernTest::deliverLibraryEvents();
        // -1 means that the panel holds no running plan. It is checked after the library's events
        // are delivered, since a panel that still held the old plan would not be ready for a new
        // start.
        QCOMPARE(panel->RunningPlanId(), -1);
        QCOMPARE(lib()->ViewPlanDeleteElement(int(plan.id)), 0);
    }

    // The PTZ mode is one static value for all pages, loaded and kept through a pair of functions.
    // The test puts in its own pair, which works on local variables, and so sees what a page reads
    // and writes.
    void ptzModeStartsFloatingAndIsKeptByScreenZero()
    {
        QString stored;
        bool written = false;
        // Starts as the opposite of the expected value, so that false can only come from a write.
        bool writtenValue = true;
        LiveForm::SetPtzModeStore([&stored] { return stored; },
                                  [&](bool floating) {
                                      written = true;
                                      writtenValue = floating;
                                  });
        // Set to docked first: the floating mode seen below must then come from building the page
        // of screen 0 with nothing stored.
        LiveForm::SetPtzShowModeFloating(false);
        {
            LiveForm page(0);
            QVERIFY(LiveForm::PtzShowModeFloating());
            page.slotUpdatePtzMode(false);
        }
        // Checked after the page is gone, so that a write made by the slot and one made while the
        // page is destroyed both count.
        QVERIFY(written);
        QCOMPARE(writtenValue, false);
        stored = QStringLiteral("false");
        {
            LiveForm page(0);
            QVERIFY(!LiveForm::PtzShowModeFloating());
            // Cleared after page has been built, so a write found at the end was made later: while
            // other was built, or while the two were destroyed, other first and then page.
            written = false;
            LiveForm other(2);
        }
        // Only screen 0 writes, once.
        QVERIFY(written);
        // The two functions refer to variables of this test. They are taken out before it returns,
        // or the next page to use the store would reach into a dead stack frame.
        LiveForm::SetPtzModeStore(nullptr, nullptr);
        LiveForm::SetPtzShowModeFloating(true);
    }

    void dockedPanelOpensAndClosesWithTheRequest()
    {
        LiveForm page(2);
        // The panel's isVisible() is true only while the page around it is shown as well.
        page.show();
        page.slotUpdatePtzMode(false);
        QVERIFY(page.IsFixedPtzShown());
        page.slotCloseFixedPtz();
        QVERIFY(!page.IsFixedPtzShown());
        // The slot toggles: this call opens the closed panel, and the same call below closes it
        // again.
        page.slotFixedPtzShow(0);
        QVERIFY(page.IsFixedPtzShown());
        QVERIFY(page.FixedPtzPanel()->isVisible());
        page.slotFixedPtzShow(0);
        QVERIFY(!page.IsFixedPtzShown());
        QVERIFY(!page.FixedPtzPanel()->isVisible());
        // Floating mode never shows the docked panel.
        page.slotUpdatePtzMode(true);
        page.slotFixedPtzShow(0);
        QVERIFY(!page.IsFixedPtzShown());

        // Full screen forces the floating panel and leaving keeps it.
        page.slotUpdatePtzMode(false);
        QVERIFY(page.IsFixedPtzShown());
        // OnFullScreen toggles as well: the first call enters, the second leaves. Entering sets
        // the static mode to floating and leaving does not bring docked mode back, so the test
        // ends in the mode that the following ones start from.
        page.OnFullScreen();
        QVERIFY(page.IsFullScreen());
        QVERIFY(LiveForm::PtzShowModeFloating());
        QVERIFY(!page.IsFixedPtzShown());
        QVERIFY(page.PlayCtrl()->btnFull->isChecked());
        page.OnFullScreen();
        QVERIFY(!page.IsFullScreen());
        QVERIFY(LiveForm::PtzShowModeFloating());
    }

    void dockedPanelIsPlacedAndConnected()
    {
        LiveForm page(2);
        page.show();
        VideoPtzFixed* fixed = page.FixedPtzPanel();
        QVERIFY(fixed);
        QCOMPARE(fixed->objectName(), QString("oVideoPtzFixed"));
        QCOMPARE(fixed->parentWidget()->objectName(), QString("ptz_frame"));
        // Qt signals can be emitted from outside, so the test sends the panel's own signal to
        // prove that the page is connected to it. As in slotUpdatePtzMode, false means docked.
        emit fixed->sigSwitchPtzMode(false);
        QVERIFY(page.IsFixedPtzShown());
        QVERIFY(!LiveForm::PtzShowModeFloating());
        // Shown with a pane that offers PTZ: here the grid's refusal hides it.
        page.slotSwitchWindow(true);
        QVERIFY(fixed->isVisible());
        QVERIFY(fixed->shown);
        // A close has to change three things together: the page's flag, the widget's visibility
        // and the panel's own shown member.
        emit fixed->sigCloseFixedPtz();
        QVERIFY(!page.IsFixedPtzShown());
        QVERIFY(!fixed->isVisible());
        QVERIFY(!fixed->shown);
        LiveForm::SetPtzShowModeFloating(true);
    }

    // Docked mode: after the docked panel was closed, the PTZ button of a
    // pane that plays a PTZ camera shows it again for that pane; a second
    // press closes it. The floating panel stays hidden throughout. The
    // docked panel's own close ends PTZ control in the pane.
    void paneButtonReopensTheDockedPanel()
    {
        LiveForm page(2);
        page.resize(1280, 800);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        // A failed QVERIFY returns from the test at once. The guard still sets the static mode
        // back to floating then, which a last line in the body would not.
        const auto floatingBack = qScopeGuard([] { LiveForm::SetPtzShowModeFloating(true); });
        page.slotUpdatePtzMode(false);
        page.slotCloseFixedPtz();
        QVERIFY(!page.FixedPtzPanel()->isVisible());

        const CHN_ID ptzCamera = HalvernTest::firstChannelOf("Camera 04");
        VideoPlay* pane = page.VideoGrid()->Pane(0);
        QTest::mouseClick(pane, Qt::LeftButton, Qt::NoModifier, QPoint(30, 30));
        QCOMPARE(page.VideoGrid()->GetSelPane(), 0);
        pane->PlayLive(ptzCamera, 255, false, true, PLAY_TYPE_LIVE);
        QTRY_COMPARE(pane->GetStatusInfo()->nPlayStatus, 2);
        // The library tells the pane that its camera turns.
        QTRY_VERIFY([&] {
            // Asked anew at each try. caps starts at 0, so a failed call counts as no PTZ, and the
            // mask ignores the pane's other capabilities.
            unsigned int caps = 0;
            lib()->AvPlayGetCapability(pane->GetHwnd(), &caps);
            return (caps & PANE_CAP_PTZ) != 0;
        }());
        QPushButton* button = pane->GetPlayCtrl()->btnPtz;
        // click() runs the connected slots before it returns, so the panel's state is checked
        // without a wait.
        button->click();
        QVERIFY(page.IsFixedPtzShown());
        QVERIFY(page.FixedPtzPanel()->isVisible());
        QCOMPARE(page.FixedPtzPanel()->Channel(), ptzCamera);
        QVERIFY(!page.VideoGrid()->GetPtzPanel()->isVisible());
        button->click();
        QVERIFY(!page.IsFixedPtzShown());
        QVERIFY(!page.FixedPtzPanel()->isVisible());
        QVERIFY(!page.VideoGrid()->GetPtzPanel()->isVisible());

        page.slotUpdatePtzMode(false); // docked again, with PTZ open for the pane
        QVERIFY(page.FixedPtzPanel()->isVisible());
        QVERIFY(pane->GetPtzManager()->IsPtzPanelOpen());
        // The close has to reach the pane's PTZ manager too. Otherwise the pane would still count
        // its panel as open with nothing on the screen, and the next press of its button would
        // start from the wrong state.
        page.FixedPtzPanel()->Button(QStringLiteral("btnClose"))->click();
        QVERIFY(!page.FixedPtzPanel()->isVisible());
        QVERIFY(!pane->GetPtzManager()->IsPtzPanelOpen());
        pane->StopPlay();
    }

    void saveViewAddsThenModifies()
    {
        // Declared before pops, so that it outlives the collector, which was given its address.
        QWidget host;
        HalvernTest::PopCollector pops(&host);
        LiveForm page(2);
        page.VideoGrid()->OnPlayStream(cam, 1, false, false);
        // The view is saved from what the panes play, so pane 0 must play the camera before the
        // dialog opens.
        QTRY_COMPARE(page.VideoGrid()->Pane(0)->GetStatusInfo()->nPlayStatus, 2);

        // Nothing current: only "Save As" is offered.
        whenDialogOpens([](ViewSaveDlg* dlg) {
            QVERIFY(!dlg->btnSave->isEnabled());
            QVERIFY(dlg->btnSaveAs->isChecked());
            dlg->oViewName->setText(QStringLiteral("Gate"));
            dlg->btnOK->click();
        });
        // Returns once the action above has closed the dialog, so the new view can be checked on
        // the next line.
        page.onSaveAsView();
        QVERIFY(page.CurrentViewId() > 0);
        CViewBean saved;
        QCOMPARE(lib()->ViewGetElement(page.CurrentViewId(), saved), 0);
        QCOMPARE(QString::fromUtf8(saved.name.c_str()), QString("Gate"));
        QCOMPARE(saved.kind, 1);
        QCOMPARE(saved.resources[0].chnId, cam);
        QVERIFY(pops.all().contains("View saved successfully."));

        // A custom view current: "Save" overwrites it in place.
        const qint64 id = page.CurrentViewId();
        // Emptied so that the second save differs from the first: resources[0] held cam and must
        // then hold no channel, under the same id.
        page.VideoGrid()->OnCloseAllInThread();
        QTRY_COMPARE(page.VideoGrid()->Pane(0)->GetStatusInfo()->nPlayStatus, 0);
        whenDialogOpens([](ViewSaveDlg* dlg) {
            QVERIFY(dlg->btnSave->isChecked());
            QCOMPARE(dlg->btnSave->text(), QString("Save (Gate)"));
            dlg->btnOK->click();
        });
        page.onSaveAsView();
        QCOMPARE(page.CurrentViewId(), id);
        QCOMPARE(lib()->ViewGetElement(id, saved), 0);
        QVERIFY(saved.resources[0].chnId <= 0);

        // Tells the page that its current view was deleted; -1 stands for no current view.
        page.OnDeleteView(int(id));
        QCOMPARE(page.CurrentViewId(), qint64(-1));

        // A default view current: it is never overwritten, only "Save As".
        CViewBean four;
        // No test adds view 2. Its kind 0 marks a default view, where the views saved by an
        // operator have kind 1.
        QCOMPARE(lib()->ViewGetElement(2, four), 0);
        QCOMPARE(four.kind, 0);
        page.OnPlayView(four);
        QCOMPARE(page.CurrentViewId(), qint64(2));
        // Starts as true, so the check after the dialog also proves that the action ran. The
        // reference stays valid because the action runs while onSaveAsView is still waiting.
        bool saveOffered = true;
        whenDialogOpens([&saveOffered](ViewSaveDlg* dlg) {
            saveOffered = dlg->btnSave->isEnabled();
            QVERIFY(dlg->btnSaveAs->isChecked());
            QVERIFY(dlg->oViewName->isEnabled());
            dlg->btnCancel->click();
        });
        page.onSaveAsView();
        QVERIFY(!saveOffered);
        QCOMPARE(lib()->ViewGetElement(2, four), 0);
        QCOMPARE(four.kind, 0);
    }

    void saveDialogChoices()
    {
        QWidget host;
        HalvernTest::PopCollector pops(&host);
        ViewSaveDlg dlg;
        dlg.SetView(7, QStringLiteral("Hall"));
        QVERIFY(dlg.btnSave->isChecked());
        QVERIFY(!dlg.oViewName->isEnabled());
        dlg.btnSaveAs->setChecked(true);
        QVERIFY(dlg.oViewName->isEnabled());
        dlg.btnOK->click();
        // A QDialog's result is Rejected until it is accepted, so this shows that OK refused the
        // empty name. The same dialog is accepted further down, once Save needs no name.
        QCOMPARE(dlg.result(), int(QDialog::Rejected));
        QVERIFY(pops.all().contains("The name cannot be empty."));
        dlg.btnSave->setChecked(true);
        QVERIFY(!dlg.oViewName->isEnabled());
        dlg.btnOK->click();
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        QString name = QStringLiteral("kept");
        // With Save chosen there is no new name: the call returns false and must leave its
        // argument as it was.
        QVERIFY(!dlg.GetNewName(name));
        QCOMPARE(name, QString("kept"));
    }

    // Recording everything: the stored limit is capped at 16, starts that
    // fail do not use up the limit, and the limit holds across channels.
    void recordAllKeepsToTheLimit()
    {
        CRecordParam param;
        // Read before it is changed, so that the other record settings are stored back with their
        // own values.
        QCOMPARE(lib()->GetSysConfig(SysConfigId::RECORD, &param), 0);
        param.maxLocalRecordings = 20;
        QCOMPARE(lib()->SetSysConfig(SysConfigId::RECORD, &param), 0);

        LiveForm page(2);
        // This first call is made for the cap: it stores 16 in place of the 20 set above, which
        // the next read shows.
        page.slotOpenAllRec();
        QCOMPARE(lib()->GetSysConfig(SysConfigId::RECORD, &param), 0);
        QCOMPARE(param.maxLocalRecordings, 16u);
        param.maxLocalRecordings = 4;
        QCOMPARE(lib()->SetSysConfig(SysConfigId::RECORD, &param), 0);

        LiveVideoManager* grid = page.VideoGrid();
        // The layout has to offer at least nine panes: 0 to 5 play the camera, and 8 is used as
        // the one that plays nothing.
        grid->SetPaneLayout(11);
        QList<VideoPlay*> panes;
        for (int i = 0; i < 6; ++i) {
            grid->SetSelPane(i);
            grid->Pane(i)->StopAndPlayLive(cam, 1, false, false, PLAY_TYPE_LIVE);
            panes << grid->Pane(i);
        }
        for (VideoPlay* p : panes)
            QTRY_COMPARE(p->GetStatusInfo()->nPlayStatus, 2);
        // Each pane stands for another channel; the first channel's pane
        // plays nothing, so its start fails.
        for (VideoPlay* p : panes)
            RemoveLivePlayingPane(p->GetHwnd());
        AddLivePlayingChannel(0x100000001LL, grid->Pane(8)->GetHwnd());
        // Gives the six panes the ids 0x200000001, 0x300000001 and so on up to 0x700000001, all
        // above the idle pane's 0x100000001. The registry then holds six channels although all six
        // panes play the same camera.
        for (int i = 0; i < panes.size(); ++i)
            AddLivePlayingChannel(0x200000001LL + (qint64(i) << 32), panes[i]->GetHwnd());

        page.slotOpenAllRec();
        int recording = 0;
        for (VideoPlay* p : panes) {
            CPlayStatusBean st;
            lib()->AvPlayGetStatus(p->GetHwnd(), st);
            recording += st.nLocalRecord != 0 ? 1 : 0;
        }
        // Of the seven registered channels one cannot start and six can. With a limit of 4, a
        // result of 3 would mean that the failed start was counted, and 6 that the limit was
        // applied to each channel alone.
        QCOMPARE(recording, 4);
        page.slotCloseAllRec();
        for (VideoPlay* p : panes) {
            CPlayStatusBean st;
            lib()->AvPlayGetStatus(p->GetHwnd(), st);
            QCOMPARE(st.nLocalRecord, 0);
        }
        grid->OnCloseAllInThread();
    }

    void sideBarSwitchesPanels()
    {
        LiveForm page(2);
        Sidebar* bar = page.SideBar();
        QVERIFY(bar->Info(SIDEBAR_BTN_GROUP).visible);
        QVERIFY(bar->Info(SIDEBAR_BTN_VIEW).visible);
        QVERIFY(bar->Info(SIDEBAR_BTN_PATROL).visible);
        QVERIFY(!bar->Info(SIDEBAR_BTN_COLLECT).visible);
        QCOMPARE(page.Stack()->currentWidget()->objectName(), QString("oGroup"));
        page.slotSidebarClick(SIDEBAR_BTN_VIEW);
        QCOMPARE(page.Stack()->currentWidget()->objectName(), QString("oView"));
        page.slotSidebarClick(SIDEBAR_BTN_PATROL);
        QCOMPARE(page.Stack()->currentWidget()->objectName(), QString("oPatrol"));
        // A press on a kind that this page does not switch to leaves the current panel in place.
        page.slotSidebarClick(SIDEBAR_BTN_ALARMINPUT);
        QCOMPARE(page.Stack()->currentWidget()->objectName(), QString("oPatrol"));
        // The view plan panel is never reached through the side bar: its item
        // stays hidden and a press on it changes nothing.
        QVERIFY(!bar->Info(SIDEBAR_BTN_VIEWPLAN).visible);
        page.slotSidebarClick(SIDEBAR_BTN_VIEWPLAN);
        QCOMPARE(page.Stack()->currentWidget()->objectName(), QString("oPatrol"));
        QCOMPARE(page.Stack()->indexOf(page.ViewPlans()), 5);
        page.OnHideShowCollectPanel(true);
        QVERIFY(bar->Info(SIDEBAR_BTN_COLLECT).visible);
        page.slotSidebarClick(SIDEBAR_BTN_COLLECT);
        QCOMPARE(page.Stack()->currentWidget()->objectName(), QString("oCollect"));
        // Hiding the current item moves the selection to a visible one.
        bar->SelectItem(SIDEBAR_BTN_COLLECT);
        page.OnHideShowCollectPanel(false);
        QVERIFY(bar->CurrentKind() != SIDEBAR_BTN_COLLECT);
    }

    void sequenceButtonsDoNothingWithoutASequence()
    {
        LiveForm page(2);
        // Neither a selected pane nor a sequence: the calls below must simply return, and OnPause
        // must not leave the bar paused.
        page.VideoGrid()->SetSelPane(-1);
        page.OnNext();
        page.OnPrev();
        page.OnPause();
        page.updatePlayCtrl();
        QVERIFY(!page.PlayCtrl()->btnNext->isEnabled());
        QVERIFY(!page.PlayCtrl()->IsPaused());
    }

    // Regression: instant playback in a pane left the custom view sequence
    // running, and its next view took the pane back to live video.
    void instantPlaybackPausesTheViewSequence()
    {
        // In place before the page is built, so that the sequence is timed by it. advance() counts
        // in milliseconds, the sequence's interval in seconds.
        HalvernTest::FakeClock clock;
        // The sequence shows only this test's two views, one camera each.
        HalvernTest::deleteCustomViews();
        const CHN_ID second = HalvernTest::firstChannelOf("Camera 02");
        QList<long long> ids;
        for (CHN_ID ch : {cam, second}) {
            CViewBean v;
            v.name = "Turn " + std::to_string(ids.size());
            v.layout = 0;
            v.resources[0].chnId = ch;
            QCOMPARE(lib()->ViewAddElement(v), 0);
            ids << v.id;
        }
        LiveForm page(2);
        page.resize(1200, 800);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        LiveVideoManager* grid = page.VideoGrid();
        QList<long long> shown;
        connect(grid, &LiveVideoManager::setCurPlayView, [&shown](CViewBean v) { shown << v.id; });
        QList<qint32> none;
        // With an empty list the sequence takes the stored custom views, here the two just added,
        // and changes every 5 seconds.
        grid->OnPlayCustomViewSeq(none, 5);
        VideoPlay* pane = grid->Pane(0);
        QTRY_COMPARE(pane->GetStatusInfo()->nPlayStatus, 2);
        QCOMPARE(pane->GetStatusInfo()->lChnId, cam);
        LivePlayCtrl* bar = page.PlayCtrl();
        QVERIFY(bar->btnPause->isVisible());

        pane->GetPlayCtrl()->btnPlayBack->click();
        QTRY_COMPARE(pane->GetStatusInfo()->nPlayStatus, 4);
        QTRY_VERIFY(bar->btnResume->isVisible());
        QVERIFY(!bar->btnPause->isVisible());
        // Paused is not stopped: the sequence keeps its place, so that Resume can go on from
        // there.
        QVERIFY(grid->IsViewSeqRunning());
        QVERIFY(grid->IsViewSeqPaused());
        // Two intervals later the recording still plays.
        clock.advance(10000);
        QCOMPARE(shown, QList<long long>{ids.at(0)});
        QCOMPARE(pane->GetStatusInfo()->nPlayStatus, 4);

        // Resumed by the operator, the sequence goes on to the next view.
        bar->btnResume->click();
        QVERIFY(!grid->IsViewSeqPaused());
        // One interval after the resume gives exactly one step, to the second view. The time spent
        // paused is not made up for.
        clock.advance(5000);
        QCOMPARE(shown, (QList<long long>{ids.at(0), ids.at(1)}));
        QTRY_COMPARE(pane->GetStatusInfo()->lChnId, second);
        QTRY_COMPARE(pane->GetStatusInfo()->nPlayStatus, 2);
        grid->OnCloseAllInThread();
    }
};

// The class with Q_OBJECT is defined in this .cpp, so the generated .moc has to be included after
// it.
HALVERN_TEST_MAIN(TestLiveForm)
#include "tst_live_form.moc"
