// The vehicle page as an operator works it: the tabs a user's rights give,
// the code texts, the library tree and member table (new library, paging,
// delete, assign), the import dialog (file choice, failed rows, closing
// during an import), the plate entry, the make chooser, the vehicle dialog's
// checks, the task dialog and list with the run that follows a change, the
// record searches with their export (also while records arrive), and the
// live lists' caps.

#include "common/csv_reader.h"
#include "common/sheet_reader.h"
#include "core/core.h"
#include "dialogs/dialog_title.h"
#include "dialogs/export_path.h"
#include "dialogs/progress_bar_dialog.h"
#include "dialogs/super_export_thread.h"
#include "face_pictures.h"
#include "file_answers.h"
#include "library_events.h"
#include "library_under_test.h"
#include "outside_paths.h"
#include "page_said.h"
#include "panels/map_pictures.h"
#include "panels/vehicle_plate.h"
#include "service_manager.h"
#include "sim_site.h"
#include "skin/txt_err_code.h"
#include "skin_switch.h"
#include "store/store.h"
#include "svc_vehicles.h"
#include "test_env.h"
#include "texts/vehicle_texts.h"
#include "vehicle/vehicle_config_form.h"
#include "vehicle/vehicle_form.h"
#include "vehicle/vehicle_lib_dialogs.h"
#include "vehicle/vehicle_lib_form.h"
#include "vehicle/vehicle_lib_list.h"
#include "vehicle/vehicle_live_detail.h"
#include "vehicle/vehicle_live_form.h"
#include "vehicle/vehicle_record_pages.h"
#include "video/live_video_manager.h"
#include "when_open.h"
#include "widgets/combo_box_ex.h"
#include "widgets/custom_check.h"
#include "widgets/page_control_bar.h"
#include "widgets/picture_enlarge.h"
#include "widgets/search_edit.h"
#include "widgets/treemodel.h"
#include "widgets/treeviewex.h"

#include <QBuffer>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

using HalvernTest::lib;

namespace {

// Every test talks to the service through this one object. It is a function-local static, so it is
// built at the first call and not during static initialisation, before the service is started in
// initTestCase.
SvcVehicles& veh()
{
    static SvcVehicles v;
    return v;
}

// Gives the titles in tab order, so that one comparison with an expected list checks which tabs
// exist and also how they are arranged. A widget without tabs gives an empty list.
QStringList tabTitles(const QTabWidget* tabs)
{
    QStringList out;
    for (int i = 0; i < tabs->count(); ++i)
        out << tabs->tabText(i);
    return out;
}

// Creates an operator account with the given menu rights and hands back the service's result code,
// where 0 is success. The rights list is taken by value and moved into the bean.
int addUser(const std::string& name, std::list<int> rights)
{
    CUserBean u;
    u.name = name;
    // tabsFollowRights logs in with this same literal, so the two have to be changed together.
    u.password = "Veh-Pw-12";
    u.level = USER_LEVEL_OPERATOR;
    u.menuRights = std::move(rights);
    return HalvernTest::lib()->UserAddElement(u);
}

// Makes a library and fills it with numbered vehicles, returning the library's id or -1 when
// either step fails. With 33 and "QA" the plates run from QA00001 to QA00033. A count of 0 leaves
// the library empty and the prefix plays no part. If the vehicles are refused, the library that
// was just made stays behind.
COMMON_ID addLib(const std::string& name, int vehicles, const char* prefix)
{
    CVehicleLibInfo info;
    // VehicleAddLib writes the new id into this same object, which is where the batch call and the
    // return value below take it from.
    info.strLibName = name;
    if (veh().VehicleAddLib(info) != 0)
        return -1;
    std::list<CVehicleInfo> list;
    for (int i = 1; i <= vehicles; ++i) {
        CVehicleInfo v;
        // The number is padded with zeros to five digits, so 7 becomes 00007. Giving each test its
        // own prefix keeps its vehicles apart from those other tests leave in the same service.
        v.strPlateNo = QStringLiteral("%1%2")
                           .arg(QLatin1String(prefix))
                           .arg(i, 5, 10, QLatin1Char('0'))
                           .toStdString();
        v.nPlateColor = 4;
        list.push_back(v);
    }
    std::list<CBatchTaskResult> results;
    // The batch call is skipped for an empty list, so making an empty library depends on nothing
    // but the first call.
    if (!list.empty() && veh().BatchAddVehicle(info.lLibId, list, results) != 0)
        return -1;
    return info.lLibId;
}

// Chooses the file with Browse and presses Import, as the operator does.
void importThroughDialog(VehicleImportDlg& dialog, const QString& path)
{
    // The answer must be in place before Browse is clicked, because the click raises the file
    // question and takes the path before it returns. Import is pressed at once afterwards, and the
    // helper returns while the import may still be running, so callers wait on IsImporting.
    dialog.Modal().AnswerFiles(HalvernTest::Choose(path));
    dialog.BrowseButton()->click();
    dialog.ImportButton()->click();
}

// Presses the tree item of a library (with a button of it, or -1).
bool pressLib(VehicleLibList* tree, COMMON_ID lib, long button)
{
    QList<TreeItem*> items;
    // A null parent asks for the items of the whole tree as one flat list, so a library is found
    // at any depth.
    tree->Model()->GetAllItems(nullptr, items);
    for (TreeItem* i : items)
        if (TreeIdToInt64(i->bean.id) == lib) {
            // Calls the tree's handler directly with the item's model index. A button of -1 stands
            // for a press on the item itself, which the tests use to make a library the current
            // one.
            tree->on_pushTreeItemButton(button, tree->Model()->IndexOfItem(i));
            return true;
        }
    // False means the item is not in the tree at this moment. The tree learns of new libraries by
    // events, so a caller can put this helper in QTRY_VERIFY and repeat it until the item has
    // appeared; the first hit ends the repeats.
    return false;
}

// The camera of the site that recognises plates.
CHN_ID plateCamera()
{
    // Goes through the video channels of each encoder device and takes the first one whose ability
    // bits include plate recognition. The result is -1 when there is none, which the caller has to
    // check before it plays the camera.
    std::list<long long> devices;
    HalvernTest::lib()->DevGetDeviceList(DEVICE_TYPE_ENCODER, devices);
    for (long long dev : devices) {
        std::list<CChannelBean> chans;
        // The list is new for each device, so the channels examined belong to the device in hand.
        HalvernTest::lib()->DevGetChannelList(dev, CHANNEL_TYPE_VIDEO, 0, chans);
        for (const CChannelBean& c : chans)
            if (c.ability & SvcVehicles::kPlateAbility)
                return c.chnId;
    }
    return -1;
}

// Writes count plate records of the kind straight into the store.
// The newest is `newest` seconds from now, one a second older each.
bool insertRecords(int count, int kind, int alarmType, const char* plate = "ZX", int newest = -1)
{
    // The store passes back what the callback returns, and 0 stands for success there, so the
    // comparison at the end turns it into true for success.
    return svc::core().store().write([&](sqlite3* db) -> int {
        // The recursive query counts i from 1 to count and makes one row of each i. With newest at
        // -1, row 1 is stamped one second ago and row 450 is stamped 450 seconds ago; the plates
        // are ZX1 to ZX450. The count must be at least 1, because the first row of the recursion
        // is produced without a test.
        svc::Statement st(
            db, "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?1) "
                "INSERT INTO vehicle_records(kind, alarm_type, chn_id, chn_name, snap_time, "
                "reason, plate, plate_color, speed, speed_unit) SELECT ?2, ?3, 7, "
                "'Gate Camera', strftime('%s','now') + ?5 + 1 - i, 2, ?4 || i, 4, 60, 0 FROM n");
        // The positions match the numbered placeholders in the text above, not the order in which
        // they appear there: the offset ?5 is used ahead of the plate prefix ?4.
        st.bind(1, count)
            .bind(2, kind)
            .bind(3, alarmType)
            .bind(4, std::string(plate))
            .bind(5, newest);
        return st.exec() ? 0 : 1;
    }) == 0;
}

// Clicks "Select" and, once the chooser shows, lets act work it (act closes it).
void workChooser(VehicleCarLogo& logo, const std::function<void(VehicleCarLogoDlg*)>& act)
{
    // The click at the end does not return while the chooser is open, so act has to run from
    // inside the event loop that the chooser keeps going. The timer provides that. It is a local
    // object, so it dies with this call and cannot fire later on captured references.
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        VehicleCarLogoDlg* dlg = logo.Chooser();
        if (!dlg || !dlg->isVisible())
            return;
        // Stopped before act runs, because act sends clicks and keys that can process events. A
        // timer still running could then enter act a second time on the same dialog.
        poll.stop();
        act(dlg);
        if (dlg->isVisible())
            dlg->reject(); // a failed check must not leave the test waiting
    });
    // Started before the click, since nothing after the click runs until the chooser has closed.
    // If the chooser does not show, act is not called, so callers record what they saw in
    // variables and check those afterwards.
    poll.start(20);
    QTest::mouseClick(logo.ChooseButton(), Qt::LeftButton);
}

// The row of the chooser's list that shows the make.
QModelIndex makeRow(VehicleCarLogoDlg* dlg, const QString& name)
{
    // Searches by name and returns the row's index in column 0. An unknown name gives an invalid
    // index, whose row is -1.
    for (int i = 0; i < dlg->Model()->rowCount(); ++i) {
        const QModelIndex at = dlg->Model()->index(i, 0);
        if (dlg->Model()->ItemOf(at)->bean.name == name)
            return at;
    }
    return QModelIndex();
}

} // namespace

// Qt Test runs the private slots in the order they are declared, once per row where a matching
// _data slot supplies rows. All of them share one running service and its store, so libraries and
// records outlive the test that made them. This is why tests use names, plate prefixes and time
// ranges of their own and delete the tasks they add.
class VehiclePageTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void tabsFollowRights_data();
    void tabsFollowRights();
    void codeTexts_data();
    void codeTexts();
    void newLibraryNames_data();
    void newLibraryNames();
    void treeCreatesAndDeletesLibraries();
    void deletingALibraryAsksAboutItsVehicles_data();
    void deletingALibraryAsksAboutItsVehicles();
    void watchedLibraryAsksBeforeMemberChanges_data();
    void watchedLibraryAsksBeforeMemberChanges();
    void removeFromALibraryGoneSaysWhy();
    void memberPagingAndDelete();
    void exportImportRoundTrip();
    void exportKeepsEveryPhoto_data();
    void exportKeepsEveryPhoto();
    void importReadsTheTemplateCodes();
    void importRefusals_data();
    void importRefusals();
    void importDialog();
    void importAssignsEachVehicleAfterItsLine();
    void closingDuringImport();
    void plateEntry();
    void makeChooser();
    void vehicleDialogChecks();
    void vehicleDialogShowsWhereThePhotoGoes_data();
    void vehicleDialogShowsWhereThePhotoGoes();
    void taskDialogChecksAndSaves();
    void editingATaskAtTheLimit_data();
    void editingATaskAtTheLimit();
    void memberPickerWorksOnItsOwnCopy_data();
    void memberPickerWorksOnItsOwnCopy();
    void memberPickerAsksAboutCheckedMembers();
    void taskListFollowsTheRun();
    void recordSearchNeedsAnEarlierStart_data();
    void recordSearchNeedsAnEarlierStart();
    void recordTimeShortcuts_data();
    void recordTimeShortcuts();
    void recordTableShowsTheVehicleType_data();
    void recordTableShowsTheVehicleType();
    void taskSwitchLooksLikeWhatItDoes();
    void taskHeaderBoxChecksEveryTask();
    void recordSearchAndExport();
    void exportWritesEachRecordOnceWhileRecordsArrive();
    void liveListsKeepTheirCaps();
    void livePageSaysWhatItDidNotShow();
    void liveDetailDialogsStepThroughTheirLists();
    void liveCurrentFilterFollowsThePanes();
    void liveTabsAndRefreshShowTheNewest();

private:
    // Id of the library of 33 vehicles that initTestCase makes and several tests read. A test that
    // changes its members has to restore the count, as memberPagingAndDelete does by deleting the
    // one vehicle it adds. It is -1 until the library exists.
    COMMON_ID m_fleet = -1;
};

// Runs once before the tests. If a check fails here, Qt Test skips the test functions, so they may
// take the service, the accounts and the fleet library for granted.
void VehiclePageTest::initTestCase()
{
    // The site is written before StartupService so that the service starts with it. The provinces
    // Q and R matter to later checks: plateEntry picks Q from them, and the vehicle dialog stores
    // the typed k77 as QK77.
    HalvernTest::writeSite({{"Recorders", 0},
                            {"Cameras", 2},
                            {"PlateCameras", "1"},
                            {"PlateProvinces", "Q,R"},
                            {"VehicleLibrarySize", 40},
                            {"VehicleTaskMs", 10}});
    QCOMPARE(HalvernTest::lib()->StartupService(), 0);
    QCOMPARE(HalvernTest::loginAdmin(), 0);
    // Two accounts for tabsFollowRights: one with no menu rights at all, and one whose two rights
    // open the task tab and the alarm records tab.
    QCOMPARE(addUser("nothing", {}), 0);
    QCOMPARE(addUser("tasks", {27, 28}), 0);
    // The count is chosen for paging. At 16 a page, 33 vehicles make pages of 16, 16 and 1, and
    // one more vehicle makes 34, which at 32 a page puts two on the second page.
    m_fleet = addLib("Fleet", 33, "QA");
    QVERIFY(m_fleet > 1);
}

// Runs after each test function and after each data row, passed or failed. It returns the session
// to the administrator, because tabsFollowRights leaves another user logged in and the tests that
// follow expect full rights.
void VehiclePageTest::cleanup()
{
    HalvernTest::lib()->SessionLogout();
    QCOMPARE(HalvernTest::loginAdmin(), 0);
}

void VehiclePageTest::tabsFollowRights_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QStringList>("tabs");
    QTest::newRow("all rights") << "admin"
                                << QStringList{"Vehicle Library Management", "Monitoring Task",
                                               "Realtime Monitoring", "Alarm Records",
                                               "Pass-Thru Records"};
    // The library tab shows even for a user without any right, so the page is not left without a
    // tab.
    QTest::newRow("none") << "nothing" << QStringList{"Vehicle Library Management"};
    QTest::newRow("tasks and alarms")
        << "tasks" << QStringList{"Vehicle Library Management", "Monitoring Task", "Alarm Records"};
}

// Checks that RefreshPage rebuilds the tabs from the session in force at that moment, not from the
// one the page was built under.
void VehiclePageTest::tabsFollowRights()
{
    QFETCH(QString, user);
    QFETCH(QStringList, tabs);
    // Built while the administrator from cleanup is still logged in, so the page starts with the
    // full set of tabs and has to drop some of them for the lesser users.
    VehicleForm page;
    HalvernTest::lib()->SessionLogout();
    if (user == QLatin1String("admin"))
        QCOMPARE(HalvernTest::loginAdmin(), 0);
    else
        QCOMPARE(HalvernTest::lib()->SessionLogin(user.toStdString().c_str(), "Veh-Pw-12", 0), 0);
    // Moves to the last tab first. Without this the index would be 0 anyway, and the final check
    // could not show that a refresh goes back to the first tab.
    page.Tabs()->setCurrentIndex(page.Tabs()->count() - 1);
    page.RefreshPage();
    QCOMPARE(tabTitles(page.Tabs()), tabs);
    QCOMPARE(page.Tabs()->currentIndex(), 0);
}

// Each row holds a text already computed when the table is built, beside the text expected. The
// codes sit at the edges of the tables: the last code, one below the first, and a type with a text
// of its own between two that read "Other".
void VehiclePageTest::codeTexts_data()
{
    QTest::addColumn<QString>("got");
    QTest::addColumn<QString>("expected");
    QTest::newRow("colour 19") << VehicleTexts::PlateColorText(19) << "Other";
    QTest::newRow("colour -1") << VehicleTexts::VehicleColorText(-1) << "Other";
    QTest::newRow("colour 18") << VehicleTexts::VehicleColorText(18) << "Gradated Green";
    QTest::newRow("plate type 22") << VehicleTexts::PlateTypeText(22) << "Other";
    QTest::newRow("type 27") << VehicleTexts::VehicleTypeText(27) << "Other";
    // Code 28 has its own text while its neighbours 27 and 29 fall back to "Other", so the type
    // table has a gap and cannot be treated as one unbroken range.
    QTest::newRow("type 28") << VehicleTexts::VehicleTypeText(28) << "Unknown";
    QTest::newRow("type 29") << VehicleTexts::VehicleTypeText(29) << "Other";
    QTest::newRow("cause 0") << VehicleTexts::ReasonText(0) << "All";
    QTest::newRow("cause 6") << VehicleTexts::ReasonText(6) << "Other";
    QTest::newRow("alarm 2") << VehicleTexts::MatchAlarmTypeText(2) << "";
    // The second argument picks the unit: 0 gives km/h, 1 gives mph, and 2 leaves the bare number.
    QTest::newRow("60 km/h") << VehicleTexts::SpeedText(60, 0) << "60km/h";
    QTest::newRow("12.5 mph") << VehicleTexts::SpeedText(12.5f, 1) << "12.5mph";
    QTest::newRow("no unit") << VehicleTexts::SpeedText(60.5f, 2) << "60.5";
    // Speeds are written with six significant digits in the shortest form, so 1000000, which needs
    // seven, turns to exponent notation, while 60 and 12.5 stay as they are.
    QTest::newRow("a million") << VehicleTexts::SpeedText(1e6f, 0) << "1e+06km/h";
    // 19 is the code whose text is "Other". Neither the lower-case spelling here nor the one with
    // a trailing blank below is taken for a colour of its own; the lookup answers with that code
    // instead of failing.
    QTest::newRow("black lower") << QString::number(VehicleTexts::PlateColorCode("black")) << "19";
    QTest::newRow("Black blank") << QString::number(VehicleTexts::PlateColorCode("Black ")) << "19";
    QTest::newRow("Other type") << QString::number(VehicleTexts::PlateTypeCode("Other")) << "22";
}

