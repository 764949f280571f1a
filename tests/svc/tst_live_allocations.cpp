// A real camera's pane at rest allocates no picture-sized memory: once its
// stream plays, every picture, packet and scaled copy of it comes from what
// the pane keeps, so that over many pictures (key frames among them) the C
// library's heap is asked for no block of 64 KB or more, by any thread of
// the process. Such a block freed again makes the heap merge its free lists
// (a block that large is the C library's sign to consolidate), which at 64
// panes cost a tenth of the client's time. Counted by this program's own
// malloc in front of the C library's (exported, so that the libraries and
// FFmpeg, loaded later, call it too). A recorded minute played at its pace
// asks for no block even of a packet's size (1 KB, a request from which the
// C library merges its free lists first) once it plays, on the threads that
// read, decode and convert it (the GUI's paints, which the offscreen
// platform has in place of the display's window, aside).

#include "core/core.h"
#include "live_camera.h"
#include "media/frame_engine.h"
#include "media/recorded_video.h"
#include "sim_site.h"
#include "test_env.h"

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define HALVERN_OWN_MALLOC 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define HALVERN_OWN_MALLOC 0
#endif
#endif
#if !defined(HALVERN_OWN_MALLOC) && defined(__GLIBC__)
#define HALVERN_OWN_MALLOC 1
#endif

#if HALVERN_OWN_MALLOC
#include <execinfo.h>
#include <unistd.h>

extern "C" {
void* __libc_malloc(size_t size);
void __libc_free(void* p);
void* __libc_calloc(size_t n, size_t size);
void* __libc_realloc(void* p, size_t size);
void* __libc_memalign(size_t alignment, size_t size);
void* __libc_valloc(size_t size);
void* __libc_pvalloc(size_t size);
}

namespace {

// The size from which a block counts: the C library consolidates its heap
// when a free leaves a chunk this large.
constexpr size_t kBigBlock = 64 * 1024;
constexpr int kSizesKept = 16;
// The size from which a block counts in the test that runs now, and
// whether the GUI thread's count (its paints, where no window takes the
// pictures).
std::atomic<size_t> g_smallest{kBigBlock};
__thread bool t_notCounted = false;

std::atomic<bool> g_counting{false};
std::atomic<int> g_bigBlocks{0};
std::atomic<size_t> g_bigSizes[kSizesKept];
// HALVERN_ALLOC_TRACE set: each counted block's call stack to the error
// output, to find where it came from.
bool g_trace = false;
__thread bool t_tracing = false;

void noteBlock(size_t size)
{
    if (t_notCounted || size < g_smallest.load(std::memory_order_relaxed)
        || !g_counting.load(std::memory_order_relaxed))
        return;
    const int at = g_bigBlocks.fetch_add(1);
    if (at < kSizesKept)
        g_bigSizes[at] = size;
    if (g_trace && !t_tracing) {
        t_tracing = true;
        void* frames[32];
        const int depth = backtrace(frames, 32);
        char line[64];
        const int n = std::snprintf(line, sizeof line, "--- block of %zu bytes\n", size);
        if (write(2, line, size_t(n)) < 0) {
        }
        backtrace_symbols_fd(frames, depth, 2);
        t_tracing = false;
    }
}

} // namespace

extern "C" {

void* malloc(size_t size)
{
    noteBlock(size);
    return __libc_malloc(size);
}

void free(void* p)
{
    __libc_free(p);
}

void* calloc(size_t n, size_t size)
{
    if (size && n > size_t(-1) / size)
        return nullptr;
    noteBlock(n * size);
    return __libc_calloc(n, size);
}

void* realloc(void* p, size_t size)
{
    noteBlock(size);
    return __libc_realloc(p, size);
}

void* memalign(size_t alignment, size_t size)
{
    noteBlock(size);
    return __libc_memalign(alignment, size);
}

void* aligned_alloc(size_t alignment, size_t size)
{
    noteBlock(size);
    return __libc_memalign(alignment, size);
}

int posix_memalign(void** out, size_t alignment, size_t size)
{
    if (alignment < sizeof(void*) || (alignment & (alignment - 1)))
        return EINVAL;
    noteBlock(size);
    void* p = __libc_memalign(alignment, size);
    if (!p)
        return ENOMEM;
    *out = p;
    return 0;
}

void* valloc(size_t size)
{
    noteBlock(size);
    return __libc_valloc(size);
}

void* pvalloc(size_t size)
{
    noteBlock(size);
    return __libc_pvalloc(size);
}

} // extern "C"
#endif

using namespace HalvernTest;

class LiveAllocationsTest : public QObject
{
    Q_OBJECT

    CHN_ID m_camera = -1;

    static quint64 picturesOf(N_HWND h)
    {
        const auto slot = svc::core().family<svc::media::FrameEngine>().slot(h);
        if (!slot)
            return 0;
        std::lock_guard<std::mutex> lock(slot->mutex);
        return slot->serial;
    }

private slots:
    void initTestCase()
    {
#if !HALVERN_OWN_MALLOC
        QSKIP("the allocations are counted by a malloc of this program's own, which a "
              "sanitizer's replaces");
#else
        g_trace = qEnvironmentVariableIsSet("HALVERN_ALLOC_TRACE");
        // The first call of backtrace() loads its unwinder, allocating.
        void* frames[4];
        backtrace(frames, 4);
#endif
        // Nothing else of the site's at work meanwhile: no alarms, captures
        // or passes (their pictures and stores would be counted too).
        writeSite({{QStringLiteral("Cameras"), 1},
                   {QStringLiteral("AlarmIntervalSeconds"), 0},
                   {QStringLiteral("FaceCaptureMs"), 0},
                   {QStringLiteral("AccessPassMs"), 0},
                   {QStringLiteral("VehicleTaskMs"), 0}});
        QCOMPARE(manager()->StartupService(), 0);
        QCOMPARE(loginAdmin(), 0);
        m_camera = firstChannelOf("Camera 01");
        QVERIFY(m_camera > 0);
    }

