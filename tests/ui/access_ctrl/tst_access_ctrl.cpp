// The access-control page as an operator works it: the tabs a user's rights
// give, the doors of a controller opened and closed from the table, the
// black list and the permission groups kept through their tabs and editors,
// their tables following the library's events.

#include "access_ctrl/access_ctrl_form.h"
#include "access_ctrl/accessctrl_chnform.h"
#include "access_ctrl/acs_black_list.h"
#include "access_ctrl/acs_inout_record.h"
#include "access_ctrl/acs_permission_groups.h"
#include "batch_items.h"
#include "common/csv_reader.h"
#include "core/core.h"
#include "core/device_store.h"
#include "dialogs/export_path.h"
#include "dialogs/modal_runner.h"
#include "file_answers.h"
#include "library_under_test.h"
#include "page_said.h"
#include "service_manager.h"
#include "sim_site.h"
#include "skin_switch.h"
#include "store/store.h"
#include "test_env.h"
#include "widgets/combo_box_ex.h"
#include "widgets/common_datetime_edit.h"
#include "widgets/custom_btn.h"
#include "widgets/custom_check.h"
#include "widgets/custom_table_wdt.h"
#include "widgets/page_control_bar.h"
#include "widgets/search_edit.h"
#include "widgets/treemodel.h"
#include "widgets/treeviewex.h"

#include <QCheckBox>
#include <QFrame>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeView>
#include <QVBoxLayout>
#include <QtTest>

#include <QButtonGroup>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QLabel>
#include <QMutex>
#include <QTemporaryDir>

#include <functional>

using HalvernTest::lib;

namespace {

// Titles in tab order, so a comparison checks the order of the tabs as well as which ones are
// there.
QStringList tabTitles(const QTabWidget* tabs)
{
    QStringList out;
    for (int i = 0; i < tabs->count(); ++i)
        out << tabs->tabText(i);
    return out;
}

// Selects the device node of a tree, as a click on it does.
bool selectDevice(DevicePanel* panel, long long deviceId)
{
    QList<TreeItem*> items;
    panel->Model()->GetAllItems(nullptr, items);
    for (TreeItem* i : items) {
        // The kind is compared as well as the id, so a node of another kind with the same number
        // is not taken for the device.
        if (i->bean.kind == TREE_NODE_DEVICE && TreeIdToInt64(i->bean.id) == deviceId) {
            panel->View()->setCurrentIndex(panel->Model()->IndexOfItem(i));
            // Sent by hand, so the form reloads even if the node was already the current one and
            // setCurrentIndex changed nothing. The tests use this to refresh the table after a
            // status change.
            emit panel->sel_changed();
            return true;
        }
    }
    return false;
}

// Gives an empty text when the cell has no widget or holds something other than a button, so a
// comparison fails plainly instead of crashing.
QString cellButtonText(CustomTableWdt* table, int row, int column)
{
    auto* b = qobject_cast<QPushButton*>(table->cellWidget(row, column));
    return b ? b->text() : QString();
}

// The check in column 0 is either a CustomCenterCheck or a box found through the table. A row with
// neither is left alone.
void checkRow(CustomTableWdt* table, int row)
{
    if (auto* c = qobject_cast<CustomCenterCheck*>(table->cellWidget(row, 0)))
        c->SetChecked(true);
    else if (QCheckBox* box = table->GetRowCheckBox(row))
        box->setChecked(true);
}

// A cell without an item gives an empty text, so the list keeps one entry per row looked at. With
// visibleOnly, rows hidden by a keyword are left out, which is how the filter tests read their
// result.
QStringList columnTexts(CustomTableWdt* table, int column, bool visibleOnly = false)
{
    QStringList out;
    for (int r = 0; r < table->rowCount(); ++r) {
        if (visibleOnly && table->isRowHidden(r))
            continue;
        out << (table->item(r, column) ? table->item(r, column)->text() : QString());
    }
    return out;
}

// A door that stops answering on its own while its controller stays on line.
bool setDoorState(long long door, int state)
{
    // Writes straight to the store, past the library's own calls. The callback returns 0 for
    // success, so the helper compares the result of write() with 0. The tests use state 0 for a
    // working door and 2019 for one that does not answer.
    return svc::core().store().write([&](sqlite3* db) {
        svc::Statement st(db, "UPDATE channels SET state = ? WHERE id = ?");
        st.bind(1, state).bind(2, door);
        return st.exec() ? 0 : 1;
    }) == 0;
}

// The editors run through these while a test sets them.
std::function<void(AccessctrlBlackListDetail&)> g_blackEditor;
// Called by the handler set in initTestCase, so it must be set before a button opens the editor:
// calling an empty std::function throws. The tests' functions refer to local variables, so one
// left by an earlier test must not be run again.
std::function<void(AccessctrlPermissionGroupDetail&)> g_groupEditor;

// Returns the library's result, 0 on success. The password is the one tabsFollowRights logs in
// with, so the two must change together.
int addUser(const std::string& name, std::list<int> rights)
{
    CUserBean u;
    u.name = name;
    u.password = "Acs-Pw-12";
    u.level = USER_LEVEL_OPERATOR;
    u.menuRights = std::move(rights);
    return lib()->UserAddElement(u);
}

} // namespace

// Works the page's tabs against one simulated site that is started once and shared by the tests.
// Qt Test runs them in the order of declaration, and they put back what they change: opened doors
// are closed, statuses restored, list entries and groups deleted. Several tests rely on this, such
// as groupEditorChecksAndSaves, which expects an empty group table at its start. Modal editors are
// answered through the two functions above, and tables are awaited with QTRY_COMPARE where they
// follow the library's events.
class AccessCtrlTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void tabsFollowRights_data();
    void tabsFollowRights();
    void doorTableShowsStatesAndButtons();
    void doorCommandsFromTheTable();
    void openedDoorReadsOpenAfterRebuildAndRestart();
    void blackListAddEditDelete();
    void blackListFilterAndRefusals();
    void groupListLoadsAndDeletes();
    void groupEditorChecksAndSaves();
    void groupEditorCopyFromKeepsOwnDoors();
    void recordSearchSendsItsItems();
    void recordMoreAndShrinkFoldTheConditions();
    void recordShrinkShowsAPictureInEitherSkin_data();
    void recordShrinkShowsAPictureInEitherSkin();
    void recordExportWritesEveryPage();
    void recordExportWritesThePhotos();
    void recordPhotosStandUnderTheirHeadings();

