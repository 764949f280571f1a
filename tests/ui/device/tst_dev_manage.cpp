// The device management page and its encoding device list: the kind list
// from the customisation record, the list's limits, event coalescing and
// device actions, its table, and the add and edit dialogs.

#include "device/dev_access.h"
#include "device/dev_encode.h"
#include "device/dev_encode_info.h"
#include "device/dev_encode_manage_edit_dlg.h"
#include "device/dev_list_common.h"
#include "device/dev_manage_form.h"
#include "device/dev_search_form.h"
#include "device/dev_table_model.h"
#include "device/dev_task_thread.h"
#include "fake_clock.h"
#include "keyboard/keyboard_widget.h"
#include "library_events.h"
#include "library_under_test.h"
#include "message_answerer.h"
#include "page_said.h"
#include "pop_text.h"
#include "service_manager.h"
#include "sim_site.h"
#include "test_env.h"
#include "widgets/ip_edit.h"
#include "widgets/line_edit_ex.h"
#include "widgets/tableview_ex.h"

#include <QDir>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>

using HalvernTest::lib;

using DeviceTest::popText;

namespace {

QList<long long> devicesOf(tagDeviceType cls)
{
    std::list<long long> ids;
    lib()->DevGetDeviceList(cls, ids);
    return QList<long long>(ids.begin(), ids.end());
}

// Adds encoding devices on the simulated network until there are n; removes
// the newest ones above n.
void setEncoderCount(int n)
{
    // Devices are taken from the end, so the site's own two cameras, there from the start, survive
    // setEncoderCount(2), which slots use to clean up after themselves.
    QList<long long> ids = devicesOf(DEVICE_TYPE_ENCODER);
    while (ids.size() > n) {
        lib()->DevDelElement(ids.takeLast());
    }
    for (int i = ids.size(); i < n; ++i) {
        CDeviceBean d;
        d.address = QStringLiteral("10.8.%1.%2").arg(i / 200).arg(1 + i % 200).toStdString();
        d.port = 80;
        HalvernTest::putOnNetwork(QString::fromStdString(d.address));
        // A failure here leaves only this helper, not the slot that called it; the slot is marked
        // failed but runs on with fewer devices.
        QCOMPARE(lib()->DevAddElement(d, -1), 0);
    }
}

// Runs action on the first visible top-level widget of type T while a modal
// loop runs; closes every modal widget after 10 s so a failure cannot hang.
template<typename T> void whenShown(std::function<void(T*)> action)
{
    // Timer and counter live on the heap because whenShown returns before the dialog opens. The
    // handler releases both on either way out.
    auto* timer = new QTimer;
    auto* waited = new int(0);
    QObject::connect(timer, &QTimer::timeout, [=] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* t = qobject_cast<T*>(w); t && t->isVisible()) {
                // The timer is stopped before action runs: an action that starts an event loop of
                // its own would otherwise let it tick again with the counter already deleted.
                timer->stop();
                timer->deleteLater();
                delete waited;
                action(t);
                return;
            }
        }
        // 500 ticks of 20 ms make the 10 s. The caller is then freed from its modal loop and its
        // own checks can fail. The cast expects the modal window to be a QDialog.
        if (++*waited > 500) {
            timer->stop();
            timer->deleteLater();
            delete waited;
            if (QWidget* modal = QApplication::activeModalWidget())
                static_cast<QDialog*>(modal)->reject();
        }
    });
    timer->start(20);
}

} // namespace

// The slots share one library service, one admin session and a site of two cameras: Camera 01 on
// line and Camera 02 off line. Qt Test runs them in the order they are declared, and several look
// these cameras up by name, so a slot that adds devices, renames a camera or signs out has to undo
// it for the slots after it. Pop-up texts are checked through popText(), which init() resets
// before each slot and each data row.
class TestDevManage : public QObject
{
    Q_OBJECT

    QWidget host;

private slots:
    // RestartSeconds is 1 so that restartTakesTheDeviceAwayAndBack can see the camera return
    // within its 5 s wait.
    void initTestCase()
    {
        HalvernTest::writeSite(
            {{"Recorders", 0}, {"Cameras", 2}, {"OfflineCameras", "2"}, {"RestartSeconds", 1}});
        QCOMPARE(lib()->StartupService(), 0);
        QCOMPARE(HalvernTest::loginAdmin(), 0);
        host.resize(800, 600);
    }

    void init() { DeviceTest::resetPop(&host); }

    void cleanupTestCase()
    {
        PopInfo::Release();
        CServiceManager::DelInstance();
    }