    void cleanupTestCase()
    {
        manager()->SessionLogout();
        manager()->CleanupService();
        CServiceManager::DelInstance();
    }

    // The served stream moves (the fixture's bars with a ball going across)
    // and sends a key frame every second: 100 pictures are four key frames.
    void playingPaneAllocatesNoPictures_data()
    {
        QTest::addColumn<QString>("codec");
        QTest::addColumn<QSize>("stream");
        QTest::addColumn<QSize>("pane");
        QTest::newRow("640x360 in a quarter") << "h264" << QSize(640, 360) << QSize(320, 180);
        QTest::newRow("640x360 at its own size") << "h264" << QSize(640, 360) << QSize(640, 360);
        QTest::newRow("1920x1080 in 480x270") << "h264" << QSize(1920, 1080) << QSize(480, 270);
        QTest::newRow("H.265 1280x720 in 320x180") << "h265" << QSize(1280, 720) << QSize(320, 180);
    }

    void playingPaneAllocatesNoPictures()
    {
#if HALVERN_OWN_MALLOC
        QFETCH(QString, codec);
        QFETCH(QSize, stream);
        QFETCH(QSize, pane);
        RtspServer server(
            {{ QStringLiteral("/live"),
               codec,
               stream,
               25,
               QStringLiteral("bars"),
               {} }});
        QVERIFY2(server.start(), server.errors().constData());
        FakeOnvif onvif;
        onvif.set(m_camera, {endpointOf(server, QStringLiteral("/live"), stream, 1,
                                        codec == QLatin1String("h265") ? "H265" : "H264")});
        LivePane live(pane);
        QVERIFY(QTest::qWaitForWindowExposed(&live.widget));
        QCOMPARE(manager()->AvPlayLive(m_camera, live.h, 0, 0, 0, WND_PLAY_LIVE), 0);
        // Warmed up: two seconds of pictures, two key frames among them.
        QTRY_VERIFY_WITH_TIMEOUT(picturesOf(live.h) >= 50, 20000);

        g_bigBlocks = 0;
        const quint64 from = picturesOf(live.h);
        g_counting = true;
        QTRY_VERIFY_WITH_TIMEOUT(picturesOf(live.h) >= from + 100, 20000);
        g_counting = false;
        const int blocks = g_bigBlocks;
        QString sizes;
        for (int i = 0; i < std::min(blocks, kSizesKept); ++i)
            sizes += QStringLiteral(" %1").arg(g_bigSizes[i].load());
        QVERIFY2(blocks == 0, qPrintable(QStringLiteral("%1 blocks of 64 KB or more over %2 "
                                                        "pictures:%3")
                                             .arg(blocks)
                                             .arg(picturesOf(live.h) - from)
                                             .arg(sizes)));
        QCOMPARE(liveStatus(live.h).nPlaying, 1);
#endif
    }

    // Counted only once the minutes are made: making them is the simulated
    // recorder's work, a real one has them on disk; playing makes the next
    // minute ahead.
    void playedRecordingAllocatesNoPackets()
    {
#if HALVERN_OWN_MALLOC
        const int begin = int(QDateTime::currentSecsSinceEpoch() / 60 * 60 - 3600);
        for (int minute : {begin, begin + 60}) {
            QString path;
            QCOMPARE(
                svc::core().family<svc::media::RecordedVideo>().segment(m_camera, minute, path), 0);
        }
        LivePane pane(QSize(398, 224));
        QVERIFY(QTest::qWaitForWindowExposed(&pane.widget));
        CVideoRecordParam rp;
        rp.chnId = m_camera;
        rp.begin = begin;
        rp.end = begin + 60;
        rp.start = begin + 2;
        rp.src = SVC_RECORD_SRC_DEVICE;
        rp.type = 21;
        rp.speed = PLAYBACK_SPEED_NORMAL;
        QCOMPARE(manager()->AvRecordPlay(pane.h, rp), 0);
        QTRY_VERIFY_WITH_TIMEOUT(picturesOf(pane.h) >= 25, 20000);

        g_bigBlocks = 0;
        g_smallest = 1024;
        t_notCounted = true;
        const quint64 from = picturesOf(pane.h);
        g_counting = true;
        QTRY_VERIFY_WITH_TIMEOUT(picturesOf(pane.h) >= from + 75, 20000);
        g_counting = false;
        t_notCounted = false;
        g_smallest = kBigBlock;
        const int blocks = g_bigBlocks;
        QString sizes;
        for (int i = 0; i < std::min(blocks, kSizesKept); ++i)
            sizes += QStringLiteral(" %1").arg(g_bigSizes[i].load());
        QVERIFY2(blocks == 0, qPrintable(QStringLiteral("%1 blocks of 1 KB or more over %2 "
                                                        "pictures:%3")
                                             .arg(blocks)
                                             .arg(picturesOf(pane.h) - from)
                                             .arg(sizes)));
#endif
    }
};

HALVERN_TEST_MAIN(LiveAllocationsTest)
#include "tst_live_allocations.moc"
