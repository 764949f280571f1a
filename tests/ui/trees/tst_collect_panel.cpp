// Favourites panel over the library: the folder tree of the logged-in
// account, new folders and their names and depth, renaming rules, deleting
// channels and folders, adding channels, opening channels in the live mode and
// the rebuilds after library events.
#include "tree_test_util.h"

#include "fake_clock.h"
#include "library_events.h"
#include "message_answerer.h"
#include "sim_site.h"
#include "trees/collect_panel.h"
#include "widgets/treeviewex.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

using namespace TreesTest;

namespace {

// Reads the names from the library, not from the panel's model, so a check against them proves
// what was stored rather than what the tree shows. Only the folders directly under the given one
// are listed: with A, B, C and B's own Inner folder, the root gives three names. The tests that
// expect several names sort them first, so none of them rests on the library's order.
QStringList subFolderNames(long long folder)
{
    std::list<COrgBean> subs;
    lib()->OrgGetSubOrgList(folder, subs, 3);
    QStringList out;
    for (const COrgBean& o : subs)
        out << QString::fromStdString(o.name);
    return out;
}

// Like subFolderNames(), this asks the library itself. It gives the channels held by this folder,
// so a channel filed in two folders can be checked in each of them separately.
QList<qint64> folderChannels(long long folder)
{
    std::list<CChannelBean> chans;
    lib()->OrgGetLogicChnList(folder, CHANNEL_TYPE_VIDEO, 0, chans);
    QList<qint64> out;
    for (const CChannelBean& c : chans)
        out << c.chnId;
    return out;
}

// Empties the favourites but keeps the root, whose id the tests hold in m_root throughout. The
// root's own channels lie in no sub-folder, so they are taken out in a second step.
void removeAllFolders(long long root)
{
    std::list<COrgBean> subs;
    lib()->OrgGetSubOrgList(root, subs, 3);
    std::list<long long> ids;
    for (const COrgBean& o : subs)
        ids.push_back(o.id);
    lib()->BatchDeleteOrgInfo(ids);
    const QList<qint64> left = folderChannels(root);
    lib()->AvDelChnsByOrg(root, QSet<qint64>(left.begin(), left.end()));
}

// Runs the code while a timer reads and closes the context menu it opens.
QStringList menuEntries(const std::function<void()>& open)
{
    QStringList entries;
    // Tells a menu without entries (an empty list) from no menu at all, which is returned as the
    // text "<no menu>".
    bool seen = false;
    QTimer timer;
    // The lambda uses the locals above by reference. The timer is declared after them and so is
    // destroyed first, and no tick can reach them once they are gone.
    QObject::connect(&timer, &QTimer::timeout, [&] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            for (QAction* a : menu->actions())
                entries << a->text();
            seen = true;
            menu->close();
        }
    });
    // Started before open(), because a menu run in its own event loop holds open() until it
    // closes. The ticks arrive inside that loop, and closing the menu there lets open() return.
    timer.start(10);
    open();
    return seen ? entries : QStringList{QStringLiteral("<no menu>")};
}

} // namespace

// Each test fills the library's favourites first and then makes its own CollectPanel, which builds
// its tree on construction. Whatever a test later changes behind the panel's back shows only after
// ResetModel(), a show or a library event. Clicks are played by emitting the view's signals or
// calling the panel's slots; results are read from the library, and messages through popText().
// The site, the login and the root's id are shared by the whole run, so a test must leave the
// administrator logged in.
class CollectPanelTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void freshTreeIsTheRootAlone();
    void newFolderIsNamedAndEdited();
    void newFolderDepthLimit();
    void renameRules_data();
    void renameRules();
    void deleteCheckedChannelsAndFolders();
    void deleteCurrentItem();
    void addingChannels();
    void liveModeOpensChannels();
    void libraryEventsRebuildOnlyWhenShownAndIdle();
    void foldersBelongToTheAccount();

