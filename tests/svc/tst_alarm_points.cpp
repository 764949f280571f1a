// Partitions and zones of the simulated alarm control panels: how they are
// listed, what each command does to each point, and the whole-call refusals.

#include "alarm_recorder.h"
#include "library_under_test.h"
#include "service_manager.h"
#include "sim_site.h"
#include "svc_alarm_points.h"
#include "test_env.h"

#include <QtTest>

#include <list>
#include <map>
#include <string>

using HalvernTest::lib;

namespace {

// The service manager itself, seen through its alarm-point interface. It is fetched anew on each
// call, so no pointer outlives the DelInstance in cleanupTestCase.
SvcAlarmPoints* points()
{
    return CServiceManager::GetInstance();
}

using Results = QList<int>;

} // namespace

// The slots run in the order declared and share one started service, so a state set by one slot is
// still there in the next. The first test therefore reads the states the site starts with, before
// a command is sent, and the tests that send commands begin with resetStates.
class AlarmPointsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void listsPartitionsAndZonesOfPanelsOnly();
    void commands_data();
    void commands();
    void refusedAsAWhole();
    void partitionsAndZonesNeedTheirOwnRights();
    void changesAreReportedAsPanelAlarms();
    void cleanupTestCase();

private:
    std::map<std::string, CAlarmPointBean> read(long long panel);
    void resetStates();

    long long m_panel = -1;                 // class 3
    long long m_panelEx = -1;               // class 6
    // Filled from the class 3 panel only. Its operator[] would add an unknown name with id 0, so
    // code that may hold such a name asks count() first.
    std::map<std::string, long long> m_ids; // short point name -> channel id
};

// Lists a panel's points keyed by short name. A refused listing gives an empty map, which the size
// check in initTestCase turns into a failure.
std::map<std::string, CAlarmPointBean> AlarmPointsTest::read(long long panel)
{
    std::list<CAlarmPointBean> list;
    std::map<std::string, CAlarmPointBean> out;
    if (points()->AlarmPointGetList(panel, list) != 0)
        return out;
    // The prefix is cut by its length of 15 characters and not compared, so another panel whose
    // name has the same length yields the same short names. commands() needs this to match the two
    // panels point by point.
    for (const CAlarmPointBean& p : list) {
        // "Alarm Panel 01 Zone 3" -> "Zone 3"
        const std::string name = p.channel.name.substr(std::string("Alarm Panel 01 ").size());
        out[name] = p;
    }
    return out;
}

void AlarmPointsTest::initTestCase()
{
    // The site has to be described before the service starts on it. The recorder and the camera
    // are there so that a device that is no panel can be asked for its points.
    HalvernTest::writeSite({{"Recorders", 1}, {"Cameras", 1}, {"AlarmPanels", 2}});
    QCOMPARE(lib()->StartupService(), 0);
    QCOMPARE(HalvernTest::loginAdmin(), 0);
    std::list<long long> ids;
    // The two panels of the site are expected to come out as one of each class. The same list
    // serves both queries, so the second size of 1 also shows that a query replaces what the list
    // held.
    QCOMPARE(lib()->DevGetDeviceList(tagDeviceType(DEVICE_TYPE_ALARM_PANEL), ids), 0);
    QCOMPARE(int(ids.size()), 1);
    m_panel = ids.front();
    QCOMPARE(lib()->DevGetDeviceList(tagDeviceType(DEVICE_TYPE_ALARM_PANEL_EX), ids), 0);
    QCOMPARE(int(ids.size()), 1);
    m_panelEx = ids.front();
    for (const auto& [name, p] : read(m_panel))
        m_ids[name] = p.channel.chnId;
    // Two partitions and six zones.
    QCOMPARE(int(m_ids.size()), 8);
}

