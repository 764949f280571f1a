// Walls on the simulated decoders: the seeded walls bound to the site's
// decoder, KV controller and decoding card, adding, editing and deleting a
// wall with its events, the refusals that leave the store as it was, the
// windows of a wall's scene, the screens' power on the library's clock, and
// what comes back after a restart.

#include "batch_items.h"
#include "common_util.h"
#include "event_recorder.h"
#include "fake_clock.h"
#include "library_under_test.h"
#include "service_manager.h"
#include "sim_site.h"
#include "svc_video_walls.h"
#include "test_env.h"

#include <QtTest>

#include <list>

using HalvernTest::lib;

using HalvernTest::items;
using HalvernTest::results;

using HalvernTest::FakeClock;

namespace {

// The return code is dropped, so a failed call looks like a device without channels. The tests use
// positions in this list as output numbers, so they depend on the library giving the channels in a
// steady order.
QList<CChannelBean> channelsOf(long long dev, tagChannelType type)
{
    std::list<CChannelBean> list;
    lib()->DevGetChannelList(dev, type, 0, list);
    return QList<CChannelBean>(list.begin(), list.end());
}

int wallCount()
{
    std::list<CVideoWallInfo> all;
    lib()->VideoWallGetList(all);
    return int(all.size());
}

// The outputs follow the map's order and the screen numbers are left out, so two walls compare
// equal when the same outputs come in the same sequence.
QList<long long> boundOutputs(const CVideoWallInfo& wall)
{
    QList<long long> out;
    for (const auto& kv : wall.mapBind)
        out << kv.second.lChnId;
    return out;
}

// Starts from -1, so that a query that fills in nothing cannot pass for screens that are off (0)
// or on (1).
int powerOn(long long wall)
{
    CVideoWallScreenCtrlInfo info;
    info.powerOn = -1;
    lib()->VideoWallGetScreenCtrlInfo(wall, info);
    return info.powerOn;
}

} // namespace

// The slots run in the order they are declared, on one site with three seeded walls, and some
// build on earlier ones. The first test sets m_kvWall, powerSettingsAreCheckedAndStored leaves the
// settings that the restart test reads, and deletedDeviceLeavesNoWallBoundToItsOutputs removes the
// KV controller, so a test that needs that device must stand before it. Tests that add walls
// delete them again, because later ones count on three.
class WallConfigTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void seededWallsDriveTheirDevicesOutputs();
    void decodersHaveTheirModelsChannels();
    void addEditAndDeleteAWall();
    void refusalsLeaveTheStoreAlone_data();
    void refusalsLeaveTheStoreAlone();
    void twentyWallsAtMost();
    void sceneWindowsOpenAndClose();
    void dailyTimerSwitchesTheScreens();
    void delayedSwitchOffFiresUnlessCancelled();
    void powerSettingsAreCheckedAndStored();
    void wallAndPowerComeBackAfterARestart();
    void deletedDeviceLeavesNoWallBoundToItsOutputs();
    void formatSizes_data();
    void formatSizes();
    void defaultLayout_data();
    void defaultLayout();
    void cleanupTestCase();

private:
    CVideoWallInfo kvWall(const std::string& name, QList<int> outputs, int rows = 1, int cols = 2);

    // Owned by the test: created before the service starts and deleted after it is gone.
    FakeClock* m_clock = nullptr;
    long long m_kv = -1;
    long long m_dec = -1;
    long long m_card = -1;
    // Set by seededWallsDriveTheirDevicesOutputs once the seeded walls are checked; the tests
    // after it take the wall from here.
    long long m_kvWall = -1;
    long long m_editedWall = -1;
};

void WallConfigTest::initTestCase()
{
    HalvernTest::writeSite({{"Recorders", 1}, {"Cameras", 2}, {"VideoWalls", 3}});
    // The clock has to exist before StartupService, so that the library's timers run on it from
    // the start.
    m_clock = new FakeClock;
    QCOMPARE(lib()->StartupService(), 0);
    QCOMPARE(HalvernTest::loginAdmin(), 0);
    m_kv = HalvernTest::deviceNamed("KV Controller", DEVICE_TYPE_DECODER);
    m_dec = HalvernTest::deviceNamed("Decoder", DEVICE_TYPE_DECODER);
    m_card = HalvernTest::deviceNamed("Decoding Card NVR");
    QVERIFY(m_kv > 0 && m_dec > 0 && m_card > 0);
}

