// Pictures of the device configuration dialog in the White and in the Black
// skin, the skin applied the way the client applies it: a camera's Image and
// Encoding pages next to their live preview, its OSD page with the content
// table and the area group, its temperature page, and a recorder's channel
// bar with its OSD page (camera name and switches). The OSD and temperature
// pages are built with the dialog but not among its tabs; the pictures add
// them for the shot. The pictures go to HALVERN_SCREENSHOT_DIR when it is set
// (scripts/screenshot.sh), else to the test's own data folder.

#include "app/single_application.h"
#include "device/dev_encode_cfg.h"
#include "library_events.h"
#include "library_under_test.h"
#include "service_manager.h"
#include "sim_site.h"
#include "skin_switch.h"
#include "test_env.h"
#include "widgets/custom_table_wdt.h"

#include <QDir>
#include <QTabWidget>
#include <QtTest>

using HalvernTest::lib;

class TestDevConfigScreenshot : public QObject
{
    Q_OBJECT
    SingleApplication* app = nullptr;
    QString outDir;
    static CDeviceBean device(const std::string& name)
    {
        CDeviceBean d;
        lib()->DevGetElement(HalvernTest::deviceNamed(name), d);
        return d;
    }

    void save(QWidget& w, const QString& file)
    {
        QVERIFY2(!HalvernTest::saveScreenshot(w, outDir, file).isNull(), qPrintable(file));
    }

    // The page of that object name as a tab of its own, made current.
    static void showPage(CDevEncodeCfg& dlg, const char* page, const QString& title)
    {
        auto* tabs = dlg.findChild<QTabWidget*>(QStringLiteral("tabWidget"));
        QWidget* w = dlg.findChild<QWidget*>(QLatin1String(page));
        QVERIFY(tabs && w);
        tabs->addTab(w, title);
        tabs->setCurrentWidget(w);
        QTRY_COMPARE(dlg.CallsPending(), 0);
    }

public:
    explicit TestDevConfigScreenshot(SingleApplication* application)
        : app(application)
    {}

private slots:
    void initTestCase()
    {
        outDir = HalvernTest::screenshotDir();
        QVERIFY(!outDir.isEmpty());
        HalvernTest::writeSite({{"Recorders", 1},
                                {"RecorderChannels", 4},
                                {"OfflineRecorderChannels", ""},
                                {"Cameras", 2},
                                {"OfflineCameras", ""},
                                {"ThermalCameras", "2"}});
        QCOMPARE(lib()->StartupService(), 0);
        QCOMPARE(HalvernTest::loginAdmin(), 0);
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
        {
            CDevEncodeCfg dlg;
            dlg.SetDevice(device("Camera 01"));
            dlg.show();
            QVERIFY(QTest::qWaitForWindowExposed(&dlg));
            // The pages show the device's answers once they come.
            QTRY_COMPARE(dlg.CallsPending(), 0);
            save(dlg, QStringLiteral("dev_config_image_%1.png").arg(name));
            dlg.findChild<QTabWidget*>(QStringLiteral("tabWidget"))->setCurrentIndex(1);
            QTRY_COMPARE(dlg.CallsPending(), 0);
            save(dlg, QStringLiteral("dev_config_encoding_%1.png").arg(name));
            showPage(dlg, "oOsdTab", QStringLiteral("OSD"));
            auto* table = dlg.findChild<CustomTableWdt*>(QStringLiteral("tableWidget"));
            QVERIFY(table && table->rowCount() > 1);
            table->setCurrentCell(1, 0); // shows the area group
            save(dlg, QStringLiteral("dev_config_osd_%1.png").arg(name));
        }
        {
            CDevEncodeCfg dlg;
            dlg.SetDevice(device("Camera 02"));
            dlg.show();
            QVERIFY(QTest::qWaitForWindowExposed(&dlg));
            showPage(dlg, "oTempDetection", QStringLiteral("Temperature Measurement"));
            save(dlg, QStringLiteral("dev_config_temperature_%1.png").arg(name));
        }
        {
            CDevEncodeCfg dlg;
            dlg.SetDevice(device("NVR 01"));
            dlg.show();
            QVERIFY(QTest::qWaitForWindowExposed(&dlg));
            QTRY_COMPARE(dlg.CallsPending(), 0);
            save(dlg, QStringLiteral("dev_config_recorder_%1.png").arg(name));
            showPage(dlg, "oOsdTab", QStringLiteral("OSD"));
            save(dlg, QStringLiteral("dev_config_recorder_osd_%1.png").arg(name));
        }
    }
};

HALVERN_SCREENSHOT_MAIN(TestDevConfigScreenshot)
#include "tst_dev_config_screenshot.moc"
