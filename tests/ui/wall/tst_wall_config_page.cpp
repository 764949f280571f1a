// The "Screen Control" side of the video wall page: the wall buttons and the
// wall menu, the screen grid with its bindings, the power page of a wall's
// screens, the output format texts and dialog, and the pages that hold them
// following the library's walls and the user's rights.

#include "app/page_form.h"
#include "common/clock_timer.h"
#include "library_events.h"
#include "library_under_test.h"
#include "message_answerer.h"
#include "pop_reader.h"
#include "service_manager.h"
#include "sim_site.h"
#include "test_env.h"
#include "wall/decoder_chn_config.h"
#include "wall/wall_add_wall_btn.h"
#include "wall/wall_config_form.h"
#include "wall/wall_contral.h"
#include "wall/wall_custom_menu.h"
#include "wall/wall_form.h"
#include "wall/wall_info.h"
#include "wall/wall_wnd.h"
#include "widgets/combo_box_ex.h"
#include "widgets/custom_btn.h"
#include "widgets/custom_check.h"
#include "widgets/custom_menu.h"
#include "widgets/custom_time_edit.h"
#include "widgets/line_edit_ex.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTabWidget>
#include <QtTest>

using HalvernTest::lib;

namespace {

// Sets three fields and leaves the rest at the defaults of CVideoWallInfo. The library is not
// asked, so the id need not belong to a stored wall.
CVideoWallInfo wallRecord(long long id, int number, const std::string& name)
{
    CVideoWallInfo w;
    w.lWallId = id;
    w.nWallNo = number;
    w.strName = name;
    return w;
}

// Searches children at any depth and compares the label exactly, nullptr if none matches. The
// callers click the result without testing it, so the text passed must match the button's label to
// the letter.
QPushButton* buttonText(QWidget* in, const QString& text)
{
    for (QPushButton* b : in->findChildren<QPushButton*>())
        if (b->text() == text)
            return b;
    return nullptr;
}

// Keeps the menu's order, so a comparison with the list checks the order of the entries as well as
// their presence.
QStringList actionTexts(QMenu* menu)
{
    QStringList out;
    for (QAction* a : menu->actions())
        out << a->text();
    return out;
}

// Lists the tabs from left to right; an exact comparison therefore fixes their order too.
QStringList tabTexts(QTabWidget* tabs)
{
    QStringList out;
    for (int i = 0; i < tabs->count(); ++i)
        out << tabs->tabText(i);
    return out;
}

// Keeps the order in which the library lists the outputs. The bind test relies on it: index 0 is
// output 1, index 6 is output 7. A failed call is not reported here and shows as whatever the list
// then holds.
QList<CChannelBean> outputsOf(long long dev)
{
    std::list<CChannelBean> list;
    lib()->DevGetChannelList(dev, CHANNEL_TYPE_DECODER, 0, list);
    return QList<CChannelBean>(list.begin(), list.end());
}

// Stands for the operation page of the "Operation" tab.
class OperatePage : public PageForm
{
public:
    OperatePage()
        : PageForm(nullptr)
    {}
    // Counts the calls, so that a test can see that refreshing the form that holds this page
    // refreshes the page too.
    void RefreshPage() override { ++refreshed; }
    int refreshed = 0;
};

} // namespace

// Qt Test runs the slots in the order of their declaration, and they share one running library, so
// what a slot stores is still there for the next. The refused power save expects the protocol
// stored by the slot before it, and the format dialog expects the KV controller that the failed
// port save deleted. Moving a slot or running one alone can therefore change its result.
class TestWallConfigPage : public QObject
{
    Q_OBJECT

    QWidget host;
    // Id of the seeded KV controller, set in initTestCase. It names no device any more once
    // failedPortSaveIsReported has deleted the controller, so slots after that one must not use
    // it.
    long long m_kv = -1;
    // Id of the seeded KV wall. configPageListsKvWallsAndFollowsEvents deletes the wall, adds it
    // again and stores the new id here, so read this member afresh in each slot.
    long long m_kvWall = -1;

private slots:
    // Puts the site and the simulator settings on disk, starts the library, logs in and looks up
    // the two ids the slots share. If a check fails here, Qt Test runs none of the test slots.
    void initTestCase()
    {
        HalvernTest::writeSite({{"Recorders", 0}, {"Cameras", 1}, {"VideoWalls", 3}});
        // One output of the KV controller lists a format twice and out of order.
        QSettings ini(HalvernTest::dataDir() + QStringLiteral("simulator.ini"),
                      QSettings::IniFormat);
        // QSettings writes the array's size and numbers its entries from 1 in the file, although
        // setArrayIndex counts from 0.
        ini.beginWriteArray(QStringLiteral("DecoderModels"), 1);
        ini.setArrayIndex(0);
        ini.setValue(QStringLiteral("Model"), QStringLiteral("HN-ADU16"));
        // formatDialogListsTheOutputsFormats reads this list back as three entries, format 1 first
        // and then 20 twice: sorted, with the duplicate kept.
        ini.setValue(QStringLiteral("OutputFormats"), QStringLiteral("20,1,20"));
        ini.endArray();
        // Forces the file out now. The QSettings object lives to the end of the function, so its
        // own final write would come after StartupService.
        ini.sync();
        QCOMPARE(lib()->StartupService(), 0);
        QCOMPARE(HalvernTest::loginAdmin(), 0);
        // The lookup gives a negative number when no device has the name, which
        // formatDialogListsTheOutputsFormats uses to check that the controller is gone.
        m_kv = HalvernTest::deviceNamed("KV Controller", DEVICE_TYPE_DECODER);
        QVERIFY(m_kv > 0);
        std::list<CVideoWallInfo> walls;
        QCOMPARE(lib()->VideoWallGetList(walls), 0);
        // Keeps the last KV wall of the list. The config page test expects exactly one to be
        // seeded, so there is no choice to make.
        for (const CVideoWallInfo& w : walls)
            if (w.nWallType == VIDEO_WALL_KV)
                m_kvWall = w.lWallId;
        QVERIFY(m_kvWall > 0);
        // host gets a size but is not shown, so isVisible() would be false for all its children.
        // Tests with host as parent ask isHidden() instead, which tells whether the widget itself
        // was hidden.
        host.resize(1200, 800);
    }

