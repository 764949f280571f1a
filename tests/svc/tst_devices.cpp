// Devices and channels through the facade: adding, changing and deleting
// devices with their announcements, channel queries, device clocks and how
// device passwords are kept.

#include "../../svc/src/core/core.h"
#include "../../svc/src/core/device_store.h"
#include "../../svc/src/store/store.h"
#include "event_recorder.h"
#include "library_under_test.h"
#include "service_manager.h"
#include "sim_site.h"
#include "svc_url_opener.h"
#include "test_env.h"

#include <QDateTime>
#include <QDir>
#include <QSettings>
#include <QUrl>
#include <QtTest>

#include <sqlite3.h>

using HalvernTest::lib;

// Runs the device functions of the service against one simulated site and checks them by return
// codes, by reading back and by the events announced. initTestCase writes the site's settings,
// starts the service and looks up three devices whose ids the tests share. A test that adds a
// device first makes its address answer on the simulated network, and deletes the device when
// done. Events arrive on another thread, so tests wait for them before they compare. The slots run
// in the order declared on one service instance, so whatever a test leaves behind is seen by those
// after it.
class DevicesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void addModifyDeleteAnnounceAndCleanUp();
    void addRejectsBadInput_data();
    void addRejectsBadInput();
    void addressForms();
    void namesThatHideTheirText_data();
    void namesThatHideTheirText();
    void channelsTakeTheirDevicesName_data();
    void channelsTakeTheirDevicesName();
    void passwordIsNotStoredInTheClear();
    void channelIdsNameTheirDevice();
    void channelQueriesByTypeAndMask_data();
    void channelQueriesByTypeAndMask();
    void channelListsOfSeveralDevicesAppend();
    void channelsOfMostDevicesReadAsOfEachDevice();
    void channelExtraFieldReadsHoweverWritten_data();
    void channelExtraFieldReadsHoweverWritten();
    void deviceClockAndTimeSettings();
    void statusChangesAnnounceAndReachChannels();
    void onlyDevicesOnTheNetworkAreAdded_data();
    void onlyDevicesOnTheNetworkAreAdded();
    void restartedDeviceGoesAwayAndComesBack();
    void remoteConfigurationOpensTheDevicesPage_data();
    void remoteConfigurationOpensTheDevicesPage();
    void subscriptionHeldElsewhereIsTakenBack();
    void addPastTheChannelLimitIsAnnounced();
    void realSupportStream_data();
    void realSupportStream();
    void subDevicesOfAParent();
    void cleanupTestCase();

private:
    CDeviceBean deviceNamed(const std::string& name);

    // These ids are -1 until initTestCase fills them in. The devices behind them must outlive the
    // single tests, and a test that changes their state has to bring it back.
    long long m_recorder = -1;
    long long m_ptzCamera = -1;
    long long m_offlineCamera = -1;
};

// Reads the encoder devices one by one and returns the first with this exact name. Access devices
// are not searched. Without a match the result is a default bean, which initTestCase tells from a
// hit by its id not being above 0.
CDeviceBean DevicesTest::deviceNamed(const std::string& name)
{
    std::list<long long> ids;
    lib()->DevGetDeviceList(DEVICE_TYPE_ENCODER, ids);
    for (long long id : ids) {
        CDeviceBean d;
        lib()->DevGetElement(id, d);
        if (d.name == name)
            return d;
    }
    return CDeviceBean();
}

void DevicesTest::initTestCase()
{
    QSettings ini(HalvernTest::dataDir() + QStringLiteral("simulator.ini"), QSettings::IniFormat);
    ini.beginGroup(QStringLiteral("Site"));
    ini.setValue(QStringLiteral("Recorders"), 1);
    ini.setValue(QStringLiteral("RecorderChannels"), 4);
    ini.setValue(QStringLiteral("Cameras"), 4);
    ini.setValue(QStringLiteral("OfflineCameras"), QStringLiteral("2"));
    ini.setValue(QStringLiteral("OfflineRecorderChannels"), QString());
    // restartedDeviceGoesAwayAndComesBack waits for this restart to end, so the time has to stay
    // well below its five-second limit.
    ini.setValue(QStringLiteral("RestartSeconds"), 1);
    // addPastTheChannelLimitIsAnnounced has the same 40 written into its sums; change both
    // together.
    ini.setValue(QStringLiteral("MaxChannels"), 40);
    ini.endGroup();
    // This is the address subscriptionHeldElsewhereIsTakenBack gives its door device, so the two
    // must agree.
    ini.setValue(QStringLiteral("Discovery/BoundElsewhere"), QStringLiteral("10.3.0.8"));
    // The values have to be in the file before the service starts on it.
    ini.sync();
    QCOMPARE(lib()->StartupService(), 0);
    QCOMPARE(HalvernTest::loginAdmin(), 0);
    m_recorder = deviceNamed("NVR 01").id;
    m_ptzCamera = deviceNamed("Camera 04").id;
    m_offlineCamera = deviceNamed("Camera 02").id;
    QVERIFY(m_recorder > 0 && m_ptzCamera > 0 && m_offlineCamera > 0);
}

