// The alarm type picker: its main types and the types each lists, the
// working selection that follows the marks across main types, the confirmed
// one that only OK replaces, and the hand-over of sub-type sets, which a
// record filter never makes.

#include "alarm/alarm_config_sub_type.h"
#include "alarm/alarm_level_combo_box.h"
#include "alarm/alarm_sub_type.h"
#include "alarm/user_combo_box.h"
#include "pop_reader.h"
#include "service_manager.h"
#include "test_env.h"
#include "widgets/custom_check.h"
#include "widgets/treemodel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>

#include <list>

namespace {

// Reads the marks of the tree itself, which covers only the main type on show. WorkingSelection
// also holds the marks made under other main types, so the two can differ: {904} here against {1,
// 19, 904} there.
QList<qint64> Checked(AlarmConfigSubType& dlg)
{
    QList<qint64> ids;
    dlg.Model()->GetCheckedIds(ids, TREE_NODE_ALARM_TYPE, true, true);
    return ids;
}

// The ids of a flat tree's top-level items.
QList<qint64> TopIds(TreeModel* model)
{
    QList<qint64> ids;
    for (int r = 0; r < model->rowCount(); ++r)
        ids << TreeIdToInt64(model->ItemOf(model->index(r, 0))->bean.id);
    return ids;
}

// Looked up by object name, so the name in the dialog's form must stay the same. findChild gives
// null when nothing matches, and the callers use the result unchecked.
QComboBox* Combo(AlarmConfigSubType& dlg)
{
    return dlg.findChild<QComboBox*>(QStringLiteral("cbx_alarmMainType"));
}

// Presses OK of the dialog once its modal loop runs.
void PressLater(AlarmConfigSubType& dlg, bool ok)
{
    // Must be queued before exec(), which blocks until a button handler ends the loop; the zero
    // timer fires only once that loop runs. The dialog is also the timer's context, so the call is
    // dropped if the dialog is destroyed first. The flag is captured by value because this
    // function has returned by then.
    QTimer::singleShot(0, &dlg, [&dlg, ok] {
        if (ok)
            dlg.on_btnOK_clicked();
        else
            dlg.on_btnCancel_clicked();
    });
}

} // namespace

// Qt Test runs the slots in order of declaration and pairs each _data slot with the test of the
// same name. The service is started once and shared by all the tests, so a sub-type set changed in
// one test is still changed in the next. The dialogs are built anew in each test and carry nothing
// over.
class TestAlarmConfigSubType : public QObject
{
    Q_OBJECT

    CServiceManager* svc = nullptr;

private slots:
    void initTestCase()
    {
        svc = CServiceManager::GetInstance();
        // A failure here makes Qt Test skip the remaining tests, so they can count on a running
        // service.
        QCOMPARE(svc->StartupService(), 0);
    }

    // The order of the groups in a row matters: the expected codes are joined in that order and
    // compared as a list. Groups 5005 and 5006, which hold the configurable sub-type sets, are in
    // no row.
    void mainTypesListTheirGroups_data()
    {
        QTest::addColumn<int>("mainType");
        QTest::addColumn<QList<int>>("groups");
        QTest::addColumn<QList<int>>("more"); // types of no group, after the groups'
        // All: every group a device site raises (the server's alarms have
        // their own page), and the panel and door alarms.
        QTest::newRow("All") << 6 << QList<int>{5000, 5002, 5003, 5004, 5008}
                             << QList<int>{701, 801};
        QTest::newRow("Device") << 0 << QList<int>{5000} << QList<int>{};
        QTest::newRow("VCA") << 2 << QList<int>{5003} << QList<int>{};
        QTest::newRow("Event") << 5 << QList<int>{5008} << QList<int>{};
        QTest::newRow("video channel") << 1 << QList<int>{5002} << QList<int>{};
        QTest::newRow("alarm input") << 3 << QList<int>{5004} << QList<int>{};
        // Main type 4 lists nothing, which is why the combo box leaves it out in the next test.
        QTest::newRow("detector and access: nothing") << 4 << QList<int>{} << QList<int>{};
    }

