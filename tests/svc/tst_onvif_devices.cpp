// Real ONVIF cameras on this machine's loopback (the test's own responder):
// found by WS-Discovery beside the simulated site, added with their account,
// refused for the reasons a camera gives, kept across a restart, checked by
// the period, synced, rebooted, moved to another address and deleted.

#include "core/device_driver.h"
#include "event_recorder.h"
#include "library_under_test.h"
#include "log_lines.h"
#include "onvif/onvif_streams.h"
#include "onvif_responder.h"
#include "service_manager.h"
#include "sim_site.h"
#include "svc_errors.h"
#include "test_env.h"

#include <QDateTime>
#include <QFile>
#include <QSettings>
#include <QWidget>
#include <QtTest>

#include <sqlite3.h>

#include <mutex>
#include <vector>

using HalvernTest::lib;

using HalvernTest::OnvifResponder;

namespace {

// Whether the ONVIF driver serves the channel (the device seam's choice).
bool servedByOnvif(long long id)
{
    // Wrapping the name in a QByteArray makes this a comparison of the text; two plain char
    // pointers would be compared by address.
    return QByteArray(svc::driverOf(id).name()) == "ONVIF";
}

// Collects the discovery answers the library hands to its observers, in order of arrival and with
// duplicates kept, so a test can tell one answer from two. Create it before the probe is sent: an
// answer that comes while none is attached is not in the list. The mutex lets Update run on
// another thread while the test polls at() and size().
class Answers : public IObserver<CDiscoveryBean>
{
public:
    // Attaching happens in the body, when the mutex and the vector are already built, so an answer
    // delivered at once finds both ready.
    Answers() { lib()->DevOnvifAttachEvent(this); }
    // Detached before the members are destroyed, so that a round still running has no dead vector
    // to write to.
    ~Answers() override { lib()->DevOnvifDetachEvent(this); }
    void Update(CDiscoveryBean* b) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // The bean is copied; the pointer is not kept beyond the call.
        m_seen.push_back(*b);
    }
    // Returns copies made under the lock, so the caller can read them while further answers come
    // in. An address that has not answered gives an empty vector, so a test waits for a size
    // before it takes front().
    std::vector<CDiscoveryBean> at(const std::string& address)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        std::vector<CDiscoveryBean> out;
        for (const CDiscoveryBean& b : m_seen)
            if (b.address == address)
                out.push_back(b);
        return out;
    }
    // Counts the answers of all addresses together, the simulated site's included.
    int size()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return int(m_seen.size());
    }

private:
    std::mutex m_mutex;
    std::vector<CDiscoveryBean> m_seen;
};

// Returns the log of the whole run, not of one test. A test that looks for a line an earlier row
// may have written too has to count it before and after.
QString logText()
{
    return HalvernTest::LogMark::All();
}

// The result code is not passed on, so a failed call shows as whatever list it left. Callers that
// take front() without looking at the size rely on the device having at least one video channel.
std::list<CChannelBean> videoChannels(DEV_ID id)
{
    std::list<CChannelBean> out;
    lib()->DevGetChannelList(id, CHANNEL_TYPE_VIDEO, 0, out);
    return out;
}

// Gives -1 when the device cannot be read, which keeps a missing device apart from status 0, the
// value an answering camera has in these tests.
int statusOf(DEV_ID id)
{
    CDeviceBean d;
    return lib()->DevGetElement(id, d) == 0 ? d.status : -1;
}

// Restarts the library on the same data folder, logged in again.
bool restartLibrary()
{
    // The instance has to go first, so that StartupService runs on a new one that reads the folder
    // afresh. Callers use lib() again afterwards and hold no pointer from before. If the start
    // fails, the login is not tried.
    CServiceManager::DelInstance();
    return lib()->StartupService() == 0 && HalvernTest::loginAdmin() == 0;
}

// A second camera, at its own address, whose check shows that the checks
// before it are over.
OnvifResponder::Options otherCamera()
{
    // Address and uuid both differ from those of the cameras under test, so the two can run side
    // by side and be told apart as devices.
    OnvifResponder::Options o;
    o.address = QStringLiteral("127.0.0.4");
    o.uuid = QStringLiteral("6a1c0d52-1b1e-4d3a-9c55-3f2b8e0f0f0f");
    o.name = QStringLiteral("Fence Camera");
    return o;
}

// Adds fence as a device and has it checked: the devices are checked one
// after another, so once its clock is asked the check of every device asked
// for before it has ended. Returns the requests camera had by then; the
// fence is deleted again.
int checksFenced(OnvifResponder& fence, const OnvifResponder& camera)
{
    // A failed start, a refused add and a check that does not come in time all give -1, which is
    // no possible request count; callers test for >= 0 before they use the number.
    if (!fence.start())
        return -1;
    CDeviceBean d = HalvernTest::cameraRecord(fence, "Fence");
    if (lib()->DevAddElement(d, -1) != 0)
        return -1;
    // Counted after the add, because adding a camera reads its clock as well. Counted earlier,
    // that request would pass for the check, and the function would return before the earlier
    // checks are over.
    const int clocks = fence.requestCount(QStringLiteral("GetSystemDateAndTime"));
    lib()->DevRefreshElements(d.id);
    // The fence was queued behind the other devices, so a rise by one is enough: the check has
    // reached it and has left those before it. The wait ends with false after 15 seconds.
    const bool checked = QTest::qWaitFor(
        [&] { return fence.requestCount(QStringLiteral("GetSystemDateAndTime")) > clocks; }, 15000);
    // Read as soon as the fence has been reached and before the delete, so the number belongs to
    // that moment.
    const int asked = camera.callCount(QStringLiteral("request"));
    // Done on a timeout too, since the outcome is looked at afterwards; otherwise a fence would
    // stay behind as a device and disturb the next call.
    lib()->DevDelElement(d.id);
    return checked ? asked : -1;
}

} // namespace

// Qt Test runs the slots in the order they are declared, and they share one library instance and
// one data folder. A test that adds a camera therefore deletes it at its end, which frees its name
// and address for the next. A failing QCOMPARE or QVERIFY returns from the slot at once and skips
// that delete, so one failure can bring others after it. A slot ending in _data supplies the rows
// for the slot of the same name.
class TestOnvifDevices : public QObject
{
    Q_OBJECT

private slots:
    // The site and the ONVIF settings are written before the library starts, so that the start
    // finds them; the login needs the started library.
    void initTestCase()
    {
        HalvernTest::writeSite({{"Recorders", 0}, {"Cameras", 1}});
        HalvernTest::writeOnvif();
        QCOMPARE(lib()->StartupService(), 0);
        QCOMPARE(HalvernTest::loginAdmin(), 0);
    }

    void cleanupTestCase() { CServiceManager::DelInstance(); }

