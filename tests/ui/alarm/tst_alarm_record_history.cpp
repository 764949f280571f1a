// The "History Alarm" tab: the condition its filters make (items, order,
// codes), the time check and the quick ranges; the record table's paging,
// empty results, acknowledgement and details; the export of every match to a
// CSV file a spreadsheet opens, with the alarms' pictures beside it; and the
// page that holds both tabs.

#include "../../../svc/src/alarm_hooks.h"
#include "../../../svc/src/session_hooks.h"
#include "alarm/alarm_record_confirm_dlg.h"
#include "alarm/alarm_record_history_detail_info_dlg.h"
#include "alarm/alarm_record_level.h"
#include "alarm/alarmrecord_form.h"
#include "alarm/alarmrecord_history.h"
#include "alarm/alarmrecord_historyrecordinfo.h"
#include "alarm/alarmrecord_latest.h"
#include "alarm/alarmrecord_server.h"
#include "alarm/user_combo_box.h"
#include "common/csv_reader.h"
#include "common/record_paged_search.h"
#include "dialogs/export_path.h"
#include "dialogs/progress_bar_dialog.h"
#include "file_answers.h"
#include "pop_reader.h"
#include "service_manager.h"
#include "sim_site.h"
#include "test_env.h"
#include "widgets/combo_box_ex.h"
#include "widgets/custom_check.h"
#include "widgets/line_edit_ex.h"
#include "widgets/model_ex.h"
#include "widgets/page_bar.h"
#include "widgets/scope_select_wgt.h"

#include <QApplication>
#include <QDateTimeEdit>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QImageReader>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>

namespace {

// The time the service sees while fakeNow is installed, in seconds since the epoch. The service
// takes a plain function as its clock, so the value has to live outside the test class.
long long g_now = 0;
long long fakeNow()
{
    return g_now;
}

// Writes a condition as code:operator:value for each item, joined by semicolons in list order, so
// that one comparison covers content and order. Two items may give "9:0:0;8:9:0,3"; the commas
// belong to the value.
QString Items(const CAlarmQueryCond& cond)
{
    QStringList out;
    for (const CAlarmQueryCondItem& it : cond.items)
        out << QStringLiteral("%1:%2:%3")
                   .arg(it.condCode)
                   .arg(it.opCode)
                   .arg(QString::fromUtf8(it.value.c_str()));
    return out.join(QLatin1Char(';'));
}

// Has to be called before the action that opens the dialog: the modal loop blocks the caller, and
// the timer fires inside that loop. If the active modal widget is not a T, fn does not run and the
// dialog stays open.
template<class T> void OnModal(std::function<void(T*)> fn)
{
    QTimer::singleShot(0, [fn] {
        if (auto* dlg = qobject_cast<T*>(QApplication::activeModalWidget()))
            fn(dlg);
    });
}

// Local time, in the format the export writes for the alarm time.
QString TimeText(long long secs)
{
    return QDateTime::fromSecsSinceEpoch(secs).toString("yyyy-MM-dd HH:mm:ss");
}

} // namespace

// All tests read the 450 alarms that initTestCase raises once, so what a test changes stays for
// those after it. Searches and exports run on threads of their own: a test starts one, waits for
// IsBusy to end or for exportEnded, and only then reads the table or file. Alarms raised later lie
// outside the range of FixtureCond, which keeps the count of 450 true.
class TestAlarmRecordHistory : public QObject
{
    Q_OBJECT

    CServiceManager* svc = nullptr;
    QWidget host;
    // The fixture: 450 alarms one second apart from here, on a camera channel,
    // the first one with a source name a spreadsheet must keep whole.
    const long long m_base = 1900000000;
    long long m_camera = -1;
    // Ids in the order of raising, the oldest first. The table shows the newest first, so row r of
    // the whole result is m_ids.at(449 - r).
    QList<long long> m_ids;

    // The condition for a span of time, in the same three items on code 5 that the page itself
    // adds: one for the start and two for the end. By default it covers 1000 seconds from m_base,
    // which holds all 450 alarms; a test for a single alarm passes a short span and its time.
    CAlarmQueryCond FixtureCond(long long span = 1000, long long from = -1) const
    {
        // A default argument stands in for m_base here, because a default cannot refer to a member
        // of the object.
        if (from < 0)
            from = m_base;
        struct Item
        {
            int code;
            int op;
            long long value;
        };
        const Item items[] = {{5, 3, from}, {5, 4, from + span}, {5, 7, from + span}};
        CAlarmQueryCond c;
        for (const Item& i : items) {
            CAlarmQueryCondItem it;
            it.condCode = i.code;
            it.opCode = i.op;
            it.value = std::to_string(i.value);
            c.items.push_back(it);
        }
        return c;
    }

