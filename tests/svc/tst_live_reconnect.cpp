// When a real camera's stream is opened again after it could not be opened:
// on the library's clock, so that the schedule is checked against what that
// clock says rather than against deadlines of real time. The camera is a
// loopback port that takes each connection and closes it at once: every try
// of the library is one connection there.

#include "fake_clock.h"
#include "live_camera.h"
#include "media/live_stream.h"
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
    bool listen() { return m_server.listen(QHostAddress::LocalHost); }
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

    // Tried at once, then after 1, 2, 4 and 8 s of the library's clock; a
    // call for a try (the camera's services answer again) tries at once and
    // starts the waits again from the shortest.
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
        for (const int waitMs : {1000, 2000, 4000, 8000}) {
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
};

HALVERN_TEST_MAIN(LiveReconnectTest)
#include "tst_live_reconnect.moc"