private:
    QList<long long> doorIds(long long controller);
    long long m_c1 = -1;
    // Second controller. It is set offline for a while and later used for the restart test, so its
    // status must be back to 0 in between.
    long long m_c2 = -1;
};

// Door ids in the order the library lists them. The tests address doors by position and expect the
// table's rows in the same order.
QList<long long> AccessCtrlTest::doorIds(long long controller)
{
    std::list<CChannelBean> chans;
    lib()->DevGetChannelList(controller, CHANNEL_TYPE_DOOR, 128, chans);
    QList<long long> out;
    for (const CChannelBean& c : chans)
        out << c.chnId;
    return out;
}

void AccessCtrlTest::initTestCase()
{
    // Two controllers with three doors each give six doors, so the copy test can take d[3] from
    // the second controller.
    HalvernTest::writeSite({{"Recorders", 0},
                            {"Cameras", 0},
                            {"DoorControllers", 2},
                            {"DoorsPerController", 3},
                            {"Employees", 2}});
    QCOMPARE(lib()->StartupService(), 0);
    QCOMPARE(HalvernTest::loginAdmin(), 0);
    m_c1 = HalvernTest::deviceNamed("Door Controller", DEVICE_TYPE_ACCESS);
    m_c2 = HalvernTest::deviceNamed("Door Controller 2", DEVICE_TYPE_ACCESS);
    QVERIFY(m_c1 > 0 && m_c2 > 0);
    // As the rows of tabsFollowRights show, 17 gives "Manual Control", 18 gives "Visitor
    // Management", and 16 with 19 gives "Records Search" and "Visitor Config".
    QCOMPARE(addUser("doors", {17}), 0);
    QCOMPARE(addUser("records", {16, 19}), 0);
    QCOMPARE(addUser("visitors", {18}), 0);
    // The tabs' editors open modal; the tests fill and confirm them.
    ModalRunner::Process().AnswerDialogs([](QDialog& d) {
        if (auto* e = qobject_cast<AccessctrlBlackListDetail*>(&d))
            g_blackEditor(*e);
        else if (auto* g = qobject_cast<AccessctrlPermissionGroupDetail*>(&d))
            g_groupEditor(*g);
        else
            return d.exec();
        // The editor was not run by exec() here. Its result is whatever the test's function left:
        // Accepted after a successful OK, Rejected otherwise.
        return d.result();
    });
}

void AccessCtrlTest::cleanup()
{
    // Each test starts with the administrator, whoever the last one left.
    lib()->SessionLogout();
    // tabsFollowRights may leave another user logged in, and the other tests need the
    // administrator's rights.
    QCOMPARE(HalvernTest::loginAdmin(), 0);
}

void AccessCtrlTest::tabsFollowRights_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QStringList>("tabs");
    QTest::newRow("administrator")
        << "admin"
        << QStringList{"Manual Control", "Visitor Management", "Records Search", "Visitor Config"};
    QTest::newRow("doors only") << "doors" << QStringList{"Manual Control"};
    QTest::newRow("records and config")
        << "records" << QStringList{"Records Search", "Visitor Config"};
    QTest::newRow("visitors only") << "visitors" << QStringList{"Visitor Management"};
}

void AccessCtrlTest::tabsFollowRights()
{
    QFETCH(QString, user);
    QFETCH(QStringList, tabs);
    AccessCtrlForm page;
    page.RefreshPage();
    // The first refresh runs as administrator and shows all four tabs, so the second one has to
    // take tabs away for the lesser users.
    QCOMPARE(tabTitles(page.Tabs()), (QStringList{"Manual Control", "Visitor Management",
                                                  "Records Search", "Visitor Config"}));
    lib()->SessionLogout();
    if (user == QLatin1String("admin"))
        QCOMPARE(HalvernTest::loginAdmin(), 0);
    else
        QCOMPARE(lib()->SessionLogin(user.toStdString().c_str(), "Acs-Pw-12", 0), 0);
    // The same page after another login: no tab is made again.
    QWidget* doorTab = page.DoorTab();
    page.RefreshPage();
    QCOMPARE(tabTitles(page.Tabs()), tabs);
    // The pointer was taken before the refresh. It must stay the same even for a user such as
    // "visitors", whose tabs no longer include the door tab.
    QCOMPARE(page.DoorTab(), doorTab);
    // After tabs are removed the page stands on the first one left.
    if (!tabs.isEmpty())
        QCOMPARE(page.Tabs()->currentIndex(), 0);
}

void AccessCtrlTest::doorTableShowsStatesAndButtons()
{
    const QList<long long> doors = doorIds(m_c1);
    auto open = HalvernTest::items({doors[0]});
    // The door is opened before the form exists, so "Open" in the table must come from the first
    // load and not from an event.
    QCOMPARE(lib()->DoorSetCommand(DOOR_ACTION_OPEN, open), 0);
    AccessCtrlChnForm form;
    form.resize(900, 500);
    form.show();
    QVERIFY(selectDevice(form.Panel(), m_c1));
    CustomTableWdt* t = form.Table();
    QCOMPARE(t->rowCount(), 3);
    // Column 1 carries the door's id in its user data, which other tests use to get from a row to
    // its door.
    QCOMPARE(t->item(0, 1)->data(Qt::UserRole).toLongLong(), doors[0]);
    QCOMPARE(t->item(0, 2)->text().trimmed(), QStringLiteral("Door Controller"));
    QCOMPARE(cellButtonText(t, 0, 3), QStringLiteral("Online"));
    QCOMPARE(cellButtonText(t, 0, 4), QStringLiteral("Open"));
    QCOMPARE(cellButtonText(t, 1, 4), QStringLiteral("Closed"));
    // An open door offers only closing, a closed one only opening.
    QVERIFY(!form.RowButton(0, DOOR_ACTION_OPEN)->isVisibleTo(&form));
    // isVisibleTo() leaves aside whether the window itself is on screen and tells only whether the
    // button is hidden within the form.
    QVERIFY(form.RowButton(0, DOOR_ACTION_CLOSE)->isVisibleTo(&form));
    QVERIFY(form.RowButton(1, DOOR_ACTION_OPEN)->isVisibleTo(&form));
    QVERIFY(!form.RowButton(1, DOOR_ACTION_CLOSE)->isVisibleTo(&form));
    QVERIFY(form.OpenButton()->isEnabled());

    // An offline controller: "Offline", no state, no row buttons.
    QCOMPARE(svc::setDeviceStatus(m_c2, 2019), 0);
    // Selecting the controller loads the table again with the new status. The three doors stay
    // listed, but columns 4 and 5 hold no widgets.
    QVERIFY(selectDevice(form.Panel(), m_c2));
    QCOMPARE(t->rowCount(), 3);
    QCOMPARE(cellButtonText(t, 0, 3), QStringLiteral("Offline"));
    QVERIFY(!t->cellWidget(0, 4));
    QVERIFY(!t->cellWidget(0, 5));
    // Put back on line for openedDoorReadsOpenAfterRebuildAndRestart, which opens a door of this
    // controller.
    QCOMPARE(svc::setDeviceStatus(m_c2, 0), 0);

    // A controller node that is gone empties the table and turns the buttons off.
    form.Panel()->View()->setCurrentIndex(QModelIndex());
    emit form.Panel()->sel_changed();
    QCOMPARE(t->rowCount(), 0);
    QVERIFY(!form.OpenButton()->isEnabled());
    QVERIFY(!form.CloseButton()->isEnabled());
    // Closes the door opened at the start. The next test expects the first door to read closed.
    auto close = HalvernTest::items({doors[0]});
    QCOMPARE(lib()->DoorSetCommand(DOOR_ACTION_CLOSE, close), 0);
}

