// Alarm linkage through the facade: the linkage stored per device, alarm type
// and input name, its copies and refusals, the alarm-input settings, and what
// the library does for a raised alarm whose device has a linkage.

#include "../../svc/src/alarm_hooks.h"
#include "library_under_test.h"
#include "service_manager.h"
#include "sim_site.h"
#include "test_env.h"

#include <QtTest>

#include <mutex>
#include <vector>

using HalvernTest::lib;

namespace {

// Keeps the low 32 bits of a channel id, where its device's id sits: 0x300000005 gives 5. A device
// id below 2^32 comes back unchanged.
long long deviceOf(long long chn)
{
    return chn & 0xffffffffLL;
}

// A default of -1 stands for no action of that kind, and toWall is a 0 or 1 flag. So bean(m_cam2,
// 30) asks for 30 seconds of live view and leaves preset, output and wall alone.
CAlarmLinkActBean bean(long long id, int live = -1, int preset = -1, int output = -1, int wall = 0)
{
    CAlarmLinkActBean b;
    b.id = id;
    b.liveSeconds = live;
    b.preset = preset;
    b.output = output;
    b.toWall = wall;
    return b;
}

// Keeps what the linkage events of the groups carried while their records were valid.
class LinkRecorder : public IObserver<CEventBean>
{
public:
    // p1 and p2 are kept as raw numbers. For ALARM_LIVE_VIEW they were pointers into records valid
    // during delivery, so a test reads alarmId and live for that event and must not cast p1 or p2
    // again.
    struct Seen
    {
        int code;
        long long p1;
        long long p2;
        // Stays -1 for events other than ALARM_LIVE_VIEW.
        long long alarmId = -1;
        std::vector<std::pair<long long, int>> live = {}; // channel, seconds
    };

    // Attach before raising the alarm or storing the linkage under test, since an event delivered
    // earlier is not recorded.
    LinkRecorder()
    {
        for (tagEventGroup g : kGroups)
            lib()->AttachServiceEvent(this, g);
    }
    // The body of a destructor runs before its members go, so the observer is detached from the
    // four groups while m_mutex and m_seen still exist.
    ~LinkRecorder() override
    {
        for (tagEventGroup g : kGroups)
            lib()->DetachServiceEvent(this, g);
    }
    // Copies what the event points at before returning, because the records belong to the sender.
    // The copying needs no lock, as s is local; the lock covers just the append.
    void Update(CEventBean* e) override
    {
        // Fills the first three members in order; alarmId and live take their defaults, so the
        // order of members in Seen matters here.
        Seen s{e->code, e->p1, e->p2};
        if (e->code == SvcEvent::ALARM_LIVE_VIEW) {
            // The casts hold for this event code alone. Other events put plain ids into p1, such
            // as the device id of a failed preset, and following one as a pointer would crash.
            s.alarmId = reinterpret_cast<CAlarmBean*>(e->p1)->id;
            for (const CLinkLiveBean& l : *reinterpret_cast<std::list<CLinkLiveBean>*>(e->p2))
                s.live.push_back({l.channelId, l.playTime});
        }
        std::lock_guard<std::mutex> lock(m_mutex);
        m_seen.push_back(s);
    }
    // Returns copies in the order of delivery, so the result stays usable after the lock is
    // released and after clear(). It may be empty: tests wait on count() before they take front().
    std::vector<Seen> of(int code) const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        std::vector<Seen> out;
        for (const Seen& s : m_seen)
            if (s.code == code)
                out.push_back(s);
        return out;
    }
    // Goes through of(), which takes m_mutex. Calling it with that mutex held would deadlock,
    // since std::mutex is not recursive.
    int count(int code) const { return int(of(code).size()); }
    // Lets a test raise a second alarm and count from zero again. Wait for the events of the first
    // alarm before calling it, or a late one is counted with the second.
    void clear()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_seen.clear();
    }