// Only builds the wall; the caller adds it. The outputs are zero-based positions in the KV
// controller's list while screens count from 1, so {10, 11} puts the eleventh output on screen 1
// and the twelfth on screen 2. An empty list gives a wall with nothing bound.
CVideoWallInfo WallConfigTest::kvWall(const std::string& name, QList<int> outputs, int rows,
                                      int cols)
{
    const QList<CChannelBean> outs = channelsOf(m_kv, CHANNEL_TYPE_DECODER);
    CVideoWallInfo w;
    w.nWallType = VIDEO_WALL_KV;
    w.lDevId = m_kv;
    w.strName = name;
    w.nRows = rows;
    w.nCols = cols;
    w.nVideoFmt = VIDEO_FMT_1080P60;
    long long screen = 1;
    for (int o : outputs) {
        CVideoWallBindInfo b;
        // value() returns a default channel for a position the list lacks, where at() would
        // assert.
        b.lChnId = outs.value(o).chnId;
        w.mapBind[screen++] = b;
    }
    return w;
}

void WallConfigTest::seededWallsDriveTheirDevicesOutputs()
{
    std::list<CVideoWallInfo> all;
    QCOMPARE(lib()->VideoWallGetList(all), 0);
    QCOMPARE(int(all.size()), 3);
    // Today's ids and shapes; each wall on the device of its kind.
    const long long devs[] = {m_dec, m_kv, m_card};
    // Both arrays are indexed by wall type, which for the seeded walls is also the wall ID less
    // one. The card wall draws on card outputs, the other two on decoder outputs.
    const int types[] = {CHANNEL_TYPE_DECODER, CHANNEL_TYPE_DECODER, CHANNEL_TYPE_CARD_OUTPUT};
    int i = 0;
    for (const CVideoWallInfo& w : all) {
        QCOMPARE(w.lWallId, i + 1LL);
        QCOMPARE(w.nWallType, i);
        QCOMPARE(w.lDevId, devs[i]);
        // Each seeded wall has an output on every screen, and the loop below checks that screen n
        // holds the device's output at position n - 1.
        QCOMPARE(int(w.mapBind.size()), w.nRows * w.nCols);
        const QList<CChannelBean> outs = channelsOf(devs[i], tagChannelType(types[i]));
        long long screen = 1;
        for (const auto& kv : w.mapBind) {
            QCOMPARE(kv.first, screen);
            QCOMPARE(kv.second.lChnId, outs.at(int(screen - 1)).chnId);
            ++screen;
        }
        ++i;
    }
    m_kvWall = 2;

    // The capability is the device's, not a fixed answer.
    CVideoWallInfo kv;
    // The ID is the only field filled in, so the library has to find the device through the stored
    // wall.
    kv.lWallId = m_kvWall;
    CADUCapability cap;
    QCOMPARE(lib()->VideoWallGetCap(kv, cap), 0);
    QCOMPARE(cap.nWndOpenMode, 3);
    QCOMPARE(cap.nMaxRow, 36);
    QCOMPARE(cap.nMaxCol, 36);
    QVERIFY(!cap.listOutputFmt.empty());
    CADUCapability dec;
    // Asks by device instead of by wall. The open mode of 1, against 3 for the KV controller,
    // shows that the answer changes with the device.
    QCOMPARE(lib()->KvDevGetCap(m_dec, dec), 0);
    QCOMPARE(dec.nWndOpenMode, 1);
    QCOMPARE(lib()->VideoWallGetDevWallNum(m_kv), 1);
    // Nonzero means that the device carries a wall of that type. The KV controller does carry a
    // wall, but not a card wall, so the next line gets 0.
    QVERIFY(lib()->CheckDecDevWallExist(m_card, VIDEO_WALL_CARD) != 0);
    QCOMPARE(lib()->CheckDecDevWallExist(m_kv, VIDEO_WALL_CARD), 0);
    QCOMPARE(lib()->GetCardVideoWallCount(), 1);
    QCOMPARE(lib()->DevCheckDevCard(m_card), 1);
    QCOMPARE(lib()->DevCheckDevCard(m_kv), 0);

    // A bound output is taken for every other wall, not for its own.
    const long long first = all.front().mapBind.begin()->second.lChnId;
    // Status 1 is taken and 0 is free. The second argument names the wall whose own bindings do
    // not count, and -1 names none.
    int status = -1;
    QCOMPARE(lib()->DevGetChannelStatus(first, -1, status), 0);
    QCOMPARE(status, 1);
    QCOMPARE(lib()->DevGetChannelStatus(first, all.front().lWallId, status), 0);
    QCOMPARE(status, 0);
    // The seeded wall holds the first six of the sixteen outputs, so the last one is free.
    const long long free = channelsOf(m_kv, CHANNEL_TYPE_DECODER).last().chnId;
    QCOMPARE(lib()->DevGetChannelStatus(free, -1, status), 0);
    QCOMPARE(status, 0);
}

