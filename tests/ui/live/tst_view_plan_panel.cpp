// The view plan panel over the library's plans: the hover buttons start,
// pause, resume and stop the plan of the panel's screen, the page hears which
// plan runs, a plan stopped elsewhere frees the panel, and deletion tells the
// page before the plan goes.

#include "library_events.h"
#include "library_under_test.h"
#include "message_answerer.h"
#include "pop_reader.h"
#include "sim_site.h"
#include "test_env.h"

#include "live/view_plan_panel.h"
#include "skin/style_sheet.h"
#include "widgets/treemodel.h"
#include "widgets/treeviewex.h"

#include <QPair>
#include <QPushButton>
#include <QtTest>

using HalvernTest::lib;

namespace {

// Drives a ViewPlanPanel by calling its slots directly and checks each step three ways: the
// library's state for a screen and plan, the panel's tree items, and the signals its page would
// receive. The helpers write plans and commands straight to the library, so tests call
// deliverLibraryEvents() between a change made there and a look at the panel. One library session,
// opened in initTestCase, serves the whole class. Cleanup deletes the stored plans after each
// test, so tests can count rows from zero.
long long addPlan(const std::string& name, long long view = 1)
{
    CPatrolPlanInfo plan;
    plan.name = name;
    plan.timer.itemIds = {view};
    // The id is read only after the add has succeeded, because the library fills it in during the
    // call; -1 marks a refused add.
    return lib()->ViewPlanAddElement(plan) == 0 ? plan.id : -1;
}

// The index is looked up afresh for each use, since a library report can rebuild the tree and
// leave a kept QModelIndex stale. The node type is part of the key, and the id is narrowed to the
// int the model takes.
QModelIndex rowOf(ViewPlanPanel& panel, long long id)
{
    return panel.Model()->FindIndexById(int(id), TREE_NODE_VIEW_PLAN);
}

TreeItem* itemOf(ViewPlanPanel& panel, long long id)
{
    return panel.Model()->ItemOf(rowOf(panel, id));
}

// Commands a plan without going through the panel, which is how the tests imitate a change made
// elsewhere. Command 1 starts and 0 stops; the result is the library's code, 0 when it accepted.
int control(long long screen, long long plan, int command)
{
    CSeqPlanPlayCtrlInfo info;
    info.planId = plan;
    info.command = command;
    return lib()->ViewPlanCtrled(screen, info);
}

// What the panel tells its page: (screen, plan name) for each play, (screen,
// plan id) for each stop.
struct PageLog
{
    QList<QPair<int, QString>> played;
    QList<QPair<int, long long>> stopped;

    // Only signals emitted after construction are recorded, so where a test builds its log decides
    // whether the stop reported on loading is in it. The lambdas hold this object's address, so a
    // log must not be copied or moved.
    explicit PageLog(ViewPlanPanel& panel)
    {
        QObject::connect(&panel, &ViewPlanPanel::signal_PlayViewPlan, &panel,
                         [this](int screen, const CPatrolPlanInfo& plan) {
                             played.append({screen, QString::fromStdString(plan.name)});
                         });
        QObject::connect(&panel, &ViewPlanPanel::signal_StopViewPlan, &panel,
                         [this](int screen, COMMON_ID id) {
                             stopped.append({screen, id});
                         });
    }
};

QString style(int id)
{
    return StyleSheet::GetInstance()->GetStyle(id);
}

} // namespace

class TestViewPlanPanel : public QObject
{
    Q_OBJECT

    QWidget host;

private slots:
    void initTestCase()
    {
        QCOMPARE(lib()->StartupService(), 0);
        QCOMPARE(HalvernTest::loginAdmin(), 0);
    }
    void init() { HalvernTest::resetPop(&host); }
    // The list is a copy, so deleting from the library while walking it is fine. Delivering the
    // events here keeps the reports of these deletions from reaching the next test's panel.
    void cleanup()
    {
        std::list<CPatrolPlanInfo> plans;
        lib()->ViewPlanGetList(plans);
        for (const CPatrolPlanInfo& p : plans)
            lib()->ViewPlanDeleteElement(int(p.id));
        HalvernTest::deliverLibraryEvents();
    }
    void cleanupTestCase()
    {
        lib()->CleanupService();
        CServiceManager::DelInstance();
    }

