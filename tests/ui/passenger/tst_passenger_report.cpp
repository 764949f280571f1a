// The people-counting page against the library: the report's span checks,
// the quick buttons' buckets, the sums over the channels, the chart's axes
// and tooltip, the table's numeric sort and the CSV export with its name;
// the real-time tab's totals and its warning, its searches, counting marks,
// live screen with its playing marks, play bar and full screen; a user
// without the counting right.

#include "common/clock_timer.h"
#include "dialogs/export_path.h"
#include "fake_clock.h"
#include "file_answers.h"
#include "library_under_test.h"
#include "pane/video_ctrl_panel_btn.h"
#include "passenger/custom_plot_ex.h"
#include "passenger/passenger_chn_panel.h"
#include "passenger/passenger_form.h"
#include "passenger/passenger_real.h"
#include "passenger/passenger_real_play_ctrl.h"
#include "passenger/passenger_report.h"
#include "pop_reader.h"
#include "service_manager.h"
#include "sim_site.h"
#include "skin/style_sheet.h"
#include "skin/txt_err_code.h"
#include "skin_switch.h"
#include "svc_codes.h"
#include "test_env.h"
#include "video/live_video_manager.h"
#include "video/play_ctrl_layout.h"
#include "video/playing_windows.h"
#include "video/video_play.h"
#include "widgets/combo_box_ex.h"
#include "widgets/custom_check.h"
#include "widgets/scope_select_wgt.h"
#include "widgets/tableview_ex.h"
#include "widgets/treeviewex.h"
#include "widgets/widget_title.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QtTest>

#include <ctime>

using HalvernTest::lib;

using HalvernTest::firstChannelOf;

namespace {

// Counts the lines of the library's log that hold both the text and this tab's tag. A log that
// cannot be opened gives 0, the same as no match. The log may already hold lines from earlier
// tests, so a caller compares the count before and after a step instead of expecting an absolute
// number.
int realLogLines(const QByteArray& text)
{
    QFile log(HalvernTest::dataDir() + "log/halvern.log");
    if (!log.open(QIODevice::ReadOnly))
        return 0;
    int n = 0;
    for (const QByteArray& line : log.readAll().split('\n'))
        n += line.contains(text) && line.contains("UI/passenger_real") ? 1 : 0;
    return n;
}

// Reads the mark through the model's role, the way a view would. An id without a node leads to an
// invalid index, whose data() is an empty QVariant, so such a channel reads as not marked.
bool playingMarked(PassengerReal& real, CHN_ID channel)
{
    TreeModel* model = real.Panel()->Model();
    return model->FindIndexById(QVariant::fromValue<qlonglong>(channel), TREE_NODE_CHANNEL)
        .data(TreePlayingRole)
        .toBool();
}

// Looks at the pictures laid over the node's icon instead of a role. The node is looked up by id
// on each call, so no item pointer is kept across a rebuild of the tree, and a missing node counts
// as unmarked.
bool countingMarked(PassengerReal& real, CHN_ID channel)
{
    TreeModel* model = real.Panel()->Model();
    TreeItem* item = model->ItemOf(
        model->FindIndexById(QVariant::fromValue<qlonglong>(channel), TREE_NODE_CHANNEL));
    return item && item->overlayPictures.contains(":/piccommon/status/chn_counting.png");
}

// A double click on the channel's node in the tab's tree, as its view reports it.
void doubleClickChannel(PassengerReal& real, CHN_ID channel)
{
    const QModelIndex index = real.Panel()->Model()->FindIndexById(
        QVariant::fromValue<qlonglong>(channel), TREE_NODE_CHANNEL);
    // A failed QVERIFY leaves this helper alone: the test is recorded as failed, yet its caller
    // goes on with the next line.
    QVERIFY(index.isValid());
    emit real.Panel()->View()->mouse_double_click(index);
}

// Sends a lone key release straight to the widget, without a press before it and without regard to
// which widget has the focus. sendEvent() delivers at once and takes no ownership, so the event
// can live on the stack and its effects can be checked on the next line.
void releaseKey(QWidget* w, int key)
{
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(w, &release);
}

// How often both tabs ask the library how far their search is.
constexpr int kPollMs = 1000;

// A search of the pages on the test's clock: the library's search thread
// runs its pace of the channels, then the clock moves a poll at a time until
// done() holds, since a page learns of the search's end at its next poll.
// False when the search did not end or done() did not follow.
bool pollUntil(HalvernTest::FakeClock& clock, long long searchId, const std::function<bool()>& done)
{
    clock.allowThreads(kPollMs);
    // This waits on real time, up to ten seconds, while the event loop keeps running. A nonzero
    // answer counts as ended as well as 100 percent does, because a search the library no longer
    // knows is answered with an error and would otherwise hold the wait to its limit.
    const bool ended = QTest::qWaitFor(
        [searchId] {
            unsigned progress = 0;
            return lib()->AvGetTreafficSearchPro(searchId, progress) != 0 || progress >= 100;
        },
        10000);
    if (!ended)
        return false;
    // done() is asked before each step, so a condition that already holds moves the clock no
    // further. At most three polls, 3000 ms of test time, are granted before the last check
    // decides.
    for (int polls = 0; polls < 3 && !done(); ++polls)
        clock.advance(kPollMs);
    return done();
}

} // namespace

// QtTest runs the slots in the order of their declaration, on one object: initTestCase() first,
// cleanupTestCase() last, and a slot ending in _data before its namesake, which then runs once for
// each row. The slots share the started library, the administrator's session and the two camera
// ids, so a test that changes the session has to restore it for what follows.
class PassengerReportTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void pageHasTwoTabs();
    void byYearCountsWholeYears();
    void spanChecks_data();
    void spanChecks();
    void quickButtons_data();
    void quickButtons();
    void sumsOverChannels();
    void scrollBarOverThirtyBuckets();
    void searchCoverTakesTheKeys();
    void searchCoverDarkensInEitherSkin_data();
    void searchCoverDarkensInEitherSkin();
    void chartAxes_data();
    void chartAxes();
    void hoverTellsTheTotal();
    void exportNames_data();
    void exportNames();
    void exportWritesTheShownRows();
    void exportFailureIsReported();
    void realtimeTotals();
    void realtimeChartDraws();
    void realtimeTickEndsThePolledSearch();
    void realtimeCountingMarks();
    void realtimeScreenPlaysAndMarks();
    void realtimePlayBar();
    void realtimeBarPicturesInEitherSkin_data();
    void realtimeBarPicturesInEitherSkin();
    void realtimeFullScreen_data();
    void realtimeFullScreen();
    void countingNeedsItsRight();
    void cleanupTestCase();

private:
    // Checks the channels, sets the unit and span and presses Count; true
    // when a search ran to its end.
    bool count(PassengerReport& report, const QList<qint64>& channels, int unit,
               const QDateTime& from, const QDateTime& to);

    // The widget the pop-ups are set up on in initTestCase(); the collectors in the tests are
    // given the same one. It is a member so that it outlives the slots.
    QWidget m_host;
    // Both are -1 until initTestCase() has looked them up by camera name.
    CHN_ID m_cam1 = -1, m_cam2 = -1;
    // Takes the exported file and is deleted with its contents when the test object goes.
    QTemporaryDir m_dir;
};

// The order matters: the site is written before the library starts on it, and the login comes
// before the channels are looked up. If a check fails here, QtTest runs none of the test slots, so
// they can rely on valid ids.
void PassengerReportTest::initTestCase()
{
    // Three cameras, two of them counting: the third is there to be left out of the trees, which
    // pageHasTwoTabs() checks.
    HalvernTest::writeSite({{"Recorders", 0}, {"Cameras", 3}, {"CountingCameras", "1,2"}});
    QCOMPARE(lib()->StartupService(), 0);
    QCOMPARE(HalvernTest::loginAdmin(), 0);
    m_cam1 = firstChannelOf("Camera 01");
    m_cam2 = firstChannelOf("Camera 02");
    QVERIFY(m_cam1 > 0 && m_cam2 > 0);
    m_host.resize(1280, 800);
    HalvernTest::resetPop(&m_host);
}

