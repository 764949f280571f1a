// Discovery of devices the site does not hold yet, and adding them: which
// devices answer which probe, their credentials, and the device limits.

#include "library_under_test.h"
#include "service_manager.h"
#include "sim_site.h"
#include "test_env.h"

#include <QSettings>
#include <QtTest>
#include <mutex>

#include <set>

using HalvernTest::lib;

namespace {

// Collects discovery answers for as long as it lives. Update runs on a library thread while the
// test thread polls take() and addresses(), so the collected answers are kept behind a mutex.
// Create it before starting a probe, or early answers are missed.
class Answers : public IObserver<CDiscoveryBean>
{
public:
    Answers() { CServiceManager::GetInstance()->DevOnvifAttachEvent(this); }
    // The manager was given a bare pointer to this object, so it has to be detached here, while
    // the mutex and the containers still exist.
    ~Answers() override { CServiceManager::GetInstance()->DevOnvifDetachEvent(this); }
    void Update(CDiscoveryBean* b) override
    {
        std::lock_guard<std::mutex> lock(mutex);
        seen.push_back(*b);
        threads.insert(QThread::currentThread());
    }
    // Returns a copy and leaves the collected answers in place, so repeated polling sees a running
    // total and callers can loop without holding the lock.
    std::vector<CDiscoveryBean> take()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return seen;
    }
    // Takes no lock of its own: take() locks, and std::mutex can't be locked twice by one thread.
    // The set counts a device once even if it answers twice, whereas take().size() counts every
    // answer.
    std::set<std::string> addresses()
    {
        std::set<std::string> out;
        for (const CDiscoveryBean& b : take())
            out.insert(b.address);
        return out;
    }
    std::mutex mutex;
    std::vector<CDiscoveryBean> seen;
    std::set<QThread*> threads;
};

// Turns an answer into the record DevAddElement expects. The id is left alone; callers read it
// from the same record after a successful add.
CDeviceBean recordOf(const CDiscoveryBean& b, const std::string& user, const std::string& pw)
{
    CDeviceBean d;
    d.name = lib()->MakeupDevCamName(1, b.model, b.address);
    d.address = b.address;
    d.port = b.port;
    d.model = b.model;
    d.user = user;
    d.password = pw;
    // The kind is left open here. For the recorder, the adding test expects the stored record to
    // hold DEV_SUB_NVR instead.
    d.kind = -1;
    return d;
}

} // namespace

class DiscoveryTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QSettings ini(HalvernTest::dataDir() + QStringLiteral("simulator.ini"),
                      QSettings::IniFormat);
        ini.beginGroup(QStringLiteral("Site"));
        ini.setValue(QStringLiteral("Recorders"), 1);
        ini.setValue(QStringLiteral("Cameras"), 2);
        ini.endGroup();
        // These counts give the number of answers the tests wait for: 3 + 1 + 1 + 1 = 6. Changing
        // one means changing the sixes and the expected type map below.
        ini.beginGroup(QStringLiteral("Discovery"));
        ini.setValue(QStringLiteral("Cameras"), 3);
        ini.setValue(QStringLiteral("Recorders"), 1);
        ini.setValue(QStringLiteral("Decoders"), 1);
        ini.setValue(QStringLiteral("AccessDevices"), 1);
        ini.endGroup();
        // QSettings may hold values back until it is destroyed, and this object is still alive
        // when the service starts, so the file is written out now.
        ini.sync();
        // No password hash in the group: the first-run password is taken.
        QCOMPARE(lib()->StartupService(), 0);
        QCOMPARE(HalvernTest::loginAdmin(), 0);
    }

    void probesAnswerOnALibraryThread()
    {
        Answers all;
        QCOMPARE(lib()->DevOnvifDiscovery(), 0);
        // The probe call returns before the answers are in, so the count is polled until it
        // reaches six or the time limit passes.
        QTRY_COMPARE(int(all.take().size()), 6);
        QVERIFY(!all.threads.count(QThread::currentThread()));
        std::map<std::string, int> types;
        for (const CDiscoveryBean& b : all.take())
            ++types[b.type];
        QCOMPARE(types,
                 (std::map<std::string, int>{{"IPC", 3}, {"NVR", 1}, {"ADU", 1}, {"ACCESS", 1}}));
        // None of them is a device of the site yet.
        for (const CDiscoveryBean& b : all.take()) {
            CDeviceBean probe;
            probe.address = b.address;
            probe.port = b.port;
            // Zero means that no device of the site holds this address and port; a held one gives
            // NAME_EXISTS, as the adding test shows.
            QCOMPARE(lib()->DevCheckExist(probe), 0);
            QVERIFY(!b.serial.empty() && !b.model.empty() && b.port > 0);
        }
    }

    void segmentProbeAnswersOnlyItsAddresses()
    {
        Answers some;
        const unsigned int lo = CCommonUtil::ToULongIp("192.168.0.101");
        const unsigned int hi = CCommonUtil::ToULongIp("192.168.0.102");
        QCOMPARE(lib()->DevOnvifDiscovery(lo, hi), 0);
        QTRY_COMPARE(some.addresses(), (std::set<std::string>{"192.168.0.101", "192.168.0.102"}));
        // The bounds have to be in ascending order, and a zero lower bound is refused even when
        // the upper one is valid.
        QCOMPARE(lib()->DevOnvifDiscovery(hi, lo), int(SvcErr::INVALID_PARAM));
        QCOMPARE(lib()->DevOnvifDiscovery(0, hi), int(SvcErr::INVALID_PARAM));

        // A detached observer hears nothing more.
        Answers* gone = new Answers;
        delete gone;
        Answers after;
        // Both bounds are inclusive: a range from an address to itself still probes that one
        // address.
        QCOMPARE(lib()->DevOnvifDiscovery(lo, lo), 0);
        QTRY_COMPARE(int(after.take().size()), 1);
    }

    void addingNeedsTheDevicesCredentials_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::addColumn<int>("result");
        QTest::newRow("wrong password") << "admin"
                                        << "Wrong-Pw-1" << int(SvcErr::WRONG_PASSWORD);
        QTest::newRow("empty password") << "admin"
                                        << "" << int(SvcErr::WRONG_PASSWORD);
        // A wrong user name gives the same result as a wrong password, so callers can't tell which
        // of the two was wrong.
        QTest::newRow("wrong user")
            << "operator" << HalvernTest::deviceFactoryPassword() << int(SvcErr::WRONG_PASSWORD);
        // The account the devices leave the factory with, which the guide offers.
        QTest::newRow("factory account") << "admin" << HalvernTest::deviceFactoryPassword() << 0;
        QTest::newRow("administrator's password")
            << "admin" << QString(HalvernTest::adminPassword()) << int(SvcErr::WRONG_PASSWORD);
    }

    void addingNeedsTheDevicesCredentials()
    {
        QFETCH(QString, user);
        QFETCH(QString, password);
        QFETCH(int, result);
        Answers found;
        QCOMPARE(lib()->DevOnvifDiscovery(), 0);
        QTRY_COMPARE(int(found.take().size()), 6);
        CDiscoveryBean nvr;
        for (const CDiscoveryBean& b : found.take())
            if (b.type == "NVR")
                nvr = b;
        CDeviceBean d = recordOf(nvr, user.toStdString(), password.toStdString());
        std::list<long long> before;
        lib()->DevGetDeviceList(DEVICE_TYPE_ENCODER, before);
        QCOMPARE(lib()->DevAddElement(d, -1), result);
        std::list<long long> after;
        lib()->DevGetDeviceList(DEVICE_TYPE_ENCODER, after);
        // A refused add must leave the list as it was; only the factory account row makes it grow,
        // by one.
        QCOMPARE(after.size(), before.size() + (result == 0 ? 1 : 0));
        if (result != 0)
            return;
        // The recorder tells what it is: its channels come with it.
        CDeviceBean stored;
        QCOMPARE(lib()->DevGetElement(d.id, stored), 0);
        QCOMPARE(stored.kind, int(DEV_SUB_NVR));
        QCOMPARE(stored.name, "HN-NVR4_" + nvr.address);
        std::list<CChannelBean> channels;
        QCOMPARE(lib()->DevGetChannelList(d.id, CHANNEL_TYPE_VIDEO, 0, channels), 0);
        QCOMPARE(int(channels.size()), 4);
        // Once added it still answers, and now exists.
        CDeviceBean probe;
        probe.address = nvr.address;
        probe.port = nvr.port;
        QCOMPARE(lib()->DevCheckExist(probe), int(SvcErr::NAME_EXISTS));
        probe.port = 0; // any port at the address
        QCOMPARE(lib()->DevCheckExist(probe), int(SvcErr::NAME_EXISTS));
        // A device is known by address and port together, so another port at the recorder's
        // address counts as free.
        probe.port = 8001;
        QCOMPARE(lib()->DevCheckExist(probe), 0);
        // Leaves the site as it was found, so the rows don't depend on each other.
        QCOMPARE(lib()->DevDelElement(d.id), 0);
    }

    void movingADeviceChecksItsAccountAndTheAddress_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("mask");
        QTest::addColumn<QString>("gateway");
        QTest::addColumn<int>("result");
        const QString pw = HalvernTest::deviceFactoryPassword();
        QTest::newRow("wrong password") << "Wrong-Pw-1"
                                        << "10.20.0.5"
                                        << "255.255.255.0"
                                        << "10.20.0.1" << int(SvcErr::WRONG_PASSWORD);
        QTest::newRow("mask with a gap") << pw << "10.20.0.5"
                                         << "255.0.255.0"
                                         << "10.20.0.1" << int(SvcErr::INVALID_PARAM);
        QTest::newRow("gateway in another subnet") << pw << "10.20.0.5"
                                                   << "255.255.255.0"
                                                   << "10.21.0.1" << int(SvcErr::INVALID_PARAM);
        QTest::newRow("gateway is the address") << pw << "10.20.0.5"
                                                << "255.255.255.0"
                                                << "10.20.0.5" << int(SvcErr::INVALID_PARAM);
        QTest::newRow("broadcast address") << pw << "10.20.0.255"
                                           << "255.255.255.0"
                                           << "10.20.0.1" << int(SvcErr::INVALID_PARAM);
        // Some parsers read a leading zero as octal, so such an address is refused instead of
        // being interpreted.
        QTest::newRow("leading zero") << pw << "10.20.0.05"
                                      << "255.255.255.0"
                                      << "10.20.0.1" << int(SvcErr::INVALID_PARAM);
        // Mask and gateway fit this address, which leaves the conflict as the only reason to
        // refuse.
        QTest::newRow("taken by another device") << pw << "192.168.0.181"
                                                 << "255.255.255.0"
                                                 << "192.168.0.1" << int(SvcErr::ADDRESS_CONFLICT);
        QTest::newRow("moved") << pw << "10.20.0.5"
                               << "255.255.255.0"
                               << "10.20.0.1" << 0;
    }

    void movingADeviceChecksItsAccountAndTheAddress()
    {
        QFETCH(QString, password);
        QFETCH(QString, address);
        QFETCH(QString, mask);
        QFETCH(QString, gateway);
        QFETCH(int, result);
        Answers before;
        QCOMPARE(lib()->DevOnvifDiscovery(), 0);
        QTRY_VERIFY(before.addresses().count("192.168.0.101") == 1);
        CDiscoveryBean camera;
        for (const CDiscoveryBean& b : before.take())
            if (b.address == "192.168.0.101")
                camera = b;
        CDeviceMarker marker;
        marker.serial = camera.serial;
        marker.identifier = camera.identifier;
        marker.address = camera.address;
        marker.port = camera.port;
        CDeviceAddrBean target;
        target.address = address.toStdString();
        target.mask = mask.toStdString();
        target.gateway = gateway.toStdString();
        QCOMPARE(lib()->DevOnvifModifyIpAddr(marker, "admin", password.toStdString(), target),
                 result);
        // A fresh observer, because the first one still holds the answer from the old address.
        Answers after;
        QCOMPARE(lib()->DevOnvifDiscovery(), 0);
        // Moved or not, the camera still answers somewhere, so the total stays at six.
        QTRY_COMPARE(int(after.take().size()), 6);
        QCOMPARE(after.addresses().count("192.168.0.101"), result == 0 ? 0u : 1u);
        // A taken address answers for the device that holds it.
        QCOMPARE(after.addresses().count(address.toStdString()),
                 result == 0 || result == 2010 ? 1u : 0u);
        if (result != 0)
            return;
        // It answers, and is added, at its new address only.
        CDeviceBean d = recordOf(camera, "admin", password.toStdString());
        // The old address is tried first and must fail as unreachable; the same record is then
        // used again with the new address.
        d.address = "192.168.0.101";
        QCOMPARE(lib()->DevAddElement(d, -1), int(SvcErr::NETWORK_ERROR));
        d.address = address.toStdString();
        QCOMPARE(lib()->DevAddElement(d, -1), 0);
        QCOMPARE(lib()->DevDelElement(d.id), 0);
    }

    // Fills the encoder class to its limit and leaves it full, so a later test could not add
    // another encoder.
    void encodingDevicesStopAtSixtyFour()
    {
        std::list<long long> ids;
        lib()->DevGetDeviceList(DEVICE_TYPE_ENCODER, ids);
        const int start = int(ids.size());
        QVERIFY(start < 64);
        // Tops up from what the site already holds: with 3 devices, i runs from 3 to 63 and adds
        // 61.
        for (int i = start; i < 64; ++i) {
            CDeviceBean d;
            // Gives each device its own address: i = 3 becomes 10.9.0.4. The third byte would only
            // change from i = 200 on.
            d.address = QStringLiteral("10.9.%1.%2").arg(i / 200).arg(1 + i % 200).toStdString();
            d.port = 80;
            d.user = "admin";
            d.password = "Site-Pw-1";
            HalvernTest::putOnNetwork(QString::fromStdString(d.address));
            QCOMPARE(lib()->DevAddElement(d, -1), 0);
        }
        CDeviceBean extra;
        extra.address = "10.9.9.9";
        extra.port = 80;
        // The device is reachable and its address unused, so the refusal comes from the limit and
        // not from the network or a duplicate.
        HalvernTest::putOnNetwork(QString::fromStdString(extra.address));
        QCOMPARE(lib()->DevAddElement(extra, -1), int(SvcErr::RANGE_EXCEEDED));
        // The list still holds the earlier ids; the count of 64 relies on the call replacing them,
        // not appending.
        lib()->DevGetDeviceList(DEVICE_TYPE_ENCODER, ids);
        QCOMPARE(int(ids.size()), 64);
        // The limit is per class: an access device still fits.
        CDeviceBean door;
        door.address = "10.9.9.10";
        door.port = 8000;
        door.devClass = DEVICE_TYPE_ACCESS;
        HalvernTest::putOnNetwork(QString::fromStdString(door.address), DEVICE_TYPE_ACCESS);
        QCOMPARE(lib()->DevAddElement(door, -1), 0);
    }

    // Every Answers object must be gone by now, since its destructor detaches through the manager
    // instance.
    void cleanupTestCase() { CServiceManager::DelInstance(); }
};

HALVERN_TEST_MAIN(DiscoveryTest)
#include "tst_discovery.moc"
