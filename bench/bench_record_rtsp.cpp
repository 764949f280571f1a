// Recording real cameras, against FFmpeg alone copying the same streams into
// files. An RTSP server (tests/fixtures/rtsp/rtsp_server.py, on the cores
// this program is not bound to) serves 1920x1080 H.264 High at 25 fps with two
// B-frames; the library plays 16 panes of it, each pane's channel given a
// stream through the library's lookup for tests, and records each pane
// locally (MP4 in fragments) and on the centre (transport stream) at once for
// a minute. Then, in the same run, 16 processes of
//
//   ffmpeg -rtsp_transport tcp -i URL -c copy -f mp4 OUT
//
// copy the same streams for a minute. Printed: the client's CPU for
// recording against the processes' sum, the files the recordings left and
// how many of them ffprobe reads whole, and, after the server is stopped and
// started again, how long each recording took to begin its next file. Exits
// non-zero when a pane, a recording or a process did not reach the state it
// is measured in.
//
// The recorded minute is measured with the panes hidden, as when the user
// starts the recordings on the live page and goes to another: a hidden pane
// decodes nothing, so the client then does what the FFmpeg processes do
// (reads each stream and writes it out, twice here), and its whole CPU over
// the minute is what its recordings cost, with nothing taken off it. The
// panes' decoding beside it, which is nearly all of a shown pane's cost,
// moved by more than the recordings' whole share between two windows of the
// same pictures on a loaded machine: a figure of the shown panes less a
// window of playing alone gave the load's difference, not the recording's.
// The threads' shares of the minute (/proc/self/task) are printed beside,
// by name: the streams' I/O threads ("rtsp-io" for the library's own RTSP
// client, "live" for a stream FFmpeg reads) read, pass on and write; the
// rest is the GUI and the library's other threads.
//
//   taskset -c 0,1 xvfb-run -a -s "-screen 0 1920x1080x24" build/bin/bench_record_rtsp
//
// Every run uses a new temporary data folder.

#include "bench_aim.h"
#include "media/live_stream.h"
#include "onvif/stream_lookup.h"
#include "pane_bench_util.h"
#include "service_manager.h"
#include "site_ini.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGridLayout>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QWidget>

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

