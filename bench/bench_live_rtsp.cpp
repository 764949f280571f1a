// Real cameras' live video in panes, against FFmpeg alone reading the same
// streams: the CPU of the library's panes. An RTSP server
// (tests/fixtures/rtsp/rtsp_server.py, on the cores this program is not
// bound to) serves a 1920x1080 and a 640x360 H.264 stream at 25 fps; the
// library plays 16 panes of the first in a 4x4 grid and then 64 panes of
// the second in an 8x8 grid of a 1920x1080 window, and last 64 panes of the
// first in an 8x8 grid of 203x115 panes (a main stream in a small pane),
// each pane's channel given the stream through the library's lookup for
// tests (no ONVIF device is needed for the media path measured here).
// Beside each, in the same run, as many processes of
//
//   ffmpeg -threads 1 -rtsp_transport tcp -i URL
//          -vf scale=<pane size>:flags=fast_bilinear,format=bgra -f null -
//
// (the panes' work: one thread a stream, scaled and converted to the
// window's pixels) and as many decoding only (no -vf) read the same
// streams. Printed: the CPU of the panes and of the FFmpeg processes' sum,
// beside each baseline (aims: at most 0.8 times the processes doing the
// panes' work, 1.3 times the decoding ones), each side's frame rate (every
// pane's, every process's), and the time from a play request to its first
// picture (95th percentile of the 64 starts).
//
// The two cores cannot hold both sides at once (the panes and the processes
// scaling 16 main streams take more than a core each), so the sides take
// turns; the machine's other load changes between turns, and measured in one
// stretch each (all panes, then all processes) the processes' side moved by
// a third from run to run while the panes' stayed. So each case with aims is
// measured in 6 windows of 3 s a side, each side started afresh in each
// window, panes, processes doing the same and processes decoding only, the
// order reversed every other window: a load that comes and goes, or grows
// through the case, falls on every side alike. Each side's figure is its CPU
// summed over its windows over their seconds summed; every window's figures
// and their spread are printed too. A process's rate is taken between its
// own progress reports, which come every half second. A side of a window
// that read off the stream's rate (more often the fixture on its loaded
// cores stalling and then sending a burst, with many windows) is measured
// again at once, twice at most, each such time printed; the last is kept.
//
// The first pictures, memory and threads come from each case's first play,
// alone and before any FFmpeg process has run beside this program, for 10 s
// as before: 16 panes of the main stream, 64 of the sub stream, then the
// main stream in small panes. That one has no aims and one window of 10 s a
// side: two cores cannot decode 64 such streams at 25 fps, so its CPU,
// rates, memory and threads are printed as they are, with each side that
// fell below the stream's rate named. Exits non-zero when a pane or a
// process of any case did not reach the state it is measured in (playing its
// stream, reading frames), or, in the cases with aims, read at more than
// 10 % from the stream's rate while measured in any window (not the same
// work).
//
// The resident memory, heap and threads printed at each case are those of
// the library's panes in a bare window of plain widgets, without aims: the
// client's memory and threads at the same panes, with its aims, are
// bench_live_page's (its rtsp mode: the live page logged in, on the same
// streams). The process holds its heap and backs its windows as the
// client does (its arenas limited first in main(), plain raster window
// surfaces), so that the difference between the two is the client's own.
//
//   taskset -c 0,1 xvfb-run -a -s "-screen 0 1920x1080x24" build/bin/bench_live_rtsp
//
// Every run uses a new temporary data folder.

#include "bench_aim.h"
#include "common/heap_policy.h"
#include "common/window_surfaces.h"
#include "live_panes.h"
#include "pane_bench_util.h"
#include "process_status.h"
#include "service_manager.h"
#include "site_ini.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QGridLayout>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QWidget>

#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr int kLiveBenchSeconds = 10; // measured, after the warm-up, in one window
// The cases with aims: each side measured in this many windows of so many
// seconds, the sides taking turns (runCase()).
constexpr int kAimWindows = 6;
constexpr int kAimWindowSeconds = 3;
// How many times a side of such a window is measured again when it read off
// the stream's rate.
constexpr int kMeasuredAgain = 2;
constexpr int kLiveBenchWarmMs = 3000;
constexpr int kStreamFps = 25; // both streams'
using LivePanes::atStreamRate;
using LivePanes::kRateLeeway;
using LivePanes::picturesShown;

using HalvernTest::residentMb;
using HalvernTest::statusFigure;

