// The channel trees built from the library's digest of the site (playback,
// download, live, e-map, wall and alarm linkage) with their devices' and
// channels' rows made when first needed: the same tree the store's records
// build, whatever the operator does first (opening a row, ticking a device,
// typing in the search box, a pane picking a channel, a rebuild keeping
// marks), and the site's changes seen, read again off the GUI thread.

#include "tree_test_util.h"

#include "alarm/alarm_config_link_panels.h"
#include "common/playback_family.h"
#include "emap/map_side_tree.h"
#include "log_lines.h"
#include "panels/live_video_chn_panel.h"
#include "sim_site.h"
#include "task/multi_download_chn_panel.h"
#include "trees/playback_video_chn_panel.h"
#include "vehicle/vehicle_live_form.h"
#include "wall/wall_chn_panel.h"
#include "widgets/search_edit.h"
#include "widgets/treemodel.h"
#include "widgets/treeviewex.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

#include <sys/syscall.h>
#include <unistd.h>

namespace {

// The same panel built from the store's records, row by row, at once.
template<class Panel> class FromStore : public Panel
{
public:
    using Panel::Panel;

protected:
    bool DigestRows(typename Panel::DigestQuery&) const override { return false; }
};

using StorePlaybackPanel = FromStore<PlaybackVideoChnPanel>;

// The trees compared, each set up alike from the digest and from the store.
enum class Tree {
    Playback,
    PlaybackSearched,
    SmartPlayback,
    Download,
    Live,
    VehicleLive,
    Map,
    Wall,
    CardWall,
    LinkLive,
    LinkPreset,
    LinkSwitch,
};

struct PanelPair
{
    std::unique_ptr<DevicePanel> onDemand;
    std::unique_ptr<DevicePanel> fromStore;
};

template<class Panel, class SetUp> PanelPair MakePair(SetUp setUp)
{
    auto onDemand = std::make_unique<Panel>();
    auto fromStore = std::make_unique<FromStore<Panel>>();
    setUp(*onDemand);
    setUp(*fromStore);
    return {std::move(onDemand), std::move(fromStore)};
}

template<class Panel> PanelPair MakePair()
{
    return MakePair<Panel>([](Panel&) {});
}

// The tree through the model, as a view opens it: indented lines of what
// each row shows and holds.
void Dump(TreeModel* model, const QModelIndex& parent, int depth, QStringList& out)
{
    for (int row = 0; row < model->rowCount(parent); ++row) {
        const QModelIndex idx = model->index(row, 0, parent);
        const TreeItem* item = model->ItemOf(idx);
        QStringList buttons;
        // An organisation's folder picture is the delegate's, set as it paints.
        const bool org = item->bean.kind == TREE_NODE_ORG || item->bean.kind == TREE_NODE_ORG_KIND2;
        for (const auto& b : item->buttons)
            buttons << QStringLiteral("%1:%2").arg(b.first).arg(b.second);
        out << QString(depth * 2, QLatin1Char(' '))
                   + QStringLiteral("%1 [%2 %3 %4 #%5] %6 {%7} {%8} {%9}")
                         .arg(item->bean.name)
                         .arg(item->bean.kind)
                         .arg(TreeIdToInt64(item->bean.id))
                         .arg(item->bean.status)
                         .arg(item->bean.number)
                         .arg(org ? QString() : item->iconPath, buttons.join(','),
                              item->overlayPictures.join(','), item->hoverPictures.join(','));
        Dump(model, idx, depth + 1, out);
    }
}

QStringList Dump(TreeModel* model)
{
    QStringList out;
    Dump(model, QModelIndex(), 0, out);
    return out;
}

// Nodes made so far, without making any.
int MadeCount(const TreeItem* item)
{
    int n = 0;
    for (const TreeItem* child : item->children)
        n += 1 + MadeCount(child);
    return n;
}

int MadeCount(TreeModel* model)
{
    int n = 0;
    for (int row = 0; row < model->rowCount(); ++row)
        n += 1 + MadeCount(model->ItemOf(model->index(row, 0)));
    return n;
}

QModelIndex Device(TreeModel* model, long long id)
{
    TreeItem* found = nullptr;
    return model->FindItemById(nullptr, id, TREE_NODE_DEVICE, &found) ? model->IndexOfItem(found)
                                                                      : QModelIndex();
}

QList<qint64> ChannelsOf(const std::string& device)
{
    std::list<CChannelBean> channels;
    lib()->DevGetChannelList(HalvernTest::deviceNamed(device), CHANNEL_TYPE_VIDEO, 0, channels);
    QList<qint64> out;
    for (const CChannelBean& c : channels)
        out << c.chnId;
    return out;
}

} // namespace