void WallConfigTest::decodersHaveTheirModelsChannels()
{
    const QList<CChannelBean> outs = channelsOf(m_kv, CHANNEL_TYPE_DECODER);
    QCOMPARE(outs.size(), 16);
    QVERIFY(!outs.front().videoFmts.empty());
    QCOMPARE(outs.front().curVideoFmt, int(VIDEO_FMT_1080P60));
    const QList<CChannelBean> inputs = channelsOf(m_kv, CHANNEL_TYPE_SIGNAL_SOURCE);
    QCOMPARE(inputs.size(), 8);
    QStringList kinds;
    for (const CChannelBean& c : inputs)
        kinds << QString::fromStdString(c.inputInterface);
    // Seven kinds are compared although there are eight inputs; the kind of the eighth is left
    // open.
    QCOMPARE(kinds.mid(0, 7), (QStringList{"BNC", "VGA", "HDMI", "DVI-D", "DVI-I", "DP", "SDI"}));
    QCOMPARE(channelsOf(m_kv, CHANNEL_TYPE_AUDIO).size(), 2);
    std::list<CVideoWallComCfgInfo> ports;
    QCOMPARE(lib()->VideoWallGetComInfoList(m_kv, ports), 0);
    QCOMPARE(int(ports.size()), 3);
    // Lower bounds only: the seeded decoder wall needs four outputs and the card wall six.
    QVERIFY(channelsOf(m_dec, CHANNEL_TYPE_DECODER).size() >= 4);
    QVERIFY(channelsOf(m_card, CHANNEL_TYPE_CARD_OUTPUT).size() >= 6);
    CChannelBean one;
    QCOMPARE(lib()->GetChnInfo(outs.front().chnId, one), 0);
    QCOMPARE(one.videoFmts, outs.front().videoFmts);

    // A discovered decoder is a KV controller with its model's outputs.
    CDeviceBean d;
    // The kind is not filled in. DevAddElement has to work it out from the device that answers,
    // and the check below reads it from the same bean.
    d.devClass = DEVICE_TYPE_DECODER;
    d.address = "192.168.0.201";
    d.port = 8000;
    d.user = "admin";
    d.password = HalvernTest::deviceFactoryPassword().toStdString();
    QCOMPARE(lib()->DevAddElement(d, -1), 0);
    QCOMPARE(d.kind, int(DEV_SUB_ADU_KV));
    QCOMPARE(channelsOf(d.id, CHANNEL_TYPE_DECODER).size(), 4);
    // Takes the extra decoder away again, so that later tests meet the seeded devices only.
    QCOMPARE(lib()->DevDelElement(d.id), 0);
}

void WallConfigTest::addEditAndDeleteAWall()
{
    // Each recorder listens to one group, so a wall event and a binding event can be counted
    // apart.
    EventRecorder walls(EVENT_GROUP_VIDEO_WALL);
    EventRecorder decoder(EVENT_GROUP_DECODER);
    // Positions 10 and 11 lie past the six outputs of the seeded wall, so both are free.
    CVideoWallInfo w = kvWall("Lobby", {10, 11});
    // Only screen 2 gets a format of its own. Screen 1 must not appear in the map that is read
    // back.
    w.mapScreenFmt[2] = VIDEO_FMT_1080P50;
    QCOMPARE(lib()->VideoWallAddWall(w), 0);
    QVERIFY(w.lWallId > 3);
    QTRY_VERIFY(walls.has(CEventBean(SvcEvent::WALL_CHANGED, w.lWallId, 0)));
    QTRY_COMPARE(decoder.count(SvcEvent::DECODER_BINDINGS), 1);

    CVideoWallInfo back;
    QCOMPARE(lib()->VideoWallGetWall(w.lWallId, back), 0);
    QCOMPARE(back.strName, std::string("Lobby"));
    QCOMPARE(back.lDevId, m_kv);
    QCOMPARE(int(back.mapBind.size()), 2);
    QCOMPARE(back.mapBind[2].lChnId, w.mapBind[2].lChnId);
    QCOMPARE(back.mapScreenFmt, (std::map<long long, int>{{2, int(VIDEO_FMT_1080P50)}}));
    QVERIFY(back.nWallNo > 0);
    QCOMPARE(lib()->VideoWallCheckWallExist(back), 0);

    // A change of name only: event 44 with action 2 and no binding event.
    back.strName = "Lobby East";
    QCOMPARE(lib()->VideoWallEditWall(back), 0);
    QTRY_VERIFY(walls.has(CEventBean(SvcEvent::WALL_CHANGED, w.lWallId, 2)));
    // QTRY can wait for an event to come but not for one to stay away. Once delivery is finished,
    // a count still at 1 shows that the rename raised no binding event.
    lib()->WaitEventsDelivered();
    QCOMPARE(decoder.count(SvcEvent::DECODER_BINDINGS), 1);

    // A wall's task outlives it; its bindings and power settings do not.
    CVideoWallScene task;
    task.lWallId = w.lWallId;
    task.strName = "Lobby alarm";
    QCOMPARE(lib()->AlarmAddTask(task), 0);
    CVideoWallScreenCtrlInfo ctrl;
    ctrl.ctrlProtocol = 1;
    QCOMPARE(lib()->VideoWallSetScreenCtrlInfo(w.lWallId, ctrl), 0);
    // The batch succeeds as a whole even though one wall does not exist; the outcome of each wall
    // stands in its own result, 0 for the deleted one and 8 for the unknown one.
    auto del = items({w.lWallId, 999999});
    QCOMPARE(lib()->VideoWallDelWall(del), 0);
    QCOMPARE(results(del), (QList<int>{0, 8}));
    QTRY_VERIFY(walls.has(CEventBean(SvcEvent::WALL_CHANGED, w.lWallId, 1)));
    // The second binding event, after the one from the add: deleting the wall released its two
    // outputs.
    QTRY_COMPARE(decoder.count(SvcEvent::DECODER_BINDINGS), 2);
    QCOMPARE(lib()->VideoWallCheckWallExist(back), int(SvcErr::NOT_FOUND));
    int status = -1;
    // The local bean still knows the outputs of the deleted wall, so they can be asked for by
    // channel ID.
    QCOMPARE(lib()->DevGetChannelStatus(w.mapBind[1].lChnId, -1, status), 0);
    QCOMPARE(status, 0);
    CVideoWallScreenCtrlInfo gone;
    QCOMPARE(lib()->VideoWallGetScreenCtrlInfo(w.lWallId, gone), int(SvcErr::NOT_FOUND));
    CVideoWallScene kept;
    QCOMPARE(lib()->AlarmGetTask(task.lSceneId, kept), 0);
    QCOMPARE(kept.lWallId, w.lWallId);
    // The outputs are free for the next wall.
    CVideoWallInfo again = kvWall("Lobby again", {10, 11});
    QCOMPARE(lib()->VideoWallAddWall(again), 0);
    // Brings the site back to the three seeded walls.
    auto cleanup = items({again.lWallId});
    QCOMPARE(lib()->VideoWallDelWall(cleanup), 0);
}