// Follows one recorder from adding to deletion. The stages build on each other: the id set by
// adding is used throughout, and the channels read after adding are the ones looked for once the
// device is gone.
void DevicesTest::addModifyDeleteAnnounceAndCleanUp()
{
    EventRecorder events;
    CDeviceBean d;
    d.name = "Lobby NVR";
    d.address = "192.168.1.200";
    d.port = 8000;
    d.user = "admin";
    d.password = "Lobby-Pw-1";
    d.devClass = DEVICE_TYPE_ENCODER;
    d.kind = DEV_SUB_NVR;
    d.channelCount = 3;
    // Without this the add below would fail with 5042, as for an address where nothing answers.
    HalvernTest::putOnNetwork(QString::fromStdString(d.address));
    // The bean is also output: the service puts the new id in it. With -1 as the group the device
    // lands in the top organisation, which is checked below.
    QCOMPARE(lib()->DevAddElement(d, -1), 0);
    QVERIFY(d.id > 0);
    QTRY_VERIFY(events.has(CEventBean(34, d.id, 0, DEV_SUB_NVR)));

    std::list<CChannelBean> channels;
    QCOMPARE(lib()->DevGetChannelList(d.id, CHANNEL_TYPE_VIDEO, 0, channels), 0);
    QCOMPARE(int(channels.size()), 3);
    std::list<COrgBean> top;
    lib()->OrgGetOrgList(0, top);
    std::list<CDeviceBean> inRoot;
    QCOMPARE(lib()->OrgGetDevList(top.front().id, inRoot), 0);
    QVERIFY(std::any_of(inRoot.begin(), inRoot.end(),
                        [&](const CDeviceBean& x) { return x.id == d.id; }));

    // The same address and port is taken; another port is not.
    CDeviceBean same = d;
    // With the id back at -1 the copy stands for a device not added yet. The check and the add
    // refuse it with different codes, NAME_EXISTS and DEVICE_EXISTS.
    same.id = -1;
    QCOMPARE(lib()->DevCheckExist(same), int(SvcErr::NAME_EXISTS));
    QCOMPARE(lib()->DevAddElement(same, -1), int(SvcErr::DEVICE_EXISTS));
    same.port = 8001;
    QCOMPARE(lib()->DevCheckExist(same), 0);

    // Adding and changing announce the same event, 34 with 0, so the earlier one has to be dropped
    // or it would satisfy the wait below before the change is announced.
    events.clear();
    CDeviceBean changed;
    QCOMPARE(lib()->DevGetElement(d.id, changed), 0);
    changed.name = "Lobby Recorder";
    changed.password.clear(); // keeps the stored password
    QCOMPARE(lib()->DevModifyElement(changed), 0);
    QTRY_VERIFY(events.has(CEventBean(34, d.id, 0, DEV_SUB_NVR)));
    CDeviceBean reread;
    QCOMPARE(lib()->DevGetElement(d.id, reread), 0);
    QCOMPARE(reread.name, std::string("Lobby Recorder"));
    // Shows that the empty password sent with the change did not overwrite the stored one.
    QCOMPARE(reread.password, std::string("Lobby-Pw-1"));

    // Deleting takes the channels out of favourites and history as well.
    long long root = -1;
    lib()->GetCollectRoot(root);
    COrgBean folder;
    folder.parentId = root;
    folder.type = 3;
    folder.name = "Lobby";
    QCOMPARE(lib()->AddOrgInfo(folder), 0);
    QSet<qint64> ids;
    for (const CChannelBean& c : channels)
        ids.insert(c.chnId);
    // The channels go into a favourites folder, and one of them into the history, so that the
    // delete has something to take out of both.
    QCOMPARE(lib()->AvAddChnsByOrg(folder.id, ids), 0);
    std::list<long long> played{channels.front().chnId};
    QCOMPARE(lib()->HisAddHistoryItems(played), 0);

    events.clear();
    QCOMPARE(lib()->DevDelElement(d.id), 0);
    // A deletion is event 34 with 1 in third place, where adding and changing have 0.
    QTRY_VERIFY(events.has(CEventBean(34, d.id, 1, DEV_SUB_NVR)));
    QVERIFY(events.allOffThread(QThread::currentThread()));
    CChannelBean gone;
    QCOMPARE(lib()->GetChnInfo(channels.front().chnId, gone), int(SvcErr::NOT_FOUND));
    QCOMPARE(lib()->DevGetElement(d.id, reread), int(SvcErr::NOT_FOUND));
    std::list<CChannelBean> inFolder;
    // The folder itself outlives the device: the query still succeeds and gives an empty list.
    QCOMPARE(lib()->OrgGetLogicChnList(folder.id, CHANNEL_TYPE_VIDEO, 0, inFolder), 0);
    QVERIFY(inFolder.empty());
    std::list<long long> history;
    lib()->HisGetHistoryList(history);
    QVERIFY(std::find(history.begin(), history.end(), channels.front().chnId) == history.end());
    QCOMPARE(lib()->DevDelElement(d.id), int(SvcErr::NOT_FOUND));
}

// Result 2 stands for input that is refused as such, 8 for an organisation that does not exist.
void DevicesTest::addRejectsBadInput_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<int>("port");
    QTest::addColumn<qlonglong>("group");
    QTest::addColumn<int>("result");
    QTest::newRow("no address") << "  " << 80 << -1LL << 2;
    QTest::newRow("port out of range") << "192.168.1.201" << 70000 << -1LL << 2;
    QTest::newRow("unknown organisation") << "192.168.1.202" << 80 << 99999LL << 8;
    // Regression: any text was stored as an address.
    QTest::newRow("path") << "../../../../tmp/evil" << 80 << -1LL << 2;
    QTest::newRow("100,000 bytes") << QString(100000, QLatin1Char('a')) << 80 << -1LL << 2;
    // The NUL is put in through arg, and toStdString keeps it together with the text behind it, so
    // the service is handed the whole string and not just "cam".
    QTest::newRow("NUL inside") << QStringLiteral("cam%1.local").arg(QChar(0)) << 80 << -1LL << 2;
    // This row and the next would pass as host names if only the rules for labels counted. Text
    // made of numbers and dots must therefore be held to the IPv4 form, without falling back to a
    // name.
    QTest::newRow("IPv4 octet over 255") << "192.168.1.256" << 80 << -1LL << 2;
    QTest::newRow("three octets") << "192.168.1" << 80 << -1LL << 2;
    QTest::newRow("address with port") << "192.168.1.9:80" << 80 << -1LL << 2;
    // A label may have 63 characters, so 64 is the first length that must fail.
    QTest::newRow("label over 63") << QString(64, QLatin1Char('c')) + ".site" << 80 << -1LL << 2;
    QTest::newRow("hyphen at a label's end") << "cam-.site" << 80 << -1LL << 2;
    QTest::newRow("underscore") << "cam_1.site" << 80 << -1LL << 2;
    // "::" may stand only once in an IPv6 address, since two of them leave open how many zero
    // groups each one replaces.
    QTest::newRow("broken IPv6") << "fe80::1::2" << 80 << -1LL << 2;
}

// The counterpart to addRejectsBadInput: host names with and without dots, IPv6 in short and
// IPv4-mapped form, and plain IPv4 are all accepted. Each pass deletes its device again.
void DevicesTest::addressForms()
{
    for (const char* address : {"cam-07.site.example", "Gate1", "fe80::1", "2001:db8::7",
                                "::ffff:10.0.0.9", "10.0.0.9"}) {
        CDeviceBean d;
        d.name = std::string("Form ") + address;
        d.address = address;
        d.port = 8000;
        HalvernTest::putOnNetwork(QString::fromStdString(d.address));
        QVERIFY2(lib()->DevAddElement(d, -1) == 0, address);
        // A change of address is held to the same rule.
        CDeviceBean bad = d;
        bad.address = "../evil";
        QCOMPARE(lib()->DevModifyElement(bad), int(SvcErr::INVALID_PARAM));
        std::list<long long> ids{d.id};
        QCOMPARE(lib()->DevDelElements(ids), 0);
    }
}

void DevicesTest::addRejectsBadInput()
{
    QFETCH(QString, address);
    QFETCH(int, port);
    QFETCH(qlonglong, group);
    QFETCH(int, result);
    // The device count before and after shows that a refused add leaves no half-stored device.
    std::list<long long> before;
    lib()->DevGetDeviceList(DEVICE_TYPE_ENCODER, before);
    CDeviceBean d;
    d.name = "Rejected";
    d.address = address.toStdString();
    d.port = port;
    // Rows expecting 2 leave their address off the network and still get 2, not 5042, so the input
    // is checked before the network is asked. For the organisation row the address must answer, or
    // 5042 could hide the result wanted.
    if (result == 8) // only the organisation is wrong
        HalvernTest::putOnNetwork(address);
    QCOMPARE(lib()->DevAddElement(d, group), result);
    std::list<long long> after;
    lib()->DevGetDeviceList(DEVICE_TYPE_ENCODER, after);
    QCOMPARE(after.size(), before.size());
}

