// How a real camera's stream is opened: again after it could not be opened,
// on the library's clock, so that the schedule is checked against what that
// clock says rather than against deadlines of real time (the camera a
// loopback port that takes each connection and closes it at once: every try
// of the library is one connection there); and with the camera's password
// only where it does not cross the network readable (servers on loopback
// that record the Authorization headers they are sent).

#include "fake_clock.h"
#include "live_camera.h"
#include "log_lines.h"
#include "media/live_stream.h"
#include "onvif_responder.h"
#include "rtsp_challenge_stub.h"
#include "sim_site.h"
#include "test_env.h"

#include <QTcpServer>
#include <QTcpSocket>

using namespace HalvernTest;

namespace {

// Counts the connections made to it and closes each.
class ClosingPort : public QObject
{
public:
    ClosingPort()
    {
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* s = m_server.nextPendingConnection()) {
                ++m_tries;
                s->abort();
                s->deleteLater();
            }
        });
    }
    bool listen(quint16 port = 0) { return m_server.listen(QHostAddress::LocalHost, port); }
    void close() { m_server.close(); }
    QString url() const
    {
        return QStringLiteral("rtsp://127.0.0.1:%1/live").arg(m_server.serverPort());
    }
    int tries() const { return m_tries; }

private:
    QTcpServer m_server;
    int m_tries = 0;
};

} // namespace

class LiveReconnectTest : public QObject
{
    Q_OBJECT

    FakeClock* m_clock = nullptr;
    CHN_ID m_camera = -1;

    // Lets the library's threads do what is due up to now, then checks that
    // the camera was tried `tries` times.
    bool triedTimes(const ClosingPort& port, int tries)
    {
        if (!m_clock->settle())
            return false;
        QCoreApplication::processEvents(); // the connections the port took meanwhile
        return port.tries() == tries;
    }

private slots:
    void initTestCase()
    {
        m_clock = new FakeClock;
        HalvernTest::writeSite({{QStringLiteral("Cameras"), 1}});
        // The period's checks of a real camera are far apart: the quick
        // ones of a camera that went away stand out.
        HalvernTest::writeOnvif({{QStringLiteral("CheckSeconds"), 30}});
        QCOMPARE(manager()->StartupService(), 0);
        QCOMPARE(HalvernTest::loginAdmin(), 0);
        m_camera = HalvernTest::firstChannelOf("Camera 01");
        QVERIFY(m_camera > 0);
    }

    void cleanupTestCase()
    {
        manager()->SessionLogout();
        manager()->CleanupService();
        CServiceManager::DelInstance();
        delete m_clock;
    }

    // Tried at once, then every second of the library's clock for the first
    // minute the camera is away, then after 2, 4 and 8 s; a call for a try
    // (the camera's services answer again) tries at once and starts the
    // minute of short waits again.
    void triesFollowTheLibraryClock()
    {
        ClosingPort port;
        QVERIFY(port.listen());
        FakeOnvif onvif;
        svc::onvif::StreamEndpoint ep;
        ep.uri = port.url().toStdString();
        ep.transport = 1;
        ep.width = 320;
        ep.height = 180;
        ep.encoding = "H264";
        onvif.set(m_camera, {ep});

        LivePane live(QSize(160, 90));
        QCOMPARE(manager()->AvPlayLive(m_camera, live.h, 0, 0, 0, WND_PLAY_LIVE), 0);
        QTRY_COMPARE(port.tries(), 1);
        int tries = 1;
        QList<int> waits;
        for (int second = 0; second < 60; ++second)
            waits << 1000;
        waits << 2000 << 4000 << 8000;
        for (const int waitMs : waits) {
            QVERIFY(triedTimes(port, tries));
            m_clock->advance(waitMs - 1);
            QVERIFY2(triedTimes(port, tries), qPrintable(QString::number(waitMs)));
            m_clock->advance(1);
            ++tries;
            QTRY_COMPARE(port.tries(), tries);
        }
        QVERIFY(triedTimes(port, tries));
        svc::media::retryLiveStream(live.h);
        ++tries;
        QTRY_COMPARE(port.tries(), tries);
        QVERIFY(triedTimes(port, tries));
        m_clock->advance(999);
        QVERIFY(triedTimes(port, tries));
        m_clock->advance(1);
        QTRY_COMPARE(port.tries(), tries + 1);
        QCOMPARE(liveStatus(live.h).nPlaying, 0);
        QCOMPARE(liveStatus(live.h).nPlayStatus, int(PlayState::LIVE));
    }

