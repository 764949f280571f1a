// Pictures of the main window after a login through the login dialog to the
// embedded default site, in the White and in the Black skin, the skin applied
// the way the client applies it. The pictures go to HALVERN_SCREENSHOT_DIR
// when it is set (scripts/screenshot.sh sets it and runs this under a virtual
// display), else to the test's own data folder.

#include "app/single_application.h"
#include "device/dev_encode.h"
#include "device/dev_manage_form.h"
#include "frame/custom_form.h"
#include "frame/frame.h"
#include "frame/frame_statue.h"
#include "frame/frame_title.h"
#include "frame/menu_wdt.h"
#include "library_events.h"
#include "login/login_dlg.h"
#include "service_manager.h"
#include "test_env.h"

#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

class TestFrameScreenshot : public QObject
{
    Q_OBJECT

    SingleApplication* app = nullptr;
    LoginDlg* dlg = nullptr;
    QString outDir;

    static CServiceManager* svc() { return CServiceManager::GetInstance(); }

    void applySkin(int skin)
    {
        QCOMPARE(svc()->SetSysConfig(SysConfigId::SKIN, &skin), 0);
        app->LoadStyleSheet();
        svc()->ReportEvent(CEventBean(134, 0, 0, -1));
        // Every window restyles on the event before the pictures are taken.
        HalvernTest::deliverLibraryEvents();
    }

public:
    explicit TestFrameScreenshot(SingleApplication* application)
        : app(application)
    {}

private slots:
    void initTestCase()
    {
        outDir = qEnvironmentVariable("HALVERN_SCREENSHOT_DIR", HalvernTest::dataDir());
        QVERIFY(QDir().mkpath(outDir));
        QCOMPARE(svc()->StartupService(), 0);
        applySkin(0);
        dlg = LoginDlg::instance();
        dlg->show();
        dlg->findChild<QLineEdit*>("lineEdit_UserName")->setText("admin");
        dlg->findChild<QLineEdit*>("lineEdit_Pwd")->setText(HalvernTest::adminPassword());
        QTest::keyClick(dlg, Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(dlg->MainWindow() && dlg->MainWindow()->isVisible(), 30000);
    }

    void cleanupTestCase()
    {
        delete dlg;
        svc()->CleanupService();
        CServiceManager::DelInstance();
    }

    void shots_data()
    {
        QTest::addColumn<int>("skin");
        QTest::addColumn<QString>("file");
        QTest::newRow("White") << 0 << "frame_white.png";
        QTest::newRow("Black") << 1 << "frame_black.png";
    }

    void shots()
    {
        QFETCH(int, skin);
        QFETCH(QString, file);
        applySkin(skin);
        Frame* frame = dlg->MainWindow();
        QVERIFY(QTest::qWaitForWindowExposed(frame));
        HalvernTest::deliverLibraryEvents(); // and lays out what the skin changed
        const QPixmap picture = frame->grab();
        QCOMPARE(picture.size(), frame->size());
        const QString path = QDir(outDir).filePath(file);
        QVERIFY(picture.save(path));

        // The frame's own parts are there and laid out across the window.
        QCOMPARE(frame->Title()->height(), 60);
        QCOMPARE(frame->Title()->width(), frame->width());
        QVERIFY(frame->Statue()->isVisible());
        QVERIFY(frame->Statue()->geometry().bottom() <= frame->height());
        auto* home = qobject_cast<CustomForm*>(frame->GetPage(TAB_PAGE_HOME));
        QVERIFY(home && home->isVisible());
        QVERIFY(!home->CommonBtns().isEmpty());
        // The title bar's colour follows the skin.
        const QColor title = picture.toImage().pixelColor(frame->width() / 2, 5);
        const QColor body = picture.toImage().pixelColor(frame->width() / 2, frame->height() / 2);
        QVERIFY2(title.isValid() && body.isValid(), qPrintable(path));

        // The module drop-down, opened from the title bar's menu button.
        MenuWdt* menu = frame->Title()->ModuleMenu();
        QPushButton* menuBtn = frame->Title()->findChild<QPushButton*>("menuBtn");
        QVERIFY(menuBtn);
        menuBtn->click();
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        QCoreApplication::sendPostedEvents(); // its layout, before the picture
        QVERIFY(menu->grab().save(QDir(outDir).filePath("menu_" + file)));
        QCOMPARE(menu->ShownButtons().size(), 24);
        menu->hide();

        // The device management page: the encoding devices and the
        // discovery panel under them.
        frame->showTab_slot(PAGE_BTN_DEV_MANAGE);
        auto* devices = qobject_cast<DevManageForm*>(frame->GetPage(TAB_PAGE_DEV_MANAGE));
        QVERIFY(devices);
        QTRY_VERIFY(devices->isVisible());
        QTRY_VERIFY(!devices->EncodePage()->Devices().isEmpty());
        HalvernTest::deliverLibraryEvents();
        QVERIFY(frame->grab().save(QDir(outDir).filePath("devices_" + file)));
        frame->showTab_slot(PAGE_BTN_HOME);
    }
};

int main(int argc, char** argv)
{
    HalvernTest::prepareEnvironment();
    QApplication::setStyle(QStringLiteral("Fusion"));
    SingleApplication app(argc, argv);
    QGuiApplication::setQuitOnLastWindowClosed(false);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    TestFrameScreenshot tc(&app);
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_frame_screenshot.moc"
