// Speed of the e-map canvas on a large map: an 8000 x 6000 JPEG floor plan
// with 1000 hot spots, 200 of them alarming, in a 1920 x 1080 canvas. Prints
// the time the map takes to open and paint, the repaint after a zoom step and
// after a scroll step, and the CPU the blinking costs; asserts nothing.
//
// Aims: the map opens within 2 s, a zoom or scroll step repaints within
// 100 ms, blinking costs at most 10% of one core.
//
// Every run uses a new temporary data folder; nothing of an installation's
// own data is read or written.

#include "../svc/src/alarm_hooks.h"
#include "bench_aim.h"
#include "emap/map_graphics_item.h"
#include "emap/map_widget.h"
#include "service_manager.h"
#include "svc_beans_emap.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

#include <time.h>

namespace {

const char* const kAdminPassword = "Bench-Admin-Pw1";
constexpr int kSpots = 1000;
constexpr int kAlarming = 200;

double cpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1000.0 + t.tv_nsec / 1e6;
}

void runFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// A floor plan with rooms, doors and noise, so that it compresses like a
// scanned plan rather than a flat colour.
QString writePlan(const QString& dir)
{
    QImage img(8000, 6000, QImage::Format_RGB32);
    img.fill(QColor(238, 234, 224));
    QPainter p(&img);
    QRandomGenerator rnd(2027);
    p.setPen(QPen(QColor(50, 50, 60), 8));
    for (int x = 0; x < 8000; x += 400)
        for (int y = 0; y < 6000; y += 300)
            p.drawRect(x + 10, y + 10, 380, 280);
    for (int i = 0; i < 200000; ++i)
        img.setPixel(int(rnd.bounded(8000)), int(rnd.bounded(6000)),
                     qRgb(200 + int(rnd.bounded(40)), 200, 190));
    p.end();
    const QString path = dir + QStringLiteral("plan.jpg");
    img.save(path, "JPEG", 85);
    return path;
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
        ini.setValue(QStringLiteral("Cameras"), 20);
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
    QList<long long> cameras;
    for (long long d : devices) {
        std::list<CChannelBean> chans;
        svc->DevGetChannelList(d, CHANNEL_TYPE_VIDEO, 0, chans);
        for (const CChannelBean& c : chans)
            cameras << c.chnId;
    }
    if (cameras.size() < 10) {
        std::printf("too few cameras (%d)\n", int(cameras.size()));
        return 1;
    }

    CEmapPic pic;
    pic.strName = QStringLiteral("Plan");
    pic.strPath = writePlan(dir);
    std::printf("  %-44s %9.1f MiB\n", "floor plan (8000 x 6000 JPEG)",
                QFileInfo(pic.strPath).size() / 1048576.0);
    QElapsedTimer importTime;
    importTime.start();
    if (svc->PicAddElement(pic) != 0) {
        std::printf("the plan was not imported\n");
        return 1;
    }
    std::printf("  %-44s %9.1f ms\n", "import", importTime.nsecsElapsed() / 1e6);
    CEmapPointBean map;
    map.nType = 1;
    map.strName = "Plan";
    map.lLinkId = pic.lId;
    svc->EmapAddElement(map);
    // The first spots stand for the first four cameras, which will alarm.
    const int alarmingCameras = 4;
    for (int i = 0; i < kSpots; ++i) {
        CEmapPointBean spot;
        spot.lParentId = map.lId;
        spot.strName = "Spot " + std::to_string(i);
        const int camera = i < kAlarming ? i % alarmingCameras
                                         : alarmingCameras + i % (cameras.size() - alarmingCameras);
        spot.lLinkId = cameras.at(camera);
        spot.nChnType = CHN_TYPE_VIDEO;
        spot.nX = -3900 + (i % 40) * 195;
        spot.nY = -2900 + (i / 40) * 230;
        spot.nColor = i % 7;
        svc->EmapAddElement(spot);
    }
    for (int c = 0; c < alarmingCameras; ++c)
        svc::raiseAlarm(1, cameras.at(c), 1, 0, nullptr);

    MapWidget canvas;
    canvas.resize(1920, 1080);
    canvas.show();
    canvas.SetReviewMode(true);
    runFor(200);

    QElapsedTimer open;
    open.start();
    canvas.LoadRootMap();
    canvas.viewport()->repaint();
    printAim("open the map and paint it", open.nsecsElapsed() / 1e6, "ms", 2000);
    int blinking = 0;
    for (MapGraphicsItem* item : canvas.Items())
        blinking += item->IsBlinking() ? 1 : 0;
    std::printf("  %-44s %9d of %d\n", "alarming spots blinking", blinking,
                int(canvas.Items().size()));

    double worstZoom = 0;
    for (int i = 0; i < 4; ++i) {
        QElapsedTimer t;
        t.start();
        canvas.OnZoomIn();
        canvas.viewport()->repaint();
        worstZoom = qMax(worstZoom, t.nsecsElapsed() / 1e6);
    }
    printAim("zoom step and repaint, worst", worstZoom, "ms", 100);
    double worstScroll = 0;
    for (int i = 0; i < 10; ++i) {
        QElapsedTimer t;
        t.start();
        canvas.horizontalScrollBar()->setValue(canvas.horizontalScrollBar()->value() + 150);
        canvas.verticalScrollBar()->setValue(canvas.verticalScrollBar()->value() + 90);
        canvas.viewport()->repaint();
        worstScroll = qMax(worstScroll, t.nsecsElapsed() / 1e6);
    }
    printAim("scroll step and repaint, worst", worstScroll, "ms", 100);

    const double cpu0 = cpuMs();
    QElapsedTimer wall;
    wall.start();
    runFor(6000);
    const double share = (cpuMs() - cpu0) / (wall.nsecsElapsed() / 1e6) * 100;
    printAim("blinking, whole process (% of one core)", share, "%", 10);

    svc->CleanupService();
    CServiceManager::DelInstance();
    return 0;
}