void VehiclePageTest::codeTexts()
{
    QFETCH(QString, got);
    QFETCH(QString, expected);
    QCOMPARE(got, expected);
    // Every code's text reads back as the code.
    for (int c = 0; c <= 19; ++c) {
        // Reading back works only while each text in the range belongs to one code. Two codes with
        // the same text would both read back as the same one, and the loop would stop at the
        // other. The loops do not depend on the data row and simply run again for each.
        QCOMPARE(VehicleTexts::PlateColorCode(VehicleTexts::PlateColorText(c)), c);
        QCOMPARE(VehicleTexts::VehicleColorCode(VehicleTexts::VehicleColorText(c)), c);
    }
    for (int c = 0; c <= 22; ++c)
        QCOMPARE(VehicleTexts::PlateTypeCode(VehicleTexts::PlateTypeText(c)), c);
}

// The children are given as the tree labels them, with the member count in brackets after the
// name. The expected name uses the lowest number that is free, not one more than the highest.
void VehiclePageTest::newLibraryNames_data()
{
    QTest::addColumn<QStringList>("children");
    QTest::addColumn<QString>("name");
    QTest::newRow("1 and 2 taken")
        << QStringList{"New Library1(0)", "New Library2(3)"} << "New Library3";
    // Number 2 is taken but 1 is not, so the gap is filled first.
    QTest::newRow("2 alone") << QStringList{"New Library2(0)"} << "New Library1";
    // The text before the bracket is "New Library1" with a blank at its end, which is a different
    // name, so number 1 still counts as free.
    QTest::newRow("blank before bracket") << QStringList{"New Library1 (5)"} << "New Library1";
}

void VehiclePageTest::newLibraryNames()
{
    QFETCH(QStringList, children);
    QFETCH(QString, name);
    QCOMPARE(VehicleLibList::NextNewName(children), name);
}

// Works the tree as an operator does, from making a library to deleting it, and checks the service
// as well as the page, since the tree follows the service's events a little later.
void VehiclePageTest::treeCreatesAndDeletesLibraries()
{
    // Collects the questions and messages the page raises and answers the questions, so no box
    // waits for a person. It is declared before the page and so outlives it.
    HalvernTest::PageSaid said;
    VehicleLibForm page;
    page.ResetQuery();
    QSignalSpy query(page.Tree(), &VehicleLibList::query_lib);
    // "New Library" on the root item.
    QVERIFY(pressLib(page.Tree(), SvcVehicles::kRootLibraryId, VehicleLibList::BTN_NEW));
    QCOMPARE(query.count(), 1);
    COMMON_ID made = -1;
    // The service is asked again until the library is there. The lambda leaves the new id in made,
    // which the rest of the test uses; it stays -1 until a library of that name turns up.
    QTRY_VERIFY([&] {
        std::list<CVehicleLibInfo> libs;
        veh().VehicleGetAllLib(libs);
        for (const CVehicleLibInfo& l : libs)
            if (l.strLibName == "New Library1")
                made = l.lLibId;
        return made > 0;
    }());
    // The tree follows the library's event and shows the new library.
    QTRY_VERIFY(pressLib(page.Tree(), made, -1));
    QCOMPARE(page.CurrentLib(), made);

    // A library a task watches is refused; another is deleted on Yes.
    CVehicleTaskInfo t;
    // The library is now watched by a task, which is what makes the deletion below a refusal.
    t.strTaskName = "Watch fleet";
    t.nStatus = 1;
    // Task times are seconds since 1970, so this period ended long ago. The library still counts
    // as in use: the refusal does not depend on the task's period.
    t.nEndTime = 100;
    t.lLibId = m_fleet;
    QCOMPARE(veh().VehicleAddTaskInfo(t), 0);
    QVERIFY(pressLib(page.Tree(), m_fleet, VehicleLibList::BTN_DELETE));
    QCOMPARE(said.questions,
             QStringList{"This vehicle library is in use for monitoring and cannot be deleted."});
    // The refusal reaches the operator as a box, so the box alone does not show that nothing was
    // deleted. Reading the library back from the service does.
    CVehicleLibInfo kept;
    QCOMPARE(veh().VehicleGetLibInfo(m_fleet, kept), 0);
    said.questions.clear();
    // The task is identified by the id that VehicleAddTaskInfo wrote into t. Removing it leaves
    // the fleet library unwatched for the tests that follow, which would otherwise meet the
    // question about watched libraries.
    std::list<CBatchTaskResult> items(1);
    items.front().lId = t.lTaskId;
    QCOMPARE(veh().VehicleDeleteTaskInfoList(items), 0);

    // No answer has been set, so this relies on the default reply of PageSaid being Yes. The new
    // library is empty, and so a single question is asked.
    QVERIFY(pressLib(page.Tree(), made, VehicleLibList::BTN_DELETE));
    QCOMPARE(said.questions, QStringList{"Are you sure you want to delete it?"});
    CVehicleLibInfo gone;
    QCOMPARE(veh().VehicleGetLibInfo(made, gone), int(SvcErr::NOT_FOUND));
    // The service has dropped the library already, but the page clears its current library when
    // the event arrives, so this check has to wait.
    QTRY_COMPARE(page.CurrentLib(), COMMON_ID(-1));
}

// The first three rows have a vehicle in the library and so get a second question, which takes the
// answer of the row. In the last row the library is empty and the answer goes unasked.
void VehiclePageTest::deletingALibraryAsksAboutItsVehicles_data()
{
    QTest::addColumn<bool>("filled");
    QTest::addColumn<bool>("watched");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("vehicleGone");
    QTest::addColumn<QString>("prefix");
    QTest::newRow("yes: vehicles too") << true << false << 1 << true << "XK";
    QTest::newRow("no: vehicles kept") << true << false << 0 << false << "XM";
    QTest::newRow("no: a task watches the vehicle") << true << true << 0 << false << "XN";
    QTest::newRow("empty library") << false << false << 1 << false << "XP";
}

// The library's vehicle is also in another library; only "Yes" to the
// second question takes it out of the system.
void VehiclePageTest::deletingALibraryAsksAboutItsVehicles()
{
    QFETCH(bool, filled);
    QFETCH(bool, watched);
    QFETCH(int, answer);
    QFETCH(bool, vehicleGone);
    QFETCH(QString, prefix);
    const QString sure = QStringLiteral("Are you sure you want to delete it?");
    const QString also = QStringLiteral(
        "Do you also want to delete all the vehicles in the library?");
    HalvernTest::PageSaid said;
    // Answers are looked up by the question's text first. The deletion itself is therefore
    // confirmed in each row, while the general answer below goes to the second question about the
    // vehicles.
    said.answers[sure] = 1;
    said.answer = answer;
    const QByteArray tag = QTest::currentDataTag();
    const COMMON_ID doomed = addLib("Doomed " + tag.toStdString(), filled ? 1 : 0,
                                    prefix.toLatin1().constData());
    const COMMON_ID other = addLib("Other " + tag.toStdString(), 0, "");
    QVERIFY(doomed > 1 && other > 1);
    long long id = -1;
    CVehicleTaskInfo task;
    if (filled) {
        CAlarmQueryCond cond;
        cond.pageSize = 10;
        int total = 0;
        std::list<CVehicleInfo> members;
        QCOMPARE(veh().VehicleQueryLib(cond, doomed, total, members), 0);
        QCOMPARE(total, 1);
        id = members.front().lVehicleId;
        std::list<long long> ids = {id};
        std::list<CBatchTaskResult> results;
        // Despite its name, this call puts the vehicle into the other library as well; its count
        // is compared with 1 at the end when the vehicle is kept. The second library is what tells
        // "removed from this library" from "deleted from the system".
        QCOMPARE(veh().VehicleWipeVehicleInfo(ids, other, results), 0);
    }
    if (watched) {
        task.strTaskName = "Watch " + tag.toStdString();
        task.nEndTime = 100;
        // The task names no library and lists the vehicle itself by id, so deleting the library is
        // not refused as it is for a watched one.
        task.lLibId = 0;
        task.mapVehicle[id] = std::string();
        QCOMPARE(veh().VehicleAddTaskInfo(task), 0);
    }

    VehicleLibForm page;
    page.ResetQuery();
    QVERIFY(pressLib(page.Tree(), doomed, VehicleLibList::BTN_DELETE));
    // The whole list is compared, so the order counts too: first the confirmation, then the
    // question about the vehicles, and that one only when there are any.
    const QStringList asked = filled ? QStringList{sure, also} : QStringList{sure};
    QCOMPARE(said.questions, asked);
    QCOMPARE(said.pops.size(), 0);
    CVehicleLibInfo info;
    QCOMPARE(veh().VehicleGetLibInfo(doomed, info), int(SvcErr::NOT_FOUND));
    if (filled) {
        CVehicleInfo v;
        // With Yes the vehicle is gone everywhere and the other library drops from 1 to 0. With No
        // it can still be read and the other library keeps it, while the doomed library is gone
        // either way.
        QCOMPARE(veh().VehicleGetMemberInfo(id, v), vehicleGone ? int(SvcErr::NOT_FOUND) : 0);
        QCOMPARE(veh().VehicleGetLibInfo(other, info), 0);
        QCOMPARE(info.nVehicleNum, vehicleGone ? 0 : 1);
    }
    if (watched) {
        std::list<CBatchTaskResult> items(1);
        items.front().lId = task.lTaskId;
        QCOMPARE(veh().VehicleDeleteTaskInfoList(items), 0);
    }
}

// Rows pair a button with a ticked or unticked table and an answer. The unticked Delete and Remove
// rows use Yes, to show that the question about the task comes before the complaint that nothing
// is selected.
void VehiclePageTest::watchedLibraryAsksBeforeMemberChanges_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("tick");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("prefix");
    QTest::newRow("Batch Add, yes") << "btnBatchAdd" << false << 1 << "XB";
    QTest::newRow("Batch Add, no") << "btnBatchAdd" << false << 0 << "XC";
    QTest::newRow("Delete, yes") << "btnDel" << true << 1 << "XD";
    QTest::newRow("Delete, no") << "btnDel" << true << 0 << "XE";
    QTest::newRow("Delete nothing ticked, yes") << "btnDel" << false << 1 << "XF";
    QTest::newRow("Remove, yes") << "btnRemove" << true << 1 << "XG";
    QTest::newRow("Remove, no") << "btnRemove" << true << 0 << "XH";
    QTest::newRow("Remove nothing ticked, yes") << "btnRemove" << false << 1 << "XJ";
}

// Changing the members of a library a task watches asks first and goes on
// only on Yes.
void VehiclePageTest::watchedLibraryAsksBeforeMemberChanges()
{
    QFETCH(QString, button);
    QFETCH(bool, tick);
    QFETCH(int, answer);
    QFETCH(QString, prefix);
    HalvernTest::PageSaid said;
    said.answer = answer;
    const QByteArray tag = QTest::currentDataTag();
    const COMMON_ID lib = addLib("Watched " + tag.toStdString(), 2, prefix.toLatin1().constData());
    QVERIFY(lib > 1);
    CVehicleTaskInfo task;
    task.strTaskName = "Watch " + tag.toStdString();
    task.nEndTime = 100;
    task.lLibId = lib;
    QCOMPARE(veh().VehicleAddTaskInfo(task), 0);

    VehicleLibForm page;
    page.ResetQuery();
    QVERIFY(pressLib(page.Tree(), lib, -1));
    QCOMPARE(page.Members().size(), 2);
    const long long id = page.Members()[0].lVehicleId;
    // Ticks the first row through the model's check state, the same value that the table's check
    // box edits.
    if (tick)
        QVERIFY(page.Model()->setData(page.Model()->index(0, 0), Qt::Checked, Qt::CheckStateRole));
    // Has to be set up before the click, since Batch Add opens a dialog that holds the click until
    // it closes. The dialog is rejected as soon as it shows, and opened records whether it came up
    // at all.
    HalvernTest::WhenOpen<VehicleLibBatchAddDlg> addDialog(
        [](VehicleLibBatchAddDlg* d) { d->reject(); });
    page.Button(button)->click();

    // One question is expected for each row, with the text compared exactly, including the double
    // blank after "member(s)".
    QCOMPARE(said.questions,
             QStringList{"This library is already in use, and operations (add, delete, import, "
                         "remove) to its member(s)  will affect the related monitoring task(s). "
                         "Continue?"});
    const bool goOn = answer == 1;
    // The message appears only when the operator said Yes, ticked nothing and pressed Delete or
    // Remove. For "Delete nothing ticked, yes" all three hold; for "Batch Add, yes" the button
    // rules it out and no message is expected.
    QCOMPARE(said.last(), goOn && !tick && button != QLatin1String("btnBatchAdd")
                              ? QStringLiteral("Please select at least one image.")
                              : QString());
    QCOMPARE(addDialog.opened, goOn && button == QLatin1String("btnBatchAdd"));
    CVehicleInfo v;
    // Delete takes the vehicle out of the system, while Remove takes it out of this library and
    // leaves it readable. So NOT_FOUND is expected for a confirmed Delete with a tick and for
    // nothing else.
    QCOMPARE(veh().VehicleGetMemberInfo(id, v),
             goOn && tick && button == QLatin1String("btnDel") ? int(SvcErr::NOT_FOUND) : 0);
    CVehicleLibInfo info;
    QCOMPARE(veh().VehicleGetLibInfo(lib, info), 0);
    // Both Delete and Remove lower the library's count from 2 to 1, provided a row was ticked and
    // the answer was Yes.
    QCOMPARE(info.nVehicleNum, goOn && tick ? 1 : 2);

    std::list<CBatchTaskResult> items(1);
    items.front().lId = task.lTaskId;
    QCOMPARE(veh().VehicleDeleteTaskInfoList(items), 0);
}

// Another operator deleted the library the page still shows: the removal
// fails as a whole, with no vehicle's result to count, and says why.
void VehiclePageTest::removeFromALibraryGoneSaysWhy()
{
    HalvernTest::PageSaid said;
    const COMMON_ID lib = addLib("Gone soon", 1, "XQ");
    QVERIFY(lib > 1);
    VehicleLibForm page;
    page.ResetQuery();
    QVERIFY(pressLib(page.Tree(), lib, -1));
    QCOMPARE(page.Members().size(), 1);
    QVERIFY(page.Model()->setData(page.Model()->index(0, 0), Qt::Checked, Qt::CheckStateRole));
    // Deleted through the service and not through the page, which plays the part of the other
    // operator. The click has to follow directly: if events were processed in between, the page
    // could learn of the deletion and clear its table first.
    QCOMPARE(veh().VehicleDeleteLib(lib, 0), 0);
    page.Button(QStringLiteral("btnRemove"))->click();
    // The expected text is looked up from the error code, so the check is about the reason being
    // shown and not about its wording.
    QCOMPARE(said.last(), TxtErrCode::GetInstance()->GetErrText(SvcErr::NOT_FOUND));
}

// Uses the shared fleet library and leaves it as it was found: the one vehicle added here is also
// the one deleted.
void VehiclePageTest::memberPagingAndDelete()
{
    HalvernTest::PageSaid said;
    VehicleLibForm page;
    page.ResetQuery();
    page.OnQueryLib(m_fleet);
    QCOMPARE(page.Members().size(), 16);
    auto* pages = page.PageBar()->findChild<QLabel*>(QStringLiteral("labelPageNumber"));
    if (pages)
        QCOMPARE(pages->text(), QStringLiteral("/3"));
    // 33 vehicles at 16 a page need three pages, the last with a single vehicle.
    QCOMPARE(page.PageBar()->GetPageCount(), 3u);
    QVERIFY(!page.Button(QStringLiteral("btnRemove"))->isHidden());

    // Delete with nothing ticked: refused with a message.
    page.Button(QStringLiteral("btnDel"))->click();
    QCOMPARE(said.last(), QStringLiteral("Please select at least one image."));

    // A new vehicle in the fleet (the 34th), on page 2 at 32 a page, ticked
    // and deleted through the table.
    std::list<CVehicleInfo> extra(1);
    extra.front().strPlateNo = "QZ99999";
    std::list<CBatchTaskResult> results;
    QCOMPARE(veh().BatchAddVehicle(m_fleet, extra, results), 0);
    // The batch result carries the id given to the new vehicle. The rest of the test follows that
    // id, because the row it lands on depends on the order of the table.
    const qint64 id = results.front().lId;
    // With 34 vehicles, 32 a page leaves two on the second page. The query is made again below so
    // the table is filled with the new page size.
    page.PageBar()->SetPerPageCount(32);
    page.OnQueryLib(m_fleet);
    QTRY_COMPARE(page.Members().size(), 32);
    page.PageBar()->findChild<QPushButton*>(QStringLiteral("NextPage"))->click();
    // The next page is read after the click returns, so the test waits for the vehicle and not
    // just for a change. This also guarantees that the search for its row below finds one.
    QTRY_VERIFY(std::any_of(page.Members().begin(), page.Members().end(),
                            [&](const CVehicleInfo& v) { return v.lVehicleId == id; }));
    int row = -1;
    for (int r = 0; r < page.Members().size(); ++r)
        if (page.Members()[r].lVehicleId == id)
            row = r;
    QVERIFY(page.Model()->setData(page.Model()->index(row, 0), Qt::Checked, Qt::CheckStateRole));
    page.Button(QStringLiteral("btnDel"))->click();
    CVehicleInfo v;
    // The service is up to date as soon as the click returns, whereas the table changes later,
    // when the library's event is delivered. The two are therefore checked differently.
    QCOMPARE(veh().VehicleGetMemberInfo(id, v), int(SvcErr::NOT_FOUND));
    // The library's event takes the row away.
    QTRY_VERIFY(std::none_of(page.Members().begin(), page.Members().end(),
                             [&](const CVehicleInfo& m) { return m.lVehicleId == id; }));
}

