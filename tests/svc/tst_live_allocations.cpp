// A real camera's pane at rest allocates no picture-sized memory: once its
// stream plays, every picture, packet and scaled copy of it comes from what
// the pane keeps, so that over many pictures (key frames among them) the C
// library's heap is asked for no block of 64 KB or more, by any thread of
// the process, and the threads that read, decode and convert its pictures
// ask for none of a packet's size (1 KB) that they free again (a pool
// growing to what the stream holds at most keeps what it made). Such a
// block freed again makes the heap merge its free lists (a block that large
// is the C library's sign to consolidate), which at 64 panes cost a tenth
// of the client's time. Counted by this program's own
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

// Blocks of at least g_churnFrom (0: none) asked for and freed again while
// counting, outside the threads not counted: what a pane allocates a
// picture. A pool's buffer made once and kept is not among them.
constexpr int kFollowedMost = 4096;
std::atomic<size_t> g_churnFrom{0};
__thread bool t_notFollowed = false;
std::atomic<int> g_followed{0};
std::atomic<void*> g_followedBlocks[kFollowedMost];
std::atomic<size_t> g_followedSizes[kFollowedMost];
std::atomic<int> g_churned{0};
std::atomic<size_t> g_churnedSizes[kSizesKept];

void* followBlock(void* p, size_t size)
{
    const size_t from = g_churnFrom.load(std::memory_order_relaxed);
    if (!p || !from || size < from || t_notFollowed || !g_counting.load(std::memory_order_relaxed))
        return p;
    const int at = g_followed.fetch_add(1);
    if (at < kFollowedMost) {
        g_followedSizes[at] = size;
        g_followedBlocks[at] = p;
    }
    return p;
}

void noteFreed(void* p)
{
    if (!p || !g_churnFrom.load(std::memory_order_relaxed)
        || !g_counting.load(std::memory_order_relaxed))
        return;
    const int n = std::min(g_followed.load(), kFollowedMost);
    for (int i = 0; i < n; ++i) {
        void* expected = p;
        if (g_followedBlocks[i].compare_exchange_strong(expected, nullptr)) {
            const int at = g_churned.fetch_add(1);
            if (at < kSizesKept)
                g_churnedSizes[at] = g_followedSizes[i].load();
            return;
        }
    }
}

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
    return followBlock(__libc_malloc(size), size);
}

void free(void* p)
{
    noteFreed(p);
    __libc_free(p);
}

void* calloc(size_t n, size_t size)
{
    if (size && n > size_t(-1) / size)
        return nullptr;
    noteBlock(n * size);
    return followBlock(__libc_calloc(n, size), n * size);
}

void* realloc(void* p, size_t size)
{
    noteBlock(size);
    noteFreed(p);
    return followBlock(__libc_realloc(p, size), size);
}

void* memalign(size_t alignment, size_t size)
{
    noteBlock(size);
    return followBlock(__libc_memalign(alignment, size), size);
}

void* aligned_alloc(size_t alignment, size_t size)
{
    noteBlock(size);
    return followBlock(__libc_memalign(alignment, size), size);
}

int posix_memalign(void** out, size_t alignment, size_t size)
{
    if (alignment < sizeof(void*) || (alignment & (alignment - 1)))
        return EINVAL;
    noteBlock(size);
    void* p = followBlock(__libc_memalign(alignment, size), size);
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
        g_followed = 0;
        g_churned = 0;
        g_churnFrom = 1024;
        const quint64 from = picturesOf(live.h);
        t_notFollowed = true; // the GUI's paints
        g_counting = true;
        QTRY_VERIFY_WITH_TIMEOUT(picturesOf(live.h) >= from + 100, 20000);
        g_counting = false;
        t_notFollowed = false;
        g_churnFrom = 0;
        const auto sizesOf = [](const std::atomic<size_t>* kept, int n) {
            QString sizes;
            for (int i = 0; i < std::min(n, kSizesKept); ++i)
                sizes += QStringLiteral(" %1").arg(kept[i].load());
            return sizes;
        };
        const int blocks = g_bigBlocks;
        QVERIFY2(blocks == 0, qPrintable(QStringLiteral("%1 blocks of 64 KB or more over %2 "
                                                        "pictures:%3")
                                             .arg(blocks)
                                             .arg(picturesOf(live.h) - from)
                                             .arg(sizesOf(g_bigSizes, blocks))));
        const int churned = g_churned;
        QVERIFY2(g_followed <= kFollowedMost, "more blocks kept than followed");
        QVERIFY2(churned == 0, qPrintable(QStringLiteral("%1 blocks of 1 KB or more asked for and "
                                                         "freed again over %2 pictures:%3")
                                              .arg(churned)
                                              .arg(picturesOf(live.h) - from)
                                              .arg(sizesOf(g_churnedSizes, churned))));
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