// The first column is a small instruction that the test body turns into one change to a valid
// wall. The second is the expected code: 2 for a value that is not accepted, 14 for a limit on the
// number of walls.
void WallConfigTest::refusalsLeaveTheStoreAlone_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<int>("expected");
    QTest::newRow("empty name") << "name:" << 2;
    QTest::newRow("name of 21") << "name:" + QString(21, 'n') << 2;
    QTest::newRow("no rows") << "rows:0" << 2;
    // One more than the 36 columns the KV controller reports in its capability.
    QTest::newRow("more columns than the device has") << "cols:37" << 2;
    QTest::newRow("an output of another device") << "foreign" << 2;
    QTest::newRow("an output of another wall") << "taken" << 2;
    QTest::newRow("one output on two screens") << "twice" << 2;
    QTest::newRow("a screen the wall lacks") << "screen:3" << 2;
    QTest::newRow("a card wall on a device without a card") << "card-on-kv" << 2;
    QTest::newRow("a third card wall") << "card" << 14;
    QTest::newRow("the device's most walls") << "full" << 14;
}

void WallConfigTest::refusalsLeaveTheStoreAlone()
{
    QFETCH(QString, change);
    QFETCH(int, expected);
    QList<long long> added;
    // A wall that would be accepted as it stands, on two free outputs. Each row spoils one thing,
    // so the refusal can be traced to that change.
    CVideoWallInfo w = kvWall("Refused", {12, 13});
    if (change.startsWith("name:"))
        w.strName = change.mid(5).toStdString();
    else if (change == "rows:0")
        w.nRows = 0;
    else if (change == "cols:37")
        w.nCols = 37;
    else if (change == "foreign")
        w.mapBind[1].lChnId = channelsOf(m_dec, CHANNEL_TYPE_DECODER).last().chnId;
    else if (change == "taken")
        w.mapBind[1].lChnId = channelsOf(m_kv, CHANNEL_TYPE_DECODER).first().chnId;
    else if (change == "twice")
        w.mapBind[2] = w.mapBind[1];
    else if (change == "screen:3")
        w.mapBind[3] = CVideoWallBindInfo();
    else if (change == "card-on-kv")
        w.nWallType = VIDEO_WALL_CARD;
    // The seeded card wall and this second one are both accepted, so the third is the first to go
    // over the limit.
    if (change == "card") {
        CVideoWallInfo second;
        second.nWallType = VIDEO_WALL_CARD;
        second.lDevId = m_card;
        second.strName = "Second card";
        QCOMPARE(lib()->VideoWallAddWall(second), 0);
        added << second.lWallId;
        w = second;
        w.strName = "Third card";
    }
    if (change == "full") {
        // The KV controller carries 4 walls at most; one is seeded.
        for (int i = 0; i < 3; ++i) {
            // These walls bind no outputs, so it is their number that fills the device: one seeded
            // and three more make four, and w would be the fifth.
            CVideoWallInfo more = kvWall(QStringLiteral("More %1").arg(i).toStdString(), {});
            QCOMPARE(lib()->VideoWallAddWall(more), 0);
            added << more.lWallId;
        }
    }
    // Counted after the set-up walls are in, so that only the refused add is measured.
    const int before = wallCount();
    EventRecorder walls(EVENT_GROUP_VIDEO_WALL);
    QCOMPARE(lib()->VideoWallAddWall(w), expected);
    QCOMPARE(wallCount(), before);

    // An edit refused for the same reason leaves the seeded wall as it was.
    if (change != "card" && change != "full" && change != "card-on-kv") {
        CVideoWallInfo seeded;
        QCOMPARE(lib()->VideoWallGetWall(m_kvWall, seeded), 0);
        CVideoWallInfo edit = w;
        edit.lWallId = m_kvWall;
        // The KV controller's first output belongs to the very wall being edited and would not
        // count as taken. The decoder's first output is held by wall 1, so it takes its place.
        if (change == "taken")
            edit.mapBind[1].lChnId = channelsOf(m_dec, CHANNEL_TYPE_DECODER).first().chnId;
        QCOMPARE(lib()->VideoWallEditWall(edit), expected);
        CVideoWallInfo after;
        QCOMPARE(lib()->VideoWallGetWall(m_kvWall, after), 0);
        QCOMPARE(after.strName, seeded.strName);
        QCOMPARE(after.nCols, seeded.nCols);
        QCOMPARE(int(after.mapBind.size()), int(seeded.mapBind.size()));
        QCOMPARE(after.mapBind.begin()->second.lChnId, seeded.mapBind.begin()->second.lChnId);
    }
    // Waits for delivery first, because a count of 0 taken too early would prove nothing.
    lib()->WaitEventsDelivered();
    QCOMPARE(walls.count(SvcEvent::WALL_CHANGED), 0);

    std::list<CBatchTaskResult> del;
    for (long long id : added)
        del.splice(del.end(), items({id}));
    // Only the card and full rows add walls of their own; for the other rows there is nothing to
    // delete.
    if (!del.empty())
        QCOMPARE(lib()->VideoWallDelWall(del), 0);
}

