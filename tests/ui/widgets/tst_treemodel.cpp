// Tree model: rebuild with kept state, filter, check propagation, id queries
// and sort order.
#include "test_env.h"

#include "widgets/treemodel.h"
#include "widgets/treeviewex.h"

#include <QScrollBar>
#include <QSignalSpy>
#include <QtTest>

#include <functional>

namespace {

// Plain description of one tree node and its subtree. Tests keep it apart from the model so that
// one list can be built into the model several times: ids and kinds repeat while the TreeItem
// objects are new.
struct Node
{
    qint64 id;
    int kind;
    QString name;
    int number;
    QList<Node> children;
};

// Children come before the number here, while Node declares them the other way round. A leaf with
// a number therefore passes an empty list first, as in N(101, TREE_NODE_CHANNEL, "Camera 1", {},
// 1).
Node N(qint64 id, int kind, const QString& name, QList<Node> children = {}, int number = 0)
{
    return Node{id, kind, name, number, children};
}

// Walks depth first and keeps the list order. A null parent adds at the top level. It only adds,
// so whoever rebuilds must have had BeginUpdate empty the model first.
void AddNodes(TreeModel& model, const QList<Node>& nodes, TreeItem* parent = nullptr)
{
    for (const Node& n : nodes) {
        TreeItem item(TreeNode(n.kind, QVariant::fromValue<qlonglong>(n.id), n.name, 0, n.number));
        // The recursion needs the pointer AddItem returns as parent. The local item goes out of
        // scope at the end of each pass, so children must not be hung on it.
        TreeItem* added = model.AddItem(item, parent);
        AddNodes(model, n.children, added);
    }
}

// Organisation 1 holds device 10 (cameras 101 "Camera 1", 102 "CAM-2", alarm
// input 201 "Gate") and device 20 (camera 301 "Lobby").
QList<Node> SampleTree()
{
    return {N(
        1, TREE_NODE_ORG, "Head office",
        {N(10, TREE_NODE_DEVICE, "Recorder",
           {N(101, TREE_NODE_CHANNEL, "Camera 1", {}, 1), N(102, TREE_NODE_CHANNEL, "CAM-2", {}, 2),
            N(201, TREE_NODE_ALARM_IN, "Gate", {}, 3)}),
         N(20, TREE_NODE_DEVICE, "Encoder", {N(301, TREE_NODE_CHANNEL, "Lobby", {}, 1)})})};
}

// A view and a model joined and filled, built anew by each test that uses it. The view is declared
// first because the model takes its address, and members are destroyed in reverse order, so the
// model goes while the view still exists.
struct Fixture
{
    TreeViewEx view;
    TreeModel model{&view, true};

    explicit Fixture(const QList<Node>& nodes = SampleTree())
    {
        view.setModel(&model);
        view.resize(300, 200);
        // The first build has nothing to restore, so it keeps no state. It leaves the top level
        // open and the devices closed, which later tests take as their starting point.
        Rebuild(nodes, false);
    }

    // BeginUpdate, adding and EndUpdate must come in this order, with the same keep value at both
    // ends: the first call saves the state, the last one puts it back on the new nodes. The false
    // given to EndUpdate leaves the nodes in the order they were added.
    void Rebuild(const QList<Node>& nodes, bool keep = true)
    {
        model.BeginUpdate(keep);
        AddNodes(model, nodes);
        model.EndUpdate(false, keep);
    }

    // With TREE_NODE_NONE any kind matches, and the first node with the id in tree order wins. An
    // id without a row gives an invalid index, which the helpers below take without complaint.
    QModelIndex Find(qint64 id, int kind = TREE_NODE_NONE)
    {
        return model.FindIndexById(QVariant::fromValue<qlonglong>(id), kind);
    }

    // A missing row yields an empty variant, which reads as 0 and so as not checked. A negated
    // check therefore also passes when the id is not in the model at all.
    bool Checked(qint64 id) { return Find(id).data(Qt::CheckStateRole).toInt() == Qt::Checked; }
    // Whether the row does not show: it or a row above it is hidden.
    bool Hidden(qint64 id)
    {
        // Climbs to the top because the view stores the hidden mark per row: a camera under a
        // hidden device need not be marked itself. An invalid index skips the loop and counts as
        // not hidden, so this cannot tell whether a filter took a row out of the model.
        for (QModelIndex idx = Find(id); idx.isValid(); idx = idx.parent()) {
            if (view.isRowHidden(idx.row(), idx.parent()))
                return true;
        }
        return false;
    }
    void Check(qint64 id, bool on)
    {
        // Uses setData with the check role, so propagation to children and parents runs and
        // check_changed is emitted. The result is dropped: an unknown id shows up only in the
        // checks that follow.
        model.setData(Find(id), int(on ? Qt::Checked : Qt::Unchecked), Qt::CheckStateRole);
    }
    QList<qint64> CheckedIds(int kind)
    {
        QList<qint64> ids;
        // The last argument is false, so equal neighbouring ids stay in the list and its size is
        // the number of checked nodes of that kind.
        model.GetCheckedIds(ids, kind, true, false);
        return ids;
    }
};

QList<qint64> Ids(const QList<TreeItem*>& items)
{
    QList<qint64> ids;
    for (TreeItem* item : items)
        ids.append(TreeIdToInt64(item->bean.id));
    return ids;
}

} // namespace