// The C library's heap in use, in MB (every arena's, mapped blocks too).
double heapInUseMb()
{
    const struct mallinfo2 m = mallinfo2();
    return double(m.uordblks + m.hblkhd) / 1048576.0;
}

struct PaneRun
{
    double cpu = 0;            // CPU seconds a second, of the whole process
    double secs = 0;           // measured
    std::vector<int> fps;      // per pane
    std::vector<double> first; // ms from the play request to the first picture
    double rssMb = 0;
    double heapMb = 0;
    int threads = 0;
    bool ok = false;
};

// grid x grid panes of pane's size, each playing url (a stream of stream's
// size), in a window just that large.
PaneRun runPanes(CServiceManager* svc, LivePanes::RtspCameras& cameras,
                 const std::vector<CHN_ID>& channels, const QString& url, int grid,
                 const QSize& stream, const QSize& pane, int seconds)
{
    PaneRun out;
    const int n = grid * grid;
    cameras.route(channels, n, url, stream);
    QWidget window;
    window.resize(pane * grid);
    auto* layout = new QGridLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    std::vector<QWidget*> panes;
    for (int i = 0; i < n; ++i) {
        auto* pane = new QWidget;
        layout->addWidget(pane, i / grid, i % grid);
        panes.push_back(pane);
    }
    window.show();
    PaneBench::wait(500);
    const auto handle = [&](int i) { return reinterpret_cast<N_HWND>(panes[size_t(i)]->winId()); };
    // One start after the other, as the client plays a layout: each timed
    // from its request to its first picture on the pane's screen (put into
    // its window by the library, or painted), seen by a thread of its own
    // every millisecond rather than by this one, which is busy asking.
    using BenchClock = std::chrono::steady_clock;
    const BenchClock::time_point never = BenchClock::time_point::max();
    std::vector<std::atomic<BenchClock::time_point>> asked(static_cast<size_t>(n));
    std::vector<N_HWND> handles;
    for (int i = 0; i < n; ++i) {
        asked[size_t(i)] = never;
        handles.push_back(handle(i));
    }
    std::vector<std::atomic<double>> seenMs(static_cast<size_t>(n));
    for (auto& ms : seenMs)
        ms = -1;
    std::atomic<bool> watching{true};
    std::thread watcher([&] {
        int left = n;
        while (watching && left > 0) {
            for (int i = 0; i < n; ++i) {
                const BenchClock::time_point at = asked[size_t(i)];
                if (seenMs[size_t(i)] >= 0 || at == never)
                    continue;
                if (picturesShown(handles[size_t(i)]) > 0) {
                    seenMs[size_t(i)] =
                        std::chrono::duration<double, std::milli>(BenchClock::now() - at).count();
                    --left;
                }
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    });
    for (int i = 0; i < n; ++i) {
        asked[size_t(i)] = BenchClock::now();
        svc->AvPlayLive(channels[size_t(i)], handles[size_t(i)], 0, 0, 0, WND_PLAY_LIVE);
    }
    PaneBench::waitUntil(
        [&] {
            for (int i = 0; i < n; ++i)
                if (seenMs[size_t(i)] < 0)
                    return false;
            return true;
        },
        30000);
    watching = false;
    watcher.join();
    for (const auto& ms : seenMs)
        out.first.push_back(ms);
    PaneBench::wait(kLiveBenchWarmMs);
    const double cpu0 = PaneBench::cpuSeconds();
    QElapsedTimer clock;
    clock.start();
    PaneBench::wait(seconds * 1000);
    out.secs = double(clock.elapsed()) / 1000.0;
    out.cpu = (PaneBench::cpuSeconds() - cpu0) / out.secs;
    out.ok = true;
    for (int i = 0; i < n; ++i) {
        CStreamStatBean st;
        svc->AvVideoGetStatistics(handle(i), st);
        out.fps.push_back(st.nFrameRate);
        CPlayStatusBean status;
        svc->AvPlayGetStatus(handle(i), status);
        if (out.first[size_t(i)] < 0 || !status.nPlaying || st.nFrameRate <= 0)
            out.ok = false;
    }
    out.rssMb = residentMb();
    out.heapMb = heapInUseMb();
    out.threads = int(statusFigure("Threads"));
    for (int i = 0; i < n; ++i) {
        svc->AvStopPlay(handle(i));
        svc->DetachPlayCtrl(handle(i));
    }
    return out;
}

struct FfmpegRun
{
    double cpu = 0;  // CPU seconds a second, all processes
    double secs = 0; // measured
    std::vector<double> fps;
    bool ok = false;
};

// The frame counts a process reported on its progress output, each with the
// time it came: a process's rate is taken between two reports, not between a
// window's edges, which fall up to half a second after a report (a sixth of
// a short window's frames).
struct Reports
{
    QByteArray pending;
    std::vector<std::pair<qint64, qint64>> frames; // (ms on the run's clock, frame)

    // The last report that had come at ms, or (-1, -1).
    std::pair<qint64, qint64> at(qint64 ms) const
    {
        std::pair<qint64, qint64> last{-1, -1};
        for (const auto& f : frames)
            if (f.first <= ms)
                last = f;
        return last;
    }
};

// count processes reading url on one thread each, scaling to pane and
// converting to BGRA, or decoding only where pane is empty, measured for
// seconds.
FfmpegRun runFfmpeg(int count, const QString& url, const QSize& pane, int seconds)
{
    FfmpegRun out;
    std::vector<std::unique_ptr<QProcess>> procs;
    std::vector<Reports> reports(static_cast<size_t>(count));
    QElapsedTimer clock;
    clock.start();
    QStringList args = {QStringLiteral("-nostdin"),
                        QStringLiteral("-v"),
                        QStringLiteral("error"),
                        QStringLiteral("-progress"),
                        QStringLiteral("pipe:1"),
                        QStringLiteral("-threads"),
                        QStringLiteral("1"),
                        QStringLiteral("-rtsp_transport"),
                        QStringLiteral("tcp"),
                        QStringLiteral("-i"),
                        url};
    if (!pane.isEmpty())
        args << QStringLiteral("-vf")
             << QStringLiteral("scale=%1:%2:flags=fast_bilinear,format=bgra")
                    .arg(pane.width())
                    .arg(pane.height());
    args << QStringLiteral("-f") << QStringLiteral("null") << QStringLiteral("-");
    for (int i = 0; i < count; ++i) {
        auto p = std::make_unique<QProcess>();
        QProcess* raw = p.get();
        Reports* r = &reports[size_t(i)];
        QObject::connect(raw, &QProcess::readyReadStandardOutput, raw, [raw, r, &clock] {
            const qint64 f = PaneBench::progressFrame(*raw, r->pending);
            if (f >= 0)
                r->frames.emplace_back(clock.elapsed(), f);
        });
        p->start(QStringLiteral("ffmpeg"), args);
        procs.push_back(std::move(p));
    }
    // Every process reading frames (on two cores they take their turns to
    // get through their stream's probe), then the warm-up.
    PaneBench::waitUntil(
        [&] {
            for (const Reports& r : reports)
                if (r.frames.empty() || r.frames.back().second <= 0)
                    return false;
            return true;
        },
        30000);
    PaneBench::wait(kLiveBenchWarmMs);
    std::vector<double> cpu0(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
        cpu0[size_t(i)] = PaneBench::processCpu(procs[size_t(i)]->processId());
    const qint64 from = clock.elapsed();
    PaneBench::wait(seconds * 1000);
    const qint64 to = clock.elapsed();
    out.secs = double(to - from) / 1000.0;
    out.ok = true;
    for (int i = 0; i < count; ++i) {
        QProcess& p = *procs[size_t(i)];
        out.cpu += PaneBench::processCpu(p.processId()) - cpu0[size_t(i)];
        const auto f0 = reports[size_t(i)].at(from);
        const auto f1 = reports[size_t(i)].at(to);
        out.fps.push_back(f0.second >= 0 && f1.first > f0.first
                              ? double(f1.second - f0.second) * 1000.0 / double(f1.first - f0.first)
                              : 0);
        if (p.state() != QProcess::Running || out.fps.back() <= 0)
            out.ok = false;
    }
    out.cpu /= out.secs;
    for (auto& p : procs) {
        p->disconnect();
        p->kill();
        p->waitForFinished(5000);
    }
    return out;
}

template<class T> std::pair<T, T> spread(const std::vector<T>& v)
{
    if (v.empty())
        return {T(), T()};
    return {*std::min_element(v.begin(), v.end()), *std::max_element(v.begin(), v.end())};
}

// One case measured on its three sides in windows: the panes, the
// processes doing their work and those decoding only, each started afresh for
// each window, one side after the other and in the order reversed every other
// window (panes first, then last), so that a load on the machine that comes,
// goes or grows through the case falls on every side alike rather than on
// whichever ran in its own stretch. Each side's figure is its CPU summed over
// its windows, divided by their seconds summed.
struct Case
{
    // The rates of every window; the starts, memory and threads of the
    // panes' first window (the first play of the case, as a user's).
    PaneRun panes;
    FfmpegRun same;
    FfmpegRun decode;
    struct Window
    {
        double panes, same, decode; // CPU seconds a second
    };
    std::vector<Window> windows;
    std::vector<std::string> again; // the sides of windows measured again, and why
};

Case runCase(CServiceManager* svc, LivePanes::RtspCameras& cameras,
             const std::vector<CHN_ID>& channels, const QString& url, int grid, const QSize& stream,
             const QSize& pane, int windows, int seconds, bool atRate)
{
    Case c;
    const int n = grid * grid;
    // Where the sides must read at the stream's rate, one that did not (the
    // camera's fixture stalled on its loaded cores and sent a burst, or
    // this side fell behind) did not do the others' work: it is measured
    // again at once, twice at most, and the last kept whatever it read.
    const auto steady = [&](const char* side, int k, auto measure) {
        auto run = measure();
        for (int again = 0; atRate && again < kMeasuredAgain && !atStreamRate(run.fps, kStreamFps);
             ++again) {
            const auto rates = spread(run.fps);
            char note[160];
            std::snprintf(note, sizeof note,
                          "window %d: %s at %.1f to %.1f fps, off the stream's rate: measured "
                          "again",
                          k + 1, side, double(rates.first), double(rates.second));
            c.again.emplace_back(note);
            run = measure();
        }
        return run;
    };
    const auto add = [](auto& sum, const auto& one, bool first) {
        if (first) {
            sum = one;
            sum.cpu *= one.secs;
            return;
        }
        sum.cpu += one.cpu * one.secs;
        sum.secs += one.secs;
        sum.fps.insert(sum.fps.end(), one.fps.begin(), one.fps.end());
        sum.ok = sum.ok && one.ok;
    };
    for (int k = 0; k < windows; ++k) {
        PaneRun p;
        FfmpegRun same;
        FfmpegRun decode;
        const auto panesSide = [&] {
            return steady("the panes", k, [&] {
                return runPanes(svc, cameras, channels, url, grid, stream, pane, seconds);
            });
        };
        const auto sameSide = [&] {
            return steady("the processes doing the same", k,
                          [&] { return runFfmpeg(n, url, pane, seconds); });
        };
        const auto decodeSide = [&] {
            return steady("the processes decoding only", k,
                          [&] { return runFfmpeg(n, url, QSize(), seconds); });
        };
        if (k % 2 == 0) {
            p = panesSide();
            same = sameSide();
            decode = decodeSide();
        } else {
            decode = decodeSide();
            same = sameSide();
            p = panesSide();
        }
        c.windows.push_back({p.cpu, same.cpu, decode.cpu});
        add(c.panes, p, k == 0);
        add(c.same, same, k == 0);
        add(c.decode, decode, k == 0);
    }
    for (auto* side : {&c.same, &c.decode})
        side->cpu = side->secs > 0 ? side->cpu / side->secs : 0;
    c.panes.cpu = c.panes.secs > 0 ? c.panes.cpu / c.panes.secs : 0;
    return c;
}

double percentile95(std::vector<double> v)
{
    if (v.empty())
        return -1;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, size_t(double(v.size()) * 0.95))];
}

} // namespace