private:
    // Stays shown for the whole run and is handed to resetPop() before each test.
    QWidget m_host;
    // The administrator's root folder. It is fetched once, so the tests that delete things must
    // leave this very folder in place.
    long long m_root = -1;
    // Indexes used throughout: 0 to 3 are the recorder's channels, 4 to 6 are Camera 01 to Camera
    // 03, and 6 is off line.
    QList<qint64> m_channels;
};

// The order matters: the site is written before the service starts and reads it, and the login
// comes before GetCollectRoot(), since the favourites root belongs to the account logged in.
void CollectPanelTest::initTestCase()
{
    // One recorder with four channels and three cameras, the third off line: 4 + 3 gives the seven
    // channels checked below.
    writeSite(1, 4, 3, QString(), QStringLiteral("3"));
    QCOMPARE(lib()->StartupService(), 0);
    QCOMPARE(HalvernTest::loginAdmin(), 0);
    QCOMPARE(lib()->GetCollectRoot(m_root), 0);
    m_channels = videoChannels();
    QCOMPARE(m_channels.size(), 7);
    m_host.resize(400, 300);
    m_host.show();
}

// Qt Test runs this before each test function and before each data row, so every row of
// renameRules() can add "Doors" anew. Resetting the message keeps popText() from returning one
// left by an earlier test.
void CollectPanelTest::init()
{
    removeAllFolders(m_root);
    resetPop(&m_host);
}

void CollectPanelTest::freshTreeIsTheRootAlone()
{
    CollectPanel panel;
    TreeModel* model = panel.Model();
    QCOMPARE(model->rowCount(), 1);
    TreeItem* root = model->ItemOf(model->index(0, 0));
    QCOMPARE(root->bean.name, QStringLiteral("My Favorites"));
    QCOMPARE(root->bean.kind, int(TREE_NODE_FOLDER));
    QCOMPARE(TreeIdToInt64(root->bean.id), m_root);
    // Button 0 adds a folder and button 1 renames. The root's row has the first alone, so it
    // offers no renaming.
    QCOMPARE(root->buttons.size(), 1);
    QCOMPARE(root->buttons.at(0).first, 0);
    QVERIFY(!root->HasChildren());
}

void CollectPanelTest::newFolderIsNamedAndEdited()
{
    CollectPanel panel;
    panel.resize(300, 400);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    TreeModel* model = panel.Model();
    const QModelIndex root = model->index(0, 0);
    QSignalSpy select(&panel, &CollectPanel::select_chn);

    // Stands for a click on button 0 of the root's row, passing through the view's signal as a
    // real click would.
    emit panel.View()->click_left_button(0, root);
    QCOMPARE(subFolderNames(m_root), QStringList{QStringLiteral("My Favorites1")});
    QCOMPARE(select.count(), 1);
    // The new folder's row becomes current, and as it is no channel the panel reports -1 in place
    // of a channel id.
    QCOMPARE(select.at(0).at(0).toLongLong(), -1LL);
    // The new folder is current and its name is open for typing.
    QCOMPARE(model->ItemOf(panel.View()->currentIndex())->bean.name,
             QStringLiteral("My Favorites1"));
    QVERIFY(panel.IsBusy());
    // Qt's views make their editors children of the viewport, so a line edit found there is the
    // open name editor.
    QVERIFY(panel.View()->viewport()->findChild<QLineEdit*>() != nullptr);

    // Children already named in sequence move the counter on.
    QVERIFY(addFolder(m_root, QStringLiteral("My Favorites2")) > 0);
    // The second folder was added through the library, not the panel, so the tree is rebuilt to
    // hold it. Indexes taken before a rebuild are not to be used after it, hence the fresh
    // model->index(0, 0) in the next call.
    panel.ResetModel();
    emit panel.View()->click_left_button(0, model->index(0, 0));
    QStringList names = subFolderNames(m_root);
    names.sort();
    QCOMPARE(names, (QStringList{QStringLiteral("My Favorites1"), QStringLiteral("My Favorites2"),
                                 QStringLiteral("My Favorites3")}));
    // Under a folder of its own the counter starts again.
    const QModelIndex first = findByName(model, QStringLiteral("My Favorites1"));
    // The counter looks only at the new folder's siblings, and the base is the fixed "My
    // Favorites", not the parent's name: below "My Favorites1" the first folder is again "My
    // Favorites1", not "My Favorites11".
    emit panel.View()->click_left_button(0, first);
    // Two rows now bear this name, the folder and its new child. The check needs the outer one:
    // the inner has no sub-folders and would give an empty list.
    const long long firstId = TreeIdToInt64(
        model->ItemOf(findByName(model, QStringLiteral("My Favorites1")))->bean.id);
    QCOMPARE(subFolderNames(firstId), QStringList{QStringLiteral("My Favorites1")});
}