void AlarmPointsTest::listsPartitionsAndZonesOfPanelsOnly()
{
    std::list<CAlarmPointBean> list;
    QCOMPARE(points()->AlarmPointGetList(m_panel, list), 0);
    QCOMPARE(int(list.size()), 8);
    // Channel order: the partitions first, then the zones.
    QCOMPARE(QString::fromStdString(list.front().channel.name),
             QStringLiteral("Alarm Panel 01 Partition 1"));
    QCOMPARE(list.front().channel.type, CHANNEL_TYPE_ALARM_POINT);
    QCOMPARE(QString::fromStdString(list.back().channel.name),
             QStringLiteral("Alarm Panel 01 Zone 6"));

    auto all = read(m_panel);
    // A kind of 0 marks a zone; a partition has some other value.
    QVERIFY(all["Partition 1"].point.kind != 0);
    QCOMPARE(all["Partition 1"].point.state, int(ALARM_POINT_ARMED));
    QCOMPARE(all["Partition 2"].point.state, int(ALARM_POINT_DISARMED));
    QCOMPARE(all["Zone 1"].point.kind, 0);
    QCOMPARE(all["Zone 2"].point.state, int(ALARM_POINT_BYPASSED));
    QCOMPARE(all["Zone 3"].point.state, int(ALARM_POINT_UNBYPASSED));
    // Being offline is a matter of the single point here: Zone 6 reports it while Zone 1 of the
    // same panel reads 0.
    QCOMPARE(all["Zone 6"].channel.stateCode, int(SvcErr::DEVICE_OFFLINE));
    QCOMPARE(all["Zone 1"].channel.stateCode, 0);

    // A point's id names its panel as well; the extended class lists alike.
    QCOMPARE(points()->AlarmPointGetList(m_ids["Zone 4"], list), 0);
    // Still 8 and not 16, because the listing replaces the earlier content.
    QCOMPARE(int(list.size()), 8);
    QCOMPARE(points()->AlarmPointGetList(m_panelEx, list), 0);
    QCOMPARE(int(list.size()), 8);

    // Devices that are no panel, and no device at all, answer with a code
    // and an empty list.
    std::list<long long> encoders;
    lib()->DevGetDeviceList(DEVICE_TYPE_ENCODER, encoders);
    QVERIFY(!encoders.empty());
    // The list still holds the eight points of the call before, so finding it empty afterwards
    // proves that a refused call clears it.
    QCOMPARE(points()->AlarmPointGetList(encoders.front(), list), int(SvcErr::NOT_SUPPORTED));
    QVERIFY(list.empty());
    QCOMPARE(points()->AlarmPointGetList(987654, list), int(SvcErr::NOT_FOUND));
}

// The results are given in the order of the targets. The state column is compared only for names
// under changed; a row that changes nothing never uses it.
void AlarmPointsTest::commands_data()
{
    QTest::addColumn<int>("action");
    QTest::addColumn<QStringList>("targets");
    QTest::addColumn<Results>("results");
    QTest::addColumn<QStringList>("changed"); // target names whose state is now the action's
    QTest::addColumn<int>("state");

    QTest::newRow("arm a disarmed partition")
        << 0 << QStringList{"Partition 2"} << Results{0} << QStringList{"Partition 2"} << 0;
    QTest::newRow("disarm both partitions")
        << 1 << QStringList{"Partition 1", "Partition 2"} << Results{0, 0}
        << QStringList{"Partition 1", "Partition 2"} << 1;
    // The refused zone comes first on purpose of the check: Zone 1 gets 4, and Partition 2 behind
    // it must still go from disarmed to armed.
    QTest::newRow("arming a zone is refused for that zone only")
        << 0 << QStringList{"Zone 1", "Partition 2"} << Results{4, 0} << QStringList{"Partition 2"}
        << 0;
    QTest::newRow("bypassing a partition is refused")
        << 2 << QStringList{"Partition 1"} << Results{4} << QStringList{} << 2;
    // The point that fails stands in the middle, so the zones on both sides of it must be carried
    // out. Zone 2 is bypassed by the reset already and counts as unchanged.
    QTest::newRow("bypass zones, one not answering")
        << 2 << QStringList{"Zone 1", "Zone 6", "Zone 3"} << Results{0, 2019, 0}
        << QStringList{"Zone 1", "Zone 3"} << 2;
    QTest::newRow("unbypass a bypassed zone")
        << 3 << QStringList{"Zone 2"} << Results{0} << QStringList{"Zone 2"} << 3;
    // The name is not in m_ids, so commands() sends a made-up id for it and expects 8 for that
    // item alone.
    QTest::newRow("unknown point")
        << 3 << QStringList{"nothing", "Zone 2"} << Results{8, 0} << QStringList{"Zone 2"} << 3;
}