Q_DECLARE_METATYPE(Tree)

class ChannelTreeOnDemandTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void sameTreeAsTheStoreBuilds_data();
    void sameTreeAsTheStoreBuilds();
    void openingRowsMakesThem();
    void tickingADeviceTicksItsChannels();
    void searchFindsRowsNotMade();
    void marksAndPaneSelection();
    void rebuildKeepsMarksAndOpenRows();
    void siteChangesReachTheTree();
    void liveBranchDoubleClickedPlaysRowsNotMade();
    void treeAfterAChangeDoesNotReadTheSite();

private:
    long long m_folder = -1;
};

void ChannelTreeOnDemandTest::initTestCase()
{
    // Restarted devices stay off line for the test's length.
    // A door station's camera has an alarm output of its own, the fourth
    // camera turns, the first reads plates; the alarm panel has inputs and
    // outputs of its own kind.
    HalvernTest::writeSite({{"Name", QStringLiteral("Depot")},
                            {"Recorders", 2},
                            {"RecorderChannels", 4},
                            {"OfflineRecorderChannels", QStringLiteral("3")},
                            {"Cameras", 4},
                            {"OfflineCameras", QStringLiteral("2")},
                            {"DoorStationCameras", QStringLiteral("3")},
                            {"PlateCameras", QStringLiteral("1")},
                            {"AlarmPanels", 1},
                            {"RestartSeconds", 600}});
    QCOMPARE(lib()->StartupService(), 0);
    QCOMPARE(HalvernTest::loginAdmin(), 0);
    long long root = -1;
    QCOMPARE(lib()->GetCollectRoot(root), 0);
    m_folder = TreesTest::addFolder(root, QStringLiteral("Gate"));
    QVERIFY(m_folder > 0);
}

void ChannelTreeOnDemandTest::cleanupTestCase()
{
    lib()->CleanupService();
}

void ChannelTreeOnDemandTest::sameTreeAsTheStoreBuilds_data()
{
    QTest::addColumn<Tree>("tree");
    // For the e-map, the side bar's tab.
    QTest::addColumn<int>("tab");
    QTest::newRow("playback") << Tree::Playback << 0;
    QTest::newRow("playback, searched channels marked") << Tree::PlaybackSearched << 0;
    QTest::newRow("smart playback") << Tree::SmartPlayback << 0;
    QTest::newRow("download") << Tree::Download << 0;
    QTest::newRow("live") << Tree::Live << 0;
    QTest::newRow("vehicle live") << Tree::VehicleLive << 0;
    QTest::newRow("e-map, video") << Tree::Map << int(SIDEBAR_BTN_GROUP);
    QTest::newRow("e-map, alarm inputs") << Tree::Map << int(SIDEBAR_BTN_ALARMINPUT);
    QTest::newRow("e-map, devices") << Tree::Map << int(SIDEBAR_BTN_DEVICE);
    QTest::newRow("e-map, alarm outputs") << Tree::Map << int(SIDEBAR_BTN_ALARMOUTPUT);
    QTest::newRow("wall") << Tree::Wall << 0;
    QTest::newRow("decoding-card wall") << Tree::CardWall << 0;
    QTest::newRow("linkage, live view") << Tree::LinkLive << 0;
    QTest::newRow("linkage, preset") << Tree::LinkPreset << 0;
    QTest::newRow("linkage, alarm output") << Tree::LinkSwitch << 0;
}

