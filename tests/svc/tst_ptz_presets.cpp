// PTZ presets through the facade: storing, renaming, listing by number and
// deleting per channel, the refusals for channels without PTZ, unknown or
// silent ones and for bad numbers and names, and presets kept over a restart.

#include "library_under_test.h"
#include "service_manager.h"
#include "sim_site.h"
#include "test_env.h"

#include <QSettings>
#include <QtTest>

using HalvernTest::lib;

namespace {

CResourceBean preset(long long id, const std::string& name)
{
    CResourceBean p;
    p.id = id;
    p.name = name;
    return p;
}

using Presets = QList<QPair<qlonglong, QString>>;

// The channel's presets; a failed read shows as one entry holding its code,
// so that comparisons with a list fail, unless the caller takes the code.
Presets listed(CHN_ID chn, int* rc = nullptr)
{
    // The list starts with a stale entry, so a call that returns without emptying it shows up as
    // preset 99. The refusals rely on this: a refused channel has to yield an empty list as well
    // as its code.
    std::list<CResourceBean> list{preset(99, "stale")};
    const int result = lib()->PtzGetPresetList(chn, list);
    Presets out;
    for (const CResourceBean& p : list)
        out.append({p.id, QString::fromStdString(p.name)});
    // A caller that passes rc gets the code there and the list as read. Without rc, a failure such
    // as 8 becomes the entry {-8, "read failed"}, which no expected list holds, so a plain
    // comparison with an empty list can't pass on a failed read.
    if (rc)
        *rc = result;
    else if (result != 0)
        out.append({-result, QStringLiteral("read failed")});
    return out;
}

} // namespace

// The slots run in the order declared and share one started library and one login. Each test
// before the restart deletes what it stored, because the next one compares whole lists. The
// restart test comes last and may leave its presets behind.
class PtzPresetsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void storeRenameListAndDelete();
    void presetsBelongToTheirChannel();
    void refusals_data();
    void refusals();
    void presetsSurviveARestart();
    void cleanupTestCase();

private:
    CHN_ID cameraChannel(const std::string& name);

    CHN_ID m_ptz = -1;  // online PTZ camera
    CHN_ID m_ptz2 = -1; // a second one
    CHN_ID m_offlinePtz = -1;
    CHN_ID m_fixed = -1; // camera without PTZ
    CHN_ID m_door = -1;
};

// Finds a device by its exact name among the encoders and the access devices and returns the first
// channel of the matching kind, a door's or a video one. An unknown name or a device without
// channels gives -1, which initTestCase turns into a failure.
CHN_ID PtzPresetsTest::cameraChannel(const std::string& name)
{
    std::list<long long> ids;
    lib()->DevGetDeviceList(DEVICE_TYPE_ENCODER, ids);
    std::list<long long> doors;
    lib()->DevGetDeviceList(DEVICE_TYPE_ACCESS, doors);
    // Door ids join the camera ids so that one loop and one name comparison serve both kinds.
    ids.insert(ids.end(), doors.begin(), doors.end());
    for (long long id : ids) {
        // A fresh bean for each id, so that nothing from the previous device can match the name.
        CDeviceBean d;
        lib()->DevGetElement(id, d);
        if (d.name != name)
            continue;
        std::list<CChannelBean> chans;
        const tagChannelType type = d.devClass == DEVICE_TYPE_ACCESS ? CHANNEL_TYPE_DOOR
                                                                     : CHANNEL_TYPE_VIDEO;
        lib()->DevGetChannelList(d.id, type, 0, chans);
        return chans.empty() ? -1 : chans.front().chnId;
    }
    return -1;
}

