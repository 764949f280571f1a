// The cloud tab of the device page: the remembered account and the automatic
// login, folding device events into one read of the lists, the login dialog,
// the add-or-edit and share dialogs, the limits and selection rules of the
// lists, and the sharing records.

#include "common_util.h"
#include "device/dev_cloud.h"
#include "device/dev_cloud_info.h"
#include "device/dev_cloud_list.h"
#include "device/dev_cloud_login.h"
#include "device/dev_manage_form.h"
#include "fake_clock.h"
#include "library_events.h"
#include "message_answerer.h"
#include "pop_text.h"
#include "service_manager.h"
#include "task/multi_download_chn_panel.h"
#include "task/multi_download_window.h"
#include "test_env.h"
#include "widgets/custom_check.h"
#include "widgets/custom_datetime_edit.h"
#include "widgets/line_edit_ex.h"
#include "widgets/treemodel.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <functional>

using DeviceTest::popText;

namespace {

const char* const kOperator = "operator@halvern.cloud";
const char* const kGuard = "guard@halvern.cloud";

CServiceManager* svc()
{
    return CServiceManager::GetInstance();
}

QString configPath()
{
    return CCommonUtil::GetDefaultDataPath() + QStringLiteral("config.ini");
}

void remember(const QString& user, const QString& password, bool on)
{
    QSettings ini(configPath(), QSettings::IniFormat);
    ini.remove(QStringLiteral("DevCloudUser"));
    if (user.isNull())
        return;
    ini.setValue(QStringLiteral("DevCloudUser/User"), user);
    ini.setValue(QStringLiteral("DevCloudUser/Password"), CCommonUtil::ClearTextEncrypt(password));
    ini.setValue(QStringLiteral("DevCloudUser/RememberPassword"), on);
}

QVariant stored(const char* key)
{
    QSettings ini(configPath(), QSettings::IniFormat);
    return ini.value(QStringLiteral("DevCloudUser/") + QLatin1String(key));
}

std::list<CDeviceBean> cloudList(tagDevCloudType kind)
{
    std::list<CDeviceBean> devices;
    svc()->DevGetCloudDeviceList(kind, devices);
    return devices;
}

CDeviceBean device(DEV_ID id, bool managed, int online = 1)
{
    CDeviceBean d;
    d.id = id;
    d.name = "Camera " + std::to_string(id);
    d.managed = managed ? 1 : 0;
    d.cloudOnline = online;
    d.status = online ? 0 : 2019;
    return d;
}

// Runs act on the dialog of type D once it shows (the callers open it with
// exec()); a dialog still open 15 s later is closed so that a failure ends.
template<class D> void whenShown(std::function<void(D*)> act)
{
    auto* poll = new QTimer;
    poll->setInterval(20);
    QObject::connect(poll, &QTimer::timeout, [poll, act] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* dlg = qobject_cast<D*>(w);
            if (!dlg || !dlg->isVisible())
                continue;
            poll->stop();
            poll->deleteLater();
            QTimer::singleShot(15000, dlg, &QDialog::reject);
            act(dlg);
            return;
        }
    });
    poll->start();
}

// Logs in through the page's login dialog as a new operator would.
void loginThroughDialog(QPushButton* opener, const QString& user)
{
    whenShown<DevCloudLogin>([user](DevCloudLogin* dlg) {
        dlg->NameEdit()->setText(user);
        dlg->PasswordEdit()->setText(HalvernTest::adminPassword());
        dlg->findChild<QPushButton*>(QStringLiteral("oLogin"))->click();
    });
    opener->click();
}

} // namespace

class TestDevCloud : public QObject
{
    Q_OBJECT

    QWidget host;

    void loginOperator()
    {
        QCOMPARE(svc()->MyCloudLogin(kOperator, HalvernTest::adminPassword()), 0);
    }

private slots:
    void initTestCase()
    {
        QCOMPARE(svc()->StartupService(), 0);
        QCOMPARE(svc()->SessionLogin("admin", HalvernTest::adminPassword(), 0), 0);
        host.resize(800, 600);
    }

    void init()
    {
        DeviceTest::resetPop(&host);
        svc()->MyCloudLogout();
    }