// Works the page through its own widgets, as a user would. False has two meanings: the press
// started no search, as with a refused span or a missing right, or the search did not reach its
// end in pollUntil(). Tests of refusals therefore also look at the pop-ups.
bool PassengerReportTest::count(PassengerReport& report, const QList<qint64>& channels, int unit,
                                const QDateTime& from, const QDateTime& to)
{
    report.Panel()->ClearChecked();
    report.Panel()->SetCheckedItems(channels, TREE_NODE_CHANNEL);
    // The unit is found by the value stored with the entry, not by its place in the list. It is
    // set before the span because choosing a unit also changes the range selector's time format,
    // as byYearCountsWholeYears() shows.
    report.UnitBox()->setCurrentIndex(report.UnitBox()->findData(unit));
    report.RangeSelector()->SetTimeRange(from, to);
    // The clock stands before the press, so that the polling that the press starts can be moved on
    // by pollUntil(). It ends with this call.
    HalvernTest::FakeClock clock;
    report.CountButton()->click();
    // Whether a search runs is settled within the click, so no waiting is needed to tell a
    // refusal.
    if (!report.Searching())
        return false;
    return pollUntil(clock, report.SearchId(), [&] { return !report.Searching(); });
}

void PassengerReportTest::pageHasTwoTabs()
{
    PassengerForm page;
    QCOMPARE(page.Tabs()->count(), 2);
    QCOMPARE(page.Tabs()->tabText(0), QStringLiteral("Realtime Statistics"));
    QCOMPARE(page.Tabs()->tabText(1), QStringLiteral("Report Statistics"));
    // Only counting cameras are offered.
    page.RefreshPage();
    QList<qint64> all;
    page.Report()->Panel()->Model()->GetVisibleIds(TREE_NODE_CHANNEL, all);
    // Sorted so that the tree's own order does not matter. The comparison below then rests on
    // Camera 01 having the smaller id of the two.
    std::sort(all.begin(), all.end());
    QCOMPARE(all, (QList<qint64>{m_cam1, m_cam2}));
}

// "By Year" is among the counting types; it counts whole years, each the
// sum of its months, and the chart and table name the years.
void PassengerReportTest::byYearCountsWholeYears()
{
    PassengerReport report;
    QComboBox* units = report.UnitBox();
    const int byYear = units->findText(QStringLiteral("By Year"));
    QVERIFY(byYear >= 0);
    QCOMPARE(units->itemData(byYear).toInt(), int(TRAFFIC_UNIT_YEAR));
    units->setCurrentIndex(byYear);
    // The format follows the choice of the type by itself, before any search has run.
    QCOMPARE(report.RangeSelector()->GetTimeFormatType(), 5);
    // The months are dropped and both end years count: May 2022 to May 2024 gives 2022, 2023 and
    // 2024, three buckets, not the two years that lie between the dates.
    QVERIFY(count(report, {m_cam1}, TRAFFIC_UNIT_YEAR, QDateTime(QDate(2022, 5, 1), QTime(0, 0)),
                  QDateTime(QDate(2024, 5, 1), QTime(0, 0))));
    QCOMPARE(report.BucketCount(), 3);
    QStringList years;
    for (const CPassengerInfo& row : report.Rows())
        years << QString::fromStdString(row.strTime);
    QCOMPARE(years, (QStringList{"2022", "2023", "2024"}));
    const QMap<double, QString> ticks = report.Chart()->TickLabels();
    QVERIFY(ticks.values().contains(QStringLiteral("2023")));
    // Held by value, since the next search replaces what Sum() tells.
    const CTrafficStatisticsData years3 = report.Sum();

    // The twelve months of 2023, with December as the last bucket because the end month is
    // included. Their sum is what the year's bucket has to show.
    QVERIFY(count(report, {m_cam1}, TRAFFIC_UNIT_MONTH, QDateTime(QDate(2023, 1, 1), QTime(0, 0)),
                  QDateTime(QDate(2023, 12, 1), QTime(0, 0))));
    quint64 entered = 0;
    for (int m = 0; m < 12; ++m)
        entered += report.Sum().udwEnter[m];
    // Without this, two empty results would compare equal and prove nothing.
    QVERIFY(entered > 0);
    // Index 1 is 2023, the second of the three years.
    QCOMPARE(quint64(years3.udwEnter[1]), entered);
}

// An empty message means that the search has to run. With a message the search is refused and the
// buckets stay at 0, since each row starts with a new report.
void PassengerReportTest::spanChecks_data()
{
    QTest::addColumn<int>("unit");
    QTest::addColumn<QDateTime>("from");
    QTest::addColumn<QDateTime>("to");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("buckets");
    const QDate day(2025, 3, 12);
    const QString limit = QStringLiteral(
        "The counting time should not exceed 60 time units (min/hour/day/month).");
    const QString order = QStringLiteral("The start time should be earlier than the end time.");
    // By minute the end is not counted: 00:00 to 01:00 is exactly 60 buckets and still allowed,
    // while the next row's 61 is one too many.
    QTest::newRow("by minute, an hour")
        << 0 << QDateTime(day, QTime(0, 0)) << QDateTime(day, QTime(1, 0)) << QString() << 60;
    QTest::newRow("by minute, 61 minutes")
        << 0 << QDateTime(day, QTime(0, 0)) << QDateTime(day, QTime(1, 1)) << limit << 0;
    // Both times are cut to the full hour first. 11:30 and 11:45 both become 11:00, so the start
    // is no longer earlier than the end, although the entered times were in order.
    QTest::newRow("by hour, a quarter")
        << 1 << QDateTime(day, QTime(11, 30)) << QDateTime(day, QTime(11, 45)) << order << 0;
    // 10:59 is cut to 10:00, which leaves the one hour up to 11:00 instead of a single minute.
    QTest::newRow("by hour, minutes cut")
        << 1 << QDateTime(day, QTime(10, 59)) << QDateTime(day, QTime(11, 0)) << QString() << 1;
    // By day the time of day is dropped and the end date is counted, so the same date at both ends
    // is one bucket and not an empty span.
    QTest::newRow("by day, one date")
        << 2 << QDateTime(day, QTime(8, 0)) << QDateTime(day, QTime(9, 0)) << QString() << 1;
    // By month the end month is included too: two years of 12 months are 24 buckets.
    QTest::newRow("by month, two years")
        << 3 << QDateTime(QDate(2023, 1, 1), QTime(0, 0))
        << QDateTime(QDate(2024, 12, 1), QTime(0, 0)) << QString() << 24;
    // Five years are 60 months, and the included January 2025 makes 61, the first count over the
    // limit.
    QTest::newRow("by month, 61 months") << 3 << QDateTime(QDate(2020, 1, 1), QTime(0, 0))
                                         << QDateTime(QDate(2025, 1, 1), QTime(0, 0)) << limit << 0;
    // Ninety days apart, but backwards: the complaint is about the order and not about the limit
    // of 60.
    QTest::newRow("reversed") << 2 << QDateTime(day, QTime(0, 0))
                              << QDateTime(day.addDays(-90), QTime(0, 0)) << order << 0;
    QTest::newRow("by year, five years")
        << int(TRAFFIC_UNIT_YEAR) << QDateTime(QDate(2020, 6, 1), QTime(0, 0))
        << QDateTime(QDate(2024, 2, 1), QTime(0, 0)) << QString() << 5;
    // The field takes the years 2001 to 2036: fewer than 60.
    QTest::newRow("by year, every year the field takes")
        << int(TRAFFIC_UNIT_YEAR) << QDateTime(QDate(2001, 1, 1), QTime(0, 0))
        << QDateTime(QDate(2036, 12, 1), QTime(0, 0)) << QString() << 36;
}

