// Ticked channels played from the operation page from the selected pane on,
// and sequence resources played from it: in chosen windows by
// their check boxes and the control panel's confirm bar, in the selected
// window's group by a double click, on a decoding-card wall's selected
// window, and across the whole wall with its strip's pause and stop and the
// overlay the stop leaves until the scene is read again.

#include "app/waitingdlg.h"
#include "dialogs/play_select_stream.h"
#include "fake_clock.h"
#include "library_under_test.h"
#include "pop_reader.h"
#include "service_manager.h"
#include "sim_site.h"
#include "test_env.h"
#include "trees/sidebar.h"
#include "views/patrol_panel.h"
#include "wall/wall_add_wall_btn.h"
#include "wall/wall_area.h"
#include "wall/wall_chn_panel.h"
#include "wall/wall_ctrl_panel.h"
#include "wall/wall_ctrl_window.h"
#include "wall/wall_custom_menu.h"
#include "wall/wall_form.h"
#include "wall/wall_operate_form.h"
#include "wall/wall_patrol_progress.h"
#include "wall/wall_query_record.h"
#include "wall/wall_scene.h"
#include "wall_scene_reads.h"
#include "wall_site.h"
#include "when_open.h"
#include "widgets/custom_btn.h"
#include "widgets/custom_check.h"
#include "widgets/treemodel.h"
#include "widgets/treeviewex.h"

#include <QAction>
#include <QCheckBox>
#include <QMenu>
#include <QPushButton>
#include <QtTest>

#include <algorithm>
#include <memory>

using HalvernTest::lib;

namespace {

// The library's binding that holds a window; null when none.
const CPatrolSceneWndsBindInfo* seqBindingOf(const CVideoWallScene& scene, int wnd)
{
    // The first binding that lists the window wins. The result points into the scene's own vector,
    // so it holds only while that scene object lives and its bindings stay unchanged.
    for (const CPatrolSceneWndsBindInfo& b : scene.vecPatrolBind)
        if (std::find(b.vecWndId.begin(), b.vecWndId.end(), wnd) != b.vecWndId.end())
            return &b;
    return nullptr;
}

// A window's binding in the library, as (sequence id, sorted window ids).
QPair<long long, QList<int>> seqBoundAs(long long wallId, int wnd)
{
    // The scene is kept in a named local because seqBindingOf returns a pointer into it; the
    // pointer is read further down, after the call.
    const CVideoWallScene scene = HalvernTest::wallSceneOf(wallId);
    const CPatrolSceneWndsBindInfo* b = seqBindingOf(scene, wnd);
    // A window in no binding gives -1 and an empty list, which is what the tests compare against
    // for an unbound window.
    if (!b)
        return {-1, {}};
    QList<int> ids(b->vecWndId.begin(), b->vecWndId.end());
    // Sorting makes the comparison independent of the order in which the binding stores its
    // windows. The expected lists are written in canvas order, so they match only because the ids
    // from openPage rise in that order.
    std::sort(ids.begin(), ids.end());
    return {b->lPatrolId, ids};
}

// A window of the wall as the library has it; an empty record when it has none.
CVideoWallSceneWndBean windowOf(long long wallId, int wnd)
{
    for (const CVideoWallSceneWndBean& w : HalvernTest::wallSceneOf(wallId).listWnd)
        if (w.nWndId == wnd)
            return w;
    // A missing window does not fail here; the caller sees the default field values and its own
    // comparison has to tell the difference.
    return CVideoWallSceneWndBean();
}

} // namespace

// The tests share one library, two walls, two cameras and two sequences, all set up once in
// initTestCase, while each test builds its own operation page under the common host. Library state
// outlives a page, so a test that binds sequences or starts decoding on the KV wall cleans up
// before it ends, and openPage closes the windows the test before it left open.
class TestWallOperatePlay : public QObject
{
    Q_OBJECT
    QWidget host;
    // The wall on which the tests open their own four windows; the other walls' buttons are
    // checked against m_card.
    CVideoWallInfo m_kv;
    CVideoWallInfo m_card;
    // The camera and sequence ids stay at -1 until initTestCase has filled them, so nothing may
    // use them before that.
    qint64 m_cam1 = -1;
    qint64 m_cam2 = -1;
    long long m_seqA = -1;
    long long m_seqB = -1;

