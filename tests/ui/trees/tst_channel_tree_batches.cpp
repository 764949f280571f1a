// A channel tree over a site of some 5,000 channels, read in one call for the
// whole site: every channel under its own device exactly once, with its counts,
// found by the search under devices never expanded and checked as any other;
// and devices added or deleted while the tree shows.
#include "library_under_test.h"
#include "sim_site.h"
#include "test_env.h"

#include "fake_clock.h"
#include "library_events.h"
#include "pop_reader.h"

#include "trees/logic_device_panel.h"
#include "widgets/search_edit.h"
#include "widgets/treeviewex.h"

#include "service_manager.h"

#include <QApplication>
#include <QLineEdit>
#include <QtTest>

using HalvernTest::lib;

namespace {

// 25 recorders of 191 channels in the main building, 230 cameras on the
// perimeter: some 5,000 channels.
constexpr int kRecorders = 25;
constexpr int kRecorderChannels = 191;
constexpr int kCameras = 230;

// The video channel tree as the pages derive it, noting the device sets its
// channel reads ask for.
class BatchedPanel : public LogicDevicePanel
{
public:
    QList<QSet<qint64>> m_reads;

protected:
    void GetDeviceChannels(const QSet<qint64>& ids,
                           std::map<qint64, std::list<CChannelBean>>& byDevice) override
    {
        m_reads << ids;
        QCOMPARE(lib()->DevGetChannelList(ids, CHANNEL_TYPE_VIDEO, 0, byDevice), 0);
    }
};

// A library that refuses every read, reported as the pages' panels report a
// refusal.
class FailingPanel : public LogicDevicePanel
{
public:
    int m_reads = 0;

protected:
    void GetDeviceChannels(const QSet<qint64>&, std::map<qint64, std::list<CChannelBean>>&) override
    {
        ++m_reads;
        ShowError(kRefusal);
    }

public:
    static constexpr int kRefusal = 5;
};

// Each video channel's device, as the library lists them.
QHash<qint64, qint64> siteChannels()
{
    QList<CDeviceBean> devices;
    lib()->DevQueryListByType({}, {}, devices);
    QSet<qint64> ids;
    for (const CDeviceBean& d : qAsConst(devices))
        ids.insert(d.id);
    std::map<long long, std::list<CChannelBean>> byDevice;
    lib()->DevGetChannelList(ids, CHANNEL_TYPE_VIDEO, 0, byDevice);
    QHash<qint64, qint64> out;
    for (const auto& entry : byDevice) {
        for (const CChannelBean& c : entry.second)
            out.insert(c.chnId, c.deviceId);
    }
    return out;
}

// Every channel row of the tree: its id, and the device id of the row above
// it (0 when that row is an organisation).
void channelRows(TreeModel* model, const QModelIndex& parent, QList<QPair<qint64, qint64>>& out)
{
    TreeItem* parentItem = model->ItemOf(parent);
    const qint64 deviceId = parentItem && parentItem->bean.kind == TREE_NODE_DEVICE
                                ? TreeIdToInt64(parentItem->bean.id)
                                : 0;
    for (int row = 0; row < model->rowCount(parent); ++row) {
        const QModelIndex idx = model->index(row, 0, parent);
        TreeItem* item = model->ItemOf(idx);
        if (item->bean.kind == TREE_NODE_CHANNEL)
            out << qMakePair(TreeIdToInt64(item->bean.id), deviceId);
        channelRows(model, idx, out);
    }
}

QModelIndex findByName(TreeModel* model, const QString& prefix,
                       const QModelIndex& parent = QModelIndex())
{
    for (int row = 0; row < model->rowCount(parent); ++row) {
        const QModelIndex idx = model->index(row, 0, parent);
        if (model->ItemOf(idx)->bean.name.startsWith(prefix))
            return idx;
        const QModelIndex below = findByName(model, prefix, idx);
        if (below.isValid())
            return below;
    }
    return QModelIndex();
}

QStringList visibleNames(DevicePanel& panel, const QModelIndex& parent = QModelIndex())
{
    QStringList out;
    TreeModel* model = panel.Model();
    for (int row = 0; row < model->rowCount(parent); ++row) {
        if (panel.View()->isRowHidden(row, parent))
            continue;
        const QModelIndex idx = model->index(row, 0, parent);
        out << model->ItemOf(idx)->bean.name;
        out += visibleNames(panel, idx);
    }
    return out;
}

void typeInto(DevicePanel& panel, const QString& text)
{
    QLineEdit* box = panel.SearchBox()->findChild<QLineEdit*>(QStringLiteral("lineEdit"));
    QFocusEvent in(QEvent::FocusIn, Qt::MouseFocusReason);
    QApplication::sendEvent(box, &in);
    box->clear();
    QTest::keyClicks(box, text);
}

} // namespace

class ChannelTreeBatchesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyChannelOnceUnderItsDeviceWithCounts();
    void searchFindsAndChecksChannelsOfUnexpandedDevices();
    void addedAndDeletedDevicesShowAfterTheRebuild();
    void refusedReadsShowOneMessagePerBuild();
};

void ChannelTreeBatchesTest::initTestCase()
{
    HalvernTest::writeSite({{"Name", QStringLiteral("Depot")},
                            {"Recorders", kRecorders},
                            {"RecorderChannels", kRecorderChannels},
                            {"OfflineRecorderChannels", QStringLiteral("2")},
                            {"Cameras", kCameras},
                            {"OfflineCameras", QStringLiteral("7,150,229")},
                            {"MaxEncodingDevices", 1000},
                            {"MaxChannels", 10000}});
    QCOMPARE(lib()->StartupService(), 0);
    QCOMPARE(HalvernTest::loginAdmin(), 0);
}

void ChannelTreeBatchesTest::everyChannelOnceUnderItsDeviceWithCounts()
{
    const QHash<qint64, qint64> site = siteChannels();
    QVERIFY(site.size() >= kRecorders * kRecorderChannels + kCameras);

    BatchedPanel panel;
    panel.InitPanel(true, false, false, false);
    TreeModel* model = panel.Model();

    // One read asks for every device of the site, so that the library walks
    // its channel table once rather than looking each channel up; none is
    // asked for again.
    QCOMPARE(panel.m_reads.size(), 1);
    for (qint64 device : site)
        QVERIFY(panel.m_reads.front().contains(device));

    // Each channel once; a recorder's under the recorder's row, a camera's
    // (its only one) straight under the organisation.
    QList<QPair<qint64, qint64>> rows;
    channelRows(model, QModelIndex(), rows);
    QCOMPARE(rows.size(), site.size());
    QSet<qint64> seen;
    for (const auto& row : qAsConst(rows)) {
        QVERIFY(site.contains(row.first));
        QVERIFY(!seen.contains(row.first));
        seen.insert(row.first);
        if (row.second != 0)
            QCOMPARE(row.second, site.value(row.first));
    }

    // Two recorder channels and three cameras are off line.
    const int total = site.size();
    const int online = total - kRecorders - 3;
    QCOMPARE(model->ItemOf(model->index(0, 0))->bean.name,
             QStringLiteral("root(%1/%2)").arg(online).arg(total));
    QVERIFY(findByName(model, QStringLiteral("Perimeter(%1/%2)").arg(kCameras - 3).arg(kCameras))
                .isValid());
    for (int r = 1; r <= kRecorders; ++r) {
        const QString name = QStringLiteral("NVR %1(%2/%3)")
                                 .arg(r, 2, 10, QLatin1Char('0'))
                                 .arg(kRecorderChannels - 1)
                                 .arg(kRecorderChannels);
        const QModelIndex recorder = findByName(model, name);
        QVERIFY2(recorder.isValid(), qPrintable(name));
        QCOMPARE(model->rowCount(recorder), kRecorderChannels);
    }
}