void CollectPanelTest::newFolderDepthLimit()
{
    // A chain of folders down to depth 10, the root being depth 1.
    long long parent = m_root;
    // Makes nine folders, Level2 to Level10, each inside the one before. When the loop ends,
    // parent is the id of Level10, which the checks below use.
    for (int depth = 2; depth <= 10; ++depth) {
        parent = addFolder(parent, QStringLiteral("Level%1").arg(depth));
        QVERIFY(parent > 0);
    }
    CollectPanel panel;
    TreeModel* model = panel.Model();
    const QModelIndex level9 = findByName(model, QStringLiteral("Level9"));
    const QModelIndex level10 = findByName(model, QStringLiteral("Level10"));
    QVERIFY(level9.isValid() && level10.isValid());

    // A child of Level10 would be at depth 11, so it is refused with a message and nothing is
    // stored.
    panel.OnLeftButtonClieck(0, level10);
    QCOMPARE(popText(), QStringLiteral("The level of folders reached the upper limit."));
    QVERIFY(subFolderNames(parent).isEmpty());

    // A child of Level9 lands at depth 10, the last one allowed. The row is looked up again rather
    // than taken from level9, in case the tree was rebuilt since.
    panel.OnLeftButtonClieck(0, findByName(model, QStringLiteral("Level9")));
    QCOMPARE(subFolderNames(parent).size(), 0); // level 10's own list is unchanged
    const long long level9Id = TreeIdToInt64(
        model->ItemOf(findByName(model, QStringLiteral("Level9")))->bean.id);
    QCOMPARE(subFolderNames(level9Id).size(), 2); // Level10 and the new one
}

// For each row: the text typed, the name the library holds afterwards ("Doors" where the change is
// refused) and the message shown. An empty message means none may appear; "*" accepts any text
// that is not empty.
void CollectPanelTest::renameRules_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("message");
    const QString fifty(50, QLatin1Char('x'));
    QTest::newRow("new name") << QStringLiteral("Gates") << QStringLiteral("Gates") << QString();
    QTest::newRow("empty") << QString() << QStringLiteral("Doors")
                           << QStringLiteral("The name cannot be empty.");
    // Blanks reach the library, which refuses them with its own error.
    QTest::newRow("blanks") << QStringLiteral("  ") << QStringLiteral("Doors")
                            << QStringLiteral("*");
    // Fifty characters are shortened to the first 42 and stored without a message.
    QTest::newRow("cut to 42") << fifty << fifty.left(42) << QString();
    QTest::newRow("unchanged") << QStringLiteral("Doors") << QStringLiteral("Doors") << QString();
    QTest::newRow("sibling folder") << QStringLiteral("Yard") << QStringLiteral("Doors")
                                    << QStringLiteral("The folder already exists. Please try "
                                                      "another one.");
    // Only folders compete for a name: "Yard", a sibling folder, is refused above, while the name
    // of a channel in the same parent is accepted.
    QTest::newRow("sibling channel")
        << QStringLiteral("Camera 01") << QStringLiteral("Camera 01") << QString();
}

