// The layout manager on plain widgets: built-in arrangements with their
// spans and stretches, the fallback, skipping a layout already shown, custom
// records with merged cells, single-pane mode and swapping.

#include "test_env.h"

#include "video/layout_manager.h"

#include <QGridLayout>
#include <QWidget>
#include <QtTest>

#include <memory>

namespace {

struct Cell
{
    int row, col, rowSpan, colSpan;
};

// A widget that is not in the grid gives row and column -1 with spans of 0, so it cannot be
// mistaken for one in the top-left cell.
Cell cellOf(QGridLayout* grid, QWidget* w)
{
    Cell c{-1, -1, 0, 0};
    const int i = grid->indexOf(w);
    if (i >= 0)
        grid->getItemPosition(i, &c.row, &c.col, &c.rowSpan, &c.colSpan);
    return c;
}

} // namespace

class TestLayoutManager : public QObject
{
    Q_OBJECT

    std::unique_ptr<QWidget> host;
    // Belongs to host, as do the panes, and is deleted with it.
    QGridLayout* grid = nullptr;
    QList<QWidget*> panes;
    // Works on the grid and panes that host owns, so cleanup() drops it before host.
    std::unique_ptr<LayoutManager> mgr;

    // Gives row, column and spans as text: "0,2 3x1" is row 0, column 2, three rows high and one
    // column wide. The index refers to this class's own list, which keeps its order when the
    // manager swaps panes.
    QString cellText(int pane)
    {
        const Cell c = cellOf(grid, panes.at(pane));
        return QStringLiteral("%1,%2 %3x%4").arg(c.row).arg(c.col).arg(c.rowSpan).arg(c.colSpan);
    }
    // The host is never shown, so isVisible() would be false for every pane. isVisibleTo() tells
    // whether a pane would appear if the host did.
    int shown() const
    {
        int n = 0;
        for (QWidget* p : panes)
            n += p->isVisibleTo(host.get()) ? 1 : 0;
        return n;
    }

private slots:
    void init()
    {
        host = std::make_unique<QWidget>();
        grid = new QGridLayout(host.get());
        panes.clear();
        // 64 is the pane count of the largest built-in layout, so no layout runs short of panes.
        for (int i = 0; i < 64; ++i) {
            auto* w = new QWidget(host.get());
            w->setObjectName(QString::number(i));
            panes << w;
        }
        mgr = std::make_unique<LayoutManager>(grid);
        mgr->setPanes(panes);
    }
    void cleanup()
    {
        mgr.reset();
        host.reset();
    }

