// The wall-client device search and the device forms: the address range, the
// filters, adding singly and in a batch under the pages' limit of 128, the
// forms' checks and what they write into the records, over a site that
// holds 120 encoding devices and a network with a few more to find.

#include "library_events.h"
#include "library_under_test.h"
#include "pop_reader.h"
#include "service_manager.h"
#include "sim_site.h"
#include "test_env.h"
#include "wall_client/dev_add_info.h"
#include "wall_client/wall_client_dev_search_form.h"
#include "when_open.h"
#include "widgets/combo_box_ex.h"
#include "widgets/custom_btn.h"
#include "widgets/ip_edit.h"
#include "widgets/line_edit_ex.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QtTest>

using HalvernTest::lib;

using HalvernTest::PopCollector;
using HalvernTest::WhenOpen;

namespace {

// A search result as the network would report it, by default an IPC on port 80 with protocol 0.
// The added flag is left alone; tests that need an added device set it on the list.
CDiscoveryBean found(const std::string& address, int kind = DEV_SUB_IPC, int protocol = 0)
{
    CDiscoveryBean b;
    b.address = address;
    b.port = 80;
    b.kind = kind;
    b.model = "HN-B4A";
    b.protocol = protocol;
    return b;
}

// Types the address part by part into the line edits inside the address box, taking them in the
// order findChildren returns them. Real key presses are used, so the form reacts as it does to a
// user, which the checks on the following start and end boxes rely on.
void typeAddress(IpAddress* edit, const QString& text)
{
    const QStringList parts = text.split(QLatin1Char('.'));
    const auto boxes = edit->findChildren<QLineEdit*>();
    // Stops at the shorter of the two lists, so a text with fewer parts leaves the remaining boxes
    // as they are.
    for (int i = 0; i < parts.size() && i < boxes.size(); ++i) {
        boxes[i]->setFocus();
        boxes[i]->clear();
        QTest::keyClicks(boxes[i], parts[i]);
    }
}

// Checks the rows through the model's check state role, the way an item view does, without needing
// the form to be shown.
void checkRows(WallClientDevSearchForm& form, const QList<int>& rows)
{
    for (int row : rows)
        form.Model()->setData(form.Model()->index(row, 0), int(Qt::Checked), Qt::CheckStateRole);
}

// Reads the column from the model and not from Rows(), so the result holds what is displayed, in
// display order and after the filters.
QStringList column(WallClientDevSearchForm& form, int col)
{
    QStringList out;
    for (int r = 0; r < form.Model()->rowCount(); ++r)
        out << form.Model()->index(r, col).data().toString();
    return out;
}

} // namespace

// The tests share one library session on a site of 120 devices, which leaves room for 8 under the
// pages' limit of 128. Slots run in declaration order, and batchLimit needs exactly 120, so it
// must stay ahead of batchAddTurnsOnline and batchReportsFailures, which add devices for good.
class WallClientSearchTest : public QObject
{
    Q_OBJECT

    QWidget host;

private slots:
    // MaxEncodingDevices is 300, far above the pages' 128, so the refusal in batchLimit is the
    // form's own and not the library's.
    void initTestCase()
    {
        HalvernTest::writeSite({{"Recorders", 0}, {"Cameras", 120}, {"MaxEncodingDevices", 300}});
        QSettings ini(HalvernTest::dataDir() + QStringLiteral("simulator.ini"),
                      QSettings::IniFormat);
        ini.beginGroup(QStringLiteral("Discovery"));
        // 12 cameras, one recorder and one GB28181 device make the 14 that
        // openingSearchesEverywhere expects at least.
        ini.setValue(QStringLiteral("Cameras"), 12);
        ini.setValue(QStringLiteral("Recorders"), 1);
        ini.setValue(QStringLiteral("Gb28181Devices"), 1);
        ini.endGroup();
        // QSettings may hold changes back for a while. sync writes them to the file before the
        // library starts.
        ini.sync();
        QCOMPARE(lib()->StartupService(), 0);
        QCOMPARE(HalvernTest::loginAdmin(), 0);
        host.resize(800, 600);
    }

