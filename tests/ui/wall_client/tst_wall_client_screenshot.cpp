// Pictures of the wall-client device manager in the White and in the Black
// skin: the device page, the search with its results, the status window with
// a device unfolded, the device form and the settings dialog. The pictures go
// to HALVERN_SCREENSHOT_DIR when it is set (scripts/screenshot.sh), else to
// the test's own data folder.

#include "app/single_application.h"
#include "service_manager.h"
#include "sim_site.h"
#include "skin_switch.h"
#include "test_env.h"
#include "wall_client/dev_add_info.h"
#include "wall_client/wall_client_dev_manage_form.h"
#include "wall_client/wall_client_dev_search_form.h"
#include "wall_client/wall_client_status_window.h"
#include "wall_client/wall_client_sys_config_dlg.h"

#include <QtTest>

class TestWallClientScreenshot : public QObject
{
    Q_OBJECT

    SingleApplication* app = nullptr;
    QString outDir;

public:
    explicit TestWallClientScreenshot(SingleApplication* application)
        : app(application)
    {}

private slots:
    void initTestCase()
    {
        outDir = HalvernTest::screenshotDir();
        QVERIFY(!outDir.isEmpty());
        HalvernTest::writeSite({{"Recorders", 1}, {"Cameras", 6}, {"OfflineCameras", "2"}});
        QCOMPARE(CServiceManager::GetInstance()->StartupService(), 0);
        QCOMPARE(HalvernTest::loginAdmin(), 0);
    }

    void cleanupTestCase()
    {
        CServiceManager::GetInstance()->CleanupService();
        CServiceManager::DelInstance();
    }

    void shots_data() { HalvernTest::addSkinRows(); }

    void shots()
    {
        QFETCH(int, skin);
        QFETCH(QString, name);
        QVERIFY(HalvernTest::switchSkin(app, skin));
        const auto file = [&](const char* what) {
            return QStringLiteral("wall_client_%1_%2.png").arg(QLatin1String(what), name);
        };
        {
            WallClientDevManageForm page;
            page.resize(1000, 560);
            QVERIFY(!HalvernTest::saveScreenshot(page, outDir, file("devices")).isNull());
            QVERIFY(page.Devices().size() >= 7);
        }
        {
            WallClientDevSearchForm search;
            search.StartSearch();
            QTRY_VERIFY(!search.IsBusy());
            QVERIFY(!search.Rows().isEmpty());
            QVERIFY(!HalvernTest::saveScreenshot(search, outDir, file("search")).isNull());
        }
        {
            WallClientStatusWindow status;
            status.OnExpandRow(0);
            QVERIFY(!HalvernTest::saveScreenshot(status, outDir, file("status")).isNull());
        }
        {
            DevInFo form(CDeviceBean(), nullptr);
            QVERIFY(!HalvernTest::saveScreenshot(form, outDir, file("device_form")).isNull());
        }
        {
            WallClientSysConfigDlg dlg;
            QVERIFY(!HalvernTest::saveScreenshot(dlg, outDir, file("settings")).isNull());
        }
    }
};

HALVERN_SCREENSHOT_MAIN(TestWallClientScreenshot)

#include "tst_wall_client_screenshot.moc"