void PassengerReportTest::spanChecks()
{
    QFETCH(int, unit);
    QFETCH(QDateTime, from);
    QFETCH(QDateTime, to);
    QFETCH(QString, message);
    QFETCH(int, buckets);
    PassengerReport report;
    HalvernTest::PopCollector pops(&m_host);
    // The collector above already stands at this point, so a message raised during the press is
    // caught.
    const bool ran = count(report, {m_cam1}, unit, from, to);
    QCOMPARE(ran, message.isEmpty());
    QCOMPARE(pops.all(), message.isEmpty() ? QStringList() : QStringList{message});
    QCOMPARE(report.BucketCount(), buckets);
    if (ran) {
        // udwCount is the number of filled buckets, not of people. With one channel the table has
        // one row for each bucket, so the two counts agree.
        QCOMPARE(int(report.Sum().udwCount), buckets);
        QCOMPARE(report.Rows().size(), buckets);
    }
}

// Units 1 and 2 are the hour and the day. Today covers the whole day, so its 24 buckets do not
// depend on the hour at which the test runs.
void PassengerReportTest::quickButtons_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("unit");
    QTest::addColumn<int>("buckets");
    QTest::newRow("Today") << "Today" << 1 << 24;
    QTest::newRow("Last 7 days") << "Last 7 days" << 2 << 7;
    QTest::newRow("Last 30 days") << "Last 30 days" << 2 << 30;
}

void PassengerReportTest::quickButtons()
{
    QFETCH(QString, button);
    QFETCH(int, unit);
    QFETCH(int, buckets);
    PassengerReport report;
    QPushButton* b = button == "Today"         ? report.TodayButton()
                     : button == "Last 7 days" ? report.LastSevenButton()
                                               : report.LastThirtyButton();
    {
        // Without a channel the button springs back.
        HalvernTest::PopCollector pops(&m_host);
        b->click();
        QVERIFY(!b->isChecked());
        QCOMPARE(pops.all(), QStringList{"Please select at least one video channel."});
    }
    report.Panel()->SetCheckedItems({m_cam1}, TREE_NODE_CHANNEL);
    HalvernTest::FakeClock clock;
    // The button sets unit and span and starts the search by itself; Count is not pressed.
    b->click();
    QVERIFY(b->isChecked());
    QVERIFY(report.Searching());
    QVERIFY(pollUntil(clock, report.SearchId(), [&] { return !report.Searching(); }));
    QCOMPARE(report.UnitBox()->currentData().toInt(), unit);
    QCOMPARE(report.BucketCount(), buckets);
    QCOMPARE(int(report.Sum().udwCount), buckets);
    QCOMPARE(report.Rows().size(), buckets);
    // All three spans end at tomorrow's midnight, so today is part of the last 7 and the last 30
    // days, including the hours still to come.
    const QDateTime end = QDateTime::fromSecsSinceEpoch(report.Condition().udwEnd);
    QCOMPARE(end, QDateTime(QDate::currentDate().addDays(1), QTime(0, 0)));
    // The report is not shown in this test, so isVisible() would be false in any case. isHidden()
    // tells whether the bar itself was hidden. Thirty buckets, the most a quick button asks for,
    // still fit without it.
    QVERIFY(report.ChartScrollBar()->isHidden());
}

void PassengerReportTest::sumsOverChannels()
{
    PassengerReport report;
    const QDate day(2025, 3, 12);
    QVERIFY(count(report, {m_cam1, m_cam2}, 1, QDateTime(day, QTime(0, 0)),
                  QDateTime(day.addDays(1), QTime(0, 0))));
    // 24 hours for each of the two channels.
    QCOMPARE(report.Rows().size(), 48);
    // Each bucket's sum is what the two channels' rows of that time add up to.
    QMap<QString, quint64> byTime;
    for (const CPassengerInfo& r : report.Rows())
        byTime[QString::fromStdString(r.strTime)] += std::stoul(r.strEnter);
    QCOMPARE(byTime.size(), 24);
    // The map is sorted by its text keys. The times are written with fixed widths, year first, so
    // the order of the text is the order of time and i runs along with the bucket index.
    int i = 0;
    for (auto it = byTime.cbegin(); it != byTime.cend(); ++it, ++i)
        QCOMPARE(it.value(), quint64(report.Sum().udwEnter[i]));
    // The rows are shown by channel name, each channel's in time order.
    QCOMPARE(QString::fromStdString(report.Rows().first().strChnName), QStringLiteral("Camera 01"));
    // An hour is named by its end: 00:00 to 01:00 is "01", and the day's last hour is "00" of the
    // following date.
    QCOMPARE(QString::fromStdString(report.Rows().first().strTime),
             QStringLiteral("2025/03/12 01"));
    QCOMPARE(QString::fromStdString(report.Rows().at(23).strTime), QStringLiteral("2025/03/13 00"));
    // A shorter search afterwards leaves nothing of the longer one in the sums.
    QVERIFY(count(report, {m_cam1}, 1, QDateTime(day, QTime(8, 0)), QDateTime(day, QTime(10, 0))));
    QCOMPARE(report.Sum().udwCount, 2u);
    // Runs to the end of the array and not just to udwCount, so that a leftover from the 24
    // buckets before would show up even where the count no longer reaches.
    for (int b = 2; b < SVC_TRAFFIC_MAX_BUCKETS; ++b)
        QCOMPARE(report.Sum().udwEnter[b], 0u);
}

void PassengerReportTest::scrollBarOverThirtyBuckets()
{
    PassengerReport report;
    // The bar can report itself visible only once the report is shown.
    report.show();
    const QDate day(2025, 1, 1);
    // The end date is counted, so 30 days later makes 31 buckets. One more than the 30 that fit
    // gives the bar a single step, hence a maximum of 1; with 29 days added there are 30 buckets
    // and the bar goes.
    QVERIFY(count(report, {m_cam1}, 2, QDateTime(day, QTime(0, 0)),
                  QDateTime(day.addDays(30), QTime(0, 0))));
    QCOMPARE(report.BucketCount(), 31);
    QVERIFY(report.ChartScrollBar()->isVisible());
    QCOMPARE(report.ChartScrollBar()->maximum(), 1);
    QVERIFY(count(report, {m_cam1}, 2, QDateTime(day, QTime(0, 0)),
                  QDateTime(day.addDays(29), QTime(0, 0))));
    QVERIFY(!report.ChartScrollBar()->isVisible());
}

