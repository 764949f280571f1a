// The access library tree: its nodes in manage and in choosing mode, the
// hover buttons that create, rename and delete libraries, the library events
// with and without a suspended refresh, the search kept over rebuilds, and
// the device box.

#include "access_test_site.h"
#include "library_events.h"

#include "imports/access_face_lib_dlg.h"
#include "imports/access_face_lib_list.h"
#include "message_answerer.h"
#include "widgets/treemodel.h"
#include "widgets/treeviewex.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>

using namespace AccessTest;

namespace {

// The tree as text: top-level nodes, their children indented by two blanks.
QStringList texts(AccessFaceLibList& tree)
{
    QStringList out;
    TreeModel* m = tree.Model();
    for (int r = 0; r < m->rowCount(); ++r) {
        const QModelIndex top = m->index(r, 0);
        out << m->ItemOf(top)->bean.name;
        for (int c = 0; c < m->rowCount(top); ++c)
            out << QStringLiteral("  ") + m->ItemOf(m->index(c, 0, top))->bean.name;
    }
    return out;
}

QModelIndex indexOfText(AccessFaceLibList& tree, const QString& text)
{
    TreeModel* m = tree.Model();
    for (int r = 0; r < m->rowCount(); ++r) {
        const QModelIndex top = m->index(r, 0);
        if (m->ItemOf(top)->bean.name == text)
            return top;
        for (int c = 0; c < m->rowCount(top); ++c) {
            const QModelIndex child = m->index(c, 0, top);
            if (m->ItemOf(child)->bean.name == text)
                return child;
        }
    }
    return QModelIndex();
}

QList<int> buttonIds(AccessFaceLibList& tree, const QString& text)
{
    QList<int> ids;
    const QModelIndex idx = indexOfText(tree, text);
    if (idx.isValid()) {
        for (const auto& b : tree.Model()->ItemOf(idx)->buttons)
            ids << b.first;
    }
    return ids;
}

// The libraries the tree announced with sigQueryLib, in order.
struct QueryLog
{
    explicit QueryLog(AccessFaceLibList& tree)
    {
        QObject::connect(&tree, &AccessFaceLibList::sigQueryLib, &context,
                         [this](COMMON_ID id) { ids << id; });
    }
    int count() const { return ids.size(); }
    qint64 last() const { return ids.value(ids.size() - 1, -2); }
    QObject context;
    QList<qint64> ids;
};

void manage(AccessFaceLibList& tree)
{
    tree.SetViewOptions(false, false, true, true, true);
    tree.show();
}

// Every event posted so far has reached the probe's observer; an observer's
// queue of its own on the bus may still hold some, so a test that needs the
// tree's answer waits for it.
void settle()
{
    struct Probe : IObserver<CEventBean>
    {
        QAtomicInt seen;
        void Update(CEventBean* e) override
        {
            if (e->code == 85 && e->p1 == -9)
                seen.storeRelease(1);
        }
    } probe;
    HalvernTest::lib()->AttachServiceEvent(&probe, EVENT_GROUP_ACCESS_FACE_LIB);
    HalvernTest::lib()->ReportEvent(CEventBean(85, -9));
    QTRY_VERIFY(probe.seen.loadAcquire() == 1);
    HalvernTest::lib()->DetachServiceEvent(&probe, EVENT_GROUP_ACCESS_FACE_LIB);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

} // namespace

class AccessFaceLibListTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void manageModeNodes();
    void choosingModeNodes();
    void newLibraryTakesTheFirstFreeName();
    void noMoreLibraries();
    void deleteAsksFirst();
    void renameThroughTheNameDialog();
    void libraryEvents();
    void searchStaysAfterRebuild();
    void deviceEventRequeriesTheCurrentLibrary();
    void withoutTerminals();

private:
    QWidget m_host;
    long long m_door = -1;
};

void AccessFaceLibListTest::initTestCase()
{
    m_door = startSite();
    QVERIFY(m_door > 0);
}

void AccessFaceLibListTest::init()
{
    clearLibraries(m_door);
    settle();
}

