// Speed of the client on a site: the login from the click to a painted main
// window, then the shared tree blocks over that site: the channel panel's
// build (from the digest of the site that the library made as it started,
// and again after a device's rename, which the library's thread reads
// again), filter and burst-rebuild times, the first builds of the live
// page's, the e-map's, the wall's and the alarm linkage's trees, the
// download window's channel panel, and the resident memory at the end. Prints wall-clock and CPU
// figures, the aims beside those that have one; asserts nothing.
//
//   bench_site            the three sites, each in a fresh process
//   bench_site giant      240 recorders of 256 channels and 38,560 cameras:
//                         38,800 devices, 100,000 video channels
//   bench_site huge       200 recorders of 191 channels and 1,800 cameras:
//                         2,000 devices, 40,000 video channels
//   bench_site big        50 recorders of 191 channels and 449 cameras:
//                         500 devices, 9,999 video channels (10,101 channels)
//   bench_site default    the site a first start writes
//
// The aims (login to the painted main window 2 s, the channel tree's build
// 200 ms, a filter 50 ms, resident memory 500 MB) are those of the huge site
// and the smaller ones. The seeding of the site, inside the library's first
// start, has an aim of 1 s up to the big site and 3 s for the huge one. Of
// the giant site only the filter (the same 50 ms) and the trees' first builds
// and paints (100 ms) have aims; its other figures are printed bare.
//
// Every run uses a new temporary data folder; nothing of an installation's
// own data is read or written.

#include "alarm/alarm_config_link_panels.h"
#include "alarm/alarm_view_widget.h"
#include "app/client_types.h"
#include "app/single_application.h"
#include "bench_aim.h"
#include "core/core.h"
#include "emap/map_side_tree.h"
#include "frame/frame.h"
#include "login/login_dlg.h"
#include "login/login_progress.h"
#include "panels/live_video_chn_panel.h"
#include "process_status.h"
#include "service_manager.h"
#include "sim/simulator.h"
#include "site_ini.h"
#include "task/multi_download_chn_panel.h"
#include "task/multi_download_window.h"
#include "trees/playback_video_chn_panel.h"
#include "video/live_video_manager.h"
#include "wall/wall_chn_panel.h"
#include "widgets/treeviewex.h"

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QProgressBar>
#include <QScopedPointer>
#include <QSettings>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>

#include <sys/resource.h>
#include <time.h>

namespace {

const char* const kAdminPassword = "Bench-Admin-Pw1";

// Pages of the process touched for the first time so far (minor faults): on
// a virtual machine each costs a trip to the host, so the count shows fresh
// memory's part in a figure, whatever the load.
long minorFaults()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

double cpuMs(clockid_t clock)
{
    timespec t{};
    clock_gettime(clock, &t);
    return t.tv_sec * 1000.0 + t.tv_nsec / 1e6;
}

// Wall time, CPU time of the whole process (every thread) and of the GUI
// thread alone, from construction to print().
class Span
{
public:
    Span()
        : m_process(cpuMs(CLOCK_PROCESS_CPUTIME_ID))
        , m_thread(cpuMs(CLOCK_THREAD_CPUTIME_ID))
    {
        m_wall.start();
    }

    double wallMs() const { return m_wall.nsecsElapsed() / 1e6; }