// While a search runs its cover has the keys: they press Stop, and a button
// beneath reached by the keyboard starts no second search.
void PassengerReportTest::searchCoverTakesTheKeys()
{
    PassengerReport report;
    report.resize(1200, 800);
    report.show();
    // Keyboard focus belongs to the active window, and focusWidget() below is checked against the
    // Stop button, so the window has to be active and not merely exposed.
    QVERIFY(QTest::qWaitForWindowActive(&report));
    const QDate day(2025, 3, 12);
    report.Panel()->SetCheckedItems({m_cam1}, TREE_NODE_CHANNEL);
    report.UnitBox()->setCurrentIndex(report.UnitBox()->findData(1));
    report.RangeSelector()->SetTimeRange(QDateTime(day, QTime(8, 0)), QDateTime(day, QTime(12, 0)));
    QPushButton* stop = report.Progress()->StopButton();
    unsigned progress = 0;
    // Two ways to start are paired with two ways to stop: Count with Space, then Today with
    // Return.
    for (const auto& [button, key] :
         {std::pair<QPushButton*, Qt::Key>{report.CountButton(), Qt::Key_Space},
          {report.TodayButton(), Qt::Key_Return}}) {
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(report.Searching());
        QVERIFY(report.Progress()->isVisible());
        const long long search = report.SearchId();
        QCOMPARE(QApplication::focusWidget(), stop);
        // Space presses whichever push button has the focus, but Return presses one only if it is
        // a default or auto-default button, which the second round needs.
        QVERIFY(stop->isDefault());
        QTest::keyClick(QApplication::focusWidget(), key);
        QVERIFY(!report.Searching());
        QVERIFY(report.Progress()->isHidden());
        // Stopping keeps the id of the last search, so an unchanged id tells that the key started
        // no new one. The library has dropped the search, as its error for that id shows.
        QCOMPARE(report.SearchId(), search);
        QVERIFY(lib()->AvGetTreafficSearchPro(search, progress) != 0);
    }

    QTest::mouseClick(report.TodayButton(), Qt::LeftButton);
    QVERIFY(report.Searching());
    const long long search = report.SearchId();
    // The keys go to the buttons beneath themselves, past the focus the cover has taken. An
    // unchanged search id, check mark and unit together show that no press got through.
    for (QPushButton* beneath :
         {report.CountButton(), report.TodayButton(), report.LastSevenButton()}) {
        const bool checked = beneath->isChecked();
        beneath->setFocus();
        QTest::keyClick(beneath, Qt::Key_Space);
        QCOMPARE(report.SearchId(), search);
        QCOMPARE(beneath->isChecked(), checked);
    }
    // Last 7 days would have switched the unit to days; the hour that Today chose is still there.
    QCOMPARE(report.UnitBox()->currentData().toInt(), int(TRAFFIC_UNIT_HOUR));
    QVERIFY(report.Searching());
    stop->click();
    QVERIFY(!report.Searching());
}

void PassengerReportTest::searchCoverDarkensInEitherSkin_data()
{
    HalvernTest::addSkinSheetRows();
}

// The cover lays a dark layer over the whole report and its box stands on
// it in the skin's own ground; the box's close button stops the search.
void PassengerReportTest::searchCoverDarkensInEitherSkin()
{
    QFETCH(QString, sheet);
    QWidget window;
    window.setStyleSheet(HalvernTest::skinSheet(sheet));
    auto* report = new PassengerReport(&window);
    // The ground the skin gives a box of that name.
    auto* probe = new QWidget(&window);
    // With the name of the cover's box, the probe takes the same rule of the style sheet. Its
    // pixel gives the expected ground, and no colour has to be written into the test for either
    // skin.
    probe->setObjectName(QStringLiteral("WidgetBK"));
    probe->setFixedSize(20, 20);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(report);
    layout->addWidget(probe);
    window.resize(1200, 800);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // A point at the lower left edge, well away from the box in the middle, so the same pixel can
    // be compared before and during the search.
    const QPoint corner(1, report->height() - 2);
    const QColor before = report->grab().toImage().pixelColor(corner);
    // The ground must be light enough for the layer to show. On black, 0 stays 0 and the
    // comparison would pass without a cover; from 41 the expected value is already down to 16.
    QVERIFY(before.value() > 40);

    const QDate day(2025, 3, 12);
    report->Panel()->SetCheckedItems({m_cam1}, TREE_NODE_CHANNEL);
    report->RangeSelector()->SetTimeRange(QDateTime(day, QTime(0, 0)), QDateTime(day, QTime(0, 0)));
    report->CountButton()->click();
    QVERIFY(report->Searching());
    const QImage covered = report->grab().toImage();
    // Black at alpha 150 keeps 105/255 of each channel beneath.
    const QColor dark = covered.pixelColor(corner);
    // Checked for red, green and blue apart. A channel of 200 beneath becomes 200 * 105 / 255 = 82
    // in whole numbers; two steps either way are allowed for rounding in the painting.
    for (const auto& [under, over] : {std::pair<int, int>{before.red(), dark.red()},
                                      {before.green(), dark.green()},
                                      {before.blue(), dark.blue()}})
        QVERIFY2(qAbs(over - under * 105 / 255) <= 2,
                 qPrintable(QStringLiteral("%1 over %2").arg(over).arg(under)));
    auto* box = report->Progress()->findChild<QWidget*>(QStringLiteral("WidgetBK"));
    QVERIFY(box);
    QCOMPARE(box->size(), QSize(350, 180));
    // The distance counts both directions together. Two pixels are allowed, since the centre of an
    // even width or height falls between two pixels.
    QVERIFY((box->mapTo(report, box->rect().center()) - report->rect().center()).manhattanLength()
            <= 2);
    // Ten pixels in from the box's left edge at half its height, a spot that has to show bare
    // ground for the comparison with the probe.
    const QPoint inBox = box->mapTo(report, QPoint(10, box->height() / 2));
    QCOMPARE(covered.pixelColor(inBox), probe->grab().toImage().pixelColor(10, 10));

    // The box's close button must do the same as Stop: end the search and hide the cover.
    report->Progress()->Title()->GetCloseButton()->click();
    QVERIFY(!report->Searching());
    QVERIFY(report->Progress()->isHidden());
}

// The expected tops fit a fifth above the largest value, cut to a whole number and at least 10:
// 100 gives 120, 101 gives 121, 9 gives 10 and 0 gives 10. The x range has room for at least 7
// buckets, so 5 of them still reach 7.6, and unscrolled it stops at 30.6 however many there are.
void PassengerReportTest::chartAxes_data()
{
    QTest::addColumn<uint>("largest");
    QTest::addColumn<int>("buckets");
    QTest::addColumn<int>("scroll");
    QTest::addColumn<double>("yTop");
    QTest::addColumn<double>("xFrom");
    QTest::addColumn<double>("xTo");
    QTest::newRow("nobody, 5 buckets") << 0u << 5 << 0 << 10.0 << 0.5 << 7.6;
    QTest::newRow("9, 8 buckets") << 9u << 8 << 0 << 10.0 << 0.5 << 8.6;
    QTest::newRow("100, 45 buckets") << 100u << 45 << 0 << 120.0 << 0.5 << 30.6;
    // 15 is the last step of a bar over 45 buckets, 45 - 30, and the range up to 45.6 has the last
    // bucket in view.
    QTest::newRow("101, scrolled to 15") << 101u << 45 << 15 << 121.0 << 14.5 << 45.6;
}

void PassengerReportTest::chartAxes()
{
    QFETCH(uint, largest);
    QFETCH(int, buckets);
    QFETCH(int, scroll);
    QFETCH(double, yTop);
    QFETCH(double, xFrom);
    QFETCH(double, xTo);
    // The chart is tested by itself, without report or library. Data, unit and start time are set
    // before the axes, because the labels read below are made from the unit and the start.
    CustomPlotEx chart;
    CTrafficStatisticsData data;
    data.udwCount = uint32_t(buckets);
    data.udwEnter[0] = largest;
    chart.SetData(data);
    chart.SetUnit(TRAFFIC_UNIT_DAY);
    chart.SetTimeRange(uint32_t(QDateTime(QDate(2025, 1, 1), QTime(0, 0)).toSecsSinceEpoch()), 0);
    chart.InitAxes(buckets, CustomPlotEx::GetMaxValue(data.udwEnter, data.udwLeft, data.udwCount));
    if (scroll > 0)
        chart.OnXAxisChanged(scroll);
    QCOMPARE(chart.yAxis->range().upper, yTop);
    QCOMPARE(chart.xAxis->range().lower, xFrom);
    QCOMPARE(chart.xAxis->range().upper, xTo);
    // Buckets are numbered from 1 on the axis while the arrays start at 0, so an unscrolled chart
    // begins at 1.
    const int first = scroll > 0 ? scroll : 1;
    QString label;
    chart.GetTickText(TRAFFIC_UNIT_DAY, first, label, false);
    QCOMPARE(chart.TickLabels().value(first), label);
    // The position before the first shown bucket has no label; value() gives an empty string for a
    // missing key.
    QCOMPARE(chart.TickLabels().value(first - 1), QString());
}

