// Recorded video in panes under a display. First 200 random seeks in one pane,
// inside the minute segment that plays and across segments: the time from the
// request until the pane shows a picture of the asked second (median and
// worst). Then 16 panes play the same span at 1x for 60 s (or the seconds given
// with --sync N): the pictures each pane draws per second against the recorded
// frame rate, how far each pane's shown time strays from the common time, and
// the CPU seconds per pane-second, beside the same recorded minutes decoded by
// FFmpeg's libraries alone (no conversion, no drawing) on one thread: the
// least a pane could cost. Asserts nothing.
//
// The simulated recorders make a recorded minute when it is first read, as
// H.264 from the test picture; a real recorder has it on disk. So the minutes
// the measures read are made first (their making is timed and printed), and
// two seeks into minutes not made yet are printed apart.
//
//   xvfb-run -a -s "-screen 0 1920x1080x24" build/bin/bench_playback [--sync 60]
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
#include <QDateTime>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QGridLayout>
#include <QRandomGenerator>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <sys/resource.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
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

void seeks(CHN_ID channel, CHN_ID coldChannel, int begin, int end)
{
    QWidget pane;
    pane.resize(704, 576);
    pane.show();
    wait(300);
    const N_HWND h = handleOf(&pane);
    PaintCounter painted;
    if (playSpan(h, channel, begin, end) != 0) {
        std::printf("seeks: the span did not play\n");
        return;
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
    // Another channel: two seeks into minutes that nothing has read yet
    // (playing reads one minute ahead).
    if (coldChannel > 0 && playSpan(h, coldChannel, begin, end) == 0) {
        int at = 0;
        QElapsedTimer started;
        started.start();
        while (svc::media::playerShownTime(h, at) != 0 && started.elapsed() < 30000)
            wait(20);
        std::vector<double> cold;
        for (int m : {begin + 180, begin + 300}) {
            const double ms = seek(h, painted, m + 30, 20000);
            cold.push_back(ms < 0 ? 20000 : ms);
        }
        std::printf("%-30s %7.1f ms and %7.1f ms (aim: each at most 150 ms)\n",
                    "seeks into minutes not made", cold[0], cold[1]);
    }
    CServiceManager::GetInstance()->AvStopPlay(h);
    CServiceManager::GetInstance()->DetachPlayCtrl(h);
}

constexpr int kSyncPanes = 16;

// The CPU seconds per pane-second.
double synchronous(const std::vector<CHN_ID>& channels, int begin, int end, int seconds)
{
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
    wait(2000); // the plays start and settle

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
    const double perPane = cpu / (panes * secs);
    for (QWidget* w : ws) {
        svc->AvStopPlay(handleOf(w));
        svc->DetachPlayCtrl(handleOf(w));
    }
    return perPane;
}

// Decodes the file's pictures with FFmpeg's libraries alone, as a player of
// them would at least have to (one decoder thread, as the library's reader);
// the pictures decoded, or -1.
long long decodeOnly(const QString& path, QString* settings = nullptr)
{
    AVFormatContext* in = nullptr;
    if (avformat_open_input(&in, QFile::encodeName(path).constData(), nullptr, nullptr) < 0)
        return -1;
    long long pictures = -1;
    AVCodecContext* dec = nullptr;
    AVPacket* pkt = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();
    const int index = avformat_find_stream_info(in, nullptr) < 0
                          ? -1
                          : av_find_best_stream(in, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    const AVCodec* codec = index < 0 ? nullptr
                                     : avcodec_find_decoder(in->streams[index]->codecpar->codec_id);
    if (codec) {
        dec = avcodec_alloc_context3(codec);
        avcodec_parameters_to_context(dec, in->streams[index]->codecpar);
        dec->thread_count = 1;
    }
    if (dec && avcodec_open2(dec, codec, nullptr) == 0) {
        if (settings)
            *settings = svc::media::decoderSettingsOf(dec);
        pictures = 0;
        auto drain = [&] {
            while (avcodec_receive_frame(dec, frame) == 0) {
                ++pictures;
                av_frame_unref(frame);
            }
        };
        while (av_read_frame(in, pkt) >= 0) {
            if (pkt->stream_index == index && avcodec_send_packet(dec, pkt) == 0)
                drain();
            av_packet_unref(pkt);
        }
        avcodec_send_packet(dec, nullptr);
        drain();
    }
    av_frame_free(&frame);
    av_packet_free(&pkt);
    avcodec_free_context(&dec);
    avformat_close_input(&in);
    return pictures;
}

// The CPU seconds per second of video that decoding the panes' recorded
// minutes of [begin, begin + seconds) costs FFmpeg alone, on this thread.
double decodeBaseline(const std::vector<CHN_ID>& channels, int panes, int begin, int seconds)
{
    const int fps = svc::core().settings().recordStream.fps;
    // Found (and checked, made when missing) before the clock starts: only
    // the decoding is measured.
    QStringList files;
    for (int i = 0; i < panes; ++i) {
        const CHN_ID ch = channels[size_t(i) % channels.size()];
        for (int m = begin - begin % 60; m < begin + seconds; m += 60) {
            QString path;
            if (svc::core().family<svc::media::RecordedVideo>().segment(ch, m, path) != 0)
                return -1;
            files << path;
        }
    }
    if (files.isEmpty())
        return -1;
    long long pictures = 0;
    QString settings;
    const double cpu0 = cpuSeconds(RUSAGE_THREAD);
    for (const QString& path : files) {
        const long long n = decodeOnly(path, settings.isEmpty() ? &settings : nullptr);
        if (n < 0)
            return -1;
        pictures += n;
    }
    const double cpu = cpuSeconds(RUSAGE_THREAD) - cpu0;
    // The panes' reader opened on the same file, beside it: any setting
    // that lets one decode less than the other shows here.
    svc::media::VideoReader reader;
    const QString readerSettings = reader.open(files.front()) == 0 ? reader.decoderSettings()
                                                                   : QString();
    std::printf("  decoder of FFmpeg alone: %s\n", qPrintable(settings));
    std::printf("  decoder of the panes:    %s (%s)\n", qPrintable(readerSettings),
                settings == readerSettings ? "the same" : "DIFFERENT");
    return pictures > 0 && fps > 0 ? cpu / (double(pictures) / fps) : -1;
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
    if (channels.empty()) {
        std::fprintf(stderr, "no cameras\n");
        return 1;
    }
    // Ten recorded minutes an hour ago.
    const int begin = int((QDateTime::currentSecsSinceEpoch() / 60 - 60) * 60);
    const int end = begin + 600;
    const double made = makeMinutes(channels.front(), begin, end);
    std::printf("%-30s %7.1f ms\n", "making one recorded minute", made);
    seeks(channels.front(), channels.size() > 1 ? channels[1] : -1, begin, end);
    // Made after the cold seeks, which go into minutes not made. Playing
    // reads one minute ahead: that one is made too, so that no minute is
    // made while the panes are measured.
    for (size_t i = 0; i < std::min<size_t>(kSyncPanes, channels.size()); ++i)
        makeMinutes(channels[i], begin, begin + syncSeconds + 70);
    std::printf("16 panes playing...\n");
    const double panes = synchronous(channels, begin, begin + syncSeconds + 120, syncSeconds);
    const double alone = decodeBaseline(channels, kSyncPanes, begin, syncSeconds);
    std::printf("  CPU s per pane-second: %.4f\n", panes);
    // The decoder as the panes' reader sets it up: one thread, no frames or
    // filters skipped, pictures left in the decoder's own format.
    std::printf("  the same minutes decoded by FFmpeg alone (one thread, nothing skipped, no "
                "conversion): %.4f CPU s per second of video\n",
                alone);
    if (alone > 0)
        std::printf("  panes / FFmpeg alone: %.2f (aim: at most 1.30)\n", panes / alone);
    svc->CleanupService();
    CServiceManager::DelInstance();
    return 0;
}
