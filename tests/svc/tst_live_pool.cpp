// Real cameras' live streams share the library's threads: 64 panes of the
// tests' RTSP server add no more threads than the cores and a few, and a
// camera whose opening hangs (a server on loopback that takes the connection
// and never answers) does not hold up the pictures of a stream that plays,
// however many such cameras there are.

#include "base/usable_cores.h"
#include "core/core.h"
#include "core/event_bus.h"
#include "live_camera.h"
#include "log_lines.h"
#include "media/live_stream.h"
#include "process_status.h"
#include "sim_site.h"
#include "test_env.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QTcpServer>
#include <QTcpSocket>

#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include <dlfcn.h>
#include <link.h>
#include <poll.h>

using namespace HalvernTest;

namespace {

// Takes every connection and says nothing on it. It reads a counter as each
// connection comes, so that a test sees how far the counter went while the
// clients that came held their connections: a client that gives up closes
// its own, which the kernel tells at once (Qt only once its loop runs).
class SilentPort : public QObject
{
public:
    explicit SilentPort(std::function<qint64()> counter)
        : m_counter(std::move(counter))
    {
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* s = m_server.nextPendingConnection())
                m_taken.push_back({s, m_counter()});
        });
    }
    bool listen() { return m_server.listen(QHostAddress::LocalHost); }
    QString url() const
    {
        return QStringLiteral("rtsp://127.0.0.1:%1/live").arg(m_server.serverPort());
    }
    int taken() const { return int(m_taken.size()); }
    int held() const
    {
        int n = 0;
        for (const Taken& t : m_taken)
            n += isHeld(*t.socket);
        return n;
    }
    // How far the counter went while n connections were all held: from when
    // the last of the n that came first among those held now came; -1 while
    // fewer are held.
    qint64 movedWhileHeld(int n) const
    {
        // Read before the looks: a connection held after it was held then.
        const qint64 now = m_counter();
        int seen = 0;
        for (const Taken& t : m_taken) // in the order they came
            if (isHeld(*t.socket) && ++seen == n)
                return now - t.counterThen;
        return -1;
    }

private:
    struct Taken
    {
        QTcpSocket* socket; // a child of the server
        qint64 counterThen;
    };

    static bool isHeld(QTcpSocket& s)
    {
        if (s.state() != QAbstractSocket::ConnectedState)
            return false;
        pollfd p{int(s.socketDescriptor()), POLLRDHUP, 0};
        return ::poll(&p, 1, 0) == 0;
    }

    std::function<qint64()> m_counter;
    QTcpServer m_server;
    std::vector<Taken> m_taken;
};

// This process's threads, how many of each name.
QMap<QString, int> threadNames()
{
    QMap<QString, int> names;
    for (const QString& task :
         QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(QStringLiteral("/proc/self/task/%1/comm").arg(task));
        if (comm.open(QIODevice::ReadOnly))
            ++names[QString::fromUtf8(comm.readAll().trimmed())];
    }
    return names;
}

// The threads of each name that came or went between two looks, for a
// failure to show.
QString threadsAdded(const QMap<QString, int>& before, const QMap<QString, int>& after)
{
    QStringList added;
    QMap<QString, int> all = before;
    all.insert(after);
    for (auto it = all.cbegin(); it != all.cend(); ++it) {
        const int change = after.value(it.key()) - before.value(it.key());
        if (change != 0)
            added << QStringLiteral("%1 %2%3").arg(it.key()).arg(change > 0 ? "+" : "").arg(change);
    }
    return added.join(QStringLiteral(", "));
}

qint64 decodedOf(N_HWND h)
{
    svc::media::LiveStatistics stats;
    return svc::media::liveStatistics(h, stats) ? stats.decoded : -1;
}

// What a stream's figures say, for a failure to show.
QString figuresOf(N_HWND h)
{
    svc::media::LiveStatistics stats;
    if (!svc::media::liveStatistics(h, stats))
        return QStringLiteral("no stream");
    return QStringLiteral("%1, %2 a second, %3 decoded, %4 dropped")
        .arg(stats.up ? QStringLiteral("up") : QStringLiteral("not up"))
        .arg(stats.frameRate)
        .arg(stats.decoded)
        .arg(stats.dropped);
}