    double print(const char* what) const
    {
        const double wall = wallMs();
        std::printf("  %-44s %9.1f ms wall %9.1f ms cpu %9.1f ms gui-thread cpu\n", what, wallMs(),
                    cpuMs(CLOCK_PROCESS_CPUTIME_ID) - m_process,
                    cpuMs(CLOCK_THREAD_CPUTIME_ID) - m_thread);
        std::fflush(stdout);
        return wall;
    }

private:
    QElapsedTimer m_wall;
    double m_process;
    double m_thread;
};

// Runs the event loop until the condition holds; false after the timeout.
// Sleeps between events, so that waiting adds nothing to the CPU figures.
bool waitFor(const std::function<bool()>& done, int timeoutMs = 300000)
{
    QElapsedTimer t;
    t.start();
    QTimer tick;
    tick.start(2);
    while (!done()) {
        if (t.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

// Lays out and paints a widget now, as the screen would.
void paintNow(QWidget* w)
{
    QCoreApplication::processEvents();
    w->repaint();
}

// Notes the first paint a watched widget receives.
class PaintWatch : public QObject
{
public:
    bool painted = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            painted = true;
        return QObject::eventFilter(watched, event);
    }
};

// With HALVERN_PERF_CONTROL naming the control FIFO of a `perf record
// --control fifo:<ctl> -D -1`, the recorder samples only between enable and
// disable: the tree's first show alone, without the site's seeding and the
// login around it; or, with HALVERN_PERF_PHASE=filter, the filters alone.
void perfControl(const char* phase, const char* command)
{
    const QByteArray path = qgetenv("HALVERN_PERF_CONTROL");
    if (path.isEmpty())
        return;
    const QByteArray wanted = qgetenv("HALVERN_PERF_PHASE");
    if ((wanted.isEmpty() ? QByteArray("show") : wanted) != phase)
        return;
    QFile fifo(QFile::decodeName(path));
    if (fifo.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        fifo.write(command);
        fifo.write("\n");
        // The recorder takes the command on its next poll.
        QThread::msleep(50);
    }
}

using HalvernTest::residentMb;

// The site being measured; the aims are set for some sizes only.
SiteIni::Size g_size = SiteIni::Size::Default;

// A figure whose aim is set up to the huge site: bare at the giant one.
void printSizedAim(const char* what, double value, const char* unit, double aim)
{
    if (g_size != SiteIni::Size::Giant) {
        printAim(what, value, unit, aim);
        return;
    }
    std::printf("  %-44s %9.1f %s (no aim at this size)\n", what, value, unit);
    std::fflush(stdout);
}

struct SiteCounts
{
    int devices = 0;
    int videoChannels = 0;
};

SiteCounts countSite()
{
    CServiceManager* svc = CServiceManager::GetInstance();
    QList<CDeviceBean> devices;
    svc->DevQueryListByType({}, {}, devices);
    QSet<qint64> ids;
    for (const CDeviceBean& d : qAsConst(devices))
        ids.insert(d.id);
    std::map<long long, std::list<CChannelBean>> channels;
    svc->DevGetChannelList(ids, CHANNEL_TYPE_VIDEO, 0, channels);
    SiteCounts c;
    c.devices = devices.size();
    for (const auto& entry : channels)
        c.videoChannels += static_cast<int>(entry.second.size());
    return c;
}

int benchLogin()
{
    LoginDlg* login = LoginDlg::instance();
    login->show();
    QCoreApplication::processEvents();
    login->findChild<QLineEdit*>(QStringLiteral("lineEdit_UserName"))
        ->setText(QStringLiteral("admin"));
    login->findChild<QLineEdit*>(QStringLiteral("lineEdit_Pwd"))
        ->setText(QString::fromLatin1(kAdminPassword));
    auto* progress = login->Progress()->findChild<QProgressBar*>(QStringLiteral("progressBar"));
    QElapsedTimer clock;
    double firstStepMs = -1;
    double loggedInMs = -1;
    QObject::connect(progress, &QProgressBar::valueChanged, progress, [&](int value) {
        if (value > 0 && firstStepMs < 0)
            firstStepMs = clock.nsecsElapsed() / 1e6;
    });
    QObject::connect(login, &LoginDlg::sig_initLoginProgress, login,
                     [&] { loggedInMs = clock.nsecsElapsed() / 1e6; });
    PaintWatch watch;

    Span span;
    clock.start();
    login->findChild<QAbstractButton*>(QStringLiteral("btnLogin"))->click();
    const bool ready = waitFor([&] {
        Frame* frame = login->MainWindow();
        if (frame && !frame->property("benchWatched").isValid()) {
            frame->setProperty("benchWatched", true);
            frame->installEventFilter(&watch);
        }
        return frame && frame->isVisible() && watch.painted;
    });
    if (!ready) {
        std::printf("  login did not reach a painted main window\n");
        return 1;
    }
    printSizedAim("login: click to painted main window",
                  span.print("login: click to painted main window"), "ms", 2000);
    std::printf("  %-44s %9.1f ms\n", "  of which click to session open", loggedInMs);
    std::printf("  %-44s %9.1f ms\n", "  of which click to first progress step", firstStepMs);
    // Once the window shows, the alarm view makes its ready panes in idle
    // time, a pane per pass of the event loop. The tree figures below are
    // taken after it, so that none of them holds a pane's making; its own
    // length is printed here.
    {
        Span span;
        LiveVideoManager* panes = login->MainWindow()->AlarmView()->VideoManager();
        const bool made = waitFor(
            [&] { return panes->Pane(AlarmViewWidget::kReadyPanes - 1) != nullptr; }, 20000);
        span.print(made ? "after login: the alarm view's panes made"
                        : "after login: the alarm view's panes not made in 20 s");
    }
    return 0;
}

// The rows a filter should show, found from the names alone: a node whose
// name holds the keyword, the nodes above it and those below it.
bool benchSiteWanted(const TreeItem* item, const QString& keyword, bool aboveMatches,
                     QSet<const TreeItem*>& out)
{
    const bool match = keyword.isEmpty() || aboveMatches
                       || item->bean.name.contains(keyword, Qt::CaseInsensitive);
    bool below = false;
    for (const TreeItem* child : item->children)
        below = benchSiteWanted(child, keyword, match, out) || below;
    if (match || below)
        out.insert(item);
    return match || below;
}

// The rows the view shows: presented by the model and not hidden, under
// rows shown; those holding rows are open when a keyword is set.
bool benchSiteShown(TreeModel* model, TreeViewEx* view, const QModelIndex& parent, bool wantOpen,
                    QSet<const TreeItem*>& out)
{
    for (int row = 0; row < model->rowCount(parent); ++row) {
        if (view->isRowHidden(row, parent))
            continue;
        const QModelIndex idx = model->index(row, 0, parent);
        out.insert(model->ItemOf(idx));
        if (model->rowCount(idx) > 0 && wantOpen && !view->isExpanded(idx))
            return false;
        if (!benchSiteShown(model, view, idx, wantOpen, out))
            return false;
    }
    return true;
}

// Whether the panel shows what the keyword asks for; 1 when it does not.
int benchSiteFilterReached(PlaybackVideoChnPanel* panel, const QString& keyword, int& shownRows)
{
    TreeModel* model = panel->Model();
    QList<TreeItem*> all;
    model->GetAllItems(nullptr, all);
    QSet<const TreeItem*> wanted;
    for (const TreeItem* item : qAsConst(all)) {
        if (item->parent && model->IsRoot(item->parent))
            benchSiteWanted(item, keyword, false, wanted);
    }
    QSet<const TreeItem*> shown;
    const bool open = benchSiteShown(model, panel->View(), QModelIndex(), !keyword.isEmpty(),
                                     shown);
    shownRows = shown.size();
    if (!open || shown != wanted) {
        std::printf("  the filter \"%s\" shows %d rows (%s), the names ask for %d\n",
                    qPrintable(keyword), shown.size(), open ? "open" : "not all open",
                    wanted.size());
        return 1;
    }
    return 0;
}

int benchChannelPanel()
{
    CServiceManager* svc = CServiceManager::GetInstance();
    QScopedPointer<PlaybackVideoChnPanel> panel;
    {
        Span span;
        panel.reset(new PlaybackVideoChnPanel(nullptr));
        span.print("channel panel: construct (tree deferred)");
    }
    panel->resize(300, 800);
    {
        const long faults = minorFaults();
        perfControl("show", "enable");
        Span span;
        panel->show();
        paintNow(panel.data());
        const double ms = span.print("channel panel: first show: build and paint");
        perfControl("show", "disable");
        std::printf("  %-44s %9ld\n", "  of which fresh pages touched", minorFaults() - faults);
        // The giant site's 100,001 channels under a microsecond each.
        if (g_size == SiteIni::Size::Giant)
            printAim("channel panel: tree build and first paint", ms, "ms", 100);
        else
            printSizedAim("channel panel: tree build and first paint", ms, "ms", 200);
    }
    int rows = 0;
    {
        QList<TreeItem*> all;
        panel->Model()->GetAllItems(nullptr, all);
        rows = all.size();
    }
    std::printf("  %-44s %9d\n", "channel panel: tree items", rows);
    {
        Span span;
        panel->Reload();
        paintNow(panel.data());
        span.print("channel panel: reload (reset rebuild)");
    }
    {
        // After a change to the site's devices the library's thread reads
        // its digest of the site again: a build at once waits for it.
        QList<CDeviceBean> devices;
        svc->DevQueryListByType({}, {}, devices);
        CDeviceBean renamed = devices.value(0);
        renamed.name += " B";
        if (devices.isEmpty() || svc->DevModifyElement(renamed) != 0) {
            std::printf("  no device of the site could be renamed\n");
            return 1;
        }
        Span span;
        panel->Reload();
        paintNow(panel.data());
        span.print("channel panel: reload after a device's rename");
        // Once the library's thread has read the change (the panel's own
        // rebuild, 500 ms after the notice, is such a build), a build reads
        // nothing.
        renamed.name += "C";
        if (svc->DevModifyElement(renamed) != 0) {
            std::printf("  the device could not be renamed again\n");
            return 1;
        }
        QElapsedTimer meanwhile;
        meanwhile.start();
        waitFor([&] { return meanwhile.elapsed() > 1000; });
        Span later;
        panel->Reload();
        paintNow(panel.data());
        later.print("channel panel: reload 1 s after a rename");
    }
    const struct
    {
        const char* label;
        QString text;
    } filters[] = {
        {"channel panel: filter \"CH1\" (many match)", QStringLiteral("CH1")},
        {"channel panel: filter \"NVR 07 CH150\" (one)", QStringLiteral("NVR 07 CH150")},
        {"channel panel: filter \"zzz\" (none match)", QStringLiteral("zzz")},
        {"channel panel: filter cleared", QString()},
    };
    double slowestFilter = 0;
    perfControl("filter", "enable");
    for (const auto& f : filters) {
        Span span;
        panel->on_Filter(f.text);
        paintNow(panel.data());
        slowestFilter = std::max(slowestFilter, span.print(f.label));
        int shownRows = 0;
        if (benchSiteFilterReached(panel.data(), f.text, shownRows) != 0)
            return 1;
        std::printf("  %-44s %9d (as the names ask)\n", "  rows shown", shownRows);
    }
    perfControl("filter", "disable");
    printAim("channel panel: slowest filter", slowestFilter, "ms", 50);

    // A burst of device and channel events, as a site coming back on line
    // sends: the panel owes one keeping rebuild, with check marks and
    // expanded rows to keep.
    panel->Model()->SetAllExpanded(true);
    QList<qint64> some;
    {
        QList<TreeItem*> all;
        panel->Model()->GetAllItems(nullptr, all);
        for (TreeItem* item : qAsConst(all)) {
            if (item->bean.kind == TREE_NODE_CHANNEL && some.size() < 500)
                some.append(TreeIdToInt64(item->bean.id));
        }
    }
    panel->SetCheckedItems(some, TREE_NODE_CHANNEL);
    paintNow(panel.data());
    {
        Span span;
        panel->RefreshTreeLater();
        panel->OnRefreshTree();
        paintNow(panel.data());
        span.print("channel panel: keeping rebuild (marks, rows)");
    }
    QList<CDeviceBean> devices;
    svc->DevQueryListByType({}, {}, devices);
    int rebuilds = 0;
    QObject::connect(panel.data(), &DevicePanel::tree_refresh, panel.data(), [&] { ++rebuilds; });
    {
        Span span;
        int sent = 0;
        for (const CDeviceBean& d : qAsConst(devices)) {
            if (sent == 100)
                break;
            svc->DevRefreshElements(d.id);
            ++sent;
        }
        waitFor([&] { return rebuilds > 0; });
        // Late events of the burst may still schedule one more rebuild.
        QElapsedTimer settle;
        settle.start();
        waitFor([&] { return settle.elapsed() > 1200; });
        paintNow(panel.data());
        span.print("channel panel: burst of 200 events + 1.2 s");
        std::printf("  %-44s %9d (the wall time holds the 500 ms coalescing wait)\n",
                    "  rebuilds for the burst", rebuilds);
    }
    QList<qint64> checked;
    panel->GetCheckedChannels(checked, false);
    std::printf("  %-44s %9d of %d\n", "  check marks kept by the rebuild", checked.size(),
                some.size());
    return 0;
}

// The channels the first row of a tree counts ("name(online/total)"), 0
// without a count.
int countedChannels(TreeModel* model)
{
    if (model->rowCount() == 0)
        return 0;
    const QString name = model->ItemOf(model->index(0, 0))->bean.name;
    const int slash = name.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? 0 : name.mid(slash + 1).chopped(1).toInt();
}

// The first show of a tree built from the site's digest: the build and the
// paint, beside the playback tree's aim. A video tree (wanted > 0) must count
// the site's video channels, or it did not build the site's tree.
int benchTreeFirstShow(const char* name, QWidget* shown, DevicePanel* panel, int wanted)
{
    shown->resize(300, 800);
    char label[96];
    std::snprintf(label, sizeof label, "%s: first show: build and paint", name);
    Span span;
    shown->show();
    paintNow(shown);
    const double ms = span.print(label);
    std::snprintf(label, sizeof label, "%s: tree build and first paint", name);
    if (g_size == SiteIni::Size::Giant)
        printAim(label, ms, "ms", 100);
    else
        printSizedAim(label, ms, "ms", 200);
    const int counted = countedChannels(panel->Model());
    if (wanted > 0 && counted < wanted) {
        std::printf("  %s counts %d channels, not the site's %d\n", name, counted, wanted);
        return 1;
    }
    if (panel->Model()->rowCount() == 0) {
        std::printf("  %s shows no row\n", name);
        return 1;
    }
    return 0;
}

// The live page's, the e-map's, the wall's and the alarm linkage's trees.
int benchOtherTrees()
{
    const int video = SiteIni::videoChannels(g_size);
    int rc = 0;
    {
        QScopedPointer<LiveVideoChnPanel> live(new LiveVideoChnPanel(nullptr));
        rc |= benchTreeFirstShow("live channel panel", live.data(), live.data(), video);
    }
    {
        QScopedPointer<MapTreeWdt> map(new MapTreeWdt(nullptr));
        rc |= benchTreeFirstShow("e-map channel panel", map.data(), map->Tree(), 0);
    }
    {
        QScopedPointer<WallChannelPanel> wall(new WallChannelPanel(nullptr));
        rc |= benchTreeFirstShow("wall channel panel", wall.data(), wall.data(), video);
    }
    {
        QScopedPointer<LinkLivePanel> link(new LinkLivePanel(nullptr));
        rc |= benchTreeFirstShow("linkage live-view panel", link.data(), link.data(), video);
    }
    {
        QScopedPointer<LinkSwitchPanel> link(new LinkSwitchPanel(nullptr));
        rc |= benchTreeFirstShow("linkage alarm-output panel", link.data(), link.data(), 0);
    }
    return rc;
}

void benchDownloadPanel()
{
    {
        Span span;
        QScopedPointer<MultiDownloadChnPanel> panel(new MultiDownloadChnPanel(nullptr));
        panel->Model();
        span.print("download channel panel: construct and build");
    }
    {
        Span span;
        QScopedPointer<MultiDownloadWindow> window(new MultiDownloadWindow(nullptr));
        span.print("download window: construct");
    }
}

int runSite(const QString& site)
{
    const SiteIni::Size size = site == QLatin1String("giant")  ? SiteIni::Size::Giant
                               : site == QLatin1String("huge") ? SiteIni::Size::Huge
                               : site == QLatin1String("big")  ? SiteIni::Size::Big
                                                               : SiteIni::Size::Default;
    g_size = size;
    QTemporaryDir data;
    if (!data.isValid()) {
        std::printf("no temporary folder\n");
        return 1;
    }
    // HALVERN_BENCH_KEEP_DATA keeps the seeded site for a look at its store.
    if (qEnvironmentVariableIsSet("HALVERN_BENCH_KEEP_DATA")) {
        data.setAutoRemove(false);
        std::printf("data folder kept: %s\n", qPrintable(data.path()));
    }
    const QString dataDir = data.path() + QLatin1Char('/');
    qputenv("HALVERN_DATA_DIR", QFile::encodeName(dataDir));
    qputenv("HALVERN_ADMIN_PASSWORD", kAdminPassword);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    SiteIni::write(dataDir, size);

    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    RegisterQueuedTypes();
    int argc = 1;
    char name[] = "bench_site";
    char* argv[] = {name, nullptr};
    SingleApplication app(argc, argv);
    QGuiApplication::setQuitOnLastWindowClosed(false);
    if (qEnvironmentVariableIsEmpty("HALVERN_MODULE_DIR"))
        qputenv("HALVERN_MODULE_DIR",
                QFile::encodeName(QCoreApplication::applicationDirPath() + QLatin1Char('/')));

    CServiceManager* svc = CServiceManager::GetInstance();
    std::string language;
    svc->GetSysConfig(SysConfigId::LANGUAGE, &language);
    installTranslation(QString::fromUtf8(language.c_str()));
    app.LoadStyleSheet();

    std::printf("site \"%s\"\n", qPrintable(site));
    {
        Span span;
        const int rc = svc->StartupService();
        if (rc != 0) {
            std::printf("  the library did not start (%d)\n", rc);
            return rc;
        }
        span.print("library start (first start seeds the site)");
    }
    {
        // The seeding alone, timed by the simulator inside the start.
        const double seedMs = svc::core().engine<svc::Simulator>().seedMs();
        if (seedMs < 0) {
            std::printf("  the start did not seed the site\n");
            return 1;
        }
        printSizedAim("  of which seeding the site", seedMs, "ms",
                      size == SiteIni::Size::Huge ? 3000 : 1000);
    }
    int rc = benchLogin();
    if (rc == 0)
        rc = benchChannelPanel();
    if (rc == 0)
        rc = benchOtherTrees();
    if (rc == 0) {
        benchDownloadPanel();
        printSizedAim("resident memory with the main window open", residentMb(), "MB", 500);
        // The library answers device queries for a logged-in session only, so
        // the site is counted after the login; and after the figures, so that
        // the count's read of every channel does not warm the tree's first.
        const SiteCounts counts = countSite();
        std::printf("  %-44s %9d devices, %d video channels\n", "site (as the login loaded it)",
                    counts.devices, counts.videoChannels);
        // A site seeded short timed a smaller tree than its figures say.
        if (counts.videoChannels < SiteIni::videoChannels(size)) {
            std::printf("  the site holds %d video channels, not the %d it asks for\n",
                        counts.videoChannels, SiteIni::videoChannels(size));
            rc = 1;
        }
    }
    delete LoginDlg::instance();
    svc->CleanupService();
    CServiceManager::DelInstance();
    return rc;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc > 1)
        return runSite(QString::fromLocal8Bit(argv[1]));
    // Each site in its own process: the library and the client are set up
    // once per process, as in the client.
    int rc = 0;
    for (const char* site : {"default", "big", "huge"}) {
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        child.start(QString::fromLocal8Bit(argv[0]), {QString::fromLatin1(site)});
        child.waitForFinished(-1);
        if (child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
            rc = 1;
    }
    return rc;
}
