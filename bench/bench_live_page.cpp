// The client's own live page at 64 live panes: the main window brought up
// in this process as the client brings it up (the skin, the login dialog,
// the main window maximised), the first live page opened from its module
// button, its layout set to 64 panes and cameras played in them.
//
// Without an argument, the site's 64 simulated cameras. Printed: resident
// memory after the login, with the page open at its first layout, and at
// 64 panes playing (aim: under 200 MB), beside it the C library's heap in
// use and the process's threads, and each pane's share of the growth; then
// back at 4 panes, the others stopped (aim: at most the figure at 64).
// Exits non-zero when not every pane plays and shows pictures, at 64 or at
// 4, or the panes out of the 4 do not stop.
//
// With "rtsp", real cameras: the site's cameras are routed through the
// library's lookup for tests to the tests' RTSP server
// (tests/fixtures/rtsp/rtsp_server.py, started on the cores this program is
// not bound to), which serves a 1920x1080 and a 640x360 H.264 stream at
// 25 fps. First the layout of 16, its 16 panes on the 1920x1080 stream
// (aim: under 220 MB resident); then those stopped and the layout of 64,
// its panes on the 640x360 stream (aims: under 200 MB resident, at most 30
// threads). Beside each, the resident memory's anonymous, file and shared
// parts, the heap in use and the threads. Exits non-zero when not every
// pane plays and shows pictures at the stream's rate (within 10 %) while
// measured.
//
// The 64 panes are measured after the 16 large ones in the same process,
// not in a fresh one: an operator's client goes from layout to layout, and
// what the 16 large panes leave behind (a heap that keeps what they freed,
// pools and caches sized for their pictures) is memory the control room
// pays at 64 panes too, and a fresh process would hide it. (Tried by hand,
// a fresh process's 64 panes held about as much: what the 16 leave is not
// where the figure comes from.)
//
//   taskset -c 0,1 xvfb-run -a -s "-screen 0 1920x1080x24" build/bin/bench_live_page [rtsp]
//
// Every run uses a new temporary data folder.

#include "bench_aim.h"
#include "client_session.h"
#include "frame/frame_types.h"
#include "live/live_form.h"
#include "live_panes.h"
#include "pane_bench_util.h"
#include "site_ini.h"
#include "video/live_video_manager.h"
#include "video/video_play.h"

#include <QProcess>
#include <QSettings>
#include <QStyleFactory>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

const char* const kLivePagePassword = "Bench-Admin-Pw1";
constexpr int kLivePagePanes = 64;
constexpr int kStreamFps = 25; // both of the RTSP server's streams'

using LivePanes::picturesShown;

void printFigures(const char* what)
{
    std::printf("  %-34s %7.1f MB resident (%.1f anonymous, %.1f files, %.1f shared), %6.1f MB "
                "heap in use of %.1f, %4d threads\n",
                what, BenchClient::residentMb(), BenchClient::statusMb("RssAnon"),
                BenchClient::statusMb("RssFile"), BenchClient::statusMb("RssShmem"),
                BenchClient::heapInUseMb(), BenchClient::heapHeldMb(), BenchClient::threads());
}

// Plays cameras in the first n panes of the grid, one after the other as
// the page plays a layout; their windows, empty (said on stderr) when the
// layout has fewer panes.
std::vector<N_HWND> playPanes(LiveVideoManager* grid, int n, const std::vector<CHN_ID>& cameras)
{
    std::vector<N_HWND> handles;
    for (int i = 0; i < n; ++i) {
        VideoPlay* pane = grid->Pane(i);
        if (!pane) {
            std::fprintf(stderr, "the layout of %d has no pane %d\n", n, i);
            return {};
        }
        pane->PlayLive(cameras[size_t(i)], 0, false, false, PLAY_TYPE_LIVE);
        handles.push_back(pane->GetHwnd());
    }
    return handles;
}

// Every pane of handles live and having shown a picture, within limitMs.
bool waitPlaying(LiveVideoManager* grid, const std::vector<N_HWND>& handles, int limitMs)
{
    return BenchClient::waitFor(
        [&] {
            for (size_t i = 0; i < handles.size(); ++i)
                if (grid->Pane(int(i))->GetStatusInfo()->nPlayStatus != PlayState::LIVE
                    || picturesShown(handles[i]) == 0)
                    return false;
            return true;
        },
        limitMs);
}

// Whether the grid's panes from `from` on (those it has) are all stopped.
bool stoppedFrom(LiveVideoManager* grid, int from)
{
    for (int i = from; i < kLivePagePanes; ++i)
        if (VideoPlay* pane = grid->Pane(i))
            if (pane->GetStatusInfo()->nPlayStatus != PlayState::IDLE)
                return false;
    return true;
}

