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
#include "library_under_test.h"
#include "message_answerer.h"
#include "pop_text.h"
#include "service_manager.h"
#include "sim_site.h"
#include "skin/txt_err_code.h"
#include "task/multi_download_chn_panel.h"
#include "task/multi_download_window.h"
#include "test_env.h"
#include "widgets/custom_btn.h"
#include "widgets/custom_check.h"
#include "widgets/custom_datetime_edit.h"
#include "widgets/line_edit_ex.h"
#include "widgets/treemodel.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <memory>

using HalvernTest::lib;

using DeviceTest::popText;

namespace {

// The two accounts the tests switch between. The operator owns the devices and gives shares, the
// guard receives them. Both log in with HalvernTest::adminPassword().
const char* const kOperator = "operator@halvern.cloud";
const char* const kGuard = "guard@halvern.cloud";

// The settings file that DevCloud, DevCloudLogin and DevCloudAccount also use. Through it the
// tests prepare what a page finds and see what it left behind.
QString configPath()
{
    return CCommonUtil::GetDefaultDataPath() + QStringLiteral("config.ini");
}

// Puts the remembered account into a known state: a null user leaves nothing remembered, anything
// else writes name, encrypted password and flag. Call it before building a DevCloud or
// DevCloudLogin, since both take the account up when they are constructed. The values are handed
// over when the QSettings object goes out of scope, so they are there once this returns.
void remember(const QString& user, const QString& password, bool on)
{
    QSettings ini(configPath(), QSettings::IniFormat);
    // Removing the group name removes every key below it, so nothing from an earlier test or data
    // row survives, whichever keys are written next.
    ini.remove(QStringLiteral("DevCloudUser"));
    if (user.isNull())
        return;
    ini.setValue(QStringLiteral("DevCloudUser/User"), user);
    QString stored;
    // A QVERIFY here would return from this helper only and let the test run on with a
    // half-written account; qFatal ends the whole run instead.
    if (CCommonUtil::ClearTextEncrypt(password, stored) != 0)
        qFatal("the test's key file is unusable");
    ini.setValue(QStringLiteral("DevCloudUser/Password"), stored);
    ini.setValue(QStringLiteral("DevCloudUser/RememberPassword"), on);
}

// Reads one key of the remembered account afresh on each call. A missing key gives an invalid
// QVariant, which turns into an empty string or false, so "nothing stored" can be compared like
// any other value.
QVariant stored(const char* key)
{
    QSettings ini(configPath(), QSettings::IniFormat);
    return ini.value(QStringLiteral("DevCloudUser/") + QLatin1String(key));
}

// Asks the library directly, past every page and list, which makes it the reference the views are
// compared with. The answer belongs to the account logged in at that moment, so log in first and
// call again after a change or a switch of account.
std::list<CDeviceBean> cloudList(tagDevCloudType kind)
{
    std::list<CDeviceBean> devices;
    lib()->DevGetCloudDeviceList(kind, devices);
    return devices;
}

// Builds a device that exists only in the test, for filling lists through SetDevices where rules
// on selection, limits or titles matter and no library record is needed. The site's status follows
// the cloud flag here (0 when online, 2019 when offline); a test that needs the two to differ sets
// them itself.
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
    // On the heap because this function returns before the dialog exists. The timer fires later,
    // inside the event loop that the dialog's exec() runs.
    auto* poll = new QTimer;
    poll->setInterval(20);
    QObject::connect(poll, &QTimer::timeout, [poll, act] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* dlg = qobject_cast<D*>(w);
            if (!dlg || !dlg->isVisible())
                continue;
            // Stop before calling act: act may click buttons that open further dialogs or wait in
            // an event loop of its own, and a timer still running there would find the same dialog
            // again and run act a second time.
            poll->stop();
            poll->deleteLater();
            // Armed before act, which may itself block. With dlg as the context object the call is
            // dropped if the dialog is destroyed earlier, so it cannot reach a dead pointer.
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
    // The handler has to be in place before the click, because the click does not return until the
    // dialog has closed. The page may still be taking over the new account at that point, so
    // callers wait for its state with QTRY.
    whenShown<DevCloudLogin>([user](DevCloudLogin* dlg) {
        dlg->NameEdit()->setText(user);
        dlg->PasswordEdit()->setText(HalvernTest::adminPassword());
        dlg->findChild<QPushButton*>(QStringLiteral("oLogin"))->click();
    });
    opener->click();
}

} // namespace

// The tests share one library and one simulated site, and Qt Test runs them in the order they are
// declared. A cloud session ends before each test, but devices added and shares made stay, and
// some later tests build on them. Keep that in mind when moving or adding a test.
class TestDevCloud : public QObject
{
    Q_OBJECT

    QWidget host;

    // Logs in at the library itself, with no page or dialog involved, so a test that only needs
    // the operator's devices does not depend on the remembered account.
    void loginOperator()
    {
        QCOMPARE(lib()->MyCloudLogin(kOperator, HalvernTest::adminPassword()), 0);
    }

private slots:
    // The local admin session is separate from the cloud session and lasts for the whole run. The
    // lists refuse their device actions without it, as actionsNeedTheDeviceRight shows.
    void initTestCase()
    {
        QCOMPARE(lib()->StartupService(), 0);
        QCOMPARE(HalvernTest::loginAdmin(), 0);
        host.resize(800, 600);
    }

