// The main window's title bar: the theme menu and the skin switch, the switch
// and help menus by login type, installation and version record, the
// documents it opens, the update mark from the library's events, and moving,
// maximising and restoring the window with the bar.

#include "app/single_application.h"
#include "dialogs/pop_info.h"
#include "frame/custom_tab_widget.h"
#include "frame/frame_title.h"
#include "library_events.h"
#include "library_under_test.h"
#include "service_manager.h"
#include "sim_site.h"
#include "svc_event_codes.h"
#include "test_env.h"
#include "widgets/custom_height_label.h"
#include "widgets/custom_menu.h"

#include <QCryptographicHash>
#include <QDesktopServices>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <atomic>
#include <memory>

using HalvernTest::lib;

namespace {

// Counts the skin-change events the library delivers.
class SkinEvents : public IObserver<CEventBean>
{
public:
    // Subscribing in the constructor and unsubscribing in the destructor ties the counting to one
    // scope: a test declares the observer just before the action it measures, and the library is
    // not left with a pointer to a dead object afterwards.
    SkinEvents() { lib()->AttachServiceEvent(this, EVENT_GROUP_SKIN); }
    ~SkinEvents() override { lib()->DetachServiceEvent(this, EVENT_GROUP_SKIN); }
    void Update(CEventBean* event) override
    {
        // The null test has to come before the code is read. Other events of the skin group are
        // passed over, so count stands for SKIN_CHANGED deliveries alone.
        if (event && event->code == SvcEvent::SKIN_CHANGED)
            ++count;
    }
    // Atomic, so that the test can read it with load() even if Update runs on another thread at
    // that moment.
    std::atomic<int> count{0};
};

// Stands in for the system's document viewer.
class Viewer : public QObject
{
    Q_OBJECT
public:
    // From here on QDesktopServices hands "file" URLs to open() instead of starting a program. The
    // handler holds for the whole process, so the destructor takes it back; the "no viewer" rows
    // of documentFailuresAreShown depend on none being set.
    Viewer() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open"); }
    ~Viewer() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
    // The URLs in the order they were opened; documentsOpenInTheViewer reads them by index.
    QList<QUrl> opened;
public slots:
    void open(const QUrl& url) { opened << url; }
};

// Turns a menu into the list of its entries' texts in menu order, so that a single comparison with
// a QStringList covers wording, number and order.
QStringList texts(const QList<QAction*>& actions)
{
    QStringList out;
    for (QAction* a : actions)
        out << a->text();
    return out;
}

// Sends the event straight to the widget with both positions chosen by the caller, so a drag can
// be replayed without the real pointer. button is the one that changed and buttons the ones held
// afterwards: a press has left and left, a move has none and left, a release has left and none.
void sendMouse(QWidget* w, QEvent::Type type, QPoint local, QPoint global, Qt::MouseButton button,
               Qt::MouseButtons buttons)
{
    QMouseEvent ev(type, local, global, button, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &ev);
}

// The mark on the help button is the dynamic property "state" with the value "Update". A property
// that was not set gives an invalid QVariant, whose string is empty, so an unmarked button needs
// no case of its own.
bool marked(FrameTitle& title)
{
    return title.HelpButton()->property("state").toString() == QLatin1String("Update");
}

} // namespace

// The tests share one started library, one login and one module folder. A test prepares settings
// and files first and builds its own FrameTitle afterwards, because the constructor reads them for
// its menus, its theme marks and its update check. init() resets the customisation, the manuals
// and the login type; the theme, the language and the licences document are not reset there, so a
// test that depends on them sets them or puts them back itself.
class TestFrameTitle : public QObject
{
    Q_OBJECT

    QTemporaryDir moduleDir;
    // Holds the package that the simulated site offers, apart from the installation's own files.
    // Both temporary folders are deleted with their contents when the test object goes.
    QTemporaryDir offerDir;

    // The trailing slash is part of the result, so callers append a relative name directly, as in
    // module() + "res".
    QString module() const { return moduleDir.path() + QLatin1Char('/'); }

