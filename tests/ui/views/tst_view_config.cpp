// Custom views in the client: the window of a view being edited (its text,
// what a drop does), the view configuration dialog (batch filling, layout
// changes, bound marks, saving) and the view configuration page.

#include "dialogs/page_messages.h"
#include "dialogs/play_select_stream.h"
#include "library_under_test.h"
#include "mouse_input.h"
#include "service_manager.h"
#include "sim_site.h"
#include "svc_codes.h"
#include "test_env.h"
#include "views/patrol_list.h"
#include "views/view_config_dlg.h"
#include "views/view_config_form.h"
#include "views/view_config_pane.h"
#include "widgets/line_edit_ex.h"
#include "widgets/tableview_ex.h"
#include "widgets/treeviewex.h"

#include <QComboBox>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QtTest>

using HalvernTest::lib;

namespace {

// Collects messages and answers questions while it lives. The question texts aren't kept; the
// default answer of 1 is what lets the delete in pageListsCustomViews go ahead.
struct Said
{
    QStringList pops;
    int answer = 1;
    // The sinks capture this object's address, so it has to stay in place and outlive the dialogs
    // of the test.
    Said()
    {
        PageMessages::SetPopSink([this](int, const QString& text) { pops << text; });
        PageMessages::SetAskSink([this](const QString&) { return answer; });
    }
    ~Said()
    {
        PageMessages::SetPopSink(nullptr);
        PageMessages::SetAskSink(nullptr);
    }
};

// The order matters, as tests pick channels by index: with eight recorder channels, chans[0] to
// chans[7] belong to the recorder and chans[8] is the first one of Camera 01.
QList<CHN_ID> videoChannels()
{
    QList<CHN_ID> out;
    for (const char* name : {"NVR 01", "Camera 01", "Camera 02", "Camera 03", "Camera 04"}) {
        std::list<CChannelBean> chans;
        lib()->DevGetChannelList(HalvernTest::deviceNamed(name), CHANNEL_TYPE_VIDEO, 0, chans);
        for (const CChannelBean& c : chans)
            out << c.chnId;
    }
    return out;
}

// Builds the drag of several checked channels. The property names are the contract with the
// window's DropData, and ids go in as qlonglong so that none is cut to 32 bits. The caller owns
// the returned object.
QMimeData* checkedDrag(const QList<CHN_ID>& ids)
{
    auto* data = new QMimeData;
    QVariantList list;
    for (CHN_ID id : ids)
        list << QVariant::fromValue<qlonglong>(id);
    data->setProperty("type", int(TreeViewEx::DRAG_TYPE_CHECKED));
    data->setProperty("id", list);
    return data;
}

// The drag of a single tree node: unlike a checked drag it carries the node's kind, and "id" is
// one number and not a list. The caller owns the result here too.
QMimeData* nodeDrag(int kind, qint64 id)
{
    auto* data = new QMimeData;
    data->setProperty("type", int(TreeViewEx::DRAG_TYPE_NODE));
    data->setProperty("lNodeType", kind);
    data->setProperty("id", QVariant::fromValue<qlonglong>(id));
    return data;
}

} // namespace

// The tests share one login, one channel list and the sequence "Round". The last test changes the
// logged-in user, so it puts the administrator back before it ends.
class ViewConfigTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        HalvernTest::writeSite({{"Recorders", 1}, {"RecorderChannels", 8}, {"Cameras", 4}});
        QCOMPARE(lib()->StartupService(), 0);
        QCOMPARE(HalvernTest::loginAdmin(), 0);
        chans = videoChannels();
        // Eight recorder channels and four cameras give twelve, the largest number a test takes at
        // once (layoutChangeAndSave).
        QVERIFY(chans.size() >= 12);
        CPatrolBean p;
        p.name = "Round";
        CPatrolRes r;
        r.chnId = chans[0];
        p.resList = {r};
        QCOMPARE(lib()->PatrolAddElement(p), 0);
        // The library wrote the id into p when adding it. The tests cast it to int, the type
        // window resources and the bound list use.
        patrolId = p.id;
    }
    void paneTextAndDrops();
    void batchFillStopsAtLastWindow();
    void layoutChangeAndSave();
    void boundMarksFollowWindows();
    void editKeepsIdAndChecksName();
    void channelListChangesTheWindow();
    void batchAddFromTree();
    void pageListsCustomViews();
    void sequenceButtonsNeedTheRight();
    void cleanupTestCase() { CServiceManager::DelInstance(); }

private:
    QList<CHN_ID> chans;
    long long patrolId = -1;
};

