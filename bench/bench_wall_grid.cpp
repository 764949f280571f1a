// Speed of the screen grid of a wall at its largest: a KV controller of 1296
// outputs carrying one 36 x 36 wall. Times building the grid, "Bind All" over
// every screen and reading the bindings back for saving; prints wall-clock
// figures and asserts nothing.
//
//   bench_wall_grid
//
// The run uses a new temporary data folder; nothing of an installation's own
// data is read or written.

#include "service_manager.h"
#include "wall/wall_wnd.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSettings>
#include <QTemporaryDir>

#include <cstdio>
#include <list>
#include <map>

namespace {

// Takes one CVideoWallInfo from an empty description to a stored wall, timing each stage. A
// simulator site is written first and the library started on it, so that the decoder's output
// channels can be listed. The grid is then built from the wall and given those channel ids, and
// its getters fill the wall's maps, which the final VideoWallAddWall call needs. One timer is
// restarted before each later stage, so a figure covers its own stage alone.
const char* const kAdminPassword = "Bench-Admin-Pw1";
constexpr int kSide = 36;
constexpr int kOutputs = kSide * kSide;

void writeSite(const QString& dataDir)
{
    // The settings reach the disk at the latest when ini is destroyed on return, so the file is
    // complete before main() starts the library.
    QSettings ini(dataDir + QStringLiteral("simulator.ini"), QSettings::IniFormat);
    ini.setValue(QStringLiteral("Site/AlarmIntervalSeconds"), 0);
    ini.setValue(QStringLiteral("Site/ServerAlarmIntervalSeconds"), 0);
    ini.setValue(QStringLiteral("Site/Cameras"), 1);
    ini.setValue(QStringLiteral("Site/VideoWalls"), 0);
    ini.beginWriteArray(QStringLiteral("DecoderModels"), 1);
    ini.setArrayIndex(0);
    ini.setValue(QStringLiteral("Model"), QStringLiteral("HN-ADU16"));
    ini.setValue(QStringLiteral("Outputs"), kOutputs);
    ini.endArray();
}

void print(const char* what, const QElapsedTimer& t)
{
    // The elapsed time is read before printf runs, so printing is not counted; 2,500,000 ns shows
    // as 2.5 ms.
    std::printf("  %-40s %9.1f ms\n", what, t.nsecsElapsed() / 1e6);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    // Declared before app and grid, so the folder is removed after both are gone, on the early
    // returns too.
    QTemporaryDir data;
    if (!data.isValid()) {
        std::printf("no temporary folder\n");
        return 1;
    }
    const QString dataDir = data.path() + QLatin1Char('/');
    qputenv("HALVERN_DATA_DIR", QFile::encodeName(dataDir));
    qputenv("HALVERN_ADMIN_PASSWORD", kAdminPassword);
    // Qt picks its platform plugin in the QApplication constructor, so this must come first; a
    // platform set by the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    writeSite(dataDir);
    QApplication app(argc, argv);
    CServiceManager* svc = CServiceManager::GetInstance();
    if (const int rc = svc->StartupService()) {
        std::printf("the library did not start (%d)\n", rc);
        return rc;
    }
    if (const int rc = svc->SessionLogin("admin", kAdminPassword, 0)) {
        std::printf("login failed (%d)\n", rc);
        return rc;
    }
    // The loop does not stop at a match: with several decoders of this model, the last one listed
    // is used.
    long long kv = -1;
    std::list<long long> decoders;
    svc->DevGetDeviceList(DEVICE_TYPE_DECODER, decoders);
    for (long long id : decoders) {
        CDeviceBean d;
        if (svc->DevGetElement(id, d) == 0 && d.model == "HN-ADU16")
            kv = id;
    }
    std::list<CChannelBean> outputs;
    svc->DevGetChannelList(kv, CHANNEL_TYPE_DECODER, 0, outputs);
    std::printf("a %d x %d wall on %d outputs\n", kSide, kSide, int(outputs.size()));

    CVideoWallInfo wall;
    wall.nWallType = VIDEO_WALL_KV;
    wall.lDevId = kv;
    wall.strName = "Bench wall";
    wall.nRows = kSide;
    wall.nCols = kSide;
    wall.nVideoFmt = VIDEO_FMT_1080P60;

    // The grid is never shown, so the figures hold the work of the calls themselves.
    WallWnd grid;
    grid.resize(1600, 900);
    QElapsedTimer t;
    t.start();
    grid.SetWall(wall);
    grid.SetEditMode(true);
    print("building the grid", t);

    std::list<CHN_ID> ids;
    for (const CChannelBean& c : outputs)
        ids.push_back(c.chnId);
    // Restarted only after the id list is built, which keeps the copying out of the figure.
    t.restart();
    grid.AutoBind(ids);
    print("Bind All", t);

    t.restart();
    grid.GetBindMap(wall.mapBind);
    grid.GetFormatMap(wall.mapScreenFmt);
    print("reading the bindings back", t);
    std::printf("  %d screens bound\n", int(wall.mapBind.size()));

    t.restart();
    // A refusal is printed but does not end the run, so the cleanup below still happens and the
    // exit code stays 0.
    const int rc = svc->VideoWallAddWall(wall);
    print("storing the wall", t);
    if (rc != 0)
        std::printf("  the library refused the wall (%d)\n", rc);
    svc->CleanupService();
    CServiceManager::DelInstance();
    return 0;
}
