// Recorded video in panes under a display. First 200 random seeks in one pane,
// inside the minute segment that plays and across segments: the time from the
// request until the pane shows a picture of the asked second (median and
// worst). Then two seeks into minutes not made yet: when the picture drawn
// for the asked time is shown at once, and when the first picture decoded
// from the recording follows it. Then 16 panes play the same span at 1x,
// measured for 100 s (or the seconds given with --sync N) in windows of at
// most 20 s beside 16 processes of
//
//   ffmpeg -threads 1 -re -i <the minute the pane plays> -f null -
//
// started afresh for each window, the two sides running at once for the
// whole window so that both see the same load, and each window from the
// minute's start on both sides (the panes sent back to it), so that both
// decode the same seconds: each side's CPU seconds per pane-second (the
// processes' from the kernel's count, after the same settling as the
// panes'), with nothing converted or drawn by the processes; the pictures
// each pane shows and each process decodes per second against the
// recorded frame rate, so that a side left behind by the other on the
// shared cores shows; how far each pane's shown time strays from the
// common time. Exits non-zero when something measured did not happen: a
// seek not shown, a pane not playing at the recorded rate, an FFmpeg
// process that did not decode at it or ended early.
//
// The simulated recorders make a recorded minute when it is first read, as
// H.264 from the test picture; a real recorder has it on disk. So the minutes
// the measures read are made first (their making is timed and printed).
//
//   taskset -c N,M xvfb-run -a -s "-screen 0 1920x1080x24" build/bin/bench_playback [--sync 100]
//
// Every run uses a new temporary data folder.

#include "bench_aim.h"
#include "common/heap_policy.h"
#include "core/core.h"
#include "live_panes.h"
#include "media/frame_engine.h"
#include "media/player.h"
#include "media/recorded_video.h"
#include "media/video_file.h"
#include "pane_bench_util.h"
#include "service_manager.h"
#include "site_ini.h"

#include <QApplication>
#include <QByteArray>
#include <QDateTime>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QGridLayout>
#include <QProcess>
#include <QRandomGenerator>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <sched.h>
#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

using PaneBench::cpuSeconds;
using PaneBench::PaintCounter;
using PaneBench::wait;

