// The "Operation" tab of the video wall page: every wall with its button and
// canvas, the wall buttons switching the canvas and the control panel, the
// library's wall events adding and removing walls, the pane the control
// panel clears, the limits on adding walls, and the scene list: adding,
// renaming, switching to and deleting a wall's saved scenes, and the scene
// plans: made in the plan dialog, played under the canvas cover, paused,
// resumed and stopped, and kept from edits while in use.

#include "dialogs/play_select_stream.h"
#include "library_events.h"
#include "library_under_test.h"
#include "message_answerer.h"
#include "pop_reader.h"
#include "service_manager.h"
#include "sim_site.h"
#include "skin/style_sheet.h"
#include "skin/txt_err_code.h"
#include "test_env.h"
#include "trees/sidebar.h"
#include "views/patrol_plan_check_panel.h"
#include "views/patrol_plan_dlg.h"
#include "views/patrol_plan_list.h"
#include "views/view_save_dlg.h"
#include "wall/alarm_kv_wall_ini.h"
#include "wall/preview_widget.h"
#include "wall/scene_plan_panel.h"
#include "wall/wall_add_wall_btn.h"
#include "wall/wall_area.h"
#include "wall/wall_chn_panel.h"
#include "wall/wall_config_dlg.h"
#include "wall/wall_ctrl_panel.h"
#include "wall/wall_ctrl_window.h"
#include "wall/wall_form.h"
#include "wall/wall_local_chn.h"
#include "wall/wall_operate_form.h"
#include "wall/wall_patrol_progress.h"
#include "wall/wall_scene.h"
#include "wall/wall_scene_panel.h"
#include "wall/wall_video_wall.h"
#include "wall_scene_reads.h"
#include "when_open.h"
#include "widgets/line_edit_ex.h"
#include "widgets/search_edit.h"
#include "widgets/treemodel.h"
#include "widgets/treeviewex.h"

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QtTest>

using HalvernTest::lib;

namespace {

// The texts of the scene list's rows, in the model's order, hidden ones in
// brackets.
QStringList sceneRows(WallScenePanel* panel)
{
    QStringList out;
    TreeModel* model = panel->Model();
    for (int row = 0; row < model->rowCount(); ++row) {
        const QString text = model->ItemOf(model->index(row, 0))->bean.name;
        // A filter hides rows in the view and leaves them in the model, so the brackets tell a
        // scene that is filtered out from one that is gone. With "Lob" typed into the search the
        // result is "1 Lobby" and "[2 Yard]".
        out << (panel->TreeView()->isRowHidden(row, QModelIndex()) ? "[" + text + "]" : text);
    }
    return out;
}

// Makes a row the tree's current one, which is what the panel's Edit and Delete buttons work on.
// The row counts in the model, hidden rows included.
void selectSceneRow(WallScenePanel* panel, int row)
{
    panel->TreeView()->setCurrentIndex(panel->Model()->index(row, 0));
}

// Answers the "Scene Info" dialog with a name; an empty name is refused first.
void answerSceneDialog(WallSceneEdit* dlg, const QString& name)
{
    // The field may already hold text: the old name on a rename, or the 20 characters left by the
    // length check. Without clearing, the typed name would be joined to the old one or find no
    // room.
    dlg->NameEdit()->clear();
    QTest::keyClicks(dlg->NameEdit(), name);
    dlg->OkButton()->click();
}

} // namespace

// The methods share one running library service with its stored site, so what one leaves behind
// meets the next: a deleted wall, saved scenes, added users. Qt Test runs them in the order they
// are declared. A method that logs in as another user or fills up the wall list puts that back at
// its end, but a failing check returns at once and skips this, so one failure can bring down
// methods after it.
class TestWallOperateForm : public QObject
{
    Q_OBJECT
    QWidget host;
    // The walls as listed at the start, not read again later. The second serves as the KV wall and
    // the last as the card wall. The last one's id is stale once wallEventsAddAndRemoveWalls has
    // deleted that wall, so methods that need a card wall or the present count ask the library
    // anew.
    std::list<CVideoWallInfo> m_walls;
    // The library's id of "Camera 01". It is 64 bits wide, which is why the alarm events below
    // carry it in two halves.
    qint64 m_cam1 = -1;

private slots:
    // Qt Test calls this once before the other methods and runs none of them if it fails. The
    // order counts: the site is written, the service started and the admin logged in before the
    // walls and the camera are looked up.
    void initTestCase()
    {
        HalvernTest::writeSite({{"Recorders", 0}, {"Cameras", 2}, {"VideoWalls", 3}});
        QCOMPARE(lib()->StartupService(), 0);
        QCOMPARE(HalvernTest::loginAdmin(), 0);
        QCOMPARE(lib()->VideoWallGetList(m_walls), 0);
        QCOMPARE(int(m_walls.size()), 3);
        m_cam1 = HalvernTest::firstChannelOf("Camera 01");
        host.resize(1400, 900);
    }

    void pageShowsEveryWallAndSwitchesByButton()
    {
        // The page takes the form in as its first tab, and a tab widget becomes the parent of its
        // pages. The form therefore goes with the page at the end of the method and must not be
        // deleted here. The other methods rely on the same ownership.
        auto* operate = new WallOperateForm;
        WallForm page(operate, &host);
        page.resize(1400, 900);
        page.RefreshPage();
        QCOMPARE(page.Tabs()->tabText(0), QString("Operation"));
        QCOMPARE(page.Tabs()->widget(0), operate);
        QCOMPARE(operate->Area()->WallCount(), 3);
        QVERIFY(operate->AddWallPanel()->isHidden());
        QCOMPARE(operate->CurWallId(), m_walls.front().lWallId);

        const CVideoWallInfo kv = *std::next(m_walls.begin());
        WallAddWallBtn* button = operate->WallButton(kv.lWallId);
        QVERIFY(button);
        button->TextButton()->click();
        QCOMPARE(operate->CurWallId(), kv.lWallId);
        QCOMPARE(operate->Area()->GetCurScene()->Wall().lWallId, kv.lWallId);
        QVERIFY(button->IsSelected());
        QVERIFY(!operate->WallButton(m_walls.front().lWallId)->IsSelected());
        QVERIFY(operate->CtrlPanel()->isEnabled());

        // A pane played from elsewhere shows on the canvas after the event;
        // the strip's "Stop Decoding" stops it on the decoder.
        WallScene* canvas = operate->Area()->GetCurScene();
        // The window is remembered by its id, since the id is what the library's play call, the
        // canvas and the later selection have in common.
        const int wnd = canvas->Windows().first()->WndId();
        CVideoWallLiveParam p;
        p.lWallId = kv.lWallId;
        p.nWndId = wnd;
        p.nSubWndId = 0;
        p.lChnId = m_cam1;
        QCOMPARE(lib()->VideoWallRealPlay(p), 0);
        // The play went to the library and not through the page, so the pane changes when the
        // event has been handled. The canvas and its first window are asked for again on each try,
        // and once more below, so that nothing rests on a pointer taken before the event.
        QTRY_COMPARE(operate->Area()->GetCurScene()->Windows().first()->Pane(0)->Channel(), m_cam1);
        canvas = operate->Area()->GetCurScene();
        canvas->SelectPane(wnd, 0);
        QVERIFY(operate->CtrlPanel()->WindowPage()->btnStop->isEnabled());
        operate->CtrlPanel()->WindowPage()->btnStop->click();
        // The stop is checked in the library's own scene and not on the canvas. Channel 0 there
        // means that the pane plays nothing.
        CVideoWallScene scene;
        QCOMPARE(lib()->VideoWallGetCurScene(kv.lWallId, VIDEO_WALL_KV, scene), 0);
        QCOMPARE(scene.listWnd.front().mapSubWnd[0].lChnId, 0LL);
    }

