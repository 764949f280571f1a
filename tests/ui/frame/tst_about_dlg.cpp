// The About dialog: what the installation's switches show, the build line, the
// way into the update dialog, the upgrade results it shows and the library's
// update events it follows.

#include "app/version_info.h"
#include "common_util.h"
#include "frame/about_dlg.h"
#include "frame/version_dlg.h"
#include "library_events.h"
#include "library_under_test.h"
#include "service_manager.h"
#include "test_env.h"
#include "widgets/custom_btn.h"

#include <QFrame>
#include <QLabel>
#include <QtTest>

using HalvernTest::lib;

namespace {

using HalvernTest::child;

// Closes every update dialog that opens and notes its mode and headline.
class VersionDlgWatcher : public QObject
{
public:
    // The timer starts with the object and ticks only while an event loop runs, including the
    // nested loop of a modal dialog. A test therefore creates the watcher before the click that
    // may open an update dialog. The connection uses a lambda, so the class needs no Q_OBJECT.
    VersionDlgWatcher()
    {
        connect(&m_timer, &QTimer::timeout, this, [this] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* dlg = qobject_cast<CVersionDlg*>(w);
                // A rejected dialog is hidden but may still exist as a top-level widget at the
                // next tick. Skipping invisible ones keeps one opening from being counted twice.
                if (!dlg || !dlg->isVisible())
                    continue;
                headlines << dlg->findChild<QLabel*>(QStringLiteral("oVerDesLbl"))->text();
                // isHidden() reports the button's own hidden flag and ignores the state of its
                // parents.
                downloadShown << !dlg->findChild<QPushButton*>(QStringLiteral("btnOk"))->isHidden();
                // The texts are read before this call, while the dialog is still up. Rejecting it
                // ends a modal loop, so control returns to the code that opened it.
                dlg->reject();
            }
        });
        m_timer.start(10);
    }
    // One entry per closed dialog, in the order they were closed. The entry at the same index in
    // downloadShown belongs to the same dialog.
    QStringList headlines;
    QList<bool> downloadShown;

private:
    QTimer m_timer;
};

QString versionString()
{
    return QString::fromLatin1(ClientBuild::kVersionString);
}

// The running version up to, but not including, its last capital V; "ABV1.0" would give "AB".
// Without a V the index is -1 and left(-1) returns the whole string. The expected headlines of an
// offer put the new version after this prefix.
QString beforeLastV()
{
    const QString v = versionString();
    return v.left(v.lastIndexOf(QLatin1Char('V')));
}

} // namespace

// The module folder and the started library are shared by all tests. Each test that builds a
// dialog first puts its own customization.ini in place, so it does not depend on what an earlier
// test left there.
class TestAboutDlg : public QObject
{
    Q_OBJECT
    QTemporaryDir moduleDir;

    // Writes the switches under test together with fixed product values. It has to run before the
    // AboutDlg is constructed.
    void writeCustomization(int updateCheck, const QString& webLink, int mobileApp)
    {
        QDir().mkpath(moduleDir.path() + QStringLiteral("/res"));
        // QSettings merges into an existing file, so keys from an earlier test, such as the copied
        // shipped file, would otherwise survive.
        QFile::remove(moduleDir.path() + QStringLiteral("/res/customization.ini"));
        // The values reach the disk at the latest when this object is destroyed at the end of the
        // function, so the file is complete once the function returns.
        QSettings ini(moduleDir.path() + QStringLiteral("/res/customization.ini"),
                      QSettings::IniFormat);
        ini.setIniCodec("UTF-8");
        // The part before the slash becomes the INI section, giving ProductName inside [Product].
        ini.setValue(QStringLiteral("Product/ProductName"), QStringLiteral("Halvern Test"));
        ini.setValue(QStringLiteral("Product/ClientVersionText"), QStringLiteral("V2.3.1"));
        ini.setValue(QStringLiteral("Product/UpdateCheck"), updateCheck);
        ini.setValue(QStringLiteral("Product/WebLinkText"), webLink);
        ini.setValue(QStringLiteral("Product/WebAddress"), QStringLiteral("halvern.invalid"));
        ini.setValue(QStringLiteral("Product/MobileApp"), mobileApp);
    }

private slots:
    // The variable is set before the service starts. It ends in a slash because paths are built by
    // plain concatenation, as in GetModulePath() + "res/custom/".
    void initTestCase()
    {
        // The installation's customisation lives below the module folder.
        qputenv("HALVERN_MODULE_DIR", QFile::encodeName(moduleDir.path() + QLatin1Char('/')));
        QCOMPARE(lib()->StartupService(), 0);
    }

    void cleanupTestCase()
    {
        lib()->CleanupService();
        CServiceManager::DelInstance();
    }