void AccessCtrlTest::doorCommandsFromTheTable()
{
    HalvernTest::PageSaid said;
    AccessCtrlChnForm form;
    form.resize(900, 500);
    form.show();
    QVERIFY(selectDevice(form.Panel(), m_c1));
    CustomTableWdt* t = form.Table();

    // Nothing is checked yet, so the button must ask for a selection instead of sending a command.
    form.OpenButton()->click();
    QCOMPARE(said.pops.size(), 1);
    QCOMPARE(said.pops.last(), qMakePair(0, QStringLiteral("Please select at least one item.")));

    // The row's own button opens that door only.
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.RowButton(1, DOOR_ACTION_OPEN)->click();
    // Still the one message from before: a command that succeeds for its door stays silent.
    QCOMPARE(said.pops.size(), 1);
    std::list<CChannelBean> chans;
    lib()->DevGetChannelList(m_c1, CHANNEL_TYPE_DOOR, 128, chans);
    // doorState is 0 for an open door and 1 for a closed one. The second door has opened and the
    // first is untouched.
    QCOMPARE(std::next(chans.begin())->doorState, 0);
    QCOMPARE(chans.front().doorState, 1);

    // Three checked doors, one of which fails.
    for (int r = 0; r < 3; ++r)
        checkRow(t, r);
    // The id is read now because setDoorState works on the stored channel and not on the table
    // row.
    const long long third = t->item(2, 1)->data(Qt::UserRole).toLongLong();
    // The third row's door stops answering between listing and command.
    QVERIFY(setDoorState(third, 2019));
    form.CloseButton()->click();
    QCOMPARE(said.pops.size(), 2);
    // The failing door does not hold up the other two, and the message counts both outcomes.
    QCOMPARE(said.pops.last(), qMakePair(0, QStringLiteral("Result: 2 succeeded, 1 failed.")));
    // The state must be restored before the second click, which expects all three doors to
    // succeed.
    QVERIFY(setDoorState(third, 0));
    // All succeeding says nothing.
    form.CloseButton()->click();
    // The count staying at 2 also shows that the rows were still checked. With no selection the
    // click would have added the "Please select" message.
    QCOMPARE(said.pops.size(), 2);
}

void AccessCtrlTest::openedDoorReadsOpenAfterRebuildAndRestart()
{
    {
        // The block ends the form's life before the service instance below is deleted, so no form
        // is left working with it.
        AccessCtrlChnForm form;
        form.resize(900, 500);
        form.show();
        QVERIFY(selectDevice(form.Panel(), m_c2));
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.RowButton(0, DOOR_ACTION_OPEN)->click();
        // The command's event rebuilds the tree, which reloads the table.
        QTRY_COMPARE(cellButtonText(form.Table(), 0, 4), QStringLiteral("Open"));
    }

    // A new instance has to learn the door's state from what was stored. The login is repeated
    // because the new instance starts without the test's session.
    CServiceManager::DelInstance();
    QCOMPARE(lib()->StartupService(), 0);
    QCOMPARE(HalvernTest::loginAdmin(), 0);
    AccessCtrlChnForm again;
    again.show();
    QVERIFY(selectDevice(again.Panel(), m_c2));
    QCOMPARE(cellButtonText(again.Table(), 0, 4), QStringLiteral("Open"));
    // The neighbouring door was not touched, so the restart must not report the whole controller
    // as open.
    QCOMPARE(cellButtonText(again.Table(), 1, 4), QStringLiteral("Closed"));
}

