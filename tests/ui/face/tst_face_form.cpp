// The face module page: its tabs by the user's rights, the custom attribute
// names it sends at each login, the jumps to the record tabs, and the record
// tabs searching the library's captures through their buttons.

#include "app/waitingdlg.h"
#include "dialogs/page_messages.h"
#include "face/face_add_to_lib_dialog.h"
#include "face/face_form.h"
#include "face/face_live_form.h"
#include "face/face_record_detail.h"
#include "face/face_record_export.h"
#include "face/face_record_pages.h"
#include "face/face_record_panel.h"
#include "face/face_record_passing_detail.h"
#include "face/face_snap_info_wdt.h"
#include "file_answers.h"
#include "library_under_test.h"
#include "service_manager.h"
#include "sim_site.h"
#include "skin/style_sheet.h"
#include "store_sql.h"
#include "test_env.h"
#include "when_open.h"
#include "widgets/custom_check.h"
#include "widgets/line_edit_ex.h"
#include "widgets/page_bar.h"
#include "widgets/picture_enlarge.h"

#include "common/csv_reader.h"
#include "common/face_records_service.h"
#include "dialogs/export_path.h"
#include "dialogs/super_export_thread.h"

#include "../../../svc/src/face_capture.h"

#include <QComboBox>
#include <QFile>
#include <QFrame>
#include <QImage>
#include <QImageReader>
#include <QSet>
#include <QTemporaryDir>

#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QtTest>
#include <memory>

using HalvernTest::lib;

namespace {

// Opens the face page against a library started on a simulated site with one camera, and compares
// what the page shows, sends and exports with what the library stores. The helpers press the
// page's buttons and wait on signal spies, because searches and exports run on threads. Records
// come from svc::captureFace or from SQL inserts into one store that the slots share, so a slot
// searches its own stretch of time and takes inserted rows out again. Slots that switch the user
// or the unit end with the administrator logged in and Celsius set.
QList<QStringList> readCsv(const QString& path)
{
    QList<QStringList> rows;
    QFile file(path);
    // A file that cannot be opened gives no rows, so the caller's comparison of the row count
    // fails.
    if (!file.open(QIODevice::ReadOnly))
        return rows;
    CsvReader reader(&file);
    QStringList row;
    while (reader.ReadRow(row))
        rows << row;
    return rows;
}

// Exports every match alarm into path and returns the end the export tells,
// -1 when it tells none.
int exportMatchAlarms(ExportBRecordThread& thread, const QString& path)
{
    CAlarmQueryCond cond;
    // The same form as the condition the page sends for match alarms: the kind first, and last a
    // time item with the end operator and no value. No time bounds are set, so match alarms of any
    // day are read.
    cond.items.push_back(faceQueryItem(SvcFaceRecords::kCondKind, SvcFaceRecords::kOpEqual, "1"));
    cond.items.push_back(faceQueryItem(SvcFaceRecords::kCondTime, SvcFaceRecords::kOpEnd, ""));
    thread.SetQueryCond(cond);
    // The spy is made before the start, so that the signal of a very short run is caught too.
    QSignalSpy finished(&thread, &SuperExportThread::sig_exprotfinished);
    thread.strExportFile = path;
    thread.start();
    // The signal comes from inside the run: a start before the run has
    // returned would be ignored, and the next export would never report.
    if (!finished.wait(20000) || !thread.wait(20000))
        return -1;
    // The signal's fourth argument is the outcome, one of the SuperExportThread::EXPORT_ values.
    return finished.at(0).at(3).toInt();
}

// Clicks "Export", answers the save dialog with path and returns the outcome;
// the progress values of an export after the page's first.
int exportTo(FaceRecordSearch* page, const QString& path, QList<int>* progress = nullptr)
{
    QSignalSpy ended(page, &FaceRecordSearch::exportEnded);
    std::unique_ptr<QSignalSpy> steps;
    // Before its first export a page may have no thread yet; then there is nothing to watch and
    // progress stays as it was.
    if (page->ExportThread())
        steps.reset(new QSignalSpy(page->ExportThread(), &SuperExportThread::sig_progress));
    // The answer has to be in place before the click, because the save dialog opens during it. It
    // is taken away again right after, so that no later dialog is answered with this path.
    ModalRunner::Process().AnswerFiles(HalvernTest::AnswerPath(
        [&](QWidget*, const QString&, const QString&, const QString&) { return path; }));
    QTest::mouseClick(page->ExportButton(), Qt::LeftButton);
    ModalRunner::Process().AnswerFiles(nullptr);
    // No end within 20 seconds reads as -1, which callers tell from the export's own outcomes.
    if (!ended.wait(20000))
        return -1;
    if (progress && steps)
        for (const QList<QVariant>& s : *steps)
            *progress << s.at(0).toInt();
    return ended.at(0).at(0).toInt();
}

// The page on screen with the tab of page current, as the operator sees it.
void showTab(FaceForm& form, QWidget* page)
{
    // Sized and shown before the tab is chosen, because the clicks and grabs that follow need a
    // laid out, exposed window. A failed QVERIFY here marks the test as failed but returns from
    // this helper alone.
    form.resize(1600, 900);
    form.show();
    form.Tabs()->setCurrentWidget(page);
    QVERIFY(QTest::qWaitForWindowExposed(&form));
}

// The condition's items as "key op value" lines, the two times left out.
QStringList itemsOf(const CAlarmQueryCond& cond)
{
    QStringList out;
    for (const CAlarmQueryCondItem& item : cond.items) {
        // Start and end follow the clock and would differ at each run, so they are dropped; the
        // closing time item stays in the list.
        if (item.condCode == SvcFaceRecords::kCondTime && item.opCode != SvcFaceRecords::kOpEnd)
            continue;
        // Code 6, operator 0 and value 1 give "6 0 1". The closing item has no value, and trimming
        // turns "5 7 " into "5 7".
        out << QStringLiteral("%1 %2 %3")
                   .arg(item.condCode)
                   .arg(item.opCode)
                   .arg(QString::fromStdString(item.value))
                   .trimmed();
    }
    return out;
}

// Types text into a temperature bound and leaves it with Enter.
void enterBound(QLineEdit* edit, const QString& text)
{
    // The field is emptied first and the text then typed key by key, as setText would not count as
    // an edit by the operator. An empty text types nothing and leaves the field blank for Enter,
    // which is how the empty bound is tested.
    edit->selectAll();
    edit->del();
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
}

// Reads the stored parameters first and writes them back with the unit alone changed: 1 for
// Celsius, 0 for Fahrenheit. The page learns of it through the library's announcement, so a caller
// with an open page has to wait for the change to show.
void setTemperatureUnit(bool celsius)
{
    CPreventionParam prevention;
    QCOMPARE(lib()->GetSysConfig(203, &prevention), 0);
    prevention.temperatureUnit = celsius ? 1 : 0;
    QCOMPARE(lib()->SetSysConfig(203, &prevention), 0);
}

// The search button (or, with click false, the page bar's page) and the
// search run on its thread until its result is on the page.
bool searchAndWait(FaceRecordSearch* page, bool click = true)
{
    // Connected before the search is asked for, so a quick result cannot slip by.
    QSignalSpy done(page, &FaceRecordSearch::searchFinished);
    if (click)
        QTest::mouseClick(page->SearchButton(), Qt::LeftButton);
    else
        page->PageBar()->EmitCurrentPage();
    // False when no result came in 20 seconds, and also when another search is still under way
    // after the first result. For a page change the caller sets the page on the bar first, as
    // EmitCurrentPage asks for the page set there.
    return done.wait(20000) && !page->IsSearching();
}

// The frame carries the border that tells a selected card from a normal one.
QFrame* cardFrame(FaceSnapInfoWdt* card)
{
    return card->findChild<QFrame*>(QStringLiteral("picFrame"));
}

// The colour a frame's border is drawn in: its left edge, half-way down.
QRgb borderOf(QWidget* frame)
{
    // The grab draws the widget with its style sheet applied. Half-way down the left edge the
    // pixel belongs to the border and is clear of the corners, which a style may round.
    const QImage image = frame->grab().toImage();
    return image.pixel(0, image.height() / 2);
}

// The border colour that one look of the skin gives a card's frame.
QRgb borderBy(int styleId, QSize size)
{
    // A bare frame with the card frame's object name, so that style rules addressed to that name
    // apply to it as well. Drawing the skin's own look gives the expected colour without writing
    // it down here.
    QFrame reference;
    reference.setObjectName(QStringLiteral("picFrame"));
    reference.setStyleSheet(StyleSheet::GetInstance()->GetStyle(styleId));
    reference.resize(size);
    return borderOf(&reference);
}

QStringList tabTexts(const QTabWidget* tabs)
{
    QStringList out;
    for (int i = 0; i < tabs->count(); ++i)
        out << tabs->tabText(i);
    return out;
}

} // namespace