    // A version comes out only when the name has text before the HVC marker and ends in .exe. A
    // trailing (IN) is dropped, and every other shape gives an empty string.
    void packageVersion_data()
    {
        QTest::addColumn<QString>("package");
        QTest::addColumn<QString>("version");
        QTest::newRow("with (IN)") << "Halvern_Client_HVC2.4.0(IN).exe"
                                   << "HVC2.4.0";
        QTest::newRow("without (IN)") << "Halvern_Client_HVC2.4.0.exe"
                                      << "HVC2.4.0";
        QTest::newRow("marker first") << "HVC2.4.0.exe" << QString();
        QTest::newRow("no .exe") << "Halvern_Client_HVC2.4.0.pkg" << QString();
        QTest::newRow("no marker") << "Halvern_Client_2.4.0.exe" << QString();
    }

    void packageVersion()
    {
        QFETCH(QString, package);
        QFETCH(QString, version);
        QCOMPARE(AboutDlg::PackageVersion(package), version);
    }

    void installationSwitches_data()
    {
        QTest::addColumn<int>("updateCheck");
        QTest::addColumn<QString>("webLink");
        QTest::addColumn<int>("mobileApp");
        QTest::newRow("all off") << 0 << QString() << 0;
        QTest::newRow("all on") << 1 << "www.halvern.invalid" << 1;
    }

    // The dialog is shown before the checks because isVisible() is false for any child of a hidden
    // window, which would make the negative checks pass for no reason.
    void installationSwitches()
    {
        QFETCH(int, updateCheck);
        QFETCH(QString, webLink);
        QFETCH(int, mobileApp);
        writeCustomization(updateCheck, webLink, mobileApp);
        AboutDlg dlg(nullptr);
        dlg.show();
        QCOMPARE(dlg.windowTitle(), QStringLiteral("About Halvern Test"));
        QCOMPARE(child<QLabel>(&dlg, "lblAppName")->text(), QStringLiteral("Halvern Test"));
        QCOMPARE(child<QPushButton>(&dlg, "oAppVersionBtn")->text(), QStringLiteral("V2.3.1"));
        QCOMPARE(child<QPushButton>(&dlg, "CopyrightIcon")->isVisible(), !webLink.isEmpty());
        // The link has no object name to look up, so it is found by its text. With an empty web
        // link the count must be 0, which also rules out a nameless link left without text.
        const QList<CustomLinkBtn*> links = dlg.findChildren<CustomLinkBtn*>();
        // The web link is the one link the form does not name.
        const int linkCount = int(std::count_if(links.begin(), links.end(), [&](CustomLinkBtn* b) {
            return b->objectName().isEmpty() && b->text() == webLink;
        }));
        QCOMPARE(linkCount, webLink.isEmpty() ? 0 : 1);
        QCOMPARE(child<QLabel>(&dlg, "lblApp")->isVisible(), mobileApp != 0);
        QCOMPARE(child<QPushButton>(&dlg, "QRCode")->isVisible(), mobileApp != 0);
        // Nothing ever shows the check controls or the new-version link.
        QVERIFY(!child<QPushButton>(&dlg, "oNewVerBtn")->isVisible());
        QVERIFY(!child<QLabel>(&dlg, "oLatestLbl")->isVisible());
        QVERIFY(!child<QPushButton>(&dlg, "btnCancel")->isVisible());
        // The two frames are checked only with update checking off; the "all on" row makes no
        // claim about them.
        if (updateCheck == 0) {
            QVERIFY(!child<QFrame>(&dlg, "oCheckFrm")->isVisible());
            QVERIFY(!child<QFrame>(&dlg, "oNewVerFrm")->isVisible());
        }
    }

    // The shipped customisation had no version text: "Version:" stood alone.
    void shippedCustomisationNamesTheClientVersion()
    {
        // This test does not go through writeCustomization, so it creates the folder itself and
        // also works when run alone.
        QDir().mkpath(moduleDir.path() + QStringLiteral("/res"));
        const QString ini = moduleDir.path() + QStringLiteral("/res/customization.ini");
        // QFile::copy refuses to overwrite, so an INI file from an earlier test has to go first.
        QFile::remove(ini);
        QVERIFY(QFile::copy(QStringLiteral(HALVERN_SOURCE_DIR "/res/customization.ini"), ini));
        AboutDlg dlg(nullptr);
        QCOMPARE(child<QPushButton>(&dlg, "oAppVersionBtn")->text(),
                 QStringLiteral("V" HALVERN_CLIENT_VERSION));
    }

