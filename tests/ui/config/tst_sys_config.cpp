// The settings dialog and its pages over the library's records: the tree and
// its pages, the two save chains, Apply and Cancel, the Recording page's
// folder and space rules, Startup's hidden option and password, the
// temperature conversions, the test mails, export and import from the
// Maintenance page, and the sub-tab bar.

#include "../../svc/smtp_listener.h"
#include "config/sub_tab_widget.h"
#include "config/sys_config_alarm.h"
#include "config/sys_config_common.h"
#include "config/sys_config_dlg.h"
#include "config/sys_config_mail.h"
#include "config/sys_config_maintenance.h"
#include "config/sys_config_pages.h"
#include "config/sys_config_prevention.h"
#include "config/sys_config_rec.h"
#include "config/sys_config_start.h"
#include "dialogs/modal_runner.h"
#include "library_under_test.h"
#include "message_answerer.h"
#include "pop_reader.h"
#include "service_manager.h"
#include "sim_site.h"
#include "skin/txt_err_code.h"
#include "svc_codes.h"
#include "test_env.h"
#include "widgets/custom_btn.h"
#include "widgets/custom_check.h"
#include "widgets/line_edit_ex.h"

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QtTest>

using HalvernTest::lib;

using HalvernTest::child;
using HalvernTest::MessageAnswerer;
using HalvernTest::PopCollector;

namespace {

// Figures of a disk the Recording page measures instead of the real one.
struct FakeDisk
{
    // With the default 100 GB free, the Recording page's stored request of 20 GB fits. A test that
    // wants a refusal lowers this figure below 20.
    unsigned long long freeGb = 100;
    unsigned long long totalGb = 200;
    // Counted in bytes, unlike the two figures above, which are in gigabytes.
    unsigned long long folderBytes = 0;
    int active = 0;
    int freeRc = 0;
    // Counts free-space queries alone; asking for the total or for the folder's size leaves it
    // unchanged.
    int queries = 0;
    void install()
    {
        // The lambdas hold a pointer to this object and read its fields at each call, so a test
        // may change a figure after install(). The object must stay where it is and outlive the
        // probe, which the destructor sees to.
        RecordDiskProbe p;
        p.freeSpace = [this](const std::string&, unsigned long long& gb) {
            ++queries;
            gb = freeGb;
            return freeRc;
        };
        p.totalSpace = [this](const std::string&, unsigned long long& gb) {
            gb = totalGb;
            return 0;
        };
        p.folderBytes = [this](const QString&) { return folderBytes; };
        p.activeRecordings = [this] { return active; };
        SysConfigRec::SetDiskProbe(p);
    }
    // Puts back an empty probe, not the one that was installed before. When a test's own FakeDisk
    // ends, m_disk is therefore no longer in use either, until init() installs it again for the
    // next test.
    ~FakeDisk() { SysConfigRec::SetDiskProbe(RecordDiskProbe()); }
};

// Answers the pages' file dialogs with one path and keeps what they asked.
struct FakeChooser
{
    // Read when the dialog is asked for, so a test can change it between two clicks. The tests use
    // an empty string for a dialog the user cancelled.
    QString answer;
    QStringList titles;
    QStringList starts;
    explicit FakeChooser(const QString& a)
        : answer(a)
    {
        // The answerer is set for the whole process, so it has to exist before the slot that opens
        // a file dialog runs. The destructor takes it away again, because the lambda points into
        // this object.
        ModalRunner::Process().AnswerFiles([this](const ModalRunner::FileQuestion& q) {
            titles << q.title;
            starts << q.start;
            return QStringList{answer};
        });
    }
    ~FakeChooser() { ModalRunner::Process().AnswerFiles(nullptr); }
};

// Reads a stored record straight from the library, past the pages, so that a test checks what was
// really saved and not what a field shows. T must be the record type belonging to the id, for
// example CLogParam with SysConfigId::LOG.
template<class T> T record(int id)
{
    T r;
    lib()->GetSysConfig(id, &r);
    return r;
}

// Brings the listed records back to their defaults, so that a value stored by one test does not
// reach the next. A record that a new test changes has to have its id in this list.
void resetAll()
{
    for (int id : {0, 1, 2, 3, 100, 102, 200, 201, 202, 203, 204})
        lib()->ResetSysConfig(id);
}

// Searches below the top level too, since most rows sit inside a group. The label must match in
// full, so "Video" does not find "Audio & Video". Without a match, value(0) gives a null pointer
// instead of reading past the end of the list.
QTreeWidgetItem* rowOf(QTreeWidget* tree, const QString& label)
{
    const auto found = tree->findItems(label, Qt::MatchExactly | Qt::MatchRecursive);
    return found.value(0);
}

} // namespace

// Qt Test runs the private slots in the order they are declared and feeds a test from the slot of
// the same name ending in _data. Some tests open the whole dialog, to see how pages work together,
// and others build a single page and call its slots or SaveConfig() directly. Both check the
// result through record().
class TestSysConfig : public QObject
{
    Q_OBJECT

    QWidget m_host;
    FakeDisk m_disk; // pages that save see a roomy disk unless a test says otherwise

private slots:
    // Runs once before all tests. The service has to be up before the administrator can log in,
    // and a failure in either check keeps the tests from running.
    void initTestCase()
    {
        QCOMPARE(lib()->StartupService(), 0);
        QCOMPARE(HalvernTest::loginAdmin(), 0);
    }
    // Runs once after the last test. The pop-up is released while m_host, the widget it was set up
    // on, still exists, since m_host lives as long as the test object.
    void cleanupTestCase()
    {
        PopInfo::Release();
        lib()->CleanupService();
        CServiceManager::DelInstance();
    }
    // Runs before each test and also before each data row, so rows do not see one another's
    // records or pop-ups.
    void init()
    {
        resetAll();
        HalvernTest::resetPop(&m_host);
        // Needed each time, because a FakeDisk local to the previous test has emptied the probe on
        // its way out.
        m_disk.install();
    }

    // ---- the dialog ----

