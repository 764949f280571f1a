// Custom layouts in the client: the windows a cell matrix makes, the grid
// (selecting, combining, undoing, resizing) and the editor (ids handed out,
// deletions, saving all records at once or nothing on Cancel).

#include "dialogs/page_messages.h"
#include "library_under_test.h"
#include "service_manager.h"
#include "sim_site.h"
#include "test_env.h"
#include "views/view_custom_lay_widget.h"
#include "views/view_custom_layout_dlg.h"
#include "widgets/custom_btn.h"

#include <QListWidget>
#include <QSpinBox>
#include <QtTest>

using HalvernTest::lib;

namespace {

// With no cells given, all rows * cols cells are free (-1). The window count is walked from the
// cells, so it agrees with them; grid(2, 2) gives 4. A given matrix is taken as it is, whatever
// its length.
CCustomLayout grid(int rows, int cols, QList<int> cells = {})
{
    CCustomLayout l;
    l.id = 22;
    l.rows = rows;
    l.cols = cols;
    if (cells.isEmpty())
        for (int i = 0; i < rows * cols; ++i)
            cells << -1;
    l.cells = cells;
    l.windowCount = static_cast<unsigned>(ViewCustomLayWidget::WalkWindows(l));
    return l;
}

// Centre of a cell of a 301 x 301 grid widget (cells of 100 pixels).
QPoint centre(int row, int col, int rows = 3, int cols = 3)
{
    // The point lies 10 pixels in from the cell's left and top edges, clear of the lines between
    // cells: row 1, column 2 of a 3x3 grid gives x 210, y 110.
    return QPoint(col * (300 / cols) + 10, row * (300 / rows) + 10);
}

using Window = QList<int>; // row, col, width, height

// Stands in for the message and question boxes while it lives: messages are collected in pops,
// questions get the current answer at once. Declare it before the widgets of a test so that it
// outlives them.
struct Said
{
    QStringList pops;
    int answer = 1;
    Said()
    {
        PageMessages::SetPopSink([this](int, const QString& t) { pops << t; });
        // The answer is read when a question is asked, so a test may change it half-way; 1 lets a
        // deletion go on, 0 declines it.
        PageMessages::SetAskSink([this](const QString&) { return answer; });
    }
    ~Said()
    {
        // The sinks hold this object's address and must not stay set after it is gone.
        PageMessages::SetPopSink(nullptr);
        PageMessages::SetAskSink(nullptr);
    }
};

// Rewrites the whole store so that just the given ids hold a layout. It only changes records the
// library returns, so an id without a record is ignored. A failed QCOMPARE leaves this helper, not
// the calling test.
void store(QList<int> inUse)
{
    QList<CCustomLayout> all;
    QCOMPARE(lib()->CustomLayoutGetElement(all), 0);
    for (CCustomLayout& l : all) {
        if (inUse.contains(int(l.id))) {
            // Copied field by field because grid() sets id 22, which would overwrite the record's
            // own id.
            const CCustomLayout g = grid(2, 2);
            l.rows = g.rows;
            l.cols = g.cols;
            l.cells = g.cells;
            l.windowCount = g.windowCount;
        } else {
            // A window count of 0 is what marks a record as unused; storedIds() tests the same
            // field.
            l.rows = l.cols = 0;
            l.windowCount = 0;
        }
    }
    QCOMPARE(lib()->CustomLayoutSetElement(all), 0);
}

// Ids come in the order of the list, not sorted, so tests can see where a new layout was put.
QList<int> listedIds(const ViewCustomLayoutdlg& dlg)
{
    QList<int> out;
    for (int i = 0; i < dlg.List()->count(); ++i)
        out << dlg.List()->item(i)->data(Qt::UserRole).toInt();
    return out;
}

// The records come in the library's order, which may differ from the order of the editor's list.
QList<int> storedIds()
{
    QList<CCustomLayout> all;
    lib()->CustomLayoutGetElement(all);
    QList<int> out;
    for (const CCustomLayout& l : all)
        if (l.windowCount)
            out << int(l.id);
    return out;
}

} // namespace