private:
    // One list serves both attaching and detaching, so the two cannot drift apart. Extend it when
    // a test has to count an event of another group.
    static constexpr tagEventGroup kGroups[] = {EVENT_GROUP_DEVICE, EVENT_GROUP_ALARM_LINK_RESULT,
                                                EVENT_GROUP_ALARM_LIVE, EVENT_GROUP_DECODER};
    // Mutable so that the const readers can lock it.
    mutable std::mutex m_mutex;
    std::vector<Seen> m_seen;
};

} // namespace

class AlarmLinkageTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs these slots in the order they are declared, and later ones rely on it:
    // alarmInputs() expects the recorder's input with its initial name and settings, which
    // alarmInputSettings() then changes, and several tests expect the linkage of type 501 to have
    // been emptied again.
    void initTestCase();
    void storedPerDeviceTypeAndInput();
    void refusals_data();
    void refusals();
    void copyWritesEveryTargetOrNone();
    void writesNeedTheAlarmConfigurationRight();
    void alarmInputs();
    void alarmInputSettings_data();
    void alarmInputSettings();
    void linkedAlarmActs();
    void linkageOfAnInputFollowsItsName();
    void cleanupTestCase();

private:
    // Looks a device up by name and returns the id of its first channel of the given type, or -1
    // if no device has the name or it has no such channel.
    long long channel(const std::string& deviceName, int type);

    // A device id, unlike the members below it, which hold channel ids. Linkages are stored under
    // device ids, while alarms are raised with channel ids.
    long long m_nvr = -1;
    long long m_nvrInput = -1;
    long long m_cam1 = -1; // channels
    long long m_cam2 = -1;
    long long m_ptz = -1;
    long long m_offline = -1;
};

// Walks the encoders one by one, as the list call yields ids without names. The first device with
// the name decides the result, even if it has no channel of the wanted type.
long long AlarmLinkageTest::channel(const std::string& deviceName, int type)
{
    std::list<long long> ids;
    lib()->DevGetDeviceList(DEVICE_TYPE_ENCODER, ids);
    for (long long id : ids) {
        CDeviceBean d;
        lib()->DevGetElement(id, d);
        if (d.name != deviceName)
            continue;
        std::list<CChannelBean> chans;
        lib()->DevGetChannelList(d.id, tagChannelType(type), 0, chans);
        return chans.empty() ? -1 : chans.front().chnId;
    }
    return -1;
}

void AlarmLinkageTest::initTestCase()
{
    // The site is written before the service starts. The lookups below depend on these counts: one
    // recorder with two channels and four cameras, the third of them offline.
    HalvernTest::writeSite(
        {{"Recorders", 1}, {"RecorderChannels", 2}, {"Cameras", 4}, {"OfflineCameras", "3"}});
    QCOMPARE(lib()->StartupService(), 0);
    QCOMPARE(HalvernTest::loginAdmin(), 0);
    m_nvr = deviceOf(channel("NVR 01", CHANNEL_TYPE_VIDEO));
    m_nvrInput = channel("NVR 01", CHANNEL_TYPE_ALARM_IN);
    m_cam1 = channel("Camera 01", CHANNEL_TYPE_VIDEO);
    m_cam2 = channel("Camera 02", CHANNEL_TYPE_VIDEO);
    m_offline = channel("Camera 03", CHANNEL_TYPE_VIDEO);
    m_ptz = channel("Camera 04", CHANNEL_TYPE_VIDEO);
    QVERIFY(m_nvr > 0 && m_nvrInput > 0 && m_cam1 > 0 && m_cam2 > 0 && m_offline > 0 && m_ptz > 0);
}