    // The expected codes are asked from the service group by group instead of being written out,
    // so the test checks how main types map to groups and not the contents of a group.
    void mainTypesListTheirGroups()
    {
        QFETCH(int, mainType);
        QFETCH(QList<int>, groups);
        QFETCH(QList<int>, more);
        QList<int> expected;
        for (int g : groups) {
            std::list<long long> codes;
            svc->GetAlarmType(g, codes);
            for (long long c : codes)
                expected << int(c);
        }
        // Appended last because the types of no group come after those of the groups. For main
        // type 6 the list therefore ends in 701, 801.
        expected << more;
        QList<AlarmTypeItem> items;
        AlarmConfigSubType::GetTypesOfMainType(mainType, items);
        QList<int> codes;
        for (const AlarmTypeItem& it : items) {
            codes << it.code;
            // A type without a display text would give the operator a blank row in the tree.
            QVERIFY(!it.text.isEmpty());
        }
        QCOMPARE(codes, expected);
    }

    void startsOnAllWithNothingSelected()
    {
        AlarmConfigSubType dlg(AlarmConfigSubType::MODE_RECORD_FILTER);
        QCOMPARE(Combo(dlg)->currentIndex(), 0);
        // Every main type with types to pick is offered.
        QList<int> offered;
        for (int i = 0; i < Combo(dlg)->count(); ++i)
            offered << Combo(dlg)->itemData(i).toInt();
        // Index and main type are different numbers: index 0 is main type 6, index 1 is 0 and
        // index 5 is 5. Code that selects a main type should go through findData unless it means
        // the position.
        QCOMPARE(offered, (QList<int>{6, 0, 1, 2, 3, 5}));
        QCOMPARE(Combo(dlg)->itemText(2), QStringLiteral("Video Channel"));
        QCOMPARE(Combo(dlg)->itemText(4), QStringLiteral("Alarm Input"));
        QVERIFY(Checked(dlg).isEmpty());
        QVERIFY(dlg.GetSelectedTypes().isEmpty());
        QCOMPARE(dlg.GetMainType(), 6);
        QList<AlarmTypeItem> all;
        AlarmConfigSubType::GetTypesOfMainType(6, all);
        // The dialog starts on main type 6, so its count must equal the static list for 6. The
        // visible ids below must match it too, as no keyword filter is set yet.
        QCOMPARE(dlg.GetTypeCount(), all.size());
        QList<qint64> visible;
        dlg.Model()->GetVisibleIds(TREE_NODE_ALARM_TYPE, visible);
        QCOMPARE(visible.size(), all.size());
    }

    void marksFollowAcrossMainTypesAndOkConfirms()
    {
        AlarmConfigSubType dlg(AlarmConfigSubType::MODE_RECORD_FILTER);
        // Position 1 holds main type 0, as the list of offered types above shows.
        Combo(dlg)->setCurrentIndex(1); // Device
        dlg.Model()->SetCheckedIds({1, 19}, TREE_NODE_ALARM_TYPE);
        Combo(dlg)->setCurrentIndex(Combo(dlg)->findData(2)); // VCA: the device marks go
                                                              // to the working selection
        QCOMPARE(dlg.WorkingSelection(), (QList<qint64>{1, 19}));
        // Only 904 is marked in the tree now; 1 and 19 live on in the working selection alone. OK
        // must join the two parts, which gives {1, 19, 904} in that order.
        dlg.Model()->SetCheckedIds({904}, TREE_NODE_ALARM_TYPE);
        PressLater(dlg, true);
        QCOMPARE(dlg.exec(), 1);
        QCOMPARE(dlg.GetSelectedTypes(), (QList<qint64>{1, 19, 904}));
        QCOMPARE(dlg.GetMainType(), 2);

        // Cancel changes nothing confirmed; the next opening shows it again.
        dlg.RestoreSelection(dlg.GetMainType());
        // 905 is marked but never confirmed. Cancel leaves the confirmed list as it was, and
        // RestoreSelection then drops the mark from both the tree and the working selection.
        dlg.Model()->SetCheckedIds({905}, TREE_NODE_ALARM_TYPE);
        PressLater(dlg, false);
        QCOMPARE(dlg.exec(), 0);
        QCOMPARE(dlg.GetSelectedTypes(), (QList<qint64>{1, 19, 904}));
        dlg.RestoreSelection(dlg.GetMainType());
        // RestoreSelection was given main type 2, so the tree shows just 904. The device types 1
        // and 19 have no row under it but must stay in the working selection, or the next OK would
        // lose them.
        QCOMPARE(Checked(dlg), (QList<qint64>{904}));
        QCOMPARE(dlg.WorkingSelection(), (QList<qint64>{1, 19, 904}));
    }

