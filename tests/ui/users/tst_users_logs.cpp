// The user page, the user dialog with its rights editor, and the operation-log
// page: who sees whom, the messages of edit and delete, the levels offered,
// the rights rows and presets, the log page's condition text (the worked
// example), paging, details, export and the descriptions.

#include "common/csv_reader.h"
#include "dialogs/export_path.h"
#include "dialogs/page_messages.h"
#include "dialogs/progress_bar_dialog.h"
#include "file_answers.h"
#include "library_under_test.h"
#include "mouse_input.h"
#include "page_said.h"
#include "service_manager.h"
#include "test_env.h"
#include "users/log_form.h"
#include "users/user_form.h"
#include "users/user_info.h"
#include "widgets/combo_box_ex.h"
#include "widgets/custom_btn.h"
#include "widgets/custom_check.h"
#include "widgets/line_edit_ex.h"
#include "widgets/page_bar.h"
#include "widgets/scope_select_wgt.h"
#include "widgets/tableview_ex.h"

#include <QComboBox>
#include <QHeaderView>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyleOptionViewItem>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>

using HalvernTest::lib;

namespace {

using Said = HalvernTest::PageSaid;

// Ends the running session before opening the new one, so a test can change users at any point. A
// failing QCOMPARE returns from this helper only: the failure is recorded, but the calling test
// goes on.
void login(const char* name, const char* password)
{
    lib()->SessionLogout();
    QCOMPARE(lib()->SessionLogin(name, password, 0), 0);
}

void loginAdmin()
{
    login("admin", HalvernTest::adminPassword());
}

// Keeps the order of the page, so comparing with a fixed list checks the sorting as well as who is
// shown.
QStringList names(const UserForm& page)
{
    QStringList out;
    for (const CUserBean& u : page.Users())
        out << QString::fromStdString(u.name);
    return out;
}

} // namespace