void AccessCtrlTest::blackListAddEditDelete()
{
    HalvernTest::PageSaid said;
    AccessCtrlForm page;
    page.RefreshPage();
    page.Tabs()->setCurrentWidget(page.VisitorCfg());
    page.resize(900, 600);
    page.show();
    AccessctrlBlackListInfo* tab = page.VisitorCfg()->BlackList();
    CustomTableWdt* t = tab->Table();
    // Also the index of the row that the new entry will take, as it is added at the end of the
    // table.
    const int before = t->rowCount();

    // Cancel closes the editor with what was typed unsaved.
    g_blackEditor = [&](AccessctrlBlackListDetail& e) {
        e.NumberEdit()->setText(QStringLiteral("PA,54"));
        // A new dialog's result is already 0, which is Rejected. Setting -1 first proves that the
        // Cancel button itself set the value.
        e.setResult(-1);
        e.findChild<QPushButton*>(QStringLiteral("btnCancel"))->click();
        QCOMPARE(e.result(), int(QDialog::Rejected));
    };
    tab->AddButton()->click();
    // Gives a wrongly saved entry the chance to reach the table before the row count is compared.
    HalvernTest::deliverLibraryEvents();
    QCOMPARE(t->rowCount(), before);

    // Add through the editor: an empty number is refused, the dialog stays.
    int accepted = 0;
    g_blackEditor = [&](AccessctrlBlackListDetail& e) {
        e.OkButton()->click();
        QCOMPARE(said.last(), QStringLiteral("Please enter the ID number."));
        // Type 2 is the one the table shows as "Passport". The comma in the number checks that the
        // value is stored and shown whole.
        e.TypeBox()->SetCurrentType(2);
        e.NumberEdit()->setText(QStringLiteral("PA,55"));
        e.OkButton()->click();
        accepted += e.result() == QDialog::Accepted ? 1 : 0;
    };
    tab->AddButton()->click();
    QCOMPARE(accepted, 1);
    // The row arrives with the library's event and not with the click, so the test has to wait for
    // it.
    QTRY_COMPARE(t->rowCount(), before + 1);
    QCOMPARE(t->item(before, 1)->text(), QStringLiteral("Passport"));
    QCOMPARE(t->item(before, 2)->text(), QStringLiteral("PA,55"));

    // The same number again: 2087 with its text, the editor stays open.
    g_blackEditor = [&](AccessctrlBlackListDetail& e) {
        e.NumberEdit()->setText(QStringLiteral("PA,55"));
        e.OkButton()->click();
        // The result is still the starting value of a dialog, which shows that OK did not accept
        // the duplicate.
        QCOMPARE(e.result(), int(QDialog::Rejected));
    };
    tab->AddButton()->click();
    QCOMPARE(said.last(), QStringLiteral("The visitor is already on the blacklist."));

    // Edit the row: the editor opens with its values and saves the change.
    g_blackEditor = [&](AccessctrlBlackListDetail& e) {
        // The editor must open on the stored type and number. Only the number is changed, and the
        // row keeps its place in the table.
        QCOMPARE(e.TypeBox()->GetCurrentType(), 2);
        QCOMPARE(e.NumberEdit()->text(), QStringLiteral("PA,55"));
        e.NumberEdit()->setText(QStringLiteral("PA-56"));
        e.OkButton()->click();
    };
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    // The flag chooses the row's button: true for edit, false for delete.
    tab->RowButton(before, true)->click();
    QTRY_COMPARE(t->item(before, 2)->text(), QStringLiteral("PA-56"));

    // The row's delete asks first; No sends nothing.
    said.answer = 0;
    tab->RowButton(before, false)->click();
    QCOMPARE(said.questions.size(), 1);
    // Asks the library itself, because the table could simply not have followed yet. After No the
    // entry must still be there.
    QList<CAcsBlackListInfo> all;
    lib()->AcsGetBlackListList(all);
    QCOMPARE(all.size(), before + 1);
    said.answer = 1;
    tab->RowButton(before, false)->click();
    QTRY_COMPARE(t->rowCount(), before);
}

void AccessCtrlTest::blackListFilterAndRefusals()
{
    HalvernTest::PageSaid said;
    // Together with the passport below, the rows are PASS-1, x-9, zz-pass and Q-1, in that order.
    for (const char* n : {"PASS-1", "x-9", "zz-pass"}) {
        CAcsBlackListInfo e;
        e.idType = 0;
        e.idNo = n;
        QCOMPARE(lib()->AcsAddPersonBlackList(e), 0);
    }
    CAcsBlackListInfo passport;
    passport.idType = 2;
    passport.idNo = "Q-1";
    QCOMPARE(lib()->AcsAddPersonBlackList(passport), 0);

    // The tab loads when first shown, without waiting for an event.
    AccessctrlVisitorCfg host;
    host.Tabs()->setCurrentWidget(host.BlackList());
    host.show();
    AccessctrlBlackListInfo* tab = host.BlackList();
    CustomTableWdt* t = tab->Table();
    QCOMPARE(t->rowCount(), 4);

    tab->OnFilterSlot(QStringLiteral("pass"));
    // The keyword ignores case and looks at the type as well as the number: Q-1 stays because its
    // type reads "Passport", and x-9 is hidden.
    QCOMPARE(columnTexts(t, 2, true), (QStringList{"PASS-1", "zz-pass", "Q-1"}));
    tab->OnFilterSlot(QString());
    QCOMPARE(columnTexts(t, 2, true).size(), 4);

    // Delete with nothing checked; then three checked rows, one of them
    // hidden by the keyword: one question, one call.
    tab->DeleteButton()->click();
    QCOMPARE(said.last(), QStringLiteral("Please select at least one item."));
    // With nothing checked the user is told so and is not asked to confirm anything.
    QCOMPARE(said.questions.size(), 0);
    checkRow(t, 0);
    checkRow(t, 1);
    // Rows 0, 1 and 3 are PASS-1, x-9 and Q-1. The keyword set next hides x-9, which keeps its
    // check and is deleted with the others.
    checkRow(t, 3);
    tab->OnFilterSlot(QStringLiteral("pass"));
    tab->DeleteButton()->click();
    QCOMPARE(said.questions.size(), 1);
    QTRY_COMPARE(t->rowCount(), 1);
    QCOMPARE(t->item(0, 2)->text(), QStringLiteral("zz-pass"));
    // Resetting clears the table and the keyword but deletes nothing, as the library call below
    // still finds zz-pass.
    host.ResetPage();
    QCOMPARE(t->rowCount(), 0);
    QVERIFY(tab->Search()->GetKeyword().isEmpty());
    QList<CAcsBlackListInfo> left;
    lib()->AcsGetBlackListList(left);
    // Removes the last entry so that the test leaves no blacklist rows behind.
    auto del = HalvernTest::items({left.first().entryId});
    QCOMPARE(lib()->AcsDeletePersonBlackList(del), 0);
}

