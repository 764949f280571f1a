// The patrol route point table: moving rows carries their presets, dwell
// times and checks; the row limit; collecting refuses empty, invalid and
// too many points instead of saving them cut or copied.

#include "library_under_test.h"
#include "pop_reader.h"
#include "sim_site.h"
#include "test_env.h"

#include "ptz/patrol_point_table.h"
#include "widgets/custom_table_wdt.h"
#include "widgets/line_edit_ex.h"

#include <QCheckBox>
#include <QtTest>

using HalvernTest::lib;

using HalvernTest::popText;
using HalvernTest::resetPop;

namespace {

// Numbers the points from 0 in list order and gives each its own dwell time, so a moved point can
// be recognised by it: routeOf({1, 2}) yields preset 1 with dwell 10 and preset 2 with dwell 11.
CCruiseBean routeOf(const QList<int>& presets)
{
    CCruiseBean r;
    r.id = 1;
    r.name = "R";
    int i = 0;
    for (int p : presets) {
        CTrackBean t;
        t.index = i;
        t.presetId = p;
        // The increment has to come last: the index above and the dwell time use the same i, so
        // the third point gets index 2 and dwell 12.
        t.dwellTime = 10 + i++;
        r.points.push_back(t);
    }
    return r;
}

// Reads the presets back from the row widgets, top to bottom, so one comparison covers the number
// of rows as well as their order.
QList<int> order(const PatrolPointTable& t)
{
    QList<int> out;
    for (int r = 0; r < t.RowCount(); ++r)
        out << t.Row(r)->PresetNumber();
    return out;
}

} // namespace

class PatrolPointTableTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void moves_data();
    void moves();
    void movesCarryDwellAndCheck();
    void rowLimitAndCollecting();
    void deleteCheckedRows();
    void cleanupTestCase();

private:
    CHN_ID m_ptz = -1;
    // Parent of the tables and pops of all the tests. As a QWidget member it needs the application
    // object to exist before the test object is made.
    QWidget m_host;
};

void PatrolPointTableTest::initTestCase()
{
    HalvernTest::writeSite(
        {{QStringLiteral("Cameras"), 8}, {QStringLiteral("OfflineCameras"), QString()}});
    QCOMPARE(lib()->StartupService(), 0);
    QCOMPARE(HalvernTest::loginAdmin(), 0);
    m_ptz = HalvernTest::firstChannelOf("Camera 04");
    QVERIFY(m_ptz > 0);
    // Presets P1 to P6 cover the numbers that the move rows load, so each of those points names a
    // preset the camera has.
    for (int id = 1; id <= 6; ++id) {
        CResourceBean p;
        p.id = id;
        p.name = "P" + std::to_string(id);
        QCOMPARE(lib()->PtzSetPreset(m_ptz, p), 0);
    }
    m_host.resize(800, 600);
}

void PatrolPointTableTest::moves_data()
{
    QTest::addColumn<QList<int>>("start");
    QTest::addColumn<QString>("move");
    QTest::addColumn<int>("row");
    QTest::addColumn<QList<int>>("result");
    const QList<int> six{1, 2, 3, 4, 5, 6};
    // Row 4 counts from 0 and holds preset 5; it goes to the front and the rows above it slide
    // down by one.
    QTest::newRow("top of row 4") << six << "top" << 4 << QList<int>{5, 1, 2, 3, 4, 6};
    QTest::newRow("bottom of row 1")
        << QList<int>{1, 2, 3, 4} << "bottom" << 1 << QList<int>{1, 3, 4, 2};
    QTest::newRow("up") << six << "up" << 2 << QList<int>{1, 3, 2, 4, 5, 6};
    QTest::newRow("down") << six << "down" << 2 << QList<int>{1, 2, 4, 3, 5, 6};
    // At the edges there is nowhere to go, so the order has to stay as it was.
    QTest::newRow("up on the first") << six << "up" << 0 << six;
    QTest::newRow("down on the last") << six << "down" << 5 << six;
    QTest::newRow("bottom on the last") << six << "bottom" << 5 << six;
}

void PatrolPointTableTest::moves()
{
    QFETCH(QList<int>, start);
    QFETCH(QString, move);
    QFETCH(int, row);
    QFETCH(QList<int>, result);
    CustomTableWdt tableWidget(&m_host);
    PatrolPointTable t(&tableWidget);
    t.SetChannel(m_ptz);
    t.LoadPoints(routeOf(start));
    // Checked before the move, so that a bad load is not taken for a bad move.
    QCOMPARE(order(t), start);
    if (move == QLatin1String("top"))
        t.MoveTop(row);
    else if (move == QLatin1String("bottom"))
        t.MoveBottom(row);
    else if (move == QLatin1String("up"))
        t.MoveUp(row);
    else
        t.MoveDown(row);
    QCOMPARE(order(t), result);
}

