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
// recording (its CPU while it plays and records less its CPU while it only
// plays the same panes) against the processes' sum, the files the recordings
// left and how many of them ffprobe reads whole, and, after the server is
// stopped and started again, how long each recording took to begin its next
// file. Exits non-zero when a pane, a recording or a process did not reach
// the state it is measured in.
//
//   taskset -c 0,1 xvfb-run -a -s "-screen 0 1920x1080x24" build/bin/bench_record_rtsp
//
// Every run uses a new temporary data folder.

#include "bench_aim.h"
#include "onvif/stream_lookup.h"
#include "pane_bench_util.h"
#include "service_manager.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGridLayout>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QWidget>

#include <sched.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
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

QString otherCores()
{
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) != 0)
        return QString();
    QStringList cores;
    for (long i = 0; i < sysconf(_SC_NPROCESSORS_ONLN); ++i)
        if (!CPU_ISSET(i, &set))
            cores << QString::number(i);
    return cores.join(QLatin1Char(','));
}

// The server on the other cores; its port (0 when it did not start).
int startServer(QProcess& server, const QString& cores, int port)
{
    QStringList args{QStringLiteral(HALVERN_SOURCE_DIR "/tests/fixtures/rtsp/rtsp_server.py"),
                     QStringLiteral("--port"), QString::number(port)};
    for (int i = 0; i < kEncoders; ++i)
        args << QStringLiteral("--stream")
             << QStringLiteral("/c%1=h264:1920x1080@25:bars:bframes").arg(i);
    if (!cores.isEmpty()) {
        args.prepend(QStringLiteral("/usr/bin/python3"));
        args.prepend(cores);
        args.prepend(QStringLiteral("-c"));
        server.start(QStringLiteral("taskset"), args);
    } else {
        server.start(QStringLiteral("/usr/bin/python3"), args);
    }
    QByteArray said;
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 30000 && server.state() != QProcess::NotRunning) {
        server.waitForReadyRead(1000);
        said += server.readAllStandardOutput();
        if (said.contains("PORT ") && said.endsWith('\n'))
            return said.mid(said.indexOf("PORT ") + 5).trimmed().toInt();
    }
    return 0;
}

QStringList filesIn(const QString& folder, const QString& pattern)
{
    return QDir(folder).entryList({pattern}, QDir::Files, QDir::Name);
}

// What ffprobe reads of a file: its duration, 0 when it reads no video.
double probedSeconds(const QString& path)
{
    QProcess p;
    p.start(QStringLiteral("ffprobe"),
            {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-select_streams"),
             QStringLiteral("v:0"), QStringLiteral("-show_entries"),
             QStringLiteral("stream=codec_name:format=duration"), QStringLiteral("-of"),
             QStringLiteral("default=nw=1"), path});
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return 0;
    const QString out = QString::fromUtf8(p.readAllStandardOutput());
    if (!out.contains(QLatin1String("codec_name=h264")))
        return 0;
    const int at = out.indexOf(QLatin1String("duration="));
    return at < 0 ? 0 : out.mid(at + 9).section(QLatin1Char('\n'), 0, 0).toDouble();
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
        out.files += probedSeconds(folder + QStringLiteral("/ff%1.mp4").arg(i)) > 0;
    return out;
}

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir data;
    qputenv("HALVERN_DATA_DIR", QFile::encodeName(data.path()));
    qputenv("HALVERN_ADMIN_PASSWORD", "Bench-Admin-Pw1");
    {
        QSettings ini(data.path() + QStringLiteral("/simulator.ini"), QSettings::IniFormat);
        ini.beginGroup(QStringLiteral("Site"));
        ini.setValue(QStringLiteral("Recorders"), 0);
        ini.setValue(QStringLiteral("Cameras"), kPanes);
        ini.setValue(QStringLiteral("OfflineCameras"), QString());
        ini.setValue(QStringLiteral("AlarmIntervalSeconds"), 0);
        ini.setValue(QStringLiteral("ServerAlarmIntervalSeconds"), 0);
        ini.setValue(QStringLiteral("FaceCaptureMs"), 0);
        ini.setValue(QStringLiteral("AccessPassMs"), 0);
        ini.setValue(QStringLiteral("PlatesPerMinute"), 0);
        ini.setValue(QStringLiteral("DetectionsPerMinute"), 0);
        ini.setValue(QStringLiteral("BehaviourAlarmsPerHour"), 0);
        ini.setValue(QStringLiteral("PassagesPerHour"), 0);
        ini.endGroup();
    }
    QApplication app(argc, argv);

    QProcess server;
    const QString cores = otherCores();
    const int port = startServer(server, cores, 0);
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
    PaneBench::wait(3000);
    double cpu0 = PaneBench::cpuSeconds();
    PaneBench::wait(kPlaySeconds * 1000);
    const double playCpu = (PaneBench::cpuSeconds() - cpu0) / kPlaySeconds;

    int started = 0;
    for (int i = 0; i < kPanes; ++i)
        started += svc->AvStartRecord(handle(i)) == 0 && svc->AvStartManualRec(handle(i)) == 0;
    PaneBench::wait(2000);
    cpu0 = PaneBench::cpuSeconds();
    PaneBench::wait(kRecordSeconds * 1000);
    const double recordCpu = (PaneBench::cpuSeconds() - cpu0) / kRecordSeconds - playCpu;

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
    const bool returned = startServer(again, cores, port) == port;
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
        const double s = probedSeconds(f);
        whole += s > 0;
        longest = std::max(longest, s);
    }

    const FfmpegRun ff = runFfmpeg(urls, data.path() + QStringLiteral("/ffmpeg"));

    std::printf("bench_record_rtsp: server on cores %s (%d encoders of 1920x1080 H.264 High, "
                "two B-frames, 25 fps, served as %d streams), this program on the others\n",
                cores.isEmpty() ? "(the same)" : qPrintable(cores), kEncoders, kPanes);
    std::printf("client: %.1f%% of a core playing %d panes, %.1f%% more while each is also "
                "recorded locally and on the centre; FFmpeg's %d copying processes %.1f%%\n",
                playCpu * 100, kPanes, recordCpu * 100, kPanes, ff.cpu * 100);
    printAim("recording 16 streams locally and on the centre, times FFmpeg's processes",
             ff.cpu > 0 ? recordCpu / ff.cpu : -1.0, "x", 1.0);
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
                    && !files.isEmpty() && ff.ok;
    if (!ok) {
        std::fprintf(stderr, "not every pane played, recorded and left whole files, or not every "
                             "FFmpeg process copied\n");
        return 2;
    }
    return 0;
}
