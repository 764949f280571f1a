// Speed of a skin switch: the client's main window on the default site,
// logged in as an operator is, with a second page opened once; then the title
// bar's theme menu switches the skin to Black and back to White, three times.
// Each switch is timed from the menu click until the window has handled every
// event the switch caused and painted again (the time the window does not
// answer), printed beside the 1 s aim, with the widgets restyled at once and
// those left to be restyled when shown, the style-change events sent (Qt
// sends one for each time it restyles a widget, and one to every widget when
// the application's style changes), the widgets that exist and those shown,
// and the time the device page, out of sight at the switch, takes to show
// after it (it is restyled then) beside the time of its next show.
//
//   bench_skin_switch            the default site
//   bench_skin_switch deep       also opens every page of the tab bar once
//                                before switching (more pages to restyle)
//
// Every run uses a new temporary data folder; nothing of an installation's
// own data is read or written. Run it pinned (taskset -c 6,7) under xvfb-run
// for an X server, or headless (offscreen) as it falls back to.

#include "app/client_types.h"
#include "app/single_application.h"
#include "bench_aim.h"
#include "frame/frame.h"
#include "frame/frame_title.h"
#include "frame/frame_types.h"
#include "login/login_dlg.h"
#include "service_manager.h"
#include "site_ini.h"
#include "widgets/custom_menu.h"

#include <QAction>
#include <QElapsedTimer>
#include <QPixmapCache>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

#include <time.h>

namespace {

const char* const kBenchSkinAdminPassword = "Bench-Admin-Pw1";

double benchSkinCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1000.0 + t.tv_nsec / 1e6;
}

// Counts the style changes widgets receive and the widgets that receive one.
class StyleChangeCounter : public QObject
{
public:
    int events = 0;
    QSet<QObject*> widgets;

    void reset()
    {
        events = 0;
        widgets.clear();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::StyleChange && watched->isWidgetType()) {
            ++events;
            widgets.insert(watched);
        }
        return QObject::eventFilter(watched, event);
    }
};

// Handles everything queued until the event queue stays empty, the library's
// skin event included.
void settle()
{
    CServiceManager::GetInstance()->WaitEventsDelivered();
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

void waitMs(int ms)
{
    QElapsedTimer t;
    t.start();
    QTimer tick;
    tick.start(5);
    while (t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

int shownWidgets()
{
    int n = 0;
    for (QWidget* w : QApplication::allWidgets())
        n += w->isVisible() ? 1 : 0;
    return n;
}

double switchOnce(Frame* frame, int skin, StyleChangeCounter& counter)
{
    FrameTitle* title = frame->Title();
    QAction* action = skin == 1 ? static_cast<QAction*>(title->DarkThemeAction())
                                : static_cast<QAction*>(title->LightThemeAction());
    counter.reset();
    const double cpu0 = benchSkinCpuMs();
    QElapsedTimer busy;
    busy.start();
    action->trigger();
    settle();
    frame->repaint();
    const double ms = busy.nsecsElapsed() / 1e6;
    const double cpu = benchSkinCpuMs() - cpu0;
    const SkinRestyle::Counts counts = SkinRestyle::LastCounts();
    const std::string name = std::string("switch to ") + (skin == 1 ? "Black" : "White");
    printAim(name.c_str(), ms, "ms", 1000);
    std::printf("    %8.1f ms gui cpu\n", cpu);
    std::printf("    %5d widgets restyled at once, %5d left until shown; %6d style changes "
                "sent to %5d widgets; %5d widgets, %4d shown\n",
                counts.restyled, counts.waiting, counter.events, counter.widgets.size(),
                QApplication::allWidgets().size(), shownWidgets());
    // A page out of sight at the switch is restyled when it shows: the
    // first show of the device page after the switch, beside a later one.
    for (const char* when : {"first", "second"}) {
        QElapsedTimer show;
        show.start();
        frame->showTab_slot(PAGE_BTN_DEV_MANAGE);
        settle();
        frame->repaint();
        std::printf("    %s show of the device page after it %9.1f ms\n", when,
                    show.nsecsElapsed() / 1e6);
        frame->showTab_slot(PAGE_BTN_HOME);
        settle();
    }
    std::fflush(stdout);
    return ms;
}

} // namespace

int main(int argc, char** argv)
{
    const bool deep = argc > 1 && QByteArray(argv[1]) == "deep";
    QTemporaryDir data;
    if (!data.isValid()) {
        std::printf("no temporary folder\n");
        return 1;
    }
    const QString dataDir = data.path() + QLatin1Char('/');
    qputenv("HALVERN_DATA_DIR", QFile::encodeName(dataDir));
    qputenv("HALVERN_ADMIN_PASSWORD", kBenchSkinAdminPassword);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    SiteIni::write(dataDir, SiteIni::Size::Default);

    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    RegisterQueuedTypes();
    int appArgc = 1;
    char name[] = "bench_skin_switch";
    char* appArgv[] = {name, nullptr};
    SingleApplication app(appArgc, appArgv);
    QGuiApplication::setQuitOnLastWindowClosed(false);
    if (qEnvironmentVariableIsEmpty("HALVERN_MODULE_DIR"))
        qputenv("HALVERN_MODULE_DIR",
                QFile::encodeName(QCoreApplication::applicationDirPath() + QLatin1Char('/')));

    CServiceManager* svc = CServiceManager::GetInstance();
    std::string language;
    svc->GetSysConfig(SysConfigId::LANGUAGE, &language);
    installTranslation(QString::fromUtf8(language.c_str()));
    if (svc->StartupService() != 0) {
        std::printf("the library did not start\n");
        return 1;
    }
    int white = 0;
    svc->SetSysConfig(SysConfigId::SKIN, &white);
    app.LoadStyleSheet();
    if (svc->SessionLogin("admin", kBenchSkinAdminPassword, 0) != 0) {
        std::printf("the login failed\n");
        return 1;
    }

    std::printf("skin switch on the default site (%s, %s)\n",
                qPrintable(QGuiApplication::platformName()),
                deep ? "every page opened" : "home and device pages");
    auto* frame = new Frame;
    frame->SetQuestionHandler([](const QString&) { return false; });
    frame->createPagesAfterLogin();
    frame->SetLoginState(true);
    frame->show();
    settle();
    frame->showTab_slot(PAGE_BTN_DEV_MANAGE);
    settle();
    if (deep) {
        for (int page = PAGE_BTN_HOME + 1; page < PAGE_BTN_COUNT; ++page) {
            // System Configuration is a modal dialog, not a page: it would
            // wait for a user to close it.
            if (page == PAGE_BTN_SYS_CONFIG)
                continue;
            frame->showTab_slot(page);
            settle();
        }
    }
    frame->showTab_slot(PAGE_BTN_HOME);
    waitMs(500);
    std::printf("  %-16s %d widgets, %d shown, picture cache limit %d KB\n", "before",
                QApplication::allWidgets().size(), shownWidgets(), QPixmapCache::cacheLimit());

    StyleChangeCounter counter;
    app.installEventFilter(&counter);
    double slowest = 0;
    for (int round = 0; round < 3; ++round) {
        for (int skin : {1, 0}) {
            slowest = std::max(slowest, switchOnce(frame, skin, counter));
            waitMs(300);
        }
    }
    app.removeEventFilter(&counter);
    printAim("slowest switch", slowest, "ms", 1000);

    delete frame;
    QCoreApplication::processEvents();
    svc->SessionLogout();
    svc->CleanupService();
    CServiceManager::DelInstance();
    return 0;
}
