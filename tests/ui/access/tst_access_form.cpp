// The access module page: its tabs by the user's rights, and the pass records
// tab searching a terminal's passes through its buttons, 12 to a page.

#include "access/access_live_form.h"
#include "access/access_record_detail.h"
#include "access/access_record_form.h"
#include "access_lib/access_face_lib_form.h"
#include "access_lib/access_form.h"
#include "access_test_site.h"
#include "app/waitingdlg.h"
#include "common/csv_reader.h"
#include "dialogs/export_path.h"
#include "dialogs/page_messages.h"
#include "file_answers.h"
#include "imports/access_face_lib_list.h"
#include "library_events.h"
#include "library_under_test.h"
#include "service_manager.h"
#include "sim_site.h"
#include "test_env.h"
#include "widgets/custom_check.h"
#include "widgets/custom_table_wdt.h"
#include "widgets/line_edit_ex.h"
#include "widgets/page_bar.h"
#include "widgets/scope_select_wgt.h"

#include "../../../svc/src/face_capture.h"

#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QImageReader>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

using HalvernTest::lib;

namespace {} // namespace

class AccessFormTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void recordsTabByRight();
    void passesPagedByTwelve();
    void searchRefusals_data();
    void searchRefusals();
    void conditionItems_data();
    void conditionItems();
    void quickRangesAndUnitChange();
    void pageResetKeepsTheOtherFilters();
    void pagingKeepsTheSearchedTerminal();
    void exportNeedsASearch();
    void exportThirtyWithPictures();
    void exportTextOnlyAndFailedOpen();
    void cleanupTestCase();

private:
    long long m_door = -1;
    QStringList m_pops;
};

void AccessFormTest::initTestCase()
{
    HalvernTest::writeSite(
        {{"Recorders", 0}, {"Cameras", 1}, {"FaceCaptureMs", 0}, {"AccessPassMs", 0}});
    QCOMPARE(HalvernTest::lib()->StartupService(), 0);
    QCOMPARE(HalvernTest::loginAdmin(), 0);
    std::list<long long> ids;
    HalvernTest::lib()->DevGetDeviceList(DEVICE_TYPE_ACCESS, ids);
    QCOMPARE(int(ids.size()), 1);
    m_door = ids.front();
    PageMessages::SetPopSink([this](int, const QString& text) { m_pops << text; });
}

void AccessFormTest::recordsTabByRight()
{
    AccessForm page;
    page.RefreshPage();
    QCOMPARE(page.Tabs()->count(), 3);
    QCOMPARE(page.Tabs()->tabText(0), QStringLiteral("Library Management"));
    QCOMPARE(page.Tabs()->tabText(1), QStringLiteral("Realtime Monitoring"));
    QCOMPARE(page.Tabs()->tabText(2), QStringLiteral("Entry/Exit Records"));

    CUserBean u;
    u.name = "doorman";
    u.password = "Door-Pw-123";
    u.level = USER_LEVEL_OPERATOR;
    u.menuRights = {41};
    QCOMPARE(HalvernTest::lib()->UserAddElement(u), 0);
    CUserBean clerk;
    clerk.name = "clerk";
    clerk.password = "Clerk-Pw-123";
    clerk.level = USER_LEVEL_OPERATOR;
    clerk.menuRights = {39, 40};
    QCOMPARE(HalvernTest::lib()->UserAddElement(clerk), 0);
    QCOMPARE(HalvernTest::lib()->SessionLogout(), 0);
    QCOMPARE(HalvernTest::lib()->SessionLogin(u.name.c_str(), u.password.c_str(), 0), 0);
    page.RefreshPage();
    QCOMPARE(page.Tabs()->count(), 1);
    QCOMPARE(page.Tabs()->tabText(0), QStringLiteral("Realtime Monitoring"));
    QVERIFY(!page.RecordPage()->isVisibleTo(&page));
    QVERIFY(!page.LibPage()->isVisibleTo(&page));

    // Libraries and records without the realtime tab: the first one current.
    QCOMPARE(HalvernTest::lib()->SessionLogout(), 0);
    QCOMPARE(HalvernTest::lib()->SessionLogin(clerk.name.c_str(), clerk.password.c_str(), 0), 0);
    page.RefreshPage();
    QCOMPARE(page.Tabs()->count(), 2);
    QCOMPARE(page.Tabs()->tabText(0), QStringLiteral("Library Management"));
    QCOMPARE(page.Tabs()->tabText(1), QStringLiteral("Entry/Exit Records"));
    QCOMPARE(page.Tabs()->currentIndex(), 0);
    QVERIFY(!page.LivePage()->isVisibleTo(&page));
    QCOMPARE(HalvernTest::lib()->SessionLogout(), 0);
    QCOMPARE(HalvernTest::loginAdmin(), 0);
    page.RefreshPage();
    QCOMPARE(page.Tabs()->count(), 3);
}

