// The wall dialog and its decoder tree: the proposed name and size, the
// checks of OK in their order, storing a new wall with one window a screen,
// an edit that a refusal leaves whole, resizing, the LED sizes a smaller
// format lowers, and the tree's device choice, format filter, keyword and
// bound marks; splicing screens in the grid and the splice dialog that turns
// the grid into the wall's windows.

#include "library_under_test.h"
#include "pop_reader.h"
#include "service_manager.h"
#include "sim_site.h"
#include "skin/txt_err_code.h"
#include "test_env.h"
#include "wall/decoder_panel.h"
#include "wall/wall_config_dlg.h"
#include "wall/wall_info.h"
#include "wall/wall_layout.h"
#include "wall/wall_pane_status.h"
#include "wall/wall_split_dlg.h"
#include "wall/wall_wnd.h"
#include "when_open.h"
#include "widgets/combo_box_ex.h"
#include "widgets/custom_btn.h"
#include "widgets/custom_check.h"
#include "widgets/line_edit_ex.h"
#include "widgets/search_edit.h"
#include "widgets/treemodel.h"

#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QScrollArea>
#include <QSignalSpy>
#include <QtTest>

using HalvernTest::lib;

namespace {

// Asks the library afresh on each call and drops the result code, so a failed call that fills
// nothing reads as 0 walls. Compare two counts rather than trusting a lone 0.
int wallCount()
{
    std::list<CVideoWallInfo> walls;
    lib()->VideoWallGetList(walls);
    return int(walls.size());
}

// Adds a 1 x 1 wall and returns its id, which the library writes back into w.lWallId, or -1 when
// the library refuses. No screen is bound, so such a wall takes up a name and a place on the
// device but no output. Callers collect the ids and check that -1 is not among them before going
// on.
long long addWall(int kind, long long dev, const std::string& name)
{
    CVideoWallInfo w;
    w.nWallType = kind;
    w.lDevId = dev;
    w.strName = name;
    w.nRows = 1;
    w.nCols = 1;
    w.nVideoFmt = VIDEO_FMT_1080P60;
    return lib()->VideoWallAddWall(w) == 0 ? w.lWallId : -1;
}

// Sends all ids in one batch, and makes no call for an empty list. The result is dropped, so a
// test that depends on the walls being gone has to check it for itself, as the name test does with
// wallCount().
void deleteWalls(const QList<long long>& ids)
{
    std::list<CBatchTaskResult> items;
    for (long long id : ids) {
        CBatchTaskResult item;
        item.lId = id;
        items.push_back(item);
    }
    if (!items.empty())
        lib()->VideoWallDelWall(items);
}

// Keeps the library's order, which the tests rely on by index: at(6) is the seventh output and
// mid(6) is what remains after the six that the seeded KV wall holds.
QList<long long> outputsOf(long long dev)
{
    std::list<CChannelBean> list;
    lib()->DevGetChannelList(dev, CHANNEL_TYPE_DECODER, 0, list);
    QList<long long> out;
    for (const CChannelBean& c : list)
        out << c.chnId;
    return out;
}

// A std::map iterates in ascending key order, so the outputs come out by screen number. Comparing
// two of these lists therefore also checks that the outputs sit on the same screens in sequence.
QList<long long> boundOutputs(const CVideoWallInfo& wall)
{
    QList<long long> out;
    for (const auto& kv : wall.mapBind)
        out << kv.second.lChnId;
    return out;
}

// Rectangles stay in the order the library lists the windows. Comparing them with screenRects()
// thus checks the order of the windows as well as their places.
QList<QRect> windowRects(long long wallId)
{
    std::list<CVideoWallSceneWndBean> windows;
    lib()->VideoWallGetSceneWndList(wallId, windows);
    QList<QRect> out;
    for (const CVideoWallSceneWndBean& w : windows)
        out << w.rcPos;
    return out;
}

// Builds the expected layout of one window a screen, row by row. For 2 x 3 screens the fourth
// entry is row 1, column 0, at x = 0 and y = WALL_SCREEN_UNITS.
QList<QRect> screenRects(int rows, int cols)
{
    QList<QRect> out;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            out << QRect(c * WALL_SCREEN_UNITS, r * WALL_SCREEN_UNITS, WALL_SCREEN_UNITS,
                         WALL_SCREEN_UNITS);
    return out;
}

// The click is handled before mouseClick returns, so result() can be read straight after. A
// QDialog starts with result Rejected, so a later check for Rejected says that OK did not accept,
// not that the dialog was closed.
void clickOk(WallConfigDlg& dlg)
{
    QTest::mouseClick(dlg.findChild<QPushButton*>("btnOK"), Qt::LeftButton);
}

} // namespace

// Qt Test runs the slots in the order they are declared, against one library started in
// initTestCase. A slot that adds or edits walls has to put them back, since later slots count on
// the seeded names, on ten free KV outputs and on the number of walls. The small card wall is the
// exception: the splice dialog test needs it, and refusedWindowChangeKeepsTheSpliceDialogOpen
// deletes it, so that slot must stay behind the other.
class TestWallConfigDlg : public QObject
{
    Q_OBJECT