namespace {

constexpr int kPanes = 16;
// Encoders the server runs; the panes share them round the table (a camera's
// encoder serves every client of a stream the same way).
constexpr int kEncoders = 4;
constexpr int kRecordSeconds = 60;
constexpr int kPlaySeconds = 10;

// The server's streams: the encoders the panes share.
QStringList serverStreams()
{
    QStringList streams;
    for (int i = 0; i < kEncoders; ++i)
        streams << QStringLiteral("/c%1=h264:1920x1080@25:bars:bframes").arg(i);
    return streams;
}

// What the client spent and showed over a window: CPU seconds a second, and
// pictures the panes drew a second (their sum, sampled once a second).
struct Window
{
    double cpu = 0;
    double pictures = 0;
};

// Pictures the panes' streams decoded since they were opened, all together.
qint64 decodedPictures(const std::vector<N_HWND>& panes)
{
    qint64 n = 0;
    for (N_HWND h : panes) {
        svc::media::LiveStatistics st;
        if (svc::media::liveStatistics(h, st))
            n += st.decoded;
    }
    return n;
}

Window measure(CServiceManager* svc, const std::vector<N_HWND>& panes, int seconds)
{
    Window w;
    const double cpu0 = PaneBench::cpuSeconds();
    for (int s = 0; s < seconds; ++s) {
        PaneBench::wait(1000);
        for (N_HWND h : panes) {
            CStreamStatBean st;
            if (svc->AvVideoGetStatistics(h, st) == 0)
                w.pictures += st.nFrameRate;
        }
    }
    w.cpu = (PaneBench::cpuSeconds() - cpu0) / seconds;
    w.pictures /= seconds;
    return w;
}

// CPU seconds of this process's threads now, summed by their names.
std::map<std::string, double> threadCpu()
{
    std::map<std::string, double> out;
    const double tick = double(sysconf(_SC_CLK_TCK));
    for (const QString& task :
         QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile f(QStringLiteral("/proc/self/task/%1/stat").arg(task));
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QByteArray stat = f.readAll();
        const int open = stat.indexOf('(');
        const int close = stat.lastIndexOf(')');
        if (open < 0 || close < open)
            continue;
        const QList<QByteArray> fields = stat.mid(close + 2).split(' ');
        // After the name: state is the first; utime and stime the 12th and 13th.
        if (fields.size() < 13)
            continue;
        out[stat.mid(open + 1, close - open - 1).toStdString()] += (fields[11].toDouble()
                                                                    + fields[12].toDouble())
                                                                   / tick;
    }
    return out;
}

QStringList filesIn(const QString& folder, const QString& pattern)
{
    return QDir(folder).entryList({pattern}, QDir::Files, QDir::Name);
}

struct FfmpegRun
{
    double cpu = 0; // CPU seconds a second, all processes
    int files = 0;  // whole files left
    bool ok = false;
};

FfmpegRun runFfmpeg(const std::vector<QString>& urls, const QString& folder)
{
    FfmpegRun out;
    QDir().mkpath(folder);
    std::vector<std::unique_ptr<QProcess>> procs;
    std::vector<QByteArray> pending(urls.size());
    for (size_t i = 0; i < urls.size(); ++i) {
        auto p = std::make_unique<QProcess>();
        p->start(QStringLiteral("ffmpeg"),
                 {QStringLiteral("-nostdin"), QStringLiteral("-v"), QStringLiteral("error"),
                  QStringLiteral("-progress"), QStringLiteral("pipe:1"),
                  QStringLiteral("-rtsp_transport"), QStringLiteral("tcp"), QStringLiteral("-i"),
                  urls[i], QStringLiteral("-c"), QStringLiteral("copy"), QStringLiteral("-f"),
                  QStringLiteral("mp4"), QStringLiteral("-y"),
                  folder + QStringLiteral("/ff%1.mp4").arg(i)});
        procs.push_back(std::move(p));
    }
    std::vector<qint64> seen(urls.size(), -1);
    PaneBench::waitUntil(
        [&] {
            bool all = true;
            for (size_t i = 0; i < urls.size(); ++i) {
                seen[i] = std::max(seen[i], PaneBench::progressFrame(*procs[i], pending[i]));
                all = all && seen[i] > 0;
            }
            return all;
        },
        30000);
    std::vector<double> cpu0(urls.size());
    for (size_t i = 0; i < urls.size(); ++i)
        cpu0[i] = PaneBench::processCpu(procs[i]->processId());
    QElapsedTimer clock;
    clock.start();
    PaneBench::wait(kRecordSeconds * 1000);
    const double secs = double(clock.elapsed()) / 1000.0;
    out.ok = true;
    for (size_t i = 0; i < urls.size(); ++i) {
        out.cpu += PaneBench::processCpu(procs[i]->processId()) - cpu0[i];
        if (procs[i]->state() != QProcess::Running)
            out.ok = false;
    }
    out.cpu /= secs;
    // Asked to end as a user's 'q' would: the file gets its index.
    for (auto& p : procs)
        ::kill(pid_t(p->processId()), SIGINT);
    for (auto& p : procs)
        p->waitForFinished(20000);
    for (size_t i = 0; i < urls.size(); ++i)
        out.files += PaneBench::probedSeconds(folder + QStringLiteral("/ff%1.mp4").arg(i)) > 0;
    return out;
}

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir data;
    qputenv("HALVERN_DATA_DIR", QFile::encodeName(data.path()));
    qputenv("HALVERN_ADMIN_PASSWORD", "Bench-Admin-Pw1");
    SiteIni::writeQuietCameras(data.path(), kPanes);
    QApplication app(argc, argv);

    QProcess server;
    const QString cores = PaneBench::otherCores();
    const int port = PaneBench::startRtspServer(server, cores, serverStreams());
    if (port == 0) {
        std::fprintf(stderr, "the RTSP server did not start: %s\n",
                     server.readAllStandardError().constData());
        return 1;
    }
    std::vector<QString> urls;
    for (int i = 0; i < kPanes; ++i)
        urls.push_back(QStringLiteral("rtsp://127.0.0.1:%1/c%2").arg(port).arg(i % kEncoders));

    CServiceManager* svc = CServiceManager::GetInstance();
    if (svc->StartupService() != 0 || svc->SessionLogin("admin", "Bench-Admin-Pw1", 0) != 0) {
        std::fprintf(stderr, "the library did not start\n");
        return 1;
    }
    const std::vector<CHN_ID> channels = PaneBench::siteCameras();
    if (int(channels.size()) < kPanes) {
        std::fprintf(stderr, "%zu cameras, %d wanted\n", channels.size(), kPanes);
        return 1;
    }
    std::mutex endpointsMutex;
    std::map<CHN_ID, svc::onvif::StreamEndpoint> endpoints;
    for (int i = 0; i < kPanes; ++i) {
        svc::onvif::StreamEndpoint ep;
        ep.uri = urls[size_t(i)].toStdString();
        ep.transport = 1;
        ep.width = 1920;
        ep.height = 1080;
        ep.encoding = "H264";
        endpoints[channels[size_t(i)]] = ep;
    }
    svc::onvif::StreamLookupForTests lookup;
    lookup.lookup = [&](CHN_ID chn, int, svc::onvif::StreamEndpoint& out) {
        std::lock_guard<std::mutex> lock(endpointsMutex);
        auto it = endpoints.find(chn);
        if (it == endpoints.end())
            return false;
        out = it->second;
        return true;
    };
    svc::onvif::setStreamLookupForTests(lookup);