// The slots run in the order declared, and one with a _data partner runs once for each row. The
// order and the cleaning up matter: the header test expects a store without a single match alarm,
// so a slot that inserts some has to delete them before it ends.
class FaceFormTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void tabsFollowRights_data();
    void tabsFollowRights();
    void attributeNamesKeepRenames();
    void passRecordsPagedAsCards();
    void cardsARowAndRowsTheSettingsHide_data();
    void cardsARowAndRowsTheSettingsHide();
    void alarmSearches();
    void pagesFollowByKeyAndANewerSearchWins();
    void quickPagingLeavesEachCardItsOwnPicture();
    void cardsMadeAheadShowTheirOwnRecords_data();
    void cardsMadeAheadShowTheirOwnRecords();
    void passExportWritesEveryRecordAndPicture();
    void alarmExportHeaderAndFailures();
    void alarmExportKeepsIdNumbersAsText();
    void clickedCardShowsDetails();
    void alarmConditionsAsSent();
    void passConditionsAsSent_data();
    void passConditionsAsSent();
    void searchRefusals_data();
    void searchRefusals();
    void temperatureBoundsClampAndFollowTheUnit();
    void passCardAddsItsSnapshotToALibrary();
    void runningSearchCoversItsTab();
    void newLoginStartsFromTheFirstRecorder();
    void cleanupTestCase();

private:
    // Leaves the administrator logged in when rights is empty, and the name is then not used.
    // Otherwise it creates an operator with these menu rights and logs in as that user.
    void loginWith(const QString& name, const QList<int>& rights);

    // The camera channel that the test records belong to, found in initTestCase.
    long long m_chn = -1;
    // The message texts since the last clear, oldest first. A slot clears the list before the
    // action whose messages it compares.
    QStringList m_pops;
};

void FaceFormTest::loginWith(const QString& name, const QList<int>& rights)
{
    lib()->SessionLogout();
    // The administrator comes first in either case, as the new user is added from that session.
    QCOMPARE(HalvernTest::loginAdmin(), 0);
    if (rights.isEmpty())
        return;
    CUserBean u;
    u.name = name.toStdString();
    u.password = "Face-Pw-123";
    u.level = USER_LEVEL_OPERATOR;
    u.menuRights = std::list<int>(rights.begin(), rights.end());
    lib()->UserAddElement(u);
    QCOMPARE(lib()->SessionLogout(), 0);
    // A user that could not be added shows here as a failed login.
    QCOMPARE(lib()->SessionLogin(u.name.c_str(), u.password.c_str(), 0), 0);
}

void FaceFormTest::initTestCase()
{
    // No recorder and a single camera that measures temperature. The exact counts further down,
    // such as 17 or 40 records, hold because the store contains just what the slots put there.
    HalvernTest::writeSite({{"Recorders", 0},
                            {"Cameras", 1},
                            {"ThermalCameras", "1"},
                            {"FaceCaptureMs", 0},
                            {"AccessPassMs", 0}});
    QCOMPARE(lib()->StartupService(), 0);
    QCOMPARE(HalvernTest::loginAdmin(), 0);
    std::list<long long> ids;
    lib()->DevGetDeviceList(DEVICE_TYPE_ENCODER, ids);
    QCOMPARE(int(ids.size()), 1);
    std::list<CChannelBean> chans;
    lib()->DevGetChannelList(ids.front(), CHANNEL_TYPE_VIDEO, 0, chans);
    QVERIFY(!chans.empty());
    m_chn = chans.front().chnId;
    // The sink keeps a pointer to this object, so cleanupTestCase has to take it out again.
    PageMessages::SetPopSink([this](int, const QString& text) { m_pops << text; });
}

void FaceFormTest::tabsFollowRights_data()
{
    // The rows tie a right to its tab: 21 to the monitoring tasks, 22 to the live view, 23 to the
    // alarm records and 24 to the pass-through records; 1 opens none of them. An empty list stands
    // for the administrator, who sees all five.
    QTest::addColumn<QList<int>>("rights");
    QTest::addColumn<QStringList>("tabs");
    QTest::newRow("administrator")
        << QList<int>()
        << QStringList{"Realtime Monitoring", "Face Library Management", "Monitoring Task",
                       "Alarm Records", "Pass-Thru Records"};
    QTest::newRow("live and alarms")
        << QList<int>{22, 23} << QStringList{"Realtime Monitoring", "Alarm Records"};
    QTest::newRow("tasks only") << QList<int>{21} << QStringList{"Monitoring Task"};
    QTest::newRow("records only") << QList<int>{23, 24}
                                  << QStringList{"Alarm Records", "Pass-Thru Records"};
    QTest::newRow("pass-through only") << QList<int>{24} << QStringList{"Pass-Thru Records"};
    QTest::newRow("none of them") << QList<int>{1} << QStringList{};
}

void FaceFormTest::tabsFollowRights()
{
    QFETCH(QList<int>, rights);
    QFETCH(QStringList, tabs);
    FaceForm page;
    // The name is "face" and the row's tag without blanks, cut to 16 characters: "live and alarms"
    // logs in as "faceliveandalarm". The cut names still differ from row to row, so each row adds
    // a user of its own.
    loginWith(QStringLiteral("face%1").arg(QTest::currentDataTag()).remove(' ').left(16), rights);
    // The page was made before this login, so its tabs have to come from the refresh and not from
    // the constructor.
    page.RefreshPage();
    QCOMPARE(tabTexts(page.Tabs()), tabs);
    if (!tabs.isEmpty())
        QCOMPARE(page.Tabs()->currentIndex(), 0);
    // The jump to the pass-through records lands there when the tab shows.
    page.slotJumpMenu(24);
    // Without the right the jump changes nothing and the first tab stays current. With no tabs at
    // all there is no index to compare.
    if (tabs.contains("Pass-Thru Records"))
        QCOMPARE(page.Tabs()->currentWidget(), static_cast<QWidget*>(page.PassPage()));
    else if (!tabs.isEmpty())
        QCOMPARE(page.Tabs()->currentIndex(), 0);
    // The live tab's alarm "More >" reaches the alarm records without the
    // library's right.
    if (tabs.contains("Realtime Monitoring")) {
        // The button takes a mouse click, so its tab has to be on screen first.
        showTab(page, page.LivePage());
        QTest::mouseClick(page.LivePage()->findChild<QPushButton*>(QStringLiteral("btnMoreAlarm")),
                          Qt::LeftButton);
        QCOMPARE(page.Tabs()->currentWidget(), static_cast<QWidget*>(page.AlarmPage()));
    }
    page.slotJumpMenu(23);
    if (tabs.contains("Alarm Records"))
        QCOMPARE(page.Tabs()->currentWidget(), static_cast<QWidget*>(page.AlarmPage()));
    // Neither jump may bring in a tab that the rights leave out.
    QCOMPARE(page.Tabs()->indexOf(page.PassPage()) >= 0, tabs.contains("Pass-Thru Records"));
    // A page without a tab is still part of the form and must not be drawn over it. isVisibleTo
    // asks about the page's own state, which also works for rows where the form itself was never
    // shown.
    if (!tabs.contains("Pass-Thru Records"))
        QVERIFY(!page.PassPage()->isVisibleTo(&page));
    loginWith(QString(), {});
}

void FaceFormTest::attributeNamesKeepRenames()
{
    FaceForm page;
    // The first refresh sends the default names, and attribute 2 reads "Attribute2" afterwards.
    page.RefreshPage();
    CCustomProperty second;
    QCOMPARE(lib()->FaceGetPropertyInfo(2, second), 0);
    QCOMPARE(second.name, std::string("Attribute2"));
    second.name = "Badge";
    QCOMPARE(lib()->FaceEditProperty(second), 0);
    page.RefreshPage(); // the next login
    std::list<CCustomProperty> all;
    QCOMPARE(lib()->GetAllCustomProperty(all), 0);
    QStringList names;
    for (const CCustomProperty& p : all)
        names << QString::fromStdString(p.name);
    // The second refresh had the same defaults to send, yet the new name stands and the four
    // others are unchanged.
    QCOMPARE(names, (QStringList{"Attribute1", "Badge", "Attribute3", "Attribute4", "Attribute5"}));
}

void FaceFormTest::passRecordsPagedAsCards()
{
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    // One capture more than a page of 16 holds, so that the second page has exactly one card. The
    // times run backwards from a minute ago, which makes i = 0 the newest.
    for (int i = 0; i < 17; ++i) {
        svc::FaceCaptureSpec spec;
        spec.seed = 500u + unsigned(i);
        spec.stranger = i;
        spec.when = now - 60 - i;
        QCOMPARE(svc::captureFace(m_chn, spec), 0);
    }
    FaceForm page;
    page.RefreshPage();
    FaceRecordPassing* passes = page.PassPage();
    showTab(page, passes);
    passes->StartEdit()->setDateTime(QDateTime::fromSecsSinceEpoch(now - 3600));
    passes->EndEdit()->setDateTime(QDateTime::fromSecsSinceEpoch(now + 3600));
    QVERIFY(searchAndWait(passes));
    QCOMPARE(passes->PageBar()->GetTotalCount(), 17);
    QCOMPARE(passes->Cards().size(), 16);
    QCOMPARE(passes->RowCount(), 3); // 7, 7 and 2
    QVERIFY(!passes->EmptyLabel()->isVisibleTo(passes));
    // Newest first: the first card is the latest capture.
    QCOMPARE(passes->Records().first().time, N_TIME_T(now - 60));
    passes->PageBar()->SetCurrentPage(2);
    QVERIFY(searchAndWait(passes, false));
    QCOMPARE(passes->Cards().size(), 1);
    // The second page holds the oldest capture, i = 16, taken at now - 60 - 16.
    QCOMPARE(passes->Records().first().time, N_TIME_T(now - 76));

    // A source that no channel has.
    passes->SourceEdit()->setText(QStringLiteral("Lobby"));
    QVERIFY(searchAndWait(passes));
    QCOMPARE(passes->Cards().size(), 0);
    QVERIFY(passes->EmptyLabel()->isVisibleTo(passes));
    QCOMPARE(passes->EmptyLabel()->text(), QStringLiteral("No matches found."));
}