// The simulated cameras at 64 panes, then back at 4.
int simulatedPanes(LiveForm* live, const std::vector<CHN_ID>& cameras, double atLogin,
                   double opened)
{
    LiveVideoManager* grid = live->VideoGrid();
    grid->SetLayoutByPaneCount(kLivePagePanes);
    BenchClient::settle(3000);
    printFigures("64 panes laid out, none playing");
    std::vector<N_HWND> handles = playPanes(grid, kLivePagePanes, cameras);
    if (handles.empty())
        return 1;
    // Every pane playing and showing pictures, then a while for what
    // playing holds to come.
    std::vector<long long> shown0(handles.size(), 0);
    const bool playing = waitPlaying(grid, handles, 60000);
    BenchClient::settle(5000);
    for (size_t i = 0; i < handles.size(); ++i)
        shown0[i] = picturesShown(handles[i]);
    BenchClient::settle(5000);
    int showing = 0;
    for (size_t i = 0; i < handles.size(); ++i)
        showing += picturesShown(handles[i]) > shown0[i] ? 1 : 0;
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
    const bool stopped = BenchClient::waitFor([grid] { return stoppedFrom(grid, 4); }, 30000);
    BenchClient::settle(5000);
    for (int i = 0; i < 4; ++i)
        shown0[size_t(i)] = picturesShown(handles[size_t(i)]);
    BenchClient::settle(2000);
    int showingAtFour = 0;
    for (int i = 0; i < 4; ++i)
        showingAtFour += grid->Pane(i)->GetStatusInfo()->nPlayStatus == PlayState::LIVE
                                 && picturesShown(handles[size_t(i)]) > shown0[size_t(i)]
                             ? 1
                             : 0;
    const bool okAtFour = stopped && stoppedFrom(grid, 4) && showingAtFour == 4;
    printFigures("back at 4 panes");
    std::printf("  panes playing and showing pictures: %d of 4, the other 60 %s\n", showingAtFour,
                okAtFour || stoppedFrom(grid, 4) ? "stopped" : "NOT all stopped");
    printAim("resident back at 4 panes", BenchClient::residentMb(), "MB", full, AimKind::AtMost,
             "the aim: the figure at 64 panes");
    for (int i = 0; i < kLivePagePanes; ++i)
        if (VideoPlay* pane = grid->Pane(i))
            pane->StopPlay();
    const bool ok = playing && showing == kLivePagePanes;
    if (!ok)
        std::printf("NOT every pane played: the figures are not those of 64 live panes\n");
    if (!okAtFour)
        std::printf("NOT back at 4 playing panes: the last figures are not those of 4 panes\n");
    return ok && okAtFour ? 0 : 2;
}

// One layout of real cameras: n panes on url (a stream of size), every one
// playing and showing pictures at the stream's rate while measured. Their
// windows, or empty (said) when they did not get there.
std::vector<N_HWND> playRtspLayout(LiveVideoManager* grid, LivePanes::RtspCameras& rtsp,
                                   const std::vector<CHN_ID>& cameras, int n, const QString& url,
                                   const QSize& size)
{
    rtsp.route(cameras, n, url, size);
    grid->SetLayoutByPaneCount(n);
    BenchClient::settle(2000);
    const std::vector<N_HWND> handles = playPanes(grid, n, cameras);
    if (handles.empty())
        return {};
    const bool playing = waitPlaying(grid, handles, 60000);
    // A while for what playing holds to come, then the rate over 5 s.
    BenchClient::settle(5000);
    const LivePanes::PaneRates rates = LivePanes::paneRates(
        handles, 5000, [](int ms) { BenchClient::settle(ms); });
    int live = 0;
    for (int i = 0; i < n; ++i)
        live += grid->Pane(i)->GetStatusInfo()->nPlayStatus == PlayState::LIVE ? 1 : 0;
    const auto made = std::minmax_element(rates.made.begin(), rates.made.end());
    const auto shown = std::minmax_element(rates.shown.begin(), rates.shown.end());
    const QSize pane = grid->Pane(0)->size();
    std::printf("  %d panes of %dx%d (%dx%d each): %d live, %.1f to %.1f new pictures a second, "
                "%.1f to %.1f reaching the screen\n",
                n, size.width(), size.height(), pane.width(), pane.height(), live, *made.first,
                *made.second, *shown.first, *shown.second);
    if (!playing || live != n || !LivePanes::showingAtStreamRate(rates, kStreamFps)) {
        std::printf("NOT every pane playing and showing pictures at the stream's %d a second: "
                    "the figures are not those of %d live panes\n",
                    kStreamFps, n);
        return {};
    }
    return handles;
}