    const QString local = data.path() + QStringLiteral("/local/");
    QDir().mkpath(local);
    CRecordParam param;
    svc->GetSysConfig(SysConfigId::RECORD, &param);
    param.localFolder = local;
    param.localFormat = 0;
    param.maxLocalRecordings = std::max<unsigned>(param.maxLocalRecordings, kPanes);
    param.fileSizeMB = std::max<unsigned>(param.fileSizeMB, 1024);
    svc->SetSysConfig(SysConfigId::RECORD, &param);
    const QString centre = data.path() + QStringLiteral("/CentreRecordings/");

    QWidget window;
    window.resize(960, 540);
    auto* layout = new QGridLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    std::vector<QWidget*> panes;
    for (int i = 0; i < kPanes; ++i) {
        auto* pane = new QWidget;
        layout->addWidget(pane, i / 4, i % 4);
        panes.push_back(pane);
    }
    window.show();
    PaneBench::wait(500);
    const auto handle = [&](int i) { return reinterpret_cast<N_HWND>(panes[size_t(i)]->winId()); };
    for (int i = 0; i < kPanes; ++i)
        svc->AvPlayLive(channels[size_t(i)], handle(i), 0, 0, 0, WND_PLAY_LIVE);
    const bool playing = PaneBench::waitUntil(
        [&] {
            for (int i = 0; i < kPanes; ++i) {
                CStreamStatBean st;
                if (svc->AvVideoGetStatistics(handle(i), st) != 0 || st.nFrameRate <= 0)
                    return false;
            }
            return true;
        },
        60000);
    std::vector<N_HWND> handles;
    for (int i = 0; i < kPanes; ++i)
        handles.push_back(handle(i));
    PaneBench::wait(3000);
    const Window shown = measure(svc, handles, kPlaySeconds);

    int started = 0;
    for (int i = 0; i < kPanes; ++i)
        started += svc->AvStartRecord(handle(i)) == 0 && svc->AvStartManualRec(handle(i)) == 0;
    // The user goes to another page: the panes are hidden, their streams
    // and recordings go on.
    window.hide();
    PaneBench::wait(2000);
    const std::map<std::string, double> threads0 = threadCpu();
    const qint64 decodedStart = decodedPictures(handles);
    const Window recording = measure(svc, handles, kRecordSeconds);
    const std::map<std::string, double> threads1 = threadCpu();
    const qint64 decodedEnd = decodedPictures(handles);
    double liveThreads = 0;
    double otherThreads = 0;
    for (const auto& t : threads1) {
        auto before = threads0.find(t.first);
        const double spent = t.second - (before == threads0.end() ? 0 : before->second);
        const bool io = t.first == "rtsp-io" || t.first == "live";
        (io ? liveThreads : otherThreads) += spent / kRecordSeconds;
    }