void WallConfigTest::twentyWallsAtMost()
{
    QList<long long> added;
    // Fills up from whatever is there. With three walls and a limit of 20 the loop adds seventeen,
    // Fill 0 to Fill 16. They name no device and bind no outputs, so the limit of a single device
    // does not get in the way.
    while (wallCount() < SvcVideoWalls::kMaxWalls) {
        CVideoWallInfo w;
        w.nWallType = VIDEO_WALL_DC;
        w.strName = QStringLiteral("Fill %1").arg(added.size()).toStdString();
        QCOMPARE(lib()->VideoWallAddWall(w), 0);
        added << w.lWallId;
    }
    CVideoWallInfo last;
    last.strName = "One too many";
    QCOMPARE(lib()->VideoWallAddWall(last), int(SvcErr::RANGE_EXCEEDED));
    std::list<CBatchTaskResult> del;
    for (long long id : added)
        del.splice(del.end(), items({id}));
    QCOMPARE(lib()->VideoWallDelWall(del), 0);
    // The deletion has to bring back exactly the seeded walls, since the restart test expects
    // three again.
    QCOMPARE(wallCount(), 3);
}

void WallConfigTest::sceneWindowsOpenAndClose()
{
    EventRecorder walls(EVENT_GROUP_VIDEO_WALL);
    std::list<CVideoWallSceneWndBean> before;
    QCOMPARE(lib()->VideoWallGetSceneWndList(m_kvWall, before), 0);
    // The seeded scene opens with windows 1 to 6, which is why the next window gets ID 7.
    QCOMPARE(int(before.size()), 6);

    std::list<CVideoWallSceneWndInfo> splice(1);
    // QRect includes both corners, so this window is 20160 wide and 10080 high. With 10080 units
    // to a screen it covers the first two screens of the top row.
    splice.front().rcPos = QRect(QPoint(0, 0), QPoint(20159, 10079));
    QCOMPARE(lib()->VideoWallAddSceneWnds(m_kvWall, splice), 0);
    // The new ID is written back into the list that was passed in.
    QCOMPARE(splice.front().nWndId, 7);
    QTRY_COMPARE(walls.count(SvcEvent::WALL_WINDOWS), 1);
    std::list<CVideoWallSceneWndBean> after;
    QCOMPARE(lib()->VideoWallGetSceneWndList(m_kvWall, after), 0);
    QCOMPARE(after.back().rcPos, splice.front().rcPos);

    // A window beyond the wall's 3 x 2 screens (its right edge past the
    // extent, which an edge may reach) is refused, nothing added.
    std::list<CVideoWallSceneWndInfo> outside(1);
    // Three screens of 10080 make a width of 30240. A right edge at 30240 would still be accepted;
    // 30241 is one too far.
    outside.front().rcPos = QRect(QPoint(20160, 0), QPoint(30241, 10079));
    QCOMPARE(lib()->VideoWallAddSceneWnds(m_kvWall, outside), int(SvcErr::INVALID_PARAM));

    auto del = items({1, 2, 99});
    QCOMPARE(lib()->VideoWallDelSceneWnd(m_kvWall, del), 0);
    QCOMPARE(results(del), (QList<int>{0, 0, 8}));
    // One event for the window added and one for the whole delete batch; the refused window raised
    // none.
    QTRY_COMPARE(walls.count(SvcEvent::WALL_WINDOWS), 2);
    QCOMPARE(lib()->VideoWallGetSceneWndList(m_kvWall, after), 0);
    // Six seeded windows and one added make seven; 1 and 2 are gone, and 99 never existed.
    QCOMPARE(int(after.size()), 5);

    std::list<CVideoWallLEDBean> leds;
    QCOMPARE(lib()->VideoWallGetLEDList(m_kvWall, leds), 0);
    QVERIFY(leds.empty());
    // The wall has no LED, so the call itself succeeds and the single item reports 8.
    auto noLed = items({5});
    QCOMPARE(lib()->VideoWallDelLED(m_kvWall, noLed), 0);
    QCOMPARE(results(noLed), (QList<int>{8}));
    QCOMPARE(lib()->VideoWallGetSceneWndList(999999, after), int(SvcErr::NOT_FOUND));
}