// Qt Test runs the private slots in the order declared. A slot ending in _data is no test of its
// own: it fills a table, and its partner runs once per row, reading columns with QFETCH under the
// same names. No state passes from one test to the next.
class TestTreeModel : public QObject
{
    Q_OBJECT
private slots:
    void rebuildKeepsExpansionChecksCurrentAndScroll();
    void rebuildOfEmptyTreeKeepsEarlierSave();
    void restoreWithoutExpandedKeysExpandsTopLevel();
    void equalKeysRestoreOnlyFirstNode();
    void reselectFindsNodeByKeyNotAddress();
    void checkPropagatesOverVisibleChildrenOnly();
    void markFollowsChildrenShownAgain_data();
    void markFollowsChildrenShownAgain();
    void uncheckingOneChannelUnchecksAncestors();
    void filterShowsMatchesAncestorsAndDescendants();
    void filterKeepsMarkOfParentWithAllChildrenHidden();
    void filtersInTurnShowExactlyTheirMatches_data();
    void filtersInTurnShowExactlyTheirMatches();
    void filterMatchesAsCaseInsensitiveCompare_data();
    void filterMatchesAsCaseInsensitiveCompare();
    void filterFindsRenamedNode_data();
    void filterFindsRenamedNode();
    void checkStateIsNeverPartial();
    void checkedIdsUniqueDropsOnlyNeighbours();
    void setCheckedIdsIsSilent();
    void visibleIdsSkipTopLevelAndHiddenRows();
    void selectAndFindById();
    void sortOrdersByKindNumberAndPinyin();
    void removedNodesLeaveNoCheckedEntry();
    void rowContract();
    void columnAnswersItsRoles();
    void largeTreeRebuildsAndFilters();
    void droppingFilterPresentsMatchesAndTheirParents_data();
    void droppingFilterPresentsMatchesAndTheirParents();
    void droppingFilterKeepsPicks_data();
    void droppingFilterKeepsPicks();
};

void TestTreeModel::rebuildKeepsExpansionChecksCurrentAndScroll()
{
    // Enough rows below the device for the view to scroll.
    QList<Node> cams;
    for (int i = 0; i < 60; ++i)
        cams.append(N(1000 + i, TREE_NODE_CHANNEL, QString("Cam %1").arg(i), {}, i));
    QList<Node> tree = SampleTree();
    tree.append(N(2, TREE_NODE_ORG, "Branch", {N(30, TREE_NODE_DEVICE, "NVR", cams)}));
    Fixture f(tree);
    // Shown so that the view lays out its rows and the scroll bar gets a range. Without one, the
    // value set below would be cut to the maximum.
    f.view.show();
    f.model.ExpandAll();
    // Opens everything and then closes one device, so the restore has to tell open from closed
    // nodes instead of opening all or none.
    f.view.collapse(f.Find(20));
    f.Check(101, true);
    f.Check(102, true);
    f.Check(201, true);
    QVERIFY(f.Checked(10));
    f.view.setCurrentIndex(f.Find(1010));
    // Set after the current row, since making a row current can itself scroll a visible view.
    f.view.verticalScrollBar()->setValue(25);

    f.Rebuild(tree);

    QVERIFY(f.view.isExpanded(f.Find(1)));
    QVERIFY(f.view.isExpanded(f.Find(10)));
    QVERIFY(!f.view.isExpanded(f.Find(20)));
    QVERIFY(f.view.isExpanded(f.Find(30)));
    QVERIFY(f.Checked(101) && f.Checked(102) && f.Checked(201));
    QVERIFY2(f.Checked(10), "a device whose channels are all back is checked again");
    // Device 20 still holds the unchecked camera 301, so the organisation must not come back
    // checked although device 10 does.
    QVERIFY(!f.Checked(1));
    QCOMPARE(f.model.GetCurrentId().toLongLong(), 1010LL);
    QCOMPARE(f.view.verticalScrollBar()->value(), 25);
}

// The rebuild also starts with a keeping BeginUpdate on an empty tree. Neither that nor the second
// Clear may replace the saved state with an empty one, or camera 301 and device 20 would come back
// unchecked and closed.
void TestTreeModel::rebuildOfEmptyTreeKeepsEarlierSave()
{
    Fixture f;
    f.model.ExpandAll();
    f.Check(301, true);
    f.model.Clear(true); // saves, then empties
    f.model.Clear(true); // empty tree: saves nothing
    f.Rebuild(SampleTree());
    QVERIFY(f.Checked(301));
    QVERIFY(f.view.isExpanded(f.Find(20)));
}

void TestTreeModel::restoreWithoutExpandedKeysExpandsTopLevel()
{
    Fixture f;
    // With every node closed the save holds no open keys. The restore then falls back to opening
    // the top level alone, so the organisation is open again and its devices stay closed.
    f.model.SetAllExpanded(false);
    f.Rebuild(SampleTree());
    QVERIFY(f.view.isExpanded(f.Find(1)));
    QVERIFY(!f.view.isExpanded(f.Find(10)));
}

