// The mixed-traffic page against the library: its tabs follow the user's
// rights, a playing pane subscribes its camera's structured data and the
// reports that arrive fill the live lists (newest ten of each), whose
// snapshots open a details dialog that walks the list.

#include "dialogs/page_messages.h"
#include "library_events.h"
#include "library_under_test.h"
#include "mix/mix_detection_form.h"
#include "mix/mix_live_form.h"
#include "mix/mix_live_items.h"
#include "mix/mix_record_cards.h"
#include "mix/mix_record_detail.h"
#include "mix/mix_record_search.h"
#include "mix/mix_snap_detail.h"
#include "mix/mix_vehicle_detail.h"
#include "panels/live_video_chn_panel.h"
#include "panels/vehicle_plate.h"
#include "service_manager.h"
#include "signal_count.h"
#include "sim_site.h"
#include "store_sql.h"
#include "test_env.h"
#include "texts/vehicle_texts.h"
#include "widgets/combo_box_ex.h"
#include "widgets/custom_datetime_edit.h"
#include "widgets/page_control_bar.h"
#include "widgets/picture_enlarge.h"
#include "widgets/treemodel.h"
#include "widgets/treeviewex.h"

#include "svc_codes.h"
#include "svc_smart.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QtTest>

using HalvernTest::lib;

namespace {

// The picture is one flat colour, so its size is what the tests rely on: the expected label sizes
// are worked out from w and h. QBuffer writes straight into bytes and must be open before save()
// can encode into it.
QByteArray mixTestJpeg(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "JPG");
    return bytes;
}

// The id is repeated in source, so a dialog showing "Cam 3" proves that it holds person 3.
// upperColor 4 with sleeve 2 reads "Red Long Sleeve" in the views; attributes not set here keep
// their defaults, which other checks expect to see as "Unknown Unknown".
CStructPersonInfo mixTestPerson(long long id)
{
    CStructPersonInfo p;
    p.id = id;
    p.source = QStringLiteral("Cam %1").arg(id);
    p.gender = 1;
    p.ageGroup = 3;
    p.upperColor = 4;
    p.sleeve = 2;
    p.personPic.bytes = mixTestJpeg(300, 400);
    return p;
}

// Kind 3 is expected as "Motorcycle" and direction 6 as "Upper Left". There is no picture and no
// gender, so the rider's gender field of the dialog is expected to be empty for this record.
CStructNonMotorVehicleInfo mixTestNonMotor(long long id)
{
    CStructNonMotorVehicleInfo n;
    n.id = id;
    n.kind = 3;
    n.direction = 6;
    n.speed = 2;
    return n;
}

// Plays the library's part: a report reaches the view's observer on "its"
// thread and the queued copy is then taken on this one.
void mixTestReport(MixDetectionLiveForm& view, const CStructDataInfo& info)
{
    // The event carries the address of the report as an integer, so info has to outlive this call.
    // The callers pass locals that stay in scope until the test function ends.
    HalvernTest::deliverEvent(
        &view, CEventBean(SvcEvent::STRUCT_DATA, 0, reinterpret_cast<long long>(&info), 0));
}

// Item views take mouse events on their viewport, and visualRect() answers in viewport
// coordinates, so the cell is scrolled into view before its rectangle is read. Reading it first
// would give the centre of a place the cell has since left.
void mixTestClickCell(QTableWidget* table, int row, int column)
{
    table->scrollTo(table->model()->index(row, column));
    const QRect cell = table->visualRect(table->model()->index(row, column));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
}

} // namespace

// Qt Test runs initTestCase first, then the slots in the order of their declaration, then
// cleanupTestCase. The tests build their own widgets but share one running library, its login
// session, the fixture records and m_pops. A test that changes the login therefore puts the
// administrator back, and a test that checks messages clears m_pops first.
class MixDetectionTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void tabsFollowRights_data();
    void tabsFollowRights();
    void playingPaneSubscribesItsCamera();
    void reportsOfTheLibraryFillTheLists();
    void listsKeepTheNewestTen();
    void liveViewSaysWhatItDidNotShow();
    void facesComeWithTheirPerson();
    void detailsWalkTheList();
    void detailsShowTheScene();
    void picturesFitTheirLabels_data();
    void picturesFitTheirLabels();
    void cellsShowTheirRecord();
    void groupPlaysItsFirstTwo();
    void switchMarksOneSearch();
    void conditionsFollowTheLists_data();
    void conditionsFollowTheLists();
    void timeRangeIsChecked_data();
    void timeRangeIsChecked();
    void pagingBeforeSearchQueriesNothing();
    void faceSearchPagesCardsAndDetails();
    void personAndVehicleSearchesShowTheirRecords();
    void vehicleFoundByPlateAndMake();
    void vehicleDetailPanel();
    void cleanupTestCase();

private:
    void loginWith(const QList<int>& rights);

    // Both ids stay -1 until initTestCase has asked the library which of the two cameras delivers
    // structured data.
    CHN_ID m_structured = -1;
    CHN_ID m_plain = -1;
    // Message texts arrive here through the sink set in initTestCase, in the order in which they
    // are raised. The list grows across tests until one of them clears it.
    QStringList m_pops;
    QDateTime m_fixtureDay; // a day whose records the test wrote itself
};

// The list {-1} is a marker for the administrator and ends the function after the admin login. Any
// other list becomes the menu rights of a new operator, who is added from the admin session and
// then logged in, so the function leaves the session with whoever was asked for.
void MixDetectionTest::loginWith(const QList<int>& rights)
{
    lib()->SessionLogout();
    QCOMPARE(HalvernTest::loginAdmin(), 0);
    if (rights == QList<int>{-1})
        return;
    // The counter outlives the call, so each operator gets a name of its own: mixuser1, mixuser2
    // and so on. Admin logins return before this point and use up no number.
    static int n = 0;
    CUserBean u;
    u.name = QStringLiteral("mixuser%1").arg(++n).toStdString();
    u.password = "Mix-Pw-123";
    u.level = USER_LEVEL_OPERATOR;
    u.menuRights = std::list<int>(rights.begin(), rights.end());
    QCOMPARE(lib()->UserAddElement(u), 0);
    QCOMPARE(lib()->SessionLogout(), 0);
    QCOMPARE(lib()->SessionLogin(u.name.c_str(), u.password.c_str(), 0), 0);
}