    QWidget host;
    // Ids are -1 until initTestCase has found or created the objects they name.
    long long m_kv = -1;
    long long m_dec = -1;
    long long m_kvWall = -1;
    // A snapshot of the stored card wall, 2 x 3 with all six screens bound. Tests copy it and
    // change the copy, which leaves the library's wall alone.
    CVideoWallInfo m_cardWall;
    long long m_smallCardWall = -1;

private slots:
    // Finds the seeded devices and walls and checks them here, so that a changed seed fails at the
    // start instead of in some unrelated comparison later.
    void initTestCase()
    {
        // QSignalSpy can record an argument only if its type name is known to the meta-type
        // system. The spy on adu_changed needs this to hand back a DEV_ID.
        qRegisterMetaType<DEV_ID>("DEV_ID");
        HalvernTest::writeSite({{"Recorders", 0}, {"Cameras", 1}, {"VideoWalls", 3}});
        QCOMPARE(lib()->StartupService(), 0);
        QCOMPARE(HalvernTest::loginAdmin(), 0);
        m_kv = HalvernTest::deviceNamed("KV Controller", DEVICE_TYPE_DECODER);
        m_dec = HalvernTest::deviceNamed("Decoder", DEVICE_TYPE_DECODER);
        QVERIFY(m_kv > 0 && m_dec > 0);
        std::list<CVideoWallInfo> walls;
        QCOMPARE(lib()->VideoWallGetList(walls), 0);
        // The last wall of the kind in the list wins if there are several. The id stays -1 if
        // there is none, which the check below catches.
        for (const CVideoWallInfo& w : walls)
            if (w.nWallType == VIDEO_WALL_KV)
                m_kvWall = w.lWallId;
        QVERIFY(m_kvWall > 0);
        for (const CVideoWallInfo& w : walls)
            if (w.nWallType == VIDEO_WALL_CARD)
                m_cardWall = w;
        QCOMPARE(int(m_cardWall.mapBind.size()), 6);
        // A second card wall of 2 x 2 screens, without windows, for splicing.
        CVideoWallInfo small = m_cardWall;
        // The copy still carries the id, name and bindings of the wall it came from. The id is
        // reset so that it is added as a new wall, and the bindings are cleared so that it does
        // not claim outputs already in use.
        small.lWallId = -1;
        small.strName = "Small Card Wall";
        small.nRows = 2;
        small.nCols = 2;
        small.mapBind.clear();
        std::list<CChannelBean> outs;
        lib()->DevGetChannelList(m_cardWall.lDevId, CHANNEL_TYPE_CARD_OUTPUT, 0, outs);
        // The first six outputs belong to the 2 x 3 card wall, so screens 1 to 4 take the seventh
        // to tenth. The card must therefore have at least ten outputs.
        auto out = std::next(outs.begin(), 6);
        for (long long screen = 1; screen <= 4; ++screen, ++out)
            small.mapBind[screen].lChnId = out->chnId;
        QCOMPARE(lib()->VideoWallAddWall(small), 0);
        // VideoWallAddWall has filled in the new id by now.
        m_smallCardWall = small.lWallId;
        host.resize(1200, 800);
    }

    // Checks both ends of the numbering: the lowest free number is proposed, and nothing is
    // proposed once all 20 are taken. None of the seeded walls may carry a name of this pattern,
    // or the first comparison already fails.
    void defaultNameTakesTheFirstFreeNumber()
    {
        QCOMPARE(WallConfigDlg::DefaultWallName(), QString("Video Wall 1"));
        QList<long long> added;
        for (int n = 1; n <= 2; ++n)
            added << addWall(VIDEO_WALL_DC, 0, "Video Wall " + std::to_string(n));
        QVERIFY(!added.contains(-1));
        QCOMPARE(WallConfigDlg::DefaultWallName(), QString("Video Wall 3"));

        // Every one of the 20 names taken: the other walls renamed 17 to 20.
        for (int n = 3; n <= 16; ++n)
            added << addWall(VIDEO_WALL_DC, 0, "Video Wall " + std::to_string(n));
        QVERIFY(!added.contains(-1));
        std::list<CVideoWallInfo> seeded;
        lib()->VideoWallGetList(seeded);
        std::list<CVideoWallInfo> renamed;
        int n = 17;
        // w is a copy, and it is saved in renamed before its name changes, so renamed holds the
        // original walls for the restore below. Swapping those two steps would store the test
        // names for good.
        for (CVideoWallInfo w : seeded) {
            if (added.contains(w.lWallId))
                continue;
            renamed.push_back(w);
            w.strName = "Video Wall " + std::to_string(n++);
            QCOMPARE(lib()->VideoWallEditWall(w), 0);
        }
        // Four walls were renamed, 17 to 20, which leaves n at 21. With the 16 added walls that
        // makes exactly the 20 names, so a different number of seeded walls is noticed here.
        QCOMPARE(n, 21);
        {
            // With no number free the dialog opens with an empty name field instead of a
            // duplicate. The block destroys the dialog before the walls get their names back.
            WallConfigDlg dlg(VIDEO_WALL_KV, nullptr, -1, &host);
            QCOMPARE(dlg.NameEdit()->text(), QString());
        }
        for (CVideoWallInfo& w : renamed)
            QCOMPARE(lib()->VideoWallEditWall(w), 0);
        deleteWalls(added);
        // Three walls from the seed plus the small card wall of initTestCase.
        QCOMPARE(wallCount(), 4);
    }

    // Covers the defaults of a new wall: name, device, grid size, resolution and bindings. The id
    // -1 passed to the dialog stands for no stored wall; the edit test passes a real id instead.
    void newKvWallIsProposedFromTheFreeOutputs()
    {
        WallConfigDlg dlg(VIDEO_WALL_KV, nullptr, -1, &host);
        QCOMPARE(dlg.NameEdit()->text(), QString("Video Wall 1"));
        QCOMPARE(dlg.Panel()->DeviceCombo()->currentData().toLongLong(), m_kv);
        QVERIFY(dlg.Panel()->Search()->isHidden());
        // The seeded KV wall holds 6 of the 16 outputs: the other 10 make 2 x 5.
        QCOMPARE(dlg.RowLabel()->text(), QString("2"));
        QCOMPARE(dlg.ColumnLabel()->text(), QString("5"));
        QCOMPARE(dlg.ResolutionBox()->currentData().toInt(), int(VIDEO_FMT_1080P60));
        QVERIFY(!dlg.EditButton()->isHidden());
        std::map<long long, CVideoWallBindInfo> binds;
        dlg.Grid()->GetBindMap(binds);
        QCOMPARE(int(binds.size()), 10);
        // The free outputs go to the screens in list order after the six in use: screen 1 gets
        // index 1 + 5 = 6, the seventh output, and screen 10 gets index 15, the last of the 16.
        const QList<long long> outs = outputsOf(m_kv);
        for (long long screen = 1; screen <= 10; ++screen)
            QCOMPARE(binds[screen].lChnId, outs.at(int(screen) + 5));

        // "Unbind All" and "Bind All" of the button bar.
        dlg.ButtonBar()->btnUnbind->click();
        dlg.Grid()->GetBindMap(binds);
        QVERIFY(binds.empty());
        QCOMPARE(dlg.Panel()->GetFreeChannelCount(), 10);
        dlg.ButtonBar()->btnBindAll->click();
        dlg.Grid()->GetBindMap(binds);
        QCOMPARE(int(binds.size()), 10);
        QCOMPARE(dlg.Panel()->GetFreeChannelCount(), 0);
    }