    void kindListFollowsTheCustomisationRecord_data()
    {
        QTest::addColumn<int>("cloud");
        QTest::addColumn<int>("keyboard");
        QTest::addColumn<QStringList>("rows");
        const QString enc = "Encoding Device", dec = "Decoding Device",
                      acc = "Access Control Device";
        QTest::newRow("both off") << 0 << 0 << QStringList{enc, dec, acc};
        // 2 hides the rows as 0 does, so the setting cannot be read as a plain true or false.
        QTest::newRow("value 2 hides like 0") << 2 << 2 << QStringList{enc, dec, acc};
        // Cloud Device goes in before the access row and moves it from row 2 to row 3, so a page
        // cannot be derived from the row number alone.
        QTest::newRow("both on") << 1 << 1
                                 << QStringList{enc, dec, "Cloud Device", acc, "Network Keyboard"};
    }

    void kindListFollowsTheCustomisationRecord()
    {
        QFETCH(int, cloud);
        QFETCH(int, keyboard);
        QFETCH(QStringList, rows);
        // The installation's customisation beside the program.
        QTemporaryDir module;
        QVERIFY(QDir().mkpath(module.path() + "/res"));
        {
            // The inner block ends the QSettings object, whose destructor writes the file, before
            // the page reads it.
            QSettings custom(module.path() + "/res/customization.ini", QSettings::IniFormat);
            custom.setValue("Product/CloudDevices", cloud);
            custom.setValue("Product/NetworkKeyboard", keyboard);
        }
        const QByteArray previous = qgetenv("HALVERN_MODULE_DIR");
        // The variable is needed only while the page is built, and is put back straight after, so
        // that later slots do not read this customisation.
        qputenv("HALVERN_MODULE_DIR", module.path().toLocal8Bit() + "/");
        DevManageForm page;
        qputenv("HALVERN_MODULE_DIR", previous);
        QListWidget* kinds = page.KindList();
        QStringList shown;
        for (int i = 0; i < kinds->count(); ++i)
            shown << kinds->item(i)->text();
        QCOMPARE(shown, rows);
        QCOMPARE(page.KindPages()->currentIndex(), 0);
        // "Access Control Device" shows the access page (3), whatever row it is.
        QListWidgetItem* access =
            kinds->findItems("Access Control Device", Qt::MatchExactly).first();
        // Pages change on the click signal, so it is emitted directly. With both options off,
        // access is row 2 but still page 3.
        emit kinds->itemClicked(access);
        QCOMPARE(page.KindPages()->currentIndex(), 3);
        QCOMPARE(page.KindPages()->currentWidget(), page.AccessPage());
        // "Network Keyboard" shows the keyboard page on its sequence tab.
        const QList<QListWidgetItem*> keyboardRows = kinds->findItems("Network Keyboard",
                                                                      Qt::MatchExactly);
        if (!keyboardRows.isEmpty()) {
            emit kinds->itemClicked(keyboardRows.first());
            QCOMPARE(page.KindPages()->currentWidget(), page.KeyboardPage());
            QCOMPARE(page.KindPages()->currentIndex(), 4);
            QCOMPARE(page.KeyboardPage()->Tabs()->currentIndex(), 2);
            // Goes back to the access page, so that the check at the end expects page 3 in each
            // data row.
            emit kinds->itemClicked(access);
        }
        // Moving the current row by keyboard changes no page.
        page.show();
        kinds->setFocus();
        // Starts from row 0, so the Down key has a row to move to and the page, still 3, differs
        // from the one that row would show.
        kinds->setCurrentRow(0);
        QTest::keyClick(kinds, Qt::Key_Down);
        QCOMPARE(kinds->currentRow(), 1);
        QCOMPARE(page.KindPages()->currentIndex(), 3);
    }

    void listShowsTheLibrarysEncodersAndTheirStatus()
    {
        setEncoderCount(2);
        DevEncode list;
        QCOMPARE(list.Devices().size(), 2);
        QCOMPARE(list.CountText(), QString("Managed Device(2)"));
        DevTableModel* model = list.Model();
        QCOMPARE(model->columnCount(), 8);
        // The site's second camera is off line ("Camera offline.").
        QStringList statuses;
        for (int row = 0; row < 2; ++row)
            statuses << model->StatusTextOf(row);
        QVERIFY2(statuses.contains("Online"), qPrintable(statuses.join(',')));
        QVERIFY2(statuses.contains("Offline(camera offline)"), qPrintable(statuses.join(',')));
        // The filter reads the status as shown; it does not change the count.
        list.onFilter("OFFLINE(");
        // The filter ignores case and takes the bracket as plain text: OFFLINE( finds
        // Offline(camera offline). The count speaks of managed devices, so it stays 2.
        QCOMPARE(list.CountText(), QString("Managed Device(2)"));
        int shown = 0;
        // Filtering hides rows in the view and leaves them in the model, so visible rows have to
        // be counted one by one.
        for (int row = 0; row < 2; ++row)
            shown += list.View()->isRowHidden(row) ? 0 : 1;
        QCOMPARE(shown, 1);
    }