    void treeRowsShowTheirPages_data()
    {
        // The page number is the index in the stacked widget and does not follow the order of the
        // rows: Log is 5 while Operation is 4. Some labels share a page, such as "System" and
        // "Startup" with 3, or "Operation" and "Alarm" with 4.
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("page");
        QTest::newRow("Audio & Video") << "Audio & Video" << 0;
        QTest::newRow("Video") << "Video" << 0;
        QTest::newRow("Snapshot") << "Snapshot" << 1;
        QTest::newRow("Recording") << "Recording" << 2;
        QTest::newRow("System") << "System" << 3;
        QTest::newRow("Startup") << "Startup" << 3;
        QTest::newRow("Log") << "Log" << 5;
        QTest::newRow("Maintenance") << "Maintenance" << 6;
        QTest::newRow("Operation") << "Operation" << 4;
        QTest::newRow("Alarm") << "Alarm" << 4;
        QTest::newRow("Service") << "Service" << 7;
        QTest::newRow("Email") << "Email" << 8;
        QTest::newRow("Epidemic Control") << "Epidemic Control" << 9;
        QTest::newRow("Attribute Display") << "Attribute Display" << 10;
    }
    void treeRowsShowTheirPages()
    {
        QFETCH(QString, label);
        QFETCH(int, page);
        // Opens on the Service page and not on the first one, so that the rows expecting page 0
        // cannot pass just because the dialog started there.
        SysConfigDlg dlg(SysConfigDlg::PAGE_SERVICE, &m_host);
        QTreeWidgetItem* row = rowOf(dlg.Tree(), label);
        QVERIFY(row);
        // A row with children is a group. Both facts are read before the call below, because
        // showing a group's page also flips its expanded state.
        const bool group = row->childCount() > 0;
        const bool expanded = row->isExpanded();
        dlg.showSelectedView(row, 0);
        QCOMPARE(dlg.Pages()->currentIndex(), page);
        // The dialog is never shown here, so isVisible() would be false for all its buttons.
        // isHidden() tells whether the button itself was hidden.
        QCOMPARE(dlg.DefaultButton()->isHidden(), label == QLatin1String("Maintenance"));
        // Selecting a group folds it when open and opens it when folded. Rows without children
        // have no such state to check.
        if (group)
            QCOMPARE(row->isExpanded(), !expanded);
        // Any other row shows Default again.
        dlg.showSelectedView(rowOf(dlg.Tree(), QStringLiteral("Log")), 0);
        QVERIFY(!dlg.DefaultButton()->isHidden());
    }