// Tests a window without its dialog: the three signals are recorded in lists, which stand in for
// the dialog that would normally act on them.
void ViewConfigTest::paneTextAndDrops()
{
    ViewConfigPane pane;
    // This number comes back in the batch signal below, where it tells from which window the
    // filling starts.
    pane.SetNumber(4);
    QVERIFY(!pane.IsBound());
    CViewRes live;
    live.chnId = chans[8];
    pane.SetRes(live);
    QVERIFY(pane.IsBound());
    CChannelBean c;
    QCOMPARE(lib()->GetChnInfo(chans[8], c), 0);
    QCOMPARE(pane.Text(), QStringLiteral("Live: %1").arg(QString::fromStdString(c.name)));
    CViewRes seq;
    seq.resType = 1;
    seq.patrolId = int(patrolId);
    pane.SetRes(seq);
    QCOMPARE(pane.Text(), QStringLiteral("Sequence: Round"));

    QList<QList<CHN_ID>> batches;
    QList<int> numbers;
    QList<CViewRes> bound, removed;
    // The ids arrive by reference, so they are copied into the list. A failed compare in here
    // leaves only the lambda, but still fails the test.
    connect(&pane, &ViewConfigPane::batch_add, this, [&](QList<CHN_ID>& ids, int s, int n) {
        batches << ids;
        numbers << n;
        QCOMPARE(s, SVC_ANY_STREAM);
    });
    connect(&pane, &ViewConfigPane::bind_res, this,
            [&](ViewConfigPane*, CViewRes r) { bound << r; });
    connect(&pane, &ViewConfigPane::del_res, this, [&](CViewRes r) { removed << r; });

    // Several checked channels travel whole (64-bit) to a batch fill.
    std::unique_ptr<QMimeData> many(checkedDrag({chans[1], chans[9]}));
    QVERIFY(pane.DropData(many.get()));
    QCOMPARE(batches, (QList<QList<CHN_ID>>{{chans[1], chans[9]}}));
    QCOMPARE(numbers, QList<int>{4});
    // One channel replaces the sequence resource, whose mark goes first.
    std::unique_ptr<QMimeData> one(nodeDrag(TREE_NODE_CHANNEL, chans[9]));
    QVERIFY(pane.DropData(one.get()));
    QCOMPARE(removed.size(), 1);
    QCOMPARE(removed[0].resType, 1);
    QCOMPARE(bound.size(), 1);
    QCOMPARE(bound[0].resType, 0);
    QCOMPARE(bound[0].chnId, chans[9]);
    // Other nodes are not taken.
    std::unique_ptr<QMimeData> device(nodeDrag(TREE_NODE_DEVICE, 1));
    QVERIFY(!pane.DropData(device.get()));
    // Closing empties the window and says so.
    pane.SetRes(live);
    // Closing sends two signals: the old resource, so that its mark can go, and an empty one with
    // channel 0 as the new binding.
    pane.OnClose();
    QVERIFY(!pane.IsBound());
    QCOMPARE(removed.last().chnId, chans[8]);
    QCOMPARE(bound.last().chnId, CHN_ID(0));
}

void ViewConfigTest::batchFillStopsAtLastWindow()
{
    ViewConfigDlg dlg(nullptr, nullptr);
    dlg.OnSetLayout(11); // nine windows
    QCOMPARE(dlg.VisibleCount(), 9);
    QList<CHN_ID> ten = chans.mid(0, 10);
    // Starting at window 6 of nine, only windows 6, 7 and 8 are left. They get chans[0] to
    // chans[2], and the other seven channels are dropped.
    dlg.OnDragAdd(ten, 255, 6);
    for (int i = 0; i < 6; ++i)
        QVERIFY(!dlg.Pane(i)->IsBound());
    for (int i = 6; i < 9; ++i) {
        QVERIFY(dlg.Pane(i)->IsBound());
        QCOMPARE(dlg.Pane(i)->Res().chnId, chans[i - 6]);
        // The drop hands over ids alone, so the registration code must have been looked up while
        // filling.
        QVERIFY(!dlg.Pane(i)->Res().regCode.empty());
    }
    // The pane exists although this layout doesn't show it, and filling must not reach it.
    QVERIFY(!dlg.Pane(9)->IsBound());
    QCOMPARE(dlg.SelectedPane(), dlg.Pane(6));
    // Only channels that found a window are marked: chans[3] was the first one left over.
    QVERIFY(dlg.ChannelTree()->IsBound(chans[0]));
    QVERIFY(!dlg.ChannelTree()->IsBound(chans[3]));
}

