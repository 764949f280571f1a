// Start-up: from the start of the client's process to its login dialog
// painted, beside a bare Qt program that shows a dialog of its own. Prints
// each run's time, the bare dialog's time measured just before it, their
// ratio and the aim; asserts nothing.
//
//   bench_start [runs]    default 3 runs of each case
//
// On two cores of a virtual display with a window manager, as README times it:
//   taskset -c 0,1 xvfb-run -a -s "-screen 0 1920x1080x24"
//       scripts/run_with_window_manager.sh build/bin/bench_start 5
//
// Each case runs on the display when there is one (DISPLAY set: Qt's xcb
// platform, as an operator's desktop starts the client), then without one
// (Qt's offscreen platform), both programs alike. A user waits for the
// display's share too: its platform plugin and libraries, the connection to
// the X server, the window mapped and exposed. Off screen neither program
// pays for it, so the same difference in milliseconds is a larger ratio
// there. Both tables are printed; the aims are those of a start on a display.
//
// The cases, each in a new temporary data folder:
//   fresh     the first start on an empty data folder (the store made, the
//             default site seeded, the first-run administrator made)
//   again     a later start on that folder
//   big       a later start on a site of 500 devices and 10,101 channels
//             (made as bench_site makes its big site, seeded by a first start
//             that is not timed)
//
// The client prints a mark when main() is entered, one when its application
// object is made, one when its dialog is first painted and one when the
// library's start has ended (HALVERN_STARTUP_MARKS); the bare program marks
// its main() and its application object too, so that the table shows what
// loading the libraries and the static initialisers cost before either runs
// a line of its own, and what making the application object costs after. Each run waits for the
// second before it ends the client, so that the next start finds a settled
// folder. The client must be built beside this program (build/bin).

#include "bench_aim.h"
#include "site_ini.h"

#include "common/window_surfaces.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QFormLayout>
#include <QLineEdit>
#include <QProcess>
#include <QStyleFactory>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

const char* const kAdminPassword = "Bench-Admin-Pw1";
const char* const kMainMark = "halvern-mark main";
const char* const kApplicationMark = "halvern-mark application";
const char* const kDialogMark = "halvern-mark login-dialog-shown";
const char* const kStartedMark = "halvern-mark library-started";
const char* const kFailedMark = "halvern-mark library-start-failed";

// The bare program: a dialog of two fields and two buttons, its mark printed
// at its first paint, then it ends.
class BareDialog : public QDialog
{
protected:
    void paintEvent(QPaintEvent* event) override
    {
        QDialog::paintEvent(event);
        if (m_marked)
            return;
        m_marked = true;
        std::printf("%s\n", kDialogMark);
        std::fflush(stdout);
        QMetaObject::invokeMethod(this, &QDialog::accept, Qt::QueuedConnection);
    }

private:
    bool m_marked = false;
};

int runBareDialog(int argc, char** argv)
{
    std::printf("%s\n", kMainMark);
    std::fflush(stdout);
    // Backed as the client's windows are: on a display, a window that could
    // take GL children loads the GL driver before its first paint.
    UseRasterWindowsOnly();
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication app(argc, argv);
    std::printf("%s\n", kApplicationMark);
    std::fflush(stdout);
    BareDialog dialog;
    auto* form = new QFormLayout(&dialog);
    form->addRow(QStringLiteral("User"), new QLineEdit(&dialog));
    auto* password = new QLineEdit(&dialog);
    password->setEchoMode(QLineEdit::Password);
    form->addRow(QStringLiteral("Password"), password);
    form->addRow(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog));
    return dialog.exec() == QDialog::Accepted ? 0 : 1;
}

struct Timing
{
    double mainMs = -1;    // start to main() entered
    double appMs = -1;     // start to the application object made
    double dialogMs = -1;  // start to the dialog's mark
    double startedMs = -1; // start to the end of the library's start
};

// The environment of a run of either program on the Qt platform given.
QProcessEnvironment platformEnvironment(const QString& platform)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    return env;
}

QProcessEnvironment childEnvironment(const QString& platform, const QString& dataDir,
                                     const QString& runtimeDir)
{
    QProcessEnvironment env = platformEnvironment(platform);
    env.insert(QStringLiteral("HALVERN_DATA_DIR"), dataDir);
    env.insert(QStringLiteral("HALVERN_ADMIN_PASSWORD"), QString::fromLatin1(kAdminPassword));
    env.insert(QStringLiteral("HALVERN_STARTUP_MARKS"), QStringLiteral("1"));
    // The single-copy lock in a folder of the run's own.
    env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    env.insert(QStringLiteral("TMPDIR"), runtimeDir);
    return env;
}

// Starts program and reads its output until it prints `until` (or a failed
// start's mark, or it ends); the times of the marks seen. The process is
// killed at the end: every signal but KILL is blocked in the client.
Timing timeRun(const QString& program, const QStringList& args, const QProcessEnvironment& env,
               const char* until)
{
    QProcess process;
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.setStandardErrorFile(QProcess::nullDevice());
    Timing t;
    QElapsedTimer clock;
    clock.start();
    process.start(program, args);
    const bool toDialog = qstrcmp(until, kDialogMark) == 0;
    while (clock.elapsed() < 120000) {
        if (!process.waitForReadyRead(200) && process.state() == QProcess::NotRunning)
            break;
        while (process.canReadLine()) {
            const QByteArray line = process.readLine().trimmed();
            const double now = clock.nsecsElapsed() / 1e6;
            if (line == kMainMark && t.mainMs < 0)
                t.mainMs = now;
            if (line == kApplicationMark && t.appMs < 0)
                t.appMs = now;
            if (line == kDialogMark && t.dialogMs < 0)
                t.dialogMs = now;
            if (line == kStartedMark || line == kFailedMark)
                t.startedMs = line == kStartedMark ? now : -2;
        }
        if ((toDialog && t.dialogMs >= 0) || t.startedMs != -1)
            break;
    }
    process.kill();
    process.waitForFinished(10000);
    return t;
}