    void cleanupTestCase()
    {
        PopInfo::Release();
        CServiceManager::DelInstance();
    }

    // Opening searches without a range; the result lists every device found.
    void openingSearchesEverywhere()
    {
        WallClientDevSearchForm form;
        form.show();
        form.StartSearch();
        // The search goes on after StartSearch returns, so the rows are read only when the form is
        // no longer busy.
        QTRY_VERIFY(!form.IsBusy());
        // Without a range the condition carries "0" at both ends, while the address box shows the
        // same state as 0.0.0.0.
        QCOMPARE(form.LastCondition().startIp, std::string("0"));
        QCOMPARE(form.LastCondition().endIp, std::string("0"));
        QCOMPARE(form.StartAddress()->GetText(), QStringLiteral("0.0.0.0"));
        QVERIFY(form.Rows().size() >= 14); // 12 cameras, a recorder, a GB28181 camera
        // The GB28181 camera shows no type, the others theirs.
        const QStringList types = column(form, 4);
        const QStringList ids = column(form, 6);
        // A device ID in column 6 marks the GB28181 camera, whose type has to be blank. The two
        // checks after the loop make sure that the column is not blank for the others too.
        for (int r = 0; r < form.Rows().size(); ++r) {
            if (!ids[r].isEmpty())
                QCOMPARE(types[r], QString());
        }
        QVERIFY(types.contains(QStringLiteral("NVR")));
        QVERIFY(types.contains(QStringLiteral("IPC")));
    }

    // The end box follows the start box's first three parts; the range is
    // checked before a search starts.
    void addressRange()
    {
        WallClientDevSearchForm form;
        form.show();
        PopCollector pops(&host);
        typeAddress(form.StartAddress(), QStringLiteral("10.1.2.5"));
        QCOMPARE(form.EndAddress()->GetText(), QStringLiteral("10.1.2.0"));
        typeAddress(form.EndAddress(), QStringLiteral("10.1.2.4"));
        form.SearchButton()->click();
        QCOMPARE(pops.all(), QStringList{"Start IP should be less than end IP."});
        QVERIFY(!form.IsBusy());
        typeAddress(form.EndAddress(), QStringLiteral("192.168.0.105"));
        // The following works in the other direction as well: the start takes 192.168.0 from the
        // end and keeps its own last part, 5.
        QCOMPARE(form.StartAddress()->GetText(), QStringLiteral("192.168.0.5"));
        // Typing the start again must leave the end's last part alone; the condition below still
        // ends at 105.
        typeAddress(form.StartAddress(), QStringLiteral("192.168.0.101"));
        form.SearchButton()->click();
        QTRY_VERIFY(!form.IsBusy());
        QCOMPARE(form.LastCondition().startIp, std::string("192.168.0.101"));
        QCOMPARE(form.LastCondition().endIp, std::string("192.168.0.105"));
        // Both ends belong to the range: 101 to 105 gives five devices.
        QCOMPARE(form.Rows().size(), 5);
    }