    // Adds an enabled sequence that visits both cameras, first m_cam1 and then m_cam2. Both camera
    // ids must be set before the call.
    long long addSequence(const std::string& name)
    {
        CPatrolBean patrol;
        patrol.name = name;
        patrol.interval = 30;
        patrol.enabled = 1;
        for (qint64 chn : {m_cam1, m_cam2}) {
            CPatrolRes res;
            res.chnId = chn;
            patrol.resList.push_back(res);
        }
        // The library writes the new id into the bean it is given, so the id is read only after
        // the call has returned 0. A failure gives -1, which the check for ids above zero in
        // initTestCase catches.
        return lib()->PatrolAddElement(patrol) == 0 ? patrol.id : -1;
    }

    // The page on the wall, whose canvas holds four windows numbered 1 to 4
    // in canvas order; their ids are returned in that order.
    QList<int> openPage(WallOperateForm* operate, const CVideoWallInfo& wall)
    {
        // Clicking the wall's button makes it the current wall, as an operator would do it; the
        // canvas can be fetched only after that.
        operate->WallButton(wall.lWallId)->TextButton()->click();
        WallScene* canvas = operate->Area()->GetCurScene();
        // The canvas must belong to the requested wall before anything is closed on it. Closing
        // all windows gives the same start whatever an earlier test left behind.
        if (!canvas || canvas->Wall().lWallId != wall.lWallId || canvas->CloseAllWindows() != 0)
            return {};
        // Half the screen's units gives four equal quarters of one screen: top left, top right,
        // bottom left, bottom right. That order is the order of the returned ids, so wnd[2] is the
        // bottom left window.
        const int h = WALL_SCREEN_UNITS / 2;
        if (canvas->AddWindows(
                {QRect(0, 0, h, h), QRect(h, 0, h, h), QRect(0, h, h, h), QRect(h, h, h, h)}, -1)
            != 0)
            return {};
        operate->RefreshCurScene();
        QList<int> ids;
        for (WallScreen* w : canvas->Windows())
            ids << w->WndId();
        // Each failure above returns an empty list, and the callers compare the size with 4, so a
        // page that did not open properly ends the test there.
        return ids;
    }

    // Makes a sequence the panel's current choice, which the play buttons then use. A QVERIFY that
    // fails in a helper like this marks the test as failed but returns only from the helper, so
    // the calling test runs on.
    void selectSequence(WallOperateForm* operate, long long id)
    {
        operate->SequencePanel()->ResetModel();
        QVERIFY(operate->SequencePanel()->Model()->SelectItemById(QVariant(int(id)),
                                                                  TREE_NODE_SEQUENCE));
    }

    // Ticks one window through its check box, which must be on show, so this works only while the
    // page is letting the operator choose windows.
    void tick(WallScene* canvas, int wnd)
    {
        WallScreen* w = canvas->FindScreen(wnd);
        QVERIFY(w && w->CheckBox());
        // The test asks isHidden and not isVisible because most tests never show the host. A child
        // of an unshown window is never visible, while isHidden still tells whether the page has
        // hidden the box itself.
        QVERIFY(!w->CheckBox()->isHidden());
        w->CheckBox()->CheckBox()->click();
        QVERIFY(w->IsChecked());
    }

    // Removes every sequence binding from the wall, so that a later test can count bindings from
    // zero, as checkAllThenCancelBindsNothing does.
    void clearBindings(long long wallId)
    {
        for (const CPatrolSceneWndsBindInfo& b : HalvernTest::wallSceneOf(wallId).vecPatrolBind)
            lib()->VideoWallDeletePatrolToScene(wallId, b.lBindId);
    }

private slots:
    // Qt Test runs this once before the first test; if a check fails here, the tests are not run.
    void initTestCase()
    {
        HalvernTest::WallSite site;
        QVERIFY(HalvernTest::startWallSite(site));
        m_kv = site.kv;
        m_card = site.card;
        m_cam1 = site.cam1;
        m_cam2 = site.cam2;
        // The sequences come after the camera ids because addSequence reads both of them.
        m_seqA = addSequence("Lobby round");
        m_seqB = addSequence("Yard round");
        QVERIFY(m_seqA > 0 && m_seqB > 0);
        host.resize(1400, 900);
    }