double median(std::vector<double> v)
{
    if (v.empty())
        return -1;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

struct Case
{
    const char* name;
    double aim; // times the bare dialog
};

// A platform to time the start on (QT_QPA_PLATFORM) and its table's title.
struct Platform
{
    QString name;
    const char* title;
};

// Runs every case on one platform and prints its table; the number of aims
// missed, or -1 when a run failed.
int runCases(const Platform& platform, const QString& client, const QString& self,
             const QString& runtimeDir, int runs)
{
    const QProcessEnvironment bareEnv = platformEnvironment(platform.name);
    const auto bare = [&] { return timeRun(self, {QStringLiteral("bare")}, bareEnv, kDialogMark); };
    // One start of each program first: the programs' files are in the cache
    // for every timed run alike. The client's ends at its command line (its
    // help), after its libraries and the platform are loaded.
    bare();
    QTemporaryDir warmData;
    timeRun(client, {QStringLiteral("--help")},
            childEnvironment(platform.name, warmData.path() + QLatin1Char('/'), runtimeDir),
            kStartedMark);

    const Case cases[] = {{"fresh", 2.0}, {"again", 1.5}, {"big", 2.0}};
    std::printf("%s: start to login dialog painted, %d runs each (ms)\n", platform.title, runs);
    std::printf("  %-8s %4s %9s %9s %7s %6s %14s %12s %10s %11s %9s\n", "case", "run", "client",
                "bare", "ratio", "aim", "library ready", "client main", "bare main", "client app",
                "bare app");
    int missed = 0;
    for (const Case& c : cases) {
        std::vector<double> ratios, clients, bares, clientMains, bareMains, clientApps, bareApps;
        for (int run = 1; run <= runs; ++run) {
            QTemporaryDir data;
            const QString dataDir = data.path() + QLatin1Char('/');
            const QProcessEnvironment env = childEnvironment(platform.name, dataDir, runtimeDir);
            const bool big = qstrcmp(c.name, "big") == 0;
            if (big)
                SiteIni::write(dataDir, SiteIni::Size::Big);
            if (qstrcmp(c.name, "fresh") != 0) {
                // The first start, not timed: the store made and the site seeded.
                const Timing first = timeRun(client, {}, env, kStartedMark);
                if (first.startedMs < 0) {
                    std::printf("  %-8s the first start did not end\n", c.name);
                    return -1;
                }
            }
            const Timing bareRun = bare();
            const double bareMs = bareRun.dialogMs;
            const Timing t = timeRun(client, {}, env, kStartedMark);
            if (t.dialogMs < 0 || bareMs <= 0) {
                std::printf("  %-8s %4d the dialog was not shown\n", c.name, run);
                return -1;
            }
            const double ratio = t.dialogMs / bareMs;
            ratios.push_back(ratio);
            clients.push_back(t.dialogMs);
            bares.push_back(bareMs);
            clientMains.push_back(t.mainMs);
            bareMains.push_back(bareRun.mainMs);
            clientApps.push_back(t.appMs);
            bareApps.push_back(bareRun.appMs);
            std::printf("  %-8s %4d %9.1f %9.1f %6.2fx %5.1fx %14.1f %12.1f %10.1f %11.1f %9.1f\n",
                        c.name, run, t.dialogMs, bareMs, ratio, c.aim, t.startedMs, t.mainMs,
                        bareRun.mainMs, t.appMs, bareRun.appMs);
            std::fflush(stdout);
        }
        const double mid = median(ratios);
        const std::string name = std::string(c.name) + ", median times the bare dialog";
        missed += printAim(name.c_str(), mid, "x", c.aim) ? 0 : 1;
        std::printf("  %-8s client %.1f ms, bare %.1f ms; main() entered at %.1f ms (bare %.1f "
                    "ms), the application made at %.1f ms (bare %.1f ms)\n",
                    c.name, median(clients), median(bares), median(clientMains), median(bareMains),
                    median(clientApps), median(bareApps));
    }
    return missed;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && qstrcmp(argv[1], "bare") == 0)
        return runBareDialog(argc, argv);
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 3;
    const QString client = QCoreApplication::applicationDirPath()
                           + QStringLiteral("/HalvernClient");
    if (!QFileInfo(client).isExecutable()) {
        std::printf("no client at %s\n", qPrintable(client));
        return 1;
    }
    const QString self = QCoreApplication::applicationFilePath();
    QTemporaryDir runtime;
    std::vector<Platform> platforms;
    const bool display = !qEnvironmentVariableIsEmpty("DISPLAY");
    if (display)
        platforms.push_back({QStringLiteral("xcb"), "on the display (xcb)"});
    else
        std::printf("no display (DISPLAY is not set): timed off screen only, where neither "
                    "program pays for a display; the aims are those of a start on one\n");
    platforms.push_back({QStringLiteral("offscreen"), "without a display (offscreen)"});
    // The exit code follows the first table: the display's when there is one.
    int judged = -1;
    for (const Platform& platform : platforms) {
        const int missed = runCases(platform, client, self, runtime.path(), runs);
        if (missed < 0)
            return 1;
        if (judged < 0)
            judged = missed;
    }
    return judged == 0 ? 0 : 2;
}