void PassengerReportTest::hoverTellsTheTotal()
{
    PassengerReport report;
    report.resize(1200, 800);
    report.show();
    QVERIFY(QTest::qWaitForWindowExposed(&report));
    const QDate day(2025, 3, 12);
    QVERIFY(count(report, {m_cam1}, 1, QDateTime(day, QTime(8, 0)), QDateTime(day, QTime(12, 0))));
    CustomPlotEx* chart = report.Chart();
    // Position 2 on the axis is index 1 in the sums. From 08:00 the first bucket ends at 09 and
    // the second at 10, hence the "10" in the tip. The chart has to be laid out by now, or the
    // position would not turn into a usable pixel.
    const QPoint at(int(chart->xAxis->coordToPixel(2)), chart->axisRect()->rect().center().y());
    // The move is sent as an event to the chart, so the real pointer stays where it is and the tip
    // is there when sendEvent() returns.
    QMouseEvent move(QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(chart, &move);
    QVERIFY(chart->TipText().startsWith(QStringLiteral("2025/03/12 10")));
    QVERIFY(chart->TipText().contains(
        QStringLiteral("Total People Entered: %1").arg(report.Sum().udwEnter[1])));
    QVERIFY(chart->TipText().contains(
        QStringLiteral("Total People Left: %1").arg(report.Sum().udwLeft[1])));
}

void PassengerReportTest::exportNames_data()
{
    QTest::addColumn<int>("unit");
    QTest::addColumn<QDateTime>("from");
    QTest::addColumn<QDateTime>("to");
    QTest::addColumn<QString>("name");
    // The name carries the dates as they were chosen, with the end date included, and goes only as
    // fine as the unit: days here, hours, minutes, months and years in the rows below.
    QTest::newRow("by day") << 2 << QDateTime(QDate(2023, 5, 1), QTime(0, 0))
                            << QDateTime(QDate(2023, 5, 7), QTime(0, 0))
                            << "By Day_2023-05-01_2023-05-07";
    QTest::newRow("by hour") << 1 << QDateTime(QDate(2023, 5, 1), QTime(0, 0))
                             << QDateTime(QDate(2023, 5, 2), QTime(0, 0))
                             << "By Hour_2023-05-01 00_2023-05-02 00";
    // Hours and minutes are joined by a dash, as Windows does not allow a colon in file names.
    QTest::newRow("by minute") << 0 << QDateTime(QDate(2023, 5, 1), QTime(10, 0))
                               << QDateTime(QDate(2023, 5, 1), QTime(10, 30))
                               << "By Minute_2023-05-01 10-00_2023-05-01 10-30";
    QTest::newRow("by month") << 3 << QDateTime(QDate(2023, 2, 1), QTime(0, 0))
                              << QDateTime(QDate(2023, 4, 1), QTime(0, 0))
                              << "By Month_2023-02_2023-04";
    // March 2021 and August 2023 leave only their years in the name.
    QTest::newRow("by year") << int(TRAFFIC_UNIT_YEAR) << QDateTime(QDate(2021, 3, 1), QTime(0, 0))
                             << QDateTime(QDate(2023, 8, 1), QTime(0, 0)) << "By Year_2021_2023";
}

void PassengerReportTest::exportNames()
{
    QFETCH(int, unit);
    QFETCH(QDateTime, from);
    QFETCH(QDateTime, to);
    QFETCH(QString, name);
    PassengerReport report;
    QVERIFY(count(report, {m_cam1}, unit, from, to));
    QCOMPARE(report.MakeExportName(unit), name);
}

void PassengerReportTest::exportWritesTheShownRows()
{
    PassengerReport report;
    const QDate day(2025, 3, 12);
    QVERIFY(count(report, {m_cam1}, 0, QDateTime(day, QTime(17, 0)), QDateTime(day, QTime(18, 0))));
    const QString path = m_dir.filePath(QStringLiteral("minutes.csv"));
    QString proposed;
    // Stands in for the file dialog: it notes the proposed path and answers with one in the
    // temporary folder. It is set for the whole process and refers to this method's locals, so it
    // is taken back at the end.
    ModalRunner::Process().AnswerFiles(
        HalvernTest::AnswerPath([&](QWidget*, const QString&, const QString& p, const QString&) {
            proposed = p;
            return path;
        }));
    HalvernTest::PopCollector pops(&m_host);
    report.ExportButton()->click();
    QVERIFY(proposed.endsWith(QStringLiteral("By Minute_2025-03-12 17-00_2025-03-12 18-00.csv")));
    QCOMPARE(pops.all(), QStringList{"People counting statistics exported successfully."});
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // The file begins with the UTF-8 byte order mark. peek() leaves the position at the start, so
    // readAll() below returns the mark too, and fromUtf8() drops it; the title line therefore
    // compares equal.
    QCOMPARE(f.peek(3), QByteArray("\xEF\xBB\xBF"));
    const QStringList lines =
        QString::fromUtf8(f.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    // The title, the column heads and 60 minutes. The empty piece after the last line break is
    // skipped by the split.
    QCOMPARE(lines.size(), 62);
    QCOMPARE(lines.at(0), QStringLiteral("By Minute_2025-03-12 17-00_2025-03-12 18-00"));
    QCOMPARE(lines.at(1), QStringLiteral("   Channel Name,   Statistics Time,   People "
                                         "Entered,   People Left,   Result"));
    // A minute is named by its end as well, so counting from 17:00 gives 17:01 first.
    QVERIFY(lines.at(2).startsWith(QStringLiteral("Camera 01,2025/03/12 17:01,")));
    QVERIFY(lines.at(2).endsWith(QStringLiteral(",Succeeded")));

    // By day over two months: "People Entered" sorts as numbers, and the
    // export follows the shown order.
    QVERIFY(count(report, {m_cam1, m_cam2}, 1, QDateTime(day, QTime(0, 0)),
                  QDateTime(day.addDays(1), QTime(0, 0))));
    // Column 2 is People Entered, counted from 0. This search is by hour over one day for both
    // cameras, and Rows() gives its 48 rows in the order the sort leaves them.
    report.Model()->sort(2, Qt::AscendingOrder);
    QList<int> entered;
    bool small = false, large = false;
    for (const CPassengerInfo& r : report.Rows()) {
        entered << std::stoi(r.strEnter);
        small = small || entered.last() < 10;
        large = large || entered.last() >= 10;
    }
    // Numbers on both sides of 10 are needed to tell the two kinds of sort apart: as text "10"
    // comes before "9", but among numbers of one digit both orders are the same.
    QVERIFY(small && large);
    QVERIFY(std::is_sorted(entered.begin(), entered.end()));
    report.ExportButton()->click();
    // The export put a new file in place of the old one.
    f.close();
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QStringList sorted =
        QString::fromUtf8(f.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    QCOMPARE(sorted.size(), 2 + 48);
    // The third field of the first data line, which follows the title and the heads. With the last
    // line it ties both ends of the file to the shown order.
    QCOMPARE(sorted.at(2).section(QLatin1Char(','), 2, 2).toInt(), entered.first());
    QCOMPARE(sorted.last().section(QLatin1Char(','), 2, 2).toInt(), entered.last());
    ModalRunner::Process().AnswerFiles(nullptr);
}

void PassengerReportTest::exportFailureIsReported()
{
    PassengerReport report;
    const QDate day(2025, 3, 12);
    QVERIFY(count(report, {m_cam1}, 2, QDateTime(day, QTime(0, 0)), QDateTime(day, QTime(0, 0))));
    ModalRunner::Process().AnswerFiles(
        HalvernTest::AnswerPath([&](QWidget*, const QString&, const QString&, const QString&) {
            return m_dir.filePath(QStringLiteral("no/such/folder/x.csv"));
        }));
    HalvernTest::PopCollector pops(&m_host);
    report.ExportButton()->click();
    // Taken back before the comparison, because a failed QCOMPARE leaves the method at once.
    ModalRunner::Process().AnswerFiles(nullptr);
    // The folder that is not there is said before the export starts.
    QCOMPARE(pops.all(), QStringList{QStringLiteral("The folder %1 does not exist.")
                                         .arg(QDir::toNativeSeparators(
                                             m_dir.filePath(QStringLiteral("no/such/folder"))))});
}

void PassengerReportTest::realtimeTotals()
{
    HalvernTest::FakeClock clock;
    PassengerReal real;
    {
        HalvernTest::PopCollector pops(&m_host);
        real.CountButton()->click();
        QCOMPARE(pops.all(), QStringList{"Please select at least one video channel."});
    }
    QCOMPARE(real.EnterLabel()->text(), QStringLiteral("--"));
    real.Panel()->SetCheckedItems({m_cam1}, TREE_NODE_CHANNEL);
    real.CountButton()->click();
    QVERIFY(real.RefreshTimer()->isActive());
    // The label changes from "--" when the first result is shown, which makes it the sign that the
    // page, and not just the library, is done.
    QVERIFY(pollUntil(clock, real.SearchId(),
                      [&] { return real.EnterLabel()->text() != QStringLiteral("--"); }));
    const uint entered = real.EnterLabel()->text().toUInt();
    const uint left = real.LeftLabel()->text().toUInt();
    // Unsigned numbers: the difference cannot wrap, because the shown number of people who left is
    // held to the number who entered.
    QCOMPARE(real.RemainLabel()->text().toUInt(), entered - left);
    // One finished search adds one sample to the chart.
    QCOMPARE(real.Chart()->Samples().size(), 1);
    // Counting today's midnight to the next.
    QCOMPARE(real.Condition().udwEnd - real.Condition().udwStart, 86400u);

    // More left than entered shows left as entered and nobody remaining.
    CTrafficStatisticsData odd;
    odd.udwEnter[0] = 5;
    odd.udwLeft[0] = 9;
    CTrafficStatisticsData other;
    other.udwEnter[3] = 2;
    // Entered is 5 + 2 = 7 and left is 9, which is cut to 7, so nobody remains. The cut is made on
    // the totals: cutting channel by channel would give 5 left and 2 remaining.
    const CPassengerRealData totals = PassengerReal::SumTotals({odd, other});
    QCOMPARE(totals.m_ulTotalEnter, 7u);
    QCOMPARE(totals.m_ulTotalLeft, 7u);
    QCOMPARE(totals.m_ulRemainPass, 0u);

    // Unchecking everything ends the counting; the totals stay.
    real.Panel()->ClearChecked();
    {
        HalvernTest::PopCollector pops(&m_host);
        real.CountButton()->click();
        QCOMPARE(pops.all(), QStringList{"Please select at least one video channel."});
    }
    QVERIFY(!real.RefreshTimer()->isActive());
    QVERIFY(!real.ProgressTimer()->isActive());
    // The label still has the number read before the counting ended and has not gone back to "--".
    QCOMPARE(real.EnterLabel()->text().toUInt(), entered);
}

namespace {

// A message handler is a plain function and cannot capture, so what it collects is kept outside
// the test.
QStringList g_emptyPaints;

// Local noon for the life of the object, whatever the hour here: the
// simulated people come and go by the local hour, so that near midnight the
// day's totals are all but empty and the chart's series lie on its bottom
// edge, one on another.
class LocalNoon
{
public:
    LocalNoon()
        : m_had(qEnvironmentVariableIsSet("TZ"))
        , m_before(qgetenv("TZ"))
    {
        // The whole hours are taken from UTC, which does not depend on the zone about to be
        // replaced.
        const int utcHour = QDateTime::currentDateTimeUtc().time().hour();
        // At 20 UTC east is -8 and the zone becomes "NOON8", where it is 20 - 8 = 12. At 3 UTC
        // east is 9 and the zone is "NOON-9", where it is 3 + 9 = 12.
        const int east = 12 - utcHour; // hours east of UTC that make it noon
        // POSIX counts hours west of UTC.
        qputenv("TZ", QByteArray("NOON") + QByteArray::number(-east));
        // Makes the C library read TZ again; setting the variable alone need not reach a zone it
        // has already taken in.
        tzset();
    }
    ~LocalNoon()
    {
        // qgetenv() gives an empty array both for an empty variable and for one that is not set,
        // so m_had decides whether TZ is written back or removed.
        if (m_had)
            qputenv("TZ", m_before);
        else
            qunsetenv("TZ");
        tzset();
    }
    // A copy would put the old zone back at its own end, while the first object still counts on
    // noon.
    LocalNoon(const LocalNoon&) = delete;
    LocalNoon& operator=(const LocalNoon&) = delete;

private:
    bool m_had;
    QByteArray m_before;
};
// The handler that was there before; messages are passed on to it and it is installed again at the
// end of the test.
QtMessageHandler g_passengerPrevious = nullptr;

// The pixels of any of the colours in a widget's picture.
int pixelsOf(QWidget* w, const QList<QColor>& colours)
{
    // Dropping the alpha channel makes the pixels comparable with the skin's opaque colours. The
    // match is exact, so a pixel blended at a smoothed edge is not counted.
    const QImage img = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            n += colours.contains(QColor(img.pixel(x, y))) ? 1 : 0;
    return n;
}

} // namespace

// The real-time chart draws what is counted: a marker for the first
// result, a line from the second on, in the skin's colours; and a chart
// on a page that a window lays out while the page is hidden never paints
// into empty buffers.
void PassengerReportTest::realtimeChartDraws()
{
    HalvernTest::FakeClock clock;
    // Set before the pages are made, so that the day they count is a day of this zone.
    const LocalNoon noon;
    QCOMPARE(QTime::currentTime().hour(), 12);
    g_emptyPaints.clear();
    g_passengerPrevious = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext& context, const QString& text) {
            if (text.contains(QLatin1String("inactive painter")))
                g_emptyPaints << text;
            g_passengerPrevious(type, context, text);
        });
    // The first widget added is the one shown, so the page behind it gets its size from the window
    // while it stays hidden.
    QStackedWidget host;
    host.addWidget(new QWidget);
    auto* hidden = new PassengerForm;
    host.addWidget(hidden);
    hidden->RefreshPage();
    host.resize(1280, 800);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    // Forces a paint of the whole window, so that a message about a bad paint comes while the
    // handler is listening.
    host.grab();

    PassengerForm page;
    page.RefreshPage();
    page.resize(1280, 800);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    PassengerReal* real = page.Realtime();
    CustomPlotReal* chart = real->Chart();
    // Late in the day everyone counted in has left: the three series then
    // lie on one another and the last drawn hides the others, so what the
    // chart draws is counted in all three colours.
    StyleSheet* skin = StyleSheet::GetInstance();
    const QList<QColor> series = {skin->GetColor(111), skin->GetColor(112), skin->GetColor(113)};
    // None of the three colours may be in the picture before the first result; otherwise the
    // counts below would not belong to the series.
    QCOMPARE(pixelsOf(chart, series), 0);
    real->Panel()->SetCheckedItems({m_cam1}, TREE_NODE_CHANNEL);
    real->CountButton()->click();
    QVERIFY(pollUntil(clock, real->SearchId(), [&] { return chart->graph(0)->dataCount() == 1; }));
    const int marker = pixelsOf(chart, series);
    QVERIFY2(marker > 0, "the first result draws nothing");
    // Stands for the refresh timer's next tick and starts a second search without waiting for its
    // interval. The search id is read again below because the tick has changed it.
    emit real->RefreshTimer()->timeout();
    QVERIFY(pollUntil(clock, real->SearchId(), [&] { return chart->graph(0)->dataCount() == 2; }));
    QCOMPARE(chart->graph(0)->data()->at(1)->value, real->EnterLabel()->text().toDouble());
    // Another single marker would add few pixels; the margin of 20 asks for the line between the
    // two samples.
    QVERIFY(pixelsOf(chart, series) > marker + 20);
    // Put back before the last comparison, which would leave the method on a mismatch.
    qInstallMessageHandler(g_passengerPrevious);
    QCOMPARE(g_emptyPaints, QStringList());
}

void PassengerReportTest::realtimeTickEndsThePolledSearch()
{
    HalvernTest::FakeClock clock;
    PassengerReal real;
    real.Panel()->SetCheckedItems({m_cam1}, TREE_NODE_CHANNEL);
    real.CountButton()->click();
    QVERIFY(real.ProgressTimer()->isActive());
    const long long first = real.SearchId();
    // The log is counted before the tick, since earlier searches may have left the same line in
    // it.
    const int before = realLogLines("Stop last searching");
    // The refresh tick comes while the first search is still polled.
    emit real.RefreshTimer()->timeout();
    QCOMPARE(realLogLines("Stop last searching"), before + 1);
    QVERIFY(real.SearchId() != first);
    QVERIFY(real.ProgressTimer()->isActive());
    // The stopped search is gone from the library.
    unsigned progress = 0;
    QVERIFY(lib()->AvGetTreafficSearchPro(first, progress) != 0);
    QVERIFY(pollUntil(clock, real.SearchId(),
                      [&] { return real.EnterLabel()->text() != QStringLiteral("--"); }));
    // A tick between two searches stops nothing.
    emit real.RefreshTimer()->timeout();
    // The search before this tick had ended, so there was nothing to stop and the count of log
    // lines stays as it was.
    QCOMPARE(realLogLines("Stop last searching"), before + 1);

    // Count again with the same channels: no new search, the chart keeps its samples.
    QVERIFY(pollUntil(clock, real.SearchId(), [&] { return !real.ProgressTimer()->isActive(); }));
    const long long last = real.SearchId();
    const int samples = real.Chart()->Samples().size();
    // The tree's rebuild for the counting marks kept the ticks.
    QTRY_VERIFY(countingMarked(real, m_cam1));
    real.CountButton()->click();
    QCOMPARE(real.SearchId(), last);
    QCOMPARE(real.Chart()->Samples().size(), samples);
    QVERIFY(!real.ProgressTimer()->isActive());

    // The page's reset leaves no search and no timer running.
    real.Panel()->SetCheckedItems({m_cam2}, TREE_NODE_CHANNEL);
    real.CountButton()->click();
    QVERIFY(real.ProgressTimer()->isActive());
    const long long running = real.SearchId();
    real.ResetRealtime();
    QVERIFY(!real.ProgressTimer()->isActive());
    QVERIFY(!real.RefreshTimer()->isActive());
    QVERIFY(lib()->AvGetTreafficSearchPro(running, progress) != 0);
    QCOMPARE(real.EnterLabel()->text(), QStringLiteral("--"));
    // The axis goes back to the top it has without any result.
    QCOMPARE(real.YMaxLabel()->text(), QStringLiteral("10"));
}

void PassengerReportTest::realtimeCountingMarks()
{
    HalvernTest::FakeClock clock;
    PassengerReal real;
    real.RefreshRealtime();
    // The tree has been built by the refresh above, and no counting has begun yet.
    QVERIFY(!countingMarked(real, m_cam1));
    real.Panel()->SetCheckedItems({m_cam1}, TREE_NODE_CHANNEL);
    real.CountButton()->click();
    // The marks follow at the tree's next rebuild, which comes before the
    // search's first poll.
    clock.advance(kPollMs);
    QTRY_VERIFY(countingMarked(real, m_cam1));
    QVERIFY(!countingMarked(real, m_cam2));

    // The old choice is cleared first, so that Camera 02 alone is counted and the mark on Camera
    // 01 has to go.
    real.Panel()->ClearChecked();
    real.Panel()->SetCheckedItems({m_cam2}, TREE_NODE_CHANNEL);
    real.CountButton()->click();
    clock.advance(kPollMs);
    QTRY_VERIFY(countingMarked(real, m_cam2));
    QVERIFY(!countingMarked(real, m_cam1));

    // Ends the counting without a new one taking its place; the mark leaves with the tree's next
    // rebuild, as it came.
    real.ResetRealtime();
    clock.advance(kPollMs);
    QTRY_VERIFY(!countingMarked(real, m_cam2));
}

void PassengerReportTest::realtimeScreenPlaysAndMarks()
{
    PassengerForm page;
    page.resize(1280, 800);
    page.show();
    page.RefreshPage();
    PassengerReal& real = *page.Realtime();
    LiveVideoManager* screen = real.Screen();
    QCOMPARE(screen->ScreenId(), 7);
    // A reference to the live record of what this page plays, so it can be read again after each
    // step.
    const PlayingWindows& playing = PlayingWindowsOf(PlayingPage::PeopleCounting);
    QVERIFY(!playingMarked(real, m_cam1));

    // A double click plays the camera in the selected pane and marks it.
    screen->SetSelPane(0);
    doubleClickChannel(real, m_cam1);
    QTRY_COMPARE(screen->Pane(0)->GetStatusInfo()->nPlayStatus, 2);
    QCOMPARE(screen->Pane(0)->GetStatusInfo()->lChnId, m_cam1);
    QTRY_VERIFY(playingMarked(real, m_cam1));
    // Counting needs no pane, and playing counts nothing.
    QVERIFY(!real.RefreshTimer()->isActive());

    // The same camera in a second pane.
    screen->SetSelPane(1);
    doubleClickChannel(real, m_cam1);
    // at() throws for a channel that is not in the map, and QTRY_COMPARE asks repeatedly while the
    // pane is still being added; hence the count() before it. The value 2 is the number of panes
    // that play the camera.
    QTRY_COMPARE(playing.Channels().count(m_cam1) ? playing.Channels().at(m_cam1).size() : 0, 2);

    // Closing one pane keeps the mark, closing the other removes it.
    screen->Pane(0)->OnClickClose();
    QTRY_COMPARE(playing.Channels().at(m_cam1).size(), 1);
    QVERIFY(playingMarked(real, m_cam1));
    // The test does not assume that the camera stays in pane 1 after pane 0 was closed: it asks
    // pane 1 and otherwise takes pane 0.
    const int paneWithCamera = screen->Pane(1)->GetStatusInfo()->lChnId == m_cam1 ? 1 : 0;
    screen->Pane(paneWithCamera)->OnClickClose();
    QTRY_VERIFY(!playingMarked(real, m_cam1));
    QVERIFY(!playing.IsPlaying(m_cam1));

    // Closing the page's tab closes every pane.
    screen->SetSelPane(0);
    doubleClickChannel(real, m_cam2);
    QTRY_VERIFY(playingMarked(real, m_cam2));
    page.ResetPage();
    QTRY_VERIFY(playing.Channels().empty());
}

void PassengerReportTest::realtimePlayBar()
{
    PassengerReal real;
    real.resize(1280, 800);
    real.show();
    QVERIFY(QTest::qWaitForWindowExposed(&real));
    PassengerRealPlayCtrl* bar = real.PlayCtrl();
    PlayCtrlLayout* chooser = bar->LayoutChooser();

    // The chooser opens above the button, 6 pixels clear of it.
    QVERIFY(chooser->isHidden());
    bar->LayoutButton()->click();
    QVERIFY(!chooser->isHidden());
    const int buttonTop = bar->LayoutButton()->mapToGlobal(QPoint(0, 0)).y();
    // QRect::bottom() is the last row inside the rectangle: with the button's top at 700 the
    // chooser ends in row 694. Its geometry is compared with global coordinates, so the chooser
    // has to be a window of its own.
    QCOMPARE(chooser->geometry().bottom(), buttonTop - 6);
    QCOMPARE(chooser->geometry().left(), bar->LayoutButton()->mapToGlobal(QPoint(0, 0)).x());
    bar->LayoutButton()->click();
    QVERIFY(chooser->isHidden());

    // A choice changes the screen's layout and closes the chooser.
    bar->LayoutButton()->click();
    // Checked first because value() would give a null pointer for a layout that is not among the
    // choices. The next line makes sure that choosing 0 is a real change.
    QVERIFY(chooser->Items().contains(0));
    QVERIFY(real.Screen()->Layout() != 0);
    chooser->Items().value(0)->m_button->click();
    QCOMPARE(real.Screen()->Layout(), 0);
    QVERIFY(chooser->isHidden());

    // Close All Windows stops what plays.
    real.Screen()->SetSelPane(0);
    // Plays directly through the screen; the bar's button must also stop what was not started from
    // the tree.
    real.Screen()->OnPlayStream(m_cam1, 0, false, true);
    QTRY_COMPARE(real.Screen()->Pane(0)->GetStatusInfo()->nPlayStatus, 2);
    bar->CloseAllButton()->click();
    QTRY_COMPARE(real.Screen()->Pane(0)->GetStatusInfo()->nPlayStatus, 0);
}

void PassengerReportTest::realtimeBarPicturesInEitherSkin_data()
{
    HalvernTest::addSkinSheetRows();
}

// The bar's buttons have no text: each skin gives each its picture at the
// bar's button size (Close All Windows was a blank wide button).
void PassengerReportTest::realtimeBarPicturesInEitherSkin()
{
    QFETCH(QString, sheet);
    const QString text = HalvernTest::skinSheet(sheet);
    // Without a sheet there would be no skin to test.
    QVERIFY(!text.isEmpty());
    QWidget window;
    window.setStyleSheet(text);
    auto* real = new PassengerReal(&window);
    auto* box = new QVBoxLayout(&window);
    box->addWidget(real);
    window.resize(1280, 720);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    PassengerRealPlayCtrl* bar = real->PlayCtrl();
    // The braces need one common type, so both buttons are cast to their base class.
    for (QPushButton* b : {static_cast<QPushButton*>(bar->LayoutButton()),
                           static_cast<QPushButton*>(bar->CloseAllButton())}) {
        QVERIFY2(HalvernTest::drawsPicture(b), qPrintable(b->objectName()));
        QVERIFY2(b->width() == 32, qPrintable(b->objectName()));
    }
}

// "bar" presses the play bar's button, "pane" sends the screen's own signal and "escape" releases
// the key. The rows pair the ways in with the ways out.
void PassengerReportTest::realtimeFullScreen_data()
{
    QTest::addColumn<QString>("enterBy");
    QTest::addColumn<QString>("leaveBy");
    QTest::newRow("bar, Escape") << "bar"
                                 << "escape";
    QTest::newRow("bar, bar") << "bar"
                              << "bar";
    QTest::newRow("pane, pane") << "pane"
                                << "pane";
}

void PassengerReportTest::realtimeFullScreen()
{
    QFETCH(QString, enterBy);
    QFETCH(QString, leaveBy);
    PassengerForm page;
    page.resize(1000, 700);
    page.show();
    PassengerReal* real = page.Realtime();
    QSignalSpy spy(&page, &PageForm::sig_full_screen);
    VideoCtrlPanelBtn* button = real->PlayCtrl()->FullScreenButton();
    auto act = [&](const QString& by) {
        if (by == QLatin1String("bar"))
            button->click();
        else if (by == QLatin1String("pane"))
            emit real->Screen()->sig_full_screen();
        else
            releaseKey(real, Qt::Key_Escape);
    };

    // Escape does nothing outside full screen.
    releaseKey(real, Qt::Key_Escape);
    QVERIFY(!real->IsFullScreen());

    act(enterBy);
    QVERIFY(real->IsFullScreen());
    // The button has to follow the state even when full screen was entered from a pane and the
    // button was not pressed.
    QVERIFY(button->isChecked());
    QCOMPARE(button->toolTip(), QStringLiteral("Exit Full Screen"));
    // The channel panel's parent is hidden, not the panel itself, so the check is made one level
    // up.
    QVERIFY(real->Panel()->parentWidget()->isHidden());
    // The signal for entering may come through the event loop, so it is waited for. On leaving, it
    // has to be there as soon as the call returns.
    QTRY_COMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).value<TAB_PAGE_E>(), TAB_PAGE_PASSENGER);
    QCOMPARE(spy.at(0).at(1).toBool(), true);
    // In full screen the tab is a window of its own; after leaving it is a child of the page
    // again.
    QVERIFY(real->isWindow());

    act(leaveBy);
    QVERIFY(!real->IsFullScreen());
    QVERIFY(!button->isChecked());
    QCOMPARE(button->toolTip(), QStringLiteral("Full Screen"));
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(1).at(1).toBool(), false);
    QVERIFY(!real->isWindow());
    QVERIFY(!real->Panel()->parentWidget()->isHidden());

    // A page reset (a logout) in full screen puts the tab back in the page.
    act(enterBy);
    QTRY_COMPARE(spy.count(), 3);
    page.ResetPage();
    QVERIFY(!real->IsFullScreen());
    QVERIFY(!real->isWindow());
    QVERIFY(!button->isChecked());
    QVERIFY(!real->Panel()->parentWidget()->isHidden());
}

