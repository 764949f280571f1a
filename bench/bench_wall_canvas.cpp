// The wall operation page with a 4 x 4 KV wall whose 16 windows are split in
// four, 64 panes playing the simulated cameras, the page at 1600 x 900. For
// 30 s it counts the pictures painted into each pane's video area, the CPU
// seconds per pane-second, how late a 10 ms timer of the GUI thread fired at
// worst, and what the GUI thread spent on the window's repaints (Qt paints
// every dirty widget and flushes every native window it touched in one
// update request: that is where the timer waits). Prints figures and asserts
// nothing.
//
//   xvfb-run -a -s "-screen 0 1920x1080x24" build/bin/bench_wall_canvas [seconds]
//
// The run uses a new temporary data folder.

#include "bench_aim.h"
#include "pane_bench_util.h"
#include "service_manager.h"
#include "wall/wall_add_wall_btn.h"
#include "wall/wall_area.h"
#include "wall/wall_form.h"
#include "wall/wall_operate_form.h"
#include "wall/wall_scene.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <list>
#include <vector>

using PaneBench::cpuSeconds;
using PaneBench::PaintCounter;
using PaneBench::wait;

namespace {

const char* const kAdminPassword = "Bench-Admin-Pw1";
constexpr int kSide = 4;

long long kvDecoder()
{
    std::list<long long> decoders;
    CServiceManager::GetInstance()->DevGetDeviceList(DEVICE_TYPE_DECODER, decoders);
    for (long long id : decoders) {
        CDeviceBean d;
        if (CServiceManager::GetInstance()->DevGetElement(id, d) == 0 && d.model == "HN-ADU16")
            return id;
    }
    return -1;
}

// Times the update requests of the page's window: the repaint of the panes
// that got new pictures and the flush of their native windows.
class WallBenchApp : public QApplication
{
public:
    using QApplication::QApplication;
    bool timing = false;
    qint64 updateCount = 0;
    qint64 updateNs = 0;
    qint64 longestUpdateNs = 0;

    bool notify(QObject* receiver, QEvent* event) override
    {
        if (!timing || event->type() != QEvent::UpdateRequest)
            return QApplication::notify(receiver, event);
        QElapsedTimer t;
        t.start();
        const bool handled = QApplication::notify(receiver, event);
        const qint64 ns = t.nsecsElapsed();
        ++updateCount;
        updateNs += ns;
        longestUpdateNs = std::max(longestUpdateNs, ns);
        return handled;
    }
};

} // namespace