// Takes vehicles out through the export and back in through the import dialog, and compares every
// code with the value first stored, so a mistake in either direction shows.
void VehiclePageTest::exportImportRoundTrip()
{
    HalvernTest::PageSaid said;
    QTemporaryDir dir;
    // Two vehicles with codes and a photo whose stored name tries to leave
    // the picture folder.
    const COMMON_ID source = addLib("Export source", 0, "");
    std::list<CVehicleInfo> list(2);
    list.front().strPlateNo = "QE00001";
    list.front().nPlateColor = 5;
    list.front().nPlateType = 7;
    list.front().nVehicleColor = 3;
    // The pictures go to a VehicleImage folder beside the CSV file. Followed literally from there,
    // this name would end up one level above the test's own folder, which is the place checked
    // below to be empty.
    list.front().picVehicle.path = QStringLiteral("../../escape.jpg");
    list.front().picVehicle.bytes = HalvernTest::pictureOfSize(3000);
    // The leading equals sign belongs to the plate and has to survive the trip: the lookup by
    // plate after the import fails if it is dropped or changed.
    list.back().strPlateNo = "=QE00002";
    list.back().nPlateColor = 19;
    list.back().nPlateType = 22;
    std::list<CBatchTaskResult> results;
    QCOMPARE(veh().BatchAddVehicle(source, list, results), 0);

    VehicleLibForm page;
    page.ResetQuery();
    page.OnQueryLib(source);
    const QString csv = dir.filePath(QStringLiteral("Vehicle Info.csv"));
    // The page asks for the path through the runner shared by the whole process, not one of its
    // own. The answer is therefore taken away again after the click, or a later file question in
    // another test would get this path.
    ModalRunner::Process().AnswerFiles(HalvernTest::AnswerPath(
        [&](QWidget*, const QString&, const QString&, const QString&) { return csv; }));
    page.Button(QStringLiteral("btnBatchExport"))->click();
    ModalRunner::Process().AnswerFiles(nullptr);
    // The export goes on after the click has returned, so the file may be read only once the page
    // is no longer busy.
    QTRY_VERIFY_WITH_TIMEOUT(!page.IsBusy(), 10000);
    QVERIFY(QFile::exists(csv));
    QVERIFY(QFile::exists(dir.filePath(QStringLiteral("VehicleImage/escape.jpg"))));
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("../escape.jpg"))));
    // Under headers that list the codes, the codes.
    QList<QStringList> exported;
    QString readError;
    QVERIFY(CsvReader::ReadFile(csv, exported, readError));
    // One header row and two vehicles.
    QCOMPARE(exported.size(), 3);
    for (const QStringList& row : exported.mid(1)) {
        const QStringList codes = row.mid(1, 3);
        // Columns 1 to 3 hold plate colour, plate type and vehicle colour as numbers. Either
        // triple is accepted in either row, so the order of the export does not matter. The second
        // vehicle was given no vehicle colour, and its cell reads 0.
        QVERIFY2(codes == (QStringList{"5", "7", "3"}) || codes == (QStringList{"19", "22", "0"}),
                 qPrintable(row.join(QLatin1Char('|'))));
    }

    // The file imports unchanged into another library.
    const COMMON_ID target = addLib("Import target", 0, "");
    VehicleImportDlg import(target);
    importThroughDialog(import, csv);
    QTRY_VERIFY_WITH_TIMEOUT(!import.IsImporting(), 10000);
    QCOMPARE(import.Failures()->rowCount(), 0);
    QTRY_COMPARE(said.last(), QStringLiteral("Import finished."));
    int total = 0;
    std::list<CVehicleInfo> members;
    QCOMPARE(veh().VehicleQueryLib(CAlarmQueryCond(), target, total, members), 0);
    QCOMPARE(total, 2);
    for (const CVehicleInfo& v : members) {
        // Members are paired with the originals by plate and not by position, since the query may
        // list them in another order.
        const auto orig = std::find_if(list.begin(), list.end(), [&](const CVehicleInfo& o) {
            return o.strPlateNo == v.strPlateNo;
        });
        QVERIFY(orig != list.end());
        QCOMPARE(v.nPlateColor, orig->nPlateColor);
        QCOMPARE(v.nPlateType, orig->nPlateType);
        QCOMPARE(v.nVehicleColor, orig->nVehicleColor);
    }
}

// Vehicles whose photos the records name alike: each is written under a name
// of its own and its row points at it, in a CSV file and in a workbook, which
// is a workbook when its name says so; the file imports back with every photo.
void VehiclePageTest::exportKeepsEveryPhoto_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("csv") << QStringLiteral("vehicles.csv");
    QTest::newRow("workbook") << QStringLiteral("vehicles.xlsx");
    QTest::newRow("workbook, upper case") << QStringLiteral("VEHICLES.XLSX");
}

void VehiclePageTest::exportKeepsEveryPhoto()
{
    QFETCH(QString, name);
    HalvernTest::PageSaid said;
    QTemporaryDir dir;
    const COMMON_ID source = addLib(("Photos " + name).toStdString(), 0, "");
    QVERIFY(source > 1);
    // Together with the digit chosen below, this gives each data row plates of its own: the CSV
    // row starts at QP10001, the workbook at QP20001 and the upper-case one at QP29001.
    const QString prefix = QStringLiteral("QP%1").arg(QTest::currentDataTag()[0] == 'c' ? 1 : 2);
    std::list<CVehicleInfo> list(4);
    QMap<QString, QByteArray> photos;
    int n = 0;
    for (CVehicleInfo& v : list) {
        ++n;
        v.strPlateNo = QStringLiteral("%1%2%3")
                           .arg(prefix)
                           .arg(name.at(name.size() - 1) == QLatin1Char('X') ? 9 : 0)
                           .arg(n, 3, 10, QLatin1Char('0'))
                           .toStdString();
        // Three name the same file, one the same in another case.
        v.picVehicle.path = n == 4 ? QStringLiteral("ESCAPE.jpg")
                                   : QStringLiteral("../../escape.jpg");
        // The sizes differ by 100 bytes from vehicle to vehicle, from 3100 to 3400. A row that
        // points at another vehicle's picture is thus caught when the bytes are compared.
        v.picVehicle.bytes = HalvernTest::pictureOfSize(3000 + 100 * n);
        photos.insert(QString::fromStdString(v.strPlateNo), v.picVehicle.bytes);
    }
    std::list<CBatchTaskResult> results;
    QCOMPARE(veh().BatchAddVehicle(source, list, results), 0);

    VehicleLibForm page;
    page.ResetQuery();
    page.OnQueryLib(source);
    const QString path = dir.filePath(name);
    QString filter;
    ModalRunner::Process().AnswerFiles(
        HalvernTest::AnswerPath([&](QWidget*, const QString&, const QString&, const QString& f) {
            // The filter is kept so that the test can check both formats are on offer, CSV first.
            filter = f;
            return path;
        }));
    page.Button(QStringLiteral("btnBatchExport"))->click();
    ModalRunner::Process().AnswerFiles(nullptr);
    QCOMPARE(filter, QStringLiteral("Vehicle Info(*.csv);;Vehicle Info(*.xlsx)"));
    QTRY_VERIFY_WITH_TIMEOUT(!page.IsBusy(), 10000);
    // Hidden files are listed too, so the check fails if the export leaves a temporary file beside
    // its result.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{name});
    QCOMPARE(QDir(dir.filePath(QStringLiteral("VehicleImage"))).entryList(QDir::Files).size(), 4);

    // Read back from outside: a workbook is a zip archive with its sheet.
    const bool workbook = name.endsWith(QLatin1String("xlsx"), Qt::CaseInsensitive);
    if (workbook) {
        QProcess unzip;
        // Needs the unzip program on the machine that runs the tests. If it cannot be started,
        // waitForFinished returns false and the test fails here.
        unzip.start(QStringLiteral("unzip"), {QStringLiteral("-l"), path});
        QVERIFY(unzip.waitForFinished());
        QCOMPARE(unzip.exitCode(), 0);
        QVERIFY(unzip.readAllStandardOutput().contains("xl/worksheets/sheet1.xml"));
    } else {
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // A zip archive begins with the letters PK, so this shows that a .csv name gives plain
        // text and not a workbook under the wrong name.
        QVERIFY(!f.read(2).startsWith("PK"));
    }
    QList<QStringList> rows;
    QString error;
    if (workbook) {
        QList<int> numbers;
        QVERIFY2(SheetReader::ReadWorkbook(path, rows, numbers, error), qPrintable(error));
    } else {
        QVERIFY2(CsvReader::ReadFile(path, rows, error), qPrintable(error));
    }
    // The header and four vehicles.
    QCOMPARE(rows.size(), 5);
    QSet<QString> written;
    for (const QStringList& row : rows.mid(1)) {
        // The fifth column holds the full path of the picture. A row that is too short gives an
        // empty text here, which fails the check on the folder instead of reading past the end.
        const QString photo = row.value(4);
        QVERIFY2(photo.startsWith(dir.filePath(QStringLiteral("VehicleImage/"))),
                 qPrintable(photo));
        written.insert(QFileInfo(photo).fileName());
        QFile f(photo);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), photos.value(row.value(0)));
    }
    // Apart in any case, for a folder that ignores it.
    QCOMPARE(written,
             (QSet<QString>{QStringLiteral("escape.jpg"), QStringLiteral("escape_2.jpg"),
                            QStringLiteral("escape_3.jpg"), QStringLiteral("ESCAPE_4.jpg")}));

    // Imported into another library, every vehicle comes with its photo.
    for (const CVehicleInfo& v : list) {
        std::list<long long> ids{v.lVehicleId};
        std::list<CBatchTaskResult> gone;
        // The vehicles are deleted from the system before the import, so the photos compared below
        // must have come from the exported pictures and not from records still in the store.
        QCOMPARE(veh().BatchVehicleDelete(ids, gone), 0);
    }
    const COMMON_ID target = addLib(("Photos back " + name).toStdString(), 0, "");
    VehicleImportDlg import(target);
    importThroughDialog(import, path);
    QTRY_VERIFY_WITH_TIMEOUT(!import.IsImporting(), 10000);
    QTRY_COMPARE(said.last(), QStringLiteral("Import finished."));
    QCOMPARE(import.Failures()->rowCount(), 0);
    int total = 0;
    std::list<CVehicleInfo> members;
    QCOMPARE(veh().VehicleQueryLib(CAlarmQueryCond(), target, total, members), 0);
    QCOMPARE(total, 4);
    for (const CVehicleInfo& v : members) {
        CVehicleInfo stored;
        QCOMPARE(veh().VehicleGetMemberInfo(v.lVehicleId, stored), 0);
        // Compared by plate with the bytes first handed to the library, so a photo that was cut
        // short or swapped on the way out or in is noticed.
        QCOMPARE(stored.picVehicle.bytes, photos.value(QString::fromStdString(v.strPlateNo)));
    }
}

// The page's own template filled in as its headers ask: codes (or the
// codes' texts, or the headers' "code-text" pairs) are read as such, and a
// code the tables lack is refused with its row.
void VehiclePageTest::importReadsTheTemplateCodes()
{
    HalvernTest::PageSaid said;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Template.csv"));
    VehicleLibForm page;
    ModalRunner::Process().AnswerFiles(HalvernTest::AnswerPath(
        [&](QWidget*, const QString&, const QString&, const QString&) { return path; }));
    // The template is written by the page itself, so the test follows the headers that an operator
    // would really get.
    page.Button(QStringLiteral("btnDownload"))->click();
    ModalRunner::Process().AnswerFiles(nullptr);
    QCOMPARE(said.last(), QStringLiteral("Template downloaded successfully."));
    {
        QFile f(path);
        // Appending keeps the template's header row at the top. The rows give the plate, plate
        // colour, plate type, vehicle colour and an empty photo, in the order of the template's
        // columns.
        QVERIFY(f.open(QIODevice::Append));
        f.write(QStringLiteral("QT00001,5,7,3,\r\n"
                               "QT00002,Red,Police Vehicle Plate,Blue,\r\n"
                               "QT00003,4-Blue,,,\r\n"
                               "QT00004,99,0,0,\r\n"
                               "QT00005,0,23,0,\r\n"
                               "QT00006,0,0,Mauve,\r\n")
                    .toUtf8());
    }
    const COMMON_ID lib = addLib("Template codes", 0, "");
    VehicleImportDlg import(lib);
    importThroughDialog(import, path);
    QTRY_VERIFY_WITH_TIMEOUT(!import.IsImporting(), 10000);
    QTRY_COMPARE(said.last(), QStringLiteral("Import finished."));
    // Joins the plate in column 0 with the reason in column 5, so one list shows which lines were
    // refused and why. Type 23 is one past the last plate type, and 99 and "Mauve" are not in
    // their tables.
    QStringList refused;
    for (int r = 0; r < import.Failures()->rowCount(); ++r)
        refused << import.Failures()->item(r, 0)->text() + QLatin1Char(' ')
                       + import.Failures()->item(r, 5)->text();
    QCOMPARE(refused,
             (QStringList{"QT00004 Invalid plate color: 99", "QT00005 Invalid plate type: 23",
                          "QT00006 Invalid vehicle color: Mauve"}));
    int total = 0;
    std::list<CVehicleInfo> members;
    QCOMPARE(veh().VehicleQueryLib(CAlarmQueryCond(), lib, total, members), 0);
    QMap<QString, QList<int>> codes;
    for (const CVehicleInfo& v : members)
        codes.insert(QString::fromStdString(v.strPlateNo),
                     {v.nPlateColor, v.nPlateType, v.nVehicleColor});
    // The map sorts its keys, so the comparison does not depend on the order in which the query
    // lists the members. It also shows that no refused line left a vehicle behind.
    QCOMPARE(codes.keys(), (QStringList{"QT00001", "QT00002", "QT00003"}));
    QCOMPARE(codes.value("QT00001"), (QList<int>{5, 7, 3}));
    QCOMPARE(codes.value("QT00002"), (QList<int>{3, 16, 4}));
    // The pair "4-Blue" is read by its number. The two blank cells are no error: they become 22
    // and 19, while a 0 written into a cell, as in QT00004, is a code of its own.
    QCOMPARE(codes.value("QT00003"), (QList<int>{4, 22, 19}));
}

// Each row gives the file's content, the closing message and the reasons listed in the failure
// table. An empty body means that no file is written at all, while the dialog is still given its
// path.
void VehiclePageTest::importRefusals_data()
{
    QTest::addColumn<QString>("body");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("failures");
    // Two of the template's columns are enough, the plate and the photo. The import finds its
    // columns by heading, so their place in the full template does not matter.
    const QString header = VehicleTexts::TemplateColumnText(0) + QLatin1Char(',')
                           + VehicleTexts::TemplateColumnText(5) + QLatin1Char('\n');
    QTest::newRow("no file") << QString() << "Please select a valid file." << QStringList();
    QTest::newRow("header only") << header << "Empty file." << QStringList();
    QTest::newRow("no plate column")
        << VehicleTexts::TemplateColumnText(5) + QStringLiteral("\nx.jpg\n")
        << "Invalid file format." << QStringList();
    // Three lines follow the header. The first has no plate and is refused, the blank one is
    // passed over without a failure, and the last one is added, so a single reason is expected.
    QTest::newRow("empty plate and blank line")
        << header + ",\n\n QI00003,\n"
        << "Import finished." << QStringList{"The vehicle plate number must not be empty."};
    // The names between percent signs are placeholders. The test puts the real paths in, as the
    // folder they lie in does not exist yet when the rows are built.
    QTest::newRow("photo over 2 MiB")
        << header + "QI00004,%BIG%\n"
        << "Import finished." << QStringList{"The image size exceeded the limit."};
    // Never opened, so never waited on nor read without end; the import
    // goes on past them.
    QTest::newRow("photos that are no files")
        << header + "QI00005,%FIFO%\nQI00006,/dev/zero\nQI00007,%DIR%\nQI00008,\n"
        << "Import finished."
        << QStringList{"Error occurred when opening image file.",
                       "Error occurred when opening image file.",
                       "Error occurred when opening image file."};
}

