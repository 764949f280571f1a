// The locked-recording list: rows per channel, presses and double clicks
// that play and show a lock, unlocking, selecting and removing locks.

#include "../trees/tree_test_util.h"
#include "pane/video_background.h"
#include "playback/playback_lock_file.h"
#include "sim_site.h"
#include "test_env.h"
#include "widgets/treemodel.h"
#include "widgets/treeviewex.h"

#include <QApplication>
#include <QSignalSpy>
#include <QtTest>

namespace {

CPlaybackLockInfo lockOf(CHN_ID channel, const std::string& id, int begin)
{
    CPlaybackLockInfo l;
    l.chnId = channel;
    l.strLockId = id;
    l.nBegin = begin;
    l.nEnd = begin + 100;
    l.nSrc = 1;
    return l;
}

} // namespace

class PlaybackLockFileTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void rowsPerChannel();
    void pressesPlayAndShow();
    void channelNodesDoNothing();
    void removeTakesTheFirstOfEqualIds();
    void selectUnknownLockClearsTheSelection();

private:
    QList<qint64> m_channels;
    PlaybackLockFile* fill(PlaybackLockFile& list);
};

void PlaybackLockFileTest::initTestCase()
{
    TreesTest::writeSite(1, 4, 0, QString(), QStringLiteral("0"));
    QCOMPARE(lib()->StartupService(), 0);
    QCOMPARE(HalvernTest::loginAdmin(), 0);
    m_channels = TreesTest::videoChannels();
    QVERIFY(m_channels.size() >= 2);
}

PlaybackLockFile* PlaybackLockFileTest::fill(PlaybackLockFile& list)
{
    std::map<CHN_ID, RECORDLOCK_LIST> locks;
    locks[m_channels[0]] = {lockOf(m_channels[0], "a", 1000), lockOf(m_channels[0], "b", 2000)};
    locks[m_channels[1]] = {};
    locks[987654321] = {lockOf(987654321, "gone", 3000)}; // no such channel: not shown
    list.SetLocks(locks);
    return &list;
}

void PlaybackLockFileTest::rowsPerChannel()
{
    PlaybackLockFile list;
    fill(list);
    TreeModel* model = list.Model();
    QCOMPARE(model->rowCount(), 2);
    QCOMPARE(model->rowCount(model->index(0, 0)), 2);
    QCOMPARE(model->rowCount(model->index(1, 0)), 0);
    const QString text = model->index(0, 0, model->index(0, 0)).data().toString();
    QVERIFY2(text.contains(QLatin1Char('~')), qPrintable(text));
    std::map<CHN_ID, RECORDLOCK_LIST> back;
    list.GetLocks(back);
    QCOMPARE(back.size(), size_t(3));

    list.SetChannelLocks(m_channels[1], QDate(), {});
    QCOMPARE(model->rowCount(), 1);
    QCOMPARE(model->rowCount(model->index(0, 0)), 0);
}

void PlaybackLockFileTest::pressesPlayAndShow()
{
    PlaybackLockFile list;
    fill(list);
    QSignalSpy play(&list, &PlaybackLockFile::sigPlayRecordByTime);
    QSignalSpy show(&list, &PlaybackLockFile::show_lock);
    QSignalSpy unlock(&list, &PlaybackLockFile::unlock_record);
    CRecordBean played;
    connect(&list, &PlaybackLockFile::sigPlayRecordByTime, this,
            [&played](CRecordBean* r) { played = *r; });
    TreeModel* model = list.Model();
    const QModelIndex second = model->index(1, 0, model->index(0, 0));

    // Beside the buttons: shown, not played.
    list.on_pushTreeItemButton(-1, second);
    QCOMPARE(play.count(), 0);
    QCOMPARE(show.count(), 1);
    auto* shown = show.last().first().value<CPlaybackLockInfo*>();
    QCOMPARE(shown->strLockId, std::string("b"));

    // The play button and a double click both play and show.
    list.on_pushTreeItemButton(PlaybackLockFile::kPlayButton, second);
    QCOMPARE(play.count(), 1);
    QCOMPARE(played.chnId, CHN_ID(m_channels[0]));
    QCOMPARE(played.begin, 2000);
    QCOMPARE(played.end, 2100);
    QCOMPARE(played.src, 1);
    list.OnTreeDoubleClicked(second);
    QCOMPARE(play.count(), 2);
    QCOMPARE(show.count(), 3);

    list.View()->setCurrentIndex(second);
    list.on_btnUnlock_clicked();
    QCOMPARE(unlock.count(), 1);
    QCOMPARE(unlock.first().first().value<CPlaybackLockInfo*>()->strLockId, std::string("b"));
    CPlaybackLockInfo selected;
    QVERIFY(list.GetSelectedLock(selected));
    QCOMPARE(selected.strLockId, std::string("b"));
}

void PlaybackLockFileTest::channelNodesDoNothing()
{
    PlaybackLockFile list;
    fill(list);
    QSignalSpy play(&list, &PlaybackLockFile::sigPlayRecordByTime);
    QSignalSpy show(&list, &PlaybackLockFile::show_lock);
    QSignalSpy unlock(&list, &PlaybackLockFile::unlock_record);
    const QModelIndex channel = list.Model()->index(0, 0);
    list.on_pushTreeItemButton(PlaybackLockFile::kPlayButton, channel);
    list.OnTreeDoubleClicked(channel);
    list.OnTreeDoubleClicked(QModelIndex());
    list.View()->setCurrentIndex(channel);
    list.on_btnUnlock_clicked();
    list.on_btnDetail_clicked(); // no dialog for a channel node
    QCOMPARE(play.count() + show.count() + unlock.count(), 0);
}

void PlaybackLockFileTest::removeTakesTheFirstOfEqualIds()
{
    PlaybackLockFile list;
    std::map<CHN_ID, RECORDLOCK_LIST> locks;
    locks[m_channels[0]] = {lockOf(m_channels[0], "same", 1000),
                            lockOf(m_channels[0], "same", 5000)};
    list.SetLocks(locks);
    list.RemoveLock(lockOf(m_channels[0], "same", 0));
    std::map<CHN_ID, RECORDLOCK_LIST> back;
    list.GetLocks(back);
    QCOMPARE(back[m_channels[0]].size(), size_t(1));
    QCOMPARE(back[m_channels[0]].front().nBegin, 5000);
    QCOMPARE(list.Model()->rowCount(list.Model()->index(0, 0)), 1);

    // A lock of a channel not listed changes nothing.
    list.RemoveLock(lockOf(m_channels[1], "same", 0));
    list.GetLocks(back);
    QCOMPARE(back.size(), size_t(1));
    QCOMPARE(back[m_channels[0]].size(), size_t(1));
}

void PlaybackLockFileTest::selectUnknownLockClearsTheSelection()
{
    PlaybackLockFile list;
    fill(list);
    const CPlaybackLockInfo wanted = lockOf(m_channels[0], "b", 2000);
    list.SelectLock(&wanted);
    CPlaybackLockInfo selected;
    QVERIFY(list.GetSelectedLock(selected));
    QCOMPARE(selected, wanted);
    const CPlaybackLockInfo missing = lockOf(m_channels[0], "x", 1);
    list.SelectLock(&missing);
    QVERIFY(!list.View()->currentIndex().isValid());
}

HALVERN_TEST_MAIN(PlaybackLockFileTest)

#include "tst_playback_lock_file.moc"