    // All three faults are present at the first click, and each click is expected to report just
    // one. Mending them one at a time shows the order: resolution, then name, then bindings.
    void okRefusesInOrderWithTheLibraryUntouched()
    {
        HalvernTest::PopCollector pops(&host);
        WallConfigDlg dlg(VIDEO_WALL_KV, nullptr, -1, &host);
        const int before = wallCount();
        dlg.NameEdit()->clear();
        dlg.ButtonBar()->btnUnbind->click();
        dlg.ResolutionBox()->setCurrentIndex(-1);
        clickOk(dlg);
        // setCurrentIndex does not emit activated, the signal that the resize test uses to have
        // the screens bound again. The screens therefore stay unbound for the third refusal.
        dlg.ResolutionBox()->setCurrentIndex(0);
        clickOk(dlg);
        dlg.NameEdit()->setText("Hall");
        clickOk(dlg);
        QCOMPARE(pops.all(),
                 (QStringList{"Please select resolution.", "Please enter the video wall name.",
                              "Please bind decoding channel(s)."}));
        QCOMPARE(dlg.result(), int(QDialog::Rejected));
        // Together with the result above, this shows that no wall was stored along the way by one
        // of the refused clicks.
        QCOMPARE(wallCount(), before);
    }

    // Accepts the proposed 2 x 5 wall under a new name and reads it back from the library, so that
    // the stored data is tested and not the dialog's own copy.
    void newWallIsStoredWithOneWindowAScreen()
    {
        WallConfigDlg dlg(VIDEO_WALL_KV, nullptr, -1, &host);
        dlg.NameEdit()->setText("Lobby");
        clickOk(dlg);
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        const long long id = dlg.Wall().lWallId;
        QVERIFY(id > 0);
        CVideoWallInfo stored;
        QCOMPARE(lib()->VideoWallGetWall(id, stored), 0);
        QCOMPARE(stored.strName, std::string("Lobby"));
        QCOMPARE(stored.lDevId, m_kv);
        QCOMPARE(stored.nRows, 2);
        QCOMPARE(stored.nCols, 5);
        QCOMPARE(stored.nVideoFmt, int(VIDEO_FMT_1080P60));
        QCOMPARE(boundOutputs(stored), outputsOf(m_kv).mid(6));
        QCOMPARE(windowRects(id), screenRects(2, 5));
        // Gives the ten outputs back. Later tests propose a new KV wall again and expect to find
        // them free.
        deleteWalls({id});
    }

    // Works on the seeded KV wall itself. The wall and its windows are read before the dialog
    // opens: before serves the comparison and the restore at the end, windows the check after the
    // refusal.
    void refusedEditLosesNothingAndAStoredEditRebuildsTheWindows()
    {
        CVideoWallInfo before;
        QCOMPARE(lib()->VideoWallGetWall(m_kvWall, before), 0);
        std::list<CVideoWallSceneWndBean> windows;
        QCOMPARE(lib()->VideoWallGetSceneWndList(m_kvWall, windows), 0);
        QCOMPARE(int(windows.size()), 6);

        HalvernTest::PopCollector pops(&host);
        WallConfigDlg dlg(VIDEO_WALL_KV, nullptr, m_kvWall, &host);
        // The size and the device are fixed for a stored wall: the size button is hidden and the
        // device combo is shown but disabled.
        QVERIFY(dlg.EditButton()->isHidden());
        QVERIFY(!dlg.Panel()->DeviceCombo()->isEnabled());
        QCOMPARE(dlg.Panel()->DeviceCombo()->currentData().toLongLong(), m_kv);
        QCOMPARE(dlg.NameEdit()->text(), QString::fromStdString(before.strName));
        std::map<long long, CVideoWallBindInfo> binds;
        dlg.Grid()->GetBindMap(binds);
        QCOMPARE(int(binds.size()), 6);

        // A name of blanks only passes the dialog and is refused by the library.
        dlg.NameEdit()->setText("   ");
        clickOk(dlg);
        // The message is the library's own text for the error code, so this also shows that the
        // refusal came from the library and not from one of the dialog's checks.
        QCOMPARE(pops.all(),
                 QStringList{TxtErrCode::GetInstance()->GetErrText(SvcErr::INVALID_PARAM)});
        QCOMPARE(dlg.result(), int(QDialog::Rejected));
        std::list<CVideoWallSceneWndBean> after;
        QCOMPARE(lib()->VideoWallGetSceneWndList(m_kvWall, after), 0);
        // Compares whole window entries, not just rectangles. A dialog that deleted the windows
        // before the library accepted the edit would fail here.
        QVERIFY(after == windows);

        // The same dialog is used again after the refusal, so a refused OK must leave it in a
        // state from which it can still store.
        dlg.NameEdit()->setText("Hall");
        clickOk(dlg);
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        CVideoWallInfo stored;
        QCOMPARE(lib()->VideoWallGetWall(m_kvWall, stored), 0);
        QCOMPARE(stored.strName, std::string("Hall"));
        QCOMPARE(boundOutputs(stored), boundOutputs(before));
        QCOMPARE(windowRects(m_kvWall), screenRects(2, 3));
        // Puts back the old name, which the later tests and the seeded state go by.
        QCOMPARE(lib()->VideoWallEditWall(before), 0);
    }