void VehiclePageTest::importRefusals()
{
    QFETCH(QString, body);
    QFETCH(QString, message);
    QFETCH(QStringList, failures);
    HalvernTest::PageSaid said;
    QTemporaryDir dir;
    const QString big = dir.filePath(QStringLiteral("big.jpg"));
    {
        QFile f(big);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // One byte more than the limit, the smallest size that has to be refused.
        f.write(HalvernTest::pictureOfSize(SvcVehicles::kMaxPhotoBytes + 1));
    }
    const QString fifo = dir.filePath(QStringLiteral("pipe.jpg"));
    const QString folder = dir.filePath(QStringLiteral("folder.jpg"));
    QVERIFY(HalvernTest::makeFifo(fifo));
    QVERIFY(QDir().mkpath(folder));
    const QString path = dir.filePath(QStringLiteral("in.csv"));
    // For the row without a body, the path handed to Browse leads nowhere, which is the case that
    // asks for a valid file.
    if (!body.isEmpty()) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QString(body)
                    .replace(QStringLiteral("%BIG%"), big)
                    .replace(QStringLiteral("%FIFO%"), fifo)
                    .replace(QStringLiteral("%DIR%"), folder)
                    .toUtf8());
    }
    // Imports into the root library, so these rows need no library of their own.
    VehicleImportDlg import(SvcVehicles::kRootLibraryId);
    // Waiting on the FIFO would hold the dialog's thread, and its close, for ever.
    HalvernTest::HangGuard guard(QTest::currentDataTag(), std::chrono::seconds(60));
    importThroughDialog(import, path);
    // Every end of the file returns the dialog to idle, refused files too.
    QTRY_VERIFY_WITH_TIMEOUT(!import.IsImporting(), 10000);
    // The frame and the button are checked for each row, including those that end before a single
    // line is read.
    QVERIFY(import.ProgressFrame()->isHidden());
    QVERIFY(import.ImportButton()->isEnabled());
    QTRY_COMPARE(said.last(), message);
    QStringList reasons;
    for (int r = 0; r < import.Failures()->rowCount(); ++r)
        reasons << import.Failures()->item(r, 5)->text();
    QCOMPARE(reasons, failures);
    // The number appears beside the label only when something failed; with an empty table the
    // label goes back to its plain text.
    QCOMPARE(import.FailedLabel()->text(),
             failures.isEmpty() ? QStringLiteral("Failed Items")
                                : QStringLiteral("Failed Items(%1)").arg(failures.size()));
}

// Follows one dialog through its whole life: the download request, an import without a file, the
// file choice, a run with one refused line, a second run and the close.
void VehiclePageTest::importDialog()
{
    HalvernTest::PageSaid said;
    QTemporaryDir dir;
    const COMMON_ID lib = addLib("Import dialog", 0, "");
    VehicleImportDlg dialog(lib);
    dialog.show();
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Import Data"));
    QSignalSpy refresh(&dialog, &VehicleImportDlg::RefreshLater);
    QSignalSpy download(&dialog, &VehicleImportDlg::download_template);
    // The dialog does not write the template itself. It emits a signal and leaves the work to
    // whoever is connected, so counting the signal is all there is to check.
    dialog.DownloadButton()->click();
    QCOMPARE(download.count(), 1);

    // Import before a file is chosen only asks for one.
    dialog.ImportButton()->click();
    QCOMPARE(said.questions, QStringList{"Please select the file to import."});
    QVERIFY(!dialog.IsImporting());
    QVERIFY(dialog.ProgressFrame()->isHidden());
    // An import that did not start must not tell the page to hold back its refreshes, because no
    // end would follow to release it.
    QVERIFY(refresh.isEmpty());

    // Browse offers CSV files; a cancelled choice keeps the path.
    QString caption;
    QString filter;
    QString answer = dir.filePath(QStringLiteral("first.csv"));
    // The lambda reads answer by reference at each question. Clearing the variable between the two
    // clicks therefore turns the second choice into a cancelled one.
    dialog.Modal().AnswerFiles(
        HalvernTest::AnswerPath([&](QWidget*, const QString& c, const QString&, const QString& f) {
            caption = c;
            filter = f;
            return answer;
        }));
    dialog.BrowseButton()->click();
    answer.clear();
    dialog.BrowseButton()->click();
    QCOMPARE(caption, QStringLiteral("Select File"));
    QVERIFY(filter.startsWith(QStringLiteral("Import File(*.csv)")));
    // The path still comes from the first click. The file itself does not exist yet; it is written
    // further down, before Import is pressed.
    QCOMPARE(dialog.PathEdit()->text(), dir.filePath(QStringLiteral("first.csv")));
    QVERIFY(dialog.PathEdit()->isReadOnly());

    // One vehicle that is added and one whose photo is too large; the
    // refused line shows its codes as texts.
    const QString big = dir.filePath(QStringLiteral("big.jpg"));
    {
        QFile f(big);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(HalvernTest::pictureOfSize(SvcVehicles::kMaxPhotoBytes + 1));
    }
    // The vehicle type, column 3 of the template, is left out on purpose, so the import has to
    // place the later columns by their headings.
    const QString header = QStringList{VehicleTexts::TemplateColumnText(0),
                                       VehicleTexts::TemplateColumnText(1),
                                       VehicleTexts::TemplateColumnText(2),
                                       VehicleTexts::TemplateColumnText(4),
                                       VehicleTexts::TemplateColumnText(5)}
                               .join(QLatin1Char(','));
    // This arg call fills its markers in one pass, so the "%1" and "%2" it inserts as values stay
    // in the result. The later line.arg(plate, photo) fills those. Chained single calls would
    // replace the inserted markers too early.
    const QString line = QStringLiteral("%1,%2,%3,%4,%5")
                             .arg(QStringLiteral("%1"), VehicleTexts::PlateColorText(5),
                                  VehicleTexts::PlateTypeText(7), VehicleTexts::VehicleColorText(3),
                                  QStringLiteral("%2"));
    {
        QFile f(dir.filePath(QStringLiteral("first.csv")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write((header + '\n' + line.arg(QStringLiteral("QD00001"), QString()) + '\n'
                 + line.arg(QStringLiteral("QD00002"), big) + '\n')
                    .toUtf8());
    }
    dialog.ImportButton()->click();
    // These checks come straight after the click, with no events processed in between. They show
    // that the click starts the import and locks the buttons before it returns, and that the
    // import is not already over by then.
    QVERIFY(dialog.IsImporting());
    QVERIFY(!dialog.ProgressFrame()->isHidden());
    QVERIFY(!dialog.ImportButton()->isEnabled());
    QVERIFY(!dialog.BrowseButton()->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(!dialog.IsImporting(), 10000);
    QVERIFY(dialog.ProgressFrame()->isHidden());
    QVERIFY(dialog.ImportButton()->isEnabled());
    QVERIFY(dialog.BrowseButton()->isEnabled());
    QTRY_COMPARE(said.last(), QStringLiteral("Import finished."));
    QCOMPARE(said.pops.last().first, 0);
    // The first flag goes up when an import starts and down when it ends, so the page can hold its
    // refreshes meanwhile. The second flag stays true here; closingDuringImport shows it false
    // when the dialog is destroyed in the middle of a run.
    QCOMPARE(refresh.first(), (QList<QVariant>{true, true}));
    QCOMPARE(refresh.last(), (QList<QVariant>{false, true}));

    QTableWidget* table = dialog.Failures();
    QCOMPARE(table->columnCount(), 6);
    QStringList headers;
    for (int c = 0; c < table->columnCount(); ++c)
        headers << table->horizontalHeaderItem(c)->text();
    QCOMPARE(headers, (QStringList{"Plate No.", "Plate Color", "Plate Type", "Vehicle Type",
                                   "Vehicle Color", "Error Info"}));
    QCOMPARE(table->rowCount(), 1);
    QStringList row;
    for (int c = 0; c < table->columnCount(); ++c)
        row << table->item(0, c)->text();
    // The codes from the file are shown as texts. The file says nothing about the vehicle type, so
    // "3-Wheel Vehicle" is the text of the value a line starts out with.
    QCOMPARE(row, (QStringList{"QD00002", "Yellow", "Consulate Motorcycle Plate", "3-Wheel Vehicle",
                               "Red", "The image size exceeded the limit."}));
    int total = 0;
    std::list<CVehicleInfo> members;
    QCOMPARE(veh().VehicleQueryLib(CAlarmQueryCond(), lib, total, members), 0);
    // The refused line left no vehicle behind, and the line before it was added all the same.
    QCOMPARE(total, 1);
    QCOMPARE(members.front().strPlateNo, std::string("QD00001"));
    QCOMPARE(members.front().nPlateColor, 5);
    QCOMPARE(members.front().nPlateType, 7);
    QCOMPARE(members.front().nVehicleColor, 3);

    // A second import starts with an empty table; Close while idle closes
    // without a question.
    const QString second = dir.filePath(QStringLiteral("second.csv"));
    {
        QFile f(second);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write((header + '\n' + line.arg(QStringLiteral("QD00003"), QString()) + '\n').toUtf8());
    }
    importThroughDialog(dialog, second);
    // Checked directly after the start, so it shows that the failure of the first run is cleared
    // when the second begins, and not when it ends.
    QCOMPARE(table->rowCount(), 0);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog.IsImporting(), 10000);
    QCOMPARE(table->rowCount(), 0);
    said.questions.clear();
    dialog.CloseButton()->click();
    QVERIFY(!dialog.isVisible());
    QVERIFY(said.questions.isEmpty());
}

// Each added vehicle is handed to the library page for its library right
// after its line, not all at the end of the file; a refused line asks for
// nothing.
void VehiclePageTest::importAssignsEachVehicleAfterItsLine()
{
    HalvernTest::PageSaid said;
    QTemporaryDir dir;
    const COMMON_ID lib = addLib("Import assigned", 0, "");
    const QString path = dir.filePath(QStringLiteral("three.csv"));
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Four lines follow the header: three plates and one line without a plate between the
        // first and the second. The refused line makes a wrongly timed or surplus request visible.
        f.write((VehicleTexts::TemplateColumnText(0) + QLatin1Char(',')
                 + VehicleTexts::TemplateColumnText(5)
                 + QStringLiteral("\nQJ00001,\n,\nQJ00002,\nQJ00003,\n"))
                    .toUtf8());
    }
    VehicleImportDlg dialog(lib);
    QList<QList<COMMON_ID>> requests;
    connect(&dialog, &VehicleImportDlg::sig_BatchWipeIn, this,
            [&](QList<COMMON_ID>& vehicles, QList<COMMON_ID>& libs) {
                // A failed comparison inside a slot leaves the slot and not the test. The request
                // is then not recorded either, and the list comparison at the end fails as well.
                QCOMPARE(libs, QList<COMMON_ID>{lib});
                requests << vehicles;
            });
    importThroughDialog(dialog, path);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog.IsImporting(), 10000);
    QTRY_COMPARE(said.last(), QStringLiteral("Import finished."));
    QCOMPARE(dialog.Failures()->rowCount(), 1);
    int total = 0;
    std::list<CVehicleInfo> members;
    QCOMPARE(veh().VehicleQueryLib(CAlarmQueryCond(), lib, total, members), 0);
    QCOMPARE(total, 3);
    QList<QList<COMMON_ID>> expected;
    // Expects three lists with one id each. If the dialog gathered the vehicles until the end of
    // the file, requests would hold one list of three ids and differ from this. The comparison
    // also needs the members to be listed in the order of the file.
    for (const CVehicleInfo& v : members)
        expected << QList<COMMON_ID>{v.lVehicleId};
    QCOMPARE(requests, expected);
}

