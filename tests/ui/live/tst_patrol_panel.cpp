// The sequence resource panel: only enabled records, the filter kept across
// the library's events, play by double click, the bar by right and mode,
// bound markers, and delete only after the question and a clean result.

#include "library_events.h"
#include "library_under_test.h"
#include "message_answerer.h"
#include "pop_reader.h"
#include "test_env.h"

#include "views/patrol_panel.h"
#include "widgets/custom_btn.h"
#include "widgets/treemodel.h"
#include "widgets/treeviewex.h"

#include "sim_site.h"

#include <QFrame>
#include <QSignalSpy>
#include <QtTest>

using HalvernTest::lib;

namespace {

// Reads the top-level rows straight from the model, in row order. A row that the tree view hides
// because of the filter is still listed, so this tells what the panel loaded, not what the user
// sees.
QStringList names(PatrolPanel& panel)
{
    QStringList out;
    TreeModel* m = panel.Model();
    for (int r = 0; r < m->rowCount(); ++r)
        out << m->ItemOf(m->index(r, 0))->bean.name;
    return out;
}

// Looks a record up by its id and gives an invalid index when no row has it. The index is good
// only until the model is rebuilt, so the tests look it up again after each ResetModel.
QModelIndex indexOf(PatrolPanel& panel, long long id)
{
    TreeModel* m = panel.Model();
    for (int r = 0; r < m->rowCount(); ++r)
        if (m->ItemOf(m->index(r, 0))->bean.id.toLongLong() == id)
            return m->index(r, 0);
    return QModelIndex();
}

} // namespace

// The tests share one running service and its store, and records added by one test stay there for
// the next. Each test therefore finds its own record by name or id and never relies on the total
// number of rows.
class TestPatrolPanel : public QObject
{
    Q_OBJECT

    CHN_ID cam = -1;
    QWidget host;

    // Stores a sequence with a single camera and returns the id that the library wrote into the
    // record, or -1 when adding failed. It needs cam, so it works only after initTestCase.
    long long addPatrol(const std::string& name, int enabled)
    {
        CPatrolBean p;
        p.name = name;
        p.enabled = enabled;
        CPatrolRes r;
        r.chnId = cam;
        p.resList.push_back(r);
        return lib()->PatrolAddElement(p) == 0 ? p.id : -1;
    }

private slots:
    void initTestCase()
    {
        HalvernTest::writeSite({{QStringLiteral("Cameras"), 2}});
        QCOMPARE(lib()->StartupService(), 0);
        QCOMPARE(HalvernTest::loginAdmin(), 0);
        // Looked up last, once the service runs and the login has succeeded. A failed check in
        // initTestCase makes Qt Test skip the test functions, so none of them stores a record with
        // the initial cam of -1.
        cam = HalvernTest::firstChannelOf("Camera 01");
        QVERIFY(cam > 0);
    }
    void cleanupTestCase()
    {
        lib()->CleanupService();
        CServiceManager::DelInstance();
    }

    void listsEnabledRecordsAndKeepsTheFilter()
    {
        QVERIFY(addPatrol("Gates", 1) > 0);
        QVERIFY(addPatrol("Hidden", 0) > 0);
        PatrolPanel panel;
        QVERIFY(names(panel).contains("Gates"));
        QVERIFY(!names(panel).contains("Hidden"));

        // The filter is set before "Yard" exists, so that row can only arrive through the reload
        // that the event below causes.
        panel.on_Filter(QStringLiteral("Gat"));
        const long long yard = addPatrol("Yard", 1);
        HalvernTest::deliverEvent(&panel, CEventBean(SvcEvent::PATROLS_CHANGED, yard, 2));
        const QModelIndex y = indexOf(panel, yard);
        // The filter hides rows in the view and leaves them in the model, so a filtered record
        // must still have a valid index. Without this check a missing row would look like a filter
        // fault on the next line.
        QVERIFY(y.isValid());
        QVERIFY(panel.TreeView()->isRowHidden(y.row(), QModelIndex()));
        QVERIFY(!names(panel).contains("Hidden"));
    }

    void doubleClickPlays()
    {
        const long long id = addPatrol("Lobby", 1);
        PatrolPanel panel;
        QList<COMMON_ID> played;
        connect(&panel, &PatrolPanel::play_Patrol, this, [&played](COMMON_ID p) { played << p; });
        panel.OnDoubleClickItem(indexOf(panel, id));
        QCOMPARE(played, QList<COMMON_ID>{id});
        // An invalid index, as from a double click on empty space, must emit nothing: the count
        // stays at the 1 from the click before.
        panel.OnDoubleClickItem(QModelIndex());
        QCOMPARE(played.size(), 1);
    }

