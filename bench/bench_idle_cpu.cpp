// The idle client's share of a processor core and its wake-ups: the built
// HalvernClient logs in by itself (auto-login on a data folder of its own),
// shows its main window and is left alone; its user and system time and the
// context switches of all its threads are read from /proc/<pid> over the
// measured period, and the wake-ups are also printed by thread name, so that
// a run with many more than the others says where they came from. The
// figures count only once the client has printed that
// its main window was painted after the login (its start-up marks): without
// it the bench exits non-zero instead of measuring the login dialog. Prints
// its figures beside their aims; it asserts nothing.
//
//   bench_idle_cpu [seconds, default 60] [default|huge]
//       huge: the site of 40,000 video channels (bench_site's), seeded by the
//       bench's own first start before the client starts on it
//
// Needs a display; on a machine without one:
//   xvfb-run -a -s "-screen 0 1920x1080x24" build/bin/bench_idle_cpu [seconds] [site]
//   xvfb-run -a -s "-screen 0 1920x1080x24" scripts/run_with_window_manager.sh
//       build/bin/bench_idle_cpu          (the same with a window manager, one line)

#include "bench_aim.h"
#include "service_manager.h"
#include "site_ini.h"
#include "svc_sys_config.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>
#include <QVector>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace {

const char* const kPassword = "Bench-Admin-Pw1";
const char* const kMainWindowMark = "halvern-mark main-window-shown";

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

// Context switches of each thread of the process so far, by thread id: each
// one a thread that went to sleep (voluntary) or was put aside, so about its
// wake-ups. Empty: the process is gone.
struct ThreadSwitches
{
    QString name; // the thread's name (/proc/.../comm), which Qt and the library set
    long long switches = 0;
};
using Switches = QMap<QString, ThreadSwitches>;

Switches contextSwitches(qint64 pid)
{
    const QString tasks = QStringLiteral("/proc/%1/task").arg(pid);
    Switches found;
    for (const QString& id : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString dir = tasks + QLatin1Char('/') + id;
        QFile status(dir + QStringLiteral("/status"));
        if (!status.open(QIODevice::ReadOnly))
            continue;
        ThreadSwitches t;
        QFile comm(dir + QStringLiteral("/comm"));
        if (comm.open(QIODevice::ReadOnly))
            t.name = QString::fromUtf8(comm.readAll().trimmed());
        for (const QByteArray& line : status.readAll().split('\n')) {
            if (line.startsWith("voluntary_ctxt_switches:")
                || line.startsWith("nonvoluntary_ctxt_switches:"))
                t.switches += line.mid(line.indexOf(':') + 1).trimmed().toLongLong();
        }
        found.insert(id, t);
    }
    // Threads nobody named carry the program's name, as the GUI thread
    // does: that one is told apart, and the others are marked unnamed.
    const QString program = found.value(QString::number(pid)).name;
    for (auto it = found.begin(); it != found.end(); ++it) {
        if (it.key().toLongLong() == pid)
            it->name = QStringLiteral("(GUI thread)");
        else if (it->name == program)
            it->name = QStringLiteral("(unnamed)");
    }
    return found;
}

// The wake-ups a second of the period by thread name (threads of one name
// added up), most first: a run with many more wake-ups than the others says
// where they came from. A thread that started during the period counts from
// zero; one that ended is not counted.
void printWakeUpsByThread(const Switches& before, const Switches& after, double seconds)
{
    QMap<QString, QPair<int, long long>> byName; // name: threads, switches
    for (auto it = after.cbegin(); it != after.cend(); ++it) {
        const long long was = before.value(it.key()).switches;
        QPair<int, long long>& n = byName[it->name.isEmpty() ? QStringLiteral("?") : it->name];
        n.first += 1;
        n.second += it->switches - was;
    }
    QVector<QPair<long long, QString>> order;
    for (auto it = byName.cbegin(); it != byName.cend(); ++it)
        order.append({it->second, it.key()});
    std::sort(order.begin(), order.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first > b.first : a.second < b.second;
    });
    std::printf("wake-ups a second by thread (%d threads at the end):\n", int(after.size()));
    QStringList still; // the names of the threads that did not wake
    for (const auto& o : order) {
        const int threads = byName.value(o.second).first;
        if (o.first <= 0) {
            still << (threads > 1 ? QStringLiteral("%1 (%2)").arg(o.second).arg(threads)
                                  : o.second);
            continue;
        }
        std::printf("  %-20s %3d thread(s) %8.2f a second\n", qPrintable(o.second), threads,
                    double(o.first) / seconds);
    }
    if (!still.isEmpty())
        std::printf("  not woken: %s\n", qPrintable(still.join(QStringLiteral(", "))));
}

