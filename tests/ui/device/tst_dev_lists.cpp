// The decoding and access-control device lists, the decoder dialog, the
// select-group dialog and the discovery panel's web-page address.

#include "device/dev_access.h"
#include "device/dev_decoder.h"
#include "device/dev_decoder_info.h"
#include "device/dev_modify_ip_address_dlg.h"
#include "device/dev_search_config.h"
#include "device/dev_search_form.h"
#include "device/dev_select_group_dlg.h"
#include "device/dev_table_model.h"
#include "fake_clock.h"
#include "library_events.h"
#include "library_under_test.h"
#include "message_answerer.h"
#include "pop_text.h"
#include "service_manager.h"
#include "sim_site.h"
#include "test_env.h"
#include "widgets/ip_edit.h"
#include "widgets/line_edit_ex.h"
#include "widgets/treemodel.h"

#include <QScopeGuard>
#include <QSettings>
#include <QTimer>
#include <QtTest>

using HalvernTest::lib;

using DeviceTest::popText;

namespace {

QList<long long> devicesOf(tagDeviceType cls)
{
    std::list<long long> ids;
    lib()->DevGetDeviceList(cls, ids);
    return QList<long long>(ids.begin(), ids.end());
}

// Puts the address on the simulated network first, since the library refuses a device that nothing
// answers for. The new id is read from d after DevAddElement has filled it in; a refused add gives
// -1, so callers check for a result above 0.
long long addDevice(tagDeviceType cls, const QString& address, int kind = -1)
{
    HalvernTest::putOnNetwork(address, cls);
    CDeviceBean d;
    d.address = address.toStdString();
    d.name = "Device " + d.address;
    d.port = 8000;
    d.devClass = cls;
    d.kind = kind;
    d.user = "admin";
    d.password = "Dev-Pw-9";
    return lib()->DevAddElement(d, -1) == 0 ? d.id : -1;
}

// Pending events are delivered at the end, so that the deletions are not reported later to a list
// that the next test builds.
void removeAll(tagDeviceType cls)
{
    std::list<long long> ids;
    lib()->DevGetDeviceList(cls, ids);
    if (!ids.empty())
        lib()->DevDelElements(ids);
    HalvernTest::deliverLibraryEvents();
}

} // namespace

// One library service and one admin session serve all slots, and devices outlive the slot that
// adds them. A slot must therefore remove its devices, and sign in again after a logout, or the
// counts and rights of later slots change. host is the parent of the dialogs and the window for
// pop-up texts, which init() clears before each slot and each data row.
class TestDevLists : public QObject
{
    Q_OBJECT