namespace {

using LivePanes::picturesShown;

N_HWND handleOf(QWidget* w)
{
    return reinterpret_cast<N_HWND>(w->winId());
}

int playSpan(N_HWND h, CHN_ID channel, int begin, int end)
{
    CVideoRecordParam p;
    p.chnId = channel;
    p.begin = begin;
    p.end = end;
    p.start = begin;
    p.src = SVC_RECORD_SRC_DEVICE;
    p.type = 21;
    p.speed = PLAYBACK_SPEED_NORMAL;
    return CServiceManager::GetInstance()->AvRecordPlay(h, p);
}

// Whether the library puts the pane's pictures into its window itself.
bool drawnByLibrary(N_HWND h)
{
    auto slot = svc::core().family<svc::media::FrameEngine>().slot(h);
    if (!slot)
        return false;
    std::lock_guard<std::mutex> lock(slot->mutex);
    return slot->window != 0;
}

// Milliseconds from the seek request until the pane shows a picture of the
// asked second (painted, or put into its window by the library); -1 when it
// did not within limitMs.
double seek(N_HWND h, const PaintCounter& painted, int t, int limitMs = 3000)
{
    CServiceManager* svc = CServiceManager::GetInstance();
    QElapsedTimer timer;
    timer.start();
    if (svc->AvSetPlayTime(h, t) != 0)
        return -1;
    long long decoded = -1; // the paint count when the player had the picture
    double result = -1;
    bool over = false;
    PaneBench::waitUntil(
        [&] {
            if (over)
                return true;
            int shown = 0;
            if (decoded < 0) {
                // The player's picture since the request, not one it had before.
                if (svc::media::playerShownTime(h, shown) == 0) {
                    if (shown != t)
                        return over = true;
                    // Put into the window: on the screen once the player
                    // counts it shown.
                    if (drawnByLibrary(h)) {
                        result = timer.nsecsElapsed() / 1e6;
                        return over = true;
                    }
                    decoded = painted.count;
                }
            } else if (painted.count > decoded) {
                result = timer.nsecsElapsed() / 1e6;
                return over = true;
            }
            return false;
        },
        limitMs);
    return result;
}

// Makes the channel's recorded minutes of [begin, end); the milliseconds of
// the first.
double makeMinutes(CHN_ID channel, int begin, int end)
{
    auto& recorded = svc::core().family<svc::media::RecordedVideo>();
    double first = -1;
    for (int m = begin - begin % 60; m < end; m += 60) {
        QElapsedTimer t;
        t.start();
        QString path;
        recorded.segment(channel, m, path);
        if (first < 0)
            first = t.nsecsElapsed() / 1e6;
    }
    return first;
}

// Milliseconds from a seek into a minute not made yet until the picture
// drawn for it is shown, and until the first picture decoded from the
// recording is; -1 where it was not within limitMs.
struct ColdSeek
{
    double drawnMs = -1;
    double decodedMs = -1;
};

ColdSeek coldSeek(N_HWND h, int t, int limitMs = 20000)
{
    ColdSeek out;
    QElapsedTimer timer;
    timer.start();
    if (CServiceManager::GetInstance()->AvSetPlayTime(h, t) != 0)
        return out;
    PaneBench::waitUntil(
        [&] {
            int shown = 0;
            if (out.drawnMs < 0 && svc::media::playerShownTime(h, shown) == 0 && shown == t)
                out.drawnMs = timer.nsecsElapsed() / 1e6;
            double decoded = 0;
            // The first picture decoded after the asked one: the next of
            // its second, or the asked one itself.
            if (out.decodedMs < 0 && svc::media::playerDecodedShownTime(h, decoded) == 0
                && decoded >= t && decoded < t + 2)
                out.decodedMs = timer.nsecsElapsed() / 1e6;
            return out.drawnMs >= 0 && out.decodedMs >= 0;
        },
        limitMs);
    return out;
}

// Whether every seek was shown.
bool seeks(CHN_ID channel, CHN_ID coldChannel, int begin, int end)
{
    QWidget pane;
    pane.resize(704, 576);
    pane.show();
    wait(300);
    const N_HWND h = handleOf(&pane);
    PaintCounter painted;
    if (playSpan(h, channel, begin, end) != 0) {
        std::printf("seeks: the span did not play\n");
        return false;
    }
    wait(1500);
    // Installed once the play runs, so that it sees the paints before the
    // library's painter takes them.
    pane.installEventFilter(&painted);
    QRandomGenerator rng(20261215);
    std::vector<double> inside;
    std::vector<double> across;
    int missed = 0;
    int shown = begin;
    for (int i = 0; i < 200; ++i) {
        CServiceManager::GetInstance()->AvGetPlayTime(h, shown);
        int t = 0;
        const bool within = i % 2 == 0;
        if (within) {
            // Another second of the minute segment that plays now.
            const int minute = shown - shown % 60;
            t = minute + int(rng.bounded(60));
        } else {
            t = begin + int(rng.bounded(end - begin - 5));
        }
        t = std::max(begin, std::min(t, end - 5));
        const double ms = seek(h, painted, t);
        if (ms < 0)
            ++missed;
        else
            (within ? inside : across).push_back(ms);
    }
    auto report = [](const char* what, std::vector<double> v) {
        if (v.empty()) {
            std::printf("%-30s no seek landed\n", what);
            return;
        }
        std::sort(v.begin(), v.end());
        std::printf("%-30s %4zu seeks  median %7.1f ms  worst %7.1f ms\n", what, v.size(),
                    v[v.size() / 2], v.back());
    };
    std::vector<double> all = inside;
    all.insert(all.end(), across.begin(), across.end());
    report("seeks inside the segment", inside);
    report("seeks across segments", across);
    report("all seeks", all);
    std::printf("%-30s %d\n", "seeks not shown within 3 s", missed);
    bool ok = missed == 0;
    // Another channel: two seeks into minutes that nothing has read yet
    // (playing reads one minute ahead).
    if (coldChannel > 0 && playSpan(h, coldChannel, begin, end) == 0) {
        int at = 0;
        QElapsedTimer started;
        started.start();
        while (svc::media::playerShownTime(h, at) != 0 && started.elapsed() < 30000)
            wait(20);
        const bool direct = drawnByLibrary(h);
        for (int m : {begin + 180, begin + 300}) {
            const ColdSeek cold = coldSeek(h, m + 30);
            std::printf("%-30s drawn picture shown after %7.1f ms%s\n",
                        "seek into a minute not made", cold.drawnMs,
                        direct ? "" : " (handed to the GUI to paint)");
            printAim("seek into a minute not made, first decoded picture", cold.decodedMs, "ms",
                     300);
            ok = ok && cold.drawnMs >= 0 && cold.decodedMs >= 0;
        }
    } else {
        std::printf("seeks into minutes not made: the other channel did not play\n");
        ok = false;
    }
    CServiceManager::GetInstance()->AvStopPlay(h);
    CServiceManager::GetInstance()->DetachPlayCtrl(h);
    return ok;
}

constexpr int kSyncPanes = 16;
constexpr int kSettleMs = 2000; // after the plays or processes start, before the measure
// A window's length at most: the processes' minute holds their start, the
// settling and the window.
constexpr int kWindowMostSeconds = 20;

// The last frame count an FFmpeg process wrote into its progress file
// (-progress pipe:1 with its output going to the file, which this process
// reads only at a window's edges, so that nothing of the processes' side is
// done here while the two are measured); -1 before its first report.
qint64 progressFileFrame(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray s = f.readAll();
    const int at = s.lastIndexOf("frame=");
    const int end = at < 0 ? -1 : s.indexOf('\n', at);
    return end < 0 ? -1 : s.mid(at + 6, end - at - 6).trimmed().toLongLong();
}

struct Side
{
    double perSecond = -1; // CPU seconds per pane-second or process-second
    double leastFps = 0;
    double mostFps = 0;
};

// One window of both sides measured together.
struct Window
{
    Side panes;
    Side processes;
    double seconds = 0;
    bool ok = false; // each side at the recorded rate for the whole window
};

// One process a pane of FFmpeg's own program decoding the minute its pane
// plays, at the recorded pace: what playing it costs with nothing converted
// or drawn and no library around it. Started fresh for each window and
// never held, since -re paces against its own start and would catch up in
// a burst after a hold.
class Processes
{
public:
    bool start(const QString& program, const std::vector<QString>& minutes, const QString& folder)
    {
        for (size_t i = 0; i < minutes.size(); ++i) {
            auto p = std::make_unique<QProcess>();
            // Its messages (only errors) to this one's, its progress report
            // to a file: the command above and nothing more.
            p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
            progress_.push_back(QStringLiteral("%1/progress-%2.txt").arg(folder).arg(i));
            QFile::remove(progress_.back());
            p->setStandardOutputFile(progress_.back());
            p->start(program,
                     {QStringLiteral("-nostdin"), QStringLiteral("-v"), QStringLiteral("error"),
                      QStringLiteral("-progress"), QStringLiteral("pipe:1"),
                      QStringLiteral("-threads"), QStringLiteral("1"), QStringLiteral("-re"),
                      QStringLiteral("-i"), minutes[i], QStringLiteral("-f"),
                      QStringLiteral("null"), QStringLiteral("-")});
            procs_.push_back(std::move(p));
        }
        // Every one reading frames: on two cores they take turns through
        // their probes.
        return PaneBench::waitUntil(
            [this] {
                for (size_t i = 0; i < procs_.size(); ++i)
                    if (procs_[i]->state() != QProcess::Running || frame(i) <= 0)
                        return false;
                return true;
            },
            30000);
    }
    size_t size() const { return procs_.size(); }
    qint64 frame(size_t i) const { return progressFileFrame(progress_[i]); }
    double cpu(size_t i) const { return PaneBench::processCpu(procs_[i]->processId()); }
    bool running(size_t i) const { return procs_[i]->state() == QProcess::Running; }
    ~Processes()
    {
        for (auto& p : procs_) {
            p->kill();
            p->waitForFinished(5000);
        }
    }

private:
    std::vector<std::unique_ptr<QProcess>> procs_;
    std::vector<QString> progress_;
};

struct SyncFigures
{
    std::vector<Window> windows;
    double worstStray = 0;
    int direct = 0; // panes whose pictures the library puts into their window
    bool ok = false;
};

// 16 panes playing the same span at 1x, measured in windows beside 16
// FFmpeg processes started for each window on the minutes the panes play:
// both sides run at once for the whole window, each counted from its own
// CPU, so that both see the same load of the machine.
SyncFigures synchronous(const std::vector<CHN_ID>& channels, int begin, int end, int windows,
                        int windowSeconds)
{
    SyncFigures out;
    const QString program = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
    if (program.isEmpty()) {
        std::printf("  no ffmpeg program to measure beside the panes\n");
        return out;
    }
    QTemporaryDir progressFolder;
    const int panes = kSyncPanes;
    QWidget window;
    window.resize(1600, 900);
    auto* layout = new QGridLayout(&window);
    layout->setSpacing(1);
    layout->setContentsMargins(0, 0, 0, 0);
    std::vector<QWidget*> ws;
    for (int i = 0; i < panes; ++i) {
        auto* w = new QWidget;
        layout->addWidget(w, i / 4, i % 4);
        ws.push_back(w);
    }
    window.show();
    wait(300);
    CServiceManager* svc = CServiceManager::GetInstance();
    const auto handle = [&ws](int i) { return handleOf(ws[size_t(i)]); };
    const auto channelOf = [&channels](int i) { return channels[size_t(i) % channels.size()]; };
    for (int i = 0; i < panes; ++i)
        playSpan(handle(i), channelOf(i), begin, end);
    wait(kSettleMs); // the plays start and settle

    for (int i = 0; i < panes; ++i)
        out.direct += drawnByLibrary(handle(i)) ? 1 : 0;
    // The common time: the shown times' median at the start, moving with the clock.
    const auto medianShown = [&] {
        std::vector<int> times(static_cast<size_t>(panes));
        for (int i = 0; i < panes; ++i)
            svc->AvGetPlayTime(handle(i), times[size_t(i)]);
        std::sort(times.begin(), times.end());
        return times[size_t(panes / 2)];
    };
    const int fps = svc::core().settings().recordStream.fps;
    out.ok = fps > 0;
    // Each window from the start of the same minute on both sides: the
    // processes decode it from its start, and the panes are sent back to it,
    // so that both decode the same seconds of the same recordings and the
    // windows differ only by what the machine does meanwhile.
    std::vector<QString> minutes;
    for (int i = 0; i < panes && out.ok; ++i) {
        QString path;
        if (svc::core().family<svc::media::RecordedVideo>().segment(channelOf(i), begin, path)
            != 0) {
            std::printf("  the recorded minute of pane %d is missing\n", i);
            out.ok = false;
        }
        minutes.push_back(path);
    }
    for (int k = 0; k < windows && out.ok; ++k) {
        for (int i = 0; i < panes && out.ok; ++i)
            if (svc->AvSetPlayTime(handle(i), begin) != 0) {
                std::printf("  window %d: pane %d was not sent to the minute's start\n", k + 1, i);
                out.ok = false;
            }
        if (!out.ok)
            break;
        Processes procs;
        if (!procs.start(program, minutes, progressFolder.path())) {
            std::printf("  window %d: NOT every FFmpeg process started decoding\n", k + 1);
            out.ok = false;
            break;
        }
        wait(kSettleMs);
        const int common0 = medianShown();

        std::vector<long long> shown0(static_cast<size_t>(panes));
        std::vector<double> procCpu0(procs.size());
        std::vector<qint64> frame0(procs.size());
        for (int i = 0; i < panes; ++i)
            shown0[size_t(i)] = picturesShown(handle(i));
        for (size_t i = 0; i < procs.size(); ++i) {
            procCpu0[i] = procs.cpu(i);
            frame0[i] = procs.frame(i);
        }
        const double cpu0 = cpuSeconds();
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < windowSeconds * 1000) {
            wait(500);
            const double common = common0 + t.elapsed() / 1000.0;
            for (int i = 0; i < panes; ++i) {
                int shown = 0;
                if (svc->AvGetPlayTime(handle(i), shown) == 0)
                    out.worstStray = std::max(out.worstStray, std::fabs(double(shown) - common));
            }
        }
        Window w;
        w.seconds = t.elapsed() / 1000.0;
        const double paneCpu = cpuSeconds() - cpu0;
        double procCpu = 0;
        bool allRan = true;
        w.processes.leastFps = 1e9;
        for (size_t i = 0; i < procs.size(); ++i) {
            // Still running at the end: its CPU counted to the end.
            allRan = allRan && procs.running(i);
            procCpu += procs.cpu(i) - procCpu0[i];
            const double rate = double(procs.frame(i) - frame0[i]) / w.seconds;
            w.processes.leastFps = std::min(w.processes.leastFps, rate);
            w.processes.mostFps = std::max(w.processes.mostFps, rate);
        }
        w.panes.leastFps = 1e9;
        for (int i = 0; i < panes; ++i) {
            const double f = double(picturesShown(handle(i)) - shown0[size_t(i)]) / w.seconds;
            w.panes.leastFps = std::min(w.panes.leastFps, f);
            w.panes.mostFps = std::max(w.panes.mostFps, f);
        }
        w.panes.perSecond = paneCpu / (panes * w.seconds);
        w.processes.perSecond = procCpu / (double(procs.size()) * w.seconds);
        // Neither side left behind by the other on the shared cores: a side
        // that shows or decodes fewer pictures than recorded would be cheaper
        // and no match for the other. Their reports come every half second,
        // so the processes' rate is known to a few per cent.
        const bool panesKept = w.panes.leastFps >= 0.95 * fps;
        const bool procsKept = allRan && w.processes.leastFps >= 0.95 * fps
                               && w.processes.mostFps <= 1.05 * fps;
        w.ok = panesKept && procsKept;
        std::printf("  window %d, %.1f s: panes %.4f, processes %.4f CPU s a second: %.2f; "
                    "pictures a second: panes %.1f to %.1f, processes %.1f to %.1f%s%s\n",
                    k + 1, w.seconds, w.panes.perSecond, w.processes.perSecond,
                    w.panes.perSecond / w.processes.perSecond, w.panes.leastFps, w.panes.mostFps,
                    w.processes.leastFps, w.processes.mostFps,
                    panesKept ? "" : " (NOT every pane at the recorded rate)",
                    procsKept ? "" : " (NOT every process at the recorded rate to the end)");
        out.windows.push_back(w);
        out.ok = out.ok && w.ok;
    }
    for (int i = 0; i < panes; ++i) {
        svc->AvStopPlay(handle(i));
        svc->DetachPlayCtrl(handle(i));
    }
    out.ok = out.ok && int(out.windows.size()) == windows;
    return out;
}