void WallConfigTest::dailyTimerSwitchesTheScreens()
{
    // Starts from off, so that the later change to on can only come from the timer.
    QCOMPARE(lib()->VideoWallManualSwitchPower(m_kvWall, SCREEN_SWITCH_OFF), 0);
    QCOMPARE(powerOn(m_kvWall), 0);
    // The timer keeps the time of day from the library's start on its clock.
    const QTime at = QTime::currentTime().addSecs(5 * 60);
    CVideoWallTimingSwitchInfo timing;
    timing.switchOnEnable = 1;
    // addSecs wraps at midnight: at 23:58:00 the text becomes 00:03:00, which is still five
    // minutes ahead for a timer that goes by the time of day.
    timing.switchOnTime = at.toString("hh:mm:ss").toStdString();
    QCOMPARE(lib()->VideoWallSetTimingSwitchInfo(m_kvWall, timing), 0);
    // Time is given in two steps around the five-minute mark. After three minutes the screens must
    // still be off; after six the timer is due.
    m_clock->allowThreads(3 * 60 * 1000);
    // Lets the library use up the time it was given before the check. Without it, screens that are
    // still off could just mean that the timer thread had not run yet.
    QVERIFY(m_clock->settle());
    QCOMPARE(powerOn(m_kvWall), 0);
    m_clock->allowThreads(3 * 60 * 1000);
    QTRY_COMPARE(powerOn(m_kvWall), 1);
    m_clock->holdThreads();
    // An empty setting clears the timer, so that it cannot fire while later tests move the clock
    // on.
    CVideoWallTimingSwitchInfo none;
    QCOMPARE(lib()->VideoWallSetTimingSwitchInfo(m_kvWall, none), 0);
}

void WallConfigTest::delayedSwitchOffFiresUnlessCancelled()
{
    QCOMPARE(lib()->VideoWallManualSwitchPower(m_kvWall, SCREEN_SWITCH_ON), 0);
    CVideoWallDelaySwitchInfo delay;
    delay.delayEnable = 1;
    delay.delayMinutes = 10;
    QCOMPARE(lib()->VideoWallDelaySwitchPower(m_kvWall, delay), 0);
    // Nine of the ten minutes pass with the screens still on; two more bring the clock to eleven
    // and the switch is due.
    m_clock->allowThreads(9 * 60 * 1000);
    QVERIFY(m_clock->settle());
    QCOMPARE(powerOn(m_kvWall), 1);
    m_clock->allowThreads(2 * 60 * 1000);
    QTRY_COMPARE(powerOn(m_kvWall), 0);

    // The first delay has switched the screens off, so they are turned on again before the second
    // one is set and cancelled.
    QCOMPARE(lib()->VideoWallManualSwitchPower(m_kvWall, SCREEN_SWITCH_ON), 0);
    QCOMPARE(lib()->VideoWallDelaySwitchPower(m_kvWall, delay), 0);
    QCOMPARE(lib()->VideoWallDelDelaySwitchPower(m_kvWall), 0);
    // Eleven minutes again, the span in which the first delay fired. The screens must still be on
    // this time.
    m_clock->allowThreads(11 * 60 * 1000);
    QVERIFY(m_clock->settle());
    QCOMPARE(powerOn(m_kvWall), 1);
    m_clock->holdThreads();

    // No delay at all and 721 minutes are both refused, while the 10 used above was accepted.
    for (int minutes : {0, 721}) {
        delay.delayMinutes = minutes;
        QCOMPARE(lib()->VideoWallDelaySwitchPower(m_kvWall, delay), int(SvcErr::INVALID_PARAM));
    }
    // A delay that is acceptable in itself, so the error is about the unknown wall and not about
    // the minutes.
    delay.delayMinutes = 5;
    QCOMPARE(lib()->VideoWallDelaySwitchPower(999999, delay), int(SvcErr::NOT_FOUND));
}