void FaceFormTest::cardsARowAndRowsTheSettingsHide_data()
{
    QTest::addColumn<int>("kind");          // 0 pass-through, 1 match, 2 not match
    // Heights fall by 17 for each row of a card that goes. Hiding 12 on a pass-through card takes
    // one row, 230 to 213; hiding 11 to 14 takes three, 230 to 179, so four settings do not mean
    // four rows. On a match card 1, 2 and 3 together cost one row, 220 to 203.
    QTest::addColumn<QList<int>>("hidden"); // the attribute settings turned off
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("fullHeight");
    QTest::addColumn<int>("height");
    QTest::newRow("pass-through, all shown") << 0 << QList<int>{} << 7 << 230 << 230;
    QTest::newRow("pass-through, no time") << 0 << QList<int>{12} << 7 << 230 << 213;
    QTest::newRow("pass-through, no lines, no marks")
        << 0 << QList<int>{11, 12, 13, 14} << 7 << 230 << 179;
    QTest::newRow("not match, all shown") << 2 << QList<int>{} << 7 << 230 << 230;
    QTest::newRow("not match, no channel") << 2 << QList<int>{7} << 7 << 230 << 213;
    QTest::newRow("match, all shown") << 1 << QList<int>{} << 5 << 220 << 220;
    QTest::newRow("match, one line") << 1 << QList<int>{1, 2, 3} << 5 << 220 << 203;
    QTest::newRow("match, no lines, no marks")
        << 1 << QList<int>{0, 1, 2, 3, 5, 6} << 5 << 220 << 169;
}

// Match alarms show five cards a row, the smaller not-match and pass-through
// cards seven; the rows the attribute settings hide are taken off every card
// and so off the grid's rows, and a later page with them shown again has
// its cards at full height.
void FaceFormTest::cardsARowAndRowsTheSettingsHide()
{
    QFETCH(int, kind);
    QFETCH(QList<int>, hidden);
    QFETCH(int, columns);
    QFETCH(int, fullHeight);
    QFETCH(int, height);
    // Sixteen records of each kind, two days ago (out of the other tests'
    // ranges), stored for this case only: the export tests read every alarm.
    const QDateTime day(QDate::currentDate().addDays(-2), QTime(10, 0, 0));
    // One transaction, so the store gets all the records or none of them.
    QString sql = QStringLiteral("BEGIN;");
    for (int i = 0; i < 48; ++i) {
        // The records are dealt out in turn, 16 to each kind: k = 0 is pass-through (type 0, kind
        // 4), 1 is match (type 1, kind 0) and 2 is not match (type 1, kind 1). Record 4, for
        // example, has k = 1 and so gets similarity 90 and a person's name.
        const int k = i % 3;
        sql += QStringLiteral("INSERT INTO face_records(id, type, kind, capture_id, time, "
                              "chn_id, chn_name, temp100, mask, similarity, person_id, "
                              "person_name, id_no, lib_id, stranger, seed) VALUES(%1, %2, "
                              "%3, %1, %4, %5, 'Gate', 3650, 1, %6, 0, '%7', '', 0, %8, %9);")
                   .arg(90000000 + i)
                   .arg(k == 0 ? 0 : 1)
                   .arg(k == 0 ? 4 : (k == 1 ? 0 : 1))
                   .arg(day.toSecsSinceEpoch() + i)
                   .arg(m_chn)
                   .arg(k == 1 ? 90 : 0)
                   .arg(k == 1 ? QStringLiteral("Ann Lee") : QString())
                   .arg(i % 40)
                   .arg(700 + i);
    }
    sql += QStringLiteral("COMMIT;");
    // Written straight to the store, because captures alone raise no match alarm while no task
    // watches the camera.
    QVERIFY(HalvernTest::runOnStore(sql.toUtf8().constData()));
    // A failed check returns from the slot at once, and the destructor still deletes the 48
    // records then. Being declared before the form, it runs after the form is gone.
    struct Unstore
    {
        ~Unstore()
        {
            HalvernTest::runOnStore(
                "DELETE FROM face_records WHERE id BETWEEN 90000000 AND 90000047;");
        }
    } unstore;
    FaceForm form;
    form.RefreshPage();
    FaceRecordSearch* page = kind == 0 ? static_cast<FaceRecordSearch*>(form.PassPage())
                                       : static_cast<FaceRecordSearch*>(form.AlarmPage());
    showTab(form, page);
    // The combo counts from 0 with match first, while kind 0 is the pass-through page: kind 1 is
    // index 0 and kind 2 is index 1.
    if (kind != 0)
        form.AlarmPage()->TypeCombo()->setCurrentIndex(kind == 1 ? 0 : 1);
    // From a minute before the first record to an hour after it; the last one is 47 seconds in.
    page->StartEdit()->setDateTime(day.addSecs(-60));
    page->EndEdit()->setDateTime(day.addSecs(3600));

    // Checks the number of cards, the rows and the place of the cards around the first line break.
    // A failed check in here leaves the lambda and not the slot, so the slot asks
    // currentTestFailed() after it.
    auto checkGrid = [page, columns](int cardHeight) {
        const QList<FaceSnapInfoWdt*> cards = page->Cards();
        QCOMPARE(cards.size(), 16);
        // Rounded up: with seven columns (16 + 6) / 7 gives 3 rows, with five (16 + 4) / 5 gives
        // 4.
        QCOMPARE(page->RowCount(), (16 + columns - 1) / columns);
        for (FaceSnapInfoWdt* card : cards)
            QCOMPARE(card->height(), cardHeight);
        // The last card of the first row, and the first of the second below
        // the first card, one card's height and the grid's spacing lower.
        QTRY_COMPARE(cards.at(columns - 1)->y(), cards.at(0)->y());
        // Positions settle when the layout runs, which may be after the search has ended, hence
        // the retrying checks.
        QTRY_VERIFY(cards.at(columns - 1)->x() > cards.at(columns - 2)->x());
        QTRY_COMPARE(cards.at(columns)->x(), cards.at(0)->x());
        const int step = cards.at(columns)->y() - cards.at(0)->y();
        // The gap between two rows may be up to 12 pixels, so a row that kept the height of a
        // hidden line, 17 pixels, would fail here.
        QVERIFY2(step >= cardHeight && step <= cardHeight + 12, qPrintable(QString::number(step)));
    };

    // A fresh parameter has its attributes shown; the row's settings are then switched off one by
    // one.
    CAttributeParam attributes;
    for (int flag : hidden)
        attributes.flags[size_t(flag)] = 0;
    QCOMPARE(lib()->SetSysConfig(SysConfigId::ATTRIBUTE, &attributes), 0);
    // The result is kept instead of checked on the spot: a failed QVERIFY would return and leave
    // the settings hidden for the slots that follow.
    const bool found = searchAndWait(page);
    CAttributeParam all;
    if (!found)
        lib()->SetSysConfig(SysConfigId::ATTRIBUTE, &all);
    QVERIFY(found);
    checkGrid(height);
    // Set back before the failure check below, for the same reason. The cards on the page keep
    // their height until the next search.
    QCOMPARE(lib()->SetSysConfig(SysConfigId::ATTRIBUTE, &all), 0);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(searchAndWait(page));
    checkGrid(fullHeight);
}

void FaceFormTest::alarmSearches()
{
    FaceForm page;
    page.RefreshPage();
    FaceRecordForm* alarms = page.AlarmPage();
    showTab(page, alarms);
    // No task watches the camera: no alarms.
    QVERIFY(searchAndWait(alarms));
    QVERIFY(alarms->EmptyLabel()->isVisibleTo(alarms));
    QCOMPARE(alarms->Cards().size(), 0);
    // Not-match alarms have no person, so the field for the name goes.
    alarms->TypeCombo()->setCurrentIndex(1);
    QVERIFY(!alarms->NameEdit()->isVisibleTo(alarms));

    m_pops.clear();
    alarms->StartEdit()->setDateTime(alarms->EndEdit()->dateTime().addSecs(60));
    // The refusal comes during the click, before any search starts, so there is nothing to wait
    // for.
    QTest::mouseClick(alarms->SearchButton(), Qt::LeftButton);
    QCOMPARE(m_pops, QStringList{"The start time should be earlier than the end time."});

    // A user without the right reads the library's refusal.
    m_pops.clear();
    loginWith(QStringLiteral("facenone"), {24});
    QTest::mouseClick(alarms->SearchButton(), Qt::LeftButton);
    // The page checks the times itself before it asks the library, so a user without the right
    // reads the same message while they are wrong.
    QCOMPARE(m_pops, QStringList{"The start time should be earlier than the end time."});
    m_pops.clear();
    // Brings valid times back, and the next search gets as far as the library, whose refusal is
    // the single message.
    alarms->ResetAll();
    QVERIFY(searchAndWait(alarms));
    QCOMPARE(m_pops.size(), 1);
    QVERIFY(alarms->Cards().isEmpty());
    loginWith(QString(), {});
}

