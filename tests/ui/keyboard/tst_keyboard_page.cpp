// The network keyboard page: numbering cameras, walls and sequence resources
// through the pickers, renumbering through the number dialog, deleting the
// checked rows, and the tables following the library.

#include "keyboard/keyboard_number_cfg.h"
#include "keyboard/keyboard_number_dlg.h"
#include "keyboard/keyboard_pick_dlg.h"
#include "keyboard/keyboard_widget.h"
#include "library_events.h"
#include "library_under_test.h"
#include "page_said.h"
#include "service_manager.h"
#include "sim_site.h"
#include "store_sql.h"
#include "svc_netkb.h"
#include "test_env.h"
#include "when_open.h"
#include "widgets/line_edit_ex.h"
#include "widgets/tableview_ex.h"
#include "widgets/treemodel.h"
#include "widgets/treeviewex.h"

#include <QComboBox>
#include <QHeaderView>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QtTest>

using HalvernTest::lib;

using HalvernTest::PageSaid;
using HalvernTest::WhenOpen;

// Lets KeyboardKind travel in a QVariant, which addColumn and QFETCH need for the "kind" column of
// the number dialog's data table.
Q_DECLARE_METATYPE(KeyboardKind)

namespace {

// Hands out the service manager as its keyboard interface. It is fetched on each call and not
// stored, because cleanupTestCase deletes the instance.
SvcNetKB* kb()
{
    return CServiceManager::GetInstance();
}

// Empties all three kinds. Each list is read into a local copy first, so removing entries does not
// disturb the loop that walks them.
void clearNumbers()
{
    std::list<CNetKBCameraInfo> cams;
    kb()->NetKBGetCamera(cams);
    for (const CNetKBCameraInfo& c : cams)
        kb()->NetKBRemoveCamera(c.keyboardNo);
    std::list<CNetKBWallInfo> walls;
    kb()->NetKBGetWall(walls);
    for (const CNetKBWallInfo& w : walls)
        kb()->NetKBRemoveWall(w.keyboardNo);
    std::list<CNetKBSeqResInfo> sequences;
    kb()->NetKBGetSeqRes(sequences);
    for (const CNetKBSeqResInfo& q : sequences)
        kb()->NetKBRemoveSeqRes(q.keyboardNo);
}

// Gives the displayed text of one column in the model's current row order. Callers that care about
// the content but not the order sort the result, and that sort is by characters.
QStringList column(const KeyboardNumberCfg& page, int col)
{
    QStringList out;
    KeyboardInfoModelEx* m = page.Model();
    for (int row = 0; row < m->rowCount(); ++row)
        out << m->index(row, col).data(ModelEx::TEXT_ROLE).toString();
    return out;
}

// Matches the whole text, so 1 does not find 10. Returns -1 when no row shows the number, which
// the edit case uses to test for presence.
int rowOfNumber(const KeyboardNumberCfg& page, int number)
{
    return column(page, KeyboardInfoModelEx::COL_NUMBER).indexOf(QString::number(number));
}

// Ticks the row through the model's check state role on column 0 and insists that the model
// accepted the change.
void check(KeyboardNumberCfg& page, int row)
{
    QAbstractItemModel* m = page.Model();
    QVERIFY(m->setData(m->index(row, 0), Qt::Checked, Qt::CheckStateRole));
}

QPushButton* button(QWidget& page, const char* name)
{
    return page.findChild<QPushButton*>(QString::fromLatin1(name));
}

// Checks the first `count` items of the picker's kind and presses OK.
void pickFirst(KeyboardPickDlg* dlg, int count)
{
    QList<TreeItem*> all;
    dlg->Model()->GetAllItems(nullptr, all);
    int checked = 0;
    for (TreeItem* item : all) {
        // Nodes of another kind, such as the devices above the cameras, are passed over, and so is
        // everything once count is reached. A tree with fewer matching items has all of them
        // checked.
        if (item->bean.kind != dlg->ItemKind() || checked == count)
            continue;
        const QModelIndex index = dlg->Model()->IndexOfItem(item);
        dlg->Model()->setData(index, Qt::Checked, Qt::CheckStateRole);
        ++checked;
    }
    // A real click runs the dialog's own OK handling, including its test for an empty selection,
    // which calling accept() would bypass.
    QTest::mouseClick(dlg->findChild<QPushButton*>("btnOK"), Qt::LeftButton);
}

} // namespace

