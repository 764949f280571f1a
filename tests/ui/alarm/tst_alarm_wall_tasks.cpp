// The alarm-to-video-wall task list, the wall task tree and the video-wall
// linkage tab: selection messages, batch delete with its summary, check-all
// over filtered rows, one chosen task per wall, the tree following the
// library's task events, and the choice never handing back a task deleted
// meanwhile.

#include "alarm/alarm_config_link_wall.h"
#include "alarm/alarm_config_wall.h"
#include "alarm/alarm_config_wall_dlg.h"
#include "alarm/alarm_task_panel.h"
#include "library_events.h"
#include "library_under_test.h"
#include "message_answerer.h"
#include "pop_reader.h"
#include "service_manager.h"
#include "sim_site.h"
#include "test_env.h"
#include "widgets/tableview_ex.h"
#include "widgets/treemodel.h"

#include <QComboBox>
#include <QLineEdit>
#include <QtTest>

using HalvernTest::lib;

namespace {

// Stores a task on the given wall and returns the id the library wrote into the scene, or -1 if
// the library refused it. Rows, tree nodes and deletes are all addressed by this id.
qint64 addTask(const std::string& name, qint64 wall)
{
    CVideoWallScene t;
    t.lWallId = wall;
    t.strName = name;
    if (lib()->AlarmAddTask(t) != 0)
        return -1;
    return t.lSceneId;
}

// Removes whatever tasks an earlier test left, through the same batch call the list page's delete
// relies on. The per-task results are not looked at.
void deleteAllTasks()
{
    std::list<CVideoWallSceneInfo> all;
    lib()->AlarmGetAllTasks(all);
    std::list<CBatchTaskResult> items;
    for (const CVideoWallSceneInfo& t : all) {
        CBatchTaskResult r;
        r.lId = t.lSceneId;
        items.push_back(r);
    }
    if (!items.empty())
        lib()->AlarmDelTask(items);
}

// Flattens the tree into one list of names, each wall followed by its tasks, and puts a star after
// a chosen task. A single comparison then checks order, content and choice, as in "Decoder Wall
// 1", "T1*", "T2".
QStringList treeTexts(AlarmTaskPanel& panel)
{
    QStringList out;
    QList<TreeItem*> items;
    panel.Model()->GetAllItems(nullptr, items);
    for (TreeItem* i : items) {
        QString text = i->bean.name;
        // The choice is read from the picture the operator would see, not from the panel's own
        // list, so a tree that was not redrawn fails the test.
        if (i->bean.kind == AlarmTaskPanel::NODE_TASK
            && i->iconPath == QLatin1String(AlarmTaskPanel::kChosenPicture))
            text += QStringLiteral("*");
        out << text;
    }
    return out;
}

// Finds a node by id and kind. The index is good only until the tree is next rebuilt, and a click
// may rebuild it, so the tests look it up again for each click.
QModelIndex indexOf(AlarmTaskPanel& panel, qint64 id, int kind)
{
    return panel.Model()->FindIndexById(QVariant(qlonglong(id)), kind);
}

} // namespace

// All tests share one running library and its two usable walls, and talk to it both directly and
// through the widgets. Tasks live in the library, not in the widgets, so init empties them before
// each test; without that, fixed row numbers and exact tree lists would depend on the order of the
// tests.
class TestAlarmWallTasks : public QObject
{
    Q_OBJECT

    QWidget host;
    qint64 m_dc = -1;
    qint64 m_kv = -1;

private slots:
    void initTestCase()
    {
        HalvernTest::writeSite({{"Recorders", 0}, {"Cameras", 1}, {"VideoWalls", 3}});
        QCOMPARE(lib()->StartupService(), 0);
        QCOMPARE(HalvernTest::loginAdmin(), 0);
        std::list<CVideoWallInfo> walls;
        QCOMPARE(lib()->VideoWallGetList(walls), 0);
        for (const CVideoWallInfo& w : walls) {
            // Walls of any other type match neither branch and are passed over.
            if (w.nWallType == VIDEO_WALL_DC)
                m_dc = w.lWallId;
            else if (w.nWallType == VIDEO_WALL_KV)
                m_kv = w.lWallId;
        }
        // Both ids start at -1, so this stops the run if the site lacks either kind of wall.
        QVERIFY(m_dc > 0 && m_kv > 0);
        host.resize(1200, 800);
    }

    void init() { deleteAllTasks(); }