// Brings the points to the states the site started with, through ordinary commands, so a session
// with the rights for both partitions and zones must be open. Zone 6 is left out because it does
// not answer.
void AlarmPointsTest::resetStates()
{
    std::list<CBatchTaskResult> items(1);
    items.front().lId = m_ids["Partition 1"];
    QCOMPARE(points()->AlarmPointSetCommand(ALARM_POINT_ARM, items), 0);
    items.front().lId = m_ids["Partition 2"];
    QCOMPARE(points()->AlarmPointSetCommand(ALARM_POINT_DISARM, items), 0);
    for (const char* zone : {"Zone 1", "Zone 3", "Zone 4", "Zone 5"}) {
        items.front().lId = m_ids[zone];
        QCOMPARE(points()->AlarmPointSetCommand(ALARM_POINT_UNBYPASS, items), 0);
    }
    items.front().lId = m_ids["Zone 2"];
    QCOMPARE(points()->AlarmPointSetCommand(ALARM_POINT_BYPASS, items), 0);
}

void AlarmPointsTest::commands()
{
    QFETCH(int, action);
    QFETCH(QStringList, targets);
    QFETCH(Results, results);
    QFETCH(QStringList, changed);
    QFETCH(int, state);

    resetStates();
    // Read after the reset, so it is the known starting state. It is also the reference for the
    // other panel at the end, which has points of the same names in the same states.
    const auto before = read(m_panel);
    std::list<CBatchTaskResult> items;
    for (const QString& t : targets) {
        CBatchTaskResult r;
        r.lId = m_ids.count(t.toStdString()) ? m_ids[t.toStdString()] : 0x7fff00001234LL;
        // No row expects -5, so an item the call passed over would show up in the comparison.
        r.nResult = -5; // the library answers every item
        items.push_back(r);
    }
    // The call as a whole succeeds even when single items are refused; those refusals are found
    // only in nResult.
    QCOMPARE(points()->AlarmPointSetCommand(action, items), 0);
    Results got;
    for (const CBatchTaskResult& r : items)
        got << r.nResult;
    QCOMPARE(got, results);

    const auto after = read(m_panel);
    for (const auto& [name, p] : after) {
        // In the row that bypasses Zones 1, 6 and 3, for example, Zones 1 and 3 must read 2, while
        // Zone 6 and the five others must read as before.
        const bool isChanged = changed.contains(QString::fromStdString(name));
        QCOMPARE(p.point.state, isChanged ? state : before.at(name).point.state);
    }
    // The other panel is never touched.
    for (const auto& [name, p] : read(m_panelEx))
        QCOMPARE(p.point.state, before.at(name).point.state);
}

void AlarmPointsTest::refusedAsAWhole()
{
    resetStates();
    std::list<CBatchTaskResult> none;
    QCOMPARE(points()->AlarmPointSetCommand(ALARM_POINT_ARM, none), int(SvcErr::INVALID_PARAM));
    std::list<CBatchTaskResult> items(1);
    items.front().lId = m_ids["Partition 2"];
    // The item is a valid one, so only the action can be the cause. The valid actions run from 0
    // to 3, and 4 and -1 lie just outside both ends.
    QCOMPARE(points()->AlarmPointSetCommand(4, items), int(SvcErr::INVALID_PARAM));
    QCOMPARE(points()->AlarmPointSetCommand(-1, items), int(SvcErr::INVALID_PARAM));
    QCOMPARE(read(m_panel)["Partition 2"].point.state, int(ALARM_POINT_DISARMED));
}