// The tests build on one another through the library's accounts and log, and Qt Test runs them in
// the order they are declared. The accounts made in initTestCase change on the way:
// editAndDeleteMessages removes op2, and editingKeepsThePassword gives op1 a new password. A test
// that logs in as someone else goes back to admin at its end, and a new test should do the same
// and allow for the accounts that are left.
class UsersLogsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QCOMPARE(lib()->StartupService(), 0);
        loginAdmin();
        // Level 1 is an administrator and level 2 an operator. Two of each are needed to show that
        // an administrator does not see the other administrator.
        for (auto [name, level] :
             {std::pair<const char*, int>{"adm", 1}, {"adm2", 1}, {"op1", 2}, {"op2", 2}}) {
            CUserBean u;
            u.name = name;
            u.password = "Pass-Word-1";
            u.level = level;
            QCOMPARE(lib()->UserAddElement(u), 0);
        }
    }
    void cleanupTestCase()
    {
        lib()->SessionLogout();
        lib()->CleanupService();
        CServiceManager::DelInstance();
    }

    void eachLevelListsWhomItManages()
    {
        // The page is made once and outlives the logins: RefreshPage reads the list again for
        // whoever is logged in at that moment.
        loginAdmin();
        UserForm page;
        QCOMPARE(names(page), QStringList({"admin", "adm", "adm2", "op1", "op2"}));
        login("adm", "Pass-Word-1");
        page.RefreshPage();
        // adm sees itself and the operators, but neither admin nor its equal adm2.
        QCOMPARE(names(page), QStringList({"adm", "op1", "op2"}));
        login("op1", "Pass-Word-1");
        page.RefreshPage();
        QCOMPARE(names(page), QStringList({"op1"}));
        QVERIFY(!page.AddButton()->isEnabled());
        QCOMPARE(page.AddButton()->toolTip(), QString("No Rights"));
        // Editing stays possible for an operator because the one account listed is its own.
        QVERIFY(page.EditButton()->isEnabled());
        loginAdmin();
    }

    // The header's box checks every user the filter shows, then none.
    void headerBoxChecksAll()
    {
        loginAdmin();
        UserForm page;
        QHeaderView* header = page.View()->horizontalHeader();
        HalvernTest::clickHeader(header, 0);
        // Compares the number of checked ids with the number of users, five at this point, and the
        // next line asks the model for the same fact in its own way.
        QCOMPARE(page.Model()->GetCheckedIds().size(), page.Users().size());
        QVERIFY(page.Model()->IsAllChecked());
        HalvernTest::clickHeader(header, 0);
        QVERIFY(page.Model()->GetCheckedIds().isEmpty());

        // The second click left nothing checked, so what is checked after this one comes from the
        // filtered list alone. The filter "op" leaves op1 and op2.
        page.onFilter(QStringLiteral("op"));
        HalvernTest::clickHeader(header, 0);
        QStringList checked;
        for (const CUserBean& u : page.Users())
            if (page.Model()->GetCheckedIds().contains(u.id))
                checked << QString::fromStdString(u.name);
        QCOMPARE(checked, QStringList({"op1", "op2"}));
    }

    void editAndDeleteMessages()
    {
        // Collects the messages and questions of the pages, so nothing waits for a person. It is
        // made first to catch what the page says from the start.
        Said said;
        login("adm", "Pass-Word-1");
        UserForm page;
        // Nothing is checked yet. Edit asks for exactly one user, delete for one or more, hence
        // the two different messages.
        page.on_btnEdit_clicked();
        QCOMPARE(said.last(), QString("Please select one user."));
        page.on_btnDel_clicked();
        QCOMPARE(said.last(), QString("Please select one or more users."));

        // The own account and op2 checked: op2 goes, the own one is skipped.
        QList<qint64> ids;
        for (const CUserBean& u : page.Users())
            if (u.name == "adm" || u.name == "op2")
                ids << u.id;
        page.Model()->SetCheckedIds(ids);
        // The answer has to be set before the click, because the question is asked while the click
        // is being handled. With 1 the deletion goes ahead.
        said.answer = 1;
        page.on_btnDel_clicked();
        QCOMPARE(said.questions.last(), QString("Are you sure you want to delete it?"));
        QCOMPARE(said.last(),
                 QString("Skip deleting user(adm), cause: users cannot delete themselves."));
        // Skipping the own account does not stop the rest of the deletion. op2 is gone from here
        // on, which the expected user list in logConditionOfTheWorkedExample relies on.
        QCOMPARE(names(page), QStringList({"adm", "op1"}));
        loginAdmin();
    }

    void dialogLevelsAndChecks()
    {
        Said said;
        login("adm", "Pass-Word-1");
        {
            // A null record opens the dialog for adding. The block destroys this dialog before the
            // session changes to admin.
            UserInfo add(nullptr);
            // An administrator can create operators only, so that is the single level offered.
            QCOMPARE(add.LevelCombo()->count(), 1);
            QCOMPARE(add.LevelCombo()->itemText(0), QString("Operator"));
            // The check order: name, then match, then the admin password.
            add.on_btnOK_clicked();
            QCOMPARE(said.last(), QString("Please enter a username."));
            // Both passwords would also be too weak. The message about the mismatch therefore
            // shows that equality is checked before strength.
            add.NameEdit()->setText("op9");
            add.PasswordEdit()->setText("a");
            add.ConfirmEdit()->setText("b");
            add.on_btnOK_clicked();
            QCOMPARE(said.last(),
                     QString("The passwords entered are not the same. Please try again."));
            // Operators' rows lack the five rights they never get.
            for (const PrivilegeItem& row : add.RightRows())
                QVERIFY(row.code != 300 && row.code != 605 && row.code != 900 && row.code != 1000
                        && row.code != 1100);
        }
        loginAdmin();
        UserInfo add(nullptr);
        // Only admin is offered both levels. Administrator comes first and is the one selected
        // when the dialog opens.
        QCOMPARE(add.LevelCombo()->count(), 2);
        QCOMPARE(add.LevelCombo()->itemText(0), QString("Administrator"));
        add.NameEdit()->setText("adm3");
        // Both password fields are empty and so equal to each other: the match check passes, and
        // the missing password is what gets reported.
        add.on_btnOK_clicked();
        QCOMPARE(said.last(), QString("The admin password must be set."));
        // The administrator preset grants every right with no ids.
        QCOMPARE(add.RightRows().size(), PERMISSION_CAPABILITY_COUNT);
        QCOMPARE(add.Rights()->CheckedCodes().size(), PERMISSION_CAPABILITY_COUNT);
        // Looks into the record as well as the boxes: the preset has to reach the data that is
        // saved. Scoped rights are kept under a converted code, so the lookup must convert too.
        QVERIFY(add.Record().scopedRights.count(CCommonUtil::ConvertPermToNormal(500, 1)));
        // Switching to Operator revokes them all, and the list shows the
        // operator's rows: the model announces the new rows as a reset.
        auto* list = HalvernTest::child<QTableView>(&add, "oPrivilege");
        // The vertical header counts rows as the view knows them, not as the model holds them. If
        // the model changed its rows without announcing it, this count would stay at the old value
        // after the switch.
        QCOMPARE(list->verticalHeader()->count(), PERMISSION_CAPABILITY_COUNT);
        QSignalSpy reset(list->model(), &QAbstractItemModel::modelReset);
        // Index 1 is Operator. The spy is connected before this line because the reset happens
        // during the call.
        add.LevelCombo()->setCurrentIndex(1);
        QVERIFY(add.Rights()->CheckedCodes().isEmpty());
        // The rights must leave the record too. Otherwise an operator could be saved with the
        // administrator's rights while the list shows none checked.
        QVERIFY(add.Record().menuRights.empty() && add.Record().scopedRights.empty());
        QCOMPARE(add.RightRows().size(), PERMISSION_CAPABILITY_COUNT - 5);
        QVERIFY(reset.count() >= 1);
        QCOMPARE(list->verticalHeader()->count(), PERMISSION_CAPABILITY_COUNT - 5);
    }

    // Regression: a name typed with quotes and an emoji was silently stored
    // as "OBrienops", and an administrator could be given the password "abc".
    void nameAndPasswordRules()
    {
        Said said;
        loginAdmin();
        UserInfo add(nullptr);
        // The window has to be up, since the test types into a focused field and later reads from
        // the dialog's visibility whether OK was refused.
        add.show();
        QVERIFY(QTest::qWaitForWindowExposed(&add));
        QPushButton* ok = HalvernTest::child<QPushButton>(&add, "btnOK");
        const QString typed = QStringLiteral("O'Brien ops") + QString::fromUtf8("\xF0\x9F\x8E\x89");
        add.NameEdit()->setFocus();
        QTest::keyClicks(add.NameEdit(), QStringLiteral("O'Brien ops"));
        // The emoji takes two code units in a QString, so it is inserted as one piece and not
        // typed key by key.
        add.NameEdit()->insert(QString::fromUtf8("\xF0\x9F\x8E\x89"));
        // The field keeps exactly what was typed. The rule is applied on OK, with a message, and
        // not by dropping characters on the way in.
        QCOMPARE(add.NameEdit()->text(), typed);
        // A valid password leaves the name as the only possible reason for the refusal.
        add.PasswordEdit()->setText("Pass-Word-9");
        add.ConfirmEdit()->setText("Pass-Word-9");
        ok->click();
        QCOMPARE(said.last(), QString("The username may contain only letters (a-z, A-Z), digits "
                                      "(0-9), underscores (_), hyphens (-), plus signs (+) and "
                                      "dots (.)."));
        // A refusal changes nothing: the text stays for the user to correct and the dialog stays
        // open.
        QCOMPARE(add.NameEdit()->text(), typed);
        QVERIFY(add.isVisible());

        // The rule of passwords is on the fields and in the refusal.
        QVERIFY(add.PasswordEdit()->toolTip().contains("letters and digits"));
        const QString weak = QStringLiteral("The password must have at least 8 characters, "
                                            "including letters and digits.");
        add.NameEdit()->setText("obrien");
        // Each password breaks the rule in its own way: "abc" is too short, "abcdefgh" has the
        // length but no digit, "12345678" has the length but no letter.
        for (const char* password : {"abc", "abcdefgh", "12345678"}) {
            add.PasswordEdit()->setText(password);
            add.ConfirmEdit()->setText(password);
            ok->click();
            QCOMPARE(said.last(), weak);
            QVERIFY(add.isVisible());
        }
        // Asks the library itself, since a dialog that stays open does not prove that nothing was
        // stored. "OBrienops" is the typed name with the refused characters taken out.
        std::list<CUserBean> users;
        lib()->UserQueryElement(users);
        for (const CUserBean& u : users)
            QVERIFY(u.name != "obrien" && u.name != "OBrienops");

        // The same dialog must still accept good input after four refusals.
        add.PasswordEdit()->setText("Night0wl-2");
        add.ConfirmEdit()->setText("Night0wl-2");
        ok->click();
        QCOMPARE(add.result(), int(QDialog::Accepted));
        // Logging in proves that the password was stored as entered, which the user list could not
        // show.
        login("obrien", "Night0wl-2");
        loginAdmin();
        users.clear();
        lib()->UserQueryElement(users);
        // The new account is removed again, so the later tests find the accounts they expect.
        std::list<long long> added;
        for (const CUserBean& u : users)
            if (u.name == "obrien")
                added.push_back(u.id);
        QCOMPARE(lib()->UserDelElements(added), 0);
    }

    // Regression: the name of each right was drawn twice, a few pixels apart.
    void rightNamesAreDrawnOnce()
    {
        loginAdmin();
        UserInfo add(nullptr);
        auto* list = HalvernTest::child<QTableView>(&add, "oPrivilege");
        QImage cell(240, 30, QImage::Format_RGB32);
        // A new QImage holds undefined pixels, so without the fill the search for ink would read
        // garbage.
        cell.fill(Qt::white);
        {
            QPainter painter(&cell);
            QStyleOptionViewItem option;
            option.initFrom(list);
            option.rect = cell.rect();
            // Paints a single cell straight through the delegate, without showing the dialog.
            // Column 2 holds the name of the right.
            list->itemDelegate()->paint(&painter, option, list->model()->index(0, 2));
        }
        // The delegate writes the name from 20 pixels in: before that only the
        // background (the last line is the separator).
        const QRgb background = cell.pixel(1, 1);
        int ink = 0;
        // With a height of 30 this covers y from 0 to 28 and leaves out the separator at 29, which
        // would count as ink from the left edge on.
        for (int y = 0; y < cell.height() - 1; ++y)
            for (int x = 0; x < cell.width(); ++x) {
                if (cell.pixel(x, y) == background)
                    continue;
                // The limit of 18 leaves two pixels before the text position of 20 for the soft
                // edges of letters. A second copy starting further left fails here.
                QVERIFY2(x >= 18, qPrintable(QStringLiteral("ink at %1,%2").arg(x).arg(y)));
                ++ink;
            }
        // Without this check a delegate that draws nothing would pass.
        QVERIFY(ink > 0);
    }

    void editingKeepsThePassword()
    {
        Said said;
        loginAdmin();
        CUserBean op;
        std::list<CUserBean> users;
        lib()->UserQueryElement(users);
        for (const CUserBean& u : users)
            if (u.name == "op1")
                op = u;
        // The dialog gets a pointer to the local record, which is declared earlier and so outlives
        // it.
        UserInfo edit(&op);
        // The field is empty although the account has a password. Left empty, it means the
        // password stays as it is.
        QVERIFY(edit.PasswordEdit()->text().isEmpty());
        edit.on_btnOK_clicked();
        QVERIFY(said.pops.isEmpty());
        // The login does two jobs: it proves the old password still works, and it makes op1 the
        // current user, so the next dialog edits the own account.
        login("op1", "Pass-Word-1"); // still the old password
        // The own account: name and level fixed, no rights rows.
        CUserBean self;
        // Reads the record again in the new session, so the dialog starts from what is stored
        // after the first edit.
        lib()->UserGetElement(op.id, self);
        UserInfo own(&self);
        QVERIFY(!own.NameEdit()->isEnabled());
        QVERIFY(!own.LevelCombo()->isEnabled());
        QVERIFY(own.RightRows().isEmpty());
        own.PasswordEdit()->setText("New-Pass-2");
        own.ConfirmEdit()->setText("New-Pass-2");
        own.on_btnOK_clicked();
        QCOMPARE(own.result(), int(QDialog::Accepted));
        // From here on op1 logs in with this password only. A later test that uses "Pass-Word-1"
        // for op1 would fail.
        login("op1", "New-Pass-2");
        loginAdmin();
    }

    void logConditionOfTheWorkedExample()
    {
        Said said;
        // The user decides the last part of the condition: an administrator's query is limited to
        // the accounts it manages.
        login("adm", "Pass-Word-1");
        LogForm page;
        page.Check(LogForm::FILTER_TYPE)->SetChecked(true);
        // Entries are found by their stored value, not by position, so the order of the list does
        // not matter. The value 1 becomes "fl_log_type= 1".
        page.TypeCombo()->setCurrentIndex(page.TypeCombo()->findData(1));
        page.Check(LogForm::FILTER_USER)->SetChecked(true);
        page.UserEdit()->setText("adm");
        page.Check(LogForm::FILTER_RESULT)->SetChecked(true);
        // The stored value 0 does not ask for result 0: it yields "fl_log_result!= 0", the records
        // that did not succeed. A result of 0 means success, as the rows of descriptions_data
        // show.
        page.ResultCombo()->setCurrentIndex(page.ResultCombo()->findData(0));
        page.Check(LogForm::FILTER_TIME)->SetChecked(true);
        const QDateTime s = QDateTime::currentDateTime().addDays(-1);
        const QDateTime e = QDateTime::currentDateTime();
        page.TimeRange()->SetTimeRange(s, e);
        page.on_queryBtn_clicked();
        QDateTime shownStart, shownEnd;
        // The expected text is built from the times the widget reports after the query, not from s
        // and e, so any adjustment by the widget is the same on both sides.
        page.TimeRange()->GetTimeRange(shownStart, shownEnd);
        // The page shows local time while the log stores UTC, so the expected limits go through
        // the same conversion. The text format drops the milliseconds.
        const auto utc = [](const QDateTime& t) {
            return QString::fromStdString(
                CCommonUtil::AscLocalTime2SysTime(t.toString("yyyy-MM-dd hh:mm:ss").toStdString()));
        };
        // The text is compared character by character, including the missing space between '%adm%'
        // and AND. The closing IN list holds adm and the one operator left, because op2 was
        // deleted in an earlier test.
        QCOMPARE(page.LastCondition(),
                 QString("fl_log_type= 1 AND fl_log_user LIKE '%adm%'AND fl_log_result!= 0 AND "
                         "fl_log_time BETWEEN '%1' AND '%2' AND fl_log_user IN ('adm','op1')")
                     .arg(utc(shownStart), utc(shownEnd)));
        // Equal times are refused.
        page.TimeRange()->SetTimeRange(e, e);
        page.on_queryBtn_clicked();
        QCOMPARE(said.last(), QString("The start time should be earlier than the end time."));
        loginAdmin();
    }

    void logPagesDetailsAndExport()
    {
        Said said;
        loginAdmin();
        LogForm page;
        // The page's queries run on its search thread.
        QTRY_VERIFY_WITH_TIMEOUT(!page.IsBusy(), 30000);
        // The earlier tests have left enough records, through their logins and user changes, to
        // fill more than one page of ten.
        QVERIFY(page.Total() > 10);
        QCOMPARE(page.Records().size(), 10);
        auto* sizes = page.PageBar()->findChild<CustomBaseComboBox*>();
        QVERIFY(sizes);
        // Entry 1 stands for twenty rows a page. The log may hold fewer, hence the minimum below:
        // with 17 records 17 rows are expected, with 40 records 20.
        sizes->setCurrentIndex(1);
        QTRY_VERIFY_WITH_TIMEOUT(!page.IsBusy(), 30000);
        QCOMPARE(page.Records().size(), qMin(20, int(page.Total())));
        QCOMPARE(page.PageBar()->GetCurrentPage(), 1);

        // No row is selected after the reload, so there is no record to show.
        page.on_detailInfoBtn_clicked();
        QCOMPARE(said.last(), QString("Please select a record."));

        QTemporaryDir dir;
        const QString path = dir.filePath("log.csv");
        // The export runs on its own thread: the click returns at once and
        // its end is told afterwards.
        const auto exportTo = [&page](const QString& file) {
            // The spy is connected before the click, so an export that ends quickly is not missed.
            // If no end arrives within 30 seconds the result is -1, and the comparison in the
            // caller fails.
            QSignalSpy ended(&page, &LogForm::exportEnded);
            page.Modal().AnswerFiles(HalvernTest::Choose(file));
            page.on_exportBtn_clicked();
            return ended.wait(30000) ? ended.at(0).at(0).toInt() : -1;
        };
        QCOMPARE(exportTo(path), int(SuperExportThread::EXPORT_DONE));
        // The progress dialog has to be gone by the time the end is announced.
        QVERIFY(!page.ExportProgress()->isVisible());
        QCOMPARE(said.last(), QString("Logs exported successfully."));
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray all = f.readAll();
        // The file opens with the UTF-8 byte order mark, by which spreadsheet programs recognise
        // the encoding, and its lines end in CR LF.
        QVERIFY(all.startsWith("\xEF\xBB\xBFLog Time,Username,Log Description\r\n"));
        QList<QStringList> rows;
        QString error;
        QVERIFY2(CsvReader::ReadFile(path, rows, error), qPrintable(error));
        // Every record of the query once, newest first, as the library lists them.
        unsigned int total = 0;
        // Repeats the page's own query. LogGetElement then reads from the result of this query, so
        // the two calls belong together in this order. With 0, 0 it delivers the whole result.
        QCOMPARE(lib()->LogQueryElement(page.LastCondition().toUtf8().constData(), &total), 0);
        std::list<CLogBean> every;
        QCOMPARE(lib()->LogGetElement(0, 0, every), 0);
        QCOMPARE(rows.size(), int(every.size()) + 1);
        int line = 1;
        for (const CLogBean& r : every) {
            QCOMPARE(rows[line].size(), 3);
            QCOMPARE(rows[line][0], QString::fromStdString(r.time));
            QCOMPARE(rows[line][1], QString::fromStdString(r.user));
            ++line;
        }

        // A folder that is not there is said before anything starts.
        {
            QSignalSpy ended(&page, &LogForm::exportEnded);
            page.Modal().AnswerFiles(HalvernTest::Choose(dir.filePath("no/such/folder/log.csv")));
            page.on_exportBtn_clicked();
            QCOMPARE(said.last(),
                     QString("The folder %1 does not exist.")
                         .arg(QDir::toNativeSeparators(dir.filePath("no/such/folder"))));
            QVERIFY(!page.ExportProgress()->isVisible());
            // No end is signalled because no export was started: the refusal comes from the click
            // itself.
            QCOMPARE(ended.count(), 0);
        }
        // Failures end as failed with their reason, and leave no file.
        QVERIFY(QDir(dir.path()).mkdir("taken.csv"));
        QCOMPARE(exportTo(dir.filePath("taken.csv")), int(SuperExportThread::EXPORT_FAILED));
        QCOMPARE(said.last(), QString("Failed to open file."));
        // Without a session the library refuses to deliver the records, so this export fails after
        // a valid target was chosen.
        lib()->SessionLogout();
        QCOMPARE(exportTo(dir.filePath("out.csv")), int(SuperExportThread::EXPORT_FAILED));
        // Only the absence of the success message is checked here, while the return value above
        // already tells that the export failed.
        QVERIFY(said.last() != QString("Logs exported successfully."));
        QVERIFY(!QFile::exists(dir.filePath("out.csv")));
        loginAdmin();

        // The save dialog proposes a named CSV file in the download folder,
        // and a name typed without the extension gets it.
        page.Modal().AnswerFiles(nullptr);
        CRecordParam record;
        QCOMPARE(lib()->GetSysConfig(SysConfigId::RECORD, &record), 0);
        // Keeps the settings as they were, because the library goes on running with them for the
        // tests that follow.
        CRecordParam before = record;
        record.downloadFolder = dir.filePath("out") + QLatin1Char('/');
        QCOMPARE(lib()->SetSysConfig(SysConfigId::RECORD, &record), 0);
        QString proposed;
        // The page's own answer was taken back above, so the question now reaches the runner of
        // the whole process. The answer notes the proposed path and returns "typed", a name
        // without extension.
        ModalRunner::Process().AnswerFiles(HalvernTest::AnswerPath(
            [&](QWidget*, const QString&, const QString& offered, const QString&) {
                proposed = offered;
                return dir.filePath("typed");
            }));
        QSignalSpy typedEnded(&page, &LogForm::exportEnded);
        page.on_exportBtn_clicked();
        QVERIFY(typedEnded.wait(30000));
        // The answer and the download folder are restored before the results are compared, so a
        // failing comparison does not leave them changed for the next test.
        ModalRunner::Process().AnswerFiles(nullptr);
        QCOMPARE(lib()->SetSysConfig(SysConfigId::RECORD, &before), 0);
        QCOMPARE(proposed, dir.filePath("out/Log File.csv"));
        QCOMPARE(said.last(), QString("Logs exported successfully."));
        QVERIFY(QFile::exists(dir.filePath("typed.csv")));
    }

    // Next through every page and back from the last one: the pages read by
    // key give the log as one query reads it, newest first, also where many
    // records share a second (the logins of this test).
    void logPagesFollowOneAnother()
    {
        loginAdmin();
        // Each round ends a session and opens a new one. The twelve follow so closely that many
        // records carry the same second, the case in which a position given by time alone would
        // skip or repeat rows.
        for (int i = 0; i < 12; ++i) // records enough for three pages
            loginAdmin();
        LogForm page;
        QTRY_VERIFY_WITH_TIMEOUT(!page.IsBusy(), 30000);
        unsigned int total = 0;
        // Runs the page's condition once more and reads it in one go as the reference. No login
        // may come between the page's query and this one, or the log would have grown and the
        // totals would differ.
        QCOMPARE(lib()->LogQueryElement(page.LastCondition().toUtf8().constData(), &total), 0);
        std::list<CLogBean> all;
        QCOMPARE(lib()->LogGetElement(0, 0, all), 0);
        QCOMPARE(page.Total(), total);
        QVERIFY(total > 20);
        const std::vector<CLogBean> expected(all.begin(), all.end());
        CommonPageWdt* bar = page.PageBar();
        const int pages = bar->GetPageCount();
        // Page p starts at record (p - 1) * 10. With 25 records, page 3 starts at 20 and holds
        // min(10, 5) = 5 rows. A failing check leaves only the lambda, so the loop around it goes
        // on.
        const auto expectPage = [&](int p) {
            QCOMPARE(bar->GetCurrentPage(), p);
            const int first = (p - 1) * 10;
            const int rows = qMin(10, int(total) - first);
            QCOMPARE(page.Records().size(), rows);
            for (int r = 0; r < rows; ++r)
                QCOMPARE(page.Records().at(r).id, expected[size_t(first + r)].id);
        };
        auto* next = bar->findChild<QPushButton*>(QStringLiteral("NextPageBtn"));
        auto* previous = bar->findChild<QPushButton*>(QStringLiteral("PrePageBtn"));
        QVERIFY(next && previous);
        for (int p = 2; p <= pages; ++p) {
            // Every click starts a query on the search thread, so the page may be looked at only
            // after it is no longer busy.
            QTest::mouseClick(next, Qt::LeftButton);
            QTRY_VERIFY_WITH_TIMEOUT(!page.IsBusy(), 30000);
            expectPage(p);
        }
        // Starts one before the last page and ends at 1, so the first page, left unchecked on the
        // way forward, is checked here.
        for (int p = pages - 1; p >= 1; --p) {
            QTest::mouseClick(previous, Qt::LeftButton);
            QTRY_VERIFY_WITH_TIMEOUT(!page.IsBusy(), 30000);
            expectPage(p);
        }
    }

    void descriptions_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("module");
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("operation");
        QTest::addColumn<QString>("p1");
        QTest::addColumn<QString>("p2");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("exported"); // null: not checked
        // For a login the exported text is the whole sentence. The other types export only the
        // action, without the user in front and the result behind.
        QTest::newRow("login") << 0 << 7 << 0 << 0 << "op1"
                               << ""
                               << "User op1 login, result: succeeded"
                               << "User op1 login, result: succeeded";
        QTest::newRow("device edit") << 1 << 1 << 0 << 4 << "Gate"
                                     << "10.0.0.1"
                                     << "User admin edit device(Gate)(10.0.0.1), operation "
                                        "result: succeeded"
                                     << "edit device(Gate)(10.0.0.1)";
        // The page turns the level into its name, Operator, while the export keeps the stored
        // number 2.
        QTest::newRow("user level") << 1 << 4 << 0 << 9 << "op9"
                                    << "2"
                                    << "User admin add user(op9)(Operator), operation result: "
                                       "succeeded"
                                    << "add user(op9)(2)";
        QTest::newRow("acknowledged") << 2 << 3 << 0 << 20 << ""
                                      << ""
                                      << "User admin acknowledge alarm, operation result: "
                                         "succeeded"
                                      << "acknowledge alarm";
        // An operation without a text leaves its place empty but keeps the rest of the sentence.
        // The expected export is empty and not null, so it is checked.
        QTest::newRow("unknown code") << 1 << 1 << 0 << 9999 << ""
                                      << ""
                                      << "User admin , operation result: succeeded"
                                      << "";
        // Names are text: a "%1" or "%2" in one takes nothing that follows it.
        QTest::newRow("device named with %2") << 1 << 1 << 0 << 4 << "Gate%2"
                                              << "10.0.0.1"
                                              << "User admin edit device(Gate%2)(10.0.0.1), "
                                                 "operation result: succeeded"
                                              << "edit device(Gate%2)(10.0.0.1)";
        QTest::newRow("user named with %1") << 1 << 4 << 0 << 9 << "op%1"
                                            << "2"
                                            << "User admin add user(op%1)(Operator), operation "
                                               "result: succeeded"
                                            << "add user(op%1)(2)";
        // A result other than 0 adds the reason with its code. The sentence is filled with several
        // values, and a "%4" inside the device name must not swallow one of them.
        QTest::newRow("failed, device named with %4")
            << 1 << 1 << 1001 << 4 << "Gate%4"
            << "10.0.0.1"
            << "User admin edit device(Gate%4)(10.0.0.1), operation result: failed, "
               "reason:failed to operate database(1001)"
            << "edit device(Gate%4)(10.0.0.1)";
        const qint64 from = 1767225600; // 2026-01-01 00:00 UTC, and an hour on
        // The record holds seconds since 1970 in UTC while the text shows local time, so the
        // expected times are converted for the machine running the test.
        const QDateTime begin = QDateTime::fromSecsSinceEpoch(from, Qt::UTC).toLocalTime();
        const QDateTime end = begin.addSecs(3600);
        const QLocale locale = QLocale::system();
        // Formats with the system's locale, as the description must, so the rows hold on machines
        // with other date formats. Dates use the short form and times the long one.
        const auto shownTimes = [&locale](const QDateTime& from, const QDateTime& to) {
            return "(start time:" + locale.toString(from.date(), QLocale::ShortFormat) + ' '
                   + locale.toString(from.time(), QLocale::LongFormat)
                   + ", end time:" + locale.toString(to.date(), QLocale::ShortFormat) + ' '
                   + locale.toString(to.time(), QLocale::LongFormat) + ')';
        };
        // A playback record carries its times behind the channel name, here
        // "/b1767225600/e1767229200".
        const QString span = "/b" + QString::number(from) + "/e" + QString::number(from + 3600);
        QTest::newRow("playback of a channel named with %1")
            << 1 << 0 << 0 << 45 << "Yard %1" + span << ""
            << "User admin start playback(Yard %1)" + shownTimes(begin, end)
                   + ", operation result: succeeded"
            << "start playback(Yard %1)" + shownTimes(begin, end);
        // The channel name may contain slashes itself, so the first slash is not the end of the
        // name: only the closing /b and /e parts are cut off.
        QTest::newRow("playback of a channel named with a slash")
            << 1 << 0 << 0 << 45
            << "Gate/North/b" + QString::number(from) + "/e" + QString::number(from + 3600) << ""
            << "User admin start playback(Gate/North)" + shownTimes(begin, end)
                   + ", operation result: succeeded"
            << "start playback(Gate/North)" + shownTimes(begin, end);
        // Times that are missing are read as 0 and shown as the start of 1970. "Yard/b" has no
        // number after the mark, so it stays whole as the name.
        const QDateTime epoch = QDateTime::fromSecsSinceEpoch(0, Qt::UTC).toLocalTime();
        QTest::newRow("playback record without its times")
            << 1 << 0 << 0 << 45 << "Yard/b"
            << ""
            << "User admin start playback(Yard/b)" + shownTimes(epoch, epoch)
                   + ", operation result: succeeded"
            << "start playback(Yard/b)" + shownTimes(epoch, epoch);
    }
    // Runs once for each row of descriptions_data. The texts come from static functions of
    // LogModel working on a record built here, so nothing is written to the log.
    void descriptions()
    {
        QFETCH(int, type);
        QFETCH(int, module);
        QFETCH(int, result);
        QFETCH(int, operation);
        QFETCH(QString, p1);
        QFETCH(QString, p2);
        QFETCH(QString, text);
        QFETCH(QString, exported);
        CLogBean log;
        log.type = type;
        log.module = module;
        log.result = result;
        log.operation = operation;
        // The table has no column for the user. Logins belong to op1 and everything else to admin,
        // and the expected texts are written to match.
        log.user = type == 0 ? "op1" : "admin";
        log.p1 = p1.toStdString();
        log.p2 = p2.toStdString();
        QCOMPARE(LogModel::Description(log), text);
        if (!exported.isNull())
            QCOMPARE(LogModel::ExportDescription(log), exported);
    }

    void detailShowsMarkupAsText()
    {
        LogDetailInfoDlg dlg;
        // Device names reach this text and may contain markup. Read as HTML the plain text would
        // be "Gate"; the tags must come back unchanged.
        dlg.SetLogInfo("2026-01-01 00:00:00", "op1", "<b>Gate</b>");
        QCOMPARE(dlg.DetailEdit()->toPlainText(), QString("<b>Gate</b>"));
        QVERIFY(!dlg.DetailEdit()->isEnabled());
    }
};

HALVERN_TEST_MAIN(UsersLogsTest)
#include "tst_users_logs.moc"