    void buttonsDriveThePlanOfTheScreen()
    {
        const long long lobby = addPlan("Lobby");
        const long long yard = addPlan("Yard", 2);
        ViewPlanPanel panel;
        // Set before the first delivery, because the stop reported on loading already carries this
        // screen: the log expects {2, -1}, where -1 means no plan.
        panel.screenId = 2;
        PageLog page(panel);
        HalvernTest::deliverLibraryEvents();
        QCOMPARE(panel.Model()->rowCount(), 2);
        QCOMPARE(itemOf(panel, lobby)->iconPath, style(253));
        QCOMPARE(itemOf(panel, lobby)->buttons.size(), 1);
        // Loaded with nothing running: the page hears that none runs.
        QCOMPARE(page.stopped, (QList<QPair<int, long long>>{{2, -1}}));

        panel.on_pushTreeItemButton(0, rowOf(panel, lobby));
        // As the steps below show, the library answers 0 for a running plan, 2 for a paused one
        // and 1 for one that is not running on that screen.
        QCOMPARE(lib()->ViewPlanGetRunningPlan(2, lobby), 0);
        QCOMPARE(page.played, (QList<QPair<int, QString>>{{2, "Lobby"}}));
        QCOMPARE(panel.RunningPlanId(), int(lobby));
        // The row follows the state at once, with no event delivery in between: picture 253 when
        // idle, 255 when running, 254 when paused. The second button, which stops the plan, is
        // there only once the plan has started.
        QCOMPARE(itemOf(panel, lobby)->iconPath, style(255));
        QCOMPARE(itemOf(panel, lobby)->buttons.size(), 2);
        QCOMPARE(itemOf(panel, lobby)->hoverPictures.value(0), style(258));

        // Pause and resume tell the page nothing.
        panel.on_pushTreeItemButton(0, rowOf(panel, lobby));
        QCOMPARE(lib()->ViewPlanGetRunningPlan(2, lobby), 2);
        QCOMPARE(itemOf(panel, lobby)->iconPath, style(254));
        panel.on_pushTreeItemButton(0, rowOf(panel, lobby));
        QCOMPARE(lib()->ViewPlanGetRunningPlan(2, lobby), 0);
        QCOMPARE(page.played.size(), 1);

        HalvernTest::PopCollector pops(&host);
        // Button 0 of an idle row means start, but Lobby already holds screen 2. The panel answers
        // with a message and Yard stays at 1.
        panel.on_pushTreeItemButton(0, rowOf(panel, yard));
        QCOMPARE(pops.all(), QStringList{"View sequence is already started."});
        QCOMPARE(lib()->ViewPlanGetRunningPlan(2, yard), 1);

        // Drops the {2, -1} entry from loading, so that the comparison below sees only what the
        // two stop presses emit.
        page.stopped.clear();
        // Button 1 on a plan that is not the running one must leave Lobby alone. Of the two
        // presses only the one on Lobby's row shows up in the log.
        panel.on_pushTreeItemButton(1, rowOf(panel, yard));
        QCOMPARE(lib()->ViewPlanGetRunningPlan(2, lobby), 0);
        panel.on_pushTreeItemButton(1, rowOf(panel, lobby));
        QCOMPARE(lib()->ViewPlanGetRunningPlan(2, lobby), 1);
        QCOMPARE(page.stopped, (QList<QPair<int, long long>>{{2, lobby}}));
        QCOMPARE(panel.RunningPlanId(), -1);
        QCOMPARE(itemOf(panel, lobby)->buttons.size(), 1);
        // Nothing running: a stop (the page closing) asks nothing and says
        // nothing.
        QVERIFY(panel.StopRunningPlan());
        // The collector still holds just the earlier message, so StopRunningPlan() opened no
        // question of its own.
        QCOMPARE(pops.all(), QStringList{"View sequence is already started."});
    }