void AccessFormTest::passesPagedByTwelve()
{
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    for (int i = 0; i < 25; ++i) {
        svc::FaceCaptureSpec spec;
        spec.seed = 900u + unsigned(i);
        spec.stranger = i;
        spec.when = now - 100 - i;
        QCOMPARE(svc::captureAccessPass(m_door, spec), 0);
    }
    AccessRecordForm form;
    QCOMPARE(form.DeviceBox()->count(), 1);
    QCOMPARE(form.DeviceBox()->currentText(), QStringLiteral("Door Controller"));
    form.TimeRange()->SetTimeRange(QDateTime::fromSecsSinceEpoch(now - 3600),
                                   QDateTime::fromSecsSinceEpoch(now + 3600));
    QTest::mouseClick(form.SearchButton(), Qt::LeftButton);
    QCOMPARE(form.PageBar()->GetTotalCount(), 25);
    QList<int> rows{form.Table()->rowCount()};
    for (int p = 2; p <= 3; ++p) {
        form.PageBar()->SetCurrentPage(p);
        form.PageBar()->EmitCurrentPage();
        rows << form.Table()->rowCount();
    }
    QCOMPARE(rows, (QList<int>{12, 12, 1}));
    QCOMPARE(form.Table()->rowHeight(0), AccessRecordForm::kRowHeight);
    QVERIFY(form.WaitCover()->isHidden());
    // Strangers all: no name, and each row offers both buttons.
    QCOMPARE(form.Table()->item(0, 1)->text().trimmed(), QStringLiteral("Unknown"));
    QCOMPARE(form.Table()->item(0, 7)->text().trimmed(), QStringLiteral("Door Controller"));
    QVERIFY(form.AddButton(0));
    QVERIFY(form.DetailsButton(0));

    // "details" of a row: its pass with the terminal's name, the scene fetched.
    QTest::mouseClick(form.DetailsButton(0), Qt::LeftButton);
    QVERIFY(form.Detail()->isVisible());
    QCOMPARE(form.Detail()->RecordId(), form.Records().at(0).id);
    QCOMPARE(form.Detail()->Field("cameraName")->text(), QStringLiteral("Door Controller"));
    QVERIFY(!form.Detail()->ScenePicture().isNull());
    QVERIFY(form.Detail()->PreviousButton()->isHidden());
    form.Detail()->hide();

    // Only recognised passes: none.
    form.ResultCheck()->SetChecked(true);
    emit form.ResultCheck()->clicked();
    QVERIFY(form.NameFrame()->isVisibleTo(&form));
    m_pops.clear();
    QTest::mouseClick(form.SearchButton(), Qt::LeftButton);
    QCOMPARE(form.Table()->rowCount(), 0);
    QCOMPARE(m_pops, QStringList{"No matches found."});
}

