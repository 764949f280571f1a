// The live page's channel tree: stream texts, the playing marks of its
// model, what a double click plays, the camera name offered for renaming
// and the add-device guide's device played.

#include "library_under_test.h"
#include "test_env.h"

#include "panels/live_video_chn_panel.h"
#include "skin/stream_type_text.h"
#include "video/playing_windows.h"
#include "widgets/treemodel.h"
#include "widgets/treeviewex.h"

#include "signal_count.h"
#include "sim_site.h"
#include "svc_codes.h"

#include <QFile>
#include <QSignalSpy>
#include <QtTest>

using HalvernTest::lib;

namespace {} // namespace

class TestLiveChnPanel : public QObject
{
    Q_OBJECT

    CHN_ID online = -1;
    CHN_ID offline = -1;

    // The search takes the node kind along with the id. A node that is not in the tree comes back
    // as an invalid index, which callers check before relying on it.
    QModelIndex indexOf(LiveVideoChnPanel& tree, qint64 id, int kind)
    {
        return tree.Model()->FindIndexById(QVariant(qlonglong(id)), kind);
    }

private slots:
    void initTestCase()
    {
        // The site has to be written before the service starts on it. Camera 04 is the one listed
        // as offline, and the other three stay online.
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

    // Types 0 to 2 have a text. Values outside that range, on either side, must give an empty
    // string.
    void streamTexts_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("text");
        QTest::newRow("main") << 0 << "Main";
        QTest::newRow("sub") << 1 << "Sub";
        QTest::newRow("third") << 2 << "Third";
        QTest::newRow("automatic") << 255 << "";
        QTest::newRow("negative") << -1 << "";
    }
    void streamTexts()
    {
        QFETCH(int, type);
        QFETCH(QString, text);
        QCOMPARE(StreamTypeText(type), text);
    }

    void modelMarksPlayingCamerasOnly()
    {
        LiveVideoChnPanel tree;
        // The tree gets a pointer to the live page's shared playing channels, not a list of its
        // own. That is why the marks below change on the same index without another Reload.
        tree.ShowPlaying(&PlayingWindowsOf(PlayingPage::Live).Channels());
        tree.Reload();
        const QModelIndex cam = indexOf(tree, online, TREE_NODE_CHANNEL);
        QVERIFY(cam.isValid());
        QCOMPARE(cam.data(TreePlayingRole).toBool(), false);
        // Only the address of this variable matters: it identifies the pane. Removal must pass the
        // same address, or the camera would stay marked in the shared state.
        int pane;
        AddLivePlayingChannel(online, &pane);
        QCOMPARE(cam.data(TreePlayingRole).toBool(), true);
        // The device node above it carries no mark.
        QCOMPARE(cam.parent().data(TreePlayingRole).toBool(), false);
        RemoveLivePlayingPane(&pane);
        QCOMPARE(cam.data(TreePlayingRole).toBool(), false);
        // An invalid index yields an invalid QVariant, which is not the same answer as false.
        QVERIFY(!tree.Model()->data(QModelIndex(), TreePlayingRole).isValid());
    }

    void doubleClickPlaysCameraOrBranch()
    {
        LiveVideoChnPanel tree;
        tree.Reload();
        // QSignalSpy stores arguments as QVariants. The play_group signal carries a non-const list
        // reference, so it is just counted here and its ids are copied by a lambda further down.
        QSignalSpy streams(&tree, &LiveVideoChnPanel::play_stream);
        HalvernTest::SignalCount groups(&tree, &LiveVideoChnPanel::play_group);

        tree.onTreeItemDoubleClicked(indexOf(tree, online, TREE_NODE_CHANNEL));
        QCOMPARE(streams.count(), 1);
        QCOMPARE(streams.at(0).at(0).toLongLong(), online);
        // A double click asks for no particular stream and leaves that choice open.
        QCOMPARE(streams.at(0).at(1).toInt(), SVC_ANY_STREAM);
        QCOMPARE(streams.at(0).at(2).toBool(), false);
        QCOMPARE(streams.at(0).at(3).toBool(), true);

        // An offline camera is played as a branch plays it, for its pane to
        // say it is offline; the log says which node it was.
        const QModelIndex off = indexOf(tree, offline, TREE_NODE_CHANNEL);
        tree.onTreeItemDoubleClicked(off);
        // An invalid index must emit nothing: the count after it is 2, one for each camera
        // clicked.
        tree.onTreeItemDoubleClicked(QModelIndex());
        QCOMPARE(streams.count(), 2);
        QCOMPARE(streams.at(1).at(0).toLongLong(), offline);
        // The log is read right after the click while the service still runs, so the line must
        // already have reached the file.
        QFile log(HalvernTest::dataDir() + "log/halvern.log");
        QVERIFY(log.open(QIODevice::ReadOnly));
        const QString line = QStringLiteral("Node [%1] status is offline ")
                                 .arg(tree.Model()->ItemOf(off)->bean.name);
        QVERIFY2(QString::fromUtf8(log.readAll()).contains(line), qPrintable(line));

        std::list<CHN_ID> played;
        // The list belongs to the emitter and comes by reference, so it is copied while the signal
        // is being delivered.
        connect(&tree, &LiveVideoChnPanel::play_group, this,
                [&played](std::list<CHN_ID>& ids) { played = ids; });
        const QModelIndex device = indexOf(tree, online, TREE_NODE_CHANNEL).parent();
        QVERIFY(device.isValid());
        tree.onTreeItemDoubleClicked(device);
        // The group counter has been connected since the start, so a count of 1 also shows that
        // the camera clicks above emitted no group.
        QCOMPARE(groups.count(), 1);
        QVERIFY(std::find(played.begin(), played.end(), online) != played.end());
        // Full 64-bit ids travel.
        for (CHN_ID id : played)
            QVERIFY(id > 0xffffffffLL || id == online);
    }