    // A plan started or stopped elsewhere reaches the panel through the
    // library's report; once it stopped elsewhere, another can be started.
    void reportsFollowTheLibrary()
    {
        const long long lobby = addPlan("Lobby");
        const long long yard = addPlan("Yard");
        ViewPlanPanel panel;
        panel.screenId = 3;
        HalvernTest::deliverLibraryEvents();
        // Built after the first delivery, so the stop reported on loading is not recorded here.
        PageLog page(panel);

        // Yard runs on screen 4 while the panel belongs to screen 3. Its report must not be taken
        // for this panel's plan, so Yard's row keeps the idle picture 253 below.
        QCOMPARE(control(4, yard, 1), 0);
        QCOMPARE(control(3, lobby, 1), 0);
        HalvernTest::deliverLibraryEvents();
        // Guards the next line, since last() must not be called on an empty list. Only the last
        // entry is compared, so the number of reports is left open.
        QVERIFY(!page.played.isEmpty());
        QCOMPARE(page.played.last(), (QPair<int, QString>{3, "Lobby"}));
        QCOMPARE(panel.RunningPlanId(), int(lobby));
        QCOMPARE(itemOf(panel, yard)->iconPath, style(253));

        QCOMPARE(control(3, lobby, 0), 0);
        HalvernTest::deliverLibraryEvents();
        // A stop learned from a report carries -1, whereas a stop by the panel's own button
        // carries the plan's id, as {2, lobby} does in the test above.
        QCOMPARE(page.stopped.last(), (QPair<int, long long>{3, -1}));
        QCOMPARE(panel.RunningPlanId(), -1);
        panel.on_pushTreeItemButton(0, rowOf(panel, yard));
        QCOMPARE(lib()->ViewPlanGetRunningPlan(3, yard), 0);

        // A refusal of the library is told and changes nothing.
        QCOMPARE(control(3, yard, 0), 0);
        HalvernTest::deliverLibraryEvents();
        HalvernTest::PopCollector pops(&host);
        // No delivery follows on purpose: the panel still shows Lobby's row although the library
        // no longer has the plan, so pressing start gets as far as the library and fails there.
        lib()->ViewPlanDeleteElement(int(lobby));
        page.played.clear();
        panel.on_pushTreeItemButton(0, rowOf(panel, lobby));
        QCOMPARE(pops.all(), QStringList{"Failed to start view sequence."});
        QVERIFY(page.played.isEmpty());
        QCOMPARE(panel.RunningPlanId(), -1);
    }

    void deleteTellsThePageFirst()
    {
        const long long lobby = addPlan("Lobby");
        ViewPlanPanel panel;
        panel.screenId = 0;
        HalvernTest::deliverLibraryEvents();
        HalvernTest::PopCollector pops(&host);
        // Nothing is current in the tree yet, so Delete asks for a selection and touches no plan.
        panel.OnDelete();
        QCOMPARE(pops.all(), QStringList{"Please select one item."});

        panel.on_pushTreeItemButton(0, rowOf(panel, lobby));
        panel.TreeView()->setCurrentIndex(rowOf(panel, lobby));
        // The start's report reaches the panel while the question is open:
        // the rebuild keeps the selected plan for the next Delete.
        {
            HalvernTest::MessageAnswerer no(HalvernTest::MessageAnswerer::Second);
            panel.OnDelete();
        }
        // The second answer declines the deletion, and the plan must go on running, not merely
        // still exist.
        QCOMPARE(lib()->ViewPlanGetRunningPlan(0, lobby), 0);
        // Starts at a value the checks do not expect, so the 0 compared below proves both that the
        // signal came and that the plan was still running at that moment.
        int stateWhenTold = -1;
        connect(&panel, &ViewPlanPanel::signal_StopViewPlan, this,
                [&](int, COMMON_ID id) { stateWhenTold = lib()->ViewPlanGetRunningPlan(0, id); });
        {
            HalvernTest::MessageAnswerer yes;
            panel.OnDelete();
        }
        QCOMPARE(stateWhenTold, 0);
        QCOMPARE(lib()->ViewPlanGetRunningPlan(0, lobby), int(SvcErr::NOT_FOUND));
        QCOMPARE(panel.Model()->rowCount(), 0);
        QCOMPARE(panel.RunningPlanId(), -1);
    }

    void keywordSurvivesARebuild()
    {
        addPlan("Lobby");
        ViewPlanPanel panel;
        HalvernTest::deliverLibraryEvents();
        // The filter is set while only Lobby exists. Yard arrives later through a rebuild, which
        // has to apply the keyword again or the new row would show.
        panel.on_Filter(QStringLiteral("Lob"));
        const long long yard = addPlan("Yard");
        HalvernTest::deliverLibraryEvents();
        const QModelIndex row = rowOf(panel, yard);
        // The filtered row stays in the model and is hidden in the view only, so it can still be
        // found by id.
        QVERIFY(row.isValid());
        QVERIFY(panel.TreeView()->isRowHidden(row.row(), QModelIndex()));
    }