void ViewConfigTest::layoutChangeAndSave()
{
    Said said;
    ViewConfigDlg dlg(nullptr, nullptr);
    dlg.OnSetLayout(15); // sixteen windows
    QList<CHN_ID> all = chans.mid(0, 12);
    dlg.OnDragAdd(all, 255, 0);
    // Window 9 is not part of the four-window layout chosen next, so the selection has to fall
    // back to the first window.
    dlg.OnSelPane(dlg.Pane(9));
    dlg.OnSetLayout(3); // four windows
    QCOMPARE(dlg.SelectedPane(), dlg.Pane(0));
    // A layout number the dialog doesn't know is ignored and the current one stays.
    dlg.OnSetLayout(77);
    QCOMPARE(dlg.CurrentLayout(), 3);

    dlg.on_btnOK_clicked();
    // Comparing the whole list shows that the layout changes before it, including the refused one,
    // gave no message.
    QCOMPARE(said.pops, QStringList{"Please enter the view name."});
    dlg.NameEdit()->setText(QStringLiteral("Four \u56db"));
    dlg.RemarksEdit()->setPlainText(QStringLiteral("east side"));
    dlg.on_btnOK_clicked();
    QCOMPARE(dlg.result(), int(QDialog::Accepted));

    CViewBean back;
    // The working view carries the id given on saving, which is how the new record is found here.
    QCOMPARE(lib()->ViewGetElement(dlg.WorkingView().id, back), 0);
    QCOMPARE(back.kind, 1);
    QCOMPARE(back.layout, 3);
    QCOMPARE(QString::fromStdString(back.name), QStringLiteral("Four \u56db"));
    QCOMPARE(back.remarks, std::string("east side"));
    // All 64 places are stored whatever the layout; the layout only decides which of them are
    // shown.
    QCOMPARE(int(back.resources.size()), 64);
    for (int i = 0; i < 4; ++i)
        QCOMPARE(back.resources[i].chnId, chans[i]);
    // Windows the smaller layout no longer shows are stored empty.
    QCOMPARE(back.resources[9].chnId, CHN_ID(0));
}

// One channel may sit in several windows while the tree has a single mark for it. The mark has to
// stay until the last of those windows is closed.
void ViewConfigTest::boundMarksFollowWindows()
{
    ViewConfigDlg dlg(nullptr, nullptr);
    dlg.OnSetLayout(3);
    CViewRes res;
    res.chnId = chans[2];
    dlg.OnBindRes(dlg.Pane(0), res);
    dlg.OnBindRes(dlg.Pane(1), res);
    dlg.Pane(0)->OnClose();
    QVERIFY(dlg.ChannelTree()->IsBound(chans[2]));
    dlg.Pane(1)->OnClose();
    QVERIFY(!dlg.ChannelTree()->IsBound(chans[2]));

    // A channel dropped on a window with a sequence resource moves the mark.
    dlg.OnSelPane(dlg.Pane(2));
    QListWidget* list = dlg.PatrolListWidget();
    QVERIFY(list->count() >= 1);
    // Activating a sequence binds it to the selected window, so the selection above has to come
    // first.
    dlg.OnPatrolActivated(list->item(0));
    QCOMPARE(dlg.Pane(2)->Res().resType, 1);
    QCOMPARE(dlg.BoundPatrols(), QList<int>{int(patrolId)});
    std::unique_ptr<QMimeData> one(nodeDrag(TREE_NODE_CHANNEL, chans[5]));
    QVERIFY(dlg.Pane(2)->DropData(one.get()));
    QVERIFY(dlg.BoundPatrols().isEmpty());
    QVERIFY(dlg.ChannelTree()->IsBound(chans[5]));

    // What the sequence list hands to a drag binds that sequence resource.
    QListWidget* patrols = dlg.PatrolListWidget();
    QModelIndexList rows{patrols->model()->index(0, 0)};
    // The model builds the drag data just as it does for a real drag, so the list and DropData are
    // tested against each other. The caller owns the data, hence the unique_ptr.
    std::unique_ptr<QMimeData> dragged(patrols->model()->mimeData(rows));
    QVERIFY(dragged);
    QVERIFY(dlg.Pane(3)->DropData(dragged.get()));
    QCOMPARE(dlg.Pane(3)->Res().resType, 1);
    QCOMPARE(dlg.Pane(3)->Res().patrolId, int(patrolId));
}