void AccessFormTest::searchRefusals_data()
{
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("message");
    QTest::newRow("no terminal") << 0 << "Please choose an access controller.";
    QTest::newRow("start equals end") << 1 << "The start time should be earlier than the end time.";
    QTest::newRow("empty temperature bound") << 2 << "Please set the temperature range.";
    QTest::newRow("equal temperature bounds") << 3 << "The temperature range is invalid.";
    QTest::newRow("name asked, none typed") << 4 << "Please enter the name.";
    QTest::newRow("card asked, none typed") << 5 << "Please enter the IC card number.";
}

void AccessFormTest::searchRefusals()
{
    QFETCH(int, step);
    QFETCH(QString, message);
    AccessRecordForm form;
    m_pops.clear();
    switch (step) {
    case 0: form.DeviceBox()->List()->clear(); break;
    case 1: {
        const QDateTime t = QDateTime::currentDateTime();
        form.TimeRange()->SetTimeRange(t, t);
        break;
    }
    case 2:
    case 3:
        form.TemperatureCheck()->SetChecked(true);
        form.TempStartEdit()->setText(QStringLiteral("37.0"));
        form.TempEndEdit()->setText(step == 2 ? QString() : QStringLiteral("37.0"));
        break;
    default:
        form.ResultCheck()->SetChecked(true);
        (step == 4 ? form.NameCheck() : form.IcCardCheck())->SetChecked(true);
        break;
    }
    QTest::mouseClick(form.SearchButton(), Qt::LeftButton);
    QCOMPARE(m_pops, QStringList{message});
    QCOMPARE(form.Table()->rowCount(), 0);
}

void AccessFormTest::conditionItems_data()
{
    QTest::addColumn<int>("unit");
    QTest::addColumn<int>("mask");
    QTest::addColumn<bool>("failed");
    QTest::addColumn<QStringList>("items");
    QTest::newRow("celsius range, mask unknown")
        << 1 << 3 << false << QStringList{"27/0/0", "28/3/35.5", "28/4/39.59"};
    QTest::newRow("fahrenheit range, no mask")
        << 0 << 2 << false << QStringList{"27/0/1", "28/3/35.5", "28/4/39.55"};
    QTest::newRow("failed passes: no name, no card")
        << 1 << 0 << true << QStringList{"31/0/2", "28/3/35.5", "28/4/39.59"};
}

void AccessFormTest::conditionItems()
{
    QFETCH(int, unit);
    QFETCH(int, mask);
    QFETCH(bool, failed);
    QFETCH(QStringList, items);
    CPreventionParam p;
    p.temperatureUnit = unit;
    QCOMPARE(HalvernTest::lib()->SetSysConfig(203, &p), 0);
    AccessRecordForm form;
    QTest::mouseClick(form.ResetButton(), Qt::LeftButton);
    QVERIFY(!form.TempStartEdit()->isEnabled());
    form.TemperatureCheck()->SetChecked(true);
    form.MaskButton(mask)->setChecked(true);
    if (failed) {
        form.ResultCheck()->SetChecked(true);
        form.FailureButton()->setChecked(true);
        form.NameCheck()->SetChecked(true);
        form.NameEdit()->setText(QStringLiteral("Ann"));
    }
    QTest::mouseClick(form.SearchButton(), Qt::LeftButton);
    QStringList sent;
    for (const CAlarmQueryCondItem& i : form.Condition().items)
        if (i.condCode != SvcFaceRecords::kCondTime)
            sent << QStringLiteral("%1/%2/%3")
                        .arg(i.condCode)
                        .arg(i.opCode)
                        .arg(QString::fromStdString(i.value));
    QCOMPARE(sent, items);
    QCOMPARE(form.Condition().items.back().opCode, SvcFaceRecords::kOpEnd);
    p.temperatureUnit = 1;
    QCOMPARE(HalvernTest::lib()->SetSysConfig(203, &p), 0);
}