void PatrolPointTableTest::movesCarryDwellAndCheck()
{
    CustomTableWdt tableWidget(&m_host);
    PatrolPointTable t(&tableWidget);
    t.SetChannel(m_ptz);
    t.LoadPoints(routeOf({1, 2}));
    // Polled, since the presets may arrive only while the event loop runs.
    QTRY_VERIFY(t.PresetsKnown());
    t.Row(0)->checkBox->setChecked(true);
    // A preset added since row 1's list was filled: row 0 does not list it.
    CResourceBean late;
    late.id = 9;
    late.name = "Late";
    QCOMPARE(lib()->PtzSetPreset(m_ptz, late), 0);
    t.Row(1)->getPresetList();
    QTRY_VERIFY(!t.Row(1)->reading);
    t.Row(1)->SelectPreset(9);
    // Preset 9 moves into row 0, whose own list was filled without it. The move therefore has to
    // bring the choice along and not just look the number up there.
    t.MoveUp(1);
    QCOMPARE(order(t), (QList<int>{9, 1}));
    QCOMPARE(t.Row(0)->dwellEdit->text(), QStringLiteral("11"));
    QCOMPARE(t.Row(1)->dwellEdit->text(), QStringLiteral("10"));
    QVERIFY(!t.Row(0)->checkBox->isChecked());
    QVERIFY(t.Row(1)->checkBox->isChecked());
    QVERIFY(t.CollectPoints());
    QCOMPARE(int(t.CollectedPoints().size()), 2);
    QCOMPARE(t.CollectedPoints().front().presetId, 9);
    // Indexes are given anew by position: this point was loaded as index 1 and is collected as 0.
    QCOMPARE(t.CollectedPoints().front().index, 0);
    QCOMPARE(t.CollectedPoints().back().dwellTime, 10);
    // The camera is shared with the tests that follow, so the extra preset is taken off again.
    QCOMPARE(lib()->PtzDelPreset(m_ptz, 9), 0);
}

void PatrolPointTableTest::rowLimitAndCollecting()
{
    resetPop(&m_host);
    CustomTableWdt tableWidget(&m_host);
    PatrolPointTable t(&tableWidget);
    t.SetChannel(m_ptz);
    QCOMPARE(t.RowLimit(), 32);
    t.AddRow();
    QCOMPARE(t.RowCount(), 1);
    // A new row has a valid dwell time but no preset, which is why collecting it fails on the
    // preset.
    QCOMPARE(t.Row(0)->presetCombo->currentIndex(), -1);
    QCOMPARE(t.Row(0)->dwellEdit->text(), QStringLiteral("10"));
    QVERIFY(!t.CollectPoints());
    QCOMPARE(popText(), QStringLiteral("The preset cannot be empty."));

    // Starts at 1 because one row is there already; 31 more reach the limit of 32.
    for (int i = 1; i < 32; ++i)
        t.AddRow();
    QCOMPARE(t.RowCount(), 32);
    resetPop(&m_host);
    t.AddRow();
    QCOMPARE(t.RowCount(), 32);
    QCOMPARE(popText(), QStringLiteral("Up to 32 presets are allowed."));

    // A loaded route longer than allowed is refused whole.
    QList<int> many;
    // The remainder keeps the presets within 1 to 6, so the count of 33 is the only thing wrong
    // with the route.
    for (int i = 0; i < 33; ++i)
        many << 1 + i % 6;
    t.LoadPoints(routeOf(many));
    // Loading does not apply the row limit that AddRow keeps; CollectPoints is where the long
    // route is stopped.
    QCOMPARE(t.RowCount(), 33);
    resetPop(&m_host);
    QVERIFY(!t.CollectPoints());
    QCOMPARE(popText(), QStringLiteral("Up to 32 presets are allowed."));
    QVERIFY(t.CollectedPoints().empty());

    // Points outside 1 to 255 are not loaded; a dwell past the range is clamped.
    CCruiseBean odd = routeOf({1, 300, 2});
    odd.points.front().dwellTime = 5000;
    // Loading replaces the 33 rows from before, as the order of just two presets shows.
    t.LoadPoints(odd);
    QCOMPARE(order(t), (QList<int>{1, 2}));
    QVERIFY(t.CollectPoints());
    QCOMPARE(t.CollectedPoints().front().dwellTime, 1800);
}

void PatrolPointTableTest::deleteCheckedRows()
{
    CustomTableWdt tableWidget(&m_host);
    PatrolPointTable t(&tableWidget);
    t.SetChannel(m_ptz);
    resetPop(&m_host);
    t.LoadPoints(routeOf({1, 2, 3, 4, 5}));
    t.DeleteCheckedRows();
    QCOMPARE(popText(), QStringLiteral("Please select at least one item."));
    QCOMPARE(t.RowCount(), 5);
    t.Row(1)->checkBox->setChecked(true);
    t.Row(3)->checkBox->setChecked(true);
    // Both checked rows go in one call. Deleting row 1 shifts the later rows up, so removing index
    // 3 afterwards would leave 1, 3, 4 and not the expected 1, 3, 5.
    t.DeleteCheckedRows();
    QCOMPARE(order(t), (QList<int>{1, 3, 5}));
    t.DeleteRow(0);
    QCOMPARE(order(t), (QList<int>{3, 5}));
    QCOMPARE(t.Table()->rowCount(), 2);
}

void PatrolPointTableTest::cleanupTestCase()
{
    lib()->CleanupService();
    CServiceManager::DelInstance();
}

HALVERN_TEST_MAIN(PatrolPointTableTest)
#include "tst_patrol_point_table.moc"