    // The ticked channels go to the wall from the selected pane on: "Play on
    // Wall" goes on through the windows numbered after it. Without a selected
    // pane (a wall without windows), or when the stream is cancelled, nothing
    // plays and the ticks stay.
    void tickedChannelsPlayFromTheSelectedPane()
    {
        auto* operate = new WallOperateForm;
        WallForm page(operate, &host);
        page.RefreshPage();
        QCOMPARE(openPage(operate, m_kv).size(), 4);
        WallScene* canvas = operate->Area()->GetCurScene();
        // The wall stays current but has no window left, so there is no selected pane when the
        // play button is pressed.
        QCOMPARE(canvas->CloseAllWindows(), 0);
        WallChannelPanel* tree = operate->ChannelPanel();
        // The channel tree fills in its own time. Ticking before the second camera is in the model
        // would tick fewer than two channels, so the test waits for it.
        QTRY_VERIFY(tree->Model()
                        ->FindIndexById(QVariant::fromValue<qlonglong>(m_cam2), TREE_NODE_CHANNEL)
                        .isValid());
        tree->SetCheckedItems({m_cam1, m_cam2}, TREE_NODE_CHANNEL);
        QList<qint64> ticked;
        HalvernTest::PopCollector pops(&host);
        operate->ChannelSidePanel()->btnToAll->click();
        // The collector keeps every message since it was made. The same one-entry list is compared
        // again at the end of the test, which shows that the later plays raised no message.
        QCOMPARE(pops.all(), QStringList{"Please select a window."});
        QVERIFY(tree->GetCheckedChannels(ticked, false) && ticked.size() == 2);

        const QList<int> wnd = openPage(operate, m_kv);
        QCOMPARE(wnd.size(), 4);
        canvas = operate->Area()->GetCurScene();
        // With the third of four windows selected, two ticked channels fill exactly the third and
        // the fourth.
        canvas->SelectPane(wnd[2], 0);
        {
            // The watcher must exist before the click, since it acts on the dialog when that
            // opens, and its opened flag shows that the dialog really came. The block ends this
            // watcher before the next one, which presses the other button, is made.
            HalvernTest::WhenOpen<PlaySelectStream> stream(
                [](PlaySelectStream* dlg) { dlg->findChild<QPushButton*>("btnCancel")->click(); });
            operate->ChannelSidePanel()->btnToAll->click();
            QVERIFY(stream.opened);
        }
        QVERIFY(!canvas->IsBusy());
        QVERIFY(tree->GetCheckedChannels(ticked, false) && ticked.size() == 2);

        HalvernTest::WhenOpen<PlaySelectStream> stream(
            [](PlaySelectStream* dlg) { dlg->findChild<QPushButton*>("btnOK")->click(); });
        operate->ChannelSidePanel()->btnToAll->click();
        QVERIFY(stream.opened);
        // Playing goes on after the click has returned, so the library is read only once the
        // canvas is no longer busy.
        QTRY_VERIFY_WITH_TIMEOUT(!canvas->IsBusy(), 10000);
        const CVideoWallScene scene = HalvernTest::wallSceneOf(m_kv.lWallId);
        // Gives the channel playing in a window's first pane, or 0 when the pane is missing or
        // plays nothing. The scene is captured by reference and was read once, after playing
        // ended.
        auto played = [&](int w) {
            const CVideoWallSceneSubWndInfo* p = HalvernTest::wallPaneOf(scene, w, 0);
            return p && p->nPlayType != 0 ? p->lChnId : 0LL;
        };
        QCOMPARE(played(wnd[0]), 0LL);
        QCOMPARE(played(wnd[1]), 0LL);
        QCOMPARE(played(wnd[2]), m_cam1);
        QCOMPARE(played(wnd[3]), m_cam2);
        // Once the channels play, the ticks are gone. Both a false return and an empty list count
        // as nothing ticked.
        QVERIFY(!tree->GetCheckedChannels(ticked, false) || ticked.isEmpty());
        QCOMPARE(pops.all(), QStringList{"Please select a window."});
        // Decoding is stopped, and the stop waited for, before the page goes out of scope and the
        // next test takes the same wall.
        canvas->StopAllDecoding();
        QTRY_VERIFY_WITH_TIMEOUT(!canvas->IsBusy(), 10000);
    }

