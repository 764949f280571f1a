// The idle client's share of a processor core: the built HalvernClient logs in
// by itself (auto-login on a data folder of its own), shows the home page and
// is left alone; its user and system time are read from /proc/<pid>/stat over
// the measured period. Prints its figures; it asserts nothing.
//
// Needs a display; on a machine without one:
//   xvfb-run -a -s "-screen 0 1920x1080x24" build/bin/bench_idle_cpu [seconds, default 60]
//   xvfb-run -a -s "-screen 0 1920x1080x24" scripts/run_with_window_manager.sh
//       build/bin/bench_idle_cpu          (the same with a window manager, one line)

#include "service_manager.h"
#include "svc_sys_config.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <cstdio>
#include <unistd.h>

namespace {

const char* const kPassword = "Bench-Admin-Pw1";

// User plus system time of the process and all its threads, in seconds.
double cpuSeconds(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray line = stat.readAll();
    // The program name may hold spaces: the fields start after its ')'.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    // utime and stime are fields 14 and 15 of the line, 12 and 13 here.
    if (fields.size() < 14)
        return -1;
    const double ticks = double(sysconf(_SC_CLK_TCK));
    return (fields.at(11).toDouble() + fields.at(12).toDouble()) / ticks;
}

bool waitForLog(const QString& dataDir, const QByteArray& text, int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) {
        QFile log(dataDir + QStringLiteral("/log/halvern.log"));
        if (log.open(QIODevice::ReadOnly) && log.readAll().contains(text))
            return true;
        QThread::msleep(200);
    }
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int seconds = argc > 1 ? qMax(5, atoi(argv[1])) : 60;
    const int settleSeconds = 15;
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        std::fprintf(stderr, "bench_idle_cpu: no display (run it under xvfb-run)\n");
        return 2;
    }
    QTemporaryDir data;
    QTemporaryDir runtime;
    qputenv("HALVERN_DATA_DIR", QFile::encodeName(data.path()));
    qputenv("HALVERN_ADMIN_PASSWORD", kPassword);

    // The start-up record that logs the client in by itself.
    {
        CServiceManager* svc = CServiceManager::GetInstance();
        if (svc->StartupService() != 0 || svc->SessionLogin("admin", kPassword, 0) != 0) {
            std::fprintf(stderr, "bench_idle_cpu: the library did not start\n");
            return 1;
        }
        CUserBean session;
        svc->SessionQueryUserInfo(session);
        svc->SessionLogout();
        CStartupParam p;
        svc->GetSysConfig(SysConfigId::STARTUP, &p);
        p.autoLogin = 1;
        p.loginType = 0;
        p.server = session.server;
        p.port = session.port;
        p.user = "admin";
        p.password = kPassword;
        svc->SetSysConfig(SysConfigId::STARTUP, &p);
        svc->CleanupService();
        CServiceManager::DelInstance();
    }

    QProcess client;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TMPDIR"), runtime.path());
    if (!env.contains(QStringLiteral("QT_QPA_PLATFORM")))
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    client.setProcessEnvironment(env);
    client.setProcessChannelMode(QProcess::ForwardedChannels);
    client.start(QCoreApplication::applicationDirPath() + QStringLiteral("/HalvernClient"),
                 QStringList());
    if (!client.waitForStarted(10000)) {
        std::fprintf(stderr, "bench_idle_cpu: HalvernClient did not start\n");
        return 1;
    }
    if (!waitForLog(data.path(), "User admin logged in", 60000)) {
        std::fprintf(stderr, "bench_idle_cpu: no login within a minute\n");
        client.kill();
        client.waitForFinished();
        return 1;
    }
    std::printf("logged in; %d s to settle, then %d s measured\n", settleSeconds, seconds);
    std::fflush(stdout);
    QThread::sleep(settleSeconds);
    const double before = cpuSeconds(client.processId());
    QElapsedTimer wall;
    wall.start();
    QThread::sleep(seconds);
    const double after = cpuSeconds(client.processId());
    const double elapsed = wall.elapsed() / 1000.0;
    client.kill();
    client.waitForFinished(10000);
    if (before < 0 || after < 0) {
        std::fprintf(stderr, "bench_idle_cpu: the client ended early\n");
        return 1;
    }
    std::printf("idle main window: %.2f %% of one core (%.2f s of CPU in %.1f s)\n",
                100.0 * (after - before) / elapsed, after - before, elapsed);
    return 0;
}