// The key of a linkage has three parts. Records are stored under (recorder, 501, "") and
// (recorder, 601, "Door"), then read under keys that differ in one part, "Window" and 502, which
// must come back empty and not fall back to a neighbour.
void AlarmLinkageTest::storedPerDeviceTypeAndInput()
{
    LinkRecorder events;
    CAlarmLinkActCfg cfg;
    QCOMPARE(lib()->AlarmGetLink(m_nvr, 501, "", cfg), 0);
    QCOMPARE(cfg, CAlarmLinkActCfg()); // never stored: empty

    cfg.sendMail = 1;
    CAlarmLinkActBean gate = bean(m_ptz, 30, 12);
    gate.presetName = "Gate";
    cfg.links[m_ptz] = gate;
    cfg.links[m_cam1] = bean(m_cam1, -1, -1, -1, 1);
    QCOMPARE(lib()->AlarmSetLink(m_nvr, 501, "", cfg), 0);
    CAlarmLinkActCfg other;
    other.links[m_cam2] = bean(m_cam2, 10);
    QCOMPARE(lib()->AlarmSetLink(m_nvr, 601, "Door", other), 0);

    CAlarmLinkActCfg back;
    QCOMPARE(lib()->AlarmGetLink(m_nvr, 501, "", back), 0);
    QCOMPARE(back, cfg);
    QCOMPARE(back.links.begin()->first, std::min(m_ptz, m_cam1)); // ascending ids
    QCOMPARE(lib()->AlarmGetLink(m_nvr, 601, "Door", back), 0);
    QCOMPARE(back, other);
    // back still holds the "Door" record at this point, so an empty result also shows that
    // AlarmGetLink replaces the caller's content and does not merge into it.
    QCOMPARE(lib()->AlarmGetLink(m_nvr, 601, "Window", back), 0);
    QCOMPARE(back, CAlarmLinkActCfg());
    QCOMPARE(lib()->AlarmGetLink(m_nvr, 502, "", back), 0);
    QCOMPARE(back, CAlarmLinkActCfg());
    // Events arrive asynchronously, hence the wait. Two calls to AlarmSetLink were made so far, so
    // two changes are expected.
    QTRY_COMPARE(events.count(SvcEvent::DEVICE_LINKAGE_CHANGED), 2);
    QCOMPARE(events.of(SvcEvent::DEVICE_LINKAGE_CHANGED).front().p1, m_nvr);

    // Storing again replaces the whole record, rows dropped included.
    cfg.links.erase(m_cam1);
    cfg.sendMail = 0;
    QCOMPARE(lib()->AlarmSetLink(m_nvr, 501, "", cfg), 0);
    QCOMPARE(lib()->AlarmGetLink(m_nvr, 501, "", back), 0);
    QCOMPARE(back, cfg);
    // Storing an empty record is how a linkage is removed. The tests that follow expect type 501
    // of this recorder to read as empty.
    CAlarmLinkActCfg none;
    QCOMPARE(lib()->AlarmSetLink(m_nvr, 501, "", none), 0);
    QCOMPARE(lib()->AlarmSetLink(m_nvr, 601, "Door", none), 0);
}

void AlarmLinkageTest::refusals_data()
{
    // Picks the case in the switch of refusals(); a new row needs a case there too.
    QTest::addColumn<int>("what");
    QTest::addColumn<int>("code");
    QTest::newRow("unknown target") << 0 << 8;
    QTest::newRow("unknown linked id") << 1 << 8;
    QTest::newRow("live seconds 0") << 2 << 2;
    QTest::newRow("preset 0") << 3 << 2;
    QTest::newRow("wall 2") << 4 << 2;
    QTest::newRow("mail 5") << 5 << 2;
    QTest::newRow("257 links") << 6 << 2;
}

