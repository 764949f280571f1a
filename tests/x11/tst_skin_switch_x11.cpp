// Switching the skin of the logged-in main window under a real X server with a
// window manager, as the title bar's theme menu does it: the switch logs no
// error line. How long each switch keeps the window busy is printed (a figure,
// not a check).

#include "frame/frame.h"
#include "frame/frame_types.h"
#include "library_events.h"
#include "service_manager.h"
#include "skin_switch.h"
#include "test_env.h"

#include <QElapsedTimer>
#include <QFile>
#include <QtTest>

namespace {

QByteArray logText()
{
    QFile log(HalvernTest::dataDir() + QStringLiteral("log/halvern.log"));
    return log.open(QIODevice::ReadOnly) ? log.readAll() : QByteArray();
}

} // namespace

class TestSkinSwitchX11 : public QObject
{
    Q_OBJECT

    SingleApplication* app = nullptr;
    CServiceManager* svc = nullptr;
    Frame* frame = nullptr;

public:
    explicit TestSkinSwitchX11(SingleApplication* application)
        : app(application)
    {}

private slots:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X server: ctest runs it under xvfb-run with a window manager");
        svc = CServiceManager::GetInstance();
        QCOMPARE(svc->StartupService(), 0);
        QVERIFY(HalvernTest::switchSkin(app, 0));
        QCOMPARE(svc->SessionLogin("admin", HalvernTest::adminPassword(), 0), 0);
        frame = new Frame;
        frame->SetQuestionHandler([](const QString&) { return false; });
        frame->createPagesAfterLogin();
        frame->SetLoginState(true);
        QVERIFY(QTest::qWaitForWindowExposed(frame));
        // A page besides the home page, as an operator has open.
        frame->showTab_slot(PAGE_BTN_DEV_MANAGE);
        frame->showTab_slot(PAGE_BTN_HOME);
        HalvernTest::deliverLibraryEvents();
    }

    void cleanupTestCase()
    {
        if (!svc)
            return;
        delete frame;
        QCoreApplication::processEvents();
        svc->SessionLogout();
        svc->CleanupService();
        CServiceManager::DelInstance();
    }

    // Regression: every switch logged 18 to 24 "pContainer is null" errors,
    // one for each tab that was not shown.
    void switchLogsNoError()
    {
        for (int skin : {1, 0, 1}) {
            const int before = logText().count("pContainer is null");
            QElapsedTimer busy;
            busy.start();
            QVERIFY(HalvernTest::switchSkin(app, skin));
            QCoreApplication::processEvents();
            qInfo("switch to skin %d: %lld ms until the window answers again", skin,
                  busy.elapsed());
            HalvernTest::deliverLibraryEvents();
            QCOMPARE(logText().count("pContainer is null"), before);
        }
    }
};

HALVERN_SCREENSHOT_MAIN(TestSkinSwitchX11)
#include "tst_skin_switch_x11.moc"