    // Writes the product's settings anew. Judged by the rows of helpMenu, configWizard 1 adds the
    // wizard entry while licenceEntry 1 takes the licences entry away; updateCheck 1 lets a new
    // title bar ask for an update. A bar that already exists shows changed menu settings after
    // RefreshMenus().
    void writeCustomization(int configWizard, int licenceEntry, int updateCheck)
    {
        QFile::remove(module() + "res/customization.ini");
        // A local object on purpose: QSettings writes its pending values when it is destroyed, so
        // the file is complete by the time the helper returns.
        QSettings ini(module() + "res/customization.ini", QSettings::IniFormat);
        ini.setValue("Product/ProductName", "Halvern Test");
        ini.setValue("Product/ConfigWizard", configWizard);
        ini.setValue("Product/LicenceEntry", licenceEntry);
        ini.setValue("Product/UpdateCheck", updateCheck);
    }

    // Creates or overwrites a file below the module folder; a subfolder in the name must exist
    // already. One byte is enough by default, since the document tests look at presence and path
    // and not at content. The return type has to stay void, because QVERIFY leaves the function
    // with a plain return.
    void writeFile(const QString& name, const QByteArray& text = "x")
    {
        QFile f(module() + name);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(text);
    }

    // Matches by pattern, so a manual in whatever language goes. Without this a manual written by
    // one data row would still be there for the next and would add a "User Manual" entry to its
    // help menu.
    void removeManuals()
    {
        for (const QString& f : QDir(module()).entryList({"User_Manual_*.pdf"}, QDir::Files))
            QFile::remove(module() + f);
    }

    // Reads the stored start-up record, changes one field and writes the whole record back, so its
    // other fields keep their values. 0 is the login by address and 1 the cloud login.
    void setLoginType(int type)
    {
        CStartupParam p;
        QCOMPARE(lib()->GetSysConfig(SysConfigId::STARTUP, &p), 0);
        p.loginType = type;
        QCOMPARE(lib()->SetSysConfig(SysConfigId::STARTUP, &p), 0);
    }

    // 0 is the light theme and 1 the dark one. The library takes the value by address, and the
    // by-value parameter provides that address.
    void setTheme(int theme) { QCOMPARE(lib()->SetSysConfig(SysConfigId::SKIN, &theme), 0); }

    static int theme()
    {
        // Starts outside the two valid values, so a call that fills in nothing cannot be mistaken
        // for the light theme, which is 0.
        int t = -1;
        lib()->GetSysConfig(SysConfigId::SKIN, &t);
        return t;
    }

private slots:
    void initTestCase()
    {
        // The installation's files live below the module folder: this
        // program's own, with a style sheet per skin that names its skin.
        qputenv("HALVERN_MODULE_DIR", QFile::encodeName(module()));
        // The folder has to exist before the style sheets are written, because opening a QFile for
        // writing does not create missing folders.
        QVERIFY(QDir().mkpath(module() + "res"));
        writeFile("res/style_white.qss", "#skinMarker { color: #111111; } /* white */");
        writeFile("res/style_black.qss", "#skinMarker { color: #222222; } /* black */");
        writeCustomization(0, 0, 0);

        // The site offers a client package.
        const QString package = offerDir.path() + "/Halvern_Client_HVC2.4.0.exe";
        QFile f(package);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The same buffer goes into the file and into the hash below, so the offered checksum
        // matches the package. Whoever changes the content here needs no second edit.
        const QByteArray bytes(4096, 'p');
        f.write(bytes);
        // Closing flushes the 4096 bytes to disk before the settings announce the package's path.
        f.close();
        QSettings ini(HalvernTest::dataDir() + "simulator.ini", QSettings::IniFormat);
        ini.setValue("Upgrade/Offered", 1);
        ini.setValue("Upgrade/Version", "2.4.0");
        ini.setValue("Upgrade/Package", package);
        ini.setValue("Upgrade/Checksum",
                     QString::fromLatin1(
                         QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex()));
        // The settings object lives until the end of this function, so its destructor would write
        // too late. sync() puts the offer on disk before StartupService() runs.
        ini.sync();
        // The order counts: module folder, skins and simulator settings are in place first, then
        // the library starts, and the login follows because it needs a running library.
        QCOMPARE(lib()->StartupService(), 0);
        QCOMPARE(HalvernTest::loginAdmin(), 0);
    }