// Saving an existing view must update it in place: the id stays the same and a count over all
// views finds that id exactly once.
void ViewConfigTest::editKeepsIdAndChecksName()
{
    Said said;
    CViewBean v;
    v.name = "Stored";
    v.layout = 3;
    for (int i = 0; i < 64; ++i)
        v.resources[i] = CViewRes();
    v.resources[1].chnId = chans[4];
    v.resources[2].resType = 1;
    v.resources[2].patrolId = int(patrolId);
    QCOMPARE(lib()->ViewAddElement(v), 0);
    {
        // The dialog starts from a stored view, so the windows and both kinds of marks have to be
        // restored from its resources before anything is edited.
        ViewConfigDlg dlg(&v, nullptr);
        QVERIFY(!dlg.IsAddMode());
        QCOMPARE(dlg.NameEdit()->text(), QStringLiteral("Stored"));
        QCOMPARE(dlg.Pane(1)->Res().chnId, chans[4]);
        QVERIFY(dlg.ChannelTree()->IsBound(chans[4]));
        QCOMPARE(dlg.BoundPatrols(), QList<int>{int(patrolId)});
        // Blanks count as a name.
        dlg.NameEdit()->setText(QStringLiteral("   "));
        dlg.on_btnOK_clicked();
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        QCOMPARE(dlg.WorkingView().id, v.id);
    }
    std::list<CViewBean> all;
    QCOMPARE(lib()->ViewQueryElement(all, 1), 0);
    const int stored = int(
        std::count_if(all.begin(), all.end(), [&](const CViewBean& x) { return x.id == v.id; }));
    QCOMPARE(stored, 1);
    CViewBean back;
    QCOMPARE(lib()->ViewGetElement(v.id, back), 0);
    QCOMPARE(back.name, std::string("   "));
    QCOMPARE(back.resources[2].patrolId, int(patrolId));
    QVERIFY(said.pops.isEmpty());
}

void ViewConfigTest::channelListChangesTheWindow()
{
    ViewConfigDlg dlg(nullptr, nullptr);
    dlg.OnSetLayout(3);
    CViewRes res;
    res.chnId = chans[8];
    res.streamType = 0;
    // Binding also fills the channel list with the window's resource, which is why a row is there
    // without selecting the window first.
    dlg.OnBindRes(dlg.Pane(3), res);
    PatrolList* list = dlg.ChannelList();
    QCOMPARE(list->RowCount(), 1);
    // The change is made in the list, yet it has to end up in the window's own resource, as that
    // is what gets saved.
    QVERIFY(list->Model()->setData(list->Model()->index(0, PatrolModelEx::COL_STREAM), 2));
    QCOMPARE(dlg.Pane(3)->Res().streamType, 2);
    // Deleting in the list empties the window behind it and takes the tree mark away as well.
    emit list->View()->sigItemDelete();
    QVERIFY(!dlg.Pane(3)->IsBound());
    QVERIFY(!dlg.ChannelTree()->IsBound(chans[8]));
}

void ViewConfigTest::batchAddFromTree()
{
    Said said;
    // The lambda reads this by reference, so changing it before a call decides how the next dialog
    // ends.
    int answer = 2;
    int asked = 0;
    ViewConfigDlg dlg(nullptr, nullptr);
    // The stream is chosen in its dialog, or the dialog cancelled (-1).
    dlg.Modal().AnswerDialogs([&](QDialog& d) {
        auto* choice = qobject_cast<PlaySelectStream*>(&d);
        if (!choice)
            return int(QDialog::Rejected);
        ++asked;
        if (answer < 0)
            return int(QDialog::Rejected);
        // Picks the entry by its stream value and not by its position, so the test doesn't depend
        // on how many streams the box offers.
        choice->StreamCombo()->setCurrentIndex(choice->StreamCombo()->findData(answer));
        // Clicks the real button, so that the dialog's own handler accepts the choice; the result
        // is valid only after that.
        choice->findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
        return choice->result();
    });
    dlg.OnSetLayout(3);
    const QList<qint64> picked{chans[4], chans[5]};
    dlg.ChannelTree()->SetCheckedItems(picked, TREE_NODE_CHANNEL);
    // Without a selected window nothing is asked or filled.
    dlg.OnBatchAdd();
    QCOMPARE(said.pops, QStringList{"Please select a window."});
    QCOMPARE(asked, 0);
    // Cancelled: the windows stay empty and the checks stay.
    dlg.OnSelPane(dlg.Pane(1));
    answer = -1;
    dlg.OnBatchAdd();
    QVERIFY(!dlg.Pane(1)->IsBound());
    // Chosen: the windows from the selected one on get the stream, fitted to
    // the channel: the recorder's channels lack the third stream and get the
    // nearest one they offer.
    answer = 2;
    // The tree isn't checked again: cancelling has kept the marks, and this call works with the
    // same two channels.
    dlg.OnBatchAdd();
    QCOMPARE(asked, 2);
    QList<CHN_ID> filled;
    // Filling starts at the selected window 1, so two channels take windows 1 and 2.
    for (int i = 1; i < 3; ++i) {
        filled << dlg.Pane(i)->Res().chnId;
        // Stream 2 was chosen, but chans[4] and chans[5] are recorder channels, so 1 is stored.
        QCOMPARE(dlg.Pane(i)->Res().streamType, 1);
    }
    // Both lists are sorted, as the order in which the tree returns checked channels is not part
    // of the test.
    std::sort(filled.begin(), filled.end());
    QList<CHN_ID> expected{chans[4], chans[5]};
    std::sort(expected.begin(), expected.end());
    QCOMPARE(filled, expected);
    QList<qint64> still;
    // Once the windows are filled the tree's marks are cleared, and the call returns false because
    // nothing is checked.
    QVERIFY(!dlg.ChannelTree()->GetCheckedChannels(still, false));
}