// QTest needs the type registered to carry it as a data column, and the macro has to stand outside
// the anonymous namespace.
Q_DECLARE_METATYPE(QList<Window>)

class CustomLayoutsTest : public QObject
{
    Q_OBJECT

private slots:
    // When a check fails here, QTest runs none of the test functions.
    void initTestCase()
    {
        QCOMPARE(lib()->StartupService(), 0);
        QCOMPARE(HalvernTest::loginAdmin(), 0);
    }
    void windows_data();
    void windows();
    void selectAndCombine();
    void combineOverGroupDissolvesIt();
    void resizeDropsCombinations();
    void editorIdsAndDeletion();
    void editorWithoutLayouts();
    void editorCancelKeepsStore();
    void cleanupTestCase() { CServiceManager::DelInstance(); }
};

// Windows are expected in reading order of their top-left cells. Cells with the same number from 0
// up form one window, and each -1 is a window of its own.
void CustomLayoutsTest::windows_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("cols");
    QTest::addColumn<QList<int>>("cells");
    QTest::addColumn<QList<Window>>("expected");
    QTest::newRow("3x3 free") << 3 << 3 << QList<int>{}
                              << QList<Window>{{0, 0, 1, 1}, {0, 1, 1, 1}, {0, 2, 1, 1},
                                               {1, 0, 1, 1}, {1, 1, 1, 1}, {1, 2, 1, 1},
                                               {2, 0, 1, 1}, {2, 1, 1, 1}, {2, 2, 1, 1}};
    // Nine cells with four of them combined make 9 - 4 + 1 = 6 windows.
    QTest::newRow("3x3 with 2x2 group") << 3 << 3 << QList<int>{0, 0, -1, 0, 0, -1, -1, -1, -1}
                                        << QList<Window>{{0, 0, 2, 2}, {0, 2, 1, 1}, {1, 2, 1, 1},
                                                         {2, 0, 1, 1}, {2, 1, 1, 1}, {2, 2, 1, 1}};
    // Group numbers need not start at 0 or follow each other: 4 fills the left column and 9 the
    // right, each 1 wide and 2 high.
    QTest::newRow("two groups side by side")
        << 2 << 2 << QList<int>{4, 9, 4, 9} << QList<Window>{{0, 0, 1, 2}, {0, 1, 1, 2}};
    QList<int> one;
    for (int i = 0; i < 64; ++i)
        one << 3;
    QTest::newRow("8x8 one group") << 8 << 8 << one << QList<Window>{{0, 0, 8, 8}};
}

void CustomLayoutsTest::windows()
{
    QFETCH(int, rows);
    QFETCH(int, cols);
    QFETCH(QList<int>, cells);
    QFETCH(QList<Window>, expected);
    QList<Window> found;
    // The callback gets each window as row, column, width, height, and the return value is their
    // number. The lists are compared in order, so the order of the walk is tested too.
    const int n = ViewCustomLayWidget::WalkWindows(grid(rows, cols, cells),
                                                   [&](int r, int c, int w, int h) {
                                                       found << Window{r, c, w, h};
                                                   });
    QCOMPARE(found, expected);
    QCOMPARE(n, expected.size());
    QCOMPARE(ViewCustomLayWidget::WalkWindows(grid(8, 8)), 64);
    // A matrix shorter than its size makes no windows rather than reading past it.
    CCustomLayout broken = grid(3, 3);
    // The stored windowCount is still 9 here, so a result of 0 must come from checking the cells.
    broken.cells.removeLast();
    QCOMPARE(ViewCustomLayWidget::WalkWindows(broken), 0);
}

