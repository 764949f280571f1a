// Choosing the cloud device after a cloud-account login, against the embedded
// site's cloud account: the list, what can be chosen, the device login with
// the start-up record it updates, closing, and the network check.

#include "dialogs/dialog_title.h"
#include "dialogs/my_messag_box.h"
#include "library_under_test.h"
#include "login/login_cloud_device.h"
#include "login/login_dlg.h"
#include "message_answerer.h"
#include "service_manager.h"
#include "test_env.h"

#include <QLabel>
#include <QtTest>

using HalvernTest::lib;

namespace {

// Exercises the device choice that follows a cloud-account login by calling the dialog's slots and
// checking its rows, the chosen device, the result of exec() and the library's login status.
// Before each test init logs the account in and builds a new dialog; cleanup deletes it and logs
// out, so no choice carries over. The account login alone leaves the login status at 0 and a
// device login raises it to 1, which tells the two apart. Tests that run exec() queue their input
// with a zero timer first, because exec() blocks until the dialog ends.
const char* kAccount = "operator@halvern.cloud";

using HalvernTest::child;

// Compares the whole text and returns the first match, or -1 when no row has it.
int rowOf(QListWidget* list, const QString& text)
{
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->text() == text)
            return i;
    return -1;
}

} // namespace

class TestLoginCloudDevice : public QObject
{
    Q_OBJECT
    LoginCloudDevice* dlg = nullptr;
    // Belongs to dlg and dies with it, so it is valid only between init and cleanup.
    QListWidget* list = nullptr;

    QListWidgetItem* item(const QString& text)
    {
        const int row = rowOf(list, text);
        // Ends the whole program instead of handing a null item to the dialog's slots.
        if (row < 0)
            qFatal("no row %s", qPrintable(text));
        return list->item(row);
    }

private slots:
    void initTestCase() { QCOMPARE(lib()->StartupService(), 0); }

    void init()
    {
        // The account must be logged in before a test fills the list; without it the query fails
        // and only the account row appears.
        QCOMPARE(lib()->SessionLoginCloud(1, kAccount, HalvernTest::adminPassword()), 0);
        dlg = new LoginCloudDevice(nullptr);
        list = child<QListWidget>(dlg, "cloudDevList");
    }

    void cleanup()
    {
        delete dlg;
        dlg = nullptr;
        lib()->SessionLogout();
    }

    void cleanupTestCase()
    {
        delete LoginDlg::instance();
        lib()->CleanupService();
        CServiceManager::DelInstance();
    }

    void listShowsAccountRowThenDevicesInOrder()
    {
        dlg->SetCloudAccount(QString::fromLatin1(kAccount));
        QCOMPARE(list->count(), 4);
        QCOMPARE(list->item(0)->text(), QStringLiteral("Cloud Account  ") + kAccount);
        // Without flags a row can be neither selected nor enabled. That holds for the account row,
        // which is a heading, and for the offline Warehouse Camera in row 3.
        QCOMPARE(list->item(0)->flags(), Qt::NoItemFlags);
        QCOMPARE(list->item(1)->text(), QStringLiteral("Cloud Recorder"));
        QCOMPARE(list->item(2)->text(), QStringLiteral("Cloud Camera"));
        QCOMPARE(list->item(3)->text(), QStringLiteral("Warehouse Camera"));
        QVERIFY(list->item(1)->flags() & Qt::ItemIsEnabled);
        QCOMPARE(list->item(3)->flags(), Qt::NoItemFlags);
        QCOMPARE(dlg->windowTitle(), QStringLiteral("Select Device"));
    }