    void addRespectsTheSixtyFourDeviceLimit()
    {
        setEncoderCount(64);
        {
            DevEncode list;
            list.on_oAddEncDevBtn_clicked(); // no dialog opens: it would block here
            QCOMPARE(popText(), QString("The number of encoding devices reached the upper limit."));
            DeviceTest::resetPop(&host);
            QList<CDeviceBean> offered;
            offered << CDeviceBean();
            list.addToGroup_slot(-1, offered);
            QCOMPARE(popText(), QString("The number of encoding devices reached the upper limit."));
        }
        setEncoderCount(60);
        DeviceTest::resetPop(&host);
        DevEncode list;
        QList<CDeviceBean> five;
        for (int i = 0; i < 5; ++i) {
            CDeviceBean d;
            d.address = QStringLiteral("10.9.1.%1").arg(i + 1).toStdString();
            five << d;
        }
        list.addToGroup_slot(-1, five);
        QCOMPARE(popText(),
                 QString("Up to 64 devices are allowed and 4 more can be added. Please set the IP "
                         "segment again."));
        // A batch that does not fit is refused as a whole: 60 + 5 is over 64, and not even the
        // four that would fit are added.
        QCOMPARE(devicesOf(DEVICE_TYPE_ENCODER).size(), 60);
        // Four fit: they are added on the page's task.
        five.removeLast();
        for (const CDeviceBean& d : five)
            HalvernTest::putOnNetwork(QString::fromStdString(d.address));
        list.addToGroup_slot(-1, five);
        // The library's count is awaited first, then the list's, as the list is reloaded by the
        // device events that follow the adds.
        QTRY_COMPARE(devicesOf(DEVICE_TYPE_ENCODER).size(), 64);
        QTRY_COMPARE(list.Devices().size(), 64);
        setEncoderCount(2);
    }

    void deviceEventsAreCoalesced()
    {
        // Events left from earlier slots could add reloads of their own, so they are delivered
        // before the list exists.
        HalvernTest::deliverLibraryEvents();
        HalvernTest::FakeClock clock;
        DevEncode list;
        const int loads = list.ReloadCount();
        const auto deliver = [&](const CEventBean& e) {
            HalvernTest::deliverEvent(&list, e);
            // Handles the queued calls to the list at once. Otherwise the event would wait for an
            // event loop and the fake clock would move on before the list had seen it.
            QCoreApplication::sendPostedEvents(&list, QEvent::MetaCall);
        };
        // A cloud device's change is not this list's.
        deliver(CEventBean(34, 1, 0, 36866));
        clock.advance(600);
        QCOMPARE(list.ReloadCount(), loads);
        // Ten events 40 ms apart: after the loop the clock stands 400 ms after the first and 40 ms
        // after the last, with no reload yet. Within 200 ms more exactly one follows, and another
        // second brings no second one.
        for (int i = 0; i < 10; ++i) {
            deliver(CEventBean(34, 1, i % 2, 36868));
            clock.advance(40);
        }
        QCOMPARE(list.ReloadCount(), loads);
        clock.advance(200);
        QCOMPARE(list.ReloadCount(), loads + 1);
        clock.advance(1000);
        QCOMPARE(list.ReloadCount(), loads + 1);
        // A deleted device counts whatever its kind.
        deliver(CEventBean(34, 1, 1, 36866));
        clock.advance(500);
        QCOMPARE(list.ReloadCount(), loads + 2);
    }

    void addressesSortAsNumbersAndCheckAllTakesVisibleRows()
    {
        setEncoderCount(2);
        for (const char* a : {"192.168.0.10", "192.168.0.9", "10.0.0.1"}) {
            HalvernTest::putOnNetwork(a);
            CDeviceBean d;
            d.address = a;
            d.name = std::string("Cam ") + a;
            QCOMPARE(lib()->DevAddElement(d, -1), 0);
        }
        DevEncode list;
        DevTableModel* model = list.Model();
        model->sort(2, Qt::AscendingOrder);
        QStringList order;
        for (int row = 0; row < model->rowCount(); ++row)
            order << model->index(row, 2).data(ModelEx::TEXT_ROLE).toString();
        // Just the first three rows are compared; the site's own cameras follow, at addresses this
        // slot does not fix.
        QCOMPARE(order.mid(0, 3), (QStringList{"10.0.0.1", "192.168.0.9", "192.168.0.10"}));

        // Check-all takes the rows the filter shows, and only those.
        list.onFilter("192.168.0.");
        // A click on header 0 checks the visible rows, and the second click below, with them all
        // checked, clears them.
        list.onEncTableViewHeaderClicked(0);
        QCOMPARE(model->GetCheckedIds().size(), 2);
        list.onFilter("");
        QVERIFY(!model->IsRowChecked(0)); // 10.0.0.1 was hidden
        QVERIFY(model->IsRowChecked(1) && model->IsRowChecked(2));
        list.onFilter("192.168.0.");
        list.onEncTableViewHeaderClicked(0);
        QVERIFY(model->GetCheckedIds().isEmpty());
        setEncoderCount(2);
    }