// Covers three ways an import and its dialog can part: Close answered with No, Close answered with
// Yes, and Escape followed by the dialog's destruction.
void VehiclePageTest::closingDuringImport()
{
    HalvernTest::PageSaid said;
    QTemporaryDir dir;
    const COMMON_ID lib = addLib("Import closed", 0, "");
    // Lines of one plate: each is a library call, and each added line asks
    // the page to assign the vehicle, so the requests count the lines read.
    auto write = [&](const QString& name, int lines) {
        QFile f(dir.filePath(name));
        if (!f.open(QIODevice::WriteOnly))
            return QString();
        QByteArray body = VehicleTexts::TemplateColumnText(0).toUtf8() + '\n';
        for (int i = 0; i < lines; ++i)
            body += "QC00001\n";
        f.write(body);
        return f.fileName();
    };
    const QString shortFile = write(QStringLiteral("short.csv"), 400);
    // The short file is meant to run to its end within the test, while the long one has to be
    // still running when the dialog is closed. The checks on assigned rest on that difference in
    // length.
    const int longLines = 20000;
    const QString longFile = write(QStringLiteral("long.csv"), longLines);
    const QString question = QStringLiteral("Closing the page will stop data import. Continue?");
    // Counts the closing messages so far. The number has to stay at 1 after the first run, because
    // an import that was stopped must not announce that it finished.
    auto finished = [&] {
        return said.pops.count(qMakePair(0, QStringLiteral("Import finished.")));
    };
    int assigned = 0;
    auto countAssigned = [&](VehicleImportDlg* d) {
        connect(d, &VehicleImportDlg::sig_BatchWipeIn, this,
                [&](QList<COMMON_ID>& vehicles, QList<COMMON_ID>& libs) {
                    if (libs == QList<COMMON_ID>{lib})
                        assigned += vehicles.size();
                });
    };

    VehicleImportDlg dialog(lib);
    dialog.show();
    countAssigned(&dialog);
    QSignalSpy refresh(&dialog, &VehicleImportDlg::RefreshLater);
    // "No" keeps the dialog and lets the import run to its end.
    said.answer = 0;
    // Close is clicked right after the start without processing events, so the import is sure to
    // be running when the question comes.
    importThroughDialog(dialog, shortFile);
    dialog.CloseButton()->click();
    QCOMPARE(said.questions, QStringList{question});
    QVERIFY(dialog.isVisible());
    QVERIFY(dialog.IsImporting());
    QVERIFY(!dialog.ImportButton()->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(!dialog.IsImporting(), 60000);
    QTRY_COMPARE(finished(), 1);
    // All 400 lines were read and assigned, so answering No did not cost the import a line.
    QCOMPARE(assigned, 400);
    QVERIFY(dialog.isVisible());

    // "Yes" during a running import stops it after the line in hand and
    // closes; the lines added until then are still assigned.
    said.answer = 1;
    assigned = 0;
    // The spy still holds the signals of the first run. Clearing it makes the last entry checked
    // below belong to the run that was stopped.
    refresh.clear();
    importThroughDialog(dialog, longFile);
    // Waits for some progress before closing. Closing earlier could stop the import before its
    // first line, and assigned would rightly be 0.
    QTRY_VERIFY(dialog.Progress()->value() > 0);
    dialog.CloseButton()->click();
    QCOMPARE(said.questions.size(), 2);
    QVERIFY(!dialog.isVisible());
    // Checked without waiting: by the time the click returns, the import has stopped and the
    // dialog is closed.
    QVERIFY(!dialog.IsImporting());
    QCOMPARE(refresh.last(), (QList<QVariant>{false, true}));
    QVERIFY(assigned > 0);
    QVERIFY(assigned < longLines);
    // Delivers what is still queued, so that a late "Import finished." would be counted now and
    // not after the check.
    HalvernTest::deliverLibraryEvents();
    QCOMPARE(finished(), 1);

    // The title bar's close and Escape close without a question; the dialog
    // stops the import when it goes, and the page is not to read again.
    auto* other = new VehicleImportDlg(lib);
    other->show();
    assigned = 0;
    countAssigned(other);
    QSignalSpy otherRefresh(other, &VehicleImportDlg::RefreshLater);
    importThroughDialog(*other, longFile);
    QTRY_VERIFY(other->Progress()->value() > 0);
    // Escape hides the dialog without asking, so the number of questions stays at 2. The end of
    // the import is checked only after the delete.
    QTest::keyClick(other, Qt::Key_Escape);
    QVERIFY(!other->isVisible());
    QCOMPARE(said.questions.size(), 2);
    delete other;
    // The spy keeps the signals it has recorded after the sender is gone, so the one sent during
    // destruction can still be read here.
    QCOMPARE(otherRefresh.last(), (QList<QVariant>{false, false}));
    QVERIFY(assigned > 0);
    QVERIFY(assigned < longLines);
    HalvernTest::deliverLibraryEvents();
    QCOMPARE(finished(), 1);
}

// Types into the plate control as an operator would, with and without a province in front.
void VehiclePageTest::plateEntry()
{
    VehiclePlate plate;
    plate.Init(true);
    QTest::keyClicks(plate.Edit(), QStringLiteral("ab12"));
    std::string out;
    plate.GetPlateNo(out);
    // Without a province the text comes back as typed, in lower case.
    QCOMPARE(out, std::string("ab12"));
    // The first entry of the list stands for no province, so Q, the first province of the test
    // site, is at index 1. With a province chosen the whole plate is returned in capitals, which
    // turns ab12 into QAB12.
    plate.Province()->setCurrentIndex(1); // "Q"
    plate.GetPlateNo(out);
    QCOMPARE(out, std::string("QAB12"));
    // A digit cannot begin the plate; an eighth character is refused.
    plate.ClearPlate();
    QTest::keyClicks(plate.Edit(), QStringLiteral("1"));
    QCOMPARE(plate.Edit()->text(), QString());
    // Eight letters are typed and the first seven stay; the H is dropped without disturbing the
    // rest.
    QTest::keyClicks(plate.Edit(), QStringLiteral("ABCDEFGH"));
    QCOMPARE(plate.Edit()->text(), QStringLiteral("ABCDEFG"));
}

// Follows the make filter through its states: none chosen, chosen with OK, left alone by Cancel,
// reset by "All", and set from outside by id.
void VehiclePageTest::makeChooser()
{
    VehicleCarLogo logo;
    // Starts with a text of its own, so the empty result shows that GetBrandId writes an empty id
    // when no make is chosen and does not just leave the variable alone.
    QString id = QStringLiteral("unset");
    logo.GetBrandId(id);
    QVERIFY(id.isEmpty());
    QCOMPARE(logo.ChooseButton()->text(), QStringLiteral("Select"));

    // The library's makes in its order; the search box hides the others.
    QStringList listed;
    bool filtered = false;
    workChooser(logo, [&](VehicleCarLogoDlg* dlg) {
        QCOMPARE(dlg->windowTitle(), QStringLiteral("Select a Vehicle Make"));
        QVERIFY(dlg->parent() == nullptr);
        for (int i = 0; i < dlg->Model()->rowCount(); ++i)
            listed << dlg->Model()->ItemOf(dlg->Model()->index(i, 0))->bean.name;
        // A click into the box takes its hint away; then the keyword is typed.
        auto* box = dlg->Search()->findChild<QLineEdit*>(QStringLiteral("lineEdit"));
        // The focus event is sent by hand, so the hint goes away without the window having to be
        // the active one.
        QFocusEvent focus(QEvent::FocusIn, Qt::MouseFocusReason);
        QApplication::sendEvent(box, &focus);
        QTest::keyClicks(box, QStringLiteral("ar"));
        const QModelIndex garron = makeRow(dlg, QStringLiteral("Garron"));
        // The search hides rows in the view and leaves the model as it is, so row numbers taken
        // from the model stay valid. "ar" occurs in Garron and not in Brisko.
        filtered = !dlg->List()->isRowHidden(garron.row(), QModelIndex())
                   && dlg->List()->isRowHidden(makeRow(dlg, "Brisko").row(), QModelIndex());
        dlg->List()->setCurrentIndex(garron);
        QTest::mouseClick(dlg->findChild<QPushButton*>(QStringLiteral("btnOK")), Qt::LeftButton);
    });
    QCOMPARE(listed.mid(0, 4), (QStringList{"Arvena", "Brisko", "Calder", "Dunmore"}));
    QVERIFY(filtered);
    logo.GetBrandId(id);
    QCOMPARE(id, QStringLiteral("7"));
    QCOMPARE(logo.ChooseButton()->text(), QStringLiteral("Garron"));

    // The same chooser opens again with its search; Cancel changes nothing.
    VehicleCarLogoDlg* first = logo.Chooser();
    workChooser(logo, [&](VehicleCarLogoDlg* dlg) {
        QCOMPARE(dlg, first);
        QCOMPARE(dlg->Search()->GetKeyword(), QStringLiteral("ar"));
        // Another make is made current before Cancel, because cancelling without a change would
        // prove nothing.
        dlg->List()->setCurrentIndex(makeRow(dlg, QStringLiteral("Arvena")));
        QTest::mouseClick(dlg->findChild<QPushButton*>(QStringLiteral("btnCancel")),
                          Qt::LeftButton);
    });
    logo.GetBrandId(id);
    QCOMPARE(id, QStringLiteral("7"));
    QCOMPARE(logo.ChooseButton()->text(), QStringLiteral("Garron"));

    // "All" allows every make again.
    QTest::mouseClick(logo.AllButton(), Qt::LeftButton);
    logo.GetBrandId(id);
    QVERIFY(id.isEmpty());
    QCOMPARE(logo.ChooseButton()->text(), QStringLiteral("Select"));
    QCOMPARE(logo.AllButton()->text(), QStringLiteral("All"));

    // OK without a current make keeps the choice as it was.
    VehicleCarLogo fresh;
    // Sets the make by id without opening the chooser, and the button shows the name that belongs
    // to it.
    fresh.OnSetBrand(QStringLiteral("2"));
    QCOMPARE(fresh.ChooseButton()->text(), QStringLiteral("Brisko"));
    workChooser(fresh, [](VehicleCarLogoDlg* dlg) {
        QTest::mouseClick(dlg->findChild<QPushButton*>(QStringLiteral("btnOK")), Qt::LeftButton);
    });
    fresh.GetBrandId(id);
    QCOMPARE(id, QStringLiteral("2"));
    // A make whose name can no longer be read stays chosen with no text.
    fresh.OnSetBrand(QStringLiteral("99"));
    fresh.GetBrandId(id);
    QCOMPARE(id, QStringLiteral("99"));
    QCOMPARE(fresh.ChooseButton()->text(), QString());
    fresh.ResetBrand();
    QCOMPARE(fresh.ChooseButton()->text(), QStringLiteral("Select"));
}

// Adds a vehicle through the dialog, first with each refusal an operator can meet, and then opens
// an edit on the vehicle that was stored.
void VehiclePageTest::vehicleDialogChecks()
{
    HalvernTest::PageSaid said;
    QTemporaryDir dir;
    const QString fits = dir.filePath(QStringLiteral("fits.jpg"));
    const QString over = dir.filePath(QStringLiteral("over.jpg"));
    // Two pictures on either side of the limit: the first has exactly the largest size allowed,
    // the second has one byte more.
    for (const auto& f : {qMakePair(fits, SvcVehicles::kMaxPhotoBytes),
                          qMakePair(over, SvcVehicles::kMaxPhotoBytes + 1)}) {
        QFile file(f.first);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(HalvernTest::pictureOfSize(f.second));
    }
    const COMMON_ID lib = addLib("Dialog", 0, "");
    CVehicleInfo fresh;
    // The second argument chooses the mode: 1 here for adding, and 0 further down for editing.
    VehicleLibBatchAddDlg dlg(&fresh, 1, lib);
    // No plate: refused and open.
    dlg.OkButton()->click();
    QCOMPARE(said.last(), QStringLiteral("The vehicle plate number must not be empty."));
    // A photo one byte over 2 MiB is refused; exactly 2 MiB is taken.
    QString pick = over;
    dlg.Modal().AnswerFiles(HalvernTest::AnswerPath(
        [&](QWidget*, const QString&, const QString&, const QString&) { return pick; }));
    dlg.on_picBrower_clicked();
    QCOMPARE(said.last(), QStringLiteral("Failed to read the image because its size exceeds 2M."));
    // The refused photo must not be shown either, or the operator would take it for accepted.
    QVERIFY(dlg.Photo()->isHidden());
    pick = fits;
    dlg.on_picBrower_clicked();
    QVERIFY(!dlg.Photo()->isHidden());
    QTest::keyClicks(dlg.Plate()->Edit(), QStringLiteral("k77"));
    dlg.PlateColor()->setCurrentIndex(4);
    // Next saves the vehicle like OK but leaves the dialog open for another one.
    dlg.NextButton()->click();
    int total = 0;
    std::list<CVehicleInfo> members;
    QCOMPARE(veh().VehicleQueryLib(CAlarmQueryCond(), lib, total, members), 0);
    QCOMPARE(total, 1);
    // The dialog put the province Q in front and turned the typed k77 into capitals.
    QCOMPARE(members.front().strPlateNo, std::string("QK77"));
    QCOMPARE(members.front().nPlateColor, 4);
    QCOMPARE(members.front().picVehicle.bytes.size(), SvcVehicles::kMaxPhotoBytes);
    // The record keeps the bare file name and not the path on the operator's machine.
    QCOMPARE(members.front().picVehicle.path, QStringLiteral("fits.jpg"));
    // Next cleared the plate for the next vehicle.
    QVERIFY(dlg.Plate()->IsPlateEmpty());

    // An edit keeps a stored code the combos do not list.
    CVehicleInfo odd = members.front();
    // 42 lies outside the colours the combo box offers, so the dialog has no entry to select for
    // it.
    odd.nVehicleColor = 42;
    QCOMPARE(veh().VehicleEditMemberInfo(odd), 0);
    VehicleLibBatchAddDlg edit(&odd, 0, lib);
    // OK is pressed without touching a field. Saving the combo box's entry as it stands would
    // overwrite the 42, so the dialog has to carry the stored code through.
    edit.OkButton()->click();
    CVehicleInfo back;
    QCOMPARE(veh().VehicleGetMemberInfo(odd.lVehicleId, back), 0);
    QCOMPARE(back.nVehicleColor, 42);
}

// The photo row shows a tile to click: outlined, with its picture and text,
// that opens the file choice; "Delete" is there only beside a photo.
void VehiclePageTest::vehicleDialogShowsWhereThePhotoGoes_data()
{
    HalvernTest::addSkinSheetRows();
}

void VehiclePageTest::vehicleDialogShowsWhereThePhotoGoes()
{
    QFETCH(QString, sheet);
    QTemporaryDir dir;
    const QString photo = dir.filePath(QStringLiteral("car.jpg"));
    {
        QFile file(photo);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(HalvernTest::pictureOfSize(40000));
    }
    CVehicleInfo fresh;
    // No library is given, because this test looks at the dialog and saves nothing.
    VehicleLibBatchAddDlg dlg(&fresh, 1, -1);
    // The sheet is applied before the dialog is shown, so the geometry and the colours examined
    // below are those of that skin.
    dlg.setStyleSheet(HalvernTest::skinSheet(sheet));
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    MapPicAdd* tile = dlg.AddTile();
    QVERIFY(tile->isVisible());
    // The tile's corner is converted to the dialog's coordinates first, since its own position is
    // relative to its parent. The tile has to lie wholly inside the dialog.
    QVERIFY(dlg.rect().contains(QRect(tile->mapTo(&dlg, QPoint(0, 0)), tile->size())));
    QVERIFY(tile->Icon()->isVisible());
    QVERIFY(!tile->Icon()->pixmap(Qt::ReturnByValue).isNull());
    QCOMPARE(tile->Text(), QStringLiteral("Image size up to 2M."));
    QVERIFY(!dlg.ClearPhotoButton()->isVisible());
    // The tile's outline is drawn: its border pixels differ from its middle.
    const QImage drawn = tile->grab().toImage();
    // A point near the top, halfway across, serves as the colour of the tile's surface.
    const QRgb inside = drawn.pixel(drawn.width() / 2, 4);
    int outline = 0;
    for (int y = 0; y < drawn.height(); ++y)
        outline += drawn.pixel(0, y) != inside ? 1 : 0;
    // More than a quarter of the left edge has to differ from the surface. For a tile 100 pixels
    // high that is at least 26, so a broken line or rounded corners still pass, while a tile
    // without an outline does not.
    QVERIFY2(outline > drawn.height() / 4, qPrintable(QString::number(outline)));

    int asked = 0;
    dlg.Modal().AnswerFiles([&](const ModalRunner::FileQuestion&) {
        ++asked;
        return QStringList{photo};
    });
    // The click goes to the middle of the tile, where its picture and text lie, so it also shows
    // that the whole tile reacts and not just its free area.
    QTest::mouseClick(tile, Qt::LeftButton, {}, tile->rect().center());
    QCOMPARE(asked, 1);
    QVERIFY(dlg.Photo()->isVisible());
    QVERIFY(!tile->isVisible());
    QVERIFY(dlg.ClearPhotoButton()->isVisible());
    dlg.ClearPhotoButton()->click();
    QVERIFY(!dlg.Photo()->isVisible());
    QVERIFY(tile->isVisible());
    QVERIFY(!dlg.ClearPhotoButton()->isVisible());
}

// Goes through the checks on the task dialog, saves a task, tests the limit on chosen vehicles and
// then edits the stored task. The later parts use the id that the first save produced.
void VehiclePageTest::taskDialogChecksAndSaves()
{
    HalvernTest::PageSaid said;
    VehicleConfigDialog dlg;
    QSignalSpy started(&dlg, &VehicleConfigDialog::task_start);
    dlg.OkButton()->click();
    QCOMPARE(said.last(), QStringLiteral("Please enter a task name."));
    dlg.Page()->NameEdit()->setText(QStringLiteral("Gate watch"));
    dlg.OkButton()->click();
    QCOMPARE(said.last(),
             QStringLiteral("Please select at least one vehicle library or one vehicle."));
    // The fleet library, then Not Match: the chosen library stays.
    QRadioButton* fleet = nullptr;
    // The buttons carry their library's id as a property, and the test finds the fleet by it and
    // not by its name or place.
    for (QRadioButton* b : dlg.Page()->LibList()->Buttons())
        if (b->property("libId").toLongLong() == m_fleet)
            fleet = b;
    QVERIFY(fleet);
    fleet->click();
    // Switches back and forth on purpose. Each change of the mode redraws parts of the page, and
    // none of them may drop the chosen library.
    dlg.Page()->NoMatchRadio()->click();
    dlg.Page()->MatchRadio()->click();
    dlg.Page()->NoMatchRadio()->click();
    QVERIFY(fleet->isChecked());
    QVERIFY(dlg.Page()->ReasonBox()->isHidden());
    // Remarks stop at 128 characters: the 129th typed is dropped.
    const QString remarks = QStringLiteral("Night shift at the east gate. ").repeated(5).left(129);
    dlg.Page()->Remarks()->setFocus();
    QTest::keyClicks(dlg.Page()->Remarks(), remarks);
    QCOMPARE(dlg.Page()->Remarks()->toPlainText(), remarks.left(128));
    dlg.OkButton()->click();
    QCOMPARE(started.count(), 1);
    // The second argument of the signal is the id of the saved task, by which the test reads it
    // back.
    const COMMON_ID id = started.front().at(1).toLongLong();
    CVehicleTaskInfo t;
    QCOMPARE(veh().VehicleGetTaskInfo(id, t), 0);
    QCOMPARE(QString::fromStdString(t.strRemark), remarks.left(128));
    QCOMPARE(t.lLibId, m_fleet);
    QCOMPARE(t.nStatus, 1);
    QCOMPARE(t.nAlarmType, 1);
    // The cause box is hidden for Not Match, and the task is stored with the value that stands for
    // no cause, not with whatever the box shows.
    QCOMPARE(t.nReason, SvcVehicles::kNoReason);
    QCOMPARE(QDateTime::fromSecsSinceEpoch(t.nStartTime).toString("yyyy-MM-dd HH:mm:ss"),
             QStringLiteral("2001-01-01 00:00:00"));
    QCOMPARE(QDateTime::fromSecsSinceEpoch(t.nEndTime).toString("yyyy-MM-dd HH:mm:ss"),
             QStringLiteral("2036-12-31 23:59:59"));

    // The vehicle side takes at most 32: 30, then 3 more are refused.
    VehicleConfigDialog second;
    VehicleMonitorList* chosen = second.Page()->VehicleStep()->Chosen();
    QList<QPair<qint64, QString>> thirty, three;
    for (int i = 0; i < 30; ++i)
        thirty << qMakePair(qint64(1000 + i), QStringLiteral("P%1").arg(i));
    for (int i = 0; i < 3; ++i)
        three << qMakePair(qint64(2000 + i), QStringLiteral("R%1").arg(i));
    QVERIFY(chosen->AddVehicles(thirty));
    // 30 and 3 would make 33, so the whole group is refused and none of it is added. The count
    // stays at 30, and two more still fit.
    QVERIFY(!chosen->AddVehicles(three));
    QCOMPARE(said.last(), QStringLiteral("Up to 32 vehicles are allowed."));
    QCOMPARE(said.pops.last().first, 1); // a notice, not an error
    QCOMPARE(chosen->Ids().size(), 30);
    QVERIFY(chosen->AddVehicles(three.mid(0, 2)));
    QCOMPARE(chosen->Ids().size(), 32);
    // The limit counts the list after the add: vehicles listed already, or
    // offered twice, count once.
    QVERIFY(chosen->AddVehicles(thirty));
    QCOMPARE(chosen->Ids().size(), 32);
    VehicleMonitorList twice;
    QVERIFY(twice.AddVehicles(thirty));
    QVERIFY(twice.AddVehicles({three[0]}));
    // The list holds 31 at this point. One vehicle offered twice brings it to 32, and counting it
    // twice would give 33 and a refusal.
    QVERIFY(twice.AddVehicles({three[1], three[1]}));
    QCOMPARE(twice.Ids().size(), 32);

    // The edit keeps the stored period though the page writes its own.
    svc::core().store().write([&](sqlite3* db) -> int {
        svc::Statement st(db, "UPDATE vehicle_tasks SET start_sec = 5, end_sec = 9 WHERE id = ?");
        st.bind(1, id);
        return st.exec() ? 0 : 1;
    });
    VehicleConfigDialog edit(nullptr, id);
    edit.Page()->NameEdit()->setText(QStringLiteral("Gate watch 2"));
    edit.OkButton()->click();
    QCOMPARE(veh().VehicleGetTaskInfo(id, t), 0);
    QCOMPARE(t.strTaskName, std::string("Gate watch 2"));
    QCOMPARE(t.nStartTime, N_TIME_T(5));
    QCOMPARE(t.nEndTime, N_TIME_T(9));
    // A task that cannot be read cannot be saved.
    VehicleConfigDialog missing(nullptr, 987654);
    // An id that belongs to no task. With the button off, an edit cannot write an empty task over
    // something it failed to read.
    QVERIFY(!missing.OkButton()->isEnabled());
    std::list<CBatchTaskResult> items(1);
    items.front().lId = id;
    QCOMPARE(veh().VehicleDeleteTaskInfoList(items), 0);
}

void VehiclePageTest::editingATaskAtTheLimit_data()
{
    QTest::addColumn<int>("stored");
    QTest::newRow("32 vehicles") << 32;
    // Written by an older client, past today's limit.
    QTest::newRow("34 vehicles") << 34;
}

// A stored task's vehicles all show in its edit dialog, however many: the
// limit refuses adds past 32 only. Re-adding a listed vehicle is an add of
// nothing while the list holds 32; vehicles are removed and the rest saved.
void VehiclePageTest::editingATaskAtTheLimit()
{
    QFETCH(int, stored);
    HalvernTest::PageSaid said;
    // The library holds 34 vehicles in both rows, so the row with 34 stored members can take all
    // of them and the other leaves two out.
    const COMMON_ID lib = addLib(QStringLiteral("Limit %1").arg(stored).toStdString(), 34,
                                 stored == 32 ? "QL" : "QM");
    QVERIFY(lib > 1);
    int total = 0;
    std::list<CVehicleInfo> members;
    QCOMPARE(veh().VehicleQueryLib(CAlarmQueryCond(), lib, total, members), 0);
    QCOMPARE(int(members.size()), 34);
    CVehicleTaskInfo task;
    task.strTaskName = QStringLiteral("Limit %1").arg(stored).toStdString();
    task.nStatus = 1;
    task.nEndTime = 100;
    task.lLibId = 0;
    QList<COMMON_ID> ids;
    for (const CVehicleInfo& v : members)
        ids << v.lVehicleId;
    for (int i = 0; i < 32; ++i)
        task.mapVehicle[ids[i]] = std::string();
    task.nVehicleNum = 32;
    QCOMPARE(veh().VehicleAddTaskInfo(task), 0);
    // Past the limit only the store itself takes more.
    for (int i = 32; i < stored; ++i) {
        const int rc = svc::core().store().write([&](sqlite3* db) -> int {
            svc::Statement st(db,
                              "INSERT INTO vehicle_task_members(task_id, vehicle_id) VALUES(?, ?)");
            st.bind(1, task.lTaskId).bind(2, ids[i]);
            return st.exec() ? 0 : 1;
        });
        QCOMPARE(rc, 0);
    }

    VehicleConfigDialog edit(nullptr, task.lTaskId);
    VehicleConfigSelVehicle* step = edit.Page()->VehicleStep();
    QVERIFY(edit.Page()->VehicleRadio()->isChecked());
    QCOMPARE(step->Chosen()->Ids().size(), stored);
    // Loading the stored task goes past the limit without a message, since the list is only being
    // shown and not added to.
    QCOMPARE(said.pops.size(), 0);

    // In the picker, the first member of the library is checked again.
    int inPicker = -1;
    bool checksCleared = false;
    HalvernTest::WhenOpen<VehicleMemberPicker> work([&](VehicleMemberPicker* picker) {
        // The work is wrapped in a lambda called on the spot. A failed check returns from that
        // inner lambda alone, so the rejection after it still runs and closes the picker.
        [&] {
            picker->Library()->OnQueryLib(lib);
            QTRY_VERIFY(!picker->Library()->Members().isEmpty());
            QCOMPARE(picker->Library()->Members().first().lVehicleId, ids[0]);
            VehicleLibMemberModel* model = picker->Library()->Model();
            QVERIFY(model->setData(model->index(0, VehicleLibMemberModel::COL_CHECK), Qt::Checked,
                                   Qt::CheckStateRole));
            picker->AddButton()->click();
            // Re-adding a listed vehicle changes nothing in either row: at 32 it is accepted as an
            // add of nothing, and at 34 it is refused because the list is still past the limit.
            inPicker = picker->Chosen()->Ids().size();
            QList<CVehicleInfo> checked;
            picker->Library()->GetCheckedMembers(checked);
            // A successful add clears the check marks, and a refused one leaves them.
            checksCleared = checked.isEmpty();
            // Needed for the row with 34, where the refused member is still checked. OK would
            // otherwise ask about members that were checked but not added.
            picker->Library()->ClearCheckedMembers();
            picker->OkButton()->click();
        }();
        if (picker->isVisible())
            picker->reject();
    });
    step->ChooseButton()->click();
    QVERIFY(work.opened);
    QCOMPARE(inPicker, stored);
    QCOMPARE(checksCleared, stored <= 32);
    QCOMPARE(said.pops.size(), stored <= 32 ? 0 : 1);
    if (stored > 32)
        QCOMPARE(said.last(), QStringLiteral("Up to 32 vehicles are allowed."));
    QCOMPARE(step->Chosen()->Ids().size(), stored);

    // Two removed; the rest is saved.
    QListWidget* list = step->Chosen()->List();
    auto* remove = step->Chosen()->findChild<QPushButton*>(QStringLiteral("btnRemoveSelected"));
    QVERIFY(remove);
    // Row 0 is chosen each time, and after the first removal the next vehicle has moved up into
    // it. The two removed are therefore ids[0] and ids[1], which the saved task must no longer
    // list.
    for (int i = 0; i < 2; ++i) {
        list->setCurrentRow(0);
        remove->click();
    }
    QCOMPARE(list->count(), stored - 2);
    QSignalSpy started(&edit, &VehicleConfigDialog::task_start);
    edit.OkButton()->click();
    QCOMPARE(started.count(), 1);
    CVehicleTaskInfo saved;
    QCOMPARE(veh().VehicleGetTaskInfo(task.lTaskId, saved), 0);
    // The row with 34 is saved with 32 and the row with 32 is saved with 30, so a task past the
    // limit can be brought back to it and stored.
    QCOMPARE(int(saved.mapVehicle.size()), stored - 2);
    QVERIFY(!saved.mapVehicle.count(ids[0]));
    QVERIFY(!saved.mapVehicle.count(ids[1]));
    std::list<CBatchTaskResult> items(1);
    items.front().lId = task.lTaskId;
    QCOMPARE(veh().VehicleDeleteTaskInfoList(items), 0);
}

void VehiclePageTest::memberPickerWorksOnItsOwnCopy_data()
{
    QTest::addColumn<QString>("leave"); // how the picker is left
    QTest::addColumn<bool>("taken");
    QTest::newRow("Cancel") << "cancel" << false;
    QTest::newRow("title bar close") << "title" << false;
    QTest::newRow("Escape") << "escape" << false;
    QTest::newRow("OK") << "ok" << true;
}

// The picker starts from the wizard's vehicles and adds to a list of its
// own: the wizard's list changes only when the picker is accepted.
void VehiclePageTest::memberPickerWorksOnItsOwnCopy()
{
    QFETCH(QString, leave);
    QFETCH(bool, taken);
    HalvernTest::PageSaid said;
    VehicleConfigSelVehicle step;
    // The id and the label are made up. The list takes both as they are given, so no vehicle has
    // to stand behind them.
    const QPair<qint64, QString> kept(9001, QStringLiteral("QX0001"));
    QVERIFY(step.Chosen()->AddVehicles({kept}));
    QList<QPair<qint64, QString>> handedIn;
    QPair<qint64, QString> added;
    QList<QPair<qint64, QString>> inPicker;
    HalvernTest::WhenOpen<VehicleMemberPicker> work([&](VehicleMemberPicker* picker) {
        [&] {
            handedIn = picker->Chosen()->Vehicles();
            picker->Library()->OnQueryLib(m_fleet);
            QTRY_VERIFY(!picker->Library()->Members().isEmpty());
            const CVehicleInfo& member = picker->Library()->Members().first();
            // Kept as a pair of id and plate, because that is the form in which the lists give
            // their entries and so they can be compared directly.
            added = qMakePair(qint64(member.lVehicleId), QString::fromStdString(member.strPlateNo));
            VehicleLibMemberModel* model = picker->Library()->Model();
            QVERIFY(model->setData(model->index(0, VehicleLibMemberModel::COL_CHECK), Qt::Checked,
                                   Qt::CheckStateRole));
            picker->AddButton()->click();
            inPicker = picker->Chosen()->Vehicles();
            // The caller's list is not touched while the picker runs.
            QCOMPARE(step.Chosen()->Vehicles(), (QList<QPair<qint64, QString>>{kept}));
            if (leave == QLatin1String("cancel"))
                picker->CancelButton()->click();
            else if (leave == QLatin1String("title"))
                picker->Title()->GetCloseButton()->click();
            else if (leave == QLatin1String("escape"))
                QTest::keyClick(picker, Qt::Key_Escape);
            else
                picker->OkButton()->click();
        }();
        if (picker->isVisible())
            picker->reject(); // a failed check must not leave the test waiting
    });
    step.ChooseButton()->click();
    QVERIFY(work.opened);
    QCOMPARE(handedIn, (QList<QPair<qint64, QString>>{kept}));
    QCOMPARE(inPicker, (QList<QPair<qint64, QString>>{kept, added}));
    // After OK the wizard holds both vehicles, and after the three other ways out it holds the one
    // it started with.
    QCOMPARE(step.Chosen()->Vehicles(), taken ? inPicker : handedIn);
    // Nothing was left checked, so nothing was asked.
    QCOMPARE(said.questions, QStringList());
}

// OK with members checked but not added asks first: Cancel keeps the picker
// open, OK closes it without adding them.
void VehiclePageTest::memberPickerAsksAboutCheckedMembers()
{
    HalvernTest::PageSaid said;
    VehicleConfigSelVehicle step;
    // Both flags start at the value that would be wrong, so the checks at the end fail if the work
    // in the picker was not done.
    bool openAfterNo = false;
    bool openAfterYes = true;
    HalvernTest::WhenOpen<VehicleMemberPicker> work([&](VehicleMemberPicker* picker) {
        [&] {
            picker->Library()->OnQueryLib(m_fleet);
            QTRY_VERIFY(!picker->Library()->Members().isEmpty());
            VehicleLibMemberModel* model = picker->Library()->Model();
            QVERIFY(model->setData(model->index(1, VehicleLibMemberModel::COL_CHECK), Qt::Checked,
                                   Qt::CheckStateRole));
            // PageSaid takes the answer when the question comes, so it is changed between the two
            // clicks on the same button.
            said.answer = 0;
            picker->OkButton()->click();
            openAfterNo = picker->isVisible();
            said.answer = 1;
            picker->OkButton()->click();
            openAfterYes = picker->isVisible();
        }();
        if (picker->isVisible())
            picker->reject();
    });
    step.ChooseButton()->click();
    QVERIFY(work.opened);
    const QString question = QStringLiteral(
        "The selected vehicle(s) are not added to the monitoring list. Do you want "
        "to cancel the selection and continue the current operation?");
    QCOMPARE(said.questions, (QStringList{question, question}));
    QVERIFY(openAfterNo);
    QVERIFY(!openAfterYes);
    // Accepted: the wizard takes the picker's list, which the checked member
    // never reached.
    QCOMPARE(step.Chosen()->Vehicles(), (QList<QPair<qint64, QString>>()));
}

// Checks that the list follows the service: a task added elsewhere appears, its status changes
// when the run ends, and a deletion takes the row away.
void VehiclePageTest::taskListFollowsTheRun()
{
    HalvernTest::PageSaid said;
    VehicleConfigForm list;
    list.ResetTaskList();
    // Tasks of other tests may still be in the store, so the rows are counted relative to this
    // number.
    const int before = list.Table()->rowCount();
    CVehicleTaskInfo t;
    t.strTaskName = "Listed";
    t.nStatus = 1;
    t.nEndTime = 100;
    t.lLibId = m_fleet;
    QCOMPARE(veh().VehicleAddTaskInfo(t), 0);
    QTRY_COMPARE(list.Table()->rowCount(), before + 1);
    const int row = before; // tasks are listed by id: the new one last
    // Column 6 holds the status text.
    QCOMPARE(list.Table()->item(row, 6)->text(), QStringLiteral("In Use"));
    // The enable switch turns it off; the progress dialog follows the run
    // to its end, and the list reloads.
    list.RowButton(row, 2)->click();
    // The progress dialog is there as soon as the click returns. Its pointer becomes null when the
    // run has ended, and this is what the next line waits for.
    QVERIFY(list.Progress() && list.Progress()->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(!list.Progress(), 10000);
    QTRY_COMPARE(list.Table()->item(row, 6)->text(), QStringLiteral("Not In Use"));
    // Delete through the row's button, after the question.
    list.RowButton(row, 1)->click();
    QCOMPARE(said.questions.last(), QStringLiteral("Are you sure you want to delete it?"));
    QTRY_COMPARE(list.Table()->rowCount(), before);
    CVehicleTaskInfo gone;
    QCOMPARE(veh().VehicleGetTaskInfo(t.lTaskId, gone), int(SvcErr::NOT_FOUND));
}

// Three ranges for each of the two pages. Equal times are refused and one second is enough, which
// pins the comparison down to strictly earlier.
void VehiclePageTest::recordSearchNeedsAnEarlierStart_data()
{
    QTest::addColumn<bool>("alarm");
    QTest::addColumn<int>("endAfterStart"); // seconds
    QTest::addColumn<bool>("refused");
    for (bool alarm : {true, false}) {
        const char* page = alarm ? "alarm" : "passing";
        QTest::addRow("%s: equal", page) << alarm << 0 << true;
        QTest::addRow("%s: reversed", page) << alarm << -60 << true;
        QTest::addRow("%s: one second", page) << alarm << 1 << false;
    }
}

// Both record searches refuse a range that does not run forwards, equal
// times included: nothing is searched, so there is nothing to export.
void VehiclePageTest::recordSearchNeedsAnEarlierStart()
{
    QFETCH(bool, alarm);
    QFETCH(int, endAfterStart);
    QFETCH(bool, refused);
    HalvernTest::PageSaid said;
    VehicleRecordAlarm alarmPage;
    VehicleRecordPassing passingPage;
    // The casts bring both pages to their common base, so the rest of the test is written once.
    // Both pages are built in each row, and just one of them is used.
    VehicleRecordPage& page = alarm ? static_cast<VehicleRecordPage&>(alarmPage)
                                    : static_cast<VehicleRecordPage&>(passingPage);
    page.ClearPage();
    const QDateTime start = QDateTime::currentDateTime().addDays(-1);
    page.StartEdit()->setDateTime(start);
    page.EndEdit()->setDateTime(start.addSecs(endAfterStart));
    page.SearchButton()->click();
    QTRY_VERIFY_WITH_TIMEOUT(!page.IsSearching(), 30000);
    if (!refused) {
        QCOMPARE(said.pops.size(), 0);
        // The condition is filled by an accepted search, so it shows that the search was really
        // started and not silently dropped.
        QVERIFY(!page.Condition().items.empty());
        return;
    }
    QCOMPARE(said.pops.size(), 1);
    QCOMPARE(said.pops.last().first, 0);
    QCOMPARE(said.last(), QStringLiteral("The start time should be earlier than the end time."));
    QVERIFY(page.Condition().items.empty());
    // A refused search leaves no condition behind, and so the export has nothing to work from and
    // says so.
    page.ExportButton()->click();
    QCOMPARE(said.last(), QStringLiteral("Please search first."));
}

// The number of days back counts from today, which is itself part of the range: 6 days back and
// today make 7 days, and 29 make 30.
void VehiclePageTest::recordTimeShortcuts_data()
{
    QTest::addColumn<bool>("alarm");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("daysBack");
    for (bool alarm : {true, false}) {
        const char* page = alarm ? "alarm" : "passing";
        QTest::addRow("%s: today", page) << alarm << "btnToday"
                                         << "Today" << 0;
        QTest::addRow("%s: 7 days", page) << alarm << "btnLast7Days"
                                          << "Last 7 days" << 6;
        QTest::addRow("%s: 30 days", page) << alarm << "btnLast1Month"
                                           << "Last 30 days" << 29;
    }
}

// A shortcut sets whole days up to the end of today and stays checked
// alone; it searches nothing. Reset unchecks it.
void VehiclePageTest::recordTimeShortcuts()
{
    QFETCH(bool, alarm);
    QFETCH(QString, button);
    QFETCH(QString, text);
    QFETCH(int, daysBack);
    HalvernTest::PageSaid said;
    VehicleRecordAlarm alarmPage;
    VehicleRecordPassing passingPage;
    VehicleRecordPage& page = alarm ? static_cast<VehicleRecordPage&>(alarmPage)
                                    : static_cast<VehicleRecordPage&>(passingPage);
    page.ClearPage();
    // Old dates with odd times, so the checks pass only if the shortcut sets both edits, the date
    // and the time alike.
    page.StartEdit()->setDateTime(QDateTime(QDate(2020, 3, 4), QTime(12, 34, 56)));
    page.EndEdit()->setDateTime(QDateTime(QDate(2020, 3, 5), QTime(1, 2, 3)));
    const QStringList names = {"btnToday", "btnLast7Days", "btnLast1Month"};
    // Another shortcut first: the pressed one takes the check from it.
    auto* other = page.findChild<QPushButton*>(names.at((names.indexOf(button) + 1) % 3));
    QVERIFY(other);
    QTest::mouseClick(other, Qt::LeftButton);
    auto* pressed = page.findChild<QPushButton*>(button);
    QVERIFY(pressed);
    QCOMPARE(pressed->text(), text);
    QTest::mouseClick(pressed, Qt::LeftButton);
    const QDate today = QDate::currentDate();
    // From the first second of the first day to the last second of today.
    QCOMPARE(page.StartEdit()->dateTime(), QDateTime(today.addDays(-daysBack), QTime(0, 0, 0)));
    QCOMPARE(page.EndEdit()->dateTime(), QDateTime(today, QTime(23, 59, 59)));
    for (const QString& name : names)
        QCOMPARE(page.findChild<QPushButton*>(name)->isChecked(), name == button);
    QVERIFY(!page.IsSearching());
    QVERIFY(page.Condition().items.empty());

    page.findChild<QPushButton*>(QStringLiteral("resetBtn"))->click();
    QTRY_VERIFY_WITH_TIMEOUT(!page.IsSearching(), 30000);
    for (const QString& name : names)
        QVERIFY(!page.findChild<QPushButton*>(name)->isChecked());
}

void VehiclePageTest::recordTableShowsTheVehicleType_data()
{
    QTest::addColumn<bool>("alarm");
    QTest::addColumn<QStringList>("headers");
    // The two pages share their first eight columns. The alarm page puts "Cause" before "Speed",
    // so positions are looked up in the row's own list of headers.
    const QStringList common = {"Plate Image",  "Plate No.",     "Plate Color", "Plate Type",
                                "Vehicle Type", "Vehicle Color", "Camera Name", "Snapshot Time"};
    QTest::newRow("alarm") << true << (common + QStringList{"Cause", "Speed"});
    QTest::newRow("passing") << false << (common + QStringList{"Speed"});
}

void VehiclePageTest::recordTableShowsTheVehicleType()
{
    QFETCH(bool, alarm);
    QFETCH(QStringList, headers);
    // One record of each kind, three days back, of a large vehicle.
    const qint64 when = QDateTime::currentSecsSinceEpoch() - 3 * 86400;
    const int stored = svc::core().store().write([&](sqlite3* db) -> int {
        // The speed unit is not set, and the speed is still expected in km/h further down.
        svc::Statement st(db, "INSERT INTO vehicle_records(kind, alarm_type, chn_id, chn_name, "
                              "snap_time, reason, plate, vehicle_type, speed) VALUES(?1, ?2, 7, "
                              "'Gate Camera', ?3, 2, 'VT0001', 4, 42)");
        st.bind(1, alarm ? int(VEHICLE_RECORD_ALARM) : int(VEHICLE_RECORD_PASSING))
            .bind(2, alarm ? 0 : -1)
            .bind(3, static_cast<long long>(when));
        return st.exec() ? 0 : 1;
    });
    QCOMPARE(stored, 0);
    VehicleRecordAlarm alarmPage;
    VehicleRecordPassing passingPage;
    VehicleRecordPage& page = alarm ? static_cast<VehicleRecordPage&>(alarmPage)
                                    : static_cast<VehicleRecordPage&>(passingPage);
    page.ClearPage();
    // The range is two seconds wide around the record, so it is the one hit the search can show.
    page.StartEdit()->setDateTime(QDateTime::fromSecsSinceEpoch(when - 1));
    page.EndEdit()->setDateTime(QDateTime::fromSecsSinceEpoch(when + 1));
    page.SearchButton()->click();
    QTRY_VERIFY_WITH_TIMEOUT(!page.IsSearching(), 30000);
    QTRY_COMPARE(page.Table()->rowCount(), 1);
    QStringList shown;
    for (int c = 0; c < page.Table()->columnCount(); ++c)
        shown << page.Table()->horizontalHeaderItem(c)->text();
    QCOMPARE(shown, headers);
    QCOMPARE(page.Table()->item(0, 1)->text(), QStringLiteral("VT0001"));
    QCOMPARE(page.Table()->item(0, headers.indexOf("Vehicle Type"))->text(),
             QStringLiteral("Large Vehicle"));
    QCOMPARE(page.Table()->item(0, headers.indexOf("Speed"))->text(), QStringLiteral("42km/h"));
    if (alarm) {
        QCOMPARE(page.Table()->item(0, headers.indexOf("Cause"))->text(),
                 VehicleTexts::ReasonText(2));
        // A not-match search hides the cause column, and only that one.
        page.AlarmTypeBox()->setCurrentIndex(1);
        page.SearchButton()->click();
        QTRY_VERIFY_WITH_TIMEOUT(!page.IsSearching(), 30000);
        for (int c = 0; c < headers.size(); ++c)
            QCOMPARE(page.Table()->isColumnHidden(c), headers.at(c) == QLatin1String("Cause"));
    }
}

// Compares the switch of a task in use with that of an idle one, by picture names, by hint and by
// the pixels drawn, and then turns the idle one on.
void VehiclePageTest::taskSwitchLooksLikeWhatItDoes()
{
    HalvernTest::PageSaid said;
    VehicleConfigForm list;
    list.resize(1200, 400);
    list.ResetTaskList();
    const int before = list.Table()->rowCount();
    QList<COMMON_ID> ids;
    // Tasks are listed by id, so the one in use takes the first new row and the idle one the row
    // after it.
    for (int status : {1, 0}) {
        CVehicleTaskInfo t;
        t.strTaskName = status == 1 ? "Running" : "Idle";
        t.nStatus = status;
        t.nEndTime = 100;
        t.lLibId = m_fleet;
        QCOMPARE(veh().VehicleAddTaskInfo(t), 0);
        ids << t.lTaskId;
    }
    QTRY_COMPARE(list.Table()->rowCount(), before + 2);
    const int running = before;
    const int idle = before + 1;
    // A task in use offers to be disabled, one not in use to be enabled.
    auto look = [&](int row) { return list.RowButton(row, 2)->styleSheet(); };
    QVERIFY(look(running).contains(QStringLiteral("/disable_normal.png")));
    QVERIFY(look(running).contains(QStringLiteral("/disable_active.png")));
    QVERIFY(look(idle).contains(QStringLiteral("/enable_normal.png")));
    QVERIFY(look(idle).contains(QStringLiteral("/enable_active.png")));
    QCOMPARE(list.RowButton(running, 2)->toolTip(), QStringLiteral("Disable"));
    QCOMPARE(list.RowButton(idle, 2)->toolTip(), QStringLiteral("Enable"));
    // The pictures load: the two switches are drawn differently.
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    // A style sheet that names a picture which does not load still contains the name. Comparing
    // what is drawn catches that, since both buttons would then look the same.
    const QImage on = list.RowButton(running, 2)->grab().toImage();
    const QImage off = list.RowButton(idle, 2)->grab().toImage();
    QCOMPARE(on.size(), QSize(24, 24));
    QVERIFY(on != off);

    list.RowButton(idle, 2)->click();
    QTRY_VERIFY_WITH_TIMEOUT(!list.Progress(), 10000);
    QTRY_COMPARE(list.Table()->item(idle, 6)->text(), QStringLiteral("In Use"));
    // The row is looked up afresh each time, because the list reloads after the run and may have
    // made new buttons.
    QVERIFY(look(idle).contains(QStringLiteral("/disable_normal.png")));
    QCOMPARE(list.RowButton(idle, 2)->toolTip(), QStringLiteral("Disable"));
    std::list<CBatchTaskResult> items(2);
    items.front().lId = ids[0];
    items.back().lId = ids[1];
    QCOMPARE(veh().VehicleDeleteTaskInfoList(items), 0);
}

// The task list's check column was headed by a literal check mark; its
// heading is the box that checks every task, as in the other lists.
void VehiclePageTest::taskHeaderBoxChecksEveryTask()
{
    VehicleConfigForm list;
    list.resize(1200, 400);
    list.ResetTaskList();
    QList<COMMON_ID> ids;
    for (const char* name : {"North", "South"}) {
        CVehicleTaskInfo t;
        t.strTaskName = name;
        t.nEndTime = 100;
        t.lLibId = m_fleet;
        QCOMPARE(veh().VehicleAddTaskInfo(t), 0);
        ids << t.lTaskId;
    }
    QTRY_VERIFY(list.Table()->rowCount() >= 2);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    QHeaderView* header = list.Table()->horizontalHeader();
    // The heading has no text of its own, as the box is drawn in its place.
    QCOMPARE(list.Table()->horizontalHeaderItem(0)->text(), QString());
    // A picture of the first heading alone, taken before the click. Comparing it with one taken
    // afterwards shows that the box itself changed, whatever it looks like in detail.
    const QImage unchecked = header
                                 ->grab(QRect(header->sectionViewportPosition(0), 0,
                                              header->sectionSize(0), header->height()))
                                 .toImage();
    const QPoint box(header->sectionViewportPosition(0) + header->sectionSize(0) / 2,
                     header->height() / 2);
    // Sent to the header's viewport, which is the widget that receives the mouse in an item view.
    // The position has to be in the viewport's coordinates too, and the window must be shown for
    // the sections to have their final sizes.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, box);
    // Goes over all rows, so tasks left by other tests are covered as well as the two made here.
    for (int r = 0; r < list.Table()->rowCount(); ++r) {
        auto* check = qobject_cast<QCheckBox*>(list.Table()->cellWidget(r, 0));
        QVERIFY(check && check->isChecked());
    }
    // The heading's box shows the change.
    const QImage checked = header
                               ->grab(QRect(header->sectionViewportPosition(0), 0,
                                            header->sectionSize(0), header->height()))
                               .toImage();
    QVERIFY(checked != unchecked);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, box);
    for (int r = 0; r < list.Table()->rowCount(); ++r)
        QVERIFY(!qobject_cast<QCheckBox*>(list.Table()->cellWidget(r, 0))->isChecked());
    std::list<CBatchTaskResult> items(2);
    items.front().lId = ids[0];
    items.back().lId = ids[1];
    QCOMPARE(veh().VehicleDeleteTaskInfoList(items), 0);
}

// Searches matched alarms page by page, then unmatched ones, and exports the latter. The two
// groups of records have different sizes, 61 and 450, so a mix-up of the types shows in every
// count.
void VehiclePageTest::recordSearchAndExport()
{
    HalvernTest::PageSaid said;
    QVERIFY(insertRecords(450, VEHICLE_RECORD_ALARM, 1));
    // 61 records at 30 a page make three pages of 30, 30 and 1.
    QVERIFY(insertRecords(61, VEHICLE_RECORD_ALARM, 0));
    VehicleRecordAlarm page;
    page.ClearPage();
    page.ExportButton()->click();
    QCOMPARE(said.last(), QStringLiteral("Please search first."));
    page.StartEdit()->setDateTime(QDateTime::currentDateTime().addDays(-1));
    page.EndEdit()->setDateTime(QDateTime::currentDateTime().addSecs(60));
    page.PageBar()->SetPerPageCount(30);
    page.SearchButton()->click();
    // The count and pages are read on the page's search thread.
    QTRY_VERIFY_WITH_TIMEOUT(!page.IsSearching(), 30000);
    // The items of a match search, in order.
    QList<QPair<int, int>> keys;
    for (const CAlarmQueryCondItem& i : page.Condition().items)
        keys << qMakePair(i.condCode, i.opCode);
    QCOMPARE(keys, (QList<QPair<int, int>>{{54, 5}, {6, 0}, {5, 3}, {5, 4}, {5, 7}}));
    QCOMPARE(page.Condition().items.front().value, std::string("0"));
    QCOMPARE(std::next(page.Condition().items.begin())->value, std::string("918"));
    QCOMPARE(page.PageBar()->GetPageCount(), 3u);
    QCOMPARE(page.Table()->rowCount(), 30);
    QVERIFY(!page.Table()->isColumnHidden(8));
    // The next pages, read by key, hold the rows that counting from the
    // newest record gives.
    auto* next = page.PageBar()->findChild<QPushButton*>(QStringLiteral("NextPage"));
    QVERIFY(next);
    for (int p = 2; p <= 3; ++p) {
        // The page reads the next rows from the last key it has seen. The same condition with a
        // start index, 30 for page 2 and 60 for page 3, gives the expected ids by the plain way of
        // counting.
        next->click();
        QTRY_VERIFY_WITH_TIMEOUT(!page.IsSearching(), 30000);
        CAlarmQueryCond byOffset = page.Condition();
        byOffset.startIndex = (p - 1) * 30;
        byOffset.pageSize = 30;
        unsigned int total = 0;
        std::list<CVehicleRecordLogInfo> expected;
        QCOMPARE(veh().VehicleRecordGetElement(byOffset, VEHICLE_RECORD_ALARM, total, expected), 0);
        QCOMPARE(page.Records().size(), int(expected.size()));
        int r = 0;
        for (const CVehicleRecordLogInfo& e : expected)
            QCOMPARE(page.Records().at(r++).lRecordId, e.lRecordId);
    }

    // Not Match: 923, no cause item, no cause column; 450 export in three batches.
    page.AlarmTypeBox()->setCurrentIndex(1);
    QVERIFY(page.ReasonBox()->isHidden());
    // Chooses a cause in the hidden box on purpose. The search has to ignore it, since the
    // operator could not see that it was still set.
    page.ReasonBox()->setCurrentIndex(2);
    page.SearchButton()->click();
    QTRY_VERIFY_WITH_TIMEOUT(!page.IsSearching(), 30000);
    QCOMPARE(std::next(page.Condition().items.begin())->value, std::string("923"));
    for (const CAlarmQueryCondItem& i : page.Condition().items)
        QVERIFY(i.condCode != 25);
    QVERIFY(page.Table()->isColumnHidden(8));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("alarms.csv"));
    // Set up before the export starts, so its end cannot slip past.
    QSignalSpy ended(&page, &VehicleRecordPage::exportEnded);
    page.StartExport(path);
    QVERIFY(ended.wait(20000));
    QCOMPARE(ended.front().at(0).toInt(), 0);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    // Asks whether the line contains the headings and not whether it equals them, so bytes ahead
    // of the first heading do no harm. "Speed" follows "Snapshot Time" directly, because the
    // hidden cause column is not exported.
    QVERIFY(lines.front().contains(
        "Plate Image,Plate No.,Plate Color,Plate Type,Vehicle Type,Vehicle Color,Camera Name,"
        "Snapshot Time,Speed"));
    QCOMPARE(lines.size() - 2, 450); // the header, and the empty text after the last line end
    const QStringList pictures = QDir(dir.filePath(QStringLiteral("Image"))).entryList(QDir::Files);
    QCOMPARE(pictures.size(), 450);
    // One picture is loaded to show that the files are readable images and not just names in a
    // folder.
    QImage plate(dir.filePath(QStringLiteral("Image/")) + pictures.front());
    QVERIFY(!plate.isNull());
}