    void wallEventsAddAndRemoveWalls()
    {
        auto* operate = new WallOperateForm;
        WallForm page(operate, &host);
        page.RefreshPage();
        CVideoWallInfo card = m_walls.back();
        QCOMPARE(card.nWallType, int(VIDEO_WALL_CARD));

        // A third card wall is refused before any dialog opens.
        HalvernTest::PopCollector pops(&host);
        // An id of -1 marks a wall still to be added; the library writes the new id into the same
        // object, and the deletion below uses it. The bindings are cleared so that the copy does
        // not claim those of the wall it was copied from.
        CVideoWallInfo second = card;
        second.lWallId = -1;
        second.strName = "Card 2";
        second.mapBind.clear();
        QCOMPARE(lib()->VideoWallAddWall(second), 0);
        {
            // The page learns of the library's change by event, so the count is polled: 3 walls
            // become 4, and 3 again after the deletion. Waiting here also makes sure the page
            // knows of both card walls before it is asked for a third.
            QTRY_COMPARE(operate->Area()->WallCount(), 4);
            operate->OnAddWallCard();
            QCOMPARE(pops.all(), QStringList{"No more decoding card video walls allowed."});
            std::list<CBatchTaskResult> items(1);
            items.front().lId = second.lWallId;
            QCOMPARE(lib()->VideoWallDelWall(items), 0);
            QTRY_COMPARE(operate->Area()->WallCount(), 3);
            QVERIFY(!operate->WallButton(second.lWallId));
        }

        // This deletes the site's own card wall for good. The methods after this one start from
        // two walls when the whole class runs, and from three when one of them is run alone.
        std::list<CBatchTaskResult> items(1);
        items.front().lId = card.lWallId;
        QCOMPARE(lib()->VideoWallDelWall(items), 0);
        QTRY_COMPARE(operate->Area()->WallCount(), 2);
        QVERIFY(!operate->Area()->GetWall(card.lWallId));
    }

    // The side bar follows the wall: a decoding-card wall keeps no scenes and
    // decodes no network video, so it offers its signal sources only; a KV
    // wall offers channels, sequences and scenes again, channels shown.
    void sideBarFollowsTheWallsKind()
    {
        auto* operate = new WallOperateForm;
        WallForm page(operate, &host);
        page.RefreshPage();
        CVideoWallInfo kv;
        CVideoWallInfo card;
        std::list<CVideoWallInfo> walls;
        QCOMPARE(lib()->VideoWallGetList(walls), 0);
        for (const CVideoWallInfo& w : walls) {
            if (w.nWallType == VIDEO_WALL_KV)
                kv = w;
            if (w.nWallType == VIDEO_WALL_CARD)
                card = w;
        }
        // Without a card wall in the list, card keeps its default id, and 0 or less counts as
        // none. That is the case after the method above, so a wall is added from the old copy. Run
        // alone, this method finds the site's own card wall, uses it and leaves it in place at the
        // end.
        const bool addedCard = card.lWallId <= 0;
        if (addedCard) {
            card = m_walls.back();
            card.lWallId = -1;
            card.mapBind.clear();
            QCOMPARE(lib()->VideoWallAddWall(card), 0);
            QTRY_VERIFY(operate->WallButton(card.lWallId));
        }
        Sidebar* bar = operate->SideBar();
        // The page is not shown in this method, so isVisible() would be false for each button.
        // isHidden() asks for the button's own state, whatever its parents do.
        auto offered = [bar](SIDEBAR_BTN_E item) { return !bar->Item(item)->isHidden(); };
        // The side panels are pages of one stacked widget, which is the parent of each of them, so
        // the scene panel's parent leads to the page now in front.
        auto shownPanel = [operate] {
            return qobject_cast<QStackedWidget*>(operate->ScenePanel()->parentWidget())
                ->currentWidget();
        };

        operate->WallButton(kv.lWallId)->TextButton()->click();
        // Scenes are picked while the KV wall is shown, so the switch to the card wall has to do
        // two things: hide the entry and leave a page that wall does not offer. The bar then
        // stands on the signal sources, and the stack must have followed it.
        bar->SelectItem(SIDEBAR_BTN_SCENE);
        operate->WallButton(card.lWallId)->TextButton()->click();
        QVERIFY(!offered(SIDEBAR_BTN_SCENE));
        QVERIFY(!offered(SIDEBAR_BTN_SCENEPLAN));
        QVERIFY(!offered(SIDEBAR_BTN_GROUP));
        QVERIFY(!offered(SIDEBAR_BTN_PATROL));
        QVERIFY(offered(SIDEBAR_BTN_SIGNALSOURCE));
        QCOMPARE(bar->CurrentKind(), SIDEBAR_BTN_SIGNALSOURCE);
        QCOMPARE(shownPanel(), static_cast<QWidget*>(operate->LocalChannels()));

        operate->WallButton(kv.lWallId)->TextButton()->click();
        for (SIDEBAR_BTN_E item : {SIDEBAR_BTN_SCENE, SIDEBAR_BTN_SCENEPLAN, SIDEBAR_BTN_GROUP,
                                   SIDEBAR_BTN_PATROL, SIDEBAR_BTN_SIGNALSOURCE})
            QVERIFY2(offered(item), qPrintable(QString::number(int(item))));
        // Back on the KV wall the bar goes to the channels and not to the scene page picked
        // earlier: the choice made before the switch is not restored.
        QCOMPARE(bar->CurrentKind(), SIDEBAR_BTN_GROUP);
        QCOMPARE(shownPanel(), static_cast<QWidget*>(operate->ChannelSidePanel()));
        if (addedCard) {
            std::list<CBatchTaskResult> items(1);
            items.front().lId = card.lWallId;
            QCOMPARE(lib()->VideoWallDelWall(items), 0);
        }
    }