void MixDetectionTest::initTestCase()
{
    // The site is described before the service starts. One of the two cameras delivers structured
    // data and the other does not, which gives the tests a positive and a negative case. The tests
    // that wait for live reports depend on the simulator detecting often enough to fill their
    // lists within 15000 ms.
    HalvernTest::writeSite({{"Recorders", 0},
                            {"Cameras", 2},
                            {"OfflineCameras", ""},
                            {"StructuredCameras", "1"},
                            {"DetectionsPerMinute", 1200}});
    QCOMPARE(lib()->StartupService(), 0);
    QCOMPARE(HalvernTest::loginAdmin(), 0);
    const QList<long long> cams = HalvernTest::onlineCameras(2);
    QCOMPARE(cams.size(), 2);
    for (long long chn : cams) {
        CBehaviorChannelInfo info;
        // The conditional yields one of the two members as the target of the assignment. Should
        // both cameras answer alike, the other member would keep its -1 and the check after the
        // loop would stop the run here instead of letting later tests fail obscurely.
        QCOMPARE(lib()->GetBehaviorChannelInfo(chn, info), 0);
        (info.structData == 1 ? m_structured : m_plain) = chn;
    }
    QVERIFY(m_structured != -1 && m_plain != -1);
    // The sink takes the place of message boxes a user would have to close and records their text
    // for comparison. It captures this, so cleanupTestCase has to remove it again.
    PageMessages::SetPopSink([this](int, const QString& text) { m_pops << text; });

    // Three days back, away from what the simulator records now: 20 faces a
    // minute apart, 7 persons and non-motor vehicles, 2 vehicles.
    m_fixtureDay = QDateTime(QDate::currentDate().addDays(-3), QTime(0, 0, 0));
    // t0 is nine hours after midnight of the fixture day. Faces lie at t0 + 0 to 19 minutes,
    // persons and non-motor vehicles at t0 + 2 h to 2 h 6 min, vehicles at t0 + 3 h and one minute
    // later. The searches list the newest first, so the last row written of a kind comes out on
    // top.
    const qint64 t0 = m_fixtureDay.toSecsSinceEpoch() + 9 * 3600;
    QString sql = QStringLiteral("BEGIN;");
    // The values must begin with kind, time, camera and source, in the order of the fixed columns;
    // the caller's own columns follow. Both texts go into one arg() call, so a percent sign inside
    // the first cannot be taken for the place of the second.
    auto row = [&](const QString& columns, const QString& values) {
        sql += QStringLiteral("INSERT INTO struct_records(kind, time, chn_id, source, %1) "
                              "VALUES(%2);")
                   .arg(columns, values);
    };
    // i % 2 + 1 alternates the gender between 1 and 2. The newest face has i = 19 and so gender 2,
    // which is why the face search expects "Female" on its first card.
    for (int i = 0; i < 20; ++i)
        row(QStringLiteral("gender, age_group, glasses"),
            QStringLiteral("1, %1, %2, 'Gate Camera', %3, 3, 2")
                .arg(t0 + 60 * i)
                .arg(m_structured)
                .arg(i % 2 + 1));
    // The first three rows are kind 0 without a vehicle, the last four are kind 2 with
    // nonmotor_kind 1. The person search finds all seven, and narrowing it to "Bicycle" leaves the
    // four.
    for (int i = 0; i < 7; ++i)
        row(QStringLiteral("gender, upper_color, sleeve, speed, direction, nonmotor_kind"),
            QStringLiteral("%1, %2, %3, 'Gate Camera', 2, 4, 1, 4, 2, %4")
                .arg(i < 3 ? 0 : 2)
                .arg(t0 + 7200 + 60 * i)
                .arg(m_structured)
                .arg(i < 3 ? 0 : 1));
    // Vehicle type 28 is what the list entry "Unknown" asks for, and plate colour 0 is shown as
    // "Black". This row must be found by that type alone, while the next one, of type 9, has to be
    // filtered out.
    row(QStringLiteral("vehicle_type, vehicle_color, plate_type, plate_color, plate, logo, speed"),
        QStringLiteral("3, %1, %2, 'Gate Camera', 28, 18, 21, 0, 'B7K2Q9', '12', 3")
            .arg(t0 + 10800)
            .arg(m_structured));
    row(QStringLiteral("vehicle_type, vehicle_color, plate_type, plate_color, plate, logo, speed"),
        QStringLiteral("3, %1, %2, 'Gate Camera', 9, 0, 1, 5, 'C1D2E3', '7', 2")
            .arg(t0 + 10860)
            .arg(m_structured));
    sql += QStringLiteral("COMMIT;");
    // The statements between BEGIN and COMMIT form one transaction. The UTF-8 copy is a temporary
    // that lives until runOnStore() has returned, so the pointer stays valid for the call.
    QVERIFY(HalvernTest::runOnStore(sql.toUtf8().constData()));
}

void MixDetectionTest::cleanupTestCase()
{
    // The sink's lambda points at this test object, so it is taken out before the object goes
    // away.
    PageMessages::SetPopSink(nullptr);
}

void MixDetectionTest::tabsFollowRights_data()
{
    // Each row names the rights to log in with and the tabs expected, in their order on the page.
    // The user of the last row does hold a right, just not one that belongs to this page, so the
    // row tests an ordinary user and not an empty rights list.
    QTest::addColumn<QList<int>>("rights");
    QTest::addColumn<QStringList>("tabs");
    QTest::newRow("admin") << QList<int>{-1}
                           << QStringList{"Realtime Monitoring", "Detection Records"};
    QTest::newRow("live right") << QList<int>{SvcRight::MIXED_TRAFFIC_LIVE}
                                << QStringList{"Realtime Monitoring"};
    QTest::newRow("records right")
        << QList<int>{SvcRight::MIXED_TRAFFIC_RECORDS} << QStringList{"Detection Records"};
    QTest::newRow("no right") << QList<int>{SvcRight::LIVE_VIEW} << QStringList{};
}

void MixDetectionTest::tabsFollowRights()
{
    QFETCH(QList<int>, rights);
    QFETCH(QStringList, tabs);
    MixDetectionForm page;
    // The page is first filled as administrator, who gets both tabs. The login that follows must
    // then take tabs away again; starting directly with the limited user would show merely that
    // they are not added.
    loginWith({-1});
    page.RefreshPage();
    loginWith(rights);
    // The refresh after a relogin drops the tabs of rights the user lacks.
    page.RefreshPage();
    QStringList shown;
    for (int i = 0; i < page.Tabs()->count(); ++i)
        shown << page.Tabs()->tabText(i);
    QCOMPARE(shown, tabs);
    // A QTabWidget without pages reports -1 as its current index. With one or two tabs left, the
    // first must be selected, even when the tab that used to stand before it has gone.
    QCOMPARE(page.Tabs()->currentIndex(), tabs.isEmpty() ? -1 : 0);
    QCOMPARE(page.Tabs()->indexOf(page.LiveView()) >= 0, tabs.contains("Realtime Monitoring"));
    QCOMPARE(page.Tabs()->indexOf(page.RecordsView()) >= 0, tabs.contains("Detection Records"));
    // Removing a tab does not delete its widget, so both views still exist here. They must be
    // hidden, or they would remain visible on the page without a tab to reach them.
    if (tabs.isEmpty())
        QVERIFY(page.LiveView()->isHidden() && page.RecordsView()->isHidden());
    // The session belongs to the whole run, so the tests that follow need the administrator back.
    loginWith({-1});
}

void MixDetectionTest::playingPaneSubscribesItsCamera()
{
    MixDetectionLiveForm view;
    // The channel tree offers only the camera that delivers structured data.
    view.Panel()->Reload();
    QVERIFY(view.Panel()
                ->Model()
                ->FindIndexById(QVariant::fromValue<qlonglong>(m_structured), TREE_NODE_CHANNEL)
                .isValid());
    QVERIFY(!view.Panel()
                 ->Model()
                 ->FindIndexById(QVariant::fromValue<qlonglong>(m_plain), TREE_NODE_CHANNEL)
                 .isValid());

    // The handle stands for a pane but no window is behind it. The test needs no more than the
    // same value in each call, so that the view can match the end of a playback with its start.
    const N_HWND pane = N_HWND(0x5a10);
    QList<qint64> subscribed;
    view.OnPanelPlayChange(VIDEO_PLAY_LIVE, m_structured, pane);
    // The library is asked for its own list of subscriptions, so the test sees what the view
    // really requested and not what the view remembers about it.
    lib()->SmartSubscribeGetList(SMART_SUBSCRIBE_STRUCTURED, subscribed);
    QCOMPARE(subscribed, QList<qint64>{m_structured});
    // Another play type keeps the subscription; "nothing playing" ends it.
    view.OnPanelPlayChange(VIDEO_PLAY_RECORD, m_structured, pane);
    // The list is emptied before each new query, so an entry left from the query before cannot
    // satisfy the check.
    subscribed.clear();
    lib()->SmartSubscribeGetList(SMART_SUBSCRIBE_STRUCTURED, subscribed);
    QCOMPARE(subscribed.size(), 1);
    view.OnPanelPlayChange(VIDEO_PLAY_NONE, m_structured, pane);
    subscribed.clear();
    lib()->SmartSubscribeGetList(SMART_SUBSCRIBE_STRUCTURED, subscribed);
    QVERIFY(subscribed.isEmpty());

    // Closing the page's tab drops every subscription.
    view.OnPanelPlayChange(VIDEO_PLAY_LIVE, m_structured, pane);
    // The pane still counts as playing at this point: no VIDEO_PLAY_NONE was sent before, so
    // Reset() has to end the subscription by itself.
    view.Reset();
    subscribed.clear();
    lib()->SmartSubscribeGetList(SMART_SUBSCRIBE_STRUCTURED, subscribed);
    QVERIFY(subscribed.isEmpty());
}