void VehiclePageTest::exportWritesEachRecordOnceWhileRecordsArrive()
{
    // Recognitions stored while an export runs are newer than the part it has
    // read; the export still writes each record of its search once, with its
    // picture, and none of the newcomers.
    QVERIFY(insertRecords(450, VEHICLE_RECORD_PASSING, -1, "OL", -100));
    VehicleRecordPassing page;
    page.ClearPage();
    page.StartEdit()->setDateTime(QDateTime::currentDateTime().addDays(-1));
    page.EndEdit()->setDateTime(QDateTime::currentDateTime().addSecs(300));
    page.SearchButton()->click();
    QTemporaryDir dir;
    QSignalSpy ended(&page, &VehicleRecordPage::exportEnded);
    // A whole export runs first and ends before the worker's progress is connected, so the records
    // that arrive do so during the second export.
    page.StartExport(dir.filePath(QStringLiteral("first.csv")));
    QVERIFY(ended.wait(20000));
    // Once the first batch is written, more records than a batch arrive.
    QAtomicInt arrived = 0;
    QObject::connect(
        page.ExportWorker(), &SuperExportThread::sig_progress, page.ExportWorker(),
        [&](int percent) {
            // Strictly between 0 and 100, so part of the result has been written and part is still
            // to be read. Records that come at this point would shift an export that counts rows
            // from the newest one.
            if (percent > 0 && percent < 100 && arrived.testAndSetOrdered(0, 1))
                insertRecords(210, VEHICLE_RECORD_PASSING, -1, "NW", 250);
        },
        Qt::DirectConnection);
    const QString path = dir.filePath(QStringLiteral("passing.csv"));
    page.StartExport(path);
    QVERIFY(ended.wait(20000));
    QCOMPARE(ended.last().at(0).toInt(), 0);
    QCOMPARE(int(arrived), 1);

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QList<QByteArray> lines = file.readAll().split('\n');
    lines.removeFirst(); // the header
    // Drops the empty text that the split leaves after the last line end, so each remaining line
    // is a record.
    lines.removeAll(QByteArray());
    QSet<QString> plates;
    QSet<QString> pictures;
    for (const QByteArray& line : lines) {
        // The first cell is the path of the picture and the second is the plate.
        const QStringList cells = QString::fromUtf8(line).trimmed().split(QLatin1Char(','));
        QVERIFY(!cells.value(1).startsWith(QLatin1String("NW")));
        // A plate met twice would mean that a batch boundary had moved and a record was written
        // again.
        QVERIFY2(!plates.contains(cells.value(1)), qPrintable(cells.value(1)));
        plates.insert(cells.value(1));
        QVERIFY(QFileInfo::exists(cells.value(0)));
        pictures.insert(cells.value(0));
    }
    // The other half of the promise: no record was skipped, from OL1 to OL450.
    for (int i = 1; i <= 450; ++i)
        QVERIFY2(plates.contains(QStringLiteral("OL%1").arg(i)), qPrintable(QString::number(i)));
    // As many different paths as lines, so no two records share a picture.
    QCOMPARE(pictures.size(), lines.size());
}