void AccessFaceLibListTest::manageModeNodes()
{
    const long long staff = addLibrary(m_door, QStringLiteral("Staff"));
    const long long guests = addLibrary(m_door, QStringLiteral("Lobby(North)"));
    std::list<CFaceInfo> persons{person("S1", "Sam"), person("S2", "Sue")};
    std::list<CBatchTaskResult> results;
    QCOMPARE(HalvernTest::lib()->AccessBatchAddFace(staff, persons, results), 0);
    QVERIFY(guests > 0);

    settle(); // the setup's events reach no tree
    AccessFaceLibList tree;
    manage(tree);
    QCOMPARE(texts(tree), (QStringList{"Door Controller(2)", "  Staff(2)", "  Lobby(North)(0)"}));
    QCOMPARE(buttonIds(tree, "Door Controller(2)"), (QList<int>{1}));
    QCOMPARE(buttonIds(tree, "Staff(2)"), (QList<int>{0, 2}));
    QCOMPARE(tree.Model()->ItemOf(indexOfText(tree, "Staff(2)"))->bean.kind,
             int(TREE_NODE_ACCESS_FACE_LIB));
    QCOMPARE(tree.DeviceIds(), (QList<qint64>{m_door}));
    QVERIFY(tree.DeviceBox()->isVisibleTo(&tree));

    // A click on a library makes it the current one and announces it once.
    QSignalSpy reset(&tree, &AccessFaceLibList::sigResetFaceLib);
    QueryLog query(tree);
    tree.slotPushTreeItemButton(-1, indexOfText(tree, "Staff(2)"));
    tree.slotPushTreeItemButton(-1, indexOfText(tree, "Staff(2)"));
    QCOMPARE(tree.CurrentLibId(), qint64(staff));
    QCOMPARE(reset.count(), 1);
    QCOMPARE(query.count(), 1);
    QCOMPARE(query.ids.value(0), qint64(staff));

    // A terminal whose entries hold no library shows its node alone.
    // Each observer has its own queue on the bus: the tree's may be served
    // after settle()'s probe, so its refresh is waited for.
    clearLibraries(m_door);
    QTRY_COMPARE_WITH_TIMEOUT(texts(tree), (QStringList{"Door Controller(0)"}), 10000);
}

void AccessFaceLibListTest::choosingModeNodes()
{
    const long long second = addTerminal("Gate Terminal", "10.0.0.71");
    QVERIFY(second > 0);
    const long long a = addLibrary(m_door, QStringLiteral("A"));
    const long long b = addLibrary(second, QStringLiteral("B"));
    QVERIFY(a > 0 && b > 0);
    CFaceLibCapacity doorCap;
    CFaceLibCapacity gateCap;
    QCOMPARE(HalvernTest::lib()->GetAccessLibCap(m_door, doorCap), 0);
    QCOMPARE(HalvernTest::lib()->GetAccessLibCap(second, gateCap), 0);

    settle(); // the setup's events reach no tree
    AccessFaceLibList tree;
    tree.SetStyleMode(0);
    tree.SetViewOptions(true, true, false, false, false);
    tree.show();
    QCOMPARE(texts(tree),
             (QStringList{
                 QStringLiteral("Gate Terminal(Free Space:%1)").arg(gateCap.free), "  B(0)",
                 QStringLiteral("Door Controller(Free Space:%1)").arg(doorCap.free), "  A(0)"}));
    QVERIFY(buttonIds(tree, "A(0)").isEmpty());
    QVERIFY(!tree.DeviceBox()->isVisibleTo(&tree));

    tree.SetCheckedLibs({a, b});
    QList<qint64> checked;
    tree.GetCheckedLibs(checked);
    QCOMPARE(checked, (QList<qint64>{b, a})); // tree order
    QCOMPARE(HalvernTest::lib()->DevDelElement(second), 0);
}

void AccessFaceLibListTest::newLibraryTakesTheFirstFreeName()
{
    QVERIFY(addLibrary(m_door, QStringLiteral("New Library1")) > 0);
    QVERIFY(addLibrary(m_door, QStringLiteral("New Library3")) > 0);
    settle(); // the setup's events reach no tree
    AccessFaceLibList tree;
    manage(tree);
    QueryLog query(tree);
    const QModelIndex door = indexOfText(tree, "Door Controller(0)");
    QVERIFY(door.isValid());
    QCOMPARE(tree.MakeNewLibName(tree.Model()->ItemOf(door)), QStringLiteral("New Library2"));
    tree.slotPushTreeItemButton(1, door);
    QTRY_COMPARE(query.count(), 1);
    const qint64 made = query.ids.value(0);
    CFaceLibInfo lib;
    QCOMPARE(HalvernTest::lib()->GetAccessLibInfo(made, lib), 0);
    QCOMPARE(lib.name, QStringLiteral("New Library2"));
    QCOMPARE(tree.CurrentLibId(), made);
    QCOMPARE(TreeIdToInt64(tree.Model()->GetCurrentId()), made);
    QVERIFY(texts(tree).contains(QStringLiteral("  New Library2(0)")));
}