void ChannelTreeBatchesTest::searchFindsAndChecksChannelsOfUnexpandedDevices()
{
    BatchedPanel panel;
    panel.InitPanel(true, false, false, false);
    panel.resize(300, 400);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    TreeModel* model = panel.Model();

    // The last recorder's row was never expanded.
    const QModelIndex recorder = findByName(model, QStringLiteral("NVR 25"));
    QVERIFY(recorder.isValid());
    QVERIFY(!panel.View()->isExpanded(recorder));
    const QModelIndex deep = model->index(100, 0, recorder);
    const QString name = model->ItemOf(deep)->bean.name;
    const qint64 id = TreeIdToInt64(model->ItemOf(deep)->bean.id);

    typeInto(panel, name);
    QCOMPARE(visibleNames(panel).last(), name);
    // The filter takes the other rows out of the model: the recorder's row
    // is looked up again, as after any change of the model's rows.
    QVERIFY(panel.View()->isExpanded(findByName(model, QStringLiteral("NVR 25"))));
    QVERIFY(model->setData(deep, int(Qt::Checked), Qt::CheckStateRole));
    QList<qint64> ids;
    QVERIFY(panel.GetCheckedChannels(ids, false));
    QCOMPARE(ids, QList<qint64>{id});

    // A late camera, found by its name and ticked with its organisation's
    // other matches: the marks add up.
    typeInto(panel, QStringLiteral("Camera 228"));
    const QModelIndex camera = findByName(model, QStringLiteral("Camera 228"));
    QVERIFY(camera.isValid());
    QVERIFY(model->setData(camera, int(Qt::Checked), Qt::CheckStateRole));
    QVERIFY(panel.GetCheckedChannels(ids, false));
    QCOMPARE(ids.size(), 2);
    QVERIFY(ids.contains(id));
    QVERIFY(ids.contains(TreeIdToInt64(model->ItemOf(camera)->bean.id)));

    // Ticking a whole recorder checks each of its channels.
    typeInto(panel, QString());
    panel.ClearChecked();
    const QModelIndex second = findByName(model, QStringLiteral("NVR 02"));
    QVERIFY(model->setData(second, int(Qt::Checked), Qt::CheckStateRole));
    QVERIFY(panel.GetCheckedChannels(ids, false));
    QCOMPARE(ids.size(), kRecorderChannels);
}

void ChannelTreeBatchesTest::addedAndDeletedDevicesShowAfterTheRebuild()
{
    HalvernTest::FakeClock clock;
    BatchedPanel panel;
    panel.InitPanel(true, false, false, false);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    clock.advance(10);
    TreeModel* model = panel.Model();
    const auto treeChannels = [model] {
        QList<QPair<qint64, qint64>> rows;
        channelRows(model, QModelIndex(), rows);
        QSet<qint64> ids;
        for (const auto& row : qAsConst(rows))
            ids.insert(row.first);
        return ids;
    };
    const auto libraryChannels = [] {
        const QList<qint64> ids = siteChannels().keys();
        return QSet<qint64>(ids.begin(), ids.end());
    };
    QCOMPARE(treeChannels(), libraryChannels());

    // A camera deleted and a device added while the tree shows.
    const long long gone = HalvernTest::deviceNamed("Camera 120");
    QVERIFY(gone > 0);
    std::list<CChannelBean> goneChannels;
    QCOMPARE(lib()->DevGetChannelList(gone, CHANNEL_TYPE_VIDEO, 0, goneChannels), 0);
    QCOMPARE(goneChannels.size(), size_t(1));
    QCOMPARE(lib()->DevDelElement(gone), 0);
    CDeviceBean d;
    d.name = "Annex";
    d.address = "192.168.9.40";
    d.port = 8000;
    d.user = "admin";
    d.password = HalvernTest::deviceFactoryPassword().toStdString();
    d.devClass = DEVICE_TYPE_ENCODER;
    HalvernTest::putOnNetwork(QString::fromStdString(d.address));
    QCOMPARE(lib()->DevAddElement(d, -1), 0);
    std::list<CChannelBean> added;
    QCOMPARE(lib()->DevGetChannelList(d.id, CHANNEL_TYPE_VIDEO, 0, added), 0);
    QVERIFY(!added.empty());

    HalvernTest::deliverLibraryEvents();
    clock.advance(600);
    const QSet<qint64> now = treeChannels();
    QCOMPARE(now, libraryChannels());
    QVERIFY(!now.contains(goneChannels.front().chnId));
    for (const CChannelBean& c : added)
        QVERIFY(now.contains(c.chnId));
    QCOMPARE(lib()->DevDelElement(d.id), 0);
}

void ChannelTreeBatchesTest::refusedReadsShowOneMessagePerBuild()
{
    QWidget host;
    HalvernTest::PopCollector pops(&host);
    FailingPanel panel;
    panel.InitPanel(true, false, false, false);
    panel.Model(); // the first build
    // The refused read is not asked again device by device.
    QCOMPARE(panel.m_reads, 1);
    QCOMPARE(pops.total(), 1);
    // The next build may show its own.
    panel.m_reads = 0;
    panel.Reload();
    QCOMPARE(panel.m_reads, 1);
    QCOMPARE(pops.total(), 2);
}

HALVERN_TEST_MAIN(ChannelTreeBatchesTest)
#include "tst_channel_tree_batches.moc"
