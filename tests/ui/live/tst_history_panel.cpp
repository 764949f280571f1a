// The play history panel: what the library's history lists, stale channels
// dropped from it, replay with the whole channel id, offline channels not
// replayed, clearing.

#include "library_under_test.h"
#include "test_env.h"

#include "live/history_panel.h"
#include "widgets/treemodel.h"
#include "widgets/treeviewex.h"

#include "sim_site.h"

#include <QtTest>

using HalvernTest::lib;

namespace {

// The panel's model keeps one top-level row, the folder that holds the records. Clearing the
// history leaves that row in place, so this index can be used on an emptied panel too.
QModelIndex folderOf(HistoryPanel& panel)
{
    return panel.Model()->index(0, 0);
}

// Reads the ids back from the tree nodes in row order, as full 64-bit values. A folder without
// rows gives an empty list.
QList<qint64> shownIds(HistoryPanel& panel)
{
    QList<qint64> ids;
    TreeModel* m = panel.Model();
    const QModelIndex folder = folderOf(panel);
    for (int r = 0; r < m->rowCount(folder); ++r)
        ids << TreeIdToInt64(m->ItemOf(m->index(r, 0, folder))->bean.id);
    return ids;
}

} // namespace

class TestHistoryPanel : public QObject
{
    Q_OBJECT

    CHN_ID online = -1;
    CHN_ID offline = -1;

private slots:
    void initTestCase()
    {
        HalvernTest::writeSite({{QStringLiteral("Cameras"), 4},
                                {QStringLiteral("OfflineCameras"), QStringLiteral("4")}});
        QCOMPARE(lib()->StartupService(), 0);
        QCOMPARE(HalvernTest::loginAdmin(), 0);
        online = HalvernTest::firstChannelOf("Camera 01");
        offline = HalvernTest::firstChannelOf("Camera 04");
        QVERIFY(online > 0 && offline > 0);
    }
    void cleanupTestCase()
    {
        lib()->CleanupService();
        CServiceManager::DelInstance();
    }
    // Qt Test runs this before each test function. The history belongs to the library and outlives
    // a panel, so records left by one test would otherwise show up in the next.
    void init() { lib()->HisDelHistoryAllItems(); }

    void staleChannelsLeaveTheHistory()
    {
        HistoryPanel panel;
        // Has the width of a real id (high half 0x7ff0, low half 1), but the site has no such
        // channel.
        const CHN_ID unknown = 0x7ff000000001LL;
        std::list<CHN_ID> played{online, unknown};
        panel.AddHistoryItems(played);
        QVERIFY(shownIds(panel).contains(online));
        QVERIFY(!shownIds(panel).contains(unknown));
        // The list handed to callers must lose the stale id as well, not just the tree.
        std::list<CHN_ID> kept;
        panel.GetHistoryList(kept);
        QVERIFY(std::find(kept.begin(), kept.end(), online) != kept.end());
        QVERIFY(std::find(kept.begin(), kept.end(), unknown) == kept.end());

        panel.DelAllRecords();
        QCOMPARE(panel.Model()->rowCount(), 1);
        QCOMPARE(shownIds(panel), QList<qint64>());
        // Clearing an already empty history must change nothing: the folder stays and is not added
        // twice.
        panel.DelAllRecords();
        QCOMPARE(panel.Model()->rowCount(), 1);
    }

    // A channel id cut to its low half names the channel's device, so the
    // replay would play another camera: the whole id must travel.
    void replayKeepsTheWholeChannelId()
    {
        // With an id that fits in 32 bits, a cut id would equal the whole one and the comparison
        // below would prove nothing.
        QVERIFY(online > 0xffffffffLL);
        HistoryPanel panel;
        std::list<CHN_ID> played{online, offline};
        panel.AddHistoryItems(played);
        QList<CHN_ID> replayed;
        connect(&panel, &HistoryPanel::play_live, this, [&replayed](CHN_ID c) { replayed << c; });
        TreeModel* m = panel.Model();
        const QModelIndex folder = folderOf(panel);
        for (int r = 0; r < m->rowCount(folder); ++r)
            panel.OnTreeItemDoubleClicked(m->index(r, 0, folder));
        panel.OnTreeItemDoubleClicked(folder);
        panel.OnTreeItemDoubleClicked(QModelIndex());
        // Every record, the folder and an invalid index were double-clicked, yet one signal is
        // expected. The exact comparison also catches a repeated emission.
        QCOMPARE(replayed, QList<CHN_ID>{online});
    }
};

HALVERN_TEST_MAIN(TestHistoryPanel)
#include "tst_history_panel.moc"