    void opensOnTheCallersPage_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("row");
        // Page 0 belongs to two rows, the group "Audio & Video" and its "Video" entry. The dialog
        // must mark the entry, not the group.
        QTest::newRow("panes and module button") << 0 << "Video";
        QTest::newRow("alarm linkage") << 8 << "Email";
        QTest::newRow("temperature settings") << 9 << "Epidemic Control";
        QTest::newRow("attribute settings") << 10 << "Attribute Display";
    }
    void opensOnTheCallersPage()
    {
        QFETCH(int, page);
        QFETCH(QString, row);
        SysConfigDlg dlg(page, &m_host);
        QCOMPARE(dlg.Pages()->currentIndex(), page);
        QCOMPARE(dlg.Tree()->currentItem()->text(0), row);
        QVERIFY(!dlg.DefaultButton()->isHidden());
        QCOMPARE(dlg.windowTitle(), QStringLiteral("System Configuration"));
        // The count is checked first, so that the loop below can rely on topLevelItem(0) to
        // topLevelItem(2) being there.
        QCOMPARE(dlg.Tree()->topLevelItemCount(), 3);
        for (int i = 0; i < 3; ++i)
            QVERIFY(dlg.Tree()->topLevelItem(i)->isExpanded());
    }

    void applyWithoutEditsWritesNothing()
    {
        PopCollector pops(&m_host);
        // The dialog is built before the records change, so its pages still hold the old values.
        // If Apply wrote unedited pages, the video protocol stored as 0 below would go back to the
        // 1 that the page loaded.
        SysConfigDlg dlg(0, &m_host);
        // Changed behind the open dialog: an Apply that writes nothing keeps it.
        CLogParam log;
        log.alarmLogRetention = 3;
        QCOMPARE(lib()->SetSysConfig(SysConfigId::LOG, &log), 0);
        CVideoParam video;
        video.protocol = 0;
        QCOMPARE(lib()->SetSysConfig(SysConfigId::VIDEO, &video), 0);
        child<QPushButton>(&dlg, "btnApply")->click();
        // Success is reported even though there was nothing to write.
        QCOMPARE(pops.all(),
                 QStringList{QStringLiteral("System configurations saved successfully.")});
        QCOMPARE(record<CLogParam>(SysConfigId::LOG).alarmLogRetention, 3);
        QCOMPARE(record<CVideoParam>(SysConfigId::VIDEO).protocol, 0);
    }

    void cancelWritesNothing()
    {
        SysConfigDlg dlg(0, &m_host);
        // Two pages are edited, one from each save chain, so that a save of either chain on Cancel
        // would show up in the records.
        child<QComboBox>(&dlg, "cbxProto")->setCurrentIndex(0);
        child<QComboBox>(&dlg, "oOpLog")->setCurrentIndex(3);
        child<QPushButton>(&dlg, "btnCancel")->click();
        QCOMPARE(dlg.result(), int(QDialog::Rejected));
        QCOMPARE(record<CVideoParam>(SysConfigId::VIDEO).protocol, 1);
        QCOMPARE(record<CLogParam>(SysConfigId::LOG).operationLogRetention, 1);
        // A second dialog loads from the library again. It shows protocol 1, the stored value, and
        // not the 0 picked in the dialog that was cancelled.
        SysConfigDlg again(0, &m_host);
        QCOMPARE(child<QComboBox>(&again, "cbxProto")->currentData().toInt(), 1);
    }

    // The Recording page refuses: Startup and Alarm stay unsaved in that
    // attempt, the second chain saves, and the dialog stays open.
    void refusingPageEndsItsChainOnly()
    {
        // Installed after m_disk and so used in its place until this test ends.
        FakeDisk disk;
        disk.freeGb = 10; // below the 20 GB the record asks for
        disk.install();
        PopCollector pops(&m_host);
        SysConfigDlg dlg(0, &m_host);
        // Shown because the test later asks isVisible() to learn whether OK closed the dialog.
        dlg.show();
        // Each page edited here differs from its record, so a page that is reached has something
        // to write. The Recording page gets no edit: it refuses on the disk's figures alone, and
        // OK asks it all the same.
        child<QComboBox>(&dlg, "cbxProto")->setCurrentIndex(0);                // Video, before
        child<CustomCheck>(&dlg, "EnableAutoLogin")->SetChecked(true);         // Startup, after
        child<CustomCheck>(&dlg, "EnableSound")->SetChecked(false);            // Alarm, after
        child<QComboBox>(&dlg, "oOpLog")->setCurrentIndex(3);                  // Log
        child<QComboBox>(&dlg, "oInterval")->setCurrentIndex(8);               // Service
        dlg.findChild<SysConfigAttribute*>()->Buttons()[0]->setChecked(false); // Attribute
        // Has to exist before the click, which does not return until the message box raised by the
        // Recording page has been answered.
        MessageAnswerer answer;
        dlg.OkButton()->click();
        // The 10G in the text is the free space of the fake disk. This page reports its refusal in
        // a message box, while the dialog reports the failed save in a pop-up.
        QCOMPARE(answer.texts, QStringList{QStringLiteral(
                                   "The set storage space exceeds the space available (10G).")});
        QCOMPARE(pops.all(), QStringList{QStringLiteral("Failed to save system configurations.")});
        QVERIFY(dlg.isVisible());
        // In the first chain Video runs before Recording and is saved, with protocol 0. Startup
        // and Alarm run after it and keep their stored 0 and 1. So a failed save can still leave
        // part of the edits written.
        QCOMPARE(record<CVideoParam>(SysConfigId::VIDEO).protocol, 0);
        QCOMPARE(record<CStartupParam>(SysConfigId::STARTUP).autoLogin, 0);
        QCOMPARE(record<CAlarmParam>(SysConfigId::ALARM).soundEnabled, 1);
        // The second chain runs although the first one failed. Entry 3 of the log list stores 3,
        // while entry 8 of the interval list stores 1440 minutes: the record takes the entry's
        // value, not its position.
        QCOMPARE(record<CLogParam>(SysConfigId::LOG).operationLogRetention, 3);
        QCOMPARE(record<CServiceParam>(SysConfigId::SERVICE).syncIntervalMin, 1440);
        QCOMPARE(record<CAttributeParam>(SysConfigId::ATTRIBUTE).flags[0], 0);
        dlg.close();
    }

    void restoreAsksAndResetsTheShownPageOnly()
    {
        // Two records are moved off their defaults before the dialog loads them. Only the Log page
        // is shown, so the log value must go back from 3 to 1 while the video protocol stays at 0.
        CLogParam log;
        log.operationLogRetention = 3;
        QCOMPARE(lib()->SetSysConfig(SysConfigId::LOG, &log), 0);
        CVideoParam video;
        video.protocol = 0;
        QCOMPARE(lib()->SetSysConfig(SysConfigId::VIDEO, &video), 0);
        PopCollector pops(&m_host);
        SysConfigDlg dlg(SysConfigDlg::PAGE_LOG, &m_host);
        {
            // Answers with the second button, which declines. The block ends this answerer before
            // the one that accepts is made.
            MessageAnswerer no(MessageAnswerer::Second);
            dlg.DefaultButton()->click();
            QCOMPARE(no.texts, QStringList{QStringLiteral("Restore values to the defaults?")});
        }
        QCOMPARE(record<CLogParam>(SysConfigId::LOG).operationLogRetention, 3);
        MessageAnswerer yes;
        dlg.DefaultButton()->click();
        // Restoring writes to the library at once, without OK or Apply, and then brings the page's
        // own fields in line with the record.
        QCOMPARE(record<CLogParam>(SysConfigId::LOG).operationLogRetention, 1);
        QCOMPARE(child<QComboBox>(&dlg, "oOpLog")->currentData().toInt(), 1);
        QCOMPARE(record<CVideoParam>(SysConfigId::VIDEO).protocol, 0);
        // One message for two clicks on Default, so the declined one announced nothing.
        QCOMPARE(pops.all(),
                 QStringList{QStringLiteral("System configurations saved successfully.")});
    }

    // Regression: once the Email page had shown, Return on any other page
    // sent test mails.
    void okIsTheDefaultAgainAwayFromEmail()
    {
        SysConfigDlg dlg(SysConfigDlg::PAGE_EMAIL, &m_host);
        dlg.show();
        // A dialog hands the Return key to its default button, so checking isDefault() on both
        // buttons shows what Return would do without sending any mail.
        auto* send = dlg.findChild<SysConfigMail*>()->SendButton();
        QVERIFY(send->isDefault());
        dlg.showSelectedView(rowOf(dlg.Tree(), QStringLiteral("Log")), 0);
        QVERIFY(dlg.OkButton()->isDefault());
        QVERIFY(!send->isDefault());
        dlg.close();
    }

    // ---- Startup ----

    // Regression: a stored operating-system login without a user name blocked
    // every OK and Apply although the option is hidden.
    void hiddenOsLoginBlocksNothing()
    {
        // The record is stored before the dialog opens, with the login switched on and no user
        // name given, so the page loads that combination.
        CStartupParam s;
        s.osAutoLogin = 1;
        QCOMPARE(lib()->SetSysConfig(SysConfigId::STARTUP, &s), 0);
        PopCollector pops(&m_host);
        SysConfigDlg dlg(0, &m_host);
        // An edit on the Startup page itself is needed. A page without edits writes nothing, and
        // the stored login would then never take part in a save.
        dlg.findChild<SysConfigStart*>()
            ->findChild<CustomCheck*>(QStringLiteral("EnableAutoLogin"))
            ->SetChecked(true);
        child<QPushButton>(&dlg, "btnApply")->click();
        QCOMPARE(pops.all(),
                 QStringList{QStringLiteral("System configurations saved successfully.")});
        // The success message alone would also come if the page had been skipped; the stored 1
        // shows that it was saved.
        QCOMPARE(record<CStartupParam>(SysConfigId::STARTUP).autoLogin, 1);
    }

    // Regression: the stored operating-system password was put back into an edit.
    void storedPasswordsStayOutOfFields()
    {
        // Both records get a password before the dialog loads them, so an empty field afterwards
        // means that the page withheld it, not that there was none.
        CStartupParam s;
        s.osUser = "admin";
        s.osPassword = "Os-Secret-1";
        QCOMPARE(lib()->SetSysConfig(SysConfigId::STARTUP, &s), 0);
        CEmailParam m;
        m.smtpServer = "127.0.0.1";
        m.password = "Mail-Secret-1";
        QCOMPARE(lib()->SetSysConfig(SysConfigId::EMAIL, &m), 0);
        SysConfigDlg dlg(0, &m_host);
        QVERIFY(child<QLineEdit>(&dlg, "passWordEdit")->text().isEmpty());
        QVERIFY(child<QLineEdit>(&dlg, "Password")->text().isEmpty());
        // Untouched fields keep the stored passwords through a save.
        child<CustomCheck>(&dlg, "EnableAutoLogin")->SetChecked(true);
        // Together with the Startup tick above, this gives both password pages something to save.
        // If they took the empty field as the new password, the stored one would be wiped here.
        child<QLineEdit>(&dlg, "Sender")->setText(QStringLiteral("vms@example.com"));
        child<QPushButton>(&dlg, "btnApply")->click();
        // The library hands the login record's passwords out before a login only.
        QCOMPARE(lib()->SessionLogout(), 0);
        // Copied while logged out, because this record's passwords cannot be read back during a
        // session. The login right after it is needed for the rest of the test.
        const CStartupParam kept = record<CStartupParam>(SysConfigId::STARTUP);
        QCOMPARE(HalvernTest::loginAdmin(), 0);
        QCOMPARE(kept.osPassword, std::string("Os-Secret-1"));
        QCOMPARE(record<CEmailParam>(SysConfigId::EMAIL).password, std::string("Mail-Secret-1"));
        QCOMPARE(record<CEmailParam>(SysConfigId::EMAIL).sender, std::string("vms@example.com"));
        // A typed password replaces it.
        auto* pwd = child<QLineEdit>(&dlg, "Password");
        // A disabled field takes no key presses, so it is enabled first. Key clicks are used
        // because setText() does not emit textEdited, the signal that tells typing from a change
        // made by code.
        pwd->setEnabled(true);
        QTest::keyClicks(pwd, QStringLiteral("New-1"));
        child<QPushButton>(&dlg, "btnApply")->click();
        QCOMPARE(record<CEmailParam>(SysConfigId::EMAIL).password, std::string("New-1"));
    }

    // ---- Recording ----

    void localFolderChoice_data()
    {
        // The page adds a "Record" folder to the choice unless the choice already ends in one, and
        // closes the path with a slash. An empty second column marks a choice the page must
        // refuse.
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("shown");
        QTest::newRow("root") << "/"
                              << "/Record/";
        QTest::newRow("folder named Record") << "/data/Record"
                                             << "/data/Record/";
        QTest::newRow("other folder") << "/data/videos"
                                      << "/data/videos/Record/";
        // With "/Record/" the path reaches 129 characters; 128 still passes.
        QTest::newRow("121 characters plus Record is too long")
            << QString(QStringLiteral("/") + QString(120, QLatin1Char('a'))) << QString();
        // One slash and 119 letters make 120 characters, and the eight characters of "/Record/"
        // bring the path to 128, the longest one accepted.
        QTest::newRow("120 characters plus Record fits")
            << QString(QStringLiteral("/") + QString(119, QLatin1Char('a')))
            << QString(QStringLiteral("/") + QString(119, QLatin1Char('a'))
                       + QStringLiteral("/Record/"));
    }
    void localFolderChoice()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, shown);
        FakeDisk disk;
        disk.install();
        PopCollector pops(&m_host);
        SysConfigRec page;
        auto* field = child<QLineEdit>(&page, "oLocalPath");
        // Kept to show that a refused folder leaves the field as it was, and does not put in a
        // shortened or empty path.
        const QString before = field->text();
        FakeChooser choose(chosen);
        // The slot is called directly, without a click on the button. The chooser above answers
        // its file dialog, so nothing waits for a user.
        page.on_btnLocalBrowse_clicked();
        QCOMPARE(choose.titles, QStringList{QStringLiteral("Local Recording Path")});
        if (shown.isEmpty()) {
            QCOMPARE(field->text(), before);
            QCOMPARE(pops.all(), QStringList{QStringLiteral(
                                     "The path is too long. Please select a valid one.")});
        } else {
            QCOMPARE(field->text(), shown);
        }
    }

    void proposedSpaceLeavesAReserve()
    {
        // With 5 GB free the page proposes 4 GB for recordings and keeps the rest as a reserve.
        // The label next to it still shows the full 5.
        FakeDisk disk;
        disk.freeGb = 5;
        disk.folderBytes = 3000000000ULL;
        disk.install();
        SysConfigRec page;
        FakeChooser choose(QStringLiteral("/data/cams"));
        page.on_btnLocalBrowse_clicked();
        QCOMPARE(child<QLineEdit>(&page, "oStorageSpace")->text(), QStringLiteral("4"));
        QCOMPARE(child<QLabel>(&page, "labelAvailable")->text(), QStringLiteral("5"));
        // The same folder again: no disk query.
        const int queries = disk.queries;
        // The field now reads "/data/cams/Record/". Choosing this path adds no second "Record", so
        // it comes out equal to the current folder and the page can leave the disk alone.
        choose.answer = child<QLineEdit>(&page, "oLocalPath")->text();
        page.on_btnLocalBrowse_clicked();
        QCOMPARE(disk.queries, queries);
    }

    void storageSpaceAgainstExistingRecordings_data()
    {
        QTest::addColumn<QString>("folder");
        // The column is unsigned, so the rows write 1000u. Qt Test checks the type of each value
        // against its column and would reject a plain int.
        QTest::addColumn<uint>("fileMb");
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("message");
        // The test sets 2 GB of recording space, and the expected messages count 1 GB as taken
        // even though the fake folder holds 0 bytes. That leaves 1 GB, counted as 1000 MB: a file
        // size of 1000 fits and 1001 does not. A file of 1001 MB needs 2 whole GB, and with the 1
        // GB taken this gives the 3 GB in the message.
        QTest::newRow("exactly room for one file") << "/rec/" << 1000u << 0 << QString();
        QTest::newRow("one megabyte short")
            << "/rec/" << 1001u << 1
            << "Recording files in /rec/ already occupy 1 GB. Please set at least 3 GB recording "
               "space.";
        // The folder's name is text: its "%2" takes no number.
        QTest::newRow("per-cent sign in the folder")
            << "/rec%2/" << 1001u << 1
            << "Recording files in /rec%2/ already occupy 1 GB. Please set at least 3 GB "
               "recording space.";
    }
    void storageSpaceAgainstExistingRecordings()
    {
        QFETCH(QString, folder);
        QFETCH(uint, fileMb);
        QFETCH(int, result);
        QFETCH(QString, message);
        FakeDisk disk;
        disk.install();
        PopCollector pops(&m_host);
        SysConfigRec page;
        // The record is handed straight to the check and never stored, so the page's own fields
        // and the saved folder play no part in the result.
        CRecordParam r;
        r.localFolder = folder;
        r.storageGB = 2;
        r.fileSizeMB = fileMb;
        // Returns 0 when the space suffices and 1 when it does not. In the second case the check
        // itself shows the reason, so its caller need not.
        QCOMPARE(page.CheckStorageSpace(r), result);
        QCOMPARE(pops.all(), message.isEmpty() ? QStringList() : QStringList{message});
    }

    void changedStoragePathAsksFirst()
    {
        FakeDisk disk;
        disk.install();
        SysConfigRec page;
        // The folder becomes "/data/other/Record/", which differs from the stored one. That
        // difference is what makes the save ask its question.
        FakeChooser choose(QStringLiteral("/data/other"));
        page.on_btnLocalBrowse_clicked();
        // Replaces the space the page proposed while browsing with 20 GB, well within the 100 GB
        // the fake disk has free.
        child<QLineEdit>(&page, "oStorageSpace")->setText(QStringLiteral("20"));
        {
            MessageAnswerer no(MessageAnswerer::Second);
            // Declining counts as a refused save. The result 1 is the same kind of answer that
            // ends a save chain in the dialog.
            QCOMPARE(page.SaveConfig(), 1);
            QCOMPARE(
                no.texts,
                QStringList{QStringLiteral(
                    "Changing the storage path will affect ongoing recording tasks. Continue?")});
        }
        QVERIFY(record<CRecordParam>(SysConfigId::RECORD).localFolder
                != QStringLiteral("/data/other/Record/"));
        MessageAnswerer yes;
        // The same page is saved again without new input, so the declined attempt must have kept
        // the chosen folder in its field.
        QCOMPARE(page.SaveConfig(), 0);
        QCOMPARE(record<CRecordParam>(SysConfigId::RECORD).localFolder,
                 QStringLiteral("/data/other/Record/"));
    }

    // ---- Epidemic control ----

    void temperatureUnitConversions_data()
    {
        QTest::addColumn<bool>("celsiusFirst");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("converted");
        // 37.3 * 1.8 + 32 is 99.14, shown as 99.1. The way back, (99.1 - 32) / 1.8, is about 37.28
        // and rounds to 37.3, so this pair survives a change of unit in both directions.
        QTest::newRow("37.3 C") << true << "37.3"
                                << "99.1";
        QTest::newRow("99.1 F") << false << "99.1"
                                << "37.3";
        QTest::newRow("42 C") << true << "42"
                              << "107.6";
        // 35 * 1.8 + 32 is exactly 95, and a converted value still keeps its one decimal: "95.0",
        // not "95".
        QTest::newRow("35 C") << true << "35"
                              << "95.0";
    }
    void temperatureUnitConversions()
    {
        QFETCH(bool, celsiusFirst);
        QFETCH(QString, value);
        QFETCH(QString, converted);
        CPreventionParam p;
        // In the record 1 stands for Celsius and 0 for Fahrenheit. It is stored before the page is
        // built, because the page loads its unit and threshold then.
        p.temperatureUnit = celsiusFirst ? 1 : 0;
        p.threshold = value;
        QCOMPARE(lib()->SetSysConfig(SysConfigId::PREVENTION, &p), 0);
        SysConfigPrevention page;
        auto* edit = child<QLineEdit>(&page, "oTempEdit");
        // The stored text is shown unchanged, so "42" does not turn into "42.0" before a
        // conversion takes place.
        QCOMPARE(edit->text(), value);
        // Selects the unit that is not active. Checking a radio button that is already checked
        // emits no toggled signal, and so could not start a conversion.
        child<QRadioButton>(&page, celsiusFirst ? "radioBtnFahrenheit" : "radioBtnCelsius")
            ->setChecked(true);
        QCOMPARE(edit->text(), converted);
    }

    void thresholdCorrections_data()
    {
        QTest::addColumn<bool>("celsius");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("afterEditing");
        // A ".0" is dropped, and a value outside the range moves to the nearest limit: 3 becomes
        // the lower limit of 35 in Celsius, and 107.9 the upper limit of 107.6 in Fahrenheit,
        // which is 42 degrees Celsius.
        QTest::newRow("whole number") << true << "36.0"
                                      << "36";
        QTest::newRow("below the Celsius range") << true << "3"
                                                 << "35";
        QTest::newRow("above the Fahrenheit range") << false << "107.9"
                                                    << "107.6";
    }
    void thresholdCorrections()
    {
        QFETCH(bool, celsius);
        QFETCH(QString, typed);
        QFETCH(QString, afterEditing);
        CPreventionParam p;
        p.temperatureUnit = celsius ? 1 : 0;
        // The starting threshold has to suit the unit, so that the correction under test comes
        // from the typed text and not from the loaded one.
        p.threshold = celsius ? QStringLiteral("37.3") : QStringLiteral("99.1");
        QCOMPARE(lib()->SetSysConfig(SysConfigId::PREVENTION, &p), 0);
        SysConfigPrevention page;
        auto* edit = child<QLineEdit>(&page, "oTempEdit");
        edit->setText(typed);
        // setText() does not emit editingFinished, so the slot that corrects the value is called
        // by hand.
        page.slotTempEditFinished();
        QCOMPARE(edit->text(), afterEditing);
    }

    void emptyThresholdOnSave()
    {
        CPreventionParam p;
        // Detection is switched on so that the threshold matters when the field is saved empty.
        p.temperatureDetection = 1;
        QCOMPARE(lib()->SetSysConfig(SysConfigId::PREVENTION, &p), 0);
        SysConfigPrevention page;
        auto* edit = child<QLineEdit>(&page, "oTempEdit");
        edit->clear();
        // An empty threshold does not refuse the save. The page falls back to 37.3 and puts it
        // both in the field and in the record, so the two agree afterwards.
        QCOMPARE(page.SaveConfig(), 0);
        QCOMPARE(edit->text(), QStringLiteral("37.3"));
        QCOMPARE(record<CPreventionParam>(SysConfigId::PREVENTION).threshold,
                 QStringLiteral("37.3"));
    }

    // ---- Email ----

    void testMailChecks_data()
    {
        QTest::addColumn<QString>("server");
        QTest::addColumn<bool>("auth");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("message");
        // The checks run in the order server, user name, password, recipient, and stop at the
        // first gap. Each row fills just enough to get past the earlier ones. Without
        // authentication the user name and password are not asked for, so the last row goes
        // straight to the recipient.
        QTest::newRow("no server") << "" << true << ""
                                   << ""
                                   << "Please enter the SMTP server address.";
        QTest::newRow("no user") << "h" << true << ""
                                 << ""
                                 << "Please enter the username.";
        QTest::newRow("no password") << "h" << true << "u"
                                     << ""
                                     << "Please enter the password.";
        QTest::newRow("no recipient") << "h" << true << "u"
                                      << "p"
                                      << "Please enter the recipient's address.";
        QTest::newRow("no recipient, no login") << "h" << false << ""
                                                << ""
                                                << "Please enter the recipient's address.";
    }
    void testMailChecks()
    {
        QFETCH(QString, server);
        QFETCH(bool, auth);
        QFETCH(QString, user);
        QFETCH(QString, password);
        QFETCH(QString, message);
        PopCollector pops(&m_host);
        SysConfigMail page;
        child<QLineEdit>(&page, "SMTPSvr")->setText(server);
        child<CustomCheck>(&page, "UseAuth")->SetChecked(auth);
        child<QLineEdit>(&page, "Username")->setText(user);
        auto* pwd = child<QLineEdit>(&page, "Password");
        // Enabled by hand so that the key clicks reach the field. For the rows with an empty
        // password nothing is typed.
        pwd->setEnabled(true);
        QTest::keyClicks(pwd, password);
        QVERIFY(!page.CheckTestInput());
        // Exactly one message: several fields are empty in the first row, but the server alone is
        // reported.
        QCOMPARE(pops.all(), QStringList{message});
    }

    void testMailsGoToEachRecipientInTurn_data()
    {
        QTest::addColumn<bool>("refused");
        QTest::newRow("accepted") << false;
        QTest::newRow("refused by the server") << true;
    }
    void testMailsGoToEachRecipientInTurn()
    {
        QFETCH(bool, refused);
        // A listener within the test takes the mails, and its port goes into the page below. No
        // outside mail server is involved.
        SmtpListener smtp;
        if (refused)
            smtp.refuseSubject(QStringLiteral("Test Mail"));
        PopCollector pops(&m_host);
        SysConfigMail page;
        child<QLineEdit>(&page, "SMTPSvr")->setText(QStringLiteral("127.0.0.1"));
        child<QLineEdit>(&page, "Port")->setText(QString::number(smtp.port()));
        // Without authentication the page needs neither user name nor password before it sends.
        child<CustomCheck>(&page, "UseAuth")->SetChecked(false);
        child<QLineEdit>(&page, "Sender")->setText(QStringLiteral("vms@example.com"));
        child<QLineEdit>(&page, "Receiver1")->setText(QStringLiteral("one@example.com"));
        // The second recipient stays empty on purpose: the gap must be skipped and must not end
        // the list.
        child<QLineEdit>(&page, "Receiver3")->setText(QStringLiteral("three@example.com"));
        page.SendButton()->click();
        // The results come in after click() has returned. The macro keeps the event loop running
        // while it waits, for up to 20 seconds, until both pop-ups have appeared.
        QTRY_COMPARE_WITH_TIMEOUT(pops.total(), 2, 20000);
        QStringList expected;
        // Pop-ups are expected in the order of the recipient fields. A refused mail to the first
        // recipient does not stop the second from being tried, so the refused row has two failure
        // messages.
        for (const QString& to :
             {QStringLiteral("one@example.com"), QStringLiteral("three@example.com")})
            expected << (refused ? QStringLiteral("Failed to send mail to [%1].(%2)")
                                       .arg(to, TxtErrCode::GetInstance()->GetErrText(
                                                    SvcErr::OPERATION_FAILED))
                                 : QStringLiteral("Successfully sent mail to [%1].").arg(to));
        QCOMPARE(pops.all(), expected);
        QCOMPARE(smtp.refused(), refused ? 2 : 0);
        if (!refused) {
            // Each recipient gets a mail of its own, so neither sees the other's address in the
            // envelope.
            QCOMPARE(smtp.messages().size(), 2);
            QCOMPARE(smtp.messages()[0].recipients,
                     QStringList{QStringLiteral("<one@example.com>")});
            QCOMPARE(smtp.messages()[0].subject(), QStringLiteral("Test Mail"));
            QCOMPARE(smtp.messages()[1].recipients,
                     QStringList{QStringLiteral("<three@example.com>")});
        }
        // Nothing was saved.
        QCOMPARE(record<CEmailParam>(SysConfigId::EMAIL).recipient1, std::string());
    }

    void addressesTakeTheAtSign()
    {
        SysConfigMail page;
        auto* to = child<QLineEdit>(&page, "Receiver1");
        // Typed key by key, as a user would, so that any filter on the field's input gets to see
        // the at sign.
        QTest::keyClicks(to, QStringLiteral("ops@site.example"));
        QCOMPARE(to->text(), QStringLiteral("ops@site.example"));
    }

    // ---- Maintenance ----

    void exportNamesAndResults_data()
    {
        // The page adds ".zip" unless the name already ends in it, and the comparison minds upper
        // and lower case. So "x.ZIP" becomes "x.ZIP.zip", while "y.zip" stays as it is.
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("written");
        QTest::newRow("proposed name") << "config_data"
                                       << "config_data.zip";
        QTest::newRow("capital extension") << "x.ZIP"
                                           << "x.ZIP.zip";
        QTest::newRow("lower-case extension") << "y.zip"
                                              << "y.zip";
    }
    void exportNamesAndResults()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, written);
        PopCollector pops(&m_host);
        sysConfig_Maintenance page;
        FakeChooser choose(HalvernTest::dataDir() + chosen);
        page.on_btnExport_clicked();
        // The proposal is the same whatever file is chosen in the end, so it has no extension of
        // its own.
        QCOMPARE(choose.starts, QStringList{QStringLiteral("config_data")});
        QVERIFY(QFile::exists(HalvernTest::dataDir() + written));
        QCOMPARE(pops.all(),
                 QStringList{QStringLiteral("Configuration files exported successfully.")});
    }

    void importResults()
    {
        // The library itself writes the valid package, so the import below reads a file in the
        // real format.
        const QString good = HalvernTest::dataDir() + QStringLiteral("good.zip");
        QCOMPARE(lib()->ExportSysConfig(good), 0);
        QFile bad(HalvernTest::dataDir() + QStringLiteral("bad.zip"));
        QVERIFY(bad.open(QIODevice::WriteOnly));
        bad.write("not a package");
        // Closing writes the buffered text to disk. Without it the import might find an empty file
        // instead of one with the wrong content.
        bad.close();
        sysConfig_Maintenance page;
        {
            // Each block has its own collector, so the message of one import is not counted with
            // the next.
            PopCollector pops(&m_host);
            FakeChooser choose(bad.fileName());
            page.on_btnImport_clicked();
            QCOMPARE(pops.all(),
                     QStringList{QStringLiteral("Failed to import configuration files.")});
        }
        {
            PopCollector pops(&m_host);
            FakeChooser choose(good);
            page.on_btnImport_clicked();
            // The pop-up shortens the long text to its width.
            const QStringList shown = pops.all();
            QCOMPARE(shown.size(), 1);
            QVERIFY2(shown[0].startsWith(QStringLiteral(
                         "Configuration files imported successfully. The new configuration will")),
                     qPrintable(shown[0]));
        }
        // Clears a leftover package from the data folder. The result is not checked, since
        // remove() simply returns false when no such file exists.
        QFile::remove(HalvernTest::dataDir() + QStringLiteral("config_import.zip"));
        {
            // A failed export, and a cancelled one that shows nothing.
            PopCollector pops(&m_host);
            FakeChooser choose(HalvernTest::dataDir() + QStringLiteral("no/such/folder/x"));
            page.on_btnExport_clicked();
            // From here on the chooser stands for a cancelled dialog. One message for the three
            // calls below and above means that neither the cancelled export nor the cancelled
            // import said anything.
            choose.answer.clear();
            page.on_btnExport_clicked();
            page.on_btnImport_clicked();
            QCOMPARE(pops.all(),
                     QStringList{QStringLiteral("Failed to export configuration files.")});
        }
    }

    // ---- Alarm and Service ----

    // Regression: a save started from a default record and set the fields the
    // page does not show back to their defaults.
    void alarmSaveKeepsFieldsItDoesNotShow()
    {
        // The three reserved fields have no control on the page, so their odd values can survive
        // only if the save starts from the stored record.
        CAlarmParam a;
        a.reserved1 = 7;
        a.reserved2 = 8;
        a.reserved3 = 9;
        // A stored 2 is shown as the first choice and saved as 1. This also proves that the page
        // did write; had it skipped the save, the reserved fields would have survived for no good
        // reason.
        a.repeatTimes = 2;
        QCOMPARE(lib()->SetSysConfig(SysConfigId::ALARM, &a), 0);
        SysConfigAlarm page;
        QVERIFY(child<QRadioButton>(&page, "rbtnTimes_1")->isChecked());
        QCOMPARE(page.SaveConfig(), 0);
        const CAlarmParam saved = record<CAlarmParam>(SysConfigId::ALARM);
        QCOMPARE(saved.repeatTimes, 1);
        QCOMPARE(saved.reserved1, 7);
        QCOMPARE(saved.reserved2, 8);
        QCOMPARE(saved.reserved3, 9);
    }

    void alarmTestButtonsPlayTheirRow()
    {
        QStringList played;
        // Stands in for real playback and notes the file names. The lambda refers to a local list,
        // so it has to be taken out before the test ends.
        SysConfigAlarm::SetSoundPlayer([&](const QString& f) { played << f; });
        SysConfigAlarm page;
        // The test buttons of all rows share one object name. A lookup by name cannot tell them
        // apart, which is why the slot of the motion row is called directly.
        const QList<QPushButton*> tests = page.findChildren<QPushButton*>(
            QStringLiteral("btnTest"));
        QCOMPARE(tests.size(), 6);
        page.on_MotionDecbtnTest_clicked();
        SysConfigAlarm::SetSoundPlayer(nullptr);
        // init() has reset the alarm record, so the page holds the default file name and a fresh
        // CAlarmParam gives the expected one.
        QCOMPARE(played, QStringList{QString::fromStdString(CAlarmParam().motionSoundFile)});
    }

    void chosenSoundIsCopiedOnce()
    {
        const QString source = HalvernTest::dataDir() + QStringLiteral("src/bell.wav");
        QDir().mkpath(HalvernTest::dataDir() + QStringLiteral("src"));
        QFile f(source);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Four bytes are no playable sound, but they are enough here: the page copies the file and
        // does not look at its content.
        f.write("RIFF");
        f.close();
        SysConfigAlarm page;
        const QString folder = HalvernTest::dataDir() + QStringLiteral("sounds");
        QDir().mkpath(folder);
        FakeChooser choose(source);
        // The path returned is that of the copy in the sounds folder, not the place the user
        // picked the file from.
        QCOMPARE(page.SelectWavFile(folder), folder + QStringLiteral("/bell.wav"));
        QVERIFY(QFile::exists(folder + QStringLiteral("/bell.wav")));
        // A file of that name already there is used as it is.
        QCOMPARE(page.SelectWavFile(folder), folder + QStringLiteral("/bell.wav"));
        // A cancelled dialog gives an empty path, which the caller can tell from a chosen file.
        choose.answer.clear();
        QCOMPARE(page.SelectWavFile(folder), QString());
    }

    // Regression: a stored interval the list does not offer was saved as 0.
    void unofferedIntervalIsKept()
    {
        CServiceParam stored;
        stored.autoTimeSync = 1;      // turned off below, so the page writes
        stored.syncIntervalMin = 240; // not the default, so keeping it shows
        QCOMPARE(lib()->SetSysConfig(SysConfigId::SERVICE, &stored), 0);
        SysConfigService page;
        auto* interval = child<QComboBox>(&page, "oInterval");
        // With no entry selected, currentData() is an invalid value that turns into 0. This is the
        // state a box is in when the stored interval is not in its list.
        interval->setCurrentIndex(-1);
        // Gives the page a change to save. No answerer is needed, since the question about the
        // device's time comes when the option is switched on, not off.
        child<CustomCheck>(&page, "EnableSync")->SetChecked(false);
        QCOMPARE(page.SaveConfig(), 0);
        QCOMPARE(record<CServiceParam>(SysConfigId::SERVICE).autoTimeSync, 0);
        QCOMPARE(record<CServiceParam>(SysConfigId::SERVICE).syncIntervalMin, 240);
    }

    void syncAsksBeforeItIsOn()
    {
        SysConfigService page;
        auto* sync = child<CustomCheck>(&page, "EnableSync");
        auto* interval = child<QComboBox>(&page, "oInterval");
        {
            MessageAnswerer no(MessageAnswerer::Second);
            // Clicks the inner check box instead of calling SetChecked(), because the question
            // belongs to a click by the user.
            sync->CheckBox()->click();
            QCOMPARE(no.texts, QStringList{QStringLiteral(
                                   "The device will sync time with your PC. Continue?")});
        }
        // Declining takes the tick back and leaves the interval list disabled, so the page looks
        // as it did before the click.
        QVERIFY(!sync->IsChecked());
        QVERIFY(!interval->isEnabled());
        MessageAnswerer yes;
        sync->CheckBox()->click();
        QVERIFY(sync->IsChecked());
        QVERIFY(interval->isEnabled());
    }

    // ---- Video, Snapshot, Attribute, Audio ----

    void videoStreamTypeChoice()
    {
        // Right after the reset the stream type adapts by itself, and the list of fixed types is
        // disabled.
        SysConfigVideo page;
        auto* adapt = child<QRadioButton>(&page, "radAdaptionStream");
        auto* stream = child<QComboBox>(&page, "cbxStreamtype");
        QVERIFY(adapt->isChecked());
        QVERIFY(!stream->isEnabled());
        child<QRadioButton>(&page, "radDefaultStream")->setChecked(true);
        QVERIFY(stream->isEnabled());
        stream->setCurrentIndex(2);
        QCOMPARE(page.SaveConfig(), 0);
        QCOMPARE(record<CVideoParam>(SysConfigId::VIDEO).streamType, 2);
        // Going back to the adapting choice also resets the list to its first entry. The record
        // then gets SVC_ANY_STREAM, so the list's position is not what is stored in this mode.
        adapt->setChecked(true);
        QCOMPARE(stream->currentIndex(), 0);
        QVERIFY(!stream->isEnabled());
        // Entry 2 of this list stores process mode 3: the entries carry their own values, and the
        // position must not be saved in their place.
        child<QComboBox>(&page, "cbxProcess")->setCurrentIndex(2);
        QCOMPARE(page.SaveConfig(), 0);
        QCOMPARE(record<CVideoParam>(SysConfigId::VIDEO).streamType, SVC_ANY_STREAM);
        QCOMPARE(record<CVideoParam>(SysConfigId::VIDEO).processMode, 3);
    }

    void snapshotFormatsAndFolder()
    {
        SysConfigPic page;
        child<QRadioButton>(&page, "rbtnFormatBMP")->setChecked(true);
        FakeChooser choose(QStringLiteral("/pics"));
        page.on_btnImgBrowse_clicked();
        // A snapshot folder gets a closing slash but no "Record" folder, unlike the one on the
        // Recording page.
        QCOMPARE(child<QLineEdit>(&page, "oImgPath")->text(), QStringLiteral("/pics/"));
        QCOMPARE(page.SaveConfig(), 0);
        QCOMPARE(record<CSnapshotParam>(SysConfigId::SNAPSHOT).format, 0);
        QCOMPARE(record<CSnapshotParam>(SysConfigId::SNAPSHOT).folder, QStringLiteral("/pics/"));
    }

    void hiddenLibraryNameFlagIsKept()
    {
        CAttributeParam a;
        // Flag 3 has a button that is hidden, so a user cannot set it. It is stored as 0, off its
        // default, so that a save that falls back to defaults would show.
        a.flags[3] = 0;
        QCOMPARE(lib()->SetSysConfig(SysConfigId::ATTRIBUTE, &a), 0);
        SysConfigAttribute page;
        QVERIFY(page.Buttons()[3]->isHidden());
        // One visible button is changed so that the page has something to write. Flag 0, which was
        // not touched, must keep its default of 1.
        page.Buttons()[14]->setChecked(false);
        QCOMPARE(page.SaveConfig(), 0);
        const CAttributeParam saved = record<CAttributeParam>(SysConfigId::ATTRIBUTE);
        QCOMPARE(saved.flags[3], 0);
        QCOMPARE(saved.flags[14], 0);
        QCOMPARE(saved.flags[0], 1);
    }

    void audioRateFollowsCompression()
    {
        SysConfigAudio page;
        auto* encode = child<QComboBox>(&page, "oEncode");
        auto* sample = child<QComboBox>(&page, "oSample");
        QCOMPARE(encode->count(), 2); // the installation's language is not "Chs"
        // At the start the sample rate cannot be chosen, and its single valid entry carries the
        // value 0.
        QVERIFY(!sample->isEnabled());
        QCOMPARE(sample->currentData().toInt(), 0);
        encode->setCurrentIndex(1);
        QCOMPARE(page.SaveConfig(), 0);
        QCOMPARE(record<CAudioParam>(SysConfigId::AUDIO).compression, 1);
    }

    // ---- sub-tab bar ----

    void subTabBar()
    {
        CSubTabWidget tabs;
        tabs.show();
        // Set up before the tabs are added, so the count of 1 after the first click also proves
        // that adding three tabs sent no signal.
        QSignalSpy sent(&tabs, &CSubTabWidget::sendTabIndex);
        for (int i = 0; i < 3; ++i)
            tabs.AddTab(QStringLiteral("Tab %1").arg(i), new QWidget);
        // Each added tab becomes the current one, so after three of them the index is 2 and the
        // earlier buttons are no longer checked.
        QCOMPARE(tabs.CurrentIndex(), 2);
        QCOMPARE(tabs.Buttons()[2]->isChecked(), true);
        QCOMPARE(tabs.Buttons()[0]->isChecked(), false);
        QCOMPARE(tabs.Buttons()[1]->toolTip(), QStringLiteral("Tab 1"));
        // A click on the tab that is already current still sends its index, and the button must
        // stay checked instead of toggling off.
        QTest::mouseClick(tabs.Buttons()[2], Qt::LeftButton);
        QCOMPARE(sent.count(), 1);
        QCOMPARE(sent[0][0].toInt(), 2);
        QVERIFY(tabs.Buttons()[2]->isChecked());
        QTest::mouseClick(tabs.Buttons()[0], Qt::LeftButton);
        QCOMPARE(tabs.CurrentIndex(), 0);
        // The expected message has to be announced before the call that prints it. If it does not
        // come, the test fails, so this checks the rejection as well as keeping the log quiet.
        QTest::ignoreMessage(QtDebugMsg, "CSubTabWidget::SetCurrentTab error!!! -1");
        tabs.SetCurrentTab(-1);
        QTest::ignoreMessage(QtDebugMsg, "CSubTabWidget::SetCurrentTab error!!! 3");
        // With three tabs the valid indexes run from 0 to 2, so 3 is the first one past the end. A
        // rejected index leaves the current tab alone.
        tabs.SetCurrentTab(3);
        QCOMPARE(tabs.CurrentIndex(), 0);
        QVERIFY(!tabs.TabWidget(3));
        QWidget* second = tabs.TabWidget(1);
        tabs.SetCurrentWidget(second);
        QCOMPARE(tabs.CurrentIndex(), 1);
        QCOMPARE(sent.count(), 2); // selecting from code announces nothing
        // After all tabs are removed the numbering starts again, so the next tab gets index 0 and
        // not 3.
        tabs.RemoveAllTabs();
        QVERIFY(!tabs.TabWidget(0));
        tabs.AddTab(QStringLiteral("again"), new QWidget);
        QCOMPARE(tabs.CurrentIndex(), 0);
        QVERIFY(tabs.TabWidget(0));
    }
};

// The test class is declared in a source file and uses Q_OBJECT, so the generated .moc file has to
// be included after it.
HALVERN_TEST_MAIN(TestSysConfig)
#include "tst_sys_config.moc"