// Starts from a linkage with one valid row and spoils a single thing per data row, so the code
// returned can be traced to that one change.
void AlarmLinkageTest::refusals()
{
    QFETCH(int, what);
    QFETCH(int, code);
    long long target = m_nvr;
    CAlarmLinkActCfg cfg;
    cfg.links[m_cam1] = bean(m_cam1, 30);
    switch (what) {
    case 0: target = 987654; break;
    case 1: cfg.links[424242] = bean(424242, 30); break;
    case 2: cfg.links[m_cam1].liveSeconds = 0; break;
    case 3: cfg.links[m_cam1].preset = 0; break;
    case 4: cfg.links[m_cam1].toWall = 2; break;
    case 5: cfg.sendMail = 5; break;
    // Adding i << 40 changes the upper half of the id, so the 257 keys differ while their low 32
    // bits still name Camera 01's device. With i = 0 the key is m_cam1 itself and overwrites the
    // row set above, which makes the total 257 and not 258.
    case 6:
        for (long long i = 0; i < 257; ++i)
            cfg.links[m_cam1 + (i << 40)] = bean(m_cam1, 30);
        break;
    }
    QCOMPARE(lib()->AlarmSetLink(target, 501, "", cfg), code);
    // Reads the recorder's own record even where the target was an unknown id. The check needs
    // type 501 to be empty beforehand, as storedPerDeviceTypeAndInput() leaves it.
    CAlarmLinkActCfg back;
    QCOMPARE(lib()->AlarmGetLink(m_nvr, 501, "", back), 0);
    QCOMPARE(back, CAlarmLinkActCfg()); // nothing written
}

// A copy is all or nothing, unlike the batch calls on alarm plans, which answer per item.
void AlarmLinkageTest::copyWritesEveryTargetOrNone()
{
    CAlarmLinkActCfg cfg;
    cfg.sendMail = 1;
    cfg.links[m_ptz] = bean(m_ptz, 60);
    const long long cam1Dev = deviceOf(m_cam1);
    const long long cam2Dev = deviceOf(m_cam2);
    // The unknown id stands between two valid ones on purpose. Were targets written one at a time
    // until the first failure, Camera 01 would already have the linkage, and the read below would
    // show it.
    std::list<long long> targets{cam1Dev, 987654, cam2Dev};
    QCOMPARE(lib()->CopyAlarmCfg(targets, 904, "Intrusion Detection", cfg), int(SvcErr::NOT_FOUND));
    CAlarmLinkActCfg back;
    QCOMPARE(lib()->AlarmGetLink(cam1Dev, 904, "Intrusion Detection", back), 0);
    QCOMPARE(back, CAlarmLinkActCfg());

    targets = {cam1Dev, cam2Dev};
    QCOMPARE(lib()->CopyAlarmCfg(targets, 904, "Intrusion Detection", cfg), 0);
    for (long long t : targets) {
        QCOMPARE(lib()->AlarmGetLink(t, 904, "Intrusion Detection", back), 0);
        QCOMPARE(back, cfg);
    }
    // An empty target list is refused as a bad parameter and does not pass as a copy with nothing
    // to do.
    std::list<long long> empty;
    QCOMPARE(lib()->CopyAlarmCfg(empty, 904, "", cfg), int(SvcErr::INVALID_PARAM));
    // Copying an empty record clears both targets again.
    CAlarmLinkActCfg none;
    QCOMPARE(lib()->CopyAlarmCfg(targets, 904, "Intrusion Detection", none), 0);
}