    // At twenty walls another is refused with the limit text, before any
    // wall dialog opens.
    void twentyWallsRefuseAnother()
    {
        auto* operate = new WallOperateForm;
        WallForm page(operate, &host);
        page.RefreshPage();
        std::list<CVideoWallInfo> walls;
        QCOMPARE(lib()->VideoWallGetList(walls), 0);
        const int before = int(walls.size());
        CVideoWallInfo dc = walls.front();
        QCOMPARE(dc.nWallType, int(VIDEO_WALL_DC));
        std::list<CBatchTaskResult> added;
        // Fills the list up to the limit whatever the site holds at this point. With 2 walls n
        // runs from 2 to 19 and adds 18, named "Spare 2" to "Spare 19". The new ids are collected
        // so that one call can delete them all again.
        for (int n = before; n < 20; ++n) {
            CVideoWallInfo more = dc;
            more.lWallId = -1;
            more.strName = "Spare " + std::to_string(n);
            more.mapBind.clear();
            QCOMPARE(lib()->VideoWallAddWall(more), 0);
            CBatchTaskResult item;
            item.lId = more.lWallId;
            added.push_back(item);
        }
        QTRY_COMPARE(operate->Area()->WallCount(), 20);
        HalvernTest::PopCollector pops(&host);
        // The added walls are copies of a DC wall, so the separate limit of two card walls is not
        // reached. Both kinds must be stopped by the total and give its text, not the one for card
        // walls.
        for (int kind : {VIDEO_WALL_KV, VIDEO_WALL_CARD}) {
            // The watcher is there for the failing case: a dialog that did open would be rejected
            // at once, and the check on opened would report it, instead of the test waiting for an
            // answer that does not come.
            HalvernTest::WhenOpen<WallConfigDlg> dialog([](WallConfigDlg* dlg) { dlg->reject(); });
            if (kind == VIDEO_WALL_KV)
                operate->OnAddWallKV();
            else
                operate->OnAddWallCard();
            QVERIFY(!dialog.opened);
        }
        QCOMPARE(pops.all(),
                 QStringList({"No more video walls allowed.", "No more video walls allowed."}));
        // The page must see the old count again before the method ends, as the later methods add
        // walls of their own and would meet the limit.
        QCOMPARE(lib()->VideoWallDelWall(added), 0);
        QTRY_COMPARE(operate->Area()->WallCount(), before);
    }

    // A wall added on the page is labelled as a restarted page labels it: its
    // button and its tab carry the number the library gave it.
    void addedWallKeepsItsLabelAfterARestart()
    {
        // Reads both places that show a wall's label. A missing button or tab gives an empty
        // string, so the comparison fails and prints what was found instead of reading through a
        // null pointer or a tab index of -1.
        auto labels = [](WallOperateForm* form, long long id) {
            WallAddWallBtn* button = form->WallButton(id);
            QTabWidget* tabs = form->Area()->Tabs();
            const int at = tabs->indexOf(form->Area()->GetWall(id));
            return QStringList{button ? button->TextButton()->toolTip() : QString(),
                               at >= 0 ? tabs->tabText(at) : QString()};
        };
        long long added = -1;
        QStringList shown;
        {
            auto* operate = new WallOperateForm;
            WallForm page(operate, &host);
            page.RefreshPage();
            HalvernTest::WhenOpen<WallConfigDlg> dialog([&](WallConfigDlg* dlg) {
                dlg->NameEdit()->setText("Atrium");
                QTest::mouseClick(dlg->findChild<QPushButton*>("btnOK"), Qt::LeftButton);
                // Read after the click on OK, as the wall gets its id from the library when it is
                // stored. If the dialog had not stored it, added would stay at or below 0 and the
                // check below would stop the test.
                added = dlg->Wall().lWallId;
            });
            operate->OnAddWallKV();
            QVERIFY(dialog.opened);
            QVERIFY(added > 0);
            // The library's own events for the new wall are handled first. The label has to
            // survive them, and not merely be right at the moment the dialog closes.
            HalvernTest::deliverLibraryEvents();
            shown = labels(operate, added);
        }
        // The number is taken from the library and not assumed, since it depends on the walls
        // already there. A wall stored with number 3 must read "NO.3 Atrium" on its button and on
        // its tab.
        CVideoWallInfo stored;
        QCOMPARE(lib()->VideoWallGetWall(added, stored), 0);
        QVERIFY(stored.nWallNo > 0);
        const QString label = QStringLiteral("NO.%1 Atrium").arg(stored.nWallNo);
        QCOMPARE(shown, (QStringList{label, label}));
        {
            // The first page went with its block, so this one knows the wall from the library
            // alone. The service keeps running: the restart is that of the page.
            auto* operate = new WallOperateForm;
            WallForm page(operate, &host);
            page.RefreshPage();
            QCOMPARE(labels(operate, added), shown);
        }
        std::list<CBatchTaskResult> items(1);
        items.front().lId = added;
        QCOMPARE(lib()->VideoWallDelWall(items), 0);
        // Handles the events of the deletion here, so that they do not reach the page of the next
        // method.
        HalvernTest::deliverLibraryEvents();
    }

    void alarmChannelsAndWallErrorsReachThePage()
    {
        auto* operate = new WallOperateForm;
        WallForm page(operate, &host);
        page.RefreshPage();
        CVideoWallInfo kv;
        for (const CVideoWallInfo& w : m_walls)
            if (w.nWallType == VIDEO_WALL_KV)
                kv = w;
        operate->WallButton(kv.lWallId)->TextButton()->click();
        WallScene* canvas = operate->Area()->GetWall(kv.lWallId)->Canvas();
        QVERIFY(canvas && !canvas->Windows().isEmpty());
        const int wnd = canvas->Windows().first()->WndId();
        // Marks the window as the one that takes alarms. The event below carries a channel and no
        // window, so this mark decides where the channel is played.
        canvas->Windows().first()->SetAlarming(true);

        // An alarm's channel goes to the alarm window as alarm live.
        HalvernTest::deliverEvent(operate, CEventBean(SvcEvent::WALL_ALARM_CHANNEL,
                                                      m_cam1 & 0xffffffffLL, m_cam1 >> 32, 0));
        // The result is read from the library and looked up by window id. The alarm has to have
        // reached the wall itself, which the canvas alone would not prove.
        const CVideoWallScene alarmed = HalvernTest::wallSceneOf(kv.lWallId);
        const CVideoWallSceneSubWndInfo* pane = HalvernTest::wallPaneOf(alarmed, wnd, 0);
        QVERIFY(pane);
        QCOMPARE(pane->lChnId, m_cam1);
        QCOMPARE(pane->nPlayType, 11);
        // Ends the alarm again, because the scene lives in the library and goes on into the
        // following methods.
        operate->Area()->GetWall(kv.lWallId)->Canvas()->FindScreen(wnd)->ClearAlarm();

        // A failed wall operation of the library is shown; other kinds are not.
        HalvernTest::PopCollector pops(&host);
        HalvernTest::deliverEvent(
            operate, CEventBean(SvcEvent::WALL_ERROR, kv.lWallId, 1, SvcErr::NOT_FOUND));
        HalvernTest::deliverEvent(
            operate, CEventBean(SvcEvent::WALL_ERROR, kv.lWallId, 2, SvcErr::NOT_FOUND));
        // Both events carry the same error and differ in the number before it, 1 and 2. A single
        // text therefore shows that one of them was let through and the other dropped.
        QTRY_COMPARE(pops.all(),
                     QStringList{TxtErrCode::GetInstance()->GetErrText(SvcErr::NOT_FOUND)});
    }

