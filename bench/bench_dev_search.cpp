// The Auto Search panel at the library's bound: 256 devices answering every
// round, each twice (as from two interfaces), delivered from another thread
// as the library delivers them, for ten rounds whose ends merge what
// answered (a sixteenth of the devices change every round). Prints the
// longest the GUI thread went without turning its event loop, and the
// longest round end.
//
// Aim: the GUI thread never held more than 50 ms.
//
// Every run uses a new temporary data folder; nothing of an installation's
// own data is read or written.

#include "bench_aim.h"
#include "common/observer_bridge.h"
#include "device/dev_search_form.h"
#include "pane_bench_util.h"
#include "service_manager.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <thread>

namespace {

const char* const kAdminPassword = "Bench-Admin-Pw1";
constexpr int kDevices = 256;
constexpr int kRounds = 10;

CDiscoveryBean answerOf(int n)
{
    CDiscoveryBean b;
    b.address = "10.9." + std::to_string(n / 250) + "." + std::to_string(n % 250 + 1);
    b.type = "IPC";
    b.port = 80;
    b.model = "HN-B4A";
    b.serial = "SN-" + std::to_string(n);
    b.identifier = "urn:uuid:bench-" + std::to_string(n);
    return b;
}

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir data;
    if (!data.isValid())
        return 1;
    const QString dir = data.path() + QLatin1Char('/');
    qputenv("HALVERN_DATA_DIR", QFile::encodeName(dir));
    qputenv("HALVERN_ADMIN_PASSWORD", kAdminPassword);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    {
        QSettings ini(dir + QStringLiteral("simulator.ini"), QSettings::IniFormat);
        ini.beginGroup(QStringLiteral("Site"));
        ini.setValue(QStringLiteral("AlarmIntervalSeconds"), 0);
        ini.setValue(QStringLiteral("ServerAlarmIntervalSeconds"), 0);
        ini.endGroup();
    }
    QApplication app(argc, argv);
    CServiceManager* svc = CServiceManager::GetInstance();
    if (svc->StartupService() != 0 || svc->SessionLogin("admin", kAdminPassword, 0) != 0) {
        std::printf("the library did not start\n");
        return 1;
    }
    {
        // Only the bench's answers: the panel's own probes ask nothing.
        QSettings ini(DevSearchForm::ConfigPath(), QSettings::IniFormat);
        ini.setValue(QStringLiteral("DevSearch/EnableAuto"), false);
        ini.setValue(QStringLiteral("DevSearch/EnableSection"), false);
    }

    int rc = 0;
    {
        DevSearchForm form;
        form.SetDeviceKind(0);
        form.resize(1200, 700);
        form.show();
        form.ProbeTimer()->stop(); // the bench ends the rounds itself
        IObserver<CDiscoveryBean>* bridge = nullptr;
        for (ObserverBridgeBase* b : form.findChildren<ObserverBridgeBase*>())
            if (auto* o = dynamic_cast<IObserver<CDiscoveryBean>*>(b))
                bridge = o;
        if (!bridge || !form.IsListening()) {
            std::printf("the panel does not listen to the library's answers\n");
            return 1;
        }

        // The event loop's longest gap, ticked every 5 ms.
        QElapsedTimer clock;
        clock.start();
        qint64 last = 0;
        qint64 longest = 0;
        QTimer probe;
        QObject::connect(&probe, &QTimer::timeout, [&] {
            const qint64 now = clock.elapsed();
            longest = std::max(longest, now - last);
            last = now;
        });
        probe.start(5);
        PaneBench::wait(200);
        longest = 0;
        last = clock.elapsed();

        double longestRoundEndMs = 0;
        int shownAtEnd = 0;
        for (int round = 0; round < kRounds; ++round) {
            const int first = round * (kDevices / 16);
            std::thread feeder([&] {
                for (int twice = 0; twice < 2; ++twice)
                    for (int n = first; n < first + kDevices; ++n) {
                        CDiscoveryBean b = answerOf(n);
                        bridge->Update(&b);
                    }
            });
            feeder.join();
            QElapsedTimer drained;
            drained.start();
            while (form.CollectedRows().size() < kDevices && drained.elapsed() < 10000)
                PaneBench::wait(10);
            if (form.CollectedRows().size() < kDevices) {
                std::printf("round %d: %d of %d answers reached the panel\n", round,
                            int(form.CollectedRows().size()), kDevices);
                return 1;
            }
            QElapsedTimer end;
            end.start();
            form.OnTimeOut();
            longestRoundEndMs = std::max(longestRoundEndMs, end.nsecsElapsed() / 1e6);
            PaneBench::wait(100);
            shownAtEnd = form.ShownRows().size();
        }
        probe.stop();
        if (shownAtEnd != kDevices) {
            std::printf("the panel shows %d rows, not %d\n", shownAtEnd, kDevices);
            return 1;
        }
        std::printf("  %-44s %9d\n", "devices a round (each answering twice)", kDevices);
        std::printf("  %-44s %9.1f ms\n", "longest round end (merge and layout)",
                    longestRoundEndMs);
        printAim("GUI thread's longest hold, 256 devices", double(longest), "ms", 50);
    }
    CServiceManager::DelInstance();
    return rc;
}