void FaceFormTest::pagesFollowByKeyAndANewerSearchWins()
{
    // Forty captures three days back, three to a second, so that page edges
    // fall between captures of one second.
    const qint64 base = QDateTime::currentSecsSinceEpoch() - 3 * 86400;
    for (int i = 0; i < 40; ++i) {
        svc::FaceCaptureSpec spec;
        spec.seed = 1300u + unsigned(i);
        spec.stranger = i % 9;
        // The third page is left with 8 records, while base to base + 2 holds 9. So one capture of
        // the second base + 2 closes page 2 and the two others open page 3. Going by time alone
        // would repeat or skip some of them there.
        spec.when = base + i / 3;
        QCOMPARE(svc::captureFace(m_chn, spec), 0);
    }
    FaceForm page;
    page.RefreshPage();
    FaceRecordPassing* passes = page.PassPage();
    showTab(page, passes);
    passes->StartEdit()->setDateTime(QDateTime::fromSecsSinceEpoch(base - 10));
    passes->EndEdit()->setDateTime(QDateTime::fromSecsSinceEpoch(base + 100));

    // The pages as one query counted from the newest gives them.
    CAlarmQueryCond cond;
    cond.items.push_back(faceQueryItem(SvcFaceRecords::kCondKind, SvcFaceRecords::kOpEqual, "0"));
    cond.items.push_back(faceQueryItem(SvcFaceRecords::kCondTime, SvcFaceRecords::kOpAtLeast,
                                       std::to_string(base - 10)));
    cond.items.push_back(faceQueryItem(SvcFaceRecords::kCondTime, SvcFaceRecords::kOpAtMost,
                                       std::to_string(base + 100)));
    // The reference is a plain query by position, with start index 0, 16 or 32, independent of how
    // the page itself moves on. It changes a copy, so the shared condition stays the same for each
    // call.
    const auto expectedPage = [&cond](int page) {
        CAlarmQueryCond c = cond;
        c.pageSize = 16;
        c.startIndex = 16 * (page - 1);
        unsigned int total = 0;
        std::list<CFaceRecordLogInfo> rows;
        lib()->FaceAlarmGetElement(c, FACE_RECORD_PASS, total, rows);
        QList<qint64> ids;
        for (const CFaceRecordLogInfo& r : rows)
            ids << r.id;
        return ids;
    };
    // The ids in the order of the cards, so that a wrong order fails as well as a wrong record.
    const auto shownIds = [passes] {
        QList<qint64> ids;
        for (const CFaceRecordLogInfo& r : passes->Records())
            ids << r.id;
        return ids;
    };
    QVERIFY(searchAndWait(passes));
    QCOMPARE(passes->PageBar()->GetTotalCount(), 40);
    QCOMPARE(shownIds(), expectedPage(1));
    // Forwards page by page, the last one short, then back to the first.
    for (int p : {2, 3, 2, 1}) {
        passes->PageBar()->SetCurrentPage(p);
        QVERIFY(searchAndWait(passes, false));
        QCOMPARE(shownIds(), expectedPage(p));
    }
    // After the short third page the full number of cards has to come back.
    QCOMPARE(passes->Cards().size(), 16);
    // The last page straight from a new search's first page.
    QVERIFY(searchAndWait(passes));
    // Page 2 has not been fetched since this search, so page 3 cannot simply follow on from its
    // last record.
    passes->PageBar()->SetCurrentPage(3);
    QVERIFY(searchAndWait(passes, false));
    QCOMPARE(shownIds(), expectedPage(3));
    QCOMPARE(passes->Cards().size(), 8);

    // Two searches in a row: the one asked for last is the one shown, even
    // where the older one's result comes back after it was replaced.
    QSignalSpy done(passes, &FaceRecordSearch::searchFinished);
    passes->SourceEdit()->setText(QStringLiteral("Lobby"));
    QTest::mouseClick(passes->SearchButton(), Qt::LeftButton);
    passes->SourceEdit()->clear();
    QTest::mouseClick(passes->SearchButton(), Qt::LeftButton);
    // A replaced search need not report, so the number of signals is left open: at least one has
    // to arrive and no search may still be running.
    QTRY_VERIFY_WITH_TIMEOUT(!done.isEmpty() && !passes->IsSearching(), 20000);
    QCOMPARE(shownIds(), expectedPage(1));
    QCOMPARE(passes->PageBar()->GetTotalCount(), 40);
    QVERIFY(!passes->EmptyLabel()->isVisibleTo(passes));
    // And the other way round: the empty search last.
    QTest::mouseClick(passes->SearchButton(), Qt::LeftButton);
    passes->SourceEdit()->setText(QStringLiteral("Lobby"));
    QTest::mouseClick(passes->SearchButton(), Qt::LeftButton);
    // The source is empty for the first click and "Lobby" for the second, so the first search is
    // the one with 40 records that must not show.
    QTRY_VERIFY_WITH_TIMEOUT(!passes->IsSearching(), 20000);
    QTRY_VERIFY_WITH_TIMEOUT(passes->EmptyLabel()->isVisibleTo(passes), 20000);
    QVERIFY(passes->Cards().isEmpty());
    QCOMPARE(passes->PageBar()->GetTotalCount(), 0);
}

void FaceFormTest::quickPagingLeavesEachCardItsOwnPicture()
{
    // Forty faces drawn from forty seeds five days back: three pages of 16.
    const qint64 base = QDateTime::currentSecsSinceEpoch() - 5 * 86400;
    for (int i = 0; i < 40; ++i) {
        svc::FaceCaptureSpec spec;
        spec.seed = 2100u + unsigned(i);
        // One second apart, so the newest is base + 39 and the first record of any page is known
        // by its time.
        spec.when = base + i;
        QCOMPARE(svc::captureFace(m_chn, spec), 0);
    }
    FaceForm page;
    page.RefreshPage();
    FaceRecordPassing* passes = page.PassPage();
    showTab(page, passes);
    passes->StartEdit()->setDateTime(QDateTime::fromSecsSinceEpoch(base - 10));
    passes->EndEdit()->setDateTime(QDateTime::fromSecsSinceEpoch(base + 100));
    QVERIFY(searchAndWait(passes));
    QCOMPARE(passes->PageBar()->GetTotalCount(), 40);
    auto* next = passes->PageBar()->findChild<QPushButton*>(QStringLiteral("NextPageBtn"));
    auto* prev = passes->PageBar()->findChild<QPushButton*>(QStringLiteral("PrePageBtn"));
    QVERIFY(next && prev);

    // The picture on each card on show against its own record's capture.
    const auto checkCards = [passes](int expectedCount) {
        QCOMPARE(passes->Cards().size(), expectedCount);
        QCOMPARE(passes->Records().size(), expectedCount);
        QSet<qint64> ids;
        QList<QImage> shown;
        for (int i = 0; i < expectedCount; ++i) {
            const CFaceRecordLogInfo& record = passes->Records().at(i);
            ids.insert(record.id);
            FaceSnapInfoWdt* card = passes->Cards().at(i);
            QVERIFY(card->isVisibleTo(passes));
            auto* label = card->findChild<QLabel*>(QStringLiteral("snapLabel"));
            QVERIFY(label);
            // Both images are brought to one pixel format first, as images of different formats do
            // not compare equal.
            const QImage onCard =
                label->pixmap(Qt::ReturnByValue).toImage().convertToFormat(QImage::Format_RGB32);
            QImage own;
            QVERIFY(own.loadFromData(record.snapshot.bytes));
            own = own.scaled(onCard.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation)
                      .convertToFormat(QImage::Format_RGB32);
            QCOMPARE(onCard.size(), QSize(140, 140));
            QVERIFY2(onCard == own, qPrintable(QStringLiteral("card %1").arg(i)));
            shown << onCard;
        }
        // No record may stand on two cards.
        QCOMPARE(ids.size(), expectedCount);
        // The seeds draw different faces, so a card's picture is its record's alone.
        QVERIFY(expectedCount < 2 || shown.at(0) != shown.at(1));
    };
    checkCards(16);
    if (QTest::currentTestFailed())
        return;
    // The pointers are kept to show later that paging fills these same cards.
    const QList<FaceSnapInfoWdt*> firstCards = passes->Cards();

    // A clicked card wears the selected frame, the others the normal one.
    QTest::mouseClick(firstCards.at(1), Qt::LeftButton);
    const QSize frameSize = cardFrame(firstCards.at(1))->size();
    const QRgb selected = borderBy(564, frameSize);
    const QRgb normal = borderBy(562, frameSize);
    // If the two looks had one colour, the border checks below would prove nothing.
    QVERIFY(selected != normal);
    QCOMPARE(borderOf(cardFrame(firstCards.at(1))), selected);
    QCOMPARE(borderOf(cardFrame(firstCards.at(0))), normal);

    // Forward twice and back once without waiting: page 2 is the last asked for.
    QSignalSpy done(passes, &FaceRecordSearch::searchFinished);
    // The pages asked for are 2, 3 and 2 again, the last two before anything has come back to the
    // page.
    QTest::mouseClick(next, Qt::LeftButton);
    QTest::mouseClick(next, Qt::LeftButton);
    QTest::mouseClick(prev, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!done.isEmpty() && !passes->IsSearching(), 20000);
    QCOMPARE(passes->PageBar()->GetCurrentPage(), 2);
    // Page 2 leaves out the 16 newest: base + 39 - 16 is base + 23.
    QCOMPARE(passes->Records().first().time, N_TIME_T(base + 39 - 16));
    checkCards(16);
    if (QTest::currentTestFailed())
        return;
    // The grid's cards are filled again, not made anew; none of the new
    // page's records is selected, on the card clicked before neither.
    QCOMPARE(passes->Cards(), firstCards);
    for (FaceSnapInfoWdt* card : passes->Cards())
        QCOMPARE(borderOf(cardFrame(card)), normal);

    // To the short last page and straight back to the first.
    done.clear();
    // From page 2 to 3, then 2, then 1.
    QTest::mouseClick(next, Qt::LeftButton);
    QTest::mouseClick(prev, Qt::LeftButton);
    QTest::mouseClick(prev, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!done.isEmpty() && !passes->IsSearching(), 20000);
    QCOMPARE(passes->PageBar()->GetCurrentPage(), 1);
    QCOMPARE(passes->Records().first().time, N_TIME_T(base + 39));
    checkCards(16);
    if (QTest::currentTestFailed())
        return;
    done.clear();
    QTest::mouseClick(next, Qt::LeftButton);
    QTest::mouseClick(next, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!done.isEmpty() && !passes->IsSearching(), 20000);
    QCOMPARE(passes->PageBar()->GetCurrentPage(), 3);
    // 40 - 32 leaves 8 cards, in two rows of at most seven.
    checkCards(8);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(passes->RowCount(), 2);
}