    // Before the page exists an alarm's channel for the alarm window makes
    // the page, which plays it there, and the end of the alarm gives the
    // window back likewise; without an alarm window no page is made. Once the
    // page exists it takes the tasks itself.
    void alarmTasksMakeThePageWhenNoneExists()
    {
        const CVideoWallInfo kv = *std::next(m_walls.begin());
        const CVideoWallScene before = HalvernTest::wallSceneOf(kv.lWallId);
        QVERIFY(!before.listWnd.empty());
        const int wnd = before.listWnd.front().nWndId;
        CAlarmKVWallIni* ini = CAlarmKVWallIni::GetInstance();
        // The settings object is a single instance for the whole process. It is reset here so that
        // no earlier alarm window is found, and at the end so that none is left for the methods
        // that follow.
        ini->Reset();

        // A QPointer turns null when the page is deleted, so operation() then returns null and the
        // tasks object sees that there is no page. A plain pointer would still look valid after
        // the deletions below.
        QPointer<WallForm> page;
        int made = 0;
        const auto operation = [&page]() -> WallOperateForm* {
            return page ? qobject_cast<WallOperateForm*>(page->OperatePage()) : nullptr;
        };
        // The tasks object gets two functions: one gives the form if a page exists, the other
        // makes the page when it is missing. made counts the pages, TasksHandedOver() the tasks
        // passed to a new page; over this method they go from 0 and 0 to 1 and 1, then to 2 and 2.
        WallAlarmTasks tasks(operation, [&]() -> WallOperateForm* {
            if (!page) {
                page = new WallForm(new WallOperateForm, &host);
                page->RefreshPage();
                ++made;
            }
            return operation();
        });
        tasks.Attach();
        // The channel id travels in two numbers, the low 32 bits first and the rest after them. Id
        // 5 goes as 5 and 0, and 4294967301, which is 2^32 + 5, as 5 and 1.
        const CEventBean alarm(SvcEvent::WALL_ALARM_CHANNEL, m_cam1 & 0xffffffffLL, m_cam1 >> 32,
                               0);

        // No alarm window: nothing to do, no page.
        HalvernTest::deliverEvent(&tasks, alarm);
        QCOMPARE(made, 0);
        QCOMPARE(tasks.TasksHandedOver(), 0);

        // No canvas exists yet on which a window could be marked, so the alarm window is named in
        // the settings by wall and window id. All settings are loaded first, so that the two saves
        // write back the other values as they were. The event sent next is the one that did
        // nothing above; the settings alone make the difference.
        ini->Load(CAlarmKVWallIni::ALL);
        ini->wnd.lWallId = kv.lWallId;
        ini->wnd.lWndId = wnd;
        ini->Save(CAlarmKVWallIni::ALARM);
        ini->Save(CAlarmKVWallIni::WALL_INFO);
        HalvernTest::deliverEvent(&tasks, alarm);
        QCOMPARE(made, 1);
        QCOMPARE(tasks.TasksHandedOver(), 1);
        {
            const CVideoWallScene alarmed = HalvernTest::wallSceneOf(kv.lWallId);
            const CVideoWallSceneSubWndInfo* pane = HalvernTest::wallPaneOf(alarmed, wnd, 0);
            QVERIFY(pane);
            QCOMPARE(pane->lChnId, m_cam1);
            QCOMPARE(pane->nPlayType, 11);
        }
        // Loaded again before reading, so that the check is on the state that was stored. A page
        // made later has nothing else to learn from that an alarm is still on.
        ini->Load(CAlarmKVWallIni::ALL);
        QVERIFY(ini->bIsAlarming);

        // The page exists: the task is its own, not handed over again.
        HalvernTest::deliverEvent(&tasks, CEventBean(SvcEvent::WALL_ALARM_OVER));
        // The event went to the tasks object and not to the page, so the alarm has not been ended.
        // The next step needs that: with the page deleted, an alarm still on is what makes the
        // tasks object build another page.
        QCOMPARE(tasks.TasksHandedOver(), 1);

        // Gone again (another login, say): the end of the alarm makes it
        // once more and the window shows what it showed before.
        delete page;
        HalvernTest::deliverEvent(&tasks, CEventBean(SvcEvent::WALL_ALARM_OVER));
        QCOMPARE(made, 2);
        QCOMPARE(tasks.TasksHandedOver(), 2);
        ini->Load(CAlarmKVWallIni::ALL);
        QVERIFY(!ini->bIsAlarming);
        {
            const CVideoWallScene after = HalvernTest::wallSceneOf(kv.lWallId);
            // The window may have been empty before the alarm, so a missing pane counts as given
            // back just as one with another play type does.
            const CVideoWallSceneSubWndInfo* pane = HalvernTest::wallPaneOf(after, wnd, 0);
            QVERIFY(!pane || pane->nPlayType != 11);
        }
        // Over and nothing alarming: no page for it.
        delete page;
        HalvernTest::deliverEvent(&tasks, CEventBean(SvcEvent::WALL_ALARM_OVER));
        QCOMPARE(made, 2);
        ini->Reset();
    }

