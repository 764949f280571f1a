// The client's own live page at 64 live panes: the main window brought up
// in this process as the client brings it up (the skin, the login dialog,
// the main window maximised), the first live page opened from its module
// button, its layout set to 64 panes and the site's 64 simulated cameras
// played in them. Printed: resident memory after the login, with the page
// open at its first layout, and at 64 panes playing (aim: under 200 MB),
// beside it the C library's heap in use and the process's threads, and each
// pane's share of the growth; then back at 4 panes, the others stopped (aim:
// at most the figure at 64). Exits non-zero when not every pane plays and
// shows pictures, at 64 or at 4, or the panes out of the 4 do not stop.
//
//   taskset -c 0,1 xvfb-run -a -s "-screen 0 1920x1080x24" build/bin/bench_live_page
//
// Every run uses a new temporary data folder.

#include "bench_aim.h"
#include "client_session.h"
#include "core/core.h"
#include "frame/frame_types.h"
#include "live/live_form.h"
#include "media/frame_engine.h"
#include "pane_bench_util.h"
#include "video/live_video_manager.h"
#include "video/video_play.h"

#include <QSettings>
#include <QStyleFactory>
#include <QTemporaryDir>

#include <cstdio>
#include <vector>

namespace {

const char* const kLivePagePassword = "Bench-Admin-Pw1";
constexpr int kLivePagePanes = 64;

// Pictures that reached the pane's screen so far.
long long livePageShown(N_HWND h)
{
    auto slot = svc::core().family<svc::media::FrameEngine>().slot(h);
    if (!slot)
        return 0;
    std::lock_guard<std::mutex> lock(slot->mutex);
    return static_cast<long long>(slot->shown);
}

void printFigures(const char* what)
{
    std::printf("  %-34s %7.1f MB resident (%.1f anonymous, %.1f files, %.1f shared), %6.1f MB "
                "heap in use of %.1f, %4d threads\n",
                what, BenchClient::residentMb(), BenchClient::statusMb("RssAnon"),
                BenchClient::statusMb("RssFile"), BenchClient::statusMb("RssShmem"),
                BenchClient::heapInUseMb(), BenchClient::heapHeldMb(), BenchClient::threads());
}

} // namespace