// The settings of the panes' decoder once a picture is drawn at a pane's
// size: what it leaves out that FFmpeg's program does not.
QString paneDecoderSettings(CHN_ID channel, int begin, const QSize& pane)
{
    QString path;
    if (svc::core().family<svc::media::RecordedVideo>().segment(channel, begin - begin % 60, path)
        != 0)
        return QString();
    svc::media::VideoReader reader;
    double at = 0;
    if (reader.open(path) != 0 || !reader.decode(at) || reader.picture(pane).isNull())
        return QString();
    return reader.decoderSettings();
}

// The cores this process may run on (taskset's).
int usableCores()
{
    cpu_set_t cores;
    CPU_ZERO(&cores);
    return sched_getaffinity(0, sizeof cores, &cores) == 0 ? CPU_COUNT(&cores) : 0;
}

} // namespace

int main(int argc, char** argv)
{
    // A line at a time, so that a run can be followed (and profiled) as it goes.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    LimitHeapArenas(); // as the client's main() does, before there are threads
    int syncSeconds = 100;
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--sync") == 0)
            syncSeconds = std::max(5, std::atoi(argv[i + 1]));

    QTemporaryDir data;
    qputenv("HALVERN_DATA_DIR", QFile::encodeName(data.path()));
    qputenv("HALVERN_ADMIN_PASSWORD", "Bench-Admin-Pw1");
    // The simulated site's own traffic off, as bench_live_rtsp has it:
    // its face captures (JPEG pictures made every 20 s) and plates are
    // the simulated devices' work in this process, none of the panes'.
    SiteIni::writeQuietCameras(data.path(), 16);
    QApplication app(argc, argv);
    CServiceManager* svc = CServiceManager::GetInstance();
    if (svc->StartupService() != 0 || svc->SessionLogin("admin", "Bench-Admin-Pw1", 0) != 0) {
        std::fprintf(stderr, "the library did not start\n");
        return 1;
    }
    const std::vector<CHN_ID> channels = PaneBench::siteCameras();
    if (channels.size() < 2) {
        std::fprintf(stderr, "too few cameras\n");
        return 1;
    }
    // Ten recorded minutes an hour ago.
    const int begin = int((QDateTime::currentSecsSinceEpoch() / 60 - 60) * 60);
    const int end = begin + 600;
    const double made = makeMinutes(channels.front(), begin, end);
    std::printf("%-30s %7.1f ms\n", "making one recorded minute", made);
    bool ok = seeks(channels.front(), channels[1], begin, end);
    const int windows = (syncSeconds + kWindowMostSeconds - 1) / kWindowMostSeconds;
    const int windowSeconds = syncSeconds / windows;
    // Made after the cold seeks, which go into minutes not made. Every
    // window plays the first minute from its start; playing reads one
    // minute ahead: that one is made too, so that no minute is made while
    // the panes are measured.
    for (size_t i = 0; i < std::min<size_t>(kSyncPanes, channels.size()); ++i)
        makeMinutes(channels[i], begin, begin + 61);
    std::printf("16 panes in step at 1x (recorded at %d fps) beside 16 processes of ffmpeg "
                "-threads 1 -re -i <the pane's minute> -f null -, both at once, in %d windows "
                "of %d s:\n",
                svc::core().settings().recordStream.fps, windows, windowSeconds);
    const SyncFigures sync = synchronous(channels, begin, begin + 180, windows, windowSeconds);
    std::printf("  panes whose pictures the library puts into their window: %d of %d\n",
                sync.direct, kSyncPanes);
    std::printf("  widest stray of a pane's shown time from the common time: %.1f s\n",
                sync.worstStray);
    double paneCpu = 0;
    double procCpu = 0;
    double least = 1e9;
    double most = 0;
    double secs = 0;
    for (const Window& w : sync.windows) {
        secs += w.seconds;
        paneCpu += w.panes.perSecond * w.seconds;
        procCpu += w.processes.perSecond * w.seconds;
        least = std::min(least, w.panes.perSecond / w.processes.perSecond);
        most = std::max(most, w.panes.perSecond / w.processes.perSecond);
    }
    if (!sync.ok)
        std::printf("  NOT every window measured both sides at the recorded rate\n");
    // What the two sides took of the machine together: well within its
    // cores, neither kept the other from its pace (the rates above say so).
    if (secs > 0)
        std::printf("  both sides together: %.2f cores of %d\n",
                    (paneCpu + procCpu) * kSyncPanes / secs, usableCores());
    std::printf("  decoder of the panes at a pane's size: %s\n",
                qPrintable(paneDecoderSettings(channels.front(), begin, QSize(399, 224))));
    if (!sync.windows.empty() && procCpu > 0) {
        std::printf("panes / FFmpeg processes: %.4f against %.4f CPU s a pane-second, its "
                    "windows %.2f to %.2f\n",
                    paneCpu / secs, procCpu / secs, least, most);
        printAim("sixteen panes, times the decode-only FFmpeg processes", paneCpu / procCpu, "x",
                 0.9);
    }
    ok = ok && sync.ok;
    if (!ok)
        std::printf("NOT every figure above was measured as it says\n");
    svc->CleanupService();
    CServiceManager::DelInstance();
    return ok ? 0 : 2;
}