// How many of the panes' streams are up, and the library's last word on
// the streams: a camera that stopped sending to all of them is seen there.
QString streamsUp(const std::vector<std::unique_ptr<LivePane>>& panes)
{
    int up = 0;
    for (const auto& pane : panes) {
        svc::media::LiveStatistics stats;
        up += svc::media::liveStatistics(pane->h, stats) && stats.up;
    }
    const QStringList said =
        HalvernTest::LogMark::All().split(QLatin1Char('\n')).filter(QStringLiteral(" svc/media:"));
    return QStringLiteral("%1 of %2 streams up; the log's last on them: %3")
        .arg(up)
        .arg(panes.size())
        .arg(said.mid(std::max(0, int(said.size()) - 3)).join(QStringLiteral(" | ")));
}

// More hanging cameras than the machine has cores: openings that took the
// decoding threads would leave none for the stream that plays.
const int kHanging = svc::usableCores() + 4;

// A camera's stream its clients join where it is. The server would
// otherwise rewind the stream all its clients share at each one's PLAY,
// and with 63 joining at once on loaded cores one such rewind, holding
// the stream's lock, could wait forever, stalling every client.
RtspServer::Stream liveStream(const QSize& size, const QString& colour)
{
    RtspServer::Stream s{QStringLiteral("/live"), QStringLiteral("h264"), size, 25, colour, {}};
    s.live = true;
    return s;
}

} // namespace

class LivePoolTest : public QObject
{
    Q_OBJECT

    std::vector<CHN_ID> m_channels;

private slots:
    void initTestCase()
    {
        // Some simulated cameras are off line: more than needed.
        writeSite({{QStringLiteral("Cameras"), 2 * kHanging + 8}});
        QCOMPARE(manager()->StartupService(), 0);
        QCOMPARE(loginAdmin(), 0);
        for (const long long c : onlineCameras(kHanging + 1))
            m_channels.push_back(c);
        QCOMPARE(int(m_channels.size()), kHanging + 1);
    }

    void cleanupTestCase()
    {
        manager()->SessionLogout();
        manager()->CleanupService();
        CServiceManager::DelInstance();
    }

    // 64 panes of one camera (its stream shared by the server), each shown
    // and decoding: the threads they add are the decoding pool's (at most
    // the cores), the RTSP client's and a few of the openings', not one a
    // stream.
    void manyPanesShareFewThreads()
    {
        RtspServer server({liveStream(QSize(160, 90), QStringLiteral("blue"))});
        QVERIFY2(server.start(), server.errors().constData());
        FakeOnvif onvif;
        onvif.set(m_channels[0], {endpointOf(server, QStringLiteral("/live"), QSize(160, 90))});
        // One pane first: what any pane brings (the drawing's threads, the
        // RTSP client's) is there before the count.
        constexpr int kPanes = 64;
        std::vector<std::unique_ptr<LivePane>> panes;
        const auto play = [&] {
            panes.push_back(std::make_unique<LivePane>(QSize(80, 45)));
            return manager()->AvPlayLive(m_channels[0], panes.back()->h, 0, 0, 0, WND_PLAY_LIVE);
        };
        QCOMPARE(play(), 0);
        QTRY_VERIFY_WITH_TIMEOUT(decodedOf(panes.back()->h) >= 10, 20000);
        const qint64 before = statusFigure("Threads");
        const int deliveryBefore = svc::core().bus().threadCount();
        const QMap<QString, int> namesBefore = threadNames();
        QVERIFY(before > 0);
        while (int(panes.size()) < kPanes)
            QCOMPARE(play(), 0);
        for (size_t i = 0; i < panes.size(); ++i) {
            const N_HWND h = panes[i]->h;
            if (!QTest::qWaitFor([&] { return decodedOf(h) >= 10; }, 20000))
                QFAIL(qPrintable(QStringLiteral("pane %1 of %2: %3; %4")
                                     .arg(i + 1)
                                     .arg(panes.size())
                                     .arg(figuresOf(h))
                                     .arg(streamsUp(panes))));
        }
        // The event bus's delivery threads are left out: they follow how far
        // behind the panes' observers are (up to seven more of them while 63
        // panes start on loaded cores), not the streams, and end once idle.
        const qint64 during = statusFigure("Threads");
        const int deliveryDuring = svc::core().bus().threadCount();
        const QMap<QString, int> namesDuring = threadNames();
        const qint64 added = (during - deliveryDuring) - (before - deliveryBefore);
        QVERIFY2(added <= svc::usableCores() + 8,
                 qPrintable(QStringLiteral("%1 threads at one pane, %2 at all (%3 and %4 of them "
                                           "the event bus's), %5 cores: %6")
                                .arg(before)
                                .arg(during)
                                .arg(deliveryBefore)
                                .arg(deliveryDuring)
                                .arg(svc::usableCores())
                                .arg(threadsAdded(namesBefore, namesDuring))));
        // Its pictures decoded, the last pane shows one once the drawing
        // threads and the GUI thread have had their turns.
        QTRY_VERIFY_WITH_TIMEOUT(nearColour(liveMiddle(panes.back()->widget), Qt::blue), 20000);
    }

