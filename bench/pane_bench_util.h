#pragma once

// What the pane benchmarks share: CPU time (this process's and another's),
// a wait that keeps the event loop turning, the frames an FFmpeg process
// reported, a count of the paint events of the widgets watched, the site's
// cameras, and the cameras' side of the real-camera benchmarks: the cores
// this program is not bound to, the tests' RTSP server started there, and
// what ffprobe reads of a file.

#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QObject>
#include <QTimer>

#include "service_manager.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QProcess>
#include <QStringList>

#include <sched.h>

#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <functional>
#include <list>
#include <vector>

namespace PaneBench {

// CPU seconds (user and system) of the process (RUSAGE_SELF) or of the
// calling thread (RUSAGE_THREAD).
inline double cpuSeconds(int who = RUSAGE_SELF)
{
    rusage u{};
    getrusage(who, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec)
           + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

inline void wait(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Runs the event loop until done() or limitMs, checking every 2 ms; true when
// done() held. The loop sleeps between events as the client's own does: a
// processEvents loop would spin and take a core from the threads being timed.
inline bool waitUntil(const std::function<bool()>& done, int limitMs)
{
    if (done())
        return true;
    QElapsedTimer t;
    t.start();
    QEventLoop loop;
    QTimer check;
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
        if (done() || t.elapsed() >= limitMs)
            loop.quit();
    });
    check.start(2);
    loop.exec();
    return done();
}

// CPU seconds (user and system) of another process, to the nanosecond from
// the scheduler's own count (/proc's figures go in ticks of 10 ms, a large
// part of what one FFmpeg process spends in a window). -1 when it is gone
// or unknown.
inline double processCpu(qint64 pid)
{
    clockid_t clock;
    timespec t{};
    if (pid <= 0 || clock_getcpuclockid(pid_t(pid), &clock) != 0 || clock_gettime(clock, &t) != 0)
        return -1;
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// The frame count an FFmpeg process reported last on its progress output
// (-progress pipe:1); -1 before its first report. pending keeps a report's
// part that has not come whole yet.
inline qint64 progressFrame(QProcess& p, QByteArray& pending)
{
    pending += p.readAllStandardOutput();
    qint64 frame = -1;
    int at = 0;
    while ((at = pending.indexOf("frame=", at)) >= 0) {
        const int end = pending.indexOf('\n', at);
        if (end < 0)
            break;
        frame = pending.mid(at + 6, end - at - 6).trimmed().toLongLong();
        at = end;
    }
    const int cut = pending.lastIndexOf('\n');
    if (cut >= 0)
        pending = pending.mid(cut + 1);
    return frame;
}

class PaintCounter : public QObject
{
public:
    long long count = 0;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            ++count;
        return false;
    }
};

// The video channels of the site's encoding devices, in device order.
inline std::vector<CHN_ID> siteCameras()
{
    CServiceManager* svc = CServiceManager::GetInstance();
    std::vector<CHN_ID> channels;
    std::list<long long> devices;
    svc->DevGetDeviceList(DEVICE_TYPE_ENCODER, devices);
    for (long long d : devices) {
        std::list<CChannelBean> chans;
        svc->DevGetChannelList(d, CHANNEL_TYPE_VIDEO, 0, chans);
        for (const CChannelBean& c : chans)
            channels.push_back(c.chnId);
    }
    return channels;
}

// The cores this program may not run on, as taskset names them ("2,3,4"):
// where what stands for the cameras runs, so that their work is not the
// client's. Empty when the program may run on every core.
inline QString otherCores()
{
    // Where several benchmarks share a machine, each on its own pair of
    // cores, the fixtures are kept off the others' pairs with this.
    const QString given = qEnvironmentVariable("HALVERN_BENCH_FIXTURE_CORES");
    if (!given.isEmpty())
        return given;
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

// Starts program with args on cores (taskset), or where it may run when
// cores is empty.
inline void startOn(QProcess& process, const QString& cores, const QString& program,
                    QStringList args)
{
    if (cores.isEmpty()) {
        process.start(program, args);
        return;
    }
    args.prepend(program);
    args.prepend(cores);
    args.prepend(QStringLiteral("-c"));
    process.start(QStringLiteral("taskset"), args);
}

#ifdef HALVERN_SOURCE_DIR
// The tests' RTSP server (tests/fixtures/rtsp/rtsp_server.py) on cores,
// serving streams ("--stream /path=spec" each) on port (0: one it picks);
// the port it listens on, 0 when it did not start. A loaded machine may
// take more than a second to bring Python and GStreamer up: a quiet second
// is waited through, not taken as failure.
inline int startRtspServer(QProcess& server, const QString& cores, const QStringList& streams,
                           int port = 0)
{
    QStringList args{QStringLiteral(HALVERN_SOURCE_DIR "/tests/fixtures/rtsp/rtsp_server.py"),
                     QStringLiteral("--port"), QString::number(port)};
    for (const QString& s : streams)
        args << QStringLiteral("--stream") << s;
    startOn(server, cores, QStringLiteral("/usr/bin/python3"), args);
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
#endif

// What ffprobe reads of a file: the duration of its video, 0 when it reads
// no H.264 video in it.
inline double probedSeconds(const QString& path)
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

} // namespace PaneBench
