// Tree view: hover-button hit areas, press, double-click and hover signals,
// and the data its drags carry.
#include "test_env.h"

#include "widgets/treemodel.h"
#include "widgets/treeviewex.h"

#include "service_manager.h"

#include <QMimeData>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Appends a node whose id is stored as a qlonglong variant, the same type Find searches with. Its
// hover buttons get the ids 100, 101, 102 and so on, with empty strings, so a button's id is 100
// plus its index.
TreeItem* Add(TreeModel& model, TreeItem* parent, qint64 id, int kind, const QString& name,
              int status = 0, int buttons = 0)
{
    TreeItem item(TreeNode(kind, QVariant::fromValue<qlonglong>(id), name, status));
    for (int i = 0; i < buttons; ++i)
        item.buttons.append(qMakePair(100 + i, QString()));
    return model.AddItem(item, parent);
}

// Device 10 (online) with online camera 101, offline camera 102 and alarm
// input 201; device 20 with only alarm input 202; a top-level camera 301.
struct Fixture
{
    // The view is declared before the model because the model's constructor takes its address;
    // members are built in declaration order and destroyed in reverse.
    TreeViewEx view;
    TreeModel model;
    TreeItemDelegate delegate{true, false};

    explicit Fixture(bool checkable = false)
        : model(&view, checkable)
    {
        view.setModel(&model);
        view.setItemDelegate(&delegate);
        view.resize(400, 300);
        // The rows are added between BeginUpdate and EndUpdate, and expanded only afterwards:
        // children of a collapsed node have no visual rectangle, so Center could not aim at them.
        model.BeginUpdate(false);
        TreeItem* dev = Add(model, nullptr, 10, TREE_NODE_DEVICE, "Recorder", 0, 2);
        Add(model, dev, 101, TREE_NODE_CHANNEL, "Front", 0, 3);
        Add(model, dev, 102, TREE_NODE_CHANNEL, "Back", 7, 3);
        Add(model, dev, 201, TREE_NODE_ALARM_IN, "Gate");
        TreeItem* dev2 = Add(model, nullptr, 20, TREE_NODE_DEVICE, "Panel");
        Add(model, dev2, 202, TREE_NODE_ALARM_IN, "Door");
        Add(model, nullptr, 301, TREE_NODE_CHANNEL, "Lobby");
        model.EndUpdate(false, false);
        model.ExpandAll();
        view.show();
        (void)QTest::qWaitForWindowExposed(&view);
        view.viewport()->repaint(); // the rows' painted areas drive the hit tests
    }

    QModelIndex Find(qint64 id)
    {
        // TREE_NODE_NONE does not narrow the search to one kind: the tests find devices, cameras
        // and alarm inputs alike through this call.
        return model.FindIndexById(QVariant::fromValue<qlonglong>(id), TREE_NODE_NONE);
    }
    TreeItem* Item(qint64 id) { return model.ItemOf(Find(id)); }
    QPoint Center(qint64 id) { return view.visualRect(Find(id)).center(); }

    void Send(QEvent::Type type, QPoint pos, Qt::MouseButton button = Qt::NoButton,
              Qt::MouseButtons buttons = Qt::NoButton)
    {
        // The position is in viewport coordinates, as visualRect gives them. sendEvent delivers at
        // once, so the spies can be read right after Send without running the event loop.
        QMouseEvent event(type, pos, view.viewport()->mapToGlobal(pos), button, buttons,
                          Qt::NoModifier);
        QApplication::sendEvent(view.viewport(), &event);
    }
};

int ButtonIndex(TreeViewEx& view, TreeItem& node, int x)
{
    // -2 is neither a button index nor the -1 for "no button", so a call that leaves the result
    // unwritten fails the comparison.
    int out = -2;
    view.GetButtonIndex(&node, x, out);
    return out;
}

} // namespace

// Qt Test calls each slot ending in _data first and then runs the slot of the same name once per
// row. Each test builds its own view, so no tree state passes from one to the next; only the skin
// test goes through the shared CServiceManager.
class TestTreeViewEx : public QObject
{
    Q_OBJECT
private slots:
    void buttonHitArea_data();
    void buttonHitArea();
    void rightAlignedButtons();
    void pressSignals();
    void doubleClickOnlyOnIconOrText();
    void hoverOverButtons();
    void checkedChannelDragCarriesIdsByValue();
    void nodeDragRules();
    void nodeDragCarriesOnlyVisibleChannels();
    void skinChangeIsAnnounced();
};