    // Goes from a 2 x 5 proposal to 3 x 3 and then to a smaller format, checking that the bindings
    // follow both changes. Nine of the ten free outputs are needed, so one is left over.
    void sizeButtonResizesAndSmallerFormatLowersLedSizes()
    {
        WallConfigDlg dlg(VIDEO_WALL_KV, nullptr, -1, &host);
        // Must be set up before the click, because the size dialog opens from within it and has to
        // be filled in and confirmed while it is open. The check of size.opened afterwards proves
        // that the steps ran at all.
        HalvernTest::WhenOpen<WallInfo> size([](WallInfo* info) {
            info->Edit("oRow")->setText("3");
            info->Edit("oCol")->setText("3");
            info->LedCheck()->SetChecked(true);
            info->Edit("oLedWidth")->setText("1920");
            info->Edit("oLedHeight")->setText("1080");
            info->Edit("oSpecWidth")->setText("640");
            info->Edit("oSpecHeight")->setText("1080");
            info->on_btnOk_clicked();
        });
        QTest::mouseClick(dlg.EditButton(), Qt::LeftButton);
        QVERIFY(size.opened);
        QCOMPARE(dlg.RowLabel()->text(), QString("3"));
        QCOMPARE(dlg.ColumnLabel()->text(), QString("3"));
        // Pane takes a zero-based row and column, so (2, 2) is the last cell of a 3 x 3 grid.
        QVERIFY(dlg.Grid()->Pane(2, 2));
        std::map<long long, CVideoWallBindInfo> binds;
        dlg.Grid()->GetBindMap(binds);
        QCOMPARE(int(binds.size()), 9);

        const int small = dlg.ResolutionBox()->findData(int(VIDEO_FMT_576_25));
        QVERIFY(small >= 0);
        dlg.ResolutionBox()->setCurrentIndex(small);
        // Qt emits activated for a choice made by the user and not for setCurrentIndex, so the
        // test sends it by hand to reach the dialog's handling of a new format.
        emit dlg.ResolutionBox()->activated(small);
        // Width and height are lowered separately to the 720 x 576 of the format, without keeping
        // the proportions. 1920 x 1080 becomes 720 x 576, while 640 x 1080 becomes 640 x 576, as
        // 640 already fits.
        QCOMPARE(dlg.Wall().nLedWidth, 720);
        QCOMPARE(dlg.Wall().nLedHeight, 576);
        QCOMPARE(dlg.Wall().nSpecLedWidth, 640);
        QCOMPARE(dlg.Wall().nSpecLedHeight, 576);
        QCOMPARE(dlg.Panel()->VideoFmt(), int(VIDEO_FMT_576_25));
        // Auto-bind is ticked: the screens are bound again.
        dlg.Grid()->GetBindMap(binds);
        QCOMPARE(int(binds.size()), 9);
    }

    // A wall of 36 rows set through the size button scrolls inside the
    // dialog: the dialog keeps its size, OK stays inside it, and the last
    // row of screens comes into view by scrolling.
    void thirtySixRowsScrollInsideTheDialog()
    {
        WallConfigDlg dlg(VIDEO_WALL_KV, nullptr, -1, &host);
        dlg.show();
        // The heights are taken once the dialog is exposed and its layout has run. Taken earlier,
        // they would not be the settled size to compare with.
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        dlg.layout()->activate();
        const int before = dlg.height();
        const int leastBefore = dlg.minimumSizeHint().height();
        HalvernTest::WhenOpen<WallInfo> size([](WallInfo* info) {
            info->Edit("oRow")->setText("36");
            info->Edit("oCol")->setText("4");
            info->on_btnOk_clicked();
        });
        QTest::mouseClick(dlg.EditButton(), Qt::LeftButton);
        QVERIFY(size.opened);
        QCOMPARE(dlg.RowLabel()->text(), QString("36"));
        WallCfgPane* last = dlg.Grid()->Pane(35, 0);
        QVERIFY(last);
        // Qt posts layout requests instead of handling them at once. Delivering them here gives
        // the dialog its chance to grow; without this the heights could match just because nothing
        // had happened yet.
        QCoreApplication::sendPostedEvents();
        dlg.layout()->activate();
        QCOMPARE(dlg.height(), before);
        // The size hint is checked besides the height: a grid that passed its own minimum height
        // on to the dialog would raise the hint even while the window kept its size.
        QCOMPARE(dlg.minimumSizeHint().height(), leastBefore);
        auto* ok = dlg.findChild<QPushButton*>("btnOK");
        QVERIFY(ok->isVisible());
        QVERIFY(dlg.rect().contains(QRect(ok->mapTo(&dlg, QPoint(0, 0)), ok->size())));
        QScrollArea* area = nullptr;
        // Climbs from the grid through its parents until a scroll area turns up, so the test does
        // not depend on how many widgets lie between them.
        for (QWidget* w = dlg.Grid()->parentWidget(); w && !area; w = w->parentWidget())
            area = qobject_cast<QScrollArea*>(w);
        QVERIFY(area);
        QWidget* view = area->viewport();
        // The grid takes its new height from the area as the area lays out.
        QTRY_VERIFY(dlg.Grid()->height() > view->height());
        dlg.Grid()->layout()->activate();
        const QRect lastShown(last->mapTo(view, QPoint(0, 0)), last->size());
        // The last row has to be out of view first, or the scrolling below would prove nothing.
        QVERIFY(!view->rect().intersects(lastShown));
        area->ensureWidgetVisible(last);
        // The position is mapped anew, because scrolling moves the pane within the viewport and
        // lastShown still holds the old place.
        QVERIFY(view->rect().intersects(QRect(last->mapTo(view, QPoint(0, 0)), last->size())));
    }