// The right is tested on both tabs with a user who may only view live video. The account is added
// while the administrator is still logged in, and the sessions are changed after that.
void PassengerReportTest::countingNeedsItsRight()
{
    CUserBean u;
    u.name = "no-counting";
    u.password = "Count-Pw-123";
    u.level = USER_LEVEL_OPERATOR;
    u.menuRights = {SvcRight::LIVE_VIEW};
    QCOMPARE(lib()->UserAddElement(u), 0);
    QCOMPARE(lib()->SessionLogout(), 0);
    QCOMPARE(lib()->SessionLogin(u.name.c_str(), u.password.c_str(), 0), 0);
    const QString refused = TxtErrCode::GetInstance()->GetErrText(SvcErr::NO_PERMISSION);
    // An empty text here would make the comparisons below worthless.
    QVERIFY(!refused.isEmpty());

    PassengerForm page;
    page.RefreshPage();
    PassengerReal* real = page.Realtime();
    real->Panel()->SetCheckedItems({m_cam1}, TREE_NODE_CHANNEL);
    {
        HalvernTest::PopCollector pops(&m_host);
        real->CountButton()->click();
        QCOMPARE(pops.all(), QStringList{refused});
    }
    QVERIFY(!real->ProgressTimer()->isActive());
    QCOMPARE(real->EnterLabel()->text(), QStringLiteral("--"));

    PassengerReport* report = page.Report();
    {
        HalvernTest::PopCollector pops(&m_host);
        // The refusal comes within the click: count() returns false because no search has begun,
        // and the message is already collected.
        QVERIFY(!count(*report, {m_cam1}, 1, QDateTime(QDate(2025, 3, 12), QTime(8, 0)),
                       QDateTime(QDate(2025, 3, 12), QTime(10, 0))));
        QCOMPARE(pops.all(), QStringList{refused});
    }
    QVERIFY(!report->Searching());
    page.ResetPage();
    // Gives the session back to the administrator, as initTestCase() left it.
    QCOMPARE(lib()->SessionLogout(), 0);
    QCOMPARE(HalvernTest::loginAdmin(), 0);
}

void PassengerReportTest::cleanupTestCase()
{
    // The pop-ups go first, while m_host and the library still exist; the service manager is
    // deleted after them.
    PopInfo::Release();
    CServiceManager::DelInstance();
}

// Supplies the program's entry point for this class. Q_OBJECT stands in a source file here, so the
// generated moc code is included below, after the class it belongs to.
HALVERN_TEST_MAIN(PassengerReportTest)
#include "tst_passenger_report.moc"