    // Edit needs exactly one checked row and delete at least one. The clicks give three messages
    // in order: edit with none, delete with none, edit with two. The editor opens only once a
    // single row is left checked.
    void listSelectionMessages()
    {
        HalvernTest::PopCollector pops(&host);
        AlarmConfigWall list(&host);
        int opened = 0;
        // The dialog is answered by this function and only counted; Rejected means nothing is
        // edited.
        list.Modal().AnswerDialogs([&](QDialog&) {
            ++opened;
            return int(QDialog::Rejected);
        });
        list.on_btnEdit_clicked();
        list.on_btnDel_clicked();
        list.onAlarmTableViewHeaderClicked(0);
        // An empty list must not count as fully checked, although no row in it is unchecked.
        QVERIFY(!list.Model()->IsAllChecked());
        QVERIFY(addTask("One", m_dc) > 0 && addTask("Two", m_dc) > 0);
        // The tasks were added behind the list's back, so it has to reread before rows 0 and 1
        // exist.
        list.Refresh();
        list.Model()->SetRowChecked(0, true);
        list.Model()->SetRowChecked(1, true);
        list.on_btnEdit_clicked();
        QCOMPARE(pops.all(),
                 (QStringList{"Please select one item.", "Please select at least one item.",
                              "Please select one item."}));
        QCOMPARE(opened, 0);
        list.Model()->SetRowChecked(1, false);
        list.on_btnEdit_clicked();
        QCOMPARE(opened, 1);
    }

    void rowsShowNameAndWall()
    {
        const qint64 id = addTask("Lobby", m_kv);
        AlarmConfigWall list(&host);
        QCOMPARE(list.Model()->rowCount(), 1);
        QCOMPARE(list.Model()->RowId(0), id);
        const auto text = [&](int col) {
            return list.Model()->index(0, col).data(ModelEx::TEXT_ROLE).toString();
        };
        QCOMPARE(text(1), QString("Lobby"));
        QCOMPARE(text(2), QString("KV Wall 2"));
    }

    // "gate" matches two of the three tasks. The header must check those two and call that all
    // checked, while the hidden "Garage" stays unchecked; otherwise a delete would take rows the
    // operator cannot see.
    void headerChecksOnlyVisibleRows()
    {
        addTask("North gate", m_dc);
        addTask("South gate", m_dc);
        addTask("Garage", m_kv);
        AlarmConfigWall list(&host);
        list.onFilter("gate");
        list.onAlarmTableViewHeaderClicked(0);
        QVERIFY(list.Model()->IsAllChecked());
        QCOMPARE(list.Model()->GetCheckedIds().size(), 2);
        QVERIFY(!list.Model()->IsRowChecked(2));
    }

    // Covers a list that is out of date when the delete is pressed. A and C are already gone but
    // their rows are still checked, so three ids are sent: B succeeds and the other two fail,
    // giving "1 succeeded, 2 failed".
    void deleteSummarisesAndRereads()
    {
        const qint64 a = addTask("A", m_dc);
        const qint64 b = addTask("B", m_dc);
        const qint64 c = addTask("C", m_kv);
        AlarmConfigWall list(&host);
        HalvernTest::PopCollector pops(&host);
        for (int row = 0; row < 3; ++row)
            list.Model()->SetRowChecked(row, true);
        // Two of them go elsewhere before the operator deletes.
        std::list<CBatchTaskResult> gone(2);
        gone.front().lId = a;
        gone.back().lId = c;
        QCOMPARE(lib()->AlarmDelTask(gone), 0);
        {
            // The block limits how long the answerer stands in for the operator. It presses the
            // first button, which confirms, and keeps the question's text for the check.
            HalvernTest::MessageAnswerer yes(HalvernTest::MessageAnswerer::First);
            list.on_btnDel_clicked();
            QCOMPARE(yes.texts,
                     QStringList{"Deleting the task(s) may affect existing services. Continue?"});
        }
        QCOMPARE(pops.all(), QStringList{"Result: 1 succeeded, 2 failed."});
        // The list is reread even after a partial failure, so rows of tasks deleted elsewhere go
        // too and no check mark outlives its row.
        QCOMPARE(list.Model()->rowCount(), 0);
        QVERIFY(list.Model()->GetCheckedIds().isEmpty());
        CVideoWallScene none;
        // Asks the library itself, since an empty list alone would not prove that B was deleted.
        QCOMPARE(lib()->AlarmGetTask(b, none), int(SvcErr::NOT_FOUND));
    }

