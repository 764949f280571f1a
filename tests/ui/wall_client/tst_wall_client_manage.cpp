// The wall-client device management page, its status window and the
// wall-client settings dialog, over a simulated site of 128 cameras (the
// pages' device limit) of which camera 2 does not answer.

#include "fake_clock.h"
#include "library_events.h"
#include "library_under_test.h"
#include "message_answerer.h"
#include "pop_reader.h"
#include "service_manager.h"
#include "sim_site.h"
#include "test_env.h"
#include "wall_client/dev_add_info.h"
#include "wall_client/wall_client_dev_manage_form.h"
#include "wall_client/wall_client_status_window.h"
#include "wall_client/wall_client_sys_config_dlg.h"
#include "when_open.h"
#include "widgets/combo_box_ex.h"
#include "widgets/custom_btn.h"
#include "widgets/custom_check.h"
#include "widgets/ip_edit.h"
#include "widgets/line_edit_ex.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

using HalvernTest::lib;

using HalvernTest::PopCollector;
using HalvernTest::WhenOpen;

namespace {

// Takes the first row whose stored name matches exactly, and -1 when there is none. Callers use
// the result as a model row too, since Devices() and the page's model run in the same order.
int rowOf(WallClientDevManageForm& page, const std::string& name)
{
    for (int r = 0; r < page.Devices().size(); ++r)
        if (page.Devices().at(r).name == name)
            return r;
    return -1;
}

// Presses and releases the left button on a cell, as a click on the row.
void clickCell(QTableView* view, int row, int column, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    // visualRect answers in viewport coordinates, so the click has to go to the viewport and not
    // to the view itself.
    const QRect cell = view->visualRect(view->model()->index(row, column));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, mods, cell.center());
}

} // namespace

// One library session and one site serve all the tests, and Qt Test runs the slots in declaration
// order. Several tests change the site for good: Camera 128 is deleted, "Gate" is added, more rows
// and Camera 010 go later. A test that needs a device count therefore reads it first, and only
// listsTheSiteDevices, which runs before any change, can expect exactly 128.
class WallClientManageTest : public QObject
{
    Q_OBJECT

    QWidget host;

private slots:
    // The site is written before the library starts, and the login needs the started library.
    // MaxEncodingDevices is 200, well above 128, so the refusal in addStopsAtTheLimit comes from
    // the page's own limit and not from the library's.
    void initTestCase()
    {
        HalvernTest::writeSite({{"Recorders", 0},
                                {"Cameras", 128},
                                {"OfflineCameras", "2"},
                                {"MaxEncodingDevices", 200}});
        QCOMPARE(lib()->StartupService(), 0);
        QCOMPARE(HalvernTest::loginAdmin(), 0);
        host.resize(800, 600);
    }

    void cleanupTestCase()
    {
        PopInfo::Release();
        CServiceManager::DelInstance();
    }