void PtzPresetsTest::initTestCase()
{
    // Every fourth simulated camera has PTZ.
    QSettings ini(HalvernTest::dataDir() + QStringLiteral("simulator.ini"), QSettings::IniFormat);
    // The site is written and synced before StartupService, so the simulator starts with it.
    // Camera 12 is a multiple of four and also the offline one, which makes it a PTZ camera that
    // doesn't answer.
    ini.beginGroup(QStringLiteral("Site"));
    ini.setValue(QStringLiteral("Recorders"), 0);
    ini.setValue(QStringLiteral("Cameras"), 12);
    ini.setValue(QStringLiteral("OfflineCameras"), QStringLiteral("12"));
    ini.endGroup();
    ini.sync();
    QCOMPARE(lib()->StartupService(), 0);
    QCOMPARE(HalvernTest::loginAdmin(), 0);
    m_ptz = cameraChannel("Camera 04");
    m_ptz2 = cameraChannel("Camera 08");
    m_offlinePtz = cameraChannel("Camera 12");
    m_fixed = cameraChannel("Camera 01");
    m_door = cameraChannel("Door Controller");
    // The ids are used unchecked from here on, so a lookup that gave -1 has to stop the run at
    // this point.
    QVERIFY(m_ptz > 0 && m_ptz2 > 0 && m_offlinePtz > 0 && m_fixed > 0 && m_door > 0);
}

void PtzPresetsTest::storeRenameListAndDelete()
{
    QCOMPARE(listed(m_ptz), Presets());

    // Stored as 3, 1, 255 and expected back as 1, 3, 255: the list is in order of number, not of
    // storing. 255 is the highest number taken, and its name has a two-byte character that must
    // come back whole.
    QCOMPARE(lib()->PtzSetPreset(m_ptz, preset(3, "Lobby")), 0);
    QCOMPARE(lib()->PtzSetPreset(m_ptz, preset(1, "Gate")), 0);
    QCOMPARE(lib()->PtzSetPreset(m_ptz, preset(255, "Hof \xc3\xbc")), 0);
    QCOMPARE(listed(m_ptz),
             (Presets{{1, "Gate"}, {3, "Lobby"}, {255, QString::fromUtf8("Hof \xc3\xbc")}}));

    // Storing an existing number renames it in place.
    QCOMPARE(lib()->PtzSetPreset(m_ptz, preset(3, "Yard")), 0);
    QCOMPARE(listed(m_ptz),
             (Presets{{1, "Gate"}, {3, "Yard"}, {255, QString::fromUtf8("Hof \xc3\xbc")}}));

    QCOMPARE(lib()->PtzDelPreset(m_ptz, 3), 0);
    QCOMPARE(listed(m_ptz), (Presets{{1, "Gate"}, {255, QString::fromUtf8("Hof \xc3\xbc")}}));
    QCOMPARE(lib()->PtzDelPreset(m_ptz, 3), int(SvcErr::NOT_FOUND)); // already gone
    QCOMPARE(lib()->PtzDelPreset(m_ptz, 255), 0);
    QCOMPARE(lib()->PtzDelPreset(m_ptz, 1), 0);
    QCOMPARE(listed(m_ptz), Presets());
}

// Both channels use number 1, and deleting it on the second must leave "Gate" on the first. Number
// 2 then exists on the second channel alone, so deleting it on the first has to answer NOT_FOUND.
void PtzPresetsTest::presetsBelongToTheirChannel()
{
    QCOMPARE(lib()->PtzSetPreset(m_ptz, preset(1, "Gate")), 0);
    QCOMPARE(lib()->PtzSetPreset(m_ptz2, preset(1, "Dock")), 0);
    QCOMPARE(lib()->PtzSetPreset(m_ptz2, preset(2, "Ramp")), 0);
    QCOMPARE(lib()->PtzDelPreset(m_ptz2, 1), 0);
    QCOMPARE(listed(m_ptz), (Presets{{1, "Gate"}}));
    QCOMPARE(listed(m_ptz2), (Presets{{2, "Ramp"}}));
    QCOMPARE(lib()->PtzDelPreset(m_ptz, 2), int(SvcErr::NOT_FOUND));
    QCOMPARE(lib()->PtzDelPreset(m_ptz, 1), 0);
    QCOMPARE(lib()->PtzDelPreset(m_ptz2, 2), 0);
}