void FaceFormTest::cardsMadeAheadShowTheirOwnRecords_data()
{
    QTest::addColumn<bool>("match");
    QTest::newRow("match alarms") << true;
    QTest::newRow("not-match alarms") << false;
}

// The alarm tab makes and fills the cards of both its alarm types while it is
// idle, before any search; the first search refills them, and each card then
// shows its own record's picture, channel and name, nothing of the blank
// record it was made with.
void FaceFormTest::cardsMadeAheadShowTheirOwnRecords()
{
    QFETCH(bool, match);
    // The slot before it leaves pass-through captures on this day, but these records are alarms
    // and the two never share a list.
    const QDateTime day(QDate::currentDate().addDays(-3), QTime(9, 0, 0));
    QString sql = QStringLiteral("BEGIN;");
    for (int i = 0; i < 16; ++i) {
        // The channel name, similarity, person and seed all depend on i, so a card that mixed up
        // two records would be noticed. %5 stands twice: record 3 belongs to "Gate 3" and has
        // stranger 3.
        sql += QStringLiteral("INSERT INTO face_records(id, type, kind, capture_id, time, "
                              "chn_id, chn_name, temp100, mask, similarity, person_id, "
                              "person_name, id_no, lib_id, stranger, seed) VALUES(%1, 1, %2, "
                              "%1, %3, %4, 'Gate %5', 3650, 1, %6, 0, '%7', '', 0, %5, %8);")
                   .arg(91000000 + i)
                   .arg(match ? 0 : 1)
                   .arg(day.toSecsSinceEpoch() + i)
                   .arg(m_chn)
                   .arg(i)
                   .arg(match ? 70 + i : 0)
                   .arg(match ? QStringLiteral("Person %1").arg(i) : QString())
                   .arg(900 + i);
    }
    sql += QStringLiteral("COMMIT;");
    // The records have to be stored before the form is made, yet no search has been asked for when
    // the cards appear.
    QVERIFY(HalvernTest::runOnStore(sql.toUtf8().constData()));
    struct Unstore
    {
        ~Unstore()
        {
            HalvernTest::runOnStore(
                "DELETE FROM face_records WHERE id BETWEEN 91000000 AND 91000015;");
        }
    } unstore;
    FaceForm form;
    form.RefreshPage();
    FaceRecordForm* alarms = form.AlarmPage();
    // Counted before the tab is shown, because the cards are made later, while the tab is idle.
    const int cardsBefore = alarms->findChildren<FaceSnapInfoWdt*>().size();
    showTab(form, alarms);
    // Sixteen cards of each alarm type.
    QTRY_COMPARE_WITH_TIMEOUT(alarms->findChildren<FaceSnapInfoWdt*>().size(), cardsBefore + 32,
                              10000);
    // Holds the cards of both alarm types, so that the search's cards can be looked up in it.
    const QList<FaceSnapInfoWdt*> madeAhead = alarms->findChildren<FaceSnapInfoWdt*>();

    alarms->TypeCombo()->setCurrentIndex(match ? 0 : 1);
    alarms->StartEdit()->setDateTime(day.addSecs(-60));
    alarms->EndEdit()->setDateTime(day.addSecs(60));
    QVERIFY(searchAndWait(alarms));
    QCOMPARE(alarms->Records().size(), 16);
    QCOMPARE(alarms->Cards().size(), 16);
    // The same total as before the search: the cards were filled again and none was added.
    QCOMPARE(alarms->findChildren<FaceSnapInfoWdt*>().size(), madeAhead.size());
    const QSize picture = FaceSnapInfoWdt::PictureSize(match ? 2 : 3);
    for (int i = 0; i < 16; ++i) {
        FaceSnapInfoWdt* card = alarms->Cards().at(i);
        const CFaceRecordLogInfo& record = alarms->Records().at(i);
        QVERIFY(madeAhead.contains(card));
        QVERIFY(card->isVisibleTo(alarms));
        QStringList lines;
        for (int line = 1; line <= 4; ++line) {
            // Text and tool tip are taken together, so a name counts when it stands in either of
            // them.
            if (card->LineLabel(line)->isVisibleTo(card))
                lines << card->LineLabel(line)->text() + card->LineLabel(line)->toolTip();
        }
        const QString all = lines.join(QLatin1Char('|'));
        QVERIFY2(all.contains(QString::fromStdString(record.chnName)), qPrintable(all));
        auto* label = card->findChild<QLabel*>(QStringLiteral("snapLabel"));
        QVERIFY(label);
        const QImage onCard =
            label->pixmap(Qt::ReturnByValue).toImage().convertToFormat(QImage::Format_RGB32);
        QImage own = FaceSnapInfoWdt::DecodePicture(record.snapshot.bytes, picture);
        if (match) {
            QVERIFY2(all.contains(QString::fromStdString(record.person.name)), qPrintable(all));
            // A similarity of 70 reads "70%": the second per cent sign has no digit after it, so
            // arg() leaves it alone.
            QCOMPARE(card->Badge()->text(), QStringLiteral("%1%").arg(record.similarity));
            // The match cards are the larger: their pictures grow with them.
            own = own.scaled(own.size() + QSize(20, 20), Qt::IgnoreAspectRatio,
                             Qt::FastTransformation);
        }
        // The blank picture a card was made with would differ here, as would that of a neighbour.
        QVERIFY2(onCard == own.convertToFormat(QImage::Format_RGB32),
                 qPrintable(QStringLiteral("card %1").arg(i)));
    }
}

void FaceFormTest::passExportWritesEveryRecordAndPicture()
{
    // Thirty-three captures two days back, apart from the other tests'.
    const qint64 base = QDateTime::currentSecsSinceEpoch() - 2 * 86400;
    for (int i = 0; i < 33; ++i) {
        svc::FaceCaptureSpec spec;
        spec.seed = 900u + unsigned(i);
        spec.stranger = i;
        spec.when = base + i;
        QCOMPARE(svc::captureFace(m_chn, spec), 0);
    }
    FaceForm page;
    page.RefreshPage();
    FaceRecordPassing* passes = page.PassPage();
    showTab(page, passes);
    // Nothing searched yet: nothing to export.
    m_pops.clear();
    QTest::mouseClick(passes->ExportButton(), Qt::LeftButton);
    // Refused during the click, so no save dialog needs an answer.
    QCOMPARE(m_pops, QStringList{"Please search first."});

    passes->StartEdit()->setDateTime(QDateTime::fromSecsSinceEpoch(base - 10));
    passes->EndEdit()->setDateTime(QDateTime::fromSecsSinceEpoch(base + 100));
    QVERIFY(searchAndWait(passes));
    QCOMPARE(passes->PageBar()->GetTotalCount(), 33);
    QTemporaryDir dir;
    const QString csv = dir.filePath(QStringLiteral("passes.csv"));
    // This first export also gives the page its export thread, which the progress spy of the
    // second one needs.
    QCOMPARE(exportTo(passes, csv), int(SuperExportThread::EXPORT_DONE));
    // Again over the same file: written anew, not added to.
    QList<int> progress;
    QCOMPARE(exportTo(passes, csv, &progress), int(SuperExportThread::EXPORT_DONE));
    // Three steps for 33 records. The middle one matches 32 of 33 in whole per cent: 3200 / 33 is
    // 96.9, cut to 96.
    QCOMPARE(progress, (QList<int>{0, 96, 100}));
    const QList<QStringList> rows = readCsv(csv);
    // The header and 33 records. Had the second export added to the file, there would be 68 lines.
    QCOMPARE(rows.size(), 34);
    QCOMPARE(rows[0], (QStringList{"Alarm Time", "Alarm Source", "Mask Status", "Temperature",
                                   "Face Image"}));
    QSet<QString> pictures;
    for (int i = 1; i < rows.size(); ++i) {
        // value() gives an empty text for a row that is too short, so the check below fails with a
        // message and nothing is read past the end.
        const QString picture = rows[i].value(4);
        QVERIFY2(picture.startsWith(dir.path() + QStringLiteral("/Image/")), qPrintable(picture));
        QImageReader reader(picture);
        QCOMPARE(reader.format(), QByteArray("jpeg"));
        pictures.insert(picture);
    }
    // Each record has a file of its own: two records with one picture name would leave fewer than
    // 33.
    QCOMPARE(pictures.size(), 33);
}