// The detections a flood made the library drop for the view are counted on
// it until it is cleared.
void MixDetectionTest::liveViewSaysWhatItDidNotShow()
{
    MixDetectionLiveForm view;
    auto* note = view.findChild<QLabel*>(QStringLiteral("RecordsNotShown"));
    QVERIFY(note);
    QVERIFY(note->isHidden());
    // The second argument names the kind of event whose records were dropped and the third how
    // many. The 12 structured records count for this view, the 4 face records sent next do not: a
    // note of "16 captures not shown" would mean that the kind was ignored.
    HalvernTest::deliverEvent(&view,
                              CEventBean(SvcEvent::RECORDS_DROPPED, SvcEvent::STRUCT_DATA, 12, 0));
    HalvernTest::deliverEvent(&view,
                              CEventBean(SvcEvent::RECORDS_DROPPED, SvcEvent::FACE_RECORD, 4, 0));
    QVERIFY(!note->isHidden());
    QCOMPARE(note->text(), QStringLiteral("12 captures not shown"));
    view.Clear();
    QVERIFY(note->isHidden());
}

void MixDetectionTest::reportsOfTheLibraryFillTheLists()
{
    MixDetectionLiveForm view;
    const N_HWND pane = N_HWND(0x5a11);
    view.OnPanelPlayChange(VIDEO_PLAY_LIVE, m_structured, pane);
    // qWaitFor keeps the event loop running, which the reports need to reach the view's lists. The
    // condition asks for two persons, one vehicle and one face, since the simulator decides what
    // it reports and in which order.
    const bool filled = QTest::qWaitFor(
        [&] {
            return view.Persons().size() >= 2 && !view.Vehicles().isEmpty()
                   && !view.Faces().isEmpty();
        },
        15000);
    Q_UNUSED(filled) // the checks below say which list stayed short
    view.OnPanelPlayChange(VIDEO_PLAY_NONE, m_structured, pane);
    // Playback has ended and no event loop runs during the checks, so the lists and the table
    // cannot change between two comparisons.
    QVERIFY(view.Persons().size() >= 2);
    QVERIFY(!view.Vehicles().isEmpty());
    // A face comes with the person who carries it, so the face list fills too.
    QVERIFY(!view.Faces().isEmpty());
    QCOMPARE(view.FaceList()->count() > 0, true);
    // Persons fill row 0 and vehicles row 1 of the same table, so the longer list decides the
    // number of columns. With four persons and two vehicles there would be four columns.
    QCOMPARE(view.Table()->columnCount(), qMax(view.Persons().size(), view.Vehicles().size()));
    // Row 1, column 0 is the newest vehicle, which is the first element of Vehicles(). The cell is
    // a widget laid into the table, so it has to be cast back before its values can be read.
    auto* cell = qobject_cast<MixDetectionLiveFormInfo*>(view.Table()->cellWidget(1, 0));
    QVERIFY(cell);
    QCOMPARE(cell->Title(0), QStringLiteral("Plate No."));
    QCOMPARE(cell->Value(0), view.Vehicles().first().plate);
    QVERIFY(!cell->Value(0).isEmpty());
    // The simulator draws the pictures it reports.
    QVERIFY(!cell->MainPicture()->pixmap(Qt::ReturnByValue).isNull());

    view.Clear();
    QVERIFY(view.Persons().isEmpty() && view.Vehicles().isEmpty());
    QCOMPARE(view.Table()->rowCount(), 0);
}

void MixDetectionTest::listsKeepTheNewestTen()
{
    MixDetectionLiveForm view;
    // All twelve persons arrive in one report, where a later entry counts as newer. The list must
    // hold ids 12 down to 3: the two oldest, 1 and 2, fall out.
    CStructDataInfo twelve;
    for (int i = 1; i <= 12; ++i)
        twelve.persons.append(mixTestPerson(i));
    mixTestReport(view, twelve);
    QCOMPARE(view.Persons().size(), 10);
    QCOMPARE(view.Persons().first().person.id, 12LL);
    QCOMPARE(view.Persons().last().person.id, 3LL);
    QCOMPARE(view.Table()->columnCount(), 10);
    // The item under the cell widget carries the record's key: the id, a dollar sign and the kind,
    // 0 for a person and 2 for a non-motor vehicle. Persons and non-motor vehicles share this row,
    // so the kind keeps equal ids apart.
    QCOMPARE(view.Table()->item(0, 0)->data(Qt::UserRole).toString(), QStringLiteral("12$0"));

    // A non-motor vehicle and a motor vehicle: both rows, the longer list sets the columns.
    CStructDataInfo both;
    // This id is 2 to the power of 32 and does not fit into 32 bits. A key built from a shortened
    // id would read "0$2" and not "4294967296$2".
    both.nonMotors.append(mixTestNonMotor(4294967296LL));
    CStructVehicleInfo car;
    car.id = 77;
    car.plate = QStringLiteral("QX12345");
    both.vehicles.append(car);
    mixTestReport(view, both);
    QCOMPARE(view.Persons().first().key, QStringLiteral("4294967296$2"));
    // The non-motor vehicle takes the first place in the shared list of ten, which pushes out
    // person 3. Person 4 is now the oldest one left.
    QCOMPARE(view.Persons().last().person.id, 4LL);
    QCOMPARE(view.Vehicles().size(), 1);
    QCOMPARE(view.Table()->columnCount(), 10);
    auto* first = qobject_cast<MixDetectionLiveFormInfo*>(view.Table()->cellWidget(0, 0));
    QCOMPARE(first->Title(5), QStringLiteral("Vehicle Type"));
    QCOMPARE(first->Value(5), QStringLiteral("Motorcycle"));
    // Vehicles have the row to themselves, so their key is the bare id and needs no kind.
    QCOMPARE(view.Table()->item(1, 0)->data(Qt::UserRole).toLongLong(), 77LL);
    // One vehicle stands beside ten persons, so the vehicle row has nine cells without a record,
    // and those carry no item at all.
    QVERIFY(!view.Table()->item(1, 1));
}

void MixDetectionTest::facesComeWithTheirPerson()
{
    MixDetectionLiveForm view;
    CStructFaceInfo f1, f2;
    f1.id = 1;
    f2.id = 2;
    f1.ageGroup = 2;
    CStructDataInfo facesOnly;
    // A report with faces but without a person must leave both the stored faces and the visible
    // list empty.
    facesOnly.faces = {f1, f2};
    mixTestReport(view, facesOnly);
    QVERIFY(view.Faces().isEmpty());
    QCOMPARE(view.FaceList()->count(), 0);

    // The copy keeps the two faces, so the added person is the one difference between the report
    // that is ignored and the report that is shown.
    CStructDataInfo withPerson = facesOnly;
    withPerson.persons.append(mixTestPerson(5));
    mixTestReport(view, withPerson);
    QCOMPARE(view.Faces().size(), 2);
    // Both faces are stored, but the report adds a single entry to the visible list, for its first
    // face with id 1. The counts of Faces() and FaceList() can therefore differ.
    QCOMPARE(view.FaceList()->count(), 1);
    QCOMPARE(view.FaceList()->item(0)->data(Qt::UserRole).toLongLong(), 1LL);
    auto* item = qobject_cast<MixDetectionLiveFormFaceInfo*>(
        view.FaceList()->itemWidget(view.FaceList()->item(0)));
    QVERIFY(item);
    QCOMPARE(item->findChildren<QLabel*>(QStringLiteral("ValueLabel")).first()->text(),
             QStringLiteral("Teenager"));

    // Together with the report above that makes twelve, bringing twelve entries and 24 faces. Both
    // lists are cut to ten independently of each other.
    for (int i = 0; i < 11; ++i)
        mixTestReport(view, withPerson);
    QCOMPARE(view.FaceList()->count(), 10);
    QCOMPARE(view.Faces().size(), 10);
}

