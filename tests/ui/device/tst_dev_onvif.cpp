// A real ONVIF camera (the test's responder on the loopback) on the device
// page as an operator meets it: Auto Search lists it, a tick and Add put it on
// the page, the add dialog adds it by address or says why not, the page, the
// status window and a channel tree show its model, firmware, channels and
// on/off state, and the page deletes it.

#include "device/dev_add_encode_info.h"
#include "device/dev_encode.h"
#include "device/dev_encode_info.h"
#include "device/dev_encode_manage_edit_dlg.h"
#include "device/dev_modify_ip_address_dlg.h"
#include "device/dev_search_config.h"
#include "device/dev_search_form.h"
#include "device/dev_table_model.h"
#include "device/status_window.h"
#include "dialogs/remembered_password.h"
#include "library_events.h"
#include "library_under_test.h"
#include "message_answerer.h"
#include "onvif_responder.h"
#include "pop_text.h"
#include "service_manager.h"
#include "sim_site.h"
#include "test_env.h"
#include "trees/playback_video_chn_panel.h"
#include "when_open.h"
#include "widgets/ip_edit.h"
#include "widgets/line_edit_ex.h"
#include "widgets/tableview_ex.h"
#include "widgets/treemodel.h"

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QSettings>
#include <QtTest>

using HalvernTest::lib;

using DeviceTest::popText;
using HalvernTest::OnvifResponder;

namespace {

int rowNamed(const DevEncode& page, const std::string& name)
{
    for (int row = 0; row < page.Devices().size(); ++row)
        if (page.Devices().at(row).name == name)
            return row;
    return -1;
}

QString cell(const DevEncode& page, int row, int column)
{
    DevTableModel* model = page.Model();
    return model->data(model->index(row, column), ModelEx::TEXT_ROLE).toString();
}

void fillAddDialog(DevEncodeInfo& dlg, const QString& name, const OnvifResponder& camera,
                   const QString& password)
{
    dlg.findChild<CustomEdit*>("oDevNameEdit")->setText(name);
    dlg.findChild<DevAddrEdit*>("oDevAddr")->setText(camera.address());
    dlg.findChild<CustomEdit*>("oPortEdit")->setText(QString::number(camera.port()));
    dlg.findChild<CustomEdit*>("oUserEdit")->setText(camera.user());
    dlg.findChild<CustomEdit*>("oPasswordEdit")->setText(password);
}

// The states of the tree's channels whose names start with prefix.
QList<int> channelStates(DevicePanel& panel, const QString& prefix)
{
    QList<TreeItem*> all;
    panel.Model()->GetAllItems(nullptr, all);
    QList<int> out;
    for (TreeItem* item : all)
        if (item->bean.kind == TREE_NODE_CHANNEL && item->bean.name.startsWith(prefix))
            out << int(item->bean.status);
    return out;
}

} // namespace

class TestDevOnvif : public QObject
{
    Q_OBJECT