    // The seeded KV wall and three added ones make four, the device's limit. The added walls bind
    // no outputs, so it is the number of walls that counts here and not a lack of free outputs.
    void deviceAtItsWallLimitIsNotOffered()
    {
        // HN-ADU16 carries at most 4 walls.
        QList<long long> added;
        for (int i = 0; i < 3; ++i)
            added << addWall(VIDEO_WALL_KV, m_kv, "Extra " + std::to_string(i));
        QVERIFY(!added.contains(-1));
        DecoderPanel panel(&host);
        // The spy is attached before InitPanel, since the signal is sent during that call.
        QSignalSpy changed(&panel, &DecoderPanel::adu_changed);
        panel.InitPanel(VIDEO_WALL_KV, true);
        QCOMPARE(panel.DeviceCombo()->count(), 0);
        QCOMPARE(changed.count(), 1);
        // Device 0 stands for no device. The panel still announces it, so that its listeners drop
        // a device chosen before, and the tree stays empty.
        QCOMPARE(changed.first().first().value<DEV_ID>(), 0LL);
        QCOMPARE(panel.Model()->rowCount(), 0);
        // An edit offers the device all the same.
        panel.InitPanel(VIDEO_WALL_KV, false);
        QCOMPARE(panel.DeviceCombo()->count(), 1);
        deleteWalls(added);
    }

    void treeFiltersByFormatAndKeywordAndMarksBoundOutputs()
    {
        DecoderPanel panel(&host);
        WallWnd grid(&host);
        // The panel learns through this signal which outputs the grid has bound but not stored.
        // Without the connection it could not mark the seventh output further down.
        connect(&panel, &DecoderPanel::get_decchn_status, &grid, &WallWnd::GetChannelStatus);
        // A decoder wall: every decoder at the root, the search box instead of the combo.
        panel.InitPanel(VIDEO_WALL_DC, true);
        QVERIFY(panel.DeviceCombo()->isHidden());
        QVERIFY(!panel.Search()->isHidden());
        QCOMPARE(panel.Model()->rowCount(), 2);
        std::list<CHN_ID> visible;
        panel.GetVisibleChannels(visible);
        QCOMPARE(int(visible.size()), 16 + 4);

        // Every output of the site supports 1080P60, none format 0.
        panel.SetVideoFmt(VIDEO_FMT_1080P60);
        visible.clear();
        panel.GetVisibleChannels(visible);
        QCOMPARE(int(visible.size()), 20);
        // Format 0 is a filter that nothing meets, whereas VIDEO_FMT_NONE switches the filter off.
        // The two must not be mixed up.
        panel.SetVideoFmt(0);
        visible.clear();
        panel.GetVisibleChannels(visible);
        QCOMPARE(int(visible.size()), 0);
        panel.SetVideoFmt(VIDEO_FMT_NONE);

        // The keyword holds through rebuilds.
        panel.on_Filter("Output 16");
        visible.clear();
        panel.GetVisibleChannels(visible);
        QCOMPARE(visible, std::list<CHN_ID>{outputsOf(m_kv).last()});
        panel.OnChnStatusChanged();
        visible.clear();
        panel.GetVisibleChannels(visible);
        QCOMPARE(int(visible.size()), 1);
        // Free outputs count only under the keyword; the seeded walls hold outputs 1 to 6.
        panel.on_Filter("KV Controller Output 0");
        // The keyword matches outputs 01 to 09, nine in all. Six of them belong to the stored
        // wall, which leaves three.
        QCOMPARE(panel.GetFreeChannelCount(), 9 - 6);

        // An output bound in the grid gets the bound mark at the next rebuild.
        CVideoWallInfo wall;
        wall.nWallType = VIDEO_WALL_KV;
        wall.lDevId = m_kv;
        wall.nRows = 1;
        wall.nCols = 1;
        grid.SetWall(wall);
        grid.SetEditMode(true);
        // BindChannel is given no screen, so the click comes first to select the cell that is to
        // receive the output.
        QTest::mouseClick(grid.Pane(0, 0), Qt::LeftButton);
        const long long seventh = outputsOf(m_kv).at(6);
        grid.BindChannel(true, seventh);
        panel.OnChnStatusChanged();
        TreeItem* item = nullptr;
        // The item is looked up after the rebuild, as an item found earlier might no longer be in
        // the tree.
        QVERIFY(panel.Model()->FindItemById(nullptr, seventh, TREE_NODE_DECODER_CHN, &item));
        QCOMPARE(item->overlayPictures.size(), 1);
        // One more of the nine is taken now, by the unsaved grid, so 9 - 7 = 2 remain.
        QCOMPARE(panel.GetFreeChannelCount(), 9 - 7);
    }

    void spliceNeedsARectangleOfBoundScreens_data()
    {
        QTest::addColumn<QList<QPoint>>("cells"); // (column, row)
        QTest::addColumn<QString>("message");
        // Three cells within a bounding box of 2 x 2 = 4, so the selection does not fill its
        // rectangle. The next row fails likewise with two cells in a box of three.
        QTest::newRow("L shape") << QList<QPoint>{{0, 0}, {1, 0}, {0, 1}}
                                 << "Please select matrix of screen to splice.";
        QTest::newRow("gap in a row")
            << QList<QPoint>{{0, 0}, {2, 0}} << "Please select matrix of screen to splice.";
        QTest::newRow("one screen")
            << QList<QPoint>{{1, 1}} << "Please select more than one screen to splice.";
        // The two cells do form a rectangle, so it is the missing binding of column 2, row 1 that
        // gets refused. The screen number is 1 * 3 + 2 + 1 = 6, the one the test unbinds.
        QTest::newRow("unbound screen") << QList<QPoint>{{1, 1}, {2, 1}}
                                        << "Please select screens bound to channels of same DC.";
    }