    void declinedDeleteKeepsTasks()
    {
        addTask("Kept", m_dc);
        AlarmConfigWall list(&host);
        list.Model()->SetRowChecked(0, true);
        HalvernTest::MessageAnswerer no(HalvernTest::MessageAnswerer::Second);
        list.on_btnDel_clicked();
        QCOMPARE(list.Model()->rowCount(), 1);
    }

    void treeChoosesOneTaskPerWall()
    {
        const qint64 t1 = addTask("T1", m_dc);
        const qint64 t2 = addTask("T2", m_dc);
        const qint64 k1 = addTask("K1", m_kv);
        AlarmTaskPanel panel(&host);
        panel.Refresh();
        // The card wall is not offered.
        QCOMPARE(treeTexts(panel), (QStringList{"Decoder Wall 1", "T1", "T2", "KV Wall 2", "K1"}));

        // Button -1 means the click fell on the row itself and not on one of its buttons.
        panel.on_pushTreeItemButton(-1, indexOf(panel, t1, AlarmTaskPanel::NODE_TASK));
        panel.on_pushTreeItemButton(-1, indexOf(panel, k1, AlarmTaskPanel::NODE_TASK));
        QCOMPARE(treeTexts(panel),
                 (QStringList{"Decoder Wall 1", "T1*", "T2", "KV Wall 2", "K1*"}));
        // Another task of the same wall takes the choice over.
        panel.on_pushTreeItemButton(-1, indexOf(panel, t2, AlarmTaskPanel::NODE_TASK));
        QCOMPARE(treeTexts(panel),
                 (QStringList{"Decoder Wall 1", "T1", "T2*", "KV Wall 2", "K1*"}));
        QList<qint64> chosen;
        panel.GetSelectedTasks(chosen);
        QCOMPARE(chosen, (QList<qint64>{t2, k1})); // by wall id
        // A second click clears it.
        panel.on_pushTreeItemButton(-1, indexOf(panel, t2, AlarmTaskPanel::NODE_TASK));
        panel.GetSelectedTasks(chosen);
        QCOMPARE(chosen, QList<qint64>{k1});
        // A click on a wall only rebuilds.
        panel.on_pushTreeItemButton(-1, indexOf(panel, m_dc, AlarmTaskPanel::NODE_WALL));
        panel.GetSelectedTasks(chosen);
        QCOMPARE(chosen, QList<qint64>{k1});

        // Setting replaces the whole choice, so K1 is dropped. Of the two tasks on the same wall
        // the first given, T2, wins, and 99999 belongs to no task and is left out.
        panel.SetSelectedTasks({t2, t1, 99999});
        panel.GetSelectedTasks(chosen);
        QCOMPARE(chosen, QList<qint64>{t2});
    }

    // Deleted tasks stayed chosen and were saved into the plan.
    void deletedTaskIsNoLongerChosen()
    {
        const qint64 t1 = addTask("T1", m_dc);
        const qint64 k1 = addTask("K1", m_kv);
        AlarmTaskPanel panel(&host);
        // The choice is set before the tree is first filled and has to survive that Refresh.
        panel.SetSelectedTasks({t1, k1});
        panel.Refresh();
        std::list<CBatchTaskResult> del(1);
        del.front().lId = t1;
        QCOMPARE(lib()->AlarmDelTask(del), 0);
        // The event is handed over directly, so the checks below need no waiting. Only the deleted
        // task may leave the choice; K1 on the other wall stays.
        HalvernTest::deliverEvent(&panel, CEventBean(SvcEvent::ALARM_WALL_TASKS, 0, 0, 0));
        QList<qint64> chosen;
        panel.GetSelectedTasks(chosen);
        QCOMPARE(chosen, QList<qint64>{k1});
        QCOMPARE(treeTexts(panel), (QStringList{"Decoder Wall 1", "KV Wall 2", "K1*"}));
    }

    void treeFollowsTheLibrarysTaskEvents()
    {
        AlarmTaskPanel panel(&host);
        panel.Refresh();
        QVERIFY(!treeTexts(panel).contains("Late"));
        addTask("Late", m_kv);
        // Nothing calls Refresh here. The library's own event has to bring the change, and it may
        // arrive later, so the check runs the event loop until it does.
        QTRY_VERIFY(treeTexts(panel).contains("Late"));
    }