void WallConfigTest::powerSettingsAreCheckedAndStored()
{
    std::list<CVideoWallComCfgInfo> ports;
    QCOMPARE(lib()->VideoWallGetComInfoList(m_kv, ports), 0);
    CVideoWallScreenCtrlInfo ctrl;
    ctrl.ctrlProtocol = 2;
    // Takes the second of the controller's three ports, so the ID read back has to be the one
    // chosen and not simply the first.
    ctrl.comPortId = std::next(ports.begin())->comPortId;
    QCOMPARE(lib()->VideoWallSetScreenCtrlInfo(m_kvWall, ctrl), 0);
    // Each bad copy differs from the accepted settings in one field: first a port the controller
    // does not have, then an unknown protocol.
    CVideoWallScreenCtrlInfo bad = ctrl;
    bad.comPortId = 12345;
    QCOMPARE(lib()->VideoWallSetScreenCtrlInfo(m_kvWall, bad), int(SvcErr::INVALID_PARAM));
    bad = ctrl;
    bad.ctrlProtocol = 3;
    QCOMPARE(lib()->VideoWallSetScreenCtrlInfo(m_kvWall, bad), int(SvcErr::INVALID_PARAM));
    // Read after both refusals, so it also shows that they did not touch what was stored.
    CVideoWallScreenCtrlInfo back;
    QCOMPARE(lib()->VideoWallGetScreenCtrlInfo(m_kvWall, back), 0);
    QCOMPARE(back.ctrlProtocol, 2);
    QCOMPARE(back.comPortId, ctrl.comPortId);

    CVideoWallTimingSwitchInfo same;
    // On and off at the same moment is refused; moving the off time to 22:15 makes the same
    // settings acceptable.
    same.switchOnEnable = same.switchOffEnable = 1;
    same.switchOnTime = same.switchOffTime = "07:30:00";
    QCOMPARE(lib()->VideoWallSetTimingSwitchInfo(m_kvWall, same), int(SvcErr::INVALID_PARAM));
    CVideoWallTimingSwitchInfo timing = same;
    timing.switchOffTime = "22:15:00";
    // These times and the protocol set above stay in the store on purpose: the restart test reads
    // them back.
    QCOMPARE(lib()->VideoWallSetTimingSwitchInfo(m_kvWall, timing), 0);
    CVideoWallTimingSwitchInfo read;
    QCOMPARE(lib()->VideoWallGetTimingSwitchInfo(m_kvWall, read), 0);
    QCOMPARE(read.switchOnTime, std::string("07:30:00"));
    QCOMPARE(read.switchOffTime, std::string("22:15:00"));
    QCOMPARE(read.switchOffEnable, 1);
}

void WallConfigTest::wallAndPowerComeBackAfterARestart()
{
    CVideoWallInfo edited;
    QCOMPARE(lib()->VideoWallGetWall(m_kvWall, edited), 0);
    // Screen 6 loses its output and screen 1 moves to the sixteenth, so the wall that comes back
    // has five bindings and can be told from the seeded one.
    edited.mapBind.erase(6);
    edited.mapBind[1].lChnId = channelsOf(m_kv, CHANNEL_TYPE_DECODER).at(15).chnId;
    QCOMPARE(lib()->VideoWallEditWall(edited), 0);

    // The service is stopped and its instance destroyed, so what is read afterwards comes from the
    // store and not from memory. The new session needs its own login.
    lib()->CleanupService();
    CServiceManager::DelInstance();
    QCOMPARE(lib()->StartupService(), 0);
    QCOMPARE(HalvernTest::loginAdmin(), 0);
    CVideoWallInfo back;
    QCOMPARE(lib()->VideoWallGetWall(m_kvWall, back), 0);
    QCOMPARE(int(back.mapBind.size()), 5);
    QCOMPARE(back.mapBind[1].lChnId, edited.mapBind[1].lChnId);
    CVideoWallScreenCtrlInfo ctrl;
    QCOMPARE(lib()->VideoWallGetScreenCtrlInfo(m_kvWall, ctrl), 0);
    QCOMPARE(ctrl.ctrlProtocol, 2);
    CVideoWallTimingSwitchInfo timing;
    QCOMPARE(lib()->VideoWallGetTimingSwitchInfo(m_kvWall, timing), 0);
    QCOMPARE(timing.switchOnTime, std::string("07:30:00"));
    QCOMPARE(wallCount(), 3); // a restart seeds nothing again
}