// With the strip's left edge at 100, the button is (x - 100) / 24, the edge itself excluded. So
// 123 gives 23 / 24 = 0, 124 gives 24 / 24 = 1 and 171 gives 71 / 24 = 2, while 172 gives 3, past
// the last of three buttons. Button 0 is therefore one pixel narrower than the others.
void TestTreeViewEx::buttonHitArea_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("button");
    QTest::newRow("at the strip's left edge") << 100 << -1;
    QTest::newRow("left of the strip") << 60 << -1;
    QTest::newRow("first pixel of button 0") << 101 << 0;
    QTest::newRow("last pixel of button 0") << 123 << 0;
    QTest::newRow("first pixel of button 1") << 124 << 1;
    QTest::newRow("last pixel of button 1") << 147 << 1;
    QTest::newRow("button 2") << 148 << 2;
    QTest::newRow("last pixel of button 2") << 171 << 2;
    QTest::newRow("past the last button") << 172 << -1;
}

void TestTreeViewEx::buttonHitArea()
{
    QFETCH(int, x);
    QFETCH(int, button);
    TreeViewEx view;
    TreeItem node;
    node.buttons = {{1, QString()}, {2, QString()}, {3, QString()}};
    // Nothing is painted here, so the left edge that painting would set is given by hand.
    node.buttonsLeft = 100;
    QCOMPARE(ButtonIndex(view, node, x), button);
}

void TestTreeViewEx::rightAlignedButtons()
{
    TreeViewEx view;
    view.SetButtonsRightAligned(true);
    TreeItem node;
    node.buttons = {{1, QString()}, {2, QString()}};
    // Built from two corner points, the rectangle includes both, so its right edge is exactly 300.
    // Counted leftwards from there, 290 is 10 pixels in and hits button 0, 270 is 30 in and hits
    // button 1, and 240 is 60 in, beyond both. 310 lies outside the row.
    node.rowRect = QRect(QPoint(0, 0), QPoint(300, 27));
    QCOMPARE(ButtonIndex(view, node, 290), 0);
    QCOMPARE(ButtonIndex(view, node, 270), 1);
    QCOMPARE(ButtonIndex(view, node, 240), -1);
    QCOMPARE(ButtonIndex(view, node, 310), -1);
    int id = 0;
    view.GetButtonId(&node, 1, id);
    QCOMPARE(id, 2);
    // An index past the end must overwrite the 2 left from the call before with -1.
    view.GetButtonId(&node, 5, id);
    QCOMPARE(id, -1);
}

void TestTreeViewEx::pressSignals()
{
    Fixture f;
    QSignalSpy left(&f.view, &TreeViewEx::click_left_button);
    QSignalSpy right(&f.view, &TreeViewEx::click_right_button);
    QSignalSpy expanded(&f.view, &TreeViewEx::check_expanded);

    const QPoint text = f.Center(101);
    f.Send(QEvent::MouseButtonPress, text, Qt::RightButton, Qt::RightButton);
    QCOMPARE(right.count(), 1);
    QCOMPARE(right.at(0).at(0).toLongLong(), 101LL);
    QCOMPARE(right.at(0).at(1).value<TREE_NODE_TYPE_E>(), TREE_NODE_CHANNEL);
    QCOMPARE(expanded.count(), 1);

    // A left press on the node's second button reports that button's id.
    f.view.setCurrentIndex(f.Find(101));
    // The repaint is synchronous and refreshes the areas of the row just made current, so
    // buttonsLeft may be read on the next lines.
    f.view.viewport()->repaint();
    TreeItem* cam = f.Item(101);
    // Buttons are 24 pixels apart, so 24 + 5 lands inside the one with index 1.
    const QPoint onButton(cam->buttonsLeft + 24 + 5, text.y());
    f.Send(QEvent::MouseButtonPress, onButton, Qt::LeftButton, Qt::LeftButton);
    QCOMPARE(left.count(), 1);
    // This 101 is the button id 100 + 1 given by Add; it happens to equal the camera's node id.
    QCOMPARE(left.at(0).at(0).toLongLong(), 101LL);
    f.Send(QEvent::MouseButtonPress, QPoint(cam->textRect.left() + 2, text.y()), Qt::LeftButton,
           Qt::LeftButton);
    // A left press beside the buttons is still signalled, with -1 in place of a button id.
    QCOMPARE(left.at(1).at(0).toLongLong(), -1LL);

    // A node with a null id sends nothing.
    TreeItem* lobby = f.Item(301);
    lobby->bean.id = QVariant();
    // With its id gone the camera can no longer be found by Find, so its row is addressed by
    // position: the third top-level node, after devices 10 and 20.
    f.Send(QEvent::MouseButtonPress, f.view.visualRect(f.model.index(2, 0)).center(),
           Qt::RightButton, Qt::RightButton);
    QCOMPARE(right.count(), 1);
    // One right press and two left presses on camera 101 make three; the press on the node without
    // an id adds none.
    QCOMPARE(expanded.count(), 3);
}