void AccessFormTest::quickRangesAndUnitChange()
{
    AccessRecordForm form;
    QTest::mousePress(form.QuickButton(1), Qt::LeftButton);
    QTest::mouseRelease(form.QuickButton(1), Qt::LeftButton);
    QDateTime start;
    QDateTime end;
    form.TimeRange()->GetTimeRange(start, end);
    QCOMPARE(start, QDateTime(QDate::currentDate().addDays(-6), QTime(0, 0)));
    QCOMPARE(end, QDateTime(QDate::currentDate(), QTime(23, 59, 59)));
    QVERIFY(form.QuickButton(1)->isChecked());
    QTest::mousePress(form.QuickButton(2), Qt::LeftButton);
    QTest::mouseRelease(form.QuickButton(2), Qt::LeftButton);
    form.TimeRange()->GetTimeRange(start, end);
    QCOMPARE(start.date(), QDate::currentDate().addDays(-29));
    QVERIFY(!form.QuickButton(1)->isChecked());

    // The unit changes: empty edits read as 0 and are converted.
    CEventBean unit;
    unit.code = SvcEvent::TEMPERATURE_UNIT;
    unit.p2 = 1;
    HalvernTest::deliverEvent(&form, unit);
    QCOMPARE(form.TempStartEdit()->text(), QStringLiteral("-17.8"));
    unit.p2 = 0;
    form.TempEndEdit()->clear();
    HalvernTest::deliverEvent(&form, unit);
    QCOMPARE(form.TempEndEdit()->text(), QStringLiteral("32.0"));
    QCOMPARE(form.Table()->horizontalHeaderItem(6)->text().trimmed(),
             QString::fromUtf8("Temperature(\u2109)"));
}

// Leaving the module returns the range to today and clears the temperature
// and the results; the mask, result and name filters stay as the operator set them.
void AccessFormTest::pageResetKeepsTheOtherFilters()
{
    AccessForm page;
    page.RefreshPage();
    AccessRecordForm* form = page.RecordPage();
    QTest::mousePress(form->QuickButton(1), Qt::LeftButton);
    QTest::mouseRelease(form->QuickButton(1), Qt::LeftButton);
    form->MaskButton(1)->setChecked(true);
    form->ResultCheck()->SetChecked(true);
    form->FailureButton()->setChecked(true);
    form->NameCheck()->SetChecked(true);
    form->NameEdit()->setText(QStringLiteral("Ann"));
    form->TemperatureCheck()->SetChecked(true);
    form->TempStartEdit()->setText(QStringLiteral("36.0"));
    QTest::mouseClick(form->SearchButton(), Qt::LeftButton);

    page.ResetPage();
    QDateTime start;
    QDateTime end;
    form->TimeRange()->GetTimeRange(start, end);
    QCOMPARE(start, QDateTime(QDate::currentDate(), QTime(0, 0)));
    QCOMPARE(end, QDateTime(QDate::currentDate(), QTime(23, 59, 59)));
    QVERIFY(!form->QuickButton(1)->isChecked());
    QVERIFY(!form->TemperatureCheck()->IsChecked());
    QVERIFY(form->TempStartEdit()->text().isEmpty());
    QCOMPARE(form->Table()->rowCount(), 0);
    QVERIFY(form->MaskButton(1)->isChecked());
    QVERIFY(form->ResultCheck()->IsChecked());
    QVERIFY(form->FailureButton()->isChecked());
    QVERIFY(form->NameCheck()->IsChecked());
    QCOMPARE(form->NameEdit()->text(), QStringLiteral("Ann"));
}

void AccessFormTest::pagingKeepsTheSearchedTerminal()
{
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    AccessRecordForm form;
    form.TimeRange()->SetTimeRange(QDateTime::fromSecsSinceEpoch(now - 7200),
                                   QDateTime::fromSecsSinceEpoch(now + 3600));
    QTest::mouseClick(form.SearchButton(), Qt::LeftButton);
    QVERIFY(form.PageBar()->GetTotalCount() > 12);
    const qint64 searched = form.DeviceId();
    // A refused search must not move paging to another terminal.
    form.DeviceBox()->List()->clear();
    QTest::mouseClick(form.SearchButton(), Qt::LeftButton);
    QCOMPARE(form.DeviceId(), searched);
    form.PageBar()->SetCurrentPage(2);
    form.PageBar()->EmitCurrentPage();
    QCOMPARE(form.Table()->rowCount(), 12);
}