void DevicesTest::namesThatHideTheirText_data()
{
    QTest::addColumn<QString>("name");
    // Regression: each was stored and shown in the lists and the log.
    QTest::newRow("line break") << QStringLiteral("Gate\nDoor");
    QTest::newRow("NUL") << QStringLiteral("Gate%1Door").arg(QChar(0));
    // U+202E makes the text after it run from right to left, so "gpj.exe" would be shown as
    // "exe.jpg".
    QTest::newRow("right-to-left override") << QStringLiteral("Gate\u202Egpj.exe");
    QTest::newRow("tab") << QStringLiteral("Gate\tDoor");
    // U+2028 breaks a line but is not in Unicode's control category, so a test for control
    // characters alone would let it through.
    QTest::newRow("line separator") << QStringLiteral("Gate\u2028Door");
}

// Device and channel names are held to the user names' rule: no control or
// bidirectional-override character.
void DevicesTest::namesThatHideTheirText()
{
    QFETCH(QString, name);
    const std::string bad = name.toStdString();
    CDeviceBean d;
    d.name = bad;
    d.address = "10.46.0.1";
    d.port = 8000;
    // With the address answering, the name is the one thing left to refuse. The second add, with
    // the same bean and a good name, confirms it.
    HalvernTest::putOnNetwork(QString::fromStdString(d.address));
    QCOMPARE(lib()->DevAddElement(d, -1), 2);

    d.name = "Named Gate";
    QCOMPARE(lib()->DevAddElement(d, -1), 0);
    CDeviceBean renamed;
    QCOMPARE(lib()->DevGetElement(d.id, renamed), 0);
    renamed.name = bad;
    renamed.password.clear();
    QCOMPARE(lib()->DevModifyElement(renamed), 2);
    std::list<CChannelBean> channels;
    QCOMPARE(lib()->DevGetChannelList(d.id, CHANNEL_TYPE_VIDEO, 0, channels), 0);
    QVERIFY(!channels.empty());
    // A real channel with nothing but its name changed, so the refusal can only be about the name.
    CChannelBean chn = channels.front();
    chn.name = bad;
    QCOMPARE(lib()->ModifyChnInfo(chn), 2);

    CDeviceBean reread;
    // Read back to show that the refused rename left the stored name as it was.
    QCOMPARE(lib()->DevGetElement(d.id, reread), 0);
    QCOMPARE(reread.name, std::string("Named Gate"));
    std::list<long long> ids{d.id};
    QCOMPARE(lib()->DevDelElements(ids), 0);
}

void DevicesTest::channelsTakeTheirDevicesName_data()
{
    QTest::addColumn<int>("devClass");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("channelType");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("channels");
    QTest::newRow("recorder") << int(DEVICE_TYPE_ENCODER) << int(DEV_SUB_NVR)
                              << int(CHANNEL_TYPE_VIDEO) << "Gate NVR"
                              << QStringList{"Gate NVR CH01", "Gate NVR CH02"};
    // The device's name is text: its "%1" or "%2" takes no channel number.
    QTest::newRow("recorder named with %1")
        << int(DEVICE_TYPE_ENCODER) << int(DEV_SUB_NVR) << int(CHANNEL_TYPE_VIDEO) << "Gate %1"
        << QStringList{"Gate %1 CH01", "Gate %1 CH02"};
    // The trap is filling a pattern such as "%1 Door %2" in two steps. Once the name is in, it
    // reads "Door %2 Door %2", and the number then replaces both markers: "Door 01 Door 01". For
    // "Gate %1" the number would go into the name and leave the channel's own marker unfilled.
    QTest::newRow("door terminal named with %2")
        << int(DEVICE_TYPE_ACCESS) << 12288 << int(CHANNEL_TYPE_DOOR) << "Door %2"
        << QStringList{"Door %2 Door 01", "Door %2 Door 02"};
}

// A new device's channels are named after it.
void DevicesTest::channelsTakeTheirDevicesName()
{
    QFETCH(int, devClass);
    QFETCH(int, kind);
    QFETCH(int, channelType);
    QFETCH(QString, name);
    QFETCH(QStringList, channels);
    CDeviceBean d;
    d.name = name.toStdString();
    static int host = 2; // an address of its own: a failed row leaves its device
    d.address = "10.46.0." + std::to_string(host++);
    d.port = 8000;
    d.devClass = devClass;
    d.kind = kind;
    d.channelCount = 2;
    // The address must answer as the class being added; another class is refused with 5042, as
    // onlyDevicesOnTheNetworkAreAdded shows.
    HalvernTest::putOnNetwork(QString::fromStdString(d.address), devClass);
    QCOMPARE(lib()->DevAddElement(d, -1), 0);
    std::list<CChannelBean> got;
    QCOMPARE(lib()->DevGetChannelList(d.id, tagChannelType(channelType), 0, got), 0);
    QStringList names;
    for (const CChannelBean& c : got)
        names << QString::fromStdString(c.name);
    // Sorted by name to match the expected list, so this test does not depend on the order in
    // which channels are returned.
    names.sort();
    QCOMPARE(names, channels);
    QCOMPARE(lib()->DevDelElement(d.id), 0);
}

// Two demands at once: the password must come back unchanged through the service, and its plain
// bytes must not be found in the database files. The scan runs while the device still exists, so
// its record is there to be searched.
void DevicesTest::passwordIsNotStoredInTheClear()
{
    const std::string secret = "Pw-Marker-7f3a91";
    CDeviceBean d;
    d.name = "Gate Camera";
    d.address = "192.168.1.210";
    d.port = 80;
    d.password = secret;
    HalvernTest::putOnNetwork(QString::fromStdString(d.address));
    QCOMPARE(lib()->DevAddElement(d, -1), 0);
    CDeviceBean back;
    QCOMPARE(lib()->DevGetElement(d.id, back), 0);
    QCOMPARE(back.password, secret);

    QByteArray bytes;
    const QDir dir(HalvernTest::dataDir());
    // The pattern also takes in SQLite's side files, such as a write-ahead log, where a recent
    // write can sit before it reaches the main file.
    for (const QString& name : dir.entryList({QStringLiteral("halvern.db*")}, QDir::Files)) {
        QFile f(dir.filePath(name));
        QVERIFY(f.open(QIODevice::ReadOnly));
        bytes += f.readAll();
    }
    // Guards against an empty pass: with no file found, the search below would succeed without
    // having looked at anything.
    QVERIFY(bytes.size() > 0);
    QVERIFY(!bytes.contains(QByteArray::fromStdString(secret)));
    QCOMPARE(lib()->DevDelElement(d.id), 0);
}