void AccessCtrlTest::groupListLoadsAndDeletes()
{
    HalvernTest::PageSaid said;
    const QList<long long> d = doorIds(m_c1);
    QList<long long> ids;
    for (const char* name : {"Lobby", "Stores", "Roof"}) {
        CAcsPermissionGroupInfo g;
        g.name = QString::fromLatin1(name);
        // Template 2 is the one the table shows as "Work Day".
        g.templateId = 2;
        g.doors = {d[0]};
        QCOMPARE(lib()->AcsAddPermissionGroup(g), 0);
        // The library has filled in groupId during the add. The ids keep the order of the names,
        // so ids[2] is Roof.
        ids << g.groupId;
    }
    // A group a visitor holds cannot go.
    CAcsPersonInfo v;
    v.name = "Held";
    v.idNo = "H-1";
    QCOMPARE(lib()->AcsAddPersonInfo(v), 0);
    CAcsPersonPermissionInfo perm;
    perm.personId = v.personId;
    perm.validStart = 1;
    perm.validEnd = 2000000000u;
    // Giving Roof to the visitor is what makes the library refuse to delete that group further
    // down.
    perm.groups << CAcsPermissionGroup{ids[2], QStringLiteral("Roof")};
    QCOMPARE(lib()->AcsSetPersonPermission(perm), 0);

    AccessctrlVisitorCfg host;
    host.show();
    AccessctrlPermissionGroupInfo* tab = host.Groups();
    CustomTableWdt* t = tab->Table();
    QCOMPARE(columnTexts(t, 1), (QStringList{"Lobby", "Stores", "Roof"}));
    QCOMPARE(columnTexts(t, 2), (QStringList{"Work Day", "Work Day", "Work Day"}));
    // All three names contain an "o", so this keyword hides nothing.
    tab->OnFilterSlot(QStringLiteral("o"));
    QCOMPARE(columnTexts(t, 1, true), (QStringList{"Lobby", "Stores", "Roof"}));
    tab->OnFilterSlot(QStringLiteral("day"));
    // "day" occurs in the template column of every row but in no name, so this filter looks at the
    // names alone, unlike the blacklist's.
    QCOMPARE(columnTexts(t, 1, true), QStringList{});
    tab->OnFilterSlot(QString());

    checkRow(t, 0);
    checkRow(t, 1);
    checkRow(t, 2);
    tab->DeleteButton()->click();
    // One question covers the three checked groups. Lobby and Stores go although Roof is refused
    // in the same run.
    QCOMPARE(said.questions.size(), 1);
    // The deleted ones leave with the library's event; the held one stays.
    QTRY_COMPARE(columnTexts(t, 1), QStringList{"Roof"});
    // With the visitor gone nobody holds Roof any more, and the row's own delete button can remove
    // it.
    auto out = HalvernTest::items({v.personId});
    QCOMPARE(lib()->AcsBatchDeletePerson(out), 0);
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    tab->RowButton(0, false)->click();
    QTRY_COMPARE(t->rowCount(), 0);
}

void AccessCtrlTest::groupEditorChecksAndSaves()
{
    HalvernTest::PageSaid said;
    const QList<long long> d = doorIds(m_c1);
    AccessctrlVisitorCfg host;
    host.show();
    AccessctrlPermissionGroupInfo* tab = host.Groups();
    // Cancel closes the editor with what was typed unsaved.
    g_groupEditor = [&](AccessctrlPermissionGroupDetail& e) {
        e.NameEdit()->setText(QStringLiteral("Cancelled"));
        // As in the blacklist test, -1 makes sure that Rejected comes from the Cancel button.
        e.setResult(-1);
        e.findChild<QPushButton*>(QStringLiteral("btnCancel"))->click();
        QCOMPARE(e.result(), int(QDialog::Rejected));
    };
    tab->AddButton()->click();
    HalvernTest::deliverLibraryEvents();
    // Zero holds only because the earlier tests have deleted their groups.
    QCOMPARE(tab->Table()->rowCount(), 0);

    g_groupEditor = [&](AccessctrlPermissionGroupDetail& e) {
        // OK is pressed three times on one open editor. The name is checked first, then the doors,
        // and the third press saves.
        e.OkButton()->click();
        QCOMPARE(said.pops.size(), 1);
        QCOMPARE(said.last(), QStringLiteral("Please enter the permission group name."));
        e.NameEdit()->setText(QStringLiteral("Night, shift"));
        e.OkButton()->click();
        QCOMPARE(said.last(), QStringLiteral("Please add least one door channel."));
        // A new group starts with "All Day". Index 1 is "Work Day", which the table must show
        // after saving.
        QCOMPARE(e.TemplateBox()->currentText(), QStringLiteral("All Day"));
        e.TemplateBox()->setCurrentIndex(1);
        // Tick two doors in the left tree and move them in.
        e.OutsidePanel()->SetCheckedItems({d[0], d[2]}, TREE_NODE_DOOR);
        QTest::mouseClick(e.findChild<QPushButton*>(QStringLiteral("btnAddChns")), Qt::LeftButton);
        // d[1] was not ticked and must stay outside, so the button moves the ticked doors and not
        // the whole controller.
        QCOMPARE(e.GroupDoors(), (QList<qint64>{d[0], d[2]}));
        e.OkButton()->click();
        QCOMPARE(e.result(), int(QDialog::Accepted));
    };
    tab->AddButton()->click();
    QTRY_COMPARE(tab->Table()->rowCount(), 1);
    QCOMPARE(tab->Table()->item(0, 1)->text(), QStringLiteral("Night, shift"));
    QCOMPARE(tab->Table()->item(0, 2)->text(), QStringLiteral("Work Day"));

    // Edit: the editor holds the stored doors; moving one out saves the rest.
    g_groupEditor = [&](AccessctrlPermissionGroupDetail& e) {
        QCOMPARE(e.NameEdit()->text(), QStringLiteral("Night, shift"));
        QCOMPARE(e.GroupDoors(), (QList<qint64>{d[0], d[2]}));
        // Ticks d[0] on the group's side and moves it out, which leaves d[2] as the one door to
        // save.
        e.InsidePanel()->SetCheckedItems({d[0]}, TREE_NODE_DOOR);
        QTest::mouseClick(e.findChild<QPushButton*>(QStringLiteral("btnDelChns")), Qt::LeftButton);
        e.OkButton()->click();
    };
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    tab->RowButton(0, true)->click();
    // The stored group is read back from the library, so the check does not depend on the table. A
    // size of 1 shows that editing changed the group instead of adding another.
    QList<CAcsPermissionGroupInfo> groups;
    lib()->AcsGetPermissionGroupList(groups);
    QCOMPARE(groups.size(), 1);
    QCOMPARE(groups.first().doors, QList<long long>{d[2]});
    auto del = HalvernTest::items({groups.first().groupId});
    QCOMPARE(lib()->AcsDeleteAcsPermissionGroup(del), 0);
}