// The plates a flood made the library drop for the page are counted on it,
// until the page is cleared; reports about other records are not its own.
void VehiclePageTest::livePageSaysWhatItDidNotShow()
{
    VehicleLiveForm live;
    auto* note = live.findChild<QLabel*>(QStringLiteral("RecordsNotShown"));
    QVERIFY(note);
    QVERIFY(note->isHidden());
    // The events are handed to the page directly. The first and third report 7 and 3 dropped
    // vehicle records, which add up to the 10 shown below, and the 5 of another record kind in
    // between are left out.
    HalvernTest::deliverEvent(
        &live, CEventBean(SvcEvent::RECORDS_DROPPED, SvcEvent::VEHICLE_RECORD, 7, 0));
    HalvernTest::deliverEvent(&live,
                              CEventBean(SvcEvent::RECORDS_DROPPED, SvcEvent::STRUCT_DATA, 5, 0));
    HalvernTest::deliverEvent(
        &live, CEventBean(SvcEvent::RECORDS_DROPPED, SvcEvent::VEHICLE_RECORD, 3, 0));
    QVERIFY(!note->isHidden());
    QCOMPARE(note->text(), QStringLiteral("10 captures not shown"));
    live.ClearPage();
    QVERIFY(note->isHidden());
}

// Feeds one record more than each list may hold and checks which ones stay, in the page's data and
// in the widgets alike.
void VehiclePageTest::liveListsKeepTheirCaps()
{
    VehicleLiveForm live;
    live.MatchTable()->show();
    for (int i = 1; i <= 101; ++i) {
        CVehicleRecordLogInfo r;
        r.lRecordId = i;
        r.nAlarmType = 0;
        // All 101 records are matched alarms, and the first 21 are passing snapshots as well. The
        // alarm list keeps 100 and the snapshot list keeps 20, so record 1 drops out of both and
        // record 2 is the oldest left in each.
        r.bPassing = i <= 21;
        r.strPlateNo = QStringLiteral("QL%1").arg(i).toStdString();
        live.AddRecord(r);
    }
    QCOMPARE(live.Matched().size(), 100);
    QCOMPARE(live.Matched().front().lRecordId, 101LL);
    QCOMPARE(live.Matched().back().lRecordId, 2LL);
    QCOMPARE(live.Snapshots().size(), 20);
    QCOMPARE(live.Snapshots().back().lRecordId, 2LL);
    QCOMPARE(live.Strip()->count(), 20);
    QCOMPARE(live.MatchTable()->rowCount(), 100);
    QCOMPARE(live.MatchTable()->item(0, 1)->text(), QStringLiteral("QL101"));
    QCOMPARE(live.MatchTable()->item(99, 1)->text(), QStringLiteral("QL2"));
    // The strip is newest first, like the tables, and the newest passing record is 21.
    QCOMPARE(live.Strip()->item(0)->text(), QStringLiteral("QL21"));
    live.ClearPage();
    QCOMPARE(live.Matched().size(), 0);
    QCOMPARE(live.Strip()->count(), 0);
}