// Checks that a channel id leads back to its device both by SvcDeviceOfChannel and through
// DevGetElement, which accepts a channel id and returns the owning device. A single lookup must
// also give the same channel as the list.
void DevicesTest::channelIdsNameTheirDevice()
{
    std::list<CChannelBean> channels;
    QCOMPARE(lib()->DevGetChannelList(m_recorder, CHANNEL_TYPE_VIDEO, 0, channels), 0);
    QVERIFY(!channels.empty());
    for (const CChannelBean& c : channels) {
        QVERIFY(c.chnId != m_recorder);
        QCOMPARE(SvcDeviceOfChannel(c.chnId), m_recorder);
        QCOMPARE(c.deviceId, m_recorder);
        QCOMPARE(c.deviceKind, int(DEV_SUB_NVR));
        CDeviceBean d;
        QCOMPARE(lib()->DevGetElement(c.chnId, d), 0);
        QCOMPARE(d.id, m_recorder);
        CChannelBean again;
        QCOMPARE(lib()->GetChnInfo(c.chnId, again), 0);
        QCOMPARE(again, c);
    }
    // A device id stands for the device itself.
    CChannelBean whole;
    QCOMPARE(lib()->GetChnInfo(m_offlineCamera, whole), 0);
    QCOMPARE(whole.chnId, m_offlineCamera);
    QCOMPARE(whole.name, std::string("Camera 02"));
    QCOMPARE(whole.stateCode, int(SvcErr::DEVICE_OFFLINE));
    CChannelBean none;
    // The device exists but has no channel 999, and in the next line the device itself is unknown.
    // Both are NOT_FOUND.
    QCOMPARE(lib()->GetChnInfo(SvcMakeChannelId(m_recorder, 999), none), int(SvcErr::NOT_FOUND));
    QCOMPARE(lib()->GetChnInfo(987654, none), int(SvcErr::NOT_FOUND));
}

void DevicesTest::channelQueriesByTypeAndMask_data()
{
    QTest::addColumn<bool>("ptzCamera");
    QTest::addColumn<int>("type");
    QTest::addColumn<uint>("mask");
    QTest::addColumn<int>("count");
    QTest::newRow("video, any mask") << false << 0 << 0u << 4;
    // The recorder's channels lack bit 0x100, as a later row shows, and still all four match a
    // mask with every bit set. A channel therefore need not have all the bits asked for.
    QTest::newRow("video, all bits") << false << 0 << 0xffffffffu << 4;
    QTest::newRow("video, live") << false << 0 << 1u << 4;
    QTest::newRow("video, live or playback") << false << 0 << 3u << 4;
    QTest::newRow("video, PTZ on a recorder") << false << 0 << 0x100u << 0;
    QTest::newRow("video, PTZ on a dome") << true << 0 << 0x100u << 1;
    QTest::newRow("alarm inputs") << false << 2 << 0u << 1;
    QTest::newRow("alarm outputs") << false << 3 << 0u << 1;
    // A type the device does not have gives an empty list with success, not an error.
    QTest::newRow("doors on a recorder") << false << 8 << 0x80u << 0;
}

void DevicesTest::channelQueriesByTypeAndMask()
{
    QFETCH(bool, ptzCamera);
    QFETCH(int, type);
    QFETCH(uint, mask);
    QFETCH(int, count);
    // The list starts with a stray entry, so the count also proves that this form replaces what
    // the list held. The form that fills a map adds to it instead.
    std::list<CChannelBean> channels{CChannelBean()};
    QCOMPARE(lib()->DevGetChannelList(ptzCamera ? m_ptzCamera : m_recorder, tagChannelType(type),
                                      mask, channels),
             0);
    QCOMPARE(int(channels.size()), count);
    // Numbers must rise strictly from above 0, which rules out duplicates as well as a wrong
    // order.
    int number = 0;
    for (const CChannelBean& c : channels) {
        QCOMPARE(c.type, type);
        QVERIFY(c.number > number); // in channel order
        number = c.number;
    }
}

void DevicesTest::channelListsOfSeveralDevicesAppend()
{
    std::map<long long, std::list<CChannelBean>> map;
    // 424242 is no device. In a set it is passed over and the call succeeds, while the form for
    // one device, at the end of this test, returns NOT_FOUND for it.
    const QSet<qint64> ids{m_recorder, m_ptzCamera, 424242};
    QCOMPARE(lib()->DevGetChannelList(ids, CHANNEL_TYPE_VIDEO, 0, map), 0);
    // The size is checked before map[...] is used, because that operator inserts an empty list for
    // a missing key.
    QCOMPARE(int(map.size()), 2);
    QCOMPARE(int(map[m_recorder].size()), 4);
    QCOMPARE(int(map[m_ptzCamera].size()), 1);
    int number = 0;
    for (const CChannelBean& c : map[m_recorder]) {
        QVERIFY(c.number > number); // in channel order, as for one device
        number = c.number;
    }
    // A second type goes into the same map beside the first.
    QCOMPARE(lib()->DevGetChannelList(ids, CHANNEL_TYPE_ALARM_IN, 0, map), 0);
    // The recorder's 4 video channels stay and its 1 alarm input is added behind them, which makes
    // 5.
    QCOMPARE(int(map[m_recorder].size()), 5);
    QCOMPARE(map[m_recorder].back().type, int(CHANNEL_TYPE_ALARM_IN));
    std::list<CChannelBean> none;
    QCOMPARE(lib()->DevGetChannelList(424242, CHANNEL_TYPE_VIDEO, 0, none), int(SvcErr::NOT_FOUND));
}