// The write calls must be refused for a user without the right, while the matching reads still
// work. The same arguments are valid for an administrator, so the refusal comes from the right and
// not from the data.
void AlarmLinkageTest::writesNeedTheAlarmConfigurationRight()
{
    CUserBean u;
    u.name = "viewer";
    u.password = "Viewer-Pw-1";
    u.level = USER_LEVEL_OPERATOR;
    u.menuRights = {1};
    QCOMPARE(lib()->UserAddElement(u), 0);
    // The administrator's session ends before the operator logs in, because the rights checked are
    // those of the current session.
    QCOMPARE(lib()->SessionLogout(), 0);
    QCOMPARE(lib()->SessionLogin("viewer", "Viewer-Pw-1", 0), 0);

    CAlarmLinkActCfg cfg;
    cfg.links[m_cam1] = bean(m_cam1, 30);
    QCOMPARE(lib()->AlarmSetLink(m_nvr, 501, "", cfg), int(SvcErr::NO_PERMISSION));
    std::list<long long> targets{m_nvr};
    QCOMPARE(lib()->CopyAlarmCfg(targets, 501, "", cfg), int(SvcErr::NO_PERMISSION));
    // The settings are read first so that the write below sends back an unchanged, valid entry.
    std::list<tagAlarmInputParam> inputs;
    QCOMPARE(lib()->DevGetAlarmInputConfig(m_nvr, inputs), 0);
    QVERIFY(!inputs.empty());
    QCOMPARE(lib()->DevSetAlarmInputConfig(m_nvr, inputs.front()), int(SvcErr::NO_PERMISSION));
    CAlarmLinkActCfg back;
    QCOMPARE(lib()->AlarmGetLink(m_nvr, 501, "", back), 0); // reading is allowed
    QCOMPARE(back, CAlarmLinkActCfg());

    // The tests after this one write linkages and settings, so the administrator has to be logged
    // in again. An assertion that fails earlier returns from the function and skips this.
    QCOMPARE(lib()->SessionLogout(), 0);
    QCOMPARE(HalvernTest::loginAdmin(), 0);
}

void AlarmLinkageTest::alarmInputs()
{
    std::list<CResourceBean> ins;
    QCOMPARE(lib()->DevGetSwitchInList(m_nvr, ins), 0);
    QCOMPARE(int(ins.size()), 1);
    QCOMPARE(ins.front().id, 0LL); // counted from 0
    QCOMPARE(ins.front().name, std::string("NVR 01 Alarm Input 01"));
    // A channel id stands for its device.
    std::list<CResourceBean> viaChannel;
    QCOMPARE(lib()->DevGetSwitchInList(m_nvrInput, viaChannel), 0);
    QCOMPARE(viaChannel, ins);
    // ins still holds the recorder's input from above; a camera without inputs must leave the list
    // empty, which shows that the call replaces its content.
    QCOMPARE(lib()->DevGetSwitchInList(deviceOf(m_cam1), ins), 0);
    QVERIFY(ins.empty());
    QCOMPARE(lib()->DevGetSwitchInList(987654, ins), int(SvcErr::NOT_FOUND));

    std::list<CResourceBean> outs;
    QCOMPARE(lib()->DevGetSwitchOutList(m_nvr, outs), 0);
    QCOMPARE(int(outs.size()), 1);
    // Outputs are counted from 1, inputs from 0. The output number in a linkage follows this
    // count, as in bean(m_nvr, -1, -1, 1) for the recorder's first output.
    QCOMPARE(outs.front().id, 1LL);

    std::list<tagAlarmInputParam> params;
    QCOMPARE(lib()->DevGetAlarmInputConfig(m_nvr, params), 0);
    QCOMPARE(int(params.size()), 1);
    QCOMPARE(params.front().switchInNo, 0LL);
    QCOMPARE(params.front().status, int(ALARM_INPUT_NO));
    QCOMPARE(params.front().enable, 1);
}

void AlarmLinkageTest::alarmInputSettings_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("enable");
    QTest::addColumn<QString>("name");
    // The values in this column are written as 0LL because Qt Test checks the type of each value
    // against its column, and a plain int would not match long long.
    QTest::addColumn<long long>("number");
    QTest::addColumn<int>("code");
    QTest::newRow("N.C.") << 2 << 1 << "Back Door" << 0LL << 0;
    QTest::newRow("N.O. disabled") << 1 << 0 << "Window" << 0LL << 0;
    QTest::newRow("status 3") << 3 << 1 << "Door" << 0LL << 2;
    QTest::newRow("status 0") << 0 << 1 << "Door" << 0LL << 2;
    QTest::newRow("name of 33") << 1 << 1 << QString(33, 'x') << 0LL << 2;
    QTest::newRow("no such input") << 1 << 1 << "Door" << 5LL << 8;
}

