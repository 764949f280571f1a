// Real cameras' events into the client: 64 of the tests' ONVIF responders on
// loopback (127.0.0.1), each subscribed to by the library, each sending 20
// motion changes a second (10 starts and 10 ends) for a minute, into the
// logged-in client with the alarm records page open. Prints whether every
// notification the responders logged as sent to a subscription became one
// alarm record (the store's count against the sum of the responders' logs),
// the lateness of a 10 ms GUI timer over the flood, and the resident memory
// growth from 10 s into the flood to its end (flat: what grows is the store's
// cache alone), taken before the bench counts the store itself.
//
//   bench_onvif_events [cameras] [changes a second] [seconds]   default 64 20 60
//
// Every run uses a new temporary data folder. The cameras are added before
// the measured minute, one after the other on the GUI thread (as a script
// would, not as a page does).
//
// The responders run on the cores this program is not bound to, as the
// RTSP benches' server does: on the client's two cores, 64 Python
// processes answering pulls took most of a core, and the timer measured
// how long the GUI thread waited for them rather than what the client does
// with their events. The timer runs over the flood and two seconds after
// it; the bench's own tallies (the responders' logs, the store's count)
// come after it stops, and the logs are read on from where they were left
// rather than whole on each turn of a wait (a whole reading of the 64 logs
// at the flood's end had been its worst lateness).

#include "app/client_types.h"
#include "bench_aim.h"
#include "client_session.h"
#include "flood_probe.h"
#include "frame/frame.h"
#include "pane_bench_util.h"
#include "service_manager.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSettings>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

const char* const kPassword = "Bench-Admin-Pw1";

// One responder: started with the event service and its rate, read by its
// log of calls. The tests' own wrapper stands on the test environment.
struct Camera
{
    std::unique_ptr<QProcess> process;
    QString log;
    int port = 0;

    bool start(const QString& dir, int index, double rate, double seconds, const QString& cores)
    {
        log = dir + QStringLiteral("camera-%1.jsonl").arg(index);
        process = std::make_unique<QProcess>();
        process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        PaneBench::startOn(
            *process, cores, QStringLiteral("/usr/bin/python3"),
            {QStringLiteral(HALVERN_SOURCE_DIR "/tests/fixtures/onvif/onvif_responder.py"),
             QStringLiteral("--address"), QStringLiteral("127.0.0.1"), QStringLiteral("--events"),
             QStringLiteral("--event-rate"), QString::number(rate),
             QStringLiteral("--event-seconds"), QString::number(seconds), QStringLiteral("--log"),
             log});
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < 20000 && process->state() != QProcess::NotRunning) {
            if (!process->canReadLine() && !process->waitForReadyRead(1000))
                continue;
            const QByteArray line = process->readLine().trimmed();
            if (line.startsWith("PORT ")) {
                port = line.mid(5).toInt();
                return port > 0;
            }
        }
        return false;
    }
    void command(const char* line)
    {
        process->write(QByteArray(line) + '\n');
        process->waitForBytesWritten(2000);
    }
    // Lines of the log of that op; for "Notify", those sent to a subscription.
    // The log is read on from where the last call left it: read whole on
    // every turn of the waits below it would be the bench's own work on the
    // GUI thread, growing with the minute, where the client's is measured.
    int count(const QString& op)
    {
        readOn();
        return counts.value(op);
    }

private:
    void readOn()
    {
        QFile f(log);
        if (!f.open(QIODevice::ReadOnly) || !f.seek(readTo))
            return;
        pending += f.readAll();
        readTo = f.pos();
        const int end = pending.lastIndexOf('\n');
        if (end < 0)
            return;
        for (const QByteArray& line : pending.left(end).split('\n')) {
            const QJsonObject o = QJsonDocument::fromJson(line).object();
            const QString op = o.value(QStringLiteral("op")).toString();
            if (op.isEmpty())
                continue;
            if (op == QLatin1String("Notify")
                && o.value(QStringLiteral("subscriptions")).toInt() < 1)
                continue;
            ++counts[op];
        }
        pending = pending.mid(end + 1);
    }

    qint64 readTo = 0;
    QByteArray pending; // a line not written whole yet
    QHash<QString, int> counts;
};

unsigned int storedAlarms()
{
    CAlarmQueryCond all;
    unsigned int stored = 0;
    CServiceManager::GetInstance()->AlarmQueryElement(all, stored);
    return stored;
}

} // namespace