// A read for most of the site's devices walks the channel table in its own
// order, one for a few looks each device up: both give each device's
// channels alike and by slot, with the device's state on an offline one's,
// also after a channel's slot no longer follows its id.
void DevicesTest::channelsOfMostDevicesReadAsOfEachDevice()
{
    QList<CDeviceBean> devices;
    QCOMPARE(lib()->DevQueryListByType({}, {}, devices), 0);
    QSet<qint64> all;
    for (const CDeviceBean& d : qAsConst(devices))
        all.insert(d.id);
    std::list<CChannelBean> recorder;
    QCOMPARE(lib()->DevGetChannelList(m_recorder, CHANNEL_TYPE_VIDEO, 0, recorder), 0);
    QVERIFY(recorder.size() > 2);
    // Changes the slot directly in the database. The callback's 0 or 1 comes back through write,
    // so the caller can check it like a service result.
    auto setSlot = [&](long long chnId, int slot) {
        return svc::core().store().write([&](sqlite3* db) {
            svc::Statement set(db, "UPDATE channels SET slot = ? WHERE id = ?");
            set.bind(1, slot).bind(2, chnId);
            set.next();
            return set.failed() ? 1 : 0;
        });
    };
    const long long moved = recorder.front().chnId;
    // The first pass reads the site as it was set up. The second puts the recorder's first channel
    // at slot 99, so that reading by id and reading by slot no longer give the same order.
    for (bool slotMoved : {false, true}) {
        if (slotMoved)
            QCOMPARE(setSlot(moved, 99), 0);
        std::map<long long, std::list<CChannelBean>> site;
        QCOMPARE(lib()->DevGetChannelList(all, CHANNEL_TYPE_VIDEO, 0, site), 0);
        std::map<long long, std::list<CChannelBean>> few;
        QCOMPARE(lib()->DevGetChannelList(QSet<qint64>{m_recorder}, CHANNEL_TYPE_VIDEO, 0, few), 0);
        for (const CDeviceBean& d : qAsConst(devices)) {
            std::list<CChannelBean> own;
            QCOMPARE(lib()->DevGetChannelList(d.id, CHANNEL_TYPE_VIDEO, 0, own), 0);
            // A device without such channels gets no list.
            QCOMPARE(site.count(d.id) == 1, !own.empty());
            // Taken only after the count check above, since site[...] would create the missing
            // entry that check looks for.
            const std::list<CChannelBean>& walked = site[d.id];
            QCOMPARE(walked.size(), own.size());
            // The sizes were compared just before, so testing only b for the end is enough to keep
            // both iterators in range.
            for (auto a = walked.cbegin(), b = own.cbegin(); b != own.cend(); ++a, ++b) {
                QCOMPARE(*a, *b);
                // These three fields are compared by themselves, so the test does not depend on
                // the equality operator covering them.
                QCOMPARE(a->deviceKind, b->deviceKind);
                QCOMPARE(a->favourite, b->favourite);
                QCOMPARE(a->regCode, b->regCode);
            }
            if (d.id == m_offlineCamera)
                QVERIFY(!SvcIsOnlineStatus(walked.front().stateCode));
            if (d.id == m_recorder) {
                QCOMPARE(walked == few[m_recorder], true);
                // The moved channel is last in the second pass and not in the first, which proves
                // that the slot decides the order.
                QCOMPARE(walked.back().chnId == moved, slotMoved);
            }
        }
    }
    // Puts the slot back for the tests that follow. The upper 32 bits of a channel id hold its
    // original slot.
    QCOMPARE(setSlot(moved, int(moved >> 32)), 0);
}

// The channel's optional fields are kept as a JSON object beside its columns:
// whatever form the text takes (spaces, escapes, other value kinds, bad
// text), a channel reads as it always has, a value of another kind and bad
// text as the defaults.
void DevicesTest::channelExtraFieldReadsHoweverWritten_data()
{
    QTest::addColumn<QByteArray>("extra");
    QTest::addColumn<int>("ptz");
    QTest::addColumn<int>("ptzSpeed");
    QTest::addColumn<qlonglong>("linkedVideo");
    QTest::addColumn<QString>("regCode");
    QTest::addColumn<int>("alarmKind");
    QTest::addColumn<QString>("fmts");
    QTest::addColumn<int>("fmt");
    QTest::addColumn<int>("audio");
    const QByteArray full = R"({"audio":1,"extAlarmKind":3,"fmt":28,"fmts":[27,28],)"
                            R"("linkedVideo":"42","ptz":1,"ptzSpeed":7,"regCode":"R-1"})";
    QTest::newRow("as written") << full << 1 << 7 << 42LL << "R-1" << 3 << "27,28" << 28 << 1;
    QTest::newRow("spaced") << QByteArray(
        " {\n \"audio\" : 1 , \"extAlarmKind\":3,\"fmt\":28,\"fmts\":[ 27 , 28 ],"
        "\"linkedVideo\":\"42\",\"ptz\":1,\t\"ptzSpeed\":7,\"regCode\":\"R-1\" }\n")
                            << 1 << 7 << 42LL << "R-1" << 3 << "27,28" << 28 << 1;
    // "-0" must read as plain 0, not as the default speed 5, and an empty array is a valid list
    // without entries.
    QTest::newRow("negative and zero")
        << QByteArray(R"({"extAlarmKind":-1,"ptz":0,"ptzSpeed":-0,"fmts":[]})") << 0 << 0 << -1LL
        << "" << -1 << "" << 27 << 0;
    QTest::newRow("escaped text") << QByteArray(R"({"regCode":"A\"B\u0041","ptz":1})") << 1 << 5
                                  << -1LL << "A\"BA" << -1 << "" << 27 << 0;
    QTest::newRow("non-ASCII text") << QByteArray("{\"regCode\":\"Zo\xc3\xab\"}") << 0 << 5 << -1LL
                                    << QString::fromUtf8("Zo\xc3\xab") << -1 << "" << 27 << 0;
    // A number counts as whole by its value, not by its spelling: 1.0 reads as 1 and 27.0 as 27,
    // but 2.5 is no integer and leaves the speed at 5.
    QTest::newRow("fractions") << QByteArray(R"({"ptz":1.0,"ptzSpeed":2.5,"fmts":[27.0]})") << 1
                               << 5 << -1LL << "" << -1 << "27" << 27 << 0;
    // 12345678901 does not fit in 32 bits and must give the default, not a value cut to size. 1e0
    // is a valid way to write 1.
    QTest::newRow("number too big") << QByteArray(R"({"ptz":12345678901,"audio":1e0})") << 0 << 5
                                    << -1LL << "" << -1 << "" << 27 << 1;
    // linkedVideo is kept as a string, so here the bare number 42 is the wrong kind and reads as
    // -1, just as the string "1" does for ptz.
    QTest::newRow("other kinds read as defaults")
        << QByteArray(R"({"ptz":"1","linkedVideo":42,"regCode":7,"ptzSpeed":true,"fmts":"27"})")
        << 0 << 5 << -1LL << "" << -1 << "" << 27 << 0;
    QTest::newRow("unknown nested value")
        << QByteArray(R"({"later":{"a":[1,{"b":null}],"c":"x"},"ptz":1})") << 1 << 5 << -1LL << ""
        << -1 << "" << 27 << 0;
    // Regression: the parser's recursion overflowed the stack.
    QTest::newRow("nested without end") << "{\"ptz\":1,\"later\":" + QByteArray(1000000, '[') + "}"
                                        << 0 << 5 << -1LL << "" << -1 << "" << 27 << 0;
    // Depth alone is no error: 40 closed levels are skipped and ptz still reads as 1. In the row
    // before, ptz comes ahead of the fault and yet reads as 0, because bad text is rejected as a
    // whole.
    QTest::newRow("nested deep but whole")
        << "{\"ptz\":1,\"later\":" + QByteArray(40, '[') + QByteArray(40, ']') + "}" << 1 << 5
        << -1LL << "" << -1 << "" << 27 << 0;
    QTest::newRow("leading zero is bad text")
        << QByteArray(R"({"ptz":01})") << 0 << 5 << -1LL << "" << -1 << "" << 27 << 0;
    // Only the closing brace is missing. All the fields before it are complete, but none of them
    // may be used.
    QTest::newRow("cut short") << full.left(full.size() - 1) << 0 << 5 << -1LL << "" << -1 << ""
                               << 27 << 0;
    QTest::newRow("trailing text") << full + "x" << 0 << 5 << -1LL << "" << -1 << "" << 27 << 0;
    QTest::newRow("not an object")
        << QByteArray("[1,2,3]") << 0 << 5 << -1LL << "" << -1 << "" << 27 << 0;
    QTest::newRow("empty object") << QByteArray("{}") << 0 << 5 << -1LL << "" << -1 << "" << 27
                                  << 0;
}