// Runs the client's event-less wait: reads its output, passes on what is not
// a mark, and tells whether the main window's mark came within ms.
bool waitForMainWindow(QProcess& client, int ms)
{
    QElapsedTimer t;
    t.start();
    QByteArray pending;
    while (t.elapsed() < ms && client.state() == QProcess::Running) {
        client.waitForReadyRead(200);
        pending += client.readAllStandardOutput();
        int end;
        while ((end = pending.indexOf('\n')) >= 0) {
            const QByteArray line = pending.left(end);
            pending.remove(0, end + 1);
            if (line == kMainWindowMark)
                return true;
            if (!line.startsWith("halvern-mark "))
                std::printf("%s\n", line.constData());
        }
    }
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int seconds = argc > 1 ? qMax(5, atoi(argv[1])) : 60;
    const bool huge = argc > 2 && std::strcmp(argv[2], "huge") == 0;
    const int settleSeconds = 15;
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        std::fprintf(stderr, "bench_idle_cpu: no display (run it under xvfb-run)\n");
        return 2;
    }
    QTemporaryDir data;
    QTemporaryDir runtime;
    const QString dataDir = data.path() + QLatin1Char('/');
    qputenv("HALVERN_DATA_DIR", QFile::encodeName(dataDir));
    qputenv("HALVERN_ADMIN_PASSWORD", kPassword);
    if (huge)
        SiteIni::write(dataDir, SiteIni::Size::Huge);

    // The first start seeds the site; the start-up record that logs the
    // client in by itself is written while the bench's own session is open
    // (the store takes configuration from a logged-in session only).
    {
        CServiceManager* svc = CServiceManager::GetInstance();
        QElapsedTimer seeding;
        seeding.start();
        if (svc->StartupService() != 0 || svc->SessionLogin("admin", kPassword, 0) != 0) {
            std::fprintf(stderr, "bench_idle_cpu: the library did not start\n");
            return 1;
        }
        std::printf("site \"%s\" seeded and library started in %lld ms\n",
                    huge ? "huge" : "default", static_cast<long long>(seeding.elapsed()));
        CUserBean session;
        svc->SessionQueryUserInfo(session);
        CStartupParam p;
        svc->GetSysConfig(SysConfigId::STARTUP, &p);
        p.autoLogin = 1;
        p.loginType = 0;
        p.server = session.server;
        p.port = session.port;
        p.user = "admin";
        p.password = kPassword;
        const int written = svc->SetSysConfig(SysConfigId::STARTUP, &p);
        CStartupParam back;
        svc->GetSysConfig(SysConfigId::STARTUP, &back);
        svc->SessionLogout();
        svc->CleanupService();
        CServiceManager::DelInstance();
        if (written != 0 || back.autoLogin != 1) {
            std::fprintf(stderr, "bench_idle_cpu: the auto-login record was not stored (%d)\n",
                         written);
            return 1;
        }
    }

    QProcess client;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TMPDIR"), runtime.path());
    env.insert(QStringLiteral("HALVERN_STARTUP_MARKS"), QStringLiteral("1"));
    if (!env.contains(QStringLiteral("QT_QPA_PLATFORM")))
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    client.setProcessEnvironment(env);
    client.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer toWindow;
    toWindow.start();
    client.start(QCoreApplication::applicationDirPath() + QStringLiteral("/HalvernClient"),
                 QStringList());
    if (!client.waitForStarted(10000)) {
        std::fprintf(stderr, "bench_idle_cpu: HalvernClient did not start\n");
        return 1;
    }
    if (!waitForMainWindow(client, 120000)) {
        std::fprintf(stderr, "bench_idle_cpu: the client did not show its main window after "
                             "logging in by itself within two minutes\n");
        client.kill();
        client.waitForFinished();
        return 1;
    }
    std::printf("main window shown %lld ms after the client's start; %d s to settle, then %d s "
                "measured\n",
                static_cast<long long>(toWindow.elapsed()), settleSeconds, seconds);
    std::fflush(stdout);
    QThread::sleep(settleSeconds);
    const double before = cpuSeconds(client.processId());
    const Switches switchesBefore = contextSwitches(client.processId());
    QElapsedTimer wall;
    wall.start();
    QThread::sleep(seconds);
    const double after = cpuSeconds(client.processId());
    const Switches switchesAfter = contextSwitches(client.processId());
    const double elapsed = wall.elapsed() / 1000.0;
    const bool running = client.state() == QProcess::Running;
    client.kill();
    client.waitForFinished(10000);
    if (!running || before < 0 || after < 0 || switchesBefore.isEmpty()
        || switchesAfter.isEmpty()) {
        std::fprintf(stderr, "bench_idle_cpu: the client ended early\n");
        return 1;
    }
    const double share = 100.0 * (after - before) / elapsed;
    // Threads that ended during the period take their switches with them:
    // the total is over the threads alive at its end, from their counts at
    // its start (zero for those started since).
    long long woke = 0;
    for (auto it = switchesAfter.cbegin(); it != switchesAfter.cend(); ++it)
        woke += it->switches - switchesBefore.value(it.key()).switches;
    const double wakeUps = double(woke) / elapsed;
    std::printf("idle main window: %.2f s of CPU in %.1f s\n", after - before, elapsed);
    printAim("idle main window, % of one core", share, "%", 1.0);
    printAim("idle main window, wake-ups a second", wakeUps, "/s", 20);
    printWakeUpsByThread(switchesBefore, switchesAfter, elapsed);
    return 0;
}