void CustomLayoutsTest::selectAndCombine()
{
    Said said;
    ViewCustomLayWidget w;
    w.resize(301, 301);
    // Set before the signal is connected, so counts holds only what the later steps emit.
    w.SetLayout(grid(3, 3));
    QList<unsigned> counts;
    connect(&w, &ViewCustomLayWidget::current_layoutchange, this,
            [&](CCustomLayout& l) { counts << l.windowCount; });

    // One cell: Combine changes nothing and says nothing.
    w.SelectBetween(centre(1, 1), centre(1, 1));
    // Cells are numbered row by row: row 1, column 1 of three columns is 1 * 3 + 1 = 4.
    QVERIFY(w.IsHighlighted(4));
    w.OnJoinSlots();
    QVERIFY(counts.isEmpty());

    // Dragged from bottom-right to top-left, or released outside the grid.
    w.SelectBetween(centre(1, 1), QPoint(-40, -40));
    // The point outside is taken as cell (0, 0), and the smaller corner comes first whichever way
    // the drag went.
    QCOMPARE(w.Selection(), (std::array<int, 4>{0, 0, 1, 1}));
    w.OnJoinSlots();
    QCOMPARE(counts, QList<unsigned>{6});
    // The first group gets number 0; cell 2 is in the top row but outside the 2x2 block and stays
    // -1.
    QCOMPARE(w.Layout().cells.mid(0, 5), (QList<int>{0, 0, -1, 0, 0}));

    // A drag inside the group selects all of it; Undo frees its cells.
    w.SelectBetween(centre(0, 0), centre(0, 0));
    for (int cell : {0, 1, 3, 4})
        QVERIFY(w.IsHighlighted(cell));
    QCOMPARE(w.Selection(), (std::array<int, 4>{0, 0, 1, 1}));
    w.OnCancelJoinSlots();
    // The group's one window becomes four again: 6 - 1 + 4 = 9.
    QCOMPARE(counts.last(), 9u);

    // Across a group and free cells: refused.
    w.SelectBetween(centre(0, 0), centre(1, 1));
    w.OnJoinSlots();
    // The refusal comes from the selection itself, before any Combine, and leaves -1 in all four
    // places. Comparing the whole list of messages also proves that the earlier steps showed none.
    w.SelectBetween(centre(0, 0), centre(2, 2));
    QCOMPARE(said.pops, QStringList{"Please select windows that are not combined."});
    QCOMPARE(w.Selection(), (std::array<int, 4>{-1, -1, -1, -1}));
}

void CustomLayoutsTest::combineOverGroupDissolvesIt()
{
    ViewCustomLayWidget w;
    w.resize(301, 301);
    // Group 0 in the top-left 2x2; combining the free right column with...
    w.SetLayout(grid(3, 3, {0, 0, -1, 0, 0, -1, -1, -1, -1}));
    // ...a selection that is free only: the bottom row.
    w.SelectBetween(centre(2, 0), centre(2, 2));
    w.OnJoinSlots();
    // The new group takes 1 because 0 is in use. Two groups and the free cells 2 and 5 make the
    // four windows checked next.
    QCOMPARE(w.Layout().cells, (QList<int>{0, 0, -1, 0, 0, -1, 1, 1, 1}));
    QCOMPARE(ViewCustomLayWidget::WalkWindows(w.Layout()), 4);
    // Undo over the whole group dissolves it whole.
    w.SelectBetween(centre(0, 0), centre(0, 0));
    w.OnCancelJoinSlots();
    // The remaining group keeps its number 1; undoing group 0 does not renumber it.
    QCOMPARE(w.Layout().cells, (QList<int>{-1, -1, -1, -1, -1, -1, 1, 1, 1}));
}

void CustomLayoutsTest::resizeDropsCombinations()
{
    ViewCustomLayWidget w;
    w.resize(301, 301);
    w.SetLayout(grid(3, 3, {0, 0, -1, 0, 0, -1, -1, -1, -1}));
    QList<CCustomLayout> seen;
    connect(&w, &ViewCustomLayWidget::current_layoutchange, this,
            [&](CCustomLayout& l) { seen << l; });
    // While loadGuard is set, a changed row count emits nothing; the same call emits once after it
    // is cleared.
    w.loadGuard = true;
    w.OnChangeRowSlots(4);
    QVERIFY(seen.isEmpty());
    w.loadGuard = false;
    w.OnChangeRowSlots(4);
    QCOMPARE(seen.size(), 1);
    QCOMPARE(seen[0].rows, 4);
    QCOMPARE(seen[0].windowCount, 12u);
    // Four rows of three columns give 12 free cells; nothing of the old group is carried over.
    QCOMPARE(seen[0].cells, QVector<int>(12, -1).toList());
}