void ViewConfigTest::pageListsCustomViews()
{
    Said said;
    ViewConfigForm page;
    for (const CViewBean& v : page.Records())
        QCOMPARE(v.kind, 1);
    const int before = page.Records().size();
    CViewBean v;
    v.name = "By event";
    for (int i = 0; i < 64; ++i)
        v.resources[i] = CViewRes();
    QCOMPARE(lib()->ViewAddElement(v), 0);
    // The page learns of the new view through an event, so the compare is retried while the event
    // loop runs.
    QTRY_COMPARE(page.Records().size(), before + 1);
    page.on_btnEdit_clicked();
    QCOMPARE(said.pops.last(), QStringLiteral("Please select one item."));
    // The header's box checks every row and, clicked again, none.
    HalvernTest::clickHeader(page.View()->horizontalHeader(), 0);
    QCOMPARE(page.Model()->GetCheckedIds().size(), page.Records().size());
    HalvernTest::clickHeader(page.View()->horizontalHeader(), 0);
    QVERIFY(page.Model()->GetCheckedIds().isEmpty());
    // Checks the new view alone, so that the delete brings the count back to the old value and
    // leaves views of earlier tests in place.
    page.Model()->SetCheckedIds({v.id});
    page.on_btnDel_clicked();
    QTRY_COMPARE(page.Records().size(), before);
    CViewBean gone;
    QVERIFY(lib()->ViewGetElement(v.id, gone) != 0);
}

void ViewConfigTest::sequenceButtonsNeedTheRight()
{
    Said said;
    CUserBean viewer;
    viewer.name = "viewer";
    viewer.password = "Pass-Word-1";
    viewer.level = USER_LEVEL_OPERATOR;
    viewer.menuRights = {9, 12};
    // The user is added while the administrator is still logged in; only then does the session
    // change hands.
    QCOMPARE(lib()->UserAddElement(viewer), 0);
    QCOMPARE(lib()->SessionLogout(), 0);
    QCOMPARE(lib()->SessionLogin("viewer", "Pass-Word-1", 0), 0);
    {
        // The dialog is created after the login as viewer and lives in its own block, so it is
        // gone before the session changes again.
        ViewConfigDlg dlg(nullptr, nullptr);
        // Sequence resources are shown, but neither offered for change...
        QVERIFY(!dlg.PatrolListWidget()->isHidden());
        // The dialog is never shown, so isVisible() would be false for every child. isHidden()
        // tells whether the button itself was hidden.
        QVERIFY(dlg.PatrolAddButton()->isHidden());
        // ...nor changed when the slot is reached another way.
        QVERIFY(dlg.PatrolListWidget()->count() >= 1);
        // With a row selected, a missing selection can't be what stops the delete; only the user's
        // rights can.
        dlg.PatrolListWidget()->setCurrentRow(0);
        dlg.OnPatrolDelete();
        // The slot gives up silently: no message appears and the sequence is still in the library.
        QVERIFY(said.pops.isEmpty());
        CPatrolBean still;
        QCOMPARE(lib()->PatrolGetElement(patrolId, still), 0);
    }
    QCOMPARE(lib()->SessionLogout(), 0);
    QCOMPARE(HalvernTest::loginAdmin(), 0);
}

// As the Q_OBJECT class lives in this .cpp, the moc include below has to stay after it.
HALVERN_TEST_MAIN(ViewConfigTest)
#include "tst_view_config.moc"