    // Runs before every test and also before every data row, so each starts with an empty pop-up
    // text and no cloud account. A popText() that is empty afterwards therefore means that this
    // row showed no message.
    void init()
    {
        DeviceTest::resetPop(&host);
        lib()->MyCloudLogout();
    }

    // The pop-up is released while host, a member of this object, still exists. The service
    // manager goes last, after the final call to the library.
    void cleanupTestCase()
    {
        lib()->MyCloudLogout();
        PopInfo::Release();
        CServiceManager::DelInstance();
    }

    // The second row stores the right password with the flag off: it shows that the flag decides
    // on the automatic login, not the presence of a usable password. The third has the flag on and
    // fails at the login itself.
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
        // Taken before the page exists. It is the encrypted text that is compared, not the
        // password behind it, so saving the same password again in a different encrypted form
        // would be noticed too.
        const QVariant before = stored("Password");
        DevCloud page;
        // Checked straight after construction, without waiting: a task that started and ended
        // quickly would slip past the waiting check that follows.
        if (!remember)
            QVERIFY(!page.IsBusy()); // no task at all
        // The login checks a password hash: slow under a sanitizer on a busy machine.
        QTRY_VERIFY_WITH_TIMEOUT(!page.IsBusy(), 30000);
        QCOMPARE(page.IsLoggedIn(), loggedIn);
        // The page is never shown in this test, so isVisible() would be false for both panels
        // whatever their state. isHidden() reads each panel's own flag, and exactly one of the two
        // has to be set.
        QCOMPARE(page.AccountPanel()->isHidden(), !loggedIn);
        QCOMPARE(page.LoginPanel()->isHidden(), loggedIn);
        QCOMPARE(popText(), QString()); // a failed automatic login says nothing
        // The page does not write the stored password again.
        QCOMPARE(stored("Password"), before);
        if (loggedIn) {
            QCOMPARE(page.AccountLabel()->text(), QString(kOperator));
            QCOMPARE(page.MineList()->Rows().size(), int(cloudList(DEV_CLOUD_MINE_MANAGED).size()));
            // A fixed number, unlike the comparison before it, so it counts on no test having
            // added a device yet. addDialog, which does add one, is declared further down and runs
            // later.
            QCOMPARE(page.Detail()->MineView()->Rows().size(), 3);
            // "Exit" logs out and leaves the remembered account as it was.
            page.on_btnLogout_clicked();
            // The logout finishes after the slot has returned, hence the wait. The stored values
            // are compared only once it is complete, so a write made while logging out would be
            // caught.
            QTRY_VERIFY(!page.IsLoggedIn());
            QVERIFY(!page.AccountPanel()->isVisibleTo(&page));
            QCOMPARE(stored("RememberPassword").toBool(), true);
            QCOMPARE(stored("Password"), before);
        }
    }

    // Bursts of device events are folded into one read of the lists.
    void deviceEventsAreFolded()
    {
        // With nothing remembered no automatic login runs beside the events, so the timer counts
        // below come from the events alone.
        remember(QString(), QString(), false);
        // Stands before the page is built and is destroyed after it. Time then moves only through
        // advance(), which lets the 500 ms wait be checked to the millisecond without sleeping.
        HalvernTest::FakeClock clock;
        DevCloud page;
        QSignalSpy reads(page.RefreshTimer(), &ClockTimer::timeout);
        for (int i = 0; i < 10; ++i)
            HalvernTest::deliverEvent(&page, CEventBean(SvcEvent::DEVICE_STATUS, 7, 0));
        // Lets the page handle whatever the events have queued before the clock moves. All ten
        // fall on the same fake instant: at 499 ms there is no timeout, at 500 ms there is one,
        // not ten.
        QCoreApplication::processEvents();
        clock.advance(499);
        QCOMPARE(reads.count(), 0);
        clock.advance(1);
        QCOMPARE(reads.count(), 1);
        // A later event starts a new wait.
        HalvernTest::deliverEvent(&page, CEventBean(SvcEvent::DEVICE_CHANGED));
        // The wait is over and its timeout was counted, so this event must start the timer again:
        // 500 ms later the count goes from 1 to 2.
        QCoreApplication::processEvents();
        clock.advance(500);
        QCOMPARE(reads.count(), 2);
    }

    // The second event parameter is 1 for a deletion and 0 for a change, and it outranks the kind:
    // 36870 is passed over for a change but leads to a read for a deletion.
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
        // Device 41 is checked in both lists and is the one the event names. Device 42 is the
        // bystander that keeps the first list's checks from being empty.
        page.MineList()->SetDevices({device(41, true), device(42, true)}, true);
        page.MineList()->Model()->SetCheckedIds({41, 42});
        page.ShareList()->SetDevices({device(41, true)}, true);
        page.ShareList()->Model()->SetCheckedIds({41});
        HalvernTest::deliverEvent(&page, CEventBean(SvcEvent::DEVICE_LIST_CHANGED, 41, p2, kind));
        QCoreApplication::processEvents();
        // An active timer means that a read is planned, not done. The fake clock is never advanced
        // here, so the lists still hold the devices set by hand, and a check that disappears was
        // removed by the event itself.
        QCOMPARE(page.RefreshTimer()->isActive(), read);
        // A deleted device leaves both lists' checks before the lists are read.
        const QList<qint64> mine = page.MineList()->Model()->GetCheckedIds();
        QCOMPARE(mine.contains(41), p2 != 1);
        // Device 41 was the only one checked in this list, so its removal leaves the list of
        // checks empty. For a change (0) it stays checked in both lists.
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

    // The slot is called directly on a dialog that is not shown. The message is there as soon as
    // the slot returns, and the dialog is not busy, so the refusal comes before any login task is
    // started.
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
        // The old account differs from the one used below in name, password and flag, so a write
        // by the failed login would show in whichever of the three it touched.
        remember("old@halvern.cloud", "old-password", true);
        DevCloudLogin dlg;
        QCOMPARE(dlg.NameEdit()->text(), QString("old@halvern.cloud"));
        QCOMPARE(dlg.PasswordEdit()->text(), QString("old-password"));
        QVERIFY(dlg.RememberBox()->IsChecked());
        dlg.show();
        // QDialog closes on Escape by default; this dialog has to stay open.
        QTest::keyClick(&dlg, Qt::Key_Escape);
        QVERIFY(dlg.isVisible());

        // A failed login writes nothing and tells the page.
        QSignalSpy finished(&dlg, &DevCloudLogin::sig_Finish);
        dlg.NameEdit()->setText(kOperator);
        dlg.PasswordEdit()->setText("wrong");
        // Switched off on purpose for the failing attempt: the stored flag is on, so finding it
        // still on afterwards proves that the box was not saved.
        dlg.RememberBox()->SetChecked(false);
        dlg.on_oLogin_clicked();
        // The login runs beside the dialog and reports its result code through the signal, so wait
        // for the signal before reading any stored value. Read earlier, the old values would prove
        // nothing.
        QTRY_COMPARE(finished.count(), 1);
        QCOMPARE(finished.first().first().toInt(), 5013);
        QVERIFY(!popText().isEmpty());
        QVERIFY(dlg.isVisible());
        QCOMPARE(stored("User").toString(), QString("old@halvern.cloud"));
        QCOMPARE(stored("RememberPassword").toBool(), true);
        QCOMPARE(DevCloudAccount::Load().password, QString("old-password"));

        // Without "Auto Login" the name is kept, the password not.
        dlg.PasswordEdit()->setText(HalvernTest::adminPassword());
        // The same dialog is used again after the failure, with the new name still in its field: a
        // refused login must leave it ready for another attempt.
        dlg.on_oLogin_clicked();
        QTRY_COMPARE(dlg.result(), int(QDialog::Accepted));
        QCOMPARE(stored("User").toString(), QString(kOperator));
        QCOMPARE(stored("RememberPassword").toBool(), false);
        // The login succeeded with a password in the field, yet an empty string is stored. The
        // box, unchecked since the first attempt, decides this.
        QCOMPARE(stored("Password").toString(), QString());
        // With it, the password is stored encrypted, never in the clear.
        DevCloudAccount::Save(kOperator, HalvernTest::adminPassword(), true);
        // The stored text must not contain the password, and Load() must give it back. Together
        // the two checks show that it was encrypted in a way that can be reversed, not dropped or
        // garbled.
        QVERIFY(!stored("Password").toString().contains(HalvernTest::adminPassword()));
        QCOMPARE(DevCloudAccount::Load().password, QString(HalvernTest::adminPassword()));
    }

    // The name's limit is 63 characters: 64 are refused, 63 pass. The row that passes stands last
    // because it alone changes the operator's devices, and it uses the register code that the
    // first two rows must not get as far as using.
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
        // A null device puts the dialog into its add mode, where the synchronising box is hidden.
        // A real device gives the rename mode that editDialogRenames covers.
        dlg.SetDevice(nullptr);
        QVERIFY(dlg.SyncBox()->isHidden());
        dlg.NameEdit()->setMaxLength(100); // as pasted text would
        dlg.NameEdit()->setText(name);
        dlg.RegCodeEdit()->setText(code);
        // The outcome is complete when the slot returns: either the message is set or the dialog
        // is accepted. An accepted row expects an empty message, so one comparison serves both
        // cases.
        dlg.on_oAddOk_clicked();
        QCOMPARE(popText(), message);
        QCOMPARE(dlg.result() == QDialog::Accepted, accepted);
        if (accepted) {
            bool found = false;
            // Looks for the device under the code that was typed in, and requires it to be managed
            // as well: adding a device also takes it into management.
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
        // Only this copy loses its register code; the library's record is untouched. If the dialog
        // looked the device up by that code, the rename would now fail.
        camera.regCode.clear();
        DevCloudInfo dlg;
        dlg.SetDevice(&camera);
        QVERIFY(dlg.RegCodeEdit()->isHidden());
        // The field starts from the alias the library holds for this id, which is also where the
        // new name is read back at the end.
        QCOMPARE(dlg.NameEdit()->text(), QString::fromStdString(lib()->MyCloudGetAlias(camera.id)));
        dlg.NameEdit()->setText("Reception");
        dlg.SyncBox()->SetChecked(false);
        dlg.on_oAddOk_clicked();
        QCOMPARE(popText(), QString());
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        QCOMPARE(lib()->MyCloudGetAlias(camera.id), std::string("Reception"));
    }

    // The rights come as one text separated by semicolons. "a;;b" gives three entries of which
    // number 1 is empty, so choosing it counts as choosing no rights, just like a text with no
    // entries at all. Only the last row makes a sharing, and sharingRecords finds it later.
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
        // Replaces the rights on the test's own copy, so each row decides what the box offers
        // whatever the site has for this device.
        camera.permissionChoices = choices.toStdString();
        DevCloudShareInfo dlg;
        // The default is midnight at the start of today plus one month, not the present time plus
        // one month. Opened at any hour of 10 March it gives 10 April, 00:00.
        QCOMPARE(dlg.ValidUntilEdit()->dateTime(), QDate::currentDate().startOfDay().addMonths(1));
        dlg.SetDevice(&camera);
        dlg.RightsBox()->setCurrentIndex(choice);
        dlg.ShareToEdit()->setText(to);
        // Comes after SetDevice so that the row's time is the one in the field when OK is pressed.
        // For -60 it lies one minute in the past.
        if (expirySecs != 0)
            dlg.ValidUntilEdit()->setDateTime(QDateTime::currentDateTime().addSecs(expirySecs));
        dlg.on_btnOk_clicked();
        QCOMPARE(popText(), message);
        QCOMPARE(dlg.result() == QDialog::Accepted, message.isEmpty());
        if (message.isEmpty()) {
            std::list<CShareDevInfo> shares;
            // The new sharing is expected at the end of the list, after any that existed before.
            lib()->MyCloudGetShareList(shares);
            QVERIFY(!shares.empty());
            QCOMPARE(shares.back().user, std::string(kGuard));
        }
    }

    // The sharing records list the account's sharings; a press on a row's
    // icon cancels that one at once, and it leaves the list and the other
    // account's shared devices.
    void sharingRecords()
    {
        loginOperator();
        DevCloudShareList dlg;
        dlg.resize(713, 318);
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        CloudShareTableWidgetEx* table = dlg.Table();
        const int before = table->rowCount();
        // This test makes no sharing itself, so one must already be there. The "shared" row of
        // shareDialog leaves one to the guard, and init() ends the session without undoing it.
        QVERIFY(before >= 1);
        QCOMPARE(table->item(0, 1)->text().trimmed(), QString(kGuard));
        QCOMPARE(table->horizontalHeaderItem(1)->text().trimmed(), QString("Share To"));
        QCOMPARE(table->horizontalHeaderItem(4)->text().trimmed(), QString("Description"));
        // The serial is noted while the record still exists. It is the only way to recognise the
        // device later in the other account's list, where the row number means nothing.
        const std::string serial = dlg.Shares().first().text2;
        table->grab(); // the delegate places each row's icon as it paints
        const QRect cell = table->OperationRect(0);
        QVERIFY(!cell.isNull());
        // Would answer and record any question that came up. Its list of texts has to stay empty:
        // that is the proof that cancelling asks nothing.
        HalvernTest::MessageAnswerer yes;
        // The band's edges are outside the icon.
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                          QPoint(cell.left() + 20, cell.center().y()));
        QCOMPARE(table->rowCount(), before);
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                          QPoint(cell.left() + 30, cell.center().y()));
        QCOMPARE(yes.texts, QStringList()); // no question
        QCOMPARE(table->rowCount(), before - 1);
        QCOMPARE(popText(), QString());
        // Looks from the receiving side. The library holds one cloud account at a time, so this
        // login takes the operator's place.
        QCOMPARE(lib()->MyCloudLogin(kGuard, HalvernTest::adminPassword()), 0);
        for (const CDeviceBean& d : cloudList(DEV_CLOUD_SHARED))
            QVERIFY(d.code != serial);

        // "Close" closes the dialog.
        dlg.findChild<QPushButton*>(QStringLiteral("btnClose"))->click();
        QCOMPARE(dlg.result(), int(QDialog::Rejected));
        QVERIFY(!dlg.isVisible());
    }

    // Every row has its icon, however many records there are.
    void sharingTableServesManyRows()
    {
        CloudShareTableWidgetEx table;
        // setItemDelegate does not take ownership, so the delegate is given the table as its
        // parent and goes with it.
        table.setItemDelegate(new CloudShareDelegate(&table));
        table.setColumnCount(6);
        table.setRowCount(70);
        table.resize(713, 300);
        table.show();
        QVERIFY(QTest::qWaitForWindowExposed(&table));
        // Icon places exist only for rows that were painted. At a height of 300 pixels the 70 rows
        // do not fit, so the last one has to be scrolled into view and painted before its place is
        // asked for.
        table.scrollToBottom();
        table.grab();
        const QRect cell = table.OperationRect(69);
        QVERIFY(!cell.isNull());
        QSignalSpy cancels(&table, &CloudShareTableWidgetEx::sigCancelShare);
        // The same point is used for hovering and for pressing, and both must name row 69. A
        // mix-up between visible position and row number would show here, since the table is
        // scrolled.
        QTest::mouseMove(table.viewport(), QPoint(cell.left() + 30, cell.center().y()));
        QCOMPARE(table.HoverRow(), 69);
        QTest::mouseClick(table.viewport(), Qt::LeftButton, {},
                          QPoint(cell.left() + 30, cell.center().y()));
        QCOMPARE(cancels.count(), 1);
        QCOMPARE(cancels.first().first().toInt(), 69);
    }

    // The limit is 64 managed devices, and only checked devices that are not managed yet count
    // towards it. 63 with one new makes 64 and passes, 63 with two new makes 65 and is refused, 64
    // with device 3, already managed, stays at 64 and passes.
    void addManageLimit_data()
    {
        QTest::addColumn<int>("managed");
        QTest::addColumn<QList<qint64>>("checked");
        QTest::addColumn<QString>("message");
        const QString limit = "The number of managed cloud devices reached the upper limit.";
        QTest::newRow("63 and one") << 63 << QList<qint64>{1} << "";
        QTest::newRow("63 and two") << 63 << QList<qint64>{1, 2} << limit;
        // A device already managed does not count again.
        QTest::newRow("64 and one already managed") << 64 << QList<qint64>{3} << "";
        QTest::newRow("63, one new, one managed") << 63 << QList<qint64>{1, 3} << "";
        QTest::newRow("none checked")
            << 0 << QList<qint64>{} << "Please select one or more devices.";
    }

    void addManageLimit()
    {
        QFETCH(int, managed);
        QFETCH(QList<qint64>, checked);
        QFETCH(QString, message);
        DevCloudMineManage view;
        // The number of managed devices is passed beside the rows and need not match them, so
        // three rows are enough to test the limit.
        view.SetDevices({device(1, false), device(2, false), device(3, true)}, true, managed);
        view.Model()->SetCheckedIds(checked);
        QSignalSpy requests(&view, &DevCloudList::devManage_sig);
        view.on_oBatchManageBtn_clicked();
        QCOMPARE(popText(), message);
        // The view does not change anything itself: it sends out the ids with true for "take into
        // management". A refusal must send nothing.
        QCOMPARE(requests.count(), message.isEmpty() ? 1 : 0);
        if (message.isEmpty()) {
            const auto ids = requests.first().first().value<std::list<DEV_ID>>();
            QCOMPARE(QList<qint64>(ids.begin(), ids.end()), checked);
            QCOMPARE(requests.first().at(1).toBool(), true);
            // An accepted request clears the checks. A refused one keeps them, so the user can
            // uncheck a device and try again.
            QVERIFY(view.Model()->GetCheckedIds().isEmpty());
        } else {
            QCOMPARE(view.Model()->GetCheckedIds(), checked);
        }
    }

    void addAtTheDeviceLimit()
    {
        DevCloudMineManage view;
        std::list<CDeviceBean> many;
        // Runs from 1 to one below the limit, leaving room for exactly one more device.
        for (int i = 1; i < DevCloudList::kMaxCloudDevices; ++i)
            many.push_back(device(i, false));
        view.SetDevices(many, true, 0);
        // One below the limit the add dialog opens.
        bool opened = false;
        // Sits before the press because the add dialog blocks it. The handler rejects the dialog,
        // so no device is really added.
        whenShown<DevCloudInfo>([&opened](DevCloudInfo* dlg) {
            opened = dlg->IsAddMode();
            dlg->reject();
        });
        view.on_oAddBtn_clicked();
        QVERIFY(opened);
        many.push_back(device(DevCloudList::kMaxCloudDevices, false));
        view.SetDevices(many, true, 0);
        // No handler is set this time: at the limit the press returns with the message and opens
        // no dialog.
        view.on_oAddBtn_clicked();
        QCOMPARE(popText(), QString("The number of cloud devices reached the upper limit."));
    }

    // Each list carries the buttons of its kind under their own names, and
    // shows those it offers.
    void listButtons_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("own devices")
            << int(DEV_CLOUD_MINE_MANAGED)
            << QStringList{"oCancelManageBtn", "oAddBtn",   "oModifyBtn", "oDelBtn",
                           "btnTimeSync",      "oShareBtn", "oRecordBtn"}
            << QStringList{"oCancelManageBtn", "btnTimeSync"};
        QTest::newRow("own devices' management")
            << int(DEV_CLOUD_MINE)
            << QStringList{"oBatchManageBtn", "oCancelManageBtn", "oAddBtn",   "oModifyBtn",
                           "oDelBtn",         "oShareBtn",        "oRecordBtn"}
            << QStringList{"oBatchManageBtn", "oCancelManageBtn", "oAddBtn",   "oModifyBtn",
                           "oDelBtn",         "oShareBtn",        "oRecordBtn"};
        QTest::newRow("shared devices")
            << int(DEV_CLOUD_SHARED_MANAGED)
            << QStringList{"oCancelManageBtn", "oRenameBtn", "btnTimeSync", "oCancelShareBtn"}
            << QStringList{"oCancelManageBtn", "btnTimeSync"};
        QTest::newRow("shared devices' management")
            << int(DEV_CLOUD_SHARED)
            << QStringList{"oBatchManageBtn", "oCancelManageBtn", "oRenameBtn", "oCancelShareBtn"}
            << QStringList{"oBatchManageBtn", "oCancelManageBtn", "oRenameBtn", "oCancelShareBtn"};
    }

    // Builds the one class that belongs to the kind and compares names in the order findChildren
    // gives them, so the order of the buttons counts as well as their presence.
    void listButtons()
    {
        QFETCH(int, kind);
        QFETCH(QStringList, buttons);
        QFETCH(QStringList, shown);
        std::unique_ptr<DevCloudList> list;
        switch (kind) {
        case DEV_CLOUD_MINE_MANAGED: list.reset(new DevCloudMine); break;
        case DEV_CLOUD_MINE: list.reset(new DevCloudMineManage); break;
        case DEV_CLOUD_SHARED_MANAGED: list.reset(new DevCloudShare); break;
        default: list.reset(new DevCloudShareManage); break;
        }
        QStringList names;
        QStringList visible;
        for (auto* b : list->findChildren<CustomIconBtn*>()) {
            names << b->objectName();
            // The list is never shown, so only a button's own hidden flag tells what it offers;
            // isVisible() would be false for all of them.
            if (!b->isHidden())
                visible << b->objectName();
            QVERIFY2(!b->text().isEmpty(), qPrintable(b->objectName()));
        }
        QCOMPARE(names, buttons);
        QCOMPARE(visible, shown);
        // Two features exclude each other: the management views have the filter box and no
        // synchronising thread, the two lists of managed devices have the thread and no filter
        // box.
        const bool manage = kind == DEV_CLOUD_MINE || kind == DEV_CLOUD_SHARED;
        QCOMPARE(list->findChild<QComboBox*>("filterBox") != nullptr, manage);
        QCOMPARE(list->SyncThread() == nullptr, manage);
    }

    // Two refusals are told apart. Actions for a single device ("Please select a device.") refuse
    // both two checks, as in doRestart, and none, as in the renaming. Actions for several ("one or
    // more") refuse only an empty selection.
    void selectionRules()
    {
        DevCloudMine list;
        list.SetDevices({device(1, true), device(2, true)}, true);
        QCOMPARE(list.CountLabel()->text(), QString("My Cloud Device(Added 2)"));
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
        QCOMPARE(shared.CountLabel()->text(), QString("Shared Cloud Device(Added 1)"));
        DeviceTest::resetPop(&host);
        shared.on_oRenameBtn_clicked();
        QCOMPARE(popText(), QString("Please select a device."));
    }

    // The device right guards the lists' device actions: without it each one
    // says so and does nothing else.
    void actionsNeedTheDeviceRight()
    {
        DevCloudMine list;
        list.SetDevices({device(1, true), device(2, true)}, true);
        // Two devices are checked on purpose. If the selection were tested first, doRestart would
        // ask for a single device; the permission message shows that the right is tested before
        // it.
        list.Model()->SetCheckedIds({1, 2});
        QCOMPARE(lib()->SessionLogout(), 0);
        const std::function<void()> actions[] = {
            [&] { list.doRestart(); },
            [&] { list.doRemoteConfig(); },
            [&] { list.doConfig(); },
            [&] { list.on_btnTimeSync_clicked(); },
            [&] { list.on_oCancelManageBtn_clicked(); },
        };
        for (const auto& act : actions) {
            DeviceTest::resetPop(&host);
            act();
            QCOMPARE(popText(), QString("You do not have device or operate permission."));
        }
        // Gives the right back for the tests that follow. The same list then answers with the
        // selection message, so the right is looked up at each action and not kept from when the
        // list was built.
        QCOMPARE(lib()->SessionLogin("admin", HalvernTest::adminPassword(), 0), 0);
        DeviceTest::resetPop(&host);
        list.doRestart();
        QCOMPARE(popText(), QString("Please select a device."));
    }

    // The lists' titles carry their counts: a load gives the plain title, the
    // page's status refresh the one with "Added"; the management views keep
    // the plain one.
    void listTitles()
    {
        // Expected counts come from the library in the same test rather than from fixed numbers,
        // because earlier tests may have added devices or changed the sharings.
        loginOperator();
        DevCloudMine mine;
        mine.LoadDevices();
        const int own = int(cloudList(DEV_CLOUD_MINE_MANAGED).size());
        QCOMPARE(mine.CountLabel()->text(), QString("My Cloud Device(%1)").arg(own));
        DevCloudShare shared;
        shared.LoadDevices();
        const int sharedCount = int(cloudList(DEV_CLOUD_SHARED_MANAGED).size());
        QCOMPARE(shared.CountLabel()->text(), QString("Shared Cloud Device(%1)").arg(sharedCount));
        DevCloudMineManage allMine;
        allMine.SetDevices(cloudList(DEV_CLOUD_MINE), false, 0);
        QCOMPARE(allMine.CountLabel()->text(),
                 QString("My Cloud Device(%1)").arg(cloudList(DEV_CLOUD_MINE).size()));
        DevCloudShareManage allShared;
        allShared.LoadDevices();
        QCOMPARE(allShared.CountLabel()->text(),
                 QString("Shared Cloud Device(%1)").arg(cloudList(DEV_CLOUD_SHARED).size()));
    }

    // "Restart" asks first and shows a failure with the library's text.
    void restartAsksFirst()
    {
        loginOperator();
        DevCloudMine list;
        // No device with this id is known to the library, so an accepted restart is sure to fail
        // and nothing in the simulated site is restarted.
        list.SetDevices({device(990001, true)}, true);
        list.Model()->SetCheckedIds({990001});
        {
            // Answers with the second button, which declines. The block ends this answerer before
            // the next one is created, so each records only its own question.
            HalvernTest::MessageAnswerer no(HalvernTest::MessageAnswerer::Second);
            list.doRestart();
            QCOMPARE(no.texts, QStringList{"Restart the device now?"});
            QCOMPARE(popText(), QString());
        }
        std::list<long long> unknown{990001};
        // The same call is made directly to learn the code, and the expected text is derived from
        // it. The test therefore does not depend on the wording or number of the error.
        const int rc = lib()->DevRebootSystem(unknown);
        QVERIFY(rc != 0);
        HalvernTest::MessageAnswerer yes;
        list.doRestart();
        QCOMPARE(yes.texts, QStringList{"Restart the device now?"});
        QCOMPARE(popText(), TxtErrCode::GetInstance()->GetErrText(rc));
    }

    // The management view of shared devices cancels one share after asking.
    void cancelSharingAsksFirst()
    {
        loginOperator();
        // Two of the operator's devices shared with the second account.
        std::vector<CDeviceBean> sharedOnes;
        // A copy of each device, since GetShareDevInfoByName is given a pointer to it and the
        // rights to choose from are read from it afterwards.
        for (CDeviceBean d : cloudList(DEV_CLOUD_MINE)) {
            if (sharedOnes.size() == 2)
                break;
            lib()->GetShareDevInfoByName(&d);
            CShareDevInfo info;
            info.name = d.name;
            info.user = kGuard;
            // Takes the first entry of the semicolon list: "a;b" would give "a".
            info.permissions = QString::fromStdString(d.permissionChoices)
                                   .split(QLatin1Char(';'))
                                   .first()
                                   .toStdString();
            // One day (86400 seconds) from now, so the sharing cannot run out while the test is
            // working with it.
            info.validUntil = static_cast<unsigned int>(QDateTime::currentSecsSinceEpoch() + 86400);
            QCOMPARE(lib()->MyCloudShareDevice(d.id, info), 0);
            sharedOnes.push_back(d);
        }
        QCOMPARE(int(sharedOnes.size()), 2);
        const CDeviceBean camera = sharedOnes.front();

        QCOMPARE(lib()->MyCloudLogin(kGuard, HalvernTest::adminPassword()), 0);
        DevCloudShareManage view;
        view.LoadDevices();
        // Finds the device by its code and returns the id it has in the guard's list, or -1 when
        // it is not listed. The id from the operator's list is not relied on here.
        auto listed = [&view, &camera]() -> qint64 {
            for (const CDeviceBean& d : view.Rows())
                if (d.code == camera.code)
                    return d.id;
            return -1;
        };
        const qint64 id = listed();
        QVERIFY(id != -1);
        QVERIFY(view.Rows().size() >= 2);
        // Two checked: refused before any question.
        view.Model()->SetCheckedIds({view.Rows().at(0).id, view.Rows().at(1).id});
        {
            HalvernTest::MessageAnswerer yes;
            view.on_oCancelShareBtn_clicked();
            QCOMPARE(popText(), QString("Please select a device."));
            QCOMPARE(yes.texts, QStringList());
        }
        view.Model()->SetCheckedIds({id});
        {
            HalvernTest::MessageAnswerer no(HalvernTest::MessageAnswerer::Second);
            view.on_oCancelShareBtn_clicked();
            QCOMPARE(no.texts, QStringList{"Cancel sharing the device?"});
            // Declining must leave both the sharing and the check in place: the next press works
            // on the same selection without setting it again.
            QVERIFY(listed() != -1);
        }
        HalvernTest::MessageAnswerer yes;
        view.on_oCancelShareBtn_clicked();
        QCOMPARE(yes.texts, QStringList{"Cancel sharing the device?"});
        QCOMPARE(listed(), qint64(-1));
        QVERIFY(view.Model()->GetCheckedIds().isEmpty());
    }

    // A cloud device has no address of its own: the own list's "Access Web
    // Page" and the management view's "Configuration" show the library's
    // refusal instead of doing nothing.
    void remoteConfigShowsTheRefusal()
    {
        loginOperator();
        CDeviceBean chosen;
        for (const CDeviceBean& d : cloudList(DEV_CLOUD_MINE))
            if (d.managed == 0 && d.cloudOnline == 1) {
                chosen = d;
                break;
            }
        QVERIFY2(!chosen.code.empty(), "the account has no unmanaged online device");
        // The page's own list shows managed devices only, so the device is taken into management
        // for this test and given back at the end.
        std::list<DEV_ID> ids{chosen.id};
        QCOMPARE(lib()->DevUpdateManageState(ids, 1), 0);
        // Rows are matched by code, because a device can be listed under another id once it is
        // managed. Gives -1 when there is no such row.
        const auto rowOf = [&chosen](const DevCloudList& list) {
            for (int row = 0; row < list.Model()->rowCount(); ++row)
                if (list.Model()->DeviceAt(row)->code == chosen.code)
                    return row;
            return -1;
        };
        DevCloudMine mine;
        mine.resize(1200, 500);
        mine.LoadDevices();
        mine.show();
        QVERIFY(QTest::qWaitForWindowExposed(&mine));
        const int row = rowOf(mine);
        QVERIFY(row >= 0);
        const qint64 managedId = mine.Model()->DeviceAt(row)->id;
        // Asked directly first, with the id the row has now, to learn the refusal that the page is
        // expected to show.
        const int rc = lib()->DevGotoRemoteConfig(managedId, 0);
        QVERIFY(rc != 0);
        const QString refusal = TxtErrCode::GetInstance()->GetErrText(rc);
        TableViewEx* view = mine.View();
        const QRect cell = view->visualRect(mine.Model()->index(row, view->GetOperationColumn()));
        QCOMPARE(view->GetTipText(OPERAT_REMOTE), QString("Access Web Page"));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->ButtonRect(cell, 2).center());
        // Pressing a row's button also makes that row the only checked one, and the action then
        // works on the checked device.
        QCOMPARE(mine.Model()->GetCheckedIds(), QList<qint64>{managedId});
        QCOMPARE(popText(), refusal);

        DeviceTest::resetPop(&host);
        DevCloudMineManage all;
        all.resize(1200, 500);
        all.SetDevices(cloudList(DEV_CLOUD_MINE), true, 0);
        all.show();
        QVERIFY(QTest::qWaitForWindowExposed(&all));
        const int allRow = rowOf(all);
        QVERIFY(allRow >= 0);
        QStringList entries;
        QTimer picker;
        // The menu blocks the code that opens it, so a timer has to find it and press its first
        // entry from inside the menu's own loop.
        connect(&picker, &QTimer::timeout, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu)
                return;
            picker.stop();
            for (QAction* a : menu->actions())
                entries << a->text();
            QAction* config = menu->actions().value(0);
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(config).center());
            // A menu left open after the press would keep the event below from returning, so it is
            // closed in any case.
            if (menu->isVisible())
                menu->close();
        });
        picker.start(10);
        const QPoint at = all.View()->visualRect(all.Model()->index(allRow, 1)).center();
        // A right press is not turned into a context menu event by QTest, so the event is built by
        // hand, with the place given both within the viewport and on the screen.
        QContextMenuEvent click(QContextMenuEvent::Mouse, at,
                                all.View()->viewport()->mapToGlobal(at));
        QApplication::sendEvent(all.View()->viewport(), &click);
        QCOMPARE(entries, (QStringList{"Configuration", "Restart"}));
        QCOMPARE(popText(), refusal);

        // triedAsANewUser, which runs later, also needs an online device that is not managed, so
        // the device is given back.
        QCOMPARE(lib()->DevUpdateManageState(ids, 0), 0);
    }

    // The management views open their menu by the online flag they show.
    void managementMenuFollowsTheShownState()
    {
        DevCloudShareManage view;
        // The two states are crossed: the first device is online for the cloud but not for the
        // site, the second the other way round. A menu or filter that used the site's status would
        // give the opposite result for both rows.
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
        // Selecting an item in code does not send itemClicked, so the signal is sent by hand as a
        // real press would do.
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
        // Carry the outcome out of the handler below. A check that fails inside a lambda leaves
        // only the lambda, so the test reads these flags after the dialog has closed.
        bool managedIt = false;
        bool sharedIt = false;
        // Capturing by reference is possible because the press on "btnDevDetails" returns only
        // after the dialog has closed, while these variables are still alive.
        whenShown<DevCloudDetail>([&](DevCloudDetail* detail) {
            // The test for an empty code keeps the first match; without it the loop would end with
            // the last one.
            for (const CDeviceBean& d : detail->MineView()->Rows())
                if (d.managed == 0 && d.cloudOnline == 1 && chosen.code.empty())
                    chosen = d;
            if (chosen.code.empty()) {
                detail->close();
                return;
            }
            detail->MineView()->Model()->SetCheckedIds({chosen.id});
            detail->MineView()->findChild<QPushButton*>(QStringLiteral("oBatchManageBtn"))->click();
            // The request is carried out after the press returns, so the rows are read again until
            // the device shows as managed. It is looked up by code because its id may change on
            // the way.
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
            // Ends the dialog's exec(), so the press that opened it returns and the test goes on.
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
        // The channel ids are traced back to their device and compared with chosen.id. This works
        // only because chosen was read again after the device was managed and now holds its local
        // id.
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