    void builtIn_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("visible");
        QTest::addColumn<int>("gridSize"); // stretched rows = columns here, except 1 and 2
        QTest::addColumn<int>("pane");
        QTest::addColumn<QString>("cell");
        QTest::newRow("1 pane") << 0 << 1 << 1 << 0 << "0,0 1x1";
        // A negative grid size stands for one stretched row with that many columns, here 1 by 3.
        // The pane still spans three rows, of which only the first stretches.
        QTest::newRow("3 side by side") << 2 << 3 << -3 << 2 << "0,2 3x1";
        QTest::newRow("4 variant") << 4 << 4 << 3 << 1 << "0,1 2x2";
        // One large pane replaces the cells it covers: 3 x 3 is nine cells, less the four under
        // the 2 x 2 pane, plus that pane itself, which makes six.
        QTest::newRow("6: big first") << 8 << 6 << 3 << 0 << "0,0 2x2";
        QTest::newRow("6: last") << 8 << 6 << 3 << 5 << "2,2 1x1";
        QTest::newRow("8: big first") << 10 << 8 << 4 << 0 << "0,0 3x3";
        QTest::newRow("8: bottom row") << 10 << 8 << 4 << 7 << "3,3 1x1";
        QTest::newRow("10: column") << 12 << 10 << 5 << 4 << "3,4 1x1";
        QTest::newRow("13: centre") << 14 << 13 << 4 << 5 << "1,1 2x2";
        QTest::newRow("13: right") << 14 << 13 << 4 << 8 << "2,3 1x1";
        QTest::newRow("17: centre") << 16 << 17 << 5 << 6 << "1,1 3x3";
        QTest::newRow("17: last") << 16 << 17 << 5 << 16 << "4,4 1x1";
        QTest::newRow("32: big") << 18 << 32 << 7 << 9 << "2,2 3x3";
        QTest::newRow("32: row 4 right") << 18 << 32 << 7 << 17 << "4,6 1x1";
        QTest::newRow("32: last") << 18 << 32 << 7 << 31 << "6,6 1x1";
        QTest::newRow("36") << 19 << 36 << 6 << 35 << "5,5 1x1";
        QTest::newRow("64") << 20 << 64 << 8 << 63 << "7,7 1x1";
        // Without a custom source, ids outside the known layouts show the 2 x 2 grid.
        // currentLayout() still reports the id that was asked for.
        QTest::newRow("fallback 5") << 5 << 4 << 2 << 3 << "1,1 1x1";
        QTest::newRow("fallback 21") << 21 << 4 << 2 << 2 << "1,0 1x1";
        QTest::newRow("fallback -2") << -2 << 4 << 2 << 1 << "0,1 1x1";
        QTest::newRow("fallback 30") << 30 << 4 << 2 << 0 << "0,0 1x1";
    }
    void builtIn()
    {
        QFETCH(int, id);
        QFETCH(int, visible);
        QFETCH(int, gridSize);
        QFETCH(int, pane);
        QFETCH(QString, cell);
        // None of the rows uses 15, so the call after it is a real change and not skipped. It also
        // leaves stretches behind that a smaller layout has to clear.
        mgr->setLayout(15, false); // something else first
        mgr->setLayout(id, false);
        QCOMPARE(mgr->currentLayout(), id);
        QCOMPARE(mgr->visibleCount(), visible);
        QCOMPARE(shown(), visible);
        QVERIFY(panes.at(visible - 1)->isVisibleTo(host.get()));
        // The first pane beyond the layout has to be out of the grid, not merely hidden in it.
        if (visible < panes.size()) // the 64-pane layout leaves none out
            QCOMPARE(grid->indexOf(panes.at(visible)), -1);
        QCOMPARE(cellText(pane), cell);
        const int rows = gridSize < 0 ? 1 : gridSize;
        const int cols = qAbs(gridSize);
        for (int i = 0; i < 8; ++i) {
            QCOMPARE(grid->rowStretch(i), i < rows ? 1 : 0);
            QCOMPARE(grid->columnStretch(i), i < cols ? 1 : 0);
        }
    }

    // Every built-in layout covers its stretched grid exactly once, numbers
    // its panes row by row from their top-left cells, and shows as many
    // panes as paneCountOf says.
    void builtInLayoutsTileTheirGrid_data()
    {
        QTest::addColumn<int>("id");
        for (int id = 0; id <= 20; ++id)
            QTest::addRow("%d", id) << id;
    }
    void builtInLayoutsTileTheirGrid()
    {
        QFETCH(int, id);
        mgr->setLayout(id, true);
        const int count = LayoutManager::paneCountOf(id);
        QCOMPARE(mgr->visibleCount(), count);
        QCOMPARE(shown(), count);
        int rows = 0;
        int cols = 0;
        // The size of the grid is read back from its stretches, so this test needs no table of
        // expected sizes.
        while (rows < 8 && grid->rowStretch(rows) == 1)
            ++rows;
        while (cols < 8 && grid->columnStretch(cols) == 1)
            ++cols;
        QVector<int> cover(rows * cols, 0);
        QPoint previous(-1, -1);
        for (int k = 0; k < count; ++k) {
            const Cell c = cellOf(grid, panes.at(k));
            QVERIFY2(c.row >= 0, qPrintable(QStringLiteral("pane %1 not placed").arg(k)));
            const QPoint corner(c.col, c.row);
            // Panes have to follow in reading order: a later row, or the same row and a column
            // further right.
            QVERIFY2(c.row > previous.y() || (c.row == previous.y() && c.col > previous.x()),
                     qPrintable(QStringLiteral("pane %1 out of order").arg(k)));
            previous = corner;
            // The one-row layouts let their panes span rows that do not stretch.
            for (int r = c.row; r < qMin(c.row + c.rowSpan, rows); ++r) {
                for (int col = c.col; col < c.col + c.colSpan; ++col) {
                    QVERIFY(col < cols);
                    ++cover[r * cols + col];
                }
            }
        }
        // A 0 would be a hole in the layout and a 2 a cell that two panes share.
        QCOMPARE(cover, QVector<int>(rows * cols, 1));
    }

    void sameLayoutTwiceIsSkippedUnlessForced()
    {
        mgr->setLayout(8, false);
        panes.at(0)->hide(); // a skipped call leaves this alone
        mgr->setLayout(8, false);
        QVERIFY(!panes.at(0)->isVisibleTo(host.get()));
        mgr->setLayout(8, true);
        QVERIFY(panes.at(0)->isVisibleTo(host.get()));
    }

    void customLayouts()
    {
        int reads = 0;
        // The source returns 0 when it has filled in the record and anything else for an id it
        // does not know. reads counts the calls, to show whether a layout was fetched again.
        mgr->setCustomSource([&reads](unsigned int id, CCustomLayout& rec) {
            ++reads;
            rec.id = id;
            if (id == 24) {
                rec.rows = rec.cols = 3;
                rec.windowCount = 6;
                // The cells run row by row. Those with the same number form one merged pane and
                // each -1 is a pane of its own, so the four 7s make a 2 x 2 pane and five single
                // cells bring the total to six. The 7 is a mere label: the merged pane is pane 0,
                // since its top-left cell comes first.
                rec.cells = {7, 7, -1, 7, 7, -1, -1, -1, -1};
                return 0;
            }
            if (id == 25) {
                rec.rows = rec.cols = 2;
                rec.windowCount = 1;
                rec.cells = {4, 4, 4, 4};
                return 0;
            }
            return 1;
        });
        mgr->setLayout(24, false);
        QCOMPARE(mgr->visibleCount(), 6);
        QCOMPARE(cellText(0), QStringLiteral("0,0 2x2"));
        QCOMPARE(cellText(1), QStringLiteral("0,2 1x1"));
        QCOMPARE(cellText(2), QStringLiteral("1,2 1x1"));
        QCOMPARE(cellText(3), QStringLiteral("2,0 1x1"));
        QCOMPARE(cellText(5), QStringLiteral("2,2 1x1"));
        QCOMPARE(grid->indexOf(panes.at(6)), -1);
        QCOMPARE(grid->rowStretch(2), 1);
        QCOMPARE(grid->rowStretch(3), 0);
        mgr->setLayout(24, false); // re-read: the editor may have changed it
        QCOMPARE(reads, 2);

        mgr->setLayout(25, false);
        QCOMPARE(mgr->visibleCount(), 1);
        QCOMPARE(cellText(0), QStringLiteral("0,0 2x2"));

        mgr->setLayout(27, false); // unknown: the 3 x 3 grid
        QCOMPARE(mgr->currentLayout(), 11);
        QCOMPARE(shown(), 9);
    }

    void singlePaneAndRestore()
    {
        // A layout of one pane has nothing to enlarge, so the call for pane 5 leaves pane 0 on
        // show.
        mgr->setLayout(0, false);
        mgr->maximizePane(5);
        QCOMPARE(shown(), 1);
        QVERIFY(panes.at(0)->isVisibleTo(host.get()));

        mgr->setLayout(11, false);
        mgr->maximizePane(64); // out of range: unchanged
        QCOMPARE(shown(), 9);
        mgr->maximizePane(5);
        QCOMPARE(shown(), 1);
        QCOMPARE(cellText(5), QStringLiteral("0,0 1x1"));
        // The enlarged pane does not count as a layout of its own: the id stays 11, the
        // arrangement that restoreLayout() brings back.
        QCOMPARE(mgr->currentLayout(), 11);
        QCOMPARE(grid->rowStretch(1), 0);
        mgr->restoreLayout();
        QCOMPARE(shown(), 9);
        // In the 3 x 3 grid pane 5 belongs in row 5 / 3 = 1 and column 5 % 3 = 2.
        QCOMPARE(cellText(5), QStringLiteral("1,2 1x1"));
    }

    void swap()
    {
        mgr->setLayout(8, false);
        QWidget* p0 = panes.at(0);
        QWidget* p3 = panes.at(3);
        mgr->swapPanes(p0, p3);
        // Pane 3 takes over the large 2 x 2 place and pane 0 the single cell at row 2, column 0.
        // The manager's own list changes places too.
        QCOMPARE(cellOf(grid, p3).rowSpan, 2);
        QCOMPARE(cellOf(grid, p3).row, 0);
        QCOMPARE(cellOf(grid, p0).row, 2);
        QCOMPARE(cellOf(grid, p0).col, 0);
        QCOMPARE(mgr->panes().at(0), p3);
        QCOMPARE(mgr->panes().at(3), p0);
    }

    void swapWithPaneOutsideGridRestores()
    {
        mgr->setLayout(11, false);
        mgr->maximizePane(0);
        // Pane 1 is out of the grid while pane 0 is enlarged, so there is no place to swap with.
        // The nine panes come back and their order stays as it was.
        mgr->swapPanes(panes.at(0), panes.at(1));
        QCOMPARE(shown(), 9);
        QCOMPARE(mgr->panes().at(0), panes.at(0));
    }

    void paneCountToLayout_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("id");
        // The count goes up to a layout with enough room, though not the tightest: 17 gives layout
        // 17 although layout 16 has exactly 17 panes. Counts above 64 end at layout 20, and zero
        // or less gives -1.
        const int rows[][2] = {{1, 0},   {2, 3},   {4, 3},   {5, 11},  {9, 11},
                               {16, 15}, {17, 17}, {25, 17}, {26, 18}, {32, 18},
                               {36, 19}, {37, 20}, {99, 20}, {0, -1},  {-3, -1}};
        for (const auto& r : rows)
            QTest::addRow("%d", r[0]) << r[0] << r[1];
    }
    void paneCountToLayout()
    {
        QFETCH(int, n);
        QFETCH(int, id);
        QCOMPARE(LayoutManager::layoutForPaneCount(n), id);
    }

    void nullContainerChangesNothing()
    {
        LayoutManager none(nullptr);
        none.setLayout(3, false);
        // -1 means that no layout has been set, which is still so after the call.
        QCOMPARE(none.currentLayout(), -1);
    }
};

HALVERN_TEST_MAIN(TestLayoutManager)
#include "tst_layout_manager.moc"