    // The page's requests for the selected pane: a channel's stream plays
    // live there and the control panel takes the pane; a channel's
    // recording search opens for the pane and, cancelled, changes nothing.
    void streamAndRecordingSearchInTheSelectedPane()
    {
        auto* operate = new WallOperateForm;
        WallForm page(operate, &host);
        page.RefreshPage();
        const QList<int> wnd = openPage(operate, m_kv);
        QCOMPARE(wnd.size(), 4);
        WallScene* canvas = operate->Area()->GetCurScene();
        canvas->SelectPane(wnd[1], 0);
        WallPane* pane = canvas->FindScreen(wnd[1])->Pane(0);
        // The page's slot is called directly, without the tree or a menu. It names no window, so
        // the pane selected just before decides where the stream plays.
        operate->OnPlayStream(m_cam2, 1);
        QTRY_VERIFY_WITH_TIMEOUT(!pane->IsBusy(), 10000);
        CVideoWallScene scene = HalvernTest::wallSceneOf(m_kv.lWallId);
        const CVideoWallSceneSubWndInfo* p = HalvernTest::wallPaneOf(scene, wnd[1], 0);
        QVERIFY(p);
        QCOMPARE(p->lChnId, m_cam2);
        QCOMPARE(p->nStream, 1);
        QCOMPARE(p->nPlayType, 2);
        QCOMPARE(operate->CtrlPanel()->CurPane(), pane);

        {
            HalvernTest::WhenOpen<WallQueryRecord> search(
                [](WallQueryRecord* dlg) { dlg->reject(); });
            operate->OnPlayback(m_cam1);
            QVERIFY(search.opened);
        }
        // The pane still has its search dialog after the cancel; only what it plays is left
        // untouched.
        QVERIFY(pane->RecordDialog());
        // Assigning a new scene replaces what p pointed into, so the pane must be looked up again
        // before p is read.
        scene = HalvernTest::wallSceneOf(m_kv.lWallId);
        p = HalvernTest::wallPaneOf(scene, wnd[1], 0);
        QVERIFY(p);
        QCOMPARE(p->lChnId, m_cam2);
        QCOMPARE(p->nPlayType, 2);
        canvas->StopAllDecoding();
        QTRY_VERIFY_WITH_TIMEOUT(!canvas->IsBusy(), 10000);
    }

    // "Play on Screen" lets the operator tick windows; "Ok" binds the
    // sequence to them, taking them out of the binding they were in, and the
    // page leaves the choosing: boxes hidden, the other walls' buttons back.
    void chosenWindowsTakeTheSequence()
    {
        auto* operate = new WallOperateForm;
        WallForm page(operate, &host);
        page.resize(1400, 900);
        page.RefreshPage();
        const QList<int> wnd = openPage(operate, m_kv);
        QCOMPARE(wnd.size(), 4);
        WallScene* canvas = operate->Area()->GetCurScene();
        CPatrolSceneWndsBindInfo old;
        old.lPatrolId = m_seqA;
        // The old group holds the first two windows. The ticks below take the second and the
        // third, so one window changes groups and one joins from none.
        old.vecWndId = {wnd[0], wnd[1]};
        old.nWndCount = 2;
        // The library fills in the binding's id during this call; old.lBindId is compared further
        // down.
        QCOMPARE(lib()->VideoWallStartPatrolToScene(m_kv.lWallId, old), 0);
        // The binding was made in the library without the page taking part, so the page has to
        // read the scene again before its canvas knows about it.
        operate->RefreshCurScene();
        canvas = operate->Area()->GetCurScene();
        QCOMPARE(canvas->GetBindingOfWindow(wnd[1]), old.lBindId);

        selectSequence(operate, m_seqB);
        operate->SequencePanel()->btnPatrolToSel->click();
        WallCtrlPanel* ctrl = operate->CtrlPanel();
        QVERIFY(!ctrl->btnOK->isHidden());
        QVERIFY(!operate->MenuPanel()->CheckAll()->isHidden());
        for (const CVideoWallInfo& w : {m_card}) {
            WallAddWallBtn* other = operate->WallButton(w.lWallId);
            // While windows are being chosen the page stays on this one wall, and adding a
            // sequence is disabled too.
            QVERIFY(other && other->isHidden());
        }
        QVERIFY(!operate->SequencePanel()->btnAdd->isEnabled());
        tick(canvas, wnd[1]);
        tick(canvas, wnd[2]);
        ctrl->btnOK->click();

        // Starting from sequence A on windows 1 and 2, with 2 and 3 ticked for sequence B, A keeps
        // window 1 alone, B has 2 and 3, and window 4 stays unbound.
        QCOMPARE(seqBoundAs(m_kv.lWallId, wnd[0]), qMakePair(m_seqA, QList<int>{wnd[0]}));
        QCOMPARE(seqBoundAs(m_kv.lWallId, wnd[1]), qMakePair(m_seqB, QList<int>{wnd[1], wnd[2]}));
        QCOMPARE(seqBoundAs(m_kv.lWallId, wnd[3]).first, -1LL);
        // The canvas is fetched again after the confirm, so that the checks below look at the one
        // the page shows now.
        canvas = operate->Area()->GetCurScene();
        QVERIFY(ctrl->btnOK->isHidden());
        QVERIFY(operate->MenuPanel()->CheckAll()->isHidden());
        QVERIFY(!operate->WallButton(m_card.lWallId)->isHidden());
        QVERIFY(operate->SequencePanel()->btnAdd->isEnabled());
        for (WallScreen* w : canvas->Windows()) {
            QVERIFY(w->CheckBox()->isHidden());
            QVERIFY(!w->IsChecked());
        }
        // The canvas agrees with the library that both ticked windows are in one binding, not in
        // two bindings of the same sequence.
        QCOMPARE(canvas->GetBindingOfWindow(wnd[2]), canvas->GetBindingOfWindow(wnd[1]));
        clearBindings(m_kv.lWallId);
    }