int main(int argc, char** argv)
{
    BenchClient::prepare();
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const int cameras = argc > 1 ? std::max(1, std::atoi(argv[1])) : 64;
    const double rate = argc > 2 ? std::max(1.0, std::atof(argv[2])) : 20;
    const double seconds = argc > 3 ? std::max(11.0, std::atof(argv[3])) : 60;
    QTemporaryDir data;
    const QString dataDir = data.path() + QLatin1Char('/');
    qputenv("HALVERN_DATA_DIR", QFile::encodeName(dataDir));
    qputenv("HALVERN_ADMIN_PASSWORD", kPassword);
    {
        // The simulated site raises nothing: every alarm is a camera's.
        QSettings ini(dataDir + QStringLiteral("simulator.ini"), QSettings::IniFormat);
        ini.setValue(QStringLiteral("Site/AlarmIntervalSeconds"), 0);
        ini.setValue(QStringLiteral("Site/ServerAlarmIntervalSeconds"), 0);
        ini.setValue(QStringLiteral("Site/AlarmPanels"), 0);
        ini.setValue(QStringLiteral("Site/BehaviourAlarmsPerHour"), 0);
        // A small simulated site, and room for the cameras' channels (each
        // brings its alarm inputs and relays beside its video).
        ini.setValue(QStringLiteral("Site/Recorders"), 0);
        ini.setValue(QStringLiteral("Site/Cameras"), 4);
        ini.setValue(QStringLiteral("Site/MaxChannels"), 4096);
        ini.setValue(QStringLiteral("Site/MaxEncodingDevices"), 256);
        ini.setValue(QStringLiteral("Onvif/Discovery"), QStringLiteral("loopback"));
        ini.setValue(QStringLiteral("Onvif/CheckSeconds"), 5);
    }
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    RegisterQueuedTypes();
    SingleApplication app(argc, argv);
    QGuiApplication::setQuitOnLastWindowClosed(false);
    app.LoadStyleSheet();
    Frame* frame = BenchClient::logIn(kPassword);
    if (!frame)
        return 1;
    CServiceManager* svc = CServiceManager::GetInstance();

    // The cameras on the cores this program is not bound to: a camera's
    // work is its own, not the client's machine's.
    const QString cores = PaneBench::otherCores();
    std::vector<Camera> cams(static_cast<size_t>(cameras));
    for (int i = 0; i < cameras; ++i) {
        Camera& c = cams[size_t(i)];
        if (!c.start(dataDir, i, rate, seconds, cores)) {
            std::printf("responder %d did not start\n", i);
            return 1;
        }
        CDeviceBean d;
        d.name = "Events " + std::to_string(i + 1);
        d.address = "127.0.0.1";
        d.port = c.port;
        d.user = "admin";
        d.password = "Cam-Pw-1";
        d.kind = -1;
        if (const int rc = svc->DevAddElement(d, -1)) {
            std::printf("camera %d was not added (code %d)\n", i, rc);
            return 1;
        }
    }
    const bool subscribed = BenchClient::waitFor(
        [&] {
            for (Camera& c : cams)
                if (c.count(QStringLiteral("CreatePullPointSubscription")) < 1)
                    return false;
            return true;
        },
        60000);
    if (!subscribed) {
        std::printf("NOT every camera was subscribed to\n");
        return 2;
    }
    frame->showPage(TAB_PAGE_ALARM_RECORD);
    BenchClient::settle(2000);
    const unsigned int storedBefore = storedAlarms();

    std::printf("%d cameras, %.0f motion changes a second each for %.0f s, the alarm records "
                "page open:\n",
                cameras, rate, seconds);
    FloodProbe::GuiLateness probe;
    double memoryAt10s = -1;
    QTimer::singleShot(10000, [&memoryAt10s] { memoryAt10s = BenchClient::residentMb(); });
    for (Camera& c : cams)
        c.command("RATE");
    const bool done = BenchClient::waitFor(
        [&] {
            // Every log read on at each turn, a little at a time.
            int ended = 0;
            for (Camera& c : cams)
                ended += c.count(QStringLiteral("RateDone")) > 0;
            return ended == int(cams.size());
        },
        int(seconds * 1000) + 30000);
    // What was pulled last reaches the client within a pull or two; the
    // timer stops before the bench's own tallies and store counts below.
    BenchClient::settle(2000);
    probe.stopAndPrint(50);
    // Before the bench's own count of the store below: the store reads its
    // file through a mapping, so a count of the whole alarm table brings the
    // table's pages into this process (some 25 MB of the system's file cache
    // after the flood), which is the bench's tally, not what the client holds.
    const double memoryAtEnd = BenchClient::residentMb();
    const double filesAtEnd = BenchClient::statusMb("RssFile");
    int sent = 0;
    for (Camera& c : cams)
        sent += c.count(QStringLiteral("Notify"));
    BenchClient::waitFor([&] { return storedAlarms() - storedBefore >= unsigned(sent); }, 30000);
    BenchClient::settle(2000);
    const int stored = int(storedAlarms() - storedBefore);
    int subscriptions = 0;
    for (Camera& c : cams)
        subscriptions += c.count(QStringLiteral("CreatePullPointSubscription"));
    std::printf("  %-44s %9d\n", "notifications sent to a subscription", sent);
    std::printf("  %-44s %9d\n", "alarm records stored", stored);
    std::printf("  %-44s %9d\n", "subscriptions made (one a camera: no drop)", subscriptions);
    printAim("alarm records missing or repeated", std::abs(stored - sent), "", 0);
    printAim("resident memory growth after the first 10 s", memoryAtEnd - memoryAt10s, "MB", 16);
    std::printf("  %-44s %9.1f MB (of which the store's file pages %+.1f MB)\n",
                "resident after the bench's count of the store", BenchClient::residentMb(),
                BenchClient::statusMb("RssFile") - filesAtEnd);
    BenchClient::logOut();
    for (Camera& c : cams)
        c.process->kill();
    for (Camera& c : cams)
        c.process->waitForFinished(5000);
    if (!done) {
        std::printf("NOT every camera ended its run: the figures are not those of the load\n");
        return 2;
    }
    return 0;
}
