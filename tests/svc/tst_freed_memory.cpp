// What the panes no longer hold goes back to the system. A block's pages of
// nothing but zeros are given back and read as zeros again, the others kept
// as they were; and the memory of real cameras' panes that stopped leaves
// the process's resident memory, rather than staying with the C library
// for its next allocations.

#include "live_camera.h"
#include "media/av_io.h"
#include "process_status.h"
#include "sim_site.h"
#include "test_env.h"

#include <QFile>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include <sys/mman.h>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define HALVERN_SANITIZED_HEAP 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define HALVERN_SANITIZED_HEAP 1
#endif
#endif

using namespace HalvernTest;

namespace {

// Which of the pages from at are in memory now.
QVector<bool> residentPages(const void* at, int pages)
{
    const size_t page = size_t(sysconf(_SC_PAGESIZE));
    std::vector<unsigned char> in(static_cast<size_t>(pages));
    QVector<bool> out(pages, false);
    if (mincore(const_cast<void*>(at), page * size_t(pages), in.data()) != 0)
        return out;
    for (int i = 0; i < pages; ++i)
        out[i] = (in[size_t(i)] & 1) != 0;
    return out;
}

} // namespace

class FreedMemoryTest : public QObject
{
    Q_OBJECT

private slots:
    // Each character a page of the block: '0' all zeros, 'x' one byte set
    // somewhere in it.
    void zeroPagesGoBack_data()
    {
        QTest::addColumn<QString>("pages");
        QTest::newRow("all zeros") << "00000000";
        QTest::newRow("none zeros") << "xxxx";
        QTest::newRow("runs between marked pages") << "x00x0x000x";
        QTest::newRow("zeros at both ends") << "00xx00";
    }

    void zeroPagesGoBack()
    {
        QFETCH(QString, pages);
        const size_t page = size_t(sysconf(_SC_PAGESIZE));
        const int n = pages.size();
        std::unique_ptr<unsigned char, void (*)(void*)> block(
            static_cast<unsigned char*>(std::aligned_alloc(page, page * size_t(n))), &std::free);
        QVERIFY(block);
        unsigned char* b = block.get();
        std::memset(b, 0, page * size_t(n));
        int zeros = 0;
        for (int i = 0; i < n; ++i) {
            if (pages[i] == QLatin1Char('x'))
                b[size_t(i) * page + size_t(i * 37) % page] = uchar(0x5a + i);
            else
                ++zeros;
        }
        QVERIFY(!residentPages(b, n).contains(false)); // written: all in memory

        QCOMPARE(svc::media::av_io::returnZeroPages(b), size_t(zeros) * page);

        const QVector<bool> resident = residentPages(b, n);
        for (int i = 0; i < n; ++i)
            QVERIFY2(resident[i] == (pages[i] == QLatin1Char('x')),
                     qPrintable(QStringLiteral("page %1 %2 in memory")
                                    .arg(i)
                                    .arg(resident[i] ? "still" : "no longer")));
        for (int i = 0; i < n; ++i)
            for (size_t at = 0; at < page; ++at) {
                const bool marked = pages[i] == QLatin1Char('x') && at == size_t(i * 37) % page;
                QCOMPARE(int(b[size_t(i) * page + at]), marked ? 0x5a + i : 0);
            }
        // A page given back is written as any other.
        b[0] = 1;
        QCOMPARE(int(b[0]), 1);
    }

    void nothingToGiveBack()
    {
        QCOMPARE(svc::media::av_io::returnZeroPages(nullptr), size_t(0));
        // Smaller than a page: no page wholly inside it.
        void* small = std::calloc(1, 64);
        QCOMPARE(svc::media::av_io::returnZeroPages(small), size_t(0));
        std::free(small);
    }

    // Four real cameras' panes of 1280x720 play, and stop together as a
    // layout change stops them: their decoders' and pictures' memory leaves
    // the resident memory.
    void stoppedPanesLeaveResidentMemory()
    {
#if defined(HALVERN_SANITIZED_HEAP)
        QSKIP("a sanitizer's allocator keeps freed memory for its own checks, whatever the C "
              "library is asked to return");
#endif
        writeSite({{QStringLiteral("Cameras"), 4}, {QStringLiteral("OfflineCameras"), QString()}});
        QCOMPARE(manager()->StartupService(), 0);
        QCOMPARE(loginAdmin(), 0);
        RtspServer server({{QStringLiteral("/live"),
                            QStringLiteral("h264"),
                            QSize(1280, 720),
                            25,
                            QStringLiteral("bars"),
                            {}}});
        QVERIFY2(server.start(), server.errors().constData());
        FakeOnvif onvif;
        std::vector<CHN_ID> cameras;
        for (const char* name : {"Camera 01", "Camera 02", "Camera 03", "Camera 04"}) {
            cameras.push_back(firstChannelOf(name));
            QVERIFY(cameras.back() > 0);
            onvif.set(cameras.back(),
                      {endpointOf(server, QStringLiteral("/live"), QSize(1280, 720))});
        }
        // Plays count panes until each shows pictures; the resident memory
        // then. They stop together as the scope ends.
        const auto play = [&](int count, double& playing) {
            std::vector<std::unique_ptr<LivePane>> panes;
            for (int i = 0; i < count; ++i) {
                panes.push_back(std::make_unique<LivePane>(QSize(640, 360)));
                QVERIFY(QTest::qWaitForWindowExposed(&panes.back()->widget));
                QCOMPARE(manager()->AvPlayLive(cameras[size_t(i)], panes.back()->h, 0, 0, 0,
                                               WND_PLAY_LIVE),
                         0);
            }
            for (const auto& pane : panes) {
                CStreamStatBean stats;
                QTRY_VERIFY_WITH_TIMEOUT(manager()->AvVideoGetStatistics(pane->h, stats) == 0
                                             && stats.nFrameRate > 0,
                                         20000);
            }
            playing = residentMb();
        };
        // What the first opening leaves for the others (FFmpeg's libraries,
        // the display's connection) stays: it is there before.
        double warm = 0;
        play(1, warm);
        if (QTest::currentTestFailed())
            return;
        const double before = residentMb();
        double playing = 0;
        play(4, playing);
        if (QTest::currentTestFailed())
            return;
        const double held = playing - before;
        QVERIFY2(held > 8, qPrintable(QStringLiteral("four playing panes held %1 MB").arg(held)));
        // Most of it goes, once the four have stopped and the return ran:
        // on two loaded cores that once took 19 s.
        QTRY_VERIFY2_WITH_TIMEOUT(residentMb() < before + held / 2,
                                  qPrintable(QStringLiteral("%1 MB before, %2 playing, %3 after")
                                                 .arg(before)
                                                 .arg(playing)
                                                 .arg(residentMb())),
                                  30000);
        manager()->SessionLogout();
        manager()->CleanupService();
        CServiceManager::DelInstance();
    }
};

HALVERN_TEST_MAIN(FreedMemoryTest)
#include "tst_freed_memory.moc"
