// The alarm control panel page: its tabs by right, the partition and zone
// tables of a panel with their states and offered actions, and the commands
// from the toolbar and the rows with what the operator is told.

#include "alarm/alarm_host_form.h"
#include "alarm/alarmhost_ctrl_panel.h"
#include "alarm/alarmhost_point_form.h"
#include "library_under_test.h"
#include "pop_reader.h"
#include "service_manager.h"
#include "sim_site.h"
#include "svc_alarm_points.h"
#include "test_env.h"
#include "widgets/custom_btn.h"
#include "widgets/treemodel.h"
#include "widgets/treeviewex.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QtTest>

#include <map>

using HalvernTest::lib;

namespace {

// Gives the first panel's id, or -1 when there is none; initTestCase stops the run on -1. The
// written site has exactly one panel, so the first is the only one.
long long panelId()
{
    std::list<long long> ids;
    lib()->DevGetDeviceList(tagDeviceType(DEVICE_TYPE_ALARM_PANEL), ids);
    return ids.empty() ? -1 : ids.front();
}

// Asks the service for the states and not the page's table, so a test can tell whether a command
// arrived even while the table is stale. Keys are the names without the 15-character panel prefix:
// "Alarm Panel 01 Zone 2" becomes "Zone 2". A name shorter than the prefix would make substr
// throw.
std::map<std::string, int> statesOf(long long panel)
{
    std::list<CAlarmPointBean> points;
    CServiceManager::GetInstance()->AlarmPointGetList(panel, points);
    std::map<std::string, int> out;
    for (const CAlarmPointBean& p : points)
        out[p.channel.name.substr(std::string("Alarm Panel 01 ").size())] = p.point.state;
    return out;
}

// Sends a batch of one item for the point with that name. If no name matches, nothing is sent and
// nothing fails, so the name must be spelled as in the site. The user logged in needs the right to
// control the point.
void setState(long long panel, const std::string& name, int action)
{
    std::list<CAlarmPointBean> points;
    CServiceManager::GetInstance()->AlarmPointGetList(panel, points);
    for (const CAlarmPointBean& p : points) {
        if (p.channel.name == "Alarm Panel 01 " + name) {
            std::list<CBatchTaskResult> items(1);
            items.front().lId = p.channel.chnId;
            // In a helper, a failed QCOMPARE records the failure but returns only from the helper;
            // the calling test goes on.
            QCOMPARE(CServiceManager::GetInstance()->AlarmPointSetCommand(action, items), 0);
        }
    }
}

// Column 1 holds the full channel name, so the short name is matched at its end: "Zone 1" finds
// "Alarm Panel 01 Zone 1". Returns -1 when no row matches.
int rowNamed(QTableWidget* t, const QString& name)
{
    for (int r = 0; r < t->rowCount(); ++r)
        if (t->item(r, 1) && t->item(r, 1)->text().endsWith(name))
            return r;
    return -1;
}

// The online and state columns show their text on a button set as cell widget, not in a table
// item. A cell without such a button gives an empty string.
QString cellText(QTableWidget* t, int row, int column)
{
    auto* b = qobject_cast<QPushButton*>(t->cellWidget(row, column));
    return b ? b->text() : QString();
}

// Which of the row's two action buttons are offered, by object name.
QStringList offered(QTableWidget* t, int row)
{
    QStringList out;
    QWidget* cell = t->cellWidget(row, AlarmHostPointForm::ColOperation);
    if (!cell)
        return out;
    // isHidden is asked instead of isVisible because the forms are never shown here: isVisible
    // would be false for every button, while isHidden tells which ones the row itself has hidden.
    for (QPushButton* b : cell->findChildren<QPushButton*>())
        if (!b->isHidden())
            out << b->objectName();
    return out;
}

// Finds the button whether or not it is hidden, so callers pick the one that fits the row's state.
// Null when the row has no action cell, as with a zone that is offline.
QPushButton* rowButton(QTableWidget* t, int row, const char* name)
{
    QWidget* cell = t->cellWidget(row, AlarmHostPointForm::ColOperation);
    return cell ? cell->findChild<QPushButton*>(QString::fromLatin1(name)) : nullptr;
}

// The session belongs to the library and not to a page, so a login here changes the rights for
// every form already open.
void login(const char* user, const char* password)
{
    lib()->SessionLogout();
    QCOMPARE(lib()->SessionLogin(user, password, 0), 0);
}

} // namespace

