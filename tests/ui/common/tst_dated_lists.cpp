// The per-date lists a playback pane keeps of tags and locks: a fetched day
// in key order with equal keys as they came, one record added in its place,
// and days not fetched told apart from fetched empty ones.

#include "common/dated_lists.h"
#include "test_env.h"

#include <QtTest>

namespace {

struct Mark
{
    int time;
    QString name;
};

using Marks = DatedLists<Mark, &Mark::time>;

QStringList Names(const std::list<Mark>& list)
{
    QStringList names;
    for (const Mark& m : list)
        names << m.name;
    return names;
}

const QDate kDay(2026, 3, 14);

} // namespace

class TestDatedLists : public QObject
{
    Q_OBJECT

private slots:
    void storedDayIsInKeyOrderWithTiesAsReceived()
    {
        Marks marks;
        const auto& kept = marks.Store(kDay, {{30, "c"}, {10, "a1"}, {20, "b"}, {10, "a2"}});
        QCOMPARE(Names(kept), (QStringList{"a1", "a2", "b", "c"}));
        std::list<Mark> out{{99, "stale"}};
        QVERIFY(marks.Lookup(kDay, out));
        QCOMPARE(Names(out), (QStringList{"a1", "a2", "b", "c"}));
    }

    void insertGoesAfterEqualAndEarlierKeys_data()
    {
        QTest::addColumn<int>("time");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("before all") << 5 << QStringList{"new", "a", "b1", "b2", "c"};
        QTest::newRow("after a tie") << 20 << QStringList{"a", "b1", "b2", "new", "c"};
        QTest::newRow("after all") << 40 << QStringList{"a", "b1", "b2", "c", "new"};
    }

    void insertGoesAfterEqualAndEarlierKeys()
    {
        QFETCH(int, time);
        QFETCH(QStringList, names);
        Marks marks;
        marks.Store(kDay, {{10, "a"}, {20, "b1"}, {20, "b2"}, {30, "c"}});
        QCOMPARE(Names(marks.Insert(kDay, {time, "new"})), names);
        QCOMPARE(Names(*marks.Find(kDay)), names);
    }

    void unfetchedDayIsNotAnEmptyOne()
    {
        Marks marks;
        std::list<Mark> out;
        QVERIFY(!marks.Lookup(kDay, out));
        QVERIFY(!marks.Contains(kDay));
        QVERIFY(!marks.Find(kDay));

        marks.Store(kDay, {});
        QVERIFY(marks.Lookup(kDay, out));
        QVERIFY(out.empty());
        QVERIFY(!marks.Contains(kDay.addDays(1)));

        // A record added to a day never fetched starts that day's list.
        marks.Insert(kDay.addDays(1), {7, "x"});
        QCOMPARE(Names(*marks.Find(kDay.addDays(1))), QStringList{"x"});

        marks.Clear();
        QVERIFY(!marks.Contains(kDay));
        QVERIFY(!marks.Contains(kDay.addDays(1)));
    }
};

HALVERN_TEST_MAIN(TestDatedLists)
#include "tst_dated_lists.moc"