void FaceFormTest::alarmExportHeaderAndFailures()
{
    QTemporaryDir dir;
    ExportBRecordThread thread;
    const QString path = dir.filePath(QStringLiteral("alarms.csv"));
    // There are no match alarms in the store at this point, and an export without records still
    // ends as done with the header written.
    QCOMPARE(exportMatchAlarms(thread, path), int(SuperExportThread::EXPORT_DONE));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The byte order mark at the start and the line end are taken off before the header is
    // compared.
    QCOMPARE(QString::fromUtf8(file.readAll()).remove(QChar(0xFEFF)).trimmed(),
             QStringLiteral("Alarm Time,Alarm Source,Mask Status,Temperature,Name,Gender,Date of "
                            "Birth,ID No.,Country,Province,City,Face Image,Library Photo"));
    QVERIFY(QFileInfo(dir.filePath(QStringLiteral("Image"))).isDir());

    // A file that cannot be written ends as failed, never as finished.
    QFile::remove(dir.filePath(QStringLiteral("missing")));
    // An ordinary file now stands where the path needs a folder, so neither the folder below it
    // nor the CSV file can be made.
    QVERIFY(QFile(dir.filePath(QStringLiteral("missing"))).open(QIODevice::WriteOnly));
    // The same thread object runs again, which works because exportMatchAlarms waits for the run
    // to return.
    QCOMPARE(exportMatchAlarms(thread, dir.filePath(QStringLiteral("missing/folder/alarms.csv"))),
             int(SuperExportThread::EXPORT_FAILED));

    // Picture names keep their file-name part only and stay apart.
    QSet<QString> taken;
    CPicFile pic;
    pic.bytes = QByteArray("\xff\xd8\xff", 3);
    // The path climbs out of the target folder, but the file has to end up directly inside dir as
    // face.jpg.
    pic.path = QStringLiteral("../../outside/face.jpg");
    const QString first = FaceRecordExportThread::SavePicture(pic, dir.path(), taken);
    // The first call put its name into taken, so the second one with the same path gets "_2"
    // before the extension.
    const QString second = FaceRecordExportThread::SavePicture(pic, dir.path(), taken);
    QCOMPARE(first, dir.filePath(QStringLiteral("face.jpg")));
    QCOMPARE(second, dir.filePath(QStringLiteral("face_2.jpg")));
    // Without bytes there is nothing to save, and the empty name tells the caller so.
    pic.bytes.clear();
    QCOMPARE(FaceRecordExportThread::SavePicture(pic, dir.path(), taken), QString());
}

// The ID number cell is a tab and the number, as a spreadsheet keeps it
// text; an ID number that would start a formula gets the apostrophe too.
void FaceFormTest::alarmExportKeepsIdNumbersAsText()
{
    const QDateTime day(QDate::currentDate().addDays(-4), QTime(8, 0, 0));
    QString sql = QStringLiteral("BEGIN;");
    // One number with leading zeros and one text that a spreadsheet would take for a formula.
    const QStringList ids = {QStringLiteral("0012345678901234567X"), QStringLiteral("=1+2")};
    for (int i = 0; i < ids.size(); ++i)
        sql += QStringLiteral("INSERT INTO face_records(id, type, kind, capture_id, time, "
                              "chn_id, chn_name, temp100, mask, similarity, person_id, "
                              "person_name, id_no, lib_id, stranger, seed) VALUES(%1, 1, 0, %1, "
                              "%2, %3, 'Gate', 3650, 1, 90, 0, 'Ann Lee', '%4', 0, 0, %5);")
                   .arg(92000000 + i)
                   .arg(day.toSecsSinceEpoch() + i)
                   .arg(m_chn)
                   .arg(ids.at(i))
                   .arg(1900 + i);
    sql += QStringLiteral("COMMIT;");
    QVERIFY(HalvernTest::runOnStore(sql.toUtf8().constData()));
    // These are match alarms, and the condition of exportMatchAlarms has no time bounds: left in
    // the store they would turn up in any later export of that kind.
    struct Unstore
    {
        ~Unstore()
        {
            HalvernTest::runOnStore(
                "DELETE FROM face_records WHERE id BETWEEN 92000000 AND 92000001;");
        }
    } unstore;
    QTemporaryDir dir;
    ExportBRecordThread thread;
    QCOMPARE(exportMatchAlarms(thread, dir.filePath(QStringLiteral("alarms.csv"))),
             int(SuperExportThread::EXPORT_DONE));
    QFile file(thread.strExportFile);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The raw bytes and not readCsv, because the tab and the apostrophe are what counts here. The
    // commas in the patterns show that the cell holds nothing else.
    const QByteArray bytes = file.readAll();
    QVERIFY2(bytes.contains(",\t0012345678901234567X,"), bytes.constData());
    // The apostrophe comes before the tab, at the very start of the cell.
    QVERIFY2(bytes.contains(",'\t=1+2,"), bytes.constData());
    // A number that starts no formula gets the tab alone.
    QVERIFY(!bytes.contains("'\t0"));
}

void FaceFormTest::clickedCardShowsDetails()
{
    // Kept as a variable, because the expected text below is made from the same parameters the
    // library was given.
    CPreventionParam prevention;
    prevention.temperatureUnit = 1;
    QCOMPARE(lib()->SetSysConfig(203, &prevention), 0);
    FaceForm page;
    page.RefreshPage();
    FaceRecordPassing* passes = page.PassPage();
    showTab(page, passes);
    passes->StartEdit()->setDateTime(QDateTime::currentDateTime().addDays(-3));
    passes->EndEdit()->setDateTime(QDateTime::currentDateTime().addDays(1));
    QVERIFY(searchAndWait(passes));
    QVERIFY(!passes->Cards().isEmpty());
    // Neither the details nor their toggle are offered until a card has been clicked.
    QVERIFY(!passes->DetailFrame()->isVisibleTo(passes));
    QVERIFY(!passes->DetailToggle()->isVisibleTo(passes));
    QTest::mouseClick(passes->Cards().first(), Qt::LeftButton);
    QVERIFY(passes->DetailFrame()->isVisibleTo(passes));
    QVERIFY(passes->DetailToggle()->isVisibleTo(passes));
    QVERIFY(passes->DetailToggle()->isChecked());
    // The toggle hides the details, and later clicks on cards leave them hidden.
    QTest::mouseClick(passes->DetailToggle(), Qt::LeftButton);
    QVERIFY(!passes->DetailFrame()->isVisibleTo(passes));
    QVERIFY(!passes->DetailToggle()->isChecked());
    QTest::mouseClick(passes->Cards().first(), Qt::LeftButton);
    QVERIFY(!passes->DetailFrame()->isVisibleTo(passes));
    QVERIFY(passes->DetailToggle()->isVisibleTo(passes));
    QTest::mouseClick(passes->DetailToggle(), Qt::LeftButton);
    QVERIFY(passes->DetailFrame()->isVisibleTo(passes));
    // A reference into the page's own list: it holds as long as no new search replaces the
    // records.
    const CFaceRecordLogInfo& record = passes->Records().first();
    FaceRecordPassingDetial* detail = passes->Detail();
    QCOMPARE(detail->Field("oAlarmSrc")->text(), QString::fromStdString(record.chnName));
    QCOMPARE(detail->Field("oTemperature")->text(),
             FaceRecordFields::TemperatureText(record.temperature, prevention));
    // The camera measures temperature: a Celsius value, switched by a unit change.
    QVERIFY(detail->Field("oTemperature")->text().endsWith(QChar(0x2103)));
    // The unit set to Fahrenheit: the library announces it, the page follows.
    prevention.temperatureUnit = 0;
    QCOMPARE(lib()->SetSysConfig(203, &prevention), 0);
    // The library's announcement arrives through the event loop, so the text is waited for. 0x2103
    // is the Celsius sign and 0x2109 the Fahrenheit one.
    QTRY_VERIFY(detail->Field("oTemperature")->text().endsWith(QChar(0x2109)));
    prevention.temperatureUnit = 1;
    QCOMPARE(lib()->SetSysConfig(203, &prevention), 0);
    QTRY_VERIFY(detail->Field("oTemperature")->text().endsWith(QChar(0x2103)));
    QVERIFY(detail->Viewer()->enlargeable);
}