// Writes one entry and reads the settings back. An accepted entry must return with its fields as
// sent, and a refused one must leave the list as it was.
void AlarmLinkageTest::alarmInputSettings()
{
    QFETCH(int, status);
    QFETCH(int, enable);
    QFETCH(QString, name);
    QFETCH(long long, number);
    QFETCH(int, code);
    // Taken afresh for each row because the accepted rows change the input: after "N.O. disabled"
    // the refused rows find "Window", not the initial name.
    std::list<tagAlarmInputParam> before;
    QCOMPARE(lib()->DevGetAlarmInputConfig(m_nvr, before), 0);
    tagAlarmInputParam p;
    p.switchInNo = number;
    p.status = status;
    p.enable = enable;
    p.alarmName = name.toStdString();
    p.alarmId = "17";
    QCOMPARE(lib()->DevSetAlarmInputConfig(m_nvr, p), code);
    std::list<tagAlarmInputParam> after;
    QCOMPARE(lib()->DevGetAlarmInputConfig(m_nvr, after), 0);
    if (code == 0)
        QVERIFY(after.front() == p);
    else
        QVERIFY(after == before);
}

// One alarm sets off four kinds of action, and a failing one must not hold up the others: the
// preset and one output fail, yet live view, wall and the recorder's output still happen.
void AlarmLinkageTest::linkedAlarmActs()
{
    LinkRecorder events;
    // Camera 01's motion: live view of Camera 02 for 30 s, Camera 04 to its
    // preset 2 (not stored: fails), the recorder's output 1 and Camera 02 to the wall.
    CAlarmLinkActCfg cfg;
    cfg.links[m_cam2] = bean(m_cam2, 30, -1, -1, 1);
    cfg.links[m_ptz] = bean(m_ptz, -1, 2);
    // Outputs are linked by device id, live view and presets here by channel id. Both kinds of id
    // may be keys of the same linkage.
    cfg.links[m_nvr] = bean(m_nvr, -1, -1, 1);
    cfg.links[deviceOf(m_offline)] = bean(deviceOf(m_offline), -1, -1, 1); // has no output
    // Stored for the device, whereas the alarm below is raised with the channel, so the library
    // has to get from m_cam1 to its device to find this record.
    QCOMPARE(lib()->AlarmSetLink(deviceOf(m_cam1), 501, "", cfg), 0);

    long long alarmId = -1;
    QCOMPARE(svc::raiseAlarm(501, m_cam1, 2, 0, &alarmId), 0);
    QTRY_COMPARE(events.count(SvcEvent::ALARM_LIVE_VIEW), 1);
    const LinkRecorder::Seen live = events.of(SvcEvent::ALARM_LIVE_VIEW).front();
    QCOMPARE(live.alarmId, alarmId);
    // Camera 02 is the one row with live seconds set. The other three have -1 there and must not
    // show up in the list.
    QCOMPARE(int(live.live.size()), 1);
    QCOMPARE(live.live.front().first, m_cam2);
    QCOMPARE(live.live.front().second, 30);

    QTRY_COMPARE(events.count(SvcEvent::ALARM_PRESET_FAILED), 1);
    QCOMPARE(events.of(SvcEvent::ALARM_PRESET_FAILED).front().p1, deviceOf(m_ptz));
    QTRY_COMPARE(events.count(SvcEvent::ALARM_OUTPUT_FAILED), 1);
    QCOMPARE(events.of(SvcEvent::ALARM_OUTPUT_FAILED).front().p1, deviceOf(m_offline));
    QTRY_COMPARE(events.count(SvcEvent::WALL_ALARM_CHANNEL), 1);
    const LinkRecorder::Seen wall = events.of(SvcEvent::WALL_ALARM_CHANNEL).front();
    // The wall event splits the channel id over its two parameters, low 32 bits in p1 and high 32
    // bits in p2. For 0x100000005 they are 5 and 1, and 5 | (1 << 32) joins them again.
    QCOMPARE(wall.p1 | (wall.p2 << 32), m_cam2);

    // The list is both input and output: the caller fills in the channel id, and the call writes
    // alarmOutState into the same element.
    std::list<CChannelBean> outs(1);
    outs.front().chnId = channel("NVR 01", CHANNEL_TYPE_ALARM_OUT);
    QCOMPARE(lib()->GetAlarmOutputStatus(outs), 0);
    QCOMPARE(outs.front().alarmOutState, int(ALARM_OUT_TRIGGERED));

    // With the preset stored the camera goes there without complaint.
    CResourceBean preset;
    preset.id = 2;
    preset.name = "Dock";
    QCOMPARE(lib()->PtzSetPreset(m_ptz, preset), 0);
    events.clear();
    QCOMPARE(svc::raiseAlarm(501, m_cam1, 2), 0);
    QTRY_COMPARE(events.count(SvcEvent::ALARM_LIVE_VIEW), 1);
    QTRY_COMPARE(events.count(SvcEvent::ALARM_OUTPUT_FAILED), 1);
    QCOMPARE(events.count(SvcEvent::ALARM_PRESET_FAILED), 0);

    // Another type of the same camera has no linkage: nothing happens.
    events.clear();
    QCOMPARE(svc::raiseAlarm(502, m_cam1, 2), 0);
    // A count of 0 is true at once, so waiting for it with QTRY_COMPARE would prove nothing.
    // Delivery is drained first, and then the absence means something.
    lib()->WaitEventsDelivered();
    QCOMPARE(events.count(SvcEvent::ALARM_LIVE_VIEW), 0);
    QCOMPARE(events.count(SvcEvent::WALL_ALARM_CHANNEL), 0);
    CAlarmLinkActCfg none;
    QCOMPARE(lib()->AlarmSetLink(deviceOf(m_cam1), 501, "", none), 0);
}