    QWidget host;

private slots:
    void initTestCase()
    {
        HalvernTest::writeSite({{"Recorders", 0}, {"Cameras", 1}});
        HalvernTest::writeOnvif();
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

    void autoSearchFindsTheCameraAndAddsIt()
    {
        OnvifResponder::Options o;
        o.discovery = true;
        OnvifResponder camera(o);
        QVERIFY(camera.start());
        // The account the page offers, as after an earlier add.
        QVERIFY(RememberAccount("EncoderUserInfo", "admin", "Cam-Pw-1"));
        DevEncode page;
        page.show();
        DevSearchForm* search = page.SearchForm();
        const auto rowOfCamera = [search] {
            for (int row = 0; row < search->ShownRows().size(); ++row)
                if (search->ShownRows().at(row).bean.address == "127.0.0.1")
                    return row;
            return -1;
        };
        QTRY_VERIFY_WITH_TIMEOUT(rowOfCamera() >= 0, 15000);
        const OnlineDevItem found = search->ShownRows().at(rowOfCamera());
        QCOMPARE(found.bean.model, std::string("FX-Cam 200"));
        QCOMPARE(found.bean.port, camera.port());
        // The simulated site's cameras are listed beside it.
        bool simulated = false;
        for (const OnlineDevItem& r : search->ShownRows())
            simulated = simulated || r.bean.address == "192.168.0.101";
        QVERIFY(simulated);

        auto* view = search->findChild<TableViewEx*>("oOnlineEnctableView");
        QVERIFY(view);
        // Right-click on the camera's row while a simulated camera's row is
        // the current one: the menu acts on the row clicked (it took the
        // current row's 192.168.0.101).
        {
            int simulatedRow = -1;
            for (int r = 0; r < search->ShownRows().size(); ++r)
                if (search->ShownRows().at(r).bean.address == "192.168.0.101")
                    simulatedRow = r;
            view->setCurrentIndex(view->model()->index(simulatedRow, 1));
            QString prefilled;
            HalvernTest::WhenOpen<DevModifyIpAddressDlg> edit([&](DevModifyIpAddressDlg* dlg) {
                prefilled = dlg->GetIpAddress();
                dlg->reject();
            });
            HalvernTest::WhenOpen<QMenu> menu([](QMenu* m) {
                for (QAction* a : m->actions())
                    if (a->text() == QLatin1String("Edit Network Address"))
                        QTimer::singleShot(0, a, &QAction::trigger);
                m->close();
            });
            // The table lays out answers in batches: the row is clicked once
            // it shows.
            const auto cameraCell = [&] {
                return view->visualRect(view->model()->index(rowOfCamera(), 1));
            };
            QTRY_VERIFY(cameraCell().isValid());
            search->show_OnlineViewContextMenu(cameraCell().center());
            QVERIFY(menu.opened);
            QTRY_VERIFY(edit.opened);
            QCOMPARE(prefilled, QString("127.0.0.1"));
        }

        // Add asks for the account, offering the one kept; it tried that
        // one without asking. A wrong one is said for the camera.
        const auto addWith = [&](const QString& password) -> QString {
            view->model()->setData(view->model()->index(rowOfCamera(), 0), int(Qt::Checked),
                                   Qt::CheckStateRole);
            QString offered;
            HalvernTest::WhenOpen<Dev_AddEncodeInfo> prompt([&](Dev_AddEncodeInfo* dlg) {
                offered = dlg->findChild<CustomEdit*>("oUserEdit")->text() + " "
                          + dlg->findChild<CustomEdit*>("oPasswordEdit")->text();
                dlg->findChild<CustomEdit*>("oPasswordEdit")->setText(password);
                dlg->on_btnOK_clicked();
            });
            search->addToDefaultGroup_slot();
            return prompt.opened ? offered : QStringLiteral("no prompt");
        };
        QCOMPARE(addWith("Not-It-2"), QString("admin Cam-Pw-1"));
        QTRY_COMPARE_WITH_TIMEOUT(popText(),
                                  QString("Failed to add the device.\n127.0.0.1: Incorrect "
                                          "username or password."),
                                  15000);
        DeviceTest::resetPop(&host);
        addWith("Cam-Pw-1");
        const std::string name = "FX-Cam 200_127.0.0.1";
        QTRY_VERIFY_WITH_TIMEOUT(rowNamed(page, name) >= 0, 15000);
        const int row = rowNamed(page, name);
        QCOMPARE(cell(page, row, DevTableModel::COL_MODEL), QString("FX-Cam 200"));
        QCOMPARE(cell(page, row, DevTableModel::COL_VERSION), QString("2.4.1 build 240101"));
        QTRY_COMPARE(page.Model()->StatusTextOf(rowNamed(page, name)), QString("Online"));
        QVERIFY(camera.requestCount("GetProfiles") >= 1);
        lib()->DevDelElement(page.Devices().at(rowNamed(page, name)).id);
    }

    void addDialogAddsTheCameraAndThePageFollowsIt()
    {
        OnvifResponder::Options o;
        o.sources = 2;
        o.model = "FX-NVR 2";
        o.firmware = "3.0.7";
        o.rebootSeconds = 2;
        OnvifResponder camera(o);
        QVERIFY(camera.start());
        DevEncode page;
        page.show();
        DevEncodeInfo dlg(false, &host);
        fillAddDialog(dlg, "Porch", camera, "Cam-Pw-1");
        dlg.show();
        dlg.OnAddToDefault();
        QTRY_COMPARE_WITH_TIMEOUT(dlg.result(), int(QDialog::Accepted), 15000);
        QTRY_VERIFY(rowNamed(page, "Porch") >= 0);
        const int row = rowNamed(page, "Porch");
        QCOMPARE(cell(page, row, DevTableModel::COL_MODEL), QString("FX-NVR 2"));
        QCOMPARE(cell(page, row, DevTableModel::COL_VERSION), QString("3.0.7"));
        QCOMPARE(cell(page, row, DevTableModel::COL_ADDRESS), QString("127.0.0.1"));
        QCOMPARE(page.Model()->StatusTextOf(row), QString("Online"));
        const DEV_ID id = page.Devices().at(row).id;
        QCOMPARE(page.Devices().at(row).channelCount, 2);

        // The status window: the device, its two channels, its state.
        {
            CStatusWindow window;
            window.LoadDevices();
            int at = -1;
            for (int r = 0; r < window.VisibleRows().size(); ++r)
                if (window.VisibleRows().at(r).devInfo.name == "Porch")
                    at = r;
            QVERIFY(at >= 0);
            QCOMPARE(window.VisibleRows().at(at).devInfo.model, std::string("FX-NVR 2"));
            QVERIFY(window.Model()
                        ->data(window.Model()->index(at, EncodeDevStatusModelEx::COL_STATUS))
                        .toBool());
            const int before = window.VisibleRows().size();
            window.OnExpandRow(at);
            QCOMPARE(window.VisibleRows().size(), before + 2);
        }

        // Time sync and restart from the page reach the camera.
        page.Model()->SetCheckedIds({id});
        {
            HalvernTest::MessageAnswerer yes;
            page.on_btnTimeSync_clicked();
            QTRY_COMPARE(camera.callCount("SetSystemDateAndTime"), 1);
            QTRY_COMPARE(popText(), QString("Time sync completed."));
        }
        page.Model()->SetCheckedIds({id});
        {
            HalvernTest::MessageAnswerer yes;
            page.doRestart();
            QCOMPARE(yes.texts, QStringList{"Restart the device now?"});
            // On the page's task, under its waiting cover.
            QVERIFY(page.IsBusy());
            QTRY_COMPARE(camera.callCount("SystemReboot"), 1);
            QTRY_VERIFY(!page.IsBusy());
        }
        // Restarting until it answers again, then found by the check.
        QTRY_COMPARE(page.Model()->StatusTextOf(rowNamed(page, "Porch")), QString("Restarting"));
        QTRY_COMPARE_WITH_TIMEOUT(camera.callCount("Up"), 1, 15000);
        QTRY_COMPARE_WITH_TIMEOUT(page.Model()->StatusTextOf(rowNamed(page, "Porch")),
                                  QString("Online"), 15000);

        // The playback page's channel tree holds its two channels, on line.
        PlaybackVideoChnPanel tree;
        tree.show();
        QTRY_COMPARE(channelStates(tree, "Porch"), (QList<int>{0, 0}));

        // The camera goes: the periodic check takes it off line on the page.
        camera.stop();
        QTRY_VERIFY_WITH_TIMEOUT(
            page.Model()->StatusTextOf(rowNamed(page, "Porch")).startsWith("Offline"), 15000);
        {
            CStatusWindow window;
            window.LoadDevices();
            for (int r = 0; r < window.VisibleRows().size(); ++r)
                if (window.VisibleRows().at(r).devInfo.name == "Porch")
                    QVERIFY(
                        !window.Model()
                             ->data(window.Model()->index(r, EncodeDevStatusModelEx::COL_STATUS))
                             .toBool());
        }
        QTRY_COMPARE(channelStates(tree, "Porch"), (QList<int>{2019, 2019}));
        QVERIFY(camera.start());
        QTRY_COMPARE_WITH_TIMEOUT(page.Model()->StatusTextOf(rowNamed(page, "Porch")),
                                  QString("Online"), 15000);
        QTRY_COMPARE(channelStates(tree, "Porch"), (QList<int>{0, 0}));

        // Deleted from the page.
        page.Model()->SetCheckedIds({id});
        HalvernTest::MessageAnswerer yes;
        page.on_oDelBtn_clicked();
        QTRY_COMPARE(rowNamed(page, "Porch"), -1);
        CDeviceBean gone;
        QCOMPARE(lib()->DevGetElement(id, gone), int(SvcErr::NOT_FOUND));
    }

    // The camera says no, and the page says so: time sync with an account
    // of User level, then a password changed on the camera, which the list
    // shows within one check.
    void refusalsShowOnThePage()
    {
        OnvifResponder::Options o;
        o.refuse = QStringList{"SetSystemDateAndTime"};
        o.faultStatus = 500;
        OnvifResponder camera(o);
        QVERIFY(camera.start());
        CDeviceBean d = HalvernTest::cameraRecord(camera, "Guarded");
        QCOMPARE(lib()->DevAddElement(d, -1), 0);
        DevEncode page;
        page.show();
        QTRY_VERIFY(rowNamed(page, "Guarded") >= 0);
        page.Model()->SetCheckedIds({d.id});
        {
            HalvernTest::MessageAnswerer yes;
            page.on_btnTimeSync_clicked();
            QTRY_COMPARE(camera.requestCount("SetSystemDateAndTime"), 1);
            // It said "Time sync completed." although the camera refused.
            QTRY_COMPARE(popText(), QString("Guarded: Incorrect username or password."));
        }
        QCOMPARE(page.Model()->StatusTextOf(rowNamed(page, "Guarded")), QString("Online"));

        QVERIFY(camera.setPassword("Changed-On-Cam-8"));
        QTRY_COMPARE_WITH_TIMEOUT(page.Model()->StatusTextOf(rowNamed(page, "Guarded")),
                                  QString("Offline(incorrect username or password)"), 5000);
        QCOMPARE(lib()->DevDelElement(d.id), 0);
    }

    // Edit Network Address from the search list's menu moves the camera to
    // another address of this machine's loopback (which the dialog and the
    // search's IP segment accept because the library reaches the loopback
    // only), and the search of that segment finds it there.
    void editNetworkAddressMovesTheCameraWhereTheSearchFindsIt()
    {
        OnvifResponder::Options o;
        o.discovery = true;
        OnvifResponder camera(o);
        QVERIFY(camera.start());
        DevEncode page;
        page.show();
        DevSearchForm* search = page.SearchForm();
        {
            HalvernTest::WhenOpen<DevSearchConfig> segment([](DevSearchConfig* dlg) {
                dlg->findChild<QRadioButton*>("EnableSection")->setChecked(true);
                dlg->findChild<IpAddress*>("oStartAddress")->SetText("127.0.0.1");
                dlg->findChild<IpAddress*>("oEndAddress")->SetText("127.0.0.5");
                dlg->on_btnOK_clicked();
            });
            search->on_btnConfig_clicked();
            QVERIFY(segment.opened);
        }
        const auto rowAt = [search](const std::string& address) {
            for (int row = 0; row < search->ShownRows().size(); ++row)
                if (search->ShownRows().at(row).bean.address == address)
                    return row;
            return -1;
        };
        QTRY_VERIFY_WITH_TIMEOUT(rowAt("127.0.0.1") >= 0, 15000);
        auto* view = search->findChild<TableViewEx*>("oOnlineEnctableView");
        QVERIFY(view);
        view->setCurrentIndex(view->model()->index(rowAt("127.0.0.1"), 1));

        // A wrong password first: the camera refuses and stays where it is.
        // With the camera's account typed, its present gateway fills the
        // box (the camera answers no one without it), and goes with the move.
        const auto moveWith = [&](const QString& password) {
            HalvernTest::WhenOpen<DevModifyIpAddressDlg> fill(
                [&password](DevModifyIpAddressDlg* dlg) {
                    auto* gateway = dlg->findChild<IpAddress*>("gatewaWidget");
                    QCOMPARE(gateway->GetText(), QString("0.0.0.0"));
                    dlg->findChild<IpAddress*>("ipwidget")->SetText("127.0.0.2");
                    dlg->findChild<IpAddress*>("maskWidget")->SetText("255.0.0.0");
                    dlg->findChild<CustomEdit*>("UserNameEdit")->setText("admin");
                    auto* passwordBox = dlg->findChild<CustomEdit*>("passwordEdit");
                    passwordBox->setText(password);
                    emit passwordBox->editingFinished();
                    if (password == QLatin1String("Cam-Pw-1"))
                        QTRY_COMPARE(gateway->GetText(), QString("127.0.0.254"));
                    else
                        gateway->SetText("127.0.0.1");
                    dlg->on_okBtn_clicked();
                });
            search->doEditNetworkAddress();
            QVERIFY(fill.opened);
            // On the form's task, under its waiting cover.
            QVERIFY(search->IsBusy());
            QTRY_VERIFY_WITH_TIMEOUT(!search->IsBusy(), 15000);
        };
        moveWith("Not-It-1");
        QCOMPARE(popText(), QString("Incorrect username or password."));
        QCOMPARE(camera.callCount("SetNetworkInterfaces"), 0);

        DeviceTest::resetPop(&host);
        view->setCurrentIndex(view->model()->index(rowAt("127.0.0.1"), 1));
        moveWith("Cam-Pw-1");
        QCOMPARE(popText(), QString("Configuration succeeded"));
        QCOMPARE(camera.calls("SetNetworkDefaultGateway").last().value("gateway").toString(),
                 QString("127.0.0.254"));
        QVERIFY(camera.waitMoved());
        QCOMPARE(camera.address(), QString("127.0.0.2"));
        // Once it answers there, a refresh of the list finds it.
        search->on_btnRefresh_clicked();
        QTRY_VERIFY_WITH_TIMEOUT(rowAt("127.0.0.2") >= 0, 15000);
        QCOMPARE(search->ShownRows().at(rowAt("127.0.0.2")).bean.model, std::string("FX-Cam 200"));
        // A probe sent before the move may still bring the old address's
        // answer after the refresh; the next refresh lists the camera where
        // it is only.
        search->on_btnRefresh_clicked();
        QTRY_VERIFY_WITH_TIMEOUT(rowAt("127.0.0.2") >= 0, 15000);
        // The camera's own port at the old address is an answer of its own
        // come late; another port is another camera there (a program
        // outside the lock of UDP 3702 answers too).
        const int old = rowAt("127.0.0.1");
        QVERIFY2(old < 0,
                 qPrintable(old < 0 ? QString()
                                    : QStringLiteral("127.0.0.1 still listed, from port %1 "
                                                     "(the moved camera's: %2), endpoint %3")
                                          .arg(search->ShownRows().at(old).bean.port)
                                          .arg(camera.port())
                                          .arg(QString::fromStdString(
                                              search->ShownRows().at(old).bean.identifier))));

        // The automatic search again, as the other cases have it.
        HalvernTest::WhenOpen<DevSearchConfig> automatic([](DevSearchConfig* dlg) {
            dlg->findChild<QRadioButton*>("EnableAuto")->setChecked(true);
            dlg->on_btnOK_clicked();
        });
        search->on_btnConfig_clicked();
        QVERIFY(automatic.opened);
    }

    void addDialogSaysWhyNot_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("text");
        QTest::newRow("wrong password") << "password"
                                        << "Incorrect username or password.";
        QTest::newRow("nothing answers") << "silent"
                                         << "Network error.";
        QTest::newRow("a web server")
            << "plain"
            << "The device at this address does not answer as an ONVIF device.";
        // It said "The name already exists." under another name.
        QTest::newRow("added already") << "twice"
                                       << "The device already exists.";
        QTest::newRow("no video profile") << "noEncoder"
                                          << "The device stream does not exist.";
    }