void PtzPresetsTest::refusals_data()
{
    QTest::addColumn<QString>("channel");
    QTest::addColumn<qlonglong>("number");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("expected");
    // A refused set leaves the list as it was; the same channel's list and
    // delete give the same code when the channel is at fault.
    QTest::newRow("unknown channel") << "unknown" << 1LL << "Gate" << 8;
    QTest::newRow("device id") << "device" << 1LL << "Gate" << 8;
    QTest::newRow("camera without PTZ") << "fixed" << 1LL << "Gate" << 4;
    QTest::newRow("door") << "door" << 1LL << "Gate" << 4;
    QTest::newRow("camera offline") << "offline" << 1LL << "Gate" << 2019;
    QTest::newRow("number 0") << "ptz" << 0LL << "Gate" << 2;
    QTest::newRow("number 256") << "ptz" << 256LL << "Gate" << 2;
    // The number is 4294967297. Cut to 32 bits it would be 1, a valid preset, so the range has to
    // be checked on the full 64-bit value.
    QTest::newRow("number beyond 32 bits") << "ptz" << (1LL << 32) + 1 << "Gate" << 2;
    QTest::newRow("empty name") << "ptz" << 1LL << "" << 2;
    // One character over the limit. The row below has ten characters in twenty bytes and is
    // accepted, so the limit counts characters and not bytes.
    QTest::newRow("eleven characters") << "ptz" << 1LL << "Main Gate 2" << 2;
    QTest::newRow("ten non-ASCII characters")
        << "ptz" << 1LL
        << QString::fromUtf8("\xc3\xa4\xc3\xb6\xc3\xbc\xc3\x9f\xc3\xa9"
                             "\xc3\xa8\xc3\xa0\xc3\xa7\xc3\xb1\xc3\xb8")
        << 0;
}

void PtzPresetsTest::refusals()
{
    QFETCH(QString, channel);
    QFETCH(qlonglong, number);
    QFETCH(QString, name);
    QFETCH(int, expected);
    // Turns the word in the row into a channel id. "unknown" is a well-formed id on a device that
    // doesn't exist, and "device" passes a device's id where a channel's is expected.
    const QMap<QString, CHN_ID> channels{{"unknown", SvcMakeChannelId(9999, 1)},
                                         {"device", SvcDeviceOfChannel(m_ptz)},
                                         {"fixed", m_fixed},
                                         {"door", m_door},
                                         {"offline", m_offlinePtz},
                                         {"ptz", m_ptz}};
    const CHN_ID chn = channels.value(channel);

    QCOMPARE(lib()->PtzSetPreset(chn, preset(number, name.toStdString())), expected);
    // Here the channel is at fault. The delete uses 1, a number within the range, so the code it
    // returns can come from the channel alone.
    if (channel != QLatin1String("ptz")) {
        int rc = -1;
        QCOMPARE(listed(chn, &rc), Presets());
        QCOMPARE(rc, expected);
        QCOMPARE(lib()->PtzDelPreset(chn, 1), expected);
    } else if (expected == 0) {
        QCOMPARE(listed(chn), (Presets{{number, name}}));
        // Deleted again so that the next row starts with an empty list.
        QCOMPARE(lib()->PtzDelPreset(chn, int(number)), 0);
    } else {
        QCOMPARE(listed(chn), Presets());
    }
    // Numbers outside the range are refused before anything is looked up.
    QCOMPARE(lib()->PtzDelPreset(m_ptz, 0), int(SvcErr::INVALID_PARAM));
    QCOMPARE(lib()->PtzDelPreset(m_ptz, 256), int(SvcErr::INVALID_PARAM));
}

void PtzPresetsTest::presetsSurviveARestart()
{
    // Stored as 2 before 1, so the list read after the restart shows the order by number as well
    // as the names. The channel id from before the restart is used again, so it has to stay the
    // same too.
    QCOMPARE(lib()->PtzSetPreset(m_ptz, preset(2, "Lobby")), 0);
    QCOMPARE(lib()->PtzSetPreset(m_ptz, preset(1, "Gate")), 0);
    lib()->CleanupService();
    CServiceManager::DelInstance();
    QCOMPARE(lib()->StartupService(), 0);
    QCOMPARE(HalvernTest::loginAdmin(), 0);
    QCOMPARE(listed(m_ptz), (Presets{{1, "Gate"}, {2, "Lobby"}}));
}

void PtzPresetsTest::cleanupTestCase()
{
    lib()->CleanupService();
    CServiceManager::DelInstance();
}

HALVERN_TEST_MAIN(PtzPresetsTest)
#include "tst_ptz_presets.moc"
