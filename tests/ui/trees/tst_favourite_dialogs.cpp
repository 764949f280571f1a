// The two favourites dialogs: choosing channels for a folder (video channels
// of video devices only, at most 1024, handed to the favourites panel) and
// putting one channel into the folder picked in the embedded panel.
#include "tree_test_util.h"

#include "dialogs/dialog_title.h"
#include "sim_site.h"
#include "trees/add_channel_dialog.h"
#include "trees/channel_collect_dialog.h"
#include "trees/collect_panel.h"
#include "widgets/treeviewex.h"

#include <QApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

using namespace TreesTest;

namespace {

// Reads a folder's video channel ids back from the library, so a test compares what was stored and
// not what a dialog reported. The library's order is kept, and the exact list comparisons below
// depend on it.
QList<qint64> folderChannels(long long folder)
{
    std::list<CChannelBean> chans;
    lib()->OrgGetLogicChnList(folder, CHANNEL_TYPE_VIDEO, 0, chans);
    QList<qint64> out;
    for (const CChannelBean& c : chans)
        out << c.chnId;
    return out;
}

// Sets the check on the top-level rows and leaves the rest to the model, which must pass it down
// to the channels: that is how the over-limit test gets from here to 1025 checked channels.
void checkAll(TreeModel* model)
{
    for (int row = 0; row < model->rowCount(); ++row)
        model->setData(model->index(row, 0), Qt::Checked, Qt::CheckStateRole);
}

// Counts depth first: each row, then everything below it. The default parent is the invalid index,
// which stands for the root, and a row without children ends the recursion because its rowCount is
// 0.
int countKind(TreeModel* model, int kind, const QModelIndex& parent = QModelIndex())
{
    int n = 0;
    for (int row = 0; row < model->rowCount(parent); ++row) {
        const QModelIndex idx = model->index(row, 0, parent);
        n += model->ItemOf(idx)->bean.kind == kind ? 1 : 0;
        n += countKind(model, kind, idx);
    }
    return n;
}

} // namespace

// The site, the login, the root id and the channel list are set up once and shared; folders in the
// library outlive a test, so init() removes them before the next one.
class FavouriteDialogsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void channelTreeListsVideoChannelsOfVideoDevices_data();
    void channelTreeListsVideoChannelsOfVideoDevices();
    void okNeedsOneToAtMost1024Channels();
    void cancelHandsNothingOver();
    void addButtonRunsTheDialogForTheCurrentFolder();
    void selectFavouritesAddsToTheCurrentFolder();
    void selectFavouritesWithoutAFolderAddsNothing();
    void selectFavouritesShowsALibraryFailureAndCloses();
    void foldersMadeInTheDialogStayAfterCancel();

private:
    QWidget m_host;
    long long m_root = -1;
    // Video channels of the site in the order of videoChannels(): the recorders' come first and
    // the camera's is last, which the add-button test uses.
    QList<qint64> m_channels;
};

void FavouriteDialogsTest::initTestCase()
{
    // 4 x 256 recorder channels and one camera: one channel over the limit.
    writeSite(4, 256, 1);
    QCOMPARE(lib()->StartupService(), 0);
    QCOMPARE(HalvernTest::loginAdmin(), 0);
    QCOMPARE(lib()->GetCollectRoot(m_root), 0);
    m_channels = videoChannels();
    QCOMPARE(m_channels.size(), 1025);
    m_host.resize(400, 300);
    m_host.show();
}

// Runs before each test and each data row. Deleting the sub-folders lets a test count on an empty
// root, such as the one that later expects exactly one folder, and resetPop drops a message left
// by the test before.
void FavouriteDialogsTest::init()
{
    std::list<COrgBean> subs;
    lib()->OrgGetSubOrgList(m_root, subs, 3);
    std::list<long long> ids;
    for (const COrgBean& o : subs)
        ids.push_back(o.id);
    lib()->BatchDeleteOrgInfo(ids);
    resetPop(&m_host);
}

void FavouriteDialogsTest::channelTreeListsVideoChannelsOfVideoDevices_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("live") << 1;
    QTest::newRow("playback") << 6;
    QTest::newRow("download") << 4;
}

void FavouriteDialogsTest::channelTreeListsVideoChannelsOfVideoDevices()
{
    QFETCH(int, mode);
    AddChannelDialog dialog(m_root, mode);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Select Channels"));
    QCOMPARE(dialog.Title()->GetTitle(), QStringLiteral("Select Channels"));
    TreeModel* model = dialog.Panel()->Model();
    QVERIFY(model->IsCheckable());
    QCOMPARE(countKind(model, TREE_NODE_CHANNEL), 1025);
    // The door controller (an access device) and every non-video channel stay out.
    QCOMPARE(countKind(model, TREE_NODE_DOOR), 0);
    QCOMPARE(countKind(model, TREE_NODE_ALARM_IN), 0);
    QVERIFY(!findByName(model, QStringLiteral("Door Controller")).isValid());
    // Four rows for five video devices: the camera has no device row of its own and appears
    // directly as its channel.
    QCOMPARE(countKind(model, TREE_NODE_DEVICE), 4);
}