void DevicesTest::channelExtraFieldReadsHoweverWritten()
{
    QFETCH(QByteArray, extra);
    QFETCH(int, ptz);
    QFETCH(int, ptzSpeed);
    QFETCH(qlonglong, linkedVideo);
    QFETCH(QString, regCode);
    QFETCH(int, alarmKind);
    QFETCH(QString, fmts);
    QFETCH(int, fmt);
    QFETCH(int, audio);
    std::list<CChannelBean> before;
    QCOMPARE(lib()->DevGetChannelList(m_recorder, CHANNEL_TYPE_VIDEO, 0, before), 0);
    QVERIFY(!before.empty());
    const long long chnId = before.front().chnId;
    std::string kept;
    // With old given, the present text is read and the new one written in the same store write;
    // the restoring call passes nullptr. A channel that is not found gives 1 and nothing is
    // changed.
    auto setExtra = [&](const QByteArray& text, std::string* old) {
        return svc::core().store().write([&](sqlite3* db) {
            if (old) {
                svc::Statement get(db, "SELECT extra FROM channels WHERE id = ?");
                get.bind(1, chnId);
                if (!get.next())
                    return 1;
                *old = get.text(0);
            }
            svc::Statement set(db, "UPDATE channels SET extra = ? WHERE id = ?");
            set.bind(1, text.toStdString()).bind(2, chnId);
            set.next();
            return set.failed() ? 1 : 0;
        });
    };
    QCOMPARE(setExtra(extra, &kept), 0);
    std::map<long long, std::list<CChannelBean>> map;
    // The results of both reads are held back and checked only after the original text is
    // restored. A failing QCOMPARE leaves the function at once, and the row's text would then stay
    // for the next row.
    const int rc = lib()->DevGetChannelList(QSet<qint64>{m_recorder}, CHANNEL_TYPE_VIDEO, 0, map);
    CChannelBean one;
    const int oneRc = lib()->GetChnInfo(chnId, one);
    QCOMPARE(setExtra(QByteArray::fromStdString(kept), nullptr), 0);
    QCOMPARE(rc, 0);
    QCOMPARE(oneRc, 0);
    QVERIFY(!map[m_recorder].empty());
    const CChannelBean& c = map[m_recorder].front();
    QCOMPARE(c.chnId, chnId);
    QCOMPARE(c.ptzFlag, ptz);
    QCOMPARE(c.ptzSpeed, ptzSpeed);
    QCOMPARE(qlonglong(c.linkedVideo), linkedVideo);
    QCOMPARE(QString::fromStdString(c.regCode), regCode);
    QCOMPARE(c.extAlarmKind, alarmKind);
    QStringList fmtList;
    for (int f : c.videoFmts)
        fmtList << QString::number(f);
    QCOMPARE(fmtList.join(QLatin1Char(',')), fmts);
    QCOMPARE(c.curVideoFmt, fmt);
    QCOMPARE(c.audio, audio);
    // Bad text in the extra field must not affect what is kept in the channel's own columns.
    QCOMPARE(c.name, before.front().name);
    // The lookup of one channel and the read for a set of devices must treat the text alike.
    QCOMPARE(one, c);
}

// Covers time settings and clock for the recorder, an offline camera and an unknown id. A channel
// id is accepted for the settings and gives those of its device.
void DevicesTest::deviceClockAndTimeSettings()
{
    CDevTimeCfg cfg;
    QCOMPARE(lib()->DevGetTimeCfg(m_recorder, cfg), 0);
    QVERIFY(cfg.IsValid());
    std::list<CChannelBean> channels;
    lib()->DevGetChannelList(m_recorder, CHANNEL_TYPE_VIDEO, 0, channels);
    CDevTimeCfg viaChannel;
    QCOMPARE(lib()->DevGetTimeCfg(channels.front().chnId, viaChannel), 0);
    QCOMPARE(viaChannel, cfg);
    CDevTimeCfg unknown;
    QCOMPARE(lib()->DevGetTimeCfg(424242, unknown), int(SvcErr::NOT_FOUND));

    const qint64 now = QDateTime::currentSecsSinceEpoch();
    // The clock is returned as a plain value, with 0 for "no answer". Before the sync it may be up
    // to 120 seconds off, afterwards only 2.
    const N_TIME_T before = lib()->DevGetCurrentTime(m_recorder);
    QVERIFY(before != 0);
    QVERIFY(qAbs(before - now) <= 120);
    QCOMPARE(lib()->DevSyncTime(m_recorder), 0);
    QVERIFY(qAbs(lib()->DevGetCurrentTime(m_recorder) - QDateTime::currentSecsSinceEpoch()) <= 2);

    // A device that does not answer has no clock to read or set.
    QCOMPARE(lib()->DevGetCurrentTime(m_offlineCamera), N_TIME_T(0));
    QCOMPARE(lib()->DevSyncTime(m_offlineCamera), int(SvcErr::DEVICE_OFFLINE));
    QCOMPARE(lib()->DevSyncTime(424242), int(SvcErr::NOT_FOUND));
}

// Sets the recorder's status in the core, the way a change on the network would arrive, and
// follows it to the events and to the channels' states. The recorder has to be online again at the
// end, as later tests use it.
void DevicesTest::statusChangesAnnounceAndReachChannels()
{
    EventRecorder events;
    QCOMPARE(svc::setDeviceStatus(m_recorder, 2019), 0);
    QTRY_VERIFY(events.has(CEventBean(35, m_recorder)));
    const int status = events.indexOf(CEventBean(0, m_recorder, 2019));
    // The status event must come before event 35. Waiting for the later of the two above means
    // both have arrived when their places are compared.
    QVERIFY(status >= 0 && status < events.indexOf(CEventBean(35, m_recorder)));
    std::list<CChannelBean> channels;
    lib()->DevGetChannelList(m_recorder, CHANNEL_TYPE_VIDEO, 0, channels);
    for (const CChannelBean& c : channels)
        QCOMPARE(c.stateCode, int(SvcErr::DEVICE_OFFLINE));

    // Back on line, each channel shows its own state again; an unchanged
    // status announces nothing.
    QCOMPARE(svc::setDeviceStatus(m_recorder, 0), 0);
    QCOMPARE(svc::setDeviceStatus(m_recorder, 0), 0);
    QTRY_VERIFY(events.has(CEventBean(0, m_recorder, 0)));
    // One event 35 for going offline and one for coming back. The repeated 0 must not add a third.
    QTRY_COMPARE(events.count(35), 2);
    // An event too many could still be on its way, so everything is delivered before the exact
    // count is taken.
    lib()->WaitEventsDelivered();
    QCOMPARE(events.count(0), 2);
    lib()->DevGetChannelList(m_recorder, CHANNEL_TYPE_VIDEO, 0, channels);
    for (const CChannelBean& c : channels)
        QCOMPARE(c.stateCode, 0);
    QCOMPARE(svc::setDeviceStatus(424242, 0), 8);

    // A refresh announces the device's present state for the trees to follow.
    events.clear();
    QCOMPARE(lib()->DevRefreshElements(m_offlineCamera), 0);
    QTRY_VERIFY(events.has(CEventBean(35, m_offlineCamera)));
    QVERIFY(events.has(CEventBean(0, m_offlineCamera, 2019)));
    QCOMPARE(events.count(0), 1);
    QCOMPARE(lib()->DevRefreshElements(424242), int(SvcErr::NOT_FOUND));
}

