// Recorded video in panes under a display. First 200 random seeks in one pane,
// inside the minute segment that plays and across segments: the time from the
// request until the pane shows a picture of the asked second (median and
// worst). Then two seeks into minutes not made yet: when the picture drawn
// for the asked time is shown at once, and when the first picture decoded
// from the recording follows it. Then 16 panes play the same span at 1x for
// 60 s (or the seconds given with --sync N): the pictures each pane shows per
// second against the recorded frame rate, how far each pane's shown time
// strays from the common time, and the CPU seconds per pane-second, beside
// 16 processes of
//
//   ffmpeg -threads 1 -re -i <the pane's recorded minute> -f null -
//
// decoding the same minutes at the same pace in the same run (their CPU
// from the kernel's count, measured after the same settling as the panes'),
// with nothing converted or drawn. Exits non-zero when something measured
// did not happen: a seek not shown, a pane not playing at the recorded
// rate, an FFmpeg process that did not decode at it or ended early.
//
// The simulated recorders make a recorded minute when it is first read, as
// H.264 from the test picture; a real recorder has it on disk. So the minutes
// the measures read are made first (their making is timed and printed).
//
//   taskset -c 0,1 xvfb-run -a -s "-screen 0 1920x1080x24" build/bin/bench_playback [--sync 60]
//
// Every run uses a new temporary data folder.

#include "core/core.h"
#include "media/frame_engine.h"
#include "media/player.h"
#include "media/recorded_video.h"
#include "media/video_file.h"
#include "pane_bench_util.h"
#include "service_manager.h"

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