namespace {

// Searches the last two hours of the terminal; the form's condition then
// names every pass stored there.
void searchRecent(AccessRecordForm& form)
{
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    form.TimeRange()->SetTimeRange(QDateTime::fromSecsSinceEpoch(now - 7200),
                                   QDateTime::fromSecsSinceEpoch(now + 3600));
    QTest::mouseClick(form.SearchButton(), Qt::LeftButton);
}

QStringList csvLines(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QString text = QString::fromUtf8(f.readAll());
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    return text.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
}

} // namespace

void AccessFormTest::exportNeedsASearch()
{
    AccessRecordForm form;
    int asked = 0;
    ModalRunner::Process().AnswerFiles(
        HalvernTest::AnswerPath([&](QWidget*, const QString&, const QString&, const QString&) {
            ++asked;
            return QString();
        }));
    m_pops.clear();
    form.ExportMenu()->actions().at(0)->trigger();
    QCOMPARE(m_pops, QStringList{"Please search first."});
    QCOMPARE(asked, 0);
    searchRecent(form);
    form.ExportMenu()->actions().at(1)->trigger();
    QCOMPARE(asked, 1);
    QVERIFY(!form.ExportThread()); // cancelled: nothing started
    ModalRunner::Process().AnswerFiles(nullptr);
}

void AccessFormTest::exportThirtyWithPictures()
{
    // A terminal of its own with exactly 30 passes, ten of them by one member
    // enrolled from the snapshot of the first.
    const long long door = HalvernTest::addTerminal("Side Door", "10.9.0.77");
    QVERIFY(door > 0);
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    svc::FaceCaptureSpec first;
    first.seed = 1999;
    first.stranger = 7;
    first.when = now - 40;
    QCOMPARE(svc::captureAccessPass(door, first), 0);
    CAlarmQueryCond all;
    all.pageSize = 1;
    QList<CFaceRecordLogInfo> seen;
    QCOMPARE(HalvernTest::lib()->GetAccessRcdInfoList(door, all, seen), 0);
    QCOMPARE(seen.size(), 1);
    CFaceLibInfo lib;
    lib.name = QStringLiteral("Staff");
    lib.type = 3;
    QCOMPARE(HalvernTest::lib()->AccessAddLib(door, lib), 0);
    std::list<CFaceInfo> persons(1);
    persons.front().number = QStringLiteral("1");
    persons.front().name = "Ann";
    persons.front().picture.path = QStringLiteral("../../ann.jpg");
    persons.front().picture.bytes = seen.first().snapshot.bytes;
    std::list<CBatchTaskResult> results;
    QCOMPARE(HalvernTest::lib()->AccessBatchAddFace(lib.id, persons, results), 0);
    QCOMPARE(results.front().nResult, 0);
    for (int i = 1; i < 30; ++i) {
        svc::FaceCaptureSpec spec;
        spec.seed = 2000u + unsigned(i);
        spec.stranger = i < 10 ? 7 : 10 + i;
        spec.when = now - 50 - i;
        QCOMPARE(svc::captureAccessPass(door, spec), 0);
    }
    AccessRecordForm form;
    form.DeviceBox()->setCurrentIndex(form.DeviceBox()->findText(QStringLiteral("Side Door")));
    searchRecent(form);
    QCOMPARE(form.PageBar()->GetTotalCount(), 30);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("passes.csv"));
    ModalRunner::Process().AnswerFiles(HalvernTest::AnswerPath(
        [&](QWidget*, const QString&, const QString&, const QString&) { return path; }));
    QSignalSpy ended(&form, &AccessRecordForm::exportEnded);
    form.ExportMenu()->actions().at(1)->trigger();
    QVERIFY(form.ExportThread());
    QSignalSpy progress(form.ExportThread(), &SuperExportThread::sig_progress);
    QVERIFY(ended.wait(20000));
    QCOMPARE(ended.at(0).at(0).toInt(), int(SuperExportThread::EXPORT_DONE));
    ModalRunner::Process().AnswerFiles(nullptr);
    QList<int> steps;
    for (const QList<QVariant>& p : progress)
        steps << p.at(0).toInt();
    QCOMPARE(steps.mid(steps.size() - 3), (QList<int>{40, 80, 100}));

    const QStringList lines = csvLines(path);
    QCOMPARE(lines.size(), 31);
    QCOMPARE(lines.at(0), QString::fromUtf8("Time,Name,No.,ID No.,IC Card No.,Status,"
                                            "Temperature(\u2103),Device Name,Snapshot,"
                                            "Library Photo"));
    const QDir snaps(dir.filePath(QStringLiteral("Image/SnapPic")));
    QCOMPARE(snaps.entryList(QDir::Files).size(), 30);
    const QDir libs(dir.filePath(QStringLiteral("Image/LibPic")));
    // The member's photo once, under its own file name only.
    QCOMPARE(libs.entryList(QDir::Files), QStringList{"ann.jpg"});
    for (const QString& f : snaps.entryList(QDir::Files))
        QCOMPARE(QImageReader(snaps.filePath(f)).format(), QByteArray("jpeg"));
    int strangers = 0;
    for (const QString& line : lines.mid(1))
        if (line.contains(QLatin1String(",Unknown,Unknown,Unknown,")))
            ++strangers;
    QCOMPARE(strangers, 21); // the first pass came before Ann was enrolled
}