void TestTreeViewEx::doubleClickOnlyOnIconOrText()
{
    // A checkable tree puts a check box at the start of the row, which the first double click
    // below aims at.
    Fixture f(true);
    QSignalSpy dbl(&f.view, &TreeViewEx::mouse_double_click);
    const QModelIndex dev = f.Find(10);
    const QRect row = f.view.visualRect(dev);
    TreeItem* item = f.Item(10);
    QVERIFY(item->textRect.isValid());

    f.Send(QEvent::MouseButtonDblClick, QPoint(row.left() + 5, row.center().y()), Qt::LeftButton,
           Qt::LeftButton); // check box
    f.Send(QEvent::MouseButtonDblClick, QPoint(row.left() - 10, row.center().y()), Qt::LeftButton,
           Qt::LeftButton); // branch arrow
    QCOMPARE(dbl.count(), 0);
    f.Send(QEvent::MouseButtonDblClick, QPoint(item->textRect.left() + 1, row.center().y()),
           Qt::LeftButton, Qt::LeftButton);
    // A point near the row's right end counts as well as one on the name, which makes two signals
    // in all.
    f.Send(QEvent::MouseButtonDblClick, QPoint(row.right() - 2, row.center().y()), Qt::LeftButton,
           Qt::LeftButton);
    QCOMPARE(dbl.count(), 2);
    QVERIFY2(f.view.isExpanded(dev), "a double click neither collapses nor expands");
}

void TestTreeViewEx::hoverOverButtons()
{
    Fixture f;
    f.view.setCurrentIndex(f.Find(102));
    f.view.viewport()->repaint();
    QSignalSpy leave(&f.view, &TreeViewEx::sig_mouse_leave_btn);
    QSignalSpy overButton(&f.view, &TreeViewEx::mouse_over_button);
    QSignalSpy overItem(&f.view, &TreeViewEx::mouse_over_item);
    QSignalSpy preview(&f.view, &TreeViewEx::sig_preview_change);

    // Offline camera: every move over a button announces a leave, no preview.
    TreeItem* offline = f.Item(102);
    const int y = f.Center(102).y();
    // Offsets 5 and 30 fall on buttons 0 and 1, so the second move reports id 101 and leaves
    // hoveredButton at 1.
    f.Send(QEvent::MouseMove, QPoint(offline->buttonsLeft + 5, y));
    f.Send(QEvent::MouseMove, QPoint(offline->buttonsLeft + 30, y));
    QCOMPARE(leave.count(), 2);
    QCOMPARE(overButton.count(), 2);
    QCOMPARE(overButton.at(1).at(0).toInt(), 101);
    QCOMPARE(overItem.count(), 2);
    QCOMPARE(preview.count(), 0);
    QCOMPARE(offline->hoveredButton, 1);

    // Online camera: the first move leaves the old node, every move previews.
    f.view.setCurrentIndex(f.Find(101));
    f.view.viewport()->repaint();
    TreeItem* online = f.Item(101);
    const int y2 = f.Center(101).y();
    // Only the leave count starts afresh; the preview spy is still at 0 from the offline camera,
    // so its 2 below comes from the online one alone.
    leave.clear();
    f.Send(QEvent::MouseMove, QPoint(online->buttonsLeft + 5, y2));
    f.Send(QEvent::MouseMove, QPoint(online->buttonsLeft + 6, y2));
    QCOMPARE(leave.count(), 1);
    QCOMPARE(preview.count(), 2);

    // From the button onto the text: arrow cursor and a leave.
    f.Send(QEvent::MouseMove, QPoint(online->textRect.left() + 1, y2));
    // One leave from entering this camera's row and one from quitting its button; moving within
    // button 0 added none.
    QCOMPARE(leave.count(), 2);
    QCOMPARE(online->hoveredButton, -1);
    QCOMPARE(f.view.cursor().shape(), Qt::ArrowCursor);
}

