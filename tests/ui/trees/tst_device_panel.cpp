// Device and channel tree panels over the simulated site: the tree a channel
// panel builds, its online counts, the hooks that drop or keep devices, the
// search filter across rebuilds, check queries, hover-button signals and the
// coalesced rebuild after library events.
#include "library_under_test.h"
#include "sim_site.h"
#include "test_env.h"

#include "fake_clock.h"
#include "library_events.h"

#include "skin/style_sheet.h"
#include "trees/device_panel.h"
#include "trees/logic_device_panel.h"
#include "widgets/search_edit.h"
#include "widgets/treeviewex.h"

#include "service_manager.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QSettings>
#include <QSignalSpy>
#include <QtTest>

using HalvernTest::lib;

namespace {

// A channel panel as the pages derive them: one channel query per
// organisation for the types it lists, and switches for the device hooks.
class ChannelPanel : public LogicDevicePanel
{
public:
    explicit ChannelPanel(QList<int> types = {CHANNEL_TYPE_VIDEO})
        : m_types(types)
    {}
    QList<int> m_types;
    QString m_dropDevice;
    QString m_alwaysShowDevice;
    int m_loads = 0;
    int m_channelQueries = 0;
    QSet<qint64> m_askedDevices;

protected:
    void GetDeviceChannels(const QSet<qint64>& ids,
                           std::map<qint64, std::list<CChannelBean>>& byDevice) override
    {
        ++m_channelQueries;
        m_askedDevices = ids;
        for (int type : m_types) {
            std::map<qint64, std::list<CChannelBean>> part;
            lib()->DevGetChannelList(ids, tagChannelType(type), 0, part);
            for (auto& dc : part)
                byDevice[dc.first].splice(byDevice[dc.first].end(), dc.second);
        }
    }
    bool AcceptDevice(const CDeviceBean& device, bool& alwaysShow) override
    {
        const QString name = QString::fromStdString(device.name);
        alwaysShow = name == m_alwaysShowDevice;
        return name != m_dropDevice;
    }
    bool GetChannelButtons(const CChannelBean&, ButtonList& buttons, QStringList& hover) override
    {
        buttons << qMakePair(0, QString()) << qMakePair(1, QString());
        hover << QString() << QString();
        return true;
    }
    void LoadTree() override
    {
        ++m_loads;
        LogicDevicePanel::LoadTree();
    }
};

// A channel panel whose channels carry a hover button drawn with a picture
// of the skin, as the live page's favourite buttons are.
class SkinnedPanel : public ChannelPanel
{
public:
    static QString Picture() { return StyleSheet::GetInstance()->GetStyle(157); }

protected:
    bool GetChannelButtons(const CChannelBean&, ButtonList& buttons, QStringList& hover) override
    {
        buttons << qMakePair(0, Picture());
        hover << Picture();
        return true;
    }
};

// The tree as indented lines "name [kind status]", for whole-tree comparisons.
void Dump(TreeModel* model, const QModelIndex& parent, int depth, QStringList& out)
{
    for (int row = 0; row < model->rowCount(parent); ++row) {
        const QModelIndex idx = model->index(row, 0, parent);
        TreeItem* item = model->ItemOf(idx);
        out << QString(depth * 2, QLatin1Char(' '))
                   + QStringLiteral("%1 [%2 %3]")
                         .arg(item->bean.name)
                         .arg(item->bean.kind)
                         .arg(item->bean.status);
        Dump(model, idx, depth + 1, out);
    }
}

TreeItem* FindById(TreeModel* model, qint64 id, const QModelIndex& parent = QModelIndex())
{
    for (int row = 0; row < model->rowCount(parent); ++row) {
        const QModelIndex idx = model->index(row, 0, parent);
        TreeItem* item = model->ItemOf(idx);
        if (TreeIdToInt64(item->bean.id) == id && item->bean.kind != TREE_NODE_DEVICE)
            return item;
        if (TreeItem* below = FindById(model, id, idx))
            return below;
    }
    return nullptr;
}

// Types into the panel's search box as the operator does.
void Type(DevicePanel& panel, const QString& text)
{
    QLineEdit* box = panel.SearchBox()->findChild<QLineEdit*>(QStringLiteral("lineEdit"));
    QFocusEvent in(QEvent::FocusIn, Qt::MouseFocusReason);
    QApplication::sendEvent(box, &in);
    QTest::keyClicks(box, text);
}

QStringList Dump(DevicePanel& panel)
{
    QStringList out;
    Dump(panel.Model(), QModelIndex(), 0, out);
    return out;
}

QStringList VisibleNames(DevicePanel& panel, const QModelIndex& parent = QModelIndex())
{
    QStringList out;
    TreeModel* model = panel.Model();
    for (int row = 0; row < model->rowCount(parent); ++row) {
        const QModelIndex idx = model->index(row, 0, parent);
        if (panel.View()->isRowHidden(row, parent))
            continue;
        out << model->ItemOf(idx)->bean.name;
        out += VisibleNames(panel, idx);
    }
    return out;
}

QModelIndex FindByName(TreeModel* model, const QString& prefix,
                       const QModelIndex& parent = QModelIndex())
{
    for (int row = 0; row < model->rowCount(parent); ++row) {
        const QModelIndex idx = model->index(row, 0, parent);
        if (model->ItemOf(idx)->bean.name.startsWith(prefix))
            return idx;
        const QModelIndex below = FindByName(model, prefix, idx);
        if (below.isValid())
            return below;
    }
    return QModelIndex();
}

} // namespace

class DevicePanelTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void channelPanelShowsTheSiteWithCounts();
    void plainPanelShowsNothing();
    void rebuildAsksForTheSiteChannelsOnce();
    void deviceHooksDropOrKeepDevices();
    void channelKindsAndCheckedOrder();
    void filterSurvivesKeepingRebuildAndSkinChange();
    void filterFindsAndChecksChannelsOfCollapsedDevices();
    void skinSwitchKeepsTheTreeAndTakesTheNewPictures();
    void hoverButtonsAndPressesBecomeSignals_data();
    void hoverButtonsAndPressesBecomeSignals();
    void selectingAChannelAndCurrentId();
    void libraryEventsRebuildOnceAfterABurst();
    void hiddenPanelRebuildsWhenShown();
    void neverShownPanelBuildsWhenShownOrRead();
    void paneSelectionWaitsForTheFirstBuild();
};

void DevicePanelTest::initTestCase()
{
    QSettings ini(HalvernTest::dataDir() + QStringLiteral("simulator.ini"), QSettings::IniFormat);
    ini.beginGroup(QStringLiteral("Site"));
    ini.setValue(QStringLiteral("Name"), QStringLiteral("Depot"));
    ini.setValue(QStringLiteral("Recorders"), 1);
    ini.setValue(QStringLiteral("RecorderChannels"), 4);
    ini.setValue(QStringLiteral("OfflineRecorderChannels"), QStringLiteral("2"));
    ini.setValue(QStringLiteral("Cameras"), 3);
    ini.setValue(QStringLiteral("OfflineCameras"), QStringLiteral("3"));
    ini.setValue(QStringLiteral("AlarmIntervalSeconds"), 0);
    ini.endGroup();
    ini.sync();
    QCOMPARE(lib()->StartupService(), 0);
    QCOMPARE(HalvernTest::loginAdmin(), 0);
}