    // The prefix is the owner's name, an underscore, the number padded to at least three digits,
    // and another underscore. For owner "Hall" and code "X1#7" the number after the hash is 7, the
    // prefix is "Hall_007_", and "Hall_007_Door" is offered as "Door".
    void renameOffersTheNameWithoutItsPrefix_data()
    {
        QTest::addColumn<QString>("owner");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("offered");
        QTest::newRow("prefixed") << "Hall"
                                  << "X1#7"
                                  << "Hall_007_Door"
                                  << "Door";
        // Without a hash the whole code is the number, so "12" becomes "012".
        QTest::newRow("no hash") << "Hall"
                                 << "12"
                                 << "Hall_012_Gate"
                                 << "Gate";
        // Text that does not parse as a number counts as 0 and so matches "000".
        QTest::newRow("not a number") << "Hall"
                                      << "#x"
                                      << "Hall_000_Gate"
                                      << "Gate";
        // Three digits is a minimum width: 1234 is neither cut nor padded.
        QTest::newRow("long number") << "Hall"
                                     << "#1234"
                                     << "Hall_1234_Yard"
                                     << "Yard";
        // The match is case-sensitive, and a name that does not start with the prefix is returned
        // whole.
        QTest::newRow("other case kept") << "Hall"
                                         << "#7"
                                         << "hall_007_Door"
                                         << "hall_007_Door";
        // Code "#8" gives the prefix "Hall_008_", so a name with 007 keeps all its parts.
        QTest::newRow("other number kept") << "Hall"
                                           << "#8"
                                           << "Hall_007_Door"
                                           << "Hall_007_Door";
        // The owner's name is text: its "%1" takes no number.
        QTest::newRow("per-cent sign in the owner") << "Hall%1"
                                                    << "#7"
                                                    << "Hall%1_007_Door"
                                                    << "Door";
    }
    void renameOffersTheNameWithoutItsPrefix()
    {
        QFETCH(QString, owner);
        QFETCH(QString, code);
        QFETCH(QString, name);
        QFETCH(QString, offered);
        // StripCameraPrefix is static and works on the bean alone, so this device is never
        // registered with the service.
        CDeviceBean d;
        d.kind = 36865;
        d.code = code.toStdString();
        d.name = name.toStdString();
        QCOMPARE(LiveVideoChnPanel::StripCameraPrefix(d, owner), offered);
    }

    // An ordinary camera offers its device's name unchanged.
    void renameOffersPlainNames()
    {
        QString shown;
        QVERIFY(LiveVideoChnPanel::CameraEditName(online, shown));
        QCOMPARE(shown, QString("Camera 01"));
        // An id without a channel makes the call return false, so callers must check the result
        // before offering the text.
        QVERIFY(!LiveVideoChnPanel::CameraEditName(0x7fff00000000LL + 99999, shown));
    }
    // The guide's camera under a recorder plays the first nine cameras
    // registered under that recorder, in their order.
    void guidePlaysTheCamerasOfItsRecorder()
    {
        // The device behind Camera 01 stands in as the recorder; the cameras below are tied to it
        // through parentId.
        const long long parent = HalvernTest::deviceNamed("Camera 01");
        QVERIFY(parent > 0);
        QList<long long> subs;
        // Ten cameras are one more than the guide plays, so the limit of nine can be seen.
        for (int i = 0; i < 10; ++i) {
            CDeviceBean d;
            d.name = "Hall_" + std::to_string(i);
            d.address = "192.168.9." + std::to_string(20 + i);
            d.port = 80;
            d.user = "admin";
            d.password = "Hall-Pw-123";
            d.devClass = DEVICE_TYPE_ENCODER;
            d.kind = 36865;
            d.channelCount = 1;
            d.parentId = parent;
            HalvernTest::putOnNetwork(QString::fromStdString(d.address));
            // DevAddElement writes the new id into the bean, which is why d.id is read after the
            // call. Collecting the ids here records the registration order that the final
            // comparison relies on.
            QCOMPARE(CServiceManager::GetInstance()->DevAddElement(d, -1), 0);
            subs << d.id;
        }
        LiveVideoChnPanel tree;
        QList<CHN_ID> played;
        connect(&tree, &LiveVideoChnPanel::play_group, this,
                [&played](std::list<CHN_ID>& channels) {
                    played = QList<CHN_ID>(channels.begin(), channels.end());
                });
        // The guide is given the fourth camera, yet the expected list starts with the first. The
        // group is therefore chosen by the shared recorder, not counted from the camera passed in.
        tree.slotGuidePlayLive(subs[3]);
        tree.slotGuideStartFlow();
        // Covers subs[0] to subs[8], in order; the tenth camera must be left out.
        QCOMPARE(played, subs.mid(0, 9));
        // The service is shared by the whole class, so the added devices are removed to leave the
        // site with its four cameras.
        for (long long id : subs)
            CServiceManager::GetInstance()->DevDelElement(id);
    }
};

HALVERN_TEST_MAIN(TestLiveChnPanel)
#include "tst_live_chn_panel.moc"
