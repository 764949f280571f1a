// Dragging a camera from a channel tree onto a live pane: the pane plays the
// camera the button went down on, also when the first move of a quick drag
// has already reached the next row; an offline camera dropped or double
// clicked into an empty pane is said offline there.

#include "library_under_test.h"
#include "mouse_input.h"
#include "sim_site.h"
#include "test_env.h"

#include "panels/live_video_chn_panel.h"
#include "video/live_video_manager.h"
#include "video/video_play.h"
#include "widgets/treemodel.h"
#include "widgets/treeviewex.h"

#include <QDrag>
#include <QDropEvent>
#include <QLabel>
#include <QMimeData>
#include <QtTest>

#include <memory>

using HalvernTest::lib;

namespace {

// Lets a drag end over the pane, as a release there would.
Qt::DropAction dropOnPane(QDrag* drag, VideoPlay* pane)
{
    QDragEnterEvent enter(QPoint(5, 5), Qt::MoveAction, drag->mimeData(), Qt::LeftButton,
                          Qt::NoModifier);
    QApplication::sendEvent(pane, &enter);
    if (!enter.isAccepted())
        return Qt::IgnoreAction;
    QDropEvent drop(QPointF(5, 5), Qt::MoveAction, drag->mimeData(), Qt::LeftButton,
                    Qt::NoModifier);
    QApplication::sendEvent(pane, &drop);
    return Qt::MoveAction;
}

} // namespace

class TestTreeDrags : public QObject
{
    Q_OBJECT

    QList<CHN_ID> m_channels; // NVR 01's CH01 and CH02, and CH03 offline

private slots:
    void initTestCase()
    {
        HalvernTest::writeSite({{"Recorders", 1},
                                {"RecorderChannels", 3},
                                {"Cameras", 0},
                                {"OfflineRecorderChannels", "3"}});
        QCOMPARE(lib()->StartupService(), 0);
        QCOMPARE(HalvernTest::loginAdmin(), 0);
        std::list<CChannelBean> chans;
        QCOMPARE(lib()->DevGetChannelList(HalvernTest::deviceNamed("NVR 01"), CHANNEL_TYPE_VIDEO, 0,
                                          chans),
                 0);
        for (const CChannelBean& c : chans)
            m_channels << c.chnId;
        QCOMPARE(m_channels.size(), 3);
    }

    void cleanupTestCase()
    {
        TreeViewEx::SetDragRunner(nullptr);
        lib()->CleanupService();
        CServiceManager::DelInstance();
    }

    void quickDragPlaysThePressedCamera_data()
    {
        QTest::addColumn<int>("pressed");
        QTest::addColumn<int>("reached");
        QTest::newRow("CH01 dragged down over CH02") << 0 << 1;
        QTest::newRow("CH02 dragged up over CH01") << 1 << 0;
    }

    void quickDragPlaysThePressedCamera()
    {
        QFETCH(int, pressed);
        QFETCH(int, reached);
        LiveVideoManager screen;
        screen.Init(0, true, 0);
        screen.SetPaneLayout(VIDEO_LAYOUT_E(3));
        screen.resize(800, 600);
        screen.show();
        LiveVideoChnPanel tree;
        tree.resize(300, 500);
        tree.Reload();
        tree.show();
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        QVERIFY(QTest::qWaitForWindowExposed(&tree));
        tree.Model()->ExpandAll();
        tree.View()->viewport()->repaint(); // the rows' painted areas drive the hit tests

        const auto rowOf = [&tree](CHN_ID id) {
            const QModelIndex index = tree.Model()->FindIndexById(QVariant(qlonglong(id)),
                                                                  TREE_NODE_CHANNEL);
            return tree.View()->visualRect(index).center();
        };
        const QPoint from = rowOf(m_channels.at(pressed));
        const QPoint to = rowOf(m_channels.at(reached));
        QVERIFY((to - from).manhattanLength() >= QApplication::startDragDistance());

        int drags = 0;
        TreeViewEx::SetDragRunner([&](QDrag* drag) {
            ++drags;
            return dropOnPane(drag, screen.Pane(0));
        });
        HalvernTest::drag(tree.View()->viewport(), from, to);
        TreeViewEx::SetDragRunner(nullptr);
        QCOMPARE(drags, 1);
        QTRY_COMPARE(screen.Pane(0)->GetStatusInfo()->lChnId, m_channels.at(pressed));
        // The tree still shows the dragged camera as its current row.
        QCOMPARE(TreeIdToInt64(tree.View()->CurrentItem()->bean.id), m_channels.at(pressed));
        screen.Pane(0)->StopPlay();
    }
    // Regression: an offline camera double clicked or dropped into an empty
    // pane did nothing and said nothing, where opening its whole branch says
    // it is offline in its pane.
    void offlineCameraIsSaidOfflineInItsPane_data()
    {
        QTest::addColumn<bool>("dropped");
        QTest::newRow("double click") << false;
        QTest::newRow("drop") << true;
    }

    void offlineCameraIsSaidOfflineInItsPane()
    {
        QFETCH(bool, dropped);
        LiveVideoManager screen;
        screen.Init(0, true, 0);
        screen.SetPaneLayout(VIDEO_LAYOUT_E(3));
        screen.resize(800, 600);
        screen.show();
        LiveVideoChnPanel tree;
        tree.resize(300, 500);
        tree.Reload();
        tree.show();
        QObject::connect(&tree, &LiveVideoChnPanel::play_stream, &screen,
                         &LiveVideoManager::OnPlayStream);
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        QVERIFY(QTest::qWaitForWindowExposed(&tree));
        tree.Model()->ExpandAll();
        tree.View()->viewport()->repaint();
        const CHN_ID offline = m_channels.at(2);
        const QModelIndex index = tree.Model()->FindIndexById(QVariant(qlonglong(offline)),
                                                              TREE_NODE_CHANNEL);
        const QRect row = tree.View()->visualRect(index);
        QVERIFY(row.isValid());
        // On the row's text, where a double click counts.
        const QPoint from(row.left() + 60, row.center().y());
        if (dropped) {
            int drags = 0;
            TreeViewEx::SetDragRunner([&](QDrag* drag) {
                ++drags;
                return dropOnPane(drag, screen.Pane(0));
            });
            HalvernTest::drag(tree.View()->viewport(), from, from + QPoint(0, 40));
            TreeViewEx::SetDragRunner(nullptr);
            QCOMPARE(drags, 1);
        } else {
            HalvernTest::doubleClick(tree.View()->viewport(), from);
        }
        auto* text = screen.Pane(0)->findChild<QLabel*>(QStringLiteral("VideoPlayLabel"));
        QVERIFY(text);
        QTRY_COMPARE(text->text(), QStringLiteral("NVR 01 CH03:camera offline"));
        QVERIFY(text->isVisible());
        screen.Pane(0)->StopPlay();
    }
};

HALVERN_TEST_MAIN(TestTreeDrags)
#include "tst_tree_drags.moc"