    void treeButtonsOpenTheEditor()
    {
        const qint64 t1 = addTask("T1", m_dc);
        AlarmTaskPanel panel(&host);
        panel.Refresh();
        // One pair per dialog, task id then wall id, with -1 for the part that does not apply: a
        // new task on the KV wall gives {-1, m_kv} and editing T1 gives {t1, -1}.
        QList<QPair<qint64, qint64>> runs;
        // The editor opens on the task, or new on the wall pressed.
        panel.Modal().AnswerDialogs([&](QDialog& d) {
            auto* editor = qobject_cast<AlarmConfigWallDlg*>(&d);
            // Any other dialog is turned away unrecorded, which then shows as a missing pair in
            // the comparison.
            if (!editor)
                return int(QDialog::Rejected);
            const qint64 task = editor->TaskId();
            const qint64 wall =
                task == -1 ? editor->findChild<QComboBox*>("cbxWall")->currentData().toLongLong()
                           : -1;
            runs.append({task, wall});
            // The editor is never filled in, so the task it would have saved is added here before
            // Accepted is returned. The tree check below then has a new node to find.
            if (task == -1)
                addTask("Added", wall);
            return int(task == -1 ? QDialog::Accepted : QDialog::Rejected);
        });
        panel.on_pushTreeItemButton(AlarmTaskPanel::BTN_ADD,
                                    indexOf(panel, m_kv, AlarmTaskPanel::NODE_WALL));
        panel.on_pushTreeItemButton(AlarmTaskPanel::BTN_EDIT,
                                    indexOf(panel, t1, AlarmTaskPanel::NODE_TASK));
        QCOMPARE(runs, (QList<QPair<qint64, qint64>>{{-1, m_kv}, {t1, -1}}));
        QCOMPARE(treeTexts(panel), (QStringList{"Decoder Wall 1", "T1", "KV Wall 2", "Added"}));
        QList<qint64> chosen;
        panel.GetSelectedTasks(chosen);
        // Pressing a button on a row must not count as choosing that row.
        QVERIFY(chosen.isEmpty());
    }

    // The tab has one time field for all its tasks, while the rule carries a time for each.
    // Loading shows one of them, and saving writes the field's value to every chosen task.
    void linkTabLoadsAndSavesWallTasks()
    {
        const qint64 t1 = addTask("T1", m_dc);
        const qint64 t2 = addTask("T2", m_dc);
        const qint64 k1 = addTask("K1", m_kv);
        AlarmConfigLinkWall tab(&host);
        QCOMPARE(tab.findChild<QLineEdit*>("oTime")->text(), QString("60"));
        // The list starts with one entry on purpose: saving without a choice must empty it, not
        // just add nothing.
        std::list<CLinkWallBean> saved{CLinkWallBean()};
        tab.SaveActions(saved);
        QVERIFY(saved.empty());

        CLinkWallBean a;
        a.taskId = int(t1);
        a.playTime = 20;
        CLinkWallBean b = a;
        b.taskId = int(t2); // same wall: the first one wins
        CLinkWallBean c = a;
        c.taskId = int(k1);
        c.playTime = 45;
        std::list<CLinkWallBean> rule{a, b, c};
        tab.LoadActions(rule);
        // The rule holds 20, 20 and 45, and the field shows 45.
        QCOMPARE(tab.findChild<QLineEdit*>("oTime")->text(), QString("45"));
        tab.findChild<QLineEdit*>("oTime")->setText("90");
        tab.SaveActions(saved);
        // Three tasks were loaded but T2 shares T1's wall, so two come back, ordered T1 then K1.
        // The earlier content of the list is replaced, and both now carry the typed 90 instead of
        // 20 and 45.
        QCOMPARE(int(saved.size()), 2);
        QCOMPARE(saved.front().taskId, int(t1));
        QCOMPARE(saved.back().taskId, int(k1));
        for (const CLinkWallBean& w : saved)
            QCOMPARE(w.playTime, 90);

        // A source without wall tasks keeps the time shown last.
        std::list<CLinkWallBean> empty;
        tab.LoadActions(empty);
        QCOMPARE(tab.findChild<QLineEdit*>("oTime")->text(), QString("90"));
        // Loading an empty rule clears the choice, so nothing of the previous source is saved into
        // this one.
        tab.SaveActions(saved);
        QVERIFY(saved.empty());
    }

    // The service is shut down before its instance is deleted, as the call goes through that
    // instance.
    void cleanupTestCase()
    {
        lib()->CleanupService();
        CServiceManager::DelInstance();
    }
};

HALVERN_TEST_MAIN(TestAlarmWallTasks)
#include "tst_alarm_wall_tasks.moc"
