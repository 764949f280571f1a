// The motion-search area grid: cell sizes from the pane's size, a click
// flipping one cell, drags painting a block, clamping, refused presses, and
// what the library is given to draw into the pane.

#include "test_env.h"

#include "pane/video_play_status_bean.h"
#include "service_manager.h"
#include "svc_errors.h"
#include "svc_smart_area.h"
#include "video/smart_search.h"
#include "video/video_play.h"

#include <QtTest>

#include <iterator>
#include <numeric>

class TestSmartSearch : public QObject
{
    Q_OBJECT

    static int cellsSet(const CSmartSearch& s)
    {
        return std::accumulate(s.GetArea().begin(), s.GetArea().end(), 0);
    }

private slots:
    void initTestCase() { QCOMPARE(CServiceManager::GetInstance()->StartupService(), 0); }
    void cleanupTestCase()
    {
        CServiceManager::GetInstance()->CleanupService();
        CServiceManager::DelInstance();
    }

    void cellSize_data()
    {
        QTest::addColumn<QSize>("pane");
        QTest::addColumn<QSize>("cell");
        QTest::newRow("704 x 576") << QSize(704, 576) << QSize(32, 32);
        QTest::newRow("1000 x 500") << QSize(1000, 500) << QSize(45, 28);
        // Regression: a tiny pane gave 0-pixel cells and a division by zero.
        QTest::newRow("tiny pane") << QSize(10, 8) << QSize(1, 1);
        QTest::newRow("empty pane") << QSize(0, 0) << QSize(1, 1);
    }
    void cellSize()
    {
        QFETCH(QSize, pane);
        QFETCH(QSize, cell);
        CSmartSearch s;
        QCOMPARE(cellsSet(s), CSmartSearch::kCells); // a new area covers the picture
        s.SetPaneRect(QRect(QPoint(0, 0), pane));
        QCOMPARE(QSize(s.CellWidth(), s.CellHeight()), cell);
        s.OnMouseRelease(QPoint(5, 5)); // no crash, one cell at most
        QCOMPARE(cellsSet(s), CSmartSearch::kCells);
    }

    void clicksAndDrags()
    {
        VideoPlay pane(false, 0, 1);
        VideoPlayStatusBean* status = pane.GetStatusBean();
        status->status.lChnId = 12;
        status->status.nPlaying = 1;
        CSmartSearch s;
        s.SetPane(status, &pane);
        s.SetPaneRect(QRect(0, 0, 704, 576));

        // A click flips cell 0; a second click restores it.
        s.OnMousePress(QPoint(0, 0));
        s.OnMouseRelease(QPoint(0, 0));
        QCOMPARE(s.GetArea()[0], 0);
        s.OnMousePress(QPoint(0, 0));
        s.OnMouseRelease(QPoint(0, 0));
        QCOMPARE(s.GetArea()[0], 1);

        // A drag from an inside cell clears the block, whichever way it goes,
        // and an end outside the pane is clamped to its last cells.
        s.OnMousePress(QPoint(700, 570));
        s.OnMouseRelease(QPoint(-40, 560));
        QCOMPARE(cellsSet(s), CSmartSearch::kCells - 22);
        for (int c = 0; c < 22; ++c)
            QCOMPARE(s.GetArea()[17 * 22 + c], 0);
        // From an outside cell the block is set again.
        s.OnMousePress(QPoint(10, 570));
        s.OnMouseRelease(QPoint(5000, 5000));
        QCOMPARE(cellsSet(s), CSmartSearch::kCells);

        // Without a channel the press flips nothing; the release still
        // paints the block with the start cell's unchanged value.
        s.FillArea(false);
        QCOMPARE(cellsSet(s), 0);
        status->status.lChnId = -1;
        s.OnMousePress(QPoint(0, 0));
        s.OnMouseRelease(QPoint(100, 0));
        QCOMPARE(cellsSet(s), 0);
    }

    // The library draws what the drawer hands it into the pane's own handle:
    // the pane rectangle, the grid when enabled, the cells after every change
    // and the drag while it lasts; a detached pane is forgotten.
    void libraryDrawsTheGrid()
    {
        VideoPlay pane(false, 0, 1);
        pane.resize(704, 576);
        VideoPlayStatusBean* status = pane.GetStatusBean();
        status->status.lChnId = 12;
        status->status.nPlaying = 1;
        CSmartSearch s;
        s.SetPane(status, &pane);
        QCOMPARE(s.Hwnd(), pane.GetHwnd());
        SvcSmartArea library;
        CSmartAreaState drawn;
        QCOMPARE(library.AvGetSmartAreaState(s.Hwnd(), drawn), 0);
        QCOMPARE(drawn.paneRect, QRect(0, 0, 704, 576));
        QCOMPARE(drawn.shown, 0);
        s.SetEnabled(true);
        QCOMPARE(library.AvGetSmartAreaState(s.Hwnd(), drawn), 0);
        QCOMPARE(drawn.shown, 1);
        QCOMPARE(drawn.enabled, 1);
        QCOMPARE(std::accumulate(std::begin(drawn.cells), std::end(drawn.cells), 0),
                 CSmartSearch::kCells);

        s.OnMousePress(QPoint(700, 570));
        s.OnMouseMove(QPoint(300, 560));
        QCOMPARE(library.AvGetSmartAreaState(s.Hwnd(), drawn), 0);
        QVERIFY(drawn.dragging);
        QCOMPARE(drawn.dragFrom, QPointF(700, 570));
        QCOMPARE(drawn.dragTo, QPointF(300, 560));
        s.OnMouseRelease(QPoint(0, 560));
        QCOMPARE(library.AvGetSmartAreaState(s.Hwnd(), drawn), 0);
        QVERIFY(!drawn.dragging);
        for (int i = 0; i < CSmartSearch::kCells; ++i)
            QCOMPARE(drawn.cells[i], s.GetArea()[size_t(i)]);
        QCOMPARE(drawn.cells[17 * 22], 0);

        s.FillArea(false);
        QCOMPARE(library.AvGetSmartAreaState(s.Hwnd(), drawn), 0);
        QCOMPARE(std::accumulate(std::begin(drawn.cells), std::end(drawn.cells), 0), 0);
        s.SetEnabled(false);
        QCOMPARE(library.AvGetSmartAreaState(s.Hwnd(), drawn), 0);
        QCOMPARE(drawn.shown, 0);

        const N_HWND hWnd = s.Hwnd();
        s.SetPane(nullptr, nullptr);
        QCOMPARE(library.AvGetSmartAreaState(hWnd, drawn), int(SvcErr::NOT_FOUND));
        // Refusals: no handle, an empty rectangle, no cells.
        QCOMPARE(library.AvCirSmartPaneCoord(nullptr, QRect(0, 0, 10, 10)),
                 int(SvcErr::INVALID_PARAM));
        QCOMPARE(library.AvCirSmartPaneCoord(hWnd, QRect()), int(SvcErr::INVALID_PARAM));
        QCOMPARE(library.AvSetSmartArea(hWnd, 1, nullptr), int(SvcErr::INVALID_PARAM));
    }
};

HALVERN_TEST_MAIN(TestSmartSearch)
#include "tst_smart_search.moc"