    // The number 3 is put in front as "NO.3 "; 0 stands for a wall without a number and leaves the
    // bare name.
    void wallButtonLabel_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("label");
        QTest::newRow("numbered") << 3 << "NO.3 Lobby";
        QTest::newRow("no number") << 0 << "Lobby";
    }

    void wallButtonLabel()
    {
        QFETCH(int, number);
        QFETCH(QString, label);
        // Stands on the stack with host as its parent. It is destroyed when the slot ends and
        // takes itself off host's list of children, so host does not delete it a second time. The
        // other slots build their widgets in the same way.
        WallAddWallBtn button(wallRecord(5, number, "Lobby"), false, &host);
        button.TextButton()->resize(400, 25);
        // Sets the label again after the resize, so the text is worked out for a text button 400
        // px wide and not for the size it had on construction.
        button.OnEditWallInfo(wallRecord(5, number, "Lobby"));
        QCOMPARE(button.TextButton()->text(), label);
        QCOMPARE(button.TextButton()->toolTip(), label);
        // The constructor's second argument was false, and such an entry has no menu button to
        // show. The next slot passes true and works through the menu.
        QVERIFY(button.MenuButton()->isHidden());

        // A long label stays whole (no width of the entry is fixed; the row
        // puts entries that do not fit into its menu), the tip too.
        button.TextButton()->resize(40, 25);
        button.OnEditWallInfo(wallRecord(5, number, "A rather long wall name"));
        QVERIFY(button.TextButton()->text().endsWith("A rather long wall name"));
        // 0x2026 is the ellipsis character that Qt puts in when it shortens a text; finding it
        // would mean the label had been cut to the 40 px.
        QVERIFY(!button.TextButton()->text().contains(QChar(0x2026)));
        QVERIFY(button.TextButton()->toolTip().endsWith("A rather long wall name"));
    }

    void wallButtonSignalsCarryTheWholeId()
    {
        // Needs more than 32 bits. Cut to 32 bits it would be 3, so the comparisons below fail if
        // any signal or slot on the way narrows the id.
        const long long id = 0x500000003LL;
        WallAddWallBtn button(wallRecord(id, 0, "Hall"), true, &host);
        QSignalSpy selected(&button, &WallAddWallBtn::sig_SelWall);
        QSignalSpy edit(&button, &WallAddWallBtn::sig_EditWall);
        QSignalSpy del(&button, &WallAddWallBtn::sig_DelWall);
        button.TextButton()->click();
        QCOMPARE(selected.count(), 1);
        // Selecting hands on the whole wall record, while edit and delete below carry just the id.
        QCOMPARE(selected.first().first().value<CVideoWallInfo>().lWallId, id);
        button.EditAction()->trigger();
        QCOMPARE(edit.first().first().value<WALL_ID>(), id);
        {
            // The answerer must exist before the trigger, because the question is asked and
            // answered while trigger() runs. The second button declines, so sig_DelWall is not
            // emitted.
            HalvernTest::MessageAnswerer no(HalvernTest::MessageAnswerer::Second);
            button.DeleteAction()->trigger();
            QCOMPARE(
                no.texts,
                QStringList{"Deleting the video wall may affect existing services. Continue?"});
        }
        QCOMPARE(del.count(), 0);
        {
            // The first button confirms. The answerer of the block above has ended with its scope,
            // so the two cannot both answer.
            HalvernTest::MessageAnswerer yes(HalvernTest::MessageAnswerer::First);
            button.DeleteAction()->trigger();
        }
        QCOMPARE(del.count(), 1);
        QCOMPARE(del.first().first().value<WALL_ID>(), id);

        // Taking "Edit" out and back keeps the order edit, delete.
        QMenu* menu = button.MenuButton()->menu();
        // EnableEdit takes the action out of the menu altogether instead of greying it, so it has
        // to be put back in front of "Delete" and not at the end.
        button.EnableEdit(false);
        QCOMPARE(actionTexts(menu), QStringList{"Delete"});
        button.EnableEdit(true);
        QCOMPARE(actionTexts(menu), (QStringList{"Edit", "Delete"}));
    }

    // The comparison pins both the entries and their order, which is why the first action can then
    // be triggered as the KV one. Leaving add mode brings up the "check all" box unticked;
    // returning to it hides the box.
    void wallMenuAddsOnlyKvAndCardWalls()
    {
        WallCustomMenu menu(&host);
        QCOMPARE(actionTexts(menu.AddMenu()),
                 (QStringList{"Add KV Video Wall", "Add Decoding Card Video Wall"}));
        QSignalSpy kv(&menu, &WallCustomMenu::add_wall_kv);
        menu.AddMenu()->actions().first()->trigger();
        QCOMPARE(kv.count(), 1);
        menu.SetAddMode(false);
        QVERIFY(!menu.CheckAll()->isHidden());
        QVERIFY(!menu.CheckAll()->IsChecked());
        menu.SetAddMode(true);
        QVERIFY(menu.CheckAll()->isHidden());
    }

    void narrowWallMenuOverflowsOldestFirst()
    {
        // Shown, so that the row takes its width from a resize.
        WallCustomMenu menu;
        // 250 px hold two entries of 100 px (200) but not three (300). The other 100 px are left
        // for the rest of the row.
        menu.resize(100 + 250, 40);
        menu.show();
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        QList<WallAddWallBtn*> buttons;
        for (int i = 1; i <= 4; ++i) {
            auto* b = new WallAddWallBtn(wallRecord(i, 0, "Wall " + std::to_string(i)), false,
                                         &menu);
            // A fixed width makes the number of entries that fit independent of the font and the
            // style.
            b->setFixedWidth(100);
            buttons << b;
            menu.AddWallBtn(b);
        }
        // Two buttons fit; the two added first went to the overflow menu.
        QCOMPARE(menu.VisibleButtons(), (QList<WallAddWallBtn*>{buttons[3], buttons[2]}));
        QCOMPARE(actionTexts(menu.OverflowMenu()), (QStringList{"Wall 2", "Wall 1"}));
        QVERIFY(!menu.OverflowButton()->isHidden());

        QSignalSpy switched(&menu, &WallCustomMenu::sig_swichwall);
        // Choosing an entry in the overflow menu does two things: it reports the wall like a click
        // on its button, and it brings that button to the front. "Wall 4", first until then, has
        // to give up its place and goes into the menu.
        menu.OverflowMenu()->actions().last()->trigger(); // "Wall 1"
        QCOMPARE(switched.count(), 1);
        QCOMPARE(switched.first().first().value<CVideoWallInfo>().lWallId, 1LL);
        QCOMPARE(menu.VisibleButtons().first(), buttons[0]);
        QVERIFY(menu.OverflowButtons().contains(buttons[3]));
    }

    void gridShowsTheBindings()
    {
        CVideoWallInfo wall;
        QCOMPARE(lib()->VideoWallGetWall(m_kvWall, wall), 0);
        // The two output ids are read before the map is cleared. Only this copy of the wall
        // changes; the library's bindings stay as they are.
        const long long first = wall.mapBind[1].lChnId;
        const long long last = wall.mapBind[6].lChnId;
        wall.mapBind.clear();
        wall.mapBind[1].lChnId = first;
        wall.mapBind[6].lChnId = last;
        WallWnd grid(&host);
        grid.SetWall(wall);
        QVERIFY(grid.Pane(0, 0)->IsBound());
        QVERIFY(grid.Pane(1, 2)->IsBound());
        // Screens are numbered from 1, row by row: row * columns + column + 1. On this wall of
        // three columns the cell in row 1, column 2 is 1 * 3 + 2 + 1 = 6, the last one, so Pane(2,
        // 0) below is null.
        QCOMPARE(grid.Pane(1, 2)->ScreenNo(), 6LL);
        QVERIFY(!grid.Pane(0, 1)->IsBound());
        QCOMPARE(grid.Pane(0, 1)->Text(), QString("Not Bound"));
        // The text is the device's name, a colon and the output's name.
        QCOMPARE(grid.Pane(0, 0)->Text(), QString("KV Controller:KV Controller Output 01"));
        QVERIFY(!grid.Pane(2, 0));
        // The cell shows its binding, shortened in the middle where the cell
        // is narrow, and whole in the tool tip.
        const QLabel* shown = grid.Pane(0, 0)->findChild<QLabel*>("label_textcolor");
        QCOMPARE(shown->toolTip(), grid.Pane(0, 0)->Text());
        // Splitting at the ellipsis gives one piece if the text was shown whole and two if it was
        // shortened. With one piece, first and last are the same, so the checks hold for either
        // case and for any font.
        const QStringList ends = shown->text().split(QChar(0x2026));
        QVERIFY(ends.size() <= 2);
        QVERIFY(grid.Pane(0, 0)->Text().startsWith(ends.first()));
        QVERIFY(grid.Pane(0, 0)->Text().endsWith(ends.last()));
    }

    // Regression: the cells of a 36-row wall clipped every text top and
    // bottom ("Not Bound" and the outputs' names unreadable). Each cell's
    // text stands whole in its cell, shortened in its middle where the cell
    // is narrow, whole in its tool tip.
    void tallWallCellsShowTheirTexts()
    {
        CVideoWallInfo wall;
        QCOMPARE(lib()->VideoWallGetWall(m_kvWall, wall), 0);
        // An output no wall holds yet.
        std::list<CChannelBean> outputs;
        QCOMPARE(lib()->DevGetChannelList(m_kv, CHANNEL_TYPE_DECODER, 0, outputs), 0);
        long long output = -1;
        // Takes the first output that the seeded wall does not bind. That wall holds outputs 1 to
        // 6, so this is the seventh.
        for (const CChannelBean& o : outputs) {
            bool held = false;
            for (const auto& b : wall.mapBind)
                held = held || b.second.lChnId == o.chnId;
            if (!held && output < 0)
                output = o.chnId;
        }
        QVERIFY(output > 0);
        CVideoWallInfo tall;
        tall.nWallType = VIDEO_WALL_KV;
        tall.lDevId = m_kv;
        tall.strName = "Tall";
        tall.nRows = 36;
        tall.nCols = 3;
        tall.nVideoFmt = wall.nVideoFmt;
        // Binds screen 2 and not screen 1, so the first cell, Pane(0, 0), must still read "Not
        // Bound" at the end.
        tall.mapBind[2].lChnId = output;
        // The library writes the new wall's id into the record. It is the key for the page's
        // button below and for the deletion at the end.
        QCOMPARE(lib()->VideoWallAddWall(tall), 0);
        // Built without a parent so that it can be shown: the measurements need a real layout and
        // cells for which isVisible() is true.
        WallConfigForm page;
        page.resize(1600, 900);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        page.RefreshPage();
        QVERIFY(page.Buttons().contains(tall.lWallId));
        page.Buttons().value(tall.lWallId)->TextButton()->click(); // chosen in the menu
        QTRY_VERIFY(page.WallTabs()->currentWidget());
        // findChild looks below a widget and does not return the widget itself, so the case of the
        // grid being the tab's page is handled by the cast.
        WallWnd* grid = page.WallTabs()->currentWidget()->findChild<WallWnd*>();
        if (!grid)
            grid = qobject_cast<WallWnd*>(page.WallTabs()->currentWidget());
        QVERIFY(grid);
        QTRY_VERIFY(grid->isVisible());
        // Delivers layout requests and resizes still in the queue; otherwise the labels could be
        // measured at outdated sizes.
        QCoreApplication::sendPostedEvents();
        int bound = 0;
        for (WallCfgPane* cell : grid->findChildren<WallCfgPane*>()) {
            if (!cell->isVisible())
                continue;
            const QLabel* label = cell->findChild<QLabel*>("label_textcolor");
            QVERIFY(label);
            // Uses the label's own font, the one its text is drawn in. One line needs fm.height()
            // pixels, so a lower label would cut off the top or bottom of the letters.
            const QFontMetrics fm = label->fontMetrics();
            const QRect inCell(label->mapTo(cell, QPoint(0, 0)), label->size());
            QVERIFY2(label->height() >= fm.height(),
                     qPrintable(QStringLiteral("%1: %2 px for a %3 px line")
                                    .arg(cell->Text())
                                    .arg(label->height())
                                    .arg(fm.height())));
            QVERIFY(cell->rect().contains(inCell));
            // Measures the text as shown, after any shortening. The full text may be wider than
            // the label; it is compared through the tool tip.
            QVERIFY2(fm.horizontalAdvance(label->text()) <= label->width(),
                     qPrintable(label->text()));
            QCOMPARE(label->toolTip(), cell->Text());
            bound += cell->IsBound() ? 1 : 0;
        }
        // Makes sure the one bound cell was among the cells measured and not skipped as invisible.
        QCOMPARE(bound, 1);
        QCOMPARE(grid->Pane(0, 0)->Text(), QStringLiteral("Not Bound"));
        CBatchTaskResult gone;
        gone.lId = tall.lWallId;
        // The wall must go again. The bind test expects output 7 to be free, and the config page
        // test expects the seeded KV wall to be alone.
        std::list<CBatchTaskResult> items{gone};
        QCOMPARE(lib()->VideoWallDelWall(items), 0);
    }

    // The pointer on a bound cell shows its close button inside the cell,
    // in the low cells of a wall of many rows too (a 36-row wall's are 13 px
    // high at the main window's size), and the button unbinds the screen.
    void closeButtonFitsTheCell_data()
    {
        QTest::addColumn<int>("height");
        QTest::newRow("13 px") << 13;
        QTest::newRow("17 px") << 17;
        QTest::newRow("40 px") << 40;
    }
    void closeButtonFitsTheCell()
    {
        QFETCH(int, height);
        CVideoWallInfo kv;
        QCOMPARE(lib()->VideoWallGetWall(m_kvWall, kv), 0);
        CVideoWallInfo wall = kv;
        wall.nRows = 36;
        wall.nCols = 3;
        wall.mapBind.clear();
        // One binding, at screen 1, so the cell at row 0, column 0 is the one with a close button.
        wall.mapBind[1] = kv.mapBind[1];
        WallWnd grid;
        grid.SetWall(wall);
        // Divides evenly among the 36 rows: 36 * 13 = 468 px gives cells of about 13 px. The check
        // below allows 2 px either way for what the layout takes or rounds.
        grid.resize(300, 36 * height);
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        WallCfgPane* cell = grid.Pane(0, 0);
        QVERIFY(cell && cell->IsBound());
        QTRY_VERIFY(qAbs(cell->height() - height) <= 2);
        // The event is sent straight to the cell, so the test depends neither on where the real
        // pointer is nor on the window system reporting it.
        QEvent enter(QEvent::Enter);
        QCoreApplication::sendEvent(cell, &enter);
        QPushButton* close = cell->CloseButton();
        QVERIFY(close->isVisibleTo(cell));
        const QRect button(close->mapTo(cell, QPoint(0, 0)), close->size());
        QVERIFY2(cell->rect().contains(button),
                 qPrintable(QStringLiteral("a %1 x %2 button at %3, %4 in a %5 x %6 cell")
                                .arg(button.width())
                                .arg(button.height())
                                .arg(button.x())
                                .arg(button.y())
                                .arg(cell->width())
                                .arg(cell->height())));
        // The button is 16 px high at most and keeps 2 px less than the cell. With cells of
        // exactly the row heights, 13 gives 11, 17 gives 15 and 40 gives the full 16.
        QCOMPARE(button.height(), qMin(16, cell->height() - 2));
        // Unbinds the screen in this grid and leaves the stored wall alone: the bind test still
        // finds output 1 taken.
        close->click();
        QVERIFY(!cell->IsBound());
        QCOMPARE(cell->Text(), QStringLiteral("Not Bound"));
    }

    // Sizes beyond the grid's 36 x 36 cells are cut before its table is touched.
    void oversizedWallIsCutToTheGrid()
    {
        CVideoWallInfo wall;
        // Not the id of a stored wall; the grid is built from the record alone.
        wall.lWallId = -1;
        wall.nRows = 40;
        wall.nCols = 37;
        WallWnd grid(&host);
        grid.SetWall(wall);
        QVERIFY(grid.Pane(35, 35));
        // The grid is cut to 36 columns, but the numbering still uses the wall's own 37: 37 * 35 +
        // 35 + 1 = 1331, where 36 columns would give 1296. A screen thus keeps its number whether
        // or not its neighbours fit.
        QCOMPARE(grid.Pane(35, 35)->ScreenNo(), 37LL * 35 + 35 + 1);
        QCOMPARE(grid.findChildren<WallCfgPane*>().size(), 36 * 36);
        // A wall without rows leaves an empty grid. The count is taken with no event loop in
        // between, so SetWall must have removed the old cells by the time it returns.
        wall.nRows = 0;
        grid.SetWall(wall);
        QCOMPARE(grid.findChildren<WallCfgPane*>().size(), 0);
    }

    void bindAllTakesTheFreeOutputsRowByRow()
    {
        CVideoWallInfo wall;
        wall.lWallId = -1;
        wall.nWallType = VIDEO_WALL_KV;
        wall.lDevId = m_kv;
        wall.nRows = 2;
        wall.nCols = 2;
        WallWnd grid(&host);
        grid.SetWall(wall);
        // Binding is part of editing, so the mode is switched on before AutoBind and the clicks.
        grid.SetEditMode(true);
        // The seeded KV wall holds outputs 1 to 6: they are passed over.
        std::list<CHN_ID> outputs;
        const QList<CChannelBean> outs = outputsOf(m_kv);
        for (const CChannelBean& c : outs)
            outputs.push_back(c.chnId);
        // Gets every output of the controller, taken ones included; the grid itself picks out the
        // free ones.
        grid.AutoBind(outputs);
        std::map<long long, CVideoWallBindInfo> binds;
        grid.GetBindMap(binds);
        QCOMPARE(int(binds.size()), 4);
        // Screen 1 gets index 6, the seventh output, and screen 4 gets index 9, the tenth. The
        // controller must therefore have at least ten outputs.
        for (long long screen = 1; screen <= 4; ++screen)
            QCOMPARE(binds[screen].lChnId, outs.at(int(screen) + 5).chnId);

        // An output of another wall is refused with a notice.
        HalvernTest::PopCollector pops(&host);
        // The click chooses the cell that BindChannel then works on.
        QTest::mouseClick(grid.Pane(0, 0), Qt::LeftButton);
        grid.BindChannel(true, outs.first().chnId);
        QCOMPARE(pops.all(), QStringList{"This channel has been bound to a screen."});
        grid.GetBindMap(binds);
        // A refused binding leaves the earlier one in place.
        QCOMPARE(binds[1].lChnId, outs.at(6).chnId);
        // The close button of a bound screen releases it.
        grid.Pane(0, 0)->CloseButton()->click();
        // GetBindMap replaces what the map held. Otherwise screen 1, filled in by the earlier
        // calls, would still be found here.
        grid.GetBindMap(binds);
        QCOMPARE(int(binds.size()), 3);
        QVERIFY(!binds.count(1));
    }

    void configPageListsKvWallsAndFollowsEvents()
    {
        WallConfigForm page(&host);
        // Before the first RefreshPage the page holds no walls, so its menu is hidden.
        QVERIFY(page.Menu()->isHidden());
        page.RefreshPage();
        // Each KV wall has a button, a tab with its grid and a tab for its power page. Both tab
        // rows are counted, as they are filled and emptied together.
        QCOMPARE(page.Buttons().keys(), QList<WALL_ID>{m_kvWall});
        QCOMPARE(page.WallTabs()->count(), 1);
        QCOMPARE(page.CtrlTabs()->count(), 1);
        QVERIFY(!page.Menu()->isHidden());
        QVERIFY(page.Menu()->AddButton()->isHidden());

        // A new KV wall arrives by its event; a change renames the grid's tab only.
        CVideoWallInfo added;
        added.nWallType = VIDEO_WALL_KV;
        added.lDevId = m_kv;
        added.strName = "Foyer";
        added.nRows = 1;
        added.nCols = 1;
        // Nothing is called on the page. It learns of the wall by the library's event, which
        // arrives through the event loop, hence the waiting comparison. The call also fills in
        // added.lWallId, which the edit and the deletion below need.
        QCOMPARE(lib()->VideoWallAddWall(added), 0);
        QTRY_COMPARE(page.WallTabs()->count(), 2);
        added.strName = "Foyer East";
        QCOMPARE(lib()->VideoWallEditWall(added), 0);
        QTRY_VERIFY(tabTexts(page.WallTabs()).contains("Foyer East"));
        QVERIFY(tabTexts(page.CtrlTabs()).contains("Foyer"));

        // A decoder wall added elsewhere adds nothing here.
        CVideoWallInfo dc;
        dc.strName = "Elsewhere";
        QCOMPARE(lib()->VideoWallAddWall(dc), 0);
        // Here nothing is to change, so a waiting comparison would pass at once, before the event
        // had arrived. The events are delivered first and the count is checked after that.
        HalvernTest::deliverLibraryEvents();
        QCOMPARE(page.WallTabs()->count(), 2);

        // Event 44 for no particular wall reloads the page.
        QWidget* before = page.CtrlTabs()->widget(0);
        HalvernTest::deliverEvent(&page, CEventBean(SvcEvent::WALL_CHANGED, 0, 2));
        QCOMPARE(page.CtrlTabs()->count(), 2);
        QVERIFY(page.CtrlTabs()->widget(0) != before);

        // Deleting the KV walls one by one; the last hides menu and tabs.
        std::list<CBatchTaskResult> del(2);
        del.front().lId = added.lWallId;
        del.back().lId = dc.lWallId;
        QCOMPARE(lib()->VideoWallDelWall(del), 0);
        QTRY_COMPARE(page.WallTabs()->count(), 1);
        QVERIFY(!page.WallTabs()->isHidden());
        CVideoWallInfo seeded;
        // Saves the whole record, bindings included, before the wall is deleted, so that it can be
        // added again for the slots that follow.
        QCOMPARE(lib()->VideoWallGetWall(m_kvWall, seeded), 0);
        std::list<CBatchTaskResult> last(1);
        last.front().lId = m_kvWall;
        QCOMPARE(lib()->VideoWallDelWall(last), 0);
        QTRY_COMPARE(page.WallTabs()->count(), 0);
        QVERIFY(page.Menu()->isHidden());
        QVERIFY(page.WallTabs()->isHidden());
        QVERIFY(page.CtrlTabs()->isHidden());
        // Clears the old id so that the record goes in as a new wall. The library assigns another
        // id, and m_kvWall has to follow it or the power page slots would ask for a deleted wall.
        seeded.lWallId = -1;
        QCOMPARE(lib()->VideoWallAddWall(seeded), 0);
        m_kvWall = seeded.lWallId;
        QTRY_COMPARE(page.WallTabs()->count(), 1);
    }

    void wallPageFollowsTheWallRight()
    {
        auto* operate = new OperatePage;
        WallForm admin(operate, &host);
        // The tabs are put in by RefreshPage and not by the constructor, because they depend on
        // the rights of the user logged in at that time.
        QCOMPARE(admin.Tabs()->count(), 0);
        admin.RefreshPage();
        QCOMPARE(operate->refreshed, 1);
        QCOMPARE(tabTexts(admin.Tabs()), (QStringList{"Operation", "Screen Control"}));
        // Refreshing the form leads back to the first tab, whichever one was open.
        admin.Tabs()->setCurrentIndex(1);
        admin.RefreshPage();
        QCOMPARE(admin.Tabs()->currentIndex(), 0);

        CUserBean u;
        u.name = "walls";
        u.password = "Walls-Pw-1";
        u.level = USER_LEVEL_OPERATOR;
        // With these menu rights the operator is offered "Operation" but not "Screen Control", as
        // the tab texts below show.
        u.menuRights = {1, 8};
        QCOMPARE(lib()->UserAddElement(u), 0);
        QCOMPARE(lib()->SessionLogout(), 0);
        QCOMPARE(lib()->SessionLogin("walls", "Walls-Pw-1", 0), 0);
        // Built and refreshed after the change of user, so it follows the operator's rights.
        WallForm viewer(new OperatePage, &host);
        viewer.RefreshPage();
        QCOMPARE(tabTexts(viewer.Tabs()), QStringList{"Operation"});
        // The config page exists without the right too. It must be hidden and not filled, so that
        // no wall shows through it.
        QVERIFY(viewer.ConfigPage()->isHidden());
        QCOMPARE(viewer.ConfigPage()->WallTabs()->count(), 0);
        // The slots that follow delete and add devices, so the administrator is logged in again.
        QCOMPARE(lib()->SessionLogout(), 0);
        QCOMPARE(HalvernTest::loginAdmin(), 0);
    }

    void powerPageOffersPortsAndProtocols()
    {
        WallContral page(m_kvWall, &host);
        // The widgets are found by their object names; these spellings must match the names the
        // page sets, or the pointer is null.
        auto* com = page.findChild<CustomBaseComboBox*>("oCOM");
        auto* protocol = page.findChild<CustomBaseComboBox*>("oProtocal");
        QStringList ports;
        for (int i = 0; i < com->count(); ++i)
            ports << com->itemText(i);
        QCOMPARE(ports, (QStringList{"COM1", "COM2", "COM3"}));
        QStringList protocols;
        for (int i = 0; i < protocol->count(); ++i)
            protocols << protocol->itemText(i);
        QCOMPARE(protocols, (QStringList{"UA", "UA-A", "MODBUS"}));
        // A time can be edited only while its box is ticked; ticking oOnChk below enables this
        // one.
        QVERIFY(!page.findChild<CustomTimeEdit*>("openTimeEdit")->isEnabled());

        // Save stores the chosen port's value, the protocol and the times.
        com->setCurrentIndex(2);
        protocol->setCurrentIndex(2);
        page.findChild<QCheckBox*>("oOnChk")->setChecked(true);
        QVERIFY(page.findChild<CustomTimeEdit*>("openTimeEdit")->isEnabled());
        page.findChild<CustomTimeEdit*>("openTimeEdit")->setTime(QTime(7, 30));
        // The switch-off box stays unticked, so this time is given but switchOffEnable is expected
        // to be 0.
        page.findChild<CustomTimeEdit*>("closeTimeEdit")->setTime(QTime(22, 0));
        HalvernTest::PopCollector pops(&host);
        buttonText(&page, "Save")->click();
        QCOMPARE(pops.all(), QStringList{"Operation succeeded."});
        CVideoWallScreenCtrlInfo ctrl;
        QCOMPARE(lib()->VideoWallGetScreenCtrlInfo(m_kvWall, ctrl), 0);
        // The port is stored as the value behind the entry and not as its position. The protocol,
        // by contrast, is stored as the position in the list: 2 for "MODBUS".
        QCOMPARE(ctrl.comPortId, com->itemData(2).toUInt());
        QCOMPARE(ctrl.ctrlProtocol, 2);
        CVideoWallTimingSwitchInfo timing;
        QCOMPARE(lib()->VideoWallGetTimingSwitchInfo(m_kvWall, timing), 0);
        QCOMPARE(timing.switchOnEnable, 1);
        QCOMPARE(timing.switchOnTime, std::string("07:30:00"));
        QCOMPARE(timing.switchOffEnable, 0);

        // A page built later shows what was stored.
        WallContral again(m_kvWall, &host);
        QCOMPARE(again.findChild<CustomBaseComboBox*>("oCOM")->currentIndex(), 2);
        QVERIFY(again.findChild<QCheckBox*>("oOnChk")->isChecked());
        QCOMPARE(again.findChild<CustomTimeEdit*>("openTimeEdit")->time(), QTime(7, 30));
    }

    void powerSaveRefusesEqualTimes()
    {
        WallContral page(m_kvWall, &host);
        // Differs from the 2 stored by the slot before. That the library still says 2 at the end
        // shows that the refusal came before anything was saved, the port and protocol included.
        page.findChild<CustomBaseComboBox*>("oProtocal")->setCurrentIndex(0);
        page.findChild<CustomTimeEdit*>("openTimeEdit")->setTime(QTime(8, 0));
        page.findChild<CustomTimeEdit*>("closeTimeEdit")->setTime(QTime(8, 0));
        HalvernTest::PopCollector pops(&host);
        buttonText(&page, "Save")->click();
        QCOMPARE(pops.all(), QStringList{"The turn on/off times must be different."});
        CVideoWallScreenCtrlInfo ctrl;
        QCOMPARE(lib()->VideoWallGetScreenCtrlInfo(m_kvWall, ctrl), 0);
        QCOMPARE(ctrl.ctrlProtocol, 2);
    }

    void delayedSwitchOff()
    {
        WallContral page(m_kvWall, &host);
        auto* delay = page.findChild<CustomCheck*>("delayedCheckBox");
        auto* minutes = page.findChild<CustomEdit*>("oDelayTime");
        auto* notice = page.findChild<QFrame*>("FrameWallCtrlDelay");
        QVERIFY(!minutes->isEnabled());
        delay->CheckBox()->click();
        QVERIFY(minutes->isEnabled());
        // An empty delay is refused: the notice about the pending switch-off must not appear, and
        // the message asks for a time instead.
        minutes->clear();
        HalvernTest::PopCollector pops(&host);
        buttonText(&page, "Turn Off Screen")->click();
        QCOMPARE(pops.all(), QStringList{"Please set a timer to turn off the screen."});
        QVERIFY(notice->isHidden());

        minutes->setText("10");
        buttonText(&page, "Turn Off Screen")->click();
        QVERIFY(!notice->isHidden());
        QVERIFY(page.DelayTimer()->isActive());
        // The field is in minutes and the timer in milliseconds: 10 * 60 * 1000 = 600000.
        QCOMPARE(page.DelayTimer()->interval(), 600000);
        QCOMPARE(pops.all().size(), 1); // no success notice for a delay
        // Switching on hides the notice at once.
        buttonText(&page, "Turn On Screen")->click();
        QVERIFY(notice->isHidden());
        QCOMPARE(pops.all().last(), QString("Operation succeeded."));
    }

    // The delay is held between 1 and 720 minutes: 900 becomes 720, 0 becomes 1, and 45 stays.
    void delayIsClampedWhenEditingEnds_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::newRow("too long") << "900"
                                  << "720";
        QTest::newRow("zero") << "0"
                              << "1";
        QTest::newRow("in range") << "45"
                                  << "45";
    }

    void delayIsClampedWhenEditingEnds()
    {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        WallContral page(m_kvWall, &host);
        // The field is disabled until the box is ticked, and a disabled widget ignores key
        // presses.
        page.findChild<CustomCheck*>("delayedCheckBox")->CheckBox()->click();
        auto* minutes = page.findChild<CustomEdit*>("oDelayTime");
        minutes->clear();
        QTest::keyClicks(minutes, typed);
        // A line edit emits this on Return or when it loses the focus. The test does neither, so
        // the signal is emitted by hand to set off the clamping.
        emit minutes->editingFinished();
        QCOMPARE(minutes->text(), kept);
    }

    // A port save the library refuses (the wall's device is gone) is shown,
    // and success is not claimed although the times were stored.
    void failedPortSaveIsReported()
    {
        // The page is built while the controller still exists, so that its ports are listed and
        // one can be chosen; the device goes before the save.
        WallContral page(m_kvWall, &host);
        page.findChild<CustomBaseComboBox*>("oCOM")->setCurrentIndex(1);
        QCOMPARE(lib()->DevDelElement(m_kv), 0);
        HalvernTest::PopCollector pops(&host);
        buttonText(&page, "Save")->click();
        const QStringList shown = pops.all();
        // Exactly one message: the failure is reported once and no success follows it.
        QCOMPARE(shown.size(), 1);
        QVERIFY(!shown.contains("Operation succeeded."));
    }

    // Both conditions are needed: a wall of kind 1 or 2 and a device whose windows may overlap.
    // The rows break one condition at a time.
    void ledOptionNeedsAKvOrCardWallThatOverlaps_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("overlap");
        QTest::addColumn<bool>("offered");
        QTest::newRow("decoder wall") << 0 << 1 << false;
        QTest::newRow("KV wall") << 1 << 1 << true;
        QTest::newRow("card wall") << 2 << 1 << true;
        QTest::newRow("KV wall, no overlapping") << 1 << 0 << false;
    }

    void ledOptionNeedsAKvOrCardWallThatOverlaps()
    {
        QFETCH(int, kind);
        QFETCH(int, overlap);
        QFETCH(bool, offered);
        CVideoWallInfo wall;
        wall.nWallType = kind;
        CADUCapability cap;
        cap.nMaxRow = cap.nMaxCol = 36;
        cap.bWndOverlap = overlap;
        // The dialog gets the wall and the device's limits as values, so these slots need no
        // stored wall and still work after the controller has been deleted.
        WallInfo dlg(wall, cap, &host);
        QCOMPARE(dlg.LedCheck()->CheckBox()->isEnabled(), offered);
    }

    // Each row changes one field of a valid LED wall and names the message expected when OK is
    // pressed.
    void ledSizesAreCheckedAndClamped_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message"); // empty: accepted
        QTest::newRow("odd LED width") << "oLedWidth"
                                       << "1919"
                                       << "Please enter an even number.";
        QTest::newRow("odd special height") << "oSpecHeight"
                                            << "501"
                                            << "Please enter an even number.";
        QTest::newRow("no rows") << "oRow"
                                 << ""
                                 << "The row or column cannot be empty.";
        QTest::newRow("no LED height") << "oLedHeight"
                                       << ""
                                       << "Special LED width and height cannot be empty.";
        QTest::newRow("even sizes") << "oLedWidth"
                                    << "1000"
                                    << "";
    }

    void ledSizesAreCheckedAndClamped()
    {
        QFETCH(QString, edit);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        CVideoWallInfo wall;
        wall.nWallType = VIDEO_WALL_KV;
        wall.nRows = 2;
        wall.nCols = 3;
        wall.nVideoFmt = VIDEO_FMT_1080P60;
        wall.bSmallPitchLed = 1;
        // All four sizes are even and filled in, so a refusal can only come from the field that
        // the row changes.
        wall.nLedWidth = 1200;
        wall.nLedHeight = 800;
        wall.nSpecLedWidth = 600;
        wall.nSpecLedHeight = 400;
        CADUCapability cap;
        cap.nMaxRow = cap.nMaxCol = 36;
        cap.bWndOverlap = 1;
        WallInfo dlg(wall, cap, &host);
        // setText does not emit editingFinished, so the value is not clamped on the way and the
        // check behind OK sees it as given.
        dlg.Edit(edit.toLatin1().constData())->setText(typed);
        HalvernTest::PopCollector pops(&host);
        dlg.findChild<QPushButton*>("btnOk")->click();
        QCOMPARE(pops.all(), message.isEmpty() ? QStringList() : QStringList{message});
        // The dialog is not run with exec(). Its result stays 0 until OK accepts it, so 0 means
        // that the refused input left it open.
        QCOMPARE(dlg.result(), message.isEmpty() ? int(QDialog::Accepted) : 0);
    }

    // Lower limits are 352 for a width and 288 for a height. The upper limit of a width comes from
    // the output format, 1920 for 1080P60, and that of the rows from the device, so 4000 becomes
    // 1920 and 40 becomes 12.
    void ledEditsClampToTheFormat_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::newRow("width below 352") << "oLedWidth"
                                         << "100"
                                         << "352";
        QTest::newRow("width above the format") << "oLedWidth"
                                                << "4000"
                                                << "1920";
        QTest::newRow("height below 288") << "oSpecHeight"
                                          << "20"
                                          << "288";
        QTest::newRow("rows above the device's") << "oRow"
                                                 << "40"
                                                 << "12";
    }

    void ledEditsClampToTheFormat()
    {
        QFETCH(QString, edit);
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        CVideoWallInfo wall;
        wall.nWallType = VIDEO_WALL_KV;
        wall.nRows = 2;
        wall.nCols = 2;
        wall.nVideoFmt = VIDEO_FMT_1080P60;
        wall.bSmallPitchLed = 1;
        CADUCapability cap;
        // Lower than the 36 of the other slots, so that the clamped row count can be traced to the
        // device's capability.
        cap.nMaxRow = cap.nMaxCol = 12;
        cap.bWndOverlap = 1;
        WallInfo dlg(wall, cap, &host);
        CustomEdit* e = dlg.Edit(edit.toLatin1().constData());
        // The field already holds a value; without clearing it the typed digits would be added to
        // that.
        e->clear();
        QTest::keyClicks(e, typed);
        emit e->editingFinished();
        QCOMPARE(e->text(), kept);
    }

    void oneColumnLedWallTakesTheLedWidthWhole()
    {
        CVideoWallInfo wall;
        wall.nWallType = VIDEO_WALL_KV;
        wall.nRows = 2;
        wall.nCols = 1;
        wall.nVideoFmt = VIDEO_FMT_1080P60;
        wall.bSmallPitchLed = 1;
        wall.nLedWidth = 1000;
        wall.nLedHeight = 500;
        CADUCapability cap;
        cap.nMaxRow = cap.nMaxCol = 36;
        cap.bWndOverlap = 1;
        WallInfo dlg(wall, cap, &host);
        // With a single column, that column is as wide as the whole LED wall, so a special width
        // makes no sense and its field is locked. The height can still be set, as there are two
        // rows.
        QVERIFY(!dlg.Edit("oSpecWidth")->isEnabled());
        QVERIFY(dlg.Edit("oSpecHeight")->isEnabled());
        // A value left in the locked field must not count: GetWallInfo is expected to give the LED
        // width, 1000, and not this 0.
        dlg.Edit("oSpecWidth")->setText("0");
        CVideoWallInfo out;
        dlg.GetWallInfo(out);
        QCOMPARE(out.nCols, 1);
        QCOMPARE(out.bSmallPitchLed, 1);
        QCOMPARE(out.nSpecLedWidth, 1000);
    }

    // Numbers outside the known formats, 27 just above the last one and -1 below the first, give
    // an empty text and not some other format's name.
    void formatTexts_data()
    {
        QTest::addColumn<int>("fmt");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << 0 << "720*486/30Hz";
        QTest::newRow("14") << 14 << "1920*1080/25Hz(1080P)";
        QTest::newRow("23") << 23 << "2560*1600/60Hz";
        QTest::newRow("24") << 24 << "2560*1440/60Hz";
        QTest::newRow("26") << 26 << "3840*2160/60Hz";
        QTest::newRow("27") << 27 << "";
        QTest::newRow("-1") << -1 << "";
    }

    void formatTexts()
    {
        QFETCH(int, fmt);
        QFETCH(QString, text);
        QCOMPARE(VideoFmtToText(fmt), text);
    }

    void formatDialogListsTheOutputsFormats()
    {
        const long long kv = HalvernTest::deviceNamed("KV Controller", DEVICE_TYPE_DECODER);
        QVERIFY(kv < 0); // deleted above: a fresh one by address
        // Puts a device at the address before it is added, so that there is something for the
        // library to reach.
        HalvernTest::putOnNetwork("10.70.0.1", DEVICE_TYPE_DECODER);
        CDeviceBean d;
        d.devClass = DEVICE_TYPE_DECODER;
        d.name = "Second ADU";
        // The model whose output formats initTestCase wrote into the simulator's settings.
        d.model = "HN-ADU16";
        d.address = "10.70.0.1";
        d.port = 8000;
        QCOMPARE(lib()->DevAddElement(d, -1), 0);
        // DevAddElement has filled in d.id, which is used here to list the new controller's
        // outputs.
        const long long out = outputsOf(d.id).first().chnId;
        DecoderChnConfig dlg(&host);
        // The second argument is the format in use at present. The dialog selects it and keeps it
        // as its answer until another is confirmed.
        dlg.InitChannel(out, 20);
        QStringList texts;
        for (int i = 0; i < dlg.FormatBox()->count(); ++i)
            texts << dlg.FormatBox()->itemText(i);
        QCOMPARE(texts,
                 (QStringList{"720*576/25Hz", "1920*1080/60Hz(1080P)", "1920*1080/60Hz(1080P)"}));
        QCOMPARE(dlg.DecoderEdit()->text(), QString("Second ADU"));
        // Format 20 is listed twice, at 1 and 2; the first of the two is selected.
        QCOMPARE(dlg.FormatBox()->currentIndex(), 1);
        dlg.FormatBox()->setCurrentIndex(0);
        dlg.findChild<QPushButton*>("btnCancel")->click();
        // GetVideoFmt gives the confirmed format and not the one selected in the box. Cancelling
        // after choosing entry 0 therefore still gives 20, while OK on the same entry gives 1.
        QCOMPARE(dlg.GetVideoFmt(), 20);
        dlg.FormatBox()->setCurrentIndex(0);
        dlg.findChild<QPushButton*>("btnOK")->click();
        QCOMPARE(dlg.GetVideoFmt(), 1);
    }

    void cleanupTestCase()
    {
        // The service is stopped before the CServiceManager instance is deleted; keep this order.
        lib()->CleanupService();
        CServiceManager::DelInstance();
    }
};

// The test class is declared in this source file, so moc's output for it is included below, after
// the class is complete. Without it the slots would have no meta-object and the program would not
// link.
HALVERN_TEST_MAIN(TestWallConfigPage)
#include "tst_wall_config_page.moc"