void FaceFormTest::alarmConditionsAsSent()
{
    setTemperatureUnit(true);
    FaceForm page;
    page.RefreshPage();
    FaceRecordForm* alarms = page.AlarmPage();
    showTab(page, alarms);
    // Closed, the further conditions are neither shown nor sent.
    QCOMPARE(alarms->MoreButton()->text(), QStringLiteral("Show"));
    QVERIFY(!alarms->MoreFrame()->isVisibleTo(alarms));
    alarms->NameEdit()->setText(QStringLiteral("Li"));
    QVERIFY(searchAndWait(alarms));
    // The name typed above is missing from the condition, as its panel is closed.
    QCOMPARE(itemsOf(alarms->LastCondition()), (QStringList{"6 0 1", "5 7"}));

    // Open: the similarity always, the others when filled in.
    QTest::mouseClick(alarms->MoreButton(), Qt::LeftButton);
    QCOMPARE(alarms->MoreButton()->text(), QStringLiteral("Hide"));
    QVERIFY(alarms->MoreFrame()->isVisibleTo(alarms));
    alarms->NameEdit()->clear();
    QVERIFY(searchAndWait(alarms));
    // The similarity goes out with its starting value of 80 although nobody touched it.
    QCOMPARE(itemsOf(alarms->LastCondition()), (QStringList{"6 0 1", "19 3 80", "5 7"}));
    alarms->NameEdit()->setText(QStringLiteral("Li"));
    alarms->IdEdit()->setText(QStringLiteral("123"));
    alarms->MatchSlider()->setValue(65);
    // The slider and the number box are two views of one value; the slider alone was moved.
    QCOMPARE(alarms->MatchSpin()->value(), 65);
    QTest::mouseClick(alarms->MaskButton(1), Qt::LeftButton);
    // Ticking the box opens the two bounds for input, and typing into them works from then on.
    QTest::mouseClick(alarms->TemperatureCheck()->CheckBox(), Qt::LeftButton);
    QVERIFY(alarms->LowTemperature()->isEnabled());
    enterBound(alarms->LowTemperature(), QStringLiteral("36"));
    enterBound(alarms->HighTemperature(), QStringLiteral("38.5"));
    QVERIFY(searchAndWait(alarms));
    // The items go out in a fixed order: kind, name, similarity, ID number, mask, lower and upper
    // temperature, and the time items last. The bounds appear as typed, 36 without decimals.
    QCOMPARE(itemsOf(alarms->LastCondition()),
             (QStringList{"6 0 1", "34 5 Li", "19 3 65", "39 5 123", "27 0 1", "28 3 36",
                          "28 4 38.5", "5 7"}));

    // Not-match alarms have no further conditions: the panel closes and its
    // button goes, and the results go without a new search.
    QVERIFY(!alarms->Cards().isEmpty() || alarms->Records().isEmpty());
    alarms->TypeCombo()->setCurrentIndex(1);
    QVERIFY(!alarms->MoreFrame()->isVisibleTo(alarms));
    QVERIFY(!alarms->MoreButton()->isVisibleTo(alarms));
    QVERIFY(alarms->Cards().isEmpty());
    QVERIFY(searchAndWait(alarms));
    // The name, ID number and temperatures typed before are still not sent with this type.
    QCOMPARE(itemsOf(alarms->LastCondition()), (QStringList{"6 0 2", "5 7"}));

    // "Reset" searches at once with today's match alarms.
    QTest::mouseClick(alarms->QuickButton(1), Qt::LeftButton);
    QVERIFY(alarms->QuickButton(1)->isChecked());
    // Seven days with today counted: six days back, from midnight.
    QCOMPARE(alarms->StartEdit()->dateTime(),
             QDateTime(QDate::currentDate().addDays(-6), QTime(0, 0)));
    // "Reset" searches by itself, so the spy has to be there before the click and searchAndWait
    // cannot be used.
    QSignalSpy done(alarms, &FaceRecordSearch::searchFinished);
    QTest::mouseClick(alarms->ResetButton(), Qt::LeftButton);
    QVERIFY(done.wait(20000));
    QCOMPARE(alarms->TypeCombo()->currentIndex(), 0);
    QVERIFY(alarms->MoreButton()->isVisibleTo(alarms));
    QVERIFY(!alarms->QuickButton(1)->isChecked());
    QCOMPARE(alarms->StartEdit()->dateTime(), QDateTime(QDate::currentDate(), QTime(0, 0)));
    // The similarity of 65 and the other conditions are gone along with the dates.
    QCOMPARE(itemsOf(alarms->LastCondition()), (QStringList{"6 0 1", "5 7"}));
}

void FaceFormTest::passConditionsAsSent_data()
{
    QTest::addColumn<int>("mask");
    QTest::addColumn<bool>("temperature");
    QTest::addColumn<bool>("celsius");
    QTest::addColumn<QStringList>("items");
    // The button's number is not the value sent: button 0 sends no mask item at all, button 3
    // sends "27 0 0", while 1 and 2 send their own number.
    QTest::newRow("all") << 0 << false << true << QStringList{"6 0 0", "5 7"};
    QTest::newRow("unknown mask") << 3 << false << true << QStringList{"6 0 0", "27 0 0", "5 7"};
    QTest::newRow("mask") << 2 << false << true << QStringList{"6 0 0", "27 0 2", "5 7"};
    QTest::newRow("celsius range")
        << 0 << true << true << QStringList{"6 0 0", "28 3 35.5", "28 4 39.5", "5 7"};
    // The Fahrenheit defaults 95.9 and 103.1 are sent in Celsius.
    QTest::newRow("fahrenheit range")
        << 1 << true << false << QStringList{"6 0 0", "27 0 1", "28 3 35.5", "28 4 39.5", "5 7"};
}

void FaceFormTest::passConditionsAsSent()
{
    QFETCH(int, mask);
    QFETCH(bool, temperature);
    QFETCH(bool, celsius);
    QFETCH(QStringList, items);
    // Set before the page is made, so that its bounds start out in this unit.
    setTemperatureUnit(celsius);
    FaceForm page;
    page.RefreshPage();
    FaceRecordPassing* passes = page.PassPage();
    showTab(page, passes);
    // The source field is out of sight and empty here, which is why no row expects an item for it.
    QVERIFY(!passes->SourceEdit()->isVisibleTo(passes));
    QCOMPARE(passes->LowTemperature()->text(), celsius ? QString("35.5") : QString("95.9"));
    QTest::mouseClick(passes->MaskButton(mask), Qt::LeftButton);
    if (temperature)
        QTest::mouseClick(passes->TemperatureCheck()->CheckBox(), Qt::LeftButton);
    QVERIFY(searchAndWait(passes));
    QCOMPARE(itemsOf(passes->LastCondition()), items);
    setTemperatureUnit(true);
}

void FaceFormTest::searchRefusals_data()
{
    QTest::addColumn<bool>("alarmPage");
    QTest::addColumn<int>("rangeSeconds");
    QTest::addColumn<QString>("high");
    QTest::addColumn<QString>("message");
    // Equal times are refused too: the start has to be earlier, by however little.
    QTest::newRow("start at the end") << false << 0 << "39.5"
                                      << "The start time should be earlier than the end time.";
    // The bounds' order counts on the pass-through page even unticked.
    QTest::newRow("equal bounds") << false << 3600 << "35.5"
                                  << "The temperature range is invalid.";
    // An empty bound counts as 0 and so lies below 35.5.
    QTest::newRow("empty upper bound") << false << 3600 << ""
                                       << "The temperature range is invalid.";
    // On the alarm page only while the further conditions are open.
    QTest::newRow("alarm page, closed panel") << true << 3600 << "35.5"
                                              << "";
}

void FaceFormTest::searchRefusals()
{
    QFETCH(bool, alarmPage);
    QFETCH(int, rangeSeconds);
    QFETCH(QString, high);
    QFETCH(QString, message);
    setTemperatureUnit(true);
    FaceForm page;
    page.RefreshPage();
    FaceRecordSearch* records = alarmPage ? static_cast<FaceRecordSearch*>(page.AlarmPage())
                                          : static_cast<FaceRecordSearch*>(page.PassPage());
    showTab(page, records);
    // The end is set from the start, so a range of 0 makes both exactly equal.
    records->EndEdit()->setDateTime(records->StartEdit()->dateTime().addSecs(rangeSeconds));
    // Put in with setText and not enterBound, so that the value is not clamped on leaving the
    // field and reaches the check as it is.
    records->HighTemperature()->setText(high);
    m_pops.clear();
    if (message.isEmpty()) {
        QVERIFY(searchAndWait(records));
        // The search went through; whether it finds anything does not matter here.
        QVERIFY(m_pops.isEmpty() || m_pops == QStringList{"No matches found."});
        return;
    }
    QTest::mouseClick(records->SearchButton(), Qt::LeftButton);
    QCOMPARE(m_pops, QStringList{message});
    QVERIFY(!records->IsSearching());
    // A refused search leaves no condition behind, so nothing was sent.
    QVERIFY(records->LastCondition().items.empty());
}