    // The table's search runs on its own thread: a search and what follows
    // it is awaited before the table is read.
    static void searched(AlarmRecordHistoryRecordInfo& table, CAlarmQueryCond& cond)
    {
        // The condition is passed by reference, and Search fills in its start index and page size,
        // which the paging test reads back. The wait keeps the event loop running, so the results
        // of the search thread can arrive.
        table.Search(cond);
        QTRY_VERIFY_WITH_TIMEOUT(!table.IsBusy(), 30000);
    }
    // The wait alone, for reads that something other than Search started, such as a page button or
    // an acknowledgement. On a timeout the macro returns from this helper only, and the calling
    // test goes on as failed.
    static void settled(AlarmRecordHistoryRecordInfo& table)
    {
        QTRY_VERIFY_WITH_TIMEOUT(!table.IsBusy(), 30000);
    }

private slots:
    void initTestCase()
    {
        HalvernTest::writeSite({});
        svc = CServiceManager::GetInstance();
        QCOMPARE(svc->StartupService(), 0);
        QCOMPARE(HalvernTest::loginAdmin(), 0);
        host.resize(1000, 700);
        m_camera = HalvernTest::firstChannelOf("Camera 01");
        QVERIFY(m_camera > 0);
        // With the clock replaced, each alarm gets exactly the time set before it is raised,
        // however fast the loop runs.
        svc::setClockForTests(&fakeNow);
        // Types alternate, 501 for even and 505 for odd numbers, 225 of each. Levels go round from
        // 0 to 4, which gives 90 alarms per level; the search by level counts on that.
        for (int i = 0; i < 450; ++i) {
            g_now = m_base + i;
            long long id = 0;
            QCOMPARE(svc::raiseAlarm(i % 2 ? 505 : 501, m_camera, i % 5, 0, &id), 0);
            m_ids << id;
        }
        // The real clock is needed again, because the quick ranges and the server alarm work with
        // today's date.
        svc::setClockForTests(nullptr);
    }