void AccessCtrlTest::groupEditorCopyFromKeepsOwnDoors()
{
    // Positions 0 to 2 are doors of the first controller and 3 to 5 doors of the second.
    const QList<long long> d = doorIds(m_c1) + doorIds(m_c2);
    CAcsPermissionGroupInfo a;
    a.name = QStringLiteral("A");
    a.templateId = 1;
    a.doors = {d[0], d[1]};
    QCOMPARE(lib()->AcsAddPermissionGroup(a), 0);
    CAcsPermissionGroupInfo b = a;
    b.name = QStringLiteral("B");
    // The groups share d[1] and differ in d[0] and d[2], so switching between them shows which
    // doors leave and which stay.
    b.doors = {d[1], d[2]};
    QCOMPARE(lib()->AcsAddPermissionGroup(b), 0);

    // Made directly and shown without the modal runner. It is never confirmed, so it stores
    // nothing.
    AccessctrlPermissionGroupDetail e;
    e.show();
    QCOMPARE(e.GroupBox()->count(), 2);
    e.CopyCheck()->click();
    QVERIFY(e.GroupBox()->isVisible());
    // Checking the copy box at once takes the doors of the first group in the list, A.
    QCOMPARE(e.GroupDoors(), (QList<qint64>{d[0], d[1]}));
    e.OutsidePanel()->SetCheckedItems({d[3]}, TREE_NODE_DOOR);
    e.OnBtnAddChns();
    e.GroupBox()->setCurrentIndex(1);
    // Switching from A to B drops d[0], which came from A, and brings in d[1] and d[2]. The door
    // added by hand, d[3], stays and comes first.
    QCOMPARE(e.GroupDoors(), (QList<qint64>{d[3], d[1], d[2]}));
    // The left tree lists what the group lacks.
    const auto outside = [&] {
        QList<qint64> ids;
        e.OutsidePanel()->Model()->GetVisibleIds(TREE_NODE_DOOR, ids);
        return ids;
    };
    // The left tree may follow a moment later, so the condition is tried again until it holds:
    // d[0] is offered once more and d[3] is not.
    QTRY_VERIFY(outside().contains(d[0]) && !outside().contains(d[3]));
    auto del = HalvernTest::items({a.groupId, b.groupId});
    QCOMPARE(lib()->AcsDeleteAcsPermissionGroup(del), 0);
}

namespace {

// Passages of one made-up person, the newest first, a minute apart.
// Visitors' passages (type 0, nobody registered), or an employee's.
bool addPassages(const QString& name, int count, const QDateTime& newest, int type = 0,
                 long long person = 0)
{
    // All rows go in through one write. The first insert that fails ends the loop and makes the
    // helper return false.
    return svc::core().store().write([&](sqlite3* db) {
        svc::Statement st(db, "INSERT INTO acs_passages(time, day, door_id, door_name, "
                              "direction, person_type, name, phone, dept, person_id) VALUES(?, "
                              "?, 1, 'Gate, North', ?, ?, ?, '555-1', 'Guests', ?)");
        for (int i = 0; i < count; ++i) {
            // Index 0 is the newest passage and each further one lies 60 seconds earlier. The day
            // is taken from each passage's own time, so a run across midnight is stored under both
            // dates.
            const QDateTime t = newest.addSecs(-60 * i);
            // The statement is prepared once and used for every row, so it has to be reset before
            // new values are bound.
            st.reset();
            st.bind(1, t.toSecsSinceEpoch())
                .bind(2, t.date().toString("yyyy-MM-dd"))
                .bind(3, i % 2)
                .bind(4, type)
                .bind(5, name)
                .bind(6, person);
            if (!st.exec())
                return 1;
        }
        return 0;
    }) == 0;
}

} // namespace

void AccessCtrlTest::recordSearchSendsItsItems()
{
    HalvernTest::PageSaid said;
    AccessCtrlInoutRecord tab;
    // A start after the end is refused before anything is asked.
    tab.StartEdit()->setDateTime(tab.EndEdit()->dateTime().addSecs(60));
    tab.SearchButton()->click();
    QCOMPARE(said.last(), QStringLiteral("The start time should be earlier than the end time."));
    // No conditions were built, which shows that the refused search never got as far as a query.
    QVERIFY(tab.QueryCond().items.empty());

    // "Last 7 days" sets the range and stays checked; a hand change unchecks it.
    tab.QuickButton(2)->click();
    QVERIFY(tab.QuickButton(2)->isChecked());
    QDateTime from;
    QDateTime to;
    // The expected range comes from the same helper type, 2, as the button's index.
    CCommonUtil::SetDateTimeByType(2, from, to);
    QCOMPARE(tab.StartEdit()->dateTime(), from);
    QCOMPARE(tab.EndEdit()->dateTime(), to);
    // Mixed case on purpose: the text is sent as typed, and the rows found are later compared
    // without regard to case.
    tab.NameEdit()->setText(QStringLiteral("bErG"));
    tab.DoorEdit()->setText(QStringLiteral("Door"));
    tab.Directions()->button(2)->click();  // "Out"
    tab.PersonTypes()->button(2)->click(); // "Employee"
    tab.SearchButton()->click();
    const std::string f = std::to_string(from.toSecsSinceEpoch());
    const std::string t = std::to_string(to.toSecsSinceEpoch());
    // Each condition is flattened to its code, operator and value so that the whole query can be
    // compared at once, order included.
    QList<QStringList> items;
    for (const CAlarmQueryCondItem& i : tab.QueryCond().items)
        items << QStringList{QString::number(i.condCode), QString::number(i.opCode),
                             QString::fromStdString(i.value)};
    // The range gives the first two entries, then come door, name, direction and person type, and
    // last the end time once more under another operator. Button 2 of both the direction and the
    // person type group is sent as the value 1.
    QCOMPARE(items, (QList<QStringList>{{"5", "3", QString::fromStdString(f)},
                                        {"5", "4", QString::fromStdString(t)},
                                        {"4", "5", "Door"},
                                        {"1", "5", "bErG"},
                                        {"35", "0", "1"},
                                        {"33", "0", "1"},
                                        {"5", "7", QString::fromStdString(t)}}));
    // Every row found is an employee going out whose name holds "berg".
    QVERIFY(tab.Table()->rowCount() > 0);
    // The loop would pass without checking anything on an empty table, hence the row count test
    // before it.
    for (int r = 0; r < tab.Table()->rowCount(); ++r) {
        QCOMPARE(tab.Table()->item(r, 2)->text(), QStringLiteral("Out"));
        QCOMPARE(tab.Table()->item(r, 4)->text(), QStringLiteral("Employee"));
        QVERIFY(
            tab.Table()->item(r, 3)->text().contains(QStringLiteral("berg"), Qt::CaseInsensitive));
        // Column 8 must hold a label with a picture for each row found. A null pixmap means that
        // no photo was set.
        QVERIFY(!qobject_cast<QLabel*>(tab.Table()->cellWidget(r, 8))
                     ->pixmap(Qt::ReturnByValue)
                     .isNull());
    }
    // One second is enough: the range no longer matches the button, so its check must go.
    tab.EndEdit()->setDateTime(to.addSecs(-1));
    QVERIFY(!tab.QuickButton(2)->isChecked());
}