int main(int argc, char** argv)
{
    LimitHeapArenas(); // as the client's main() does, before there are threads
    QTemporaryDir data;
    qputenv("HALVERN_DATA_DIR", QFile::encodeName(data.path()));
    qputenv("HALVERN_ADMIN_PASSWORD", "Bench-Admin-Pw1");
    // The simulated site's own traffic off: no work of the panes.
    SiteIni::writeQuietCameras(data.path(), 64);
    // The client's windows are plain raster surfaces (no GL driver loaded,
    // some fifty megabytes): so are the benchmark's.
    UseRasterWindowsOnly();
    QApplication app(argc, argv);

    // The camera, away from the cores measured.
    QProcess server;
    const QString cores = PaneBench::otherCores();
    const int port = PaneBench::startRtspServer(
        server, cores,
        {QStringLiteral("/hd=h264:1920x1080@25:bars"), QStringLiteral("/sd=h264:640x360@25:bars")});
    if (port == 0) {
        std::fprintf(stderr, "the RTSP server did not start: %s\n",
                     server.readAllStandardError().constData());
        return 1;
    }
    const QString hd = QStringLiteral("rtsp://127.0.0.1:%1/hd").arg(port);
    const QString sd = QStringLiteral("rtsp://127.0.0.1:%1/sd").arg(port);

    CServiceManager* svc = CServiceManager::GetInstance();
    if (svc->StartupService() != 0 || svc->SessionLogin("admin", "Bench-Admin-Pw1", 0) != 0) {
        std::fprintf(stderr, "the library did not start\n");
        return 1;
    }
    const std::vector<CHN_ID> channels = PaneBench::siteCameras();
    if (channels.size() < 64) {
        std::fprintf(stderr, "%zu cameras, 64 wanted\n", channels.size());
        return 1;
    }
    LivePanes::RtspCameras cameras;

    std::printf("bench_live_rtsp: server on cores %s, this program on the others\n",
                cores.isEmpty() ? "(the same)" : qPrintable(cores));
    std::printf("before the panes: %.1f MB resident, %.1f MB heap in use, %d threads\n",
                residentMb(), heapInUseMb(), int(statusFigure("Threads")));
    const QSize hdSize(1920, 1080), sdSize(640, 360);
    const QSize bigPane(480, 270), smallPane(240, 135), mainPane(203, 115);
    // Each case's first play alone, one after the other as before any FFmpeg
    // process has run beside this one: the first pictures, memory and
    // threads of the cases with aims, and the main stream in small panes
    // last, so that those are what they were without it.
    const PaneRun big = runPanes(svc, cameras, channels, hd, 4, hdSize, bigPane, kLiveBenchSeconds);
    const PaneRun small = runPanes(svc, cameras, channels, sd, 8, sdSize, smallPane,
                                   kLiveBenchSeconds);
    const Case mainCase = runCase(svc, cameras, channels, hd, 8, hdSize, mainPane, 1,
                                  kLiveBenchSeconds, false);
    const PaneRun& main64 = mainCase.panes;
    const Case bigCase = runCase(svc, cameras, channels, hd, 4, hdSize, bigPane, kAimWindows,
                                 kAimWindowSeconds, true);
    const Case smallCase = runCase(svc, cameras, channels, sd, 8, sdSize, smallPane, kAimWindows,
                                   kAimWindowSeconds, true);

    // With aims, a side off the stream's rate is not the same work and fails
    // the run; without (more than the cores can decode), the rates are the
    // figure and each side that fell behind is named.
    const auto report = [](const char* what, const Case& c, bool aims) {
        const PaneRun& p = c.panes;
        const FfmpegRun& f = c.same;
        const FfmpegRun& d = c.decode;
        const auto pf = spread(p.fps);
        const auto ff = spread(f.fps);
        const auto df = spread(d.fps);
        std::printf("%s: client %.1f%% of a core (panes at %d to %d fps), FFmpeg's processes "
                    "%.1f%% (at %.1f to %.1f fps), decoding only %.1f%% (at %.1f to %.1f fps)\n",
                    what, p.cpu * 100, pf.first, pf.second, f.cpu * 100, ff.first, ff.second,
                    d.cpu * 100, df.first, df.second);
        if (c.windows.size() > 1) {
            std::vector<double> sameRatio;
            std::vector<double> decodeRatio;
            for (size_t k = 0; k < c.windows.size(); ++k) {
                const Case::Window& w = c.windows[k];
                sameRatio.push_back(w.same > 0 ? w.panes / w.same : -1.0);
                decodeRatio.push_back(w.decode > 0 ? w.panes / w.decode : -1.0);
                std::printf("  window %zu (%s): client %.1f%%, FFmpeg's processes %.1f%%, "
                            "decoding only %.1f%%: %.2f x and %.2f x\n",
                            k + 1, k % 2 == 0 ? "panes first" : "panes last", w.panes * 100,
                            w.same * 100, w.decode * 100, sameRatio.back(), decodeRatio.back());
            }
            const auto sr = spread(sameRatio);
            const auto dr = spread(decodeRatio);
            for (const std::string& note : c.again)
                std::printf("  %s\n", note.c_str());
            std::printf("  the windows' spread: %.2f to %.2f x the processes doing the same, "
                        "%.2f to %.2f x those decoding only\n",
                        sr.first, sr.second, dr.first, dr.second);
        }
        if (!aims) {
            std::printf("  times FFmpeg's processes doing the same %.2f x, decoding only %.2f x "
                        "(no aim)\n",
                        f.cpu > 0 ? p.cpu / f.cpu : -1.0, d.cpu > 0 ? p.cpu / d.cpu : -1.0);
            const auto fell = [](const char* side, double slowest) {
                if (slowest < (1 - kRateLeeway) * kStreamFps)
                    std::printf("  %s fell below the stream's %d fps (the slowest at %.1f fps)\n",
                                side, kStreamFps, slowest);
            };
            fell("the panes", pf.first);
            fell("FFmpeg's processes doing the same", ff.first);
            fell("FFmpeg's processes decoding only", df.first);
            return true;
        }
        const std::string same = std::string(what) + ", times FFmpeg's processes doing the same";
        printAim(same.c_str(), f.cpu > 0 ? p.cpu / f.cpu : -1.0, "x", 0.8);
        const std::string decode = std::string(what) + ", times FFmpeg's processes decoding only";
        printAim(decode.c_str(), d.cpu > 0 ? p.cpu / d.cpu : -1.0, "x", 1.3);
        const bool rates = atStreamRate(p.fps, kStreamFps) && atStreamRate(f.fps, kStreamFps)
                           && atStreamRate(d.fps, kStreamFps);
        if (!rates)
            std::printf("  NOT every pane and process at the stream's %d fps: not the same work\n",
                        kStreamFps);
        return rates;
    };
    const bool bigRates = report("16 panes of 1920x1080 H.264 at 25 fps, 480x270 each", bigCase,
                                 true);
    const bool smallRates = report("64 panes of 640x360 H.264 at 25 fps, 240x135 each", smallCase,
                                   true);
    report("64 panes of 1920x1080 H.264 at 25 fps, 203x115 each", mainCase, false);
    // The bare window's: the client's, with their aims, are bench_live_page's.
    std::printf("the library's panes in a bare window, no aims: at 16 panes of 1920x1080 %.1f MB "
                "resident, %.1f MB heap in use, %d threads; at 64 of 640x360 %.1f MB resident, "
                "%.1f MB heap in use, %d threads\n",
                big.rssMb, big.heapMb, big.threads, small.rssMb, small.heapMb, small.threads);
    std::printf("at 64 panes of 1920x1080 in 203x115: %.1f MB resident, %.1f MB heap in use, %d "
                "threads; first picture of the 64 starts, 95th percentile %.0f ms (no aims)\n",
                main64.rssMb, main64.heapMb, main64.threads, percentile95(main64.first));
    printAim("first picture of 64 starts, 95th percentile", percentile95(small.first), "ms", 250);
    std::printf(
        "first picture after the play request, 64 starts: median %.0f ms, 95th "
        "percentile %.0f ms, worst %.0f ms; 16 starts of 1920x1080: 95th "
        "percentile %.0f ms\n",
        [&] {
            std::vector<double> v = small.first;
            std::sort(v.begin(), v.end());
            return v.empty() ? -1.0 : v[v.size() / 2];
        }(),
        percentile95(small.first), spread(small.first).second, percentile95(big.first));
    std::fflush(stdout);

    svc->SessionLogout();
    svc->CleanupService();
    CServiceManager::DelInstance();
    server.kill();
    server.waitForFinished(5000);
    const FfmpegRun& bigFf = bigCase.same;
    const FfmpegRun& smallFf = smallCase.same;
    const FfmpegRun& mainFf = mainCase.same;
    const FfmpegRun& bigDecode = bigCase.decode;
    const FfmpegRun& smallDecode = smallCase.decode;
    const FfmpegRun& mainDecode = mainCase.decode;
    if (!big.ok || !small.ok || !bigCase.panes.ok || !smallCase.panes.ok || !main64.ok || !bigFf.ok
        || !smallFf.ok || !bigDecode.ok || !smallDecode.ok || !mainFf.ok || !mainDecode.ok) {
        std::fprintf(
            stderr, "not every pane played and not every FFmpeg process read: %s%s%s%s%s%s%s%s%s\n",
            big.ok && bigCase.panes.ok ? "" : "16 panes ",
            small.ok && smallCase.panes.ok ? "" : "64 panes ",
            main64.ok ? "" : "64 panes of 1920x1080 ", bigFf.ok ? "" : "16 processes ",
            smallFf.ok ? "" : "64 processes ", bigDecode.ok ? "" : "16 decoding processes ",
            smallDecode.ok ? "" : "64 decoding processes ",
            mainFf.ok ? "" : "64 processes of 1920x1080 ",
            mainDecode.ok ? "" : "64 decoding processes of 1920x1080");
        return 2;
    }
    if (!bigRates || !smallRates) {
        std::fprintf(stderr, "the panes and the processes did not read at the stream's rate\n");
        return 2;
    }
    return 0;
}
