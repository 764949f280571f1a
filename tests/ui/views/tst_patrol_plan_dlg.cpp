// The sequence plan editor for view plans: even start times, the start-time
// check over the plan's day, the checks before saving, the mode switch that
// keeps the items, row moves that keep the times in place, and the saved plan
// carrying the id the library gave it.

#include "library_under_test.h"
#include "pop_reader.h"
#include "service_manager.h"
#include "sim_site.h"
#include "test_env.h"
#include "views/patrol_plan_check_panel.h"
#include "views/patrol_plan_dlg.h"
#include "views/patrol_plan_list.h"
#include "widgets/custom_table_wdt.h"
#include "widgets/line_edit_ex.h"
#include "widgets/treemodel.h"

#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include <vector>

using HalvernTest::lib;

namespace {

// The library writes the new id into the view. On failure the result is -1, which the id check in
// initTestCase() catches.
long long addView(const std::string& name)
{
    CViewBean view;
    view.name = name;
    view.layout = 1;
    return lib()->ViewAddElement(view) == 0 ? view.id : -1;
}

// Ticks the views in the tree through its model, with no mouse events. A node is found by id and
// node type together. A missing one fails the test but only leaves this helper.
void check(PatrolPlanDlg& dlg, const QList<long long>& ids)
{
    TreeModel* m = dlg.oChn->Model();
    for (long long id : ids) {
        const QModelIndex index = m->FindIndexById(QVariant(qlonglong(id)), TREE_NODE_WALL_SCENE);
        QVERIFY(index.isValid());
        m->setData(index, Qt::Checked, Qt::CheckStateRole);
    }
}

// One text per row, so that order, ids and times are compared at once: "5 08:00:00" with a start
// time, just "5" without one.
QStringList rows(const PatrolPlanList& list)
{
    QStringList out;
    for (int r = 0; r < list.GetRowCount(); ++r) {
        QString row = QString::number(list.ItemId(r));
        if (!list.StartTime(r).isEmpty())
            row += QLatin1Char(' ') + list.StartTime(r);
        out << row;
    }
    return out;
}

} // namespace

class TestPatrolPlanDlg : public QObject
{
    Q_OBJECT

    QWidget host;
    // Three views shared by all tests, created once in initTestCase(). Tests must not delete them;
    // deletedViewsAreLeftOut() adds its own view for that.
    long long a = -1;
    long long b = -1;
    long long c = -1;

private slots:
    void initTestCase()
    {
        QCOMPARE(lib()->StartupService(), 0);
        QCOMPARE(HalvernTest::loginAdmin(), 0);
        a = addView("Gate A");
        b = addView("Gate B");
        c = addView("Gate C");
        // The rising order matters: addsChecksAndSaves() expects rows sorted by id.
        QVERIFY(a > 0 && b > a && c > b);
    }
    // QTest calls this before each test function and each data row, so messages of one do not
    // reach the next.
    void init() { HalvernTest::resetPop(&host); }
    void cleanupTestCase()
    {
        lib()->CleanupService();
        CServiceManager::DelInstance();
    }

