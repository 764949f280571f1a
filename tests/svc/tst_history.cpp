// Play history: newest first, each channel once, a bounded length, and a
// saved history added back comes out as it was.

#include "service_manager.h"
#include "sim_site.h"
#include "test_env.h"

#include <QtTest>

// Drives the history calls of the shared CServiceManager instance, which is started and logged in
// once for the whole run. Tests write through add and read back through list. init empties the
// history before each test function and each data row, so no case sees ids left by another.
class HistoryTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void order_data();
    void order();
    void savedHistoryRoundTrips();
    void lengthIsBounded();
    void removingItems();
    void cleanupTestCase();

private:
    static std::list<long long> list()
    {
        // The 999 must be gone after the call: if results were appended to the caller's list, the
        // emptiness check in init would fail.
        std::list<long long> ids{999};
        CServiceManager::GetInstance()->HisGetHistoryList(ids);
        return ids;
    }
    static void add(std::list<long long> ids)
    {
        QCOMPARE(CServiceManager::GetInstance()->HisAddHistoryItems(ids), 0);
    }
};

using Calls = QList<QList<qlonglong>>;
using Ids = QList<qlonglong>;

void HistoryTest::initTestCase()
{
    QCOMPARE(CServiceManager::GetInstance()->StartupService(), 0);
    QCOMPARE(HalvernTest::loginAdmin(), 0);
}

void HistoryTest::init()
{
    QCOMPARE(CServiceManager::GetInstance()->HisDelHistoryAllItems(), 0);
    QVERIFY(list().empty());
}

void HistoryTest::order_data()
{
    QTest::addColumn<Calls>("calls");
    QTest::addColumn<Ids>("expected");
    QTest::newRow("newest first") << Calls{{1}, {2}, {3}} << Ids{3, 2, 1};
    // The front of a list ends up on top: 1, then {2, 3}, gives 2, 3, 1.
    QTest::newRow("a list is newest first") << Calls{{1}, {2, 3}} << Ids{2, 3, 1};
    QTest::newRow("played again moves up") << Calls{{1}, {2}, {3}, {1}} << Ids{1, 3, 2};
    // The first 4 fixes the place; going by the last one would give 5, 4.
    QTest::newRow("repeats in one list") << Calls{{4, 5, 4}} << Ids{4, 5};
    QTest::newRow("negative ids ignored") << Calls{{-1, 6}} << Ids{6};
}

void HistoryTest::order()
{
    QFETCH(Calls, calls);
    QFETCH(Ids, expected);
    for (const QList<qlonglong>& c : calls)
        add(std::list<long long>(c.begin(), c.end()));
    const std::list<long long> got = list();
    QCOMPARE(Ids(got.begin(), got.end()), expected);
}

void HistoryTest::savedHistoryRoundTrips()
{
    add({11});
    add({12});
    add({13});
    const std::list<long long> saved = list();
    QCOMPARE(CServiceManager::GetInstance()->HisDelHistoryAllItems(), 0);
    // saved holds 13, 12, 11 and goes back in one call; added one id at a time in that order, it
    // would come out reversed.
    add(saved);
    QCOMPARE(list(), saved);
}

void HistoryTest::lengthIsBounded()
{
    for (long long i = 1; i <= 70; ++i)
        add({i});
    const std::list<long long> got = list();
    // Ids 1 to 6, the oldest, drop out of the 70 added, leaving 70 down to 7.
    QCOMPARE(int(got.size()), 64);
    QCOMPARE(got.front(), 70LL);
    QCOMPARE(got.back(), 7LL);
}

void HistoryTest::removingItems()
{
    add({1, 2, 3, 4});
    std::list<long long> stale{2, 4, 77};
    // 77 was never added, and the call must still return 0 and remove 2 and 4.
    QCOMPARE(CServiceManager::GetInstance()->HisDelHistoryItem(stale), 0);
    QCOMPARE(list(), (std::list<long long>{1, 3}));
}

void HistoryTest::cleanupTestCase()
{
    CServiceManager::DelInstance();
}

HALVERN_TEST_MAIN(HistoryTest)
#include "tst_history.moc"