    QWidget host;

private slots:
    // The site and the simulator settings are written before StartupService, so that the simulated
    // network starts with them.
    void initTestCase()
    {
        HalvernTest::writeSite({{"Recorders", 0}, {"Cameras", 1}});
        QSettings ini(HalvernTest::dataDir() + "simulator.ini", QSettings::IniFormat);
        // This is the address that subscriptionHeldElsewhereIsAskedAbout adds; the simulator then
        // reports it as subscribed by another client.
        ini.setValue("Discovery/BoundElsewhere", "10.60.0.8");
        ini.sync();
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

    void decoderListStopsAtThirtyTwo()
    {
        removeAll(DEVICE_TYPE_DECODER);
        for (int i = 0; i < 32; ++i)
            QVERIFY(addDevice(DEVICE_TYPE_DECODER, QStringLiteral("10.61.0.%1").arg(i + 1), 130)
                    > 0);
        DevDecoder list;
        QCOMPARE(list.Devices().size(), 32);
        QCOMPARE(list.CountText(), QString("Managed Device(32)"));
        list.on_btnAdd_clicked(); // no dialog: it would block here
        QCOMPARE(popText(), QString("The number of decoding devices reached the upper limit."));
        // The list is queried anew for each call, so two different devices go: 32 - 2 leaves 30,
        // and two places are free.
        lib()->DevDelElement(devicesOf(DEVICE_TYPE_DECODER).last());
        lib()->DevDelElement(devicesOf(DEVICE_TYPE_DECODER).last());
        DeviceTest::resetPop(&host);
        QList<CDeviceBean> three;
        // None of these addresses is put on the simulated network: the batch has to be refused on
        // its count, 3 against 2 places, before any device is contacted.
        for (int i = 0; i < 3; ++i) {
            CDeviceBean d;
            d.address = QStringLiteral("10.62.0.%1").arg(i + 1).toStdString();
            three << d;
        }
        list.addToGroup_slot(-1, three);
        QCOMPARE(popText(), QString("Up to 32 devices are allowed and 2 more can be added. Please "
                                    "set the IP segment again."));
        // Every accepted device event reloads the list.
        QTRY_COMPARE(list.Devices().size(), 30);
        removeAll(DEVICE_TYPE_DECODER);
        QTRY_COMPARE(list.Devices().size(), 0);
    }

    // The account remembered in the settings serves new devices. It is made different from the
    // device's own here, so that fields filled from the wrong source show up at once.
    void decoderEditUsesTheDevicesOwnAccount()
    {
        const long long id = addDevice(DEVICE_TYPE_DECODER, "10.63.0.1", 128);
        QVERIFY(id > 0);
        QSettings ini(DevSearchForm::ConfigPath(), QSettings::IniFormat);
        ini.setValue("DecoderUserInfo/User", "remembered");
        QString otherPw;
        QCOMPARE(CCommonUtil::ClearTextEncrypt("Other-Pw", otherPw), 0);
        ini.setValue("DecoderUserInfo/Password", otherPw);
        ini.sync();
        CDeviceBean stored;
        QCOMPARE(lib()->DevGetElement(id, stored), 0);
        DevDecoderInfo dlg(&host);
        dlg.SetDevice(&stored);
        QCOMPARE(dlg.findChild<CustomEdit*>("oDcUserNameEdit")->text(), QString("admin"));
        QCOMPARE(dlg.findChild<CustomEdit*>("oDcPasswordEdit")->text(), QString("Dev-Pw-9"));
        dlg.findChild<CustomEdit*>("oDcNameEdit")->setText("Wall decoder");
        dlg.on_addBtn_clicked();
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        CDeviceBean after;
        QCOMPARE(lib()->DevGetElement(id, after), 0);
        QCOMPARE(after.name, std::string("Wall decoder"));
        QCOMPARE(after.password, std::string("Dev-Pw-9"));
        QCOMPARE(after.kind, 128);
        lib()->DevDelElement(id);
    }

    void decoderAddRefusedByTheLibraryStaysOpen()
    {
        QSettings ini(DevSearchForm::ConfigPath(), QSettings::IniFormat);
        // Clears the account an earlier slot left, so that the last check proves that a refused
        // add remembers nothing.
        ini.remove("DecoderUserInfo");
        ini.sync();
        DevDecoderInfo dlg(&host);
        // A null device puts the dialog in add mode, with 80 as the port offered.
        dlg.SetDevice(nullptr);
        QCOMPARE(dlg.findChild<CustomEdit*>("oDcPortEdit")->text(), QString("80"));
        dlg.findChild<CustomEdit*>("oDcNameEdit")->setText("Ghost");
        dlg.findChild<DevAddrEdit*>("ipWidget")->setText("10.64.0.1"); // nothing answers there
        dlg.findChild<CustomEdit*>("oDcUserNameEdit")->setText("admin");
        dlg.on_addBtn_clicked();
        QCOMPARE(popText(), QString("Network error."));
        QCOMPARE(dlg.result(), 0);
        QSettings after(DevSearchForm::ConfigPath(), QSettings::IniFormat);
        QVERIFY(!after.contains("DecoderUserInfo/User"));
    }

    void decoderContextMenuOnlyForOnlineDevices()
    {
        const long long id = addDevice(DEVICE_TYPE_DECODER, "10.65.0.1", 130);
        DevDecoder list;
        QCOMPARE(list.ContextActions(0), QList<QAction*>{list.ConfigAction()});
        std::list<long long> restart{id};
        // A restart takes the device off line for a while; the list learns this from an event,
        // hence the wait.
        QCOMPARE(lib()->DevRebootSystem(restart), 0);
        QTRY_VERIFY(!DevTableModel::IsOnline(list.Devices().value(0).status));
        QVERIFY(list.ContextActions(0).isEmpty());
        lib()->DevDelElement(id);
    }

    // Edit and configure act on one listed decoder and need the device
    // right: the right is asked first, then the count, and either refusal
    // opens nothing.
    void decoderOneDeviceActionsRefuse_data()
    {
        QTest::addColumn<QByteArray>("slot");
        QTest::addColumn<bool>("right");
        QTest::addColumn<int>("checked");
        QTest::addColumn<QString>("refusal");
        const QString noRight = "You do not have device or operate permission.";
        const QString notOne = "Please select a device.";
        // Two slots with three cases each make six rows. The case without the right has one device
        // checked, so that the count cannot be what refuses it.
        for (const char* slot : {"on_btnEdit_clicked", "on_btnCfg_clicked"}) {
            const QByteArray name(slot);
            QTest::addRow("%s without right", slot) << name << false << 1 << noRight;
            QTest::addRow("%s none checked", slot) << name << true << 0 << notOne;
            QTest::addRow("%s two checked", slot) << name << true << 2 << notOne;
        }
    }

    void decoderOneDeviceActionsRefuse()
    {
        QFETCH(QByteArray, slot);
        QFETCH(bool, right);
        QFETCH(int, checked);
        QFETCH(QString, refusal);
        removeAll(DEVICE_TYPE_DECODER);
        QVERIFY(addDevice(DEVICE_TYPE_DECODER, "10.66.0.1", 130) > 0);
        QVERIFY(addDevice(DEVICE_TYPE_DECODER, "10.66.0.2", 130) > 0);
        DevDecoder list;
        QTRY_COMPARE(list.Devices().size(), 2);
        QList<qint64> ids;
        for (int i = 0; i < checked; ++i)
            ids << list.Devices().at(i).id;
        list.Model()->SetCheckedIds(ids);
        // A failed QCOMPARE or QVERIFY returns from the slot at once. The guard signs in again on
        // that way out too, so later slots keep their rights.
        const auto relogin = qScopeGuard([] { HalvernTest::loginAdmin(); });
        if (!right)
            QCOMPARE(lib()->SessionLogout(), 0);
        DeviceTest::resetPop(&host);
        // A modal window runs its own loop: a timer notes and closes it.
        QStringList opened;
        // Declared after opened, so it is destroyed first and its handler cannot write to a list
        // that is gone. Without it a window opened by mistake would block the slot instead of
        // failing it.
        QTimer closer;
        connect(&closer, &QTimer::timeout, [&opened] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                opened << modal->metaObject()->className();
                modal->close();
            }
        });
        closer.start(10);
        // invokeMethod returns false for an unknown slot name, so a renamed slot fails here and
        // not as a missing message.
        QVERIFY(QMetaObject::invokeMethod(&list, slot.constData()));
        QCOMPARE(popText(), refusal);
        QCOMPARE(opened, QStringList());
        removeAll(DEVICE_TYPE_DECODER);
    }

    void accessStatusTexts_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("devClass");
        QTest::addColumn<QString>("text");
        QTest::newRow("online") << 0 << 8 << "Online";
        QTest::newRow("5095 access") << 5095 << 8 << "Online(bind alarm fail)";
        QTest::newRow("5116 access") << 5116 << 8 << "Online(bind alarm fail)";
        // The same status 5116 reads differently by class: class 8 gets the alarm remark, class 0
        // plain Online.
        QTest::newRow("5116 encoder") << 5116 << 0 << "Online";
        QTest::newRow("offline") << 2019 << 8 << "Offline(camera offline)";
    }

    void accessStatusTexts()
    {
        QFETCH(int, status);
        QFETCH(int, devClass);
        QFETCH(QString, text);
        QList<CDeviceBean> rows;
        CDeviceBean d;
        d.id = 7;
        d.status = status;
        d.devClass = devClass;
        rows << d;
        TableViewEx view;
        AccessDevModelEx model(&view, &rows);
        view.setModel(&model);
        QCOMPARE(model.StatusTextOf(0), text);
    }

    // Yes keeps the device and takes its subscription back every ten minutes;
    // No removes it.
    void subscriptionHeldElsewhereIsAskedAbout()
    {
        removeAll(DEVICE_TYPE_ACCESS);
        // The clock is set up before the list, so that the list's timers run on it and ten minutes
        // pass in one call.
        HalvernTest::FakeClock clock;
        DevAccess list;
        list.show();
        list.activateWindow();
        QTRY_VERIFY(list.isActiveWindow());
        {
            // The answerer lives in its own block, so it is gone before the second half installs
            // one that answers No.
            HalvernTest::MessageAnswerer yes;
            QVERIFY(addDevice(DEVICE_TYPE_ACCESS, "10.60.0.8", 12288) > 0);
            QTRY_COMPARE(yes.texts.size(), 1);
            QVERIFY(yes.texts.first().startsWith("The device has been added on multiple clients."));
        }
        const long long door = devicesOf(DEVICE_TYPE_ACCESS).first();
        QVERIFY(list.RebindTimer()->isActive());
        clock.advance(1000);
        QTRY_COMPARE(list.Devices().size(), 1);
        // The answer alone does not change the status: it stays ONLINE_SUBSCRIBED until the rebind
        // timer fires.
        QCOMPARE(list.Devices().first().status, int(SvcErr::ONLINE_SUBSCRIBED));
        clock.advance(DevAccess::kRebindMs);
        QTRY_COMPARE(list.Devices().first().status, 0);
        CDeviceBean d;
        // The library's own record is checked as well, since the list could show a status that was
        // never stored.
        QCOMPARE(lib()->DevGetElement(door, d), 0);
        QCOMPARE(d.status, 0);
        lib()->DevDelElement(door);

        list.activateWindow(); // the question took the focus
        QTRY_VERIFY(list.isActiveWindow());
        HalvernTest::MessageAnswerer no(HalvernTest::MessageAnswerer::Second);
        QVERIFY(addDevice(DEVICE_TYPE_ACCESS, "10.60.0.8", 12288) > 0);
        QTRY_COMPARE(no.texts.size(), 1);
        QTRY_VERIFY(devicesOf(DEVICE_TYPE_ACCESS).isEmpty());
    }

    void selectGroupReturnsTheChosenGroup()
    {
        CGroupBean g;
        g.name = "Lobby";
        QCOMPARE(lib()->GroupAddElement(g), 0);
        // GroupAddElement has filled in g.id, and the group exists before the dialog is built, so
        // the dialog's tree contains it.
        DevSelectGroupDlg dlg(&host);
        QVERIFY(dlg.Model()->SelectItemById(QVariant(qlonglong(g.id))));
        dlg.on_okBtn_clicked();
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        QCOMPARE(dlg.m_groupId, qint64(g.id));
        lib()->GroupDelElement(g.id);
    }

    void networkAddressMaskByFirstOctet_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("mask");
        QTest::newRow("10.1.2.3") << "10.1.2.3"
                                  << "255.0.0.0";
        QTest::newRow("172.16.0.9") << "172.16.0.9"
                                    << "255.255.0.0";
        QTest::newRow("192.168.1.5") << "192.168.1.5"
                                     << "255.255.255.0";
        QTest::newRow("1.2.3.4") << "1.2.3.4"
                                 << "255.255.255.0";
        QTest::newRow("126.0.0.1") << "126.0.0.1"
                                   << "255.255.255.0";
    }

    void networkAddressMaskByFirstOctet()
    {
        QFETCH(QString, address);
        QFETCH(QString, mask);
        QCOMPARE(DevModifyIpAddressDlg::DefaultMaskFor(address), mask);
    }

    void networkAddressChecks()
    {
        DevModifyIpAddressDlg dlg(&host);
        dlg.SetAddress("192.168.0.101", "255.255.255.0", "0.0.0.0");
        dlg.findChild<CustomEdit*>("UserNameEdit")->setText("admin");
        dlg.on_okBtn_clicked(); // the prefilled gateway is untouched
        QCOMPARE(popText(), QString("The default gateway should be a valid host IP."));
        QCOMPARE(dlg.result(), 0);
        DeviceTest::resetPop(&host);
        // Now the gateway is valid, so the empty user name is the one thing left to refuse.
        dlg.SetAddress("192.168.0.101", "255.255.255.0", "192.168.0.1");
        dlg.findChild<CustomEdit*>("UserNameEdit")->clear();
        dlg.on_okBtn_clicked();
        QCOMPARE(popText(), QString("The username cannot be empty."));
        // Where the library reaches no camera on this machine's loopback
        // alone, a loopback address is no device's.
        QVERIFY(!lib()->DevOnvifLoopbackOnly());
        DeviceTest::resetPop(&host);
        dlg.SetAddress("127.0.0.2", "255.0.0.0", "127.0.0.1");
        dlg.findChild<CustomEdit*>("UserNameEdit")->setText("admin");
        dlg.on_okBtn_clicked();
        QCOMPARE(popText(), QString("Please enter a valid host IP."));
        QCOMPARE(dlg.result(), 0);
        // The user name set above stays in the dialog, so only the addresses need mending.
        dlg.SetAddress("192.168.0.101", "255.255.255.0", "192.168.0.1");
        dlg.on_okBtn_clicked(); // an empty password passes
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        QCOMPARE(dlg.GetGateway(), QString("192.168.0.1"));
    }

    // Regression: a segment set by code rewrote the other edit's first parts.
    void segmentEditsFollowTypingOnly()
    {
        DevSearchConfig dlg(&host);
        dlg.SetDeviceKind(0);
        auto* start = dlg.findChild<IpAddress*>("oStartAddress");
        auto* end = dlg.findChild<IpAddress*>("oEndAddress");
        // The end is set first: if setting the start by code copied its parts over, the end would
        // then read 10.1.2.255.
        end->SetText("192.168.0.255");
        start->SetText("10.1.2.3");
        QCOMPARE(end->GetText(), QString("192.168.0.255"));
        dlg.show();
        // Disabled widgets get no key events, so the edit has to be enabled before typing.
        start->setEnabled(true);
        QLineEdit* first = start->findChildren<QLineEdit*>().first();
        first->selectAll();
        QTest::keyClicks(first, "172");
        QCOMPARE(start->GetText(), QString("172.1.2.3"));
        // The first three parts follow the typed start, 172.1.2, while the end keeps its own last
        // part, 255.
        QCOMPARE(end->GetText(), QString("172.1.2.255"));
    }

    void webPageAddress_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<int>("port");
        QTest::addColumn<QString>("url"); // empty: refused
        QTest::newRow("plain") << "192.168.0.101" << 80 << "http://192.168.0.101:80";
        // Text behind or before the four numbers would become part of the URL, as a path, a query
        // or a user name, so such an address is refused instead of being trimmed.
        QTest::newRow("path smuggled in") << "192.168.0.101/x?y" << 80 << "";
        QTest::newRow("user info") << "evil@192.168.0.1" << 80 << "";
        QTest::newRow("three parts") << "192.168.0" << 80 << "";
        QTest::newRow("host name") << "cam.example" << 80 << "";
        QTest::newRow("port 0") << "192.168.0.101" << 0 << "";
        // 65535 is the highest port number TCP has, so 65536 is the first one refused.
        QTest::newRow("port 65536") << "192.168.0.101" << 65536 << "";
        QTest::newRow("port 65535") << "192.168.0.101" << 65535 << "http://192.168.0.101:65535";
    }

    void webPageAddress()
    {
        QFETCH(QString, address);
        QFETCH(int, port);
        QFETCH(QString, url);
        const QUrl built = DevSearchForm::WebPageUrl(address, port);
        // A refused address gives an invalid QUrl, which is turned into the empty text that the
        // table uses for a refusal.
        QCOMPARE(built.isValid() ? built.toString() : QString(), url);
    }
};

HALVERN_TEST_MAIN(TestDevLists)
#include "tst_dev_lists.moc"