void AccessCtrlTest::recordMoreAndShrinkFoldTheConditions()
{
    AccessCtrlInoutRecord tab;
    tab.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tab));
    QFrame* frame = tab.MoreFrame();
    // The door field and the direction buttons have to be inside the frame, because folding hides
    // them by hiding their parent.
    QVERIFY(frame->isAncestorOf(tab.DoorEdit()));
    QVERIFY(frame->isAncestorOf(tab.Directions()->button(0)));
    QVERIFY(frame->isVisible());
    QCOMPARE(tab.MoreButton()->text(), QStringLiteral("More"));

    QTest::mouseClick(tab.ShrinkButton(), Qt::LeftButton);
    QVERIFY(!frame->isVisible());
    QVERIFY(!tab.DoorEdit()->isVisible());
    // The button must stay outside what is folded, or there would be no way to open the conditions
    // again.
    QVERIFY(tab.MoreButton()->isVisible());
    QTest::mouseClick(tab.MoreButton(), Qt::LeftButton);
    QVERIFY(frame->isVisible());
    QVERIFY(tab.DoorEdit()->isVisible());
    // "More" on an open frame keeps it open.
    QTest::mouseClick(tab.MoreButton(), Qt::LeftButton);
    QVERIFY(frame->isVisible());
}

void AccessCtrlTest::recordShrinkShowsAPictureInEitherSkin_data()
{
    HalvernTest::addSkinSheetRows();
}

// The fold button has no text: each skin gives it a picture (an empty
// square before), and under the skin a click on it still folds the further
// conditions away.
void AccessCtrlTest::recordShrinkShowsAPictureInEitherSkin()
{
    QFETCH(QString, sheet);
    const QString text = HalvernTest::skinSheet(sheet);
    // An empty sheet would let the test run without a skin and check nothing about it.
    QVERIFY(!text.isEmpty());
    QWidget window;
    // The sheet is set on the window, and the page inherits it as its child. The window also
    // deletes the page at the end.
    window.setStyleSheet(text);
    auto* tab = new AccessCtrlInoutRecord(&window);
    auto* box = new QVBoxLayout(&window);
    box->addWidget(tab);
    window.resize(1280, 600);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QPushButton* shrink = tab->ShrinkButton();
    QVERIFY(shrink->text().isEmpty());
    QVERIFY(shrink->isVisible());
    QVERIFY(HalvernTest::drawsPicture(shrink));
    QTest::mouseClick(shrink, Qt::LeftButton);
    QVERIFY(!tab->MoreFrame()->isVisible());
    QTest::mouseClick(tab->MoreButton(), Qt::LeftButton);
    QVERIFY(tab->MoreFrame()->isVisible());
}

void AccessCtrlTest::recordExportWritesEveryPage()
{
    HalvernTest::PageSaid said;
    // The comma forces quoting in the file, and the accented, Chinese and Greek letters show
    // whether the text is written as UTF-8.
    const QString name = QStringLiteral("Zo\u00eb, \u738b \u03a9mega");
    // The passages start an hour back and reach 44 minutes further, well inside the "Last 7 days"
    // range used below.
    QVERIFY(addPassages(name, 45, QDateTime::currentDateTime().addSecs(-3600)));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("records.csv"));
    ModalRunner::Process().AnswerFiles(HalvernTest::AnswerPath(
        [&](QWidget*, const QString&, const QString&, const QString&) { return path; }));
    AccessCtrlInoutRecord tab;
    // No search has been made, so there are no conditions to export by and the page asks for a
    // search.
    tab.ExportButton()->click();
    QCOMPARE(said.last(), QStringLiteral("Please search first."));

    tab.NameEdit()->setText(name);
    tab.QuickButton(2)->click();
    tab.SearchButton()->click();
    // The total counts all 45 matches while the table holds one page of 20. The export has to
    // fetch the rest itself.
    QCOMPARE(tab.PageBar()->GetTotalCount(), 45u);
    QCOMPARE(tab.Table()->rowCount(), 20);

    // The progress function runs in the export thread, because of its direct connection, while the
    // test reads the list from its own thread.
    QMutex mutex;
    QList<int> progress;
    QList<int> outcomes;
    tab.ExportButton()->click();
    QVERIFY(tab.ExportThread());
    // Lets the first run finish before the page size is changed, as the thread object is used
    // again for the second run.
    tab.ExportThread()->wait();
    // Pages of 20 show the paging of the large pages the thread uses.
    tab.ExportThread()->SetPageSize(20);
    connect(
        tab.ExportThread(), &SuperExportThread::sig_progress, this,
        [&](int p) {
            QMutexLocker lock(&mutex);
            progress << p;
        },
        Qt::DirectConnection);
    // Connecting after wait() is early enough: the page reports the end once events are processed,
    // which first happens in the QTRY_COMPARE below. That outcome is then cleared so that the list
    // holds only the second run's.
    connect(&tab, &AccessCtrlInoutRecord::exportEnded, this, [&](int o) { outcomes << o; });
    QTRY_COMPARE(outcomes.size(), 1);
    outcomes.clear();
    // A second run on the same thread: its progress is watched from the start.
    tab.ExportButton()->click();
    QTRY_COMPARE(outcomes, QList<int>{SuperExportThread::EXPORT_DONE});
    {
        QMutexLocker lock(&mutex);
        // Three pages for 45 rows: 20 of 45 is 44 percent and 40 of 45 is 88, both rounded down,
        // and the last page brings 100.
        QCOMPARE(progress, (QList<int>{0, 44, 88, 100}));
    }

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QByteArray bytes = file.readAll();
    // The file starts with the three-byte UTF-8 mark, which is cut off before the text is split
    // into lines.
    QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
    const QStringList lines =
        QString::fromUtf8(bytes.mid(3)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    // One header line and 45 passages.
    QCOMPARE(lines.size(), 46);
    QCOMPARE(lines.first(), QStringLiteral("Door,Direction,Name,Type,Entry/Exit Time,Phone No.,"
                                           "Department,Captured Photo,Registered Photo"));
    // A comma stays inside its quoted field; a visitor has no registered photo.
    QVERIFY(lines[1].startsWith(
        QStringLiteral("\"Gate, North\",In,\"Zo\u00eb, \u738b \u03a9mega\",Visitor,")));
    // Phone number and department follow the time, in the order the header gives them.
    QVERIFY(lines[1].contains(QStringLiteral(",555-1,Guests,")));
    QVERIFY(lines[1].endsWith(QLatin1Char(',')));
    // The answer function refers to the local path, so it is removed before the test returns.
    ModalRunner::Process().AnswerFiles(nullptr);
}