// For an alarm input the name is part of the key. The same linkage is stored first under a name
// the input does not have, where the alarm finds nothing, and then under its actual name.
void AlarmLinkageTest::linkageOfAnInputFollowsItsName()
{
    LinkRecorder events;
    std::list<CResourceBean> ins;
    QCOMPARE(lib()->DevGetSwitchInList(m_nvr, ins), 0);
    CAlarmLinkActCfg cfg;
    cfg.links[m_cam1] = bean(m_cam1, 10);
    QCOMPARE(lib()->AlarmSetLink(m_nvr, 601, "Some Other Input", cfg), 0);
    QCOMPARE(svc::raiseAlarm(601, m_nvrInput, 1), 0);
    lib()->WaitEventsDelivered();
    QCOMPARE(events.count(SvcEvent::ALARM_LIVE_VIEW), 0);

    // Uses the name the library reports and not a literal, since alarmInputSettings() has renamed
    // the input by now.
    QCOMPARE(lib()->AlarmSetLink(m_nvr, 601, ins.front().name.c_str(), cfg), 0);
    QCOMPARE(svc::raiseAlarm(601, m_nvrInput, 1), 0);
    QTRY_COMPARE(events.count(SvcEvent::ALARM_LIVE_VIEW), 1);
    QCOMPARE(events.of(SvcEvent::ALARM_LIVE_VIEW).front().live.front().first, m_cam1);
}

// The service is stopped through the instance before that instance is deleted.
void AlarmLinkageTest::cleanupTestCase()
{
    lib()->CleanupService();
    CServiceManager::DelInstance();
}

// The test class is declared in a .cpp file, so the moc output is included after it, where the
// whole class is known.
HALVERN_TEST_MAIN(AlarmLinkageTest)
#include "tst_alarm_linkage.moc"