// Tries 0, then 1025, then 1024 checked channels on one dialog. A refusal must leave the dialog
// usable, as the next try goes on with the same tree and its checks.
void FavouriteDialogsTest::okNeedsOneToAtMost1024Channels()
{
    AddChannelDialog dialog(m_root, 1);
    QSignalSpy handed(&dialog, &AddChannelDialog::add_channels);
    TreeModel* model = dialog.Panel()->Model();

    dialog.OnAddItem();
    QCOMPARE(popText(), QStringLiteral("Please select at least one item."));
    QCOMPARE(handed.count(), 0);
    QCOMPARE(dialog.result(), 0);

    checkAll(model);
    resetPop(&m_host);
    dialog.OnAddItem();
    QCOMPARE(popText(), QStringLiteral("Up to 1024 channels are allowed."));
    QCOMPARE(handed.count(), 0);

    // Without the camera exactly 1024 remain, in tree order.
    model->setData(findByName(model, QStringLiteral("Camera 01")), Qt::Unchecked,
                   Qt::CheckStateRole);
    dialog.OnAddItem();
    QCOMPARE(handed.count(), 1);
    QCOMPARE(handed.at(0).at(0).toLongLong(), m_root);
    const auto ids = handed.at(0).at(1).value<QList<CHN_ID>>();
    QCOMPARE(ids.size(), 1024);
    QCOMPARE(ids.first(), m_channels.first());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
}

void FavouriteDialogsTest::cancelHandsNothingOver()
{
    AddChannelDialog dialog(m_root, 1);
    QSignalSpy handed(&dialog, &AddChannelDialog::add_channels);
    checkAll(dialog.Panel()->Model());
    dialog.findChild<QPushButton*>(QStringLiteral("btnCancel"))->click();
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(handed.count(), 0);
}

// OnOpenAddChnDialog returns once its dialog has closed, so the operator's part has to run from a
// timer started beforehand, inside the dialog's event loop.
void FavouriteDialogsTest::addButtonRunsTheDialogForTheCurrentFolder()
{
    const long long folder = addFolder(m_root, QStringLiteral("Gates"));
    CollectPanel panel(&m_host);
    TreeModel* model = panel.Model();
    panel.View()->setCurrentIndex(findByName(model, QStringLiteral("Gates")));

    // The operator checks the camera and presses OK in the dialog.
    QTimer timer;
    // Keeps the repeating timer from answering twice, and afterwards proves that the dialog did
    // appear.
    bool seen = false;
    connect(&timer, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<AddChannelDialog*>(w);
            if (!dialog || !dialog->isVisible() || seen)
                continue;
            seen = true;
            TreeModel* tree = dialog->Panel()->Model();
            tree->setData(findByName(tree, QStringLiteral("Camera 01")), Qt::Checked,
                          Qt::CheckStateRole);
            dialog->findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
        }
    });
    timer.start(20);
    panel.OnOpenAddChnDialog();
    QVERIFY(seen);
    QCOMPARE(folderChannels(folder), QList<qint64>{m_channels.last()});
}

void FavouriteDialogsTest::selectFavouritesAddsToTheCurrentFolder()
{
    const long long folder = addFolder(m_root, QStringLiteral("Yard"));
    QCOMPARE(lib()->AvAddChnsByOrg(folder, {m_channels[0]}), 0);
    ChannelCollectDialog dialog(m_channels[1], 1);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Select Favorites"));
    QCOMPARE(dialog.Title()->GetTitle(), QStringLiteral("Select Favorites"));
    CollectPanel* panel = dialog.Panel();
    panel->ResetModel();
    TreeModel* model = panel->Model();
    // A channel of the folder is current: the folder takes the new channel.
    panel->View()->setCurrentIndex(model->index(0, 0, findByName(model, QStringLiteral("Yard"))));
    dialog.OnAddItem();
    QCOMPARE(dialog.result(), 1);
    // The new channel joins behind the one already there; the folder's content is extended, not
    // replaced.
    QCOMPARE(folderChannels(folder), (QList<qint64>{m_channels[0], m_channels[1]}));
    QCOMPARE(popText(), QString());
}

// No row is made current, so there is no target. The dialog still closes with 1 and shows no
// message, and the channel does not fall back to the root.
void FavouriteDialogsTest::selectFavouritesWithoutAFolderAddsNothing()
{
    ChannelCollectDialog dialog(m_channels[1], 2);
    QCOMPARE(dialog.Panel()->Mode(), 2);
    dialog.OnAddItem();
    QCOMPARE(dialog.result(), 1);
    QVERIFY(folderChannels(m_root).isEmpty());
    QCOMPARE(popText(), QString());
}

// The channel id belongs to a device the site lacks, so the library refuses it. The dialog closes
// with 1 just as after a success, which leaves the message as the sign of failure.
void FavouriteDialogsTest::selectFavouritesShowsALibraryFailureAndCloses()
{
    ChannelCollectDialog dialog(SvcMakeChannelId(99999, 1), 1);
    CollectPanel* panel = dialog.Panel();
    panel->View()->setCurrentIndex(panel->Model()->index(0, 0));
    dialog.OnAddItem();
    QCOMPARE(dialog.result(), 1);
    QVERIFY(!popText().isEmpty());
    QVERIFY(folderChannels(m_root).isEmpty());
}

// A folder made in the panel goes to the library at once, so Cancel cannot take it back. The count
// of 1 holds because init() emptied the root.
void FavouriteDialogsTest::foldersMadeInTheDialogStayAfterCancel()
{
    ChannelCollectDialog dialog(m_channels[0], 1);
    CollectPanel* panel = dialog.Panel();
    emit panel->View()->click_left_button(0, panel->Model()->index(0, 0));
    dialog.findChild<QPushButton*>(QStringLiteral("btnCancel"))->click();
    QCOMPARE(dialog.result(), 0);
    std::list<COrgBean> subs;
    QCOMPARE(lib()->OrgGetSubOrgList(m_root, subs, 3), 0);
    QCOMPARE(int(subs.size()), 1);
    QVERIFY(folderChannels(subs.front().id).isEmpty());
}

HALVERN_TEST_MAIN(FavouriteDialogsTest)
#include "tst_favourite_dialogs.moc"