// The two photo columns of the header carry the photos written beside the
// file: a captured photo per passage, an employee's registered photo once.
// The registered photo, in the last column that stretches over the rest of
// the row, was drawn centred there, far right of its heading (the page as
// wide as a maximised window at 1920 x 1080).
void AccessCtrlTest::recordPhotosStandUnderTheirHeadings()
{
    const QString name = QStringLiteral("Heading Person");
    // A single passage of type 1 with a person id, so that it counts as an employee's and both
    // photo columns are filled.
    QVERIFY(addPassages(name, 1, QDateTime::currentDateTime().addSecs(-7200), 1, 7));
    AccessCtrlInoutRecord tab;
    tab.resize(1900, 800);
    tab.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tab));
    tab.NameEdit()->setText(name);
    tab.QuickButton(2)->click();
    tab.SearchButton()->click();
    CustomTableWdt* t = tab.Table();
    QTRY_COMPARE(t->rowCount(), 1);
    // Delivers pending layout events first, so that the labels are measured at their final place
    // and size.
    QCoreApplication::sendPostedEvents();
    QHeaderView* header = t->horizontalHeader();
    for (int column : {8, 9}) {
        auto* photo = qobject_cast<QLabel*>(t->cellWidget(0, column));
        QVERIFY(photo);
        const QPixmap shown = photo->pixmap(Qt::ReturnByValue);
        QVERIFY2(!shown.isNull(), qPrintable(QString::number(column)));
        // Where the photo's pixels start, from the column's left edge.
        const QImage cell = photo->grab().toImage();
        // Stays -1 if every pixel equals the corner pixel, which is taken as the background. The
        // check below then fails.
        int left = -1;
        // Goes through the pixel columns from the left. The break leaves only the inner loop, and
        // the condition on left ends the outer one.
        for (int x = 0; x < cell.width() && left < 0; ++x)
            for (int y = 0; y < cell.height(); ++y)
                if (cell.pixel(x, y) != cell.pixel(0, 0)) {
                    left = x;
                    break;
                }
        // Both positions are in the viewport's coordinates, so the difference is the label's
        // offset from the left edge of its column.
        const int start = photo->mapTo(t->viewport(), QPoint(0, 0)).x()
                          - header->sectionViewportPosition(column);
        // With a label offset of 2 and a first pixel at 6 the photo starts at 8 and passes. A
        // photo 60 wide centred in a column of 600 would start at 270 and fail.
        QVERIFY2(left >= 0 && start + left <= 20,
                 qPrintable(QStringLiteral("column %1: the photo starts %2 px right of its "
                                           "heading, in a column %3 px wide")
                                .arg(column)
                                .arg(start + left)
                                .arg(header->sectionSize(column))));
    }
}

void AccessCtrlTest::recordExportWritesThePhotos()
{
    HalvernTest::PageSaid said;
    const QString name = QStringLiteral("Photo Person");
    const QDateTime newest = QDateTime::currentDateTime().addSecs(-7200);
    QVERIFY(addPassages(name, 3, newest, 1, 7));
    // A visitor's passage under the same name, ten minutes before the newest one. One search thus
    // finds both kinds, four rows in all.
    QVERIFY(addPassages(name, 1, newest.addSecs(-600), 0));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("photos.csv"));
    ModalRunner::Process().AnswerFiles(HalvernTest::AnswerPath(
        [&](QWidget*, const QString&, const QString&, const QString&) { return path; }));
    AccessCtrlInoutRecord tab;
    tab.NameEdit()->setText(name);
    tab.QuickButton(2)->click();
    tab.SearchButton()->click();
    QCOMPARE(tab.PageBar()->GetTotalCount(), 4u);
    QList<int> outcomes;
    // Connected before the click, so the end of this single run cannot be missed.
    connect(&tab, &AccessCtrlInoutRecord::exportEnded, this, [&](int o) { outcomes << o; });
    tab.ExportButton()->click();
    QTRY_COMPARE(outcomes, QList<int>{SuperExportThread::EXPORT_DONE});
    ModalRunner::Process().AnswerFiles(nullptr);

    QList<QStringList> rows;
    QString error;
    QVERIFY(CsvReader::ReadFile(path, rows, error));
    // The header and four passages. The header is then taken off so that the loop sees data rows
    // alone.
    QCOMPARE(rows.size(), 5);
    const QStringList header = rows.takeFirst();
    QCOMPARE(header.mid(7), (QStringList{"Captured Photo", "Registered Photo"}));
    // Sets of file paths: rows that share a file count once, which is what the sizes after the
    // loop rely on.
    QSet<QString> captured;
    QSet<QString> registered;
    for (const QStringList& row : qAsConst(rows)) {
        QCOMPARE(row.size(), header.size());
        // The cell's text is opened as a path just as it stands, so the export has to write paths
        // that lead to the files.
        QImageReader photo(row.at(7));
        QCOMPARE(photo.format(), QByteArray("jpeg"));
        QVERIFY(!photo.read().isNull());
        captured << row.at(7);
        if (row.at(3) == QLatin1String("Employee")) {
            QCOMPARE(QImageReader(row.at(8)).format(), QByteArray("jpeg"));
            registered << row.at(8);
        } else {
            QCOMPARE(row.at(8), QString());
        }
    }
    QCOMPARE(captured.size(), 4);
    // The three employee rows name the same person, so they must point to one registered photo
    // file.
    QCOMPARE(registered.size(), 1);
    // The folder is worked out from the path of the exported file. Counting the files in it shows
    // that no extra copies were written besides those the rows name.
    const QDir image(InoutRecordExportThread::PictureFolder(path));
    QCOMPARE(QDir(image.filePath(QStringLiteral("CapturedPic"))).entryList(QDir::Files).size(), 4);
    QCOMPARE(QDir(image.filePath(QStringLiteral("RegisteredPic"))).entryList(QDir::Files).size(),
             1);
}

HALVERN_TEST_MAIN(AccessCtrlTest)
#include "tst_access_ctrl.moc"