void TestTreeViewEx::checkedChannelDragCarriesIdsByValue()
{
    Fixture f(true);
    f.model.setData(f.Find(101), int(Qt::Checked), Qt::CheckStateRole);
    f.model.setData(f.Find(301), int(Qt::Checked), Qt::CheckStateRole);
    f.view.setCurrentIndex(f.Find(201)); // whatever row the drag starts on
    QString picture;
    bool checked = false;
    // The caller owns the returned data. The check marks win over the current row: alarm input 201
    // is current, yet the data describes cameras 101 and 301.
    QScopedPointer<QMimeData> data(f.view.CreateDragData(picture, checked));
    QVERIFY(data);
    QVERIFY(checked);
    QCOMPARE(data->property("type").toInt(), 1004);
    QCOMPARE(data->property("nCount").toInt(), 2);
    QCOMPARE(data->property("lNodeType").toInt(), 26);
    const QVariantList ids = data->property("id").toList();
    QCOMPARE(ids, (QVariantList{QVariant::fromValue<qlonglong>(101),
                                QVariant::fromValue<qlonglong>(301)}));

    // The drag clears every check mark when it ends, dropped or not.
    QSignalSpy changed(&f.model, &TreeModel::check_changed);
    f.view.StartItemDrag();
    QList<qint64> left;
    f.model.GetCheckedIds(left, TREE_NODE_CHANNEL, true, false);
    QVERIFY(left.isEmpty());
    // Two marks are cleared but a single change is announced. The spy was created after the marks
    // were set, so setting them is not counted.
    QCOMPARE(changed.count(), 1);
}

void TestTreeViewEx::nodeDragRules()
{
    Fixture f;
    QString picture;
    bool checked = false;
    f.view.setCurrentIndex(f.Find(101));
    QScopedPointer<QMimeData> cam(f.view.CreateDragData(picture, checked));
    QVERIFY(cam);
    QCOMPARE(cam->property("type").toInt(), 1002);
    QCOMPARE(cam->property("id").toLongLong(), 101LL);
    QCOMPARE(cam->property("lNodeType").toInt(), 3);
    // A single camera travels in "id" alone; the count stays 0 and the channel list empty.
    QCOMPARE(cam->property("nCount").toInt(), 0);
    QVERIFY(cam->property("chnList").toList().isEmpty());

    f.view.setCurrentIndex(f.Find(102)); // offline
    QVERIFY(!f.view.CreateDragData(picture, checked));
    f.view.setCurrentIndex(f.Find(10)); // a parent
    QVERIFY(!f.view.CreateDragData(picture, checked));

    // With all three flags set, both rows refused above, the offline camera and the parent, can be
    // dragged.
    f.view.SetDragEnabled(true, true, true);
    f.view.setCurrentIndex(f.Find(102));
    QScopedPointer<QMimeData> offline(f.view.CreateDragData(picture, checked));
    QVERIFY(offline);
    f.view.setCurrentIndex(f.Find(10));
    QScopedPointer<QMimeData> dev(f.view.CreateDragData(picture, checked));
    // The count takes in all three children, the alarm input too, while the list holds just the
    // two cameras.
    QCOMPARE(dev->property("nCount").toInt(), 3);
    QCOMPARE(
        dev->property("chnList").toList(),
        (QVariantList{QVariant::fromValue<qlonglong>(101), QVariant::fromValue<qlonglong>(102)}));
    f.view.setCurrentIndex(f.Find(20)); // no camera: its alarm inputs
    QScopedPointer<QMimeData> panel(f.view.CreateDragData(picture, checked));
    QCOMPARE(panel->property("chnList").toList(),
             (QVariantList{QVariant::fromValue<qlonglong>(202)}));

    // Without a current row there is nothing to carry, and null comes back even with every flag
    // set.
    f.view.setCurrentIndex(QModelIndex());
    QVERIFY(!f.view.CreateDragData(picture, checked));
}

void TestTreeViewEx::nodeDragCarriesOnlyVisibleChannels()
{
    Fixture f;
    f.view.SetDragEnabled(true, false, true);
    // The filter ignores case: "front" keeps "Front" in sight, and its device stays as the parent
    // of a match. The device is looked up after filtering, so its index fits the filtered tree.
    f.model.Filter("front");
    f.view.setCurrentIndex(f.Find(10));
    QString picture;
    bool checked = false;
    QScopedPointer<QMimeData> dev(f.view.CreateDragData(picture, checked));
    QCOMPARE(dev->property("chnList").toList(),
             (QVariantList{QVariant::fromValue<qlonglong>(101)}));
}

void TestTreeViewEx::skinChangeIsAnnounced()
{
    TreeViewEx view;
    QSignalSpy spy(&view, &TreeViewEx::sig_switch_style);
    CServiceManager::GetInstance()->ReportEvent(CEventBean(35));
    CServiceManager::GetInstance()->ReportEvent(CEventBean(134));
    // Two events are reported but one signal is expected; the macro runs the event loop while it
    // waits, so a queued delivery is also caught.
    QTRY_COMPARE(spy.count(), 1);
}

HALVERN_TEST_MAIN(TestTreeViewEx)
#include "tst_treeviewex.moc"