// The service and the simulated site are set up once and shared, while init puts the login and
// four point states back before each test. Tests may therefore change user or states freely as far
// as init restores them. The forms are local to each test.
class TestAlarmHost : public QObject
{
    Q_OBJECT

    QWidget host;
    // Stays -1 until initTestCase has found the panel; the tests pass it to LoadDevice and the
    // state helpers.
    long long m_panel = -1;

private slots:
    void initTestCase()
    {
        // The site has to be written before the service starts on it, and the admin login has to
        // come before users can be added. The single panel brings the 2 partitions and 6 zones
        // that the row counts below rely on.
        HalvernTest::writeSite({{"Recorders", 1}, {"Cameras", 1}, {"AlarmPanels", 1}});
        QCOMPARE(lib()->StartupService(), 0);
        QCOMPARE(HalvernTest::loginAdmin(), 0);
        m_panel = panelId();
        QVERIFY(m_panel > 0);
        // Right 14 opens the partition tab and right 15 the zone tab. The first user has some
        // other right, so an empty page is tested with a valid login and not with an empty list of
        // rights.
        const std::pair<const char*, std::list<int>> users[] = {
            {"nobody", {1}}, {"zones", {15}}, {"partitions", {14}}, {"both", {14, 15}}};
        for (const auto& [name, rights] : users) {
            CUserBean u;
            u.name = name;
            u.password = "Panel-Pw-1";
            u.level = USER_LEVEL_OPERATOR;
            u.menuRights = rights;
            QCOMPARE(lib()->UserAddElement(u), 0);
        }
        host.resize(1200, 800);
    }

    // Runs before each test and before each data row. Admin comes first, because the previous test
    // may have left a user logged in who may not control the points. Afterwards Partition 1 is
    // armed, Partition 2 disarmed, Zone 1 unbypassed and Zone 2 bypassed, and the tests start from
    // exactly these states.
    void init()
    {
        login("admin", HalvernTest::adminPassword());
        setState(m_panel, "Partition 1", ALARM_POINT_ARM);
        setState(m_panel, "Partition 2", ALARM_POINT_DISARM);
        setState(m_panel, "Zone 1", ALARM_POINT_UNBYPASS);
        setState(m_panel, "Zone 2", ALARM_POINT_BYPASS);
    }