    // "Check All" ticks every window; "Cancel" leaves the choosing with
    // nothing bound and every box cleared.
    void checkAllThenCancelBindsNothing()
    {
        auto* operate = new WallOperateForm;
        WallForm page(operate, &host);
        page.RefreshPage();
        const QList<int> wnd = openPage(operate, m_kv);
        QCOMPARE(wnd.size(), 4);
        selectSequence(operate, m_seqA);
        operate->SequencePanel()->btnPatrolToSel->click();
        operate->MenuPanel()->CheckAll()->CheckBox()->click();
        WallScene* canvas = operate->Area()->GetCurScene();
        for (WallScreen* w : canvas->Windows())
            QVERIFY(w->IsChecked());
        operate->CtrlPanel()->btnCancel->click();
        // The count comes from the library and not from the page, so it shows that ticking alone
        // binds nothing.
        QCOMPARE(HalvernTest::wallSceneOf(m_kv.lWallId).nPatrolBindCount, 0);
        canvas = operate->Area()->GetCurScene();
        for (WallScreen* w : canvas->Windows())
            QVERIFY(!w->IsChecked() && w->CheckBox()->isHidden());
        QVERIFY(!operate->WallButton(m_card.lWallId)->isHidden());
    }

    // What is missing is said and nothing starts: no sequence chosen, or a
    // wall without windows.
    void missingSequenceOrWindowsIsSaid()
    {
        auto* operate = new WallOperateForm;
        WallForm page(operate, &host);
        page.RefreshPage();
        QCOMPARE(openPage(operate, m_kv).size(), 4);
        HalvernTest::PopCollector pops(&host);
        // An invalid current index leaves the tree without a chosen sequence, whatever the panel
        // had selected on its own.
        operate->SequencePanel()->TreeView()->setCurrentIndex(QModelIndex());
        operate->SequencePanel()->btnPatrolToAll->click();
        QCOMPARE(pops.all(), QStringList{"Please select one sequence resource."});

        selectSequence(operate, m_seqA);
        WallScene* canvas = operate->Area()->GetCurScene();
        QCOMPARE(canvas->CloseAllWindows(), 0);
        // The sequence is chosen now and only the windows are missing. Each of the two buttons
        // reports that once, which brings the collected list to three messages.
        operate->SequencePanel()->btnPatrolToSel->click();
        operate->SequencePanel()->btnPatrolToAll->click();
        QCOMPARE(pops.all(),
                 (QStringList{"Please select one sequence resource.",
                              "Please open window(s) first.", "Please open window(s) first."}));
        QVERIFY(operate->CtrlPanel()->btnOK->isHidden());
        QVERIFY(operate->PatrolCover()->isHidden());
        // Starting from -1 makes the check for 0 below meaningful: the library must have written
        // the value.
        int running = -1, status = -1;
        QCOMPARE(lib()->GetPatrolStatus(m_kv.lWallId, running, status), 0);
        QCOMPARE(running, 0);
    }