void MixDetectionTest::detailsWalkTheList()
{
    MixDetectionLiveForm view;
    // The view is shown at a size that gives the table room, because the test clicks real cells by
    // their position and checks the visibility of the dialog's buttons.
    view.resize(1600, 900);
    view.show();
    CStructDataInfo report;
    report.persons = {mixTestPerson(1), mixTestPerson(2), mixTestPerson(3)};
    report.nonMotors = {mixTestNonMotor(9)};
    mixTestReport(view, report);
    // Newest first: non-motor 9, persons 3, 2, 1.
    QCOMPARE(view.Persons().size(), 4);
    // Column 3 is the oldest of the four records, person 1. btnPre steps towards newer records and
    // btnNext towards older ones, so from here only btnPre may be offered.
    mixTestClickCell(view.Table(), 0, 3);
    MixDetectLiveFormSnapDetail* dlg = view.Detail();
    QVERIFY(dlg->isVisible());
    QCOMPARE(dlg->size(), QSize(810, 551));
    QCOMPARE(dlg->KindShown(), int(MIXDETECTION_TYPE_PERSON));
    QCOMPARE(dlg->Field("AlarmSourceEdit"), QStringLiteral("Cam 1"));
    auto* pre = dlg->findChild<QPushButton*>(QStringLiteral("btnPre"));
    auto* next = dlg->findChild<QPushButton*>(QStringLiteral("btnNext"));
    QVERIFY(pre->isVisible());
    QVERIFY(!next->isVisible());
    // The rows of the dialog get their titles from the kind shown. For a person, the edit named
    // Age_Edit therefore holds the upper garment, so go by the title and not by the widget's name.
    QCOMPARE(dlg->FaceRowTitle(2), QStringLiteral("Upper Garment"));
    QCOMPARE(dlg->Field("Age_Edit"), QStringLiteral("Red Long Sleeve"));

    // Two steps lead from person 1 over person 2 to person 3. The third, below, reaches non-motor
    // vehicle 9, the newest record, where btnPre has to disappear.
    QTest::mouseClick(pre, Qt::LeftButton);
    QTest::mouseClick(pre, Qt::LeftButton);
    QCOMPARE(dlg->Field("AlarmSourceEdit"), QStringLiteral("Cam 3"));
    QTest::mouseClick(pre, Qt::LeftButton);
    // Stepping from a person to the non-motor vehicle switches the block;
    // a visible dialog keeps its size.
    QCOMPARE(dlg->KindShown(), int(MIXDETECTION_TYPE_NONMOTOR));
    QCOMPARE(dlg->size(), QSize(810, 551));
    QVERIFY(!pre->isVisible());
    QVERIFY(next->isVisible());
    QVERIFY(dlg->findChild<QWidget*>(QStringLiteral("NonMotorVehicleWig"))->isVisible());
    QVERIFY(!dlg->findChild<QWidget*>(QStringLiteral("frameSnapInfo"))->isVisible());
    QCOMPARE(dlg->Field("NonMotorVehicleDirectionLab"), QStringLiteral("Upper Left"));
    QCOMPARE(dlg->Field("NonVePrGender"), QString());
    QTest::mouseClick(next, Qt::LeftButton);
    QCOMPARE(dlg->KindShown(), int(MIXDETECTION_TYPE_PERSON));

    // A face after a person hides the shoe and bag rows and shows the face picture.
    CStructDataInfo faceReport;
    CStructFaceInfo face;
    face.id = 40;
    face.glasses = 2;
    faceReport.faces = {face};
    faceReport.persons = {mixTestPerson(41)};
    mixTestReport(view, faceReport);
    // The click on a face reuses the dialog that is still open, so dlg stays the right pointer.
    // The dialog now walks the face list instead of the person list, and that list has one entry.
    QTest::mouseClick(view.FaceList()->viewport(), Qt::LeftButton, {},
                      view.FaceList()->visualItemRect(view.FaceList()->item(0)).center());
    QCOMPARE(dlg->KindShown(), int(MIXDETECTION_TYPE_FACE));
    QVERIFY(!dlg->IsFieldShown("ShoeEdit"));
    QVERIFY(!dlg->IsFieldShown("lineEdit_7"));
    QCOMPARE(dlg->Field("GlassesEdit"), QStringLiteral("Sunglasses"));
    // The only face: only Close.
    QVERIFY(!pre->isVisible() && !next->isVisible());
    QTest::mouseClick(dlg->findChild<QPushButton*>(QStringLiteral("btnCancel")), Qt::LeftButton);
    QVERIFY(!dlg->isVisible());
}

void MixDetectionTest::detailsShowTheScene()
{
    MixDetectLiveFormSnapDetail dlg;
    CStructPersonInfo person = mixTestPerson(1);
    // A reference to nothing: the placeholder on grey.
    dlg.SetPersonInfo(person, false, false);
    QVERIFY(!dlg.Scene()->Label()->pixmap(Qt::ReturnByValue).isNull());
    QCOMPARE(dlg.Scene()->Label()->palette().color(QPalette::Window), QColor(187, 187, 187));

    // A record the simulator stored resolves to its scene, 614 wide.
    CAlarmQueryCond cond;
    cond.pageSize = 1;
    const QDateTime now = QDateTime::currentDateTime();
    // The end lies 60 seconds ahead because the query below is repeated for up to 15 seconds. With
    // the end at the present moment, a face stored during the wait would fall outside the range.
    for (const auto& bound :
         {std::make_pair(3, now.addDays(-1)), std::make_pair(4, now.addSecs(60))}) {
        CAlarmQueryCondItem item;
        item.condCode = 5;
        item.opCode = bound.first;
        item.value = std::to_string(bound.second.toSecsSinceEpoch());
        cond.items.push_back(item);
    }
    int total = 0;
    QList<CStructFaceRecordLogInfo> faces;
    // The simulator may not have stored a face yet, so the same query is repeated until one turns
    // up. If none does, the check fails here, before faces.first() would read from an empty list.
    QVERIFY(QTest::qWaitFor(
        [&] {
            lib()->GetFaceRecordByDetail(cond, total, faces);
            return !faces.isEmpty();
        },
        15000));
    CStructFaceInfo face;
    face.scene = faces.first().scene;
    dlg.SetFaceInfo(face, false, true);
    const QPixmap scene = dlg.Scene()->Label()->pixmap(Qt::ReturnByValue);
    QCOMPARE(scene.width(), 614);
    // The face has been given a scene and nothing else, so its unset gender has to be shown as
    // "Unidentified" and not as an empty field.
    QCOMPARE(dlg.Field("Gender_Edit"), QStringLiteral("Unidentified"));
}

void MixDetectionTest::picturesFitTheirLabels_data()
{
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QSize>("label");
    QTest::addColumn<int>("bound");
    QTest::addColumn<QSize>("shown");
    // The longer side of the picture becomes the bound and the other side follows in proportion:
    // 200 x 100 with bound 100 gives 100 x 50.
    QTest::newRow("wide face") << QSize(200, 100) << QSize(100, 100) << 100 << QSize(100, 50);
    QTest::newRow("tall face") << QSize(100, 200) << QSize(100, 100) << 100 << QSize(50, 100);
    QTest::newRow("square face") << QSize(150, 150) << QSize(100, 100) << 100 << QSize(100, 100);
    // The bound wins over the label: the result is 137 wide although the label has 100. The height
    // is 137 * 240 / 320 = 102.75 and is cut to 102, not rounded up.
    QTest::newRow("wide vehicle") << QSize(320, 240) << QSize(100, 80) << 137 << QSize(137, 102);
    // A picture without a size must give QSize(), which is -1 x -1 and counts as invalid. That
    // differs from 0 x 0, so a caller can tell that there is nothing to scale.
    QTest::newRow("missing") << QSize(0, 0) << QSize(100, 100) << 100 << QSize();
}

