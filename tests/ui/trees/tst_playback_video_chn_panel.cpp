// The playback channel tree and the download window's tree built on it, over
// the simulated site: favourite stars by the flag, the searched-channel mark,
// the smart family's single-choice tree, and the ability masks of the local
// record source, which the download tree replaces with its own.

#include "tree_test_util.h"

#include "common/playback_family.h"
#include "sim_site.h"
#include "skin/style_sheet.h"
#include "task/multi_download_chn_panel.h"
#include "trees/playback_video_chn_panel.h"
#include "widgets/treemodel.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

// Lists the channel items of the whole tree. The pointers lead into the panel's current model
// content, so the tests fetch them anew after a Reload or a change of family.
QList<TreeItem*> channelItems(DevicePanel& panel)
{
    QList<TreeItem*> all;
    panel.Model()->GetAllItems(nullptr, all);
    QList<TreeItem*> out;
    for (TreeItem* item : all)
        if (item->bean.kind == TREE_NODE_CHANNEL)
            out << item;
    return out;
}

} // namespace

// The library is started and logged in once; each test builds its own panel, so flags and marks
// set in one do not reach the next.
class PlaybackVideoChnPanelTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void favouriteStarsFollowTheFlag();
    void searchedChannelsAreMarked();
    void smartFamilyIsSingleChoice();
    void localSourceMasks();

private:
    QList<qint64> m_channels;
};

void PlaybackVideoChnPanelTest::initTestCase()
{
    TreesTest::writeSite(1, 4, 2);
    QCOMPARE(lib()->StartupService(), 0);
    QCOMPARE(HalvernTest::loginAdmin(), 0);
    m_channels = TreesTest::videoChannels();
    // 1 recorder x 4 channels + 2 cameras = 6. The tree shows one more, as the door controller's
    // camera is not in this list.
    QCOMPARE(m_channels.size(), 6);
}

// The recorder's and cameras' channels and the door controller's camera.
constexpr int kPlaybackTreeChannels = 7;

void PlaybackVideoChnPanelTest::cleanupTestCase()
{
    lib()->CleanupService();
}

// Stars are on in a new panel. Clicking one asks for the collect dialog with that channel's id and
// must not emit select_chn as well.
void PlaybackVideoChnPanelTest::favouriteStarsFollowTheFlag()
{
    PlaybackVideoChnPanel panel;
    QVERIFY(panel.Model()->IsCheckable());
    QList<TreeItem*> items = channelItems(panel);
    QCOMPARE(items.size(), kPlaybackTreeChannels);
    for (TreeItem* item : items) {
        QCOMPARE(item->buttons.size(), 1);
        QCOMPARE(item->buttons.first().first, 0);
        QCOMPARE(item->buttons.first().second, QString(":/piccommon/button/star_white.png"));
        QCOMPARE(item->hoverPictures, QStringList{":/piccommon/button/star_white.png"});
    }
    QSignalSpy add(&panel, &DevicePanel::open_collect_dialog);
    QSignalSpy select(&panel, &PlaybackVideoChnPanel::select_chn);
    const QModelIndex first = panel.Model()->IndexOfItem(items.first());
    panel.onTreeItemLeftClicked(0, first);
    QCOMPARE(add.count(), 1);
    QCOMPARE(add.first().first().toLongLong(), TreeIdToInt64(items.first()->bean.id));
    QCOMPARE(select.count(), 0);

    panel.OnShowColFlag(false);
    // The flag is tested together with a Reload, and the items are fetched again after it.
    panel.Reload();
    for (TreeItem* item : channelItems(panel))
        QVERIFY(item->buttons.isEmpty());
}

void PlaybackVideoChnPanelTest::searchedChannelsAreMarked()
{
    PlaybackVideoChnPanel panel;
    const QString mark = StyleSheet::GetInstance()->GetStyle(279);
    // Without a mark to look for, the checks for its absence would pass and prove nothing.
    QVERIFY(!mark.isEmpty());
    panel.SetSearchedChannels({m_channels.at(1)});
    panel.Reload();
    for (TreeItem* item : channelItems(panel))
        QCOMPARE(item->overlayPictures.contains(mark),
                 TreeIdToInt64(item->bean.id) == m_channels.at(1));
    panel.SetSearchedChannels({});
    panel.Reload();
    for (TreeItem* item : channelItems(panel))
        QVERIFY(!item->overlayPictures.contains(mark));
}

void PlaybackVideoChnPanelTest::smartFamilyIsSingleChoice()
{
    // The simulated channels support no smart playback.
    PlaybackVideoChnPanel panel;
    // No Reload follows here, unlike after SetRecordSource and SetSearchedChannels: changing the
    // family must rebuild the tree and switch the check boxes by itself.
    panel.SetPlaybackFamily(PlaybackFamily::SMART);
    QVERIFY(!panel.Model()->IsCheckable());
    QVERIFY(channelItems(panel).isEmpty());
    panel.SetPlaybackFamily(PlaybackFamily::NORMAL);
    QVERIFY(panel.Model()->IsCheckable());
    QCOMPARE(channelItems(panel).size(), kPlaybackTreeChannels);
}

// Both trees get the same source and the same site, so 0 channels against 7 shows that the ability
// mask differs between them: the download tree's own mask lets these channels through.
void PlaybackVideoChnPanelTest::localSourceMasks()
{
    // No simulated channel has the local-recording ability.
    PlaybackVideoChnPanel playback;
    playback.SetRecordSource(PlaybackVideoChnPanel::kLocalSource);
    playback.Reload();
    QVERIFY(channelItems(playback).isEmpty());

    MultiDownloadChnPanel download;
    QVERIFY(download.Model()->IsCheckable());
    download.SetRecordSource(PlaybackVideoChnPanel::kLocalSource);
    download.Reload();
    QCOMPARE(channelItems(download).size(), kPlaybackTreeChannels);
}

HALVERN_TEST_MAIN(PlaybackVideoChnPanelTest)
#include "tst_playback_video_chn_panel.moc"