    void addDialogSaysWhyNot()
    {
        QFETCH(QString, kind);
        QFETCH(QString, text);
        OnvifResponder::Options o;
        o.http = kind == "plain" ? "plain" : "onvif";
        o.noEncoder = kind == "noEncoder";
        OnvifResponder camera(o);
        QVERIFY(camera.start());
        if (kind == "silent")
            camera.stop();
        CDeviceBean first = HalvernTest::cameraRecord(camera, "First");
        if (kind == "twice")
            QCOMPARE(lib()->DevAddElement(first, -1), 0);
        DevEncodeInfo dlg(false, &host);
        fillAddDialog(dlg, "Refused", camera, kind == "password" ? "Not-It-1" : "Cam-Pw-1");
        dlg.show();
        dlg.OnAddToDefault();
        QTRY_COMPARE_WITH_TIMEOUT(popText(), text, 15000);
        QTRY_VERIFY(!dlg.IsBusy());
        QVERIFY(dlg.isVisible());
        QCOMPARE(dlg.result(), 0);
        QCOMPARE(HalvernTest::deviceNamed("Refused"), -1LL);
        // What was typed stays for another try.
        QCOMPARE(dlg.findChild<CustomEdit*>("oDevNameEdit")->text(), QString("Refused"));
        if (kind == "twice")
            QCOMPARE(lib()->DevDelElement(first.id), 0);
    }

