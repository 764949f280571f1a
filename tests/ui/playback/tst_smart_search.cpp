// The motion-search area grid: cell sizes from the pane's size, a click
// flipping one cell, drags painting a block, clamping, and refused presses.

#include "test_env.h"

#include "playback/smart_search.h"
#include "service_manager.h"
#include "video/video_play.h"
#include "video/video_play_status_bean.h"

#include <QtTest>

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
};

HALVERN_TEST_MAIN(TestSmartSearch)
#include "tst_smart_search.moc"
