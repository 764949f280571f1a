#pragma once

// The walk programs' fixture: the main window after a login to a simulated
// site, at its default size, in each language and skin (the rows), and the
// walk of a module page or a window in it (page_walk.h). A page walked
// finds every blank button and cut text on it and in the windows its buttons
// and their menus open, two levels deep.

#include "app/page_form.h"
#include "app/single_application.h"
#include "dialogs/my_messag_box.h"
#include "frame/custom_tab_widget.h"
#include "frame/frame.h"
#include "frame/frame_types.h"
#include "library_events.h"
#include "login/login_dlg.h"
#include "page_said.h"
#include "page_walk.h"
#include "service_manager.h"
#include "sim_site.h"
#include "skin/txt_err_code.h"
#include "skin_switch.h"
#include "test_env.h"

#include <QBuffer>
#include <QDesktopServices>
#include <QFontDatabase>
#include <QImage>
#include <QtTest>

#include <functional>

namespace HalvernTest {

class FrameWalk
{
public:
    // links: takes the links a click would open in a browser or a file
    // manager, in its slot "openLink(QUrl)": a walk opens nothing outside the
    // client.
    FrameWalk(SingleApplication* app, QObject* links)
        : m_app(app)
    {
        for (const char* scheme : kLinkSchemes)
            QDesktopServices::setUrlHandler(QLatin1String(scheme), links, "openLink");
    }
    ~FrameWalk()
    {
        delete m_frame;
        for (const char* scheme : kLinkSchemes)
            QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
    }
    FrameWalk(const FrameWalk&) = delete;
    FrameWalk& operator=(const FrameWalk&) = delete;

    Frame* frame() const { return m_frame; }
    const QString& language() const { return m_language; }

    // The rows: each language with each skin, then each page of the list
    // (a module button and its name).
    static void addRows(const QList<QPair<int, const char*>>& pages)
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("skin");
        QTest::addColumn<int>("button");
        for (const char* lang : {"Eng", "Chs"})
            for (int skin : {0, 1})
                for (const auto& page : pages)
                    QTest::addRow("%s %s %s", lang == QLatin1String("Eng") ? "English" : "Chinese",
                                  skin == 0 ? "White" : "Black", page.second)
                        << QString::fromLatin1(lang) << skin << page.first;
    }

    // The main window in the language, logged in, at its default size, in
    // the skin. A new language makes the window again: the pages take their
    // texts when they are made.
    bool enter(const QString& language, int skin)
    {
        if (language != m_language || !m_frame) {
            delete m_frame;
            m_frame = nullptr;
            installTranslation(language);
            TxtErrCode::Release();
            MyMessagBox::Release();
            m_english = language == QLatin1String("Eng")
                            ? QHash<QString, QString>()
                            : sourcesOfTranslations(QStringLiteral(HALVERN_SOURCE_DIR "/lang/lang_")
                                                    + language + QStringLiteral(".ts"));
            m_frame = new Frame;
            m_frame->SetQuestionHandler([](const QString&) { return false; });
            m_frame->createPagesAfterLogin();
            m_frame->SetLoginState(true);
            m_frame->showMax(false);
            m_frame->show();
            if (!QTest::qWaitForWindowExposed(m_frame))
                return false;
            m_language = language;
            m_skin = -1;
        }
        if (skin != m_skin) {
            if (!switchSkin(m_app, skin))
                return false;
            // As the title's theme entries do after the skin's event: the
            // module tabs take the new skin's sheets.
            m_frame->MainTabBar()->RefreshButtonStyles();
            m_skin = skin;
        }
        deliverLibraryEvents();
        return m_frame->size() == QSize(1280, 800);
    }

    // The page a module button opens, shown; null when none shows.
    PageForm* open(int button)
    {
        m_frame->showTab_slot(button);
        deliverLibraryEvents();
        for (int p = 0; p < TAB_PAGE_COUNT; ++p)
            if (PageForm* f = m_frame->MadePage(p); f && f->isVisible())
                return f;
        return nullptr;
    }

    // What the walk of a window (a page or one of its windows) finds.
    QStringList walk(QWidget* w, QStringList* windows = nullptr)
    {
        PageSaid said;
        said.answer = 0;
        PageWalk walk;
        walk.english = m_english;
        walk.walk(w);
        if (windows)
            *windows = walk.windows;
        return walk.faults;
    }

    // A row of a walk: the row's language and skin, its page, what fill
    // gives the page to show (records; and faults of its own, which it adds
    // to the list), then the walk of the page and its windows, failing on
    // every fault found.
    void walkRow(const std::function<void(PageForm*, QStringList&)>& fill = {})
    {
        QFETCH(QString, language);
        QFETCH(int, skin);
        QFETCH(int, button);
        if (language == QLatin1String("Chs"))
            QVERIFY2(hasChineseFont(), "no font with the Chinese texts' glyphs");
        QVERIFY(enter(language, skin));
        PageForm* page = open(button);
        QVERIFY(page);
        QStringList faults;
        if (fill)
            fill(page, faults);
        if (QTest::currentTestFailed())
            return;
        QStringList windows;
        faults << walk(page, &windows);
        report(faults, windows);
    }