void AccessFaceLibListTest::noMoreLibraries()
{
    CFaceLibCapacity cap;
    QCOMPARE(HalvernTest::lib()->GetAccessLibCap(m_door, cap), 0);
    for (int i = 0; i < cap.total; ++i)
        QVERIFY(addLibrary(m_door, QStringLiteral("L%1").arg(i)) > 0);
    settle(); // the setup's events reach no tree
    AccessFaceLibList tree;
    manage(tree);
    PopCollector pops(&m_host);
    tree.slotPushTreeItemButton(1, tree.Model()->index(0, 0));
    QCOMPARE(pops.first(), QStringLiteral("No more libraries allowed."));
    QList<CFaceLibInfo> libs;
    QCOMPARE(HalvernTest::lib()->AccessGetDevLib(m_door, libs), 0);
    QCOMPARE(libs.size(), 1 + cap.total);
}

void AccessFaceLibListTest::deleteAsksFirst()
{
    const long long staff = addLibrary(m_door, QStringLiteral("Staff"));
    const long long temp = addLibrary(m_door, QStringLiteral("Temp"));
    settle(); // the setup's events reach no tree
    AccessFaceLibList tree;
    manage(tree);
    tree.slotPushTreeItemButton(-1, indexOfText(tree, "Staff(0)"));

    QSignalSpy reset(&tree, &AccessFaceLibList::sigResetFaceLib);
    QueryLog query(tree);
    {
        HalvernTest::MessageAnswerer no(HalvernTest::MessageAnswerer::Second);
        tree.slotPushTreeItemButton(2, indexOfText(tree, "Temp(0)"));
        QCOMPARE(no.texts, QStringList{"Do you want to delete it?"});
    }
    // The pressed library became the current one before the question.
    QCOMPARE(reset.count(), 1);
    QCOMPARE(query.count(), 1);
    QCOMPARE(query.ids.value(0), qint64(temp));
    QCOMPARE(memberCount(temp), 0);

    {
        HalvernTest::MessageAnswerer yes(HalvernTest::MessageAnswerer::First);
        tree.slotPushTreeItemButton(2, indexOfText(tree, "Temp(0)"));
    }
    QCOMPARE(memberCount(temp), -1);
    QTRY_COMPARE(query.count(), 2);
    QCOMPARE(query.last(), qint64(-1));
    QCOMPARE(tree.CurrentLibId(), qint64(-1));
    QCOMPARE(texts(tree), (QStringList{"Door Controller(0)", "  Staff(0)"}));
    QVERIFY(staff > 0);
}

void AccessFaceLibListTest::renameThroughTheNameDialog()
{
    const long long staff = addLibrary(m_door, QStringLiteral("Staff"));
    settle(); // the setup's events reach no tree
    AccessFaceLibList tree;
    manage(tree);
    QString shown;
    QTimer answer;
    connect(&answer, &QTimer::timeout, this, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* dlg = qobject_cast<AccessFaceLibDlg*>(w);
            if (!dlg || !dlg->isVisible())
                continue;
            auto* edit = HalvernTest::child<QLineEdit>(dlg, "lineEdit");
            shown = edit->text();
            edit->setText(QStringLiteral("Lobby"));
            HalvernTest::child<QPushButton>(dlg, "btnOK")->click();
        }
    });
    answer.start(10);
    tree.slotPushTreeItemButton(0, indexOfText(tree, "Staff(0)"));
    answer.stop();
    QCOMPARE(shown, QStringLiteral("Staff"));
    CFaceLibInfo lib;
    QCOMPARE(HalvernTest::lib()->GetAccessLibInfo(staff, lib), 0);
    QCOMPARE(lib.name, QStringLiteral("Lobby"));
    QTRY_COMPARE(texts(tree), (QStringList{"Door Controller(0)", "  Lobby(0)"}));
}