    void cleanupTestCase()
    {
        svc()->MyCloudLogout();
        PopInfo::Release();
        CServiceManager::DelInstance();
    }

    void pageStartsFromTheRememberedAccount_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("remember");
        QTest::addColumn<bool>("loggedIn");
        QTest::newRow("nothing remembered") << QString() << QString() << false << false;
        QTest::newRow("password not remembered")
            << kOperator << HalvernTest::adminPassword() << false << false;
        QTest::newRow("wrong remembered password") << kOperator << "wrong" << true << false;
        QTest::newRow("remembered") << kOperator << HalvernTest::adminPassword() << true << true;
    }

    void pageStartsFromTheRememberedAccount()
    {
        QFETCH(QString, user);
        QFETCH(QString, password);
        QFETCH(bool, remember);
        QFETCH(bool, loggedIn);
        ::remember(user, password, remember);
        const QVariant before = stored("Password");
        DevCloud page;
        if (!remember)
            QVERIFY(!page.IsBusy()); // no task at all
        QTRY_VERIFY(!page.IsBusy());
        QCOMPARE(page.IsLoggedIn(), loggedIn);
        QCOMPARE(page.AccountPanel()->isHidden(), !loggedIn);
        QCOMPARE(page.LoginPanel()->isHidden(), loggedIn);
        QCOMPARE(popText(), QString()); // a failed automatic login says nothing
        // The page does not write the stored password again.
        QCOMPARE(stored("Password"), before);
        if (loggedIn) {
            QCOMPARE(page.AccountLabel()->text(), QString(kOperator));
            QCOMPARE(page.MineList()->Rows().size(), int(cloudList(DEV_CLOUD_MINE_MANAGED).size()));
            QCOMPARE(page.Detail()->MineView()->Rows().size(), 3);
            // "Exit" logs out and leaves the remembered account as it was.
            page.on_btnLogout_clicked();
            QTRY_VERIFY(!page.IsLoggedIn());
            QVERIFY(!page.AccountPanel()->isVisibleTo(&page));
            QCOMPARE(stored("RememberPassword").toBool(), true);
            QCOMPARE(stored("Password"), before);
        }
    }

    // Bursts of device events are folded into one read of the lists.
    void deviceEventsAreFolded()
    {
        remember(QString(), QString(), false);
        HalvernTest::FakeClock clock;
        DevCloud page;
        QSignalSpy reads(page.RefreshTimer(), &ClockTimer::timeout);
        for (int i = 0; i < 10; ++i)
            HalvernTest::deliverEvent(&page, CEventBean(SvcEvent::DEVICE_STATUS, 7, 0));
        QCoreApplication::processEvents();
        clock.advance(499);
        QCOMPARE(reads.count(), 0);
        clock.advance(1);
        QCOMPARE(reads.count(), 1);
        // A later event starts a new wait.
        HalvernTest::deliverEvent(&page, CEventBean(SvcEvent::DEVICE_CHANGED));
        QCoreApplication::processEvents();
        clock.advance(500);
        QCOMPARE(reads.count(), 2);
    }

    void deviceListEvents_data()
    {
        QTest::addColumn<int>("p2");
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("read");
        QTest::newRow("changed, filtered kind") << 0 << 36870 << false;
        QTest::newRow("changed, device added through the cloud") << 0 << 36867 << true;
        QTest::newRow("deleted") << 1 << 36870 << true;
    }

    void deviceListEvents()
    {
        QFETCH(int, p2);
        QFETCH(int, kind);
        QFETCH(bool, read);
        remember(QString(), QString(), false);
        HalvernTest::FakeClock clock;
        DevCloud page;
        page.MineList()->SetDevices({device(41, true), device(42, true)}, true);
        page.MineList()->Model()->SetCheckedIds({41, 42});
        page.ShareList()->SetDevices({device(41, true)}, true);
        page.ShareList()->Model()->SetCheckedIds({41});
        HalvernTest::deliverEvent(&page, CEventBean(SvcEvent::DEVICE_LIST_CHANGED, 41, p2, kind));
        QCoreApplication::processEvents();
        QCOMPARE(page.RefreshTimer()->isActive(), read);
        // A deleted device leaves both lists' checks before the lists are read.
        const QList<qint64> mine = page.MineList()->Model()->GetCheckedIds();
        QCOMPARE(mine.contains(41), p2 != 1);
        QCOMPARE(page.ShareList()->Model()->GetCheckedIds().isEmpty(), p2 == 1);
    }

    void loginDialogRefusesEmptyFields_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("message");
        QTest::newRow("no name") << ""
                                 << "x"
                                 << "Please enter the username.";
        QTest::newRow("no password") << "someone"
                                     << ""
                                     << "Please enter the password.";
    }

    void loginDialogRefusesEmptyFields()
    {
        QFETCH(QString, name);
        QFETCH(QString, password);
        QFETCH(QString, message);
        remember(QString(), QString(), false);
        DevCloudLogin dlg;
        dlg.NameEdit()->setText(name);
        dlg.PasswordEdit()->setText(password);
        dlg.on_oLogin_clicked();
        QCOMPARE(popText(), message);
        QVERIFY(!dlg.IsBusy());
        QCOMPARE(dlg.PasswordEdit()->maxLength(), 20);
    }

    void loginDialogSavesOnlyASuccessfulLogin()
    {
        remember("old@halvern.cloud", "old-password", true);
        DevCloudLogin dlg;
        QCOMPARE(dlg.NameEdit()->text(), QString("old@halvern.cloud"));
        QCOMPARE(dlg.PasswordEdit()->text(), QString("old-password"));
        QVERIFY(dlg.RememberBox()->IsChecked());
        dlg.show();
        QTest::keyClick(&dlg, Qt::Key_Escape);
        QVERIFY(dlg.isVisible());

        // A failed login writes nothing and tells the page.
        QSignalSpy finished(&dlg, &DevCloudLogin::sig_Finish);
        dlg.NameEdit()->setText(kOperator);
        dlg.PasswordEdit()->setText("wrong");
        dlg.RememberBox()->SetChecked(false);
        dlg.on_oLogin_clicked();
        QTRY_COMPARE(finished.count(), 1);
        QCOMPARE(finished.first().first().toInt(), 5013);
        QVERIFY(!popText().isEmpty());
        QVERIFY(dlg.isVisible());
        QCOMPARE(stored("User").toString(), QString("old@halvern.cloud"));

        // Without "Auto Login" the name is kept, the password not.
        dlg.PasswordEdit()->setText(HalvernTest::adminPassword());
        dlg.on_oLogin_clicked();
        QTRY_COMPARE(dlg.result(), int(QDialog::Accepted));
        QCOMPARE(stored("User").toString(), QString(kOperator));
        QCOMPARE(stored("RememberPassword").toBool(), false);
        QCOMPARE(stored("Password").toString(), QString());
        // With it, the password is stored encrypted, never in the clear.
        DevCloudAccount::Save(kOperator, HalvernTest::adminPassword(), true);
        QVERIFY(!stored("Password").toString().contains(HalvernTest::adminPassword()));
        QCOMPARE(DevCloudAccount::Load().password, QString(HalvernTest::adminPassword()));
    }

    void addDialog_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("no name") << ""
                                 << "RC8W3N5T1Q"
                                 << "The device name cannot be empty." << false;
        QTest::newRow("64 characters") << QString(64, 'n') << "RC8W3N5T1Q"
                                       << "The device name too long." << false;
        QTest::newRow("no code") << "Lobby"
                                 << ""
                                 << "Please enter the register code." << false;
        QTest::newRow("unknown code") << "Lobby"
                                      << "RC00000"
                                      << "The register code does not exist." << false;
        QTest::newRow("63 characters") << QString(63, 'n') << "RC8W3N5T1Q"
                                       << "" << true;
    }

    void addDialog()
    {
        QFETCH(QString, name);
        QFETCH(QString, code);
        QFETCH(QString, message);
        QFETCH(bool, accepted);
        loginOperator();
        DevCloudInfo dlg;
        dlg.SetDevice(nullptr);
        QVERIFY(dlg.SyncBox()->isHidden());
        dlg.NameEdit()->setMaxLength(100); // as pasted text would
        dlg.NameEdit()->setText(name);
        dlg.RegCodeEdit()->setText(code);
        dlg.on_oAddOk_clicked();
        QCOMPARE(popText(), message);
        QCOMPARE(dlg.result() == QDialog::Accepted, accepted);
        if (accepted) {
            bool found = false;
            for (const CDeviceBean& d : cloudList(DEV_CLOUD_MINE))
                found = found || (d.code == code.toStdString() && d.managed == 1);
            QVERIFY(found);
        }
    }

    // A rename names the device by its id: a record without a register code
    // can be renamed too.
    void editDialogRenames()
    {
        loginOperator();
        CDeviceBean camera;
        for (const CDeviceBean& d : cloudList(DEV_CLOUD_MINE))
            if (d.code == "CLD0002IPC")
                camera = d;
        camera.regCode.clear();
        DevCloudInfo dlg;
        dlg.SetDevice(&camera);
        QVERIFY(dlg.RegCodeEdit()->isHidden());
        QCOMPARE(dlg.NameEdit()->text(), QString::fromStdString(svc()->MyCloudGetAlias(camera.id)));
        dlg.NameEdit()->setText("Reception");
        dlg.SyncBox()->SetChecked(false);
        dlg.on_oAddOk_clicked();
        QCOMPARE(popText(), QString());
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        QCOMPARE(svc()->MyCloudGetAlias(camera.id), std::string("Reception"));
    }

    void shareDialog_data()
    {
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("choices");
        QTest::addColumn<int>("choice");
        QTest::addColumn<int>("expirySecs"); // from now; 0 keeps the default
        QTest::addColumn<QString>("message");
        QTest::newRow("no account")
            << ""
            << "Live View" << 0 << 0 << "Please enter the username to share with.";
        QTest::newRow("empty choice")
            << kGuard << "a;;b" << 1 << 0 << "Please select the user rights.";
        QTest::newRow("no choices") << kGuard << "" << 0 << 0 << "Please select the user rights.";
        QTest::newRow("expired")
            << kGuard << "Live View" << 0 << -60
            << "The time when the sharing expires cannot be earlier than the current time.";
        QTest::newRow("oneself") << kOperator << "Live View" << 0 << 0
                                 << "Cannot share with yourself.";
        QTest::newRow("shared") << kGuard << "Live View" << 0 << 0 << "";
    }

    void shareDialog()
    {
        QFETCH(QString, to);
        QFETCH(QString, choices);
        QFETCH(int, choice);
        QFETCH(int, expirySecs);
        QFETCH(QString, message);
        loginOperator();
        CDeviceBean camera;
        for (const CDeviceBean& d : cloudList(DEV_CLOUD_MINE))
            if (d.code == "CLD0001NVR")
                camera = d;
        camera.permissionChoices = choices.toStdString();
        DevCloudShareInfo dlg;
        QCOMPARE(dlg.ValidUntilEdit()->dateTime(), QDate::currentDate().startOfDay().addMonths(1));
        dlg.SetDevice(&camera);
        dlg.RightsBox()->setCurrentIndex(choice);
        dlg.ShareToEdit()->setText(to);
        if (expirySecs != 0)
            dlg.ValidUntilEdit()->setDateTime(QDateTime::currentDateTime().addSecs(expirySecs));
        dlg.on_btnOk_clicked();
        QCOMPARE(popText(), message);
        QCOMPARE(dlg.result() == QDialog::Accepted, message.isEmpty());
        if (message.isEmpty()) {
            std::list<CShareDevInfo> shares;
            svc()->MyCloudGetShareList(shares);
            QVERIFY(!shares.empty());
            QCOMPARE(shares.back().user, std::string(kGuard));
        }
    }

    // The sharing records list the account's sharings; a cancelled one leaves
    // the list and the other account's shared devices.
    void sharingRecords()
    {
        loginOperator();
        DevCloudShareList dlg;
        const int before = dlg.Table()->rowCount();
        QVERIFY(before >= 1);
        QCOMPARE(dlg.Table()->item(0, 1)->text(), QString(kGuard));
        QVERIFY(dlg.Table()->cellWidget(before - 1, 5));
        const std::string serial = dlg.Shares().first().text2;
        HalvernTest::MessageAnswerer yes;
        dlg.CancelShare(0);
        QCOMPARE(yes.texts, QStringList{"Cancel sharing the device?"});
        QCOMPARE(dlg.Table()->rowCount(), before - 1);
        QCOMPARE(svc()->MyCloudLogin(kGuard, HalvernTest::adminPassword()), 0);
        for (const CDeviceBean& d : cloudList(DEV_CLOUD_SHARED))
            QVERIFY(d.code != serial);
    }

    void addManageLimit_data()
    {
        QTest::addColumn<int>("managed");
        QTest::addColumn<QList<qint64>>("checked");
        QTest::addColumn<int>("sent");
        QTest::addColumn<QString>("message");
        const QString limit = "The number of managed cloud devices reached the upper limit.";
        QTest::newRow("63 and one") << 63 << QList<qint64>{1} << 1 << "";
        QTest::newRow("63 and two") << 63 << QList<qint64>{1, 2} << 0 << limit;
        // A device already managed does not count again.
        QTest::newRow("64 and one already managed") << 64 << QList<qint64>{3} << 0 << "";
        QTest::newRow("63, one new, one managed") << 63 << QList<qint64>{1, 3} << 1 << "";
        QTest::newRow("none checked")
            << 0 << QList<qint64>{} << 0 << "Please select one or more devices.";
    }

    void addManageLimit()
    {
        QFETCH(int, managed);
        QFETCH(QList<qint64>, checked);
        QFETCH(int, sent);
        QFETCH(QString, message);
        DevCloudMineManage view;
        view.SetDevices({device(1, false), device(2, false), device(3, true)}, true, managed);
        view.Model()->SetCheckedIds(checked);
        QSignalSpy requests(&view, &DevCloudList::devManage_sig);
        view.on_oBatchManageBtn_clicked();
        QCOMPARE(popText(), message);
        QCOMPARE(requests.count(), sent > 0 ? 1 : 0);
        if (sent > 0) {
            const auto ids = requests.first().first().value<std::list<DEV_ID>>();
            QCOMPARE(int(ids.size()), sent);
            QCOMPARE(requests.first().at(1).toBool(), true);
        }
    }

    void addAtTheDeviceLimit()
    {
        DevCloudMineManage view;
        std::list<CDeviceBean> many;
        for (int i = 1; i <= DevCloudList::kMaxCloudDevices; ++i)
            many.push_back(device(i, false));
        view.SetDevices(many, true, 0);
        view.on_oAddBtn_clicked();
        QCOMPARE(popText(), QString("The number of cloud devices reached the upper limit."));
    }

    void selectionRules()
    {
        DevCloudMine list;
        list.SetDevices({device(1, true), device(2, true)}, true);
        QCOMPARE(list.CountLabel()->text(), QString("My Cloud Device(2)"));
        list.Model()->SetCheckedIds({1, 2});
        list.doRestart();
        QCOMPARE(popText(), QString("Please select a device."));
        DeviceTest::resetPop(&host);
        list.Model()->ClearChecked();
        list.on_btnTimeSync_clicked();
        QCOMPARE(popText(), QString("Please select one or more devices."));
        DeviceTest::resetPop(&host);
        list.on_oCancelManageBtn_clicked();
        QCOMPARE(popText(), QString("Please select one or more devices."));

        DevCloudShare shared;
        shared.SetDevices({device(5, true)}, true);
        QCOMPARE(shared.CountLabel()->text(), QString("Shared Cloud Device(1)"));
    }

    // The management views open their menu by the online flag they show.
    void managementMenuFollowsTheShownState()
    {
        DevCloudShareManage view;
        CDeviceBean online = device(1, false, 1);
        online.status = 2019; // the site's state differs from the cloud's
        CDeviceBean offline = device(2, false, 0);
        offline.status = 0;
        view.SetDevices({online, offline}, true, 0);
        QCOMPARE(view.Model()->StatusTextOf(0), QString("Online"));
        QVERIFY(view.ContextMenuFor(0));
        QCOMPARE(view.Model()->StatusTextOf(1), QString("Offline"));
        QVERIFY(!view.ContextMenuFor(1));
        // The status filter hides by the same test.
        view.Model()->SetStatusFilter(1);
        QVERIFY(!view.View()->isRowHidden(0));
        QVERIFY(view.View()->isRowHidden(1));
    }
    // A new operator's first round: log in to a cloud account from the device
    // page, take a device into management, find its camera in the recording
    // download window, share the device with the second account and find it
    // there after switching accounts.
    void triedAsANewUser()
    {
        remember(QString(), QString(), false);
        DevManageForm devices;
        devices.resize(1000, 700);
        devices.show();
        QListWidgetItem* cloudRow = nullptr;
        for (int i = 0; i < devices.KindList()->count(); ++i)
            if (devices.KindList()->item(i)->text() == QLatin1String("Cloud Device"))
                cloudRow = devices.KindList()->item(i);
        QVERIFY(cloudRow);
        devices.KindList()->setCurrentItem(cloudRow);
        emit devices.KindList()->itemClicked(cloudRow);
        auto* page = qobject_cast<DevCloud*>(devices.KindPages()->currentWidget());
        QVERIFY(page);
        QVERIFY(page->LoginPanel()->isVisible());

        loginThroughDialog(page->findChild<QPushButton*>(QStringLiteral("oLoginBtn")), kOperator);
        QTRY_VERIFY(page->IsLoggedIn());
        QCOMPARE(page->AccountLabel()->text(), QString(kOperator));
        QVERIFY(page->AccountPanel()->isVisible());

        // Device Details: take an online device that is not managed yet.
        CDeviceBean chosen;
        bool managedIt = false;
        bool sharedIt = false;
        whenShown<DevCloudDetail>([&](DevCloudDetail* detail) {
            for (const CDeviceBean& d : detail->MineView()->Rows())
                if (d.managed == 0 && d.cloudOnline == 1 && chosen.code.empty())
                    chosen = d;
            if (chosen.code.empty()) {
                detail->close();
                return;
            }
            detail->MineView()->Model()->SetCheckedIds({chosen.id});
            detail->MineView()->findChild<QPushButton*>(QStringLiteral("oBatchManageBtn"))->click();
            QTRY_VERIFY_WITH_TIMEOUT(
                [&] {
                    for (const CDeviceBean& d : detail->MineView()->Rows())
                        if (d.code == chosen.code)
                            return d.managed == 1;
                    return false;
                }(),
                10000);
            managedIt = true;
            // Share it with the second account through the share dialog.
            whenShown<DevCloudShareInfo>([&](DevCloudShareInfo* share) {
                share->ShareToEdit()->setText(QString(kGuard));
                share->findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
                sharedIt = share->result() == QDialog::Accepted;
            });
            // Taking the device into management gives it a local id: check
            // the row again as it is listed now.
            for (const CDeviceBean& d : detail->MineView()->Rows())
                if (d.code == chosen.code)
                    chosen = d;
            detail->MineView()->Model()->SetCheckedIds({chosen.id});
            detail->MineView()->findChild<QPushButton*>(QStringLiteral("oShareBtn"))->click();
            detail->close();
        });
        page->findChild<QPushButton*>(QStringLiteral("btnDevDetails"))->click();
        QVERIFY2(!chosen.code.empty(), "the account has no unmanaged online device");
        QVERIFY(managedIt);
        QVERIFY(sharedIt);
        QCOMPARE(popText(), QString());
        // The managed device is on the page's own list.
        QTRY_VERIFY([&] {
            for (const CDeviceBean& d : page->MineList()->Rows())
                if (d.code == chosen.code)
                    return true;
            return false;
        }());

        // Its camera is in the channel tree of the recording download window.
        MultiDownloadWindow download(nullptr);
        download.show();
        QList<qint64> channels;
        download.ChannelPanel()->Model()->GetVisibleIds(TREE_NODE_CHANNEL, channels);
        QVERIFY(std::any_of(channels.cbegin(), channels.cend(),
                            [&](qint64 chn) { return SvcDeviceOfChannel(chn) == chosen.id; }));
        download.close();

        // Switch to the second account: the shared device is listed there.
        loginThroughDialog(page->findChild<QPushButton*>(QStringLiteral("btnSwitchUser")), kGuard);
        QTRY_COMPARE(page->AccountLabel()->text(), QString(kGuard));
        QTRY_VERIFY([&] {
            for (const CDeviceBean& d : page->Detail()->ShareView()->Rows())
                if (d.code == chosen.code)
                    return true;
            return false;
        }());
    }
};

HALVERN_TEST_MAIN(TestDevCloud)
#include "tst_dev_cloud.moc"
