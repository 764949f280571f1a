#pragma once

// The walk programs' fixture: the main window after a login to a simulated
// site, at its default size, in each language and skin (the rows), and the
// walk of a module page or a window in it (page_walk.h). A page walked
// finds every blank button and cut text on it and in the windows its buttons
// and their menus open, two levels deep.

#include "app/page_form.h"
#include "app/single_application.h"
#include "dialogs/my_messag_box.h"
#include "dialogs/pop_info.h"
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

#include <algorithm>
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
    // (a module button and its name). HALVERN_WALK_LANGUAGE (Eng or Chs)
    // keeps the rows of one language, so that a long walk runs as two tests.
    static void addRows(const QList<QPair<int, const char*>>& pages)
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("skin");
        QTest::addColumn<int>("button");
        const QString only = qEnvironmentVariable("HALVERN_WALK_LANGUAGE");
        for (const char* lang : {"Eng", "Chs"})
            for (int skin : {0, 1})
                if (only.isEmpty() || only == QLatin1String(lang))
                    for (const auto& page : pages)
                        QTest::addRow("%s %s %s",
                                      lang == QLatin1String("Eng") ? "English" : "Chinese",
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
            PopInfo::Release();
            const QString file = QStringLiteral(HALVERN_SOURCE_DIR "/lang/lang_") + language
                                 + QStringLiteral(".ts");
            const bool english = language == QLatin1String("Eng");
            m_english = english ? QHash<QString, QString>() : sourcesOfTranslations(file);
            m_translated = english ? TranslatedTexts() : translatedTexts(file);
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
        walk.translated = m_translated;
        walk.said = [&said] { return int(said.pops.size() + said.questions.size()); };
        walk.walk(w);
        if (windows)
            *windows = walk.windows;
        // What the page said in its pop-ups and questions, in the language.
        QStringList found = walk.faults;
        QStringList words = said.questions;
        for (const auto& pop : said.pops)
            words << pop.second;
        for (const QString& text : qAsConst(words))
            if (m_translated.has(text.trimmed()))
                found << QStringLiteral("English text: the page said \"%1\", which the "
                                        "language file translates")
                             .arg(text.trimmed());
        found.removeDuplicates();
        return allowedOut(found);
    }

    // What the walk finds that the client's own design makes so, each with
    // its reason; a fault that matches none fails the walk.
    struct Allowed
    {
        const char* fault; // a pattern of the fault's message
        const char* reason;
    };
    static const QList<Allowed>& allowed()
    {
        static const QList<Allowed> list{
            // Pictures.
            {R"(^picture: .*CShowPictureWidget.* \(stretched\)$)",
             "the picture area stretches its picture over itself unless its owner asks it to "
             "keep the aspect"},
            {R"(^picture: .*VideoPlayWidget.* \(display ratio Stretch\)$)",
             "the pane's display-ratio choice is Stretch"},
            {R"(^picture: .*AccessSnapInfoShow > .*#label(SnapPic|StandarPic) draws )",
             "the pass card's two pictures have a fixed size of 102 x 108 and show their "
             "pictures scaled to it"},
            {R"(^picture: .*AccessCtrlInoutRecord > tableWidgetRcd > QLabel cuts )",
             "the entry/exit photos are shown 80 pixels wide in rows of a fixed height of 100: "
             "a portrait photo loses its top and bottom"},
            // Texts cut where a design fixes their room, with the whole text in
            // the tool tip.
            {R"(^cut text: SysConfigDlg#.*#(oLocalPath|oDownPath|oImgPath|audio\w+FileName) ".*, whole only in its tool tip$)",
             "a folder or sound file the operator chose: a path of any length in an edit of "
             "the settings dialog's fixed width, which scrolls it"},
            {R"(^cut text: .*ModuleBtn > CustomHeightLabel#DescFrameBtn ".*" is elided, whole only in its tool tip$)",
             "a home tile's description fitted to the lines of the tile, whose size the home "
             "page's grid of tiles fixes"},
            {R"(^cut text: PopInfo#PopInfo > .*CustomHeightLabel#Infolabel ".*" is elided, whole only in its tool tip$)",
             "the notification has a fixed size: a long message is fitted to its lines"},
            {R"(^cut text: WallConfigDlg#.*WallCfgPane > frame > QLabel#label_textcolor ".*" is elided, whole only in its tool tip$)",
             "a screen cell of the wall dialog is the wall's width shared among its columns: "
             "the binding is shortened in its middle, which keeps the output's number"},
            {R"(^cut text: .*(FaceSnapInfoWdt > picFrame > frame(Left|Right) > QLabel#CommonPropertyLabelColor|picFrame > frameLeft > frame_(Mask > QLabel#label_Mask|Temperature > QLabel#label_Temperature)) ".*" is elided, whole only in its tool tip$)",
             "a face capture card has the fixed size of the page's list of cards: its time and "
             "name are cut to their fields, and its mask and temperature share the 100 pixels "
             "under the face (at most 60 each), which two \"Unknown\" of a record page overrun "
             "in English"},
            {R"(^cut text: .*frameExpand > oSearchEdit > SearchFrame > SearchEditBox#lineEdit ".*, whole only in its tool tip$)",
             "the search box's hint (not the operator's words) in the narrow device panel of "
             "the alarm control panels page"},
            {R"(^cut text: .*#tableWdtVistorRecord cell ".*" needs \d+ px, has \d+, whole only in its tool tip$)",
             "a visitor's name as it was typed, free text of any length, in a column of the "
             "visitor records"},
            {R"(^cut text: AlarmConfigDialog#.*TreeViewEx#oAlarmTypeTree cell ".*" needs \d+ px, has \d+, whole only in its tool tip$)",
             "the alarm types a device reports under its own names, of any length, in the "
             "type tree of the alarm configuration dialog's fixed width"},
            // Texts that are data.
            {R"(^English text: .*oProperty > .* shows "Attribute[1-5]")",
             "the custom attributes' names are the library's data: it keeps the names given at "
             "its first start (here in the English rows)"},
            {R"(^English text: .*oPageDecord > .* shows "Decoder")",
             "the model name the decoder reports"},
            // Buttons that act on nothing by design.
            {R"(^silent button: .*#(PanelCtrl|PeopleRealEnter|PeopleRealLeft|PeopleRealRemain|PatrolVideoBtn|RecordFile) )",
             "a caption the skin draws as a button: it heads a panel or a figure"},
            {R"(^silent button: .*#((FaceSnapInfoWdt|AccessSnapInfoWdt)(Chanel|Time|Name|Lib)|SnapBlackNameBtn) )",
             "a card's icon or badge, a picture the skin draws on a button"},
            {R"(^silent button: PopInfo#PopInfo > .*#icon )",
             "the notification's icon, a picture the skin draws on a button"},
            {R"(^silent button: .*#Playbacktime(Event|Normal|VCA) )",
             "the timeline's legend: a colour and the kind of recording it marks"},
            {R"(^silent button: .*#(btnClosePanel|btnRecAllClose|btnRecAllOpen|btnSnapAll) )",
             "acts on the panes that play, and none plays on the page as the walk opens it"},
            {R"(^silent button: ViewConfigDlg.*#btnScreen1 )",
             "chooses the layout the dialog shows already"},
            {R"(^silent button: .*QTableCornerButton )",
             "Qt's own corner of a table, which selects every row; a table with check boxes "
             "selects by them"},
            {R"(^silent button: .*AccessSnapInfoShow > .*#CommandLiveBtn )",
             "plays the card's channel in the page's pane: the pane starts the stream on its "
             "own thread and shows it after the walk looked"},
            {R"(^silent button: WallConfigDlg.*#BindAll )",
             "binds each output again, and every output is bound already"},
            {R"(^silent button: .*#oRegBtn )",
             "opens the cloud's sign-up page in the browser, which the walk does not open"},
            {R"(^silent button: .*framePanelAccess > .*#btnBatchExport )",
             "the access library's Export does nothing while no library is chosen"},
        };
        return list;
    }
    static QStringList allowedOut(const QStringList& faults)
    {
        static QList<QRegularExpression> patterns;
        if (patterns.isEmpty())
            for (const Allowed& a : allowed())
                patterns << QRegularExpression(QLatin1String(a.fault));
        QStringList out;
        for (const QString& f : faults)
            if (std::none_of(patterns.begin(), patterns.end(),
                             [&f](const QRegularExpression& p) { return p.match(f).hasMatch(); }))
                out << f;
        return out;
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
    TranslatedTexts m_translated;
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