    // Status and type filters over the found devices.
    void filters_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("all") << "All"
                             << "All" << QStringList{"1.1.1.1", "1.1.1.2", "1.1.1.3"};
        QTest::newRow("added IPC") << "Added"
                                   << "IPC" << QStringList{"1.1.1.1"};
        QTest::newRow("not added") << "Not Added"
                                   << "All" << QStringList{"1.1.1.2", "1.1.1.3"};
        QTest::newRow("NVR") << "All"
                             << "NVR" << QStringList{"1.1.1.3"};
    }
    void filters()
    {
        QFETCH(QString, status);
        QFETCH(QString, type);
        QFETCH(QStringList, shown);
        WallClientDevSearchForm form;
        std::list<CDiscoveryBean> list{found("1.1.1.1"), found("1.1.1.2"),
                                       found("1.1.1.3", DEV_SUB_NVR)};
        list.front().added = true;
        // Hands the form a ready result, so the filters are tested on known devices and without a
        // search.
        form.SetSearchResult(list);
        form.StatusBox()->setCurrentIndex(form.StatusBox()->findText(status));
        form.TypeBox()->setCurrentIndex(form.TypeBox()->findText(type));
        // Called by hand after both boxes are set. Choosing the index a combo box already has
        // emits no signal, so a row with "All" twice might otherwise not filter at all.
        form.StatusChanged();
        QCOMPARE(column(form, 2), shown);
    }

    // An added row has no check box; nothing checked: the notice.
    void addedRowsAndEmptySelection()
    {
        WallClientDevSearchForm form;
        std::list<CDiscoveryBean> list{found("1.1.1.1"), found("1.1.1.2")};
        list.front().added = true;
        form.SetSearchResult(list);
        form.Model()->RefreshModel();
        // An invalid value for the check state role is how a Qt model tells the view to draw no
        // check box.
        QVERIFY(!form.Model()->index(0, 0).data(Qt::CheckStateRole).isValid());
        QCOMPARE(form.Model()->index(0, 1).data().toString(), QStringLiteral("Yes"));
        PopCollector pops(&host);
        form.onOnlineTableViewHeaderClicked(0); // checks all, the added one too
        QVERIFY(form.Rows().at(0).checked);
        std::list<CDeviceBean> checked;
        form.GetCheckedDevices(checked);
        // The header marks the added row as checked too, so GetCheckedDevices has to leave it out:
        // two rows checked, one device returned.
        QCOMPARE(int(checked.size()), 1); // the added device is never added again
        QCOMPARE(checked.front().address, std::string("1.1.1.2"));
        QCOMPARE(pops.total(), 0);
        // The second click on the header clears every check, so the batch add below starts from an
        // empty selection.
        form.onOnlineTableViewHeaderClicked(0);
        form.on_btnBatchAdd_clicked();
        QCOMPARE(pops.all(), QStringList{"Please select one or more devices."});
    }

    // 120 held: a batch of 8 passes to the credentials form, 9 are refused.
    void batchLimit()
    {
        WallClientDevSearchForm form;
        std::list<CDiscoveryBean> list;
        for (int i = 1; i <= 9; ++i)
            list.push_back(found(QStringLiteral("10.7.0.%1").arg(i).toStdString()));
        form.SetSearchResult(list);
        PopCollector pops(&host);
        // 120 devices held and 9 checked make 129, one over the limit.
        checkRows(form, {0, 1, 2, 3, 4, 5, 6, 7, 8});
        bool opened = false;
        {
            // This watcher only records and rejects a form that should not open. Its block ends
            // before the second watcher for the same form type is created.
            WhenOpen<BatchAddInFo> creds([&](BatchAddInFo* f) {
                opened = true;
                f->reject();
            });
            form.on_btnBatchAdd_clicked();
            HalvernTest::deliverLibraryEvents();
        }
        QVERIFY(!opened);
        QCOMPARE(pops.all(), QStringList{"The number of devices reached the upper limit."});
        // Unchecking the ninth row leaves 8, and 120 + 8 = 128 is exactly the limit, which is
        // still allowed.
        form.Model()->setData(form.Model()->index(8, 0), int(Qt::Unchecked), Qt::CheckStateRole);
        WhenOpen<BatchAddInFo> creds([&](BatchAddInFo* f) {
            opened = true;
            f->reject();
        });
        form.on_btnBatchAdd_clicked();
        QVERIFY(opened);
    }

    // Batch add with the offered account: the devices found turn online and
    // the rows are marked; the account is kept for the next time.
    void batchAddTurnsOnline()
    {
        WallClientDevSearchForm form;
        form.show();
        form.StartSearch();
        QTRY_VERIFY(!form.IsBusy());
        QList<int> rows;
        // The order of the found devices is not assumed: the two cameras are looked up by address
        // and their rows remembered.
        for (int r = 0; r < form.Rows().size(); ++r) {
            const std::string& a = form.Rows().at(r).bean.address;
            if (a == "192.168.0.111" || a == "192.168.0.112")
                rows << r;
        }
        // Both must be there, as rows[0] and rows[1] are used below without a further check.
        QCOMPARE(rows.size(), 2);
        checkRows(form, rows);
        const QString password = HalvernTest::deviceFactoryPassword();
        PopCollector pops(&host);
        WhenOpen<BatchAddInFo> creds([&](BatchAddInFo* f) {
            f->UserEdit()->setText(QStringLiteral("admin"));
            f->PasswordEdit()->setText(password);
            f->OkButton()->click();
        });
        form.on_btnBatchAdd_clicked();
        QVERIFY(creds.opened);
        // Three waits in turn: the batch ends, the library's events are delivered, and then the
        // form marks the rows. The remembered row numbers still hold, because no new search
        // replaces the list.
        QTRY_VERIFY(!form.IsBusy());
        HalvernTest::deliverLibraryEvents();
        QTRY_VERIFY(form.Rows().at(rows[0]).added && form.Rows().at(rows[1]).added);
        QCOMPARE(pops.all(), QStringList());
        std::list<long long> ids;
        // The rows only show what the form believes, so the library's own records are read as
        // well. A count of 2 means that each address was added once and is connected.
        lib()->DevGetDeviceList(DEVICE_TYPE_ENCODER, ids);
        int online = 0;
        for (long long id : ids) {
            CDeviceBean d;
            lib()->DevGetElement(id, d);
            if ((d.address == "192.168.0.111" || d.address == "192.168.0.112") && d.connState == 0)
                ++online;
        }
        QCOMPARE(online, 2);
        CDeviceBean record;
        // A new form, so the account it offers comes from what was kept and not from the form
        // filled in above.
        BatchAddInFo next(record, &host);
        QCOMPARE(next.UserEdit()->text(), QStringLiteral("admin"));
        QCOMPARE(next.PasswordEdit()->text(), password);
        // Kept encrypted, as the add-device guide keeps it.
        QSettings ini(CCommonUtil::GetDefaultDataPath() + QStringLiteral("config.ini"),
                      QSettings::IniFormat);
        // Three conditions together: something is stored, it is not the plain password, and
        // decrypting it gives the password back.
        const QString stored = ini.value(QStringLiteral("EncoderUserInfo/Password")).toString();
        QVERIFY(!stored.isEmpty());
        QVERIFY(stored != password);
        QCOMPARE(CCommonUtil::ClearTextDecrypt(stored), password);
    }

    // A batch the library partly refuses reports it.
    void batchReportsFailures()
    {
        std::list<CDeviceBean> devices;
        CDeviceBean good;
        good.address = "10.40.0.1";
        good.port = 8000;
        good.name = "good";
        HalvernTest::putOnNetwork(QStringLiteral("10.40.0.1"));
        // A copy of the good record that differs only in name and address, so the address is what
        // makes it fail.
        CDeviceBean bad = good;
        bad.address = "10.40.0.2"; // nothing answers there
        bad.name = "bad";
        devices = {good, bad};
        DevBatchAddThread task(devices);
        task.start();
        // Wait for the thread to end before its outcome and its code are read.
        QVERIFY(task.wait(10000));
        QCOMPARE(WallClient::OutcomeText(task.Outcome()),
                 QStringLiteral("Result: 1 succeeded, 1 failed."));
        // One success does not make the batch a success: the code stays nonzero as soon as a
        // device failed.
        QVERIFY(task.ResultCode() != 0);
    }

    // 1,500 found devices: the rows past 1,024 have their add area; a press
    // on row 1,400's icon adds that device alone, the form opening on it.
    void manyRowsAddFromRow1400()
    {
        WallClientDevSearchForm form;
        std::list<CDiscoveryBean> list;
        for (int i = 0; i < 1500; ++i)
            list.push_back(
                found(QStringLiteral("10.50.%1.%2").arg(i / 250).arg(1 + i % 250).toStdString()));
        form.SetSearchResult(list);
        form.Model()->RefreshModel();
        form.show();
        QCOMPARE(form.Model()->rowCount(), 1500);
        WallClientDevSearchView* view = form.View();
        // Row 1,400 is far below the visible part, so it is scrolled into view and the scroll
        // processed before its rectangle is taken.
        view->scrollTo(form.Model()->index(1400, 8));
        QApplication::processEvents();
        const QRect cell = view->visualRect(form.Model()->index(1400, 8));
        QVERIFY(cell.isValid());
        // The view gives a negative value as long as it has no icon position for the row, so the
        // press has to wait for a real one.
        QTRY_VERIFY(view->IconLeft(1400) >= 0);
        QString shownAddress;
        WhenOpen<DevAddInFo> add([&](DevAddInFo* f) {
            shownAddress = f->AddressEdit()->GetText();
            f->reject();
        });
        // 12 pixels to the right of the icon's left edge at half the cell's height, so the press
        // lands on the icon and not on its border.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier,
                          QPoint(view->IconLeft(1400) + 12, cell.center().y()));
        QVERIFY(add.opened);
        QCOMPARE(shownAddress, QStringLiteral("10.50.5.151"));
        int checked = 0;
        for (const OnLineDevItem& r : form.Rows())
            checked += r.checked ? 1 : 0;
        // The press checks its own row and no other, which is what makes the add apply to that
        // device alone.
        QCOMPARE(checked, 1);
    }

    // One form for several rows: the shared fields go to every record, each
    // keeps its own name, address, port and device ID.
    void addFromSeveralRowsKeepsOwnFields()
    {
        CDeviceBean shown;
        shown.address = "10.60.0.2";
        shown.name = "second";
        shown.port = 80;
        shown.kind = DEV_SUB_IPC;
        DevAddInFo form(false, true, shown, &host);
        form.TransportBox()->setCurrentIndex(form.TransportBox()->findData(1));
        form.PtzBox()->setCurrentIndex(form.PtzBox()->findData(2));
        form.UserEdit()->setText(QStringLiteral("admin"));
        form.PasswordEdit()->setText(QStringLiteral("Pw-1"));
        std::list<CDeviceBean> records(2);
        // Address, name and port all differ from the record the form shows, port 81 against 80 for
        // one, so a form that copied its own values over them would be caught.
        records.front().address = "10.60.0.1";
        records.front().name = "first";
        records.front().port = 81;
        records.back() = shown;
        // The list is changed in place: the loop below finds the shared fields in both records,
        // the one the form was opened on and the other.
        form.ApplyToDevices(records);
        QCOMPARE(records.front().address, std::string("10.60.0.1"));
        QCOMPARE(records.front().name, std::string("first"));
        QCOMPARE(records.front().port, 81);
        for (const CDeviceBean& d : records) {
            QCOMPARE(d.transport, 1);
            QCOMPARE(d.ptzMode, 2);
            QCOMPARE(d.user, std::string("admin"));
            QCOMPARE(d.password, std::string("Pw-1"));
            QCOMPARE(d.protocol, 0);
        }
    }

    // OK checks in order, with the first failing one shown.
    void formChecks_data()
    {
        // Each failing row leaves a required field empty and fills the ones checked before it, so
        // the message names the check that stopped the form. An empty message stands for a form
        // that is accepted.
        QTest::addColumn<bool>("gb");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("port");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("message");
        QTest::newRow("name") << false << ""
                              << ""
                              << "1.2.3.4"
                              << "80"
                              << "u"
                              << "p"
                              << "The device name cannot be empty.";
        QTest::newRow("ip") << false << "n"
                            << ""
                            << ""
                            << "80"
                            << "u"
                            << "p"
                            << "The IP is invalid.";
        QTest::newRow("port") << false << "n"
                              << ""
                              << "1.2.3.4"
                              << ""
                              << "u"
                              << "p"
                              << "The port cannot be empty.";
        QTest::newRow("user") << false << "n"
                              << ""
                              << "1.2.3.4"
                              << "80"
                              << ""
                              << "p"
                              << "Please enter the username.";
        QTest::newRow("password") << false << "n"
                                  << ""
                                  << "1.2.3.4"
                                  << "80"
                                  << "u"
                                  << ""
                                  << "Please enter the password.";
        QTest::newRow("gb id") << true << "n"
                               << ""
                               << ""
                               << ""
                               << "u"
                               << "p"
                               << "The device ID cannot be empty.";
        // Address and port are empty here and yet the password is the first complaint, so with
        // GB28181 neither is asked for ahead of it.
        QTest::newRow("gb password") << true << "n"
                                     << "340200"
                                     << ""
                                     << ""
                                     << "u"
                                     << ""
                                     << "Please enter the password.";
        QTest::newRow("all filled") << false << "n"
                                    << ""
                                    << "1.2.3.4"
                                    << "80"
                                    << "u"
                                    << "p"
                                    << "";
    }
    void formChecks()
    {
        QFETCH(bool, gb);
        QFETCH(QString, name);
        QFETCH(QString, id);
        QFETCH(QString, address);
        QFETCH(QString, port);
        QFETCH(QString, user);
        QFETCH(QString, password);
        QFETCH(QString, message);
        DevInFo form(CDeviceBean(), &host);
        PopCollector pops(&host);
        // The protocol is chosen before the fields are filled, because changing it also changes
        // the user box, as manualFormDefaultsAndProtocols shows.
        if (gb)
            form.ProtocolBox()->setCurrentIndex(2);
        form.NameEdit()->setText(name);
        form.DeviceIdEdit()->setText(id);
        form.AddressEdit()->SetText(address);
        form.PortEdit()->setText(port);
        // With GB28181 the form sets the user itself and disables the box, so the test leaves it
        // alone.
        if (!gb)
            form.UserEdit()->setText(user);
        form.PasswordEdit()->setText(password);
        form.OkButton()->click();
        // Exactly one message is expected even when more fields are empty, as in the row "gb id":
        // the checks stop at the first failure.
        QCOMPARE(pops.all(), message.isEmpty() ? QStringList() : QStringList{message});
        // The form is never run with exec, so its result stays at the initial 0 until OK accepts
        // it.
        QCOMPARE(form.result(), message.isEmpty() ? int(QDialog::Accepted) : 0);
    }

    // The manual form opens on ONVIF, UDP, IPC and NOT SUPPORT; GB28181 fixes
    // the user "admin" and offers NVR; ONVIF brings the offered account back.
    void manualFormDefaultsAndProtocols()
    {
        // The manual form takes no values from the record it is given; the name box must come up
        // empty in spite of this name.
        CDeviceBean ignored;
        ignored.name = "ignored";
        DevInFo form(ignored, &host);
        QCOMPARE(form.ProtocolBox()->currentText(), QStringLiteral("ONVIF"));
        QCOMPARE(form.TransportBox()->currentText(), QStringLiteral("UDP"));
        QCOMPARE(form.TypeBox()->currentText(), QStringLiteral("IPC"));
        QCOMPARE(form.PtzBox()->currentText(), QStringLiteral("NOT SUPPORT"));
        QCOMPARE(form.NameEdit()->text(), QString());
        // Remembered and not compared with a fixed name, since the offered account is whatever was
        // kept last, for example by batchAddTurnsOnline.
        const QString offered = form.UserEdit()->text();
        form.ProtocolBox()->setCurrentIndex(2);
        QCOMPARE(form.UserEdit()->text(), QStringLiteral("admin"));
        QVERIFY(!form.UserEdit()->isEnabled());
        QCOMPARE(form.TypeBox()->count(), 2);
        form.TypeBox()->setCurrentIndex(1);
        // isHidden and not isVisible: the form is never shown, so isVisible would be false for its
        // boxes in every case.
        QVERIFY(form.PtzBox()->isHidden());
        // Back on ONVIF the NVR entry is gone. The chosen type must fall back to IPC, and the PTZ
        // box, hidden for the NVR, must return with it.
        form.ProtocolBox()->setCurrentIndex(0);
        QCOMPARE(form.TypeBox()->count(), 1);
        QCOMPARE(form.TypeBox()->currentText(), QStringLiteral("IPC"));
        QVERIFY(!form.PtzBox()->isHidden());
        QCOMPARE(form.UserEdit()->text(), offered);
        form.NameEdit()->setText(QStringLiteral("x"));
        std::list<CDeviceBean> list;
        form.AppendDevice(list);
        // A device that the library does not hold yet carries the id -1.
        QCOMPARE(list.back().id, -1LL);
    }
};

HALVERN_TEST_MAIN(WallClientSearchTest)
#include "tst_wall_client_search.moc"