    void cleanupTestCase()
    {
        // This slot runs inside qExec(), while main's application object still exists, so the
        // pop-up goes before the application does. The library's service is cleaned up next and
        // its manager is deleted last.
        PopInfo::Release();
        lib()->CleanupService();
        CServiceManager::DelInstance();
    }

    // Qt Test calls this before each test function and again before each data row, so rows do not
    // inherit one another's menus. With the update check at 0, a bar built by a test is not marked
    // by its own construction.
    void init()
    {
        writeCustomization(0, 0, 0);
        removeManuals();
        setLoginType(0);
    }

    void formNames()
    {
        FrameTitle title;
        QCOMPARE(title.objectName(), QString("FrameTitle"));
        QCOMPARE(title.height(), 60);
        for (const char* name :
             {"MainFrameTitle", "FrameMin", "FrameMaxRestore", "FrameClose", "mainBtn_3", "menuBtn",
              "switchStyle", "changeBtn", "lockBtn", "sosBtn", "serviceBtn", "frame"})
            QVERIFY2(title.findChild<QWidget*>(name), name);
        // findChild searches the whole subtree, so these names must be absent at every depth below
        // the title, not just among its direct children.
        for (const char* name : {"titleFrame", "minBtn", "maxBtn", "closeBtn"})
            QVERIFY2(!title.findChild<QWidget*>(name), name);
        QVERIFY(title.MaxButton()->isCheckable());
        QCOMPARE(title.findChild<QPushButton*>("switchStyle")->menu(), title.ThemeMenu());
        // The tab bar sits under the row of buttons, inside the title frame.
        QCOMPARE(title.TabBar()->parentWidget(), title.findChild<QWidget*>("MainFrameTitle"));
        // Tool pictures take their picture's size; the help button has none.
        QCOMPARE(title.SwitchButton()->size(), QSize(24, 24));
        QVERIFY(title.HelpButton()->icon().isNull());
        QCOMPARE(title.SwitchButton()->toolTip(), QString("Switch User"));
        QCOMPARE(title.HelpButton()->toolTip(), QString("Help"));
    }

    // ---- theme ------------------------------------------------------------