    // A double click on a sequence plays it in the selected window's whole
    // group, the old binding gone.
    void doubleClickPlaysInTheSelectedWindowsGroup()
    {
        auto* operate = new WallOperateForm;
        WallForm page(operate, &host);
        page.RefreshPage();
        const QList<int> wnd = openPage(operate, m_kv);
        QCOMPARE(wnd.size(), 4);
        CPatrolSceneWndsBindInfo old;
        old.lPatrolId = m_seqA;
        // The group is the second and fourth windows, which are not neighbours, and only the
        // fourth gets selected. Finding both in the new binding shows that the group was followed
        // and not just the selected window.
        old.vecWndId = {wnd[1], wnd[3]};
        old.nWndCount = 2;
        QCOMPARE(lib()->VideoWallStartPatrolToScene(m_kv.lWallId, old), 0);
        operate->RefreshCurScene();

        WallScene* canvas = operate->Area()->GetCurScene();
        canvas->SelectPane(wnd[3], 0);
        selectSequence(operate, m_seqB);
        // The panel's signal is emitted directly, standing for the double click; the page takes
        // the target from the selected window.
        emit operate->SequencePanel()->play_Patrol(m_seqB);
        QCOMPARE(seqBoundAs(m_kv.lWallId, wnd[3]), qMakePair(m_seqB, QList<int>{wnd[1], wnd[3]}));
        const CVideoWallScene scene = HalvernTest::wallSceneOf(m_kv.lWallId);
        QCOMPARE(scene.nPatrolBindCount, 1);
        // The id differs from the old one, so the group got a new binding and the old one was not
        // changed in place.
        QVERIFY(scene.vecPatrolBind.front().lBindId != old.lBindId);

        // Selecting a window of the group selects its sequence in the panel.
        selectSequence(operate, m_seqA);
        canvas = operate->Area()->GetCurScene();
        // The first window is in no group. Going through it makes the next call a real change of
        // selection, and since sequence A was chosen by hand just before, finding sequence B can
        // only come from selecting the second window.
        canvas->SelectPane(wnd[0], 0);
        canvas->SelectPane(wnd[1], 0);
        COMMON_ID shown = -1;
        QVERIFY(operate->SequencePanel()->GetSelectedPatrol(shown, false));
        QCOMPARE(shown, m_seqB);
        clearBindings(m_kv.lWallId);
    }

    // On a decoding-card wall "Play on Screen" plays in the selected window
    // at once: no boxes, no confirm bar.
    void cardWallPlaysInTheSelectedWindow()
    {
        auto* operate = new WallOperateForm;
        WallForm page(operate, &host);
        page.RefreshPage();
        // The card wall is not opened through openPage: its windows are used as they are, so the
        // test takes the first one and needs at least one to exist.
        operate->WallButton(m_card.lWallId)->TextButton()->click();
        WallScene* canvas = operate->Area()->GetCurScene();
        QVERIFY(canvas && !canvas->Windows().isEmpty());
        HalvernTest::PopCollector pops(&host);
        selectSequence(operate, m_seqA);
        const int wnd = canvas->Windows().first()->WndId();
        canvas->SelectPane(wnd, 0);
        operate->SequencePanel()->btnPatrolToSel->click();
        QVERIFY(operate->CtrlPanel()->btnOK->isHidden());
        QVERIFY(canvas->Windows().first()->CheckBox()->isHidden());
        CVideoWallScene scene;
        QCOMPARE(lib()->VideoWallGetCurScene(m_card.lWallId, VIDEO_WALL_CARD, scene), 0);
        auto w = std::find_if(scene.listWnd.begin(), scene.listWnd.end(),
                              [&](const CVideoWallSceneWndBean& b) { return b.nWndId == wnd; });
        QVERIFY(w != scene.listWnd.end());
        // On this wall the sequence is recorded on the window itself and not in a binding, so the
        // window's record is read here instead of seqBoundAs.
        QCOMPARE(w->lPatrolId, m_seqA);
        QCOMPARE(pops.all(), QStringList());
    }