    // Start times begin at 08:00:00 and split 24 hours evenly, wrapping past midnight. Fractions
    // are cut after multiplying: with seven items the third starts 2 * 86400 / 7 = 24685 seconds
    // later, at 14:51:25. Adding a rounded-down step of 12342 twice would give 14:51:24.
    void evenStartTimes_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QStringList>("times");
        QTest::newRow("one") << 1 << QStringList{"08:00:00"};
        QTest::newRow("two") << 2 << QStringList{"08:00:00", "20:00:00"};
        QTest::newRow("three") << 3 << QStringList{"08:00:00", "16:00:00", "00:00:00"};
        QTest::newRow("seven") << 7 << QStringList{"08:00:00", "11:25:42", "14:51:25", "18:17:08",
                                                   "21:42:51", "01:08:34", "04:34:17"};
        QTest::newRow("none") << 0 << QStringList();
    }
    void evenStartTimes()
    {
        QFETCH(int, count);
        QFETCH(QStringList, times);
        std::vector<QString> out;
        PatrolPlanList::BuildStartTimes(count, out);
        QCOMPARE(QStringList(out.begin(), out.end()), times);
    }

    // Times must strictly rise when counted from the first one, across midnight. 16:00:00 and
    // 00:00:00 lie 8 and 16 hours after 08:00:00 and pass; 12:00:00 after 16:00:00 falls back from
    // 8 hours to 4. 07:00:00 counts as 23 hours, so the 16:00:00 after it fails.
    void startTimesRiseWithinThePlansDay_data()
    {
        QTest::addColumn<QStringList>("times");
        QTest::addColumn<bool>("valid");
        QTest::newRow("past midnight") << QStringList{"08:00:00", "16:00:00", "00:00:00"} << true;
        QTest::newRow("back before") << QStringList{"08:00:00", "16:00:00", "12:00:00"} << false;
        QTest::newRow("before the first")
            << QStringList{"08:00:00", "07:00:00", "16:00:00"} << false;
        QTest::newRow("equal") << QStringList{"08:00:00", "08:00:00"} << false;
        QTest::newRow("unreadable") << QStringList{"08:00:00", "25:00:00"} << false;
    }
    void startTimesRiseWithinThePlansDay()
    {
        QFETCH(QStringList, times);
        QFETCH(bool, valid);
        CPatrolPlanInfo plan;
        // Mode 1 makes the check look at the time table.
        plan.selectMode = 1;
        for (const QString& t : times) {
            CPatrolTimeTableInfo e;
            e.itemId = a;
            e.startTime = t.toStdString();
            plan.timeTable.entries.push_back(e);
        }
        QCOMPARE(PatrolPlanDlg::CheckTimeTable(plan), valid);
        // In mode 0 the same entries pass even when they are invalid, because the start times are
        // not used.
        plan.selectMode = 0;
        QVERIFY(PatrolPlanDlg::CheckTimeTable(plan));
    }

    void addsChecksAndSaves()
    {
        HalvernTest::PopCollector pops(&host);
        PatrolPlanDlg dlg(nullptr, -1, nullptr, 1, false);
        QCOMPARE(dlg.windowTitle(), QString("View Sequence Plan"));
        QVERIFY(!dlg.btnAdd->isEnabled());
        // The slot is called directly, since click() does nothing on a disabled button.
        dlg.on_btnAdd_clicked();
        dlg.on_btnOK_clicked();
        dlg.oNameEdit->setText(QStringLiteral("Gates"));
        dlg.on_btnOK_clicked();
        // The name is checked before the items: the first OK stops at the empty name, the second,
        // with a name, at the empty list.
        QCOMPARE(pops.all(),
                 (QStringList{"Please select one or more items.", "Please enter the plan name.",
                              "Please add at least one item."}));
        // Checked in the order c, a, so that the rows a, c below show the sorting.
        check(dlg, {c, a});
        QVERIFY(dlg.btnAdd->isEnabled());
        dlg.btnAdd->click();
        // Checked items come in ascending id order; the checks are cleared.
        QCOMPARE(rows(*dlg.oList), (QStringList{QString::number(a), QString::number(c)}));
        QVERIFY(!dlg.btnAdd->isEnabled());
        {
            // The list's own Delete, connected by its name, wants checked rows.
            HalvernTest::PopCollector listPops(&host);
            auto* del = dlg.oList->findChild<QPushButton*>(QStringLiteral("btnDel"));
            QVERIFY(del);
            // Nothing is checked in the list, so the click must show one message and remove no
            // row.
            del->click();
            QCOMPARE(listPops.all(), QStringList{"Please select one or more items."});
            QCOMPARE(dlg.oList->GetRowCount(), 2);
        }
        // An empty interval does not stop the save: 30 is put into the box and stored.
        dlg.oInterval->clear();
        dlg.on_btnOK_clicked();
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        // The dialog was opened without a plan, so this id can only have come from saving.
        QVERIFY(dlg.planInfo.id > 0);
        QCOMPARE(dlg.oInterval->text(), QString("30"));
        CPatrolPlanInfo stored;
        std::list<CPatrolPlanInfo> plans;
        // The plan is read back from the library, not from the dialog. If its id is not found,
        // stored stays empty and the name check fails.
        QCOMPARE(lib()->ViewPlanGetList(plans), 0);
        for (const CPatrolPlanInfo& p : plans)
            if (p.id == dlg.planInfo.id)
                stored = p;
        QCOMPARE(stored.name, std::string("Gates"));
        QCOMPARE(stored.timer.interval, 30);
        QCOMPARE(stored.timer.itemIds, (std::list<long long>{a, c}));
        // Removes the plan again so that it is not left for other tests.
        lib()->ViewPlanDeleteElement(int(stored.id));
    }

    void modeSwitchAndMovesKeepTheItems()
    {
        CPatrolPlanInfo plan;
        // The id is made up and OK is never pressed here, so the library needs no such plan.
        plan.id = 77;
        plan.name = "Rounds";
        plan.timer.itemIds = {a, b, c};
        PatrolPlanDlg dlg(&plan, -1, nullptr, 1, false);
        QCOMPARE(rows(*dlg.oList),
                 (QStringList{QString::number(a), QString::number(b), QString::number(c)}));
        // Interval rows have no times, so the switch fills them in evenly: three items are 8 hours
        // apart, as in evenStartTimes().
        dlg.radioDay->click();
        QCOMPARE(rows(*dlg.oList),
                 (QStringList{QString::number(a) + " 08:00:00", QString::number(b) + " 16:00:00",
                              QString::number(c) + " 00:00:00"}));
        // Bottom on the first row: the items move, the times stay.
        dlg.oList->MoveRow(0, 2);
        QCOMPARE(rows(*dlg.oList),
                 (QStringList{QString::number(b) + " 08:00:00", QString::number(c) + " 16:00:00",
                              QString::number(a) + " 00:00:00"}));
        // A move above the top is ignored, so b stays in the first row.
        dlg.oList->MoveRow(0, -1);
        QCOMPARE(dlg.oList->ItemId(0), qint64(b));
        dlg.radioInterval->click();
        // Going back to the interval mode drops the times but keeps the moved order b, c, a.
        QCOMPARE(rows(*dlg.oList),
                 (QStringList{QString::number(b), QString::number(c), QString::number(a)}));
        // The edited plan keeps its id through the form.
        QCOMPARE(dlg.planInfo.id, 77LL);
    }

    void deletedViewsAreLeftOut()
    {
        const long long gone = addView("Gone");
        CPatrolPlanInfo plan;
        plan.selectMode = 1;
        for (long long id : {a, gone, b}) {
            CPatrolTimeTableInfo e;
            e.itemId = id;
            // All entries get the same time, which CheckTimeTable() would refuse; opening a plan
            // does not apply that check.
            e.startTime = "09:00:00";
            plan.timeTable.entries.push_back(e);
        }
        std::list<CBatchTaskResult> del(1);
        del.front().lId = gone;
        // The view has to be deleted before the dialog is built, because the rows are compared
        // right after it opens.
        QCOMPARE(lib()->ViewDelElements(del), 0);
        PatrolPlanDlg dlg(&plan, -1, nullptr, 1, false);
        // The remaining rows keep their stored times. Evenly spread ones would be 08:00:00 and
        // 20:00:00.
        QCOMPARE(rows(*dlg.oList),
                 (QStringList{QString::number(a) + " 09:00:00", QString::number(b) + " 09:00:00"}));
    }
};

HALVERN_TEST_MAIN(TestPatrolPlanDlg)
#include "tst_patrol_plan_dlg.moc"