void CollectPanelTest::renameRules()
{
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    QFETCH(QString, message);
    // The folder being renamed. Yard and Camera 01, put beside it next, are the siblings that the
    // last two data rows collide with.
    const long long doors = addFolder(m_root, QStringLiteral("Doors"));
    QVERIFY(addFolder(m_root, QStringLiteral("Yard")) > 0);
    QCOMPARE(lib()->AvAddChnsByOrg(m_root, {m_channels[4]}), 0); // "Camera 01"
    CollectPanel panel;
    TreeModel* model = panel.Model();
    const QModelIndex idx = findByName(model, QStringLiteral("Doors"));
    QVERIFY(idx.isValid());

    panel.OnLeftButtonClieck(1, idx); // the rename button opens the editor
    QVERIFY(panel.IsBusy());
    // Writes through the edit role, as a view's editor does when the operator finishes typing.
    model->setData(idx, typed, Qt::EditRole);
    COrgBean o;
    // Fetched by id, since the name is the very thing that may have changed.
    QCOMPARE(lib()->OrgGetLogicOrgBean(doors, o), 0);
    QCOMPARE(QString::fromStdString(o.name), stored);
    if (message == QLatin1String("*"))
        QVERIFY(!popText().isEmpty());
    else
        QCOMPARE(popText(), message);
    // A refused name ends the editing as well; were the panel still busy, library events would go
    // on being held back.
    QVERIFY(!panel.IsBusy());
    if (stored != QStringLiteral("Doors"))
        QVERIFY(findByName(model, stored).isValid());
}