    void selectAllAndResetToAll()
    {
        AlarmConfigSubType dlg(AlarmConfigSubType::MODE_RECORD_FILTER);
        dlg.SelectAllTypes();
        // SelectAllTypes takes effect on the confirmed selection at once, without OK, and marks
        // the tree as well.
        QCOMPARE(dlg.GetSelectedTypes().size(), dlg.GetTypeCount());
        QCOMPARE(Checked(dlg).size(), dlg.GetTypeCount());
        // Moves the dialog away from All and confirms it, so that ResetToAll has a main type to
        // change back: 5 becomes 6 and the combo box returns to index 0.
        Combo(dlg)->setCurrentIndex(Combo(dlg)->findData(5));
        PressLater(dlg, true);
        dlg.exec();
        QCOMPARE(dlg.GetMainType(), 5);
        dlg.ResetToAll();
        QCOMPARE(dlg.GetMainType(), 6);
        QCOMPARE(Combo(dlg)->currentIndex(), 0);
        QCOMPARE(dlg.GetSelectedTypes().size(), dlg.GetTypeCount());
    }

    void keywordFilterHidesOtherTypes()
    {
        AlarmConfigSubType dlg(AlarmConfigSubType::MODE_RECORD_FILTER);
        // The filter slot is called directly with the keyword. Two types match it, and the
        // comparison also fixes their order.
        dlg.on_FilterAlarm(QStringLiteral("Fan Failure"));
        QList<qint64> visible;
        dlg.Model()->GetVisibleIds(TREE_NODE_ALARM_TYPE, visible);
        QCOMPARE(visible, (QList<qint64>{28, 29}));
    }

    // Regression: a record filter's OK replaced the library's alarm-control-
    // panel sub-type set with the alarm type codes it had checked, which the
    // library then dropped, so filtering records wiped the configured set.
    void onlyPlanModesHandOverSubTypeSets_data()
    {
        // The mode travels as a plain int, so the enum needs no registration as a meta type. The
        // other two columns are what groups 5005 and 5006 hold after OK.
        QTest::addColumn<int>("mode");
        QTest::addColumn<QList<qint64>>("panelAfter");
        QTest::addColumn<QList<qint64>>("doorAfter");
        QTest::newRow("record filter") << int(AlarmConfigSubType::MODE_RECORD_FILTER)
                                       << QList<qint64>{100100} << QList<qint64>{100400};
        // Code 1 is checked and OK pressed in each row. In this mode that replaces the panel set,
        // and as 1 does not stay in it the set ends up empty, while the door set keeps 100400. The
        // door row is the mirror image.
        QTest::newRow("panel set")
            << int(AlarmConfigSubType::MODE_PANEL_SET) << QList<qint64>{} << QList<qint64>{100400};
        QTest::newRow("door set") << int(AlarmConfigSubType::MODE_DOOR_SET) << QList<qint64>{100100}
                                  << QList<qint64>{};
    }