void MixDetectionTest::picturesFitTheirLabels()
{
    QFETCH(QSize, picture);
    QFETCH(QSize, label);
    QFETCH(int, bound);
    QFETCH(QSize, shown);
    QCOMPARE(MixPictureFit::Box(picture, label, bound), shown);
}

void MixDetectionTest::cellsShowTheirRecord()
{
    MixDetectionLiveFormFaceInfo faceItem;
    CStructFaceInfo face;
    // 100 x 250 scaled to a height of 100 gives a width of 100 * 100 / 250 = 40, the size expected
    // for the person picture below.
    face.personPic.bytes = mixTestJpeg(100, 250);
    faceItem.SetFaceInfo(face);
    // No face picture: the placeholder at 60 x 60; the person 100 high.
    QCOMPARE(faceItem.FacePicture()->pixmap(Qt::ReturnByValue).size(), QSize(60, 60));
    QCOMPARE(faceItem.PersonPicture()->pixmap(Qt::ReturnByValue).size(), QSize(40, 100));

    // The record cards of the searches.
    CStructFaceRecordLogInfo faceRecord;
    faceRecord.facePic.bytes = mixTestJpeg(100, 200);
    // Gender 7 is not a value the texts know, so it must be shown as "Unidentified" like a missing
    // one.
    faceRecord.gender = 7;
    MixDetectionFaceWig faceCard;
    faceCard.SetData(faceRecord);
    // The face card fits its picture to a height of 186, so 100 x 200 becomes 93 x 186. The person
    // card below uses 154 and gets 77 x 154 from the same picture size.
    QCOMPARE(faceCard.Picture("FacePicLab")->pixmap(Qt::ReturnByValue).size(), QSize(93, 186));
    QCOMPARE(faceCard.Picture("PersonPicLab")->pixmap(Qt::ReturnByValue).size(), QSize(60, 60));
    QCOMPARE(faceCard.Value("GenderLab"), QStringLiteral("Unidentified"));
    CStructNoMotorVheicleRecordLogInfo personRecord;
    personRecord.picture.bytes = mixTestJpeg(100, 200);
    MixDetectionPersonWig personCard;
    personCard.SetData(personRecord);
    QCOMPARE(personCard.Picture("PersonPicLab")->pixmap(Qt::ReturnByValue).size(), QSize(77, 154));
    // The age group of this record was not set, and here that gives an empty text, unlike the
    // gender on the face card above.
    QCOMPARE(personCard.Value("AgeLab"), QString());

    MixDetectionLiveFormInfo cell;
    cell.SetPersonInfo(mixTestPerson(1));
    // 300 x 400 at a height of 137 gives a width of 102.75, cut to 102, by the same rule as in
    // picturesFitTheirLabels.
    QCOMPARE(cell.MainPicture()->pixmap(Qt::ReturnByValue).size(), QSize(102, 137));
    QCOMPARE(cell.Value(2), QStringLiteral("Red Long Sleeve"));
    QCOMPARE(cell.Value(3), QStringLiteral("Unknown Unknown"));
    QVERIFY(cell.SecondPicture()->isHidden());
    // The face kind is not a cell's: nothing changes.
    CStructFaceInfo other;
    cell.SetSnapInfo(MixDetectionSnapInfo(other));
    // "Hairstyle" is a title of the person set before. It must still be there after the face was
    // offered, which shows that the call left the cell as it was.
    QCOMPARE(cell.Title(5), QStringLiteral("Hairstyle"));

    // The vehicle goes into the cell that still shows a person. The second picture must appear,
    // and the main picture must fall back to the 60 x 60 placeholder, as the vehicle has none; a
    // size of 102 x 137 would mean the person's picture was left behind.
    CStructVehicleInfo car;
    car.plate = QStringLiteral("QA00001");
    car.vehicleType = 27;
    car.logo = QStringLiteral("no-such-make");
    cell.SetMotorVehicleInfo(car);
    QVERIFY(!cell.SecondPicture()->isHidden());
    QCOMPARE(cell.Value(0), QStringLiteral("QA00001"));
    QCOMPARE(cell.Value(1), QStringLiteral("Other"));
    QCOMPARE(cell.Value(3), QString());
    QCOMPARE(cell.MainPicture()->pixmap(Qt::ReturnByValue).size(), QSize(60, 60));
}

void MixDetectionTest::groupPlaysItsFirstTwo()
{
    MixDetectionLiveForm view;
    HalvernTest::SignalCount played(&view, &MixDetectionLiveForm::play_group);
    std::list<CHN_ID> none;
    emit view.Panel()->play_group(none);
    QCOMPARE(played.count(), 0);
    std::list<CHN_ID> five = {11, 12, 13, 14, 15};
    emit view.Panel()->play_group(five);
    QCOMPARE(played.count(), 1);
    // The signal passes the list by reference, so the view shortens the caller's own list to its
    // first two cameras. An empty group is not passed on at all, as the count of 0 above shows.
    QCOMPARE(five, (std::list<CHN_ID>{11, 12}));
}

namespace {

// Turns the items into tuples that QCOMPARE can compare as one list. The order of the items is
// kept, so a search that sends the right conditions in another order fails too.
QList<std::tuple<int, int, std::string>> mixTestItems(const CAlarmQueryCond& cond)
{
    QList<std::tuple<int, int, std::string>> out;
    for (const CAlarmQueryCondItem& it : cond.items)
        out << std::make_tuple(it.condCode, it.opCode, it.value);
    return out;
}

// The entry is looked up by the text the user reads, so the tests do not depend on positions in
// the list. A missing list or text ends this helper before the box is used and names what was not
// found.
void mixTestChoose(MixRecordSearch* search, const char* list, const QString& text)
{
    CustomBaseComboBox* box = search->List(list);
    QVERIFY2(box, list);
    const int index = box->findText(text);
    QVERIFY2(index >= 0, qPrintable(text));
    box->setCurrentIndex(index);
}

void mixTestRange(MixRecordSearch* search, const QDateTime& from, const QDateTime& to)
{
    search->StartEdit()->setDateTime(from);
    search->EndEdit()->setDateTime(to);
}

} // namespace

void MixDetectionTest::switchMarksOneSearch()
{
    MixDetectionVideoStructForm records;
    // The pages stand in a fixed order on the stack: 0 for vehicles, 1 for persons, 2 for faces.
    // The person search is the one shown at the start, and conditionsFollowTheLists picks its
    // pages by the same numbers.
    QCOMPARE(records.Stack()->currentIndex(), 1);
    QVERIFY(records.PersonButton()->isChecked());
    // The second click falls on a button that is already checked. It must stay checked; a plain
    // toggle would leave the face page showing with no button marked.
    QTest::mouseClick(records.FaceButton(), Qt::LeftButton);
    QTest::mouseClick(records.FaceButton(), Qt::LeftButton);
    QCOMPARE(records.Stack()->currentWidget(), static_cast<QWidget*>(records.FaceSearch()));
    QVERIFY(records.FaceButton()->isChecked());
    QVERIFY(!records.PersonButton()->isChecked());
    QVERIFY(!records.VehicleButton()->isChecked());
    QTest::mouseClick(records.VehicleButton(), Qt::LeftButton);
    QCOMPARE(records.Stack()->currentWidget(), static_cast<QWidget*>(records.VehicleSearch()));
    QVERIFY(records.VehicleButton()->isChecked() && !records.FaceButton()->isChecked());
}