    // A real camera restarted from here reads "Restarting" (its own state)
    // while it answers before it goes, while it is away, and until it answers
    // again; it is looked for every second of the library's clock meanwhile.
    // A camera that goes away by itself is looked for every second for its
    // first minute away, then at the period. (The camera away is a loopback
    // port on its port that closes each connection: a look is one there.)
    void awayCameraIsLookedForEverySecondForAMinute()
    {
        OnvifResponder camera(OnvifResponder::Options{});
        QVERIFY(camera.start());
        CDeviceBean d = HalvernTest::cameraRecord(camera, "Restarted camera");
        QCOMPARE(manager()->DevAddElement(d, -1), 0);
        const auto status = [&d] {
            CDeviceBean now;
            manager()->DevGetElement(d.id, now);
            return now.status;
        };
        QCOMPARE(status(), 0);
        std::list<long long> ids{d.id};
        QCOMPARE(manager()->DevRebootSystem(ids), 0);
        QCOMPARE(camera.callCount(QStringLiteral("SystemReboot")), 1);
        QCOMPARE(status(), int(SvcErr::DEVICE_RESTARTING));
        // It answers a moment longer before it goes.
        m_clock->advance(1000);
        QTRY_VERIFY(camera.requestCount(QStringLiteral("GetDeviceInformation")) >= 2);
        QVERIFY(m_clock->settle());
        QCOMPARE(status(), int(SvcErr::DEVICE_RESTARTING));

        camera.stop();
        ClosingPort away;
        QVERIFY(away.listen(quint16(camera.port())));
        for (int second = 1; second <= 5; ++second) {
            m_clock->advance(1000);
            QVERIFY(triedTimes(away, second));
            QCOMPARE(status(), int(SvcErr::DEVICE_RESTARTING));
        }
        away.close();
        QVERIFY(camera.start());
        m_clock->advance(1000);
        QTRY_COMPARE(status(), 0);

        // Away by itself: the period's check finds it so, then a look a
        // second for the minute from then, then the period's alone.
        camera.stop();
        ClosingPort gone;
        QVERIFY(gone.listen(quint16(camera.port())));
        m_clock->advance(30000);
        QTRY_COMPARE(status(), int(SvcErr::DEVICE_OFFLINE));
        QVERIFY(triedTimes(gone, 1));
        for (int second = 1; second < 60; ++second) {
            m_clock->advance(1000);
            QVERIFY2(triedTimes(gone, 1 + second), qPrintable(QString::number(second)));
        }
        // The minute is over with a check of the period (its second since
        // the camera went); the period's checks alone follow.
        m_clock->advance(1000);
        QVERIFY(triedTimes(gone, 61));
        m_clock->advance(29999);
        QVERIFY(triedTimes(gone, 61));
        m_clock->advance(1);
        QVERIFY(triedTimes(gone, 62));
        QCOMPARE(manager()->DevDelElement(d.id), 0);
    }

    // A server that asks for the password by Basic authentication, on a
    // connection without TLS, is not sent it unless the device's record
    // allows it: the pane says why (its own code), the log says so once
    // whatever the number of tries, and the tries come at the longest wait.
    // Where Digest is offered beside Basic, Digest is what goes. The same
    // whether RTP comes inside the connection or over UDP.
    void basicAuthenticationOnlyWhereAllowed_data()
    {
        QTest::addColumn<QString>("challenge");
        QTest::addColumn<QString>("sent");
        QTest::addColumn<int>("transport");
        QTest::newRow("Basic alone") << "basic" << QString() << 1;
        QTest::newRow("Digest and Basic") << "digest+basic"
                                          << "Digest " << 1;
        QTest::newRow("Basic alone, UDP") << "basic" << QString() << 0;
        QTest::newRow("Digest and Basic, UDP") << "digest+basic"
                                               << "Digest " << 0;
    }