    void onlyPlanModesHandOverSubTypeSets()
    {
        QFETCH(int, mode);
        QFETCH(QList<qint64>, panelAfter);
        QFETCH(QList<qint64>, doorAfter);
        std::list<long long> panel{100100};
        std::list<long long> door{100400};
        // Both sets are filled again for each row because the service outlives the dialog: the
        // panel row leaves group 5005 empty, and the door row after it expects 100100 there.
        QCOMPARE(svc->InitAlarmSubType(panel, door), 0);
        AlarmConfigSubType dlg(mode);
        dlg.Model()->SetCheckedIds({1}, TREE_NODE_ALARM_TYPE);
        PressLater(dlg, true);
        QCOMPARE(dlg.exec(), 1);
        std::list<long long> p;
        std::list<long long> d;
        svc->GetAlarmType(5005, p);
        svc->GetAlarmType(5006, d);
        QCOMPARE(QList<qint64>(p.begin(), p.end()), panelAfter);
        QCOMPARE(QList<qint64>(d.begin(), d.end()), doorAfter);
        // Whatever happens to the sets, the dialog's own confirmed selection still holds the
        // checked code.
        QCOMPARE(dlg.GetSelectedTypes(), (QList<qint64>{1}));
    }

    void subTypesSplitByRange()
    {
        AlarmSubType dlg;
        const QList<qint64> panel = TopIds(dlg.PanelModel());
        const QList<qint64> door = TopIds(dlg.DoorModel());
        QVERIFY(panel.contains(100100));
        QVERIFY(door.contains(100400));
        for (qint64 id : panel)
            QVERIFY(!AlarmSubType::IsDoorSubType(id));
        for (qint64 id : door)
            QVERIFY(AlarmSubType::IsDoorSubType(id));
        // Door sub-types run from 100400 to 100999 inclusive. The three checks stand on the last
        // code inside the range and on the nearest codes outside it, 100399 and 101000.
        QVERIFY(AlarmSubType::IsDoorSubType(100999));
        QVERIFY(!AlarmSubType::IsDoorSubType(100399));
        QVERIFY(!AlarmSubType::IsDoorSubType(101000));
    }

    // Checks are simulated as the view makes them: a mark set, then
    // check_changed.
    void atMost16SubTypesInAll()
    {
        QWidget host;
        HalvernTest::PopCollector pops(&host);
        AlarmSubType dlg;
        const QList<qint64> door = TopIds(dlg.DoorModel());
        const QList<qint64> panel = TopIds(dlg.PanelModel());
        // mid() returns a shorter list without complaint when the source is too short, so the sums
        // below hold only if there are at least 10 door and 7 panel types.
        QVERIFY(door.size() >= 10 && panel.size() >= 7);
        // The limit is shared by the two trees: 10 door types leave room for 6 panel types. The
        // seventh, set further down, would make 17.
        dlg.DoorModel()->SetCheckedIds(door.mid(0, 10), TREE_NODE_ALARM_TYPE);
        dlg.OnAlarmDoorCheckChange();
        dlg.PanelModel()->SetCheckedIds(panel.mid(0, 6), TREE_NODE_ALARM_TYPE);
        dlg.OnAlarmPanelCheckChange();
        QCOMPARE(dlg.KeptPanel().size() + dlg.KeptDoor().size(), 16); // exactly 16 is fine
        QCOMPARE(pops.total(), 0);
        dlg.PanelModel()->SetCheckedIds(panel.mid(0, 7), TREE_NODE_ALARM_TYPE);
        dlg.OnAlarmPanelCheckChange();
        QCOMPARE(pops.first(),
                 QStringLiteral("The number of selected alarm sub types reached the upper limit."));
        // The kept list stays at the last accepted state, and the tree must be brought back to it,
        // or the operator would see a mark that is not in the condition.
        QCOMPARE(dlg.KeptPanel().size(), 6);
        QList<qint64> checked;
        dlg.PanelModel()->GetCheckedIds(checked, TREE_NODE_ALARM_TYPE, true, true);
        QCOMPARE(checked.size(), 6); // the seventh taken back
        QString cond;
        dlg.GetSubTypeCond(cond);
        // The condition is one comma-separated list with the panel ids in front of the door ids, 6
        // + 10 = 16 entries.
        QCOMPARE(cond.split(',').size(), 16);
        QVERIFY(cond.startsWith(QString::number(dlg.KeptPanel().first())));
        dlg.ClearSelection();
        // Emptied by hand so that the check does not depend on whether GetSubTypeCond overwrites
        // its argument when nothing is selected.
        cond.clear();
        dlg.GetSubTypeCond(cond);
        QVERIFY(cond.isEmpty());
    }