using MixItems = QList<std::tuple<int, int, std::string>>;
// The macro cannot take a type with commas in it, so the alias stands in for the list of tuples.
// The declaration lets the list travel as a column of test data and be read back by QFETCH.
Q_DECLARE_METATYPE(MixItems)

void MixDetectionTest::conditionsFollowTheLists_data()
{
    QTest::addColumn<int>("search");
    QTest::addColumn<QStringList>("choices"); // list=text pairs
    QTest::addColumn<QString>("channel");
    QTest::addColumn<MixItems>("leading"); // the items before the time items
    // Lists left on "All" and an empty channel text add no condition, so the time items are all
    // that is sent.
    QTest::newRow("face, all") << 2 << QStringList{} << QString() << MixItems{};
    // The two spaces are sent unchanged, neither trimmed nor treated as empty. "Unidentified" is
    // sent as gender 0, so the value zero must not be mistaken for "All", which sends nothing.
    QTest::newRow("face, spaces and unidentified")
        << 2 << QStringList{"oGenderbox=Unidentified", "oGlassesBox=Sunglasses"} << "  "
        << MixItems{{4, 5, "  "}, {17, 0, "0"}, {42, 0, "2"}};
    QTest::newRow("person, all") << 1 << QStringList{} << QString() << MixItems{};
    // The choices are made in another order than the items are expected in: gender is chosen last
    // and comes first. The order of the conditions is set by the page and not by the user's
    // clicks.
    QTest::newRow("person, vehicle attributes last")
        << 1
        << QStringList{"oDirectionBox=Upward", "oSpeedbox=Fast", "oDrivingTypebox=Bicycle",
                       "oGenderbox=Male"}
        << QString() << MixItems{{17, 0, "1"}, {51, 0, "4"}, {52, 0, "1"}, {40, 0, "2"}};
    // The vehicle search sends the item with code 54 even when nothing has been chosen, so its
    // list of conditions begins with it in both rows.
    QTest::newRow("vehicle, all") << 0 << QStringList{} << QString() << MixItems{{54, 5, "1"}};
    // "Unknown" is a choice of its own here and differs by list: 28 for the vehicle type and 0 for
    // the speed. Black plates are also 0, and each of these zeros must reach the query.
    QTest::newRow("vehicle, unknown type and colours")
        << 0
        << QStringList{"VehicleCorBox=" + VehicleTexts::VehicleColorText(18),
                       "VehicleTypeBox=Unknown", "PlateCorBox=Black", "SpeedBox=Unknown"}
        << QString("Gate") << MixItems{{54, 5, "1"}, {4, 5, "Gate"}, {21, 0, "28"},
                                       {22, 0, "0"}, {51, 0, "0"},   {24, 0, "18"}};
}

void MixDetectionTest::conditionsFollowTheLists()
{
    QFETCH(int, search);
    QFETCH(QStringList, choices);
    QFETCH(QString, channel);
    QFETCH(MixItems, leading);
    MixDetectionVideoStructForm records;
    // The three searches share the base class MixRecordSearch, so one test body can drive any of
    // them through the stack.
    auto* page = qobject_cast<MixRecordSearch*>(records.Stack()->widget(search));
    for (const QString& c : choices)
        mixTestChoose(page, c.section('=', 0, 0).toLatin1().constData(), c.section('=', 1));
    page->ChannelEdit()->setText(channel);
    mixTestRange(page, m_fixtureDay, m_fixtureDay.addSecs(86399));
    QTest::mouseClick(page->findChild<QPushButton*>(QStringLiteral("queryBtn")), Qt::LeftButton);
    MixItems expected = leading;
    // Every search ends with three time items: the start, the end and a third with an empty value.
    // 86399 seconds after midnight is 23:59:59, so the range covers the whole fixture day.
    expected << std::make_tuple(5, 3, std::to_string(m_fixtureDay.toSecsSinceEpoch()))
             << std::make_tuple(5, 4, std::to_string(m_fixtureDay.toSecsSinceEpoch() + 86399))
             << std::make_tuple(5, 7, std::string());
    QCOMPARE(mixTestItems(page->Condition()), expected);
    QCOMPARE(page->Condition().pageSize, 20);
    QCOMPARE(page->Condition().startIndex, 0);
    // Reset puts the lists back on "All" and leaves the results.
    const int shown = page->RecordCount();
    QTest::mouseClick(page->findChild<QPushButton*>(QStringLiteral("resetBtn")), Qt::LeftButton);
    QVERIFY(page->ChannelEdit()->text().isEmpty());
    // Boxes whose first entry is not "All" are passed over, because the page can hold combo boxes
    // that are not search conditions.
    for (CustomBaseComboBox* box : page->findChildren<CustomBaseComboBox*>())
        if (box->findText(QStringLiteral("All")) == 0)
            QCOMPARE(box->currentIndex(), 0);
    QCOMPARE(page->RecordCount(), shown);
}

void MixDetectionTest::timeRangeIsChecked_data()
{
    QTest::addColumn<qint64>("span");
    QTest::addColumn<QString>("message");
    QTest::newRow("equal") << qint64(0) << "The start time should be earlier than the end time.";
    // 604800 is 7 * 86400, so a span of exactly one week is still allowed and one second more is
    // refused. An equal start and end is refused as well.
    QTest::newRow("a week") << qint64(604800) << QString();
    QTest::newRow("a week and a second")
        << qint64(604801) << "The search time should not exceed one week.";
}

void MixDetectionTest::timeRangeIsChecked()
{
    QFETCH(qint64, span);
    QFETCH(QString, message);
    MixDetectionFace page;
    m_pops.clear();
    // Ends with the fixture day, before anything the simulator records now.
    const QDateTime to = m_fixtureDay.addSecs(86399);
    // The end stays fixed and the start moves back by the span, so the fixture day's records lie
    // inside the allowed week.
    mixTestRange(&page, to.addSecs(-span), to);
    QTest::mouseClick(page.findChild<QPushButton*>(QStringLiteral("queryBtn")), Qt::LeftButton);
    QCOMPARE(m_pops, message.isEmpty() ? QStringList{} : QStringList{message});
    // A refused range must not leave conditions behind: they are stored just when the search
    // really runs, which paging relies on later.
    QCOMPARE(page.Condition().items.empty(), !message.isEmpty());
    if (message.isEmpty())
        QCOMPARE(page.PageBar()->GetTotalCount(), 20u);

    // "Last 7 days" is six days back to the end of today, and searches nothing by itself.
    MixDetectionFace quick;
    QTest::mouseClick(quick.findChild<QPushButton*>(QStringLiteral("btnLast7Days")),
                      Qt::LeftButton);
    // Today counts as one of the seven days, so the start is six days back. From there to 23:59:59
    // today is 604799 seconds when no clock change falls in between, just inside the limit of one
    // week.
    QCOMPARE(quick.StartEdit()->dateTime(),
             QDateTime(QDate::currentDate().addDays(-6), QTime(0, 0, 0)));
    QCOMPARE(quick.EndEdit()->dateTime(), QDateTime(QDate::currentDate(), QTime(23, 59, 59)));
    QVERIFY(quick.Condition().items.empty());
}

void MixDetectionTest::pagingBeforeSearchQueriesNothing()
{
    MixDetectionFace page;
    m_pops.clear();
    // The page bar asks for 30 records from index 0, but no search has stored its conditions yet.
    // The request has to be dropped entirely: the page size stays 0, nothing is listed and no
    // message appears.
    emit page.PageBar()->page_search(0, 30);
    QVERIFY(page.Condition().items.empty());
    QCOMPARE(page.Condition().pageSize, 0);
    QCOMPARE(page.RecordCount(), 0);
    QVERIFY(m_pops.isEmpty());
}