void WallConfigTest::deletedDeviceLeavesNoWallBoundToItsOutputs()
{
    // The decoder wall, its last screen moved to a free output of the KV
    // controller, keeps the decoder's screens when the KV controller goes.
    CVideoWallInfo mixed;
    QCOMPARE(lib()->VideoWallGetWall(1, mixed), 0);
    QCOMPARE(int(mixed.mapBind.size()), 4);
    // Binds screen 4 to the first free output. After the restart test that is the one at position
    // 0, since screen 1 of the KV wall was moved from there to position 15.
    for (const CChannelBean& c : channelsOf(m_kv, CHANNEL_TYPE_DECODER)) {
        int status = 1;
        if (lib()->DevGetChannelStatus(c.chnId, -1, status) == 0 && status == 0) {
            mixed.mapBind[4].lChnId = c.chnId;
            break;
        }
    }
    QCOMPARE(lib()->VideoWallEditWall(mixed), 0);
    // Done only in the local copy, after the edit is stored. It turns mixed into the wall expected
    // once the KV controller is gone.
    mixed.mapBind.erase(4);

    EventRecorder walls(EVENT_GROUP_VIDEO_WALL);
    EventRecorder decoder(EVENT_GROUP_DECODER);
    QCOMPARE(lib()->DevDelElement(m_kv), 0);
    CVideoWallInfo kv;
    // The wall itself outlives its device and only loses its bindings.
    QCOMPARE(lib()->VideoWallGetWall(m_kvWall, kv), 0);
    QVERIFY(kv.mapBind.empty());
    CVideoWallInfo back;
    QCOMPARE(lib()->VideoWallGetWall(mixed.lWallId, back), 0);
    QCOMPARE(boundOutputs(back), boundOutputs(mixed));
    QTRY_VERIFY(walls.has(CEventBean(SvcEvent::WALL_CHANGED, m_kvWall, 2)));
    QTRY_VERIFY(walls.has(CEventBean(SvcEvent::WALL_CHANGED, mixed.lWallId, 2)));
    // Two walls lose outputs, but the deletion announces the bindings once.
    QTRY_COMPARE(decoder.count(SvcEvent::DECODER_BINDINGS), 1);
    // The card wall kept its screens.
    CVideoWallInfo card;
    QCOMPARE(lib()->VideoWallGetWall(3, card), 0);
    QCOMPARE(int(card.mapBind.size()), 6);
}

void WallConfigTest::formatSizes_data()
{
    QTest::addColumn<int>("fmt");
    QTest::addColumn<QSize>("size"); // empty: unknown
    QTest::newRow("0") << 0 << QSize(720, 486);
    QTest::newRow("1") << 1 << QSize(720, 576);
    QTest::newRow("14") << 14 << QSize(1920, 1080);
    QTest::newRow("23") << 23 << QSize(2560, 1600);
    QTest::newRow("24") << 24 << QSize(2560, 1440);
    QTest::newRow("26") << 26 << QSize(3840, 2160);
    // A default QSize is invalid, which marks the format as unknown. 27 and -1 lie just outside
    // the known formats 26 and 0.
    QTest::newRow("27") << 27 << QSize();
    QTest::newRow("-1") << -1 << QSize();
}

void WallConfigTest::formatSizes()
{
    QFETCH(int, fmt);
    QFETCH(QSize, size);
    // Starts from 1 x 1 so that an unknown format can be seen to leave both arguments as they
    // were.
    int w = 1;
    int h = 1;
    const int known = CCommonUtil::GetRealPixel(fmt, w, h);
    QCOMPARE(known != 0, size.isValid());
    if (size.isValid())
        QCOMPARE(QSize(w, h), size);
    else
        QCOMPARE(QSize(w, h), QSize(1, 1));
}

void WallConfigTest::defaultLayout_data()
{
    QTest::addColumn<int>("outputs");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("cols");
    // No outputs still gives a wall of one screen. Six outputs become two rows of three, so the
    // longer side goes to the columns.
    QTest::newRow("none") << 0 << 1 << 1;
    QTest::newRow("4") << 4 << 2 << 2;
    QTest::newRow("6") << 6 << 2 << 3;
    QTest::newRow("16") << 16 << 4 << 4;
    // 36 x 36 = 1296 is the largest layout; 5000 outputs in the next row get the same one.
    QTest::newRow("1296") << 1296 << 36 << 36;
    QTest::newRow("more than a wall takes") << 5000 << 36 << 36;
}

void WallConfigTest::defaultLayout()
{
    QFETCH(int, outputs);
    QFETCH(int, rows);
    QFETCH(int, cols);
    int r = 0;
    int c = 0;
    CCommonUtil::GetDefaultWallLayout(unsigned(outputs), r, c);
    QCOMPARE(r, rows);
    QCOMPARE(c, cols);
}

void WallConfigTest::cleanupTestCase()
{
    // The clock goes last, because the library's timers run on it until the service is stopped and
    // its instance deleted.
    lib()->CleanupService();
    CServiceManager::DelInstance();
    delete m_clock;
}

HALVERN_TEST_MAIN(WallConfigTest)
#include "tst_wall_config.moc"