    // The dialog named a logo and an icon that the installation did not ship.
    void productPicturesShow()
    {
        writeCustomization(0, QString(), 0);
        // As installed: the shipped pictures in the module folder's res/custom.
        const QString custom = CCommonUtil::GetModulePath() + "res/custom/";
        QVERIFY(QDir().mkpath(custom));
        for (const char* name : {"logo.png", "app_icon.png"}) {
            QFile::remove(custom + name);
            QVERIFY(QFile::copy(QStringLiteral(HALVERN_SOURCE_DIR "/res/custom/") + name,
                                custom + name));
        }
        AboutDlg dlg(nullptr);
        dlg.show();
        // Waits until the window system has really put the window on screen before icon and pixels
        // are examined.
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        QVERIFY(!dlg.windowIcon().isNull());
        const QImage icon(CCommonUtil::GetModulePath() + "res/custom/app_icon.png");
        // An image that failed to load has size 0x0, so this check keeps the pixel comparison
        // below from comparing two invalid colours.
        QCOMPARE(icon.size(), QSize(256, 256));
        // One pixel, centred horizontally and near the top, stands for the whole picture.
        QCOMPARE(dlg.windowIcon().pixmap(256).toImage().pixelColor(128, 20),
                 icon.pixelColor(128, 20));

        auto* logo = child<QPushButton>(&dlg, "pushButton");
        QCOMPARE(logo->size(), QSize(48, 48));
        QCOMPARE(QImage(CCommonUtil::GetModulePath() + "res/custom/logo.png").size(),
                 QSize(48, 48));
        // The style sheet's picture really paints: the product's blue, not the dialog.
        const QImage shot = logo->grab().toImage();
        // The point lies near the left edge at half height of the 48x48 button. If the style
        // sheet's picture were not found, the button's own background would be grabbed here.
        QCOMPARE(shot.pixelColor(4, 24).name(), QStringLiteral("#2f80ed"));
    }

    // The column "opened" is the number of update dialogs expected, and also decides whether the
    // headline is checked.
    void versionLinkOpensNotesOfRunningVersion_data()
    {
        QTest::addColumn<int>("updateCheck");
        QTest::addColumn<QString>("pressed");
        QTest::addColumn<int>("opened");
        QTest::newRow("update on, version link") << 1 << "oAppVersionBtn" << 1;
        QTest::newRow("update on, Version: label") << 1 << "lblVersion" << 0;
        QTest::newRow("update off, version link") << 0 << "oAppVersionBtn" << 0;
    }

    void versionLinkOpensNotesOfRunningVersion()
    {
        QFETCH(int, updateCheck);
        QFETCH(QString, pressed);
        QFETCH(int, opened);
        writeCustomization(updateCheck, QString(), 0);
        VersionDlgWatcher watcher;
        AboutDlg dlg(nullptr);
        dlg.show();
        // The lookup is by QWidget because the rows name both a button and a label.
        QTest::mouseClick(dlg.findChild<QWidget*>(pressed), Qt::LeftButton);
        // There is no waiting here: the count is right only because the click returns after the
        // watcher has closed a modal dialog.
        QCOMPARE(watcher.headlines.size(), opened);
        // first() must not be called on an empty list, so the rows that open nothing stop here.
        if (opened) {
            QCOMPARE(watcher.headlines.first(), dlg.CurrentHeadline());
            QVERIFY2(dlg.CurrentHeadline().startsWith(QStringLiteral("Updates(") + versionString()
                                                      + QStringLiteral(" Built on ")),
                     qPrintable(dlg.CurrentHeadline()));
            // The notes of the running version offer nothing to download.
            QVERIFY(!watcher.downloadShown.first());
        }
        // Closing the update dialog, or clicking without effect, must leave the About dialog open.
        QVERIFY(dlg.isVisible());
    }

    void doubleClickShowsBuildLine()
    {
        writeCustomization(0, QString(), 0);
        AboutDlg dlg(nullptr);
        dlg.show();
        auto* build = child<QLabel>(&dlg, "lblBuildTime");
        QVERIFY(!build->isVisible());
        QTest::mouseDClick(child<QLabel>(&dlg, "lblVersion"), Qt::LeftButton);
        QVERIFY(build->isVisible());
        // The client's own build date and time, as the compiler writes them.
        const QRegularExpression line(QRegularExpression::escape(versionString())
                                      + QStringLiteral(" Built on [A-Z][a-z]{2} [ 0-9][0-9] "
                                                       "[0-9]{4} [0-9]{2}:[0-9]{2}:[0-9]{2}$"));
        QVERIFY2(line.match(build->text()).hasMatch(), qPrintable(build->text()));
    }