    // Each thread of the process, whether it ever runs the library's code
    // or not, is given the library's thread-local storage at its start,
    // zeroed: a buffer kept there costs its size in every one of the
    // client's threads.
    void everyThreadCarriesLittleOfTheLibrary()
    {
        Dl_info info{};
        QVERIFY(dladdr(reinterpret_cast<void*>(&svc::media::chooseRealStream), &info)
                && info.dli_fname);
        struct Found
        {
            const char* name;
            size_t bytes = 0;
            bool seen = false;
        } found{info.dli_fname};
        dl_iterate_phdr(
            [](dl_phdr_info* object, size_t, void* data) {
                auto* f = static_cast<Found*>(data);
                if (!object->dlpi_name || std::strcmp(object->dlpi_name, f->name) != 0)
                    return 0;
                f->seen = true;
                for (int i = 0; i < object->dlpi_phnum; ++i)
                    if (object->dlpi_phdr[i].p_type == PT_TLS)
                        f->bytes += object->dlpi_phdr[i].p_memsz;
                return 1;
            },
            &found);
        QVERIFY2(found.seen, info.dli_fname);
        QVERIFY2(
            found.bytes <= 4096,
            qPrintable(
                QStringLiteral("%1 bytes a thread in %2").arg(found.bytes).arg(info.dli_fname)));
    }

    // The hanging cameras' openings wait for an answer that never comes,
    // more of them at once than the cores, until the library's time-out and
    // again after each wait between tries; the stream that plays goes on
    // meanwhile, and its pane keeps its picture.
    void hangingOpeningsDoNotHoldUpPictures()
    {
        RtspServer server({liveStream(QSize(320, 180), QStringLiteral("red"))});
        QVERIFY2(server.start(), server.errors().constData());
        FakeOnvif onvif;
        LivePane playing(QSize(160, 90));
        SilentPort silent([&playing] { return decodedOf(playing.h); });
        QVERIFY(silent.listen());
        onvif.set(m_channels[0], {endpointOf(server, QStringLiteral("/live"), QSize(320, 180))});
        svc::onvif::StreamEndpoint hanging;
        hanging.uri = silent.url().toStdString();
        hanging.transport = 1;
        hanging.width = 320;
        hanging.height = 180;
        hanging.user = "viewer";
        hanging.password = "s3cret";
        for (int i = 1; i <= kHanging; ++i)
            onvif.set(m_channels[size_t(i)], {hanging});

        QVERIFY(QTest::qWaitForWindowExposed(&playing.widget));
        QCOMPARE(manager()->AvPlayLive(m_channels[0], playing.h, 0, 0, 0, WND_PLAY_LIVE), 0);
        QTRY_VERIFY_WITH_TIMEOUT(nearColour(liveMiddle(playing.widget), Qt::red), 15000);

        std::vector<std::unique_ptr<LivePane>> panes;
        for (int i = 1; i <= kHanging; ++i) {
            panes.push_back(std::make_unique<LivePane>(QSize(160, 90)));
            QCOMPARE(manager()->AvPlayLive(m_channels[size_t(i)], panes.back()->h, 0, 0, 0,
                                           WND_PLAY_LIVE),
                     0);
        }
        // A second of pictures while more openings than the cores hang: all
        // of them held their connections throughout. Openings that took the
        // decoding threads would let no picture through while they hang.
        const int together = svc::usableCores() + 1;
        if (!QTest::qWaitFor([&] { return silent.movedWhileHeld(together) >= 25; }, 20000))
            QFAIL(qPrintable(QStringLiteral("%1 pictures while %2 openings hung (%3 held of %4 "
                                            "taken); the stream: %5; %6")
                                 .arg(silent.movedWhileHeld(together))
                                 .arg(together)
                                 .arg(silent.held())
                                 .arg(silent.taken())
                                 .arg(figuresOf(playing.h))
                                 .arg(streamsUp(panes))));
        QVERIFY(nearColour(liveMiddle(playing.widget), Qt::red));
        QCOMPARE(liveStatus(playing.h).nPlaying, 1);
        // Stopped, hanging or between tries, they end; the one that plays
        // goes on.
        panes.clear();
        const qint64 after = decodedOf(playing.h);
        QTRY_VERIFY_WITH_TIMEOUT(decodedOf(playing.h) >= after + 10, 20000);
    }
};

HALVERN_TEST_MAIN(LivePoolTest)
#include "tst_live_pool.moc"