    // The strip pauses and resumes the selected window's sequence: a binding
    // of windows on a KV wall, the window's own display on a card wall.
    void stripPausesTheWindowsSequence()
    {
        HalvernTest::PopCollector pops(&host);
        auto* operate = new WallOperateForm;
        WallForm page(operate, &host);
        page.RefreshPage();
        const QList<int> wnd = openPage(operate, m_kv);
        QCOMPARE(wnd.size(), 4);
        WallScene* canvas = operate->Area()->GetCurScene();
        canvas->SelectPane(wnd[0], 0);
        selectSequence(operate, m_seqA);
        // The selected window is in no group yet, so the sequence is bound to that one window.
        emit operate->SequencePanel()->play_Patrol(m_seqA);
        QCOMPARE(seqBoundAs(m_kv.lWallId, wnd[0]).first, m_seqA);
        operate->RefreshCurScene();
        canvas = operate->Area()->GetCurScene();
        canvas->SelectPane(wnd[0], 0);
        WallCtrlWindow* strip = operate->CtrlPanel()->WindowPage();
        QVERIFY(!strip->btn_PatrolPause->isHidden());
        // A checked button means the sequence is running and an unchecked one that it is paused.
        // The tooltip names what the next click will do, so it reads "Resume" while paused.
        QVERIFY(strip->btn_PatrolPause->isChecked());
        strip->btn_PatrolPause->click();
        QCOMPARE(windowOf(m_kv.lWallId, wnd[0]).bSeqPaused, 1);
        QVERIFY(!strip->btn_PatrolPause->isChecked());
        QCOMPARE(strip->btn_PatrolPause->toolTip(), QStringLiteral("Resume"));
        strip->btn_PatrolPause->click();
        QCOMPARE(windowOf(m_kv.lWallId, wnd[0]).bSeqPaused, 0);
        QVERIFY(strip->btn_PatrolPause->isChecked());
        QCOMPARE(strip->btn_PatrolPause->toolTip(), QStringLiteral("Pause"));
        clearBindings(m_kv.lWallId);

        operate->WallButton(m_card.lWallId)->TextButton()->click();
        canvas = operate->Area()->GetCurScene();
        QVERIFY(canvas && !canvas->Windows().isEmpty());
        const int card = canvas->Windows().first()->WndId();
        canvas->SelectPane(card, 0);
        selectSequence(operate, m_seqA);
        operate->SequencePanel()->btnPatrolToSel->click();
        QCOMPARE(windowOf(m_card.lWallId, card).lPatrolId, m_seqA);
        canvas->SelectPane(card, 0);
        // The strip is the same object as before, but on the card wall the play button does the
        // pausing, with the same meaning of checked. The paused flag is again read from the
        // window's record in the library.
        QVERIFY(strip->btnPlay->isChecked());
        strip->btnPlay->click();
        QCOMPARE(windowOf(m_card.lWallId, card).bSeqPaused, 1);
        QVERIFY(!strip->btnPlay->isChecked());
        strip->btnPlay->click();
        QCOMPARE(windowOf(m_card.lWallId, card).bSeqPaused, 0);
        QVERIFY(strip->btnPlay->isChecked());
        QCOMPARE(pops.all(), QStringList());
    }

    // "Play on Wall" runs the sequence on the whole wall under its strip;
    // the strip pauses it and stops it, and the stop covers the main window
    // until the wall's state is read again, five seconds at most.
    void wholeWallSequenceRunsPausesAndStops()
    {
        // The clock is declared first and so destroyed last, which keeps it in place for as long
        // as the page and its timers exist.
        HalvernTest::FakeClock clock;
        auto* operate = new WallOperateForm;
        WallForm page(operate, &host);
        page.RefreshPage();
        // Here the host must really be shown: the test checks isVisible and sends mouse clicks,
        // and neither works on a widget of an unshown window.
        host.show();
        QCOMPARE(openPage(operate, m_kv).size(), 4);
        selectSequence(operate, m_seqA);
        // The sequence panel has to be the open side panel, otherwise its button would not be
        // visible for the click.
        operate->SideBar()->SelectItem(SIDEBAR_BTN_PATROL);
        QVERIFY(operate->SequencePanel()->btnPatrolToAll->isVisible());
        QTest::mouseClick(operate->SequencePanel()->btnPatrolToAll, Qt::LeftButton);
        WallPatrolProgress* strip = operate->PatrolCover();
        QVERIFY(!strip->isHidden());
        QVERIFY(operate->IsWallPatrolShown());
        QVERIFY(strip->PauseButton()->isEnabled());
        int running = 0, status = 0;
        QCOMPARE(lib()->GetPatrolStatus(m_kv.lWallId, running, status), 0);
        QCOMPARE(running, 1);
        QCOMPARE(status, 1);

        QTest::mouseClick(strip->PauseButton(), Qt::LeftButton);
        QCOMPARE(lib()->GetPatrolStatus(m_kv.lWallId, running, status), 0);
        // Only a change away from 1, the value while running, is required after the pause; the
        // second click must bring 1 back.
        QVERIFY(status != 1);
        QVERIFY(strip->PauseButton()->isChecked());
        QTest::mouseClick(strip->PauseButton(), Qt::LeftButton);
        QCOMPARE(lib()->GetPatrolStatus(m_kv.lWallId, running, status), 0);
        QCOMPARE(status, 1);

        strip->StopButton()->click();
        QCOMPARE(lib()->GetPatrolStatus(m_kv.lWallId, running, status), 0);
        QCOMPARE(running, 0);
        QVERIFY(strip->isHidden());
        QVERIFY(!operate->IsWallPatrolShown());
        WaitWidget* overlay = operate->WaitOverlay();
        // The overlay belongs to the top-level window and not to the operation page, so it covers
        // more than the page that started the stop.
        QCOMPARE(overlay->parentWidget(), operate->window());
        QVERIFY(!overlay->isHidden());
        // Five seconds of the fake clock are the longest the overlay may stay, so it must be gone
        // after this step without the test really waiting.
        clock.advance(5000);
        QTRY_VERIFY(overlay->isHidden());
        // Reading the wall's state again must not bring the strip back, because the sequence has
        // stopped.
        QVERIFY(strip->isHidden());
    }