    // A drop: every recording finishes its file; the first of the next is
    // timed from the server's return.
    server.kill();
    server.waitForFinished(5000);
    PaneBench::waitUntil(
        [&] {
            if (!filesIn(local, QStringLiteral("*.part")).isEmpty())
                return false;
            for (const QString& chn : QDir(centre).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
                if (!filesIn(centre + chn, QStringLiteral("*.part")).isEmpty())
                    return false;
            return true;
        },
        20000);
    const int before = filesIn(local, QStringLiteral("*.mp4")).size();
    QProcess again;
    QElapsedTimer back;
    const bool returned = PaneBench::startRtspServer(again, cores, serverStreams(), port) == port;
    back.start();
    std::vector<double> nextFileMs;
    PaneBench::waitUntil(
        [&] {
            int parts = filesIn(local, QStringLiteral("*.part")).size();
            for (const QString& chn : QDir(centre).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
                parts += filesIn(centre + chn, QStringLiteral("*.part")).size();
            while (int(nextFileMs.size()) < parts)
                nextFileMs.push_back(double(back.elapsed()));
            return parts >= 2 * kPanes;
        },
        30000);
    PaneBench::waitUntil(
        [&] {
            qint64 least = -1;
            for (const QString& f : filesIn(local, QStringLiteral("*.mp4.part"))) {
                const qint64 size = QFileInfo(local + f).size();
                least = least < 0 ? size : std::min(least, size);
            }
            return least > 300000;
        },
        30000);
    for (int i = 0; i < kPanes; ++i) {
        svc->AvStopRecord(handle(i));
        svc->AvStopManualRec(handle(i));
    }
    PaneBench::waitUntil([&] { return filesIn(local, QStringLiteral("*.part")).isEmpty(); }, 20000);
    // Back on the live page: the panes draw again.
    window.show();
    const bool drawnAgain = PaneBench::waitUntil(
        [&] {
            for (int i = 0; i < kPanes; ++i) {
                svc::media::LiveStatistics st;
                if (!svc::media::liveStatistics(handle(i), st) || st.frameRate <= 0)
                    return false;
            }
            return true;
        },
        30000);
    const qint64 decodedBack = decodedPictures(handles);
    PaneBench::wait(2000);
    const bool decodingAgain = decodedPictures(handles) > decodedBack;
    for (int i = 0; i < kPanes; ++i) {
        svc->AvStopPlay(handle(i));
        svc->DetachPlayCtrl(handle(i));
    }

    QStringList files;
    for (const QString& f : filesIn(local, QStringLiteral("*.mp4")))
        files << local + f;
    for (const QString& chn : QDir(centre).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        for (const QString& f : filesIn(centre + chn, QStringLiteral("*.ts")))
            files << centre + chn + QLatin1Char('/') + f;
    int whole = 0;
    double longest = 0;
    for (const QString& f : files) {
        const double s = PaneBench::probedSeconds(f);
        whole += s > 0;
        longest = std::max(longest, s);
    }

    const FfmpegRun ff = runFfmpeg(urls, data.path() + QStringLiteral("/ffmpeg"));

    std::printf("bench_record_rtsp: server on cores %s (%d encoders of 1920x1080 H.264 High, "
                "two B-frames, 25 fps, served as %d streams), this program on the others\n",
                cores.isEmpty() ? "(the same)" : qPrintable(cores), kEncoders, kPanes);
    std::printf("client playing %d panes shown: %.1f%% of a core for %.0f pictures a second "
                "(for comparison; not taken off anything)\n",
                kPanes, shown.cpu * 100, shown.pictures);
    std::printf("client recording each of them locally and on the centre, panes hidden: %.1f%% "
                "of a core for %.0f pictures a second received (the streams' I/O threads "
                "%.1f%%, the other threads %.1f%%; %lld pictures decoded in the minute); "
                "FFmpeg's %d copying processes %.1f%%\n",
                recording.cpu * 100, recording.pictures, liveThreads * 100, otherThreads * 100,
                (long long)(decodedEnd - decodedStart), kPanes, ff.cpu * 100);
    std::printf("the panes shown again: %s, decoding %s\n",
                drawnAgain ? "all play" : "NOT all play", decodingAgain ? "again" : "NOT again");
    // A pane that decoded while hidden would put its decoding into the
    // figure: then there is no figure of the recordings alone.
    const double ratio = ff.cpu > 0 ? recording.cpu / ff.cpu : -1.0;
    if (ff.cpu > 0 && decodedEnd == decodedStart)
        printAim("recording 16 streams locally and on the centre, times FFmpeg's processes", ratio,
                 "x", 1.0);
    else
        std::printf("  %-44s %9.2f x (no verdict: %s)\n",
                    "recording 16 streams locally and on the centre, times FFmpeg's processes",
                    ratio, ff.cpu > 0 ? "the hidden panes decoded" : "FFmpeg's processes ran not");
    std::printf("files: %d of %d read whole by ffprobe (longest %.1f s; %d local before the "
                "drop); FFmpeg's: %d of %d\n",
                whole, int(files.size()), longest, before, ff.files, kPanes);
    const double slowest = nextFileMs.size() >= size_t(2 * kPanes)
                               ? *std::max_element(nextFileMs.begin(), nextFileMs.end())
                               : -1.0;
    std::printf("after the drop: %zu of %d recordings began their next file, the last %.0f ms "
                "after the server was back\n",
                nextFileMs.size(), 2 * kPanes, slowest);
    printAim("first file of every recording after a drop", slowest, "ms", 2000);
    std::fflush(stdout);

    svc::onvif::setStreamLookupForTests({});
    svc->SessionLogout();
    svc->CleanupService();
    CServiceManager::DelInstance();
    again.kill();
    again.waitForFinished(5000);
    const bool ok = playing && started == kPanes && returned && whole == int(files.size())
                    && !files.isEmpty() && ff.ok && drawnAgain && decodingAgain;
    if (!ok) {
        std::fprintf(stderr, "not every pane played, recorded and left whole files, or not every "
                             "FFmpeg process copied\n");
        return 2;
    }
    return 0;
}
