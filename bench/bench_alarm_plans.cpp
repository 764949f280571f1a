// Alarm linkage with alarm plans: the time one raised alarm takes through the
// library's alarm path (stored, reported, per-device linkage and plans
// matched and carried out), first without plans, then with 20 enabled plans
// of 128 sources each and a per-device linkage on every camera, last with an
// alarm-to-video-wall task on every source of those plans. Prints the
// median and the 99th percentile per alarm. Asserts nothing.
//
//   bench_alarm_plans [alarms]    default 2000 alarms per round
//
// Every run uses a new temporary data folder.

#include "../svc/src/alarm_hooks.h"
#include "alarm_plan_load.h"
#include "service_manager.h"
#include "svc_alarm_plans.h"
#include "svc_video_walls.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <list>
#include <string>
#include <vector>

namespace {

const char* const kAdminPassword = "Bench-Admin-Pw1";
constexpr int kCameras = 128;

double median(std::vector<double> ms)
{
    std::sort(ms.begin(), ms.end());
    return ms.empty() ? 0 : ms[ms.size() / 2];
}

// Milliseconds per alarm: median and 99th percentile.
void timeAlarms(const char* what, const std::vector<long long>& sources, int count)
{
    std::vector<double> ms;
    ms.reserve(size_t(count));
    int refused = 0;
    for (int i = 0; i < count; ++i) {
        QElapsedTimer t;
        t.start();
        if (svc::raiseAlarm(501, sources[size_t(i) % sources.size()], 2) != 0)
            ++refused;
        ms.push_back(double(t.nsecsElapsed()) / 1e6);
        if (i % 200 == 0)
            QCoreApplication::processEvents();
    }
    std::sort(ms.begin(), ms.end());
    std::printf("%s: %d alarms (%d refused)\n", what, count, refused);
    std::printf("  %-40s %8.3f ms\n", "per alarm, median", ms[ms.size() / 2]);
    std::printf("  %-40s %8.3f ms\n", "per alarm, 99th percentile", ms[ms.size() * 99 / 100]);
}

// The linkage's share of an alarm: motion alarms, which linkage and plans
// answer, and alarms of a type nothing answers, raised in turn on the same
// cameras; the two medians apart.
void timeLinkage(const std::vector<long long>& sources, int count)
{
    std::vector<double> linked;
    std::vector<double> plain;
    for (int i = 0; i < 2 * count; ++i) {
        const bool link = i % 2 == 0;
        QElapsedTimer t;
        t.start();
        svc::raiseAlarm(link ? 501 : 502, sources[size_t(i / 2) % sources.size()], 2);
        (link ? linked : plain).push_back(double(t.nsecsElapsed()) / 1e6);
        if (i % 200 == 0)
            QCoreApplication::processEvents();
    }
    std::printf("  %-40s %8.3f ms\n", "linkage per alarm, median", median(linked) - median(plain));
}

} // namespace

int main(int argc, char** argv)
{
    const int count = argc > 1 ? std::max(10, atoi(argv[1])) : 2000;
    QTemporaryDir data;
    if (!data.isValid()) {
        std::printf("no temporary folder\n");
        return 1;
    }
    const QString dataDir = data.path() + QLatin1Char('/');
    qputenv("HALVERN_DATA_DIR", QFile::encodeName(dataDir));
    qputenv("HALVERN_ADMIN_PASSWORD", kAdminPassword);
    {
        QSettings ini(dataDir + QStringLiteral("simulator.ini"), QSettings::IniFormat);
        ini.setValue(QStringLiteral("Site/AlarmIntervalSeconds"), 0);
        ini.setValue(QStringLiteral("Site/ServerAlarmIntervalSeconds"), 0);
        ini.setValue(QStringLiteral("Site/Cameras"), kCameras);
        ini.setValue(QStringLiteral("Site/OfflineCameras"), QString());
    }
    QCoreApplication app(argc, argv);
    CServiceManager* svc = CServiceManager::GetInstance();
    if (const int rc = svc->StartupService()) {
        std::printf("the library did not start (%d)\n", rc);
        return rc;
    }
    if (const int rc = svc->SessionLogin("admin", kAdminPassword, 0)) {
        std::printf("login failed (%d)\n", rc);
        return rc;
    }
    const std::vector<long long> cameras = BenchAlarmLoad::onlineCameras(svc);
    if (cameras.size() < 2) {
        std::printf("too few cameras on line\n");
        return 1;
    }

    timeAlarms("no plans, no linkage", cameras, count);

    if (const int rc = BenchAlarmLoad::linkEveryCamera(svc, cameras))
        return rc;
    timeAlarms("linkage on every camera, no plans", cameras, count);

    if (const int rc = BenchAlarmLoad::addPlans(svc, cameras))
        return rc;
    timeAlarms("20 plans of 128 sources, linkage on every camera", cameras, count);
    timeLinkage(cameras, count);

    // The same plans, each source also calling an alarm-to-video-wall task of
    // four channels: each channel of the task goes to the wall.
    std::vector<int> tasks;
    std::list<CVideoWallInfo> walls;
    svc->VideoWallGetList(walls);
    for (int t = 0; t < 8 && !walls.empty(); ++t) {
        CVideoWallScene task;
        task.lWallId = walls.front().lWallId;
        task.strName = "Bench task " + std::to_string(t + 1);
        CVideoWallSceneWndBean w;
        w.nWndId = -1;
        w.nWndNo = 1;
        w.nLayout = 1;
        w.rcPos = QRect(0, 0, WALL_SCREEN_UNITS, WALL_SCREEN_UNITS);
        for (int i = 0; i < 4; ++i)
            w.mapSubWnd[i].lChnId = cameras[size_t(t * 4 + i) % cameras.size()];
        task.listWnd.push_back(w);
        if (const int rc = svc->AlarmAddTask(task)) {
            std::printf("wall task refused (%d)\n", rc);
            return rc;
        }
        tasks.push_back(int(task.lSceneId));
    }
    if (tasks.empty()) {
        std::printf("no video wall\n");
        return 1;
    }
    SvcAlarmPlans* plans = svc;
    std::list<CAlarmPlanInfo> heads;
    plans->AlarmGetAllPlans(heads);
    for (const CAlarmPlanInfo& h : heads) {
        CAlarmPlanBean plan;
        if (plans->AlarmGetPlan(h.id, plan) != 0)
            continue;
        int r = 0;
        for (CAlarmLinkRule& rule : plan.rules) {
            CLinkWallBean wall;
            wall.taskId = tasks[size_t(r++) % tasks.size()];
            wall.playTime = 60;
            rule.wallList.push_back(wall);
        }
        if (const int rc = plans->AlarmModifyPlan(h.id, plan)) {
            std::printf("plan refused (%d)\n", rc);
            return rc;
        }
    }
    timeAlarms("the same plans with a wall task on every source", cameras, count);

    svc->CleanupService();
    CServiceManager::DelInstance();
    return 0;
}
