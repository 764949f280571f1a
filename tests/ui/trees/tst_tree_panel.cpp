// Recorder channel panel: the recorders in the combo, the chosen one's
// channels in channel order, the choice kept across reloads after library
// events, and what happens when the chosen recorder goes away.
#include "fake_clock.h"
#include "library_events.h"
#include "tree_test_util.h"

#include "sim_site.h"
#include "trees/tree_panel.h"

#include <QComboBox>
#include <QSignalSpy>
#include <QtTest>

using namespace TreesTest;

// The tests share one library session and the site written in initTestCase. Qt Test runs the slots
// in the order they are declared, so the test that deletes a recorder has to stay last: the ones
// before it count on two recorders.
class TreePanelTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void emptyPanelBeforeLoading();
    void firstLoadSelectsTheLowestRecorder();
    void pickedRecorderSurvivesReloadsWithItsChecks();
    void vanishedRecorderFallsBackAndClearsResults();
};

void TreePanelTest::initTestCase()
{
    // The later tests count on what is written here: recorders "NVR 01" and "NVR 02", each looked
    // at below with its channels, and a camera that must stay out of the combo.
    writeSite(2, 3, 1, QStringLiteral("2"));
    QCOMPARE(lib()->StartupService(), 0);
    QCOMPARE(HalvernTest::loginAdmin(), 0);
}

void TreePanelTest::emptyPanelBeforeLoading()
{
    TreePanel panel;
    // The name starts filled, so the check for empty proves that the failed call clears it.
    std::string name = "x";
    QVERIFY(!panel.GetSelectedDeviceName(name));
    QVERIFY(name.empty());
    QCOMPARE(panel.GetSelectedDeviceStatus(), 2004);
    QCOMPARE(panel.Model()->rowCount(), 0);
}

void TreePanelTest::firstLoadSelectsTheLowestRecorder()
{
    TreePanel panel;
    // The spy exists before Reload, or the signal of the first load would be missed.
    QSignalSpy cleared(&panel, &TreePanel::clear_query_results);
    panel.Reload();
    QCOMPARE(cleared.count(), 1);
    QCOMPARE(panel.DeviceCombo()->count(), 2); // recorders only, not the camera
    QCOMPARE(panel.DeviceCombo()->currentText(), QStringLiteral("NVR 01"));
    std::string name;
    QVERIFY(panel.GetSelectedDeviceName(name));
    QCOMPARE(name, std::string("NVR 01"));
    QCOMPARE(panel.GetSelectedDeviceStatus(), 0);

    TreeModel* model = panel.Model();
    QCOMPARE(model->rowCount(), 1);
    const QModelIndex device = model->index(0, 0);
    QCOMPARE(model->ItemOf(device)->bean.kind, int(TREE_NODE_DEVICE));
    QCOMPARE(model->rowCount(device), 3);
    // Channel items are kind 4 with status 0, the offline one included, in
    // channel order.
    for (int row = 0; row < 3; ++row) {
        TreeItem* ch = model->ItemOf(model->index(row, 0, device));
        QCOMPARE(ch->bean.kind, int(TREE_NODE_DECODER_CHN));
        QCOMPARE(ch->bean.status, 0);
        QCOMPARE(ch->bean.number, row + 1);
    }
    // No box has been checked yet, and an empty selection is reported by returning false.
    QList<qint64> ids;
    QVERIFY(!panel.GetCheckedChannels(ids, false));
}

void TreePanelTest::pickedRecorderSurvivesReloadsWithItsChecks()
{
    HalvernTest::FakeClock clock;
    TreePanel panel;
    panel.Reload();
    // Setting the index from code does not make QComboBox emit activated, which it does only for a
    // user's choice, so the signal is emitted by hand.
    panel.DeviceCombo()->setCurrentIndex(1);
    emit panel.DeviceCombo()->activated(1);
    TreeModel* model = panel.Model();
    QCOMPARE(model->ItemOf(model->index(0, 0))->bean.name, QStringLiteral("NVR 02"));
    const QModelIndex second = model->index(1, 0, model->index(0, 0));
    model->setData(second, Qt::Checked, Qt::CheckStateRole);
    QList<qint64> ids;
    QVERIFY(panel.GetCheckedChannels(ids, false));
    QCOMPARE(ids.size(), 1);

    // A burst of events reloads once, half a second after the first, keeping
    // the recorder and the check.
    QSignalSpy cleared(&panel, &TreePanel::clear_query_results);
    QSignalSpy reloads(model, &QAbstractItemModel::modelReset);
    for (int i = 0; i < 3; ++i)
        HalvernTest::deliverEvent(&panel, CEventBean(35));
    // 499 ms is one short of the delay and the next step completes the 500. The later 5000 ms show
    // that events two and three left no second reload behind.
    clock.advance(499);
    QCOMPARE(reloads.count(), 0);
    clock.advance(1);
    QCOMPARE(reloads.count(), 1);
    clock.advance(5000);
    QCOMPARE(reloads.count(), 1);
    // The same recorder is still chosen, so the results on show stay valid and no clearing is
    // signalled.
    QCOMPARE(cleared.count(), 0);
    QCOMPARE(panel.DeviceCombo()->currentText(), QStringLiteral("NVR 02"));
    QList<qint64> after;
    QVERIFY(panel.GetCheckedChannels(after, false));
    QCOMPARE(after, ids);

    // Choosing in the combo refills without keeping the checks.
    emit panel.DeviceCombo()->activated(1);
    // Index 1 was already current: even choosing the same recorder again drops the checks.
    QVERIFY(!panel.GetCheckedChannels(after, false));
}

void TreePanelTest::vanishedRecorderFallsBackAndClearsResults()
{
    HalvernTest::FakeClock clock;
    TreePanel panel;
    panel.Reload();
    panel.DeviceCombo()->setCurrentIndex(1);
    emit panel.DeviceCombo()->activated(1);
    const qint64 nvr2 = panel.DeviceCombo()->currentData().toLongLong();
    QSignalSpy cleared(&panel, &TreePanel::clear_query_results);
    QCOMPARE(lib()->DevDelElement(nvr2), 0);
    // The deletion is reported through the event loop. The timer must be armed before the clock
    // moves, or the 500 ms would pass with nothing waiting for them.
    QTRY_COMPARE(clock.armedTimers(), 1);
    QCOMPARE(cleared.count(), 0);
    clock.advance(500);
    // Here the choice itself changed, so the reload signals the clearing once, unlike the reload
    // that kept its recorder.
    QCOMPARE(cleared.count(), 1);
    QCOMPARE(panel.DeviceCombo()->count(), 1);
    QCOMPARE(panel.DeviceCombo()->currentText(), QStringLiteral("NVR 01"));
    std::string name;
    QVERIFY(panel.GetSelectedDeviceName(name));
    QCOMPARE(name, std::string("NVR 01"));
}

HALVERN_TEST_MAIN(TreePanelTest)
#include "tst_tree_panel.moc"