    void sceneListAddsRenamesSwitchesAndDeletes()
    {
        auto* operate = new WallOperateForm;
        WallForm page(operate, &host);
        page.RefreshPage();
        const CVideoWallInfo kv = *std::next(m_walls.begin());
        operate->WallButton(kv.lWallId)->TextButton()->click();
        WallScenePanel* panel = operate->ScenePanel();
        operate->SideBar()->SelectItem(SIDEBAR_BTN_SCENE);
        QCOMPARE(qobject_cast<QStackedWidget*>(panel->parentWidget())->currentWidget(),
                 static_cast<QWidget*>(panel));
        QCOMPARE(panel->WallId(), kv.lWallId);
        QVERIFY(panel->AddButton()->isEnabled());
        HalvernTest::PopCollector pops(&host);

        // OK with an empty name keeps the dialog open; 25 characters typed
        // leave 20.
        {
            // The dialog runs inside the click on Add, so its answers are prepared beforehand and
            // what it showed is kept in variables. The checks wait until it has closed: a failing
            // QVERIFY inside the function would leave that function alone, with the dialog still
            // open.
            bool refusedEmpty = false;
            QString typed;
            HalvernTest::WhenOpen<WallSceneEdit> dialog([&](WallSceneEdit* dlg) {
                dlg->OkButton()->click();
                refusedEmpty = dlg->isVisible();
                QTest::keyClicks(dlg->NameEdit(), QString(25, 'x'));
                typed = dlg->GetSceneName();
                answerSceneDialog(dlg, "Hall");
            });
            panel->AddButton()->click();
            QVERIFY(dialog.opened);
            QVERIFY(refusedEmpty);
            QCOMPARE(typed, QString(20, 'x'));
            QCOMPARE(pops.all().value(0), QString("The scene name cannot be empty."));
        }
        // A row reads as the scene's number, a space and its name. The wall had no scenes before,
        // so the new one is number 1.
        QTRY_COMPARE(sceneRows(panel), QStringList{"1 Hall"});

        selectSceneRow(panel, 0);
        {
            QString shown;
            HalvernTest::WhenOpen<WallSceneEdit> dialog([&](WallSceneEdit* dlg) {
                shown = dlg->GetSceneName();
                answerSceneDialog(dlg, "Lobby");
            });
            panel->EditButton()->click();
            // The dialog opens with the bare name, without the number that the row puts before it.
            // Otherwise the number would become part of the name on OK.
            QCOMPARE(shown, QString("Hall"));
        }
        QTRY_COMPARE(sceneRows(panel), QStringList{"1 Lobby"});

        // The play button switches the wall to the scene as saved.
        std::list<CVideoWallSceneInfo> scenes;
        QCOMPARE(lib()->VideoWallGetSceneList(kv.lWallId, scenes), 0);
        const long long lobby = scenes.front().lSceneId;
        // Saving puts the wall's present windows into the scene. The extra window is added to the
        // wall after that, so the scene does not hold it, and switching back must take the count
        // from windows + 1 down to windows again.
        QCOMPARE(lib()->VideoWallSaveScene(kv.lWallId, lobby), 0);
        const int windows = int(operate->Area()->GetCurScene()->Windows().size());
        CVideoWallSceneWndInfo extra;
        // The rectangle is in wall positions with both corners included: 100 to 5139 is 5040
        // positions, half of a screen's 10080 each way.
        extra.rcPos = QRect(QPoint(100, 100), QPoint(5139, 5139));
        QCOMPARE(lib()->VideoWallAddSceneWnd(kv.lWallId, extra), 0);
        QTRY_COMPARE(int(operate->Area()->GetCurScene()->Windows().size()), windows + 1);
        QList<qint64> switched;
        connect(panel, &WallScenePanel::switch_scene, this, [&](COMMON_ID id) { switched << id; });
        emit panel->TreeView()->click_left_button(0, panel->Model()->index(0, 0));
        // Exactly one id is expected: a single click must not ask for the switch twice.
        QCOMPARE(switched, QList<qint64>{lobby});
        QTRY_COMPARE(int(operate->Area()->GetCurScene()->Windows().size()), windows);
        QCOMPARE(panel->Model()->ItemOf(panel->Model()->index(0, 0))->iconPath,
                 StyleSheet::GetInstance()->GetStyle(250));

        // A filter stays over a re-read, and Add reports every scene.
        QLineEdit* keyword = panel->Search()->findChild<QLineEdit*>("lineEdit");
        // The page is not on screen, so the field cannot take the focus by itself and the event is
        // sent by hand. With the hint still in the field, the typed letters would not be the whole
        // filter.
        QFocusEvent focus(QEvent::FocusIn, Qt::MouseFocusReason);
        QApplication::sendEvent(keyword, &focus); // the hint goes
        QTest::keyClicks(keyword, "Lob");
        CVideoWallSceneInfo yard;
        yard.strName = "Yard";
        QCOMPARE(lib()->VideoWallAddScene(kv.lWallId, yard), 0);
        QTRY_COMPARE(sceneRows(panel), (QStringList{"1 Lobby", "[2 Yard]"}));
        QList<qint64> added;
        // The signal carries the number of scenes, which the form holds against the decoder's
        // limit. If the hidden "Yard" were left out it would be 1 instead of 2, and a filter would
        // make room for scenes beyond the limit.
        connect(panel, &WallScenePanel::add_scene, this, [&](COMMON_ID n) { added << n; });
        {
            HalvernTest::WhenOpen<WallSceneEdit> dialog([](WallSceneEdit* dlg) { dlg->reject(); });
            panel->AddButton()->click();
        }
        QCOMPARE(added, QList<qint64>{2});
        panel->Search()->Clear();

        // Without a selection, and after No, nothing is deleted.
        panel->TreeView()->setCurrentIndex(QModelIndex());
        panel->DeleteButton()->click();
        QCOMPARE(pops.all().last(), QString("Please select a scene."));
        selectSceneRow(panel, 1);
        {
            // Second presses the box's second button, No; the answerer without an argument, used
            // further down, says Yes. The library is asked afterwards whether both scenes are
            // still there, since a list that merely had not been refreshed would look the same.
            HalvernTest::MessageAnswerer no(HalvernTest::MessageAnswerer::Second);
            panel->DeleteButton()->click();
            QCOMPARE(no.texts, QStringList{"Are you sure you want to delete it?"});
        }
        QCOMPARE(lib()->VideoWallGetSceneList(kv.lWallId, scenes), 0);
        QCOMPARE(int(scenes.size()), 2);
        {
            HalvernTest::MessageAnswerer yes;
            panel->DeleteButton()->click();
        }
        QTRY_COMPARE(sceneRows(panel), QStringList{"1 Lobby"});

        // The decoder's scene limit is met before any dialog opens.
        CADUCapability cap;
        CVideoWallInfo wall = kv;
        QCOMPARE(lib()->VideoWallGetCap(wall, cap), 0);
        HalvernTest::WhenOpen<WallSceneEdit> never([](WallSceneEdit* dlg) { dlg->reject(); });
        // The count comes in as an argument, so the wall need not really hold that many scenes. A
        // count equal to the limit is already refused.
        operate->OnAddScene(cap.nMaxScene);
        QVERIFY(!never.opened);
        QCOMPARE(pops.all().last(), QString("No more scenes allowed."));

        // Another wall lists its own scenes.
        operate->WallButton(m_walls.front().lWallId)->TextButton()->click();
        QCOMPARE(sceneRows(panel), QStringList());
    }

