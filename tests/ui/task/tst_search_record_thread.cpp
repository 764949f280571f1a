// The recording search of the multi-channel download: results grouped by
// channel in ascending id order whatever the order asked, channels without
// recordings or failing left out silently, device times per channel, and the
// table item that carries a 64-bit value.

#include "library_under_test.h"
#include "task/search_record_thread.h"

#include "service_manager.h"
#include "sim_site.h"
#include "skin/txt_rc.h"
#include "test_env.h"

#include <QtTest>

#include <algorithm>

using HalvernTest::lib;

namespace {} // namespace

// Runs real searches against the started service and compares the results with channels sorted out
// beforehand as online or offline. initTestCase() must find enough of both, since the search cases
// pick theirs from these lists. The results are read only after wait() has returned, when the
// search thread no longer writes them. The last case needs no search and checks the table item
// alone.
class SearchRecordThreadTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void groupsFoundRecordingsByChannel();
    void nothingFound();
    void itemKeepsItsValue_data();
    void itemKeepsItsValue();

private:
    QList<CHN_ID> m_online;
    QList<CHN_ID> m_offline;
};

void SearchRecordThreadTest::initTestCase()
{
    QCOMPARE(lib()->StartupService(), 0);
    QCOMPARE(HalvernTest::loginAdmin(), 0);
    std::list<long long> devices;
    lib()->DevGetDeviceList(DEVICE_TYPE_ENCODER, devices);
    for (long long dev : devices) {
        std::list<CChannelBean> chans;
        lib()->DevGetChannelList(dev, CHANNEL_TYPE_VIDEO, 0, chans);
        // Sorted by state: online channels are expected to have recordings, offline ones to give
        // none.
        for (const CChannelBean& c : chans)
            (SvcIsOnlineStatus(c.stateCode) ? m_online : m_offline).append(c.chnId);
    }
    // Three online channels make the order of the result worth checking; one offline channel is
    // needed as the silent one.
    QVERIFY(m_online.size() >= 3);
    QVERIFY(!m_offline.isEmpty());
}

void SearchRecordThreadTest::cleanupTestCase()
{
    lib()->CleanupService();
}

void SearchRecordThreadTest::groupsFoundRecordingsByChannel()
{
    RecordSearchCond cond;
    // Asked in descending order, with a silent channel, an unknown one and a
    // channel listed twice.
    QList<CHN_ID> online = m_online.mid(0, 3);
    std::sort(online.begin(), online.end(), std::greater<CHN_ID>());
    cond.channels = online;
    // Placed between two good channels, so the search has to go on past it.
    cond.channels.insert(1, m_offline.first());
    cond.channels.append(SvcMakeChannelId(9999, 1));
    // The second mention of a channel must not give a second group.
    cond.channels.append(online.first());
    const QDateTime now = QDateTime::currentDateTime();
    // From two hours ago to ten minutes ago, so the range lies wholly in the past.
    cond.start = now.addSecs(-2 * 3600);
    cond.end = now.addSecs(-600);
    SearchRecordThread thread(cond);
    thread.start();
    // wait() gives false when the thread is still running after 20 seconds.
    QVERIFY(thread.wait(20000));
    QCOMPARE(thread.ResultCode(), 0);
    // Three channels have recordings and this is still 1, so it tells whether something was found,
    // not how many.
    QCOMPARE(thread.Found(), 1);

    QList<CHN_ID> keys;
    for (const auto& entry : thread.FileResults())
        keys.append(entry.first);
    QList<CHN_ID> expected = online;
    std::sort(expected.begin(), expected.end());
    QCOMPARE(keys, expected);
    // Each channel's range in the time of its own device.
    for (const auto& entry : thread.FileResults()) {
        const RECORD_LIST& list = entry.second;
        QVERIFY(!list.empty());
        // The first recording begins exactly at the asked start and the last ends at the asked
        // end, both converted for that channel's device.
        QCOMPARE(list.front().begin, LocalToDevTime(entry.first, cond.start, 0));
        QCOMPARE(list.back().end, LocalToDevTime(entry.first, cond.end, 0));
        QCOMPARE(list.front().chnId, entry.first);
    }
}

void SearchRecordThreadTest::nothingFound()
{
    RecordSearchCond cond;
    cond.channels = {m_online.first(), m_offline.first()};
    const QDateTime now = QDateTime::currentDateTime();
    // The range lies in the future, so even the online channel has nothing recorded in it.
    cond.start = now.addDays(1);
    cond.end = now.addDays(2);
    SearchRecordThread thread(cond);
    thread.start();
    QVERIFY(thread.wait(20000));
    QCOMPARE(thread.Found(), 0);
    QVERIFY(thread.FileResults().empty());
}

void SearchRecordThreadTest::itemKeepsItsValue_data()
{
    QTest::addColumn<qint64>("value");
    QTest::newRow("negative") << qint64(-5);
    QTest::newRow("64-bit channel id") << qint64(SvcMakeChannelId(-3, 7));
    // The low 32 bits are all zero, so a value cut to an int would come back as 0.
    QTest::newRow("large") << (qint64(1) << 62);
}

void SearchRecordThreadTest::itemKeepsItsValue()
{
    QFETCH(qint64, value);
    QTableWidget table(1, 1);
    auto* item = new ByFileItem(value);
    item->SetText(QStringLiteral("Camera"));
    // The table takes ownership of the item and deletes it.
    table.setItem(0, 0, item);
    // Table items are not QObjects, so the type is restored with static_cast.
    QCOMPARE(static_cast<ByFileItem*>(table.item(0, 0))->value, value);
    QCOMPARE(item->GetText(), QString("Camera"));
}

HALVERN_TEST_MAIN(SearchRecordThreadTest)
#include "tst_search_record_thread.moc"
