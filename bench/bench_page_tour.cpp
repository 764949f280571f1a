// What a long day costs: the client's main window brought up in this
// process as the client brings it up, then every page it offers opened in
// turn as a tab (each left to settle, its live panes playing what the page
// plays by itself), and every tab closed again with its close button.
// The tour is made ten times over, as an operator's day goes. Printed:
// resident memory after the login, after each page of the first tour, its
// peak on the way (aim: never above 500 MB), after every tab is closed in
// each tour (aim: after the first within 20 % of the figure after the
// login; after the tenth within 5 % of after the second, by which every
// cache a tour makes is made), with the C library's heap in use beside
// each, and each tour's slowest tab close. Exits non-zero when a page did
// not open or a tab did not close.
//
//   taskset -c 0,1 xvfb-run -a -s "-screen 0 1920x1080x24" build/bin/bench_page_tour
//       [seconds a page, default 3] [tours, default 10]
//
// Every run uses a new temporary data folder.

#include "app/page_form.h"
#include "bench_aim.h"
#include "client_session.h"
#include "common/heap_policy.h"
#include "frame/custom_tab_widget.h"
#include "frame/module_btn.h"

#include <QSettings>
#include <QStyleFactory>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

const char* const kPageTourPassword = "Bench-Admin-Pw1";

void printTourLine(const char* what)
{
    std::printf("  %-28s %7.1f MB resident (%.1f anonymous, %.1f files, %.1f shared), %6.1f MB "
                "heap in use of %.1f\n",
                what, BenchClient::residentMb(), BenchClient::statusMb("RssAnon"),
                BenchClient::statusMb("RssFile"), BenchClient::statusMb("RssShmem"),
                BenchClient::heapInUseMb(), BenchClient::heapHeldMb());
}

struct TourResult
{
    bool ok = true;
    int visited = 0;
    double toured = 0; // resident with every page open
    double slowestCloseMs = 0;
    int slowestPage = -1;
};

// Opens every page the frame offers as a tab, each left to settle, then
// closes every tab again with its close button. Pages are printed on the
// first tour only; the peak is sampled on every one.
TourResult tourOnce(Frame* frame, int settleMs, bool printPages, double& peak)
{
    TourResult r;
    CCustomTabWidget* tabs = frame->MainTabBar();
    for (int page = TAB_PAGE_HOME + 1; page < TAB_PAGE_COUNT; ++page) {
        if (!frame->IsPageOffered(page))
            continue;
        frame->showPage(page);
        PageForm* form = frame->MadePage(page);
        if (!form || !BenchClient::waitFor([form] { return form->isVisible(); }, 10000)) {
            std::printf("  page %d did not open\n", page);
            r.ok = false;
            continue;
        }
        ++r.visited;
        // Sampled while it settles: its peak, not only where it ends.
        QElapsedTimer settling;
        settling.start();
        while (settling.elapsed() < settleMs) {
            BenchClient::settle(200);
            peak = std::max(peak, BenchClient::residentMb());
        }
        if (printPages)
            printTourLine(qPrintable(ModuleBtn::GetPageTitle(page).left(28)));
    }
    r.toured = BenchClient::residentMb();
    // How long the GUI is held by the close button's own handling, the
    // page's deletion on the next turn aside.
    for (TAB_PAGE_E page : tabs->GetTabPages()) {
        if (page == TAB_PAGE_HOME)
            continue;
        QElapsedTimer closing;
        closing.start();
        tabs->on_tabbar_closeClicked(page);
        const double closeMs = closing.nsecsElapsed() / 1e6;
        if (closeMs > r.slowestCloseMs) {
            r.slowestCloseMs = closeMs;
            r.slowestPage = page;
        }
        BenchClient::settle(300);
        if (tabs->HasPage(page)) {
            std::printf("  the tab of page %d did not close\n", int(page));
            r.ok = false;
        }
    }
    BenchClient::settle(settleMs);
    return r;
}

} // namespace

int main(int argc, char** argv)
{
    BenchClient::prepare();
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const int settleMs = argc > 1 ? std::max(1, std::atoi(argv[1])) * 1000 : 3000;
    const int tours = argc > 2 ? std::max(1, std::atoi(argv[2])) : 10;
    QTemporaryDir data;
    const QString dataDir = data.path() + QLatin1Char('/');
    qputenv("HALVERN_DATA_DIR", QFile::encodeName(dataDir));
    qputenv("HALVERN_ADMIN_PASSWORD", kPageTourPassword);
    {
        // The default site; its simulated alarms off, so that pop-ups do not
        // land in the middle of the tour.
        QSettings ini(dataDir + QStringLiteral("simulator.ini"), QSettings::IniFormat);
        ini.setValue(QStringLiteral("Site/AlarmIntervalSeconds"), 0);
    }
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    RegisterQueuedTypes();
    SingleApplication app(argc, argv);
    QGuiApplication::setQuitOnLastWindowClosed(false);
    app.LoadStyleSheet();
    Frame* frame = BenchClient::logIn(kPageTourPassword);
    if (!frame)
        return 1;
    BenchClient::settle(settleMs);
    const double atLogin = BenchClient::residentMb();
    std::printf("the page tour, %.1f s a page, %d tours:\n", settleMs / 1000.0, tours);
    printTourLine("after the login");

    bool ok = true;
    double peak = atLogin;
    std::vector<double> afterTour;
    for (int tour = 1; tour <= tours; ++tour) {
        std::printf("tour %d of %d:\n", tour, tours);
        const TourResult r = tourOnce(frame, settleMs, tour == 1, peak);
        ok = ok && r.ok && r.visited > 0;
        afterTour.push_back(BenchClient::residentMb());
        printTourLine("every tab closed");
        std::printf("  %d pages visited; after the last %.1f MB\n", r.visited, r.toured);
        if (r.slowestPage >= 0)
            std::printf("  slowest tab close: %.1f ms (%s)\n", r.slowestCloseMs,
                        qPrintable(ModuleBtn::GetPageTitle(r.slowestPage)));
    }
    const double closed = afterTour.front();
    std::printf("the tours' figures:\n");
    printAim("resident memory on the way, peak", peak, "MB", 500);
    std::printf("  first tour, every tab closed: %.1f MB resident against %.1f MB after the "
                "login\n",
                closed, atLogin);
    printAim("every tab closed, times the after-login memory", closed / atLogin, "x", 1.20);
    if (tours >= 10) {
        // A day of tours must not grow: the second tour has made every cache a
        // tour makes, so the tenth is measured against it.
        const double second = afterTour[1];
        const double tenth = afterTour[9];
        std::printf("  every tab closed after the second tour %.1f MB, after the tenth %.1f MB\n",
                    second, tenth);
        printAim("after the tenth tour, times after the second", tenth / second, "x", 1.05);
    }
    std::printf("  the style sheet's caches let go when the last page went: %d in all\n",
                StyleCachesDropped());
    BenchClient::logOut();
    if (!ok)
        std::printf("NOT every page opened and closed: the figures are not those of the tours\n");
    return ok ? 0 : 2;
}