    void probeFindsTheCameraBesideTheSimulatedSite()
    {
        OnvifResponder::Options o;
        o.discovery = true;
        o.name = "Front Door";
        OnvifResponder camera(o);
        QVERIFY(camera.start());
        // Attached before the probe goes out, or a quick answer would be missed.
        Answers answers;
        QCOMPARE(lib()->DevOnvifDiscovery(), 0);
        // The macro polls until the size is 1 and stops there, so by itself it does not rule out a
        // second answer arriving later.
        QTRY_COMPARE_WITH_TIMEOUT(int(answers.at("127.0.0.1").size()), 1, 15000);
        // Copied, not referenced: at() returns a temporary vector that is gone at the end of this
        // statement.
        const CDiscoveryBean b = answers.at("127.0.0.1").front();
        QCOMPARE(b.port, camera.port());
        QCOMPARE(b.model, std::string("FX-Cam 200"));
        // The text holds the name set above and, after a comma, a second one that the responder
        // gives by default.
        QCOMPARE(b.config, std::string("Front Door, Test Bench"));
        QCOMPARE(b.identifier, std::string("urn:uuid:6a1c0d52-1b1e-4d3a-9c55-3f2b8e0f0001"));
        // The serial is the identifier without its "urn:uuid:" prefix.
        QCOMPARE(b.serial, std::string("6a1c0d52-1b1e-4d3a-9c55-3f2b8e0f0001"));
        // The simulated site answers the same probe.
        QVERIFY(answers.at("192.168.0.101").size() == 1);
        // Answered once, though the camera hears the probe and answers it.
        QCOMPARE(camera.callCount("Probe"), 1);
        // Polled, since the log line need not be written by the time the answer has been
        // delivered.
        QTRY_VERIFY(logText().contains("Discovery probe sent 1 time(s)"));

        // The blocking search waits for the camera too, and marks it once added.
        std::list<CDiscoveryBean> found;
        // This call returns when the search is over and fills the list itself, with no observer
        // needed.
        QCOMPARE(lib()->DevDiscovery(DevSearchCond(), found), 0);
        // Counted and not just looked for, since a camera listed twice would be wrong as well. The
        // list also holds the simulated site's devices, so its size alone says nothing.
        int real = 0;
        for (const CDiscoveryBean& f : found)
            real += f.address == "127.0.0.1" ? 1 : 0;
        QCOMPARE(real, 1);
    }

    void segmentProbeAsksEachAddress()
    {
        OnvifResponder::Options o;
        o.discovery = true;
        // Another loopback address than the one the automatic probe asks, so the two kinds of
        // probe can be told apart by whether this camera hears them.
        o.address = "127.0.0.2";
        OnvifResponder camera(o);
        QVERIFY(camera.start());
        Answers answers;
        // The automatic probe of the loopback setting asks 127.0.0.1 alone.
        std::list<CDiscoveryBean> automatic;
        // The blocking search has ended when it returns, so the count of 0 read next is final and
        // not merely early.
        QCOMPARE(lib()->DevDiscovery(DevSearchCond(), automatic), 0);
        QCOMPARE(camera.callCount("Probe"), 0);
        QCOMPARE(lib()->DevOnvifDiscovery(0x7f000001u, 0x7f000004u), 0);
        QTRY_COMPARE_WITH_TIMEOUT(int(answers.at("127.0.0.2").size()), 1, 15000);
        QCOMPARE(answers.at("127.0.0.2").front().port, camera.port());
        // One probe in total: the range asked this address once, and the automatic search before
        // it added none.
        QCOMPARE(camera.callCount("Probe"), 1);
    }

    // "reply" tells the responder how to answer the probe, and "logged" is the part of the log
    // line that names the reason for that drop. The texts differ from row to row, so a drop for
    // the wrong reason fails the row.
    void badAnswersAreDroppedWithALogLine_data()
    {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<QString>("logged");
        QTest::newRow("malformed") << "malformed"
                                   << "dropped: not a SOAP envelope";
        QTest::newRow("oversized") << "oversized"
                                   << "bytes, more than an answer holds";
        QTest::newRow("late") << "late"
                              << "dropped: it came after the probe's 1500 ms";
        QTest::newRow("another probe's") << "foreign"
                                         << "dropped: it answers no probe of this client";
    }

    void badAnswersAreDroppedWithALogLine()
    {
        QFETCH(QString, reply);
        QFETCH(QString, logged);
        OnvifResponder::Options o;
        o.discovery = true;
        o.probeReply = reply;
        // Twice the 1500 ms named in the expected line of the "late" row, so a late answer comes
        // well after the round has closed.
        o.lateMs = 3000;
        OnvifResponder camera(o);
        QVERIFY(camera.start());
        // The log covers the whole run, so the test looks for one line more than before and not
        // for the line as such.
        const int before = logText().count(logged);
        Answers answers;
        QCOMPARE(lib()->DevOnvifDiscovery(), 0);
        // The log line is the sign that the answer has come and been dropped. Only after it does
        // the empty result below mean anything; before, the answer might simply not have arrived.
        QTRY_COMPARE_WITH_TIMEOUT(logText().count(logged), before + 1, 20000);
        QVERIFY(answers.at("127.0.0.1").empty());
        QVERIFY(answers.size() > 0); // the simulated site's answers came
    }

    // A round keeps at most 256 devices and at most 16 answers of one
    // sender, the rest counted in one log line at the round's end.
    void discoveryRoundsKeepTheirBounds_data()
    {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<int>("kept");
        QTest::addColumn<QString>("logged");
        // Forty answers from one sender: 16 are kept and 40 - 16 = 24 are dropped by the limit for
        // one address. The limit of 256 is not reached, hence the 0.
        QTest::newRow("one address answering for many")
            << "spread-1-40" << 16
            << "16 devices kept, 0 more answers dropped beyond 256 devices and 24 beyond 16 "
               "answers from one address";
        // Twenty senders with 16 answers each make 320. No sender goes beyond its 16, so the limit
        // for the round alone decides: 256 are kept and 320 - 256 = 64 dropped.
        QTest::newRow("a busy network")
            << "spread-20-16" << 256
            << "256 devices kept, 64 more answers dropped beyond 256 devices and 0 beyond 16 "
               "answers from one address";
    }

    void discoveryRoundsKeepTheirBounds()
    {
        QFETCH(QString, reply);
        QFETCH(int, kept);
        QFETCH(QString, logged);
        OnvifResponder::Options o;
        o.discovery = true;
        o.probeReply = reply;
        OnvifResponder camera(o);
        QVERIFY(camera.start());
        const int before = logText().count(logged);
        Answers answers;
        QCOMPARE(lib()->DevOnvifDiscovery(), 0);
        // The line is written at the end of the round, so the answers can be counted after it
        // without more of them coming in.
        QTRY_COMPARE_WITH_TIMEOUT(logText().count(logged), before + 1, 20000);
        int real = 0;
        for (int s = 10; s < 30; ++s)
            real += int(answers.at("127.0.0." + std::to_string(s)).size());
        QCOMPARE(real, kept);
    }