int main(int argc, char** argv)
{
    BenchClient::prepare();
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    QTemporaryDir data;
    const QString dataDir = data.path() + QLatin1Char('/');
    qputenv("HALVERN_DATA_DIR", QFile::encodeName(dataDir));
    qputenv("HALVERN_ADMIN_PASSWORD", kLivePagePassword);
    {
        QSettings ini(dataDir + QStringLiteral("simulator.ini"), QSettings::IniFormat);
        ini.beginGroup(QStringLiteral("Site"));
        ini.setValue(QStringLiteral("Recorders"), 0);
        ini.setValue(QStringLiteral("Cameras"), kLivePagePanes);
        ini.setValue(QStringLiteral("OfflineCameras"), QString());
        // The site's own traffic off: what the panes hold is measured.
        ini.setValue(QStringLiteral("AlarmIntervalSeconds"), 0);
        ini.setValue(QStringLiteral("ServerAlarmIntervalSeconds"), 0);
        ini.setValue(QStringLiteral("FaceCaptureMs"), 0);
        ini.setValue(QStringLiteral("AccessPassMs"), 0);
        ini.setValue(QStringLiteral("PlatesPerMinute"), 0);
        ini.setValue(QStringLiteral("DetectionsPerMinute"), 0);
        ini.setValue(QStringLiteral("BehaviourAlarmsPerHour"), 0);
        ini.setValue(QStringLiteral("PassagesPerHour"), 0);
        ini.endGroup();
    }
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    RegisterQueuedTypes();
    SingleApplication app(argc, argv);
    QGuiApplication::setQuitOnLastWindowClosed(false);
    app.LoadStyleSheet();
    Frame* frame = BenchClient::logIn(kLivePagePassword);
    if (!frame)
        return 1;
    BenchClient::settle(3000);
    std::printf("the client's live page, %d panes:\n", kLivePagePanes);
    printFigures("after the login");
    const double atLogin = BenchClient::residentMb();

    frame->showTab_slot(PAGE_BTN_LIVE);
    auto* live = qobject_cast<LiveForm*>(frame->MadePage(TAB_PAGE_LIVE1));
    if (!live || !BenchClient::waitFor([live] { return live->isVisible(); }, 10000)) {
        std::fprintf(stderr, "the live page did not open\n");
        return 1;
    }
    BenchClient::settle(2000);
    printFigures("the live page open");
    const double opened = BenchClient::residentMb();

    const std::vector<CHN_ID> cameras = PaneBench::siteCameras();
    if (int(cameras.size()) < kLivePagePanes) {
        std::fprintf(stderr, "the site has %d cameras, not %d\n", int(cameras.size()),
                     kLivePagePanes);
        return 1;
    }
    LiveVideoManager* grid = live->VideoGrid();
    grid->SetLayoutByPaneCount(kLivePagePanes);
    BenchClient::settle(3000);
    printFigures("64 panes laid out, none playing");
    std::vector<N_HWND> handles;
    for (int i = 0; i < kLivePagePanes; ++i) {
        VideoPlay* pane = grid->Pane(i);
        if (!pane) {
            std::fprintf(stderr, "the layout of %d has no pane %d\n", kLivePagePanes, i);
            return 1;
        }
        pane->PlayLive(cameras[size_t(i)], 0, false, false, PLAY_TYPE_LIVE);
        handles.push_back(pane->GetHwnd());
    }
    // Every pane playing and showing pictures, then a while for what
    // playing holds to come.
    std::vector<long long> shown0(handles.size(), 0);
    const bool playing = BenchClient::waitFor(
        [&] {
            for (int i = 0; i < kLivePagePanes; ++i)
                if (grid->Pane(i)->GetStatusInfo()->nPlayStatus != 2
                    || livePageShown(handles[size_t(i)]) == 0)
                    return false;
            return true;
        },
        60000);
    BenchClient::settle(5000);
    for (size_t i = 0; i < handles.size(); ++i)
        shown0[i] = livePageShown(handles[i]);
    BenchClient::settle(5000);
    int showing = 0;
    for (size_t i = 0; i < handles.size(); ++i)
        showing += livePageShown(handles[i]) > shown0[i] ? 1 : 0;
    printFigures("64 panes playing");
    const double full = BenchClient::residentMb();
    std::printf("  panes playing and showing pictures: %d of %d\n", showing, kLivePagePanes);
    std::printf("  a pane's share of the growth from the open page: %.2f MB\n",
                (full - opened) / kLivePagePanes);
    printAim("resident at 64 panes", full, "MB", 200);
    std::printf("  %.1f MB over the login\n", full - atLogin);

    // Back at 4: the panes out of the layout stopped, the 4 in it playing
    // and showing new pictures at their new size.
    grid->SetLayoutByPaneCount(4);
    const auto stoppedOutside = [&] {
        for (int i = 4; i < kLivePagePanes; ++i)
            if (VideoPlay* pane = grid->Pane(i))
                if (pane->GetStatusInfo()->nPlayStatus != PlayState::IDLE)
                    return false;
        return true;
    };
    const bool stopped = BenchClient::waitFor(stoppedOutside, 30000);
    BenchClient::settle(5000);
    for (int i = 0; i < 4; ++i)
        shown0[size_t(i)] = livePageShown(handles[size_t(i)]);
    BenchClient::settle(2000);
    int showingAtFour = 0;
    for (int i = 0; i < 4; ++i)
        showingAtFour += grid->Pane(i)->GetStatusInfo()->nPlayStatus == PlayState::LIVE
                                 && livePageShown(handles[size_t(i)]) > shown0[size_t(i)]
                             ? 1
                             : 0;
    const bool okAtFour = stopped && stoppedOutside() && showingAtFour == 4;
    printFigures("back at 4 panes");
    std::printf("  panes playing and showing pictures: %d of 4, the other 60 %s\n", showingAtFour,
                okAtFour || stoppedOutside() ? "stopped" : "NOT all stopped");
    printAim("resident back at 4 panes", BenchClient::residentMb(), "MB", full, AimKind::AtMost,
             "the aim: the figure at 64 panes");
    for (int i = 0; i < kLivePagePanes; ++i)
        if (VideoPlay* pane = grid->Pane(i))
            pane->StopPlay();
    BenchClient::logOut();
    const bool ok = playing && showing == kLivePagePanes;
    if (!ok)
        std::printf("NOT every pane played: the figures are not those of 64 live panes\n");
    if (!okAtFour)
        std::printf("NOT back at 4 playing panes: the last figures are not those of 4 panes\n");
    return ok && okAtFour ? 0 : 2;
}