// Steps through the detail dialogs of matched alarms, unmatched alarms and passing snapshots. The
// lists are newest first, so Next moves towards row 0 and Previous away from it, both wrapping at
// the ends.
void VehiclePageTest::liveDetailDialogsStepThroughTheirLists()
{
    // Library members the alarms matched: one with a photo, one without.
    CVehicleLibInfo lib;
    lib.strLibName = "Detail members";
    QCOMPARE(veh().VehicleAddLib(lib), 0);
    std::list<CVehicleInfo> members(2);
    members.front().strPlateNo = "PH0001";
    members.front().picVehicle.path = "car.jpg";
    members.front().picVehicle.bytes = HalvernTest::pictureOfSize(20000);
    members.back().strPlateNo = "NP0002";
    std::list<CBatchTaskResult> added;
    QCOMPARE(veh().BatchAddVehicle(lib.lLibId, members, added), 0);
    QCOMPARE(int(added.size()), 2);
    // The results come in the order of the vehicles handed in, so the front one is the member with
    // the photo.
    const long long withPhoto = added.front().lId;
    const long long plateOnly = added.back().lId;

    QImage scene(640, 360, QImage::Format_RGB32);
    scene.fill(Qt::darkGreen);
    QByteArray sceneJpeg;
    {
        QBuffer b(&sceneJpeg);
        b.open(QIODevice::WriteOnly);
        scene.save(&b, "JPG");
    }
    // Four times as wide as it is high. Shown 200 pixels wide it must be 50 high, which the check
    // on the plate picture uses to see that the proportions are kept.
    QImage plate(320, 80, QImage::Format_RGB32);
    plate.fill(Qt::blue);
    QByteArray plateJpeg;
    {
        QBuffer b(&plateJpeg);
        b.open(QIODevice::WriteOnly);
        plate.save(&b, "JPG");
    }

    VehicleLiveForm live;
    live.resize(1400, 900);
    live.show();
    QVERIFY(QTest::qWaitForWindowExposed(&live));
    // Matched alarms, oldest first: a member with a photo, one with a plate
    // only, one the library no longer knows.
    const long long matchedMembers[] = {withPhoto, plateOnly, 999999};
    for (int i = 0; i < 3; ++i) {
        CVehicleRecordLogInfo r;
        r.lRecordId = 900100 + i; // no stored record has these ids
        r.nAlarmType = 0;
        r.lVehicleId = matchedMembers[i];
        r.strPlateNo = QStringLiteral("MA%1").arg(i).toStdString();
        r.fSpeed = 60;
        if (i == 0) {
            r.picBig.bytes = sceneJpeg;
            r.picPlate.bytes = plateJpeg;
        }
        live.AddRecord(r);
    }
    for (int i = 0; i < 2; ++i) {
        CVehicleRecordLogInfo r;
        r.lRecordId = 900200 + i;
        r.nAlarmType = 1;
        r.strPlateNo = QStringLiteral("UN%1").arg(i).toStdString();
        live.AddRecord(r);
    }
    for (int i = 0; i < 3; ++i) {
        CVehicleRecordLogInfo r;
        r.lRecordId = 900300 + i;
        // Together with the passing flag, this type puts the record into the strip and into
        // neither of the alarm tables.
        r.nAlarmType = 2;
        r.bPassing = true;
        r.strPlateNo = QStringLiteral("PS%1").arg(i).toStdString();
        live.AddRecord(r);
    }

    // "Refresh Automatically" shows the newest matched alarm in the details frame.
    QTRY_VERIFY(live.DetailText()->text().startsWith(QLatin1String("MA2")));
    // Row 0 is the newest, MA2, so the oldest alarm, MA0, is in row 2.
    QCOMPARE(live.MatchTable()->currentRow(), 0);

    // A double click on the oldest matched alarm opens its dialog.
    QTableWidget* match = live.MatchTable();
    // (The table's double click, as the view reports it.)
    match->setCurrentCell(2, 1);
    emit match->cellDoubleClicked(2, 1);
    VehicleLiveAlarmDetail* alarm = live.AlarmDetail();
    QVERIFY(alarm->isVisible());
    QCOMPARE(alarm->Value("labelPlateNum"), QStringLiteral("MA0"));
    QCOMPARE(alarm->Value("labelSpeed"), QStringLiteral("60km/h"));
    QCOMPARE(alarm->MemberCaption()->text(), QStringLiteral("Vehicle Photo"));
    QVERIFY(!alarm->MemberPicture()->pixmap(Qt::ReturnByValue).isNull());
    QVERIFY(alarm->Scene()->enlargeable);
    QCOMPARE(alarm->PlatePicture()->pixmap(Qt::ReturnByValue).size(), QSize(200, 50));

    auto press = [](QDialog* d, const char* name) {
        QPushButton* b = d->findChild<QPushButton*>(QLatin1String(name));
        // A button that is not found fails the test with a clear message; the check leaves the
        // lambda before the click on a null pointer.
        QVERIFY(b);
        QTest::mouseClick(b, Qt::LeftButton);
    };
    // Next goes to newer alarms and wraps from the newest to the oldest.
    press(alarm, "btnNext");
    QCOMPARE(alarm->Value("labelPlateNum"), QStringLiteral("MA1"));
    QCOMPARE(alarm->MemberCaption()->text(), QStringLiteral("Monitored Plate No."));
    QCOMPARE(alarm->MemberPicture()->text(), QStringLiteral("NP0002"));
    QVERIFY(!alarm->Scene()->enlargeable); // no snapshot: the failure picture
    QCOMPARE(alarm->PlatePicture()->pixmap(Qt::ReturnByValue).width(), 200); // the unknown picture
    press(alarm, "btnNext");
    QCOMPARE(alarm->Value("labelPlateNum"), QStringLiteral("MA2"));
    QCOMPARE(alarm->MemberCaption()->text(), QString());
    QCOMPARE(alarm->MemberPicture()->text(), QString());
    press(alarm, "btnNext");
    QCOMPARE(alarm->Value("labelPlateNum"), QStringLiteral("MA0"));
    press(alarm, "btnPre");
    QCOMPARE(alarm->Value("labelPlateNum"), QStringLiteral("MA2"));
    // An alarm arriving while the dialog is open does not lose its place.
    CVehicleRecordLogInfo newer;
    newer.lRecordId = 900103;
    newer.nAlarmType = 0;
    newer.strPlateNo = "MA3";
    // The new alarm pushes MA2 from row 0 to row 1. A dialog that had remembered row 0 would step
    // to row 1 and show MA2 again, whereas one that follows the record goes on to MA1.
    live.AddRecord(newer);
    press(alarm, "btnPre");
    QCOMPARE(alarm->Value("labelPlateNum"), QStringLiteral("MA1"));
    press(alarm, "btnCancel");
    QVERIFY(!alarm->isVisible());

    // Unmatched alarms: View Details on the chosen row; steps stay in that list.
    QTest::mouseClick(live.findChild<QPushButton*>(QStringLiteral("btnNoMAlarmList")),
                      Qt::LeftButton);
    // The table holds UN1 in row 0 and UN0 in row 1, so this chooses the older one.
    live.NoMatchTable()->setCurrentCell(1, 1);
    QTest::mouseClick(live.findChild<QPushButton*>(QStringLiteral("btnviewdetails")),
                      Qt::LeftButton);
    VehicleLiveSnapDetail* snap = live.SnapDetail();
    QVERIFY(snap->isVisible());
    QCOMPARE(snap->Value("labelPlateNum"), QStringLiteral("UN0"));
    QVERIFY(!snap->FromPassingList());
    QVERIFY(snap->findChild<QLabel*>(QStringLiteral("labelCause")) == nullptr);
    // UN0 is the oldest, so Previous wraps round to the newest, UN1, and the next press comes back
    // to UN0.
    press(snap, "btnPre");
    QCOMPARE(snap->Value("labelPlateNum"), QStringLiteral("UN1"));
    press(snap, "btnPre");
    QCOMPARE(snap->Value("labelPlateNum"), QStringLiteral("UN0"));
    press(snap, "btnCancel");

    // A passing snapshot: the strip decides, Next moving towards its top and
    // wrapping to the bottom.
    QListWidget* strip = live.Strip();
    // The strip holds PS2, PS1 and PS0 from top to bottom, and its second item is clicked. The
    // same dialog object served the unmatched alarms just before, so it has to switch to the list
    // it was opened from.
    QTest::mouseClick(strip->viewport(), Qt::LeftButton, {},
                      strip->visualItemRect(strip->item(1)).center());
    QVERIFY(snap->isVisible());
    QVERIFY(snap->FromPassingList());
    QCOMPARE(snap->Value("labelPlateNum"), QStringLiteral("PS1"));
    press(snap, "btnNext");
    QCOMPARE(snap->Value("labelPlateNum"), QStringLiteral("PS2"));
    // The strip's current row moves along with the dialog, so the operator sees which snapshot is
    // shown.
    QCOMPARE(strip->currentRow(), 0);
    press(snap, "btnNext");
    QCOMPARE(snap->Value("labelPlateNum"), QStringLiteral("PS0"));
    QCOMPARE(strip->currentRow(), 2);
    press(snap, "btnPre");
    QCOMPARE(snap->Value("labelPlateNum"), QStringLiteral("PS2"));
    QVERIFY(snap->FromPassingList());
}

// Under "Current" the alarm tables follow the cameras that play on the page's
// panes, from the moment a pane starts or stops.
void VehiclePageTest::liveCurrentFilterFollowsThePanes()
{
    const CHN_ID cam = plateCamera();
    QVERIFY(cam != -1);
    VehicleLiveForm live;
    live.resize(1400, 900);
    live.show();
    QVERIFY(QTest::qWaitForWindowExposed(&live));
    // The entries are found by their data, 1 for "Current" and 0 for "All", so the test does not
    // depend on their order in the box.
    live.FilterBox()->setCurrentIndex(live.FilterBox()->findData(1));
    auto alarm = [&](long long id) {
        CVehicleRecordLogInfo r;
        r.lRecordId = id;
        r.nAlarmType = 0;
        r.lChnId = cam;
        r.strPlateNo = QStringLiteral("CF%1").arg(id).toStdString();
        live.AddRecord(r);
    };
    // Asks the service which cameras are subscribed for vehicle recognition. This shows that the
    // pane's stream has started or stopped as far as the service is concerned, and not just on the
    // page.
    auto subscribed = [] {
        QList<qint64> list;
        HalvernTest::lib()->SmartSubscribeGetList(SMART_SUBSCRIBE_VEHICLE, list);
        return list;
    };
    // The alarm is not shown, but the page keeps it: it appears as soon as the camera starts to
    // play.
    alarm(930001); // the camera plays nowhere yet
    QCOMPARE(live.MatchTable()->rowCount(), 0);

    // Starts the camera on a pane directly, without going through the camera list.
    live.Grid()->OnPlayStream(cam, 1, false, false);
    QTRY_COMPARE(subscribed(), QList<qint64>{cam});
    // The camera's earlier alarm shows, and so does every later one.
    QCOMPARE(live.MatchTable()->rowCount(), 1);
    alarm(930002);
    QCOMPARE(live.MatchTable()->rowCount(), 2);
    QCOMPARE(live.MatchTable()->item(0, 1)->text(), QStringLiteral("CF930002"));

    QTest::mouseClick(live.findChild<QPushButton*>(QStringLiteral("btnCloseAll")), Qt::LeftButton);
    QTRY_VERIFY(subscribed().isEmpty());
    QCOMPARE(live.MatchTable()->rowCount(), 0);
    // Nothing shown: the details no longer describe a listed alarm.
    QVERIFY(live.DetailText()->text().isEmpty());
    // Arrives while no camera plays. It is hidden like the first one and comes back with "All",
    // which is why three rows are expected at the end.
    alarm(930003);
    QCOMPARE(live.MatchTable()->rowCount(), 0);
    // "All" shows every alarm again, newest first, and the newest chosen.
    live.FilterBox()->setCurrentIndex(live.FilterBox()->findData(0));
    QCOMPARE(live.MatchTable()->rowCount(), 3);
    QCOMPARE(live.MatchTable()->item(0, 1)->text(), QStringLiteral("CF930003"));
    QCOMPARE(live.MatchTable()->currentRow(), 0);
    QVERIFY(live.DetailText()->text().startsWith(QLatin1String("CF930003")));
}

// The tab buttons, "Refresh Automatically" and the button that folds the
// record frame away.
void VehiclePageTest::liveTabsAndRefreshShowTheNewest()
{
    VehicleLiveForm live;
    live.resize(1400, 900);
    live.show();
    QVERIFY(QTest::qWaitForWindowExposed(&live));
    auto add = [&](long long id, int type, const char* plate) {
        CVehicleRecordLogInfo r;
        r.lRecordId = id;
        r.nAlarmType = type;
        r.strPlateNo = plate;
        live.AddRecord(r);
    };
    // One matched and two unmatched alarms. The matched table is the one shown at first, so the
    // details describe TM1 although TU2 came later.
    add(940001, 0, "TM1");
    add(940101, 1, "TU1");
    add(940102, 1, "TU2");
    QTRY_VERIFY(live.DetailText()->text().startsWith(QLatin1String("TM1")));

    // Each tab button shows its table with its newest alarm chosen at once.
    auto* matchTab = live.findChild<QPushButton*>(QStringLiteral("btnMAlarmList"));
    auto* noMatchTab = live.findChild<QPushButton*>(QStringLiteral("btnNoMAlarmList"));
    QTest::mouseClick(noMatchTab, Qt::LeftButton);
    QVERIFY(live.NoMatchTable()->isVisible() && !live.MatchTable()->isVisible());
    // Row 0 is the newest alarm of the table just shown. The choice is made by the switch itself,
    // without waiting for another alarm.
    QCOMPARE(live.NoMatchTable()->currentRow(), 0);
    QVERIFY(live.DetailText()->text().startsWith(QLatin1String("TU2")));
    QTest::mouseClick(matchTab, Qt::LeftButton);
    QVERIFY(live.MatchTable()->isVisible() && !live.NoMatchTable()->isVisible());
    QCOMPARE(live.MatchTable()->currentRow(), 0);
    QVERIFY(live.DetailText()->text().startsWith(QLatin1String("TM1")));

    // With "Refresh Automatically" off a new alarm leaves the details as they
    // are; ticking it again shows the newest at once.
    CustomCheck* refresh = live.RefreshCheck();
    QCOMPARE(refresh->Label()->text(), QStringLiteral("Refresh Automatically"));
    QTest::mouseClick(refresh->CheckBox(), Qt::LeftButton);
    QVERIFY(!refresh->IsChecked());
    add(940002, 0, "TM2");
    // The new alarm takes row 0 and pushes TM1 down to row 1. The selection stays with the alarm
    // and not with the row number.
    QCOMPARE(live.MatchTable()->currentRow(), 1);
    QTest::mouseClick(refresh->CheckBox(), Qt::LeftButton);
    QVERIFY(refresh->IsChecked());
    QCOMPARE(live.MatchTable()->currentRow(), 0);
    QVERIFY(live.DetailText()->text().startsWith(QLatin1String("TM2")));

    // The thin button under the panes folds the record frame away and back.
    QPushButton* hide = live.HideDownButton();
    QCOMPARE(hide->height(), 10);
    // Checked means that the record frame is shown, so a click that unchecks the button hides the
    // frame.
    QVERIFY(hide->isChecked());
    QFrame* records = live.findChild<QFrame*>(QStringLiteral("PanelFrame5"));
    QVERIFY(records && records->isVisible());
    QTest::mouseClick(hide, Qt::LeftButton);
    QVERIFY(!hide->isChecked());
    QVERIFY(!records->isVisible());
    QTest::mouseClick(hide, Qt::LeftButton);
    QVERIFY(records->isVisible());
}

// The test class is defined in a source file and not in a header, so the moc output has to be
// included below. Without it the program would lack the class's meta-object, by which Qt Test
// finds the slots to run.
HALVERN_TEST_MAIN(VehiclePageTest)
#include "tst_vehicle_page.moc"