    void tabsByRight_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QStringList>("tabs");
        QTest::newRow("neither right") << "nobody" << QStringList{};
        QTest::newRow("zones only") << "zones" << QStringList{"Zone"};
        QTest::newRow("partitions only") << "partitions" << QStringList{"Partition"};
        QTest::newRow("both") << "both" << QStringList{"Partition", "Zone"};
    }

    void tabsByRight()
    {
        QFETCH(QString, user);
        QFETCH(QStringList, tabs);
        AlarmHostForm page;
        QCOMPARE(page.Tabs()->count(), 0); // no tab before the first refresh
        // The page was built while admin was logged in. Logging in between construction and
        // refresh shows that the rights are read in RefreshPage, not in the constructor.
        login(user.toLatin1().constData(), "Panel-Pw-1");
        page.RefreshPage();
        QStringList shown;
        for (int i = 0; i < page.Tabs()->count(); ++i)
            shown << page.Tabs()->tabText(i);
        QCOMPARE(shown, tabs);
        // A QTabWidget without tabs reports -1 as its current index; otherwise the first tab must
        // be the current one.
        QCOMPARE(page.Tabs()->currentIndex(), tabs.isEmpty() ? -1 : 0);
        QCOMPARE(page.PartitionTable()->isVisibleTo(&page), tabs.contains("Partition"));
        QCOMPARE(page.ZoneTable()->isVisibleTo(&page), tabs.contains("Zone"));
    }

    void tabsFollowTheUserAndKeepTheTables()
    {
        AlarmHostForm page;
        page.RefreshPage(); // admin: both
        QCOMPARE(page.Tabs()->count(), 2);
        // Leaves the second tab current, so that index 0 after the last refresh is a real change
        // and not the starting value.
        page.Tabs()->setCurrentIndex(1);
        // Loaded directly, without the device tree, to give the table rows that must survive the
        // loss of its tab.
        page.PartitionTable()->LoadDevice(m_panel);
        QCOMPARE(page.PartitionTable()->Table()->rowCount(), 2);

        login("zones", "Panel-Pw-1");
        page.RefreshPage();
        QCOMPARE(page.Tabs()->count(), 1);
        QCOMPARE(page.Tabs()->tabText(0), QStringLiteral("Zone"));

        login("both", "Panel-Pw-1");
        page.RefreshPage();
        QCOMPARE(page.Tabs()->count(), 2);
        QCOMPARE(page.Tabs()->currentIndex(), 0);
        // The same widget comes back with its two rows, so losing the right only takes the tab
        // away. Deleting the form on refresh would break this and leave pointers to it dangling.
        QCOMPARE(page.Tabs()->widget(0), static_cast<QWidget*>(page.PartitionTable()));
        QCOMPARE(page.PartitionTable()->Table()->rowCount(), 2); // content kept
    }

    void treeListsPanelsOnlyAndSelectionLoads()
    {
        AlarmHostGroupForm form;
        AlarmHostCtrlPanel* panel = form.DevicePanel();
        panel->Reload();
        QList<TreeItem*> items;
        panel->Model()->GetAllItems(nullptr, items);
        QModelIndex panelNode;
        int devices = 0;
        for (TreeItem* i : items) {
            if (i->bean.kind == TREE_NODE_DEVICE) {
                ++devices;
                // Tree ids are converted before they are compared with the service's numeric id.
                // The index is kept for the selection steps below.
                if (TreeIdToInt64(i->bean.id) == m_panel)
                    panelNode = panel->Model()->IndexOfItem(i);
            }
            // The tree ends at the devices; partitions and zones appear only in the table.
            QVERIFY(i->bean.kind != TREE_NODE_CHANNEL);
        }
        QCOMPARE(devices, 1);
        QVERIFY(panelNode.isValid());

        panel->View()->setCurrentIndex(panelNode);
        // The signal is emitted by hand after the current index is set, since the form loads the
        // table in answer to sel_changed.
        emit panel->sel_changed();
        QCOMPARE(form.Table()->rowCount(), 2);
        QVERIFY(form.FirstButton()->isEnabled());

        // An organisation node: the table empties and the actions go off.
        panel->View()->setCurrentIndex(panelNode.parent());
        emit panel->sel_changed();
        QCOMPARE(form.Table()->rowCount(), 0);
        // With no device loaded there is nothing to send a command to, so both toolbar buttons
        // must be off and not just the first.
        QVERIFY(!form.FirstButton()->isEnabled());
        QVERIFY(!form.SecondButton()->isEnabled());
    }

    void partitionRows()
    {
        AlarmHostGroupForm form;
        form.LoadDevice(m_panel);
        QTableWidget* t = form.Table();
        QCOMPARE(t->columnCount(), 6);
        QCOMPARE(t->horizontalHeaderItem(1)->text(), QStringLiteral("Channel Name"));
        QCOMPARE(t->rowCount(), 2);
        const int armed = rowNamed(t, "Partition 1");
        const int disarmed = rowNamed(t, "Partition 2");
        // The device name is an ordinary table item, unlike columns 3 and 4, which are read
        // through cellText.
        QCOMPARE(t->item(armed, 2)->text(), QStringLiteral("Alarm Panel 01"));
        QCOMPARE(cellText(t, armed, 3), QStringLiteral("Online"));
        QCOMPARE(cellText(t, armed, 4), QStringLiteral("Armed"));
        // A row offers only the action that would change its state: armed offers disarm, and
        // disarmed offers arm.
        QCOMPARE(offered(t, armed), QStringList{"Action_Disarm"});
        QCOMPARE(cellText(t, disarmed, 4), QStringLiteral("Disarmed"));
        QCOMPARE(offered(t, disarmed), QStringList{"Action_Arm"});
    }

    void zoneRows()
    {
        AlarmHostChnForm form;
        form.LoadDevice(m_panel);
        QTableWidget* t = form.Table();
        QCOMPARE(t->rowCount(), 6);
        const int bypassed = rowNamed(t, "Zone 2");
        QCOMPARE(cellText(t, bypassed, 4), QStringLiteral("Bypassed"));
        QCOMPARE(offered(t, bypassed), QStringList{"Action_CancelBypass"});
        const int plain = rowNamed(t, "Zone 1");
        QCOMPARE(cellText(t, plain, 4), QStringLiteral("Unbypassed"));
        QCOMPARE(offered(t, plain), QStringList{"Action_Bypass"});
        // A zone that does not answer: "Offline", no state and no action.
        const int offline = rowNamed(t, "Zone 6");
        QCOMPARE(cellText(t, offline, 3), QStringLiteral("Offline"));
        // The cell widget itself is checked, because cellText gives an empty string both for a
        // missing button and for one without text.
        QVERIFY(!t->cellWidget(offline, 4));
        QVERIFY(!t->cellWidget(offline, 5));
    }

    void toolbarActsOnCheckedRows()
    {
        // Created before the first click so that it catches every message. Parented to the shared
        // host widget.
        HalvernTest::PopCollector pops(&host);
        AlarmHostGroupForm form;
        form.LoadDevice(m_panel);
        // Nothing checked: asked to choose, nothing sent.
        form.FirstButton()->click();
        QCOMPARE(pops.all(), QStringList{"Please select at least one item."});
        QCOMPARE(statesOf(m_panel)["Partition 2"], int(ALARM_POINT_DISARMED));

        // No row is checked yet, so this checks both.
        form.checkAll(0);
        form.FirstButton()->click(); // arm both: all succeed, nothing shown
        // The single message is still the earlier request to choose, so arming added none.
        // Partition 1 was armed already, and arming it again counts as a success.
        QCOMPARE(pops.all().size(), 1);
        QCOMPARE(statesOf(m_panel)["Partition 1"], int(ALARM_POINT_ARMED));
        QCOMPARE(statesOf(m_panel)["Partition 2"], int(ALARM_POINT_ARMED));
        // The table shows the new state only after the next load.
        QCOMPARE(cellText(form.Table(), rowNamed(form.Table(), "Partition 2"), 4),
                 QStringLiteral("Disarmed"));
        form.LoadDevice(m_panel);
        QCOMPARE(cellText(form.Table(), rowNamed(form.Table(), "Partition 2"), 4),
                 QStringLiteral("Armed"));
    }

    void checkAllToggles()
    {
        AlarmHostGroupForm form;
        // A fresh form has no rows until LoadDevice, so this covers the empty table.
        form.checkAll(0); // no rows: nothing happens
        form.LoadDevice(m_panel);
        form.SetRowChecked(0, true);
        // Goes through the header's own signal to prove that it is connected to checkAll. With one
        // of two rows checked it completes the set; only when all rows are checked does the next
        // call clear them: {1,0} to {1,1} to {0,0}.
        form.Table()->horizontalHeader()->sectionClicked(0);
        QVERIFY(form.IsRowChecked(0) && form.IsRowChecked(1));
        form.checkAll(2); // another section does nothing
        QVERIFY(form.IsRowChecked(0) && form.IsRowChecked(1));
        form.checkAll(0);
        QVERIFY(!form.IsRowChecked(0) && !form.IsRowChecked(1));
    }

    void partlyFailedZonesShowTheCounts()
    {
        HalvernTest::PopCollector pops(&host);
        AlarmHostChnForm form;
        form.LoadDevice(m_panel);
        form.SetRowChecked(rowNamed(form.Table(), "Zone 1"), true);
        form.SetRowChecked(rowNamed(form.Table(), "Zone 6"), true); // does not answer
        // The first toolbar button bypasses in the zone form and arms in the partition form.
        form.FirstButton()->click();
        QCOMPARE(pops.all(), QStringList{"Result: 1 succeeded, 1 failed."});
        // The zone that does not answer must not stop the rest of the batch: Zone 1 is bypassed
        // although Zone 6 failed.
        QCOMPARE(statesOf(m_panel)["Zone 1"], int(ALARM_POINT_BYPASSED));
    }

    void rowButtonsActOnTheirRow()
    {
        HalvernTest::PopCollector pops(&host);
        AlarmHostChnForm form;
        form.LoadDevice(m_panel);
        // init has bypassed Zone 2, so this is the button its row offers. No row is checked, so
        // the command must take its target from the row and not from the check marks.
        QPushButton* unbypass = rowButton(form.Table(), rowNamed(form.Table(), "Zone 2"),
                                          "Action_CancelBypass");
        QVERIFY(unbypass);
        unbypass->click();
        QCOMPARE(statesOf(m_panel)["Zone 2"], int(ALARM_POINT_UNBYPASSED));
        QCOMPARE(statesOf(m_panel)["Zone 3"], int(ALARM_POINT_UNBYPASSED));
        // A command that succeeds is silent from a row as well as from the toolbar.
        QCOMPARE(pops.total(), 0);

        AlarmHostGroupForm groups;
        groups.LoadDevice(m_panel);
        rowButton(groups.Table(), rowNamed(groups.Table(), "Partition 1"), "Action_Disarm")
            ->click();
        QCOMPARE(statesOf(m_panel)["Partition 1"], int(ALARM_POINT_DISARMED));
        QCOMPARE(statesOf(m_panel)["Partition 2"], int(ALARM_POINT_DISARMED));
    }

    void refusedCommandShowsTheErrorText()
    {
        AlarmHostGroupForm form;
        form.LoadDevice(m_panel);
        // Logged in only after the rows were loaded: the table still offers the arm button from
        // the admin session, so the refusal comes from the service and not from a missing button.
        login("zones", "Panel-Pw-1");
        HalvernTest::PopCollector pops(&host);
        rowButton(form.Table(), rowNamed(form.Table(), "Partition 2"), "Action_Arm")->click();
        const QStringList shown = pops.all();
        QCOMPARE(shown.size(), 1);
        QVERIFY(!shown.first().isEmpty());
        // A command refused as a whole shows its error text, not the counts of a batch in which
        // single items failed.
        QVERIFY(!shown.first().startsWith("Result:"));
        // The state is read as admin so that the check does not depend on what the other user may
        // list.
        login("admin", HalvernTest::adminPassword());
        QCOMPARE(statesOf(m_panel)["Partition 2"], int(ALARM_POINT_DISARMED));
    }

    // The library is shut down first; the service manager instance that the helpers use goes last.
    void cleanupTestCase()
    {
        lib()->CleanupService();
        CServiceManager::DelInstance();
    }
};

// As this class is declared in a source file, its moc output has to be included here for the
// Q_OBJECT code to be compiled.
HALVERN_TEST_MAIN(TestAlarmHost)
#include "tst_alarm_host.moc"