    void themeMenu_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<bool>("choose"); // false light, true dark
        QTest::addColumn<int>("after");
        QTest::addColumn<int>("events");
        // Choosing the theme that is already stored leaves the value alone and sends no event;
        // choosing the other one changes it and sends exactly one.
        QTest::newRow("light, light again") << 0 << false << 0 << 0;
        QTest::newRow("light, dark") << 0 << true << 1 << 1;
        QTest::newRow("dark, dark again") << 1 << true << 1 << 0;
        QTest::newRow("dark, light") << 1 << false << 0 << 1;
    }

    void themeMenu()
    {
        QFETCH(int, stored);
        QFETCH(bool, choose);
        QFETCH(int, after);
        QFETCH(int, events);
        setTheme(stored);
        // Emptied before the choice, so a sheet found afterwards can only come from a skin reload
        // during this row.
        qApp->setStyleSheet(QString());
        FrameTitle title;
        QCOMPARE(title.LightThemeAction()->isChecked(), stored == 0);
        QCOMPARE(title.DarkThemeAction()->isChecked(), stored == 1);
        // The extra parentheses around the list are needed: the preprocessor would otherwise split
        // the macro's arguments at the comma between the braces.
        QCOMPARE(title.ThemeMenu()->actions(),
                 (QList<QAction*>{title.LightThemeAction(), title.DarkThemeAction()}));
        QCOMPARE(title.LightThemeAction()->Row()->TextLabel()->text(), QString("Light Theme"));
        QCOMPARE(title.DarkThemeAction()->Row()->TextLabel()->text(), QString("Dark Theme"));

        // Attached after setTheme() and the construction, so that the count belongs to the trigger
        // that follows.
        SkinEvents skin;
        (choose ? title.DarkThemeAction() : title.LightThemeAction())->trigger();
        QCOMPARE(theme(), after);
        // With 0 expected this passes at once and proves little. The delivery and the second
        // comparison below catch an unwanted event that arrives late, and a second one where a
        // single event is expected.
        QTRY_COMPARE(skin.count.load(), events);
        HalvernTest::deliverLibraryEvents();
        QCOMPARE(skin.count.load(), events);
        // The skin is reloaded only when it changed.
        const QString sheet = qApp->styleSheet();
        if (events == 0)
            QVERIFY(sheet.isEmpty());
        else
            QVERIFY2(sheet.contains(after == 1 ? "black" : "white"), qPrintable(sheet));
        QCOMPARE(title.DarkThemeAction()->isChecked(), after == 1);
        QCOMPARE(title.LightThemeAction()->isChecked(), after == 0);
    }

    void themeChosenWithThePointer()
    {
        // init() does not reset the theme and themeMenu ends on either value, so the starting
        // point is set here.
        setTheme(0);
        FrameTitle title;
        title.ThemeMenu()->popup(QPoint(10, 10));
        QVERIFY(QTest::qWaitForWindowExposed(title.ThemeMenu()));
        // The click goes to the row widget inside the open menu, not to QAction::trigger(). This
        // covers what trigger() leaves out: the row passing the click on as a choice, and the menu
        // closing after it.
        QWidget* row = title.DarkThemeAction()->Row();
        QTest::mouseMove(row, QPoint(20, row->height() / 2));
        QTest::mouseClick(row, Qt::LeftButton, Qt::NoModifier, QPoint(20, row->height() / 2));
        QTRY_COMPARE(theme(), 1);
        QVERIFY(title.DarkThemeAction()->isChecked());
        QTRY_VERIFY(!title.ThemeMenu()->isVisible());
    }

    // ---- switch and help menus ---------------------------------------------

    void switchMenuFollowsTheLoginType()
    {
        setLoginType(1);
        FrameTitle title;
        QSignalSpy user(&title, &FrameTitle::switch_user);
        QSignalSpy device(&title, &FrameTitle::switch_device);
        QMenu* cloud = title.SwitchButton()->menu();
        QVERIFY(cloud);
        QCOMPARE(texts(cloud->actions()), (QStringList{"Switch User", "Switch Device"}));
        title.SwitchDeviceAction()->trigger();
        QVERIFY(device.isEmpty()); // queued: after the menu's own handling
        QTRY_COMPARE(device.size(), 1);

        // A login by address after the cloud login: no menu, a click switches.
        setLoginType(0);
        // QPointer turns null when its object is deleted. Checking it straight after
        // RefreshMenus(), with no event loop in between, demands that the old menu is gone at
        // once; deleteLater() would not satisfy it.
        QPointer<QMenu> old = cloud;
        title.RefreshMenus();
        QVERIFY(!title.SwitchButton()->menu());
        QVERIFY(old.isNull());
        title.SwitchButton()->click();
        QTRY_COMPARE(user.size(), 1);

        setLoginType(1);
        title.RefreshMenus();
        QVERIFY(title.SwitchButton()->menu());
        title.SwitchUserAction()->trigger();
        // The count runs on: the plain click without a menu gave the first signal, this menu entry
        // gives the second, and the device count must still be 1.
        QTRY_COMPARE(user.size(), 2);
        QCOMPARE(device.size(), 1);
    }

    void helpMenu_data()
    {
        QTest::addColumn<int>("configWizard");
        QTest::addColumn<int>("licenceEntry");
        QTest::addColumn<bool>("manual");
        QTest::addColumn<QStringList>("entries");
        // licenceEntry is 1 here, which hides the licences entry; the other two rows have 0 and
        // show it. The manual's entry depends on a file being present, not on a setting.
        QTest::newRow("about only") << 0 << 1 << false << QStringList{"About Halvern Test"};
        QTest::newRow("defaults") << 0 << 0 << false
                                  << QStringList{"About Halvern Test",
                                                 "Open Source Software Licenses"};
        QTest::newRow("everything")
            << 1 << 0 << true
            << QStringList{"Config Wizard", "User Manual", "About Halvern Test",
                           "Open Source Software Licenses"};
    }

    void helpMenu()
    {
        QFETCH(int, configWizard);
        QFETCH(int, licenceEntry);
        QFETCH(bool, manual);
        QFETCH(QStringList, entries);
        writeCustomization(configWizard, licenceEntry, 0);
        if (manual)
            writeFile("User_Manual_Eng.pdf");
        FrameTitle title;
        QMenu* help = title.HelpButton()->menu();
        QVERIFY(help);
        QCOMPARE(texts(help->actions()), entries);
        // Asked of the menu's own style, because the size of the icons in a menu is decided by its
        // style.
        QCOMPARE(help->style()->pixelMetric(QStyle::PM_SmallIconSize), 24);

        // The menu follows the installation at the next refresh.
        writeCustomization(0, 1, 0);
        removeManuals();
        QPointer<QMenu> old = help;
        title.RefreshMenus();
        QVERIFY(old.isNull());
        // The wizard is off, the licences entry hidden and the manuals deleted, so each row ends
        // with the same single entry, wherever it began.
        QCOMPARE(texts(title.HelpButton()->menu()->actions()), QStringList{"About Halvern Test"});
    }

    void configWizardEntryAsksTheWindow()
    {
        writeCustomization(1, 0, 0);
        FrameTitle title;
        QSignalSpy guide(&title, &FrameTitle::sigShowConfigGuide);
        title.ConfigWizardAction()->trigger();
        // Compared without waiting: this signal has to arrive during trigger(), unlike switch_user
        // and switch_device, which are queued.
        QCOMPARE(guide.size(), 1);
    }

    // ---- documents ----------------------------------------------------------

    void manualPath_data()
    {
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("expected");
        QTest::newRow("own language")
            << QStringList{"User_Manual_Chs.pdf", "User_Manual_Eng.pdf"} << "Chs"
            << "User_Manual_Chs.pdf";
        QTest::newRow("English fallback") << QStringList{"User_Manual_Eng.pdf"} << "Chs"
                                          << "User_Manual_Eng.pdf";
        // With no manual at all the English path is still returned, although nothing is there. The
        // caller can then name a definite file, as the "missing" message in
        // documentFailuresAreShown does.
        QTest::newRow("none at all") << QStringList() << "Chs"
                                     << "User_Manual_Eng.pdf";
    }

    void manualPath()
    {
        QFETCH(QStringList, present);
        QFETCH(QString, language);
        QFETCH(QString, expected);
        for (const QString& f : present)
            writeFile(f);
        QCOMPARE(FrameTitle::UserManualPath(module(), language), module() + expected);
    }

    void documentUrl_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("url");
        QTest::newRow("absolute") << "/opt/halvern/User_Manual_Eng.pdf"
                                  << "file:///opt/halvern/User_Manual_Eng.pdf";
        QTest::newRow("drive letter") << "C:/Halvern/User_Manual_Eng.pdf"
                                      << "file:///C:/Halvern/User_Manual_Eng.pdf";
        QTest::newRow("spaces") << "/opt/halvern/Open Source Software Licenses.pdf"
                                << "file:///opt/halvern/Open%20Source%20Software%20Licenses.pdf";
    }

    void documentUrl()
    {
        QFETCH(QString, path);
        QFETCH(QString, url);
        const QUrl u = FrameTitle::DocumentUrl(path);
        QCOMPARE(u.toString(QUrl::FullyEncoded), url);
        // The way back is compared just for paths with a leading slash, because what a drive
        // letter turns back into depends on the platform.
        if (path.startsWith('/'))
            QCOMPARE(u.toLocalFile(), path);
    }

    void documentsOpenInTheViewer()
    {
        // The language is Chinese but only the English manual is written, so opening it also
        // exercises the fallback of UserManualPath(). The language is put back at the end, since
        // init() does not do that.
        std::string chs = "Chs";
        QCOMPARE(lib()->SetSysConfig(SysConfigId::LANGUAGE, &chs), 0);
        writeFile("User_Manual_Eng.pdf");
        writeFile("Open Source Software Licenses.pdf");
        FrameTitle title;
        Viewer viewer;
        title.userManual_slots();
        title.licenceDlg_slots();
        // removeManuals() covers User_Manual_*.pdf alone, so this document has to be deleted here,
        // or the "licences missing" row would find it.
        QFile::remove(module() + "Open Source Software Licenses.pdf");
        // No waiting is needed, because the viewer lives in the same thread and the handler is
        // called directly from within the slots above.
        QCOMPARE(viewer.opened.size(), 2);
        QCOMPARE(viewer.opened[0].toLocalFile(), module() + "User_Manual_Eng.pdf");
        QCOMPARE(viewer.opened[1].toLocalFile(), module() + "Open Source Software Licenses.pdf");
        std::string eng = "Eng";
        QCOMPARE(lib()->SetSysConfig(SysConfigId::LANGUAGE, &eng), 0);
    }

    void documentFailuresAreShown_data()
    {
        QTest::addColumn<bool>("manual");
        QTest::addColumn<QString>("present");
        QTest::addColumn<QString>("text");
        QTest::newRow("manual, no viewer") << true << "User_Manual_Eng.pdf"
                                           << "Failed to open user manual. Please check PDF tools.";
        QTest::newRow("licences, no viewer") << false << "Open Source Software Licenses.pdf"
                                             << "Failed to open the file.";
        // Regression: a missing document was handed to the system's opener,
        // which starts, shows nothing and reports success.
        QTest::newRow("manual missing")
            << true << ""
            << "\"User_Manual_Eng.pdf\" is missing from the installation folder.";
        QTest::newRow("licences missing")
            << false << ""
            << "\"Open Source Software Licenses.pdf\" is missing from the installation folder.";
    }

    void documentFailuresAreShown()
    {
        QFETCH(bool, manual);
        QFETCH(QString, present);
        QFETCH(QString, text);
        // The headless platform has no document viewer.
        if (QGuiApplication::platformName() != QLatin1String("offscreen"))
            QSKIP("needs a platform without a document viewer");
        if (!present.isEmpty())
            writeFile(present);
        // Declared before the pop-up is registered with it and still alive at PopInfo::Release()
        // below, so the registered frame is valid for as long as this pop-up exists.
        QWidget host;
        host.resize(800, 600);
        PopInfo* pop = PopInfo::GetInstance();
        pop->RegisterMainFrame(&host, 1920);
        FrameTitle title;
        {
            // A missing file never reaches the viewer, even one that would
            // take anything.
            std::unique_ptr<Viewer> viewer;
            if (present.isEmpty())
                viewer.reset(new Viewer);
            // The slots return no result, so the pop-up's text further down is what shows the
            // failure. The viewer, where there is one, must have stayed empty.
            if (manual)
                title.userManual_slots();
            else
                title.licenceDlg_slots();
            if (viewer)
                QVERIFY(viewer->opened.isEmpty());
        }
        if (!present.isEmpty())
            QFile::remove(module() + present);
        QTRY_VERIFY(pop->isVisible());
        QCOMPARE(pop->MessageLabel()->FittedText(), text);
        PopInfo::Release();
    }

    // ---- update prompt ------------------------------------------------------

    void updatePrompt_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("package");
        QTest::addColumn<bool>("mark");
        // The mark needs both the exact lower-case kind "halvern" and a package name that is not
        // empty. Each of the other rows breaks one of these conditions.
        QTest::newRow("client package") << "halvern"
                                        << "Halvern_Client_HVC2.4.0.exe" << true;
        QTest::newRow("no package") << "halvern"
                                    << "" << false;
        QTest::newRow("kind in capitals") << "Halvern"
                                          << "Halvern_Client_HVC2.4.0.exe" << false;
        QTest::newRow("other kind") << "device"
                                    << "dev.bin" << false;
    }

    void updatePrompt()
    {
        QFETCH(QString, kind);
        QFETCH(QString, package);
        QFETCH(bool, mark);
        FrameTitle title;
        CDeviceBean record;
        record.upgradeKind = kind.toStdString();
        record.packageName = package.toStdString();
        title.ShowUpdatePrompt(record);
        QCOMPARE(marked(title), mark);
        // Mark and icon go together: the help button draws attention to its menu, and the icon on
        // the About entry shows where to go from there.
        QCOMPARE(!title.AboutAction()->icon().isNull(), mark);
    }

    void updateCheckAtConstruction_data()
    {
        QTest::addColumn<int>("updateCheck");
        // The order of the rows matters. This one completes a query and leaves its result
        // standing, which gives the "switch off" row something that a wrongly started query would
        // find immediately.
        QTest::newRow("switch on") << 1;
        QTest::newRow("switch off") << 0;
    }

    void updateCheckAtConstruction()
    {
        QFETCH(int, updateCheck);
        writeCustomization(0, 0, updateCheck);
        FrameTitle title;
        if (updateCheck) {
            QTRY_VERIFY(marked(title));
            QVERIFY(!title.AboutAction()->icon().isNull());
        } else {
            // The row before left a standing result, which a query would
            // have had answered at once.
            HalvernTest::deliverLibraryEvents();
            QVERIFY(!marked(title));
        }
    }

    void checkNoticeStartsACheck()
    {
        FrameTitle title;
        // The two notices differ in the third argument alone: with 0 no check may follow, with 1
        // the bar has to start one. init() has switched the check at construction off, so a mark
        // can only come from the notice.
        HalvernTest::deliverEvent(&title, CEventBean(SvcEvent::UPGRADE_NOTICE, 0, 0, -1));
        HalvernTest::deliverLibraryEvents(); // a check it started would answer by now
        QVERIFY(!marked(title));
        HalvernTest::deliverEvent(&title, CEventBean(SvcEvent::UPGRADE_NOTICE, 0, 1, -1));
        QTRY_VERIFY(marked(title));
    }

    // ---- window buttons and the pointer -------------------------------------

    void maxButtonAndSetMaximized()
    {
        FrameTitle title;
        QSignalSpy max(&title, &FrameTitle::showMax);
        title.MaxButton()->click();
        QCOMPARE(max.size(), 1);
        QCOMPARE(max[0][0].toBool(), true);
        QVERIFY(title.IsMaximized());
        // SetMaximized() is the way for the window to report its state. It updates the button
        // without emitting showMax, which the unchanged count below confirms; otherwise window and
        // bar could answer each other in a loop.
        title.SetMaximized(false);
        QVERIFY(!title.MaxButton()->isChecked());
        QVERIFY(!title.IsMaximized());
        QCOMPARE(max.size(), 1);
    }

    void doubleClickToggles_data()
    {
        QTest::addColumn<bool>("maximized");
        QTest::newRow("normal window") << false;
        QTest::newRow("maximised window") << true;
    }

    void doubleClickToggles()
    {
        QFETCH(bool, maximized);
        FrameTitle title;
        // Set before the spy exists, so the one signal expected below belongs to the double click.
        title.SetMaximized(maximized);
        QSignalSpy max(&title, &FrameTitle::showMax);
        sendMouse(&title, QEvent::MouseButtonDblClick, {300, 20}, {300, 20}, Qt::LeftButton,
                  Qt::LeftButton);
        QCOMPARE(max.size(), 1);
        QCOMPARE(max[0][0].toBool(), !maximized);
        QCOMPARE(title.IsMaximized(), !maximized);
    }

    void dragMovesTheWindow()
    {
        QWidget window;
        window.setGeometry(100, 100, 1280, 800);
        auto* title = new FrameTitle(&window);
        title->setGeometry(0, 0, 1280, 60);
        sendMouse(title, QEvent::MouseButtonPress, {400, 20}, {500, 120}, Qt::LeftButton,
                  Qt::LeftButton);
        // The pointer went from (500, 120) to (530, 110), a step of (30, -10) in global
        // coordinates, so the window goes from (100, 100) to (130, 90).
        sendMouse(title, QEvent::MouseMove, {430, 10}, {530, 110}, Qt::NoButton, Qt::LeftButton);
        QCOMPARE(window.pos(), QPoint(130, 90));
        sendMouse(title, QEvent::MouseButtonRelease, {430, 10}, {530, 110}, Qt::LeftButton,
                  Qt::NoButton);
        // Released: moving no longer drags, not even with the button held.
        sendMouse(title, QEvent::MouseMove, {470, 10}, {570, 110}, Qt::NoButton, Qt::LeftButton);
        QCOMPARE(window.pos(), QPoint(130, 90));
    }

    void dragRestoresAMaximisedWindow_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("offset");
        // The grip keeps its share of the width when the window shrinks from 1920 to 1280: 960 *
        // 1280 / 1920 = 640. In the next rows 970 gives 646.67 and 1 gives 0.67; the fraction is
        // cut off, not rounded, which leaves 646 and 0.
        QTest::newRow("middle") << 960 << 640;
        QTest::newRow("truncated") << 970 << 646;
        QTest::newRow("left end") << 1 << 0;
    }

    void dragRestoresAMaximisedWindow()
    {
        QFETCH(int, x);
        QFETCH(int, offset);
        QWidget window;
        window.setGeometry(0, 0, 1920, 1040);
        auto* title = new FrameTitle(&window);
        title->setGeometry(0, 0, 1920, 60);
        // The main window restores its normal size before showMax returns.
        connect(title, &FrameTitle::showMax, &window, [&window](bool on) {
            if (!on)
                window.resize(1280, 800);
        });
        title->SetMaximized(true);
        QSignalSpy max(title, &FrameTitle::showMax);
        sendMouse(title, QEvent::MouseButtonPress, {x, 25}, {x, 25}, Qt::LeftButton,
                  Qt::LeftButton);
        // The press alone restores nothing; the first move with the button held does. The bar
        // emits showMax(false), the handler above shrinks the window during that call, and the
        // offset is then taken from the new width.
        sendMouse(title, QEvent::MouseMove, {x, 30}, {x, 30}, Qt::NoButton, Qt::LeftButton);
        QCOMPARE(max.size(), 1);
        QCOMPARE(max[0][0].toBool(), false);
        QVERIFY(!title->MaxButton()->isChecked());
        // The window is placed so that the pointer sits at the offset: for x = 960 the left edge
        // is 960 - 640 = 320. The top stays at 0, although the pointer moved 5 pixels down.
        QCOMPARE(window.pos(), QPoint(x - offset, 0));
        // Further moves drag the restored window along.
        sendMouse(title, QEvent::MouseMove, {offset, 30}, {x + 10, 40}, Qt::NoButton,
                  Qt::LeftButton);
        // The step counts from the restoring move at (x, 30), not from the press at (x, 25): the
        // pointer is now at (x + 10, 40), which adds 10 in both directions. For x = 960 that is
        // (330, 10).
        QCOMPARE(window.pos(), QPoint(x - offset + 10, 10));
        QCOMPARE(max.size(), 1);
    }
};

// The environment is prepared before the application object is created, since that object already
// reads it. The test object is declared after the application and so destroyed before it.
int main(int argc, char** argv)
{
    HalvernTest::prepareEnvironment();
    SingleApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestFrameTitle tc;
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_frame_title.moc"