void DevicePanelTest::channelPanelShowsTheSiteWithCounts()
{
    ChannelPanel panel;
    panel.InitPanel(false, false, false, false);
    // The site is organisation 1 and shows as the root. The recorder keeps
    // its own item; each single-channel camera shows as a channel directly
    // under its organisation, and so does the door controller's camera.
    const QStringList expected{
        QStringLiteral("root(6/8) [0 0]"),
        QStringLiteral("  Main Building(4/5) [20 0]"),
        QStringLiteral("    NVR 01(3/4) [2 0]"),
        QStringLiteral("      [3 0]"),
        QStringLiteral("      [3 2019]"),
        QStringLiteral("      [3 0]"),
        QStringLiteral("      [3 0]"),
        QStringLiteral("    Door Controller Camera [3 0]"),
        QStringLiteral("  Perimeter(2/3) [20 0]"),
        QStringLiteral("    Camera 01 [3 0]"),
        QStringLiteral("    Camera 02 [3 0]"),
        QStringLiteral("    Camera 03 [3 2019]"),
    };
    QStringList got = Dump(panel);
    QCOMPARE(got.size(), expected.size());
    QCOMPARE(got.mid(0, 3), expected.mid(0, 3));
    QCOMPARE(got.mid(7), expected.mid(7));
    for (int i : {3, 4, 5, 6}) // the recorder's channels, in channel order
        QVERIFY2(got.at(i).startsWith(QStringLiteral("      NVR 01"))
                     && got.at(i).endsWith(expected.at(i).trimmed()),
                 qPrintable(got.at(i)));

    ChannelPanel bare;
    bare.m_bShowCount = false;
    bare.InitPanel(false, false, false, false);
    got = Dump(bare);
    QCOMPARE(got.at(0), QStringLiteral("root [0 0]"));
    QCOMPARE(got.at(1), QStringLiteral("  Main Building [20 0]"));
}

void DevicePanelTest::plainPanelShowsNothing()
{
    DevicePanel panel;
    panel.InitPanel(false, false, false, false);
    QCOMPARE(panel.Model()->rowCount(), 0);
}

// Regression: every organisation asked for its own devices and channels, so
// a site of many organisations cost a pair of queries each per rebuild.
void DevicePanelTest::rebuildAsksForTheSiteChannelsOnce()
{
    QList<CDeviceBean> devices;
    QCOMPARE(lib()->DevQueryListByType({}, {}, devices), 0);
    QSet<qint64> site;
    for (const CDeviceBean& device : qAsConst(devices))
        site.insert(device.id);

    ChannelPanel panel;
    panel.InitPanel(false, false, false, false);
    panel.Model();
    QCOMPARE(panel.m_channelQueries, 1);
    QCOMPARE(panel.m_askedDevices, site);
    panel.Reload();
    QCOMPARE(panel.m_channelQueries, 2);
}

void DevicePanelTest::deviceHooksDropOrKeepDevices()
{
    // Dropping the recorder leaves its organisation the door controller; a
    // device kept by its hook keeps its own item even with one channel.
    ChannelPanel panel;
    panel.m_dropDevice = QStringLiteral("NVR 01");
    panel.m_alwaysShowDevice = QStringLiteral("Door Controller");
    panel.InitPanel(false, false, false, false);
    const QStringList got = Dump(panel);
    QCOMPARE(got.at(0), QStringLiteral("root(3/4) [0 0]"));
    QCOMPARE(got.at(1), QStringLiteral("  Main Building(1/1) [20 0]"));
    QCOMPARE(got.at(2), QStringLiteral("    Door Controller(1/1) [2 0]"));
    QCOMPARE(got.at(3), QStringLiteral("      Door Controller Camera [3 0]"));
    QVERIFY(got.at(4).startsWith(QStringLiteral("  Perimeter(2/3)")));
}

void DevicePanelTest::channelKindsAndCheckedOrder()
{
    ChannelPanel panel(
        {CHANNEL_TYPE_DOOR, CHANNEL_TYPE_ALARM_OUT, CHANNEL_TYPE_ALARM_IN, CHANNEL_TYPE_VIDEO});
    panel.InitPanel(true, false, false, false);
    QList<qint64> ids;
    QVERIFY(!panel.GetCheckedChannels(ids, false));

    // Check every top-level item: everything below follows.
    for (int row = 0; row < panel.Model()->rowCount(); ++row)
        panel.Model()->UpdateData(panel.Model()->index(row, 0), Qt::Checked, Qt::CheckStateRole,
                                  false);
    QVERIFY(panel.GetCheckedChannels(ids, false));
    // Grouped by kind: video channels, then alarm inputs, alarm outputs, doors.
    QStringList kinds;
    for (qint64 id : ids) {
        TreeItem* item = FindById(panel.Model(), id);
        QVERIFY(item);
        kinds << QString::number(item->bean.kind);
    }
    QCOMPARE(kinds.join(QLatin1Char(',')), QStringLiteral("3,3,3,3,3,3,3,3,5,6,9,9"));
    QList<qint64> devices;
    QVERIFY(panel.GetCheckedDevices(devices, false));
    QCOMPARE(devices.size(), 2); // the recorder and the door controller

    panel.ClearChecked();
    QVERIFY(!panel.GetCheckedChannels(ids, false));
    QVERIFY(!panel.GetCheckedDevices(devices, false));
}