void CustomLayoutsTest::editorIdsAndDeletion()
{
    Said said;
    store({22, 23, 24});
    {
        ViewCustomLayoutdlg dlg;
        QCOMPARE(listedIds(dlg), (QList<int>{22, 23, 24}));
        dlg.List()->setCurrentRow(1);
        dlg.slotBtnDelClicked();
        QCOMPARE(listedIds(dlg), (QList<int>{22, 24}));
        // The gap left by the deletion is filled first, yet the new layout goes to the end of the
        // list, not between 22 and 24.
        QCOMPARE(dlg.NextFreeId(), 23);
        dlg.slotBtnAddClicked();
        QCOMPARE(listedIds(dlg), (QList<int>{22, 24, 23}));
        // The new layout is edited in the grid and its item follows.
        dlg.RowBox()->setValue(2);
        // The item's text is the window count: 2 rows by the 3 columns of a new layout make 6.
        QCOMPARE(dlg.List()->item(2)->text().trimmed(), QStringLiteral("6"));
        // Three layouts and five more make the limit of eight. The button stays enabled at eight;
        // it is the ninth attempt that adds nothing and disables it.
        for (int i = 0; i < 5; ++i)
            dlg.slotBtnAddClicked();
        QCOMPARE(dlg.List()->count(), 8);
        QVERIFY(dlg.AddButton()->isEnabled());
        dlg.slotBtnAddClicked();
        QCOMPARE(dlg.List()->count(), 8);
        QVERIFY(!dlg.AddButton()->isEnabled());
        dlg.on_btn_Ok_clicked();
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
    }
    // Read after the dialog is gone: the ids are in the store's order, although 23 was listed
    // third.
    QCOMPARE(storedIds(), (QList<int>{22, 23, 24, 25, 26, 27, 28, 29}));
    CCustomLayout l23;
    QCOMPARE(lib()->CustomLayoutGetById(23, l23), 0);
    QCOMPARE(l23.rows, 2);
    QCOMPARE(l23.windowCount, 6u);
    QVERIFY(said.pops.isEmpty());
}

void CustomLayoutsTest::editorWithoutLayouts()
{
    Said said;
    store({22});
    ViewCustomLayoutdlg dlg;
    // Deleting the last layout leaves nothing to edit, so the grid and Delete are disabled while
    // Add stays usable.
    dlg.slotBtnDelClicked();
    QCOMPARE(dlg.List()->count(), 0);
    QVERIFY(!dlg.Grid()->isEnabled());
    QVERIFY(!dlg.DelButton()->isEnabled());
    QVERIFY(dlg.AddButton()->isEnabled());
    // OK accepts an empty list and clears the store, which the second dialog then opens on.
    dlg.on_btn_Ok_clicked();
    QVERIFY(storedIds().isEmpty());

    ViewCustomLayoutdlg empty;
    QCOMPARE(empty.List()->count(), 0);
    QVERIFY(!empty.Grid()->isEnabled());
    // With no layout to show, the row box stands at 3.
    QCOMPARE(empty.RowBox()->value(), 3);
}

void CustomLayoutsTest::editorCancelKeepsStore()
{
    Said said;
    store({25});
    {
        ViewCustomLayoutdlg dlg;
        dlg.slotBtnAddClicked();
        // The added layout is at the end, so row 0 is the stored 25. One addition and one deletion
        // are thus pending when Cancel drops both.
        dlg.List()->setCurrentRow(0);
        dlg.slotBtnDelClicked();
        dlg.on_btn_Cancel_clicked();
    }
    QCOMPARE(storedIds(), QList<int>{25});
    // A declined question deletes nothing.
    said.answer = 0;
    // Opened after the cancelled dialog, it again lists the one stored layout.
    ViewCustomLayoutdlg dlg;
    dlg.slotBtnDelClicked();
    QCOMPARE(dlg.List()->count(), 1);
}

HALVERN_TEST_MAIN(CustomLayoutsTest)
#include "tst_custom_layouts.moc"