void AccessFaceLibListTest::libraryEvents()
{
    const long long keep = addLibrary(m_door, QStringLiteral("Keep"));
    settle(); // the setup's events reach no tree
    AccessFaceLibList tree;
    manage(tree);
    QueryLog query(tree);
    tree.slotPushTreeItemButton(-1, indexOfText(tree, "Keep(0)"));
    QCOMPARE(query.count(), 1);

    // Suspended: no rebuild, but an added library still becomes current.
    tree.slotRefreshLater(true, false);
    const long long added = addLibrary(m_door, QStringLiteral("Added"));
    QTRY_COMPARE(query.count(), 2);
    QCOMPARE(query.last(), qint64(added));
    QCOMPARE(tree.CurrentLibId(), qint64(added));
    QCOMPARE(texts(tree), (QStringList{"Door Controller(0)", "  Keep(0)"}));

    // The deletion of the current library clears it, still without a rebuild.
    QCOMPARE(HalvernTest::lib()->AccessDeleteLib(added, 1), 0);
    QTRY_COMPARE(query.count(), 3);
    QCOMPARE(query.last(), qint64(-1));

    // Refreshing again rebuilds at once when asked to.
    const long long other = addLibrary(m_door, QStringLiteral("Other"));
    QTRY_COMPARE(query.count(), 4);
    tree.slotRefreshLater(false, true);
    QCOMPARE(texts(tree), (QStringList{"Door Controller(0)", "  Keep(0)", "  Other(0)"}));

    // Deleting a library that is not current only rebuilds.
    tree.slotPushTreeItemButton(-1, indexOfText(tree, "Keep(0)"));
    const int before = query.count();
    QCOMPARE(HalvernTest::lib()->AccessDeleteLib(other, 1), 0);
    QTRY_COMPARE(texts(tree), (QStringList{"Door Controller(0)", "  Keep(0)"}));
    settle();
    QCOMPARE(query.count(), before);
    QCOMPARE(tree.CurrentLibId(), qint64(keep));

    // Reset forgets the current library without a word.
    tree.ResetTree();
    QCOMPARE(tree.CurrentLibId(), qint64(-1));
    QCOMPARE(query.count(), before);
}

void AccessFaceLibListTest::searchStaysAfterRebuild()
{
    addLibrary(m_door, QStringLiteral("Staff"));
    addLibrary(m_door, QStringLiteral("Guests"));
    // The keyword as the search edit hands it on; the edit itself stays
    // hidden, so that its hint cannot replace the keyword meanwhile.
    settle(); // the setup's events reach no tree
    AccessFaceLibList tree;
    tree.SetViewOptions(true, false, false, false, false);
    tree.show();
    auto* view = HalvernTest::child<TreeViewEx>(&tree, "treeView");
    const QModelIndex door = tree.Model()->index(0, 0);
    tree.slotFilter(QStringLiteral("gue"));
    QVERIFY(view->isRowHidden(0, door));
    QVERIFY(!view->isRowHidden(1, door));
    addLibrary(m_door, QStringLiteral("Gueststwo"));
    QTRY_COMPARE(tree.Model()->rowCount(tree.Model()->index(0, 0)), 3);
    const QModelIndex rebuilt = tree.Model()->index(0, 0);
    QVERIFY(view->isRowHidden(0, rebuilt));
    QVERIFY(!view->isRowHidden(1, rebuilt));
    QVERIFY(!view->isRowHidden(2, rebuilt));
}

void AccessFaceLibListTest::deviceEventRequeriesTheCurrentLibrary()
{
    const long long staff = addLibrary(m_door, QStringLiteral("Staff"));
    settle(); // the setup's events reach no tree
    AccessFaceLibList tree;
    manage(tree);
    tree.slotPushTreeItemButton(-1, indexOfText(tree, "Staff(0)"));
    QueryLog query(tree);
    HalvernTest::deliverEvent(&tree, CEventBean(0, m_door, 0));
    QCOMPARE(query.count(), 1);
    QCOMPARE(query.ids.value(0), qint64(staff));
    HalvernTest::deliverEvent(&tree, CEventBean(0, m_door + 1, 0));
    QCOMPARE(query.count(), 1);
    QCOMPARE(tree.DeviceBox()->CurrentDeviceId(), qint64(m_door));
}

void AccessFaceLibListTest::withoutTerminals()
{
    addLibrary(m_door, QStringLiteral("Staff"));
    AccessFaceLibList shown;
    manage(shown);
    QueryLog query(shown);
    QCOMPARE(HalvernTest::lib()->DevDelElement(m_door), 0);

    // The device box follows event 0 once the events in hand are handled: it
    // empties and the tree follows it.
    HalvernTest::deliverEvent(&shown, CEventBean(0, m_door, 0));
    HalvernTest::deliverEvent(&shown, CEventBean(0, m_door, 0));
    QCOMPARE(query.count(), 0);
    QTRY_COMPARE(shown.DeviceBox()->count(), 0);
    QCOMPARE(query.count(), 1);
    QCOMPARE(query.ids.value(0), qint64(-1));
    QVERIFY(texts(shown).isEmpty());

    AccessFaceLibList current;
    manage(current);
    QCOMPARE(current.DeviceIds(), (QList<qint64>{0}));
    QVERIFY(texts(current).isEmpty());
    AccessFaceLibList all;
    all.SetViewOptions(true, true, false, false, false);
    all.show();
    QVERIFY(all.DeviceIds().isEmpty());
    QVERIFY(texts(all).isEmpty());
}

HALVERN_TEST_MAIN(AccessFaceLibListTest)
#include "tst_access_face_lib_list.moc"