    // A renamed camera: the library's channel-change events reach the page
    // in a burst, and a second after the first of them every pane of every
    // wall shows its channel's name again, once.
    void channelChangesRenameThePanesAfterASecond()
    {
        HalvernTest::FakeClock clock;
        auto* operate = new WallOperateForm;
        WallForm page(operate, &host);
        page.RefreshPage();
        host.show();
        const QList<int> wnds = openPage(operate, m_kv);
        QCOMPARE(wnds.size(), 4);
        CVideoWallLiveParam live;
        live.lWallId = m_kv.lWallId;
        live.nWndId = wnds[0];
        live.lChnId = m_cam1;
        // The library starts the stream itself, so the page needs the refresh that follows before
        // its pane shows the camera's name.
        QCOMPARE(lib()->VideoWallRealPlay(live), 0);
        operate->RefreshCurScene();
        WallPane* pane = operate->Area()->GetCurScene()->FindScreen(wnds[0])->Pane(0);
        auto* label = pane->findChild<QLabel*>(QStringLiteral("labelName"));
        QVERIFY(label);
        CChannelBean chn;
        QCOMPARE(lib()->GetChnInfo(m_cam1, chn), 0);
        const QString before = QString::fromStdString(chn.name);
        QCOMPARE(label->text(), before);

        CDeviceBean dev;
        QCOMPARE(lib()->DevGetElement(chn.deviceId, dev), 0);
        const std::string oldName = dev.name;
        // Each rename starts from a copy of the device as first read, so only the name differs and
        // an earlier rename does not add up. The password is sent empty.
        auto rename = [&](const std::string& name) {
            CDeviceBean d = dev;
            d.name = name;
            d.password.clear();
            return lib()->DevModifyElement(d);
        };
        // The channel carries its device's name. That is why renaming the device is enough to
        // rename the camera, and the test depends on it.
        QCOMPARE(chn.name, oldName);
        QCOMPARE(rename(oldName + " east"), 0);
        QCOMPARE(lib()->GetChnInfo(m_cam1, chn), 0);
        QCOMPARE(chn.name, oldName + " east");
        // The change event reaches the page some time after the library call returns. The clock
        // may move only once the refresh is pending, or the second would not be counted from the
        // event.
        QTRY_VERIFY(operate->IsChnRefreshPending());
        clock.advance(500);
        QCOMPARE(rename(oldName + " west"), 0);
        // The second rename comes at 500 ms. At 999 ms the label is still the old one and at 1000
        // ms it changes, so the later event did not restart the wait; otherwise the change would
        // be due at 1500 ms. The label goes straight to "west", the name valid when the refresh
        // runs, without showing "east".
        clock.advance(499);
        QCOMPARE(label->text(), before);
        clock.advance(1);
        QCOMPARE(label->text(), QString::fromStdString(oldName + " west"));
        QVERIFY(!operate->IsChnRefreshPending());

        // The device gets its first name back, as the site is shared, and a further event after a
        // finished refresh must start a new one-second wait.
        QCOMPARE(rename(oldName), 0);
        QTRY_VERIFY(operate->IsChnRefreshPending());
        clock.advance(1000);
        QCOMPARE(label->text(), before);
        lib()->VideoWallStopPlay(m_kv.lWallId, wnds[0], 0);
    }
};

// The class has Q_OBJECT and is defined in a source file, so its generated meta-object code must
// be included here, after the class.
HALVERN_TEST_MAIN(TestWallOperatePlay)
#include "tst_wall_operate_play.moc"