void ChannelTreeOnDemandTest::sameTreeAsTheStoreBuilds()
{
    QFETCH(Tree, tree);
    QFETCH(int, tab);
    const QList<qint64> marked = ChannelsOf("NVR 01").mid(1, 2);
    // A favourite shows the other star.
    const QSet<qint64> favourite{ChannelsOf("Camera 01").value(0)};
    QCOMPARE(lib()->AvAddChnsByOrg(m_folder, favourite), 0);
    PanelPair panels;
    switch (tree) {
    case Tree::Playback: panels = MakePair<PlaybackVideoChnPanel>(); break;
    case Tree::PlaybackSearched:
        panels = MakePair<PlaybackVideoChnPanel>([&](PlaybackVideoChnPanel& p) {
            p.SetSearchedChannels(marked);
            p.Reload();
        });
        break;
    case Tree::SmartPlayback:
        panels = MakePair<PlaybackVideoChnPanel>(
            [](PlaybackVideoChnPanel& p) { p.SetPlaybackFamily(PlaybackFamily::SMART); });
        break;
    case Tree::Download: panels = MakePair<MultiDownloadChnPanel>(); break;
    case Tree::Live: panels = MakePair<LiveVideoChnPanel>(); break;
    case Tree::VehicleLive: panels = MakePair<VehicleLiveChnPanel>(); break;
    case Tree::Map: {
        // The filter the side bar's tab sets.
        MapTreeWdt side;
        side.slotSidebarClick(SIDEBAR_BTN_E(tab));
        const QSet<int> kinds = side.Tree()->Kinds();
        const QList<CHN_TYPE_E> types = side.Tree()->Types();
        panels = MakePair<MapChnPanel>([&](MapChnPanel& p) { p.SetFilter(kinds, types); });
        break;
    }
    case Tree::Wall: panels = MakePair<WallChannelPanel>(); break;
    case Tree::CardWall:
        panels = MakePair<WallChannelPanel>([](WallChannelPanel& p) {
            p.SetWallType(2);
            p.SetWallDevice(HalvernTest::deviceNamed("NVR 01"));
        });
        break;
    case Tree::LinkLive: panels = MakePair<LinkLivePanel>(); break;
    case Tree::LinkPreset: panels = MakePair<LinkPresetPanel>(); break;
    case Tree::LinkSwitch: panels = MakePair<LinkSwitchPanel>(); break;
    }
    for (DevicePanel* panel : {panels.onDemand.get(), panels.fromStore.get()}) {
        panel->resize(300, 600);
        panel->show();
    }
    // The first build made the organisations only; the rest waits. (No
    // simulated channel is a smart one: that tree shows no channel; one
    // camera reads plates.)
    const QStringList expected = Dump(panels.fromStore->Model());
    if (tree == Tree::CardWall) {
        // The wall's own device alone.
        QVERIFY2(expected.size() >= 5 && expected.filter(QStringLiteral("NVR 02")).isEmpty(),
                 qPrintable(expected.join('\n')));
    } else if (tree != Tree::SmartPlayback && tree != Tree::VehicleLive) {
        QVERIFY2(expected.size() > 6, qPrintable(expected.join('\n')));
        QVERIFY2(MadeCount(panels.onDemand->Model()) < expected.size() / 2,
                 qPrintable(QString::number(MadeCount(panels.onDemand->Model()))));
    }
    QCOMPARE(Dump(panels.onDemand->Model()), expected);
    QCOMPARE(lib()->AvDelChnsByOrg(m_folder, favourite), 0);
}

void ChannelTreeOnDemandTest::openingRowsMakesThem()
{
    PlaybackVideoChnPanel panel;
    StorePlaybackPanel fromStore;
    panel.show();
    TreeModel* model = panel.Model();
    TreeViewEx* view = panel.View();
    // The operator opens the rows down to a recorder's channels.
    const long long id = HalvernTest::deviceNamed("NVR 02");
    const QModelIndex recorder = Device(model, id);
    QVERIFY(recorder.isValid());
    QVERIFY(model->ItemOf(recorder)->IsPending());
    view->expand(recorder.parent());
    view->expand(recorder);
    QVERIFY(view->isExpanded(recorder));
    const QModelIndex expected = Device(fromStore.Model(), id);
    QCOMPARE(model->ItemOf(recorder)->bean.name, fromStore.Model()->ItemOf(expected)->bean.name);
    QCOMPARE(TreesTest::childNames(model, recorder).size(), 4);
    QCOMPARE(TreesTest::childNames(model, recorder),
             TreesTest::childNames(fromStore.Model(), expected));
    // An off-line channel reads so.
    bool offline = false;
    for (int row = 0; row < 4; ++row)
        offline = offline
                  || !IsOnlineStatus(model->ItemOf(model->index(row, 0, recorder))->bean.status);
    QVERIFY(offline);
}

void ChannelTreeOnDemandTest::tickingADeviceTicksItsChannels()
{
    PlaybackVideoChnPanel panel;
    panel.show();
    TreeModel* model = panel.Model();
    QSignalSpy changed(&panel, &DevicePanel::check_changed);
    const QModelIndex recorder = Device(model, HalvernTest::deviceNamed("NVR 01"));
    QVERIFY(recorder.isValid());
    QVERIFY(model->ItemOf(recorder)->IsPending());
    QVERIFY(model->setData(recorder, int(Qt::Checked), Qt::CheckStateRole));
    QCOMPARE(changed.count(), 1);
    QList<qint64> ticked;
    QVERIFY(panel.GetCheckedChannels(ticked, false));
    QCOMPARE(ticked, ChannelsOf("NVR 01"));
    // Unticked again, none is left.
    QVERIFY(model->setData(recorder, int(Qt::Unchecked), Qt::CheckStateRole));
    QVERIFY(!panel.GetCheckedChannels(ticked, false));
}