    void scenePlanPlaysUnderTheCover()
    {
        auto* operate = new WallOperateForm;
        WallForm page(operate, &host);
        page.resize(1400, 900);
        page.show();
        page.RefreshPage();
        const CVideoWallInfo kv = *std::next(m_walls.begin());
        operate->WallButton(kv.lWallId)->TextButton()->click();
        ScenePlanPanel* panel = operate->PlanPanel();
        operate->SideBar()->SelectItem(SIDEBAR_BTN_SCENEPLAN);
        QCOMPARE(qobject_cast<QStackedWidget*>(panel->parentWidget())->currentWidget(),
                 static_cast<QWidget*>(panel));
        // The wall's scenes are the plan's two alone.
        std::list<CVideoWallSceneInfo> old;
        QCOMPARE(lib()->VideoWallGetSceneList(kv.lWallId, old), 0);
        std::list<CBatchTaskResult> gone;
        for (const CVideoWallSceneInfo& s : old) {
            gone.emplace_back();
            gone.back().lId = s.lSceneId;
        }
        if (!gone.empty())
            QCOMPARE(lib()->VideoWallDelScene(kv.lWallId, gone), 0);
        // Morning is added before Evening, and the library writes the new ids into a and b. The
        // checks below rest on this order, as the plan is expected to play the two in it.
        CVideoWallSceneInfo a;
        a.strName = "Morning";
        CVideoWallSceneInfo b;
        b.strName = "Evening";
        QCOMPARE(lib()->VideoWallAddScene(kv.lWallId, a), 0);
        QCOMPARE(lib()->VideoWallAddScene(kv.lWallId, b), 0);
        HalvernTest::PopCollector pops(&host);

        // A plan made in the dialog from the wall's scenes.
        {
            int listed = -1;
            HalvernTest::WhenOpen<PatrolPlanDlg> dialog([&](PatrolPlanDlg* dlg) {
                listed = dlg->oChn->Model()->rowCount();
                QTest::keyClicks(dlg->oNameEdit, "Rounds");
                // All scenes are ticked and then moved into the plan by one press on Add. They
                // arrive in the order of the list, as the item ids read from the library below
                // show.
                TreeModel* picker = dlg->oChn->Model();
                for (int r = 0; r < picker->rowCount(); ++r)
                    picker->setData(picker->index(r, 0), Qt::Checked, Qt::CheckStateRole);
                dlg->btnAdd->click();
                dlg->btnOK->click();
            });
            panel->AddButton()->click();
            QCOMPARE(listed, 2);
        }
        std::list<CPatrolPlanInfo> plans;
        QCOMPARE(lib()->ScenePlanGetList(kv.lWallId, plans), 0);
        QCOMPARE(int(plans.size()), 1);
        QCOMPARE(plans.front().timer.itemIds, (std::list<long long>{a.lSceneId, b.lSceneId}));
        const long long rounds = plans.front().id;
        // The second plan goes in through the library and reaches the list by event. Its number 3
        // differs from its place in the list, so "3 Other" shows that the row carries the plan's
        // own number. It holds Evening alone, which the last part of the method needs.
        CPatrolPlanInfo other;
        other.name = "Other";
        other.number = 3;
        other.timer.itemIds = {b.lSceneId};
        QCOMPARE(lib()->ScenePlanAddElement(kv.lWallId, other), 0);
        QTRY_COMPARE(panel->Model()->rowCount(), 2);
        // Finds a plan's row by id at each use. An index kept from earlier could point to another
        // row or to none once an event has rebuilt the list. A plan that is not listed gives an
        // invalid index.
        auto rowOf = [&](long long id) {
            for (int r = 0; r < panel->Model()->rowCount(); ++r)
                if (panel->Model()->ItemOf(panel->Model()->index(r, 0))->bean.id.toLongLong() == id)
                    return panel->Model()->index(r, 0);
            return QModelIndex();
        };
        QCOMPARE(panel->Model()->ItemOf(rowOf(other.id))->bean.name, QString("3 Other"));

        // Play: the wall shows the first scene under the cover, and the
        // control panel names it.
        emit panel->TreeView()->click_left_button(1, rowOf(rounds));
        // The click went to button 1, which plays the plan; in the scene list the play button is
        // number 0.
        WallPatrolProgress* cover = operate->PlanCover();
        // isVisibleTo asks about the cover within the form, so the answer does not depend on the
        // host widget being on screen.
        QVERIFY(cover->isVisibleTo(operate));
        QVERIFY(!cover->PauseButton()->isChecked());
        CVideoWallSceneInfo current;
        QCOMPARE(lib()->VideoWallGetCurSceneInfo(kv.lWallId, current), 0);
        QCOMPARE(current.lSceneId, a.lSceneId);
        QCOMPARE(operate->CtrlPanel()->stackedWidget->currentWidget(),
                 static_cast<QWidget*>(operate->CtrlPanel()->ScenePlanPage()));
        QCOMPARE(operate->CtrlPanel()->ScenePlanPage()->SceneName()->text(), QString("Morning"));
        QCOMPARE(operate->CtrlPanel()->ScenePlanPage()->PlanName()->text(), QString("Rounds"));
        // The test entered no interval, so 30 seconds is what the dialog gave the plan by itself.
        QCOMPARE(operate->CtrlPanel()->ScenePlanPage()->Interval()->text(), QString("30s"));
        // The window page cannot be reached while a plan holds the wall. The button comes back
        // after the stop, which is checked below.
        QVERIFY(!operate->CtrlPanel()->btnWindow->isEnabled());

        // One plan of the wall at a time, and none edited or deleted in use.
        emit panel->TreeView()->click_left_button(1, rowOf(other.id));
        QCOMPARE(pops.all().last(), QString("Scene sequence is already started."));
        panel->TreeView()->setCurrentIndex(rowOf(rounds));
        panel->EditButton()->click();
        QCOMPARE(pops.all().last(), QString("Cannot edit a scene sequence that is in use."));
        panel->DeleteButton()->click();
        QCOMPARE(pops.all().last(), QString("Cannot delete a scene sequence that is in use."));

        // The cover's buttons: a right press asks nothing; a left press
        // pauses, the next resumes; stop uncovers the wall.
        QTest::mousePress(cover->PauseButton(), Qt::RightButton);
        QVERIFY(!cover->PauseButton()->isChecked());
        // A press without a release is enough: the cover acts on the press, and the button is
        // checked while the plan is paused.
        QTest::mousePress(cover->PauseButton(), Qt::LeftButton);
        QVERIFY(cover->PauseButton()->isChecked());
        // runState is 2 while a plan is paused, 0 while it plays and 1 once it is stopped; the
        // last value is checked at the end of the method.
        QCOMPARE(panel->Plans().at(rounds).runState, 2);
        QTest::mousePress(cover->PauseButton(), Qt::LeftButton);
        QVERIFY(!cover->PauseButton()->isChecked());
        QCOMPARE(panel->Plans().at(rounds).runState, 0);
        cover->StopButton()->click();
        QVERIFY(!cover->isVisibleTo(operate));
        // -1 stands for no plan. The refusals above depend on it being cleared: otherwise the
        // other plan could not be started next.
        QCOMPARE(panel->CurrentPlanId(), -1LL);
        QVERIFY(operate->CtrlPanel()->btnWindow->isEnabled());

        // The page names the scene the wall shows, not the first of its list.
        emit panel->TreeView()->click_left_button(1, rowOf(other.id));
        QCOMPARE(panel->CurrentPlanId(), other.id);
        QCOMPARE(operate->CtrlPanel()->ScenePlanPage()->SceneName()->text(), QString("Evening"));
        // The plan lives in the library, so it is stopped before the page goes. The list read
        // afterwards must show both plans stopped, not just the one played last.
        QVERIFY(panel->StopPlan());
        QCOMPARE(lib()->ScenePlanGetList(kv.lWallId, plans), 0);
        for (const CPatrolPlanInfo& p : plans)
            QCOMPARE(p.runState, 1);
    }