void AlarmPointsTest::partitionsAndZonesNeedTheirOwnRights()
{
    resetStates();
    CUserBean u;
    u.name = "zones";
    u.password = "Zones-Pw-1";
    u.level = USER_LEVEL_OPERATOR;
    // This single right lets the user bypass a zone but not arm a partition, as the two calls
    // below show.
    u.menuRights = {15};
    QCOMPARE(lib()->UserAddElement(u), 0);
    QCOMPARE(lib()->SessionLogout(), 0);
    QCOMPARE(lib()->SessionLogin("zones", "Zones-Pw-1", 0), 0);

    std::list<CBatchTaskResult> items(1);
    items.front().lId = m_ids["Partition 2"];
    QCOMPARE(points()->AlarmPointSetCommand(ALARM_POINT_ARM, items), int(SvcErr::NO_PERMISSION));
    items.front().lId = m_ids["Zone 1"];
    QCOMPARE(points()->AlarmPointSetCommand(ALARM_POINT_BYPASS, items), 0);
    QCOMPARE(items.front().nResult, 0);

    QCOMPARE(lib()->SessionLogout(), 0);
    // With nobody logged in, the zone that was just accepted is refused too.
    items.front().lId = m_ids["Zone 1"];
    QCOMPARE(points()->AlarmPointSetCommand(ALARM_POINT_UNBYPASS, items),
             int(SvcErr::NO_PERMISSION));
    // The states are read back as administrator, and the next test needs this session for its
    // reset.
    QCOMPARE(HalvernTest::loginAdmin(), 0);
    const auto all = read(m_panel);
    QCOMPARE(all.at("Partition 2").point.state, int(ALARM_POINT_DISARMED));
    QCOMPARE(all.at("Zone 1").point.state, int(ALARM_POINT_BYPASSED));
}

void AlarmPointsTest::changesAreReportedAsPanelAlarms()
{
    resetStates();
    // Attached only after the reset, whose own state changes would otherwise be counted.
    AlarmRecorder alarms;
    std::list<CBatchTaskResult> items(2);
    items.front().lId = m_ids["Partition 1"]; // armed already: no change, no alarm
    items.back().lId = m_ids["Partition 2"];
    QCOMPARE(points()->AlarmPointSetCommand(ALARM_POINT_ARM, items), 0);
    items.front().lId = m_ids["Zone 1"];
    items.back().lId = m_ids["Zone 6"]; // not answering: no alarm
    QCOMPARE(points()->AlarmPointSetCommand(ALARM_POINT_BYPASS, items), 0);
    // Alarms arrive some time after the command, hence the retrying compare. It stops as soon as
    // two are in, so the count is taken again once delivery has finished, to catch one too many.
    QTRY_COMPARE(alarms.count(), 2);
    lib()->WaitEventsDelivered();
    QCOMPARE(alarms.count(), 2);
    const std::vector<CAlarmBean> seen = alarms.alarms();
    QCOMPARE(seen[0].type, 701);
    QCOMPARE(seen[0].sourceId, m_ids["Partition 2"]);
    QCOMPARE(seen[0].subType, 100108);
    QCOMPARE(seen[1].sourceId, m_ids["Zone 1"]);
    QCOMPARE(seen[1].subType, 100106);
}

void AlarmPointsTest::cleanupTestCase()
{
    lib()->CleanupService();
    CServiceManager::DelInstance();
}

HALVERN_TEST_MAIN(AlarmPointsTest)
#include "tst_alarm_points.moc"