void ChannelTreeOnDemandTest::searchFindsRowsNotMade()
{
    PlaybackVideoChnPanel panel;
    panel.show();
    TreeModel* model = panel.Model();
    std::list<CChannelBean> channels;
    lib()->DevGetChannelList(HalvernTest::deviceNamed("NVR 02"), CHANNEL_TYPE_VIDEO, 0, channels);
    const QString wanted = QString::fromStdString(channels.back().name);
    QLineEdit* box = panel.SearchBox()->findChild<QLineEdit*>(QStringLiteral("lineEdit"));
    QVERIFY(box);
    QFocusEvent in(QEvent::FocusIn, Qt::MouseFocusReason);
    QApplication::sendEvent(box, &in);
    QTest::keyClicks(box, wanted.toLower());
    const QModelIndex found = TreesTest::findByName(model, wanted);
    QVERIFY2(found.isValid(), qPrintable(Dump(model).join('\n')));
    QCOMPARE(TreeIdToInt64(model->ItemOf(found)->bean.id), channels.back().chnId);
    // Its recorder shows it alone, opened.
    QCOMPARE(model->rowCount(found.parent()), 1);
    QVERIFY(panel.View()->isExpanded(found.parent()));
    // A name nowhere on the site presents nothing.
    box->clear();
    QTest::keyClicks(box, QStringLiteral("no such camera"));
    QCOMPARE(model->rowCount(), 0);
}

void ChannelTreeOnDemandTest::marksAndPaneSelection()
{
    PlaybackVideoChnPanel panel;
    panel.show();
    const QList<qint64> nvr = ChannelsOf("NVR 02");
    const QList<qint64> wanted{nvr.at(1), ChannelsOf("Camera 03").value(0)};
    panel.SetCheckedItems(wanted, TREE_NODE_CHANNEL);
    QList<qint64> ticked;
    QVERIFY(panel.GetCheckedChannels(ticked, false));
    QCOMPARE(QSet<qint64>(ticked.begin(), ticked.end()),
             QSet<qint64>(wanted.begin(), wanted.end()));
    // Every channel of the recorder ticked ticks the recorder.
    panel.SetCheckedItems(nvr, TREE_NODE_CHANNEL);
    TreeModel* model = panel.Model();
    QVERIFY(model->ItemOf(Device(model, HalvernTest::deviceNamed("NVR 02")))->checked);
    // A pane picking a channel selects its row.
    panel.OnSetSelectChn(nvr.at(3));
    TreeItem* current = model->ItemOf(panel.View()->currentIndex());
    QVERIFY(current);
    QCOMPARE(TreeIdToInt64(current->bean.id), nvr.at(3));
}

void ChannelTreeOnDemandTest::rebuildKeepsMarksAndOpenRows()
{
    PlaybackVideoChnPanel panel;
    panel.show();
    TreeModel* model = panel.Model();
    const QList<qint64> nvr = ChannelsOf("NVR 01");
    const QList<qint64> ticked{nvr.at(2)};
    panel.SetCheckedItems(ticked, TREE_NODE_CHANNEL);
    const QModelIndex recorder = Device(model, HalvernTest::deviceNamed("NVR 02"));
    panel.View()->expand(recorder.parent());
    panel.View()->expand(recorder);
    panel.OnSetSelectChn(ChannelsOf("NVR 02").at(1));
    QSignalSpy rebuilt(&panel, &DevicePanel::tree_refresh);
    panel.RefreshTreeLater();
    QVERIFY(rebuilt.wait());
    QList<qint64> after;
    QVERIFY(panel.GetCheckedChannels(after, false));
    QCOMPARE(after, ticked);
    const QModelIndex again = Device(model, HalvernTest::deviceNamed("NVR 02"));
    QVERIFY(panel.View()->isExpanded(again));
    QVERIFY(!panel.View()->isExpanded(Device(model, HalvernTest::deviceNamed("NVR 01"))));
    TreeItem* current = model->ItemOf(panel.View()->currentIndex());
    QVERIFY(current);
    QCOMPARE(TreeIdToInt64(current->bean.id), ChannelsOf("NVR 02").at(1));
}