    void restartTakesTheDeviceAwayAndBack()
    {
        setEncoderCount(2);
        DevEncode list;
        const long long camera = HalvernTest::deviceNamed("Camera 01");
        QVERIFY(camera > 0);
        // Nothing or two checked: one device is asked for.
        list.doRestart();
        QCOMPARE(popText(), QString("Please select a device."));
        list.Model()->SetCheckedIds({camera});
        // The answerer records each question and accepts it; without it the modal question would
        // block the slot.
        HalvernTest::MessageAnswerer yes;
        list.doRestart();
        QCOMPARE(yes.texts, QStringList{"Restart the device now?"});
        // -1 stands for a camera missing from the list. It also counts as away, so the second
        // wait, for status 0, is what proves that the camera came back.
        const auto statusOf = [&] {
            for (const CDeviceBean& d : list.Devices())
                if (d.id == camera)
                    return d.status;
            return -1;
        };
        QTRY_VERIFY(statusOf() != 0);
        QTRY_COMPARE_WITH_TIMEOUT(statusOf(), 0, 5000);
    }

    void timeSyncAsksAndReports()
    {
        setEncoderCount(2);
        DevEncode list;
        list.on_btnTimeSync_clicked();
        QCOMPARE(popText(), QString("Please select one or more devices."));
        // Only the offline camera: nothing is asked, the marks go.
        const long long offline = HalvernTest::deviceNamed("Camera 02");
        list.Model()->SetCheckedIds({offline});
        {
            HalvernTest::MessageAnswerer yes;
            list.on_btnTimeSync_clicked();
            HalvernTest::deliverLibraryEvents();
            QVERIFY(yes.texts.isEmpty());
        }
        QVERIFY(list.Model()->GetCheckedIds().isEmpty());
        // An offline camera beside an online one neither prevents the question nor turns the
        // result into a failure.
        list.Model()->SetCheckedIds({HalvernTest::deviceNamed("Camera 01"), offline});
        DeviceTest::resetPop(&host);
        HalvernTest::MessageAnswerer yes;
        list.on_btnTimeSync_clicked();
        QCOMPARE(yes.texts, QStringList{"The device will sync time with your PC. Continue?"});
        QTRY_COMPARE(popText(), QString("Time sync completed."));
    }

    void actionsAskForTheRightThemselves()
    {
        setEncoderCount(2);
        DevEncode list;
        // One device is checked, as the actions require, so that the missing right is what refuses
        // them and not the count.
        list.Model()->SetCheckedIds({HalvernTest::deviceNamed("Camera 01")});
        QCOMPARE(lib()->SessionLogout(), 0);
        const QString refused = "You do not have device or operate permission.";
        const QList<std::function<void()>> actions = {[&] { list.on_oModifyEncDevBtn_clicked(); },
                                                      [&] { list.on_btnTimeSync_clicked(); },
                                                      [&] { list.on_oEncConfigBtn_clicked(); },
                                                      [&] { list.doRemoteConfig(); },
                                                      [&] { list.doRestart(); },
                                                      [&] { list.on_oDelBtn_clicked(); }};
        HalvernTest::MessageAnswerer yes;
        for (const auto& act : actions) {
            // Each action gives the same text, so an old message would pass for a new one if it
            // were not cleared.
            DeviceTest::resetPop(&host);
            act();
            QCOMPARE(popText(), refused);
        }
        // The right is asked for before the user is: no action got as far as its question.
        QVERIFY(yes.texts.isEmpty());
        list.RefreshPage();
        QVERIFY(!list.findChild<QPushButton*>("oAddEncDevBtn")->isEnabled());
        QCOMPARE(list.findChild<QPushButton*>("oAddEncDevBtn")->toolTip(), QString("No Rights"));
        QCOMPARE(HalvernTest::loginAdmin(), 0);
    }