// The pictures that reached the pane's screen: painted by the GUI or put
// into its window by the library.
long long picturesShown(N_HWND h)
{
    auto slot = svc::core().family<svc::media::FrameEngine>().slot(h);
    if (!slot)
        return 0;
    std::lock_guard<std::mutex> lock(slot->mutex);
    return static_cast<long long>(slot->shown);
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
            std::printf("%-30s drawn picture shown after %7.1f ms, the first decoded one after "
                        "%7.1f ms (aim: at most 300 ms)%s\n",
                        "seek into a minute not made", cold.drawnMs, cold.decodedMs,
                        direct ? "" : " (handed to the GUI to paint)");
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

struct PaneFigures
{
    double perPaneSecond = -1; // CPU seconds
    bool ok = false;           // every pane showed the recorded rate
};

PaneFigures synchronous(const std::vector<CHN_ID>& channels, int begin, int end, int seconds)
{
    PaneFigures out;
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
    for (int i = 0; i < panes; ++i)
        playSpan(handleOf(ws[size_t(i)]), channels[size_t(i) % channels.size()], begin, end);
    wait(kSettleMs); // the plays start and settle

    std::vector<long long> shown0(static_cast<size_t>(panes));
    for (int i = 0; i < panes; ++i)
        shown0[size_t(i)] = picturesShown(handleOf(ws[size_t(i)]));
    int direct = 0;
    for (QWidget* w : ws)
        direct += drawnByLibrary(handleOf(w)) ? 1 : 0;
    // The common time: the shown times' median at the start, moving with the clock.
    std::vector<int> times(static_cast<size_t>(panes));
    for (int i = 0; i < panes; ++i)
        svc->AvGetPlayTime(handleOf(ws[size_t(i)]), times[size_t(i)]);
    std::vector<int> sorted = times;
    std::sort(sorted.begin(), sorted.end());
    const int common0 = sorted[size_t(panes / 2)];
    const double cpu0 = cpuSeconds();
    QElapsedTimer t;
    t.start();
    double worstStray = 0;
    while (t.elapsed() < seconds * 1000) {
        wait(500);
        const double common = common0 + t.elapsed() / 1000.0;
        for (int i = 0; i < panes; ++i) {
            int shown = 0;
            if (svc->AvGetPlayTime(handleOf(ws[size_t(i)]), shown) == 0)
                worstStray = std::max(worstStray, std::fabs(double(shown) - common));
        }
    }
    const double secs = t.elapsed() / 1000.0;
    const double cpu = cpuSeconds() - cpu0;
    const int fps = svc::core().settings().recordStream.fps;
    double least = 1e9;
    double sum = 0;
    for (int i = 0; i < panes; ++i) {
        const double f = double(picturesShown(handleOf(ws[size_t(i)])) - shown0[size_t(i)]) / secs;
        least = std::min(least, f);
        sum += f;
    }
    std::printf("16 panes in step at 1x for %.0f s (recorded at %d fps):\n", secs, fps);
    std::printf("  pictures per pane-second: least %.1f (%.0f %%), mean %.1f\n", least,
                fps > 0 ? 100.0 * least / fps : 0.0, sum / panes);
    std::printf("  panes whose pictures the library puts into their window: %d of %d\n", direct,
                panes);
    std::printf("  widest stray of a pane's shown time from the common time: %.1f s\n", worstStray);
    out.perPaneSecond = cpu / (panes * secs);
    // Showing fewer pictures than recorded would be cheaper, and no match
    // for decoding every one.
    out.ok = fps > 0 && least >= 0.95 * fps;
    for (QWidget* w : ws) {
        svc->AvStopPlay(handleOf(w));
        svc->DetachPlayCtrl(handleOf(w));
    }
    return out;
}

struct FfmpegFigures
{
    double perVideoSecond = -1; // CPU seconds per second of video decoded
    double leastFps = 0;
    double mostFps = 0;
    bool ok = false; // every process decoded at the recorded rate to the end of the measure
};

// The same minutes decoded by FFmpeg's own program, one process a pane, at
// the recorded pace: what playing them costs with nothing converted or
// drawn, and no library around it.
FfmpegFigures ffmpegProcesses(const std::vector<CHN_ID>& channels, int begin, int seconds)
{
    FfmpegFigures out;
    const QString program = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
    if (program.isEmpty()) {
        std::printf("  no ffmpeg program to measure beside the panes\n");
        return out;
    }
    const int fps = svc::core().settings().recordStream.fps;
    // A minute holds the settling and the measure (at most 50 s of it).
    const int measured = std::min(seconds, 50);
    std::vector<std::unique_ptr<QProcess>> procs;
    std::vector<QByteArray> pending(static_cast<size_t>(kSyncPanes));
    for (int i = 0; i < kSyncPanes; ++i) {
        QString path;
        if (svc::core().family<svc::media::RecordedVideo>().segment(
                channels[size_t(i) % channels.size()], begin - begin % 60, path)
            != 0) {
            std::printf("  the recorded minute of pane %d is missing\n", i);
            return out;
        }
        auto p = std::make_unique<QProcess>();
        p->setProcessChannelMode(QProcess::SeparateChannels);
        // The command above; its progress report on its output counts the
        // pictures it decoded, its messages only errors.
        p->start(program,
                 {QStringLiteral("-nostdin"), QStringLiteral("-v"), QStringLiteral("error"),
                  QStringLiteral("-progress"), QStringLiteral("pipe:1"), QStringLiteral("-threads"),
                  QStringLiteral("1"), QStringLiteral("-re"), QStringLiteral("-i"), path,
                  QStringLiteral("-f"), QStringLiteral("null"), QStringLiteral("-")});
        procs.push_back(std::move(p));
    }
    std::vector<qint64> seen(static_cast<size_t>(kSyncPanes), -1);
    const bool started = PaneBench::waitUntil(
        [&] {
            bool all = true;
            for (int i = 0; i < kSyncPanes; ++i) {
                seen[size_t(i)] = std::max(
                    seen[size_t(i)],
                    PaneBench::progressFrame(*procs[size_t(i)], pending[size_t(i)]));
                all = all && seen[size_t(i)] > 0;
            }
            return all;
        },
        30000);
    wait(kSettleMs);
    std::vector<double> cpu0(static_cast<size_t>(kSyncPanes));
    std::vector<qint64> frame0(static_cast<size_t>(kSyncPanes));
    for (int i = 0; i < kSyncPanes; ++i) {
        QProcess& p = *procs[size_t(i)];
        cpu0[size_t(i)] = PaneBench::processCpu(p.processId());
        frame0[size_t(i)] = std::max(seen[size_t(i)],
                                     PaneBench::progressFrame(p, pending[size_t(i)]));
    }
    QElapsedTimer clock;
    clock.start();
    wait(measured * 1000);
    const double secs = double(clock.elapsed()) / 1000.0;
    double cpu = 0;
    qint64 pictures = 0;
    out.ok = started;
    out.leastFps = 1e9;
    for (int i = 0; i < kSyncPanes; ++i) {
        QProcess& p = *procs[size_t(i)];
        const bool running = p.state() == QProcess::Running;
        cpu += PaneBench::processCpu(p.processId()) - cpu0[size_t(i)];
        const qint64 f = std::max(frame0[size_t(i)],
                                  PaneBench::progressFrame(p, pending[size_t(i)]));
        const double rate = frame0[size_t(i)] > 0 ? double(f - frame0[size_t(i)]) / secs : 0;
        pictures += f - std::max<qint64>(0, frame0[size_t(i)]);
        out.leastFps = std::min(out.leastFps, rate);
        out.mostFps = std::max(out.mostFps, rate);
        // Ended within the measure: its CPU is no longer counted.
        if (!running || rate < 0.95 * fps)
            out.ok = false;
    }
    for (auto& p : procs) {
        p->kill();
        p->waitForFinished(5000);
    }
    std::printf("16 processes of ffmpeg -threads 1 -re -i <minute> -f null - for %.0f s:\n", secs);
    std::printf("  pictures per process-second: least %.1f, most %.1f\n", out.leastFps,
                out.mostFps);
    if (pictures > 0 && fps > 0)
        out.perVideoSecond = cpu / (double(pictures) / fps);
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

} // namespace

int main(int argc, char** argv)
{
    // A line at a time, so that a run can be followed (and profiled) as it goes.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    int syncSeconds = 60;
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--sync") == 0)
            syncSeconds = std::max(5, std::atoi(argv[i + 1]));

    QTemporaryDir data;
    qputenv("HALVERN_DATA_DIR", QFile::encodeName(data.path()));
    qputenv("HALVERN_ADMIN_PASSWORD", "Bench-Admin-Pw1");
    {
        QSettings ini(data.path() + QStringLiteral("/simulator.ini"), QSettings::IniFormat);
        ini.beginGroup(QStringLiteral("Site"));
        ini.setValue(QStringLiteral("Recorders"), 0);
        ini.setValue(QStringLiteral("Cameras"), 16);
        ini.setValue(QStringLiteral("OfflineCameras"), QString());
        ini.setValue(QStringLiteral("AlarmIntervalSeconds"), 0);
        ini.endGroup();
    }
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
    // Made after the cold seeks, which go into minutes not made. Playing
    // reads one minute ahead: that one is made too, so that no minute is
    // made while the panes are measured.
    for (size_t i = 0; i < std::min<size_t>(kSyncPanes, channels.size()); ++i)
        makeMinutes(channels[i], begin, begin + syncSeconds + 70);
    std::printf("16 panes playing...\n");
    const PaneFigures panes = synchronous(channels, begin, begin + syncSeconds + 120, syncSeconds);
    if (!panes.ok)
        std::printf("  NOT every pane showed the recorded rate\n");
    std::printf("  CPU s per pane-second: %.4f\n", panes.perPaneSecond);
    std::printf("16 FFmpeg processes decoding...\n");
    const FfmpegFigures alone = ffmpegProcesses(channels, begin, syncSeconds);
    if (!alone.ok)
        std::printf("  NOT every process decoded at the recorded rate to the end\n");
    std::printf("  CPU s per second of video: %.4f\n", alone.perVideoSecond);
    std::printf("  decoder of the panes at a pane's size: %s\n",
                qPrintable(paneDecoderSettings(channels.front(), begin, QSize(399, 224))));
    if (alone.perVideoSecond > 0)
        std::printf("panes / FFmpeg processes: %.2f (aim: at most 1.00)\n",
                    panes.perPaneSecond / alone.perVideoSecond);
    ok = ok && panes.ok && alone.ok && alone.perVideoSecond > 0;
    if (!ok)
        std::printf("NOT every figure above was measured as it says\n");
    svc->CleanupService();
    CServiceManager::DelInstance();
    return ok ? 0 : 2;
}