// The class that answers at the address must be the class being added; a mismatch gives the same
// 5042 as silence.
void DevicesTest::onlyDevicesOnTheNetworkAreAdded_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<int>("onNetworkAs"); // -1: nothing answers there
    QTest::addColumn<int>("devClass");
    QTest::addColumn<int>("result");
    QTest::newRow("nothing answers") << "10.44.0.1" << -1 << 0 << 5042;
    QTest::newRow("a decoder, added as a camera") << "10.44.0.2" << 1 << 0 << 5042;
    QTest::newRow("a camera on the network") << "10.44.0.3" << 0 << 0 << 0;
    QTest::newRow("an access device") << "10.44.0.4" << 8 << 8 << 0;
    // The test puts nothing at this address, hence -1. The simulated site's own discovery already
    // has a decoder there.
    QTest::newRow("a discovered decoder, added as a camera") << "192.168.0.201" << -1 << 0 << 5042;
}

void DevicesTest::onlyDevicesOnTheNetworkAreAdded()
{
    QFETCH(QString, address);
    QFETCH(int, onNetworkAs);
    QFETCH(int, devClass);
    QFETCH(int, result);
    if (onNetworkAs >= 0)
        HalvernTest::putOnNetwork(address, onNetworkAs);
    EventRecorder events;
    std::list<long long> before;
    lib()->DevGetDeviceList(tagDeviceType(devClass), before);
    CDeviceBean d;
    d.address = address.toStdString();
    d.port = 80;
    d.devClass = devClass;
    d.kind = -1;
    QCOMPARE(lib()->DevAddElement(d, -1), result);
    std::list<long long> after;
    lib()->DevGetDeviceList(tagDeviceType(devClass), after);
    // The count rises by exactly one on success and stays the same on refusal.
    QCOMPARE(after.size(), before.size() + (result == 0 ? 1 : 0));
    if (result == 0) {
        QTRY_VERIFY(events.count(34) > 0);
        QCOMPARE(lib()->DevDelElement(d.id), 0);
    } else {
        // That no event came can only be told once all pending ones are delivered; a wait for a
        // condition would prove nothing here.
        lib()->WaitEventsDelivered();
        QCOMPARE(events.count(34), 0);
    }
}

// The device is offline as soon as the restart call returns, while the matching event follows on
// its own. The test ends only when the camera answers again, since realSupportStream needs it
// online.
void DevicesTest::restartedDeviceGoesAwayAndComesBack()
{
    EventRecorder events;
    std::list<long long> ids{m_ptzCamera};
    QCOMPARE(lib()->DevRebootSystem(ids), 0);
    CDeviceBean d;
    QCOMPARE(lib()->DevGetElement(m_ptzCamera, d), 0);
    QVERIFY(!SvcIsOnlineStatus(d.status));
    QTRY_VERIFY(events.has(CEventBean(0, m_ptzCamera, 2019)));
    // A second restart while it is away, and one of an offline device, fail.
    QCOMPARE(lib()->DevRebootSystem(ids), int(SvcErr::DEVICE_OFFLINE));
    std::list<long long> offline{m_offlineCamera};
    QCOMPARE(lib()->DevRebootSystem(offline), int(SvcErr::DEVICE_OFFLINE));
    std::list<long long> unknown{987654};
    QCOMPARE(lib()->DevRebootSystem(unknown), int(SvcErr::NOT_FOUND));
    // It answers again after the site's restart time (one second here).
    QTRY_VERIFY_WITH_TIMEOUT(events.has(CEventBean(0, m_ptzCamera, 0)), 5000);
    QCOMPARE(lib()->DevGetElement(m_ptzCamera, d), 0);
    QCOMPARE(d.status, 0);
}

namespace {
// Stands in for the opener of web pages: it keeps the addresses in a list, opens nothing and
// reports success. It installs itself when built and removes itself when destroyed, so that no
// pointer to a dead object stays installed.
class RecordingOpener : public SvcUrlOpener
{
public:
    RecordingOpener() { SvcUrlOpener::Install(this); }
    ~RecordingOpener() override { SvcUrlOpener::Install(nullptr); }
    bool Open(const QUrl& url) override
    {
        opened << url.toString();
        return true;
    }
    QStringList opened;
};
} // namespace

// The devices page is opened only for the row with an IPv4 address and a port above 0. The other
// devices can still be added; just opening their page is refused.
void DevicesTest::remoteConfigurationOpensTheDevicesPage_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<int>("port");
    QTest::addColumn<QString>("opened"); // empty: refused with 2
    QTest::newRow("IPv4 and port") << "10.45.0.1" << 8080 << "http://10.45.0.1:8080";
    QTest::newRow("domain name") << "cam.example" << 80 << "";
    QTest::newRow("IPv6") << "fe80::9" << 80 << "";
    QTest::newRow("port 0") << "10.45.0.2" << 0 << "";
}

void DevicesTest::remoteConfigurationOpensTheDevicesPage()
{
    QFETCH(QString, address);
    QFETCH(int, port);
    QFETCH(QString, opened);
    HalvernTest::putOnNetwork(address);
    CDeviceBean d;
    d.address = address.toStdString();
    d.port = port;
    QCOMPARE(lib()->DevAddElement(d, -1), 0);
    // Lives for one row only, so the list starts empty and holds what this row's call opened.
    RecordingOpener opener;
    QCOMPARE(lib()->DevGotoRemoteConfig(d.id, 0), opened.isEmpty() ? 2 : 0);
    // A refusal must also leave the list empty, so a page opened in spite of the error code is
    // caught.
    QCOMPARE(opener.opened, opened.isEmpty() ? QStringList() : QStringList{opened});
    QCOMPARE(lib()->DevDelElement(d.id), 0);
}

