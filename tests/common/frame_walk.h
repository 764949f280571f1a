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

#include <QDesktopServices>
#include <QFontDatabase>
#include <QtTest>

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