void ChannelTreeOnDemandTest::siteChangesReachTheTree()
{
    PlaybackVideoChnPanel panel;
    StorePlaybackPanel fromStore;
    panel.show();
    fromStore.show();
    TreeModel* model = panel.Model();
    QSignalSpy rebuilt(&panel, &DevicePanel::tree_refresh);
    // A camera restarting goes off line; a recorder is renamed.
    const long long camera = HalvernTest::deviceNamed("Camera 01");
    std::list<long long> restart{camera};
    QCOMPARE(lib()->DevRebootSystem(restart), 0);
    CDeviceBean recorder;
    QCOMPARE(lib()->DevGetElement(HalvernTest::deviceNamed("NVR 01"), recorder), 0);
    recorder.name = "Yard Recorder";
    QCOMPARE(lib()->DevModifyElement(recorder), 0);
    // The tree rebuilds by itself once the library tells of the changes.
    const auto name = [&] {
        const QModelIndex row = Device(model, recorder.id);
        return row.isValid() ? model->ItemOf(row)->bean.name : QString();
    };
    QTRY_VERIFY2(name().startsWith(QStringLiteral("Yard Recorder(")), qPrintable(name()));
    const auto cameraOffline = [&] {
        const QModelIndex row = model->FindIndexById(
            QVariant::fromValue<qlonglong>(ChannelsOf("Camera 01").value(0)), TREE_NODE_CHANNEL);
        return row.isValid() && !IsOnlineStatus(model->ItemOf(row)->bean.status);
    };
    QTRY_VERIFY(cameraOffline());
    QVERIFY(rebuilt.count() > 0);
    fromStore.Reload();
    QCOMPARE(Dump(model), Dump(fromStore.Model()));
}

void ChannelTreeOnDemandTest::liveBranchDoubleClickedPlaysRowsNotMade()
{
    LiveVideoChnPanel onDemand;
    FromStore<LiveVideoChnPanel> fromStore;
    QList<QList<CHN_ID>> played;
    for (LiveVideoChnPanel* panel : {static_cast<LiveVideoChnPanel*>(&onDemand),
                                     static_cast<LiveVideoChnPanel*>(&fromStore)}) {
        panel->resize(300, 600);
        panel->show();
        TreeModel* model = panel->Model();
        TreeViewEx* view = panel->View();
        if (panel == &onDemand)
            QVERIFY(MadeCount(model) < Dump(fromStore.Model()).size() / 2);
        // The operator double-clicks the site's first row (the view's word of
        // a double click on a row's name).
        const QModelIndex top = model->index(0, 0);
        QVERIFY(top.isValid());
        QList<CHN_ID> channels;
        const auto connection = connect(panel, &LiveVideoChnPanel::play_group, this,
                                        [&channels](std::list<CHN_ID>& ids) {
                                            channels = QList<CHN_ID>(ids.begin(), ids.end());
                                        });
        emit view->mouse_double_click(top);
        disconnect(connection);
        played << channels;
    }
    // Every channel of the branch plays, in the tree's order, as from the
    // tree built whole.
    QVERIFY(played.at(1).size() > 10);
    QCOMPARE(played.at(0), played.at(1));
}

void ChannelTreeOnDemandTest::treeAfterAChangeDoesNotReadTheSite()
{
    LiveVideoChnPanel panel;
    panel.show();
    TreeModel* model = panel.Model();
    CDeviceBean camera;
    QCOMPARE(lib()->DevGetElement(HalvernTest::deviceNamed("Camera 04"), camera), 0);
    const HalvernTest::LogMark mark;
    camera.name = "Dock Camera";
    QCOMPARE(lib()->DevModifyElement(camera), 0);
    // Built at once after the change, the tree shows it.
    panel.Reload();
    const QModelIndex row = model->FindIndexById(
        QVariant::fromValue<qlonglong>(ChannelsOf("Dock Camera").value(0)), TREE_NODE_CHANNEL);
    QVERIFY(row.isValid());
    QCOMPARE(model->ItemOf(row)->bean.name, QStringLiteral("Dock Camera"));
    // The site was read again once, by the library's own thread (the
    // tree's request during that read waited for it): the log's fourth
    // field is the thread's id.
    const QStringList reads = mark.From(QStringLiteral("svc/site_digest"),
                                        QStringLiteral("The site's digest was read"));
    QCOMPARE(reads.size(), 1);
    const QString gui = QString::number(static_cast<long>(::syscall(SYS_gettid)));
    for (const QString& line : reads)
        QVERIFY2(line.split(QLatin1Char(' ')).value(3) != gui, qPrintable(line));
}

HALVERN_TEST_MAIN(ChannelTreeOnDemandTest)
#include "tst_channel_tree_on_demand.moc"