void MixDetectionTest::faceSearchPagesCardsAndDetails()
{
    MixDetectionFace page;
    page.resize(1500, 900);
    page.show();
    mixTestRange(&page, m_fixtureDay, m_fixtureDay.addSecs(86399));
    QTest::mouseClick(page.findChild<QPushButton*>(QStringLiteral("queryBtn")), Qt::LeftButton);
    QCOMPARE(page.RecordCount(), 20);
    QCOMPARE(page.PageBar()->GetTotalCount(), 20u);
    // Four cards a row and one empty row more.
    QCOMPARE(page.Table()->rowCount(), 6);
    QVERIFY(!page.Table()->item(5, 0));
    auto* card = qobject_cast<MixDetectionFaceWig*>(page.Table()->cellWidget(0, 0));
    QVERIFY(card);
    QCOMPARE(card->Value("ChnNamelab"), QStringLiteral("Gate Camera"));
    QCOMPARE(card->Value("AgeLab"), QStringLiteral("Youth"));
    // Newest first: the twentieth face, gender 2.
    QCOMPARE(card->Value("GenderLab"), QStringLiteral("Female"));

    // An empty cell opens nothing; a card opens the details at 900 x 551.
    emit page.Table()->cellDoubleClicked(5, 0);
    // The dialog is created when a record is first opened, so a null pointer proves that the
    // double click on the empty cell did nothing.
    QVERIFY(!page.Detail());
    emit page.Table()->cellDoubleClicked(0, 0);
    MixDetectionNoVehDetail* dlg = page.Detail();
    QVERIFY(dlg && dlg->isVisible());
    QCOMPARE(dlg->size(), QSize(900, 551));
    auto* last = dlg->findChild<QPushButton*>(QStringLiteral("LastBtn"));
    auto* next = dlg->findChild<QPushButton*>(QStringLiteral("NextBtn"));
    // The dialog starts at index 0, the newest record. LastBtn leads back to the record before and
    // NextBtn on to the one after, so each is hidden at its own end of the list.
    QVERIFY(!last->isVisible() && next->isVisible());
    // The names of these edits do not follow their content: AgeGroupEdit holds the gender and
    // GenderEdit the age group. Both values agree with the card that was opened.
    QCOMPARE(dlg->Field("AgeGroupEdit"), QStringLiteral("Female"));
    QCOMPARE(dlg->Field("GenderEdit"), QStringLiteral("Youth"));
    QCOMPARE(dlg->Field("lineEdit_2"), QStringLiteral("Youth"));
    QVERIFY(!dlg->IsFieldShown("NoVeSpeedLab"));
    // The simulator resolves the stored record's scene.
    QCOMPARE(dlg->Scene()->Label()->pixmap(Qt::ReturnByValue).width(), 614);
    // Row 4, column 3 is record 4 * 4 + 3 = 19, the last of the twenty. The dialog that is already
    // open takes it over, so last and next remain the right buttons.
    emit page.Table()->cellDoubleClicked(4, 3);
    QCOMPARE(page.DetailIndex(), 19);
    QVERIFY(last->isVisible() && !next->isVisible());
    QTest::mouseClick(last, Qt::LeftButton);
    QCOMPARE(page.DetailIndex(), 18);
    QVERIFY(next->isVisible());

    // Another per-page choice asks page 1 again with the same items.
    const auto items = mixTestItems(page.Condition());
    emit page.PageBar()->page_search(0, 30);
    QCOMPARE(page.Condition().pageSize, 30);
    QCOMPARE(mixTestItems(page.Condition()), items);
    QCOMPARE(page.Table()->rowCount(), 6);
    // The arguments are the start index and the page size. From index 16 on, four of the twenty
    // faces are left although eight were asked for, and 4 / 4 + 1 gives two rows.
    emit page.PageBar()->page_search(16, 8);
    QCOMPARE(page.RecordCount(), 4);
    QCOMPARE(page.Table()->rowCount(), 2);

    // The login refresh empties the results; the open dialog stays.
    page.ResetQuery();
    QCOMPARE(page.RecordCount(), 0);
    QCOMPARE(page.Table()->rowCount(), 0);
    QCOMPARE(page.PageBar()->GetTotalCount(), 0u);
    QVERIFY(dlg->isVisible());
    // The results are gone while the dialog still stands at index 18. The click must not reach
    // into the empty list, and the dialog keeps the record it shows.
    QTest::mouseClick(last, Qt::LeftButton);
    QCOMPARE(dlg->Field("GenderEdit"), QStringLiteral("Youth"));
}

void MixDetectionTest::personAndVehicleSearchesShowTheirRecords()
{
    MixDetectionPerson persons;
    mixTestRange(&persons, m_fixtureDay, m_fixtureDay.addSecs(86399));
    QTest::mouseClick(persons.findChild<QPushButton*>(QStringLiteral("queryBtn")), Qt::LeftButton);
    // The search covers persons and non-motor vehicles together: three rows of the one and four of
    // the other from the fixture.
    QCOMPARE(persons.RecordCount(), 7);
    // Five cards a row: 7 records, two rows, the second with two cards.
    QCOMPARE(persons.Table()->rowCount(), 2);
    QVERIFY(persons.Table()->item(1, 1) && !persons.Table()->item(1, 2));
    auto* card = qobject_cast<MixDetectionPersonWig*>(persons.Table()->cellWidget(0, 0));
    QVERIFY(card);
    QCOMPARE(card->Value("CoatLab"), QStringLiteral("Red Short Sleeve"));
    // Row 1, column 1 is record 1 * 5 + 1 = 6, the oldest of the seven, so there is no next record
    // and NextBtn must be hidden.
    emit persons.Table()->cellDoubleClicked(1, 1);
    QCOMPARE(persons.DetailIndex(), 6);
    QCOMPARE(persons.Detail()->size(), QSize(852, 551));
    QVERIFY(persons.Detail()->IsFieldShown("NoVehTypeLab"));
    QVERIFY(!persons.Detail()->findChild<QPushButton*>(QStringLiteral("NextBtn"))->isVisible());

    // The page already holds results from the first search. The new condition must replace them,
    // not narrow or extend what is listed.
    mixTestChoose(&persons, "oDrivingTypebox", QStringLiteral("Bicycle"));
    QTest::mouseClick(persons.findChild<QPushButton*>(QStringLiteral("queryBtn")), Qt::LeftButton);
    QCOMPARE(persons.RecordCount(), 4);
    for (const CStructNoMotorVheicleRecordLogInfo& r : persons.Records())
        QCOMPARE(r.kind, 1);

    MixDetectionVehicle vehicles;
    mixTestRange(&vehicles, m_fixtureDay, m_fixtureDay.addSecs(86399));
    // Of the two fixture vehicles just the one with type 28 matches, so a count of 2 would mean
    // that the type was not sent.
    mixTestChoose(&vehicles, "VehicleTypeBox", QStringLiteral("Unknown"));
    QTest::mouseClick(vehicles.findChild<QPushButton*>(QStringLiteral("queryBtn")), Qt::LeftButton);
    QCOMPARE(vehicles.RecordCount(), 1);
    auto* vcard = qobject_cast<MixDetectionVehicleWig*>(vehicles.Table()->cellWidget(0, 0));
    QCOMPARE(vcard->Value("label_plateno"), QStringLiteral("B7K2Q9"));
    QCOMPARE(vcard->Value("label_vehiclecolor"), VehicleTexts::VehicleColorText(18));
    // The fixture rows store no picture, so this is the size the card gives its placeholder; the
    // face and person cards use 60 x 60 instead.
    QCOMPARE(vcard->Picture("VehiclePicLab")->pixmap(Qt::ReturnByValue).size(), QSize(100, 160));
    emit vehicles.Table()->cellDoubleClicked(0, 0);
    QCOMPARE(vehicles.Detail()->size(), QSize(924, 551));
    QCOMPARE(vehicles.Detail()->Field("oPlateCor"), QStringLiteral("Black"));
    QCOMPARE(vehicles.Detail()->Field("oVheicleType"), QStringLiteral("Unknown"));
    QVERIFY(!vehicles.Detail()->findChild<QPushButton*>(QStringLiteral("LastBtn"))->isVisible());
}