    void levelComboListsCheckedLevels()
    {
        AlarmLevelComboBox combo;
        QCOMPARE(combo.Text(), QStringLiteral("1; 2; 3; 4; 5; "));
        QList<int> levels;
        combo.GetCheckedLevels(levels);
        // Levels are numbered from 0 in the data but from 1 in the text, so unchecking rows[1]
        // removes the "2" from the text.
        QCOMPARE(levels, (QList<int>{0, 1, 2, 3, 4}));
        QList<AlarmLevelCheck*> rows = combo.LevelRows();
        QCOMPARE(rows.size(), 5);
        rows[1]->SetChecked(false);
        // The handler is called by hand after each SetChecked. It brings the select-all box in
        // line with the rows: off as soon as one row is off, on again when all five are on.
        combo.OnCheckStateChanged();
        QVERIFY(!combo.SelectAllCheck()->IsChecked());
        QCOMPARE(combo.Text(), QStringLiteral("1; 3; 4; 5; "));
        rows[1]->SetChecked(true);
        combo.OnCheckStateChanged();
        QVERIFY(combo.SelectAllCheck()->IsChecked());
        combo.OncheckAll(false);
        QVERIFY(combo.Text().isEmpty());
        // The list still holds the five levels from the first call, so this passes only if
        // GetCheckedLevels replaces the contents instead of appending.
        combo.GetCheckedLevels(levels);
        QVERIFY(levels.isEmpty());
        combo.OncheckAll(true);
        combo.GetCheckedLevels(levels);
        QCOMPARE(levels.size(), 5);
    }

    void alarmTypeComboListsGroupsAndTypes()
    {
        AlarmTypeComboBox plain;
        plain.SetShowAll(false);
        QTreeWidget* tree = plain.Tree();
        QList<int> groups;
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            groups << tree->topLevelItem(i)->data(0, Qt::UserRole).toInt();
        QVERIFY(!groups.contains(AlarmTypeComboBox::kAllData));
        // Also guards the loop below: an empty tree fails here, before topLevelItem(0) could
        // return null.
        QVERIFY(groups.contains(5000));
        QVERIFY(!groups.contains(5007));
        bool hasRecovery = false;
        for (int c = 0; c < tree->topLevelItem(0)->childCount(); ++c)
            hasRecovery = hasRecovery
                          || svc->IsRecoverAlarm(
                              tree->topLevelItem(0)->child(c)->data(0, Qt::UserRole).toInt());
        // Without the "all" entry the tree includes recovery alarms; with it, the second half of
        // this test expects none in any group.
        QVERIFY(hasRecovery);

        AlarmTypeComboBox all;
        all.SetShowAll(true);
        tree = all.Tree();
        // Item 0 carries 1205 and is not one of the groups checked for recovery alarms, so the
        // loop starts at 1.
        QCOMPARE(tree->topLevelItem(0)->data(0, Qt::UserRole).toInt(), 1205);
        for (int i = 1; i < tree->topLevelItemCount(); ++i) {
            for (int c = 0; c < tree->topLevelItem(i)->childCount(); ++c)
                QVERIFY(!svc->IsRecoverAlarm(
                    tree->topLevelItem(i)->child(c)->data(0, Qt::UserRole).toInt()));
        }
    }

    // The service is shut down while its instance still exists; svc must not be used once
    // DelInstance has run.
    void cleanupTestCase()
    {
        svc->CleanupService();
        CServiceManager::DelInstance();
    }
};

// The moc output is included below because the Q_OBJECT class is declared in this source and not
// in a header; without it the meta-object code would be missing at link time.
HALVERN_TEST_MAIN(TestAlarmConfigSubType)
#include "tst_alarm_config_sub_type.moc"