    void basicAuthenticationOnlyWhereAllowed()
    {
        QFETCH(QString, challenge);
        QFETCH(QString, sent);
        QFETCH(int, transport);
        RtspChallengeStub server(challenge);
        QVERIFY(server.start());
        FakeOnvif onvif;
        svc::onvif::StreamEndpoint ep;
        ep.uri = server.url(QStringLiteral("/live")).toStdString();
        ep.user = "viewer";
        ep.password = "s3cret";
        ep.transport = transport;
        ep.width = 320;
        ep.height = 180;
        onvif.set(m_camera, {ep});
        const LogMark log;

        LivePane live(QSize(160, 90));
        QCOMPARE(manager()->AvPlayLive(m_camera, live.h, 0, 0, 0, WND_PLAY_LIVE), 0);
        const bool refused = challenge == QLatin1String("basic");
        if (refused) {
            QTRY_COMPARE(live.events.count(SvcEvent::PLAY_ERROR, SvcErr::BASIC_AUTH_REFUSED), 1);
            for (int i = 0; i < 3; ++i) {
                const int before = server.requests().size();
                QVERIFY(m_clock->settle());
                m_clock->advance(29999);
                QVERIFY(m_clock->settle());
                QCOMPARE(server.requests().size(), before);
                m_clock->advance(1);
                QTRY_VERIFY(server.requests().size() > before);
            }
            QVERIFY(m_clock->settle());
            QCOMPARE(live.events.count(SvcEvent::PLAY_ERROR, SvcErr::BASIC_AUTH_REFUSED), 1);
            QCOMPARE(log.From(QStringLiteral("svc/media"), QStringLiteral("Basic")).size(), 1);
        } else {
            // The server refuses the account: the pane says so.
            QTRY_VERIFY(server.requests().size() >= 2);
            QTRY_COMPARE(live.events.count(SvcEvent::PLAY_ERROR, SvcErr::WRONG_PASSWORD), 1);
            QCOMPARE(live.events.count(SvcEvent::PLAY_ERROR, SvcErr::STREAM_RESUMING), 0);
            QVERIFY(m_clock->settle());
        }
        QVERIFY(!server.requests().isEmpty());
        for (const QString& r : server.authorized())
            QVERIFY2(!sent.isEmpty() && r.section(QLatin1Char(' '), 1).startsWith(sent),
                     qPrintable(r));
        if (!sent.isEmpty())
            QVERIFY(!server.authorized().isEmpty());
        QCOMPARE(liveStatus(live.h).nPlaying, 0);
    }

    // A device whose record allows Basic authentication plays from a server
    // that asks for it.
    void basicAuthenticationWhereAllowedPlays()
    {
        RtspServer server({{QStringLiteral("/live"),
                            QStringLiteral("h264"),
                            QSize(320, 180),
                            25,
                            QStringLiteral("blue"),
                            {}}},
                          QStringLiteral("viewer"), QStringLiteral("s3cret"));
        server.setBasic(true);
        QVERIFY2(server.start(), server.errors().constData());
        FakeOnvif onvif;
        auto ep = endpointOf(server, QStringLiteral("/live"), QSize(320, 180));
        ep.user = "viewer";
        ep.password = "s3cret";
        ep.allowBasic = true;
        onvif.set(m_camera, {ep});
        LivePane live(QSize(160, 90));
        QVERIFY(QTest::qWaitForWindowExposed(&live.widget));
        QCOMPARE(manager()->AvPlayLive(m_camera, live.h, 0, 0, 0, WND_PLAY_LIVE), 0);
        QTRY_VERIFY_WITH_TIMEOUT(nearColour(liveMiddle(live.widget), Qt::blue), 15000);
        QCOMPARE(liveStatus(live.h).nPlaying, 1);
    }
};

HALVERN_TEST_MAIN(LiveReconnectTest)
#include "tst_live_openings.moc"