void DevicePanelTest::filterSurvivesKeepingRebuildAndSkinChange()
{
    ChannelPanel panel;
    panel.InitPanel(false, false, false, false);
    Type(panel, QStringLiteral("Camera 02"));
    QCOMPARE(VisibleNames(panel).filter(QStringLiteral("Camera")),
             QStringList{QStringLiteral("Camera 02")});

    panel.RefreshTreeLater();
    QSignalSpy rebuilt(&panel, &DevicePanel::tree_refresh);
    QVERIFY(rebuilt.wait(2000));
    QCOMPARE(VisibleNames(panel).filter(QStringLiteral("Camera")),
             QStringList{QStringLiteral("Camera 02")});

    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    emit panel.View()->sig_switch_style();
    QCOMPARE(VisibleNames(panel).filter(QStringLiteral("Camera")),
             QStringList{QStringLiteral("Camera 02")});
    QCOMPARE(panel.SearchBox()->GetKeyword(), QStringLiteral("Camera 02"));
}

// The search reaches channels of devices never expanded; a found channel is
// checked as any other, and keeps its mark when the search is reset.
void DevicePanelTest::filterFindsAndChecksChannelsOfCollapsedDevices()
{
    ChannelPanel panel;
    panel.InitPanel(true, false, false, false);
    panel.resize(300, 400);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    TreeModel* model = panel.Model();
    const QModelIndex recorder = FindByName(model, QStringLiteral("NVR 01"));
    QVERIFY(recorder.isValid());
    QVERIFY(!panel.View()->isExpanded(recorder));
    const QStringList all = VisibleNames(panel);
    const QModelIndex third = model->index(2, 0, recorder);
    const QString name = model->ItemOf(third)->bean.name;
    const qint64 id = TreeIdToInt64(model->ItemOf(third)->bean.id);

    Type(panel, name);
    const QStringList found = VisibleNames(panel);
    QCOMPARE(found.size(), 4); // the root, the building, the recorder and the channel
    QCOMPARE(found.last(), name);
    QVERIFY(panel.View()->isExpanded(recorder));

    QSignalSpy changed(&panel, &DevicePanel::check_changed);
    QVERIFY(model->setData(third, int(Qt::Checked), Qt::CheckStateRole));
    QCOMPARE(changed.count(), 1);
    QList<qint64> ids;
    QVERIFY(panel.GetCheckedChannels(ids, false));
    QCOMPARE(ids, QList<qint64>{id});

    auto* reset = panel.SearchBox()->findChild<QAbstractButton*>(QStringLiteral("btnResetInEdit"));
    QVERIFY(reset && reset->isVisible());
    QTest::mouseClick(reset, Qt::LeftButton);
    QCOMPARE(VisibleNames(panel), all);
    QVERIFY(panel.GetCheckedChannels(ids, false));
    QCOMPARE(ids, QList<qint64>{id});
    QCOMPARE(model->index(2, 0, recorder).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
    QCOMPARE(model->index(1, 0, recorder).data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
}

// A skin switch changes the rows' pictures and nothing else: a shown tree
// keeps its rows, checks and expanded rows and draws the new skin's pictures
// at once; a hidden one pays nothing until shown again.
void DevicePanelTest::skinSwitchKeepsTheTreeAndTakesTheNewPictures()
{
    int skin = 0;
    QCOMPARE(lib()->GetSysConfig(SysConfigId::SKIN, &skin), 0);
    const auto switchSkin = [](int to) {
        QCOMPARE(lib()->SetSysConfig(SysConfigId::SKIN, &to), 0);
        StyleSheet::GetInstance()->Init();
        QCOMPARE(lib()->ReportEvent(CEventBean(134, 0, 0, -1)), 0);
        HalvernTest::deliverLibraryEvents();
    };
    HalvernTest::FakeClock clock;
    SkinnedPanel shown;
    shown.InitPanel(true, false, false, false);
    shown.show();
    QVERIFY(QTest::qWaitForWindowExposed(&shown));
    SkinnedPanel hidden;
    hidden.InitPanel(true, false, false, false);
    hidden.show();
    QVERIFY(QTest::qWaitForWindowExposed(&hidden));
    clock.advance(10);
    hidden.hide();

    TreeModel* model = shown.Model();
    const QModelIndex recorder = FindByName(model, QStringLiteral("NVR 01"));
    const QModelIndex camera = FindByName(model, QStringLiteral("Camera 01"));
    QVERIFY(recorder.isValid() && camera.isValid());
    shown.View()->collapse(recorder);
    shown.View()->expand(FindByName(model, QStringLiteral("Perimeter")));
    QVERIFY(model->setData(camera, Qt::Checked, Qt::CheckStateRole));
    const qint64 cameraId = TreeIdToInt64(model->ItemOf(camera)->bean.id);
    const QString before = SkinnedPanel::Picture();
    QCOMPARE(model->ItemOf(camera)->buttons.value(0).second, before);
    const QStringList rows = Dump(shown);
    const int hiddenLoads = hidden.m_loads;

    switchSkin(1 - skin);
    const QString after = SkinnedPanel::Picture();
    QVERIFY(after != before);
    QCOMPARE(Dump(shown), rows);
    const QModelIndex cameraNow = FindByName(shown.Model(), QStringLiteral("Camera 01"));
    QCOMPARE(shown.Model()->ItemOf(cameraNow)->buttons.value(0).second, after);
    QList<qint64> checked;
    QVERIFY(shown.GetCheckedChannels(checked, false));
    QCOMPARE(checked, QList<qint64>{cameraId});
    QVERIFY(!shown.View()->isExpanded(FindByName(shown.Model(), QStringLiteral("NVR 01"))));
    QVERIFY(shown.View()->isExpanded(FindByName(shown.Model(), QStringLiteral("Perimeter"))));

    QCOMPARE(hidden.m_loads, hiddenLoads);
    hidden.show();
    clock.advance(10);
    QCOMPARE(hidden.m_loads, hiddenLoads + 1);
    const QModelIndex hiddenCamera = FindByName(hidden.Model(), QStringLiteral("Camera 01"));
    QCOMPARE(hidden.Model()->ItemOf(hiddenCamera)->buttons.value(0).second, after);

    switchSkin(skin);
}

void DevicePanelTest::hoverButtonsAndPressesBecomeSignals_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("signal");
    QTest::newRow("plain press") << -1 << QString();
    QTest::newRow("add favourite") << 0 << QStringLiteral("open_collect_dialog");
    QTest::newRow("delete favourite") << 1 << QStringLiteral("del_collect_chn");
    QTest::newRow("refresh") << 2 << QStringLiteral("refresh_device_chn");
    QTest::newRow("refreshing") << 3 << QString();
    QTest::newRow("owner's button") << 4 << QString();
    QTest::newRow("alarm output") << 5 << QStringLiteral("sigAlarmOutputControl");
}

void DevicePanelTest::hoverButtonsAndPressesBecomeSignals()
{
    QFETCH(int, button);
    QFETCH(QString, signal);
    ChannelPanel panel;
    panel.InitPanel(false, false, false, false);
    const QModelIndex camera = FindByName(panel.Model(), QStringLiteral("Camera 01"));
    QVERIFY(camera.isValid());
    const qint64 id = TreeIdToInt64(panel.Model()->ItemOf(camera)->bean.id);

    QSignalSpy sel(&panel, &DevicePanel::sel_changed);
    QSignalSpy add(&panel, &DevicePanel::open_collect_dialog);
    QSignalSpy del(&panel, &DevicePanel::del_collect_chn);
    QSignalSpy refresh(&panel, &DevicePanel::refresh_device_chn);
    QSignalSpy output(&panel, &DevicePanel::sigAlarmOutputControl);
    emit panel.View()->click_left_button(button, camera);
    QCOMPARE(sel.count(), 1);
    const QList<QPair<QString, QSignalSpy*>> spies{
        {QStringLiteral("open_collect_dialog"), &add},
        {QStringLiteral("del_collect_chn"), &del},
        {QStringLiteral("refresh_device_chn"), &refresh},
        {QStringLiteral("sigAlarmOutputControl"), &output}};
    for (const auto& s : spies) {
        QCOMPARE(s.second->count(), s.first == signal ? 1 : 0);
        if (s.first == signal)
            QCOMPARE(s.second->at(0).at(0).toLongLong(), id);
    }

    // A press outside any item reports nothing.
    emit panel.View()->click_left_button(button, QModelIndex());
    QCOMPARE(sel.count(), 1);
}

void DevicePanelTest::selectingAChannelAndCurrentId()
{
    ChannelPanel panel;
    panel.InitPanel(false, false, false, false);
    const QModelIndex camera = FindByName(panel.Model(), QStringLiteral("Camera 03"));
    const qint64 id = TreeIdToInt64(panel.Model()->ItemOf(camera)->bean.id);
    QCOMPARE(panel.GetCurrentItemId(TREE_NODE_CHANNEL), -1);
    panel.OnSetSelectChn(-1);
    QCOMPARE(panel.GetCurrentItemId(TREE_NODE_CHANNEL), -1);
    panel.OnSetSelectChn(id);
    QCOMPARE(panel.GetCurrentItemId(TREE_NODE_CHANNEL), id);
    QCOMPARE(panel.GetCurrentItemId(TREE_NODE_DEVICE), -1);
}

void DevicePanelTest::libraryEventsRebuildOnceAfterABurst()
{
    HalvernTest::FakeClock clock;
    ChannelPanel panel;
    panel.InitPanel(false, false, false, false);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    clock.advance(10); // the rebuild of showing, with nothing owed
    const int loads = panel.m_loads;

    // A renamed channel reaches the tree through the library's events, in
    // one rebuild half a second after the first of them.
    const QModelIndex camera = FindByName(panel.Model(), QStringLiteral("Camera 01"));
    CChannelBean channel;
    QCOMPARE(lib()->GetChnInfo(TreeIdToInt64(panel.Model()->ItemOf(camera)->bean.id), channel), 0);
    channel.name = "Gate";
    QCOMPARE(lib()->ModifyChnInfo(channel), 0);
    QCOMPARE(lib()->ReportEvent(CEventBean(35)), 0);
    HalvernTest::deliverLibraryEvents();
    clock.advance(499);
    QCOMPARE(panel.m_loads, loads);
    clock.advance(1);
    QCOMPARE(panel.m_loads, loads + 1);
    clock.advance(2000);
    QCOMPARE(panel.m_loads, loads + 1);
    QVERIFY(FindByName(panel.Model(), QStringLiteral("Gate")).isValid());

    // Other codes are ignored.
    QCOMPARE(lib()->ReportEvent(CEventBean(36)), 0);
    HalvernTest::deliverLibraryEvents();
    QCOMPARE(clock.armedTimers(), 0);
    clock.advance(2000);
    QCOMPARE(panel.m_loads, loads + 1);
}

void DevicePanelTest::hiddenPanelRebuildsWhenShown()
{
    HalvernTest::FakeClock clock;
    ChannelPanel panel;
    panel.InitPanel(false, false, false, false);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    panel.hide();
    clock.advance(10);
    const int loads = panel.m_loads;
    QCOMPARE(lib()->ReportEvent(CEventBean(34)), 0);
    HalvernTest::deliverLibraryEvents();
    clock.advance(2000);
    QCOMPARE(panel.m_loads, loads);
    // Shown again: the owed rebuild follows at once.
    panel.show();
    clock.advance(10);
    QCOMPARE(panel.m_loads, loads + 1);
    // Showing again with nothing owed rebuilds nothing.
    panel.hide();
    panel.show();
    clock.advance(10);
    QCOMPARE(panel.m_loads, loads + 1);
}

// Pages made at login hold channel panels the operator may never open: a
// panel builds its tree when first shown or read, once, owed events included.
void DevicePanelTest::neverShownPanelBuildsWhenShownOrRead()
{
    HalvernTest::FakeClock clock;
    ChannelPanel shown;
    shown.InitPanel(false, false, false, false);
    QCOMPARE(shown.m_loads, 0);
    QCOMPARE(lib()->ReportEvent(CEventBean(34)), 0);
    HalvernTest::deliverLibraryEvents();
    clock.advance(2000);
    QCOMPARE(shown.m_loads, 0);
    shown.show();
    QCOMPARE(shown.m_loads, 1); // before the first paint, not after a delay
    clock.advance(2000);
    QCOMPARE(shown.m_loads, 1);
    QVERIFY(FindByName(shown.Model(), QStringLiteral("Camera 02")).isValid());

    // Read while hidden: checks asked for before any show land on the tree.
    ChannelPanel read;
    read.InitPanel(true, false, false, false);
    const QModelIndex camera = FindByName(read.Model(), QStringLiteral("Camera 02"));
    QVERIFY(camera.isValid());
    QCOMPARE(read.m_loads, 1);
    const qint64 id = TreeIdToInt64(read.Model()->ItemOf(camera)->bean.id);
    ChannelPanel marked;
    marked.InitPanel(true, false, false, false);
    marked.SetCheckedItems({id}, TREE_NODE_CHANNEL);
    QList<qint64> checked;
    QVERIFY(marked.GetCheckedChannels(checked, false));
    QCOMPARE(checked, QList<qint64>{id});
    QCOMPARE(marked.m_loads, 1);
}

// A page's panes pick their channels while the page is made, long before its
// tree is shown: the pick builds nothing, and the built tree shows it current.
void DevicePanelTest::paneSelectionWaitsForTheFirstBuild()
{
    HalvernTest::FakeClock clock;
    qint64 id = -1;
    {
        ChannelPanel probe;
        probe.InitPanel(false, false, false, false);
        const QModelIndex camera = FindByName(probe.Model(), QStringLiteral("Camera 02"));
        QVERIFY(camera.isValid());
        id = TreeIdToInt64(probe.Model()->ItemOf(camera)->bean.id);
    }

    ChannelPanel shown;
    shown.InitPanel(false, false, false, false);
    shown.OnSetSelectChn(id);
    shown.OnSetSelectChn(-1); // an empty pane leaves the pick as it was
    QCOMPARE(shown.m_loads, 0);
    shown.show();
    QCOMPARE(shown.m_loads, 1);
    QCOMPARE(shown.GetCurrentItemId(TREE_NODE_CHANNEL), id);
    // Later picks on the built tree apply at once.
    const QModelIndex other = FindByName(shown.Model(), QStringLiteral("Camera 03"));
    const qint64 otherId = TreeIdToInt64(shown.Model()->ItemOf(other)->bean.id);
    shown.OnSetSelectChn(otherId);
    QCOMPARE(shown.GetCurrentItemId(TREE_NODE_CHANNEL), otherId);
    clock.advance(2000);
    QCOMPARE(shown.m_loads, 1);

    // Read while hidden: the read builds the tree with the pick current.
    ChannelPanel read;
    read.InitPanel(false, false, false, false);
    read.OnSetSelectChn(id);
    QCOMPARE(read.m_loads, 0);
    QCOMPARE(read.GetCurrentItemId(TREE_NODE_CHANNEL), id);
    QCOMPARE(read.m_loads, 1);
}

HALVERN_TEST_MAIN(DevicePanelTest)
#include "tst_device_panel.moc"
