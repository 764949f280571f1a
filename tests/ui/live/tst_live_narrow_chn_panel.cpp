// The channel trees of the pages that show one kind of camera: the page's
// filters decide which devices and cameras are listed, and no row carries
// the live page's buttons.

#include "library_under_test.h"
#include "test_env.h"

#include "access/access_live_chn_panel.h"
#include "face/face_live_chn_panel.h"
#include "panels/live_narrow_chn_panel.h"
#include "widgets/treemodel.h"

#include "sim_site.h"
#include "svc_face_records.h"

#include <QtTest>

#include <memory>

using HalvernTest::lib;

namespace {

// Returns the channel ids in the order in which the model gives them, so a comparison with a whole
// list depends on that order too.
QList<qint64> visibleChannels(LiveVideoChnPanel& tree)
{
    QList<qint64> ids;
    tree.Model()->GetVisibleIds(TREE_NODE_CHANNEL, ids);
    return ids;
}

// Whether any row of the tree below parent carries buttons.
bool anyButtons(const TreeModel* model, const QModelIndex& parent = QModelIndex())
{
    // Searches depth first through column 0 and stops at the first row with buttons. The default
    // parent is the invisible root, so an empty model gives false. A row without an item is passed
    // over, but its children are still searched.
    for (int row = 0; row < model->rowCount(parent); ++row) {
        const QModelIndex index = model->index(row, 0, parent);
        const TreeItem* item = model->ItemOf(index);
        if ((item && !item->buttons.isEmpty()) || anyButtons(model, index))
            return true;
    }
    return false;
}

} // namespace

// The service starts once, and initTestCase finds two cameras and the access terminal's camera. Qt
// Test calls the _data function after it, so the rows there can use these ids.
class TestLiveNarrowChnPanel : public QObject
{
    Q_OBJECT

    CHN_ID camera1 = -1;
    CHN_ID camera2 = -1;
    CHN_ID door = -1;

private slots:
    void initTestCase()
    {
        HalvernTest::writeSite({{QStringLiteral("Cameras"), 2}});
        QCOMPARE(lib()->StartupService(), 0);
        QCOMPARE(HalvernTest::loginAdmin(), 0);
        camera1 = HalvernTest::firstChannelOf("Camera 01");
        camera2 = HalvernTest::firstChannelOf("Camera 02");
        QVERIFY(camera1 > 0 && camera2 > 0);
        // The site's access face terminal.
        std::list<long long> terminals;
        lib()->DevGetDeviceList(DEVICE_TYPE_ACCESS, terminals);
        QVERIFY(!terminals.empty());
        std::list<CChannelBean> channels;
        lib()->DevGetChannelList(terminals.front(), CHANNEL_TYPE_VIDEO, 0, channels);
        QVERIFY(!channels.empty());
        // The first camera of the first terminal stands for the access cameras. The ability bit
        // checked next marks it as a terminal's camera.
        door = channels.front().chnId;
        QVERIFY(channels.front().ability & SvcFaceRecords::kAccessTerminalAbility);
    }
    void cleanupTestCase()
    {
        lib()->CleanupService();
        CServiceManager::DelInstance();
    }

    // What the filters take is listed, by device and by camera; the live
    // page's own tree shows the same cameras with its buttons.
    void filtersDecideTheRows_data()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<QString>("channel");
        QTest::addColumn<QList<qint64>>("listed");
        QTest::addColumn<QList<qint64>>("hidden");
        // An empty text means no filter. Any other channel text, here "first", lets camera1 alone
        // pass.
        QTest::newRow("every camera") << ""
                                      << "" << QList<qint64>{camera1, camera2} << QList<qint64>{};
        // The device filter passes only the device named "Camera 02" and the channel filter passes
        // everything, so camera2 is listed and camera1 is not.
        QTest::newRow("one device") << "Camera 02"
                                    << "" << QList<qint64>{camera2} << QList<qint64>{camera1};
        QTest::newRow("one camera") << ""
                                    << "first" << QList<qint64>{camera1} << QList<qint64>{camera2};
        QTest::newRow("nothing") << "no such device"
                                 << "" << QList<qint64>{} << QList<qint64>{camera1, camera2};
    }
    void filtersDecideTheRows()
    {
        QFETCH(QString, device);
        QFETCH(QString, channel);
        QFETCH(QList<qint64>, listed);
        QFETCH(QList<qint64>, hidden);
        // A local copy, so that the filter holds the id itself and not a pointer to the test
        // object.
        const CHN_ID first = camera1;
        LiveNarrowChnPanel tree(
            [device](const CDeviceBean& d) {
                return device.isEmpty() || QString::fromStdString(d.name) == device;
            },
            [channel, first](const CChannelBean& c) {
                return channel.isEmpty() || c.chnId == first;
            });
        tree.Reload();
        const QList<qint64> shown = visibleChannels(tree);
        // Checked id by id and not as a whole list, because the site has further cameras, such as
        // the terminal's, which a wide filter may list too.
        for (qint64 id : listed)
            QVERIFY2(shown.contains(id), qPrintable(QString::number(id)));
        for (qint64 id : hidden)
            QVERIFY2(!shown.contains(id), qPrintable(QString::number(id)));
        QVERIFY(!anyButtons(tree.Model()));

        // The counter-check: on the same site the live page's own tree does have buttons, so
        // anyButtons is known to find them where they exist.
        LiveVideoChnPanel live;
        live.Reload();
        QVERIFY(visibleChannels(live).contains(camera1));
        QVERIFY(anyButtons(live.Model()));
    }

    // The access page lists the terminals' cameras alone, the face page
    // every other face camera.
    void pagesTakeTheirOwnCameras()
    {
        AccessLiveChnPanel access;
        access.Reload();
        // Compared as a whole list: the terminal's camera has to be there and no other camera may
        // be.
        QCOMPARE(visibleChannels(access), QList<qint64>{door});
        FaceLiveChnPanel face;
        face.Reload();
        QVERIFY(!visibleChannels(face).contains(door));
        QVERIFY(!anyButtons(access.Model()));
        QVERIFY(!anyButtons(face.Model()));
    }
};

// The generated .moc is included after the class because its Q_OBJECT stands in a .cpp.
HALVERN_TEST_MAIN(TestLiveNarrowChnPanel)
#include "tst_live_narrow_chn_panel.moc"