// The site's settings name this address as bound elsewhere, so adding succeeds but is followed by
// event 106 with 5116, and the device is left at ONLINE_SUBSCRIBED. DevBindPersonCheckNotify then
// takes the subscription over and the status becomes 0.
void DevicesTest::subscriptionHeldElsewhereIsTakenBack()
{
    EventRecorder events;
    HalvernTest::putOnNetwork(QStringLiteral("10.3.0.8"), DEVICE_TYPE_ACCESS);
    CDeviceBean door;
    door.address = "10.3.0.8";
    door.port = 8000;
    door.devClass = DEVICE_TYPE_ACCESS;
    door.kind = 12288;
    QCOMPARE(lib()->DevAddElement(door, -1), 0);
    QTRY_VERIFY(events.has(CEventBean(106, door.id, 5116)));
    CDeviceBean stored;
    QCOMPARE(lib()->DevGetElement(door.id, stored), 0);
    QCOMPARE(stored.status, int(SvcErr::ONLINE_SUBSCRIBED));
    QCOMPARE(lib()->DevBindPersonCheckNotify(door.id), 0);
    QTRY_VERIFY(events.has(CEventBean(0, door.id, 0)));
    QCOMPARE(lib()->DevGetElement(door.id, stored), 0);
    QCOMPARE(stored.status, 0);
    // Only access devices hold such a subscription.
    QCOMPARE(lib()->DevBindPersonCheckNotify(m_recorder), int(SvcErr::NOT_SUPPORTED));
    QCOMPARE(lib()->DevDelElement(door.id), 0);
}

void DevicesTest::addPastTheChannelLimitIsAnnounced()
{
    // The site binds 40 video channels at most, the face terminal's camera
    // among them.
    int bound = 0;
    // The channels in use are counted rather than assumed, over encoders and access devices alike,
    // so the sums hold whatever the site contains. With 9 in use, for example, the recorder below
    // gets 31 and the camera brings the 41st channel.
    std::list<long long> ids;
    lib()->DevGetDeviceList(DEVICE_TYPE_ENCODER, ids);
    std::list<long long> access;
    lib()->DevGetDeviceList(DEVICE_TYPE_ACCESS, access);
    ids.insert(ids.end(), access.begin(), access.end());
    for (long long id : ids) {
        std::list<CChannelBean> chans;
        lib()->DevGetChannelList(id, CHANNEL_TYPE_VIDEO, 0, chans);
        bound += int(chans.size());
    }
    QVERIFY(bound < 40);
    EventRecorder events;
    HalvernTest::putOnNetwork(QStringLiteral("10.46.0.1"));
    CDeviceBean nvr;
    nvr.address = "10.46.0.1";
    nvr.kind = DEV_SUB_NVR;
    nvr.channelCount = 40 - bound; // exactly up to the limit
    QCOMPARE(lib()->DevAddElement(nvr, -1), 0);
    // Once this add has been announced, the absence of event 110 shows that reaching the limit
    // exactly is still allowed.
    QTRY_VERIFY(events.has(CEventBean(34, nvr.id, 0, DEV_SUB_NVR)));
    QCOMPARE(events.count(110), 0);
    HalvernTest::putOnNetwork(QStringLiteral("10.46.0.2"));
    CDeviceBean camera;
    camera.address = "10.46.0.2";
    // Going past the limit does not make the add fail: it returns 0, and event 110 is the sign
    // that the limit was passed.
    QCOMPARE(lib()->DevAddElement(camera, -1), 0);
    QTRY_COMPARE(events.count(110), 1);
    QCOMPARE(lib()->DevDelElement(nvr.id), 0);
    QCOMPARE(lib()->DevDelElement(camera.id), 0);
}

// "asked" is the stream passed in and "stream" the value the call leaves in the same variable. 255
// asks for an automatic choice and gives 1. A stream the recorder lacks falls back from 2 to 1,
// while a refusal leaves the number as it was, as 7 stays 7.
void DevicesTest::realSupportStream_data()
{
    QTest::addColumn<QString>("device");
    QTest::addColumn<int>("asked");
    QTest::addColumn<bool>("offered");
    QTest::addColumn<int>("stream");

    QTest::newRow("camera, third") << "Camera 04" << 2 << true << 2;
    QTest::newRow("camera, automatic") << "Camera 04" << 255 << true << 1;
    QTest::newRow("recorder lacks the third") << "NVR 01" << 2 << true << 1;
    QTest::newRow("recorder, main") << "NVR 01" << 0 << true << 0;
    QTest::newRow("off line") << "Camera 02" << 0 << false << 0;
    QTest::newRow("no such stream") << "Camera 04" << 7 << false << 7;
}

void DevicesTest::realSupportStream()
{
    QFETCH(QString, device);
    QFETCH(int, asked);
    QFETCH(bool, offered);
    QFETCH(int, stream);
    std::list<CChannelBean> channels;
    QCOMPARE(lib()->DevGetChannelList(deviceNamed(device.toStdString()).id, CHANNEL_TYPE_VIDEO, 0,
                                      channels),
             0);
    QVERIFY(!channels.empty());
    CChannelBean channel = channels.front();
    int s = asked;
    QCOMPARE(lib()->GetRealSupportStream(channel, s), offered);
    QCOMPARE(s, stream);
}

void DevicesTest::subDevicesOfAParent()
{
    QList<long long> added;
    for (int i = 0; i < 3; ++i) {
        CDeviceBean d;
        d.name = "Sub " + std::to_string(i);
        d.address = "192.168.7." + std::to_string(10 + i);
        d.port = 80;
        d.user = "admin";
        d.password = "Sub-Pw-123";
        d.devClass = DEVICE_TYPE_ENCODER;
        d.kind = 36865;
        d.channelCount = 1;
        // The first two go under the recorder and the third under a camera, so a list that ignored
        // the parent would come out one too long.
        d.parentId = i < 2 ? m_recorder : m_ptzCamera;
        HalvernTest::putOnNetwork(QString::fromStdString(d.address));
        QCOMPARE(lib()->DevAddElement(d, -1), 0);
        added << d.id;
    }
    std::list<CDeviceBean> subs;
    QCOMPARE(lib()->GetSubDevList(m_recorder, subs), 0);
    QList<long long> ids;
    for (const CDeviceBean& d : subs)
        ids << d.id;
    // The list must hold exactly the recorder's two devices, in the order they were added.
    QCOMPARE(ids, (QList<long long>{added[0], added[1]}));
    // The devices were added with a password, but the list of sub-devices does not hand it out.
    QVERIFY(subs.front().password.empty());
    // The list still holds the recorder's two devices here, so the empty result shows that the
    // call clears it. A device without sub-devices is a success, while the id 0 below is refused.
    QCOMPARE(lib()->GetSubDevList(m_offlineCamera, subs), 0);
    QVERIFY(subs.empty());
    QCOMPARE(lib()->GetSubDevList(0, subs), int(SvcErr::INVALID_PARAM));
    for (long long id : added)
        lib()->DevDelElement(id);
}

void DevicesTest::cleanupTestCase()
{
    CServiceManager::DelInstance();
}

HALVERN_TEST_MAIN(DevicesTest)
#include "tst_devices.moc"