void TestTreeModel::equalKeysRestoreOnlyFirstNode()
{
    // Two devices with the same id and kind under the same organisation.
    const QList<Node> tree = {N(1, TREE_NODE_ORG, "Org",
                                {N(10, TREE_NODE_DEVICE, "A", {N(101, 3, "c")}),
                                 N(10, TREE_NODE_DEVICE, "B", {N(101, 3, "c")})})};
    Fixture f(tree);
    // Opens device A by position: row 0 below row 0 of the top level. Device B stays closed, so
    // the two can be told apart after the rebuild even though their keys are equal.
    f.view.expand(f.model.index(0, 0, f.model.index(0, 0)));
    f.Check(101, true); // the first camera
    f.Rebuild(tree);
    const QModelIndex org = f.model.index(0, 0);
    const QModelIndex a = f.model.index(0, 0, org);
    const QModelIndex b = f.model.index(1, 0, org);
    // A saved key serves one node. Device A and its camera come first and take the saved state;
    // device B and its camera, with the same keys, get none of it.
    QVERIFY(f.view.isExpanded(a));
    QVERIFY(!f.view.isExpanded(b));
    QCOMPARE(f.model.index(0, 0, a).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
    QCOMPARE(f.model.index(0, 0, b).data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
}

void TestTreeModel::reselectFindsNodeByKeyNotAddress()
{
    // Regression: the node to reselect was kept as a pointer while nodes were
    // added, so removing it again before the end of the rebuild left a
    // dangling pointer to reselect.
    Fixture f;
    f.model.ExpandAll();
    f.view.setCurrentIndex(f.Find(102));
    f.model.BeginUpdate(true);
    AddNodes(f.model, SampleTree());
    TreeItem* cam = nullptr;
    QVERIFY(f.model.FindItemById(nullptr, 102, TREE_NODE_CHANNEL, &cam));
    // Removed after it was added but before EndUpdate, which is where the current row is put back.
    // Camera 102 is then nowhere to be found, and the model must end with no current item and the
    // id -1.
    f.model.RemoveItem(cam, cam->Parent());
    f.model.EndUpdate(false, true);
    QVERIFY(!f.model.GetCurrentItem());
    QCOMPARE(f.model.GetCurrentId(), QVariant(int(-1)));

    // Re-added, it is found again by its key.
    f.view.setCurrentIndex(f.Find(301));
    f.Rebuild(SampleTree());
    QCOMPARE(f.model.GetCurrentId().toLongLong(), 301LL);
}

void TestTreeModel::checkPropagatesOverVisibleChildrenOnly()
{
    Fixture f;
    // "Camera" is found in "Camera 1" but not in "CAM-2", so device 10 is left with one visible
    // child.
    f.model.Filter("Camera");
    QVERIFY(f.Hidden(102) && f.Hidden(201));
    f.Check(10, true);
    QVERIFY(f.Checked(101));
    QVERIFY2(!f.Checked(102) && !f.Checked(201), "hidden rows take no change");
    QVERIFY(f.Checked(10));
    // Device 20 is hidden, so the organisation has one visible, checked child.
    QVERIFY(f.Checked(1));
}

void TestTreeModel::markFollowsChildrenShownAgain_data()
{
    QTest::addColumn<QString>("next");
    QTest::newRow("filter cleared") << QString();
    // Here the device itself matches, which shows all it holds. The other cameras return although
    // a filter is still active, and device 20 stays hidden.
    QTest::newRow("device matched") << QStringLiteral("Recorder");
}

// A device ticked while only one of its cameras showed is no longer all
// ticked once the others show again: it must not count among the checked
// devices, and a click on it then ticks everything.
void TestTreeModel::markFollowsChildrenShownAgain()
{
    QFETCH(QString, next);
    Fixture f;
    f.model.Filter("Camera");
    f.Check(101, true);
    QVERIFY(f.Checked(10));
    // Changing the filter must work the parents' marks out again. Device 10 now shows 101 checked
    // beside 102 and 201 unchecked, so it loses its mark, and the organisation above it does too.
    f.model.Filter(next);
    QVERIFY(!f.Hidden(102));
    QVERIFY(f.Checked(101));
    QVERIFY(!f.Checked(10));
    QVERIFY(!f.Checked(1));
    QVERIFY(f.CheckedIds(TREE_NODE_DEVICE).isEmpty());
    f.Check(10, true);
    QVERIFY(f.Checked(102));
}

void TestTreeModel::uncheckingOneChannelUnchecksAncestors()
{
    Fixture f;
    f.Check(1, true);
    QCOMPARE(f.CheckedIds(TREE_NODE_CHANNEL), (QList<qint64>{101, 102, 301}));
    // Unchecking climbs to the parents but leaves siblings alone: 10 and 1 lose their marks, while
    // 101 and the whole of device 20 keep theirs.
    f.Check(102, false);
    QVERIFY(!f.Checked(10));
    QVERIFY(!f.Checked(1));
    QVERIFY(f.Checked(20));
    QVERIFY(f.Checked(101));
}

void TestTreeModel::filterShowsMatchesAncestorsAndDescendants()
{
    Fixture f;
    // Everything is closed first, so an open device 10 further down can only be the work of the
    // filter.
    f.model.SetAllExpanded(false);
    f.model.Filter("cam");
    QVERIFY(!f.Hidden(101) && !f.Hidden(102));
    QVERIFY(!f.Hidden(10) && !f.Hidden(1));
    QVERIFY(f.Hidden(201) && f.Hidden(20) && f.Hidden(301));
    QVERIFY(f.view.isExpanded(f.Find(10)));

    f.model.Filter("recorder"); // a matching device shows all it holds
    QVERIFY(!f.Hidden(201) && !f.Hidden(101));
    QVERIFY(f.Hidden(20));

    // Closed by hand while filtered. Clearing the keyword shows every row again but must not
    // reopen this one.
    f.view.collapse(f.Find(1));
    f.model.Filter("");
    for (qint64 id : {1, 10, 101, 102, 201, 20, 301})
        QVERIFY(!f.Hidden(id));
    QVERIFY2(!f.view.isExpanded(f.Find(1)), "clearing the keyword collapses nothing");
}

void TestTreeModel::filterKeepsMarkOfParentWithAllChildrenHidden()
{
    // Regression: a parent whose children were all filtered out was marked
    // checked, so it showed up among the checked devices with none of its
    // channels checked.
    Fixture f;
    // Device 10 has no visible child now. "All visible children are checked" would be true of an
    // empty set, so the mark must be left as it was instead of being worked out: unchecked here,
    // checked in the second half.
    f.model.Filter("lobby");
    QVERIFY(f.Hidden(10));
    QVERIFY(!f.Checked(10));
    QVERIFY(f.CheckedIds(TREE_NODE_DEVICE).isEmpty());

    f.model.Filter("");
    f.Check(10, true);
    f.model.Filter("lobby");
    QVERIFY2(f.Checked(10), "a checked parent keeps its mark too");
}

// Each row ends on a different set than its earlier keywords gave, so rows hidden by one filter
// must return under the next. "zzz" matches nothing and hides even the organisation; "head"
// matches the organisation and so shows everything below it.
void TestTreeModel::filtersInTurnShowExactlyTheirMatches_data()
{
    // Keywords typed one after the other; after the last, the rows that show.
    QTest::addColumn<QStringList>("keywords");
    QTest::addColumn<QList<qint64>>("shown");
    const QList<qint64> all{1, 10, 101, 102, 201, 20, 301};
    QTest::newRow("cam then lobby") << QStringList{"cam", "lobby"} << QList<qint64>{1, 20, 301};
    QTest::newRow("lobby then cam")
        << QStringList{"lobby", "cam"} << QList<qint64>{1, 10, 101, 102};
    QTest::newRow("none, then gate") << QStringList{"zzz", "gate"} << QList<qint64>{1, 10, 201};
    QTest::newRow("gate then the device")
        << QStringList{"gate", "recorder"} << QList<qint64>{1, 10, 101, 102, 201};
    QTest::newRow("cam, none, cleared") << QStringList{"cam", "zzz", ""} << all;
    QTest::newRow("lobby, gate, cleared") << QStringList{"lobby", "gate", ""} << all;
    QTest::newRow("the organisation") << QStringList{"gate", "head"} << all;
}

void TestTreeModel::filtersInTurnShowExactlyTheirMatches()
{
    QFETCH(QStringList, keywords);
    QFETCH(QList<qint64>, shown);
    Fixture f;
    f.view.show();
    for (const QString& keyword : qAsConst(keywords))
        f.model.Filter(keyword);
    QList<qint64> got;
    // Goes through the ids in the order the table uses. The lists are compared element by element,
    // so another order would fail even with the right rows showing.
    for (qint64 id : {1, 10, 101, 102, 201, 20, 301}) {
        if (!f.Hidden(id))
            got.append(id);
    }
    QCOMPARE(got, shown);
    // What shows is what a double click on the organisation plays.
    QList<qint64> visible;
    // Without a parent index the whole tree is searched. The expected channels are picked from the
    // shown ids by hand, so the view's hidden rows and the model's answer are checked against one
    // table.
    f.model.GetVisibleIds(TREE_NODE_CHANNEL, visible);
    QList<qint64> shownChannels;
    for (qint64 id : shown) {
        if (id == 101 || id == 102 || id == 301)
            shownChannels.append(id);
    }
    QCOMPARE(visible, shownChannels);
}

// Folding goes character by character. The capital and the final sigma both fold to the ordinary
// small one, so they match; a sharp s never becomes two letters, so "STRASSE" does not match.
// Letters beyond the basic plane take two QChars each, which must be folded as a pair.
void TestTreeModel::filterMatchesAsCaseInsensitiveCompare_data()
{
    // The filter compares folded names kept between keystrokes; a row shows
    // exactly when the name holds the keyword in any case.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("keyword");
    QTest::addColumn<bool>("shown");
    QTest::newRow("ascii capitals") << "NVR 07 CH150"
                                    << "nvr 07 ch1" << true;
    QTest::newRow("ascii keyword in capitals") << "Lobby camera"
                                               << "CAMERA" << true;
    QTest::newRow("ascii no match") << "NVR 07 CH150"
                                    << "ch151" << false;
    QTest::newRow("lower-case name shared as it is") << "gate 2"
                                                     << "GATE" << true;
    QTest::newRow("cyrillic") << QString::fromUtf8("Камера у входа") << QString::fromUtf8("КАМЕРА")
                              << true;
    QTest::newRow("accented") << QString::fromUtf8("ÉCOLE Nord") << QString::fromUtf8("école")
                              << true;
    QTest::newRow("greek final sigma")
        << QString::fromUtf8("ΟΔΟΣ 5") << QString::fromUtf8("οδος") << true;
    QTest::newRow("sharp s is no double s")
        << QString::fromUtf8("Straße 1") << QString::fromUtf8("STRASSE") << false;
    QTest::newRow("sharp s as itself")
        << QString::fromUtf8("STRAßE 1") << QString::fromUtf8("straße") << true;
    QTest::newRow("beyond the basic plane") << QString::fromUtf8("Cam \U00010400\U00010401")
                                            << QString::fromUtf8("\U00010428\U00010429") << true;
    QTest::newRow("mixed ascii and cyrillic")
        << QString::fromUtf8("Hall Б-2") << QString::fromUtf8("hall б") << true;
}

void TestTreeModel::filterMatchesAsCaseInsensitiveCompare()
{
    QFETCH(QString, name);
    QFETCH(QString, keyword);
    QFETCH(bool, shown);
    // Tests the expectation against QString's own comparison first, so a mistaken table row fails
    // here and not as a fault of the model.
    QCOMPARE(name.contains(keyword, Qt::CaseInsensitive), shown); // the table itself
    // The second camera, "other", holds none of the keywords and must be hidden in every row. That
    // shows the filter really ran when the first camera is expected to show.
    Fixture f({N(
        1, TREE_NODE_ORG, "Org",
        {N(10, TREE_NODE_DEVICE, "Dev",
           {N(101, TREE_NODE_CHANNEL, name, {}, 1), N(102, TREE_NODE_CHANNEL, "other", {}, 2)})})});
    f.view.show();
    f.model.Filter(keyword);
    QCOMPARE(!f.Hidden(101), shown);
    QVERIFY(f.Hidden(102));
    // Typed again after another keyword, from the names kept folded.
    f.model.Filter("other");
    f.model.Filter(keyword);
    QCOMPARE(!f.Hidden(101), shown);
}

void TestTreeModel::filterFindsRenamedNode_data()
{
    QTest::addColumn<bool>("inPlace");
    QTest::newRow("name assigned") << false;
    QTest::newRow("name edited in place") << true;
}

void TestTreeModel::filterFindsRenamedNode()
{
    // Regression guard: the folded names are kept between filters, and a
    // node renamed since the last filter must be found by its new name.
    QFETCH(bool, inPlace);
    Fixture f;
    f.view.show();
    f.model.Filter("lobby");
    QVERIFY(!f.Hidden(301));
    TreeItem* item = nullptr;
    QVERIFY(f.model.FindItemById(nullptr, 301, TREE_NODE_CHANNEL, &item));
    // The name is written straight into the item, so no model call announces the change. "Lobby"
    // and "Porch" both have five letters: an edit in place keeps the length and may keep the
    // buffer, so comparing only those would miss it.
    if (inPlace)
        item->bean.name.replace(0, 5, QStringLiteral("Porch"));
    else
        item->bean.name = QStringLiteral("Porch");
    // Both directions count: the old name must stop matching, and the new one must be found.
    f.model.Filter("lobby");
    QVERIFY(f.Hidden(301));
    f.model.Filter("PORCH");
    QVERIFY(!f.Hidden(301));
    QVERIFY(f.Hidden(101));
}

void TestTreeModel::checkStateIsNeverPartial()
{
    Fixture f;
    f.Check(101, true);
    // One of three children is checked. The raw value is compared because Checked() would return
    // false for a partial state as well and so could not tell it from unchecked.
    QCOMPARE(f.Find(10).data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
    QCOMPARE(f.Find(101).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
}

void TestTreeModel::checkedIdsUniqueDropsOnlyNeighbours()
{
    const QList<Node> tree = {
        N(1, TREE_NODE_ORG, "Org", {N(5, 3, "a"), N(5, 3, "b"), N(7, 3, "c"), N(5, 3, "d")})};
    Fixture f(tree);
    f.Check(1, true);
    QList<qint64> ids;
    // The checked ids come in tree order as 5, 5, 7, 5. Only an id equal to the one just before it
    // is dropped, so the last 5 stays and the result is 5, 7, 5.
    f.model.GetCheckedIds(ids, TREE_NODE_CHANNEL, true, true);
    QCOMPARE(ids, (QList<qint64>{5, 7, 5}));
    // The list still holds the three ids of the first call. Getting exactly four back shows that
    // GetCheckedIds replaces the content and does not append.
    f.model.GetCheckedIds(ids, TREE_NODE_CHANNEL, true, false);
    QCOMPARE(ids, (QList<qint64>{5, 5, 7, 5}));
}

void TestTreeModel::setCheckedIdsIsSilent()
{
    Fixture f;
    // The spies start after the fixture has built its tree, so they count only signals from the
    // calls below.
    QSignalSpy changed(&f.model, &TreeModel::check_changed);
    QSignalSpy data(&f.model, &QAbstractItemModel::dataChanged);
    // Parents follow the given ids: device 20 holds only 301 and becomes checked, while device 10
    // still has 201 unchecked and does not.
    f.model.SetCheckedIds({101, 102, 301}, TREE_NODE_CHANNEL);
    QVERIFY(f.Checked(101) && f.Checked(102) && f.Checked(301));
    QVERIFY(!f.Checked(10) && f.Checked(20));
    // The ids replace the earlier set, so an empty list unchecks everything, parents included.
    f.model.SetCheckedIds({}, TREE_NODE_CHANNEL);
    QVERIFY(f.CheckedIds(TREE_NODE_CHANNEL).isEmpty());
    QVERIFY(!f.Checked(20));
    QCOMPARE(changed.count(), 0);
    QCOMPARE(data.count(), 0);

    f.Check(301, true);
    QCOMPARE(changed.count(), 1);
    // ClearChecked, unlike SetCheckedIds, does signal, but only if something was checked. Checking
    // 301 brings the count to 1, this call to 2, and the repeated call leaves it there.
    f.model.ClearChecked();
    QCOMPARE(changed.count(), 2);
    f.model.ClearChecked(); // nothing checked: no signal
    QCOMPARE(changed.count(), 2);
}

void TestTreeModel::visibleIdsSkipTopLevelAndHiddenRows()
{
    // Camera 999 sits at the top level with no parent. It has the kind asked for and is visible,
    // yet it must not be among the ids.
    const QList<Node> tree = {N(999, TREE_NODE_CHANNEL, "Loose camera"),
                              N(1, TREE_NODE_ORG, "Org", SampleTree().first().children)};
    Fixture f(tree);
    QList<qint64> ids;
    f.model.GetVisibleIds(TREE_NODE_CHANNEL, ids);
    QCOMPARE(ids, (QList<qint64>{101, 102, 301}));

    // Only "CAM-2" contains a 2. The search then starts at device 10, so the other devices take no
    // part in the answer.
    f.model.Filter("2");
    ids.clear();
    f.model.GetVisibleIds(TREE_NODE_CHANNEL, ids, f.Find(10, TREE_NODE_DEVICE));
    QCOMPARE(ids, (QList<qint64>{102}));
}

void TestTreeModel::selectAndFindById()
{
    // Id 7 is used by an organisation and by the device inside it, and id 8 by a camera under each
    // device, so the kind and the tree order decide which node is found.
    const QList<Node> tree = {
        N(7, TREE_NODE_ORG, "Org", {N(7, TREE_NODE_DEVICE, "Dev", {N(8, TREE_NODE_CHANNEL, "c")})}),
        N(9, TREE_NODE_DEVICE, "Other", {N(8, TREE_NODE_CHANNEL, "d")})};
    Fixture f(tree);
    QCOMPARE(f.model.GetCurrentId(), QVariant(int(-1)));
    QVERIFY(f.model.SelectItemById(QVariant::fromValue<qlonglong>(7)));
    QCOMPARE(f.model.GetCurrentItem()->bean.kind, int(TREE_NODE_ORG));
    QVERIFY(f.model.SelectItemById(QVariant::fromValue<qlonglong>(7), TREE_NODE_DEVICE));
    QCOMPARE(f.model.GetCurrentItem()->bean.kind, int(TREE_NODE_DEVICE));
    QVERIFY(!f.model.SelectItemById(QVariant::fromValue<qlonglong>(99)));

    // A node whose id matches with another kind hides its subtree from the search.
    const QModelIndex found = f.model.FindIndexById(QVariant::fromValue<qlonglong>(8),
                                                    TREE_NODE_CHANNEL);
    // The organisation's id is 7, not 8, so its subtree is searched, and "c" is met before the "d"
    // under device 9.
    QCOMPARE(found.data().toString(), QString("c"));
    // Organisation 7 matches by id but not by kind, so the search passes over its subtree and
    // never reaches device 7. SelectItemById above and FindItemById below do find that device.
    QVERIFY(!f.model.FindIndexById(QVariant::fromValue<qlonglong>(7), TREE_NODE_DEVICE).isValid());

    TreeItem* item = nullptr;
    QVERIFY(f.model.FindItemById(nullptr, 7, TREE_NODE_DEVICE, &item));
    QCOMPARE(item->bean.name, QString("Dev"));
    // Without a place to put the item the call returns false, even though the device exists.
    QVERIFY(!f.model.FindItemById(nullptr, 7, TREE_NODE_DEVICE, nullptr));
}

void TestTreeModel::sortOrdersByKindNumberAndPinyin()
{
    const QList<Node> tree = {
        N(1, TREE_NODE_ORG, "Org",
          {N(11, TREE_NODE_DEVICE, "beta"), N(12, TREE_NODE_ORG, "zulu"),
           N(13, TREE_NODE_DEVICE, "Alpha"), N(14, TREE_NODE_DEVICE, "alpha"),
           N(15, TREE_NODE_DEVICE, "Alpha",
             {N(3, TREE_NODE_ALARM_IN, "a", {}, 0), N(1, TREE_NODE_CHANNEL, "zz", {}, 2),
              N(2, TREE_NODE_CHANNEL, "aa", {}, 10)})})};
    Fixture f(tree);
    // The fixture builds without sorting, so the tree is built once more with EndUpdate's first
    // argument true, which sorts it.
    f.model.BeginUpdate(false);
    AddNodes(f.model, tree);
    f.model.EndUpdate(true, false);
    auto names = [&](const QModelIndex& parent) {
        QStringList out;
        for (int r = 0; r < f.model.rowCount(parent); ++r)
            out << f.model.index(r, 0, parent).data().toString();
        return out;
    };
    const QModelIndex org = f.model.index(0, 0);
    // Organisations before devices; equal names (case aside) keep their order.
    QCOMPARE(names(org), (QStringList{"zulu", "Alpha", "alpha", "Alpha", "beta"}));
    // Nodes 13 and 15 are both named "Alpha", so names alone cannot tell them apart. Only 15 has
    // children: finding three below row 3 shows that it stayed behind its equals and took its
    // subtree along.
    QCOMPARE(f.model.index(3, 0, org).data().toString(), QString("Alpha"));
    QCOMPARE(f.model.rowCount(f.model.index(3, 0, org)), 3);
    // Under a device: kind first, then the channel number, not the name.
    QCOMPARE(names(f.model.index(3, 0, org)), (QStringList{"zz", "aa", "a"}));

    // Descending order turns the kinds round as well as the names, so the organisation "zulu"
    // moves from first to last.
    f.model.SortTree(true);
    QCOMPARE(names(org), (QStringList{"beta", "Alpha", "alpha", "Alpha", "zulu"}));
}

void TestTreeModel::removedNodesLeaveNoCheckedEntry()
{
    Fixture f;
    f.Check(10, true);
    TreeItem* dev = nullptr;
    QVERIFY(f.model.FindItemById(nullptr, 10, TREE_NODE_DEVICE, &dev));
    // Removing the device takes its three checked children with it. A checked entry left behind
    // would refer to an item that is no longer in the tree.
    f.model.removeRows(dev->Row(), 1, f.Find(1));
    QList<TreeItem*> items;
    f.model.GetCheckedItems(items, TREE_NODE_CHANNEL);
    QVERIFY(items.isEmpty());
    f.Check(301, true);
    f.model.GetCheckedItems(items, TREE_NODE_CHANNEL);
    QCOMPARE(Ids(items), (QList<qint64>{301}));
}

void TestTreeModel::rowContract()
{
    Fixture f;
    // The top level refuses removal, and the row count shows that nothing was taken out.
    QCOMPARE(f.model.removeRows(0, 1, QModelIndex()), false);
    QCOMPARE(f.model.rowCount(), 1);
    // insertRows reports success but adds nothing: the organisation still has its two devices.
    // Nodes come in through AddItem.
    QVERIFY(f.model.insertRows(0, 2, f.Find(1)));
    QCOMPARE(f.model.rowCount(f.Find(1)), 2);
    // 51 is 1 + 2 + 16 + 32: selectable, editable, user checkable and enabled. Turning checking
    // off takes away the 16 and leaves 35.
    QCOMPARE(f.model.flags(f.Find(1)), Qt::ItemFlags(51));
    f.model.SetCheckable(false);
    QCOMPARE(f.model.flags(f.Find(1)), Qt::ItemFlags(35));
    QCOMPARE(f.model.flags(QModelIndex()), Qt::ItemFlags());
}

void TestTreeModel::columnAnswersItsRoles()
{
    // A plain tree: the name, white text, the check mark, no playing mark.
    Fixture f;
    const QModelIndex cam = f.Find(101);
    QCOMPARE(cam.data(Qt::DisplayRole).toString(), QStringLiteral("Camera 1"));
    QCOMPARE(cam.data(Qt::EditRole).toString(), QStringLiteral("Camera 1"));
    QCOMPARE(cam.data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::white));
    QCOMPARE(cam.data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
    // Without a playing function the role gives an invalid variant, not false. With one, a node
    // that is not playing answers a valid false, as the device does further down.
    QVERIFY(!cam.data(TreePlayingRole).isValid());
    QVERIFY(!f.model.data(QModelIndex(), Qt::DisplayRole).isValid());

    // A tree whose column says what plays and how a node is coloured.
    TreeViewEx view;
    TreeColumn column;
    // The functions are set before the model is made because the column is handed to its
    // constructor. They receive the item, so the answer can depend on its id or kind.
    column.playing = [](const TreeItem& item) { return item.bean.id.toLongLong() == 102; };
    column.foreground = [](const TreeItem& item) {
        return item.bean.kind == TREE_NODE_DEVICE ? QColor(Qt::gray) : QColor(Qt::white);
    };
    TreeModel model(&view, false, nullptr, column);
    view.setModel(&model);
    model.BeginUpdate(false);
    AddNodes(model, SampleTree());
    model.EndUpdate(false, false);
    const QModelIndex playing = model.FindIndexById(qlonglong(102), TREE_NODE_CHANNEL);
    QVERIFY(playing.isValid());
    QCOMPARE(playing.data(TreePlayingRole), QVariant(true));
    QCOMPARE(playing.parent().data(TreePlayingRole), QVariant(false));
    QCOMPARE(playing.parent().data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::gray));
    QCOMPARE(playing.data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::white));
}

void TestTreeModel::largeTreeRebuildsAndFilters()
{
    // 10,000 channels on 100 devices: a rebuild with kept state and a filter
    // must not stall the window.
    QList<Node> devices;
    for (int d = 0; d < 100; ++d) {
        QList<Node> cams;
        for (int c = 0; c < 100; ++c) {
            // For c = 2 and d = 5 the id is 2 * 4294967296 + 5 = 8589934597. Cut to 32 bits, all
            // 100 cameras of a device would share one key, so a lookup that did this would slow
            // down badly.
            const qint64 id = (qint64(c) << 32) | d; // channels share the device's low bits
            cams.append(N(id, TREE_NODE_CHANNEL, QString("Camera %1-%2").arg(d).arg(c), {}, c));
        }
        devices.append(N(d + 1, TREE_NODE_DEVICE, QString("Device %1").arg(d), cams));
    }
    const QList<Node> tree = {N(1, TREE_NODE_ORG, "Org", devices)};
    Fixture f(tree);
    f.view.show();
    f.model.ExpandAll();
    f.Check(1, true);

    f.Rebuild(tree);
    qApp->processEvents();
    // Matches the 100 cameras of device 5 only: in "Camera 15-0" the word is followed by 1, not 5.
    f.model.Filter("Camera 5-");
    qApp->processEvents();
    // Hidden rows keep their marks and are still counted, so all 10,000 channels remain although
    // the filter shows 100.
    QCOMPARE(f.CheckedIds(TREE_NODE_CHANNEL).size(), 10000);
}

// A filter opens the parents of matches and the matching devices, and clearing it closes nothing:
// after "cam" Recorder stays open, after "zzz" only the top level is. In the "remove" row the "o"
// is also in "Head office", so all that is left shows.
void TestTreeModel::droppingFilterPresentsMatchesAndTheirParents_data()
{
    // Keywords typed in turn; then perhaps a keeping rebuild with a device
    // added or removed, filtered again with the last keyword as the channel
    // panel does; the rows presented in the model's order, and those open.
    QTest::addColumn<QStringList>("keywords");
    QTest::addColumn<QString>("change");
    QTest::addColumn<QStringList>("presented");
    QTest::addColumn<QStringList>("expanded");
    const QStringList whole{"Head office", "Recorder", "Camera 1", "CAM-2",
                            "Gate",        "Encoder",  "Lobby"};
    QTest::newRow("channels match") << QStringList{"cam"} << QString()
                                    << QStringList{"Head office", "Recorder", "Camera 1", "CAM-2"}
                                    << QStringList{"Head office", "Recorder"};
    QTest::newRow("a device matches: all it holds")
        << QStringList{"recorder"} << QString()
        << QStringList{"Head office", "Recorder", "Camera 1", "CAM-2", "Gate"}
        << QStringList{"Head office", "Recorder"};
    QTest::newRow("the last device's channel")
        << QStringList{"cam", "lobby"} << QString()
        << QStringList{"Head office", "Encoder", "Lobby"} << QStringList{"Head office", "Encoder"};
    QTest::newRow("none") << QStringList{"zzz"} << QString() << QStringList{} << QStringList{};
    QTest::newRow("cleared: the whole tree, open where the filter opened it")
        << QStringList{"cam", ""} << QString() << whole << QStringList{"Head office", "Recorder"};
    QTest::newRow("cleared after none")
        << QStringList{"zzz", ""} << QString() << whole << QStringList{"Head office"};
    QTest::newRow("device added while filtered")
        << QStringList{"cam"} << QStringLiteral("add")
        << QStringList{"Head office", "Recorder", "Camera 1", "CAM-2", "Camera hub", "Porch"}
        << QStringList{"Head office", "Recorder", "Camera hub"};
    QTest::newRow("device removed while filtered")
        << QStringList{"o"} << QStringLiteral("remove")
        << QStringList{"Head office", "Encoder", "Lobby"} << QStringList{"Head office", "Encoder"};
    QTest::newRow("device added, then cleared")
        << QStringList{"lobby"} << QStringLiteral("add then clear")
        << QStringList{"Head office", "Recorder", "Camera 1",   "CAM-2", "Gate",
                       "Encoder",     "Lobby",    "Camera hub", "Porch"}
        << QStringList{"Head office", "Encoder"};
}

// The channel panel's filter takes what it does not show out of the model:
// the view hides nothing, and walking the model finds exactly the matches,
// the rows above them and what lies below a match, in the tree's order.
void TestTreeModel::droppingFilterPresentsMatchesAndTheirParents()
{
    QFETCH(QStringList, keywords);
    QFETCH(QString, change);
    QFETCH(QStringList, presented);
    QFETCH(QStringList, expanded);
    Fixture f;
    // Set before the first keyword, so each filter in this test takes rows out of the model
    // instead of hiding them in the view.
    f.model.SetFilterDropsRows(true);
    f.view.show();
    QVERIFY(f.view.isExpanded(f.Find(1)) && !f.view.isExpanded(f.Find(10)));
    for (const QString& keyword : qAsConst(keywords))
        f.model.Filter(keyword);
    if (!change.isEmpty()) {
        QList<Node> tree = SampleTree();
        if (change.startsWith("add")) {
            tree[0].children.append(
                N(30, TREE_NODE_DEVICE, "Camera hub", {N(401, TREE_NODE_CHANNEL, "Porch", {}, 1)}));
        } else {
            tree[0].children.removeFirst();
        }
        // The rebuild brings new nodes, so the last keyword is applied again, and "add then clear"
        // drops it only after that.
        f.Rebuild(tree);
        f.model.Filter(keywords.last());
        if (change.endsWith("clear"))
            f.model.Filter(QString());
    }

    QStringList gotRows;
    QStringList gotOpen;
    QStringList channels;
    // A std::function, so that the lambda can call itself. QVERIFY and QCOMPARE return from the
    // lambda alone: a failure is recorded and ends that level, while the test itself goes on.
    std::function<void(const QModelIndex&)> walk = [&](const QModelIndex& parent) {
        for (int row = 0; row < f.model.rowCount(parent); ++row) {
            const QModelIndex idx = f.model.index(row, 0, parent);
            QVERIFY(!f.view.isRowHidden(row, parent));
            // Row numbers count presented rows only. After "lobby" Encoder is row 0 below the
            // organisation though it is the second child in the tree, so index, parent and
            // IndexOfItem must agree on the same numbering.
            QCOMPARE(f.model.parent(idx), parent);
            QCOMPARE(f.model.IndexOfItem(f.model.ItemOf(idx)), idx);
            gotRows << idx.data().toString();
            if (f.view.isExpanded(idx))
                gotOpen << idx.data().toString();
            if (f.model.ItemOf(idx)->bean.kind == TREE_NODE_CHANNEL)
                channels << idx.data().toString();
            walk(idx);
        }
    };
    walk(QModelIndex());
    QCOMPARE(gotRows, presented);
    QCOMPARE(gotOpen, expanded);
    // A row taken out has no index, but stays in the tree.
    QList<TreeItem*> all;
    f.model.GetAllItems(nullptr, all);
    // Seven nodes in the sample; adding brings a device and its camera, making 9; removing
    // Recorder takes it and its three children, leaving 3. The filter changes none of these
    // counts.
    QCOMPARE(all.size(), change.startsWith("add") ? 9 : change == "remove" ? 3 : 7);

    // Ticking the organisation ticks what is presented and nothing else.
    if (presented.isEmpty())
        return;
    // Needs a row for the organisation, hence the return above when nothing is presented: Find
    // would give an invalid index.
    f.Check(1, true);
    QList<TreeItem*> ticked;
    f.model.GetCheckedItems(ticked, TREE_NODE_CHANNEL);
    QStringList tickedNames;
    for (TreeItem* item : qAsConst(ticked))
        tickedNames << item->bean.name;
    // Both lists are sorted because only the set of ticked channels matters here, not the order in
    // which they are returned.
    tickedNames.sort();
    channels.sort();
    QCOMPARE(tickedNames, channels);
    QList<qint64> visible;
    f.model.GetVisibleIds(TREE_NODE_CHANNEL, visible);
    QCOMPARE(visible.size(), channels.size());
}

// The pick must outlast the time its row is dropped. "cam" drops 201, and "gate" or an empty
// keyword makes it current again. A new pick replaces the remembered one: after picking 102 while
// filtered, clearing must not bring back 201.
void TestTreeModel::droppingFilterKeepsPicks_data()
{
    // Steps: "pick N" makes row N current as a click does, "filter K" types
    // K (empty: cleared), "rebuild" is a keeping rebuild filtered again.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<qint64>("current"); // -1: none
    QTest::newRow("dropped, then shown again")
        << QStringList{"pick 201", "filter cam", "filter "} << qint64(201);
    QTest::newRow("none while dropped") << QStringList{"pick 201", "filter cam"} << qint64(-1);
    QTest::newRow("still shown") << QStringList{"pick 101", "filter cam"} << qint64(101);
    QTest::newRow("from one filter to the next")
        << QStringList{"pick 201", "filter cam", "filter gate"} << qint64(201);
    QTest::newRow("picked while filtered")
        << QStringList{"pick 201", "filter cam", "pick 102", "filter "} << qint64(102);
    QTest::newRow("through a keeping rebuild")
        << QStringList{"pick 201", "filter cam", "rebuild", "filter "} << qint64(201);
}

// A hidden row stayed current: a dropped one is current again when it shows.
void TestTreeModel::droppingFilterKeepsPicks()
{
    QFETCH(QStringList, steps);
    QFETCH(qint64, current);
    Fixture f;
    f.model.SetFilterDropsRows(true);
    f.view.show();
    QString keyword;
    bool pickSelects = false;
    for (const QString& step : qAsConst(steps)) {
        // Takes everything after the first space: "pick 201" gives "201", and "filter " gives an
        // empty keyword, which clears the filter.
        const QString arg = step.section(' ', 1);
        if (step.startsWith("pick")) {
            f.view.setCurrentIndex(f.Find(arg.toLongLong()));
            // Records whether this view also selects a row when it becomes current. The end of the
            // test expects the same for the restored row instead of assuming either answer.
            pickSelects = f.view.selectionModel()->isSelected(f.view.currentIndex());
        } else if (step.startsWith("filter")) {
            keyword = arg;
            f.model.Filter(keyword);
        } else {
            f.Rebuild(SampleTree());
            f.model.Filter(keyword);
        }
    }
    QCOMPARE(f.model.GetCurrentId().toLongLong(), current);
    // With no current item there is no row to compare, so the -1 case ends with the id check.
    if (current >= 0) {
        QCOMPARE(f.view.currentIndex(), f.Find(current));
        QCOMPARE(f.view.selectionModel()->isSelected(f.Find(current)), pickSelects);
    }
}

HALVERN_TEST_MAIN(TestTreeModel)
#include "tst_treemodel.moc"
