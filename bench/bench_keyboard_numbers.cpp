// Speed of the network keyboard numbers with 10,000 cameras: numbering them
// all in one call, and the camera table reading the list again and sorting
// it by name. Prints the times; asserts nothing.
//
// Aims: each within 1 s.
//
// Every run uses a new temporary data folder; nothing of an installation's
// own data is read or written.

#include "keyboard/keyboard_number_cfg.h"
#include "pane_bench_util.h"
#include "service_manager.h"
#include "svc_netkb.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSettings>
#include <QTemporaryDir>

#include <cstdio>

namespace {

const char* const kAdminPassword = "Bench-Admin-Pw1";
constexpr int kCameras = 10000;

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
        ini.setValue(QStringLiteral("Recorders"), 0);
        ini.setValue(QStringLiteral("Cameras"), kCameras);
        ini.setValue(QStringLiteral("OfflineCameras"), QString());
        ini.endGroup();
    }
    QApplication app(argc, argv);
    CServiceManager* svc = CServiceManager::GetInstance();
    if (svc->StartupService() != 0 || svc->SessionLogin("admin", kAdminPassword, 0) != 0) {
        std::printf("the library did not start\n");
        return 1;
    }
    std::list<long long> devices;
    svc->DevGetDeviceList(DEVICE_TYPE_ENCODER, devices);
    std::list<long long> cameras;
    for (long long d : devices) {
        std::list<CChannelBean> chans;
        svc->DevGetChannelList(d, CHANNEL_TYPE_VIDEO, 0, chans);
        for (const CChannelBean& c : chans)
            cameras.push_back(c.chnId);
    }
    std::printf("  %-44s %9d\n", "cameras", int(cameras.size()));

    // The simulator brings its cameras on line first; the store is shared.
    PaneBench::wait(3000);
    QElapsedTimer timer;
    timer.start();
    const int rc = CServiceManager::GetInstance()->NetKBSetCamera(cameras);
    std::printf("  %-44s %9.1f ms (code %d)\n", "numbering them in one call",
                timer.nsecsElapsed() / 1e6, rc);

    KeyboardCameraCfg page;
    timer.restart();
    page.refreshSlot();
    std::printf("  %-44s %9.1f ms (%d rows)\n", "camera table reloaded and sorted",
                timer.nsecsElapsed() / 1e6, page.Model()->rowCount());
    CServiceManager::DelInstance();
    return 0;
}