    void onlyOnlineDevicesCanBeChosen()
    {
        HalvernTest::MessageAnswerer catcher;
        dlg->SetCloudAccount(QString::fromLatin1(kAccount));
        dlg->show();
        // Calling the slot directly goes past the row's missing flags, so this checks that the
        // slot itself refuses the heading.
        dlg->onItemClicked(list->item(0));
        CCloudDevBean chosen;
        dlg->GetSelectedDevice(chosen);
        QVERIFY(chosen.id.empty());
        // A double click goes on to OK, which finds nothing chosen.
        dlg->onItemDoubleClicked(item(QStringLiteral("Warehouse Camera")));
        dlg->GetSelectedDevice(chosen);
        QVERIFY(chosen.id.empty());
        QCOMPARE(catcher.texts, QStringList{QStringLiteral("Please select one device.")});
        dlg->onBtnOkClicked();
        // Each further OK without a choice asks again and leaves the dialog open.
        QCOMPARE(catcher.texts.size(), 2);
        QVERIFY(dlg->isVisible());
        QCOMPARE(lib()->SessionGetLoginStatus(), 0);

        dlg->onItemClicked(item(QStringLiteral("Cloud Camera")));
        dlg->GetSelectedDevice(chosen);
        QCOMPARE(chosen.id, std::string("CLD0002IPC"));
        dlg->hide();
    }

    void okLogsInToTheDeviceAndRemembersIt_data()
    {
        QTest::addColumn<bool>("doubleClick");
        QTest::newRow("OK button") << false;
        QTest::newRow("double click") << true;
    }

    void okLogsInToTheDeviceAndRemembersIt()
    {
        QFETCH(bool, doubleClick);
        CStartupParam before;
        lib()->GetSysConfig(SysConfigId::STARTUP, &before);
        // Both fields get values the login must replace, so finding CLD0001NVR and admin
        // afterwards proves that the record was written by this login.
        before.cloudDevice.clear();
        before.user = "someone";
        lib()->SetSysConfig(SysConfigId::STARTUP, &before);

        dlg->SetCloudAccount(QString::fromLatin1(kAccount));
        QTimer::singleShot(0, dlg, [this, doubleClick] {
            if (doubleClick) {
                dlg->onItemDoubleClicked(item(QStringLiteral("Cloud Recorder")));
            } else {
                dlg->onItemClicked(item(QStringLiteral("Cloud Recorder")));
                dlg->onBtnOkClicked();
            }
        });
        // Success is 0 here, not QDialog::Accepted, which is 1.
        QCOMPARE(dlg->exec(), 0);
        QVERIFY(!dlg->isVisible());
        QCOMPARE(lib()->SessionGetLoginStatus(), 1);
        CStartupParam after;
        lib()->GetSysConfig(SysConfigId::STARTUP, &after);
        QCOMPARE(after.cloudDevice, std::string("CLD0001NVR"));
        QCOMPARE(after.user, std::string("admin"));
        // The selection is cleared after the login, so the dialog keeps no marked row for its next
        // use.
        QVERIFY(list->currentItem() == nullptr);
    }