    void spliceNeedsARectangleOfBoundScreens()
    {
        QFETCH(QList<QPoint>, cells);
        QFETCH(QString, message);
        CVideoWallInfo wall = m_cardWall;
        wall.mapBind.erase(6); // screen (1, 2) left unbound
        WallWnd grid(&host);
        grid.SetWall(wall);
        HalvernTest::PopCollector pops(&host);
        // The first click is plain and starts the selection, the others hold Ctrl and add to it.
        // The points are (column, row) while Pane takes the row first, hence y before x.
        for (int i = 0; i < cells.size(); ++i)
            QTest::mouseClick(grid.Pane(cells[i].y(), cells[i].x()), Qt::LeftButton,
                              i ? Qt::ControlModifier : Qt::NoModifier);
        QCOMPARE(grid.Selection().size(), cells.size());
        grid.SpliceSelected();
        QCOMPARE(pops.all(), QStringList{message});
        // A refused splice leaves the cells as they were, at a span of one column.
        for (const QPoint& c : cells)
            QCOMPARE(grid.Pane(c.y(), c.x())->ColSpan(), 1);
    }

    void splicedScreenJoinsTextsAndItsCloseButtonUndoesIt()
    {
        WallWnd grid(&host);
        grid.SetWall(m_cardWall);
        grid.SetEditMode(true);
        // Taken before the splice, because afterwards the master pane shows the joined text.
        const QString first = grid.Pane(0, 0)->Text();
        QTest::mouseClick(grid.Pane(0, 0), Qt::LeftButton);
        for (const QPoint& c : {QPoint(1, 0), QPoint(0, 1), QPoint(1, 1)})
            QTest::mouseClick(grid.Pane(c.y(), c.x()), Qt::LeftButton, Qt::ControlModifier);
        grid.SpliceSelected();
        WallCfgPane* master = grid.Pane(0, 0);
        QCOMPARE(master->ColSpan(), 2);
        QCOMPARE(master->RowSpan(), 2);
        QVERIFY(grid.Pane(1, 1)->isHidden());
        // The texts are joined row by row, top left first. The covered panes are hidden but still
        // keep their own text, which is why the expected string can be built from them.
        QCOMPARE(master->Text(), QStringList({first, grid.Pane(0, 1)->Text(),
                                              grid.Pane(1, 0)->Text(), grid.Pane(1, 1)->Text()})
                                     .join('+'));
        QVERIFY(grid.Selection().isEmpty());

        // On a spliced screen the close button undoes the splice. The six bindings counted at the
        // end show that it does not unbind the screens.
        master->CloseButton()->click();
        QCOMPARE(master->ColSpan(), 1);
        QVERIFY(!grid.Pane(1, 1)->isHidden());
        QCOMPARE(master->Text(), first);
        std::map<long long, CVideoWallBindInfo> binds;
        grid.GetBindMap(binds);
        QCOMPARE(int(binds.size()), 6);
    }

    void sceneWindowsShowAsSplices_data()
    {
        QTest::addColumn<QRect>("window");
        QTest::addColumn<int>("cols");
        // QRect built from two corners includes both, hence the - 1. The first window is 20160
        // wide, two screens of 10080. One unit less counts as one whole screen, and the last
        // window would need a fourth column that the grid lacks.
        QTest::newRow("two screens wide")
            << QRect(QPoint(10080, 0), QPoint(10080 + 20160 - 1, 10079)) << 2;
        QTest::newRow("just under two screens")
            << QRect(QPoint(10080, 0), QPoint(10080 + 20159 - 1, 10079)) << 1;
        QTest::newRow("past the grid") << QRect(QPoint(20160, 0), QPoint(40319, 10079)) << 1;
    }

    void sceneWindowsShowAsSplices()
    {
        QFETCH(QRect, window);
        QFETCH(int, cols);
        WallWnd grid(&host);
        grid.SetWall(m_cardWall);
        CVideoWallSceneWndBean w;
        w.nWndId = 7;
        w.rcPos = window;
        std::list<CVideoWallSceneWndBean> windows{w};
        grid.SetSceneWnds(windows);
        WallCfgPane* cell = grid.Pane(0, window.left() / WALL_SCREEN_UNITS);
        QCOMPARE(cell->ColSpan(), cols);
        // Members leaves out the pane that leads the splice: one member for two columns, none for
        // a pane on its own.
        QCOMPARE(cell->Members().size(), cols - 1);
    }