    // "Save Scene": the wall's windows into a new scene by name; the same name
    // again asks before it overwrites, and No leaves the scenes as they were.
    void saveSceneAsNewOrOverwrite()
    {
        auto* operate = new WallOperateForm;
        WallForm page(operate, &host);
        page.RefreshPage();
        const CVideoWallInfo kv = *std::next(m_walls.begin());
        operate->WallButton(kv.lWallId)->TextButton()->click();
        QVERIFY(operate->CtrlPanel()->btnSave->isVisibleTo(operate->CtrlPanel()));
        // The dialog opens inside the click on Save, so its answer is set up first. If the QVERIFY
        // fails it leaves this lambda only; the method goes on, but the test is counted as failed.
        auto saveAs = [&](const QString& name) {
            HalvernTest::WhenOpen<ViewSaveDlg> answer([name](ViewSaveDlg* dlg) {
                dlg->btnSaveAs->click();
                dlg->oViewName->setText(name);
                dlg->btnOK->click();
            });
            operate->CtrlPanel()->btnSave->click();
            QVERIFY(answer.opened);
        };
        // Counts the matches instead of looking for one, so that an overwrite which wrongly added
        // a second scene would show as 2. The comparison minds the letter case, which the two
        // spellings below need.
        auto scenesNamed = [&](const std::string& name) {
            std::list<CVideoWallSceneInfo> scenes;
            lib()->VideoWallGetSceneList(kv.lWallId, scenes);
            return int(
                std::count_if(scenes.begin(), scenes.end(),
                              [&](const CVideoWallSceneInfo& s) { return s.strName == name; }));
        };
        // Scenes of earlier methods may still be on the wall, so the end is measured against this
        // list and not against a fixed number.
        std::list<CVideoWallSceneInfo> before;
        QCOMPARE(lib()->VideoWallGetSceneList(kv.lWallId, before), 0);

        saveAs("Dusk Shift");
        QCOMPARE(scenesNamed("Dusk Shift"), 1);
        // Another letter case is another scene.
        saveAs("dusk shift");
        QCOMPARE(scenesNamed("dusk shift"), 1);
        {
            HalvernTest::MessageAnswerer no(HalvernTest::MessageAnswerer::Second);
            saveAs("Dusk Shift");
            QCOMPARE(no.texts,
                     QStringList{"This scene name is already in use. Overwrite the scene?"});
        }
        {
            HalvernTest::MessageAnswerer yes(HalvernTest::MessageAnswerer::First);
            saveAs("Dusk Shift");
            QCOMPARE(yes.texts.size(), 1);
        }
        std::list<CVideoWallSceneInfo> after;
        QCOMPARE(lib()->VideoWallGetSceneList(kv.lWallId, after), 0);
        // Four saves add two scenes, one for each spelling. The refused save and the overwriting
        // one add none, so a list of 2 must end at 4.
        QCOMPARE(after.size(), before.size() + 2);
        QCOMPARE(scenesNamed("Dusk Shift"), 1);
    }

    // The wall's decoders with their local inputs; a filter outlives a
    // reload; another wall's event leaves the tree alone.
    void localInputsOfTheWall()
    {
        auto* operate = new WallOperateForm;
        WallForm page(operate, &host);
        page.RefreshPage();
        const CVideoWallInfo kv = *std::next(m_walls.begin());
        operate->WallButton(kv.lWallId)->TextButton()->click();
        WallLocalChn* inputs = operate->LocalChannels();
        QCOMPARE(inputs->WallId(), kv.lWallId);
        TreeModel* model = inputs->Model();
        QCOMPARE(model->rowCount(), 1);
        const QModelIndex dev = model->index(0, 0);
        QVERIFY(model->rowCount(dev) > 0);
        QCOMPARE(model->ItemOf(model->index(0, 0, dev))->bean.kind,
                 int(TREE_NODE_WALL_LOCAL_OUTPUT));
        QVERIFY(!model->ItemOf(model->index(0, 0, dev))->iconPath.isEmpty());

        const QString first = model->ItemOf(model->index(0, 0, dev))->bean.name;
        inputs->on_Filter(first);
        // The decoder's index is taken anew on each call, as a reload may have replaced the row
        // that dev pointed to. The inputs are children of that row, so the hidden state is asked
        // with it as the parent.
        auto visibleInputs = [&] {
            int n = 0;
            const QModelIndex d = model->index(0, 0);
            for (int r = 0; r < model->rowCount(d); ++r)
                n += inputs->Tree()->isRowHidden(r, d) ? 0 : 1;
            return n;
        };
        const int filtered = visibleInputs();
        // The filter has to leave something and hide something. If it hid nothing, a reload that
        // lost it would give the same count and the checks below would prove nothing.
        QVERIFY(filtered >= 1 && filtered < model->rowCount(dev));
        HalvernTest::deliverEvent(inputs, CEventBean(SvcEvent::DECODER_BINDINGS));
        QCOMPARE(visibleInputs(), filtered);
        // The id is 1000 above this wall's own, so the event is about a wall that is not the one
        // listed here.
        HalvernTest::deliverEvent(inputs, CEventBean(SvcEvent::WALL_CHANGED, kv.lWallId + 1000, 2));
        QCOMPARE(visibleInputs(), filtered);
        QCOMPARE(WallLocalChn::InputIcon("SDI", true).isEmpty(), false);
        // An input type without a picture gives an empty path and not some other type's icon.
        QVERIFY(WallLocalChn::InputIcon("USB", true).isEmpty());
    }

    // "Play on Screen": the ticked camera goes onto the selected window with
    // the stream chosen; the ticks are cleared.
    void tickedChannelsPlayOnTheSelectedWindow()
    {
        auto* operate = new WallOperateForm;
        WallForm page(operate, &host);
        page.RefreshPage();
        const CVideoWallInfo kv = *std::next(m_walls.begin());
        operate->WallButton(kv.lWallId)->TextButton()->click();
        WallScene* canvas = operate->Area()->GetCurScene();
        // An earlier scene may have left the wall without windows.
        if (canvas->Windows().isEmpty())
            canvas->SplitByLayout(0);
        QVERIFY(!canvas->Windows().isEmpty());
        const int wnd = canvas->Windows().first()->WndId();
        // The play button names no target of its own, so the selected pane decides where the
        // camera goes.
        canvas->SelectPane(wnd, 0);
        WallChannelPanel* tree = operate->ChannelPanel();
        // The channel tree may be filled after the page is built. The method waits for the
        // camera's node, as without it there would be nothing to tick.
        QTRY_VERIFY(tree->Model()
                        ->FindIndexById(QVariant::fromValue<qlonglong>(m_cam1), TREE_NODE_CHANNEL)
                        .isValid());
        tree->SetCheckedItems({m_cam1}, TREE_NODE_CHANNEL);
        // Set up before the click, because the stream dialog opens inside it. OK is pressed
        // without touching the choice, so the dialog's preset stream is used.
        HalvernTest::WhenOpen<PlaySelectStream> stream(
            [](PlaySelectStream* dlg) { dlg->findChild<QPushButton*>("btnOK")->click(); });
        HalvernTest::PopCollector pops(&host);
        operate->ChannelSidePanel()->btnToSel->click();
        QVERIFY(stream.opened);
        // The play runs as a task under the waiting cover.
        QTRY_VERIFY_WITH_TIMEOUT(!canvas->IsBusy(), 10000);
        QCOMPARE(pops.all(), QStringList());
        QCOMPARE(canvas->FindScreen(wnd)->Pane(0)->Channel(), m_cam1);
        CVideoWallScene scene;
        QCOMPARE(lib()->VideoWallGetCurScene(kv.lWallId, VIDEO_WALL_KV, scene), 0);
        // The window is looked up by its id, since its place in the library's list need not be
        // that on the canvas. The check that follows keeps a missing window from being read
        // through end().
        const auto played = std::find_if(
            scene.listWnd.begin(), scene.listWnd.end(),
            [wnd](const CVideoWallSceneWndBean& w) { return w.nWndId == wnd; });
        QVERIFY(played != scene.listWnd.end());
        QCOMPARE(played->mapSubWnd[0].lChnId, m_cam1);
        QList<qint64> still;
        // With nothing ticked the call may return false or give an empty list; either one shows
        // that the ticks are gone.
        QVERIFY(!tree->GetCheckedChannels(still, false) || still.isEmpty());
    }