void AccessFormTest::exportTextOnlyAndFailedOpen()
{
    AccessRecordForm form;
    searchRecent(form);
    QVERIFY(!form.Records().isEmpty());
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("text.csv"));
    ModalRunner::Process().AnswerFiles(HalvernTest::AnswerPath(
        [&](QWidget*, const QString&, const QString&, const QString&) { return path; }));
    QSignalSpy ended(&form, &AccessRecordForm::exportEnded);
    form.ExportMenu()->actions().at(0)->trigger();
    QVERIFY(ended.wait(20000));
    QCOMPARE(ended.at(0).at(0).toInt(), int(SuperExportThread::EXPORT_DONE));
    QCOMPARE(csvLines(path).at(0).count(QLatin1Char(',')), 7);
    QVERIFY(!QDir(dir.filePath(QStringLiteral("Image"))).exists());

    // A folder that is not there is said before anything starts.
    path = dir.filePath(QStringLiteral("missing/folder/x.csv"));
    m_pops.clear();
    form.ExportMenu()->actions().at(0)->trigger();
    QCOMPARE(m_pops, QStringList{QStringLiteral("The folder %1 does not exist.")
                                     .arg(QDir::toNativeSeparators(
                                         dir.filePath(QStringLiteral("missing/folder"))))});
    QCOMPARE(ended.size(), 1);
    QVERIFY(!QFile::exists(path));

    // A file that cannot be written (a folder has its name) never ends as
    // finished.
    path = dir.filePath(QStringLiteral("taken.csv"));
    QVERIFY(QDir().mkpath(path));
    m_pops.clear();
    form.ExportMenu()->actions().at(0)->trigger();
    QVERIFY(ended.wait(20000));
    QCOMPARE(ended.at(1).at(0).toInt(), int(SuperExportThread::EXPORT_FAILED));
    QCOMPARE(m_pops, QStringList{"Failed to open file."});
    ModalRunner::Process().AnswerFiles(nullptr);
}

void AccessFormTest::cleanupTestCase()
{
    PageMessages::SetPopSink(nullptr);
    HalvernTest::lib()->CleanupService();
    CServiceManager::DelInstance();
}

HALVERN_TEST_MAIN(AccessFormTest)
#include "tst_access_form.moc"