    // Status 21 gives "Already the latest" and 0 gives "Network error". For an offer, the link
    // combines the version from the package name with the release date cut to two-digit year,
    // month and day.
    void upgradeResults_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("package");
        QTest::addColumn<QString>("released");
        QTest::addColumn<QString>("latestText");
        QTest::addColumn<QString>("linkText");
        QTest::addColumn<QString>("newHeadline");
        QTest::newRow("latest") << 21 << QString() << QString() << "Already the latest" << QString()
                                << QString();
        QTest::newRow("no answer")
            << 0 << QString() << QString() << "Network error" << QString() << QString();
        QTest::newRow("offer") << 1 << "Halvern_Client_HVC2.4.0(IN).exe"
                               << "2026-12-01 10:00:00" << QString()
                               << "Updates Available(HVC2.4.0.26/12/01)"
                               << beforeLastV() + "V2.4.0 Built on 26/12/01";
        // An unreadable release time leaves the date empty but keeps the text around it: the dot
        // before the bracket and the space after "Built on".
        QTest::newRow("offer, release time not a time")
            << 1 << "Halvern_Client_HVC2.4.0.exe"
            << "soon" << QString() << "Updates Available(HVC2.4.0.)"
            << beforeLastV() + "V2.4.0 Built on ";
        // The marker at the very start yields no version, so the link text and headline stay empty
        // although the record carries newVersion. The new-version frame is still shown.
        QTest::newRow("offer without version in its name")
            << 1 << "HVC2.4.0.exe"
            << "2026-12-01 10:00:00" << QString() << QString() << QString();
    }

    void upgradeResults()
    {
        QFETCH(int, status);
        QFETCH(QString, package);
        QFETCH(QString, released);
        QFETCH(QString, latestText);
        QFETCH(QString, linkText);
        QFETCH(QString, newHeadline);
        writeCustomization(1, QString(), 0);
        AboutDlg dlg(nullptr);
        dlg.show();
        CDeviceBean record;
        record.upgradeKind = "halvern";
        record.upgradeStatus = status;
        record.packageName = package.toStdString();
        record.releaseTime = released.toStdString();
        record.newVersion = "2.4.0";
        dlg.ShowUpgradeInfo(record);
        // The rows with a package name are exactly those with status 1, so the name tells which of
        // the two frames has to be visible.
        const bool offered = !package.isEmpty();
        QCOMPARE(child<QFrame>(&dlg, "oNewVerFrm")->isVisible(), offered);
        QCOMPARE(child<QFrame>(&dlg, "oCheckFrm")->isVisible(), !offered);
        if (!offered) {
            QCOMPARE(child<QLabel>(&dlg, "oLatestLbl")->text(), latestText);
            QVERIFY(!child<QLabel>(&dlg, "oLatestLbl")->isEnabled());
            return;
        }
        QCOMPARE(child<QPushButton>(&dlg, "oNewVerBtn")->text(), linkText);
        QCOMPARE(dlg.NewHeadline(), newHeadline.isEmpty()
                                        ? QString()
                                        : QStringLiteral("Updates(") + newHeadline + ")");
    }

    void failedCheckAsksAgainAndFollowsTheAnswer()
    {
        writeCustomization(1, QString(), 0);
        AboutDlg dlg(nullptr);
        dlg.show();
        CDeviceBean failed;
        failed.upgradeKind = "halvern";
        failed.upgradeStatus = 20;
        dlg.ShowUpgradeInfo(failed);
        // Compared at once, before the event loop can deliver the library's answer and change the
        // text.
        QCOMPARE(child<QLabel>(&dlg, "oLatestLbl")->text(), QStringLiteral("Network error"));
        // The library checks again; its answer (no offer on this site) arrives
        // as an event.
        QTRY_COMPARE(child<QLabel>(&dlg, "oLatestLbl")->text(),
                     QStringLiteral("Already the latest"));
    }

    void checkNoticeShowsChecking_data()
    {
        // The values carry the LL suffix because QtTest requires the type of each value to match
        // its column exactly.
        QTest::addColumn<long long>("p2");
        QTest::addColumn<QString>("text");
        QTest::newRow("a check under way") << 1LL << "Checking";
        QTest::newRow("no check") << 0LL << "Network error";
    }

    void checkNoticeShowsChecking()
    {
        QFETCH(long long, p2);
        QFETCH(QString, text);
        writeCustomization(1, QString(), 0);
        AboutDlg dlg(nullptr);
        dlg.show();
        // The status keeps its default, which leaves "Network error" in the label. The row with p2
        // of 0 shows that such a notice does not change that text.
        CDeviceBean none;
        none.upgradeKind = "halvern";
        dlg.ShowUpgradeInfo(none);
        HalvernTest::deliverEvent(&dlg, CEventBean(SvcEvent::UPGRADE_NOTICE, 0, p2, -1));
        QCOMPARE(child<QLabel>(&dlg, "oLatestLbl")->text(), text);
        // The button is disabled while a check is under way, and enabled when the notice says
        // there is none.
        QCOMPARE(child<QPushButton>(&dlg, "btnCancel")->isEnabled(), p2 == 0);
    }
};

// The moc output is included below because the Q_OBJECT class is defined in this source file and
// not in a header.
HALVERN_TEST_MAIN(TestAboutDlg)
#include "tst_about_dlg.moc"