    // The hover preview plays a channel once while the pointer stays on it,
    // and never one the operator may not watch live.
    void hoverPreviewFollowsTheLiveRight()
    {
        auto* operate = new WallOperateForm;
        WallForm page(operate, &host);
        page.RefreshPage();
        WallChannelPanel* tree = operate->ChannelPanel();
        QTRY_VERIFY(tree->Model()
                        ->FindIndexById(QVariant::fromValue<qlonglong>(m_cam1), TREE_NODE_CHANNEL)
                        .isValid());
        const QModelIndex cam = tree->Model()->FindIndexById(QVariant::fromValue<qlonglong>(m_cam1),
                                                             TREE_NODE_CHANNEL);
        // The slot is called directly with a pointer position, so the test needs neither a real
        // mouse nor the hover delay.
        tree->slotPreviewChange(QPoint(100, 100), cam);
        QCOMPARE(tree->PreviewedChannel(), m_cam1);
        QVERIFY(tree->Preview()->isVisible());
        // The preview opens 20 pixels right of and below the pointer, 100 + 20 = 120 each way, and
        // is 280 x 160 in size.
        QCOMPARE(tree->Preview()->geometry(), QRect(120, 120, 280, 160));
        tree->slotHidePreview();
        QVERIFY(!tree->Preview()->isVisible());
        QCOMPARE(tree->PreviewedChannel(), -1LL);

        // The operator gets the menu rights 7 and 8 and nothing for the camera itself, so it is
        // the missing live right that keeps the preview shut.
        CUserBean u;
        u.name = "preview";
        u.password = "Preview-Pw-12";
        u.level = USER_LEVEL_OPERATOR;
        u.menuRights = {7, 8};
        QCOMPARE(lib()->UserAddElement(u), 0);
        // The user changes while the page stays open, with the same tree and the same index. The
        // right must therefore be asked at each hover and not once when the page is built.
        QCOMPARE(lib()->SessionLogout(), 0);
        QCOMPARE(lib()->SessionLogin("preview", "Preview-Pw-12", 0), 0);
        tree->slotPreviewChange(QPoint(100, 100), cam);
        QCOMPARE(tree->PreviewedChannel(), -1LL);
        QVERIFY(!tree->Preview()->isVisible());
        QCOMPARE(lib()->SessionLogout(), 0);
        // The admin is logged in again because the following methods expect his rights.
        QCOMPARE(HalvernTest::loginAdmin(), 0);
    }

    // Adding, renaming and deleting scenes belongs to the wall configuration
    // right: an operator who only works the walls sees the scenes without the
    // buttons, and the library refuses him too.
    void sceneButtonsNeedTheConfigurationRight_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QList<int>>("rights");
        QTest::addColumn<bool>("edits");
        // As the row names tell, 8 is the right to control walls and 7 the right to configure
        // them. Each row has its own user name, because the users are not deleted and both rows
        // store theirs in the same library.
        QTest::newRow("wall control only") << "scenectl" << QList<int>{8} << false;
        QTest::newRow("configuration too") << "scenecfg" << QList<int>{7, 8} << true;
    }
    void sceneButtonsNeedTheConfigurationRight()
    {
        QFETCH(QString, user);
        QFETCH(QList<int>, rights);
        QFETCH(bool, edits);
        CUserBean u;
        u.name = user.toStdString();
        u.password = "Scene-Pw-1234";
        u.level = USER_LEVEL_OPERATOR;
        u.menuRights = std::list<int>(rights.begin(), rights.end());
        QCOMPARE(lib()->UserAddElement(u), 0);
        QCOMPARE(lib()->SessionLogout(), 0);
        QCOMPARE(lib()->SessionLogin(u.name.c_str(), "Scene-Pw-1234", 0), 0);
        {
            // The page is built after the login, so its buttons follow the new user's rights, and
            // the block ends its life before that user logs out.
            auto* operate = new WallOperateForm;
            WallForm page(operate, &host);
            page.RefreshPage();
            const CVideoWallInfo kv = *std::next(m_walls.begin());
            operate->WallButton(kv.lWallId)->TextButton()->click();
            operate->SideBar()->SelectItem(SIDEBAR_BTN_SCENE);
            WallScenePanel* panel = operate->ScenePanel();
            QCOMPARE(panel->AddButton()->isVisibleTo(panel), edits);
            CVideoWallSceneInfo scene;
            scene.strName = "Rights " + u.name;
            const int rc = lib()->VideoWallAddScene(kv.lWallId, scene);
            // The comparison works in both directions: the refusal must come without the
            // configuration right and must not come with it. Hidden buttons alone would not prove
            // that the library checks as well.
            QCOMPARE(rc == SvcErr::NO_PERMISSION, !edits);
            // With the right the scene was really stored, so it is taken away again; a refused one
            // leaves nothing to delete.
            if (edits) {
                std::list<CBatchTaskResult> items(1);
                items.front().lId = scene.lSceneId;
                QCOMPARE(lib()->VideoWallDelScene(kv.lWallId, items), 0);
            }
        }
        QCOMPARE(lib()->SessionLogout(), 0);
        QCOMPARE(HalvernTest::loginAdmin(), 0);
    }

    // A window picked on a wall is not still picked when the operator comes
    // back to that wall from another.
    void wallSwitchDropsTheSelectedWindow()
    {
        auto* operate = new WallOperateForm;
        WallForm page(operate, &host);
        page.RefreshPage();
        const CVideoWallInfo kv = *std::next(m_walls.begin());
        operate->WallButton(kv.lWallId)->TextButton()->click();
        WallScene* canvas = operate->Area()->GetCurScene();
        QVERIFY(!canvas->Windows().isEmpty());
        canvas->SelectPane(canvas->Windows().first()->WndId(), 0);
        // Without a selection at this point the checks at the end would pass whatever the switch
        // does.
        QVERIFY(canvas->GetCurPane());
        // The spy starts after the selection was made, so it records what the two wall switches
        // send and not the selecting itself.
        QSignalSpy changed(canvas, &WallScene::select_changed);
        operate->WallButton(m_walls.front().lWallId)->TextButton()->click();
        operate->WallButton(kv.lWallId)->TextButton()->click();
        // The canvas is the same object as before the switches. The missing selection is thus one
        // that was dropped, and not the blank state of a canvas built anew.
        QCOMPARE(operate->Area()->GetCurScene(), canvas);
        QVERIFY(!canvas->GetCurPane());
        QVERIFY(!canvas->Windows().first()->IsSelected());
        QVERIFY(!changed.isEmpty());
    }

    // Qt Test calls this once after the last method. The service is stopped while the manager
    // still exists, and the manager's instance is deleted after that.
    void cleanupTestCase()
    {
        lib()->CleanupService();
        CServiceManager::DelInstance();
    }
};

HALVERN_TEST_MAIN(TestWallOperateForm)
#include "tst_wall_operate_form.moc"