    void closingReturnsMinusOneAndHidesTheStatus_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::newRow("title bar close") << false;
        // Regression: Escape ended exec() with 0, which the login took for a
        // device session.
        QTest::newRow("Escape") << true;
    }

    void closingReturnsMinusOneAndHidesTheStatus()
    {
        QFETCH(bool, escape);
        dlg->SetCloudAccount(QString::fromLatin1(kAccount));
        // A device is chosen first, so the -1 below comes from closing and not from a missing
        // choice.
        dlg->onItemClicked(item(QStringLiteral("Cloud Recorder")));
        QTimer::singleShot(0, dlg, [this, escape] {
            dlg->OnSetNatType(3);
            // Gives the closing something to hide; the check after exec() would otherwise pass on
            // a label that had never been shown.
            child<QLabel>(dlg, "label_mess")->show();
            if (escape)
                QTest::keyClick(dlg->focusWidget() ? dlg->focusWidget() : dlg, Qt::Key_Escape);
            else
                dlg->Title()->GetCloseButton()->click();
        });
        QCOMPARE(dlg->exec(), -1);
        QVERIFY(!dlg->isVisible());
        // isHidden() looks at the label's own state. isVisible() would be false anyway, because
        // the dialog around it is closed.
        QVERIFY(child<QLabel>(dlg, "label_mess")->isHidden());
        QCOMPARE(lib()->SessionGetLoginStatus(), 0);
    }

    void refreshKeepsTheEarlierChoice()
    {
        dlg->SetCloudAccount(QString::fromLatin1(kAccount));
        dlg->onItemClicked(item(QStringLiteral("Cloud Camera")));
        dlg->onRefreshDevList();
        // The refresh replaces the rows: still the heading and three devices, not the old rows
        // plus new ones.
        QCOMPARE(list->count(), 4);
        CCloudDevBean chosen;
        dlg->GetSelectedDevice(chosen);
        QCOMPARE(chosen.id, std::string("CLD0002IPC"));
    }

    void failedQueryShowsErrorAndOnlyTheAccountRow()
    {
        // A refused account login leaves no cloud account to list.
        QVERIFY(lib()->SessionLoginCloud(1, kAccount, "wrong") != 0);
        HalvernTest::MessageAnswerer catcher;
        dlg->SetCloudAccount(QStringLiteral("nobody"));
        QCOMPARE(catcher.texts.size(), 1);
        // The wording is left open; it is enough that the failure is told once and not with an
        // empty text.
        QVERIFY(!catcher.texts.first().isEmpty());
        QCOMPARE(list->count(), 1);
        // The heading shows the name passed to SetCloudAccount, even when the query behind it
        // failed.
        QCOMPARE(list->item(0)->text(), QStringLiteral("Cloud Account  nobody"));
    }

    void natTypeTexts_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << 0 << "NAT Type: Unidentified";
        QTest::newRow("1") << 1 << "Failed";
        QTest::newRow("2") << 2 << "NAT Type: No NAT, public IP, no firewall";
        QTest::newRow("3") << 3 << "NAT Type: UDP blocked";
        QTest::newRow("4") << 4 << "NAT Type: Full cone NAT";
        QTest::newRow("5") << 5 << "NAT Type: Restricted cone NAT";
        QTest::newRow("6") << 6 << "NAT Type: Port restricted cone NAT";
        QTest::newRow("7") << 7 << "NAT Type: Symmetric NAT";
        QTest::newRow("8") << 8 << "NAT Type: No NAT, public IP, symmetric UDP firewall";
        // Types outside 0 to 8 leave the label as it was. The expected text is the one the test
        // puts there before the call.
        QTest::newRow("9 keeps the text") << 9 << "Detecting... Please wait.";
        QTest::newRow("-1 keeps the text") << -1 << "Detecting... Please wait.";
    }

    void natTypeTexts()
    {
        QFETCH(int, type);
        QFETCH(QString, text);
        auto* status = child<QLabel>(dlg, "label_mess");
        status->setText(QStringLiteral("Detecting... Please wait."));
        dlg->OnSetNatType(type);
        QCOMPARE(status->text(), text);
        QVERIFY(child<QPushButton>(dlg, "delect")->isEnabled());
    }

    void detectionRunsOffTheGuiThreadAndReportsFailure()
    {
        // The label can only count as visible below while the dialog itself is on screen.
        dlg->show();
        // An area the library does not know: the detection fails.
        dlg->SetCloudArea(7);
        auto* button = child<QPushButton>(dlg, "delect");
        auto* status = child<QLabel>(dlg, "label_mess");
        dlg->OnGetNatType();
        // The button is still disabled when OnGetNatType() has returned, so the detection goes on
        // after the call. QTRY_VERIFY then runs the event loop until the result arrives and
        // enables the button again.
        QVERIFY(!button->isEnabled());
        QVERIFY(status->isVisible());
        QTRY_VERIFY(button->isEnabled());
        QCOMPARE(status->text(), QStringLiteral("Failed"));

        dlg->SetCloudArea(1);
        dlg->OnGetNatType();
        QTRY_VERIFY(button->isEnabled());
        // What a known area reports depends on the network the test runs in, so a detected type
        // and a failure both pass; what counts is that the detection ends.
        QVERIFY(status->text().startsWith(QStringLiteral("NAT Type: "))
                || status->text() == QStringLiteral("Failed"));
        dlg->hide();
    }
};

HALVERN_TEST_MAIN(TestLoginCloudDevice)
#include "tst_login_cloud_device.moc"