    // The simulated site started, its captures and passes at once, and the
    // administrator logged in; 0 or the failing call's code.
    static int startSite()
    {
        writeSite({{"FaceCaptureMs", 0}, {"AccessPassMs", 0}});
        if (const int code = CServiceManager::GetInstance()->StartupService())
            return code;
        return loginAdmin();
    }

    static void stopSite()
    {
        CServiceManager::GetInstance()->SessionLogout();
        CServiceManager::GetInstance()->CleanupService();
        CServiceManager::DelInstance();
    }

    // Each fault on a line of its own (a failure's message is cut short),
    // then the verdict.
    static void report(const QStringList& faults, const QStringList& windows)
    {
        for (const QString& f : faults)
            qWarning("%s", qPrintable(f));
        QVERIFY2(faults.isEmpty(),
                 qPrintable(QStringLiteral("%1 faults on the page and in its %2 windows")
                                .arg(faults.size())
                                .arg(windows.size())));
    }

    // Drops the platform plugin's notes on window calls it cannot do (raise,
    // setParent, ...) and Qt's note on the missing picture the walk puts in
    // a button's style sheet to see whether its picture shows: a walk opens
    // hundreds of windows and grabs thousands of buttons. Call it in
    // initTestCase, after the test installed its handler.
    static void quietPlatform()
    {
        s_next = qInstallMessageHandler(
            [](QtMsgType type, const QMessageLogContext& context, const QString& text) {
                if (text.startsWith(QLatin1String("This plugin does not support"))
                    || text == QLatin1String("Could not create pixmap from :/no-picture"))
                    return;
                if (s_next)
                    s_next(type, context, text);
            });
    }

    // Whether the system has a font with the Chinese texts' glyphs.
    static bool hasChineseFont()
    {
        return !QFontDatabase().families(QFontDatabase::SimplifiedChinese).isEmpty();
    }

private:
    static constexpr const char* kLinkSchemes[] = {"http", "https", "file", "mailto", "ftp"};
    static inline QtMessageHandler s_next = nullptr;
    SingleApplication* m_app;
    Frame* m_frame = nullptr;
    QString m_language;
    int m_skin = -1;
    QHash<QString, QString> m_english;
};

// A person in a new library of the device named, with a picture of detail
// (as a photograph has: the simulated camera matches its captures against
// it), watched by a monitoring task on the channel; the person's id, or -1.
inline long long addWatchedPerson(long long channel, const char* device, const char* library,
                                  const char* name)
{
    CServiceManager* svc = CServiceManager::GetInstance();
    CFaceLibInfo lib;
    lib.name = library;
    if (svc->FaceAddLib(deviceNamed(device), lib) != 0)
        return -1;
    CFaceInfo f;
    f.name = name;
    f.idNo = "110101198504120011";
    QImage picture(120, 160, QImage::Format_RGB32);
    quint32 seed = 12345;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            seed = seed * 1103515245u + 12345u;
            picture.setPixel(x, y, seed >> 8);
        }
    QBuffer buffer(&f.picture.bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "JPG");
    std::list<CFaceInfo> faces{f};
    std::list<CBatchTaskResult> results;
    if (svc->BatchAddFace(lib.id, faces, results) != 0 || results.empty())
        return -1;
    CFaceTaskInfo task;
    task.name = "North entrance";
    task.threshold = 80;
    task.libIds = {lib.id};
    if (svc->FaceAddTaskInfo(channel, task) != 0)
        return -1;
    return results.front().lId;
}

// The site's last access terminal; -1 when it has none.
inline long long accessTerminal()
{
    CServiceManager* svc = CServiceManager::GetInstance();
    long long terminal = -1;
    std::list<long long> devices;
    svc->DevGetDeviceList(DEVICE_TYPE_ACCESS, devices);
    for (long long id : devices) {
        CDeviceBean d;
        if (svc->DevGetElement(id, d) == 0 && d.kind == DEV_SUB_ACCESS_TERMINAL)
            terminal = id;
    }
    return terminal;
}

} // namespace HalvernTest

// The walk programs' main: the Fusion style under the client's own
// application object at 96 dpi, handed to the test object, with every
// message shown (the faults are messages).
#define HALVERN_WALK_MAIN(TestObject)                                                              \
    int main(int argc, char** argv)                                                                \
    {                                                                                              \
        HalvernTest::prepareEnvironment();                                                         \
        QApplication::setStyle(QStringLiteral("Fusion"));                                          \
        SingleApplication app(argc, argv);                                                         \
        QGuiApplication::setQuitOnLastWindowClosed(false);                                         \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                   \
        TestObject tc(&app);                                                                       \
        QStringList args = app.arguments();                                                        \
        if (!args.contains(QStringLiteral("-maxwarnings")))                                        \
            args << QStringLiteral("-maxwarnings") << QStringLiteral("0");                         \
        return QTest::qExec(&tc, args);                                                            \
    }