void CollectPanelTest::deleteCheckedChannelsAndFolders()
{
    // The layout: A holds two channels, B holds only the folder Inner, and C holds two channels.
    // Each stands for a different outcome of one batch.
    const long long a = addFolder(m_root, QStringLiteral("A"));
    const long long b = addFolder(m_root, QStringLiteral("B"));
    const long long inner = addFolder(b, QStringLiteral("Inner"));
    const long long c = addFolder(m_root, QStringLiteral("C"));
    QVERIFY(a > 0 && b > 0 && inner > 0 && c > 0);
    QCOMPARE(lib()->AvAddChnsByOrg(a, {m_channels[0], m_channels[1]}), 0);
    QCOMPARE(lib()->AvAddChnsByOrg(c, {m_channels[2], m_channels[3]}), 0);

    CollectPanel panel;
    // Set before the rebuild, so that the rows are made with the tree already checkable.
    panel.SetCheckable(true);
    panel.ResetModel();
    TreeModel* model = panel.Model();

    // Nothing checked: asked, then nothing happens.
    {
        HalvernTest::MessageAnswerer yes;
        panel.OnMutiDeleteCollection();
        // Exactly one box appears: the question is asked before the panel looks at whether
        // anything is checked.
        QCOMPARE(yes.texts, QStringList{QStringLiteral("Are you sure you want to delete it?")});
    }
    QCOMPARE(subFolderNames(m_root).size(), 3);

    // One channel of A; all of C (which checks C too); B with its sub-folder;
    // the root itself.
    auto check = [&](const QString& name) {
        model->setData(findByName(model, name), Qt::Checked, Qt::CheckStateRole);
    };
    CChannelBean ch0;
    lib()->GetChnInfo(m_channels[0], ch0);
    // One of A's two channels is ticked, which does not tick A itself, so A must outlive the
    // deletion.
    check(QString::fromStdString(ch0.name));
    CChannelBean ch2, ch3;
    lib()->GetChnInfo(m_channels[2], ch2);
    lib()->GetChnInfo(m_channels[3], ch3);
    check(QString::fromStdString(ch2.name));
    check(QString::fromStdString(ch3.name));
    check(QStringLiteral("B"));
    {
        // Answers with the box's second button, "No". The ticks survive the refusal, and the next
        // call deletes the same selection.
        HalvernTest::MessageAnswerer no(HalvernTest::MessageAnswerer::Second);
        panel.OnMutiDeleteCollection();
    }
    QCOMPARE(subFolderNames(m_root).size(), 3); // "No" changes nothing
    {
        HalvernTest::MessageAnswerer yes;
        panel.OnMutiDeleteCollection();
    }
    // Only the ticked channel left A; the other is still there.
    QCOMPARE(folderChannels(a), QList<qint64>{m_channels[1]});
    QStringList left = subFolderNames(m_root);
    left.sort();
    // C went with its channels; B holds a folder and stays (Inner was checked
    // with B and goes in the same batch).
    QCOMPARE(left, (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
    // B's refusal does not stop the rest of the batch: Inner is gone although B itself was kept
    // and reported.
    QVERIFY(subFolderNames(b).isEmpty());
    QCOMPARE(popText(), QStringLiteral("The organization contains other organization(s) and "
                                       "cannot be deleted."));
}

// The tree is not checkable here, so the deletion acts on the current row instead of on ticked
// ones.
void CollectPanelTest::deleteCurrentItem()
{
    const long long a = addFolder(m_root, QStringLiteral("A"));
    QCOMPARE(lib()->AvAddChnsByOrg(a, {m_channels[0], m_channels[1]}), 0);
    // The first channel is filed in the root as well as in A, so that taking a channel out of A
    // can be seen to leave the root's entry alone.
    QCOMPARE(lib()->AvAddChnsByOrg(m_root, {m_channels[0]}), 0);
    CollectPanel panel;
    TreeModel* model = panel.Model();
    // Lives to the end of the test and agrees to every question asked on the way.
    HalvernTest::MessageAnswerer yes;

    panel.OnMutiDeleteCollection();
    QCOMPARE(popText(), QStringLiteral("Please select at least one item."));

    // A channel current: it leaves that folder only.
    const QModelIndex folderA = findByName(model, QStringLiteral("A"));
    panel.View()->setCurrentIndex(model->index(0, 0, folderA));
    // The id is read from the panel, so the test does not depend on which of A's two channels
    // comes first.
    const qint64 current = panel.GetCurrentItemId(TREE_NODE_CHANNEL);
    QVERIFY(current > 0);
    panel.OnMutiDeleteCollection();
    QCOMPARE(folderChannels(a).size(), 1);
    QVERIFY(!folderChannels(a).contains(current));
    QCOMPARE(folderChannels(m_root), QList<qint64>{m_channels[0]});

    // The root folder current: it stays, and says why while it holds folders.
    resetPop(&m_host);
    panel.View()->setCurrentIndex(model->index(0, 0));
    panel.OnMutiDeleteCollection();
    QCOMPARE(popText(), QStringLiteral("The organization contains other organization(s) and "
                                       "cannot be deleted."));
    long long root = -1;
    QCOMPARE(lib()->GetCollectRoot(root), 0);
    // The same id as before shows that the root was kept, not deleted and made again.
    QCOMPARE(root, m_root);

    // A folder current goes, its channels with it.
    panel.ResetModel();
    // A still holds one channel. Channels do not block a deletion, only sub-folders do.
    panel.View()->setCurrentIndex(findByName(model, QStringLiteral("A")));
    panel.OnMutiDeleteCollection();
    QVERIFY(subFolderNames(m_root).isEmpty());

    // Without folders below it the root is skipped without a word.
    panel.ResetModel();
    // Clears the earlier refusal, so that the empty text below proves this deletion said nothing.
    resetPop(&m_host);
    panel.View()->setCurrentIndex(model->index(0, 0));
    panel.OnMutiDeleteCollection();
    QCOMPARE(popText(), QString());
    QCOMPARE(lib()->GetCollectRoot(root), 0);
    QCOMPARE(root, m_root);
}

void CollectPanelTest::addingChannels()
{
    const long long a = addFolder(m_root, QStringLiteral("A"));
    QCOMPARE(lib()->AvAddChnsByOrg(a, {m_channels[0]}), 0);
    CollectPanel panel;
    TreeModel* model = panel.Model();

    panel.OnAddOneChn(m_channels[1]); // nothing current: nothing, silently
    QCOMPARE(folderChannels(a).size(), 1);
    QCOMPARE(popText(), QString());

    // A channel current: its folder takes the new one.
    panel.View()->setCurrentIndex(model->index(0, 0, findByName(model, QStringLiteral("A"))));
    panel.OnAddOneChn(m_channels[1]);
    QCOMPARE(folderChannels(a).size(), 2);
    // The root takes channels like any folder.
    panel.View()->setCurrentIndex(model->index(0, 0));
    // The folder comes from the current row, so moving to the root sends the next channel there.
    panel.OnAddOneChn(m_channels[2]);
    QCOMPARE(folderChannels(m_root), QList<qint64>{m_channels[2]});
    // A channel the library does not know: its error is shown.
    panel.OnAddOneChn(SvcMakeChannelId(99999, 1));
    QVERIFY(!popText().isEmpty());

    // The add button wants a folder.
    resetPop(&m_host);
    panel.View()->setCurrentIndex(model->index(0, 0, findByName(model, QStringLiteral("A"))));
    // Stricter than OnAddOneChn(): with a channel current, that one falls back on the channel's
    // folder, while the dialog wants the folder itself to be selected.
    panel.OnOpenAddChnDialog();
    QCOMPARE(popText(), QStringLiteral("Please select one folder."));
    // An empty list from the dialog adds nothing.
    panel.OnMultiAddChns(a, {});
    QCOMPARE(folderChannels(a).size(), 2);
    panel.OnMultiAddChns(a, {m_channels[3], m_channels[4]});
    // Two channels were there and two are added.
    QCOMPARE(folderChannels(a).size(), 4);
}

void CollectPanelTest::liveModeOpensChannels()
{
    QCOMPARE(lib()->AvAddChnsByOrg(m_root, {m_channels[4], m_channels[6], m_channels[0]}), 0);
    CollectPanel panel;
    panel.SetMode(CollectPanel::MODE_LIVE);
    panel.ResetModel();
    TreeModel* model = panel.Model();
    QSignalSpy live(&panel, &CollectPanel::connect_live);
    QSignalSpy play(&panel, &CollectPanel::play_stream);
    // The first channel row under the root folder, found by position.
    const QModelIndex first = model->index(0, 0, model->index(0, 0));
    emit panel.View()->mouse_double_click(first);
    QCOMPARE(live.count(), 1);

    // A camera offers main, sub and third streams, a recorder channel main and sub.
    const QVariant camera = QVariant::fromValue<qlonglong>(m_channels[4]);
    QCOMPARE(menuEntries(
                 [&] { panel.onTreeItemRightClicked(camera, TREE_NODE_CHANNEL, QPoint(10, 10)); }),
             (QStringList{QStringLiteral("Main"), QStringLiteral("Sub"), QStringLiteral("Third")}));
    const QVariant recorderChannel = QVariant::fromValue<qlonglong>(m_channels[0]);
    QCOMPARE(menuEntries([&] {
                 panel.onTreeItemRightClicked(recorderChannel, TREE_NODE_CHANNEL, QPoint(10, 10));
             }),
             (QStringList{QStringLiteral("Main"), QStringLiteral("Sub")}));
    // Acts on the channel last right-clicked. That was the recorder's, whose menu was closed
    // without a choice, so the order of the two menu checks above decides which channel plays.
    panel.OnSub();
    QCOMPARE(play.count(), 1);
    QCOMPARE(play.at(0).at(0).toLongLong(), m_channels[0]);
    // The second argument is the stream; 1 is the sub stream.
    QCOMPARE(play.at(0).at(1).toInt(), 1);
    // Camera 03 is offline: no menu.
    const QVariant offline = QVariant::fromValue<qlonglong>(m_channels[6]);
    QCOMPARE(menuEntries(
                 [&] { panel.onTreeItemRightClicked(offline, TREE_NODE_CHANNEL, QPoint(10, 10)); }),
             QStringList{QStringLiteral("<no menu>")});

    // Other modes open nothing.
    panel.SetMode(CollectPanel::MODE_PLAYBACK);
    emit panel.View()->mouse_double_click(first);
    QCOMPARE(live.count(), 1);
    QCOMPARE(menuEntries(
                 [&] { panel.onTreeItemRightClicked(camera, TREE_NODE_CHANNEL, QPoint(10, 10)); }),
             QStringList{QStringLiteral("<no menu>")});
}

void CollectPanelTest::libraryEventsRebuildOnlyWhenShownAndIdle()
{
    // Made before the panel and moved by hand, so the delay is checked to the millisecond without
    // waiting.
    HalvernTest::FakeClock clock;
    CollectPanel panel;
    TreeModel* model = panel.Model();
    const long long a = addFolder(m_root, QStringLiteral("Hidden"));
    HalvernTest::deliverLibraryEvents();
    clock.advance(1000);
    // A thousand milliseconds is twice the rebuild delay, so the missing row means that a hidden
    // panel ignores the event, not that it is merely late.
    QVERIFY(!findByName(model, QStringLiteral("Hidden")).isValid());

    panel.show(); // showing rebuilds
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    QVERIFY(findByName(model, QStringLiteral("Hidden")).isValid());

    // Shown, an event rebuilds half a second later.
    QCOMPARE(lib()->AvAddChnsByOrg(a, {m_channels[0]}), 0);
    HalvernTest::deliverLibraryEvents();
    // The delay is 500 ms: at 499 the folder still shows no channel, and one millisecond more
    // brings it in.
    clock.advance(499);
    QCOMPARE(model->rowCount(findByName(model, QStringLiteral("Hidden"))), 0);
    clock.advance(1);
    QCOMPARE(model->rowCount(findByName(model, QStringLiteral("Hidden"))), 1);

    // While a name is edited, events rebuild nothing.
    panel.OnLeftButtonClieck(1, findByName(model, QStringLiteral("Hidden")));
    QVERIFY(panel.IsBusy());
    QCOMPARE(lib()->AvAddChnsByOrg(a, {m_channels[1]}), 0);
    HalvernTest::deliverLibraryEvents();
    clock.advance(1000);
    // The library now holds two channels in the folder but the tree still shows one: a rebuild
    // here would take the row away from under the open editor.
    QCOMPARE(model->rowCount(findByName(model, QStringLiteral("Hidden"))), 1);
}

void CollectPanelTest::foldersBelongToTheAccount()
{
    QVERIFY(addFolder(m_root, QStringLiteral("Admin's")) > 0);
    CUserBean viewer;
    viewer.name = "viewer";
    viewer.password = "Viewer-Pw-1";
    viewer.level = USER_LEVEL_OPERATOR;
    // Done while the administrator is still logged in, before the session changes hands.
    QCOMPARE(lib()->UserAddElement(viewer), 0);

    QCOMPARE(lib()->SessionLogout(), 0);
    QCOMPARE(lib()->SessionLogin("viewer", "Viewer-Pw-1", 0), 0);
    {
        // The braces end this panel before the logout, so it never lives across a change of
        // account.
        CollectPanel panel;
        TreeModel* model = panel.Model();
        QCOMPARE(model->rowCount(), 1);
        QVERIFY(!model->ItemOf(model->index(0, 0))->HasChildren());
        emit panel.View()->click_left_button(0, model->index(0, 0));
        // The name gets the number 1 and stands alone: the viewer has a root of their own, and the
        // administrator's folder is neither shown nor counted.
        QCOMPARE(childNames(model, model->index(0, 0)),
                 QStringList{QStringLiteral("My Favorites1")});
    }
    QCOMPARE(lib()->SessionLogout(), 0);
    // Also puts back the login the rest of the run expects, since m_root is the administrator's
    // folder.
    QCOMPARE(HalvernTest::loginAdmin(), 0);
    CollectPanel panel;
    TreeModel* model = panel.Model();
    // Checks the other direction: the folder made by the viewer does not appear among the
    // administrator's.
    QCOMPARE(childNames(model, model->index(0, 0)), QStringList{QStringLiteral("Admin's")});
}

HALVERN_TEST_MAIN(CollectPanelTest)
#include "tst_collect_panel.moc"
