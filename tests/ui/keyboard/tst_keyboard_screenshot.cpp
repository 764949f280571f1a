// Pictures of the network keyboard page on each of its tabs, with numbered
// cameras, a wall and a sequence resource, in the White and in the Black
// skin, the skin applied the way the client applies it. The pictures go to
// HALVERN_SCREENSHOT_DIR when it is set (scripts/screenshot.sh sets it and
// runs this under a virtual display), else to the test's own data folder.

#include "app/single_application.h"
#include "keyboard/keyboard_number_cfg.h"
#include "keyboard/keyboard_widget.h"
#include "library_under_test.h"
#include "service_manager.h"
#include "sim_site.h"
#include "skin_switch.h"
#include "svc_netkb.h"
#include "test_env.h"

#include <QTabWidget>
#include <QtTest>

using HalvernTest::lib;

class TestKeyboardScreenshot : public QObject
{
    Q_OBJECT
    SingleApplication* app = nullptr;
    QString outDir;

public:
    explicit TestKeyboardScreenshot(SingleApplication* application)
        : app(application)
    {}

private slots:
    void initTestCase()
    {
        outDir = HalvernTest::screenshotDir();
        QVERIFY(!outDir.isEmpty());
        HalvernTest::writeSite({{"Cameras", 6}});
        QCOMPARE(lib()->StartupService(), 0);
        QCOMPARE(HalvernTest::loginAdmin(), 0);
        const QList<long long> cams = HalvernTest::onlineCameras(4);
        std::list<long long> ids(cams.begin(), cams.end());
        QCOMPARE(CServiceManager::GetInstance()->NetKBSetCamera(ids), 0);
        std::list<CVideoWallInfo> walls;
        QCOMPARE(lib()->VideoWallGetList(walls), 0);
        std::list<long long> wallIds{walls.front().lWallId};
        QCOMPARE(CServiceManager::GetInstance()->NetKBSetWall(wallIds), 0);
        CPatrolBean patrol;
        patrol.name = "Lobby tour";
        CPatrolRes item;
        item.chnId = cams.first();
        patrol.resList.push_back(item);
        QCOMPARE(lib()->PatrolAddElement(patrol), 0);
        std::list<long long> seq{patrol.id};
        QCOMPARE(CServiceManager::GetInstance()->NetKBSetSeqRes(seq), 0);
    }
    void cleanupTestCase()
    {
        lib()->CleanupService();
        CServiceManager::DelInstance();
    }
    void shots_data() { HalvernTest::addSkinRows(); }
    void shots()
    {
        QFETCH(int, skin);
        QFETCH(QString, name);
        QVERIFY(HalvernTest::switchSkin(app, skin));
        KeyboardWidget page;
        page.resize(1100, 600);
        const char* const tabs[] = {"camera", "wall", "sequence"};
        for (int tab = 0; tab < 3; ++tab) {
            page.Tabs()->setCurrentIndex(tab);
            QVERIFY(page.Table(tab)->Model()->rowCount() > 0);
            QVERIFY(!HalvernTest::saveScreenshot(
                         page, outDir,
                         QStringLiteral("keyboard_%1_%2.png").arg(QLatin1String(tabs[tab]), name))
                         .isNull());
        }
    }
};

HALVERN_SCREENSHOT_MAIN(TestKeyboardScreenshot)
#include "tst_keyboard_screenshot.moc"
