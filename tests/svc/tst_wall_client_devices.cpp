// What the wall-client device manager asks of the library: the blocking
// search with its range and added marks, GB28181 devices known by their
// device ID, the reach fields of a device stored and read back, the
// connection state that follows the simulated device, and the encoding
// device limit of simulator.ini.

#include "event_recorder.h"
#include "library_under_test.h"
#include "service_manager.h"
#include "sim_site.h"
#include "test_env.h"

#include <QSettings>
#include <QtTest>

using HalvernTest::lib;

namespace {

// Runs one blocking DevDiscovery over the given range and returns what it found. The code goes to
// rc only when a caller passes one; without it a refused search looks the same as an empty
// network.
std::list<CDiscoveryBean> search(const std::string& start, const std::string& end,
                                 int* rc = nullptr)
{
    DevSearchCond cond;
    cond.startIp = start;
    cond.endIp = end;
    std::list<CDiscoveryBean> found;
    const int result = lib()->DevDiscovery(cond, found);
    if (rc)
        *rc = result;
    return found;
}

// The result points into the list that was passed in, so it is valid only while that list lives
// and is not assigned again. Found GB28181 devices have an empty address and cannot be reached
// this way.
const CDiscoveryBean* foundAt(const std::list<CDiscoveryBean>& found, const std::string& address)
{
    for (const CDiscoveryBean& b : found)
        if (b.address == address)
            return &b;
    return nullptr;
}

// Turns a search result into a bean ready for DevAddElement. A GB28181 result has no address, so
// its name is built from the device ID, and that ID is what identifies it when it is added.
CDeviceBean fromFound(const CDiscoveryBean& b, const std::string& password)
{
    CDeviceBean d;
    d.name = lib()->MakeupDevCamName(1, b.model, b.address.empty() ? b.deviceId : b.address);
    d.address = b.address;
    d.port = b.port;
    d.kind = b.kind;
    d.deviceId = b.deviceId;
    d.model = b.model;
    d.protocol = b.protocol;
    d.user = "admin";
    d.password = password;
    return d;
}

} // namespace

class WallClientDevicesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The limit of 7 is reached in encodingDeviceLimitFromSettings, and
        // connectionStateFollowsDevice relies on Camera 02 not answering.
        HalvernTest::writeSite(
            {{"Recorders", 0}, {"Cameras", 3}, {"OfflineCameras", "2"}, {"MaxEncodingDevices", 7}});
        QSettings ini(HalvernTest::dataDir() + QStringLiteral("simulator.ini"),
                      QSettings::IniFormat);
        ini.beginGroup(QStringLiteral("Discovery"));
        ini.setValue(QStringLiteral("Cameras"), 3);
        ini.setValue(QStringLiteral("Recorders"), 1);
        ini.setValue(QStringLiteral("Gb28181Devices"), 2);
        ini.endGroup();
        // The object lives until the end of the function, so without this sync the Discovery
        // values could reach the disk only after StartupService has run.
        ini.sync();
        QCOMPARE(lib()->StartupService(), 0);
        QCOMPARE(HalvernTest::loginAdmin(), 0);
    }

    void cleanupTestCase() { CServiceManager::DelInstance(); }

    // The whole network without a range, one block with one; GB28181 devices
    // answer only the search without a range, by device ID and no address.
    void searchRange_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<int>("addressed");
        QTest::addColumn<int>("gb");
        QTest::newRow("no range") << "0"
                                  << "0" << 6 << 2; // 3 cameras, recorder, decoder, access
        // Both ends belong to the range: .101 to .102 gives two devices, and the next row gives
        // one for a range whose ends are equal.
        QTest::newRow("two cameras") << "192.168.0.101"
                                     << "192.168.0.102" << 2 << 0;
        QTest::newRow("one address") << "192.168.0.181"
                                     << "192.168.0.181" << 1 << 0;
        // A valid range that holds nothing is a success with an empty list, not an error.
        QTest::newRow("nothing there") << "10.9.9.1"
                                       << "10.9.9.9" << 0 << 0;
    }
    void searchRange()
    {
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(int, addressed);
        QFETCH(int, gb);
        int rc = -1;
        const auto found = search(start.toStdString(), end.toStdString(), &rc);
        QCOMPARE(rc, 0);
        int withAddress = 0;
        int withId = 0;
        for (const CDiscoveryBean& b : found) {
            // Each found device must have either an address or a device ID, never both and never
            // neither. The two counters depend on that split.
            if (b.deviceId.empty()) {
                ++withAddress;
                QVERIFY(!b.address.empty());
            } else {
                ++withId;
                QVERIFY(b.address.empty());
                QCOMPARE(b.protocol, 2);
                QCOMPARE(b.kind, int(DEV_SUB_IPC));
            }
        }
        QCOMPARE(withAddress, addressed);
        QCOMPARE(withId, gb);
    }

    // "0" means no range only when it stands on both sides; beside a real address it is refused,
    // like an end below its start or an address with three parts.
    void searchRefusesBadRange_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::newRow("end below start") << "192.168.0.105"
                                         << "192.168.0.104";
        QTest::newRow("not an address") << "192.168.0"
                                        << "192.168.0.9";
        QTest::newRow("one side 0") << "0"
                                    << "192.168.0.9";
    }
    void searchRefusesBadRange()
    {
        QFETCH(QString, start);
        QFETCH(QString, end);
        int rc = 0;
        const auto found = search(start.toStdString(), end.toStdString(), &rc);
        QCOMPARE(rc, int(SvcErr::INVALID_PARAM));
        QVERIFY(found.empty());
    }

    // The found devices say what they are; the added mark follows the site,
    // by address for addressed devices and by device ID for GB28181 ones.
    void addedMarksAndReachFieldsRoundTrip()
    {
        auto found = search("0", "0");
        const CDiscoveryBean* nvr = foundAt(found, "192.168.0.181");
        QVERIFY(nvr);
        QCOMPARE(nvr->kind, int(DEV_SUB_NVR));
        QCOMPARE(nvr->devClass, int(DEVICE_TYPE_ENCODER));
        QVERIFY(!nvr->added);
        const std::string pw = HalvernTest::deviceFactoryPassword().toStdString();

        CDeviceBean cam = fromFound(*foundAt(found, "192.168.0.101"), pw);
        // These four values are compared again after DevGetElement, so they have to pass through
        // the store rather than stay in this bean.
        cam.transport = 1;
        cam.initTransport = 1;
        cam.initGbTransport = 1;
        cam.ptzMode = 2;
        // Created before the add, so that the event it raises cannot be missed.
        EventRecorder events;
        QCOMPARE(lib()->DevAddElement(cam, -1), 0);
        QTRY_VERIFY(events.count(SvcEvent::DEVICE_LIST_CHANGED) > 0);
        // Events arrive on a thread other than the test's, which is why the tests wait with QTRY
        // macros instead of checking a count once.
        QVERIFY(events.seen().front().thread != QThread::currentThread());

        // Keeps the last of the two GB28181 devices. The other one stays off the site, to show
        // later that its mark remains unset.
        CDiscoveryBean gbFound;
        for (const CDiscoveryBean& b : found)
            if (!b.deviceId.empty())
                gbFound = b;
        CDeviceBean gb = fromFound(gbFound, pw);
        gb.address = "0.0.0.0"; // the form's hidden address
        QCOMPARE(lib()->DevAddElement(gb, -1), 0);

        CDeviceBean back;
        // DevAddElement has written the new ID into the bean passed to it, which is how the device
        // is found again here.
        QCOMPARE(lib()->DevGetElement(cam.id, back), 0);
        QCOMPARE(back.transport, 1);
        QCOMPARE(back.initTransport, 1);
        QCOMPARE(back.initGbTransport, 1);
        QCOMPARE(back.ptzMode, 2);
        QCOMPARE(back.protocol, 0);
        QCOMPARE(back.connState, 0);
        QCOMPARE(lib()->DevGetElement(gb.id, back), 0);
        QCOMPARE(back.deviceId, gbFound.deviceId);
        QCOMPARE(back.protocol, 2);
        QVERIFY(back.address.empty());

        // Assigning the list ends the life of the nvr pointer taken from the first search.
        found = search("0", "0");
        QVERIFY(foundAt(found, "192.168.0.101")->added);
        QVERIFY(!foundAt(found, "192.168.0.102")->added);
        for (const CDiscoveryBean& b : found)
            if (!b.deviceId.empty())
                QCOMPARE(b.added, b.deviceId == gbFound.deviceId);

        // Held: the same device ID or address again.
        CDeviceBean probe;
        probe.deviceId = gbFound.deviceId;
        probe.kind = -1;
        QCOMPARE(lib()->DevCheckExist(probe), int(SvcErr::NAME_EXISTS));
        // This bean has an empty address, so the device ID alone has to cause the refusal.
        CDeviceBean again = fromFound(gbFound, pw);
        QCOMPARE(lib()->DevAddElement(again, -1), int(SvcErr::NAME_EXISTS));
    }

    // A GB28181 device that is not on the platform, or has no device ID, is
    // refused.
    void gbWithoutDevice()
    {
        CDeviceBean d;
        d.protocol = 2;
        d.name = "nobody";
        d.user = "admin";
        d.password = "x";
        QCOMPARE(lib()->DevAddElement(d, -1), int(SvcErr::INVALID_PARAM));
        // Now the ID is filled in but belongs to no simulated device. The test asks only for a
        // failure, not for a particular code.
        d.deviceId = "34020000001329999999";
        QVERIFY(lib()->DevAddElement(d, -1) != 0);
    }

    // Connected, refused credentials and no answer, as the simulated devices
    // behave; a status change is announced with event 0.
    void connectionStateFollowsDevice()
    {
        const long long offline = HalvernTest::deviceNamed("Camera 02");
        QVERIFY(offline > 0);
        CDeviceBean d;
        QCOMPARE(lib()->DevGetElement(offline, d), 0);
        QCOMPARE(d.connState, 5);

        const auto found = search("192.168.0.102", "192.168.0.102");
        QCOMPARE(int(found.size()), 1);
        const std::string pw = HalvernTest::deviceFactoryPassword().toStdString();
        CDeviceBean cam = fromFound(found.front(), pw);
        QCOMPARE(lib()->DevAddElement(cam, -1), 0);
        // The state is read once, without waiting, so an add or a modify has to settle the
        // connection before it returns.
        QCOMPARE(lib()->DevGetElement(cam.id, d), 0);
        QCOMPARE(d.connState, 0);

        EventRecorder events;
        // The bean was just read back from the library, so the password is the only thing this
        // edit changes. The prefix makes it differ from the factory password whatever that is.
        d.password = "wrong-" + pw;
        QCOMPARE(lib()->DevModifyElement(d), 0);
        QCOMPARE(lib()->DevGetElement(cam.id, d), 0);
        QCOMPARE(d.connState, 3);
        QTRY_VERIFY(events.count(SvcEvent::DEVICE_STATUS) > 0);

        // An untouched (empty) password keeps the stored one: still refused.
        d.password.clear();
        d.name = "renamed";
        QCOMPARE(lib()->DevModifyElement(d), 0);
        QCOMPARE(lib()->DevGetElement(cam.id, d), 0);
        QCOMPARE(d.connState, 3);
        d.password = pw;
        QCOMPARE(lib()->DevModifyElement(d), 0);
        QCOMPARE(lib()->DevGetElement(cam.id, d), 0);
        QCOMPARE(d.connState, 0);
    }

    // simulator.ini sets the limit of encoding devices (7 here).
    void encodingDeviceLimitFromSettings()
    {
        std::list<long long> ids;
        QCOMPARE(lib()->DevGetDeviceList(DEVICE_TYPE_ENCODER, ids), 0);
        const int n = static_cast<int>(ids.size());
        // At least one place must be free, because the check at the end looks for a device added
        // by the loop.
        QVERIFY(n < 7);
        for (int i = n; i < 7; ++i) {
            const QString address = QStringLiteral("10.20.0.%1").arg(i + 1);
            HalvernTest::putOnNetwork(address);
            CDeviceBean d;
            d.address = address.toStdString();
            d.port = 8000;
            QCOMPARE(lib()->DevAddElement(d, -1), 0);
        }
        // The extra device is on the network too, so its refusal comes from the limit and not from
        // a missing device.
        HalvernTest::putOnNetwork(QStringLiteral("10.20.0.99"));
        CDeviceBean over;
        over.address = "10.20.0.99";
        over.port = 8000;
        QCOMPARE(lib()->DevAddElement(over, -1), int(SvcErr::RANGE_EXCEEDED));
        // The devices of the network group are found by the search too.
        const auto found = search("10.20.0.1", "10.20.0.99");
        QVERIFY(foundAt(found, "10.20.0.99"));
        QVERIFY(!foundAt(found, "10.20.0.99")->added);
        // The first address the loop added: for n = 5 it is 10.20.0.6.
        const auto* held = foundAt(found, QStringLiteral("10.20.0.%1").arg(n + 1).toStdString());
        QVERIFY(held);
        QVERIFY(held->added);
    }
};

// The moc include below is needed because a class with Q_OBJECT is declared in a source file;
// without it the meta-object code would be missing at link time.
HALVERN_TEST_MAIN(WallClientDevicesTest)
#include "tst_wall_client_devices.moc"