// Real cameras from the tests' RTSP server: 16 panes of 1920x1080, then 64
// of 640x360.
int rtspPanes(LiveForm* live, const std::vector<CHN_ID>& cameras, const QString& base)
{
    LiveVideoManager* grid = live->VideoGrid();
    LivePanes::RtspCameras rtsp;
    const std::vector<N_HWND> big = playRtspLayout(grid, rtsp, cameras, 16, base + "/hd",
                                                   QSize(1920, 1080));
    const auto stopAll = [grid] {
        for (int i = 0; i < kLivePagePanes; ++i)
            if (VideoPlay* pane = grid->Pane(i))
                pane->StopPlay();
        return BenchClient::waitFor([grid] { return stoppedFrom(grid, 0); }, 30000);
    };
    // A figure beside its aim only where its state was reached.
    printFigures("16 panes of 1920x1080 playing");
    if (big.empty()) {
        stopAll();
        return 2;
    }
    printAim("resident at 16 panes of 1920x1080", BenchClient::residentMb(), "MB", 220);

    if (!stopAll()) {
        std::printf("NOT every pane of the 16 stopped\n");
        return 2;
    }
    const std::vector<N_HWND> small = playRtspLayout(grid, rtsp, cameras, kLivePagePanes,
                                                     base + "/sd", QSize(640, 360));
    printFigures("64 panes of 640x360 playing");
    if (!small.empty()) {
        printAim("resident at 64 panes of 640x360", BenchClient::residentMb(), "MB", 200);
        printAim("threads at 64 panes of 640x360", BenchClient::threads(), "threads", 30);
    }
    stopAll();
    return small.empty() ? 2 : 0;
}

} // namespace

int main(int argc, char** argv)
{
    const bool rtsp = argc > 1 && std::strcmp(argv[1], "rtsp") == 0;
    if (argc > 2 || (argc == 2 && !rtsp)) {
        std::fprintf(stderr, "usage: bench_live_page [rtsp]\n");
        return 1;
    }
    BenchClient::prepare();
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    QTemporaryDir data;
    const QString dataDir = data.path() + QLatin1Char('/');
    qputenv("HALVERN_DATA_DIR", QFile::encodeName(dataDir));
    qputenv("HALVERN_ADMIN_PASSWORD", kLivePagePassword);
    // The site's own traffic off: what the panes hold is measured.
    SiteIni::writeQuietCameras(dataDir, kLivePagePanes);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    RegisterQueuedTypes();
    SingleApplication app(argc, argv);
    QGuiApplication::setQuitOnLastWindowClosed(false);
    app.LoadStyleSheet();

    // The cameras, away from the cores measured, before the client comes up.
    QProcess server;
    QString base;
    if (rtsp) {
        const QString cores = PaneBench::otherCores();
        const int port = PaneBench::startRtspServer(server, cores,
                                                    {QStringLiteral("/hd=h264:1920x1080@25:bars"),
                                                     QStringLiteral("/sd=h264:640x360@25:bars")});
        if (port == 0) {
            std::fprintf(stderr, "the RTSP server did not start: %s\n",
                         server.readAllStandardError().constData());
            return 1;
        }
        base = QStringLiteral("rtsp://127.0.0.1:%1").arg(port);
        std::printf("the RTSP server on cores %s, this program on the others\n",
                    cores.isEmpty() ? "(the same)" : qPrintable(cores));
    }
    const auto stopServer = [&server] {
        if (server.state() != QProcess::NotRunning) {
            server.kill();
            server.waitForFinished(5000);
        }
    };

    Frame* frame = BenchClient::logIn(kLivePagePassword);
    if (!frame) {
        stopServer();
        return 1;
    }
    BenchClient::settle(3000);
    std::printf("the client's live page, %s:\n",
                rtsp ? "real cameras from the tests' RTSP server" : "64 simulated cameras");
    printFigures("after the login");
    const double atLogin = BenchClient::residentMb();

    frame->showTab_slot(PAGE_BTN_LIVE);
    auto* live = qobject_cast<LiveForm*>(frame->MadePage(TAB_PAGE_LIVE1));
    if (!live || !BenchClient::waitFor([live] { return live->isVisible(); }, 10000)) {
        std::fprintf(stderr, "the live page did not open\n");
        stopServer();
        return 1;
    }
    BenchClient::settle(2000);
    printFigures("the live page open");
    const double opened = BenchClient::residentMb();

    const std::vector<CHN_ID> cameras = PaneBench::siteCameras();
    if (int(cameras.size()) < kLivePagePanes) {
        std::fprintf(stderr, "the site has %d cameras, not %d\n", int(cameras.size()),
                     kLivePagePanes);
        BenchClient::logOut();
        stopServer();
        return 1;
    }
    const int rc = rtsp ? rtspPanes(live, cameras, base)
                        : simulatedPanes(live, cameras, atLogin, opened);
    BenchClient::logOut();
    stopServer();
    return rc;
}