    void barFollowsRightAndMode()
    {
        // The panel is not on screen yet, so the checks use isHidden(), which reports an explicit
        // hide. isVisible() would be false for each button until the panel is shown.
        PatrolPanel panel;
        panel.SetEditButtonsVisible(false);
        QVERIFY(panel.ButtonBar()->isHidden());
        panel.SetEditButtonsVisible(true);
        QVERIFY(!panel.ButtonBar()->isHidden());
        QVERIFY(!panel.btnAdd->isHidden());
        QVERIFY(panel.btnPatrolToSel->isHidden());
        QVERIFY(panel.btnPatrolToAll->isHidden());

        // On the wall page both play commands show, with or without the
        // right to edit, and a click on each reaches the page.
        panel.SetWallMode(true);
        QSignalSpy toSel(&panel, &PatrolPanel::PatrolToSel);
        QSignalSpy toAll(&panel, &PatrolPanel::PatrolToAll);
        // The pass with true comes last and leaves the edit buttons showing for the clicks and the
        // enabled checks that follow.
        for (bool edit : {false, true}) {
            panel.SetEditButtonsVisible(edit);
            QVERIFY(!panel.ButtonBar()->isHidden());
            QCOMPARE(panel.btnAdd->isHidden(), !edit);
            QVERIFY(!panel.btnPatrolToSel->isHidden());
            QVERIFY(!panel.btnPatrolToAll->isHidden());
        }
        panel.resize(434, 300);
        panel.show();
        // The simulated clicks go to the middle of each button, so the panel must be shown and
        // laid out first.
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        QTest::mouseClick(panel.btnPatrolToAll, Qt::LeftButton);
        QTest::mouseClick(panel.btnPatrolToSel, Qt::LeftButton);
        QCOMPARE(toAll.count(), 1);
        QCOMPARE(toSel.count(), 1);
        // While windows are chosen "Play on Wall" rests; "Play on Screen" not.
        panel.SetButtonsEnabled(false);
        QVERIFY(panel.btnPatrolToSel->isEnabled());
        QVERIFY(!panel.btnPatrolToAll->isEnabled());
        QVERIFY(!panel.btnDel->isEnabled());
        // A disabled button drops the click, so the count stays at the 1 from the earlier click.
        QTest::mouseClick(panel.btnPatrolToAll, Qt::LeftButton);
        QCOMPARE(toAll.count(), 1);
    }

    // Marks are counted per record, not kept as a flag: two marks less one leave 1, so the row
    // keeps its one marker button, and the second unmark brings the count to 0 and removes it. The
    // rows are read after ResetModel, which builds them anew from the counts.
    void boundMarkerCountsMarks()
    {
        const long long id = addPatrol("Bound", 1);
        PatrolPanel panel;
        panel.MarkBound(int(id));
        panel.MarkBound(int(id));
        panel.UnmarkBound(int(id));
        panel.ResetModel();
        QCOMPARE(panel.Model()->ItemOf(indexOf(panel, id))->buttons.size(), 1);
        panel.UnmarkBound(int(id));
        panel.ResetModel();
        QVERIFY(panel.Model()->ItemOf(indexOf(panel, id))->buttons.isEmpty());
    }

    void deleteNeedsSelectionAndYes()
    {
        HalvernTest::PopCollector pops(&host);
        const long long id = addPatrol("Doomed", 1);
        PatrolPanel panel;
        QList<COMMON_ID> deleted;
        connect(&panel, &PatrolPanel::delete_Patrol, this,
                [&deleted](COMMON_ID p) { deleted << p; });
        // With nothing selected the panel must stop at the message and never reach the question,
        // so no answerer is set up here.
        panel.OnDelete();
        QCOMPARE(pops.all().value(0), QString("Please select one item."));
        COMMON_ID none = -1;
        QVERIFY(!panel.GetSelectedPatrol(none, false));

        panel.TreeView()->setCurrentIndex(indexOf(panel, id));
        {
            // Each answerer lives in its own block, so its answer holds for one OnDelete only and
            // the two never overlap.
            HalvernTest::MessageAnswerer no(HalvernTest::MessageAnswerer::Second);
            panel.OnDelete();
        }
        CPatrolBean p;
        QCOMPARE(lib()->PatrolGetElement(id, p), 0);
        QVERIFY(deleted.isEmpty());
        {
            HalvernTest::MessageAnswerer yes;
            panel.OnDelete();
        }
        // The library returns 0 for a record it finds, so a non-zero result shows that the record
        // has left the store. The signal must have come exactly once, with this id.
        QVERIFY(lib()->PatrolGetElement(id, p) != 0);
        QCOMPARE(deleted, QList<COMMON_ID>{id});
    }
};

HALVERN_TEST_MAIN(TestPatrolPanel)
#include "tst_patrol_panel.moc"