    void goodAnswerAmongBadOnes()
    {
        OnvifResponder::Options o;
        o.discovery = true;
        // Four answers to one probe: two that have to be dropped and the same good one twice, so
        // the test covers both the bad neighbours and the duplicate.
        o.probeReply = "malformed,oversized,normal,normal";
        OnvifResponder camera(o);
        QVERIFY(camera.start());
        Answers answers;
        QCOMPARE(lib()->DevOnvifDiscovery(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(int(answers.at("127.0.0.1").size()), 1, 15000);
        // A whole blocking search passes before the count is read again, which gives the duplicate
        // time to arrive. The count staying at 1 shows that neither the duplicate nor what this
        // search found was handed to the observer.
        std::list<CDiscoveryBean> found;
        QCOMPARE(lib()->DevDiscovery(DevSearchCond(), found), 0);
        QCOMPARE(int(answers.at("127.0.0.1").size()), 1);
    }

    // "kind" selects how the test below sets up the camera and the record, and "code" is what the
    // add has to return. The rows with 0 are cameras with a peculiarity that must not stop the
    // add.
    void addIsRefusedForTheCamerasReason_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("code");
        QTest::newRow("wrong password") << "password" << int(SvcErr::WRONG_PASSWORD);
        QTest::newRow("wrong password, HTTP 401") << "password401" << int(SvcErr::WRONG_PASSWORD);
        QTest::newRow("wrong HTTP digest") << "digest" << int(SvcErr::WRONG_PASSWORD);
        QTest::newRow("nothing answers") << "silent" << int(SvcErr::NETWORK_ERROR);
        QTest::newRow("a web server") << "plain" << int(SvcErr::NOT_ONVIF);
        QTest::newRow("camera clock an hour ahead") << "clock" << 0;
        QTest::newRow("profiles without a video encoder") << "noEncoder" << int(SvcErr::NO_STREAM);
        QTest::newRow("HTTP digest asked before WS-Security") << "digestFirst" << 0;
        QTest::newRow("HTTP digest first, wrong password")
            << "digestFirstWrong" << int(SvcErr::WRONG_PASSWORD);
    }

    void addIsRefusedForTheCamerasReason()
    {
        QFETCH(QString, kind);
        QFETCH(int, code);
        OnvifResponder::Options o;
        // Each kind changes as little as it can from a camera that would be accepted. "digest" is
        // compared whole, so the two digestFirst rows do not set httpDigest, while startsWith
        // gives both of them digestFirst.
        o.http = kind == "plain" ? "plain" : "onvif";
        o.authStatus = kind == "password401" ? 401 : 400;
        o.httpDigest = kind == "digest";
        o.noEncoder = kind == "noEncoder";
        o.digestFirst = kind.startsWith("digestFirst");
        // A token made with this computer's time would be refused by a
        // camera an hour ahead: the add reads the camera's clock first.
        o.clockOffset = kind == "clock" ? 3600 : 0;
        OnvifResponder camera(o);
        QVERIFY(camera.start());
        // Made while the camera runs, so the record holds its real port; the "silent" row stops
        // the camera after this.
        CDeviceBean d = HalvernTest::cameraRecord(camera, "Refused");
        // The prefix "password" covers the plain row and the HTTP 401 row. The remaining rows keep
        // the right password, so a refusal there has another cause.
        if (kind.startsWith("password") || kind == "digest" || kind == "digestFirstWrong")
            d.password = "not-the-password";
        if (kind == "silent")
            camera.stop(); // its port stays free: nothing answers there
        // The name has to be free beforehand; otherwise the -1 looked for after a refusal would
        // not show that this add left nothing behind.
        const long long before = HalvernTest::deviceNamed("Refused");
        QCOMPARE(before, -1LL);
        // On success the call also writes the new device's id into d, which the delete below uses.
        QCOMPARE(lib()->DevAddElement(d, -1), code);
        if (code != 0) {
            QCOMPARE(HalvernTest::deviceNamed("Refused"), -1LL);
            return;
        }
        QVERIFY(d.id > 0);
        QCOMPARE(lib()->DevDelElement(d.id), 0);
    }

    void addedCameraHasItsModelFirmwareAndChannels()
    {
        OnvifResponder::Options o;
        // Two video sources become two channels. The pan and tilt option reaches the first of them
        // alone, which the checks on ptzFlag below rely on.
        o.sources = 2;
        o.ptz = true;
        // A password of its own, found nowhere else in these tests, so that the search through the
        // whole log further down cannot match by chance.
        o.password = "Lens-Secret-93";
        OnvifResponder camera(o);
        QVERIFY(camera.start());
        // Created before the add, so the event the add raises is recorded.
        EventRecorder events;
        CDeviceBean d = HalvernTest::cameraRecord(camera, "Gate");
        QCOMPARE(lib()->DevAddElement(d, -1), 0);
        QTRY_VERIFY(events.has(CEventBean(SvcEvent::DEVICE_LIST_CHANGED, d.id, 0, DEV_SUB_NVR)));
        // Read back from the library and not taken from d, so the values are those that were
        // stored.
        CDeviceBean stored;
        QCOMPARE(lib()->DevGetElement(d.id, stored), 0);
        QCOMPARE(stored.model, std::string("FX-Cam 200"));
        QCOMPARE(stored.version, std::string("2.4.1 build 240101"));
        QCOMPARE(stored.channelCount, 2);
        QCOMPARE(stored.kind, int(DEV_SUB_NVR));
        QCOMPARE(stored.status, 0);
        QCOMPARE(stored.protocol, 0);
        const std::list<CChannelBean> channels = videoChannels(d.id);
        QCOMPARE(int(channels.size()), 2);
        const CChannelBean first = channels.front();
        const CChannelBean second = channels.back();
        QCOMPARE(first.streams, (std::list<int>{0, 1, 2}));
        QCOMPARE(first.ptzFlag, 1);
        // The flag and the ability bit state the same fact in two fields, and both have to agree,
        // on the second channel as well.
        QVERIFY(first.ability & CHN_ABILITY_PTZ);
        QCOMPARE(second.ptzFlag, 0);
        QVERIFY(!(second.ability & CHN_ABILITY_PTZ));

        // The streams by resolution, main first, as the camera listed them in
        // no such order; addresses without the account, which comes apart.
        QVERIFY(servedByOnvif(first.chnId));
        QCOMPARE(svc::onvif::channelStreamCount(first.chnId), 3);
        svc::onvif::StreamEndpoint main;
        QVERIFY(svc::onvif::channelStream(first.chnId, 0, main));
        QCOMPARE(main.uri, std::string("rtsp://127.0.0.1:8554/vs1_main"));
        QCOMPARE(main.user, std::string("admin"));
        QCOMPARE(main.password, std::string("Lens-Secret-93"));
        QCOMPARE(main.width, 1920);
        QCOMPARE(main.height, 1080);
        QCOMPARE(main.encoding, std::string("H264"));
        QCOMPARE(main.stream, 0);
        QCOMPARE(main.transport, 0);
        QCOMPARE(main.snapshotUri, QStringLiteral("http://127.0.0.1:%1/snapshot/vs1_main.jpg")
                                       .arg(camera.port())
                                       .toStdString());
        // The names in the addresses are the camera's own and do not decide the order. On the
        // second channel the profile called "third" is the smallest, 320 wide, and becomes stream
        // 1; the one called "sub" lies between and becomes stream 2.
        svc::onvif::StreamEndpoint sub;
        QVERIFY(svc::onvif::channelStream(second.chnId, 1, sub));
        // Sub is the smallest picture, third the one between.
        QCOMPARE(sub.uri, std::string("rtsp://127.0.0.1:8554/vs2_third"));
        QCOMPARE(sub.width, 320);
        svc::onvif::StreamEndpoint nearest;
        // The channel has streams 0 to 2. A request for 7 is not refused but answered with the
        // nearest, 2, and the endpoint's stream field tells which one it is.
        QVERIFY(svc::onvif::channelStream(second.chnId, 7, nearest));
        QCOMPARE(nearest.uri, std::string("rtsp://127.0.0.1:8554/vs2_sub"));
        QCOMPARE(nearest.stream, 2);
        // A simulated camera is none of these.
        const long long simulated = HalvernTest::firstChannelOf("Camera 01");
        QVERIFY(!servedByOnvif(simulated));
        QVERIFY(!svc::onvif::channelStream(simulated, 0, nearest));
        QCOMPARE(svc::onvif::channelStreamCount(simulated), 0);
        // The password is nowhere in the log.
        QVERIFY(!logText().contains("Lens-Secret-93"));
        // With the device gone, the channel id kept from before must no longer lead to the ONVIF
        // driver.
        QCOMPARE(lib()->DevDelElement(d.id), 0);
        QVERIFY(!servedByOnvif(first.chnId));
    }

    // Every address a camera answers is held to its own host: another host
    // is taken as the camera's, another scheme or the reach's outside is
    // refused; nothing is stored that would send the library elsewhere.
    void answeredAddressesAreHeldToTheCamerasHost_data()
    {
        QTest::addColumn<QString>("rtsp");
        QTest::addColumn<QString>("answerHost");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("stream");
        QTest::newRow("another loopback host")
            << "rtsp://127.0.0.2:8654"
            << "127.0.0.3" << 0 << "rtsp://127.0.0.1:8654/vs1_main";
        QTest::newRow("outside the reach") << "rtsp://10.20.30.40:554"
                                           << "10.20.30.41" << 0 << "rtsp://127.0.0.1:554/vs1_main";
        // A camera whose every stream address is refused offers no stream.
        QTest::newRow("a file") << "file:///etc"
                                << "" << int(SvcErr::NO_STREAM) << "";
        QTest::newRow("http for a stream") << "http://127.0.0.1:8554"
                                           << "" << int(SvcErr::NO_STREAM) << "";
    }

    void answeredAddressesAreHeldToTheCamerasHost()
    {
        QFETCH(QString, rtsp);
        QFETCH(QString, answerHost);
        QFETCH(int, code);
        QFETCH(QString, stream);
        OnvifResponder::Options o;
        // Two places where a camera can name a foreign host: the stream addresses it hands out,
        // and the host in its service addresses. The rows that refuse the stream leave the second
        // one empty.
        o.rtsp = rtsp;
        o.answerHost = answerHost;
        OnvifResponder camera(o);
        QVERIFY(camera.start());
        CDeviceBean d = HalvernTest::cameraRecord(camera, "Held");
        QCOMPARE(lib()->DevAddElement(d, -1), code);
        if (code != 0) {
            QCOMPARE(HalvernTest::deviceNamed("Held"), -1LL);
            return;
        }
        // The media service was asked on the camera's host, not the one named.
        QVERIFY(camera.requestCount("GetProfiles") >= 1);
        const std::list<CChannelBean> channels = videoChannels(d.id);
        QCOMPARE(int(channels.size()), 1);
        svc::onvif::StreamEndpoint main;
        QVERIFY(svc::onvif::channelStream(channels.front().chnId, 0, main));
        QCOMPARE(QString::fromStdString(main.uri), stream);
        // The snapshot address is held to the same host as the stream, with the camera's own HTTP
        // port.
        QCOMPARE(main.snapshotUri, QStringLiteral("http://127.0.0.1:%1/snapshot/vs1_main.jpg")
                                       .arg(camera.port())
                                       .toStdString());
        QCOMPARE(lib()->DevDelElement(d.id), 0);
    }

    void servicesAndAuthenticationFallbacks_data()
    {
        QTest::addColumn<bool>("digest");
        QTest::addColumn<bool>("noCapabilities");
        QTest::newRow("HTTP digest") << true << false;
        QTest::newRow("GetServices only") << false << true;
    }

    void servicesAndAuthenticationFallbacks()
    {
        QFETCH(bool, digest);
        QFETCH(bool, noCapabilities);
        OnvifResponder::Options o;
        o.httpDigest = digest;
        o.noCapabilities = noCapabilities;
        // The pan and tilt flag looked at below is a sign that the camera's services were found,
        // whichever of the two ways led to them.
        o.ptz = true;
        OnvifResponder camera(o);
        QVERIFY(camera.start());
        CDeviceBean d = HalvernTest::cameraRecord(camera, "Fallback");
        QCOMPARE(lib()->DevAddElement(d, -1), 0);
        const std::list<CChannelBean> channels = videoChannels(d.id);
        QCOMPARE(int(channels.size()), 1);
        QCOMPARE(channels.front().ptzFlag, 1);
        // Behind HTTP digest every request goes once more, with the answer to
        // the camera's challenge.
        QCOMPARE(camera.requestCount("GetServices"), noCapabilities ? 1 : 0);
        QCOMPARE(camera.requestCount("GetCapabilities"), digest ? 2 : 1);
        QCOMPARE(lib()->DevDelElement(d.id), 0);
    }

    void cameraIsKeptAcrossARestart()
    {
        OnvifResponder::Options o;
        o.password = "Lens-Secret-94";
        OnvifResponder camera(o);
        QVERIFY(camera.start());
        CDeviceBean d = HalvernTest::cameraRecord(camera, "Kept");
        QCOMPARE(lib()->DevAddElement(d, -1), 0);
        // Kept as a number across the restart: the channel must have the same id afterwards, or
        // whatever refers to it would point nowhere.
        const CHN_ID chn = videoChannels(d.id).front().chnId;
        // The library is shut down before the file is opened, so the query reads what was left on
        // disk and not what a running instance still holds.
        CServiceManager::DelInstance();
        // Sealed in the store as every device password is.
        sqlite3* db = nullptr;
        // Opened read-only, so looking into the store cannot change what the restart below will
        // find.
        QCOMPARE(sqlite3_open_v2(QFile::encodeName(HalvernTest::dataDir() + "halvern.db"), &db,
                                 SQLITE_OPEN_READONLY, nullptr),
                 SQLITE_OK);
        sqlite3_stmt* st = nullptr;
        QCOMPARE(sqlite3_prepare_v2(db, "SELECT password_enc FROM devices WHERE name = 'Kept'", -1,
                                    &st, nullptr),
                 SQLITE_OK);
        QCOMPARE(sqlite3_step(st), SQLITE_ROW);
        // Copied before the statement is finalized, because SQLite frees the text then. A NULL
        // column would give an empty array, which fails the prefix check below.
        const QByteArray sealed(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
        sqlite3_finalize(st);
        sqlite3_close(db);
        // The "v1:" prefix marks the sealed form. The second check makes sure that the password
        // itself does not stand behind it in clear.
        QVERIFY(sealed.startsWith("v1:"));
        QVERIFY(!sealed.contains("Lens-Secret-94"));

        QVERIFY(restartLibrary());
        QVERIFY(servedByOnvif(chn));
        svc::onvif::StreamEndpoint e;
        QVERIFY(svc::onvif::channelStream(chn, 0, e));
        QCOMPARE(e.uri, std::string("rtsp://127.0.0.1:8554/vs1_main"));
        // The password was not given again after the restart, so it has been unsealed from the
        // store.
        QCOMPARE(e.password, std::string("Lens-Secret-94"));
        QCOMPARE(lib()->DevDelElement(d.id), 0);
    }

    void periodicCheckFollowsTheCamera()
    {
        // Braces are used because with round brackets this line would declare a function and not
        // an object.
        OnvifResponder camera{OnvifResponder::Options()};
        QVERIFY(camera.start());
        CDeviceBean d = HalvernTest::cameraRecord(camera, "Watched");
        QCOMPARE(lib()->DevAddElement(d, -1), 0);
        // Recording starts after the add, so the device events looked for below come from the stop
        // and the return.
        EventRecorder events;
        camera.stop();
        // No call of the test prompts the change: the library's own periodic check has to notice
        // that the camera is gone. The device then takes status 2019, and its channels carry the
        // same number in stateCode.
        QTRY_COMPARE_WITH_TIMEOUT(statusOf(d.id), 2019, 15000);
        QTRY_VERIFY(events.has(CEventBean(SvcEvent::DEVICE_STATUS, d.id, 2019)));
        QTRY_VERIFY(events.has(CEventBean(SvcEvent::CHANNELS_CHANGED, d.id)));
        QCOMPARE(videoChannels(d.id).front().stateCode, 2019);
        QVERIFY(camera.start()); // back on its port
        QTRY_COMPARE_WITH_TIMEOUT(statusOf(d.id), 0, 15000);
        QTRY_VERIFY(events.has(CEventBean(SvcEvent::DEVICE_STATUS, d.id, 0)));

        // A stream that drops does not take the device away while its
        // service answers (it logged offline and online a few ms apart): it
        // has it checked at once.
        const CHN_ID chn = videoChannels(d.id).front().chnId;
        // Drops the 2019 event of the outage above; left in, it would fail the check at the end
        // that no such event came.
        events.clear();
        // Read before the report, so that the wait can see a request that comes after it.
        const int asked = camera.requestCount("GetDeviceInformation");
        svc::onvif::reportStreamState(chn, false);
        // Looked at straight after the report, before a check can have ended: the report alone
        // must not change the status.
        QCOMPARE(statusOf(d.id), 0);
        QTRY_VERIFY_WITH_TIMEOUT(camera.requestCount("GetDeviceInformation") > asked, 15000);
        QCOMPARE(statusOf(d.id), 0);
        // The status could have gone to 2019 and back between two looks. The recorded events would
        // show that, so both are tested.
        QVERIFY(!events.has(CEventBean(SvcEvent::DEVICE_STATUS, d.id, 2019)));
        QCOMPARE(lib()->DevDelElement(d.id), 0);
    }

    void passwordChangedOnTheCameraShowsWithinOneCheck()
    {
        OnvifResponder camera{OnvifResponder::Options()};
        QVERIFY(camera.start());
        CDeviceBean d = HalvernTest::cameraRecord(camera, "Rekeyed");
        QCOMPARE(lib()->DevAddElement(d, -1), 0);
        EventRecorder events;
        // Changes the camera alone; the library goes on with the old password until its next
        // signed call is refused.
        QVERIFY(camera.setPassword("Changed-On-Cam-7"));
        // The clock still answers without an account: the signed call tells.
        QTRY_COMPARE_WITH_TIMEOUT(statusOf(d.id), int(SvcErr::WRONG_PASSWORD), 5000);
        QTRY_VERIFY(events.has(CEventBean(SvcEvent::DEVICE_STATUS, d.id, SvcErr::WRONG_PASSWORD)));
        // The operator types the new password: the device is back.
        CDeviceBean edited;
        QCOMPARE(lib()->DevGetElement(d.id, edited), 0);
        edited.password = "Changed-On-Cam-7";
        QCOMPARE(lib()->DevModifyElement(edited), 0);
        // Polled, since a successful modify need not mean that the camera has been asked again
        // already.
        QTRY_COMPARE_WITH_TIMEOUT(statusOf(d.id), 0, 15000);
        QCOMPARE(lib()->DevDelElement(d.id), 0);
    }

    void editReadsTheStreamAddressesAgain()
    {
        OnvifResponder camera{OnvifResponder::Options()};
        QVERIFY(camera.start());
        CDeviceBean d = HalvernTest::cameraRecord(camera, "Moved streams");
        QCOMPARE(lib()->DevAddElement(d, -1), 0);
        const CHN_ID chn = videoChannels(d.id).front().chnId;
        svc::onvif::StreamEndpoint e;
        QVERIFY(svc::onvif::channelStream(chn, 0, e));
        QCOMPARE(e.uri, std::string("rtsp://127.0.0.1:8554/vs1_main"));
        // The new base has another port and a path of its own, so the expected address shows both:
        // "/live" comes before the stream's "/vs1_main".
        QVERIFY(camera.setRtsp("rtsp://127.0.0.1:8600/live"));
        CDeviceBean edited;
        QCOMPARE(lib()->DevGetElement(d.id, edited), 0);
        // Nothing in the record was changed. Storing it again is enough to have the addresses read
        // anew.
        QCOMPARE(lib()->DevModifyElement(edited), 0);
        // Gives an empty string while the stream cannot be had, so the polling goes on through
        // such a moment. A fresh endpoint for each call keeps an earlier address from being taken
        // for the present one.
        const auto uriNow = [chn] {
            svc::onvif::StreamEndpoint now;
            return svc::onvif::channelStream(chn, 0, now) ? now.uri : std::string();
        };
        QTRY_COMPARE_WITH_TIMEOUT(uriNow(), std::string("rtsp://127.0.0.1:8600/live/vs1_main"),
                                  15000);
        QCOMPARE(lib()->DevDelElement(d.id), 0);
    }

    // The time sync is refused once with HTTP 400 and once with 500 and has to give the same code
    // both times, and the rows of operations not offered use both statuses as well. So the result
    // has to follow the reason inside the fault and not the HTTP status.
    void refusalsReachTheCaller_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<bool>("refused"); // else not offered
        QTest::addColumn<int>("httpStatus");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("logged");
        const QString notAuthorized = QStringLiteral("Sender not Authorized");
        const QString notOffered = QStringLiteral("Optional Action Not Implemented");
        QTest::newRow("time sync, User account, 400")
            << "SetSystemDateAndTime" << true << 400 << int(SvcErr::WRONG_PASSWORD)
            << notAuthorized;
        QTest::newRow("time sync, User account, 500")
            << "SetSystemDateAndTime" << true << 500 << int(SvcErr::WRONG_PASSWORD)
            << notAuthorized;
        QTest::newRow("time sync not offered, 500")
            << "SetSystemDateAndTime" << false << 500 << int(SvcErr::NOT_SUPPORTED) << notOffered;
        QTest::newRow("restart, User account")
            << "SystemReboot" << true << 400 << int(SvcErr::WRONG_PASSWORD) << notAuthorized;
        QTest::newRow("restart not offered")
            << "SystemReboot" << false << 500 << int(SvcErr::NOT_SUPPORTED) << notOffered;
        QTest::newRow("preset, User account")
            << "SetPreset" << true << 500 << int(SvcErr::WRONG_PASSWORD) << notAuthorized;
        QTest::newRow("preset not offered")
            << "SetPreset" << false << 400 << int(SvcErr::NOT_SUPPORTED) << notOffered;
    }

    void refusalsReachTheCaller()
    {
        QFETCH(QString, operation);
        QFETCH(bool, refused);
        QFETCH(int, httpStatus);
        QFETCH(int, code);
        QFETCH(QString, logged);
        OnvifResponder::Options o;
        // The preset rows need a channel that can pan and tilt; the option is set for all rows,
        // which keeps the camera the same.
        o.ptz = true;
        o.faultStatus = httpStatus;
        (refused ? o.refuse : o.unsupported) << operation;
        OnvifResponder camera(o);
        QVERIFY(camera.start());
        CDeviceBean d = HalvernTest::cameraRecord(camera, "Saying no");
        QCOMPARE(lib()->DevAddElement(d, -1), 0);
        // Several rows expect the same text and the log keeps them all, so the line is counted
        // before the call.
        const int loggedBefore = logText().count(logged);
        // Starts at a value no row expects, so an operation that reached none of the branches
        // would fail the comparison.
        int rc = -1;
        if (operation == "SetSystemDateAndTime") {
            rc = lib()->DevSyncTime(d.id);
        } else if (operation == "SystemReboot") {
            std::list<long long> ids{d.id};
            rc = lib()->DevRebootSystem(ids);
        } else {
            CResourceBean preset;
            preset.id = 1;
            preset.name = "Door";
            rc = lib()->PtzSetPreset(videoChannels(d.id).front().chnId, preset);
        }
        QCOMPARE(rc, code);
        // Exactly one request: a refusal is final and is not tried a second time.
        QCOMPARE(camera.requestCount(operation), 1);
        QTRY_VERIFY(logText().count(logged) > loggedBefore);
        // One refused operation is not a refused account: the device stays.
        QCOMPARE(statusOf(d.id), 0);
        QCOMPARE(lib()->DevDelElement(d.id), 0);
    }

    // The camera's relay tokens and the device's name are texts, "%1" and
    // all: the alarm output keeps the device's name, and a refused switch
    // is logged by the relay's own token.
    void relayTokensAndNamesStayAsGiven()
    {
        OnvifResponder::Options o;
        o.relays = 1;
        // With this prefix the first relay's token is "out%1-1". If a token or name holding "%1"
        // were used as a format string, the next argument would be put into it.
        o.relayPrefix = QStringLiteral("out%1-");
        o.refuse = QStringList{QStringLiteral("SetRelayOutputState")};
        OnvifResponder camera(o);
        QVERIFY(camera.start());
        CDeviceBean d = HalvernTest::cameraRecord(camera, "Dock %1");
        QCOMPARE(lib()->DevAddElement(d, -1), 0);
        std::list<CChannelBean> outputs;
        QCOMPARE(lib()->DevGetChannelList(d.id, CHANNEL_TYPE_ALARM_OUT, 0, outputs), 0);
        QCOMPARE(int(outputs.size()), 1);
        // The "%1" of the name has to come through whole, with the channel's own ending after it
        // and the number in two digits.
        QCOMPARE(outputs.front().name, std::string("Dock %1 Alarm Output 01"));

        // Set just before the switch, so the search covers lines written from here on and can ask
        // for exactly one.
        HalvernTest::LogMark mark;
        // The call returns 0 although the camera refuses the switch. The refusal shows in the log
        // alone, which is why the test goes on to look there.
        QCOMPARE(lib()->SetAlarmOutputStatus(ALARM_OUT_ACTION_TRIGGER, outputs), 0);
        // Put together with +, because arg() would replace the "%1" inside the token with the
        // device id and the line would not be found.
        const QString line = QStringLiteral("Alarm output out%1-1 of device ")
                             + QString::number(d.id) + QStringLiteral(" not switched: ");
        QTRY_COMPARE(mark.From(QStringLiteral("svc/onvif"), line).size(), 1);
        QCOMPARE(camera.requestCount(QStringLiteral("SetRelayOutputState")), 1);
        QCOMPARE(lib()->DevDelElement(d.id), 0);
    }

    void profilesMapAsLargestSmallestAndBetween()
    {
        OnvifResponder::Options o;
        // The first and the third profile have the same size and differ in encoding, so the order
        // between equals is tested too.
        o.profileList = QStringLiteral("1280x720:H264,640x360:H264,1280x720:H265");
        OnvifResponder camera(o);
        QVERIFY(camera.start());
        CDeviceBean d = HalvernTest::cameraRecord(camera, "Three profiles");
        QCOMPARE(lib()->DevAddElement(d, -1), 0);
        const CHN_ID chn = videoChannels(d.id).front().chnId;
        // Of the two at 1280 the first listed becomes stream 0. The smallest, 640, becomes stream
        // 1, and what is left, the H265 profile, becomes stream 2.
        const QStringList expected{"vs1_p1 1280 H264", "vs1_p2 640 H264", "vs1_p3 1280 H265"};
        for (int stream = 0; stream < 3; ++stream) {
            svc::onvif::StreamEndpoint e;
            QVERIFY(svc::onvif::channelStream(chn, stream, e));
            // section('/', -1) takes the last part of the address, the profile's own name, and so
            // leaves host and port out of the comparison.
            QCOMPARE(QString("%1 %2 %3")
                         .arg(QString::fromStdString(e.uri).section('/', -1))
                         .arg(e.width)
                         .arg(QString::fromStdString(e.encoding)),
                     expected.at(stream));
        }
        // The same camera again, at its address and port.
        CDeviceBean again = HalvernTest::cameraRecord(camera, "Three profiles again");
        const int asked = camera.callCount("request");
        QCOMPARE(lib()->DevAddElement(again, -1), int(SvcErr::DEVICE_EXISTS));
        // The unchanged count shows that the duplicate is found in the library's own records,
        // before the camera is asked anything.
        QCOMPARE(camera.callCount("request"), asked);
        QCOMPARE(lib()->DevDelElement(d.id), 0);
    }

    void timeSyncAndRebootReachTheCamera()
    {
        OnvifResponder::Options o;
        o.clockOffset = -7200;
        o.rebootSeconds = 2;
        OnvifResponder camera(o);
        QVERIFY(camera.start());
        CDeviceBean d = HalvernTest::cameraRecord(camera, "Clocked");
        QCOMPARE(lib()->DevAddElement(d, -1), 0);
        // Two hours behind, as its clock said.
        const N_TIME_T shown = lib()->DevGetCurrentTime(d.id);
        QVERIFY2(std::llabs(shown - (QDateTime::currentSecsSinceEpoch() - 7200)) < 60,
                 qPrintable(QString::number(shown)));
        QCOMPARE(lib()->DevSyncTime(d.id), 0);
        // One call with all its values: the type, the time in UTC and the time zone are sent
        // together.
        const QList<QJsonObject> set = camera.calls("SetSystemDateAndTime");
        QCOMPARE(set.size(), 1);
        QCOMPARE(set.first().value("type").toString(), QString("Manual"));
        QVERIFY(std::llabs(set.first().value("utc").toVariant().toLongLong()
                           - QDateTime::currentSecsSinceEpoch())
                < 60);
        QVERIFY(set.first().value("tz").toString().startsWith("UTC"));
        // Asked again after the sync: the offset of two hours the library had noted must be gone,
        // or it would still show the old time.
        QVERIFY(std::llabs(lib()->DevGetCurrentTime(d.id) - QDateTime::currentSecsSinceEpoch())
                < 60);

        // Recording begins before the reboot, so that the whole way from restarting to back again
        // is covered.
        EventRecorder events;
        std::list<long long> ids{d.id};
        QCOMPARE(lib()->DevRebootSystem(ids), 0);
        QCOMPARE(camera.callCount("SystemReboot"), 1);
        // Restarting while it answers a moment longer, while it is away, and
        // until it answers again.
        QCOMPARE(statusOf(d.id), int(SvcErr::DEVICE_RESTARTING));
        // The responder counts its own going down and coming up, so the test can look at the
        // status at known moments instead of sleeping.
        QTRY_COMPARE_WITH_TIMEOUT(camera.callCount("Down"), 1, 15000);
        QCOMPARE(statusOf(d.id), int(SvcErr::DEVICE_RESTARTING));
        QTRY_COMPARE_WITH_TIMEOUT(camera.callCount("Up"), 1, 15000);
        QTRY_COMPARE_WITH_TIMEOUT(statusOf(d.id), 0, 15000);
        QVERIFY(events.has(CEventBean(SvcEvent::DEVICE_STATUS, d.id, SvcErr::DEVICE_RESTARTING)));
        // During a reboot the camera is silent just as in an outage, yet it must not be reported
        // as one.
        QVERIFY(!events.has(CEventBean(SvcEvent::DEVICE_STATUS, d.id, 2019)));
        // An offline camera is not asked.
        camera.stop();
        QTRY_COMPARE_WITH_TIMEOUT(statusOf(d.id), 2019, 15000);
        // The status is waited for first; before the check has noticed the stop, the library would
        // still take the camera for reachable.
        QCOMPARE(lib()->DevSyncTime(d.id), int(SvcErr::DEVICE_OFFLINE));
        QCOMPARE(lib()->DevDelElement(d.id), 0);
    }

    void newAddressMovesTheCameraAndItsRecord()
    {
        OnvifResponder::Options o;
        o.discovery = true;
        o.address = "127.0.0.1";
        OnvifResponder camera(o);
        QVERIFY(camera.start());
        CDeviceBean d = HalvernTest::cameraRecord(camera, "Mover");
        QCOMPARE(lib()->DevAddElement(d, -1), 0);
        {
            Answers answers;
            QCOMPARE(lib()->DevOnvifDiscovery(), 0);
            QTRY_COMPARE_WITH_TIMEOUT(int(answers.at("127.0.0.1").size()), 1, 15000);
        }
        // Names the camera by what discovery reported: address, port and identifier. The account
        // is given apart from it, so the call does not depend on the stored record's password.
        CDeviceMarker marker;
        marker.address = "127.0.0.1";
        marker.port = camera.port();
        marker.identifier = "urn:uuid:6a1c0d52-1b1e-4d3a-9c55-3f2b8e0f0001";
        CDeviceAddrBean target;
        target.address = "127.0.0.3";
        target.mask = "255.0.0.0";
        target.gateway = "127.0.0.1";
        QCOMPARE(lib()->DevOnvifModifyIpAddr(marker, "admin", "wrong", target),
                 int(SvcErr::WRONG_PASSWORD));
        // The loopback setting keeps a camera on the loopback.
        CDeviceAddrBean away = target;
        away.address = "10.9.0.3";
        away.gateway = "10.9.0.1";
        away.mask = "255.255.255.0";
        QCOMPARE(lib()->DevOnvifModifyIpAddr(marker, "admin", "Cam-Pw-1", away),
                 int(SvcErr::INVALID_PARAM));
        // Read after both refused attempts: neither the wrong password nor the address outside the
        // loopback may have led to a change on the camera.
        QCOMPARE(camera.callCount("SetNetworkInterfaces"), 0);
        QCOMPARE(lib()->DevOnvifModifyIpAddr(marker, "admin", "Cam-Pw-1", target), 0);
        const QList<QJsonObject> set = camera.calls("SetNetworkInterfaces");
        QCOMPARE(set.size(), 1);
        QCOMPARE(set.first().value("address").toString(), QString("127.0.0.3"));
        QCOMPARE(set.first().value("prefix").toInt(), 8);
        QCOMPARE(camera.callCount("SetNetworkDefaultGateway"), 1);
        // The responder answers first and moves afterwards, so its new address can be relied on
        // after this wait.
        QVERIFY(camera.waitMoved());
        QCOMPARE(camera.address(), QString("127.0.0.3"));
        // The record follows, and the check finds the camera there.
        CDeviceBean moved;
        // The test did not edit the device; the address in the record was changed by the move
        // itself.
        QCOMPARE(lib()->DevGetElement(d.id, moved), 0);
        QCOMPARE(moved.address, std::string("127.0.0.3"));
        camera.calls(); // what came before
        const int infoBefore = camera.callCount("request");
        // The responder listens at the new address now, so a further request shows that the checks
        // use it. The status is waited for after that, so that it comes from a check made there.
        QTRY_VERIFY_WITH_TIMEOUT(camera.callCount("request") > infoBefore, 15000);
        QTRY_COMPARE_WITH_TIMEOUT(statusOf(d.id), 0, 15000);
        // Found again there by a probe of the segment.
        Answers answers;
        QCOMPARE(lib()->DevOnvifDiscovery(0x7f000001u, 0x7f000005u), 0);
        QTRY_COMPARE_WITH_TIMEOUT(int(answers.at("127.0.0.3").size()), 1, 15000);
        QVERIFY(answers.at("127.0.0.1").empty());
        QCOMPARE(lib()->DevDelElement(d.id), 0);
    }

    void deletingStopsTheCamerasPanes()
    {
        OnvifResponder camera{OnvifResponder::Options()};
        QVERIFY(camera.start());
        CDeviceBean d = HalvernTest::cameraRecord(camera, "Doomed");
        QCOMPARE(lib()->DevAddElement(d, -1), 0);
        const CHN_ID chn = videoChannels(d.id).front().chnId;
        QWidget pane;
        pane.resize(320, 180);
        pane.show();
        // winId() makes Qt create the native window if there is none yet; the library knows the
        // pane by this handle.
        const N_HWND h = reinterpret_cast<N_HWND>(pane.winId());
        QCOMPARE(lib()->AvPlayLive(chn, h, 0, 0, 0, WND_PLAY_LIVE), 0);
        CPlayStatusBean status;
        QCOMPARE(lib()->AvPlayGetStatus(h, status), 0);
        // Makes sure that the pane had the channel before the delete. Without this, the later
        // check that it has another would prove nothing.
        QCOMPARE(status.lChnId, chn);
        QCOMPARE(lib()->DevDelElement(d.id), 0);
        // The pane can still be asked after the delete; what has to be gone is its tie to the
        // deleted channel.
        QCOMPARE(lib()->AvPlayGetStatus(h, status), 0);
        QVERIFY(status.lChnId != chn);
        QVERIFY(!servedByOnvif(chn));
        // The camera is asked nothing more. The pane's stream, which nothing
        // serves, may have had the camera checked just before the delete:
        // that check is over once the next device's check begins.
        OnvifResponder fence{otherCamera()};
        const int asked = checksFenced(fence, camera);
        QVERIFY(asked >= 0);
        // A blocking search is one more occasion on which the library might turn to the camera,
        // and it takes time in which a stray request could arrive.
        std::list<CDiscoveryBean> found;
        QCOMPARE(lib()->DevDiscovery(DevSearchCond(), found), 0);
        QCOMPARE(camera.callCount("request"), asked);
    }

    // A camera deleted while its check waits for its clock is not asked for
    // its information (with its account) when the clock comes.
    void deletedDuringItsCheckIsAskedNothingMore()
    {
        OnvifResponder::Options o;
        o.slowOps = QStringList{QStringLiteral("GetSystemDateAndTime")};
        // Holds the clock's answer back for 1.5 seconds, which is the gap the delete has to fall
        // into. The add goes through the same slow answer and merely takes longer.
        o.slowMs = 1500;
        OnvifResponder camera{o};
        QVERIFY(camera.start());
        CDeviceBean d = HalvernTest::cameraRecord(camera, "Slow clock");
        QCOMPARE(lib()->DevAddElement(d, -1), 0);
        // Both counts are taken after the add, which has made such requests of its own.
        const int clocks = camera.requestCount("GetSystemDateAndTime");
        const int informations = camera.requestCount("GetDeviceInformation");
        QCOMPARE(lib()->DevRefreshElements(d.id), 0);
        // Once the clock request is counted the check is under way and waiting, so the delete on
        // the next line comes in the middle of it.
        QTRY_COMPARE_WITH_TIMEOUT(camera.requestCount("GetSystemDateAndTime"), clocks + 1, 15000);
        QCOMPARE(lib()->DevDelElement(d.id), 0);
        OnvifResponder fence{otherCamera()};
        // Waits until the interrupted check is over. Without the fence the comparison below could
        // run before the clock's answer came and would pass for no reason.
        QVERIFY(checksFenced(fence, camera) >= 0);
        QCOMPARE(camera.requestCount("GetDeviceInformation"), informations);
    }

    void offSettingReachesNothing()
    {
        // The same settings file the library reads in its data folder.
        QSettings ini(HalvernTest::dataDir() + "simulator.ini", QSettings::IniFormat);
        ini.setValue("Onvif/Discovery", "off");
        // Written to disk before the restart; a value still held in memory by QSettings would come
        // too late for the library.
        ini.sync();
        QVERIFY(restartLibrary());
        OnvifResponder::Options o;
        o.discovery = true;
        OnvifResponder camera(o);
        QVERIFY(camera.start());
        std::list<CDiscoveryBean> found;
        QCOMPARE(lib()->DevDiscovery(DevSearchCond(), found), 0);
        // The list may still hold the simulated site's devices, so the test asks for the absence
        // of the real camera and not for an empty list.
        for (const CDiscoveryBean& f : found)
            QVERIFY(f.address != "127.0.0.1");
        CDeviceBean d = HalvernTest::cameraRecord(camera, "Unreached");
        QCOMPARE(lib()->DevAddElement(d, -1), int(SvcErr::NETWORK_ERROR));
        QCOMPARE(camera.callCount("Probe"), 0);
        // The camera was running and would have answered. Since it received nothing, the network
        // error comes from the setting and not from a failed attempt.
        QCOMPARE(camera.callCount("request"), 0);
        QVERIFY(logText().contains("the [Onvif] Discovery setting does not allow that address"));
        // Puts the setting back and restarts once more, so that a test added after this one finds
        // the library as the others did. Should a check above fail, this is skipped and the
        // setting stays off.
        ini.setValue("Onvif/Discovery", "loopback");
        ini.sync();
        QVERIFY(restartLibrary());
    }
};

// The class with Q_OBJECT is defined in this .cpp file, so the moc output has to be included below
// for its meta-object code to be compiled.
HALVERN_TEST_MAIN(TestOnvifDevices)
#include "tst_onvif_devices.moc"