    // The status column reads the connection state; the colours follow it.
    void statusTexts_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("online");
        QTest::newRow("0") << 0 << "Online" << true;
        // A connected device can have a state other than 0: 5095 and 5116 read "Online" as well,
        // so a plain test for 0 would call these rows offline.
        QTest::newRow("5095") << 5095 << "Online" << true;
        QTest::newRow("5116") << 5116 << "Online" << true;
        QTest::newRow("3") << 3 << "Offline(incorrect username or password)" << false;
        QTest::newRow("5") << 5 << "Offline(timeout)" << false;
        QTest::newRow("2") << 2 << "Offline(connecting...)" << false;
    }
    void statusTexts()
    {
        QFETCH(int, state);
        QFETCH(QString, text);
        QFETCH(bool, online);
        // The model gets a pointer to this list. Declaring the list first makes it outlive the
        // model, as locals are destroyed in reverse order.
        QList<CDeviceBean> devices;
        CDeviceBean d;
        d.id = 1;
        d.connState = state;
        devices << d;
        WallClientDevManageView view;
        WallClientDevManageModel model(&view, &devices);
        QCOMPARE(model.index(0, 6).data().toString(), text);
        // Readable on its row in the skin: never the row's own colour.
        const QColor ink = model.index(0, 2).data(Qt::ForegroundRole).value<QColor>();
        QVERIFY(ink != model.index(0, 2).data(Qt::BackgroundRole).value<QColor>());
        // Offline text has one fixed ink. For an online row the test asks only that its ink
        // differs from that one, which leaves the online colour free to change with the skin.
        if (!online)
            QCOMPARE(ink, QColor(0x939fb1));
        else
            QVERIFY(ink != QColor(0x939fb1));
    }

    // The site's devices, with the one that does not answer offline.
    void listsTheSiteDevices()
    {
        WallClientDevManageForm page;
        QCOMPARE(page.Devices().size(), 128);
        QCOMPARE(page.NumberLabel()->text(), QStringLiteral("Added Device(128)"));
        const int offline = rowOf(page, "Camera 002");
        // rowOf gives -1 for a missing name, and an index on row -1 is invalid and has no data.
        // Checking here makes a missing camera fail as such and not as a wrong status text.
        QVERIFY(offline >= 0);
        QCOMPARE(page.Model()->index(offline, 6).data().toString(),
                 QStringLiteral("Offline(timeout)"));
        QCOMPARE(page.Model()->index(rowOf(page, "Camera 001"), 6).data().toString(),
                 QStringLiteral("Online"));
        QCOMPARE(page.Model()->index(offline, 3).data().toString(), QStringLiteral("IPC"));
    }

    // 128 encoding devices: the limit, no form; 127: the manual form opens.
    void addStopsAtTheLimit()
    {
        WallClientDevManageForm page;
        PopCollector pops(&host);
        bool opened = false;
        {
            // No form should open here. The watcher records one that does and rejects it. It lives
            // in its own block so that it is gone before the second watcher for the same form type
            // is set up below.
            WhenOpen<DevInFo> form([&](DevInFo* f) {
                opened = true;
                f->reject();
            });
            page.AddButton()->click();
            HalvernTest::deliverLibraryEvents();
        }
        // The flag is read only after the library's events were delivered, so a form opened in
        // answer to one of them would count as well.
        QVERIFY(!opened);
        QCOMPARE(pops.all(), QStringList{"The number of devices reached the upper limit."});

        // The delete goes straight to the library and brings 128 devices down to 127. The same
        // page, not a new one, must then let the next click through, so it may not hold on to the
        // count it started with.
        const long long last = HalvernTest::deviceNamed("Camera 128");
        QCOMPARE(lib()->DevDelElement(last), 0);
        WhenOpen<DevInFo> form([&](DevInFo* f) {
            opened = true;
            f->reject();
        });
        page.AddButton()->click();
        QVERIFY(opened);
    }

    // A manual add reaches the library and the list follows its event.
    void manualAddFromTheForm()
    {
        WallClientDevManageForm page;
        // Read and not written as a number, because addStopsAtTheLimit has already taken a device
        // away.
        const int before = page.Devices().size();
        // The device is put on the simulated network before the form names its address.
        HalvernTest::putOnNetwork(QStringLiteral("10.30.0.7"));
        WhenOpen<DevInFo> form([](DevInFo* f) {
            f->NameEdit()->setText(QStringLiteral("Gate"));
            f->AddressEdit()->SetText(QStringLiteral("10.30.0.7"));
            f->PortEdit()->setText(QStringLiteral("8000"));
            f->UserEdit()->setText(QStringLiteral("admin"));
            f->PasswordEdit()->setText(QStringLiteral("Any-Pw-1"));
            f->OkButton()->click();
        });
        page.AddButton()->click();
        // Tells a form that never opened from an add that failed; without it the first would show
        // only as a wait that runs out below.
        QVERIFY(form.opened);
        // The list changes when the library's event arrives, not within the click, so the count is
        // polled. Only once it has grown does looking for the name make sense.
        QTRY_COMPARE(page.Devices().size(), before + 1);
        QVERIFY(rowOf(page, "Gate") >= 0);
    }

    // Three status changes within 500 ms: one repaint; an unknown id: none.
    void statusChangesRepaintOnce()
    {
        // The clock is replaced before the page exists, so that the page runs on the fake time
        // from its first moment.
        HalvernTest::FakeClock clock;
        WallClientDevManageForm page;
        // The events come at 0, 100 and 200 ms, and the last step brings the clock to 300 ms,
        // still inside the 500 ms, so no repaint is due yet.
        for (const char* name : {"Camera 003", "Camera 004", "Camera 005"}) {
            const long long id = HalvernTest::deviceNamed(name);
            HalvernTest::deliverEvent(&page, CEventBean(SvcEvent::DEVICE_STATUS, id, 0));
            clock.advance(100);
        }
        QCOMPARE(page.StatusRepaints(), 0);
        // Now at 600 ms. The wait runs from the first event and ended at 500. If each event
        // started it anew, it would end at 700 and the count would still be 0 here.
        clock.advance(300);
        QCOMPARE(page.StatusRepaints(), 1);
        HalvernTest::deliverEvent(&page, CEventBean(SvcEvent::DEVICE_STATUS, 987654, 0));
        // Twice the collecting time, so a repaint wrongly scheduled for the unknown id would have
        // happened by now and raised the count to 2.
        clock.advance(1000);
        QCOMPARE(page.StatusRepaints(), 1);
    }

    // Remote configuration needs exactly one selected row.
    void remoteConfigWithTwoSelected()
    {
        WallClientDevManageForm page;
        page.resize(1000, 600);
        page.show();
        PopCollector pops(&host);
        // The plain click selects the first row alone, and the click with Ctrl adds the second one
        // to it.
        clickCell(page.View(), 0, 2);
        clickCell(page.View(), 1, 2, Qt::ControlModifier);
        // The page works on checked ids, so this proves that selecting rows also checks them.
        // Without two checked rows the notice below could come from an empty selection.
        QCOMPARE(page.Model()->GetCheckedIds().size(), 2);
        emit page.View()->sigRemote();
        QCOMPARE(pops.all(), QStringList{"Please select a device."});
    }

    // The check column's header checks every row, then clears them.
    void headerChecksAll()
    {
        WallClientDevManageForm page;
        page.resize(1000, 600);
        page.show();
        QHeaderView* header = page.View()->horizontalHeader();
        // A point 5 pixels into the first section at half the header's height.
        // sectionViewportPosition takes scrolling into account, so the point fits the header's
        // viewport, which receives the click.
        const QPoint section(header->sectionViewportPosition(0) + 5, header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, section);
        QCOMPARE(page.Model()->GetCheckedIds().size(), page.Devices().size());
        QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, section);
        QVERIFY(page.Model()->GetCheckedIds().isEmpty());
    }

    // Edit with nothing checked; event 110 gives its notice.
    void noticesOfThePage()
    {
        WallClientDevManageForm page;
        PopCollector pops(&host);
        // The slots are called directly on a page with nothing checked. The notices are compared
        // as one list, so their order counts along with their text.
        page.on_oModifyEncDevBtn_clicked();
        page.on_btnDel_clicked();
        HalvernTest::deliverEvent(&page, CEventBean(SvcEvent::CHANNELS_FULL, 1, 600));
        QCOMPARE(pops.all(),
                 (QStringList{"Please select one devices.", "Please select one or more devices.",
                              "No more channels are allowed."}));
    }

    // Editing starts from the stored record: an untouched password and the
    // stored PTZ mode and protocol stay.
    void editKeepsStoredFields()
    {
        const long long id = HalvernTest::deviceNamed("Camera 006");
        CDeviceBean stored;
        QCOMPARE(lib()->DevGetElement(id, stored), 0);
        // Values are set and written first, so that the comparisons at the end have something to
        // lose if the form rebuilt the record from its own fields.
        stored.ptzMode = 2;
        stored.protocol = 1;
        stored.config = "4 channel(s)";
        QCOMPARE(lib()->DevModifyElement(stored), 0);
        // Read again after the write, so that the password remembered here and the one compared
        // after the edit are fetched in the same way.
        QCOMPARE(lib()->DevGetElement(id, stored), 0);
        const std::string password = stored.password;
        // With an empty password, the later comparison would hold even if the edit had wiped it.
        QVERIFY(!password.empty());

        WallClientDevManageForm page;
        page.resize(1200, 600);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        const int row = rowOf(page, "Camera 006");
        // The row may lie below the visible part and column 7 to the right of it. The cell's
        // rectangle moves with scrolling, so it is taken only after the scroll has been processed.
        page.View()->scrollTo(page.Model()->index(row, 7));
        QApplication::processEvents();
        const QRect cell = page.View()->visualRect(page.Model()->index(row, 7));
        WhenOpen<DevAddInFo> form([](DevAddInFo* f) {
            // The stored password is never shown.
            QCOMPARE(f->PasswordEdit()->text(), DevAddInFo::PasswordPlaceholder());
            // 2 is the mode written above, which shows that the form was filled from the stored
            // record. The name is then the only field changed before OK.
            QCOMPARE(f->PtzBox()->currentData().toInt(), 2);
            f->NameEdit()->setText(QStringLiteral("Camera six"));
            f->OkButton()->click();
        });
        // The row's edit button: the press checks the row and edits it.
        QTest::mouseClick(page.View()->viewport(), Qt::LeftButton, Qt::NoModifier,
                          page.View()->ButtonRect(cell, 0).center());
        // The checks inside the handler run only if the form opens, so without this line a click
        // that missed the button would skip them silently.
        QVERIFY(form.opened);
        CDeviceBean back;
        QCOMPARE(lib()->DevGetElement(id, back), 0);
        QCOMPARE(back.name, std::string("Camera six"));
        QCOMPARE(back.password, password);
        QCOMPARE(back.ptzMode, 2);
        QCOMPARE(back.protocol, 1);
        QCOMPARE(back.config, std::string("4 channel(s)"));
    }

    // Deleting two devices: both go, and the page reloads on the event.
    void deleteSelectedRows()
    {
        WallClientDevManageForm page;
        page.resize(1000, 600);
        page.show();
        const int before = page.Devices().size();
        // Rows count from 0, so this is the last row, and the click with Ctrl adds the one above
        // it.
        clickCell(page.View(), before - 1, 2);
        clickCell(page.View(), before - 2, 2, Qt::ControlModifier);
        // The question comes up during the click on the delete button, so the answerer has to be
        // in place before it.
        HalvernTest::MessageAnswerer yes(HalvernTest::MessageAnswerer::First);
        PopCollector pops(&host);
        page.DeleteButton()->click();
        QTRY_COMPARE(page.Devices().size(), before - 2);
        QCOMPARE(yes.texts,
                 QStringList{"Deleting the device may affect existing services. Continue?"});
        // A delete that fully succeeds gives no notice; a result text belongs to partial failure,
        // as in deleteReportsFailures.
        QCOMPARE(pops.all(), QStringList());
        QVERIFY(page.Model()->GetCheckedIds().isEmpty());
    }

    // A delete that partly fails says so.
    void deleteReportsFailures()
    {
        // The task is run on its own, without the page: one id that exists and one that does not,
        // so the outcome has to count one success and one failure.
        WallClientDevDeleteThread task({HalvernTest::deviceNamed("Camera 010"), 99999999});
        task.start();
        // The outcome is read only once the thread has ended, so the two threads never touch it at
        // the same time.
        QVERIFY(task.wait(10000));
        QCOMPARE(task.Outcome().succeeded, 1);
        QCOMPARE(task.Outcome().failed, 1);
        QCOMPARE(WallClient::OutcomeText(task.Outcome()),
                 QStringLiteral("Result: 1 succeeded, 1 failed."));
    }

    // Device rows of NVRs and IPCs; a click on the arrow unfolds the cameras
    // indented, typed "Camera" and without address; event 35 folds them.
    void statusWindowUnfoldsCameras()
    {
        WallClientStatusWindow status;
        status.show();
        const int devices = status.ShownRows().size();
        // A loose bound, since earlier tests changed the site: 128 less Camera 128, plus "Gate",
        // less two deleted rows and Camera 010 makes 125.
        QVERIFY(devices > 100);
        for (const WallClientStatusRow& r : status.ShownRows()) {
            QCOMPARE(r.kind, 1);
            QVERIFY(r.device.kind == DEV_SUB_NVR || r.device.kind == DEV_SUB_IPC);
        }
        // The site's decoders are devices of the library but not rows here.
        std::list<long long> decoders;
        lib()->DevGetDeviceList(DEVICE_TYPE_DECODER, decoders);
        // Makes the loop above mean something: the library does hold decoders, and still no row
        // showed one.
        QVERIFY(!decoders.empty());
        WallClientDevStatusModel* model = status.Model();
        QCOMPARE(model->index(0, 1).data().toString(), QStringLiteral("IPC"));
        // The arrow sits at the left edge of the first column, so the press goes 5 pixels into the
        // cell and not to its centre.
        const QRect cell = status.View()->visualRect(model->index(0, 0));
        QTest::mouseClick(status.View()->viewport(), Qt::LeftButton, Qt::NoModifier,
                          QPoint(cell.left() + 5, cell.center().y()));
        // The first device is an IPC with a single camera, so unfolding it adds one row, directly
        // below it as row 1.
        QCOMPARE(status.ShownRows().size(), devices + 1);
        QCOMPARE(model->index(1, 1).data().toString(), QStringLiteral("Camera"));
        QCOMPARE(model->index(1, 2).data().toString(), QString());
        QCOMPARE(model->index(1, 0).data(WallClientDevStatusModel::ROW_IS_DEVICE).toBool(), false);
        QCOMPARE(WallClientStatusDelegate::TextIndent(false), 45);
        // The arrow role gives 2 for an unfolded device and 1 for a folded one, as the check after
        // the event shows.
        QCOMPARE(model->index(0, 0).data(WallClientDevStatusModel::ARROW_ROLE).toInt(), 2);

        HalvernTest::deliverEvent(&status, CEventBean(SvcEvent::CHANNELS_CHANGED, 0));
        QCOMPARE(status.ShownRows().size(), devices);
        QCOMPARE(model->index(0, 0).data(WallClientDevStatusModel::ARROW_ROLE).toInt(), 1);
    }

    // The settings dialog over records 100, 1000 and 0.
    void settingsStreamChoice()
    {
        CVideoParam video;
        lib()->GetSysConfig(SysConfigId::VIDEO, &video);
        // 255 is the stored value for the adaptive choice, under which the stream box is disabled
        // because no fixed stream applies.
        video.streamType = 255;
        QCOMPARE(lib()->SetSysConfig(SysConfigId::VIDEO, &video), 0);
        {
            WallClientSysConfigDlg dlg;
            QVERIFY(dlg.AdaptStream()->isChecked());
            QVERIFY(!dlg.StreamBox()->isEnabled());
            // OK with nothing changed must write 255 back and not the index of the disabled stream
            // box.
            dlg.OkButton()->click();
            QCOMPARE(dlg.result(), int(QDialog::Accepted));
        }
        lib()->GetSysConfig(SysConfigId::VIDEO, &video);
        QCOMPARE(video.streamType, 255);
        {
            WallClientSysConfigDlg dlg;
            // Choosing the default stream enables the box, and "Sub" is then stored as 1. The item
            // is found by its text, so the test does not depend on its place in the list.
            dlg.DefaultStream()->click();
            QVERIFY(dlg.StreamBox()->isEnabled());
            dlg.StreamBox()->setCurrentIndex(dlg.StreamBox()->findText(QStringLiteral("Sub")));
            dlg.OkButton()->click();
        }
        lib()->GetSysConfig(SysConfigId::VIDEO, &video);
        QCOMPARE(video.streamType, 1);
    }

    // With no system password stored, an empty one is refused and nothing is
    // written; a stored one is never shown and kept when untouched.
    void settingsSystemLogin()
    {
        PopCollector pops(&host);
        CWallParam wall;
        lib()->GetSysConfig(SysConfigId::WALL, &wall);
        {
            WallClientSysConfigDlg dlg;
            dlg.AutoLoginSystem()->SetChecked(true);
            // Set to the opposite of the stored value, so that a refused save which still wrote
            // this record would show in the comparison below.
            dlg.WindowOnTop()->SetChecked(wall.selectedWindowOnTop == 0);
            dlg.UserEdit()->setText(QStringLiteral("operator"));
            dlg.OkButton()->click();
            QVERIFY(dlg.result() != QDialog::Accepted);
        }
        // One refused OK gives two notices in this order: the reason first, then the failed save.
        QCOMPARE(pops.all(), (QStringList{"Please enter the password.", "Save config failed."}));
        CWallParam after;
        lib()->GetSysConfig(SysConfigId::WALL, &after);
        QCOMPARE(after.selectedWindowOnTop, wall.selectedWindowOnTop);
        CStartupParam startup;
        lib()->GetSysConfig(SysConfigId::STARTUP, &startup);
        QCOMPARE(startup.osAutoLogin, 0);

        {
            WallClientSysConfigDlg dlg;
            dlg.AutoLoginSystem()->SetChecked(true);
            dlg.UserEdit()->setText(QStringLiteral("operator"));
            QTest::keyClicks(dlg.PasswordEdit(), QStringLiteral("Os-Pw-77"));
            dlg.OkButton()->click();
            QCOMPARE(dlg.result(), int(QDialog::Accepted));
        }
        {
            WallClientSysConfigDlg dlg;
            QCOMPARE(dlg.UserEdit()->text(), QStringLiteral("operator"));
            QCOMPARE(dlg.PasswordEdit()->text(), QString());
            // The box is empty again although a password is stored. This is the case that must
            // differ from the first dialog, where an empty box was refused because nothing was
            // stored.
            dlg.OkButton()->click(); // untouched: counts as filled, keeps it
            QCOMPARE(dlg.result(), int(QDialog::Accepted));
        }
        {
            WallClientSysConfigDlg dlg;
            // Switching the automatic login off clears only the switch; the user and the password
            // stay stored, as the comparisons below require.
            dlg.AutoLoginSystem()->SetChecked(false);
            dlg.OkButton()->click();
        }
        // Read as the library stores it, without the session's withholding.
        lib()->SessionLogout();
        lib()->GetSysConfig(SysConfigId::STARTUP, &startup);
        QCOMPARE(startup.osAutoLogin, 0);
        QCOMPARE(startup.osUser, std::string("operator"));
        QCOMPARE(startup.osPassword, std::string("Os-Pw-77"));
        // Logs in again, so the session is left as initTestCase set it up.
        QCOMPARE(HalvernTest::loginAdmin(), 0);
    }
};

HALVERN_TEST_MAIN(WallClientManageTest)
#include "tst_wall_client_manage.moc"