    // A host address may not be loopback or multicast, nor end in 0 or 255. In the broadcast row
    // the start still lies below the end, so it is the start itself that is refused and not the
    // order.
    void segmentChecks_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QString>("refusal");
        const QString badStart = "Start IP is not a valid host address.";
        QTest::newRow("loopback") << "127.0.0.1"
                                  << "127.0.0.9" << badStart;
        QTest::newRow("network address") << "10.1.1.0"
                                         << "10.1.1.9" << badStart;
        QTest::newRow("broadcast") << "10.1.1.255"
                                   << "10.1.2.9" << badStart;
        QTest::newRow("multicast") << "224.0.0.1"
                                   << "224.0.0.9" << badStart;
        QTest::newRow("bad end") << "10.1.1.1"
                                 << "10.1.1.255"
                                 << "End IP is not a valid host address.";
        QTest::newRow("start above end") << "10.1.1.9"
                                         << "10.1.1.1"
                                         << "Start IP should be less than end IP.";
        // Equal ends make a segment of one address, which is allowed.
        QTest::newRow("equal passes") << "10.1.1.9"
                                      << "10.1.1.9"
                                      << "";
    }

    void segmentChecks()
    {
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(QString, refusal);
        DevEncodeInfo dlg(false, &host);
        dlg.findChild<QRadioButton*>("oMultiple")->click();
        dlg.findChild<IpAddress*>("oIpStart")->SetText(start);
        dlg.findChild<IpAddress*>("oIpEnd")->SetText(end);
        // A user name is filled in so that an empty one is not what gets refused.
        dlg.findChild<CustomEdit*>("oUserEdit")->setText("admin");
        QCOMPARE(dlg.CheckInput(), refusal.isEmpty());
        // init() cleared the text before this row, so an accepted segment leaves it empty.
        QCOMPARE(popText(), refusal);
    }

    void addDialogSubmitsOnKeypadEnterOnly()
    {
        setEncoderCount(2);
        HalvernTest::putOnNetwork("10.30.0.1");
        DevEncodeInfo dlg(false, &host);
        dlg.findChild<CustomEdit*>("oDevNameEdit")->setText("Yard");
        dlg.findChild<DevAddrEdit*>("oDevAddr")->setText("10.30.0.1");
        dlg.findChild<CustomEdit*>("oPortEdit")->clear();
        dlg.findChild<CustomEdit*>("oUserEdit")->setText("admin");
        dlg.show();
        QTest::keyClick(&dlg, Qt::Key_Escape);
        // A dialog closed by Escape would have result 0 too, so visibility is the check that
        // counts.
        QVERIFY(dlg.isVisible());
        QCOMPARE(dlg.result(), 0);
        QTest::keyClick(&dlg, Qt::Key_Enter, Qt::KeypadModifier);
        // The result is awaited, because the add can finish after the key press has been handled.
        QTRY_COMPARE(dlg.result(), int(QDialog::Accepted));
        const long long added = HalvernTest::deviceNamed("Yard");
        QVERIFY(added > 0);
        CDeviceBean d;
        QCOMPARE(lib()->DevGetElement(added, d), 0);
        QCOMPARE(d.port, 1); // an empty port sends 1
        QCOMPARE(d.address, std::string("10.30.0.1"));
        QSettings ini(DevSearchForm::ConfigPath(), QSettings::IniFormat);
        QCOMPARE(ini.value("EncoderUserInfo/User").toString(), QString("admin"));
        lib()->DevDelElement(added);
    }

    // Regression: an address typed into the Port box left 65535 without a
    // word, and what the boxes refuse was dropped unsaid. The name takes any
    // text, spaces too; the port says that it takes digits only, and which
    // number it keeps instead of the one typed.
    void typedNameAndPortAreTakenOrRefusedAloud()
    {
        DevEncodeInfo dlg(false, &host);
        dlg.show();
        // Focus moves only within an active window, and the port box checks its number when it
        // loses focus.
        QApplication::setActiveWindow(&dlg);
        QVERIFY(QTest::qWaitForWindowActive(&dlg));
        auto* name = dlg.findChild<CustomEdit*>("oDevNameEdit");
        auto* port = dlg.findChild<CustomEdit*>("oPortEdit");
        HalvernTest::PageSaid said;
        name->setFocus();
        name->selectAll();
        QTest::keyClicks(name, "Yard Gate 2");
        QCOMPARE(name->text(), QString("Yard Gate 2"));
        QVERIFY(said.pops.isEmpty());

        port->setFocus();
        port->selectAll();
        QTest::keyClicks(port, "192.168.0.150");
        QCOMPARE(said.pops.size(), 1); // once, not a word per refused key
        QCOMPARE(said.pops.first().second, QString("Only digits from 1 to 65535 are allowed."));
        QCOMPARE(port->text(), QString("19216")); // the digits it could take
        QTest::keyClick(port, Qt::Key_Tab);       // the box is left
        QVERIFY(!port->hasFocus());
        QCOMPARE(said.pops.size(), 1);

        // A number past the range is moved into it, aloud.
        port->setFocus();
        // The typed digits have to replace the 19216 still in the box: the message below names
        // 99999 as the number that was out of range.
        QTest::keyClicks(port, "99999");
        QTest::keyClick(port, Qt::Key_Tab);
        QCOMPARE(port->text(), QString("65535"));
        QCOMPARE(said.pops.size(), 2);
        QCOMPARE(said.pops.last().second,
                 QString("99999 is outside the range 1 to 65535; 65535 is used instead."));

        // The name is stored as typed, its spaces too.
        setEncoderCount(2);
        HalvernTest::putOnNetwork("10.32.0.1");
        dlg.findChild<DevAddrEdit*>("oDevAddr")->setText("10.32.0.1");
        dlg.findChild<CustomEdit*>("oUserEdit")->setText("admin");
        port->setFocus();
        QTest::keyClicks(port, "80");
        QTest::keyClick(&dlg, Qt::Key_Enter, Qt::KeypadModifier);
        QTRY_COMPARE(dlg.result(), int(QDialog::Accepted));
        const long long added = HalvernTest::deviceNamed("Yard Gate 2");
        QVERIFY(added > 0);
        CDeviceBean d;
        QCOMPARE(lib()->DevGetElement(added, d), 0);
        QCOMPARE(d.port, 80);
        lib()->DevDelElement(added);
    }

    // Regression: the dialog closed and remembered the account even when the
    // device refused, so the next add offered an account no device accepts.
    void addressOffTheNetworkShowsTheLibrarysError()
    {
        QSettings ini(DevSearchForm::ConfigPath(), QSettings::IniFormat);
        ini.setValue("EncoderUserInfo/User", "admin");
        ini.sync();
        DevEncodeInfo dlg(false, &host);
        dlg.show();
        dlg.findChild<CustomEdit*>("oDevNameEdit")->setText("Nowhere");
        // No device is put at this address, so the library's own connection attempt fails.
        dlg.findChild<DevAddrEdit*>("oDevAddr")->setText("10.31.0.1");
        dlg.findChild<CustomEdit*>("oUserEdit")->setText("mistyped");
        dlg.OnAddToDefault();
        QTRY_COMPARE(popText(), QString("Network error."));
        QCOMPARE(HalvernTest::deviceNamed("Nowhere"), -1LL);
        QVERIFY(dlg.isVisible());
        QCOMPARE(dlg.findChild<CustomEdit*>("oUserEdit")->text(), QString("mistyped"));
        // sync() also reads in what others wrote to the file, so a wrongly remembered account
        // would be seen.
        ini.sync();
        QCOMPARE(ini.value("EncoderUserInfo/User").toString(), QString("admin"));
    }

    // The page's quick Add of discovered devices: a refusal is named with its
    // reason (it showed nothing), and only an accepted account is kept.
    void quickAddKeepsOnlyTheAcceptedAccount()
    {
        setEncoderCount(2);
        QSettings ini(DevSearchForm::ConfigPath(), QSettings::IniFormat);
        // Starts without a remembered account, so that its absence after the refusal and its
        // presence after the accepted add are both due to this slot.
        ini.remove("EncoderUserInfo");
        ini.sync();
        DevEncode list;
        CDeviceBean d;
        d.address = "192.168.0.101";
        d.port = 80;
        d.user = "admin";
        d.password = "wrong";
        QList<CDeviceBean> offered{d};
        list.addToGroup_slot(-1, offered);
        QTRY_VERIFY(popText().startsWith("Failed to add the device."));
        QVERIFY2(popText().contains("192.168.0.101: Incorrect username or password."),
                 qPrintable(popText()));
        ini.sync();
        QVERIFY(!ini.contains("EncoderUserInfo/User"));
        QCOMPARE(devicesOf(DEVICE_TYPE_ENCODER).size(), 2);

        DeviceTest::resetPop(&host);
        offered[0].password = HalvernTest::deviceFactoryPassword().toStdString();
        list.addToGroup_slot(-1, offered);
        QTRY_COMPARE(devicesOf(DEVICE_TYPE_ENCODER).size(), 3);
        // The count can reach 3 while the task is still running. The message and the remembered
        // account are checked only once the list is no longer busy.
        QTRY_VERIFY(!list.IsBusy());
        QVERIFY2(!popText().startsWith("Failed"), qPrintable(popText()));
        ini.sync();
        QCOMPARE(ini.value("EncoderUserInfo/User").toString(), QString("admin"));
        // The password is kept encrypted, so it is decrypted for the comparison.
        QCOMPARE(CCommonUtil::ClearTextDecrypt(ini.value("EncoderUserInfo/Password").toString()),
                 HalvernTest::deviceFactoryPassword());
        setEncoderCount(2);
    }

    void segmentLimits_data()
    {
        QTest::addColumn<bool>("access");
        QTest::addColumn<int>("existing");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QString>("shown");
        QTest::newRow("five into four places")
            << false << 60 << "10.40.0.5"
            << "Up to 64 devices are allowed and 4 more can be added. Please set the IP segment "
               "again.";
        QTest::newRow("full") << false << 64 << "10.40.0.1"
                              << "Up to 64 devices are allowed and 0 more can be added. Please "
                                 "set the IP segment again.";
        // 32 - 31 means that one access device is there already. The existing column sets the
        // number of encoders only, so it has no effect on this row.
        QTest::newRow("access devices") << true << 0 << "10.40.0.40"
                                        << "Up to 32 devices are allowed and 31 more can be "
                                           "added.";
    }

    void segmentLimits()
    {
        QFETCH(bool, access);
        QFETCH(int, existing);
        QFETCH(QString, end);
        QFETCH(QString, shown);
        setEncoderCount(access ? 2 : existing);
        const int before = devicesOf(access ? DEVICE_TYPE_ACCESS : DEVICE_TYPE_ENCODER).size();
        DevEncodeInfo dlg(access, &host);
        dlg.findChild<QRadioButton*>("oMultiple")->click();
        dlg.findChild<IpAddress*>("oIpStart")->SetText("10.40.0.1");
        dlg.findChild<IpAddress*>("oIpEnd")->SetText(end);
        dlg.findChild<CustomEdit*>("oUserEdit")->setText("admin");
        dlg.OnAddToDefault();
        // The first sentence is 53 characters long with a one-digit number, so 60 characters still
        // cover both the limit and the free places.
        QVERIFY2(popText().startsWith(shown.left(60)), qPrintable(popText())); // long texts elide
        QCOMPARE(devicesOf(access ? DEVICE_TYPE_ACCESS : DEVICE_TYPE_ENCODER).size(), before);
        QCOMPARE(dlg.result(), 0);
        setEncoderCount(2);
    }

    // Regression: the access-control variant spoke of encoding devices.
    void accessVariantNamesDevicesAtItsLimit()
    {
        QList<long long> added;
        // Adds only as many as are missing: with one access device there, i runs from 1 to 31. The
        // ids are kept so that the slot removes its own devices and leaves that one.
        for (int i = devicesOf(DEVICE_TYPE_ACCESS).size(); i < 32; ++i) {
            const long long id = HalvernTest::addTerminal(
                "Door " + std::to_string(i), QStringLiteral("10.41.0.%1").arg(i + 1).toStdString());
            QVERIFY(id > 0);
            added << id;
        }
        DevEncodeInfo dlg(true, &host);
        dlg.findChild<CustomEdit*>("oDevNameEdit")->setText("One too many");
        // Nothing is put at this address, so the limit must be checked before the device is
        // contacted; otherwise a network error would show.
        dlg.findChild<DevAddrEdit*>("oDevAddr")->setText("10.41.0.99");
        dlg.findChild<CustomEdit*>("oUserEdit")->setText("admin");
        dlg.OnAddToDefault();
        QCOMPARE(popText(), QString("The number of devices reached the upper limit."));
        for (long long id : added)
            lib()->DevDelElement(id);
    }

    // Regression: an edit the library refused closed the dialog with
    // "Invalid parameter." and lost every edit made in it.
    void refusedEditKeepsTheDialogAndNamesTheField()
    {
        setEncoderCount(2);
        DevEncode list;
        const long long camera = HalvernTest::deviceNamed("Camera 01");
        CDeviceBean before;
        QCOMPARE(lib()->DevGetElement(camera, before), 0);
        list.Model()->SetCheckedIds({camera});
        QString refusal;
        QString keptName;
        bool open = false;
        // on_oModifyEncDevBtn_clicked blocks in the dialog's own event loop, so the steps are
        // queued first and run inside that loop.
        QTimer::singleShot(0, [&] {
            auto* dlg = qobject_cast<DevEncodeManageEditDlg*>(QApplication::activeModalWidget());
            if (!dlg)
                return;
            auto* name = dlg->findChild<CustomEdit*>("devNameEdit");
            auto* address = dlg->findChild<DevAddrEdit*>("ipWidget");
            name->setText("Gate North");
            address->setText("10.1.1.999");
            dlg->findChild<QPushButton*>("okBtn")->click();
            // The findings are copied out and compared later: a failed QCOMPARE in here would
            // leave only the lambda, with the dialog still open and the slot blocked.
            refusal = popText();
            open = dlg->isVisible() && dlg->result() != QDialog::Accepted;
            keptName = name->text();
            // Mended, the same dialog stores the edits.
            address->setText(QString::fromStdString(before.address));
            dlg->findChild<QPushButton*>("okBtn")->click();
        });
        list.on_oModifyEncDevBtn_clicked();
        QVERIFY(open);
        QCOMPARE(refusal, QString("IP/Domain: Invalid parameter."));
        QCOMPARE(keptName, QString("Gate North"));
        CDeviceBean after;
        QCOMPARE(lib()->DevGetElement(camera, after), 0);
        QCOMPARE(after.name, std::string("Gate North"));
        // Other slots find this camera as Camera 01, so its old name is put back.
        after.name = before.name;
        after.password.clear();
        QCOMPARE(lib()->DevModifyElement(after), 0);

        // A name the library cannot keep is refused in the dialog, as such.
        DeviceTest::resetPop(&host);
        DevEncodeManageEditDlg dlg(before, &host, false, false);
        dlg.SetStoreOnOk(true);
        // Each of these characters takes three bytes in UTF-8, so 50 of them make 150 bytes. The
        // length is judged in bytes: 50 characters would fit within the 63 that editDialogForms
        // shows to be accepted.
        dlg.findChild<CustomEdit*>("devNameEdit")->setText(QString(50, QChar(0x9580)));
        dlg.on_okBtn_clicked();
        QCOMPARE(popText(), QString("The device name too long."));
        QVERIFY(dlg.result() != QDialog::Accepted);
    }

    void editDialogForms()
    {
        CDeviceBean d;
        d.name = "Gate";
        d.address = "10.50.0.1";
        d.port = 8000;
        d.user = "admin";
        d.password = "Pw-1";
        {
            DevEncodeManageEditDlg dlg(d, &host, false, false);
            // The limit is between 63 and 64: 64 letters are refused, 63 pass below in the same
            // dialog.
            dlg.findChild<CustomEdit*>("devNameEdit")->setText(QString(64, 'n'));
            dlg.on_okBtn_clicked();
            QCOMPARE(popText(), QString("The device name too long."));
            QCOMPARE(dlg.result(), 0);
            dlg.findChild<CustomEdit*>("devNameEdit")->setText(QString(63, 'n'));
            dlg.findChild<CustomEdit*>("portEdit")->clear();
            dlg.on_okBtn_clicked();
            QCOMPARE(dlg.result(), int(QDialog::Accepted));
            // The caller takes the edits over with ApplyTo, which writes them into the record it
            // is given; d itself stays as it was for the second half.
            CDeviceBean out = d;
            dlg.ApplyTo(out);
            QCOMPARE(out.port, 1);
            QCOMPARE(out.name, std::string(63, 'n'));
        }
        // Credentials only: the name and address are neither checked nor written.
        DevEncodeManageEditDlg dlg(CDeviceBean(), &host, true, false);
        dlg.findChild<CustomEdit*>("userNameEdit")->setText("operator");
        dlg.on_okBtn_clicked();
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        CDeviceBean out = d;
        dlg.ApplyTo(out);
        QCOMPARE(out.name, d.name);
        QCOMPARE(out.address, d.address);
        QCOMPARE(out.user, std::string("operator"));
        // The password field was left empty and is written as such, in place of Pw-1.
        QCOMPARE(out.password, std::string());
        QSettings ini(DevSearchForm::ConfigPath(), QSettings::IniFormat);
        QCOMPARE(ini.value("EncoderUserInfo/User").toString(), QString("operator"));
    }

    // Has to stay last: it deletes Camera 02, which earlier slots look up by name, and does not
    // bring it back.
    void batchCredentialEditReportsEachDevice()
    {
        const long long camera = HalvernTest::deviceNamed("Camera 01");
        // Checked in the list, then deleted before the edit is written: its
        // write must count as failed.
        const long long gone = HalvernTest::deviceNamed("Camera 02");
        QVERIFY(camera > 0 && gone > 0);
        QCOMPARE(lib()->DevDelElement(gone), 0);
        DeviceTest::resetPop(&host);
        // Set up before EditDevices, which blocks until the credentials dialog is closed.
        whenShown<DevEncodeManageEditDlg>([](DevEncodeManageEditDlg* dlg) {
            dlg->findChild<CustomEdit*>("userNameEdit")->setText("operator2");
            dlg->on_okBtn_clicked();
        });
        DevList::EditDevices(&host, {camera, gone}, QStringLiteral("EncoderUserInfo"), false);
        CDeviceBean stored;
        QCOMPARE(lib()->DevGetElement(camera, stored), 0);
        QCOMPARE(stored.user, std::string("operator2"));
        // The deleted device counts as one failure and does not keep the other from being written.
        QCOMPARE(popText(), QString("Result: 1 succeeded, 1 failed."));
    }
};

HALVERN_TEST_MAIN(TestDevManage)
#include "tst_dev_manage.moc"