    // {all} stands for the type list the page has picked, which is filled in at run time. Status
    // index 0 adds no item, 1 adds 9:0:0 and 2 adds 9:0:1.
    void conditionItems_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<int>("status"); // combo index
        QTest::addColumn<QList<int>>("levelsOff");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("expected"); // before the three time items
        QTest::newRow("defaults") << "" << 0 << QList<int>{} << "All"
                                  << "6:9:{all}";
        // Levels 1, 2 and 4 are switched off, which leaves "0,3". The comma in the source name
        // stays part of its value.
        QTest::newRow("source, status, levels") << "NVR, 1" << 1 << QList<int>{1, 2, 4} << "All"
                                                << "7:5:NVR, 1;6:9:{all};9:0:0;8:9:0,3";
        QTest::newRow("acknowledged by a user") << "" << 2 << QList<int>{} << "admin"
                                                << "6:9:{all};9:0:1;10:0:admin";
        // No level chosen is not the same as all levels: all of them give no level item, as in the
        // first row, while none gives an item with an empty value.
        QTest::newRow("no level at all") << "" << 0 << QList<int>{0, 1, 2, 3, 4} << "All"
                                         << "6:9:{all};8:9:";
    }

    void conditionItems()
    {
        QFETCH(QString, source);
        QFETCH(int, status);
        QFETCH(QList<int>, levelsOff);
        QFETCH(QString, user);
        QFETCH(QString, expected);
        AlarmRecordHistory page;
        page.ResetPage();
        page.SourceEdit()->setText(source);
        page.StatusCombo()->setCurrentIndex(status);
        // After ResetPage each level is on, so one click switches a level off.
        for (int l : levelsOff)
            page.LevelWidget()->LevelButtons()[l]->click();
        // The names have to be in the box before one can be chosen, since setting a text that is
        // no entry would select nothing.
        QVERIFY(page.UserCombo()->RefreshUsers());
        page.UserCombo()->setCurrentText(user);
        QStringList all;
        for (qint64 t : page.TypePicker()->GetSelectedTypes())
            all << QString::number(t);
        QDateTime start;
        QDateTime end;
        // The range is read from the page and not computed here, because it depends on the day of
        // the run.
        page.TimeRange()->GetTimeRange(start, end);
        CAlarmQueryCond cond;
        page.BuildQueryCond(cond);
        // The end is used twice, for the items with operators 4 and 7; %2 fills both places.
        const QString range = QStringLiteral(";5:3:%1;5:4:%2;5:7:%2")
                                  .arg(start.toSecsSinceEpoch())
                                  .arg(end.toSecsSinceEpoch());
        QCOMPARE(Items(cond), expected.replace("{all}", all.join(',')) + range);
    }

    // Regression: "All" asked only for device, VCA and event types, so the
    // site's motion and video-loss alarms, stored and shown live, were never
    // found.
    void allFindsTheVideoChannelAlarms()
    {
        AlarmRecordHistory page;
        page.ResetPage();
        QCOMPARE(page.TypeEdit()->text(), QStringLiteral("All"));
        page.TimeRange()->SetTimeRange(QDateTime::fromSecsSinceEpoch(m_base),
                                       QDateTime::fromSecsSinceEpoch(m_base + 1000));
        // Pressing the real button also covers its connection to the search, which a direct call
        // of the slot would not.
        auto* search = page.findChild<QPushButton*>(QStringLiteral("queryBtn"));
        QVERIFY(search);
        search->click();
        settled(*page.RecordInfo());
        // Half of the 450 alarms are of type 501 and half of 505, so the full count needs both
        // types in the condition.
        QCOMPARE(page.RecordInfo()->Total(), 450u);
        QList<qint64> picked = page.TypePicker()->GetSelectedTypes();
        for (qint64 type : {501, 503, 505, 601, 701, 801})
            QVERIFY2(picked.contains(type), qPrintable(QString::number(type)));
    }

    void startMustBeBeforeEnd()
    {
        HalvernTest::PopCollector pops(&host);
        AlarmRecordHistory page;
        page.ResetPage();
        // Start and end are the same moment. Equal times are refused too, not just a start after
        // the end.
        const QDateTime t(QDate(2030, 3, 18), QTime(10, 0, 0));
        page.TimeRange()->SetTimeRange(t, t);
        page.queryBtn_slot();
        QCOMPARE(pops.first(),
                 QStringLiteral("The start time should be earlier than the end time."));
        // The refusal comes before any search: the table has no result, and its condition was
        // never set.
        QCOMPARE(page.RecordInfo()->Total(), 0u);
        QVERIFY(page.RecordInfo()->Condition().items.empty());
    }

    // Today counts as one of the days, so the last 3 days begin 2 days back and the last 7 days
    // begin 6 days back.
    void quickRanges_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("daysBack");
        QTest::newRow("Today") << 0 << 0;
        QTest::newRow("Last 3 days") << 1 << 2;
        QTest::newRow("Last 7 days") << 2 << 6;
    }

    void quickRanges()
    {
        QFETCH(int, button);
        QFETCH(int, daysBack);
        AlarmRecordHistory page;
        page.ResetPage();
        // Shown first, because the button is pressed with a simulated mouse click.
        page.show();
        QTest::mouseClick(page.QuickButton(button), Qt::LeftButton);
        QDateTime start;
        QDateTime end;
        page.TimeRange()->GetTimeRange(start, end);
        const QDate today = QDate::currentDate();
        // The range covers whole days, from midnight of the first day to the last second of today.
        QCOMPARE(start, QDateTime(today.addDays(-daysBack), QTime(0, 0, 0)));
        QCOMPARE(end, QDateTime(today, QTime(23, 59, 59)));
        // The buttons exclude each other: exactly the one pressed is checked.
        for (int i = 0; i < 3; ++i)
            QCOMPARE(page.QuickButton(i)->isChecked(), i == button);
    }

    // The server page has to follow the same three ranges, so both tests read one table.
    void serverQuickRanges_data() { quickRanges_data(); }

    void serverQuickRanges()
    {
        QFETCH(int, button);
        QFETCH(int, daysBack);
        AlarmRecordServer page;
        // The server page gets its conditions from this call, so it comes before anything is
        // pressed or read.
        page.InitConditions();
        page.show();
        QTest::mouseClick(page.QuickButton(button), Qt::LeftButton);
        const QDate today = QDate::currentDate();
        QCOMPARE(page.StartEdit()->dateTime(), QDateTime(today.addDays(-daysBack), QTime(0, 0, 0)));
        QCOMPARE(page.EndEdit()->dateTime(), QDateTime(today, QTime(23, 59, 59)));
        for (int i = 0; i < 3; ++i)
            QCOMPARE(page.QuickButton(i)->isChecked(), i == button);
        // A second press of the same button keeps it checked.
        QTest::mouseClick(page.QuickButton(button), Qt::LeftButton);
        QVERIFY(page.QuickButton(button)->isChecked());
    }

    // The offset is (page - 1) times the rows per page: 2 x 20 = 40, 1 x 30 = 30 and 8 x 50 = 400.
    // The box indexes 0, 1 and 2 stand for 20, 30 and 50 rows. 450 alarms fill nine pages of 50
    // exactly, so the last page is a full one.
    void pagingReadsTheRightOffset_data()
    {
        QTest::addColumn<int>("perPageIndex");
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("rows");
        QTest::newRow("page 3 at 20") << 0 << 3 << 40 << 20;
        QTest::newRow("page 2 at 30") << 1 << 2 << 30 << 30;
        QTest::newRow("last page at 50") << 2 << 9 << 400 << 50;
    }

    void pagingReadsTheRightOffset()
    {
        QFETCH(int, perPageIndex);
        QFETCH(int, page);
        QFETCH(int, offset);
        QFETCH(int, rows);
        AlarmRecordHistoryRecordInfo table;
        auto* perPage = table.PageBar()->findChild<CustomBaseComboBox*>();
        QVERIFY(perPage);
        // Set before the search, so the very first page is already read in this size.
        perPage->setCurrentIndex(perPageIndex);
        CAlarmQueryCond cond = FixtureCond();
        searched(table, cond);
        // Search writes these two fields into the caller's condition: it starts at the first row
        // with the page size of the bar.
        QCOMPARE(cond.startIndex, 0);
        QCOMPARE(cond.pageSize, table.PageBar()->GetPerPageCount());
        QCOMPARE(table.Total(), 450u);
        // The page number is set first and then announced; the announcement is what makes the
        // table read that page.
        table.PageBar()->SetCurrentPage(page);
        table.PageBar()->EmitCurrentPage();
        settled(table);
        QCOMPARE(table.Condition().startIndex, offset);
        QCOMPARE(table.Records().size(), rows);
        // Newest first: the row at the offset is the 450 - offset - 1th alarm.
        QCOMPARE(table.Records().first().id, m_ids.at(449 - offset));
    }

    // The paging bar's buttons: next through every page, the last page,
    // previous from it and a typed page number each show the rows that
    // counting from the newest alarm gives.
    void pageBarShowsEveryPageByKey()
    {
        AlarmRecordHistoryRecordInfo table;
        CAlarmQueryCond cond = FixtureCond();
        searched(table, cond);
        CommonPageWdt* bar = table.PageBar();
        QCOMPARE(bar->GetPageCount(), 23); // 22 pages of 20 and one of 10
        // Compares every row of a page by id and not just the first, so a repeated or skipped row
        // is found. On page 2, row 0 must be m_ids.at(449 - 20) = m_ids.at(429).
        const auto expectPage = [&](int page) {
            const int rows = page == 23 ? 10 : 20;
            QCOMPARE(bar->GetCurrentPage(), page);
            QCOMPARE(table.Records().size(), rows);
            for (int r = 0; r < rows; ++r)
                QCOMPARE(table.Records().at(r).id, m_ids.at(449 - (page - 1) * 20 - r));
        };
        expectPage(1);
        auto* next = bar->findChild<QPushButton*>(QStringLiteral("NextPageBtn"));
        auto* previous = bar->findChild<QPushButton*>(QStringLiteral("PrePageBtn"));
        QVERIFY(next && previous);
        // Each click is awaited before the next one, so every page is really read and looked at,
        // up to the short last one.
        for (int page = 2; page <= 23; ++page) {
            QTest::mouseClick(next, Qt::LeftButton);
            settled(table);
            expectPage(page);
        }
        QVERIFY(!next->isEnabled());

        // A new search, then its last page straight from the first.
        searched(table, cond);
        QPushButton* last = nullptr;
        // The bar has several buttons of this name and hides those it does not need, so the right
        // one is found by its text among the buttons not hidden.
        for (QPushButton* b : bar->findChildren<QPushButton*>(QStringLiteral("PageBtn")))
            if (!b->isHidden() && b->text() == QLatin1String("23"))
                last = b;
        QVERIFY(last);
        QTest::mouseClick(last, Qt::LeftButton);
        settled(table);
        expectPage(23);
        QTest::mouseClick(previous, Qt::LeftButton);
        settled(table);
        expectPage(22);
        auto* typed = bar->findChild<CustomEdit*>(QStringLiteral("lineEdit"));
        QVERIFY(typed);
        typed->setText(QStringLiteral("12"));
        // Setting the text in code does not emit this signal as the Enter key would, so it is
        // emitted by hand.
        emit typed->editingFinished();
        settled(table);
        expectPage(12);
    }

    // Two searches one after the other: the table ends with the second's
    // rows and count, and the first's page is never shown. The table shows
    // its busy state while a search runs.
    void newerSearchWins()
    {
        AlarmRecordHistoryRecordInfo table;
        table.show();
        CAlarmQueryCond level0 = FixtureCond();
        // Puts a level item in front of the time items, with code 8 and operator 9 as the page
        // builds it. The second condition differs in the level alone.
        level0.items.push_front(CAlarmQueryCondItem{});
        level0.items.front().condCode = 8;
        level0.items.front().opCode = 9;
        level0.items.front().value = "0";
        CAlarmQueryCond level4 = level0;
        level4.items.front().value = "4";
        // The spies listen to the searcher itself. A result of the first search that reached the
        // table and was then replaced would still raise their counts to 2.
        QSignalSpy shown(table.Searcher(), &RecordPagedSearch::pageRead);
        QSignalSpy counted(table.Searcher(), &RecordPagedSearch::counted);
        table.Search(level0);
        // The busy state begins within the call, before any result can have arrived.
        QVERIFY(table.IsBusy());
        QCOMPARE(table.View()->viewport()->cursor().shape(), Qt::BusyCursor);
        // No event loop runs between the two searches, so the first cannot have delivered its page
        // yet when the second replaces it.
        table.Search(level4);
        settled(table);
        QCOMPARE(shown.count(), 1);
        QCOMPARE(counted.count(), 1);
        // Levels go round in fives over 450 alarms, so level 4 has 90, of which the first page
        // shows 20.
        QCOMPARE(table.Total(), 90u);
        QCOMPARE(table.Records().size(), 20);
        for (const CAlarmBean& a : table.Records())
            QCOMPARE(a.level, 4);
        QCOMPARE(table.View()->viewport()->cursor().shape(), Qt::ArrowCursor);
        QCOMPARE(table.Condition(), level4);
    }

    void emptyResultReadsTotal0()
    {
        HalvernTest::PopCollector pops(&host);
        AlarmRecordHistoryRecordInfo table;
        CAlarmQueryCond cond = FixtureCond();
        // A source name that no alarm has is added to the fixture's range, so the search itself
        // succeeds and finds nothing.
        CAlarmQueryCondItem none;
        none.condCode = 7;
        none.opCode = 5;
        none.value = "no such source";
        cond.items.push_back(none);
        searched(table, cond);
        QCOMPARE(table.Total(), 0u);
        QCOMPARE(table.Model()->rowCount(), 0);
        QCOMPARE(table.PageBar()->findChild<QLabel*>(QStringLiteral("PageLabel"))->text(),
                 QStringLiteral("Total 0"));
        // isHidden is used because the table is never shown: it tells whether the bar itself was
        // hidden, not whether it can be seen.
        QVERIFY(table.PageBar()->isHidden());
        QCOMPARE(pops.first(), QStringLiteral("No matches found."));
    }

    void acknowledgeOnlyWhatIsNotYet()
    {
        HalvernTest::PopCollector pops(&host);
        AlarmRecordHistoryRecordInfo table;
        CAlarmQueryCond cond = FixtureCond();
        searched(table, cond);
        // Nothing is checked yet, so the page says so and opens no dialog.
        table.OnHistoryConfirmBtnClick();
        QCOMPARE(pops.all().value(0), QStringLiteral("Please select at least one record."));

        // Copies, because the acknowledgement reloads the page and replaces the records the table
        // holds.
        const CAlarmBean first = table.Records().at(0);
        const CAlarmBean second = table.Records().at(1);
        table.Model()->m_checkList = {first.id, second.id};
        // Planned before the button call, which does not return until the dialog has closed.
        OnModal<AlarmRecordConfirmDlg>([](AlarmRecordConfirmDlg* dlg) { dlg->on_okBtn_clicked(); });
        table.OnHistoryConfirmBtnClick();
        settled(table);
        QCOMPARE(table.Records().at(0).acknowledged, 1); // reloaded
        QCOMPARE(table.Records().at(1).acknowledged, 1);
        QCOMPARE(QString::fromStdString(table.Records().at(0).ackUser), QStringLiteral("admin"));

        // This record was acknowledged just above. No dialog is planned for this call: the page
        // has to answer with a message alone and then drop the checks.
        table.Model()->m_checkList = {first.id};
        table.OnHistoryConfirmBtnClick();
        QCOMPARE(pops.all().last(),
                 QStringLiteral("The selected alarm record(s) have been acknowledged."));
        QVERIFY(table.Model()->m_checkList.isEmpty());
    }

    void detailsShowTheFirstChecked()
    {
        HalvernTest::PopCollector pops(&host);
        AlarmRecordHistoryRecordInfo table;
        CAlarmQueryCond cond = FixtureCond();
        searched(table, cond);
        table.OnHistoryDetailBtnClick();
        QCOMPARE(pops.first(), QStringLiteral("Please select one record."));
        const CAlarmBean third = table.Records().at(2);
        // The order of checking decides and not the order of the rows: the third record was
        // checked first, so its details are shown although the top row is checked as well.
        table.Model()->m_checkList = {third.id, table.Records().at(0).id};
        QString shownTime;
        // The text is read while the dialog is open, and the dialog then closes itself so that the
        // call below can return.
        OnModal<ALarmRecordHistoryDetailInfoDlg>([&shownTime](ALarmRecordHistoryDetailInfoDlg* d) {
            shownTime = d->FieldText(QStringLiteral("alarmTimeEdit"));
            d->on_hCloseBtn_clicked();
        });
        table.OnHistoryDetailBtnClick();
        QCOMPARE(shownTime, QString::fromStdString(third.alarmTime));
        QVERIFY(table.Model()->m_checkList.isEmpty());
    }

    void exportNeedsASearch()
    {
        HalvernTest::PopCollector pops(&host);
        AlarmRecordHistoryRecordInfo table;
        table.OnExportFileBtnClick();
        QCOMPARE(pops.first(), QStringLiteral("Please search first."));
        // The refusal comes early enough that no export thread has been made.
        QVERIFY(!table.ExportThread());
    }

    void exportWritesEveryMatchInBlocks()
    {
        HalvernTest::PopCollector pops(&host);
        QTemporaryDir dir;
        // A source name with a comma, a quote and a line break, and a remark
        // a spreadsheet would take for a formula.
        CAlarmBean a;
        // The remark is put on the oldest alarm, which becomes the last line of the file. It
        // begins with an equals sign and holds a comma, a line break, quotes and characters
        // outside ASCII, each of which can break a CSV field in its own way.
        QCOMPARE(svc->AlarmGetElement(m_ids.first(), a), 0);
        std::list<long long> ids{m_ids.first()};
        QCOMPARE(
            svc->AlarmCheck(ids, QString::fromUtf8("=1+1, 已确认\n\"ok\"").toUtf8().constData()),
            0);

        // The table belongs to this parent and is deleted with it when the test ends.
        QWidget parent;
        auto* table = new AlarmRecordHistoryRecordInfo(&parent);
        CAlarmQueryCond cond = FixtureCond();
        searched(*table, cond);
        const QString path = dir.filePath(QStringLiteral("alarms.csv"));
        // The thread is normally made when an export starts. It is made in advance here so that
        // the spy is connected in time for the first progress value.
        QSignalSpy progress(table->EnsureExportThread(), &SuperExportThread::sig_progress);
        QSignalSpy ended(table, &AlarmRecordHistoryRecordInfo::exportEnded);
        table->StartExport(path);
        QCOMPARE(table->ProgressDialog()->windowTitle().isEmpty(), false);
        QVERIFY(ended.wait(180000));
        QCOMPARE(ended.at(0).at(0).toInt(), int(SuperExportThread::EXPORT_DONE));
        QList<int> values;
        for (const auto& args : progress)
            values << args.at(0).toInt();
        // The rows are written in blocks of 200: 200 of 450 is 44.4 percent and 400 is 88.8, both
        // cut to whole numbers, and the last 50 rows bring it to 100.
        QCOMPARE(values, (QList<int>{0, 44, 88, 100}));
        bool finished = false;
        for (const QString& text : pops.all())
            finished = finished || text.startsWith(QStringLiteral("Export finished."));
        QVERIFY(finished);

        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // The file starts with the UTF-8 byte order mark, by which spreadsheets recognise the
        // encoding. peek leaves the reading position alone.
        QVERIFY(f.peek(3) == "\xEF\xBB\xBF");
        QList<QStringList> rows;
        QString error;
        QVERIFY2(CsvReader::ReadFile(path, rows, error), qPrintable(error));
        // One heading line and 450 alarms. The line break inside the remark must not count as a
        // row, which is why a CSV reader is used instead of counting lines.
        QCOMPARE(rows.size(), 451);
        QCOMPARE(rows.first(),
                 QStringList({"Alarm Time", "Alarm Source", "Alarm Type", "Alarm Level",
                              "Alarm Status", "Acknowledged By", "Acknowledged At", "Remarks"}));
        for (const QStringList& row : rows)
            QCOMPARE(row.size(), 8);
        // The oldest alarm is the last line; its remark stays one field.
        QCOMPARE(rows.last().at(0), TimeText(m_base));
        // The source as the page shows it.
        QCOMPARE(rows.last().at(1), QStringLiteral("Camera 01 [Camera 01]"));
        // An apostrophe is put before the equals sign, so a spreadsheet shows the remark as text
        // instead of calculating it. The rest of the remark comes back unchanged.
        QCOMPARE(rows.last().at(7), QString::fromUtf8("'=1+1, 已确认\n\"ok\""));

        // Pictures of the video alarms, named as the picture grid names them.
        QDir pictures(dir.filePath(QStringLiteral("alarms")));
        QVERIFY(pictures.exists());
        // The name is made of channel, time in seconds, type and picture number. The first alarm
        // has number 0, so its type is 501.
        const QString first = QStringLiteral("%1_%2_501_0.jpg").arg(m_camera).arg(m_base);
        QVERIFY2(pictures.exists(first), qPrintable(pictures.entryList().join(' ')));
        QCOMPARE(QImageReader(pictures.filePath(first)).format(), QByteArray("jpeg"));
        // Three pictures for each alarm, 1350 files in all, so no two of them may have the same
        // name.
        QCOMPARE(pictures.entryList(QDir::Files).size(), 450 * 3);
    }

    // Regression: a file that could not be opened still ended in "Export
    // finished." with its path, as if something had been written.
    void failedExportIsNotFinished()
    {
        HalvernTest::PopCollector pops(&host);
        QWidget parent;
        auto* table = new AlarmRecordHistoryRecordInfo(&parent);
        CAlarmQueryCond cond = FixtureCond();
        searched(*table, cond);
        QSignalSpy ended(table, &AlarmRecordHistoryRecordInfo::exportEnded);
        // The folder does not exist, so the file cannot be opened for writing. The export still
        // has to end with its signal, or the page would wait forever.
        table->StartExport(QStringLiteral("/nonexistent-folder-of-the-test/alarms.csv"));
        QVERIFY(ended.wait(180000));
        QCOMPARE(ended.at(0).at(0).toInt(), int(SuperExportThread::EXPORT_FAILED));
        const QStringList shown = pops.all();
        QVERIFY(shown.contains(QStringLiteral("Failed to open file.")));
        for (const QString& s : shown)
            QVERIFY(!s.startsWith(QStringLiteral("Export finished.")));
    }

    // Regression: the save dialog proposed "Alarm File" without extension in
    // the working directory, and a name typed without ".csv" was written so.
    // Regression: the export kept only the device of "Alarm Source" ("NVR
    // 01"), so which of its channels alarmed was lost; it writes what the
    // page shows ("NVR 01 [NVR 01 CH05]").
    void exportWritesTheSourceAsThePageShowsIt()
    {
        std::list<CChannelBean> channels;
        QCOMPARE(svc->DevGetChannelList(HalvernTest::deviceNamed("NVR 01"), CHANNEL_TYPE_VIDEO, 0,
                                        channels),
                 0);
        QVERIFY(channels.size() >= 5);
        // The fifth channel, reached by four steps from the first; the size check above makes sure
        // it exists.
        const CChannelBean channel = *std::next(channels.begin(), 4);
        // Far behind the 1000 seconds of the fixture's range, so this extra alarm does not disturb
        // the tests that count 450.
        const long long at = m_base + 5000;
        svc::setClockForTests(&fakeNow);
        g_now = at;
        long long id = 0;
        // The result is kept and compared after the clock is back. A failing comparison returns at
        // once and would otherwise leave the later tests with the false time.
        const int raised = svc::raiseAlarm(501, channel.chnId, 1, 0, &id);
        svc::setClockForTests(nullptr);
        QCOMPARE(raised, 0);

        QTemporaryDir dir;
        // The answer for the file dialog has to be in place before the export button is pressed.
        ModalRunner::Process().AnswerFiles(
            HalvernTest::AnswerPath([&](QWidget*, const QString&, const QString&, const QString&) {
                return dir.filePath(QStringLiteral("source.csv"));
            }));
        QWidget parent;
        auto* table = new AlarmRecordHistoryRecordInfo(&parent);
        // Two seconds from the alarm's own time: exactly this one alarm matches.
        CAlarmQueryCond cond = FixtureCond(2, at);
        searched(*table, cond);
        QAbstractItemModel* model = table->findChild<QTableView*>()->model();
        QCOMPARE(model->rowCount(), 1);
        // The source is in column 2 of the table but in field 1 of the file, so the two are
        // compared by content and not by a common index.
        const QString shown = model->index(0, 2).data(ModelEx::TEXT_ROLE).toString();
        QCOMPARE(shown, QStringLiteral("NVR 01 [%1]").arg(QString::fromStdString(channel.name)));
        QSignalSpy ended(table, &AlarmRecordHistoryRecordInfo::exportEnded);
        table->OnExportFileBtnClick();
        // The handler refers to local variables of this test, so it is taken out as soon as the
        // path has been asked for.
        ModalRunner::Process().AnswerFiles(nullptr);
        QVERIFY(ended.wait(60000));
        QCOMPARE(ended.at(0).at(0).toInt(), int(SuperExportThread::EXPORT_DONE));
        QList<QStringList> rows;
        QString error;
        QVERIFY2(CsvReader::ReadFile(dir.filePath(QStringLiteral("source.csv")), rows, error),
                 qPrintable(error));
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows.at(1).at(1), shown);
    }

    void exportProposesACsvInTheDownloadFolder()
    {
        QTemporaryDir dir;
        CRecordParam record;
        QCOMPARE(svc->GetSysConfig(SysConfigId::RECORD, &record), 0);
        // The settings are shared by all tests, so the old values are kept to be written back.
        CRecordParam before = record;
        record.downloadFolder = dir.filePath(QStringLiteral("taken out")) + QLatin1Char('/');
        QCOMPARE(svc->SetSysConfig(SysConfigId::RECORD, &record), 0);
        QString proposed;
        ModalRunner::Process().AnswerFiles(HalvernTest::AnswerPath(
            [&](QWidget*, const QString&, const QString& offered, const QString&) {
                // Notes the path the page offered, then answers with a name that has no extension,
                // as a user may type it.
                proposed = offered;
                return QFileInfo(offered).absolutePath() + QStringLiteral("/picked");
            }));
        QWidget parent;
        auto* table = new AlarmRecordHistoryRecordInfo(&parent);
        CAlarmQueryCond cond = FixtureCond(2);
        searched(*table, cond);
        QSignalSpy ended(table, &AlarmRecordHistoryRecordInfo::exportEnded);
        table->OnExportFileBtnClick();
        ModalRunner::Process().AnswerFiles(nullptr);
        // Written back before the comparisons, because a failing one ends the test at once.
        QCOMPARE(svc->SetSysConfig(SysConfigId::RECORD, &before), 0);
        QCOMPARE(proposed, dir.filePath(QStringLiteral("taken out/Alarm File.csv")));
        QVERIFY(ended.wait(60000));
        QCOMPARE(ended.at(0).at(0).toInt(), int(SuperExportThread::EXPORT_DONE));
        // The extension has been added to the typed name. The test never creates the folder "taken
        // out", so the export must have made it.
        QVERIFY(QFile::exists(dir.filePath(QStringLiteral("taken out/picked.csv"))));
    }

    void exportTitleFollowsTheMode_data()
    {
        QTest::addColumn<bool>("server");
        QTest::addColumn<QString>("title");
        QTest::newRow("device") << false << "Export Device History Alarms";
        QTest::newRow("server") << true << "Export Server History Alarms";
    }

    void exportTitleFollowsTheMode()
    {
        QFETCH(bool, server);
        QFETCH(QString, title);
        QTemporaryDir dir;
        QWidget parent;
        auto* table = new AlarmRecordHistoryRecordInfo(&parent);
        // The mode is set before the search and the export, because the title of the progress
        // dialog follows it.
        table->SetServerMode(server);
        CAlarmQueryCond cond = FixtureCond();
        searched(*table, cond);
        QSignalSpy ended(table, &AlarmRecordHistoryRecordInfo::exportEnded);
        QSignalSpy progress(table->EnsureExportThread(), &SuperExportThread::sig_progress);
        table->StartExport(dir.filePath("x.csv"));
        QCOMPARE(table->ProgressDialog()->windowTitle(), title);
        // The first progress value may already have come, in which case waiting would need a
        // second one; the count is therefore looked at first. Once it is there, the export is
        // running and can be stopped.
        QVERIFY(progress.count() > 0 || progress.wait(60000));
        table->OnStopExport();
        // A quick export may finish before the stop takes effect, so both endings are allowed and
        // the file is looked for only after a stop.
        QVERIFY(ended.wait(180000));
        // A stopped export leaves no partial file behind.
        if (ended.at(0).at(0).toInt() == int(SuperExportThread::EXPORT_STOPPED))
            QVERIFY(!QFile::exists(dir.filePath("x.csv")));
    }

    void pageHasTwoTabsAndReturnsToLatest()
    {
        AlarmRecordForm form;
        QCOMPARE(form.Tabs()->count(), 2);
        QCOMPARE(form.Tabs()->tabText(0), QStringLiteral("Latest Alarm"));
        QCOMPARE(form.Tabs()->tabText(1), QStringLiteral("History Alarm"));
        form.SetCurrentTab(1);
        // Refreshing goes back to the first tab and also resets the filters of the history tab to
        // whole days.
        form.RefreshPage();
        QCOMPARE(form.Tabs()->currentIndex(), 0);
        QDateTime start;
        QDateTime end;
        form.History()->TimeRange()->GetTimeRange(start, end);
        QCOMPARE(start.time(), QTime(0, 0, 0));
        QCOMPARE(end.time(), QTime(23, 59, 59));
    }

    void userComboListsLowerRanksAndOneself()
    {
        // The administrator ranks above this user, so the two logins below must see different
        // lists.
        CUserBean op;
        op.name = "operator1";
        op.password = "Op-Pass-123";
        op.level = USER_LEVEL_OPERATOR;
        QCOMPARE(svc->UserAddElement(op), 0);
        UserComboBox combo;
        QVERIFY(combo.RefreshUsers());
        QStringList names;
        for (int i = 0; i < combo.count(); ++i)
            names << combo.itemText(i);
        QVERIFY(names.contains("admin"));
        QVERIFY(names.contains("operator1"));
        QCOMPARE(names.first(), QStringLiteral("All"));
        // The same box is refreshed under the other login. It must drop the names from before: an
        // operator finds "All" and their own name, and no longer the administrator.
        svc->SessionLogout();
        QCOMPARE(svc->SessionLogin("operator1", "Op-Pass-123", 0), 0);
        QVERIFY(combo.RefreshUsers());
        names.clear();
        for (int i = 0; i < combo.count(); ++i)
            names << combo.itemText(i);
        QCOMPARE(names, (QStringList{"All", "operator1"}));
        svc->SessionLogout();
        // Later tests count on the administrator's session.
        QCOMPARE(HalvernTest::loginAdmin(), 0);
    }

    void checkGridHoldsAtMost64()
    {
        CustomCheckManager grid;
        QList<AlarmTypeItem> types;
        for (int i = 0; i < 64; ++i)
            types.append({1000 + i, QStringLiteral("Type %1").arg(i)});
        grid.SetAlarmTypes(types);
        QCOMPARE(grid.Count(), 64);
        // Seven boxes fill a row: 9 x 7 = 63, so the 64th stands alone at row 9, column 0.
        QCOMPARE(grid.Grid()->rowCount(), 10); // nine full rows of seven and one box
        QCOMPARE(grid.Grid()->itemAtPosition(9, 0)->widget(), grid.Box(63));
        // Ticked in reverse order on purpose, to show that the codes come out by position.
        grid.Box(5)->SetChecked(true);
        grid.Box(2)->SetChecked(true);
        QString codes;
        grid.GetCheckedTypes(codes);
        QCOMPARE(codes, QStringLiteral("1002,1005")); // grid order, not tick order

        // The 65th type makes the whole new list be refused: the grid is not cut to 64 but keeps
        // what it had, and the log records the size.
        types.append({2000, QStringLiteral("one too many")});
        grid.SetAlarmTypes(types);
        QCOMPARE(grid.Count(), 64); // refused, kept
        QFile log(HalvernTest::dataDir() + "log/halvern.log");
        QVERIFY(log.open(QIODevice::ReadOnly));
        QVERIFY(log.readAll().contains("Alarm list is too large[65]"));

        // Boxes are hidden and kept when a shorter list comes. The ticks on boxes 2 and 5 must go
        // as well, or a type that was not ticked would be reported as checked.
        grid.SetAlarmTypes(types.mid(0, 3)); // fewer: the rest hidden, all unchecked
        QCOMPARE(grid.Count(), 3);
        QVERIFY(grid.Box(10)->isHidden());
        codes.clear();
        grid.GetCheckedTypes(codes);
        QVERIFY(codes.isEmpty());
    }

    void serverPageSelectsTheServersAlarms()
    {
        long long fault = 0;
        // Makes sure that the search further down has at least one server alarm to find.
        QCOMPARE(svc::raiseServerAlarm(313, 0, &fault), 0);
        AlarmRecordServer page;
        QCOMPARE(page.TypeGrid()->Count(), 15); // group 5001: 300-314
        QVERIFY(!page.SelectAll()->IsChecked());
        page.ResetConditions();
        // The levels 1, 2 and 4 are switched off, which leaves "0,3" in the condition.
        page.LevelWidget()->LevelButtons()[1]->click();
        page.LevelWidget()->LevelButtons()[2]->click();
        page.LevelWidget()->LevelButtons()[4]->click();
        std::list<CAlarmQueryCondItem> items;
        page.BuildQueryCond(items);
        // The server page fills a bare list of items; it is put into a condition so that Items can
        // write it out.
        CAlarmQueryCond cond;
        cond.items = items;
        const QString start = QString::number(page.StartEdit()->dateTime().toSecsSinceEpoch());
        const QString end = QString::number(page.EndEdit()->dateTime().toSecsSinceEpoch());
        // The list begins with 0:0:1, an item the device history does not send, followed by all 15
        // types of the group. The end time again appears in two items.
        QCOMPARE(Items(cond), QStringLiteral("0:0:1;6:9:300,301,302,303,304,305,306,307,308,309,"
                                             "310,311,312,313,314;8:9:0,3;5:3:%1;5:4:%2;5:7:%2")
                                  .arg(start, end));
        // All levels are switched on again, so the alarm raised above is found whatever its level
        // is.
        page.LevelWidget()->SelectAll();
        page.OnQueryServerAlarmLogs();
        settled(*page.RecordInfo());
        QVERIFY(page.RecordInfo()->Total() >= 1);
        for (const CAlarmBean& a : page.RecordInfo()->Records())
            QVERIFY(a.type >= 300 && a.type <= 314);
        QVERIFY(page.RecordInfo()->IsServerMode());
    }

    void alarmRecordsPageKeepsTheServerPageHidden()
    {
        AlarmRecordForm form;
        form.show();
        // The form makes the server page but gives it no tab. Showing the form must not bring it
        // up as a loose widget over the two tabs.
        QVERIFY(form.Server());
        QVERIFY(!form.Server()->isVisible());
        QCOMPARE(form.Tabs()->count(), 2);
    }

    void cleanupTestCase()
    {
        // The session ends first, then the service is shut down, and its instance is deleted last.
        svc->SessionLogout();
        svc->CleanupService();
        CServiceManager::DelInstance();
    }
};

HALVERN_TEST_MAIN(TestAlarmRecordHistory)
#include "tst_alarm_record_history.moc"