    // Basic authentication is the operator's choice per camera: off as the
    // add dialog opens, kept with the record when ticked, and taken back in
    // the edit dialog; the dialogs say what it costs.
    void basicAuthenticationIsChosenPerCamera()
    {
        OnvifResponder::Options o;
        OnvifResponder camera(o);
        QVERIFY(camera.start());
        DevEncodeInfo dlg(false, &host);
        auto* box = dlg.findChild<QCheckBox*>("oBasicAuthCheck");
        QVERIFY(box);
        QVERIFY(!box->isChecked());
        QVERIFY(dlg.findChild<QLabel*>("oBasicAuthNote")->text().contains("readable"));
        fillAddDialog(dlg, "Basic Ok", camera, "Cam-Pw-1");
        dlg.show();
        QVERIFY(box->isVisible());
        box->click();
        dlg.OnAddToDefault();
        QTRY_COMPARE_WITH_TIMEOUT(dlg.result(), int(QDialog::Accepted), 15000);
        const long long id = HalvernTest::deviceNamed("Basic Ok");
        QVERIFY(id >= 0);
        CDeviceBean stored;
        QCOMPARE(lib()->DevGetElement(id, stored), 0);
        QVERIFY(stored.allowBasicAuth);

        DevEncodeManageEditDlg edit(stored, &host, false, false);
        edit.SetStoreOnOk(true);
        edit.show();
        auto* editBox = edit.findChild<QCheckBox*>("basicAuthCheck");
        QVERIFY(editBox->isVisible());
        QVERIFY(editBox->isChecked());
        editBox->click();
        edit.on_okBtn_clicked();
        QCOMPARE(edit.result(), int(QDialog::Accepted));
        QCOMPARE(lib()->DevGetElement(id, stored), 0);
        QVERIFY(!stored.allowBasicAuth);
        // An access device has no such choice.
        DevEncodeInfo access(true, &host);
        access.show();
        QVERIFY(!access.findChild<QCheckBox*>("oBasicAuthCheck")->isVisible());
        lib()->DevDelElement(id);
    }
};

HALVERN_TEST_MAIN(TestDevOnvif)
#include "tst_dev_onvif.moc"