    // Each block opens a new dialog on the stored wall, so what it shows comes from the library
    // and not from the dialog before. The blocks build on one another and must keep their order.
    void spliceDialogChangesOnlyTheWindowsThatDiffer()
    {
        const long long wallId = m_smallCardWall;
        CVideoWallScene scene;
        scene.lWallId = wallId;
        // Sorted, since the numbers given to the windows matter here and not the order of the
        // list.
        auto numbers = [&] {
            std::list<CVideoWallSceneWndBean> windows;
            lib()->VideoWallGetSceneWndList(wallId, windows);
            QList<int> out;
            for (const CVideoWallSceneWndBean& w : windows)
                out << w.nWndNo;
            std::sort(out.begin(), out.end());
            return out;
        };
        {
            // The stored wall starts without windows: one a bound screen.
            WallSplitDlg dlg(scene, 1, &host);
            QVERIFY(dlg.ButtonBar()->btnBindAll->isHidden());
            QVERIFY(!dlg.ButtonBar()->btnSplice->isHidden());
            // The splice button is offered from the start but stays disabled until screens are
            // selected.
            QVERIFY(!dlg.ButtonBar()->btnSplice->isEnabled());
            QTest::mouseClick(dlg.findChild<QPushButton*>("btnOK"), Qt::LeftButton);
            QCOMPARE(dlg.result(), int(QDialog::Accepted));
        }
        QCOMPARE(numbers(), (QList<int>{1, 2, 3, 4}));
        std::list<CVideoWallSceneWndBean> four;
        lib()->VideoWallGetSceneWndList(wallId, four);
        {
            // Unchanged: nothing deleted, nothing added.
            WallSplitDlg dlg(scene, 1, &host);
            QTest::mouseClick(dlg.findChild<QPushButton*>("btnOK"), Qt::LeftButton);
            std::list<CVideoWallSceneWndBean> same;
            lib()->VideoWallGetSceneWndList(wallId, same);
            QVERIFY(same == four);
        }
        {
            WallSplitDlg dlg(scene, 1, &host);
            WallWnd* grid = dlg.Grid();
            // i / 2 is the row and i % 2 the column, so the four clicks go (0, 0), (0, 1), (1, 0),
            // (1, 1).
            for (int i = 0; i < 4; ++i)
                QTest::mouseClick(grid->Pane(i / 2, i % 2), Qt::LeftButton,
                                  i ? Qt::ControlModifier : Qt::NoModifier);
            QVERIFY(dlg.ButtonBar()->btnSplice->isEnabled());
            dlg.ButtonBar()->btnSplice->click();
            QCOMPARE(grid->Pane(0, 0)->ColSpan(), 2);
            QTest::mouseClick(dlg.findChild<QPushButton*>("btnOK"), Qt::LeftButton);
        }
        QCOMPARE(windowRects(wallId), QList<QRect>{QRect(0, 0, 20160, 20160)});
        {
            // The splice shows again; undone, it gives way to four windows 1 to 4.
            WallSplitDlg dlg(scene, 1, &host);
            WallWnd* grid = dlg.Grid();
            QCOMPARE(grid->Pane(0, 0)->ColSpan(), 2);
            // Selecting the spliced pane swaps the buttons: Unsplice appears in the place of
            // Splice.
            QTest::mouseClick(grid->Pane(0, 0), Qt::LeftButton);
            QVERIFY(!dlg.ButtonBar()->btnUnsplice->isHidden());
            QVERIFY(dlg.ButtonBar()->btnSplice->isHidden());
            dlg.ButtonBar()->btnUnsplice->click();
            QCOMPARE(grid->Pane(0, 0)->ColSpan(), 1);
            QTest::mouseClick(dlg.findChild<QPushButton*>("btnOK"), Qt::LeftButton);
        }
        QCOMPARE(numbers(), (QList<int>{1, 2, 3, 4}));
        QCOMPARE(windowRects(wallId), screenRects(2, 2));
    }

    // Regression: on a KV wall the screens could be selected with no Splice
    // or Unsplice to follow and no word why. The wall opens windows across
    // screens itself and offers no splicing: the dialog says so, whole.
    void spliceDialogOfAKvWallSaysWhyItOffersNone()
    {
        CVideoWallScene scene;
        scene.lWallId = m_kvWall;
        WallSplitDlg dlg(scene, 1, &host);
        dlg.show();
        // isVisible holds only for a widget whose window is shown, and the label gets its final
        // size from the layout, so the dialog must be on screen before the hint is measured.
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        WallWnd* grid = dlg.Grid();
        QTest::mouseClick(grid->Pane(0, 0), Qt::LeftButton);
        QTest::mouseClick(grid->Pane(0, 1), Qt::LeftButton, Qt::ControlModifier);
        QVERIFY(dlg.ButtonBar()->btnSplice->isHidden());
        QVERIFY(dlg.ButtonBar()->btnUnsplice->isHidden());
        auto* tip = dlg.findChild<QLabel*>(QStringLiteral("TipText"));
        QVERIFY(tip && tip->isVisible());
        QCOMPARE(tip->text(), QStringLiteral("This wall does not splice screens: draw one "
                                             "window across them on the Operation tab."));
        // Whole on screen: its lines fit the label.
        const QRect needed = tip->fontMetrics().boundingRect(
            tip->contentsRect(), Qt::TextWordWrap | int(tip->alignment()), tip->text());
        QVERIFY2(needed.height() <= tip->contentsRect().height(),
                 qPrintable(QStringLiteral("%1 of %2 px")
                                .arg(needed.height())
                                .arg(tip->contentsRect().height())));
        // A wall that splices keeps the hint on selecting.
        CVideoWallScene card;
        card.lWallId = m_cardWall.lWallId;
        WallSplitDlg splices(card, 1, &host);
        QCOMPARE(splices.findChild<QLabel*>(QStringLiteral("TipText"))->text(),
                 QStringLiteral("Note: Press Ctrl or drag your mouse to select."));
    }

    // Makes the library refuse by deleting the wall between the splice and OK. The user's change
    // is then still in the open dialog, and the error text is shown.
    void refusedWindowChangeKeepsTheSpliceDialogOpen()
    {
        const long long wallId = m_smallCardWall;
        CVideoWallScene scene;
        scene.lWallId = wallId;
        HalvernTest::PopCollector pops(&host);
        WallSplitDlg dlg(scene, 1, &host);
        WallWnd* grid = dlg.Grid();
        QTest::mouseClick(grid->Pane(0, 0), Qt::LeftButton);
        QTest::mouseClick(grid->Pane(0, 1), Qt::LeftButton, Qt::ControlModifier);
        dlg.ButtonBar()->btnSplice->click();
        // The wall goes meanwhile.
        CVideoWallInfo wall;
        QCOMPARE(lib()->VideoWallGetWall(wallId, wall), 0);
        deleteWalls({wallId});
        QTest::mouseClick(dlg.findChild<QPushButton*>("btnOK"), Qt::LeftButton);
        QCOMPARE(pops.all(), QStringList{TxtErrCode::GetInstance()->GetErrText(SvcErr::NOT_FOUND)});
        QCOMPARE(dlg.result(), int(QDialog::Rejected));
        // The wall is gone for good, so the id goes back to -1. A later slot that needs a small
        // card wall would have to add its own.
        m_smallCardWall = -1;
    }