void MixDetectionTest::vehicleFoundByPlateAndMake()
{
    // A vehicle the simulator reported live is found by its plate and make.
    MixDetectionLiveForm view;
    const N_HWND pane = N_HWND(0x5a12);
    view.OnPanelPlayChange(VIDEO_PLAY_LIVE, m_structured, pane);
    const bool reported = QTest::qWaitFor([&] { return !view.Vehicles().isEmpty(); }, 15000);
    view.OnPanelPlayChange(VIDEO_PLAY_NONE, m_structured, pane);
    QVERIFY(reported);
    // A copy is taken, so the expected plate and make do not depend on the live view any longer.
    const CStructVehicleInfo seen = view.Vehicles().first();

    MixDetectionVehicle page;
    // The plate entry shows "All" first: the typed characters alone.
    page.Plate()->Edit()->setText(seen.plate);
    // The make dialog runs modally: choose the reported make in it once it shows.
    QTimer chooser;
    bool chosen = false;
    // Clicking the choose button blocks until the modal dialog closes, so the choice has to be
    // made from inside its event loop. The timer fires there; ticks that come before the dialog is
    // visible return and try again 20 ms later.
    QObject::connect(&chooser, &QTimer::timeout, [&] {
        VehicleCarLogoDlg* dlg = page.Brand()->Chooser();
        if (!dlg || !dlg->isVisible())
            return;
        // Stopped before anything is clicked, so a further tick cannot operate the dialog a second
        // time while it is closing.
        chooser.stop();
        TreeModel* makes = dlg->Model();
        for (int i = 0; i < makes->rowCount(); ++i) {
            const QModelIndex at = makes->index(i, 0);
            if (makes->ItemOf(at)->bean.id.toString() == seen.logo)
                dlg->List()->setCurrentIndex(at);
        }
        // If the make is not in the list, the dialog is cancelled rather than left open. Otherwise
        // the click below would never return; this way the test goes on and fails at the check of
        // chosen.
        chosen = makes->GetCurrentItem() != nullptr;
        QTest::mouseClick(dlg->findChild<QPushButton*>(chosen ? QStringLiteral("btnOK")
                                                              : QStringLiteral("btnCancel")),
                          Qt::LeftButton);
    });
    // Started before the click, since nothing after the click runs until the dialog has closed.
    chooser.start(20);
    QTest::mouseClick(page.Brand()->ChooseButton(), Qt::LeftButton);
    QVERIFY(chosen);
    QString brand;
    page.Brand()->GetBrandId(brand);
    QCOMPARE(brand, seen.logo);
    QVERIFY(page.Brand()->ChooseButton()->text() != QStringLiteral("Select"));
    const QDateTime now = QDateTime::currentDateTime();
    // An hour to either side of now covers the reported vehicle without depending on its exact
    // time.
    mixTestRange(&page, now.addSecs(-3600), now.addSecs(3600));
    QTest::mouseClick(page.findChild<QPushButton*>(QStringLiteral("queryBtn")), Qt::LeftButton);
    QVERIFY(page.RecordCount() >= 1);
    // The simulator keeps recording, so more than one record may match. Each one has to contain
    // the plate and carry exactly the chosen make.
    for (const CStructVehicleRecordLogInfo& r : page.Records()) {
        QVERIFY(QString::fromStdString(r.plate).contains(seen.plate));
        QCOMPARE(r.logo, seen.logo);
    }
    // A click on a card shows its record in the side panel.
    MixDectectionVehDetail* side = page.SidePanel();
    page.resize(1500, 900);
    page.show();
    // The click below needs a window that is really laid out, and isVisible() on the side panel is
    // meaningful just while its page is shown.
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QVERIFY(!side->isVisible());
    mixTestClickCell(page.Table(), 0, 0);
    // isVisibleTo() asks whether the panel would be visible whenever its page is, so the result
    // does not depend on the state of the windows above it.
    QVERIFY(side->isVisibleTo(&page));
    const CStructVehicleRecordLogInfo& first = page.Records().first();
    QCOMPARE(side->Value("oNum"), QString::fromStdString(first.plate));
    QCOMPARE(side->Value("oName"), first.source);
    QCOMPARE(side->Value("oVehicleCor"), VehicleTexts::VehicleColorText(first.vehicleColor));
    QVERIFY(!side->Value("oTime").isEmpty());
    QVERIFY(side->PhotoSection()->isVisibleTo(side));
    QVERIFY(!side->Scene()->Label()->pixmap(Qt::ReturnByValue).isNull());
    QCOMPARE(side->Scene()->Label()->width(), 260);

    // "All" forgets the make.
    QTest::mouseClick(page.Brand()->AllButton(), Qt::LeftButton);
    page.Brand()->GetBrandId(brand);
    QVERIFY(brand.isEmpty());
}

void MixDetectionTest::vehicleDetailPanel()
{
    MixDectectionVehDetail panel;
    // The panel is never shown in this test, so isVisible() would be false for all its parts.
    // isVisibleTo(&panel) tells whether a part was hidden on purpose.
    QVERIFY(!panel.PhotoSection()->isVisibleTo(&panel));
    CStructVehicleRecordLogInfo r;
    r.plate = "AB123";
    // Unit 1 adds "mph" to the number, giving "12.5mph". The colour 999 is in no list and must
    // become "Other" instead of an empty or wrong text.
    r.speedValue = 12.5f;
    r.speedUnit = 1;
    r.vehicleColor = 999;
    panel.SetMotorVehicleInfo(r);
    QVERIFY(panel.PhotoSection()->isVisibleTo(&panel));
    // Without a photo the section still appears, with the plate in its caption and the picture
    // itself hidden.
    QCOMPARE(panel.PhotoCaption()->text(), QStringLiteral("Plate No. AB123"));
    QVERIFY(!panel.Photo()->isVisibleTo(&panel));
    QCOMPARE(panel.Value("oSpeed"), QStringLiteral("12.5mph"));
    QCOMPARE(panel.Value("oVehicleCor"), QStringLiteral("Other"));
    QCOMPARE(panel.Value("oReason"), QString());
    QCOMPARE(panel.Value("oBrand"), QString());

    // With a photo the section shows it; units other than 0 and 1 show the number.
    QImage photo(320, 240, QImage::Format_RGB32);
    photo.fill(Qt::gray);
    // The buffer writes the JPEG directly into the record's picture, so the same record can be set
    // again with a photo and everything else unchanged but the speed.
    QBuffer buffer(&r.vehiclePic.bytes);
    buffer.open(QIODevice::WriteOnly);
    photo.save(&buffer, "JPG");
    r.speedValue = 60;
    r.speedUnit = 7;
    panel.SetMotorVehicleInfo(r);
    QCOMPARE(panel.PhotoCaption()->text(), QStringLiteral("Vehicle Photo"));
    QVERIFY(panel.Photo()->isVisibleTo(&panel));
    // 320 x 240 is scaled to half, 160 x 120. The label takes the size of the fitted picture, so
    // no empty border remains around it.
    QCOMPARE(panel.Photo()->Label()->size(), QSize(160, 120));
    // Unit 7 is unknown, so no unit is guessed and the number stands alone. A whole value is shown
    // without decimals, as "60" and not "60.0".
    QCOMPARE(panel.Value("oSpeed"), QStringLiteral("60"));

    // Clearing empties the values; the caption stays as the record left it.
    panel.ClearInfo();
    QCOMPARE(panel.Value("oNum"), QString());
    QCOMPARE(panel.Value("oSpeed"), QString());
    QCOMPARE(panel.PhotoCaption()->text(), QStringLiteral("Vehicle Photo"));
}

HALVERN_TEST_MAIN(MixDetectionTest)
#include "tst_mix_detection.moc"