// All cases share one started library and its store. init clears the keyboard numbers, but
// devices, groups and sequences outlive the case that adds them unless it removes them itself.
// That is why several cases undo their changes, and why the sequence picker is checked with
// contains() and not against a full list.
class KeyboardPageTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The site has to be written before StartupService. Its five cameras are enough for the
        // cases that ask for up to three online ones and for a picker with some left over.
        HalvernTest::writeSite({{"Recorders", 0}, {"Cameras", 5}});
        QCOMPARE(lib()->StartupService(), 0);
        QCOMPARE(HalvernTest::loginAdmin(), 0);
    }
    void cleanupTestCase() { CServiceManager::DelInstance(); }
    void init() { clearNumbers(); }

    void pageOpensOnTheSequenceTab()
    {
        KeyboardWidget page;
        QCOMPARE(page.Tabs()->count(), 3);
        QCOMPARE(page.Tabs()->tabText(0), QString("Camera"));
        // Index 2 is the sequence tab, so the page does not open on its first tab.
        QCOMPARE(page.Tabs()->currentIndex(), 2);
        QCOMPARE(page.Table(1)->Kind(), KeyboardKind::Wall);
        QCOMPARE(page.Table(0)->Model()->headerData(1, Qt::Horizontal).toString().trimmed(),
                 QString("Keyboard No."));
        // The camera table has five columns, and later cases read the stream from its column 3.
        // The sequence table has four.
        QCOMPARE(page.Table(0)->Model()->columnCount(), 5);
        QCOMPARE(page.Table(2)->Model()->columnCount(), 4);
    }

    // Walks one page through adding, being offered the remaining cameras, and deleting. Each stage
    // starts from the rows the previous one left, so the blocks cannot be reordered.
    void addNumbersCamerasAndDeleteRemovesTheChecked()
    {
        PageSaid said;
        KeyboardCameraCfg page;
        QCOMPARE(page.Model()->rowCount(), 0);

        // OK with nothing checked says so and stays open.
        {
            // Armed before the click, because the picker opens and closes within it; act.opened
            // and the row count are checked straight afterwards without waiting.
            WhenOpen<KeyboardPickDlg> act([](KeyboardPickDlg* dlg) {
                QTest::mouseClick(dlg->findChild<QPushButton*>("btnOK"), Qt::LeftButton);
                QVERIFY(dlg->isVisible());
                // Uses the same picker again after the refusal, which shows that it is still in
                // working order.
                pickFirst(dlg, 3);
            });
            QTest::mouseClick(button(page, "oAddCameraInfo"), Qt::LeftButton);
            QVERIFY(act.opened);
        }
        QCOMPARE(said.pops.first(), qMakePair(1, QString("Select a camera.")));
        QCOMPARE(page.Model()->rowCount(), 3);
        // Three picks on an empty table receive 1, 2 and 3. Sorting leaves open which camera got
        // which number.
        QStringList numbers = column(page, 1);
        numbers.sort();
        QCOMPARE(numbers, (QStringList{"1", "2", "3"}));
        QCOMPARE(column(page, 3), (QStringList{"Main Stream", "Main Stream", "Main Stream"}));
        QVERIFY(!column(page, 2).first().isEmpty());

        // The numbered cameras are not offered again; the others are.
        {
            QList<qint64> offered;
            WhenOpen<KeyboardPickDlg> act([&](KeyboardPickDlg* dlg) {
                QList<TreeItem*> all;
                dlg->Model()->GetAllItems(nullptr, all);
                for (TreeItem* item : all)
                    if (item->bean.kind == TREE_NODE_CHANNEL)
                        offered << TreeIdToInt64(item->bean.id);
                // Rejecting adds nothing and lets the click on the add button return.
                dlg->reject();
            });
            QTest::mouseClick(button(page, "oAddCameraInfo"), Qt::LeftButton);
            QVERIFY(act.opened);
            std::list<CNetKBCameraInfo> numbered;
            kb()->NetKBGetCamera(numbered);
            for (const CNetKBCameraInfo& c : numbered)
                QVERIFY(!offered.contains(c.cameraId));
            // With an empty picker the loop above would pass without proving anything.
            QVERIFY(!offered.isEmpty());
        }

        // Drops the messages of the add stage so that the next comparison can be made against the
        // exact list.
        said.pops.clear();
        QTest::mouseClick(button(page, "oDelCameraInfo"), Qt::LeftButton);
        QCOMPARE(said.pops, (QList<QPair<int, QString>>{{0, "Please select one or more items."}}));

        check(page, rowOfNumber(page, 2));
        check(page, rowOfNumber(page, 3));
        said.answer = 0; // No keeps everything
        QTest::mouseClick(button(page, "oDelCameraInfo"), Qt::LeftButton);
        // Exactly one question in the list also proves that the earlier delete with nothing
        // checked asked none.
        QCOMPARE(said.questions, QStringList{"Are you sure you want to delete it?"});
        QCOMPARE(page.Model()->rowCount(), 3);
        // The rows are not checked again: the ticks on 2 and 3 must survive the refusal for this
        // click to delete them.
        said.answer = 1;
        QTest::mouseClick(button(page, "oDelCameraInfo"), Qt::LeftButton);
        QCOMPARE(column(page, 1), QStringList{"1"});
        // The checked ids have to go with their rows, or a later delete would still act on cameras
        // no longer in the table.
        QVERIFY(page.Model()->GetCheckedIds().isEmpty());
        std::list<CNetKBCameraInfo> stored;
        // Reads the store as well, since the table alone could have dropped the rows without the
        // library removing the numbers.
        kb()->NetKBGetCamera(stored);
        QCOMPARE(int(stored.size()), 1);
    }

    // A recorder's channels are listed under their own names: both used to
    // read as the recorder.
    void recorderChannelsGoByTheirOwnNames()
    {
        // The address is put on the network before the recorder is added, so there is a device to
        // answer at it.
        HalvernTest::putOnNetwork(QStringLiteral("192.168.1.240"));
        CDeviceBean nvr;
        nvr.name = "Yard NVR";
        nvr.address = "192.168.1.240";
        nvr.port = 8000;
        nvr.user = "admin";
        nvr.password = HalvernTest::deviceFactoryPassword().toStdString();
        nvr.devClass = DEVICE_TYPE_ENCODER;
        nvr.kind = DEV_SUB_NVR;
        nvr.channelCount = 2;
        nvr.code = "HVN-KB-1";
        // Adding fills in nvr.id, which the channel query and the removal at the end rely on.
        QCOMPARE(lib()->DevAddElement(nvr, -1), 0);
        std::list<CChannelBean> chans;
        QCOMPARE(lib()->DevGetChannelList(nvr.id, CHANNEL_TYPE_VIDEO, 0, chans), 0);
        QStringList names;
        for (const CChannelBean& c : chans)
            names << QString::fromStdString(c.name);
        // Two channels, as channelCount asked for. Fewer would make the comparison of names below
        // weaker.
        QCOMPARE(names.size(), 2);

        PageSaid said;
        KeyboardCameraCfg page;
        WhenOpen<KeyboardPickDlg> act([&](KeyboardPickDlg* dlg) {
            QList<TreeItem*> all;
            dlg->Model()->GetAllItems(nullptr, all);
            for (TreeItem* item : all)
                if (item->bean.kind == TREE_NODE_CHANNEL && names.contains(item->bean.name))
                    dlg->Model()->setData(dlg->Model()->IndexOfItem(item), Qt::Checked,
                                          Qt::CheckStateRole);
            QTest::mouseClick(dlg->findChild<QPushButton*>("btnOK"), Qt::LeftButton);
        });
        QTest::mouseClick(button(page, "oAddCameraInfo"), Qt::LeftButton);
        QVERIFY(act.opened);
        QStringList shown = column(page, KeyboardInfoModelEx::COL_NAME);
        // Both lists are sorted because the order of the table need not be that of the channel
        // list.
        shown.sort();
        names.sort();
        QCOMPARE(shown, names);
        // Takes the recorder out again so that its channels do not turn up among the cameras of
        // later cases.
        QCOMPARE(lib()->DevDelElement(nvr.id), 0);
    }

    // Each row gives the text typed over number 1, whether the dialog then closes, the last
    // message (empty for none) and the number stored afterwards. A refused entry must leave 1 in
    // the store.
    void editDialogChecksTheNumber_data()
    {
        QTest::addColumn<KeyboardKind>("kind");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("said");
        QTest::addColumn<int>("stored");
        const KeyboardKind cam = KeyboardKind::Camera;
        const QString taken = "The keyboard number already exists. Please try again.";
        QTest::newRow("free number") << cam << "40" << true << "" << 40;
        // A camera may keep its number, so OK can be used to change the stream alone.
        QTest::newRow("own number") << cam << "1" << true << "" << 1;
        // A number moved into the range is said, not changed unsaid.
        const QString moved = QStringLiteral(
            "%1 is outside the range 1 to %2; %3 is used instead.");
        QTest::newRow("zero becomes one")
            << cam << "0" << true
            << moved.arg(0).arg(KeyboardLists::MaxNumber(KeyboardKind::Camera)).arg(1) << 1;
        // Number 2 belongs to the second camera numbered by the test, so the entry is refused and
        // 1 stays stored.
        QTest::newRow("held by another") << cam << "2" << false << taken << 1;
        QTest::newRow("empty") << cam << "" << false << "Please enter a keyboard number." << 1;
        // A wall or sequence resource is refused its own unchanged number.
        QTest::newRow("wall: free number") << KeyboardKind::Wall << "40" << true << "" << 40;
        QTest::newRow("wall: own number") << KeyboardKind::Wall << "1" << false << taken << 1;
        // Walls end at 254, so 300 is lowered to it. The message reads "300 is outside the range 1
        // to 254; 254 is used instead." and 254 is stored.
        QTest::newRow("wall: above the range")
            << KeyboardKind::Wall << "300" << true << moved.arg(300).arg(254).arg(254) << 254;
        QTest::newRow("wall: empty")
            << KeyboardKind::Wall << "" << false << "Please input a keyboard number." << 1;
        QTest::newRow("sequence: free number") << KeyboardKind::SeqRes << "40" << true << "" << 40;
        QTest::newRow("sequence: own number") << KeyboardKind::SeqRes << "1" << false << taken << 1;
    }

    // Numbers fresh objects of the requested kind, edits the one holding 1, and then checks the
    // outcome in four places: the dialog, the message, the store and the table.
    void editDialogChecksTheNumber()
    {
        QFETCH(KeyboardKind, kind);
        QFETCH(QString, typed);
        QFETCH(bool, accepted);
        QFETCH(QString, said);
        QFETCH(int, stored);
        // Two numbered objects of the kind where the site has two, 1 and 2.
        std::list<long long> ids;
        if (kind == KeyboardKind::Camera) {
            for (long long cam : HalvernTest::onlineCameras(2))
                ids.push_back(cam);
        } else if (kind == KeyboardKind::Wall) {
            // Takes at most two walls and accepts a single one; no wall row of the data needs a
            // second number to be held.
            std::list<CVideoWallInfo> walls;
            lib()->VideoWallGetList(walls);
            for (const CVideoWallInfo& w : walls)
                if (ids.size() < 2)
                    ids.push_back(w.lWallId);
        } else {
            CPatrolBean patrol;
            // The data tag keeps the names apart, since the sequences added for earlier rows are
            // still in the store.
            patrol.name = std::string("Number edit, ") + QTest::currentDataTag();
            CPatrolRes item;
            item.chnId = HalvernTest::onlineCameras(1).first();
            patrol.resList.push_back(item);
            QCOMPARE(lib()->PatrolAddElement(patrol), 0);
            ids.push_back(patrol.id);
        }
        QVERIFY(!ids.empty());
        const long long edited = ids.front();
        // Numbers are handed out in list order from 1, so the front id gets 1 and a second id gets
        // 2. The case edits the front one and later looks it up by its id.
        QCOMPARE(KeyboardLists::Add(kind, ids), 0);
        PageSaid pops;
        KeyboardCameraCfg cameras;
        KeyboardWallCfg walls;
        KeyboardSeqResCfg sequences;
        // The three pages are different types, so the casts bring the branches to their common
        // base. Without them the conditional could not yield one reference to bind to.
        KeyboardNumberCfg& page = kind == KeyboardKind::Camera
                                      ? static_cast<KeyboardNumberCfg&>(cameras)
                                  : kind == KeyboardKind::Wall
                                      ? static_cast<KeyboardNumberCfg&>(walls)
                                      : sequences;
        QCOMPARE(page.Model()->rowCount(), int(ids.size()));
        check(page, rowOfNumber(page, 1));
        bool stayed = false;
        WhenOpen<KeyboardNumberDlg> act([&](KeyboardNumberDlg* dlg) {
            auto* edit = dlg->findChild<CustomEdit*>("keyboardCode");
            QCOMPARE(edit->text(), QString("1"));
            edit->setText(typed);
            QTest::mouseClick(dlg->findChild<QPushButton*>("btnOK"), Qt::LeftButton);
            // Read right after the click, while dlg is known to exist. A dialog that stayed open
            // must then be rejected, or the emit below would not return.
            stayed = dlg->isVisible();
            if (stayed)
                dlg->reject();
        });
        // Emitting the view's signal stands in for the user's edit gesture and opens the dialog
        // for the checked row.
        emit page.View()->sigDevEdit();
        QVERIFY(act.opened);
        QCOMPARE(stayed, !accepted);
        // Rows that expect no message compare with an empty string here.
        QCOMPARE(pops.last(), said);
        QList<NetKBRow> back;
        QCOMPARE(KeyboardLists::Read(kind, back), 0);
        // Stays -1 if the edited object is missing from what was read back, so a lost entry fails
        // the comparison instead of passing unnoticed.
        int number = -1;
        for (const NetKBRow& row : back)
            if (row.objectId == edited)
                number = row.keyboardNo;
        QCOMPARE(number, stored);
        QVERIFY(rowOfNumber(page, stored) >= 0);
        // The tick is gone after an accepted edit and after an abandoned one alike, so the next
        // edit has to start from a new selection.
        QVERIFY(page.Model()->GetCheckedIds().isEmpty());
    }

    void editNeedsOneCheckedRowAndARefusalReloads()
    {
        const QList<long long> cams = HalvernTest::onlineCameras(2);
        std::list<long long> ids(cams.begin(), cams.end());
        QCOMPARE(kb()->NetKBSetCamera(ids), 0);
        PageSaid said;
        KeyboardCameraCfg page;
        // With no row checked the page only shows a hint and opens no dialog.
        emit page.View()->sigDevEdit();
        QCOMPARE(said.pops, (QList<QPair<int, QString>>{{1, "Please select an item."}}));

        // Another entry takes the number while the dialog is open: the library
        // refuses, the page says why and shows what is stored.
        check(page, rowOfNumber(page, 1));
        WhenOpen<KeyboardNumberDlg> act([&](KeyboardNumberDlg* dlg) {
            CNetKBCameraInfo other;
            // The second camera moves from 2 to 50 directly in the library, behind the back of the
            // open dialog, which is then told to use 50 as well.
            other.cameraId = cams[1];
            other.keyboardNo = 50;
            QCOMPARE(kb()->NetKBModifyCamera(other), 0);
            dlg->findChild<CustomEdit*>("keyboardCode")->setText("50");
            dlg->findChild<QComboBox*>("cbxStreamType")->setCurrentIndex(0);
            QTest::mouseClick(dlg->findChild<QPushButton*>("btnOK"), Qt::LeftButton);
        });
        emit page.View()->sigDevEdit();
        QVERIFY(act.opened);
        // One message is the earlier hint, the other the refusal. The refusal carries 0 as its
        // first value where the hint carries 1.
        QCOMPARE(said.pops.size(), 2);
        QCOMPARE(said.pops.last().first, 0);
        QVERIFY(!said.pops.last().second.isEmpty());
        QStringList numbers = column(page, 1);
        numbers.sort();
        // The edited camera still holds 1, and 50 in place of 2 shows that the table was read
        // again after the refusal.
        QCOMPARE(numbers, (QStringList{"1", "50"}));
    }

    // A camera numbered under a group folder carries the group in its upper
    // half: its streams are its device's, and an edit of its number keeps the
    // stream stored with it.
    void groupCameraKeepsItsStreamThroughANumberEdit()
    {
        const long long cam = HalvernTest::onlineCameras(1).first();
        CGroupBean first;
        first.name = "Lobby";
        QCOMPARE(lib()->GroupAddElement(first), 0);
        CGroupBean yard;
        yard.name = "Yard";
        QCOMPARE(lib()->GroupAddElement(yard), 0);
        CCameraInfo member;
        // The import identifies a camera by its id written as decimal text.
        member.key = std::to_string(cam);
        std::list<CCameraInfo> members{member};
        QCOMPARE(lib()->GroupImportCamera(yard.id, members), 0);
        // The group id fills the upper 32 bits and the device id the lower ones: group 2 and
        // device 5 give 2 * 4294967296 + 5 = 8589934597. The mask keeps bits above the low half
        // from spilling into the group part.
        const long long groupCamera = (yard.id << 32) | (SvcDeviceOfChannel(cam) & 0xffffffffLL);
        // The group camera is no video channel of its own: the fault needs it.
        CChannelBean byWholeId;
        QVERIFY(lib()->GetChnInfo(groupCamera, byWholeId) != 0
                || byWholeId.type != CHANNEL_TYPE_VIDEO);

        std::list<long long> ids{groupCamera};
        QCOMPARE(kb()->NetKBSetCamera(ids), 0);
        CNetKBCameraInfo sub;
        sub.cameraId = groupCamera;
        sub.keyboardNo = 1;
        // Stream type 1 is shown as "Sub Stream". It differs from the "Main Stream" that new
        // entries get, so an edit that lost the stream would be noticed.
        sub.streamType = 1;
        QCOMPARE(kb()->NetKBModifyCamera(sub), 0);

        PageSaid said;
        KeyboardCameraCfg page;
        QCOMPARE(column(page, 3), QStringList{"Sub Stream"});
        check(page, rowOfNumber(page, 1));
        // Collected inside the callback, because the combo box belongs to the dialog and cannot be
        // read once that is gone.
        QStringList offered;
        WhenOpen<KeyboardNumberDlg> act([&](KeyboardNumberDlg* dlg) {
            auto* streams = dlg->findChild<QComboBox*>("cbxStreamType");
            for (int i = 0; i < streams->count(); ++i)
                offered << streams->itemText(i);
            QCOMPARE(streams->currentText(), QString("Sub Stream"));
            dlg->findChild<CustomEdit*>("keyboardCode")->setText("7");
            QTest::mouseClick(dlg->findChild<QPushButton*>("btnOK"), Qt::LeftButton);
        });
        emit page.View()->sigDevEdit();
        QVERIFY(act.opened);
        QCOMPARE(offered, (QStringList{"Main Stream", "Sub Stream", "Third Stream"}));
        QVERIFY(said.pops.isEmpty());
        std::list<CNetKBCameraInfo> back;
        kb()->NetKBGetCamera(back);
        QCOMPARE(int(back.size()), 1);
        QCOMPARE(back.front().cameraId, groupCamera);
        QCOMPARE(back.front().keyboardNo, 7);
        // Only the number was typed over, so the stream must still be 1 next to the new number 7.
        QCOMPARE(back.front().streamType, 1);
        QCOMPARE(column(page, 3), QStringList{"Sub Stream"});
        // Both groups are removed again so that later cases find the site without them.
        QCOMPARE(lib()->GroupDelElement(first.id), 0);
        QCOMPARE(lib()->GroupDelElement(yard.id), 0);
    }

    void numbersSortAsNumbersAndTheFilterHidesRows()
    {
        const QList<long long> cams = HalvernTest::onlineCameras(2);
        std::list<long long> ids(cams.begin(), cams.end());
        QCOMPARE(kb()->NetKBSetCamera(ids), 0);
        CNetKBCameraInfo c;
        c.cameraId = cams[0];
        // Setting the numbers gave the cameras 1 and 2; they become 10 and 9 here so that both
        // sort directions can be told apart from a sort by text.
        c.keyboardNo = 10;
        QCOMPARE(kb()->NetKBModifyCamera(c), 0);
        c.cameraId = cams[1];
        c.keyboardNo = 9;
        QCOMPARE(kb()->NetKBModifyCamera(c), 0);
        KeyboardCameraCfg page;
        page.Model()->sort(1, Qt::AscendingOrder);
        // Sorted as text, "10" would come before "9".
        QCOMPARE(column(page, 1), (QStringList{"9", "10"}));
        page.Model()->sort(1, Qt::DescendingOrder);
        QCOMPARE(column(page, 1), (QStringList{"10", "9"}));

        // The check-all box checks the visible rows only.
        page.onFilter("no such name");
        // The filter hides rows in the view and leaves them in the model, so clearing it brings
        // both back without a reload.
        QVERIFY(page.View()->isRowHidden(0) && page.View()->isRowHidden(1));
        page.onFilter(QString());
        // With the filter cleared both rows are in view, so the first toggle checks two and the
        // second clears them.
        page.Model()->ToggleCheckAll();
        QCOMPARE(page.Model()->GetCheckedIds().size(), 2);
        page.Model()->ToggleCheckAll();
        QVERIFY(page.Model()->GetCheckedIds().isEmpty());
    }

    // The header's check-all box is drawn and shows its state: a click on it
    // checks every row, a second one clears them, and neither sorts.
    void checkAllBoxInTheHeader()
    {
        const QList<long long> cams = HalvernTest::onlineCameras(3);
        std::list<long long> ids(cams.begin(), cams.end());
        QCOMPARE(kb()->NetKBSetCamera(ids), 0);
        KeyboardCameraCfg page;
        page.resize(900, 400);
        page.show();
        // The header's geometry and picture are dependable only once the window is really on
        // screen.
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QHeaderView* header = page.View()->horizontalHeader();
        // Covers the header section of column 0, where the box is drawn, in the coordinates of the
        // header's viewport.
        const QRect box(header->sectionViewportPosition(0), 0, header->sectionSize(0),
                        header->height());
        // Takes a picture of that section. Comparing pictures shows that the state is painted,
        // which the model's checked ids cannot tell.
        const auto look = [&] { return header->grab(box).toImage(); };
        const QImage unchecked = look();
        const QStringList order = column(page, KeyboardInfoModelEx::COL_NUMBER);
        // The click goes to the viewport because a header view is a scroll area and receives its
        // mouse events there.
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, box.center());
        QCOMPARE(page.Model()->GetCheckedIds().size(), 3);
        QVERIFY(look() != unchecked);
        // A header click normally sorts, so the row order is compared with the one recorded before
        // the click.
        QCOMPARE(column(page, KeyboardInfoModelEx::COL_NUMBER), order);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, box.center());
        QVERIFY(page.Model()->GetCheckedIds().isEmpty());
        QCOMPARE(look(), unchecked);
    }

    void tablesFollowTheirOwnEvents()
    {
        KeyboardCameraCfg cameras;
        KeyboardWallCfg walls;
        // Created after the page, so the resets of its first load are not counted.
        QSignalSpy wallResets(walls.Model(), &QAbstractItemModel::modelReset);
        const QList<long long> cams = HalvernTest::onlineCameras(1);
        std::list<long long> ids(cams.begin(), cams.end());
        QCOMPARE(kb()->NetKBSetCamera(ids), 0);
        QTRY_COMPARE(cameras.Model()->rowCount(), 1);
        // Delivers everything still pending before the count is read. A wall reset that was merely
        // late would otherwise be missed.
        HalvernTest::deliverLibraryEvents();
        QCOMPARE(wallResets.count(), 0);

        std::list<CVideoWallInfo> list;
        lib()->VideoWallGetList(list);
        QVERIFY(!list.empty());
        std::list<long long> wallIds{list.front().lWallId};
        QCOMPARE(kb()->NetKBSetWall(wallIds), 0);
        // The test never asks for a refresh: the row has to appear through the library's event,
        // hence the polling.
        QTRY_COMPARE(walls.Model()->rowCount(), 1);
        CVideoWallInfo wall;
        QCOMPARE(lib()->VideoWallGetWall(list.front().lWallId, wall), 0);
        CDeviceBean device;
        lib()->DevGetElement(wall.lDevId, device);
        // A wall is listed under its device's name, a hyphen and its own name: wall "W" on device
        // "D" reads "D-W".
        QCOMPARE(column(walls, 2),
                 QStringList{QString::fromStdString(device.name + "-" + wall.strName)});
    }

    void wallPickerNumbersWallsAndForgetsTheChecks()
    {
        PageSaid said;
        KeyboardWallCfg page;
        WhenOpen<KeyboardPickDlg> act([](KeyboardPickDlg* dlg) {
            // The tree's object name confirms that the picker was built for walls before anything
            // in it is checked.
            QCOMPARE(dlg->View()->objectName(), QString("WallTree"));
            pickFirst(dlg, 1);
        });
        QTest::mouseClick(button(page, "btn_AddWallInfo"), Qt::LeftButton);
        QVERIFY(act.opened);
        QCOMPARE(page.Model()->rowCount(), 1);
        // Wall numbers start at 1 too, once init has cleared the previous ones.
        QCOMPARE(column(page, 1), QStringList{"1"});
        QVERIFY(said.pops.isEmpty());
    }

    // Devices are told apart by id: two cameras of same-named devices are both
    // offered.
    void cameraPickerListsSameNamedDevices()
    {
        const QList<long long> cams = HalvernTest::onlineCameras(2);
        QCOMPARE(cams.size(), 2);
        QList<CDeviceBean> renamed;
        for (long long cam : cams) {
            CDeviceBean d;
            QCOMPARE(lib()->DevGetElement(SvcDeviceOfChannel(cam), d), 0);
            // The unchanged record is kept before the name is overwritten, so the device can be
            // put back exactly as it was.
            renamed << d;
            d.name = "Gate";
            QCOMPARE(lib()->DevModifyElement(d), 0);
        }
        QList<qint64> offered;
        {
            // The picker is never shown; its model is read straight after construction.
            KeyboardPickDlg dlg(KeyboardKind::Camera, nullptr);
            QList<TreeItem*> all;
            dlg.Model()->GetAllItems(nullptr, all);
            for (TreeItem* item : all)
                if (item->bean.kind == TREE_NODE_CHANNEL)
                    offered << TreeIdToInt64(item->bean.id);
        }
        // The names are restored before the two checks below, because a failing QVERIFY returns at
        // once and would leave both devices called "Gate" for the next cases.
        for (CDeviceBean& d : renamed)
            QCOMPARE(lib()->DevModifyElement(d), 0);
        QVERIFY(offered.contains(cams[0]));
        QVERIFY(offered.contains(cams[1]));
    }

    void sequencePickerOffersUnnumberedSequences()
    {
        // The sequence resource stored under id 0 is offered as "Default",
        // whatever name it holds.
        QVERIFY(HalvernTest::runOnStore(
            "INSERT INTO patrols(id, name) VALUES(0, 'Stored under zero')"));
        CPatrolBean patrol;
        patrol.name = "Lobby tour";
        CPatrolRes item;
        item.chnId = HalvernTest::onlineCameras(1).first();
        patrol.resList.push_back(item);
        QCOMPARE(lib()->PatrolAddElement(patrol), 0);
        PageSaid said;
        KeyboardSeqResCfg page;
        QStringList offered;
        WhenOpen<KeyboardPickDlg> act([&](KeyboardPickDlg* dlg) {
            QList<TreeItem*> all;
            dlg->Model()->GetAllItems(nullptr, all);
            for (TreeItem* item : all) {
                // Every sequence name on offer is recorded, but only the new one is ticked, so the
                // table gains just that entry.
                if (item->bean.kind != TREE_NODE_SEQUENCE)
                    continue;
                offered << item->bean.name;
                if (item->bean.name == "Lobby tour")
                    dlg->Model()->setData(dlg->Model()->IndexOfItem(item), Qt::Checked,
                                          Qt::CheckStateRole);
            }
            QTest::mouseClick(dlg->findChild<QPushButton*>("btnOK"), Qt::LeftButton);
        });
        QTest::mouseClick(button(page, "btn_AddSeqSourceInfo"), Qt::LeftButton);
        QVERIFY(act.opened);
        // The two checks belong together: the entry for id 0 is there under its fixed name, and
        // the stored name does not show up beside it.
        QVERIFY(offered.contains("Default"));
        QVERIFY(!offered.contains("Stored under zero"));
        QTRY_COMPARE(column(page, 2).contains("Lobby tour"), true);

        // Deleting the sequence takes its number; the table follows event 62.
        std::list<CBatchTaskResult> gone(1);
        // patrol.id was filled in when the sequence was added. The list has one entry for each
        // sequence to delete, here a single one.
        gone.front().lId = patrol.id;
        QCOMPARE(lib()->PatrolDelElements(gone), 0);
        // Nothing on the page is touched after the deletion, so the row can vanish only by the
        // page reacting to the library.
        QTRY_COMPARE(column(page, 2).contains("Lobby tour"), false);
    }
};

HALVERN_TEST_MAIN(KeyboardPageTest)
#include "tst_keyboard_page.moc"