int main(int argc, char** argv)
{
    const int seconds = argc > 1 ? std::max(1, atoi(argv[1])) : 30;
    QTemporaryDir data;
    const QString dataDir = data.path() + QLatin1Char('/');
    qputenv("HALVERN_DATA_DIR", QFile::encodeName(dataDir));
    qputenv("HALVERN_ADMIN_PASSWORD", kAdminPassword);
    {
        QSettings ini(dataDir + QStringLiteral("simulator.ini"), QSettings::IniFormat);
        ini.beginGroup(QStringLiteral("Site"));
        ini.setValue(QStringLiteral("Recorders"), 0);
        ini.setValue(QStringLiteral("Cameras"), 64);
        ini.setValue(QStringLiteral("OfflineCameras"), QString());
        ini.setValue(QStringLiteral("AlarmIntervalSeconds"), 0);
        ini.setValue(QStringLiteral("ServerAlarmIntervalSeconds"), 0);
        ini.setValue(QStringLiteral("VideoWalls"), 0);
        ini.endGroup();
    }
    WallBenchApp app(argc, argv);
    CServiceManager* svc = CServiceManager::GetInstance();
    if (svc->StartupService() != 0 || svc->SessionLogin("admin", kAdminPassword, 0) != 0) {
        std::fprintf(stderr, "the library did not start\n");
        return 1;
    }
    const long long kv = kvDecoder();
    std::list<CChannelBean> outputs;
    svc->DevGetChannelList(kv, CHANNEL_TYPE_DECODER, 0, outputs);
    CVideoWallInfo wall;
    wall.nWallType = VIDEO_WALL_KV;
    wall.lDevId = kv;
    wall.strName = "Bench wall";
    wall.nRows = kSide;
    wall.nCols = kSide;
    wall.nVideoFmt = VIDEO_FMT_1080P60;
    long long screen = 1;
    for (const CChannelBean& c : outputs)
        if (screen <= kSide * kSide)
            wall.mapBind[screen++].lChnId = c.chnId;
    if (const int rc = svc->VideoWallAddWall(wall)) {
        std::fprintf(stderr, "the wall was refused (%d)\n", rc);
        return 1;
    }

    auto* operate = new WallOperateForm;
    WallForm page(operate);
    page.resize(1600, 900);
    page.RefreshPage();
    page.show();
    wait(300);
    operate->WallButton(wall.lWallId)->TextButton()->click();
    WallScene* canvas = operate->Area()->GetCurScene();
    if (!canvas) {
        std::fprintf(stderr, "no canvas\n");
        return 1;
    }
    // Sixteen windows, one a screen, of four panes each.
    std::list<CVideoWallSceneWndInfo> opened;
    for (int r = 0; r < kSide; ++r)
        for (int c = 0; c < kSide; ++c) {
            CVideoWallSceneWndInfo w;
            w.rcPos = QRect(c * WALL_SCREEN_UNITS, r * WALL_SCREEN_UNITS, WALL_SCREEN_UNITS,
                            WALL_SCREEN_UNITS);
            w.nLayout = 3;
            opened.push_back(w);
        }
    if (const int rc = svc->VideoWallAddSceneWnds(wall.lWallId, opened)) {
        std::fprintf(stderr, "the windows were refused (%d)\n", rc);
        return 1;
    }
    std::list<CVideoWallSceneWndBean> windows;
    const std::vector<CHN_ID> cameras = PaneBench::siteCameras();
    int started = 0;
    svc->VideoWallGetSceneWndList(wall.lWallId, windows);
    for (const CVideoWallSceneWndBean& w : windows)
        for (int sub = 0; sub < 4 && !cameras.empty(); ++sub) {
            CVideoWallLiveParam p;
            p.lWallId = wall.lWallId;
            p.nWndId = w.nWndId;
            p.nSubWndId = sub;
            p.lChnId = cameras[size_t(started) % cameras.size()];
            p.nStream = 1;
            if (svc->VideoWallRealPlay(p) == 0)
                ++started;
        }
    wait(5000); // the scene reloads and the pictures start
    canvas = operate->Area()->GetCurScene();
    std::vector<QWidget*> areas;
    for (WallScreen* w : canvas->Windows())
        for (WallPane* pane : w->Panes())
            areas.push_back(pane->VideoArea());
    PaintCounter counter;
    for (QWidget* a : areas)
        a->installEventFilter(&counter);

    // How late the GUI thread serves a 10 ms timer.
    QElapsedTimer tick;
    qint64 worstLateMs = 0;
    QTimer probe;
    probe.setTimerType(Qt::PreciseTimer);
    QObject::connect(&probe, &QTimer::timeout,
                     [&] { worstLateMs = std::max(worstLateMs, tick.restart() - 10); });
    tick.start();
    probe.start(10);
    app.timing = true;

    const double cpu0 = cpuSeconds(RUSAGE_SELF);
    QElapsedTimer t;
    t.start();
    wait(seconds * 1000);
    const double secs = t.elapsed() / 1000.0;
    const double cpu = cpuSeconds(RUSAGE_SELF) - cpu0;
    probe.stop();
    app.timing = false;
    const int panes = int(areas.size());
    std::printf("%d panes on the canvas, %d playing, %.1f s\n", panes, started, secs);
    std::printf("pictures per pane per second: %.1f\n",
                panes ? double(counter.count) / panes / secs : 0.0);
    std::printf("CPU s per pane-second:        %.5f\n", panes ? cpu / (panes * secs) : 0.0);
    printAim("GUI thread late at worst", double(worstLateMs), "ms", 50);
    std::printf("window repaints:              %.1f a second, %.1f ms of every second, "
                "longest %.1f ms\n",
                secs > 0 ? app.updateCount / secs : 0.0, secs > 0 ? app.updateNs / 1e6 / secs : 0.0,
                app.longestUpdateNs / 1e6);
    svc->CleanupService();
    return 0;
}