    // The plan editor registered by the main window adds and edits; without
    // one the buttons are not offered.
    void editorAddsAndEdits()
    {
        {
            ViewPlanPanel bare;
            // isHidden() reads the button's own state. isVisible() would be false either way,
            // because the panel is never shown.
            QVERIFY(bare.AddButton()->isHidden());
            QVERIFY(bare.EditButton()->isHidden());
        }
        const CPatrolPlanInfo* edited = nullptr;
        ViewPlanPanel::SetPlanEditor([&edited](QWidget*, const CPatrolPlanInfo* plan,
                                               CPatrolPlanInfo& saved) {
            edited = plan;
            // Editing starts from a copy of the given plan, so the id is kept and the modify
            // reaches the same plan. A null plan means add.
            saved = plan ? *plan : CPatrolPlanInfo();
            saved.name = plan ? "Renamed" : "Added";
            saved.timer.itemIds = {1};
            return (plan ? lib()->ViewPlanModifyElement(saved) : lib()->ViewPlanAddElement(saved))
                   == 0;
        });
        ViewPlanPanel panel;
        QVERIFY(!panel.AddButton()->isHidden());
        panel.OnAdd();
        QCOMPARE(edited, nullptr);
        // No events are delivered before this check: the panel takes in a saved plan itself when
        // the editor returns true.
        QCOMPARE(panel.Model()->rowCount(), 1);
        const long long id = panel.Plans().begin()->first;
        QCOMPARE(itemOf(panel, id)->bean.name, QString("Added"));
        panel.TreeView()->setCurrentIndex(rowOf(panel, id));
        panel.OnEdit();
        QVERIFY(edited != nullptr);
        QCOMPARE(itemOf(panel, id)->bean.name, QString("Renamed"));
        // The editor is shared by all panels and refers to a local of this test, so it is taken
        // out before that local goes.
        ViewPlanPanel::SetPlanEditor(nullptr);
    }

    // At the limit Add says so and opens no editor; a deleted plan makes
    // room again. The library holds to the same count (tst_view_plans).
    void addStopsAtThePlanLimit()
    {
        QCOMPARE(ViewPlanPanel::PlanLimit(), 999999);
        // A failed QCOMPARE returns from the test at once. The destructor still puts back the
        // limit and the editor, which are static and would otherwise affect later tests.
        struct Restore
        {
            ~Restore()
            {
                ViewPlanPanel::SetPlanLimit(999999);
                ViewPlanPanel::SetPlanEditor(nullptr);
            }
        } restore;
        int opened = 0;
        ViewPlanPanel::SetPlanEditor(
            [&opened](QWidget*, const CPatrolPlanInfo*, CPatrolPlanInfo& saved) {
                ++opened;
                saved.name = "Extra";
                saved.timer.itemIds = {1};
                return lib()->ViewPlanAddElement(saved) == 0;
            });
        // With the limit at 2, the two plans added next fill it exactly, so the very next Add is
        // the one refused.
        ViewPlanPanel::SetPlanLimit(2);
        addPlan("Lobby");
        const long long yard = addPlan("Yard", 2);
        ViewPlanPanel panel;
        HalvernTest::deliverLibraryEvents();
        QCOMPARE(panel.Plans().size(), size_t(2));
        {
            HalvernTest::PopCollector pops(&host);
            panel.AddButton()->click();
            QCOMPARE(pops.all(), QStringList{"No more view sequence plans allowed."});
        }
        QCOMPARE(opened, 0);
        std::list<CPatrolPlanInfo> stored;
        QCOMPARE(lib()->ViewPlanGetList(stored), 0);
        QCOMPARE(stored.size(), size_t(2));

        QCOMPARE(lib()->ViewPlanDeleteElement(int(yard)), 0);
        // The panel has to hear of the deletion before it counts again: 2 plans become 1, Add
        // opens the editor once, and the count is back at 2.
        HalvernTest::deliverLibraryEvents();
        HalvernTest::PopCollector pops(&host);
        panel.AddButton()->click();
        QCOMPARE(opened, 1);
        QVERIFY(pops.all().isEmpty());
        QCOMPARE(panel.Plans().size(), size_t(2));
    }
};

HALVERN_TEST_MAIN(TestViewPlanPanel)
#include "tst_view_plan_panel.moc"