    void dragBetweenScreens_data()
    {
        QTest::addColumn<bool>("edit");
        QTest::addColumn<QPoint>("from"); // (column, row); (-1, -1) no press first
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<QList<long long>>("screens"); // outputs of screens 1 to 6 after
        QTest::addColumn<QList<QPoint>>("selected");
        // Outputs 0 to 5 bound to screens 1 to 6, screen 2 unbound.
        const QList<long long> kept{0, -1, 2, 3, 4, 5};
        // Column 2, row 1 is screen 1 * 3 + 2 + 1 = 6. Dropping screen 1 on it exchanges outputs 0
        // and 5 and leaves the target selected.
        QTest::newRow("edit: swap") << true << QPoint(0, 0) << QPoint(2, 1)
                                    << QList<long long>{5, -1, 2, 3, 4, 0} << QList<QPoint>{{2, 1}};
        QTest::newRow("edit: back on itself")
            << true << QPoint(0, 0) << QPoint(0, 0) << kept << QList<QPoint>{{0, 0}};
        // The rectangle between the two ends covers all six screens. The unbound screen 2, at
        // column 1 and row 0, is passed over, so five are selected and no binding moves.
        QTest::newRow("select the bound screens between")
            << false << QPoint(0, 0) << QPoint(2, 1) << kept
            << QList<QPoint>{{0, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}};
        QTest::newRow("no start") << false << QPoint(-1, -1) << QPoint(2, 1) << kept
                                  << QList<QPoint>{};
    }

    void dragBetweenScreens()
    {
        QFETCH(bool, edit);
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        QFETCH(QList<long long>, screens);
        QFETCH(QList<QPoint>, selected);
        CVideoWallInfo wall = m_cardWall;
        std::list<CChannelBean> outs;
        lib()->DevGetChannelList(wall.lDevId, CHANNEL_TYPE_CARD_OUTPUT, 0, outs);
        const QList<CChannelBean> out(outs.begin(), outs.end());
        wall.mapBind.erase(2);
        WallWnd grid(&host);
        grid.SetWall(wall);
        grid.SetEditMode(edit);
        // Without this press the grid has no screen to start from. The "no start" row skips it and
        // expects the drop to change nothing.
        if (from.x() >= 0)
            QTest::mousePress(grid.Pane(from.y(), from.x()), Qt::LeftButton);
        WallCfgPane* target = grid.Pane(to.y(), to.x());
        // A move the cells leave to the grid starts the drag, which ends on the target.
        QMouseEvent move(QEvent::MouseMove, QPoint(5, 5), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(&grid, &move);
        QMimeData data;
        data.setProperty("type", 1001);
        QDragEnterEvent enter(QPoint(5, 5), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        // The target has to accept the drag on entering, as Qt sends no drop to a widget that
        // refused it.
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(5, 5), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &drop);

        std::map<long long, CVideoWallBindInfo> binds;
        grid.GetBindMap(binds);
        for (int screen = 1; screen <= 6; ++screen) {
            const long long want = screens[screen - 1];
            // count is used for the unbound screen because binds[screen] would insert an empty
            // entry and so hide the answer.
            if (want < 0)
                QVERIFY(!binds.count(screen));
            else
                QCOMPARE(binds[screen].lChnId, out.at(int(want)).chnId);
        }
        QList<QPoint> got;
        for (WallCfgPane* p : grid.Selection())
            got << QPoint(p->Col(), p->Row());
        // Puts the selection in row order, top left first, the order in which the expected lists
        // are written.
        std::sort(got.begin(), got.end(), [](const QPoint& a, const QPoint& b) {
            return a.y() != b.y() ? a.y() < b.y() : a.x() < b.x();
        });
        QCOMPARE(got, selected);
    }

    void statusStripShowsOnlyWhatItsOwnerAsks()
    {
        WallPaneStatus strip(&host);
        // isHidden tells whether the widget itself was hidden. isVisible would not do, because
        // host is never shown and its children are invisible in any case.
        for (QWidget* w : strip.findChildren<QWidget*>())
            if (qobject_cast<QLabel*>(w) || qobject_cast<QPushButton*>(w))
                QVERIFY2(w->isHidden(), qPrintable(w->objectName()));
        QCOMPARE(strip.ShowItems(false, false, false, false), 0);
        QCOMPARE(strip.width(), 1);
        // ShowItems returns how many items it shows, and the strip's width follows: 1 with none,
        // 76 with all four. The alarm button is not one of the four.
        QCOMPARE(strip.ShowItems(true, true, true, true), 4);
        QCOMPARE(strip.width(), 76);
        QVERIFY(strip.btnAlarm->isHidden());
        QCOMPARE(strip.btnClose->objectName(), QString("VideoCloseBtn"));

        // A bound screen shows its close button while the pointer is over it.
        WallWnd grid(&host);
        grid.SetWall(m_cardWall);
        grid.SetEditMode(true);
        WallCfgPane* cell = grid.Pane(0, 0);
        // The events are sent straight to the cell, so the result does not depend on where the
        // real pointer is.
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(cell, &enter);
        QVERIFY(!cell->StatusStrip()->isHidden());
        QVERIFY(!cell->CloseButton()->isHidden());
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(cell, &leave);
        QVERIFY(cell->StatusStrip()->isHidden());
    }

    // The service is shut down first and the instance deleted after it, since lib() is still
    // needed for the shutdown.
    void cleanupTestCase()
    {
        lib()->CleanupService();
        CServiceManager::DelInstance();
    }
};

HALVERN_TEST_MAIN(TestWallConfigDlg)
#include "tst_wall_config_dlg.moc"