void FaceFormTest::temperatureBoundsClampAndFollowTheUnit()
{
    setTemperatureUnit(true);
    FaceForm page;
    page.RefreshPage();
    FaceRecordPassing* passes = page.PassPage();
    showTab(page, passes);
    QLineEdit* low = passes->LowTemperature();
    QVERIFY(!low->isEnabled());
    QTest::mouseClick(passes->TemperatureCheck()->CheckBox(), Qt::LeftButton);
    QVERIFY(low->isEnabled());
    // Celsius: 35 to 42, whole numbers without decimals.
    const QList<QPair<QString, QString>> celsius = {
        {"3", "35"}, {"36.0", "36"}, {"41.9", "41.9"}, {"42", "42"}};
    for (const auto& c : celsius) {
        enterBound(low, c.first);
        QCOMPARE(low->text(), c.second);
    }
    // A unit change converts the bounds at once on this page.
    low->setText(QStringLiteral("35.5"));
    passes->HighTemperature()->setText(QStringLiteral("39.5"));
    setTemperatureUnit(false);
    // 35.5 * 1.8 + 32 is 95.9 and 39.5 * 1.8 + 32 is 103.1. Once the first has changed the second
    // can be compared straight away, as both are converted together.
    QTRY_COMPARE(low->text(), QStringLiteral("95.9"));
    QCOMPARE(passes->HighTemperature()->text(), QStringLiteral("103.1"));
    QVERIFY(!passes->BoundsInCelsius());
    // Fahrenheit: 95 to 107.6, an empty bound reads 0.
    const QList<QPair<QString, QString>> fahrenheit = {
        {"5", "95"}, {"107.9", "107.6"}, {"", "95"}, {"100.0", "100"}};
    for (const auto& f : fahrenheit) {
        enterBound(low, f.first);
        QCOMPARE(low->text(), f.second);
    }
    setTemperatureUnit(true);
    // Waited for, so that the next change of unit starts from a page that is back in Celsius.
    QTRY_VERIFY(passes->BoundsInCelsius());

    // The alarm page's closed panel leaves its bounds until it opens.
    FaceRecordForm* alarms = page.AlarmPage();
    showTab(page, alarms);
    setTemperatureUnit(false);
    // The new limit in the tool tip shows that the change has reached this page. Without that wait
    // the unchanged 35.5 below could simply mean that the news had not come yet.
    QTRY_VERIFY(alarms->LowTemperature()->toolTip().contains(QStringLiteral("107.6")));
    QCOMPARE(alarms->LowTemperature()->text(), QStringLiteral("35.5"));
    QTest::mouseClick(alarms->MoreButton(), Qt::LeftButton);
    // Opening the panel converts the bounds during the click.
    QCOMPARE(alarms->LowTemperature()->text(), QStringLiteral("95.9"));
    QCOMPARE(alarms->HighTemperature()->text(), QStringLiteral("103.1"));
    setTemperatureUnit(true);
}

void FaceFormTest::passCardAddsItsSnapshotToALibrary()
{
    svc::FaceCaptureSpec spec;
    spec.seed = 4100;
    // Half a minute ago makes it the newest record in range, and so the first card.
    spec.when = QDateTime::currentSecsSinceEpoch() - 30;
    QCOMPARE(svc::captureFace(m_chn, spec), 0);
    FaceForm page;
    page.RefreshPage();
    FaceRecordPassing* passes = page.PassPage();
    showTab(page, passes);
    passes->StartEdit()->setDateTime(QDateTime::currentDateTime().addDays(-1));
    passes->EndEdit()->setDateTime(QDateTime::currentDateTime().addDays(1));
    QVERIFY(searchAndWait(passes));
    QVERIFY(!passes->Cards().isEmpty());
    FaceSnapInfoWdt* card = passes->Cards().first();
    auto* label = card->findChild<QLabel*>(QStringLiteral("snapLabel"));
    auto* add = card->findChild<QPushButton*>(QStringLiteral("PicAddSnapToLibBtn"));
    QVERIFY(label && add);
    // The pointer over the face offers the button.
    QEvent enter(QEvent::Enter);
    // The enter event is sent straight to the label, so the test does not depend on where the
    // pointer is.
    QApplication::sendEvent(label, &enter);
    QVERIFY(add->isVisibleTo(label));
    QByteArray shown;
    // The click does not return while the dialog is open, so this callback is set up beforehand.
    // It notes the snapshot and rejects the dialog, and the library of faces stays as it was.
    HalvernTest::WhenOpen<FaceAddToLibDialog> dialog([&shown](FaceAddToLibDialog* d) {
        shown = d->Snapshot().bytes;
        d->reject();
    });
    QTest::mouseClick(add, Qt::LeftButton);
    QVERIFY(dialog.opened);
    QVERIFY(!shown.isEmpty());
    // The dialog gets the record's own bytes, not the scaled picture from the card.
    QCOMPARE(shown, passes->Records().first().snapshot.bytes);
}

void FaceFormTest::runningSearchCoversItsTab()
{
    FaceForm page;
    page.RefreshPage();
    FaceRecordForm* alarms = page.AlarmPage();
    showTab(page, alarms);
    QSignalSpy done(alarms, &FaceRecordSearch::searchFinished);
    QTest::mouseClick(alarms->SearchButton(), Qt::LeftButton);
    // The result comes back through the event loop, not before.
    QVERIFY(alarms->IsSearching());
    QVERIFY(alarms->WaitCover()->isVisible());
    // Nothing from here to the wait enters the event loop, so the search is still under way at
    // each step. The cover is hidden by hand on the other tab, and coming back has to show it
    // again.
    page.Tabs()->setCurrentWidget(page.PassPage());
    alarms->WaitCover()->hide();
    page.Tabs()->setCurrentWidget(alarms);
    QVERIFY(alarms->WaitCover()->isVisible());
    // The cover spans the whole page, so none of its controls can be clicked meanwhile.
    QCOMPARE(alarms->WaitCover()->geometry(), alarms->rect());
    QVERIFY(done.wait(20000));
    QVERIFY(!alarms->WaitCover()->isVisible());
    // No search under way: switching back shows no cover.
    page.Tabs()->setCurrentWidget(page.PassPage());
    page.Tabs()->setCurrentWidget(alarms);
    QVERIFY(!alarms->WaitCover()->isVisible());
}

// The recorder chosen on a record tab is the operator's until the next login.
void FaceFormTest::newLoginStartsFromTheFirstRecorder()
{
    // The ids are collected as the library fills them in, for the removal at the end.
    QList<long long> added;
    for (int i = 1; i <= 2; ++i) {
        CDeviceBean d;
        d.name = QStringLiteral("Face NVR %1").arg(i).toStdString();
        d.address = QStringLiteral("192.168.31.%1").arg(i).toStdString();
        d.port = 8000;
        d.user = "admin";
        d.password = "Nvr-Pw-1";
        d.devClass = DEVICE_TYPE_ENCODER;
        d.kind = DEV_SUB_NVR;
        // The simulated recorder has to be at its address before the library is asked to add it.
        HalvernTest::putOnNetwork(QString::fromStdString(d.address), d.devClass);
        QCOMPARE(lib()->DevAddElement(d, -1), 0);
        added << d.id;
    }
    {
        // The inner block ends the page before its recorders are deleted.
        FaceForm page;
        page.RefreshPage();
        for (FaceRecordSearch* tab : {static_cast<FaceRecordSearch*>(page.AlarmPage()),
                                      static_cast<FaceRecordSearch*>(page.PassPage())}) {
            QComboBox* combo = tab->ChannelPanel()->DeviceCombo();
            // The two recorders alone: the site's camera is not offered in this list.
            QCOMPARE(combo->count(), 2);
            QCOMPARE(combo->currentIndex(), 0);
            combo->setCurrentIndex(1);
            // Setting the index in code does not emit activated(), which Qt keeps for a choice by
            // the user, so it is emitted by hand.
            emit combo->activated(1);
            QTest::mouseClick(tab->ResetButton(), Qt::LeftButton);
            // "Reset" clears the conditions but not the recorder; the refresh, which stands for
            // the next login, does go back to the first one.
            QCOMPARE(combo->currentIndex(), 1);
            page.RefreshPage();
            QCOMPARE(combo->currentIndex(), 0);
        }
    }
    for (long long id : added)
        QCOMPARE(lib()->DevDelElement(id), 0);
}

void FaceFormTest::cleanupTestCase()
{
    // Taken out first, so that a message during the shutdown does not reach this object any more.
    PageMessages::SetPopSink(nullptr);
    lib()->CleanupService();
    CServiceManager::DelInstance();
}

HALVERN_TEST_MAIN(FaceFormTest)
#include "tst_face_form.moc"
